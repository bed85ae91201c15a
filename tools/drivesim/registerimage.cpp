/*
 * Keeps the drive's registers in memory and converts them between raw 16-bit values, text and
 * display values. load fills them from an SQLite table; addBuiltin then adds what is still absent.
 * Both index maps hold positions in m_entries, so the list and the maps must change together, and
 * a pointer to an entry should not be kept across a call that adds entries. Conversions run the
 * table's formulas as JavaScript, and a formula may read other entries, which is why defaults are
 * converted only after the rows are in.
 */
#include "registerimage.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace {

// Hexadecimal text as the program reads it: a leading "0x" and blanks removed.
bool parseHex(QString text, quint32 *out)
{
    text.remove(QLatin1Char(' '));
    if (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))
        text = text.mid(2);
    // Eight digits fill 32 bits. On failure *out is left alone, so callers set their own fallback
    // first.
    if (text.isEmpty() || text.size() > 8)
        return false;
    bool ok = false;
    const quint32 v = text.toUInt(&ok, 16);
    if (ok)
        *out = v;
    return ok;
}

// Rounds to the nearest integer and keeps the low 16 bits: -5 becomes 0xFFFB, 70000 becomes 4464.
// NaN and infinity, which have no integer to round to, give 0.
quint16 toRegister(double v)
{
    if (!std::isfinite(v))
        return 0;
    const long long n = std::llround(v);
    return static_cast<quint16>(n & 0xFFFF);
}

// A missing column reads as empty text, so a table without it still loads.
QString cell(const QSqlQuery &q, const QSqlRecord &rec, const char *name)
{
    const int i = rec.indexOf(QLatin1String(name));
    return i < 0 ? QString() : q.value(i).toString();
}

} // namespace

bool RegisterImage::load(const QString &path, QString *error)
{
    const QString connection = QStringLiteral("drivesim_dictionary");
    bool ok = false;
    {
        // The inner block exists to destroy db and the query before removeDatabase, which Qt
        // requires to find the connection no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            if (error)
                *error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("select * from Sheet1"))) {
                if (error)
                    *error = q.lastError().text();
            } else {
                ok = true;
                const QSqlRecord rec = q.record();
                while (q.next()) {
                    const QString index = cell(q, rec, "Index");
                    // The first row with a blank Index ends the table; rows below it are not read.
                    if (index.isEmpty())
                        break;
                    ++m_rowsRead;
                    quint32 key = 0;
                    // The two texts are joined as digits, not added: "2000" and "0A" give key
                    // 0x20000A.
                    if (!parseHex(index + cell(q, rec, "SubIndex"), &key))
                        key = 0;
                    quint32 reg = 0;
                    if (!parseHex(cell(q, rec, "Modbus"), &reg))
                        reg = 0;
                    Entry e;
                    e.key = key;
                    e.reg = static_cast<quint16>(reg & 0xFFFF);
                    e.writable = cell(q, rec, "Attribute") == QLatin1String("RW");
                    e.fromDictionary = true;
                    e.dataType = cell(q, rec, "DataType");
                    e.displayBase = cell(q, rec, "Display base");
                    e.formula1 = cell(q, rec, "Formula1");
                    e.formula2 = cell(q, rec, "Formula2");
                    const QString def = cell(q, rec, "Default");
                    int at = m_byKey.value(key, -1);
                    if (at < 0) {
                        at = m_entries.size();
                        m_entries.append(e);
                        m_byKey.insert(key, at);
                    } else {
                        // A repeated key replaces the earlier row in place. The old register is
                        // unmapped first, or it would go on leading to the new row's data.
                        m_byRegister.remove(m_entries[at].reg);
                        m_entries[at] = e;
                    }
                    // Defaults may refer to other keys through formulas, so they
                    // are converted once every row is known (below).
                    m_entries[at].defaultRaw = 0;
                    m_entries[at].value = 0;
                    // When two keys share a register, the later row answers for it; the earlier
                    // one can still be reached by key.
                    m_byRegister.insert(e.reg, at);
                    m_defaultTexts.insert(key, def);
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    // Two passes so that formulas naming other keys see their defaults.
    for (int pass = 0; pass < 2; ++pass) {
        // If a formula names a key further down the table, the first pass sees that key as 0 and
        // the second sees its default. Entries from addBuiltin have no default text and are
        // skipped.
        for (Entry &e : m_entries) {
            if (!e.fromDictionary)
                continue;
            e.defaultRaw = rawFromText(e, m_defaultTexts.value(e.key));
            e.value = e.defaultRaw;
        }
    }
    // True once the query has run, even if it gave no rows.
    return ok;
}

// Gives way to an entry that already has the key or the register, so it belongs after load. The
// register is the low half of the key: 0x2000600D gives 0x600D.
void RegisterImage::addBuiltin(quint32 key, bool writable, const QString &displayBase,
                               const QString &formula1, const QString &formula2)
{
    if (m_byKey.contains(key))
        return;
    Entry e;
    e.key = key;
    e.reg = static_cast<quint16>(key & 0xFFFF);
    if (m_byRegister.contains(e.reg))
        return;
    e.writable = writable;
    e.displayBase = displayBase;
    e.formula1 = formula1;
    e.formula2 = formula2;
    // Both maps take the size before the append, which is the position the new entry is about to
    // get.
    m_byKey.insert(key, m_entries.size());
    m_byRegister.insert(e.reg, m_entries.size());
    m_entries.append(e);
}

RegisterImage::Entry *RegisterImage::entryForRegister(quint16 reg)
{
    int at = m_byRegister.value(reg, -1);
    // A register that is not found is tried again with the top bit set: 0x1234 can reach the entry
    // at 0x9234. Only dictionary entries may be reached this way; built-in ones need their exact
    // number.
    if (at < 0 && !(reg & 0x8000)) {
        at = m_byRegister.value(static_cast<quint16>(reg | 0x8000), -1);
        if (at >= 0 && !m_entries[at].fromDictionary)
            at = -1;
    }
    return at < 0 ? nullptr : &m_entries[at];
}

RegisterImage::Entry *RegisterImage::entryForKey(quint32 key)
{
    const int at = m_byKey.value(key, -1);
    return at < 0 ? nullptr : &m_entries[at];
}

const RegisterImage::Entry *RegisterImage::entryForKey(quint32 key) const
{
    const int at = m_byKey.value(key, -1);
    return at < 0 ? nullptr : &m_entries[at];
}

quint16 RegisterImage::value(quint32 key, quint16 fallback) const
{
    const Entry *e = entryForKey(key);
    return e ? e->value : fallback;
}

// Like the other setters by key, this ignores an unknown key and does not look at the writable
// flag, which is checked where the bus writes.
void RegisterImage::setValue(quint32 key, quint16 value)
{
    if (Entry *e = entryForKey(key))
        e->value = value;
}

double RegisterImage::displayValue(quint32 key, double fallback) const
{
    const Entry *e = entryForKey(key);
    return e ? displayOf(*e, e->value, 0) : fallback;
}

void RegisterImage::setDisplayValue(quint32 key, double display)
{
    if (Entry *e = entryForKey(key))
        e->value = rawFromDisplay(*e, display);
}

void RegisterImage::setFromText(quint32 key, const QString &text)
{
    if (Entry *e = entryForKey(key))
        e->value = rawFromText(*e, text);
}

// Outside base DEC the text is a hexadecimal bit pattern taken without formulas, so "1F" gives 31.
// Blank or unreadable text gives 0.
quint16 RegisterImage::rawFromText(const Entry &entry, const QString &text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    if (entry.displayBase != QLatin1String("DEC")) {
        quint32 v = 0;
        return parseHex(t, &v) ? static_cast<quint16>(v & 0xFFFF) : 0;
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? rawFromDisplay(entry, d) : 0;
}

// Restores the raw defaults as load converted them; formulas are not run again.
void RegisterImage::resetToDefaults(const std::function<bool(const Entry &)> &which)
{
    for (Entry &e : m_entries) {
        if (which(e))
            e.value = e.defaultRaw;
    }
}

quint16 RegisterImage::rawFromDisplay(const Entry &entry, double display) const
{
    if (entry.displayBase != QLatin1String("DEC"))
        return toRegister(display);
    bool ok = false;
    // Formula2 leads straight from display to raw and is preferred. If it is absent or fails,
    // formula1 is inverted, and failing that the display value is just rounded.
    if (!entry.formula2.isEmpty()) {
        const double v = evaluate(entry.formula2, display, 0, &ok);
        if (ok)
            return toRegister(v);
    }
    if (!entry.formula1.isEmpty()) {
        // Display formulas are linear in N (N/100, N*Math.pow(10,-1), N*[key]/10):
        // invert a*N + b from two points.
        bool ok0 = false;
        bool ok1 = false;
        const double b = evaluate(entry.formula1, 0.0, 0, &ok0);
        const double a = evaluate(entry.formula1, 1.0, 0, &ok1) - b;
        // For N/100, b is 0 and a is 0.01, so a display of 12.5 gives 1250. A formula that does
        // not depend on N has slope 0 and cannot be inverted.
        if (ok0 && ok1 && a != 0.0 && std::isfinite(a))
            return toRegister((display - b) / a);
    }
    return toRegister(display);
}

double RegisterImage::displayOf(const Entry &entry, quint16 raw, int depth) const
{
    double v = raw;
    // The sign is restored before the formula runs, so N may be negative: 0xFFFB becomes -5 as
    // Integer16, and 0x00FE becomes -2 as Integer8.
    if (entry.dataType.startsWith(QLatin1String("Integer"))) {
        if (entry.dataType == QLatin1String("Integer16") && (raw & 0x8000))
            v = static_cast<double>(raw) - 65536.0;
        else if (entry.dataType == QLatin1String("Integer8") && (raw & 0x80))
            v = static_cast<double>(raw & 0xFF) - 256.0;
    }
    if (entry.displayBase != QLatin1String("DEC") || entry.formula1.isEmpty())
        return v;
    bool ok = false;
    const double d = evaluate(entry.formula1, v, depth, &ok);
    // A failing formula falls back to the unscaled number.
    return ok ? d : v;
}

double RegisterImage::evaluate(const QString &formula, double n, int depth, bool *ok) const
{
    *ok = false;
    QString expr = formula;
    // A bracketed key stands for that key's display value (2 when unknown, as
    // the program does for keys it has not read).
    static const QRegularExpression bracket(QStringLiteral("\\[([0-9A-Fa-f]+)\\]"));
    QRegularExpressionMatch m;
    int from = 0;
    while ((m = bracket.match(expr, from)).hasMatch()) {
        quint32 key = 0;
        QString replacement = QStringLiteral("2");
        // The depth limit stops keys that refer to each other from recursing without end; past it
        // a reference counts as 2, like an unknown key.
        if (depth < 3 && parseHex(m.captured(1), &key)) {
            if (const Entry *ref = entryForKey(key))
                replacement = QString::number(displayOf(*ref, ref->value, depth + 1), 'g', 15);
        }
        expr.replace(m.capturedStart(), m.capturedLength(), replacement);
        // The search resumes behind the inserted number, so each bracket is replaced once.
        from = m.capturedStart() + replacement.size();
    }
    // The parentheses keep a negative N valid: 100-N with -5 becomes 100-(-5), whereas 100--5
    // would not parse. Each capital N is replaced, so a formula cannot use a name containing one.
    expr.replace(QLatin1Char('N'), QStringLiteral("(") + QString::number(n, 'g', 15) + QStringLiteral(")"));
    const QJSValue result = m_engine.evaluate(expr);
    if (result.isError())
        return 0.0;
    const double d = result.toNumber();
    // Division by zero is no error in JavaScript but yields Infinity or NaN; with ok left false,
    // the caller uses its fallback.
    if (!std::isfinite(d))
        return 0.0;
    *ok = true;
    return d;
}
