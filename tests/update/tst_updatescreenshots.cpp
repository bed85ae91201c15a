// The update dialog, the download window and the chat dialog in a real X
// server, filled against loopback services; the pictures are kept as test
// artefacts in MVDRIVER_SCREENSHOT_DIR.
#include "testmain.h"

#include "aidialog.h"
#include "downloader.h"
#include "loopbackserver.h"
#include "messagewidget.h"
#include "myinifile.h"
#include "updatedialog.h"
#include "webaddress.h"
#include "winshell.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedPointer>

// Qt Test runs the private slots in declaration order, so initTestCase has the server and the
// settings ready before the first window opens. Where a test supplies an answer, it registers the
// route before it builds the dialog, so that even an early request finds it.
class TestUpdateScreenshots : public QObject
{
    Q_OBJECT

    TestPki pki;
    // Built only after makeTrusted() has succeeded, because it takes pki.server and pki.serverKey.
    // Being declared after pki, it is also destroyed before it.
    QScopedPointer<LoopbackServer> server;

    static bool save(QWidget *widget, const QString &name)
    {
        const QImage shot = widget->grab().toImage();
        if (shot.isNull() || shot.width() < 100)
            return false;
        // Not one flat colour: something was drawn.
        const QRgb corner = shot.pixel(0, 0);
        // Looks at every seventh pixel both ways and stops at the first that differs from the
        // corner: a 700 x 350 picture costs at most 5000 reads. A detail lying wholly between the
        // sample points goes unnoticed.
        bool varied = false;
        for (int y = 0; y < shot.height() && !varied; y += 7)
            for (int x = 0; x < shot.width() && !varied; x += 7)
                varied = shot.pixel(x, y) != corner;
        const QString folder = qEnvironmentVariable("MVDRIVER_SCREENSHOT_DIR", QDir::currentPath());
        QDir().mkpath(folder);
        // varied is tested first, so a picture found to be flat fails the test without being
        // written.
        return varied && shot.save(QDir(folder).filePath(name), "PNG");
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(pki.makeTrusted(QDir::current().filePath(QStringLiteral("pki"))), qPrintable(pki.error));
        server.reset(new LoopbackServer(pki.server, pki.serverKey));
        QVERIFY(server->start());
        // Both addresses lead to the same server, which tells the two services apart by the path
        // of the route.
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, server->baseAddress());
        writeIniValue(WebAddress::SettingsFile, AiDialog::BaseAddressKey, server->baseAddress());
        WinShell::setProgramFolder(QDir::current().filePath(QStringLiteral("program")));
    }

    void updateDialog()
    {
        LoopbackServer::Route route;
        route.body = "{\"version\": \"2.1.0\", \"release_date\": \"2026-03-04\", \"changelog_en\": "
                     "\"- Scope: cursors keep their place after a zoom\\n- Parameters: CSV import checks limits\\n"
                     "- <b>Server text stays plain</b>\"}";
        server->routes.insert(QStringLiteral("/Download/software/MC/MVDriverUpdate/version.json"), route);
        UpdateDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(save(&dialog, QStringLiteral("updatedialog.png")));
    }

    void downloader()
    {
        Downloader window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Called by name, so a renamed slot or changed argument types make invokeMethod return
        // false and fail here, not at compile time. The values are 3150728 of 7340032 bytes, about
        // 43 percent.
        QVERIFY(QMetaObject::invokeMethod(&window, "updateProgress", Q_ARG(qint64, 3 * 1048576 + 5000),
                                          Q_ARG(qint64, 7 * 1048576)));
        QVERIFY(save(&window, QStringLiteral("downloader.png")));
    }

    void chatDialog()
    {
        qputenv(AiDialog::ApiKeyVariable, "sk-00000000000000000000000000000000");
        // Mixes a heading, bold text, both kinds of list, inline code and a fraction, so one
        // picture shows how each is converted.
        const QString answer = QStringLiteral(
            "## Setting the acceleration time\n"
            "Use **F01.10** for the acceleration time:\n"
            "1. Stop the motor.\n"
            "2. Enter the time in seconds, for example `10.0`.\n"
            "- A longer time lowers the current peak.\n"
            "- The ratio is \\frac{f}{t}.");
        QJsonObject message{{QStringLiteral("content"), answer}};
        LoopbackServer::Route route;
        route.body = QJsonDocument(QJsonObject{{QStringLiteral("choices"),
                                                QJsonArray{QJsonObject{{QStringLiteral("message"), message}}}}})
                         .toJson();
        server->routes.insert(QStringLiteral("/v1/chat/completions"), route);

        AiDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // findChild returns the first match in the dialog's object tree, so another line edit or
        // button found earlier would be used instead.
        dialog.findChild<QLineEdit *>()->setText(QStringLiteral("How do I set the acceleration time? <b>x</b>"));
        dialog.findChild<QPushButton *>()->click();
        QTRY_VERIFY_WITH_TIMEOUT(server->requests.size() == 1, 10000);
        // The picture shows the whole answer, typed out.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.findChildren<MessageWidget *>().last()->text() == AiDialog::markdownToHtml(answer),
                                 10000);
        QVERIFY(save(&dialog, QStringLiteral("aidialog.png")));
    }
};

MV_TEST_MAIN(TestUpdateScreenshots)
#include "tst_updatescreenshots.moc"
