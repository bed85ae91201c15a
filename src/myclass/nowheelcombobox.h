#ifndef NOWHEELCOMBOBOX_H
#define NOWHEELCOMBOBOX_H

#include <QComboBox>

class QWheelEvent;

// A combo box that leaves the mouse wheel to the widget around it, so that a
// table holding one per row scrolls instead of changing the choice.
class NoWheelComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit NoWheelComboBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

#endif // NOWHEELCOMBOBOX_H
