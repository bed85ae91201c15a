// The real main window on a common laptop screen (1366 x 768 at the X
// server's own resolution) under a window manager, linked to the simulated
// drive: in every catalog, with the control panel open or closed, the
// window's frame stays within the screen and its status bar shows; the fault
// reset's message can be read; the live scope's controls stay reachable, it
// detaches at a usable size and attaches again without a stale picture; the
// motor tuning window, larger than the work area, scrolls into view in tab
// and MDI mode.
#include "testmain.h"

#include "commsettingdialog.h"
#include "controlpanelwidget.h"
#include "dat.h"
#include "detachedwindow.h"
#include "drivesimprocess.h"
#include "linkfixture.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "modbusprotocol.h"
#include "monitortableview.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "mytools.h"
#include "parameterwidget.h"
#include "statusbarprobe.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>

class TestScreenFit : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    QProcess windowManager;
    DriveSimProcess sim;
    QString shotDir;

    QRect available() const { return window->screen()->availableGeometry(); }

    // Why a widget is not wholly on show, or empty.
    static QString hidden(const QWidget *widget)
    {
        if (!widget->isVisible())
            return widget->objectName() + QStringLiteral(" is hidden");
        // The visible region is what parents and overlapping siblings leave uncovered, so a
        // control squeezed out of its layout or clipped by a scroll area fails here. A 100x24
        // button with its right 40 pixels cut off reads "is cut: 60x24 of 100x24 show".
        if (widget->visibleRegion() != QRegion(widget->rect()))
            return widget->objectName()
                + QStringLiteral(" is cut: %1x%2 of %3x%4 show (needs %5 wide)")
                      .arg(widget->visibleRegion().boundingRect().width())
                      .arg(widget->visibleRegion().boundingRect().height())
                      .arg(widget->width())
                      .arg(widget->height())
                      .arg(widget->minimumSizeHint().width());
        // Clipping by parents says nothing about the screen edge, so the rectangle is also checked
        // in global coordinates.
        const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        if (!widget->screen()->availableGeometry().contains(onScreen))
            return widget->objectName() + QStringLiteral(" is off the screen");
        return QString();
    }

    // Whether the status bar's message can be read whole: a label of the bar
    // shows it on the lines it has, or the bar's own message area (left of
    // its widgets) is wide enough.
    bool messageReadable(const QString &text) const
    {
        QStatusBar *bar = window->statusBar();
        if (bar->currentMessage() != text)
            return false;
        for (QLabel *label : bar->findChildren<QLabel *>()) {
            if (label->text() != text || !hidden(label).isEmpty())
                continue;
            const QRect room = label->contentsRect();
            const QRect need = label->fontMetrics().boundingRect(
                room, label->wordWrap() ? int(Qt::TextWordWrap) : 0, text);
            if (room.width() > 0 && need.width() <= room.width() && need.height() <= room.height())
                return true;
        }
        int left = bar->width();
        for (QWidget *w : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isVisible())
                left = qMin(left, w->x());
        }
        return !bar->isRightToLeft() && bar->fontMetrics().horizontalAdvance(text) + 8 <= left;
    }

    // The window manager answers a new minimum or a new layout some time
    // later: the frame is taken once it has kept still for a while.
    QRect settledFrame()
    {
        QRect last = window->frameGeometry();
        int still = 0;
        for (int i = 0; i < 60 && still < 4; ++i) {
            QTest::qWait(50);
            const QRect now = window->frameGeometry();
            still = now == last ? still + 1 : 0;
            last = now;
        }
        return last;
    }

    void switchTo(const QString &language)
    {
        if (MyLinguist::instance()->currentLanguage() == language)
            return;
        MyLinguist::instance()->setCurrentLanguage(language);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void setControlPanel(bool open)
    {
        auto *button = window->findChild<QPushButton *>(QStringLiteral("pushButtonControlPanel"));
        QVERIFY(button);
        if (button->isChecked() != open)
            button->click();
        QTRY_COMPARE(button->isChecked(), open);
        QCoreApplication::processEvents();
    }

    QMdiSubWindow *open(const char *actionName)
    {
        auto *action = window->findChild<QAction *>(QLatin1String(actionName));
        if (!action)
            return nullptr;
        action->trigger();
        QCoreApplication::processEvents();
        return window->mdiArea()->activeSubWindow();
    }

    // Whether some position of the scroll bars around the widget shows it
    // whole, as a user would scroll to it; the bars are left there.
    static bool scrollsIntoView(QWidget *widget)
    {
        QList<QScrollBar *> bars;
        for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
            if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
                for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
                    if (bar->maximum() > bar->minimum())
                        bars << bar;
                }
            }
        }
        if (bars.size() > 4)
            return false;
        for (int combination = 0; combination < (1 << bars.size()); ++combination) {
            for (int i = 0; i < bars.size(); ++i)
                bars.at(i)->setValue(combination & (1 << i) ? bars.at(i)->maximum() : bars.at(i)->minimum());
            QCoreApplication::processEvents();
            if (hidden(widget).isEmpty())
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestEnv::copyProgramDictionaries());
        ParameterWidget::setParametersBaseDir(TestEnv::appDir() + QStringLiteral("/sys/parameters"));
        TestEnv::useProgramFont();
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
        LinkOpener::setOpener([](const QUrl &) { return true; });
        ParameterWidget::installHooks();
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        QScreen *screen = QGuiApplication::primaryScreen();
        // 1366 x 768 device pixels (its logical size rounds down).
        QVERIFY(qAbs(screen->size().width() * screen->devicePixelRatio() - 1366) < 2);
        QVERIFY(qAbs(screen->size().height() * screen->devicePixelRatio() - 768) < 2);
        shotDir = qEnvironmentVariable("MVDRIVER_SCREENSHOT_DIR");
        if (!shotDir.isEmpty())
            QVERIFY(QDir().mkpath(shotDir));

        // A user's desktop has a window manager, which keeps the window's
        // frame to the screen only as far as the window's minimum allows.
        const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        QVERIFY2(!manager.isEmpty(), "openbox is missing (scripts/setup installs it)");
        windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        windowManager.start(manager, {QStringLiteral("--sm-disable")});
        QVERIFY(windowManager.waitForStarted());

        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QStringLiteral("115200"),
                            QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));
        // As the program starts: maximised.
        window = new MainWindow;
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Managed: the frame has the manager's title bar.
        QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().height() > window->height(), 10000);

        // Linked to a drive, as a user works: the status bar and the control
        // panel show the drive's values and texts.
        CommSettingDialog *dialog = CommSettingDialog::instance();
        LinkFixture::dismissWhenShown(dialog, this);
        QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), 115200));
        // A watch list as a user keeps one: settings, live values and the
        // terminal states.
        auto *watch = ControlPanelWidget::instance()->findChild<MonitorTableView *>();
        QVERIFY(watch);
        watch->setAddresses({0x208102, 0x208103, 0x20810A, 0x206004, 0x206010, 0x206011});
        setControlPanel(true);
        const auto watchFilled = [watch] {
            for (int row = 0; row < watch->model()->rowCount(); ++row) {
                if (watch->model()->index(row, 2).data().toString().isEmpty())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(watchFilled(), 20000);
        setControlPanel(false);
        // The window most used, in its tab.
        QVERIFY(open("actionParameter"));
    }

    void cleanupTestCase()
    {
        sim.stop();
        windowManager.terminate();
        if (!windowManager.waitForFinished(3000))
            windowManager.kill();
    }

    void opensWithinTheScreen()
    {
        const QRect frame = settledFrame();
        QVERIFY2(available().contains(frame),
                 qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
        QCOMPARE(hidden(window->statusBar()), QString());
    }

    void fitsTheScreenInEveryCatalog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("controlPanel");
        for (const QString &language : LanguageKey::slotOrder()) {
            QTest::newRow(qPrintable(language + QStringLiteral(", control panel closed")))
                << language << false;
            QTest::newRow(qPrintable(language + QStringLiteral(", control panel open")))
                << language << true;
        }
    }

    void fitsTheScreenInEveryCatalog()
    {
        QFETCH(QString, language);
        QFETCH(bool, controlPanel);
        switchTo(language);
        setControlPanel(controlPanel);
        const QRect frame = settledFrame();
        if (controlPanel && !shotDir.isEmpty()) {
            window->screen()->grabWindow(0).save(
                shotDir + QStringLiteral("/screenfit-%1-control-panel.png").arg(language.toLower()));
        }
        const qreal ratio = window->devicePixelRatioF();
        QVERIFY2(available().contains(frame),
                 qPrintable(QStringLiteral("frame %1x%2 at %3,%4 (%5 device pixels wide on a %6 wide "
                                           "screen); the window asks for %7 wide")
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(qRound(frame.width() * ratio))
                                .arg(qRound(available().width() * ratio))
                                .arg(window->minimumSizeHint().width())));
        QCOMPARE(hidden(window->statusBar()), QString());
    }

    // The green word on a fault reset can be read, right after the click on
    // the fault link and still two seconds later.
    void faultResetMessageCanBeRead_data()
    {
        QTest::addColumn<QString>("language");
        // The longest catalog, and a right-to-left one.
        QTest::newRow("Russian") << LanguageKey::Russian;
        QTest::newRow("Arabic") << LanguageKey::Arabic;
    }

    void faultResetMessageCanBeRead()
    {
        QFETCH(QString, language);
        switchTo(language);
        setControlPanel(true);
        QLabel *fault = StatusBarProbe::faultLabel(window->statusBar());
        QVERIFY(fault);
        QCOMPARE(sim.command(QStringLiteral("fault E0002")), QStringLiteral("OK fault 2"));
        QTRY_VERIFY_WITH_TIMEOUT(fault->text().startsWith(QLatin1String("<a href")), 20000);
        settledFrame();
        // A real click on the link text, which starts at the label's leading edge.
        const int inset = fault->contentsRect().left() + 12;
        const QPoint onLink(fault->isRightToLeft() ? fault->width() - inset : inset, fault->height() / 2);
        QTest::mouseClick(fault, Qt::LeftButton, Qt::NoModifier, onLink);
        const QString sent = QCoreApplication::translate("MainWindow", "Fault reset command sent");
        QCOMPARE(window->statusBar()->currentMessage(), sent);
        QCoreApplication::processEvents();
        QVERIFY2(messageReadable(sent), qPrintable(sent));
        QTest::qWait(2000);
        QVERIFY2(messageReadable(sent), qPrintable(sent));
    }

    void scopeControlsStayReachable_data()
    {
        QTest::addColumn<bool>("controlPanel");
        QTest::newRow("control panel closed") << false;
        QTest::newRow("control panel open") << true;
    }

    void scopeControlsStayReachable()
    {
        QFETCH(bool, controlPanel);
        switchTo(LanguageKey::English);
        QMdiSubWindow *frame = open("actionConverterScope");
        QVERIFY(frame && frame->widget());
        QWidget *widget = frame->widget();
        setControlPanel(controlPanel);
        settledFrame();

        QStringList names{QStringLiteral("pushButtonOpenFile"), QStringLiteral("pushButtonStart"),
                          QStringLiteral("pushButtonZoom")};
        for (int ch = 1; ch <= 4; ++ch)
            names << QStringLiteral("widgetCH%1").arg(ch) << QStringLiteral("checkBoxCH%1").arg(ch)
                  << QStringLiteral("comboBoxScopeCH%1").arg(ch)
                  << QStringLiteral("doubleSpinBoxYOffsetCH%1").arg(ch);
        for (const QString &name : qAsConst(names)) {
            auto *control = widget->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            QTRY_COMPARE(hidden(control), QString());
        }
        // The plot gives way, but stays.
        auto *plot = widget->findChild<QWidget *>(QStringLiteral("widgetScope"));
        QVERIFY(plot && plot->isVisible() && plot->height() > 0);
    }

    // Detached, the scope opens large enough for its plot and controls and
    // within the screen; attached again, the screen shows the window as it
    // draws itself, with no picture of the detached window left over it.
    void detachedScopeIsUsableAndReattachesCleanly()
    {
        switchTo(LanguageKey::English);
        setControlPanel(false);
        QMdiSubWindow *frame = open("actionConverterScope");
        QVERIFY(frame && frame->widget());
        QPointer<QWidget> scope = frame->widget();
        window->detachSubWindow(frame);
        DetachedWindow *detached = nullptr;
        QTRY_VERIFY((detached = window->detachedWindowForIdentity(QStringLiteral("Scope"))));
        QTRY_VERIFY(scope->isVisible() && scope->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(scope));
        QTest::qWait(300);
        const QRect outer = scope->frameGeometry();
        QVERIFY2(available().contains(outer),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(outer.width()).arg(outer.height())
                                .arg(outer.x()).arg(outer.y())));
        auto *plot = scope->findChild<QWidget *>(QStringLiteral("widgetScope"));
        QVERIFY(plot);
        QVERIFY2(plot->height() >= 200, qPrintable(QString::number(plot->height())));
        for (const char *name : {"pushButtonStart", "checkBoxCH4", "doubleSpinBoxYOffsetCH4"}) {
            auto *control = scope->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(control, name);
            QCOMPARE(hidden(control), QString());
        }

        window->reattachDetachedWindow(detached);
        QTRY_VERIFY(scope->parentWidget() && !scope->isWindow() && scope->isVisible());
        QTest::qWait(500);
        // What the screen shows of the work area, against what it shows once
        // everything there has been drawn anew.
        QWidget *area = window->mdiArea()->viewport();
        const auto shownArea = [this, area] {
            const QRect onScreen(area->mapToGlobal(QPoint(0, 0)), area->size());
            return window->screen()
                ->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage shown = shownArea();
        area->update();
        for (QWidget *w : area->findChildren<QWidget *>())
            w->update();
        QTest::qWait(500);
        const QImage redrawn = shownArea();
        if (!shotDir.isEmpty()) {
            shown.save(shotDir + QStringLiteral("/reattached-shown.png"));
            redrawn.save(shotDir + QStringLiteral("/reattached-redrawn.png"));
        }
        QCOMPARE(shown.size(), redrawn.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != redrawn.pixel(x, y);
        }
        // A text cursor may blink meanwhile; a stale picture is a block.
        QVERIFY2(differing < shown.width() * shown.height() / 1000,
                 qPrintable(QStringLiteral("%1 of %2 pixels were stale")
                                                .arg(differing)
                                                .arg(shown.width() * shown.height())));
        window->mdiArea()->closeAllSubWindows();
    }

    void tuningWindowScrollsIntoView_data()
    {
        QTest::addColumn<int>("viewMode");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("controlPanel");
        QTest::newRow("tabs, control panel open") << 2 << true << true;
        QTest::newRow("tabs, control panel closed") << 2 << true << false;
        QTest::newRow("sub-windows, maximised, control panel open") << 0 << true << true;
        QTest::newRow("sub-windows, normal, control panel open") << 0 << false << true;
    }

    // Larger than the work area (its minimum is 1200 x 600), the window can
    // be scrolled until each of its step buttons shows whole.
    void tuningWindowScrollsIntoView()
    {
        QFETCH(int, viewMode);
        QFETCH(bool, maximized);
        QFETCH(bool, controlPanel);
        switchTo(LanguageKey::English);
        window->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(window->mdiArea()->subWindowList().isEmpty());
        window->switchViewMode(viewMode);
        setControlPanel(controlPanel);
        QMdiSubWindow *frame = open("actionMotorTuning");
        QVERIFY(frame && frame->widget());
        if (viewMode == 0) {
            if (maximized) {
                frame->showMaximized();
            } else {
                frame->showNormal();
                frame->move(0, 0);
            }
        }
        settledFrame();
        QVERIFY(window->mdiArea()->viewport()->height() < 600);
        QWidget *tuning = frame->widget();

        auto *next = tuning->findChild<QPushButton *>(QStringLiteral("pushButtonNextStep1"));
        QVERIFY(next);
        QVERIFY2(scrollsIntoView(next), qPrintable(hidden(next)));
        next->click();
        auto *previous = tuning->findChild<QPushButton *>(QStringLiteral("pushButtonPrevStep2"));
        QVERIFY(previous);
        QVERIFY2(scrollsIntoView(previous), qPrintable(hidden(previous)));
        previous->click();
        QCOMPARE(tuning->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))
                     ->currentWidget()
                     ->objectName(),
                 QStringLiteral("pageStep1"));
        window->mdiArea()->closeAllSubWindows();
        window->switchViewMode(2);
    }
};

// Started as the program starts (its high-DPI settings, the screen's own
// resolution rather than a fixed 96 dots per inch), since fonts given in
// points grow with the screen's resolution.
int main(int argc, char *argv[])
{
    QTemporaryDir workDir;
    if (!TestEnv::enterWorkFolder(workDir))
        return 2;
    MyTools::useHighDpiScaling();
    QApplication app(argc, argv);
    TestScreenFit tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_screenfit.moc"
