// The overview strip on its own: the view window's clamp, its hit test, the
// mouse and the wheel, the data rectangle, and a strip too narrow for its
// own margins.
#include "testmain.h"

#include "plotinput.h"
#include "scopeoverviewwidget.h"

#include <QImage>
#include <QSignalSpy>

#include <cmath>

using namespace PlotInput;

namespace {
QVector<double> ramp(int n)
{
    QVector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = i;
    return v;
}
} // namespace

// One strip serves all tests. Qt Test calls init() before each data row, so each row starts with
// the ramp loaded at 210 px, and expected numbers can be written as constants. Pixel positions in
// the tables rest on that size: 5 px of margin at either side leaves 200 px for 100 units.
class TestScopeOverview : public QObject
{
    Q_OBJECT

    ScopeOverviewWidget *strip = nullptr;

    // Data 0..100 on a 210 px strip: 2 px per unit, minimum window 7.5 units.
    void fill()
    {
        strip->resize(210, 80);
        strip->clearData();
        strip->setChannelData(1, ramp(101), ramp(101));
    }
    // Gives the widget's own mapping from a data x to a pixel, e.g. 40 to 85 and 60 to 125, so the
    // edge drag grabs the edge where the strip puts it.
    double px(double x) const { return strip->dataToPixelX(x); }

private slots:
    void initTestCase()
    {
        strip = new ScopeOverviewWidget;
        strip->resize(210, 80);
        strip->show();
        QVERIFY(QTest::qWaitForWindowExposed(strip));
    }

    void cleanupTestCase() { delete strip; }

    void init() { fill(); }

    void clamp_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::newRow("inside") << 20.0 << 40.0 << 20.0 << 20.0;
        QTest::newRow("left of the data") << -10.0 << 10.0 << 0.0 << 20.0;
        QTest::newRow("right of the data") << 95.0 << 115.0 << 80.0 << 20.0;
        // 0.5 units would be 1 px. The window grows to 7.5 units about its centre: 50.25 - 3.75 =
        // 46.5.
        QTest::newRow("narrower than 15 px") << 50.0 << 50.5 << 46.5 << 7.5;
        // Swapped ends count as too narrow rather than being exchanged. The centre of 60 and 50 is
        // 55, and 55 - 3.75 = 51.25.
        QTest::newRow("reversed ends") << 60.0 << 50.0 << 51.25 << 7.5;
    }

    void clamp()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, x);
        QFETCH(double, width);
        QSignalSpy changed(strip, &ScopeOverviewWidget::viewWindowChanged);
        strip->setViewWindow(start, end);
        QCOMPARE(strip->viewWindow().x(), x);
        QCOMPARE(strip->viewWindow().width(), width);
        // One call gives one signal, and that signal carries the ends after clamping, not the ones
        // asked for. For -10..10 a listener gets 0 and 20.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toDouble(), x);
        QCOMPARE(changed.first().at(1).toDouble(), x + width);
    }

    void hitTest_data()
    {
        QTest::addColumn<QPointF>("pos");
        // The codes are 0 for a miss, 1 for the inside, 2 for the left edge and 3 for the right
        // edge. An edge can be grabbed from 4 px away, and there it takes precedence over the
        // inside.
        QTest::addColumn<int>("hit");
        // Window 40..60: pixels 85..125.
        QTest::newRow("on the left edge") << QPointF(85, 40) << 2;
        QTest::newRow("4 px inside the left edge") << QPointF(89, 40) << 2;
        QTest::newRow("inside") << QPointF(100, 40) << 1;
        QTest::newRow("4 px left of the right edge") << QPointF(121, 40) << 3;
        QTest::newRow("4 px right of the right edge") << QPointF(129, 40) << 3;
        QTest::newRow("above the drawing area") << QPointF(100, 3) << 0;
        QTest::newRow("below the drawing area") << QPointF(100, 76) << 0;
        QTest::newRow("outside") << QPointF(30, 40) << 0;
    }

    void hitTest()
    {
        QFETCH(QPointF, pos);
        QFETCH(int, hit);
        strip->setViewWindow(40, 60);
        QCOMPARE(strip->hitTest(pos), hit);
    }

    void wheel_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<double>("width");
        // One notch changes the width by a tenth: 20 becomes 22 or 18. An angle of 0 takes the
        // same branch as a backward turn.
        QTest::newRow("forward widens") << 120 << 22.0;
        QTest::newRow("back narrows") << -120 << 18.0;
        QTest::newRow("no delta narrows") << 0 << 18.0;
    }

    void wheel()
    {
        QFETCH(int, angle);
        QFETCH(double, width);
        strip->setViewWindow(40, 60);
        PlotInput::wheel(strip, QPoint(100, 40), angle);
        QVERIFY(std::abs(strip->viewWindow().width() - width) < 1e-9);
        // Pixel 100 lies at 47.5 units, left of the window's centre, yet the centre stays at 50:
        // the wheel zooms about the window and not about the pointer.
        QVERIFY(std::abs(strip->viewWindow().center().x() - 50) < 1e-9);
    }

    void edgeDragStopsAtMinimumWidth_data()
    {
        QTest::addColumn<bool>("leftEdge");
        QTest::newRow("left edge to the right") << true;
        QTest::newRow("right edge to the left") << false;
    }

    void edgeDragStopsAtMinimumWidth()
    {
        QFETCH(bool, leftEdge);
        strip->setViewWindow(40, 60);
        QSignalSpy changed(strip, &ScopeOverviewWidget::viewWindowChanged);
        const QPoint start(qRound(px(leftEdge ? 40 : 60)), 40);
        press(strip, start);
        // Each step of 1 px is 0.5 units, so 80 steps would carry the edge 40 units, well past the
        // opposite one 20 units away.
        for (int i = 1; i <= 80; ++i)
            move(strip, start + QPoint(leftEdge ? i : -i, 0), Qt::LeftButton);
        release(strip, start);
        const QRectF w = strip->viewWindow();
        // The width shrinks in steps of 0.5 from 20. A width of 8.0 is accepted and the next, 7.5,
        // is not, so the edge stops one step above the minimum and the opposite edge stays where
        // it was.
        QVERIFY2(w.width() > 7.5 && w.width() <= 8.0, qPrintable(QString::number(w.width())));
        QCOMPARE(leftEdge ? w.right() : w.left(), leftEdge ? 60.0 : 40.0);
        // The moves after the stop still emit the signal, so the count equals the number of moves
        // and not the number of changes.
        QCOMPARE(changed.count(), 80);
    }

    void movePastTheEndStaysFlush()
    {
        strip->setViewWindow(40, 60);
        press(strip, QPoint(100, 40));
        // 300 px to the right asks for a start of 190. The window is pushed back to 80 with its
        // width of 20 kept, rather than being cut at the end of the data.
        move(strip, QPoint(400, 40), Qt::LeftButton);
        release(strip, QPoint(400, 40));
        QCOMPARE(strip->viewWindow().x(), 80.0);
        QCOMPARE(strip->viewWindow().width(), 20.0);
    }

    void rightButtonDoesNotDrag()
    {
        strip->setViewWindow(40, 60);
        press(strip, QPoint(100, 40), Qt::RightButton);
        move(strip, QPoint(150, 40), Qt::RightButton);
        QCOMPARE(strip->viewWindow().x(), 40.0);
    }

    void dataRectangle_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QVector<double>>("y");
        QTest::addColumn<QRectF>("rect");
        // Only y is padded: a span of 10 gets 1 on either side, giving -1..11, while x keeps 0..2.
        // A flat channel has no span to take a tenth of and gets 0.1 on either side.
        QTest::newRow("padded by a tenth") << QVector<double>{0, 1, 2} << QVector<double>{0, 10, 5}
                                           << QRectF(0, -1, 2, 12);
        QTest::newRow("flat channel") << QVector<double>{0, 4} << QVector<double>{3, 3} << QRectF(0, 2.9, 4, 0.2);
        // A sample is dropped whole when either coordinate is not finite. That leaves the point
        // (0, 1), whose x range has no width. The zero width in this row sends the test down its
        // refusal branch.
        QTest::newRow("non-finite skipped") << QVector<double>{0, qQNaN(), 2} << QVector<double>{1, 5, qInf()}
                                            << QRectF(0, 0.9, 0, 0.2);
        QTest::newRow("single sample keeps the old") << QVector<double>{5} << QVector<double>{5}
                                                     << QRectF(0, -10, 100, 120);
    }

    void dataRectangle()
    {
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, y);
        QFETCH(QRectF, rect);
        strip->clearData();
        // The ramp goes in first so that a refused channel has an earlier rectangle to fall back
        // on: 0..100 padded by 10, which is (0, -10, 100, 120).
        strip->setChannelData(1, ramp(101), ramp(101));
        strip->setChannelData(1, x, y);
        const QRectF got = strip->dataRect();
        if (rect.width() == 0) {
            // Zero width: refused, the ramp's rectangle stays.
            QCOMPARE(got, QRectF(0, -10, 100, 120));
            return;
        }
        QVERIFY(std::abs(got.x() - rect.x()) < 1e-9 && std::abs(got.y() - rect.y()) < 1e-9);
        QVERIFY(std::abs(got.width() - rect.width()) < 1e-9 && std::abs(got.height() - rect.height()) < 1e-9);
    }

    // Narrower than its margins the strip still computes a real window.
    void narrowStripStaysFinite_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("10 px") << 10;
        QTest::newRow("6 px") << 6;
        QTest::newRow("1 px") << 1;
    }

    void narrowStripStaysFinite()
    {
        QFETCH(int, width);
        // Qt bounds resize() by the minimum size, so the minimum has to be lowered before the
        // strip can become this narrow. At 10 px the margins leave nothing to draw in, and below
        // that the remainder is negative.
        strip->setMinimumSize(0, 80);
        strip->resize(width, 80);
        QSignalSpy changed(strip, &ScopeOverviewWidget::viewWindowChanged);
        strip->resetViewWindow();
        press(strip, QPoint(width / 2, 40));
        move(strip, QPoint(width / 2 + 3, 40), Qt::LeftButton);
        release(strip, QPoint(width / 2 + 3, 40));
        PlotInput::wheel(strip, QPoint(width / 2, 40), 120);
        QVERIFY(std::isfinite(strip->minimumWindowWidth()));
        QVERIFY(strip->minimumWindowWidth() <= 100.0);
        QVERIFY(changed.count() >= 2);
        for (const QList<QVariant> &args : changed) {
            QVERIFY(std::isfinite(args.at(0).toDouble()));
            QVERIFY(std::isfinite(args.at(1).toDouble()));
            // The ends must be in order as well as finite, since a negative drawing width could
            // turn the window round without producing an infinity.
            QVERIFY(args.at(1).toDouble() > args.at(0).toDouble());
        }
        // Painting is run at this width too, as it does its own arithmetic with the drawing area.
        strip->grab();
        strip->resize(210, 80);
    }

    void curvesAreDrawn()
    {
        strip->clearData();
        strip->setChannelData(1, ramp(100000), ramp(100000));
        strip->setChannelColor(1, QColor(255, 255, 0));
        const QImage image = strip->grab().toImage();
        // The ramp's middle, in its colour.
        bool found = false;
        // Column 105 is the middle of 210 px and the ramp passes there at half height, near row
        // 40. The colour limits are loose because a thin line may be blended with what lies behind
        // it.
        for (int y = 30; y < 50 && !found; ++y) {
            const QColor c(image.pixel(105, y));
            found = c.red() > 150 && c.green() > 150 && c.blue() < 120;
        }
        QVERIFY(found);
        strip->setChannelVisible(1, false);
        const QImage hidden = strip->grab().toImage();
        // The whole height of the column is searched, since a curve still drawn would cross it
        // somewhere.
        for (int y = 6; y < 74; ++y) {
            const QColor c(hidden.pixel(30, y));
            QVERIFY(!(c.red() > 150 && c.green() > 150 && c.blue() < 120));
        }
    }
};

MV_TEST_MAIN(TestScopeOverview)
#include "tst_scopeoverview.moc"
