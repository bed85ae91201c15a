// The request engine against the simulated drive on a pseudo-terminal:
// polling, the nine-to-one order with unread keys first, queued writes with
// the EEPROM address rule, one request in flight, a lost reply, a corrupted
// byte count, odd reply shapes, and debug-mode pass-through.
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "myserialport.h"
#include "mysubject.h"
#include "tst_modbusfixture.h"

#include <QSignalSpy>

using namespace ModbusFixture;

namespace {

constexpr uint A = 0x206020;
constexpr uint B = 0x206021;
constexpr uint P1 = 0x208201;
constexpr uint P2 = 0x208202;
constexpr uint W1 = 0x208301;
constexpr uint W2 = 0x208302;
constexpr uint W3 = 0x208303;
constexpr uint NoRecord = 0x208299;    // in no row
constexpr uint NoRegister = 0x208210;  // row with an empty Modbus cell
constexpr uint BadRegister = 0x208211; // row whose Modbus cell is no number
constexpr int Baud = 38400;

ushort reg(uint key)
{
    return ushort(key & 0xFFFF);
}

} // namespace

class TestModbusEngine : public QObject
{
    Q_OBJECT

    DriveSimProcess sim;

    QList<QByteArray> goodFrames()
    {
        QList<QByteArray> frames;
        for (const DriveSimProcess::LogLine &l : sim.frameLogLines()) {
            if (l.note.isEmpty())
                frames.append(l.bytes);
        }
        return frames;
    }

    QList<ushort> readRegisters()
    {
        QList<ushort> regs;
        for (const QByteArray &f : goodFrames()) {
            if (isRead(f))
                regs.append(requestRegister(f));
        }
        return regs;
    }

    // Waits (processing events) until the drive has received at least n reads.
    QList<ushort> waitForReads(int n, int timeoutMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        QList<ushort> regs;
        while (clock.elapsed() < timeoutMs) {
            QTest::qWait(40);
            regs = readRegisters();
            if (regs.size() >= n)
                break;
        }
        return regs;
    }

    // Frames the drive received during the given time.
    int framesDuring(int ms)
    {
        const int before = sim.frameLogLines().size();
        QTest::qWait(ms);
        return sim.frameLogLines().size() - before;
    }

    QString currentValue(uint key) { return Dat::instance()->records.value(key).CurrentValue; }

    // Gaps between consecutive reads of the parameter register p, counted in
    // frequent reads, over a log that holds only reads.
    static QList<int> gapsBetween(const QList<ushort> &regs, ushort p)
    {
        QList<int> gaps;
        int last = -1;
        for (int i = 0; i < regs.size(); ++i) {
            if (regs.at(i) != p)
                continue;
            if (last >= 0)
                gaps.append(i - last - 1);
            last = i;
        }
        return gaps;
    }

    void expectSteadyNineToOne(const QList<ushort> &regs)
    {
        // Only the parameter list's keys and the frequent keys are read.
        int firstP = -1;
        for (int i = 0; i < regs.size(); ++i) {
            const ushort r = regs.at(i);
            QVERIFY2(r == reg(A) || r == reg(B) || r == reg(P1) || r == reg(P2),
                     qPrintable(QString::number(r, 16)));
            if (firstP < 0 && (r == reg(P1) || r == reg(P2)))
                firstP = i;
        }
        QVERIFY(firstP >= 0);
        int paramReads = 0;
        int sinceParam = 0;
        for (int i = firstP + 1; i < regs.size(); ++i) {
            const ushort r = regs.at(i);
            if (r == reg(P1) || r == reg(P2)) {
                QCOMPARE(sinceParam, 9);
                QVERIFY(r != regs.at(firstP) || paramReads % 2 == 1); // P1 and P2 take turns
                ++paramReads;
                sinceParam = 0;
            } else {
                QVERIFY2(i == 0 || r != regs.at(i - 1), "frequent keys must alternate");
                ++sinceParam;
            }
        }
        QVERIFY(paramReads >= 2);
    }

private slots:
    void initTestCase()
    {
        const QList<Row> rows{
            {A, "6020", "R", ""},         {B, "6021", "R", ""},
            {P1, "8201", "RW", "5"},      {P2, "8202", "RW", "6"},
            {W1, "8301", "RW", "0"},      {W2, "8302", "RW", "0"},
            {W3, "8303", "RW", "0"},      {NoRegister, "", "RW", "0"},
            {BadRegister, "XYZ", "RW", "0"},
        };
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), dictionaryRows(rows)));

        MyMessageBox::setPrompter(
            [](const MyMessageBox::Request &) { return QMessageBox::Yes; });
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), rows.size());

        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud),
                            QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));
        QVERIFY(sim.setKeyValue(A, 1234));
        QVERIFY(sim.setKeyValue(B, 4321));
        QVERIFY(sim.setKeyValue(P1, 11));
        QVERIFY(sim.setKeyValue(P2, 22));

        GVar *g = GVar::instance();
        // Keys that cannot be read sit between the readable ones.
        g->monitorAddrList = {A, NoRecord, B};
        g->paramAddrList = {P1, BadRegister, NoRegister, P2};
        g->monitorIndex = 0;
        g->paramIndex = 0;
    }

    void cleanupTestCase()
    {
        sim.stop();
    }

    // Connecting from the dialog emits the connection signal twice; the chain
    // starts once, every key is read once in list order before any is read
    // twice, and keys without a readable register are never asked for.
    void connectStartsOneChainUnreadFirst()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::choosePort(dialog, sim.portName(), Baud));

        QSignalSpy changed(dialog, &CommSettingDialog::sigConnectionChanged);
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QCOMPARE(changed.count(), 2);

        const QList<ushort> regs = waitForReads(25).mid(0, 25);
        const QList<ushort> expected{reg(A), reg(B), reg(P1), reg(A), reg(P2), reg(B), reg(A),
                                     reg(B),  reg(A), reg(B),  reg(A), reg(B),  reg(A),  reg(B),
                                     reg(P1), reg(A), reg(B),  reg(A), reg(B),  reg(A),  reg(B),
                                     reg(A),  reg(B), reg(A),  reg(P2)};
        QCOMPARE(regs, expected);
    }

    void pollingDeliversValues()
    {
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(A), QStringLiteral("1234"), 5000);
        QCOMPARE(currentValue(B), QStringLiteral("4321"));
        QCOMPARE(currentValue(P1), QStringLiteral("11"));
        QCOMPARE(currentValue(P2), QStringLiteral("22"));
        QVERIFY(!Dat::instance()->records.value(A).ReadError);

        // A changed value in the drive shows up by the next read.
        QVERIFY(sim.setKeyValue(B, 777));
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(B), QStringLiteral("777"), 5000);
        QVERIFY(currentValue(NoRegister).isEmpty());
        QVERIFY(currentValue(BadRegister).isEmpty());
    }

    void steadyStateIsNineToOne()
    {
        QVERIFY(sim.clearLog());
        const QList<ushort> regs = waitForReads(60);
        expectSteadyNineToOne(regs);
    }

    // The same signal while the chain runs (a second connect emission, the
    // baud-rate search finding its rate, a model switch) adds no request: with
    // the drive taking 40 ms to answer, no request follows the one before it
    // sooner than that.
    void connectionSignalDuringChainAddsNoRequest()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(sim.command(QStringLiteral("turnaround 40")).startsWith(QLatin1String("OK")));
        QTest::qWait(150);
        QVERIFY(sim.clearLog());
        for (int i = 0; i < 8; ++i) {
            emit dialog->sigConnectionChanged();
            QTest::qWait(15);
        }
        QTest::qWait(400);
        const QList<DriveSimProcess::LogLine> lines = sim.frameLogLines();
        QVERIFY(sim.command(QStringLiteral("turnaround chars 3.5")).startsWith(QLatin1String("OK")));
        QVERIFY(lines.size() >= 8);
        for (int i = 1; i < lines.size(); ++i) {
            QVERIFY(lines.at(i).note.isEmpty());
            QVERIFY2(lines.at(i).ms - lines.at(i - 1).ms >= 39,
                     qPrintable(QStringLiteral("two requests %1 ms apart")
                                    .arg(lines.at(i).ms - lines.at(i - 1).ms)));
        }
        expectSteadyNineToOne(waitForReads(30));
    }

    void queuedWritesInQueueOrder_data()
    {
        QTest::addColumn<bool>("eepromSave");
        QTest::addColumn<bool>("writeAll");
        QTest::addColumn<bool>("bit15Cleared");
        QTest::newRow("EEPROM save") << true << false << true;
        QTest::newRow("RAM only") << false << false << false;
        QTest::newRow("Write All") << false << true << true;
    }
    void queuedWritesInQueueOrder()
    {
        QFETCH(bool, eepromSave);
        QFETCH(bool, writeAll);
        QFETCH(bool, bit15Cleared);
        static int round = 0;
        ++round;
        GVar *g = GVar::instance();
        g->eepromSave = eepromSave;
        g->writeAllActive = writeAll;
        QVERIFY(sim.clearLog());

        // Queued while a request is in flight, in an order no hash keeps.
        const QList<uint> keys{W3, W1, NoRegister, W2};
        for (int i = 0; i < keys.size(); ++i)
            g->writeData(keys.at(i), ushort(100 * round + i));
        QTRY_VERIFY_WITH_TIMEOUT(g->pendingWrites.isEmpty(), 5000);
        waitForReads(3);
        g->eepromSave = true;
        g->writeAllActive = false;

        const QList<QByteArray> frames = goodFrames();
        QList<QByteArray> writes;
        int firstWrite = -1;
        int lastWrite = -1;
        for (int i = 0; i < frames.size(); ++i) {
            if (isWrite(frames.at(i))) {
                writes.append(frames.at(i));
                if (firstWrite < 0)
                    firstWrite = i;
                lastWrite = i;
            }
        }
        QCOMPARE(writes.size(), 3); // nothing for the key without a register
        QCOMPARE(lastWrite - firstWrite, 2); // three consecutive turns
        const ushort mask = bit15Cleared ? 0x7FFF : 0xFFFF;
        QCOMPARE(requestRegister(writes.at(0)), ushort(reg(W3) & mask));
        QCOMPARE(requestRegister(writes.at(1)), ushort(reg(W1) & mask));
        QCOMPARE(requestRegister(writes.at(2)), ushort(reg(W2) & mask));
        QCOMPARE(int(requestValue(writes.at(0))), 100 * round + 0);
        QCOMPARE(int(requestValue(writes.at(1))), 100 * round + 1);
        QCOMPARE(int(requestValue(writes.at(2))), 100 * round + 3);
        for (const QByteArray &f : frames)
            QVERIFY(!isRead(f) || requestRegister(f) != 0);

        QCOMPARE(sim.keyValue(W3), 100 * round + 0);
        QCOMPARE(sim.keyValue(W1), 100 * round + 1);
        QCOMPARE(sim.keyValue(W2), 100 * round + 3);
        // The echoed value reaches the written key.
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(W2), QString::number(100 * round + 3), 2000);
    }

    // Write All pins the EEPROM form on its entries: it holds when the flag is
    // cleared before they go out.
    void pinnedAddressFormIsKept()
    {
        GVar *g = GVar::instance();
        g->eepromSave = false;
        g->writeAllActive = false;
        QVERIFY(sim.clearLog());
        g->writeData(W1, 4001);
        g->pendingWrites.pinAddressForm(W1, true);
        g->writeData(W2, 4002); // not pinned: the flags at send time
        QTRY_VERIFY_WITH_TIMEOUT(g->pendingWrites.isEmpty(), 5000);
        g->eepromSave = true;
        QList<QByteArray> writes;
        for (const QByteArray &f : goodFrames()) {
            if (isWrite(f))
                writes.append(f);
        }
        QCOMPARE(writes.size(), 2);
        QCOMPARE(requestRegister(writes.at(0)), ushort(reg(W1) & 0x7FFF));
        QCOMPARE(requestRegister(writes.at(1)), reg(W2));
    }

    // A reply that never comes: the request is given up after its response
    // time-out and the poll goes on by itself, with the watchdog paused; no
    // failure is made up for a reply that never came.
    void lostReplyIsGivenUp()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        dialog->stopConnectionCheck();
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        QVERIFY(sim.clearLog());
        QVERIFY(sim.command(QStringLiteral("drop 1")).startsWith(QLatin1String("OK")));
        QTRY_VERIFY_WITH_TIMEOUT(spy.size() >= 40, 3000);
        for (const QList<QVariant> &args : spy)
            QVERIFY(args.at(3).toBool());
        // One request more on the line than values delivered: the one dropped.
        QVERIFY(goodFrames().size() >= spy.size() + 1);
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        dialog->startConnectionCheck();
        QVERIFY(dialog->connectionCheckTimer->isActive());
    }

    // A byte count that promises 255 bytes: the next request or resend empties
    // the receive buffer, so polling goes on within a watchdog interval or two.
    void corruptedByteCountDoesNotStall()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(dialog->connectionCheckTimer->isActive());
        QVERIFY(sim.setKeyValue(A, 2468));
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(A), QStringLiteral("2468"), 3000);
        QVERIFY(sim.command(QStringLiteral("corrupt count 1 255")).startsWith(QLatin1String("OK")));
        QVERIFY(sim.setKeyValue(A, 1357));
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(A), QStringLiteral("1357"), 4000);
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QVERIFY(framesDuring(100) > 3);
    }

    // Replies split into chunks, preceded by stray bytes or by a reply of
    // another station are still assembled and delivered once.
    void oddReplyShapes_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::newRow("split in three") << QStringLiteral("split 3 2");
        QTest::newRow("stray bytes") << QStringLiteral("stray 3 20");
        QTest::newRow("foreign station") << QStringLiteral("foreign 20");
        QTest::newRow("bad CRC") << QStringLiteral("corrupt crc 5");
    }
    void oddReplyShapes()
    {
        QFETCH(QString, knob);
        static int value = 3000;
        ++value;
        QSignalSpy spy(MySubject::instance(), &MySubject::sigUpdateData);
        QVERIFY(sim.command(knob).startsWith(QLatin1String("OK")));
        QVERIFY(sim.setKeyValue(A, value));
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(A), QString::number(value), 5000);
        QVERIFY(sim.command(QStringLiteral("normal")).startsWith(QLatin1String("OK")));
        QTRY_VERIFY_WITH_TIMEOUT(framesDuring(100) > 3, 3000);
        for (const QList<QVariant> &args : spy) {
            const uint key = args.at(0).toUInt();
            QVERIFY2(key == A || key == B || key == P1 || key == P2,
                     qPrintable(QString::number(key, 16)));
        }
        QVERIFY(!Dat::instance()->records.value(A).ReadError);
    }

    // Debug mode: the engine sends nothing of its own and hands every chunk on
    // raw under key 0, so no parameter takes raw bytes as its value.
    void debugModePassThrough()
    {
        GVar *g = GVar::instance();
        MySerialPort *port = MySerialPort::instance();
        g->debugMode = true;
        QTest::qWait(150);
        QVERIFY(sim.clearLog());
        QCOMPARE(framesDuring(300), 0);

        const QString before = currentValue(A);
        QSignalSpy spy(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData);
        QSignalSpy texts(MySubject::instance(), &MySubject::sigUpdateData);
        const QByteArray request = ModbusProtocol::instance()->package(reg(A), 1, 3);
        QCOMPARE(port->write(request), qint64(request.size()));
        port->flush();
        QByteArray received;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&]() {
                received.clear();
                for (const QList<QVariant> &args : spy)
                    received += args.at(2).toByteArray();
                return received.size() >= 7;
            }(),
            3000);
        for (const QList<QVariant> &args : spy)
            QCOMPARE(args.at(0).toUInt(), 0u);
        QCOMPARE(received.size(), 7);
        QVERIFY(ModbusProtocol::checkCRC(received));
        QCOMPARE(int(uchar(received.at(3)) << 8 | uchar(received.at(4))), before.toInt());
        // The dispatcher shows each chunk as its bytes in hexadecimal.
        QCOMPARE(texts.size(), spy.size());
        for (int i = 0; i < spy.size(); ++i)
            QCOMPARE(texts.at(i).at(1).toString(),
                     QString::fromLatin1(spy.at(i).at(2).toByteArray().toHex().toUpper()));
        QCOMPARE(currentValue(A), before);
        QCOMPARE(framesDuring(200), 0); // still nothing of the engine's own

        // Leaving debug mode and the broadcast that follows restart the chain.
        g->debugMode = false;
        emit CommSettingDialog::instance()->sigConnectionChanged();
        QTRY_VERIFY_WITH_TIMEOUT(framesDuring(100) > 3, 3000);
        expectSteadyNineToOne(waitForReads(40));
    }

    void closeStopsPolling()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
        QTest::qWait(100);
        QCOMPARE(framesDuring(300), 0);
    }

    // Closing ends whatever was on the line: connecting again at once starts
    // the chain, without waiting for the watchdog to resend.
    void reconnectStartsChain()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QTRY_VERIFY_WITH_TIMEOUT(framesDuring(100) > 3, 3000);
        // A request whose reply never comes is outstanding when the port closes.
        dialog->stopConnectionCheck();
        QVERIFY(sim.command(QStringLiteral("silent on")).startsWith(QLatin1String("OK")));
        // A silent drive is asked again after a silence of over half a second.
        QTRY_VERIFY_WITH_TIMEOUT(framesDuring(700) > 0, 3000);
        ModbusProtocol::instance()->recvBuffer = QByteArray::fromHex("0103"); // half a reply
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
        QVERIFY(ModbusProtocol::instance()->recvBuffer.isEmpty());
        QVERIFY(sim.command(QStringLiteral("silent off")).startsWith(QLatin1String("OK")));
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        dialog->stopConnectionCheck();
        QTRY_VERIFY_WITH_TIMEOUT(framesDuring(100) > 3, 3000);
        dialog->startConnectionCheck();
    }
};

MV_TEST_MAIN(TestModbusEngine)
#include "tst_modbusengine.moc"
