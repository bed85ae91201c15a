/*
 * Drives the dictionary singleton through small SQLite files written for the case at hand and
 * compares the records, lookups, localized texts and log lines that result. A test writes rows
 * with load() or a DictFixture writer, has them loaded, and then reads the records or feeds in
 * received values through processRecvData or MySubject. Functions ending in _data supply the case
 * tables for their namesakes. The dictionary object, its content and the chosen language are
 * shared by the whole run, so a test loads what it depends on. Files use relative paths and land
 * in the current directory.
 */
#include "dat.h"
#include "dictfixture.h"
#include "mymessagebox.h"
#include "mysubject.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

using DictFixture::Row;
using DictFixture::keyRow;

// addColumn and QFETCH need the metatype of QList<Row>. The macro specialises a Qt template, so it
// stands at global scope, ahead of the first use.
Q_DECLARE_METATYPE(QList<DictFixture::Row>)

namespace {

// A key is the hex index followed by two sub-index digits: index 2081 with sub-index 01 gives
// 0x208101. Cells further down name these keys in brackets, [208102] being K2, so changing a
// number here means changing those texts too. keyRow also derives the Modbus text from the key,
// 8101 for K1.
const uint K1 = 0x208101;
const uint K2 = 0x208102;
const uint K3 = 0x208103;
const uint K4 = 0x208104;

// Hands out the one shared object, so records, Modbus entries and instructions left by an earlier
// test are still there until a load replaces them.
Dat *dat()
{
    return Dat::instance();
}

// Loads the rows as the dictionary; fails the test when the file cannot be made.
bool load(const QList<Row> &rows, const QString &path = QStringLiteral("MVDriver.dat"))
{
    // A bool instead of a QVERIFY in here: the macro leaves a function with a bare return, which a
    // function returning bool cannot have. Callers wrap the call in QVERIFY. True says that the
    // file was written, not that loadDat accepted it.
    if (!DictFixture::writeDictionary(path, rows))
        return false;
    dat()->loadDat(path);
    return true;
}

// A record whose every name and option list is tagged with its language.
Row fullRow(uint key)
{
    Row r;
    // Name columns carry mixed-case suffixes and English has none, so ObjectNameDe holds "nameDe"
    // and ObjectName holds "nameEn".
    const QStringList suffixes = {"", "Ch", "Fr", "De", "Ru", "Es", "Pt", "Tr", "Hi", "Ko", "Ja", "Ar"};
    for (const QString &s : suffixes)
        r.insert("ObjectName" + s, "name" + (s.isEmpty() ? QString("En") : s));
    // Option and comment columns are spelled differently from the name columns: Ch stays mixed
    // case and the others are upper case. The tag is upper-cased throughout, so Ch yields "CH",
    // which is what localizedOptionsAndComment expects.
    const QStringList langs = {"Ch", "", "DE", "ES", "PT", "TR", "FR", "RU", "HI", "KO", "JA", "AR"};
    for (const QString &l : langs) {
        const QString tag = l.isEmpty() ? QString("EN") : l.toUpper();
        // Gives the two options "0:DE" and "1:DE" for German; the line feed at the end adds no
        // third one, because empty lines are dropped on loading.
        r.insert("Combobox" + l, "0:" + tag + "\n1:" + tag + "\n");
        r.insert("Comment" + l, "comment " + tag);
    }
    // keyRow adds the cells that make up the key. Without an Index the row would end the reading
    // instead of becoming a record.
    return keyRow(key, r);
}

} // namespace

// Qt Test runs the slots in declaration order and calls a _data slot right before the test it is
// named after, so the two names must match. There is no init or cleanup slot that resets the
// dictionary or the language between tests.
class TestDat : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot first, wherever it is declared, and skips the other tests if it
    // fails.
    void initTestCase();

    void loadStopsAtEmptyIndex_data();
    void loadStopsAtEmptyIndex();
    void duplicateKeysLaterWins();
    void keys_data();
    void keys();
    void limitCells_data();
    void limitCells();
    void optionSplitting_data();
    void optionSplitting();
    void laterModbusWins();
    void columnsAndNulls();
    void columnNamesIgnoreCase_data();
    void columnNamesIgnoreCase();
    void missingRequiredColumn_data();
    void missingRequiredColumn();
    void realCellsReadAsTheQtDriver();
    void missingFileGivesEmptyAndIsNotCreated();
    void missingTableGivesEmpty();
    void fileIsOpenedReadOnly();
    void instructions();
    void instructionsMissingFileKeepsContent();
    void unknownKeyAddsNothing();
    void clearAllCurrentValues();

    void localizedName_data();
    void localizedName();
    void localizedOptionsAndComment_data();
    void localizedOptionsAndComment();
    void localizedAdjustability_data();
    void localizedAdjustability();
    void instructionTexts_data();
    void instructionTexts();
    void findAddrByName_data();
    void findAddrByName();
    void findOfferedAddrByName_data();
    void findOfferedAddrByName();
    void findAddrByFuncCode();

    void processRecvData_data();
    void processRecvData();
    void limitIsEvaluatedOnlyForOwnKey();
    void standInScaledValueIsReadAgain_data();
    void standInScaledValueIsReadAgain();
    void resolveFormula_data();
    void resolveFormula();
};

// Pins the state before any load: default paths relative to the current directory, and no records,
// which shows that creating the object reads no dictionary. The last check would not hold after
// another test has loaded something.
void TestDat::initTestCase()
{
    QVERIFY(dat());
    QCOMPARE(dat()->datPath, QStringLiteral("./MVDriver.dat"));
    QCOMPARE(dat()->instructionPath, QStringLiteral("./instruction.dat"));
    QVERIFY(dat()->records.isEmpty());
}

void TestDat::loadStopsAtEmptyIndex_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("warning"); // empty: no warning expected
    const Row a = keyRow(K1);
    const Row b = keyRow(K2);
    // Two ways for an Index to be missing: here the cell holds empty text, while nullIndex below
    // has no cell at all and is stored as NULL. Both must stop the reading.
    const Row emptyIndex = keyRow(K3, {{"Index", ""}});
    Row nullIndex = keyRow(K3);
    nullIndex.remove("Index");
    const Row blank{{"Index", ""}};
    // %1 is the stopping row counted from 1 and %2 the number of rows after it. For a, b,
    // emptyIndex, K4 that is row 3 with 1 row lost; with emptyIndex in front it is row 1 with 2
    // lost.
    const QString lost = QStringLiteral(
        "Dictionary MVDriver.dat: row %1 has an empty Index, so reading stopped there; %2 later "
        "rows were not loaded.");
    QTest::newRow("empty index third") << QList<Row>{a, b, emptyIndex, keyRow(K4)} << 2
                                       << QString("加载完成，共读取 2 条地址记录")
                                       << lost.arg(3).arg(1);
    QTest::newRow("null index third") << QList<Row>{a, b, nullIndex, keyRow(K4)} << 2
                                      << QString("加载完成，共读取 2 条地址记录")
                                      << lost.arg(3).arg(1);
    QTest::newRow("empty index first") << QList<Row>{emptyIndex, a, b} << 0
                                       << QString("加载完成，共读取 0 条地址记录")
                                       << lost.arg(1).arg(2);
    // The first blank row stops the reading here too, but what follows it is blank as well, so
    // nothing is lost and no warning is due.
    QTest::newRow("blank rows at the end") << QList<Row>{a, b, blank, blank} << 2
                                           << QString("加载完成，共读取 2 条地址记录")
                                           << QString();
    QTest::newRow("all rows") << QList<Row>{a, b, keyRow(K4)} << 3
                              << QString("加载完成，共读取 3 条地址记录") << QString();
}

// Checks the three traces of a load: the records kept, the log lines, and the database connection,
// which has to be gone afterwards.
void TestDat::loadStopsAtEmptyIndex()
{
    QFETCH(QList<Row>, rows);
    QFETCH(int, records);
    QFETCH(QString, line);
    QFETCH(QString, warning);
    // Must exist before load(), since it gathers the lines written while the dictionary is read.
    DictFixture::LogCapture log;
    QVERIFY(load(rows));
    QCOMPARE(dat()->records.size(), records);
    QVERIFY2(log.contains(line), qPrintable(log.lines().join('|')));
    QVERIFY(log.contains(QStringLiteral("正在加载数据文件：MVDriver.dat")));
    // Looks for the warning by a fragment of its text, so the cases that expect none also fail if
    // one appears with other numbers in it.
    const bool warned = !log.lines().filter(QStringLiteral("empty Index")).isEmpty();
    QCOMPARE(warned, !warning.isEmpty());
    if (!warning.isEmpty())
        QVERIFY2(log.contains(warning), qPrintable(log.lines().join('|')));
    // loadDat has to drop its named connection when it is done, unlike the instruction connection,
    // which fileIsOpenedReadOnly expects to stay open.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("dat_connection")));
}

void TestDat::duplicateKeysLaterWins()
{
    DictFixture::LogCapture log;
    QVERIFY(load({keyRow(K1, {{"ObjectName", "first"}, {"Unit", "Hz"}}),
                  keyRow(K1, {{"ObjectName", "second"}})}));
    QCOMPARE(dat()->records.size(), 1);
    QCOMPARE(dat()->records.value(K1).ObjectName, QStringLiteral("second"));
    // Replaced in all fields, not merged.
    QCOMPARE(dat()->records.value(K1).Unit, QString());
    // The logged figure counts rows read, not distinct keys: two rows here, though one record
    // remains.
    QVERIFY(log.contains(QStringLiteral("加载完成，共读取 2 条地址记录")));
}

// Index and SubIndex together make one hex number: "2081" and "0A" give 0x20810A. A 0x prefix and
// blanks are ignored. Text that is no hex number gives key 0, and so do "208100" and "0A0", whose
// nine digits exceed 32 bits.
void TestDat::keys_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("subIndex");
    QTest::addColumn<uint>("key");
    QTest::newRow("plain") << "2070" << "00" << 0x207000u;
    QTest::newRow("prefix") << "0x2081" << "0A" << 0x20810Au;
    QTest::newRow("blanks") << "20 81" << " 0A" << 0x20810Au;
    QTest::newRow("not hex") << "20Z0" << "00" << 0u;
    QTest::newRow("too long") << "208100" << "0A0" << 0u;
}

void TestDat::keys()
{
    QFETCH(QString, index);
    QFETCH(QString, subIndex);
    QFETCH(uint, key);
    // The row is written out without keyRow because the spelling of the two cells is what is being
    // tested.
    QVERIFY(load({{{"Index", index}, {"SubIndex", subIndex}, {"ObjectName", "x"}}}));
    // A row whose key cannot be read is not dropped; it becomes the record under key 0.
    QCOMPARE(dat()->records.size(), 1);
    QCOMPARE(dat()->records.keys().first(), key);
    // The record keeps both cells as written, prefix and blanks included; the clean-up applies to
    // the key alone.
    QCOMPARE(dat()->records.value(key).Index, index);
    QCOMPARE(dat()->records.value(key).SubIndex, subIndex);
}

// A limit cell goes to one of two fields. An opening bracket with a closing one after it makes the
// cell an expression and leaves the limit empty until it is evaluated; other text is the limit
// itself, with its blanks kept. "]1[" has both brackets in the wrong order and so counts as plain
// text.
void TestDat::limitCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("expression");
    QTest::newRow("expression") << "[20810A]*10" << "" << "[20810A]*10";
    QTest::newRow("number") << "500" << "500" << "";
    QTest::newRow("bracket pair anywhere") << "1+[x]" << "" << "1+[x]";
    QTest::newRow("closing first") << "]1[" << "]1[" << "";
    QTest::newRow("untrimmed") << " 7 " << " 7 " << "";
}

void TestDat::limitCells()
{
    QFETCH(QString, cell);
    QFETCH(QString, limit);
    QFETCH(QString, expression);
    // The same cell goes into Max and Min, so one row covers both columns.
    QVERIFY(load({keyRow(K1, {{"Max", cell}, {"Min", cell}})}));
    const DatRecord r = dat()->records.value(K1);
    QCOMPARE(r.Max, limit);
    QCOMPARE(r.MaxExpression, expression);
    QCOMPARE(r.Min, limit);
    QCOMPARE(r.MinExpression, expression);
}

// Options are split at line feeds and empty pieces are dropped, but the pieces are not trimmed: a
// file with CR LF endings yields "0:Off\r", and " A " keeps its blanks.
void TestDat::optionSplitting_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("line feeds") << "0:Off\n1:On\n" << false << QStringList{"0:Off", "1:On"};
    QTest::newRow("CR LF keeps CR") << "0:Off\r\n1:On\r\n" << false
                                    << QStringList{"0:Off\r", "1:On\r"};
    QTest::newRow("empty lines dropped") << "\n\nA\n\nB" << false << QStringList{"A", "B"};
    QTest::newRow("not trimmed") << " A \n" << false << QStringList{" A "};
    QTest::newRow("empty") << "" << false << QStringList();
    QTest::newRow("null") << "" << true << QStringList();
}

void TestDat::optionSplitting()
{
    QFETCH(QString, cell);
    QFETCH(bool, isNull);
    QFETCH(QStringList, items);
    // keyRow leaves the option cells out, so the null case keeps them NULL and its cell text goes
    // unused. NULL and empty text must both give an empty list.
    Row row = keyRow(K1);
    if (!isNull) {
        row.insert("Combobox", cell);
        // ComboboxAR stands in the test beside the plain column to show that a language column is
        // split by the same rules.
        row.insert("ComboboxAR", cell);
    }
    QVERIFY(load({row}));
    QCOMPARE(dat()->records.value(K1).Combobox, items);
    QCOMPARE(dat()->records.value(K1).ComboboxAR, items);
}

void TestDat::laterModbusWins()
{
    // The text is read as hex. K1 and K2 share 810A and the row loaded later holds the address. An
    // empty cell is entered under address 0, and 1810B is cut to 810B.
    QVERIFY(load({keyRow(K1, {{"Modbus", "810A"}}), keyRow(K2, {{"Modbus", "810A"}}),
                  keyRow(K3, {{"Modbus", ""}}), keyRow(K4, {{"Modbus", "1810B"}})}));
    QCOMPARE(dat()->modbusToKey.value(0x810A), K2);
    QCOMPARE(dat()->modbusToKey.value(0), K3);
    QCOMPARE(dat()->modbusToKey.value(0x810B), K4); // low 16 bits
}

void TestDat::columnsAndNulls()
{
    // A table without some columns: those fields read as empty text.
    QList<Row> rows = {keyRow(K1, {{"ObjectName", "Speed"}, {"ObjectNameCh", "速度"},
                                   {"Adjustable properties", "Unchangeable"},
                                   {"Display base", "DEC"}, {"Formula1", "N/100"},
                                   {"FuncCode", "F01.01"}})};
    // Unit and Comment are absent from the table itself, whereas Size has a column but no value in
    // this row. Both kinds must come out as empty text.
    QStringList columns = DictFixture::dictionaryColumns();
    columns.removeAll("Unit");
    columns.removeAll("Comment");
    QVERIFY(DictFixture::write("partial.dat", columns, rows));
    dat()->loadDat("partial.dat");
    const DatRecord r = dat()->records.value(K1);
    // The row gives no cell for this field; it takes the Chinese name instead.
    QCOMPARE(r.ObjectNameTw, QStringLiteral("速度"));
    QCOMPARE(r.AdjustableProperties, QStringLiteral("Unchangeable"));
    QCOMPARE(r.DisplayBase, QStringLiteral("DEC"));
    QCOMPARE(r.Formula1, QStringLiteral("N/100"));
    QCOMPARE(r.FuncCode, QStringLiteral("F01.01"));
    QCOMPARE(r.Unit, QString());
    QCOMPARE(r.Comment, QString());
    QCOMPARE(r.Size, QString()); // NULL cell
    // CurrentValue and ReadError hold what has been read from the device, so a fresh load starts
    // them empty and false.
    QCOMPARE(r.CurrentValue, QString());
    QCOMPARE(r.ReadError, false);
}

namespace {

// A table written as given: column definitions (name and type) and rows of
// values bound as they are, so REAL and INTEGER cells stay what they are.
bool writeTable(const QString &path, const QStringList &definitions, const QList<QVariantList> &rows)
{
    // A file left from an earlier run already holds Sheet1, and creating the table again would
    // fail.
    QFile::remove(path);
    // Once a step fails, the short-circuiting && skips the remaining ones, so the result is true
    // when each statement has succeeded.
    bool ok = false;
    {
        // The inner block destroys the database and query objects before removeDatabase is called;
        // otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "table_writer");
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec(QString("create table Sheet1 (%1)").arg(definitions.join(',')));
        QStringList marks;
        // One placeholder per column definition, so three definitions give "?,?,?" and a row has
        // to bring as many values as there are definitions.
        for (int i = 0; i < definitions.size(); ++i)
            marks << "?";
        for (const QVariantList &row : rows) {
            ok = ok && query.prepare(QString("insert into Sheet1 values (%1)").arg(marks.join(',')));
            for (int i = 0; ok && i < row.size(); ++i)
                query.bindValue(i, row.at(i));
            ok = ok && query.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("table_writer");
    return ok;
}

// Every column of the dictionary, with the given names spelled another way.
QStringList respelled(const QHash<QString, QString> &spelling)
{
    // Names without an entry in the map stay as they are, and the order is kept.
    // columnNamesIgnoreCase relies on that order to pair a respelled name with the usual one.
    QStringList columns;
    for (const QString &column : DictFixture::dictionaryColumns())
        columns << spelling.value(column, column);
    return columns;
}

} // namespace

void TestDat::columnNamesIgnoreCase_data()
{
    // The lists differ from the dictionary's columns in letter case alone. They cover the two key
    // columns, names with a blank in them and language columns.
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("as written") << DictFixture::dictionaryColumns();
    QTest::newRow("lower case") << respelled({{"SubIndex", "subindex"}, {"Display base", "display base"},
                                             {"Formula2", "formula2"}, {"Max", "max"}});
    QTest::newRow("upper case") << respelled({{"Index", "INDEX"}, {"SubIndex", "SUBINDEX"},
                                             {"Display base", "DISPLAY BASE"}, {"Modbus", "MODBUS"},
                                             {"ObjectName", "OBJECTNAME"}});
    QTest::newRow("title case") << respelled({{"Display base", "Display Base"},
                                             {"Adjustable properties", "Adjustable Properties"},
                                             {"ComboboxDE", "comboboxde"}, {"CommentCh", "commentch"}});
}

void TestDat::columnNamesIgnoreCase()
{
    QFETCH(QStringList, columns);
    const QStringList names = DictFixture::dictionaryColumns();
    DictFixture::Row row{{"Index", "2070"}, {"SubIndex", "00"}, {"Modbus", "7000"},
                         {"Display base", "DEC"}, {"Formula2", "N*100"}, {"Max", "[20810A]*2"},
                         {"ObjectName", "Command"}, {"Adjustable properties", "Unchangeable"},
                         {"ComboboxDE", "0: Aus\n1: Ein"}, {"CommentCh", "命令"}};
    // Moves each cell to the respelled name at the same position, for example from "SubIndex" to
    // "subindex", so that the cells match the column names the file is written with.
    DictFixture::Row spelled;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        spelled.insert(columns.at(names.indexOf(it.key())), it.value());
    QVERIFY(DictFixture::write("case.dat", columns, {spelled}));
    dat()->loadDat("case.dat");
    // The full key shows that Index and SubIndex were both found; a file lacking either would have
    // been refused and the previous records kept.
    QCOMPARE(dat()->records.keys(), QList<uint>{0x207000});
    const DatRecord r = dat()->records.value(0x207000);
    QCOMPARE(r.SubIndex, QStringLiteral("00"));
    QCOMPARE(r.DisplayBase, QStringLiteral("DEC"));
    QCOMPARE(r.Formula2, QStringLiteral("N*100"));
    QCOMPARE(r.MaxExpression, QStringLiteral("[20810A]*2"));
    QCOMPARE(r.ObjectName, QStringLiteral("Command"));
    QCOMPARE(r.AdjustableProperties, QStringLiteral("Unchangeable"));
    QCOMPARE(r.ComboboxDE, (QStringList{"0: Aus", "1: Ein"}));
    QCOMPARE(r.CommentCh, QStringLiteral("命令"));
    QCOMPARE(dat()->modbusToKey.value(0x7000), 0x207000u);
}

void TestDat::missingRequiredColumn_data()
{
    // Only a column that makes up the key refuses the file; any other one
    // the table lacks reads as empty text.
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("refused");
    for (const char *column : {"Index", "SubIndex"})
        QTest::newRow(column) << QString(column) << true;
    for (const char *column : {"Modbus", "DataType", "Attribute", "Display base", "Formula1",
                               "Formula2", "Max", "FuncCode"})
        QTest::newRow(column) << QString(column) << false;
}

// Loads a complete dictionary and then one that lacks a column, and follows the two outcomes:
// refused with the earlier content kept, or loaded with that one field empty.
void TestDat::missingRequiredColumn()
{
    QFETCH(QString, column);
    QFETCH(bool, refused);
    // Content loaded beforehand lets the refused case tell "kept" from "emptied", and lets the
    // accepted case show that K1 is replaced.
    QVERIFY(load({keyRow(K1, {{"ObjectName", "before"}})}));
    QStringList columns = DictFixture::dictionaryColumns();
    columns.removeAll(column);
    QVERIFY(DictFixture::write("lacking.dat", columns,
                               {keyRow(K2, {{"Display base", "DEC"}, {"Formula2", "N*10"},
                                            {"Max", "500"}, {"FuncCode", "F01.02"},
                                            {"DataType", "Unsigned16"}, {"Attribute", "RW"},
                                            {"Formula1", "N/10"}})}));
    QList<MyMessageBox::Request> boxes;
    // Answers in place of a real message box, which would wait for a user, and records what would
    // have been shown.
    MyMessageBox::setPrompter([&boxes](const MyMessageBox::Request &request) {
        boxes << request;
        return QMessageBox::Ok;
    });
    DictFixture::LogCapture log;
    dat()->loadDat("lacking.dat");
    // Taken back before the first check, because a failing check leaves the function at once, and
    // the prompter refers to the local list boxes.
    MyMessageBox::setPrompter(nullptr);
    if (refused) {
        // The user is told, and the dictionary loaded before stays whole.
        QCOMPARE(dat()->records.keys(), QList<uint>{K1});
        QCOMPARE(dat()->records.value(K1).ObjectName, QStringLiteral("before"));
        QCOMPARE(dat()->modbusToKey.value(0x8101), K1);
        QVERIFY(log.contains(
            QString("Dictionary lacking.dat lacks the column(s) \"%1\"; nothing was loaded from it.")
                .arg(column)));
        // One message for one refused file; the accepted cases further down expect none.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Warning"));
        QCOMPARE(boxes.first().text,
                 QString("The parameter dictionary lacking.dat cannot be used: it has no column "
                         "\"%1\". The parameters loaded before are kept.")
                     .arg(column));
        return;
    }
    QCOMPARE(boxes.size(), 0);
    // K1 is gone: an accepted file replaces the dictionary and does not add to it.
    QCOMPARE(dat()->records.keys(), QList<uint>{K2});
    const DatRecord r = dat()->records.value(K2);
    const QHash<QString, QString> expected{
        {"Modbus", "8102"},      {"DataType", "Unsigned16"}, {"Attribute", "RW"},
        {"Display base", "DEC"}, {"Formula1", "N/10"},       {"Formula2", "N*10"},
        {"Max", "500"},          {"FuncCode", "F01.02"}};
    // Keyed by column name like the expected values, so that the loop can single out the missing
    // column. For "Max", r.Max must be empty while the other seven keep their cells.
    const QHash<QString, QString> got{
        {"Modbus", r.Modbus},           {"DataType", r.DataType}, {"Attribute", r.Attribute},
        {"Display base", r.DisplayBase}, {"Formula1", r.Formula1}, {"Formula2", r.Formula2},
        {"Max", r.Max},                 {"FuncCode", r.FuncCode}};
    for (auto it = got.cbegin(); it != got.cend(); ++it)
        QCOMPARE(it.value(), it.key() == column ? QString() : expected.value(it.key()));
    QVERIFY(log.contains(QStringLiteral("加载完成，共读取 1 条地址记录")));
}

void TestDat::realCellsReadAsTheQtDriver()
{
    // Columns of no declared type keep what is bound: REAL, INTEGER, TEXT.
    QStringList definitions;
    // The names are quoted because some contain a blank, such as Display base, and others, such as
    // Index and Default, are SQL keywords.
    for (const QString &column : DictFixture::dictionaryColumns())
        definitions << QLatin1Char('"') + column + QLatin1Char('"');
    const QStringList names = DictFixture::dictionaryColumns();
    QVariantList cells;
    // Starts with a null string in every cell, so columns that are not set below are stored as
    // NULL.
    for (int i = 0; i < names.size(); ++i)
        cells << QVariant(QVariant::String);
    // The name has to be one of the dictionary's columns, since its position in that list is the
    // index written to.
    auto set = [&](const QString &name, const QVariant &value) { cells[names.indexOf(name)] = value; };
    set("Index", "2081");
    set("SubIndex", "0A");
    set("Modbus", "810A");
    set("Max", 100.0);
    set("Min", 0.29);
    set("Default", 50.0);
    set("Size", 2);
    set("Unit", -1.15);
    set("DataType", "Unsigned16");
    QVERIFY(writeTable("real.dat", definitions, {cells}));

    dat()->loadDat("real.dat");
    const DatRecord r = dat()->records.value(0x20810A);
    // The Qt driver reading the same file is the reference.
    QString max, min, def, size, unit;
    {
        // Scoped so that the database and the query are gone when the connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "real_reader");
        db.setDatabaseName("real.dat");
        QVERIFY(db.open());
        QSqlQuery query("select Max, Min, \"Default\", Size, Unit from Sheet1", db);
        QVERIFY(query.next());
        max = query.value(0).toString();
        min = query.value(1).toString();
        def = query.value(2).toString();
        size = query.value(3).toString();
        unit = query.value(4).toString();
    }
    QSqlDatabase::removeDatabase("real_reader");
    // Pins the reference itself: the REAL 100.0 reads as "100", without decimals. For 0.29 and
    // -1.15 the text the driver gives is taken as it comes.
    QCOMPARE(max, QStringLiteral("100"));
    QCOMPARE(r.Max, max);
    QCOMPARE(r.Min, min);
    QCOMPARE(r.Default, def);
    QCOMPARE(r.Default, QStringLiteral("50"));
    QCOMPARE(r.Size, size);
    QCOMPARE(r.Unit, unit);
}

// A file that cannot be opened empties the dictionary, unlike one that lacks a key column, which
// leaves the earlier content in place.
void TestDat::missingFileGivesEmptyAndIsNotCreated()
{
    QVERIFY(load({keyRow(K1)}));
    QCOMPARE(dat()->records.size(), 1);
    DictFixture::LogCapture log;
    dat()->loadDat("absent.dat");
    QVERIFY(dat()->records.isEmpty());
    QVERIFY(dat()->modbusToKey.isEmpty());
    QVERIFY(log.contains(QStringLiteral("准备查询失败")));
    // SQLite creates a missing database when it is opened for writing, so an absent.dat on disk
    // would show that the file was opened the wrong way.
    QVERIFY(!QFileInfo::exists("absent.dat"));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("dat_connection")));
}

void TestDat::missingTableGivesEmpty()
{
    QVERIFY(load({keyRow(K1)}));
    // Makes a valid database without the expected table: Sheet1 is written first and then renamed,
    // so the file opens but the query on it fails.
    QVERIFY(DictFixture::write("other.dat", {"Index"}, {}));
    {
        // The connection is closed and removed before loadDat opens the same file.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rename");
        db.setDatabaseName("other.dat");
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("alter table Sheet1 rename to Sheet2"));
        db.close();
    }
    QSqlDatabase::removeDatabase("rename");
    DictFixture::LogCapture log;
    dat()->loadDat("other.dat");
    QVERIFY(dat()->records.isEmpty());
    QVERIFY(log.contains(QStringLiteral("准备查询失败")));
}

void TestDat::fileIsOpenedReadOnly()
{
    QVERIFY(DictFixture::writeInstructions("instruction.dat", {{{"Key", "A"}, {"Text", "a"}}}));
    dat()->loadInstructions();
    // The instruction connection stays open: it must refuse writes.
    QVERIFY(QSqlDatabase::contains(QStringLiteral("instruction_dat_connection")));
    // The false argument stops Qt from opening the connection on demand, so isOpen() tells what
    // loadInstructions left behind.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("instruction_dat_connection"), false);
    QVERIFY(db.isOpen());
    QSqlQuery query(db);
    // Sheet1 has a Key column, so this insert would succeed on a writable connection. The second
    // statement checks that the schema cannot be changed either.
    QVERIFY(!query.exec("insert into Sheet1 (Key) values ('B')"));
    QVERIFY(!query.exec("create table T (a TEXT)"));
}

void TestDat::instructions()
{
    // Covers a repeated key, an empty one and a NULL one. Rows without a key are passed over and
    // the reading goes on, whereas an empty Index ends the reading of the dictionary.
    QVERIFY(DictFixture::writeInstructions(
        "instruction.dat", {{{"Key", "1"}, {"Text", "one"}, {"Text1", "fix one"}},
                            {{"Key", ""}, {"Text", "skipped"}},
                            {{"Text", "null key"}},
                            {{"Key", "2"}, {"Text", "two"}, {"TextAR1", "r2"}},
                            {{"Key", "1"}, {"Text", "one again"}}}));
    DictFixture::LogCapture log;
    dat()->loadInstructions();
    QCOMPARE(dat()->instructions.size(), 2);
    QCOMPARE(dat()->instructions.value("1").Text, QStringLiteral("one again"));
    QCOMPARE(dat()->instructions.value("1").Text1, QString()); // replaced in all fields
    QCOMPARE(dat()->instructions.value("2").TextAR1, QStringLiteral("r2"));
    // Three rows carry a key ("1", "2" and "1" again), which is the logged figure, though two
    // entries remain.
    QVERIFY2(log.contains(QStringLiteral("instruction加载完成，共读取 3 条文本记录")),
             qPrintable(log.lines().join('|')));
    // A second load reuses the connection.
    dat()->loadInstructions();
    QCOMPARE(dat()->instructions.size(), 2);
}

void TestDat::instructionsMissingFileKeepsContent()
{
    QVERIFY(DictFixture::writeInstructions("instruction.dat", {{{"Key", "K"}, {"Text", "kept"}}}));
    dat()->loadInstructions();
    QCOMPARE(dat()->instructions.size(), 1);
    // The path belongs to the shared object, so it is put back before the first check; a failing
    // check would otherwise leave later tests with the wrong one.
    const QString saved = dat()->instructionPath;
    dat()->instructionPath = QStringLiteral("./missing.dat");
    DictFixture::LogCapture log;
    dat()->loadInstructions();
    dat()->instructionPath = saved;
    // A missing instruction file keeps the texts already loaded, while a missing dictionary file
    // empties the records.
    QCOMPARE(dat()->instructions.value("K").Text, QStringLiteral("kept"));
    QVERIFY(log.contains(QStringLiteral("instruction.dat文件不存在:./missing.dat")));
    QVERIFY(!QFileInfo::exists("missing.dat"));
}

void TestDat::unknownKeyAddsNothing()
{
    QVERIFY(load({keyRow(K1)}));
    // An unknown key gives a blank record. Neither this lookup nor the localized ones may insert
    // an entry, which the size check at the end confirms.
    const DatRecord r = dat()->record(0x123456);
    QVERIFY(r.ObjectName.isEmpty() && r.Combobox.isEmpty() && !r.ReadError);
    QCOMPARE(dat()->localizedName(0x123456), QString());
    QCOMPARE(dat()->localizedOptions(0x123456), QStringList());
    QCOMPARE(dat()->localizedAdjustability(0x123456), QString());
    // Values received for an unknown key, and for key 0, are dropped and create no record.
    dat()->processRecvData(0x123456, "5", true);
    dat()->processRecvData(0, "5", true);
    QCOMPARE(dat()->records.size(), 1);
}

void TestDat::clearAllCurrentValues()
{
    QVERIFY(load({keyRow(K1, {{"Unit", "Hz"}}), keyRow(K2)}));
    dat()->processRecvData(K1, "12", true);
    // A failed read: the text is stored and ReadError is set, so the clearing below has both
    // fields to reset.
    dat()->processRecvData(K2, "83", false);
    QVERIFY(dat()->records.value(K2).ReadError);
    DictFixture::LogCapture log;
    dat()->clearAllCurrentValues();
    for (const DatRecord &r : qAsConst(dat()->records)) {
        QCOMPARE(r.CurrentValue, QString());
        QCOMPARE(r.ReadError, false);
    }
    // Clearing touches the read state and leaves the dictionary fields as loaded.
    QCOMPARE(dat()->records.value(K1).Unit, QStringLiteral("Hz"));
    QVERIFY(log.contains(QStringLiteral("clearAllCurrentValues")));
}

// For other languages the order is own name, English, Chinese: French gives "en2" for K2 and "ch3"
// for K3. Language names are matched exactly, so "chinese", an empty name and an unknown one are
// treated as English, which itself falls back to Chinese.
void TestDat::localizedName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<uint>("key");
    QTest::addColumn<QString>("name");
    const QStringList languages = {"Chinese", "Traditional_Chinese", "French", "German", "Russian",
                                   "Spanish", "Portuguese", "Turkish", "Hindi", "Korean",
                                   "Japanese", "Arabic", "English"};
    // Parallel to the list above, entry by entry. Traditional_Chinese shares the Chinese name,
    // which is why nameCh appears twice.
    const QStringList own = {"nameCh", "nameCh", "nameFr", "nameDe", "nameRu", "nameEs", "namePt",
                             "nameTr", "nameHi", "nameKo", "nameJa", "nameAr", "nameEn"};
    for (int i = 0; i < languages.size(); ++i)
        QTest::newRow(qPrintable("own " + languages[i])) << languages[i] << K1 << own[i];
    // K2: English and Chinese only; K3: Chinese only; K4: nothing.
    QTest::newRow("French falls back to English") << "French" << K2 << "en2";
    QTest::newRow("French then Chinese") << "French" << K3 << "ch3";
    QTest::newRow("Chinese falls back to English") << "Chinese" << K2 << "ch2";
    QTest::newRow("Traditional takes Chinese") << "Traditional_Chinese" << K2 << "ch2";
    QTest::newRow("Traditional to English") << "Traditional_Chinese" << K4 << "";
    QTest::newRow("English falls back to Chinese") << "English" << K3 << "ch3";
    QTest::newRow("case differs is English") << "chinese" << K2 << "en2";
    QTest::newRow("empty is English") << "" << K2 << "en2";
    QTest::newRow("unknown language") << "Klingon" << K3 << "ch3";
}

void TestDat::localizedName()
{
    QFETCH(QString, language);
    QFETCH(uint, key);
    QFETCH(QString, name);
    QVERIFY(load({fullRow(K1), keyRow(K2, {{"ObjectName", "en2"}, {"ObjectNameCh", "ch2"}}),
                  keyRow(K3, {{"ObjectNameCh", "ch3"}}), keyRow(K4)}));
    // Set after loading: the record holds the names in every language and the choice is made when
    // the name is asked for.
    DictFixture::setLanguage(language);
    QCOMPARE(dat()->localizedName(key), name);
}

// The tags are those fullRow puts in its cells. Both Chinese variants read the Ch columns, and
// lower-case "german" is not recognised and gets English.
void TestDat::localizedOptionsAndComment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tag");
    QTest::newRow("Chinese") << "Chinese" << "CH";
    QTest::newRow("Traditional") << "Traditional_Chinese" << "CH";
    QTest::newRow("German") << "German" << "DE";
    QTest::newRow("Spanish") << "Spanish" << "ES";
    QTest::newRow("Portuguese") << "Portuguese" << "PT";
    QTest::newRow("Turkish") << "Turkish" << "TR";
    QTest::newRow("French") << "French" << "FR";
    QTest::newRow("Russian") << "Russian" << "RU";
    QTest::newRow("Hindi") << "Hindi" << "HI";
    QTest::newRow("Korean") << "Korean" << "KO";
    QTest::newRow("Japanese") << "Japanese" << "JA";
    QTest::newRow("Arabic") << "Arabic" << "AR";
    QTest::newRow("English") << "English" << "EN";
    QTest::newRow("lower-case german") << "german" << "EN";
}

void TestDat::localizedOptionsAndComment()
{
    QFETCH(QString, language);
    QFETCH(QString, tag);
    // K2 has English cells alone, which sets it up for the check that options and comments do not
    // fall back the way names do.
    QVERIFY(load({fullRow(K1), keyRow(K2, {{"Combobox", "0:A\n1:B"}, {"Comment", "c"}})}));
    DictFixture::setLanguage(language);
    QCOMPARE(dat()->localizedOptions(K1), QStringList({"0:" + tag, "1:" + tag}));
    QCOMPARE(dat()->localizedComment(K1), "comment " + tag);
    // No fallback to English for another language.
    if (tag != "EN") {
        QCOMPARE(dat()->localizedOptions(K2), QStringList());
        QCOMPARE(dat()->localizedComment(K2), QString());
    }
}

// Three known values are translated and anything else is shown as it stands. The match is exact,
// so "unchangeable" and "Unchangeable " with its trailing blank pass through unchanged.
void TestDat::localizedAdjustability_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("Korean locked") << "Korean" << "Unchangeable" << "잠김";
    QTest::newRow("Korean trailing blank") << "Korean" << "Unchangeable " << "Unchangeable ";
    QTest::newRow("English") << "English" << "Changeable only at stop" << "Changeable only at stop";
    QTest::newRow("Chinese any time") << "Chinese" << "Changeable at any time" << "实时更改";
    QTest::newRow("Traditional stop") << "Traditional_Chinese" << "Changeable only at stop"
                                      << "停机更改";
    QTest::newRow("German") << "German" << "Changeable at any time" << "Online-Änderung";
    QTest::newRow("French stop") << "French" << "Changeable only at stop"
                                 << "Modification à l'arrêt machine";
    // The expected text ends in a blank that is part of the translation; trimming it here would
    // make the comparison fail.
    QTest::newRow("Arabic blank") << "Arabic" << "Unchangeable" << "مغلق ";
    QTest::newRow("Japanese") << "Japanese" << "Changeable only at stop" << "停止時変更";
    QTest::newRow("other value") << "German" << "sometimes" << "sometimes";
    QTest::newRow("case differs") << "German" << "unchangeable" << "unchangeable";
}

void TestDat::localizedAdjustability()
{
    QFETCH(QString, language);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QVERIFY(load({keyRow(K1, {{"Adjustable properties", value}})}));
    DictFixture::setLanguage(language);
    QCOMPARE(dat()->localizedAdjustability(K1), text);
}

// Traditional_Chinese gets the English text here, although names and options take the Chinese one.
// Chinese falls back to English when its own text is missing, and an empty or unknown key gives
// empty text.
void TestDat::instructionTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("Traditional gets English") << "Traditional_Chinese" << "full" << "en" << "en1";
    QTest::newRow("Chinese") << "Chinese" << "full" << "ch" << "ch1";
    QTest::newRow("Korean") << "Korean" << "full" << "ko" << "ko1";
    QTest::newRow("Arabic") << "Arabic" << "full" << "ar" << "ar1";
    QTest::newRow("Chinese empty falls back") << "Chinese" << "sparse" << "en only" << "en1 only";
    QTest::newRow("empty key") << "Chinese" << "" << "" << "";
    QTest::newRow("unknown key") << "Chinese" << "nope" << "" << "";
}

void TestDat::instructionTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Row full{{"Key", "full"}};
    // The language suffix stands before the digit: German uses TextDE and TextDE1, English Text
    // and Text1. The tags are lower case, giving "de" and "de1".
    for (const QString &l : {"CH", "", "FR", "DE", "RU", "ES", "PT", "TR", "HI", "KO", "JA", "AR"}) {
        const QString tag = l.isEmpty() ? QString("en") : QString(l).toLower();
        full.insert("Text" + QString(l), tag);
        full.insert("Text" + QString(l) + "1", tag + "1");
    }
    QVERIFY(DictFixture::writeInstructions(
        "instruction.dat", {full, {{"Key", "sparse"}, {"Text", "en only"}, {"Text1", "en1 only"}}}));
    dat()->loadInstructions();
    DictFixture::setLanguage(language);
    QCOMPARE(dat()->instructionText(key), first);
    QCOMPARE(dat()->instructionText1(key), second);
}

// A name is found in any of the twelve languages whatever language is set; the test sets none. The
// comparison minds letter case, and 0 stands for no match.
void TestDat::findAddrByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("key");
    for (const QString &s : {"En", "Ch", "Fr", "De", "Ru", "Es", "Pt", "Tr", "Hi", "Ko", "Ja", "Ar"})
        QTest::newRow(qPrintable("name" + QString(s))) << "name" + QString(s) << K1;
    QTest::newRow("no match") << "unknown" << 0u;
    QTest::newRow("case differs") << "NAMEEN" << 0u;
    QTest::newRow("empty text") << "" << 0u;
    QTest::newRow("chinese of other") << "ch3" << K3;
}

void TestDat::findAddrByName()
{
    QFETCH(QString, name);
    QFETCH(uint, key);
    // K4 has empty names: an empty text must not find it.
    QVERIFY(load({fullRow(K1), keyRow(K3, {{"ObjectNameCh", "ch3"}}), keyRow(K4)}));
    QCOMPARE(dat()->findAddrByName(name), key);
}

void TestDat::findOfferedAddrByName_data()
{
    // K1 and K3 share a name; K2 is named only in German.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<uint>>("offered");
    QTest::addColumn<uint>("key");
    // K1 and K3 both match "twin", so the first match in the offered list decides: {K3, K1} gives
    // K3 and {K1, K3} gives K1.
    QTest::newRow("offered order wins") << "twin" << QList<uint>{K3, K1} << K3;
    QTest::newRow("other order") << "twin" << QList<uint>{K1, K3} << K1;
    QTest::newRow("only one offered") << "twin" << QList<uint>{K2, K3} << K3;
    // The name exists in the dictionary, but neither of its keys is offered, so the result is 0.
    QTest::newRow("not offered") << "twin" << QList<uint>{K2} << 0u;
    QTest::newRow("another language") << "zwei" << QList<uint>{K1, K2} << K2;
    // K4 has no names, so an empty search text would match it if empty names were compared.
    QTest::newRow("empty name") << "" << QList<uint>{K4} << 0u;
    QTest::newRow("unknown key offered") << "twin" << QList<uint>{0x20FFFFu} << 0u;
}

// A wave file's channel names are matched to what a channel selector offers:
// deterministic where the dictionary names two keys alike.
void TestDat::findOfferedAddrByName()
{
    QFETCH(QString, name);
    QFETCH(QList<uint>, offered);
    QFETCH(uint, key);
    QVERIFY(load({keyRow(K1, {{"ObjectName", "twin"}}), keyRow(K2, {{"ObjectNameDe", "zwei"}}),
                  keyRow(K3, {{"ObjectName", "twin"}}), keyRow(K4)}));
    QCOMPARE(dat()->findOfferedAddrByName(name, offered), key);
}

// Function codes are matched with letter case, so "f01.02" finds nothing. As with names, 0 means
// not found.
void TestDat::findAddrByFuncCode()
{
    QVERIFY(load({keyRow(K1, {{"FuncCode", "F01.01"}}), keyRow(K2, {{"FuncCode", "F01.02"}})}));
    QCOMPARE(dat()->findAddrByFuncCode("F01.02"), K2);
    QCOMPARE(dat()->findAddrByFuncCode("f01.02"), 0u);
    QCOMPARE(dat()->findAddrByFuncCode("F09.99"), 0u);
}

void TestDat::processRecvData_data()
{
    // Record K1 has the expressions; K2 and K3 are referenced keys.
    QTest::addColumn<QString>("maxCell");
    QTest::addColumn<QString>("minCell");
    QTest::addColumn<QString>("value2");
    QTest::addColumn<QString>("value3");
    QTest::addColumn<bool>("isSuccess");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("min");
    QTest::addColumn<bool>("read2"); // the last read of K2 succeeded
    // With K2 at 50, [208102]*2 becomes 50*2 and Max reads "100". In the cases where an operand
    // cannot be used, the limit stays empty, as it was after loading.
    QTest::newRow("times two") << "[208102]*2" << "" << "50" << "" << true << "100" << "" << true;
    QTest::newRow("referenced empty") << "[208102]*2" << "" << "" << "" << true << "" << "" << true;
    // Here K1's own read fails, so its limits are not evaluated although K2 has a value.
    QTest::newRow("failed read keeps") << "[208102]*2" << "" << "50" << "" << false << "" << "" << true;
    QTest::newRow("sum") << "[208102]+[208103]" << "" << "10" << "5" << true << "15" << "" << true;
    QTest::newRow("sum second empty") << "[208102]+[208103]" << "" << "10" << "" << true << ""
                                      << "" << true;
    // A negative operand has to act as one number: 10-[208102] with -2 means 10-(-2), which is 12.
    // Inserted bare it would read 10--2, which is no valid script expression.
    QTest::newRow("negative minus") << "" << "10-[208102]" << "-2" << "" << true << "" << "12" << true;
    QTest::newRow("negative times") << "[208102]*[208103]" << "" << "-2" << "-3" << true << "6"
                                    << "" << true;
    QTest::newRow("non-numeric value") << "[208102]*2" << "" << "abc" << "" << true << "" << "" << true;
    // A value must be a decimal number to be used. "1A" is not, and "Math.PI" in the next case
    // would evaluate as script if the text were inserted unchecked.
    QTest::newRow("hex text is not a number") << "[208102]*2" << "" << "1A" << "" << true << ""
                                              << "" << true;
    QTest::newRow("script text value") << "[208102]" << "" << "Math.PI" << "" << true << "" << "" << true;
    QTest::newRow("decimal value") << "[208102]/2" << "" << "12.5" << "" << true << "6.25" << "" << true;
    // An expression that cannot be parsed, and one with a non-finite result such as 5/0, give no
    // limit.
    QTest::newRow("rejected expression") << "[208102]*)" << "" << "5" << "" << true << "" << "" << true;
    QTest::newRow("non-finite result") << "[208102]/0" << "" << "5" << "" << true << "" << "" << true;
    // References in limits may carry a 0x prefix and blanks: [0x20 81 02] is K2, and 4+1 gives 5.
    // Formulas are stricter, as resolveFormula_data shows.
    QTest::newRow("prefix and blanks") << "[0x20 81 02]+1" << "" << "4" << "" << true << "5" << "" << true;
    QTest::newRow("no record") << "[999999]+1" << "" << "4" << "" << true << "" << "" << true;
    // A failed read leaves the reply's function byte as text ("83"), which is
    // no value of the referenced parameter.
    QTest::newRow("referenced read failed") << "[208102]*2" << "" << "83" << "" << true << ""
                                            << "" << false;
    QTest::newRow("one of two failed") << "[208102]+[208103]" << "" << "3" << "5" << true << ""
                                       << "" << false;
    QTest::newRow("both limits") << "[208102]" << "-[208102]" << "7" << "" << true << "7" << "-7" << true;
}

void TestDat::processRecvData()
{
    QFETCH(QString, maxCell);
    QFETCH(QString, minCell);
    QFETCH(QString, value2);
    QFETCH(QString, value3);
    QFETCH(bool, isSuccess);
    QFETCH(bool, read2);
    QFETCH(QString, max);
    QFETCH(QString, min);
    QVERIFY(load({keyRow(K1, {{"Max", maxCell}, {"Min", minCell}}), keyRow(K2), keyRow(K3)}));
    // The referenced keys are fed first, because the limits of K1 are worked out at the moment its
    // own value arrives.
    dat()->processRecvData(K2, value2, read2);
    dat()->processRecvData(K3, value3, true);
    dat()->processRecvData(K1, "1", isSuccess);
    const DatRecord r = dat()->records.value(K1);
    // The received text is stored even when the read failed; ReadError is what marks it as no real
    // value.
    QCOMPARE(r.CurrentValue, QStringLiteral("1"));
    QCOMPARE(r.ReadError, !isSuccess);
    QCOMPARE(r.Max, max);
    QCOMPARE(r.Min, min);
    if (!isSuccess) {
        // The next successful read clears the error mark.
        dat()->processRecvData(K1, "2", true);
        QCOMPARE(dat()->records.value(K1).ReadError, false);
    }
}

// Follows one limit through several arrivals. A new value of the referenced key K2 leaves the
// limit of K1 alone; it is recomputed when K1 itself is received, and then with the latest value
// of K2.
void TestDat::limitIsEvaluatedOnlyForOwnKey()
{
    QVERIFY(load({keyRow(K1, {{"Max", "[208102]*2"}}), keyRow(K2)}));
    dat()->processRecvData(K2, "50", true);
    QCOMPARE(dat()->records.value(K1).Max, QString());
    dat()->processRecvData(K1, "1", true);
    QCOMPARE(dat()->records.value(K1).Max, QStringLiteral("100"));
    dat()->processRecvData(K2, "60", true);
    QCOMPARE(dat()->records.value(K1).Max, QStringLiteral("100"));
    // The referenced value becomes unusable: the limit keeps its last result.
    dat()->processRecvData(K2, "", true);
    dat()->processRecvData(K1, "1", true);
    QCOMPARE(dat()->records.value(K1).Max, QStringLiteral("100"));
    dat()->processRecvData(K2, "60", true);
    dat()->processRecvData(K1, "1", true);
    // 60*2, now that K2 is usable again and K1 has been received once more.
    QCOMPARE(dat()->records.value(K1).Max, QStringLiteral("120"));
}

void TestDat::standInScaledValueIsReadAgain_data()
{
    QTest::addColumn<bool>("dispatched");
    QTest::addColumn<bool>("failedReference");
    QTest::newRow("dispatched, reference arrives") << true << false;
    QTest::newRow("dispatched, reference fails") << true << true;
    QTest::newRow("stored by an import") << false << false;
}

// A dispatched value whose Formula1 named an unread key is read again once
// that key has a value; a value stored directly (an offline import) is not
// a stand-in's and stays.
void TestDat::standInScaledValueIsReadAgain()
{
    QFETCH(bool, dispatched);
    QFETCH(bool, failedReference);
    // Formula1 of K1 takes its decimal places from K2, which has no value yet.
    QVERIFY(load({keyRow(K1, {{"Display base", "DEC"}, {"Formula1", "N/Math.pow(10,[208102])"}}),
                  keyRow(K2, {{"Display base", "DEC"}})}));
    if (dispatched)
        MySubject::instance()->updateData(K1, 200, QByteArray(), true);
    else
        dat()->processRecvData(K1, "2.00", true);
    QCOMPARE(dat()->records.value(K1).CurrentValue, QStringLiteral("2.00"));
    QCOMPARE(dat()->isScaledByStandIn(K1), dispatched);
    // K2 now reports 1. If that read succeeded, the value scaled with the substitute is emptied so
    // that it gets read again; if it failed, both the value and its mark stay.
    MySubject::instance()->updateData(K2, 1, QByteArray(), !failedReference);
    const bool readAgain = dispatched && !failedReference;
    QCOMPARE(dat()->records.value(K1).CurrentValue.isEmpty(), readAgain);
    QCOMPARE(dat()->isScaledByStandIn(K1), dispatched && failedReference);
    if (readAgain) {
        MySubject::instance()->updateData(K1, 200, QByteArray(), true);
        // With the real operand the same raw value gives 200/10^1, shown as "20.0", and the mark
        // is gone.
        QCOMPARE(dat()->records.value(K1).CurrentValue, QStringLiteral("20.0"));
        QVERIFY(!dat()->isScaledByStandIn(K1));
    }
}

// References in a formula are six hex digits in brackets, in either letter case. Each is replaced
// by the current value, or by 2 when there is no usable one, and allResolved then turns false: an
// empty value makes N*[20810F]/10 into N*2/10.
void TestDat::resolveFormula_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("current"); // CurrentValue of 0x20810F
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<bool>("readOk"); // the last read of 0x20810F succeeded
    QTest::addColumn<bool>("allResolved");
    QTest::newRow("value") << "N*[20810F]/10" << "5" << "N*5/10" << true << true;
    QTest::newRow("empty value") << "N*[20810F]/10" << "" << "N*2/10" << true << false;
    QTest::newRow("no record") << "N*[20810E]/10" << "5" << "N*2/10" << true << false;
    // Negative values are put in parentheses, since N--3 would not be the intended subtraction.
    QTest::newRow("negative value") << "N-[20810F]" << "-3" << "N-(-3)" << true << true;
    QTest::newRow("non-numeric value") << "N*[20810F]" << "abc" << "N*2" << true << false;
    QTest::newRow("lower-case digits") << "N*[20810f]" << "5" << "N*5" << true << true;
    QTest::newRow("every occurrence") << "[20810F]+[20810F]" << "4" << "4+4" << true << true;
    // Bracketed text that is not exactly six hex digits is no reference. It stays in the formula
    // and does not count as unresolved, so allResolved is true.
    QTest::newRow("nine digits untouched") << "N*[120810F0F]" << "5" << "N*[120810F0F]" << true << true;
    QTest::newRow("other characters untouched") << "N*[0x20810F]" << "5" << "N*[0x20810F]" << true << true;
    QTest::newRow("empty formula") << "" << "5" << "" << true << true;
    QTest::newRow("no reference") << "N/100" << "5" << "N/100" << true << true;
    // The text of a failed read (the reply's function byte) is never an operand.
    QTest::newRow("failed read") << "N*[20810F]/10" << "3" << "N*2/10" << false << false;
}

void TestDat::resolveFormula()
{
    QFETCH(QString, formula);
    QFETCH(QString, current);
    QFETCH(QString, resolved);
    QFETCH(bool, readOk);
    QFETCH(bool, allResolved);
    // 0x20810F is the one record loaded; 20810E in the "no record" case is therefore unknown.
    QVERIFY(load({keyRow(0x20810F)}));
    dat()->processRecvData(0x20810F, current, readOk);
    // Starts as false, so a true result must have been set by the call.
    bool all = false;
    QCOMPARE(dat()->resolveFormula(formula, &all), resolved);
    QCOMPARE(all, allResolved);
}

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file and not in a header.
MV_TEST_MAIN(TestDat)
#include "tst_dat.moc"
