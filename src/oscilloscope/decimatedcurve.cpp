#include "decimatedcurve.h"

#include <QPainter>
#include <qwt_painter.h>
#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>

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
        double first = 0, last = 0, low = 0, high = 0;
        auto flush = [&]() {
            const double px = double(column);
            cachedPolygon << QPointF(px, yMap.transform(first));
            if (low != first || high != first || last != first) {
                cachedPolygon << QPointF(px, yMap.transform(low)) << QPointF(px, yMap.transform(high))
                              << QPointF(px, yMap.transform(last));
            }
        };
        for (int i = lo; i <= hi; ++i) {
            const double v = y[i];
            if (!std::isfinite(v) || !std::isfinite(x[i]))
                continue;
            const long long c = (long long)std::floor(xMap.p1() + (x[i] - xMap.s1()) * xScale);
            if (!open || c != column) {
                if (open)
                    flush();
                column = c;
                first = last = low = high = v;
                open = true;
            } else {
                last = v;
                if (v < low)
                    low = v;
                if (v > high)
                    high = v;
            }
        }
        if (open)
            flush();
        cacheKey = key;
    }

    painter->save();
    painter->setPen(pen());
    painter->setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
    QwtPainter::drawPolyline(painter, cachedPolygon);
    painter->restore();
}
