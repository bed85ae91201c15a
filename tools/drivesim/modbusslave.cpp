#include "modbusslave.h"

#include "drivemodel.h"
#include "framecodec.h"
#include "ptyport.h"
#include "registerimage.h"
#include "scopestream.h"

#include <QTimer>

namespace {

constexpr int kMaxLogEntries = 200000;

// Plain char may be signed: without the cast 0xAC would read as -84 and match none of the
// comparisons below. The index must lie inside the array.
quint8 byteAt(const QByteArray &b, int i)
{
    return static_cast<quint8>(b.at(i));
}

quint16 be16(const QByteArray &b, int i)
{
    return static_cast<quint16>((byteAt(b, i) << 8) | byteAt(b, i + 1));
}

} // namespace

// The four collaborators are borrowed: nothing here deletes them, and they are used without null
// checks, so they have to outlive this object.
ModbusSlave::ModbusSlave(PtyPort *port, RegisterImage *image, DriveModel *drive, ScopeStream *scope,
                         QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_image(image)
    , m_drive(drive)
    , m_scope(scope)
{
    m_partialTimer = new QTimer(this);
    m_partialTimer->setSingleShot(true);
    // Covers the case where the line goes quiet. When more bytes do arrive late, onBytes reaches
    // the same decision from the timestamps.
    connect(m_partialTimer, &QTimer::timeout, this, &ModbusSlave::flushPartial);
    connect(m_port, &PtyPort::bytesReceived, this, &ModbusSlave::onBytes);
}

// Only the baud rate is compared, not parity or stop bits. A speed the port cannot name reads as 0
// and so matches no real rate.
bool ModbusSlave::speedMatches() const
{
    return m_port->line().baud == m_baud;
}

// With the defaults, 19200 baud and 10 bits per character give 3.5 * 520833 = 1822915 ns.
qint64 ModbusSlave::turnaroundNs() const
{
    if (m_turnaroundMs >= 0)
        return static_cast<qint64>(m_turnaroundMs * 1e6);
    return static_cast<qint64>(m_turnaroundChars * m_port->charNs());
}

qint64 ModbusSlave::gapNs() const
{
    // A receiver that resynchronises only after a long silence keeps
    // appending whatever arrives sooner to the partial frame.
    if (m_knobs.resyncMs >= 0)
        return static_cast<qint64>(m_knobs.resyncMs) * 1000000;
    // Bytes of one frame arrive together on a pseudo-terminal; a partial frame
    // that sees no continuation for this long is discarded.
    return qMax<qint64>(static_cast<qint64>(3.5 * m_port->charNs()), 20000000);
}

void ModbusSlave::addLog(const QByteArray &bytes, const QString &note, qint64 atNs)
{
    if (m_log.size() >= kMaxLogEntries)
        m_log.removeFirst();
    LogEntry e;
    e.ms = atNs / 1000000;
    e.bytes = bytes;
    e.note = note;
    m_log.append(e);
}

void ModbusSlave::onBytes(const QByteArray &bytes, qint64 atNs)
{
    // Stale leftovers must go before the new bytes are appended, or the start of an abandoned
    // request would be glued to the next one.
    if (!m_rx.isEmpty() && atNs - m_lastRxNs > gapNs())
        flushPartial();
    m_lastRxNs = atNs;
    m_rx.append(bytes);
    // A request is taken as received once its bytes would have crossed the line.
    const qint64 charNs = m_port->charNs();
    // Frames that arrive together end one after the other: two 8-byte requests at 520833 ns per
    // character end about 4.17 ms and 8.33 ms after atNs.
    qint64 endNs = atNs;
    for (;;) {
        const int need = frameLength(m_rx);
        if (need <= 0 || m_rx.size() < need)
            break;
        const QByteArray frame = m_rx.left(need);
        m_rx.remove(0, need);
        endNs += need * charNs;
        handleFrame(frame, endNs);
    }
    // Each batch that leaves a remainder restarts the wait. The division rounds down, so 1 is
    // added to keep the timer from firing before the gap is over.
    if (!m_rx.isEmpty())
        m_partialTimer->start(static_cast<int>(gapNs() / 1000000) + 1);
    else
        m_partialTimer->stop();
}

void ModbusSlave::flushPartial()
{
    if (m_rx.isEmpty())
        return;
    // Logged under the time its last bytes came, not the time it was given up.
    addLog(m_rx, QStringLiteral("fragment"), m_lastRxNs);
    m_rx.clear();
}

// Returns the full length including the CRC, or 0 while too few bytes are there to tell.
int ModbusSlave::frameLength(const QByteArray &buffer) const
{
    if (buffer.size() < 2)
        return 0;
    const quint8 function = byteAt(buffer, 1);
    // handleFrame repeats this test. The two must stay in step, or a frame would be cut by one
    // rule and handled by the other.
    if (byteAt(buffer, 0) == 0xAC && !(m_station == 0xAC && (function == 3 || function == 6)))
        return 8;
    if (function == 0x0F || function == 0x10) {
        if (buffer.size() < 7)
            return 0;
        // Seven header bytes, the data and two CRC bytes: a byte count of 4 makes 13.
        return 9 + byteAt(buffer, 6);
    }
    return 8;
}

void ModbusSlave::handleFrame(const QByteArray &frame, qint64 endNs)
{
    const qint64 at = m_port->now();
    // A pseudo-terminal delivers bytes intact whatever the speed, so a mismatch has to be tested
    // for; the CRC would not reveal it.
    if (!speedMatches()) {
        // At another speed the drive's receiver sees only garbage.
        addLog(frame, QStringLiteral("wrong-speed"), at);
        return;
    }
    if (!FrameCodec::crcValid(frame)) {
        addLog(frame, QStringLiteral("bad-crc"), at);
        return;
    }
    // An empty note marks an accepted frame.
    addLog(frame, QString(), at);
    const quint8 function = byteAt(frame, 1);
    if (byteAt(frame, 0) == 0xAC && !(m_station == 0xAC && (function == 3 || function == 6)))
        handleScope(frame, endNs);
    else
        handleModbus(frame, endNs);
}

// frameLength cuts these frames at 8 bytes, so the fixed offsets are in range. Only 0x42 is
// answered; unknown commands are ignored.
void ModbusSlave::handleScope(const QByteArray &frame, qint64 endNs)
{
    switch (byteAt(frame, 1)) {
    case 0x41:
        m_scope->enter();
        break;
    case 0x31:
        m_scope->selectChannels(frame.mid(2, 4));
        break;
    case 0x32:
        m_scope->setPeriod(byteAt(frame, 3));
        break;
    case 0x33:
        // The port looks at its stream source only when it pumps, so on an idle line a started
        // stream needs this kick.
        if (m_scope->start(m_port->now()))
            m_port->kick();
        break;
    case 0x34:
        if (!m_knobs.ignoreStop)
            m_scope->stop();
        break;
    case 0x42: {
        // Address and value little-endian; the drive echoes the frame unchanged,
        // whether or not the register took the value.
        const quint16 reg = static_cast<quint16>(byteAt(frame, 2) | (byteAt(frame, 3) << 8));
        const quint16 value = static_cast<quint16>(byteAt(frame, 4) | (byteAt(frame, 5) << 8));
        writeRegister(reg, value);
        // The knobs come after the write: a suppressed echo still leaves the register changed.
        if (m_knobs.silent)
            break;
        if (m_knobs.echoDrop > 0) {
            --m_knobs.echoDrop;
            break;
        }
        m_port->send(frame, endNs + turnaroundNs() + static_cast<qint64>(m_knobs.echoDelayMs) * 1000000);
        break;
    }
    default:
        break;
    }
}

quint8 ModbusSlave::writeRegister(quint16 reg, quint16 value, quint16 *stored)
{
    RegisterImage::Entry *e = m_image->entryForRegister(reg);
    if (!e)
        return 0x02;
    if (!e->writable)
        return 0x04;
    const auto bounds = m_knobs.clamp.constFind(e->key);
    if (bounds != m_knobs.clamp.constEnd())
        value = qBound(bounds->first, value, bounds->second);
    if (stored)
        *stored = value;
    const quint8 refused = m_drive->checkWrite(e->key, value);
    if (refused)
        return refused;
    e->value = value;
    m_drive->afterWrite(e->key, value);
    return 0;
}

void ModbusSlave::handleModbus(const QByteArray &frame, qint64 endNs)
{
    const quint8 station = byteAt(frame, 0);
    const quint8 function = byteAt(frame, 1);
    if (station == 0) {
        // Broadcast: writes are applied, nothing is answered. The read of the
        // status word at station 0 is how the program leaves scope mode.
        if (function == 6 && frame.size() == 8)
            writeRegister(be16(frame, 2), be16(frame, 4));
        else if (function == 3 && frame.size() == 8 && be16(frame, 2) == 0x600D)
            m_scope->leave();
        return;
    }
    if (station != m_station)
        return;
    if (function == 3 && frame.size() == 8) {
        const quint16 start = be16(frame, 2);
        const int count = be16(frame, 4);
        endNs += slowNs(start, count);
        if (count < 1 || count > m_maxRead) {
            exception(function, 0x03, endNs);
            return;
        }
        QByteArray out;
        out.append(static_cast<char>(m_station));
        out.append(static_cast<char>(3));
        out.append(static_cast<char>(count * 2));
        for (int i = 0; i < count; ++i) {
            const RegisterImage::Entry *e =
                start + i > 0xFFFF ? nullptr : m_image->entryForRegister(static_cast<quint16>(start + i));
            if (!e) {
                exception(function, 0x02, endNs);
                return;
            }
            out.append(static_cast<char>(e->value >> 8));
            out.append(static_cast<char>(e->value & 0xFF));
        }
        reply(out, endNs);
        return;
    }
    if (function == 6 && frame.size() == 8) {
        endNs += slowNs(be16(frame, 2), 1);
        quint16 stored = 0;
        const quint8 code = writeRegister(be16(frame, 2), be16(frame, 4), &stored);
        if (code) {
            exception(function, code, endNs);
        } else {
            QByteArray echo = frame.left(6);
            echo[4] = static_cast<char>(stored >> 8);
            echo[5] = static_cast<char>(stored & 0xFF);
            reply(echo, endNs);
        }
        return;
    }
    exception(function, 0x01, endNs);
}

qint64 ModbusSlave::slowNs(int start, int count)
{
    if (m_knobs.slowMs.isEmpty() || count < 1 || count > m_maxRead)
        return 0;
    int ms = 0;
    for (int reg = start; reg < start + count && reg <= 0xFFFF; ++reg) {
        if (const RegisterImage::Entry *e = m_image->entryForRegister(static_cast<quint16>(reg)))
            ms = qMax(ms, m_knobs.slowMs.value(e->key));
    }
    return static_cast<qint64>(ms) * 1000000;
}

void ModbusSlave::exception(quint8 function, quint8 code, qint64 endNs)
{
    QByteArray out;
    out.append(static_cast<char>(m_station));
    out.append(static_cast<char>(function | 0x80));
    out.append(static_cast<char>(code));
    reply(out, endNs);
}

QByteArray ModbusSlave::foreignFrame() const
{
    // A reply of the next station, with no byte equal to our own address, so
    // that a master resynchronising byte by byte skips all of it.
    const quint8 other = static_cast<quint8>(m_station % 247 + 1);
    // Each data value changes the CRC bytes too, so several are tried. If none qualifies the
    // result is empty and reply puts nothing in front.
    for (int data = 0x1234; data < 0x1234 + 512; ++data) {
        QByteArray f;
        f.append(static_cast<char>(other));
        f.append(static_cast<char>(3));
        f.append(static_cast<char>(2));
        f.append(static_cast<char>((data >> 8) & 0xFF));
        f.append(static_cast<char>(data & 0xFF));
        f = FrameCodec::withCrc(f);
        if (!f.contains(static_cast<char>(m_station)))
            return f;
    }
    return QByteArray();
}

// Takes the body without CRC. A silenced reply uses up none of the counted knobs, and a dropped
// one uses up only its own.
void ModbusSlave::reply(QByteArray body, qint64 endNs)
{
    if (m_knobs.silent)
        return;
    if (m_knobs.dropReplies > 0) {
        --m_knobs.dropReplies;
        return;
    }
    // Changed before the CRC is added, so the frame still checks out and only its count is wrong.
    // Exceptions carry 0x83 here and do not match.
    if (m_knobs.corruptCount > 0 && body.size() >= 3 && byteAt(body, 1) == 3) {
        --m_knobs.corruptCount;
        body[2] = static_cast<char>(m_knobs.corruptCountValue & 0xFF);
    }
    QByteArray out = FrameCodec::withCrc(body);
    if (m_knobs.corruptCrc > 0) {
        --m_knobs.corruptCrc;
        out[out.size() - 2] = static_cast<char>(byteAt(out, out.size() - 2) ^ 0x5A);
        out[out.size() - 1] = static_cast<char>(byteAt(out, out.size() - 1) ^ 0xA5);
    }
    QByteArray prefix;
    if (m_knobs.strayReplies > 0 && m_knobs.strayBytes > 0) {
        --m_knobs.strayReplies;
        const char stray = static_cast<char>(m_station == 0xFE ? 0xFD : 0xFE);
        prefix.append(QByteArray(m_knobs.strayBytes, stray));
    }
    if (m_knobs.foreignReplies > 0) {
        --m_knobs.foreignReplies;
        prefix.append(foreignFrame());
    }
    out.prepend(prefix);
    const qint64 at = endNs + turnaroundNs();
    const int chunks = qBound(1, m_knobs.splitChunks, out.size());
    if (chunks == 1) {
        m_port->send(out, at);
    } else {
        int offset = 0;
        for (int i = 0; i < chunks; ++i) {
            // Dividing what is left by the chunks left spreads the remainder: 8 bytes in 3 chunks
            // go out as 2, 3 and 3.
            const int len = (out.size() - offset) / (chunks - i);
            m_port->send(out.mid(offset, len), at, i == 0 ? 0 : static_cast<qint64>(m_knobs.splitGapMs) * 1000000);
            offset += len;
        }
    }
    // A split reply counts once; scope echoes are not counted.
    ++m_replies;
}

QString ModbusSlave::describe() const
{
    const PtyPort::LineSettings line = m_port->line();
    return QStringLiteral("station=%1 baud=%2 line=%3/%4 replies=%5 frames=%6 silent=%7 drop=%8 "
                          "ignorestop=%9 lost=%10 slow=%11 resync=%12")
        .arg(m_station)
        .arg(m_baud)
        .arg(line.baud)
        .arg(line.bitsPerChar)
        .arg(m_replies)
        .arg(m_log.size())
        .arg(m_knobs.silent ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(m_knobs.dropReplies)
        .arg(m_knobs.ignoreStop ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(m_port->bytesDropped())
        .arg(m_knobs.slowMs.size())
        .arg(m_knobs.resyncMs < 0 ? QStringLiteral("off") : QString::number(m_knobs.resyncMs));
}
