#ifndef MODBUSRTU_H
#define MODBUSRTU_H

#include <QByteArray>
#include <QList>

// The byte layer of Modbus RTU as the engine uses it: CRC, the 8-byte request,
// the length of a reply from its first bytes, cutting replies out of a receive
// stream and decoding one reply. Pure functions, no state.
class ModbusRtu
{
public:
    static ushort crc16(const QByteArray &data);
    static bool checkCrc(const QByteArray &data);

    // station, function, register (high first), value or count (high first), CRC.
    static QByteArray request(uchar station, uchar funcCode, ushort modbusAddr, ushort data);

    // Length of the reply at the head of the buffer from its function byte:
    // 5 for an exception, byte count + 5 for function 3 (0 while the count has
    // not arrived), 8 for 6 and 0x10, 0 for a function the engine does not know.
    static int expectedLength(uchar funcByte, const QByteArray &buffer);

    // Cuts every complete reply off the head of the buffer. A head byte that is
    // not the station is dropped and sets foreignByteSeen; a matching head byte
    // clears it. An unknown function byte drops one byte. Leftovers stay.
    static QList<QByteArray> cutReplies(QByteArray &buffer, uchar station, bool &foreignByteSeen);

    // Checks and decodes one cut reply: function 3 gives the first register as
    // value and, for more than one register, the data bytes; 6 and 0x10 the
    // echoed value. False for a short reply, a foreign station, a bad CRC, an
    // exception, a bad byte count or an unknown function.
    static bool parseResponse(const QByteArray &reply, uchar station, ushort &value,
                              QByteArray &dataBytes);

    // The same for the replies to one known request: only its function (or
    // its exception) can answer it, and the length follows from the request,
    // not from a byte count that noise may have changed. 0 when the byte at
    // the buffer's head cannot start a reply to it.
    static int replyLength(const QByteArray &request, const QByteArray &buffer);
    static QList<QByteArray> cutRepliesTo(QByteArray &buffer, uchar station,
                                          const QByteArray &request, bool &foreignByteSeen);
    // A function 3 reply must carry exactly the registers asked for, a
    // function 6 reply must echo the register written.
    static bool parseReplyTo(const QByteArray &reply, uchar station, const QByteArray &request,
                             ushort &value, QByteArray &dataBytes);
    // Number of registers a function 3 request asks for, 0 for anything else.
    static int requestedRegisters(const QByteArray &request);
};

#endif // MODBUSRTU_H
