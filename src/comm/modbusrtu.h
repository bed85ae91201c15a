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

    // Checks and decodes one cut reply: function 3 gives the first register as
    // value and, for more than one register, the data bytes; 6 and 0x10 the
    // echoed value. False for a short reply, a foreign station, a bad CRC, an
    // exception, a bad byte count or an unknown function.
    static bool parseResponse(const QByteArray &reply, uchar station, ushort &value,
                              QByteArray &dataBytes);

    // Matching replies to the one request in flight (request: the 8 bytes
    // sent; scopeCommand: they were a scope command frame, whatever their
    // first byte, so any reply of its own length is taken). Only the
    // request's function (or its exception) can answer it, and the length
    // follows from the request, not from a byte count that noise may have
    // changed. 0 when the bytes at the buffer's head cannot start an answer.
    static int replyLength(const QByteArray &request, bool scopeCommand, const QByteArray &buffer);
    // Whether a whole reply answers the request: its function or exception,
    // a function 3 reply exactly the registers asked for, a function 6 echo
    // the register written (its value is the one the drive stored).
    static bool answers(const QByteArray &reply, const QByteArray &request, bool scopeCommand);
    // A function 6 echo carrying the register and the value written.
    static bool echoesValue(const QByteArray &reply, const QByteArray &request);
    // Cuts the answers to the request off the head of the buffer. A head byte
    // that is not the station is dropped and sets foreignByteSeen; a matching
    // head byte clears it. A whole frame with a good CRC that does not answer
    // the request (a late reply, another request's echo, the echo of an
    // earlier write in lateEchoes) is skipped whole; one still arriving is
    // waited for whole. A damaged answer is cut (to be refused) unless an
    // answer may still follow it: then the bytes stay until it has come, or
    // the caller gives up.
    static QList<QByteArray> cutRepliesTo(QByteArray &buffer, uchar station,
                                          const QByteArray &request, bool scopeCommand,
                                          bool &foreignByteSeen,
                                          const QList<QByteArray> &lateEchoes = {});
    // parseResponse, and false as well for a reply that does not answer the request.
    static bool parseReplyTo(const QByteArray &reply, uchar station, const QByteArray &request,
                             bool scopeCommand, ushort &value, QByteArray &dataBytes);
    // Number of registers a function 3 request asks for, 0 for anything else.
    static int requestedRegisters(const QByteArray &request);
};

#endif // MODBUSRTU_H
