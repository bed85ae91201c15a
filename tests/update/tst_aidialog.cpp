/*
 * Runs the assistant dialog against a loopback HTTPS server and checks what it sends, what it
 * shows and how it converts markdown. Each test gets a fresh server and key from init(), registers
 * a reply for the chat path, types into a real AiDialog and waits in settle() until the reply has
 * been typed out. The reply must be registered and the settings written before the dialog is used.
 * A message handler collects log lines over the whole run, and cleanupTestCase() searches them for
 * the key. The markdown tests call the converter directly and compare exact markup or its size and
 * nesting, while the last tests drive MessageWidget alone.
 */
#include "testmain.h"

#include "aidialog.h"
#include "loopbackserver.h"
#include "messagewidget.h"
#include "myinifile.h"
#include "webaddress.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QTextEdit>
#include <QTimer>

namespace {

// init() puts this in the environment and replies() may put it in the key file. Tests then expect
// it in the authorization header, and look for it in bubbles and log lines, where it must not turn
// up.
const QByteArray Key = "sk-0123456789abcdef0123456789abcdef";
// Replies are registered under this path, and the recorded request must carry the same one.
const QString ChatPath = QStringLiteral("/v1/chat/completions");

// Everything the program logs, to show the key never appears in it.
QStringList &captured()
{
    // A function-local static is built on first use, so the list exists whenever the message
    // handler is first called.
    static QStringList lines;
    return lines;
}

// Filled by initTestCase(). capture() passes messages on to it when it is not null, and
// cleanupTestCase() puts it back.
QtMessageHandler previousHandler = nullptr;

// Where the markup does not nest: the first close that does not match the
// innermost open element, or an element left open; empty when it nests.
QString misnested(const QString &html)
{
    // Group 1 holds the slash of a closing tag and is empty for an opening one; group 2 is the
    // element name. Attributes are skipped up to the closing bracket. Escaped text has no literal
    // angle brackets, so it cannot be taken for a tag.
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-z0-9]+)[^>]*>"));
    QStringList open;
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Line breaks and rules have no closing tag; pushing them on the stack would report every
        // element around them as misnested.
        const QString name = m.captured(2);
        if (name == QLatin1String("br") || name == QLatin1String("hr"))
            continue;
        if (m.captured(1).isEmpty()) {
            open << name;
        } else if (open.isEmpty() || open.last() != name) {
            // Opening strong, then em, then closing strong stops here, because em is the innermost
            // open element. A close with nothing open gets here too and is reported with an empty
            // name.
            return QStringLiteral("</%1> at %2 closes <%3>")
                .arg(name)
                .arg(m.capturedStart())
                .arg(open.isEmpty() ? QString() : open.last());
        } else {
            open.removeLast();
        }
    }
    // Names still on the stack were never closed, and are listed outermost first.
    return open.isEmpty() ? QString() : QStringLiteral("left open: ") + open.join(QLatin1Char(' '));
}

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The line is stored before it is forwarded, so it is kept whatever the previous handler does
    // with it.
    captured() << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Builds the smallest reply that carries an answer: the text sits in choices[0].message.content.
// QJsonDocument does the escaping, so the content may hold quotes or line breaks.
QByteArray answerBody(const QString &content)
{
    QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), content}};
    QJsonObject choice{{QStringLiteral("message"), message}};
    return QJsonDocument(QJsonObject{{QStringLiteral("choices"), QJsonArray{choice}}}).toJson();
}

// Tests take last() of this list as the newest bubble, so they rely on the children being found in
// the order they were added.
QList<MessageWidget *> bubbles(AiDialog &dialog)
{
    return dialog.findChildren<MessageWidget *>();
}

} // namespace

class TestAiDialog : public QObject
{
    Q_OBJECT

    TestPki pki;
    // Owns the current server. Its request list counts from the start of the current test, or from
    // a later useServer() call.
    QScopedPointer<LoopbackServer> server;

    // Takes ownership of s. The server has to be running before its address is written, because
    // the address contains the port. A dialog built afterwards then finds this server through the
    // settings file.
    void useServer(LoopbackServer *s)
    {
        // Deletes the server in use until now, so pointers or references to it must not be kept
        // across this call.
        server.reset(s);
        QVERIFY(server->start());
        writeIniValue(WebAddress::SettingsFile, AiDialog::BaseAddressKey, server->baseAddress());
    }

    // Sets the reply for the following chat requests. Inserting under the same path replaces the
    // earlier route, so a test can call this before each send to give each question its own
    // answer.
    void answer(const QByteArray &body, int status = 200)
    {
        LoopbackServer::Route route;
        route.status = status;
        route.body = body;
        server->routes.insert(ChatPath, route);
    }

    // Goes through the same widgets as a user. It takes the first line edit and the first push
    // button found in the dialog, so another one placed before them would break every test that
    // sends.
    static void send(AiDialog &dialog, const QString &text)
    {
        dialog.findChild<QLineEdit *>()->setText(text);
        dialog.findChild<QPushButton *>()->click();
    }

    // Waits until the replies are in and the typing has ended.
    static bool settle(AiDialog &dialog, LoopbackServer &server, int requests)
    {
        // Three conditions must hold in the same poll: enough requests have arrived, no
        // placeholder bubble is left, and the typing timer has stopped. Checking the timer alone
        // could succeed before the reply arrives. The result is false after 20 seconds.
        return QTest::qWaitFor(
            [&] {
                // The count is cumulative for the server, so a test with several questions passes
                // a running total. Passing 0 waits only for the placeholder and the timer.
                if (server.requests.size() < requests)
                    return false;
                for (MessageWidget *bubble : bubbles(dialog)) {
                    if (bubble->text().contains(QLatin1String("Thinking...")))
                        return false;
                }
                // The typing timer is recognised by its 10 ms interval. If that interval changes,
                // none is found and settle() runs into its timeout.
                QTimer *typing = nullptr;
                for (QTimer *timer : dialog.findChildren<QTimer *>()) {
                    if (timer->interval() == 10)
                        typing = timer;
                }
                return typing && !typing->isActive();
            },
            20000);
    }

private slots:
    void initTestCase()
    {
        // Installed before anything else, so messages logged while the certificates are made are
        // collected too.
        previousHandler = qInstallMessageHandler(capture);
        QVERIFY2(pki.makeTrusted(QDir::current().filePath(QStringLiteral("pki"))), qPrintable(pki.error));
    }

    // Runs before each test function and each data row. It undoes what a previous row of replies()
    // changed: the key variable is set again, a leftover key file is removed, and the settings
    // point to a new server with no recorded requests.
    void init()
    {
        qputenv(AiDialog::ApiKeyVariable, Key);
        QFile::remove(AiDialog::apiKeyFile());
        useServer(new LoopbackServer(pki.server, pki.serverKey));
    }

    void markdown_data()
    {
        // The second column is the expected markup without the outer wrapper, which markdown()
        // adds itself.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inner");
        QTest::newRow("fraction") << "\\frac{1}{2}" << "1/2";
        QTest::newRow("text command") << "5 \\text{kW}" << "5 kW";
        // The command becomes its symbol and the braced argument is dropped, so the 3 does not
        // appear. The next row shows the same for two commands in a row: both x and y disappear.
        QTest::newRow("times command") << "2 \\times{3} 4" << "2 × 4";
        QTest::newRow("approx and over") << "\\approx{x}\\over{y}" << "≈/";
        QTest::newRow("bold") << "a **word** b" << "a <strong>word</strong> b";
        QTest::newRow("italic") << "an *accent*" << "an <em>accent</em>";
        QTest::newRow("heading") << "## Wiring" << "<h2 style='margin:6px 0px; max-width:100%; font-weight:bold; color:#333;'>Wiring</h2>";
        QTest::newRow("rule") << "---" << "<hr style='border-top: 1px solid #ddd; margin: 10px 0;'>";
        QTest::newRow("inline code") << "set `F01.10`"
                                     << "set <code style='background-color:#f0f0f0; padding:1px 3px; border-radius:2px; "
                                        "font-family:monospace; font-size:10pt;'>F01.10</code>";
        // A change of list kind closes the whole first list block and starts a second one, with a
        // line break between them.
        QTest::newRow("bullets then numbers")
            << "- a\n- b\n1. c"
            << "<div style='margin:3px 0px; max-width:100%;'><div style='margin-left:0px;'><ul style='margin:0px; "
               "padding-left:20px;'><li>a</li><li>b</li></ul></div></div><br><div style='margin:3px 0px; "
               "max-width:100%;'><div style='margin-left:0px;'><ol style='margin:0px; padding-left:20px;'><li "
               "value='1'>c</li></ol></div></div>";
        // Three leading spaces give level 1, indented 20px. Numbers are carried over from the text
        // in the value attribute, so the nested item stays 2 and the outer list, reopened as a new
        // element, goes on with 3 instead of starting at 1.
        QTest::newRow("nested levels")
            << "1. a\n   2. b\n3. c"
            << "<div style='margin:3px 0px; max-width:100%;'><div style='margin-left:0px;'><ol style='margin:0px; "
               "padding-left:20px;'><li value='1'>a</li><div style='margin-left:20px;'><ol style='margin:0px; "
               "padding-left:20px;'><li value='2'>b</li></ol></div></ol></div><div style='margin-left:0px;'><ol "
               "style='margin:0px; padding-left:20px;'><li value='3'>c</li></ol></div></div>";
        // The level is the number of leading spaces halved and rounded down: six spaces give level
        // 3 and 60px. Only one nested list is opened for the three levels, so only one may be
        // closed on the way back.
        QTest::newRow("a list that skips levels closes what it opened")
            << "- a\n      - b\n- c"
            << "<div style='margin:3px 0px; max-width:100%;'><div style='margin-left:0px;'><ul style='margin:0px; "
               "padding-left:20px;'><li>a</li><div style='margin-left:60px;'><ul style='margin:0px; "
               "padding-left:20px;'><li>b</li></ul></div></ul></div><div style='margin-left:0px;'><ul "
               "style='margin:0px; padding-left:20px;'><li>c</li></ul></div></div>";
        // Four spaces give level 2 and 40px, again with a single nested list. Here no later item
        // brings the level back, so the end of the text has to close everything.
        QTest::newRow("a list that ends in a skipped level")
            << "1. a\n    2. b"
            << "<div style='margin:3px 0px; max-width:100%;'><div style='margin-left:0px;'><ol style='margin:0px; "
               "padding-left:20px;'><li value='1'>a</li><div style='margin-left:40px;'><ol style='margin:0px; "
               "padding-left:20px;'><li value='2'>b</li></ol></div></ol></div></div>";
        // The number is converted, not copied as text: 007 becomes 7.
        QTest::newRow("leading zeros") << "007. x"
                                       << "<div style='margin:3px 0px; max-width:100%;'><div style='margin-left:0px;'><ol "
                                          "style='margin:0px; padding-left:20px;'><li value='7'>x</li></ol></div></div>";
        // Six line breaks in a row shrink to four, so a long gap in an answer is shortened but
        // still visible.
        QTest::newRow("five empty lines") << "a\n\n\n\n\n\nb" << "a<br><br><br><br>b";
        // Text from outside never becomes markup.
        QTest::newRow("markup escaped") << "<img src=x onerror=alert(1)> & <b>no</b>"
                                        << "&lt;img src=x onerror=alert(1)&gt; &amp; &lt;b&gt;no&lt;/b&gt;";
        // Quotes are escaped as well as angle brackets, so the text could not end an attribute
        // value either.
        QTest::newRow("link escaped") << "<a href=\"file:///etc\">x</a>" << "&lt;a href=&quot;file:///etc&quot;&gt;x&lt;/a&gt;";
        // Marks that span lines close at the end of each line or item and
        // open again on the next, so the elements nest.
        const QString ul = "<div style='margin:3px 0px; max-width:100%;'><div style='margin-left:0px;'><ul "
                           "style='margin:0px; padding-left:20px;'>";
        // The shared opening and closing of a level 0 bullet list, which keeps the next rows down
        // to the marks inside the items.
        const QString ulEnd = "</ul></div></div>";
        // Bold starts on a plain line and ends inside an item. It is closed before the line break
        // and opened again inside the item, because an element may not reach across the item's
        // borders.
        QTest::newRow("bold from a line into a list item")
            << "**bold start\n- item one**\n- item two"
            << "<strong>bold start</strong><br>" + ul + "<li><strong>item one</strong></li><li>item two</li>" + ulEnd;
        QTest::newRow("italic across two items")
            << "- *a\n- b*" << ul + "<li><em>a</em></li><li><em>b</em></li>" + ulEnd;
        // Two marks are open at the end of the first item. They close innermost first and reopen
        // in their original order, italic outside bold, so that the bold can end before the italic
        // in the second item.
        QTest::newRow("bold inside italic across items")
            << "- *a **b\n- c** d*"
            << ul + "<li><em>a <strong>b</strong></em></li><li><em><strong>c</strong> d</em></li>" + ulEnd;
        QTest::newRow("code over two lines")
            << "`a\nb`"
            << "<code style='background-color:#f0f0f0; padding:1px 3px; border-radius:2px; font-family:monospace; "
               "font-size:10pt;'>a</code><br><code style='background-color:#f0f0f0; padding:1px 3px; "
               "border-radius:2px; font-family:monospace; font-size:10pt;'>b</code>";
        // The heading element ends with its line, so the bold is closed inside it and opened again
        // after the line break.
        QTest::newRow("bold from a heading into the next line")
            << "# **a\nb**"
            << "<h1 style='margin:8px 0px; max-width:100%; font-weight:bold; color:#333;'><strong>a</strong></h1>"
               "<br><strong>b</strong>";
        // Code wins over bold here: the first pair of asterisks stays as plain text, and the pair
        // inside the code is written as numeric entities, so it cannot be paired with the first.
        QTest::newRow("bold that cuts across code")
            << "**a `b** c`"
            << "**a <code style='background-color:#f0f0f0; padding:1px 3px; border-radius:2px; "
               "font-family:monospace; font-size:10pt;'>b&#42;&#42; c</code>";
        // Neither the dash nor the hash starts a list or heading inside the fence. The hash is
        // written as a numeric entity, and line ends become line breaks.
        QTest::newRow("list lines in a fenced block stay in it")
            << "```\n- x\n# y\n```"
            << "<pre style='background-color:#f0f0f0; padding:6px; border-radius:4px; font-family:monospace; "
               "font-size:10pt; max-width:100%; overflow-x:auto; white-space:pre-wrap; "
               "word-break:break-all;'><br>- x<br>&#35; y<br></pre>";
    }

    void markdown()
    {
        QFETCH(QString, text);
        QFETCH(QString, inner);
        const QString html = AiDialog::markdownToHtml(text);
        // The whole string is compared, so a change to any inline style in the converter also
        // needs a change in the table above.
        QCOMPARE(html, QStringLiteral("<div style='max-width:100%; overflow-wrap:break-word; word-break:break-word;'>")
                           + inner + QStringLiteral("</div>"));
        QCOMPARE(misnested(html), QString());
    }

    // Hostile answers: the markup stays within a constant factor of the
    // text, and every element the conversion opens is closed.
    void markdownStaysSmallAndBalanced_data()
    {
        QTest::addColumn<QString>("text");
        // Approximate length of each text in characters. The repeat count is n divided by roughly
        // the length of the pattern: the three characters of a one-letter code span are repeated
        // 20000 times.
        const int n = 60000;
        QTest::newRow("run of backticks") << QString(n, QLatin1Char('`'));
        QTest::newRow("one-letter code spans") << QStringLiteral("`a`").repeated(n / 3);
        QTest::newRow("headings") << QStringLiteral("# a\n").repeated(n / 4);
        QTest::newRow("rules") << QStringLiteral("---\n").repeated(n / 4);
        QTest::newRow("list kinds alternating") << QStringLiteral("1. a\n- b\n").repeated(n / 10);
        QTest::newRow("levels skipped up and down")
            << QStringLiteral("- first item with a few words in it\n      - second item, three levels in\n").repeated(n / 70);
        // Bold, italic and code each start in one line and end in a later one, so thousands of
        // closings and reopenings add to the output.
        QTest::newRow("marks spanning list items")
            << QStringLiteral("**bold start\n- item one**\n- item *two\n- `a\n- b`*\n").repeated(n / 40);
        QTest::newRow("fenced blocks around list lines")
            << QStringLiteral("```\n- x\n1. y\n``` **z\n").repeated(n / 20);
        QTest::newRow("prose with a little markup")
            << QStringLiteral("Set **F01.10** to `50` and check the *wiring*.\n\n").repeated(n / 50);
    }

    void markdownStaysSmallAndBalanced()
    {
        QFETCH(QString, text);
        const QString html = AiDialog::markdownToHtml(text);
        // The limit is linear: a factor times the input length plus a fixed allowance. Output that
        // grew with the square of the input would exceed it at this length. The failure message
        // gives the factor reached.
        QVERIFY2(html.size() <= AiDialog::MaxMarkdownGrowth * text.size() + AiDialog::MarkdownSlack,
                 qPrintable(QStringLiteral("%1 times").arg(double(html.size()) / text.size())));
        for (const char *tag : {"div", "ol", "ul", "li", "pre", "code", "h1", "strong", "em"}) {
            const QString name = QString::fromLatin1(tag);
            // An opening tag is counted only when a space or closing bracket follows the name, so
            // a longer name with the same beginning is not counted.
            QCOMPARE(html.count(QLatin1Char('<') + name + QLatin1Char(' ')) + html.count(QLatin1Char('<') + name + QLatin1Char('>')),
                     html.count(QStringLiteral("</") + name + QLatin1Char('>')));
        }
        QCOMPARE(misnested(html), QString());
        // Nothing is closed before it was opened, the wrapper last of all.
        int depth = 0;
        // Walks over each occurrence of the letters div and looks at the characters before it to
        // tell an opening from a closing tag.
        for (int at = html.indexOf(QLatin1String("div")); at >= 0; at = html.indexOf(QLatin1String("div"), at + 3)) {
            if (html.midRef(at - 1, 1) == QLatin1String("<"))
                ++depth;
            else if (html.midRef(at - 2, 2) == QLatin1String("</"))
                --depth;
            // The depth may fall to 0 only at the wrapper's own close. That tag ends the string,
            // and from its d to the end there are four characters, hence size minus 4.
            QVERIFY(depth > 0 || at == html.size() - 4);
        }
        QCOMPARE(depth, 0);
    }

    // Holds twelve exchanges in one dialog and examines the last request. Each round waits for the
    // typing to end, so every question is sent with the previous answer complete.
    void requestsCarryTheLastTenEntries()
    {
        AiDialog dialog;
        int n = 0;
        for (int i = 1; i <= 12; ++i) {
            answer(answerBody(QStringLiteral("answer %1 with **bold** text that is long enough to type in pieces").arg(i)));
            send(dialog, QStringLiteral("question %1").arg(i));
            // The server keeps all requests of this test, so the expected count rises by one per
            // round.
            QVERIFY(settle(dialog, *server, ++n));
        }
        QCOMPARE(server->requests.size(), 12);
        const LoopbackServer::Request last = server->requests.last();
        QCOMPARE(last.method, QByteArray("POST"));
        QCOMPARE(last.path, ChatPath);
        QCOMPARE(last.header("content-type"), QByteArray("application/json"));
        QCOMPARE(last.header("authorization"), QByteArray("Bearer " + Key));
        const QJsonObject body = QJsonDocument::fromJson(last.body).object();
        QCOMPARE(body.value(QStringLiteral("model")).toString(), QStringLiteral("deepseek-chat"));
        QCOMPARE(body.value(QStringLiteral("stream")), QJsonValue(false));
        const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
        // One system message followed by the ten newest history entries.
        QCOMPARE(messages.size(), 11);
        QCOMPARE(messages.at(0).toObject().value(QStringLiteral("role")).toString(), QStringLiteral("system"));
        QVERIFY(messages.at(0).toObject().value(QStringLiteral("content")).toString().contains(
            QStringLiteral("Morvu MV200 series general vector inverter user manual.pdf")));
        // History before the twelfth answer: q1 a1 ... q11 a11 q12; the last ten of it.
        QStringList whole;
        // History holds the answers as markdown, not as the converted markup that the bubbles
        // show.
        for (int i = 1; i <= 11; ++i)
            whole << QStringLiteral("user:question %1").arg(i)
                  << QStringLiteral("assistant:answer %1 with **bold** text that is long enough to type in pieces").arg(i);
        whole << QStringLiteral("user:question 12");
        // There are 23 entries, two for each of eleven rounds plus the last question. The final
        // ten start at index 13, which is answer 7, and end with question 12. The window may
        // therefore begin with an answer.
        const QStringList expected = whole.mid(whole.size() - 10);
        QStringList got;
        // Starts at 1 to skip the system message, which is not part of the history.
        for (int i = 1; i < messages.size(); ++i) {
            const QJsonObject m = messages.at(i).toObject();
            got << m.value(QStringLiteral("role")).toString() + QLatin1Char(':') + m.value(QStringLiteral("content")).toString();
        }
        QCOMPARE(got, expected);
        // Parsing and printing again gives the same bytes, so the body was sent in the indented
        // JSON form.
        QCOMPARE(QJsonDocument::fromJson(last.body).toJson(QJsonDocument::Indented), last.body);

        // The typing ended with the whole answer.
        const QList<MessageWidget *> all = bubbles(dialog);
        QCOMPARE(all.last()->role(), 1);
        QCOMPARE(all.last()->text(),
                 AiDialog::markdownToHtml(
                     QStringLiteral("answer 12 with **bold** text that is long enough to type in pieces")));
        // Twelve questions and twelve answers, plus one bubble that belongs to neither. No
        // placeholder bubble may be left over.
        QCOMPARE(all.size(), 1 + 24);
    }

    void replies_data()
    {
        // The mode selects the setup in replies(). The notice is compared as a beginning only, so
        // rows whose remaining text is not fixed give just the common prefix.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("notice"); // empty: no notice bubble
        QTest::newRow("401") << "401" << "Error: ";
        QTest::newRow("500") << "500" << "Error: ";
        QTest::newRow("untrusted certificate") << "stranger"
                                               << "Error: TLS initialization failed. Please check your SSL configuration.";
        QTest::newRow("connection refused") << "refused" << "Error: Connection refused";
        // The notice is empty because this reply adds no bubble at all; replies() treats the mode
        // separately from the other row with an empty notice.
        QTest::newRow("200 that is not JSON") << "html" << "";
        QTest::newRow("answer too large") << "huge" << "Error: the answer is too large";
        QTest::newRow("answer that never ends") << "endless" << "Error: the answer is too large";
        QTest::newRow("answer announced over the cap") << "announced" << "Error: the answer is too large";
        QTest::newRow("redirect not followed") << "302" << "Error: the service answered with status 302";
        // The word offline in this text also tells replies() that no request may reach a server.
        QTest::newRow("no API key: nothing sent")
            << "nokey" << "Error: Unable to establish secure connection. The assistant will operate in offline mode.";
        QTest::newRow("http address: nothing sent")
            << "http" << "Error: Unable to establish secure connection. The assistant will operate in offline mode.";
        QTest::newRow("key file readable by others: nothing sent")
            << "openfile" << "Error: Unable to establish secure connection. The assistant will operate in offline mode.";
        QTest::newRow("key file of the owner only") << "ownfile" << "";
    }

    // Prepares the server, key and settings for one mode, then sends a single question. All of the
    // setup comes before the dialog is built, so the dialog meets the finished state from its
    // start.
    void replies()
    {
        QFETCH(QString, mode);
        QFETCH(QString, notice);
        QScopedPointer<LoopbackServer> plain;
        // This certificate is not signed by the CA the process trusts, so the handshake fails and
        // no request is recorded.
        if (mode == QLatin1String("stranger"))
            useServer(new LoopbackServer(pki.stranger, pki.strangerKey));
        // Stops listening, but the settings still hold the port, so the connection is refused.
        if (mode == QLatin1String("refused"))
            server->close();
        // A second server without TLS takes over the address. The key stays set, so the address
        // scheme is the only thing that differs from a working setup.
        if (mode == QLatin1String("http")) {
            plain.reset(new LoopbackServer);
            QVERIFY(plain->start());
            writeIniValue(WebAddress::SettingsFile, AiDialog::BaseAddressKey, plain->baseAddress());
        }
        if (mode == QLatin1String("nokey"))
            qunsetenv(AiDialog::ApiKeyVariable);
        if (mode == QLatin1String("openfile") || mode == QLatin1String("ownfile")) {
            // The variable is removed so that the file is the only source of the key.
            qunsetenv(AiDialog::ApiKeyVariable);
            QDir().mkpath(QFileInfo(AiDialog::apiKeyFile()).absolutePath());
            QFile file(AiDialog::apiKeyFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file ends with a line break. The ownfile row expects the bare key in the header,
            // so the break has to be stripped on reading.
            file.write(Key + "\n");
            file.close();
            // Read and write for the owner is the accepted case; openfile adds read access for the
            // group and others and must be refused.
            QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
            if (mode == QLatin1String("openfile"))
                permissions |= QFile::ReadGroup | QFile::ReadOther;
            QVERIFY(file.setPermissions(permissions));
        }
        // The redirect target holds a valid answer, so a client that followed it would show a
        // normal bubble and leave the path in the server's list.
        if (mode == QLatin1String("302")) {
            LoopbackServer::Route route;
            route.status = 302;
            route.headers = "Location: " + server->baseAddress().toLatin1() + "/elsewhere\r\n";
            server->routes.insert(ChatPath, route);
            LoopbackServer::Route moved;
            moved.body = answerBody(QStringLiteral("moved"));
            server->routes.insert(QStringLiteral("/elsewhere"), moved);
        } else if (mode == QLatin1String("401") || mode == QLatin1String("500")) {
            answer("{\"error\": \"nope\"}", mode.toInt());
        } else if (mode == QLatin1String("html")) {
            answer("<html>maintenance</html>");
        } else if (mode == QLatin1String("huge")) {
            // Five MiB of text in an otherwise valid reply, so size is the only reason to reject
            // it.
            answer(answerBody(QString(5 * 1024 * 1024, QLatin1Char('a'))));
        } else if (mode == QLatin1String("endless") || mode == QLatin1String("announced")) {
            // The body opens a JSON string and never ends it. The endless mode sends no length, so
            // the size shows only while reading; the announced mode declares 1 GiB in advance.
            LoopbackServer::Route route;
            route.body = "{\"choices\": [{\"message\": {\"content\": \"";
            route.noLength = mode == QLatin1String("endless");
            if (mode == QLatin1String("announced"))
                route.declaredLength = 1024 * 1024 * 1024;
            // Far more than the cap: a client that reads to the end takes all of it.
            route.streamBytes = qint64(1024) * 1024 * 1024;
            server->routes.insert(ChatPath, route);
        } else {
            // The remaining modes register a good answer on the TLS server. For ownfile it is the
            // expected result.
            answer(answerBody(QStringLiteral("fine")));
        }

        AiDialog dialog;
        // Lets the event loop run briefly, so bubbles added just after construction are included
        // in the count taken next.
        QTest::qWait(20);
        const int before = bubbles(dialog).size();
        send(dialog, QStringLiteral("hello"));
        const bool offline = notice.contains(QLatin1String("offline"));
        if (offline) {
            // Gives a request the chance to arrive before the lists are checked for being empty.
            QTest::qWait(50);
            QVERIFY(server->requests.isEmpty());
            if (plain)
                QVERIFY(plain->requests.isEmpty());
        } else {
            QVERIFY(QTest::qWaitFor([&] {
                for (MessageWidget *bubble : bubbles(dialog)) {
                    if (bubble->text().contains(QLatin1String("Thinking...")))
                        return false;
                }
                return true;
            }, 20000));
            // With a refused connection or a failed handshake no request is ever completed, so the
            // expected count is 0 there and 1 otherwise.
            QVERIFY(settle(dialog, *server, mode == QLatin1String("refused") || mode == QLatin1String("stranger") ? 0 : 1));
        }
        const QList<MessageWidget *> after = bubbles(dialog);
        // The user's bubble, then the notice or the answer, or nothing.
        if (mode == QLatin1String("html")) {
            // Only the user's bubble is added; the placeholder has gone and nothing takes its
            // place.
            QCOMPARE(after.size(), before + 1);
        } else if (notice.isEmpty()) {
            QCOMPARE(after.size(), before + 2);
            QCOMPARE(after.last()->role(), 1);
            QCOMPARE(after.last()->text(), AiDialog::markdownToHtml(QStringLiteral("fine")));
            QCOMPARE(server->requests.last().header("authorization"), QByteArray("Bearer " + Key));
        } else {
            QCOMPARE(after.size(), before + 2);
            // Role 2 is a notice, which keeps errors apart from answers with role 1.
            QCOMPARE(after.last()->role(), 2);
            QVERIFY2(after.last()->text().startsWith(notice), qPrintable(after.last()->text()));
        }
        if (mode == QLatin1String("302"))
            QVERIFY(!server->paths.contains(QStringLiteral("/elsewhere")));
        // The server was ready to stream 1 GiB; at most a quarter of that may have left it.
        if (mode == QLatin1String("endless") || mode == QLatin1String("announced"))
            // Cut off soon after the cap; how soon depends on how fast the
            // network thread is stopped (slower in a sanitizer build).
            QVERIFY2(server->streamedBytes < 256 * 1024 * 1024, qPrintable(QString::number(server->streamedBytes)));
        for (MessageWidget *bubble : after)
            QVERIFY(!bubble->text().contains(QString::fromLatin1(Key)));
        // init() removes the file as well, which covers a row that fails before reaching this
        // line.
        QFile::remove(AiDialog::apiKeyFile());
    }

    void newSendFinishesThePreviousAnswer()
    {
        AiDialog dialog;
        // Long enough that the typing is still under way when the second question is sent.
        const QString longAnswer = QString(3000, QLatin1Char('x'));
        answer(answerBody(longAnswer));
        send(dialog, QStringLiteral("first"));
        // Waits for the first typed piece: the text is neither empty nor the placeholder.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QString text = bubbles(dialog).last()->text();
                return !text.isEmpty() && !text.contains(QLatin1String("Thinking..."));
            },
            20000));
        // Kept as a pointer, because last() refers to another bubble after the next send.
        MessageWidget *typing = bubbles(dialog).last();
        QVERIFY(typing->text().size() < AiDialog::markdownToHtml(longAnswer).size());
        answer(answerBody(QStringLiteral("second")));
        send(dialog, QStringLiteral("second question"));
        // Compared right after send(), without returning to the event loop, so the unfinished
        // answer must be completed within the click itself.
        QCOMPARE(typing->text(), AiDialog::markdownToHtml(longAnswer));
        QVERIFY(settle(dialog, *server, 2));
        QCOMPARE(bubbles(dialog).last()->text(), AiDialog::markdownToHtml(QStringLiteral("second")));
    }

    void blankInputSendsNothing()
    {
        AiDialog dialog;
        const int before = bubbles(dialog).size();
        dialog.findChild<QLineEdit *>()->setText(QStringLiteral("   "));
        dialog.findChild<QPushButton *>()->click();
        // The three spaces are still in the field, so blank input is turned away before the field
        // is cleared.
        QCOMPARE(dialog.findChild<QLineEdit *>()->text(), QStringLiteral("   "));
        QCOMPARE(bubbles(dialog).size(), before);
        QVERIFY(server->requests.isEmpty());
    }

    void bubbleRoles_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("avatarLeft");
        QTest::newRow("user") << 0 << "background-color: #DCECF8; border-radius: 10px; padding: 5px;" << false;
        QTest::newRow("assistant") << 1 << "background-color: #ECECEC; border-radius: 10px; padding: 5px;" << true;
        QTest::newRow("notice 2") << 2 << "background-color: #FFF3CD; color: #856404; border-radius: 10px; padding: 5px;" << true;
        // Role 7 has the same look as role 2, so a number other than 0 and 1 can still be shown as
        // a notice.
        QTest::newRow("notice 7") << 7 << "background-color: #FFF3CD; color: #856404; border-radius: 10px; padding: 5px;" << true;
    }

    void bubbleRoles()
    {
        QFETCH(int, role);
        QFETCH(QString, style);
        QFETCH(bool, avatarLeft);
        MessageWidget bubble(QString(), QStringLiteral("word"), role);
        bubble.resize(700, 80);
        bubble.show();
        // The positions compared below are set by the layout, so the bubble has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        auto *box = bubble.findChild<QTextEdit *>();
        QCOMPARE(box->styleSheet(), style);
        QVERIFY(box->height() >= 24);
        QVERIFY(box->minimumWidth() <= 500);
        QLabel *avatar = nullptr;
        // The avatar has no name to search for and is recognised by its size of 32 by 32 pixels.
        for (QLabel *label : bubble.findChildren<QLabel *>()) {
            if (label->size() == QSize(32, 32))
                avatar = label;
        }
        QVERIFY(avatar);
        QCOMPARE(avatar->x() < box->x(), avatarLeft);
    }

    void longTextStopsAt500AndTagsSplitAcrossPieces()
    {
        // 400 letters without a space are far wider than 500 pixels, so the width has to stop at
        // its limit.
        const QString html = AiDialog::markdownToHtml(QStringLiteral("**strong** ") + QString(400, QLatin1Char('w')));
        MessageWidget bubble(QString(), QString(), 1);
        // The wrapper's opening tag is longer than 30 characters, so the first piece already ends
        // inside a tag.
        for (int at = 0; at < html.size(); at += 30)
            at == 0 ? bubble.setText(html.mid(at, 30)) : bubble.appendText(html.mid(at, 30));
        QCOMPARE(bubble.text(), html);
        auto *box = bubble.findChild<QTextEdit *>();
        QCOMPARE(box->minimumWidth(), 500);
        // Qt writes bold as weight 600 here, so the strong element was recognised although the
        // markup came in pieces.
        QVERIFY(box->toHtml().contains(QLatin1String("font-weight:600")));
    }

    // Typed piece by piece, a converted answer ends as it shows when set at
    // once, and each piece costs what it adds, not what is already shown.
    void piecesEndAsTheWholeText()
    {
        // Mixes headings, nested and numbered lists, a fenced block, a rule and escaped
        // characters, so that pieces end at many kinds of places in the markup.
        const QString answer = QStringLiteral(
            "## Wiring\n\nSet **F01.10** to `50` Hz &amp; check the *motor* cable.\n"
            "- first point\n- second point\n    - deeper point\n1. step one\n2. step two\n"
            "```\ncode line 1\ncode line 2\n```\nThen a last line with <angles> & \"quotes\".\n---\nEnd.\n"
            "### Heading after text\ntext\n- list after text\n```x```after code\n# last");
        const QString html = AiDialog::markdownToHtml(answer).repeated(1);
        MessageWidget whole(QString(), html, 1);
        // Size 1 cuts through every tag and entity; the larger sizes end at other places and put
        // several elements in one piece.
        for (int piece : {1, 7, 30, 333}) {
            MessageWidget typed(QString(), QString(), 1);
            QTextDocument *document = typed.findChild<QTextEdit *>()->document();
            // Once a few lines are shown, each piece is added at the end;
            // what is already shown is never set again.
            int shownBefore = 0;
            int rewrites = 0;
            connect(document, &QTextDocument::contentsChange, this, [&](int position, int, int) {
                // The character count includes the final paragraph mark, so text added at the end
                // starts at the count minus 1. With a count of 301, a change at 300 is an addition
                // and one at 0 is a rewrite. Up to a count of 200, changes are not judged.
                if (shownBefore > 200 && position < shownBefore - 1)
                    ++rewrites;
            });
            for (int at = 0; at < html.size(); at += piece) {
                // Read before the piece is added, because the change signal fires during the call
                // and compares with the old length.
                shownBefore = document->characterCount();
                at == 0 ? typed.setText(html.mid(at, piece)) : typed.appendText(html.mid(at, piece));
            }
            QCOMPARE(rewrites, 0);
            QCOMPARE(typed.text(), html);
            const QTextDocument *shown = document;
            const QTextDocument *expected = whole.findChild<QTextEdit *>()->document();
            QCOMPARE(shown->toPlainText(), expected->toPlainText());
            // Plain text shows paragraph ends and line breaks alike as line ends; the block count
            // tells them apart.
            QCOMPARE(shown->blockCount(), expected->blockCount());
        }
    }

    void cleanupTestCase()
    {
        // The previous handler goes back first, so the list no longer grows while it is being
        // searched.
        qInstallMessageHandler(previousHandler);
        // With nothing collected, the loop below would pass without having checked anything.
        QVERIFY(!captured().isEmpty());
        for (const QString &line : captured())
            QVERIFY2(!line.contains(QString::fromLatin1(Key)), qPrintable(line));
    }
};

MV_TEST_MAIN(TestAiDialog)
#include "tst_aidialog.moc"
