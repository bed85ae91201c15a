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

#endif // ADDRESSLIMIT_H
