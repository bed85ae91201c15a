// Two dictionary rows on one register (two keys for the same drive value):
// polling must not starve on them. Each reply fills both records, so neither
// stays unread, and every other key of the poll lists is read as well.
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "tst_modbusfixture.h"

#include <QEventLoop>
#include <QHash>
#include <QTimer>

using namespace ModbusFixture;

namespace {

// Runs the polling engine against a simulated drive whose dictionary gives two keys the same
// register. The dictionary, the drive and its register values are set up once; each data row then
// sets the poll lists, connects, polls for a while and disconnects. Results are judged from three
// sides: successful reads per key from the engine's signal, the records' values, and the requests
// in the drive's log.
constexpr int Baud = 115200;
constexpr uint First = 0x206030;  // register 0x6030
constexpr uint Second = 0x206031; // register 0x6030 as well
constexpr uint Other = 0x206032;
constexpr uint ParamA = 0x208201;
constexpr uint ParamB = 0x208202;

ushort registerValue(ushort reg)
{
    // Distinct registers get distinct values even after the cut to 16 bits, since the factor is
    // odd: 0x6030 gives 73883 - 65536 = 8347, 0x6032 gives 8353. A value stored under the wrong
    // register's key therefore shows.
    return ushort(reg * 3 + 11);
}

} // namespace

class TestSharedRegister : public QObject
{
    Q_OBJECT

    DriveSimProcess sim;
    // Counts good replies only; cleared at the start of each data row.
    QHash<uint, int> readsPerKey;

private slots:
    void initTestCase()
    {
        const QList<Row> rows{{First, QStringLiteral("6030"), QStringLiteral("R"), QStringLiteral("0")},
                              {Second, QStringLiteral("6030"), QStringLiteral("R"), QStringLiteral("0")},
                              {Other, QStringLiteral("6032"), QStringLiteral("R"), QStringLiteral("0")},
                              {ParamA, QStringLiteral("8201"), QStringLiteral("RW"), QStringLiteral("0")},
                              {ParamB, QStringLiteral("8202"), QStringLiteral("RW"), QStringLiteral("0")}};
        // Has to be written before the simulated drive starts, which is given this same file.
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), dictionaryRows(rows)));
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        // Both rows on register 6030 must survive loading as separate records.
        QCOMPARE(Dat::instance()->records.size(), rows.size());

        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud)}),
                 qPrintable(sim.errorString()));
        // Values are set by register, not by key, so the pair has one common value in the drive.
        for (ushort reg : {0x6030, 0x6032, 0x8201, 0x8202})
            QVERIFY(sim.command(QStringLiteral("set %1 %2").arg(reg, 4, 16, QLatin1Char('0')).arg(registerValue(reg)))
                        .startsWith(QLatin1String("OK")));
        LinkFixture::dismissWhenShown(CommSettingDialog::instance(), this);
        connect(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData, this,
                [this](uint key, ushort, const QByteArray &, bool ok) {
                    if (ok)
                        ++readsPerKey[key];
                },
                Qt::DirectConnection);
    }

    void cleanupTestCase()
    {
        sim.stop();
    }

    void pairDoesNotStarvePolling_data()
    {
        QTest::addColumn<QList<uint>>("monitor");
        QTest::newRow("pair at the head") << QList<uint>{First, Second, Other};
        QTest::newRow("pair apart") << QList<uint>{Second, Other, First};
        // The register has a single turn in the monitor list here, which lowers the bound at the
        // end of the test.
        QTest::newRow("only the second row polled") << QList<uint>{Second, Other};
    }

    void pairDoesNotStarvePolling()
    {
        QFETCH(QList<uint>, monitor);
        GVar *g = GVar::instance();
        g->monitorAddrList = monitor;
        g->paramAddrList = {ParamA, ParamB};
        g->monitorIndex = 0;
        g->paramIndex = 0;
        readsPerKey.clear();

        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        // Keeps requests sent while connecting out of the counts below.
        QVERIFY(sim.clearLog());
        // Starvation shows up here: if the pair took all the turns, Other would not reach 50 reads
        // and the wait would time out.
        QTRY_VERIFY_WITH_TIMEOUT(readsPerKey.value(Other) >= 50, 5000);
        const QList<QByteArray> log = sim.frameLog();
        // The link is open, so this click closes it and the next data row can connect afresh.
        dialog->onOpenCloseButtonClicked();
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();

        // Every record holds its register's value.
        const QHash<uint, ushort> regs{{First, 0x6030}, {Second, 0x6030}, {Other, 0x6032},
                                       {ParamA, 0x8201}, {ParamB, 0x8202}};
        for (auto it = regs.cbegin(); it != regs.cend(); ++it)
            QCOMPARE(Dat::instance()->records.value(it.key()).CurrentValue,
                     QString::number(registerValue(it.value())));

        // No key is read over and over as if it were never read: the shared
        // register gets its share of the frequent turns and no more.
        int shared = 0;
        int other = 0;
        for (const QByteArray &f : log) {
            if (!isRead(f))
                continue;
            // Each comparison adds 0 or 1, so these are request counts per register, whichever key
            // asked.
            shared += requestRegister(f) == 0x6030;
            other += requestRegister(f) == 0x6032;
        }
        // Every monitor list holds Other once and otherwise only keys of the pair, so this is 2 or
        // 1. With 50 requests for Other, the shared register may have up to 200 or 100. Requiring
        // other > 0 keeps an empty log from passing as 0 <= 0.
        const int sharedRows = monitor.size() - 1;
        QVERIFY2(other > 0 && shared <= 2 * sharedRows * other,
                 qPrintable(QStringLiteral("shared %1, other %2").arg(shared).arg(other)));
    }
};

MV_TEST_MAIN(TestSharedRegister)
#include "tst_sharedregister.moc"
