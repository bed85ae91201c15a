#ifndef DEMORIBBONWINDOW_H
#define DEMORIBBONWINDOW_H

#include "ribbonmainwindow.h"

#include <QString>

class QAction;
class QContextMenuEvent;
class QMenu;

// Base of the main window: the application's ribbon style, the ribbon's search
// bar and its fold/unfold action (Ctrl+F1).
class DemoRibbonWindow : public RibbonMainWindow
{
    Q_OBJECT

public:
    explicit DemoRibbonWindow(QWidget *parent = nullptr);
    ~DemoRibbonWindow() override;

    QAction *foldRibbonAction() const { return foldAction; }

public slots:
    void showHelp(QString text);
    void toggleMinimization();
    void showQuickAccessCustomizeMenu(QMenu *menu);
    void showRibbonContextMenu(QMenu *menu, QContextMenuEvent *event);
    void switchLanguage();

private:
    void setupSearchBar();
    void updateMinimizationAction();

    QAction *foldAction = nullptr;
};

#endif // DEMORIBBONWINDOW_H
