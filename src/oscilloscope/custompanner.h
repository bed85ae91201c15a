#ifndef CUSTOMPANNER_H
#define CUSTOMPANNER_H

#include <qwt_plot_panner.h>

class QwtPlotWidget;

// Middle-button pan that records each pan as a zoom-history step.
class CustomPanner : public QwtPlotPanner
{
    Q_OBJECT
public:
    CustomPanner(QWidget *canvas, QwtPlotWidget *plotWidget);

protected slots:
    void moveCanvas(int dx, int dy) override;

private:
    QwtPlotWidget *plotWidget = nullptr;
};

#endif // CUSTOMPANNER_H
