/*
 * Keeps the serial link's settings, state and health in one dialog. loadSettings brings the ini
 * file's values into the fields and controls, and the setters write a value back when it differs
 * from the field. The open button takes over the chosen settings and opens or closes the port; a
 * successful open starts a 500 ms timer. On a tick, checkConnectionState judges the evidence flags
 * set since the last good tick and then clears them, asks for a resend, steps the baud-rate search
 * or declares the link lost. Listeners of sigConnectionChanged read the public fields, so these
 * are set before it is emitted.
 */
#include "commsettingdialog.h"
#include "ui_commsettingdialog.h"

#include "dat.h"
#include "gvar.h"
#include "modbusprotocol.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "myserialport.h"

#include <QDebug>
#include <QHash>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTimer>

#include <limits>

namespace {

// Relative to the current folder, so the folder the program runs in decides which settings apply.
const QString SettingsPath = QStringLiteral("./sys/sys.ini");
const QString KeyConnectionType = QStringLiteral("/sys/connectionType");
const QString KeyCommunicationState = QStringLiteral("/sys/communicationState");
const QString KeyPortName = QStringLiteral("/sys/portName");
const QString KeyBaudRate = QStringLiteral("/sys/baudRate");
const QString KeyParityType = QStringLiteral("/sys/modbusParityType");

constexpr int WatchdogIntervalMs = 500;
// Silent ticks one to three find the count at 0, 1 and 2 and ask for a resend; the fourth finds it
// at 3 and gives up.
constexpr int ResendsBeforeLoss = 3;

bool isCanType(int type)
{
    return type == ConnectionType::PCAN || type == ConnectionType::ChuangxinCAN;
}

// A static inside a function is built on the first call, so a hook can be registered before the
// dialog exists and whatever the order of static initialisation in other files.
CommSettingDialog::PortOpenedHook &portOpenedHook()
{
    static CommSettingDialog::PortOpenedHook hook;
    return hook;
}

} // namespace

CommSettingDialog *CommSettingDialog::instance()
{
    // Held by pointer and not deleted here: a static widget object would be destroyed at program
    // exit, when the QApplication it depends on may already be gone.
    static CommSettingDialog *dialog = new CommSettingDialog(nullptr);
    return dialog;
}

void CommSettingDialog::setPortOpenedHook(PortOpenedHook hook)
{
    // Replaces an earlier hook, so there is one at a time. An empty function switches it off,
    // because the caller tests it before the call.
    portOpenedHook() = std::move(hook);
}

CommSettingDialog::CommSettingDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::CommSettingDialog)
{
    ui->setupUi(this);

    // The order must stay ascending: the automatic search takes the last entry as the highest rate
    // and walks down by index, and the combo box is filled in the same order.
    baudRateList = QStringList{QStringLiteral("1200"), QStringLiteral("2400"),
                               QStringLiteral("4800"), QStringLiteral("9600"),
                               QStringLiteral("19200"), QStringLiteral("38400"),
                               QStringLiteral("57600"), QStringLiteral("115200")};
    // A new bit rate has to be added to canBitRateValue and canBitRateText as well, or it falls
    // back to 500K in both.
    canBitRateList = QStringList{QStringLiteral("20K"), QStringLiteral("50K"),
                                 QStringLiteral("100K"), QStringLiteral("125K"),
                                 QStringLiteral("250K"), QStringLiteral("500K"),
                                 QStringLiteral("800K"), QStringLiteral("1M")};
    connectionCheckTimer = new QTimer(this);
    // Four silent ticks declare the link lost 2 to 2.5 s after the last byte;
    // a coarse timer may stretch each tick by a few percent, beyond that.
    connectionCheckTimer->setTimerType(Qt::PreciseTimer);

    loadSettings();

    // Connected only after the first load, so the stored settings read at
    // construction do not pass through these slots.
    connect(ui->pushButtonRefresh, &QPushButton::clicked, this,
            &CommSettingDialog::refreshPortList, Qt::UniqueConnection);
    connect(ui->pushButtonOpen, &QPushButton::clicked, this,
            &CommSettingDialog::onOpenCloseButtonClicked, Qt::UniqueConnection);
    connect(ui->comboBoxType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CommSettingDialog::onConnectionTypeChanged, Qt::UniqueConnection);
    connect(ui->lineEditDriverID, &QLineEdit::textChanged, this,
            &CommSettingDialog::onDriverIDChanged, Qt::UniqueConnection);
    connect(ui->checkBoxAuto, &QCheckBox::toggled, this,
            &CommSettingDialog::onAutoBaudRateChanged, Qt::UniqueConnection);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this,
            &CommSettingDialog::changeLanguage, Qt::UniqueConnection);
    connect(connectionCheckTimer, &QTimer::timeout, this,
            &CommSettingDialog::checkConnectionState);
}

CommSettingDialog::~CommSettingDialog()
{
    delete ui;
}

void CommSettingDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Reloading on each show drops choices that were never applied, such as a parity picked before
    // the dialog was dismissed.
    loadSettings();
}

int CommSettingDialog::canBitRateValue(const QString &text)
{
    static const QHash<QString, int> values{
        {QStringLiteral("20K"), 20000},   {QStringLiteral("50K"), 50000},
        {QStringLiteral("100K"), 100000}, {QStringLiteral("125K"), 125000},
        {QStringLiteral("250K"), 250000}, {QStringLiteral("500K"), 500000},
        {QStringLiteral("800K"), 800000}, {QStringLiteral("1M"), 1000000}};
    return values.value(text, 500000);
}

QString CommSettingDialog::canBitRateText(int value)
{
    // The same baudRate field serves both adapter kinds, so a serial rate can arrive here: 38400
    // matches no case and becomes 500K.
    switch (value) {
    case 20000: return QStringLiteral("20K");
    case 50000: return QStringLiteral("50K");
    case 100000: return QStringLiteral("100K");
    case 125000: return QStringLiteral("125K");
    case 250000: return QStringLiteral("250K");
    case 800000: return QStringLiteral("800K");
    case 1000000: return QStringLiteral("1M");
    default: return QStringLiteral("500K");
    }
}

// ---- stored settings ----

void CommSettingDialog::setConnectionType(int type)
{
    if (type == connectionType)
        return;
    connectionType = type;
    writeIniValue(SettingsPath, KeyConnectionType, QString::number(type));
}

void CommSettingDialog::setCommunicationState(int state)
{
    if (state == communicationState)
        return;
    communicationState = state;
    writeIniValue(SettingsPath, KeyCommunicationState, QString::number(state));
}

void CommSettingDialog::setPortName(const QString &name)
{
    if (name == portName)
        return;
    portName = name;
    writeIniValue(SettingsPath, KeyPortName, name);
}

void CommSettingDialog::setBaudRate(int rate)
{
    if (rate == baudRate)
        return;
    baudRate = rate;
    writeIniValue(SettingsPath, KeyBaudRate, QString::number(rate));
}

void CommSettingDialog::setModbusParityType(int type)
{
    if (type == modbusParityType)
        return;
    modbusParityType = type;
    writeIniValue(SettingsPath, KeyParityType, QString::number(type));
}

void CommSettingDialog::setConnectionState(int state)
{
    // The early return also means that a repeated state leaves the button text alone, so a caller
    // that wants another text sets it after this call.
    if (state == connectionState)
        return;
    connectionState = state;
    if (state == ConnectionState::Connected)
        GVar::instance()->offlineWarningShown = false;
    // LinkLost gets the Connect text here too; both link-loss paths replace it with Open
    // afterwards.
    ui->pushButtonOpen->setText(state == ConnectionState::Connected ? tr("Disconnect")
                                                                    : tr("Connect"));
    updateControlsState();
}

void CommSettingDialog::loadSettings()
{
    setWindowTitle(tr("Communication Setting"));
    // Changing the flags of a shown window hides it, so only when needed.
    if (windowFlags() & Qt::WindowContextHelpButtonHint)
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Text that is not a number reads as 0. That selects RS485 and None81, while a rate of 0
    // matches no list entry and leaves the choice to the fallbacks in fillBaudRateCombo.
    connectionType = readIniValue(SettingsPath, KeyConnectionType).toInt();
    const QString storedPort = readIniValue(SettingsPath, KeyPortName);
    portName = storedPort;
    baudRate = readIniValue(SettingsPath, KeyBaudRate).toInt();
    modbusParityType = readIniValue(SettingsPath, KeyParityType).toInt();

    // Once the slots are connected, a changed index runs onConnectionTypeChanged, which does part
    // of the work below. The calls here are still needed, since an unchanged index emits no
    // signal.
    ui->comboBoxType->setCurrentIndex(connectionType);
    ui->comboBoxParity->setCurrentIndex(modbusParityType);
    const bool rs485 = connectionType == ConnectionType::RS485;
    ui->labelParity->setVisible(rs485);
    ui->comboBoxParity->setVisible(rs485);

    fillBaudRateCombo();

    if (!storedPort.isEmpty() && rs485) {
        const int index = ui->comboBoxPort->findText(storedPort, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            ui->comboBoxPort->setCurrentIndex(index);
        else
            ui->comboBoxPort->setEditText(storedPort); // a port the system does not list (a pty)
        setPortName(storedPort);
    }

    // While connected the field shows the address in use; resetting it to 1
    // would silently redirect every request to another station.
    const QString id = connectionState == ConnectionState::Connected
                           ? QString::number(GVar::instance()->driverID)
                           : QStringLiteral("1");
    // After construction a changed text also reaches GVar::driverID through onDriverIDChanged.
    // While connected the text is made from that same value, so the address in use stays.
    ui->lineEditDriverID->setText(id);
    updateDriverIdValidator();

    ui->pushButtonOpen->setText(connectionState == ConnectionState::Connected ? tr("Disconnect")
                                                                              : tr("Connect"));
    updateControlsState();
    // Comes after the stored port was put into the combo box, because refreshPortList keeps the
    // text it finds there.
    refreshPortList();
}

void CommSettingDialog::refreshPortList()
{
    if (connectionType != ConnectionType::RS485)
        return;
    // Read before clear(), which empties the edit field as well. With no text to restore, the
    // first listed port ends up selected, as Qt selects the first item added to an empty combo
    // box.
    const QString remembered = ui->comboBoxPort->currentText();
    ui->comboBoxPort->clear();
    ui->comboBoxPort->addItems(MySerialPort::availablePortNames());
    const int index = ui->comboBoxPort->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui->comboBoxPort->setCurrentIndex(index);
    else if (!remembered.isEmpty())
        ui->comboBoxPort->setEditText(remembered); // keep an unlisted path (a pty)
}

void CommSettingDialog::fillBaudRateCombo()
{
    QComboBox *combo = ui->comboBoxBaud;
    const QString remembered = combo->currentText();
    combo->clear();

    if (connectionType == ConnectionType::RS485) {
        combo->addItems(baudRateList);
        // Tries the current rate, then the text shown before the refill, which may be a typed rate
        // outside the list, then 9600. For 38400 this first lookup gives index 5.
        int index = combo->findText(QString::number(baudRate), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            combo->setCurrentIndex(index);
        } else if (!remembered.isEmpty()) {
            index = combo->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                combo->setCurrentIndex(index);
            else
                combo->setEditText(remembered);
        } else {
            combo->setCurrentIndex(combo->findText(QStringLiteral("9600")));
        }
    } else if (isCanType(connectionType)) {
        combo->addItems(canBitRateList);
        // canBitRateText returns a text from canBitRateList in every case, so the lookup cannot
        // give -1 and leave the box without a selection.
        combo->setCurrentIndex(combo->findText(canBitRateText(baudRate)));
    }
}

void CommSettingDialog::updateDriverIdValidator()
{
    QString pattern;
    QString toolTip;
    if (isCanType(connectionType)) {
        // The last two alternatives split the hundreds: 1[0-1][0-9] takes 100 to 119 and 12[0-7]
        // takes 120 to 127. Zero is refused.
        pattern = QStringLiteral("^([1-9]|[1-9][0-9]|1[0-1][0-9]|12[0-7])$");
        toolTip = tr("CANopen Address Range: 1-127");
    } else {
        // Here 1[0-9]{2} takes 100 to 199, 2[0-3][0-9] takes 200 to 239 and 24[0-7] takes 240 to
        // 247. A leading zero, as in 05, is refused.
        pattern = QStringLiteral("^([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-3][0-9]|24[0-7])$");
        toolTip = tr("Modbus Address Range: 0-247");
    }
    // setValidator does not delete the validator it replaces, and as a child of the line edit the
    // old one would stay until the dialog goes. It is deleted after the swap, when the line edit
    // no longer uses it; on the first call it may be null, which delete accepts.
    const QValidator *old = ui->lineEditDriverID->validator();
    ui->lineEditDriverID->setValidator(
        new QRegularExpressionValidator(QRegularExpression(pattern), ui->lineEditDriverID));
    delete old;
    ui->lineEditDriverID->setToolTip(toolTip);
}

// ---- controls ----

void CommSettingDialog::onConnectionTypeChanged(int index)
{
    // A rate found earlier belongs to the earlier adapter, so a new serial connection has to
    // search again.
    autoBaudFound = false;
    connectionType = index;
    fillBaudRateCombo();
    const bool rs485 = connectionType == ConnectionType::RS485;
    ui->labelParity->setVisible(rs485);
    ui->comboBoxParity->setVisible(rs485);
    updateDriverIdValidator();
    if (rs485)
        refreshPortList();
}

void CommSettingDialog::onDriverIDChanged(QString text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    // Runs on every edit, also while connected, so typing 12 passes through address 1 on the way.
    // An empty field gives 0.
    GVar::instance()->driverID = ok ? static_cast<uchar>(value & 0xFF) : 0;
}

void CommSettingDialog::onAutoBaudRateChanged(bool checked)
{
    // With both flags down, the next search starts again from the highest rate.
    autoBaudFound = false;
    autoBaudScanStarted = false;
    // The same condition as in updateControlsState; the two must agree, or the box would change
    // its state depending on which ran last.
    ui->comboBoxBaud->setEnabled(!checked && connectionState != ConnectionState::Connected);
}

void CommSettingDialog::updateControlsState()
{
    const bool connected = connectionState == ConnectionState::Connected;
    ui->comboBoxType->setEnabled(!connected);
    ui->comboBoxPort->setEnabled(!connected);
    ui->comboBoxParity->setEnabled(!connected);
    ui->pushButtonRefresh->setEnabled(!connected);
    ui->checkBoxAuto->setEnabled(!connected);
    ui->comboBoxBaud->setEnabled(!connected && !ui->checkBoxAuto->isChecked());
    // The address stays editable during a connection, so another station on the same line can be
    // addressed without reopening the port.
    ui->lineEditDriverID->setEnabled(true);
}

void CommSettingDialog::changeLanguage()
{
    // retranslateUi puts back the texts of the form, including that of the open button;
    // loadSettings then sets the text that fits the current state.
    ui->retranslateUi(this);
    loadSettings();
}

// ---- connect and disconnect ----

void CommSettingDialog::onOpenCloseButtonClicked()
{
    // LinkLost counts as connecting just as NotConnected does, so after a loss the button opens
    // the port again.
    const bool connecting = connectionState != ConnectionState::Connected;
    const int type = ui->comboBoxType->currentIndex();
    const QString rateText = ui->comboBoxBaud->currentText().trimmed();

    // A serial rate must be a positive number; 0 or text would only fail later
    // at the port or look like a dead drive.
    bool rateOk = true;
    uint serialRate = 0;
    if (!isCanType(type)) {
        serialRate = rateText.toUInt(&rateOk, 10);
        // The upper bound protects the cast to int further down: 3000000000 fits a uint but not an
        // int.
        rateOk = rateOk && serialRate > 0 && serialRate <= uint(std::numeric_limits<int>::max());
        if (!rateOk)
            serialRate = 0;
    }
    if (type == ConnectionType::RS485 && connecting && !rateOk) {
        MyMessageBox::Request request;
        request.icon = QMessageBox::Warning;
        request.title = tr("Warning");
        request.text = tr("Please enter a valid baud rate!");
        request.buttons = QMessageBox::Ok;
        MyMessageBox::ask(request);
        return;
    }

    setConnectionType(type);
    if (isCanType(connectionType)) {
        setBaudRate(canBitRateValue(ui->comboBoxBaud->currentText()));
    } else {
        if (connectionType == ConnectionType::RS485)
            setModbusParityType(ui->comboBoxParity->currentIndex());
        // A disconnect with an unusable text keeps the rate in use.
        if (rateOk || connectionType != ConnectionType::RS485)
            setBaudRate(static_cast<int>(serialRate));
    }

    // Asked before the port is opened, so the queue is settled by then: Yes leaves it as it is and
    // No empties it.
    if (connecting && !GVar::instance()->pendingWrites.isEmpty()) {
        MyMessageBox::Request request;
        request.icon = QMessageBox::Question;
        request.title = tr("Parameter Update Confirmation");
        request.text = tr("Parameters have been modified offline.");
        request.informativeText = tr("Do you want to send the offline modified parameters to the device?");
        request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        request.defaultButton = QMessageBox::Yes;
        const QMessageBox::StandardButton answer = MyMessageBox::ask(request);
        if (answer == QMessageBox::No) {
            GVar *gvar = GVar::instance();
            // The spin lock covers the clear alone. Holding it while the question is on screen
            // would keep other takers spinning until the user answers.
            MySpinLockGuard guard(&gvar->spinLock);
            gvar->pendingWrites.clear();
        } else if (answer != QMessageBox::Yes) {
            // Cancel, like closing the box, ends here without opening the port or emitting the
            // signal, but the rate and parity taken over above stay.
            return;
        }
    }

    if (connectionType == ConnectionType::RS485)
        open_closeRS485();
    else if (connectionType == ConnectionType::PCAN)
        open_closePCAN();
    else if (connectionType == ConnectionType::ChuangxinCAN)
        open_closeChuangxinCAN();

    // A listener can get this signal twice for one click, since open_closeRS485 emits it too, and
    // so has to tolerate repeats.
    emit sigConnectionChanged();
}

void CommSettingDialog::open_closeRS485()
{
    MySerialPort *port = MySerialPort::instance();

    if (connectionState == ConnectionState::Connected) {
        // startConnectionCheck leaves a running timer alone, so one left over from this session
        // would make the next session's first tick come early.
        if (connectionCheckTimer->isActive())
            connectionCheckTimer->stop();
        port->close();
        setConnectionState(ConnectionState::NotConnected);
        ui->pushButtonOpen->setText(tr("Connect"));
        // The line may have another drive on it next time, so a found rate is forgotten with the
        // disconnect.
        if (ui->checkBoxAuto->isChecked())
            autoBaudFound = false;
        updateControlsState();
        emit sigConnectionChanged();
        return;
    }

    const QString name = ui->comboBoxPort->currentText().trimmed();
    if (name.isEmpty()) {
        MyMessageBox::Request request;
        request.icon = QMessageBox::Warning;
        request.title = tr("Warning");
        request.text = tr("Please select a serial port!");
        request.buttons = QMessageBox::Ok;
        MyMessageBox::ask(request);
        return;
    }

    setPortName(name);
    if (ui->checkBoxAuto->isChecked()) {
        // Starts the search afresh: the first tick judges the rate the port is opened with, and
        // the scan begins only if that rate stays without a good frame.
        autoBaudFound = false;
        autoBaudScanStarted = false;
    }

    port->setPortName(name);
    port->setBaudRate(baudRate, QSerialPort::AllDirections);
    // The index holds parity in its remainder by 3 and stop bits in its half. Even82 is 4: 4 % 3 =
    // 1 selects even parity, and 4 is not below None82 (3), so two stop bits. An index outside 0
    // to 5 leaves the port's framing as it was.
    if (modbusParityType >= ModbusParityType::None81 && modbusParityType <= ModbusParityType::Odd82) {
        static const QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::EvenParity,
                                                       QSerialPort::OddParity};
        port->setParity(parities[modbusParityType % 3]);
        port->setDataBits(QSerialPort::Data8);
        port->setStopBits(modbusParityType < ModbusParityType::None82 ? QSerialPort::OneStop
                                                                      : QSerialPort::TwoStop);
    }

    if (port->open(QIODevice::ReadWrite)) {
        // Bytes the line buffered while the port was closed answer nothing
        // that this session asks.
        port->clear(QSerialPort::AllDirections);
        Dat::instance()->clearAllCurrentValues();
        // The hook runs while connectionState still has its old value and before
        // sigConnectionChanged, so it must not rely on the link being reported as connected.
        if (portOpenedHook())
            portOpenedHook()();
        // Evidence from an earlier connection proves nothing about this one.
        replySeen = false;
        frameSeen = false;
        silentTickCount = 0;
        setConnectionState(ConnectionState::Connected);
        ui->pushButtonOpen->setText(tr("Disconnect"));
        updateControlsState();
        // Has to follow setConnectionState, because the check refuses to start in any state but
        // Connected.
        startConnectionCheck();
        if (isVisible())
            close();
    } else {
        // A failed open leaves connectionState as it was, so the button still means connect and
        // the user can try again.
        MyMessageBox::Request request;
        request.icon = QMessageBox::Critical;
        request.title = tr("Error");
        request.text = tr("Failed to open serial port!\nError: ") + port->errorString();
        request.buttons = QMessageBox::Ok;
        MyMessageBox::ask(request);
    }
    emit sigConnectionChanged();
}

void CommSettingDialog::open_closePCAN()
{
}

void CommSettingDialog::open_closeChuangxinCAN()
{
}

// ---- watchdog ----

void CommSettingDialog::startConnectionCheck()
{
    // Starting an active QTimer begins its interval anew, so without the isActive test frequent
    // calls could keep pushing the tick back.
    if (!connectionCheckTimer || connectionState != ConnectionState::Connected
        || connectionCheckTimer->isActive())
        return;
    connectionCheckTimer->start(WatchdogIntervalMs);
}

void CommSettingDialog::stopConnectionCheck()
{
    if (connectionCheckTimer && connectionCheckTimer->isActive())
        connectionCheckTimer->stop();
}

bool CommSettingDialog::autoSearchActive() const
{
    // Turns false once autoBaudFound is set, which hands the following ticks to the ordinary count
    // of silent ticks.
    return ui->checkBoxAuto->isChecked() && !autoBaudFound
           && connectionType == ConnectionType::RS485;
}

void CommSettingDialog::checkConnectionState()
{
    // In debug mode a tick neither judges nor counts: silentTickCount and the flags keep their
    // values until debug mode ends.
    if (connectionState != ConnectionState::Connected || GVar::instance()->debugMode)
        return;

    ModbusProtocol *engine = ModbusProtocol::instance();
    const bool searching = autoSearchActive();
    // While searching, only a well-formed frame proves the rate: at a wrong
    // speed the drive's reply arrives as noise, which also raises readyRead,
    // and stray bytes around good frames at the right speed prove nothing
    // against it either.
    // Otherwise a well-formed reply proves the drive alive, whatever noise or
    // foreign bytes came around it; without one, any byte from the drive
    // still counts unless a foreign byte was dropped.
    const bool silent = searching ? !frameSeen
                                  : !frameSeen && (engine->isPortOccurDetected() || !replySeen);

    if (!silent) {
        // Evidence is used up by the tick that reads it, so the drive has to prove itself again in
        // the next interval. The silent count starts over as well, so three silent ticks followed
        // by a good one leave nothing behind.
        replySeen = false;
        frameSeen = false;
        silentTickCount = 0;
        // Cleared on good ticks but left alone on silent ones. While it stays set, bytes alone do
        // not count and a well-formed frame is needed to end the silence.
        engine->resetPortOccurFlag();
        if (searching) {
            // The rate itself needs no storing here, as stepAutoBaudRate saved it when it switched
            // the port.
            autoBaudFound = true;
            autoBaudScanStarted = false;
            connectionCheckTimer->setInterval(WatchdogIntervalMs);
            emit sigConnectionChanged();
            qDebug().noquote() << "Auto baud rate: found optimal baud rate" << baudRate;
        }
        return;
    }

    if (searching) {
        frameSeen = false;
        stepAutoBaudRate();
        silentTickCount = 0;
        // Comes after the step, so that the repeated request goes out at the new rate and its
        // reply has one interval to arrive before the next tick judges it.
        emit sigResendData();
        return;
    }
    if (silentTickCount < ResendsBeforeLoss) {
        emit sigResendData();
        ++silentTickCount;
        return;
    }

    declareLinkLost();
}

void CommSettingDialog::declareLinkLost()
{
    silentTickCount = 0;
    ModbusProtocol::instance()->resetPortOccurFlag();
    connectionCheckTimer->stop();
    // State, button and flags are settled before the signal, and the dialog comes last, so
    // listeners and the dialog see the loss as a finished fact.
    setConnectionState(ConnectionState::LinkLost);
    if (connectionType == ConnectionType::RS485)
        MySerialPort::instance()->close();
    ui->pushButtonOpen->setText(tr("Open"));
    if (ui->checkBoxAuto->isChecked())
        autoBaudFound = false;
    emit sigConnectionChanged();
    showLinkLossDialog();
}

// Changes the rate by closing and reopening the port; name, parity and stop bits stay set on the
// port object. A port that is not open needs no switch and counts as success.
bool CommSettingDialog::switchPortBaudRate(int rate)
{
    MySerialPort *port = MySerialPort::instance();
    if (!port->isOpen())
        return true;
    port->close();
    port->setBaudRate(rate, QSerialPort::AllDirections);
    if (!port->open(QIODevice::ReadWrite)) {
        qDebug().noquote() << "Failed to reopen serial port with baud rate:" << rate;
        return false;
    }
    // Bytes received at the old rate must not be judged as evidence for the new one.
    port->clear(QSerialPort::AllDirections);
    return true;
}

void CommSettingDialog::stepAutoBaudRate()
{
    if (!ui->checkBoxAuto->isChecked() || connectionType != ConnectionType::RS485)
        return;

    QComboBox *combo = ui->comboBoxBaud;
    // The position in the scan is not kept apart but looked up from baudRate: 57600 is index 6, so
    // the next rate is index 5, 38400.
    const int index = combo->findText(QString::number(baudRate), Qt::MatchExactly | Qt::MatchCaseSensitive);

    // The scan starts at the top whatever rate was in use, so that rate is tried a second time
    // when the scan reaches it. With no answer at all, the ticks move through 115200, 57600 and so
    // on to 1200, and the ninth gives up, about 4.5 s after the start.
    if (!autoBaudScanStarted) {
        autoBaudScanStarted = true;
        const QString rateText = baudRateList.last();
        const int rate = rateText.toInt();
        if (!switchPortBaudRate(rate))
            return;
        // Besides moving the scan on, this writes the rate to the ini file, so the file follows
        // each step.
        setBaudRate(rate);
        combo->setCurrentIndex(combo->count() - 1);
        qDebug().noquote() << "Auto baud rate: current rate failed, starting scan from highest baud rate"
                           << rateText;
        return;
    }

    // True after 1200, at index 0, stayed silent, and also for -1, when the current rate is not in
    // the list.
    if (index - 1 < 0) {
        qDebug().noquote() << "Auto baud rate: all baud rates tested, disconnecting...";
        autoBaudScanStarted = false;
        connectionCheckTimer->stop();
        MySerialPort::instance()->close();
        setConnectionState(ConnectionState::LinkLost);
        ui->pushButtonOpen->setText(tr("Open"));
        autoBaudFound = false;
        updateControlsState();
        emit sigConnectionChanged();
        showLinkLossDialog();
        return;
    }

    const QString rateText = baudRateList.value(index - 1);
    const int rate = rateText.toInt();
    if (!switchPortBaudRate(rate))
        return;
    setBaudRate(rate);
    combo->setCurrentIndex(index - 1);
    qDebug().noquote() << "Auto baud rate: trying" << rateText;
}

void CommSettingDialog::showLinkLossDialog()
{
    // Together the two tests allow one dialog: the flag covers the time until the event loop runs
    // the lambda, isVisible() the time while it is shown.
    if (linkLossDialogPending || isVisible())
        return;
    // While a wave file is shown the link is not needed; do not interrupt.
    if (GVar::instance()->scopeMode == ScopeMode::FileOpen)
        return;
    linkLossDialogPending = true;
    QTimer::singleShot(0, this, [this]() {
        // Cleared before exec(), which returns only when the dialog closes; otherwise the flag
        // would stay set all that time.
        linkLossDialogPending = false;
        // The user may have opened the dialog or reconnected between the request and this call, so
        // both are tested again.
        if (isVisible() || connectionState != ConnectionState::LinkLost)
            return;
        exec();
    });
}
