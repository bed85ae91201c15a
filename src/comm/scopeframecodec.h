#ifndef SCOPEFRAMECODEC_H
#define SCOPEFRAMECODEC_H

#include <QByteArray>
#include <QList>
#include <QVector>

// The scope frames: 8-byte command frames (0xAC, command, four parameter
// bytes, CRC low byte first) and the drive's 68-byte data frames (A5 CD, one
// byte not read, 32 little-endian samples, XOR of bytes 0 to 66).
class ScopeFrameCodec
{
public:
    enum { DataFrameSize = 68, CommandFrameSize = 8 };

    enum class Cut {
        NeedMore, // the head may start a frame or the awaited echo; wait for bytes
        Frame,    // one data frame taken off the head
        Echo,     // the awaited register-write echo taken off the head
    };

    struct Sample
    {
        uint key;
        ushort value;
    };

    static QByteArray commandFrame(uchar command, uchar p1, uchar p2, uchar p3, uchar p4);
    // Command 0x42: address and value, each low byte first.
    static QByteArray writeRegisterFrame(ushort modbusAddr, ushort value);

    // Leaving scope mode: the read request 00 03 60 0D 00 01 to station 0,
    // which the drive answers with nothing.
    static QByteArray leaveFrame();
    // Command 0x34: the drive stops streaming.
    static QByteArray stopFrame();

    // A5 CD head, 68 bytes, and the last byte is the XOR of all before it.
    static bool isValidDataFrame(const QByteArray &frame);

    // Takes the next valid data frame or the awaited echo (when not empty)
    // off the head of the stream; bytes that can start neither, and the head
    // of a damaged frame, are dropped one by one, so a damaged frame costs
    // only itself. lineQuiet: nothing followed the buffered bytes for a
    // character time, or the stream has ended, so a frame held back for the
    // byte after it is taken.
    static Cut takeNext(QByteArray &buffer, const QByteArray &awaitedEcho, QByteArray *taken,
                        bool lineQuiet = false);

    // The buffer is a whole valid frame held back only for the byte after it
    // (it ends in A5, which may be the head of the next frame): taken once
    // the line stays quiet.
    static bool holdsFrame(const QByteArray &buffer);

    // The samples of one valid frame, dealt over the channels in channel order:
    // 32 samples for 1, 2 or 4 channels, 30 for 3, none for any other count.
    // A channel without a key in the list (or key 0) drops its samples.
    static QVector<Sample> decode(const QByteArray &frame, int channelCount,
                                  const QList<uint> &channelKeys);
};

#endif // SCOPEFRAMECODEC_H
