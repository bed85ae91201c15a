// Wave files of 10^6 rows x 4 channels: load time against python3's csv
// module reading the same file in the same run, write time, and the memory
// a loaded sample takes.
#include "benchcommon.h"
#include "wavefile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using BenchCommon::median;

constexpr int kRows = 1000000;
constexpr int kRuns = 5;

// Recorded-looking channels: a slow sine with noise, a ramp, a square wave
// and a small noisy current.
std::array<WaveFile::WriteChannel, WaveFile::ChannelCount> generate()
{
    std::array<WaveFile::WriteChannel, WaveFile::ChannelCount> channels;
    const QStringList names{QStringLiteral("输出频率"), QStringLiteral("母线电压"),
                            QStringLiteral("Output current"), QStringLiteral("토크")};
    std::mt19937 random(1);
    std::normal_distribution<double> noise(0.0, 3.0);
    for (int c = 0; c < WaveFile::ChannelCount; ++c) {
        channels[size_t(c)].name = names.at(c);
        channels[size_t(c)].values.reserve(kRows);
    }
    for (int i = 0; i < kRows; ++i) {
        channels[0].values << 1500.0 * std::sin(i / 5000.0) + noise(random);
        channels[1].values << 540.0 + (i % 20000) * 0.01;
        channels[2].values << ((i / 2500) % 2 ? 12.5 : -12.5);
        channels[3].values << noise(random) * 0.1;
    }
    return channels;
}

// Python's own clock around the reading, so its start-up is not counted.
const char *kPythonScript =
    "import csv, sys, time\n"
    "convert = sys.argv[2] == 'float'\n"
    "start = time.perf_counter()\n"
    "with open(sys.argv[1], encoding='gb18030', newline='') as f:\n"
    "    rows = csv.reader(f)\n"
    "    mode = next(rows); names = next(rows)\n"
    "    if convert:\n"
    "        data = [[float(v) for v in r] for r in rows if len(r) == 4]\n"
    "    else:\n"
    "        data = [r for r in rows if len(r) == 4]\n"
    "print(len(data), (time.perf_counter() - start) * 1000.0)\n";

// Median milliseconds of python3 reading the file, or a negative value.
double pythonMs(const QString &python, const QString &path, const QString &mode, int *rows)
{
    return BenchCommon::pythonMs(python, kPythonScript, {path, mode}, kRuns, rows);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath(QStringLiteral("bench.wave"));
    const auto channels = generate();
    WaveFile::WriteOptions options;
    options.sampleMode = QStringLiteral("Continuous");

    QList<double> writeMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!WaveFile::writeCsv(path, channels, options, &error)) {
            out << "write failed: " << error << "\n";
            return 1;
        }
        writeMs << timer.nsecsElapsed() / 1e6;
    }
    const qint64 fileBytes = QFileInfo(path).size();
    out << QStringLiteral("file: %1 rows x %2 channels, %3 MB\n")
               .arg(kRows).arg(WaveFile::ChannelCount).arg(fileBytes / 1e6, 0, 'f', 1);
    out << QStringLiteral("writeCsv: %1 ms (median of %2)\n").arg(median(writeMs), 0, 'f', 1).arg(kRuns);

    QList<double> loadMs;
    WaveFile::WaveData data;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (WaveFile::read(path, &data) != WaveFile::ReadStatus::Ok || data.rows() != kRows) {
            out << "read failed\n";
            return 1;
        }
        loadMs << timer.nsecsElapsed() / 1e6;
    }
    const double load = median(loadMs);
    out << QStringLiteral("WaveFile::read (detect + parse): %1 ms (median of %2)\n").arg(load, 0, 'f', 1).arg(kRuns);

    qint64 heldBytes = qint64(data.x.capacity()) * qint64(sizeof(double));
    for (const auto &y : data.y)
        heldBytes += qint64(y.capacity()) * qint64(sizeof(double));
    out << QStringLiteral("bytes held per sample (x shared by the four channels): %1\n")
               .arg(double(heldBytes) / (double(data.rows()) * WaveFile::ChannelCount), 0, 'f', 2);

    // The same samples in the column text format.
    {
        const QString textPath = dir.filePath(QStringLiteral("bench.txt"));
        QFile textFile(textPath);
        if (!textFile.open(QIODevice::WriteOnly))
            return 1;
        QByteArray text("Channel1=A\nChannel2=B\nChannel3=C\nChannel4=D\nTime\tChannel1\tChannel2\tChannel3\tChannel4\n");
        for (int i = 0; i < kRows; ++i) {
            text += QByteArray::number(i * 2) + '\t';
            for (int c = 0; c < WaveFile::ChannelCount; ++c)
                text += WaveFile::formatSampleText(channels[size_t(c)].values.at(i)).toLatin1() + (c < 3 ? '\t' : '\n');
        }
        textFile.write(text);
        textFile.close();
        QList<double> textMs;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            if (WaveFile::read(textPath, &data) != WaveFile::ReadStatus::Ok || data.rows() != kRows) {
                out << "text read failed\n";
                return 1;
            }
            textMs << timer.nsecsElapsed() / 1e6;
        }
        out << QStringLiteral("WaveFile::read, text format, same samples (%1 MB): %2 ms (median of %3)\n")
                   .arg(text.size() / 1e6, 0, 'f', 1).arg(median(textMs), 0, 'f', 1).arg(kRuns);
    }

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        out << "python3: not found\n";
        return 0;
    }
    int pyRows = 0;
    const double pyFloat = pythonMs(python, path, QStringLiteral("float"), &pyRows);
    if (pyFloat < 0 || pyRows != kRows) {
        out << "python3 csv failed\n";
        return 1;
    }
    out << QStringLiteral("python3 csv, rows and float(): %1 ms (median of %2)\n").arg(pyFloat, 0, 'f', 1).arg(kRuns);
    const double pyText = pythonMs(python, path, QStringLiteral("text"), &pyRows);
    out << QStringLiteral("python3 csv, rows as text only: %1 ms (median of %2)\n").arg(pyText, 0, 'f', 1).arg(kRuns);
    out << QStringLiteral("speed-up against python3 csv with float(): %1x\n").arg(pyFloat / load, 0, 'f', 1);
    out << QStringLiteral("speed-up against python3 csv, text only: %1x\n").arg(pyText / load, 0, 'f', 1);
    return 0;
}
