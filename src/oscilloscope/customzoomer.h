#ifndef CUSTOMZOOMER_H
#define CUSTOMZOOMER_H

#include <qwt_plot_zoomer.h>

class QwtPlotWidget;

// Rubber-band zoom that ignores clicks and short drags and rectangles without
// a sample in them; the right button steps back, or resets at the zoom base.
class CustomZoomer : public QwtPlotZoomer
{
    Q_OBJECT
public:
    CustomZoomer(QWidget *canvas, QwtPlotWidget *plotWidget);

protected:
    bool end(bool ok = true) override;
    bool accept(QPolygon &selection) const override;
    void widgetMousePressEvent(QMouseEvent *event) override;
    void widgetMouseReleaseEvent(QMouseEvent *event) override;

private:
    bool passes(const QPolygon &selection) const;

    QwtPlotWidget *plotWidget = nullptr;
    int pressX = 0;
    int pressY = 0;
};

#endif // CUSTOMZOOMER_H
