/*
 * Shows the channels as curves on one pair of hidden axes, with a grid overlay, cursors and a
 * tracer on top. Each channel keeps its x values, its raw y values and the drawn ones, raw * scale
 * + offset; setData() only stores and converts them, and replot() then fits the axes. The zoomer,
 * panner and magnifier change the axes themselves and report back, so the cursors, kept as
 * fractions of the visible range, can be placed again. An event filter on the canvas handles
 * cursor drags ahead of those tools.
 */
#include "qwtplotwidget.h"

#include "custommagnifier.h"
#include "custompanner.h"
#include "customzoomer.h"
#include "decimatedcurve.h"
#include "qwtcompat.h"
#include "qwtfixedgridoverlay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPen>
#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const std::array<QColor, QwtPlotWidget::ChannelCount> DefaultColors = {
    QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 0, 255)};

// DecimatedCurve strokes dense data with its quick shifted one-pixel lines only for a solid
// cosmetic pen 2 to 4 wide; another width or style here takes the slower path.
QPen curvePen(const QColor &color)
{
    QPen pen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

QPen cursorPen(const QColor &color, bool highlighted)
{
    QPen pen(color, highlighted ? 3 : 1, highlighted ? Qt::SolidLine : Qt::DashLine);
    pen.setCosmetic(true);
    return pen;
}

// The tolerance is relative, about one part in 1e12: 1000 and 1000.0000000001 are equal. Next to
// an exact zero only another zero matches.
bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

QwtPlotWidget::QwtPlotWidget(QWidget *parent) : QWidget(parent)
{
    plot = new QwtPlot(this);
    overlay = new QwtFixedGridOverlay(this);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setAttribute(Qt::WA_NoSystemBackground);
    overlay->setAttribute(Qt::WA_TranslucentBackground);
    colors = DefaultColors;
    yScale.fill(1.0);
    yOffset.fill(0.0);

    plot->setCanvasBackground(Qt::black);
    auto *canvas = qobject_cast<QwtPlotCanvas *>(plot->canvas());
    if (canvas) {
        canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
        canvas->setLineWidth(1);
        // Without a backing store each canvas paint draws the items again; DecimatedCurve keeps
        // its own picture of dense data, which makes that affordable.
        canvas->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
        canvas->setPaintAttribute(QwtPlotCanvas::Opaque, true);
        canvas->setPaintAttribute(QwtPlotCanvas::HackStyledBackground, true);
    }
    plot->setContentsMargins(0, 0, 0, 0);
    plot->plotLayout()->setAlignCanvasToScales(true);
    // The axes are only hidden. They still hold the scales that every range calculation here
    // reads.
    QwtCompat::setAxisVisible(plot, QwtPlot::yLeft, false);
    QwtCompat::setAxisVisible(plot, QwtPlot::xBottom, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot);
    overlay->setGeometry(plot->canvas()->geometry());

    for (int i = 0; i < ChannelCount; ++i) {
        auto *curve = new DecimatedCurve(QStringLiteral("Channel %1").arg(i + 1));
        curve->setPen(curvePen(colors[size_t(i)]));
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        curve->setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
        curve->setCurveAttribute(QwtPlotCurve::Fitted, false);
        curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
        curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        curve->attach(plot);
        curves[size_t(i)] = curve;
    }

    zoomer = new CustomZoomer(plot->canvas(), this);
    panner = new CustomPanner(plot->canvas(), this);
    panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);
    magnifier = new CustomMagnifier(plot->canvas(), this);
    magnifier->setAxisEnabled(QwtPlot::xBottom, true);
    magnifier->setAxisEnabled(QwtPlot::yLeft, true);
    // The right button belongs to the zoom history, not to drag-magnifying.
    magnifier->setMouseButton(Qt::NoButton);
    // Stepping back through the history happens on the release; the cursor
    // markers follow every zoom step.
    connect(zoomer, &QwtPlotZoomer::zoomed, this, [this]() { rangeChanged(); });

    const auto makeMarker = [this](QwtPlotMarker::LineStyle style, const QPen &pen, const QString &label,
                                   Qt::Alignment alignment) {
        auto *marker = new QwtPlotMarker();
        marker->setLineStyle(style);
        marker->setLinePen(pen);
        if (!label.isEmpty()) {
            marker->setLabel(QwtText(label));
            marker->setLabelAlignment(alignment);
        }
        // A marker stays hidden until it is asked for, so an empty plot shows no cursors.
        marker->setVisible(false);
        marker->attach(plot);
        return marker;
    };
    x1 = makeMarker(QwtPlotMarker::VLine, cursorPen(Qt::green, false), QStringLiteral("x1"), Qt::AlignLeft | Qt::AlignTop);
    x2 = makeMarker(QwtPlotMarker::VLine, cursorPen(Qt::green, false), QStringLiteral("x2"),
                    Qt::AlignLeft | Qt::AlignBottom);
    y1 = makeMarker(QwtPlotMarker::HLine, cursorPen(Qt::cyan, false), QStringLiteral("y1"), Qt::AlignLeft | Qt::AlignTop);
    y2 = makeMarker(QwtPlotMarker::HLine, cursorPen(Qt::cyan, false), QStringLiteral("y2"), Qt::AlignRight | Qt::AlignTop);
    QPen tracerPen(QColor(0, 255, 0), 2, Qt::SolidLine);
    tracerPen.setCosmetic(true);
    tracer = makeMarker(QwtPlotMarker::VLine, tracerPen, QString(), Qt::Alignment());

    // Qt calls the filter installed last first. Installed after the zoomer, panner and magnifier,
    // this one sees a press on a cursor before they do and can keep it from starting a rubber
    // band.
    plot->canvas()->installEventFilter(this);
    // Hovering and the tracer need mouse moves with no button held, which Qt sends only with
    // tracking on.
    plot->canvas()->setMouseTracking(true);
}

QwtPlotWidget::~QwtPlotWidget()
{
    // No canvas event may reach this half-destroyed widget; the plot deletes
    // its attached items with it.
    plot->canvas()->removeEventFilter(this);
    delete plot;
    plot = nullptr;
}

void QwtPlotWidget::repaintPlot()
{
    // Axes are brought up to date at once (read-outs and cursors read them);
    // the canvas itself is only scheduled, so a burst of changes in one
    // event-loop turn paints once.
    plot->replot();
}

// Rebuilds the drawn values, the extents and the curve of one channel from its raw data. It has to
// run after any change of data, scale or offset; it neither refits the axes nor repaints. The
// channel number must already be checked.
void QwtPlotWidget::applyDrawn(int channel)
{
    const size_t i = size_t(channel - 1);
    const QVector<double> &raw = rawY[i];
    QVector<double> drawn(raw.size());
    const double s = yScale[i];
    const double o = yOffset[i];
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (int k = 0; k < raw.size(); ++k) {
        // For example, raw 2 with scale 3 and offset -1 is drawn at 5.
        const double v = raw[k] * s + o;
        drawn[k] = v;
        // With the running bound as first argument, a NaN sample compares false and leaves the
        // bound unchanged.
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    drawnY[i] = drawn;
    extents[i].yMin = lo;
    extents[i].yMax = hi;
    const QVector<double> &xs = xData[i];
    if (!xs.isEmpty()) {
        // The x values need not be sorted, so the ends of the vector cannot stand for the
        // extremes.
        const auto mm = std::minmax_element(xs.cbegin(), xs.cend());
        extents[i].xMin = *mm.first;
        extents[i].xMax = *mm.second;
    }
    curves[i]->setSeries(xData[i], drawnY[i]);
}

// Channels count from 1, the arrays from 0. Vectors of unequal length are ignored and the old data
// stays, because later lookups index y by positions found in x. The channel's scale and offset
// carry over to the new data; call replot() afterwards to fit the axes.
void QwtPlotWidget::setData(int channel, QVector<double> x, QVector<double> y)
{
    if (!validChannel(channel) || x.size() != y.size())
        return;
    const size_t i = size_t(channel - 1);
    xData[i] = x;
    rawY[i] = y;
    applyDrawn(channel);
}

void QwtPlotWidget::clearData()
{
    for (int c = 1; c <= ChannelCount; ++c) {
        const size_t i = size_t(c - 1);
        xData[i].clear();
        drawnY[i].clear();
        rawY[i].clear();
        curves[i]->setSeries(QVector<double>(), QVector<double>());
        yScale[i] = 1.0;
        yOffset[i] = 0.0;
    }
    repaintPlot();
    zoomer->setZoomStack(QStack<QRectF>(), -1);
    // The next replot() makes its fitted range the new zoom base; without this the base would
    // still be the range of the old data.
    zoomBaseStale = true;
}

// Fits the axes to all channels and paints. The zoom base is replaced only when clearData() has
// marked it stale.
void QwtPlotWidget::replot()
{
    autoScale();
    if (zoomBaseStale) {
        // autoScale() has just brought the axes up to date, so the zoomer can take the base from
        // them without a replot of its own.
        zoomer->setZoomBase(false);
        zoomBaseStale = false;
    }
    repaintPlot();
    if (cursorsOn)
        updateCursorPositions();
}

void QwtPlotWidget::autoScale()
{
    double xMin = std::numeric_limits<double>::infinity();
    double xMax = -xMin;
    double yMin = xMin;
    double yMax = -xMin;
    bool any = false;
    for (size_t i = 0; i < size_t(ChannelCount); ++i) {
        // The extents of an empty channel are infinite or left from earlier data, so they must not
        // enter the union.
        if (xData[i].isEmpty() || drawnY[i].isEmpty())
            continue;
        any = true;
        xMin = std::min(xMin, extents[i].xMin);
        xMax = std::max(xMax, extents[i].xMax);
        yMin = std::min(yMin, extents[i].yMin);
        yMax = std::max(yMax, extents[i].yMax);
    }
    if (any) {
        const double d = yMax - yMin;
        // The data fills 61.8 % of the height. For values from -1 to 1, d is 2 and h is 1.618, so
        // the axis runs from -1.618 to 1.618. A flat trace is treated as if d were 1: a constant 5
        // gets about 4.19 to 5.81.
        const double h = d > 0 ? d / 0.618 * 0.5 : 0.5 / 0.618;
        const double centre = (yMax + yMin) / 2;
        plot->setAxisScale(QwtPlot::xBottom, xMin, xMax, 0);
        plot->setAxisScale(QwtPlot::yLeft, centre - h, centre + h, 0);
    } else {
        plot->setAxisScale(QwtPlot::xBottom, 0, 10, 0);
        plot->setAxisScale(QwtPlot::yLeft, 0, 10, 0);
    }
    // setAxisScale() only stores the limits; this replot computes the scale divisions that
    // axesRect() and the zoomer read next.
    repaintPlot();
}

// The visible range in axis values. Here top() is the lower y bound and top() + height() the upper
// one, the reverse of screen rectangles; placeMarker() and dragTo() depend on that.
QRectF QwtPlotWidget::axesRect() const
{
    const QwtScaleDiv &xs = plot->axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv &ys = plot->axisScaleDiv(QwtPlot::yLeft);
    return QRectF(xs.lowerBound(), ys.lowerBound(), xs.range(), ys.range());
}

// Drops every channel's scale and offset as well as the zoom, then starts a new history from the
// fitted range. The signal tells listeners that the scales are back at 1 and the offsets at 0.
void QwtPlotWidget::resetToInitial()
{
    for (int c = 1; c <= ChannelCount; ++c) {
        const size_t i = size_t(c - 1);
        yScale[i] = 1.0;
        yOffset[i] = 0.0;
        if (!rawY[i].isEmpty())
            applyDrawn(c);
    }
    // This must come before the zoom base is set, since axesRect() would otherwise still return
    // the zoomed range.
    autoScale();
    zoomer->setZoomBase(axesRect());
    zoomer->zoom(0);
    zoomBaseStale = false;
    if (cursorsOn)
        updateCursorPositions();
    emit channelParametersReset();
}

// Multiplies the visible x range by the factor around its centre and adds the result as a zoom
// step; the y range is kept. A factor of 0.5 turns 2 to 10 into 4 to 8.
void QwtPlotWidget::horizontalZoom(double factor)
{
    if (!zoomer)
        return;
    QRectF r = zoomer->zoomRect();
    const double centre = r.center().x();
    const double w = r.width() * factor;
    // setLeft() keeps the right edge and so changes the width; setWidth() has to follow it. Centre
    // and width are taken beforehand for the same reason.
    r.setLeft(centre - w / 2);
    r.setWidth(w);
    zoomer->zoom(r);
    if (cursorsOn)
        updateCursorPositions();
}

void QwtPlotWidget::horizontalExpand()
{
    horizontalZoom(0.5);
}

void QwtPlotWidget::horizontalShrink()
{
    horizontalZoom(2.0);
}

// The panner and the magnifier change the axes behind the zoomer's back. Their new range is added
// here as a history step, so stepping back also undoes pans and wheel zooms.
void QwtPlotWidget::syncZoomHistory()
{
    const QRectF now = axesRect();
    const QRectF current = zoomer->zoomRect();
    // The tolerance keeps a mere rounding difference from becoming a step of its own.
    if (!fuzzyEqual(now.left(), current.left()) || !fuzzyEqual(now.top(), current.top())
        || !fuzzyEqual(now.width(), current.width()) || !fuzzyEqual(now.height(), current.height()))
        zoomer->zoom(now);
}

void QwtPlotWidget::rangeChanged()
{
    if (cursorsOn)
        updateCursorPositions();
}

void QwtPlotWidget::setChannelColor(int channel, QColor color)
{
    if (!validChannel(channel))
        return;
    colors[size_t(channel - 1)] = color;
    if (curves[size_t(channel - 1)]) {
        curves[size_t(channel - 1)]->setPen(curvePen(color));
        repaintPlot();
    }
}

QColor QwtPlotWidget::channelColor(int channel) const
{
    return validChannel(channel) ? colors[size_t(channel - 1)] : QColor();
}

// The factor is stored even without data and takes effect with the next setData(). The axes are
// not refitted, so the trace visibly grows or shrinks on the screen.
void QwtPlotWidget::setChannelYScale(int channel, double scale)
{
    if (!validChannel(channel))
        return;
    yScale[size_t(channel - 1)] = scale;
    if (!rawY[size_t(channel - 1)].isEmpty()) {
        applyDrawn(channel);
        repaintPlot();
    }
}

void QwtPlotWidget::setChannelYOffset(int channel, double offset)
{
    if (!validChannel(channel))
        return;
    yOffset[size_t(channel - 1)] = offset;
    if (!rawY[size_t(channel - 1)].isEmpty()) {
        applyDrawn(channel);
        repaintPlot();
    }
}

int QwtPlotWidget::fractionIndex(QwtPlotMarker *marker) const
{
    if (marker == x1)
        return 0;
    if (marker == x2)
        return 1;
    if (marker == y1)
        return 2;
    if (marker == y2)
        return 3;
    // The tracer has no fraction: it keeps its x value when the range changes.
    return -1;
}

double QwtPlotWidget::markerFraction(QwtPlotMarker *marker) const
{
    const int i = fractionIndex(marker);
    return i < 0 ? 0.0 : fractions[size_t(i)];
}

void QwtPlotWidget::setMarkerFraction(QwtPlotMarker *marker, double value)
{
    const int i = fractionIndex(marker);
    if (i >= 0)
        fractions[size_t(i)] = value;
}

// Turns the stored fraction into an axis value. Vertical cursors count from the left edge,
// horizontal ones from the top: 0.25 gives 12.5 on an x range of 10 to 20, and 1 on a y range of
// -2 to 2. The axes must be up to date before the call.
void QwtPlotWidget::placeMarker(QwtPlotMarker *marker)
{
    const QRectF r = axesRect();
    const double f = markerFraction(marker);
    if (marker->lineStyle() == QwtPlotMarker::VLine)
        marker->setValue(r.left() + r.width() * f, 0);
    else
        marker->setValue(0, (r.top() + r.height()) - r.height() * f);
}

// Keeps the visible cursors at the same place on the screen after a range change, which gives them
// new values; the signal lets read-outs fetch those.
void QwtPlotWidget::updateCursorPositions()
{
    for (QwtPlotMarker *m : {x1, x2, y1, y2}) {
        if (m->isVisible())
            placeMarker(m);
    }
    repaintPlot();
    emit cursorsReplaced();
}

// Switching on shows the tracer if there is data, but not the four cursors; each needs its own
// setCursorVisible() call afterwards. Switching off hides all five.
void QwtPlotWidget::setCursorsEnabled(bool enabled)
{
    cursorsOn = enabled;
    tracer->setVisible(enabled && hasData());
    if (!enabled) {
        for (QwtPlotMarker *m : {x1, x2, y1, y2})
            m->setVisible(false);
    }
    repaintPlot();
}

QwtPlotMarker *QwtPlotWidget::markerByName(const QString &name) const
{
    if (name == QLatin1String("x1"))
        return x1;
    if (name == QLatin1String("x2"))
        return x2;
    if (name == QLatin1String("y1"))
        return y1;
    if (name == QLatin1String("y2"))
        return y2;
    return nullptr;
}

void QwtPlotWidget::setCursorVisible(const QString &name, bool show)
{
    QwtPlotMarker *marker = markerByName(name);
    if (!marker)
        return;
    if (show) {
        // Showing a cursor is refused while cursors are off, whereas hiding one is allowed at any
        // time.
        if (!cursorsOn)
            return;
        marker->setVisible(true);
        // Without data the cursor appears at the value it last had.
        if (hasData())
            placeMarker(marker);
    } else {
        marker->setVisible(false);
    }
    repaintPlot();
    emit cursorPositionChanged();
}

bool QwtPlotWidget::isCursorVisible(const QString &name) const
{
    QwtPlotMarker *marker = markerByName(name);
    return marker && marker->isVisible();
}

// Only the coordinate a cursor measures is filled in, the other one is 0. An unknown name gives
// (0, 0), which a real cursor can also have.
QPointF QwtPlotWidget::cursorValue(const QString &name) const
{
    QwtPlotMarker *marker = markerByName(name);
    if (!marker)
        return QPointF(0, 0);
    if (marker->lineStyle() == QwtPlotMarker::VLine)
        return QPointF(marker->xValue(), 0);
    return QPointF(0, marker->yValue());
}

void QwtPlotWidget::setTracerVisible(bool show)
{
    if (show && cursorsOn) {
        const QwtScaleDiv &xs = plot->axisScaleDiv(QwtPlot::xBottom);
        const double left = xs.lowerBound();
        const double right = xs.upperBound();
        // The tracer starts a third of the way into the visible range: at 3 for a range of 0 to 9.
        const double x = right > left ? left + (right - left) / 3 : 33.333333333333336;
        tracer->setValue(x, 0);
        tracer->setVisible(true);
        emit cursorPositionChanged();
    } else {
        tracer->setVisible(false);
    }
    repaintPlot();
}

bool QwtPlotWidget::isTracerVisible() const
{
    return tracer && tracer->isVisible();
}

QPointF QwtPlotWidget::tracerValue() const
{
    return tracer ? tracer->value() : QPointF(0, 0);
}

// Interpolates the drawn value at x; toRawValue() undoes the scale and offset. The result is NaN
// for a bad channel, a hidden curve or fewer than two samples. Outside the record, sorted data
// gives its first or last value.
double QwtPlotWidget::channelValueAt(int channel, double x) const
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!validChannel(channel))
        return nan;
    const DecimatedCurve *curve = curves[size_t(channel - 1)];
    const QVector<double> &xs = curve->xSeries();
    const QVector<double> &ys = curve->ySeries();
    const int n = xs.size();
    if (!curve->isVisible() || n < 2)
        return nan;
    const auto between = [&](int i) {
        const double dx = xs[i + 1] - xs[i];
        // Two samples at practically the same x would mean a division by zero; the left one is
        // returned.
        if (std::abs(dx) < 1e-12)
            return ys[i];
        return ys[i] + (x - xs[i]) / dx * (ys[i + 1] - ys[i]);
    };
    if (curve->isSorted()) {
        // The first enclosing pair ends at the first sample not left of x.
        const int j = curve->lowerIndex(x);
        // At or before the first sample there is no left neighbour, and j - 1 would be -1.
        if (j == 0)
            return ys[0];
        if (j >= n)
            return ys[n - 1];
        // For x values 0, 1, 2 and x = 1.5, j is 2, so samples 1 and 2 are interpolated halfway.
        return between(j - 1);
    }
    // Unsorted data cannot be bisected, so the first neighbouring pair that encloses x from left
    // to right is used.
    for (int i = 0; i + 1 < n; ++i) {
        if (xs[i] <= x && x <= xs[i + 1])
            return between(i);
    }
    return xs[0] > x ? ys[0] : ys[n - 1];
}

// Inverse of the conversion in applyDrawn(): with scale 2 and offset 3, a drawn 11 is raw 4. A
// scale of practically zero cannot be inverted, so the value comes back unchanged.
double QwtPlotWidget::toRawValue(int channel, double value) const
{
    if (!validChannel(channel))
        return value;
    const double s = yScale[size_t(channel - 1)];
    if (std::abs(s) > 1e-9)
        return (value - yOffset[size_t(channel - 1)]) / s;
    return value;
}

// Returns the values as drawn, scale and offset included. QVector shares its data until one side
// changes it, so returning it by value copies no samples.
QVector<double> QwtPlotWidget::channelData(int channel) const
{
    return validChannel(channel) ? drawnY[size_t(channel - 1)] : QVector<double>();
}

QVector<double> QwtPlotWidget::channelRawData(int channel) const
{
    return validChannel(channel) ? rawY[size_t(channel - 1)] : QVector<double>();
}

QVector<double> QwtPlotWidget::channelXData(int channel) const
{
    return validChannel(channel) ? xData[size_t(channel - 1)] : QVector<double>();
}

bool QwtPlotWidget::hasData() const
{
    for (const auto &d : drawnY) {
        if (!d.isEmpty())
            return true;
    }
    return false;
}

// Spread of the raw values, so the channel's scale does not affect it. Empty or flat data gives
// 1.0, which keeps the result above zero for use as a divisor.
double QwtPlotWidget::channelRange(int channel) const
{
    if (!validChannel(channel))
        return 1.0;
    const QVector<double> &raw = rawY[size_t(channel - 1)];
    const QVector<double> &values = raw.isEmpty() ? drawnY[size_t(channel - 1)] : raw;
    if (values.isEmpty())
        return 1.0;
    const auto mm = std::minmax_element(values.cbegin(), values.cend());
    const double r = *mm.second - *mm.first;
    return r > 0 ? r : 1.0;
}

double QwtPlotWidget::channelMean(int channel) const
{
    if (!validChannel(channel))
        return 0.0;
    const QVector<double> &raw = rawY[size_t(channel - 1)];
    const QVector<double> &values = raw.isEmpty() ? drawnY[size_t(channel - 1)] : raw;
    if (values.isEmpty())
        return 0.0;
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / values.size();
}

double QwtPlotWidget::channelYScale(int channel) const
{
    return validChannel(channel) ? yScale[size_t(channel - 1)] : 1.0;
}

double QwtPlotWidget::channelYOffset(int channel) const
{
    return validChannel(channel) ? yOffset[size_t(channel - 1)] : 0.0;
}

// Finds a visible cursor within 5 pixels of the pointer; a line at pixel 100 is hit from 95 to
// 105. The first match in the order x1, x2, y1, y2 wins, even if a later one is closer.
QwtPlotMarker *QwtPlotWidget::nearMarker(const QPoint &pos) const
{
    const QwtScaleMap xMap = plot->canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = plot->canvasMap(QwtPlot::yLeft);
    for (QwtPlotMarker *m : {x1, x2, y1, y2}) {
        if (!m->isVisible())
            continue;
        if (m->lineStyle() == QwtPlotMarker::VLine) {
            if (std::abs(pos.x() - qRound(xMap.transform(m->xValue()))) <= 5)
                return m;
        } else if (std::abs(pos.y() - qRound(yMap.transform(m->yValue()))) <= 5) {
            return m;
        }
    }
    return nullptr;
}

void QwtPlotWidget::highlight(QwtPlotMarker *marker, bool on)
{
    if (!marker)
        return;
    marker->setLinePen(cursorPen(marker->linePen().color(), on));
}

// Moves the dragged cursor to the pointer and stores its new fraction, without which the next
// range change would throw it back to its old place.
void QwtPlotWidget::dragTo(const QPoint &pos)
{
    if (!dragged)
        return;
    const double x = plot->canvasMap(QwtPlot::xBottom).invTransform(pos.x());
    const double y = plot->canvasMap(QwtPlot::yLeft).invTransform(pos.y());
    const QRectF r = axesRect();
    const double left = r.left();
    const double right = r.left() + r.width();
    const double bottom = r.top();
    const double top = r.top() + r.height();
    if (dragged->lineStyle() == QwtPlotMarker::VLine) {
        dragged->setValue(x, dragged->yValue());
        // The fraction is clamped, the value is not. On a range of 0 to 10, a drag to 12 stores
        // 1.0, and the next placement puts the cursor at 10.
        if (right > left)
            setMarkerFraction(dragged, std::clamp((x - left) / (right - left), 0.0, 1.0));
    } else {
        dragged->setValue(dragged->xValue(), y);
        // Measured from the top, to match placeMarker().
        if (top > bottom)
            setMarkerFraction(dragged, std::clamp((top - y) / (top - bottom), 0.0, 1.0));
    }
    repaintPlot();
    emit cursorPositionChanged();
}

void QwtPlotWidget::hover(const QPoint &pos)
{
    QwtPlotMarker *near = nearMarker(pos);
    // Most moves change nothing here; returning early saves a repaint for each of them.
    if (near == hovered)
        return;
    if (hovered && hovered != dragged)
        highlight(hovered, false);
    if (near && near != dragged)
        highlight(near, true);
    QWidget *canvas = plot->canvas();
    if (!near)
        canvas->setCursor(Qt::ArrowCursor);
    else if (near->lineStyle() == QwtPlotMarker::VLine)
        canvas->setCursor(Qt::SizeHorCursor);
    else
        canvas->setCursor(Qt::SizeVerCursor);
    hovered = near;
    repaintPlot();
}

void QwtPlotWidget::syncOverlay()
{
    // The canvas geometry is relative to the plot, while the overlay is a child of this widget, so
    // the plot's own position is added.
    overlay->setGeometry(plot->canvas()->geometry().translated(plot->geometry().topLeft()));
    overlay->raise();
}

// Returning true consumes the event, so neither the canvas nor the zoom tools see it. That happens
// only for the press, moves and release of a cursor drag; all other events pass on after any
// handling here.
bool QwtPlotWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != plot->canvas())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            break;
        QwtPlotMarker *near = nearMarker(me->pos());
        if (!near)
            break;
        dragged = near;
        highlight(near, true);
        dragging = true;
        repaintPlot();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton || !dragging)
            break;
        highlight(dragged, false);
        dragging = false;
        // Forgetting the hovered cursor makes the next move look it up afresh and highlight it
        // again if the pointer is still on it.
        if (hovered == dragged)
            hovered = nullptr;
        dragged = nullptr;
        plot->canvas()->setCursor(Qt::ArrowCursor);
        repaintPlot();
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        // The tracer follows the pointer during a cursor drag too, so this comes before the drag
        // branch returns.
        if (tracer->isVisible()) {
            tracer->setValue(plot->canvasMap(QwtPlot::xBottom).invTransform(me->pos().x()), 0);
            repaintPlot();
            emit cursorPositionChanged();
        }
        if (dragging) {
            dragTo(me->pos());
            return true;
        }
        if (cursorsOn)
            hover(me->pos());
        break;
    }
    case QEvent::Resize:
        syncOverlay();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The overlay geometry set in the constructor predates the first layout, so it is taken again from
// the canvas when the widget is shown.
void QwtPlotWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    syncOverlay();
}
