/*
 * Owns up to two straight line items and one text item on a plot and moves them in the coordinates
 * of the frame axes. The constructor creates only the lines its type asks for, and the setters
 * skip whatever is null. Line and label are placed separately, so a caller moving the cursor has
 * to call both setPosition() and setLabelPosition().
 */
#include "tracerline.h"

#include "qcustomplotwidget.h"

TracerLine::TracerLine(QCustomPlotWidget *plot, TracerLineType type, QObject *parent)
    : QObject(parent), m_plot(plot), m_type(type)
{
    if (!plot)
        return;
    if (type == TracerLineType::HorizontalLine || type == TracerLineType::CrossLines)
        m_hLine = makeLine();
    if (type == TracerLineType::VerticalLine || type == TracerLineType::CrossLines)
        m_vLine = makeLine();
    m_label = new QCPItemText(plot);
    // Lets the label be drawn beyond the axis rect, unlike the lines, which are clipped to it.
    m_label->setClipToAxisRect(false);
    m_label->position->setType(QCPItemPosition::ptPlotCoords);
    m_label->position->setAxes(plot->keyFrameAxis, plot->valueFrameAxis);
    m_label->position->setCoords(0, 0);
    m_label->setColor(QColor(QStringLiteral("#00FF00")));
    m_label->setFont(QFont(QStringLiteral("Arial"), 12));
}

TracerLine::~TracerLine()
{
    // The plot owns its items and deletes them with itself; m_plot is null by then and nothing is
    // left to remove. Otherwise removeItem() deletes each item.
    if (!m_plot)
        return;
    if (m_vLine)
        m_plot->removeItem(m_vLine);
    if (m_hLine)
        m_plot->removeItem(m_hLine);
    if (m_label)
        m_plot->removeItem(m_label);
}

QCPItemStraightLine *TracerLine::makeLine()
{
    auto *line = new QCPItemStraightLine(m_plot);
    line->setLayer(QStringLiteral("overlay"));
    line->setPen(QPen(QColor(QStringLiteral("#00FF00")), 1, Qt::SolidLine));
    line->setClipToAxisRect(true);
    for (QCPItemPosition *p : {line->point1, line->point2}) {
        p->setType(QCPItemPosition::ptPlotCoords);
        p->setAxes(m_plot->keyFrameAxis, m_plot->valueFrameAxis);
        // Both points coincide and give the line no direction until setPosition() moves them
        // apart.
        p->setCoords(0, 0);
    }
    return line;
}

void TracerLine::setPosition(double x, double y)
{
    // Stored even without a plot, so x() and y() return the last position requested.
    m_x = x;
    m_y = y;
    if (!m_plot)
        return;
    const QCPRange keys = m_plot->keyFrameAxis->range();
    const QCPRange values = m_plot->valueFrameAxis->range();
    // A straight line item runs endlessly through its two points, so the range ends serve only as
    // two distinct points. With a value range of 0 to 10, x = 3 gives (3, 0) and (3, 10).
    if (m_vLine) {
        m_vLine->point1->setCoords(x, values.lower);
        m_vLine->point2->setCoords(x, values.upper);
    }
    if (m_hLine) {
        m_hLine->point1->setCoords(keys.lower, y);
        m_hLine->point2->setCoords(keys.upper, y);
    }
}

void TracerLine::setLabelPosition(double x, double y)
{
    if (m_label)
        m_label->position->setCoords(x, y);
}

void TracerLine::setLabelText(const QString &text)
{
    if (m_label)
        m_label->setText(text);
}

void TracerLine::setLabelAlignment(Qt::Alignment alignment)
{
    if (m_label)
        m_label->setPositionAlignment(alignment);
}

void TracerLine::setLabelColor(const QColor &color)
{
    if (m_label)
        m_label->setColor(color);
}

void TracerLine::hideLabel()
{
    if (m_label)
        m_label->setVisible(false);
}

void TracerLine::setPen(const QPen &pen)
{
    if (m_vLine)
        m_vLine->setPen(pen);
    if (m_hLine)
        m_hLine->setPen(pen);
}

// Covers the label too, so showing the tracer again also brings back a label hidden by
// hideLabel().
void TracerLine::setVisible(bool visible)
{
    if (m_vLine)
        m_vLine->setVisible(visible);
    if (m_hLine)
        m_hLine->setVisible(visible);
    if (m_label)
        m_label->setVisible(visible);
}

bool TracerLine::isVisible() const
{
    // Goes by the lines alone: a hidden label does not matter, and a tracer built without a plot
    // reports false.
    return (m_vLine && m_vLine->visible()) || (m_hLine && m_hLine->visible());
}
