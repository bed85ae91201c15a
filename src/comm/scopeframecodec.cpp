#include "scopeframecodec.h"

#include "modbusrtu.h"

namespace {
constexpr uchar kHead0 = 0xA5;
constexpr uchar kHead1 = 0xCD;
constexpr uchar kCommandHead = 0xAC;

inline uchar byteAt(const QByteArray &bytes, int i)
{
    return static_cast<uchar>(bytes.at(i));
}
} // namespace

QByteArray ScopeFrameCodec::commandFrame(uchar command, uchar p1, uchar p2, uchar p3, uchar p4)
{
    QByteArray frame;
    frame.reserve(CommandFrameSize);
    frame.append(static_cast<char>(kCommandHead));
    frame.append(static_cast<char>(command));
    frame.append(static_cast<char>(p1));
    frame.append(static_cast<char>(p2));
    frame.append(static_cast<char>(p3));
    frame.append(static_cast<char>(p4));
    const ushort crc = ModbusRtu::crc16(frame);
    frame.append(static_cast<char>(crc & 0xFF));
    frame.append(static_cast<char>(crc >> 8));
    return frame;
}

QByteArray ScopeFrameCodec::writeRegisterFrame(ushort modbusAddr, ushort value)
{
    // Register 0x1234 with value 0x0102 goes out as AC 42 34 12 02 01 and then the CRC.
    return commandFrame(0x42, static_cast<uchar>(modbusAddr & 0xFF),
                        static_cast<uchar>(modbusAddr >> 8), static_cast<uchar>(value & 0xFF),
                        static_cast<uchar>(value >> 8));
}

QByteArray ScopeFrameCodec::leaveFrame()
{
    return ModbusRtu::request(0x00, 0x03, 0x600D, 0x0001);
}

QByteArray ScopeFrameCodec::stopFrame()
{
    return commandFrame(0x34, 0, 0, 0, 0);
}

bool ScopeFrameCodec::isValidDataFrame(const QByteArray &frame)
{
    // The size is tested first, so the two head bytes are not read from a shorter array.
    if (frame.size() != DataFrameSize || byteAt(frame, 0) != kHead0 || byteAt(frame, 1) != kHead1)
        return false;
    uchar x = 0;
    for (int i = 0; i < DataFrameSize - 1; ++i)
        x ^= byteAt(frame, i);
    return x == byteAt(frame, DataFrameSize - 1);
}

bool ScopeFrameCodec::holdsFrame(const QByteArray &buffer)
{
    return buffer.size() == DataFrameSize && byteAt(buffer, DataFrameSize - 1) == kHead0
           && isValidDataFrame(buffer);
}

ScopeFrameCodec::Cut ScopeFrameCodec::takeNext(QByteArray &buffer, const QByteArray &awaitedEcho,
                                               QByteArray *taken, bool lineQuiet)
{
    int head = 0;
    Cut result = Cut::NeedMore;
    while (head < buffer.size()) {
        const int available = buffer.size() - head;
        const uchar b0 = byteAt(buffer, head);
        if (b0 == kHead0) {
            if (available < 2)
                break;
            if (byteAt(buffer, head + 1) == kHead1) {
                if (available < DataFrameSize) {
                    // The drive answers between frames, so an awaited echo
                    // whole behind this head ends a frame that lost bytes:
                    // it is taken now, not once 68 bytes are buffered (after
                    // the drive's last frame that may be never).
                    const int echoAt = awaitedEcho.isEmpty()
                                           ? -1
                                           : buffer.indexOf(awaitedEcho, head + 2);
                    if (echoAt < 0)
                        break;
                    if (taken)
                        *taken = buffer.mid(echoAt, awaitedEcho.size());
                    head = echoAt + awaitedEcho.size();
                    result = Cut::Echo;
                    break;
                }
                // A view: only the frame taken is copied.
                const QByteArray frame = QByteArray::fromRawData(buffer.constData() + head, DataFrameSize);
                // Checked before it is cut: a frame that lost a byte on the
                // line ends in the head of the next one, which must stay.
                if (isValidDataFrame(frame)) {
                    // A frame short by a byte of value A5 still passes its
                    // XOR, and then ends in the next frame's A5 with its CD
                    // following: the next frame, intact, is the one to take.
                    // So a frame ending in A5 waits for the byte after it.
                    // When the line stays quiet after it, it is whole.
                    if (byteAt(frame, DataFrameSize - 1) == kHead0) {
                        if (available == DataFrameSize && !lineQuiet)
                            break;
                        if (available > DataFrameSize
                            && byteAt(buffer, head + DataFrameSize) == kHead1) {
                            ++head;
                            continue;
                        }
                    }
                    if (taken)
                        *taken = buffer.mid(head, DataFrameSize);
                    head += DataFrameSize;
                    result = Cut::Frame;
                    break;
                }
            }
        } else if (b0 == kCommandHead && !awaitedEcho.isEmpty()) {
            const int n = qMin(available, awaitedEcho.size());
            if (buffer.mid(head, n) == awaitedEcho.left(n)) {
                if (n < awaitedEcho.size())
                    break;
                if (taken)
                    *taken = buffer.mid(head, n);
                head += n;
                result = Cut::Echo;
                break;
            }
        }
        ++head; // cannot start anything here
    }
    buffer.remove(0, head);
    return result;
}

QVector<ScopeFrameCodec::Sample> ScopeFrameCodec::decode(const QByteArray &frame, int channelCount,
                                                         const QList<uint> &channelKeys)
{
    QVector<Sample> samples;
    if (channelCount < 1 || channelCount > 4)
        return samples;
    // 32 samples do not divide by 3, so the last two are left out and each of the three channels
    // gets 10.
    const int count = channelCount == 3 ? 30 : 32;
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Samples begin after A5 CD and the unread byte: i = 0 reads bytes 3 and 4, i = 31 reads
        // 65 and 66, just short of the XOR at 67.
        const int low = 3 + 2 * i;
        if (low + 1 >= frame.size())
            continue;
        const int channel = i % channelCount;
        if (channel >= channelKeys.size())
            continue;
        const uint key = channelKeys.at(channel);
        if (key == 0)
            continue;
        // Low byte first: 34 12 gives 0x34 + 256 * 0x12 = 0x1234.
        const ushort value = static_cast<ushort>(byteAt(frame, low) + 256 * byteAt(frame, low + 1));
        samples.append({key, value});
    }
    return samples;
}
