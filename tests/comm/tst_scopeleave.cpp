// Leaving scope mode against the simulated drive: the rest of the stream that
// is still on the line after the stop never reaches the reply cutter, only the
// run's own stop makes the engine repeat the stop command, and a watchdog
// resend in scope mode sends no poll from before it.
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "myserialport.h"
#include "scopeframecodec.h"
#include "tst_modbusfixture.h"

#include <QSignalSpy>
#include <QThread>

using namespace ModbusFixture;

namespace {

constexpr uint K1 = 0x206004;
constexpr uint K2 = 0x206005;
constexpr uint K3 = 0x206006;
constexpr uint K4 = 0x206007;
constexpr uint A = 0x206020;
constexpr uint B = 0x206021;
// A data frame lasts about 35 ms here: longer than the stop sequence's pauses.
constexpr int Baud = 19200;

} // namespace

class TestScopeLeave : public QObject
{
    Q_OBJECT

    DriveSimProcess sim;

    bool simOk(const QString &line) { return sim.command(line).startsWith(QLatin1String("OK")); }

    // The live scope's start of continuous sampling.
    void enterScope(const QList<uint> &keys)
    {
        GVar *g = GVar::instance();
        CommSettingDialog *dialog = CommSettingDialog::instance();
        MySerialPort::instance()->clear(QSerialPort::AllDirections);
        g->scopeDriverMode = true;
        dialog->setCommunicationState(CommunicationState::ScopeMode);
        writeFrame(ScopeFrameCodec::commandFrame(ScopeCommand::EnterScopeMode, 0x00, 0x30, 0, 0));
        QThread::msleep(10);
        g->scopeAddrList = keys;
        g->scopeChannelCount = keys.size();
        g->scopeIndex = 0;
        uchar codes[4] = {0, 0, 0, 0};
        for (int i = 0; i < keys.size(); ++i)
            codes[i] = uchar((keys.at(i) + 1) & 0xFF);
        g->scopeMode = ScopeMode::Sampling;
        QTest::qWait(50);
        writeFrame(ScopeFrameCodec::commandFrame(ScopeCommand::SelectChannels, codes[0], codes[1],
                                                 codes[2], codes[3]));
        QTest::qWait(10);
        writeFrame(ScopeFrameCodec::commandFrame(ScopeCommand::StartStreaming, 0, 0, 0, 0));
    }

    // The live scope's stop, with its pauses; the engine's queued restart of
    // polling runs after it, as it does behind the window's slot.
    void leaveScope()
    {
        GVar *g = GVar::instance();
        CommSettingDialog *dialog = CommSettingDialog::instance();
        ModbusProtocol::instance()->resetStopResendCount();
        writeFrame(ScopeFrameCodec::commandFrame(ScopeCommand::StopStreaming, 0, 0, 0, 0));
        QThread::msleep(10);
        g->scopeDriverMode = false;
        dialog->setCommunicationState(CommunicationState::Normal);
        writeFrame(withCrc(QByteArray::fromHex("0003600D0001")));
        QThread::msleep(10);
        emit dialog->sigScopeModeChanged();
        g->scopeMode = ScopeMode::Normal;
        g->scopeAddrList.clear();
        g->scopeIndex = 0;
    }

    static int samplesOf(const QSignalSpy &spy, uint key)
    {
        int n = 0;
        for (const QList<QVariant> &args : spy) {
            if (args.at(0).toUInt() == key && args.at(3).toBool())
                ++n;
        }
        return n;
    }

private slots:
    void initTestCase()
    {
        const QList<Row> rows{{K1, "6004", "R", ""}, {K2, "6005", "R", ""}, {K3, "6006", "R", ""},
                              {K4, "6007", "R", ""}, {A, "6020", "R", ""},  {B, "6021", "R", ""}};
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), dictionaryRows(rows)));
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Yes; });
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud),
                            QStringLiteral("--samples"), QStringLiteral("sine"),
                            QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));
        QVERIFY(sim.setKeyValue(A, 4242));
        QVERIFY(sim.setKeyValue(B, 1717));
        GVar::instance()->monitorAddrList = {A, B};
        QVERIFY(LinkFixture::connectTo(CommSettingDialog::instance(), sim.portName(), Baud));
        QTRY_COMPARE_WITH_TIMEOUT(Dat::instance()->records.value(A).CurrentValue,
                                  QStringLiteral("4242"), 5000);
    }

    void cleanupTestCase()
    {
        sim.stop();
    }

    void tailAfterStopIsNoReply_data()
    {
        // Four channels whose samples spell, byte for byte, a well-formed
        // reply "01 03 02 11 11 + CRC" for a wrong value: what a reply cutter
        // would take from the tail of the stream.
        QTest::addColumn<int>("offsetMs"); // where in a frame the stop falls
        QTest::newRow("stop at once") << 0;
        QTest::newRow("stop a quarter into a frame") << 9;
        QTest::newRow("stop half into a frame") << 18;
        QTest::newRow("stop near a frame's end") << 27;
    }

    void tailAfterStopIsNoReply()
    {
        QFETCH(int, offsetMs);
        const QList<uint> keys{K1, K2, K3, K4};
        const QList<int> words{0x0301, 0x1102, 0x7411, 0x0018};
        for (int i = 0; i < 4; ++i)
            QVERIFY(sim.setKeyValue(keys.at(i), words.at(i)));
        QVERIFY(simOk(QStringLiteral("samples value")));
        for (int round = 0; round < 3; ++round) {
            QSignalSpy samples(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
            enterScope(keys);
            QTRY_VERIFY_WITH_TIMEOUT(samplesOf(samples, keys.first()) >= 64, 5000);
            QThread::msleep(offsetMs + 11 * round);

            QSignalSpy after(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
            leaveScope();
            QTRY_VERIFY_WITH_TIMEOUT(samplesOf(after, A) >= 4 && samplesOf(after, B) >= 4, 5000);
            // Every value after the stop is a good reply for the key asked.
            for (const QList<QVariant> &args : after) {
                const uint key = args.at(0).toUInt();
                QVERIFY2(args.at(3).toBool(), qPrintable(QStringLiteral("failed read of %1 after the stop")
                                                             .arg(key, 0, 16)));
                QVERIFY2(key == A || key == B,
                         qPrintable(QStringLiteral("value for key %1 after the stop").arg(key, 0, 16)));
                QCOMPARE(args.at(1).value<ushort>(), ushort(key == A ? 4242 : 1717));
            }
            QCOMPARE(CommSettingDialog::instance()->connectionState, int(ConnectionState::Connected));
        }
    }

    void onlyTheRunsOwnStopIsRepeated()
    {
        GVar *g = GVar::instance();
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        enterScope({K1});
        QTRY_VERIFY_WITH_TIMEOUT(samplesOf(spy, K1) >= 64, 5000);
        QVERIFY(sim.clearLog());
        // The file oscilloscope takes the mode for its compare view.
        g->scopeMode = ScopeMode::Compare;
        const int before = samplesOf(spy, K1);
        QTest::qWait(600);
        for (const QByteArray &f : sim.frameLog())
            QVERIFY2(!isScope(f, ScopeCommand::StopStreaming), "the drive was told to stop");
        QVERIFY(samplesOf(spy, K1) > before + 64);
        g->scopeMode = ScopeMode::Sampling;
        QSignalSpy after(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        leaveScope();
        QTRY_VERIFY_WITH_TIMEOUT(samplesOf(after, A) >= 2, 5000);
    }

    void stopIsRepeatedWhileTheTailRuns()
    {
        // A drive that missed the stop keeps streaming after scope mode was
        // left: the engine repeats the stop, and polling waits for the quiet.
        QVERIFY(simOk(QStringLiteral("ignorestop on")));
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        enterScope({K1});
        QTRY_VERIFY_WITH_TIMEOUT(samplesOf(spy, K1) >= 64, 5000);
        QVERIFY(sim.clearLog());
        // Only the stop: the leave frame, which the drive always obeys, is
        // written after the repeats have been seen.
        GVar *g = GVar::instance();
        ModbusProtocol::instance()->resetStopResendCount();
        writeFrame(ScopeFrameCodec::commandFrame(ScopeCommand::StopStreaming, 0, 0, 0, 0));
        QThread::msleep(10);
        g->scopeMode = ScopeMode::Normal;
        g->scopeDriverMode = false;
        CommSettingDialog::instance()->setCommunicationState(CommunicationState::Normal);
        emit CommSettingDialog::instance()->sigScopeModeChanged();
        g->scopeAddrList.clear();
        QSignalSpy after(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        QTest::qWait(450);
        int stops = 0;
        for (const QByteArray &f : sim.frameLog()) {
            if (isScope(f, ScopeCommand::StopStreaming))
                ++stops;
            QVERIFY2(!isRead(f), "a poll went out while the stream still ran");
        }
        QVERIFY2(stops >= 3, qPrintable(QStringLiteral("%1 stop frames").arg(stops)));
        QVERIFY(simOk(QStringLiteral("ignorestop off")));
        writeFrame(withCrc(QByteArray::fromHex("0003600D0001")));
        QTRY_VERIFY_WITH_TIMEOUT(samplesOf(after, A) >= 2, 5000);
        for (const QList<QVariant> &args : after)
            QVERIFY(args.at(3).toBool());
    }

    void watchdogResendInScopeModeSendsNoOldPoll()
    {
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        QTRY_VERIFY_WITH_TIMEOUT(samplesOf(spy, A) >= 1, 5000); // a poll is remembered
        enterScope({K1});
        QTRY_VERIFY_WITH_TIMEOUT(samplesOf(spy, K1) >= 32, 5000);
        QVERIFY(sim.clearLog());
        emit CommSettingDialog::instance()->sigResendData();
        QTest::qWait(200);
        for (const QByteArray &f : sim.frameLog())
            QVERIFY2(!isRead(f), "the poll from before scope mode was resent");
        QSignalSpy after(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        leaveScope();
        QTRY_VERIFY_WITH_TIMEOUT(samplesOf(after, A) >= 2, 5000);
    }
};

MV_TEST_MAIN(TestScopeLeave)
#include "tst_scopeleave.moc"
