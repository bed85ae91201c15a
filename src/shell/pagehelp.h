#ifndef PAGEHELP_H
#define PAGEHELP_H

#include <QObject>

class MainWindow;
class RibbonPage;

// The ribbon page "Help": it adds the Version, Help and Website groups itself
// and hands each to its group class.
class PageHelp : public QObject
{
    Q_OBJECT

public:
    // Adds the page to the main window's ribbon with its groups; lives for the run.
    static PageHelp *create(MainWindow *mainWindow);

    RibbonPage *page() const { return ribbonPage; }

private:
    explicit PageHelp(MainWindow *mainWindow);
    void changeLanguage();

    RibbonPage *ribbonPage = nullptr;
};

#endif // PAGEHELP_H
