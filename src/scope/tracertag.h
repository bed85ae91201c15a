#ifndef TRACERTAG_H
#define TRACERTAG_H

#include <QObject>
#include <QPointer>

#include <qcustomplot.h>

enum class TracerTagType { KeyTag = 0, ValueTag = 1, DataTag = 2 };

// A marked point with an arrow and a boxed label; the plot uses data tags,
// one per graph.
class TracerTag : public QObject
{
    Q_OBJECT
public:
    TracerTag(QCustomPlot *plot, TracerTagType type, QObject *parent = nullptr);
    ~TracerTag() override;

    void setGraph(QCPGraph *graph);
    void setVisible(bool visible);
    void setPen(const QPen &pen);
    void setText(const QString &text, const QColor &color);
    // Label 20 pixels right of the point (data tags) ...
    void updatePosition(double x, double y);
    // ... or 20 pixels left of it.
    void updatePositionLeft(double x, double y);

    QCPItemTracer *tracer() const { return m_tracer; }
    QCPItemLine *arrow() const { return m_arrow; }
    QCPItemText *label() const { return m_label; }

private:
    void place(double x, double y, bool left);

    QCustomPlot *m_plot;
    TracerTagType m_type;
    QPointer<QCPItemTracer> m_tracer;
    QPointer<QCPItemLine> m_arrow;
    QPointer<QCPItemText> m_label;
};

#endif // TRACERTAG_H
