// The Modbus RTU byte layer: CRC, request building, cutting replies out of the
// receive stream and decoding them, and what the engine emits for a reply.
#include "testmain.h"

#include "gvar.h"
#include "modbusprotocol.h"
#include "modbusrtu.h"

#include <QSignalSpy>

// Lets a test column carry a list of frames, which cutRepliesTo_data uses for its chunks, replies
// and late echoes.
Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// fromHex skips characters that are not hex digits and reports nothing, so a mistyped digit
// shortens the frame instead of failing here.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Bytes with their CRC appended, low byte first.
QByteArray withCrc(const QByteArray &bytes)
{
    // The checksum comes from the code under test, so rows built with withCrc show that the
    // functions agree with each other. The frames written out in full, such as 010300000001840A in
    // checkCrc and package, tie that agreement to fixed bytes.
    const ushort crc = ModbusRtu::crc16(bytes);
    QByteArray out = bytes;
    // For the CRC 0x0A84 this appends 84 and then 0A.
    out.append(char(crc & 0xFF));
    out.append(char(crc >> 8));
    return out;
}

// A string literal picks this overload over the QByteArray one, so its text is read as hex:
// withCrc("0103021234") is 5 bytes plus 2 of CRC, not 10 characters plus 2.
QByteArray withCrc(const char *text)
{
    return withCrc(hex(text));
}

} // namespace

// Qt Test runs a slot once per row of the _data slot that shares its name;
// foreignFlagClearedByReply has no table and runs once. The slots climb from the checksum through
// building and parsing single frames to cutting a stream and the signal sent for a reply. The
// package and unPackage slots work through the GVar and ModbusProtocol instances that the whole
// run shares, so what they set there outlives a row.
class TestModbusFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // initTestCase runs before the first row of any slot, so the list type is registered
        // before a table uses it.
        qRegisterMetaType<QList<QByteArray>>();
        ModbusProtocol::instance();
    }

    void crc_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("crc");
        // No bytes leave the CRC register at its start value, 0xFFFF.
        QTest::newRow("empty") << QByteArray() << 0xFFFF;
        // 0x4B37 is the published check value of CRC-16/MODBUS for these nine characters; it fixes
        // polynomial, start value and bit order together.
        QTest::newRow("check string") << QByteArray("123456789") << 0x4B37;
        QTest::newRow("read register 0") << hex("010300000001") << 0x0A84;
        // Frames that begin with 0xAC carry the same CRC as Modbus requests, taken over all six
        // bytes before it.
        QTest::newRow("stop streaming") << hex("AC3400000000") << 0xB3A9;
        QTest::newRow("enter scope mode") << hex("AC4100300000") << 0x7724;
        QTest::newRow("leave scope mode") << hex("0003600D0001") << 0x180A;
    }
    void crc()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, crc);
        QCOMPARE(int(ModbusProtocol::getCRC(bytes)), crc);
    }

    void checkCrc_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        // The checksum here does match, and the frame must still fail for its length. For the
        // single byte FF, 0xFFFF xor 0xFF is 0xFF00, and eight shifts with a zero low bit give
        // 0x00FF, sent as FF 00.
        QTest::newRow("three bytes") << hex("FFFF00") << false;
        QTest::newRow("good frame") << hex("010300000001840A") << true;
        QTest::newRow("good reply") << withCrc("0103021234") << true;
        QByteArray flipped = withCrc("0103021234");
        // Byte 3 is the high data byte; 0x12 becomes 0x13, a single changed bit under an unchanged
        // CRC.
        flipped[3] = char(0x13);
        QTest::newRow("flipped data bit") << flipped << false;
        QByteArray swapped = withCrc("0103021234");
        // Bytes 5 and 6 are the CRC of this 7-byte frame, so the data stays intact and just the
        // checksum order is wrong.
        std::swap(swapped.data()[5], swapped.data()[6]);
        QTest::newRow("crc high byte first") << swapped << false;
    }
    void checkCrc()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QCOMPARE(ModbusProtocol::checkCRC(bytes), ok);
    }

    void package_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<bool>("scopeDriver");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("read register 0") << 1 << false << 0x0000 << 1 << 3 << hex("010300000001840A");
        QTest::newRow("read at station 5") << 5 << false << 0x600D << 1 << 3 << withCrc("0503600D0001");
        // Address and value both have their top bit set. The int columns hold them unsigned, and
        // the casts in package() bring them back to 16 bits without sign trouble.
        QTest::newRow("write high register") << 1 << false << 0x810A << 0xFFFE << 6
                                             << withCrc("0106810AFFFE");
        // In scope driver mode a write changes shape: AC 42 replaces station and function, and
        // both words go low byte first, so 0x8010 becomes 10 80 and 0x1234 becomes 34 12.
        QTest::newRow("scope write becomes 0x42") << 1 << true << 0x8010 << 0x1234 << 6
                                                  << withCrc("AC4210803412");
        // The mode affects writes alone: a read keeps the station, function 3 and high byte first.
        QTest::newRow("scope read stays Modbus") << 1 << true << 0x6004 << 1 << 3
                                                 << withCrc("010360040001");
    }
    void package()
    {
        QFETCH(int, station);
        QFETCH(bool, scopeDriver);
        QFETCH(int, address);
        QFETCH(int, data);
        QFETCH(int, function);
        QFETCH(QByteArray, frame);
        GVar *g = GVar::instance();
        // package() takes no station or mode argument; it picks both up from these global fields,
        // so they must be set before the call.
        g->driverID = uchar(station);
        g->scopeDriverMode = scopeDriver;
        const QByteArray built = ModbusProtocol::instance()->package(ushort(address), ushort(data),
                                                                     uchar(function));
        // The defaults go back before the comparisons, because a failing QCOMPARE returns at once
        // and would leave station 5 or scope mode set for the slots that follow.
        g->driverID = 1;
        g->scopeDriverMode = false;
        // Comparing spaced hex text makes a failure show the differing bytes.
        QCOMPARE(built.toHex(' '), frame.toHex(' '));
        QCOMPARE(built.size(), 8);
    }

    void parseResponse_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("dataBytes");
        // A single register is reported through the value alone; the data bytes stay empty.
        QTest::newRow("one register") << withCrc("0103021234") << true << 0x1234 << QByteArray();
        // With more than one register the value is the first one, 0x1234, and the data bytes hold
        // the whole payload, that first register included.
        QTest::newRow("two registers") << withCrc("0103041234ABCD") << true << 0x1234
                                       << hex("1234ABCD");
        QTest::newRow("byte count 0") << withCrc("010300") << false << 0 << QByteArray();
        QTest::newRow("byte count 1") << withCrc("01030112") << false << 0 << QByteArray();
        // The CRC is good, but the count promises 4 data bytes and 2 are there, so the count has
        // to be checked against the reply's size.
        QTest::newRow("count beyond reply") << withCrc("0103041234") << false << 0 << QByteArray();
        QTest::newRow("exception") << withCrc("018302") << false << 0 << QByteArray();
        // In an echo the value is read from bytes 4 and 5, behind the register address.
        QTest::newRow("write echo") << withCrc("0106810A0032") << true << 0x0032 << QByteArray();
        // For function 0x10 those same bytes hold the number of registers written, so the value is
        // 2 and not register content.
        QTest::newRow("multiple write echo") << withCrc("011081000002") << true << 0x0002
                                             << QByteArray();
        // The frame is intact but comes from station 2, while the test asks for station 1.
        QTest::newRow("other station") << withCrc("0203021234") << false << 0 << QByteArray();
        QByteArray bad = withCrc("0103021234");
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x01);
        QTest::newRow("bad crc") << bad << false << 0 << QByteArray();
        QTest::newRow("unknown function") << withCrc("0107021234") << false << 0 << QByteArray();
        QTest::newRow("four bytes") << hex("01030212") << false << 0 << QByteArray();
    }
    void parseResponse()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(int, value);
        QFETCH(QByteArray, dataBytes);
        // Both outputs start with junk. A refused reply must come back with 0 and no bytes, so a
        // parser that left its outputs untouched on failure would be caught.
        ushort v = 0xAAAA;
        QByteArray bytes("stale");
        QCOMPARE(ModbusRtu::parseResponse(reply, 1, v, bytes), ok);
        QCOMPARE(int(v), value);
        QCOMPARE(bytes.toHex(), dataBytes.toHex());
    }

    // The receive stream, chunk by chunk, against the request in flight:
    // which replies are cut, whether each answers the request, what stays
    // buffered, and whether a foreign head byte was seen last.
    void cutRepliesTo_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("scopeCommand");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<QList<bool>>("accepted");
        QTest::addColumn<QByteArray>("leftover");
        QTest::addColumn<bool>("foreign");
        // Writes given up earlier, whose echo may still come late.
        QTest::addColumn<QList<QByteArray>>("lateEchoes");

        // This read asks for one register, so its answer is 7 bytes: 3 of head, 2 of data, 2 of
        // CRC. The frames a and late both fit that; wide carries two registers and is 9 bytes
        // long.
        const QByteArray read = withCrc("010300000001");
        const QByteArray a = withCrc("0103021234");
        const QByteArray late = withCrc("0103020077");
        const QByteArray wide = withCrc("01030400050006");
        const QByteArray write = withCrc("0106810A0032");
        // The same bytes as the request above, since a drive confirms a single write by repeating
        // it.
        const QByteArray w = withCrc("0106810A0032");
        const QByteArray ex = withCrc("018302");
        QByteArray flipped = a;
        // The byte count stays 2, so the frame still measures 7 bytes and just its CRC fails.
        flipped[3] = char(flipped.at(3) ^ 0x10);
        QByteArray corrupted = a;
        // The count now claims 240 data bytes, which would make a frame of 245.
        corrupted[2] = char(0xF0);
        const QByteArray none;
        using Bytes = QList<QByteArray>;
        using Verdicts = QList<bool>;

        QTest::newRow("whole reply") << 1 << read << false << Bytes{a} << Bytes{a} << Verdicts{true}
                                     << none << false << Bytes{};
        QTest::newRow("split in two") << 1 << read << false << Bytes{a.left(3), a.mid(3)}
                                      << Bytes{a} << Verdicts{true} << none << false << Bytes{};
        QTest::newRow("split in three") << 1 << read << false
                                        << Bytes{a.left(1), a.mid(1, 4), a.mid(5)} << Bytes{a}
                                        << Verdicts{true} << none << false << Bytes{};
        // A late reply of the same shape cannot be told from the answer, as a read reply names no
        // register. Both are cut, in order of arrival, and both are accepted.
        QTest::newRow("late reply and the answer in one chunk")
            << 1 << read << false << Bytes{late + a} << Bytes{late, a} << Verdicts{true, true}
            << none << false << Bytes{};
        // The cut stops at the end of the reply; the four bytes behind it stay for the next read.
        QTest::newRow("reply and the head of the next")
            << 1 << read << false << Bytes{a + w.left(4)} << Bytes{a} << Verdicts{true}
            << w.left(4) << false << Bytes{};
        // The foreign bytes are skipped, and the flag ends false because a reply was cut after
        // them.
        QTest::newRow("three foreign bytes") << 1 << read << false << Bytes{hex("7F0203") + a}
                                             << Bytes{a} << Verdicts{true} << none << false << Bytes{};
        // Five bytes are enough to look at, so 02 is dropped as no station 1 head. The four that
        // remain are too few to judge and stay, with the flag still set.
        QTest::newRow("foreign bytes only") << 1 << read << false << Bytes{hex("0203040506")}
                                            << Bytes{} << Verdicts{} << hex("03040506") << true << Bytes{};
        // The station byte matches, but 07 is no function the cutter knows, so both bytes are
        // passed over to reach the reply.
        QTest::newRow("unknown function byte") << 1 << read << false << Bytes{hex("0107") + a}
                                               << Bytes{a} << Verdicts{true} << none << false << Bytes{};
        // An exception does answer the request, so it is cut and handed on; it is parseReplyTo
        // that refuses it.
        QTest::newRow("exception") << 1 << read << false << Bytes{ex} << Bytes{ex}
                                   << Verdicts{false} << none << false << Bytes{};
        // The frame is whole and its CRC is good, so it is removed from the buffer, yet one data
        // byte cannot hold a register and nothing is handed on.
        QTest::newRow("short byte count is no answer")
            << 1 << read << false << Bytes{withCrc("01030112")} << Bytes{} << Verdicts{} << none
            << false << Bytes{};
        QTest::newRow("four bytes wait") << 1 << read << false << Bytes{a.left(4)} << Bytes{}
                                         << Verdicts{} << a.left(4) << false << Bytes{};
        // With one data byte gone, 6 of the 7 bytes are there, and the cutter waits for a seventh
        // rather than giving up the frame.
        QTest::newRow("lost byte waits") << 1 << read << false << Bytes{a.left(3) + a.mid(4)}
                                         << Bytes{} << Verdicts{} << a.left(3) + a.mid(4) << false << Bytes{};
        // All 7 bytes are there, but the count disagrees with the request, so they are neither cut
        // nor dropped.
        QTest::newRow("corrupted byte count waits") << 1 << read << false << Bytes{corrupted}
                                                    << Bytes{} << Verdicts{} << corrupted << false << Bytes{};
        // Here count and request agree on 7 bytes, so the damaged frame is handed on and refused,
        // which tells the caller that an answer came but was bad.
        QTest::newRow("damaged answer is refused") << 1 << read << false << Bytes{flipped}
                                                   << Bytes{flipped} << Verdicts{false} << none
                                                   << false << Bytes{};
        // With an intact answer behind it, the damaged frame is dropped instead of being handed on
        // as a refusal.
        QTest::newRow("damaged late reply and the answer in one chunk")
            << 1 << read << false << Bytes{flipped + a} << Bytes{a} << Verdicts{true} << none
            << false << Bytes{};
        // A reply that cannot answer this request, whole and with a good CRC,
        // is passed over; the answer behind it is taken, however the reads
        // split them.
        QTest::newRow("late reply of another length, then the answer")
            << 1 << read << false << Bytes{wide + a} << Bytes{a} << Verdicts{true} << none
            << false << Bytes{};
        // The chunks are 7, 5 and 4 bytes. The first is exactly as long as the awaited answer but
        // belongs to the 9-byte frame, so it must not be cut as a damaged answer.
        QTest::newRow("late reply of another length, then the answer, split")
            << 1 << read << false << Bytes{wide.left(7), wide.mid(7) + a.left(3), a.mid(3)}
            << Bytes{a} << Verdicts{true} << none << false << Bytes{};
        QTest::newRow("write echo") << 1 << write << false << Bytes{w} << Bytes{w}
                                    << Verdicts{true} << none << false << Bytes{};
        // The reply is intact but has the wrong function for a write, so it is consumed without
        // being reported.
        QTest::newRow("read reply to a write is no answer")
            << 1 << write << false << Bytes{a} << Bytes{} << Verdicts{} << none << false << Bytes{};
        // The drive's own value for the register written (a clamped one).
        QTest::newRow("echo of another value answers the write")
            << 1 << withCrc("010600380005") << false << Bytes{withCrc("010600380004")}
            << Bytes{withCrc("010600380004")} << Verdicts{true} << none << false << Bytes{};
        // The same 0004 echo answered the write in the row above. Listed as a late echo it is
        // passed over, and the cutter goes on waiting for 0005.
        QTest::newRow("late echo of an earlier write, then the echo")
            << 1 << withCrc("010600380005") << false
            << Bytes{withCrc("010600380004"), withCrc("010600380005")}
            << Bytes{withCrc("010600380005")} << Verdicts{true} << none << false
            << Bytes{withCrc("010600380004")};
        // An echo that matches the request exactly wins over the late echo list; otherwise
        // repeating a write would leave it unanswered.
        QTest::newRow("late echo of the same write is the answer")
            << 1 << withCrc("010600380005") << false << Bytes{withCrc("010600380005")}
            << Bytes{withCrc("010600380005")} << Verdicts{true} << none << false
            << Bytes{withCrc("010600380005")};
        // Late frames read in pieces, the intact answer behind them: nothing
        // inside a late frame is taken for the head of an answer.
        QTest::newRow("late echo split after seven bytes, then the read reply")
            << 4 << withCrc("040300040001") << false
            << Bytes{hex("040600040360c8"), hex("86") + hex("0403028d8dd171")}
            << Bytes{hex("0403028d8dd171")} << Verdicts{true} << none << false << Bytes{};
        // The payload holds 04 86 11 22 C3, five bytes shaped like an exception to a write at
        // station 4, and all of them arrive in the first chunk.
        QTest::newRow("late wide read reply split, its data like an exception, then the echo")
            << 4 << withCrc("040600040360") << false
            << Bytes{hex("04030404861122c3"), hex("a3") + withCrc("040600040360")}
            << Bytes{withCrc("040600040360")} << Verdicts{true} << none << false << Bytes{};
        // Station 172 begins every request with 0xAC, as a scope command frame.
        QTest::newRow("station 172, echo of another register, then the echo")
            << 172 << withCrc("AC0600380005") << false
            << Bytes{withCrc("AC06003F0007"), withCrc("AC0600380005")}
            << Bytes{withCrc("AC0600380005")} << Verdicts{true} << none << false << Bytes{};
        QTest::newRow("station 172, read reply to a write is no answer")
            << 172 << withCrc("AC0600380005") << false << Bytes{withCrc("AC03021234")} << Bytes{}
            << Verdicts{} << none << false << Bytes{};
        // A scope command gives no Modbus length to hold a reply against, so the reply's own head
        // decides: function 06 means 8 bytes.
        QTest::newRow("scope command frame takes a reply of its own length")
            << 1 << withCrc("AC4100300000") << true << Bytes{w} << Bytes{w} << Verdicts{true}
            << none << false << Bytes{};
        // An empty request also leaves the length to the reply: a count of 4 gives 3 + 4 + 2 = 9
        // bytes.
        QTest::newRow("nothing sent yet takes a reply of its own length")
            << 1 << QByteArray() << false << Bytes{wide} << Bytes{wide} << Verdicts{true} << none
            << false << Bytes{};
    }
    void cutRepliesTo()
    {
        QFETCH(int, station);
        QFETCH(QByteArray, request);
        QFETCH(bool, scopeCommand);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<QByteArray>, replies);
        QFETCH(QList<bool>, accepted);
        QFETCH(QByteArray, leftover);
        QFETCH(bool, foreign);
        QFETCH(QList<QByteArray>, lateEchoes);
        // The buffer and the flag live across the chunks, as bytes left by one call are the start
        // of the next frame.
        QByteArray buffer;
        bool foreignSeen = false;
        QList<QByteArray> cut;
        for (const QByteArray &chunk : chunks) {
            buffer.append(chunk);
            // The call removes from the buffer what it cuts or skips, so appending the next chunk
            // continues right behind the leftover.
            cut += ModbusRtu::cutRepliesTo(buffer, uchar(station), request, scopeCommand,
                                           foreignSeen, lateEchoes);
        }
        QCOMPARE(cut, replies);
        QList<bool> verdicts;
        for (const QByteArray &reply : cut) {
            ushort value = 0;
            QByteArray dataBytes;
            // Cutting and judging are separate steps: a frame in the cut list may still be refused
            // here, as the exception and damaged answer rows expect.
            verdicts << ModbusRtu::parseReplyTo(reply, uchar(station), request, scopeCommand,
                                                value, dataBytes);
        }
        QCOMPARE(verdicts, accepted);
        QCOMPARE(buffer.toHex(), leftover.toHex());
        QCOMPARE(foreignSeen, foreign);
    }

    void foreignFlagClearedByReply()
    {
        const QByteArray read = withCrc("010300000001");
        QByteArray buffer = hex("7F0203");
        bool foreignSeen = false;
        ModbusRtu::cutRepliesTo(buffer, 1, read, false, foreignSeen);
        QVERIFY(buffer.size() == 3); // fewer than 5 bytes: untouched
        buffer.append(withCrc("0103021234"));
        // The buffer now holds 10 bytes: three foreign ones to skip, then a 7-byte reply whose cut
        // must leave the flag false.
        const auto cut = ModbusRtu::cutRepliesTo(buffer, 1, read, false, foreignSeen);
        QCOMPARE(cut.size(), 1);
        QVERIFY(!foreignSeen);
    }

    // The length of the answer at the head of the buffer, from the request.
    void replyLength_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("scopeCommand");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("length");
        const QByteArray read = withCrc("010300000001");
        const QByteArray read3 = withCrc("010300000003");
        QTest::newRow("read, count as asked") << read << false << hex("010302") << 7;
        // The count byte F2 is ignored in favour of the one register asked for, so a damaged count
        // cannot stretch the expected length.
        QTest::newRow("read, damaged count") << read << false << hex("0103F2") << 7;
        // Two bytes of head suffice, since the request supplies the count: 3 + 2 * 3 + 2 = 11.
        QTest::newRow("read of three") << read3 << false << hex("0103") << 11;
        QTest::newRow("exception to the read") << read << false << hex("0183") << 5;
        // Zero means that this head cannot belong to an answer to the request.
        QTest::newRow("echo to a read") << read << false << hex("0106") << 0;
        QTest::newRow("write echo") << withCrc("0106810A0032") << false << hex("0106") << 8;
        QTest::newRow("station 172 write") << withCrc("AC0600380005") << false << hex("AC06") << 8;
        QTest::newRow("station 172, read reply to a write") << withCrc("AC0600380005") << false
                                                           << hex("AC0302") << 0;
        // With a scope command in flight the count comes from the head instead: 3 + 4 + 2 = 9.
        QTest::newRow("scope command, read reply") << withCrc("AC4100300000") << true
                                                   << hex("AC0304") << 9;
    }
    void replyLength()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, scopeCommand);
        QFETCH(QByteArray, head);
        QFETCH(int, length);
        QCOMPARE(ModbusRtu::replyLength(request, scopeCommand, head), length);
    }

    // What leaves the engine for one cut reply, under the key in flight.
    void unPackage_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("byteData");
        QTest::addColumn<bool>("ok");
        QTest::newRow("one register") << withCrc("0103021234") << 0x1234 << QByteArray() << true;
        QTest::newRow("two registers") << withCrc("0103040102FFFE") << 0x0102 << hex("0102FFFE")
                                       << true;
        // For a refused reply the value is its function byte, here 0x03, and 0x83 or 0x86 for the
        // exceptions, so the receiver can tell what was refused.
        QTest::newRow("byte count 0") << withCrc("010300") << 0x03 << QByteArray() << false;
        QTest::newRow("exception to a read") << withCrc("018302") << 0x83 << QByteArray() << false;
        QTest::newRow("exception to a write") << withCrc("018603") << 0x86 << QByteArray() << false;
        QTest::newRow("write echo") << withCrc("0106810A0032") << 0x32 << QByteArray() << true;
        // With no second byte there is no function to report, so the value is 0.
        QTest::newRow("one byte") << hex("01") << 0 << QByteArray() << false;
    }
    void unPackage()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, value);
        QFETCH(QByteArray, byteData);
        QFETCH(bool, ok);
        ModbusProtocol *engine = ModbusProtocol::instance();
        // A reply does not carry the dictionary key; the engine reports the one held in
        // currentAddr, so it must be set before unPackage.
        GVar::instance()->currentAddr = 0x20810A;
        QSignalSpy spy(engine, &ModbusProtocol::sigUpdateData);
        engine->unPackage(reply);
        // A refused reply must emit the signal once too, with its last argument false.
        QCOMPARE(spy.count(), 1);
        const QList<QVariant> args = spy.takeFirst();
        QCOMPARE(args.at(0).toUInt(), 0x20810Au);
        QCOMPARE(int(args.at(1).value<ushort>()), value);
        QCOMPARE(args.at(2).toByteArray().toHex(), byteData.toHex());
        QCOMPARE(args.at(3).toBool(), ok);
    }

    void expectedLength_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("length");
        QTest::newRow("exception") << hex("0183") << 5;
        // The count is the third byte, so until it arrives the length is unknown and reported as
        // 0, the same result as for an unknown function.
        QTest::newRow("read, count not yet here") << hex("0103") << 0;
        QTest::newRow("read, count 2") << hex("010302") << 7;
        // The largest count gives 3 + 255 + 2 = 260, which must not wrap as an 8-bit sum would.
        QTest::newRow("read, count 255") << hex("0103FF") << 260;
        QTest::newRow("write") << hex("0106") << 8;
        QTest::newRow("multiple write") << hex("0110") << 8;
        QTest::newRow("unknown") << hex("0104") << 0;
    }
    void expectedLength()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, length);
        // Unlike replyLength this sees no request, just the reply's head. The function is read
        // from byte 1, so each row needs at least two bytes.
        QCOMPARE(ModbusRtu::expectedLength(uchar(head.at(1)), head), length);
    }
};

MV_TEST_MAIN(TestModbusFrames)
#include "tst_modbusframes.moc"
