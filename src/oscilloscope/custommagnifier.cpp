/*
 * Turns each wheel event into one rescale of the enabled axes, then lets the plot widget record
 * the new range and move its cursors.
 */
#include "custommagnifier.h"

#include "qwtplotwidget.h"

#include <QWheelEvent>
#include <qwt_plot.h>

#include <cmath>

CustomMagnifier::CustomMagnifier(QWidget *canvas, QwtPlotWidget *plotWidget)
    : QwtPlotMagnifier(canvas)
    , plotWidget(plotWidget)
{
}

void CustomMagnifier::widgetWheelEvent(QWheelEvent *event)
{
    if (!isEnabled())
        return;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool xWas = isAxisEnabled(QwtPlot::xBottom);
    const bool yWas = isAxisEnabled(QwtPlot::yLeft);
    if (mods & Qt::ControlModifier) {
        // An axis is switched off only for this one rescale and restored below; with both keys
        // held, Ctrl wins.
        setAxisEnabled(QwtPlot::yLeft, false);
    } else if (mods & Qt::ShiftModifier) {
        setAxisEnabled(QwtPlot::xBottom, false);
    }
    // Shift turns the wheel into a horizontal one on some platforms; the
    // larger component is the notch count either way.
    QPoint delta = event->angleDelta();
    const double d = std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
    // One notch is 120 units: forward gives 1.1^-1, about 0.91 of the range, and backward gives
    // 1.1 times the range.
    rescale(std::pow(1.1, -d / 120.0));
    setAxisEnabled(QwtPlot::xBottom, xWas);
    setAxisEnabled(QwtPlot::yLeft, yWas);
    if (plotWidget) {
        plotWidget->syncZoomHistory();
        plotWidget->rangeChanged();
    }
    event->accept();
}
