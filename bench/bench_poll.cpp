// Polling speed on the simulated drive's paced pseudo-terminal, even parity:
// reads per second of the engine's chain, of a plain libmodbus master loop on
// the same line, and the line's own limit for one read (request, turnaround,
// reply) at the simulator's settings; at 115200 and at 9600 baud. The limit
// takes the character length the simulator reads back from the line: a
// kernel that keeps no parity bit on a pseudo-terminal leaves it at 10 bits.
// Beside each rate, the CPU time this process spends per read (user and
// system, getrusage; the simulator is another process) for both masters.
// Then the same two masters against libmodbus's own RTU slave (benchslave:
// answers at once, each chunk carried over after its time on the line).
#include "benchcommon.h"
#include "benchsim.h"
#include "commsettingdialog.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "myserialport.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <modbus.h>
#include <sys/resource.h>

namespace {

using BenchCommon::quiet;
using BenchCommon::runEvents;
using BenchSim::valueOf;

constexpr int kSeconds = 5;
constexpr int kWarmupMs = 500;
constexpr uint kKeys[] = {0x206020, 0x206021};
constexpr int kRequestChars = 8;
constexpr int kReplyChars = 7; // one register

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec
           + usage.ru_stime.tv_usec / 1e6;
}

// Reads per second and CPU microseconds per read of one run.
struct Rate
{
    double perSecond = -1;
    double cpuUsPerRead = 0;
};

struct Line
{
    int baud = 0;
    int bitsPerChar = 0;
    double turnaroundChars = 0;
};

// The line as the simulator sees it (its status line and turnaround answer).
bool simLine(DriveSimProcess &sim, Line *line)
{
    const QString turn = sim.command(QStringLiteral("turnaround chars 3.5"));
    const QRegularExpressionMatch t =
        QRegularExpression(QStringLiteral("^OK turnaround chars ([0-9.]+)")).match(turn);
    const QString status = sim.command(QStringLiteral("status"));
    const QRegularExpressionMatch s =
        QRegularExpression(QStringLiteral(" line=(\\d+)/(\\d+) ")).match(status);
    if (!t.hasMatch() || !s.hasMatch())
        return false;
    line->turnaroundChars = t.captured(1).toDouble();
    line->baud = s.captured(1).toInt();
    line->bitsPerChar = s.captured(2).toInt();
    return line->baud > 0 && line->bitsPerChar > 0;
}

// The CPU each master spends on one read, and their ratio.
void cpuFigure(QTextStream &out, const QString &at, const Rate &engineRun, const Rate &peerRun)
{
    out << QStringLiteral("CPU per read at %1: ModbusProtocol chain %2 us, libmodbus read loop "
                          "(peer) %3 us, %4x\n")
               .arg(at)
               .arg(engineRun.cpuUsPerRead, 0, 'f', 1)
               .arg(peerRun.cpuUsPerRead, 0, 'f', 1)
               .arg(peerRun.cpuUsPerRead > 0 ? engineRun.cpuUsPerRead / peerRun.cpuUsPerRead : 0.0, 0,
                    'f', 2);
}

// The engine's chain through the link dialog, as the program runs it; the
// line is read from the simulator when measureLine is set.
Rate engineReadsPerSecond(DriveSimProcess &sim, int baud, Line *line, bool measureLine = true)
{
    Rate r;
    CommSettingDialog *dialog = CommSettingDialog::instance();
    // The open button takes the parity from the box, as a user sets it.
    auto *parity = dialog->findChild<QComboBox *>(QStringLiteral("comboBoxParity"));
    if (!parity)
        return r;
    parity->setCurrentIndex(ModbusParityType::Even81);
    int delivered = 0;
    const QMetaObject::Connection counter =
        QObject::connect(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData,
                         [&delivered](uint, ushort, const QByteArray &, bool ok) {
                             if (ok)
                                 ++delivered;
                         });
    if (!LinkFixture::connectTo(dialog, sim.portName(), baud)
        || MySerialPort::instance()->parity() != QSerialPort::EvenParity)
        return r;
    runEvents(kWarmupMs);
    const bool known = !measureLine || simLine(sim, line); // the master's settings are applied now
    delivered = 0;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    runEvents(kSeconds * 1000);
    const double rate = delivered / (clock.nsecsElapsed() / 1e9);
    const double cpu = cpuSeconds() - cpuBefore;
    const int reads = delivered;
    QObject::disconnect(counter);
    if (dialog->connectionState != ConnectionState::Connected) {
        r.perSecond = -2; // the link was given up: a click would connect again
        return r;
    }
    dialog->onOpenCloseButtonClicked();
    // The reply to the request left on the line when the port closed.
    runEvents(100);
    if (known && reads > 0) {
        r.perSecond = rate;
        r.cpuUsPerRead = 1e6 * cpu / reads;
    }
    return r;
}

// A libmodbus master reading the same registers in a loop.
Rate libmodbusReadsPerSecond(const QString &port, int baud, const Line &line, int *errors)
{
    Rate r;
    modbus_t *ctx = modbus_new_rtu(port.toLocal8Bit().constData(), baud, 'E', 8, 1);
    if (!ctx)
        return r;
    modbus_set_slave(ctx, 1);
    // Four times a whole transaction, at least 20 ms.
    const double transactionMs =
        (kRequestChars + kReplyChars + line.turnaroundChars) * line.bitsPerChar * 1000.0 / baud;
    const int timeoutUs = qMax(20000, int(4 * transactionMs * 1000));
    modbus_set_response_timeout(ctx, 0, uint32_t(timeoutUs));
    // A timed-out read flushes the line, so a late reply is never taken for
    // the next request's (a reply does not name its register).
    modbus_set_error_recovery(ctx, MODBUS_ERROR_RECOVERY_PROTOCOL);
    if (modbus_connect(ctx) != 0) {
        modbus_free(ctx);
        return r;
    }
    modbus_flush(ctx);
    uint16_t value = 0;
    int wrong = 0;
    QElapsedTimer warm;
    warm.start();
    while (warm.elapsed() < kWarmupMs)
        modbus_read_registers(ctx, kKeys[0] & 0xFFFF, 1, &value);
    int ok = 0;
    *errors = 0;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < kSeconds * 1000; ++i) {
        const int reg = int(kKeys[i % 2] & 0xFFFF);
        if (modbus_read_registers(ctx, reg, 1, &value) == 1) {
            ++ok;
            if (value != valueOf(kKeys[i % 2])) {
                --ok;
                ++wrong;
            }
        } else
            ++*errors;
    }
    const double rate = ok / (clock.nsecsElapsed() / 1e9);
    const double cpu = cpuSeconds() - cpuBefore;
    *errors += wrong; // a value of another register counts as a failed read
    modbus_close(ctx);
    modbus_free(ctx);
    r.perSecond = rate;
    r.cpuUsPerRead = ok > 0 ? 1e6 * cpu / ok : 0;
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!BenchCommon::enterWorkFolder(dir, MVDRIVER_DRIVESIM))
        return 1;
    // The program runs on the plain Unix event dispatcher (unless a GTK
    // platform theme needs glib's); MVDRIVER_BENCH_GLIB=1 measures glib's.
    if (!qEnvironmentVariableIsSet("MVDRIVER_BENCH_GLIB") && !qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << "event dispatcher: "
        << QCoreApplication::eventDispatcher()->metaObject()->className() << '\n';

    DriveSimProcess sim;
    if (!BenchSim::startRegisterDrive(sim, {kKeys[0], kKeys[1]}, 115200, out))
        return 1;
    QMap<int, Line> lines;
    for (int baud : {115200, 9600}) {
        if (!sim.command(QStringLiteral("baud %1").arg(baud)).startsWith(QLatin1String("OK")))
            return 1;
        Line line;
        const Rate engineRun = engineReadsPerSecond(sim, baud, &line);
        lines.insert(baud, line);
        const double engine = engineRun.perSecond;
        if (engine < 0) {
            out << "engine at " << baud << " baud: "
                << (engine == -2 ? "link given up while polling\n" : "no link\n");
            return 1;
        }
        int errors = 0;
        const Rate peerRun = libmodbusReadsPerSecond(sim.portName(), baud, line, &errors);
        const double peer = peerRun.perSecond;
        const double cycleMs = (kRequestChars + kReplyChars + line.turnaroundChars)
                               * line.bitsPerChar * 1000.0 / line.baud;
        const double limit = 1000.0 / cycleMs;
        const QString at = QStringLiteral("%1 baud 8E1").arg(baud);
        out << QStringLiteral("line limit at %1 (%2+%3 characters of %4 bits, turnaround %5 "
                              "characters, %6 ms per read): %7 reads/s\n")
                   .arg(at)
                   .arg(kRequestChars)
                   .arg(kReplyChars)
                   .arg(line.bitsPerChar)
                   .arg(line.turnaroundChars)
                   .arg(cycleMs, 0, 'f', 3)
                   .arg(limit, 0, 'f', 1);
        if (line.bitsPerChar != 11)
            out << QStringLiteral("note at %1: the pseudo-terminal keeps no parity bit, the "
                                  "simulator paces %2-bit characters\n")
                       .arg(at)
                       .arg(line.bitsPerChar);
        out << QStringLiteral("ModbusProtocol chain at %1, %2 s: %3 reads/s, %4 ms per read (%5% "
                              "of the line limit)\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(engine, 0, 'f', 1)
                   .arg(1000.0 / engine, 0, 'f', 3)
                   .arg(100.0 * engine / limit, 0, 'f', 1);
        out << QStringLiteral("libmodbus read loop at %1 (peer), %2 s: %3 reads/s, %4 ms per read "
                              "(%5% of the line limit, %6 errors)\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(peer, 0, 'f', 1)
                   .arg(1000.0 / peer, 0, 'f', 3)
                   .arg(100.0 * peer / limit, 0, 'f', 1)
                   .arg(errors);
        cpuFigure(out, at, engineRun, peerRun);
        out.flush();
    }
    sim.stop();

    // The independent slave, started as the simulator is.
    DriveSimProcess lmSlave;
    const QByteArray simulator = qgetenv("MVDRIVER_DRIVESIM");
    qputenv("MVDRIVER_DRIVESIM", MVDRIVER_BENCHSLAVE);
    const bool started = lmSlave.start(QString());
    qputenv("MVDRIVER_DRIVESIM", simulator);
    if (!started) {
        out << "libmodbus slave: " << lmSlave.errorString() << '\n';
        return 1;
    }
    for (uint key : kKeys)
        lmSlave.setKeyValue(key, valueOf(key));
    for (int baud : {115200, 9600}) {
        Line line = lines.value(baud);
        const Rate engineRun = engineReadsPerSecond(lmSlave, baud, &line, false);
        if (engineRun.perSecond < 0) {
            out << "engine against the libmodbus slave at " << baud << " baud: "
                << (engineRun.perSecond == -2 ? "link given up while polling\n" : "no link\n");
            return 1;
        }
        int errors = 0;
        const Rate peerRun = libmodbusReadsPerSecond(lmSlave.portName(), baud, line, &errors);
        const QString at = QStringLiteral("%1 baud 8E1, libmodbus slave").arg(baud);
        out << QStringLiteral("ModbusProtocol chain at %1, %2 s: %3 reads/s\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(engineRun.perSecond, 0, 'f', 1);
        out << QStringLiteral("libmodbus read loop at %1 (peer), %2 s: %3 reads/s (%4 errors)\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(peerRun.perSecond, 0, 'f', 1)
                   .arg(errors);
        cpuFigure(out, at, engineRun, peerRun);
        out.flush();
    }
    lmSlave.stop();
    qInstallMessageHandler(nullptr);
    return 0;
}
