// Good values per second through a noisy line: the slave's line flips and
// loses single bytes at a given rate (a quarter of the damaged bytes lost,
// the rest with one bit flipped, a fixed seed), at 115200 baud, 8N1, on what
// the slave sends and in the last runs on what it receives too (a damaged
// request gets no answer at all, or, with a slave that resynchronises only
// after a silence, garbles the requests after it). The slaves: the simulated
// drive (3.5-character rule, and once with a 500 ms resynchronisation
// silence) and libmodbus's own RTU slave behind the same kind of noisy line
// (benchslave, its default byte time-out of 500 ms). The engine polls through
// the link dialog as the program does (a lost link is opened again at once
// and counted); a plain libmodbus master loop reads the same registers
// through the same noise. Each register holds a value derived from its
// address, so a delivered value tells which register it came from: good when
// it is the key's own, "under another key" when it is another polled
// register's, wrong otherwise. The last runs have no noise but one register
// that drivesim answers late. The longest gap is the longest time between
// two good values.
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

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <modbus.h>

namespace {

using BenchCommon::quiet;
using BenchCommon::runEvents;
using BenchSim::valueOf;

constexpr int kBaud = 115200;
constexpr int kSeconds = 10;
constexpr uint kKeys[] = {0x206020, 0x206021, 0x206022, 0x206023};
constexpr int kKeyCount = 4;
// Allowed pause within a reply, for both masters: USB-serial adapters hand
// bytes over in bursts up to 32 ms apart.
constexpr int kByteTimeoutMs = 40;

// The noise of one run: on the drive's output, and on its input when
// requests are damaged too (with a seed of its own).
struct Noise
{
    double rate = 0;
    bool requests = false;
};

void setNoise(DriveSimProcess &sim, const Noise &noise)
{
    sim.command(QStringLiteral("noise %1 %2 14").arg(0.75 * noise.rate).arg(0.25 * noise.rate));
    if (noise.requests)
        sim.command(QStringLiteral("rxnoise %1 %2 15").arg(0.75 * noise.rate).arg(0.25 * noise.rate));
}

void noiseOff(DriveSimProcess &sim)
{
    sim.command(QStringLiteral("noise off"));
    sim.command(QStringLiteral("rxnoise off"));
}

struct Count
{
    double goodPerSecond = -1;
    int good = 0;
    int failed = 0;
    int wrong = 0;
    int underAnotherKey = 0;
    int linkLosses = 0;
    qint64 longestGapMs = 0;
    QElapsedTimer sinceGood;

    void noteGood()
    {
        ++good;
        if (sinceGood.isValid())
            longestGapMs = qMax(longestGapMs, sinceGood.elapsed());
        sinceGood.start();
    }

    void noteValue(uint key, ushort value)
    {
        if (value == valueOf(key)) {
            noteGood();
            return;
        }
        for (uint other : kKeys) {
            if (value == valueOf(other)) {
                ++underAnotherKey;
                return;
            }
        }
        ++wrong;
    }

    void finish()
    {
        if (sinceGood.isValid())
            longestGapMs = qMax(longestGapMs, sinceGood.elapsed());
    }
};

Count engineRun(DriveSimProcess &sim, const Noise &noise)
{
    Count c;
    CommSettingDialog *dialog = CommSettingDialog::instance();
    auto *parity = dialog->findChild<QComboBox *>(QStringLiteral("comboBoxParity"));
    if (!parity)
        return c;
    parity->setCurrentIndex(ModbusParityType::None81);
    bool counting = false;
    const QMetaObject::Connection counter = QObject::connect(
        ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData,
        [&](uint key, ushort value, const QByteArray &, bool ok) {
            if (!counting)
                return;
            if (!ok)
                ++c.failed;
            else
                c.noteValue(key, value);
        });
    // A lost link is counted and opened again at once, as a user would click
    // the open button, so the run goes on.
    const QMetaObject::Connection losses = QObject::connect(
        dialog, &CommSettingDialog::sigConnectionChanged, [&]() {
            if (!counting || dialog->connectionState != ConnectionState::LinkLost)
                return;
            ++c.linkLosses;
            QTimer::singleShot(0, [&]() {
                if (counting && dialog->connectionState == ConnectionState::LinkLost)
                    LinkFixture::connectTo(dialog, sim.portName(), kBaud);
            });
        });
    if (!LinkFixture::connectTo(dialog, sim.portName(), kBaud)) {
        QObject::disconnect(losses);
        QObject::disconnect(counter);
        return c;
    }
    runEvents(300);
    setNoise(sim, noise);
    runEvents(200);
    counting = true;
    QElapsedTimer clock;
    clock.start();
    c.sinceGood.start();
    runEvents(kSeconds * 1000);
    counting = false;
    c.finish();
    c.goodPerSecond = c.good / (clock.nsecsElapsed() / 1e9);
    QObject::disconnect(losses);
    QObject::disconnect(counter);
    noiseOff(sim);
    if (dialog->connectionState == ConnectionState::Connected)
        dialog->onOpenCloseButtonClicked();
    runEvents(100);
    return c;
}

// responseTimeoutMs 0: four times a whole transaction, at least 20 ms, as in
// the poll benchmark, with the line flushed after an error; otherwise
// libmodbus's own recovery (none) with that response time-out.
Count libmodbusRun(DriveSimProcess &sim, const Noise &noise, int responseTimeoutMs)
{
    Count c;
    modbus_t *ctx = modbus_new_rtu(sim.portName().toLocal8Bit().constData(), kBaud, 'N', 8, 1);
    if (!ctx)
        return c;
    modbus_set_slave(ctx, 1);
    if (responseTimeoutMs == 0) {
        const double transactionMs = (8 + 7 + 3.5) * 10 * 1000.0 / kBaud;
        modbus_set_response_timeout(ctx, 0, uint32_t(qMax(20000, int(4 * transactionMs * 1000))));
        modbus_set_error_recovery(ctx, MODBUS_ERROR_RECOVERY_PROTOCOL);
    } else {
        modbus_set_response_timeout(ctx, uint32_t(responseTimeoutMs / 1000),
                                    uint32_t(responseTimeoutMs % 1000) * 1000);
    }
    modbus_set_byte_timeout(ctx, 0, kByteTimeoutMs * 1000);
    if (modbus_connect(ctx) != 0) {
        modbus_free(ctx);
        return c;
    }
    modbus_flush(ctx);
    setNoise(sim, noise);
    uint16_t value = 0;
    QElapsedTimer clock;
    clock.start();
    c.sinceGood.start();
    for (int i = 0; clock.elapsed() < kSeconds * 1000; ++i) {
        const uint key = kKeys[i % kKeyCount];
        if (modbus_read_registers(ctx, int(key & 0xFFFF), 1, &value) != 1)
            ++c.failed;
        else
            c.noteValue(key, value);
    }
    c.finish();
    c.goodPerSecond = c.good / (clock.nsecsElapsed() / 1e9);
    noiseOff(sim);
    modbus_close(ctx);
    modbus_free(ctx);
    return c;
}

// The independent slave, started as the simulator is (same port line and
// command answers).
bool startLibmodbusSlave(DriveSimProcess &slave, QTextStream &out)
{
    const QByteArray simulator = qgetenv("MVDRIVER_DRIVESIM");
    qputenv("MVDRIVER_DRIVESIM", MVDRIVER_BENCHSLAVE);
    const bool started = slave.start(QString());
    qputenv("MVDRIVER_DRIVESIM", simulator);
    if (!started) {
        out << "libmodbus slave: " << slave.errorString() << '\n';
        return false;
    }
    for (uint key : kKeys)
        slave.setKeyValue(key, valueOf(key));
    return true;
}

QString counts(const Count &c, const char *failed)
{
    return QStringLiteral("%1 good, %2 %3, %4 under another key, %5 other wrong")
        .arg(c.good)
        .arg(c.failed)
        .arg(QLatin1String(failed))
        .arg(c.underAnotherKey)
        .arg(c.wrong);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!BenchCommon::enterWorkFolder(dir, MVDRIVER_DRIVESIM))
        return 1;
    QApplication app(argc, argv);
    QTextStream out(stdout);

    DriveSimProcess sim;
    if (!BenchSim::startRegisterDrive(sim, QList<uint>(std::begin(kKeys), std::end(kKeys)), kBaud, out))
        return 1;
    DriveSimProcess lmSlave;
    if (!startLibmodbusSlave(lmSlave, out))
        return 1;
    LinkFixture::dismissWhenShown(CommSettingDialog::instance(), &app);

    enum class Slave { Drivesim, DrivesimResync, Libmodbus };
    struct Run
    {
        Noise noise;
        int peerTimeoutMs;
        Slave slave;
        int slowMs = 0; // the second register answered this late
    };
    // Reply noise against the quick libmodbus loop; noise both ways against
    // libmodbus with its default response time-out, on each slave.
    // 0.25 % of the bytes damages about 2 % of the requests and of the replies.
    const Run runs[] = {
        {{0.02, false}, 0, Slave::Drivesim},
        {{0.10, false}, 0, Slave::Drivesim},
        {{0.02, true}, 500, Slave::Drivesim},
        {{0.02, true}, 500, Slave::DrivesimResync},
        {{0.02, true}, 500, Slave::Libmodbus},
        {{0.0025, true}, 500, Slave::Drivesim},
        {{0.0025, true}, 500, Slave::DrivesimResync},
        {{0.0025, true}, 500, Slave::Libmodbus},
        {{0, false}, 500, Slave::Drivesim, 60},
        {{0, false}, 500, Slave::Drivesim, 150},
    };
    for (const Run &run : runs) {
        DriveSimProcess &peerSlave = run.slave == Slave::Libmodbus ? lmSlave : sim;
        QString slave;
        if (run.slave == Slave::DrivesimResync) {
            sim.command(QStringLiteral("resync 500"));
            slave = QStringLiteral(", drivesim resynchronising after 500 ms");
        } else if (run.slave == Slave::Libmodbus) {
            slave = QStringLiteral(", libmodbus slave (byte time-out 500 ms)");
        }
        const QString frames =
            QStringLiteral(" (%1% of the requests, %2% of the replies damaged)")
                .arg(100 * (1 - std::pow(1 - run.noise.rate, 8)), 0, 'f', 1)
                .arg(100 * (1 - std::pow(1 - run.noise.rate, 7)), 0, 'f', 1);
        if (run.slowMs > 0) {
            sim.command(QStringLiteral("slow %1 %2").arg(kKeys[1] & 0xFFFF, 0, 16).arg(run.slowMs));
            slave = QStringLiteral(", register %1 answered %2 ms late").arg(kKeys[1] & 0xFFFF, 0, 16).arg(run.slowMs);
        }
        const QString noise =
            run.noise.rate > 0
                ? QStringLiteral("%1% byte noise on %2")
                      .arg(run.noise.rate * 100)
                      .arg(run.noise.requests ? QStringLiteral("requests and replies") + frames
                                              : QStringLiteral("replies"))
                : QStringLiteral("no noise");
        const QString at = QStringLiteral("%1 at %2 baud 8N1%3").arg(noise).arg(kBaud).arg(slave);
        const Count engine = engineRun(peerSlave, run.noise);
        // Answers to the engine's last requests (late ones, or after a
        // resynchronisation silence) must not reach the loop.
        runEvents(600 + 2 * run.slowMs);
        const Count peer = libmodbusRun(peerSlave, run.noise, run.peerTimeoutMs);
        sim.command(QStringLiteral("resync off"));
        sim.command(QStringLiteral("slow off"));
        out << QStringLiteral("ModbusProtocol chain, %1, %2 s: %3 good values/s, longest gap %4 ms, "
                              "%5 link losses (%6)\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(engine.goodPerSecond, 0, 'f', 1)
                   .arg(engine.longestGapMs)
                   .arg(engine.linkLosses)
                   .arg(counts(engine, "refused"));
        const QString timeout = run.peerTimeoutMs > 0
                                    ? QStringLiteral("response time-out %1 ms").arg(run.peerTimeoutMs)
                                    : QStringLiteral("quick response time-out and flush");
        out << QStringLiteral("libmodbus read loop (peer), %1, %2 s, %3, byte time-out %4 ms: %5 "
                              "good values/s, longest gap %6 ms (%7)\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(timeout)
                   .arg(kByteTimeoutMs)
                   .arg(peer.goodPerSecond, 0, 'f', 1)
                   .arg(peer.longestGapMs)
                   .arg(counts(peer, "failed"));
        out << QStringLiteral("engine against libmodbus, %1: %2x the good values/s, longest gap %3 ms "
                              "above the loop's\n")
                   .arg(at)
                   .arg(peer.goodPerSecond > 0 ? engine.goodPerSecond / peer.goodPerSecond : 0.0, 0,
                        'f', 2)
                   .arg(engine.longestGapMs - peer.longestGapMs);
        out.flush();
    }
    lmSlave.stop();
    sim.stop();
    qInstallMessageHandler(nullptr);
    return 0;
}
