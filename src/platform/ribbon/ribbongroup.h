#ifndef RIBBONGROUP_H
#define RIBBONGROUP_H

#include <QAction>
#include <QHash>
#include <QToolButton>
#include <QWidget>

class QMenu;
class RibbonButton;

// One group of a ribbon page: its actions as buttons, left to right, with the
// group's title underneath and a separator line on its right. Large buttons
// (Qt::ToolButtonTextUnderIcon) take the full height; consecutive small ones
// stack in columns of three.
class RibbonGroup : public QWidget
{
    Q_OBJECT

public:
    explicit RibbonGroup(const QString &title, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);

    // Creates an action owned by the group and shows it as a button.
    QAction *addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style,
                       QMenu *menu = nullptr,
                       QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    // Shows an existing action as a button; the caller keeps ownership.
    QAction *addAction(QAction *action, Qt::ToolButtonStyle style, QMenu *menu = nullptr,
                       QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    // QWidget's form adds a large button.
    using QWidget::addAction;

    // The button that shows the action, or nullptr.
    QToolButton *buttonForAction(QAction *action) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Heights shared by every group, from the font.
    static int contentHeight(const QFontMetrics &fm);
    static int captionHeight(const QFontMetrics &fm);

signals:
    void titleChanged(const QString &title);
    // A button of the group was clicked; emitted just before its action runs.
    void buttonClicked(QAction *action);

protected:
    bool event(QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Placement
    {
        RibbonButton *button;
        QRect rect;
    };
    QList<Placement> arrange() const;
    void relayout();

    QString m_title;
    QList<QAction *> m_order;
    QHash<QAction *, RibbonButton *> m_buttons;
    // Set by the addAction forms for the action being added through QWidget::addAction.
    Qt::ToolButtonStyle m_pendingStyle = Qt::ToolButtonTextUnderIcon;
    QMenu *m_pendingMenu = nullptr;
    QToolButton::ToolButtonPopupMode m_pendingMode = QToolButton::MenuButtonPopup;
};

#endif // RIBBONGROUP_H
