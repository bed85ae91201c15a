#ifndef CHANNELGRAPH_H
#define CHANNELGRAPH_H

#include <qcustomplot.h>

// A channel's graph. Long records are drawn as at most four points per pixel
// column (first, lowest, highest, last), so a redraw costs one pass over the
// visible samples whatever their shape; short ones as the library draws them.
class ChannelGraph : public QCPGraph
{
    Q_OBJECT
public:
    ChannelGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

protected:
    void draw(QCPPainter *painter) override;
};

#endif // CHANNELGRAPH_H
