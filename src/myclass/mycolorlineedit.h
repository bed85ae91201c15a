#ifndef MYCOLORLINEEDIT_H
#define MYCOLORLINEEDIT_H

#include <QColor>
#include <QLineEdit>

class QLabel;
class QMouseEvent;

// The read-only edit field of a colour combo box: a small swatch of the colour.
class MyColorLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MyColorLineEdit(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

signals:
    void colorWidgetClicked(QColor color);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_color = QColor(255, 0, 0);
    QLabel *m_swatch = nullptr;
};

#endif // MYCOLORLINEEDIT_H
