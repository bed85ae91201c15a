// The file oscilloscope: the window's load of a 10^6-row wave file against
// python3's csv module reading the same file in the same run; then, at 10^6
// and 3.7 x 10^6 rows x 4 channels on a 1500 x 560 plot, each painted: a
// replot, a middle-button pan step, the same shift set on the axis directly,
// a wheel step and a tracer move, beside a plain Qwt program on the same
// record with Qwt's defaults (1 px pen, backing store) and with a 2 px
// antialiased pen and no backing store, each with its own panner.
#include "benchcommon.h"
#include "dat.h"
#include "myfiledialog.h"
#include "mymessagebox.h"
#include "qwtplotwidget.h"
#include "scope/wave/wavefile.h"
#include "scopewidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWheelEvent>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using BenchCommon::median;

constexpr int kRows = 1000000;
constexpr int kRuns = 5;

std::array<WaveFile::WriteChannel, WaveFile::ChannelCount> generate(int rows)
{
    std::array<WaveFile::WriteChannel, WaveFile::ChannelCount> channels;
    // The fixed seed makes the record the same in every run of one build, so figures can be
    // compared.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 3.0);
    for (int c = 0; c < WaveFile::ChannelCount; ++c) {
        channels[size_t(c)].name = QStringLiteral("Signal %1").arg(c + 1);
        channels[size_t(c)].values.reserve(rows);
    }
    // The four channels differ in shape: a noisy sine of about 31416 rows per period, a sawtooth
    // from 540 to 740 over 20000 rows, a square wave that changes sign every 2500 rows, and small
    // noise around zero. One generator serves them all row by row, so a longer record begins with
    // the same values as a shorter one.
    for (int i = 0; i < rows; ++i) {
        channels[0].values << 1500.0 * std::sin(i / 5000.0) + noise(random) * 20;
        channels[1].values << 540.0 + (i % 20000) * 0.01 + noise(random);
        channels[2].values << ((i / 2500) % 2 ? 12.5 : -12.5) + noise(random) * 0.5;
        channels[3].values << noise(random) * 0.1;
    }
    return channels;
}

// The script skips the header, converts the rows that have four fields and prints their number and
// the milliseconds. Its clock starts after the imports, so starting the interpreter is not
// counted.
const char *kPythonScript = "import csv, sys, time\n"
                            "start = time.perf_counter()\n"
                            "with open(sys.argv[1], encoding='gb18030', newline='') as f:\n"
                            "    rows = csv.reader(f)\n"
                            "    names = next(rows)\n"
                            "    data = [[float(v) for v in r] for r in rows if len(r) == 4]\n"
                            "print(len(data), (time.perf_counter() - start) * 1000.0)\n";

double pythonMs(const QString &path)
{
    int rows = 0;
    const double ms = BenchCommon::pythonMs(QStringLiteral("python3"), kPythonScript, {path}, 3, &rows);
    // A time counts only if the script read as many rows as were written. Otherwise -1 is
    // returned, which shows up as a negative figure in the output.
    return rows == kRows ? ms : -1.0;
}

void send(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // sendEvent() delivers the event before it returns, so the event may live on the stack and its
    // handlers have run when the caller goes on.
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Milliseconds of an action followed by the canvas painted at once.
template <typename F> double paintedMs(QWidget *canvas, F action, int runs = kRuns)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The run number is passed on so that an action can alternate its direction or change its
        // position. Repeating the very same step could leave nothing new to draw.
        action(run);
        // repaint() paints before it returns, while update() would merely queue the painting and
        // leave it outside the measured time.
        canvas->repaint();
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
}


void middleDrag(QWidget *canvas, const QPoint &from, int dx)
{
    // A whole drag in three events. The move names no button of its own but reports the middle one
    // as held, and the release reports none as held any more, which is how Qt describes real mouse
    // input.
    send(canvas, QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    send(canvas, QEvent::MouseMove, from + QPoint(dx, 0), Qt::NoButton, Qt::MiddleButton);
    send(canvas, QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::MiddleButton, Qt::NoButton);
}

using Record = std::array<WaveFile::WriteChannel, WaveFile::ChannelCount>;

// The window's plot at 1500 x 560.
void plotFigures(QTextStream &out, const QString &at, const QVector<double> &x, const Record &record)
{
    QwtPlotWidget plot;
    plot.resize(1500, 560);
    plot.show();
    // Lets the window be shown and laid out first, because the canvas size is used for the
    // positions and shifts below.
    QApplication::processEvents();
    QWidget *canvas = plot.qwtPlot()->canvas();
    // The plot counts its channels from 1, the record from 0.
    for (int c = 1; c <= 4; ++c)
        plot.setData(c, x, record[size_t(c - 1)].values);
    plot.setCursorsEnabled(true);

    // Measured once and apart from the others, because only the first replot after new data
    // includes work that later ones may not have to repeat.
    QElapsedTimer first;
    first.start();
    plot.replot();
    canvas->repaint();
    out << QStringLiteral("%1: first replot after setData (1500x%2 canvas): %3 ms\n")
               .arg(at).arg(canvas->height()).arg(first.nsecsElapsed() / 1e6, 0, 'f', 1);
    out << QStringLiteral("%1: replot: %2 ms\n").arg(at).arg(paintedMs(canvas, [&](int) { plot.replot(); }), 0, 'f', 1);
    const QPoint centre(canvas->width() / 2, canvas->height() / 2);
    // Odd runs drag back what even runs dragged forward, so the view stays near its starting point
    // and all steps draw a similar amount of data.
    out << QStringLiteral("%1: pan step (middle drag 40 px): %2 ms\n")
               .arg(at)
               .arg(paintedMs(canvas, [&](int run) { middleDrag(canvas, centre, run % 2 ? -40 : 40); }), 0, 'f', 1);
    out << QStringLiteral("%1: the same shift set on the x axis directly: %2 ms\n")
               .arg(at)
               .arg(paintedMs(canvas,
                              [&](int run) {
                                  // Converts 40 pixels to axis units: with a range of 1000000 on a
                                  // canvas 1000 pixels wide the shift is 40000. The sign is
                                  // opposite to the drag, since content that moves right brings
                                  // lower values into view.
                                  const QwtScaleDiv &div = plot.qwtPlot()->axisScaleDiv(QwtPlot::xBottom);
                                  const double shift = (run % 2 ? 40.0 : -40.0) * div.range() / canvas->width();
                                  // Both limits are computed before the call changes the axis, so
                                  // the reference to the old division is still good when it is
                                  // read.
                                  plot.qwtPlot()->setAxisScale(QwtPlot::xBottom, div.lowerBound() + shift,
                                                               div.upperBound() + shift, 0);
                                  plot.qwtPlot()->replot();
                              }),
                    0, 'f', 1);
    out << QStringLiteral("%1: zoom step (one wheel notch): %2 ms\n")
               .arg(at)
               .arg(paintedMs(canvas,
                              [&](int run) {
                                  // 120 units are one notch in Qt's wheel events. Even runs turn
                                  // one way and odd runs the other, so the zoom does not pile up.
                                  QWheelEvent wheel(QPointF(centre), QPointF(canvas->mapToGlobal(centre)), QPoint(),
                                                    QPoint(0, run % 2 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                                                    Qt::NoScrollPhase, false);
                                  QApplication::sendEvent(canvas, &wheel);
                              }),
                    0, 'f', 1);
    // Undoes the shifts and zooms of the steps before, so the tracer is measured on the initial
    // view.
    plot.resetToInitial();
    plot.setTracerVisible(true);
    // Painted once outside the timing, so that switching the tracer on is not charged to its first
    // move.
    canvas->repaint();
    out << QStringLiteral("%1: tracer move: %2 ms\n")
               .arg(at)
               .arg(paintedMs(canvas,
                              [&](int run) {
                                  // Each run moves on by 37 pixels, from 100 to 248 over five
                                  // runs, so the tracer has a new position to draw every time.
                                  send(canvas, QEvent::MouseMove, QPoint(100 + run * 37, centre.y()), Qt::NoButton,
                                       Qt::NoButton);
                              }),
                    0, 'f', 1);
}

// A plain Qwt program drawing every sample with its own panner.
void qwtPeerFigures(QTextStream &out, const QString &at, const QString &kind, const QVector<double> &x,
                    const Record &record, bool heavyPen)
{
    QwtPlot plain;
    plain.resize(1500, 560);
    plain.setCanvasBackground(Qt::black);
    plain.enableAxis(QwtPlot::yLeft, false);
    plain.enableAxis(QwtPlot::xBottom, false);
    if (heavyPen) {
        // Without the backing store the canvas keeps no picture of its content, so each paint
        // draws the curves again. The cast is needed because canvas() returns a plain QWidget.
        if (auto *c = qobject_cast<QwtPlotCanvas *>(plain.canvas()))
            c->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
    }
    for (int c = 1; c <= 4; ++c) {
        auto *curve = new QwtPlotCurve(QStringLiteral("Channel %1").arg(c));
        if (heavyPen) {
            QPen pen(Qt::yellow, 2);
            // A cosmetic pen keeps its width of 2 pixels whatever scaling the painter applies.
            pen.setCosmetic(true);
            curve->setPen(pen);
            curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
            curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
            curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        } else {
            curve->setPen(QPen(Qt::yellow));
        }
        curve->setSamples(x, record[size_t(c - 1)].values);
        // An attached curve belongs to the plot, which by default deletes its items when it is
        // destroyed, so the curves are not deleted here.
        curve->attach(&plain);
    }
    // The canvas is the panner's parent and deletes it.
    auto *panner = new QwtPlotPanner(plain.canvas());
    panner->setMouseButton(Qt::MiddleButton);
    plain.show();
    QApplication::processEvents();
    QWidget *canvas = plain.canvas();
    // Every sample is drawn: few runs, so the slow peer ends in time.
    const int runs = heavyPen ? 1 : 3;
    out << QStringLiteral("%1: plain Qwt, %2: replot: %3 ms\n")
               .arg(at, kind)
               .arg(paintedMs(canvas, [&](int) { plain.replot(); }, runs), 0, 'f', 1);
    const QPoint centre(canvas->width() / 2, canvas->height() / 2);
    // QwtPlotPanner moves the scales when the button is released, so the release at the end of the
    // drag is a necessary part of this step.
    out << QStringLiteral("%1: plain Qwt, %2: pan step (middle drag 40 px): %3 ms\n")
               .arg(at, kind)
               .arg(paintedMs(canvas, [&](int run) { middleDrag(canvas, centre, run % 2 ? -40 : 40); }, runs), 0,
                    'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is chosen while the application object is constructed, so the default has to be
    // set before that. A platform given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("sys")) || !QDir(dir.path()).mkpath(QStringLiteral("xdg")))
        return 1;
    qputenv("XDG_CONFIG_HOME", QDir(dir.path()).filePath(QStringLiteral("xdg")).toLocal8Bit());
    // The current folder is changed before the program's own classes are used, so their relative
    // paths end up in the temporary folder.
    QDir::setCurrent(dir.path());
    QApplication app(argc, argv);
    QTextStream out(stdout);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    const QString path = QDir(dir.path()).filePath(QStringLiteral("record.wave"));
    // Kept for the whole run, because the smaller of the two plot records below reuses it.
    const auto channels = generate(kRows);
    QString error;
    if (!WaveFile::writeCsv(path, channels, WaveFile::WriteOptions(), &error)) {
        out << "write failed: " << error << "\n";
        return 1;
    }

    // The window's open button, from the click to the record on the plot.
    Dat::instance()->init();
    MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
    // The file dialog is answered with the path of the record just written, so the click on the
    // open button goes through without a user.
    MyFileDialog::setPrompter([path](const MyFileDialog::Request &) { return path; });
    ScopeWidget *window = ScopeWidget::instance();
    window->resize(1500, 797);
    window->show();
    QPushButton *openButton = window->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile"));
    QList<double> loadMs;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        // click() runs the connected slots before it returns, so the work done in them is in the
        // time. Events still pending are processed after the reading is taken.
        openButton->click();
        loadMs << timer.nsecsElapsed() / 1e6;
        QApplication::processEvents();
    }
    // Guards the figures: a load that failed or stopped early would otherwise pass for a quick
    // one. The row count of the first channel stands for the whole record.
    if (window->plotWidget()->channelRawData(1).size() != kRows) {
        out << "load failed\n";
        return 1;
    }
    const double load = median(loadMs);
    const double python = pythonMs(path);
    out << QStringLiteral("window load of %1 rows x 4 channels: %2 ms\n").arg(kRows).arg(load, 0, 'f', 1);
    out << QStringLiteral("python3 csv reading the same file: %1 ms\n").arg(python, 0, 'f', 1);
    // Python's time divided by the window's: 600 ms against 100 ms gives 6.0x.
    out << QStringLiteral("load speed-up over python3 csv: %1x\n").arg(python / load, 0, 'f', 1);

    for (const int rows : {kRows, 3700000}) {
        // The longer record is generated anew, while the shorter one is taken over from the file
        // test.
        const auto record = rows == kRows ? channels : generate(rows);
        QVector<double> x(rows);
        for (int i = 0; i < rows; ++i)
            x[i] = i;
        // The row count becomes the prefix of the output lines, so the figures of the window's
        // plot and of both peers can be matched by size.
        const QString at = QStringLiteral("%1 rows").arg(rows);
        plotFigures(out, at, x, record);
        qwtPeerFigures(out, at, QStringLiteral("Qwt defaults: 1 px pen, backing store"), x, record, false);
        qwtPeerFigures(out, at, QStringLiteral("2 px antialiased pen, no backing store"), x, record, true);
    }
    return 0;
}
