#ifndef REGISTERIMAGE_H
#define REGISTERIMAGE_H

#include <QHash>
#include <QJSEngine>
#include <QString>
#include <QVector>
#include <functional>

// The drive's registers: one entry per dictionary key, addressed by its Modbus
// register. Values are raw 16-bit register contents; the conversions between
// raw and display values follow the dictionary's formulas.
class RegisterImage
{
public:
    struct Entry
    {
        quint32 key = 0;
        quint16 reg = 0;
        quint16 value = 0;
        quint16 defaultRaw = 0;
        bool writable = false;
        bool fromDictionary = false;
        QString dataType;
        QString displayBase;
        QString formula1;
        QString formula2;
    };

    // Reads table "Sheet1" of an SQLite dictionary. Rows after the first one with
    // an empty "Index" are ignored; a later row with the same key or register wins.
    bool load(const QString &path, QString *error);
    int rowsRead() const { return m_rowsRead; }

    // Adds a register the drive has whether or not the dictionary lists it.
    void addBuiltin(quint32 key, bool writable, const QString &displayBase,
                    const QString &formula1 = QString(), const QString &formula2 = QString());

    // Parameter registers (bit 15 set) also answer with bit 15 cleared, the
    // address under which the drive keeps them in its EEPROM.
    Entry *entryForRegister(quint16 reg);
    Entry *entryForKey(quint32 key);
    const Entry *entryForKey(quint32 key) const;
    bool hasKey(quint32 key) const { return m_byKey.contains(key); }
    int size() const { return m_entries.size(); }
    Entry &at(int i) { return m_entries[i]; }

    quint16 value(quint32 key, quint16 fallback = 0) const;
    void setValue(quint32 key, quint16 value);

    // Display value of the key (sign by data type, "DEC" through Formula1);
    // the fallback when the key is missing.
    double displayValue(quint32 key, double fallback) const;
    // Stores the raw value that shows the given display value.
    void setDisplayValue(quint32 key, double display);
    // Raw value of a display text: hexadecimal text unless the display base is
    // "DEC"; decimal text through Formula2 (or the inverse of Formula1).
    quint16 rawFromText(const Entry &entry, const QString &text) const;
    void setFromText(quint32 key, const QString &text);

    void resetToDefaults(const std::function<bool(const Entry &)> &which);

private:
    quint16 rawFromDisplay(const Entry &entry, double display) const;
    double displayOf(const Entry &entry, quint16 raw, int depth) const;
    double evaluate(const QString &formula, double n, int depth, bool *ok) const;

    QVector<Entry> m_entries;
    QHash<quint32, int> m_byKey;
    QHash<quint16, int> m_byRegister;
    QHash<quint32, QString> m_defaultTexts;
    int m_rowsRead = 0;
    mutable QJSEngine m_engine;
};

#endif // REGISTERIMAGE_H
