#ifndef MYLINEEDIT_H
#define MYLINEEDIT_H

#include <QLineEdit>

class QContextMenuEvent;
class QFocusEvent;

// A line edit that selects its text on entry, ends editing on Return and
// reports focus changes.
class MyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MyLineEdit(QWidget *parent = nullptr);

signals:
    void getFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};

#endif // MYLINEEDIT_H
