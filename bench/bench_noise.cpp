// Good values per second through a noisy line: the simulated drive flips and
// loses single bytes of its output at a given rate (a quarter of the damaged
// bytes lost, the rest with one bit flipped, a fixed seed), at 115200 baud,
// 8N1, and in the last run of its input too (a damaged request gets no
// answer at all). The engine polls through the link dialog as the program
// does; a plain libmodbus master loop reads the same registers through the
// same noise. A value counts as good when it arrives as a success and is the
// register's true value; a wrong one is counted apart (it should never
// happen). The longest gap is the longest time between two good values.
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
    bool linkLost = false;
    qint64 longestGapMs = 0;
    QElapsedTimer sinceGood;

    void noteGood()
    {
        ++good;
        if (sinceGood.isValid())
            longestGapMs = qMax(longestGapMs, sinceGood.elapsed());
        sinceGood.start();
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
            else if (value == valueOf(key))
                c.noteGood();
            else
                ++c.wrong;
        });
    if (!LinkFixture::connectTo(dialog, sim.portName(), kBaud))
        return c;
    runEvents(300);
    setNoise(sim, noise);
    runEvents(200);
    counting = true;
    QElapsedTimer clock;
    clock.start();
    c.sinceGood.start();
    runEvents(kSeconds * 1000);
    counting = false;
    c.goodPerSecond = c.good / (clock.nsecsElapsed() / 1e9);
    c.linkLost = dialog->connectionState != ConnectionState::Connected;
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
        else if (value == valueOf(key))
            c.noteGood();
        else
            ++c.wrong;
    }
    c.goodPerSecond = c.good / (clock.nsecsElapsed() / 1e9);
    noiseOff(sim);
    modbus_close(ctx);
    modbus_free(ctx);
    return c;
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
    LinkFixture::dismissWhenShown(CommSettingDialog::instance(), &app);

    struct Run
    {
        Noise noise;
        int peerTimeoutMs;
    };
    // Reply noise against the quick libmodbus loop; noise both ways against
    // libmodbus with its default response time-out.
    for (const Run &run : {Run{{0.02, false}, 0}, Run{{0.10, false}, 0}, Run{{0.02, true}, 500}}) {
        const QString at = QStringLiteral("%1% byte noise on %2 at %3 baud 8N1")
                               .arg(run.noise.rate * 100)
                               .arg(run.noise.requests ? QStringLiteral("requests and replies")
                                                       : QStringLiteral("replies"))
                               .arg(kBaud);
        const Count engine = engineRun(sim, run.noise);
        const Count peer = libmodbusRun(sim, run.noise, run.peerTimeoutMs);
        out << QStringLiteral("ModbusProtocol chain, %1, %2 s: %3 good values/s, longest gap %4 ms "
                              "(%5 good, %6 refused, %7 wrong%8)\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(engine.goodPerSecond, 0, 'f', 1)
                   .arg(engine.longestGapMs)
                   .arg(engine.good)
                   .arg(engine.failed)
                   .arg(engine.wrong)
                   .arg(engine.linkLost ? QStringLiteral(", link given up") : QString());
        const QString timeout = run.peerTimeoutMs > 0
                                    ? QStringLiteral("response time-out %1 ms").arg(run.peerTimeoutMs)
                                    : QStringLiteral("quick response time-out and flush");
        out << QStringLiteral("libmodbus read loop (peer), %1, %2 s, %3, byte time-out %4 ms: %5 "
                              "good values/s, longest gap %6 ms (%7 good, %8 failed, %9 wrong)\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(timeout)
                   .arg(kByteTimeoutMs)
                   .arg(peer.goodPerSecond, 0, 'f', 1)
                   .arg(peer.longestGapMs)
                   .arg(peer.good)
                   .arg(peer.failed)
                   .arg(peer.wrong);
        out << QStringLiteral("engine against libmodbus, %1: %2x the good values/s\n")
                   .arg(at)
                   .arg(peer.goodPerSecond > 0 ? engine.goodPerSecond / peer.goodPerSecond : 0.0, 0,
                        'f', 2);
        out.flush();
    }
    sim.stop();
    qInstallMessageHandler(nullptr);
    return 0;
}
