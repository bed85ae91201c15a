#ifndef PTYDRIVE_H
#define PTYDRIVE_H

// A drive played by the test itself on a pseudo-terminal: the engine opens
// path(), every complete 8-byte request it sends goes to answer(), and what
// that returns is written back in one piece (so the engine reads it as one
// chunk); an empty answer sends nothing. sendLater writes more afterwards,
// so the engine reads it apart. The slave end stays open, raw, so
// the line settings the program applies can be read back.

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

class PtyDrive : public QObject
{
public:
    PtyDrive()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        if (const char *name = ptsname(m_master))
            m_path = QString::fromLocal8Bit(name);
        m_slave = ::open(m_path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t;
        if (m_slave >= 0 && tcgetattr(m_slave, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(m_slave, TCSANOW, &t);
        }
        m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &PtyDrive::onReadable);
    }
    ~PtyDrive() override
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    QString path() const { return m_path; }

protected:
    virtual QByteArray answer(const QByteArray &request) = 0;
    int slave() const { return m_slave; }
    void sendLater(const QByteArray &bytes, int ms)
    {
        QTimer::singleShot(ms, this, [this, bytes]() { send(bytes); });
    }

private:
    void onReadable()
    {
        char buf[256];
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            return;
        m_pending.append(buf, int(n));
        while (m_pending.size() >= 8) {
            const QByteArray request = m_pending.left(8);
            m_pending.remove(0, 8);
            send(answer(request));
        }
    }

    void send(const QByteArray &out)
    {
        if (!out.isEmpty() && ::write(m_master, out.constData(), size_t(out.size())) != out.size())
            qWarning("short write to the pty");
    }

    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_pending;
};

#endif // PTYDRIVE_H
