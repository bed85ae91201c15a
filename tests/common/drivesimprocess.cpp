/*
 * Runs the simulator as a child process and talks to it in text lines over its standard input and
 * output. Starting waits for the port line; after that each request writes one line and reads on
 * until an OK or ERR line ends the answer. All reading goes through one buffer, which keeps what
 * arrived beyond the line just returned. Waiting blocks the calling thread without running its
 * event loop. Ending the process clears the port but leaves the last error text.
 */
#include "drivesimprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

DriveSimProcess::DriveSimProcess() = default;

DriveSimProcess::~DriveSimProcess()
{
    stop();
}

// MVDRIVER_DRIVESIM wins over the path derived from the program folder, which expects tools beside
// that folder. With neither set the result is empty, and start reports that as an error.
QString DriveSimProcess::binaryPath()
{
    const QString fromEnv = qEnvironmentVariable("MVDRIVER_DRIVESIM");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString appDir = qEnvironmentVariable("MVDRIVER_APP_DIR");
    if (!appDir.isEmpty())
        return QDir(appDir).filePath(QStringLiteral("../tools/drivesim/drivesim"));
    return QString();
}

bool DriveSimProcess::start(const QString &dictionaryPath, const QStringList &extraArgs, int timeoutMs)
{
    // A second start ends the process of the first. The buffer is emptied too, or an old line
    // could be taken for the new port line.
    stop();
    m_error.clear();
    m_buffer.clear();
    const QString binary = binaryPath();
    if (binary.isEmpty() || !QFileInfo(binary).isExecutable()) {
        m_error = QStringLiteral("drive simulator not found (MVDRIVER_DRIVESIM): ") + binary;
        return false;
    }
    QStringList args{QStringLiteral("--die-with-parent")};
    if (!dictionaryPath.isEmpty())
        args << QStringLiteral("--dictionary") << dictionaryPath;
    args << extraArgs;
    m_process = new QProcess;
    // The simulator's error output goes to the test's own, so it cannot mix with the answers on
    // standard output.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(binary, args);
    if (!m_process->waitForStarted(timeoutMs)) {
        // The text is taken first because stop deletes the process object.
        m_error = m_process->errorString();
        stop();
        return false;
    }
    QString line;
    if (!readLine(&line, timeoutMs) || !line.startsWith(QLatin1String("PORT "))) {
        m_error = QStringLiteral("no port from the drive simulator: ") + line;
        stop();
        return false;
    }
    // The prefix is five characters long: "PORT /dev/pts/3" leaves "/dev/pts/3".
    m_port = line.mid(5).trimmed();
    return true;
}

bool DriveSimProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

// Looks in the buffer, then in the pipe, and only then at the process state, so lines written just
// before an exit are still delivered. On failure *line is untouched and a partial line stays in
// the buffer.
bool DriveSimProcess::readLine(QString *line, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int nl = m_buffer.indexOf('\n');
        if (nl >= 0) {
            *line = QString::fromUtf8(m_buffer.left(nl));
            m_buffer.remove(0, nl + 1);
            return true;
        }
        if (!m_process)
            return false;
        const QByteArray more = m_process->readAllStandardOutput();
        if (!more.isEmpty()) {
            m_buffer.append(more);
            continue;
        }
        if (m_process->state() != QProcess::Running || deadline.hasExpired())
            return false;
        // At least 1 ms, as the deadline may pass between the check above and this call.
        m_process->waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    }
}

// Lines before the OK or ERR line are dropped. The timeout counts anew for each line read.
QString DriveSimProcess::command(const QString &line, int timeoutMs)
{
    if (!isRunning())
        return QString();
    m_process->write(line.toUtf8() + '\n');
    m_process->waitForBytesWritten(timeoutMs);
    QString reply;
    while (readLine(&reply, timeoutMs)) {
        if (reply.startsWith(QLatin1String("OK")) || reply.startsWith(QLatin1String("ERR")))
            return reply;
    }
    return QString();
}

// Six or more hexadecimal digits: the simulator takes the number as a key,
// not as a register.
static QString keyText(uint key)
{
    return QStringLiteral("0x%1").arg(key, 6, 16, QLatin1Char('0'));
}

// "OK 123" gives 123. An ERR or a timeout gives -1, which looks the same as a stored -1.
int DriveSimProcess::keyValue(uint key)
{
    const QString answer = command(QStringLiteral("get %1").arg(keyText(key)));
    return answer.startsWith(QLatin1String("OK ")) ? answer.mid(3).toInt() : -1;
}

bool DriveSimProcess::setKeyValue(uint key, int value)
{
    return command(QStringLiteral("set %1 %2").arg(keyText(key)).arg(value))
        .startsWith(QLatin1String("OK"));
}

// Sends the request itself because command would drop the LOG lines. "LOG 1520 0103 bad-crc"
// splits into ms 1520, the bytes 01 03 and the note; without a fourth part the note is empty. A
// timeout returns the lines read so far.
QList<DriveSimProcess::LogLine> DriveSimProcess::frameLogLines(int timeoutMs)
{
    QList<LogLine> out;
    if (!isRunning())
        return out;
    m_process->write("log\n");
    m_process->waitForBytesWritten(timeoutMs);
    QString reply;
    while (readLine(&reply, timeoutMs)) {
        if (reply.startsWith(QLatin1String("LOG "))) {
            const QStringList parts = reply.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            LogLine l;
            l.ms = parts.value(1).toLongLong();
            l.bytes = QByteArray::fromHex(parts.value(2).toLatin1());
            l.note = parts.value(3);
            out.append(l);
        } else if (reply.startsWith(QLatin1String("OK")) || reply.startsWith(QLatin1String("ERR"))) {
            break;
        }
    }
    return out;
}

QList<QByteArray> DriveSimProcess::frameLog(int timeoutMs)
{
    QList<QByteArray> out;
    for (const LogLine &l : frameLogLines(timeoutMs))
        out.append(l.bytes);
    return out;
}

bool DriveSimProcess::clearLog()
{
    return command(QStringLiteral("clearlog")).startsWith(QLatin1String("OK"));
}

void DriveSimProcess::kill()
{
    if (!m_process)
        return;
    m_process->kill();
    m_process->waitForFinished(2000);
    delete m_process;
    m_process = nullptr;
    m_port.clear();
}

// Can block for about five seconds: one to write, two for the quit and two after the kill. A
// process that has already exited is just deleted.
void DriveSimProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() == QProcess::Running) {
        m_process->write("quit\n");
        m_process->waitForBytesWritten(1000);
        if (!m_process->waitForFinished(2000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    delete m_process;
    m_process = nullptr;
    m_port.clear();
}
