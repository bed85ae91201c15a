/*
 * Runs a chat dialog: a question becomes a bubble and a history entry, recent history goes out as
 * a JSON POST, and onNetworkReply turns the answer into HTML that a timer types into a new bubble.
 * The maps waiting and bodies, keyed by the reply, tie a request to its "Thinking..." bubble and
 * to the bytes read so far. typedHtml, typingPosition and typingTarget describe the one answer
 * being typed, so a newer question or answer first shows it whole. Markdown is converted in two
 * stages: inline constructs become private-use marks, then the lines are read in turn and the
 * marks become balanced tags.
 */
#include "aidialog.h"

#include "messagewidget.h"
#include "mylinguist.h"
#include "webaddress.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

const QString AiDialog::BaseAddressKey = QStringLiteral("/assistant/chatBaseAddress");
const QString AiDialog::BaseAddressDefault = QStringLiteral("https://chat.mvdriver.example");

namespace {
// With the timer's 10 ms interval, the first 3000 characters of HTML take 100 ticks of 30, about a
// second; from there on a tick adds up to 8192.
const int TypingPiece = 30;
const int TypedOutChars = 3000;
const int RestPiece = 8192;
const qint64 MaxReplyBytes = 4 * 1024 * 1024;
// Dynamic property set on a reply that exceeded the cap. It has to be set before abort(), because
// onNetworkReply uses it to tell this cancellation from a network error.
const char *const TooLargeProperty = "mvdriverTooLarge";
const qint64 ReadAheadBytes = 256 * 1024;

// Built anew for each request, so a language switch takes effect with the next question. The
// manual's path is only text inside the prompt; nothing here opens that file.
QString systemPrompt()
{
    if (MyLinguist::instance()->currentLanguage() == QLatin1String("Chinese"))
        return QStringLiteral("你是Morvu变频器的友好技术顾问，能够回答关于Morvu变频器和电机控制的问题。请参考手册 %1 "
                              "来回答问题。回答要专业、简洁、有针对性。如果用户问的问题不清楚，请引导用户提供更具体的信息。")
            .arg(QStringLiteral("./pdf/MV200 User Manual/Morvu MV200系列通用矢量型变频器用户手册-ZN.pdf"));
    return QStringLiteral("You are a friendly technical advisor for frequency inverters, able to answer questions about "
                          "Morvu frequency inverters and motor control. Please refer to the manual at %1 when "
                          "answering questions. Your answers should be professional, concise, and focused. If the "
                          "user's question is unclear, guide them to provide more specific information.")
        .arg(QStringLiteral("./pdf/MV200 User Manual/Morvu MV200 series general vector inverter user manual.pdf"));
}

// A key travels in a header: printable ASCII only, no blanks or line breaks.
bool usableKey(const QString &key)
{
    if (key.isEmpty() || key.size() > 512)
        return false;
    for (const QChar c : key) {
        // Accepts 0x21 to 0x7E: the space (0x20) and everything below it fail, and so do DEL
        // (0x7F) and everything above it.
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return false;
    }
    return true;
}
} // namespace

QString AiDialog::apiKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/MVDriver/chat-api-key");
}

// The environment variable wins over the file. Once it holds anything but blanks the file is not
// consulted, so an unusable value there gives an empty key rather than falling back. An empty
// result puts the dialog in offline mode.
QString AiDialog::apiKey()
{
    const QString fromEnvironment = qEnvironmentVariable(ApiKeyVariable).trimmed();
    if (!fromEnvironment.isEmpty())
        return usableKey(fromEnvironment) ? fromEnvironment : QString();
    QFile file(apiKeyFile());
    if (!file.exists())
        return QString();
    // Any single one of these bits is enough to have the file ignored: mode 0640 is refused
    // because of ReadGroup, while 0600 passes.
    const QFileDevice::Permissions open = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (file.permissions() & open) {
        qDebug().noquote() << "Chat key file ignored: others may read it; make it readable by its owner only:"
                           << apiKeyFile();
        return QString();
    }
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Trimming drops the line break that editors leave at the end of a file, which usableKey would
    // otherwise reject. Reading stops at 1024 bytes, so a wrong, huge file is not loaded.
    const QString key = QString::fromUtf8(file.read(1024)).trimmed();
    return usableKey(key) ? key : QString();
}

AiDialog::AiDialog(QWidget *parent)
    : QDialog(parent)
    , manager(new QNetworkAccessManager(this))
    , typingTimer(new QTimer(this))
    , scrollTimer(new QTimer(this))
{
    typingTimer->setInterval(10);
    scrollTimer->setInterval(100);
    // Starting a running timer restarts it, so a burst of range changes while bubbles grow ends in
    // one scroll, 100 ms after the last change.
    scrollTimer->setSingleShot(true);
    // Address and key are read when the dialog is built; sendChatRequest uses these stored values
    // and does not look at the settings, environment or file again.
    baseAddress = WebAddress::configured(BaseAddressKey, BaseAddressDefault);
    key = apiKey();

    setWindowTitle(tr("Morvu AI Assistant"));
    setMinimumSize(650, 800);
    setWindowIcon(QIcon(QStringLiteral(":/Pictures/AI.svg")));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog {  background-color: #F5F5F5;}"));

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(10, 10, 10, 10);
    mainLayout->setSpacing(10);
    scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    messageColumn = new QWidget(scrollArea);
    messageLayout = new QVBoxLayout(messageColumn);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    messageLayout->setSpacing(5);
    // This stretch stays the last item of the column and pushes the bubbles to the top. New
    // bubbles go in at count() - 1, so anything added behind it would break their order.
    messageLayout->addStretch(10);
    scrollArea->setWidget(messageColumn);
    mainLayout->addWidget(scrollArea, 1);

    auto *inputRow = new QHBoxLayout;
    inputRow->setContentsMargins(0, 0, 0, 0);
    inputRow->setSpacing(10);
    input = new QLineEdit(this);
    input->setPlaceholderText(tr("Please enter your question..."));
    input->setFixedHeight(36);
    input->setStyleSheet(QStringLiteral(
        "QLineEdit {  border-radius: 18px;  border: 1px solid #CCCCCC;  padding-left: 15px;  padding-right: 15px;}"));
    sendButton = new QPushButton(tr("Send"), this);
    sendButton->setFixedSize(80, 36);
    sendButton->setCursor(Qt::PointingHandCursor);
    sendButton->setStyleSheet(QStringLiteral(
        "QPushButton {  background-color: #1E88E5;  color: white;  border-radius: 18px;  font-weight: bold;}"
        "QPushButton:hover {  background-color: #1976D2;}QPushButton:pressed {  background-color: #1565C0;}"));
    inputRow->addWidget(input);
    inputRow->addWidget(sendButton);
    mainLayout->addLayout(inputRow);

    connect(scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int max) {
        // A maximum of 0 means the whole column fits in the view and there is nothing to scroll.
        if (max > 0)
            scrollTimer->start();
    });
    connect(sendButton, &QPushButton::clicked, this, &AiDialog::onSendMessageClicked);
    connect(input, &QLineEdit::returnPressed, this, &AiDialog::onSendMessageClicked);
    connect(manager, &QNetworkAccessManager::finished, this, &AiDialog::onNetworkReply);
    connect(typingTimer, &QTimer::timeout, this, &AiDialog::onSimulateTyping);
    connect(scrollTimer, &QTimer::timeout, this, &AiDialog::scrollToEnd);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &AiDialog::changeLanguage);

    // The greeting goes straight to convertMarkdown, without escaping, because its translated text
    // carries a <br> that has to work as markup.
    addBubble(tr("Morvu AI Assistant"),
              convertMarkdown(tr("Hello, I am Morvu AI Assistant.<br>You can ask me questions about frequency inverters.")),
              false);
    QTimer::singleShot(100, this, [this] {
        for (QTextEdit *edit : findChildren<QTextEdit *>()) {
            QTextCursor cursor = edit->textCursor();
            cursor.clearSelection();
            edit->setTextCursor(cursor);
        }
        scrollToEnd();
    });
}

AiDialog::~AiDialog()
{
    // The manager is a child, so it is destroyed by the base class after this class's members are
    // gone. Cutting its connections to the dialog here keeps a late finished signal from reaching
    // onNetworkReply, which uses those members.
    manager->disconnect(this);
}

void AiDialog::scrollToEnd()
{
    if (scrollArea && scrollArea->verticalScrollBar())
        scrollArea->verticalScrollBar()->setValue(scrollArea->verticalScrollBar()->maximum());
}

// For text that is not yet HTML: markdownToHtml escapes it, so a tag typed by the user is shown as
// characters. addBubble expects finished HTML instead.
void AiDialog::addMessage(const QString &sender, const QString &message, bool isUser)
{
    addBubble(sender, markdownToHtml(message), isUser);
}

MessageWidget *AiDialog::addBubble(const QString &sender, const QString &html, bool isUser)
{
    // The system role is recognised by comparing with the translated word, so callers must pass
    // tr("System") itself. The roles are 0 for the user, 1 for the assistant and 2 for system
    // notices.
    const int role = sender == tr("System") ? 2 : (isUser ? 0 : 1);
    auto *bubble = new MessageWidget(QString(), html, role, messageColumn);
    bubble->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    const int at = messageLayout->count() - 1; // before the final stretch
    if (role == 0) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // The stretch in front of the bubble pushes the user's messages to the right; the other
        // roles go into the column directly.
        row->addStretch(1);
        row->addWidget(bubble);
        messageLayout->insertLayout(at, row);
    } else {
        messageLayout->insertWidget(at, bubble);
    }
    messageLayout->setSpacing(2);
    // The bubble may be gone by the time the timer fires: sendChatRequest deletes the
    // "Thinking..." bubble at once when no request could be posted, and a quick reply removes it
    // too.
    QPointer<MessageWidget> guard(bubble);
    // A zero timeout runs once control is back in the event loop, so the size is adjusted after
    // the caller has finished changing the layout.
    QTimer::singleShot(0, this, [this, guard] {
        if (!guard)
            return;
        guard->updateGeometry();
        guard->adjustSize();
        scrollToEnd();
        if (QTextEdit *edit = guard->findChild<QTextEdit *>()) {
            QTextCursor cursor = edit->textCursor();
            cursor.clearSelection();
            edit->setTextCursor(cursor);
        }
    });
    return bubble;
}

// Takes HTML, not plain text: text that comes from outside, such as a network error string, has to
// be escaped by the caller.
void AiDialog::addSystemNotice(const QString &html)
{
    addBubble(tr("System"), html, false);
    scrollToEnd();
}

void AiDialog::onSendMessageClicked()
{
    const QString text = input->text().trimmed();
    if (text.isEmpty())
        return;
    input->clear();
    addMessage(tr("You"), text, true);
    QJsonObject entry;
    entry.insert(QStringLiteral("role"), QStringLiteral("user"));
    entry.insert(QStringLiteral("content"), text);
    // The entry must be in the history before the request is sent, since sendChatRequest builds
    // its messages from the history and ignores its argument.
    history.append(entry);
    sendChatRequest(text);
    scrollToEnd();
}

void AiDialog::sendChatRequest(const QString &)
{
    // The answer still being typed is shown whole before the next one comes.
    if (typingTarget && typingPosition < typedHtml.size())
        typingTarget->setText(typedHtml);
    typingTimer->stop();
    typingTarget = nullptr;
    // A position equal to the size means nothing is left to type, which is the same state that
    // onSimulateTyping reaches at the end of an answer.
    typingPosition = typedHtml.size();

    // Checked before the "Thinking..." bubble is made, so in offline mode only the notice appears
    // and nothing has to be removed.
    if (key.isEmpty() || !WebAddress::isAcceptable(baseAddress)) {
        qDebug().noquote() << "Chat assistant offline:" << (key.isEmpty() ? "no API key" : "no https address");
        addSystemNotice(tr("Error: Unable to establish secure connection. The assistant will operate in offline mode."));
        return;
    }
    MessageWidget *thinking =
        addBubble(tr("Morvu AI Assistant"), QStringLiteral("<i>") + tr("Thinking...") + QStringLiteral("</i>"), false);

    QJsonArray messages;
    QJsonObject system;
    system.insert(QStringLiteral("role"), QStringLiteral("system"));
    system.insert(QStringLiteral("content"), systemPrompt());
    // The system prompt is put in front of each request and is not kept in the history, so it
    // neither uses up the window nor drops out of it.
    messages.append(system);
    // Only the newest HistoryWindow entries are sent. qMax keeps the start index at 0 while the
    // history is still shorter than that.
    for (int i = qMax(0, history.size() - HistoryWindow); i < history.size(); ++i)
        messages.append(history.at(i));
    QJsonObject body;
    body.insert(QStringLiteral("model"), QStringLiteral("deepseek-chat"));
    body.insert(QStringLiteral("messages"), messages);
    // Without streaming the answer is one JSON document, which is why onNetworkReply parses only
    // once, after the reply has finished.
    body.insert(QStringLiteral("stream"), false);

    QUrl url = WebAddress::joined(baseAddress, QStringLiteral("/v1/chat/completions"));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    // Redirects are not followed, so the Authorization header is not carried on to another
    // address. A 3xx answer reaches onNetworkReply without a network error and is reported there
    // by its status.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = url.isEmpty() ? nullptr : manager->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    if (!reply) {
        delete thinking;
        addSystemNotice(tr("Error: Unable to establish secure connection. The assistant will operate in offline mode."));
        return;
    }
    waiting.insert(reply, thinking);
    // The size cap holds while the answer arrives: one that announces more,
    // or keeps coming past it, is cut off at once. The answer is taken out
    // of the reply as it comes, and the reply's own buffer is bounded, so the
    // network thread reads no further ahead than that.
    reply->setReadBufferSize(ReadAheadBytes);
    // Runs on metaDataChanged, to catch an announced length before the body is read, and on
    // readyRead. abort() can run onNetworkReply before it returns, and that takes this entry out
    // of bodies, so the reference body must not be used after either abort() and the property must
    // be set before it.
    auto take = [this, reply] {
        QByteArray &body = bodies[reply];
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A reply need not announce its length, for example with chunked transfer; then only the
        // count of received bytes below applies the cap.
        if (length.isValid() && length.toLongLong() > MaxReplyBytes) {
            reply->setProperty(TooLargeProperty, true);
            reply->abort();
            return;
        }
        // Asks for one byte more than the cap allows: a body of exactly 4194304 bytes passes,
        // while byte 4194305 proves it too large. The stored body therefore never grows beyond the
        // cap plus one.
        body += reply->read(MaxReplyBytes + 1 - body.size());
        if (body.size() > MaxReplyBytes) {
            body.clear();
            reply->setProperty(TooLargeProperty, true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, take);
    connect(reply, &QNetworkReply::readyRead, this, take);
}

void AiDialog::onNetworkReply(QNetworkReply *reply)
{
    // This slot runs on a signal of the reply's own completion, so the reply may only be deleted
    // later, from the event loop.
    reply->deleteLater();
    // Taking the entry out of the map ends the wait whatever the outcome; the QPointer covers a
    // bubble that has already been destroyed.
    if (QPointer<MessageWidget> thinking = waiting.take(reply)) {
        messageLayout->removeWidget(thinking);
        delete thinking.data();
    }
    QByteArray body = bodies.take(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!reply->property(TooLargeProperty).toBool() && reply->error() == QNetworkReply::NoError) {
        // Collects what was still buffered and not yet taken. Example: with 4194300 bytes stored,
        // at most 5 more are read, which is enough to exceed the cap; bytes left in the reply
        // after that also count as too large.
        body += reply->read(MaxReplyBytes + 1 - body.size());
        if (body.size() > MaxReplyBytes || reply->bytesAvailable() > 0)
            reply->setProperty(TooLargeProperty, true);
    }
    // Has to come before the error branches: abort() leaves a cancellation error on the reply,
    // which would otherwise be shown instead of the size notice.
    if (reply->property(TooLargeProperty).toBool()) {
        addSystemNotice(tr("Error: %1").arg(tr("the answer is too large")));
    } else if (reply->error() == QNetworkReply::SslHandshakeFailedError) {
        addSystemNotice(tr("Error: TLS initialization failed. Please check your SSL configuration."));
    } else if (reply->error() != QNetworkReply::NoError) {
        // Notices are shown as HTML and the error string can quote outside text, so it is escaped
        // first.
        addSystemNotice(tr("Error: %1").arg(reply->errorString().toHtmlEscaped()));
    } else if (status < 200 || status > 299) {
        addSystemNotice(tr("Error: %1").arg(tr("the service answered with status %1").arg(status)));
    } else {
        // Malformed JSON gives a null document, whose choices are empty, so it ends in the debug
        // line below. Members missing further down yield an empty text rather than a failure.
        const QJsonDocument doc = QJsonDocument::fromJson(body);
        const QJsonArray choices = doc.object().value(QStringLiteral("choices")).toArray();
        if (doc.isObject() && !choices.isEmpty()) {
            const QString text =
                choices.at(0).toObject().value(QStringLiteral("message")).toObject().value(QStringLiteral("content")).toString();
            QJsonObject entry;
            entry.insert(QStringLiteral("role"), QStringLiteral("assistant"));
            entry.insert(QStringLiteral("content"), text);
            // The history keeps the raw answer, not its HTML, because it is sent back to the
            // service with later questions.
            history.append(entry);
            // Several requests can be under way at once, as sending is not blocked while one
            // waits. If another answer arrives during typing, the earlier one is completed before
            // its typing state is overwritten.
            if (typingTarget && typingPosition < typedHtml.size())
                typingTarget->setText(typedHtml);
            // Position 0 makes the first tick replace the bubble's empty text; later ticks append.
            typingPosition = 0;
            typedHtml = markdownToHtml(text);
            auto *bubble = new MessageWidget(QString(), QString(), 1, messageColumn);
            bubble->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
            messageLayout->insertWidget(messageLayout->count() - 1, bubble);
            typingTarget = bubble;
            typingTimer->start();
        } else {
            qDebug().noquote() << "Chat reply without an answer";
        }
    }
    scrollToEnd();
}

void AiDialog::onSimulateTyping()
{
    if (typingPosition < typedHtml.size()) {
        // Typed out at first; past that the rest follows in large pieces, so
        // a long answer is shown within a few seconds. Each piece is only
        // appended to what the bubble shows, never laid out again as a whole.
        const int length = typingPosition < TypedOutChars ? TypingPiece : RestPiece;
        // mid() returns a shorter piece at the end, and the position advances by what was
        // returned. An HTML text of 70 characters goes out as 30, 30 and 10, and the fourth tick
        // stops the timer.
        const QString piece = typedHtml.mid(typingPosition, length);
        if (typingTarget) {
            if (typingPosition == 0)
                typingTarget->setText(piece);
            else
                typingTarget->appendText(piece);
            typingTarget->updateGeometry();
            typingTarget->adjustSize();
            messageColumn->updateGeometry();
            typingTarget->update();
            messageColumn->update();
            scrollToEnd();
        }
        // Advances even when the bubble no longer exists, so the timer still comes to its end.
        typingPosition += piece.size();
        return;
    }
    typingTimer->stop();
    typingTarget = nullptr;
    scrollToEnd();
}

void AiDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The horizontal scroll bar is switched off, so the column's minimum width is tied to the
    // viewport at each resize.
    messageColumn->setMinimumWidth(scrollArea->viewport()->width());
    messageColumn->updateGeometry();
    scrollToEnd();
}

// Bubbles already shown keep the language they were written in; only the title, the placeholder
// and the button are renewed.
void AiDialog::changeLanguage()
{
    setWindowTitle(tr("Morvu AI Assistant"));
    input->setPlaceholderText(tr("Please enter your question..."));
    sendButton->setText(tr("Send"));
}

QString AiDialog::markdownToHtml(const QString &text)
{
    // Escaping must come before the conversion: convertMarkdown does not escape, so afterwards the
    // tags in its result are its own and those in the answer appear as text.
    const QString escaped = text.toHtmlEscaped();
    const QString html = convertMarkdown(escaped);
    // Every construct adds markup far longer than its marks (a run of
    // backticks becomes a string of empty code blocks); past a bound the
    // answer is shown as plain text, which escaping grows at most 6 times.
    if (html.size() <= MaxMarkdownGrowth * qint64(text.size()) + MarkdownSlack)
        return html;
    // qMax avoids a division by zero for an empty text.
    qDebug().noquote() << "Chat answer shown as plain text: its markup would grow it" << html.size() / qMax(1, text.size())
                       << "times";
    QString plain = escaped;
    plain.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<div style='max-width:100%; overflow-wrap:break-word; word-break:break-word;'>") + plain
        + QStringLiteral("</div>");
}

namespace {

// Inline marks stand in the text as private-use characters until the lines
// are known, so that each line and list item can close what it holds open.
enum Inline { Pre, Code, Strong, Em };
// Worked values: Strong is kind 2, so it opens with 0xE004 and closes with 0xE005; Em uses 0xE006
// and 0xE007, directly below kPreLineBreak. A fifth kind would collide with that character unless
// it and kMarkLast are moved up.
const ushort kMarkBase = 0xE000;        // open of kind k: base + 2k, close: base + 2k + 1
const QChar kPreLineBreak(ushort(0xE008)); // a line feed inside a fenced block
const ushort kMarkLast = 0xE008;

QChar openMark(Inline kind)
{
    return QChar(ushort(kMarkBase + 2 * kind));
}

QChar closeMark(Inline kind)
{
    return QChar(ushort(kMarkBase + 2 * kind + 1));
}

QString openTag(int kind)
{
    switch (kind) {
    case Pre:
        return QStringLiteral("<pre style='background-color:#f0f0f0; padding:6px; border-radius:4px; "
                              "font-family:monospace; font-size:10pt; max-width:100%; overflow-x:auto; "
                              "white-space:pre-wrap; word-break:break-all;'>");
    case Code:
        return QStringLiteral("<code style='background-color:#f0f0f0; padding:1px 3px; border-radius:2px; "
                              "font-family:monospace; font-size:10pt;'>");
    case Strong:
        return QStringLiteral("<strong>");
    default:
        return QStringLiteral("<em>");
    }
}

QString closeTag(int kind)
{
    switch (kind) {
    case Pre:
        return QStringLiteral("</pre>");
    case Code:
        return QStringLiteral("</code>");
    case Strong:
        return QStringLiteral("</strong>");
    default:
        return QStringLiteral("</em>");
    }
}

// The content of code: marks that would otherwise be read as markup are
// written as character references. In a fenced block line feeds are kept
// apart too, so that its lines are never taken for list items or headings.
QString literal(QString content, bool keepLines)
{
    // '#' has to be replaced first, because the other references contain one: done last, it would
    // turn "&#42;" into "&&#35;42;".
    content.replace(QLatin1Char('#'), QStringLiteral("&#35;"));
    content.replace(QLatin1Char('*'), QStringLiteral("&#42;"));
    content.replace(QLatin1Char('\\'), QStringLiteral("&#92;"));
    if (keepLines)
        content.replace(QLatin1Char('\n'), kPreLineBreak);
    return content;
}

// Replaces each match by the kind's marks around its (literal) content.
QString marked(const QString &text, const QRegularExpression &pattern, Inline kind,
               bool asLiteral = false, bool keepLines = false)
{
    QString out;
    int last = 0;
    // Each pattern must hold its content in group 1. With the strong pattern, "a **b** c" gives "a
    // ", an open mark, "b" and a close mark; last is then 7, and " c" is added after the loop.
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.midRef(last, m.capturedStart() - last);
        out += openMark(kind);
        out += asLiteral ? literal(m.captured(1), keepLines) : m.captured(1);
        out += closeMark(kind);
        last = m.capturedEnd();
    }
    return out + text.midRef(last);
}

// One line or list item: reopens what an earlier line left open, turns the
// marks into tags so that every close matches the innermost open (an inner
// element is closed and reopened around a close that cuts across it), and
// closes what is still open at its end; `open` carries that to the next line.
QString inlineHtml(const QString &content, QVector<int> &open)
{
    QString out;
    for (int kind : qAsConst(open))
        out += openTag(kind);
    for (const QChar c : content) {
        const ushort u = c.unicode();
        if (u < kMarkBase || u > kMarkLast) {
            out += c;
            continue;
        }
        if (c == kPreLineBreak) {
            out += QStringLiteral("<br>");
            continue;
        }
        // An even offset from the base opens a kind and an odd one closes it: 0xE005 has offset 5,
        // so it is the close of kind 2, Strong.
        const int kind = (u - kMarkBase) / 2;
        if ((u - kMarkBase) % 2 == 0) {
            open.append(kind);
            out += openTag(kind);
            continue;
        }
        // A close whose kind is not open is dropped, so no stray end tag is written.
        const int at = open.lastIndexOf(kind);
        if (at < 0)
            continue;
        // Example: with Strong and then Em open, a close of Strong writes </em></strong><em>, and
        // the list keeps Em alone.
        for (int i = open.size() - 1; i > at; --i)
            out += closeTag(open.at(i));
        out += closeTag(kind);
        open.remove(at);
        for (int i = at; i < open.size(); ++i)
            out += openTag(open.at(i));
    }
    // The tags are closed but the list is left as it is; that is how the next line knows what to
    // reopen.
    for (int i = open.size() - 1; i >= 0; --i)
        out += closeTag(open.at(i));
    return out;
}

} // namespace

QString AiDialog::convertMarkdown(QString text)
{
    using RE = QRegularExpression;
    // The marks are the converter's own: any in the answer are dropped.
    for (QChar &c : text) {
        if (c.unicode() >= kMarkBase && c.unicode() <= kMarkLast)
            c = QChar::ReplacementCharacter;
    }
    static const RE fence(QStringLiteral("```([^`]*?)```"));
    static const RE code(QStringLiteral("`([^`]+?)`"));
    // Fences go before single backticks, which would otherwise match inside them. Both go before
    // the other patterns, so that stars and backslashes in code are already references when those
    // run.
    text = marked(text, fence, Pre, true, true);
    text = marked(text, code, Code, true);
    // Rules are replaced before emphasis, since the star patterns could take a line of stars
    // apart. The line loop later recognises the result by its "<hr " start; an answer cannot
    // imitate it, as its own '<' arrives escaped.
    text.replace(RE(QStringLiteral("^(---+|___+|\\*\\*\\*+)\\s*$"), RE::MultilineOption),
                 QStringLiteral("<hr style='border-top: 1px solid #ddd; margin: 10px 0;'>"));
    // Two-part fractions first: \frac{a}{b} becomes a/b. A \frac that did not fit this form is
    // handled below, where it keeps its braces' content, just as \text{Hz} becomes Hz.
    text.replace(RE(QStringLiteral("\\\\frac\\{([^{}]+)\\}\\{([^{}]+)\\}")), QStringLiteral("\\1/\\2"));
    {
        static const RE command(QStringLiteral("\\\\(text|frac|times|approx|over)\\{([^{}]+)\\}"));
        QString out;
        int last = 0;
        auto it = command.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            out += text.mid(last, m.capturedStart() - last);
            const QString name = m.captured(1);
            if (name == QLatin1String("times"))
                out += QStringLiteral("×");
            else if (name == QLatin1String("approx"))
                out += QStringLiteral("≈");
            else if (name == QLatin1String("over"))
                out += QStringLiteral("/");
            else
                out += m.captured(2);
            last = m.capturedEnd();
        }
        text = out + text.mid(last);
    }
    static const RE strong(QStringLiteral("\\*\\*([^*]*?)\\*\\*"));
    // A lone pair of stars left by an unpaired "**" stays as it is.
    static const RE em(QStringLiteral("\\*([^*]+?)\\*"));
    // Strong must precede emphasis: on "**a**" the single-star pattern would match the inner "*a*"
    // and leave two stray stars.
    text = marked(text, strong, Strong);
    text = marked(text, em, Em);

    enum Kind { None, Ordered, Bullet };
    static const RE orderedLine(QStringLiteral("^(\\s*)(\\d+)\\.(\\s+)(.*)$"));
    static const RE bulletLine(QStringLiteral("^(\\s*)([\\-\\x{2022}])\\s+(.*)$"));
    // At most four hashes count, matching the four entries of headingStyles, which is indexed by
    // the number of hashes minus one. A line with five is treated as ordinary text.
    static const RE headingLine(QStringLiteral("^(#{1,4})\\s+(.*)$"));
    static const char *const headingStyles[] = {
        "margin:8px 0px; max-width:100%; font-weight:bold; color:#333;",
        "margin:6px 0px; max-width:100%; font-weight:bold; color:#333;",
        "margin:5px 0px; max-width:100%; font-weight:bold; color:#333;",
        "margin:4px 0px; max-width:100%; font-weight:bold; color:#333;"};
    QVector<int> openInline;
    QStringList out;
    QString block;
    Kind kind = None;
    // Level of the previous list line; it is meaningful only while kind is not None.
    int level = 0;
    // The levels actually opened, innermost last: a list that skips levels
    // opens one, and closing must not close more than was opened.
    QVector<int> opened;
    auto openLevel = [&](int l, Kind k) {
        block += QStringLiteral("<div style='margin-left:%1px;'>").arg(20 * l);
        block += k == Ordered ? QStringLiteral("<ol style='margin:0px; padding-left:20px;'>")
                              : QStringLiteral("<ul style='margin:0px; padding-left:20px;'>");
        opened.append(l);
    };
    // Writes the end tag for the current kind, so kind must not change until the open levels have
    // been closed; closeList resets it last for that reason.
    auto closeLevel = [&] {
        block += kind == Ordered ? QStringLiteral("</ol>") : QStringLiteral("</ul>");
        block += QStringLiteral("</div>");
        opened.removeLast();
    };
    auto closeList = [&] {
        while (!opened.isEmpty())
            closeLevel();
        block += QStringLiteral("</div>");
        out << block;
        block.clear();
        kind = None;
    };
    // A line without text of its own (a blank line, a rule) carries what is
    // open past it without opening anything.
    auto inlineLine = [&](const QString &content) {
        return content.isEmpty() ? content : inlineHtml(content, openInline);
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        Kind lineKind = None;
        int lineLevel = 0;
        QString item;
        QRegularExpressionMatch m = orderedLine.match(line);
        if (m.hasMatch()) {
            lineKind = Ordered;
            // Two leading blanks make one level, rounded down: 3 blanks give level 1, 4 give level
            // 2.
            lineLevel = m.captured(1).size() / 2;
            bool ok = false;
            const int number = m.captured(2).toInt(&ok);
            // The number is written into the item because a list may be closed and reopened
            // between items, and would otherwise count from 1 again. A number too large for int
            // becomes 0. The text is inserted last, so a "%1" or "%2" in it is not taken for a
            // placeholder.
            item = QStringLiteral("<li value='%1'>%2</li>").arg(ok ? number : 0).arg(inlineLine(m.captured(4)));
        } else if ((m = bulletLine.match(line)).hasMatch()) {
            lineKind = Bullet;
            lineLevel = m.captured(1).size() / 2;
            item = QStringLiteral("<li>") + inlineLine(m.captured(3)) + QStringLiteral("</li>");
        }
        // Any line that is not an item, a blank one included, ends the list before it is written,
        // which keeps the output in source order.
        if (lineKind == None) {
            if (kind != None)
                closeList();
            if ((m = headingLine.match(line)).hasMatch()) {
                const int h = m.captured(1).size();
                // Both %1 places take the heading level; the text again comes last, so percent
                // signs in it stay untouched.
                out << QStringLiteral("<h%1 style='%2'>%3</h%1>")
                           .arg(h)
                           .arg(QLatin1String(headingStyles[h - 1]))
                           .arg(inlineLine(m.captured(2)));
            } else if (line.startsWith(QLatin1String("<hr "))) {
                out << line;
            } else {
                out << inlineLine(line);
            }
            continue;
        }
        // A block holds one kind only: a bullet after numbered items ends their list, even when it
        // is indented.
        if (kind != None && lineKind != kind)
            closeList();
        if (kind == None) {
            block = QStringLiteral("<div style='margin:3px 0px; max-width:100%;'>");
            kind = lineKind;
            openLevel(lineLevel, lineKind);
        } else if (lineLevel > level) {
            openLevel(lineLevel, lineKind);
        } else if (lineLevel < level) {
            // Example: after levels 0 and 2, an item at level 1 closes 2, keeps 0 and opens 1.
            // Going back from 1 to 0 closes both and starts a new list at 0.
            while (!opened.isEmpty() && opened.last() >= lineLevel)
                closeLevel();
            openLevel(lineLevel, lineKind);
        }
        block += item;
        level = lineLevel;
    }
    if (kind != None)
        closeList();

    // A whole list is one entry here, so no <br> falls between its items; a blank line is an empty
    // entry, which gives two <br> between paragraphs.
    QString html = out.join(QStringLiteral("<br>"));
    html.replace(RE(QStringLiteral("<br><br><br>+")), QStringLiteral("<br><br>"));
    return QStringLiteral("<div style='max-width:100%; overflow-wrap:break-word; word-break:break-word;'>") + html
        + QStringLiteral("</div>");
}
