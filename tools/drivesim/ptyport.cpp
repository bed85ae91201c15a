/*
 * Gives a pseudo-terminal, which passes bytes on at once, the timing of a serial line. Input is
 * read in bulk, filtered and signalled with a single timestamp. Output waits in a queue; pump
 * chooses between the queue and the stream source, releases bytes as their time on the line
 * passes, and has schedule wake it for the next deadline. Times are nanoseconds counted from
 * m_origin, and m_lineFreeAt links one transmission to the next. Bytes can move only after open
 * has succeeded.
 */
#include "ptyport.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

struct SpeedPair
{
    speed_t speed;
    int baud;
};

// The B constants are codes, not rates to compute with, hence the table. A speed missing here
// becomes 0 in both directions.
const SpeedPair kSpeeds[] = {
    {B50, 50},         {B75, 75},         {B110, 110},       {B134, 134},       {B150, 150},
    {B200, 200},       {B300, 300},       {B600, 600},       {B1200, 1200},     {B1800, 1800},
    {B2400, 2400},     {B4800, 4800},     {B9600, 9600},     {B19200, 19200},   {B38400, 38400},
    {B57600, 57600},   {B115200, 115200}, {B230400, 230400}, {B460800, 460800}, {B500000, 500000},
    {B576000, 576000}, {B921600, 921600}, {B1000000, 1000000},
};

qint64 monotonicNs()
{
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<qint64>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

} // namespace

PtyPort::PtyPort(QObject *parent)
    : QObject(parent)
{
    // The timerfd runs on the same clock, so m_origin plus a port time is directly an absolute
    // deadline.
    m_origin = monotonicNs();
    // Non-blocking, because a wake-up may find its expiry already cancelled by re-arming; a
    // blocking read would then hang the event loop.
    m_timerFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd >= 0) {
        m_timerNotifier = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
        connect(m_timerNotifier, &QSocketNotifier::activated, this, &PtyPort::onTimerFd);
    } else {
        std::fprintf(stderr, "drivesim: no timerfd (%s), output paced in whole milliseconds\n",
                     std::strerror(errno));
    }
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &PtyPort::pump);
}

PtyPort::~PtyPort()
{
    delete m_timerNotifier;
    if (m_timerFd >= 0)
        ::close(m_timerFd);
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

int PtyPort::baudFromSpeed(unsigned int speed)
{
    for (const SpeedPair &p : kSpeeds) {
        if (p.speed == speed)
            return p.baud;
    }
    return 0;
}

unsigned int PtyPort::speedFromBaud(int baud)
{
    for (const SpeedPair &p : kSpeeds) {
        if (p.baud == baud)
            return p.speed;
    }
    return 0;
}

bool PtyPort::open(int initialBaud, QString *error)
{
    char name[256] = {0};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // The slave stays open here too: its settings then survive the master
    // program closing and reopening the port, and reads of the master side do
    // not fail while nobody holds the slave.
    termios t;
    // Raw mode turns off echo, line editing and newline translation, which would alter binary
    // frames.
    if (::tcgetattr(m_slave, &t) == 0) {
        ::cfmakeraw(&t);
        t.c_cflag |= CLOCAL | CREAD;
        const speed_t s = speedFromBaud(initialBaud);
        // A rate not in the table leaves the terminal at the speed it came with.
        if (s != 0) {
            ::cfsetispeed(&t, s);
            ::cfsetospeed(&t, s);
        }
        ::tcsetattr(m_slave, TCSANOW, &t);
    }
    // onReadable reads until nothing is left and writeOut may meet a full buffer; on a blocking
    // descriptor either would stall the event loop.
    const int flags = ::fcntl(m_master, F_GETFL);
    ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyPort::onReadable);
    return true;
}

qint64 PtyPort::now() const
{
    return monotonicNs() - m_origin;
}

// Asks the terminal on each call, since the master program may change its settings at any moment.
// Before open, or on failure, it reports baud 0 and 10 bits.
PtyPort::LineSettings PtyPort::line() const
{
    LineSettings s;
    termios t;
    if (m_slave < 0 || ::tcgetattr(m_slave, &t) != 0)
        return s;
    s.baud = baudFromSpeed(::cfgetospeed(&t));
    int data = 8;
    switch (t.c_cflag & CSIZE) {
    case CS5: data = 5; break;
    case CS6: data = 6; break;
    case CS7: data = 7; break;
    default: data = 8; break;
    }
    // Start bit, data, parity and stop bits: 8 data bits with parity and one stop bit make 11.
    s.bitsPerChar = 1 + data + ((t.c_cflag & PARENB) ? 1 : 0) + ((t.c_cflag & CSTOPB) ? 2 : 1);
    return s;
}

qint64 PtyPort::charNs() const
{
    const LineSettings s = line();
    // An unknown speed is paced as 9600, which also avoids dividing by zero: 10 bits then last
    // 1041666 ns.
    const int baud = s.baud > 0 ? s.baud : 9600;
    return static_cast<qint64>(s.bitsPerChar) * 1000000000LL / baud;
}

void PtyPort::onReadable()
{
    // Taken before reading, so the time spent on reading and filtering does not shift the arrival
    // time.
    const qint64 at = now();
    QByteArray all;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            all.append(buf, static_cast<int>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Reached when the master side is drained (EAGAIN), at end of file, or on an error other
        // than an interrupted call.
        break;
    }
    if (m_inputFilter && !all.isEmpty())
        all = m_inputFilter(all);
    if (!all.isEmpty())
        emit bytesReceived(all, at);
}

void PtyPort::send(const QByteArray &bytes, qint64 notBeforeNs, qint64 gapNs)
{
    if (bytes.isEmpty())
        return;
    Item item;
    item.bytes = bytes;
    // A start time already past becomes the present, so an answer computed late is not dated back.
    item.notBefore = qMax(notBeforeNs, now());
    item.gap = gapNs;
    m_queue.append(item);
    // An idle line has no wake-up armed, so the new item has to start the pump itself.
    pump();
}

void PtyPort::setStreamSource(std::function<qint64()> nextStart, std::function<QByteArray()> takeFrame)
{
    m_streamNext = std::move(nextStart);
    m_streamTake = std::move(takeFrame);
}

void PtyPort::kick()
{
    pump();
}

void PtyPort::writeOut(const QByteArray &sent)
{
    // The filter sees the piece that has just come due, which may be a single byte, not a whole
    // frame.
    const QByteArray bytes = m_outputFilter ? m_outputFilter(sent) : sent;
    int off = 0;
    while (off < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + off, static_cast<size_t>(bytes.size() - off));
        if (n > 0) {
            off += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Nobody drains the line: the bytes are lost, as on a wire nobody listens to.
        m_dropped += bytes.size() - off;
        return;
    }
}

void PtyPort::onTimerFd()
{
    quint64 expirations = 0;
    if (::read(m_timerFd, &expirations, sizeof expirations) != static_cast<ssize_t>(sizeof expirations))
        return; // re-armed before this wake-up: the new deadline is still pending
    // Cleared before pump runs: schedule keeps an earlier deadline it believes is pending, so a
    // stale one would make it skip arming and output would stop.
    m_armedAt = -1;
    pump();
}

void PtyPort::schedule(qint64 atNs)
{
    if (m_timerFd >= 0) {
        // An earlier wake-up is good enough, as pump works everything out afresh and schedules
        // again.
        if (m_armedAt >= 0 && m_armedAt <= atNs)
            return;
        // A deadline already past expires at once; a zero value would disarm.
        const qint64 abs = qMax<qint64>(m_origin + qMax<qint64>(atNs, 0), 1);
        itimerspec spec;
        std::memset(&spec, 0, sizeof spec);
        spec.it_value.tv_sec = static_cast<time_t>(abs / 1000000000LL);
        spec.it_value.tv_nsec = static_cast<long>(abs % 1000000000LL);
        if (::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME, &spec, nullptr) == 0) {
            m_armedAt = atNs;
            return;
        }
        // Should the timerfd ever refuse, the millisecond timer keeps the line going.
        std::fprintf(stderr, "drivesim: timerfd_settime failed (%s), output paced in whole milliseconds\n",
                     std::strerror(errno));
        // This may run inside the notifier's own signal: disable it, delete it later.
        m_timerNotifier->setEnabled(false);
        m_timerNotifier->deleteLater();
        m_timerNotifier = nullptr;
        ::close(m_timerFd);
        m_timerFd = -1;
        m_armedAt = -1;
    }
    const qint64 waitNs = atNs - now();
    // Rounded up, so a wait of 0.2 ms becomes 1 ms and pump does not wake before the byte is due.
    const int ms = waitNs <= 0 ? 0 : static_cast<int>((waitNs + 999999) / 1000000);
    if (m_timer->isActive() && m_timer->remainingTime() <= ms)
        return;
    m_timer->start(ms);
}

// Alternates between two states: while m_busy is set it releases the current bytes, otherwise it
// picks what goes next. It may be called at any time, since it acts on the clock and not on who
// called.
void PtyPort::pump()
{
    for (int guard = 0; guard < 10000; ++guard) {
        const qint64 t = now();
        if (m_busy) {
            // A byte is due once its whole character time has passed, so a late wake-up releases
            // several: 1.1 ms at 86805 ns per character gives 12.
            const qint64 done = (t - m_currentStart) / m_currentCharNs;
            const int due = static_cast<int>(qMin<qint64>(done, m_current.size()));
            if (due > m_currentSent) {
                writeOut(m_current.mid(m_currentSent, due - m_currentSent));
                m_currentSent = due;
            }
            if (m_currentSent < m_current.size()) {
                // Computed from the start of the transmission, not from now, so late wake-ups do
                // not add up.
                schedule(m_currentStart + (m_currentSent + 1) * m_currentCharNs);
                return;
            }
            m_busy = false;
            // The planned end, not the present time, so the next transmission can follow without a
            // hole.
            m_lineFreeAt = m_currentStart + m_current.size() * m_currentCharNs;
            continue;
        }
        qint64 itemStart = -1;
        if (!m_queue.isEmpty()) {
            const Item &head = m_queue.first();
            itemStart = qMax(head.notBefore, m_lineFreeAt + head.gap);
        }
        qint64 streamStart = -1;
        if (m_streamNext) {
            const qint64 s = m_streamNext();
            if (s >= 0)
                streamStart = qMax(s, m_lineFreeAt);
        }
        // No wake-up is armed here; the next send or kick has to restart the output.
        if (itemStart < 0 && streamStart < 0)
            return;
        // Queued replies and echoes go first when both are ready; a data frame
        // may pass an item that is still waiting for its time.
        const bool takeItem = itemStart >= 0 && (streamStart < 0 || itemStart <= qMax(streamStart, t));
        const qint64 start = takeItem ? itemStart : streamStart;
        if (start > t) {
            schedule(start);
            return;
        }
        QByteArray bytes;
        if (takeItem) {
            bytes = m_queue.takeFirst().bytes;
        } else {
            // Called only once the frame's start has come. An empty result ends the pump until
            // something calls it again.
            bytes = m_streamTake();
            if (bytes.isEmpty())
                return;
        }
        m_current = bytes;
        m_currentSent = 0;
        // A start slightly in the past (the timer fired late) is kept, so
        // back-to-back output holds the exact line rate; more is not caught up.
        m_currentStart = qMax(start, t - 2000000);
        // Read once per transmission, so a speed change in the middle applies from the next one.
        // The floor keeps the divisor in the busy branch well above zero.
        m_currentCharNs = qMax<qint64>(charNs(), 1000);
        m_busy = true;
    }
}
