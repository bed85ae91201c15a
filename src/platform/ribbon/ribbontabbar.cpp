/*
 * Draws the row of page tabs itself instead of using QTabBar's painting. paintEvent works from the
 * current index, m_currentOpen and m_hoverIndex; setCurrentTabOpen and the mouse handlers change
 * the last two and ask for a repaint. The size hints fix how wide each tab is, and paintEvent
 * centres the title in that space.
 */
#include "ribbontabbar.h"

#include "ribboncolors.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int TabPadding = 14;
}

RibbonTabBar::RibbonTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setDocumentMode(true);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events arrive only while a button is held, and the hover colour would
    // not follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void RibbonTabBar::setCurrentTabOpen(bool open)
{
    if (m_currentOpen == open)
        return;
    m_currentOpen = open;
    update();
}

bool RibbonTabBar::isCurrentTabOpen() const
{
    return m_currentOpen;
}

// Room for the whole title plus padding on both sides: a title 40 pixels wide in a font 15 pixels
// high gives 40 + 2 * 14 = 68 by 25.
QSize RibbonTabBar::tabSizeHint(int index) const
{
    const QFontMetrics fm = fontMetrics();
    return QSize(fm.horizontalAdvance(tabText(index)) + 2 * TabPadding, fm.height() + 10);
}

// The same as the preferred size, so tabs are not squeezed below the width of their titles.
QSize RibbonTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void RibbonTabBar::mouseMoveEvent(QMouseEvent *event)
{
    const int index = tabAt(event->pos());
    // Repaints when the pointer reaches another tab, not on each move. tabAt() gives -1 off the
    // tabs, which matches no index in paintEvent.
    if (index != m_hoverIndex) {
        m_hoverIndex = index;
        update();
    }
    QTabBar::mouseMoveEvent(event);
}

void RibbonTabBar::leaveEvent(QEvent *event)
{
    m_hoverIndex = -1;
    update();
    QTabBar::leaveEvent(event);
}

void RibbonTabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int bottom = height() - 1;
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        const QRect r = tabRect(i);
        const bool open = i == currentIndex() && m_currentOpen;
        const bool hover = i == m_hoverIndex && isTabEnabled(i);
        if (open) {
            // White, framed on three sides and joined to the page area below.
            p.fillRect(r.adjusted(0, 2, 0, 1), RibbonColors::pageArea());
            p.setPen(RibbonColors::frame());
            p.drawLine(r.left(), r.top() + 2, r.left(), bottom);
            p.drawLine(r.left(), r.top() + 2, r.right(), r.top() + 2);
            p.drawLine(r.right(), r.top() + 2, r.right(), bottom);
        } else if (hover) {
            p.fillRect(r.adjusted(1, 3, -1, -1), RibbonColors::tabHover());
        }
        // Disabled takes precedence. The current tab's title is in the accent colour whether open
        // or not, so a folded ribbon still shows which page is current.
        QColor color = RibbonColors::text();
        if (!isTabEnabled(i))
            color = RibbonColors::disabledText();
        else if (open || (i == currentIndex() && !m_currentOpen) || hover)
            color = RibbonColors::accent();
        p.setPen(color);
        p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignCenter, tabText(i));
        if (open) {
            // A thin accent line under the title marks the open page.
            const int tw = fontMetrics().horizontalAdvance(tabText(i));
            // Centres the line under the title: with the tab's centre at 50 and a title 40 wide it
            // runs from 30.
            const int x = r.center().x() - tw / 2;
            p.fillRect(QRect(x, bottom - 3, tw, 2), RibbonColors::accent());
        }
    }
}
