/*
 * Classifies and orders the keys of a bulk write and words the report of the entries left out.
 * Both orderings build a new list and leave the given one alone. referencesFirst can pull a link
 * key forward when another key names it, so where both are used, ordered has to run second to keep
 * the link keys at the end.
 */
#include "bulkwritepolicy.h"

#include "dat.h"
#include "drivekeys.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <functional>

bool BulkWritePolicy::isCommand(uint key)
{
    switch (key) {
    case DriveKey::ControlCommand:
    case DriveKey::TerminalSimulation:
    case DriveKey::DiSimulation1To5:
    case DriveKey::DiSimulation6:
    case DriveKey::DoSimulation:
        return true;
    default:
        return false;
    }
}

bool BulkWritePolicy::changesLink(uint key)
{
    return key == DriveKey::DriveBaudRate || key == DriveKey::DriveDataFormat
           || key == DriveKey::DriveStationAddress;
}

// The link keys come out in a fixed order whatever order they arrived in, each once: station
// address, X, baud rate becomes X, baud rate, station address.
QList<uint> BulkWritePolicy::ordered(const QList<uint> &keys)
{
    QList<uint> result;
    QList<uint> link;
    result.reserve(keys.size());
    for (uint key : keys)
        (changesLink(key) ? link : result).append(key);
    // The station address last: after it nothing more reaches the drive.
    for (uint key : {uint(DriveKey::DriveBaudRate), uint(DriveKey::DriveDataFormat),
                     uint(DriveKey::DriveStationAddress)}) {
        if (link.contains(key))
            result.append(key);
    }
    return result;
}

// Depth-first: a key is appended after the keys it names, and a repeated key is kept once. With A,
// B, C where A names C, the result is C, A, B. Named keys outside the list are not added.
QList<uint> BulkWritePolicy::referencesFirst(const QList<uint> &keys)
{
    const QSet<uint> present(keys.cbegin(), keys.cend());
    const Dat *dat = Dat::instance();
    enum State { Visiting, Placed };
    QHash<uint, State> state;
    QList<uint> result;
    result.reserve(keys.size());
    std::function<void(uint)> place = [&](uint key) {
        if (state.contains(key))
            return; // placed, or a cycle of limits: left where it stands
        state.insert(key, Visiting);
        for (uint named : dat->limitReferences(key) + dat->conversionReferences(key)) {
            if (named != key && present.contains(named))
                place(named);
        }
        state.insert(key, Placed);
        result.append(key);
    };
    for (uint key : keys)
        place(key);
    return result;
}

namespace BulkWriteReport {

QString keyName(uint key)
{
    // value() gives an empty record for an unknown key and adds none, so key 26 without a FuncCode
    // reads "0x1a".
    const QString funcCode = Dat::instance()->records.value(key).FuncCode;
    return funcCode.isEmpty() ? QStringLiteral("0x%1").arg(key, 0, 16) : funcCode;
}

QString skipText(uint key, const QString &value, const RawValue::Result &result)
{
    QString reason = result.message;
    if (reason.isEmpty()) {
        reason = result.status == RawValue::Empty
                     ? QCoreApplication::translate("ParameterWidget", "no value")
                     : QCoreApplication::translate("ParameterWidget", "not a number");
    }
    // One arg() call fills all three places in a single pass, so a "%1" inside the value stays as
    // typed.
    return QCoreApplication::translate("ParameterWidget", "%1 = %2 (%3)")
        .arg(keyName(key), value, reason);
}

QString namedList(const QStringList &named, int total)
{
    QString text = named.join(QStringLiteral("; "));
    // The total includes the named entries: 5 named out of 12 adds "; and 7 more".
    if (total > named.size())
        text += QCoreApplication::translate("ParameterWidget", "; and %1 more")
                    .arg(total - named.size());
    return text;
}

} // namespace BulkWriteReport
