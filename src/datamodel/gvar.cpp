/*
 * Holds the shared communication state and queues register writes on it. writeData looks up the
 * key's DataType, turns the 16 raw bits into a signed or unsigned number and puts it into
 * pendingWrites while holding spinLock. The queue keeps a value map, an order list and the pinned
 * address forms in step.
 */
#include "gvar.h"

#include "dat.h"

#include <atomic>

void PendingWrites::insert(uint key, int value)
{
    // A key already queued keeps its place: A=1, B=2, A=3 leaves the order A, B with A holding 3.
    if (!m_values.contains(key))
        m_order.append(key);
    m_values.insert(key, value);
    m_forms.remove(key);
}

void PendingWrites::pinAddressForm(uint key, bool eepromForm)
{
    if (m_values.contains(key))
        m_forms.insert(key, eepromForm);
}

void PendingWrites::remove(uint key)
{
    if (m_values.remove(key))
        m_order.removeOne(key);
    m_forms.remove(key);
}

void PendingWrites::clear()
{
    m_values.clear();
    m_order.clear();
    m_forms.clear();
}

namespace {
std::atomic<GVar *> s_instance{nullptr};
} // namespace

GVar *GVar::instance()
{
    GVar *existing = s_instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    GVar *created = new GVar;
    GVar *expected = nullptr;
    if (s_instance.compare_exchange_strong(expected, created, std::memory_order_acq_rel))
        return created;
    // Another thread published first; the failed exchange left its object in expected.
    delete created;
    return expected;
}

GVar::GVar(QObject *parent) : QObject(parent) {}

void GVar::writeData(uint canopenAddr, ushort data)
{
    MySpinLockGuard guard(&spinLock);
    QString dataType;
    if (canopenAddr != 0) {
        const auto &records = Dat::instance()->records;
        const auto it = records.constFind(canopenAddr);
        if (it != records.constEnd())
            dataType = it->DataType;
    }
    int value = data;
    // 0x00FF is queued as -1 for "Integer8", but as 255 for "Integer16" or a key without a record.
    if (dataType.startsWith(QLatin1String("Integer"))) {
        if (dataType == QLatin1String("Integer8"))
            value = qint8(quint8(data & 0xFF));
        else
            value = qint16(data);
    }
    pendingWrites.insert(canopenAddr, value);
}
