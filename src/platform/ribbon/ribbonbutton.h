#ifndef RIBBONBUTTON_H
#define RIBBONBUTTON_H

#include <QToolButton>

class QVariantAnimation;

// The button that shows one action on the ribbon: a large icon above one or
// two lines of text (Qt::ToolButtonTextUnderIcon), or a small icon beside its
// text or alone. Text, icon, tool tip and enabled state follow the action.
class RibbonButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int LargeIconSize = 32;
    static constexpr int SmallIconSize = 16;

    explicit RibbonButton(QWidget *parent = nullptr);

    bool isLarge() const;
    // Height of a large button, given by its group so all large buttons line up.
    void setLargeHeight(int height);
    // Height of a small button (one of three rows of a group).
    static int smallHeight(const QFontMetrics &fm);
    // The lines a large button shows its text on.
    QStringList textLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user clicked the button; emitted just before its action runs.
    void aboutToTrigger();

protected:
    void nextCheckState() override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool hasMenuArrow() const;
    QRect menuArrowRect() const;
    void setHoverTarget(qreal target);

    int m_largeHeight = 0;
    qreal m_hover = 0.0;
    QVariantAnimation *m_hoverAnimation = nullptr;
};

#endif // RIBBONBUTTON_H
