#ifndef QWTFIXEDGRIDOVERLAY_H
#define QWTFIXEDGRIDOVERLAY_H

#include <QWidget>

// The 10 x 10 division grid laid over the plot's canvas; it takes no mouse
// input, so the canvas below gets every event.
class QwtFixedGridOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit QwtFixedGridOverlay(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // QWTFIXEDGRIDOVERLAY_H
