#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// The two ".wave" formats both scope windows read: the wave CSV file (which
// they also write) and the column text format (read only). One module, with
// the windows' differences as options, so both read and write alike.
namespace WaveFile {

constexpr int ChannelCount = 4;

// Largest file the readers take. A 10^6-row, four-channel file is about
// 30 to 60 MB.
constexpr qint64 DefaultMaxFileBytes = 128ll * 1024 * 1024;

// Most data rows a file may hold: every file of real rows ("0,0,0,0" and a
// line end, 8 bytes) under the size limit fits. While reading, memory peaks
// at the file size plus 40 bytes per row, so at most about 0.8 GB.
constexpr int MaxRows = 1 << 24;

// Values of larger magnitude, and values that are not finite, read as 0:
// far beyond anything a drive reports, and small enough that Y scales,
// offsets and axis margins of either plot stay finite.
constexpr double MaxMagnitude = 1e100;

enum class Format { Csv, Text };

enum class ReadStatus {
    Ok,          // at least one data row
    CannotOpen,  // the file could not be opened for reading
    NoData,      // opened, but no data row found
    TooLarge,    // larger than the size limit; nothing was read
    TooManyRows, // more than MaxRows data rows; nothing is kept
};

struct WaveData
{
    bool hasSampleModeLine = false;
    QString sampleMode;                              // text after "SampleMode=", trimmed; "Continuous" when empty or absent
    std::array<QString, ChannelCount> names;         // empty for a channel the file does not name
    QVector<double> x;                               // row index (CSV) or scaled time from 0 (text)
    std::array<QVector<double>, ChannelCount> y;     // one value per row for every channel
    int rows() const { return x.size(); }
};

struct ReadOptions
{
    // A first line "SampleMode=..." marks a wave CSV file (detection only:
    // readCsv always takes such a first line as the mode line).
    bool sampleModeLineMeansCsv = true;
    // Files larger than this are refused unread (TooLarge).
    qint64 maxFileBytes = DefaultMaxFileBytes;
};

struct WriteChannel
{
    // Empty for a channel that is not saved. A name holding a comma, a
    // quote, "=", "Channel" or outer white space is written as a quoted CSV
    // field, so that it reads back the same.
    QString name;
    QVector<double> values;   // raw sample values; empty for a channel that is not saved
};

struct WriteOptions
{
    // Written as "SampleMode=<mode>" when not empty.
    QString sampleMode;
};

// Format of a file by its first two lines (reads at most its first 64 KB);
// Text when it cannot be opened.
Format detectFormat(const QString &path, const ReadOptions &options = ReadOptions());

// Both readers reset *data first; names are GB18030 (UTF-8 after a UTF-8
// byte-order mark), and the text reader falls back to UTF-8 when GB18030
// yields no row.
ReadStatus readCsv(const QString &path, WaveData *data, const ReadOptions &options = ReadOptions());
ReadStatus readText(const QString &path, WaveData *data, const ReadOptions &options = ReadOptions());
// detectFormat, then the matching reader; *format (when given) tells which.
ReadStatus read(const QString &path, WaveData *data, Format *format = nullptr,
                const ReadOptions &options = ReadOptions());

// Writes a wave CSV file (GB18030 names, CR LF line ends, one row per sample
// of the longest channel, "0.0000" where a channel has none or a value is
// not a number the readers take) through a
// temporary file that replaces the target only when complete; true only
// when every byte reached the file. *error (when given) tells why it failed.
bool writeCsv(const QString &path, const std::array<WriteChannel, ChannelCount> &channels,
              const WriteOptions &options = WriteOptions(), QString *error = nullptr);

// 0.5 -> "0.5000", -12 -> "-12.0000" (fixed, four decimals, C locale).
QString formatSample(double value);
// Shortest general notation, six significant digits: 0.5, 0.333333, 2.5e+06.
QString formatSampleText(double value);

} // namespace WaveFile
