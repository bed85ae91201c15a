/*
 * Paints a 10 by 10 grid across the whole widget, working out every line from the current size on
 * each repaint, so no state is kept.
 */
#include "fixedgridoverlay.h"

#include <QPainter>

FixedGridOverlay::FixedGridOverlay(QWidget *parent) : QWidget(parent) {}

void FixedGridOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int w = width();
    const int h = height();
    auto pen = [](const QColor &color, int width, Qt::PenStyle style) {
        QPen p(color, width, style, Qt::RoundCap, Qt::RoundJoin);
        p.setCosmetic(true);
        return p;
    };

    painter.setPen(pen(QColor(255, 255, 255, 150), 1, Qt::DotLine));
    for (int k = 1; k <= 9; ++k) {
        // The two centre lines are left to the dashed pen below.
        if (k == 5)
            continue;
        // Multiplying before dividing keeps the rounding under one pixel: at a width of 805, k = 3
        // gives 241.
        const int x = k * w / 10;
        const int y = k * h / 10;
        painter.drawLine(x, 0, x, h);
        painter.drawLine(0, y, w, y);
    }
    painter.setPen(pen(Qt::white, 1, Qt::DashLine));
    painter.drawLine(w / 2, 0, w / 2, h);
    painter.drawLine(0, h / 2, w, h / 2);
    painter.setPen(pen(Qt::white, 3, Qt::SolidLine));
    painter.drawRect(0, 0, w - 1, h - 1);
}
