#ifndef BENCHCOMMON_H
#define BENCHCOMMON_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QTemporaryDir;

// What every benchmark needs around its figures: medians, a silent message
// handler, event time and the python3 peers.
namespace BenchCommon {

// Before the application is made: offscreen and the simulator at drivesim,
// each unless the environment says otherwise, and a fresh current folder
// with its sys/ folder. False when the folder cannot be made.
bool enterWorkFolder(QTemporaryDir &dir, const char *drivesim);

double median(QList<double> values);

// A message handler that drops everything, so the figures stay one per line.
void quiet(QtMsgType, const QMessageLogContext &, const QString &);

// Runs the event loop for ms milliseconds.
void runEvents(int ms);

// Median milliseconds of a python3 script run `runs` times with args; the
// script prints "<rows> <milliseconds>" from its own clock, so its start-up
// is not counted. Negative when a run fails or prints something else; rows
// gets the count of the last run.
double pythonMs(const QString &python, const char *script, const QStringList &args, int runs,
                int *rows);

} // namespace BenchCommon

#endif // BENCHCOMMON_H
