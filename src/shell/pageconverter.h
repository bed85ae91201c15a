#ifndef PAGECONVERTER_H
#define PAGECONVERTER_H

#include <QObject>

class MainWindow;
class RibbonPage;

// The ribbon page "Converter": the Communication and Function groups.
class PageConverter : public QObject
{
    Q_OBJECT

public:
    // Adds the page to the main window's ribbon with its groups; lives for the run.
    static PageConverter *create(MainWindow *mainWindow);

    RibbonPage *page() const { return ribbonPage; }

private:
    explicit PageConverter(MainWindow *mainWindow);
    void changeLanguage();

    RibbonPage *ribbonPage = nullptr;
};

#endif // PAGECONVERTER_H
