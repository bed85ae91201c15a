// The oscilloscope's Qwt plot on its own: scaling, rubber-band zoom and its
// history, wheel and pan, cursor markers and the tracer driven by synthesized
// input on a real (offscreen) canvas, and what ends up on the screen.
#include "testmain.h"

#include "customzoomer.h"
#include "plotinput.h"
#include "qwtplotwidget.h"
#include "tracecompare.h"

#include <QImage>
#include <QSignalSpy>
#include <QPainter>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <cmath>

using namespace PlotInput;

namespace {

// Used for both the times and the values of a record, so the curve is y = x and a test can work
// out the expected value from the time alone. With n = 0 the result is empty; ramp(101) runs from
// 0 to 100.
QVector<double> ramp(int n, double step = 1.0)
{
    QVector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = i * step;
    return v;
}

// The two ends of an axis in plot units, taken from its scale division.
struct Range
{
    double lo;
    double hi;
};

} // namespace

// The tests share one plot widget. init() brings back the ramp, hides the cursors and tracer and
// starts the zoom history anew, but it leaves the widget's size, the channel colour and the
// cursors' enabling alone, so a test that changes one of those has to put it back itself.
class TestQwtPlot : public QObject
{
    Q_OBJECT

    QwtPlotWidget *plot = nullptr;

    // Input is sent to the canvas and not to the outer widget, so positions in the tests are
    // canvas pixels with y growing downwards.
    QWidget *canvas() const { return plot->qwtPlot()->canvas(); }
    // Reads the scale in force on the axis. Qwt works it out when the plot updates its axes, so
    // after setAxisScale() a replot is needed before this shows the new range.
    Range xRange() const
    {
        const QwtScaleDiv &d = plot->qwtPlot()->axisScaleDiv(QwtPlot::xBottom);
        return {d.lowerBound(), d.upperBound()};
    }
    Range yRange() const
    {
        const QwtScaleDiv &d = plot->qwtPlot()->axisScaleDiv(QwtPlot::yLeft);
        return {d.lowerBound(), d.upperBound()};
    }
    // Rounding to a whole pixel loses up to half a pixel. A test that sends the mouse to xPix(v)
    // therefore compares the outcome with xAt() of that pixel and not with v.
    int xPix(double x) const { return qRound(plot->qwtPlot()->canvasMap(QwtPlot::xBottom).transform(x)); }
    int yPix(double y) const { return qRound(plot->qwtPlot()->canvasMap(QwtPlot::yLeft).transform(y)); }
    // The inverse of xPix() for a whole pixel, through the map in force now; after a zoom the same
    // pixel gives another time.
    double xAt(int px) const { return plot->qwtPlot()->canvasMap(QwtPlot::xBottom).invTransform(px); }

    // Channel 1 = the ramp y = x over 0..100, at the zoom base.
    void loadRamp()
    {
        // The axes are fitted by the replot, so it comes before the reset that makes 0..100 the
        // base of the zoom history. Tests count on that base: zoomRectIndex() is 0 and the x range
        // ends at exactly 100.
        plot->clearData();
        plot->setData(1, ramp(101), ramp(101));
        plot->replot();
        plot->resetToInitial();
    }

private slots:
    // The size is fixed because several tests use literal canvas positions such as 250 or 500.
    // Waiting for the window to be exposed makes sure the layout is done before pixels are
    // computed. If this fails, Qt Test runs none of the tests.
    void initTestCase()
    {
        plot = new QwtPlotWidget;
        plot->resize(1000, 500);
        plot->show();
        QVERIFY(QTest::qWaitForWindowExposed(plot));
        // Without this the cursors and the tracer stay hidden whatever is asked of them;
        // cursorsNeedEnabling() checks that.
        plot->setCursorsEnabled(true);
    }

    // The widget has no parent, so nothing else deletes it.
    void cleanupTestCase() { delete plot; }

    // Qt Test calls this before each test function and, for a data-driven one, before each of its
    // rows. A cursor left visible by an earlier test could be grabbed by a press meant to start a
    // zoom.
    void init()
    {
        for (const char *name : {"x1", "x2", "y1", "y2"})
            plot->setCursorVisible(QString::fromLatin1(name), false);
        plot->setTracerVisible(false);
        loadRamp();
    }

    // The x axis is to end at the last sample without a margin, while the y axis centres the data
    // and leaves room above and below.
    void autoScale_data()
    {
        QTest::addColumn<QVector<double>>("y");
        QTest::addColumn<double>("xHi");
        QTest::addColumn<double>("yLo");
        QTest::addColumn<double>("yHi");
        // Half the axis height for values 0..10: the span of 10 is to be 61.8 % of the axis, so
        // the axis is 16.18 high and runs from 5 - 8.09 = -3.09 to 5 + 8.09 = 13.09.
        const double h = 10 / 0.618 * 0.5;
        QTest::newRow("span fills 61.8 %") << QVector<double>{0, 10, 4, 2} << 3.0 << 5 - h << 5 + h;
        // A flat channel has no span to scale by and is treated as if it were 1 high: 0.5 / 0.618
        // = 0.809 on either side of the value 3. Three samples put the last time at 2.
        QTest::newRow("flat channel") << QVector<double>{3, 3, 3} << 2.0 << 3 - 0.8090614886731392
                                      << 3 + 0.8090614886731392;
        // Two empty vectors go to setData() here, and both axes fall back to 0..10.
        QTest::newRow("no data") << QVector<double>() << 10.0 << 0.0 << 10.0;
    }

    // Calls only replot() and not resetToInitial(), so the ranges compared are those the replot
    // itself chose.
    void autoScale()
    {
        QFETCH(QVector<double>, y);
        QFETCH(double, xHi);
        QFETCH(double, yLo);
        QFETCH(double, yHi);
        plot->clearData();
        plot->setData(1, ramp(y.size()), y);
        plot->replot();
        QCOMPARE(xRange().lo, 0.0);
        QCOMPARE(xRange().hi, xHi);
        QVERIFY(std::abs(yRange().lo - yLo) < 1e-9);
        QVERIFY(std::abs(yRange().hi - yHi) < 1e-9);
    }

    // The points are pixel offsets from the ramp's midpoint, with y downwards. They name a corner
    // and its opposite, and the result depends on the box they span.
    void rubberBandZoom_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("zooms");
        // The ramp runs from the bottom left to the top right corner; at
        // x = 50 it crosses the middle of the canvas.
        QTest::newRow("click") << QPoint(0, 0) << QPoint(0, 0) << false;
        // The box is 6 by 7 pixels, a diagonal of about 9.2.
        QTest::newRow("drag of 9 px") << QPoint(-5, -7) << QPoint(1, 0) << false;
        // The box lies around the sample at x = 50, so it is not empty; the row shows that 10 by
        // 10 pixels is already enough.
        QTest::newRow("10 px square") << QPoint(-5, -5) << QPoint(5, 5) << true;
        // 200 pixels wide but 8 high: a box that is large in one direction only must not zoom.
        QTest::newRow("8 px high") << QPoint(-100, -4) << QPoint(100, 4) << false;
        QTest::newRow("wide and high") << QPoint(-100, -80) << QPoint(100, 80) << true;
        // Large enough to zoom, but up and to the left of the centre, where the rising ramp runs
        // far below it.
        QTest::newRow("no sample inside") << QPoint(-400, -200) << QPoint(-300, -150) << false;
    }

    // The expected ends are read with xAt() before the drag, because a zoom changes the map. Over
    // a range of 100 on a canvas of at most 1000 pixels one pixel is worth 0.1 or a little more,
    // which the tolerance of 0.2 allows for.
    void rubberBandZoom()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, zooms);
        const QPoint centre(xPix(50), yPix(50));
        const Range before = xRange();
        const double left = xAt(centre.x() + std::min(from.x(), to.x()));
        const double right = xAt(centre.x() + std::max(from.x(), to.x()));
        drag(canvas(), centre + from, centre + to);
        // Index 0 is the base and 1 the first step above it. Comparing the two booleans catches
        // both a missing zoom and an unwanted one.
        QCOMPARE(plot->plotZoomer()->zoomRectIndex() == 1u, zooms);
        if (zooms) {
            QVERIFY(std::abs(xRange().lo - left) < 0.2);
            QVERIFY(std::abs(xRange().hi - right) < 0.2);
        } else {
            // Compared exactly: a refused drag must leave the range untouched, not merely close.
            QCOMPARE(xRange().lo, before.lo);
            QCOMPARE(xRange().hi, before.hi);
        }
    }

    // A right click has two meanings that depend on the depth of the history: above the base it
    // goes one step back and leaves the channel's scale alone, at the base it resets the channel
    // parameters and emits the signal.
    void rightClickStepsBackThenResets()
    {
        QSignalSpy resets(plot, &QwtPlotWidget::channelParametersReset);
        plot->setChannelYScale(1, 2.0);
        // With a scale of 2 the ramp is drawn at 2 * 50 = 100 for x = 50, so the box around this
        // point holds samples and the drag does zoom.
        const QPoint centre(xPix(50), yPix(100));
        drag(canvas(), centre + QPoint(-100, -100), centre + QPoint(100, 100));
        QCOMPARE(plot->plotZoomer()->zoomRectIndex(), 1u);

        press(canvas(), centre, Qt::RightButton);
        release(canvas(), centre, Qt::RightButton);
        QCOMPARE(plot->plotZoomer()->zoomRectIndex(), 0u);
        QCOMPARE(xRange().lo, 0.0);
        QCOMPARE(xRange().hi, 100.0);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(plot->channelYScale(1), 2.0);

        press(canvas(), centre, Qt::RightButton);
        release(canvas(), centre, Qt::RightButton);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(plot->channelYScale(1), 1.0);
        // channelData() returns the drawn values, so equality with the plain ramp shows that the
        // scale of 2 is gone from the curve and not just from the stored parameter.
        QCOMPARE(plot->channelData(1), ramp(101));
    }

    // From depth 2 a plain right click would only reach depth 1. With Ctrl one click has to reach
    // the base, clear the offset and emit the reset signal exactly once.
    void ctrlRightClickResetsFromAnyDepth()
    {
        QSignalSpy resets(plot, &QwtPlotWidget::channelParametersReset);
        plot->setChannelYOffset(1, 5.0);
        plot->horizontalExpand();
        plot->horizontalExpand();
        QCOMPARE(plot->plotZoomer()->zoomRectIndex(), 2u);
        press(canvas(), QPoint(50, 50), Qt::RightButton, Qt::ControlModifier);
        release(canvas(), QPoint(50, 50), Qt::RightButton, Qt::ControlModifier);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(plot->channelYOffset(1), 0.0);
        QCOMPARE(plot->plotZoomer()->zoomRectIndex(), 0u);
        QCOMPARE(xRange().lo, 0.0);
        QCOMPARE(xRange().hi, 100.0);
    }

    // The mouse moves with no button held. 5 pixels from x2 counts as near it, 2 pixels from y2 as
    // near that, and 60 pixels or more from either as away; leaving a marker has to give back its
    // thin pen.
    void hoverHighlightsAndPointsTheCursor()
    {
        plot->setCursorVisible(QStringLiteral("x2"), true);
        plot->setCursorVisible(QStringLiteral("y2"), true);
        QwtPlotMarker *x2 = plot->markerByName(QStringLiteral("x2"));
        QwtPlotMarker *y2 = plot->markerByName(QStringLiteral("y2"));
        const int x2Pix = xPix(x2->xValue());
        const int y2Pix = yPix(y2->yValue());
        move(canvas(), QPoint(x2Pix + 5, y2Pix - 100));
        QCOMPARE(x2->linePen().width(), 3);
        QCOMPARE(x2->linePen().style(), Qt::SolidLine);
        QCOMPARE(canvas()->cursor().shape(), Qt::SizeHorCursor);
        move(canvas(), QPoint(x2Pix - 200, y2Pix + 2));
        QCOMPARE(x2->linePen().width(), 1);
        QCOMPARE(x2->linePen().style(), Qt::DashLine);
        QCOMPARE(y2->linePen().width(), 3);
        QCOMPARE(y2->linePen().color(), QColor(Qt::cyan));
        QCOMPARE(canvas()->cursor().shape(), Qt::SizeVerCursor);
        move(canvas(), QPoint(x2Pix - 200, y2Pix + 60));
        QCOMPARE(y2->linePen().width(), 1);
        QCOMPARE(canvas()->cursor().shape(), Qt::ArrowCursor);
    }

    // The zoom history of a new record starts at that record, not at the
    // extent of the one shown before it.
    void zoomBaseFollowsNewRecord()
    {
        // A longer record is made the zoom base first, so a base that is left over would show up
        // below as an upper end of 1000 instead of 100.
        plot->clearData();
        plot->setData(1, ramp(1001), ramp(1001));
        plot->replot();
        plot->resetToInitial();
        QCOMPARE(xRange().hi, 1000.0);

        // resetToInitial() is left out here on purpose of the check: the replot alone must move
        // the base to the new record.
        plot->clearData();
        plot->setData(1, ramp(101), ramp(101));
        plot->replot();
        const QPoint centre(xPix(50), yPix(50));
        drag(canvas(), centre + QPoint(-100, -80), centre + QPoint(100, 80));
        QCOMPARE(plot->plotZoomer()->zoomRectIndex(), 1u);
        press(canvas(), centre, Qt::RightButton);
        release(canvas(), centre, Qt::RightButton);
        QCOMPARE(xRange().lo, 0.0);
        QCOMPARE(xRange().hi, 100.0);
        QCOMPARE(plot->plotZoomer()->zoomRectIndex(), 0u);
    }

    // Qt counts 120 as one notch, and the expected factor on a range is 1.1 to the power -angle /
    // 120. One notch forward turns 0..100 into a range 90.9 wide, about 4.55..95.45; half a notch
    // multiplies the width by 0.953.
    void wheel_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("angle");
        QTest::addColumn<double>("xFactor");
        QTest::addColumn<double>("yFactor");
        QTest::newRow("notch forward") << int(Qt::NoModifier) << 120 << 1 / 1.1 << 1 / 1.1;
        QTest::newRow("notch back") << int(Qt::NoModifier) << -120 << 1.1 << 1.1;
        QTest::newRow("half notch") << int(Qt::NoModifier) << 60 << std::pow(1.1, -0.5) << std::pow(1.1, -0.5);
        QTest::newRow("ctrl: time only") << int(Qt::ControlModifier) << 120 << 1 / 1.1 << 1.0;
        QTest::newRow("shift: values only") << int(Qt::ShiftModifier) << 120 << 1.0 << 1 / 1.1;
    }

    void wheel()
    {
        QFETCH(int, modifiers);
        QFETCH(int, angle);
        QFETCH(double, xFactor);
        QFETCH(double, yFactor);
        const Range x0 = xRange();
        const Range y0 = yRange();
        // The namespace has to be written out: inside this class the plain name wheel finds the
        // test slot before the helper.
        PlotInput::wheel(canvas(), QPoint(xPix(50), yPix(50)), angle, Qt::KeyboardModifiers(modifiers));
        const Range x1 = xRange();
        const Range y1 = yRange();
        QVERIFY(std::abs((x1.hi - x1.lo) / (x0.hi - x0.lo) - xFactor) < 1e-9);
        QVERIFY(std::abs((y1.hi - y1.lo) / (y0.hi - y0.lo) - yFactor) < 1e-9);
        // About the centre.
        QVERIFY(std::abs((x1.hi + x1.lo) - (x0.hi + x0.lo)) < 1e-9);
        // hi + lo is twice the centre, 100 for the ramp's range, so an unchanged sum means both
        // ends moved by the same amount.
        QVERIFY(std::abs((y1.hi + y1.lo) - (y0.hi + y0.lo)) < 1e-9);
        // One step of the history: a right click goes back.
        QCOMPARE(plot->plotZoomer()->zoomRectIndex(), 1u);
        press(canvas(), QPoint(10, 10), Qt::RightButton);
        release(canvas(), QPoint(10, 10), Qt::RightButton);
        QCOMPARE(xRange().lo, x0.lo);
        QCOMPARE(xRange().hi, x0.hi);
    }

    // Dragging 100 pixels to the right moves the range towards earlier times, so the curve follows
    // the hand. drag() sends five moves of 20 pixels, yet the whole pan must add only one step to
    // the history.
    void middleButtonPans()
    {
        const Range x0 = xRange();
        const double perPixel = (x0.hi - x0.lo) / (xPix(x0.hi) - xPix(x0.lo));
        const QPoint start(xPix(50), yPix(50));
        drag(canvas(), start, start + QPoint(100, 0), Qt::MiddleButton);
        QVERIFY(std::abs(xRange().lo - (x0.lo - 100 * perPixel)) < 1e-6);
        QVERIFY(std::abs(xRange().hi - (x0.hi - 100 * perPixel)) < 1e-6);
        QCOMPARE(plot->plotZoomer()->zoomRectIndex(), 1u);
    }

    // A fraction counts from the left for x markers and from the top for y markers, so the bottom
    // of the canvas is 1. The x of -1 stands for the pixel of x = 50; the test works it out
    // because Qt Test calls this function before init() has loaded the ramp.
    void cursorDragClamps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<double>("fraction");
        QTest::newRow("x1 past the right end") << "x1" << QPoint(5000, 250) << 1.0;
        QTest::newRow("x2 past the left end") << "x2" << QPoint(-5000, 250) << 0.0;
        QTest::newRow("y1 below the bottom") << "y1" << QPoint(500, 5000) << 1.0;
        QTest::newRow("y2 above the top") << "y2" << QPoint(500, -5000) << 0.0;
        QTest::newRow("x1 to the middle") << "x1" << QPoint(-1, 250) << 0.5;
    }

    // Drags a marker to a point that may lie far outside the canvas and checks that it stops at
    // the edge, then that it keeps its fraction when the range changes.
    void cursorDragClamps()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, target);
        QFETCH(double, fraction);
        QSignalSpy moved(plot, &QwtPlotWidget::cursorPositionChanged);
        plot->setCursorVisible(name, true);
        QwtPlotMarker *marker = plot->markerByName(name);
        const bool vertical = marker->lineStyle() == QwtPlotMarker::VLine;
        // The press is 3 pixels off the line, as a hand would miss it, and halfway along the
        // canvas or near it in the other direction.
        const QPoint grab = vertical ? QPoint(xPix(marker->xValue()) + 3, 250) : QPoint(500, yPix(marker->yValue()) - 3);
        if (target.x() == -1)
            target = QPoint(xPix(50), 250);
        press(canvas(), grab);
        move(canvas(), target, Qt::LeftButton);
        release(canvas(), target);
        QVERIFY(moved.count() >= 2);
        // The tolerance of 0.002 is at most 2 pixels across the canvas and 1 pixel down it, since
        // the mouse can only reach whole pixels.
        QVERIFY(std::abs(plot->markerFraction(marker) - fraction) < 2e-3);
        // No zoom started under the drag.
        QCOMPARE(plot->plotZoomer()->zoomRectIndex(), 0u);

        // After a range change the marker sits at its fraction of the new range.
        plot->horizontalExpand();
        // Expanding and shrinking changes the range twice. The fraction is read again afterwards,
        // as the drag matched the table's value only roughly, and the check below is far stricter.
        plot->horizontalShrink();
        const Range x = xRange();
        const Range y = yRange();
        fraction = plot->markerFraction(marker);
        // The y fraction is taken down from the top. On the ramp's y range of about -30.9..130.9 a
        // fraction of 1 gives 130.9 - 161.8 = -30.9, the bottom.
        if (vertical)
            QVERIFY(std::abs(plot->cursorValue(name).x() - (x.lo + (x.hi - x.lo) * fraction)) < 1e-9);
        else
            QVERIFY(std::abs(plot->cursorValue(name).y() - (y.hi - (y.hi - y.lo) * fraction)) < 1e-9);
    }

    // The press is 4 pixels from both lines, so either could be meant; x1 wins and y1 must not
    // move at all.
    void pressNearTwoMarkersGrabsX1()
    {
        plot->setCursorVisible(QStringLiteral("x1"), true);
        plot->setCursorVisible(QStringLiteral("y1"), true);
        const QPointF y1Before = plot->cursorValue(QStringLiteral("y1"));
        const QPoint corner(xPix(plot->cursorValue(QStringLiteral("x1")).x()) + 4,
                            yPix(plot->cursorValue(QStringLiteral("y1")).y()) + 4);
        press(canvas(), corner);
        move(canvas(), corner + QPoint(100, 100), Qt::LeftButton);
        release(canvas(), corner + QPoint(100, 100));
        QCOMPARE(plot->cursorValue(QStringLiteral("y1")), y1Before);
        // The marker goes to the pointer itself: the 4 pixels between the line and the press are
        // not kept as an offset.
        QVERIFY(std::abs(plot->cursorValue(QStringLiteral("x1")).x() - xAt(corner.x() + 100)) < 1e-9);
    }

    // The two requests made while disabled are treated differently: the tracer's is remembered and
    // shows once cursors are enabled, the x1 cursor's is dropped. Enabling again also matters for
    // later tests, since init() does not do it.
    void cursorsNeedEnabling()
    {
        plot->setCursorsEnabled(false);
        plot->setCursorVisible(QStringLiteral("x1"), true);
        plot->setTracerVisible(true);
        QVERIFY(!plot->isCursorVisible(QStringLiteral("x1")));
        QVERIFY(!plot->isTracerVisible());
        plot->setCursorsEnabled(true);
        QVERIFY(plot->isTracerVisible());
        QVERIFY(!plot->isCursorVisible(QStringLiteral("x1")));
    }

    // Showing the tracer emits one signal and puts it a third of the way along, at 33.3; one mouse
    // move adds one more signal. 42.5 is halfway between two samples, so the channel's value there
    // has to be interpolated.
    void tracerFollowsMouse()
    {
        QSignalSpy moved(plot, &QwtPlotWidget::cursorPositionChanged);
        plot->setTracerVisible(true);
        QCOMPARE(moved.count(), 1);
        QVERIFY(std::abs(plot->tracerValue().x() - 100.0 / 3) < 1e-9);
        const int px = xPix(42.5);
        move(canvas(), QPoint(px, 100));
        QCOMPARE(moved.count(), 2);
        QCOMPARE(plot->tracerValue().x(), xAt(px));
        // The ramp's value is its x, between the samples too.
        QVERIFY(std::abs(plot->channelValueAt(1, plot->tracerValue().x()) - xAt(px)) < 1e-9);
    }

    void channelValueAt_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QVector<double>>("y");
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("at");
        QTest::addColumn<double>("expected");
        const QVector<double> xs{0, 1, 2, 4};
        const QVector<double> ys{0, 10, 20, 20};
        QTest::newRow("left of the first") << xs << ys << 1 << -1.0 << 0.0;
        QTest::newRow("between") << xs << ys << 1 << 0.5 << 5.0;
        QTest::newRow("on a sample") << xs << ys << 1 << 1.0 << 10.0;
        // Outside the record the nearest end's value holds; nothing is extrapolated.
        QTest::newRow("right of the last") << xs << ys << 1 << 9.0 << 20.0;
        // The points are taken in stored order and not sorted. 1.5 falls in the first segment,
        // from (0, 0) to (2, 20), which gives 15; sorting by time would give 30.
        QTest::newRow("unsorted times") << QVector<double>{0, 2, 1} << QVector<double>{0, 20, 40} << 1 << 1.5
                                        << 15.0;
        // A single sample makes no segment, so the result is NaN even at the sample's own time.
        QTest::newRow("one sample") << QVector<double>{1} << QVector<double>{5} << 1 << 1.0 << qQNaN();
        QTest::newRow("channel 5") << xs << ys << 5 << 1.0 << qQNaN();
    }

    // No replot follows setData(), so the value has to come from the stored samples and not from
    // anything drawn. NaN is not equal to itself, hence the separate branch.
    void channelValueAt()
    {
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, y);
        QFETCH(int, channel);
        QFETCH(double, at);
        QFETCH(double, expected);
        plot->clearData();
        plot->setData(1, x, y);
        const double got = plot->channelValueAt(channel, at);
        if (std::isnan(expected))
            QVERIFY(std::isnan(got));
        else
            QCOMPARE(got, expected);
    }

    // The scale is applied before the offset: raw 10 is drawn at 10 * 2 - 3 = 17, and toRawValue()
    // undoes it as (17 + 3) / 2 = 10.
    void scaleAndOffsetApplyToDrawnValues()
    {
        plot->setChannelYScale(1, 2.0);
        plot->setChannelYOffset(1, -3.0);
        QCOMPARE(plot->channelData(1).at(10), 17.0);
        QCOMPARE(plot->channelRawData(1).at(10), 10.0);
        QCOMPARE(plot->toRawValue(1, 17.0), 10.0);
        plot->setChannelYScale(1, 0.0);
        // A scale of 0 cannot be divided out, so the value comes back as it is, with the offset of
        // -3 not removed either.
        QCOMPARE(plot->toRawValue(1, 17.0), 17.0);
        // Lengths must agree, or nothing changes.
        plot->setData(1, ramp(3), ramp(4));
        QCOMPARE(plot->channelRawData(1).size(), 101);
    }

    // A burst of changes in one event-loop turn paints the canvas once.
    void replotsAreCoalesced()
    {
        // Lets paints still pending from init() happen now, so that they are not counted.
        QTest::qWait(0);
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++paints;
                // Returning false passes the event on; the counter only watches and the canvas
                // still paints.
                return false;
            }
        } counter;
        canvas()->installEventFilter(&counter);
        plot->setTracerVisible(true);
        for (int i = 0; i < 20; ++i) {
            plot->setChannelYScale(1, 1.0 + i * 0.1);
            plot->replot();
            move(canvas(), QPoint(100 + i, 100));
        }
        // Nothing may be painted inside the loop, although it asks for 20 replots and moves the
        // tracer 20 times; the paint waits for the event loop.
        QCOMPARE(counter.paints, 0);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
        canvas()->removeEventFilter(&counter);
    }

    void gridAndCurvePixels()
    {
        QTest::qWait(0);
        const QImage image = plot->grab().toImage();
        const QRect c = canvas()->geometry();
        const int w = c.width();
        const int h = c.height();
        // Takes canvas coordinates and adds the canvas's top left corner, because the picture is
        // of the whole widget.
        const auto at = [&](int x, int y) { return QColor(image.pixel(c.left() + x, c.top() + y)); };
        // Centre cross: solid white across the whole canvas.
        for (int y : {h / 8, h / 3, (7 * h) / 8}) {
            QVERIFY2(at(w / 2, y).lightness() > 150, qPrintable(QString::number(y)));
        }
        // A dashed division line: partly grey, never as bright as the cross.
        int lit = 0;
        for (int y = 0; y < h; ++y) {
            // Antialiased on the pixel boundary: two half-lit columns.
            const int l = std::max(at(w / 10 - 1, y).lightness(), at(w / 10, y).lightness());
            if (l > 15 && l < 150)
                ++lit;
        }
        // The dashes must cover more than a fifth of the height, and the gaps between them must
        // leave some rows dark.
        QVERIFY(lit > h / 5);
        QVERIFY(lit < h);
        // Between division lines and away from the curve: the black canvas.
        QCOMPARE(at(w / 10 + w / 20, h / 20).lightness(), 0);
        // The ramp at x = 25 in channel 1's yellow.
        const QColor curve(image.pixel(c.left() + xPix(25), c.top() + yPix(25)));
        QVERIFY2(curve.red() > 200 && curve.green() > 200 && curve.blue() < 80, qPrintable(curve.name()));
    }

    // A dense noisy record is drawn column by column with its envelope; the
    // picture must show each column's full range of samples.
    void denseRecordShowsItsEnvelope()
    {
        // More than 200 samples share a pixel column on a canvas under 1000 pixels wide, so a
        // curve drawn from a few samples per column would lose peaks.
        const int n = 200000;
        QVector<double> y(n);
        quint32 seed = 12345;
        for (int i = 0; i < n; ++i) {
            // The unsigned arithmetic wraps at 32 bits and the start value is fixed, so every run
            // gets the same record. The upper 24 bits divided by 2^24 give noise between -0.5 and
            // 0.5.
            seed = seed * 1664525u + 1013904223u;
            const double noise = double(seed >> 8) / double(1 << 24) - 0.5;
            // Three periods of a sine with small noise, and in the first 100 of every 5000 samples
            // noise eight times as large. Such a burst is narrower than a column and is easily
            // missed by skipping samples.
            y[i] = std::sin(i * 6.283 / n * 3) * 10 + noise * (i % 5000 < 100 ? 8 : 1);
        }
        plot->clearData();
        plot->setData(1, ramp(n), y);
        plot->replot();
        QTest::qWait(0);
        const QImage image = canvas()->grab().toImage();
        const QwtScaleMap xm = plot->qwtPlot()->canvasMap(QwtPlot::xBottom);
        const QwtScaleMap ym = plot->qwtPlot()->canvasMap(QwtPlot::yLeft);
        // Lowest and highest sample for each pixel column, computed from the data through the
        // plot's own maps and independent of how the curve is drawn.
        QMap<int, QPair<double, double>> envelope;
        for (int i = 0; i < n; ++i) {
            const int col = int(std::floor(xm.transform(i)));
            auto it = envelope.find(col);
            if (it == envelope.end())
                envelope.insert(col, {y[i], y[i]});
            else
                *it = {std::min(it->first, y[i]), std::max(it->second, y[i])};
        }
        int checked = 0;
        for (int col = 20; col < image.width() - 20; col += 7) {
            if (!envelope.contains(col))
                continue;
            int top = -1;
            int bottom = -1;
            for (int row = 0; row < image.height(); ++row) {
                const QColor p(image.pixel(col, row));
                if (p.red() > 100 && p.green() > 100) {
                    if (top < 0)
                        top = row;
                    bottom = row;
                }
            }
            // Pixel rows grow downwards, so the highest value gives the top row.
            const int expectTop = qRound(ym.transform(envelope[col].second));
            const int expectBottom = qRound(ym.transform(envelope[col].first));
            QVERIFY2(top >= 0, qPrintable(QString::number(col)));
            // Checked one way only: the lit rows must reach both ends of the samples, give or take
            // a pixel, but may go further, as the line joining neighbouring columns does.
            QVERIFY2(top <= expectTop + 1 && bottom >= expectBottom - 1,
                     qPrintable(QStringLiteral("column %1: lit %2..%3, samples %4..%5")
                                    .arg(col).arg(top).arg(bottom).arg(expectTop).arg(expectBottom)));
            ++checked;
        }
        // Columns without samples are skipped, so this keeps the test from passing with hardly any
        // column compared.
        QVERIFY(checked > 100);

        // Zoomed in to a few samples, the line runs straight between them.
        plot->qwtPlot()->setAxisScale(QwtPlot::xBottom, 1000, 1010);
        plot->qwtPlot()->replot();
        QTest::qWait(0);
        const QImage close = canvas()->grab().toImage();
        // Halfway between samples 1004 and 1005. With ten sample steps across the canvas they are
        // many pixels apart, and a straight line passes through the mean of their values there.
        const double midX = 1004.5;
        const double midY = (y[1004] + y[1005]) / 2;
        const QColor p(close.pixel(xPix(midX), yPix(midY)));
        QVERIFY2(p.red() > 100 && p.green() > 100, qPrintable(p.name()));
    }

    // The dense curve against a stock QwtPlotCurve with the program's pen
    // and render hint, drawn through the same scale maps onto a canvas of
    // the same size: every lit pixel of one within a pixel of the other.
    void denseCurveMatchesPlainQwt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("from"); // the visible x range as fractions of the record, or 0..0
        QTest::addColumn<double>("to");
        for (const char *kind : {"spikes", "square", "noise"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, full view").arg(QLatin1String(kind))))
                << QString::fromLatin1(kind) << 0.0 << 0.0;
            // On 30000 samples these fractions give 9303.702 and 17423.313, so both edges of the
            // view fall between samples. About 8120 samples remain, still several to a pixel
            // column.
            QTest::newRow(qPrintable(QStringLiteral("%1, unaligned zoom").arg(QLatin1String(kind))))
                << QString::fromLatin1(kind) << 0.3101234 << 0.5807771;
        }
    }

    void denseCurveMatchesPlainQwt()
    {
        QFETCH(QString, kind);
        QFETCH(double, from);
        QFETCH(double, to);
        const int n = 30000;
        const QVector<double> x = ramp(n);
        const QVector<double> y = TraceCompare::record(kind, n);
        plot->clearData();
        plot->setData(1, x, y);
        plot->replot();
        // Equal fractions mean the full view, which keeps the range the replot chose.
        if (to > from) {
            plot->qwtPlot()->setAxisScale(QwtPlot::xBottom, from * n, to * n);
            plot->qwtPlot()->replot();
        }
        QTest::qWait(0);
        const QImage program = canvas()->grab().toImage();

        const QwtPlotItemList curves = plot->qwtPlot()->itemList(QwtPlotItem::Rtti_PlotCurve);
        QVERIFY(!curves.isEmpty());
        const auto *programCurve = static_cast<const QwtPlotCurve *>(curves.first());
        QwtPlotCurve plain;
        plain.setSamples(x, y);
        // Pen and antialiasing are copied from the program's curve, so a difference between the
        // pictures can come only from how the samples are turned into lines.
        plain.setPen(programCurve->pen());
        plain.setRenderHint(QwtPlotItem::RenderAntialiased,
                            programCurve->testRenderHint(QwtPlotItem::RenderAntialiased));
        QImage peer(program.size(), QImage::Format_ARGB32_Premultiplied);
        peer.fill(Qt::black);
        const QRect area = canvas()->contentsRect();
        {
            // The braces end the painter before the image is read for the comparison.
            QPainter painter(&peer);
            plain.draw(&painter, plot->qwtPlot()->canvasMap(QwtPlot::xBottom),
                       plot->qwtPlot()->canvasMap(QwtPlot::yLeft), area);
        }
        // Channel 1's yellow at half strength or more.
        const auto yellow = [](QRgb p) { return qRed(p) >= 128 && qGreen(p) >= 128 && qBlue(p) < 128; };
        const TraceCompare::Result r = TraceCompare::compare(program, peer, area, yellow);
        qInfo("%s: %s", QTest::currentDataTag(), qPrintable(r.describe()));
        QVERIFY2(r.withinOnePixel(), qPrintable(r.describe()));
    }

    // A dense curve's picture is kept between paints; every change that
    // alters it must show in the next picture.
    void denseCurvePictureFollowsChanges()
    {
        const int n = 200000;
        QVector<double> y(n);
        // Neighbouring samples alternate by 1 either way, so a column shows a band: -1..1 in the
        // left half of the record and 9..11 in the right half.
        for (int i = 0; i < n; ++i)
            y[i] = (i < n / 2 ? 0.0 : 10.0) + (i % 2 ? 1.0 : -1.0);
        plot->clearData();
        plot->setData(1, ramp(n), y);
        plot->replot();
        // Replots are deferred to the event loop, so it has to run once before the canvas is
        // grabbed.
        const auto picture = [&]() {
            QTest::qWait(0);
            return canvas()->grab().toImage();
        };
        // Rows of a column lit in a colour, as (first, last); (-1, -1) if none.
        const auto lit = [](const QImage &image, int col, bool (*match)(const QColor &)) {
            int top = -1;
            int bottom = -1;
            for (int row = 0; row < image.height(); ++row) {
                if (match(QColor(image.pixel(col, row)))) {
                    if (top < 0)
                        top = row;
                    bottom = row;
                }
            }
            return qMakePair(top, bottom);
        };
        const auto yellow = [](const QColor &p) { return p.red() > 150 && p.green() > 150 && p.blue() < 80; };
        const auto cyan = [](const QColor &p) { return p.red() < 80 && p.green() > 150 && p.blue() > 150; };
        // True when the band in that column spans the value's row, with one pixel to spare at
        // either end.
        const auto litAt = [&](const QImage &image, int col, double value, bool (*match)(const QColor &)) {
            const auto rows = lit(image, col, match);
            return rows.first >= 0 && rows.first <= yPix(value) + 1 && rows.second >= yPix(value) - 1;
        };

        // A quarter and three quarters of the way along the record, well clear of the step in the
        // middle.
        const int left = xPix(n / 4);
        const int right = xPix(3 * n / 4);
        QImage image = picture();
        QVERIFY(litAt(image, left, 0.0, yellow));
        QVERIFY(litAt(image, right, 10.0, yellow));

        // Twice the same picture, then a new colour.
        QCOMPARE(picture(), image);
        plot->setChannelColor(1, QColor(0, 255, 255));
        image = picture();
        QVERIFY(litAt(image, left, 0.0, cyan));
        // Checks that none of the old colour is left, which a new curve drawn over a kept picture
        // would fail.
        QCOMPARE(lit(image, left, yellow).first, -1);

        // New data at the same range.
        QVector<double> lower = y;
        // The bands move to -4..-2 and 6..8, so in the right half 7 is inside and the old level of
        // 10 is not.
        for (double &v : lower)
            v -= 3.0;
        plot->setData(1, ramp(n), lower);
        // Replots the inner QwtPlot directly, as fitting the axes is the work of the widget's own
        // replot() and the range has to stay the same here.
        plot->qwtPlot()->replot();
        image = picture();
        QVERIFY(litAt(image, right, 7.0, cyan));
        QVERIFY(!litAt(image, right, 10.0, cyan));

        // A new x range: the left half's level across the whole width.
        plot->qwtPlot()->setAxisScale(QwtPlot::xBottom, 0, n / 4);
        plot->qwtPlot()->replot();
        image = picture();
        // This column showed the right half's level of 7 before; now the view ends at n / 4 and
        // only the left half's -3 may appear.
        QVERIFY(litAt(image, image.width() - 20, -3.0, cyan));
        QVERIFY(!litAt(image, image.width() - 20, 7.0, cyan));

        // A smaller canvas at the full range: the step sits at the new middle.
        plot->qwtPlot()->setAxisScale(QwtPlot::xBottom, 0, n - 1);
        plot->resize(700, 400);
        plot->qwtPlot()->replot();
        image = picture();
        QCOMPARE(image.size(), canvas()->size());
        QVERIFY(litAt(image, xPix(n / 4), -3.0, cyan));
        QVERIFY(litAt(image, xPix(3 * n / 4), 7.0, cyan));
        QVERIFY(xPix(3 * n / 4) < 700);

        // init() restores neither the size nor the colour, and other tests rely on the 1000 by 500
        // layout and on channel 1 being yellow.
        plot->resize(1000, 500);
        plot->setChannelColor(1, QColor(255, 255, 0));
        QTest::qWait(0);
    }
};

// Qt Test finds the tests through the meta-object of the class. As the class is declared in a
// .cpp, moc's output for it has to be included here, after the declaration.
MV_TEST_MAIN(TestQwtPlot)
#include "tst_qwtplot.moc"
