// Good values per second through a noisy line: the simulated drive flips and
// loses single bytes of its output at a given rate (a quarter of the damaged
// bytes lost, the rest with one bit flipped, a fixed seed), at 115200 baud,
// 8N1. The engine polls through the link dialog as the program does; a plain
// libmodbus master loop reads the same registers through the same noise. A
// value counts as good when it arrives as a success and is the register's
// true value; a wrong one is counted apart (it should never happen).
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

QString noiseCommand(double rate)
{
    return QStringLiteral("noise %1 %2 14").arg(0.75 * rate).arg(0.25 * rate);
}

struct Count
{
    double goodPerSecond = -1;
    int good = 0;
    int failed = 0;
    int wrong = 0;
    bool linkLost = false;
};

Count engineRun(DriveSimProcess &sim, double rate)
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
                ++c.good;
            else
                ++c.wrong;
        });
    if (!LinkFixture::connectTo(dialog, sim.portName(), kBaud))
        return c;
    runEvents(300);
    sim.command(noiseCommand(rate));
    runEvents(200);
    counting = true;
    QElapsedTimer clock;
    clock.start();
    runEvents(kSeconds * 1000);
    counting = false;
    c.goodPerSecond = c.good / (clock.nsecsElapsed() / 1e9);
    c.linkLost = dialog->connectionState != ConnectionState::Connected;
    QObject::disconnect(counter);
    sim.command(QStringLiteral("noise off"));
    if (dialog->connectionState == ConnectionState::Connected)
        dialog->onOpenCloseButtonClicked();
    runEvents(100);
    return c;
}

Count libmodbusRun(DriveSimProcess &sim, double rate)
{
    Count c;
    modbus_t *ctx = modbus_new_rtu(sim.portName().toLocal8Bit().constData(), kBaud, 'N', 8, 1);
    if (!ctx)
        return c;
    modbus_set_slave(ctx, 1);
    // Four times a whole transaction, at least 20 ms, as in the poll benchmark.
    const double transactionMs = (8 + 7 + 3.5) * 10 * 1000.0 / kBaud;
    modbus_set_response_timeout(ctx, 0, uint32_t(qMax(20000, int(4 * transactionMs * 1000))));
    modbus_set_byte_timeout(ctx, 0, kByteTimeoutMs * 1000);
    modbus_set_error_recovery(ctx, MODBUS_ERROR_RECOVERY_PROTOCOL);
    if (modbus_connect(ctx) != 0) {
        modbus_free(ctx);
        return c;
    }
    modbus_flush(ctx);
    sim.command(noiseCommand(rate));
    uint16_t value = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < kSeconds * 1000; ++i) {
        const uint key = kKeys[i % kKeyCount];
        if (modbus_read_registers(ctx, int(key & 0xFFFF), 1, &value) != 1)
            ++c.failed;
        else if (value == valueOf(key))
            ++c.good;
        else
            ++c.wrong;
    }
    c.goodPerSecond = c.good / (clock.nsecsElapsed() / 1e9);
    sim.command(QStringLiteral("noise off"));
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

    for (double rate : {0.02, 0.10}) {
        const QString at = QStringLiteral("%1% byte noise at %2 baud 8N1").arg(rate * 100).arg(kBaud);
        const Count engine = engineRun(sim, rate);
        const Count peer = libmodbusRun(sim, rate);
        out << QStringLiteral("ModbusProtocol chain, %1, %2 s: %3 good values/s (%4 good, %5 "
                              "refused, %6 wrong%7)\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(engine.goodPerSecond, 0, 'f', 1)
                   .arg(engine.good)
                   .arg(engine.failed)
                   .arg(engine.wrong)
                   .arg(engine.linkLost ? QStringLiteral(", link given up") : QString());
        out << QStringLiteral("libmodbus read loop (peer), %1, %2 s, byte time-out %3 ms: %4 good "
                              "values/s (%5 good, %6 failed, %7 wrong)\n")
                   .arg(at)
                   .arg(kSeconds)
                   .arg(kByteTimeoutMs)
                   .arg(peer.goodPerSecond, 0, 'f', 1)
                   .arg(peer.good)
                   .arg(peer.failed)
                   .arg(peer.wrong);
        out.flush();
    }
    sim.stop();
    qInstallMessageHandler(nullptr);
    return 0;
}
