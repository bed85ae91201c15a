// Parameter CSV files without a drive: the file format (writer and parser),
// the export of known values into a file, the import for viewing and the
// import into the device's write queue, the stored folders, the messages and
// the watchdog pause around the file dialogs.
#include "commsettingdialog.h"
#include "dat.h"
#include "dictfixture.h"
#include "gvar.h"
#include "linkfixture.h"
#include "myfiledialog.h"
#include "myinifile.h"
#include "paramfixture.h"
#include "parametercsv.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"
#include "testmain.h"

#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

using namespace ParamFixture;
using DictFixture::keyRow;
using DictFixture::Row;

namespace {

// The last two bytes of a key mirror its function code in hex: F01.10 is 0x20810A and F12.04 is
// 0x208C04. KPercent does not follow this, because its code "P%1" is there to bring a percent sign
// into the texts.
constexpr uint KDec = 0x208005;     // RW, DEC            root file d.ini (number 1)
constexpr uint KFormula = 0x208101; // RW, DEC, N*100     root file a.ini (number 2)
constexpr uint KOptions = 0x208102; // RW, options        a.ini
constexpr uint KRead = 0x208103;    // R                  b.ini (no number)
constexpr uint KHex = 0x208104;     // RW, HEX            c.ini (no number)
constexpr uint KRead2 = 0x20810A;   // R                  Sub/s.ini
constexpr uint KOther = 0x20810B;   // attribute "W"      Sub/s.ini
constexpr uint KPercent = 0x208A0F; // RW, HEX, FuncCode "P%1"   Zed/z.ini (folder without Property.ini)
constexpr uint KOutside = 0x208F01; // RW, in no parameter file
// Left out of the dictionary written in initTestCase() but named in Sub/s.ini, so the table, the
// export and the imports each meet a key they cannot look up.
constexpr uint KMissing = 0x20FFFF; // not in the dictionary
// Keys no bulk write may send, or must send last; in no parameter file.
constexpr uint KCommand = 0x207000;   // C00.00 control command
constexpr uint KSimulation = 0x20880E; // F08.14 DI simulation
constexpr uint KBaud = 0x208C01;      // F12.01 the drive's baud rate
constexpr uint KStation = 0x208C03;   // F12.03 the drive's station address
constexpr uint KDelay = 0x208C04;     // F12.04 an ordinary parameter
// A limit naming another key; in no parameter file.
constexpr uint KDetect = 0x208F05; // F15.05, N*100, 0.00 .. [208F0A]*2
// KDetect's upper limit is twice this value: 0.28 here allows 0.56 there, and 50.00 allows 100.00.
// setRestoresWhole() and limitJudgedByCurrentValues() rest on that factor.
constexpr uint KTarget = 0x208F0A; // F15.10, N*100, 0.00 .. 500.00
// A value whose conversion names another key (its time unit); in no parameter file.
constexpr uint KTimeUnit = 0x208F0C; // F15.12, tenths per unit
// The raw count is the shown value times the unit, so 2.01 becomes 201 with a unit of 100 but only
// 20 whole counts with a unit of 10.
constexpr uint KTime = 0x208F0D;     // F15.13, N*[208F0C]

// Relative to the working folder, like the tree and the output folders, so the tests must not
// change the working folder while they run.
const QString IniPath = QStringLiteral("./sys/sys.ini");

// Builds one dictionary row. The extras come by value, so a row can be given inline and extended
// here without touching the caller's copy.
Row param(uint key, const QString &funcCode, const QString &attribute, const QString &base,
          Row extra = Row())
{
    // The four named columns are set after the extras were passed in and so win over entries of
    // the same name.
    extra.insert("FuncCode", funcCode);
    extra.insert("Attribute", attribute);
    extra.insert("Display base", base);
    extra.insert("ObjectName", QStringLiteral("Name %1").arg(key, 0, 16));
    // A type given by the caller stays, as Integer16 does for KFormula, which needs negative
    // counts. The others become Unsigned16, hence the range 0 to 65535 in the import's warnings.
    if (!extra.contains("DataType"))
        extra.insert("DataType", "Unsigned16");
    return keyRow(key, extra);
}

// Reads one entry of the settings file, with an empty string when the entry is absent, so a path
// that was not stored fails a comparison with a folder.
QString stored(const QString &key)
{
    return QSettings(IniPath, QSettings::IniFormat).value(key).toString();
}

// A file that cannot be opened yields the text "<missing>", which keeps it apart from a file that
// exists but is empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the file's content and reports a short write as failure. The file is closed when the
// function returns, so an import may read it right after. The folder must exist already.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Answers every file dialog at once and records it.
struct FileDialogs
{
    // The callback holds this object's address, so the object must stay where it is until its
    // destructor takes the callback out again.
    FileDialogs()
    {
        MyFileDialog::setPrompter([this](const MyFileDialog::Request &request) {
            // Recording comes first, then the hook, then the answer is read. A hook therefore
            // finds its own request in the list and could still change the answer.
            seen.append(request);
            if (onPrompt)
                onPrompt(request);
            return answer;
        });
    }
    // Without this the dialog class would keep a callback into a destroyed object.
    ~FileDialogs() { MyFileDialog::setPrompter(nullptr); }
    QList<MyFileDialog::Request> seen;
    // An empty path stands for a cancelled dialog. The value stays until it is set again, and
    // init() does not reset it.
    QString answer;
    std::function<void(const MyFileDialog::Request &)> onPrompt;
};

// Parsed lines as "key|value|correct" joined by ";".
QString describe(const QList<ParameterCsv::Line> &lines)
{
    // Keys come out in lower-case hex without a prefix or leading zeros. The three texts go into
    // one arg() call, which fills the places in a single pass, so a value holding "%1" is not
    // filled in again.
    QStringList parts;
    for (const auto &line : lines)
        parts << QStringLiteral("%1|%2|%3")
                     .arg(QString::number(line.key, 16), line.value,
                          line.correct ? QStringLiteral("true") : QStringLiteral("false"));
    return parts.join(QLatin1Char(';'));
}

// Spelled out here instead of taken from ParameterCsv::header(), so a change of the written header
// fails goldenExport() instead of moving the expectation along with it.
const QByteArray Header = "FuncCode,CANOpen,Value,Correct\n";

} // namespace

// Drives the real parameter widget through its buttons, with message boxes and file dialogs
// answered by the two recorders below. The widget, the dictionary, the link dialog and the write
// queue are shared by all tests, so init() and cleanup() reset what one test could leave to the
// next, while each test sets the dictionary values it needs.
class TestParameterCsv : public QObject
{
    Q_OBJECT

    ParameterWidget *w = nullptr;
    CommSettingDialog *link = nullptr;
    Prompts prompts;
    // Installed for the whole life of the test object, so a button click is answered from here in
    // initTestCase() as well as in the tests.
    FileDialogs dialogs;
    // The folder MV100 of the parameter tree, which init() shows again before each test.
    QString root;
    // Made once and not emptied between tests, so the tests use file names of their own in it.
    QString out;
    const QList<uint> exportOrder{KDec, KFormula, KOptions, KRead, KHex, KRead2, KOther, KPercent};

    // Changes only the state, without opening a port. A test that then lets the watchdog run must
    // stop it before it finds the link dead.
    static void setConnected(bool connected)
    {
        CommSettingDialog::instance()->setConnectionState(
            connected ? ConnectionState::Connected : ConnectionState::NotConnected);
    }
    // Enters a value into the dictionary as if it had been received; false marks it as a failed
    // read. This also works out limits that name another key, so KTarget has to be set before
    // KDetect for KDetect's maximum to follow it.
    static void setValue(uint key, const QString &text, bool ok = true)
    {
        Dat::instance()->processRecvData(key, text, ok);
    }
    // Returns a copy, so a test has to call it again to see what an import changed.
    static DatRecord record(uint key) { return Dat::instance()->record(key); }
    // The text as the table shows it, which may differ from the stored value: a stored "1" of
    // KOptions appears as "1: On".
    QString cellText(uint key) const
    {
        return w->tableModel->index(w->rowOfKey(key), ParameterColumn::CurrentValue).data().toString();
    }
    // Red marks a value from a failed read and black a good one. A cell without a brush also gives
    // black, the colour of a default QBrush.
    QColor cellColour(uint key) const
    {
        return w->tableModel->index(w->rowOfKey(key), ParameterColumn::CurrentValue)
            .data(Qt::ForegroundRole)
            .value<QBrush>()
            .color();
    }
    // Gives seven of the eight exported keys a value, chosen so that one export meets plain text,
    // a comma, quotes, a failed read and a percent sign in the function code.
    void setKnownValues()
    {
        // Clears first, so KOther really is empty and no value of an earlier test gets into the
        // file.
        Dat::instance()->clearAllCurrentValues();
        setValue(KDec, "50");
        setValue(KFormula, "12.34");
        setValue(KOptions, "1: On");
        setValue(KRead, "1,5");
        setValue(KHex, "83", false); // a failed read leaves the function byte
        setValue(KRead2, "say \"hi\"");
        setValue(KPercent, "0x00FF");
        // This key has a value but is in no parameter file, so an export must leave it out.
        setValue(KOutside, "9");
        // KOther stays without a value.
    }
    // Presses the real button with the dialog's answer prepared. The click returns when the export
    // is over, including its wait for missing values, so the caller can look at the file and the
    // boxes at once.
    void exportTo(const QString &path)
    {
        dialogs.answer = path;
        w->findChild<QToolButton *>("toolButtonExport")->click();
    }
    // Runs through the dialog, the questions and the import itself before it returns. While
    // connected, prompts.answer must be set beforehand, because it decides between viewing and
    // writing to the device.
    void importFrom(const QString &path)
    {
        dialogs.answer = path;
        w->findChild<QToolButton *>("toolButtonImport")->click();
    }
    // The titles in the order the boxes appeared, so comparing the whole list also shows that no
    // further box came up.
    QStringList boxTitles() const
    {
        QStringList list;
        for (const auto &request : prompts.seen)
            list << request.title;
        return list;
    }

private slots:
    void initTestCase()
    {
        DictFixture::setLanguage("English");
        // Each key constant except KMissing gets a row. The options, formulas and limits given
        // here decide what the imports below convert, accept or refuse.
        QVERIFY(DictFixture::writeDictionary(
            "MVDriver.dat",
            {param(KDec, "F00.05", "RW", "DEC"),
             param(KFormula, "F01.01", "RW", "DEC",
                   {{"DataType", "Integer16"}, {"Formula1", "N/100"}, {"Formula2", "N*100"}}),
             param(KOptions, "F01.02", "RW", "DEC", {{"Combobox", "0: Off\n1: On"}}),
             param(KRead, "F01.03", "R", "DEC"), param(KHex, "F01.04", "RW", "HEX"),
             param(KRead2, "F01.10", "R", "DEC"), param(KOther, "F01.11", "W", "DEC"),
             param(KPercent, "P%1", "RW", "HEX"), param(KOutside, "F15.01", "RW", "DEC"),
             param(KCommand, "C00.00", "RW", "DEC"), param(KSimulation, "F08.14", "RW", "DEC"),
             param(KBaud, "F12.01", "RW", "DEC"), param(KStation, "F12.03", "RW", "DEC"),
             param(KDelay, "F12.04", "RW", "DEC"),
             param(KDetect, "F15.05", "RW", "DEC",
                   {{"Formula1", "N/100"}, {"Formula2", "N*100"}, {"Min", "0.00"},
                    {"Max", "[208F0A]*2"}}),
             param(KTarget, "F15.10", "RW", "DEC",
                   {{"Formula1", "N/100"}, {"Formula2", "N*100"}, {"Min", "0.00"},
                    {"Max", "500.00"}}),
             param(KTimeUnit, "F15.12", "RW", "DEC"),
             param(KTime, "F15.13", "RW", "DEC",
                   {{"Formula1", "N/[208F0C]"}, {"Formula2", "N*[208F0C]"}})}));

        // Export order: the root's own files by number (d 1, a 2, then b and c
        // without a number in name order), then the sub-folders (Sub 1, then
        // Zed, which has no descriptor). Repeated, missing and unreadable keys
        // give no second line.
        root = QDir::current().absoluteFilePath("tree/MV100");
        // The files below cover each ordering rule once. Together they name eight different
        // dictionary keys, the total that exportGivesUp() expects in its message.
        QVERIFY(writeFolder(root, {{"English", "Root"}}));
        // One key is written with the 0x prefix and one without, and both have to be understood.
        QVERIFY(writeParameterFile(root + "/a.ini", {}, "2", {"0x208101", "208102"}));
        QVERIFY(writeParameterFile(root + "/b.ini", {}, "", {"0x208103"}));
        // The second key was already named by a.ini, so F01.01 keeps its earlier place and gets no
        // second line.
        QVERIFY(writeParameterFile(root + "/c.ini", {}, "", {"0x208104", "0x208101"}));
        // Last by name but first by number, which puts F00.05 at the top of the export.
        QVERIFY(writeParameterFile(root + "/d.ini", {}, "1", {"0x208005"}));
        QVERIFY(writeFolder(root + "/Sub", {{"English", "Sub"}}, "1"));
        // Only the first and fifth entries add lines. 0x20FFFF is not in the dictionary, "zz" and
        // "0x0" are no usable keys, and 0x208102 came up in a.ini.
        QVERIFY(writeParameterFile(root + "/Sub/s.ini", {}, "1",
                                   {"0x20810A", "0x20FFFF", "zz", "0x0", "0x20810B", "0x208102"}));
        // Made by hand instead of with writeFolder(), which would give the folder a descriptor.
        QDir().mkpath(root + "/Zed");
        QVERIFY(writeParameterFile(root + "/Zed/z.ini", {}, "", {"0x208A0F"}));
        // Names the parent of MV100. It has to be set before the widget is created below, since
        // the widget is expected to open on MV100 by itself.
        ParameterWidget::setParametersBaseDir(QDir::current().absoluteFilePath("tree"));

        link = CommSettingDialog::instance();
        // Never left to a person: the link dialog, should it open after a loss.
        LinkFixture::dismissWhenShown(link, this);

        w = ParameterWidget::instance();
        w->resize(1200, 700);
        w->show();
        // Clicks and cell checks follow, so the window has to be on the screen before the first
        // test starts.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->tableModel->property("currentFolderPath").toString(), root);
        out = freshFolder("out");
    }

    // Runs before each test and each data row. The dictionary's values are not cleared here, so a
    // test that depends on them sets or clears them itself.
    void init()
    {
        prompts.clear();
        prompts.answer = QMessageBox::Ok;
        prompts.onPrompt = nullptr;
        dialogs.seen.clear();
        // The hooks capture local variables of the test that set them. Left in place, the next
        // dialog would write into variables that no longer exist.
        dialogs.onPrompt = nullptr;
        // The queue belongs to a singleton, so writes left from one row would show up in the key
        // list of the next.
        GVar::instance()->pendingWrites.clear();
        setConnected(false);
        // Bars of earlier exports go half a second after their file closed.
        QTRY_VERIFY(w->findChildren<QProgressBar *>().isEmpty());
        // Some tests show a single file instead, and the cell checks need the rows of the whole
        // root folder.
        w->showParameterFolder(root);
    }

    // QtTest calls this after a failed row too, so a test that stopped halfway does not leave the
    // watchdog running.
    void cleanup()
    {
        // A connected state without a port must not run into a link loss.
        link->stopConnectionCheck();
        setConnected(false);
    }

    // ------------------------------------------------------------ the format

    void formatLine_data()
    {
        // The read-error column is the opposite of the last field in the line: an error gives
        // "false" under Correct.
        QTest::addColumn<QString>("funcCode");
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("readError");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "F01.10" << 0x20810Au << "50.00" << false << "F01.10,0x20810a,50.00,true";
        QTest::newRow("failed read") << "F01.10" << 0x20810Au << "83" << true << "F01.10,0x20810a,83,false";
        // The key is not padded to six digits, so 0xABCD becomes "0xabcd" and 1 becomes "0x1".
        QTest::newRow("no leading zeros") << "D" << 0xABCDu << "1" << false << "D,0xabcd,1,true";
        QTest::newRow("empty value") << "F" << 0x1u << "" << false << "F,0x1,,true";
        // A plain field reads back trimmed: blanks at its ends need quotes.
        QTest::newRow("blanks are quoted") << "F" << 0x1u << " 1: On " << false << "F,0x1,\" 1: On \",true";
        QTest::newRow("trailing tab") << "F" << 0x1u << "5\t" << false << "F,0x1,\"5\t\",true";
        // Filling in the fields one arg() call after another would replace the "%2" inside the
        // value or the "%1" inside the code. The expected line shows both left alone.
        QTest::newRow("percent signs") << "P%1" << 0x1u << "%2%3" << false << "P%1,0x1,%2%3,true";
        QTest::newRow("comma") << "F" << 0x1u << "1,5" << false << "F,0x1,\"1,5\",true";
        QTest::newRow("quote") << "F" << 0x1u << "say \"hi\"" << false << "F,0x1,\"say \"\"hi\"\"\",true";
        // The value keeps its line break inside the quotes, so one record may cover more than one
        // line of the file.
        QTest::newRow("line break") << "F" << 0x1u << "a\nb" << false << "F,0x1,\"a\nb\",true";
        QTest::newRow("comma in func code") << "F,1" << 0x1u << "2" << true << "\"F,1\",0x1,2,false";
    }
    void formatLine()
    {
        QFETCH(QString, funcCode);
        QFETCH(uint, key);
        QFETCH(QString, value);
        QFETCH(bool, readError);
        QFETCH(QString, line);
        // The text is checked exactly first. The same line is then parsed, so writer and parser
        // are also held to each other.
        QCOMPARE(ParameterCsv::formatLine(funcCode, key, value, readError), line);

        // What is written reads back as it was (a plain value comes back trimmed).
        const QByteArray file = (ParameterCsv::header() + "\n" + line + "\n").toUtf8();
        const ParameterCsv::Result parsed = ParameterCsv::parse(file);
        QCOMPARE(parsed.status, ParameterCsv::Ok);
        QCOMPARE(parsed.lines.size(), 1);
        // Looks for a quote in the whole line, not only in the value field. In the row with a
        // comma in the function code the quotes belong to the code, which does no harm, since "2"
        // is the same trimmed or not.
        const bool quoted = line.contains('"');
        QCOMPARE(parsed.lines.first().value, quoted ? value : value.trimmed());
        QCOMPARE(parsed.lines.first().funcCode, funcCode);
        QCOMPARE(parsed.lines.first().key, key);
        QCOMPARE(parsed.lines.first().correct, !readError);
    }

    void parse_data()
    {
        // The expected lines are given in the form describe() makes. The last column counts the
        // records the parser gave up; skipped blank lines do not count.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("unreadable");
        const int ok = ParameterCsv::Ok;
        const int empty = ParameterCsv::Empty;
        const int invalid = ParameterCsv::InvalidHeader;
        const QByteArray bom = "\xEF\xBB\xBF";
        const QByteArray one = "F01.01,0x208101,12.34,true\n";

        // No content at all has a status of its own, apart from a wrong header. That lets
        // emptyFileImport() pass without a message.
        QTest::newRow("empty file") << QByteArray() << empty << "" << 0;
        QTest::newRow("byte-order mark only") << bom << empty << "" << 0;
        QTest::newRow("header only") << Header << ok << "" << 0;
        QTest::newRow("header without line end") << QByteArray("FuncCode,CANOpen,Value,Correct") << ok << "" << 0;
        QTest::newRow("byte-order mark") << bom + Header + one << ok << "208101|12.34|true" << 0;
        QTest::newRow("CR LF") << QByteArray("FuncCode,CANOpen,Value,Correct\r\nF,0x208101,12.34,true\r\nF,0x1,5,false\r\n")
                               << ok << "208101|12.34|true;1|5|false" << 0;
        QTest::newRow("last line without line end") << Header + "F,0x1,5,true" << ok << "1|5|true" << 0;
        // The names may stand in any order, but the order is not used to find the fields. The data
        // line is still read as code, key, value and correct, although this header begins with
        // Correct.
        QTest::newRow("header in any order, extra columns")
            << QByteArray("Correct,Value,Extra,CANOpen,FuncCode\n") + one << ok << "208101|12.34|true" << 0;
        // The header is accepted because the four names occur in it. The data line has no comma,
        // so it is a single field and counts as unreadable.
        QTest::newRow("semicolons: header passes, lines do not")
            << QByteArray("FuncCode;CANOpen;Value;Correct\nF;0x208101;1;true\n") << ok << "" << 1;
        QTest::newRow("header in lower case") << QByteArray("funccode,canopen,value,correct\n") + one << invalid << "" << 0;
        QTest::newRow("header lacks Correct") << QByteArray("FuncCode,CANOpen,Value\n") + one << invalid << "" << 0;
        // The first line is taken as the header even when it is blank; skipping blank lines starts
        // after it.
        QTest::newRow("blank first line") << QByteArray("\n") + Header + one << invalid << "" << 0;
        QTest::newRow("data without header") << one << invalid << "" << 0;
        QTest::newRow("blank lines are skipped quietly")
            << Header + "\n   \r\n\t\n" + one + "\n" << ok << "208101|12.34|true" << 0;
        // Three, five, five and one fields fail by their number. The line ",,," has the right
        // number but an empty key, which makes five unreadable lines before the good one.
        QTest::newRow("wrong field counts")
            << Header + "F,0x1,5\nF,0x2,5,true,x\nF,0x3,1,5,true\nF\n,,,\nF,0x4,5,true\n" << ok
            << "4|5|true" << 5;
        // All five spellings give the same key, and all five lines are kept: the parser does not
        // remove duplicates.
        QTest::newRow("key spellings")
            << Header + "F,20810A,1,true\nF,0x20810a,2,true\nF,0X20810A,3,true\nF, 0x20810A ,4,true\nF,000020810a,5,true\n"
            << ok << "20810a|1|true;20810a|2|true;20810a|3|true;20810a|4|true;20810a|5|true" << 0;
        // Zero counts as no key, a sign or a second prefix is refused, and 1FFFFFFFF does not fit
        // into 32 bits. 0xFFFFFFFF is the largest key that does, so of eleven lines ten are
        // unreadable.
        QTest::newRow("unreadable keys")
            << Header + "F,,1,true\nF,0x,1,true\nF,0,1,true\nF,0x0,1,true\nF,zz,1,true\nF,0x0x20810a,1,true\n"
                        "F,+20810a,1,true\nF,-1,1,true\nF,1FFFFFFFF,1,true\nF,0x2081 0A,1,true\nF,0xFFFFFFFF,1,true\n"
            << ok << "ffffffff|1|true" << 10;
        // Only the word false, in any case and with blanks around it, marks a failed read. Other
        // texts, even "yes" or an empty field, count as correct.
        QTest::newRow("correct field")
            << Header + "F,0x1,a,false\nF,0x2,b,FALSE\nF,0x3,c, False \nF,0x4,d,true\nF,0x5,e,yes\nF,0x6,f,\n"
            << ok << "1|a|false;2|b|false;3|c|false;4|d|true;5|e|true;6|f|true" << 0;
        QTest::newRow("plain fields are trimmed")
            << Header + "  F , 0x1 ,  12.5  , true  \n" << ok << "1|12.5|true" << 0;
        QTest::newRow("empty value") << Header + "F,0x1,,true\n" << ok << "1||true" << 0;
        // Blanks outside the quotes are dropped and those inside are kept, so the third value is a
        // 7 with a blank on either side. A doubled quote stands for one quote.
        QTest::newRow("quoted values")
            << Header + "F,0x1,\"1,5\",true\n\"F,x\",0x2,\"say \"\"hi\"\"\",false\nF,0x3, \" 7 \" ,true\nF,0x4,\"\",true\n"
            << ok << "1|1,5|true;2|say \"hi\"|false;3| 7 |true;4||true" << 0;
        // The break inside quotes is kept byte for byte: LF stays LF and CR LF stays CR LF,
        // whatever ends the records.
        QTest::newRow("quoted line break")
            << Header + "F,0x1,\"a\nb\",true\nF,0x2,\"c\r\nd\",true\r\nF,0x3,4,true\n" << ok
            << "1|a\nb|true;2|c\r\nd|true;3|4|true" << 0;
        // The quote finds no partner up to the end of the file, so only its own line is given up
        // and reading goes on with the next one.
        QTest::newRow("unterminated quote spoils its line only")
            << Header + "F,0x1,\"abc,true\nF,0x2,5,true\n" << ok << "2|5|true" << 1;
        QTest::newRow("text after a closing quote") << Header + "F,0x1,\"a\"b,true\nF,0x2,5,true\n" << ok
                                                    << "2|5|true" << 1;
        // A quote has a meaning only at the start of a field; further on it is an ordinary
        // character of the value.
        QTest::newRow("quote inside a plain field") << Header + "F,0x1,5\",true\n" << ok << "1|5\"|true" << 0;
        QTest::newRow("UTF-8 text") << Header + QString::fromUtf8("F,0x1,1：开,true\n").toUtf8() << ok
                                    << QString::fromUtf8("1|1：开|true") << 0;
    }
    void parse()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QFETCH(QString, lines);
        QFETCH(int, unreadable);
        // Works on bytes alone, with no file, widget or dictionary, so these rows test the format
        // and nothing else.
        const ParameterCsv::Result result = ParameterCsv::parse(content);
        QCOMPARE(int(result.status), status);
        QCOMPARE(describe(result.lines), lines);
        QCOMPARE(result.unreadableLines, unreadable);
    }

    // ------------------------------------------------------------ the export

    void goldenExport_data()
    {
        QTest::addColumn<bool>("withValues");
        QTest::addColumn<QByteArray>("expected");
        // The lines follow the files d, a, b, c, Sub/s and Zed/z. F01.11 is missing because it has
        // no value, and F15.01 because no parameter file names it.
        QTest::newRow("known values") << true
                                      << QByteArray("FuncCode,CANOpen,Value,Correct\n"
                                                    "F00.05,0x208005,50,true\n"
                                                    "F01.01,0x208101,12.34,true\n"
                                                    "F01.02,0x208102,1: On,true\n"
                                                    "F01.03,0x208103,\"1,5\",true\n"
                                                    "F01.04,0x208104,83,false\n"
                                                    "F01.10,0x20810a,\"say \"\"hi\"\"\",true\n"
                                                    "P%1,0x208a0f,0x00FF,true\n");
        // With no values the file is still created and holds just the header.
        QTest::newRow("nothing known") << false << Header;
    }
    // Offline: no waiting, one line per key of the model's files that has a
    // value, in file order, UTF-8 without a byte-order mark, LF line ends.
    void goldenExport()
    {
        QFETCH(bool, withValues);
        QFETCH(QByteArray, expected);
        if (withValues)
            setKnownValues();
        else
            Dat::instance()->clearAllCurrentValues();
        GVar *g = GVar::instance();
        // Copies from before the export, which puts keys in front of both lists while it waits for
        // a device. Afterwards, and offline too, the lists must be as they were.
        const QList<uint> monitorBefore = g->monitorAddrList;
        const QList<uint> paramBefore = g->paramAddrList;
        const QString path = out + "/golden";

        exportTo(path);
        QCOMPARE(readAll(path + ".csv"), expected);
        QVERIFY(prompts.seen.isEmpty()); // no box after a successful export
        QCOMPARE(g->monitorAddrList, monitorBefore);
        QCOMPARE(g->paramAddrList, paramBefore);
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.first().mode, MyFileDialog::Save);
        QCOMPARE(dialogs.seen.first().caption, QString("Export Parameters"));
        QCOMPARE(dialogs.seen.first().filter, QString("CSV Files (*.csv)"));
        QCOMPARE(dialogs.seen.first().parent.data(), static_cast<QWidget *>(w));
        // The folder is remembered, not the file chosen in it.
        QCOMPARE(stored("sys/lastExportPath"), out);
        // The bar goes half a second after the file is closed.
        QCOMPARE(w->findChildren<QProgressBar *>().size(), 1);
        QTRY_VERIFY(w->findChildren<QProgressBar *>().isEmpty());
    }

    void exportFileName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "params" << "params.csv";
        // The suffix is recognised in any case and the typed spelling is kept, so no second suffix
        // is added.
        QTest::newRow("upper-case suffix") << "params.CSV" << "params.CSV";
        QTest::newRow("suffix") << "p.csv" << "p.csv";
        // A foreign suffix counts as part of the name, and .csv goes behind it.
        QTest::newRow("other suffix") << "p.txt" << "p.txt.csv";
    }
    void exportFileName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // Emptied for each row, because the check below expects exactly one file in the folder.
        const QString folder = freshFolder("names");
        exportTo(folder + "/" + typed);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
    }

    // The start folder: the desktop until a file was chosen (the home folder
    // when there is no desktop folder), then that file's folder; export and
    // import keep theirs apart.
    void startFolders_data()
    {
        QTest::addColumn<bool>("haveDesktop");
        QTest::newRow("desktop folder") << true;
        QTest::newRow("no desktop folder") << false;
    }
    void startFolders()
    {
        QFETCH(bool, haveDesktop);
        // Both entries are emptied to get back to the state before any file was chosen, whatever
        // the earlier tests exported or imported.
        writeIniValue(IniPath, "/sys/lastExportPath", QString());
        writeIniValue(IniPath, "/sys/lastImportPath", QString());
        // The desktop as the user's folder settings name it, inside the test's folder.
        const QString desktopDir = QDir::current().absoluteFilePath("desk");
        // The first row leaves the folder behind, and the second needs it to be absent.
        QDir(desktopDir).removeRecursively();
        if (haveDesktop)
            QVERIFY(QDir().mkpath(desktopDir));
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // The folder settings are overwritten next, so this stops the test unless they lie inside
        // the working folder. Otherwise the settings of the person running the tests would be
        // replaced.
        QVERIFY(config.startsWith(QDir::currentPath()));
        QVERIFY(QDir().mkpath(config));
        QVERIFY(writeFile(config + "/user-dirs.dirs",
                          "XDG_DESKTOP_DIR=\"" + desktopDir.toUtf8() + "\"\n"));
        // Qt gives this path even in the row where the folder does not exist. Falling back to the
        // home folder is therefore the application's own step, and it is what the second row
        // tests.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), desktopDir);
        const QString desktop = haveDesktop ? desktopDir : QDir::homePath();
        // Both dialogs are cancelled, so neither click stores a folder and the import still sees
        // the untouched default.
        dialogs.answer.clear();
        w->findChild<QToolButton *>("toolButtonExport")->click();
        w->findChild<QToolButton *>("toolButtonImport")->click();
        QCOMPARE(dialogs.seen.size(), 2);
        QCOMPARE(dialogs.seen.at(0).dir, desktop);
        QCOMPARE(dialogs.seen.at(1).dir, desktop);
        QCOMPARE(dialogs.seen.at(1).mode, MyFileDialog::Open);
        QCOMPARE(dialogs.seen.at(1).caption, QString("Import Parameters"));
        QCOMPARE(dialogs.seen.at(1).filter, QString("CSV Files (*.csv)"));
        QVERIFY(prompts.seen.isEmpty());

        const QString a = freshFolder("exports");
        const QString b = freshFolder("imports");
        // A header without lines is a valid file, so this import stores its folder without
        // changing a value or opening a box.
        QVERIFY(writeFile(b + "/in.csv", Header));
        exportTo(a + "/x.csv");
        importFrom(b + "/in.csv");
        // Drops the requests of the two runs above, so positions 0 and 1 below belong to the next
        // two clicks.
        dialogs.seen.clear();
        dialogs.answer.clear();
        w->findChild<QToolButton *>("toolButtonExport")->click();
        w->findChild<QToolButton *>("toolButtonImport")->click();
        QCOMPARE(dialogs.seen.at(0).dir, a);
        QCOMPARE(dialogs.seen.at(1).dir, b);
    }

    void exportCannotCreateFile()
    {
        setKnownValues();
        GVar *g = GVar::instance();
        const QList<uint> monitorBefore = g->monitorAddrList;
        const QList<uint> paramBefore = g->paramAddrList;
        // None of these folders exists, so opening the file for writing fails.
        const QString folder = out + "/no/such/folder";
        exportTo(folder + "/x.csv");
        QCOMPARE(prompts.texts(), QStringList{"Failed to create export file!"});
        QCOMPARE(prompts.seen.first().title, QString("Error"));
        QCOMPARE(prompts.seen.first().icon, QMessageBox::Critical);
        QVERIFY(w->findChildren<QProgressBar *>().isEmpty());
        QCOMPARE(g->monitorAddrList, monitorBefore);
        QCOMPARE(g->paramAddrList, paramBefore);
        // The folder is stored although the export failed; choosing the file is enough.
        QCOMPARE(stored("sys/lastExportPath"), folder);
        QVERIFY(!QFile::exists(folder + "/x.csv"));
    }

    // Connected, but values that never arrive: the wait gives up after 20
    // cycles without progress and says how much of the list went out. The
    // watchdog runs during the wait; the dialog had it stopped.
    void exportGivesUp()
    {
        setKnownValues();
        setValue(KFormula, QString()); // missing as well as KOther
        setConnected(true);
        link->startConnectionCheck();
        GVar *g = GVar::instance();
        const QList<uint> monitorBefore = g->monitorAddrList;
        const QList<uint> paramBefore = g->paramAddrList;

        // Each flag starts as the opposite of what is expected, so a hook that does not run fails
        // the checks below.
        bool watchdogInDialog = true;
        bool watchdogWhileWaiting = false;
        QList<uint> monitorWhileWaiting;
        QList<uint> paramWhileWaiting;
        QList<int> barValues;
        Qt::WindowFlags flags;
        Qt::WindowModality modality = Qt::NonModal;
        QSize size;
        // Samples the progress bar while exportTo() is blocked below. That works because the
        // export handles events during its wait.
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&]() {
            const auto bars = w->findChildren<QProgressBar *>();
            if (bars.size() == 1)
                barValues << bars.first()->value();
        });
        // Runs while the dialog counts as open, which is the one moment to see the watchdog
        // stopped. It also starts the two timers that look into the wait that follows.
        dialogs.onPrompt = [&](const MyFileDialog::Request &) {
            watchdogInDialog = link->connectionCheckTimer->isActive();
            // Has to fire while the export is still waiting: it writes to local variables of this
            // test and looks at key lists that are put back at the end.
            QTimer::singleShot(300, this, [&]() {
                watchdogWhileWaiting = link->connectionCheckTimer->isActive();
                // Without a port, the watchdog would declare the link lost.
                link->stopConnectionCheck();
                monitorWhileWaiting = g->monitorAddrList;
                paramWhileWaiting = g->paramAddrList;
                const auto bars = w->findChildren<QProgressBar *>();
                // Before the bar exists, or once it is gone, there is no window to look at; the
                // defaults then stay and the checks on flags and size fail.
                if (bars.size() == 1) {
                    QWidget *window = bars.first()->parentWidget();
                    flags = window->windowFlags();
                    modality = window->windowModality();
                    size = window->size();
                }
            });
            watcher.start(20);
        };
        // Created before the export, so that its messages are caught from the start.
        DictFixture::LogCapture log;
        exportTo(out + "/partial.csv");
        watcher.stop();

        // Paused while the dialog was open, running during the wait, and running again at the end.
        // The hook stops it in between, so the last of these checks shows a real restart.
        QVERIFY(!watchdogInDialog);
        QVERIFY(watchdogWhileWaiting);
        QVERIFY(link->connectionCheckTimer->isActive()); // started again at the end
        QVERIFY(log.contains("No progress for 20 cycles, remaining empty addresses: 2"));
        QVERIFY(log.contains("Export completed! Total parameters: 8 Exported: 6"));
        QCOMPARE(prompts.texts(),
                 QStringList{"Exported 6 of 8 parameters: the other values could not be read "
                             "from the device."});
        // Read-only keys in front of the frequent list, writable ones in front
        // of the parameter list, for the time of the export only.
        QCOMPARE(monitorWhileWaiting, (QList<uint>{KRead, KRead2}) + monitorBefore);
        // KOther is in neither list, since its attribute is neither R nor RW, so it is not asked
        // for and its value cannot arrive. Keys that already have a value are listed all the same.
        QCOMPARE(paramWhileWaiting, (QList<uint>{KDec, KFormula, KOptions, KHex, KPercent}) + paramBefore);
        QCOMPARE(g->monitorAddrList, monitorBefore);
        QCOMPARE(g->paramAddrList, paramBefore);
        QVERIFY(flags.testFlag(Qt::Dialog));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(size, QSize(300, 25));
        QVERIFY(!barValues.isEmpty());
        // The bar may stand still but must not step back.
        QVERIFY(std::is_sorted(barValues.begin(), barValues.end()));
        QVERIFY(barValues.last() <= 75); // 6 of 8 handled while waiting

        // The lines that had values, in key-list order (all in the first cycle).
        const QByteArray text = readAll(out + "/partial.csv");
        // The missing F01.01 leaves no gap: F01.02 follows F00.05 directly.
        QVERIFY(text.startsWith(Header + "F00.05,0x208005,50,true\nF01.02,0x208102,1: On,true\n"));
        QVERIFY(!text.contains("0x208101"));
        QVERIFY(!text.contains("0x20810b"));
    }

    // ------------------------------------------------------------ the import

    // Every current value and error flag comes back from the file, also of
    // keys outside the table, and the table shows them again.
    void exportThenViewingImport()
    {
        setKnownValues();
        // Value and error flag of every dictionary record, not only the exported ones, so a change
        // to a key outside the tree is noticed as well.
        QHash<uint, QPair<QString, bool>> before;
        for (auto it = Dat::instance()->records.constBegin(); it != Dat::instance()->records.constEnd(); ++it)
            before.insert(it.key(), qMakePair(it->CurrentValue, it->ReadError));
        const QString path = out + "/roundtrip.csv";
        exportTo(path);

        Dat::instance()->clearAllCurrentValues();
        setValue(KOutside, "77"); // a key the file does not name keeps its value
        // Both the value and the flag are made wrong here, so the import has to put back "50" and
        // also clear the error.
        setValue(KDec, "1", false);
        w->showParameterFolder(root);
        importFrom(path);

        QVERIFY(prompts.seen.isEmpty());
        QCOMPARE(stored("sys/lastImportPath"), out);
        // The one difference expected from the snapshot: the export left this key out, so the
        // import cannot bring back its 9.
        before[KOutside] = qMakePair(QString("77"), false);
        for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
            const DatRecord r = record(it.key());
            QCOMPARE(qMakePair(r.CurrentValue, r.ReadError), it.value());
        }
        QCOMPARE(w->tableModel->property("currentFolderPath").toString(), root);
        QCOMPARE(cellText(KDec), QString("50"));
        // Black again shows that the table took over the cleared flag and not just the text.
        QCOMPARE(cellColour(KDec), QColor(Qt::black));
        QCOMPARE(cellText(KHex), QString("83"));
        QCOMPARE(cellColour(KHex), QColor(Qt::red));
        QCOMPARE(cellText(KRead2), QString("say \"hi\""));
        QCOMPARE(cellText(KOther), QString());
    }

    // Viewing mode stores the lines of every attribute, skips keys the
    // dictionary lacks, and shows the same file again.
    void viewingImportShowsFile()
    {
        Dat::instance()->clearAllCurrentValues();
        // Neither in the file shown nor in the CSV file, so this value must come through the
        // import unchanged.
        setValue(KDec, "5");
        const QString file = root + "/Sub/s.ini";
        w->showParameterFile(file);
        // The table's own boxes for the keys the dictionary lacks.
        const QStringList tableBoxes = prompts.texts();
        QVERIFY(tableBoxes.contains("Address 20FFFF not found in Database."));
        // Showing the file is expected to bring the same boxes again after the import, so the list
        // is emptied to compare that second run by itself.
        prompts.clear();
        const QString path = out + "/view.csv";
        // The first field is "x" in each line, so the import must go by the key alone. The keys
        // are written in three ways, and 0x208a0f is not a row of the table shown.
        QVERIFY(writeFile(path, Header + "x,0x20810a,11,true\nx,0x20810B,12,FALSE\nx,208102,1,true\n"
                                         "x,0x20ffff,13,true\nx,0x208a0f,0x1F,true\n"));
        importFrom(path);
        QCOMPARE(record(KRead2).CurrentValue, QString("11"));
        QCOMPARE(record(KOther).CurrentValue, QString("12"));
        QVERIFY(record(KOther).ReadError);
        QCOMPARE(record(KOptions).CurrentValue, QString("1"));
        QCOMPARE(record(KPercent).CurrentValue, QString("0x1F"));
        QCOMPARE(record(KDec).CurrentValue, QString("5"));
        // A line with an unknown key must not create a record.
        QVERIFY(!Dat::instance()->records.contains(KMissing));
        QCOMPARE(w->tableModel->property("currentFilePath").toString(), file);
        QCOMPARE(cellText(KRead2), QString("11"));
        // The file held only the number; the table adds the option's text from the dictionary.
        QCOMPARE(cellText(KOptions), QString("1: On"));
        QCOMPARE(cellColour(KOther), QColor(Qt::red));
        // The table's own boxes again, from showing the file anew, and the
        // line the import could not use.
        QCOMPARE(prompts.texts(),
                 tableBoxes
                     + QStringList{"Lines of the file not imported: 1. line 5: 0x20ffff is not a "
                                   "parameter of this drive"});
    }

    // Connected: "No" queues exactly the file's writable lines, in file order,
    // converted as the table converts; a failed read or a value that does not
    // convert is never written, and the user hears how many were left out.
    void deviceImportQueuesWrites()
    {
        setKnownValues();
        setConnected(true);
        link->startConnectionCheck();
        // "No" means stay connected and write to the device, which makes this the import that
        // fills the queue.
        prompts.answer = QMessageBox::No;
        bool watchdogInDialog = true;
        dialogs.onPrompt = [&](const MyFileDialog::Request &) {
            watchdogInDialog = link->connectionCheckTimer->isActive();
        };
        const QString path = out + "/device.csv";
        QVERIFY(writeFile(path, Header
                                    + "a,0x208104,1F,true\n"      // HEX: 31
                                      "b,0x208101,12.34,true\n"   // N*100: 1234
                                      "c,0x208103,7,true\n"       // read-only: ignored
                                      "d,0x208005,abc,true\n"     // not a number: left out
                                      "e,0x20810b,3,true\n"       // attribute W: ignored
                                      "f,0x208102,2,false\n"      // failed read: left out
                                      "g,0x20ffff,4,true\n"       // unknown key: ignored
                                      "h,0x208a0f,0x20,true\n"    // 32
                                      "i,0x208f01,70000,true\n"   // beyond 16 bits: left out
                                      "j,0x208005,-5,true\n"      // unsigned: left out
                                      "k,0x208102,,true\n"));     // empty: left out
        importFrom(path);

        QVERIFY(!watchdogInDialog);
        QVERIFY(link->connectionCheckTimer->isActive());
        QCOMPARE(link->connectionState, int(ConnectionState::Connected));
        // The question comes first and the warning last, after the whole file has been judged.
        QCOMPARE(boxTitles(), (QStringList{"Connection Active", "Warning"}));
        QCOMPARE(prompts.seen.first().buttons,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(prompts.seen.first().text,
                 QString("Device is connected. Do you want to disconnect before importing?\n\n"
                         "Select 'Yes' to disconnect and open parameter viewing.\n"
                         "Select 'No' to stay connected and import parameters into the device.\n"
                         "Select 'Cancel' to abort import."));
        // Every line not written is counted, the first five named.
        QCOMPARE(prompts.seen.last().text,
                 QString("Lines of the file not imported: 6. line 5: F00.05 = abc (not a number); "
                         "line 7: F01.02 comes from a failed read; line 8: 0x20ffff is not a "
                         "parameter of this drive; line 10: F15.01 = 70000 (Please enter a value "
                         "within the register range 0 to 65535); line 11: F00.05 = -5 (Please "
                         "enter a value within the register range 0 to 65535); and 1 more"));
        const PendingWrites &queued = GVar::instance()->pendingWrites;
        // The queue gives its keys in the order they were added, here the order of the lines in
        // the file.
        QCOMPARE(queued.keys(), (QList<uint>{KHex, KFormula, KPercent}));
        // A value of a HEX parameter is read as hex with or without a prefix: "1F" gives 31 here
        // and "0x20" gives 32 for KPercent.
        QCOMPARE(queued.value(KHex), 31);
        QCOMPARE(queued.value(KFormula), 1234);
        QCOMPARE(queued.value(KPercent), 32);
        // The column waits for the drive's values; the dictionary keeps its own.
        QCOMPARE(cellText(KDec), QString());
        QCOMPARE(record(KDec).CurrentValue, QString("50"));
    }

    void connectedImportAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillConnected");
        QTest::addColumn<bool>("imported");
        QTest::newRow("Yes: disconnect and view") << int(QMessageBox::Yes) << false << true;
        QTest::newRow("Cancel: nothing") << int(QMessageBox::Cancel) << true << false;
    }
    void connectedImportAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, stillConnected);
        QFETCH(bool, imported);
        setKnownValues();
        w->showParameterFolder(root);
        QCOMPARE(cellText(KDec), QString("50"));
        setConnected(true);
        prompts.answer = QMessageBox::StandardButton(answer);
        const QString path = out + "/answers.csv";
        QVERIFY(writeFile(path, Header + "x,0x208005,60,true\n"));
        importFrom(path);
        // A single box in both rows: viewing the file after "Yes" needs no further message, and
        // "Cancel" ends the import there.
        QCOMPARE(boxTitles(), QStringList{"Connection Active"});
        QCOMPARE(link->connectionState == ConnectionState::Connected, stillConnected);
        QCOMPARE(record(KDec).CurrentValue, QString(imported ? "60" : "50"));
        QCOMPARE(cellText(KDec), QString(imported ? "60" : "50"));
        // "Yes" only changes the values shown. Nothing may be queued for a device that was just
        // disconnected.
        QVERIFY(GVar::instance()->pendingWrites.isEmpty());
    }

    // The header is judged before the question, the disconnect or the
    // emptying of the column.
    void invalidHeaderChangesNothing()
    {
        setKnownValues();
        w->showParameterFolder(root);
        setConnected(true);
        prompts.answer = QMessageBox::Yes;
        const QString path = out + "/bad.csv";
        // None of the needed names except Value is in this header, unlike the semicolon header
        // that parse_data() lets through.
        QVERIFY(writeFile(path, "Code;Key;Value\nx,0x208005,60,true\n"));
        importFrom(path);
        // The one text in the list also shows that the connection question was not asked.
        QCOMPARE(prompts.texts(), QStringList{"Invalid CSV file format!"});
        QCOMPARE(prompts.seen.first().title, QString("Error"));
        QCOMPARE(prompts.seen.first().icon, QMessageBox::Critical);
        QCOMPARE(link->connectionState, int(ConnectionState::Connected));
        QVERIFY(link->connectionCheckTimer->isActive());
        QCOMPARE(cellText(KDec), QString("50"));
        QCOMPARE(record(KDec).CurrentValue, QString("50"));
    }

    // Accepted without a message; the values stay and the table is rebuilt.
    void emptyFileImport()
    {
        setKnownValues();
        const QString path = out + "/empty.csv";
        QVERIFY(writeFile(path, QByteArray()));
        // The parser reports this file as empty and not as having a wrong header, so it ends
        // without the error box.
        importFrom(path);
        QVERIFY(prompts.seen.isEmpty());
        QCOMPARE(record(KDec).CurrentValue, QString("50"));
        QCOMPARE(cellText(KDec), QString("50"));
    }

    void importCannotOpen()
    {
        const QString folder = out + "/gone";
        importFrom(folder + "/missing.csv");
        QCOMPARE(prompts.texts(), QStringList{"Failed to open import file!"});
        QCOMPARE(prompts.seen.first().title, QString("Error"));
        // As with the export, the folder is remembered even though the file could not be opened.
        QCOMPARE(stored("sys/lastImportPath"), folder);
    }

    // Cancelled dialogs leave everything as it was, the watchdog running again.
    void cancelledDialogs()
    {
        setKnownValues();
        setConnected(true);
        link->startConnectionCheck();
        dialogs.answer.clear();
        const QString exportBefore = stored("sys/lastExportPath");
        w->findChild<QToolButton *>("toolButtonExport")->click();
        w->findChild<QToolButton *>("toolButtonImport")->click();
        QCOMPARE(dialogs.seen.size(), 2);
        QVERIFY(prompts.seen.isEmpty());
        QVERIFY(link->connectionCheckTimer->isActive());
        // Only a chosen file changes the stored folder.
        QCOMPARE(stored("sys/lastExportPath"), exportBefore);
        QCOMPARE(cellText(KDec), QString("50"));
        QVERIFY(w->findChildren<QProgressBar *>().isEmpty());
    }

    // ------------------------------------------------- bulk writes' keys

    // Neither a device import nor Write All sends a command or a terminal
    // simulation; the drive's own line settings go out after everything else.
    void bulkWritesSkipCommandsAndEndWithLink_data()
    {
        QTest::addColumn<bool>("writeAll");
        QTest::newRow("device import") << false;
        QTest::newRow("Write All") << true;
    }
    void bulkWritesSkipCommandsAndEndWithLink()
    {
        QFETCH(bool, writeAll);
        Dat::instance()->clearAllCurrentValues();
        setConnected(true);
        // The link settings and the commands are mixed in among the ordinary keys, so the expected
        // order cannot come about by keeping the lines as they are.
        const QList<QPair<uint, QString>> values{{KStation, "2"}, {KCommand, "1"}, {KBaud, "3"},
                                                 {KSimulation, "11"}, {KDelay, "5"}, {KDec, "7"}};
        if (writeAll) {
            // Write All takes its values from the dictionary, so they are entered there, while the
            // import below gets the same values from a file.
            for (const auto &v : values)
                setValue(v.first, v.second);
            prompts.answer = QMessageBox::Yes;
            w->onToolButtonWriteAllClicked();
            QCOMPARE(boxTitles(), (QStringList{"Confirm Write", "Write Complete"}));
            // Six values are known and two are commands. Unlike the import, Write All leaves those
            // out without a warning.
            QCOMPARE(prompts.seen.last().text,
                     QString("Successfully written 4 parameters to the device."));
        } else {
            QByteArray file = Header;
            // Takes each function code from the dictionary, so the lines look like exported ones.
            for (const auto &v : values)
                file += QStringLiteral("%1,0x%2,%3,true\n")
                            .arg(record(v.first).FuncCode, QString::number(v.first, 16), v.second)
                            .toUtf8();
            const QString path = out + "/commands.csv";
            QVERIFY(writeFile(path, file));
            prompts.answer = QMessageBox::No;
            importFrom(path);
            QCOMPARE(boxTitles(), (QStringList{"Connection Active", "Warning"}));
            QCOMPARE(prompts.seen.last().text,
                     QString("Lines of the file not imported: 2. line 3: C00.00 is a command, "
                             "never imported; line 5: F08.14 is a command, never imported"));
        }
        const PendingWrites &queued = GVar::instance()->pendingWrites;
        // The import keeps the file's order for ordinary keys, F12.04 before F00.05, while Write
        // All begins with F00.05. Both end with the baud rate and then the station, although the
        // file names the station first.
        const QList<uint> order = writeAll ? QList<uint>{KDec, KDelay, KBaud, KStation}
                                           : QList<uint>{KDelay, KDec, KBaud, KStation};
        QCOMPARE(queued.keys(), order);
        QCOMPARE(queued.value(KStation), 2);
        QCOMPARE(queued.value(KBaud), 3);
    }

    // A value kept as display text goes back to the drive as exactly the
    // count it was read from: Write All of an untouched value and a device
    // import of the same text (N*100 on a signed register).
    void bulkWritesKeepExactValues_data()
    {
        QTest::addColumn<bool>("writeAll");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("queued");
        // In binary floating point 0.29 * 100 comes out just below 29, so cutting it off would
        // send 28. Still, digits beyond the register's step are cut and not rounded: 12.345 gives
        // 1234, and -12.345 gives -1234.
        const QList<QPair<const char *, int>> values{
            {"0.29", 29},    {"0.57", 57},    {"0.58", 58},    {"1.15", 115},   {"2.01", 201},
            {"-0.29", -29},  {"-0.57", -57},  {"-1.15", -115}, {"-2.01", -201}, {"12.34", 1234},
            {"12.345", 1234}, {"-12.345", -1234}};
        // Each value goes through both ways of writing, which must agree on the count.
        for (bool writeAll : {false, true}) {
            for (const auto &v : values) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                    writeAll ? QStringLiteral("Write All") : QStringLiteral("import"),
                    QString::fromLatin1(v.first))))
                    << writeAll << QString::fromLatin1(v.first) << v.second;
            }
        }
    }
    void bulkWritesKeepExactValues()
    {
        QFETCH(bool, writeAll);
        QFETCH(QString, value);
        QFETCH(int, queued);
        Dat::instance()->clearAllCurrentValues();
        setConnected(true);
        if (writeAll) {
            setValue(KFormula, value);
            prompts.answer = QMessageBox::Yes;
            w->onToolButtonWriteAllClicked();
            QCOMPARE(boxTitles(), (QStringList{"Confirm Write", "Write Complete"}));
        } else {
            const QString path = out + "/exact.csv";
            QVERIFY(writeFile(path, Header + "F01.01,0x208101," + value.toUtf8() + ",true\n"));
            prompts.answer = QMessageBox::No;
            importFrom(path);
            // No warning follows, so a value with one decimal too many is accepted and shortened,
            // not refused.
            QCOMPARE(boxTitles(), (QStringList{"Connection Active"}));
        }
        const PendingWrites &pending = GVar::instance()->pendingWrites;
        QCOMPARE(pending.keys(), QList<uint>{KFormula});
        QCOMPARE(pending.value(KFormula), queued);
    }

    // A saved set restores whole: a limit naming another key of the set is
    // judged against the value the same operation writes there (which goes
    // first), not the drive's, whatever the order of the lines.
    void setRestoresWhole_data()
    {
        QTest::addColumn<bool>("writeAll");
        QTest::addColumn<bool>("targetFirst");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QList<uint>>("queued");
        QTest::addColumn<QString>("warning");
        // The key that sets the limit goes first, so the device already has the new target when
        // the detection level arrives.
        const QList<uint> both{KTarget, KDetect};
        QTest::newRow("import, limit line first") << false << false << "50.00" << both << "";
        QTest::newRow("import, referenced line first") << false << true << "50.00" << both << "";
        // 600.00 is over the target's own maximum, so it is not written and cannot count for the
        // other line. F15.05 is then judged by the 0.28 in the drive, twice which is 0.56, and is
        // refused as well.
        QTest::newRow("import, referenced value refused")
            << false << false << "600.00" << QList<uint>{}
            << "Lines of the file not imported: 2. line 2: F15.05 = 50.00 (Please enter a value "
               "between 0.00 and 0.56); line 3: F15.10 = 600.00 (Please enter a value between "
               "0.00 and 500.00)";
        QTest::newRow("Write All") << true << false << "50.00" << both << "";
    }
    void setRestoresWhole()
    {
        QFETCH(bool, writeAll);
        QFETCH(bool, targetFirst);
        QFETCH(QString, target);
        QFETCH(QList<uint>, queued);
        QFETCH(QString, warning);
        Dat::instance()->clearAllCurrentValues();
        // The order matters: KDetect's maximum is worked out when KDetect itself is set, giving
        // 0.28 * 2 = 0.56.
        setValue(KTarget, "0.28");
        setValue(KDetect, "0.50");
        QCOMPARE(record(KDetect).Max, QString("0.56"));
        setConnected(true);
        if (writeAll) {
            // The detection level was read while the target was still 0.28.
            setValue(KDetect, "50.00");
            setValue(KTarget, target);
            prompts.answer = QMessageBox::Yes;
            w->onToolButtonWriteAllClicked();
        } else {
            const QByteArray detectLine = "F15.05,0x208f05,50.00,true\n";
            const QByteArray targetLine = "F15.10,0x208f0a," + target.toUtf8() + ",true\n";
            const QString path = out + "/set.csv";
            // The same two lines in either order must lead to the same queue.
            QVERIFY(writeFile(path, Header + (targetFirst ? targetLine + detectLine
                                                          : detectLine + targetLine)));
            prompts.answer = QMessageBox::No;
            importFrom(path);
        }
        const PendingWrites &pending = GVar::instance()->pendingWrites;
        QCOMPARE(pending.keys(), queued);
        // Both values are 50.00 and both are sent times 100, hence 5000 for each key. When the
        // file was refused the list is empty and nothing is compared.
        for (uint key : queued)
            QCOMPARE(pending.value(key), 5000);
        // The import shows the connection question first, so only the last box tells whether a
        // warning followed.
        const QString last = prompts.seen.isEmpty() ? QString() : prompts.seen.last().title;
        if (warning.isEmpty()) {
            QVERIFY(last != QStringLiteral("Warning"));
        } else {
            QCOMPARE(last, QStringLiteral("Warning"));
            QCOMPARE(prompts.seen.last().text, warning);
        }
        // The single edit still judges against the drive's value.
        QCOMPARE(record(KDetect).Max, QString("0.56"));
    }

    // A limit naming another key is worked out from the values as they stand
    // when it is judged, not as they stood when the row's own value was read
    // last, and has the row's decimals like a fixed limit.
    void limitJudgedByCurrentValues_data()
    {
        // The first two columns are the reference and the maximum at the time KDetect was read;
        // the third is the reference when the entry is judged. A count of -1 means the entry must
        // be refused.
        QTest::addColumn<QString>("targetThen");
        QTest::addColumn<QString>("maxThen");
        QTest::addColumn<QString>("targetNow");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("queued");
        QTest::addColumn<QString>("warning");
        // The stored maximum of 100.00 would let 50.00 pass, but the reference has since dropped
        // to 0.28, which allows only 0.56.
        QTest::newRow("worked out high, reference lowered")
            << "50.00" << "100.00" << "0.28" << QByteArray("50.00") << -1
            << "Lines of the file not imported: 1. line 2: F15.05 = 50.00 (Please enter a value "
               "between 0.00 and 0.56)";
        // The other way round: the stored 0.56 would refuse 50.00, while the present reference
        // allows 100.00.
        QTest::newRow("worked out low, reference raised")
            << "0.28" << "0.56" << "50.00" << QByteArray("50.00") << 5000 << "";
        // Twice 25.00 is a whole number and must still appear as "50.00", both in the record and
        // in the message. 50.01 is one step above it.
        QTest::newRow("worked out at a whole number, refused")
            << "25.00" << "50.00" << "25.00" << QByteArray("50.01") << -1
            << "Lines of the file not imported: 1. line 2: F15.05 = 50.01 (Please enter a value "
               "between 0.00 and 50.00)";
    }
    void limitJudgedByCurrentValues()
    {
        QFETCH(QString, targetThen);
        QFETCH(QString, maxThen);
        QFETCH(QString, targetNow);
        QFETCH(QByteArray, entry);
        QFETCH(int, queued);
        QFETCH(QString, warning);
        Dat::instance()->clearAllCurrentValues();
        setValue(KTarget, targetThen);
        setValue(KDetect, "0.50");
        QCOMPARE(record(KDetect).Max, maxThen);
        // Changes only the reference. KDetect is not set again, so its stored maximum may be out
        // of date from here on.
        setValue(KTarget, targetNow);
        setConnected(true);
        const QString path = out + "/detect.csv";
        QVERIFY(writeFile(path, Header + "F15.05,0x208f05," + entry + ",true\n"));
        prompts.answer = QMessageBox::No;
        importFrom(path);
        const PendingWrites &pending = GVar::instance()->pendingWrites;
        if (queued < 0) {
            QVERIFY(pending.isEmpty());
            QCOMPARE(boxTitles(), (QStringList{"Connection Active", "Warning"}));
            QCOMPARE(prompts.seen.last().text, warning);
        } else {
            QCOMPARE(pending.keys(), QList<uint>{KDetect});
            QCOMPARE(pending.value(KDetect), queued);
            QCOMPARE(boxTitles(), QStringList{"Connection Active"});
        }
    }

    // An imported value whose conversion names another key of the file (its
    // unit) is converted with the unit the file writes, whatever the order of
    // the lines, not with the drive's.
    void importConvertsWithItsOwnUnit_data()
    {
        QTest::addColumn<bool>("unitFirst");
        QTest::newRow("time line first") << false;
        QTest::newRow("unit line first") << true;
    }
    void importConvertsWithItsOwnUnit()
    {
        QFETCH(bool, unitFirst);
        Dat::instance()->clearAllCurrentValues();
        // The drive's unit is 10. Converting the file's 2.01 with it would give about 20 instead
        // of the 201 expected below.
        setValue(KTimeUnit, "10");
        setValue(KTime, "0.29");
        setConnected(true);
        const QByteArray unitLine = "F15.12,0x208f0c,100,true\n";
        const QByteArray timeLine = "F15.13,0x208f0d,2.01,true\n";
        const QString path = out + "/units.csv";
        QVERIFY(writeFile(path, Header + (unitFirst ? unitLine + timeLine : timeLine + unitLine)));
        prompts.answer = QMessageBox::No;
        importFrom(path);
        const PendingWrites &pending = GVar::instance()->pendingWrites;
        // The unit is queued before the time in both rows, so the drive knows the new unit when
        // the time arrives.
        QCOMPARE(pending.keys(), (QList<uint>{KTimeUnit, KTime}));
        QCOMPARE(pending.value(KTimeUnit), 100);
        QCOMPARE(pending.value(KTime), 201);
    }

    // ------------------------------------------------------- hostile files

    // Malformed files of 100,000 lines are read in linear time (a quadratic
    // reader runs into the test's time-out here).
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("usable");
        QTest::addColumn<int>("unreadable");
        // Each line closes the quote of the line before and opens a new one, so the last quote of
        // the file has no partner. The first line is then given up alone and the next meets the
        // same chain, which gives one unreadable record per line. Searching to the end of the file
        // each time would be quadratic.
        QTest::newRow("a\",\"") << QByteArray("a\",\"\n") << 0 << 100000;
        // The quote of one line is closed by that of the next, and the text behind the closing
        // quote spoils the record. Two lines make one unreadable record, so 100,000 lines give
        // 50,000.
        QTest::newRow("open quote per line") << QByteArray("F,0x208101,\"50\n") << 0 << 50000;
        // Records as python3's csv module counts them: a quote spans lines.
        QTest::newRow("lone quote") << QByteArray("\"\n") << 0 << 50000;
        // The quote opened in the first line closes in the third and is followed by text, so three
        // lines become one unreadable record and the fourth is read normally. Every four lines
        // give one of each, which makes 25,000 and 25,000.
        QTest::newRow("open quote then good line")
            << QByteArray("F,0x1,\"a\nF,0x208101,5,true\n") << 25000 << 25000;
    }
    void hostileFiles()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, usable);
        QFETCH(int, unreadable);
        QByteArray content = Header;
        // A pattern of two lines is repeated half as often, so each row has 100,000 lines in
        // total.
        const int copies = 100000 / int(line.count('\n'));
        for (int i = 0; i < copies; ++i)
            content += line;
        const ParameterCsv::Result result = ParameterCsv::parse(content);
        QCOMPARE(result.status, ParameterCsv::Ok);
        QCOMPARE(result.lines.size(), usable);
        QCOMPARE(result.unreadableLines, unreadable);
        // The list of line numbers has one entry for each unreadable record, even when the record
        // covers several lines.
        QCOMPARE(result.unreadableLineNumbers.size(), unreadable);
    }

    // ------------------------------------------------ python3's csv module

    // The export read by python3's csv module gives back every value exactly,
    // and a file python3 wrote imports exactly.
    void roundTripWithPython_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("leading blanks") << "  12.5";
        QTest::newRow("trailing blank") << "1: On ";
        QTest::newRow("CR LF inside") << "first\r\nsecond";
        QTest::newRow("LF inside") << "a\nb";
        QTest::newRow("comma and quotes") << "say \"1,5\"";
        QTest::newRow("blank only") << " ";
        QTest::newRow("plain") << "50.00";
    }
    void roundTripWithPython()
    {
        QFETCH(QString, value);
        const QString python = QStandardPaths::findExecutable("python3");
        // A missing interpreter fails the test; it does not skip it.
        QVERIFY2(!python.isEmpty(), "python3 is needed as the independent CSV reader");
        // With all other values cleared, the export holds a single data line, the one the script
        // looks for by its key.
        Dat::instance()->clearAllCurrentValues();
        setValue(KRead2, value);
        const QString exported = out + "/python-in.csv";
        exportTo(exported);

        // The script opens both files with newline='' so that Python does not change line breaks
        // inside a value, and it writes raw bytes to its output for the same reason. The second
        // file is written with every field quoted, a form the exporter itself does not use for
        // plain values.
        const QString script = QStringLiteral(
            "import csv, sys\n"
            "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
            "    rows = list(csv.reader(f))\n"
            "assert rows[0] == ['FuncCode', 'CANOpen', 'Value', 'Correct'], rows[0]\n"
            "row = [r for r in rows[1:] if r[1] == '0x20810a'][0]\n"
            "sys.stdout.buffer.write(row[2].encode('utf-8'))\n"
            "with open(sys.argv[2], 'w', newline='', encoding='utf-8') as f:\n"
            "    w = csv.writer(f, quoting=csv.QUOTE_ALL)\n"
            "    w.writerow(['FuncCode', 'CANOpen', 'Value', 'Correct'])\n"
            "    w.writerow(['F01.10', '0x20810a', row[2], 'true'])\n");
        const QString written = out + "/python-out.csv";
        QProcess process;
        // After -c, the two paths reach the script as sys.argv[1] and sys.argv[2].
        process.start(python, {"-c", script, exported, written});
        QVERIFY(process.waitForFinished(30000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        // Compared before the import, so a failure here points to the exporter and a later one to
        // the importer.
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), value);

        // Without this the value set above would still be there, and the last check would pass
        // even if the import did nothing.
        Dat::instance()->clearAllCurrentValues();
        importFrom(written);
        QVERIFY2(prompts.seen.isEmpty(), qPrintable(prompts.texts().join('|')));
        QCOMPARE(record(KRead2).CurrentValue, value);
    }
};

// The include after this line brings in the generated meta-object code, which a Q_OBJECT class
// defined in a .cpp file needs.
MV_TEST_MAIN(TestParameterCsv)
#include "tst_parametercsv.moc"
