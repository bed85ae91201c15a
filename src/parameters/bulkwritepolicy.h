#ifndef BULKWRITEPOLICY_H
#define BULKWRITEPOLICY_H

#include "rawvalue.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which keys a bulk write (Write All, a CSV import into the drive) may send,
// and in what order.
class BulkWritePolicy
{
public:
    // Commands of the control group (run, stop, jog, fault reset) and the
    // terminal simulation: a value kept in a file or read while the motor ran
    // must never start it or fake its terminals.
    static bool isCommand(uint key);
    // The drive's own line settings (baud rate, data format, station address):
    // once one of them is written the drive stops answering on the current
    // link, so they go after everything else.
    static bool changesLink(uint key);
    // The keys with the link settings moved to the end, otherwise in order.
    static QList<uint> ordered(const QList<uint> &keys);
    // The keys with every key that another one's limit expression or Formula2
    // names put before that one, otherwise in order: a limit is judged, and a
    // value converted, with the value the same operation writes there, which
    // must reach the drive first.
    static QList<uint> referencesFirst(const QList<uint> &keys);
};

// The texts that tell what a bulk write left out.
namespace BulkWriteReport {
// How many refused entries a warning names; the rest are counted.
constexpr int kNamedSkips = 5;
// The key's FuncCode, or "0x" and its hexadecimal digits when it has none.
QString keyName(uint key);
// "FuncCode = value (reason)".
QString skipText(uint key, const QString &value, const RawValue::Result &result);
// The named entries, and how many more there are.
QString namedList(const QStringList &named, int total);
} // namespace BulkWriteReport

#endif // BULKWRITEPOLICY_H
