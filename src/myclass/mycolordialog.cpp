/*
 * Routes each colour request to the installed prompter, or else to QColorDialog.
 */
#include "mycolordialog.h"

#include <QColorDialog>

namespace {

// A function-local static, built on first use, so setPrompter works however early it is called.
MyColorDialog::Prompter &prompterSlot()
{
    static MyColorDialog::Prompter prompter;
    return prompter;
}

} // namespace

void MyColorDialog::setPrompter(Prompter prompter)
{
    prompterSlot() = std::move(prompter);
}

QColor MyColorDialog::getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    if (prompterSlot()) {
        Request request;
        request.initial = initial;
        request.parent = parent;
        request.title = title;
        return prompterSlot()(request);
    }
    return QColorDialog::getColor(initial, parent, title);
}
