/*
 * Builds a tag from three plot items chained by anchors: the tracer marks the point, and the label
 * and the arrow hang on it by pixel offsets. The constructor picks the coordinate types for the
 * tag's type, and place() fills in coordinates that are meaningful only in those types, so the two
 * switches must be changed together. Moving the tracer carries the other items along.
 */
#include "tracertag.h"

TracerTag::TracerTag(QCustomPlot *plot, TracerTagType type, QObject *parent)
    : QObject(parent), m_plot(plot), m_type(type)
{
    if (!plot)
        return;
    const QPen pen(Qt::red, 1, Qt::SolidLine);

    m_tracer = new QCPItemTracer(plot);
    // The circle itself starts hidden, and setVisible() does not touch it; the tracer serves as
    // the anchor for the label and arrow.
    m_tracer->setVisible(false);
    // With a graph attached, a key between two data points gives a value on the line between them:
    // halfway from 0 to 20 it is 10.
    m_tracer->setInterpolating(true);
    m_tracer->setStyle(QCPItemTracer::tsCircle);
    m_tracer->setPen(pen);
    m_tracer->setBrush(Qt::NoBrush);

    m_label = new QCPItemText(plot);
    m_label->setLayer(QStringLiteral("overlay"));
    m_label->setClipToAxisRect(false);
    m_label->position->setType(QCPItemPosition::ptAbsolute);
    m_label->position->setParentAnchor(m_tracer->position);
    m_label->setPadding(QMargins(8, 0, 8, 0));
    m_label->setBrush(QBrush(Qt::white));
    m_label->setPen(pen);
    m_label->setFont(QFont(QStringLiteral("Arial"), 8));
    m_label->setColor(Qt::black);
    m_label->setTextAlignment(Qt::AlignLeft);
    m_label->setText(QString());

    m_arrow = new QCPItemLine(plot);
    m_arrow->setLayer(QStringLiteral("overlay"));
    m_arrow->setClipToAxisRect(false);
    m_arrow->setPen(pen);
    // The head sits at the end point, which each type anchors to the tracer, so the arrow points
    // at the marked spot.
    m_arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    // Offsets from the anchors are in pixels.
    m_arrow->start->setType(QCPItemPosition::ptAbsolute);
    m_arrow->end->setType(QCPItemPosition::ptAbsolute);

    switch (type) {
    case TracerTagType::KeyTag:
        // The key follows the axis while the height is a fraction of the axis rect, 0 at the top
        // and 1 at the bottom, so the tag stays on the edge when the value range changes.
        m_tracer->position->setTypeX(QCPItemPosition::ptPlotCoords);
        m_tracer->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
        m_tracer->setSize(7);
        m_label->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
        m_arrow->end->setParentAnchor(m_tracer->position);
        m_arrow->start->setParentAnchor(m_arrow->end);
        // Set after the anchor, because setParentAnchor() resets the offset to zero.
        m_arrow->start->setCoords(0, 20);
        break;
    case TracerTagType::ValueTag:
        m_tracer->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
        m_tracer->position->setTypeY(QCPItemPosition::ptPlotCoords);
        m_tracer->setSize(7);
        m_label->setPositionAlignment(Qt::AlignRight | Qt::AlignHCenter);
        m_arrow->end->setParentAnchor(m_tracer->position);
        // Chained to the label instead of the tracer: with the label 20 pixels left of the tracer,
        // the arrow starts at 40. place() leaves this offset alone.
        m_arrow->start->setParentAnchor(m_label->position);
        m_arrow->start->setCoords(-20, 0);
        break;
    case TracerTagType::DataTag:
        m_tracer->position->setTypeX(QCPItemPosition::ptPlotCoords);
        m_tracer->position->setTypeY(QCPItemPosition::ptPlotCoords);
        m_tracer->setSize(10);
        m_label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_arrow->end->setParentAnchor(m_tracer->position);
        m_arrow->start->setParentAnchor(m_arrow->end);
        m_arrow->start->setCoords(20, 0);
        break;
    }
}

TracerTag::~TracerTag()
{
    // m_plot is a plain pointer and does not clear itself. A destroyed plot has deleted its items,
    // though, so the item pointers are null and no call goes through it.
    if (!m_plot)
        return;
    if (m_tracer)
        m_plot->removeItem(m_tracer);
    if (m_label)
        m_plot->removeItem(m_label);
    if (m_arrow)
        m_plot->removeItem(m_arrow);
}

void TracerTag::setGraph(QCPGraph *graph)
{
    // The graph must belong to the same plot. Attaching one switches the tracer's position to plot
    // coordinates on that graph's axes; null detaches it.
    if (m_tracer)
        m_tracer->setGraph(graph);
}

void TracerTag::setVisible(bool visible)
{
    if (m_arrow)
        m_arrow->setVisible(visible);
    if (m_label)
        m_label->setVisible(visible);
}

void TracerTag::setPen(const QPen &pen)
{
    if (m_tracer)
        m_tracer->setPen(pen);
    if (m_arrow)
        m_arrow->setPen(pen);
    if (m_label)
        m_label->setPen(pen);
}

// Lasts only for data tags: place() rewrites the text and color of key and value tags on each
// move.
void TracerTag::setText(const QString &text, const QColor &color)
{
    if (!m_label)
        return;
    m_label->setText(text);
    m_label->setColor(color);
}

void TracerTag::updatePosition(double x, double y)
{
    place(x, y, false);
}

void TracerTag::updatePositionLeft(double x, double y)
{
    place(x, y, true);
}

void TracerTag::place(double x, double y, bool left)
{
    // The items refer to each other's anchors, so a tag that has lost one of them is not moved at
    // all.
    if (!m_plot || !m_tracer || !m_label || !m_arrow)
        return;
    switch (m_type) {
    case TracerTagType::KeyTag:
        m_tracer->setGraphKey(x);
        // Ratio 1.0 is the bottom edge of the axis rect. Pixel offsets grow downwards, so the
        // label lies 15 pixels below it and the arrow points up.
        m_tracer->position->setCoords(x, 1.0);
        m_label->position->setCoords(0, 15);
        m_arrow->start->setCoords(0, 15);
        m_arrow->end->setCoords(0, 0);
        // Six significant digits, so 1234567 shows as 1.23457e+06.
        m_label->setText(QString::number(x, 'g', 6));
        m_label->setColor(Qt::black);
        break;
    case TracerTagType::ValueTag:
        // Ratio 0 is the left edge of the axis rect, and the negative offset puts the label
        // outside it.
        m_tracer->position->setCoords(0, y);
        m_label->position->setCoords(-20, 0);
        m_label->setText(QString::number(y, 'g', 6));
        m_label->setColor(Qt::black);
        break;
    case TracerTagType::DataTag: {
        // A tracer tied to a graph follows the graph's key; its own position
        // is then only a fallback.
        m_tracer->setGraphKey(x);
        m_tracer->position->setCoords(x, y);
        const double offset = left ? -20 : 20;
        // The alignment changes sides with the offset, so the label's near edge stays 20 pixels
        // from the point and its text grows away from it.
        m_label->setPositionAlignment((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        m_label->position->setCoords(offset, 0);
        m_arrow->start->setCoords(offset, 0);
        break;
    }
    }
}
