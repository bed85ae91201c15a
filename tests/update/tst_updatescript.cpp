#include "testmain.h"

#include "releasefixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    return ReleaseFixture::readAll(path);
}

bool writeFile(const QString &path, const QByteArray &data)
{
    return ReleaseFixture::writeFile(path, data);
}

// The programs only write down that they were started, and with what.
const QByteArray NewProgram = "#!/bin/sh\n{ echo new; printf '%s\\n' \"$@\"; } >\"$MVDRIVER_TEST_MARK.part\"\n"
                              "exec mv \"$MVDRIVER_TEST_MARK.part\" \"$MVDRIVER_TEST_MARK\"\n";
const QByteArray OldProgram = "#!/bin/sh\n{ echo old; printf '%s\\n' \"$@\"; } >\"$MVDRIVER_TEST_MARK.part\"\n"
                              "exec mv \"$MVDRIVER_TEST_MARK.part\" \"$MVDRIVER_TEST_MARK\"\n";
const QByteArray OldVersion = "{\"version\": \"1.0\"}";
const QByteArray NewVersion = "{\"version\": \"2.0\"}";

// One repeated letter makes the origin of a large file plain: 'o' for the old dictionary, 'n' for
// the new one.
QByteArray pattern(char c, int size)
{
    return QByteArray(size, c);
}

// cp on a disk that holds only so many more bytes (the number in
// $FAKE_DISK_LEFT): a copy that does not fit writes what fits, then fails
// the way cp does on a full disk.
const char *const FullDiskCp = "#!/bin/sh\n"
                               "for last; do :; done\n"
                               "src=\n"
                               "for a; do case \"$a\" in -*) ;; *) [ \"$a\" = \"$last\" ] || src=$a ;; esac; done\n"
                               "size=$(wc -c <\"$src\")\n"
                               "left=$(cat \"$FAKE_DISK_LEFT\")\n"
                               "if [ \"$size\" -gt \"$left\" ]; then\n"
                               "    head -c \"$left\" \"$src\" >\"$last\"\n"
                               "    echo 0 >\"$FAKE_DISK_LEFT\"\n"
                               "    echo \"cp: error writing '$last': No space left on device\" >&2\n"
                               "    exit 1\n"
                               "fi\n"
                               "echo $((left - size)) >\"$FAKE_DISK_LEFT\"\n"
                               "exec %1 \"$@\"\n";

// mv that cannot move anything out of the update's backup.
const char *const StuckBackupMv = "#!/bin/sh\n"
                                  "src=\n"
                                  "for a; do src=$cur; cur=$a; done\n"
                                  "case \"$src\" in */Update.backup/files/*)\n"
                                  "    echo \"mv: cannot move '$src': Input/output error\" >&2; exit 1 ;;\n"
                                  "esac\n"
                                  "exec %1 \"$@\"\n";

// Puts the real tool's full path in place of %1 in the text. The script's last line can then hand
// over to that tool; calling it by bare name would search PATH, find the replacement again and
// never end.
bool writeTool(const QString &folder, const QString &name, const char *text)
{
    // Searched in the test's own PATH, which is never changed; only the child process gets the
    // tools folder in front. A tool that is not installed gives an empty path and makes
    // writeTool() return false.
    const QString real = QStandardPaths::findExecutable(name);
    const QString path = folder + QLatin1Char('/') + name;
    // The execute permission is what lets a PATH search pick this file; without it the shell would
    // go on to the real tool and the failure would not happen.
    return !real.isEmpty() && writeFile(path, QString::fromLatin1(text).arg(real).toUtf8())
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Collects the names the script may use while it swaps a file, such as MVDriver.dat.update-new.
// Both a finished update and a finished rollback should leave none, so callers compare with an
// empty list.
QStringList leftovers(const QString &folder)
{
    QStringList found;
    for (const QString &name : ReleaseFixture::files(folder)) {
        if (name.endsWith(QLatin1String(".update-old")) || name.endsWith(QLatin1String(".update-new")))
            found << name;
    }
    return found;
}

// A tool that, at its turn, does part of its work and then stops itself, so
// that the test can kill the script in the middle of that step. It writes
// its process id to $FAKE_STOPPED before it stops.
//   cp: the second copy out of the staging folder; nothing of it is written
//   (with $FAKE_RESUME set, it goes on once it is continued).
const char *const StoppingCp = "#!/bin/sh\n"
                               "case \"$*\" in */Update/*)\n"
                               "    n=$(($(cat \"$FAKE_COUNT\" 2>/dev/null || echo 0) + 1)); echo $n >\"$FAKE_COUNT\"\n"
                               "    if [ $n -eq 2 ]; then\n"
                               "        echo $$ >\"$FAKE_STOPPED\"; kill -STOP $$\n"
                               "        [ -n \"${FAKE_RESUME:-}\" ] || exit 1\n"
                               "    fi ;;\n"
                               "esac\n"
                               "exec %1 \"$@\"\n";
//   rm: a recursive delete of a tree that holds saved files goes the way rm
//   goes on a tmpfs: the saved files first. The first one is removed (by the
//   real rm), then it stops, before it reaches the lists.
const char *const StoppingRm = "#!/bin/sh\n"
                               "for a; do\n"
                               "    case \"$a\" in -*) continue ;; esac\n"
                               "    if [ -d \"$a\" ]; then\n"
                               "        f=$(find \"$a\" -path '*/files/*' -type f | sort | head -n 1)\n"
                               "        if [ -n \"$f\" ]; then\n"
                               "            %1 -f \"$f\"; echo $$ >\"$FAKE_STOPPED\"; kill -STOP $$; exit 1\n"
                               "        fi\n"
                               "    fi\n"
                               "    %1 -rf \"$a\"\n"
                               "done\n";

} // namespace

// Runs the shipped update script on a program folder of its own.
class TestUpdateScript : public QObject
{
    Q_OBJECT

    int serial = 0;

    // The counter belongs to the whole test object, so the same stem can be used twice in one
    // test: when all tests run and pass, the stuck-backup test gets stuck9, tools10 and tools11.
    // It starts again at 0 in the next run of the program, which is why an existing folder is
    // emptied first.
    QString newFolder(const QString &stem)
    {
        const QString dir = QDir::current().filePath(QStringLiteral("%1%2").arg(stem).arg(++serial));
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        return dir;
    }

    // Where the program the script starts writes down its version and arguments.
    static QString markOf(const QString &dir)
    {
        return dir + QStringLiteral(".mark");
    }

    // The program the script started: "old" or "new", then one argument a line.
    static QStringList started(const QString &dir, int timeoutMs = 10000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(markOf(dir)) && waited.elapsed() < timeoutMs)
            QTest::qWait(20);
        const QString text = QString::fromUtf8(readAll(markOf(dir)));
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // An installed program with the script, and a staged update whose list
    // names `staged` (relative paths) of the files in `stageFiles`.
    static bool seed(const QString &dir, const QHash<QString, QByteArray> &installed,
                     const QHash<QString, QByteArray> &stageFiles, const QStringList &staged)
    {
        const QString script = TestEnv::appDir() + QStringLiteral("/update_restart.sh");
        if (!QFileInfo(script).isFile() || !QFile::copy(script, dir + QStringLiteral("/update_restart.sh")))
            return false;
        QFile::remove(markOf(dir));
        for (auto it = installed.cbegin(); it != installed.cend(); ++it) {
            if (!writeFile(dir + QLatin1Char('/') + it.key(), it.value()))
                return false;
        }
        if (installed.contains(QStringLiteral("MVDriver"))
            && !QFile::setPermissions(dir + QStringLiteral("/MVDriver"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        for (auto it = stageFiles.cbegin(); it != stageFiles.cend(); ++it) {
            if (!writeFile(dir + QStringLiteral("/Update/") + it.key(), it.value()))
                return false;
        }
        return writeFile(dir + QStringLiteral("/Update/MVDriver.zip.files"), staged.join(QLatin1Char('\n')).toUtf8() + '\n');
    }

    static QProcessEnvironment scriptEnvironment(const QString &dir, const QString &toolFolder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!toolFolder.isEmpty()) {
            env.insert(QStringLiteral("PATH"), toolFolder + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
            env.insert(QStringLiteral("FAKE_DISK_LEFT"), toolFolder + QStringLiteral("/left"));
            env.insert(QStringLiteral("FAKE_COUNT"), toolFolder + QStringLiteral("/count"));
            env.insert(QStringLiteral("FAKE_STOPPED"), toolFolder + QStringLiteral("/stopped"));
        }
        env.insert(QStringLiteral("MVDRIVER_TEST_MARK"), markOf(dir));
        return env;
    }

    static int runScript(const QString &dir, const QString &toolFolder = QString())
    {
        QProcess sh;
        sh.setProcessEnvironment(scriptEnvironment(dir, toolFolder));
        sh.setWorkingDirectory(QDir::currentPath()); // not the program folder
        sh.start(QStringLiteral("/bin/sh"), {dir + QStringLiteral("/update_restart.sh")});
        if (!sh.waitForFinished(60000))
            return -1;
        return sh.exitStatus() == QProcess::NormalExit ? sh.exitCode() : -2;
    }

    // Runs the script until one of the stopping tools has stopped itself,
    // then kills the script and the tool (SIGKILL), as a power cut or a
    // closed terminal would. False when no tool stopped.
    static bool runScriptAndKill(const QString &dir, const QString &toolFolder)
    {
        QProcess sh;
        sh.setProcessEnvironment(scriptEnvironment(dir, toolFolder));
        sh.start(QStringLiteral("/bin/sh"), {dir + QStringLiteral("/update_restart.sh")});
        const QString stopped = toolFolder + QStringLiteral("/stopped");
        QElapsedTimer waited;
        waited.start();
        while (readAll(stopped).trimmed().isEmpty() && sh.state() != QProcess::NotRunning && waited.elapsed() < 30000)
            QTest::qWait(20);
        const qint64 tool = readAll(stopped).trimmed().toLongLong();
        sh.kill();
        sh.waitForFinished(10000);
        if (tool > 0)
            ::kill(pid_t(tool), SIGKILL);
        return tool > 0;
    }

    // A full disk in this run: 1 MB old dictionary, 4 MB new file, 2.5 MB
    // free. An old program, dictionary and version file.
    static QHash<QString, QByteArray> oldInstallation()
    {
        return {{QStringLiteral("MVDriver"), OldProgram},
                {QStringLiteral("MVDriver.dat"), pattern('o', 1024 * 1024)},
                {QStringLiteral("sys/version.json"), OldVersion},
                {QStringLiteral("sys/sys.ini"), "[sys]\nlanguage=English\n"}};
    }
    // The 4 MB file replaces the dictionary, or lands in a new folder.
    static QHash<QString, QByteArray> bigUpdate(bool bigInNewFolder = false)
    {
        QHash<QString, QByteArray> files = {{QStringLiteral("MVDriver"), NewProgram},
                                            {QStringLiteral("MVDriver.dat"), pattern('n', 4 * 1024 * 1024)},
                                            {QStringLiteral("sys/version.json"), NewVersion},
                                            {QStringLiteral("pdf/guide.txt"), "guide"}};
        if (bigInNewFolder) {
            files.insert(QStringLiteral("MVDriver.dat"), "new dictionary");
            files.insert(QStringLiteral("pdf/en/manual.pdf"), pattern('m', 4 * 1024 * 1024));
        }
        return files;
    }
    static QStringList bigUpdateList(bool bigInNewFolder = false)
    {
        QStringList list = {QStringLiteral("MVDriver"), QStringLiteral("MVDriver.dat"), QStringLiteral("pdf/guide.txt"),
                            QStringLiteral("sys/version.json")};
        if (bigInNewFolder)
            list << QStringLiteral("pdf/en/manual.pdf");
        return list;
    }

    static void verifyOldInstallation(const QString &dir)
    {
        QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), OldProgram);
        QVERIFY(readAll(dir + QStringLiteral("/MVDriver.dat")) == pattern('o', 1024 * 1024));
        QCOMPARE(readAll(dir + QStringLiteral("/sys/version.json")), OldVersion);
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/pdf"))); // nor the folders made for the update
        QCOMPARE(leftovers(dir), QStringList());
    }

    static void verifyNewInstallation(const QString &dir, const QHash<QString, QByteArray> &update)
    {
        for (auto it = update.cbegin(); it != update.cend(); ++it)
            QVERIFY2(readAll(dir + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(QFileInfo(dir + QStringLiteral("/MVDriver")).isExecutable());
        QCOMPARE(leftovers(dir), QStringList());
    }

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
        const QString dir = newFolder(QStringLiteral("install"));
        const QString stage = dir + QStringLiteral("/Update");
        // The installed program and the user's own files; the staged update,
        // with files beside it that the archive did not put there (the
        // archive itself, one saved under a server's name, a stray note).
        QHash<QString, QByteArray> installed = {{QStringLiteral("MVDriver"), OldProgram},
                                                {QStringLiteral("MVDriver.dat"), "old dictionary"},
                                                {QStringLiteral("sys/sys.ini"), "[sys]\nlanguage=English\n"},
                                                {QStringLiteral("sys/version.json"), OldVersion},
                                                {QStringLiteral("morvu.dat3"), "user parameters"}};
        QHash<QString, QByteArray> stageFiles = {{QStringLiteral("MVDriver"), NewProgram},
                                                 {QStringLiteral("MVDriver.dat"), "new dictionary"},
                                                 {QStringLiteral("MVDriver.zip"), "the archive itself"},
                                                 {QStringLiteral("MVDriver-2.0.zip"), "an archive under another name"},
                                                 {QStringLiteral("notes.txt"), "not from the archive"},
                                                 {QStringLiteral("sys/sys.ini"), "[sys]\nlanguage=Chinese\n"},
                                                 {QStringLiteral("sys/version.json"), NewVersion},
                                                 {QStringLiteral("pdf/new guide.txt"), "guide"},
                                                 {QStringLiteral("morvu.dat3"), "shipped parameters"}};
        QStringList staged = {QStringLiteral("MVDriver"), QStringLiteral("MVDriver.dat"), QStringLiteral("sys/sys.ini"),
                              QStringLiteral("sys/version.json"), QStringLiteral("pdf/new guide.txt"),
                              QStringLiteral("morvu.dat3")};
        if (copyFails) {
            // A plain file stands where the update needs a folder; it sorts last.
            installed.insert(QStringLiteral("zz"), "in the way");
            stageFiles.insert(QStringLiteral("zz/late.txt"), "late");
            staged << QStringLiteral("zz/late.txt");
        }
        QVERIFY(seed(dir, installed, stageFiles, staged));
        QCOMPARE(runScript(dir), copyFails ? 1 : 0);

        // The user's files stay whatever happens.
        QCOMPARE(readAll(dir + QStringLiteral("/sys/sys.ini")), QByteArray("[sys]\nlanguage=English\n"));
        QCOMPARE(readAll(dir + QStringLiteral("/morvu.dat3")), QByteArray("user parameters"));
        QCOMPARE(readAll(dir + QStringLiteral("/backup/morvu.dat3")), QByteArray("user parameters"));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/MVDriver-2.0.zip")));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/notes.txt")));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/MVDriver.zip")));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/MVDriver.zip.files")));

        const QStringList program = started(dir);
        if (copyFails) {
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), OldProgram);
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver.dat")), QByteArray("old dictionary"));
            QCOMPARE(readAll(dir + QStringLiteral("/sys/version.json")), OldVersion);
            QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/pdf")));
            QCOMPARE(readAll(dir + QStringLiteral("/zz")), QByteArray("in the way"));
            QVERIFY(QFileInfo(stage).isDir()); // kept for another try
            QVERIFY(readAll(dir + QStringLiteral("/update_restart.log")).contains("rolled back"));
            QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
            // The old program is started again and told why.
            QCOMPARE(program.value(0), QStringLiteral("old"));
            QCOMPARE(program.value(1), QStringLiteral("--update-outcome=rolled-back"));
            QVERIFY2(program.value(2).startsWith(QStringLiteral("--update-reason=")) && program.value(2).contains("'zz/late.txt'"),
                     qPrintable(program.join(QLatin1Char('|'))));
        } else {
            verifyNewInstallation(dir, {{QStringLiteral("MVDriver"), NewProgram},
                                        {QStringLiteral("MVDriver.dat"), "new dictionary"},
                                        {QStringLiteral("sys/version.json"), NewVersion},
                                        {QStringLiteral("pdf/new guide.txt"), "guide"}});
            QVERIFY(!QFileInfo::exists(stage));
            QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
            QCOMPARE(program, QStringList({"new", "--update-outcome=installed", "--update-reason="}));
        }
    }

    void refusesAStageWithoutItsList()
    {
        const QString dir = newFolder(QStringLiteral("nolist"));
        QVERIFY(seed(dir, oldInstallation(), bigUpdate(), bigUpdateList()));
        QVERIFY(QFile::remove(dir + QStringLiteral("/Update/MVDriver.zip.files")));
        QCOMPARE(runScript(dir), 1);
        verifyOldInstallation(dir);
        QVERIFY(readAll(dir + QStringLiteral("/update_restart.log")).contains("no list of its files"));
        QCOMPARE(started(dir), QStringList({"old", "--update-outcome=not-installed",
                                            "--update-reason=staged update has no list of its files"}));
    }

    // The disk fills while a big file is copied: the old installation comes
    // back whole, by renames that need no space, and the old program is
    // started with the reason, also when the log cannot be written.
    void fullDiskLeavesTheOldInstallation_data()
    {
        QTest::addColumn<bool>("tmpfs");
        QTest::addColumn<bool>("bigInNewFolder");
        QTest::addColumn<bool>("logUnwritable");
        QTest::newRow("cp runs out of space at a replaced file") << false << false << false;
        QTest::newRow("cp runs out of space in a new folder") << false << true << false;
        QTest::newRow("cp runs out of space, the log cannot be written") << false << false << true;
        QTest::newRow("10 MB tmpfs") << true << false << false;
        QTest::newRow("10 MB tmpfs, full in a new folder") << true << true << false;
    }

    void fullDiskLeavesTheOldInstallation()
    {
        QFETCH(bool, tmpfs);
        QFETCH(bool, bigInNewFolder);
        QFETCH(bool, logUnwritable);
        const QString seedDir = newFolder(QStringLiteral("fulldisk"));
        QHash<QString, QByteArray> installed = oldInstallation();
        if (tmpfs) // 10 MB: 1 MB installed, 4 MB staged, this, leaves about 2.5 MB
            installed.insert(QStringLiteral("filler.bin"), pattern('f', 5 * 512 * 1024));
        QVERIFY(seed(seedDir, installed, bigUpdate(bigInNewFolder), bigUpdateList(bigInNewFolder)));
        if (logUnwritable) // a folder where the log goes: nothing can be appended
            QVERIFY(QDir().mkpath(seedDir + QStringLiteral("/update_restart.log")));

        QString dir = seedDir;
        if (!tmpfs) {
            const QString tools = newFolder(QStringLiteral("tools"));
            QVERIFY(writeTool(tools, QStringLiteral("cp"), FullDiskCp));
            QVERIFY(writeFile(tools + QStringLiteral("/left"), QByteArray::number(5 * 512 * 1024)));
            QCOMPARE(runScript(dir, tools), 1);
        } else {
            // The program folder is a tmpfs in a private mount namespace; what
            // the script left there is copied out before the namespace ends.
            const QString mountPoint = newFolder(QStringLiteral("mnt"));
            dir = newFolder(QStringLiteral("after"));
            QProcess ns;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("MVDRIVER_TEST_MARK"), markOf(dir));
            ns.setProcessEnvironment(env);
            ns.start(QStringLiteral("unshare"),
                     {QStringLiteral("-m"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                      QStringLiteral("mount -t tmpfs -o size=10m mvdriver-test \"$2\" 2>/dev/null || exit 77\n"
                                     "cp -a \"$1/.\" \"$2/\" || exit 78\n"
                                     "sh \"$2/update_restart.sh\"\n"
                                     "echo $? >\"$3.rc\"\n"
                                     "cp -a \"$2/.\" \"$3/\"\n"),
                      QStringLiteral("sh"), seedDir, mountPoint, dir});
            QVERIFY(ns.waitForFinished(60000));
            if (ns.exitStatus() != QProcess::NormalExit || ns.exitCode() == 77 || ns.error() == QProcess::FailedToStart
                || (ns.exitCode() != 0 && !QFile::exists(dir + QStringLiteral(".rc"))))
                QSKIP("no private mount namespace with a tmpfs here (needs root and unshare)");
            QCOMPARE(readAll(dir + QStringLiteral(".rc")).trimmed(), QByteArray("1"));
        }
        verifyOldInstallation(dir);
        QVERIFY(QFileInfo(dir + QStringLiteral("/Update")).isDir());
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
        if (!logUnwritable) {
            const QByteArray log = readAll(dir + QStringLiteral("/update_restart.log"));
            QVERIFY2(log.contains("rolled back") && !log.contains("incomplete"), log.constData());
        }
        const QStringList program = started(dir);
        QCOMPARE(program.value(0), QStringLiteral("old"));
        QCOMPARE(program.value(1), QStringLiteral("--update-outcome=rolled-back"));
        const QString big = bigInNewFolder ? QStringLiteral("'pdf/en/manual.pdf'") : QStringLiteral("'MVDriver.dat'");
        QVERIFY2(program.value(2).startsWith(QStringLiteral("--update-reason=copying ") + big)
                     && program.value(2).endsWith(QStringLiteral("No space left on device")),
                 qPrintable(program.join(QLatin1Char('|'))));
    }

    // Nothing can be changed in a read-only program folder: not installed,
    // no log, and the old program is started and told so.
    void readOnlyFolderIsNotTouched()
    {
        const QString dir = newFolder(QStringLiteral("readonly"));
        QVERIFY(seed(dir, oldInstallation(), bigUpdate(), bigUpdateList()));
        QProcess sh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MVDRIVER_TEST_MARK"), markOf(dir));
        sh.setProcessEnvironment(env);
        if (geteuid() == 0) {
            // The permission bits do not stop root: a read-only bind mount does.
            sh.start(QStringLiteral("unshare"),
                     {QStringLiteral("-m"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                      QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit 77\n"
                                     "touch \"$1/probe\" 2>/dev/null && exit 77\n"
                                     "sh \"$1/update_restart.sh\"\n"),
                      QStringLiteral("sh"), dir});
        } else {
            QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
            sh.start(QStringLiteral("/bin/sh"), {dir + QStringLiteral("/update_restart.sh")});
        }
        QVERIFY(sh.waitForFinished(60000));
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (sh.exitCode() == 77)
            QSKIP("no private mount namespace for a read-only folder here");
        QCOMPARE(sh.exitCode(), 1);
        verifyOldInstallation(dir);
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/update_restart.log")));
        QCOMPARE(started(dir), QStringList({"old", "--update-outcome=not-installed",
                                            "--update-reason=cannot make " + dir + "/Update.backup"}));
    }

    // A backup that cannot be put back is kept and named in the log; the
    // next run restores it before it tries again.
    void backupNotRestoredIsKeptForTheNextRun()
    {
        const QString dir = newFolder(QStringLiteral("stuck"));
        QVERIFY(seed(dir, oldInstallation(), bigUpdate(), bigUpdateList()));
        const QString tools = newFolder(QStringLiteral("tools"));
        QVERIFY(writeTool(tools, QStringLiteral("cp"), FullDiskCp));
        QVERIFY(writeTool(tools, QStringLiteral("mv"), StuckBackupMv));
        QVERIFY(writeFile(tools + QStringLiteral("/left"), QByteArray::number(2 * 1024 * 1024)));
        QCOMPARE(runScript(dir, tools), 1);
        const QByteArray log = readAll(dir + QStringLiteral("/update_restart.log"));
        QVERIFY2(log.contains("rollback incomplete") && log.contains("'MVDriver.dat'") && !log.contains("rolled back"),
                 log.constData());
        QVERIFY(readAll(dir + QStringLiteral("/Update.backup/files/MVDriver.dat")) == pattern('o', 1024 * 1024));
        QCOMPARE(leftovers(dir), QStringList());
        // The program itself is among what could not be put back.
        QVERIFY(log.contains("cannot start"));

        // Still a full disk, but the backup can be moved again.
        const QString cpOnly = newFolder(QStringLiteral("tools"));
        QVERIFY(writeTool(cpOnly, QStringLiteral("cp"), FullDiskCp));
        QVERIFY(writeFile(cpOnly + QStringLiteral("/left"), QByteArray::number(2 * 1024 * 1024)));
        QCOMPARE(runScript(dir, cpOnly), 1);
        verifyOldInstallation(dir);
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
        QVERIFY(readAll(dir + QStringLiteral("/update_restart.log")).contains("rolled back"));
        QCOMPARE(started(dir).mid(0, 2), QStringList({"old", "--update-outcome=rolled-back"}));
    }

    // Killed while it deletes the backup of a complete install: the next run
    // finds nothing that looks like a backup and leaves the new version whole.
    void killDuringCleanUpKeepsTheNewVersion()
    {
        const QString dir = newFolder(QStringLiteral("cleanup"));
        QVERIFY(seed(dir, oldInstallation(), bigUpdate(), bigUpdateList()));
        const QString tools = newFolder(QStringLiteral("tools"));
        QVERIFY(writeTool(tools, QStringLiteral("rm"), StoppingRm));
        QVERIFY(runScriptAndKill(dir, tools));
        verifyNewInstallation(dir, bigUpdate());
        QVERIFY(!QFile::exists(markOf(dir))); // killed before it could start the program

        // The staging folder was not deleted yet: the same files go in again.
        QCOMPARE(runScript(dir), 0);
        verifyNewInstallation(dir, bigUpdate());
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.trash")));
        QCOMPARE(started(dir), QStringList({"new", "--update-outcome=installed", "--update-reason="}));
        QVERIFY(!readAll(dir + QStringLiteral("/update_restart.log")).contains("restoring"));
    }

    // The real program, left in place by an install killed mid-way, starts:
    // it hands the leftover backup to the script and ends; the script puts
    // the old version back and starts it, telling it what was done.
    void programHandsAnInterruptedInstallToTheScript()
    {
        const QString dir = newFolder(QStringLiteral("interrupted"));
        QHash<QString, QByteArray> update = bigUpdate();
        update.remove(QStringLiteral("MVDriver"));
        QVERIFY(seed(dir, oldInstallation(), update, bigUpdateList()));
        const QString realProgram = TestEnv::appDir() + QStringLiteral("/MVDriver");
        const QString stagedProgram = dir + QStringLiteral("/Update/MVDriver");
        if (::link(QFile::encodeName(realProgram).constData(), QFile::encodeName(stagedProgram).constData()) != 0)
            QVERIFY(QFile::copy(realProgram, stagedProgram));

        // Killed while the second file (the dictionary, already moved aside)
        // is being copied: a new program, no dictionary, the old version file.
        const QString tools = newFolder(QStringLiteral("tools"));
        QVERIFY(writeTool(tools, QStringLiteral("cp"), StoppingCp));
        QVERIFY(runScriptAndKill(dir, tools));
        QVERIFY(QFileInfo(dir + QStringLiteral("/MVDriver")).size() == QFileInfo(realProgram).size());
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/MVDriver.dat")));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/Update.backup/.replaced")));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MVDRIVER_TEST_MARK"), markOf(dir));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir);
        program.start(dir + QStringLiteral("/MVDriver"), QStringList());
        const bool ended = program.waitForFinished(30000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, "the program did not end to let the script restore the old version");
        QCOMPARE(program.exitCode(), 0);

        QCOMPARE(started(dir, 30000), QStringList({"old", "--update-outcome=restored",
                                                   "--update-reason=an update that did not finish was undone"}));
        verifyOldInstallation(dir);
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
        QVERIFY(QFileInfo(dir + QStringLiteral("/Update")).isDir()); // kept for another try
        QVERIFY(readAll(dir + QStringLiteral("/update_restart.log")).contains("was undone"));
    }

    // A restore asked for at start-up while an install is under way waits
    // for it, instead of putting files back under its feet.
    void restoreWaitsForAnInstallUnderWay()
    {
        const QString dir = newFolder(QStringLiteral("concurrent"));
        QVERIFY(seed(dir, oldInstallation(), bigUpdate(), bigUpdateList()));
        const QString tools = newFolder(QStringLiteral("tools"));
        QVERIFY(writeTool(tools, QStringLiteral("cp"), StoppingCp));
        QProcessEnvironment env = scriptEnvironment(dir, tools);
        env.insert(QStringLiteral("FAKE_RESUME"), QStringLiteral("1"));
        QProcess install;
        install.setProcessEnvironment(env);
        install.start(QStringLiteral("/bin/sh"), {dir + QStringLiteral("/update_restart.sh")});
        QTRY_VERIFY_WITH_TIMEOUT(!readAll(tools + QStringLiteral("/stopped")).trimmed().isEmpty(), 20000);
        const qint64 paused = readAll(tools + QStringLiteral("/stopped")).trimmed().toLongLong();
        QVERIFY(paused > 0);

        QProcess restore;
        restore.setProcessEnvironment(scriptEnvironment(dir, QString()));
        restore.start(QStringLiteral("/bin/sh"), {dir + QStringLiteral("/update_restart.sh"), QStringLiteral("--restore")});
        QVERIFY(restore.waitForStarted());
        QVERIFY(!restore.waitForFinished(1000));
        QVERIFY(readAll(dir + QStringLiteral("/Update.backup/files/MVDriver.dat")) == pattern('o', 1024 * 1024));

        ::kill(pid_t(paused), SIGCONT);
        QVERIFY(install.waitForFinished(30000));
        QCOMPARE(install.exitCode(), 0);
        QVERIFY(restore.waitForFinished(30000));
        QCOMPARE(restore.exitCode(), 0);
        verifyNewInstallation(dir, bigUpdate());
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
        QVERIFY(!readAll(dir + QStringLiteral("/update_restart.log")).contains("restoring"));
    }

    void waitsForTheProgramToEnd()
    {
        const QString dir = newFolder(QStringLiteral("waiting"));
        QVERIFY(seed(dir, {{QStringLiteral("MVDriver"), OldProgram}}, {{QStringLiteral("MVDriver"), NewProgram}},
                     {QStringLiteral("MVDriver")}));

        QProcess running; // stands in for the program that is quitting
        running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(running.waitForStarted());
        QProcess sh;
        sh.setProcessEnvironment(scriptEnvironment(dir, QString()));
        sh.start(QStringLiteral("/bin/sh"),
                 {dir + QStringLiteral("/update_restart.sh"), QString::number(running.processId())});
        QVERIFY(sh.waitForStarted());
        QVERIFY(!sh.waitForFinished(500));
        QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), OldProgram);
        running.kill();
        running.waitForFinished();
        QVERIFY(sh.waitForFinished(30000));
        QCOMPARE(sh.exitCode(), 0);
        QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), NewProgram);
        QCOMPARE(started(dir).value(0), QStringLiteral("new"));
    }
};

MV_TEST_MAIN(TestUpdateScript)
#include "tst_updatescript.moc"
