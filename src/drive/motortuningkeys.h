#ifndef MOTORTUNINGKEYS_H
#define MOTORTUNINGKEYS_H

#include "drivekeys.h"

// Dictionary keys of the motor tuning window.
namespace DriveKey {
enum : unsigned int {
    RunControlMode = 0x208102,           // F01.02
    RunCommandChannel = 0x208103,        // F01.03
    MotorType = 0x208300,                // F03.00
    MotorRatedPower = 0x208302,          // F03.02
    MotorRatedVoltage = 0x208303,        // F03.03
    MotorRatedCurrent = 0x208304,        // F03.04
    MotorRatedFrequency = 0x208305,      // F03.05
    MotorRatedSpeed = 0x208306,          // F03.06
    MotorTuningType = 0x208309,          // F03.09
    AsyncStatorResistance = 0x20830A,    // F03.10
    AsyncRotorResistance = 0x20830B,     // F03.11
    AsyncLeakageInductance = 0x20830C,   // F03.12
    AsyncMutualInductance = 0x20830D,    // F03.13
    AsyncNoLoadCurrent = 0x20830E,       // F03.14
    SyncStatorResistance = 0x208314,     // F03.20
    SyncDirectInductance = 0x208315,     // F03.21
    SyncQuadratureInductance = 0x208316, // F03.22
    SyncBackEmf = 0x208317,              // F03.23
    EncoderInstallationAngle = 0x208318, // F03.24
    EncoderType = 0x208400,              // F04.00
    EncoderLines = 0x208401,             // F04.01
};
} // namespace DriveKey

// Bits of the hexadecimal status word.
namespace DriveStatusBit {
enum : unsigned int {
    Running = 0x01,
    Fault = 0x08,
};
} // namespace DriveStatusBit

#endif // MOTORTUNINGKEYS_H
