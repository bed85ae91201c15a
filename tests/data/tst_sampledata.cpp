// Checks the generated sample dictionaries of the program folder: the keys
// the windows rely on, their display bases, the fault list with its
// instruction texts, and the completeness of every record.

#include "dat.h"
#include "drivekeys.h"
#include "testmain.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

Dat *dat()
{
    return Dat::instance();
}

// One parsed line of the fault list. A line without a separator leaves every field at its default,
// so its empty code makes the tests report it.
struct FaultLine
{
    QString code;
    QString description;
    QChar colon;
};

// One fault per line: the code, ":" or "：", the description.
QList<FaultLine> parseFaultList(const QString &comment)
{
    // The text is cut at the first separator, so later colons stay in the description: "E5: Limit:
    // high" gives the code "E5" and the description "Limit: high".
    QList<FaultLine> lines;
    for (const QString &line : comment.split(QLatin1Char('\n'))) {
        const int ascii = line.indexOf(QLatin1Char(':'));
        const int wide = line.indexOf(QChar(0xFF1A));
        int at = ascii;
        // Picks the earlier of the two colons. With the ASCII one at 6 and the wide one at 2, at
        // becomes 2; with no ASCII one it becomes the wide position, or stays -1 when that is
        // missing too.
        if (at < 0 || (wide >= 0 && wide < at))
            at = wide;
        FaultLine f;
        if (at >= 0) {
            f.code = line.left(at).trimmed();
            f.description = line.mid(at + 1).trimmed();
            f.colon = line.at(at);
        }
        // Appended even without a separator, so index i means the same line in every language. An
        // empty comment likewise gives one entry with an empty code.
        lines.append(f);
    }
    return lines;
}

// Knows two languages: "en" gives the English comment, and any other value gives the Chinese one.
QString faultComment(const QString &language)
{
    const DatRecord r = dat()->record(DriveKey::FaultRecordBase);
    return language == QLatin1String("en") ? r.Comment : r.CommentCh;
}

// Keys named in bracketed references of formulas and limit expressions.
QList<uint> referencedKeys(const DatRecord &r)
{
    // Takes only digits inside brackets: "[208102]*10" yields 0x208102 and ignores the 10. One
    // text may name several keys, and duplicates are kept.
    static const QRegularExpression ref(QStringLiteral("\\[([0-9A-Fa-f]+)\\]"));
    QList<uint> keys;
    for (const QString &text : {r.Formula1, r.Formula2, r.MaxExpression, r.MinExpression}) {
        auto it = ref.globalMatch(text);
        while (it.hasNext())
            keys.append(it.next().captured(1).toUInt(nullptr, 16));
    }
    return keys;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name. The tests only read
// the dictionaries loaded by initTestCase, so their order does not matter and each can be run
// alone.
class TestSampleData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void requiredKeys_data();
    void requiredKeys();

    void displayBase_data();
    void displayBase();

    void faultListsAgree();

    void faultHasInstruction_data();
    void faultHasInstruction();

    void tuningGuidance_data();
    void tuningGuidance();

    void terminalOptions_data();
    void terminalOptions();

    void everyRecordComplete();
    void everyLanguageComplete_data();
    void everyLanguageComplete();
    void referencesResolve();

private:
    QString m_datPath;
};

// QtTest runs this before the _data slots, which matters because some of them build their rows
// from the loaded dictionaries. A failed check here keeps the tests from running.
void TestSampleData::initTestCase()
{
    // The test has already changed into its temporary folder, so a relative path in the variable
    // would be resolved against that folder and not the one the test was started from.
    const QString appDir = TestEnv::appDir();
    QVERIFY2(!appDir.isEmpty(), "MVDRIVER_APP_DIR is not set");
    m_datPath = appDir + QStringLiteral("/MVDriver.dat");
    QVERIFY2(QFileInfo::exists(m_datPath), qPrintable(m_datPath));
    dat()->loadDat(m_datPath);
    // The path has to be set before loadInstructions, which is given no path of its own.
    dat()->instructionPath = appDir + QStringLiteral("/instruction.dat");
    QVERIFY2(QFileInfo::exists(dat()->instructionPath), qPrintable(dat()->instructionPath));
    dat()->loadInstructions();

    // Large enough for a 2,000-row parameter folder of one model.
    QVERIFY2(dat()->records.size() >= 2200, qPrintable(QString::number(dat()->records.size())));
    QVERIFY(!dat()->instructions.isEmpty());
}

// Pairs each key with the function code its record must carry. The key counts in hex and the code
// in decimal: 0x20821E ends in 0x1E, which is 30, so its code is "F02.30", and 0x208A06 has the
// group 0x8A - 0x80 = 10, so "F10.06".
void TestSampleData::requiredKeys_data()
{
    QTest::addColumn<uint>("key");
    QTest::addColumn<QString>("funcCode");

    const QList<QPair<uint, const char *>> named = {
        {DriveKey::OutputFrequency, "D00.04"},
        {DriveKey::OutputVoltage, "D00.05"},
        {DriveKey::OutputCurrent, "D00.06"},
        {DriveKey::BusVoltage, "D00.07"},
        {DriveKey::OutputTorque, "D00.09"},
        {DriveKey::StatusWord, "D00.13"},
        {DriveKey::DriveTemperature, "D00.14"},
        {DriveKey::InputTerminalState, "D00.16"},
        {DriveKey::OutputTerminalState, "D00.17"},
        {DriveKey::DriveModelCode, "D02.00"},
        {DriveKey::CurrentFaultCode, "D15.00"},
        {DriveKey::ControlCommand, "C00.00"},
        {0x208004, "F00.04"},
        {0x208102, "F01.02"},
        {0x208103, "F01.03"},
        {0x20810A, "F01.10"},
        {0x20810B, "F01.11"},
        {DriveKey::F01_15, "F01.15"},
        {DriveKey::F01_22, "F01.22"},
        {0x208117, "F01.23"},
        {0x208118, "F01.24"},
        {0x20821E, "F02.30"},
        {0x208300, "F03.00"},
        {0x208302, "F03.02"},
        {0x208303, "F03.03"},
        {0x208304, "F03.04"},
        {0x208305, "F03.05"},
        {0x208306, "F03.06"},
        {0x208309, "F03.09"},
        {0x20830A, "F03.10"},
        {0x20830B, "F03.11"},
        {0x20830C, "F03.12"},
        {0x20830D, "F03.13"},
        {0x20830E, "F03.14"},
        {0x208314, "F03.20"},
        {0x208315, "F03.21"},
        {0x208316, "F03.22"},
        {0x208317, "F03.23"},
        {0x208318, "F03.24"},
        {0x208400, "F04.00"},
        {0x208401, "F04.01"},
        {0x208800, "F08.00"},
        {0x208801, "F08.01"},
        {0x208802, "F08.02"},
        {0x208803, "F08.03"},
        {0x208804, "F08.04"},
        {0x208805, "F08.05"},
        {0x20880E, "F08.14"},
        {0x20880F, "F08.15"},
        {0x208A00, "F10.00"},
        {0x208A01, "F10.01"},
        {0x208A02, "F10.02"},
        {0x208A03, "F10.03"},
        {0x208A06, "F10.06"},
    };
    // The function code doubles as the row's name, so a failure shows at once which parameter it
    // concerns.
    for (const auto &k : named)
        QTest::addRow("%s", k.second) << k.first << QString::fromLatin1(k.second);
    // Six fault records of twelve fields each.
    for (uint offset = 0; offset < 72; ++offset) {
        // The fields lie on consecutive keys from the base, and the code is padded to two decimal
        // digits: offset 7 gives "D01.07" and the last, 71, gives "D01.71".
        const QString code = QStringLiteral("D01.%1").arg(offset, 2, 10, QLatin1Char('0'));
        QTest::addRow("%s", qPrintable(code)) << DriveKey::FaultRecordBase + offset << code;
    }
}

void TestSampleData::requiredKeys()
{
    QFETCH(uint, key);
    QFETCH(QString, funcCode);
    // Checked first, so a missing key is reported by its hex number and not as a wrong function
    // code.
    QVERIFY2(dat()->records.contains(key), qPrintable(QString::number(key, 16)));
    const DatRecord r = dat()->record(key);
    QCOMPARE(r.FuncCode, funcCode);
    QVERIFY(!r.ObjectName.isEmpty());
    QVERIFY(!r.ObjectNameCh.isEmpty());
    // The register of a key is its low 16 bits.
    QCOMPARE(dat()->modbusToKey.value(static_cast<ushort>(key & 0xFFFF)), key);
}

void TestSampleData::displayBase_data()
{
    QTest::addColumn<uint>("key");
    QTest::addColumn<QString>("base");
    // The casts matter because QtTest compares the type of each streamed value with that of its
    // column, which is declared as uint.
    QTest::newRow("status word") << uint(DriveKey::StatusWord) << "HEX";
    QTest::newRow("input terminals") << uint(DriveKey::InputTerminalState) << "HEX";
    QTest::newRow("output terminals") << uint(DriveKey::OutputTerminalState) << "HEX";
    QTest::newRow("model code") << uint(DriveKey::DriveModelCode) << "DEC";
    QTest::newRow("current fault") << uint(DriveKey::CurrentFaultCode) << "DEC";
    // Decimal, so that the fault window's E-code of a record matches the list.
    QTest::newRow("fault record code") << uint(DriveKey::FaultRecordBase) << "DEC";
}

void TestSampleData::displayBase()
{
    QFETCH(uint, key);
    QFETCH(QString, base);
    QCOMPARE(dat()->record(key).DisplayBase, base);
}

// The English and the Chinese list must name the same codes in the same order, as they are
// compared line by line.
void TestSampleData::faultListsAgree()
{
    const QList<FaultLine> en = parseFaultList(faultComment(QStringLiteral("en")));
    const QList<FaultLine> ch = parseFaultList(faultComment(QStringLiteral("ch")));
    QVERIFY(!en.isEmpty());
    // The fault window shows two tables of 16 lines.
    QVERIFY(en.size() <= 32);
    // The sizes are compared before the loop, which reads both lists with the index of the English
    // one.
    QCOMPARE(ch.size(), en.size());
    QSet<QChar> colons;
    for (int i = 0; i < en.size(); ++i) {
        QVERIFY2(!en.at(i).code.isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(ch.at(i).code, en.at(i).code);
        QVERIFY(!en.at(i).description.isEmpty());
        QVERIFY(!ch.at(i).description.isEmpty());
        colons << en.at(i).colon << ch.at(i).colon;
    }
    // Both kinds of colon must occur somewhere in the two lists taken together, so the sample data
    // exercises either separator. A single list may use just one of them.
    QVERIFY(colons.contains(QLatin1Char(':')));
    QVERIFY(colons.contains(QChar(0xFF1A)));
}

// Makes one row per fault line and language from the loaded comments. The rows are named by line
// number, which stays unique even if a code is empty or appears twice.
void TestSampleData::faultHasInstruction_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("ch")}) {
        const QList<FaultLine> lines = parseFaultList(faultComment(language));
        for (int i = 0; i < lines.size(); ++i)
            QTest::addRow("%s line %d", qPrintable(language), i) << language << lines.at(i).code;
    }
}

void TestSampleData::faultHasInstruction()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QVERIFY(!code.isEmpty());
    // The status bar reads the fault number behind optional letters.
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z]*\\d+$")).match(code).hasMatch(),
             qPrintable(code));
    // The lookup below would return an empty record for an unknown code, so a missing entry is
    // told apart from one with empty texts here.
    QVERIFY2(dat()->instructions.contains(code), qPrintable(code));
    const InstructionRecord r = dat()->instructions.value(code);
    if (language == QLatin1String("en")) {
        QVERIFY(!r.Text.isEmpty());
        QVERIFY(!r.Text1.isEmpty());
    } else {
        QVERIFY(!r.TextCH.isEmpty());
        QVERIFY(!r.TextCH1.isEmpty());
    }
}

// If the "TuningStep" entry is missing, value() gives an empty record, and both rows then fail at
// step 1.
void TestSampleData::tuningGuidance_data()
{
    QTest::addColumn<QString>("text");
    const InstructionRecord r = dat()->instructions.value(QStringLiteral("TuningStep"));
    QTest::newRow("en") << r.Text;
    QTest::newRow("ch") << r.TextCH;
}

void TestSampleData::tuningGuidance()
{
    QFETCH(QString, text);
    // The tuning window marks the numbered lines 1 to 7 per step.
    for (int n = 1; n <= 7; ++n) {
        // The number must open the text or a line, so for n = 2 the line "2. Start" matches, while
        // "12. Start" does not. The dot is escaped because a bare one would match any character.
        const QRegularExpression line(QStringLiteral("(^|\\n)%1\\.\\s*\\S").arg(n));
        QVERIFY2(line.match(text).hasMatch(), qPrintable(QString::number(n)));
    }
}

void TestSampleData::terminalOptions_data()
{
    QTest::addColumn<uint>("key");
    for (uint key : {0x208800u, 0x208A00u, 0x208A01u, 0x208A02u, 0x208A03u, 0x208300u, 0x208102u,
                     0x208103u, 0x208309u, 0x208400u})
        QTest::addRow("%06X", key) << key;
}

void TestSampleData::terminalOptions()
{
    QFETCH(uint, key);
    const DatRecord r = dat()->record(key);
    // An empty list has to fail here, since the loop below would pass without checking an option.
    QVERIFY(!r.Combobox.isEmpty());
    // Equal counts are needed for an index to mean the same option in both languages.
    QCOMPARE(r.ComboboxCh.size(), r.Combobox.size());
    // The terminal table and the parameter table take the number before the colon.
    static const QRegularExpression option(QStringLiteral("^\\s*\\d+\\s*[:\\x{FF1A}]"));
    for (const QStringList &list : {r.Combobox, r.ComboboxCh})
        for (const QString &item : list)
            QVERIFY2(option.match(item).hasMatch(), qPrintable(item));
}

// Gathers the problems of all records before it fails, so one run shows many faults of the
// generator's output and not just the first.
void TestSampleData::everyRecordComplete()
{
    static const QSet<QString> types = {"Unsigned16", "Integer16", "Integer8", "Integer32"};
    static const QSet<QString> adjust = {"Changeable at any time", "Changeable only at stop",
                                         "Unchangeable"};
    QStringList problems;
    for (auto it = dat()->records.cbegin(); it != dat()->records.cend(); ++it) {
        const DatRecord &r = it.value();
        // A record without a function code is named by its key in hex, so its problems can still
        // be traced.
        const QString where = r.FuncCode.isEmpty() ? QString::number(it.key(), 16) : r.FuncCode;
        if (r.ObjectName.isEmpty() || r.ObjectNameCh.isEmpty())
            problems << where + " name";
        if (r.Combobox.size() != r.ComboboxCh.size())
            problems << where + " options";
        // A comment may be absent, but then in both languages. The formulas below follow the same
        // rule: both or neither.
        if (r.Comment.isEmpty() != r.CommentCh.isEmpty())
            problems << where + " comment";
        if (!types.contains(r.DataType))
            problems << where + " type " + r.DataType;
        if (r.Attribute != QLatin1String("R") && r.Attribute != QLatin1String("RW"))
            problems << where + " attribute " + r.Attribute;
        if (!adjust.contains(r.AdjustableProperties))
            problems << where + " adjustability " + r.AdjustableProperties;
        if (r.DisplayBase != QLatin1String("DEC") && r.DisplayBase != QLatin1String("HEX"))
            problems << where + " base " + r.DisplayBase;
        if (r.Formula1.isEmpty() != r.Formula2.isEmpty())
            problems << where + " formula pair";
        // Read-only records may leave the default empty; writable ones may not.
        if (r.Attribute == QLatin1String("RW") && r.Default.isEmpty())
            problems << where + " default";
        // The two columns joined must spell the key in six upper-case hex digits: 0x20810A needs
        // Index "2081" and SubIndex "0A". Lower-case letters or a dropped leading zero count as a
        // problem.
        if (r.Index + r.SubIndex != QStringLiteral("%1").arg(it.key(), 6, 16, QLatin1Char('0')).toUpper())
            problems << where + " index";
    }
    // The message names at most 20 problems, so a fault common to all records does not flood the
    // output.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join(QStringLiteral(", "))));
}

void TestSampleData::everyLanguageComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const char *l : {"FR", "DE", "RU", "ES", "PT", "TR", "HI", "KO", "JA", "AR"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

// No language may show an empty name, option list or comment where English
// has one: the fault list and the tuning combos would come out empty.
void TestSampleData::everyLanguageComplete()
{
    QFETCH(QString, language);
    // Pointers to members name the fields of one language, so the loops below are written once and
    // serve all ten. For "FR", r.*c.name reads r.ObjectNameFr.
    struct Columns
    {
        QString DatRecord::*name;
        QStringList DatRecord::*options;
        QString DatRecord::*comment;
        QString InstructionRecord::*text;
        QString InstructionRecord::*text1;
    };
    // Every language listed in the data slot needs an entry here. For a missing one value() would
    // return null member pointers, and reading through them is undefined.
    static const QHash<QString, Columns> columns = {
        {"FR", {&DatRecord::ObjectNameFr, &DatRecord::ComboboxFR, &DatRecord::CommentFR,
                &InstructionRecord::TextFR, &InstructionRecord::TextFR1}},
        {"DE", {&DatRecord::ObjectNameDe, &DatRecord::ComboboxDE, &DatRecord::CommentDE,
                &InstructionRecord::TextDE, &InstructionRecord::TextDE1}},
        {"RU", {&DatRecord::ObjectNameRu, &DatRecord::ComboboxRU, &DatRecord::CommentRU,
                &InstructionRecord::TextRU, &InstructionRecord::TextRU1}},
        {"ES", {&DatRecord::ObjectNameEs, &DatRecord::ComboboxES, &DatRecord::CommentES,
                &InstructionRecord::TextES, &InstructionRecord::TextES1}},
        {"PT", {&DatRecord::ObjectNamePt, &DatRecord::ComboboxPT, &DatRecord::CommentPT,
                &InstructionRecord::TextPT, &InstructionRecord::TextPT1}},
        {"TR", {&DatRecord::ObjectNameTr, &DatRecord::ComboboxTR, &DatRecord::CommentTR,
                &InstructionRecord::TextTR, &InstructionRecord::TextTR1}},
        {"HI", {&DatRecord::ObjectNameHi, &DatRecord::ComboboxHI, &DatRecord::CommentHI,
                &InstructionRecord::TextHI, &InstructionRecord::TextHI1}},
        {"KO", {&DatRecord::ObjectNameKo, &DatRecord::ComboboxKO, &DatRecord::CommentKO,
                &InstructionRecord::TextKO, &InstructionRecord::TextKO1}},
        {"JA", {&DatRecord::ObjectNameJa, &DatRecord::ComboboxJA, &DatRecord::CommentJA,
                &InstructionRecord::TextJA, &InstructionRecord::TextJA1}},
        {"AR", {&DatRecord::ObjectNameAr, &DatRecord::ComboboxAR, &DatRecord::CommentAR,
                &InstructionRecord::TextAR, &InstructionRecord::TextAR1}},
    };
    const Columns c = columns.value(language);
    QStringList problems;
    for (auto it = dat()->records.cbegin(); it != dat()->records.cend(); ++it) {
        const DatRecord &r = it.value();
        // The inner parentheses are needed: a call binds tighter than .*, so without them isEmpty
        // would be applied to the pointer and not to the field.
        if ((r.*c.name).isEmpty())
            problems << r.FuncCode + " name";
        // English sets the measure: the option count must match it, and a comment must be present
        // exactly where English has one, so a surplus translation is reported as well.
        if ((r.*c.options).size() != r.Combobox.size())
            problems << r.FuncCode + " options";
        if ((r.*c.comment).isEmpty() != r.Comment.isEmpty())
            problems << r.FuncCode + " comment";
    }
    for (auto it = dat()->instructions.cbegin(); it != dat()->instructions.cend(); ++it) {
        const InstructionRecord &t = it.value();
        // Text and Text1 are judged separately; each must be filled or empty just as in English.
        if ((t.*c.text).isEmpty() != t.Text.isEmpty() || (t.*c.text1).isEmpty() != t.Text1.isEmpty())
            problems << t.Key;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join(QStringLiteral(", "))));

    // The fault list keeps one line per fault with the codes of the English list.
    const QString list = dat()->record(DriveKey::FaultRecordBase).*c.comment;
    const QList<FaultLine> lines = parseFaultList(list);
    const QList<FaultLine> english = parseFaultList(faultComment(QStringLiteral("en")));
    // Has to come before the loop, which indexes the English list by the lines of this one.
    QCOMPARE(lines.size(), english.size());
    for (int i = 0; i < lines.size(); ++i) {
        // Codes are compared exactly, so a translation may change the description but never the
        // code.
        QCOMPARE(lines.at(i).code, english.at(i).code);
        QVERIFY2(!lines.at(i).description.isEmpty(), qPrintable(lines.at(i).code));
    }
}

// Collects every bracketed key that has no record, written as the function code that names it and
// the key in hex, such as "F01.02 -> 208103". A formula or limit pointing at such a key would have
// no record to draw on.
void TestSampleData::referencesResolve()
{
    QStringList missing;
    for (auto it = dat()->records.cbegin(); it != dat()->records.cend(); ++it)
        for (uint key : referencedKeys(it.value()))
            if (!dat()->records.contains(key))
                missing << it.value().FuncCode + " -> " + QString::number(key, 16);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 20).join(QStringLiteral(", "))));
}

// Supplies main, which enters the temporary folder before the application object is created and
// exits with 2 if that fails. The moc output is included below because the Q_OBJECT class is
// defined in a source file, not in a header.
MV_TEST_MAIN(TestSampleData)
#include "tst_sampledata.moc"
