#ifndef DICTFIXTURE_H
#define DICTFIXTURE_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Small dictionary files for the tests and benchmarks, written with QtSql in
// the layout of the program's dictionaries (table "Sheet1", TEXT columns).
namespace DictFixture {

using Row = QHash<QString, QString>; // column name -> cell; missing = NULL

// Every column of the parameter dictionary, in file order.
QStringList dictionaryColumns();
// Every column of the instruction dictionary.
QStringList instructionColumns();

// Writes a fresh file (replacing one that exists) with the given columns and
// rows; false on any SQL failure.
bool write(const QString &path, const QStringList &columns, const QList<Row> &rows);
bool writeDictionary(const QString &path, const QList<Row> &rows);
bool writeInstructions(const QString &path, const QList<Row> &rows);

// A row for the key scheme Index/SubIndex/Modbus with the given extras.
Row keyRow(uint key, const Row &extra = Row());

// Stores the interface language in ./sys/sys.ini.
void setLanguage(const QString &language);

// The program's start in the current folder: English, ./MVDriver.dat with the
// rows and ./instruction.dat with the instructions. False when a file fails.
bool writeProgramFiles(const QList<Row> &rows, const QList<Row> &instructions);

// Captures debug lines while alive.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    bool contains(const QString &line) const { return lines().contains(line); }
};

} // namespace DictFixture

#endif // DICTFIXTURE_H
