// The real main window on a common laptop screen (1366 x 768) under a real X
// server without a window manager: it opens within the screen, so its status
// bar shows, and the live scope's controls stay reachable with the control
// panel open or closed.
#include "testmain.h"

#include "dat.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "parameterwidget.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

// Builds one main window in initTestCase and shares it between the tests, which measure it against
// the free area of its screen. A widget counts as reachable when hidden() returns an empty string;
// otherwise the returned text says what is wrong, and the comparison prints it on failure. The
// scope test runs once per state of the control panel, on the same window, so it sets the geometry
// and the panel state itself.
class TestScreenFit : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;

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

private slots:
    void initTestCase()
    {
        QVERIFY(TestEnv::copyProgramDictionaries());
        ParameterWidget::setParametersBaseDir(TestEnv::appDir() + QStringLiteral("/sys/parameters"));
        TestEnv::useProgramFont();
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
        LinkOpener::setOpener([](const QUrl &) { return true; });
        ParameterWidget::installHooks();
        Dat::instance()->init();
        // The limits tested below mean something only at this size; a mismatch here fails the
        // set-up before a window is made.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));

        // As the program starts: maximised, which a bare X server leaves to
        // the window itself.
        window = new MainWindow;
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void opensWithinTheScreen()
    {
        QVERIFY2(available().contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
        QCOMPARE(hidden(window->statusBar()), QString());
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
        // Both rows start from the full free area, whatever size the window had before.
        window->setGeometry(available());
        auto *scope = window->findChild<QAction *>(QStringLiteral("actionConverterScope"));
        QVERIFY(scope);
        scope->trigger();
        QMdiSubWindow *frame = window->mdiArea()->activeSubWindow();
        QVERIFY(frame && frame->widget());
        QWidget *widget = frame->widget();
        auto *panelButton = window->findChild<QPushButton *>(QStringLiteral("pushButtonControlPanel"));
        // The button toggles, so it is clicked only when its state differs from the one the row
        // asks for.
        if (panelButton->isChecked() != controlPanel)
            panelButton->click();
        QTRY_COMPARE(panelButton->isChecked(), controlPanel);
        // Lets pending layout events run before anything is measured.
        QCoreApplication::processEvents();

        QStringList names{QStringLiteral("pushButtonOpenFile"), QStringLiteral("pushButtonStart"),
                          QStringLiteral("pushButtonZoom")};
        // Four controls for each of four channels, with the three buttons above: 19 names.
        for (int ch = 1; ch <= 4; ++ch)
            names << QStringLiteral("widgetCH%1").arg(ch) << QStringLiteral("checkBoxCH%1").arg(ch)
                  << QStringLiteral("comboBoxScopeCH%1").arg(ch)
                  << QStringLiteral("doubleSpinBoxYOffsetCH%1").arg(ch);
        for (const QString &name : qAsConst(names)) {
            auto *control = widget->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            // hidden() is evaluated again on each retry, which gives the layout time to settle.
            QTRY_COMPARE(hidden(control), QString());
        }
        // The plot gives way, but stays.
        auto *plot = widget->findChild<QWidget *>(QStringLiteral("widgetScope"));
        // The plot needs only some height, unlike the controls, which must show whole.
        QVERIFY(plot && plot->isVisible() && plot->height() > 0);
    }
};

MV_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
