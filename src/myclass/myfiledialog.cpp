/*
 * Funnels open and save requests into one Request, which ask() answers from the installed prompter
 * or, without one, from the matching QFileDialog call. The prompter is shared by the whole program
 * and stays until replaced.
 */
#include "myfiledialog.h"

#include <QFileDialog>

namespace {

MyFileDialog::Prompter &prompterSlot()
{
    static MyFileDialog::Prompter prompter;
    return prompter;
}

QString askWith(MyFileDialog::Mode mode, QWidget *parent, const QString &caption,
                const QString &dir, const QString &filter)
{
    MyFileDialog::Request request;
    request.mode = mode;
    // Held as a QPointer, so it reads as null once the widget is destroyed.
    request.parent = parent;
    request.caption = caption;
    request.dir = dir;
    request.filter = filter;
    return MyFileDialog::ask(request);
}

} // namespace

// An empty function brings the standard dialogs back.
void MyFileDialog::setPrompter(Prompter prompter)
{
    prompterSlot() = std::move(prompter);
}

// Returns only once there is an answer; a cancelled standard dialog gives empty text.
QString MyFileDialog::ask(const Request &request)
{
    if (prompterSlot())
        return prompterSlot()(request);
    if (request.mode == Save)
        return QFileDialog::getSaveFileName(request.parent, request.caption, request.dir,
                                            request.filter);
    return QFileDialog::getOpenFileName(request.parent, request.caption, request.dir,
                                        request.filter);
}

QString MyFileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter)
{
    return askWith(Open, parent, caption, dir, filter);
}

QString MyFileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter)
{
    return askWith(Save, parent, caption, dir, filter);
}
