#ifndef COMMSETTINGDIALOG_H
#define COMMSETTINGDIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QShowEvent;
class QTimer;

namespace Ui {
class CommSettingDialog;
}

// Adapter kind; only RS485 opens anything.
namespace ConnectionType {
enum : int { RS485 = 0, PCAN = 1, ChuangxinCAN = 2 };
} // namespace ConnectionType

// Link state; other windows treat only Connected as usable.
namespace ConnectionState {
enum : int { LinkLost = 0, Connected = 1, NotConnected = 2 };
} // namespace ConnectionState

namespace CommunicationState {
enum : int { Normal = 0, ScopeMode = 1 };
} // namespace CommunicationState

// Index of the parity combo box: parity and stop bits, always 8 data bits.
namespace ModbusParityType {
enum : int { None81 = 0, Even81 = 1, Odd81 = 2, None82 = 3, Even82 = 4, Odd82 = 5 };
} // namespace ModbusParityType

// The communication settings dialog and owner of the link state.
class CommSettingDialog : public QDialog
{
    Q_OBJECT
public:
    static CommSettingDialog *instance();
    ~CommSettingDialog() override;

    // Run after the serial port opened; the parameter window registers the
    // emptying of its Current Value column here (it lives in a higher library).
    using PortOpenedHook = std::function<void()>;
    static void setPortOpenedHook(PortOpenedHook hook);

    // Setters: nothing when equal, otherwise store and write to "./sys/sys.ini".
    void setConnectionType(int type);
    void setCommunicationState(int state);
    void setPortName(const QString &name);
    void setBaudRate(int rate);
    void setModbusParityType(int type);
    // Stores the state and updates the button and the controls; emits nothing.
    void setConnectionState(int state);

    void loadSettings();
    void refreshPortList();
    void fillBaudRateCombo();
    void updateDriverIdValidator();

    // The watchdog: start only while connected and not running; stop when running.
    void startConnectionCheck();
    void stopConnectionCheck();

    // Evidence for the watchdog. The engine sets replySeen on every readyRead
    // and calls noteWellFormedFrame for every reply whose CRC checks and every
    // scope data frame whose XOR checks; the baud-rate search accepts a rate
    // only on a well-formed frame, never on stray bytes.
    void noteWellFormedFrame() { frameSeen = true; }

    // Opens the dialog modally once, from the event loop (never inside a signal
    // emission, never nested); repeated requests while one is pending or the
    // dialog is shown do nothing. Used after a link loss.
    void showLinkLossDialog();

    // CAN bit-rate text to bit/s ("500K" value for unknown text) and back.
    static int canBitRateValue(const QString &text);
    static QString canBitRateText(int value);

    int connectionType = ConnectionType::RS485;
    int connectionState = ConnectionState::NotConnected;
    int communicationState = CommunicationState::Normal;
    QString portName;
    int baudRate = 38400;
    int modbusParityType = ModbusParityType::None81;
    QStringList baudRateList;
    QStringList canBitRateList;
    QTimer *connectionCheckTimer = nullptr;
    bool replySeen = false;
    bool autoBaudFound = false;
    bool autoBaudScanStarted = false;
    bool frameSeen = false;

signals:
    void sigConnectionChanged();
    void sigResendData();
    void sigScopeModeChanged();

public slots:
    void onOpenCloseButtonClicked();
    void checkConnectionState();

private slots:
    void open_closeRS485();
    void open_closePCAN();
    void open_closeChuangxinCAN();
    void onConnectionTypeChanged(int index);
    void onDriverIDChanged(QString text);
    void onAutoBaudRateChanged(bool checked);
    void updateControlsState();
    void changeLanguage();

protected:
    void showEvent(QShowEvent *event) override;

private:
    explicit CommSettingDialog(QWidget *parent = nullptr);
    void stepAutoBaudRate();
    bool switchPortBaudRate(int rate);
    bool autoSearchActive() const;
    void declareLinkLost();

    Ui::CommSettingDialog *ui = nullptr;
    int silentTickCount = 0;
    bool linkLossDialogPending = false;
};

#endif // COMMSETTINGDIALOG_H
