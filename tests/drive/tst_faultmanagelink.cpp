// The fault history window against the simulated drive: injected faults
// appear as records with their types, reasons and remedies in English and in
// Chinese, and opening and closing the window gives the poll lists back as
// they were.
#include "testmain.h"

#include "faultfixture.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "drivesimprocess.h"
#include "faultmanagewidget.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mylinguist.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QScopedPointer>
#include <QTableWidget>
#include <QTextEdit>

namespace {
// Passed both to the simulator as --baud and to connectPolling, so the two ends of the line agree
// on one rate.
constexpr int Baud = 38400;
}

class TestFaultManageLink : public QObject
{
    Q_OBJECT

private:
    DriveSimProcess sim;
    // Borrowed from CommSettingDialog::instance(), so it is not deleted here.
    CommSettingDialog *dialog = nullptr;
    // Owned here so that reset() destroys the window at a chosen moment, before the poll lists are
    // compared.
    QScopedPointer<FaultManageWidget> window;

    QTableWidget *history() const { return window->findChild<QTableWidget *>(QStringLiteral("faultTableWidget")); }
    // A missing item reads as an empty string, so the waiting comparisons can keep asking while
    // the table is still being filled.
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = history()->item(row, column);
        return item ? item->text() : QString();
    }
    QString reason() const { return window->findChild<QTextEdit *>(QStringLiteral("textEditReason"))->toPlainText(); }
    QString solution() const
    {
        return window->findChild<QTextEdit *>(QStringLiteral("textEditSolution"))->toPlainText();
    }
    // The language is set before the signal goes out, so that slots run by the emit already meet
    // the new one.
    void switchLanguage(const QString &language)
    {
        DictFixture::setLanguage(language);
        emit MyLinguist::instance()->sigLanguageChanged();
    }

private slots:
    void initTestCase()
    {
        // The dictionary files must be written before Dat::init() loads them.
        QVERIFY(DictFixture::writeProgramFiles(FaultFixture::rows(), FaultFixture::instructions()));
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud), QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));
        dialog = CommSettingDialog::instance();
        // portName() is asked after start() has succeeded, so polling opens the port of the
        // running simulator.
        QVERIFY(LinkFixture::connectPolling(dialog, this, sim.portName(), Baud));
    }

    void cleanupTestCase()
    {
        window.reset();
        sim.stop();
    }

    void twoFaultsAsRecordsOneAndTwo()
    {
        GVar *g = GVar::instance();
        // Both lists are copied before the window exists; these copies are the state its
        // destruction must bring back.
        const QList<uint> monitorBefore = g->monitorAddrList;
        const QList<uint> paramBefore = g->paramAddrList;
        window.reset(new FaultManageWidget);
        window->resize(1200, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));

        QCOMPARE(sim.command(QStringLiteral("fault E0001")), QStringLiteral("OK fault 1"));
        QCOMPARE(sim.command(QStringLiteral("fault E0026")), QStringLiteral("OK fault 26"));
        // Records are columns and the newest comes first: E0001, then E0026 were injected, so
        // E0026 is in column 0 and E0001 in column 1. The values arrive by polling, hence the
        // waiting.
        QTRY_COMPARE_WITH_TIMEOUT(cell(0, 0), QStringLiteral("E0026"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(cell(0, 1), QStringLiteral("E0001"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(cell(1, 0), QStringLiteral("Motor tuning fault"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(cell(1, 1), QStringLiteral("Overcurrent during acceleration"), 10000);
        QCOMPARE(cell(0, 2), QStringLiteral("E0000"));
        // The drive's set frequency (50 Hz without a dictionary row) and bus voltage at the trip.
        QTRY_COMPARE_WITH_TIMEOUT(cell(2, 0), QStringLiteral("50.0 Hz"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(cell(6, 1), QStringLiteral("540 V"), 10000);

        // The texts are compared without waiting, so the selection itself has to fill them.
        history()->selectColumn(0);
        QCOMPARE(reason(), QStringLiteral("Nameplate data wrong."));
        QCOMPARE(solution(), QStringLiteral("Check the nameplate data."));
        history()->selectColumn(1);
        QCOMPARE(reason(), QStringLiteral("1. Acceleration too short.\n2. Output short circuit."));
        history()->selectColumn(2);
        // The E0000 record must clear the reason left by the column selected before.
        QCOMPARE(reason(), QString());

        switchLanguage(QStringLiteral("Chinese"));
        QTRY_COMPARE_WITH_TIMEOUT(cell(1, 0), QString::fromUtf8("电机自学习故障"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(cell(1, 1), QString::fromUtf8("加速过电流"), 10000);
        // Column 2 was selected until now, so this is a real change of selection and loads the
        // Chinese texts.
        history()->selectColumn(1);
        QCOMPARE(reason(), QString::fromUtf8("1. 加速时间过短。\n2. 输出短路。"));
        QCOMPARE(solution(), QString::fromUtf8("1. 延长加速时间。\n2. 检查电机电缆。"));
        // No Chinese text for E0026: the English one.
        history()->selectColumn(0);
        QCOMPARE(reason(), QStringLiteral("Nameplate data wrong."));
        switchLanguage(QStringLiteral("English"));

        // The window has to be gone before the lists are compared with the copies.
        window.reset();
        QCOMPARE(g->monitorAddrList, monitorBefore);
        QCOMPARE(g->paramAddrList, paramBefore);
    }
};

MV_TEST_MAIN(TestFaultManageLink)
#include "tst_faultmanagelink.moc"
