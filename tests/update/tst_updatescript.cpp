#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The staged program only leaves a mark that it was started.
const QByteArray NewProgram = "#!/bin/sh\necho started > \"$(dirname \"$0\")/started.mark\"\n";

} // namespace

// Runs the shipped update script on a program folder of its own.
class TestUpdateScript : public QObject
{
    Q_OBJECT

    int serial = 0;

private slots:
    void swapsOrRollsBack_data()
    {
        QTest::addColumn<bool>("copyFails");
        QTest::newRow("complete swap") << false;
        QTest::newRow("a copy fails: rolled back") << true;
    }

    void swapsOrRollsBack()
    {
        QFETCH(bool, copyFails);
        const QString script = TestEnv::appDir() + QStringLiteral("/update_restart.sh");
        QVERIFY2(QFileInfo(script).isFile(), "the program folder ships update_restart.sh");

        const QString dir = QDir::current().filePath(QStringLiteral("install%1").arg(++serial));
        QDir(dir).removeRecursively();
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QFile::copy(script, dir + QStringLiteral("/update_restart.sh")));
        // The installed program and the user's own files.
        QVERIFY(writeFile(dir + QStringLiteral("/MVDriver"), "old program"));
        QVERIFY(writeFile(dir + QStringLiteral("/MVDriver.dat"), "old dictionary"));
        QVERIFY(writeFile(dir + QStringLiteral("/sys/sys.ini"), "[sys]\nlanguage=English\n"));
        QVERIFY(writeFile(dir + QStringLiteral("/sys/version.json"), "{\"version\": \"1.0\"}"));
        QVERIFY(writeFile(dir + QStringLiteral("/morvu.dat3"), "user parameters"));
        // The staged update.
        const QString stage = dir + QStringLiteral("/Update");
        QVERIFY(writeFile(stage + QStringLiteral("/MVDriver"), NewProgram));
        QVERIFY(writeFile(stage + QStringLiteral("/MVDriver.dat"), "new dictionary"));
        QVERIFY(writeFile(stage + QStringLiteral("/MVDriver.zip"), "the archive itself"));
        QVERIFY(writeFile(stage + QStringLiteral("/sys/sys.ini"), "[sys]\nlanguage=Chinese\n"));
        QVERIFY(writeFile(stage + QStringLiteral("/sys/version.json"), "{\"version\": \"2.0\"}"));
        QVERIFY(writeFile(stage + QStringLiteral("/pdf/new guide.txt"), "guide"));
        QVERIFY(writeFile(stage + QStringLiteral("/morvu.dat3"), "shipped parameters"));
        if (copyFails) {
            // A plain file stands where the update needs a folder; it sorts last.
            QVERIFY(writeFile(dir + QStringLiteral("/zz"), "in the way"));
            QVERIFY(writeFile(stage + QStringLiteral("/zz/late.txt"), "late"));
        }

        QProcess sh;
        sh.setWorkingDirectory(QDir::currentPath()); // not the program folder
        sh.start(QStringLiteral("/bin/sh"), {dir + QStringLiteral("/update_restart.sh")});
        QVERIFY(sh.waitForFinished(30000));
        QCOMPARE(sh.exitCode(), copyFails ? 1 : 0);

        // The user's files stay whatever happens.
        QCOMPARE(readAll(dir + QStringLiteral("/sys/sys.ini")), QByteArray("[sys]\nlanguage=English\n"));
        QCOMPARE(readAll(dir + QStringLiteral("/morvu.dat3")), QByteArray("user parameters"));
        QCOMPARE(readAll(dir + QStringLiteral("/backup/morvu.dat3")), QByteArray("user parameters"));

        if (copyFails) {
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), QByteArray("old program"));
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver.dat")), QByteArray("old dictionary"));
            QCOMPARE(readAll(dir + QStringLiteral("/sys/version.json")), QByteArray("{\"version\": \"1.0\"}"));
            QVERIFY(!QFile::exists(dir + QStringLiteral("/pdf/new guide.txt")));
            QCOMPARE(readAll(dir + QStringLiteral("/zz")), QByteArray("in the way"));
            QVERIFY(QFileInfo(stage).isDir()); // kept for another try
            QTest::qWait(200);
            QVERIFY(!QFile::exists(dir + QStringLiteral("/started.mark")));
            QVERIFY(readAll(dir + QStringLiteral("/update_restart.log")).contains("rolled back"));
        } else {
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), NewProgram);
            QVERIFY(QFileInfo(dir + QStringLiteral("/MVDriver")).isExecutable());
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver.dat")), QByteArray("new dictionary"));
            QCOMPARE(readAll(dir + QStringLiteral("/sys/version.json")), QByteArray("{\"version\": \"2.0\"}"));
            QCOMPARE(readAll(dir + QStringLiteral("/pdf/new guide.txt")), QByteArray("guide"));
            QVERIFY(!QFile::exists(dir + QStringLiteral("/MVDriver.zip")));
            QVERIFY(!QFileInfo::exists(stage));
            QTRY_COMPARE_WITH_TIMEOUT(readAll(dir + QStringLiteral("/started.mark")), QByteArray("started\n"), 10000);
        }
    }

    void waitsForTheProgramToEnd()
    {
        const QString dir = QDir::current().filePath(QStringLiteral("waiting"));
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/Update")));
        QVERIFY(QFile::copy(TestEnv::appDir() + QStringLiteral("/update_restart.sh"),
                            dir + QStringLiteral("/update_restart.sh")));
        QVERIFY(writeFile(dir + QStringLiteral("/MVDriver"), "old program"));
        QVERIFY(writeFile(dir + QStringLiteral("/Update/MVDriver"), NewProgram));

        QProcess running; // stands in for the program that is quitting
        running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(running.waitForStarted());
        QProcess sh;
        sh.start(QStringLiteral("/bin/sh"),
                 {dir + QStringLiteral("/update_restart.sh"), QString::number(running.processId())});
        QVERIFY(sh.waitForStarted());
        QVERIFY(!sh.waitForFinished(500));
        QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), QByteArray("old program"));
        running.kill();
        running.waitForFinished();
        QVERIFY(sh.waitForFinished(30000));
        QCOMPARE(sh.exitCode(), 0);
        QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), NewProgram);
    }
};

MV_TEST_MAIN(TestUpdateScript)
#include "tst_updatescript.moc"
