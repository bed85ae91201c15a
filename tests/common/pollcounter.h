#ifndef POLLCOUNTER_H
#define POLLCOUNTER_H

// Counts the values the dispatcher hands out per key while it lives. A test
// that checks that something did not happen first waits here until the keys
// it looks at have been read a few more times, however slow the machine.

#include "mysubject.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QtTest>

class PollCounter
{
public:
    PollCounter()
    {
        m_connection = QObject::connect(MySubject::instance(), &MySubject::sigUpdateData,
                                        [this](uint key, const QString &, bool) { ++m_counts[key]; });
    }
    ~PollCounter() { QObject::disconnect(m_connection); }
    PollCounter(const PollCounter &) = delete;
    PollCounter &operator=(const PollCounter &) = delete;

    int count(uint key) const { return m_counts.value(key); }

    // Waits until every key has been handed n more values than now.
    bool waitForMore(const QList<uint> &keys, int n, int timeoutMs = 10000)
    {
        QHash<uint, int> target;
        for (uint key : keys)
            target.insert(key, count(key) + n);
        return QTest::qWaitFor(
            [&] {
                for (auto it = target.cbegin(); it != target.cend(); ++it) {
                    if (count(it.key()) < it.value())
                        return false;
                }
                return true;
            },
            timeoutMs);
    }

private:
    QHash<uint, int> m_counts;
    QMetaObject::Connection m_connection;
};

#endif // POLLCOUNTER_H
