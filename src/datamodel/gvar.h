#ifndef GVAR_H
#define GVAR_H

#include "drivekeys.h"
#include "myspinlock.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// Values waiting to be written, at most one per key. A newer value for a key
// replaces the queued one in place; keys go out in the order first queued, so
// a run command never overtakes the frequency written before it.
class PendingWrites
{
public:
    // A plain insert drops any address form pinned for the key.
    void insert(uint key, int value);
    bool contains(uint key) const { return m_values.contains(key); }
    int value(uint key, int defaultValue = 0) const { return m_values.value(key, defaultValue); }
    void remove(uint key);
    void clear();
    bool isEmpty() const { return m_order.isEmpty(); }
    int size() const { return m_order.size(); }
    // Keys in the order they were first queued.
    const QList<uint> &keys() const { return m_order; }

    // Fixes the address form of a queued key (true: bit 15 cleared) so that
    // it no longer follows the flags at send time; Write All queues this way.
    void pinAddressForm(uint key, bool eepromForm);
    // The pinned form of a queued key, else fallback (the flags at send time).
    bool eepromForm(uint key, bool fallback) const { return m_forms.value(key, fallback); }

private:
    QHash<uint, int> m_values;
    QHash<uint, bool> m_forms;
    QList<uint> m_order;
};

// The one global communication state.
class GVar : public QObject
{
    Q_OBJECT
public:
    static GVar *instance();

    QList<uint> monitorAddrList;
    int monitorIndex = 0;
    QList<uint> paramAddrList;
    int paramIndex = 0;
    QList<uint> scopeAddrList;
    int scopeIndex = 0;
    PendingWrites pendingWrites;
    uint currentAddr = 0;
    uchar driverID = 1;
    MySpinLock spinLock;
    bool debugMode = false;
    bool scopeDriverMode = false;
    int scopeChannelCount = 0;
    bool eepromSave = true;
    bool writeAllActive = false;
    bool offlineWarningShown = false;
    QString driveModel = QStringLiteral("MV200");
    int scopeMode = ScopeMode::Normal;

public slots:
    void writeData(uint canopenAddr, ushort data);

private:
    explicit GVar(QObject *parent = nullptr);
};

#endif // GVAR_H
