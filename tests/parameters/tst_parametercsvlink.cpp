// Parameter CSV files against the simulated drive on a pseudo-terminal: an
// online export reads the missing values from the drive (also when a reply is
// lost on the way), and a device-mode import writes exactly the file's
// writable lines, in order, so that the drive's registers match the file.
#include "commsettingdialog.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "myfiledialog.h"
#include "paramfixture.h"
#include "parametercsv.h"
#include "parameterwidget.h"
#include "rawvalue.h"
#include "testmain.h"

#include <QFile>
#include <QScopeGuard>
#include <QToolButton>

using namespace ParamFixture;
using DictFixture::keyRow;
using DictFixture::Row;

namespace {

constexpr int Baud = 19200;

constexpr uint KPlain = 0x208101;   // RW, DEC, default 3
constexpr uint KFormula = 0x208102; // RW, DEC, N/100 and N*100, default 12.5
constexpr uint KHex = 0x208103;     // RW, HEX, default FF
constexpr uint KRead = 0x208104;    // R, DEC, default 7
constexpr uint KPlain2 = 0x208105;  // RW, DEC, default 40
constexpr uint KReadHex = 0x208106; // R, HEX, default 1A
constexpr uint KZero = 0x208107;    // RW, DEC, default 0
constexpr uint KEight = 0x208108;   // RW, DEC, default 8
constexpr uint KDetect = 0x208109;  // RW, DEC, N/100 and N*100, 0.00 .. [208102]*2

Row param(uint key, const QString &attribute, const QString &base, const QString &defaultValue,
          Row extra = Row())
{
    extra.insert("FuncCode", QStringLiteral("F01.%1").arg(key & 0xFF, 2, 10, QLatin1Char('0')));
    extra.insert("ObjectName", QStringLiteral("Name %1").arg(key, 0, 16));
    extra.insert("Attribute", attribute);
    extra.insert("Display base", base);
    extra.insert("Default", defaultValue);
    extra.insert("Max", "65535");
    extra.insert("Min", "0");
    if (!extra.contains("DataType"))
        extra.insert("DataType", "Unsigned16");
    return keyRow(key, extra);
}

Row limitedByFormulaKey()
{
    Row row = param(KDetect, "RW", "DEC", "0.10",
                    {{"DataType", "Integer16"}, {"Formula1", "N/100"}, {"Formula2", "N*100"}});
    row.insert("Max", "[208102]*2");
    row.insert("Min", "0.00");
    return row;
}

bool isWrite(const QByteArray &f)
{
    return f.size() == 8 && uchar(f.at(0)) == 0x01 && uchar(f.at(1)) == 0x06;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestParameterCsvLink : public QObject
{
    Q_OBJECT

    ParameterWidget *w = nullptr;
    CommSettingDialog *dialog = nullptr;
    DriveSimProcess sim;
    Prompts prompts;
    QString answerPath;
    std::function<void()> onFileDialog;
    QString out;
    // The model's keys in parameter-file order.
    const QList<uint> treeKeys{KPlain, KFormula, KHex, KRead, KPlain2, KReadHex, KZero, KEight};

private slots:
    void initTestCase()
    {
        DictFixture::setLanguage("English");
        QVERIFY(DictFixture::writeDictionary(
            "MVDriver.dat",
            {param(KPlain, "RW", "DEC", "3"),
             param(KFormula, "RW", "DEC", "12.5",
                   {{"DataType", "Integer16"}, {"Formula1", "N/100"}, {"Formula2", "N*100"}}),
             param(KHex, "RW", "HEX", "FF"), param(KRead, "R", "DEC", "7"),
             param(KPlain2, "RW", "DEC", "40"), param(KReadHex, "R", "HEX", "1A"),
             param(KZero, "RW", "DEC", "0"), param(KEight, "RW", "DEC", "8"),
             limitedByFormulaKey(),
             // What the status bar keeps polling in the program.
             param(DriveKey::StatusWord, "R", "HEX", "0")}));
        const QString root = QDir::current().absoluteFilePath("tree/MV100");
        QVERIFY(writeFolder(root, {{"English", "Root"}}));
        QVERIFY(writeParameterFile(root + "/p1.ini", {}, "1", {"0x208101", "0x208102", "0x208103"}));
        QVERIFY(writeFolder(root + "/Sub", {{"English", "Sub"}}, "1"));
        QVERIFY(writeParameterFile(root + "/Sub/p2.ini", {}, "1",
                                   {"0x208104", "0x208105", "0x208106", "0x208107", "0x208108"}));
        ParameterWidget::setParametersBaseDir(QDir::current().absoluteFilePath("tree"));
        out = freshFolder("out");

        // `prompts` answers the link dialog's boxes too (its offline-changes
        // question with No).
        MyFileDialog::setPrompter([this](const MyFileDialog::Request &) {
            if (onFileDialog)
                onFileDialog();
            return answerPath;
        });
        ModbusProtocol::connectToDispatcher();
        QVERIFY2(sim.start(QDir::current().absoluteFilePath("MVDriver.dat"),
                           {"--baud", QString::number(Baud), "--model", "100", "--die-with-parent"}),
                 qPrintable(sim.errorString()));

        w = ParameterWidget::instance();
        w->resize(1200, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Hidden again: the table polls nothing, so only the export asks the
        // drive for the values.
        w->hide();
        GVar *g = GVar::instance();
        g->monitorAddrList.prepend(DriveKey::StatusWord);
        g->monitorIndex = 0;
        g->paramAddrList.clear();

        dialog = CommSettingDialog::instance();
        LinkFixture::dismissWhenShown(dialog, this);
        QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        QTRY_VERIFY_WITH_TIMEOUT(!Dat::instance()->record(DriveKey::StatusWord).CurrentValue.isEmpty(),
                                 5000);
    }

    void cleanupTestCase()
    {
        MyFileDialog::setPrompter(nullptr);
        sim.stop();
    }

    void init()
    {
        prompts.clear();
        prompts.answer = QMessageBox::Ok;
        onFileDialog = nullptr;
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
    }

    // Nothing is known before the export; afterwards the file holds every
    // key of the model's files with the drive's value. The first reply after
    // the dialog is lost: the watchdog, running again, has it sent anew.
    void onlineExportFetchesMissingValues()
    {
        QTest::qWait(200); // a reply still on its way
        Dat::instance()->clearAllCurrentValues();
        for (uint key : treeKeys)
            QVERIFY(Dat::instance()->record(key).CurrentValue.isEmpty());
        GVar *g = GVar::instance();
        const QList<uint> monitorBefore = g->monitorAddrList;
        const QList<uint> paramBefore = g->paramAddrList;

        bool watchdogInDialog = true;
        onFileDialog = [&]() {
            watchdogInDialog = dialog->connectionCheckTimer->isActive();
            QCOMPARE(sim.command("drop 1").left(2), QString("OK"));
        };
        const QString path = out + "/online.csv";
        answerPath = path;
        QVERIFY(sim.clearLog());
        w->findChild<QToolButton *>("toolButtonExport")->click();

        QVERIFY(!watchdogInDialog);
        QVERIFY(dialog->connectionCheckTimer->isActive());
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QVERIFY2(prompts.seen.isEmpty(), qPrintable(prompts.texts().join('|')));
        QCOMPARE(g->monitorAddrList, monitorBefore);
        QCOMPARE(g->paramAddrList, paramBefore);

        const ParameterCsv::Result parsed = ParameterCsv::parse(readAll(path));
        QCOMPARE(parsed.status, ParameterCsv::Ok);
        QCOMPARE(parsed.unreadableLines, 0);
        QList<uint> keys;
        for (const ParameterCsv::Line &line : parsed.lines) {
            keys << line.key;
            QVERIFY(line.correct);
            QCOMPARE(line.funcCode, Dat::instance()->record(line.key).FuncCode);
            ushort raw = 0;
            QVERIFY2(RawValue::fromText(line.key, line.value, &raw, RawValue::TableRules).ok(),
                     qPrintable(line.value));
            QCOMPARE(int(raw), sim.keyValue(line.key));
        }
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys, treeKeys);
        // The drive's defaults, as the program shows them.
        QCOMPARE(Dat::instance()->record(KFormula).CurrentValue, QString("12.50"));
        QCOMPARE(Dat::instance()->record(KHex).CurrentValue, QString("FF"));
        QCOMPARE(Dat::instance()->record(KRead).CurrentValue, QString("7"));
        QVERIFY(!sim.frameLog().isEmpty());
    }

    // "No" in the question: the drive receives one write per writable,
    // convertible line, in file order, and nothing else.
    // What the drive receives from a device import: the count of a value
    // exact in two decimals, and a saved set whole, a limit judged against the
    // value the file sets for the key it names, which is written first.
    void deviceImportWritesExactSet_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("detect");
        QTest::addColumn<int>("targetRaw");
        QTest::addColumn<int>("detectRaw");
        QTest::newRow("1.15") << "1.15" << "2.01" << 115 << 201;
        QTest::newRow("0.29") << "0.29" << "0.57" << 29 << 57;
        QTest::newRow("0.58") << "0.58" << "1.15" << 58 << 115;
        QTest::newRow("limit from the same file") << "50.00" << "50.00" << 5000 << 5000;
    }
    void deviceImportWritesExactSet()
    {
        QFETCH(QString, target);
        QFETCH(QString, detect);
        QFETCH(int, targetRaw);
        QFETCH(int, detectRaw);
        // The drive's target was last read as 0.28, which allows at most 0.56.
        Dat *dat = Dat::instance();
        dat->processRecvData(KFormula, "0.28", true);
        dat->processRecvData(KDetect, "0.10", true);
        QCOMPARE(dat->record(KDetect).Max, QString("0.56"));
        const QString path = out + "/set.csv";
        QVERIFY(writeFile(path, "FuncCode,CANOpen,Value,Correct\r\nF01.09,0x208109," + detect.toUtf8()
                                    + ",true\r\nF01.02,0x208102," + target.toUtf8() + ",true\r\n"));
        answerPath = path;
        prompts.answer = QMessageBox::No;
        QVERIFY(sim.clearLog());
        w->findChild<QToolButton *>("toolButtonImport")->click();

        QCOMPARE(prompts.texts(), QStringList{prompts.seen.value(0).text});
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(KDetect), detectRaw, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(KFormula), targetRaw, 5000);
        QList<int> registers;
        for (const QByteArray &f : sim.frameLog()) {
            if (isWrite(f))
                registers << ((uchar(f.at(2)) << 8 | uchar(f.at(3))) & 0x7FFF);
        }
        QCOMPARE(registers, (QList<int>{0x0102, 0x0109}));
    }

    // Write All sends an untouched value back as exactly the count it was
    // read as (0.29 Hz stays 29, not 28).
    void writeAllSendsBackWhatWasRead_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.29") << 29 << "0.29";
        QTest::newRow("0.57") << 57 << "0.57";
        QTest::newRow("0.58") << 58 << "0.58";
        QTest::newRow("1.15") << 115 << "1.15";
        QTest::newRow("2.01") << 201 << "2.01";
    }
    void writeAllSendsBackWhatWasRead()
    {
        QFETCH(int, raw);
        QFETCH(QString, shown);
        GVar *g = GVar::instance();
        QVERIFY(sim.setKeyValue(KFormula, raw));
        Dat::instance()->records[KFormula].CurrentValue.clear();
        auto stopPolling = [g] {
            MySpinLockGuard guard(&g->spinLock);
            g->paramAddrList.removeAll(KFormula);
            g->paramIndex = 0;
        };
        auto stop = qScopeGuard(stopPolling);
        {
            MySpinLockGuard guard(&g->spinLock);
            g->paramAddrList.append(KFormula);
        }
        // Read from the drive through the whole chain.
        QTRY_COMPARE_WITH_TIMEOUT(Dat::instance()->record(KFormula).CurrentValue, shown, 5000);
        stopPolling();
        QVERIFY(sim.clearLog());
        prompts.answer = QMessageBox::Yes;
        w->onToolButtonWriteAllClicked();
        auto writesToRegister = [this]() {
            QList<int> values;
            for (const QByteArray &f : sim.frameLog()) {
                if (isWrite(f) && ((uchar(f.at(2)) << 8 | uchar(f.at(3))) & 0x7FFF) == 0x0102)
                    values << (uchar(f.at(4)) << 8 | uchar(f.at(5)));
            }
            return values;
        };
        QTRY_VERIFY_WITH_TIMEOUT(g->pendingWrites.isEmpty(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!writesToRegister().isEmpty(), 5000);
        const QList<int> written = writesToRegister();
        QCOMPARE(written, QList<int>{raw});
    }

    void deviceImportWritesWritableLines()
    {
        const QString path = out + "/device.csv";
        QVERIFY(writeFile(path, "FuncCode,CANOpen,Value,Correct\r\n"
                                "F01.01,0x208101,5,true\r\n"
                                "F01.02,0x208102,15.75,true\r\n"
                                "F01.03,0x208103,2b,true\r\n"
                                "F01.04,0x208104,9,true\r\n"
                                "F01.08,0x208108,abc,true\r\n"
                                "F01.07,0x208107,83,false\r\n"
                                "F01.06,0x208106,0x10,true\r\n"
                                "F01.05,0x208105,45,true\r\n"));
        answerPath = path;
        prompts.answer = QMessageBox::No;
        QVERIFY(sim.clearLog());
        w->findChild<QToolButton *>("toolButtonImport")->click();

        QCOMPARE(prompts.texts(),
                 (QStringList{prompts.seen.value(0).text,
                              "Lines of the file not imported: 2. line 6: F01.08 = abc (not a "
                              "number); line 7: F01.07 comes from a failed read"}));
        QCOMPARE(prompts.seen.first().title, QString("Connection Active"));
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QTRY_VERIFY_WITH_TIMEOUT(GVar::instance()->pendingWrites.isEmpty(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(KPlain2), 45, 5000);

        QList<QPair<int, int>> writes;
        for (const QByteArray &f : sim.frameLog()) {
            if (isWrite(f))
                writes << qMakePair((uchar(f.at(2)) << 8 | uchar(f.at(3))) & 0x7FFF,
                                    uchar(f.at(4)) << 8 | uchar(f.at(5)));
        }
        const QList<QPair<int, int>> expected{
            {0x0101, 5}, {0x0102, 1575}, {0x0103, 0x2B}, {0x0105, 45}};
        QCOMPARE(writes, expected);

        // The register image matches the file's writable lines; the lines
        // left out and the read-only ones kept the drive's own values.
        QCOMPARE(sim.keyValue(KPlain), 5);
        QCOMPARE(sim.keyValue(KFormula), 1575);
        QCOMPARE(sim.keyValue(KHex), 0x2B);
        QCOMPARE(sim.keyValue(KPlain2), 45);
        QCOMPARE(sim.keyValue(KEight), 8);
        QCOMPARE(sim.keyValue(KZero), 0);
        QCOMPARE(sim.keyValue(KRead), 7);
        QCOMPARE(sim.keyValue(KReadHex), 0x1A);
    }
};

MV_TEST_MAIN(TestParameterCsvLink)
#include "tst_parametercsvlink.moc"
