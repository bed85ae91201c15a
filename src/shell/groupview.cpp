/*
 * Gives the ribbon the controls for full screen and for how the MDI area shows its sub-windows.
 * The actions end in calls on MainWindow, where mode 0 belongs to "Mdi Mode" and mode 2 to "Tab
 * Mode". The mode actions are enabled only while sub-windows exist, which updateModeActions checks
 * again at each subWindowActivated.
 */
#include "groupview.h"

#include "mainwindow.h"
#include "mylinguist.h"
#include "ribbongroup.h"
#include "ribbonpage.h"

#include <QAction>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>

GroupView *GroupView::create(MainWindow *mainWindow, RibbonPage *page)
{
    return new GroupView(mainWindow, page);
}

// Calls into mainWindow at once, so its MDI area must exist before this group is created.
GroupView::GroupView(MainWindow *mainWindow, RibbonPage *page)
    : QObject(nullptr)
    , mainWindow(mainWindow)
{
    ribbonGroup = page->addGroup(tr("View"));
    fullScreenAction = ribbonGroup->addAction(QIcon(QStringLiteral(":/Pictures/fullscreen_blue.svg")),
                                              tr("Full Screen"), Qt::ToolButtonTextUnderIcon, nullptr,
                                              QToolButton::MenuButtonPopup);
    mdiModeAction = ribbonGroup->addAction(QIcon(QStringLiteral(":/Pictures/mdi_mode.svg")), tr("Mdi Mode"),
                                           Qt::ToolButtonTextBesideIcon, nullptr, QToolButton::MenuButtonPopup);
    tabModeAction = ribbonGroup->addAction(QIcon(QStringLiteral(":/Pictures/tab_mode.svg")), tr("Tab Mode"),
                                           Qt::ToolButtonTextBesideIcon, nullptr, QToolButton::MenuButtonPopup);
    tileWindowAction = ribbonGroup->addAction(QIcon(QStringLiteral(":/Pictures/tile_window.svg")),
                                              tr("Tile Window"), Qt::ToolButtonTextBesideIcon, nullptr,
                                              QToolButton::MenuButtonPopup);
    mdiModeAction->setEnabled(false);
    tabModeAction->setEnabled(false);
    tileWindowAction->setEnabled(false);

    connect(fullScreenAction, &QAction::triggered, this, &GroupView::toggleFullScreen, Qt::UniqueConnection);
    connect(mdiModeAction, &QAction::triggered, this, &GroupView::switchViewMode, Qt::UniqueConnection);
    connect(tabModeAction, &QAction::triggered, this, &GroupView::switchViewMode, Qt::UniqueConnection);
    connect(tileWindowAction, &QAction::triggered, this, &GroupView::tileSubWindows, Qt::UniqueConnection);
    connect(mainWindow->mdiArea(), &QMdiArea::subWindowActivated, this, &GroupView::updateModeActions);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &GroupView::changeLanguage);

    mainWindow->switchViewMode(2);
}

void GroupView::toggleFullScreen()
{
    // The window state is a set of flags, so full screen is tested as one bit; it may be combined
    // with maximized.
    mainWindow->setFullScreen(!(mainWindow->windowState() & Qt::WindowFullScreen));
}

void GroupView::switchViewMode()
{
    // Both mode actions share this slot and are told apart by sender, which is null on a direct
    // call, so that does nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString text = action->text();
    // Compares translated texts, so it relies on changeLanguage having updated the actions and on
    // the two translations being different.
    if (text == tr("Mdi Mode"))
        mainWindow->switchViewMode(0);
    else if (text == tr("Tab Mode"))
        mainWindow->switchViewMode(2);
}

void GroupView::tileSubWindows()
{
    // The mode comes first so that the tiles are laid out as free windows, not under tabs.
    mainWindow->switchViewMode(0);
    mainWindow->mdiArea()->tileSubWindows();
}

void GroupView::updateModeActions()
{
    // Reads the list rather than the activated window, since sub-windows can exist while none is
    // active.
    const bool any = !mainWindow->mdiArea()->subWindowList().isEmpty();
    mdiModeAction->setEnabled(any);
    tabModeAction->setEnabled(any);
    tileWindowAction->setEnabled(any);
}

void GroupView::changeLanguage()
{
    ribbonGroup->setTitle(tr("View"));
    fullScreenAction->setText(tr("Full Screen"));
    mdiModeAction->setText(tr("Mdi Mode"));
    tabModeAction->setText(tr("Tab Mode"));
    tileWindowAction->setText(tr("Tile Window"));
}
