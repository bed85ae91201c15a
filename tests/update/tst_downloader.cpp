/*
 * Downloads signed archives from a local server with a Downloader window and checks what it shows,
 * starts and leaves on disk. Before each data row, init() rebuilds the program folder and starts a
 * fresh server; a test then adds routes, calls startDownload() and mostly waits in settle().
 * Message boxes, program starts and quits go through hooks set in initTestCase(), which record
 * them in boxes, launches and quits. So the path from download through verification to the restart
 * script runs without a user or a real restart.
 */
#include "testmain.h"

#include "downloader.h"
#include "loopbackserver.h"
#include "mymessagebox.h"
#include "releasefixture.h"
#include "updatedialog.h"
#include "testreleasekey.h"
#include "updateverifier.h"
#include "winshell.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedPointer>
#include <QSignalSpy>

#include <csignal>
#include <sys/resource.h>

class TestDownloader : public QObject
{
    Q_OBJECT

    TestPki pki;
    ReleaseFixture release;
    QString programFolder;
    QScopedPointer<LoopbackServer> server;
    // Boxes are recorded here instead of shown and are answered at once with answer, so no modal
    // box stops a test.
    QList<MyMessageBox::Request> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QList<WinShell::Launch> launches;
    int quits = 0;

    QString staging() const { return programFolder + QStringLiteral("/Update"); }

    static QString label(Downloader &window, const char *name)
    {
        return window.findChild<QLabel *>(QString::fromLatin1(name))->text();
    }

    void serve(const QString &path, const QByteArray &body, const QByteArray &headers = QByteArray(), int status = 200)
    {
        LoopbackServer::Route route;
        route.body = body;
        route.headers = headers;
        route.status = status;
        server->routes.insert(path, route);
    }

    QUrl address(const QString &path) const { return QUrl(server->baseAddress() + path); }

    // Waits until the download ended, one way or the other.
    static bool settle(Downloader &window, const QList<MyMessageBox::Request> &boxes)
    {
        return QTest::qWaitFor(
            [&] {
                // A failure shows in the label, while a finished download asks a question first.
                // If neither happens, this returns false after 20 seconds.
                const QString text = window.findChild<QLabel *>(QStringLiteral("downloadLabel"))->text();
                return text == QLatin1String("Download failed") || !boxes.isEmpty();
            },
            20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(pki.makeTrusted(QDir::current().filePath(QStringLiteral("pki"))), qPrintable(pki.error));
        QVERIFY(release.make(QDir::current().filePath(QStringLiteral("release-key"))));
        // The key is kept for the whole process, so setting it once serves each test. It has to
        // match the key that release signs with.
        TestReleaseKey::set(release.publicKeyPem());

        programFolder = QDir::current().filePath(QStringLiteral("program"));
        WinShell::setProgramFolder(programFolder);
        // The hooks record a start or a quit and do nothing else; returning true reports the start
        // as successful. Without them an installed update would run the script and end the test
        // program.
        WinShell::setStarter([this](const WinShell::Launch &launch) {
            launches << launch;
            return true;
        });
        WinShell::setQuitter([this] { ++quits; });
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &request) {
            boxes << request;
            return answer;
        });
    }

    void init()
    {
        boxes.clear();
        launches.clear();
        quits = 0;
        answer = QMessageBox::Ok;
        // The staging folder lies inside the program folder, so this also removes what the
        // previous row downloaded. The script and the version file go with it and are written
        // again.
        QDir(programFolder).removeRecursively();
        QVERIFY(ReleaseFixture::writeFile(programFolder + QStringLiteral("/update_restart.sh"), "exit 0\n"));
        QVERIFY(ReleaseFixture::writeFile(programFolder + QStringLiteral("/sys/version.json"), "{\"version\": \"1.0\"}"));
        server.reset(new LoopbackServer(pki.server, pki.serverKey));
        QVERIFY(server->start());
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 bytes";
        QTest::newRow("1023") << qint64(1023) << "1023 bytes";
        QTest::newRow("1024") << qint64(1024) << "1 KB";
        // Sizes are cut off, not rounded: 1048575 / 1024 is 1023.99, shown as 1023.
        QTest::newRow("1048575") << qint64(1048575) << "1023 KB";
        QTest::newRow("1048576") << qint64(1048576) << "1 MB";
        // MB is the largest unit. The qint64 matters, as 5 GB does not fit a 32-bit int.
        QTest::newRow("5 GB") << qint64(5) * 1024 * 1048576 << "5120 MB";
    }

    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(Downloader::sizeText(bytes), text);
    }

    void remainingTexts_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("text");
        QTest::newRow("no time passed") << qint64(100) << qint64(1000) << qint64(0) << QString();
        // Speed is whole bytes per second: 5 bytes in 10 seconds give 0, and nothing can be
        // divided by that.
        QTest::newRow("speed 0") << qint64(5) << qint64(1000) << qint64(10) << "unknown";
        QTest::newRow("nothing yet") << qint64(0) << qint64(1000) << qint64(3) << "unknown";
        QTest::newRow("60 s") << qint64(100) << qint64(6100) << qint64(1) << "60 seconds";
        // The 6100 bytes left at 100 a second take 61 seconds, just past the limit for seconds,
        // and 61 / 60 is cut to 1 minute.
        QTest::newRow("61 s") << qint64(100) << qint64(6200) << qint64(1) << "1 minute";
        QTest::newRow("1 s") << qint64(100) << qint64(200) << qint64(1) << "1 second";
        // Nothing is left, but 1 second is the least that is shown.
        QTest::newRow("done") << qint64(100) << qint64(100) << qint64(1) << "1 second";
        QTest::newRow("7200 s in minutes") << qint64(1) << qint64(7201) << qint64(1) << "120 minutes";
        // At 1 byte a second, 7201 seconds are left, and above 120 minutes the text changes to
        // hours. Those are rounded: 2.4 gives 2, 2.5 gives 3.
        QTest::newRow("7201 s") << qint64(1) << qint64(7202) << qint64(1) << "about 2 hours";
        QTest::newRow("2.4 h") << qint64(1) << qint64(8641) << qint64(1) << "about 2 hours";
        QTest::newRow("2.5 h rounds up") << qint64(1) << qint64(9001) << qint64(1) << "about 3 hours";
    }

    void remainingTexts()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(qint64, elapsed);
        QFETCH(QString, text);
        QCOMPARE(Downloader::remainingText(received, total, elapsed), text);
    }

    void contentDisposition_data()
    {
        QTest::addColumn<QByteArray>("header");
        // An empty string in this column means that the name is refused.
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QByteArray("attachment; filename=\"MVDriver-2.0.zip\"") << "MVDriver-2.0.zip";
        QTest::newRow("folders dropped") << QByteArray("attachment; filename=\"../../etc/evil.zip\"") << "evil.zip";
        QTest::newRow("backslash folders") << QByteArray("attachment; filename=\"C:\\\\tmp\\\\a.zip\"") << "a.zip";
        // The name is decoded before its folders are dropped; the other way round, the encoded
        // slash would get through.
        QTest::newRow("percent-encoded parent") << QByteArray("attachment; filename=\"%2e%2e%2fx.zip\"") << "x.zip";
        QTest::newRow("dot dot") << QByteArray("attachment; filename=\"..\"") << QString();
        QTest::newRow("ends in separator") << QByteArray("attachment; filename=\"a.zip/\"") << QString();
        QTest::newRow("not an archive") << QByteArray("attachment; filename=\"setup.exe\"") << QString();
        QTest::newRow("blank inside") << QByteArray("attachment; filename=\"a b.zip\"") << QString();
        QTest::newRow("shell characters") << QByteArray("attachment; filename=\"$(reboot).zip\"") << QString();
        QTest::newRow("only the suffix") << QByteArray("attachment; filename=\".zip\"") << QString();
        // Decoded, the name holds a zero byte. It is refused as a whole and not shortened to
        // x.zip, which would look valid.
        QTest::newRow("zero byte cuts it") << QByteArray("attachment; filename=\"x.zip%00.exe\"") << QString();
        QTest::newRow("too long") << QByteArray("attachment; filename=\"" + QByteArray(120, 'a') + ".zip\"") << QString();
        QTest::newRow("unquoted") << QByteArray("attachment; filename=update.zip") << QString();
        QTest::newRow("non-ASCII") << QByteArray("attachment; filename=\"upd\xc3\xa4te.zip\"") << QString();
        // Windows device names, with any extension and in any case.
        for (const char *device : {"CON.zip", "prn.zip", "Aux.zip", "NUL.tar.zip", "COM1.zip", "com9.zip", "LPT1.zip",
                                   "lpt9.backup.zip", "folder/CON.zip"})
            QTest::newRow(device) << QByteArray("attachment; filename=\"") + device + "\"" << QString();
        QTest::newRow("device name as a prefix only") << QByteArray("attachment; filename=\"CONSOLE.zip\"")
                                                      << "CONSOLE.zip";
        // A device number is a single digit from 1 to 9, so the base name has to match as a whole.
        QTest::newRow("COM10 is no device") << QByteArray("attachment; filename=\"COM10.zip\"") << "COM10.zip";
    }

    void contentDisposition()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, name);
        QCOMPARE(Downloader::safeFileName(header), name);
    }

    void downloadsAndInstalls_data()
    {
        QTest::addColumn<bool>("knownSize");
        QTest::addColumn<bool>("redirected");
        QTest::newRow("known size, named by the server") << true << false;
        QTest::newRow("unknown size") << false << false;
        QTest::newRow("https redirect followed") << true << true;
    }

    void downloadsAndInstalls()
    {
        QFETCH(bool, knownSize);
        QFETCH(bool, redirected);
        const QByteArray archive = release.archive(QStringLiteral("2.0"), 100000);
        LoopbackServer::Route route;
        route.body = archive;
        route.noLength = !knownSize;
        route.headers = "Content-Disposition: attachment; filename=\"MVDriver-2.0.zip\"\r\n";
        server->routes.insert(QStringLiteral("/files/MVDriver-2.0.zip"), route);
        // Served only beside the archive. The redirected row has no /latest.sig, so the signature
        // has to be fetched from where the redirect led.
        serve(QStringLiteral("/files/MVDriver-2.0.zip.sig"), release.sign(archive));
        QString path = QStringLiteral("/files/MVDriver-2.0.zip");
        if (redirected) {
            serve(QStringLiteral("/latest"), QByteArray(),
                  "Location: " + server->baseAddress().toLatin1() + "/files/MVDriver-2.0.zip\r\n", 302);
            path = QStringLiteral("/latest");
        }
        // A stale partial file of that name is not continued.
        QVERIFY(ReleaseFixture::writeFile(staging() + QStringLiteral("/MVDriver-2.0.zip.part"), QByteArray(300000, 'j')));

        Downloader window;
        QSignalSpy finished(&window, &Downloader::downloadFinished);
        window.setUrlId(QStringLiteral("release-2.0"));
        window.setUserAgentString(QStringLiteral("MorvuConverter"));
        window.startDownload(address(path));
        QVERIFY(window.isVisible());
        QVERIFY(settle(window, boxes));

        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("release-2.0"));
        QCOMPARE(finished.at(0).at(1).toString(), staging() + QStringLiteral("/MVDriver-2.0.zip"));
        // One box only, the question to install. A failed verification would add a second.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().informativeText, QStringLiteral("Click \"OK\" to begin installing the update"));
        // A stale part file that was continued would show here, as its 300000 bytes would stand
        // before the archive's.
        QCOMPARE(ReleaseFixture::readAll(staging() + QStringLiteral("/MVDriver-2.0.zip")), archive);
        QVERIFY(!QFile::exists(staging() + QStringLiteral("/MVDriver-2.0.zip.part")));
        QVERIFY(QFile::exists(staging() + QStringLiteral("/sys/version.json")));
        // The archive saved under the server's name beside them is not among
        // the files the update script installs.
        QCOMPARE(ReleaseFixture::readAll(staging() + QStringLiteral("/MVDriver.zip.files")),
                 QByteArray("MVDriver\nsys/version.json\npdf/guide.txt\npadding.bin\n"));
        QCOMPARE(launches.size(), 1);
        QCOMPARE(launches.first().arguments.value(0), programFolder + QStringLiteral("/update_restart.sh"));
        QCOMPARE(quits, 1);
        QVERIFY(!window.isVisible());
        QCOMPARE(label(window, "downloadLabel"), QStringLiteral("Download complete!"));
        // Covers the signature request and the redirect as well as the archive.
        for (const QByteArray &agent : server->userAgents)
            QCOMPARE(agent, QByteArray("MorvuConverter"));
    }

    void failedDownloadsKeepNothing_data()
    {
        QTest::addColumn<QString>("fault");
        // Part of the text expected in timeLabel; empty means only that some text has to be there.
        QTest::addColumn<QString>("shown");
        QTest::newRow("404") << "404" << "server replied";
        QTest::newRow("redirect to http refused") << "insecure" << "Insecure redirect";
        QTest::newRow("untrusted certificate") << "stranger" << "";
        QTest::newRow("plain http address") << "http" << "Only https addresses are downloaded.";
        QTest::newRow("connection closed early") << "closed" << "";
        QTest::newRow("full disk") << "fulldisk" << "Failed to save update files: ";
        QTest::newRow("unsigned archive") << "nosig" << "";
        QTest::newRow("announced length over the cap") << "hugelength" << "the download is larger than 512 MB";
    }

    void failedDownloadsKeepNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        const QByteArray archive = release.archive(QStringLiteral("2.0"), fault == QLatin1String("fulldisk") ? 300000 : 0);
        // Done before the routes and the address are set up, as both belong to the server in place
        // at that time.
        if (fault == QLatin1String("stranger")) {
            server.reset(new LoopbackServer(pki.stranger, pki.strangerKey));
            QVERIFY(server->start());
        }
        serve(QStringLiteral("/MVDriver.zip"), archive, QByteArray(), fault == QLatin1String("404") ? 404 : 200);
        if (fault != QLatin1String("nosig"))
            serve(QStringLiteral("/MVDriver.zip.sig"), release.sign(archive));
        QUrl url = address(QStringLiteral("/MVDriver.zip"));
        QScopedPointer<LoopbackServer> plain;
        if (fault == QLatin1String("insecure") || fault == QLatin1String("http")) {
            plain.reset(new LoopbackServer);
            QVERIFY(plain->start());
            LoopbackServer::Route route;
            route.body = archive;
            plain->routes.insert(QStringLiteral("/MVDriver.zip"), route);
            // Both rows lead to the plain server, which has the archive ready. The http row goes
            // there directly; insecure starts at the https server, where a redirect replaces the
            // route set above.
            if (fault == QLatin1String("http"))
                url = QUrl(plain->baseAddress() + QStringLiteral("/MVDriver.zip"));
            else
                serve(QStringLiteral("/MVDriver.zip"), QByteArray(),
                      "Location: " + plain->baseAddress().toLatin1() + "/MVDriver.zip\r\n", 302);
        }
        if (fault == QLatin1String("closed")) {
            LoopbackServer::Route route;
            // Half the bytes under the full length, then a closed connection: the download ends
            // short of what was announced.
            route.body = archive.left(archive.size() / 2);
            route.declaredLength = archive.size();
            route.closeEarly = true;
            server->routes.insert(QStringLiteral("/MVDriver.zip"), route);
        }

        if (fault == QLatin1String("hugelength")) {
            // 1 GB announced, 64 KB sent, then nothing more.
            LoopbackServer::Route route;
            route.body = QByteArray(64 * 1024, 'z');
            route.declaredLength = 1024 * 1024 * 1024;
            server->routes.insert(QStringLiteral("/MVDriver.zip"), route);
        }

        Downloader window;
        window.setFileName(QStringLiteral("MVDriver.zip"));
        QSignalSpy finished(&window, &Downloader::downloadFinished);
        rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with an error instead, much as on a full disk.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (fault == QLatin1String("fulldisk")) {
            rlimit limited = saved;
            // Only the soft limit goes down, to 102400 bytes, so it can be raised again without
            // privileges. The archive for this row is larger.
            limited.rlim_cur = 100 * 1024;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        window.startDownload(url);
        // The result is kept while the limit and the handler are put back, because a failed
        // QVERIFY returns at once and would leave the limit on for later tests.
        const bool settled = settle(window, boxes);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(settled);

        QCOMPARE(launches.size(), 0);
        QCOMPARE(quits, 0);
        // The download itself succeeds, so the signal comes and the first box asks about
        // installing; Ok leads to the second, the error. After that no file may be left in
        // staging.
        if (fault == QLatin1String("nosig")) {
            // Downloaded, but installing refuses it and says so.
            QCOMPARE(finished.count(), 1);
            QCOMPARE(boxes.size(), 2);
            QCOMPARE(boxes.last().title, QStringLiteral("Error"));
            QCOMPARE(boxes.last().text, QStringLiteral("The update could not be verified and was not installed."));
            QCOMPARE(ReleaseFixture::files(staging()), QStringList());
            return;
        }
        QCOMPARE(finished.count(), 0);
        QVERIFY(boxes.isEmpty());
        QCOMPARE(label(window, "downloadLabel"), QStringLiteral("Download failed"));
        QVERIFY2(label(window, "timeLabel").contains(shown), qPrintable(label(window, "timeLabel")));
        // Needed for the rows with an empty shown, as contains() is true for an empty string.
        QVERIFY(!label(window, "timeLabel").isEmpty());
        QCOMPARE(ReleaseFixture::files(staging()), QStringList());
        // The redirect has to be refused before connecting, not after.
        if (plain && fault == QLatin1String("insecure"))
            QCOMPARE(plain->connections, 0);
    }

    // Half the body arrives in one piece and the rest is held back.
    void progressFollowsTheBytesThatArrived()
    {
        LoopbackServer::Route route;
        route.body = QByteArray(300000, 'h');
        // 300000 of 600000 bytes is 50 percent, and the download stays open as the rest does not
        // come. In KB, 300000 / 1024 is 292.97 and 600000 / 1024 is 585.94, both cut off.
        route.declaredLength = 600000;
        server->routes.insert(QStringLiteral("/MVDriver.zip"), route);
        Downloader window;
        window.setFileName(QStringLiteral("MVDriver.zip"));
        window.startDownload(address(QStringLiteral("/MVDriver.zip")));
        auto *bar = window.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 50, 10000);
        QCOMPARE(label(window, "downloadLabel"), QStringLiteral("Downloading updates (292 KB of 585 KB)"));
        // The part file has to hold the bytes while the download is still running.
        QTRY_COMPARE(QFileInfo(staging() + QStringLiteral("/MVDriver.zip.part")).size(), qint64(300000));
    }

    void unknownSizeShowsABusyBar()
    {
        Downloader window;
        // Called by name through the meta-object, so the slot need not be public. A total of -1
        // means that the size is not known.
        QVERIFY(QMetaObject::invokeMethod(&window, "updateProgress", Q_ARG(qint64, 2048), Q_ARG(qint64, -1)));
        auto *bar = window.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        // Qt draws a progress bar as busy when minimum and maximum are both 0; the second call has
        // to bring the range back to 100.
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(label(window, "downloadLabel"), QStringLiteral("Downloading Updates..."));
        QCOMPARE(label(window, "timeLabel"), QStringLiteral("Time Remaining: Unknown"));
        QVERIFY(QMetaObject::invokeMethod(&window, "updateProgress", Q_ARG(qint64, 2048), Q_ARG(qint64, 4096)));
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 50);
        QCOMPARE(label(window, "downloadLabel"), QStringLiteral("Downloading updates (2 KB of 4 KB)"));
    }

    void cancelling_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("keepsRunning");
        QTest::addColumn<int>("expectedQuits");
        QTest::newRow("No keeps it running") << false << int(QMessageBox::No) << true << 0;
        QTest::newRow("Yes stops it") << false << int(QMessageBox::Yes) << false << 0;
        QTest::newRow("Yes on a mandatory update quits") << true << int(QMessageBox::Yes) << false << 1;
    }

    void cancelling()
    {
        QFETCH(bool, mandatory);
        QFETCH(int, answer);
        QFETCH(bool, keepsRunning);
        QFETCH(int, expectedQuits);
        LoopbackServer::Route held;
        held.hold = true;
        server->routes.insert(QStringLiteral("/MVDriver.zip"), held);
        // this-> is needed because the fetched column hides the member of the same name.
        this->answer = QMessageBox::StandardButton(answer);

        Downloader window;
        window.setMandatoryUpdate(mandatory);
        window.startDownload(address(QStringLiteral("/MVDriver.zip")));
        // The button is clicked only once the server has the request, so a running download is
        // cancelled; the held reply keeps it from finishing first.
        QTRY_VERIFY_WITH_TIMEOUT(server->paths.contains(QStringLiteral("/MVDriver.zip")), 10000);
        window.findChild<QPushButton *>(QStringLiteral("stopButton"))->click();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text.contains(QStringLiteral("mandatory update")), mandatory);
        QCOMPARE(window.isVisible(), keepsRunning);
        QCOMPARE(quits, expectedQuits);
        if (!keepsRunning) {
            // Stopping ends in the same state as a failure. The label may change later than the
            // click, so it is waited for.
            QTRY_COMPARE(label(window, "downloadLabel"), QStringLiteral("Download failed"));
            QCOMPARE(ReleaseFixture::files(staging()), QStringList());
        }
    }

    void cancelBeforeAnyDownloadIsSafe()
    {
        Downloader window;
        window.show();
        window.findChild<QPushButton *>(QStringLiteral("stopButton"))->click();
        QVERIFY(!window.isVisible());
        // With nothing to stop, the button closes the window without asking.
        QVERIFY(boxes.isEmpty());
        QCOMPARE(quits, 0);
    }

    void decliningTheInstall_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("optional: the Open button is offered") << false;
        QTest::newRow("mandatory: the program quits") << true;
    }

    void decliningTheInstall()
    {
        QFETCH(bool, mandatory);
        const QByteArray archive = release.archive(QStringLiteral("2.0"));
        serve(QStringLiteral("/MVDriver.zip"), archive);
        serve(QStringLiteral("/MVDriver.zip.sig"), release.sign(archive));
        answer = QMessageBox::Cancel;
        Downloader window;
        window.setMandatoryUpdate(mandatory);
        window.setFileName(QStringLiteral("MVDriver.zip"));
        window.startDownload(address(QStringLiteral("/MVDriver.zip")));
        QVERIFY(settle(window, boxes));
        // Declining a mandatory update ends the program, while an optional one lets it run on.
        QCOMPARE(quits, mandatory ? 1 : 0);
        QCOMPARE(launches.size(), 0);
        // Checked in both rows. isHidden() asks about the button itself, where isVisible() would
        // also be false in a closed window.
        auto *open = window.findChild<QPushButton *>(QStringLiteral("openButton"));
        QVERIFY(open->isEnabled());
        QVERIFY(!open->isHidden());
        QCOMPARE(label(window, "timeLabel"), QStringLiteral("Click the \"Open\" button to apply the update"));
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("stopButton"))->text(), QStringLiteral("Close"));
    }
};

MV_TEST_MAIN(TestDownloader)
#include "tst_downloader.moc"
