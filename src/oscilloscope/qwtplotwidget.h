#ifndef QWTPLOTWIDGET_H
#define QWTPLOTWIDGET_H

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QWidget>

#include <array>

class CustomMagnifier;
class CustomPanner;
class CustomZoomer;
class DecimatedCurve;
class QwtFixedGridOverlay;
class QwtPlot;
class QwtPlotMarker;

// The file oscilloscope's plot: four channel curves on a black canvas under a
// fixed 10 x 10 grid, with per-channel Y scale and offset applied to the drawn
// values, rubber-band zoom with history, middle-button pan, wheel zoom, two
// vertical and two horizontal cursor markers and a tracer line.
class QwtPlotWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ChannelCount = 4;

    explicit QwtPlotWidget(QWidget *parent = nullptr);
    ~QwtPlotWidget() override;

    QwtPlot *qwtPlot() const { return plot; }
    CustomZoomer *plotZoomer() const { return zoomer; }

    void autoScale();
    void updateCursorPositions();
    void setCursorsEnabled(bool enabled);
    bool cursorsEnabled() const { return cursorsOn; }
    void setCursorVisible(const QString &name, bool show);
    bool isCursorVisible(const QString &name) const;
    QPointF cursorValue(const QString &name) const;
    void setTracerVisible(bool show);
    bool isTracerVisible() const;
    QPointF tracerValue() const;
    double channelValueAt(int channel, double x) const;
    double toRawValue(int channel, double value) const;
    // The drawn values (after Y scale and offset).
    QVector<double> channelData(int channel) const;
    // The values as given to setData.
    QVector<double> channelRawData(int channel) const;
    QVector<double> channelXData(int channel) const;
    bool hasData() const;
    double channelRange(int channel) const;
    double channelMean(int channel) const;
    double channelYScale(int channel) const;
    double channelYOffset(int channel) const;
    QColor channelColor(int channel) const;
    QwtPlotMarker *markerByName(const QString &name) const;
    QwtPlotMarker *tracerMarker() const { return tracer; }
    double markerFraction(QwtPlotMarker *marker) const;
    void setMarkerFraction(QwtPlotMarker *marker, double value);

    // The rectangle of the current axes (x lower bound, y lower bound, ranges).
    QRectF axesRect() const;
    // Makes a pan or magnification one step of the zoom history.
    void syncZoomHistory();
    // Cursor markers back to their fractions after a range change.
    void rangeChanged();

public slots:
    void setData(int channel, QVector<double> xData, QVector<double> yData);
    void clearData();
    void replot();
    void resetToInitial();
    void horizontalExpand();
    void horizontalShrink();
    void setChannelColor(int channel, QColor color);
    void setChannelYScale(int channel, double scale);
    void setChannelYOffset(int channel, double offset);

signals:
    void cursorPositionChanged();
    void channelParametersReset();
    // The cursor markers were put back at their fractions of a new range
    // (zoom, pan, wheel, home, replot); unlike cursorPositionChanged it says
    // nothing about the user moving them.
    void cursorsReplaced();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static bool validChannel(int channel) { return channel >= 1 && channel <= ChannelCount; }
    void repaintPlot();
    void applyDrawn(int channel);
    void placeMarker(QwtPlotMarker *marker);
    QwtPlotMarker *nearMarker(const QPoint &pos) const;
    void highlight(QwtPlotMarker *marker, bool on);
    void dragTo(const QPoint &pos);
    void hover(const QPoint &pos);
    void horizontalZoom(double factor);
    int fractionIndex(QwtPlotMarker *marker) const;
    void syncOverlay();

    QwtPlot *plot = nullptr;
    std::array<DecimatedCurve *, ChannelCount> curves{};
    CustomZoomer *zoomer = nullptr;
    CustomPanner *panner = nullptr;
    CustomMagnifier *magnifier = nullptr;
    QwtFixedGridOverlay *overlay = nullptr;
    std::array<QVector<double>, ChannelCount> xData;
    std::array<QVector<double>, ChannelCount> drawnY;
    std::array<QVector<double>, ChannelCount> rawY;
    // Each channel's x and drawn-y extremes, kept with the data so a replot
    // of a long record does not walk it again.
    struct Extent
    {
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    };
    std::array<Extent, ChannelCount> extents;
    std::array<QColor, ChannelCount> colors;
    std::array<double, ChannelCount> yScale{};
    std::array<double, ChannelCount> yOffset{};
    QwtPlotMarker *x1 = nullptr;
    QwtPlotMarker *x2 = nullptr;
    QwtPlotMarker *y1 = nullptr;
    QwtPlotMarker *y2 = nullptr;
    QwtPlotMarker *tracer = nullptr;
    bool dragging = false;
    QwtPlotMarker *dragged = nullptr;
    QwtPlotMarker *hovered = nullptr;
    bool cursorsOn = false;
    std::array<double, 4> fractions{{0.2, 0.8, 0.2, 0.8}};
    // Cleared data leave the zoom base stale until the next replot rebases it
    // on the new record (an empty zoom stack is refused by this Qwt).
    bool zoomBaseStale = true;
};

#endif // QWTPLOTWIDGET_H
