#include "bulkwritepolicy.h"

#include "drivekeys.h"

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
