// The chat assistant's typing effect on a 200 KB answer from a loopback
// https server: the time from the answer's arrival until the bubble shows
// all of it, and the longest stall of the event loop meanwhile.
#include "aidialog.h"
#include "benchcommon.h"
#include "loopbackserver.h"
#include "messagewidget.h"
#include "myinifile.h"
#include "webaddress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Prose with the markup answers carry: headings, bold, code, lists.
QString answerText(int bytes)
{
    QString text;
    // Whole blocks are added until the text is long enough, so it runs past the limit by part of a
    // block. The text is plain ASCII, so its length in characters equals its length in bytes.
    for (int i = 1; text.size() < bytes; ++i) {
        text += QStringLiteral("## Step %1: check the drive\n\n").arg(i);
        // The placeholder occurs twice, and a single arg() call fills both. The remainder keeps
        // the number below 100: step 123 writes F01.23 and F00.23.
        text += QStringLiteral("Set **F01.%1** to `50` Hz and check the *motor* cable before the run. The acceleration "
                               "time F00.%1 should suit the load; a heavy fan needs a longer ramp.\n")
                    .arg(i % 100);
        text += QStringLiteral("- measure the bus voltage\n- read the fault record\n    - compare it with D00.%1\n"
                               "1. stop the drive\n2. reset the fault\n\n")
                    .arg(i % 100);
    }
    // The cut gives exactly the requested length, 204800 characters for the call in main, and may
    // fall in the middle of a sentence or of a markup pair.
    return text.left(bytes);
}

QByteArray answerBody(const QString &content)
{
    // The answer sits at choices[0].message.content. Building it through QJsonObject lets toJson()
    // escape the line breaks and quotes of the text.
    QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), content}};
    QJsonObject choice{{QStringLiteral("message"), message}};
    return QJsonDocument(QJsonObject{{QStringLiteral("choices"), QJsonArray{choice}}}).toJson();
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!BenchCommon::enterWorkFolder(dir, ""))
        return 2;
    QApplication app(argc, argv);
    qInstallMessageHandler(BenchCommon::quiet);

    TestPki pki;
    // The certificates have to exist first, because the server is constructed from them.
    if (!pki.makeTrusted(dir.filePath(QStringLiteral("pki")))) {
        std::printf("chat typing: no test certificates (%s)\n", qPrintable(pki.error));
        return 1;
    }
    LoopbackServer server(pki.server, pki.serverKey);
    if (!server.start())
        return 1;
    const QString answer = answerText(200 * 1024);
    LoopbackServer::Route route;
    route.body = answerBody(answer);
    server.routes.insert(QStringLiteral("/v1/chat/completions"), route);
    // The server's address is known after start(). It and the key are stored before the dialog is
    // constructed, so the dialog finds both whenever it reads them.
    writeIniValue(WebAddress::SettingsFile, AiDialog::BaseAddressKey, server.baseAddress());
    qputenv(AiDialog::ApiKeyVariable, "sk-0123456789abcdef0123456789abcdef");

    AiDialog dialog;
    dialog.show();
    // Converted before the clock starts, so this extra conversion is not part of any figure. The
    // timer below compares the bubble's text with it.
    const QString expected = AiDialog::markdownToHtml(answer);

    // A 1 ms timer measures the gaps of the event loop from the question on
    // (the answer's conversion included); the answer has arrived when its
    // bubble exists (the waiting bubble is gone).
    QElapsedTimer clock;
    clock.start();
    qint64 arrived = -1;
    qint64 shown = -1;
    qint64 last = 0;
    qint64 longestStall = 0;
    QTimer monitor;
    monitor.setInterval(1);
    QObject::connect(&monitor, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // The first tick has no predecessor and merely sets the starting point for the next gap.
        if (last > 0)
            longestStall = qMax(longestStall, now - last);
        last = now;
        const QList<MessageWidget *> bubbles = dialog.findChildren<MessageWidget *>();
        MessageWidget *newest = bubbles.isEmpty() ? nullptr : bubbles.last();
        // The size test also protects the pointer, which is null when there are no bubbles. Once
        // set, the arrival time is not overwritten by later ticks.
        if (arrived < 0 && bubbles.size() >= 3 && newest->role() == 1
            && !newest->text().contains(QLatin1String("Thinking...")))
            arrived = now;
        if (arrived >= 0 && newest && newest->text() == expected) {
            // Equal text alone does not end the run. While a 10 ms timer in the dialog is still
            // active, the return leaves the whole handler and the next tick checks again.
            for (QTimer *timer : dialog.findChildren<QTimer *>()) {
                if (timer->interval() == 10 && timer->isActive())
                    return;
            }
            shown = now;
            monitor.stop();
            app.quit();
        }
    });
    monitor.start();
    dialog.findChild<QLineEdit *>()->setText(QStringLiteral("How do I check the drive?"));
    dialog.findChild<QPushButton *>()->click();
    // Upper limit for the run. If it strikes first, shown is still -1 and the program reports
    // failure.
    QTimer::singleShot(120000, &app, &QApplication::quit);
    app.exec();

    if (shown < 0) {
        std::printf("chat typing: the 200 KB answer was not fully shown within 120 s\n");
        return 1;
    }
    // Both times are nanoseconds on the same clock, and shown can be set only after arrived, so
    // the difference is meaningful here.
    std::printf("chat typing: 200 KB answer (%d characters of HTML) fully shown %.2f s after it arrived (goal 5 s)\n",
                int(expected.size()), (shown - arrived) / 1e9);
    std::printf("chat typing: longest event-loop stall from the question until it was shown %.1f ms (goal 50 ms)\n", longestStall / 1e6);
    return 0;
}
