// The control panel against the simulated drive on a pseudo-terminal: the
// commands reach the drive and its output frequency follows, simulated
// terminals light the lamps, a lost link disables the panel and drops the
// motor commands that were still queued.
#include "testmain.h"

#include "mymessagebox.h"
#include "panelfixture.h"

#include "commsettingdialog.h"
#include "controlpanelwidget.h"
#include "dat.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "myobserver.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScopeGuard>

using namespace PanelFixture;

namespace {

constexpr int Baud = 19200;
constexpr int RunRaw = 2000; // 20 Hz target in 0.01 Hz
constexpr int JogRaw = 500;  // 5 Hz jog

ushort requestRegister(const QByteArray &f)
{
    return ushort((uchar(f.at(2)) << 8) | uchar(f.at(3)));
}

ushort requestValue(const QByteArray &f)
{
    return ushort((uchar(f.at(4)) << 8) | uchar(f.at(5)));
}

bool isWrite(const QByteArray &f)
{
    return f.size() == 8 && uchar(f.at(0)) == 0x01 && uchar(f.at(1)) == 0x06;
}

} // namespace

class TestControlPanelLink : public QObject
{
    Q_OBJECT

private:
    ControlPanelWidget *panel = nullptr;
    CommSettingDialog *dialog = nullptr;
    DriveSimProcess sim;
    QList<MyMessageBox::Request> asked;

    void installPrompter()
    {
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &r) {
            asked.append(r);
            return QMessageBox::Yes;
        });
    }

    QPushButton *button(const char *name) const
    {
        auto *b = panel->findChild<QPushButton *>(QLatin1String(name));
        if (!b)
            qFatal("missing button %s", name);
        return b;
    }

    QString currentValue(uint key) const { return Dat::instance()->records.value(key).CurrentValue; }

    // The writes the drive received to a register (either address form).
    QList<int> writesTo(ushort reg)
    {
        QList<int> values;
        for (const QByteArray &f : sim.frameLog())
            if (isWrite(f) && (requestRegister(f) & 0x7FFF) == (reg & 0x7FFF))
                values << requestValue(f);
        return values;
    }

    bool connectLink() { return LinkFixture::connectTo(dialog, sim.portName(), Baud); }

    // Coast to a stop from the panel, so every test starts with a still motor.
    void stopMotor()
    {
        if (dialog->connectionState != ConnectionState::Connected)
            return;
        QTest::mouseClick(button("pushButtonFreeStop"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::ControlCommand), 7, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::OutputFrequency), 0, 5000);
    }

private slots:
    void initTestCase()
    {
        DictFixture::setLanguage(QStringLiteral("English"));
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), rows()));
        installPrompter();
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), rows().size());

        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud), QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));

        // What the status bar keeps polling for the whole run.
        GVar *g = GVar::instance();
        g->monitorAddrList = {DriveKey::DriveModelCode, DriveKey::OutputFrequency, DriveKey::StatusWord,
                              DriveKey::CurrentFaultCode};
        g->monitorIndex = 0;

        panel = ControlPanelWidget::instance();
        panel->resize(1766, 191);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));

        dialog = CommSettingDialog::instance();
        // Answers the link dialog whenever it opens on its own after a loss.
        LinkFixture::dismissWhenShown(dialog, this);

        QVERIFY(!button("pushButtonForwardRun")->isEnabled());
        QVERIFY(connectLink());
        QVERIFY(button("pushButtonForwardRun")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(panel->driveModel(), QStringLiteral("MV200"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!currentValue(DriveKey::TargetFrequency).isEmpty(), 5000);
        // The field follows within one batch of the coalesced values.
        QTRY_COMPARE(panel->findChild<QLineEdit *>(QStringLiteral("lineEditTargetFreq"))->text(),
                     QStringLiteral("20"));
    }

    void cleanupTestCase()
    {
        sim.stop();
    }

    void init()
    {
        stopMotor();
    }

    void runAndJog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("direction"); // status bit: forward 0x02, reverse 0x04
        QTest::newRow("forward run") << "pushButtonForwardRun" << false << 1 << RunRaw << 0x02;
        QTest::newRow("reverse run") << "pushButtonReverseRun" << false << 2 << RunRaw << 0x04;
        QTest::newRow("forward jog") << "pushButtonForwardJog" << true << 3 << JogRaw << 0x02;
        QTest::newRow("reverse jog") << "pushButtonReverseJog" << true << 4 << JogRaw << 0x04;
    }

    // Run and jog reach the drive with their values; the output ramps up to the
    // target, and a released jog ramps down to a stop.
    void runAndJog()
    {
        QFETCH(QString, name);
        QFETCH(bool, hold);
        QFETCH(int, command);
        QFETCH(int, frequency);
        QFETCH(int, direction);
        QPushButton *b = button(qPrintable(name));
        if (hold)
            QTest::mousePress(b, Qt::LeftButton);
        else
            QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::ControlCommand), command, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::OutputFrequency), frequency, 5000);
        const int status = sim.keyValue(DriveKey::StatusWord);
        QVERIFY(status & 0x01);
        QVERIFY(status & direction);
        QCOMPARE(bool(status & 0x20), hold);
        // The program reads the frequency back (0.01 Hz through its formula).
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(DriveKey::OutputFrequency).toDouble(), frequency / 100.0, 5000);

        if (hold) {
            QTest::mouseRelease(b, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::ControlCommand), 5, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::OutputFrequency), 0, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::StatusWord) & 0x01, 0, 5000);
        }
    }

    // Decelerated stop ramps down through intermediate values; coast stop
    // drops the output at once.
    void stops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("ramps");
        QTest::newRow("dec to stop") << "pushButtonDecStop" << 5 << true;
        QTest::newRow("coast to stop") << "pushButtonFreeStop" << 7 << false;
    }

    void stops()
    {
        QFETCH(QString, name);
        QFETCH(int, command);
        QFETCH(bool, ramps);
        QTest::mouseClick(button("pushButtonForwardRun"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::OutputFrequency), RunRaw, 5000);

        QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
        bool sawBetween = false;
        QTRY_VERIFY_WITH_TIMEOUT(sim.keyValue(DriveKey::ControlCommand) == command, 5000);
        QElapsedTimer clock;
        clock.start();
        int f = sim.keyValue(DriveKey::OutputFrequency);
        while (f != 0 && clock.elapsed() < 10000) {
            sawBetween = sawBetween || (f > 0 && f < RunRaw);
            QTest::qWait(5);
            f = sim.keyValue(DriveKey::OutputFrequency);
        }
        QCOMPARE(f, 0);
        QCOMPARE(sawBetween, ramps);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::StatusWord) & 0x01, 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(DriveKey::OutputFrequency).toDouble(), 0.0, 5000);
    }

    void faultReset()
    {
        QCOMPARE(sim.command(QStringLiteral("fault 0x1A")), QStringLiteral("OK fault 26"));
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(DriveKey::CurrentFaultCode), QStringLiteral("1A"), 5000);
        QVERIFY(sim.keyValue(DriveKey::StatusWord) & 0x08);

        QTest::mouseClick(button("pushButtonFaultReset"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::ControlCommand), 8, 5000);
        QCOMPARE(sim.keyValue(DriveKey::CurrentFaultCode), 0);
        QCOMPARE(sim.keyValue(DriveKey::StatusWord) & 0x08, 0);
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(DriveKey::CurrentFaultCode), QStringLiteral("0"), 5000);
    }

    // A simulated terminal goes to the drive as its digit, and the lamp lights
    // once the terminal state is read back; a physical output lights as well.
    void simulatedTerminalsLightLamps()
    {
        QVERIFY(sim.clearLog());
        QTest::mouseClick(simulationButton(panel, 0), Qt::LeftButton);
        QTest::mouseClick(simulationButton(panel, 2), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::DiSimulation1To5), 101, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(litLamps(panel), 0x5, 5000);

        QTest::mouseClick(simulationButton(panel, 5), Qt::LeftButton);
        QTest::mouseClick(simulationButton(panel, 8), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::DoSimulation), 100, 5000);
        QCOMPARE(sim.keyValue(DriveKey::DiSimulation6), 1);
        QTRY_COMPARE_WITH_TIMEOUT(litLamps(panel), 0x5 | 0x20 | (1 << 8), 5000);

        QCOMPARE(sim.command(QStringLiteral("set 206011 0x2")).left(2), QStringLiteral("OK"));
        QTRY_COMPARE_WITH_TIMEOUT(litLamps(panel), 0x5 | 0x20 | (1 << 8) | (1 << 7), 5000);
        QCOMPARE(sim.command(QStringLiteral("set 206011 0")).left(2), QStringLiteral("OK"));

        for (int row : {0, 2, 5, 8})
            QTest::mouseClick(simulationButton(panel, row), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(litLamps(panel), 0, 5000);
        QCOMPARE(sim.keyValue(DriveKey::DiSimulation1To5), 0);
        QCOMPARE(sim.keyValue(DriveKey::DoSimulation), 0);
    }

    void modelHidesRows()
    {
        QTableWidget *table = terminalTable(panel);
        QCOMPARE(sim.command(QStringLiteral("model 100")).left(2), QStringLiteral("OK"));
        QTRY_COMPARE_WITH_TIMEOUT(panel->driveModel(), QStringLiteral("MV100"), 5000);
        for (int row = 0; row < 10; ++row)
            QCOMPARE(table->isRowHidden(row), row == 4 || row == 5 || row == 6 || row == 8);
        QCOMPARE(sim.command(QStringLiteral("model 200")).left(2), QStringLiteral("OK"));
        QTRY_COMPARE_WITH_TIMEOUT(panel->driveModel(), QStringLiteral("MV200"), 5000);
        for (int row = 0; row < 10; ++row)
            QVERIFY(!table->isRowHidden(row));
    }

    void functionChoiceReachesDrive()
    {
        QComboBox *di2 = functionCombo(panel, 1);
        di2->setCurrentIndex(3); // " 12 : Fault reset"
        emit di2->activated(3);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::DiFunctionBase + 1), 12, 5000);
        di2->setCurrentIndex(4); // no number before the colon: its index
        emit di2->activated(4);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::DiFunctionBase + 1), 4, 5000);
    }

    void parameterInitialisation()
    {
        QCOMPARE(sim.command(QStringLiteral("set 20810A 33")).left(2), QStringLiteral("OK"));
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(DriveKey::TargetFrequency), QStringLiteral("33"), 10000);
        QVERIFY(sim.clearLog());

        // The real box, answered as a person would.
        MyMessageBox::setPrompter(nullptr);
        BoxAnswerer answerer(clickButton(QStringLiteral("Full Parameter Initialization")));
        QTest::mouseClick(button("pushButtonParameterInit"), Qt::LeftButton);
        installPrompter();
        QVERIFY(answerer.seen.answered);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::TargetFrequency), 20, 5000);
        QCOMPARE(writesTo(ushort(DriveKey::ParameterInit & 0xFFFF)), QList<int>{2});
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(DriveKey::TargetFrequency), QStringLiteral("20"), 10000);
    }

    // The drive falls silent with a command still queued (a run, or a
    // terminal switched on in simulation): the link is lost, the panel goes
    // grey and disabled, and after reconnecting the command never reaches the
    // drive.
    // A reload empties every value (a language switch does). When the ramp
    // time comes back before the time unit it is scaled by, the field keeps
    // its last value, greyed, instead of 2.00 s for the drive's 20.0 s; once
    // the unit is read, the drive is asked for the ramp time again at once.
    void fieldIsReadAgainOnceItsScaleIsKnown()
    {
        const uint key = DriveKey::AccTime1;
        const uint unit = DriveKey::F01_22;
        Dat *dat = Dat::instance();
        GVar *g = GVar::instance();
        const DatRecord saved = dat->records.value(key);
        dat->records[key].Formula1 = QStringLiteral("N/Math.pow(10,[208116])");
        dat->records[key].Formula2 = QStringLiteral("N*Math.pow(10,[208116])");
        const QList<uint> monitored = g->monitorAddrList;
        auto restore = qScopeGuard([=] {
            Dat::instance()->records[key] = saved;
            MySpinLockGuard guard(&GVar::instance()->spinLock);
            GVar::instance()->monitorAddrList = monitored;
            GVar::instance()->monitorIndex = 0;
        });
        QVERIFY(sim.setKeyValue(key, 200));
        QVERIFY(sim.setKeyValue(unit, 1));
        auto *field = panel->findChild<QLineEdit *>(QStringLiteral("lineEditAccTime1"));
        QVERIFY(field);
        dat->clearAllCurrentValues();
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("20.0"), 10000);

        // The unit is not polled for a while: the ramp time comes back first.
        {
            MySpinLockGuard guard(&g->spinLock);
            g->monitorAddrList.removeAll(unit);
            g->monitorIndex = 0;
        }
        // A read of the unit still on its way may answer after the first reload.
        for (int attempt = 0; attempt < 3 && !dat->isScaledByStandIn(key); ++attempt) {
            dat->clearAllCurrentValues();
            QTRY_VERIFY_WITH_TIMEOUT(!currentValue(key).isEmpty(), 5000);
        }
        QVERIFY(dat->isScaledByStandIn(key));
        QCOMPARE(currentValue(key), QStringLiteral("2.00"));
        QTRY_COMPARE_WITH_TIMEOUT(field->styleSheet(), MyObserver::notLiveStyle(), 5000);
        QCOMPARE(field->text(), QStringLiteral("20.0"));

        QVERIFY(sim.clearLog());
        {
            MySpinLockGuard guard(&g->spinLock);
            g->monitorAddrList.prepend(unit);
        }
        QTRY_COMPARE_WITH_TIMEOUT(currentValue(key), QStringLiteral("20.0"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(field->styleSheet(), QString(), 5000);
        QCOMPARE(field->text(), QStringLiteral("20.0"));
        // Asked for again after the unit was read, not at its next turn.
        QList<ushort> reads;
        for (const QByteArray &f : sim.frameLog())
            if (f.size() == 8 && uchar(f.at(1)) == 0x03)
                reads << (requestRegister(f) & 0x7FFF);
        const int unitRead = reads.indexOf(ushort(unit & 0x7FFF));
        QVERIFY(unitRead >= 0);
        QVERIFY(reads.indexOf(ushort(key & 0x7FFF), unitRead) > unitRead);
    }

    void linkLossDisablesAndDropsQueuedCommands_data()
    {
        QTest::addColumn<QString>("clickedButton"); // empty: DI2's simulation button
        QTest::addColumn<uint>("key");
        QTest::addColumn<int>("queuedValue");
        QTest::newRow("forward run") << QStringLiteral("pushButtonForwardRun")
                                     << uint(DriveKey::ControlCommand) << 1;
        QTest::newRow("terminal simulation") << QString() << uint(DriveKey::DiSimulation1To5) << 11;
    }

    void linkLossDisablesAndDropsQueuedCommands()
    {
        QFETCH(QString, clickedButton);
        QFETCH(uint, key);
        QFETCH(int, queuedValue);

        QTest::mouseClick(simulationButton(panel, 0), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(litLamps(panel), 0x1, 5000);
        const int driveValue = sim.keyValue(key);

        QCOMPARE(sim.command(QStringLiteral("silent on")), QStringLiteral("OK silent on"));
        QTest::qWait(300); // the request in flight stays unanswered
        QVERIFY(sim.clearLog());
        if (clickedButton.isEmpty())
            QTest::mouseClick(simulationButton(panel, 1), Qt::LeftButton);
        else
            QTest::mouseClick(button(qPrintable(clickedButton)), Qt::LeftButton);
        QCOMPARE(GVar::instance()->pendingWrites.value(key, -1), queuedValue);

        QTRY_COMPARE_WITH_TIMEOUT(dialog->connectionState, int(ConnectionState::LinkLost), 6000);
        for (const QString &name : commandButtonNames())
            QVERIFY2(!button(qPrintable(name))->isEnabled(), qPrintable(name));
        for (int row = 0; row < 10; ++row) {
            QVERIFY(!functionCombo(panel, row)->isEnabled());
            QVERIFY(!simulationButton(panel, row)->isEnabled());
        }
        QCOMPARE(litLamps(panel), 0);
        QVERIFY(!GVar::instance()->pendingWrites.contains(key));
        // The fields keep the last values, greyed: they are not the drive's now.
        auto *target = panel->findChild<QLineEdit *>(QStringLiteral("lineEditTargetFreq"));
        QCOMPARE(target->text(), QStringLiteral("20"));
        for (const char *name : {"lineEditTargetFreq", "lineEditJogFreq", "lineEditAccTime1",
                                 "lineEditDecTime1"})
            QCOMPARE(panel->findChild<QLineEdit *>(QLatin1String(name))->styleSheet(),
                     QStringLiteral("color: gray;"));
        QTRY_VERIFY(!dialog->isVisible());

        QCOMPARE(sim.command(QStringLiteral("silent off")), QStringLiteral("OK silent off"));
        asked.clear();
        QVERIFY(connectLink());
        QVERIFY(asked.isEmpty()); // nothing left to send from the offline time
        QVERIFY(button("pushButtonForwardRun")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(litLamps(panel), 0x1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(target->styleSheet(), QString(), 5000);
        QTest::qWait(500);
        QVERIFY(writesTo(ushort(key & 0xFFFF)).isEmpty());
        QVERIFY(writesTo(ushort(key & 0x7FFF)).isEmpty());
        QCOMPARE(sim.keyValue(key), driveValue);
        QCOMPARE(sim.keyValue(DriveKey::StatusWord) & 0x01, 0);
        QCOMPARE(sim.keyValue(DriveKey::OutputFrequency), 0);

        if (clickedButton.isEmpty())
            QTest::mouseClick(simulationButton(panel, 1), Qt::LeftButton);
        QTest::mouseClick(simulationButton(panel, 0), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(litLamps(panel), 0, 5000);
    }
};

MV_TEST_MAIN(TestControlPanelLink)
#include "tst_controlpanellink.moc"
