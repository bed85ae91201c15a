#ifndef CHANNELGRAPH_H
#define CHANNELGRAPH_H

#include <qcustomplot.h>

#include <memory>
#include <utility>
#include <vector>

// A channel's graph. Long records are drawn column by column from a
// min/max summary of the samples (blocks of 16, 64, 256, ... samples), kept
// with the data and extended as samples are appended, so a redraw costs a
// few steps per pixel column whatever the number of samples; each column is
// one vertical stroke, as many columns wide and at least as many rows high
// as the pen is wide. Short records are drawn as the library draws them.
class ChannelGraph : public QCPGraph
{
    Q_OBJECT
public:
    ChannelGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

    // Drops the summary; the next redraw builds it again. Appending samples
    // and replacing the data are noticed without it; changing values in
    // place through the data container is not.
    void invalidateSummary();

    // The lowest and highest value of the samples [first, last) by position
    // in the data container (NaN skipped); false when there is none. The
    // summary is brought up to date first.
    bool valueExtent(int first, int last, double *low, double *high);

protected:
    void draw(QCPPainter *painter) override;

private:
    struct Extent
    {
        double low;
        double high;
    };
    void updateSummary();
    // valueExtent on the summary as it stands.
    bool summaryExtent(int first, int last, double *low, double *high) const;
    // The finest level's extents [from, to) of the samples.
    static void summarizeSamples(const QCPGraphData *samples, Extent *extents, size_t from, size_t to);
    void rawExtent(int first, int last, double *low, double *high) const;
    void levelExtent(size_t level, int first, int last, double *low, double *high) const;

    // Leaves new elements unwritten: the summary writes every extent
    // itself, and a long record's first summary then touches its fresh
    // pages once, spread over the cores that fill them.
    template <class T>
    struct Unfilled : std::allocator<T>
    {
        template <class U>
        struct rebind
        {
            using other = Unfilled<U>;
        };
        Unfilled() = default;
        template <class U>
        Unfilled(const Unfilled<U> &) noexcept {}
        template <class U>
        void construct(U *p) noexcept
        {
            ::new (static_cast<void *>(p)) U;
        }
        template <class U, class... Args>
        void construct(U *p, Args &&...args)
        {
            ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
        }
    };
    using Extents = std::vector<Extent, Unfilled<Extent>>;
    // Level k holds one extent per whole block of 16 * 4^k samples.
    std::vector<Extents> m_levels;
    // What the summary was built from: the container, its first element,
    // the number of samples summarized, and a few samples to compare.
    const QCPGraphDataContainer *m_container = nullptr;
    const QCPGraphData *m_first = nullptr;
    int m_count = 0;
    std::vector<std::pair<int, QCPGraphData>> m_probes;
};

#endif // CHANNELGRAPH_H
