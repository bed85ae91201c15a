/*
 * Runs the update shell script as a real process on freshly made program folders and checks that
 * an update ends either fully installed or fully undone. Most tests make a folder with
 * newFolder(), fill it with seed(), run the script and then compare files, exit code and log.
 * Failures are brought about from outside the script: a file where a folder is needed, a missing
 * list, replacements for cp and mv placed first in PATH, or a small tmpfs. The full-disk tests
 * share one old installation and one update, so what is seeded and what is verified stay in step.
 */
#include "testmain.h"

#include "releasefixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

QByteArray readAll(const QString &path)
{
    return ReleaseFixture::readAll(path);
}

bool writeFile(const QString &path, const QByteArray &data)
{
    return ReleaseFixture::writeFile(path, data);
}

// The staged program only leaves a mark that it was started.
const QByteArray NewProgram = "#!/bin/sh\necho started > \"$(dirname \"$0\")/started.mark\"\n";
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

    // An installed program with the script, and a staged update whose list
    // names `staged` (relative paths) of the files in `stageFiles`.
    static bool seed(const QString &dir, const QHash<QString, QByteArray> &installed,
                     const QHash<QString, QByteArray> &stageFiles, const QStringList &staged)
    {
        const QString script = TestEnv::appDir() + QStringLiteral("/update_restart.sh");
        // QFile::copy does not overwrite, so seed() needs a folder that has no script yet. The
        // script runs from this copy while its working directory is elsewhere, so it has to find
        // the program folder by its own path.
        if (!QFileInfo(script).isFile() || !QFile::copy(script, dir + QStringLiteral("/update_restart.sh")))
            return false;
        for (auto it = installed.cbegin(); it != installed.cend(); ++it) {
            if (!writeFile(dir + QLatin1Char('/') + it.key(), it.value()))
                return false;
        }
        // Staged files and the list are separate arguments, so a test can put a file in Update
        // without naming it in the list.
        for (auto it = stageFiles.cbegin(); it != stageFiles.cend(); ++it) {
            if (!writeFile(dir + QStringLiteral("/Update/") + it.key(), it.value()))
                return false;
        }
        // One relative path per line in the order given, with a final newline so that the last
        // path is a complete line for a shell reading it.
        return writeFile(dir + QStringLiteral("/Update/MVDriver.zip.files"), staged.join(QLatin1Char('\n')).toUtf8() + '\n');
    }

    // Returns the script's exit code, or -1 if it could not be started or has not ended within 60
    // seconds. Without the optional arguments it runs with the normal tools.
    static int runScript(const QString &dir, const QString &toolFolder = QString(), const QString &diskLeftFile = QString())
    {
        QProcess sh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Goes in front of the existing PATH: cp or mv is found in the tools folder first, while
        // tools not replaced there are still found in their usual places.
        if (!toolFolder.isEmpty())
            env.insert(QStringLiteral("PATH"), toolFolder + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        // The cp replacement reads the bytes left from this file and writes the new number back,
        // which carries the count from one copy to the next.
        if (!diskLeftFile.isEmpty())
            env.insert(QStringLiteral("FAKE_DISK_LEFT"), diskLeftFile);
        sh.setProcessEnvironment(env);
        sh.setWorkingDirectory(QDir::currentPath()); // not the program folder
        sh.start(QStringLiteral("/bin/sh"), {dir + QStringLiteral("/update_restart.sh")});
        if (!sh.waitForFinished(60000))
            return -1;
        return sh.exitCode();
    }

    // A full disk in this run: 1 MB old dictionary, 4 MB new one, 2.5 MB
    // free. An old program, dictionary and version file.
    static QHash<QString, QByteArray> oldInstallation()
    {
        return {{QStringLiteral("MVDriver"), "old program"},
                {QStringLiteral("MVDriver.dat"), pattern('o', 1024 * 1024)},
                {QStringLiteral("sys/version.json"), OldVersion},
                {QStringLiteral("sys/sys.ini"), "[sys]\nlanguage=English\n"}};
    }
    static QHash<QString, QByteArray> bigUpdate()
    {
        // At 4 MB the dictionary exceeds the space left in each full-disk test, while the other
        // files are tiny. pdf/guide.txt has no old counterpart, so it shows whether a rollback
        // also removes files that the update added.
        return {{QStringLiteral("MVDriver"), NewProgram},
                {QStringLiteral("MVDriver.dat"), pattern('n', 4 * 1024 * 1024)},
                {QStringLiteral("sys/version.json"), NewVersion},
                {QStringLiteral("pdf/guide.txt"), "guide"}};
    }
    static QStringList bigUpdateList()
    {
        // A hash has no fixed order, but this list has one. Taken in this order, the small program
        // is handled before the dictionary fails, so there is already something to undo.
        return {QStringLiteral("MVDriver"), QStringLiteral("MVDriver.dat"), QStringLiteral("pdf/guide.txt"),
                QStringLiteral("sys/version.json")};
    }

    // Expects a folder seeded with oldInstallation() and bigUpdate(). The test macros return only
    // from this function: after a failure here the test is marked as failed, but the caller
    // carries on with its next line.
    static void verifyOldInstallation(const QString &dir)
    {
        QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), QByteArray("old program"));
        // Compared with == inside QVERIFY, so a mismatch does not print parts of a 1 MB file.
        QVERIFY(readAll(dir + QStringLiteral("/MVDriver.dat")) == pattern('o', 1024 * 1024));
        QCOMPARE(readAll(dir + QStringLiteral("/sys/version.json")), OldVersion);
        QVERIFY(!QFile::exists(dir + QStringLiteral("/pdf/guide.txt")));
        QCOMPARE(leftovers(dir), QStringList());
        // NewProgram writes this mark when it runs, so its absence shows that the new program was
        // not started after a failed update.
        QVERIFY(!QFile::exists(dir + QStringLiteral("/started.mark")));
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
        // Chooses both the obstacle added to the seed and the results expected; all other files
        // are the same in both rows.
        QFETCH(bool, copyFails);
        const QString dir = newFolder(QStringLiteral("install"));
        const QString stage = dir + QStringLiteral("/Update");
        // The installed program and the user's own files; the staged update,
        // with files beside it that the archive did not put there (the
        // archive itself, one saved under a server's name, a stray note).
        QHash<QString, QByteArray> installed = {{QStringLiteral("MVDriver"), "old program"},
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
        // sys/sys.ini and morvu.dat3 are listed on purpose: the installed ones must survive
        // although the update ships its own. The two zip files and notes.txt are staged but not
        // listed, so they must not be installed. The space in "new guide.txt" catches a script
        // that splits a path into words.
        QStringList staged = {QStringLiteral("MVDriver"), QStringLiteral("MVDriver.dat"), QStringLiteral("sys/sys.ini"),
                              QStringLiteral("sys/version.json"), QStringLiteral("pdf/new guide.txt"),
                              QStringLiteral("morvu.dat3")};
        if (copyFails) {
            // A plain file stands where the update needs a folder; it sorts last.
            installed.insert(QStringLiteral("zz"), "in the way");
            // With zz a plain file, neither a folder zz nor a file below it can be made. That
            // holds for root as well, whom a removed write permission would not stop.
            stageFiles.insert(QStringLiteral("zz/late.txt"), "late");
            staged << QStringLiteral("zz/late.txt");
        }
        QVERIFY(seed(dir, installed, stageFiles, staged));
        QCOMPARE(runScript(dir), copyFails ? 1 : 0);

        // The user's files stay whatever happens.
        QCOMPARE(readAll(dir + QStringLiteral("/sys/sys.ini")), QByteArray("[sys]\nlanguage=English\n"));
        QCOMPARE(readAll(dir + QStringLiteral("/morvu.dat3")), QByteArray("user parameters"));
        // Checked in both rows: the copy of the user's parameters has to be there after a success
        // and has to outlast a rollback.
        QCOMPARE(readAll(dir + QStringLiteral("/backup/morvu.dat3")), QByteArray("user parameters"));
        // These four lie in Update but are not in the list, so finding one here would mean the
        // whole folder had been copied.
        QVERIFY(!QFile::exists(dir + QStringLiteral("/MVDriver-2.0.zip")));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/notes.txt")));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/MVDriver.zip")));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/MVDriver.zip.files")));

        if (copyFails) {
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), QByteArray("old program"));
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver.dat")), QByteArray("old dictionary"));
            QCOMPARE(readAll(dir + QStringLiteral("/sys/version.json")), OldVersion);
            QVERIFY(!QFile::exists(dir + QStringLiteral("/pdf/new guide.txt")));
            // The obstacle itself must come through unchanged, neither replaced by a folder nor
            // moved away.
            QCOMPARE(readAll(dir + QStringLiteral("/zz")), QByteArray("in the way"));
            QVERIFY(QFileInfo(stage).isDir()); // kept for another try
            QVERIFY(!QFile::exists(dir + QStringLiteral("/started.mark")));
            QVERIFY(readAll(dir + QStringLiteral("/update_restart.log")).contains("rolled back"));
            // Once everything is back in place the backup has no further use; it may remain only
            // when the rollback could not be completed.
            QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
        } else {
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), NewProgram);
            // seed() sets no execute permission itself, and without one the new program could not
            // be started directly.
            QVERIFY(QFileInfo(dir + QStringLiteral("/MVDriver")).isExecutable());
            QCOMPARE(readAll(dir + QStringLiteral("/MVDriver.dat")), QByteArray("new dictionary"));
            QCOMPARE(readAll(dir + QStringLiteral("/sys/version.json")), NewVersion);
            QCOMPARE(readAll(dir + QStringLiteral("/pdf/new guide.txt")), QByteArray("guide"));
            QVERIFY(!QFileInfo::exists(stage));
            // Retried for up to 10 seconds, because the new program may still be running when the
            // script has ended, and its shell creates the file before echo fills it.
            QTRY_COMPARE_WITH_TIMEOUT(readAll(dir + QStringLiteral("/started.mark")), QByteArray("started\n"), 10000);
        }
    }

    void refusesAStageWithoutItsList()
    {
        const QString dir = newFolder(QStringLiteral("nolist"));
        QVERIFY(seed(dir, oldInstallation(), bigUpdate(), bigUpdateList()));
        // The stage is complete and valid up to here, so the missing list is the only reason left
        // for the script to refuse it.
        QVERIFY(QFile::remove(dir + QStringLiteral("/Update/MVDriver.zip.files")));
        QCOMPARE(runScript(dir), 1);
        verifyOldInstallation(dir);
        QVERIFY(readAll(dir + QStringLiteral("/update_restart.log")).contains("no list of its files"));
    }

    // The disk fills while the new dictionary is copied: the old installation
    // comes back whole, by renames that need no space.
    void fullDiskLeavesTheOldInstallation_data()
    {
        // Two ways to the same failure: the first counts bytes in a replaced cp and needs no
        // special rights, the second lets a real file system run full.
        QTest::addColumn<bool>("tmpfs");
        QTest::newRow("cp runs out of space") << false;
        QTest::newRow("10 MB tmpfs") << true;
    }

    void fullDiskLeavesTheOldInstallation()
    {
        QFETCH(bool, tmpfs);
        const QString seedDir = newFolder(QStringLiteral("fulldisk"));
        QHash<QString, QByteArray> installed = oldInstallation();
        // The filler is not part of the update, so it only takes up space: 5 * 512 * 1024 is
        // 2621440 bytes. The 4194304 bytes of the new dictionary then cannot fit beside the old
        // files.
        if (tmpfs) // 10 MB: 1 MB installed, 4 MB staged, this, leaves about 2.5 MB
            installed.insert(QStringLiteral("filler.bin"), pattern('f', 5 * 512 * 1024));
        QVERIFY(seed(seedDir, installed, bigUpdate(), bigUpdateList()));

        QString dir = seedDir;
        if (!tmpfs) {
            const QString tools = newFolder(QStringLiteral("tools"));
            QVERIFY(writeTool(tools, QStringLiteral("cp"), FullDiskCp));
            // The dictionary's 4194304 bytes are more than the 2621440 counted here, so cp writes
            // a partial file, sets the count to 0 and exits with 1. From then on each copy of a
            // file that is not empty fails too, so a rollback that needed cp could not succeed.
            QVERIFY(writeFile(tools + QStringLiteral("/left"), QByteArray::number(5 * 512 * 1024)));
            QCOMPARE(runScript(dir, tools, tools + QStringLiteral("/left")), 1);
        } else {
            // The program folder is a tmpfs in a private mount namespace; what
            // the script left there is copied out before the namespace ends.
            const QString mountPoint = newFolder(QStringLiteral("mnt"));
            // From here dir means the copy taken out of the namespace, so the checks after the
            // branch serve both rows. The mount itself cannot be seen from this process.
            dir = newFolder(QStringLiteral("after"));
            QProcess ns;
            // After -c and its text, "sh" becomes $0, and seedDir, mountPoint and dir become $1 to
            // $3. The update script's exit code goes to a file beside the result folder, for
            // example after8.rc, because the outer shell ends with the code of its last cp.
            ns.start(QStringLiteral("unshare"),
                     {QStringLiteral("-m"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                      QStringLiteral("mount -t tmpfs -o size=10m mvdriver-test \"$2\" 2>/dev/null || exit 77\n"
                                     "cp -a \"$1/.\" \"$2/\" || exit 78\n"
                                     "sh \"$2/update_restart.sh\"\n"
                                     "echo $? >\"$3.rc\"\n"
                                     "cp -a \"$2/.\" \"$3/\"\n"),
                      QStringLiteral("sh"), seedDir, mountPoint, dir});
            QVERIFY(ns.waitForFinished(60000));
            // Code 77 means that the mount was refused. Another code with no .rc file means that
            // the shell did not get as far as the update script, for instance because unshare was
            // not permitted. If the .rc file exists the script did run, and its result is judged
            // below.
            if (ns.exitStatus() != QProcess::NormalExit || ns.exitCode() == 77 || ns.error() == QProcess::FailedToStart
                || (ns.exitCode() != 0 && !QFile::exists(dir + QStringLiteral(".rc"))))
                QSKIP("no private mount namespace with a tmpfs here (needs root and unshare)");
            QCOMPARE(readAll(dir + QStringLiteral(".rc")).trimmed(), QByteArray("1"));
        }
        verifyOldInstallation(dir);
        QVERIFY(QFileInfo(dir + QStringLiteral("/Update")).isDir());
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
        const QByteArray log = readAll(dir + QStringLiteral("/update_restart.log"));
        // Both words are needed: "rolled back" reports the success, while "incomplete" belongs to
        // the message for a backup that could not be put back. A failure prints the whole log.
        QVERIFY2(log.contains("rolled back") && !log.contains("incomplete"), log.constData());
    }

    // A backup that cannot be put back is kept and named in the log; the
    // next run restores it before it tries again.
    void backupNotRestoredIsKeptForTheNextRun()
    {
        const QString dir = newFolder(QStringLiteral("stuck"));
        QVERIFY(seed(dir, oldInstallation(), bigUpdate(), bigUpdateList()));
        const QString tools = newFolder(QStringLiteral("tools"));
        QVERIFY(writeTool(tools, QStringLiteral("cp"), FullDiskCp));
        // This mv looks at its second last argument, the source: for "mv -f a b" that is a. It
        // refuses only sources below Update.backup/files, so moving old files into the backup
        // still works and the fault shows only when the rollback wants them back.
        QVERIFY(writeTool(tools, QStringLiteral("mv"), StuckBackupMv));
        // 2097152 bytes, half of what the new dictionary needs, so the update fails and the
        // rollback begins.
        QVERIFY(writeFile(tools + QStringLiteral("/left"), QByteArray::number(2 * 1024 * 1024)));
        QCOMPARE(runScript(dir, tools, tools + QStringLiteral("/left")), 1);
        const QByteArray log = readAll(dir + QStringLiteral("/update_restart.log"));
        // The log must name the file that is still in the backup and must not claim a finished
        // rollback as well.
        QVERIFY2(log.contains("rollback incomplete") && log.contains("'MVDriver.dat'") && !log.contains("rolled back"),
                 log.constData());
        // The old dictionary could not be moved back, so the backup has to hold it whole; deleting
        // the backup now would lose it.
        QVERIFY(readAll(dir + QStringLiteral("/Update.backup/files/MVDriver.dat")) == pattern('o', 1024 * 1024));
        // Even a rollback that fails halfway must clear away its partly written files.
        QCOMPARE(leftovers(dir), QStringList());

        // Still a full disk, but the backup can be moved again.
        const QString cpOnly = newFolder(QStringLiteral("tools"));
        // Only cp is replaced this time, so mv is the real one. A script that made a new backup
        // before restoring this one could overwrite the old dictionary, and
        // verifyOldInstallation() would then fail.
        QVERIFY(writeTool(cpOnly, QStringLiteral("cp"), FullDiskCp));
        // A new count in a new folder: the first run has already used up its own.
        QVERIFY(writeFile(cpOnly + QStringLiteral("/left"), QByteArray::number(2 * 1024 * 1024)));
        QCOMPARE(runScript(dir, cpOnly, cpOnly + QStringLiteral("/left")), 1);
        verifyOldInstallation(dir);
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/Update.backup")));
        // The first run's log was shown not to contain these words, so they come from the second
        // run, whether the log is appended to or written anew.
        QVERIFY(readAll(dir + QStringLiteral("/update_restart.log")).contains("rolled back"));
    }

    void waitsForTheProgramToEnd()
    {
        const QString dir = newFolder(QStringLiteral("waiting"));
        QVERIFY(seed(dir, {{QStringLiteral("MVDriver"), "old program"}}, {{QStringLiteral("MVDriver"), NewProgram}},
                     {QStringLiteral("MVDriver")}));

        QProcess running; // stands in for the program that is quitting
        running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(running.waitForStarted());
        QProcess sh;
        // Started directly because runScript() passes no process id and returns only when the
        // script has ended, whereas this test has to act while it waits.
        sh.start(QStringLiteral("/bin/sh"),
                 {dir + QStringLiteral("/update_restart.sh"), QString::number(running.processId())});
        QVERIFY(sh.waitForStarted());
        // Here a timeout is the good result: half a second later the script must still be waiting
        // for the other process.
        QVERIFY(!sh.waitForFinished(500));
        // Waiting alone is not enough; the program file must also be untouched while the old
        // process lives.
        QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), QByteArray("old program"));
        running.kill();
        // A killed child keeps its process id until its parent has collected it. This call does
        // so; otherwise a check of the id could still find the process and the script would go on
        // waiting.
        running.waitForFinished();
        QVERIFY(sh.waitForFinished(30000));
        QCOMPARE(sh.exitCode(), 0);
        QCOMPARE(readAll(dir + QStringLiteral("/MVDriver")), NewProgram);
    }
};

MV_TEST_MAIN(TestUpdateScript)
#include "tst_updatescript.moc"
