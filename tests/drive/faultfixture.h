/*
 * Builds, in memory, the dictionary and instruction rows that a simulated drive with a fault
 * history needs. rows() lays out six records of twelve fields on consecutive keys, hangs the two
 * fault lists on the very first key and appends the control, status and current-fault keys.
 * instructions() is a separate table, tied to the lists only by the code text before the colon.
 * Each function returns a new value, so a test may change its copy without affecting another.
 */
#ifndef FAULTFIXTURE_H
#define FAULTFIXTURE_H

// Shared by the fault-window tests: the 72 record keys with their names, a
// fault list in both colon styles, and instruction rows for some codes.

#include "dictfixture.h"
#include "drivekeys.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace FaultFixture {

using DictFixture::Row;

inline QString fullColon()
{
    return QString(QChar(0xFF1A));
}

// Twenty lines: a gap without a colon (line 3), a line whose code has a blank
// before its colon (line 4), and full-width colons in between.
inline QStringList faultLinesEn()
{
    // Positions matter, because faultLinesCh() replaces entries by index. Other cases to keep: a
    // second colon inside the text (index 2), markup characters (index 7) and an empty line (index
    // 8).
    return {QStringLiteral("E0001:Overcurrent during acceleration"),
            QStringLiteral("E0002") + fullColon() + QStringLiteral("Overcurrent during deceleration"),
            QStringLiteral("E0005:Overvoltage at constant speed:bus"),
            QStringLiteral("reserved"),
            QStringLiteral("E001B :Blank before the colon"),
            QStringLiteral("E001A") + fullColon() + QStringLiteral(" Module overheat ") + fullColon()
                + QStringLiteral("check fan"),
            QStringLiteral("E0026:Motor tuning fault"),
            QStringLiteral("E0031:<b>Markup</b> & more"),
            QStringLiteral(""),
            QStringLiteral("E0010:Input phase loss"),
            QStringLiteral("E0011:Output phase loss"),
            QStringLiteral("E0012:Overload"),
            QStringLiteral("E0013:Earth fault"),
            QStringLiteral("E0014:EEPROM fault"),
            QStringLiteral("E0015:Communication fault"),
            QStringLiteral("E0016:Encoder fault"),
            QStringLiteral("E0017:Tuning aborted"),
            QStringLiteral("E0018:External fault"),
            QStringLiteral("E0019:Current detection"),
            QStringLiteral("E0020:Power loss")};
}

inline QStringList faultLinesCh()
{
    // Starts from the English list, so the 17 lines not replaced stay English and both lists keep
    // the same length and order. Indexes 0, 1 and 6 must go on naming E0001, E0002 and E0026; a
    // line inserted above them would overwrite another code.
    QStringList lines = faultLinesEn();
    lines[0] = QStringLiteral("E0001") + fullColon() + QString::fromUtf8("加速过电流");
    lines[1] = QStringLiteral("E0002") + fullColon() + QString::fromUtf8("减速过电流");
    lines[6] = QStringLiteral("E0026") + fullColon() + QString::fromUtf8("电机自学习故障");
    return lines;
}

inline Row keyRow(uint key, const QString &name, const QString &nameCh, const QString &base)
{
    return DictFixture::keyRow(key, {{"ObjectName", name},
                                     {"ObjectNameCh", nameCh},
                                     {"DataType", "Unsigned16"},
                                     {"Attribute", "R"},
                                     {"Display base", base},
                                     {"Default", "0"},
                                     {"Max", "65535"},
                                     {"Min", "0"}});
}

inline QStringList fieldNamesEn()
{
    // The position is the field number that rows() uses as k, so it needs twelve entries, and the
    // two terminal fields and the drive status must stay at 7, 8 and 9, which rows() marks HEX.
    return {"Fault code",          "Frequency at fault",    "Output frequency at fault", "Output voltage at fault",
            "Output current at fault", "DC bus voltage at fault", "Drive temperature at fault",
            "Input terminals at fault", "Output terminals at fault", "Drive status at fault",
            "Power-on time at fault", "Run time at fault"};
}

inline QString chineseName(int field)
{
    // The number is the field, not the record, and rows() adds no record number to it, so the same
    // field has one Chinese name in all six records.
    return QString::fromUtf8("故障字段%1").arg(field);
}

// Record fields as the simulated drive serves them: the code and the
// terminal and status fields hexadecimal, the others decimal.
inline QList<Row> rows()
{
    QList<Row> list;
    for (int r = 0; r < 6; ++r) {
        for (int k = 0; k < 12; ++k) {
            // For r = 2 and k = 7 the key is the base plus 31, the English name "Input terminals
            // at fault 3" and the base HEX. The first record carries no number in its names.
            const uint key = DriveKey::FaultRecordBase + uint(12 * r + k);
            const bool hex = k == 7 || k == 8 || k == 9;
            Row row = keyRow(key, fieldNamesEn().at(k) + (r ? QStringLiteral(" %1").arg(r + 1) : QString()),
                             chineseName(k), hex ? QStringLiteral("HEX") : QStringLiteral("DEC"));
            // Only the first key carries the lists, one line per entry. Joining keeps the empty
            // and the reserved line, so a line's position in the text equals its index in the
            // list.
            if (key == DriveKey::FaultRecordBase) {
                row.insert("Comment", faultLinesEn().join(QLatin1Char('\n')));
                row.insert("CommentCh", faultLinesCh().join(QLatin1Char('\n')));
            }
            list << row;
        }
    }
    list << keyRow(DriveKey::ControlCommand, "Control command", "控制命令", "DEC");
    // Replaces the "R" that keyRow() sets. It works through list.last(), so it has to come before
    // the next row is appended.
    list.last().insert("Attribute", "RW");
    list << keyRow(DriveKey::StatusWord, "Status word", "状态字", "HEX")
         << keyRow(DriveKey::CurrentFaultCode, "Current fault", "当前故障", "HEX");
    return list;
}

inline Row instruction(const QString &key, const QString &text, const QString &text1, const QString &textCh,
                       const QString &text1Ch)
{
    // The Chinese columns put the digit last: "TextCH1" pairs with "Text1". In the rows below,
    // Text holds the causes and Text1 the remedies.
    return {{"Key", key}, {"Text", text}, {"Text1", text1}, {"TextCH", textCh}, {"TextCH1", text1Ch}};
}

// E0001 in both languages; E0026 in English only (Chinese falls back);
// E0031 with markup in its texts; E0002 and the rest have none.
inline QList<Row> instructions()
{
    return {instruction("E0001", "1. Acceleration too short.\n2. Output short circuit.",
                        "1. Increase the acceleration time.\n2. Check the motor cable.",
                        QString::fromUtf8("1. 加速时间过短。\n2. 输出短路。"),
                        QString::fromUtf8("1. 延长加速时间。\n2. 检查电机电缆。")),
            instruction("E0026", "Nameplate data wrong.", "Check the nameplate data.", QString(), QString()),
            instruction("E0031", "<i>x</i> & y", "a < b", QString(), QString())};
}

} // namespace FaultFixture

#endif // FAULTFIXTURE_H
