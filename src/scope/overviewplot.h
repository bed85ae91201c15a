/*
 * Declares a strip that keeps its own copy of the curves, the x range they span and the view
 * window inside it. The data calls change curves and range, the window calls and the mouse change
 * viewStart and viewEnd, and viewWindowChanged carries the result to the plot's side.
 */
#ifndef OVERVIEWPLOT_H
#define OVERVIEWPLOT_H

#include <QColor>
#include <QPointF>
#include <QVector>
#include <QWidget>

#include <array>

class QCustomPlotWidget;
class QTimer;

// The part of the view window under the pointer; during a drag it also selects what the drag
// changes.
enum class ViewWindowHit { None = 0, Inside = 1, LeftEdge = 2, RightEdge = 3 };

// The strip above the live plot: the whole record in miniature and a view
// window over it that the user drags, resizes and wheels.
class OverviewPlot : public QWidget
{
    Q_OBJECT
public:
    explicit OverviewPlot(QWidget *parent = nullptr);
    ~OverviewPlot() override;

    void setPlot(QCustomPlotWidget *plot);
    void reloadFromPlot();
    void loadTextData(const QVector<QString> texts[4], int fallbackCount);
    // The same from numbers (a record already read).
    void loadValues(const std::array<QVector<double>, 4> &values, int fallbackCount);
    void appendSample(int channel, double value);
    void clearData();
    void setSamplingMode(bool on);
    void setChannelColor(const QColor &color, int channel);
    void showAll();
    void resetViewWindow();
    void setViewWindow(double start, double end);
    void setViewWindowFromPixels(int x1, int x2);
    double pixelToValue(int px) const;
    int valueToPixel(double x) const;
    void setChannelSampleIndex(int channel, double index);
    void setAllSampleIndices(double index);
    bool hasData() const;
    ViewWindowHit hitTest(const QPoint &pos) const;
    // Drops the points of every curve with an x below the given one.
    void dropBefore(double x);

    // The range in sample indices, both ends included, so 500 samples span 0..499. Both coordinate
    // conversions depend on it.
    double dataMin = 0;
    double dataMax = 499;
    double viewStart = 0;
    double viewEnd = 0;
    ViewWindowHit dragMode = ViewWindowHit::None;
    // Set to have the timer copy the plot's graphs again; both reloadFromPlot and loadValues clear
    // it.
    bool needsReload = true;
    bool samplingMode = false;
    std::array<QVector<QPointF>, 4> curves;

signals:
    void viewWindowChanged(double xMin, double xMax);

public slots:
    void updateDisplay();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void clampViewWindow();
    void announce();
    void updateCursorShape(const QPoint &pos);
    bool channelShown(int index) const;

    QCustomPlotWidget *m_plot = nullptr;
    // State at the mouse press, from which each move of the drag is computed.
    int m_pressX = 0;
    double m_pressStart = 0;
    double m_pressEnd = 0;
    QTimer *m_timer = nullptr;
    // The x of each channel's next appended sample. It is independent of the curve's size, as old
    // points may have been dropped.
    std::array<double, 4> m_nextIndex{{0, 0, 0, 0}};
    std::array<QColor, 4> m_colors;
};

#endif // OVERVIEWPLOT_H
