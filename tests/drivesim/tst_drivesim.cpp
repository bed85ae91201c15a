// The drive simulator seen from outside: an independent Modbus master
// (libmodbus) and raw access to the pseudo-terminal check its framing, timing,
// fault knobs, scope stream and drive behaviour.

#include "dictfixture.h"
#include "drivesimprocess.h"
#include "testcrc.h"
#include "testmain.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <modbus/modbus.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Bits of the status word read from register 0x600D. They combine: a forward run reads 0x01 | 0x02
// = 0x03 and a forward jog adds 0x20, which gives 0x23. An idle drive without a fault reads
// exactly StatusReady.
constexpr quint16 StatusRunning = 0x01;
constexpr quint16 StatusForward = 0x02;
constexpr quint16 StatusReverse = 0x04;
constexpr quint16 StatusFault = 0x08;
constexpr quint16 StatusReady = 0x10;
constexpr quint16 StatusJog = 0x20;
constexpr quint16 StatusTuning = 0x40;
constexpr quint16 StatusAtSpeed = 0x80;

// Recomputes the CRC over all but the last two bytes and compares whole frames. Four bytes is the
// shortest frame accepted: station, function and two CRC bytes.
bool crcOk(const QByteArray &frame)
{
    return frame.size() >= 4 && withCrc(frame.left(frame.size() - 2)) == frame;
}

// Takes ints so that values above 0x7F, such as 0xAC, can stand in a braced list; a list of char
// would reject them as narrowing. Each value keeps its low 8 bits.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(static_cast<char>(v));
    return b;
}

// ---- raw line access -------------------------------------------------------

speed_t speedOf(int baud)
{
    // termios takes the B constants, not the plain number. A rate added to a test needs a case
    // here, because an unlisted one falls back to 19200.
    switch (baud) {
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 115200: return B115200;
    default: return B19200;
    }
}

// Opens the terminal for raw bytes, beside or instead of a libmodbus master. The caller owns the
// descriptor and closes it; -1 means the open failed.
int openLine(const QString &path, int baud)
{
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process. O_NONBLOCK lets a read return at once when nothing is there, so the waiting is left
    // to poll() in readChunks.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    termios t;
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    // CLOCAL ignores modem control lines, which nobody drives here, and CREAD enables the
    // receiver. Raw mode, set just before, stops the terminal layer from echoing or translating
    // bytes such as 0x0D, which would damage binary frames.
    t.c_cflag |= CLOCAL | CREAD;
    ::cfsetispeed(&t, speedOf(baud));
    ::cfsetospeed(&t, speedOf(baud));
    ::tcsetattr(fd, TCSANOW, &t);
    ::tcflush(fd, TCIOFLUSH);
    return fd;
}

// What one read() returned and when. Chunk borders follow the timing of the line, not the frames,
// so a frame can be spread over several chunks and a chunk can hold parts of several frames.
struct Chunk
{
    // Milliseconds on the clock handed to readChunks. A caller that starts the clock just before
    // sending gets the delay since its request.
    qint64 ms;
    QByteArray data;
};

// Reads until totalMs have passed, or quietMs passed without a byte after the first one.
QList<Chunk> readChunks(int fd, int totalMs, int quietMs, const QElapsedTimer &clock)
{
    QList<Chunk> out;
    const qint64 end = clock.elapsed() + totalMs;
    // -1 means no byte has come yet. The quiet limit does not apply until then, so a slow first
    // byte is given the whole totalMs.
    qint64 last = -1;
    for (;;) {
        const qint64 nowMs = clock.elapsed();
        qint64 wait = end - nowMs;
        // The nearer of the two deadlines counts. With totalMs 600, quietMs 150 and the last byte
        // at 50 ms the reading ends at 200 ms, not at 600. A quietMs of 0 switches this rule off
        // and the full time is waited.
        if (last >= 0 && quietMs > 0)
            wait = qMin(wait, last + quietMs - nowMs);
        if (wait <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        // A timeout or an interrupted call goes back to the top, where the remaining time is
        // worked out anew and the loop ends if it is used up.
        if (::poll(&p, 1, static_cast<int>(wait)) <= 0)
            continue;
        char buf[4096];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            // Stamped after the read, and the same value restarts the quiet period.
            last = clock.elapsed();
            out.append({last, QByteArray(buf, static_cast<int>(n))});
        }
    }
    return out;
}

// Drops the timing and restores the byte stream, so that frames split over several reads can be
// compared whole.
QByteArray joined(const QList<Chunk> &chunks)
{
    QByteArray all;
    for (const Chunk &c : chunks)
        all.append(c.data);
    return all;
}

// readChunks for callers that need no timing. With the default quietMs of 0 it takes the full
// totalMs even when bytes arrive, which is what the checks for silence rely on: an empty result
// means nothing came in that whole time.
QByteArray readFor(int fd, int totalMs, int quietMs = 0)
{
    QElapsedTimer clock;
    clock.start();
    return joined(readChunks(fd, totalMs, quietMs, clock));
}

bool sendRaw(int fd, const QByteArray &frame)
{
    // A partial write counts as a failure, since half a request would test something else than the
    // caller meant.
    return ::write(fd, frame.constData(), static_cast<size_t>(frame.size())) == frame.size();
}

QByteArray scopeCommand(int command, int p1, int p2, int p3, int p4)
{
    // Six bytes and the two of the CRC make the 8-byte command. parseStream cuts echoes at the
    // same length, and scopeEcho compares the echo with the command byte for byte.
    return withCrc(bytes({0xAC, command, p1, p2, p3, p4}));
}

// Cuts a stream into data frames and 8-byte command echoes; every other byte is garbage.
void parseStream(const QByteArray &s, QList<QByteArray> *frames, QList<QByteArray> *echoes, int *garbage,
                 QList<int> *echoOffsets = nullptr)
{
    // Walks the stream from one known boundary to the next. Since a recognised frame is skipped as
    // a whole, a 0xA5 or 0xAC among its samples is not mistaken for a new head. This needs a
    // stream that starts on a boundary; the tail of a frame at the start would be counted as
    // garbage.
    int i = 0;
    *garbage = 0;
    while (i < s.size()) {
        if (s.size() - i == 1 && quint8(s[i]) == 0xA5)
            break; // the reading ended inside a frame's head
        if (s.size() - i >= 2 && quint8(s[i]) == 0xA5 && quint8(s[i + 1]) == 0xCD) {
            // The reading stopped in the middle of a frame. The rest is left out and not counted
            // as garbage, because a time limit can cut the stream anywhere.
            if (s.size() - i < 68)
                break;
            frames->append(s.mid(i, 68));
            i += 68;
        } else if (quint8(s[i]) == 0xAC) {
            // The same for an echo whose last bytes were not read yet.
            if (s.size() - i < 8)
                break;
            echoes->append(s.mid(i, 8));
            // Positions count from the start of s. scopeEcho uses them to find the chunk in which
            // an echo arrived.
            if (echoOffsets)
                echoOffsets->append(i);
            i += 8;
        } else {
            // Moves on by a single byte, so the next head is found wherever it stands. Three stray
            // bytes before a frame give a garbage count of 3 and the frame is still recognised.
            ++*garbage;
            ++i;
        }
    }
}

// XOR of the first n bytes. A scope frame carries this value over its first 67 bytes in byte 67; n
// must not exceed the size of b.
quint8 xorOf(const QByteArray &b, int n)
{
    quint8 x = 0;
    for (int i = 0; i < n; ++i)
        x ^= quint8(b[i]);
    return x;
}

// ---- libmodbus master -------------------------------------------------------

struct MasterDeleter
{
    void operator()(modbus_t *ctx) const
    {
        // The order matters: modbus_free releases the context that modbus_close still needs, and
        // it does not close the port itself.
        modbus_close(ctx);
        modbus_free(ctx);
    }
};
using Master = std::unique_ptr<modbus_t, MasterDeleter>;

// Returns an empty pointer on failure, so callers check it before use. The port is opened with 8
// data bits, no parity and one stop bit, hence the 10 bits per character used in the timing tests.
// Destroying the result closes the port.
Master openMaster(const QString &port, int baud, int station = 1, int timeoutMs = 400)
{
    modbus_t *ctx = modbus_new_rtu(port.toLocal8Bit().constData(), baud, 'N', 8, 1);
    if (!ctx)
        return Master();
    modbus_set_slave(ctx, station);
    modbus_set_response_timeout(ctx, 0, static_cast<uint32_t>(timeoutMs) * 1000);
    // When a reply does not fit its request, libmodbus waits and then flushes the line, so that
    // leftover bytes are not read as the answer to the next request.
    modbus_set_error_recovery(ctx, MODBUS_ERROR_RECOVERY_PROTOCOL);
    if (modbus_connect(ctx) != 0) {
        // The port is not open at this point, so the context is freed directly and never gets into
        // a Master, whose deleter would close it first.
        modbus_free(ctx);
        return Master();
    }
    return Master(ctx);
}

// Register values are 0 to 65535, so -1 cannot be confused with one; it covers a timeout, a bad
// reply and an exception alike. A negative parameter comes back unsigned: -5 reads as 0xFFFB.
int readReg(modbus_t *ctx, int reg)
{
    uint16_t v = 0;
    return modbus_read_registers(ctx, reg, 1, &v) == 1 ? v : -1;
}

// Sends function 6 and reports whether it was answered without an exception. The value is cut to
// 16 bits. What the drive stored is not visible here; clampedWrite looks at the echo itself for
// that.
bool writeReg(modbus_t *ctx, int reg, int value)
{
    return modbus_write_register(ctx, reg, static_cast<uint16_t>(value)) == 1;
}

// Polls a register until pred accepts its value. The time limit is looked at between reads, so the
// call can last longer than timeoutMs by the length of one read.
bool waitForReg(modbus_t *ctx, int reg, const std::function<bool(int)> &pred, int timeoutMs = 3000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        const int v = readReg(ctx, reg);
        // A failed read is skipped instead of being passed to pred, where -1 would have all bits
        // set and satisfy a test for a status bit.
        if (v >= 0 && pred(v))
            return true;
        QTest::qWait(10);
    }
    return false;
}

// ---- dictionary fixture -----------------------------------------------------

struct Param
{
    uint key;
    const char *type;
    const char *attribute;
    // The default as it is displayed, not as it is sent: "50.00" with Formula2 "N*100" is 5000 in
    // the register.
    QString def;
    const char *base;
    // Formula1 turns the register value into the displayed one and formula2 does the reverse. Both
    // are empty where the two are equal.
    const char *formula1;
    const char *formula2;
};

QList<DictFixture::Row> dictionaryRows()
{
    // The defaults are part of the tests: many checks compare with the raw value worked out from
    // them, for example 5000 for 0x810A, 100 for 0x8117 and 500 for 0x830A. The rows from 0x208600
    // to 0x208604 cover the special conversions: a hexadecimal default, a negative one, a missing
    // Formula2 and a formula that names another key.
    QList<Param> params = {
        {0x208004, "Unsigned16", "RW", "0", "DEC", "", ""},
        {0x20810A, "Unsigned16", "RW", "50.00", "DEC", "N/100", "N*100"},
        {0x208117, "Unsigned16", "RW", "10.0", "DEC", "N/10", "N*10"},
        {0x208118, "Unsigned16", "RW", "10.0", "DEC", "N/10", "N*10"},
        {0x20821E, "Unsigned16", "RW", "5.00", "DEC", "N/100", "N*100"},
        {0x208300, "Unsigned16", "RW", "0", "DEC", "", ""},
        {0x208303, "Unsigned16", "RW", "380", "DEC", "", ""},
        {0x208304, "Unsigned16", "RW", "10.0", "DEC", "N/10", "N*10"},
        {0x208305, "Unsigned16", "RW", "50.00", "DEC", "N/100", "N*100"},
        {0x208309, "Unsigned16", "RW", "0", "DEC", "", ""},
        {0x20830A, "Unsigned16", "RW", "0.500", "DEC", "N/1000", "N*1000"},
        {0x20830B, "Unsigned16", "RW", "0.400", "DEC", "N/1000", "N*1000"},
        {0x20830C, "Unsigned16", "RW", "4.00", "DEC", "N/100", "N*100"},
        {0x20830D, "Unsigned16", "RW", "90.0", "DEC", "N/10", "N*10"},
        {0x20830E, "Unsigned16", "RW", "5.0", "DEC", "N/10", "N*10"},
        {0x208103, "Unsigned16", "RW", "0", "DEC", "", ""},
        {0x208600, "Unsigned16", "RW", "1A2B", "HEX", "", ""},
        {0x208601, "Integer16", "RW", "-5", "DEC", "", ""},
        {0x208602, "Unsigned16", "RW", "2.5", "DEC", "N/10", ""},
        {0x208603, "Unsigned16", "RW", "3", "DEC", "N/[208604]", "N*[208604]"},
        {0x208604, "Unsigned16", "RW", "10", "DEC", "", ""},
        {0x206004, "Unsigned16", "R", "0", "DEC", "N/100", ""},
        {0x20600D, "Unsigned16", "R", "0", "HEX", "", ""},
        {0x206010, "Unsigned16", "R", "0", "HEX", "", ""},
        {0x206011, "Unsigned16", "R", "0", "HEX", "", ""},
        {0x206200, "Unsigned16", "R", "0", "DEC", "", ""},
        {0x207000, "Unsigned16", "RW", "0", "DEC", "", ""},
        {0x20880E, "Unsigned16", "RW", "0", "DEC", "", ""},
        {0x20880F, "Unsigned16", "RW", "0", "DEC", "", ""},
        {0x208A06, "Unsigned16", "RW", "0", "DEC", "", ""},
    };
    // A block of 100 parameters for long reads: F05.00 to F05.99 hold their index.
    for (int i = 0; i < 100; ++i)
        params.append({0x208500 + uint(i), "Unsigned16", "RW", QString::number(i), "DEC", "", ""});

    // Turns the short form into rows with the column names of the dictionary.
    QList<DictFixture::Row> rows;
    for (const Param &p : params) {
        DictFixture::Row row = DictFixture::keyRow(p.key);
        // Uses the Index and SubIndex columns, so it has to come after keyRow, which supplies them
        // from the key.
        row.insert("ObjectName", QStringLiteral("P%1%2").arg(row.value("Index"), row.value("SubIndex")));
        row.insert("DataType", p.type);
        row.insert("Attribute", p.attribute);
        row.insert("Default", p.def);
        row.insert("Display base", p.base);
        row.insert("Formula1", p.formula1);
        row.insert("Formula2", p.formula2);
        rows.append(row);
    }
    return rows;
}

} // namespace

// Each test starts a simulator process of its own, so knobs, registers and the log begin fresh for
// each data row; the dictionary path is the one thing the tests share. Qt Test runs the private
// slots in the order of their declaration, initTestCase first, and pairs a method with the one of
// the same name plus _data. A QFETCH name and type must match a column added there.
class TestDriveSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readDefaults_data();
    void readDefaults();
    void writeReadBack_data();
    void writeReadBack();
    void exceptions_data();
    void exceptions();
    void silence_data();
    void silence();
    void pacing();
    void speedMismatch();
    void replyKnobs_data();
    void replyKnobs();
    void lineNoise_data();
    void lineNoise();
    void requestNoise_data();
    void requestNoise();
    void lateAndResyncKnobs_data();
    void lateAndResyncKnobs();
    void slowRegister_data();
    void slowRegister();
    void slowAnswerTakenForTheNext();
    void clampedWrite_data();
    void clampedWrite();
    void resync_data();
    void resync();
    void frameLog();
    void scopeFrames_data();
    void scopeFrames();
    void scopeEcho_data();
    void scopeEcho();
    void scopeIgnoreStop();
    void runCommands_data();
    void runCommands();
    void faultRecords();
    void terminalStates_data();
    void terminalStates();
    void parameterInit_data();
    void parameterInit();
    void autoTuning_data();
    void autoTuning();

private:
    // Not a slot, so Qt Test does not run it as a test. The same holds for enterStreaming.
    void startSim(DriveSimProcess &sim, const QStringList &args = QStringList());
    void enterStreaming(int fd, const QByteArray &codes);

    // Set once in initTestCase and passed to each simulator by startSim.
    QString m_dictionary;
};

void TestDriveSim::initTestCase()
{
    // The file goes to the working directory of the test run and is written once for all
    // simulators. Failing here makes Qt Test skip the tests, which could not start a drive without
    // it.
    m_dictionary = QDir::current().filePath(QStringLiteral("fixture.dat"));
    QVERIFY(DictFixture::writeDictionary(m_dictionary, dictionaryRows()));
    QVERIFY2(!DriveSimProcess::binaryPath().isEmpty(), "MVDRIVER_DRIVESIM is not set");
}

void TestDriveSim::startSim(DriveSimProcess &sim, const QStringList &args)
{
    // The check macros leave the function with a bare return, so a helper that uses them has to
    // return void. The simulator object belongs to the caller and so lives as long as the calling
    // test.
    QVERIFY2(sim.start(m_dictionary, args), qPrintable(sim.errorString()));
    QVERIFY(sim.portName().startsWith(QLatin1String("/dev/")));
}

void TestDriveSim::readDefaults_data()
{
    // The expected values are raw register contents: "2.5" with Formula1 "N/10" and no Formula2
    // gives 25, and "3" with "N*[208604]", where that key holds 10, gives 30. The status word
    // reads ready although its dictionary default is 0, so it comes from the drive's state. The
    // last two registers answer although dictionaryRows has no row for them.
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("expected");
    QTest::newRow("display default through Formula2") << 0x810A << 5000;
    QTest::newRow("same parameter at its EEPROM address") << 0x010A << 5000;
    QTest::newRow("hexadecimal default") << 0x8600 << 0x1A2B;
    QTest::newRow("negative default, two's complement") << 0x8601 << 0xFFFB;
    QTest::newRow("no Formula2: inverse of Formula1") << 0x8602 << 25;
    QTest::newRow("formula naming another key") << 0x8603 << 30;
    QTest::newRow("model code") << 0x6200 << 200;
    QTest::newRow("status word when idle: ready") << 0x600D << int(StatusReady);
    QTest::newRow("fault record without a dictionary row") << 0x6100 << 0;
    QTest::newRow("current fault without a dictionary row") << 0x6F00 << 0;
}

void TestDriveSim::readDefaults()
{
    QFETCH(int, reg);
    QFETCH(int, expected);
    DriveSimProcess sim;
    startSim(sim);
    Master m = openMaster(sim.portName(), 19200);
    QVERIFY(m);
    QCOMPARE(readReg(m.get(), reg), expected);
}

void TestDriveSim::writeReadBack_data()
{
    // One parameter has two addresses that differ in the top bit: 0x810A and 0x010A. A value
    // written through one must be seen through the other.
    QTest::addColumn<int>("writeAt");
    QTest::addColumn<int>("readAt");
    QTest::newRow("write parameter address, read EEPROM address") << 0x810A << 0x010A;
    QTest::newRow("write EEPROM address, read parameter address") << 0x010A << 0x810A;
    QTest::newRow("hexadecimal parameter") << 0x8600 << 0x8600;
}

void TestDriveSim::writeReadBack()
{
    QFETCH(int, writeAt);
    QFETCH(int, readAt);
    DriveSimProcess sim;
    startSim(sim);
    Master m = openMaster(sim.portName(), 19200);
    QVERIFY(m);
    QVERIFY(writeReg(m.get(), writeAt, 1234));
    QCOMPARE(readReg(m.get(), readAt), 1234);
    // The same value asked for over the control channel instead of the line. The register is given
    // in hexadecimal and the answer is decimal.
    QCOMPARE(sim.command(QStringLiteral("get %1").arg(readAt, 0, 16)), QStringLiteral("OK 1234"));
}

void TestDriveSim::exceptions_data()
{
    // The last register of the block is 0x8563, that is 0x8500 + 99, so reading two from there
    // runs into 0x8564, which does not exist. The limit row asks for 51 registers while the
    // simulator is started with a limit of 50. libmodbus reports an exception code as an errno of
    // its own.
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("arg");
    QTest::addColumn<int>("expectedErrno");
    QTest::newRow("read of an unknown register") << "read" << 0x7FFF << 1 << int(EMBXILADD);
    QTest::newRow("read running past the last register") << "read" << 0x8563 << 2 << int(EMBXILADD);
    QTest::newRow("read of more registers than allowed") << "read" << 0x8500 << 51 << int(EMBXILVAL);
    QTest::newRow("write of a read-only register") << "write" << 0x6004 << 5 << int(EMBXSFAIL);
    QTest::newRow("write of an unknown register") << "write" << 0x7FFF << 5 << int(EMBXILADD);
    QTest::newRow("unknown control command") << "write" << 0x7000 << 6 << int(EMBXILVAL);
    QTest::newRow("unknown parameter initialisation") << "write" << 0x8004 << 3 << int(EMBXILVAL);
    QTest::newRow("function 4") << "input" << 0x810A << 1 << int(EMBXILFUN);
}

void TestDriveSim::exceptions()
{
    QFETCH(QString, op);
    QFETCH(int, reg);
    QFETCH(int, arg);
    QFETCH(int, expectedErrno);
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--max-read"), QStringLiteral("50")});
    Master m = openMaster(sim.portName(), 19200);
    QVERIFY(m);
    // 125 is the largest number of registers one Modbus read can return.
    uint16_t buf[125];
    // Cleared so that the value compared below comes from this call and not from opening the port.
    errno = 0;
    int rc = 0;
    if (op == QLatin1String("read"))
        rc = modbus_read_registers(m.get(), reg, arg, buf);
    else if (op == QLatin1String("write"))
        rc = modbus_write_register(m.get(), reg, static_cast<uint16_t>(arg));
    else
        rc = modbus_read_input_registers(m.get(), reg, arg, buf);
    QCOMPARE(rc, -1);
    QCOMPARE(errno, expectedErrno);
    // The drive answers the next request normally.
    QCOMPARE(readReg(m.get(), 0x810A), 5000);
}

void TestDriveSim::silence_data()
{
    // None of these frames may be answered. The second column is what register 0x810A holds
    // afterwards, which tells an ignored write from one that was applied without a reply: the
    // broadcast write leaves 7, the write with a bad CRC leaves 5000.
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("expectedAt810A");
    QTest::newRow("another station") << withCrc(bytes({0x02, 0x03, 0x81, 0x0A, 0x00, 0x01})) << 5000;
    QTest::newRow("bad CRC") << bytes({0x01, 0x03, 0x81, 0x0A, 0x00, 0x01, 0x12, 0x34}) << 5000;
    QTest::newRow("broadcast read") << withCrc(bytes({0x00, 0x03, 0x81, 0x0A, 0x00, 0x01})) << 5000;
    QTest::newRow("broadcast write is applied") << withCrc(bytes({0x00, 0x06, 0x81, 0x0A, 0x00, 0x07})) << 7;
    QTest::newRow("bad CRC on a write is not applied")
        << bytes({0x01, 0x06, 0x81, 0x0A, 0x00, 0x07, 0x00, 0x00}) << 5000;
    QTest::newRow("half a frame") << bytes({0x01, 0x03, 0x81}) << 5000;
}

void TestDriveSim::silence()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, expectedAt810A);
    DriveSimProcess sim;
    startSim(sim);
    const int fd = openLine(sim.portName(), 19200);
    QVERIFY(fd >= 0);
    QVERIFY(sendRaw(fd, frame));
    // Compared as hexadecimal text, so that a failure prints the bytes. The 300 ms of waiting also
    // give the drive the silence it needs to drop the half frame before the next request.
    QCOMPARE(readFor(fd, 300).toHex(), QByteArray());
    // A valid request afterwards is answered: the drive resynchronised.
    QVERIFY(sendRaw(fd, withCrc(bytes({0x01, 0x03, 0x81, 0x0A, 0x00, 0x01}))));
    // Ends 50 ms after the last byte; the 1000 ms are used up only if no answer comes.
    const QByteArray reply = readFor(fd, 1000, 50);
    ::close(fd);
    const QByteArray expected =
        withCrc(bytes({0x01, 0x03, 0x02, (expectedAt810A >> 8) & 0xFF, expectedAt810A & 0xFF}));
    QCOMPARE(reply.toHex(), expected.toHex());
}

void TestDriveSim::pacing()
{
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--baud"), QStringLiteral("9600")});
    Master m = openMaster(sim.portName(), 9600, 1, 2000);
    QVERIFY(m);
    uint16_t regs[100];
    QElapsedTimer t;
    t.start();
    // The reply is 3 bytes of head, 200 of data and 2 of CRC. A pseudo-terminal would pass them on
    // at once, so the time measured below shows that the simulator spaces its output itself.
    QCOMPARE(modbus_read_registers(m.get(), 0x8500, 100, regs), 100);
    const qint64 elapsed = t.elapsed();
    for (int i = 0; i < 100; ++i)
        QCOMPARE(int(regs[i]), i);
    // 8 + 205 characters of 10 bits at 9600 bit/s take 222 ms on the line.
    QVERIFY2(elapsed >= 150, qPrintable(QStringLiteral("reply after %1 ms").arg(elapsed)));
}

void TestDriveSim::speedMismatch()
{
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--baud"), QStringLiteral("9600")});
    {
        // The inner block closes this port before the next master opens it at another speed. The
        // speed is a setting of the terminal, so two open masters would overwrite each other's.
        Master wrong = openMaster(sim.portName(), 19200);
        QVERIFY(wrong);
        QCOMPARE(readReg(wrong.get(), 0x810A), -1);
    }
    const QList<DriveSimProcess::LogLine> log = sim.frameLogLines();
    QVERIFY(!log.isEmpty());
    // The request did reach the simulator, which refused it because of its speed. Without this
    // check a dead simulator would pass the read above as well.
    QCOMPARE(log.last().note, QStringLiteral("wrong-speed"));
    {
        Master right = openMaster(sim.portName(), 9600);
        QVERIFY(right);
        QCOMPARE(readReg(right.get(), 0x810A), 5000);
    }
    // The speed can be changed while the simulator runs. The master opened next must use the new
    // one.
    QCOMPARE(sim.command(QStringLiteral("baud 19200")), QStringLiteral("OK baud 19200"));
    Master now = openMaster(sim.portName(), 19200);
    QVERIFY(now);
    QCOMPARE(readReg(now.get(), 0x810A), 5000);
}

void TestDriveSim::replyKnobs_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<bool>("expectReply");
    QTest::addColumn<QByteArray>("expectedPrefix"); // bytes before the reply; "foreign" = a foreign frame
    QTest::addColumn<bool>("crcValid");
    QTest::addColumn<int>("countByte");
    QTest::addColumn<int>("minSpreadMs");
    QTest::addColumn<bool>("oneShot");
    // crcValid, countByte and minSpreadMs mean nothing where no reply is expected. oneShot marks
    // knobs that affect one reply and then wear off, so a second request must get the normal
    // answer.
    QTest::newRow("drop one reply") << "drop 1" << false << QByteArray() << true << 2 << 0 << true;
    QTest::newRow("silent") << "silent on" << false << QByteArray() << true << 2 << 0 << false;
    QTest::newRow("corrupt crc") << "corrupt crc 1" << true << QByteArray() << false << 2 << 0 << true;
    // The CRC is expected to fit the changed count byte. A master cannot find this fault by the
    // CRC; it has to notice that a count of 9 does not match the two registers' bytes asked for
    // and sent.
    QTest::newRow("corrupt byte count") << "corrupt count 1 9" << true << QByteArray() << true << 9 << 0 << true;
    QTest::newRow("stray bytes") << "stray 3" << true << bytes({0xFE, 0xFE, 0xFE}) << true << 2 << 0 << true;
    QTest::newRow("foreign station") << "foreign" << true << QByteArray("foreign") << true << 2 << 0 << true;
    QTest::newRow("split into chunks") << "split 3 30" << true << QByteArray() << true << 2 << 45 << false;
}

void TestDriveSim::replyKnobs()
{
    QFETCH(QString, knob);
    QFETCH(bool, expectReply);
    QFETCH(QByteArray, expectedPrefix);
    QFETCH(bool, crcValid);
    QFETCH(int, countByte);
    QFETCH(int, minSpreadMs);
    QFETCH(bool, oneShot);
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--baud"), QStringLiteral("115200")});
    QVERIFY(sim.command(knob).startsWith(QLatin1String("OK")));
    const int fd = openLine(sim.portName(), 115200);
    QVERIFY(fd >= 0);
    const QByteArray request = withCrc(bytes({0x01, 0x03, 0x81, 0x0A, 0x00, 0x01}));
    // The undamaged answer: two data bytes, 0x1388 = 5000.
    const QByteArray good = withCrc(bytes({0x01, 0x03, 0x02, 0x13, 0x88}));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(sendRaw(fd, request));
    // The quiet limit of 150 ms has to be longer than the pauses inside a split reply, or the
    // reading would end after its first part.
    const QList<Chunk> chunks = readChunks(fd, 600, 150, clock);
    QByteArray got = joined(chunks);
    if (!expectReply) {
        QCOMPARE(got.toHex(), QByteArray());
    } else {
        QByteArray prefix = expectedPrefix;
        // The placeholder stands for a frame whose data is not fixed. Its first 7 bytes are taken
        // from the stream and checked for what matters: station 2, a valid CRC, and no byte equal
        // to 1, so that a receiver searching for station 1 finds the real reply first.
        if (prefix == "foreign") {
            QVERIFY(got.size() > 7);
            prefix = got.left(7);
            QCOMPARE(quint8(prefix[0]), quint8(2));
            QVERIFY(crcOk(prefix));
            QVERIFY(!prefix.contains(char(1)));
        }
        QCOMPARE(got.left(prefix.size()).toHex(), prefix.toHex());
        // Checked field by field, because the knob may change the count byte or the CRC while
        // station, function and data stay as they were.
        const QByteArray reply = got.mid(prefix.size());
        QCOMPARE(reply.size(), good.size());
        QCOMPARE(reply.left(2).toHex(), good.left(2).toHex());
        QCOMPARE(int(quint8(reply[2])), countByte);
        QCOMPARE(reply.mid(3, 2).toHex(), good.mid(3, 2).toHex());
        QCOMPARE(crcOk(reply), crcValid);
        if (minSpreadMs > 0) {
            // A reply sent in one piece would arrive in one or two reads close together. At least
            // three reads, with the first and last far enough apart, show that it was really
            // split.
            QVERIFY(chunks.size() >= 3);
            QVERIFY2(chunks.last().ms - chunks.first().ms >= minSpreadMs,
                     qPrintable(QStringLiteral("spread %1 ms").arg(chunks.last().ms - chunks.first().ms)));
        }
    }
    if (oneShot) {
        QVERIFY(sendRaw(fd, request));
        // Also shows that nothing of the damaged reply was left over, since the whole reading has
        // to equal the good frame.
        QCOMPARE(readFor(fd, 600, 100).toHex(), good.toHex());
    }
    ::close(fd);
}

void TestDriveSim::lineNoise_data()
{
    // The two shares are the expected fractions of all reply bytes sent, not of replies. With one
    // byte in ten flipped, more than half of the 7-byte replies contain an error.
    QTest::addColumn<QString>("knob");
    QTest::addColumn<double>("flipShare"); // of the reply bytes sent
    QTest::addColumn<double>("dropShare");
    QTest::newRow("every byte flipped") << "noise 1 0 7" << 1.0 << 0.0;
    QTest::newRow("every byte lost") << "noise 0 1 7" << 0.0 << 1.0;
    QTest::newRow("one byte in ten flipped") << "noise 0.1 0 7" << 0.1 << 0.0;
    QTest::newRow("flips and losses") << "noise 0.06 0.04 7" << 0.06 << 0.04;
    QTest::newRow("off") << "noise off" << 0.0 << 0.0;
}

// Single bytes of the drive's output damaged on the way, at the given rates:
// a flipped byte differs from the sent one in exactly one bit, a lost one is
// missing; the same seed damages the same bytes again.
void TestDriveSim::lineNoise()
{
    QFETCH(QString, knob);
    QFETCH(double, flipShare);
    QFETCH(double, dropShare);
    constexpr int Requests = 150;
    const QByteArray request = withCrc(bytes({0x01, 0x03, 0x81, 0x0A, 0x00, 0x01}));
    const QByteArray good = withCrc(bytes({0x01, 0x03, 0x02, 0x13, 0x88}));

    QList<QByteArray> runs;
    // Two fresh processes get the same knob and the same requests. Their output is kept and
    // compared at the end.
    for (int run = 0; run < 2; ++run) {
        DriveSimProcess sim;
        startSim(sim, {QStringLiteral("--baud"), QStringLiteral("115200")});
        QVERIFY(sim.command(knob).startsWith(QLatin1String("OK")));
        const int fd = openLine(sim.portName(), 115200);
        QVERIFY(fd >= 0);
        QByteArray all;
        int flipped = 0;
        int lost = 0;
        for (int i = 0; i < Requests; ++i) {
            QVERIFY(sendRaw(fd, request));
            // Moves on 8 ms after the last byte received. If the whole reply is lost, the full 40
            // ms pass.
            const QByteArray got = readFor(fd, 40, 8);
            all += got;
            lost += good.size() - got.size();
            // A reply with missing bytes cannot be compared position by position: everything
            // behind the gap would look changed.
            if (got.size() == good.size()) {
                for (int b = 0; b < good.size(); ++b) {
                    const int diff = quint8(got[b]) ^ quint8(good[b]);
                    // diff & (diff - 1) clears the lowest set bit, so it is 0 if a single bit
                    // differs. For 0x04 it gives 0; for 0x05 it gives 0x04 and the check fails.
                    QVERIFY2(diff == 0 || (diff & (diff - 1)) == 0, "more than one bit of a byte changed");
                    flipped += diff != 0;
                }
            }
        }
        ::close(fd);
        // A double, so the divisions below are not integer divisions. 150 replies of 7 bytes make
        // 1050.
        const double sent = Requests * good.size();
        // The margin grows with the rate: 0.03 when nothing should be lost, 0.042 for a rate of
        // 0.04 and 0.33 for a rate of 1.
        QVERIFY2(qAbs(lost / sent - dropShare) <= 0.03 + dropShare * 0.3,
                 qPrintable(QStringLiteral("%1 of %2 lost").arg(lost).arg(sent)));
        // With losses, flips are counted in the complete replies alone, so their number cannot be
        // set against all bytes sent.
        if (dropShare == 0)
            QVERIFY2(qAbs(flipped / sent - flipShare) <= 0.03 + flipShare * 0.3,
                     qPrintable(QStringLiteral("%1 of %2 flipped").arg(flipped).arg(sent)));
        runs.append(all);
    }
    // Equal byte for byte, which a matching error rate alone would not prove.
    QCOMPARE(runs.at(0).toHex(), runs.at(1).toHex());
}

void TestDriveSim::requestNoise_data()
{
    // An empty note means that the log is not checked. Where bytes can be lost, the log need not
    // hold one entry of one kind for each request.
    QTest::addColumn<QString>("knob");
    QTest::addColumn<double>("byteRate"); // flipped and lost together
    QTest::addColumn<QString>("note");    // of a damaged request in the log
    QTest::newRow("every byte flipped") << "rxnoise 1 0 7" << 1.0 << "bad-crc";
    QTest::newRow("every byte lost") << "rxnoise 0 1 7" << 1.0 << "";
    QTest::newRow("one byte in ten flipped") << "rxnoise 0.1 0 7" << 0.1 << "bad-crc";
    QTest::newRow("flips and losses") << "rxnoise 0.06 0.04 7" << 0.1 << "";
    QTest::newRow("off") << "rxnoise off" << 0.0 << "";
}

// Single bytes of the master's requests damaged on their way in: a request
// hit anywhere gets no answer at all, the others are answered whole, and
// the same seed damages the same requests again.
void TestDriveSim::requestNoise()
{
    QFETCH(QString, knob);
    QFETCH(double, byteRate);
    QFETCH(QString, note);
    constexpr int Requests = 150;
    const QByteArray request = withCrc(bytes({0x01, 0x03, 0x81, 0x0A, 0x00, 0x01}));
    const QByteArray good = withCrc(bytes({0x01, 0x03, 0x02, 0x13, 0x88}));

    QList<QList<bool>> runs;
    for (int run = 0; run < 2; ++run) {
        DriveSimProcess sim;
        startSim(sim, {QStringLiteral("--baud"), QStringLiteral("115200")});
        QVERIFY(sim.command(knob).startsWith(QLatin1String("OK")));
        const int fd = openLine(sim.portName(), 115200);
        QVERIFY(fd >= 0);
        QList<bool> answered;
        for (int i = 0; i < Requests; ++i) {
            QVERIFY(sendRaw(fd, request));
            // Longer than the drive waits for the rest of a fragment.
            const QByteArray got = readFor(fd, 40, 30);
            // Nothing in between is allowed: either no byte at all or the complete, undamaged
            // reply, since this knob leaves the drive's output alone.
            QVERIFY2(got.isEmpty() || got == good, qPrintable(QString::fromLatin1(got.toHex())));
            answered.append(!got.isEmpty());
        }
        ::close(fd);
        const double share = answered.count(true) / double(Requests);
        // A request is answered if all of its 8 bytes arrive undamaged. At a byte rate of 0.1 that
        // is 0.9 to the power of 8, about 0.43; at a rate of 1 it is 0 and without noise it is 1.
        const double whole = std::pow(1.0 - byteRate, 8);
        QVERIFY2(qAbs(share - whole) <= 0.1,
                 qPrintable(QStringLiteral("%1 answered, %2 expected").arg(share).arg(whole)));
        if (!note.isEmpty()) {
            const QList<DriveSimProcess::LogLine> log = sim.frameLogLines();
            // One entry for each request, in the order sent. The comparison by index below depends
            // on it.
            QCOMPARE(log.size(), Requests);
            for (int i = 0; i < Requests; ++i)
                QCOMPARE(log.at(i).note, answered.at(i) ? QString() : note);
        }
        runs.append(answered);
    }
    // The pattern of answered and unanswered requests must be the same, not just their number.
    QCOMPARE(runs.at(0), runs.at(1));
}

void TestDriveSim::lateAndResyncKnobs_data()
{
    // The answers give the register in its parameter form, so 010A comes back as 810a. Bounds are
    // repeated in decimal: 0x10 and 0x20 become 16 and 32.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::newRow("slow names the parameter address") << "slow 010A 60" << "OK slow 810a 60";
    QTest::newRow("slow without a time") << "slow 810A" << "ERR usage";
    QTest::newRow("slow with a negative time") << "slow 810A -1" << "ERR usage";
    QTest::newRow("slow on a missing register") << "slow 9999 60" << "ERR no register";
    QTest::newRow("resync") << "resync 500" << "OK resync 500";
    QTest::newRow("resync of 0") << "resync 0" << "ERR usage";
    QTest::newRow("resync without a time") << "resync" << "ERR usage";
    QTest::newRow("clamp in hexadecimal") << "clamp 010A 0x10 0x20" << "OK clamp 810a 16 32";
    QTest::newRow("clamp with reversed bounds") << "clamp 810A 6000 100" << "ERR usage";
    QTest::newRow("clamp beyond 16 bits") << "clamp 810A 0 70000" << "ERR usage";
    QTest::newRow("clamp on a missing register") << "clamp 9999 0 1" << "ERR no register";
}

void TestDriveSim::lateAndResyncKnobs()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    DriveSimProcess sim;
    startSim(sim);
    const QString got = sim.command(command);
    // Compares the beginning alone, so an error message may go on with details after "ERR usage".
    QVERIFY2(got.startsWith(answer), qPrintable(got));
}

void TestDriveSim::slowRegister_data()
{
    // The knobs are sent in list order, which matters for the rows that set a delay and then clear
    // it. The delay belongs to the parameter, whichever of its addresses the knob or the request
    // uses.
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<int>("function"); // 3 read, 6 write
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lateMs"); // 0: on time
    QTest::newRow("read") << QStringList{"slow 810A 150"} << 3 << 0x810A << 1 << 150;
    QTest::newRow("knob on the EEPROM address") << QStringList{"slow 010A 150"} << 3 << 0x810A << 1 << 150;
    QTest::newRow("read through the EEPROM address") << QStringList{"slow 810A 60"} << 3 << 0x010A << 1 << 60;
    QTest::newRow("knob on the key") << QStringList{"slow 20810A 60"} << 3 << 0x810A << 1 << 60;
    // 10 registers from 0x8500 end at 0x8509 and include 0x8505. The row with 5 registers ends at
    // 0x8504, just before it, and must be on time.
    QTest::newRow("range holding it") << QStringList{"slow 8505 60"} << 3 << 0x8500 << 10 << 60;
    // Two delayed registers in one request: the larger delay, 150 ms, is the one expected.
    QTest::newRow("longest of two") << QStringList{"slow 8501 60", "slow 8502 150"} << 3 << 0x8500 << 4 << 150;
    QTest::newRow("write") << QStringList{"slow 810A 150"} << 6 << 0x810A << 1 << 150;
    QTest::newRow("another register") << QStringList{"slow 810A 150"} << 3 << 0x8117 << 1 << 0;
    QTest::newRow("range beside it") << QStringList{"slow 8505 150"} << 3 << 0x8500 << 5 << 0;
    QTest::newRow("cleared by 0") << QStringList{"slow 810A 150", "slow 010A 0"} << 3 << 0x810A << 1 << 0;
    QTest::newRow("all cleared") << QStringList{"slow 810A 150", "slow 8117 150", "slow off"} << 3 << 0x810A << 1
                                 << 0;
    QTest::newRow("normal clears") << QStringList{"slow 810A 150", "normal"} << 3 << 0x810A << 1 << 0;
}

// One register answers late, the others on time: an independent master
// measures each answer, and the late one still carries the right value.
void TestDriveSim::slowRegister()
{
    QFETCH(QStringList, knobs);
    QFETCH(int, function);
    QFETCH(int, reg);
    QFETCH(int, count);
    QFETCH(int, lateMs);
    DriveSimProcess sim;
    startSim(sim);
    for (const QString &k : knobs)
        QVERIFY2(sim.command(k).startsWith(QLatin1String("OK")), qPrintable(k));
    Master m = openMaster(sim.portName(), 19200, 1, 1000);
    QVERIFY(m);
    // Must hold the largest count in the data rows, which is 10.
    uint16_t regs[16] = {};
    QElapsedTimer clock;
    clock.start();
    if (function == 3)
        QCOMPARE(modbus_read_registers(m.get(), reg, count, regs), count);
    else
        QCOMPARE(modbus_write_register(m.get(), reg, 4321), 1);
    const qint64 ms = clock.elapsed();
    // A 19200 baud transaction takes about 10 ms; the margin is for a busy machine.
    if (lateMs > 0)
        QVERIFY2(ms >= lateMs && ms < lateMs + 80, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    else
        QVERIFY2(ms < 50, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    // The block at 0x8500 holds its own indices, so a shifted or mixed-up reply shows at once.
    if (function == 3 && reg == 0x8500) {
        for (int i = 0; i < count; ++i)
            QCOMPARE(int(regs[i]), i);
    } else if (function == 3) {
        // The defaults in raw form: 10.0 at 0x8117 is 100, and 50.00 at 0x810A is 5000.
        QCOMPARE(int(regs[0]), reg == 0x8117 ? 100 : 5000);
    } else {
        // The late write was not just acknowledged; the value is in the register.
        QCOMPARE(readReg(m.get(), reg), 4321);
    }
}

// A master that gives up on the late answer before it comes and asks for
// another register gets the late answer in its place: function 3 replies
// name no register. Later answers queue behind the late one.
void TestDriveSim::slowAnswerTakenForTheNext()
{
    DriveSimProcess sim;
    startSim(sim);
    QVERIFY(sim.command(QStringLiteral("slow 810A 100")).startsWith(QLatin1String("OK")));
    modbus_t *ctx = modbus_new_rtu(sim.portName().toLocal8Bit().constData(), 19200, 'N', 8, 1);
    QVERIFY(ctx);
    // Owns the context from here on, so a failing check below still closes and frees it. ctx stays
    // as a plain pointer for the calls.
    Master m(ctx);
    modbus_set_slave(ctx, 1);
    // 40 ms is less than the delay of 100 ms, so the first read gives up while its answer is still
    // to come.
    modbus_set_response_timeout(ctx, 0, 40000);
    QCOMPARE(modbus_connect(ctx), 0);
    QCOMPARE(readReg(ctx, 0x810A), -1);
    QCOMPARE(errno, ETIMEDOUT);
    // Long enough for the late answer and for the one behind it.
    modbus_set_response_timeout(ctx, 0, 300000);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(readReg(ctx, 0x8117), 5000); // 0x810A's value
    // About 60 of the 100 ms are still to run when the second request goes out. An answer before
    // 40 ms could not be the late one.
    QVERIFY2(clock.elapsed() >= 40, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    // 0x8117's own answer follows right behind; once it is read the line is in step again.
    uint8_t reply[MODBUS_RTU_MAX_ADU_LENGTH];
    // 7 bytes: station, function, count, two of data and two of CRC. The data starts at index 3,
    // as used in the next check.
    QCOMPARE(modbus_receive_confirmation(ctx, reply), 7);
    QCOMPARE((reply[3] << 8) | reply[4], 100);
    QCOMPARE(readReg(ctx, 0x8500), 0);
    // The delay is still set, but the timeout is now longer than it, so the value arrives with the
    // right request.
    QCOMPARE(readReg(ctx, 0x810A), 5000);
}

void TestDriveSim::clampedWrite_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored"); // echoed and read back
    // Limits of 100 and 6000 for the raw value: 50 becomes 100, 7000 becomes 6000, and 4321 passes
    // unchanged.
    const QStringList bounds{"clamp 810A 100 6000"};
    QTest::newRow("below") << bounds << 0x810A << 50 << 100;
    QTest::newRow("above") << bounds << 0x810A << 7000 << 6000;
    QTest::newRow("inside") << bounds << 0x810A << 4321 << 4321;
    QTest::newRow("knob on the EEPROM address") << QStringList{"clamp 010A 100 6000"} << 0x810A << 7000 << 6000;
    QTest::newRow("written through the EEPROM address") << bounds << 0x010A << 7000 << 6000;
    QTest::newRow("another register") << bounds << 0x8117 << 7000 << 7000;
    QTest::newRow("off") << QStringList{"clamp 810A 100 6000", "clamp off"} << 0x810A << 7000 << 7000;
    QTest::newRow("normal") << QStringList{"clamp 810A 100 6000", "normal"} << 0x810A << 7000 << 7000;
}

// A drive that limits a written value echoes what it stored, not what it
// was sent: the echo an independent master receives and the value it reads
// back agree.
void TestDriveSim::clampedWrite()
{
    QFETCH(QStringList, knobs);
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(int, stored);
    DriveSimProcess sim;
    startSim(sim);
    for (const QString &k : knobs)
        QVERIFY2(sim.command(k).startsWith(QLatin1String("OK")), qPrintable(k));
    Master m = openMaster(sim.portName(), 19200);
    QVERIFY(m);
    // Station, function 6, register and value, high bytes first. No CRC here:
    // modbus_send_raw_request appends it. The request goes out raw because modbus_write_register
    // returns just a count and does not hand over the echo.
    const uint8_t request[] = {1, 6, uint8_t(reg >> 8), uint8_t(reg & 0xFF), uint8_t(value >> 8),
                               uint8_t(value & 0xFF)};
    QVERIFY(modbus_send_raw_request(m.get(), request, sizeof request) > 0);
    uint8_t echo[MODBUS_RTU_MAX_ADU_LENGTH];
    // The echo has the length of the request with its CRC, 8 bytes: the register in bytes 2 and 3,
    // the value in 4 and 5. The register comes back in the form in which it was sent, even if that
    // was the EEPROM address.
    QCOMPARE(modbus_receive_confirmation(m.get(), echo), 8);
    QCOMPARE((echo[2] << 8) | echo[3], reg);
    QCOMPARE((echo[4] << 8) | echo[5], stored);
    QCOMPARE(readReg(m.get(), reg), stored);
}

void TestDriveSim::resync_data()
{
    // resyncMs is 0 where the pause is longer than the silence the drive asks for: 600 ms against
    // 500, or 250 against 150. The damaged request is then already dropped and the next one is
    // answered.
    QTest::addColumn<QString>("knob");
    QTest::addColumn<int>("pauseMs"); // between the damaged request and the next
    QTest::addColumn<int>("resyncMs"); // 0: the next request is answered
    QTest::newRow("3.5-character rule") << "resync off" << 60 << 0;
    QTest::newRow("500 ms, next request 60 ms later") << "resync 500" << 60 << 500;
    QTest::newRow("500 ms, next request 250 ms later") << "resync 500" << 250 << 500;
    QTest::newRow("500 ms, next request after the silence") << "resync 500" << 600 << 0;
    QTest::newRow("150 ms, next request 60 ms later") << "resync 150" << 60 << 150;
    QTest::newRow("150 ms, next request after the silence") << "resync 150" << 250 << 0;
}

// A request that lost its last byte: with a long resynchronisation silence
// the drive's receiver appends the next request to it, so an independent
// master asking too soon is not answered either, until the line has been
// quiet for that long.
void TestDriveSim::resync()
{
    QFETCH(QString, knob);
    QFETCH(int, pauseMs);
    QFETCH(int, resyncMs);
    DriveSimProcess sim;
    startSim(sim);
    QVERIFY(sim.command(knob).startsWith(QLatin1String("OK")));
    Master m = openMaster(sim.portName(), 19200, 1, 200);
    QVERIFY(m);
    // A second descriptor on the port the master already has open. It sends the damaged request,
    // which libmodbus would not produce.
    const int fd = openLine(sim.portName(), 19200);
    QVERIFY(fd >= 0);
    const QByteArray request = withCrc(bytes({0x01, 0x03, 0x81, 0x0A, 0x00, 0x01}));
    // 7 of 8 bytes: the last CRC byte is missing, so the drive has to wait for more.
    QVERIFY(sendRaw(fd, request.left(7)));
    QCOMPARE(readFor(fd, pauseMs).toHex(), QByteArray());
    ::close(fd);
    // In the rows that go on to check the log, the damaged request is still waiting in the
    // receiver and not logged yet, so it appears as part of the first entry below.
    QVERIFY(sim.clearLog());
    if (resyncMs == 0) {
        QCOMPARE(readReg(m.get(), 0x810A), 5000);
        return;
    }
    QElapsedTimer quiet;
    quiet.start();
    QCOMPARE(readReg(m.get(), 0x810A), -1);
    // The rest of that request is dropped after the silence.
    QTest::qWait(qMax<int>(0, resyncMs + 100 - int(quiet.elapsed())));
    QCOMPARE(readReg(m.get(), 0x810A), 5000);
    // The damaged request was completed by the first byte of the next one.
    const QList<DriveSimProcess::LogLine> log = sim.frameLogLines();
    // Three entries: the 7 old bytes with the first new one, which make 8 and fail the CRC; the
    // other 7 bytes of that request, left as a fragment; and the final request, complete.
    QCOMPARE(log.size(), 3);
    QCOMPARE(log[0].bytes.toHex(), (request.left(7) + request.left(1)).toHex());
    QCOMPARE(log[0].note, QStringLiteral("bad-crc"));
    QCOMPARE(log[1].bytes.toHex(), request.mid(1).toHex());
    QCOMPARE(log[1].note, QStringLiteral("fragment"));
    QCOMPARE(log[2].bytes.toHex(), request.toHex());
}

void TestDriveSim::frameLog()
{
    DriveSimProcess sim;
    startSim(sim);
    const int fd = openLine(sim.portName(), 19200);
    QVERIFY(fd >= 0);
    const QByteArray request = withCrc(bytes({0x01, 0x03, 0x81, 0x0A, 0x00, 0x01}));
    const QByteArray broken = bytes({0x01, 0x03, 0x81, 0x0A, 0x00, 0x01, 0x00, 0x00});
    QVERIFY(sendRaw(fd, request));
    // Waits for the reply to end, so that the second frame does not run into the first exchange.
    // The bytes themselves do not matter here.
    readFor(fd, 500, 50);
    QVERIFY(sendRaw(fd, broken));
    readFor(fd, 200);
    ::close(fd);
    const QList<DriveSimProcess::LogLine> log = sim.frameLogLines();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].bytes.toHex(), request.toHex());
    // An accepted request is logged with an empty note.
    QCOMPARE(log[0].note, QString());
    QCOMPARE(log[1].bytes.toHex(), broken.toHex());
    QCOMPARE(log[1].note, QStringLiteral("bad-crc"));
    QVERIFY(log[1].ms >= log[0].ms);
    QVERIFY(sim.clearLog());
    QVERIFY(sim.frameLog().isEmpty());
}

// Brings the drive from normal operation to a running stream. The order is fixed: the channel
// codes go out with command 0x31, one byte for each of the four channel slots with 0 for an unused
// one, and command 0x33 comes last because it starts the stream. codes must hold 4 bytes. The
// drive echoes none of the four commands, which scopeFrames checks.
void TestDriveSim::enterStreaming(int fd, const QByteArray &codes)
{
    QVERIFY(sendRaw(fd, scopeCommand(0x41, 0x00, 0x30, 0x00, 0x00)));
    QVERIFY(sendRaw(fd, scopeCommand(0x31, quint8(codes[0]), quint8(codes[1]), quint8(codes[2]), quint8(codes[3]))));
    QVERIFY(sendRaw(fd, scopeCommand(0x32, 0x05, 0x02, 0x00, 0x00)));
    QVERIFY(sendRaw(fd, scopeCommand(0x33, 0x00, 0x00, 0x00, 0x00)));
}

void TestDriveSim::scopeFrames_data()
{
    // A zero may stand in any slot. The last row leaves out the first and third, so the samples
    // must follow the slot number and not the count of channels.
    QTest::addColumn<QByteArray>("codes");
    QTest::newRow("one channel") << bytes({0x05, 0, 0, 0});
    QTest::newRow("two channels") << bytes({0x05, 0x07, 0, 0});
    QTest::newRow("three channels") << bytes({0x05, 0x07, 0x08, 0});
    QTest::newRow("four channels") << bytes({0x05, 0x07, 0x08, 0x0E});
    QTest::newRow("channels two and four") << bytes({0, 0x05, 0, 0x07});
}

void TestDriveSim::scopeFrames()
{
    QFETCH(QByteArray, codes);
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--baud"), QStringLiteral("115200")});
    const int fd = openLine(sim.portName(), 115200);
    QVERIFY(fd >= 0);
    enterStreaming(fd, codes);
    const QByteArray stream = readFor(fd, 400);
    QList<QByteArray> frames;
    QList<QByteArray> echoes;
    int garbage = 0;
    parseStream(stream, &frames, &echoes, &garbage);
    // The port was opened before streaming began, so the stream starts on a frame boundary and
    // nothing may be left over.
    QCOMPARE(garbage, 0);
    QVERIFY(echoes.isEmpty());
    QVERIFY2(frames.size() >= 3, qPrintable(QStringLiteral("%1 frames").arg(frames.size())));

    // The used slots in ascending order. For the codes 0, 5, 0, 7 this is 1 and 3.
    QList<int> order;
    for (int i = 0; i < 4; ++i) {
        if (codes[i])
            order.append(i);
    }
    const int n = order.size();
    // A frame has room for 32 values. Three channels fit ten times, which fills 30; the last two
    // are sent as 0. One, two and four channels divide 32 evenly.
    const int used = n == 3 ? 30 : 32;
    // Kept across frames, so a frame that is lost or sent twice breaks the sequence.
    int counter[4] = {0, 0, 0, 0};
    for (const QByteArray &f : frames) {
        // The last byte is the XOR of the 67 before it.
        QCOMPARE(xorOf(f, 67), quint8(f[67]));
        for (int i = 0; i < 32; ++i) {
            // The samples start at byte 3, low byte first. The last one, i = 31, lies in bytes 65
            // and 66, right before the checksum.
            const int value = quint8(f[3 + 2 * i]) | (quint8(f[4 + 2 * i]) << 8);
            if (i >= used) {
                QCOMPARE(value, 0);
                continue;
            }
            const int slot = order[i % n];
            // The channels take turns, and each counts up from 1000 times its slot number, where
            // the first slot is 1. With slots 1 and 3 in order the values run 2000, 4000, 2001,
            // 4001. The count wraps after 999, so a channel stays within its own thousand.
            QCOMPARE(value, (slot + 1) * 1000 + counter[slot]++ % 1000);
        }
    }

    // Stop: what is on the line finishes, then nothing follows.
    QVERIFY(sendRaw(fd, scopeCommand(0x34, 0, 0, 0, 0)));
    // Takes up what was already on its way; 80 ms of quiet mark the end. The next read would
    // otherwise see the tail of the stream.
    readFor(fd, 1000, 80);
    QCOMPARE(readFor(fd, 200).size(), 0);
    // Stopping ends the stream but not scope mode; that takes the request below.
    QVERIFY(sim.command(QStringLiteral("status")).contains(QLatin1String("scope=on streaming=off")));
    // Leaving scope mode is a station-0 read of the status word: no answer.
    QVERIFY(sendRaw(fd, withCrc(bytes({0x00, 0x03, 0x60, 0x0D, 0x00, 0x01}))));
    QCOMPARE(readFor(fd, 200).size(), 0);
    QVERIFY(sim.command(QStringLiteral("status")).contains(QLatin1String("scope=off")));
    ::close(fd);
}

void TestDriveSim::scopeEcho_data()
{
    // minDelayMs is a little below the delay set by the knob, 70 against 80, to leave room for
    // timer inaccuracy.
    QTest::addColumn<QString>("knob");
    QTest::addColumn<int>("lostEchoes");
    QTest::addColumn<int>("minDelayMs");
    QTest::newRow("echo") << QString() << 0 << 0;
    QTest::newRow("delayed echo") << "echo delay 80" << 0 << 70;
    QTest::newRow("dropped echo") << "echo drop 1" << 1 << 0;
}

void TestDriveSim::scopeEcho()
{
    QFETCH(QString, knob);
    QFETCH(int, lostEchoes);
    QFETCH(int, minDelayMs);
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--baud"), QStringLiteral("115200")});
    if (!knob.isEmpty())
        QVERIFY(sim.command(knob).startsWith(QLatin1String("OK")));
    const int fd = openLine(sim.portName(), 115200);
    QVERIFY(fd >= 0);
    enterStreaming(fd, bytes({0x05, 0x07, 0, 0}));
    // A piece of the running stream, read before the command. It can end in the middle of a frame,
    // which is why it is kept and joined to what follows.
    QByteArray stream = readFor(fd, 60);
    // Register 0x010A (EEPROM form of 0x810A) := 12345, both little-endian.
    const QByteArray write = scopeCommand(0x42, 0x0A, 0x01, 0x39, 0x30);
    // One round for each echo to be lost and a last one in which it must arrive.
    for (int attempt = 0; attempt <= lostEchoes; ++attempt) {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(sendRaw(fd, write));
        // The quiet limit is off, so all of the 300 ms are recorded. The clock was started right
        // before sending, so the chunk times are delays since the command.
        const QList<Chunk> chunks = readChunks(fd, 300, 0, clock);
        const QByteArray after = joined(chunks);
        // parseStream needs a start on a frame boundary. The second reading alone might begin
        // inside a frame.
        const QByteArray all = stream + after;
        QList<QByteArray> frames;
        QList<QByteArray> echoes;
        QList<int> offsets;
        int garbage = 0;
        parseStream(all, &frames, &echoes, &garbage, &offsets);
        // Echoes sit between whole data frames, never inside one.
        QCOMPARE(garbage, 0);
        QVERIFY(frames.size() >= 3);
        const bool lost = attempt < lostEchoes;
        QCOMPARE(echoes.size(), lost ? 0 : 1);
        if (!lost) {
            QCOMPARE(echoes[0].toHex(), write.toHex());
            // When did the echo's bytes arrive?
            const int offsetInAfter = offsets[0] - stream.size();
            QVERIFY(offsetInAfter >= 0);
            int seen = 0;
            qint64 at = -1;
            for (const Chunk &c : chunks) {
                seen += c.data.size();
                // The first chunk whose end lies beyond the echo's first byte contains it. With
                // chunks of 50 and 50 bytes and an offset of 64, the sums are 50 and 100, so the
                // second one is it.
                if (seen > offsetInAfter) {
                    at = c.ms;
                    break;
                }
            }
            QVERIFY(at >= minDelayMs);
        }
        // Stop and start again so that the next round begins on a frame boundary.
        QVERIFY(sendRaw(fd, scopeCommand(0x34, 0, 0, 0, 0)));
        // Empties the line, so that nothing of this round gets into the stream of the next one.
        readFor(fd, 1000, 80);
        if (attempt < lostEchoes) {
            QVERIFY(sendRaw(fd, scopeCommand(0x33, 0, 0, 0, 0)));
            stream = readFor(fd, 60);
        }
    }
    QCOMPARE(sim.command(QStringLiteral("get 810A")), QStringLiteral("OK 12345"));
    ::close(fd);
}

void TestDriveSim::scopeIgnoreStop()
{
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--baud"), QStringLiteral("115200")});
    QCOMPARE(sim.command(QStringLiteral("ignorestop on")), QStringLiteral("OK ignorestop on"));
    const int fd = openLine(sim.portName(), 115200);
    QVERIFY(fd >= 0);
    enterStreaming(fd, bytes({0x05, 0, 0, 0}));
    readFor(fd, 100);
    QVERIFY(sendRaw(fd, scopeCommand(0x34, 0, 0, 0, 0)));
    // Discards what may have been sent before the stop was handled. What the next read sees is
    // from after it.
    readFor(fd, 100);
    // The length of a whole data frame at least, so the stream goes on in spite of the stop
    // command.
    QVERIFY(readFor(fd, 200).size() >= 68);
    QCOMPARE(sim.command(QStringLiteral("ignorestop off")), QStringLiteral("OK ignorestop off"));
    // The earlier stop is not made up for when the knob is switched off; the test sends a new one
    // and expects it to work.
    QVERIFY(sendRaw(fd, scopeCommand(0x34, 0, 0, 0, 0)));
    readFor(fd, 1000, 80);
    QCOMPARE(readFor(fd, 200).size(), 0);
    ::close(fd);
}

void TestDriveSim::runCommands_data()
{
    // The jog rows expect 500 although the test sets 0x810A to 1000, so jogging must not follow
    // that register. Stop command 5 ramps down and 7 cuts the output at once.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("stopCommand");
    QTest::newRow("forward run, decelerated stop")
        << 1 << int(StatusRunning | StatusForward) << 1000 << 5;
    QTest::newRow("reverse run, coast stop") << 2 << int(StatusRunning | StatusReverse) << 1000 << 7;
    QTest::newRow("forward jog, decelerated stop")
        << 3 << int(StatusRunning | StatusForward | StatusJog) << 500 << 5;
    QTest::newRow("reverse jog, coast stop") << 4 << int(StatusRunning | StatusReverse | StatusJog) << 500 << 7;
}

void TestDriveSim::runCommands()
{
    QFETCH(int, command);
    QFETCH(int, bits);
    QFETCH(int, frequency);
    QFETCH(int, stopCommand);
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--baud"), QStringLiteral("115200")});
    Master m = openMaster(sim.portName(), 115200);
    QVERIFY(m);
    QVERIFY(writeReg(m.get(), 0x810A, 1000)); // 10.00 Hz
    // Short ramps keep the test quick: at 0.5 s per 50 Hz, 10 Hz takes 0.1 s.
    QVERIFY(writeReg(m.get(), 0x8117, 5));    // 0.5 s per 50 Hz
    QVERIFY(writeReg(m.get(), 0x8118, 5));
    QVERIFY(writeReg(m.get(), 0x7000, command));
    const int status = readReg(m.get(), 0x600D);
    // Masked, because other bits such as StatusAtSpeed depend on how far the ramp has got.
    QCOMPARE(status & bits, bits);
    QVERIFY(waitForReg(m.get(), 0x6004, [&](int f) { return f == frequency; }));
    QVERIFY(waitForReg(m.get(), 0x600D, [](int s) { return s & StatusAtSpeed; }));
    QCOMPARE(readReg(m.get(), 0x7000), command);
    QVERIFY(writeReg(m.get(), 0x7000, stopCommand));
    if (stopCommand == 7) {
        // A coast stop must show in the first read after it, so there is no waiting here.
        QCOMPARE(readReg(m.get(), 0x6004), 0);
        QCOMPARE(readReg(m.get(), 0x600D) & StatusRunning, 0);
    } else {
        // Read during the downward ramp, so it has to follow the stop command closely. The ramp
        // lasts 0.1 s from 10 Hz and half of that from 5 Hz; the fast line leaves time for it.
        QVERIFY(readReg(m.get(), 0x6004) > 0);
        QVERIFY(waitForReg(m.get(), 0x600D, [](int s) { return !(s & StatusRunning); }));
        QCOMPARE(readReg(m.get(), 0x6004), 0);
    }
    // Compared whole: the direction, jog and at-speed bits must be gone as well.
    QCOMPARE(readReg(m.get(), 0x600D), int(StatusReady));
}

void TestDriveSim::faultRecords()
{
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--baud"), QStringLiteral("115200")});
    Master m = openMaster(sim.portName(), 115200);
    QVERIFY(m);
    QVERIFY(writeReg(m.get(), 0x810A, 1000));
    QVERIFY(writeReg(m.get(), 0x8117, 5));
    QVERIFY(writeReg(m.get(), 0x7000, 1));
    // The record made below holds the output frequency at the moment of the fault, so the drive
    // has to be at its final speed first.
    QVERIFY(waitForReg(m.get(), 0x6004, [](int f) { return f == 1000; }));

    // The code is hexadecimal behind the E: 001A is 26. The command answers in decimal.
    QCOMPARE(sim.command(QStringLiteral("fault E001A")), QStringLiteral("OK fault 26"));
    const int status = readReg(m.get(), 0x600D);
    // Masking with three bits checks two things at once: the fault bit is set, and neither running
    // nor ready is.
    QCOMPARE(status & (StatusFault | StatusRunning | StatusReady), int(StatusFault));
    QCOMPARE(readReg(m.get(), 0x6F00), 0x1A);
    QCOMPARE(readReg(m.get(), 0x6100), 0x1A);
    // The records use a coarser unit than the registers: 1000 in 0x810A is 10.00 Hz, stored here
    // as 100.
    QCOMPARE(readReg(m.get(), 0x6101), 100); // set frequency, 0.1 Hz
    QCOMPARE(readReg(m.get(), 0x6102), 100); // output frequency, 0.1 Hz
    // The record keeps the status word from the moment of the fault, when the drive was still
    // running, while the live output frequency read next is already 0.
    QVERIFY(readReg(m.get(), 0x6109) & StatusRunning);
    QCOMPARE(readReg(m.get(), 0x6004), 0);

    // A new fault shifts the records by one.
    QCOMPARE(sim.command(QStringLiteral("fault 0x2")), QStringLiteral("OK fault 2"));
    QCOMPARE(readReg(m.get(), 0x6100), 2);
    // A record takes 12 registers, so what was at 0x6100 is now at 0x610C and the old 0x6102 is at
    // 0x610E.
    QCOMPARE(readReg(m.get(), 0x610C), 0x1A);
    QCOMPARE(readReg(m.get(), 0x610E), 100);
    QCOMPARE(readReg(m.get(), 0x6F00), 2);

    // No run while faulted; reset clears the fault and keeps the history.
    QVERIFY(writeReg(m.get(), 0x7000, 1));
    QCOMPARE(readReg(m.get(), 0x600D) & StatusRunning, 0);
    QVERIFY(writeReg(m.get(), 0x7000, 8));
    QCOMPARE(readReg(m.get(), 0x6F00), 0);
    QCOMPARE(readReg(m.get(), 0x600D), int(StatusReady));
    QCOMPARE(readReg(m.get(), 0x6100), 2);
    // The reset must not only clear the bit but let the drive run again.
    QVERIFY(writeReg(m.get(), 0x7000, 1));
    QVERIFY(readReg(m.get(), 0x600D) & StatusRunning);
}

void TestDriveSim::terminalStates_data()
{
    // The values are decimal numbers whose digits are switches, the last digit being the first
    // terminal: 101 sets the first and third, which gives the bits 0x05. Register 0x880F goes on
    // with DI6, bit 0x20. On model 100 the missing terminals stay 0 whatever is written: 1111
    // gives 0x0A instead of 0x0F.
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::newRow("DI1 and DI3") << "200" << 0x880E << 101 << 0x05 << 0;
    QTest::newRow("DI1 to DI5") << "200" << 0x880E << 11111 << 0x1F << 0;
    QTest::newRow("DI6") << "200" << 0x880F << 1 << 0x20 << 0;
    QTest::newRow("RELAY") << "200" << 0x8A06 << 100 << 0 << 0x04;
    QTest::newRow("all outputs") << "200" << 0x8A06 << 1111 << 0 << 0x0F;
    QTest::newRow("MV100 has no DI5") << "100" << 0x880E << 11111 << 0x0F << 0;
    QTest::newRow("MV100 has no DI6") << "100" << 0x880F << 1 << 0 << 0;
    QTest::newRow("MV100 has no DO1 and RELAY") << "100" << 0x8A06 << 1111 << 0 << 0x0A;
}

void TestDriveSim::terminalStates()
{
    QFETCH(QString, model);
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    DriveSimProcess sim;
    startSim(sim, {QStringLiteral("--model"), model});
    Master m = openMaster(sim.portName(), 19200);
    QVERIFY(m);
    // Makes sure the model option took effect before its differences are tested.
    QCOMPARE(readReg(m.get(), 0x6200), model.toInt());
    QVERIFY(writeReg(m.get(), reg, value));
    // Both words are read in each row, so a write to an input register that changed the outputs
    // would be noticed, and the other way round.
    QCOMPARE(readReg(m.get(), 0x6010), inputs);
    QCOMPARE(readReg(m.get(), 0x6011), outputs);
    QVERIFY(writeReg(m.get(), reg, 0));
    QCOMPARE(readReg(m.get(), 0x6010), 0);
    QCOMPARE(readReg(m.get(), 0x6011), 0);
}

void TestDriveSim::parameterInit_data()
{
    // Register 0x8300 tells the two modes apart: mode 1 leaves the 1 written by the test, mode 2
    // brings back the default 0.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("motorTypeAfter");
    QTest::newRow("partial keeps the motor group") << 1 << 1;
    QTest::newRow("full") << 2 << 0;
}

void TestDriveSim::parameterInit()
{
    QFETCH(int, mode);
    QFETCH(int, motorTypeAfter);
    DriveSimProcess sim;
    startSim(sim);
    Master m = openMaster(sim.portName(), 19200);
    QVERIFY(m);
    // All three values differ from their defaults, so a restored default cannot be mistaken for a
    // value that was never changed.
    QVERIFY(writeReg(m.get(), 0x810A, 1234));
    QVERIFY(writeReg(m.get(), 0x8501, 77));
    QVERIFY(writeReg(m.get(), 0x8300, 1));
    QVERIFY(writeReg(m.get(), 0x8004, mode));
    QCOMPARE(readReg(m.get(), 0x810A), 5000);
    QCOMPARE(readReg(m.get(), 0x8501), 1);
    QCOMPARE(readReg(m.get(), 0x8300), motorTypeAfter);
    // The command register returns to 0 by itself once the initialisation is done.
    QCOMPARE(readReg(m.get(), 0x8004), 0);
}

void TestDriveSim::autoTuning_data()
{
    // The rows differ in what stops or limits a tuning. Only with channel 2 does the run command
    // over the line start it; types 2 and 3 also change register 0x830D, type 1 does not.
    QTest::addColumn<int>("tuningType");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("abort");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("mutualIdentified"); // F03.13: complete tunings only
    QTest::newRow("static tuning: part of the results") << 1 << 2 << 0 << false << true << false;
    QTest::newRow("complete tuning: all results") << 2 << 2 << 0 << false << true << true;
    QTest::newRow("static complete tuning: all results") << 3 << 2 << 0 << false << true << true;
    QTest::newRow("coast stop aborts") << 2 << 2 << 0 << true << true << false;
    QTest::newRow("keypad channel: run command ignored") << 1 << 0 << 0 << false << false << false;
    QTest::newRow("terminal channel: run command ignored") << 2 << 1 << 0 << false << false << false;
    QTest::newRow("tune delay holds the running bit back") << 1 << 2 << 400 << false << true << false;
}

void TestDriveSim::autoTuning()
{
    QFETCH(int, tuningType);
    QFETCH(int, channel);
    QFETCH(int, delayMs);
    QFETCH(bool, abort);
    QFETCH(bool, starts);
    QFETCH(bool, mutualIdentified);
    DriveSimProcess sim;
    // Sets a tuning time of 300 ms. The waits of 500 ms below are longer, so a tuning that went on
    // unnoticed would have finished and changed the registers.
    startSim(sim, {QStringLiteral("--tune-ms"), QStringLiteral("300")});
    if (delayMs)
        QCOMPARE(sim.command(QStringLiteral("tune delay %1").arg(delayMs)),
                 QStringLiteral("OK tune delay %1").arg(delayMs));
    Master m = openMaster(sim.portName(), 19200);
    QVERIFY(m);
    // The starting values, 0.500 and 90.0 in raw form. The checks at the end look for a change
    // from exactly these.
    QCOMPARE(readReg(m.get(), 0x830A), 500);
    QCOMPARE(readReg(m.get(), 0x830D), 900);
    QVERIFY(writeReg(m.get(), 0x8103, channel));
    // Selects the tuning but does not start it; the run command that follows does. Channel and
    // type therefore have to be written first.
    QVERIFY(writeReg(m.get(), 0x8309, tuningType));
    QVERIFY(writeReg(m.get(), 0x7000, 1));
    const int first = readReg(m.get(), 0x600D);
    if (!starts) {
        QCOMPARE(first, int(StatusReady));
        QTest::qWait(500);
        QCOMPARE(readReg(m.get(), 0x600D), int(StatusReady));
        QCOMPARE(readReg(m.get(), 0x830A), 500);
        // The request for a tuning stays in the register, because none was completed.
        QCOMPARE(readReg(m.get(), 0x8309), tuningType);
        return;
    }
    if (delayMs) {
        // Started, but the drive does not report running yet.
        QCOMPARE(first, int(StatusReady));
        // Without this wait, the later wait for the end of running would succeed at once, before
        // the tuning had begun.
        QVERIFY(waitForReg(m.get(), 0x600D, [](int s) { return s & StatusRunning; }));
    } else {
        // The running bit is set before the first status read after the start.
        QCOMPARE(first & (StatusRunning | StatusTuning), int(StatusRunning | StatusTuning));
    }
    if (abort) {
        QVERIFY(writeReg(m.get(), 0x7000, 7));
        QCOMPARE(readReg(m.get(), 0x600D), int(StatusReady));
        QTest::qWait(500);
        QCOMPARE(readReg(m.get(), 0x830A), 500);
        // An aborted tuning leaves both the results and the selected type untouched.
        QCOMPARE(readReg(m.get(), 0x8309), tuningType);
        return;
    }
    QVERIFY(waitForReg(m.get(), 0x600D, [](int s) { return !(s & StatusRunning); }));
    QCOMPARE(readReg(m.get(), 0x600D), int(StatusReady));
    const int rs = readReg(m.get(), 0x830A);
    // A result has to be a plausible reading, so -1 from a failed read is ruled out as well as the
    // old value.
    QVERIFY(rs > 0);
    QVERIFY(rs != 500);
    // Compares two booleans: the register must have changed for the complete tunings and must not
    // have changed for type 1.
    QCOMPARE(readReg(m.get(), 0x830D) != 900, mutualIdentified);
    // The type goes back to 0 after a completed tuning, so the next run command is an ordinary
    // run.
    QCOMPARE(readReg(m.get(), 0x8309), 0);
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the class
// definition.
MV_TEST_MAIN(TestDriveSim)
#include "tst_drivesim.moc"
