#include "decimatedcurve.h"

#include <QPainter>
#include <qwt_clipper.h>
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
    buildBlocks();
    ++revision;
    // The old picture can never match the new data; free it.
    layer = QImage();
    layerValid = false;
    setSamples(xs, ys);
}

void DecimatedCurve::buildBlocks()
{
    blocks.clear();
    if (!sorted)
        return;
    const int n = xs.size();
    blocks.resize((n + BlockSize - 1) / BlockSize);
    const double *x = xs.constData();
    const double *y = ys.constData();
    for (int b = 0; b < blocks.size(); ++b) {
        Block &block = blocks[b];
        block.lowAt = block.highAt = -1;
        const int end = std::min(n, (b + 1) * BlockSize);
        for (int i = b * BlockSize; i < end; ++i) {
            const double v = y[i];
            if (!std::isfinite(v) || !std::isfinite(x[i]))
                continue;
            if (block.lowAt < 0) {
                block.low = block.high = v;
                block.lowAt = block.highAt = i;
            } else if (v < block.low) {
                block.low = v;
                block.lowAt = i;
            } else if (v > block.high) {
                block.high = v;
                block.highAt = i;
            }
        }
    }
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

    // Visible index range: what falls on the canvas, which may reach a
    // little past the scale's ends, and the pen's width beyond, with one
    // sample beyond each end so the lines leave the canvas instead of
    // stopping short of its edge.
    const double pad = pen().widthF() + 1;
    const double edgeA = xMap.invTransform(canvasRect.left() - pad);
    const double edgeB = xMap.invTransform(canvasRect.right() + pad);
    const double left = std::min({xMap.s1(), xMap.s2(), edgeA, edgeB});
    const double right = std::max({xMap.s1(), xMap.s2(), edgeA, edgeB});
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
    key.canvas = canvasRect;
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
        int lowAt = 0;
        int highAt = 0;
        int columnStart = 0;
        // A column's first, lowest, highest and last samples in the order
        // they came, at their own places: the line enters the column where
        // the record does, spans what it spans and leaves where it leaves,
        // so it matches the line through every sample within a pixel.
        auto flush = [&](int end) {
            int lastAt = end - 1;
            while (lastAt > columnStart && !(std::isfinite(y[lastAt]) && std::isfinite(x[lastAt])))
                --lastAt;
            const int at[4] = {columnStart, std::min(lowAt, highAt), std::max(lowAt, highAt), lastAt};
            for (int k = 0; k < 4; ++k) {
                if (k == 0 || at[k] != at[k - 1])
                    cachedPolygon << QPointF(xMap.transform(x[at[k]]), yMap.transform(y[at[k]]));
            }
        };
        // x never decreases, so a sample leaves its column only when it
        // passes the column's right boundary.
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
        // The samples left of the open column's boundary all belong to it:
        // bisection finds where they end, and whole blocks inside that run
        // give their extremes at once. Strict comparisons in index order
        // keep the first of equal values, sample by sample or by block.
        const Block *block = blocks.constData();
        const auto takeRun = [&](int from, int to) {
            int k = from;
            for (; k < to && k % BlockSize; ++k) {
                if (std::isfinite(y[k]) && std::isfinite(x[k]))
                    take(y[k], k);
            }
            for (; k + BlockSize <= to; k += BlockSize) {
                const Block &b = block[k / BlockSize];
                if (b.lowAt < 0)
                    continue;
                if (b.low < low) {
                    low = b.low;
                    lowAt = b.lowAt;
                }
                if (b.high > high) {
                    high = b.high;
                    highAt = b.highAt;
                }
            }
            for (; k < to; ++k) {
                if (std::isfinite(y[k]) && std::isfinite(x[k]))
                    take(y[k], k);
            }
        };
        columnStart = lo;
        int lastRun = 1;
        int i = lo;
        while (i <= hi) {
            const double v = y[i];
            if (!std::isfinite(v) || !std::isfinite(x[i])) {
                ++i;
                continue;
            }
            const long long c = (long long)std::floor(xMap.p1() + (x[i] - xMap.s1()) * xScale);
            if (open && (x[i] < boundary || c == column)) {
                take(v, i);
            } else {
                if (open)
                    flush(i);
                column = c;
                columnStart = i;
                low = high = v;
                lowAt = highAt = i;
                open = true;
                boundary = xScale > 0 ? xMap.s1() + (double(column + 1) - xMap.p1()) / xScale
                                      : std::numeric_limits<double>::infinity();
            }
            ++i;
            if (i <= hi && x[i] < boundary) {
                // A column holds about as many samples as the one before:
                // look there first and widen from it, so the search stays in
                // the column's own memory instead of bisecting the whole rest
                // of a long record.
                int a = i; // x[a] < boundary
                int b = hi + 1; // b past the end or x[b] >= boundary
                const int guess = columnStart + lastRun;
                if (guess > a && guess <= hi) {
                    if (x[guess] < boundary) {
                        a = guess;
                        for (int step = 1;; step *= 2) {
                            const int p = a + step;
                            if (p >= b)
                                break;
                            if (x[p] < boundary) {
                                a = p;
                            } else {
                                b = p;
                                break;
                            }
                        }
                    } else {
                        b = guess;
                        for (int step = 1;; step *= 2) {
                            const int p = b - step;
                            if (p <= a)
                                break;
                            if (x[p] < boundary) {
                                a = p;
                                break;
                            }
                            b = p;
                        }
                    }
                }
                const int end = int(std::lower_bound(x + a + 1, x + b, boundary) - x);
                lastRun = end - columnStart;
                // The next column's edge samples lie around its predicted
                // end; asking for them now overlaps their fetch with this
                // column's block scan.
#if defined(__GNUC__)
                const int next = end + lastRun;
                if (next <= hi) {
                    for (int k = std::max(end, next - BlockSize); k <= next; k += 8) {
                        __builtin_prefetch(x + k);
                        __builtin_prefetch(y + k);
                    }
                }
#endif
                takeRun(i, end);
                i = end;
            }
        }
        if (open)
            flush(hi + 1);
        // Cut at the canvas as the curve cuts every polyline it draws, so
        // strokes leaving the canvas end where the plain curve's end.
        if (testPaintAttribute(QwtPlotCurve::ClipPolygons))
            cachedPolygon = QwtClipper::clipPolygonF(canvasRect, cachedPolygon, false);
        cacheKey = key;
    }

    // The dense picture is kept, so paints at an unchanged range and canvas
    // (a panner's grab, a tracer move, a marker drag) copy it instead of
    // stroking every column again. Other devices and scaled painters (print,
    // export) are drawn directly.
    const QPaintEngine *engine = painter->paintEngine();
    const QTransform &t = painter->transform();
    const bool layered = engine && engine->type() == QPaintEngine::Raster
        && t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
    if (!layered) {
        drawDense(painter, QPointF());
        return;
    }
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QRect area = canvasRect.toAlignedRect();
    const bool aa = testRenderHint(QwtPlotItem::RenderAntialiased);
    if (!layerValid || !(layerKey == cacheKey) || layerPen != pen() || layerAntialiased != aa || layerDpr != dpr
        || layerArea != area) {
        const double margin = pen().widthF() + 2;
        const QRect r = cachedPolygon.boundingRect().adjusted(-margin, -margin, margin, margin).toAlignedRect() & area;
        layerOrigin = r.topLeft();
        if (r.isEmpty()) {
            layer = QImage();
        } else {
            const QSize size = (QSizeF(r.size()) * dpr).toSize();
            if (layer.size() != size || layer.devicePixelRatioF() != dpr) {
                layer = QImage(size, QImage::Format_ARGB32_Premultiplied);
                layer.setDevicePixelRatio(dpr);
            }
            layer.fill(Qt::transparent);
            QPainter layerPainter(&layer);
            // Qt's raster engine strokes these polylines several times
            // faster with a clip rectangle than with none.
            layerPainter.setClipRect(QRect(QPoint(), r.size()));
            drawDense(&layerPainter, -QPointF(r.topLeft()));
        }
        layerKey = cacheKey;
        layerPen = pen();
        layerAntialiased = aa;
        layerDpr = dpr;
        layerArea = area;
        layerValid = true;
    }
    if (!layer.isNull())
        painter->drawImage(QPointF(layerOrigin), layer);
}

void DecimatedCurve::drawDense(QPainter *painter, const QPointF &offset) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
    QPen dense = pen();
    const int width = qRound(dense.widthF());
    if (dense.isCosmetic() && dense.style() == Qt::SolidLine && width >= 2 && width <= 4) {
        // The wide line as one-pixel polylines shifted across the pen's
        // width, along x and along y, so steep and flat stretches both come
        // out that thick: the one-pixel stroker draws them at a fraction of
        // the cost of filling a wide line's outline.
        dense.setWidth(1);
        painter->setPen(dense);
        QPolygonF shifted = cachedPolygon;
        const double first = -(width - 1) / 2.0;
        const auto drawShifted = [&](double dx, double dy) {
            for (int i = 0; i < shifted.size(); ++i)
                shifted[i] = cachedPolygon[i] + QPointF(dx, dy) + offset;
            QwtPainter::drawPolyline(painter, shifted);
        };
        for (int k = 0; k < width; ++k) {
            drawShifted(first + k, 0);
            drawShifted(0, first + k);
        }
    } else {
        // Round joins on thousands of vertical spans cost most of the paint
        // and show nothing at this density.
        dense.setJoinStyle(Qt::BevelJoin);
        dense.setCapStyle(Qt::FlatCap);
        painter->setPen(dense);
        QwtPainter::drawPolyline(painter, cachedPolygon.translated(offset));
    }
    painter->restore();
}
