#include "custompanner.h"

#include "qwtplotwidget.h"

CustomPanner::CustomPanner(QWidget *canvas, QwtPlotWidget *plotWidget)
    : QwtPlotPanner(canvas)
    , plotWidget(plotWidget)
{
}

void CustomPanner::moveCanvas(int dx, int dy)
{
    QwtPlotPanner::moveCanvas(dx, dy);
    if (plotWidget) {
        plotWidget->syncZoomHistory();
        plotWidget->rangeChanged();
    }
}
