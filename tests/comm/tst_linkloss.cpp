// The drive stops answering while the program polls it: the link is declared
// lost within the watchdog's time (four silent ticks of 500 ms after the
// tick that saw the last byte: 2 to 2.5 s after it), and once the user connects again no reply
// of the earlier session is ever delivered, under any key. Two ways a drive
// goes: its power is cut and it comes back behind the same port, or it hangs
// and answers everything late, after the program has given the link up (the
// late replies wait in the port's input until the next open).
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

// Distinct per key and per session, so a reply of the earlier session shows.
ushort valueOf(uint key, int session)
{
    return ushort(((key * 7) & 0x0FFF) + 0x1000 * session);
}

} // namespace

class TestLinkLoss : public QObject
{
    Q_OBJECT

    DriveSimProcess sim;
    QString linkPath;
    int session = 0;
    int delivered = 0;
    QStringList wrong;
    int resends = 0;
    QElapsedTimer clock;
    qint64 lastValueMs = -1;
    qint64 lossMs = -1;
    QList<qint64> resendMs;

    bool startSim()
    {
        if (!sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                       {QStringLiteral("--baud"), QString::number(Baud), QStringLiteral("--link"),
                        linkPath}))
            return false;
        ++session;
        for (uint key : MonitorKeys) {
            if (!sim.setKeyValue(key, valueOf(key, session)))
                return false;
        }
        return sim.portName() == linkPath;
    }

private slots:
    void initTestCase()
    {
        linkPath = QDir::current().absoluteFilePath(QStringLiteral("ttyDRIVE"));
        QList<Row> rows;
        for (uint key : MonitorKeys)
            rows.append({key, QString::number(key & 0xFFFF, 16), QStringLiteral("R"),
                         QStringLiteral("0")});
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), dictionaryRows(rows)));
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        GVar *g = GVar::instance();
        g->monitorAddrList = MonitorKeys;
        g->paramAddrList.clear();

        connect(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData, this,
                [this](uint key, ushort value, const QByteArray &, bool isSuccess) {
                    if (!isSuccess)
                        return;
                    ++delivered;
                    lastValueMs = clock.elapsed();
                    if (!MonitorKeys.contains(key) || value != valueOf(key, session))
                        wrong.append(QStringLiteral("key %1 value %2 in session %3")
                                         .arg(key, 0, 16)
                                         .arg(value, 0, 16)
                                         .arg(session));
                },
                Qt::DirectConnection);
        connect(CommSettingDialog::instance(), &CommSettingDialog::sigResendData, this,
                [this]() {
                    ++resends;
                    resendMs.append(clock.elapsed());
                });
        connect(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged, this,
                [this]() {
                    if (lossMs < 0
                        && CommSettingDialog::instance()->connectionState == ConnectionState::LinkLost)
                        lossMs = clock.elapsed();
                },
                Qt::DirectConnection);
        clock.start();
        LinkFixture::dismissWhenShown(CommSettingDialog::instance(), this);
        QVERIFY2(startSim(), qPrintable(sim.errorString()));
    }

    void cleanupTestCase()
    {
        sim.stop();
    }

    void reconnectDeliversNoStaleReply_data()
    {
        QTest::addColumn<bool>("powerCut");
        QTest::newRow("drive killed and restarted behind the same port") << true;
        QTest::newRow("drive answers only after the loss") << false;
    }

    void reconnectDeliversNoStaleReply()
    {
        QFETCH(bool, powerCut);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::connectTo(dialog, linkPath, Baud));
        const int before = delivered;
        QTRY_VERIFY_WITH_TIMEOUT(delivered > before + 200, 5000);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.value(0)));

        resends = 0;
        lossMs = -1;
        resendMs.clear();
        if (powerCut) {
            sim.kill();
        } else {
            // Every request from now on is answered, but only after the
            // program has given up: the replies land in the closed port.
            QVERIFY(sim.command(QStringLiteral("turnaround 2600")).startsWith(QLatin1String("OK")));
        }
        // Three resends, one tick apart, then the loss at the fourth silent tick.
        QTRY_COMPARE_WITH_TIMEOUT(dialog->connectionState, int(ConnectionState::LinkLost), 3000);
        QVERIFY2(resends <= 3, qPrintable(QString::number(resends)));
        QCOMPARE(resendMs.size(), 3);
        const qint64 silentMs = lossMs - lastValueMs;
        qInfo("link lost %lld ms after the last value, %lld ms after the first resend", silentMs,
              lossMs - resendMs.first());
        // The ticks keep their 500 ms: a little for the event loop, never
        // the few percent a coarse timer may add to each.
        QVERIFY2(qAbs(lossMs - resendMs.first() - 1500) <= 20,
                 qPrintable(QStringLiteral("link lost %1 ms after the first resend")
                                .arg(lossMs - resendMs.first())));
        QVERIFY2(silentMs >= 1990 && silentMs <= 2540,
                 qPrintable(QStringLiteral("link lost %1 ms after the last value").arg(silentMs)));
        QVERIFY(!MySerialPort::instance()->isOpen());

        if (powerCut) {
            QVERIFY2(startSim(), qPrintable(sim.errorString()));
        } else {
            waitEvents(3500); // the last late reply is written into the line
            QVERIFY(sim.command(QStringLiteral("turnaround chars 3.5")).startsWith(QLatin1String("OK")));
            ++session;
            for (uint key : MonitorKeys)
                QVERIFY(sim.setKeyValue(key, valueOf(key, session)));
        }
        QTRY_VERIFY(!dialog->isVisible());

        const int reconnectedAt = delivered;
        QVERIFY(LinkFixture::connectTo(dialog, linkPath, Baud));
        QTRY_VERIFY_WITH_TIMEOUT(delivered > reconnectedAt + 200, 5000);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        for (uint key : MonitorKeys)
            QCOMPARE(Dat::instance()->records.value(key).CurrentValue,
                     QString::number(valueOf(key, session)));
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
        waitEvents(100);
    }
};

MV_TEST_MAIN(TestLinkLoss)
#include "tst_linkloss.moc"
