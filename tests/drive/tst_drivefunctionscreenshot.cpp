// The fault history and motor tuning windows as a user sees them, in a real
// X server: the real main window on the sample dictionary, linked to the
// simulated drive, each window opened from the ribbon, in English and in
// Chinese. The pictures are kept as test artefacts (MVDRIVER_SCREENSHOT_DIR).
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "modbusprotocol.h"
#include "motortuningkeys.h"
#include "motortuningwidget.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "parameterwidget.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

namespace {
// The simulator is started with this rate and the link is opened with it, so both ends of the
// serial line take it from one place.
constexpr int Baud = 115200;
}

// Qt Test runs the slots in the order they are declared, and they share one main window, one
// simulator and one open link. The fault test therefore resets the drive and closes its window
// before the tuning test starts. The values in the pictures come from the simulator over the link,
// so nearly every check is a timed wait and not an immediate compare.
class TestDriveFunctionScreenshot : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    DriveSimProcess sim;
    // Filled by the message box prompter during the whole run and not cleared between tests; the
    // tuning test finds the end of the tuning by a title in it.
    QStringList titles;

    // A missing child ends the program through qFatal, so callers use the result without a null
    // check.
    template <typename T> T *child(QObject *parent, const char *name) const
    {
        T *found = parent->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("missing child %s", name);
        return found;
    }

    // Gives null when no sub-window has this identity, which lets the same helper check that a
    // window opened and wait until it is gone.
    QWidget *opened(const QString &identity) const
    {
        QMdiSubWindow *sub = window->subWindowForIdentity(identity);
        return sub ? sub->widget() : nullptr;
    }

    void save(const QString &name)
    {
        // The wait keeps the event loop running, so values and repaints still under way reach the
        // window before it is grabbed.
        QTest::qWait(400);
        const QImage shot = window->grab().toImage();
        QVERIFY(!shot.isNull());
        QString dir = qEnvironmentVariable("MVDRIVER_SCREENSHOT_DIR");
        if (dir.isEmpty())
            dir = QDir::currentPath();
        const QString path = dir + QLatin1Char('/') + name;
        // The old picture goes first, so a failed save can't leave an earlier run's file to be
        // taken for the new one.
        QFile::remove(path);
        QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
        qInfo().noquote() << "screenshot:" << path;
    }

    void switchLanguage(const QString &language)
    {
        MyLinguist::instance()->setCurrentLanguage(language);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // A skip here also skips the test functions, but cleanupTestCase still runs and finds
        // window null.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
        const QString app = TestEnv::appDir();
        QVERIFY2(TestEnv::copyProgramDictionaries(), qPrintable(app));
        DictFixture::setLanguage(QStringLiteral("English"));
        ParameterWidget::setParametersBaseDir(app + QStringLiteral("/sys/parameters"));
        TestEnv::useProgramFont();
        // Each message box request is answered with Ok at once, so the run needs nobody at the
        // screen, and the title is kept as the trace that the box was asked for.
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &request) {
            titles << request.title;
            return QMessageBox::Ok;
        });
        LinkOpener::setOpener([](const QUrl &) { return true; });

        ModbusProtocol::connectToDispatcher();
        ParameterWidget::installHooks();
        Dat::instance()->init();
        QVERIFY(Dat::instance()->records.size() > 100);
        // The tuning time of 6000 ms has to fit both waits in motorTuning: long enough that the
        // step 2 picture, taken about 1 s after the start is seen, still shows it running, and
        // short enough to end within the 20 s allowed for the completion box.
        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud), QStringLiteral("--tune-ms"),
                            QStringLiteral("6000"), QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));

        window = new MainWindow;
        QVERIFY(TestEnv::showFillingScreen(window));
        CommSettingDialog *dialog = CommSettingDialog::instance();
        LinkFixture::dismissWhenShown(dialog, this);
        QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        // The model name comes from the drive, so reaching MV200 proves that data flows over the
        // link and not just that the port opened.
        QTRY_COMPARE_WITH_TIMEOUT(GVar::instance()->driveModel, QStringLiteral("MV200"), 10000);
    }

    void cleanupTestCase()
    {
        if (!window)
            return;
        // The link is closed before the simulator stops, so the program isn't left talking to a
        // port whose other end has gone.
        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (dialog->connectionState == ConnectionState::Connected)
            dialog->onOpenCloseButtonClicked();
        sim.stop();
    }

    void faultHistory()
    {
        // The newest fault is shown as the first record: E0002 is raised first and ends up in
        // column 1, E0017 second and in column 0. The simulator's reply gives the number without
        // its leading zeros.
        QCOMPARE(sim.command(QStringLiteral("fault E0002")), QStringLiteral("OK fault 2"));
        QCOMPARE(sim.command(QStringLiteral("fault E0017")), QStringLiteral("OK fault 17"));
        child<QAction>(window, "actionFaultManage")->trigger();
        QWidget *faults = opened(QStringLiteral("Fault Manage"));
        QVERIFY(faults);
        QCOMPARE(faults->metaObject()->className(), "FaultManageWidget");
        window->subWindowForIdentity(QStringLiteral("Fault Manage"))->showMaximized();
        auto *history = child<QTableWidget>(faults, "faultTableWidget");
        QTRY_COMPARE_WITH_TIMEOUT(history->item(0, 0)->text(), QStringLiteral("E0017"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(history->item(0, 1)->text(), QStringLiteral("E0002"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(history->item(1, 0)->text(), QStringLiteral("Motor auto-tuning fault"), 15000);
        // Row 12 of column 5 is the last field of the oldest record. Once its "--" placeholder is
        // gone, the picture shows real values to the end of the table.
        QTRY_VERIFY_WITH_TIMEOUT(history->item(12, 5)->text() != QLatin1String("--"), 15000);
        history->selectColumn(0);
        QVERIFY(!child<QTextEdit>(faults, "textEditReason")->toPlainText().isEmpty());
        save(QStringLiteral("faultmanage_en.png"));

        switchLanguage(QStringLiteral("Chinese"));
        // The fault type is translated only when the code is next received, so this has to wait
        // for another poll.
        QTRY_COMPARE_WITH_TIMEOUT(history->item(1, 0)->text(), QString::fromUtf8("电机自学习故障"), 15000);
        // The language switch empties the reason text but keeps the column selected. Without
        // clearing first, selecting column 0 again would change nothing and the text would stay
        // empty.
        history->clearSelection();
        history->selectColumn(0);
        QVERIFY(!child<QTextEdit>(faults, "textEditReason")->toPlainText().isEmpty());
        save(QStringLiteral("faultmanage_zh.png"));
        switchLanguage(QStringLiteral("English"));

        // Clears the active fault on the drive, so that the tuning test starts from fault code 0.
        GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::FaultReset);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::CurrentFaultCode), 0, 10000);
        window->subWindowForIdentity(QStringLiteral("Fault Manage"))->close();
        QTRY_VERIFY(!opened(QStringLiteral("Fault Manage")));
    }

    void motorTuning()
    {
        child<QAction>(window, "actionMotorTuning")->trigger();
        auto *tuning = qobject_cast<MotorTuningWidget *>(opened(QStringLiteral("Motor Tuning")));
        QVERIFY(tuning);
        window->subWindowForIdentity(QStringLiteral("Motor Tuning"))->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(!child<QLineEdit>(tuning, "lineEditMotorRatedVoltage")->text().isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!Dat::instance()->records.value(DriveKey::F01_15).CurrentValue.isEmpty(), 15000);
        save(QStringLiteral("motortuning_step1_en.png"));

        child<QPushButton>(tuning, "pushButtonNextStep1")->click();
        child<QComboBox>(tuning, "comboBoxRunCommandChannel")->setCurrentIndex(2);
        child<QComboBox>(tuning, "comboBoxMotorTuningType")->setCurrentIndex(2);
        // Both choices must have reached the drive before the start button is clicked, or the
        // tuning could begin with the old channel or type.
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::RunCommandChannel), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::MotorTuningType), 2, 10000);
        child<QPushButton>(tuning, "pushButtonStartTuning")->click();
        QTRY_VERIFY_WITH_TIMEOUT(sim.keyValue(DriveKey::StatusWord) & 0x01, 10000);
        QTest::qWait(600);
        save(QStringLiteral("motortuning_step2_en.png"));
        QTRY_VERIFY_WITH_TIMEOUT(titles.contains(QStringLiteral("Auto-tuning Completed")), 20000);
        // Waits for the field to show something other than 0.452, so that the step 3 picture holds
        // a newly read resistance.
        QTRY_VERIFY_WITH_TIMEOUT(child<QLineEdit>(tuning, "lineEditAsyncStatorResistance")->text()
                                     != QString::number(0.452),
                                 10000);
        save(QStringLiteral("motortuning_step3_en.png"));

        // Emptied first, so that a write found after the switch can only come from the switch:
        // translating the combo boxes must not send their values to the drive.
        GVar::instance()->pendingWrites.clear();
        switchLanguage(QStringLiteral("Chinese"));
        QVERIFY(GVar::instance()->pendingWrites.isEmpty());
        tuning->findChild<QPushButton *>(QStringLiteral("pushButtonStep1"))->click();
        save(QStringLiteral("motortuning_step1_zh.png"));
        tuning->findChild<QPushButton *>(QStringLiteral("pushButtonStep3"))->click();
        save(QStringLiteral("motortuning_step3_zh.png"));
        switchLanguage(QStringLiteral("English"));
    }
};

MV_TEST_MAIN(TestDriveFunctionScreenshot)
#include "tst_drivefunctionscreenshot.moc"
