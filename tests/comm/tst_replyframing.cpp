// Replies that do not fit the one request in flight, from a drive played on
// a pseudo-terminal by the test itself (each answer written in one piece, so
// the engine reads it as one chunk): several replies at once, where only one
// can answer the request, and a function 3 reply whose byte count does not
// match the one register asked for.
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

ushort valueOf(ushort reg)
{
    return ushort(reg * 3 + 1);
}

QByteArray readReply(const QList<ushort> &values)
{
    QByteArray body;
    body.append(char(1)).append(char(3)).append(char(2 * values.size()));
    for (ushort v : values)
        body.append(char(v >> 8)).append(char(v & 0xFF));
    return withCrc(body);
}

enum class Odd { TwoReplies, ThreeReplies, WideReply };

// Answers every read with the register's value; the request numbered
// oddAt gets the odd answer instead.
class ScriptedDrive : public PtyDrive
{
public:
    ScriptedDrive(Odd odd, int oddAt) : m_odd(odd), m_oddAt(oddAt) {}
    int answered = 0;

private:
    QByteArray answer(const QByteArray &request) override
    {
        if (!ModbusProtocol::checkCRC(request) || request.at(1) != 3)
            return QByteArray();
        const ushort reg = requestRegister(request);
        const ushort other = reg == (KeyA & 0xFFFF) ? (KeyB & 0xFFFF) : (KeyA & 0xFFFF);
        QByteArray out = readReply({valueOf(reg)});
        if (++answered == m_oddAt) {
            // A late reply of the other register, then the true one.
            if (m_odd == Odd::TwoReplies)
                out = readReply({valueOf(other)}) + out;
            else if (m_odd == Odd::ThreeReplies)
                out = readReply({valueOf(other)}) + readReply({valueOf(other)}) + out;
            else
                out = readReply({valueOf(reg), valueOf(other)});
        }
        return out;
    }

    Odd m_odd;
    int m_oddAt;
};

} // namespace

class TestReplyFraming : public QObject
{
    Q_OBJECT

    int good = 0;
    int failed = 0;
    QStringList wrong;

private slots:
    void initTestCase()
    {
        const QList<Row> rows{{KeyA, QStringLiteral("6020"), QStringLiteral("R"), QStringLiteral("0")},
                              {KeyB, QStringLiteral("6021"), QStringLiteral("R"), QStringLiteral("0")}};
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
                    ++good;
                    if (value != valueOf(ushort(key & 0xFFFF)))
                        wrong.append(QStringLiteral("key %1 value %2").arg(key, 0, 16).arg(value));
                },
                Qt::DirectConnection);
    }

    void oneReplyPerRequest_data()
    {
        QTest::addColumn<int>("odd");
        QTest::addColumn<int>("refused");
        QTest::newRow("two replies in one chunk") << int(Odd::TwoReplies) << 0;
        QTest::newRow("three replies in one chunk") << int(Odd::ThreeReplies) << 0;
        QTest::newRow("two registers for the one asked") << int(Odd::WideReply) << 1;
    }

    void oneReplyPerRequest()
    {
        QFETCH(int, odd);
        QFETCH(int, refused);
        ScriptedDrive drive(Odd(odd), 20);
        good = 0;
        failed = 0;
        wrong.clear();
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::connectTo(dialog, drive.path(), 115200));
        QTRY_VERIFY_WITH_TIMEOUT(drive.answered >= 60, 5000);
        dialog->onOpenCloseButtonClicked();
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        const int answered = drive.answered;

        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QCOMPARE(failed, refused);
        // At most one value per request answered (the last may be unread).
        QVERIFY2(good + failed <= answered && good + failed >= answered - 1,
                 qPrintable(QStringLiteral("%1 values, %2 refused, %3 requests answered")
                                .arg(good)
                                .arg(failed)
                                .arg(answered)));
    }
};

MV_TEST_MAIN(TestReplyFraming)
#include "tst_replyframing.moc"
