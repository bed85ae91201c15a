// Polling through a noisy line: ten thousand transactions with the simulated
// drive at 115200 baud, either with whole damaged replies about one in fifty
// (bad CRC, a byte count that cuts the reply short or promises more than
// comes, stray bytes, another station's reply in front, now and then a lost
// reply) or with single bytes flipped and lost on the line at 2% and 10%,
// and at 2% on the requests as well (a damaged request is never answered),
// while writes are queued now and then. No value may ever reach a key it was
// not read for, no value may be wrong, no queued write may be lost or arrive
// after a newer one, and the chain must keep going to the end on the same
// link.
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "mysubject.h"
#include "tst_modbusfixture.h"
#include "waitevents.h"

#include <QEventLoop>
#include <cmath>
#include <QHash>
#include <QTimer>

using namespace ModbusFixture;

namespace {

constexpr int Baud = 115200;
constexpr int Transactions = 10000;
// With requests damaged too, each one the drive never heard costs its
// response time-out, a repeat and a quiet line: fewer in the same time.
constexpr int TransactionsBothWays = 1500;
constexpr int RepliesPerKnob = 50;
// Far beyond the watchdog's recovery (a resend within two 500 ms ticks).
constexpr int MaxSilenceMs = 3000;

const QList<uint> MonitorKeys{0x206020, 0x206021, 0x206022, 0x206023, 0x206024};
const QList<uint> ParamKeys{0x208201, 0x208202, 0x208203};
// Written during the run, never polled: its echoes carry the values written.
constexpr uint WrittenKey = 0x208204;
constexpr int WriteEvery = 150;

// Distinct per key and far from the key's own bits, so a value taken for the
// wrong key shows.
ushort valueOf(uint key)
{
    return ushort((key * 7) & 0xFFFF);
}

// One damaged reply per round, in this order. A wrong byte count (0, 1, 4 or
// 255) does not fit the one register asked for: read by the count, 0 and 1
// would cut the reply short and 4 and 255 would wait for bytes that never
// come. A lost reply needs the watchdog's resend: those come every
// DropEveryRounds rounds only, to keep the run short.
const QStringList Knobs{
    QStringLiteral("corrupt crc 1"),     QStringLiteral("corrupt count 1 1"),
    QStringLiteral("stray 3 1"),         QStringLiteral("foreign 1"),
    QStringLiteral("corrupt count 1 0"), QStringLiteral("corrupt crc 1"),
    QStringLiteral("stray 6 1"),         QStringLiteral("foreign 1"),
    QStringLiteral("corrupt crc 1"),     QStringLiteral("corrupt count 1 1"),
    QStringLiteral("stray 1 1"),         QStringLiteral("foreign 1"),
    QStringLiteral("corrupt count 1 0"), QStringLiteral("corrupt crc 1"),
    QStringLiteral("stray 2 1"),         QStringLiteral("foreign 1"),
    QStringLiteral("corrupt crc 1"),     QStringLiteral("foreign 1"),
};
constexpr int StallEveryRounds = 20;
constexpr int DropEveryRounds = 50;

QString damagedReplyKnob(int round)
{
    if (round % DropEveryRounds == 0)
        return QStringLiteral("drop 1");
    if (round % StallEveryRounds == 0)
        return (round / StallEveryRounds) % 2 ? QStringLiteral("corrupt count 1 255")
                                              : QStringLiteral("corrupt count 1 4");
    return Knobs.at(round % Knobs.size());
}

} // namespace

class TestModbusNoise : public QObject
{
    Q_OBJECT

    DriveSimProcess sim;

    QHash<uint, ushort> expected;
    QList<ushort> writtenValues;
    QHash<uint, int> deliveredPerKey;
    int delivered = 0;
    int failed = 0;
    int displayed = 0;
    QStringList wrongDeliveries;
    QStringList wrongTexts;
    QElapsedTimer sinceDelivery;
    qint64 longestSilenceMs = 0;

private slots:
    void initTestCase()
    {
        QList<Row> rows;
        rows.append({WrittenKey, QString::number(WrittenKey & 0xFFFF, 16), QStringLiteral("RW"),
                     QStringLiteral("0")});
        for (uint key : MonitorKeys + ParamKeys) {
            rows.append({key, QString::number(key & 0xFFFF, 16), QStringLiteral("RW"),
                         QStringLiteral("0")});
            QVERIFY(!expected.values().contains(valueOf(key)));
            expected.insert(key, valueOf(key));
        }
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), dictionaryRows(rows)));

        MyMessageBox::setPrompter(
            [](const MyMessageBox::Request &) { return QMessageBox::Ok; });
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), rows.size());

        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud)}),
                 qPrintable(sim.errorString()));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QVERIFY(sim.setKeyValue(it.key(), it.value()));
            QCOMPARE(sim.keyValue(it.key()), int(it.value()));
        }

        GVar *g = GVar::instance();
        g->monitorAddrList = MonitorKeys;
        g->paramAddrList = ParamKeys;
        g->monitorIndex = 0;
        g->paramIndex = 0;

        // Every value the engine hands on, and every text the dispatcher makes of it.
        connect(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData, this,
                [this](uint key, ushort value, const QByteArray &, bool isSuccess) {
                    if (!isSuccess) {
                        ++failed;
                        return;
                    }
                    ++delivered;
                    longestSilenceMs = qMax(longestSilenceMs, sinceDelivery.restart());
                    ++deliveredPerKey[key];
                    if (key == WrittenKey ? !writtenValues.contains(value)
                                          : !expected.contains(key) || expected.value(key) != value)
                        wrongDeliveries.append(QStringLiteral("key %1 value %2")
                                                   .arg(key, 0, 16)
                                                   .arg(value));
                },
                Qt::DirectConnection);
        connect(MySubject::instance(), &MySubject::sigUpdateData, this,
                [this](uint key, const QString &text, bool isSuccess) {
                    if (!isSuccess)
                        return;
                    ++displayed;
                    const bool right = key == WrittenKey
                                           ? writtenValues.contains(text.toUShort())
                                           : expected.contains(key)
                                                 && text == QString::number(expected.value(key));
                    if (!right)
                        wrongTexts.append(QStringLiteral("key %1 text %2").arg(key, 0, 16).arg(text));
                },
                Qt::DirectConnection);
    }

    void cleanupTestCase()
    {
        sim.stop();
    }

    void cleanup()
    {
        QVERIFY(sim.command(QStringLiteral("normal")).startsWith(QLatin1String("OK")));
    }

    void noisyLineDeliversOnlyTrueValues_data()
    {
        QTest::addColumn<QString>("lineNoise"); // empty: whole damaged replies instead
        QTest::addColumn<double>("byteRate");
        QTest::addColumn<QString>("requestNoise"); // empty: requests arrive whole
        QTest::addColumn<int>("count");
        QTest::newRow("damaged replies") << QString() << 0.0 << QString() << Transactions;
        // A quarter of the damaged bytes lost, the rest with one bit flipped.
        QTest::newRow("byte noise 2%") << QStringLiteral("noise 0.015 0.005 1402") << 0.02
                                       << QString() << Transactions;
        QTest::newRow("byte noise 10%") << QStringLiteral("noise 0.075 0.025 1410") << 0.10
                                        << QString() << Transactions;
        QTest::newRow("byte noise 2% both ways") << QStringLiteral("noise 0.015 0.005 1402") << 0.02
                                                 << QStringLiteral("rxnoise 0.015 0.005 2402")
                                                 << TransactionsBothWays;
    }

    void noisyLineDeliversOnlyTrueValues()
    {
        QFETCH(QString, lineNoise);
        QFETCH(double, byteRate);
        QFETCH(QString, requestNoise);
        QFETCH(int, count);

        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (dialog->connectionState != ConnectionState::Connected) {
            LinkFixture::dismissWhenShown(dialog, this);
            QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        }
        QVERIFY(dialog->connectionCheckTimer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(delivered > 0, 5000);
        QVERIFY(sim.clearLog());
        if (!lineNoise.isEmpty())
            QVERIFY2(sim.command(lineNoise).startsWith(QLatin1String("OK")), qPrintable(lineNoise));
        if (!requestNoise.isEmpty())
            QVERIFY2(sim.command(requestNoise).startsWith(QLatin1String("OK")),
                     qPrintable(requestNoise));

        GVar *g = GVar::instance();
        DictFixture::LogCapture log;
        deliveredPerKey.clear();
        wrongDeliveries.clear();
        wrongTexts.clear();
        const int startDelivered = delivered;
        const int startFailed = failed;
        const int startDisplayed = displayed;
        int transactions = 0; // replies the engine took, whole or damaged
        int armedAt = 0;
        int writtenAt = 0;
        int rounds = 0;
        QList<ushort> queued;
        QElapsedTimer clock;
        clock.start();
        sinceDelivery.start();
        longestSilenceMs = 0;
        while (transactions < count) {
            waitEvents(2);
            transactions = (delivered - startDelivered) + (failed - startFailed);
            QVERIFY2(dialog->connectionState == ConnectionState::Connected,
                     qPrintable(QStringLiteral("link lost after %1 transactions").arg(transactions)));
            QVERIFY2(sinceDelivery.elapsed() < MaxSilenceMs,
                     qPrintable(QStringLiteral("polling stopped after %1 transactions, round %2")
                                    .arg(transactions)
                                    .arg(rounds)));
            if (transactions - writtenAt >= WriteEvery) {
                // Now and then two in a row: the newer replaces the older.
                writtenAt = transactions;
                const int times = (transactions / WriteEvery) % 3 == 0 ? 2 : 1;
                for (int i = 0; i < times; ++i) {
                    const ushort value = ushort(1000 + writtenValues.size());
                    writtenValues.append(value);
                    queued.append(value);
                    g->writeData(WrittenKey, value);
                }
            }
            if (!lineNoise.isEmpty() || transactions - armedAt < RepliesPerKnob)
                continue;
            armedAt = transactions;
            ++rounds;
            const QString knob = damagedReplyKnob(rounds);
            QVERIFY2(sim.command(knob).startsWith(QLatin1String("OK")), qPrintable(knob));
        }
        const qint64 elapsed = clock.elapsed();

        // Still polling at the end, on the same link, and every write gone out.
        QVERIFY(sim.command(QStringLiteral("normal")).startsWith(QLatin1String("OK")));
        const int before = delivered;
        QTRY_VERIFY_WITH_TIMEOUT(delivered > before + 20, 3000);
        // Every key read again since the noise ended, so none still holds a
        // read that failed under it.
        const QHash<uint, int> deliveredBefore = deliveredPerKey;
        for (uint key : MonitorKeys + ParamKeys)
            QTRY_VERIFY_WITH_TIMEOUT(deliveredPerKey.value(key) > deliveredBefore.value(key), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!g->pendingWrites.contains(WrittenKey), 3000);
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));

        const QList<DriveSimProcess::LogLine> frames = sim.frameLogLines(10000);
        const int resends = log.lines().filter(QStringLiteral("Resending data:")).size();
        qInfo().noquote() << QStringLiteral(
                                 "%1 transactions in %2 ms: %3 values delivered, %4 damaged replies "
                                 "refused, %5 resends, %6 requests received, %7 rounds of noise, "
                                 "%8 writes queued, longest silence %9 ms")
                                 .arg(transactions)
                                 .arg(elapsed)
                                 .arg(delivered - startDelivered)
                                 .arg(failed - startFailed)
                                 .arg(resends)
                                 .arg(frames.size())
                                 .arg(rounds)
                                 .arg(queued.size())
                                 .arg(longestSilenceMs);

        QVERIFY2(wrongDeliveries.isEmpty(),
                 qPrintable(QStringLiteral("%1 wrong deliveries, first: %2")
                                .arg(wrongDeliveries.size())
                                .arg(wrongDeliveries.value(0))));
        QVERIFY2(wrongTexts.isEmpty(),
                 qPrintable(QStringLiteral("%1 wrong texts, first: %2")
                                .arg(wrongTexts.size())
                                .arg(wrongTexts.value(0))));
        if (lineNoise.isEmpty()) {
            // Each noise round costs at most a value or two; a resend recovers a lost one.
            QVERIFY(delivered - startDelivered >= count - 3 * rounds);
        } else {
            // A reply survives when none of its seven bytes (nor of the request's
            // eight, when they are damaged too) was hit; little more is lost.
            const double whole = std::pow(1.0 - byteRate, requestNoise.isEmpty() ? 7 : 15);
            QVERIFY2(delivered - startDelivered >= 0.9 * whole * transactions,
                     qPrintable(QString::number(delivered - startDelivered)));
        }
        QVERIFY(failed - startFailed >= 1);
        QCOMPARE(displayed - startDisplayed, delivered - startDelivered);
        for (uint key : MonitorKeys + ParamKeys)
            QVERIFY2(deliveredPerKey.value(key) > 0, qPrintable(QString::number(key, 16)));
        for (uint key : expected.keys())
            QCOMPARE(Dat::instance()->records.value(key).CurrentValue,
                     QString::number(expected.value(key)));

        // Without request noise the drive heard every request whole: the
        // damage was on the way back. Its writes (at the register or its
        // EEPROM form) came in the order queued, and the last one queued
        // arrived.
        QList<ushort> writesHeard;
        for (const DriveSimProcess::LogLine &line : frames) {
            if (!requestNoise.isEmpty() && !line.note.isEmpty())
                continue;
            QVERIFY2(line.note.isEmpty(), qPrintable(line.note));
            if (isWrite(line.bytes) && (requestRegister(line.bytes) | 0x8000) == (WrittenKey & 0xFFFF))
                writesHeard.append(requestValue(line.bytes));
        }
        QVERIFY(!writesHeard.isEmpty());
        for (int i = 1; i < writesHeard.size(); ++i)
            QVERIFY2(writesHeard.at(i) >= writesHeard.at(i - 1),
                     qPrintable(QStringLiteral("%1 after %2").arg(writesHeard.at(i)).arg(writesHeard.at(i - 1))));
        QCOMPARE(writesHeard.last(), queued.last());
        QCOMPARE(sim.keyValue(WrittenKey), int(queued.last()));
    }

    // USB-serial adapters hand a reply over in bursts: a healthy reply in
    // chunks some tens of milliseconds apart is a reply, never a failure.
    void chunkedRepliesNeverFail_data()
    {
        QTest::addColumn<QString>("split");
        QTest::newRow("3 chunks 20 ms apart") << QStringLiteral("split 3 20");
        QTest::newRow("7 chunks 20 ms apart") << QStringLiteral("split 7 20");
        QTest::newRow("2 chunks 32 ms apart") << QStringLiteral("split 2 32");
    }

    void chunkedRepliesNeverFail()
    {
        QFETCH(QString, split);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QVERIFY(sim.command(split).startsWith(QLatin1String("OK")));
        waitEvents(300); // the reply in flight when the knob changed
        const int startDelivered = delivered;
        const int startFailed = failed;
        QTRY_VERIFY_WITH_TIMEOUT(delivered - startDelivered >= 40, 20000);
        QCOMPARE(failed - startFailed, 0);
        QVERIFY(wrongDeliveries.isEmpty());
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
    }
};

MV_TEST_MAIN(TestModbusNoise)
#include "tst_modbusnoise.moc"
