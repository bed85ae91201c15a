/*
 * Runs the update check against HTTPS servers on the local machine and compares both its verdict
 * and the traffic it caused. Each checking test writes an installed version to sys/version.json,
 * starts a primary and a fallback source through makeSource, stores their addresses in the
 * settings, and then calls UpdateDialog. The connection counts show which source was consulted, so
 * a right verdict reached from the wrong source still fails. The servers are members that outlive
 * a single row, and the certificates made in initTestCase must exist before a server is built from
 * them.
 */
#include "testmain.h"

#include "loopbackserver.h"
#include "myinifile.h"
#include "updatedialog.h"
#include "webaddress.h"
#include "winshell.h"

#include <QDir>
#include <QFile>
#include <QScopedPointer>

namespace {

// These are full request paths as the servers see them. FallbackPath starts with /acct because
// that segment belongs to the configured fallback address; it must match the suffix the tests pass
// to makeSource.
const QString PrimaryPath = QStringLiteral("/Download/software/MC/MVDriverUpdate/version.json");
const QString FallbackPath = QStringLiteral("/acct/MorvuConverter/main/version.json");
// A marker compared by content, so no row can use this text as real file content.
const QByteArray NoFile = "<no file>";

// The version is pasted in unescaped, so a caller must pass text that is already valid inside a
// JSON string.
QByteArray versionObject(const QByteArray &version)
{
    return "{\"version\": \"" + version + "\", \"release_date\": \"2026-01-01\"}";
}

bool writeLocalVersion(const QByteArray &content)
{
    // Removing first keeps an earlier row's file from surviving into a NoFile row. The path is
    // relative, and opening fails if the sys folder is missing from the current directory. The
    // file is closed when the function returns, so the content is on disk before a check reads it.
    QFile::remove(QStringLiteral("sys/version.json"));
    if (content == NoFile)
        return true;
    QFile file(QStringLiteral("sys/version.json"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return true;
}

} // namespace

// Qt Test calls initTestCase first, then runs the private slots in order, feeding each test from
// the slot of the same name ending in _data. The helpers sit outside that section so that they are
// not run as tests.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private:
    TestPki pki;
    QScopedPointer<LoopbackServer> primary;
    QScopedPointer<LoopbackServer> fallback;
    // There is one slot for both sources, so at most one source in a row can use the redirect
    // mode.
    QScopedPointer<LoopbackServer> redirectTarget;

    // Builds one source from a mode text:
    //   "json"         HTTPS, 200 with `body`
    //   "status:N"     HTTPS, status N with `body`
    //   "hold"         HTTPS, the request is never answered
    //   "stall"        HTTPS, headers and `body` sent, but more bytes announced than sent
    //   "down"         nothing listens at the address
    //   "stranger"     HTTPS with a certificate no trusted authority signed, 200 with `body`
    //   "plainhttp"    an http:// address (plain server answering 200 with `body`)
    //   "redirect"     HTTPS, 302 to a server that would answer 200 with `body`
    // Returns the base address to store in the settings.
    QString makeSource(QScopedPointer<LoopbackServer> &server, const QString &mode, const QByteArray &body,
                       const QString &path, const QString &suffix)
    {
        // Drops the server of an earlier row together with its counters. In "down" mode the
        // pointer stays null, which asked() reads as zero connections.
        server.reset();
        if (mode == QLatin1String("down")) {
            // Starting a server and closing it again yields a port that was just free, so a
            // connection there finds no listener. The address is still https, so the source fails
            // for being unreachable and not for its scheme.
            LoopbackServer probe;
            if (!probe.start())
                return QString();
            const QString address = QStringLiteral("https://127.0.0.1:%1").arg(probe.serverPort());
            probe.close();
            return address + suffix;
        }
        if (mode == QLatin1String("plainhttp"))
            server.reset(new LoopbackServer);
        else if (mode == QLatin1String("stranger"))
            server.reset(new LoopbackServer(pki.stranger, pki.strangerKey));
        else
            server.reset(new LoopbackServer(pki.server, pki.serverKey));
        // An empty string reports a failed start; the callers verify that both addresses are
        // non-empty before they run a check.
        if (!server->start())
            return QString();

        LoopbackServer::Route route;
        route.body = body;
        if (mode == QLatin1String("hold")) {
            route.hold = true;
        } else if (mode == QLatin1String("stall")) {
            // The client is left waiting for bytes that never come. The object for version 9.9 is
            // 48 bytes long, so 148 are announced, and a check that parsed what had arrived so far
            // would wrongly see a complete answer.
            route.declaredLength = body.size() + 100;
        } else if (mode.startsWith(QLatin1String("status:"))) {
            // "status:" has 7 characters, so "status:404" gives 404.
            route.status = mode.mid(7).toInt();
        } else if (mode == QLatin1String("redirect")) {
            // The target has a trusted certificate and a working route, so if it sees no
            // connection, the reason is that the redirect was not followed.
            redirectTarget.reset(new LoopbackServer(pki.server, pki.serverKey));
            if (!redirectTarget->start())
                return QString();
            LoopbackServer::Route target;
            target.body = body;
            redirectTarget->routes.insert(QStringLiteral("/moved/version.json"), target);
            route.status = 302;
            route.headers = "Location: " + redirectTarget->baseAddress().toLatin1() + "/moved/version.json\r\n";
            // The 302 itself carries a valid but empty object. The check must still move on to the
            // fallback, so the status has to count and not just the body.
            route.body = "{}";
        }
        // The route is keyed by the full path, while the returned address holds just the part that
        // goes into the settings.
        server->routes.insert(path, route);
        return server->baseAddress() + suffix;
    }

    // Counts connections, not answered requests: a source turned down for its certificate still
    // counts as 1.
    static int asked(const QScopedPointer<LoopbackServer> &server)
    {
        return server ? server->connections : 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(pki.makeTrusted(QDir::current().filePath(QStringLiteral("pki"))), qPrintable(pki.error));
        // The program folder must be the current directory, because writeLocalVersion writes its
        // relative path there.
        WinShell::setProgramFolder(QDir::currentPath());
    }

    void versionComparison_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("local");
        QTest::addColumn<bool>("newer");
        // An extra segment wins even when it is zero.
        QTest::newRow("more segments") << "1.2.0" << "1.2" << true;
        // Segments compare as numbers: 9 is below 10, although as text "9" sorts after "1".
        QTest::newRow("numeric, not text") << "1.9" << "1.10" << false;
        QTest::newRow("equal after trimming") << "1.3" << " 1.3\n" << false;
        QTest::newRow("equal") << "2.4.1" << "2.4.1" << false;
        QTest::newRow("any number over empty") << "0.0.1" << "" << true;
        QTest::newRow("suffix ignored") << "2.0-beta" << "1.9" << true;
        // Just the leading number counts, so both sides reduce to 1.9 and are equal.
        QTest::newRow("suffix does not make newer") << "1.9rc2" << "1.9" << false;
        QTest::newRow("no number is empty") << "abc" << "1.0" << false;
        QTest::newRow("both empty") << "" << "" << false;
        QTest::newRow("older") << "1.0.9" << "1.1" << false;
    }

    void versionComparison()
    {
        QFETCH(QString, remote);
        QFETCH(QString, local);
        QFETCH(bool, newer);
        QCOMPARE(UpdateDialog::isNewerVersion(remote, local), newer);
    }

    // Changes the shared settings and does not restore them, which is why each test that runs a
    // check writes both keys first.
    void sourceAddressesFollowTheSettings()
    {
        // The primary address ends in a slash and the fallback does not; both must join to their
        // path with exactly one slash.
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, QStringLiteral("https://dl.example.org/"));
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdateFallbackKey,
                      QStringLiteral("https://raw.example.org/someone"));
        QCOMPARE(UpdateDialog::primaryVersionUrl().toString(),
                 QStringLiteral("https://dl.example.org/Download/software/MC/MVDriverUpdate/version.json"));
        QCOMPARE(UpdateDialog::primaryArchiveUrl().toString(),
                 QStringLiteral("https://dl.example.org/Download/software/MC/MVDriverUpdate/MVDriver.zip"));
        QCOMPARE(UpdateDialog::fallbackVersionUrl().toString(),
                 QStringLiteral("https://raw.example.org/someone/MorvuConverter/main/version.json"));
        QCOMPARE(UpdateDialog::fallbackArchiveUrl().toString(),
                 QStringLiteral("https://raw.example.org/someone/MorvuConverter/main/MVDriver.zip"));

        // A source that is not https is never used.
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, QStringLiteral("http://dl.example.org"));
        // An empty address means there is nothing to contact, which the "plainhttp" row confirms
        // by expecting zero connections.
        QVERIFY(UpdateDialog::primaryVersionUrl().isEmpty());
        // Unset: the built-in address.
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, QString());
        QCOMPARE(UpdateDialog::primaryVersionUrl().toString(),
                 WebAddress::UpdatePrimaryDefault + QStringLiteral("/Download/software/MC/MVDriverUpdate/version.json"));
    }

    void checkForUpdate_data()
    {
        QTest::addColumn<QByteArray>("local");
        QTest::addColumn<QString>("primaryMode");
        QTest::addColumn<QByteArray>("primaryBody");
        QTest::addColumn<QString>("fallbackMode");
        QTest::addColumn<QByteArray>("fallbackBody");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("primaryAsked");
        QTest::addColumn<int>("fallbackAsked");
        QTest::addColumn<bool>("unreachable"); // sources asked, none answered

        const QByteArray local12 = versionObject("1.2");
        // Far above the installed versions used here. Where the primary's answer should settle the
        // matter with no update, a fallback offering 9.0 would turn the verdict to true if it were
        // consulted by mistake.
        const QByteArray newer = versionObject("9.0");

        QTest::newRow("primary newer (1.2.0 over 1.2)")
            << local12 << "json" << versionObject("1.2.0") << "json" << newer << true << 1 << 0 << false;
        QTest::newRow("primary older (1.9 under 1.10), fallback not asked")
            << versionObject("1.10") << "json" << versionObject("1.9") << "json" << newer << false << 1 << 0 << false;
        // The doubled backslash puts a JSON escape into the file, so the parsed text is " 1.3"
        // followed by a line break. Trimmed, it equals the remote 1.3.
        QTest::newRow("primary equal after trimming the local text")
            << QByteArray("{\"version\": \" 1.3\\n\"}") << "json" << versionObject("1.3") << "json" << newer
            << false << 1 << 0 << false;
        // A missing version counts as empty, and any number beats that, even 0.1. The file is
        // still an object, so the check goes ahead.
        QTest::newRow("local file without version")
            << QByteArray("{\"release_date\": \"x\"}") << "json" << versionObject("0.1") << "json" << newer
            << true << 1 << 0 << false;
        // An object with an unusable version is still an answer: it ends the check without an
        // update and the fallback is left alone. Content that is not a JSON object, as in the next
        // two rows, passes the question on.
        QTest::newRow("remote version not a number")
            << local12 << "json" << versionObject("latest") << "json" << newer << false << 1 << 0 << false;
        QTest::newRow("primary HTML page with 200, fallback newer")
            << local12 << "json" << QByteArray("<html><body>Maintenance</body></html>") << "json" << newer
            << true << 1 << 1 << false;
        QTest::newRow("primary JSON array, fallback newer")
            << local12 << "json" << QByteArray("[{\"version\": \"9.9\"}]") << "json" << newer << true << 1 << 1 << false;
        // The error body offers 9.9, so taking it would give true. The fallback's 1.1 is below
        // 1.2, hence false.
        QTest::newRow("primary 404 with a JSON object, fallback older")
            << local12 << "status:404" << versionObject("9.9") << "json" << versionObject("1.1") << false << 1 << 1 << false;
        QTest::newRow("primary 500, fallback newer")
            << local12 << "status:500" << QByteArray() << "json" << newer << true << 1 << 1 << false;
        QTest::newRow("primary down, fallback newer")
            << local12 << "down" << QByteArray() << "json" << newer << true << 0 << 1 << false;
        // Passes only if the check gives up on a silent source by itself, as the server never
        // replies.
        QTest::newRow("primary holds the request, fallback newer")
            << local12 << "hold" << QByteArray() << "json" << newer << true << 1 << 1 << false;
        // The 9.9 object arrives whole but the response never finishes, so it must be discarded;
        // the fallback's 1.0 then gives false.
        QTest::newRow("primary stalls after a complete object, fallback older")
            << local12 << "stall" << versionObject("9.9") << "json" << versionObject("1.0") << false << 1 << 1 << false;
        QTest::newRow("primary certificate not trusted, fallback newer")
            << local12 << "stranger" << versionObject("9.9") << "json" << newer << true << 1 << 1 << false;
        QTest::newRow("primary configured as http is never asked")
            << local12 << "plainhttp" << versionObject("9.9") << "json" << versionObject("1.2") << false << 0 << 1 << false;
        QTest::newRow("primary redirect is not followed")
            << local12 << "redirect" << versionObject("9.9") << "json" << versionObject("1.0") << false << 1 << 1 << false;
        QTest::newRow("both down") << local12 << "down" << QByteArray() << "down" << QByteArray() << false << 0 << 0 << true;
        // The fallback is contacted and replies, yet a cut-off object is no answer, so the result
        // is unreachable and not "no update".
        QTest::newRow("fallback bad JSON")
            << local12 << "down" << QByteArray() << "json" << QByteArray("{\"version\": ") << false << 0 << 1 << true;
        QTest::newRow("fallback answers 404")
            << local12 << "down" << QByteArray() << "status:404" << QByteArray() << false << 0 << 1 << true;
        // Without a readable installed version there is nothing to compare with, so neither source
        // is contacted although both offer 9.0. This is not reported as unreachable.
        QTest::newRow("no installed version file: no request")
            << NoFile << "json" << newer << "json" << newer << false << 0 << 0 << false;
        QTest::newRow("installed file not an object: no request")
            << QByteArray("[\"1.0\"]") << "json" << newer << "json" << newer << false << 0 << 0 << false;
        QTest::newRow("installed file not JSON: no request")
            << QByteArray("version=1.0") << "json" << newer << "json" << newer << false << 0 << 0 << false;
    }

    void checkForUpdate()
    {
        QFETCH(QByteArray, local);
        QFETCH(QString, primaryMode);
        QFETCH(QByteArray, primaryBody);
        QFETCH(QString, fallbackMode);
        QFETCH(QByteArray, fallbackBody);
        QFETCH(bool, expected);
        QFETCH(int, primaryAsked);
        QFETCH(int, fallbackAsked);
        QFETCH(bool, unreachable);

        QVERIFY(writeLocalVersion(local));
        // The servers must start before the settings are written, since each port is known only
        // once its server listens.
        const QString primaryBase = makeSource(primary, primaryMode, primaryBody, PrimaryPath, QString());
        const QString fallbackBase =
            makeSource(fallback, fallbackMode, fallbackBody, FallbackPath, QStringLiteral("/acct"));
        QVERIFY(!primaryBase.isEmpty() && !fallbackBase.isEmpty());
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, primaryBase);
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdateFallbackKey, fallbackBase);

        const UpdateDialog::Check check = UpdateDialog::checkSources();
        // Two flags cover the verdicts: a row with both false expects neither a newer version nor
        // unreachable sources, such as NoUpdate.
        QCOMPARE(check == UpdateDialog::Check::Newer, expected);
        QCOMPARE(check == UpdateDialog::Check::Unreachable, unreachable);
        QCOMPARE(asked(primary), primaryAsked);
        QCOMPARE(asked(fallback), fallbackAsked);

        for (LoopbackServer *server : {primary.data(), fallback.data(), redirectTarget.data()}) {
            if (!server)
                continue;
            // Covers each request the servers recorded; a server that saw none passes without a
            // comparison.
            for (const QByteArray &agent : server->userAgents)
                QCOMPARE(agent, QByteArray("MorvuConverter"));
        }
        if (primaryMode == QLatin1String("redirect")) {
            QVERIFY(redirectTarget);
            QCOMPARE(redirectTarget->connections, 0);
        }
        // Comparing the whole list also proves that there was exactly one request, not just that
        // the right path was among them.
        if (primaryMode == QLatin1String("json") && primaryAsked == 1)
            QCOMPARE(primary->paths, QStringList{PrimaryPath});
        if (fallbackMode == QLatin1String("json") && fallbackAsked == 1)
            QCOMPARE(fallback->paths, QStringList{FallbackPath});
        // makeSource replaces this server only in redirect mode, so it would otherwise stay alive
        // into the following rows.
        redirectTarget.reset();
    }

    // A version file is a few hundred bytes. A source that sends more than
    // the cap has not answered, and no more than about the cap is held: the
    // sources below would stream without end.
    void versionFileOverTheCapIsRefused_data()
    {
        QTest::addColumn<QString>("primaryMode");
        QTest::addColumn<QString>("fallbackMode");
        // The enum travels through the table as an int, and the test casts the result the same way
        // before comparing.
        QTest::addColumn<int>("expected"); // UpdateDialog::Check

        QTest::newRow("primary streams endlessly, fallback newer") << "endless" << "json" << int(UpdateDialog::Check::Newer);
        QTest::newRow("both stream endlessly") << "endless" << "endless" << int(UpdateDialog::Check::Unreachable);
        // With no announced length to reject up front, the check has to count the bytes as they
        // arrive.
        QTest::newRow("endless without a length") << "endless-nolength" << "json" << int(UpdateDialog::Check::Newer);
        // A whole object padded with blank lines to one byte over the cap,
        // with its length announced; the fallback publishes nothing newer.
        QTest::newRow("blank padding over the cap is refused")
            << "overcap" << "json-old" << int(UpdateDialog::Check::NoUpdate);
        // The fallback is down, so Newer can come only from the padded primary answer.
        QTest::newRow("blank padding just under the cap is an answer")
            << "undercap" << "down" << int(UpdateDialog::Check::Newer);
    }

    void versionFileOverTheCapIsRefused()
    {
        QFETCH(QString, primaryMode);
        QFETCH(QString, fallbackMode);
        QFETCH(int, expected);

        QVERIFY(writeLocalVersion(versionObject("1.0")));
        // The object and its last string are left open, so however much is streamed after it, the
        // start alone never parses as an answer.
        const QByteArray head = "{\"version\": \"9.0\", \"changelog_en\": \"";
        auto source = [&](QScopedPointer<LoopbackServer> &server, const QString &mode, const QString &path,
                           const QString &suffix) {
            // Offers 1.0, the same as the installed version, so an accepted fallback gives
            // NoUpdate.
            if (mode == QLatin1String("json-old"))
                return makeSource(server, QStringLiteral("json"), versionObject("1.0"), path, suffix);
            if (!mode.startsWith(QLatin1String("endless")) && mode != QLatin1String("overcap")
                && mode != QLatin1String("undercap"))
                return makeSource(server, mode, versionObject("9.0"), path, suffix);
            // Starts the server with a placeholder route, which the insert at the end replaces
            // before any check runs.
            const QString base = makeSource(server, QStringLiteral("json"), QByteArray(), path, suffix);
            LoopbackServer::Route route;
            if (mode == QLatin1String("undercap") || mode == QLatin1String("overcap")) {
                QByteArray body = versionObject("9.0");
                // "undercap" is exactly the cap in size and "overcap" one byte more, so the limit
                // itself is still accepted. With a cap of 1000, the 48-byte object would get 952
                // or 953 line breaks. White space after a JSON object is valid, so size alone
                // decides.
                const int size = int(UpdateDialog::MaxVersionFileBytes) + (mode == QLatin1String("overcap") ? 1 : 0);
                body += QByteArray(size - body.size(), '\n');
                route.body = body;
            } else {
                route.body = head;
                // The qint64 is needed because 4 GiB, 4294967296 bytes, does not fit in a 32-bit
                // int.
                route.streamBytes = qint64(4) * 1024 * 1024 * 1024;
                route.noLength = mode == QLatin1String("endless-nolength");
                if (!route.noLength)
                    route.declaredLength = 2000000000;
            }
            server->routes.insert(path, route);
            return base;
        };
        const QString primaryBase = source(primary, primaryMode, PrimaryPath, QString());
        const QString fallbackBase = source(fallback, fallbackMode, FallbackPath, QStringLiteral("/acct"));
        QVERIFY(!primaryBase.isEmpty() && !fallbackBase.isEmpty());
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, primaryBase);
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdateFallbackKey, fallbackBase);

        QCOMPARE(int(UpdateDialog::checkSources()), expected);
        // "undercap" is the one row where the primary's answer is accepted; in the others the
        // refusal must lead to exactly one connection to the fallback.
        if (primaryMode == QLatin1String("undercap"))
            QCOMPARE(asked(fallback), 0);
        else
            QCOMPARE(asked(fallback), 1);
        // What the sources got out is a bound on what the check held; a
        // check without a cap takes hundreds of megabytes in its second.
        for (LoopbackServer *server : {primary.data(), fallback.data()}) {
            if (server)
                QVERIFY2(server->streamedBytes < 8 * 1024 * 1024, qPrintable(QString::number(server->streamedBytes)));
        }
    }

    void checksCanNestInsideTheWait()
    {
        // A check started from inside another check's wait (the start-up check
        // and the ribbon's action) runs on its own and both get their answer.
        QVERIFY(writeLocalVersion(versionObject("1.0")));
        // Holding the primary's request keeps the outer check waiting long enough for a second one
        // to start inside it.
        const QString primaryBase = makeSource(primary, QStringLiteral("hold"), QByteArray(), PrimaryPath, QString());
        const QString fallbackBase =
            makeSource(fallback, QStringLiteral("json"), versionObject("2.0"), FallbackPath, QStringLiteral("/acct"));
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, primaryBase);
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdateFallbackKey, fallbackBase);

        bool innerRan = false;
        bool innerResult = false;
        // The timer fires only if the outer check processes events while it waits, and 100 ms must
        // be shorter than its patience with the primary.
        QTimer::singleShot(100, [&] {
            innerResult = UpdateDialog::checkForUpdate();
            innerRan = true;
        });
        QVERIFY(UpdateDialog::checkForUpdate());
        // Tells an inner check that never ran apart from one that ran and found nothing.
        QVERIFY(innerRan);
        QVERIFY(innerResult);
        // Each check contacts both sources for itself; a shared or reused answer would leave a
        // count at 1.
        QCOMPARE(primary->connections, 2);
        QCOMPARE(fallback->connections, 2);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file;
// without it the class would have no meta-object code to link.
MV_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
