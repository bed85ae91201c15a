/*
 * Runs the update dialog and the start-up outcome messages against an in-process loopback server
 * and a program folder that is rebuilt before each run, with recorders in place of process start,
 * quit and message boxes. The recorders are installed once and write to the class's own fields,
 * which are emptied before each test function and data row. A test registers its routes first,
 * then creates the dialog or calls UpdateOutcome, and last compares the recorded boxes, launches,
 * quits, request paths and files on disk. Routes have to be in place before the dialog exists,
 * because it shows the announced version as soon as it is constructed. Downloads need a running
 * event loop, so the checks after a click sit behind a wait.
 */
#include "testmain.h"

#include "loopbackserver.h"
#include "releasefixture.h"
#include "myinifile.h"
#include "mymessagebox.h"
#include "updatedialog.h"
#include "updateoutcome.h"
#include "testreleasekey.h"
#include "updateverifier.h"
#include "webaddress.h"
#include "winshell.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedPointer>
#include <QTextDocument>
#include <QTextEdit>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString VersionPath = QStringLiteral("/Download/software/MC/MVDriverUpdate/version.json");
const QString ArchivePath = QStringLiteral("/Download/software/MC/MVDriverUpdate/MVDriver.zip");
// Built from ArchivePath, so it must stay below it: constants in one source file are initialised
// in the order they are written. The result ends in "MVDriver.zip.sig".
const QString SignaturePath = ArchivePath + QStringLiteral(".sig");

} // namespace

// Qt Test calls the private slots in order: initTestCase once, then init before each test function
// and again before each row of its _data slot. State that must not leak from one row to the next
// therefore belongs in init.
class TestUpdateDialog : public QObject
{
    Q_OBJECT

    TestPki pki;
    ReleaseFixture release;
    // Kept so that init can put the key back after the "nokey" row has replaced it.
    QByteArray publicKey;
    // An absolute path, so it stays apart from relative names such as "sys/version.json", which
    // the tests resolve against the working folder.
    QString programFolder;
    // Replaced before each run, which drops the routes and the recorded paths of the run before.
    QScopedPointer<LoopbackServer> server;
    QList<MyMessageBox::Request> boxes;
    QList<WinShell::Launch> launches;
    // What the recorded starter returns. The lambda reads it at the time of the launch, so a test
    // can change it after the starter was installed.
    bool startSucceeds = true;
    // A counter rather than a flag, so that a second quit request would show up as 2.
    int quits = 0;

    // A later insert for the same path takes the place of the earlier one. The "302", "closed" and
    // "hugelength" rows rely on that when they override the plain archive route.
    void serve(const QString &path, const QByteArray &body, int status = 200)
    {
        LoopbackServer::Route route;
        route.status = status;
        route.body = body;
        server->routes.insert(path, route);
    }

    // Gives a null string when no box was shown, because last() must not be called on an empty
    // list.
    QString lastBoxText() const
    {
        return boxes.isEmpty() ? QString() : boxes.last().text;
    }

private slots:
    // A failed check here stops the whole run, since no test can work without certificates and a
    // release key. The _data slots run after it, so they can use programFolder in their expected
    // texts.
    void initTestCase()
    {
        QVERIFY2(pki.makeTrusted(QDir::current().filePath(QStringLiteral("pki"))), qPrintable(pki.error));

        QVERIFY(release.make(QDir::current().filePath(QStringLiteral("release-key"))));
        publicKey = release.publicKeyPem();

        programFolder = QDir::current().filePath(QStringLiteral("program"));
        WinShell::setProgramFolder(programFolder);
        // The launch is recorded before the result is returned, so a refused start is in the list
        // too.
        WinShell::setStarter([this](const WinShell::Launch &launch) {
            launches << launch;
            return startSucceeds;
        });
        // Counting the request instead of quitting keeps the test process running for the checks
        // that follow.
        WinShell::setQuitter([this] { ++quits; });
        // Answers at once with Ok, so no modal box blocks a test that has nobody to click it.
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &request) {
            boxes << request;
            return QMessageBox::Ok;
        });
    }

    void init()
    {
        boxes.clear();
        launches.clear();
        quits = 0;
        startSucceeds = true;
        TestReleaseKey::set(publicKey);
        // Also clears any Update or Update.backup folder left by the previous row; the two files
        // written next are the smallest installation the tests need.
        QDir(programFolder).removeRecursively();
        QVERIFY(ReleaseFixture::writeFile(programFolder + QStringLiteral("/update_restart.sh"), "exit 0\n"));
        // The installed version is 1.0, so the 2.0 announced by most tests counts as newer.
        QVERIFY(ReleaseFixture::writeFile(programFolder + QStringLiteral("/sys/version.json"), "{\"version\": \"1.0\"}"));
        server.reset(new LoopbackServer(pki.server, pki.serverKey));
        QVERIFY(server->start());
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, server->baseAddress());
        // The fallback refuses connections.
        LoopbackServer probe;
        // The probe is started just to obtain a port number. It is destroyed when init returns,
        // and from then on nothing of the test listens on that port.
        QVERIFY(probe.start());
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdateFallbackKey,
                      QStringLiteral("https://127.0.0.1:%1").arg(probe.serverPort()));
    }

    void signedNewerArchiveIsInstalled()
    {
        // The doubled backslash leaves \n in the JSON text, which the JSON parser turns into a
        // line break. The tags have to come out of the changelog box exactly as sent.
        serve(VersionPath, "{\"version\": \"2.0\", \"release_date\": \"2026-03-04\", "
                           "\"changelog_en\": \"<b>bold?</b>\\nline two\"}");
        const QByteArray archive = release.archive(QStringLiteral("2.0"), 200000);
        QVERIFY(!archive.isEmpty());
        serve(ArchivePath, archive);
        serve(SignaturePath, release.sign(archive));

        UpdateDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Update"));
        // The widgets are looked up by object name and findChild gives null for an unknown one, so
        // these names must match those the dialog sets. No wait stands before this check: the
        // version reply must have been handled within the constructor.
        auto *latest = dialog.findChild<QLabel *>(QStringLiteral("labelLatestVersion"));
        QCOMPARE(latest->text(), QStringLiteral("2.0"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelReleaseDate"))->text(), QStringLiteral("2026-03-04"));
        // Server text stays text.
        QCOMPARE(dialog.findChild<QTextEdit *>(QStringLiteral("textEditChangelog"))->toPlainText(),
                 QStringLiteral("<b>bold?</b>\nline two"));
        auto *update = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"));
        update->click();
        // Checked straight after the click, before any event is processed, so a second click
        // cannot start a second download.
        QVERIFY(!update->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.isEmpty(), 20000);
        QCOMPARE(boxes.first().title, QStringLiteral("Update Successful"));
        QCOMPARE(boxes.size(), 1);

        QCOMPARE(launches.size(), 1);
        const WinShell::Launch launch = launches.first();
        QCOMPARE(launch.program, QStringLiteral("/bin/sh"));
        // value(0) gives an empty string on an empty list, so a launch without arguments fails the
        // comparison instead of stopping the program.
        QCOMPARE(launch.arguments.value(0), programFolder + QStringLiteral("/update_restart.sh"));
        QCOMPARE(launch.folder, programFolder);
        // Pins the order: when the success box is answered the script has been launched but the
        // quit has not been asked for; it follows within five seconds.
        QCOMPARE(quits, 0);
        QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 5000);
        QVERIFY(!update->isEnabled());
        QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 100);

        const QString staging = programFolder + QStringLiteral("/Update");
        // An exact list, so a stray file fails the test as well. The archive and its list of files
        // stay in the staging folder, while the signature is not stored there.
        QCOMPARE(ReleaseFixture::files(staging), QStringList({"MVDriver", "MVDriver.zip", "MVDriver.zip.files", "padding.bin",
                                                              "pdf/guide.txt", "sys/version.json"}));
        // The update script installs what the archive staged, and only that.
        QCOMPARE(ReleaseFixture::readAll(staging + QStringLiteral("/MVDriver.zip.files")),
                 QByteArray("MVDriver\nsys/version.json\npdf/guide.txt\npadding.bin\n"));
        QCOMPARE(ReleaseFixture::readAll(staging + QStringLiteral("/MVDriver.zip")), archive);
        // The program's folder, not the working folder, holds the staging folder.
        QVERIFY(!QFileInfo::exists(QStringLiteral("Update")));
        // Holds the order as well as the number of requests: one for the version, then the
        // archive, then its signature.
        QCOMPARE(server->paths, QStringList({VersionPath, ArchivePath, SignaturePath}));
        for (const QByteArray &agent : server->userAgents)
            QCOMPARE(agent, QByteArray("MorvuConverter"));
    }

    // "fault" picks the branch in the test below. "message" is just the beginning of the expected
    // text, as a network error or a path may follow it. "extracted" is true for the rows that fail
    // after the archive was unpacked, where staged files are expected to remain.
    void failuresInstallNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("extracted");

        const QString download = QStringLiteral("Failed to download update files: ");
        const QString unverified = QStringLiteral("The update could not be verified and was not installed.");
        QTest::newRow("archive 404") << "404" << download << false;
        QTest::newRow("archive 302 not followed") << "302" << download << false;
        QTest::newRow("untrusted certificate") << "stranger" << download << false;
        QTest::newRow("connection closed early") << "closed" << download << false;
        QTest::newRow("signature missing") << "nosig" << unverified << false;
        QTest::newRow("signature of other data") << "badsig" << unverified << false;
        QTest::newRow("signature truncated") << "shortsig" << unverified << false;
        QTest::newRow("archive changed after signing") << "tampered" << unverified << false;
        // Here the signature matches the archive, but the archive holds 1.5 while the server
        // announces 2.0, so the version comparison has to refuse it.
        QTest::newRow("older signed archive replayed")
            << "older" << "The update archive does not hold the announced version 2.0; it was not installed." << false;
        QTest::newRow("no release key in the build")
            << "nokey" << "This program was built without a key to verify updates with, so updates cannot be installed."
            << false;
        QTest::newRow("staging folder is a link") << "stagelink" << "Failed to save update files" << false;
        QTest::newRow("full disk") << "fulldisk" << "Failed to save update files" << false;
        QTest::newRow("announced length over the cap")
            << "hugelength" << "Failed to download update files: the download is larger than 512 MB" << false;
        QTest::newRow("script missing") << "noscript" << "Update script not found: " << true;
        QTest::newRow("every launch way fails")
            << "nolaunch" << "Failed to start update script. Please manually run update_restart.sh in the application directory."
            << true;
    }

    // Sets up one fault per row and then runs the same click and the same checks for all rows: an
    // error box, an enabled button and no quit.
    void failuresInstallNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(bool, extracted);

        // Must come before the first serve(), since routes belong to the server object and would
        // be lost with the old one. The new server has its own address, so the setting is written
        // again.
        if (fault == QLatin1String("stranger")) {
            server.reset(new LoopbackServer(pki.stranger, pki.strangerKey));
            QVERIFY(server->start());
            writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, server->baseAddress());
        }
        serve(VersionPath, "{\"version\": \"2.0\"}");
        const bool big = fault == QLatin1String("fulldisk");
        // The "older" row differs in the packed version alone, and the "fulldisk" row asks for
        // 300000 bytes of padding to go well past the 102400-byte file limit set further down.
        QByteArray archive =
            release.archive(fault == QLatin1String("older") ? QStringLiteral("1.5") : QStringLiteral("2.0"),
                            big ? 300000 : 0);
        QVERIFY(!archive.isEmpty());
        QByteArray signature = release.sign(archive);
        // The "shortsig" row cuts this to 63 bytes, while "badsig" keeps the full length and signs
        // the archive with one byte added.
        QCOMPARE(signature.size(), 64);
        if (fault == QLatin1String("badsig"))
            signature = release.sign(archive + "x");
        if (fault == QLatin1String("shortsig"))
            signature.chop(1);
        // Done after signing. XOR with a non-zero value is certain to change the byte, and the
        // length stays the same, so the signature check is what has to notice it.
        if (fault == QLatin1String("tampered"))
            archive[archive.size() / 2] = char(archive[archive.size() / 2] ^ 0x20);
        serve(ArchivePath, archive, fault == QLatin1String("404") ? 404 : 200);
        if (fault != QLatin1String("nosig"))
            serve(SignaturePath, signature);
        // The redirect target really serves the signed archive. A client that followed it would
        // install the update, and the request would appear in server->paths, which is checked near
        // the end.
        if (fault == QLatin1String("302")) {
            LoopbackServer::Route route;
            route.status = 302;
            route.headers = "Location: " + server->baseAddress().toLatin1() + "/elsewhere/MVDriver.zip\r\n";
            server->routes.insert(ArchivePath, route);
            serve(QStringLiteral("/elsewhere/MVDriver.zip"), archive);
        }
        // Half of the body is sent under the full declared length, so the client can tell that the
        // transfer was cut short.
        if (fault == QLatin1String("closed")) {
            LoopbackServer::Route route;
            route.body = archive.left(archive.size() / 2);
            route.declaredLength = archive.size();
            route.closeEarly = true;
            server->routes.insert(ArchivePath, route);
        }
        if (fault == QLatin1String("hugelength")) {
            // 1 GB announced, 64 KB sent, then nothing more.
            LoopbackServer::Route route;
            route.body = archive.left(64 * 1024);
            // 1073741824 still fits in an int and is twice the 512 MB named in the expected
            // message; doubling it would overflow.
            route.declaredLength = 1024 * 1024 * 1024;
            server->routes.insert(ArchivePath, route);
        }
        if (fault == QLatin1String("nokey")) // what a build without a usable key has
            TestReleaseKey::set("-----BEGIN PUBLIC KEY-----\n-----END PUBLIC KEY-----\n");
        const QString outside = QDir::current().filePath(QStringLiteral("outside"));
        // This folder lies beside the program folder, so init does not clear it.
        QDir(outside).removeRecursively();
        // The staging folder is a link to a folder with a file in it. Afterwards exactly that file
        // must be there: the dialog may neither empty the target nor write into it.
        if (fault == QLatin1String("stagelink")) {
            QVERIFY(ReleaseFixture::writeFile(outside + QStringLiteral("/precious.txt"), "keep"));
            QVERIFY(QFile::link(outside, programFolder + QStringLiteral("/Update")));
        }
        if (fault == QLatin1String("noscript"))
            QVERIFY(QFile::remove(programFolder + QStringLiteral("/update_restart.sh")));
        if (fault == QLatin1String("nolaunch"))
            startSucceeds = false;

        UpdateDialog dialog;
        auto *update = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"));

        rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error instead, which is how this row imitates a
        // full disk.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (big) {
            // Just the soft limit is lowered. The hard limit stays as it was, so the old value can
            // be set again without special rights.
            rlimit limited = saved;
            limited.rlim_cur = 100 * 1024;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        update->click();
        // The result is not checked here on purpose of order: a QTRY macro would return from the
        // function on a timeout and leave the file limit and the ignored signal in force for the
        // tests that follow. The checks come after both are restored.
        QTest::qWaitFor([&] { return !boxes.isEmpty() && boxes.last().title == QLatin1String("Error"); }, 20000);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY2(!boxes.isEmpty(), "no message shown");
        QCOMPARE(boxes.last().title, QStringLiteral("Error"));
        QVERIFY2(lastBoxText().startsWith(message), qPrintable(lastBoxText()));
        // After a failure the user can try again in the same dialog, unlike after a success, where
        // the button stays disabled.
        QVERIFY(update->isEnabled());
        QCOMPARE(quits, 0);
        const QString staging = programFolder + QStringLiteral("/Update");
        if (fault == QLatin1String("stagelink")) {
            QCOMPARE(ReleaseFixture::files(outside), QStringList{"precious.txt"});
        } else if (extracted) {
            QVERIFY(ReleaseFixture::files(staging).contains(QStringLiteral("sys/version.json")));
        } else {
            QCOMPARE(ReleaseFixture::files(staging), QStringList());
        }
        // The "nolaunch" row is left out because the starter records each attempt, including those
        // it refuses.
        if (fault != QLatin1String("nolaunch"))
            QCOMPARE(launches.size(), 0);
        if (fault == QLatin1String("302"))
            QVERIFY(!server->paths.contains(QStringLiteral("/elsewhere/MVDriver.zip")));

        // A second click starts afresh and empties the staging folder again.
        if (fault == QLatin1String("nosig")) {
            serve(SignaturePath, signature);
            // The error box of the first click would satisfy the wait below at once, so it has to
            // go before the second click.
            boxes.clear();
            update->click();
            QTRY_VERIFY_WITH_TIMEOUT(!boxes.isEmpty(), 20000);
            QCOMPARE(boxes.first().title, QStringLiteral("Update Successful"));
            QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 5000);
        }
    }

    // Half the archive arrives in one piece and the rest is held back.
    void progressFollowsTheBytesThatArrived()
    {
        serve(VersionPath, "{\"version\": \"2.0\"}");
        const QByteArray archive = release.archive(QStringLiteral("2.0"), 400000);
        LoopbackServer::Route route;
        // The full length is declared and the connection is not closed, so the transfer stands
        // still at half and the bar can be compared with 50 without a race against the end of the
        // download.
        route.body = archive.left(archive.size() / 2);
        route.declaredLength = archive.size();
        server->routes.insert(ArchivePath, route);
        UpdateDialog dialog;
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"))->click();
        auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 50, 10000);
    }

    // Started from another folder: the version compared is the program's.
    void installedVersionComesFromTheProgramFolder()
    {
        serve(VersionPath, "{\"version\": \"2.0\"}");
        // A decoy in the working folder. Read by mistake, 9.0 would hide the update to 2.0; in the
        // second half the decoy says 1.0 and would offer an update although the program already
        // has 2.0. Each half catches the mistake in one direction.
        QVERIFY(ReleaseFixture::writeFile(QStringLiteral("sys/version.json"), "{\"version\": \"9.0\"}"));
        QVERIFY(UpdateDialog::checkForUpdate());
        QVERIFY(ReleaseFixture::writeFile(programFolder + QStringLiteral("/sys/version.json"), "{\"version\": \"2.0\"}"));
        QVERIFY(ReleaseFixture::writeFile(QStringLiteral("sys/version.json"), "{\"version\": \"1.0\"}"));
        QVERIFY(!UpdateDialog::checkForUpdate());
        // init clears the program folder but not the working folder, so the decoy is removed here.
        QFile::remove(QStringLiteral("sys/version.json"));
    }

    void closingDuringTheDownloadSavesNothing()
    {
        serve(VersionPath, "{\"version\": \"2.0\"}");
        LoopbackServer::Route held;
        held.hold = true;
        server->routes.insert(ArchivePath, held);
        QScopedPointer<UpdateDialog> dialog(new UpdateDialog);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"))->click();
        // The dialog is closed once the server has seen the archive request, so the close really
        // falls into a running download.
        QTRY_VERIFY_WITH_TIMEOUT(server->paths.contains(ArchivePath), 10000);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonClose"))->click();
        dialog.reset();
        // Gives late events of the deleted dialog a chance to run, so that a box or a file they
        // caused would be seen by the checks.
        QTest::qWait(50);
        QCOMPARE(ReleaseFixture::files(programFolder + QStringLiteral("/Update")), QStringList());
        QVERIFY(boxes.isEmpty());
        QCOMPARE(launches.size(), 0);
    }

    void bothCallersShareOneGuard()
    {
        serve(VersionPath, "{\"version\": \"2.0\"}");
        // Starts as a value other than the expected Busy, so the test cannot pass if the second
        // call was not made.
        UpdateDialog::Offer inner = UpdateDialog::Offer::NoUpdate;
        bool sawDialog = false;
        QTimer poll;
        poll.setInterval(20);
        // offerUpdate does not return while its dialog is open, so the second call has to come
        // from a timer in the dialog's own event loop. The lambda refers to local variables, which
        // is sound because poll is declared after them and destroyed first.
        connect(&poll, &QTimer::timeout, [&] {
            auto *shown = qobject_cast<UpdateDialog *>(QApplication::activeModalWidget());
            if (!shown)
                return;
            // Stopped before the nested call, so that a further tick cannot enter this lambda
            // again.
            poll.stop();
            sawDialog = true;
            // The other caller comes in while the dialog is open.
            inner = UpdateDialog::offerUpdate(nullptr);
            // Closes the dialog, which lets the outer offerUpdate return Shown.
            shown->reject();
        });
        poll.start();
        QCOMPARE(UpdateDialog::offerUpdate(nullptr), UpdateDialog::Offer::Shown);
        QVERIFY(sawDialog);
        QCOMPARE(inner, UpdateDialog::Offer::Busy);
        // The guard must be released once the dialog is closed, or the last call of this test
        // would get Busy instead of NoUpdate.
        QVERIFY(!UpdateDialog::offerRunning());
        // One version check for the offer and one for the dialog; none for the refused caller.
        QCOMPARE(server->paths, QStringList({VersionPath, VersionPath}));

        QVERIFY(ReleaseFixture::writeFile(programFolder + QStringLiteral("/sys/version.json"), "{\"version\": \"3.0\"}"));
        QCOMPARE(UpdateDialog::offerUpdate(nullptr), UpdateDialog::Offer::NoUpdate);
    }

    // What the update script passes when it starts the program again is told
    // to the user once, as plain text, and no update is offered over it.
    void outcomeIsToldToTheUser_data()
    {
        // Rows that expect no box have an empty text and 0 as icon; the test returns before it
        // looks at the icon.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text"); // empty: no box

        const QString reason = QStringLiteral("--update-reason=copying 'pdf/manual.pdf' failed: No space left on device");
        const QString because = QStringLiteral("\n\nReason: copying 'pdf/manual.pdf' failed: No space left on device");
        QTest::newRow("installed") << QStringList{"--update-outcome=installed", "--update-reason="}
                                   << int(QMessageBox::Information)
                                   << "The update was installed: version 1.0 is running now.";
        QTest::newRow("rolled back, with the reason")
            << QStringList{"--update-outcome=rolled-back", reason} << int(QMessageBox::Warning)
            << "The update could not be installed; the previous version was restored." + because;
        QTest::newRow("not installed")
            << QStringList{"--update-outcome=not-installed", "--update-reason=cannot make /opt/x/Update.backup"}
            << int(QMessageBox::Warning)
            << "The update was not installed; nothing was changed.\n\nReason: cannot make /opt/x/Update.backup";
        QTest::newRow("rollback incomplete")
            << QStringList{"--update-outcome=incomplete", "--update-reason=x; not restored: 'MVDriver.dat'"}
            << int(QMessageBox::Critical)
            << "The update could not be installed, and the previous version could not be restored in full. The files "
               "that were not put back are kept in " + programFolder + "/Update.backup and are restored at the next "
               "start.\n\nReason: x; not restored: 'MVDriver.dat'";
        // For this outcome the reason is passed but not repeated in the box, as the sentence
        // already says the same.
        QTest::newRow("unfinished install undone")
            << QStringList{"--update-outcome=restored", "--update-reason=an update that did not finish was undone"}
            << int(QMessageBox::Information)
            << "An update that did not finish was undone; the previous version was restored.";
        // Line feed, tab and the Unicode line separator U+2028 each become one space, so the four
        // letters come out as "a b c d".
        QTest::newRow("reason on one line, without controls")
            << QStringList{"--update-outcome=not-installed", QString("--update-reason=a\nb\tc") + QChar(0x2028) + "d"}
            << int(QMessageBox::Warning) << "The update was not installed; nothing was changed.\n\nReason: a b c d";
        // Of 5000 characters the first 400 are shown, followed by three dots.
        QTest::newRow("reason kept short")
            << QStringList{"--update-outcome=not-installed", "--update-reason=" + QString(5000, 'r')}
            << int(QMessageBox::Warning)
            << "The update was not installed; nothing was changed.\n\nReason: " + QString(400, 'r') + "...";
        QTest::newRow("unknown outcome") << QStringList{"--update-outcome=pwned", reason} << 0 << QString();
        QTest::newRow("no outcome") << QStringList{"--something"} << 0 << QString();
    }

    void outcomeIsToldToTheUser()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, icon);
        QFETCH(QString, text);
        bool offerHeld = false;
        // This prompter also notes whether the offer guard is held while the box is open, which
        // shows that no update can be offered over it.
        MyMessageBox::setPrompter([&](const MyMessageBox::Request &request) {
            boxes << request;
            offerHeld = UpdateDialog::offerRunning();
            return QMessageBox::Ok;
        });
        QWidget parent;
        UpdateOutcome::tellUser(&parent, QStringList{"MVDriver"} + arguments);
        // The prompter above refers to local variables, so it is replaced before the checks, each
        // of which may leave the function early.
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &request) {
            boxes << request;
            return QMessageBox::Ok;
        });
        if (text.isEmpty()) {
            QCOMPARE(boxes.size(), 0);
            return;
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().parent.data(), &parent);
        QCOMPARE(int(boxes.first().icon), icon);
        QCOMPARE(boxes.first().title, QStringLiteral("Update"));
        QCOMPARE(boxes.first().text, text);
        QVERIFY(offerHeld);
        QVERIFY(!UpdateDialog::offerRunning());
    }

    void markupInTheReasonStaysText()
    {
        // A folder name that looks like markup makes the box read rich text.
        const QString odd = programFolder + QStringLiteral("/<i>odd</i>");
        WinShell::setProgramFolder(odd);
        UpdateOutcome::tellUser(nullptr, {"MVDriver", "--update-outcome=incomplete",
                                          "--update-reason=copying '<img src=x>.pdf' failed"});
        // Put back before the first check for the same reason: a failed check returns, and the
        // following tests need the real folder.
        WinShell::setProgramFolder(programFolder);
        QCOMPARE(boxes.size(), 1);
        // As the box reads its text.
        QTextDocument shown;
        if (Qt::mightBeRichText(boxes.first().text))
            shown.setHtml(boxes.first().text);
        else
            shown.setPlainText(boxes.first().text);
        // Tags that were taken as markup would be gone from the plain text, so finding both
        // strings whole shows that they were escaped wherever the box reads rich text.
        QVERIFY2(shown.toPlainText().contains(odd + QStringLiteral("/Update.backup"))
                     && shown.toPlainText().contains(QStringLiteral("copying '<img src=x>.pdf' failed")),
                 qPrintable(boxes.first().text));
    }

    // At start-up a backup left by an install that did not finish goes to the
    // script's restore step, and the program is to end; a run the script
    // started itself does not hand it over again.
    void unfinishedInstallIsHandedToTheScript_data()
    {
        // "lists" writes a saved file and both list files, "files only" the saved file alone, and
        // "link" points to a folder that has both lists.
        QTest::addColumn<QString>("backup"); // "lists", "files only", "link", "none"
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("script");
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QString>("told"); // start of the text shown afterwards; empty: none

        QTest::newRow("backup with its lists") << "lists" << QStringList() << true << true << QString();
        QTest::newRow("no backup") << "none" << QStringList() << true << false << QString();
        QTest::newRow("backup without lists is inert") << "files only" << QStringList() << true << false << QString();
        QTest::newRow("backup is a link") << "link" << QStringList() << true << false << QString();
        QTest::newRow("started by the script after an incomplete rollback")
            << "lists" << QStringList{"--update-outcome=incomplete", "--update-reason=x"} << true << false
            << "The update could not be installed, and the previous version could not be restored in full.";
        QTest::newRow("script missing")
            << "lists" << QStringList() << false << false
            << "An update that did not finish left its backup in " + programFolder
                   + "/Update.backup, but the update script could not be started to restore it.";
    }

    void unfinishedInstallIsHandedToTheScript()
    {
        QFETCH(QString, backup);
        QFETCH(QStringList, arguments);
        QFETCH(bool, script);
        QFETCH(bool, handedOver);
        QFETCH(QString, told);

        const QString folder = programFolder + QStringLiteral("/Update.backup");
        if (backup == QLatin1String("lists") || backup == QLatin1String("files only"))
            QVERIFY(ReleaseFixture::writeFile(folder + QStringLiteral("/files/MVDriver"), "old program"));
        if (backup == QLatin1String("lists")) {
            QVERIFY(ReleaseFixture::writeFile(folder + QStringLiteral("/.replaced"), "MVDriver\n"));
            QVERIFY(ReleaseFixture::writeFile(folder + QStringLiteral("/.created"), ""));
        }
        // The target would count as a backup by its contents, so being a link is the one reason
        // left to refuse it.
        if (backup == QLatin1String("link")) {
            const QString elsewhere = QDir::current().filePath(QStringLiteral("elsewhere"));
            QVERIFY(ReleaseFixture::writeFile(elsewhere + QStringLiteral("/.replaced"), "MVDriver\n"));
            QVERIFY(ReleaseFixture::writeFile(elsewhere + QStringLiteral("/.created"), ""));
            QVERIFY(QFile::link(elsewhere, folder));
        }
        if (!script)
            QVERIFY(QFile::remove(programFolder + QStringLiteral("/update_restart.sh")));

        const QStringList all = QStringList{"MVDriver"} + arguments;
        QCOMPARE(UpdateOutcome::handOverUnfinishedInstall(all), handedOver);
        if (handedOver) {
            QCOMPARE(launches.size(), 1);
            QCOMPARE(launches.first().program, QStringLiteral("/bin/sh"));
            // The arguments are compared as a whole: the script, the restore switch and this
            // process's id, in that order.
            QCOMPARE(launches.first().arguments,
                     QStringList({programFolder + QStringLiteral("/update_restart.sh"), QStringLiteral("--restore"),
                                  QString::number(QCoreApplication::applicationPid())}));
            QCOMPARE(launches.first().folder, programFolder);
        } else {
            // With the script removed the starter must not even be called, since the recorder
            // would have listed the attempt.
            QCOMPARE(launches.size(), 0);
        }
        // Called after the hand-over with the same arguments, as at start-up: a hand-over that
        // could not start the script is reported here, while a successful one shows no box.
        UpdateOutcome::tellUser(nullptr, all);
        if (told.isEmpty()) {
            QCOMPARE(boxes.size(), 0);
        } else {
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().text.startsWith(told), qPrintable(boxes.first().text));
        }
        // Removes the link of the "link" row. On a real folder the call fails without effect, and
        // init clears that one together with the program folder.
        QFile::remove(folder);
    }
};

MV_TEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
