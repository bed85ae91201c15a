#include "valuecoalescer.h"

ValueCoalescer::ValueCoalescer(Receiver receiver, QObject *parent, int intervalMs)
    : QObject(parent), m_receiver(std::move(receiver))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ValueCoalescer::onIntervalEnd);
}

void ValueCoalescer::add(uint key, const QString &text, bool isSuccess)
{
    if (!m_timer.isActive()) {
        m_timer.start();
        if (m_receiver)
            m_receiver(key, text, isSuccess);
        return;
    }
    const auto slot = m_slotOfKey.constFind(key);
    if (slot != m_slotOfKey.constEnd()) {
        Value &value = m_order[*slot];
        value.text = text;
        value.isSuccess = isSuccess;
        return;
    }
    m_slotOfKey.insert(key, m_order.size());
    m_order.append(Value{key, text, isSuccess});
}

void ValueCoalescer::forget(uint key)
{
    const auto slot = m_slotOfKey.constFind(key);
    if (slot == m_slotOfKey.constEnd())
        return;
    m_order.remove(*slot);
    m_slotOfKey.clear();
    for (int i = 0; i < m_order.size(); ++i)
        m_slotOfKey.insert(m_order.at(i).key, i);
}

void ValueCoalescer::clear()
{
    ++m_generation;
    m_order.clear();
    m_slotOfKey.clear();
}

void ValueCoalescer::flush()
{
    // Taken out first: a receiver may add or clear while it runs, and what a
    // clear drops must not be shown after it.
    const QVector<Value> batch = std::move(m_order);
    m_order.clear();
    m_slotOfKey.clear();
    const quint64 generation = m_generation;
    for (const Value &value : batch) {
        if (!m_receiver || m_generation != generation)
            return;
        m_receiver(value.key, value.text, value.isSuccess);
    }
}

void ValueCoalescer::onIntervalEnd()
{
    if (m_order.isEmpty())
        return;
    // The batch opens the next interval, so batches stay one interval apart.
    m_timer.start();
    flush();
}
