// A drive that is slow or easily put out of step, played by the simulated
// drive at 115200 baud: one register answered late (a function 3 reply names
// no register, so a late value must never reach another key), a receiver
// that keeps a damaged request until a long silence (as libmodbus's slave
// does) under request noise, a write answered late and a write stored
// clamped. No value under another key, no link loss while the drive is
// there, no write lost without a word.
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "tst_modbusfixture.h"
#include "waitevents.h"

#include <QEventLoop>
#include <QHash>
#include <QTimer>

using namespace ModbusFixture;

namespace {

constexpr int Baud = 115200;
const QList<uint> MonitorKeys{0x206020, 0x206021, 0x206022, 0x206023};
constexpr uint SlowKey = 0x206021;
// Written, never polled.
constexpr uint WrittenKey = 0x208204;

ushort valueOf(uint key)
{
    return ushort(((key * 7) & 0x0FFF) + 0x1000);
}

} // namespace

class TestSlowDrive : public QObject
{
    Q_OBJECT

    DriveSimProcess sim;
    QHash<uint, int> good;
    QStringList wrong;
    QList<QPair<ushort, bool>> writeResults;
    bool lost = false;

    void reset()
    {
        good.clear();
        wrong.clear();
        writeResults.clear();
        lost = false;
    }

    bool connectLink()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (!LinkFixture::connectTo(dialog, sim.portName(), Baud))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (good.size() < MonitorKeys.size() && clock.elapsed() < 5000)
            waitEvents(20);
        return good.size() == MonitorKeys.size();
    }

    void disconnectLink()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (dialog->connectionState == ConnectionState::Connected)
            dialog->onOpenCloseButtonClicked();
        // Longer than a late answer still owed to the closed link takes.
        waitEvents(600);
    }

private slots:
    void initTestCase()
    {
        QList<Row> rows;
        for (uint key : MonitorKeys)
            rows.append({key, QString::number(key & 0xFFFF, 16), QStringLiteral("R"),
                         QStringLiteral("0")});
        rows.append({WrittenKey, QString::number(WrittenKey & 0xFFFF, 16), QStringLiteral("RW"),
                     QStringLiteral("0")});
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), dictionaryRows(rows)));
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        GVar *g = GVar::instance();
        g->monitorAddrList = MonitorKeys;
        g->paramAddrList.clear();
        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud)}),
                 qPrintable(sim.errorString()));
        for (uint key : MonitorKeys)
            QVERIFY(sim.setKeyValue(key, valueOf(key)));
        LinkFixture::dismissWhenShown(CommSettingDialog::instance(), this);

        connect(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData, this,
                [this](uint key, ushort value, const QByteArray &, bool ok) {
                    if (key == WrittenKey) {
                        writeResults.append({ok ? value : ushort(0), ok});
                        return;
                    }
                    if (!ok)
                        return;
                    if (MonitorKeys.contains(key) && value == valueOf(key))
                        ++good[key];
                    else
                        wrong.append(QStringLiteral("key %1 value %2").arg(key, 0, 16).arg(value, 0, 16));
                },
                Qt::DirectConnection);
        connect(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged, this,
                [this]() {
                    if (CommSettingDialog::instance()->connectionState == ConnectionState::LinkLost)
                        lost = true;
                },
                Qt::DirectConnection);
    }

    void cleanupTestCase()
    {
        sim.stop();
    }

    void cleanup()
    {
        disconnectLink();
        QVERIFY(sim.command(QStringLiteral("normal")).startsWith(QLatin1String("OK")));
        QVERIFY(sim.command(QStringLiteral("slow off")).startsWith(QLatin1String("OK")));
        QVERIFY(sim.command(QStringLiteral("resync off")).startsWith(QLatin1String("OK")));
        QVERIFY(sim.command(QStringLiteral("clamp off")).startsWith(QLatin1String("OK")));
    }

    // Slower than the response time-out, well within the watchdog's interval.
    void lateAnswerReachesOnlyItsKey_data()
    {
        QTest::addColumn<int>("lateMs");
        QTest::newRow("60 ms") << 60;
        QTest::newRow("150 ms") << 150;
        QTest::newRow("400 ms") << 400;
    }

    void lateAnswerReachesOnlyItsKey()
    {
        QFETCH(int, lateMs);
        reset();
        QVERIFY(sim.command(QStringLiteral("slow %1 %2").arg(SlowKey & 0xFFFF, 0, 16).arg(lateMs))
                    .startsWith(QLatin1String("OK")));
        QVERIFY(connectLink());
        const int slowBefore = good.value(SlowKey);
        waitEvents(4000);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 values under another key, first %2")
                                                 .arg(wrong.size())
                                                 .arg(wrong.value(0))));
        QVERIFY(!lost);
        QCOMPARE(CommSettingDialog::instance()->connectionState, int(ConnectionState::Connected));
        QVERIFY2(good.value(SlowKey) > slowBefore, qPrintable(QString::number(good.value(SlowKey))));
        for (uint key : MonitorKeys)
            QCOMPARE(Dat::instance()->records.value(key).CurrentValue, QString::number(valueOf(key)));
    }

    // Every damaged request garbles the ones after it until the line has
    // been silent for 500 ms; the drive answers all the time.
    void slaveOutOfStepKeepsTheLink()
    {
        reset();
        QVERIFY(connectLink());
        QVERIFY(sim.command(QStringLiteral("resync 500")).startsWith(QLatin1String("OK")));
        QVERIFY(sim.command(QStringLiteral("rxnoise 0.015 0.005 2402")).startsWith(QLatin1String("OK")));
        QVERIFY(sim.command(QStringLiteral("noise 0.015 0.005 1402")).startsWith(QLatin1String("OK")));
        const int before = good.value(MonitorKeys.first());
        for (int second = 0; second < 15 && !lost; ++second)
            waitEvents(1000);
        QVERIFY(!lost);
        QCOMPARE(CommSettingDialog::instance()->connectionState, int(ConnectionState::Connected));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QVERIFY2(good.value(MonitorKeys.first()) > before + 10,
                 qPrintable(QString::number(good.value(MonitorKeys.first()) - before)));
    }

    // The echo comes after the write was given up: it is still taken.
    void lateEchoDeliversTheWrite()
    {
        reset();
        QVERIFY(sim.command(QStringLiteral("slow %1 400").arg(WrittenKey & 0xFFFF, 0, 16))
                    .startsWith(QLatin1String("OK")));
        QVERIFY(connectLink());
        GVar::instance()->writeData(WrittenKey, 1234);
        QTRY_VERIFY_WITH_TIMEOUT(!writeResults.isEmpty(), 5000);
        waitEvents(1000);
        QCOMPARE(writeResults.first(), qMakePair(ushort(1234), true));
        QVERIFY(!GVar::instance()->pendingWrites.contains(WrittenKey));
        QCOMPARE(sim.keyValue(WrittenKey), 1234);
        QVERIFY(wrong.isEmpty());
        QVERIFY(!lost);
    }

    // A drive that stores a written value bounded: its value is shown, and
    // the write reported as not taken as typed.
    void clampedEchoIsShownAndFails()
    {
        reset();
        QVERIFY(sim.command(QStringLiteral("clamp %1 0 1000").arg(WrittenKey & 0xFFFF, 0, 16))
                    .startsWith(QLatin1String("OK")));
        QVERIFY(connectLink());
        GVar::instance()->writeData(WrittenKey, 4321);
        QTRY_VERIFY_WITH_TIMEOUT(writeResults.size() >= 2, 5000);
        waitEvents(300);
        QCOMPARE(writeResults, (QList<QPair<ushort, bool>>{{1000, true}, {0, false}}));
        QCOMPARE(sim.keyValue(WrittenKey), 1000);
        QVERIFY(!GVar::instance()->pendingWrites.contains(WrittenKey));
        QVERIFY(wrong.isEmpty());
    }
};

MV_TEST_MAIN(TestSlowDrive)
#include "tst_slowdrive.moc"
