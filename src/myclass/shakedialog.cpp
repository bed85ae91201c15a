/*
 * Shakes a modal dialog that loses the focus and then centres it on a screen. The focus event
 * starts shake(), which animates the "pos" property and leaves the centring to a timer.
 */
#include "shakedialog.h"

#include <QApplication>
#include <QEasingCurve>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

ShakeDialog::ShakeDialog(QWidget *parent) : QDialog(parent) {}

void ShakeDialog::focusOutEvent(QFocusEvent *event)
{
    QDialog::focusOutEvent(event);
    // A dialog that is being hidden loses the focus as well; the isHidden() test keeps that from
    // starting a shake.
    if (windowModality() != Qt::NonModal && !isHidden())
        shake();
}

void ShakeDialog::shake()
{
    const QPoint origin = pos();
    const QPoint aside = origin + QPoint(10, 0);
    for (int i = 0; i < 3; ++i) {
        auto *out = new QPropertyAnimation(this, "pos");
        out->setDuration(50);
        out->setEasingCurve(QEasingCurve::OutInQuad);
        out->setStartValue(origin);
        out->setEndValue(aside);
        out->start(QAbstractAnimation::DeleteWhenStopped);

        auto *back = new QPropertyAnimation(this, "pos");
        back->setDuration(50);
        back->setEasingCurve(QEasingCurve::OutInQuad);
        back->setStartValue(aside);
        back->setEndValue(origin);
        back->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // The dialog is the timer's context object, so the call is dropped if the dialog is destroyed
    // within the 300 ms.
    QTimer::singleShot(300, this, &ShakeDialog::moveToApplicationScreen);
}

void ShakeDialog::moveToApplicationScreen()
{
    QWidget *active = QApplication::activeWindow();
    // No window is active while another application has the focus; the primary screen is used
    // then.
    QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect own = geometry();
    // For example, a 400 wide dialog on a 1920 wide screen starting at x = 1920 gets left = 1920 +
    // 960 - 200 = 2680.
    const int left = area.x() + area.width() / 2 - own.width() / 2;
    const int top = area.y() + area.height() / 2 - own.height() / 2;
    setGeometry(QRect(left, top, own.width(), own.height()));
}
