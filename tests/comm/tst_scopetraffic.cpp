// Scope-mode traffic against the simulated drive: streamed data frames dealt
// out to the channels, register writes as echoed 0x42 frames while samples
// keep arriving, the stop-command resends, and polling after scope mode.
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
constexpr uint W1 = 0x208301;
// Slow enough that a data frame (about 35 ms) outlasts a fixed 10 ms echo window.
constexpr int Baud = 19200;

} // namespace

class TestScopeTraffic : public QObject
{
    Q_OBJECT

    DriveSimProcess sim;

    bool simOk(const QString &line) { return sim.command(line).startsWith(QLatin1String("OK")); }

    QList<QByteArray> framesWith(uchar command)
    {
        QList<QByteArray> out;
        for (const QByteArray &f : sim.frameLog()) {
            if (isScope(f, command))
                out.append(f);
        }
        return out;
    }

    // The live scope's own sequences, on the channel rows set here.
    ScopeChannels rows;
    ScopeSequence sequence{[this]() { return rows; }};

    // Continuous sampling of the channels (1 to 4, each enabled channel's key
    // in channel order) at 1 ms.
    void enterScope(const QList<int> &channels, const QList<uint> &keys)
    {
        rows = ScopeChannels();
        for (int i = 0; i < channels.size(); ++i)
            rows[channels.at(i) - 1] = {true, keys.at(i)};
        sequence.sendSamplePeriod(0);
        sequence.start();
    }

    void leaveScope() { sequence.stop(); }

    // Samples per key from the engine's emissions.
    static QHash<uint, QList<int>> samplesByKey(const QSignalSpy &spy)
    {
        QHash<uint, QList<int>> byKey;
        for (const QList<QVariant> &args : spy) {
            if (args.at(3).toBool() && args.at(2).toByteArray().isEmpty())
                byKey[args.at(0).toUInt()].append(args.at(1).value<ushort>());
        }
        return byKey;
    }

    // The drive's index samples: channel N carries N * 1000 + its sample
    // counter; a gap in the counter is a lost sample.
    static void expectUnbroken(const QList<int> &values, int channel)
    {
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.first(), channel * 1000);
        for (int j = 1; j < values.size(); ++j) {
            const int expected = channel * 1000 + (values.at(j - 1) - channel * 1000 + 1) % 1000;
            QVERIFY2(values.at(j) == expected,
                     qPrintable(QStringLiteral("channel %1: %2 after %3")
                                    .arg(channel)
                                    .arg(values.at(j))
                                    .arg(values.at(j - 1))));
        }
    }

private slots:
    void initTestCase()
    {
        const QList<Row> rows{{K1, "6004", "R", ""},  {K2, "6005", "R", ""},
                              {K3, "6006", "R", ""},  {K4, "6007", "R", ""},
                              {A, "6020", "R", ""},   {W1, "8301", "RW", "0"}};
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), dictionaryRows(rows)));
        MyMessageBox::setPrompter(
            [](const MyMessageBox::Request &) { return QMessageBox::Yes; });
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud),
                            QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));
        QVERIFY(sim.setKeyValue(A, 4242));
        GVar::instance()->monitorAddrList = {A};

        QVERIFY(LinkFixture::connectTo(CommSettingDialog::instance(), sim.portName(), Baud));
        QTRY_COMPARE_WITH_TIMEOUT(Dat::instance()->records.value(A).CurrentValue,
                                  QStringLiteral("4242"), 5000);
    }

    void cleanupTestCase()
    {
        sim.stop();
    }

    void streamingDecodesSamples_data()
    {
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QList<uint>>("keys");
        QTest::newRow("one channel") << QList<int>{1} << QList<uint>{K1};
        QTest::newRow("two channels") << QList<int>{1, 2} << QList<uint>{K1, K2};
        QTest::newRow("channels 2 and 4") << QList<int>{2, 4} << QList<uint>{K2, K4};
        QTest::newRow("three channels") << QList<int>{1, 2, 3} << QList<uint>{K1, K2, K3};
        QTest::newRow("four channels") << QList<int>{1, 2, 3, 4} << QList<uint>{K1, K2, K3, K4};
    }
    void streamingDecodesSamples()
    {
        QFETCH(QList<int>, channels);
        QFETCH(QList<uint>, keys);
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        QVERIFY(sim.clearLog());
        enterScope(channels, keys);
        const int perFrame = keys.size() == 3 ? 10 : 32 / keys.size();
        QTRY_VERIFY_WITH_TIMEOUT(samplesByKey(spy).value(keys.last()).size() >= 10 * perFrame, 5000);
        leaveScope();
        QTest::qWait(100);

        const QHash<uint, QList<int>> byKey = samplesByKey(spy);
        int frames = -1;
        for (int i = 0; i < keys.size(); ++i) {
            const QList<int> values = byKey.value(keys.at(i));
            expectUnbroken(values, channels.at(i));
            // Whole frames only: every channel has the same number of samples.
            QCOMPARE(values.size() % perFrame, 0);
            if (frames < 0)
                frames = values.size() / perFrame;
            QCOMPARE(values.size() / perFrame, frames);
        }
        // Only the channels' keys were delivered while streaming; no reads were sent.
        for (const QList<QVariant> &args : spy) {
            const uint key = args.at(0).toUInt();
            QVERIFY(keys.contains(key) || key == A);
        }
        // Polling is back after leaving.
        QVERIFY(sim.setKeyValue(A, 5000 + keys.size()));
        QTRY_COMPARE_WITH_TIMEOUT(Dat::instance()->records.value(A).CurrentValue,
                                  QString::number(5000 + keys.size()), 5000);
    }

    // A queued write goes out as one 0x42 frame after a data frame, leaves the
    // queue on its echo, and no sample is lost while the echo is awaited; a
    // late echo still fits the window at this line rate, a lost one is resent.
    void writeDuringStreaming_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<int>("attempts");
        QTest::newRow("prompt echo") << QStringLiteral("echo delay 0") << 1;
        QTest::newRow("echo 20 ms late") << QStringLiteral("echo delay 20") << 1;
        QTest::newRow("first echo lost") << QStringLiteral("echo drop 1") << 2;
    }
    void writeDuringStreaming()
    {
        QFETCH(QString, knob);
        QFETCH(int, attempts);
        static int value = 300;
        ++value;
        GVar *g = GVar::instance();
        QVERIFY(simOk(QStringLiteral("normal")));
        QVERIFY(simOk(knob));
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        enterScope({1, 2}, {K1, K2});
        QTRY_VERIFY_WITH_TIMEOUT(samplesByKey(spy).value(K2).size() >= 32, 5000);
        QVERIFY(sim.clearLog());

        g->writeData(W1, ushort(value));
        QTRY_VERIFY_WITH_TIMEOUT(g->pendingWrites.isEmpty(), 5000);
        const int seen = samplesByKey(spy).value(K2).size();
        QTRY_VERIFY_WITH_TIMEOUT(samplesByKey(spy).value(K2).size() >= seen + 48, 5000);
        const QList<QByteArray> writes = framesWith(ScopeCommand::WriteRegister);
        // No register write is left for the watchdog to repeat.
        QVERIFY(ModbusProtocol::instance()->lastSendData.isEmpty());
        QVERIFY(ModbusProtocol::instance()->lastSendIsScopeCommand);
        leaveScope();
        QVERIFY(simOk(QStringLiteral("normal")));

        QCOMPARE(writes.size(), attempts);
        const QByteArray expected = ScopeFrameCodec::writeRegisterFrame(0x8301 & 0x7FFF, ushort(value));
        for (const QByteArray &w : writes)
            QCOMPARE(w.toHex(' '), expected.toHex(' '));
        QCOMPARE(sim.keyValue(W1), value);
        const QHash<uint, QList<int>> byKey = samplesByKey(spy);
        expectUnbroken(byKey.value(K1), 1);
        expectUnbroken(byKey.value(K2), 2);
    }

    // A newer value queued for the key while its write awaits the echo is not
    // dropped when the older value is confirmed.
    void newerValueDuringWriteIsKept()
    {
        GVar *g = GVar::instance();
        QVERIFY(simOk(QStringLiteral("echo delay 20")));
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        enterScope({1, 2}, {K1, K2});
        QTRY_VERIFY_WITH_TIMEOUT(samplesByKey(spy).value(K2).size() >= 32, 5000);
        QVERIFY(sim.clearLog());

        bool queuedNewer = false;
        const QMetaObject::Connection c = connect(
            MySerialPort::instance(), &QIODevice::bytesWritten, this, [&]() {
                if (!queuedNewer && g->pendingWrites.contains(W1)) {
                    queuedNewer = true;
                    g->writeData(W1, 601); // arrives while 600 is on its way
                }
            });
        g->writeData(W1, 600);
        QTRY_VERIFY_WITH_TIMEOUT(g->pendingWrites.isEmpty(), 5000);
        disconnect(c);
        const QList<QByteArray> writes = framesWith(ScopeCommand::WriteRegister);
        leaveScope();
        QVERIFY(simOk(QStringLiteral("normal")));

        QVERIFY(queuedNewer);
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes.at(0), ScopeFrameCodec::writeRegisterFrame(0x0301, 600));
        QCOMPARE(writes.at(1), ScopeFrameCodec::writeRegisterFrame(0x0301, 601));
        QCOMPARE(sim.keyValue(W1), 601);
    }

    // Frames after sampling stopped: stops at 0, 100 and 200 ms, then none;
    // a drive that ignores them gets no more than three per series, paced.
    void stopResends_data()
    {
        QTest::addColumn<bool>("ignore");
        QTest::newRow("drive stops") << false;
        QTest::newRow("drive ignores stops") << true;
    }
    void stopResends()
    {
        QFETCH(bool, ignore);
        GVar *g = GVar::instance();
        QVERIFY(simOk(QStringLiteral("ignorestop %1").arg(ignore ? "on" : "off")));
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        enterScope({1}, {K1});
        QTRY_VERIFY_WITH_TIMEOUT(samplesByKey(spy).value(K1).size() >= 64, 5000);
        QVERIFY(sim.clearLog());
        // The run stopped sampling and its stop frame was lost.
        ModbusProtocol::instance()->resetStopResendCount();
        g->scopeMode = ScopeMode::Normal;
        QTest::qWait(900);
        const QList<DriveSimProcess::LogLine> lines = sim.frameLogLines();
        QVERIFY(simOk(QStringLiteral("ignorestop off")));
        g->scopeMode = ScopeMode::Sampling;
        leaveScope();

        QList<qint64> stops;
        for (const DriveSimProcess::LogLine &l : lines) {
            if (isScope(l.bytes, ScopeCommand::StopStreaming))
                stops.append(l.ms);
        }
        if (!ignore) {
            QCOMPARE(stops.size(), 3);
        } else {
            QVERIFY(stops.size() >= 4); // a new series once the first has ended
            QVERIFY(stops.size() <= 9);
        }
        for (int i = 1; i < stops.size(); ++i)
            QVERIFY2(stops.at(i) - stops.at(i - 1) >= 90,
                     qPrintable(QStringLiteral("stops %1 ms apart").arg(stops.at(i) - stops.at(i - 1))));
    }
};

MV_TEST_MAIN(TestScopeTraffic)
#include "tst_scopetraffic.moc"
