#ifndef MYCOLORDIALOG_H
#define MYCOLORDIALOG_H

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// Every colour the program asks for goes through here. Without a prompter
// the standard dialog is shown; tests install one that answers at once with a
// colour (invalid: cancelled).
class MyColorDialog
{
public:
    struct Request
    {
        QColor initial;
        QPointer<QWidget> parent;
        QString title;
    };
    using Prompter = std::function<QColor(const Request &)>;

    static void setPrompter(Prompter prompter);
    // The chosen colour; an invalid colour when the dialog was cancelled.
    static QColor getColor(const QColor &initial, QWidget *parent, const QString &title);
};

#endif // MYCOLORDIALOG_H
