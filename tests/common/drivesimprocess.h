#ifndef DRIVESIMPROCESS_H
#define DRIVESIMPROCESS_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QProcess;

// Runs the drive simulator (tools/drivesim) for a test: starts it on a
// dictionary, knows its pseudo-terminal, sends control commands and waits for
// their answers, reads its frame log. The binary comes from MVDRIVER_DRIVESIM.
class DriveSimProcess
{
public:
    struct LogLine
    {
        qint64 ms = 0;        // milliseconds since the simulator started
        QByteArray bytes;     // the frame as received
        QString note;         // empty, "bad-crc", "fragment" or "wrong-speed"
    };

    DriveSimProcess();
    ~DriveSimProcess();
    DriveSimProcess(const DriveSimProcess &) = delete;
    DriveSimProcess &operator=(const DriveSimProcess &) = delete;

    static QString binaryPath();

    // Starts the simulator and waits for its port; an empty dictionary path
    // starts it with only the drive's own registers.
    bool start(const QString &dictionaryPath, const QStringList &extraArgs = QStringList(),
               int timeoutMs = 10000);
    bool isRunning() const;
    QString portName() const { return m_port; }
    QString errorString() const { return m_error; }

    // Sends one command line and returns its answer ("OK ..." or "ERR ..."),
    // empty when none came in time.
    QString command(const QString &line, int timeoutMs = 5000);
    // The raw value the simulator holds under a dictionary key, -1 when it
    // does not answer with one.
    int keyValue(uint key);
    // Stores a raw value under a dictionary key; true when the simulator took it.
    bool setKeyValue(uint key, int value);
    // Every frame received since the start or the last clearLog.
    QList<QByteArray> frameLog(int timeoutMs = 5000);
    QList<LogLine> frameLogLines(int timeoutMs = 5000);
    bool clearLog();

    // Asks the simulator to quit, kills it when it does not.
    void stop();
    // Ends the simulator at once, as a drive loses its power: no goodbye,
    // whatever it was sending is cut off.
    void kill();

private:
    bool readLine(QString *line, int timeoutMs);

    QProcess *m_process = nullptr;
    QByteArray m_buffer;
    QString m_port;
    QString m_error;
};

#endif // DRIVESIMPROCESS_H
