/*
 * Turns the actions of a group into buttons and places them without a QLayout. Adding, changing or
 * removing an action reaches actionEvent(), which keeps m_order (the sequence) and m_buttons (the
 * lookup) holding the same actions. arrange() works out the rectangles from the buttons' size
 * hints; sizeHint() measures them and relayout() applies them, so both agree. Anything that alters
 * a button's size must lead to updateGeometry() and relayout(), because no layout does it for the
 * group.
 */
#include "ribbongroup.h"

#include "ribbonbutton.h"
#include "ribboncolors.h"

#include <QAction>
#include <QActionEvent>
#include <QPainter>

namespace {
constexpr int SideMargin = 3;
constexpr int TopMargin = 2;
constexpr int ColumnSpacing = 1;
constexpr int SeparatorWidth = 5;
} // namespace

RibbonGroup::RibbonGroup(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
{
    // The parent layout gives the group exactly its size hint, neither stretched nor squeezed.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString RibbonGroup::title() const
{
    return m_title;
}

void RibbonGroup::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    // A longer title can widen the group, so the parent layout has to ask for the size again.
    updateGeometry();
    relayout();
    update();
    emit titleChanged(title);
}

QAction *RibbonGroup::addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style,
                                QMenu *menu, QToolButton::ToolButtonPopupMode mode)
{
    auto *action = new QAction(icon, text, this);
    return addAction(action, style, menu, mode);
}

QAction *RibbonGroup::addAction(QAction *action, Qt::ToolButtonStyle style, QMenu *menu,
                                QToolButton::ToolButtonPopupMode mode)
{
    if (!action)
        return nullptr;
    // QWidget::addAction() sends its event before it returns, and actionEvent() reads these three
    // values there. They are reset afterwards so that an action added by QWidget's own form gets
    // the defaults and not the last caller's menu.
    m_pendingStyle = style;
    m_pendingMenu = menu;
    m_pendingMode = mode;
    QWidget::addAction(action);
    m_pendingStyle = Qt::ToolButtonTextUnderIcon;
    m_pendingMenu = nullptr;
    m_pendingMode = QToolButton::MenuButtonPopup;
    return action;
}

QToolButton *RibbonGroup::buttonForAction(QAction *action) const
{
    return m_buttons.value(action, nullptr);
}

// The taller of three small rows and one large button. A font 15 high gives 66 and 72, so 72; at
// 30 high the small rows win with 108 against 102.
int RibbonGroup::contentHeight(const QFontMetrics &fm)
{
    const int small = 3 * RibbonButton::smallHeight(fm);
    const int large = 4 + RibbonButton::LargeIconSize + 3 + 2 * fm.height() + 3;
    return qMax(small, large);
}

int RibbonGroup::captionHeight(const QFontMetrics &fm)
{
    return fm.height() + 4;
}

void RibbonGroup::actionEvent(QActionEvent *event)
{
    QAction *action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded: {
        if (m_buttons.contains(action))
            break;
        auto *button = new RibbonButton(this);
        button->setToolButtonStyle(m_pendingStyle == Qt::ToolButtonFollowStyle ? Qt::ToolButtonTextBesideIcon
                                                                                : m_pendingStyle);
        button->setPopupMode(m_pendingMode);
        if (m_pendingMenu)
            button->setMenu(m_pendingMenu);
        button->setDefaultAction(action);
        button->setLargeHeight(contentHeight(fontMetrics()));
        button->setVisible(action->isVisible());
        connect(button, &RibbonButton::aboutToTrigger, this, [this, action]() { emit buttonClicked(action); });
        // An action inserted before another takes its place in the row: C before B turns A, B into
        // A, C, B. With no such neighbour it goes to the end.
        const int index = event->before() ? m_order.indexOf(event->before()) : -1;
        if (index < 0)
            m_order.append(action);
        else
            m_order.insert(index, action);
        m_buttons.insert(action, button);
        updateGeometry();
        relayout();
        break;
    }
    case QEvent::ActionChanged:
        if (RibbonButton *button = m_buttons.value(action, nullptr)) {
            // True when the two disagree. isHidden() tells only whether the button itself was
            // hidden; isVisible() would also be false for every button on a page that is not
            // showing.
            if (button->isHidden() == action->isVisible())
                button->setVisible(action->isVisible());
            // The button itself takes the new text after this event; measure then.
            updateGeometry();
            QMetaObject::invokeMethod(this, &RibbonGroup::relayout, Qt::QueuedConnection);
        }
        break;
    case QEvent::ActionRemoved:
        if (RibbonButton *button = m_buttons.take(action)) {
            m_order.removeAll(action);
            // The removal may come from this button's own click, so it must outlive the current
            // call. Hiding it takes it off the screen at once.
            button->deleteLater();
            button->hide();
            updateGeometry();
            relayout();
        }
        break;
    default:
        break;
    }
    QWidget::actionEvent(event);
}

// Walks the actions in order, with x as the left edge of the current column. With a font 15 high
// the content is 72, a row 22 and the gap 2, so the rows of a column start at y = 3, 27 and 51.
// Hidden buttons take no place.
QList<RibbonGroup::Placement> RibbonGroup::arrange() const
{
    QList<Placement> result;
    const QFontMetrics fm = fontMetrics();
    const int content = contentHeight(fm);
    const int rowHeight = RibbonButton::smallHeight(fm);
    // Three small rows share the content height evenly.
    const int rowGap = qMax(0, (content - 3 * rowHeight) / 3);
    int x = SideMargin;
    int row = 0;
    int columnWidth = 0;
    QList<int> column;

    auto closeColumn = [&]() {
        // Widths are set once the column is complete: buttons of 40, 60 and 50 all become 60 wide.
        // The column holds indexes, not pointers, because appending to the result may move its
        // elements.
        for (int i : column)
            result[i].rect.setWidth(columnWidth);
        if (!column.isEmpty())
            x += columnWidth + ColumnSpacing;
        column.clear();
        columnWidth = 0;
        row = 0;
    };

    for (QAction *action : m_order) {
        RibbonButton *button = m_buttons.value(action);
        if (!button || button->isHidden())
            continue;
        const QSize hint = button->sizeHint();
        // A large button ends a column that is not yet full, so small buttons after it start a new
        // one at the top.
        if (button->isLarge()) {
            closeColumn();
            result.append({button, QRect(x, TopMargin, hint.width(), content)});
            x += hint.width() + ColumnSpacing;
            continue;
        }
        if (row == 3)
            closeColumn();
        result.append({button, QRect(x, TopMargin + rowGap / 2 + row * (rowHeight + rowGap), hint.width(), rowHeight)});
        column.append(result.size() - 1);
        columnWidth = qMax(columnWidth, hint.width());
        ++row;
    }
    // The last column has no successor to close it and would keep its uneven widths.
    closeColumn();
    return result;
}

QSize RibbonGroup::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const QList<Placement> placements = arrange();
    int contentRight = SideMargin;
    for (const Placement &p : placements)
        contentRight = qMax(contentRight, p.rect.right() + 1);
    // With buttons ending at 63 and a title 80 wide, this is the larger of 66 and 94, plus 5 for
    // the separator: 99.
    const int width = qMax(contentRight + SideMargin, fm.horizontalAdvance(m_title) + 2 * SideMargin + 8)
                      + SeparatorWidth;
    return QSize(width, TopMargin + contentHeight(fm) + captionHeight(fm));
}

QSize RibbonGroup::minimumSizeHint() const
{
    return sizeHint();
}

void RibbonGroup::relayout()
{
    const QList<Placement> placements = arrange();
    int contentRight = SideMargin;
    for (const Placement &p : placements)
        contentRight = qMax(contentRight, p.rect.right() + 1);
    // Centre the buttons when the caption is wider than they are.
    const int available = width() - SeparatorWidth;
    // In that same example 94 pixels are available and the buttons need 66, so they move right by
    // 14. Never negative, so buttons do not slide off the left edge.
    const int offset = qMax(0, (available - (contentRight + SideMargin)) / 2);
    for (const Placement &p : placements)
        p.button->setGeometry(p.rect.translated(offset, 0));
}

bool RibbonGroup::event(QEvent *event)
{
    // Sent when a button's size hint changes; a QLayout would normally answer it.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        relayout();
    } else if (event->type() == QEvent::FontChange) {
        const int content = contentHeight(fontMetrics());
        // The large buttons keep the height they were given, so a new font must be passed on to
        // them here.
        for (RibbonButton *button : qAsConst(m_buttons))
            button->setLargeHeight(content);
        updateGeometry();
        relayout();
    }
    return QWidget::event(event);
}

void RibbonGroup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void RibbonGroup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int captionTop = TopMargin + contentHeight(fm);
    const QRect captionRect(0, captionTop, width() - SeparatorWidth, captionHeight(fm));
    p.setPen(isEnabled() ? RibbonColors::caption() : RibbonColors::disabledText());
    p.drawText(captionRect, Qt::AlignHCenter | Qt::AlignVCenter,
               fm.elidedText(m_title, Qt::ElideRight, captionRect.width() - 4));
    // The middle of the separator strip: at a width of 99 the strip covers 94 to 98 and the line
    // is at 96.
    const int x = width() - (SeparatorWidth + 1) / 2;
    p.setPen(RibbonColors::separator());
    p.drawLine(x, 4, x, height() - 5);
}
