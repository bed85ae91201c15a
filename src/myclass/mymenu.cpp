/*
 * Builds a flat tool button whose left press opens the attached menu directly from
 * mousePressEvent, while other mouse buttons keep the base class's handling.
 */
#include "mymenu.h"

#include <QMenu>
#include <QMouseEvent>

MyMenu::MyMenu(QWidget *parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::MenuButtonPopup);
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { width: 0px; }"
                                 "QToolButton { border: none; }"
                                 "QToolButton:hover {    background-color: lightgray;}"));
    setMinimumWidth(100);
}

MyMenu *MyMenu::create(const QString &text, const QIcon &icon, QWidget *parent)
{
    auto *button = new MyMenu(parent);
    button->setText(text);
    button->setIcon(icon);
    // setMenu does not take ownership, so the menu's lifetime follows the parent widget passed in,
    // not this button.
    button->setMenu(new QMenu(parent));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

void MyMenu::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        showMenu();
        return;
    }
    QToolButton::mousePressEvent(event);
}
