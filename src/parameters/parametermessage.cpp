/*
 * Turns each convenience call into one request and answers it in ask(), the single place where a
 * box is built and run. An installed prompter gets the request first and its answer is returned as
 * it is; otherwise a QMessageBox runs its own event loop until the user closes it. The prompter is
 * process-wide state, kept until the next setPrompter().
 */
#include "parametermessage.h"

namespace {

ParameterMessage::Prompter &prompterSlot()
{
    static ParameterMessage::Prompter prompter;
    return prompter;
}

// Buttons and default button keep the values given in Request: OK alone and no chosen default.
// question() overwrites both afterwards.
ParameterMessage::Request makeRequest(QMessageBox::Icon icon, QWidget *parent,
                                      const QString &title, const QString &text)
{
    ParameterMessage::Request request;
    request.icon = icon;
    request.parent = parent;
    request.title = title;
    request.text = text;
    return request;
}

} // namespace

void ParameterMessage::setPrompter(Prompter prompter)
{
    prompterSlot() = std::move(prompter);
}

QMessageBox::StandardButton ParameterMessage::ask(const Request &request)
{
    if (prompterSlot())
        return prompterSlot()(request);
    QMessageBox box(request.icon, request.title, request.text, request.buttons, request.parent);
    // With NoButton the box is left to pick its default button by its own rules.
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    // exec() returns the pressed standard button as an int, hence the cast.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton ParameterMessage::warning(QWidget *parent, const QString &title,
                                                      const QString &text)
{
    return ask(makeRequest(QMessageBox::Warning, parent, title, text));
}

QMessageBox::StandardButton ParameterMessage::information(QWidget *parent, const QString &title,
                                                          const QString &text)
{
    return ask(makeRequest(QMessageBox::Information, parent, title, text));
}

QMessageBox::StandardButton ParameterMessage::critical(QWidget *parent, const QString &title,
                                                       const QString &text)
{
    return ask(makeRequest(QMessageBox::Critical, parent, title, text));
}

QMessageBox::StandardButton ParameterMessage::question(QWidget *parent, const QString &title,
                                                       const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    Request request = makeRequest(QMessageBox::Question, parent, title, text);
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return ask(request);
}
