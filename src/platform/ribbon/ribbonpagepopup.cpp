/*
 * Shows a widget in a frameless pop-up window and reports how it closes. An outside press or
 * Escape hides it, and hideEvent() then emits hidden().
 */
#include "ribbonpagepopup.h"

#include "ribboncolors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

RibbonPagePopup::RibbonPagePopup(QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ribbonPagePopup"));
    // A press outside that closes the pop-up is handled here, not passed on.
    setAttribute(Qt::WA_NoMouseReplay);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(1, 0, 1, 1);
    m_layout->setSpacing(0);
}

void RibbonPagePopup::setContent(QWidget *content)
{
    m_layout->addWidget(content);
    // A widget that was hidden explicitly stays hidden when a layout takes it over.
    content->show();
}

void RibbonPagePopup::mousePressEvent(QMouseEvent *event)
{
    if (!rect().contains(event->pos())) {
        const QPoint globalPos = event->globalPos();
        // Hiding comes first, so hidden() is emitted before pressedOutside().
        hide();
        emit pressedOutside(globalPos);
        return;
    }
    QFrame::mousePressEvent(event);
}

void RibbonPagePopup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QFrame::keyPressEvent(event);
}

void RibbonPagePopup::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    emit hidden();
}

void RibbonPagePopup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), RibbonColors::pageArea());
    p.setPen(RibbonColors::frame());
    // The top edge falls at y = -1, outside the window, so only the sides and bottom are outlined,
    // matching the layout's margins.
    p.drawRect(rect().adjusted(0, -1, -1, -1));
}
