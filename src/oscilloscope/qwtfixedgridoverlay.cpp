/*
 * Paints the division lines at fixed tenths of the widget's size, so they stay put whatever range
 * the plot shows.
 */
#include "qwtfixedgridoverlay.h"

#include <QPainter>
#include <QPen>

QwtFixedGridOverlay::QwtFixedGridOverlay(QWidget *parent) : QWidget(parent)
{
}

void QwtFixedGridOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int w = width();
    const int h = height();

    QPen dashed(QColor(255, 255, 255, 80), 1, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    dashed.setCosmetic(true);
    painter.setPen(dashed);
    for (int k = 1; k <= 9; ++k) {
        // The middle lines are drawn solid after the loop.
        if (k == 5)
            continue;
        // Multiplying before dividing spreads the remainder: at a width of 655 the ninth line is
        // at 589, where 9 * (655 / 10) would give 585.
        const int x = k * w / 10;
        const int y = k * h / 10;
        painter.drawLine(x, 0, x, h);
        painter.drawLine(0, y, w, y);
    }

    QPen solid(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    solid.setCosmetic(true);
    painter.setPen(solid);
    painter.drawLine(w / 2, 0, w / 2, h);
    painter.drawLine(0, h / 2, w, h / 2);
}
