// Dictionary load: Dat::loadDat on a generated 10,000-row file, against the
// sqlite3 tool reading the same table in the same run.
#include "benchcommon.h"
#include "dat.h"
#include "dictfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

using BenchCommon::quiet;
using BenchCommon::median;

constexpr int kRows = 10000;
constexpr int kRuns = 9;

QList<DictFixture::Row> generateRows()
{
    QList<DictFixture::Row> rows;
    rows.reserve(kRows);
    const QStringList columns = DictFixture::dictionaryColumns();
    for (int i = 0; i < kRows; ++i) {
        // Each group holds 256 numbers, which keeps the keys unique: row 300 gives group 0x2081
        // and number 0x2C, key 0x20812C. The last row, 9999, gets 0x20A70F.
        const uint group = 0x2080 + uint(i / 256);
        const uint number = uint(i % 256);
        const uint key = (group << 8) | number;
        DictFixture::Row row = DictFixture::keyRow(key);
        for (const QString &c : columns) {
            // The part of the column name after the prefix is put into the text, so columns of the
            // same kind differ within a row. The offsets 10, 8 and 7 are the lengths of the three
            // prefixes.
            if (c.startsWith("ObjectName"))
                row.insert(c, QStringLiteral("Parameter %1 %2").arg(i).arg(c.mid(10)));
            else if (c.startsWith("Combobox"))
                row.insert(c, QStringLiteral("0:Off %1\r\n1:On\r\n2:Auto\r\n").arg(c.mid(8)));
            else if (c.startsWith("Comment"))
                row.insert(c, QStringLiteral("Comment for parameter %1 (%2)").arg(i).arg(c.mid(7)));
        }
        // The remainders mix the kinds of row: one in three is signed, one in four is read-only,
        // and every second one carries formulas.
        row.insert("DataType", i % 3 ? "Unsigned16" : "Integer16");
        row.insert("Attribute", i % 4 ? "RW" : "R");
        // Every tenth row takes its maximum from another key instead of a number. That key,
        // 20810A, is itself generated, at row 266.
        row.insert("Max", i % 10 ? QStringLiteral("5000") : QStringLiteral("[20810A]*2"));
        row.insert("Min", "0");
        row.insert("Size", "2");
        row.insert("Unit", "Hz");
        row.insert("Default", "50.00");
        row.insert("Adjustable properties", "Changeable at any time");
        row.insert("Display base", i % 7 ? "DEC" : "HEX");
        row.insert("Formula1", i % 2 ? "N/100" : "");
        row.insert("Formula2", i % 2 ? "N*100" : "");
        // Both parts are padded to at least two digits but not cut: row 300 becomes F01.44 and row
        // 255 becomes F00.255.
        row.insert("FuncCode", QStringLiteral("F%1.%2")
                                   .arg(i / 256, 2, 10, QLatin1Char('0'))
                                   .arg(i % 256, 2, 10, QLatin1Char('0')));
        rows.append(row);
    }
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath("MVDriver.dat");
    if (!DictFixture::writeDictionary(path, generateRows())) {
        out << "could not write " << path << "\n";
        return 1;
    }

    const QString sqlite3 = QStandardPaths::findExecutable("sqlite3");
    // The two are measured in turns, so a busy machine slows both alike.
    Dat *dat = Dat::instance();
    QList<double> loadMs;
    QList<double> toolMs;
    for (int run = 0; run < kRuns; ++run) {
        // Messages are silenced just around the load and the default handler is restored
        // afterwards, so it also applies to the tool's part of the run.
        qInstallMessageHandler(quiet);
        QElapsedTimer timer;
        timer.start();
        dat->loadDat(path);
        loadMs.append(timer.nsecsElapsed() / 1e6);
        qInstallMessageHandler(nullptr);
        // The same object is loaded in every run, so the count shows both a short load and records
        // left over from the run before. Two rows with one key would lower it too.
        if (dat->records.size() != kRows) {
            out << "loaded " << dat->records.size() << " records, expected " << kRows << "\n";
            return 1;
        }
        // Without the tool the remaining runs still time the load, and the list for the tool stays
        // empty.
        if (sqlite3.isEmpty())
            continue;
        // The process object and its output redirection are set up before the timer restarts. The
        // tool's figure thus includes starting the program, reading the table and exiting.
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        timer.start();
        process.start(sqlite3, {path, "select * from Sheet1;"});
        process.waitForFinished(-1);
        toolMs.append(timer.nsecsElapsed() / 1e6);
        if (process.exitCode() != 0) {
            out << "sqlite3 tool failed\n";
            return 1;
        }
    }
    out << QStringLiteral("Dat::loadDat, %1 rows: %2 ms (median of %3)\n")
               .arg(kRows)
               .arg(median(loadMs), 0, 'f', 1)
               .arg(kRuns);
    if (sqlite3.isEmpty()) {
        out << "sqlite3 tool: not found\n";
        // A missing tool is not a failure. Returning here also avoids taking the median of an
        // empty list.
        return 0;
    }
    out << QStringLiteral("sqlite3 tool, select * from Sheet1 to /dev/null: %1 ms (median of %2)\n")
               .arg(median(toolMs), 0, 'f', 1)
               .arg(kRuns);
    // Below 1 the load is the faster of the two: 30 ms against 60 ms gives 0.50.
    out << QStringLiteral("ratio: %1\n").arg(median(loadMs) / median(toolMs), 0, 'f', 2);
    return 0;
}
