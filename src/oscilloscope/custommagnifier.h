#ifndef CUSTOMMAGNIFIER_H
#define CUSTOMMAGNIFIER_H

#include <qwt_plot_magnifier.h>

class QwtPlotWidget;

// Wheel zoom about the centre: Ctrl for time only, Shift for values only.
class CustomMagnifier : public QwtPlotMagnifier
{
    Q_OBJECT
public:
    CustomMagnifier(QWidget *canvas, QwtPlotWidget *plotWidget);

protected:
    void widgetWheelEvent(QWheelEvent *event) override;

private:
    QwtPlotWidget *plotWidget = nullptr;
};

#endif // CUSTOMMAGNIFIER_H
