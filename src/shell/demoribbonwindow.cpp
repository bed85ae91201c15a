/*
 * Applies an application-wide style, wires the ribbon's signals to this window's slots and keeps
 * one fold action in step with the ribbon. The ribbon's own minimized state decides: the toggle
 * changes it, and one update routine copies it into the action. The constructor sets the texts
 * last, once the action exists. A help request is shown in a message, then goes into the query of
 * a web address.
 */
#include "demoribbonwindow.h"

#include "commonstyle.h"
#include "linkopener.h"
#include "mymessagebox.h"
#include "office2016style.h"
#include "ribbonbar.h"
#include "ribbonquickaccessbar.h"
#include "ribbonsearchbar.h"
#include "tooltip.h"
#include "webaddress.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDebug>
#include <QMenu>

DemoRibbonWindow::DemoRibbonWindow(QWidget *parent)
    : RibbonMainWindow(parent)
{
    ToolTip::setWrapMode(ToolTip::WrapMode(0));

    auto *style = new Office2016Style;
    style->setTheme(Office2016Style::Theme(0));
    style->setAnimationEnabled(true);
    // QApplication takes ownership of the style and applies it to the whole application, not just
    // to this window.
    QApplication::setStyle(style);

    setupSearchBar();

    RibbonBar *bar = ribbonBar();
    // The icon and empty text last only until switchLanguage() at the end of the constructor,
    // which replaces both through updateMinimizationAction().
    foldAction = bar->addAction(QIcon(QStringLiteral(":/shared/res/ribbonMinimize.png")), QString(),
                                Qt::ToolButtonIconOnly, nullptr);
    foldAction->setShortcut(QKeySequence(tr("Ctrl+F1")));
    connect(foldAction, &QAction::triggered, this, &DemoRibbonWindow::toggleMinimization,
            Qt::UniqueConnection);
    connect(bar, &RibbonBar::minimizationChanged, this,
            &DemoRibbonWindow::updateMinimizationAction, Qt::UniqueConnection);
    connect(bar->quickAccessBar(), &RibbonQuickAccessBar::showCustomizeMenu, this,
            &DemoRibbonWindow::showQuickAccessCustomizeMenu, Qt::UniqueConnection);
    connect(bar, &RibbonBar::showRibbonContextMenu, this, &DemoRibbonWindow::showRibbonContextMenu,
            Qt::UniqueConnection);

    bar->setFont(QApplication::font());
    bar->setSimplifiedModeEnabled(false);
    bar->setTitleGroupsVisible(true);
    bar->setSearchBarAppearance(RibbonBar::SearchBarAppearance(1));

    switchLanguage();
}

DemoRibbonWindow::~DemoRibbonWindow() = default;

void DemoRibbonWindow::setupSearchBar()
{
    RibbonBar *bar = ribbonBar();
    bar->setSearchBarAppearance(RibbonBar::SearchBarAppearance(1));
    connect(bar->searchBar(), &RibbonSearchBar::showHelp, this, &DemoRibbonWindow::showHelp,
            Qt::UniqueConnection);
}

void DemoRibbonWindow::switchLanguage()
{
    // tr() looks a text up when it is called, so a new language reaches the placeholder and the
    // fold action only when this runs again.
    ribbonBar()->searchBar()->setPlaceholderText(tr("Search"));
    updateMinimizationAction();
}

void DemoRibbonWindow::updateMinimizationAction()
{
    if (!foldAction)
        return;
    const bool minimized = ribbonBar()->isMinimized();
    // A checkable action flips its own check mark when clicked, so the mark is set again from the
    // ribbon's state. setChecked() emits toggled, not triggered, and so cannot start
    // toggleMinimization() again.
    foldAction->setCheckable(true);
    foldAction->setChecked(minimized);
    if (minimized) {
        foldAction->setIcon(QIcon(QStringLiteral(":/shared/res/ribbonMaximize.svg")));
        foldAction->setText(tr("Unfold the Ribbon"));
    } else {
        foldAction->setIcon(QIcon(QStringLiteral(":/shared/res/ribbonMinimize.svg")));
        foldAction->setText(tr("Fold the Ribbon"));
    }
}

void DemoRibbonWindow::toggleMinimization()
{
    RibbonBar *bar = ribbonBar();
    bar->setMinimized(!bar->isMinimized());
    updateMinimizationAction();
}

void DemoRibbonWindow::showQuickAccessCustomizeMenu(QMenu *menu)
{
    if (!menu)
        return;
    QAction *separator = menu->addSeparator();
    separator->setText(tr("Common Customization"));
    // The menu shares the action object itself, so its entry shows the current text and check
    // mark.
    menu->addAction(foldAction);
}

void DemoRibbonWindow::showRibbonContextMenu(QMenu *menu, QContextMenuEvent *event)
{
    // The menu is left as it came, and the event is marked as not accepted.
    Q_UNUSED(menu)
    if (event)
        event->setAccepted(false);
}

void DemoRibbonWindow::showHelp(QString text)
{
    qDebug().noquote() << QStringLiteral("Show Help for: ") + text;

    const QString title = tr("Show Help");
    const QString message = tr("Show Help for: %1").arg(text);
    MyMessageBox::information(this, title, message, QMessageBox::Ok);

    // The search text becomes the whole query, percent-encoded, so it cannot
    // add parameters or change the address; an unacceptable base opens nothing.
    const QUrl base = WebAddress::configured(WebAddress::RibbonHelpKey, WebAddress::RibbonHelpDefault);
    LinkOpener::open(WebAddress::withQuery(base, text));
}
