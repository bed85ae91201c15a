/*
 * Declares the object that links the view actions to the main window, with creation through create
 * only.
 */
#ifndef GROUPVIEW_H
#define GROUPVIEW_H

#include <QObject>

class MainWindow;
class QAction;
class RibbonGroup;
class RibbonPage;

// The ribbon group "View": full screen and the view modes of the MDI area.
class GroupView : public QObject
{
    Q_OBJECT

public:
    static GroupView *create(MainWindow *mainWindow, RibbonPage *page);

    RibbonGroup *group() const { return ribbonGroup; }

public slots:
    void toggleFullScreen();
    // Meant as the target of an action's signal; it identifies the mode by its sender.
    void switchViewMode();
    void tileSubWindows();

private:
    GroupView(MainWindow *mainWindow, RibbonPage *page);
    void changeLanguage();
    void updateModeActions();

    // Borrowed and used without a null check, so it must outlive this object.
    MainWindow *mainWindow = nullptr;
    RibbonGroup *ribbonGroup = nullptr;
    QAction *fullScreenAction = nullptr;
    QAction *mdiModeAction = nullptr;
    QAction *tabModeAction = nullptr;
    QAction *tileWindowAction = nullptr;
};

#endif // GROUPVIEW_H
