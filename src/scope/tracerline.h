#ifndef TRACERLINE_H
#define TRACERLINE_H

#include <QObject>
#include <QPointer>

#include <qcustomplot.h>

class QCustomPlotWidget;

enum class TracerLineType { VerticalLine = 1, HorizontalLine = 2, CrossLines = 3 };

// A cursor line with its label, placed on the plot's fixed frame axes so it
// keeps its spot on screen while the data ranges zoom and pan.
class TracerLine : public QObject
{
    Q_OBJECT
public:
    TracerLine(QCustomPlotWidget *plot, TracerLineType type, QObject *parent = nullptr);
    ~TracerLine() override;

    void setPosition(double x, double y);
    double x() const { return m_x; }
    double y() const { return m_y; }
    TracerLineType type() const { return m_type; }

    void setLabelPosition(double x, double y);
    void setLabelText(const QString &text);
    void setLabelAlignment(Qt::Alignment alignment);
    void setLabelColor(const QColor &color);
    void hideLabel();
    void setPen(const QPen &pen);
    void setVisible(bool visible);
    bool isVisible() const;

    QCPItemStraightLine *verticalItem() const { return m_vLine; }
    QCPItemStraightLine *horizontalItem() const { return m_hLine; }
    QCPItemText *labelItem() const { return m_label; }

private:
    QCPItemStraightLine *makeLine();

    QPointer<QCustomPlotWidget> m_plot;
    TracerLineType m_type;
    QPointer<QCPItemStraightLine> m_hLine;
    QPointer<QCPItemStraightLine> m_vLine;
    QPointer<QCPItemText> m_label;
    double m_x = -999;
    double m_y = -999;
};

#endif // TRACERLINE_H
