// The parameter window as a user sees it, in a real X server: the sample MV100
// tree, group F01 with live values from the simulated drive and the comment of
// a selected row. Saves a picture as a test artefact (MVDRIVER_SCREENSHOT).
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivesimprocess.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "mytableview.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTextEdit>
#include <QTreeView>

// The slots share one window and one simulated drive. The first connects nothing, the test opens
// the link through the simulator's port name, and the clean-up closes it again.
class TestParameterScreenshot : public QObject
{
    Q_OBJECT

    ParameterWidget *w = nullptr;
    DriveSimProcess sim;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
        const QString app = TestEnv::appDir();
        // QFile::copy does not overwrite, so this needs a working directory that has no
        // MVDriver.dat yet.
        QVERIFY2(QFile::copy(app + "/MVDriver.dat", "MVDriver.dat"), qPrintable(app));
        DictFixture::setLanguage(QStringLiteral("English"));
        ParameterWidget::setParametersBaseDir(app + "/sys/parameters");
        // The program's own font, as its start-up sets it.
        QFont font(QStringLiteral("Microsoft YaHei UI"));
        font.setPixelSize(12);
        QApplication::setFont(font);

        // Answers a box with Ok at once, since a modal box would block an unattended run.
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) {
            return QMessageBox::Ok;
        });
        ModbusProtocol::connectToDispatcher();
        ParameterWidget::installHooks();
        Dat::instance()->init();
        QVERIFY(Dat::instance()->records.size() > 100);
        // The dictionary goes over as an absolute path, independent of the simulator's working
        // directory, and the baud rate must match the 115200 used to connect below.
        QVERIFY2(sim.start(QDir::current().absoluteFilePath("MVDriver.dat"),
                           {"--baud", "115200", "--model", "100", "--die-with-parent"}),
                 qPrintable(sim.errorString()));
    }

    void cleanupTestCase()
    {
        // The link is closed while the simulator still runs, and only from the Connected state,
        // because the same handler serves opening and closing.
        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (dialog->connectionState == ConnectionState::Connected)
            dialog->onOpenCloseButtonClicked();
        sim.stop();
    }

    void parameterWindowWithLiveValues()
    {
        w = ParameterWidget::instance();
        w->setWindowTitle(QStringLiteral("Parameter"));
        w->resize(1300, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        QVERIFY(LinkFixture::connectTo(CommSettingDialog::instance(), sim.portName(), 115200));

        // Group F01 chosen in the tree, as a click would.
        const QString f01 = TestEnv::appDir() + "/sys/parameters/MV100/F/F01.ini";
        const QModelIndex item = w->findTreeItemByPath(QModelIndex(), QFileInfo(f01).absoluteFilePath());
        QVERIFY(item.isValid());
        auto *tree = w->findChild<QTreeView *>("treeViewParameter");
        // A tree view shows an item only if its ancestors are expanded, so the loop climbs from
        // the parent up to the root.
        for (QModelIndex p = item.parent(); p.isValid(); p = p.parent()) {
            tree->expand(p);
            w->updateFolderIcon(p);
        }
        tree->setCurrentIndex(item);
        // Setting the current index emits no click, so the handler that fills the table is called
        // directly.
        w->onTreeItemClicked(item);
        QVERIFY(w->tableModel->rowCount() > 20);

        // Taken once, so the wait covers the rows in the viewport and not the rest of the group.
        const QList<uint> visible = w->visibleRowAddresses();
        QVERIFY(visible.size() > 10);
        // Evaluated repeatedly by the wait below; one empty cell is enough to keep it waiting, for
        // up to 15 seconds.
        auto allShown = [&]() {
            for (uint key : visible) {
                const int row = w->rowOfKey(key);
                if (w->tableModel->index(row, ParameterColumn::CurrentValue).data().toString().isEmpty())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allShown(), 15000);

        // F01.10 selected: its comment on the right.
        auto *table = w->findChild<MyTableView *>("tableViewParameters");
        table->selectRow(w->rowOfKey(0x20810A));
        auto *comment = w->findChild<QTextEdit *>("textEditComment");
        QVERIFY(!comment->toPlainText().isEmpty());
        // Gives pending paint events time to run before the window is grabbed.
        QTest::qWait(300);

        const QImage shot = w->grab().toImage();
        // A grab has device pixels, so this size holds at a scale factor of 1.
        QCOMPARE(shot.size(), QSize(1300, 800));
        QString path = qEnvironmentVariable("MVDRIVER_SCREENSHOT");
        if (path.isEmpty())
            path = QDir::current().absoluteFilePath("parameterwindow.png");
        // Without this a failed save could leave an older picture that looks like the new one.
        QFile::remove(path);
        QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
        qInfo().noquote() << "screenshot:" << path;
    }
};

MV_TEST_MAIN(TestParameterScreenshot)
#include "tst_parameterscreenshot.moc"
