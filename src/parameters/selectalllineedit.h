#ifndef SELECTALLLINEEDIT_H
#define SELECTALLLINEEDIT_H

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

// The line editor of the Current Value column: selects its text on focus,
// finishes on Return or Enter, and remembers an Escape so that nothing of the
// edit is written. One editor serves one edit.
class SelectAllLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SelectAllLineEdit(QWidget *parent = nullptr);

    bool editCancelled = false;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

#endif // SELECTALLLINEEDIT_H
