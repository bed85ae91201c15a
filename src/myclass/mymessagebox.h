#ifndef MYMESSAGEBOX_H
#define MYMESSAGEBOX_H

#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>

// Every message box of the program goes through here. Without a prompter a
// real modal box is shown; tests install one that answers at once.
class MyMessageBox
{
public:
    using StandardButton = QMessageBox::StandardButton;

    struct Request
    {
        QPointer<QWidget> parent;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        // NoButton: the first button of the accept role, as QMessageBox's own
        // static functions choose it.
        StandardButton defaultButton = QMessageBox::NoButton;
        // NoButton: the one QMessageBox detects.
        StandardButton escapeButton = QMessageBox::NoButton;
        // A window's own wording on a standard button; the button keeps its role.
        QMap<StandardButton, QString> buttonTexts;
    };
    using Prompter = std::function<StandardButton(const Request &)>;

    static void setPrompter(Prompter prompter);
    static StandardButton ask(const Request &request);

    static StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                  QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                  StandardButton defaultButton = QMessageBox::NoButton);
    static StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                      StandardButton defaultButton = QMessageBox::NoButton);
    static StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   StandardButton defaultButton = QMessageBox::NoButton);
    static StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                   QMessageBox::StandardButtons buttons,
                                   StandardButton defaultButton);
};

#endif // MYMESSAGEBOX_H
