#include "nowheelcombobox.h"

#include <QWheelEvent>

NoWheelComboBox::NoWheelComboBox(QWidget *parent) : QComboBox(parent) {}

void NoWheelComboBox::wheelEvent(QWheelEvent *event)
{
    // Ignored events travel on to the parent, which scrolls.
    event->ignore();
}
