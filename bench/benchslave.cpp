// An independent slave for the polling benchmarks: libmodbus's own RTU slave
// (modbus_receive / modbus_reply, its default byte time-out of 500 ms) on one
// pseudo-terminal, and a line to the master on another. Between the two runs
// a relay that carries each chunk over after its bytes would have crossed
// the line at the master's settings, and can damage bytes in either
// direction as drivesim's line noise does.
//
// Started as drivesim is (tests/common/drivesimprocess.h): it prints
// "PORT <path>" for the master and takes one command per line on standard
// input, each answered by one line "OK ..." or "ERR ...":
//   set KEY VALUE      register KEY & 0xFFFF holds VALUE (every register exists, 0 at first)
//   get KEY            its value
//   noise ... / rxnoise ...   damage on what the slave sends / receives (as drivesim)
//   normal             both noises off
//   status, quit
// --dictionary PATH is accepted and ignored; --die-with-parent ends it with
// the starting process.

#include "linenoise.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <modbus.h>
#include <mutex>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

qint64 nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Pty
{
    int master = -1;
    int slave = -1;
    QByteArray path;

    bool open()
    {
        char name[256] = {0};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return false;
        path = name;
        // Held open raw here, so the settings stay and reads of the master
        // side do not fail while nobody has the port open.
        termios t;
        if (::tcgetattr(slave, &t) == 0) {
            ::cfmakeraw(&t);
            t.c_cflag |= CLOCAL | CREAD;
            ::cfsetispeed(&t, B115200);
            ::cfsetospeed(&t, B115200);
            ::tcsetattr(slave, TCSANOW, &t);
        }
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
        ::fcntl(slave, F_SETFD, FD_CLOEXEC);
        return true;
    }
};

int baudOf(speed_t s)
{
    switch (s) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 115200;
    }
}

// One character at the settings the master applied to its port.
qint64 charNs(int slaveFd)
{
    termios t;
    if (::tcgetattr(slaveFd, &t) != 0)
        return 86806;
    int bits = 1;
    switch (t.c_cflag & CSIZE) {
    case CS5: bits += 5; break;
    case CS6: bits += 6; break;
    case CS7: bits += 7; break;
    default: bits += 8; break;
    }
    if (t.c_cflag & PARENB)
        ++bits;
    bits += (t.c_cflag & CSTOPB) ? 2 : 1;
    return qint64(bits) * 1000000000LL / baudOf(cfgetospeed(&t));
}

// One direction of the line: chunks leave once their bytes have crossed it.
struct Direction
{
    int from = -1;
    int to = -1;
    LineNoise noise;
    struct Chunk
    {
        qint64 due;
        QByteArray bytes;
    };
    std::deque<Chunk> queue;
    qint64 freeAt = 0;

    explicit Direction(const QString &name) : noise(name) {}

    void take(qint64 charTime)
    {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(from, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            // A lost byte keeps its time on the line.
            const qint64 start = qMax(nowNs(), freeAt);
            freeAt = start + n * charTime;
            queue.push_back({freeAt, noise.apply(QByteArray(buf, int(n)))});
        }
    }

    void flushDue()
    {
        const qint64 t = nowNs();
        while (!queue.empty() && queue.front().due <= t) {
            const QByteArray &b = queue.front().bytes;
            int off = 0;
            while (off < b.size()) {
                const ssize_t n = ::write(to, b.constData() + off, size_t(b.size() - off));
                if (n > 0)
                    off += int(n);
                else if (!(n < 0 && errno == EINTR))
                    break; // nobody drains the line: the rest is lost
            }
            queue.pop_front();
        }
    }
};

std::mutex g_mapLock;
modbus_mapping_t *g_map = nullptr;

void serve(const QByteArray &path)
{
    modbus_t *ctx = modbus_new_rtu(path.constData(), 115200, 'N', 8, 1);
    if (!ctx || modbus_set_slave(ctx, 1) != 0 || modbus_connect(ctx) != 0) {
        std::fprintf(stderr, "benchslave: libmodbus slave failed: %s\n", modbus_strerror(errno));
        std::_Exit(1);
    }
    uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
    for (;;) {
        const int rc = modbus_receive(ctx, query);
        if (rc > 0) {
            std::lock_guard<std::mutex> lock(g_mapLock);
            modbus_reply(ctx, query, rc, g_map);
        }
        // A damaged or incomplete request (-1) is left to libmodbus's own
        // recovery, none by default: the next byte starts the next frame.
    }
}

bool parseNumber(const QString &text, long *out)
{
    bool ok = false;
    const long v = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toLong(&ok, 16)
                                                                             : text.toLong(&ok, 10);
    *out = v;
    return ok;
}

QString execute(const QString &line, Direction &toSlave, Direction &toMaster, bool *quit)
{
    const QStringList a = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString cmd = a.value(0);
    if (cmd == QLatin1String("quit")) {
        *quit = true;
        return QStringLiteral("OK quit");
    }
    if (cmd == QLatin1String("noise"))
        return toMaster.noise.command(a.mid(1));
    if (cmd == QLatin1String("rxnoise"))
        return toSlave.noise.command(a.mid(1));
    if (cmd == QLatin1String("normal")) {
        toMaster.noise.off();
        toSlave.noise.off();
        return QStringLiteral("OK normal");
    }
    if (cmd == QLatin1String("status"))
        return QStringLiteral("OK libmodbus slave %1 %2").arg(toMaster.noise.describe(), toSlave.noise.describe());
    long key = 0;
    long value = 0;
    if (cmd == QLatin1String("set") && a.size() == 3 && parseNumber(a[1], &key) && parseNumber(a[2], &value)
        && value >= -32768 && value <= 65535) {
        std::lock_guard<std::mutex> lock(g_mapLock);
        g_map->tab_registers[key & 0xFFFF] = uint16_t(value & 0xFFFF);
        return QStringLiteral("OK %1=%2").arg(key, 0, 16).arg(value & 0xFFFF);
    }
    if (cmd == QLatin1String("get") && a.size() == 2 && parseNumber(a[1], &key)) {
        std::lock_guard<std::mutex> lock(g_mapLock);
        return QStringLiteral("OK %1").arg(g_map->tab_registers[key & 0xFFFF]);
    }
    return QStringLiteral("ERR unknown command %1").arg(cmd);
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--die-with-parent") == 0)
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        else if (std::strcmp(argv[i], "--dictionary") == 0)
            ++i;
    }
    ::signal(SIGPIPE, SIG_IGN);
    Pty masterSide;
    Pty slaveSide;
    if (!masterSide.open() || !slaveSide.open()) {
        std::fprintf(stderr, "benchslave: no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    g_map = modbus_mapping_new_start_address(0, 0, 0, 0, 0, 0x10000, 0, 0);
    if (!g_map)
        return 1;
    std::thread(serve, slaveSide.path).detach();

    Direction toSlave(QStringLiteral("rxnoise"));
    toSlave.from = masterSide.master;
    toSlave.to = slaveSide.master;
    Direction toMaster(QStringLiteral("noise"));
    toMaster.from = slaveSide.master;
    toMaster.to = masterSide.master;

    std::printf("PORT %s\n", masterSide.path.constData());
    std::fflush(stdout);

    QByteArray input;
    for (;;) {
        int timeoutMs = -1;
        for (const Direction *d : {&toSlave, &toMaster}) {
            if (!d->queue.empty()) {
                const qint64 wait = d->queue.front().due - nowNs();
                const int ms = wait <= 0 ? 0 : int((wait + 999999) / 1000000);
                timeoutMs = timeoutMs < 0 ? ms : qMin(timeoutMs, ms);
            }
        }
        pollfd fds[3] = {{STDIN_FILENO, POLLIN, 0}, {toSlave.from, POLLIN, 0}, {toMaster.from, POLLIN, 0}};
        // Sub-millisecond waits: poll's milliseconds would add up to one per chunk.
        if (timeoutMs == 0 || timeoutMs == 1) {
            timespec ts{0, 0};
            const qint64 due = qMin(toSlave.queue.empty() ? LLONG_MAX : toSlave.queue.front().due,
                                    toMaster.queue.empty() ? LLONG_MAX : toMaster.queue.front().due);
            const qint64 wait = due - nowNs();
            ts.tv_nsec = long(qBound<qint64>(0, wait, 999999));
            if (::ppoll(fds, 3, &ts, nullptr) < 0 && errno != EINTR)
                return 1;
        } else if (::poll(fds, 3, timeoutMs) < 0 && errno != EINTR) {
            return 1;
        }
        if (fds[1].revents & POLLIN)
            toSlave.take(charNs(masterSide.slave));
        if (fds[2].revents & POLLIN)
            toMaster.take(charNs(masterSide.slave));
        toSlave.flushDue();
        toMaster.flushDue();
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buf[1024];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0)
                return 0;
            input.append(buf, int(n));
            int nl;
            while ((nl = input.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(input.left(nl)).trimmed();
                input.remove(0, nl + 1);
                if (line.isEmpty())
                    continue;
                bool quit = false;
                const QByteArray answer = execute(line, toSlave, toMaster, &quit).toUtf8();
                std::printf("%s\n", answer.constData());
                std::fflush(stdout);
                if (quit)
                    std::_Exit(0);
            }
        }
    }
}
