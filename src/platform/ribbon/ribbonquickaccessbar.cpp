/*
 * Keeps a row of icon buttons in step with the widget's own action list. Adding, changing or
 * removing an action sends the widget an action event, and actionEvent creates, updates or drops
 * the matching button. m_order, m_buttons and m_chosen hold the same actions and must be changed
 * together. A button shows while its action is visible and also chosen by the user; the drop-down
 * menu changes that choice through setActionVisible.
 */
#include "ribbonquickaccessbar.h"

#include "ribbonbutton.h"

#include <QAction>
#include <QActionEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
// The drop-down mark of the customisation button: a short bar over a triangle.
QIcon customizeIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x44, 0x44, 0x44));
    p.drawRect(QRectF(4.5, 5, 7, 1.2));
    QPainterPath path;
    path.moveTo(4.5, 8);
    path.lineTo(11.5, 8);
    path.lineTo(8, 11.5);
    path.closeSubpath();
    p.drawPath(path);
    return QIcon(pm);
}
} // namespace

RibbonQuickAccessBar::RibbonQuickAccessBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ribbonQuickAccessBar"));
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(2, 0, 2, 0);
    m_layout->setSpacing(0);
    m_customizeButton = new RibbonButton(this);
    m_customizeButton->setObjectName(QStringLiteral("ribbonQuickAccessCustomizeButton"));
    m_customizeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_customizeButton->setIcon(customizeIcon());
    m_customizeButton->setFixedWidth(16);
    m_customizeButton->setToolTip(tr("Customize Quick Access Toolbar"));
    m_layout->addWidget(m_customizeButton);
    connect(m_customizeButton, &QToolButton::clicked, this, &RibbonQuickAccessBar::showCustomizeMenuPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The bar owns the new action. QWidget::addAction delivers ActionAdded before it returns, so
// buttonForAction already finds the button when the caller gets the action.
QAction *RibbonQuickAccessBar::addAction(const QIcon &icon, const QString &text)
{
    auto *action = new QAction(icon, text, this);
    QWidget::addAction(action);
    return action;
}

bool RibbonQuickAccessBar::isActionVisible(QAction *action) const
{
    return m_chosen.value(action, false);
}

void RibbonQuickAccessBar::setActionVisible(QAction *action, bool visible)
{
    // An action that is not on the bar is ignored; the assignment below would otherwise add an
    // entry that has no button.
    if (!m_chosen.contains(action))
        return;
    m_chosen[action] = visible;
    updateButton(action);
}

QToolButton *RibbonQuickAccessBar::buttonForAction(QAction *action) const
{
    return m_buttons.value(action, nullptr);
}

QToolButton *RibbonQuickAccessBar::customizeButton() const
{
    return m_customizeButton;
}

void RibbonQuickAccessBar::updateButton(QAction *action)
{
    RibbonButton *button = m_buttons.value(action, nullptr);
    if (!button)
        return;
    const bool show = m_chosen.value(action, false) && action->isVisible();
    // isHidden() reports the button's own flag even while the bar itself is not on screen, which
    // isVisible() would not. Equal values mean a mismatch: hidden (true) but wanted (true), or
    // shown (false) but unwanted (false).
    if (button->isHidden() == show)
        button->setVisible(show);
}

void RibbonQuickAccessBar::actionEvent(QActionEvent *event)
{
    QAction *action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded: {
        if (m_buttons.contains(action))
            break;
        auto *button = new RibbonButton(this);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setDefaultAction(action);
        // An unknown or null `before` gives -1, and the action goes to the end.
        const int index = event->before() ? m_order.indexOf(event->before()) : -1;
        if (index < 0) {
            m_order.append(action);
            // The customisation button stays last in the layout: with two action buttons the count
            // is 3, so the new one goes in at index 2, just before it.
            m_layout->insertWidget(m_layout->count() - 1, button);
        } else {
            m_order.insert(index, action);
            m_layout->insertWidget(index, button);
        }
        m_buttons.insert(action, button);
        m_chosen.insert(action, true);
        button->setVisible(action->isVisible());
        break;
    }
    case QEvent::ActionChanged:
        updateButton(action);
        break;
    case QEvent::ActionRemoved:
        // take() returns null for an action without a button, and then nothing is done. Deletion
        // waits for the event loop, so a button whose own click led to the removal is not
        // destroyed while still handling it.
        if (RibbonButton *button = m_buttons.take(action)) {
            m_order.removeAll(action);
            m_chosen.remove(action);
            button->hide();
            button->deleteLater();
        }
        break;
    default:
        break;
    }
    QWidget::actionEvent(event);
}

void RibbonQuickAccessBar::showCustomizeMenuPopup()
{
    QPointer<QMenu> menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ribbonQuickAccessCustomizeMenu"));
    menu->addSection(tr("Customize Quick Access Toolbar"));
    for (QAction *action : qAsConst(m_order)) {
        // A hidden action gets no entry, because ticking it could not bring its button up.
        if (!action->isVisible())
            continue;
        // No icon, so the check mark shows whether the action is on the bar.
        QAction *entry = menu->addAction(action->iconText());
        entry->setCheckable(true);
        entry->setChecked(isActionVisible(action));
        // Connected after setChecked, so setting the initial state does not call setActionVisible.
        connect(entry, &QAction::toggled, this, [this, action](bool on) { setActionVisible(action, on); });
    }
    emit showCustomizeMenu(menu);
    // The guarded pointer is null if a receiver of the signal deleted the menu. It also covers the
    // bar being destroyed during exec(), which takes its child menu along; deleting null then does
    // nothing.
    if (!menu)
        return;
    menu->exec(m_customizeButton->mapToGlobal(QPoint(0, m_customizeButton->height())));
    delete menu;
}
