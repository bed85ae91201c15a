// The live plot, its cursor lines, the overview strip and the scientific spin
// box, headless: mouse and wheel events as a user gives them, on real widgets.
#include "testmain.h"

#include "channelgraph.h"
#include "fixedgridoverlay.h"
#include "overviewplot.h"
#include "qcustomplotwidget.h"
#include "scientificdoublespinbox.h"
#include "tracerline.h"
#include "tracertag.h"
#include "tracecompare.h"

#include <QSignalSpy>

#include <random>

namespace {

// sendEvent is synchronous: the widget's handler has finished when this returns, so a test can
// check the result on its next line. button is the one that changed and buttons those held
// afterwards, so a move passes NoButton with the held button, and a release passes the button with
// none held.
void mouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
           Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(pos), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

// delta goes in as the vertical angle delta, where 120 is one notch of a common wheel; the pixel
// delta stays null. The modifiers travel in the event itself, so no key press has to be simulated.
void wheel(QWidget *w, const QPoint &pos, int delta, Qt::KeyboardModifiers mods)
{
    QWheelEvent e(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Press, two moves and a release. Both moves are sent even when from equals to, so a click is
// written as a drag of no or a few pixels. A handler that adds up single moves and one that
// measures from the press must both end at to.
void drag(QWidget *w, Qt::MouseButton button, const QPoint &from, const QPoint &to,
          Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonPress, from, button, button, mods);
    const QPoint mid = (from + to) / 2;
    mouse(w, QEvent::MouseMove, mid, Qt::NoButton, button, mods);
    mouse(w, QEvent::MouseMove, to, Qt::NoButton, button, mods);
    mouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton, mods);
}

// Whether a yellow pixel lies within 2 pixels of (x, y).
bool yellowNear(const QImage &image, int x, int y)
{
    // The search covers 5 by 5 pixels, which absorbs the rounding of a coordinate to a pixel and
    // the width of the pen.
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = image.pixelColor(x + dx, y + dy);
            // Only nearly full yellow counts. A pixel half covered by an antialiased edge over
            // black has red and green near 127 and is passed over.
            if (c.red() > 200 && c.green() > 200 && c.blue() < 80)
                return true;
        }
    }
    return false;
}

// The tolerance is relative to b once b exceeds 1 and absolute below that: with the default, 500
// may be off by 0.0005 and 0 by 0.000001. Pass the expected value as b. A NaN compares as not
// near.
bool near(double a, double b, double tol = 1e-6)
{
    return std::abs(a - b) <= tol * qMax(1.0, std::abs(b));
}

} // namespace

// One plot widget serves all the plot tests, and Qt Test runs the slots in the order they are
// declared. A test that depends on the view therefore starts with reset(), while construction()
// relies on coming first, with the widget untouched. The overview strips and spin boxes are made
// afresh in each test.
class TestLivePlot : public QObject
{
    Q_OBJECT

    QCustomPlotWidget *plot = nullptr;

    // A fresh view: key [0, 500], channel axes [-10, 10], channel 1 with a
    // flat line at 0 across the keys 0..500 (so it can be grabbed) unless empty.
    void reset(bool withData = true)
    {
        // A failed check returns from its test at once and may leave sampling on. It is switched
        // off before anything else, because a sampling plot ignores the wheel and moves its ranges
        // as samples arrive.
        plot->isSampling = false;
        plot->clearData();
        // Channels count from 1 in valueAxisOf() and appendPoints(), but from 0 in graph().
        // Visibility is restored too, as valuesUnderTheMouse() hides a graph.
        for (int c = 1; c <= 4; ++c) {
            plot->valueAxisOf(c)->setRange(-10, 10);
            plot->graph(c - 1)->setVisible(true);
        }
        if (withData) {
            // Keys start at 0 and rise by 1 per sample, so 501 samples end at key 500, the right
            // edge of the view.
            QVector<double> flat(501, 0.0);
            plot->appendPoints(1, flat);
        }
        // The key range is set before the history restarts: the view current at that moment
        // becomes the only entry, and so the home view that Ctrl + right click returns to.
        plot->xAxis->setRange(0, 500);
        plot->restartViewHistory();
        plot->replot();
    }

private slots:
    void initTestCase()
    {
        plot = new QCustomPlotWidget();
        // The pixel positions written into the tests assume this size. At 1000 by 500 and the view
        // of reset(), one pixel is about 0.5 keys and 0.04 value units.
        plot->resize(1000, 500); // 9 pixels are then 0.9 % of the width
        plot->show();
        QVERIFY(QTest::qWaitForWindowExposed(plot));
        plot->replot();
    }

    void cleanupTestCase()
    {
        delete plot;
    }

    // Looks at the widget before any test has changed it, so it has to stay ahead of the tests
    // that move cursors or ranges.
    void construction()
    {
        QCOMPARE(plot->graphCount(), 4);
        QCOMPARE(plot->yAxis->objectName(), QStringLiteral("yAxis1"));
        QCOMPARE(plot->yAxis2->objectName(), QStringLiteral("yAxis2"));
        // QCustomPlot's own second value axis sits on the right. Here yAxis2 is the axis of
        // channel 2 and must be on the left like the other channels'.
        QCOMPARE(plot->yAxis2->axisType(), QCPAxis::atLeft);
        QCOMPARE(plot->yAxis4->objectName(), QStringLiteral("yAxis4"));
        for (QCPAxis *axis : plot->axisRect()->axes())
            QVERIFY(!axis->visible());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(plot->graph(i)->valueAxis(), plot->valueAxisOf(i + 1));
        QCOMPARE(plot->cursorX1->objectName(), QStringLiteral("m_cursorline_x1"));
        QCOMPARE(plot->mouseLine->objectName(), QStringLiteral("m_mouseMoveLine"));
        QVERIFY(!plot->cursorX1->isVisible());
        // A cursor nobody has placed holds -999, outside the range 0 to 1000 of keyFrameAxis.
        QCOMPARE(plot->cursorY2->x(), -999.0);
    }

    void wheelZoom_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("mods");
        QTest::addColumn<bool>("sampling");
        QTest::addColumn<double>("keyFactor");
        QTest::addColumn<double>("valueFactor");
        // One notch divides or multiplies a span by 1.15: the key span of 500 becomes about 434.8
        // or 575, a channel's span of 20 about 17.4 or 23.
        const double in = 1 / 1.15;
        QTest::newRow("notch away: all ranges in") << 120 << int(Qt::NoModifier) << false << in << in;
        QTest::newRow("notch toward: all out") << -120 << int(Qt::NoModifier) << false << 1.15 << 1.15;
        QTest::newRow("ctrl: key only") << 120 << int(Qt::ControlModifier) << false << in << 1.0;
        QTest::newRow("shift: values only") << 120 << int(Qt::ShiftModifier) << false << 1.0 << in;
        QTest::newRow("ctrl and shift: both") << 120 << int(Qt::ControlModifier | Qt::ShiftModifier)
                                              << false << in << in;
        QTest::newRow("ignored while sampling") << 120 << int(Qt::NoModifier) << true << 1.0 << 1.0;
    }

    void wheelZoom()
    {
        QFETCH(int, delta);
        QFETCH(int, mods);
        QFETCH(bool, sampling);
        QFETCH(double, keyFactor);
        QFETCH(double, valueFactor);
        reset();
        // Set after reset(), which switches sampling off.
        plot->isSampling = sampling;
        QSignalSpy info(plot, &QCustomPlotWidget::sigUpdateScopeInfo);
        wheel(plot, QPoint(100, 100), delta, Qt::KeyboardModifiers(mods));
        QVERIFY(near(plot->xAxis->range().size(), 500 * keyFactor));
        // The mouse is at pixel 100, yet the centre stays at key 250: the plot zooms about the
        // middle of its view, not about the mouse.
        QVERIFY(near(plot->xAxis->range().center(), 250));
        for (int c = 1; c <= 4; ++c) {
            QVERIFY(near(plot->valueAxisOf(c)->range().size(), 20 * valueFactor));
            QVERIFY(near(plot->valueAxisOf(c)->range().center(), 0, 1e-9));
        }
        // Exactly one signal per notch, however many axes changed, and none for a notch that is
        // ignored.
        QCOMPARE(info.count(), sampling ? 0 : 1);
        // Cursor positions are kept on keyFrameAxis, so a zoom must leave its range alone or the
        // cursors would shift on the screen.
        QCOMPARE(plot->keyFrameAxis->range(), QCPRange(0, 1000));
    }

    void rubberBand_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<bool>("zooms");
        QTest::newRow("a band over data") << QPoint(100, 100) << QPoint(300, 260) << true << true;
        QTest::newRow("dragged up and left") << QPoint(300, 260) << QPoint(100, 100) << true << true;
        // These two rows fail on one side each: the first band is high enough but only 5 pixels
        // wide, the second is 100 pixels wide but only 8 high.
        QTest::newRow("edges 5 pixels apart") << QPoint(100, 100) << QPoint(105, 150) << true << false;
        QTest::newRow("8 pixels high") << QPoint(100, 100) << QPoint(200, 108) << true << false;
        // A band over no samples still zooms if it is wide enough; 200 of 1000 pixels is 20 % of
        // the key span. The next such row covers 0.9 % and is refused.
        QTest::newRow("no data, wide band") << QPoint(100, 100) << QPoint(300, 260) << false << true;
        // Narrower than 1 % of the key span and over no data: nothing.
        QTest::newRow("no data, 1 % band") << QPoint(100, 100) << QPoint(109, 260) << false << false;
    }

    void rubberBand()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, withData);
        QFETCH(bool, zooms);
        reset(withData);
        plot->xAxis->setRange(0, 5000);
        if (!withData)
            plot->xAxis->setRange(0, 10000);
        const QCPRange keysBefore = plot->xAxis->range();
        // The expected edges are worked out before the drag, since the zoom changes the mapping
        // from pixels to coordinates. Taking the minimum and maximum makes the same lines serve a
        // band drawn up and to the left.
        const double kmin = plot->xAxis->pixelToCoord(qMin(from.x(), to.x()));
        const double kmax = plot->xAxis->pixelToCoord(qMax(from.x(), to.x()));
        // Pixel rows grow downwards while values grow upwards, so the larger y gives the lower
        // value. Axis 3 stands for the channels: the band must zoom it even though only channel 1
        // can hold samples here.
        const double vlo = plot->yAxis3->pixelToCoord(qMax(from.y(), to.y()));
        const double vhi = plot->yAxis3->pixelToCoord(qMin(from.y(), to.y()));
        drag(plot, Qt::RightButton, from, to);
        if (zooms) {
            QVERIFY(near(plot->xAxis->range().lower, kmin));
            QVERIFY(near(plot->xAxis->range().upper, kmax));
            QVERIFY(near(plot->yAxis3->range().lower, vlo));
            QVERIFY(near(plot->yAxis3->range().upper, vhi));
        } else {
            QCOMPARE(plot->xAxis->range(), keysBefore);
            QCOMPARE(plot->yAxis3->range(), QCPRange(-10, 10));
        }
        // The mode must return to None after a refused band as well, or the next press would start
        // from a stale mode.
        QCOMPARE(plot->interactionMode, PlotInteraction::None);
    }

    // The last history entry is the view on screen, so stepping back drops it and shows the one
    // before. The test saves states itself by calling checkAndSaveState() after each change.
    void viewHistory()
    {
        reset();
        QCOMPARE(plot->viewHistory.size(), 1);
        plot->checkAndSaveState();
        QCOMPARE(plot->viewHistory.size(), 1); // unchanged view: no entry
        wheel(plot, QPoint(100, 100), 120, Qt::NoModifier);
        plot->checkAndSaveState();
        const QCPRange afterFirst = plot->xAxis->range();
        wheel(plot, QPoint(100, 100), 120, Qt::NoModifier);
        plot->checkAndSaveState();
        // Home, one notch in and two notches in make three entries.
        QCOMPARE(plot->viewHistory.size(), 3);
        // A right click (press and release within 4 pixels): one step back.
        drag(plot, Qt::RightButton, QPoint(200, 200), QPoint(202, 201));
        QCOMPARE(plot->xAxis->range(), afterFirst);
        QCOMPARE(plot->viewHistory.size(), 2);
        // Ctrl + right click: the home view, history of one.
        drag(plot, Qt::RightButton, QPoint(200, 200), QPoint(200, 200), Qt::ControlModifier);
        // Home is the range set by reset(), reached at once from however deep the history is, and
        // everything after it is forgotten.
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 500));
        QCOMPARE(plot->viewHistory.size(), 1);
        // A right click with one entry does nothing.
        drag(plot, Qt::RightButton, QPoint(200, 200), QPoint(200, 200));
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 500));
        // Bounded at 50 entries, the oldest dropped.
        for (int i = 0; i < 60; ++i) {
            // The first pass sets 0 to 500, which is already the last entry and adds nothing. The
            // passes thus leave 60 different views, starting at 0 to 59, of which the newest 50
            // remain: the first starts at 10, the last at 59.
            plot->xAxis->setRange(i, 500 + i);
            plot->checkAndSaveState();
        }
        QCOMPARE(plot->viewHistory.size(), QCustomPlotWidget::MaxHistory);
        QCOMPARE(plot->viewHistory.last().key, QCPRange(59, 559));
        QCOMPARE(plot->viewHistory.first().key, QCPRange(10, 510));
    }

    void pan_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<bool>("moves");
        QTest::newRow("right by 40") << QPoint(40, 0) << true;
        QTest::newRow("down by 30") << QPoint(0, 30) << true;
        QTest::newRow("diagonal") << QPoint(-25, -20) << true;
        // The name counts one pixel across plus one down. Such a move must leave the view exactly
        // where it was.
        QTest::newRow("2 pixels: jitter") << QPoint(1, 1) << false;
    }

    void pan()
    {
        QFETCH(QPoint, move);
        QFETCH(bool, moves);
        reset();
        // Far above the flat line, so the press grabs no waveform.
        const QPoint from(400, 60);
        mouse(plot, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The press alone selects the mode, before any movement, so this holds for the jitter row
        // too.
        QCOMPARE(plot->interactionMode, PlotInteraction::Pan);
        mouse(plot, QEvent::MouseMove, from + move, Qt::NoButton, Qt::LeftButton);
        mouse(plot, QEvent::MouseButtonRelease, from + move, Qt::LeftButton, Qt::NoButton);
        // The data follow the mouse, so the key range moves against it: 40 pixels right is 40 *
        // 500 / 1000 = 20 keys, giving -20 to 480. Pixel y runs downwards, so 30 pixels down adds
        // 30 * 20 / 500 = 1.2, giving -8.8 to 11.2.
        const double dk = moves ? -move.x() * 500.0 / plot->width() : 0;
        const double dv = moves ? move.y() * 20.0 / plot->height() : 0;
        QVERIFY(near(plot->xAxis->range().lower, dk, 1e-9));
        QVERIFY(near(plot->xAxis->range().upper, 500 + dk));
        for (int c = 1; c <= 4; ++c)
            QVERIFY(near(plot->valueAxisOf(c)->range().lower, -10 + dv));
        QCOMPARE(plot->interactionMode, PlotInteraction::None);
    }

    void waveformDrag_data()
    {
        QTest::addColumn<int>("grabOffset"); // pixels from the line where the press falls
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("grabs");
        QTest::newRow("on the line, down 10") << 0 << 10 << true;
        // Together with the next row this brackets the reach of a grab: 15 pixels from the line
        // still takes the waveform, 25 pixels pans the view instead.
        QTest::newRow("15 pixels off, up 25") << 15 << -25 << true;
        QTest::newRow("25 pixels off: a pan") << 25 << 10 << false;
    }

    void waveformDrag()
    {
        QFETCH(int, grabOffset);
        QFETCH(int, dy);
        QFETCH(bool, grabs);
        reset();
        // Events carry whole pixels, so the line's position is rounded before the press is placed
        // relative to it.
        const int lineY = int(std::lround(plot->yAxis->coordToPixel(0)));
        const QPoint from(400, lineY + grabOffset);
        const double perPixel = 20.0 / plot->axisRect()->height();
        mouse(plot, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The decision falls at the press. A row that does not grab still sends its moves and
        // release, so that the widget is left in its idle mode, and then returns.
        QCOMPARE(plot->interactionMode, grabs ? PlotInteraction::WaveformDrag : PlotInteraction::Pan);
        mouse(plot, QEvent::MouseMove, from + QPoint(0, dy / 2), Qt::NoButton, Qt::LeftButton);
        mouse(plot, QEvent::MouseMove, from + QPoint(0, dy), Qt::NoButton, Qt::LeftButton);
        mouse(plot, QEvent::MouseButtonRelease, from + QPoint(0, dy), Qt::LeftButton, Qt::NoButton);
        if (!grabs)
            return;
        // The grabbed point follows the mouse: the range moves the other way.
        QVERIFY(near(plot->yAxis->range().lower, -10 + dy * perPixel));
        // The line ends dy from where it began, not under the mouse: pressed 15 pixels off, it
        // keeps that distance and does not jump. For 25 pixels up, the range shifts by 25 * 0.04 =
        // 1, to -11 to 9.
        QVERIFY(near(plot->yAxis->coordToPixel(0), lineY + dy, 1e-3));
        // Unlike a pan, a waveform drag touches neither the other channels nor the keys.
        for (int c = 2; c <= 4; ++c)
            QCOMPARE(plot->valueAxisOf(c)->range(), QCPRange(-10, 10));
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 500));
    }

    void valuesUnderTheMouse()
    {
        reset(false);
        // The samples have keys 0 to 3, and the mouse goes to key 2.4, whose nearest sample is key
        // 2 with 3.5. A pixel is about 0.003 keys, so rounding the position cannot change which
        // sample is nearest.
        plot->appendPoints(1, {1.0, 2.0, 3.5, 4.25});
        // Channel 3 has a single sample at key 0. Its value is still reported at key 2.4: the
        // nearest sample counts, however far away it is.
        plot->appendPoints(3, {-7.125});
        // Channel 2 is visible but empty, so its "--" comes from having no samples and not from
        // being hidden.
        plot->graph(1)->setVisible(true);
        plot->xAxis->setRange(0, 3);
        plot->replot();
        QSignalSpy spy(plot, &QCustomPlotWidget::sigMouseMoveLineData);
        const QPoint at(int(std::lround(plot->xAxis->coordToPixel(2.4))), 300);
        mouse(plot, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        mouse(plot, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        QCOMPARE(spy.count(), 1); // the same pixel twice: once
        const QStringList values = spy.first().at(1).toStringList();
        QCOMPARE(values, (QStringList{"3.50", "--", "-7.13", "--"}));
        // The signal's position is in keyFrameAxis units, not in sample keys: key 2.4 of 3 is
        // about 800 of 1000.
        QVERIFY(near(spy.first().at(0).toDouble(), plot->keyFrameAxis->pixelToCoord(at.x())));
        plot->graph(0)->setVisible(false);
        // One pixel further on, because a repeated move at the same pixel sends no signal.
        mouse(plot, QEvent::MouseMove, at + QPoint(1, 0), Qt::NoButton, Qt::NoButton);
        QCOMPARE(spy.last().at(1).toStringList().first(), QStringLiteral("--"));
    }

    void nearestSampleIsFoundAmongMany_data()
    {
        QTest::addColumn<double>("key");
        QTest::addColumn<double>("expected");
        QTest::newRow("before the first") << -5.0 << 0.0;
        QTest::newRow("exact") << 777.0 << 777.0;
        QTest::newRow("just below half") << 41.49 << 41.0;
        // 41 and 42 are equally far from 41.5, and the lower key wins.
        QTest::newRow("half: the first of equals") << 41.5 << 41.0;
        QTest::newRow("after the last") << 5e6 << 99999.0;
    }

    void nearestSampleIsFoundAmongMany()
    {
        QFETCH(double, key);
        QFETCH(double, expected);
        reset(false);
        QVector<double> ramp(100000);
        for (int i = 0; i < ramp.size(); ++i)
            ramp[i] = i;
        plot->appendPoints(2, ramp);
        // Starts at a value no row expects, so a call that leaves the output unwritten cannot
        // pass.
        double v = -1;
        QVERIFY(QCustomPlotWidget::nearestSample(plot->graph(1), key, &v));
        QCOMPARE(v, expected);
        // Channel 4 is empty: there is no nearest sample, and the result is false.
        QVERIFY(!QCustomPlotWidget::nearestSample(plot->graph(3), key, &v));
    }

    void longRecordKeepsItsPeaks_data()
    {
        QTest::addColumn<int>("samples");
        QTest::newRow("short: drawn point by point") << 900;
        // 400000 samples across 1000 pixels put about 400 into each column, while 900 samples
        // leave less than one per column.
        QTest::newRow("long: drawn by columns") << 400000;
    }

    void longRecordKeepsItsPeaks()
    {
        QFETCH(int, samples);
        reset(false);
        plot->graph(0)->setPen(QPen(Qt::yellow, 2));
        QVector<double> values(samples, 0.0);
        // For 400000 samples this is key 133340, inside pixel column 333, and its neighbour falls
        // into the same column. A drawing that kept just one value per column, or every so many
        // samples, would lose at least one of the two peaks.
        const int spike = samples / 3 + 7;
        values[spike] = 9.0;   // one sample in hundreds within its pixel column
        values[spike + 1] = -9.0;
        plot->appendPoints(1, values);
        plot->xAxis->setRange(0, samples - 1);
        const QImage image = plot->toPixmap(plot->width(), plot->height()).toImage();
        const int x = int(std::lround(plot->xAxis->coordToPixel(spike)));
        auto yellowAt = [&](double value) {
            return yellowNear(image, x, int(std::lround(plot->yAxis->coordToPixel(value))));
        };
        QVERIFY(yellowAt(9.0));
        QVERIFY(yellowAt(-9.0));
        // The flat line must be visible beside the peaks too.
        QVERIFY(yellowAt(0.0));
    }

    // The channel graph against a plain QCustomPlot graph with the same
    // pen, antialiasing and plotting hints, at the same size and ranges:
    // every lit pixel of one within a pixel of the other, flat stretches
    // as thick as the pen included.
    void matchesPlainQCustomPlot_data()
    {
        QTest::addColumn<QString>("kind");
        // Equal fractions stand for the full record, since the test zooms only when to is greater
        // than from.
        QTest::addColumn<double>("from"); // the key range as fractions of the record, or 0..0
        QTest::addColumn<double>("to");
        QTest::addColumn<bool>("bursts"); // keys in runs of denser and sparser spacing
        for (const char *kind : {"spikes", "square", "noise"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, full view").arg(QLatin1String(kind))))
                << QString::fromLatin1(kind) << 0.0 << 0.0 << false;
            // The fractions give keys of about 9303.39 to 17422.73, so the view begins and ends
            // between two samples and the pixel columns do not line up with whole keys.
            QTest::newRow(qPrintable(QStringLiteral("%1, unaligned zoom").arg(QLatin1String(kind))))
                << QString::fromLatin1(kind) << 0.3101234 << 0.5807771 << false;
        }
        QTest::newRow("noise in bursts, full view") << "noise" << 0.0 << 0.0 << true;
        QTest::newRow("spikes in bursts, unaligned zoom") << "spikes" << 0.3101234 << 0.5807771 << true;
    }

    void matchesPlainQCustomPlot()
    {
        QFETCH(QString, kind);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(bool, bursts);
        reset(false);
        const int n = 30000;
        plot->graph(0)->setPen(QPen(Qt::yellow, 2));
        plot->appendPoints(1, TraceCompare::record(kind, n));
        double span = n - 1;
        if (bursts) {
            // A column holds 25 times the samples of its neighbour where a
            // dense run meets a sparse one.
            QVector<QCPGraphData> points;
            double key = 0;
            // The spacing changes every 2500 points: one run with steps of 1, then two with steps
            // of 0.04, and so on. The new points go into a separate vector, as the loop is still
            // reading the container they will replace.
            for (const QCPGraphData &d : *plot->graph(0)->data()) {
                points.append(QCPGraphData(key, d.value));
                key += (points.size() / 2500) % 3 == 0 ? 1.0 : 0.04;
            }
            span = points.last().key;
            // true tells the container that the points are already sorted by key. They are,
            // because every step above is positive.
            plot->graph(0)->data()->set(points, true);
        }
        plot->valueAxisOf(1)->setRange(-12, 12);
        if (to > from)
            plot->xAxis->setRange(from * span, to * span);
        else
            plot->xAxis->setRange(0, span);
        const QImage program = plot->toPixmap(plot->width(), plot->height()).toImage();

        QCustomPlot peer;
        // Size, drawing hints, margins, pen and ranges are all copied from the widget, so a
        // difference between the pictures can only come from how the trace is drawn.
        peer.resize(plot->size());
        peer.setAntialiasedElements(plot->antialiasedElements());
        peer.setNotAntialiasedElements(plot->notAntialiasedElements());
        peer.setPlottingHints(plot->plottingHints());
        peer.xAxis->setVisible(false);
        peer.yAxis->setVisible(false);
        // Automatic margins would be worked out again from the peer's own layout and could shift
        // its data area, so they are switched off before the margins are copied.
        peer.axisRect()->setAutoMargins(QCP::msNone);
        peer.axisRect()->setMargins(plot->axisRect()->margins());
        QCPGraph *plain = peer.addGraph();
        plain->setPen(plot->graph(0)->pen());
        // This overload shares the data container instead of copying it, so both graphs draw the
        // very same points.
        plain->setData(plot->graph(0)->data());
        peer.xAxis->setRange(plot->xAxis->range());
        peer.yAxis->setRange(plot->valueAxisOf(1)->range());
        const QImage image = peer.toPixmap(plot->width(), plot->height()).toImage();
        // The pictures are compared pixel by pixel, which means something only if both data areas
        // coincide.
        QCOMPARE(peer.axisRect()->rect(), plot->axisRect()->rect());

        // At least half brightness counts as lit, so antialiased edges are judged alike in both
        // pictures.
        const auto yellow = [](QRgb p) { return qRed(p) >= 128 && qGreen(p) >= 128 && qBlue(p) < 128; };
        const TraceCompare::Result r = TraceCompare::compare(program, image, plot->axisRect()->rect(), yellow);
        // Flat stretches: where the plain graph lights no more rows than the
        // pen is wide, the program lights as many.
        const QRect area = plot->axisRect()->rect();
        const int penWidth = plain->pen().width();
        int thinner = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            int mine = 0;
            int theirs = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                mine += yellow(program.pixel(x, y));
                theirs += yellow(image.pixel(x, y));
            }
            // Adds 1 for a column where the plain graph is flat and the program lights fewer rows.
            // With a pen of 2, rows of 2 against 1 count; a steep column where the plain graph
            // lights 5 rows is left out.
            thinner += theirs > 0 && theirs <= penWidth && mine < theirs;
        }
        qInfo("%s: %s; %d columns thinner than the pen", QTest::currentDataTag(), qPrintable(r.describe()), thinner);
        QVERIFY2(r.withinOnePixel(), qPrintable(r.describe()));
        QCOMPARE(thinner, 0);
    }

    // A long record drawn once, changed, drawn again: the picture shows the
    // data as they are now, not the summary of what was drawn before.
    void longRecordFollowsItsData_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<double>("spikeKey"); // where a 9 must be drawn now
        QTest::addColumn<double>("goneKey");  // where none may be, or -1
        // The appended block holds its peak at index 50000 and follows 400000 samples, so the peak
        // lands at key 450000.
        QTest::newRow("samples appended") << "append" << 450000.0 << -1.0;
        QTest::newRow("oldest dropped") << "drop" << 300000.0 << -1.0;
        // The sample count and the keys stay the same and only values differ, so a summary that
        // watched the count alone would still show the peak at 300000.
        QTest::newRow("replaced, same length") << "set" << 123456.0 << 300000.0;
        QTest::newRow("cleared and refilled") << "refill" << 123456.0 << 300000.0;
    }

    void longRecordFollowsItsData()
    {
        QFETCH(QString, change);
        QFETCH(double, spikeKey);
        QFETCH(double, goneKey);
        reset(false);
        plot->graph(0)->setPen(QPen(Qt::yellow, 2));
        const int n = 400000;
        QVector<double> values(n, 0.0);
        values[300000] = 9.0;
        plot->appendPoints(1, values);
        plot->xAxis->setRange(0, n - 1);
        // The picture is thrown away. Drawing now lets the graph build whatever it keeps between
        // drawings, so that the second drawing can show whether that was renewed.
        plot->toPixmap(plot->width(), plot->height()); // drawn once
        QVector<double> other(n, 0.0);
        other[123456] = 9.0;
        if (change == QLatin1String("append")) {
            QVector<double> more(100000, 0.0);
            more[50000] = 9.0;
            plot->appendPoints(1, more);
            plot->xAxis->setRange(0, n + 100000 - 1);
        } else if (change == QLatin1String("drop")) {
            // Works on the container directly, past the widget's own methods, so the graph has to
            // notice the change by itself. Keys below 100000 go, and the peak at 300000 stays.
            plot->graph(0)->data()->removeBefore(100000);
            plot->xAxis->setRange(100000, n - 1);
        } else if (change == QLatin1String("set")) {
            QVector<QCPGraphData> points(n);
            for (int i = 0; i < n; ++i)
                points[i] = QCPGraphData(i, other.at(i));
            plot->graph(0)->data()->set(points, true);
        } else {
            plot->clearData();
            plot->appendPoints(1, other);
            // clearData() also puts the key range back to 0 to 500, so the full view has to be set
            // again. Keys restart at 0, which places the new peak at 123456.
            plot->xAxis->setRange(0, n - 1);
        }
        const QImage image = plot->toPixmap(plot->width(), plot->height()).toImage();
        const int top = int(std::lround(plot->yAxis->coordToPixel(9.0)));
        QVERIFY(yellowNear(image, int(std::lround(plot->xAxis->coordToPixel(spikeKey))), top));
        if (goneKey >= 0)
            QVERIFY(!yellowNear(image, int(std::lround(plot->xAxis->coordToPixel(goneKey))), top));
    }

    // The lowest and highest value of any stretch of a record, from the
    // summary, against a plain scan.
    void extentOfAnyStretch_data()
    {
        QTest::addColumn<int>("samples");
        // The sizes lie around powers of 16, where summaries by blocks change shape: 15, 16 and
        // 17, and 65537, which is 16 to the fourth power plus 1. A single sample is the smallest
        // case.
        for (int n : {1, 15, 16, 17, 1000, 65537, 300001})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void extentOfAnyStretch()
    {
        QFETCH(int, samples);
        reset(false);
        // Seeded with the sample count, so a failing row fails the same way when run again.
        std::mt19937 random(samples);
        std::uniform_real_distribution<double> value(-1000, 1000);
        QVector<double> values(samples);
        for (double &v : values)
            v = random() % 97 == 0 ? std::nan("") : value(random);
        plot->appendPoints(2, values);
        auto *graph = qobject_cast<ChannelGraph *>(plot->graph(1));
        QVERIFY(graph);
        // samples itself is a possible position because the end of a stretch is exclusive. Equal
        // positions give an empty stretch.
        std::uniform_int_distribution<int> position(0, samples);
        for (int i = 0; i < 300; ++i) {
            int a = position(random);
            int b = position(random);
            // Every third stretch is at most 39 samples long. Purely random ends would nearly
            // always give long stretches in the larger records.
            if (i % 3 == 0)
                b = std::min(samples, a + int(random() % 40)); // short stretches too
            if (a > b)
                std::swap(a, b);
            double low = 0;
            double high = 0;
            const bool found = graph->valueExtent(a, b, &low, &high);
            // The limits start crossed, at plus and minus infinity. They stay crossed if the
            // stretch is empty or holds only NaN, and exactly then valueExtent() must return
            // false.
            double expectLow = std::numeric_limits<double>::infinity();
            double expectHigh = -expectLow;
            for (int k = a; k < b; ++k) {
                if (!std::isnan(values.at(k))) {
                    expectLow = std::min(expectLow, values.at(k));
                    expectHigh = std::max(expectHigh, values.at(k));
                }
            }
            QCOMPARE(found, expectLow <= expectHigh);
            if (found) {
                QCOMPARE(low, expectLow);
                QCOMPARE(high, expectHigh);
            }
        }
    }

    // Fitted to its samples, a channel's axis holds each of them well inside
    // the ten divisions, whatever their spread.
    void fittedAxisHoldsTheSamples_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::newRow("0 to 10") << QVector<double>{0, 10, 5};
        // A constant has no spread to scale by, so the axis needs a width from elsewhere; for a
        // constant 0 the value's size is no help either.
        QTest::newRow("constant 540") << QVector<double>(10, 540.0);
        QTest::newRow("constant 0") << QVector<double>(3, 0.0);
        QTest::newRow("one sample, -3") << QVector<double>{-3};
        // Neighbouring doubles near 540 are about 1.1e-13 apart, so these two differ by a single
        // step. An axis scaled to that spread could not be divided any further.
        QTest::newRow("a spread lost in rounding") << QVector<double>{540, 540 + 1e-13};
        QTest::newRow("NaN beside a constant") << QVector<double>{std::nan(""), 7, 7};
    }

    void fittedAxisHoldsTheSamples()
    {
        QFETCH(QVector<double>, values);
        reset(false);
        // A tiny range to start from, so that samples such as 540 or 10 are far outside it and
        // only the fit can bring them in.
        plot->yAxis3->setRange(-0.0001, 0.0001);
        plot->appendPoints(3, values);
        QVERIFY(plot->fitValueAxis(plot->graph(2)));
        const QCPRange r = plot->yAxis3->range();
        // Each sample must keep more than one division, a tenth of the range, from both ends.
        // Fitting 0 to 10 with a range of exactly 0 to 10 would fail, since 0 is not above 0 + 1.
        for (double v : values) {
            if (!std::isnan(v))
                QVERIFY2(r.lower + 0.1 * r.size() < v && v < r.upper - 0.1 * r.size(),
                         qPrintable(QStringLiteral("%1 in [%2, %3]").arg(v).arg(r.lower, 0, 'g', 17).arg(r.upper, 0, 'g', 17)));
        }
    }

    void appendWhileSampling_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("inside") << 3.0 << -10.0 << 10.0;
        // The span of 20 is kept and only moved. The new sample lands a tenth of it, 2 units,
        // inside the edge it crossed: 30 gives 12 to 32, and -30 gives -32 to -12.
        QTest::newRow("above: 10 % below the top") << 30.0 << 12.0 << 32.0;
        QTest::newRow("below: 10 % above the bottom") << -30.0 << -32.0 << -12.0;
    }

    void appendWhileSampling()
    {
        QFETCH(double, value);
        QFETCH(double, lower);
        QFETCH(double, upper);
        reset(false);
        plot->isSampling = true;
        QSignalSpy info(plot, &QCustomPlotWidget::sigUpdateScopeInfo);
        plot->appendPoint(2, value);
        QVERIFY(near(plot->yAxis2->range().lower, lower));
        QVERIFY(near(plot->yAxis2->range().upper, upper));
        QCOMPARE(info.count(), 0);
        plot->isSampling = false;
    }

    void newestSampleStaysInView_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("upper");
        // The 501st sample has key 500, exactly the right edge, so nothing moves. The 502nd has
        // key 501 and shifts the range to 1 to 501.
        QTest::newRow("501st sample: no scroll") << 501 << 500.0 << 500.0;
        QTest::newRow("502nd: one step") << 502 << 500.0 << 501.0;
        // After a shrink the newest sample is still at the right edge.
        QTest::newRow("shrunk span follows") << 700 << 100.0 << 699.0;
        // The newest key is 699 and the view reaches 1000, so there is nothing to follow until
        // samples pass the right edge.
        QTest::newRow("expanded span waits") << 700 << 1000.0 << 1000.0;
    }

    void newestSampleStaysInView()
    {
        QFETCH(int, samples);
        QFETCH(double, span);
        QFETCH(double, upper);
        reset(false);
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 500));
        plot->isSampling = true;
        plot->xAxis->setRange(0, span);
        // Samples arrive one at a time, as in a run, because the scrolling under test happens on
        // each append.
        for (int i = 0; i < samples; ++i)
            plot->appendPoint(1, i % 7);
        QVERIFY(near(plot->xAxis->range().upper, upper));
        QVERIFY(near(plot->xAxis->range().size(), span));
        plot->isSampling = false;
        // Clearing brings back the default view whatever span was set before. Channel 4's first
        // sample then gets key 0 rather than going on from channel 1's count.
        plot->clearData();
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 500));
        plot->appendPoint(4, 1);
        QCOMPARE(plot->graph(3)->data()->constBegin()->key, 0.0);
    }

    void tagTexts_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<double>("key");
        QTest::addColumn<QString>("x");
        // The text is key times sample period, in a unit that grows with the size: 3 * 62.5 us
        // stays 187.5us, 6172.835 * 20 us is about 123457 us and reads 123.5ms, and 82305 * 1.5 ms
        // is 123457.5 ms and reads 123.5s. Zero is given in ms even when the period is in us.
        QTest::newRow("1ms, key 16") << "1ms" << 16.0 << "x:16ms";
        QTest::newRow("62.5us, key 3") << "62.5us" << 3.0 << "x:187.5us";
        QTest::newRow("0") << "20us" << 0.0 << "x:0ms";
        QTest::newRow("1.5ms, key 82305") << "1.5ms" << 82305.0 << "x:123.5s";
        QTest::newRow("0.5ms large") << "20us" << 6172.835 << "x:123.5ms";
    }

    void tagTexts()
    {
        QFETCH(QString, period);
        QFETCH(double, key);
        QFETCH(QString, x);
        plot->samplePeriodText = period;
        plot->setSampleMode(QStringLiteral("Continuous"));
        plot->updateTagText(plot->tracerTags.first(), key, 2.345);
        const QString text = plot->tracerTags.first()->label()->text();
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), x);
        QCOMPARE(text.section(QLatin1Char('\n'), 1, 1), QStringLiteral("y:2.35"));
        // In this mode the key is shown as a plain number with two decimals, although a sample
        // period is still set.
        plot->setSampleMode(QStringLiteral("Computer"));
        plot->updateTagText(plot->tracerTags.first(), 16, 1);
        QCOMPARE(plot->tracerTags.first()->label()->text(), QStringLiteral("x:16.00\ny:1.00"));
    }

    void cursorLinesKeepTheirScreenSpot()
    {
        reset();
        TracerLine *x1 = plot->cursorX1;
        x1->setVisible(true);
        x1->setPosition(250, 0.7);
        const QRect rect = plot->axisRect()->rect();
        // A zoomed-in and a very wide key range must leave the cursor where it is: its 250 is
        // measured on keyFrameAxis, 0 to 1000, so it stays a quarter of the way across.
        for (double span : {500.0, 37.0, 1e6}) {
            plot->xAxis->setRange(-3, span);
            plot->replot();
            const QPointF p1 = x1->verticalItem()->point1->pixelPosition();
            const QPointF p2 = x1->verticalItem()->point2->pixelPosition();
            QVERIFY(near(p1.x(), rect.left() + rect.width() / 4.0, 1e-3));
            QVERIFY(near(p2.x(), p1.x()));
            // The vertical line runs over the full height of the data area, whatever y was given
            // to setPosition(). That y is still kept, as the check after the loop shows.
            QVERIFY(std::abs(p1.y() - p2.y()) >= rect.height() - 1);
        }
        QCOMPARE(x1->y(), 0.7);
        x1->setVisible(false);
        QVERIFY(!x1->isVisible());
        // A cross at (500, 0) crosses in the middle of the data area.
        TracerLine cross(plot, TracerLineType::CrossLines);
        // Local to the test, so the cross is destroyed when the test returns, well before the plot
        // it belongs to.
        cross.setPosition(500, 0);
        plot->replot();
        // The tolerance of near() is relative, so 0.01 allows about 5 pixels at the middle of the
        // width and 2.5 at the middle of the height.
        QVERIFY(near(cross.verticalItem()->point1->pixelPosition().x(), rect.center().x(), 0.01));
        QVERIFY(near(cross.horizontalItem()->point1->pixelPosition().y(), rect.top() + rect.height() / 2.0, 0.01));
    }

    void cursorDragWhileSampling()
    {
        reset();
        TracerLine *x2 = plot->cursorX2;
        x2->setVisible(true);
        x2->setPosition(600, 0);
        plot->isSampling = true;
        const int px = int(std::lround(plot->keyFrameAxis->coordToPixel(600)));
        mouse(plot, QEvent::MouseMove, QPoint(px, 200), Qt::NoButton, Qt::NoButton); // hover
        mouse(plot, QEvent::MouseButtonPress, QPoint(px, 200), Qt::LeftButton, Qt::LeftButton);
        // Sampling blocks the wheel but not the cursors, which have to stay movable during a run.
        QCOMPARE(plot->interactionMode, PlotInteraction::CursorDrag);
        QSignalSpy info(plot, &QCustomPlotWidget::sigUpdateScopeInfo);
        mouse(plot, QEvent::MouseMove, QPoint(px - 80, 200), Qt::NoButton, Qt::LeftButton);
        mouse(plot, QEvent::MouseButtonRelease, QPoint(px - 80, 200), Qt::LeftButton, Qt::NoButton);
        // The cursor must follow the mouse to the pixel: 80 pixels left of 600 is about 520 on
        // keyFrameAxis.
        QVERIFY(near(x2->x(), plot->keyFrameAxis->pixelToCoord(px - 80)));
        QCOMPARE(plot->interactionMode, PlotInteraction::None);
        QVERIFY(info.count() >= 1); // the release that ends the drag
        // The drag moved the cursor only. Had the press started a pan, the key range would have
        // shifted with it.
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 500));
        plot->isSampling = false;
        x2->setVisible(false);
    }

    void gridOverlay()
    {
        FixedGridOverlay overlay;
        // One pixel more than 400 by 300, so ten divisions of 40 by 30 pixels fit with the first
        // line at pixel 0 and the last at 400 or 300.
        overlay.resize(401, 301);
        QImage image(overlay.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren); // the lines only
        auto lit = [&](int x, int y) { return qGray(image.pixel(x, y)) > 40; };
        auto columnCount = [&](int x) {
            // Starts and ends 5 pixels inside, so the frame does not count towards a line.
            int n = 0;
            for (int y = 5; y < 296; ++y)
                n += lit(x, y) ? 1 : 0;
            return n;
        };
        auto rowCount = [&](int y) {
            int n = 0;
            for (int x = 5; x < 396; ++x)
                n += lit(x, y) ? 1 : 0;
            return n;
        };
        // A line need not be solid: more than 60 lit of the 291 pixels checked is enough.
        for (int x : {40, 80, 120, 160, 200, 240, 280, 320, 360})
            QVERIFY2(columnCount(x) > 60, qPrintable(QString::number(x)));
        for (int y : {30, 60, 90, 120, 150, 180, 210, 240, 270})
            QVERIFY2(rowCount(y) > 80, qPrintable(QString::number(y)));
        // Columns between the lines. They are not empty, as the nine horizontal lines may cross
        // them, so up to 29 lit pixels are accepted.
        for (int x : {20, 100, 215, 300})
            QVERIFY2(columnCount(x) < 30, qPrintable(QStringLiteral("%1: %2").arg(x).arg(columnCount(x))));
        QVERIFY(lit(0, 150) && lit(400, 150) && lit(200, 0) && lit(200, 300)); // the frame
    }

    // ---------------------------------------------------------- overview

    void overviewDrag_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("grab"); // inside, left, right
        QTest::addColumn<int>("dx");
        QTest::addColumn<double>("expectStart");
        QTest::addColumn<double>("expectEnd");
        // The record covers keys 0 to 1000 on a strip 1000 pixels wide, so a pixel of movement is
        // about one key.
        QTest::newRow("pan right by 100 px") << 400.0 << 500.0 << "inside" << 100 << 500.0 << 600.0;
        // A window pushed against an end of the record stops there and keeps its width: here 200,
        // from 0 to 200.
        QTest::newRow("past the left end") << 100.0 << 300.0 << "inside" << -300 << 0.0 << 200.0;
        QTest::newRow("past the right end") << 700.0 << 900.0 << "inside" << 300 << 800.0 << 1000.0;
        QTest::newRow("left edge outwards") << 400.0 << 500.0 << "left" << -100 << 300.0 << 500.0;
        QTest::newRow("left edge past the end") << 400.0 << 500.0 << "left" << -600 << 0.0 << 500.0;
        // An edge cannot come closer to the other than 1 % of the record, 10 keys. 95 pixels would
        // bring the left edge to 495, so it stops at 490 and the right edge stays.
        QTest::newRow("left edge onto the right") << 400.0 << 500.0 << "left" << 95 << 490.0 << 500.0;
        QTest::newRow("right edge onto the left") << 400.0 << 500.0 << "right" << -95 << 400.0 << 410.0;
        QTest::newRow("right edge past the end") << 400.0 << 500.0 << "right" << 900 << 400.0 << 1000.0;
    }

    void overviewDrag()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, grab);
        QFETCH(int, dx);
        QFETCH(double, expectStart);
        QFETCH(double, expectEnd);
        OverviewPlot strip;
        strip.resize(1000, 80);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QTest::qWait(30); // past the show's reset of the window
        std::array<QVector<double>, 4> values;
        values[0] = QVector<double>(1001, 1.0);
        strip.loadValues(values, 0);
        QCOMPARE(strip.dataMax, 1000.0);
        // Set after loading, since the window's limits come from the record. The pixel positions
        // below are taken from the strip itself once the window is in place.
        strip.setViewWindow(start, end);
        const int a = strip.valueToPixel(start);
        const int b = strip.valueToPixel(end);
        const QPoint from(grab == QLatin1String("left") ? a : grab == QLatin1String("right") ? b : (a + b) / 2, 40);
        QSignalSpy spy(&strip, &OverviewPlot::viewWindowChanged);
        drag(&strip, Qt::LeftButton, from, from + QPoint(dx, 0));
        // The tolerance is 0.001 times the expected value but never less than 0.001, so a window
        // stopped at 0 has to be there almost exactly, while 500 may be off by 0.5 for the
        // rounding to pixels.
        QVERIFY2(near(strip.viewStart, expectStart, 1e-3) && near(strip.viewEnd, expectEnd, 1e-3),
                 qPrintable(QStringLiteral("%1 .. %2").arg(strip.viewStart).arg(strip.viewEnd)));
        QVERIFY(spy.count() >= 1);
        QCOMPARE(strip.dragMode, ViewWindowHit::None);
    }

    void overviewWheel_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("notches");
        QTest::addColumn<double>("expectStart");
        QTest::addColumn<double>("expectEnd");
        QTest::addColumn<bool>("emits");
        // Mouse at 450 in every row.
        QTest::newRow("widens 10 % about the mouse") << 400.0 << 500.0 << 120 << 1 << 395.0 << 505.0 << true;
        QTest::newRow("covering all: nothing") << 0.0 << 1000.0 << 120 << 1 << 0.0 << 1000.0 << false;
        QTest::newRow("shrinks about the mouse") << 400.0 << 500.0 << -120 << 1 << 450 - 50 / 1.1 << 450 + 50 / 1.1 << true;
        // Each notch divides the width by 1.1. From 100 that would pass below 10 at the 25th of
        // the 40 notches; the width then stays at 1 % of the record, 445 to 455.
        QTest::newRow("shrinking stops at 1 %") << 400.0 << 500.0 << -120 << 40 << 445.0 << 455.0 << true;
    }

    void overviewWheel()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, delta);
        QFETCH(int, notches);
        QFETCH(double, expectStart);
        QFETCH(double, expectEnd);
        QFETCH(bool, emits);
        OverviewPlot strip;
        strip.resize(1000, 80);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QTest::qWait(30);
        std::array<QVector<double>, 4> values;
        // Only channel 2 has samples, so the extent of the record must not depend on channel 1.
        values[1] = QVector<double>(1001, 2.0);
        strip.loadValues(values, 0);
        strip.setViewWindow(start, end);
        QSignalSpy spy(&strip, &OverviewPlot::viewWindowChanged);
        for (int i = 0; i < notches; ++i)
            wheel(&strip, QPoint(450, 40), delta, Qt::NoModifier);
        QVERIFY2(near(strip.viewStart, expectStart, 1e-3) && near(strip.viewEnd, expectEnd, 1e-3),
                 qPrintable(QStringLiteral("%1 .. %2").arg(strip.viewStart).arg(strip.viewEnd)));
        QCOMPARE(spy.count() > 0, emits);
        // Outside the window the wheel does nothing.
        spy.clear();
        wheel(&strip, QPoint(990, 40), 120, Qt::NoModifier);
        // The row that covers everything ends at 1000, so there pixel 990 lies inside the window
        // and this check does not apply.
        if (strip.viewEnd < 900)
            QCOMPARE(spy.count(), 0);
    }

    void overviewFollowsWhileSampling()
    {
        OverviewPlot strip;
        strip.resize(600, 80);
        strip.setSamplingMode(true);
        for (int i = 0; i < 600; ++i)
            strip.appendSample(1, i);
        // 600 samples have keys 0 to 599, and the window shows the newest 500 of them: 599 - 499 =
        // 100.
        QCOMPARE(strip.viewStart, 100.0);
        QCOMPARE(strip.viewEnd, 599.0);
        // The mouse is ignored while sampling.
        drag(&strip, Qt::LeftButton, QPoint(400, 40), QPoint(100, 40));
        QCOMPARE(strip.viewStart, 100.0);
        strip.appendSample(5, 1); // no such channel
        // The sample for channel 5 is dropped without a trace: the end of the record does not
        // move.
        QCOMPARE(strip.dataMax, 599.0);
    }

    // ------------------------------------------------------- spin box

    void spinBoxText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("100") << 100.0 << "1.00E+02";
        QTest::newRow("0.005") << 0.005 << "5.00E-03";
        QTest::newRow("0") << 0.0 << "0.00E+00";
        QTest::newRow("-2500") << -2500.0 << "-2.50E+03";
        QTest::newRow("1e-12") << 1e-12 << "1.00E-12";
    }

    void spinBoxText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        ScientificDoubleSpinBox box;
        // Both conversions are called directly, so the numbers pass through without the rounding
        // to decimals() that setValue() applies.
        QCOMPARE(box.textFromValue(value), text);
        QCOMPARE(box.valueFromText(text), value);
        QCOMPARE(box.valueFromText(QStringLiteral("  2e-3 ")), 0.002);
        // Text without a number reads as 0 instead of keeping an earlier value.
        QCOMPARE(box.valueFromText(QStringLiteral("volts")), 0.0);
    }

    void spinBoxStep_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("small");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("expected");
        // A step is 0.5 times the power of ten at or below the value's size, or 0.1 times it on
        // the small scale: 100 and 150 move by 50 or by 10, and 95 moves by 5.
        QTest::newRow("100 up") << 100.0 << false << 1 << 150.0;
        QTest::newRow("150 up") << 150.0 << false << 1 << 200.0;
        QTest::newRow("100 up, small") << 100.0 << true << 1 << 110.0;
        // A positive power of ten going down takes its step from the decade it is entering: 5
        // rather than 50, or 1 on the small scale. Otherwise 100 would drop straight to 50.
        QTest::newRow("100 down") << 100.0 << false << -1 << 95.0;
        QTest::newRow("100 down, small") << 100.0 << true << -1 << 99.0;
        QTest::newRow("150 down") << 150.0 << false << -1 << 100.0;
        QTest::newRow("95 up") << 95.0 << false << 1 << 100.0;
        // Zero has no power of ten, so its step is fixed: 0.5, or 0.1 on the small scale.
        QTest::newRow("0 up") << 0.0 << false << 1 << 0.5;
        QTest::newRow("0 up, small") << 0.0 << true << 1 << 0.1;
        // Up raises a negative value too.
        QTest::newRow("-100 up") << -100.0 << false << 1 << -50.0;
        // The size of the value sets the step and the sign does not: 50 lies in the decade of 10,
        // so the step is 5. At -100, going up uses the step of 100 itself and gives -50.
        QTest::newRow("-50 up") << -50.0 << false << 1 << -45.0;
        QTest::newRow("-100 down") << -100.0 << false << -1 << -150.0;
        QTest::newRow("-100 up, small") << -100.0 << true << 1 << -90.0;
    }

    void spinBoxStep()
    {
        QFETCH(double, value);
        QFETCH(bool, small);
        QFETCH(int, steps);
        QFETCH(double, expected);
        ScientificDoubleSpinBox box;
        // QDoubleSpinBox rounds what it stores to this many decimals, and three are enough for the
        // steps of 0.1 and 0.5 taken from zero.
        box.setDecimals(3);
        box.smallScaleMode = small;
        box.setValue(value);
        box.stepBy(steps);
        QVERIFY2(near(box.value(), expected, 1e-9), qPrintable(QString::number(box.value())));
        // Checked apart from the exact result: a positive step count must raise the value and a
        // negative one lower it, whatever the sign of the value.
        QVERIFY(steps > 0 ? box.value() > value : box.value() < value);
        if (value == 0)
            QCOMPARE(box.singleStep(), small ? 0.1 : 0.5);
    }
};

MV_TEST_MAIN(TestLivePlot)
#include "tst_liveplot.moc"
