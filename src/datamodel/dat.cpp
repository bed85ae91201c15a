/*
 * Loads the parameter dictionary and the instruction texts from two SQLite files, serves them in
 * the current language and keeps the last value read for each parameter. Loading fills records,
 * keyed by the number made from Index and SubIndex, and modbusToKey, which leads from a register
 * address to that key. Received values arrive by signal in processRecvData, which stores the text
 * and recomputes limits that are formulas over other parameters. Formulas name parameters as
 * bracketed hexadecimal keys; resolveFormula and evaluateLimit replace these by stored values and
 * treat an unread one differently. Values scaled while a formula input was unread are remembered
 * in m_standInScaled and dropped once the input is known. init has to run before lookups can find
 * anything.
 */
#include "dat.h"

#include "dataconvert.h"
#include "formulaevaluator.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "mysubject.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Names the Qt connection that loadInstructions opens and the destructor removes; the parameter
// dictionary goes through the SQLite C interface and never uses it.
const QString kInstructionConnection = QStringLiteral("instruction_dat_connection");
// The dictionaries are only ever read; a missing file must not be created.
const QString kReadOnly = QStringLiteral("QSQLITE_OPEN_READONLY");

// Pairs a column of Sheet1 with the DatRecord member it fills, so loadDat handles plain text
// columns in one loop. A new text column needs a row in the table below and a field, but no new
// loading code.
struct TextColumn
{
    const char *column;
    // Pointer to member: it is applied to a record with .* and selects the field to write.
    QString DatRecord::*field;
};

// The same pairing for cells that hold several lines and become a list of options.
struct ListColumn
{
    const char *column;
    QStringList DatRecord::*field;
};

// "Index", "Max" and "Min" are handled on their own.
const TextColumn kTextColumns[] = {
    {"SubIndex", &DatRecord::SubIndex},
    {"ObjectName", &DatRecord::ObjectName},
    {"ObjectNameCh", &DatRecord::ObjectNameCh},
    {"ObjectNameFr", &DatRecord::ObjectNameFr},
    {"ObjectNameDe", &DatRecord::ObjectNameDe},
    {"ObjectNameRu", &DatRecord::ObjectNameRu},
    {"ObjectNameEs", &DatRecord::ObjectNameEs},
    {"ObjectNamePt", &DatRecord::ObjectNamePt},
    {"ObjectNameTr", &DatRecord::ObjectNameTr},
    {"ObjectNameHi", &DatRecord::ObjectNameHi},
    {"ObjectNameKo", &DatRecord::ObjectNameKo},
    {"ObjectNameJa", &DatRecord::ObjectNameJa},
    {"ObjectNameAr", &DatRecord::ObjectNameAr},
    {"ObjectNameCh", &DatRecord::ObjectNameTw},
    {"DataType", &DatRecord::DataType},
    {"Attribute", &DatRecord::Attribute},
    {"CommentCh", &DatRecord::CommentCh},
    {"Comment", &DatRecord::Comment},
    {"CommentDE", &DatRecord::CommentDE},
    {"CommentES", &DatRecord::CommentES},
    {"CommentPT", &DatRecord::CommentPT},
    {"CommentTR", &DatRecord::CommentTR},
    {"CommentFR", &DatRecord::CommentFR},
    {"CommentRU", &DatRecord::CommentRU},
    {"CommentHI", &DatRecord::CommentHI},
    {"CommentKO", &DatRecord::CommentKO},
    {"CommentJA", &DatRecord::CommentJA},
    {"CommentAR", &DatRecord::CommentAR},
    {"Modbus", &DatRecord::Modbus},
    {"Size", &DatRecord::Size},
    {"Unit", &DatRecord::Unit},
    {"Default", &DatRecord::Default},
    {"Adjustable properties", &DatRecord::AdjustableProperties},
    {"Display base", &DatRecord::DisplayBase},
    {"Formula1", &DatRecord::Formula1},
    {"Formula2", &DatRecord::Formula2},
    {"FuncCode", &DatRecord::FuncCode},
};

// Each of these cells passes through optionList, one option per line. There is no separate entry
// for Traditional Chinese; localizedOptions gives it the ComboboxCh list.
const ListColumn kListColumns[] = {
    {"ComboboxCh", &DatRecord::ComboboxCh},
    {"Combobox", &DatRecord::Combobox},
    {"ComboboxDE", &DatRecord::ComboboxDE},
    {"ComboboxES", &DatRecord::ComboboxES},
    {"ComboboxPT", &DatRecord::ComboboxPT},
    {"ComboboxTR", &DatRecord::ComboboxTR},
    {"ComboboxFR", &DatRecord::ComboboxFR},
    {"ComboboxRU", &DatRecord::ComboboxRU},
    {"ComboboxHI", &DatRecord::ComboboxHI},
    {"ComboboxKO", &DatRecord::ComboboxKO},
    {"ComboboxJA", &DatRecord::ComboboxJA},
    {"ComboboxAR", &DatRecord::ComboboxAR},
};

// Without these every row would load under a wrong key. Any other column the
// table lacks reads as empty text.
const char *const kKeyColumns[] = {"Index", "SubIndex"};

// Pairs a column of the instruction table with its InstructionRecord member. Key is not in the
// table, because loadInstructions reads it first to decide whether the row is kept.
struct InstructionColumn
{
    const char *column;
    QString InstructionRecord::*field;
};

// Every language has two columns, the second with a trailing 1; instructionText reads the first
// and instructionText1 the second.
const InstructionColumn kInstructionColumns[] = {
    {"TextCH", &InstructionRecord::TextCH},   {"Text", &InstructionRecord::Text},
    {"TextFR", &InstructionRecord::TextFR},   {"TextDE", &InstructionRecord::TextDE},
    {"TextRU", &InstructionRecord::TextRU},   {"TextES", &InstructionRecord::TextES},
    {"TextPT", &InstructionRecord::TextPT},   {"TextTR", &InstructionRecord::TextTR},
    {"TextHI", &InstructionRecord::TextHI},   {"TextKO", &InstructionRecord::TextKO},
    {"TextJA", &InstructionRecord::TextJA},   {"TextAR", &InstructionRecord::TextAR},
    {"TextCH1", &InstructionRecord::TextCH1}, {"Text1", &InstructionRecord::Text1},
    {"TextFR1", &InstructionRecord::TextFR1}, {"TextDE1", &InstructionRecord::TextDE1},
    {"TextRU1", &InstructionRecord::TextRU1}, {"TextES1", &InstructionRecord::TextES1},
    {"TextPT1", &InstructionRecord::TextPT1}, {"TextTR1", &InstructionRecord::TextTR1},
    {"TextHI1", &InstructionRecord::TextHI1}, {"TextKO1", &InstructionRecord::TextKO1},
    {"TextJA1", &InstructionRecord::TextJA1}, {"TextAR1", &InstructionRecord::TextAR1},
};

// A NULL cell and a column that the table lacks both read as empty text.
QString cell(const QSqlQuery &query, int column)
{
    // QSqlRecord::indexOf gives -1 for a column that does not exist, which is the case caught
    // here.
    return column < 0 ? QString() : query.value(column).toString();
}

// Blank lines vanish, so "Off\n\nOn\n" gives the two entries "Off" and "On", and "On" has position
// 1 rather than 2.
QStringList optionList(const QString &text)
{
    if (text.isEmpty())
        return QStringList();
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Asked anew on each lookup, so a language switch takes effect in the next localized call without
// anything being stored here.
QString currentLanguage()
{
    return MyLinguist::instance()->currentLanguage();
}

// Atomic, because instance() may be entered by several threads before the object exists.
std::atomic<Dat *> s_instance{nullptr};

} // namespace

// Creates the object on first use without a lock. Threads that arrive together may each build one,
// but the exchange lets a single pointer in and the others are deleted, so all callers get the
// same object.
Dat *Dat::instance()
{
    // Acquire pairs with the release half of the exchange below, so a thread that sees the pointer
    // also sees the finished object behind it.
    Dat *existing = s_instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    Dat *created = new Dat;
    Dat *expected = nullptr;
    // Succeeds only while the pointer is still null. On failure it writes the pointer already
    // stored into expected, which is what the losing thread returns.
    if (s_instance.compare_exchange_strong(expected, created, std::memory_order_acq_rel))
        return created;
    delete created;
    return expected;
}

// Sets the paths and subscribes to received values but loads nothing; that is left to init. Both
// paths are relative, so they depend on the working directory of the process.
Dat::Dat(QObject *parent)
    : QObject(parent),
      datPath(QStringLiteral("./MVDriver.dat")),
      instructionPath(QStringLiteral("./instruction.dat"))
{
    connect(MySubject::instance(), &MySubject::sigUpdateData, this, &Dat::processRecvData,
            Qt::UniqueConnection);
}

// Removes the connection that loadInstructions leaves open after reading.
Dat::~Dat()
{
    if (QSqlDatabase::contains(kInstructionConnection)) {
        // The false keeps Qt from opening the connection just to close it. The handle is a
        // temporary that is gone by the next line, as removeDatabase expects no QSqlDatabase copy
        // to be in use.
        QSqlDatabase::database(kInstructionConnection, false).close();
        QSqlDatabase::removeDatabase(kInstructionConnection);
    }
}

// The two loads are independent: if one gives up, the other still runs. Neither reports a result
// to the caller.
void Dat::init()
{
    loadDat(datPath);
    loadInstructions();
}

namespace {

// The text of one cell: a NULL cell and a column the table lacks read as
// empty text. Read straight from SQLite's row buffer, without the variant
// and copies of a driver in between: a language switch reloads all of it.
// A REAL cell reads as the Qt driver gives it, the shortest form of the
// number ("100", not SQLite's "100.0").
QString realText(sqlite3_stmt *statement, int column)
{
    return QString::number(sqlite3_column_double(statement, column), 'g',
                           QLocale::FloatingPointShortest);
}

// Converts one cell by its storage type. It serves the columns that differ from row to row;
// repeating ones go through SharedCells instead.
QString cellText(sqlite3_stmt *statement, int column)
{
    if (column < 0)
        return QString();
    // The type is asked before the text is fetched, since sqlite3_column_text may convert the cell
    // and the type is undefined afterwards.
    if (sqlite3_column_type(statement, column) == SQLITE_FLOAT)
        return realText(statement, column);
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    if (!text)
        return QString();
    // The byte count is taken after sqlite3_column_text, so it is the length of the UTF-8 text
    // just obtained.
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

// A "[" later followed by a "]" on the same line: a limit expression.
bool isLimitExpression(const QString &text)
{
    // Scans from each "[" to the next "]" or line end. "[607200]*2" is an expression, "[6072" is
    // not, and neither is a "[" whose "]" stands on the next line. This agrees with
    // limitReference, whose dot does not match a line break.
    const int n = text.size();
    for (int i = text.indexOf(QLatin1Char('[')); i >= 0 && i < n;) {
        int j = i + 1;
        while (j < n && text.at(j) != QLatin1Char(']') && text.at(j) != QLatin1Char('\n'))
            ++j;
        if (j < n && text.at(j) == QLatin1Char(']'))
            return true;
        // Only a line break or the end of the text leads here. The search resumes from that point,
        // and at the end of the text indexOf gives -1 and ends the loop.
        i = text.indexOf(QLatin1Char('['), j);
    }
    return false;
}

// Cells that repeat across rows (types, units, limits, formulas, option
// lists) are made once and shared by every record that holds the same text,
// which saves most of the allocations of a load and of freeing it again.
template <typename T>
class SharedCells
{
public:
    // Returns the value made from a cell, calling make once for each distinct text. The cache is
    // keyed by the text alone, so one SharedCells object must always be given the same make, or a
    // later caller would get a value built by another function.
    template <typename Make>
    T get(sqlite3_stmt *statement, int column, Make make)
    {
        if (column < 0)
            return T();
        // Numbers stored as REAL bypass the cache: their text is formed by realText and not by
        // SQLite, so the raw bytes would be the wrong key.
        if (sqlite3_column_type(statement, column) == SQLITE_FLOAT)
            return make(realText(statement, column));
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        if (!text)
            return T();
        const int size = sqlite3_column_bytes(statement, column);
        // Empty text is answered with an empty value directly, without a place in the cache.
        if (size == 0)
            return T();
        // Wraps the row buffer without copying it, so a hit costs no allocation for the key. The
        // view is good only until the statement moves on and must not be stored.
        const QByteArray probe = QByteArray::fromRawData(text, size);
        const auto it = m_made.constFind(probe);
        if (it != m_made.constEnd())
            return it.value();
        const QByteArray key(text, size); // a deep copy: the row buffer moves on
        const T value = make(QString::fromUtf8(text, size));
        m_made.insert(key, value);
        return value;
    }

private:
    // Raw UTF-8 bytes of a cell to the value made from them. The value types are implicitly shared
    // by Qt, so records keep their data after the cache is gone.
    QHash<QByteArray, T> m_made;
};

// Lets unique_ptr finalize the statement on each way out of loadDat.
struct StatementCloser
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
// Deleter for the connection; sqlite3_close_v2 accepts a null pointer.
struct DatabaseCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};

} // namespace

// Rebuilds records and modbusToKey from Sheet1. A missing file or a failing query empties the
// dictionary, while a file that cannot be opened or lacks a key column leaves it unchanged. A
// successful reload starts from fresh records, so values read from the drive earlier are gone.
void Dat::loadDat(QString path)
{
    qDebug().noquote() << QStringLiteral("正在加载数据文件：") + path;

    // A missing file reads as a database without the table: nothing is
    // created on disk and the dictionary ends up empty.
    if (!QFileInfo(path).isFile()) {
        records.clear();
        modbusToKey.clear();
        m_standInScaled.clear();
        qDebug().noquote() << QStringLiteral("准备查询失败");
        return;
    }

    sqlite3 *rawDb = nullptr;
    // Read only, and by this thread alone: no locking per call.
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &rawDb,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // Takes ownership before the result is checked, because SQLite usually hands back a connection
    // that must be closed even when opening fails.
    std::unique_ptr<sqlite3, DatabaseCloser> db(rawDb);
    if (opened != SQLITE_OK) {
        qDebug().noquote() << QStringLiteral("打开dat文件失败");
        return;
    }

    sqlite3_stmt *rawStatement = nullptr;
    // SQLite reads the file lazily, so a file that is no database usually passes the open call and
    // is noticed here, as is one without the table Sheet1.
    if (sqlite3_prepare_v2(db.get(), "select * from Sheet1", -1, &rawStatement, nullptr)
            != SQLITE_OK
        || !rawStatement) {
        records.clear();
        modbusToKey.clear();
        m_standInScaled.clear();
        qDebug().noquote() << QStringLiteral("准备查询失败");
        return;
    }
    // Declared after db and therefore destroyed before it: the statement is finalized while its
    // connection is still open.
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement(rawStatement);

    // Column names are matched without regard to letter case, as SQLite and
    // the instruction loader do; the first of two equal names wins.
    QHash<QString, int> columnOf;
    const int columnCount = sqlite3_column_count(statement.get());
    // Runs from the last column to the first, because insert overwrites: if columns 2 and 5 share
    // a name, 5 goes in first and 2 replaces it.
    for (int c = columnCount - 1; c >= 0; --c)
        columnOf.insert(QString::fromUtf8(sqlite3_column_name(statement.get(), c)).toLower(), c);
    // Gives -1 for a column the table lacks, which cellText and SharedCells turn into empty text.
    auto column = [&](const char *name) {
        return columnOf.value(QString::fromLatin1(name).toLower(), -1);
    };
    // Judged before anything is cleared: a file that cannot be used leaves
    // the dictionary as it was, so the windows keep their names and limits.
    QStringList missing;
    for (const char *name : kKeyColumns) {
        if (column(name) < 0)
            missing << QString::fromLatin1(name);
    }
    if (!missing.isEmpty()) {
        // Joined with quotes on both sides, so two missing names read as "Index", "SubIndex" in
        // the log and in the message.
        const QString columns = QLatin1Char('"') + missing.join(QStringLiteral("\", \""))
                                + QLatin1Char('"');
        qWarning().noquote() << QStringLiteral("Dictionary %1 lacks the column(s) %2; "
                                               "nothing was loaded from it.")
                                    .arg(path, columns);
        const QString kept = records.isEmpty()
                                 ? tr("No parameters were loaded.")
                                 : tr("The parameters loaded before are kept.");
        MyMessageBox::warning(nullptr, tr("Warning"),
                              tr("The parameter dictionary %1 cannot be used: it has no column "
                                 "%2. %3")
                                  .arg(QDir::toNativeSeparators(path), columns, kept));
        return;
    }

    records.clear();
    modbusToKey.clear();
    m_standInScaled.clear();

    const int indexColumn = column("Index");
    const int maxColumn = column("Max");
    const int minColumn = column("Min");
    constexpr size_t textCount = sizeof kTextColumns / sizeof kTextColumns[0];
    constexpr size_t listCount = sizeof kListColumns / sizeof kListColumns[0];
    int textColumns[textCount];
    int listColumns[listCount];
    // Column positions are looked up once, so the row loop works with numbers and does no name
    // search per cell.
    for (size_t i = 0; i < textCount; ++i)
        textColumns[i] = column(kTextColumns[i].column);
    for (size_t i = 0; i < listCount; ++i)
        listColumns[i] = column(kListColumns[i].column);

    // Names and comments are one per row; everything else repeats.
    bool sharedText[textCount];
    for (size_t i = 0; i < textCount; ++i) {
        const QLatin1String name(kTextColumns[i].column);
        // FuncCode and Modbus are left out along with names and comments: a cache of texts that
        // hardly repeat would cost a lookup and a key copy per row and share little.
        sharedText[i] = !name.startsWith(QLatin1String("ObjectName"))
                        && !name.startsWith(QLatin1String("Comment"))
                        && name != QLatin1String("FuncCode") && name != QLatin1String("Modbus");
    }
    // A column that feeds two fields ("ObjectNameCh") is read once.
    int sameAs[textCount];
    for (size_t i = 0; i < textCount; ++i) {
        sameAs[i] = -1;
        // Looks for an earlier field fed by the same column. ObjectNameTw, for instance, finds the
        // entry of ObjectNameCh. The test for >= 0 keeps absent columns, which all have position
        // -1, from being paired with each other.
        for (size_t j = 0; j < i && textColumns[i] >= 0; ++j) {
            if (textColumns[j] == textColumns[i]) {
                sameAs[i] = int(j);
                break;
            }
        }
    }
    // One cache per column; those of columns that are not shared stay empty. limitCells serves
    // Index, Max and Min together, which works because all three use asText.
    std::vector<SharedCells<QString>> textCells(textCount);
    std::vector<SharedCells<QStringList>> listCells(listCount);
    SharedCells<QString> limitCells;
    const auto asText = [](const QString &text) { return text; };

    int count = 0;
    int row = 0;
    int stopRow = 0;     // the row with an empty Index, 1-based
    int rowsNotRead = 0; // rows after it that have an Index
    int step = SQLITE_ROW;
    records.reserve(1024);
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        ++row;
        sqlite3_stmt *st = statement.get();
        // After the end row the loop goes on only to count rows that carry an Index, for the
        // warning below; nothing more is stored.
        if (stopRow) {
            if (!cellText(st, indexColumn).isEmpty())
                ++rowsNotRead;
            continue;
        }
        DatRecord record;
        record.Index = limitCells.get(st, indexColumn, asText);
        if (record.Index.isEmpty()) {
            // The dictionary ends at the first row without an Index. Blank
            // rows at the end of a sheet are normal; real rows after it are
            // lost, and that is said below.
            stopRow = row;
            continue;
        }
        for (size_t i = 0; i < textCount; ++i) {
            if (sameAs[i] >= 0) {
                // The source entry comes earlier in the table, so its field in this record is
                // already filled.
                record.*(kTextColumns[i].field) = record.*(kTextColumns[sameAs[i]].field);
                continue;
            }
            record.*(kTextColumns[i].field) = sharedText[i]
                                                  ? textCells[i].get(st, textColumns[i], asText)
                                                  : cellText(st, textColumns[i]);
        }
        for (size_t i = 0; i < listCount; ++i)
            record.*(kListColumns[i].field) = listCells[i].get(st, listColumns[i], optionList);

        // A limit goes to one of two fields. "100" is stored in Max at once; "[607200]*2" is
        // stored in MaxExpression and Max stays empty until processRecvData can compute it. Min
        // works the same way.
        QString max = limitCells.get(st, maxColumn, asText);
        if (isLimitExpression(max))
            record.MaxExpression = std::move(max);
        else
            record.Max = std::move(max);
        QString min = limitCells.get(st, minColumn, asText);
        if (isLimitExpression(min))
            record.MinExpression = std::move(min);
        else
            record.Min = std::move(min);

        // Index and SubIndex are joined as text before the conversion, so "6072" and "00" are read
        // as "607200". Both numbers are computed before the record is moved from.
        const uint key = DataConvert::hexToUInt(record.Index + record.SubIndex);
        const ushort modbus = ushort(DataConvert::hexToUInt(record.Modbus) & 0xFFFF);
        // If two rows give the same key the later one replaces the earlier, and a register address
        // used twice leads to the later row. count counts rows, so it can exceed the size of
        // records.
        records[key] = std::move(record);
        modbusToKey.insert(modbus, key);
        ++count;
    }
    if (step != SQLITE_DONE) {
        qDebug().noquote() << QStringLiteral("执行查询失败");
        return;
    }
    // Blank rows at the end of the sheet leave rowsNotRead at 0 and cause no warning.
    if (rowsNotRead > 0) {
        qWarning().noquote() << QStringLiteral(
                                    "Dictionary %1: row %2 has an empty Index, so reading "
                                    "stopped there; %3 later rows were not loaded.")
                                    .arg(path)
                                    .arg(stopRow)
                                    .arg(rowsNotRead);
    }
    qDebug().noquote() << QStringLiteral("加载完成，共读取") << count
                       << QStringLiteral("条地址记录");
}

// Reads the instruction table through Qt's SQL layer. A missing or unopenable file leaves the
// texts loaded before in place; once the file is open they are cleared, so a failing query ends
// with none.
void Dat::loadInstructions()
{
    if (!QFileInfo(instructionPath).isFile()) {
        qDebug().noquote() << QStringLiteral("instruction.dat文件不存在:") + instructionPath;
        return;
    }
    // A second load finds the named connection and reuses it, since adding the name again would
    // replace a connection in use. The false fetches it without opening it.
    QSqlDatabase db = QSqlDatabase::contains(kInstructionConnection)
                          ? QSqlDatabase::database(kInstructionConnection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                      kInstructionConnection);
    // Database name and options take effect only when the connection is opened, so an open one has
    // to be closed before they are set.
    if (db.isOpen())
        db.close();
    db.setDatabaseName(instructionPath);
    db.setConnectOptions(kReadOnly);
    if (!db.open()) {
        qDebug().noquote() << QStringLiteral("打开instruction.dat文件失败:") + db.lastError().text();
        return;
    }

    instructions.clear();

    QSqlQuery query(db);
    // Rows are visited once in order, so Qt need not cache those already passed; it has to be set
    // before exec.
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("select * from Sheet1"))) {
        qDebug().noquote() << QStringLiteral("准备查询instruction Sheet1失败:")
                                  + query.lastError().text();
        return;
    }
    if (!query.exec()) {
        qDebug().noquote() << QStringLiteral("执行查询instruction Sheet1失败:")
                                  + query.lastError().text();
        return;
    }
    const QSqlRecord columns = query.record();
    const int keyColumn = columns.indexOf(QStringLiteral("Key"));
    constexpr size_t n = sizeof kInstructionColumns / sizeof kInstructionColumns[0];
    int textColumns[n];
    for (size_t i = 0; i < n; ++i)
        textColumns[i] = columns.indexOf(QLatin1String(kInstructionColumns[i].column));

    int count = 0;
    while (query.next()) {
        InstructionRecord record;
        record.Key = cell(query, keyColumn);
        // Unlike in loadDat, a row without a key is skipped and reading goes on. If the table has
        // no Key column, every row is skipped.
        if (record.Key.isEmpty())
            continue;
        for (size_t i = 0; i < n; ++i)
            record.*(kInstructionColumns[i].field) = cell(query, textColumns[i]);
        // A repeated Key keeps the last row read.
        instructions.insert(record.Key, record);
        ++count;
    }
    qDebug().noquote() << QStringLiteral("instruction加载完成，共读取") << count
                       << QStringLiteral("条文本记录");
}

// Forgets the values and read errors but not the dictionary. Max and Min computed from earlier
// values stay until they are computed again.
void Dat::clearAllCurrentValues()
{
    m_standInScaled.clear();
    for (auto it = records.begin(); it != records.end(); ++it) {
        it->CurrentValue.clear();
        it->ReadError = false;
    }
    qDebug().noquote() << QStringLiteral("clearAllCurrentValues");
}

// Falls back when a translation is empty: the language's own name, then ObjectName, then
// ObjectNameCh. Chinese starts with its own name and ends with ObjectName. An unknown key, or a
// record with no name at all, gives empty text.
QString Dat::localizedName(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    if (it == records.constEnd())
        return QString();
    const DatRecord &r = it.value();
    const QString language = currentLanguage();

    // Takes pointers so that only the name chosen is copied.
    auto firstOf = [](std::initializer_list<const QString *> fields) {
        for (const QString *field : fields) {
            if (!field->isEmpty())
                return *field;
        }
        return QString();
    };
    if (language == LanguageKey::Chinese)
        return firstOf({&r.ObjectNameCh, &r.ObjectName});
    if (language == LanguageKey::TraditionalChinese)
        return firstOf({&r.ObjectNameTw, &r.ObjectNameCh, &r.ObjectName});

    // Stays null for a language without a field of its own, which then reads ObjectName first.
    const QString *own = nullptr;
    if (language == LanguageKey::French)
        own = &r.ObjectNameFr;
    else if (language == LanguageKey::German)
        own = &r.ObjectNameDe;
    else if (language == LanguageKey::Russian)
        own = &r.ObjectNameRu;
    else if (language == LanguageKey::Spanish)
        own = &r.ObjectNameEs;
    else if (language == LanguageKey::Portuguese)
        own = &r.ObjectNamePt;
    else if (language == LanguageKey::Turkish)
        own = &r.ObjectNameTr;
    else if (language == LanguageKey::Hindi)
        own = &r.ObjectNameHi;
    else if (language == LanguageKey::Korean)
        own = &r.ObjectNameKo;
    else if (language == LanguageKey::Japanese)
        own = &r.ObjectNameJa;
    else if (language == LanguageKey::Arabic)
        own = &r.ObjectNameAr;
    if (own)
        return firstOf({own, &r.ObjectName, &r.ObjectNameCh});
    return firstOf({&r.ObjectName, &r.ObjectNameCh});
}

// Chooses a list by language alone. Unlike localizedName there is no fallback, so an untranslated
// list comes back empty; Combobox serves the languages not named here.
QStringList Dat::localizedOptions(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    if (it == records.constEnd())
        return QStringList();
    const DatRecord &r = it.value();
    const QString language = currentLanguage();
    if (language == LanguageKey::Chinese || language == LanguageKey::TraditionalChinese)
        return r.ComboboxCh;
    if (language == LanguageKey::German)
        return r.ComboboxDE;
    if (language == LanguageKey::Spanish)
        return r.ComboboxES;
    if (language == LanguageKey::Portuguese)
        return r.ComboboxPT;
    if (language == LanguageKey::Turkish)
        return r.ComboboxTR;
    if (language == LanguageKey::French)
        return r.ComboboxFR;
    if (language == LanguageKey::Russian)
        return r.ComboboxRU;
    if (language == LanguageKey::Hindi)
        return r.ComboboxHI;
    if (language == LanguageKey::Korean)
        return r.ComboboxKO;
    if (language == LanguageKey::Japanese)
        return r.ComboboxJA;
    if (language == LanguageKey::Arabic)
        return r.ComboboxAR;
    return r.Combobox;
}

// Works like localizedOptions: an empty comment in the chosen language is returned as empty, and
// Comment serves languages not named here.
QString Dat::localizedComment(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    if (it == records.constEnd())
        return QString();
    const DatRecord &r = it.value();
    const QString language = currentLanguage();
    if (language == LanguageKey::Chinese || language == LanguageKey::TraditionalChinese)
        return r.CommentCh;
    if (language == LanguageKey::German)
        return r.CommentDE;
    if (language == LanguageKey::Spanish)
        return r.CommentES;
    if (language == LanguageKey::Portuguese)
        return r.CommentPT;
    if (language == LanguageKey::Turkish)
        return r.CommentTR;
    if (language == LanguageKey::French)
        return r.CommentFR;
    if (language == LanguageKey::Russian)
        return r.CommentRU;
    if (language == LanguageKey::Hindi)
        return r.CommentHI;
    if (language == LanguageKey::Korean)
        return r.CommentKO;
    if (language == LanguageKey::Japanese)
        return r.CommentJA;
    if (language == LanguageKey::Arabic)
        return r.CommentAR;
    return r.Comment;
}

// Translates one of three fixed phrases from the dictionary. The match is exact, including letter
// case; other text, and a language that is not in the table, gets the dictionary's own wording.
QString Dat::localizedAdjustability(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    if (it == records.constEnd())
        return QString();
    const QString value = it->AdjustableProperties;
    // Index into the three texts of a table row: 0 at any time, 1 only at stop, 2 unchangeable.
    // The order of the texts must follow it.
    int which = -1;
    if (value == QLatin1String("Changeable at any time"))
        which = 0;
    else if (value == QLatin1String("Changeable only at stop"))
        which = 1;
    else if (value == QLatin1String("Unchangeable"))
        which = 2;
    if (which < 0)
        return value;

    struct Texts
    {
        // A reference, so the language constants must live as long as this static table.
        const QString &language;
        const char *texts[3];
    };
    static const Texts table[] = {
        {LanguageKey::Chinese, {"实时更改", "停机更改", "不可更改"}},
        {LanguageKey::TraditionalChinese, {"实时更改", "停机更改", "不可更改"}},
        {LanguageKey::German, {"Online-Änderung", "Änderung im Stillstand", "Gesperrt"}},
        {LanguageKey::Spanish, {"Cambio en tiempo real", "Cambio en modo parada", "Bloqueado"}},
        {LanguageKey::Portuguese, {"Alteração em tempo real", "Alteração em parada", "Bloqueado"}},
        {LanguageKey::Turkish,
         {"Gerçek zamanlı değişiklik", "Makine durdurma değişikliği", "Kilitli"}},
        {LanguageKey::French,
         {"Modification en temps réel", "Modification à l'arrêt machine", "Verrouillé"}},
        {LanguageKey::Russian,
         {"Изменение в реальном времени", "Изменение при остановке оборудования",
          "Заблокировано"}},
        {LanguageKey::Hindi, {"रियल-टाइम परिवर्तन", "स्टॉप मोड परिवर्तन", "लॉक"}},
        {LanguageKey::Korean, {"실시간 변경", "정지 상태 변경", "잠김"}},
        {LanguageKey::Japanese, {"リアルタイム変更", "停止時変更", "ロック"}},
        {LanguageKey::Arabic, {"تغيير فوري ", "تغيير عند إيقاف الآلة ", "مغلق "}},
    };
    const QString language = currentLanguage();
    for (const Texts &t : table) {
        if (t.language == language)
            return QString::fromUtf8(t.texts[which]);
    }
    return value;
}

namespace {

// The two texts of an instruction row in each language that has columns of its
// own; any other language, "Traditional_Chinese" included, reads English.
struct InstructionLanguageTexts
{
    // Holds the address and not the text, so building the table does not depend on the language
    // constants being constructed first.
    const QString *language;
    QString InstructionRecord::*first;
    QString InstructionRecord::*second;
};

const InstructionLanguageTexts kInstructionLanguages[] = {
    {&LanguageKey::Chinese, &InstructionRecord::TextCH, &InstructionRecord::TextCH1},
    {&LanguageKey::French, &InstructionRecord::TextFR, &InstructionRecord::TextFR1},
    {&LanguageKey::German, &InstructionRecord::TextDE, &InstructionRecord::TextDE1},
    {&LanguageKey::Russian, &InstructionRecord::TextRU, &InstructionRecord::TextRU1},
    {&LanguageKey::Spanish, &InstructionRecord::TextES, &InstructionRecord::TextES1},
    {&LanguageKey::Portuguese, &InstructionRecord::TextPT, &InstructionRecord::TextPT1},
    {&LanguageKey::Turkish, &InstructionRecord::TextTR, &InstructionRecord::TextTR1},
    {&LanguageKey::Hindi, &InstructionRecord::TextHI, &InstructionRecord::TextHI1},
    {&LanguageKey::Korean, &InstructionRecord::TextKO, &InstructionRecord::TextKO1},
    {&LanguageKey::Japanese, &InstructionRecord::TextJA, &InstructionRecord::TextJA1},
    {&LanguageKey::Arabic, &InstructionRecord::TextAR, &InstructionRecord::TextAR1},
};

} // namespace

// Common part of instructionText and instructionText1; second picks the column. An empty
// translation falls back to Text or Text1, whereas an unknown key gives empty text.
QString Dat::instructionTextOf(const QString &key, bool second) const
{
    if (key.isEmpty())
        return QString();
    const auto it = instructions.constFind(key);
    if (it == instructions.constEnd())
        return QString();
    const InstructionRecord &r = it.value();
    const QString language = currentLanguage();
    for (const InstructionLanguageTexts &c : kInstructionLanguages) {
        if (*c.language != language)
            continue;
        const QString &own = r.*(second ? c.second : c.first);
        if (!own.isEmpty())
            return own;
        // A language has one row in the table, so after an empty translation there is nothing
        // further to look for.
        break;
    }
    return second ? r.Text1 : r.Text;
}

QString Dat::instructionText(QString key) const
{
    return instructionTextOf(key, false);
}

QString Dat::instructionText1(QString key) const
{
    return instructionTextOf(key, true);
}

namespace {

// Compares with the names in all languages, so a name still finds its parameter after the display
// language has changed. The match is exact and case-sensitive.
bool hasName(const DatRecord &r, const QString &name)
{
    return r.ObjectName == name || r.ObjectNameCh == name || r.ObjectNameFr == name
           || r.ObjectNameDe == name || r.ObjectNameRu == name || r.ObjectNameEs == name
           || r.ObjectNamePt == name || r.ObjectNameTr == name || r.ObjectNameHi == name
           || r.ObjectNameKo == name || r.ObjectNameJa == name || r.ObjectNameAr == name
           || r.ObjectNameTw == name;
}

} // namespace

// Scans all records and returns the first match in the iteration order of records; 0 means not
// found. For names that occur twice, findOfferedAddrByName lets the caller decide.
uint Dat::findAddrByName(QString name) const
{
    // An empty text would match any record with a missing translation.
    if (name.isEmpty())
        return 0;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (hasName(it.value(), name))
            return it.key();
    }
    return 0;
}

uint Dat::findOfferedAddrByName(const QString &name, const QList<uint> &offered) const
{
    // Names may occur twice in the dictionary: a key the caller offers wins
    // over the dictionary's own order.
    if (name.isEmpty())
        return 0;
    // The order of the offered list decides between equal names. A match outside the list is not
    // returned.
    for (uint key : offered) {
        auto it = records.constFind(key);
        if (it != records.constEnd() && hasName(it.value(), name))
            return key;
    }
    return 0;
}

// Compares the text exactly, so the caller must write the code as the dictionary does. 0 means not
// found.
uint Dat::findAddrByFuncCode(QString funcCode) const
{
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (it->FuncCode == funcCode)
            return it.key();
    }
    return 0;
}

namespace {

// A key named in a formula: bracketed hexadecimal digits.
const QRegularExpression &formulaReference()
{
    // Compiled once, on the first call. For "[200B01]" the first group holds "200B01" without the
    // brackets.
    static const QRegularExpression reference(QStringLiteral("\\[([0-9A-Fa-f]+)\\]"));
    return reference;
}

} // namespace

QString Dat::resolveFormula(QString formula, bool *allResolved,
                            const QHash<uint, QString> *written) const
{
    if (allResolved)
        *allResolved = true;
    if (formula.isEmpty())
        return formula;
    QString result = formula;
    QRegularExpressionMatchIterator it = formulaReference().globalMatch(formula);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        bool ok = false;
        const uint key = match.captured(1).toUInt(&ok, 16);
        if (!ok)
            continue; // more than 32 bits: leave the reference alone
        // scriptNumber gives empty text for what is not a usable number, so garbage and unread
        // values take the same path below.
        QString value = FormulaEvaluator::scriptNumber(
            written && written->contains(key) ? written->value(key) : currentValueOf(key));
        if (value.isEmpty()) {
            value = QStringLiteral("2");
            if (allResolved)
                *allResolved = false;
        }
        // Replaces every occurrence at once; if the same reference matches again later, nothing is
        // left to replace.
        result.replace(match.captured(0), value);
    }
    return result;
}

QString Dat::currentValueOf(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    // A failed read leaves the reply's function byte as its text, which is
    // no value of the parameter: it counts as not read.
    if (it == records.constEnd() || it->ReadError)
        return QString();
    return it->CurrentValue;
}

// Records whether the scale of the value about to be delivered was fully known. It must be called
// before processRecvData gets that value. One pair is held, and the next call overwrites it.
void Dat::noteDispatchedScale(uint canopenAddr, bool scaleKnown)
{
    m_dispatchedKey = canopenAddr;
    m_dispatchedScaleKnown = scaleKnown;
}

void Dat::releaseRescaled()
{
    for (auto it = m_standInScaled.begin(); it != m_standInScaled.end();) {
        const auto record = records.find(*it);
        bool known = false;
        // An empty Formula1 also counts as known, since there is no input left to wait for.
        if (record != records.end())
            resolveFormula(record->Formula1, &known);
        if (record == records.end() || known) {
            if (record != records.end()) {
                record->CurrentValue.clear();
                record->ReadError = false;
            }
            // erase returns the next position, so the iterator is advanced only in the other
            // branch.
            it = m_standInScaled.erase(it);
        } else {
            ++it;
        }
    }
}

// Stores a received value, or the text of a failed read, and then refreshes this parameter's own
// limits. Key 0 and keys not in the dictionary are ignored.
void Dat::processRecvData(uint canopenAddr, QString strData, bool isSuccess)
{
    if (canopenAddr == 0)
        return;
    auto it = records.find(canopenAddr);
    if (it == records.end())
        return;
    // Only the dispatcher's own value can be scaled by a stand-in; a value
    // stored otherwise (an offline import) is taken as it stands.
    const bool standIn = isSuccess && canopenAddr == m_dispatchedKey && !m_dispatchedScaleKnown;
    if (standIn)
        m_standInScaled.insert(canopenAddr);
    else
        m_standInScaled.remove(canopenAddr);
    // On failure the text is stored as well, but ReadError makes currentValueOf hide it from
    // formulas and limits.
    it->CurrentValue = strData;
    it->ReadError = !isSuccess;
    if (!isSuccess)
        return;
    if (!m_standInScaled.isEmpty() && !standIn)
        releaseRescaled();
    // Looked up again, because releaseRescaled calls the non-const find on records and the old
    // iterator should not be relied on across it.
    it = records.find(canopenAddr);
    QString result;
    // If an input of the expression is still unread the evaluation fails and the previous limit
    // stays.
    if (!it->MaxExpression.isEmpty() && evaluateLimitOf(canopenAddr, it->MaxExpression, &result))
        it->Max = result;
    if (!it->MinExpression.isEmpty() && evaluateLimitOf(canopenAddr, it->MinExpression, &result))
        it->Min = result;
}

namespace {

const QRegularExpression &limitReference()
{
    // The shortest match keeps "[607200]+[607300]" as two references and not one long one. It
    // accepts any text between the brackets, unlike formulaReference, which wants hexadecimal
    // digits.
    static const QRegularExpression reference(QStringLiteral("\\[(.*?)\\]"));
    return reference;
}

} // namespace

bool Dat::evaluateLimit(const QString &expression, QString *result,
                        const QHash<uint, QString> *values) const
{
    QRegularExpressionMatchIterator it = limitReference().globalMatch(expression);
    // Text without a reference is not evaluated; loadDat keeps such a limit in Max or Min
    // directly.
    if (!it.hasNext())
        return false;
    QString text = expression;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const uint key = DataConvert::hexToUInt(match.captured(1));
        // The default iterator only fills the other branch and is never dereferenced, because
        // isGiven is false when values is null.
        const auto given = values ? values->constFind(key) : QHash<uint, QString>::const_iterator();
        const bool isGiven = values && given != values->constEnd();
        // Only a finite number is pasted into the script; anything else
        // counts as not read yet.
        const QString value = FormulaEvaluator::scriptNumber(isGiven ? given.value()
                                                                     : currentValueOf(key));
        if (value.isEmpty())
            return false;
        text.replace(match.captured(0), value);
    }
    return FormulaEvaluator::evaluateExpression(text, result);
}

// Evaluates a limit and writes it with the decimals of the parameter it belongs to, so limit and
// displayed value have the same form. With two decimals, 12.5 becomes "12.50". result is written
// only on success.
bool Dat::evaluateLimitOf(uint canopenAddr, const QString &expression, QString *result,
                          const QHash<uint, QString> *written) const
{
    QString text;
    if (!evaluateLimit(expression, &text, written))
        return false;
    const auto it = records.constFind(canopenAddr);
    if (it != records.constEnd() && it->DisplayBase == QLatin1String("DEC")
        && !it->Formula1.isEmpty()) {
        bool ok = false;
        // Text that is no number is passed on as it is.
        const double number = text.toDouble(&ok);
        if (ok)
            text = QString::number(number, 'f',
                                   FormulaEvaluator::decimalPlaces(resolveFormula(it->Formula1)));
    }
    *result = text;
    return true;
}

// Lists the keys that Formula2 refers to, once each and in order of appearance. Key 0 and
// references beyond 32 bits are left out.
QList<uint> Dat::conversionReferences(uint canopenAddr) const
{
    QList<uint> keys;
    const auto record = records.constFind(canopenAddr);
    if (record == records.constEnd())
        return keys;
    QRegularExpressionMatchIterator it = formulaReference().globalMatch(record->Formula2);
    while (it.hasNext()) {
        bool ok = false;
        const uint key = it.next().captured(1).toUInt(&ok, 16);
        if (ok && key != 0 && !keys.contains(key))
            keys << key;
    }
    return keys;
}

// Lists the keys needed by the maximum and minimum expressions together. A key used in both
// appears once; fixed limits contribute nothing, as their expression fields are empty.
QList<uint> Dat::limitReferences(uint canopenAddr) const
{
    QList<uint> keys;
    const auto record = records.constFind(canopenAddr);
    if (record == records.constEnd())
        return keys;
    for (const QString &expression : {record->MaxExpression, record->MinExpression}) {
        QRegularExpressionMatchIterator it = limitReference().globalMatch(expression);
        while (it.hasNext()) {
            const uint key = DataConvert::hexToUInt(it.next().captured(1));
            if (key != 0 && !keys.contains(key))
                keys << key;
        }
    }
    return keys;
}
