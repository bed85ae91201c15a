/*
 * Pans through the base class, then has the plot widget record the new range and re-place its
 * cursors. The frame mask is reused between presses.
 */
#include "custompanner.h"

#include "qwtplotwidget.h"

CustomPanner::CustomPanner(QWidget *canvas, QwtPlotWidget *plotWidget)
    : QwtPlotPanner(canvas)
    , plotWidget(plotWidget)
{
}

void CustomPanner::moveCanvas(int dx, int dy)
{
    // The base has to move the axes first, because syncZoomHistory() reads the range from them.
    QwtPlotPanner::moveCanvas(dx, dy);
    if (plotWidget) {
        plotWidget->syncZoomHistory();
        plotWidget->rangeChanged();
    }
}

QBitmap CustomPanner::contentsMask() const
{
    const QWidget *canvas = parentWidget();
    if (!canvas)
        return QwtPlotPanner::contentsMask();
    // The panner's own size counts too, since the mask has to fit this widget.
    if (!maskValid || maskRect != canvas->rect() || maskContents != canvas->contentsRect() || mask.size() != size()) {
        mask = QwtPlotPanner::contentsMask();
        maskRect = canvas->rect();
        maskContents = canvas->contentsRect();
        maskValid = true;
    }
    return mask;
}
