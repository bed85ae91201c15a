#include "channelgraph.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>

namespace {

constexpr int BaseShift = 4;  // the finest blocks hold 16 samples
constexpr int LevelShift = 2; // each level's blocks hold 4 of the level below
constexpr int ProbeCount = 16;
// Blocks of samples taken at a time, and most cores used, when a new
// record is summarized.
constexpr size_t ParallelBlocks = 1 << 13;
constexpr size_t ParallelParts = 4;

inline void widen(double v, double *low, double *high)
{
    *low = v < *low ? v : *low; // NaN compares false: skipped
    *high = v > *high ? v : *high;
}

inline int blockShift(size_t level)
{
    return BaseShift + LevelShift * int(level);
}

// The first sample in [from, stop) whose key is not below limit, for keys
// that never decrease. A column holds about as many samples as the one
// before, so the search starts there and widens: it stays in the memory
// the column's own samples occupy instead of bisecting the whole rest of a
// long record, a cache miss per step.
const QCPGraphData *keyEnd(const QCPGraphData *from, const QCPGraphData *stop, double limit, ptrdiff_t guess)
{
    const QCPGraphData *a = from; // everything before a is below limit
    const QCPGraphData *b = stop; // b is stop or not below limit
    if (guess > 0 && guess < stop - from) {
        const QCPGraphData *g = from + guess;
        if (g->key < limit) {
            a = g + 1;
            for (ptrdiff_t step = 1; step < b - a; step *= 2) {
                if (a[step].key < limit) {
                    a += step + 1;
                } else {
                    b = a + step;
                    break;
                }
            }
        } else {
            b = g;
            for (ptrdiff_t step = 1; step <= b - a; step *= 2) {
                if (b[-step].key < limit) {
                    a = b - step + 1;
                    break;
                }
                b -= step;
            }
        }
    }
    return std::lower_bound(a, b, limit, [](const QCPGraphData &d, double key) { return d.key < key; });
}

} // namespace

ChannelGraph::ChannelGraph(QCPAxis *keyAxis, QCPAxis *valueAxis) : QCPGraph(keyAxis, valueAxis) {}

void ChannelGraph::invalidateSummary()
{
    m_levels.clear();
    m_probes.clear();
    m_container = nullptr;
    m_first = nullptr;
    m_count = 0;
}

void ChannelGraph::updateSummary()
{
    const QCPGraphDataContainer *data = mDataContainer.data();
    const int n = data->size();
    const QCPGraphData *first = n > 0 ? &*data->constBegin() : nullptr;
    bool same = data == m_container && first == m_first && n >= m_count;
    for (size_t i = 0; same && i < m_probes.size(); ++i) {
        const QCPGraphData &now = first[m_probes[i].first];
        const QCPGraphData &then = m_probes[i].second;
        // Bitwise, so a NaN sample compares equal to itself.
        same = std::memcmp(&now, &then, sizeof now) == 0;
    }
    if (!same)
        invalidateSummary();
    m_container = data;
    m_first = first;
    if (n == m_count)
        return;

    // Whole blocks only; the samples after the last whole block of a level
    // are read from the level below (or the samples) when asked for.
    for (size_t level = 0;; ++level) {
        const int shift = blockShift(level);
        const int blocks = n >> shift;
        if (blocks == 0)
            break;
        if (m_levels.size() <= level)
            m_levels.emplace_back();
        Extents &extents = m_levels[level];
        const size_t done = extents.size();
        extents.resize(size_t(blocks));
        if (level == 0) {
            summarizeSamples(first, extents.data(), done, size_t(blocks));
            continue;
        }
        for (size_t b = done; b < size_t(blocks); ++b) {
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            const Extent *e = &m_levels[level - 1][b << LevelShift];
            for (int i = 0; i < (1 << LevelShift); ++i) {
                low = std::min(low, e[i].low);
                high = std::max(high, e[i].high);
            }
            extents[b] = Extent{low, high};
        }
    }
    m_count = n;
    m_probes.clear();
    for (int i = 0; i < ProbeCount; ++i) {
        const int index = int(qint64(n - 1) * i / (ProbeCount - 1));
        m_probes.emplace_back(index, first[index]);
    }
}

void ChannelGraph::summarizeSamples(const QCPGraphData *samples, Extent *extents, size_t from, size_t to)
{
    const auto summarize = [samples, extents](size_t a, size_t b) {
        for (size_t block = a; block < b; ++block) {
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            const QCPGraphData *p = samples + (block << BaseShift);
            for (int i = 0; i < (1 << BaseShift); ++i)
                widen(p[i].value, &low, &high);
            extents[block] = Extent{low, high};
        }
    };
    // Summarizing a new long record reads all its samples once, which one
    // core does at the pace of memory; a few cores share the reading. The
    // work is cut into stretches that whoever runs takes in turn, so a
    // helper the system starts late finds nothing left and the caller never
    // waits for it; each stretch's extents are written by one thread only.
    const size_t count = to - from;
    const size_t chunks = (count + ParallelBlocks - 1) / ParallelBlocks;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = std::min<size_t>({ParallelParts, cores, chunks}) - 1;
    if (helpers == 0 || chunks < 4) {
        summarize(from, to);
        return;
    }
    struct Shared
    {
        std::atomic<size_t> next{0};
        std::atomic<size_t> finished{0};
    };
    const auto shared = std::make_shared<Shared>();
    const auto work = [shared, summarize, from, to, chunks]() {
        for (;;) {
            const size_t chunk = shared->next.fetch_add(1);
            if (chunk >= chunks)
                return;
            const size_t a = from + chunk * ParallelBlocks;
            summarize(a, std::min(to, a + ParallelBlocks));
            shared->finished.fetch_add(1, std::memory_order_release);
        }
    };
    for (size_t k = 0; k < helpers; ++k) {
        try {
            std::thread(work).detach();
        } catch (const std::system_error &) {
            break; // no thread to be had: the caller does the rest
        }
    }
    work();
    while (shared->finished.load(std::memory_order_acquire) < chunks)
        std::this_thread::yield();
}

void ChannelGraph::rawExtent(int first, int last, double *low, double *high) const
{
    const QCPGraphData *p = &*mDataContainer->constBegin();
    for (int i = first; i < last; ++i)
        widen(p[i].value, low, high);
}

void ChannelGraph::levelExtent(size_t level, int first, int last, double *low, double *high) const
{
    // The whole blocks of this level inside [first, last); the ragged ends
    // from the level below.
    const int shift = blockShift(level);
    const int blocks = int(m_levels[level].size());
    const int b0 = std::min(blocks, (first + (1 << shift) - 1) >> shift);
    const int b1 = std::min(blocks, last >> shift);
    if (b0 >= b1) {
        if (level == 0)
            rawExtent(first, last, low, high);
        else
            levelExtent(level - 1, first, last, low, high);
        return;
    }
    const int head = b0 << shift;
    const int tail = b1 << shift;
    auto below = [&](int a, int b) {
        if (a >= b)
            return;
        if (level == 0)
            rawExtent(a, b, low, high);
        else
            levelExtent(level - 1, a, b, low, high);
    };
    below(first, head);
    const Extent *e = m_levels[level].data();
    for (int b = b0; b < b1; ++b) {
        *low = std::min(*low, e[b].low);
        *high = std::max(*high, e[b].high);
    }
    below(tail, last);
}

bool ChannelGraph::valueExtent(int first, int last, double *low, double *high)
{
    updateSummary();
    return summaryExtent(first, last, low, high);
}

bool ChannelGraph::summaryExtent(int first, int last, double *low, double *high) const
{
    first = std::max(first, 0);
    last = std::min(last, mDataContainer->size());
    *low = std::numeric_limits<double>::infinity();
    *high = -*low;
    if (first >= last)
        return false;
    // The coarsest level with at least two whole blocks in the range.
    size_t level = 0;
    while (level + 1 < m_levels.size() && (last - first) >> blockShift(level + 1) >= 2)
        ++level;
    if (m_levels.empty())
        rawExtent(first, last, low, high);
    else
        levelExtent(level, first, last, low, high);
    return *low <= *high;
}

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

    // Rows far outside the plot are held just outside it, so they stay
    // whole numbers; the clip does the rest.
    const QRect area = valueAxis->axisRect()->rect();
    const double rowMin = area.top() - 2.0;
    const double rowMax = area.bottom() + 2.0;
    auto row = [&](double v) { return int(std::lround(std::min(rowMax, std::max(rowMin, va * v + vb)))); };

    // Each pixel column the trace covers gets one stroke from its lowest to
    // its highest row: a column of samples covers as many pixel columns as
    // the pen is wide, and the step to the next column's first sample is
    // joined in. One thin stroke per pixel column fills far faster than a
    // bar per column of samples.
    const int width = std::max(1, int(std::lround(mPen.widthF())));
    const int leftOf = width / 2;                   // pixel columns left of a sample column
    const int firstPixel = int(std::floor(x0)) - width - 1;
    const int lastPixel = int(std::ceil(x1)) + width + 1;
    std::vector<int> top(size_t(lastPixel - firstPixel + 1), INT_MAX);
    std::vector<int> bottom(top.size(), INT_MIN);
    // A stroke shorter than the pen is wide grows to the pen's width, so a
    // flat stretch is as thick as the pen draws it; longer ones end where
    // their samples do, as the pen's strokes end at a peak.
    const int below = width - 1 - leftOf;
    auto cover = [&](int pixel, int a, int b) {
        if (pixel < firstPixel || pixel > lastPixel)
            return;
        const size_t i = size_t(pixel - firstPixel);
        int from = std::min(a, b);
        int to = std::max(a, b);
        if (to - from + 1 < width) {
            from -= leftOf;
            to += below;
        }
        top[i] = std::min(top[i], from);
        bottom[i] = std::max(bottom[i], to);
    };
    QVector<QLineF> joins;

    updateSummary();
    const QCPGraphData *const base = &*mDataContainer->constBegin();
    const QCPGraphData *p = &*begin;
    const QCPGraphData *const stop = p + (end - begin);
    int previousColumn = INT_MIN;
    double previousLast = std::numeric_limits<double>::quiet_NaN();
    ptrdiff_t run = 0; // samples in the column before
    while (p != stop) {
        const double fx = std::min(double(lastPixel), std::max(double(firstPixel), ka * p->key + kb));
        const int column = int(std::floor(fx));
        // The column's end, searched from where the last column's length puts it.
        const double keyLimit = (column + 1 - kb) / ka;
        const QCPGraphData *columnEnd = keyEnd(p + 1, stop, keyLimit, run - 1);
        run = columnEnd - p;
#if defined(__GNUC__)
        // The next column's ends lie about a column further on: asking for
        // their samples now overlaps the fetch with this column's work.
        if (stop - columnEnd > run + 16) {
            const char *next = reinterpret_cast<const char *>(columnEnd + run);
            for (int k = -4; k < 4; ++k)
                __builtin_prefetch(next + 64 * k);
        }
#endif
        double low = 0;
        double high = 0;
        if (summaryExtent(int(p - base), int(columnEnd - base), &low, &high)) {
            const int a = row(high);
            const int b = row(low);
            for (int k = 0; k < width; ++k)
                cover(column - leftOf + k, a, b);
            const double firstValue = p->value;
            if (previousColumn != INT_MIN && previousLast == previousLast && firstValue == firstValue) {
                if (column == previousColumn + 1)
                    cover(previousColumn - leftOf + width - 1, row(previousLast), row(firstValue));
                else
                    joins.append(QLineF(previousColumn, va * previousLast + vb, column, va * firstValue + vb));
            }
            previousColumn = column;
            previousLast = (columnEnd - 1)->value;
        }
        p = columnEnd;
    }

    QVector<QLine> strokes;
    strokes.reserve(int(top.size()));
    for (size_t i = 0; i < top.size(); ++i) {
        if (top[i] <= bottom[i]) {
            const int x = firstPixel + int(i);
            strokes.append(QLine(x, top[i], x, bottom[i]));
        }
    }
    applyDefaultAntialiasingHint(painter);
    QPen thin(mPen);
    thin.setWidth(0);
    thin.setCosmetic(true);
    thin.setStyle(Qt::SolidLine);
    painter->setPen(thin);
    painter->setBrush(Qt::NoBrush);
    painter->drawLines(strokes);
    if (!joins.isEmpty()) {
        painter->setPen(mPen);
        painter->drawLines(joins);
    }
}
