#ifndef DRIVEFUNCTIONKEYS_H
#define DRIVEFUNCTIONKEYS_H

#include "drivekeys.h"

// Dictionary keys of the control panel and its terminal table (the
// simulation keys are in drivekeys.h: bulk writes must know them too).
namespace DriveKey {
enum : unsigned int {
    ParameterInit = 0x208004,    // F00.04
    TargetFrequency = 0x20810A,  // F01.10
    AccTime1 = 0x208117,         // F01.23
    DecTime1 = 0x208118,         // F01.24
    JogFrequency = 0x20821E,     // F02.30
    DiFunctionBase = 0x208800,   // F08.00, DI1..DI6 at +0..+5
    DoFunctionBase = 0x208A00,   // F10.00, DO1, DO2, RELAY, RELAY1 at +0..+3
};
} // namespace DriveKey

// Values written to DriveKey::ParameterInit.
namespace ParameterInitMode {
enum : unsigned short {
    Partial = 1,
    Full = 2,
};
} // namespace ParameterInitMode

#endif // DRIVEFUNCTIONKEYS_H
