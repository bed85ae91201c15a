#ifndef DECIMATEDCURVE_H
#define DECIMATEDCURVE_H

#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <QVector>
#include <qwt_plot_curve.h>

// A curve for long records: when more samples fall into the visible x range
// than the canvas has pixel columns, it draws each column's first, lowest,
// highest and last value instead of every sample, which looks the same and
// costs a fraction. Zoomed in far enough it draws every visible sample.
// The drawn polygon is kept until the scales, the canvas or the data change,
// so moving a marker repaints without walking the record again.
class DecimatedCurve : public QwtPlotCurve
{
public:
    explicit DecimatedCurve(const QString &title);

    // The samples; both vectors the same length.
    void setSeries(const QVector<double> &x, const QVector<double> &y);
    const QVector<double> &xSeries() const { return xs; }
    const QVector<double> &ySeries() const { return ys; }
    // x never decreases, so ranges are found by bisection.
    bool isSorted() const { return sorted; }

    // First index with x >= value (size when none); only for sorted series.
    int lowerIndex(double value) const;

protected:
    void drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                    const QRectF &canvasRect, int from, int to) const override;

private:
    // Lowest and highest finite value of each block of BlockSize samples,
    // with their first indices, so a column spanning many samples reads a
    // few blocks instead of every sample.
    static constexpr int BlockSize = 64;
    struct Block
    {
        double low, high;
        int lowAt, highAt; // -1: no finite sample in the block
    };
    void buildBlocks();

    QVector<double> xs;
    QVector<double> ys;
    QVector<Block> blocks;
    bool sorted = true;
    quint64 revision = 0;

    struct CacheKey
    {
        double xs1 = 0, xs2 = 0, xp1 = 0, xp2 = 0, ys1 = 0, ys2 = 0, yp1 = 0, yp2 = 0;
        int from = 0, to = 0;
        QRectF canvas;
        quint64 revision = ~0ull;
        bool operator==(const CacheKey &o) const
        {
            return xs1 == o.xs1 && xs2 == o.xs2 && xp1 == o.xp1 && xp2 == o.xp2 && ys1 == o.ys1
                && ys2 == o.ys2 && yp1 == o.yp1 && yp2 == o.yp2 && from == o.from && to == o.to
                && canvas == o.canvas && revision == o.revision;
        }
    };
    mutable CacheKey cacheKey;
    mutable QPolygonF cachedPolygon;

    // The cached polygon as last stroked, over transparent, placed at
    // layerOrigin on the canvas; valid for the polygon, pen, hint, pixel
    // ratio and canvas it was made with.
    void drawDense(QPainter *painter, const QPointF &offset) const;
    mutable QImage layer;
    mutable QPoint layerOrigin;
    mutable bool layerValid = false;
    mutable CacheKey layerKey;
    mutable QPen layerPen;
    mutable bool layerAntialiased = false;
    mutable qreal layerDpr = 0;
    mutable QRect layerArea;
};

#endif // DECIMATEDCURVE_H
