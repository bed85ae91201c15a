#ifndef FIXEDGRIDOVERLAY_H
#define FIXEDGRIDOVERLAY_H

#include <QWidget>

// The 10 x 10 division grid over the plot's data area; the axes are hidden,
// so the grid and the read-outs carry the scale.
class FixedGridOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit FixedGridOverlay(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // FIXEDGRIDOVERLAY_H
