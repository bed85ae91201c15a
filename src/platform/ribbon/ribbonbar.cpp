/*
 * Stacks a row of tabs, quick access, search and action buttons above a page area, and keeps tab,
 * page list and page stack in step by a common index. Folding hides the page area; a tab press
 * then lends the same page stack to a pop-up, and onPopupHidden brings it back. Tab presses,
 * double clicks and presses outside the pop-up arrive as separate events, so two timers and a flag
 * keep one gesture from folding or unfolding twice. Action buttons are made in actionEvent,
 * whichever way the action was added.
 */
#include "ribbonbar.h"

#include "ribbonbutton.h"
#include "ribboncolors.h"
#include "ribbongroup.h"
#include "ribbonpage.h"
#include "ribbonpagepopup.h"
#include "ribbonquickaccessbar.h"
#include "ribbonsearchbar.h"
#include "ribbontabbar.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

// Ends with updateMetrics, which sizes the tab bar, tab row, page stack and quick access bar and
// so needs them all to exist.
RibbonBar::RibbonBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ribbonBar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_tabRow = new QWidget(this);
    m_tabRow->setObjectName(QStringLiteral("ribbonTabRow"));
    auto *row = new QHBoxLayout(m_tabRow);
    row->setContentsMargins(2, 0, 4, 0);
    row->setSpacing(0);

    m_quickAccessBar = new RibbonQuickAccessBar(m_tabRow);
    row->addWidget(m_quickAccessBar, 0, Qt::AlignVCenter);
    row->addSpacing(6);

    m_tabBar = new RibbonTabBar(m_tabRow);
    m_tabBar->setObjectName(QStringLiteral("ribbonTabBar"));
    row->addWidget(m_tabBar, 0, Qt::AlignBottom);
    row->addStretch(1);

    m_searchBar = new RibbonSearchBar(this, m_tabRow);
    m_searchBar->hide();
    row->addWidget(m_searchBar, 0, Qt::AlignVCenter);
    row->addSpacing(4);

    m_systemLayout = new QHBoxLayout;
    m_systemLayout->setSpacing(1);
    row->addLayout(m_systemLayout);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setObjectName(QStringLiteral("ribbonPageArea"));
    m_pageStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_layout->addWidget(m_tabRow);
    m_layout->addWidget(m_pageStack);

    connect(m_tabBar, &QTabBar::currentChanged, this, &RibbonBar::onCurrentChanged);
    connect(m_tabBar, &QTabBar::tabBarClicked, this, &RibbonBar::onTabClicked);
    connect(m_tabBar, &QTabBar::tabBarDoubleClicked, this, &RibbonBar::onTabDoubleClicked);
    updateMetrics();
}

// The pop-up is a child of the bar, so the page area goes with the bar wherever it sits.
RibbonBar::~RibbonBar() = default;

// The page enters the list and the stack before its tab is added: the first tab becomes current at
// once, and onCurrentChanged rejects an index that m_pages does not hold yet.
RibbonPage *RibbonBar::addPage(const QString &title)
{
    auto *page = new RibbonPage(title, m_pageStack);
    m_pages.append(page);
    m_pageStack->addWidget(page);
    // The index is looked up at the time of the change rather than captured when the page is
    // added.
    connect(page, &RibbonPage::titleChanged, this, [this, page](const QString &text) {
        const int index = m_pages.indexOf(page);
        if (index >= 0)
            m_tabBar->setTabText(index, text);
    });
    connect(page, &RibbonPage::buttonClicked, this, [this]() { hidePagePopup(); });
    m_tabBar->addTab(title);
    return page;
}

int RibbonBar::pageCount() const
{
    return m_pages.size();
}

// An index out of range gives nullptr.
RibbonPage *RibbonBar::page(int index) const
{
    return m_pages.value(index, nullptr);
}

QList<RibbonPage *> RibbonBar::pages() const
{
    return m_pages;
}

int RibbonBar::currentPageIndex() const
{
    return m_tabBar->currentIndex();
}

void RibbonBar::setCurrentPageIndex(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    m_tabBar->setCurrentIndex(index);
}

// QTabBar reports -1 when no tab is current; the page shown then stays as it is.
void RibbonBar::onCurrentChanged(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    m_pageStack->setCurrentIndex(index);
    emit currentPageIndexChanged(index);
}

QAction *RibbonBar::addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu)
{
    auto *action = new QAction(icon, text, this);
    m_pendingStyle = style;
    m_pendingMenu = menu;
    // Sends ActionAdded synchronously, so actionEvent runs inside this call and picks up the
    // pending style and menu. They are reset right after, so an action added through QWidget
    // directly gets an icon-only button without a menu.
    QWidget::addAction(action);
    m_pendingStyle = Qt::ToolButtonIconOnly;
    m_pendingMenu = nullptr;
    return action;
}

QToolButton *RibbonBar::buttonForAction(QAction *action) const
{
    return m_buttons.value(action, nullptr);
}

// Keeps one button per action in m_buttons: made on adding, shown or hidden along with the action,
// and dropped on removal.
void RibbonBar::actionEvent(QActionEvent *event)
{
    QAction *action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded: {
        // Adding an action again must not create a second button for it.
        if (m_buttons.contains(action))
            break;
        auto *button = new RibbonButton(m_tabRow);
        // The tab row has room for small buttons only.
        const Qt::ToolButtonStyle style = m_pendingStyle == Qt::ToolButtonTextUnderIcon
                                                  || m_pendingStyle == Qt::ToolButtonFollowStyle
                                              ? Qt::ToolButtonTextBesideIcon
                                              : m_pendingStyle;
        button->setToolButtonStyle(style);
        if (m_pendingMenu) {
            button->setMenu(m_pendingMenu);
            button->setPopupMode(QToolButton::InstantPopup);
        }
        button->setDefaultAction(action);
        button->setVisible(action->isVisible());
        m_systemLayout->addWidget(button, 0, Qt::AlignVCenter);
        m_buttons.insert(action, button);
        break;
    }
    case QEvent::ActionChanged:
        if (RibbonButton *button = m_buttons.value(action, nullptr)) {
            // Equal values mean a mismatch, for example a hidden button with a visible action.
            // isHidden is used because isVisible is also false while a parent is hidden.
            if (button->isHidden() == action->isVisible())
                button->setVisible(action->isVisible());
        }
        break;
    case QEvent::ActionRemoved:
        // Taken out of the map first, so buttonForAction no longer returns it. Deletion waits for
        // the event loop because the removal may come from a click on this very button.
        if (RibbonButton *button = m_buttons.take(action)) {
            button->hide();
            button->deleteLater();
        }
        break;
    default:
        break;
    }
    QWidget::actionEvent(event);
}

bool RibbonBar::isMinimized() const
{
    return m_minimized;
}

// The new state is stored before the pop-up is hidden, because onPopupHidden reads it to decide
// whether the returned page area shows. An unchanged state returns early and emits nothing.
void RibbonBar::setMinimized(bool minimized)
{
    if (m_minimized == minimized)
        return;
    m_minimized = minimized;
    hidePagePopup();
    m_pageStack->setVisible(!minimized);
    m_tabBar->setCurrentTabOpen(!minimized);
    updateGeometry();
    update();
    emit minimizationChanged(minimized);
}

RibbonSearchBar *RibbonBar::searchBar() const
{
    return m_searchBar;
}

RibbonBar::SearchBarAppearance RibbonBar::searchBarAppearance() const
{
    return m_searchBarAppearance;
}

void RibbonBar::setSearchBarAppearance(SearchBarAppearance appearance)
{
    m_searchBarAppearance = appearance;
    m_searchBar->setVisible(appearance != SearchBarHidden);
}

RibbonQuickAccessBar *RibbonBar::quickAccessBar() const
{
    return m_quickAccessBar;
}

QTabBar *RibbonBar::tabBar() const
{
    return m_tabBar;
}

bool RibbonBar::isFrameThemeEnabled() const
{
    return m_frameThemeEnabled;
}

void RibbonBar::setFrameThemeEnabled(bool enabled)
{
    m_frameThemeEnabled = enabled;
}

bool RibbonBar::isSimplifiedModeEnabled() const
{
    return m_simplifiedMode;
}

void RibbonBar::setSimplifiedModeEnabled(bool enabled)
{
    m_simplifiedMode = enabled;
}

bool RibbonBar::isTitleGroupsVisible() const
{
    return m_titleGroupsVisible;
}

void RibbonBar::setTitleGroupsVisible(bool visible)
{
    m_titleGroupsVisible = visible;
}

// Matters only while the ribbon is folded; a click on an unfolded ribbon is left to the tab bar. A
// negative index means the click hit no tab.
void RibbonBar::onTabClicked(int index)
{
    // QTabBar follows each double click with a press of its own; that press
    // must not open the pop-up of a ribbon the double click just folded.
    if (m_swallowTabPress) {
        m_swallowTabPress = false;
        return;
    }
    if (!m_minimized || index < 0)
        return;
    if (isPagePopupVisible()) {
        pressTabWhilePopupOpen(index);
        return;
    }
    // After the tab bar has made the tab current.
    QMetaObject::invokeMethod(this, &RibbonBar::showPagePopup, Qt::QueuedConnection);
}

void RibbonBar::onTabDoubleClicked(int index)
{
    // The press before this double click already unfolded the ribbon from its pop-up.
    if (m_ignoreDoubleClick.isValid() && m_ignoreDoubleClick.elapsed() < QApplication::doubleClickInterval()) {
        // Cleared at once, so that only one double click is ignored.
        m_ignoreDoubleClick.invalidate();
        return;
    }
    if (index < 0)
        return;
    m_swallowTabPress = true;
    // Drops the flag once pending events are handled; if no extra press follows, the user's next
    // real click still counts.
    QMetaObject::invokeMethod(this, [this]() { m_swallowTabPress = false; }, Qt::QueuedConnection);
    setMinimized(!m_minimized);
}

// Covers presses that the open pop-up receives instead of the tab bar. The global position is
// mapped back to a tab, and a press elsewhere gives -1 and does nothing here.
void RibbonBar::onPopupPressedOutside(const QPoint &globalPos)
{
    const QPoint local = m_tabBar->mapFromGlobal(globalPos);
    const int index = m_tabBar->rect().contains(local) ? m_tabBar->tabAt(local) : -1;
    if (index >= 0)
        pressTabWhilePopupOpen(index);
}

// Pressing the open tab again closes the pop-up, and a quick press also unfolds the ribbon;
// another tab switches the page and reopens it. With a 400 ms double-click interval, a press 250
// ms after opening unfolds, while one after 600 ms only closes.
void RibbonBar::pressTabWhilePopupOpen(int index)
{
    // A second press on the open tab soon after the first is a double click: unfold.
    const bool quick = m_popupOpened.isValid() && m_popupOpened.elapsed() < QApplication::doubleClickInterval();
    hidePagePopup();
    if (index == currentPageIndex()) {
        if (quick) {
            // Started before unfolding: Qt may still report this press as a double click, and
            // onTabDoubleClicked would then fold the ribbon again.
            m_ignoreDoubleClick.start();
            setMinimized(false);
        }
        return;
    }
    setCurrentPageIndex(index);
    QMetaObject::invokeMethod(this, &RibbonBar::showPagePopup, Qt::QueuedConnection);
}

bool RibbonBar::isPagePopupVisible() const
{
    return m_popup && m_popup->isVisible();
}

// Runs from the event queue, so the state may have changed since the request; the conditions are
// checked again here. The pop-up is created on first use and kept for later ones.
void RibbonBar::showPagePopup()
{
    if (!m_minimized || m_pages.isEmpty() || !isVisible() || isPagePopupVisible())
        return;
    if (!m_popup) {
        m_popup = new RibbonPagePopup(this);
        connect(m_popup, &RibbonPagePopup::pressedOutside, this, &RibbonBar::onPopupPressedOutside);
        connect(m_popup, &RibbonPagePopup::hidden, this, &RibbonBar::onPopupHidden);
    }
    // The stack leaves the bar's layout before the pop-up takes it, so the two never manage its
    // geometry together.
    m_layout->removeWidget(m_pageStack);
    m_popup->setContent(m_pageStack);
    m_popup->setFont(font());
    m_popup->resize(width(), pageAreaHeight() + 1);
    // Directly below the tab row: a row at y = 0 that is 28 high has its bottom at 27, so the
    // pop-up starts at 28. It is as wide as the bar.
    m_popup->move(mapToGlobal(QPoint(0, m_tabRow->geometry().bottom() + 1)));
    m_tabBar->setCurrentTabOpen(true);
    // The start time against which pressTabWhilePopupOpen measures a quick second press.
    m_popupOpened.start();
    m_popup->show();
}

void RibbonBar::hidePagePopup()
{
    if (isPagePopupVisible())
        m_popup->hide();
}

// Takes the page stack back from the pop-up. Adding it at the end of the layout restores its place
// below the tab row. setParent hides a widget, so visibility has to be set afterwards.
void RibbonBar::onPopupHidden()
{
    if (m_pageStack->parentWidget() != this) {
        m_pageStack->setParent(this);
        m_layout->addWidget(m_pageStack);
    }
    m_pageStack->setVisible(!m_minimized);
    m_tabBar->setCurrentTabOpen(!m_minimized);
    update();
}

// With a content height of 66 and a caption height of 16 this gives 2 + 66 + 16 + 2 + 1 = 87.
int RibbonBar::pageAreaHeight() const
{
    const QFontMetrics fm = fontMetrics();
    // Group height, the page's margins and the area's bottom line.
    return 2 + RibbonGroup::contentHeight(fm) + RibbonGroup::captionHeight(fm) + 2 + 1;
}

// All heights follow the font, so this runs again on a font change. A font height of 15 makes the
// tabs 25 and the row 28 high, leaving 3 pixels above the bottom-aligned tabs.
void RibbonBar::updateMetrics()
{
    const QFontMetrics fm = fontMetrics();
    const int tabHeight = fm.height() + 10;
    m_tabBar->setFixedHeight(tabHeight);
    m_tabRow->setFixedHeight(tabHeight + 3);
    m_pageStack->setFixedHeight(pageAreaHeight());
    m_quickAccessBar->setFixedHeight(RibbonButton::smallHeight(fm));
}

void RibbonBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        updateMetrics();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void RibbonBar::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ribbonContextMenu"));
    QAction *fold = menu.addAction(tr("Collapse the Ribbon"));
    fold->setCheckable(true);
    fold->setChecked(m_minimized);
    // Connected after setChecked, so that showing the current state does not itself call
    // setMinimized.
    connect(fold, &QAction::toggled, this, &RibbonBar::setMinimized);
    // Accepted beforehand so that a directly connected receiver can add entries to the menu, or
    // call ignore() on the event to keep it from opening. The menu lives on the stack and must not
    // be kept.
    event->accept();
    emit showRibbonContextMenu(&menu, event);
    if (!event->isAccepted())
        return;
    menu.exec(event->globalPos());
}

void RibbonBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), RibbonColors::tabRow());
    const int lineY = m_tabRow->geometry().bottom();
    // The page background belongs to the bar only while the stack sits in it; when folded or lent
    // to the pop-up, just the tab row and its lower line are painted.
    if (m_pageStack->parentWidget() == this && m_pageStack->isVisible()) {
        const QRect area = m_pageStack->geometry();
        p.fillRect(QRect(0, area.top(), width(), area.height()), RibbonColors::pageArea());
        p.setPen(RibbonColors::frame());
        p.drawLine(0, area.bottom(), width() - 1, area.bottom());
    }
    p.setPen(RibbonColors::frame());
    p.drawLine(0, lineY, width() - 1, lineY);
}
