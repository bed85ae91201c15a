#ifndef MYFILEDIALOG_H
#define MYFILEDIALOG_H

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// Every file name the program asks for goes through here. Without a prompter
// the standard dialog is shown; tests install one that answers at once with a
// path (empty: cancelled).
class MyFileDialog
{
public:
    enum Mode { Open, Save };
    struct Request
    {
        Mode mode = Open;
        QPointer<QWidget> parent;
        QString caption;
        QString dir;
        QString filter;
    };
    using Prompter = std::function<QString(const Request &)>;

    static void setPrompter(Prompter prompter);
    static QString ask(const Request &request);

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter);
};

#endif // MYFILEDIALOG_H
