#ifndef VALUECOALESCER_H
#define VALUECOALESCER_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

// Hands dispatched values on to one view in batches. The first value after a
// quiet interval goes through at once; what arrives after it waits until the
// interval ends and then goes on in one batch, only the last value of each key,
// keys in the order they first arrived. A view that shows a batch in one turn of
// the event loop repaints at most once per interval, however fast the drive
// answers.
class ValueCoalescer : public QObject
{
    Q_OBJECT
public:
    using Receiver = std::function<void(uint key, const QString &text, bool isSuccess)>;
    static constexpr int DefaultIntervalMs = 50;

    explicit ValueCoalescer(Receiver receiver, QObject *parent = nullptr,
                            int intervalMs = DefaultIntervalMs);

    int intervalMs() const { return m_timer.interval(); }
    int pendingCount() const { return m_order.size(); }
    bool isPending(uint key) const { return m_slotOfKey.contains(key); }
    // No interval runs: the next value goes through at once.
    bool isQuiet() const { return !m_timer.isActive(); }

public slots:
    void add(uint key, const QString &text, bool isSuccess);
    // The view has just shown something newer for the key itself.
    void forget(uint key);
    // Nothing that waits is current any more (the link is gone, the view was
    // emptied).
    void clear();
    // Hands on everything that waits, now.
    void flush();

private:
    struct Value
    {
        uint key = 0;
        QString text;
        bool isSuccess = false;
    };

    void onIntervalEnd();

    Receiver m_receiver;
    QTimer m_timer;
    QVector<Value> m_order;
    QHash<uint, int> m_slotOfKey;
    quint64 m_generation = 0;
};

#endif // VALUECOALESCER_H
