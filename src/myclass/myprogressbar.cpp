/*
 * Draws the whole bar in paintEvent from two stored numbers instead of using QProgressBar's own
 * painting; setValues stores them and passes the value on to the base class.
 */
#include "myprogressbar.h"

#include <QFontMetrics>
#include <QPainter>

MyProgressBar::MyProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setMaximum(100);
    m_value = 0;
    m_partValue = 0;
    setValue(0);
    update();
}

void MyProgressBar::setValues(int value, int partValue)
{
    m_value = value;
    m_partValue = partValue;
    setValue(value);
    // The base class does not repaint for an unchanged value, so a new partValue alone needs this
    // call.
    update();
}

void MyProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);

    const int w = width();
    const int h = height();
    const int m = maximum();
    int green = 0;
    int red = 0;
    int grey = w;
    // A maximum of 0 or less has no proportion to show; the bar stays grey.
    if (m > 0) {
        // The part is taken out of the value: width 200, maximum 100, value 50 and part 10 give
        // green 80, red 20 and grey 100. The 64-bit product cannot overflow before the division.
        green = int(qint64(w) * (m_value - m_partValue) / m);
        red = int(qint64(w) * m_partValue / m);
        grey = (m_value == m) ? 0 : w - green - red;
    }

    painter.fillRect(QRect(0, 0, green, h), Qt::green);
    painter.fillRect(QRect(green, 0, red, h), Qt::red);
    if (grey > 0)
        painter.fillRect(QRect(green + red, 0, grey, h), Qt::gray);

    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    const QString text = QString::number(m_value) + QLatin1Char('%');
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(text);
    painter.drawText((w - bounds.width()) / 2, metrics.ascent() + (h - bounds.height()) / 2, text);
}
