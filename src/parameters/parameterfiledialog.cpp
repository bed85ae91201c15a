/*
 * Packs the arguments of the two getters into one request and answers it in ask(), either through
 * the installed function or through Qt's static file dialogs. The installed function sits in one
 * slot for the whole process, so a replacement affects every later call until it is replaced
 * again.
 */
#include "parameterfiledialog.h"

#include <QFileDialog>

namespace {

// The function-local static is built on first use, so setPrompter() works even during the static
// initialisation of another source file.
ParameterFileDialog::Prompter &prompterSlot()
{
    static ParameterFileDialog::Prompter prompter;
    return prompter;
}

ParameterFileDialog::Request makeRequest(ParameterFileDialog::Mode mode, QWidget *parent,
                                         const QString &title, const QString &directory,
                                         const QString &filter)
{
    ParameterFileDialog::Request request;
    request.mode = mode;
    request.parent = parent;
    request.title = title;
    request.directory = directory;
    request.filter = filter;
    return request;
}

} // namespace

void ParameterFileDialog::setPrompter(Prompter prompter)
{
    prompterSlot() = std::move(prompter);
}

QString ParameterFileDialog::ask(const Request &request)
{
    // An empty std::function tests false, so setPrompter({}) brings the standard dialogs back.
    if (prompterSlot())
        return prompterSlot()(request);
    if (request.mode == Save)
        return QFileDialog::getSaveFileName(request.parent, request.title, request.directory,
                                            request.filter);
    return QFileDialog::getOpenFileName(request.parent, request.title, request.directory,
                                        request.filter);
}

QString ParameterFileDialog::getOpenFileName(QWidget *parent, const QString &title,
                                             const QString &directory, const QString &filter)
{
    return ask(makeRequest(Open, parent, title, directory, filter));
}

QString ParameterFileDialog::getSaveFileName(QWidget *parent, const QString &title,
                                             const QString &directory, const QString &filter)
{
    return ask(makeRequest(Save, parent, title, directory, filter));
}
