// The motor tuning window against the simulated drive: a run goes from step
// 1 to step 3 with the identified values shown and the completion message,
// also one shorter than a status-word poll; a fault during the run gives the
// fault message; Stop aborts the run on the drive; a drive slow to start is
// not taken for finished; a start the drive ignores ends as not started or
// after the time-out; a language switch sends no write.
#include "testmain.h"

#include "tuningfixture.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "motortuningwidget.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "pollcounter.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QStackedWidget>

namespace {

constexpr int Baud = 38400;
constexpr quint16 Running = 0x01;

ushort field(const QByteArray &f, int at)
{
    return ushort((uchar(f.at(at)) << 8) | uchar(f.at(at + 1)));
}

bool isWrite(const QByteArray &f)
{
    return f.size() == 8 && uchar(f.at(1)) == 0x06;
}

} // namespace

class TestMotorTuningLink : public QObject
{
    Q_OBJECT

private:
    DriveSimProcess sim;
    CommSettingDialog *dialog = nullptr;
    QScopedPointer<MotorTuningWidget> window;
    QStringList titles;
    // The identified values on show when the completion message came.
    QStringList resultsAtCompletion;

    static QStringList resultFields()
    {
        return {QStringLiteral("lineEditAsyncStatorResistance"), QStringLiteral("lineEditAsyncRotorResistance"),
                QStringLiteral("lineEditAsyncLeakageInductance"), QStringLiteral("lineEditAsyncMutualInductance"),
                QStringLiteral("lineEditAsyncNoLoadCurrent")};
    }
    QStringList shownResults() const
    {
        QStringList shown;
        for (const QString &name : resultFields())
            shown << child<QLineEdit>(qPrintable(name))->text();
        return shown;
    }

    template <typename T> T *child(const char *name) const
    {
        T *w = window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("missing %s", name);
        return w;
    }
    QString text(const char *name) const { return child<QLineEdit>(name)->text(); }
    QString page() const { return child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(); }

    // Register and value of every write the drive received, in order.
    QList<QPair<int, int>> writes()
    {
        QList<QPair<int, int>> list;
        for (const QByteArray &f : sim.frameLog())
            if (isWrite(f))
                list << qMakePair(int(field(f, 2) & 0x7FFF), int(field(f, 4)));
        return list;
    }

    void choose(const char *name, int index)
    {
        QComboBox *c = child<QComboBox>(name);
        c->setFocus();
        c->setCurrentIndex(index);
    }

    // A fresh window on step 2 with a still drive without fault.
    void openWindow()
    {
        window.reset(new MotorTuningWidget);
        resultsAtCompletion.clear();
        window->resize(1334, 865);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QTRY_COMPARE_WITH_TIMEOUT(text("lineEditMotorRatedVoltage"), QStringLiteral("380"), 10000);
        // The identified parameters as they stand before a run.
        QTRY_COMPARE_WITH_TIMEOUT(text("lineEditAsyncStatorResistance"), QStringLiteral("0.452"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(text("lineEditEncoderParamStep3"), QStringLiteral("0.0"), 10000);
        child<QPushButton>("pushButtonNextStep1")->click();
        QCOMPARE(page(), QStringLiteral("pageStep2"));
        titles.clear();
    }

    void prepareRun(int tuningType)
    {
        choose("comboBoxRunCommandChannel", 2);
        choose("comboBoxMotorTuningType", tuningType);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::MotorTuningType), tuningType, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::RunCommandChannel), 2, 5000);
        QVERIFY(sim.clearLog());
    }

    void startRun(int tuningType)
    {
        prepareRun(tuningType);
        child<QPushButton>("pushButtonStartTuning")->click();
        QVERIFY(window->isTuningRunning());
    }

    // Values of the status word and of the identified parameters read a few
    // more times: long enough for anything the window would still do.
    bool morePolls(int n = 3)
    {
        PollCounter polls;
        return polls.waitForMore({DriveKey::StatusWord, DriveKey::AsyncStatorResistance}, n);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(DictFixture::writeProgramFiles(TuningFixture::rows(), TuningFixture::instructions()));
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &r) {
            titles << r.title;
            if (r.title == QLatin1String("Auto-tuning Completed") && window)
                resultsAtCompletion = shownResults();
            return QMessageBox::Ok;
        });
        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud), QStringLiteral("--tune-ms"),
                            QStringLiteral("800"), QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));
        dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::connectPolling(dialog, this, sim.portName(), Baud));
    }

    void cleanupTestCase()
    {
        window.reset();
        sim.stop();
    }

    void init()
    {
        if (sim.keyValue(DriveKey::CurrentFaultCode) != 0) {
            GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::FaultReset);
            QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::CurrentFaultCode), 0, 5000);
        }
        QCOMPARE(sim.command(QStringLiteral("normal")), QStringLiteral("OK normal"));
        // Results back to their defaults, so each run shows its own.
        QVERIFY(sim.setKeyValue(DriveKey::AsyncStatorResistance, 452));
        QVERIFY(sim.setKeyValue(DriveKey::AsyncMutualInductance, 956));
    }

    void completeRun_data()
    {
        QTest::addColumn<int>("tuningType");
        QTest::addColumn<bool>("mutualIdentified");
        QTest::newRow("static tuning") << 1 << false;
        QTest::newRow("complete tuning") << 2 << true;
    }

    // The drive finishes by itself: step 3 shows what it identified.
    void completeRun()
    {
        QFETCH(int, tuningType);
        QFETCH(bool, mutualIdentified);
        openWindow();
        startRun(tuningType);
        QTRY_VERIFY_WITH_TIMEOUT(sim.keyValue(DriveKey::StatusWord) & Running, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(titles.contains(QStringLiteral("Auto-tuning Completed")), 15000);
        QCOMPARE(titles.size(), 1);
        QCOMPARE(page(), QStringLiteral("pageStep3"));
        QVERIFY(child<QPushButton>("pushButtonStep3")->isEnabled());
        QCOMPARE(sim.keyValue(DriveKey::MotorTuningType), 0);
        QTRY_VERIFY_WITH_TIMEOUT(text("lineEditAsyncStatorResistance") != QLatin1String("0.452")
                                     && !text("lineEditAsyncStatorResistance").isEmpty(),
                                 5000);
        const double shown = text("lineEditAsyncStatorResistance").toDouble();
        QCOMPARE(qRound(shown * 1000), sim.keyValue(DriveKey::AsyncStatorResistance));
        QTRY_COMPARE_WITH_TIMEOUT(text("lineEditAsyncMutualInductance") != QLatin1String("95.6"), mutualIdentified,
                                  5000);
        // What the page showed with the message is what the drive holds.
        QVERIFY(morePolls());
        QCOMPARE(resultsAtCompletion, shownResults());
        // The program started it with one run command and wrote no stop.
        int runs = 0;
        for (const auto &w : writes()) {
            if (w.first == 0x7000) {
                QCOMPARE(w.second, int(ControlCommand::ForwardRun));
                ++runs;
            }
        }
        QCOMPARE(runs, 1);
    }

    void runShorterThanOnePoll_data()
    {
        QTest::addColumn<int>("tuneMs");
        QTest::newRow("40 ms") << 40;
        QTest::newRow("at once") << 0;
    }

    // A run over before the status word shows it running: the drive has put
    // the tuning type back to 0 and written its results, so it is complete.
    void runShorterThanOnePoll()
    {
        QFETCH(int, tuneMs);
        openWindow();
        QCOMPARE(sim.command(QStringLiteral("tune ms %1").arg(tuneMs)), QStringLiteral("OK tune ms %1").arg(tuneMs));
        auto restore = qScopeGuard([this] { sim.command(QStringLiteral("tune ms 800")); });
        startRun(1);
        QTRY_VERIFY_WITH_TIMEOUT(titles.contains(QStringLiteral("Auto-tuning Completed")), 15000);
        QCOMPARE(titles.size(), 1);
        QVERIFY(!window->isTuningRunning());
        QCOMPARE(page(), QStringLiteral("pageStep3"));
        QCOMPARE(child<QProgressBar>("progressBarTuning")->value(), 100);
        QCOMPARE(sim.keyValue(DriveKey::MotorTuningType), 0);
        QTRY_COMPARE_WITH_TIMEOUT(qRound(text("lineEditAsyncStatorResistance").toDouble() * 1000),
                                  sim.keyValue(DriveKey::AsyncStatorResistance), 5000);
        QVERIFY(sim.keyValue(DriveKey::AsyncStatorResistance) != 452);
        QVERIFY(morePolls());
        QCOMPARE(resultsAtCompletion, shownResults());
    }

    void ignoredStart_data()
    {
        QTest::addColumn<bool>("typeReset"); // the drive's tuning type is put back to 0 behind the window
        QTest::addColumn<QString>("title");
        QTest::newRow("tuning type back to 0") << true << "Auto-tuning Not Started";
        QTest::newRow("tuning type kept") << false << "Auto-tuning Timed Out";
    }

    // The run command channel changed on the drive behind the window: the
    // drive ignores Start. The run ends as not started once the drive reports
    // the tuning type 0 with its results unchanged, else at the time-out,
    // which stops the drive.
    void ignoredStart()
    {
        QFETCH(bool, typeReset);
        QFETCH(QString, title);
        openWindow();
        window->setRunTimeout(3000);
        prepareRun(1);
        // Not yet read back: Start is still enabled.
        QVERIFY(sim.setKeyValue(DriveKey::RunCommandChannel, 0));
        auto *start = child<QPushButton>("pushButtonStartTuning");
        QVERIFY(start->isEnabled());
        start->click();
        QVERIFY(window->isTuningRunning());
        QTRY_VERIFY_WITH_TIMEOUT(writes().contains(qMakePair(0x7000, int(ControlCommand::ForwardRun))), 5000);
        if (typeReset)
            QVERIFY(sim.setKeyValue(DriveKey::MotorTuningType, 0));
        QTRY_VERIFY_WITH_TIMEOUT(titles.contains(title), 15000);
        QCOMPARE(titles.size(), 1);
        QVERIFY(!window->isTuningRunning());
        QCOMPARE(page(), QStringLiteral("pageStep2"));
        QVERIFY(!child<QPushButton>("pushButtonStep3")->isEnabled());
        QCOMPARE(child<QProgressBar>("progressBarTuning")->value(), 0);
        QCOMPARE(sim.keyValue(DriveKey::StatusWord) & Running, 0);
        QCOMPARE(sim.keyValue(DriveKey::AsyncStatorResistance), 452);
        if (!typeReset)
            QTRY_VERIFY_WITH_TIMEOUT(writes().contains(qMakePair(0x7000, int(ControlCommand::CoastStop))), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::MotorTuningType), 0, 5000);
    }

    void faultDuringRun()
    {
        openWindow();
        startRun(2);
        QTRY_VERIFY_WITH_TIMEOUT(sim.keyValue(DriveKey::StatusWord) & Running, 5000);
        // The records' code reads as hexadecimal on this drive.
        QCOMPARE(sim.command(QStringLiteral("fault E0017")), QStringLiteral("OK fault 23"));
        QTRY_VERIFY_WITH_TIMEOUT(titles.contains(QStringLiteral("Auto-tuning Fault")), 10000);
        QVERIFY(!window->isTuningRunning());
        QVERIFY(!titles.contains(QStringLiteral("Auto-tuning Completed")));
        QCOMPARE(page(), QStringLiteral("pageStep2"));
        QVERIFY(!child<QPushButton>("pushButtonStep3")->isEnabled());
    }

    void stopAbortsTheRun()
    {
        openWindow();
        startRun(2);
        QTRY_VERIFY_WITH_TIMEOUT(sim.keyValue(DriveKey::StatusWord) & Running, 5000);
        QVERIFY(child<QPushButton>("pushButtonStopTuning")->isEnabled());
        child<QPushButton>("pushButtonStopTuning")->click();
        QCOMPARE(titles, QStringList{QStringLiteral("Auto-tuning Stopped")});
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::StatusWord) & Running, 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(writes().contains(qMakePair(0x7000, int(ControlCommand::CoastStop))), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(writes().contains(qMakePair(int(DriveKey::MotorTuningType & 0x7FFF), 0)), 5000);
        // The drive has left its tuning, so it can no longer finish it.
        QVERIFY(sim.command(QStringLiteral("status")).contains(QLatin1String(" tuning=0 ")));
        QVERIFY(morePolls());
        QCOMPARE(sim.keyValue(DriveKey::AsyncStatorResistance), 452);
        QCOMPARE(text("lineEditAsyncStatorResistance"), QStringLiteral("0.452"));
        QCOMPARE(titles.size(), 1);
    }

    // A drive that takes its time to set the running bit: the idle status
    // words read meanwhile are not a completion.
    void slowStartIsNoCompletion()
    {
        openWindow();
        QCOMPARE(sim.command(QStringLiteral("tune delay 1500")), QStringLiteral("OK tune delay 1500"));
        startRun(1);
        QTRY_VERIFY_WITH_TIMEOUT(sim.keyValue(DriveKey::StatusWord) & Running, 8000);
        QVERIFY(titles.isEmpty());
        QVERIFY(window->isTuningRunning());
        QTRY_VERIFY_WITH_TIMEOUT(titles.contains(QStringLiteral("Auto-tuning Completed")), 15000);
        QCOMPARE(page(), QStringLiteral("pageStep3"));
    }

    // Switching the language back and forth during a run writes nothing.
    void languageSwitchSendsNoWrite()
    {
        openWindow();
        QCOMPARE(sim.command(QStringLiteral("tune ms 5000")), QStringLiteral("OK tune ms 5000"));
        startRun(2);
        QTRY_VERIFY_WITH_TIMEOUT(sim.keyValue(DriveKey::StatusWord) & Running, 5000);
        // Everything the start queued has gone out.
        QTRY_VERIFY_WITH_TIMEOUT(GVar::instance()->pendingWrites.isEmpty(), 5000);
        QVERIFY(morePolls(1));
        QVERIFY(sim.clearLog());
        for (const QString &language : {QStringLiteral("Chinese"), QStringLiteral("English"),
                                        QStringLiteral("Chinese"), QStringLiteral("English")}) {
            DictFixture::setLanguage(language);
            emit MyLinguist::instance()->sigLanguageChanged();
            QVERIFY(morePolls(1));
        }
        // A queued write goes out before the next read.
        QVERIFY(morePolls());
        QCOMPARE(writes(), (QList<QPair<int, int>>()));
        QVERIFY(sim.frameLog().size() > 5);
        child<QPushButton>("pushButtonStopTuning")->click();
        QCOMPARE(sim.command(QStringLiteral("tune ms 800")), QStringLiteral("OK tune ms 800"));
    }
};

MV_TEST_MAIN(TestMotorTuningLink)
#include "tst_motortuninglink.moc"
