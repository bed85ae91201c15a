#ifndef MYMENU_H
#define MYMENU_H

#include <QIcon>
#include <QToolButton>

class QMouseEvent;

// A flat tool button that opens its menu on the first left press.
class MyMenu : public QToolButton
{
    Q_OBJECT
public:
    explicit MyMenu(QWidget *parent = nullptr);

    // A button with a new, empty menu (the menu's parent is the same widget).
    static MyMenu *create(const QString &text, const QIcon &icon, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif // MYMENU_H
