// Scope frames: command frames, cutting data frames and register-write echoes
// out of the stream, and dealing a frame's samples out to the channels.
#include "testmain.h"

#include "gvar.h"
#include "modbusprotocol.h"
#include "modbusrtu.h"
#include "myserialport.h"
#include "scopeframecodec.h"

#include <QSignalSpy>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// Checks the scope frame codec against hand-built byte streams, then the protocol engine against a
// pseudo-terminal. The helpers build 68-byte data frames, damage them in chosen ways and feed them
// in chunks through the cutter, collecting frames, echoes and whatever stays buffered. Qt Test
// runs a slot once per row of its _data twin, so column names and types must match the QFETCH
// calls; the metatype declared here lets lists of byte arrays be such a column. The engine test
// drives shared singletons, so it puts back the scope mode, the key list and the port when it
// ends.
Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// fromHex skips characters that are not hex digits, so the space in a literal such as "AC34000000
// 00A9B3" only separates groups and adds no byte.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// A valid data frame; sample i carries the value base + i.
QByteArray dataFrame(int base, bool goodXor = true)
{
    // Layout built here: head A5 CD, one free byte, 32 samples of two bytes at 3 to 66, and the
    // XOR of bytes 0 to 66 at 67.
    QByteArray frame(ScopeFrameCodec::DataFrameSize, '\0');
    frame[0] = char(0xA5);
    frame[1] = char(0xCD);
    frame[2] = char(0x5A);
    for (int i = 0; i < 32; ++i) {
        const ushort v = ushort(base + i);
        // Low byte first: with base 0x1A5, sample 0 puts A5 at byte 3 and 01 at byte 4. The tests
        // that drop an A5 rely on this position.
        frame[3 + 2 * i] = char(v & 0xFF);
        frame[4 + 2 * i] = char(v >> 8);
    }
    uchar x = 0;
    for (int i = 0; i < 67; ++i)
        x ^= uchar(frame.at(i));
    // Flipping one bit of the XOR byte spoils the check and leaves head, length and samples as
    // they were.
    frame[67] = char(goodXor ? x : x ^ 0x01);
    return frame;
}

// The frame with byte 2 (not interpreted) set so that its XOR byte is xorByte.
QByteArray withXorByte(QByteArray frame, uchar xorByte)
{
    // XORing byte 2 with the old and the new check value shifts the XOR of bytes 0 to 66 by the
    // same amount, so the frame stays valid. For dataFrame(0x100) the check byte is 0x32; asking
    // for 0xA5 turns byte 2 into 5A ^ 32 ^ A5 = CD. This must come before byte 67 is overwritten,
    // because the old value is read from there.
    frame[2] = char(uchar(frame.at(2)) ^ uchar(frame.at(67)) ^ xorByte);
    frame[67] = char(xorByte);
    return frame;
}

// Takes its argument by value because QByteArray::remove edits in place; the caller's intact frame
// can still be used for the expected result.
QByteArray without(QByteArray bytes, int index)
{
    return bytes.remove(index, 1);
}

struct CutResult
{
    QList<QByteArray> frames;
    QList<QByteArray> echoes;
    // Doubles as the receive buffer while cutting; what the cutter has not consumed at the end is
    // compared with the expected rest.
    QByteArray leftover;
};

// An empty chunk stands for a line that stays quiet after what came before.
CutResult cutAll(const QList<QByteArray> &chunks, const QByteArray &echo)
{
    CutResult r;
    for (const QByteArray &chunk : chunks) {
        r.leftover.append(chunk);
        // One chunk can complete several frames, so cutting goes on until the cutter asks for
        // more. Every other result has to shorten the buffer, or this loop would not end.
        for (;;) {
            QByteArray taken;
            // The last argument tells the cutter that the line is quiet. An empty chunk adds no
            // bytes, so such a pass shows what the silence alone releases.
            const auto cut = ScopeFrameCodec::takeNext(r.leftover, echo, &taken, chunk.isEmpty());
            if (cut == ScopeFrameCodec::Cut::NeedMore)
                break;
            (cut == ScopeFrameCodec::Cut::Frame ? r.frames : r.echoes).append(taken);
        }
    }
    return r;
}

} // namespace

class TestScopeFrames : public QObject
{
    Q_OBJECT

private slots:
    void commandFrames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("stop") << ScopeFrameCodec::commandFrame(ScopeCommand::StopStreaming, 0, 0, 0, 0)
                              << hex("AC34000000 00A9B3");
        // The expected bytes are written out in full, CRC included, so this row and the one before
        // it do not depend on the test's own CRC call.
        QTest::newRow("enter") << ScopeFrameCodec::commandFrame(ScopeCommand::EnterScopeMode, 0x00,
                                                                0x30, 0, 0)
                               << hex("AC41003000002477");
        const QByteArray write = ScopeFrameCodec::writeRegisterFrame(0x010A, 0xFFFE);
        // Register 0x010A goes out as 0A 01 and value 0xFFFE as FE FF. The CRC covers these six
        // bytes and follows them, low byte first.
        QByteArray expected = hex("AC420A01FEFF");
        const ushort crc = ModbusRtu::crc16(expected);
        expected.append(char(crc & 0xFF)).append(char(crc >> 8));
        QTest::newRow("write register, little-endian") << write << expected;
    }
    void commandFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
    }

    void takeNext_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QByteArray>("echo");
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<int>("echoes");
        QTest::addColumn<QByteArray>("leftover");

        const QByteArray f1 = dataFrame(0x100);
        const QByteArray f2 = dataFrame(0x200);
        const QByteArray f3 = dataFrame(0x300);
        const QByteArray echo = ScopeFrameCodec::writeRegisterFrame(0x010A, 50);
        using Frames = QList<QByteArray>;

        QTest::newRow("two frames and 10 bytes of a third")
            << Frames{f1 + f2 + f3.left(10)} << QByteArray() << Frames{f1, f2} << 0 << f3.left(10);
        // The stray A5 right before the real head checks that a lone first head byte does not make
        // the cutter skip the frame behind it.
        QTest::newRow("garbage before a frame") << Frames{hex("0102A5") + f1}
                                                << QByteArray() << Frames{f1} << 0 << QByteArray();
        QTest::newRow("frame split in three")
            << Frames{f1.left(1), f1.mid(1, 40), f1.mid(41)} << QByteArray() << Frames{f1} << 0
            << QByteArray();
        QTest::newRow("echo between frames") << Frames{f1 + echo + f2} << echo << Frames{f1, f2} << 1
                                             << QByteArray();
        QTest::newRow("echo split across chunks")
            << Frames{f1 + echo.left(3), echo.mid(3) + f2} << echo << Frames{f1, f2} << 1
            << QByteArray();
        QTest::newRow("echo not awaited is dropped") << Frames{f1 + echo + f2}
                                                     << QByteArray() << Frames{f1, f2} << 0 << QByteArray();
        QByteArray other = echo;
        // Byte 4 is the low byte of the value, 50 in the awaited echo. The CRC is left as it was;
        // the point is only that the bytes differ from the awaited ones.
        other[4] = char(51);
        QTest::newRow("different echo is dropped") << Frames{f1 + other + f2} << echo
                                                   << Frames{f1, f2} << 0 << QByteArray();
        // Five of the eight echo bytes could still become the awaited echo, so they must stay
        // buffered and not be dropped as garbage.
        QTest::newRow("echo head waits") << Frames{echo.left(5)} << echo << Frames{} << 0
                                         << echo.left(5);

        // A damaged byte costs its own frame only; the next one is intact.
        QTest::newRow("frame short by one byte") << Frames{without(f1, 30) + f2 + f3} << QByteArray()
                                                 << Frames{f2, f3} << 0 << QByteArray();
        // The 68th byte is now the A5 that opens f2, while f1 needs 0x32 there. The XOR fails, and
        // the cutter must find f2 again from inside the bytes it just checked.
        QTest::newRow("frame short by its last byte") << Frames{f1.left(67) + f2} << QByteArray()
                                                      << Frames{f2} << 0 << QByteArray();
        // The pieces are 60, 27 and 48 bytes. The second one completes 68 bytes that fail the
        // check, and the 20 bytes of f2 already buffered must survive that.
        QTest::newRow("frame short by one byte, read in pieces")
            << Frames{without(f1, 30).left(60), without(f1, 30).mid(60) + f2.left(20), f2.mid(20)}
            << QByteArray() << Frames{f2} << 0 << QByteArray();
        QByteArray flipped = f1;
        // Byte 40 is the high byte of sample 18, so head and length stay right and only the XOR
        // can reveal the damage.
        flipped[40] = char(uchar(flipped.at(40)) ^ 0x10);
        QTest::newRow("frame with a flipped byte") << Frames{flipped + f2} << QByteArray()
                                                   << Frames{f2} << 0 << QByteArray();
        QTest::newRow("frame short by one byte before an echo")
            << Frames{without(f1, 30) + echo + f2} << echo << Frames{f2} << 1 << QByteArray();
        // Sample 0 of this frame is 0x01A5: losing its A5 leaves the XOR good.
        const QByteArray a5 = dataFrame(0x1A5);
        // The 67 bytes left plus the A5 that opens f2 make 68 bytes with a correct XOR. Only the
        // CD behind them shows that this A5 is a head, so the cutter has to look one byte past a
        // frame that ends in A5.
        QTest::newRow("frame short by a byte of value A5")
            << Frames{without(a5, 3) + f2} << QByteArray() << Frames{f2} << 0 << QByteArray();
        // After the first piece the buffer holds exactly those 68 valid-looking bytes. Handing
        // them out at once would deliver shifted samples and take the head off f2.
        QTest::newRow("frame short by a byte of value A5, read in pieces")
            << Frames{without(a5, 3) + f2.left(1), f2.mid(1)} << QByteArray() << Frames{f2} << 0
            << QByteArray();
        const QByteArray endsA5 = withXorByte(f1, 0xA5);
        // The counterpart of the rows above: this frame is whole, but with nothing behind it it
        // cannot be told from a short one, so it is held complete.
        QTest::newRow("frame ending in A5 waits for the next byte")
            << Frames{endsA5} << QByteArray() << Frames{} << 0 << endsA5;
        // Here the byte after the held frame is A5, not CD, which settles that the frame's own
        // last byte was its XOR.
        QTest::newRow("frame ending in A5, then a frame") << Frames{endsA5, f2} << QByteArray()
                                                          << Frames{endsA5, f2} << 0 << QByteArray();
        // The stream may stop right after such a frame.
        const QByteArray quiet;
        // No following byte will come, so silence has to settle the case: f1 is cut at once, the
        // held frame on the quiet pass.
        QTest::newRow("frame ending in A5, then a quiet line")
            << Frames{f1, endsA5, quiet} << QByteArray() << Frames{f1, endsA5} << 0 << QByteArray();
        QTest::newRow("frame ending in A5, quiet, then a frame")
            << Frames{endsA5, quiet, f2} << QByteArray() << Frames{endsA5, f2} << 0 << QByteArray();
        // An echo starts with AC, so it too proves that the A5 before it belongs to the frame.
        QTest::newRow("frame ending in A5, then its echo")
            << Frames{endsA5 + echo} << echo << Frames{endsA5} << 1 << QByteArray();
        // Silence releases only a complete frame. The 40 bytes must be kept, or the 28 that follow
        // would be useless.
        QTest::newRow("quiet line inside a frame waits for the rest")
            << Frames{f1.left(40), quiet, f1.mid(40)} << QByteArray() << Frames{f1} << 0 << QByteArray();
        QTest::newRow("quiet line after a fragment keeps it")
            << Frames{f1.left(40), quiet} << QByteArray() << Frames{} << 0 << f1.left(40);
        // An echo behind a frame that lost bytes, with fewer than a frame's
        // bytes buffered: matched as soon as it is whole.
        QTest::newRow("echo behind a fragment") << Frames{f1.left(30) + echo} << echo << Frames{} << 1
                                                << QByteArray();
        // The first piece leaves 33 bytes buffered and the second makes 38. The match must find
        // the echo behind the fragment and drop the fragment with it, as the leftover is empty.
        QTest::newRow("echo behind a fragment, in pieces")
            << Frames{f1.left(30) + echo.left(3), echo.mid(3)} << echo << Frames{} << 1 << QByteArray();
        QTest::newRow("echo behind a fragment, then a frame")
            << Frames{f1.left(50) + echo, f2} << echo << Frames{f2} << 1 << QByteArray();
        // Without an exact match, bytes that look like an echo may as well be samples of an
        // unfinished frame, so all 38 stay until more arrives.
        QTest::newRow("fragment before another echo waits")
            << Frames{f1.left(30) + other} << echo << Frames{} << 0 << f1.left(30) + other;
        QTest::newRow("fragment before an echo not awaited waits")
            << Frames{f1.left(30) + echo} << QByteArray() << Frames{} << 0 << f1.left(30) + echo;
    }
    void takeNext()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QByteArray, echo);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(int, echoes);
        QFETCH(QByteArray, leftover);
        const CutResult r = cutAll(chunks, echo);
        // The count is checked first; QCOMPARE returns from the slot on a mismatch, so the
        // indexing below stays in range.
        QCOMPARE(r.frames.size(), frames.size());
        for (int i = 0; i < frames.size(); ++i)
            QCOMPARE(r.frames.at(i).toHex(' '), frames.at(i).toHex(' '));
        QCOMPARE(r.echoes.size(), echoes);
        for (const QByteArray &e : r.echoes)
            QCOMPARE(e, echo);
        QCOMPARE(r.leftover.toHex(), leftover.toHex());
    }

    // Through the engine on a pseudo-terminal: a stream that stops after a
    // frame ending in A5 still delivers that frame's samples.
    void lastFrameOfAStreamIsDelivered_data()
    {
        QTest::addColumn<QList<QByteArray>>("stream");
        QTest::addColumn<int>("samples");
        QTest::addColumn<bool>("stopAtOnce"); // the run stops before a character time passes
        const QByteArray endsA5 = withXorByte(dataFrame(0x400), 0xA5);
        QTest::newRow("one frame ending in A5") << QList<QByteArray>{endsA5} << 32 << false;
        QTest::newRow("a frame, then one ending in A5")
            << QList<QByteArray>{dataFrame(0x100) + endsA5} << 64 << false;
        // Each list entry is one write to the line. Two entries make the engine meet the held
        // frame in a later read than the frame before it.
        QTest::newRow("ending in A5, read apart from the frame before")
            << QList<QByteArray>{dataFrame(0x100), endsA5} << 64 << false;
        QTest::newRow("ending in A5, then the stop") << QList<QByteArray>{endsA5} << 32 << true;
    }
    void lastFrameOfAStreamIsDelivered()
    {
        QFETCH(QList<QByteArray>, stream);
        QFETCH(int, samples);
        QFETCH(bool, stopAtOnce);
        const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        // The slave side can be opened only after grantpt and unlockpt.
        QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        // A failed QVERIFY returns from the slot early, so descriptors are closed by destructors
        // and not by code at the end.
        struct Close {
            int fd;
            ~Close() { ::close(fd); }
        } closeMaster{master};
        const QString path = QString::fromLocal8Bit(ptsname(master));
        termios t;
        const int slave = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0 && tcgetattr(slave, &t) == 0);
        // Raw mode keeps the terminal layer from echoing or translating bytes; binary frames would
        // otherwise arrive altered.
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
        Close closeSlave{slave};

        ModbusProtocol *engine = ModbusProtocol::instance();
        MySerialPort *port = MySerialPort::instance();
        port->setPortName(path);
        // At 300 baud a character takes over 30 ms: time to stop first.
        port->setBaudRate(stopAtOnce ? 300 : 115200);
        QVERIFY(port->open(QIODevice::ReadWrite));
        GVar *g = GVar::instance();
        // Declared after the two Close guards and therefore destroyed before them: scope mode ends
        // and the port is closed while both ends of the terminal are still open.
        struct Leave {
            GVar *g;
            MySerialPort *port;
            ~Leave()
            {
                g->scopeDriverMode = false;
                g->scopeAddrList.clear();
                port->close();
            }
        } leave{g, port};
        g->scopeDriverMode = true;
        // One channel with one key means every sample yields one signal, so a frame counts as 32.
        g->scopeChannelCount = 1;
        g->scopeAddrList = {0x206004};
        // Attached before anything is written, so no sample signal can be missed.
        QSignalSpy spy(engine, &ModbusProtocol::sigUpdateData);
        if (stopAtOnce) {
            QCOMPARE(::write(master, stream.first().constData(), size_t(stream.first().size())),
                     ssize_t(stream.first().size()));
            QElapsedTimer clock;
            clock.start();
            // Polls in steps of at most 1 ms and leaves as soon as all 68 bytes are buffered; a
            // fixed wait could let the quiet time pass and release the frame by itself. The
            // one-second limit keeps a lost write from hanging the test.
            while (engine->scopeBuffer.size() < ScopeFrameCodec::DataFrameSize && clock.elapsed() < 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QCOMPARE(spy.count(), 0); // held
            // The count is compared right after this call without running the event loop, so the
            // held samples must be signalled before it returns.
            engine->deliverHeldScopeFrame();
            QCOMPARE(spy.count(), samples);
        }
        // The stop case has already written its frame above and loops over an empty list here.
        for (const QByteArray &chunk : stopAtOnce ? QList<QByteArray>() : stream) {
            QCOMPARE(::write(master, chunk.constData(), size_t(chunk.size())), ssize_t(chunk.size()));
            // Runs the event loop so that this chunk is read before the next one is written.
            QTest::qWait(20);
        }
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), samples, 1000);
        // The last sample is the last of the frame ending in A5.
        QCOMPARE(spy.last().at(1).value<ushort>(), ushort(0x400 + 31));
    }

    // The fixture's premise: a frame that lost an A5 byte passes its XOR.
    void lostA5KeepsTheXor()
    {
        // The XOR byte of this frame is 0x52. Without the A5 the other bytes give 52 ^ A5 = F7;
        // the old 0x52 now counts as data and makes it A5, which is just the byte appended.
        const QByteArray shortFrame = dataFrame(0x1A5).remove(3, 1) + char(0xA5);
        QVERIFY(ScopeFrameCodec::isValidDataFrame(shortFrame));
    }

    void validity_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("valid");
        QTest::newRow("good") << dataFrame(7) << true;
        QTest::newRow("bad xor") << dataFrame(7, false) << false;
        QByteArray head = dataFrame(7);
        head[1] = char(0xCC);
        QTest::newRow("bad head") << head << false;
        QTest::newRow("short") << dataFrame(7).left(67) << false;
    }
    void validity()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, valid);
        QCOMPARE(ScopeFrameCodec::isValidDataFrame(frame), valid);
    }

    // Samples dealt out in channel order; sample i carries 1000 + i.
    void decode_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<uint>>("keys");
        QTest::addColumn<QList<uint>>("perKeyCounts"); // parallel to keys
        QTest::newRow("one channel") << 1 << QList<uint>{0x206004} << QList<uint>{32};
        QTest::newRow("two channels") << 2 << QList<uint>{0x206004, 0x206006}
                                      << QList<uint>{16, 16};
        QTest::newRow("three channels") << 3 << QList<uint>{0x206004, 0x206005, 0x206006}
                                        << QList<uint>{10, 10, 10};
        QTest::newRow("four channels") << 4
                                       << QList<uint>{0x206004, 0x206005, 0x206006, 0x206007}
                                       << QList<uint>{8, 8, 8, 8};
        // The second channel has no key, so its 16 samples must vanish and not be credited to the
        // first.
        QTest::newRow("list shorter than channel count")
            << 2 << QList<uint>{0x206004} << QList<uint>{16};
        // For a channel count of zero, as for five below, no sample may be dealt out even though a
        // key is given.
        QTest::newRow("no channel") << 0 << QList<uint>{0x206004} << QList<uint>{0};
        QTest::newRow("five channels") << 5 << QList<uint>{0x206004} << QList<uint>{0};
    }
    void decode()
    {
        QFETCH(int, channels);
        QFETCH(QList<uint>, keys);
        QFETCH(QList<uint>, perKeyCounts);
        const auto samples = ScopeFrameCodec::decode(dataFrame(1000), channels, keys);
        // Appending keeps each key's samples in the order decode returned them, which the position
        // check below depends on.
        QHash<uint, QList<int>> byKey;
        for (const auto &s : samples)
            byKey[s.key].append(s.value);
        for (int k = 0; k < keys.size(); ++k) {
            // A key without samples gives an empty list, which is what the rows expecting a count
            // of 0 compare against.
            const QList<int> values = byKey.value(keys.at(k));
            // With three channels, entry 2 of channel index 1 must be 1000 + 1 + 2 * 3 = 1007.
            QCOMPARE(values.size(), int(perKeyCounts.at(k)));
            // Channel k gets samples k, k + n, k + 2n, ... in sample order.
            for (int j = 0; j < values.size(); ++j)
                QCOMPARE(values.at(j), 1000 + k + j * channels);
        }
        // Three channels: the samples at bytes 63 to 66 are never used.
        if (channels == 3) {
            for (const auto &s : samples)
                QVERIFY(s.value < 1000 + 30);
        }
    }

    void keyZeroDropsItsChannel()
    {
        // With base 0, a sample's value is its index: the even ones belong to the channel with key
        // 0 and disappear, the 16 odd ones remain. The dropped channel still takes its turn,
        // otherwise even values would reach the second key.
        const auto samples = ScopeFrameCodec::decode(dataFrame(0), 2, {0, 0x206006});
        QCOMPARE(samples.size(), 16);
        for (const auto &s : samples) {
            QCOMPARE(s.key, 0x206006u);
            QCOMPARE(s.value % 2, 1);
        }
    }
};

MV_TEST_MAIN(TestScopeFrames)
#include "tst_scopeframes.moc"
