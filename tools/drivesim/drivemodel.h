#ifndef DRIVEMODEL_H
#define DRIVEMODEL_H

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

class QTimer;
class RegisterImage;

// What the drive does with its registers: run, jog and stop ramps of the output
// frequency, faults with their records, terminal states, parameter
// initialisation and the auto-tuning run. Works on the register image, which
// the Modbus slave reads and writes.
class DriveModel : public QObject
{
    Q_OBJECT
public:
    // Keys of the drive's own registers.
    static constexpr quint32 OutputFrequency = 0x206004;
    static constexpr quint32 OutputVoltage = 0x206005;
    static constexpr quint32 OutputCurrent = 0x206006;
    static constexpr quint32 BusVoltage = 0x206007;
    static constexpr quint32 OutputTorque = 0x206009;
    static constexpr quint32 StatusWord = 0x20600D;
    static constexpr quint32 DriveTemperature = 0x20600E;
    static constexpr quint32 InputTerminalState = 0x206010;
    static constexpr quint32 OutputTerminalState = 0x206011;
    static constexpr quint32 FaultRecordBase = 0x206100;
    static constexpr quint32 DriveModelCode = 0x206200;
    static constexpr quint32 CurrentFaultCode = 0x206F00;
    static constexpr quint32 ControlCommand = 0x207000;
    static constexpr quint32 ParameterInit = 0x208004;
    static constexpr quint32 TargetFrequency = 0x20810A;
    static constexpr quint32 AccTime1 = 0x208117;
    static constexpr quint32 DecTime1 = 0x208118;
    static constexpr quint32 JogFrequency = 0x20821E;
    static constexpr quint32 MotorType = 0x208300;
    static constexpr quint32 MotorRatedPower = 0x208302;
    static constexpr quint32 MotorRatedVoltage = 0x208303;
    static constexpr quint32 MotorRatedCurrent = 0x208304;
    static constexpr quint32 MotorRatedFrequency = 0x208305;
    static constexpr quint32 MotorRatedSpeed = 0x208306;
    static constexpr quint32 MotorTuningType = 0x208309;
    static constexpr quint32 RunCommandChannel = 0x208103;
    static constexpr quint32 AsyncStatorResistance = 0x20830A;
    static constexpr quint32 SyncStatorResistance = 0x208314;
    static constexpr quint32 DiSimulation1To5 = 0x20880E;
    static constexpr quint32 DiSimulation6 = 0x20880F;
    static constexpr quint32 DoSimulation = 0x208A06;

    // Status word bits.
    static constexpr quint16 StatusRunning = 0x0001;
    static constexpr quint16 StatusForward = 0x0002;
    static constexpr quint16 StatusReverse = 0x0004;
    static constexpr quint16 StatusFault = 0x0008;
    static constexpr quint16 StatusReady = 0x0010;
    static constexpr quint16 StatusJog = 0x0020;
    static constexpr quint16 StatusTuning = 0x0040;
    static constexpr quint16 StatusAtSpeed = 0x0080;

    explicit DriveModel(RegisterImage *image, QObject *parent = nullptr);

    // Adds the registers the drive has even when the dictionary lacks them.
    void addBuiltinRegisters();
    void start();

    void setModelCode(int code);
    int modelCode() const { return m_modelCode; }
    void setRampReference(double hz) { m_rampReference = hz; }
    void setTuningTimeMs(int ms) { m_tuningMs = ms; }
    int tuningTimeMs() const { return m_tuningMs; }
    // Holds the running bit back for this long after a tuning run is started,
    // as a drive does that takes its time to begin.
    void setTuningDelayMs(int ms) { m_tuningDelayMs = ms; }
    int tuningDelayMs() const { return m_tuningDelayMs; }

    // 0 when a write of the value is accepted, else the exception code.
    quint8 checkWrite(quint32 key, quint16 value) const;
    // Reacts to a value just stored by the master.
    void afterWrite(quint32 key, quint16 value);

    // Trips the drive with the fault code; false for code 0.
    bool injectFault(quint16 code);
    // The physical terminal states beside the simulated ones.
    void setPhysicalTerminals(quint32 key, quint16 bits);
    bool isTerminalStateKey(quint32 key) const
    {
        return key == InputTerminalState || key == OutputTerminalState;
    }

    // A computed monitoring value or the status word set from outside keeps
    // its value until released; false for keys the drive does not compute.
    bool pin(quint32 key);
    void release(quint32 key);

    QString describe() const;

private:
    void tick();
    void command(quint16 value);
    void startTuning();
    void finishTuning();
    void abortTuning();
    void rampStep(double dtSeconds);
    void refreshOutputs();
    void refreshStatus();
    void refreshTerminals();
    void resetParameters(bool full);
    double targetHz() const;
    void put(quint32 key, double display);
    void putRaw(quint32 key, quint16 raw);

    RegisterImage *m_image;
    QTimer *m_timer = nullptr;
    QElapsedTimer m_powerOn;
    qint64 m_lastTickNs = 0;
    qint64 m_runNs = 0;

    int m_modelCode = 200;
    double m_rampReference = 50.0;
    int m_tuningMs = 3000;
    int m_tuningDelayMs = 0;

    bool m_running = false;
    bool m_reverse = false;
    bool m_jog = false;
    bool m_stopping = false;
    bool m_tuning = false;
    bool m_tuningHeld = false; // started, running bit not yet set
    quint16 m_tuningType = 0;
    qint64 m_tuningElapsedNs = 0;
    quint16 m_fault = 0;
    double m_frequency = 0.0; // signed, Hz; negative while running in reverse
    quint16 m_physicalIn = 0;
    quint16 m_physicalOut = 0;
    QSet<quint32> m_pinned;
};

#endif // DRIVEMODEL_H
