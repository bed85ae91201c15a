/*
 * Turns Qt's focus events into getFocus and lostFocus, and makes Return give up the focus, so
 * leaving by key or by mouse runs through the same focusOutEvent.
 */
#include "mylineedit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QTimer>

MyLineEdit::MyLineEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::returnPressed, this, &QWidget::clearFocus);
}

void MyLineEdit::focusInEvent(QFocusEvent *event)
{
    // A read-only field takes the focus without getFocus and without having its text selected.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    emit getFocus();
    // Selecting at once would be undone by the click that gave the focus.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
    QLineEdit::focusInEvent(event);
}

void MyLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}

void MyLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QLineEdit::contextMenuEvent(event);
    emit customContextMenuRequested(event->pos());
}
