#ifndef SCOPEFIXTURE_H
#define SCOPEFIXTURE_H

// Shared by the oscilloscope window tests: a small dictionary whose D/D00
// folder offers five monitoring values, and wave files made by the tests.

#include "dictfixture.h"
#include "paramfixture.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ScopeFixture {

constexpr uint OutputFrequency = 0x206000;
constexpr uint OutputCurrent = 0x206001;
constexpr uint BusVoltage = 0x206002;
constexpr uint OutputVoltage = 0x206004;
constexpr uint MotorSpeed = 0x206005;
// In the dictionary but not offered to the channels.
constexpr uint AccelerationTime = 0x20810A;

inline DictFixture::Row row(uint key, const QString &en, const QString &ch, const QString &unit, const QString &code,
                           const QString &fr = QString())
{
    DictFixture::Row extra{{"ObjectName", en},   {"ObjectNameCh", ch}, {"Unit", unit},
                           {"FuncCode", code},   {"DataType", "Unsigned16"},
                           {"Attribute", "R"},   {"Display base", "DEC"}};
    if (!fr.isEmpty())
        extra.insert(QStringLiteral("ObjectNameFr"), fr);
    return DictFixture::keyRow(key, extra);
}

// The French names hold what a wave file's names line must carry safely: a
// comma, quotes, "=", the word "Channel" and outer blanks.
inline QStringList frenchNames()
{
    return {QStringLiteral("Fréquence, sortie"), QStringLiteral("Courant \"Iout\""),
            QStringLiteral("Channel bus = U"), QStringLiteral(" Vitesse ")};
}

inline QList<DictFixture::Row> rows()
{
    const QStringList fr = frenchNames();
    return {row(OutputFrequency, "Output frequency", QString::fromUtf8("输出频率"), "Hz", "D00.00", fr.at(0)),
            row(OutputCurrent, "Output current", QString::fromUtf8("输出电流"), "A", "D00.01", fr.at(1)),
            row(BusVoltage, "Bus voltage", QString::fromUtf8("母线电压"), "V", "D00.02", fr.at(2)),
            row(OutputVoltage, "Output voltage", QString::fromUtf8("输出电压"), "V", "D00.04"),
            row(MotorSpeed, "Motor speed", QString::fromUtf8("电机转速"), "rpm", "D00.05", fr.at(3)),
            row(AccelerationTime, "Acceleration time", QString::fromUtf8("加速时间"), "s", "F01.10")};
}

// The dictionary and the MV200 monitoring folder in the working folder.
inline bool writeDriveData()
{
    if (!DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), rows()))
        return false;
    for (const char *model : {"MV100", "MV200"}) {
        if (!ParamFixture::writeParameterFile(QStringLiteral("./sys/parameters/%1/D/D00/Monitor.ini").arg(QLatin1String(model)),
                                              {{"English", "Monitor"}}, QStringLiteral("1"),
                                              {"0x206000", "0x206001", "0x206002", "0x206004", "0x206005"}))
            return false;
    }
    return true;
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// UTF-8 text re-encoded by iconv, the independent converter.
inline bool writeWithIconv(const QString &path, const QByteArray &utf8, const char *encoding)
{
    const QString source = path + QStringLiteral(".utf8");
    if (!writeBytes(source, utf8))
        return false;
    QProcess iconv;
    iconv.setStandardOutputFile(path);
    iconv.start(QStringLiteral("iconv"), {"-f", "UTF-8", "-t", QString::fromLatin1(encoding), source});
    return iconv.waitForFinished(10000) && iconv.exitStatus() == QProcess::NormalExit && iconv.exitCode() == 0;
}

// The rows of a CSV file as python3's csv module reads them (GB18030), one
// line per row with the fields joined by "|".
inline QStringList pythonCsvRows(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {"-c",
                  "import csv,sys\n"
                  "with open(sys.argv[1], encoding='gb18030', newline='') as f:\n"
                  "    for r in csv.reader(f):\n"
                  "        sys.stdout.buffer.write(('|'.join(r) + '\\n').encode('utf-8'))\n",
                  path});
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        return {QStringLiteral("python3 failed: ") + QString::fromUtf8(python.readAllStandardError())};
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace ScopeFixture

#endif // SCOPEFIXTURE_H
