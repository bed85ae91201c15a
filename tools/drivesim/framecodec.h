#ifndef FRAMECODEC_H
#define FRAMECODEC_H

#include <QByteArray>
#include <QString>

// Byte-level helpers shared by the Modbus slave and the scope stream.
class FrameCodec
{
public:
    // CRC-16/MODBUS: initial 0xFFFF, reflected polynomial 0xA001, no final XOR.
    static quint16 crc16(const QByteArray &data);
    // The frame with its CRC appended, low byte first.
    static QByteArray withCrc(const QByteArray &frame);
    // True when the last two bytes are the CRC of the bytes before them.
    static bool crcValid(const QByteArray &frame);
    // XOR of all bytes.
    static quint8 xorOf(const QByteArray &data, int length);
    // Upper-case hexadecimal, two digits per byte, no separators.
    static QString toHex(const QByteArray &data);
};

#endif // FRAMECODEC_H
