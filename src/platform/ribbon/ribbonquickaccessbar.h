#ifndef RIBBONQUICKACCESSBAR_H
#define RIBBONQUICKACCESSBAR_H

#include <QHash>
#include <QWidget>

class QHBoxLayout;
#include <QMenu>
class QToolButton;
class RibbonButton;

// Small icon buttons for frequently used actions, at the left of the tab row,
// and a drop-down that lets the user choose which of them are shown.
class RibbonQuickAccessBar : public QWidget
{
    Q_OBJECT

public:
    explicit RibbonQuickAccessBar(QWidget *parent = nullptr);

    using QWidget::addAction;
    QAction *addAction(const QIcon &icon, const QString &text);

    // Whether the user chose to show the action (it is still in the menu when not).
    bool isActionVisible(QAction *action) const;
    void setActionVisible(QAction *action, bool visible);

    QToolButton *buttonForAction(QAction *action) const;
    QToolButton *customizeButton() const;

public slots:
    // Builds the customisation menu, lets receivers of showCustomizeMenu add
    // entries, and runs it below the drop-down button.
    void showCustomizeMenuPopup();

signals:
    // Emitted with the customisation menu just before it is shown.
    void showCustomizeMenu(QMenu *menu);

protected:
    void actionEvent(QActionEvent *event) override;

private:
    void updateButton(QAction *action);

    QHBoxLayout *m_layout = nullptr;
    RibbonButton *m_customizeButton = nullptr;
    QList<QAction *> m_order;
    QHash<QAction *, RibbonButton *> m_buttons;
    QHash<QAction *, bool> m_chosen;
};

#endif // RIBBONQUICKACCESSBAR_H
