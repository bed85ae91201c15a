#ifndef PTYPORT_H
#define PTYPORT_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>

class QSocketNotifier;
class QTimer;

// The drive's end of the line: a pseudo-terminal whose slave side the master
// program opens as its serial port. Output is paced at the rate the master set
// on the port (read back from the slave's terminal settings), byte by byte, so
// the master sees the timing of a real line.
class PtyPort : public QObject
{
    Q_OBJECT
public:
    struct LineSettings
    {
        int baud = 0;        // 0 when the speed is not a standard one
        int bitsPerChar = 10;
    };

    explicit PtyPort(QObject *parent = nullptr);
    ~PtyPort() override;

    // Opens the pseudo-terminal; the slave starts raw at the given speed.
    bool open(int initialBaud, QString *error);
    QString slavePath() const { return m_slavePath; }

    // The settings the master last applied to its end.
    LineSettings line() const;
    // Duration of one character at the current settings, in nanoseconds.
    qint64 charNs() const;

    // Monotonic time in nanoseconds since the port was created.
    qint64 now() const;

    // Queues bytes for the line: they start no earlier than notBeforeNs and at
    // least gapNs after the previous transmission ended.
    void send(const QByteArray &bytes, qint64 notBeforeNs, qint64 gapNs = 0);
    // Another source of output consulted when the queue has nothing ready
    // (the scope stream): returns the time its next frame may start, or -1.
    void setStreamSource(std::function<qint64()> nextStart, std::function<QByteArray()> takeFrame);
    // Re-evaluates the output (after the stream source changed state).
    void kick();
    qint64 bytesDropped() const { return m_dropped; }
    // What the line does to the bytes on their way out (line noise); the
    // bytes keep their time on the line whatever it returns.
    void setOutputFilter(std::function<QByteArray(const QByteArray &)> filter)
    {
        m_outputFilter = std::move(filter);
    }

    // What the line does to the master's bytes on their way in (request
    // noise); applied before they are received.
    void setInputFilter(std::function<QByteArray(const QByteArray &)> filter)
    {
        m_inputFilter = std::move(filter);
    }

    static int baudFromSpeed(unsigned int speed);
    static unsigned int speedFromBaud(int baud);

signals:
    void bytesReceived(const QByteArray &bytes, qint64 atNs);

private:
    struct Item
    {
        QByteArray bytes;
        qint64 notBefore = 0;
        qint64 gap = 0;
    };
    void onReadable();
    void onTimerFd();
    void pump();
    void schedule(qint64 atNs);
    void writeOut(const QByteArray &bytes);

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QSocketNotifier *m_notifier = nullptr;
    // Waits end on a timerfd with absolute nanosecond deadlines: a character
    // at 115200 baud lasts less than 0.1 ms, far below what a QTimer resolves.
    // The QTimer is only the fallback when no timerfd can be had.
    int m_timerFd = -1;
    QSocketNotifier *m_timerNotifier = nullptr;
    qint64 m_armedAt = -1; // deadline the timerfd is set to, -1 when idle
    QTimer *m_timer = nullptr;
    qint64 m_origin = 0; // CLOCK_MONOTONIC at construction

    QList<Item> m_queue;
    QByteArray m_current;
    int m_currentSent = 0;
    qint64 m_currentStart = 0;
    qint64 m_currentCharNs = 0;
    bool m_busy = false;
    qint64 m_lineFreeAt = 0;
    qint64 m_dropped = 0;
    std::function<qint64()> m_streamNext;
    std::function<QByteArray()> m_streamTake;
    std::function<QByteArray(const QByteArray &)> m_outputFilter;
    std::function<QByteArray(const QByteArray &)> m_inputFilter;
};

#endif // PTYPORT_H
