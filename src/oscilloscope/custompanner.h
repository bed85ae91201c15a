#ifndef CUSTOMPANNER_H
#define CUSTOMPANNER_H

#include <QBitmap>
#include <QRect>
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

protected:
    QBitmap contentsMask() const override;

private:
    QwtPlotWidget *plotWidget = nullptr;
    // The base paints its frame mask pixel by pixel at every press; it
    // depends only on the canvas geometry, so it is kept for that geometry.
    mutable QBitmap mask;
    mutable QRect maskRect;
    mutable QRect maskContents;
    mutable bool maskValid = false;
};

#endif // CUSTOMPANNER_H
