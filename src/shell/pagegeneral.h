#ifndef PAGEGENERAL_H
#define PAGEGENERAL_H

#include <QObject>

class MainWindow;
class RibbonPage;

// The ribbon page "General": the View and System groups.
class PageGeneral : public QObject
{
    Q_OBJECT

public:
    // Adds the page to the main window's ribbon with its groups; lives for the run.
    static PageGeneral *create(MainWindow *mainWindow);

    RibbonPage *page() const { return ribbonPage; }

private:
    explicit PageGeneral(MainWindow *mainWindow);
    void changeLanguage();

    RibbonPage *ribbonPage = nullptr;
};

#endif // PAGEGENERAL_H
