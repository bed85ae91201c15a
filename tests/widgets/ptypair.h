#ifndef PTYPAIR_H
#define PTYPAIR_H

#include <QByteArray>
#include <QString>

// A pseudo-terminal: the program opens the slave side as its serial port, the
// test plays the drive on the master side.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    // Bytes that arrived on the master side within the time given (stops early
    // once `expected` bytes are in, when expected > 0). Keeps the event loop running.
    QByteArray read(int expected, int timeoutMs);
    // Everything waiting now, without waiting.
    QByteArray drain();
    bool write(const QByteArray &bytes);

private:
    int m_master = -1;
    QString m_slavePath;
};

#endif // PTYPAIR_H
