#include "decimatedcurve.h"

#include <QPainter>
#include <qwt_painter.h>
#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Below this many visible samples per pixel column every sample is drawn.
constexpr int SamplesPerColumn = 4;
} // namespace

DecimatedCurve::DecimatedCurve(const QString &title) : QwtPlotCurve(title)
{
}

void DecimatedCurve::setSeries(const QVector<double> &x, const QVector<double> &y)
{
    xs = x;
    ys = y;
    sorted = std::is_sorted(xs.cbegin(), xs.cend());
    ++revision;
    setSamples(xs, ys);
}

int DecimatedCurve::lowerIndex(double value) const
{
    return int(std::lower_bound(xs.cbegin(), xs.cend(), value) - xs.cbegin());
}

void DecimatedCurve::drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                const QRectF &canvasRect, int from, int to) const
{
    const int n = xs.size();
    if (to < 0)
        to = n - 1;
    if (!sorted || n != int(dataSize()) || from > to || n == 0) {
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
        return;
    }

    // Visible index range, with one sample beyond each end so the lines
    // leave the canvas instead of stopping short of its edge.
    const double left = std::min(xMap.s1(), xMap.s2());
    const double right = std::max(xMap.s1(), xMap.s2());
    int lo = int(std::lower_bound(xs.cbegin(), xs.cend(), left) - xs.cbegin()) - 1;
    int hi = int(std::upper_bound(xs.cbegin(), xs.cend(), right) - xs.cbegin());
    lo = std::max(lo, from);
    hi = std::min(hi, to);
    if (lo > hi)
        return;

    const double columns = std::max(1.0, std::abs(xMap.p2() - xMap.p1()));
    if (hi - lo + 1 <= SamplesPerColumn * columns) {
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, lo, hi);
        return;
    }

    CacheKey key;
    key.xs1 = xMap.s1();
    key.xs2 = xMap.s2();
    key.xp1 = xMap.p1();
    key.xp2 = xMap.p2();
    key.ys1 = yMap.s1();
    key.ys2 = yMap.s2();
    key.yp1 = yMap.p1();
    key.yp2 = yMap.p2();
    key.from = lo;
    key.to = hi;
    key.revision = revision;

    if (!(key == cacheKey)) {
        cachedPolygon.clear();
        cachedPolygon.reserve(int(columns) * 4 + 8);
        const double *x = xs.constData();
        const double *y = ys.constData();
        const double xScale = (xMap.s2() != xMap.s1()) ? (xMap.p2() - xMap.p1()) / (xMap.s2() - xMap.s1()) : 0.0;
        bool open = false;
        long long column = 0;
        double low = 0, high = 0;
        // A column's span from its lowest to its highest value, in the order
        // they came, so the line enters and leaves the column as the record does.
        int lowAt = 0;
        int highAt = 0;
        auto flush = [&]() {
            const double px = double(column);
            const bool lowFirst = lowAt <= highAt;
            const double a = yMap.transform(lowFirst ? low : high);
            const double b = yMap.transform(lowFirst ? high : low);
            cachedPolygon << QPointF(px, a);
            if (b != a)
                cachedPolygon << QPointF(px, b);
        };
        // x never decreases, so a sample leaves its column only when it
        // passes the column's right boundary: one comparison per sample.
        double boundary = 0;
        const auto take = [&](double v, int i) {
            if (v < low) {
                low = v;
                lowAt = i;
            } else if (v > high) {
                high = v;
                highAt = i;
            }
        };
        for (int i = lo; i <= hi; ++i) {
            const double v = y[i];
            if (!std::isfinite(v) || !std::isfinite(x[i]))
                continue;
            if (open && x[i] < boundary) {
                take(v, i);
                continue;
            }
            const long long c = (long long)std::floor(xMap.p1() + (x[i] - xMap.s1()) * xScale);
            if (open && c == column) {
                take(v, i);
                continue;
            }
            if (open)
                flush();
            column = c;
            low = high = v;
            lowAt = highAt = i;
            open = true;
            boundary = xScale > 0 ? xMap.s1() + (double(column + 1) - xMap.p1()) / xScale
                                  : std::numeric_limits<double>::infinity();
        }
        if (open)
            flush();
        cacheKey = key;
    }

    painter->save();
    // Round joins on thousands of vertical spans cost most of the paint and
    // show nothing at this density.
    QPen dense = pen();
    dense.setJoinStyle(Qt::BevelJoin);
    dense.setCapStyle(Qt::FlatCap);
    painter->setPen(dense);
    painter->setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
    QwtPainter::drawPolyline(painter, cachedPolygon);
    painter->restore();
}
