/*
 * Funnels the four convenience calls and direct requests through ask, which either hands the
 * request to the installed prompter or builds a modal QMessageBox from it. The prompter sits in
 * one static slot for the whole program and is looked up on each call, so setPrompter affects the
 * calls that come after it. Either way the caller gets back a standard button.
 */
#include "mymessagebox.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace {

// A function-local static is built on first use, so a prompter can be set even while other static
// objects are still being initialised.
MyMessageBox::Prompter &prompterSlot()
{
    static MyMessageBox::Prompter prompter;
    return prompter;
}

MyMessageBox::StandardButton askWith(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                     const QString &text, QMessageBox::StandardButtons buttons,
                                     MyMessageBox::StandardButton defaultButton)
{
    // Fields not set here keep their defaults: no informative text, a detected escape button and
    // the standard button wording.
    MyMessageBox::Request request;
    request.parent = parent;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return MyMessageBox::ask(request);
}

} // namespace

void MyMessageBox::setPrompter(Prompter prompter)
{
    // An empty function brings the real message box back, since ask tests the slot before calling
    // it.
    prompterSlot() = std::move(prompter);
}

MyMessageBox::StandardButton MyMessageBox::ask(const Request &request)
{
    if (prompterSlot())
        return prompterSlot()(request);

    // The box starts without buttons because the loop below adds them one by one. The parent is a
    // QPointer, so a widget destroyed since the request was filled becomes a null parent.
    QMessageBox box(request.icon, request.title, request.text, QMessageBox::NoButton,
                    request.parent);
    if (!request.informativeText.isEmpty())
        box.setInformativeText(request.informativeText);
    // Buttons in enum order, the default picked the way QMessageBox::warning()
    // and its siblings pick it.
    for (uint mask = QMessageBox::FirstButton; mask <= QMessageBox::LastButton; mask <<= 1) {
        // Isolates one bit per pass. For Ok | Cancel, the first pass (0x400) yields Ok, the pass
        // at 0x400000 yields Cancel, and the others yield NoButton and are skipped.
        const auto standard = StandardButton(uint(request.buttons) & mask);
        if (standard == QMessageBox::NoButton)
            continue;
        QPushButton *button = box.addButton(standard);
        if (request.buttonTexts.contains(standard))
            button->setText(request.buttonTexts.value(standard));
        // The first match wins: with Ok | Open and no default requested, both have the accept
        // role, but Ok comes first and stays the default.
        if (box.defaultButton())
            continue;
        if (request.defaultButton == QMessageBox::NoButton
                ? box.buttonRole(button) == QMessageBox::AcceptRole
                : standard == request.defaultButton)
            box.setDefaultButton(button);
    }
    if (request.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(request.escapeButton);
    // A result of -1 is reported as Cancel, even if the request offered no Cancel button.
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

MyMessageBox::StandardButton MyMessageBox::warning(QWidget *parent, const QString &title,
                                                   const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   StandardButton defaultButton)
{
    return askWith(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

MyMessageBox::StandardButton MyMessageBox::information(QWidget *parent, const QString &title,
                                                       const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       StandardButton defaultButton)
{
    return askWith(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

MyMessageBox::StandardButton MyMessageBox::critical(QWidget *parent, const QString &title,
                                                    const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    StandardButton defaultButton)
{
    return askWith(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

MyMessageBox::StandardButton MyMessageBox::question(QWidget *parent, const QString &title,
                                                    const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    StandardButton defaultButton)
{
    return askWith(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}
