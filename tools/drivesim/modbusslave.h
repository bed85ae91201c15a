#ifndef MODBUSSLAVE_H
#define MODBUSSLAVE_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QObject>
#include <QString>

class DriveModel;
class PtyPort;
class QTimer;
class RegisterImage;
class ScopeStream;

// The drive's serial protocol: cuts the master's bytes into frames, answers
// Modbus RTU functions 3 and 6, runs the scope commands, and applies the fault
// knobs to what it sends back. Every received frame goes into the frame log.
class ModbusSlave : public QObject
{
    Q_OBJECT
public:
    struct Knobs
    {
        int dropReplies = 0;
        bool silent = false;
        int corruptCrc = 0;
        int corruptCount = 0;
        int corruptCountValue = 0xFF;
        int splitChunks = 1;
        int splitGapMs = 0;
        int strayBytes = 0;
        int strayReplies = 0;
        int foreignReplies = 0;
        bool ignoreStop = false;
        int echoDelayMs = 0;
        int echoDrop = 0;
        // Reply delay in ms by dictionary key: registers that answer late.
        QHash<quint32, int> slowMs;
        // Silence in ms after which a partial request frame is dropped; -1
        // keeps the 3.5-character rule.
        int resyncMs = -1;
        // Bounds by dictionary key: a write stores its value clamped into
        // them, and the echo of a function 6 write carries the stored value.
        QHash<quint32, QPair<quint16, quint16>> clamp;
    };

    struct LogEntry
    {
        qint64 ms = 0;
        QByteArray bytes;
        QString note;
    };

    ModbusSlave(PtyPort *port, RegisterImage *image, DriveModel *drive, ScopeStream *scope,
                QObject *parent = nullptr);

    void setStation(int station) { m_station = station; }
    int station() const { return m_station; }
    void setBaud(int baud) { m_baud = baud; }
    int baud() const { return m_baud; }
    // Turnaround before a reply, in characters at the current line rate, or a
    // fixed time when ms >= 0.
    void setTurnaroundChars(double chars) { m_turnaroundChars = chars; m_turnaroundMs = -1; }
    void setTurnaroundMs(double ms) { m_turnaroundMs = ms; }
    void setMaxRead(int count) { m_maxRead = count; }
    Knobs &knobs() { return m_knobs; }

    bool speedMatches() const;
    const QList<LogEntry> &log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    quint32 repliesSent() const { return m_replies; }

    // 0 when the register took the value (the value stored, after clamping,
    // in *stored), else the Modbus exception code.
    quint8 writeRegister(quint16 reg, quint16 value, quint16 *stored = nullptr);

    QString describe() const;

private:
    void onBytes(const QByteArray &bytes, qint64 atNs);
    void flushPartial();
    int frameLength(const QByteArray &buffer) const;
    void handleFrame(const QByteArray &frame, qint64 endNs);
    void handleScope(const QByteArray &frame, qint64 endNs);
    void handleModbus(const QByteArray &frame, qint64 endNs);
    void reply(QByteArray frame, qint64 endNs);
    void exception(quint8 function, quint8 code, qint64 endNs);
    // Extra delay of an answer touching registers start .. start + count - 1.
    qint64 slowNs(int start, int count);
    QByteArray foreignFrame() const;
    qint64 turnaroundNs() const;
    qint64 gapNs() const;
    void addLog(const QByteArray &bytes, const QString &note, qint64 atNs);

    PtyPort *m_port;
    RegisterImage *m_image;
    DriveModel *m_drive;
    ScopeStream *m_scope;
    QTimer *m_partialTimer = nullptr;

    int m_station = 1;
    int m_baud = 19200;
    double m_turnaroundChars = 3.5;
    double m_turnaroundMs = -1;
    int m_maxRead = 125;
    Knobs m_knobs;

    QByteArray m_rx;
    qint64 m_lastRxNs = 0;
    QList<LogEntry> m_log;
    quint32 m_replies = 0;
};

#endif // MODBUSSLAVE_H
