// drivesim: one simulated MV drive on a pseudo-terminal. Prints "PORT <path>"
// as its first line, then serves the port until "quit" or a signal.

#include "controlchannel.h"
#include "controlsocket.h"
#include "drivemodel.h"
#include "linenoise.h"
#include "modbusslave.h"
#include "ptyport.h"
#include "registerimage.h"
#include "scopestream.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

namespace {

// A fixed name for the port that a restarted simulator takes over, as a drive
// that is switched off and on stays behind the same serial port. Only a
// symbolic link is ever replaced.
bool linkPortPath(const QString &slavePath, const QString &linkPath, QString *error)
{
    // exists() follows a link to its target, so it is false for a link whose pseudo-terminal is
    // gone. isSymLink() catches that leftover, which is the usual case after a restart.
    const QFileInfo existing(linkPath);
    if (existing.isSymLink() || existing.exists()) {
        if (!existing.isSymLink()) {
            *error = QStringLiteral("exists and is not a symbolic link");
            return false;
        }
        // Removes the link itself, not what it points to. QFile::link does not overwrite an
        // existing name, so the old one has to go first.
        if (!QFile::remove(linkPath)) {
            *error = QStringLiteral("cannot remove the old link");
            return false;
        }
    }
    if (!QFile::link(slavePath, linkPath)) {
        *error = QStringLiteral("cannot create the link");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to exist before the timers below, which need its event loop to fire.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("drivesim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated MV drive on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption dictionary(QStringLiteral("dictionary"), QStringLiteral("Parameter dictionary (SQLite)."),
                                        QStringLiteral("path"));
    const QCommandLineOption baud(QStringLiteral("baud"), QStringLiteral("The drive's line speed (default 19200)."),
                                  QStringLiteral("rate"), QStringLiteral("19200"));
    const QCommandLineOption station(QStringLiteral("station"), QStringLiteral("Station address 1-247 (default 1)."),
                                     QStringLiteral("address"), QStringLiteral("1"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Model code 100 or 200 (default 200)."),
                                   QStringLiteral("code"), QStringLiteral("200"));
    const QCommandLineOption turnChars(QStringLiteral("turnaround-chars"),
                                       QStringLiteral("Turnaround before a reply in character times (default 3.5)."),
                                       QStringLiteral("chars"), QStringLiteral("3.5"));
    // Has no default value, unlike the turnaround in character times, so that isSet() further down
    // can tell whether a fixed time was asked for.
    const QCommandLineOption turnMs(QStringLiteral("turnaround-ms"),
                                    QStringLiteral("Fixed turnaround before a reply in milliseconds."),
                                    QStringLiteral("ms"));
    const QCommandLineOption maxRead(QStringLiteral("max-read"),
                                     QStringLiteral("Most registers one read may ask for (default 125)."),
                                     QStringLiteral("count"), QStringLiteral("125"));
    const QCommandLineOption tuneMs(QStringLiteral("tune-ms"),
                                    QStringLiteral("Duration of an auto-tuning run in ms (default 3000)."),
                                    QStringLiteral("ms"), QStringLiteral("3000"));
    const QCommandLineOption rampRef(QStringLiteral("ramp-reference"),
                                     QStringLiteral("Frequency change that one acceleration time covers, Hz (default 50)."),
                                     QStringLiteral("hz"), QStringLiteral("50"));
    const QCommandLineOption samples(QStringLiteral("samples"),
                                     QStringLiteral("Scope samples: index, value or sine (default index)."),
                                     QStringLiteral("scheme"), QStringLiteral("index"));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Also offer the port under this path (a symbolic link, "
                                                 "taken over by a restarted simulator)."),
                                  QStringLiteral("path"));
    const QCommandLineOption controlSocket(QStringLiteral("control-socket"),
                                           QStringLiteral("Also take control commands on a local socket at "
                                                          "this path (which must not exist yet)."),
                                           QStringLiteral("path"));
    const QCommandLineOption dieWithParent(QStringLiteral("die-with-parent"),
                                           QStringLiteral("End when the starting process ends."));
    parser.addOptions({dictionary, baud, station, model, turnChars, turnMs, maxRead, tuneMs, rampRef, samples,
                       link, controlSocket, dieWithParent});
    // Ends the process itself on --help or an unknown option, so the code below only has to check
    // the values.
    parser.process(app);

    // Linux delivers SIGTERM to this process when its parent ends, so a crashed test run does not
    // leave simulators behind.
    if (parser.isSet(dieWithParent))
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);

    bool ok = false;
    const int baudRate = parser.value(baud).toInt(&ok);
    // ok catches text that is not a number, and a speed of 0 marks a rate the port has no setting
    // for. Bad options end with code 2, a failure to open the pseudo-terminal with code 1.
    if (!ok || PtyPort::speedFromBaud(baudRate) == 0) {
        std::fprintf(stderr, "drivesim: --baud must be a standard rate\n");
        return 2;
    }
    const int stationAddress = parser.value(station).toInt(&ok);
    if (!ok || stationAddress < 1 || stationAddress > 247) {
        std::fprintf(stderr, "drivesim: --station must be 1-247\n");
        return 2;
    }
    const int modelCode = parser.value(model).toInt(&ok);
    if (!ok || (modelCode != 100 && modelCode != 200)) {
        std::fprintf(stderr, "drivesim: --model must be 100 or 200\n");
        return 2;
    }
    const QString scheme = parser.value(samples);
    if (scheme != QLatin1String("index") && scheme != QLatin1String("value") && scheme != QLatin1String("sine")) {
        std::fprintf(stderr, "drivesim: --samples must be index, value or sine\n");
        return 2;
    }

    // Declared ahead of the drive, scope and slave, which are given its address: locals are
    // destroyed in reverse order, so the image outlives them. Without --dictionary it gets only
    // what is added to it afterwards.
    RegisterImage image;
    if (parser.isSet(dictionary)) {
        QString error;
        if (!image.load(parser.value(dictionary), &error)) {
            std::fprintf(stderr, "drivesim: cannot read dictionary %s: %s\n",
                         qPrintable(parser.value(dictionary)), qPrintable(error));
            return 2;
        }
    }
    DriveModel drive(&image);
    // Comes after the dictionary load, because it fills in what the dictionary left out.
    drive.addBuiltinRegisters();
    drive.setModelCode(modelCode);
    // Text that is not a number converts to 0, so it gives a tuning time of 0 ms, as a negative
    // value does.
    drive.setTuningTimeMs(qMax(0, parser.value(tuneMs).toInt()));
    const double ref = parser.value(rampRef).toDouble(&ok);
    // Zero, negative and unreadable values fall back to 50 Hz instead of ending the program.
    drive.setRampReference(ok && ref > 0 ? ref : 50.0);

    PtyPort port;
    QString error;
    if (!port.open(baudRate, &error)) {
        std::fprintf(stderr, "drivesim: cannot open a pseudo-terminal: %s\n", qPrintable(error));
        return 1;
    }

    // The link can only be made once the port is open, since the slave path is not known earlier.
    // It is not removed here on exit; the next start with the same path replaces it.
    if (parser.isSet(link) && !linkPortPath(port.slavePath(), parser.value(link), &error)) {
        std::fprintf(stderr, "drivesim: --link %s: %s\n", qPrintable(parser.value(link)), qPrintable(error));
        return 2;
    }

    ScopeStream scope(&image);
    // "index" needs no call, as the stream keeps its initial scheme then.
    if (scheme == QLatin1String("value"))
        scope.setSamples(ScopeStream::Samples::Value);
    else if (scheme == QLatin1String("sine"))
        scope.setSamples(ScopeStream::Samples::Sine);

    ModbusSlave slave(&port, &image, &drive, &scope);
    slave.setStation(stationAddress);
    slave.setBaud(baudRate);
    slave.setTurnaroundChars(qMax(0.0, parser.value(turnChars).toDouble()));
    if (parser.isSet(turnMs))
        slave.setTurnaroundMs(qMax(0.0, parser.value(turnMs).toDouble()));
    // Modbus allows at most 125 registers in one read. A request for 500 becomes 125, and 0 or
    // unreadable text becomes 1.
    slave.setMaxRead(qBound(1, parser.value(maxRead).toInt(), 125));

    // The stream pauses while the drive is silenced or the line runs at another speed.
    port.setStreamSource(
        [&]() -> qint64 {
            // Evaluated anew whenever the port asks, so a changed knob or line speed takes effect
            // without registering the source again. A negative result means there is no frame to
            // send for now.
            if (slave.knobs().silent || !slave.speedMatches())
                return -1;
            return scope.nextStart();
        },
        [&]() { return scope.takeFrame(port.now()); });

    // The master may change the line speed at any time, and knobs may release
    // a paused stream: look again now and then while streaming.
    QTimer streamWatch;
    // Bounds the delay: a stream that may run again is noticed after about 20 ms.
    streamWatch.setInterval(20);
    QObject::connect(&streamWatch, &QTimer::timeout, [&]() {
        if (scope.streaming())
            port.kick();
    });
    streamWatch.start();

    // Both directions start with zero rates and pass bytes unchanged until a command sets them.
    // Each has its own generator, so traffic one way does not shift the random sequence of the
    // other.
    LineNoise noise;
    // Captured by reference because the control channel changes this same object and apply()
    // advances its generator and counts. A copy would never see the new rates.
    port.setOutputFilter([&noise](const QByteArray &bytes) { return noise.apply(bytes); });
    LineNoise requestNoise(QStringLiteral("rxnoise"));
    port.setInputFilter([&requestNoise](const QByteArray &bytes) { return requestNoise.apply(bytes); });

    ControlChannel control(&image, &drive, &scope, &slave);
    // Both noise objects are handed over before the channel starts, so that the first command
    // already finds them.
    control.setLineNoise(&noise);
    control.setRequestNoise(&requestNoise);
    control.start();
    ControlSocket socket(&control);
    // A failure here ends the program before the PORT line is printed, so a caller waiting for
    // that line sees the output end instead.
    if (parser.isSet(controlSocket) && !socket.listen(parser.value(controlSocket), &error)) {
        std::fprintf(stderr, "drivesim: --control-socket %s: %s\n", qPrintable(parser.value(controlSocket)),
                     qPrintable(error));
        return 2;
    }
    drive.start();

    // Printed after the port, link, control channel and drive are set up, so whoever reads the
    // line can open the port at once. With --link it names the link, which stays the same across
    // restarts while the pseudo-terminal path may change.
    std::printf("PORT %s\n", qPrintable(parser.isSet(link) ? parser.value(link) : port.slavePath()));
    // Output to a pipe is buffered in blocks; without the flush the line could sit in the buffer
    // while the event loop runs, and the starting process would wait for it.
    std::fflush(stdout);
    return app.exec();
}
