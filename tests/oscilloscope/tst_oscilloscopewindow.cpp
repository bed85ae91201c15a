// The oscilloscope in the real main window: opened through its ribbon action
// on the sample dictionary, loaded with a four-channel record and measured
// with all cursors and the tracer. Under a real X server (MVDRIVER_SCREENSHOT
// set) the picture of the main window is kept as a test artefact.
#include "testmain.h"

#include "dat.h"
#include "dictfixture.h"
#include "mainwindow.h"
#include "modbusprotocol.h"
#include "myfiledialog.h"
#include "mymessagebox.h"
#include "parameterwidget.h"
#include "plotinput.h"
#include "qwtplotwidget.h"
#include "scopewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include <cmath>

// QtTest runs the slots in declared order, and they share one MainWindow. initTestCase() lays out
// the data files and builds the window, the first test opens the oscilloscope and leaves it open,
// and the second one takes it from frame() without opening it again.
class TestOscilloscopeWindow : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;

    QAction *action() const { return window->findChild<QAction *>(QStringLiteral("actionScope")); }
    // Looked up anew at each use, because closing the sub-window makes it go away and a stored
    // pointer would dangle.
    QMdiSubWindow *frame() const { return window->subWindowForIdentity(QStringLiteral("Oscilloscope")); }

    // Copies files with their relative paths: "/MV200/x.ini" below from lands at to +
    // "/MV200/x.ini". Neither path may end in a slash. Empty folders are not copied, and an
    // existing target fails the copy, as QFile::copy() does not overwrite.
    static bool copyTree(const QString &from, const QString &to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + file.mid(from.size());
            // QFile::copy() creates no folders, so the target's folder must exist first.
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!QFile::copy(file, target))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        const QString app = TestEnv::appDir();
        QVERIFY2(QFile::copy(app + QStringLiteral("/MVDriver.dat"), QStringLiteral("MVDriver.dat")), qPrintable(app));
        QVERIFY(copyTree(app + QStringLiteral("/sys/parameters"), QDir::current().filePath(QStringLiteral("sys/parameters"))));
        DictFixture::setLanguage(QStringLiteral("English"));
        ParameterWidget::setParametersBaseDir(QDir::current().filePath(QStringLiteral("sys/parameters")));
        // Message boxes are answered with Ok at once, since a modal box would block the run.
        // Warnings go to the log so that their text is not lost.
        MyMessageBox::setPrompter([](const MyMessageBox::Request &request) {
            if (request.icon == QMessageBox::Warning)
                qWarning().noquote() << "warning box:" << request.title << request.text;
            return QMessageBox::Ok;
        });

        ModbusProtocol::connectToDispatcher();
        ParameterWidget::installHooks();
        Dat::instance()->init();
        // Stops the run here if the dictionary came out empty or nearly so, before later lookups
        // by key fail less clearly.
        QVERIFY(Dat::instance()->records.size() > 100);

        window = new MainWindow;
        window->showMaximized();
        // Maximizing is a request to the window manager. Setting the geometry as well fills the
        // screen where none is running.
        if (QScreen *screen = window->screen())
            window->setGeometry(screen->availableGeometry());
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void hiddenActionOpensTheOneWindow()
    {
        QVERIFY(action());
        QVERIFY(!action()->isVisible());
        // No user can click an action that is not visible, so the test triggers it in code.
        action()->trigger();
        QTRY_VERIFY(frame());
        QCOMPARE(frame()->widget(), static_cast<QWidget *>(ScopeWidget::instance()));
        QCOMPARE(frame()->windowTitle(), QStringLiteral("Oscilloscope"));

        // Again: the same sub-window, raised.
        action()->trigger();
        int frames = 0;
        // Counts the frames that hold the scope widget: 1 shows that the second trigger reused the
        // first frame.
        for (QMdiSubWindow *sub : window->mdiArea()->subWindowList())
            frames += sub->widget() == ScopeWidget::instance() ? 1 : 0;
        QCOMPARE(frames, 1);

        // Closed, the window lives on without a parent and comes back.
        QPointer<ScopeWidget> alive = ScopeWidget::instance();
        frame()->close();
        // processEvents() alone may leave a deleteLater() pending, so deferred deletions are sent
        // explicitly. After that the QPointer tells whether the widget died with its frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QTRY_VERIFY(!frame());
        QVERIFY(alive);
        QVERIFY(!alive->parent());
        action()->trigger();
        QTRY_VERIFY(frame());
        QCOMPARE(frame()->widget(), static_cast<QWidget *>(alive.data()));
    }

    void fourChannelsWithCursors()
    {
        ScopeWidget *scope = ScopeWidget::instance();
        frame()->showMaximized();
        // A record of the first four monitoring values, named as the
        // dictionary names them, so the window matches them by name.
        ParameterWidget::instance()->loadD00Addresses();
        // Read after loadD00Addresses(), which fills the list.
        const QList<uint> keys = ParameterWidget::instance()->d00Addresses;
        QVERIFY(keys.size() >= 4);
        QStringList names;
        for (int c = 0; c < 4; ++c)
            names << Dat::instance()->localizedName(keys.at(c));
        QByteArray text = names.join(QLatin1Char(',')).toUtf8() + "\r\n";
        for (int i = 0; i < 2000; ++i) {
            const double t = i / 2000.0;
            // Four shapes that are easy to tell apart: a sine over 0..100, a sine of 30 lagging by
            // 2.1 rad, a sawtooth from -10 to 10 repeated eight times, and a square wave of 4 that
            // flips after 250 samples.
            const double v[4] = {std::sin(t * 6.283 * 3) * 50 + 50, std::sin(t * 6.283 * 3 - 2.1) * 30,
                                 std::fmod(t * 8, 1.0) * 20 - 10, (i / 250) % 2 ? 4.0 : -4.0};
            QStringList fields;
            for (double x : v)
                fields << QString::number(x, 'f', 4);
            text += fields.join(QLatin1Char(',')).toLatin1() + "\r\n";
        }
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("four.wave"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        // Closing flushes the buffered text, so the window reads the whole record.
        file.close();
        // The path is captured by value because the prompter stays installed after this function
        // returns.
        MyFileDialog::setPrompter([path](const MyFileDialog::Request &) { return path; });
        scope->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile"))->click();
        for (int c = 1; c <= 4; ++c)
            QVERIFY(scope->findChild<QCheckBox *>(QStringLiteral("checkBoxCH%1").arg(c))->isChecked());

        for (const char *button : {"pushButton_x1", "pushButton_x2", "pushButton_y1", "pushButton_y2",
                                   "pushButtonTracerline"})
            scope->findChild<QPushButton *>(QLatin1String(button))->click();
        QwtPlotWidget *plot = scope->plotWidget();
        QWidget *canvas = plot->qwtPlot()->canvas();
        // The axis map turns x = 700 into a canvas pixel, whatever size the window got.
        const int px = qRound(plot->qwtPlot()->canvasMap(QwtPlot::xBottom).transform(700));
        PlotInput::move(canvas, QPoint(px, canvas->height() / 2));
        // 399.8 is a fifth of 1999, the index of the last of the 2000 samples. The mouse moves
        // with no button held, so it drags no cursor.
        QCOMPARE(scope->findChild<QLabel *>(QStringLiteral("labelValueX1"))->text(), QStringLiteral("399.800s"));
        QVERIFY(scope->findChild<QLabel *>(QStringLiteral("labelValueCH1"))->text() != QStringLiteral("--"));
        // Lets pending paints finish before the picture is taken.
        QTest::qWait(100);

        const QString shot = qEnvironmentVariable("MVDRIVER_SCREENSHOT");
        if (shot.isEmpty())
            return;
        QVERIFY(QDir().mkpath(QFileInfo(shot).absolutePath()));
        QVERIFY2(window->grab().toImage().save(shot, "PNG"), qPrintable(shot));
    }
};

MV_TEST_MAIN(TestOscilloscopeWindow)
#include "tst_oscilloscopewindow.moc"
