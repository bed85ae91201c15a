/*
 * Builds in-memory dictionary rows for a set of motor parameters, along with the facts a test
 * compares them with. Each row starts from the shared dictionary fixture, gets its texts, display
 * base and formulas, and may then gain option lists. Defaults are written as a user would see
 * them, so a raw register value comes out only after the second formula is applied. Some values
 * appear twice, once in the rows and once in the list of expected results, and the two must be
 * changed together. Nothing here keeps state: each call builds fresh containers that the caller
 * owns.
 */
#ifndef TUNINGFIXTURE_H
#define TUNINGFIXTURE_H

// Shared by the motor-tuning tests: the window's keys with names, option
// lists in two languages, display bases and formulas (the rated frequency
// scaled by the frequency decimals F01.15), and the numbered guidance text.

#include "dictfixture.h"
#include "motortuningkeys.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace TuningFixture {

using DictFixture::Row;

// Default is in display form. Formula1 turns a raw value N into the displayed one and Formula2
// goes back, so "7.5" with "N*10" is 75 in the register. Empty formulas leave the number as it is.
// Min and Max are the same for each row, the full range of Unsigned16.
inline Row param(uint key, const QString &name, const QString &nameCh, const QString &defaultValue,
                 const QString &base = QStringLiteral("DEC"), const QString &formula1 = QString(),
                 const QString &formula2 = QString(), const QString &attribute = QStringLiteral("RW"))
{
    return DictFixture::keyRow(key, {{"ObjectName", name},
                                     {"ObjectNameCh", nameCh},
                                     {"DataType", "Unsigned16"},
                                     {"Attribute", attribute},
                                     {"Display base", base},
                                     {"Default", defaultValue},
                                     {"Formula1", formula1},
                                     {"Formula2", formula2},
                                     {"Max", "65535"},
                                     {"Min", "0"}});
}

// Takes the row by value and returns the changed copy, so it can wrap param() directly. Options
// are stored one per line, so an option text must not contain a line break itself.
inline Row withOptions(Row row, const QStringList &en, const QStringList &ch)
{
    row.insert("Combobox", en.join(QLatin1Char('\n')));
    row.insert("ComboboxCh", ch.join(QLatin1Char('\n')));
    return row;
}

// rows() takes its English options for MotorTuningType from here, so a change shows up in the
// dictionary row as well.
inline QStringList tuningTypesEn()
{
    return {"0:No operation", "1:Static tuning", "2:Complete tuning (rotating)", "3:Static complete tuning"};
}

inline QList<Row> rows()
{
    // The Chinese options put a full-width colon between number and text, the English ones an
    // ASCII colon, so code that splits off the number meets both forms.
    const QString u = QString::fromUtf8("：");
    QList<Row> list;
    // The rated frequency scales by key 20810F, whose row further down holds "2": 50.00 * 10^2
    // gives 5000. Dropping that row would leave the formula without its operand. Rows with base
    // HEX hold their default as hexadecimal digits, so "400" for the encoder lines means 1024.
    list << withOptions(param(DriveKey::MotorType, "Motor type", "电机类型", "0"),
                        {"0:Asynchronous motor", "1:Synchronous motor"},
                        {"0" + u + "异步电机", "1" + u + "同步电机"})
         << withOptions(param(DriveKey::RunControlMode, "Run control mode", "运行控制方式", "0"),
                        {"0:V/f control", "1:SVC", "2:FVC"}, {"0" + u + "V/f控制", "1" + u + "SVC", "2" + u + "FVC"})
         << withOptions(param(DriveKey::RunCommandChannel, "Run command channel", "运行命令通道", "0"),
                        {"0:Keypad", "1:Terminal", "2:Communication"},
                        {"0" + u + "操作面板", "1" + u + "端子", "2" + u + "通讯"})
         << withOptions(param(DriveKey::MotorTuningType, "Motor tuning type", "电机自学习类型", "0"), tuningTypesEn(),
                        {"0" + u + "无操作", "1" + u + "静止自学习", "2" + u + "完整自学习", "3" + u + "静止完整自学习"})
         << withOptions(param(DriveKey::EncoderType, "Encoder type", "编码器类型", "0"),
                        {"0:ABZ incremental", "1:Resolver", "2:UVW"},
                        {"0" + u + "ABZ增量", "1" + u + "旋变", "2" + u + "UVW"})
         << param(DriveKey::MotorRatedPower, "Motor rated power", "电机额定功率", "7.5", "DEC", "N/10", "N*10")
         << param(DriveKey::MotorRatedVoltage, "Motor rated voltage", "电机额定电压", "380")
         << param(DriveKey::MotorRatedCurrent, "Motor rated current", "电机额定电流", "15.4", "DEC", "N/10", "N*10")
         << param(DriveKey::MotorRatedFrequency, "Motor rated frequency", "电机额定频率", "50.00", "DEC",
                  "N/Math.pow(10,[20810F])", "N*Math.pow(10,[20810F])")
         << param(DriveKey::MotorRatedSpeed, "Motor rated speed", "电机额定转速", "1460")
         << param(DriveKey::EncoderLines, "Encoder lines", "编码器线数", "400", "HEX")
         << param(DriveKey::AsyncStatorResistance, "Stator resistance", "定子电阻", "0.452", "DEC", "N/1000", "N*1000")
         << param(DriveKey::AsyncRotorResistance, "Rotor resistance", "转子电阻", "0.391", "DEC", "N/1000", "N*1000")
         << param(DriveKey::AsyncLeakageInductance, "Leakage inductance", "漏感", "4.35", "DEC", "N/100", "N*100")
         << param(DriveKey::AsyncMutualInductance, "Mutual inductance", "互感", "95.6", "DEC", "N/10", "N*10")
         << param(DriveKey::AsyncNoLoadCurrent, "No-load current", "空载电流", "5.6", "DEC", "N/10", "N*10")
         << param(DriveKey::SyncStatorResistance, "Stator resistance (sync)", "定子电阻（同步）", "0.250", "DEC",
                  "N/1000", "N*1000")
         << param(DriveKey::SyncDirectInductance, "D-axis inductance", "D轴电感", "6.20", "DEC", "N/100", "N*100")
         << param(DriveKey::SyncQuadratureInductance, "Q-axis inductance", "Q轴电感", "9.80", "DEC", "N/100",
                  "N*100")
         << param(DriveKey::SyncBackEmf, "Back EMF", "反电动势", "300.0", "DEC", "N/10", "N*10")
         << param(DriveKey::EncoderInstallationAngle, "Encoder angle", "编码器安装角", "0.0", "DEC", "N/10", "N*10")
         << param(0x20810F, "Frequency decimals", "频率小数点", "2")
         << param(DriveKey::StatusWord, "Status word", "状态字", "10", "HEX", QString(), QString(), "R")
         << param(DriveKey::ControlCommand, "Control command", "控制命令", "0")
         << param(DriveKey::CurrentFaultCode, "Current fault", "当前故障", "0", "HEX", QString(), QString(), "R");
    return list;
}

// Rows the window has no field for and does not poll: the frequency decimals
// its formulas refer to, the command it writes and the current fault.
inline QList<uint> supportKeys()
{
    return {0x20810F, DriveKey::ControlCommand, DriveKey::CurrentFaultCode};
}

// The identified parameters with the values the fixture starts them at.
inline QList<QPair<uint, QString>> resultDefaults()
{
    // These texts repeat the defaults in rows() digit for digit, trailing zeros included, because
    // "0.250" and "0.25" differ when compared as strings.
    return {{DriveKey::AsyncStatorResistance, "0.452"}, {DriveKey::AsyncRotorResistance, "0.391"},
            {DriveKey::AsyncLeakageInductance, "4.35"},  {DriveKey::AsyncMutualInductance, "95.6"},
            {DriveKey::AsyncNoLoadCurrent, "5.6"},       {DriveKey::SyncStatorResistance, "0.250"},
            {DriveKey::SyncDirectInductance, "6.20"},    {DriveKey::SyncQuadratureInductance, "9.80"},
            {DriveKey::SyncBackEmf, "300.0"},            {DriveKey::EncoderInstallationAngle, "0.0"}};
}

inline QString guidanceEn()
{
    QStringList lines;
    for (int n = 1; n <= 7; ++n)
        lines << QStringLiteral("%1. Step line %1 <kbd>").arg(n);
    lines << QStringLiteral("11. Not line one");
    return lines.join(QLatin1Char('\n'));
}

inline QList<Row> instructions()
{
    return {{{"Key", "TuningStep"}, {"Text", guidanceEn()}, {"TextCH", QString::fromUtf8("1. 中文第一行\n5. 中文第五行")}}};
}

} // namespace TuningFixture

#endif // TUNINGFIXTURE_H
