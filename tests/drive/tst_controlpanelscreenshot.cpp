// The commissioning view as a user sees it, in a real X server: the real main
// window on the sample dictionary, linked to the simulated drive, the
// parameter window on the monitoring folder, and the control panel open with
// a motor running forward at 35 Hz and its watch list live. Saves a picture
// of the main window as a test artefact (MVDRIVER_SCREENSHOT).
#include "testmain.h"

#include "commsettingdialog.h"
#include "controlpanelwidget.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivefunctionkeys.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "modbusprotocol.h"
#include "monitortableview.h"
#include "myinifile.h"
#include "mymessagebox.h"
#include "myobserver.h"
#include "panelfixture.h"
#include "parametercolumns.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

namespace {

constexpr int Baud = 115200;

// What the watch list shows, in this order (sys.ini "MonitorAddress").
const QList<uint> kWatchKeys = {DriveKey::OutputFrequency, DriveKey::OutputCurrent,
                                DriveKey::BusVoltage, DriveKey::StatusWord,
                                DriveKey::TargetFrequency};

constexpr int WatchValueColumn = 2; // code, name, value, unit

QString keyText(uint key)
{
    return QString::number(key, 16).toUpper();
}

} // namespace

class TestControlPanelScreenshot : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    ControlPanelWidget *panel = nullptr;
    DriveSimProcess sim;

    template <typename T> T *child(QObject *parent, const char *name) const
    {
        T *found = parent->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("missing child %s", name);
        return found;
    }

    // The watch list's value cell of a key; empty when the key has no row.
    QString watchValue(uint key) const
    {
        const MonitorTableView *view = panel->findChild<MonitorTableView *>();
        if (!view)
            return QString();
        const QStandardItemModel *model = view->itemModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStandardItem *item = model->item(row, WatchValueColumn);
            if (item && item->data(Qt::UserRole).toUInt() == key)
                return item->text();
        }
        return QString();
    }

    // The status bar's live value of a key.
    QString statusValue(uint key) const
    {
        const QList<QLineEdit *> edits = window->statusBar()->findChildren<QLineEdit *>();
        for (QLineEdit *edit : edits) {
            if (MyObserver::instance()->keyOfLineEdit(edit) == key)
                return edit->text();
        }
        return QString();
    }

    QString connectionText() const
    {
        const QList<QLabel *> labels = window->statusBar()->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->text().startsWith(QLatin1String("<a href='#' style='color:")))
                return label->text();
        }
        return QString();
    }

    // Types a value into a bound panel field and confirms it with Return.
    void enterField(const char *name, const QString &text)
    {
        auto *edit = child<QLineEdit>(panel, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
        const QString app = TestEnv::appDir();
        QVERIFY2(TestEnv::copyProgramDictionaries(), qPrintable(app));
        DictFixture::setLanguage(QStringLiteral("English"));
        for (int i = 0; i < kWatchKeys.size(); ++i)
            writeIniValue(QStringLiteral("./sys/sys.ini"), QStringLiteral("MonitorAddress/%1").arg(i + 1),
                          keyText(kWatchKeys.at(i)));
        ParameterWidget::setParametersBaseDir(app + QStringLiteral("/sys/parameters"));

        TestEnv::useProgramFont();

        MyMessageBox::setPrompter([](const MyMessageBox::Request &request) {
            if (request.icon == QMessageBox::Warning)
                qWarning().noquote() << "warning box:" << request.title << request.text;
            return QMessageBox::Ok;
        });
        LinkOpener::setOpener([](const QUrl &) { return true; });

        // The order of the program's start-up.
        ModbusProtocol::connectToDispatcher();
        ParameterWidget::installHooks();
        Dat::instance()->init();
        QVERIFY(Dat::instance()->records.size() > 100);

        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud),
                            QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));

        window = new MainWindow;
        QVERIFY(TestEnv::showFillingScreen(window));
        panel = ControlPanelWidget::instance();
    }

    void cleanupTestCase()
    {
        if (!window)
            return;
        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (dialog->connectionState == ConnectionState::Connected) {
            sim.setKeyValue(DriveKey::ControlCommand, 7);
            dialog->onOpenCloseButtonClicked();
        }
        sim.stop();
    }

    void runningDriveWithLiveValues()
    {
        // The parameter window from the ribbon, as a click on "Parameter" opens it.
        QAction *parameterAction = child<QAction>(window, "actionParameter");
        parameterAction->trigger();
        QTRY_VERIFY(window->subWindowForIdentity(QStringLiteral("Parameter")));
        ParameterWidget *parameters = ParameterWidget::instance();
        QCOMPARE(window->subWindowForIdentity(QStringLiteral("Parameter"))->widget(),
                 static_cast<QWidget *>(parameters));

        // The link, as the communication settings make it.
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        QVERIFY(connectionText().contains(QLatin1String(">") + sim.portName()));
        QVERIFY(connectionText().contains(QLatin1String("Connected")));
        QVERIFY(!connectionText().contains(QLatin1String("Not Connected")));

        // The drive tells its model: panel and parameter tree follow it.
        QTRY_COMPARE_WITH_TIMEOUT(panel->driveModel(), QStringLiteral("MV200"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(GVar::instance()->driveModel, QStringLiteral("MV200"), 10000);

        // The monitoring folder D00 in the parameter window.
        const QString d00 = QFileInfo(ParameterWidget::parametersBaseDir()
                                      + QStringLiteral("/MV200/D/D00"))
                                .absoluteFilePath();
        QModelIndex item;
        QTRY_VERIFY((item = parameters->findTreeItemByPath(QModelIndex(), d00)).isValid());
        auto *tree = child<QTreeView>(parameters, "treeViewParameter");
        for (QModelIndex p = item.parent(); p.isValid(); p = p.parent())
            tree->expand(p);
        tree->expand(item);
        tree->setCurrentIndex(item);
        parameters->onTreeItemClicked(item);
        QVERIFY(parameters->tableModel->rowCount() > 10);
        const int frequencyRow = parameters->rowOfKey(DriveKey::OutputFrequency);
        QVERIFY(frequencyRow >= 0);

        // The control panel page of the bottom panel.
        auto *controlButton = child<QPushButton>(window, "pushButtonControlPanel");
        QTest::mouseClick(controlButton, Qt::LeftButton);
        QVERIFY(controlButton->isChecked());
        QVERIFY(panel->isVisible());
        QVERIFY(child<QWidget>(window, "widgetBottomPanel")->isVisible());

        for (const QString &name : PanelFixture::commandButtonNames())
            QVERIFY2(child<QPushButton>(panel, qPrintable(name))->isEnabled(), qPrintable(name));

        // The watch list holds the keys from sys.ini, in their order.
        const MonitorTableView *watch = panel->findChild<MonitorTableView *>();
        QVERIFY(watch);
        QCOMPARE(watch->addresses(), kWatchKeys);

        // Target 35 Hz and a 5 s acceleration time, typed into the panel.
        QTRY_VERIFY_WITH_TIMEOUT(!child<QLineEdit>(panel, "lineEditTargetFreq")->text().isEmpty(), 10000);
        // The new model reloaded the dictionary: typed values are converted
        // only once the frequency decimals and the ramp time unit are read again.
        QTRY_VERIFY_WITH_TIMEOUT(!Dat::instance()->records.value(DriveKey::F01_15).CurrentValue.isEmpty()
                                     && !Dat::instance()->records.value(DriveKey::F01_22).CurrentValue.isEmpty(),
                                 10000);
        enterField("lineEditAccTime1", QStringLiteral("5.0"));
        enterField("lineEditTargetFreq", QStringLiteral("35.00"));
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::AccTime1), 50, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::TargetFrequency), 3500, 10000);

        // Two simulated terminals on: DI1 and RELAY1 light their lamps.
        for (int row : {0, 9}) {
            QToolButton *sw = PanelFixture::simulationButton(panel, row);
            QVERIFY(sw && sw->isEnabled());
            QVERIFY(PanelFixture::functionCombo(panel, row)->isEnabled());
            QTest::mouseClick(sw, Qt::LeftButton);
            QVERIFY(sw->isChecked());
        }
        QTRY_COMPARE_WITH_TIMEOUT(PanelFixture::litLamps(panel), 0x1 | (1 << 9), 10000);

        // Forward run: the command reaches the drive and the output ramps up.
        QTest::mouseClick(child<QPushButton>(panel, "pushButtonForwardRun"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::ControlCommand), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(DriveKey::OutputFrequency), 3500, 30000);
        QVERIFY(sim.keyValue(DriveKey::StatusWord) & 0x02); // forward

        // The program shows it: watch list, status bar and parameter window.
        QTRY_COMPARE_WITH_TIMEOUT(watchValue(DriveKey::OutputFrequency), QStringLiteral("35.00"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(watchValue(DriveKey::TargetFrequency), QStringLiteral("35.00"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(watchValue(DriveKey::OutputCurrent).toDouble() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(watchValue(DriveKey::BusVoltage).toDouble() > 500, 10000);
        // Running, forward, ready, at speed.
        QTRY_COMPARE_WITH_TIMEOUT(watchValue(DriveKey::StatusWord).toUInt(nullptr, 16), 0x93u, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(statusValue(DriveKey::OutputFrequency), QStringLiteral("35.00"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(
            parameters->tableModel->index(frequencyRow, ParameterColumn::CurrentValue).data().toString(),
            QStringLiteral("35.00"), 10000);
        auto allShown = [parameters]() {
            for (uint key : parameters->visibleRowAddresses()) {
                const int row = parameters->rowOfKey(key);
                if (parameters->tableModel->index(row, ParameterColumn::CurrentValue).data().toString().isEmpty())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allShown(), 15000);

        // The output frequency row selected: its comment on the right.
        child<QTableView>(parameters, "tableViewParameters")->selectRow(frequencyRow);
        QVERIFY(!child<QTextEdit>(parameters, "textEditComment")->toPlainText().isEmpty());
        QTest::qWait(500);

        const QImage shot = window->grab().toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.size(), window->size() * window->devicePixelRatioF());
        QString path = qEnvironmentVariable("MVDRIVER_SCREENSHOT");
        if (path.isEmpty())
            path = QDir::current().absoluteFilePath(QStringLiteral("controlpanel.png"));
        QFile::remove(path);
        QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
        qInfo().noquote() << "screenshot:" << path;
    }
};

MV_TEST_MAIN(TestControlPanelScreenshot)
#include "tst_controlpanelscreenshot.moc"
