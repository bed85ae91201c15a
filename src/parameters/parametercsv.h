#ifndef PARAMETERCSV_H
#define PARAMETERCSV_H

#include <QByteArray>
#include <QList>
#include <QString>

// The parameter CSV file: header "FuncCode,CANOpen,Value,Correct", then one
// line per parameter "FuncCode,0x<key>,Value,true|false". A field holding a
// comma, a double quote, a line break or blanks at either end is written in
// double quotes (inner quotes doubled); every other line is the plain
// comma-joined form, which older readers split at each comma.
class ParameterCsv
{
public:
    static QString header();
    // One line without its line end.
    static QString formatLine(const QString &funcCode, uint key, const QString &value,
                              bool readError);
    // The field as written: unchanged, or quoted when it must be.
    static QString quoteField(const QString &field);

    struct Line
    {
        int lineNumber = 0; // 1-based, the physical line the record starts on
        QString funcCode;
        uint key = 0;
        QString value;
        bool correct = true;
    };

    enum Status {
        Ok,
        Empty,         // no text at all (a byte-order mark alone counts as none)
        InvalidHeader, // the first line lacks one of the four column names
    };

    struct Result
    {
        Status status = Empty;
        QList<Line> lines;
        // Lines that are neither empty nor usable: not four fields, a key
        // that is 0 or not hexadecimal, an unterminated quote.
        int unreadableLines = 0;
        QList<int> unreadableLineNumbers; // 1-based, in file order
    };

    // Reads the whole file content (UTF-8, optional byte-order mark, LF or
    // CR LF line ends). Whether a key is in the dictionary is the caller's
    // business.
    static Result parse(const QByteArray &content);

    // CANOpen field: trimmed, one leading "0x" (either case) removed, the rest
    // hexadecimal digits only, at most 32 bits, not 0.
    static bool parseKey(const QString &field, uint *key);
    // Correct field: "false" in any letter case means a failed read.
    static bool parseCorrect(const QString &field);
};

class ParameterWidget;

// The parameter window's CSV export and import: the file dialogs with the
// watchdog paused, the export's wait for missing values, the import for
// viewing or into the drive, and their messages.
namespace ParameterCsvTransfer {
void exportParameters(ParameterWidget *window);
void importParameters(ParameterWidget *window);
} // namespace ParameterCsvTransfer

#endif // PARAMETERCSV_H
