// The live scope's speed: (a) the decode -> dispatch -> plot chain fed with
// recorded data frames, unpaced; (b) the simulated drive streaming four
// channels at the fastest rate for 30 s at 115200 baud: frames sent against
// frames decoded, and the GUI event loop's lag; (c) a 10^6-row wave file
// loaded into the window against python3's csv module reading the same file,
// and one pan and one zoom step on the loaded record; (d) memory per
// recorded sample; (e) the stream of (b) through line noise that drops
// bytes: frames lost per byte error; (f) the live plot's replot, pan step and
// zoom step on four channels of 10^6 and of 3.7 * 10^6 points (the largest
// wave file the readers take) at 1500 x 560, beside a plain QCustomPlot of
// four QCPGraphs with the library's defaults in the same run ("--plots-only"
// runs only these). One figure per line.
#include "benchcommon.h"
#include "commsettingdialog.h"
#include "converterscopewidget.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "paramfixture.h"
#include "parameterwidget.h"
#include "qcustomplotwidget.h"
#include "scopeframecodec.h"
#include "wave/wavefile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <tuple>
#include <unistd.h>

namespace {

// List position is channel number minus one throughout: element 0 feeds channel 1. The same keys
// are used for the dictionary rows, the parameter tree, the combo boxes and the decoder's address
// list, so all of them must agree.
const QList<uint> kChannels{0x206004, 0x206005, 0x206006, 0x206007};
// Polled as the monitor value while the link is up; it has a dictionary row but is not one of the
// scope channels.
constexpr uint kPoll = 0x206020;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Takes the second field of statm, the resident pages, times the page size. It covers the whole
// process, so only the difference between two calls says anything about the samples. Returns 0 if
// the file cannot be read.
qint64 rssBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Builds one valid frame: two header bytes, the counter, interleaved 16-bit samples and a
// checksum. Each sample is its channel's thousand plus a running index modulo 1000. With next at 8
// for every channel and four channels, slot 5 is channel index 1, second sample: 2000 + 9 = 2009,
// stored as D9 07 in bytes 13 and 14.
QByteArray dataFrame(int counter, int channels, const QVector<int> &next)
{
    QByteArray f(ScopeFrameCodec::DataFrameSize, '\0');
    f[0] = char(0xA5);
    f[1] = char(0xCD);
    f[2] = char(counter & 0xFF);
    // Three channels do not divide 32 slots evenly, so they use 30, ten samples each, and the last
    // two slots keep the zero fill.
    const int used = channels == 3 ? 30 : 32;
    for (int s = 0; s < used; ++s) {
        const int c = s % channels;
        const int v = (c + 1) * 1000 + (next[c] + s / channels) % 1000;
        // Low byte first. With four channels the values stay at or below 4999, so they fit in 16
        // bits without touching the sign.
        f[3 + 2 * s] = char(v & 0xFF);
        f[4 + 2 * s] = char(v >> 8);
    }
    // The checksum is the XOR of every byte before it, header and counter included, so it has to
    // be computed after the samples are in place.
    uchar x = 0;
    for (int i = 0; i < ScopeFrameCodec::DataFrameSize - 1; ++i)
        x ^= uchar(f.at(i));
    f[ScopeFrameCodec::DataFrameSize - 1] = char(x);
    return f;
}

// Assigns all four channels their keys but ticks only the first count of them. The combo boxes are
// searched by the key stored as item data; a key that is not there gives index -1, which clears
// the selection.
void select(ConverterScopeWidget *w, int count)
{
    for (int n = 1; n <= 4; ++n) {
        auto *combo = w->findChild<QComboBox *>(QStringLiteral("comboBoxScopeCH%1").arg(n));
        combo->setCurrentIndex(combo->findData(QVariant::fromValue(kChannels.at(n - 1))));
        w->findChild<QCheckBox *>(QStringLiteral("checkBoxCH%1").arg(n))->setChecked(n <= count);
    }
}

// Nearest-rank percentile on a sorted copy, 0 for no values. With ten values, 0.5 takes index 5;
// 1.0 would give index 10 and is held at 9.
double percentile(QVector<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(std::min(v.size() - 1, int(p * v.size())));
}

// Four channels of n points, shaped like a drive's: a noisy sine, a ramp, a
// square wave and noise.
std::array<QVector<QCPGraphData>, 4> plotRecord(int n)
{
    std::array<QVector<QCPGraphData>, 4> data;
    // The fixed seed gives the same record in each run, so figures from different runs compare
    // like with like.
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 1.0);
    for (auto &d : data)
        d.resize(n);
    // The key is the sample number, so points come out in ascending order, which lets the plots
    // take them as already sorted.
    for (int i = 0; i < n; ++i) {
        const double k = i;
        // One sine period is 2 * pi * 5000, about 31,416 points, so 10^6 points show roughly 32
        // periods.
        data[0][i] = QCPGraphData(k, 1500.0 * std::sin(i / 5000.0) + 60 * noise(random));
        // Climbs from 540 to about 740 over 20,000 points, then falls back to 540.
        data[1][i] = QCPGraphData(k, 540.0 + (i % 20000) * 0.01 + noise(random));
        data[2][i] = QCPGraphData(k, ((i / 2500) % 2 ? 12.5 : -12.5) + 0.5 * noise(random));
        data[3][i] = QCPGraphData(k, 0.1 * noise(random));
    }
    return data;
}

// One figure family: replot, pan step and zoom step of the live plot (its own
// mouse handling, then painted) and of a plain QCustomPlot (the same range
// changes, then painted), medians of several steps each.
void plotFigures(QTextStream &out, int n)
{
    // Pan and zoom steps alternate in direction, so over the nine steps the view never drifts more
    // than one step from the full record.
    constexpr int steps = 9;
    const QSize size(1500, 560);
    const char *colors[4] = {"#ff0000", "#ffb45b", "#c79579", "#af92fb"};
    std::array<QVector<QCPGraphData>, 4> record = plotRecord(n);

    QCustomPlotWidget program;
    program.resize(size);
    program.show();
    QCustomPlot peer;
    peer.resize(size);
    peer.show();
    // A plain plot has two value axes of its own; two more on the left give each graph its own
    // scale, as the channels differ widely in size.
    std::array<QCPAxis *, 4> peerAxes{{peer.yAxis, peer.yAxis2, peer.axisRect()->addAxis(QCPAxis::atLeft),
                                       peer.axisRect()->addAxis(QCPAxis::atLeft)}};
    for (int c = 0; c < 4; ++c) {
        QCPGraph *g = program.graph(c);
        g->setPen(QPen(QColor(QLatin1String(colors[c])), 2));
        // The true flag declares the points sorted by key, so no sort is done; plotRecord
        // guarantees that order.
        g->data()->set(record[size_t(c)], true);
        program.fitValueAxis(g);
        QCPGraph *p = peer.addGraph(peer.xAxis, peerAxes[size_t(c)]);
        p->setPen(QPen(QColor(QLatin1String(colors[c]))));
        p->data()->set(record[size_t(c)], true);
        // The peer copies the range the live plot has just fitted, so both draw the same view.
        // This must follow fitValueAxis. Graphs count from 0 here, but valueAxisOf takes the
        // channel number from 1.
        peerAxes[size_t(c)]->setRange(program.valueAxisOf(c + 1)->range());
    }
    // Both plots hold the points by now, so the local record is let go before anything is timed.
    record = {};
    program.xAxis->setRange(0, n - 1);
    peer.xAxis->setRange(0, n - 1);
    // Runs the action once and returns its wall time in milliseconds. The redraws inside use
    // immediate refresh, so their painting is finished when the clock is read.
    auto timed = [](auto action) {
        QElapsedTimer t;
        t.start();
        action();
        return t.nsecsElapsed() / 1e6;
    };
    // The first redraw of a record also builds the live plot's summary.
    const double firstP = timed([&]() { program.replot(QCustomPlot::rpImmediateRefresh); });
    const double firstQ = timed([&]() { peer.replot(QCustomPlot::rpImmediateRefresh); });
    QCoreApplication::processEvents();
    // Delivers the event synchronously, so the plot's handler has finished when send returns. The
    // third argument is the button that caused the event, the fourth the buttons held: a move has
    // no causing button, a release leaves none held.
    auto send = [&program](QEvent::Type type, const QPoint &p, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(type, QPointF(p), program.mapToGlobal(p), b, bs, Qt::NoModifier);
        QApplication::sendEvent(&program, &e);
    };
    QList<double> replotP, replotQ, panP, panQ, zoomP, zoomQ;
    for (int i = 0; i < steps; ++i) {
        replotP << timed([&]() { program.replot(QCustomPlot::rpImmediateRefresh); });
        replotQ << timed([&]() { peer.replot(QCustomPlot::rpImmediateRefresh); });
        // A pan step of 40 pixels, right and back: the view stays on the record.
        const int dx = i % 2 ? -40 : 40;
        const QPoint from(750, 200);
        // The press is left outside the timed part; only the move and the redraw after it count as
        // the pan step.
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        panP << timed([&]() {
            send(QEvent::MouseMove, from + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
            program.replot(QCustomPlot::rpImmediateRefresh);
        });
        send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
        panQ << timed([&]() {
            // Dragging right shows earlier keys, hence the minus sign. For 10^6 points, 40 of 1500
            // pixels is a shift of about 26,667 keys.
            peer.xAxis->moveRange(-dx * peer.xAxis->range().size() / size.width());
            peer.replot(QCustomPlot::rpImmediateRefresh);
        });
        // A wheel notch in, then out again.
        const int delta = i % 2 ? -120 : 120;
        zoomP << timed([&]() {
            QWheelEvent wheel(QPointF(750, 280), QPointF(program.mapToGlobal(QPoint(750, 280))), QPoint(),
                              QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&program, &wheel);
            // Paints at once instead of waiting for the event loop, so the painting falls inside
            // the timed step.
            program.repaint();
        });
        zoomQ << timed([&]() {
            // A notch up gives 1 / 1.15, about 0.87, which narrows the range; a notch down gives
            // 1.15. The two multiply to 1, so a pair of steps restores the view.
            const double f = std::pow(1.15, -delta / 120.0);
            peer.xAxis->scaleRange(f, peer.xAxis->range().center());
            for (QCPAxis *axis : peerAxes)
                axis->scaleRange(f, axis->range().center());
            peer.replot(QCustomPlot::rpImmediateRefresh);
        });
        // Handles events left over from this round now, so they are not charged to the next
        // round's first figure.
        QCoreApplication::processEvents();
    }
    // Whole millions print without a decimal: 1000000 becomes 1e6 and 3700000 becomes 3.7e6.
    const QString label = n % 1000000 == 0 ? QStringLiteral("%1e6").arg(n / 1000000)
                                            : QStringLiteral("%1e6").arg(n / 1e6, 0, 'f', 1);
    out << QStringLiteral("f) 4 x %1 points at 1500 x 560, first replot of the record: live plot %2 ms, "
                          "plain QCustomPlot %3 ms\n")
               .arg(label).arg(firstP, 0, 'f', 1).arg(firstQ, 0, 'f', 1);
    for (const auto &figure : {std::make_tuple("replot", replotP, replotQ), std::make_tuple("pan step", panP, panQ),
                               std::make_tuple("zoom step", zoomP, zoomQ)}) {
        const double p = BenchCommon::median(std::get<1>(figure));
        const double q = BenchCommon::median(std::get<2>(figure));
        // The ratio is peer time over live plot time, so above 1 the live plot is faster: 12 ms
        // against 30 ms prints 2.50x.
        out << QStringLiteral("f) 4 x %1 points at 1500 x 560, %2: live plot %3 ms, plain QCustomPlot %4 ms; "
                              "%5x the peer's speed (goal >= 1.5x)\n")
                   .arg(label, QLatin1String(std::get<0>(figure))).arg(p, 0, 'f', 1).arg(q, 0, 'f', 1)
                   .arg(q / p, 0, 'f', 2);
    }
    out.flush();
}

void plotFigures(QTextStream &out)
{
    plotFigures(out, 1000000);
    plotFigures(out, 3700000);
}

} // namespace

// The sections share one scope window and one link dialog, so each has to leave them idle for the
// next. Section (d) is measured inside (a), and (e) runs on the link that (b) opened.
int main(int argc, char *argv[])
{
    // Qt picks its platform plugin when QApplication is constructed, so the variable must be set
    // before that. A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MVDRIVER_DRIVESIM"))
        qputenv("MVDRIVER_DRIVESIM", MVDRIVER_DRIVESIM);
    QTemporaryDir dir;
    // Relative paths used later, such as MVDriver.dat and ./sys/parameters, resolve inside this
    // temporary folder, which is removed when dir goes out of scope.
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !QDir().mkpath(QStringLiteral("sys")))
        return 1;
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // The first argument replaces the 30 s of streaming. Text that is not a number converts to 0,
    // and 0 skips (b) and (e) altogether.
    const int streamSeconds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 30;
    // Leaves before the dictionary, the parameter tree and the scope window are set up, because
    // the plot figures use none of them.
    if (app.arguments().contains(QStringLiteral("--plots-only"))) {
        qInstallMessageHandler(quiet);
        plotFigures(out);
        return 0;
    }

    // Each row is derived from its key: 0x206004 becomes "Monitor 4", Modbus address 6004 and
    // function code D00.4. The low byte is printed in decimal, so the polled key 0x206020 is
    // "Monitor 32".
    QList<DictFixture::Row> rows;
    for (uint key : kChannels + QList<uint>{kPoll})
        rows << DictFixture::keyRow(key, {{"ObjectName", QStringLiteral("Monitor %1").arg(key & 0xFF)},
                                          {"DataType", "Unsigned16"}, {"Attribute", "R"},
                                          {"Modbus", QString::number(key & 0xFFFF, 16)},
                                          {"Display base", "DEC"},
                                          {"FuncCode", QStringLiteral("D00.%1").arg(key & 0xFF)}});
    if (!DictFixture::writeDictionary(QStringLiteral("MVDriver.dat"), rows))
        return 1;
    DictFixture::setLanguage(QStringLiteral("English"));
    // Both models get the same small tree, with the four channel keys in D00.ini as upper-case
    // hex. The polled key is not listed there.
    for (const char *model : {"MV100", "MV200"}) {
        const QString root = QStringLiteral("./sys/parameters/%1").arg(QLatin1String(model));
        ParamFixture::writeFolder(root, {{"English", QLatin1String(model)}});
        ParamFixture::writeFolder(root + "/D", {{"English", "Status"}}, "1");
        ParamFixture::writeFolder(root + "/D/D00", {{"English", "Monitoring"}}, "1");
        QStringList keys;
        for (uint key : kChannels)
            keys << QString::number(key, 16).toUpper();
        ParamFixture::writeParameterFile(root + "/D/D00/D00.ini", {}, "1", keys);
    }
    // Made absolute and set before the parameter window is first created; the files it points to
    // are already written.
    ParameterWidget::setParametersBaseDir(QDir::current().absoluteFilePath(QStringLiteral("sys/parameters")));
    // Answers message boxes with OK through the prompter, as nobody is there to click during a
    // run.
    MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
    qInstallMessageHandler(quiet);
    ModbusProtocol::connectToDispatcher();
    Dat::instance()->init();
    ParameterWidget::instance();
    ConverterScopeWidget *w = ConverterScopeWidget::instance();
    w->resize(1690, 859);
    w->show();
    QCustomPlotWidget *plot = w->findChild<QCustomPlotWidget *>(QStringLiteral("widgetScope"));
    GVar *g = GVar::instance();
    CommSettingDialog *dialog = CommSettingDialog::instance();

    // (a) The chain fed with frames: cut, decode, dispatch, store, plot, with
    // a redraw per 25,000 samples (the refresh timer's 500 ms at 50,000/s).
    {
        // No link is open in this part, so the address list, channel count, scope state and
        // sampling flag are set by hand before the first sample arrives.
        select(w, 4);
        g->scopeAddrList = kChannels;
        g->scopeChannelCount = 4;
        dialog->setCommunicationState(CommunicationState::ScopeMode);
        plot->isSampling = true;
        const int frames = 62500; // 2 * 10^6 samples
        // The whole stream is built before the clock starts, so making frames is not part of the
        // measured rate. Each channel's index advances by 8 per frame, 32 slots over four
        // channels.
        QByteArray stream;
        QVector<int> next(4, 0);
        for (int i = 0; i < frames; ++i) {
            stream += dataFrame(i, 4, next);
            for (int &n : next)
                n += 8;
        }
        // Taken after the stream exists, so its bytes do not count as memory per sample.
        const qint64 rssBefore = rssBytes();
        QElapsedTimer t;
        t.start();
        ModbusProtocol *engine = ModbusProtocol::instance();
        qint64 samples = 0;
        qint64 sinceDraw = 0;
        // Chunks of 4096 bytes do not line up with frames; the incomplete tail stays in carry and
        // is completed by the next chunk.
        for (int offset = 0; offset < stream.size(); offset += 4096) {
            QByteArray buffer = stream.mid(offset, 4096);
            // The engine's own cutter and decoder on each received chunk.
            static QByteArray carry;
            carry += buffer;
            for (;;) {
                QByteArray taken;
                // Any result other than a whole frame ends the cutting for this chunk, and the
                // loop goes back for more bytes.
                if (ScopeFrameCodec::takeNext(carry, QByteArray(), &taken) != ScopeFrameCodec::Cut::Frame)
                    break;
                // Samples enter through the engine's own signal, so the slots connected to it do
                // the dispatching and storing within the measured time.
                for (const auto &s : ScopeFrameCodec::decode(taken, g->scopeChannelCount, g->scopeAddrList))
                    emit engine->sigUpdateData(s.key, s.value, QByteArray(), true);
                samples += 32;
                sinceDraw += 32;
            }
            // Checked once per chunk, not per frame, so a redraw comes at or a little past 25,000
            // samples.
            if (sinceDraw >= 25000) {
                plot->replot(QCustomPlot::rpImmediateRefresh);
                sinceDraw = 0;
            }
        }
        // Draws what came in since the last periodic redraw, before the clock is read.
        plot->replot(QCustomPlot::rpImmediateRefresh);
        const double secs = t.nsecsElapsed() / 1e9;
        // Counts what the window really stored over all channels. It is compared with the number
        // fed in and is the divisor for memory per sample, so it must be read before the data is
        // cleared.
        qint64 held = 0;
        for (const auto &v : w->channelValues)
            held += v.size();
        out << QStringLiteral("a) decode->dispatch->plot, unpaced: %1 samples/s (%2 samples in %3 s; goal >= 50000)\n")
                   .arg(samples / secs, 0, 'f', 0).arg(samples).arg(secs, 0, 'f', 2);
        out << QStringLiteral("a) samples held by the window: %1 of %2\n").arg(held).arg(samples);
        out << QStringLiteral("d) memory per recorded sample (stores, plot, strip): %1 bytes\n")
                   .arg(double(rssBytes() - rssBefore) / double(held), 0, 'f', 1);
        out.flush();
        // Undoes the manual setup and empties the window, so the streaming part starts from an
        // idle state and no samples.
        plot->isSampling = false;
        g->scopeAddrList.clear();
        dialog->setCommunicationState(CommunicationState::Normal);
        w->clearScopeData();
    }

    // (b) The simulated drive streaming four channels at 1 ms for 30 s.
    if (streamSeconds > 0) {
        // The simulator reads the dictionary written above. Its index samples follow the same
        // pattern as dataFrame, which is what the continuity checks below rely on.
        DriveSimProcess sim;
        if (!sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                       {QStringLiteral("--baud"), QStringLiteral("115200"), QStringLiteral("--samples"),
                        QStringLiteral("index"), QStringLiteral("--die-with-parent")})) {
            out << "b) drivesim: " << sim.errorString() << "\n";
            return 1;
        }
        g->monitorAddrList = {kPoll};
        if (!LinkFixture::connectTo(dialog, sim.portName(), 115200)) {
            out << "b) link not opened\n";
            return 1;
        }
        // Runs the event loop for half a second after connecting, so the start of the link stays
        // out of the stream's figures.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500)
            app.processEvents();
        select(w, 4);
        w->findChild<QComboBox *>(QStringLiteral("comboBoxSampleRate"))->setCurrentText(QStringLiteral("1ms"));
        int decodedFrames = 0;
        QObject::connect(ModbusProtocol::instance(), &ModbusProtocol::sigScopeDataReceived,
                         [&decodedFrames]() { ++decodedFrames; });
        QVector<double> lags;
        QElapsedTimer clock;
        clock.start();
        qint64 due = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(10);
        // Measures how late each tick comes against 10 ms after the previous one; the first tick
        // only sets the due time. A tick at 50 ms makes the next due at 60 ms, and if that runs at
        // 73 ms the lag is 13 ms. Early ticks count as 0.
        QObject::connect(&probe, &QTimer::timeout, [&]() {
            const qint64 now = clock.nsecsElapsed();
            if (due > 0)
                lags << std::max<qint64>(0, now - due) / 1e6;
            due = now + 10 * 1000000ll;
        });
        auto *start = w->findChild<QPushButton *>(QStringLiteral("pushButtonStart"));
        start->click();
        probe.start();
        QElapsedTimer run;
        run.start();
        while (run.elapsed() < streamSeconds * 1000)
            app.processEvents(QEventLoop::AllEvents, 5);
        // The probe stops before the second click, so the work of stopping the stream is not in
        // the lag figures.
        probe.stop();
        start->click();
        // Gives frames still on their way half a second to be decoded; otherwise they would show
        // up as lost.
        QElapsedTimer tail;
        tail.start();
        while (tail.elapsed() < 500)
            app.processEvents();
        const QString status = sim.command(QStringLiteral("status"));
        // The scope stream's own count: the "frames=" after "streaming=".
        const int at = status.indexOf(QStringLiteral("frames="), status.indexOf(QStringLiteral("streaming=")));
        // Skips the 7 characters of "frames=" and reads up to the next space. A missing field
        // gives -1 instead of a count.
        const int sent = at >= 0 ? status.mid(at + 7).section(QLatin1Char(' '), 0, 0).toInt() : -1;
        bool unbroken = true;
        for (int n = 1; n <= 4; ++n) {
            const QVector<double> &v = w->channelValues[n - 1];
            // Each sample must be its predecessor plus one within the channel's thousand: on
            // channel 1, 1999 must be followed by 1000. The first break ends the comparison for
            // all channels.
            for (int j = 1; j < v.size() && unbroken; ++j)
                unbroken = int(v.at(j)) == n * 1000 + (int(v.at(j - 1)) - n * 1000 + 1) % 1000;
        }
        out << QStringLiteral("b) %1 s at 115200, 4 channels at 1 ms: frames sent %2, decoded %3, lost %4; samples per channel %5, sequences %6\n")
                   .arg(streamSeconds).arg(sent).arg(decodedFrames).arg(sent - decodedFrames)
                   .arg(w->channelValues[0].size()).arg(unbroken ? "unbroken" : "BROKEN");
        out << QStringLiteral("b) GUI event-loop lag (10 ms probe): p50 %1 ms, p99 %2 ms, max %3 ms (goal p99 < 20 ms)\n")
                   .arg(percentile(lags, 0.5), 0, 'f', 2).arg(percentile(lags, 0.99), 0, 'f', 2)
                   .arg(lags.isEmpty() ? 0.0 : *std::max_element(lags.begin(), lags.end()), 0, 'f', 2);
        out.flush();

        // (e) The same stream through line noise that drops bytes (0.0005 per
        // byte). Every frame the window got holds 8 consecutive index samples
        // per channel: a jump in the index is frames lost, and a block that is
        // no such run is a frame delivered wrong (its place counts as lost).
        {
            // The same button starts the stream again. Noise is switched on once channel 1 holds
            // 64 samples, eight frames' worth, or after 5 s at the latest.
            start->click();
            QElapsedTimer wait;
            wait.start();
            while (w->channelValues[0].size() < 64 && wait.elapsed() < 5000)
                app.processEvents(QEventLoop::AllEvents, 5);
            sim.command(QStringLiteral("noise 0 0.0005 11"));
            QElapsedTimer noisy;
            noisy.start();
            while (noisy.elapsed() < streamSeconds * 1000)
                app.processEvents(QEventLoop::AllEvents, 5);
            // The counters are fetched while the noise is still on, before the command that turns
            // it off.
            const QString counts = sim.command(QStringLiteral("noise"));
            sim.command(QStringLiteral("noise off"));
            // Losses are found as a jump between two good blocks, so some undisturbed frames are
            // needed at the end to reveal those just before the noise stopped.
            QElapsedTimer clean;
            clean.start();
            while (clean.elapsed() < 300)
                app.processEvents(QEventLoop::AllEvents, 5);
            start->click();
            QElapsedTimer settleTail;
            settleTail.start();
            while (settleTail.elapsed() < 500)
                app.processEvents();
            // Reads the integer after "name=" in the simulator's answer, or 0 if the name is not
            // there.
            const auto count = [&counts](const QString &name) {
                const int at = counts.indexOf(name + QLatin1Char('='));
                return at < 0 ? 0 : counts.mid(at + name.size() + 1).section(QLatin1Char(' '), 0, 0).toInt();
            };
            const int errors = count(QStringLiteral("flipped")) + count(QStringLiteral("dropped"));
            // One frame gives 8 samples per channel; a remainder shorter than that is ignored.
            const int blocks = w->channelValues[0].size() / 8;
            int lost = 0;
            int wrong = 0;
            int last = -1;
            for (int b = 0; b < blocks; ++b) {
                // Channel 1 supplies the block's start index, 0 to 999. All 32 values of the block
                // must then continue from it, each in its own channel's thousand.
                const int first = int(w->channelValues[0].at(8 * b)) - 1000;
                bool run = first >= 0 && first < 1000;
                for (int n = 0; n < 4 && run; ++n) {
                    const QVector<double> &v = w->channelValues[n];
                    for (int j = 0; j < 8 && run; ++j)
                        run = 8 * b + j < v.size() && int(v.at(8 * b + j)) == (n + 1) * 1000 + (first + j) % 1000;
                }
                if (!run) {
                    // The last good index is left alone, so the jump to the next good block also
                    // spans this one and counts it as lost.
                    ++wrong;
                    continue;
                }
                // Good blocks in sequence are 8 apart. From 992 to 8 the wrapped difference is 16,
                // two steps, so one frame was lost. The index repeats after 1000 / 8 = 125 frames,
                // so gaps are told apart only modulo 125.
                if (last >= 0)
                    lost += ((first - last + 1000) % 1000) / 8 - 1;
                last = first;
            }
            out << QStringLiteral("e) %1 s at 115200, 4 channels at 1 ms, noise 0 0.0005: byte errors %2, frames lost %3 "
                                  "(%4 delivered wrong), frames lost per byte error %5 (goal <= 1.0)\n")
                       .arg(streamSeconds).arg(errors).arg(lost).arg(wrong)
                       .arg(errors > 0 ? double(lost) / errors : 0.0, 0, 'f', 2);
            out.flush();
        }
        // The port is closed before the simulator at its other end is stopped.
        dialog->onOpenCloseButtonClicked();
        sim.stop();
    }

    // (c) A wave file of 10^6 rows x 4 channels.
    {
        const int rowsCount = 1000000;
        std::array<WaveFile::WriteChannel, 4> channels;
        for (int c = 0; c < 4; ++c) {
            channels[c].name = Dat::instance()->localizedName(kChannels.at(c));
            channels[c].values.reserve(rowsCount);
        }
        for (int i = 0; i < rowsCount; ++i) {
            channels[0].values << 1500.0 * std::sin(i / 5000.0);
            channels[1].values << 540.0 + (i % 20000) * 0.01;
            channels[2].values << ((i / 2500) % 2 ? 12.5 : -12.5);
            channels[3].values << (i % 97) * 0.25;
        }
        WaveFile::WriteOptions options;
        options.sampleMode = QStringLiteral("Continuous");
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("bench.wave"));
        if (!WaveFile::writeCsv(path, channels, options)) {
            out << "c) write failed\n";
            return 1;
        }
        QList<double> loads;
        // Each load ends by going back to live mode, after the clock was read, so the next one
        // starts from the same state.
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer t;
            t.start();
            w->openCsv(path);
            plot->replot(QCustomPlot::rpImmediateRefresh);
            loads << t.nsecsElapsed() / 1e6;
            w->setLiveMode(true);
        }
        // Loads the file once more, untimed, because the redraw, pan and zoom figures below need
        // the record in the window.
        w->openCsv(path);
        std::sort(loads.begin(), loads.end());
        // The script times itself, so starting the interpreter is not counted. It skips the first
        // two lines, converts each row of four fields to floats and prints the row count and the
        // milliseconds.
        QProcess py;
        py.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys,time\nt=time.perf_counter()\n"
                                 "with open(sys.argv[1],encoding='gb18030',newline='') as f:\n"
                                 "    r=csv.reader(f); next(r); next(r)\n"
                                 "    d=[[float(v) for v in x] for x in r if len(x)==4]\n"
                                 "print(len(d),(time.perf_counter()-t)*1000)\n"),
                  path});
        py.waitForFinished(-1);
        const QStringList parts = QString::fromLatin1(py.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        // Anything but two words of output, for instance when python3 cannot be started, gives -1,
        // which shows as a negative time and ratio.
        const double pyMs = parts.size() == 2 ? parts.at(1).toDouble() : -1;
        out << QStringLiteral("c) load into the window (read, plot, strip, redraw): %1 ms (median of 3); python3 csv: %2 ms; ratio %3x (goal >= 5x)\n")
                   .arg(loads.at(1), 0, 'f', 1).arg(pyMs, 0, 'f', 1).arg(pyMs / loads.at(1), 0, 'f', 1);
        out << QStringLiteral("c) samples loaded per channel: %1\n").arg(w->channelValues[0].size());
        // One pan step (a drag of 40 pixels) and one wheel zoom step, each with its redraw.
        QElapsedTimer t;
        const QPoint from(700, 100);
        auto send = [&](QEvent::Type type, const QPoint &p, Qt::MouseButton b, Qt::MouseButtons bs) {
            QMouseEvent e(type, QPointF(p), plot->mapToGlobal(p), b, bs, Qt::NoModifier);
            QApplication::sendEvent(plot, &e);
        };
        // An untimed redraw first, so the next one measures repainting an unchanged record rather
        // than work left over from loading.
        plot->replot(QCustomPlot::rpImmediateRefresh);
        t.start();
        plot->replot(QCustomPlot::rpImmediateRefresh);
        out << QStringLiteral("c) one redraw of the loaded record: %1 ms\n").arg(t.nsecsElapsed() / 1e6, 0, 'f', 1);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        t.start();
        send(QEvent::MouseMove, from + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
        plot->replot(QCustomPlot::rpImmediateRefresh);
        const double panMs = t.nsecsElapsed() / 1e6;
        send(QEvent::MouseButtonRelease, from + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
        QWheelEvent wheel(QPointF(700, 300), QPointF(plot->mapToGlobal(QPoint(700, 300))), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        t.start();
        QApplication::sendEvent(plot, &wheel); // redraws the plot itself
        const double zoomMs = t.nsecsElapsed() / 1e6;
        out << QStringLiteral("c) one pan step on the loaded record: %1 ms; one zoom step: %2 ms (goal < 50 ms)\n")
                   .arg(panMs, 0, 'f', 1).arg(zoomMs, 0, 'f', 1);
    }
    // Runs after the scope sections whatever the streaming time was, on plots of its own.
    plotFigures(out);
    return 0;
}
