#ifndef RIBBONTABBAR_H
#define RIBBONTABBAR_H

#include <QTabBar>

// The row of page tabs. The current tab is drawn white and open towards the
// page area below it, with its title in the accent colour; while the ribbon is
// folded no tab is drawn open, unless its page is shown as a pop-up.
class RibbonTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit RibbonTabBar(QWidget *parent = nullptr);

    void setCurrentTabOpen(bool open);
    bool isCurrentTabOpen() const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_hoverIndex = -1;
    bool m_currentOpen = true;
};

#endif // RIBBONTABBAR_H
