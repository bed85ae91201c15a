/*
 * Simulates the behaviour of a frequency drive on top of a register image. Written values are
 * judged by checkWrite and acted on by afterWrite, which passes run, stop and reset commands to
 * command. A timer calls tick, which advances a tuning or the frequency ramp by the measured time;
 * the refresh methods then publish the state as output and status registers. Registers pinned from
 * outside are skipped there until released. The registers must be in the image before start is
 * called.
 */
#include "drivemodel.h"

#include "registerimage.h"

#include <QSet>
#include <QTimer>
#include <cmath>

namespace {

// The nominal tick only; the ramp and tuning use the time really elapsed.
constexpr int kTickMs = 10;
constexpr int kFaultRecords = 6;
constexpr int kFaultFields = 12;

// Digit k (units, tens, ...) of a simulation value gives terminal bit k.
quint16 digitsToBits(quint16 value, int digits)
{
    // Any non-zero digit counts as on. With five digits, 10110 has its tens, hundreds and
    // ten-thousands set, giving bits 1, 2 and 4, or 0x16.
    quint16 bits = 0;
    int v = value;
    for (int k = 0; k < digits; ++k) {
        if (v % 10)
            bits |= static_cast<quint16>(1u << k);
        v /= 10;
    }
    return bits;
}

quint16 clampRaw(double v)
{
    // Negative and non-finite values become 0. The upper limit is tested before the cast, which
    // could not hold a larger number.
    if (!std::isfinite(v) || v <= 0)
        return 0;
    return v >= 65535.0 ? 65535 : static_cast<quint16>(std::lround(v));
}

} // namespace

DriveModel::DriveModel(RegisterImage *image, QObject *parent)
    : QObject(parent)
    , m_image(image)
{
    // Power-on time counts from construction, not from start.
    m_powerOn.start();
    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &DriveModel::tick);
}

void DriveModel::addBuiltinRegisters()
{
    const QString dec = QStringLiteral("DEC");
    const QString hex = QStringLiteral("HEX");
    m_image->addBuiltin(OutputFrequency, false, dec, QStringLiteral("N/100"), QStringLiteral("N*100"));
    m_image->addBuiltin(OutputVoltage, false, dec);
    m_image->addBuiltin(OutputCurrent, false, dec, QStringLiteral("N/10"), QStringLiteral("N*10"));
    m_image->addBuiltin(BusVoltage, false, dec);
    m_image->addBuiltin(OutputTorque, false, dec, QStringLiteral("N/10"), QStringLiteral("N*10"));
    m_image->addBuiltin(StatusWord, false, hex);
    m_image->addBuiltin(DriveTemperature, false, dec);
    m_image->addBuiltin(InputTerminalState, false, hex);
    m_image->addBuiltin(OutputTerminalState, false, hex);
    // Six records of twelve fields lie in a row, so field k of record r has the key
    // FaultRecordBase + 12 * r + k. Field 0 is the fault code, and record 0 is the newest.
    for (int i = 0; i < kFaultRecords * kFaultFields; ++i)
        m_image->addBuiltin(FaultRecordBase + static_cast<quint32>(i), false, i % kFaultFields == 0 ? hex : dec);
    m_image->addBuiltin(DriveModelCode, false, dec);
    m_image->addBuiltin(CurrentFaultCode, false, hex);
    m_image->addBuiltin(ControlCommand, true, dec);
}

void DriveModel::start()
{
    setModelCode(m_modelCode);
    // Otherwise the first tick would count all the time since construction as one step.
    m_lastTickNs = m_powerOn.nsecsElapsed();
    refreshOutputs();
    refreshTerminals();
    refreshStatus();
    m_timer->start();
}

void DriveModel::setModelCode(int code)
{
    m_modelCode = code;
    m_image->setFromText(DriveModelCode, QString::number(code));
    // The model decides which terminals exist. Only the published state is masked, so bits hidden
    // by model 100 come back with model 200.
    refreshTerminals();
}

// Changes nothing. 0 accepts the value; 0x03 is the Modbus exception code for an illegal data
// value. Command 6 is refused, and keys not named here take any value.
quint8 DriveModel::checkWrite(quint32 key, quint16 value) const
{
    if (key == ControlCommand) {
        switch (value) {
        case 1: case 2: case 3: case 4: case 5: case 7: case 8:
            return 0;
        default:
            return 0x03;
        }
    }
    if (key == ParameterInit && value > 2)
        return 0x03;
    return 0;
}

void DriveModel::afterWrite(quint32 key, quint16 value)
{
    if (key == ControlCommand) {
        command(value);
    } else if (key == ParameterInit) {
        if (value == 1 || value == 2) {
            resetParameters(value == 2);
            // Cleared after the reset, so the register reads 0 again and shows that the
            // initialisation is done.
            m_image->setValue(ParameterInit, 0);
        }
    } else if (key == DiSimulation1To5 || key == DiSimulation6 || key == DoSimulation) {
        refreshTerminals();
    }
    // Done for every key, since a new target frequency can change the at-speed bit.
    refreshStatus();
}

// 1 and 2 run forward and reverse, 3 and 4 jog the same way, 5 stops along the ramp, 7 stops at
// once and 8 clears a fault. Starts are ignored while a fault is active. An ignored command still
// reaches the refresh at the end.
void DriveModel::command(quint16 value)
{
    switch (value) {
    case 1:
    case 2:
        if (m_fault)
            break;
        // With a tuning type selected, a forward run from standstill means "tune" and never falls
        // through to a normal run, even when the channel check refuses it.
        if (value == 1 && m_image->value(MotorTuningType) != 0 && !m_running) {
            // A tuning run obeys the communication's run command only when
            // that is the selected run command channel.
            if (m_image->hasKey(RunCommandChannel) && m_image->value(RunCommandChannel) != 2)
                break;
            if (!m_tuning)
                startTuning();
            break;
        }
        m_running = true;
        m_reverse = value == 2;
        m_jog = false;
        m_stopping = false;
        break;
    case 3:
    case 4:
        if (m_fault || m_tuning)
            break;
        m_running = true;
        m_reverse = value == 4;
        m_jog = true;
        m_stopping = false;
        break;
    case 5:
        if (m_tuning)
            abortTuning();
        else if (m_running)
            m_stopping = true;
        break;
    case 7:
        abortTuning();
        m_running = false;
        m_stopping = false;
        m_jog = false;
        m_frequency = 0.0;
        break;
    case 8:
        if (m_fault) {
            // Only the active fault goes; the fault records stay.
            m_fault = 0;
            m_image->setValue(CurrentFaultCode, 0);
        }
        break;
    default:
        break;
    }
    refreshOutputs();
    refreshStatus();
}

void DriveModel::startTuning()
{
    m_tuning = true;
    m_tuningType = m_image->value(MotorTuningType);
    m_tuningElapsedNs = 0;
    // A held tuning is active but not yet running: m_tuning is set and m_running is not, until
    // tick has counted the delay.
    m_tuningHeld = m_tuningDelayMs > 0;
    m_running = !m_tuningHeld;
    m_reverse = false;
    m_jog = false;
    m_stopping = false;
    m_frequency = 0.0;
}

// Leaves the selected tuning type in its register, so the next forward run starts the tuning
// again. finishTuning clears it.
void DriveModel::abortTuning()
{
    if (!m_tuning)
        return;
    m_tuning = false;
    m_tuningHeld = false;
    m_running = false;
    m_frequency = 0.0;
}

void DriveModel::finishTuning()
{
    // Results derived from the rated values, so a test can tell them from defaults.
    const double v = qMax(1.0, m_image->displayValue(MotorRatedVoltage, 380.0));
    // The lower limits here and on the frequency keep the divisions below from dividing by zero.
    const double i = qMax(0.1, m_image->displayValue(MotorRatedCurrent, 10.0));
    const double f = qMax(1.0, m_image->displayValue(MotorRatedFrequency, 50.0));
    // Rated phase impedance. With 380 V, 10 A and 50 Hz, z is about 21.9 and w about 314, so the
    // first asynchronous result is 0.88 and the fourth about 175.
    const double z = v / (std::sqrt(3.0) * i);
    const double w = 2.0 * M_PI * f;
    // A static tuning (type 1) identifies only part of the parameters and
    // estimates the back EMF; the complete tunings (2 rotating, 3 static)
    // identify all of them, so the two kinds leave different values.
    const bool complete = m_tuningType != 1;
    if (m_image->value(MotorType) == 0) {
        const double results[5] = {0.04 * z, 0.035 * z, 150.0 * z / w, 2500.0 * z / w, 0.35 * i};
        // Results go to consecutive keys in array order. A static tuning stops after three, and
        // the last two registers keep their old values.
        const int count = complete ? 5 : 3;
        for (int k = 0; k < count; ++k)
            m_image->setDisplayValue(AsyncStatorResistance + static_cast<quint32>(k), results[k]);
    } else {
        // With 380 V the fourth result is 342 after a complete tuning and 304 after a static one,
        // which does not write the fifth.
        const double results[5] = {0.04 * z, 400.0 * z / w, 500.0 * z / w, complete ? 0.9 * v : 0.8 * v, 30.0};
        const int count = complete ? 5 : 4;
        for (int k = 0; k < count; ++k)
            m_image->setDisplayValue(SyncStatorResistance + static_cast<quint32>(k), results[k]);
    }
    // Back to "no tuning", so the next run command runs the motor normally.
    m_image->setValue(MotorTuningType, 0);
    m_tuning = false;
    m_tuningHeld = false;
    m_running = false;
    m_frequency = 0.0;
}

// Order matters: the record is taken first, then the older ones move down, and only then is the
// motion state cleared. A further fault while one is active adds another record and replaces the
// active code.
bool DriveModel::injectFault(quint16 code)
{
    if (code == 0)
        return false;
    // The record holds the state at the moment of the trip.
    refreshOutputs();
    refreshStatus();
    quint16 record[kFaultFields];
    record[0] = code;
    record[1] = clampRaw(targetHz() * 10.0);
    record[2] = clampRaw(std::fabs(m_frequency) * 10.0);
    // Read back from the image rather than computed, so a pinned value appears in the record too.
    record[3] = clampRaw(m_image->displayValue(OutputVoltage, 0.0));
    record[4] = clampRaw(m_image->displayValue(OutputCurrent, 0.0) * 10.0);
    record[5] = clampRaw(m_image->displayValue(BusVoltage, 540.0));
    record[6] = clampRaw(m_image->displayValue(DriveTemperature, 35.0));
    record[7] = m_image->value(InputTerminalState);
    record[8] = m_image->value(OutputTerminalState);
    record[9] = m_image->value(StatusWord);
    // Power-on and running time in minutes, from milliseconds and nanoseconds.
    record[10] = clampRaw(m_powerOn.elapsed() / 60000.0);
    record[11] = clampRaw(m_runNs / 60e9);
    // From the oldest down: record 4 overwrites record 5, and so on to 0 into 1. The other
    // direction would copy record 0 into all of them.
    for (int r = kFaultRecords - 1; r > 0; --r) {
        for (int k = 0; k < kFaultFields; ++k) {
            const quint32 to = FaultRecordBase + static_cast<quint32>(r * kFaultFields + k);
            const quint32 from = FaultRecordBase + static_cast<quint32>((r - 1) * kFaultFields + k);
            m_image->setValue(to, m_image->value(from));
        }
    }
    for (int k = 0; k < kFaultFields; ++k)
        m_image->setValue(FaultRecordBase + static_cast<quint32>(k), record[k]);
    m_fault = code;
    m_image->setValue(CurrentFaultCode, code);
    m_tuning = false;
    m_tuningHeld = false;
    m_running = false;
    m_stopping = false;
    m_jog = false;
    m_frequency = 0.0;
    refreshOutputs();
    refreshStatus();
    return true;
}

// These bits are combined with the simulation registers, so a 0 here does not switch off a
// terminal that is simulated as on.
void DriveModel::setPhysicalTerminals(quint32 key, quint16 bits)
{
    if (key == InputTerminalState)
        m_physicalIn = bits;
    else if (key == OutputTerminalState)
        m_physicalOut = bits;
    refreshTerminals();
}

double DriveModel::targetHz() const
{
    return m_image->displayValue(TargetFrequency, 50.0);
}

void DriveModel::tick()
{
    const qint64 t = m_powerOn.nsecsElapsed();
    // Measured rather than assumed, so a late tick makes one larger step and the ramp still takes
    // its full time.
    const qint64 dt = t - m_lastTickNs;
    m_lastTickNs = t;
    if (m_running)
        m_runNs += dt;
    if (m_tuning) {
        m_tuningElapsedNs += dt;
        if (m_tuningHeld) {
            // Widened before multiplying: 3000 ms is already 3000000000 ns, too much for a 32-bit
            // int.
            if (m_tuningElapsedNs >= static_cast<qint64>(m_tuningDelayMs) * 1000000) {
                m_tuningHeld = false;
                m_running = true;
                // The tuning time starts only now; the delay does not count towards it.
                m_tuningElapsedNs = 0;
            }
        } else if (m_tuningElapsedNs >= static_cast<qint64>(m_tuningMs) * 1000000) {
            finishTuning();
        } else if (m_tuningType == 2) {
            // The rotating tuning turns the motor at part of its rated frequency.
            m_frequency = 0.4 * qMax(1.0, m_image->displayValue(MotorRatedFrequency, 50.0));
        }
    } else if (m_running) {
        rampStep(dt / 1e9);
    }
    refreshOutputs();
    refreshStatus();
}

void DriveModel::rampStep(double dt)
{
    const double magnitude = m_stopping ? 0.0 : (m_jog ? m_image->displayValue(JogFrequency, 5.0) : targetHz());
    // Reverse is a negative frequency, so one ramp serves both directions.
    const double target = m_reverse ? -std::fabs(magnitude) : std::fabs(magnitude);
    const double acc = m_image->displayValue(AccTime1, 10.0);
    const double dec = m_image->displayValue(DecTime1, 10.0);
    const double f = m_frequency;
    // The acceleration and deceleration times are the time for a change of the
    // ramp reference (50 Hz unless set otherwise).
    const bool slowing = (f > 0 && target < f) || (f < 0 && target > f);
    const double time = slowing ? dec : acc;
    // With a reference of 50 Hz, 10 s and 10 ms, the step is 0.05 Hz. A time of zero gives a step
    // so large that the target is reached at once.
    const double step = time > 0 ? m_rampReference / time * dt : 1e9;
    double next = f;
    // Stops at zero for one step: from 0.03 Hz towards -50 Hz with a step of 0.05, this gives 0,
    // and the next call -0.05.
    if (f != 0.0 && ((f > 0) != (target > 0) || target == 0.0)) {
        // Through zero first when the direction changes.
        next = f > 0 ? qMax(0.0, f - step) : qMin(0.0, f + step);
    } else if (target > f) {
        next = qMin(target, f + step);
    } else {
        next = qMax(target, f - step);
    }
    m_frequency = next;
    // The exact comparison works because the ramp is limited to 0.0 itself and cannot step past
    // it.
    if (m_stopping && m_frequency == 0.0) {
        m_running = false;
        m_stopping = false;
        m_jog = false;
    }
}

void DriveModel::put(quint32 key, double display)
{
    if (!m_pinned.contains(key))
        m_image->setDisplayValue(key, display);
}

void DriveModel::putRaw(quint32 key, quint16 raw)
{
    if (!m_pinned.contains(key))
        m_image->setValue(key, raw);
}

// The set holds exactly the keys written through put and putRaw. A key newly computed there must
// be added, or a value set by hand is lost at the next refresh. Other keys return false and need
// no pin.
bool DriveModel::pin(quint32 key)
{
    static const QSet<quint32> computed = {OutputFrequency, OutputVoltage, OutputCurrent, BusVoltage,
                                           OutputTorque, DriveTemperature, StatusWord};
    if (!computed.contains(key))
        return false;
    m_pinned.insert(key);
    return true;
}

void DriveModel::release(quint32 key)
{
    m_pinned.remove(key);
    // Shows the computed value at once instead of at the next tick.
    refreshOutputs();
    refreshStatus();
}

void DriveModel::refreshOutputs()
{
    const double f = std::fabs(m_frequency);
    const double ratedF = qMax(1.0, m_image->displayValue(MotorRatedFrequency, 50.0));
    const double ratedV = m_image->displayValue(MotorRatedVoltage, 380.0);
    const double ratedI = m_image->displayValue(MotorRatedCurrent, 10.0);
    // At 25 Hz with ratings of 50 Hz, 380 V and 10 A the load is 0.5, giving 190 V, 5 A and a
    // torque of 10. Above rated frequency the limit of 1.0 holds these at their rated-speed
    // values.
    const double load = f / ratedF;
    put(OutputFrequency, f);
    put(OutputVoltage, m_running ? ratedV * qMin(1.0, load) : 0.0);
    put(OutputCurrent, m_running ? ratedI * (0.3 + 0.4 * qMin(1.0, load)) : 0.0);
    put(OutputTorque, m_running ? 20.0 * qMin(1.0, load) : 0.0);
    put(BusVoltage, 540.0);
    put(DriveTemperature, m_running ? 40.0 : 35.0);
}

void DriveModel::refreshStatus()
{
    quint16 s = 0;
    if (m_running) {
        s |= StatusRunning;
        s |= m_reverse ? StatusReverse : StatusForward;
    }
    if (m_fault)
        s |= StatusFault;
    else
        s |= StatusReady;
    if (m_running && m_jog)
        s |= StatusJog;
    // A held tuning does not show yet, so a master can see the delay between its command and the
    // start.
    if (m_tuning && !m_tuningHeld)
        s |= StatusTuning;
    // A tuning or stopping motor is never at speed, even if its frequency happens to match the
    // target.
    if (m_running && !m_tuning && !m_stopping) {
        const double magnitude = m_jog ? m_image->displayValue(JogFrequency, 5.0) : targetHz();
        if (std::fabs(std::fabs(m_frequency) - std::fabs(magnitude)) < 1e-9)
            s |= StatusAtSpeed;
    }
    putRaw(StatusWord, s);
}

void DriveModel::refreshTerminals()
{
    // A terminal is on if either its physical or its simulated state is on. DI6 has its own
    // register and becomes bit 5.
    quint16 in = m_physicalIn | digitsToBits(m_image->value(DiSimulation1To5), 5);
    if (m_image->value(DiSimulation6))
        in |= 0x20;
    quint16 out = m_physicalOut | digitsToBits(m_image->value(DoSimulation), 4);
    if (m_modelCode == 100) {
        // The smaller drive has no DI5, DI6, DO1 and RELAY.
        in &= static_cast<quint16>(~0x30);
        out &= static_cast<quint16>(~0x05);
    }
    m_image->setValue(InputTerminalState, in);
    m_image->setValue(OutputTerminalState, out);
}

void DriveModel::resetParameters(bool full)
{
    // Partial initialisation keeps the motor (F03) and encoder (F04) groups,
    // which a tuning run may have identified.
    m_image->resetToDefaults([full](const RegisterImage::Entry &e) {
        // Entries that are not from the dictionary, or whose register address has bit 15 clear,
        // keep their values.
        if (!e.fromDictionary || !(e.reg & 0x8000))
            return false;
        // Drops the low byte of the key: 0x208305 belongs to group 0x2083.
        const quint32 group = (e.key >> 8) & 0xFFFF;
        return full || (group != 0x2083 && group != 0x2084);
    });
    // The simulation registers may have been reset, which changes the terminal states.
    refreshTerminals();
}

QString DriveModel::describe() const
{
    // One line of name=value pairs, used in the "status" answer. The arguments must follow the
    // order of the placeholders; the fault code is in hexadecimal.
    return QStringLiteral("running=%1 reverse=%2 jog=%3 stopping=%4 tuning=%5 fault=%6 frequency=%7 model=%8 tune-ms=%9 tune-delay=%10")
        .arg(m_running ? 1 : 0)
        .arg(m_reverse ? 1 : 0)
        .arg(m_jog ? 1 : 0)
        .arg(m_stopping ? 1 : 0)
        .arg(m_tuning ? 1 : 0)
        .arg(m_fault, 0, 16)
        .arg(m_frequency, 0, 'f', 2)
        .arg(m_modelCode)
        .arg(m_tuningMs)
        .arg(m_tuningDelayMs);
}
