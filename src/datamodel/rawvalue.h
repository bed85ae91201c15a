#ifndef RAWVALUE_H
#define RAWVALUE_H


#include <QHash>
#include <QString>

// Turns a value the user typed (display form) into the 16-bit register value
// for a key: by the record's display base, through Formula2 for "DEC". Shared
// by every editor that writes to the drive, so they all refuse the same way.
class RawValue
{
public:
    enum Status {
        Ok,
        Empty,           // nothing typed
        NotANumber,      // "DEC" text that is not a number (the table refuses it with a message)
        InvalidHex,      // "HEX" text that is not a hexadecimal number
        OutOfRange,      // not finite, or outside the register's 16-bit range after conversion
        UnsupportedBase, // display base neither "DEC" nor "HEX": dropped silently
        UnresolvedReference, // Formula2 names a key whose value has not been read yet
        FormulaFailed,   // Formula2 does not evaluate to a finite number
        OutsideLimits,   // outside the row's Min Value .. Max Value
    };

    struct Result
    {
        Status status = Empty;
        // The box to show, empty when the status asks for none.
        QString title;
        QString message;
        bool ok() const { return status == Ok; }
        bool needsWarning() const { return !message.isEmpty(); }
    };

    // The widget binding reads "HEX" rows as hexadecimal only and ignores other
    // bases; the parameter table also takes "0x" text in any row and reads
    // every non-"DEC" row as hexadecimal first, then as decimal.
    enum Rules { BindingRules, TableRules };

    // On Ok, *raw holds the register value; otherwise it is left alone. A
    // register takes the numbers the display reads back from it ("Integer16"
    // -32768..32767, "Integer8" -128..127, any other type 0..65535); without
    // a type either reading is accepted. A Formula2 result is rounded to six
    // decimal places, then cut toward zero.
    //
    // `written` (optional) holds the display texts a bulk write sends to other
    // keys: a limit whose expression names one of them is judged against
    // what the same operation writes there, not the drive's value.
    static Result fromText(uint key, const QString &text, ushort *raw,
                           Rules rules = BindingRules,
                           const QHash<uint, QString> *written = nullptr);
    // Same for a number already read from "DEC" text.
    static Result fromDecimal(uint key, double value, ushort *raw,
                              const QHash<uint, QString> *written = nullptr);

    static QString inputErrorTitle();      // "Input Error"
    static QString invalidHexMessage();    // "Please enter a valid hexadecimal string"
    // An entry that is no number in the row's form: hexadecimal digits unless
    // the row shows decimals.
    static QString notANumberMessage(uint key);
    // The register range of the key's type.
    static QString outOfRangeMessage(uint key = 0);
    static QString unresolvedReferenceMessage();
    static QString formulaFailedMessage();
    // The row's limits as the table shows them.
    static QString outsideLimitsMessage(const QString &min, const QString &max);
};

#endif // RAWVALUE_H
