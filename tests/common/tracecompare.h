#ifndef TRACECOMPARE_H
#define TRACECOMPARE_H

// Pictures of one trace drawn by two renderers, compared pixel column by
// pixel column, and the records that tell them apart: isolated one-sample
// spikes, a square wave whose edges fall anywhere in a column, and noise.

#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

namespace TraceCompare {

// n samples of a kind: "spikes", "square" or "noise"; the same every run.
inline QVector<double> record(const QString &kind, int n)
{
    QVector<double> y(n, 0.0);
    std::uint32_t seed = 2718281u;
    const auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24); // [0, 1)
    };
    if (kind == QLatin1String("spikes")) {
        // Gaps of 5 to 35 samples, about a pixel column's worth in the
        // tests: columns holding none, one or several, of either sign.
        for (int i = int(next() * 50); i < n; i += 5 + int(next() * 30))
            y[i] = (next() < 0.5 ? -1 : 1) * (2 + 7 * next());
    } else if (kind == QLatin1String("square")) {
        for (int i = 0; i < n; ++i)
            y[i] = (i / 1013) % 2 ? 5.0 : -5.0;
    } else {
        for (int i = 0; i < n; ++i)
            y[i] = 10 * next() - 5;
    }
    return y;
}

struct Result
{
    int distance = 0;      // farthest a lit pixel of either lies from the other's nearest, in pixels
    int firstExtra = 0;    // lit pixels of the first more than one pixel from any of the second
    int secondExtra = 0;   // and the other way round
    int strayColumns = 0;  // pixel columns holding such pixels
    int worstColumn = -1;  // where the distance was found
    int firstLit = 0;
    int secondLit = 0;

    bool withinOnePixel() const { return firstExtra == 0 && secondExtra == 0 && firstLit > 0 && secondLit > 0; }
    QString describe() const
    {
        return QStringLiteral("max column difference %1 px (column %2); %3 px of the program's and %4 px of "
                              "the plain library's more than 1 px from the other's, in %5 columns; lit %6 / %7")
            .arg(distance).arg(worstColumn).arg(firstExtra).arg(secondExtra).arg(strayColumns).arg(firstLit)
            .arg(secondLit);
    }
};

using LitTest = std::function<bool(QRgb)>;

// Both images at least as large as area; only pixels inside area count.
inline Result compare(const QImage &first, const QImage &second, const QRect &area, const LitTest &lit)
{
    const int w = area.width();
    const auto rows = [&](const QImage &image, int *count) {
        std::vector<std::vector<int>> columns(size_t(std::max(0, w)));
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                if (lit(line[x])) {
                    columns[size_t(x - area.left())].push_back(y);
                    ++*count;
                }
            }
        }
        return columns;
    };
    Result result;
    const auto a = rows(first, &result.firstLit);
    const auto b = rows(second, &result.secondLit);
    QSet<int> stray;
    // Chebyshev distance from (x, y) to the nearest lit pixel of other,
    // looking one column to either side and the whole column height.
    const auto nearest = [&](const std::vector<std::vector<int>> &other, int x, int y) {
        int best = INT_MAX;
        for (int dx = -1; dx <= 1; ++dx) {
            const int c = x + dx;
            if (c < 0 || c >= w || other[size_t(c)].empty())
                continue;
            const std::vector<int> &r = other[size_t(c)];
            const auto it = std::lower_bound(r.begin(), r.end(), y);
            int dy = INT_MAX;
            if (it != r.end())
                dy = *it - y;
            if (it != r.begin())
                dy = std::min(dy, y - *(it - 1));
            best = std::min(best, std::max(std::abs(dx), dy));
        }
        return best == INT_MAX ? area.height() : best;
    };
    const auto walk = [&](const std::vector<std::vector<int>> &mine, const std::vector<std::vector<int>> &other,
                          int *extra) {
        for (int x = 0; x < w; ++x) {
            for (int y : mine[size_t(x)]) {
                const int d = nearest(other, x, y);
                if (d > result.distance) {
                    result.distance = d;
                    result.worstColumn = area.left() + x;
                }
                if (d > 1) {
                    ++*extra;
                    stray.insert(x);
                }
            }
        }
    };
    walk(a, b, &result.firstExtra);
    walk(b, a, &result.secondExtra);
    result.strayColumns = stray.size();
    return result;
}

} // namespace TraceCompare

#endif // TRACECOMPARE_H
