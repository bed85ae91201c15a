#include "modbusrtu.h"

#include <cstring>

namespace {

// Takes a pointer and a size so that checkCrc can run over a frame without its last two bytes and
// without copying it.
ushort crcOf(const char *data, int size)
{
    ushort crc = 0xFFFF;
    for (int i = 0; i < size; ++i) {
        // Without the cast, a byte of 0x80 or more could be sign-extended and disturb the high
        // half of the CRC.
        crc ^= static_cast<uchar>(data[i]);
        for (int bit = 0; bit < 8; ++bit) {
            if (crc & 0x0001)
                crc = static_cast<ushort>((crc >> 1) ^ 0xA001);
            else
                crc = static_cast<ushort>(crc >> 1);
        }
    }
    return crc;
}

} // namespace

ushort ModbusRtu::crc16(const QByteArray &data)
{
    return crcOf(data.constData(), data.size());
}

bool ModbusRtu::checkCrc(const QByteArray &data)
{
    if (data.size() <= 3)
        return false;
    const int n = data.size();
    // The CRC travels low byte first, unlike the registers: a frame ending in 34 12 carries
    // 0x1234.
    const ushort carried = static_cast<ushort>(static_cast<uchar>(data.at(n - 1)) * 256
                                               + static_cast<uchar>(data.at(n - 2)));
    return crcOf(data.constData(), n - 2) == carried;
}

// For function 3, data is the register count, which requestedRegisters later reads back from bytes
// 4 and 5; for function 6 it is the value to write.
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

// The length a reply declares by itself, with buffer starting at the station byte. Zero means the
// function is unknown or the byte count has not arrived yet.
int ModbusRtu::expectedLength(uchar funcByte, const QByteArray &buffer)
{
    if (funcByte & 0x80)
        return 5;
    switch (funcByte) {
    case 0x03:
        if (buffer.size() <= 2)
            return 0;
        // Station, function, byte count and two CRC bytes surround the data: a count of 4 gives 9.
        return static_cast<uchar>(buffer.at(2)) + 5;
    case 0x06:
    case 0x10:
        return 8;
    default:
        return 0;
    }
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
        // The data starts at index 3 and two CRC bytes follow, so n + 5 bytes must be present; 2
        // data bytes need at least 7.
        if (n < 2 || n + 4 >= reply.size())
            return false;
        value = static_cast<ushort>(static_cast<uchar>(reply.at(3)) * 256
                                    + static_cast<uchar>(reply.at(4)));
        // A single register is returned in value alone; dataBytes stays empty unless the reply
        // holds more than two data bytes.
        if (n > 2)
            dataBytes = reply.mid(3, n);
        return true;
    }
    if (func == 0x06 || func == 0x10) {
        if (reply.size() < 8)
            return false;
        // Function 6 echoes the written value here, while function 16 returns the number of
        // registers written.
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

// Prefers the length that follows from the request, so a corrupted byte count cannot change how
// many bytes are awaited. Zero means too few bytes or a function that cannot answer this request.
int ModbusRtu::replyLength(const QByteArray &request, bool scopeCommand, const QByteArray &buffer)
{
    if (buffer.size() < 2)
        return 0;
    const uchar func = static_cast<uchar>(buffer.at(1));
    // Not a Modbus request of ours (nothing sent yet, a scope command frame):
    // fall back to what the reply itself says.
    if (scopeCommand || request.size() != 8)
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
        // Ten registers give 20 data bytes and a 25-byte reply.
        return 2 * registers + 5;
    }
    return expectedLength(func, buffer);
}

bool ModbusRtu::answers(const QByteArray &reply, const QByteArray &request, bool scopeCommand)
{
    if (reply.size() < 5)
        return false;
    if (scopeCommand || request.size() != 8)
        return true;
    const uchar func = static_cast<uchar>(reply.at(1));
    const uchar asked = static_cast<uchar>(request.at(1));
    if (func == (asked | 0x80))
        return reply.size() == 5;
    if (func != asked)
        return false;
    if (func == 0x03)
        return static_cast<uchar>(reply.at(2)) == 2 * requestedRegisters(request)
               && reply.size() == 2 * requestedRegisters(request) + 5;
    // The register decides; the value is what the drive stored, which may
    // differ from the one written (a clamped value).
    if (func == 0x06)
        return reply.size() == 8 && std::memcmp(reply.constData() + 2, request.constData() + 2, 2) == 0;
    return true;
}

bool ModbusRtu::echoesValue(const QByteArray &reply, const QByteArray &request)
{
    return reply.size() == 8 && request.size() == 8
           && std::memcmp(reply.constData() + 2, request.constData() + 2, 4) == 0;
}

QList<QByteArray> ModbusRtu::cutRepliesTo(QByteArray &buffer, uchar station,
                                          const QByteArray &request, bool scopeCommand,
                                          bool &foreignByteSeen, const QList<QByteArray> &lateEchoes)
{
    QList<QByteArray> replies;
    const int size = buffer.size();
    const char *bytes = buffer.constData();
    auto frameAt = [&](int at, int length) {
        return QByteArray::fromRawData(bytes + at, length);
    };
    // The echo of an earlier write given up, still on its way: no answer to
    // this one, though it names the same register.
    auto isLateEcho = [&](const QByteArray &frame) {
        return !lateEchoes.isEmpty() && frame != request && lateEchoes.contains(frame);
    };
    auto isAnswer = [&](const QByteArray &frame) {
        return checkCrc(frame) && answers(frame, request, scopeCommand) && !isLateEcho(frame);
    };
    // Whether an answer may begin at `at`: the station, then a function that
    // can answer, or nothing yet.
    auto mayStartAnswer = [&](int at) {
        if (static_cast<uchar>(bytes[at]) != station)
            return false;
        return at + 1 >= size || replyLength(request, scopeCommand, frameAt(at, size - at)) > 0;
    };
    // The first whole answer beginning at or after `from`, -1 if none.
    auto wholeAnswerFrom = [&](int from) {
        for (int at = from; at + 5 <= size; ++at) {
            if (static_cast<uchar>(bytes[at]) != station)
                continue;
            const int m = replyLength(request, scopeCommand, frameAt(at, size - at));
            if (m > 0 && size - at >= m && isAnswer(frameAt(at, m)))
                return at;
        }
        return -1;
    };
    int head = 0; // consumed bytes; removed once at the end
    while (size - head >= 5) {
        if (static_cast<uchar>(bytes[head]) != station) {
            foreignByteSeen = true;
            ++head;
            continue;
        }
        foreignByteSeen = false;
        const QByteArray view = frameAt(head, size - head);
        const int available = size - head;
        // A whole frame of the length it declares itself, with a good CRC,
        // that does not answer this request: a late reply to an earlier one.
        const int own = expectedLength(static_cast<uchar>(view.at(1)), view);
        if (own > 0 && available >= own) {
            const QByteArray frame = frameAt(head, own);
            if (checkCrc(frame) && !isAnswer(frame)) {
                head += own;
                continue;
            }
        }
        const int n = replyLength(request, scopeCommand, view);
        if (n == 0) {
            // A frame that cannot answer, still arriving: its own bytes could
            // pass for the head of an answer, so it is waited for whole
            // (unless a whole answer already stands behind its start).
            if (own > available && own <= 260) {
                const int at = wholeAnswerFrom(head + 1);
                if (at < 0)
                    break;
                head = at;
                continue;
            }
            ++head;
            continue;
        }
        if (available < n)
            break;
        const QByteArray candidate = frameAt(head, n);
        if (isAnswer(candidate)) {
            replies.append(QByteArray(candidate.constData(), n));
            head += n;
            continue;
        }
        // Damaged, or the head of a longer frame still on its way (a late
        // reply of another length): the answer may follow it.
        if (own > available && own <= 260)
            break;
        int next = -1;
        for (int at = head + 1; at < size; ++at) {
            if (mayStartAnswer(at)) {
                next = at;
                break;
            }
        }
        if (next >= 0) {
            const QByteArray rest = frameAt(next, size - next);
            const int m = rest.size() >= 2 ? replyLength(request, scopeCommand, rest) : 0;
            if (m == 0 || rest.size() < m)
                break; // wait for it
            if (isAnswer(frameAt(next, m))) {
                head = next;
                continue;
            }
        }
        replies.append(QByteArray(candidate.constData(), n));
        head += n;
    }
    buffer.remove(0, head);
    return replies;
}

bool ModbusRtu::parseReplyTo(const QByteArray &reply, uchar station, const QByteArray &request,
                             bool scopeCommand, ushort &value, QByteArray &dataBytes)
{
    if (!parseResponse(reply, station, value, dataBytes))
        return false;
    if (answers(reply, request, scopeCommand))
        return true;
    // parseResponse has already filled both outputs, so they are cleared again lest a stale
    // reply's value leak out.
    value = 0;
    dataBytes.clear();
    return false;
}
