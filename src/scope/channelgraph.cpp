#include "channelgraph.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <cmath>

ChannelGraph::ChannelGraph(QCPAxis *keyAxis, QCPAxis *valueAxis) : QCPGraph(keyAxis, valueAxis) {}

void ChannelGraph::draw(QCPPainter *painter)
{
    QCPAxis *keyAxis = mKeyAxis.data();
    QCPAxis *valueAxis = mValueAxis.data();
    if (!keyAxis || !valueAxis || mDataContainer->isEmpty() || mLineStyle != lsLine
        || keyAxis->orientation() != Qt::Horizontal || mScatterStyle.shape() != QCPScatterStyle::ssNone) {
        QCPGraph::draw(painter);
        return;
    }
    const QCPRange keys = keyAxis->range();
    auto begin = mDataContainer->findBegin(keys.lower, true);
    auto end = mDataContainer->findEnd(keys.upper, true);
    const double x0 = keyAxis->coordToPixel(keys.lower);
    const double x1 = keyAxis->coordToPixel(keys.upper);
    const int columns = int(std::abs(x1 - x0)) + 1;
    if (end - begin <= 4 * columns || keys.size() <= 0 || x1 <= x0) {
        QCPGraph::draw(painter);
        return;
    }
    const QCPRange values = valueAxis->range();
    const double ka = (x1 - x0) / keys.size();
    const double kb = x0 - ka * keys.lower;
    const double y0 = valueAxis->coordToPixel(values.lower);
    const double y1 = valueAxis->coordToPixel(values.upper);
    const double va = values.size() != 0 ? (y1 - y0) / values.size() : 0;
    const double vb = y0 - va * values.lower;

    // Per column a bar from the lowest to the highest sample, and a short
    // line from each column's last sample to the next column's first: a wide
    // pen stroked along thousands of tall zigzags would cost far more.
    const double width = qMax(1.0, mPen.widthF());
    QVector<QRectF> bars;
    QVector<QLineF> joins;
    bars.reserve(columns + 8);
    joins.reserve(columns + 8);
    // Column by column: the column's end found by binary search on the
    // keys, then one tight pass for its lowest and highest value.
    const QCPGraphData *p = &*begin;
    const QCPGraphData *const stop = p + (end - begin);
    double previousLast = std::numeric_limits<double>::quiet_NaN();
    int previousColumn = INT_MIN;
    while (p != stop) {
        const double fx = ka * p->key + kb;
        int column = static_cast<int>(fx);
        column -= fx < column ? 1 : 0;
        const double keyLimit = (column + 1 - kb) / ka;
        const QCPGraphData *columnEnd = std::lower_bound(
            p + 1, stop, keyLimit, [](const QCPGraphData &d, double key) { return d.key < key; });
        if (columnEnd == p)
            columnEnd = p + 1;
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const QCPGraphData *q = p; q != columnEnd; ++q) {
            const double v = q->value;
            low = v < low ? v : low;   // NaN compares false: skipped
            high = v > high ? v : high;
        }
        if (low <= high) {
            const double top = va * high + vb;
            const double bottom = va * low + vb;
            const double y1 = std::min(top, bottom);
            const double y2 = std::max(top, bottom);
            if (y2 - y1 >= 1)
                bars.append(QRectF(column - width / 2, y1, width, y2 - y1));
            const double firstY = va * p->value + vb;
            if (previousColumn != INT_MIN && previousLast == previousLast && firstY == firstY)
                joins.append(QLineF(previousColumn, previousLast, column, firstY));
            previousColumn = column;
            previousLast = va * (columnEnd - 1)->value + vb;
        }
        p = columnEnd;
    }
    applyDefaultAntialiasingHint(painter);
    // Thin joins: between dense columns they are mostly covered by the bars.
    QPen thin(mPen);
    thin.setWidthF(1);
    painter->setPen(thin);
    painter->setBrush(Qt::NoBrush);
    painter->drawLines(joins);
    painter->setPen(Qt::NoPen);
    painter->setBrush(mPen.color());
    painter->drawRects(bars);
}
