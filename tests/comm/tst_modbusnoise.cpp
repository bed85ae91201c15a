// Polling through a noisy line: ten thousand transactions with the simulated
// drive at 115200 baud, about one reply in fifty damaged (bad CRC, a byte
// count that cuts the reply short or promises more than comes, stray bytes,
// another station's reply in front, now and then a lost reply). No value may
// ever reach a key it was not read for, no value may be wrong, and the chain
// must keep going to the end on the same link.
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

#include <QEventLoop>
#include <QHash>
#include <QTimer>

using namespace ModbusFixture;

namespace {

constexpr int Baud = 115200;
constexpr int Transactions = 10000;
constexpr int RepliesPerKnob = 50;
// Far beyond the watchdog's recovery (a resend within two 500 ms ticks).
constexpr int MaxSilenceMs = 3000;

const QList<uint> MonitorKeys{0x206020, 0x206021, 0x206022, 0x206023, 0x206024};
const QList<uint> ParamKeys{0x208201, 0x208202, 0x208203};

// Distinct per key and far from the key's own bits, so a value taken for the
// wrong key shows.
ushort valueOf(uint key)
{
    return ushort((key * 7) & 0xFFFF);
}

// One damaged reply per round, in this order. The byte counts 0 and 1 cut the
// reply short (the cut part fails its CRC, the tail comes after it); 4 and
// 255 promise bytes that never come, so only the watchdog's resend helps, as
// with a lost reply: those come every StallEveryRounds rounds only, to keep
// the run short.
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

QString knobForRound(int round)
{
    if (round % DropEveryRounds == 0)
        return QStringLiteral("drop 1");
    if (round % StallEveryRounds == 0)
        return (round / StallEveryRounds) % 2 ? QStringLiteral("corrupt count 1 255")
                                              : QStringLiteral("corrupt count 1 4");
    return Knobs.at(round % Knobs.size());
}

// Runs the event loop for a short while, sleeping in it (qWait would add its
// own sleeps between the engine's events).
void waitEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class TestModbusNoise : public QObject
{
    Q_OBJECT

    DriveSimProcess sim;

    QHash<uint, ushort> expected;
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
                    if (!expected.contains(key) || expected.value(key) != value)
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
                    if (!expected.contains(key) || text != QString::number(expected.value(key)))
                        wrongTexts.append(QStringLiteral("key %1 text %2").arg(key, 0, 16).arg(text));
                },
                Qt::DirectConnection);
    }

    void cleanupTestCase()
    {
        sim.stop();
    }

    void noisyLineDeliversOnlyTrueValues()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        LinkFixture::dismissWhenShown(dialog, this);
        QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        QVERIFY(dialog->connectionCheckTimer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(delivered > 0, 5000);
        QVERIFY(sim.clearLog());

        DictFixture::LogCapture log;
        const int startDelivered = delivered;
        const int startFailed = failed;
        int transactions = 0; // replies the engine took, whole or damaged
        int armedAt = 0;
        int rounds = 0;
        QElapsedTimer clock;
        clock.start();
        sinceDelivery.start();
        longestSilenceMs = 0;
        while (transactions < Transactions) {
            waitEvents(2);
            transactions = (delivered - startDelivered) + (failed - startFailed);
            QVERIFY2(dialog->connectionState == ConnectionState::Connected,
                     qPrintable(QStringLiteral("link lost after %1 transactions").arg(transactions)));
            QVERIFY2(sinceDelivery.elapsed() < MaxSilenceMs,
                     qPrintable(QStringLiteral("polling stopped after %1 transactions, round %2")
                                    .arg(transactions)
                                    .arg(rounds)));
            if (transactions - armedAt < RepliesPerKnob)
                continue;
            armedAt = transactions;
            ++rounds;
            const QString knob = knobForRound(rounds);
            QVERIFY2(sim.command(knob).startsWith(QLatin1String("OK")), qPrintable(knob));
        }
        const qint64 elapsed = clock.elapsed();

        // Still polling at the end, on the same link.
        QVERIFY(sim.command(QStringLiteral("normal")).startsWith(QLatin1String("OK")));
        const int before = delivered;
        QTRY_VERIFY_WITH_TIMEOUT(delivered > before + 20, 3000);
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));

        const QList<DriveSimProcess::LogLine> frames = sim.frameLogLines(10000);
        const int resends = log.lines().filter(QStringLiteral("Resending data:")).size();
        qInfo().noquote() << QStringLiteral(
                                 "%1 transactions in %2 ms: %3 values delivered, %4 damaged replies "
                                 "refused, %5 resends, %6 requests received, %7 rounds of noise, "
                                 "longest silence %8 ms")
                                 .arg(transactions)
                                 .arg(elapsed)
                                 .arg(delivered - startDelivered)
                                 .arg(failed - startFailed)
                                 .arg(resends)
                                 .arg(frames.size())
                                 .arg(rounds)
                                 .arg(longestSilenceMs);

        QVERIFY2(wrongDeliveries.isEmpty(),
                 qPrintable(QStringLiteral("%1 wrong deliveries, first: %2")
                                .arg(wrongDeliveries.size())
                                .arg(wrongDeliveries.value(0))));
        QVERIFY2(wrongTexts.isEmpty(),
                 qPrintable(QStringLiteral("%1 wrong texts, first: %2")
                                .arg(wrongTexts.size())
                                .arg(wrongTexts.value(0))));
        // Each noise round costs at most a value or two; a resend recovers a lost one.
        QVERIFY(delivered - startDelivered >= Transactions - 3 * rounds);
        QVERIFY(failed - startFailed >= 1);
        QCOMPARE(displayed, delivered);
        for (uint key : MonitorKeys + ParamKeys)
            QVERIFY2(deliveredPerKey.value(key) > 0, qPrintable(QString::number(key, 16)));
        for (uint key : expected.keys())
            QCOMPARE(Dat::instance()->records.value(key).CurrentValue,
                     QString::number(expected.value(key)));
        // The drive heard every request whole: the damage was on the way back.
        for (const DriveSimProcess::LogLine &line : frames)
            QVERIFY2(line.note.isEmpty(), qPrintable(line.note));
    }
};

MV_TEST_MAIN(TestModbusNoise)
#include "tst_modbusnoise.moc"
