#ifndef MYSPINLOCK_H
#define MYSPINLOCK_H

#include <QObject>
#include <atomic>

// A marker around work on the shared poll lists and received values. Every
// user runs on the GUI thread and the users nest, so taking it never waits.
class MySpinLock : public QObject
{
    Q_OBJECT
public:
    explicit MySpinLock(QObject *parent = nullptr) : QObject(parent) {}
    void lock() { flag.store(1); }
    void unlock() { flag.store(0); }

    std::atomic<int> flag{0};
};

class MySpinLockGuard : public QObject
{
    Q_OBJECT
public:
    explicit MySpinLockGuard(MySpinLock *lock, QObject *parent = nullptr)
        : QObject(parent), m_lock(lock)
    {
        if (m_lock)
            m_lock->lock();
    }
    ~MySpinLockGuard() override
    {
        if (m_lock)
            m_lock->unlock();
    }

private:
    MySpinLock *m_lock;
};

#endif // MYSPINLOCK_H
