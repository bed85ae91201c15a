#include "wavefile.h"

namespace WaveFile {

QString formatSample(double value)
{
    return QString::number(value, 'f', 4);
}

QString formatSampleText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace WaveFile

// Placeholders until the readers and the writer land: nothing is read or
// written, and both say so.
namespace WaveFile {

Format detectFormat(const QString &, const ReadOptions &)
{
    return Format::Text;
}

ReadStatus readCsv(const QString &, WaveData *, const ReadOptions &)
{
    return ReadStatus::CannotOpen;
}

ReadStatus readText(const QString &, WaveData *, const ReadOptions &)
{
    return ReadStatus::CannotOpen;
}

ReadStatus read(const QString &, WaveData *, Format *format, const ReadOptions &)
{
    if (format)
        *format = Format::Text;
    return ReadStatus::CannotOpen;
}

bool writeCsv(const QString &, const std::array<WriteChannel, ChannelCount> &, const WriteOptions &,
              QString *error)
{
    if (error)
        *error = QStringLiteral("wave files cannot be written yet");
    return false;
}

} // namespace WaveFile
