/*
 * Declares the message-box entry point of the parameter views: four shorthand calls fill a Request
 * and hand it to ask(), which gives it to the installed prompter or shows a box. The functions are
 * static, so one prompter serves all callers.
 */
#ifndef PARAMETERMESSAGE_H
#define PARAMETERMESSAGE_H

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>

// Every message box of the parameter views goes through here. Without a
// prompter a real modal box is shown; tests install one that answers at once.
class ParameterMessage
{
public:
    struct Request
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Becomes null when the parent widget is destroyed, so a stored request can't hold a
        // dangling pointer.
        QPointer<QWidget> parent;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    using Prompter = std::function<QMessageBox::StandardButton(const Request &)>;

    // An empty function restores the real boxes.
    static void setPrompter(Prompter prompter);
    static QMessageBox::StandardButton ask(const Request &request);

    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title,
                                               const QString &text);
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title,
                                                   const QString &text);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title,
                                                const QString &text);
    // The one shorthand that lets the caller choose the buttons; the others show OK alone.
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
};

#endif // PARAMETERMESSAGE_H
