#ifndef UNITCOMBOBOX_H
#define UNITCOMBOBOX_H

#include <QComboBox>

class QContextMenuEvent;
class QFocusEvent;

// A combo box that reports focus changes, but not the focus its own popup
// list takes while open.
class UnitComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit UnitComboBox(QWidget *parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    void getFocus();
    void lostFocus();
    void sig_hidPopup();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool m_popupShown = false;
};

#endif // UNITCOMBOBOX_H
