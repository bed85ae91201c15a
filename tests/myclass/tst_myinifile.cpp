/*
 * Checks the ini helpers (reading, counting, writing, converting to UTF-8), the line counter and
 * the MD5 helper against real files on disk. In the data-driven cases a data function supplies
 * rows of raw bytes and expected results; the test fetches a row, writes the bytes to a file,
 * calls the function under test and compares its result or the bytes left behind. Rows of one test
 * share a file name, so `fresh` deletes the leftover before a new row starts. Several write tests
 * also open the result directly with QSettings, as a second reader. Two tests change process-wide
 * state, TMPDIR and the file size limit with its signal, and put it back through scope guards
 * before the next test runs.
 */
#include "myinifile.h"
#include "mytools.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTextCodec>

#include <csignal>
#include <sys/resource.h>

namespace {

// The UTF-8 byte-order mark, three bytes long; tests that look behind it use mid(3).
const QByteArray kBom("\xEF\xBB\xBF", 3);

// Turns readable test text into GB18030 bytes, so the rows can be written as ordinary UTF-8
// source: 中文 becomes the four bytes D6 D0 CE C4.
QByteArray gb18030(const QString &text)
{
    return QTextCodec::codecForName("GB18030")->fromUnicode(text);
}

// Replaces the whole content of a file. A failed check in here returns from this helper alone: the
// failure is recorded, but the calling test runs on. The file is closed, and so flushed, when the
// function returns, before the code under test opens it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Returns an empty array both for an empty file and for one that cannot be opened, so a comparison
// proves the file exists only when the expected bytes are not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A settings file as the parameter tree's older tools left it: GB18030 text
// with a general section, Chinese values, a list value and a nested group.
const QString kGbText = QString::fromUtf8("top=顶层\n"
                                          "[sys]\n"
                                          "language=中文\n"
                                          "portName=COM3\n"
                                          "[Address]\n"
                                          "1=0x208100\n"
                                          "2=0x208101\n"
                                          "Sub\\x=嵌套值\n"
                                          "[g]\n"
                                          "list=a, b\n");

// Gives a path under the relative folder "ini" at which no file exists. mkpath also succeeds when
// the folder is already there, and remove does nothing harmful for a missing file. The path
// depends on the current directory, so a test must not change that between calls.
QString fresh(const QString &name)
{
    QDir().mkpath(QStringLiteral("ini"));
    const QString path = QDir(QStringLiteral("ini")).filePath(name);
    QFile::remove(path);
    return path;
}

} // namespace

// QtTest runs the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row, while a
// slot without a table runs once. Several slots are named like the global functions they test, so
// calls to those need the leading `::`; the plain name would find the member.
class TestMyIniFile : public QObject
{
    Q_OBJECT

private slots:
    void detectTextCodec_data();
    void detectTextCodec();
    void readIniValue_data();
    void readIniValue();
    void readMissingFile();
    void readGroupWithComma();
    void brokenTemporaryFolder_data();
    void brokenTemporaryFolder();
    void readLeavesGbFileUntouched();
    void readSeesQuickRewriteOfSameSize();
    void countIniGroupKeys_data();
    void countIniGroupKeys();
    void writeIntoMissingOrEmptyFile_data();
    void writeIntoMissingOrEmptyFile();
    void writeConvertsGbFileKeepingEveryKey();
    void writeKeepsBomSoMarkerTextStaysUtf8();
    void bothKeySpellingsNameOneKey();
    void writeSetsOnlyItsKey_data();
    void writeSetsOnlyItsKey();
    void duplicateKeyReadsAsKept_data();
    void duplicateKeyReadsAsKept();
    void convertIniToUtf8_data();
    void convertIniToUtf8();
    void failedConversionLeavesFileAndSkipsWrite_data();
    void failedConversionLeavesFileAndSkipsWrite();
    void countFileLines_data();
    void countFileLines();
    void fileMd5_data();
    void fileMd5();
    void fileMd5MissingFile();
};

void TestMyIniFile::detectTextCodec_data()
{
    QTest::addColumn<QByteArray>("content");
    // True means the bytes are to be read as GB18030, false as UTF-8.
    QTest::addColumn<bool>("gb");

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("ascii") << QByteArray("[sys]\nlanguage=English\n") << false;
    QTest::newRow("utf8 chinese") << QString::fromUtf8("[sys]\nname=中文参数\n").toUtf8()
                                  << false;
    QTest::newRow("bom with marker")
        << kBom + QString::fromUtf8("[sys]\nname=\u6D93\n").toUtf8() << false;
    // The bytes after the mark are not valid UTF-8, yet the answer is still UTF-8: the mark
    // decides before the content is judged.
    QTest::newRow("bom with gb bytes") << kBom + gb18030(QString::fromUtf8("中文")) << false;
    // Each of these characters makes a file without a mark count as GB18030 although its bytes are
    // valid UTF-8. U+6D93, for example, is stored as E6 B6 93. With a mark in front, the same
    // character leaves the file UTF-8, as the row "bom with marker" shows.
    const char16_t markers[] = {0x9359, 0x9428, 0x752F, 0x73EE, 0x6769,
                                0x9214, 0x9352, 0x6924, 0x6D93, 0x6FB6};
    for (char16_t m : markers) {
        QTest::addRow("marker U+%04X", unsigned(m))
            << (QByteArray("[sys]\nname=") + QString(QChar(m)).toUtf8() + "\n") << true;
    }
    QTest::newRow("genuine gb18030") << gb18030(kGbText) << true;
    // No marker character is needed here: the first two bytes, C3 FB, already break the UTF-8
    // rules, because FB cannot follow a lead byte.
    QTest::newRow("genuine gb18030 one char") << gb18030(QString::fromUtf8("名称")) << true;
    // Neither valid UTF-8 nor clean GB18030: stays UTF-8.
    QTest::newRow("latin1") << QByteArray("caf\xE9\n") << false;
    // D6 D0 is one whole character and CE the first half of the next. D6 would need a continuation
    // byte after it in UTF-8, and D0 is none, so both readings fail and the default remains.
    QTest::newRow("gb18030 cut in a character") << QByteArray("\xD6\xD0\xCE") << false;
    QTest::newRow("stray high byte") << QByteArray("a=\x80\n") << false;
}

void TestMyIniFile::detectTextCodec()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, gb);
    QCOMPARE(::detectTextCodec(content), gb);
}

void TestMyIniFile::readIniValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // The key `top` stands before any section header, which puts it in the general section; it is
    // read by its bare name, without a group.
    const QByteArray utf8 = QString::fromUtf8("top=顶层\n[sys]\nportName=COM7\nname=中文\n").toUtf8();
    QTest::newRow("leading slash") << utf8 << "/sys/portName" << "COM7";
    QTest::newRow("no leading slash") << utf8 << "sys/portName" << "COM7";
    QTest::newRow("utf8 value") << utf8 << "/sys/name" << QString::fromUtf8("中文");
    QTest::newRow("general section") << utf8 << "top" << QString::fromUtf8("顶层");
    QTest::newRow("missing key") << utf8 << "/sys/baudRate" << QString();
    // The mark must not become part of the first line; otherwise the first key or section of a
    // marked file could not be found.
    QTest::newRow("with bom") << kBom + utf8 << "/sys/name" << QString::fromUtf8("中文");
    QTest::newRow("bom and marker is utf8")
        << kBom + QString::fromUtf8("[sys]\nname=\u6D93\n").toUtf8() << "/sys/name"
        << QString(QChar(0x6D93));
    QTest::newRow("gb18030 value") << gb18030(kGbText) << "/sys/language" << QString::fromUtf8("中文");
    QTest::newRow("gb18030 nested") << gb18030(kGbText) << "Address/Sub/x"
                                    << QString::fromUtf8("嵌套值");
    QTest::newRow("gb18030 general") << gb18030(kGbText) << "top" << QString::fromUtf8("顶层");
    QTest::newRow("empty file") << QByteArray() << "/sys/portName" << QString();
    // An unquoted comma makes QSettings read a list; the text comes back as written.
    const QByteArray commas("[sys]\nports=COM3,COM4\nname=Motor 1, left \nthree=a, b ,c\n"
                            "quoted=\"x,y\"\nend=1,\n[Address]\nSub\\x=p,q\n");
    QTest::newRow("comma") << commas << "/sys/ports" << "COM3,COM4";
    // Blanks at the end of the line are dropped, while the blank after the comma belongs to the
    // value and stays.
    QTest::newRow("comma and blanks") << commas << "sys/name" << "Motor 1, left";
    QTest::newRow("three parts") << commas << "sys/three" << "a, b ,c";
    // Quotes around a value are syntax and do not come back, unlike the commas inside them.
    QTest::newRow("quoted comma") << commas << "sys/quoted" << "x,y";
    // The empty part after the last comma counts too: splitting and joining the value must not
    // turn "1," into "1".
    QTest::newRow("trailing comma") << commas << "sys/end" << "1,";
    QTest::newRow("nested comma") << commas << "Address/Sub/x" << "p,q";
    QTest::newRow("gb18030 comma") << gb18030(kGbText) << "g/list" << "a, b";
    // The same key name also stands in [sys] with the value 3, so a search that ignored sections
    // could return the wrong one.
    QTest::newRow("general comma") << QByteArray("top=1,2\n[sys]\ntop=3\n") << "top" << "1,2";
}

void TestMyIniFile::readIniValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Rows reuse this name with different content, so each reading has to reflect the file just
    // written and not an earlier one at the same path.
    const QString path = fresh(QStringLiteral("read.ini"));
    writeFile(path, content);
    QCOMPARE(::readIniValue(path, key), expected);
}

void TestMyIniFile::readMissingFile()
{
    // A null and an empty QString compare equal, so this accepts either for a missing file.
    QCOMPARE(::readIniValue(QStringLiteral("ini/none.ini"), QStringLiteral("/sys/a")), QString());
    QCOMPARE(::countIniGroupKeys(QStringLiteral("ini/none.ini"), QStringLiteral("sys")), 0);
    QVERIFY(::readIniGroup(QStringLiteral("ini/none.ini"), QStringLiteral("sys")).isEmpty());
    // Reading must not create the file as a side effect.
    QVERIFY(!QFile::exists(QStringLiteral("ini/none.ini")));
}

void TestMyIniFile::readGroupWithComma()
{
    const QString path = fresh(QStringLiteral("group.ini"));
    writeFile(path, "[Address]\n1=0x208100\n2=a,b\n");
    // The hash is keyed by the name inside the group, "1" and not "Address/1".
    const QHash<QString, QString> values = ::readIniGroup(path, QStringLiteral("Address"));
    QCOMPARE(values.value("1"), QStringLiteral("0x208100"));
    QCOMPARE(values.value("2"), QStringLiteral("a,b"));
}

void TestMyIniFile::brokenTemporaryFolder_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("utf-8") << QByteArray("[sys]\nlanguage=English\n[Address]\n1=0x1\n2=0x2\n");
    // The three rows cover plain UTF-8, marked UTF-8 and GB18030, since a reader may need a
    // different route through temporary files for each.
    QTest::newRow("with bom") << kBom + QByteArray("[sys]\nlanguage=English\n[Address]\n1=0x1\n2=0x2\n");
    QTest::newRow("gb18030") << gb18030(QString::fromUtf8("[sys]\nlanguage=English\nname=中文\n"
                                                          "[Address]\n1=0x1\n2=0x2\n"));
}

// Settings and parameter files stay readable and writable when the
// temporary folder cannot be written; no copy is left behind.
void TestMyIniFile::brokenTemporaryFolder()
{
    QFETCH(QByteArray, content);
    const QString path = fresh(QStringLiteral("tmpless.ini"));
    writeFile(path, content);
    // Nothing can be created inside a plain file, not even by root.
    writeFile(QStringLiteral("ini/not-a-folder"), "x");
    // qgetenv gives a null array for an unset variable and an empty, non-null one for a variable
    // set to nothing. The guard below uses this difference to put back exactly the earlier state.
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QDir::current().absoluteFilePath("ini/not-a-folder").toUtf8());
    // A failing check returns from the test at once, so the variable is restored by a guard and
    // not by a last statement; otherwise the tests after this one would run with the broken
    // folder.
    auto restore = qScopeGuard([previous] {
        if (previous.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous);
    });
    // Proves the premise first: if a temporary file could still be created, the checks below would
    // pass without testing anything.
    QVERIFY(!QTemporaryFile(QDir::temp().filePath("probe-XXXXXX")).open());

    QCOMPARE(::readIniValue(path, "/sys/language"), QStringLiteral("English"));
    QCOMPARE(::countIniGroupKeys(path, "Address"), 2);
    QCOMPARE(::readIniGroup(path, "Address").value("2"), QStringLiteral("0x2"));
    ::writeIniValue(path, "/sys/portName", "COM9");
    QCOMPARE(::readIniValue(path, "/sys/portName"), QStringLiteral("COM9"));
    QCOMPARE(::readIniValue(path, "/sys/language"), QStringLiteral("English"));
    // Looks for scratch files both beside the settings file and in the current directory, the two
    // places where a copy could end up when the temporary folder is unusable.
    QCOMPARE(QDir(QStringLiteral("ini")).entryList({"mvini-*"}, QDir::Files), QStringList());
    QCOMPARE(QDir::current().entryList({"mvini-*"}, QDir::Files), QStringList());
}

void TestMyIniFile::readLeavesGbFileUntouched()
{
    const QString path = fresh(QStringLiteral("gbread.ini"));
    const QByteArray original = gb18030(kGbText);
    writeFile(path, original);
    QCOMPARE(::readIniValue(path, QStringLiteral("/sys/language")), QString::fromUtf8("中文"));
    // The group holds three entries, but `Sub\x` lies in a subgroup and is not counted.
    QCOMPARE(::countIniGroupKeys(path, QStringLiteral("Address")), 2);
    // The text has ten line feeds, and the count is one more than that, because the empty rest
    // after the last line feed is a line too.
    QCOMPARE(::countFileLines(path), 11);
    // The GB18030 file must be the same byte for byte: converting it is left to the writing
    // functions.
    QCOMPARE(readFile(path), original);
}

// QSettings caches parsed files and trusts the cache while size and time
// stamp look the same; a rewrite of the same length within a few
// milliseconds must still be seen.
void TestMyIniFile::readSeesQuickRewriteOfSameSize()
{
    const QString path = fresh(QStringLiteral("quick.ini"));
    // All four words are six bytes long, the last one padded with an underscore, so the file size
    // never changes between rewrites. Keep that length when changing the list, or the size alone
    // would give the rewrite away.
    const QStringList values = {QStringLiteral("German"), QStringLiteral("French"),
                                QStringLiteral("Arabic"), QStringLiteral("Hindi_")};
    // The rounds also cover the step from the last word back to the first, so each write differs
    // from the one before it and a stale reading always shows.
    for (int round = 0; round < 3; ++round) {
        for (const QString &v : values) {
            writeFile(path, "[sys]\nlanguage=" + v.toUtf8() + "\n");
            QCOMPARE(::readIniValue(path, QStringLiteral("/sys/language")), v);
        }
    }
}

void TestMyIniFile::countIniGroupKeys_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("count");

    // The third entry, `sub\2`, is a key in a subgroup, so the expected count is 2 and not 3.
    const QByteArray text = "[MonitorAddress]\n0=0x206000\n1=0x206001\nsub\\2=0x206002\n"
                            "[Other]\na=1\n";
    QTest::newRow("two keys and a subgroup") << text << "MonitorAddress" << 2;
    QTest::newRow("leading slash") << text << "/MonitorAddress" << 2;
    QTest::newRow("other group") << text << "Other" << 1;
    QTest::newRow("missing group") << text << "Address" << 0;
    QTest::newRow("gb18030") << gb18030(kGbText) << "Address" << 2;
    QTest::newRow("empty file") << QByteArray() << "Address" << 0;
}

void TestMyIniFile::countIniGroupKeys()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, group);
    QFETCH(int, count);
    const QString path = fresh(QStringLiteral("count.ini"));
    writeFile(path, content);
    QCOMPARE(::countIniGroupKeys(path, group), count);
    // The group read in one go gives what the single reads give.
    const QHash<QString, QString> values = ::readIniGroup(path, group);
    // The size check matters for the loop below, which runs zero times on an empty hash and would
    // then prove nothing.
    QCOMPARE(values.size(), count);
    // Builds the full key from the group as the row spells it, so "/MonitorAddress" and "0" give
    // "/MonitorAddress/0" and the leading slash is tested here as well.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QCOMPARE(it.value(), ::readIniValue(path, group + QLatin1Char('/') + it.key()));
}

void TestMyIniFile::writeIntoMissingOrEmptyFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << false;
    QTest::newRow("empty") << true;
}

void TestMyIniFile::writeIntoMissingOrEmptyFile()
{
    QFETCH(bool, exists);
    const QString path = fresh(QStringLiteral("new.ini"));
    if (exists)
        writeFile(path, QByteArray());
    ::writeIniValue(path, QStringLiteral("/sys/language"), QStringLiteral("German"));
    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith(kBom));
    // An exact comparison: no blank line goes before the first section of a new file.
    QCOMPARE(bytes.mid(3), QByteArray("[sys]\nlanguage=German\n"));
    QCOMPARE(::readIniValue(path, QStringLiteral("sys/language")), QStringLiteral("German"));
}

void TestMyIniFile::writeConvertsGbFileKeepingEveryKey()
{
    // A folder of its own, so that the listing at the end sees nothing from other tests. The file
    // may remain from an earlier run, but writeFile truncates it.
    QVERIFY(QDir().mkpath(QStringLiteral("gbwrite")));
    const QString path = QStringLiteral("gbwrite/sys.ini");
    writeFile(path, gb18030(kGbText));

    ::writeIniValue(path, QStringLiteral("/sys/portName"), QStringLiteral("COM9"));

    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith(kBom));
    QVERIFY(!::detectTextCodec(bytes));
    QVERIFY(bytes.contains(QString::fromUtf8("嵌套值").toUtf8()));

    // Reads the result with QSettings itself and not with the helpers, so that a mistake shared by
    // the writing and reading helpers cannot hide. The codec has to be set before the first value
    // is read.
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QStringList keys = settings.allKeys();
    keys.sort();
    // Seven keys, the same as before: `portName` was already in the file and is replaced, not
    // added. The sort puts capitals before small letters, which is why Address comes first.
    QCOMPARE(keys, (QStringList{"Address/1", "Address/2", "Address/Sub/x", "g/list",
                                "sys/language", "sys/portName", "top"}));
    QCOMPARE(settings.value("top").toString(), QString::fromUtf8("顶层"));
    QCOMPARE(settings.value("sys/language").toString(), QString::fromUtf8("中文"));
    QCOMPARE(settings.value("sys/portName").toString(), QStringLiteral("COM9"));
    QCOMPARE(settings.value("Address/2").toString(), QStringLiteral("0x208101"));
    QCOMPARE(settings.value("Address/Sub/x").toString(), QString::fromUtf8("嵌套值"));
    // The unquoted comma still makes a list of two for QSettings, so the conversion neither quoted
    // the value nor joined it.
    QCOMPARE(settings.value("g/list").toStringList(), (QStringList{"a", "b"}));

    // Only the settings file is left in the folder: no copies beside it.
    QCOMPARE(QDir(QStringLiteral("gbwrite")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"sys.ini"});
}

// QSettings drops the byte-order mark when it rewrites a file; without it, a
// UTF-8 value holding a marker character would make the file look GB18030.
void TestMyIniFile::writeKeepsBomSoMarkerTextStaysUtf8()
{
    const QString path = fresh(QStringLiteral("marker.ini"));
    // Two marker characters in one value; without the mark, either would be enough to have the
    // file taken for GB18030.
    const QString marker = QString(QChar(0x6D93)) + QChar(0x9359);
    ::writeIniValue(path, QStringLiteral("/sys/name"), marker);
    ::writeIniValue(path, QStringLiteral("/sys/language"), QStringLiteral("French"));
    ::writeIniValue(path, QStringLiteral("/sys/language"), QStringLiteral("German"));

    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith(kBom));
    // Together with the line above this asks for exactly one mark: each of the three writes has to
    // keep it without adding another.
    QVERIFY(!bytes.mid(3).startsWith(kBom));
    QVERIFY(!::detectTextCodec(bytes));
    QCOMPARE(::readIniValue(path, QStringLiteral("/sys/name")), marker);
    QCOMPARE(::readIniValue(path, QStringLiteral("/sys/language")), QStringLiteral("German"));
    // Section header, name and language make three line feeds and so a count of 4. A second
    // language line from the last write would make it 5.
    QCOMPARE(::countFileLines(path), 4);
}

void TestMyIniFile::bothKeySpellingsNameOneKey()
{
    const QString path = fresh(QStringLiteral("spell.ini"));
    ::writeIniValue(path, QStringLiteral("/sys/portName"), QStringLiteral("COM1"));
    ::writeIniValue(path, QStringLiteral("sys/portName"), QStringLiteral("COM2"));
    QCOMPARE(::readIniValue(path, QStringLiteral("/sys/portName")), QStringLiteral("COM2"));
    // Reading back COM2 alone would not rule out two entries; the count shows that the second
    // write replaced the first.
    QCOMPARE(::countIniGroupKeys(path, QStringLiteral("sys")), 1);
}

void TestMyIniFile::writeSetsOnlyItsKey_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written"); // the whole file after the mark

    const QByteArray update("[update]\nprimaryBaseAddress=https://a.example/x,y\n[sys]\nlanguage=English\n");
    QTest::newRow("list-like value of another key")
        << kBom + update << "/sys/language" << "German"
        << QByteArray("[update]\nprimaryBaseAddress=https://a.example/x,y\n[sys]\nlanguage=German\n");
    // The input has no mark, but the test expects one in front of the written bytes, so this row
    // covers conversion and change in a single call.
    QTest::newRow("first write converts, keeps the list-like value")
        << update << "/sys/language" << "German"
        << QByteArray("[update]\nprimaryBaseAddress=https://a.example/x,y\n[sys]\nlanguage=German\n");
    // The new line goes directly after the last key of [sys], ahead of the blank line that
    // separates the sections.
    QTest::newRow("new key after its section's last key")
        << kBom + QByteArray("[sys]\nlanguage=English\n\n[update]\nx=1,2\n") << "sys/portName" << "COM3"
        << QByteArray("[sys]\nlanguage=English\nportName=COM3\n\n[update]\nx=1,2\n");
    QTest::newRow("new section at the end") << kBom + QByteArray("[update]\nx=1,2\n") << "/sys/language" << "German"
                                            << QByteArray("[update]\nx=1,2\n\n[sys]\nlanguage=German\n");
    // The changed line is written anew without blanks around the equals sign, while the untouched
    // `name` line keeps its spacing.
    QTest::newRow("comments, blanks and spacing stay")
        << kBom + QByteArray("; settings\n[sys]\n  name = a, b  \n\nlanguage = English\n") << "sys/language"
        << "German" << QByteArray("; settings\n[sys]\n  name = a, b  \n\nlanguage=German\n");
    // The added line ends in CR LF like the others, so the file does not end up with mixed line
    // endings.
    QTest::newRow("crlf lines") << kBom + QByteArray("[sys]\r\nlanguage=English\r\nname=a,b\r\n") << "sys/portName"
                                << "COM3" << QByteArray("[sys]\r\nlanguage=English\r\nname=a,b\r\nportName=COM3\r\n");
    QTest::newRow("every line of a duplicate key")
        << kBom + QByteArray("[sys]\nlanguage=English\nname=x\nlanguage=French\n") << "sys/language" << "German"
        << QByteArray("[sys]\nlanguage=German\nname=x\nlanguage=German\n");
    QTest::newRow("value QSettings must quote")
        << kBom + QByteArray("[update]\nprimaryBaseAddress=https://a.example/x,y\n") << "/update/primaryBaseAddress"
        << "https://b.example/p,q" << QByteArray("[update]\nprimaryBaseAddress=\"https://b.example/p,q\"\n");
    // A general key cannot simply be appended, as it would then belong to [sys]. It gets a
    // [General] header at the top of the file.
    QTest::newRow("general key, no general section")
        << kBom + QByteArray("[sys]\nlanguage=English\n") << "top" << "1"
        << QByteArray("[General]\ntop=1\n\n[sys]\nlanguage=English\n");
    // A slash beyond the section name is stored as a backslash: Address/Sub/x becomes `Sub\x`
    // under [Address].
    QTest::newRow("nested key") << kBom + QByteArray("[Address]\n1=0x1,0x2\n") << "Address/Sub/x" << "v"
                                << QByteArray("[Address]\n1=0x1,0x2\nSub\\x=v\n");
    // The backslash before the line feed joins `b` to the value of `name`. Both lines have to go,
    // or `b` would be left behind as a line of its own.
    QTest::newRow("continued line replaced whole")
        << kBom + QByteArray("[sys]\nname=a\\\nb\nlanguage=English\n") << "sys/name" << "c"
        << QByteArray("[sys]\nname=c\nlanguage=English\n");
    // A hand-written value ending in a backslash continues on the next line:
    // its text stays, and the key goes where it reads back.
    QTest::newRow("after a value ending in a backslash")
        << kBom + QByteArray("[sys]\nlanguage=English\nlastPath=C:\\data\\\n") << "sys/portName" << "COM3"
        << QByteArray("[sys]\nlanguage=English\nportName=COM3\nlastPath=C:\\data\\\n");
    // The file ends without a line feed. The new key goes above the open value, and the last line
    // gains the line feed it lacked.
    QTest::newRow("backslash on the last line, no line feed")
        << kBom + QByteArray("[sys]\nlastPath=C:\\data\\") << "sys/portName" << "COM3"
        << QByteArray("[sys]\nportName=COM3\nlastPath=C:\\data\\\n");
    // The backslash draws `portName=COM1` into the value of `lastPath`, so that line is text and
    // not the key. It stays untouched, and the real key follows after it.
    QTest::newRow("backslash, then the key's own line")
        << kBom + QByteArray("[sys]\nlastPath=C:\\data\\\nportName=COM1\n") << "sys/portName" << "COM3"
        << QByteArray("[sys]\nlastPath=C:\\data\\\nportName=COM1\nportName=COM3\n");
    // The blank line before the new section does real work here: it ends the continued value, so
    // [sys] is read as a header and not as more of the path.
    QTest::newRow("new section after a value ending in a backslash")
        << kBom + QByteArray("[update]\nlastPath=C:\\data\\\n") << "sys/language" << "German"
        << QByteArray("[update]\nlastPath=C:\\data\\\n\n[sys]\nlanguage=German\n");
    // `[sys` without its closing bracket does not count as the section, so a proper [sys] is added
    // at the end.
    QTest::newRow("a line QSettings cannot read stays")
        << kBom + QByteArray("[sys\nlanguage=English\n") << "sys/portName" << "COM3"
        << QByteArray("[sys\nlanguage=English\n\n[sys]\nportName=COM3\n");
    QTest::newRow("first write converts, backslash at the end")
        << QByteArray("[sys]\nlastPath=C:\\data\\\n") << "sys/portName" << "COM3"
        << QByteArray("[sys]\nportName=COM3\nlastPath=C:\\data\\\n");
}

// Saving one setting leaves every other line of the file as it was.
void TestMyIniFile::writeSetsOnlyItsKey()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    const QString path = fresh(QStringLiteral("one.ini"));
    writeFile(path, content);
    // QSettings trusts its cache of a path while size and time look the
    // same: every reading goes through a copy of its own.
    const auto readings = [&path]() {
        // The counter is static and runs on across rows, so no copy path is used twice in one run.
        // `fresh` clears files left by an earlier run, which matters because QFile::copy does not
        // overwrite an existing file.
        static int copies = 0;
        const QString copy = fresh(QStringLiteral("reading%1.ini").arg(++copies));
        QFile::copy(path, copy);
        QVariantMap values;
        QSettings settings(copy, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        for (const QString &k : settings.allKeys())
            values.insert(k, settings.value(k));
        return values;
    };
    // Has to be taken before the write, as the later comparison needs the old values.
    QVariantMap before = readings();
    ::writeIniValue(path, key, value);
    QCOMPARE(readFile(path), kBom + written);
    QCOMPARE(::readIniValue(path, key), value);
    // Every other key reads as before.
    QVariantMap after = readings();
    // QSettings lists its keys without a leading slash, so the row's spelling is cut to match.
    // Removing the key from both maps also works when it is new and therefore missing from the
    // first.
    const QString name = key.startsWith(QLatin1Char('/')) ? key.mid(1) : key;
    before.remove(name);
    after.remove(name);
    QCOMPARE(after, before);
}

void TestMyIniFile::duplicateKeyReadsAsKept_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("list-like duplicates") << QByteArray("[update]\nk=1,2\nk=3,4\n[sys]\nlanguage=English\n")
                                          << "3,4";
    QTest::newRow("plain duplicates") << QByteArray("[update]\nk=one\nk=two\n[sys]\nlanguage=English\n") << "two";
    // The last entry wins across repeated sections too, not just within one.
    QTest::newRow("duplicate sections")
        << QByteArray("[update]\nk=1,2\n[sys]\nlanguage=English\n[update]\nk=3,4\n") << "3,4";
}

// Of a key written twice, the value read is the one QSettings keeps, before
// and after another key is saved.
void TestMyIniFile::duplicateKeyReadsAsKept()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString path = fresh(QStringLiteral("dup.ini"));
    writeFile(path, content);
    QCOMPARE(::readIniValue(path, QStringLiteral("update/k")), expected);
    ::writeIniValue(path, QStringLiteral("/sys/language"), QStringLiteral("German"));
    QCOMPARE(::readIniValue(path, QStringLiteral("update/k")), expected);
    // Checks the expectation against QSettings itself. A list value is joined again with commas, 3
    // and 4 giving "3,4", while a plain value such as "two" is a list of one and comes out
    // unchanged.
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QCOMPARE(settings.value(QStringLiteral("update/k")).toStringList().join(QLatin1Char(',')), expected);
    QCOMPARE(settings.value(QStringLiteral("sys/language")).toString(), QStringLiteral("German"));
}

void TestMyIniFile::convertIniToUtf8_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("converted"); // after the mark; empty: file unchanged

    QTest::newRow("missing") << false << QByteArray() << QByteArray();
    QTest::newRow("empty") << true << QByteArray() << QByteArray();
    QTest::newRow("bom") << true << kBom + QByteArray("[sys]\nb=2\na=1\n") << QByteArray();
    // Lines keep their order and their text.
    QTest::newRow("utf8 without bom") << true << QByteArray("[sys]\nb=2\na=1\n")
                                      << QByteArray("[sys]\nb=2\na=1\n");
    QTest::newRow("gb18030") << true << gb18030(QString::fromUtf8("[sys]\nb=二\na=一\n"))
                             << QString::fromUtf8("[sys]\nb=二\na=一\n").toUtf8();
    QTest::newRow("list-like value") << true
                                     << QByteArray("[update]\nprimaryBaseAddress=https://a.example/x,y\n")
                                     << QByteArray("[update]\nprimaryBaseAddress=https://a.example/x,y\n");
    // QSettings would read the mark as part of a first key.
    QTest::newRow("general key first") << true << QByteArray("top=1\n[sys]\na=1\n")
                                       << QByteArray("[General]\ntop=1\n[sys]\na=1\n");
}

void TestMyIniFile::convertIniToUtf8()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, converted);
    const QString path = fresh(QStringLiteral("convert.ini"));
    if (exists)
        writeFile(path, content);

    const QString result = ::convertIniToUtf8(path);
    if (!exists) {
        // A missing file gives an empty result and is not created, whereas an existing file gives
        // back its own path, even when nothing had to be converted.
        QCOMPARE(result, QString());
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(result, path);
    const QByteArray bytes = readFile(path);
    // An empty third column stands for "no change": an empty file stays empty and does not even
    // receive a mark.
    if (converted.isEmpty()) {
        QCOMPARE(bytes, content);
        return;
    }
    QCOMPARE(bytes, kBom + converted);
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    // A mark taken for text would show at the start of a key, as U+FEFF when decoded or as U+00EF
    // when its bytes are read singly.
    for (const QString &key : settings.allKeys())
        QVERIFY2(!key.startsWith(QChar(0xEF)) && !key.startsWith(QChar(0xFEFF)), qPrintable(key));
    // Converting again changes nothing.
    QCOMPARE(::convertIniToUtf8(path), path);
    // Compares all bytes, so a second mark or a second [General] header would be noticed.
    QCOMPARE(readFile(path), bytes);
}

void TestMyIniFile::failedConversionLeavesFileAndSkipsWrite_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("limit"); // bytes a file may hold
    // The GB18030 text is far longer than 16 bytes, so its converted form cannot be written in
    // full.
    QTest::newRow("conversion fails") << gb18030(kGbText) << 16;
    // Room for the small scratch entry, not for the whole file.
    QTest::newRow("rewrite cut short") << kBom + QByteArray("[sys]\nlanguage=English\n[Address]\n")
                                              + QByteArray("1=0x208100\n").repeated(20)
                                       << 100;
}

// A disk that takes no more bytes: the file size limit makes writes fail
// part way, whoever runs the test. The file stays whole.
void TestMyIniFile::failedConversionLeavesFileAndSkipsWrite()
{
    QFETCH(QByteArray, content);
    QFETCH(int, limit);
    QDir().mkpath(QStringLiteral("full"));
    const QString path = QStringLiteral("full/sys.ini");
    // Has to happen before the limit is lowered: the file itself is larger than the limit. In the
    // second row it is 256 bytes (3 + 6 + 17 + 10 + 20 times 11) against a limit of 100.
    writeFile(path, content);

    struct rlimit previous;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Copied from the old limits so that the hard limit stays as it was; the soft limit may then
    // be raised again without special rights.
    struct rlimit small = previous;
    small.rlim_cur = rlim_t(limit);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto restore = [&] {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
    };
    // Covers an early return from a failed check. The lambda refers to local variables declared
    // before the guard, which therefore outlive it.
    auto guard = qScopeGuard(restore);

    // A file that has the mark needs no conversion, so the call would succeed without writing;
    // just the unmarked row can show the empty result of a failure.
    if (!content.startsWith(kBom))
        QCOMPARE(::convertIniToUtf8(path), QString());
    ::writeIniValue(path, QStringLiteral("/sys/portName"), QStringLiteral("COM9"));
    // The limit applies to the whole process, so it is lifted before the final checks. Dismissing
    // the guard first keeps the restore from running a second time at the end.
    guard.dismiss();
    restore();
    QCOMPARE(readFile(path), content);
    // Hidden files are listed as well, so a half-written scratch copy under a dot name would be
    // found.
    QCOMPARE(QDir(QStringLiteral("full")).entryList(QDir::Files | QDir::Hidden), QStringList{"sys.ini"});
}

void TestMyIniFile::countFileLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("lines");

    QTest::newRow("no line feed") << QByteArray("abc") << 1;
    QTest::newRow("two lines ending in line feeds") << QByteArray("a\nb\n") << 3;
    QTest::newRow("empty") << QByteArray() << 1;
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\nc") << 3;
    QTest::newRow("bom") << kBom + QByteArray("a\nb") << 2;
    // The length of 9 is passed because the array would otherwise end at the zero byte. Two line
    // feeds come before that byte, giving 3; the two behind it do not count.
    QTest::newRow("stops at nul") << QByteArray("a\nb\n\0c\nd\n", 9) << 3;
    QTest::newRow("gb18030") << gb18030(QString::fromUtf8("中\n文\n")) << 3;
}

void TestMyIniFile::countFileLines()
{
    QFETCH(QByteArray, content);
    QFETCH(int, lines);
    const QString path = fresh(QStringLiteral("lines.txt"));
    writeFile(path, content);
    QCOMPARE(::countFileLines(path), lines);
    // A missing file gives 0, which sets it apart from an empty one, which gives 1.
    QCOMPARE(::countFileLines(QStringLiteral("ini/no-such.txt")), 0);
}

void TestMyIniFile::fileMd5_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("digest");

    // An empty file has a proper digest, that of zero bytes; the empty string is the answer for a
    // file that cannot be opened.
    QTest::newRow("empty") << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog")
                         << "9e107d9d372bb6826bd81d3542a419d6";
    // Many reads of 8192 bytes and a short last one.
    QTest::newRow("million a") << QByteArray(1000000, 'a') << "7707d6ae4e027c70eea2a935c2296f21";
}

void TestMyIniFile::fileMd5()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, digest);
    const QString path = fresh(QStringLiteral("digest.bin"));
    writeFile(path, content);
    QCOMPARE(MyTools::fileMd5(path), digest);
}

void TestMyIniFile::fileMd5MissingFile()
{
    // Has to come before the call. The text must match exactly, including the quotes around the
    // path, and the test also fails if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "Open fail: \"ini/absent.bin\"");
    QCOMPARE(MyTools::fileMd5(QStringLiteral("ini/absent.bin")), QString());
}

// The include that follows brings in the meta-object code for the class. It is needed because a
// Q_OBJECT class is defined in a source file and not in a header.
MV_TEST_MAIN(TestMyIniFile)
#include "tst_myinifile.moc"
