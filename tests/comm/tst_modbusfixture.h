#ifndef TST_MODBUSFIXTURE_H
#define TST_MODBUSFIXTURE_H

// Shared by the engine tests over the simulated drive: a small dictionary
// (written with DictFixture), frames of their own and reading the
// simulator's frame log.

#include "dictfixture.h"
#include "modbusprotocol.h"
#include "myserialport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtTest>

namespace ModbusFixture {

struct Row
{
    uint key;
    QString modbus; // the "Modbus" cell as text; empty for none
    QString attribute;
    QString defaultValue;
};

// One dictionary row per entry; decimal display, no formulas, so a value's
// display text is its raw decimal number.
inline QList<DictFixture::Row> dictionaryRows(const QList<Row> &rows)
{
    QList<DictFixture::Row> out;
    for (const Row &r : rows) {
        const QString name = QStringLiteral("Key %1").arg(r.key, 0, 16);
        out << DictFixture::keyRow(r.key, {{"ObjectName", name},
                                           {"ObjectNameCh", name},
                                           {"DataType", "Unsigned16"},
                                           {"Attribute", r.attribute},
                                           {"Modbus", r.modbus},
                                           {"Max", "65535"},
                                           {"Min", "0"},
                                           {"Default", r.defaultValue},
                                           {"Display base", "DEC"}});
    }
    return out;
}

// The frame with its Modbus CRC appended (low byte first).
inline QByteArray withCrc(QByteArray frame)
{
    const ushort crc = ModbusProtocol::getCRC(frame);
    return frame.append(char(crc & 0xFF)).append(char(crc >> 8));
}

// Sends a frame on the engine's open port, past the engine, as the live
// scope writes its commands.
inline void writeFrame(const QByteArray &frame)
{
    MySerialPort *port = MySerialPort::instance();
    QVERIFY(port->isOpen());
    QCOMPARE(port->write(frame), qint64(frame.size()));
    port->flush();
}

// The simulated drive's view of a frame it received.
inline bool isRead(const QByteArray &f)
{
    return f.size() == 8 && uchar(f.at(0)) != 0xAC && uchar(f.at(1)) == 0x03;
}
inline bool isWrite(const QByteArray &f)
{
    return f.size() == 8 && uchar(f.at(0)) != 0xAC && uchar(f.at(1)) == 0x06;
}
inline bool isScope(const QByteArray &f, uchar command)
{
    return f.size() == 8 && uchar(f.at(0)) == 0xAC && uchar(f.at(1)) == command;
}
// Register and value of a Modbus request (high byte first).
inline ushort requestRegister(const QByteArray &f)
{
    return ushort((uchar(f.at(2)) << 8) | uchar(f.at(3)));
}
inline ushort requestValue(const QByteArray &f)
{
    return ushort((uchar(f.at(4)) << 8) | uchar(f.at(5)));
}

} // namespace ModbusFixture

#endif // TST_MODBUSFIXTURE_H
