/*
 * Takes text commands from standard input, one per line, and uses them to steer a simulated drive
 * while it runs. A socket notifier reports input, the bytes are gathered into lines, and each line
 * is split into words and matched against the known commands; the answer goes to standard output.
 * Settings for misbehaving replies are written straight into the slave's knobs, others go through
 * setters of the slave, the drive model or the scope stream, and registers are looked up in the
 * register image. Arguments are checked before a setting is changed, so a usage error leaves
 * things as they were.
 */
#include "controlchannel.h"

#include "drivemodel.h"
#include "framecodec.h"
#include "linenoise.h"
#include "modbusslave.h"
#include "ptyport.h"
#include "registerimage.h"
#include "scopestream.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// Kept by hand, so a command added to execute() has to be added here too. The two literals are
// joined as they stand, hence the space at the end of the first.
const char *const kHelp =
    "help status normal drop silent corrupt split stray foreign baud station turnaround ignorestop "
    "echo noise rxnoise slow resync clamp tune set get release fault model samples log clearlog quit";

// Reads decimal, or hexadecimal after 0x: "0x1A" gives 26, while "010" is ten, not octal. On
// failure *out keeps its value.
bool parseInt(const QString &text, long long *out)
{
    bool ok = false;
    long long v = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = text.mid(2).toLongLong(&ok, 16);
    else
        v = text.toLongLong(&ok, 10);
    if (ok)
        *out = v;
    return ok;
}

// A whole number from 0 to 1000000, in either notation of parseInt(); the limit also makes the
// cast to int lossless. Callers with a narrower range check it themselves.
bool parseCount(const QString &text, int *out)
{
    long long v = 0;
    if (!parseInt(text, &v) || v < 0 || v > 1000000)
        return false;
    *out = static_cast<int>(v);
    return true;
}

// Case matters here, unlike in the command word: "ON" is refused.
bool parseOnOff(const QString &text, bool *out)
{
    if (text == QLatin1String("on") || text == QLatin1String("1")) {
        *out = true;
        return true;
    }
    if (text == QLatin1String("off") || text == QLatin1String("0")) {
        *out = false;
        return true;
    }
    return false;
}

// A dictionary key (more than four hexadecimal digits) or a register.
bool parseTarget(QString text, bool *isKey, quint32 *out)
{
    // The prefix goes first, because the digits are counted below. With or without it the text is
    // read as hexadecimal. The number of digits written decides, not the value: "1234" is a
    // register, "00001234" a key.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const quint32 v = text.toUInt(&ok, 16);
    // toUInt() already refuses values beyond 32 bits, but not extra leading zeros, so the length
    // is limited as well.
    if (!ok || text.size() > 8)
        return false;
    *isKey = text.size() > 4;
    *out = v;
    return true;
}

QString onOff(bool b)
{
    return b ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

// Only stores the pointers. execute() uses them without a null check, so all four objects must
// exist for as long as commands are handled.
ControlChannel::ControlChannel(RegisterImage *image, DriveModel *drive, ScopeStream *scope,
                               ModbusSlave *slave, QObject *parent)
    : QObject(parent)
    , m_image(image)
    , m_drive(drive)
    , m_scope(scope)
    , m_slave(slave)
{
}

// Nothing is read before this call. The notifier needs the application's event loop and is owned
// by this object.
void ControlChannel::start()
{
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ControlChannel::onReadable);
}

// Does one read per notification, so it does not block waiting for more; input beyond 4096 bytes
// brings another notification.
void ControlChannel::onReadable()
{
    char buf[4096];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    // Nothing is lost on an interrupted or empty read; the notifier fires again when there is
    // data.
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // At end of input the descriptor stays readable for good, so an enabled notifier would fire
    // without pause and keep the event loop busy.
    if (n <= 0) {
        // No more commands; the drive keeps running (it may have been started
        // in the background with no input at all).
        m_notifier->setEnabled(false);
        return;
    }
    // A read can end in mid-line. After "drop 3\nsta" the first command is carried out and "sta"
    // waits here for the rest; without a newline it is not executed.
    m_buffer.append(buf, static_cast<int>(n));
    int nl;
    while ((nl = m_buffer.indexOf('\n')) >= 0) {
        // Decoding waits for the whole line, so a UTF-8 character cut in two by a read is put
        // together first. Trimming also removes the carriage return of a CRLF line end.
        const QString line = QString::fromUtf8(m_buffer.left(nl)).trimmed();
        m_buffer.remove(0, nl + 1);
        if (line.isEmpty())
            continue;
        bool quit = false;
        const QStringList out = execute(line, &quit);
        for (const QString &l : out) {
            const QByteArray b = l.toUtf8();
            std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
            std::fputc('\n', stdout);
        }
        // Output to a pipe is buffered in blocks, so without the flush a program waiting for the
        // answer would not see it.
        std::fflush(stdout);
        // Comes after the flush, so the answer to quit still gets out. Lines left in the buffer
        // are not executed.
        if (quit) {
            QCoreApplication::quit();
            return;
        }
    }
}

// Carries out one command and returns the lines to print. The branches are tried in order and each
// returns its own answer. a[0] is the command itself, so a.size() is one more than the number of
// arguments.
QStringList ControlChannel::execute(const QString &line, bool *quit)
{
    *quit = false;
    const QStringList a = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString cmd = a.value(0).toLower();
    // A reference, not a copy: an assignment to k changes the slave's own settings at once.
    ModbusSlave::Knobs &k = m_slave->knobs();
    const QString usage = QStringLiteral("ERR usage: ");
    int n = 0;
    int m = 0;
    bool flag = false;

    if (cmd == QLatin1String("help"))
        return {QStringLiteral("OK ") + QLatin1String(kHelp)};
    // One arg() call with all three texts, so a "%1" inside a description is not taken for a place
    // marker.
    if (cmd == QLatin1String("status"))
        return {QStringLiteral("OK %1 %2 %3").arg(m_slave->describe(), m_scope->describe(), m_drive->describe())};
    if (cmd == QLatin1String("normal")) {
        // Assigning a fresh Knobs resets its fields together, including the slow and clamp tables.
        // Nothing in this branch releases pinned registers or sets back the model code, the tuning
        // time or the kind of scope samples.
        k = ModbusSlave::Knobs();
        m_drive->setTuningDelayMs(0);
        if (m_noise)
            m_noise->off();
        if (m_requestNoise)
            m_requestNoise->off();
        return {QStringLiteral("OK normal")};
    }
    // Without a noise object the command is not taken here and ends as an unknown command at the
    // bottom. The object gets the words after the command and words its own answer.
    if (cmd == QLatin1String("noise") && m_noise)
        return {m_noise->command(a.mid(1))};
    if (cmd == QLatin1String("rxnoise") && m_requestNoise)
        return {m_requestNoise->command(a.mid(1))};
    if (cmd == QLatin1String("drop")) {
        // The size is tested first, here and below, because a[1] must not be touched when the
        // argument is missing.
        if (a.size() != 2 || !parseCount(a[1], &n))
            return {usage + QStringLiteral("drop K")};
        k.dropReplies = n;
        return {QStringLiteral("OK drop %1").arg(n)};
    }
    if (cmd == QLatin1String("silent")) {
        if (a.size() != 2 || !parseOnOff(a[1], &flag))
            return {usage + QStringLiteral("silent on|off")};
        k.silent = flag;
        return {QStringLiteral("OK silent ") + onOff(flag)};
    }
    if (cmd == QLatin1String("corrupt")) {
        const QString what = a.value(1);
        if (what == QLatin1String("crc") && a.size() == 3 && parseCount(a[2], &n)) {
            k.corruptCrc = n;
            return {QStringLiteral("OK corrupt crc %1").arg(n)};
        }
        if (what == QLatin1String("count") && (a.size() == 3 || a.size() == 4) && parseCount(a[2], &n)) {
            // The value used when none is given: "corrupt count 2" stores 2 and 255, "corrupt
            // count 2 16" stores 2 and 16.
            m = 0xFF;
            if (a.size() == 4 && (!parseCount(a[3], &m) || m > 255))
                return {usage + QStringLiteral("corrupt count K [0-255]")};
            k.corruptCount = n;
            k.corruptCountValue = m;
            return {QStringLiteral("OK corrupt count %1 %2").arg(n).arg(m)};
        }
        return {usage + QStringLiteral("corrupt crc K | corrupt count K [VALUE]")};
    }
    if (cmd == QLatin1String("split")) {
        if (a.size() == 2 && a[1] == QLatin1String("off")) {
            // The same settings as "split 1 0"; a count of 0 chunks is refused below.
            k.splitChunks = 1;
            k.splitGapMs = 0;
            return {QStringLiteral("OK split off")};
        }
        if (a.size() != 3 || !parseCount(a[1], &n) || n < 1 || !parseCount(a[2], &m))
            return {usage + QStringLiteral("split N MS | split off")};
        k.splitChunks = n;
        k.splitGapMs = m;
        return {QStringLiteral("OK split %1 %2").arg(n).arg(m)};
    }
    if (cmd == QLatin1String("stray")) {
        // Stays 1 when K is left out, since parseCount() writes to it only if there is a third
        // word.
        m = 1;
        if (a.size() < 2 || a.size() > 3 || !parseCount(a[1], &n) || (a.size() == 3 && !parseCount(a[2], &m)))
            return {usage + QStringLiteral("stray N [K]")};
        k.strayBytes = n;
        k.strayReplies = m;
        return {QStringLiteral("OK stray %1 %2").arg(n).arg(m)};
    }
    if (cmd == QLatin1String("foreign")) {
        m = 1;
        if (a.size() > 2 || (a.size() == 2 && !parseCount(a[1], &m)))
            return {usage + QStringLiteral("foreign [K]")};
        k.foreignReplies = m;
        return {QStringLiteral("OK foreign %1").arg(m)};
    }
    if (cmd == QLatin1String("baud")) {
        // speedFromBaud() returns 0 for a rate it does not offer, so such a rate never reaches the
        // slave.
        if (a.size() != 2 || !parseCount(a[1], &n) || PtyPort::speedFromBaud(n) == 0)
            return {usage + QStringLiteral("baud RATE (a standard rate)")};
        m_slave->setBaud(n);
        return {QStringLiteral("OK baud %1").arg(n)};
    }
    if (cmd == QLatin1String("station")) {
        // The range of single station addresses in Modbus; 0 is the broadcast address.
        if (a.size() != 2 || !parseCount(a[1], &n) || n < 1 || n > 247)
            return {usage + QStringLiteral("station 1-247")};
        m_slave->setStation(n);
        return {QStringLiteral("OK station %1").arg(n)};
    }
    if (cmd == QLatin1String("turnaround")) {
        bool ok = false;
        if (a.size() == 3 && a[1] == QLatin1String("chars")) {
            const double c = a[2].toDouble(&ok);
            if (ok && c >= 0) {
                m_slave->setTurnaroundChars(c);
                return {QStringLiteral("OK turnaround chars %1").arg(c)};
            }
        } else if (a.size() == 2) {
            const double ms = a[1].toDouble(&ok);
            if (ok && ms >= 0) {
                m_slave->setTurnaroundMs(ms);
                return {QStringLiteral("OK turnaround %1 ms").arg(ms)};
            }
        }
        return {usage + QStringLiteral("turnaround MS | turnaround chars C")};
    }
    if (cmd == QLatin1String("ignorestop")) {
        if (a.size() != 2 || !parseOnOff(a[1], &flag))
            return {usage + QStringLiteral("ignorestop on|off")};
        k.ignoreStop = flag;
        return {QStringLiteral("OK ignorestop ") + onOff(flag)};
    }
    if (cmd == QLatin1String("echo")) {
        if (a.size() == 3 && a[1] == QLatin1String("delay") && parseCount(a[2], &n)) {
            k.echoDelayMs = n;
            return {QStringLiteral("OK echo delay %1").arg(n)};
        }
        if (a.size() == 3 && a[1] == QLatin1String("drop") && parseCount(a[2], &n)) {
            k.echoDrop = n;
            return {QStringLiteral("OK echo drop %1").arg(n)};
        }
        return {usage + QStringLiteral("echo delay MS | echo drop K")};
    }
    if (cmd == QLatin1String("slow")) {
        if (a.size() == 2 && a[1] == QLatin1String("off")) {
            k.slowMs.clear();
            return {QStringLiteral("OK slow off")};
        }
        bool isKey = false;
        quint32 target = 0;
        if (a.size() != 3 || !parseTarget(a[1], &isKey, &target) || !parseCount(a[2], &n))
            return {usage + QStringLiteral("slow REGISTER MS | slow off")};
        // A register and its key lead to the same entry, and the table is indexed by the entry's
        // key, so a delay set by one name can be changed or removed by the other. The cast loses
        // nothing: a register has at most four hexadecimal digits.
        const RegisterImage::Entry *e = isKey ? m_image->entryForKey(target)
                                              : m_image->entryForRegister(static_cast<quint16>(target));
        if (!e)
            return {QStringLiteral("ERR no register %1").arg(a[1])};
        // A delay of 0 removes the entry instead of storing a zero.
        if (n == 0)
            k.slowMs.remove(e->key);
        else
            k.slowMs.insert(e->key, n);
        return {QStringLiteral("OK slow %1 %2").arg(e->reg, 4, 16, QLatin1Char('0')).arg(n)};
    }
    if (cmd == QLatin1String("clamp")) {
        if (a.size() == 2 && a[1] == QLatin1String("off")) {
            k.clamp.clear();
            return {QStringLiteral("OK clamp off")};
        }
        bool isKey = false;
        quint32 target = 0;
        long long lo = 0;
        long long hi = 0;
        // The bounds are checked as long long before they are narrowed to 16 bits; otherwise 65536
        // would turn into 0. Negative bounds are refused, although set accepts negative values.
        if (a.size() != 4 || !parseTarget(a[1], &isKey, &target) || !parseInt(a[2], &lo) || !parseInt(a[3], &hi)
            || lo < 0 || hi > 0xFFFF || lo > hi)
            return {usage + QStringLiteral("clamp REGISTER MIN MAX (raw, 0-65535) | clamp off")};
        const RegisterImage::Entry *e = isKey ? m_image->entryForKey(target)
                                              : m_image->entryForRegister(static_cast<quint16>(target));
        if (!e)
            return {QStringLiteral("ERR no register %1").arg(a[1])};
        k.clamp.insert(e->key, qMakePair(static_cast<quint16>(lo), static_cast<quint16>(hi)));
        return {QStringLiteral("OK clamp %1 %2 %3").arg(e->reg, 4, 16, QLatin1Char('0')).arg(lo).arg(hi)};
    }
    if (cmd == QLatin1String("resync")) {
        if (a.size() == 2 && a[1] == QLatin1String("off")) {
            // -1 stands for off, which is why the command itself takes only values from 1 up.
            k.resyncMs = -1;
            return {QStringLiteral("OK resync off")};
        }
        if (a.size() != 2 || !parseCount(a[1], &n) || n < 1)
            return {usage + QStringLiteral("resync MS | resync off")};
        k.resyncMs = n;
        return {QStringLiteral("OK resync %1").arg(n)};
    }
    if (cmd == QLatin1String("tune")) {
        if (a.size() == 3 && a[1] == QLatin1String("delay") && parseCount(a[2], &n)) {
            m_drive->setTuningDelayMs(n);
            return {QStringLiteral("OK tune delay %1").arg(n)};
        }
        if (a.size() == 3 && a[1] == QLatin1String("ms") && parseCount(a[2], &n)) {
            m_drive->setTuningTimeMs(n);
            return {QStringLiteral("OK tune ms %1").arg(n)};
        }
        return {usage + QStringLiteral("tune delay MS | tune ms MS")};
    }
    if (cmd == QLatin1String("set") || cmd == QLatin1String("get") || cmd == QLatin1String("release")) {
        // The number of words including the command: set needs a value, get and release do not.
        const int want = cmd == QLatin1String("set") ? 3 : 2;
        bool isKey = false;
        quint32 target = 0;
        if (a.size() != want || !parseTarget(a[1], &isKey, &target))
            return {usage + cmd + (want == 3 ? QStringLiteral(" KEY|REGISTER VALUE") : QStringLiteral(" KEY|REGISTER"))};
        RegisterImage::Entry *e = isKey ? m_image->entryForKey(target)
                                        : m_image->entryForRegister(static_cast<quint16>(target));
        if (!e)
            return {QStringLiteral("ERR no register %1").arg(a[1])};
        if (cmd == QLatin1String("get"))
            return {QStringLiteral("OK %1").arg(e->value)};
        if (cmd == QLatin1String("release")) {
            m_drive->release(e->key);
            return {QStringLiteral("OK release %1").arg(e->key, 0, 16)};
        }
        long long v = 0;
        // Takes both readings of a 16-bit register, signed and unsigned. -1 is stored as 65535,
        // and the answer shows that raw form.
        if (!parseInt(a[2], &v) || v < -32768 || v > 65535)
            return {QStringLiteral("ERR bad value %1").arg(a[2])};
        const quint16 raw = static_cast<quint16>(v & 0xFFFF);
        // Terminal states are handed to the drive model as physical inputs. Any other register is
        // pinned in the model and then written directly in the image, so the entry pointer is not
        // const here.
        if (m_drive->isTerminalStateKey(e->key)) {
            m_drive->setPhysicalTerminals(e->key, raw);
        } else {
            m_drive->pin(e->key);
            e->value = raw;
        }
        return {QStringLiteral("OK %1=%2").arg(e->key, 0, 16).arg(raw)};
    }
    if (cmd == QLatin1String("fault")) {
        // The code as the program shows it (E0026): read through the display
        // base of the fault records; a 0x prefix gives the raw value itself.
        QString t = a.value(1);
        // Only the letter is cut off, so "E0026" goes on as "0026", leading zeros included.
        if (t.startsWith(QLatin1Char('E'), Qt::CaseInsensitive))
            t = t.mid(1);
        long long code = 0;
        bool ok = false;
        if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            ok = parseInt(t, &code);
        } else if (const RegisterImage::Entry *e = m_image->entryForKey(DriveModel::FaultRecordBase)) {
            // Starts false for an empty text, so a missing code is not converted. Letters pass
            // too, as a display base may use them; signs and points do not.
            bool digits = !t.isEmpty();
            for (const QChar c : t)
                digits = digits && c.isLetterOrNumber();
            if (digits) {
                code = m_image->rawFromText(*e, t);
                ok = true;
            }
        }
        // Reading a.value(1) above is harmless without an argument, so the word count can wait
        // until here. The answer gives the code in decimal: "fault 0x1A" is answered with "OK
        // fault 26".
        if (a.size() != 2 || !ok || code <= 0 || code > 0xFFFF)
            return {usage + QStringLiteral("fault CODE (as shown, E0026, or raw 0x1A; not 0)")};
        m_drive->injectFault(static_cast<quint16>(code));
        return {QStringLiteral("OK fault %1").arg(code)};
    }
    if (cmd == QLatin1String("model")) {
        // Compared as text, so just these two spellings pass and toInt() below cannot fail.
        if (a.size() != 2 || (a[1] != QLatin1String("100") && a[1] != QLatin1String("200")))
            return {usage + QStringLiteral("model 100|200")};
        m_drive->setModelCode(a[1].toInt());
        return {QStringLiteral("OK model %1").arg(a[1])};
    }
    if (cmd == QLatin1String("samples")) {
        const QString s = a.value(1);
        if (a.size() == 2 && s == QLatin1String("index"))
            m_scope->setSamples(ScopeStream::Samples::Index);
        else if (a.size() == 2 && s == QLatin1String("value"))
            m_scope->setSamples(ScopeStream::Samples::Value);
        else if (a.size() == 2 && s == QLatin1String("sine"))
            m_scope->setSamples(ScopeStream::Samples::Sine);
        else
            return {usage + QStringLiteral("samples index|value|sine")};
        return {QStringLiteral("OK samples ") + s};
    }
    // One LOG line for each frame, with the note added only if there is one. The closing OK line
    // with the count tells the reader where the list ends. Reading does not empty the log;
    // clearlog does.
    if (cmd == QLatin1String("log")) {
        QStringList out;
        for (const ModbusSlave::LogEntry &e : m_slave->log()) {
            QString l = QStringLiteral("LOG %1 %2").arg(e.ms).arg(FrameCodec::toHex(e.bytes));
            if (!e.note.isEmpty())
                l += QLatin1Char(' ') + e.note;
            out.append(l);
        }
        out.append(QStringLiteral("OK %1 frames").arg(m_slave->log().size()));
        return out;
    }
    if (cmd == QLatin1String("clearlog")) {
        m_slave->clearLog();
        return {QStringLiteral("OK clearlog")};
    }
    // Only sets the flag through `quit`: the caller has to print the answer before it ends the
    // event loop.
    if (cmd == QLatin1String("quit")) {
        *quit = true;
        return {QStringLiteral("OK quit")};
    }
    return {QStringLiteral("ERR unknown command %1").arg(cmd)};
}
