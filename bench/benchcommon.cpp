/*
 * Prepares the process for a benchmark and reduces repeated timings to one figure, with pythonMs
 * passing the times its child processes print to median.
 */
#include "benchcommon.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace BenchCommon {

bool enterWorkFolder(QTemporaryDir &dir, const char *drivesim)
{
    // Qt picks its platform when the application object is built, so a later change would do
    // nothing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MVDRIVER_DRIVESIM"))
        qputenv("MVDRIVER_DRIVESIM", drivesim);
    // The sys path is relative, so the folder change must come first.
    return dir.isValid() && QDir::setCurrent(dir.path()) && QDir().mkpath(QStringLiteral("sys"));
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    // Needs at least one value; an even count gives the upper middle, index 2 of 4.
    return values.at(values.size() / 2);
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double pythonMs(const QString &python, const char *script, const QStringList &args, int runs,
                int *rows)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        process.start(python, QStringList{QStringLiteral("-c"), QLatin1String(script)} + args);
        // -1 lifts the default 30 second limit, which a slow script could exceed.
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            return -1.0;
        const QStringList parts =
            QString::fromLatin1(process.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        if (parts.size() != 2)
            return -1.0;
        *rows = parts.at(0).toInt();
        times << parts.at(1).toDouble();
    }
    return median(times);
}

} // namespace BenchCommon
