#include "testmain.h"

#include "ziphelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>

namespace {

// Builds an archive with python3's zipfile from a list of entries:
// [name, content] for a file (content "@link:target" makes a symbolic-link
// entry); a name ending in '/' is a folder. Optional date per entry.
QString buildArchive(const QString &path, const QJsonArray &entries, bool stored = false)
{
    const QString script = QStringLiteral(
        "import json, sys, zipfile\n"
        "path, entries, stored = sys.argv[1], json.loads(sys.stdin.read()), sys.argv[2] == '1'\n"
        "mode = zipfile.ZIP_STORED if stored else zipfile.ZIP_DEFLATED\n"
        "with zipfile.ZipFile(path, 'w', mode) as z:\n"
        "    for e in entries:\n"
        "        name, content = e[0], e[1]\n"
        "        date = tuple(e[2]) if len(e) > 2 else (2021, 6, 7, 8, 9, 10)\n"
        "        info = zipfile.ZipInfo(name, date)\n"
        "        info.compress_type = mode\n"
        "        if content.startswith('@link:'):\n"
        "            info.create_system = 3\n"
        "            info.external_attr = (0o120777 << 16)\n"
        "            content = content[6:]\n"
        "        elif name.endswith('/'):\n"
        "            info.external_attr = (0o40755 << 16) | 0x10\n"
        "        else:\n"
        "            info.external_attr = (0o100644 << 16)\n"
        "        z.writestr(info, content.encode('utf-8'))\n");
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), script, path, stored ? QStringLiteral("1") : QStringLiteral("0")});
    python.write(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QStringLiteral("python3 failed: ") + QString::fromLocal8Bit(python.readAllStandardError());
    return QString();
}

QJsonArray entry(const QString &name, const QString &content)
{
    return QJsonArray{name, content};
}

// Every file below `folder`, relative, '/'-separated, sorted, folders with '/'.
QStringList tree(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        it.next();
        QString name = base.relativeFilePath(it.filePath());
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
            name += QLatin1Char('/');
        names << name;
    }
    names.sort();
    return names;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

int run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(30000))
        return -1;
    if (out)
        *out = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class TestZipHelpers : public QObject
{
    Q_OBJECT

    int serial = 0;
    QString freshFolder()
    {
        const QString path = QDir::current().filePath(QStringLiteral("case%1").arg(++serial));
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

private slots:
    void entryNames_data()
    {
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("expectedTree");

        const QJsonArray good = entry(QStringLiteral("first.txt"), QStringLiteral("one"));
        QTest::newRow("plain file and folder")
            << QJsonArray{good, entry("docs/", ""), entry("docs/readme.txt", "r")} << true
            << QStringList{"docs/", "docs/readme.txt", "first.txt"};
        QTest::newRow("file without folder entries")
            << QJsonArray{entry("a/b/c.txt", "c")} << true << QStringList{"a/", "a/b/", "a/b/c.txt"};
        QTest::newRow("backslash separators") << QJsonArray{entry("sub\\file.txt", "x")} << true
                                              << QStringList{"sub/", "sub/file.txt"};
        QTest::newRow("leading ./") << QJsonArray{entry("./a.txt", "x")} << true << QStringList{"a.txt"};
        QTest::newRow("leading .// loses ./ and one slash")
            << QJsonArray{entry(".//b.txt", "x")} << true << QStringList{"b.txt"};
        QTest::newRow("one leading slash is dropped")
            << QJsonArray{entry("/a.txt", "x")} << true << QStringList{"a.txt"};
        QTest::newRow("non-ASCII names (UTF-8 flag)")
            << QJsonArray{entry(QStringLiteral("Grüße/日本語.txt"), "u")} << true
            << QStringList{QStringLiteral("Grüße/"), QStringLiteral("Grüße/日本語.txt")};
        // Hostile names: refused, and what came before is taken back.
        QTest::newRow("parent step") << QJsonArray{good, entry("../x.txt", "x")} << false << QStringList{};
        QTest::newRow("parent step deeper")
            << QJsonArray{good, entry("sub/../../x.txt", "x")} << false << QStringList{};
        QTest::newRow("backslash parent step")
            << QJsonArray{good, entry("sub\\..\\..\\x.txt", "x")} << false << QStringList{};
        QTest::newRow("two leading slashes") << QJsonArray{good, entry("//etc/x.txt", "x")} << false << QStringList{};
        QTest::newRow("drive letter") << QJsonArray{good, entry("D:/x.txt", "x")} << false << QStringList{};
        QTest::newRow("drive letter without slash")
            << QJsonArray{good, entry("C:x.txt", "x")} << false << QStringList{};
        QTest::newRow("symbolic-link entry")
            << QJsonArray{good, entry("link", "@link:/etc/passwd")} << false << QStringList{};
        QTest::newRow("dot name") << QJsonArray{good, entry(".", "x")} << false << QStringList{};
        QTest::newRow("dot slash only") << QJsonArray{good, entry("./", "")} << false << QStringList{};
        QTest::newRow("empty archive") << QJsonArray{} << true << QStringList{};
    }

    void entryNames()
    {
        QFETCH(QJsonArray, entries);
        QFETCH(bool, ok);
        QFETCH(QStringList, expectedTree);

        const QString work = freshFolder();
        const QString zip = work + QStringLiteral("/in.zip");
        const QString error = buildArchive(zip, entries);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString target = work + QStringLiteral("/deep/target");

        QCOMPARE(extractZipFile(zip, target), ok);
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(tree(target), expectedTree);
        // Nothing lands beside the target.
        QStringList whole{"deep/", "deep/target/", "in.zip"};
        for (const QString &name : expectedTree)
            whole << QStringLiteral("deep/target/") + name;
        whole.sort();
        QCOMPARE(tree(work), whole);
        if (ok && expectedTree.contains(QStringLiteral("first.txt")))
            QCOMPARE(readAll(target + QStringLiteral("/first.txt")), QByteArray("one"));
    }

    void symlinkedFolderInsideTargetIsNotFollowed()
    {
        const QString work = freshFolder();
        const QString outside = work + QStringLiteral("/outside");
        const QString target = work + QStringLiteral("/target");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::link(outside, target + QStringLiteral("/plugins")));
        const QString zip = work + QStringLiteral("/in.zip");
        QVERIFY(buildArchive(zip, QJsonArray{entry("plugins/evil.so", "x"), entry("plugins/deeper/x", "y")}).isEmpty());

        QVERIFY(!extractZipFile(zip, target));
        QCOMPARE(tree(outside), QStringList());
        QCOMPARE(tree(target), QStringList{"plugins"});
    }

    void namesWithoutTheUtf8FlagAreCp437()
    {
        const QString work = freshFolder();
        const QString zip = work + QStringLiteral("/in.zip");
        QVERIFY(buildArchive(zip, QJsonArray{entry("GrXe.txt", "x")}).isEmpty());
        // 0x81 is 'ü' in code page 437; the name carries no UTF-8 flag.
        QByteArray data = readAll(zip);
        QCOMPARE(data.count("GrXe.txt"), 2);
        data.replace("GrXe.txt", "Gr\x81" "e.txt");
        QVERIFY(writeFile(zip, data));
        const QString target = work + QStringLiteral("/target");
        QVERIFY(extractZipFile(zip, target));
        QCOMPARE(tree(target), QStringList{QStringLiteral("Grüe.txt")});
    }

    void damagedEntryFailsAndLeavesNothing()
    {
        const QString work = freshFolder();
        const QString zip = work + QStringLiteral("/in.zip");
        QVERIFY(buildArchive(zip, QJsonArray{entry("good/a.txt", "first entry"),
                                             entry("bad.txt", "SECOND-ENTRY-PAYLOAD")},
                             true)
                    .isEmpty());
        QByteArray data = readAll(zip);
        const int at = data.indexOf("SECOND-ENTRY-PAYLOAD");
        QVERIFY(at > 0);
        data[at + 3] = 'x';
        QVERIFY(writeFile(zip, data));
        QVERIFY(run(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}) != 0); // the peer sees it too

        const QString target = work + QStringLiteral("/target");
        QVERIFY(!extractZipFile(zip, target));
        QCOMPARE(tree(target), QStringList());
    }

    void notAnArchive_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text") << QByteArray("this is not a zip archive, just text");
        QTest::newRow("truncated header") << QByteArray("PK\x03\x04\x14\x00", 6);
    }

    void notAnArchive()
    {
        QFETCH(QByteArray, content);
        const QString work = freshFolder();
        QVERIFY(writeFile(work + QStringLiteral("/in.zip"), content));
        QVERIFY(!extractZipFile(work + QStringLiteral("/in.zip"), work + QStringLiteral("/t")));
        QVERIFY(!extractZipFile(work + QStringLiteral("/missing.zip"), work + QStringLiteral("/t")));
        QVERIFY(!extractZipFile(QString(), work));
    }

    void overwritesAndTakesTheEntryTime()
    {
        const QString work = freshFolder();
        const QString target = work + QStringLiteral("/target");
        QVERIFY(writeFile(target + QStringLiteral("/sys/cfg.txt"), "old content that is longer"));
        const QString zip = work + QStringLiteral("/in.zip");
        QJsonArray e = entry("sys/cfg.txt", "new");
        e.append(QJsonArray{2020, 1, 2, 3, 4, 6});
        QVERIFY(buildArchive(zip, QJsonArray{e}).isEmpty());

        QVERIFY(extractZipFile(zip, target));
        QCOMPARE(readAll(target + QStringLiteral("/sys/cfg.txt")), QByteArray("new"));
        QCOMPARE(QFileInfo(target + QStringLiteral("/sys/cfg.txt")).lastModified(),
                 QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6)));
    }

    void fullDiskFailsAndLeavesNothing()
    {
        const QString work = freshFolder();
        const QString zip = work + QStringLiteral("/in.zip");
        const QString big(300 * 1024, QLatin1Char('z'));
        QVERIFY(buildArchive(zip, QJsonArray{entry("small.txt", "s"), entry("big.bin", big)}).isEmpty());
        const QString target = work + QStringLiteral("/target");

        // A file-size limit makes writes fail the way a full disk does.
        rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool ok = extractZipFile(zip, target);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!ok);
        QCOMPARE(tree(target), QStringList());
    }

    void compressedArchivesPassThePeers_data()
    {
        QTest::addColumn<bool>("singleFile");
        QTest::newRow("folder tree") << false;
        QTest::newRow("single file") << true;
    }

    void compressedArchivesPassThePeers()
    {
        QFETCH(bool, singleFile);
        const QString work = freshFolder();
        const QString source = work + QStringLiteral("/src");
        QVERIFY(writeFile(source + QStringLiteral("/log.txt"), QByteArray(5000, 'l')));
        QVERIFY(writeFile(source + QStringLiteral("/sub/deeper/data.bin"), QByteArray("\x00\x01\x02", 3)));
        QVERIFY(writeFile(source + QStringLiteral("/sub/Grüße.txt"), "g"));
        QVERIFY(QDir().mkpath(source + QStringLiteral("/empty")));
        QVERIFY(QFile::link(QStringLiteral("/etc"), source + QStringLiteral("/etclink")));

        const QString zip = work + QStringLiteral("/out/built.zip");
        QVERIFY(compressToZipFile(singleFile ? source + QStringLiteral("/log.txt") : source, zip));

        QByteArray output;
        QCOMPARE(run(QStringLiteral("unzip"), {QStringLiteral("-t"), zip}, &output), 0);
        QVERIFY2(output.contains("No errors detected"), output.constData());

        const QString script = QStringLiteral(
            "import sys, zipfile\n"
            "z = zipfile.ZipFile(sys.argv[1])\n"
            "assert z.testzip() is None\n"
            "print('\\n'.join(sorted(z.namelist())))\n");
        QCOMPARE(run(QStringLiteral("python3"), {QStringLiteral("-c"), script, zip}, &output), 0);
        const QStringList names = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (singleFile) {
            QCOMPARE(names, QStringList{"log.txt"});
        } else {
            QStringList expected{"empty/", "log.txt", "sub/", "sub/deeper/", "sub/deeper/data.bin",
                                 QStringLiteral("sub/Grüße.txt")};
            expected.sort();
            QCOMPARE(names, expected);
        }

        // And it round-trips through the extractor.
        const QString back = work + QStringLiteral("/back");
        QVERIFY(extractZipFile(zip, back));
        QCOMPARE(readAll(back + QStringLiteral("/log.txt")), QByteArray(5000, 'l'));
        if (!singleFile)
            QCOMPARE(readAll(back + QStringLiteral("/sub/deeper/data.bin")), QByteArray("\x00\x01\x02", 3));
    }

    void compressRefusesWhatIsNotThere()
    {
        const QString work = freshFolder();
        QVERIFY(!compressToZipFile(work + QStringLiteral("/nothing"), work + QStringLiteral("/a.zip")));
        QVERIFY(!compressToZipFile(QString(), work + QStringLiteral("/a.zip")));
        QVERIFY(!QFile::exists(work + QStringLiteral("/a.zip")));
        // An empty folder gives a valid archive without entries.
        QVERIFY(QDir().mkpath(work + QStringLiteral("/empty")));
        QVERIFY(compressToZipFile(work + QStringLiteral("/empty"), work + QStringLiteral("/e.zip")));
        QByteArray output;
        QCOMPARE(run(QStringLiteral("python3"),
                     {QStringLiteral("-c"), QStringLiteral("import sys,zipfile; print(len(zipfile.ZipFile(sys.argv[1]).namelist()))"),
                      work + QStringLiteral("/e.zip")},
                     &output),
                 0);
        QCOMPARE(output.trimmed(), QByteArray("0"));
    }
};

MV_TEST_MAIN(TestZipHelpers)
#include "tst_ziphelpers.moc"
