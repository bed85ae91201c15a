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
#include "scopesequence.h"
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

    // The live scope's own sequences, on the channel rows set here.
    ScopeChannels rows;
    ScopeSequence sequence{[this]() { return rows; }};

    // Continuous sampling of the keys on channels 1, 2, ... in order.
    void enterScope(const QList<uint> &keys)
    {
        rows = ScopeChannels();
        for (int i = 0; i < keys.size(); ++i)
            rows[i] = {true, keys.at(i)};
        sequence.start();
    }

    // The engine's queued restart of polling runs after it, as it does
    // behind the window's slot.
    void leaveScope() { sequence.stop(); }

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

    // The state the engine finds when scope mode is announced as left: the
    // stop and the leave frame are out, scope mode and the link state are
    // back to normal, and the run's channels are still set.
    void leavingIsAnnouncedAfterTheLeaveFrame()
    {
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        enterScope({K1, K2});
        GVar *g = GVar::instance();
        QCOMPARE(g->scopeMode, int(ScopeMode::Sampling));
        QCOMPARE(g->scopeAddrList, (QList<uint>{K1, K2}));
        QCOMPARE(g->scopeChannelCount, 2);
        QTRY_VERIFY_WITH_TIMEOUT(samplesOf(spy, K2) >= 32, 5000);
        QVERIFY(sim.clearLog());
        struct Seen
        {
            bool driverMode = true;
            int communication = -1;
            int scopeMode = -1;
            QByteArray lastSent;
        } seen;
        const QMetaObject::Connection c = connect(
            CommSettingDialog::instance(), &CommSettingDialog::sigScopeModeChanged, this, [&]() {
                seen = {g->scopeDriverMode, CommSettingDialog::instance()->communicationState,
                        g->scopeMode, ModbusProtocol::instance()->lastSendData};
            });
        QSignalSpy after(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        leaveScope();
        disconnect(c);
        QCOMPARE(seen.driverMode, false);
        QCOMPARE(seen.communication, int(CommunicationState::Normal));
        QCOMPARE(seen.scopeMode, int(ScopeMode::Sampling));
        QCOMPARE(seen.lastSent.toHex(' '), ScopeSequence::leaveFrame().toHex(' '));
        QVERIFY(ModbusProtocol::instance()->lastSendIsScopeCommand);
        QCOMPARE(g->scopeMode, int(ScopeMode::Normal));
        QVERIFY(g->scopeAddrList.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(samplesOf(after, A) >= 2, 5000);
        const QList<QByteArray> frames = sim.frameLog();
        QVERIFY(frames.size() >= 2);
        QCOMPARE(frames.at(0).toHex(' '), ScopeSequence::stopFrame().toHex(' '));
        QCOMPARE(frames.at(1).toHex(' '), ScopeSequence::leaveFrame().toHex(' '));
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
        QVERIFY(ModbusProtocol::instance()->writeScopeCommand(ScopeSequence::stopFrame()));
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
        QVERIFY(ModbusProtocol::instance()->writeScopeCommand(ScopeSequence::leaveFrame()));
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
