/*
 * Checks and builds Modbus frames around one checksum routine. Appending and validating both run
 * it over the bytes ahead of the two-byte trailer, and no state is kept between calls.
 */
#include "framecodec.h"

quint16 FrameCodec::crc16(const QByteArray &data)
{
    quint16 crc = 0xFFFF;
    for (char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0xA001) : static_cast<quint16>(crc >> 1);
    }
    return crc;
}

QByteArray FrameCodec::withCrc(const QByteArray &frame)
{
    const quint16 crc = crc16(frame);
    QByteArray out = frame;
    out.append(static_cast<char>(crc & 0xFF));
    out.append(static_cast<char>(crc >> 8));
    return out;
}

bool FrameCodec::crcValid(const QByteArray &frame)
{
    // Two CRC bytes need at least two bytes of content before them, which also keeps the indexing
    // below in range.
    if (frame.size() < 4)
        return false;
    const quint16 crc = crc16(frame.left(frame.size() - 2));
    // Without the quint8 casts a byte of 0x80 or more would sign-extend and overwrite the other
    // half.
    const quint16 carried = static_cast<quint16>(static_cast<quint8>(frame.at(frame.size() - 2))
                                                 | (static_cast<quint8>(frame.at(frame.size() - 1)) << 8));
    return crc == carried;
}

quint8 FrameCodec::xorOf(const QByteArray &data, int length)
{
    quint8 x = 0;
    for (int i = 0; i < length && i < data.size(); ++i)
        x ^= static_cast<quint8>(data.at(i));
    return x;
}

QString FrameCodec::toHex(const QByteArray &data)
{
    return QString::fromLatin1(data.toHex()).toUpper();
}
