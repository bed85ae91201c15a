#ifndef ADDRESSLIMIT_H
#define ADDRESSLIMIT_H

// While alive, the process may map at most `extraBytes` more address space
// than it has now, so a large allocation fails the way it fails on a
// machine without that much free memory. The address sanitizer reserves far
// more than any such limit: available() is false there and nothing changes.

#include <QFile>
#include <QtGlobal>

#include <sys/resource.h>
#include <unistd.h>

class AddressLimit
{
public:
    explicit AddressLimit(quint64 extraBytes)
    {
#if !defined(__SANITIZE_ADDRESS__)
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly) || ::getrlimit(RLIMIT_AS, &saved) != 0)
            return;
        const quint64 used = statm.readAll().split(' ').value(0).toULongLong() * quint64(::sysconf(_SC_PAGESIZE));
        struct rlimit limited = saved;
        limited.rlim_cur = rlim_t(used + extraBytes);
        active = used > 0 && ::setrlimit(RLIMIT_AS, &limited) == 0;
#else
        Q_UNUSED(extraBytes)
#endif
    }
    ~AddressLimit()
    {
        if (active)
            ::setrlimit(RLIMIT_AS, &saved);
    }
    bool available() const { return active; }

private:
    struct rlimit saved {};
    bool active = false;
};

// A wave file of `head` and 1.5 million copies of `row`: it is under the
// size limit, but its samples need more than LongWaveFile::TooMuch of
// address space, so a load under that limit runs out of memory.
namespace LongWaveFile {
constexpr quint64 TooMuch = 48ull << 20;

inline bool write(const QString &path, const QByteArray &head, const QByteArray &row)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size())
        return false;
    for (int i = 0; i < 1500000; ++i) {
        if (file.write(row) != row.size())
            return false;
    }
    return true;
}
} // namespace LongWaveFile

#endif // ADDRESSLIMIT_H
