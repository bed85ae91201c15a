#include "unitcombobox.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QFocusEvent>

UnitComboBox::UnitComboBox(QWidget *parent) : QComboBox(parent)
{
    setCursor(Qt::ArrowCursor);
    setMinimumWidth(105);
}

void UnitComboBox::focusInEvent(QFocusEvent *event)
{
    emit getFocus();
    QComboBox::focusInEvent(event);
}

void UnitComboBox::focusOutEvent(QFocusEvent *event)
{
    if (!m_popupShown)
        emit lostFocus();
    QComboBox::focusOutEvent(event);
}

void UnitComboBox::showPopup()
{
    // Opening the popup takes the focus from the box at once, inside the base
    // call, so the flag has to be up before it; it stays up only if the popup
    // really opened (an empty box opens none).
    m_popupShown = true;
    QComboBox::showPopup();
    m_popupShown = view() && view()->isVisible();
}

void UnitComboBox::hidePopup()
{
    QComboBox::hidePopup();
    m_popupShown = false;
    emit sig_hidPopup();
}

void UnitComboBox::contextMenuEvent(QContextMenuEvent *event)
{
    emit customContextMenuRequested(event->pos());
}
