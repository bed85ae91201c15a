#ifndef PARAMETERFILEDIALOG_H
#define PARAMETERFILEDIALOG_H

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// Every file dialog of the parameter views goes through here. Without a
// prompter the standard dialog is shown; tests install one that answers at
// once with a path (empty: cancelled).
class ParameterFileDialog
{
public:
    enum Mode { Open, Save };
    struct Request
    {
        Mode mode = Open;
        QPointer<QWidget> parent;
        QString title;
        QString directory;
        QString filter;
    };
    using Prompter = std::function<QString(const Request &)>;

    static void setPrompter(Prompter prompter);
    static QString ask(const Request &request);

    static QString getOpenFileName(QWidget *parent, const QString &title,
                                   const QString &directory, const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &title,
                                   const QString &directory, const QString &filter);
};

#endif // PARAMETERFILEDIALOG_H
