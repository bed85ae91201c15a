// The file oscilloscope on a record of 10^6 rows x 4 channels: the window's
// load of the wave file against python3's csv module reading the same file in
// the same run, then one replot, one pan step, one zoom step and one tracer
// move at 1500 x 560, each painted; and, for comparison, one replot of the
// same record through plain Qwt curves that draw every sample.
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

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using BenchCommon::median;

constexpr int kRows = 1000000;
constexpr int kRuns = 5;

std::array<WaveFile::WriteChannel, WaveFile::ChannelCount> generate()
{
    std::array<WaveFile::WriteChannel, WaveFile::ChannelCount> channels;
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 3.0);
    for (int c = 0; c < WaveFile::ChannelCount; ++c) {
        channels[size_t(c)].name = QStringLiteral("Signal %1").arg(c + 1);
        channels[size_t(c)].values.reserve(kRows);
    }
    for (int i = 0; i < kRows; ++i) {
        channels[0].values << 1500.0 * std::sin(i / 5000.0) + noise(random) * 20;
        channels[1].values << 540.0 + (i % 20000) * 0.01 + noise(random);
        channels[2].values << ((i / 2500) % 2 ? 12.5 : -12.5) + noise(random) * 0.5;
        channels[3].values << noise(random) * 0.1;
    }
    return channels;
}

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
    return rows == kRows ? ms : -1.0;
}

void send(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Milliseconds of an action followed by the canvas painted at once.
template <typename F> double paintedMs(QWidget *canvas, F action)
{
    QList<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        action(run);
        canvas->repaint();
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("sys")) || !QDir(dir.path()).mkpath(QStringLiteral("xdg")))
        return 1;
    qputenv("XDG_CONFIG_HOME", QDir(dir.path()).filePath(QStringLiteral("xdg")).toLocal8Bit());
    QDir::setCurrent(dir.path());
    QApplication app(argc, argv);
    QTextStream out(stdout);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    const QString path = QDir(dir.path()).filePath(QStringLiteral("record.wave"));
    const auto channels = generate();
    QString error;
    if (!WaveFile::writeCsv(path, channels, WaveFile::WriteOptions(), &error)) {
        out << "write failed: " << error << "\n";
        return 1;
    }

    // The window's open button, from the click to the record on the plot.
    Dat::instance()->init();
    MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
    MyFileDialog::setPrompter([path](const MyFileDialog::Request &) { return path; });
    ScopeWidget *window = ScopeWidget::instance();
    window->resize(1500, 797);
    window->show();
    QPushButton *openButton = window->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile"));
    QList<double> loadMs;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        openButton->click();
        loadMs << timer.nsecsElapsed() / 1e6;
        QApplication::processEvents();
    }
    if (window->plotWidget()->channelRawData(1).size() != kRows) {
        out << "load failed\n";
        return 1;
    }
    const double load = median(loadMs);
    const double python = pythonMs(path);
    out << QStringLiteral("window load of %1 rows x 4 channels: %2 ms\n").arg(kRows).arg(load, 0, 'f', 1);
    out << QStringLiteral("python3 csv reading the same file: %1 ms\n").arg(python, 0, 'f', 1);
    out << QStringLiteral("load speed-up over python3 csv: %1x\n").arg(python / load, 0, 'f', 1);

    // The plot on its own at 1500 x 560 with the loaded record.
    QwtPlotWidget plot;
    plot.resize(1500, 560);
    plot.show();
    QApplication::processEvents();
    QWidget *canvas = plot.qwtPlot()->canvas();
    const QVector<double> x = window->plotWidget()->channelXData(1);
    for (int c = 1; c <= 4; ++c)
        plot.setData(c, x, window->plotWidget()->channelRawData(c));
    plot.setCursorsEnabled(true);

    QElapsedTimer first;
    first.start();
    plot.replot();
    canvas->repaint();
    out << QStringLiteral("first replot after setData (1500x%1 canvas): %2 ms\n")
               .arg(canvas->height()).arg(first.nsecsElapsed() / 1e6, 0, 'f', 1);
    out << QStringLiteral("replot: %1 ms\n").arg(paintedMs(canvas, [&](int) { plot.replot(); }), 0, 'f', 1);
    const QPoint centre(canvas->width() / 2, canvas->height() / 2);
    out << QStringLiteral("pan step (middle drag 40 px): %1 ms\n")
               .arg(paintedMs(canvas,
                              [&](int) {
                                  send(canvas, QEvent::MouseButtonPress, centre, Qt::MiddleButton, Qt::MiddleButton);
                                  send(canvas, QEvent::MouseMove, centre + QPoint(40, 0), Qt::NoButton, Qt::MiddleButton);
                                  send(canvas, QEvent::MouseButtonRelease, centre + QPoint(40, 0), Qt::MiddleButton,
                                       Qt::NoButton);
                              }),
                    0, 'f', 1);
    out << QStringLiteral("zoom step (one wheel notch): %1 ms\n")
               .arg(paintedMs(canvas,
                              [&](int run) {
                                  QWheelEvent wheel(QPointF(centre), QPointF(canvas->mapToGlobal(centre)), QPoint(),
                                                    QPoint(0, run % 2 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                                                    Qt::NoScrollPhase, false);
                                  QApplication::sendEvent(canvas, &wheel);
                              }),
                    0, 'f', 1);
    plot.resetToInitial();
    plot.setTracerVisible(true);
    canvas->repaint();
    out << QStringLiteral("tracer move: %1 ms\n")
               .arg(paintedMs(canvas,
                              [&](int run) {
                                  send(canvas, QEvent::MouseMove, QPoint(100 + run * 37, centre.y()), Qt::NoButton,
                                       Qt::NoButton);
                              }),
                    0, 'f', 1);

    // Every sample through plain Qwt curves, as a plot without decimation draws them.
    QwtPlot plain;
    plain.resize(1500, 560);
    plain.setCanvasBackground(Qt::black);
    if (auto *c = qobject_cast<QwtPlotCanvas *>(plain.canvas()))
        c->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
    plain.enableAxis(QwtPlot::yLeft, false);
    plain.enableAxis(QwtPlot::xBottom, false);
    for (int c = 1; c <= 4; ++c) {
        auto *curve = new QwtPlotCurve(QStringLiteral("Channel %1").arg(c));
        QPen pen(Qt::yellow, 2);
        pen.setCosmetic(true);
        curve->setPen(pen);
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
        curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        curve->setSamples(x, window->plotWidget()->channelRawData(c));
        curve->attach(&plain);
    }
    plain.show();
    QApplication::processEvents();
    QElapsedTimer undecimated;
    undecimated.start();
    plain.replot();
    plain.canvas()->repaint();
    out << QStringLiteral("replot drawing every sample (plain Qwt curves): %1 ms\n")
               .arg(undecimated.nsecsElapsed() / 1e6, 0, 'f', 1);
    return 0;
}
