/*
 * Line editor that selects its whole text on focus and turns Return, Enter and Escape into ends of
 * the edit.
 */
#include "selectalllineedit.h"

#include <QFocusEvent>
#include <QKeyEvent>

SelectAllLineEdit::SelectAllLineEdit(QWidget *parent) : QLineEdit(parent) {}

void SelectAllLineEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit editingFinished();
        return;
    case Qt::Key_Escape:
        // Set before the focus goes, since QLineEdit emits editingFinished on focus loss.
        editCancelled = true;
        clearFocus();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void SelectAllLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
}
