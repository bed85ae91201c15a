// Wave files of 10^6 rows x 4 channels: load time against python3's csv
// module reading the same file in the same run, write time, and the memory
// a loaded sample takes; then files just under the size limit that hold
// little (one row, then line feeds) or the most rows, each read in a child
// process: time and the peak growth of its address space and resident set.
#include "benchcommon.h"
#include "wavefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using BenchCommon::median;

// Row count that the CSV load, the text load and the first python3 run are each checked against,
// so a short file or an early stop fails the bench instead of giving a fast figure.
constexpr int kRows = 1000000;
constexpr int kRuns = 5;

// Recorded-looking channels: a slow sine with noise, a ramp, a square wave
// and a small noisy current.
std::array<WaveFile::WriteChannel, WaveFile::ChannelCount> generate()
{
    // Two of the names are Chinese and Korean, so the header holds multi-byte characters; the
    // Python script decodes the file as gb18030.
    std::array<WaveFile::WriteChannel, WaveFile::ChannelCount> channels;
    const QStringList names{QStringLiteral("输出频率"), QStringLiteral("母线电压"),
                            QStringLiteral("Output current"), QStringLiteral("토크")};
    // The fixed seed gives the same samples on every run with the same standard library. Channels
    // 0 and 3 draw from this one generator in turn, so an added or reordered draw changes both.
    std::mt19937 random(1);
    std::normal_distribution<double> noise(0.0, 3.0);
    for (int c = 0; c < WaveFile::ChannelCount; ++c) {
        channels[size_t(c)].name = names.at(c);
        channels[size_t(c)].values.reserve(kRows);
    }
    for (int i = 0; i < kRows; ++i) {
        // One period is 2 pi * 5000, about 31416 rows, so the record holds nearly 32 of them.
        channels[0].values << 1500.0 * std::sin(i / 5000.0) + noise(random);
        // Climbs from 540.00 to 739.99 over 20000 rows, then starts again at 540.
        channels[1].values << 540.0 + (i % 20000) * 0.01;
        // Integer division makes the steps: rows 0 to 2499 give 0 and -12.5, rows 2500 to 4999
        // give 1 and +12.5.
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
    // The script sees path as argv[1] and mode as argv[2]; only the mode "float" converts the
    // fields, any other keeps them as text. It prints the row count and its own milliseconds.
    return BenchCommon::pythonMs(python, kPythonScript, {path, mode}, kRuns, rows);
}

// A field of /proc/self/status in kB ("VmPeak", "VmHWM", "VmSize", "VmRSS").
qint64 statusKb(const char *field)
{
    // Gives -1 when the file cannot be opened or has no such field.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon right after the name rules out a longer field with the same beginning, and the
        // size test keeps that index in range. "VmRSS:   5120 kB" is cut after the colon, trimmed
        // to "5120 kB" and split, giving 5120.
        if (line.startsWith(field) && line.size() > int(qstrlen(field)) && line.at(int(qstrlen(field))) == ':')
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Writes `head` and then `filler` repeated up to the readers' size limit.
bool writeFilled(const QString &path, const QByteArray &head, const QByteArray &filler)
{
    QByteArray bytes = head;
    const qint64 limit = WaveFile::DefaultMaxFileBytes;
    // The whole size is reserved at once, so the appends below do not copy the growing buffer.
    bytes.reserve(int(limit));
    // Only whole fillers are added, so the file never passes the limit and ends less than one
    // filler below it; a one-byte filler reaches it exactly. The filler must not be empty, or the
    // loop would not end.
    while (bytes.size() + filler.size() <= limit)
        bytes += filler;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One file of `head` and then `filler` up to the size limit, read by
// WaveFile::read in a child process.
void hostileFigure(QTextStream &out, const QString &dir, const QString &name, const QByteArray &head,
                   const QByteArray &filler)
{
    const QString path = QDir(dir).filePath(QStringLiteral("hostile.wave"));
    if (!writeFilled(path, head, filler))
        return;
    // The child sends its figures back through this pipe: fds[0] is the reading end, fds[1] the
    // writing end.
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    // VmPeak and VmHWM are high-water marks that do not fall when memory is freed, so each file
    // needs a process of its own. It also keeps an allocation failure or a kill away from the
    // bench itself.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // Both starting sizes are taken before the read, so the memory the child inherits is
        // subtracted from the peaks.
        const qint64 size0 = statusKb("VmSize");
        const qint64 rss0 = statusKb("VmRSS");
        QElapsedTimer timer;
        timer.start();
        WaveFile::WaveData data;
        int status = -1;
        // A failed allocation arrives as an exception; caught here, it becomes status -2 and the
        // time and peaks up to that point are still reported.
        try {
            status = int(WaveFile::read(path, &data));
        } catch (...) {
            status = -2;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        // Five fields with single spaces between them and none inside, which the parent counts on
        // when it splits. The memory figures go from kB to whole MB, rounded down: a growth of
        // 250000 kB is sent as 244.
        const QByteArray line = QByteArray::number(status) + ' ' + QByteArray::number(data.rows()) + ' '
            + QByteArray::number(ms, 'f', 1) + ' ' + QByteArray::number((statusKb("VmPeak") - size0) / 1024) + ' '
            + QByteArray::number((statusKb("VmHWM") - rss0) / 1024);
        // _exit leaves out the exit handlers and the flush of stdio buffers copied from the
        // parent, which could print earlier figures twice.
        if (::write(fds[1], line.constData(), size_t(line.size())) < 0)
            ::_exit(1);
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray reply;
    char buffer[256];
    ssize_t got;
    // Ends at end of file, which comes only when no writing end is open: the parent has closed its
    // own above, and the child's closes as it exits.
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0)
        reply.append(buffer, int(got));
    ::close(fds[0]);
    // The child is reaped only after the pipe is drained; whether it succeeded is judged by the
    // reply alone.
    int result = 0;
    ::waitpid(child, &result, 0);
    QFile::remove(path);
    const QList<QByteArray> f = reply.split(' ');
    // A child killed before it wrote leaves an empty reply, which splits into one field.
    if (f.size() != 5) {
        out << QStringLiteral("%1: the reading process failed\n").arg(name);
        return;
    }
    // Indexed by the number the child sent, so the order must stay that of WaveFile::ReadStatus.
    static const char *const statuses[] = {"Ok", "CannotOpen", "NoData", "TooLarge", "TooManyRows"};
    const int status = f.at(0).toInt();
    out << QStringLiteral("%1 (128 MB): %2, %3 rows, %4 ms, peak address space +%5 MB, peak resident +%6 MB\n")
               .arg(name)
               .arg(status >= 0 && status <= 4 ? QString::fromLatin1(statuses[status])
                                               : QStringLiteral("failed (out of memory)"))
               .arg(QString::fromLatin1(f.at(1)), QString::fromLatin1(f.at(2)), QString::fromLatin1(f.at(3)),
                    QString::fromLatin1(f.at(4)));
}

// Milliseconds of one reader on a file, median of a few runs.
double readerMs(WaveFile::ReadStatus (*reader)(const QString &, WaveFile::WaveData *, const WaveFile::ReadOptions &),
                const QString &path, int runs)
{
    QList<double> ms;
    for (int run = 0; run < runs; ++run) {
        // A new record for each run, so no run profits from memory the one before had allocated.
        // The time is taken before it is destroyed, so freeing is not counted.
        WaveFile::WaveData data;
        QElapsedTimer timer;
        timer.start();
        // The status is not looked at: a reader may be given a file in the other's format, and the
        // time it takes to turn that down is part of the figure.
        reader(path, &data, WaveFile::ReadOptions());
        ms << timer.nsecsElapsed() / 1e6;
    }
    return median(ms);
}

// Both readers on the same file: the text reader must keep up with the CSV
// reader on any input, its own format or not.
void readersFigure(QTextStream &out, const QString &path, const QString &name)
{
    constexpr int runs = 3;
    const double text = readerMs(WaveFile::readText, path, runs);
    const double csv = readerMs(WaveFile::readCsv, path, runs);
    out << QStringLiteral("readText beside readCsv, %1 (%2 MB): readText %3 ms, readCsv %4 ms (median of %5)\n")
               .arg(name).arg(QFileInfo(path).size() / 1e6, 0, 'f', 1).arg(text, 0, 'f', 1).arg(csv, 0, 'f', 1)
               .arg(runs);
    out.flush();
}

void readersFigure(QTextStream &out, const QString &dir, const QString &name, const QByteArray &head,
                   const QByteArray &filler)
{
    // Makes the file, hands it to the overload above and removes it again, so these large files do
    // not pile up in the folder.
    const QString path = QDir(dir).filePath(QStringLiteral("readers.wave"));
    if (!writeFilled(path, head, filler))
        return;
    readersFigure(out, path, name);
    QFile::remove(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // Before the record below is made, so the children start small.
    hostileFigure(out, dir.path(), QStringLiteral("CSV, one row then line feeds"), "A,B,C,D\n1,2,3,4\n", "\n");
    hostileFigure(out, dir.path(), QStringLiteral("text, one row then line feeds"), "Time Channel\n0 1 2 3 4\n",
                  "\n");
    // Each four-byte line is a row with no number in it, the input with the most lines per byte
    // that still has all the separators.
    hostileFigure(out, dir.path(), QStringLiteral("CSV, rows of empty fields"), "A,B,C,D\n1,2,3,4\n", ",,,\n");
    hostileFigure(out, dir.path(), QStringLiteral("CSV, real rows"), "A,B,C,D\n", "0,0,0,0\n");
    hostileFigure(out, dir.path(), QStringLiteral("CSV, real rows with CR LF"), "A,B,C,D\r\n",
                  "1.5,-2,30,0.25\r\n");

    // Every tuple must hold three const char pointers, since the list needs one common type; the
    // head and filler become QByteArray at the call.
    for (const auto &input : {std::make_tuple("line feeds only", "", "\n"),
                              std::make_tuple("CR LF only", "", "\r\n"),
                              std::make_tuple("CSV, one row then line feeds", "A,B,C,D\n1,2,3,4\n", "\n"),
                              std::make_tuple("text, one row then line feeds", "Time Channel\n0 1 2 3 4\n", "\n"),
                              std::make_tuple("text, one row then CR LF", "Time Channel\n0 1 2 3 4\n", "\r\n"),
                              std::make_tuple("CSV, rows of empty fields", "A,B,C,D\n1,2,3,4\n", ",,,\n"),
                              std::make_tuple("CSV, real rows", "A,B,C,D\n", "0,0,0,0\n"),
                              std::make_tuple("text, real rows", "Time Channel\n", "0 0 0 0 0\n")})
        readersFigure(out, dir.path(), QLatin1String(std::get<0>(input)), std::get<1>(input), std::get<2>(input));

    const QString path = dir.filePath(QStringLiteral("bench.wave"));
    const auto channels = generate();
    WaveFile::WriteOptions options;
    options.sampleMode = QStringLiteral("Continuous");

    QList<double> writeMs;
    // Each run writes the same path again, and the last file stays as input for the loads,
    // readersFigure and python3.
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
    // Kept outside the loop because the last record loaded is measured for its memory below.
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

    // Counts capacity, not size, so room left over from growing is included. With none left over,
    // five columns of 8 bytes shared by four channels give 10.00 bytes per sample. This has to
    // come before the text loads, which fill the same record again.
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
        // Four lines naming the channels, then the column titles; the rows below follow the same
        // order, time first, with tabs between.
        QByteArray text("Channel1=A\nChannel2=B\nChannel3=C\nChannel4=D\nTime\tChannel1\tChannel2\tChannel3\tChannel4\n");
        for (int i = 0; i < kRows; ++i) {
            text += QByteArray::number(i * 2) + '\t';
            for (int c = 0; c < WaveFile::ChannelCount; ++c)
                text += WaveFile::formatSampleText(channels[size_t(c)].values.at(i)).toLatin1() + (c < 3 ? '\t' : '\n');
        }
        textFile.write(text);
        // Closed before the timed reads, so that buffered bytes are in the file when it is opened
        // by path.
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
        // Each reader gets one file in its own format and one in the other's.
        readersFigure(out, textPath, QStringLiteral("10^6 rows, text format"));
        readersFigure(out, path, QStringLiteral("10^6 rows, wave CSV"));
    }

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Without python3 only the comparison is dropped; the figures already printed stand, so the
    // run counts as a success.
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
    // Above 1 means WaveFile::read was quicker: 900 ms against 150 ms prints 6.0x. The text-only
    // ratio is the harder test, as Python then skips the number conversion that the load still
    // does.
    out << QStringLiteral("speed-up against python3 csv with float(): %1x\n").arg(pyFloat / load, 0, 'f', 1);
    out << QStringLiteral("speed-up against python3 csv, text only: %1x\n").arg(pyText / load, 0, 'f', 1);
    return 0;
}
