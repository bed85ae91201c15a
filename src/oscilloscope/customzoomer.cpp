/*
 * Filters what the plot's rubber-band zoomer may act on. A left press stores its position, the
 * release tells a click from a drag, and end() and accept() both ask passes() whether the
 * rectangle is worth zooming to. Right presses either go on to the base picker or reset the whole
 * plot, and completed zooms are reported to the plot widget so that its cursors follow.
 */
#include "customzoomer.h"

#include "qwtplotwidget.h"

#include <QMouseEvent>
#include <QPen>
#include <qwt_plot.h>

#include <cmath>

CustomZoomer::CustomZoomer(QWidget *canvas, QwtPlotWidget *plotWidget)
    : QwtPlotZoomer(canvas, true)
    , plotWidget(plotWidget)
{
    setTrackerMode(QwtPicker::AlwaysOff);
    setRubberBandPen(QPen(Qt::green, 1, Qt::SolidLine));
    setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    // The base zoomer steps back one level when this pattern is released, so the press handler
    // below does not step itself.
    setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
}

bool CustomZoomer::passes(const QPolygon &selection) const
{
    if (selection.size() < 2)
        return false;
    // Both sides must exceed 8 pixels: x from 10 to 18 is refused, 10 to 19 passes.
    const QRect bounds = selection.boundingRect();
    if (bounds.right() - bounds.left() <= 8 || bounds.bottom() - bounds.top() <= 8)
        return false;
    if (!plotWidget)
        return true;
    // Pixel y grows downwards and values grow upwards; once normalized, top() is the smaller
    // value, as the comparisons below expect.
    const QRectF area = invTransform(bounds).normalized();
    for (int channel = 1; channel <= QwtPlotWidget::ChannelCount; ++channel) {
        const QVector<double> xs = plotWidget->channelXData(channel);
        const QVector<double> ys = plotWidget->channelData(channel);
        const int n = std::min(xs.size(), ys.size());
        for (int i = 0; i < n; ++i) {
            if (xs[i] >= area.left() && xs[i] <= area.right() && ys[i] >= area.top() && ys[i] <= area.bottom())
                return true;
        }
    }
    return false;
}

bool CustomZoomer::accept(QPolygon &selection) const
{
    if (!passes(selection))
        return false;
    // The base may adjust the polygon, so the test above has to see the selection as it was drawn.
    return QwtPlotZoomer::accept(selection);
}

bool CustomZoomer::end(bool ok)
{
    if (!ok)
        return QwtPlotZoomer::end(false);
    const QPolygon current = selection();
    // Ending with false closes the selection without a zoom, so a refused rectangle leaves the
    // history as it was.
    if (!current.isEmpty() && !passes(current))
        return QwtPlotZoomer::end(false);
    const bool zoomed = QwtPlotZoomer::end(true);
    if (zoomed && plotWidget)
        plotWidget->rangeChanged();
    return zoomed;
}

void CustomZoomer::widgetMousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        const Qt::KeyboardModifiers mods = event->modifiers();
        if (mods == Qt::ControlModifier) {
            if (plotWidget)
                plotWidget->resetToInitial();
            return;
        }
        if (mods != Qt::NoModifier) {
            QwtPicker::widgetMousePressEvent(event);
            return;
        }
        // Index 0 is the zoom base, with nothing to step back to, so the plot is reset there
        // instead.
        if (zoomRectIndex() != 0) {
            QwtPicker::widgetMousePressEvent(event);
            if (plotWidget)
                plotWidget->rangeChanged();
        } else if (plotWidget) {
            plotWidget->resetToInitial();
        }
        return;
    }
    if (event->button() == Qt::LeftButton) {
        pressX = event->pos().x();
        pressY = event->pos().y();
    }
    QwtPicker::widgetMousePressEvent(event);
}

void CustomZoomer::widgetMouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const double dx = event->pos().x() - pressX;
        const double dy = event->pos().y() - pressY;
        // The distance is cut to a whole number: an offset of (6, 7) is 9.2, becomes 9 and counts
        // as a click, while (6, 8) is 10 and counts as a drag.
        const int distance = int(std::sqrt(dx * dx + dy * dy));
        if (distance <= 9) {
            // reset() ends the selection that the press began without zooming.
            if (isActive())
                reset();
            return;
        }
    }
    QwtPlotZoomer::widgetMouseReleaseEvent(event);
}
