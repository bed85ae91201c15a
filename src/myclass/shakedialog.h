#ifndef SHAKEDIALOG_H
#define SHAKEDIALOG_H

#include <QDialog>

class QFocusEvent;

// A dialog that shakes when a modal instance loses the focus, then centres
// itself on the screen of the application's active window.
class ShakeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ShakeDialog(QWidget *parent = nullptr);

public slots:
    void shake();
    void moveToApplicationScreen();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

#endif // SHAKEDIALOG_H
