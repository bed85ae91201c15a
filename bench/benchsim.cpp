/*
 * Sets up a simulated drive whose registers hold values computed from their keys, so a reply can
 * be checked without a table. The dictionary is written first because the simulator process is
 * started with the path of that file.
 */
#include "benchsim.h"

#include "benchcommon.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"

#include <QDir>
#include <QTextStream>

namespace BenchSim {

ushort valueOf(uint key)
{
    // Wraps at 16 bits: key 10000 gives 70000, which is held as 4464.
    return ushort((key * 7) & 0xFFFF);
}

bool startRegisterDrive(DriveSimProcess &sim, const QList<uint> &keys, int baud,
                        QTextStream &out)
{
    QList<DictFixture::Row> rows;
    for (uint key : keys)
        rows.append(DictFixture::keyRow(key, {{"DataType", "Unsigned16"},
                                              {"Attribute", "R"},
                                              {"Modbus", QString::number(key & 0xFFFF, 16)},
                                              {"Display base", "DEC"},
                                              {"Default", "0"}}));
    if (!DictFixture::writeDictionary(QStringLiteral("MVDriver.dat"), rows))
        return false;
    // Message boxes are answered with Ok at once, so an unattended run does not stop at one.
    MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
    qInstallMessageHandler(BenchCommon::quiet);
    ModbusProtocol::connectToDispatcher();
    Dat::instance()->init();
    GVar *g = GVar::instance();
    g->monitorAddrList = keys;
    g->paramAddrList.clear();

    if (!sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                   {QStringLiteral("--baud"), QString::number(baud)})) {
        // Qt's default handler comes back on this failure; after a success the quiet one stays
        // installed.
        qInstallMessageHandler(nullptr);
        out << "drive simulator: " << sim.errorString() << '\n';
        return false;
    }
    for (uint key : keys)
        sim.setKeyValue(key, valueOf(key));
    return true;
}

} // namespace BenchSim
