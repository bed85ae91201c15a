#include "channelgraph.h"

#include <climits>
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
    if (end - begin <= 4 * columns || keys.size() <= 0) {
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
    int column = INT_MIN;
    double last = 0, low = 0, high = 0;
    // One tight pass over the samples, kept in registers: a column change is
    // rare next to the samples in it.
    const QCPGraphData *p = &*begin;
    const QCPGraphData *const stop = p + (end - begin);
    for (; p != stop; ++p) {
        const double y = va * p->value + vb;
        if (y != y)
            continue; // NaN: no sample
        const double fx = ka * p->key + kb;
        int c = static_cast<int>(fx);
        c -= fx < c ? 1 : 0;
        if (c == column) {
            last = y;
            low = low < y ? low : y;
            high = high > y ? high : y;
            continue;
        }
        if (column != INT_MIN) {
            if (high - low >= 1)
                bars.append(QRectF(column - width / 2, low, width, high - low));
            joins.append(QLineF(column, last, c, y));
        }
        column = c;
        last = low = high = y;
    }
    if (column != INT_MIN && high - low >= 1)
        bars.append(QRectF(column - width / 2, low, width, high - low));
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
