#include "modbusrtu.h"

namespace {

// The cutting loop both cutters share; lengthOf tells from the bytes at the
// head (station first, at least five bytes) how long the reply is, 0 when
// they cannot start one.
template <typename LengthOf>
QList<QByteArray> cutWith(QByteArray &buffer, uchar station, bool &foreignByteSeen,
                          LengthOf lengthOf)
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
        const int n = lengthOf(view);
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

} // namespace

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
    return cutWith(buffer, station, foreignByteSeen, [](const QByteArray &view) {
        return expectedLength(static_cast<uchar>(view.at(1)), view);
    });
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

int ModbusRtu::requestedRegisters(const QByteArray &request)
{
    if (request.size() != 8 || static_cast<uchar>(request.at(1)) != 0x03)
        return 0;
    return static_cast<uchar>(request.at(4)) * 256 + static_cast<uchar>(request.at(5));
}

int ModbusRtu::replyLength(const QByteArray &request, const QByteArray &buffer)
{
    if (buffer.size() < 2)
        return 0;
    const uchar func = static_cast<uchar>(buffer.at(1));
    // Not a Modbus request of ours (nothing sent yet, a scope command frame):
    // fall back to what the reply itself says.
    if (request.size() != 8 || static_cast<uchar>(request.at(0)) == 0xAC)
        return expectedLength(func, buffer);
    const uchar asked = static_cast<uchar>(request.at(1));
    if (func == (asked | 0x80))
        return 5;
    if (func != asked)
        return 0;
    if (asked == 0x03) {
        const int registers = requestedRegisters(request);
        if (registers < 1 || registers > 125)
            return expectedLength(func, buffer);
        return 2 * registers + 5;
    }
    return expectedLength(func, buffer);
}

QList<QByteArray> ModbusRtu::cutRepliesTo(QByteArray &buffer, uchar station,
                                          const QByteArray &request, bool &foreignByteSeen)
{
    return cutWith(buffer, station, foreignByteSeen, [&request](const QByteArray &view) {
        return replyLength(request, view);
    });
}

bool ModbusRtu::parseReplyTo(const QByteArray &reply, uchar station, const QByteArray &request,
                             ushort &value, QByteArray &dataBytes)
{
    if (!parseResponse(reply, station, value, dataBytes))
        return false;
    if (request.size() != 8 || static_cast<uchar>(request.at(0)) == 0xAC)
        return true;
    const uchar func = static_cast<uchar>(reply.at(1));
    bool fits = func == static_cast<uchar>(request.at(1));
    if (fits && func == 0x03)
        fits = static_cast<uchar>(reply.at(2)) == 2 * requestedRegisters(request);
    else if (fits && func == 0x06)
        fits = reply.mid(2, 2) == request.mid(2, 2);
    if (!fits) {
        value = 0;
        dataBytes.clear();
    }
    return fits;
}
