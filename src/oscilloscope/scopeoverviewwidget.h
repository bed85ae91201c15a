#ifndef SCOPEOVERVIEWWIDGET_H
#define SCOPEOVERVIEWWIDGET_H

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVector>
#include <QWidget>

#include <array>

class QwtPlotWidget;

// The whole record in miniature with a view window the user moves, resizes by
// its edges or widens and narrows with the wheel; every change is announced
// in data units so the plot can show just that stretch.
class ScopeOverviewWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ChannelCount = 4;

    explicit ScopeOverviewWidget(QWidget *parent = nullptr);

    void setPlot(QwtPlotWidget *plot);
    void setChannelData(int channel, const QVector<double> &x, const QVector<double> &y);
    QVector<double> channelXData(int channel) const;
    QVector<double> channelYData(int channel) const;
    void setChannelColor(int channel, const QColor &color);
    void setChannelVisible(int channel, bool visible);
    void clearData();
    void setViewWindow(double start, double end);
    // Only when start lies below end.
    void setViewWindowChecked(double start, double end);
    void resetViewWindow();
    QRectF viewWindow() const { return window; }
    QRectF dataRect() const { return data; }

    int hitTest(const QPointF &pos) const;
    double dataToPixelX(double x) const;
    double pixelToDataX(double px) const;
    QPointF dataToPixel(const QPointF &p) const;
    QPointF pixelToData(const QPointF &p) const;
    // The narrowest window: 15 pixels of the drawing area.
    double minimumWindowWidth() const;

signals:
    void viewWindowChanged(double xMin, double xMax);

public slots:
    void onMainPlotRangeChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static bool validChannel(int channel) { return channel >= 1 && channel <= ChannelCount; }
    // The drawing area's width in pixels, never below one so no division
    // by it leaves the numbers.
    double drawWidth() const;
    void recomputeDataRect();
    void clamp();
    void updateCursor(const QPointF &pos);
    void invalidateCurves();
    void paintCurves(QPainter &painter) const;

    QPointer<QwtPlotWidget> mainPlot;
    std::array<QVector<double>, ChannelCount> xData;
    std::array<QVector<double>, ChannelCount> yData;
    std::array<QColor, ChannelCount> colors;
    std::array<bool, ChannelCount> visible{{true, true, true, true}};
    QRectF data{0, 0, 1, 1};
    QRectF window{0.45, -0.5, 0.1, 1.0};
    int dragMode = 0;
    QPointF pressPos;
    QRectF pressWindow;
    QColor background{30, 30, 30};
    QColor shade{120, 180, 255, 80};
    QColor windowColor{255, 255, 255, 200};
    QColor gripColor{255, 255, 255, 180};
    // The background and curves, drawn once per record, colour or size.
    mutable QImage curveCache;
};

#endif // SCOPEOVERVIEWWIDGET_H
