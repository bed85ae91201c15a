#ifndef BENCHSIM_H
#define BENCHSIM_H

#include <QList>
#include <QtGlobal>

class DriveSimProcess;
class QTextStream;

// The polling benchmarks' drive: read-only registers on the simulated drive,
// the engine wired to the dictionary as the program wires it.
namespace BenchSim {

// The value the simulator holds in a register, so a reply can be checked.
ushort valueOf(uint key);

// In the current folder: writes the dictionary of the registers, prepares
// the engine to monitor them, starts the simulator at baud and gives every
// register its value. False, with the reason printed, when it cannot.
bool startRegisterDrive(DriveSimProcess &sim, const QList<uint> &keys, int baud,
                        QTextStream &out);

} // namespace BenchSim

#endif // BENCHSIM_H
