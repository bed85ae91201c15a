#ifndef RIBBONPAGEPOPUP_H
#define RIBBONPAGEPOPUP_H

#include <QFrame>

class QVBoxLayout;

// The pop-up that shows the page area below the tabs while the ribbon is folded.
class RibbonPagePopup : public QFrame
{
    Q_OBJECT

public:
    explicit RibbonPagePopup(QWidget *parent = nullptr);

    void setContent(QWidget *content);

signals:
    // A mouse press outside the pop-up closed it; `globalPos` is where.
    void pressedOutside(const QPoint &globalPos);
    void hidden();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
};

#endif // RIBBONPAGEPOPUP_H
