// The link settings dialog without a drive: stored settings, refused input,
// the offline-writes question and the station address, over a bare pty.
#include "testmain.h"

#include "commsettingdialog.h"
#include "gvar.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "myserialport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Drives the single shared dialog through its own widgets and reads the outcome from its members,
// from the ini file at this path and from the message boxes that Prompter answers and records. A
// typical test writes the ini file, calls loadSettings(), edits a widget and clicks the button.
// The dialog, the prompter, GVar and the file are shared by the tests, so init() resets what was
// asked, the queued writes and the automatic search, and cleanup() drops a link left open. The
// path is relative, so the working directory decides which file is used.
const QString IniPath = QStringLiteral("./sys/sys.ini");

// The far end of a pseudo-terminal; the dialog opens the slave path.
class Pty
{
public:
    Pty()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        // The slave can be opened only after both grantpt and unlockpt succeed. On failure
        // slavePath() stays empty, which a test can check, and the destructor still closes a
        // master that was opened.
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        // ptsname returns a buffer that the next call may overwrite, so the name is copied at
        // once.
        if (const char *name = ptsname(m_master))
            m_slave = QString::fromLocal8Bit(name);
    }
    // The tests hold a Pty as a local, so it is gone before cleanup() runs: a link still open at
    // the end of a test loses its far end first and is disconnected afterwards.
    ~Pty()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    QString slavePath() const { return m_slave; }

private:
    int m_master = -1;
    QString m_slave;
};

// Answers every message box of the dialog at once and keeps what was asked.
struct Prompter
{
    QList<MyMessageBox::Request> asked;
    // Returned for every box until a test changes it; init() puts Ok back.
    QMessageBox::StandardButton answer = QMessageBox::Ok;

    // The lambda keeps a pointer to this object, so the object must outlive the installed
    // prompter. `answer` is read when a box comes up, which lets a test set it after install().
    void install()
    {
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &r) {
            asked.append(r);
            return answer;
        });
    }
};

// Removes the old file first, so no key of an earlier test survives. The local QSettings writes
// its values when it is destroyed, so the file is complete on return.
void writeIni(const QMap<QString, QString> &values)
{
    QFile::remove(IniPath);
    QSettings settings(IniPath, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
}

// Lists the keys without their group, so "sys/baudRate" comes back as "baudRate", and sorts them
// to compare with a fixed list. A missing file gives an empty list.
QStringList storedKeys()
{
    QSettings settings(IniPath, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("sys"));
    QStringList keys = settings.childKeys();
    keys.sort();
    return keys;
}

// A missing key or file reads as an empty string.
QString storedValue(const QString &key)
{
    return QSettings(IniPath, QSettings::IniFormat).value(key).toString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, so firstStartDefaults must stay
// ahead of the tests that write the ini file.
class TestCommSetting : public QObject
{
    Q_OBJECT

private:
    CommSettingDialog *dialog = nullptr;
    Prompter prompter;

    // Looks a widget up by type and object name. A wrong name or type aborts the run through
    // qFatal, so callers use the result without a null check.
    template <typename T> T *child(const char *name) const
    {
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("missing child %s", name);
        return widget;
    }
    // Goes through the real button, so a disabled button would ignore it.
    void click() { child<QPushButton>("pushButtonOpen")->click(); }
    // The slot toggles the link: without the state check, a call while disconnected would open a
    // port.
    void disconnectIfConnected()
    {
        if (dialog->connectionState == ConnectionState::Connected)
            dialog->onOpenCloseButtonClicked();
    }

private slots:
    void initTestCase()
    {
        // Checked before instance() builds the dialog, because firstStartDefaults needs one that
        // found no stored settings.
        QVERIFY(!QFile::exists(IniPath));
        dialog = CommSettingDialog::instance();
        prompter.install();
    }

    // Runs before each test function and, for the data-driven ones, before each row.
    void init()
    {
        prompter.asked.clear();
        prompter.answer = QMessageBox::Ok;
        // A write left in this queue would bring up the offline question at the next connect and
        // break the tests that expect no box, such as unlistedPortKept.
        GVar::instance()->pendingWrites.clear();
        child<QCheckBox>("checkBoxAuto")->setChecked(false);
    }

    // Also runs after a failed row, so a test that stops halfway does not hand an open port to the
    // next one.
    void cleanup() { disconnectIfConnected(); }

    // Runs first: the dialog was built in a folder without "./sys/sys.ini".
    void firstStartDefaults()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Communication Setting"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog->connectionType, 0);
        QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
        // The member holds the stored rate, 0 when there is none, while the combo box below shows
        // its fallback of 9600.
        QCOMPARE(dialog->baudRate, 0);
        QCOMPARE(child<QComboBox>("comboBoxType")->currentText(), QStringLiteral("RS485"));
        QCOMPARE(child<QComboBox>("comboBoxBaud")->currentText(), QStringLiteral("9600"));
        QCOMPARE(child<QComboBox>("comboBoxParity")->currentText(), QStringLiteral("None, 8, 1"));
        QCOMPARE(child<QLineEdit>("lineEditDriverID")->text(), QStringLiteral("1"));
        QCOMPARE(child<QPushButton>("pushButtonOpen")->text(), QStringLiteral("Connect"));
        QCOMPARE(dialog->size(), QSize(380, 280));
        // Loading wrote nothing.
        QVERIFY(!QFile::exists(IniPath));
    }

    // An empty `stored` means the key is left out of the file; an empty `shownBefore` means the
    // box starts blank.
    void storedBaudRateSelection_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("expected");
        QTest::newRow("listed rate") << "115200" << "9600" << "115200";
        QTest::newRow("unlisted rate keeps the shown text") << "14400" << "4800" << "4800";
        QTest::newRow("unlisted rate, nothing shown") << "14400" << "" << "9600";
        QTest::newRow("missing key") << "" << "" << "9600";
    }
    // The box and the member may differ after loading. With 14400 stored and 4800 shown, the box
    // keeps 4800 because 14400 is not in its list, yet the member becomes 14400.
    void storedBaudRateSelection()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shownBefore);
        QFETCH(QString, expected);
        QMap<QString, QString> values;
        if (!stored.isEmpty())
            values.insert(QStringLiteral("sys/baudRate"), stored);
        writeIni(values);
        QComboBox *baud = child<QComboBox>("comboBoxBaud");
        // Gives every row a known start. Otherwise the rate shown by the previous row would decide
        // what the fallback rows see.
        baud->clear();
        if (!shownBefore.isEmpty())
            baud->setEditText(shownBefore);
        dialog->loadSettings();
        QCOMPARE(baud->currentText(), expected);
        // An empty string converts to 0, which is what the row without a key expects.
        QCOMPARE(dialog->baudRate, stored.toInt());
    }

    // A click stores exactly the values that differ from the members; the keys
    // are removed from the file after loading, so any write shows up.
    void clickStoresOnlyChangedValues_data()
    {
        // `change` picks the widget edited before the click, and `written` lists the keys expected
        // in the file afterwards.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("nothing changed") << "" << QStringList();
        QTest::newRow("rate") << "baud" << QStringList{"baudRate"};
        QTest::newRow("parity") << "parity" << QStringList{"modbusParityType"};
        QTest::newRow("port") << "port" << QStringList{"portName"};
    }
    void clickStoresOnlyChangedValues()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, written);
        // No device exists here, so the open fails. Storing is thereby checked without a link: the
        // values are kept even when the attempt does not succeed.
        const QString missingPort = QStringLiteral("/nonexistent/ttyMV1");
        // All four values are given, so the members have a known state and a difference can come
        // only from the edit below.
        writeIni({{"sys/connectionType", "0"},
                  {"sys/portName", missingPort},
                  {"sys/baudRate", "38400"},
                  {"sys/modbusParityType", "0"}});
        dialog->loadSettings();
        QCOMPARE(child<QComboBox>("comboBoxPort")->currentText(), missingPort);
        QCOMPARE(child<QComboBox>("comboBoxBaud")->currentText(), QStringLiteral("38400"));
        QVERIFY(QFile::remove(IniPath));

        if (change == "baud")
            child<QComboBox>("comboBoxBaud")->setCurrentText(QStringLiteral("19200"));
        else if (change == "parity")
            child<QComboBox>("comboBoxParity")->setCurrentIndex(2);
        else if (change == "port")
            child<QComboBox>("comboBoxPort")->setEditText(QStringLiteral("/nonexistent/ttyMV2"));

        // Created after loading, so it counts only what the click emits.
        QSignalSpy changed(dialog, &CommSettingDialog::sigConnectionChanged);
        click();
        // The open failed: reported, the link stays down, and the signal still
        // goes out after the attempt and at the end of the click.
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].title, QStringLiteral("Error"));
        QCOMPARE(prompter.asked[0].icon, QMessageBox::Critical);
        // Only the fixed start is compared; the error text after it is left open.
        QVERIFY(prompter.asked[0].text.startsWith(QStringLiteral("Failed to open serial port!\nError: ")));
        QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
        QCOMPARE(changed.count(), 2);
        // For the row without a change the list is empty: the click did not write any key back.
        QCOMPARE(storedKeys(), written);
        if (change == "baud")
            QCOMPARE(storedValue("sys/baudRate"), QStringLiteral("19200"));
        if (change == "parity")
            QCOMPARE(storedValue("sys/modbusParityType"), QStringLiteral("2"));
        if (change == "port")
            QCOMPARE(storedValue("sys/portName"), QStringLiteral("/nonexistent/ttyMV2"));
    }

    // Relies on the state not being 1 at the start, as the first call has to count as a change.
    void communicationStateStoredOnlyOnChange()
    {
        QFile::remove(IniPath);
        dialog->setCommunicationState(1);
        QCOMPARE(storedValue("sys/communicationState"), QStringLiteral("1"));
        // With the file gone, a second write of the same value would create it again and be
        // noticed.
        QVERIFY(QFile::remove(IniPath));
        dialog->setCommunicationState(1);
        QVERIFY(!QFile::exists(IniPath));
        // Shows that the way back to 0 is stored too, and leaves the member at 0.
        dialog->setCommunicationState(0);
        QCOMPARE(storedValue("sys/communicationState"), QStringLiteral("0"));
        QCOMPARE(dialog->communicationState, 0);
    }

    void noPortSelected()
    {
        writeIni({});
        dialog->loadSettings();
        QComboBox *port = child<QComboBox>("comboBoxPort");
        // Both the list and the typed text have to be empty, since the box is editable and either
        // could supply a port name.
        port->clear();
        port->setEditText(QString());
        QSignalSpy changed(dialog, &CommSettingDialog::sigConnectionChanged);
        click();
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].title, QStringLiteral("Warning"));
        QCOMPARE(prompter.asked[0].text, QStringLiteral("Please select a serial port!"));
        // One signal here, against two for a failed open and none for a refused baud rate.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
    }

    // "9600baud" and "9600.5" begin with a usable number, so they catch parsing that stops at the
    // first bad character. "0" and "-9600" are whole numbers and need the range check.
    void refusesBadBaudRate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0";
        QTest::newRow("letters") << "fast";
        QTest::newRow("negative") << "-9600";
        QTest::newRow("empty") << "";
        QTest::newRow("trailing text") << "9600baud";
        QTest::newRow("fraction") << "9600.5";
    }
    void refusesBadBaudRate()
    {
        QFETCH(QString, text);
        // A port that could be opened, so the refusal can come only from the baud rate.
        Pty pty;
        QVERIFY(!pty.slavePath().isEmpty());
        writeIni({{"sys/portName", pty.slavePath()}, {"sys/baudRate", "38400"}});
        dialog->loadSettings();
        child<QComboBox>("comboBoxBaud")->setEditText(text);
        // The raw bytes are kept, so the comparison at the end notices any rewrite of the file,
        // not just a changed rate.
        const QByteArray before = [] {
            QFile f(IniPath);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        QSignalSpy changed(dialog, &CommSettingDialog::sigConnectionChanged);
        click();
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].icon, QMessageBox::Warning);
        QCOMPARE(prompter.asked[0].title, QStringLiteral("Warning"));
        QCOMPARE(prompter.asked[0].text, QStringLiteral("Please enter a valid baud rate!"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
        QVERIFY(!MySerialPort::instance()->isOpen());
        // The refused text did not reach the member, which still has the loaded rate.
        QCOMPARE(dialog->baudRate, 38400);
        QFile f(IniPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // A port the system does not list (a pty) is kept from the settings and
    // through a refresh of the list.
    void unlistedPortKept()
    {
        Pty pty;
        QVERIFY(!MySerialPort::availablePortNames().contains(pty.slavePath()));
        writeIni({{"sys/portName", pty.slavePath()}, {"sys/baudRate", "9600"}});
        dialog->loadSettings();
        QComboBox *port = child<QComboBox>("comboBoxPort");
        QCOMPARE(port->currentText(), pty.slavePath());
        child<QPushButton>("pushButtonRefresh")->click();
        QCOMPARE(port->currentText(), pty.slavePath());

        // The link is left open on purpose of the check that follows; cleanup() closes it.
        click();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QVERIFY(MySerialPort::instance()->isOpen());
        QCOMPARE(MySerialPort::instance()->baudRate(), 9600);
        QVERIFY(prompter.asked.isEmpty());
    }

    // Yes connects and keeps the queued write, no connects and drops it, cancel keeps it and opens
    // nothing. The enum values travel through the table as int.
    void offlineWritesQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("signalCount");
        QTest::addColumn<bool>("writesKept");
        QTest::newRow("yes") << int(QMessageBox::Yes) << int(ConnectionState::Connected) << 2 << true;
        QTest::newRow("no") << int(QMessageBox::No) << int(ConnectionState::Connected) << 2 << false;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << int(ConnectionState::NotConnected) << 0
                                << true;
    }
    void offlineWritesQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, state);
        QFETCH(int, signalCount);
        QFETCH(bool, writesKept);
        Pty pty;
        writeIni({{"sys/portName", pty.slavePath()}, {"sys/baudRate", "19200"}});
        dialog->loadSettings();
        // One queued write is enough to trigger the question. It has to be there before the click.
        GVar::instance()->pendingWrites.insert(0x208101, 7);
        prompter.answer = QMessageBox::StandardButton(answer);

        QSignalSpy changed(dialog, &CommSettingDialog::sigConnectionChanged);
        click();
        QCOMPARE(prompter.asked.size(), 1);
        // Refers into the prompter's list, so it must not be used after the clear() further down.
        const MyMessageBox::Request &asked = prompter.asked[0];
        QCOMPARE(asked.icon, QMessageBox::Question);
        QCOMPARE(asked.title, QStringLiteral("Parameter Update Confirmation"));
        QCOMPARE(asked.text, QStringLiteral("Parameters have been modified offline."));
        QCOMPARE(asked.informativeText,
                 QStringLiteral("Do you want to send the offline modified parameters to the device?"));
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(asked.defaultButton, QMessageBox::Yes);
        QCOMPARE(dialog->connectionState, state);
        QCOMPARE(changed.count(), signalCount);
        // Checked right after the click: for yes, the entry is still queued at this point.
        QCOMPARE(GVar::instance()->pendingWrites.contains(0x208101), writesKept);
        QCOMPARE(MySerialPort::instance()->isOpen(), state == ConnectionState::Connected);

        // A disconnect never asks.
        prompter.asked.clear();
        // In the cancel row there is no link, so this call does nothing there.
        disconnectIfConnected();
        QVERIFY(prompter.asked.isEmpty());
        GVar::instance()->pendingWrites.clear();
    }

    // While connected the dialog shows the station address in use; once the
    // link is down, showing it puts 1 back.
    void stationAddressWhileConnected()
    {
        Pty pty;
        writeIni({{"sys/portName", pty.slavePath()}, {"sys/baudRate", "9600"}});
        dialog->loadSettings();
        QLineEdit *id = child<QLineEdit>("lineEditDriverID");
        id->setText(QStringLiteral("5"));
        // The edit reaches GVar at once, before any connect.
        QCOMPARE(int(GVar::instance()->driverID), 5);

        QSignalSpy changed(dialog, &CommSettingDialog::sigConnectionChanged);
        click();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(child<QPushButton>("pushButtonOpen")->text(), QStringLiteral("Disconnect"));
        // The settings of the open port are locked while connected; the station address checked
        // below stays editable.
        for (const char *name : {"comboBoxType", "comboBoxPort", "comboBoxParity", "pushButtonRefresh",
                                 "checkBoxAuto", "comboBoxBaud"})
            QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
        QVERIFY(id->isEnabled());

        dialog->show();
        QCOMPARE(id->text(), QStringLiteral("5"));
        QCOMPARE(int(GVar::instance()->driverID), 5);
        // Hidden so that the next show() is a real one: a dialog already visible gets no new show
        // event.
        dialog->hide();

        click();
        QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
        QCOMPARE(child<QPushButton>("pushButtonOpen")->text(), QStringLiteral("Connect"));
        QVERIFY(!MySerialPort::instance()->isOpen());
        dialog->show();
        QCOMPARE(id->text(), QStringLiteral("1"));
        QCOMPARE(int(GVar::instance()->driverID), 1);
        dialog->hide();
    }

    void watchdogStartsOnlyWhileConnected()
    {
        Pty pty;
        // Gives the timer a known state; the start that follows must then have no effect without a
        // link.
        dialog->stopConnectionCheck();
        dialog->startConnectionCheck();
        QVERIFY(!dialog->connectionCheckTimer->isActive());

        writeIni({{"sys/portName", pty.slavePath()}, {"sys/baudRate", "9600"}});
        dialog->loadSettings();
        click();
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QVERIFY(dialog->connectionCheckTimer->isActive());
        QCOMPARE(dialog->connectionCheckTimer->interval(), 500);
        dialog->stopConnectionCheck();
        QVERIFY(!dialog->connectionCheckTimer->isActive());
        dialog->startConnectionCheck();
        QVERIFY(dialog->connectionCheckTimer->isActive());
        // Of 500 ms more than 400 are left, so the restart began a full interval instead of
        // resuming an old one.
        QVERIFY(dialog->connectionCheckTimer->remainingTime() > 400);
        click();
        QVERIFY(!dialog->connectionCheckTimer->isActive());
    }

    // A language switch re-reads the settings of a shown dialog and keeps it shown.
    void languageChangeWhileShown()
    {
        writeIni({{"sys/baudRate", "57600"}});
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Typed after the dialog is shown, and loadSettings() is not called here. Only the
        // language switch can replace 1200 with the stored 57600.
        child<QComboBox>("comboBoxBaud")->setEditText(QStringLiteral("1200"));
        // The signal is found by its name at run time; false means that no such method exists.
        QVERIFY(QMetaObject::invokeMethod(MyLinguist::instance(), "sigLanguageChanged"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Communication Setting"));
        QCOMPARE(child<QComboBox>("comboBoxBaud")->currentText(), QStringLiteral("57600"));
        dialog->hide();
    }

    // 247 and 248 sit on both sides of the upper limit. "01" is refused for its form, although its
    // value is in range.
    void addressValidatorRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("247") << "247" << true;
        QTest::newRow("248") << "248" << false;
        QTest::newRow("leading zero") << "01" << false;
    }
    void addressValidatorRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        writeIni({});
        dialog->loadSettings();
        QLineEdit *id = child<QLineEdit>("lineEditDriverID");
        QCOMPARE(id->toolTip(), QStringLiteral("Modbus Address Range: 0-247"));
        int pos = 0;
        // validate() takes both the text and the cursor position by reference and may change them,
        // so it gets copies.
        QString value = text;
        // An intermediate result counts as not accepted, the same as an invalid one.
        QCOMPARE(id->validator()->validate(value, pos) == QValidator::Acceptable, accepted);
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
MV_TEST_MAIN(TestCommSetting)
#include "tst_commsetting.moc"
