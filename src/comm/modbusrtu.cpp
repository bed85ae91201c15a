#include "modbusrtu.h"

ushort ModbusRtu::crc16(const QByteArray &data)
{
    ushort crc = 0xFFFF;
    for (const char c : data) {
        crc ^= static_cast<uchar>(c);
        for (int bit = 0; bit < 8; ++bit) {
            if (crc & 0x0001)
                crc = static_cast<ushort>((crc >> 1) ^ 0xA001);
            else
                crc = static_cast<ushort>(crc >> 1);
        }
    }
    return crc;
}

bool ModbusRtu::checkCrc(const QByteArray &data)
{
    if (data.size() <= 3)
        return false;
    const int n = data.size();
    const ushort carried = static_cast<ushort>(static_cast<uchar>(data.at(n - 1)) * 256
                                               + static_cast<uchar>(data.at(n - 2)));
    return crc16(data.left(n - 2)) == carried;
}

QByteArray ModbusRtu::request(uchar station, uchar funcCode, ushort modbusAddr, ushort data)
{
    QByteArray frame;
    frame.reserve(8);
    frame.append(static_cast<char>(station));
    frame.append(static_cast<char>(funcCode));
    frame.append(static_cast<char>(modbusAddr >> 8));
    frame.append(static_cast<char>(modbusAddr & 0xFF));
    frame.append(static_cast<char>(data >> 8));
    frame.append(static_cast<char>(data & 0xFF));
    const ushort crc = crc16(frame);
    frame.append(static_cast<char>(crc & 0xFF));
    frame.append(static_cast<char>(crc >> 8));
    return frame;
}

int ModbusRtu::expectedLength(uchar funcByte, const QByteArray &buffer)
{
    if (funcByte & 0x80)
        return 5;
    switch (funcByte) {
    case 0x03:
        if (buffer.size() <= 2)
            return 0;
        return static_cast<uchar>(buffer.at(2)) + 5;
    case 0x06:
    case 0x10:
        return 8;
    default:
        return 0;
    }
}

QList<QByteArray> ModbusRtu::cutReplies(QByteArray &buffer, uchar station, bool &foreignByteSeen)
{
    QList<QByteArray> replies;
    int head = 0; // consumed bytes; removed once at the end
    while (buffer.size() - head >= 5) {
        if (static_cast<uchar>(buffer.at(head)) != station) {
            foreignByteSeen = true;
            ++head;
            continue;
        }
        foreignByteSeen = false;
        const QByteArray view = QByteArray::fromRawData(buffer.constData() + head,
                                                        buffer.size() - head);
        const int n = expectedLength(static_cast<uchar>(buffer.at(head + 1)), view);
        if (n == 0) {
            ++head;
            continue;
        }
        if (buffer.size() - head < n)
            break;
        replies.append(buffer.mid(head, n));
        head += n;
    }
    buffer.remove(0, head);
    return replies;
}

bool ModbusRtu::parseResponse(const QByteArray &reply, uchar station, ushort &value,
                              QByteArray &dataBytes)
{
    value = 0;
    dataBytes.clear();
    if (reply.size() <= 4 || static_cast<uchar>(reply.at(0)) != station || !checkCrc(reply))
        return false;
    const uchar func = static_cast<uchar>(reply.at(1));
    if (func & 0x80)
        return false;
    if (func == 0x03) {
        const int n = static_cast<uchar>(reply.at(2));
        if (n < 2 || n + 4 >= reply.size())
            return false;
        value = static_cast<ushort>(static_cast<uchar>(reply.at(3)) * 256
                                    + static_cast<uchar>(reply.at(4)));
        if (n > 2)
            dataBytes = reply.mid(3, n);
        return true;
    }
    if (func == 0x06 || func == 0x10) {
        if (reply.size() < 8)
            return false;
        value = static_cast<ushort>(static_cast<uchar>(reply.at(4)) * 256
                                    + static_cast<uchar>(reply.at(5)));
        return true;
    }
    return false;
}
