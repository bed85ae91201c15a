#ifndef TST_MODBUSFIXTURE_H
#define TST_MODBUSFIXTURE_H

// Shared by the engine tests over the simulated drive: a small dictionary
// written by the test, and reading the simulator's frame log.

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace ModbusFixture {

struct Row
{
    uint key;
    QString modbus; // the "Modbus" cell as text; empty for none
    QString attribute;
    QString defaultValue;
};

inline QString hexKeyIndex(uint key)
{
    return QStringLiteral("%1").arg(key >> 8, 4, 16, QLatin1Char('0')).toUpper();
}

inline QString hexKeySub(uint key)
{
    return QStringLiteral("%1").arg(key & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// Writes table "Sheet1" (TEXT columns) with one row per entry; decimal
// display, no formulas, so a value's display text is its raw decimal number.
inline bool writeDictionary(const QString &path, const QList<Row> &rows, QString *error)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("modbusfixture"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        const QStringList columns{"Index", "SubIndex", "ObjectName", "ObjectNameCh", "DataType",
                                  "Attribute", "Modbus", "Max", "Min", "Unit", "Default",
                                  "Display base", "Formula1", "Formula2", "FuncCode"};
        QStringList defs;
        for (const QString &c : columns)
            defs << QStringLiteral("\"%1\" TEXT").arg(c);
        ok = ok && q.exec(QStringLiteral("DROP TABLE IF EXISTS Sheet1"));
        ok = ok && q.exec(QStringLiteral("CREATE TABLE Sheet1 (%1)").arg(defs.join(", ")));
        QStringList quoted, marks;
        for (const QString &c : columns) {
            quoted << QStringLiteral("\"%1\"").arg(c);
            marks << QStringLiteral("?");
        }
        for (const Row &r : rows) {
            if (!ok)
                break;
            ok = q.prepare(QStringLiteral("INSERT INTO Sheet1 (%1) VALUES (%2)")
                               .arg(quoted.join(", "), marks.join(", ")));
            const QString name = QStringLiteral("Key %1").arg(r.key, 0, 16);
            const QVariantList values{hexKeyIndex(r.key), hexKeySub(r.key), name, name,
                                      QStringLiteral("Unsigned16"), r.attribute, r.modbus,
                                      QStringLiteral("65535"), QStringLiteral("0"), QString(),
                                      r.defaultValue, QStringLiteral("DEC"), QString(), QString(),
                                      QString()};
            for (const QVariant &v : values)
                q.addBindValue(v);
            ok = ok && q.exec();
        }
        if (!ok && error)
            *error = q.lastError().text() + db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("modbusfixture"));
    return ok;
}

// The simulated drive's view of a frame it received.
inline bool isRead(const QByteArray &f)
{
    return f.size() == 8 && uchar(f.at(0)) != 0xAC && uchar(f.at(1)) == 0x03;
}
inline bool isWrite(const QByteArray &f)
{
    return f.size() == 8 && uchar(f.at(0)) != 0xAC && uchar(f.at(1)) == 0x06;
}
inline bool isScope(const QByteArray &f, uchar command)
{
    return f.size() == 8 && uchar(f.at(0)) == 0xAC && uchar(f.at(1)) == command;
}
// Register and value of a Modbus request (high byte first).
inline ushort requestRegister(const QByteArray &f)
{
    return ushort((uchar(f.at(2)) << 8) | uchar(f.at(3)));
}
inline ushort requestValue(const QByteArray &f)
{
    return ushort((uchar(f.at(4)) << 8) | uchar(f.at(5)));
}

} // namespace ModbusFixture

#endif // TST_MODBUSFIXTURE_H
