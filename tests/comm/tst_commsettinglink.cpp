// The link dialog against a drive on a pseudo-terminal: connect and
// disconnect, the watchdog's resends and link loss, the baud-rate search.
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivesimprocess.h"
#include "drivekeys.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "myserialport.h"
#include "ptydrive.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

namespace {

// Connects the dialog to a simulated drive, or to NoisyDrive inside the test, and lets the event
// loop carry the traffic while it waits for a state. initTestCase writes the dictionary, starts
// the simulator and loads the same dictionary before it creates the dialog; prepare() then stores
// a port and rate for each connection. Results come from counted signals, captured log lines, the
// number of times the dialog was shown and the values in Dat. These are shared by the tests, so
// cleanup() disconnects and resets the simulator.
const QString IniPath = QStringLiteral("./sys/sys.ini");
// Read by both ends, the simulator and Dat, so they agree on the parameters.
const QString DictionaryPath = QStringLiteral("linkdict.dat");

// A small dictionary: two monitoring values and one parameter.
QList<DictFixture::Row> dictionaryRows()
{
    using DictFixture::keyRow;
    // The two formulas undo each other: raw 5000 gives 50 with N/100, and 50 gives 5000 with
    // N*100. initTestCase checks that three records load, so a row added here changes that number
    // as well.
    return {
        keyRow(0x206004, {{"ObjectName", "Output frequency"}, {"DataType", "Unsigned16"},
                          {"Attribute", "R"}, {"Max", "65535"}, {"Min", "0"}, {"Default", "0"},
                          {"Display base", "DEC"}, {"Formula1", "N/100"}, {"Formula2", "N*100"}}),
        keyRow(0x20600D, {{"ObjectName", "Status word"}, {"DataType", "Unsigned16"},
                          {"Attribute", "R"}, {"Max", "65535"}, {"Min", "0"}, {"Default", "0"},
                          {"Display base", "HEX"}}),
        keyRow(0x208101, {{"ObjectName", "Frequency source"}, {"DataType", "Unsigned16"},
                          {"Attribute", "RW"}, {"Max", "9"}, {"Min", "0"}, {"Default", "3"},
                          {"Display base", "DEC"}}),
    };
}

// Keeps nothing of the old file: after the call it holds just the given keys, written when the
// local QSettings goes out of scope.
void writeIni(const QMap<QString, QString> &values)
{
    QFile::remove(IniPath);
    QSettings settings(IniPath, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
}

QString storedValue(const QString &key)
{
    return QSettings(IniPath, QSettings::IniFormat).value(key).toString();
}

// The search's debug-log lines, in order.
QStringList &searchLog()
{
    // Created on first use and returned by reference, so the message handler can append and the
    // tests can clear it.
    static QStringList lines;
    return lines;
}
QtMessageHandler previousHandler = nullptr;
// Copies the search's lines by their prefix and passes every message on, so the normal test output
// is kept.
void captureMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Auto baud rate:")))
        searchLog().append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

// A line partner that answers a read only at one speed and otherwise sends a
// single stray byte, as a receiver at the wrong speed turns a reply into noise.
// The stray byte alone never reaches the reply cutter's five-byte minimum, so
// only the well-formed-frame rule can tell it from a reply.
class NoisyDrive : public PtyDrive
{
public:
    // Takes a termios constant such as B9600, not the plain number, because it is compared with
    // what cfgetospeed returns.
    explicit NoisyDrive(speed_t speed) : m_speed(speed) {}
    // The two counters let a test prove that both branches of answer() were really taken.
    int noiseSent = 0;
    int repliesSent = 0;

private:
    QByteArray answer(const QByteArray &request) override
    {
        termios t;
        // A pseudo-terminal carries bytes unharmed at any speed, so a mismatch has to be detected
        // by reading back the speed that the program set on the slave.
        const bool right = tcgetattr(slave(), &t) == 0 && cfgetospeed(&t) == m_speed;
        QByteArray out;
        // PtyDrive hands over exactly 8 bytes, so index 1 exists. A damaged request, or a function
        // other than 3, gets the stray byte even at the right speed.
        if (right && ModbusProtocol::checkCRC(request) && request.at(1) == 3) {
            // A Modbus reply from address 1: function 3, two data bytes, value 5. The checksum
            // follows.
            out = QByteArray::fromHex("0103020005");
            const ushort crc = ModbusProtocol::getCRC(out);
            // Modbus sends the checksum's low byte first: 0x1234 would go out as 34 12.
            out.append(char(crc & 0xFF)).append(char(crc >> 8));
            ++repliesSent;
        } else {
            out = QByteArray(1, char(0xFE));
            ++noiseSent;
        }
        return out;
    }

    speed_t m_speed;
};

} // namespace

class TestCommSettingLink : public QObject
{
    Q_OBJECT

private:
    CommSettingDialog *dialog = nullptr;
    DriveSimProcess sim;
    QList<MyMessageBox::Request> asked;
    // Counted by eventFilter, including the shows a test makes itself, so tests reset it before
    // they compare.
    int dialogShows = 0;
    int hookCalls = 0;
    // Set inside the hook to catch the order: the old values must be gone by the time the hook
    // runs, not merely by the end of the click.
    bool valuesEmptyAtHook = false;

    // Aborts when no child has this name and type, so the result is never null.
    template <typename T> T *child(const char *name) const
    {
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("missing child %s", name);
        return widget;
    }
    // Also true for an empty dictionary, which is why initTestCase insists on loaded records.
    bool allValuesEmpty() const
    {
        for (const DatRecord &r : Dat::instance()->records)
            if (!r.CurrentValue.isEmpty())
                return false;
        return true;
    }
    // Puts a visible text into each record, so that finding them empty later proves the connect
    // cleared them.
    void fillValues()
    {
        for (auto it = Dat::instance()->records.begin(); it != Dat::instance()->records.end(); ++it)
            it->CurrentValue = QStringLiteral("stale");
    }
    // The slot opens or closes depending on the state, so it is called only when there is a link
    // to close.
    void disconnectIfConnected()
    {
        if (dialog->connectionState == ConnectionState::Connected)
            dialog->onOpenCloseButtonClicked();
    }
    // Points the dialog at a port and a rate, as stored by an earlier run.
    void prepare(const QString &port, int baud, bool autoBaud)
    {
        // The old link goes first, so the new port and rate are not loaded into a connected
        // dialog.
        disconnectIfConnected();
        writeIni({{"sys/portName", port}, {"sys/baudRate", QString::number(baud)}});
        child<QCheckBox>("checkBoxAuto")->setChecked(autoBaud);
        dialog->loadSettings();
        // A failure here leaves only prepare(); the test is marked as failed, but its next lines
        // still run.
        QCOMPARE(child<QComboBox>("comboBoxPort")->currentText(), port);
    }

protected:
    // Only counts; the event goes on to the dialog as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == dialog && event->type() == QEvent::Show)
            ++dialogShows;
        return QObject::eventFilter(watched, event);
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(captureMessages);
        // The file must exist before the simulator is started with it and before Dat loads it.
        QVERIFY(DictFixture::writeDictionary(DictionaryPath, dictionaryRows()));
        QVERIFY2(sim.start(DictionaryPath, {QStringLiteral("--baud"), QStringLiteral("19200")}),
                 "drivesim did not start (MVDRIVER_DRIVESIM)");
        QVERIFY(!sim.portName().isEmpty());

        ModbusProtocol::connectToDispatcher();
        Dat::instance()->loadDat(DictionaryPath);
        QCOMPARE(Dat::instance()->records.size(), 3);
        GVar::instance()->monitorAddrList = {DriveKey::StatusWord, DriveKey::OutputFrequency};

        // Emptied before instance(), so the dialog does not start with settings from an earlier
        // run.
        writeIni({});
        ModbusProtocol::instance();
        dialog = CommSettingDialog::instance();
        dialog->installEventFilter(this);
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &r) {
            asked.append(r);
            return QMessageBox::Ok;
        });
        // Stays installed for the whole run, so a test that looks at hookCalls resets it first.
        CommSettingDialog::setPortOpenedHook([this]() {
            ++hookCalls;
            valuesEmptyAtHook = allValuesEmpty();
        });
        // Answers the dialog whenever it is shown on its own (after a link loss).
        LinkFixture::dismissWhenShown(dialog, this);
    }

    void cleanup()
    {
        disconnectIfConnected();
        child<QCheckBox>("checkBoxAuto")->setChecked(false);
        // Tests may leave the drive silent, sending stray bytes or at another rate, and none of
        // that may reach the next test.
        sim.command(QStringLiteral("normal"));
        sim.command(QStringLiteral("baud 19200"));
        // The dismissal after a link loss runs through the event loop, so the dialog may still be
        // closing here.
        QTRY_VERIFY(!dialog->isVisible());
    }

    void connectAndDisconnect()
    {
        prepare(sim.portName(), 19200, false);
        fillValues();
        hookCalls = 0;
        // Shown first so that the connect can be seen to close it.
        dialog->show();
        QSignalSpy changed(dialog, &CommSettingDialog::sigConnectionChanged);

        child<QPushButton>("pushButtonOpen")->click();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QCOMPARE(changed.count(), 2);
        QVERIFY(allValuesEmpty());
        QCOMPARE(hookCalls, 1);
        QVERIFY(valuesEmptyAtHook);
        QVERIFY(!dialog->isVisible());
        QVERIFY(MySerialPort::instance()->isOpen());
        QCOMPARE(MySerialPort::instance()->baudRate(), 19200);
        QVERIFY(asked.isEmpty());

        // The drive answers: values arrive and the watchdog keeps the link.
        QTRY_VERIFY_WITH_TIMEOUT(!Dat::instance()->record(DriveKey::StatusWord).CurrentValue.isEmpty(), 3000);
        // Long enough for three watchdog ticks of 500 ms. The unchanged signal count afterwards
        // shows that none of them altered the state.
        QTest::qWait(1600);
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QCOMPARE(changed.count(), 2);

        changed.clear();
        // The dialog is hidden by now, but click() needs only an enabled button.
        child<QPushButton>("pushButtonOpen")->click();
        QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
        QCOMPARE(changed.count(), 2);
        QVERIFY(!MySerialPort::instance()->isOpen());
        QVERIFY(!dialog->connectionCheckTimer->isActive());
        QCOMPARE(child<QPushButton>("pushButtonOpen")->text(), QStringLiteral("Connect"));
        QCOMPARE(dialogShows, 1); // only the show above
        dialogShows = 0;
    }

    // Three resends, then the link is lost at the fourth silent tick; the dialog
    // then opens once, after the emission, even when a receiver asks again.
    void silentDriveLosesLink()
    {
        prepare(sim.portName(), 19200, false);
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        // Waits for a first value, so the silence below interrupts a link that was known to work.
        QTRY_VERIFY_WITH_TIMEOUT(!Dat::instance()->record(DriveKey::StatusWord).CurrentValue.isEmpty(), 3000);

        QStringList events;
        bool shownDuringEmission = false;
        QString buttonAtLoss;
        // Both lambdas capture locals by reference, so the connections are kept and cut before the
        // function returns.
        QMetaObject::Connection c1 = connect(dialog, &CommSettingDialog::sigResendData, this,
                                             [&]() { events << QStringLiteral("resend"); });
        QMetaObject::Connection c2 = connect(dialog, &CommSettingDialog::sigConnectionChanged, this, [&]() {
            events << QStringLiteral("changed");
            // Accumulated with "or", so a single visible moment in any emission is remembered.
            shownDuringEmission = shownDuringEmission || dialog->isVisible();
            // What the ribbon does on a loss; must not open a second dialog.
            if (dialog->connectionState == ConnectionState::LinkLost) {
                buttonAtLoss = child<QPushButton>("pushButtonOpen")->text();
                dialog->showLinkLossDialog();
            }
        });
        dialogShows = 0;
        QCOMPARE(sim.command(QStringLiteral("silent on")), QStringLiteral("OK silent on"));

        // Four ticks of 500 ms take about 2 s; the limit leaves room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(dialog->connectionState, int(ConnectionState::LinkLost), 4000);
        QCOMPARE(events, QStringList({"resend", "resend", "resend", "changed"}));
        QVERIFY(!shownDuringEmission);
        // A lost link labels the button "Open", unlike the "Connect" shown after a normal
        // disconnect.
        QCOMPARE(buttonAtLoss, QStringLiteral("Open"));
        QVERIFY(!MySerialPort::instance()->isOpen());
        QVERIFY(!dialog->connectionCheckTimer->isActive());
        QTRY_COMPARE(dialogShows, 1);
        QTRY_VERIFY(!dialog->isVisible());
        // Gives a wrongly queued second opening time to appear before the count is compared again.
        QTest::qWait(300);
        QCOMPARE(dialogShows, 1);
        QCOMPARE(events.count(QStringLiteral("changed")), 1);
        disconnect(c1);
        disconnect(c2);

        // The next successful open recovers from state 0.
        QCOMPARE(sim.command(QStringLiteral("silent off")), QStringLiteral("OK silent off"));
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        // Covers two watchdog ticks, so a resend count left over from the loss would have a chance
        // to do harm.
        QTest::qWait(1200);
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        dialogShows = 0;
    }

    // `knob` is one more simulator command, empty for none; `expected` is the complete log of the
    // search, in order.
    void baudSearch_data()
    {
        QTest::addColumn<int>("driveRate");
        QTest::addColumn<int>("startRate");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QStringList>("expected");
        // The stored rate is tried first and logs nothing of its own. When 38400 fails, the scan
        // restarts at 115200 and goes down through 57600, 38400 again and 19200 until 9600
        // answers: six lines.
        const QStringList downFrom38400{
            "Auto baud rate: current rate failed, starting scan from highest baud rate 115200",
            "Auto baud rate: trying 57600", "Auto baud rate: trying 38400",
            "Auto baud rate: trying 19200", "Auto baud rate: trying 9600",
            "Auto baud rate: found optimal baud rate 9600"};
        QTest::newRow("drive at 9600, dialog at 38400") << 9600 << 38400 << QString() << downFrom38400;
        QTest::newRow("stray bytes before the replies")
            << 9600 << 38400 << QStringLiteral("stray 4 1000") << downFrom38400;
        QTest::newRow("right rate from the start")
            << 19200 << 19200 << QString() << QStringList{"Auto baud rate: found optimal baud rate 19200"};
    }
    // The same rate must end up in four places: the dialog's member, the open port, the ini file
    // and the combo box.
    void baudSearch()
    {
        QFETCH(int, driveRate);
        QFETCH(int, startRate);
        QFETCH(QString, knob);
        QFETCH(QStringList, expected);
        QVERIFY(sim.command(QStringLiteral("baud %1").arg(driveRate)).startsWith("OK"));
        if (!knob.isEmpty())
            QVERIFY(sim.command(knob).startsWith("OK"));
        prepare(sim.portName(), startRate, true);

        // Cleared after prepare(), so the log holds only this row's search.
        searchLog().clear();
        QSignalSpy changed(dialog, &CommSettingDialog::sigConnectionChanged);
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(changed.count(), 2);
        // Ends on success and on a lost link alike, so a failed search is reported without waiting
        // out the full 8 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->autoBaudFound || dialog->connectionState != ConnectionState::Connected,
                                 8000);
        QCOMPARE(searchLog(), expected);
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        // Two signals came with the open; the third marks the end of the search.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(dialog->baudRate, driveRate);
        QCOMPARE(MySerialPort::instance()->baudRate(), driveRate);
        QCOMPARE(storedValue("sys/baudRate"), QString::number(driveRate));
        QCOMPARE(child<QComboBox>("comboBoxBaud")->currentText(), QString::number(driveRate));

        // Found: the link then holds like any other.
        QTest::qWait(1200);
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        // An unchanged log shows that the search did not start again on the working link.
        QCOMPARE(searchLog(), expected);
    }

    // Noise at the wrong speeds must not end the search early.
    void baudSearchIgnoresNoise()
    {
        // Lives in this thread, so it answers only while the event loop runs, as it does in the
        // wait below.
        NoisyDrive drive(B9600);
        QVERIFY(!drive.path().isEmpty());
        prepare(drive.path(), 38400, true);
        searchLog().clear();
        dialog->onOpenCloseButtonClicked();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QTRY_VERIFY_WITH_TIMEOUT(dialog->autoBaudFound || dialog->connectionState != ConnectionState::Connected,
                                 8000);
        // Without this check the test could pass although no noise was ever sent.
        QVERIFY(drive.noiseSent > 0);
        QVERIFY(drive.repliesSent > 0);
        QCOMPARE(searchLog().last(), QStringLiteral("Auto baud rate: found optimal baud rate 9600"));
        // The same six lines as for a drive that is silent at the wrong rates: the noise neither
        // shortened nor lengthened the scan.
        QCOMPARE(searchLog().size(), 6);
        QCOMPARE(dialog->baudRate, 9600);
        // The drive is a local, so the port is closed while its far end still exists.
        disconnectIfConnected();
    }

    void baudSearchGivesUp()
    {
        QCOMPARE(sim.command(QStringLiteral("silent on")), QStringLiteral("OK silent on"));
        // Starts near the low end to show that the scan still covers the whole list, trying 2400 a
        // second time on its way to 1200.
        prepare(sim.portName(), 2400, true);
        searchLog().clear();
        dialogShows = 0;
        QSignalSpy changed(dialog, &CommSettingDialog::sigConnectionChanged);
        dialog->onOpenCloseButtonClicked();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->connectionState, int(ConnectionState::LinkLost), 8000);
        QCOMPARE(searchLog(), QStringList({
            "Auto baud rate: current rate failed, starting scan from highest baud rate 115200",
            "Auto baud rate: trying 57600", "Auto baud rate: trying 38400", "Auto baud rate: trying 19200",
            "Auto baud rate: trying 9600", "Auto baud rate: trying 4800", "Auto baud rate: trying 2400",
            "Auto baud rate: trying 1200", "Auto baud rate: all baud rates tested, disconnecting..."}));
        // Two signals for the open and one for the loss; the rates in between emit none.
        QCOMPARE(changed.count(), 3);
        QVERIFY(!MySerialPort::instance()->isOpen());
        // The last rate tried stays stored, not the 2400 the search began with.
        QCOMPARE(storedValue("sys/baudRate"), QStringLiteral("1200"));
        QVERIFY(!dialog->autoBaudFound);
        QTRY_COMPARE(dialogShows, 1);
        QTRY_VERIFY(!dialog->isVisible());
        QTest::qWait(300);
        QCOMPARE(dialogShows, 1);
        dialogShows = 0;
    }
};

// As a Q_OBJECT class in a .cpp file, it needs the moc include that follows.
MV_TEST_MAIN(TestCommSettingLink)
#include "tst_commsettinglink.moc"
