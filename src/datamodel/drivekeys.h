#ifndef DRIVEKEYS_H
#define DRIVEKEYS_H

// Dictionary keys that the code names directly.
namespace DriveKey {
enum : unsigned int {
    OutputFrequency = 0x206004,
    OutputVoltage = 0x206005,
    OutputCurrent = 0x206006,
    BusVoltage = 0x206007,
    OutputTorque = 0x206009,
    StatusWord = 0x20600D,
    DriveTemperature = 0x20600E,
    InputTerminalState = 0x206010,
    OutputTerminalState = 0x206011,
    FaultRecordBase = 0x206100,
    DriveModelCode = 0x206200,
    CurrentFaultCode = 0x206F00,
    ControlCommand = 0x207000,
    F01_15 = 0x20810F,
    F01_22 = 0x208116,
    TerminalSimulation = 0x20880D, // F08.13, simulated terminal states on or off
    DiSimulation1To5 = 0x20880E,   // F08.14, one decimal digit per terminal
    DiSimulation6 = 0x20880F,      // F08.15
    DoSimulation = 0x208A06,       // F10.06, one decimal digit per terminal
    DriveBaudRate = 0x208C01,      // F12.01
    DriveDataFormat = 0x208C02,    // F12.02, parity and stop bits
    DriveStationAddress = 0x208C03, // F12.03
};
} // namespace DriveKey

// Values written to DriveKey::ControlCommand.
namespace ControlCommand {
enum : unsigned short {
    ForwardRun = 1,
    ReverseRun = 2,
    ForwardJog = 3,
    ReverseJog = 4,
    DecStop = 5,
    CoastStop = 7,
    FaultReset = 8,
};
} // namespace ControlCommand

namespace ScopeMode {
enum : int { Normal = 0, FileOpen = 1, Compare = 2, Sampling = 3 };
} // namespace ScopeMode

#endif // DRIVEKEYS_H
