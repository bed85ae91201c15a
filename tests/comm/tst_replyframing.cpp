// Replies that do not fit the one request in flight, from a drive played on
// a pseudo-terminal by the test itself (each answer written in one piece, so
// the engine reads it as one chunk, and what it sends later as another):
// several replies at once, where only one can answer the request, a function
// 3 reply whose byte count does not match the one register asked for, late
// replies read apart from the answer behind them, and requests that get no
// answer at all.
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "ptydrive.h"
#include "tst_modbusfixture.h"

#include <QEventLoop>
#include <QTimer>

using namespace ModbusFixture;

namespace {

constexpr uint KeyA = 0x206020;
constexpr uint KeyB = 0x206021;
// Written, never polled: register 0x38; the drive's other register 0x3F.
constexpr uint KeyW = 0x208138;
constexpr ushort RegW = 0x38;
constexpr ushort RegOther = 0x3F;

ushort valueOf(ushort reg)
{
    return ushort(reg * 3 + 1);
}

QByteArray readReply(uchar station, const QList<ushort> &values)
{
    QByteArray body;
    body.append(char(station)).append(char(3)).append(char(2 * values.size()));
    for (ushort v : values)
        body.append(char(v >> 8)).append(char(v & 0xFF));
    return withCrc(body);
}

QByteArray writeEcho(uchar station, ushort reg, ushort value)
{
    QByteArray body;
    body.append(char(station)).append(char(6));
    body.append(char(reg >> 8)).append(char(reg & 0xFF));
    body.append(char(value >> 8)).append(char(value & 0xFF));
    return withCrc(body);
}

enum class Odd {
    TwoReplies,
    ThreeReplies,
    WideReply,
    // Read apart: a late reply first, the answer a few milliseconds later.
    LateWideReply,
    LateEchoOtherRegister,
    // The first write's first try goes unanswered; every later write is
    // preceded by that write's echo, late.
    LateEchoOfGivenUpWrite,
    // No answer at all to the request numbered oddAt.
    NoAnswer,
    NoAnswerToFirstWrite,
    // Nothing at all answered for 400 ms from the first write on.
    SilentAfterWrite,
    // Reads answered, writes never.
    WritesNeverAnswered,
    // Writes above 1000 stored as 1000, and echoed so.
    ClampedEcho,
};

// Answers every read with the register's value and every write with its
// echo; the request numbered oddAt (or every write, for the late echoes)
// gets the odd answer instead.
class ScriptedDrive : public PtyDrive
{
public:
    ScriptedDrive(Odd odd, int oddAt) : m_odd(odd), m_oddAt(oddAt) {}
    int answered = 0;
    QList<ushort> written; // values of the writes to RegW it took

private:
    QByteArray answer(const QByteArray &request) override
    {
        if (!ModbusProtocol::checkCRC(request))
            return QByteArray();
        const uchar station = uchar(request.at(0));
        const ushort reg = requestRegister(request);
        if (m_silentUntil.isValid() && !m_silentUntil.hasExpired(400))
            return QByteArray();
        if (request.at(1) == 6) {
            ushort value = requestValue(request);
            if (m_odd == Odd::WritesNeverAnswered)
                return QByteArray();
            if (m_odd == Odd::SilentAfterWrite && !m_silentUntil.isValid()) {
                m_silentUntil.start();
                return QByteArray();
            }
            if ((m_odd == Odd::NoAnswerToFirstWrite || m_odd == Odd::LateEchoOfGivenUpWrite)
                && !m_writeIgnored) {
                m_writeIgnored = true;
                m_firstWrite = request;
                return QByteArray();
            }
            if (m_odd == Odd::ClampedEcho)
                value = qMin<ushort>(value, 1000);
            if (reg == RegW)
                written.append(value);
            const QByteArray echo = writeEcho(station, reg, value);
            if (m_odd == Odd::LateEchoOtherRegister) {
                sendLater(echo, 5);
                return writeEcho(station, RegOther, ushort(value + 7));
            }
            if (m_odd == Odd::LateEchoOfGivenUpWrite && request != m_firstWrite) {
                sendLater(echo, 5);
                return m_firstWrite;
            }
            return echo;
        }
        if (request.at(1) != 3)
            return QByteArray();
        const ushort other = reg == (KeyA & 0xFFFF) ? (KeyB & 0xFFFF) : (KeyA & 0xFFFF);
        QByteArray out = readReply(station, {valueOf(reg)});
        if (++answered == m_oddAt) {
            // A late reply of the other register, then the true one.
            switch (m_odd) {
            case Odd::TwoReplies:
                out = readReply(station, {valueOf(other)}) + out;
                break;
            case Odd::ThreeReplies:
                out = readReply(station, {valueOf(other)}) + readReply(station, {valueOf(other)}) + out;
                break;
            case Odd::WideReply:
                out = readReply(station, {valueOf(reg), valueOf(other)});
                break;
            case Odd::LateWideReply:
                sendLater(out, 5);
                out = readReply(station, {valueOf(other), valueOf(reg)});
                break;
            case Odd::NoAnswer:
                out.clear();
                break;
            default:
                break;
            }
        }
        return out;
    }

    Odd m_odd;
    int m_oddAt;
    bool m_writeIgnored = false;
    QByteArray m_firstWrite;
    QElapsedTimer m_silentUntil;
};

} // namespace

class TestReplyFraming : public QObject
{
    Q_OBJECT

    int good = 0;
    int failed = 0;
    int goodWrites = 0;
    ushort lastWritten = 0;
    QStringList wrong;

    void reset()
    {
        good = 0;
        failed = 0;
        goodWrites = 0;
        wrong.clear();
    }

    void disconnectLink()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        dialog->onOpenCloseButtonClicked();
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        GVar::instance()->driverID = 1;
    }

private slots:
    void initTestCase()
    {
        const QList<Row> rows{{KeyA, QStringLiteral("6020"), QStringLiteral("R"), QStringLiteral("0")},
                              {KeyB, QStringLiteral("6021"), QStringLiteral("R"), QStringLiteral("0")},
                              {KeyW, QString::number(RegW, 16), QStringLiteral("RW"),
                               QStringLiteral("0")}};
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), dictionaryRows(rows)));
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        GVar::instance()->monitorAddrList = {KeyA, KeyB};
        LinkFixture::dismissWhenShown(CommSettingDialog::instance(), this);
        connect(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData, this,
                [this](uint key, ushort value, const QByteArray &, bool ok) {
                    if (!ok) {
                        ++failed;
                        return;
                    }
                    if (key == KeyW) {
                        ++goodWrites;
                        if (value != lastWritten)
                            wrong.append(QStringLiteral("write echo %1, written %2")
                                             .arg(value)
                                             .arg(lastWritten));
                        return;
                    }
                    ++good;
                    if (value != valueOf(ushort(key & 0xFFFF)))
                        wrong.append(QStringLiteral("key %1 value %2").arg(key, 0, 16).arg(value));
                },
                Qt::DirectConnection);
    }

    void cleanup()
    {
        if (CommSettingDialog::instance()->connectionState == ConnectionState::Connected)
            disconnectLink();
        GVar::instance()->driverID = 1;
    }

    void oneReplyPerRequest_data()
    {
        QTest::addColumn<int>("odd");
        QTest::addColumn<int>("refused");
        QTest::newRow("two replies in one chunk") << int(Odd::TwoReplies) << 0;
        QTest::newRow("three replies in one chunk") << int(Odd::ThreeReplies) << 0;
        QTest::newRow("two registers for the one asked") << int(Odd::WideReply) << 1;
        QTest::newRow("late reply of another length, then the answer, read apart")
            << int(Odd::LateWideReply) << 0;
        // Given up after its response time-out, not at the watchdog's tick;
        // with nothing received there is nothing to refuse.
        QTest::newRow("no answer at all") << int(Odd::NoAnswer) << 0;
    }

    void oneReplyPerRequest()
    {
        QFETCH(int, odd);
        QFETCH(int, refused);
        ScriptedDrive drive(Odd(odd), 20);
        reset();
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::connectTo(dialog, drive.path(), 115200));
        // Only the engine itself may carry the chain past the odd answer.
        dialog->stopConnectionCheck();
        QTRY_VERIFY_WITH_TIMEOUT(drive.answered >= 60, 5000);
        disconnectLink();
        const int answered = drive.answered;

        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QCOMPARE(failed, refused);
        // At most one value per request answered (the last may be unread).
        QVERIFY2(good + failed <= answered && good + failed >= answered - 1 - (odd == int(Odd::NoAnswer)),
                 qPrintable(QStringLiteral("%1 values, %2 refused, %3 requests answered")
                                .arg(good)
                                .arg(failed)
                                .arg(answered)));
    }

    // A late echo read before the echo of the write in flight: only the echo
    // of the register and the value written confirms the write. At station
    // 172 every request begins with 0xAC, as a scope command frame does.
    void echoMustMatchTheWrite_data()
    {
        QTest::addColumn<int>("odd");
        QTest::addColumn<int>("station");
        QTest::newRow("echo of another register first, station 172")
            << int(Odd::LateEchoOtherRegister) << 172;
        QTest::newRow("echo of another register first, station 1")
            << int(Odd::LateEchoOtherRegister) << 1;
        QTest::newRow("echo of an earlier write given up, first")
            << int(Odd::LateEchoOfGivenUpWrite) << 1;
    }

    void echoMustMatchTheWrite()
    {
        QFETCH(int, odd);
        QFETCH(int, station);
        ScriptedDrive drive(Odd(odd), 0);
        reset();
        GVar *g = GVar::instance();
        g->driverID = uchar(station);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::connectTo(dialog, drive.path(), 115200));
        g->driverID = uchar(station);
        dialog->stopConnectionCheck();
        QTRY_VERIFY_WITH_TIMEOUT(good >= 10, 5000);
        for (int i = 0; i < 5; ++i) {
            lastWritten = ushort(500 + 10 * i);
            const int echoes = goodWrites;
            g->writeData(KeyW, lastWritten);
            QTRY_VERIFY_WITH_TIMEOUT(goodWrites > echoes, 3000);
            const int reads = good;
            QTRY_VERIFY_WITH_TIMEOUT(good >= reads + 5, 3000);
        }
        disconnectLink();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QCOMPARE(failed, 0);
        QCOMPARE(goodWrites, 5);
        QCOMPARE(drive.written.size(), 5);
    }

    // A write that gets no answer is sent again until the drive takes it,
    // or its key is told it failed: it never vanishes without a word.
    void unansweredWriteIsNeverLost_data()
    {
        QTest::addColumn<int>("odd");
        QTest::addColumn<bool>("taken");
        QTest::newRow("first try unanswered") << int(Odd::NoAnswerToFirstWrite) << true;
        QTest::newRow("drive silent for 400 ms") << int(Odd::SilentAfterWrite) << true;
        QTest::newRow("writes never answered") << int(Odd::WritesNeverAnswered) << false;
    }

    void unansweredWriteIsNeverLost()
    {
        QFETCH(int, odd);
        QFETCH(bool, taken);
        ScriptedDrive drive(Odd(odd), 0);
        reset();
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::connectTo(dialog, drive.path(), 115200));
        QTRY_VERIFY_WITH_TIMEOUT(good >= 10, 5000);
        lastWritten = 4321;
        GVar *g = GVar::instance();
        g->writeData(KeyW, lastWritten);
        QTRY_VERIFY_WITH_TIMEOUT(goodWrites + failed > 0, 5000);
        const int reads = good;
        QTRY_VERIFY_WITH_TIMEOUT(good >= reads + 5, 3000);
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QVERIFY(!g->pendingWrites.contains(KeyW));
        disconnectLink();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QCOMPARE(goodWrites, taken ? 1 : 0);
        QCOMPARE(failed, taken ? 0 : 1);
        QCOMPARE(drive.written, taken ? QList<ushort>{4321} : QList<ushort>{});
    }

    // An echo of the register written with another value is the value the
    // drive stored: it is delivered, and the write reported as failed.
    void clampedEchoIsShownAndFails()
    {
        ScriptedDrive drive(Odd::ClampedEcho, 0);
        reset();
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::connectTo(dialog, drive.path(), 115200));
        dialog->stopConnectionCheck();
        QTRY_VERIFY_WITH_TIMEOUT(good >= 10, 5000);
        QList<QPair<ushort, bool>> writeResults;
        const QMetaObject::Connection c = connect(
            ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData, this,
            [&writeResults](uint key, ushort value, const QByteArray &, bool ok) {
                if (key == KeyW)
                    writeResults.append({ok ? value : ushort(0), ok});
            },
            Qt::DirectConnection);
        lastWritten = 1000; // what the drive echoes
        GVar *g = GVar::instance();
        g->writeData(KeyW, 4321);
        QTRY_VERIFY_WITH_TIMEOUT(writeResults.size() >= 2, 3000);
        const int reads = good;
        QTRY_VERIFY_WITH_TIMEOUT(good >= reads + 5, 3000);
        disconnect(c);
        disconnectLink();
        QCOMPARE(writeResults, (QList<QPair<ushort, bool>>{{1000, true}, {0, false}}));
        QCOMPARE(drive.written, QList<ushort>{1000});
        QVERIFY(!g->pendingWrites.contains(KeyW));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

MV_TEST_MAIN(TestReplyFraming)
#include "tst_replyframing.moc"
