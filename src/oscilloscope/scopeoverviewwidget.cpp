/*
 * Draws a whole record as a thin strip with a movable window over it and reports the window's x
 * range through viewWindowChanged. Samples arrive per channel and recomputeDataRect turns them
 * into the data rectangle, which every pixel mapping, hit test and clamp relies on. Mouse and
 * wheel input change the window, clamp adjusts it against the record, and the signal goes out
 * last. Curves are painted into a cached image that is rebuilt only after invalidation or a size
 * change, so moving the window repaints just the shade, frame and grips.
 */
#include "scopeoverviewwidget.h"

#include "qwtplotwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int Margin = 5;
// Pixels to either side of a window edge that still grab it; the 8 pixel grips in paintEvent span
// the same distance.
constexpr int EdgeTolerance = 4;
} // namespace

ScopeOverviewWidget::ScopeOverviewWidget(QWidget *parent) : QWidget(parent)
{
    colors = {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 0, 255)};
    setMinimumHeight(80);
    setMaximumHeight(200);
    // Without tracking, move events come only while a button is down, and the pointer shape could
    // not follow a plain hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::WheelFocus);
    hide();
}

void ScopeOverviewWidget::setPlot(QwtPlotWidget *plot)
{
    // Drops every connection from the former plot to this widget, so it can no longer drive the
    // strip. New connections are not made here.
    if (mainPlot)
        disconnect(mainPlot, nullptr, this, nullptr);
    mainPlot = plot;
}

void ScopeOverviewWidget::onMainPlotRangeChanged()
{
    update();
}

double ScopeOverviewWidget::drawWidth() const
{
    return std::max(1.0, double(width() - 2 * Margin));
}

double ScopeOverviewWidget::dataToPixelX(double x) const
{
    // Written as a negated comparison so that a NaN width is refused along with zero and negative
    // ones. On a 310 pixel strip drawWidth is 300, so x = 5 in a record from 0 to 10 lands on 5 +
    // 0.5 * 300 = 155.
    if (!(data.width() > 0))
        return 0;
    return Margin + (x - data.x()) / data.width() * drawWidth();
}

double ScopeOverviewWidget::pixelToDataX(double px) const
{
    if (!(data.width() > 0))
        return 0;
    return data.x() + (px - Margin) / drawWidth() * data.width();
}

// Pixel y grows downwards while values grow upwards, hence the subtraction from the bottom line.
// At height 110 the lowest value of the data rectangle sits at 104 and the highest at 4.
// paintCurves repeats this mapping, so the two must change together.
QPointF ScopeOverviewWidget::dataToPixel(const QPointF &p) const
{
    if (!(data.width() > 0) || !(data.height() > 0))
        return QPointF(0, 0);
    const double h = std::max(1.0, double(height() - 2 * Margin));
    return QPointF(dataToPixelX(p.x()), (height() - 6) - (p.y() - data.y()) / data.height() * h);
}

QPointF ScopeOverviewWidget::pixelToData(const QPointF &p) const
{
    if (!(data.width() > 0) || !(data.height() > 0))
        return QPointF(0, 0);
    const double h = std::max(1.0, double(height() - 2 * Margin));
    return QPointF(pixelToDataX(p.x()), data.y() + ((height() - 6) - p.y()) / h * data.height());
}

double ScopeOverviewWidget::minimumWindowWidth() const
{
    // Never wider than the record itself, even on a strip narrower than the
    // 15 pixels plus its margins.
    return std::min(data.width(), data.width() * 15.0 / drawWidth());
}

void ScopeOverviewWidget::recomputeDataRect()
{
    double xMin = std::numeric_limits<double>::infinity();
    double xMax = -xMin;
    double yMin = xMin;
    double yMax = -xMin;
    bool any = false;
    for (size_t c = 0; c < size_t(ChannelCount); ++c) {
        if (!visible[c] || xData[c].isEmpty() || yData[c].isEmpty())
            continue;
        const int n = std::min(xData[c].size(), yData[c].size());
        const double *xs = xData[c].constData();
        const double *ys = yData[c].constData();
        for (int i = 0; i < n; ++i) {
            // One NaN or infinity would spoil the extremes, so a sample counts only when both its
            // coordinates are finite; paintCurves skips the same samples.
            if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
                continue;
            any = true;
            xMin = std::min(xMin, xs[i]);
            xMax = std::max(xMax, xs[i]);
            yMin = std::min(yMin, ys[i]);
            yMax = std::max(yMax, ys[i]);
        }
    }
    QRectF result(0, 0, 1, 1);
    if (any) {
        // A tenth of the span is added above and below: values 0 to 10 give -1 to 11. A flat trace
        // has no span, so a value of 3 gets the fixed band 2.9 to 3.1 instead of a zero height.
        double pad = (yMax - yMin) * 0.1;
        double h = (yMax - yMin) + 2 * pad;
        if (yMax == yMin) {
            pad = 0.1;
            h = 0.2;
        }
        result = QRectF(xMin, yMin - pad, xMax - xMin, h);
    }
    // A record whose samples all share one x has no width to divide by, so the previous rectangle
    // stays in force.
    if (result.width() > 0 && result.height() > 0)
        data = result;
    // An existing window survives new data; only one without a positive width is placed afresh.
    // That path ends in setViewWindow, so storing data can emit viewWindowChanged.
    if (!(window.width() > 0))
        resetViewWindow();
}

void ScopeOverviewWidget::invalidateCurves()
{
    // A null image no longer matches the widget's size, which is how paintEvent knows to redraw
    // the curves. Changes to the window alone need only update().
    curveCache = QImage();
    update();
}

void ScopeOverviewWidget::setChannelData(int channel, const QVector<double> &x, const QVector<double> &y)
{
    if (!validChannel(channel))
        return;
    xData[size_t(channel - 1)] = x;
    yData[size_t(channel - 1)] = y;
    recomputeDataRect();
    invalidateCurves();
}

QVector<double> ScopeOverviewWidget::channelXData(int channel) const
{
    return validChannel(channel) ? xData[size_t(channel - 1)] : QVector<double>();
}

QVector<double> ScopeOverviewWidget::channelYData(int channel) const
{
    return validChannel(channel) ? yData[size_t(channel - 1)] : QVector<double>();
}

void ScopeOverviewWidget::setChannelColor(int channel, const QColor &color)
{
    if (!validChannel(channel))
        return;
    colors[size_t(channel - 1)] = color;
    invalidateCurves();
}

void ScopeOverviewWidget::setChannelVisible(int channel, bool on)
{
    if (!validChannel(channel))
        return;
    visible[size_t(channel - 1)] = on;
    invalidateCurves();
}

void ScopeOverviewWidget::clearData()
{
    for (size_t c = 0; c < size_t(ChannelCount); ++c) {
        xData[c].clear();
        yData[c].clear();
    }
    // A unit rectangle rather than an empty one keeps the divisions in the mappings valid while
    // there is no record.
    data = QRectF(0, 0, 1, 1);
    invalidateCurves();
}

void ScopeOverviewWidget::clamp()
{
    if (!(data.width() > 0))
        return;
    const double dataRight = data.x() + data.width();
    if (window.x() < data.x())
        window.moveLeft(data.x());
    if (window.x() + window.width() > dataRight)
        window.moveLeft(dataRight - window.width());
    const double minWidth = minimumWindowWidth();
    if (window.width() < minWidth) {
        const double centre = window.x() + window.width() / 2;
        window.setX(centre - minWidth / 2);
        window.setWidth(minWidth);
    }
}

void ScopeOverviewWidget::setViewWindow(double start, double end)
{
    // QRectF::setX moves the left edge and leaves the right one, changing the width, so setWidth
    // has to come second. The signal is emitted even when the range is unchanged; a directly
    // connected slot that calls back here would recurse.
    window.setX(start);
    window.setWidth(end - start);
    clamp();
    update();
    emit viewWindowChanged(window.x(), window.x() + window.width());
}

void ScopeOverviewWidget::setViewWindowChecked(double start, double end)
{
    // Empty, reversed and NaN ranges are dropped silently, with no signal.
    if (start < end)
        setViewWindow(start, end);
}

void ScopeOverviewWidget::resetViewWindow()
{
    if (!(data.width() > 0))
        return;
    // Centres a window a tenth of the record wide: 0 to 10 gives 4.5 to 5.5.
    const double centre = data.x() + data.width() / 2;
    setViewWindow(centre - data.width() * 0.05, centre + data.width() * 0.05);
}

// Returns 0 for outside, 2 for the left edge, 3 for the right edge and 1 for the body;
// mousePressEvent stores the result as the drag mode. Edges are tested first because their zones
// overlap the body, and they ignore the pointer's y.
int ScopeOverviewWidget::hitTest(const QPointF &pos) const
{
    if (!(data.width() > 0))
        return 0;
    const double l = dataToPixelX(window.x());
    const double r = dataToPixelX(window.x() + window.width());
    if (std::abs(pos.x() - l) <= EdgeTolerance)
        return 2;
    if (std::abs(pos.x() - r) <= EdgeTolerance)
        return 3;
    if (l <= pos.x() && pos.x() <= r && Margin <= pos.y() && pos.y() <= height() - 6)
        return 1;
    return 0;
}

void ScopeOverviewWidget::updateCursor(const QPointF &pos)
{
    // While dragging, the grabbed part decides, not what lies under the pointer.
    const bool dragging = dragMode != 0;
    switch (dragging ? dragMode : hitTest(pos)) {
    case 1:
        setCursor(dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
        break;
    case 2:
    case 3:
        setCursor(Qt::SizeHorCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void ScopeOverviewWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressPos = QPointF(event->pos());
    // Moves are measured from this snapshot, not from the previous event, so clamping during a
    // drag does not build up an offset between pointer and window.
    pressWindow = window;
    dragMode = hitTest(pressPos);
    if (dragMode != 0)
        updateCursor(pressPos);
}

void ScopeOverviewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before updateCursor, which would otherwise keep showing the shape of the finished
    // drag.
    dragMode = 0;
    updateCursor(QPointF(event->pos()));
}

void ScopeOverviewWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos(event->pos());
    if (dragMode == 0) {
        updateCursor(pos);
        return;
    }
    // Pixels to data units: 30 pixels on a 300 pixel strip over a record 10 wide is 1.0.
    const double delta = data.width() > 0 ? (pos.x() - pressPos.x()) * data.width() / drawWidth() : 0.0;
    const double minWidth = minimumWindowWidth();
    const double pressRight = pressWindow.x() + pressWindow.width();
    if (dragMode == 1) {
        window.moveLeft(pressWindow.x() + delta);
    } else if (dragMode == 2) {
        // The right edge stays where it was at the press. A position that would leave less than
        // the minimum width is ignored, so the window keeps its last accepted shape instead of
        // turning inside out.
        const double left = pressWindow.x() + delta;
        if (left < pressRight - minWidth) {
            window.setX(left);
            window.setWidth(pressRight - left);
        }
    } else if (dragMode == 3) {
        const double right = pressRight + delta;
        if (right > pressWindow.x() + minWidth) {
            window.setX(pressWindow.x());
            window.setWidth(right - pressWindow.x());
        }
    }
    clamp();
    update();
    updateCursor(pos);
    emit viewWindowChanged(window.x(), window.x() + window.width());
}

void ScopeOverviewWidget::wheelEvent(QWheelEvent *event)
{
    const double centre = window.x() + window.width() / 2;
    // Scrolling up widens the window about its centre, 4 to 6 becoming 3.9 to 6.1, and scrolling
    // down narrows it to nine tenths. One step each way leaves 0.99 of the width.
    const double w = window.width() * (event->angleDelta().y() > 0 ? 1.1 : 0.9);
    setViewWindow(centre - w / 2, centre + w / 2);
    event->accept();
}

void ScopeOverviewWidget::resizeEvent(QResizeEvent *)
{
    curveCache = QImage();
    update();
}

void ScopeOverviewWidget::paintCurves(QPainter &painter) const
{
    if (!(data.width() > 0) || !(data.height() > 0))
        return;
    const double w = drawWidth();
    const double h = std::max(1.0, double(height() - 2 * Margin));
    const double bottom = height() - 6;
    for (size_t c = 0; c < size_t(ChannelCount); ++c) {
        if (!visible[c] || xData[c].isEmpty() || yData[c].isEmpty())
            continue;
        const int n = std::min(xData[c].size(), yData[c].size());
        const double *xs = xData[c].constData();
        const double *ys = yData[c].constData();
        // A long record becomes each pixel column's first, lowest, highest
        // and last point: the same picture for a fraction of the path.
        QPolygonF points;
        points.reserve(std::min(n, int(w) * 4 + 8));
        bool open = false;
        long long column = 0;
        double first = 0, last = 0, low = 0, high = 0;
        const auto px = [&](double x) { return Margin + (x - data.x()) / data.width() * w; };
        const auto py = [&](double y) { return bottom - (y - data.y()) / data.height() * h; };
        // Emits the finished column in the order first, low, high, last, so the joins to the
        // neighbouring columns keep their true heights. Values 2, 5, 1, 3 become 2, 1, 5, 3; a
        // column of equal values needs a single point.
        const auto flush = [&]() {
            const double x = double(column);
            points << QPointF(x, py(first));
            if (low != first || high != first || last != first)
                points << QPointF(x, py(low)) << QPointF(x, py(high)) << QPointF(x, py(last));
        };
        // Reduction pays only above four samples per pixel, the most a column can emit: over 1200
        // samples on 300 pixels.
        const bool dense = n > 4 * w;
        for (int i = 0; i < n; ++i) {
            if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
                continue;
            if (!dense) {
                points << QPointF(px(xs[i]), py(ys[i]));
                continue;
            }
            const long long col = (long long)std::floor(px(xs[i]));
            // Only consecutive samples are grouped, so x values that run backwards into an earlier
            // column start a new group and the drawing order is kept.
            if (!open || col != column) {
                if (open)
                    flush();
                column = col;
                first = last = low = high = ys[i];
                open = true;
            } else {
                last = ys[i];
                low = std::min(low, ys[i]);
                high = std::max(high, ys[i]);
            }
        }
        // The last column has no successor to trigger its flush.
        if (open)
            flush();
        painter.setPen(QPen(colors[c], 1, Qt::SolidLine));
        painter.drawPolyline(points);
    }
}

void ScopeOverviewWidget::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    if (curveCache.size() != size()) {
        curveCache = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        QPainter cache(&curveCache);
        cache.setRenderHint(QPainter::Antialiasing, true);
        cache.fillRect(rect(), background);
        cache.setPen(QPen(QColor(100, 100, 100), 1, Qt::SolidLine));
        cache.drawRect(0, 0, w - 2, h - 2);
        paintCurves(cache);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(0, 0, curveCache);
    if (!(data.width() > 0))
        return;

    const double l = dataToPixelX(window.x());
    const double r = dataToPixelX(window.x() + window.width());
    if (l > Margin)
        painter.fillRect(QRectF(Margin, Margin, l - Margin, h - 10), shade);
    if (r < w - 6)
        painter.fillRect(QRectF(r, Margin, (w - 6) - r, h - 10), shade);

    // Frame and grips are held inside the strip when the window reaches past it. A window wholly
    // outside leaves lc at or beyond rc, and only the shade is drawn.
    const double lc = std::max(l, double(Margin));
    const double rc = std::min(r, double(w - 6));
    if (!(lc < rc))
        return;
    painter.setPen(QPen(windowColor, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(lc, Margin, rc - lc, h - 10));
    for (double edge : {lc, rc}) {
        painter.fillRect(QRectF(edge - 4, Margin, 8, h - 10), gripColor);
        painter.setPen(QPen(QColor(0, 0, 0, 100), 1));
        for (double dx : {-2.0, 0.0, 2.0})
            painter.drawLine(QPointF(edge + dx, 7), QPointF(edge + dx, h - 8));
    }
}
