#ifndef TESTCRC_H
#define TESTCRC_H

#include <QByteArray>

// CRC-16/MODBUS written out independently of the engine and the simulator,
// so a test that compares frames does not trust the code it checks.
inline QByteArray withCrc(QByteArray frame)
{
    quint16 crc = 0xFFFF;
    for (char c : frame) {
        crc ^= quint8(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

#endif // TESTCRC_H
