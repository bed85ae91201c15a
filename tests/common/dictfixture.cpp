/*
 * Writes small SQLite dictionaries and a settings file and records Qt messages, so a test can run
 * on rows it chose itself. Both dictionary writers hand their column list to one routine, which
 * creates the table, binds one cell per column and commits. A row is looked up by column name, so
 * a cell whose name is not in the list is never stored. Relative paths follow the current folder,
 * which therefore has to be set first. The message recorder keeps its state in file statics, so
 * only one may live at a time.
 */
#include "dictfixture.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <QtGlobal>

namespace DictFixture {

QStringList dictionaryColumns()
{
    return {
        "Index", "SubIndex", "ObjectName", "ObjectNameCh", "ObjectNameFr", "ObjectNameDe",
        "ObjectNameRu", "ObjectNameEs", "ObjectNamePt", "ObjectNameTr", "ObjectNameHi",
        "ObjectNameKo", "ObjectNameJa", "ObjectNameAr", "DataType", "Attribute", "ComboboxCh",
        "Combobox", "ComboboxDE", "ComboboxES", "ComboboxPT", "ComboboxTR", "ComboboxFR",
        "ComboboxRU", "ComboboxHI", "ComboboxKO", "ComboboxJA", "ComboboxAR", "CommentCh",
        "Comment", "CommentDE", "CommentES", "CommentPT", "CommentTR", "CommentFR", "CommentRU",
        "CommentHI", "CommentKO", "CommentJA", "CommentAR", "Modbus", "Max", "Min", "Size", "Unit",
        "Default", "Adjustable properties", "Display base", "Formula1", "Formula2", "FuncCode",
    };
}

QStringList instructionColumns()
{
    return {"Key",     "TextCH",  "Text",    "TextFR",  "TextDE",  "TextRU",  "TextES",
            "TextPT",  "TextTR",  "TextHI",  "TextKO",  "TextJA",  "TextAR",  "TextCH1",
            "Text1",   "TextFR1", "TextDE1", "TextRU1", "TextES1", "TextPT1", "TextTR1",
            "TextHI1", "TextKO1", "TextJA1", "TextAR1"};
}

// Column names need the quotes: "Display base" holds a space, and "Index" and "Default" are SQL
// keywords.
static QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

bool write(const QString &path, const QStringList &columns, const QList<Row> &rows)
{
    // SQLite would open an existing file as it is, and creating Sheet1 a second time would fail.
    QFile::remove(path);
    // addDatabase replaces a connection of the same name, so every call takes a fresh one.
    const QString connection = QStringLiteral("fixture_") + QUuid::createUuid().toString();
    bool ok = true;
    {
        // The inner block destroys db and query before removeDatabase, which otherwise warns that
        // the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open();
        if (ok) {
            QSqlQuery query(db);
            QStringList defs;
            QStringList names;
            QStringList marks;
            for (const QString &c : columns) {
                defs << quoted(c) + QStringLiteral(" TEXT");
                names << quoted(c);
                marks << QStringLiteral("?");
            }
            ok = query.exec(QStringLiteral("create table Sheet1 (%1)").arg(defs.join(',')));
            // One transaction spares SQLite a disk sync per row.
            ok = ok && db.transaction();
            ok = ok
                 && query.prepare(QStringLiteral("insert into Sheet1 (%1) values (%2)")
                                      .arg(names.join(','), marks.join(',')));
            for (const Row &row : rows) {
                if (!ok)
                    break;
                // The prepared query is reused, so each position is bound for every row; one left
                // out would keep the cell of the row before. A missing column binds a null string
                // and is stored as NULL.
                for (int i = 0; i < columns.size(); ++i) {
                    const auto it = row.constFind(columns.at(i));
                    query.bindValue(i, it == row.constEnd() ? QVariant(QVariant::String)
                                                            : QVariant(it.value()));
                }
                ok = query.exec();
            }
            if (!ok)
                qWarning() << "fixture:" << query.lastError().text();
            // After a failure the commit is skipped, and closing discards the rows inserted so
            // far.
            ok = ok && db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool writeDictionary(const QString &path, const QList<Row> &rows)
{
    return write(path, dictionaryColumns(), rows);
}

bool writeInstructions(const QString &path, const QList<Row> &rows)
{
    return write(path, instructionColumns(), rows);
}

// Splits the key into hex cells: 0x208102 gives Index "2081", SubIndex "02" and Modbus "8102". A
// cell already in extra wins, so a test can set one that disagrees with the key.
Row keyRow(uint key, const Row &extra)
{
    Row row = extra;
    if (!row.contains("Index"))
        row.insert("Index", QString::number(key >> 8, 16).toUpper().rightJustified(4, '0'));
    if (!row.contains("SubIndex"))
        row.insert("SubIndex", QString::number(key & 0xFF, 16).toUpper().rightJustified(2, '0'));
    if (!row.contains("Modbus"))
        row.insert("Modbus", QString::number(key & 0xFFFF, 16).toUpper().rightJustified(4, '0'));
    return row;
}

void setLanguage(const QString &language)
{
    QDir().mkpath(QStringLiteral("sys"));
    QFile file(QStringLiteral("sys/sys.ini"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QStringLiteral("[sys]\nlanguage=%1\n").arg(language).toUtf8());
}

bool writeProgramFiles(const QList<Row> &rows, const QList<Row> &instructions)
{
    setLanguage(QStringLiteral("English"));
    return writeDictionary(QStringLiteral("./MVDriver.dat"), rows)
        && writeInstructions(QStringLiteral("./instruction.dat"), instructions);
}

static QStringList *s_lines = nullptr;
static QtMessageHandler s_previous = nullptr;

// Passing the message on keeps the output of the handler that was installed before.
static void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_lines)
        s_lines->append(message);
    if (s_previous)
        s_previous(type, context, message);
}

// The list exists before the handler is installed, because a message can arrive at once.
LogCapture::LogCapture()
{
    delete s_lines;
    s_lines = new QStringList;
    s_previous = qInstallMessageHandler(capture);
}

// The handler is put back before the list goes, so no message is appended to a deleted list.
LogCapture::~LogCapture()
{
    qInstallMessageHandler(s_previous);
    s_previous = nullptr;
    delete s_lines;
    s_lines = nullptr;
}

QStringList LogCapture::lines() const
{
    return s_lines ? *s_lines : QStringList();
}

} // namespace DictFixture
