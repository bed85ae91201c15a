/*
 * Holds its own copy of up to four sample curves over the x range dataMin..dataMax and lets the
 * user move a view window over them. Curves arrive whole, from the plot or from loaded values, or
 * point by point through appendSample during a run. Window changes made through announce are
 * bounded, sent out as viewWindowChanged and repainted, while a mouse drag bounds the window and
 * emits the signal itself. Painting and mouse handling share pixelToValue and valueToPixel, so
 * both must agree on the same range. While samplingMode is on, the mouse is ignored and the window
 * follows the newest samples.
 */
#include "overviewplot.h"

#include "qcustomplotwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

OverviewPlot::OverviewPlot(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(80);
    setMaximumHeight(80);
    setMouseTracking(true);
    m_timer = new QTimer(this);
    m_timer->setInterval(50);
    // Setting needsReload is enough to get the curves copied again: the timer checks the flag
    // every 50 ms, so several changes within one interval cost a single reload.
    connect(m_timer, &QTimer::timeout, this, &OverviewPlot::updateDisplay);
    m_timer->start();
    resetViewWindow();
}

OverviewPlot::~OverviewPlot()
{
    m_timer->stop();
    delete m_timer;
    m_timer = nullptr;
}

void OverviewPlot::setPlot(QCustomPlotWidget *plot)
{
    m_plot = plot;
    reloadFromPlot();
}

void OverviewPlot::updateDisplay()
{
    if (m_plot && needsReload)
        reloadFromPlot();
}

bool OverviewPlot::channelShown(int index) const
{
    // Without the plot, or beyond its graphs, a channel counts as shown.
    if (!m_plot || index >= m_plot->graphCount())
        return true;
    return m_plot->graph(index)->visible();
}

// Replaces the curves with copies of the plot's visible graphs; a hidden graph leaves its curve
// empty. The view window keeps its values even if the range changes under it.
void OverviewPlot::reloadFromPlot()
{
    if (!m_plot)
        return;
    for (auto &c : curves)
        c.clear();
    dataMin = 0;
    // Stays -1 when no point was copied, as sample keys count up from 0. The range then comes from
    // the plot's sampleSpan, a span of 500 giving 0..499.
    double maxKey = -1;
    for (int i = 0; i < 4 && i < m_plot->graphCount(); ++i) {
        const QCPGraph *g = m_plot->graph(i);
        if (!g->visible() || g->dataCount() == 0)
            continue;
        curves[i].reserve(g->dataCount());
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) {
            curves[i].append(QPointF(it->key, it->value));
            maxKey = qMax(maxKey, it->key);
        }
    }
    dataMax = maxKey >= 0 ? maxKey : m_plot->sampleSpan - 1;
    needsReload = false;
    update();
}

void OverviewPlot::loadTextData(const QVector<QString> texts[4], int fallbackCount)
{
    std::array<QVector<double>, 4> values;
    for (int c = 0; c < 4; ++c) {
        values[c].reserve(texts[c].size());
        for (const QString &t : texts[c])
            values[c].append(t.toDouble());
    }
    loadValues(values, fallbackCount);
}

// A value's position in its list becomes its x. The longest list sets the range, hidden channels
// included: 1200 values give 0..1199. If all lists are empty, fallbackCount sets it, or 500 when
// that is not positive.
void OverviewPlot::loadValues(const std::array<QVector<double>, 4> &values, int fallbackCount)
{
    for (auto &c : curves)
        c.clear();
    dataMin = 0;
    int n = 0;
    for (const auto &v : values)
        n = qMax(n, v.size());
    if (n > 0)
        dataMax = n - 1;
    else
        dataMax = (fallbackCount > 0 ? fallbackCount : 500) - 1;
    for (int c = 0; c < 4; ++c) {
        if (values[c].isEmpty())
            continue;
        if (m_plot && c < m_plot->graphCount() && !m_plot->graph(c)->visible())
            continue;
        curves[c].reserve(values[c].size());
        for (int k = 0; k < values[c].size(); ++k)
            curves[c].append(QPointF(k, values[c].at(k)));
    }
    // A pending reload is cancelled too, or the timer would soon replace these values with the
    // plot's own points.
    needsReload = false;
    update();
}

// Places the value at the channel's own running index. A hidden channel returns before its index
// moves on. The window is moved here without emitting viewWindowChanged, unlike the paths through
// announce.
void OverviewPlot::appendSample(int channel, double value)
{
    if (channel < 1 || channel > 4)
        return;
    if (m_plot && channel - 1 < m_plot->graphCount() && !m_plot->graph(channel - 1)->visible())
        return;
    const double i = m_nextIndex[channel - 1];
    m_nextIndex[channel - 1] += 1;
    curves[channel - 1].append(QPointF(i, value));
    dataMax = qMax(dataMax, i);
    if (samplingMode) {
        // Up to 500 samples the window covers the whole range; after that it keeps a width of 499
        // and slides. When the sample with index 800 arrives, the window becomes 301..800.
        if (dataMax + 1 <= 500) {
            viewStart = dataMin;
            viewEnd = dataMax;
        } else if (dataMin > dataMax - 499) {
            viewStart = dataMin;
            viewEnd = dataMin + 499;
        } else {
            viewStart = dataMax - 499;
            viewEnd = dataMax;
        }
        clampViewWindow();
    }
    update();
}

// Counts only the leading points, which relies on each curve being in ascending x, and removes
// them in one block. The range and the running indices stay, so later samples keep their
// numbering.
void OverviewPlot::dropBefore(double x)
{
    for (auto &c : curves) {
        int n = 0;
        while (n < c.size() && c.at(n).x() < x)
            ++n;
        if (n > 0)
            c.remove(0, n);
    }
    update();
}

// Also restarts the sample numbering at 0 and announces the default window over 0..499.
void OverviewPlot::clearData()
{
    for (auto &c : curves)
        c.clear();
    m_nextIndex = {{0, 0, 0, 0}};
    dataMin = 0;
    dataMax = 499;
    resetViewWindow();
    update();
}

// Switching on empties the curves and shows the full default range. Setting the mode it already
// has does nothing, so a repeated call cannot wipe a running record.
void OverviewPlot::setSamplingMode(bool on)
{
    if (samplingMode == on)
        return;
    samplingMode = on;
    if (on) {
        clearData();
        dataMin = 0;
        dataMax = 499;
        showAll();
    } else {
        // After a short run the range shrinks to the data, so 120 samples give 0..119 instead of
        // leaving most of the strip blank. From 500 samples on, appendSample has already moved
        // dataMax along.
        int n = 0;
        for (const auto &c : curves)
            n = qMax(n, c.size());
        if (n >= 1 && n <= 499) {
            dataMax = n - 1;
            showAll();
        }
    }
    update();
}

void OverviewPlot::setChannelColor(const QColor &color, int channel)
{
    if (channel < 1 || channel > 4)
        return;
    m_colors[channel - 1] = color;
    update();
}

// The window is bounded before the signal goes out, so listeners receive the same limits that are
// painted.
void OverviewPlot::announce()
{
    clampViewWindow();
    emit viewWindowChanged(viewStart, viewEnd);
    update();
}

void OverviewPlot::showAll()
{
    viewStart = dataMin;
    viewEnd = dataMax;
    announce();
}

// Takes the middle tenth of the range: 0..499 gives 224.55..274.45.
void OverviewPlot::resetViewWindow()
{
    const double c = (dataMin + dataMax) / 2;
    const double half = 0.05 * (dataMax - dataMin);
    viewStart = c - half;
    viewEnd = c + half;
    announce();
}

void OverviewPlot::setViewWindow(double start, double end)
{
    viewStart = start;
    viewEnd = end;
    announce();
}

// Accepts the two pixels in either order and widens a span under 20 pixels around its middle: 100
// and 106 become 93 and 113. It neither emits the signal nor repaints.
void OverviewPlot::setViewWindowFromPixels(int x1, int x2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (x2 - x1 < 20) {
        const int mid = (x1 + x2) / 2;
        x1 = mid - 10;
        x2 = mid + 10;
    }
    viewStart = pixelToValue(x1);
    viewEnd = pixelToValue(x2);
    clampViewWindow();
}

// Pixels outside the widget give values outside the range, so callers bound the result where it
// matters. With no width yet, dataMin is returned instead of dividing by zero.
double OverviewPlot::pixelToValue(int px) const
{
    if (width() <= 0)
        return dataMin;
    return dataMin + double(px) / width() * (dataMax - dataMin);
}

// The result is kept 4 pixels inside both borders so that the 8 pixel wide handles are drawn
// whole. It is therefore no exact inverse of pixelToValue near the ends: in a 1000 pixel strip
// over 0..499, x = 499 maps to 996.
int OverviewPlot::valueToPixel(double x) const
{
    if (dataMin >= dataMax)
        return 0;
    const int w = width();
    const int px = static_cast<int>((x - dataMin) / (dataMax - dataMin) * w);
    // Below 8 pixels the upper bound w - 4 would fall under the lower bound 4, which qBound does
    // not allow.
    if (w < 8)
        return 4;
    return qBound(4, px, w - 4);
}

void OverviewPlot::setChannelSampleIndex(int channel, double index)
{
    if (channel >= 1 && channel <= 4)
        m_nextIndex[channel - 1] = index;
}

void OverviewPlot::setAllSampleIndices(double index)
{
    m_nextIndex = {{index, index, index, index}};
}

bool OverviewPlot::hasData() const
{
    for (const auto &c : curves) {
        if (!c.isEmpty())
            return true;
    }
    return false;
}

// Limits the width of the window to between 1 % and 100 % of the range. An ordinary width passes
// unchanged with its position, so code that shifts the window has to bound the position itself.
void OverviewPlot::clampViewWindow()
{
    const double d = dataMax - dataMin;
    double w = viewEnd - viewStart;
    const double c = (viewStart + viewEnd) / 2;
    // A window as wide as the range fits only when centred on it; otherwise one side sticks out
    // and the full range is taken.
    if (w > d) {
        viewStart = c - d / 2;
        viewEnd = c + d / 2;
        if (viewStart < dataMin || viewEnd > dataMax) {
            viewStart = dataMin;
            viewEnd = dataMax;
        }
        return;
    }
    const double m = 0.01 * d;
    // Too narrow a window grows around its centre: over 0..499 the minimum is 4.99, so 100..102
    // becomes 98.505..103.495. At a border it is pushed back inside with that minimum width.
    if (w < m) {
        viewStart = c - m / 2;
        viewEnd = c + m / 2;
        if (viewStart < dataMin) {
            viewStart = dataMin;
            viewEnd = dataMin + m;
        } else if (viewEnd > dataMax) {
            viewStart = dataMax - m;
            viewEnd = dataMax;
        }
    }
}

// The edges are tested before the inside and reach 8 pixels to both sides. In a window too narrow
// to keep its edges' reaches apart, the left edge wins, so resizing takes precedence over moving.
ViewWindowHit OverviewPlot::hitTest(const QPoint &pos) const
{
    const int a = valueToPixel(viewStart);
    const int b = valueToPixel(viewEnd);
    const int x = pos.x();
    if (std::abs(x - a) <= 8)
        return ViewWindowHit::LeftEdge;
    if (std::abs(x - b) <= 8)
        return ViewWindowHit::RightEdge;
    if (a <= x && x <= b)
        return ViewWindowHit::Inside;
    return ViewWindowHit::None;
}

void OverviewPlot::updateCursorShape(const QPoint &pos)
{
    if (samplingMode) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    switch (hitTest(pos)) {
    case ViewWindowHit::Inside: setCursor(Qt::OpenHandCursor); break;
    case ViewWindowHit::LeftEdge:
    case ViewWindowHit::RightEdge: setCursor(Qt::SizeHorCursor); break;
    case ViewWindowHit::None: setCursor(Qt::ArrowCursor); break;
    }
}

void OverviewPlot::mousePressEvent(QMouseEvent *event)
{
    if (samplingMode || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->localPos().toPoint();
    dragMode = hitTest(pos);
    // The press position and the window at that moment are the base for the whole drag. Each move
    // is computed from them, so rounding does not add up.
    m_pressX = pos.x();
    m_pressStart = viewStart;
    m_pressEnd = viewEnd;
    if (dragMode == ViewWindowHit::Inside)
        setCursor(Qt::ClosedHandCursor);
}

void OverviewPlot::mouseMoveEvent(QMouseEvent *event)
{
    if (samplingMode)
        return;
    const QPoint pos = event->localPos().toPoint();
    if (!(event->buttons() & Qt::LeftButton)) {
        updateCursorShape(pos);
        return;
    }
    const int dx = pos.x() - m_pressX;
    const double d = dataMax - dataMin;
    switch (dragMode) {
    case ViewWindowHit::Inside: {
        // A difference of two pixelToValue results is a distance in samples, so the 4 pixel border
        // of valueToPixel plays no part.
        const double delta = pixelToValue(pos.x()) - pixelToValue(m_pressX);
        const double w = m_pressEnd - m_pressStart;
        viewStart = m_pressStart + delta;
        viewEnd = m_pressEnd + delta;
        // At a border the window stops with its width kept; the far side is set from w rather than
        // cut off.
        if (viewStart < dataMin) {
            viewStart = dataMin;
            viewEnd = dataMin + w;
        }
        if (viewEnd > dataMax) {
            viewEnd = dataMax;
            viewStart = dataMax - w;
        }
        break;
    }
    case ViewWindowHit::LeftEdge: {
        // Once the edges come closer than 20 pixels, the window snaps to 1 % of the range. With
        // 1000 pixels over 0..499 and viewEnd at 300 (pixel 601), dragging to pixel 590 sets
        // viewStart to 295.01.
        const int p = valueToPixel(m_pressStart) + dx;
        if (valueToPixel(viewEnd) - p < 20)
            viewStart = qMax(dataMin, viewEnd - 0.01 * d);
        else
            viewStart = qMax(dataMin, pixelToValue(p));
        break;
    }
    case ViewWindowHit::RightEdge: {
        const int p = valueToPixel(m_pressEnd) + dx;
        if (p - valueToPixel(viewStart) < 20)
            viewEnd = qMin(dataMax, viewStart + 0.01 * d);
        else
            viewEnd = qMin(dataMax, pixelToValue(p));
        break;
    }
    case ViewWindowHit::None:
        return;
    }
    emit viewWindowChanged(viewStart, viewEnd);
    update();
}

void OverviewPlot::mouseReleaseEvent(QMouseEvent *event)
{
    if (samplingMode || event->button() != Qt::LeftButton)
        return;
    dragMode = ViewWindowHit::None;
    updateCursorShape(event->localPos().toPoint());
}

void OverviewPlot::wheelEvent(QWheelEvent *event)
{
    if (samplingMode)
        return;
    const QPoint pos = event->position().toPoint();
    if (hitTest(pos) == ViewWindowHit::None)
        return;
    // One notch of 120 units changes the width by a factor of 1.1; f above 1 widens the window, up
    // to the full range.
    const double f = std::pow(1.1, event->angleDelta().y() / 120.0);
    const double d = dataMax - dataMin;
    const double W = viewEnd - viewStart;
    const double w = qMin(f * W, d);
    const double m = pixelToValue(pos.x());
    if (W <= 0)
        return;
    if (f > 1) {
        if (viewStart <= dataMin && viewEnd >= dataMax)
            return;
        // A window that touches a border grows only away from it, so the touching side does not
        // move.
        if (viewStart <= dataMin) {
            viewStart = dataMin;
            viewEnd = qMin(dataMin + w, dataMax);
        } else if (viewEnd >= dataMax) {
            viewStart = qMax(dataMin, dataMax - w);
            viewEnd = dataMax;
        } else {
            // The sample under the pointer keeps its relative place. Widening 100..200 to 110 with
            // the pointer at 125 gives 97.5..207.5. What sticks out at one border is added on the
            // other side.
            double s = m - w * (m - viewStart) / W;
            double e = m + w * (viewEnd - m) / W;
            if (s < dataMin) {
                e += dataMin - s;
                s = dataMin;
                if (e > dataMax) {
                    s = dataMin;
                    e = dataMax;
                }
            } else if (e > dataMax) {
                s = qMax(dataMin, s - (e - dataMax));
                e = dataMax;
            }
            viewStart = s;
            viewEnd = e;
        }
    } else {
        // Shrinking needs no border handling here; announce enforces the minimum width.
        const double s = m - w * (m - viewStart) / W;
        const double e = m + w * (viewEnd - m) / W;
        viewStart = s;
        viewEnd = e;
    }
    announce();
}

void OverviewPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), QColor(50, 50, 50));

    if (m_plot) {
        for (int c = 0; c < 4; ++c) {
            const QVector<QPointF> &curve = curves[c];
            if (curve.isEmpty() || c >= m_plot->graphCount() || !m_plot->graph(c)->visible())
                continue;
            double lo = curve.first().y();
            double hi = lo;
            for (const QPointF &p : curve) {
                lo = qMin(lo, p.y());
                hi = qMax(hi, p.y());
            }
            // Each curve is scaled by its own lowest and highest value, so heights of different
            // channels cannot be compared. At a height of 80 the lowest point lies in row 76 and
            // the highest in row 4. A flat curve gets a span of 1 around its value and runs
            // through the middle.
            double span = hi - lo;
            if (span < 1e-10) {
                lo = (hi + lo) / 2 - 0.5;
                span = 1;
            }
            auto row = [&](double y) { return static_cast<int>(0.95 * h - (y - lo) / span * 0.9 * h); };
            painter.setPen(QPen(m_colors[c], 1.5));
            // Long records: one vertical stroke per pixel column (its lowest to
            // highest point), joined to the next column, instead of every point.
            QVector<QPointF> path;
            // flush adds at most four points for one pixel column, which bounds the path by the
            // width, whatever the record length.
            path.reserve(qMin(curve.size(), 4 * w + 4));
            int column = valueToPixel(curve.first().x());
            int first = row(curve.first().y());
            int last = first;
            int minRow = first;
            int maxRow = first;
            // Starting with the first row and ending with the last joins neighbouring columns as
            // the full curve would. The extremes in between keep a short spike visible; rows
            // already added are skipped.
            auto flush = [&]() {
                path.append(QPointF(column, first));
                if (minRow != first && minRow != last)
                    path.append(QPointF(column, minRow));
                if (maxRow != first && maxRow != last)
                    path.append(QPointF(column, maxRow));
                if (last != first)
                    path.append(QPointF(column, last));
            };
            for (int i = 1; i < curve.size(); ++i) {
                const int px = valueToPixel(curve.at(i).x());
                const int r = row(curve.at(i).y());
                if (px != column) {
                    flush();
                    column = px;
                    first = last = minRow = maxRow = r;
                } else {
                    last = r;
                    minRow = qMin(minRow, r);
                    maxRow = qMax(maxRow, r);
                }
            }
            flush();
            // A polyline needs two points, so a path reduced to one is drawn as a dot.
            if (path.size() == 1)
                painter.drawPoint(path.first());
            else
                painter.drawPolyline(path.constData(), path.size());
        }
    }

    const int a = valueToPixel(viewStart);
    const int b = valueToPixel(viewEnd);
    const QColor shade(100, 150, 200, 120);
    if (a > 0)
        painter.fillRect(QRect(0, 0, a, h), shade);
    if (b <= w - 1)
        painter.fillRect(QRect(b, 0, w - b, h), shade);
    painter.setPen(QPen(QColor(0, 255, 0), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(a, 0, b - a, h));
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(QColor(0, 255, 0));
    const int mid = h / 2;
    for (int edge : {a, b})
        painter.drawRect(QRect(edge - 4, mid - 10, 8, 20));
}

void OverviewPlot::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}

void OverviewPlot::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Outside a run, showing the strip returns the window to the middle tenth shortly afterwards.
    // Passing this as context drops the call if the widget is destroyed first.
    if (samplingMode)
        showAll();
    else
        QTimer::singleShot(10, this, [this]() { resetViewWindow(); });
}
