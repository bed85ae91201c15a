/*
 * Draws four channels over one shared x axis, each on a hidden y axis of its own, and turns the
 * mouse into pan, zoom, waveform and cursor moves. Samples enter through appendPoint or
 * appendPoints, get their key from sampleCount and push the axis ranges along. A press chooses
 * interactionMode, moves act on it and the release resets it; while isSampling is set, only
 * cursors can be dragged. Two extra frame axes that do not zoom give the cursors their
 * coordinates. A timer records changed views in viewHistory for stepping back, and
 * sigUpdateScopeInfo tells listeners to refresh their read-outs.
 */
#include "qcustomplotwidget.h"

#include "channelgraph.h"
#include "fixedgridoverlay.h"
#include "tracerline.h"
#include "tracertag.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The tolerance is a millionth of the larger span, 0.001 for a span of 1000, so rounding in axis
// arithmetic does not count as a new view. The floor of 1e-9 takes over for very small spans, such
// as the initial 0.0002.
bool rangesClose(const QCPRange &a, const QCPRange &b)
{
    const double tol = qMax(1e-6 * qMax(std::abs(a.size()), std::abs(b.size())), 1e-9);
    return std::abs(a.lower - b.lower) < tol && std::abs(a.upper - b.upper) < tol;
}

QPoint roundedPos(const QMouseEvent *event)
{
    return event->localPos().toPoint();
}

} // namespace

bool ViewState::sameAs(const ViewState &other) const
{
    if (!rangesClose(key, other.key))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!rangesClose(values[i], other.values[i]))
            return false;
    }
    return true;
}

// The order matters: the value axes must exist before the graphs are attached to them, the graphs
// before their tags, and the ranges must be set before restartViewHistory stores them as the home
// view.
QCustomPlotWidget::QCustomPlotWidget(QWidget *parent) : QCustomPlot(parent)
{
    QCPAxisRect *rect = axisRect(0);
    yAxis->setObjectName(QStringLiteral("yAxis1"));
    yAxis2 = rect->addAxis(QCPAxis::atLeft);
    yAxis2->setObjectName(QStringLiteral("yAxis2"));
    yAxis3 = rect->addAxis(QCPAxis::atLeft);
    yAxis3->setObjectName(QStringLiteral("yAxis3"));
    yAxis4 = rect->addAxis(QCPAxis::atLeft);
    yAxis4->setObjectName(QStringLiteral("yAxis4"));
    // The frame axes keep fixed ranges, 0..1000 across and -1..1 upwards, while the data axes zoom
    // and pan. A cursor placed in these coordinates stays at its place on the screen.
    valueFrameAxis = rect->addAxis(QCPAxis::atLeft);
    keyFrameAxis = rect->addAxis(QCPAxis::atBottom);
    for (QCPAxis *axis : rect->axes())
        axis->setVisible(false);
    for (QCPAxis *axis : {yAxis, yAxis2, yAxis3, yAxis4})
        axis->setRange(-0.0001, 0.0001);
    keyFrameAxis->setRange(0, 1000);
    valueFrameAxis->setRange(-1, 1);
    // Hidden axes still reserve their margins; the data area is the whole rect.
    rect->setAutoMargins(QCP::msNone);
    rect->setMargins(QMargins(0, 0, 0, 0));

    for (int i = 0; i < 4; ++i)
        addChannelGraph();
    for (int i = 0; i < 4; ++i) {
        auto *tag = new TracerTag(this, TracerTagType::DataTag);
        tracerTags.append(tag);
        tag->setGraph(graph(i));
        tag->setVisible(false);
    }

    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes
                    | QCP::iSelectLegend);
    setBackground(QBrush(QColor(50, 50, 50)));
    restartViewHistory();

    cursorX1 = makeCursor("m_cursorline_x1", true, QStringLiteral(" x1"), Qt::AlignLeft | Qt::AlignTop);
    cursorX2 = makeCursor("m_cursorline_x2", true, QStringLiteral(" x2"), Qt::AlignLeft | Qt::AlignBottom);
    cursorY1 = makeCursor("m_cursorline_y1", false, QStringLiteral(" y1"), Qt::AlignLeft | Qt::AlignTop);
    cursorY2 = makeCursor("m_cursorline_y2", false, QStringLiteral(" y2"), Qt::AlignRight | Qt::AlignTop);
    mouseLine = new TracerLine(this, TracerLineType::VerticalLine);
    mouseLine->setObjectName(QStringLiteral("m_mouseMoveLine"));
    mouseLine->setVisible(false);
    mouseLine->hideLabel();

    setNoAntialiasingOnDrag(true);
    setPlottingHints(QCP::phFastPolylines);
    setAntialiasedElements(QCP::aeNone);
    // Graphs are antialiased by default of their own; force it off.
    setNotAntialiasedElements(QCP::aeAll);

    m_rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    m_rubberBand->hide();
    m_rubberBand->setStyleSheet(QStringLiteral(
        "QRubberBand { border: 1px solid #00FF00; border-style: solid; background-color: rgba(0, 255, 0, 30); }"));
    QPalette palette = m_rubberBand->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(0, 255, 0));
    m_rubberBand->setPalette(palette);

    // Only set up here: showEvent starts the timer and hideEvent stops it, so no views are
    // recorded while the plot is hidden.
    m_historyTimer = new QTimer(this);
    m_historyTimer->setInterval(700);
    connect(m_historyTimer, &QTimer::timeout, this, &QCustomPlotWidget::checkAndSaveState);

    m_overlay = new FixedGridOverlay(this);
    // Without this the overlay, which covers the data area, would take the mouse events that the
    // plot needs.
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->setAttribute(Qt::WA_NoSystemBackground);
    m_overlay->setAttribute(Qt::WA_TranslucentBackground);
    m_overlay->setFocusPolicy(Qt::NoFocus);
    m_overlay->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // Lowering it puts it below the other child widgets, such as the rubber band; as a child it is
    // still painted over the plot's own drawing.
    m_overlay->lower();
    m_overlay->show();

    setCursor(Qt::CrossCursor);
}

QCustomPlotWidget::~QCustomPlotWidget()
{
    // The items go with the plot; the line and tag objects only hold pointers.
    delete cursorX1;
    delete cursorX2;
    delete cursorY1;
    delete cursorY2;
    delete mouseLine;
    qDeleteAll(tracerTags);
}

// The channel number follows from the number of graphs already there, so the first four calls get
// yAxis to yAxis4 and a further one would share yAxis. The graph registers itself with the plot of
// its axes, which then owns it.
QCPGraph *QCustomPlotWidget::addChannelGraph()
{
    const int channel = graphCount() + 1;
    QCPAxis *valueAxis = valueAxisOf(channel);
    auto *graph = new ChannelGraph(xAxis, valueAxis ? valueAxis : yAxis);
    setupGraph(graph);
    return graph;
}

void QCustomPlotWidget::setupGraph(QCPGraph *graph)
{
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    graph->setLineStyle(QCPGraph::lsLine);
}

TracerLine *QCustomPlotWidget::makeCursor(const char *name, bool vertical, const QString &label,
                                          Qt::Alignment alignment)
{
    auto *line = new TracerLine(this, vertical ? TracerLineType::VerticalLine
                                               : TracerLineType::HorizontalLine);
    line->setObjectName(QString::fromLatin1(name));
    line->setLabelText(label);
    line->setLabelAlignment(alignment);
    line->setVisible(false);
    return line;
}

// Returns null outside 1..4; the loops over the channels use the result unchecked and must stay
// within that range.
QCPAxis *QCustomPlotWidget::valueAxisOf(int channel) const
{
    switch (channel) {
    case 1: return yAxis;
    case 2: return yAxis2;
    case 3: return yAxis3;
    case 4: return yAxis4;
    default: return nullptr;
    }
}

ViewState QCustomPlotWidget::currentView() const
{
    ViewState s;
    s.key = xAxis->range();
    for (int i = 0; i < 4; ++i)
        s.values[i] = valueAxisOf(i + 1)->range();
    return s;
}

// Only sets the ranges; the callers replot and emit the signal afterwards.
void QCustomPlotWidget::applyView(const ViewState &view)
{
    xAxis->setRange(view.key);
    for (int i = 0; i < 4; ++i)
        valueAxisOf(i + 1)->setRange(view.values[i]);
}

// ------------------------------------------------------------------ data

void QCustomPlotWidget::appendPoint(int channel, double value)
{
    // An unknown channel is ignored without advancing any count.
    if (channel < 1 || channel > 4 || graphCount() < channel)
        return;
    QCPGraph *g = graph(channel - 1);
    // The key is the channel's own running count and not a time, so each channel advances only
    // with its own samples.
    const double k = sampleCount[channel - 1];
    sampleCount[channel - 1] += 1;
    g->addData(k, value);

    // During a run the value axis follows the sample and no signal is sent for it; outside a run
    // the axis stays and listeners are told.
    if (isSampling)
        followWhileSampling(channel, value, value);
    else
        emit sigUpdateScopeInfo();
    followNewestKey(k);
    replaceCursorsAfterAppend();
}

void QCustomPlotWidget::appendPoints(int channel, const QVector<double> &values)
{
    // Does the same as appendPoint for a block, with one range adjustment and one signal instead
    // of one per sample.
    if (channel < 1 || channel > 4 || graphCount() < channel || values.isEmpty())
        return;
    QCPGraph *g = graph(channel - 1);
    QVector<QCPGraphData> points;
    points.reserve(values.size());
    double k = sampleCount[channel - 1];
    // Starting from an inverted pair means that a block holding nothing but NaN leaves lo above
    // hi, and the axis is then not moved.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (double v : values) {
        points.append(QCPGraphData(k, v));
        k += 1;
        lo = v < lo ? v : lo; // NaN compares false: skipped
        hi = v > hi ? v : hi;
    }
    sampleCount[channel - 1] = k;
    // The keys rise by one, so the container may be told that the block is sorted and need not
    // sort it.
    g->data()->add(points, true);

    if (isSampling) {
        if (lo <= hi)
            followWhileSampling(channel, lo, hi);
    } else {
        emit sigUpdateScopeInfo();
    }
    // After the loop k is the key of the next sample, so the newest one lies at k - 1.
    followNewestKey(k - 1);
    replaceCursorsAfterAppend();
}

// Shifts the value axis without changing its span, leaving a tenth of it free beyond the new
// extreme. On a range of 0..10 a value of 12 gives 3..13 and a value of -2 gives -3..7. When a
// block leaves the range on both sides, the upper side decides.
void QCustomPlotWidget::followWhileSampling(int channel, double lowest, double highest)
{
    QCPAxis *axis = graph(channel - 1)->valueAxis();
    const QCPRange r = axis->range();
    const double w = r.size();
    if (highest > r.upper)
        axis->setRange(highest + 0.1 * w - w, highest + 0.1 * w);
    else if (lowest < r.lower)
        axis->setRange(lowest - 0.1 * w, lowest + 0.9 * w);
}

void QCustomPlotWidget::followNewestKey(double key)
{
    // The newest sample stays at the right edge with the span kept, also
    // after the span was shrunk while sampling (then it jumps, not creeps).
    // The key, not the point count: the oldest points may have been dropped.
    const double overshoot = key - xAxis->range().upper;
    // With a range of 0..500, key 520 moves it to 20..520. A key inside the range or left of it
    // moves nothing.
    if (overshoot > 0)
        xAxis->setRange(xAxis->range().lower + overshoot, xAxis->range().upper + overshoot);
}

// The values take up 61.8 % of the result, centred: 0..10 becomes about -3.09..13.09. Without a
// span the size of the centre value stands in, so a constant 4 gives about 0.76..7.24, and a
// constant 0 uses a span of 1 and gives about -0.81..0.81.
QCPRange QCustomPlotWidget::fittedRange(double lower, double upper)
{
    const double c = (lower + upper) / 2;
    double s = upper - lower;
    // A span lost in the rounding of its centre counts as none.
    if (!(s > std::max(1e-12 * std::abs(c), 1e-250)))
        s = c != 0 ? std::abs(c) : 1.0;
    return QCPRange(c - s / 0.618 / 2, c + s / 0.618 / 2);
}

// Fits the axis to the whole record of the graph, not just the part in view. It returns false and
// leaves the axis alone when the graph has no usable values or the fitted range is not valid. The
// caller has to replot.
bool QCustomPlotWidget::fitValueAxis(QCPGraph *graph)
{
    bool found = false;
    const QCPRange values = graph->getValueRange(found, QCP::sdBoth, QCPRange());
    if (!found)
        return false;
    // The library refuses a zero-size range and keeps the old one, which may
    // lie nowhere near a constant trace; the fitted range always holds it.
    const QCPRange fitted = fittedRange(values.lower, values.upper);
    if (!QCPRange::validRange(fitted))
        return false;
    graph->valueAxis()->setRange(fitted);
    return true;
}

// Sets each visible cursor again at its own coordinates and puts its label back at its edge, so
// that appended samples do not displace them.
void QCustomPlotWidget::replaceCursorsAfterAppend()
{
    for (TracerLine *line : {cursorX1.data(), cursorX2.data(), cursorY1.data(), cursorY2.data()}) {
        if (line && line->isVisible()) {
            line->setPosition(line->x(), line->y());
            placeCursorLabel(line);
        }
    }
}

// Labels of a pair sit at opposite edges, x1 at the top and x2 at the bottom, y1 on the left and
// y2 on the right, so they stay readable when the two lines come close together.
void QCustomPlotWidget::placeCursorLabel(TracerLine *line)
{
    if (!line)
        return;
    const QCPRange k = keyFrameAxis->range();
    const QCPRange v = valueFrameAxis->range();
    if (line == cursorX1)
        line->setLabelPosition(line->x(), v.upper);
    else if (line == cursorX2)
        line->setLabelPosition(line->x(), v.lower);
    else if (line == cursorY1)
        line->setLabelPosition(k.lower, line->y());
    else if (line == cursorY2)
        line->setLabelPosition(k.upper, line->y());
}

void QCustomPlotWidget::clearData()
{
    for (int i = 0; i < graphCount(); ++i) {
        graph(i)->data()->clear();
        // The data is cleared through the container, behind the graph's back, so the graph must be
        // told that its summary no longer holds.
        if (auto *g = qobject_cast<ChannelGraph *>(graph(i)))
            g->invalidateSummary();
    }
    replot(rpRefreshHint);
    // The next sample of each channel gets key 0 again, which is why the x axis returns to the
    // span starting at 0.
    sampleCount = {{0, 0, 0, 0}};
    xAxis->setRange(0, sampleSpan, Qt::AlignLeft);
    // Comes last so that the reset x range is part of the new home view. The value axes keep their
    // ranges and enter it as they are.
    restartViewHistory();
}

// Gives the value of the stored sample closest to key, without interpolation. Outside the record
// it is the first or last sample, and halfway between two the earlier one: with keys 1 and 2, key
// 1.5 picks 1. Without samples it returns false and leaves value unset.
bool QCustomPlotWidget::nearestSample(const QCPGraph *graph, double key, double *value)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    if (data->isEmpty())
        return false;
    // Keys are sorted: binary search for the first key at or above, then
    // compare with the one before it.
    auto it = data->findBegin(key, false);
    if (it == data->constEnd()) {
        *value = (data->constEnd() - 1)->value;
        return true;
    }
    if (it != data->constBegin()) {
        auto before = it - 1;
        if (std::abs(before->key - key) <= std::abs(it->key - key))
            it = before;
    }
    *value = it->value;
    return true;
}

// -------------------------------------------------------------- view history

void QCustomPlotWidget::restartViewHistory()
{
    // The current view becomes both the home view and the only history entry, so stepping back
    // cannot go past it.
    homeView = currentView();
    viewHistory.clear();
    viewHistory.append(homeView);
}

void QCustomPlotWidget::restoreHomeView()
{
    // Resetting the history along with the view keeps a later step back from returning to a view
    // from before the reset.
    applyView(homeView);
    viewHistory.clear();
    viewHistory.append(homeView);
    replot(rpRefreshHint);
    emit sigUpdateScopeInfo();
}

// The last entry stands for the view on screen, so it is removed first and the one before it
// applied. The oldest entry remains, and with only that one left the call does nothing.
void QCustomPlotWidget::stepBackView()
{
    if (viewHistory.size() <= 1)
        return;
    viewHistory.removeLast();
    applyView(viewHistory.last());
    replot(rpRefreshHint);
    emit sigUpdateScopeInfo();
}

// Runs on the timer, so a long pan or wheel zoom is recorded at intervals and not for each event.
// An unchanged view adds nothing.
void QCustomPlotWidget::checkAndSaveState()
{
    const ViewState s = currentView();
    if (!viewHistory.isEmpty() && s.sameAs(viewHistory.last()))
        return;
    viewHistory.append(s);
    // The oldest views go first when the list is full. The home view is held separately in
    // homeView, so it can still be restored then.
    while (viewHistory.size() > MaxHistory)
        viewHistory.removeFirst();
}

// --------------------------------------------------------------- settings

void QCustomPlotWidget::setMouseLineVisible(bool on)
{
    if (!mouseLine)
        return;
    if (on) {
        const QCPRange k = keyFrameAxis->range();
        mouseLine->setVisible(true);
        mouseLine->hideLabel();
        // Starts a third of the way across in frame coordinates, at 330 of 0..1000, until the next
        // mouse move takes the line along.
        mouseLine->setPosition(k.lower + 0.33 * k.size(), 0);
    } else {
        mouseLine->setVisible(false);
    }
    replot(rpRefreshHint);
}

void QCustomPlotWidget::setSampleMode(const QString &mode)
{
    // In the mode named Computer the tags show the sample index as x; in the others they show the
    // time computed from the sample period.
    showTimeInTags = mode != QLatin1String("Computer");
}

void QCustomPlotWidget::setLineColor(QColor color, int lineNum)
{
    if (lineNum < 1 || lineNum > 4 || graphCount() < lineNum)
        return;
    graph(lineNum - 1)->setPen(QPen(color, 2.0, Qt::SolidLine));
    replot(rpRefreshHint);
}

void QCustomPlotWidget::setLineVisible(int lineNum, bool isVisible)
{
    if (lineNum < 1 || lineNum > 4 || graphCount() < lineNum)
        return;
    // Replots only on a real change, so callers may set the same state repeatedly at no cost.
    if (graph(lineNum - 1)->visible() != isVisible) {
        graph(lineNum - 1)->setVisible(isVisible);
        replot(rpRefreshHint);
    }
}

void QCustomPlotWidget::setTagVisible(int lineNum, bool isVisible)
{
    if (lineNum < 1 || lineNum > 4 || tracerTags.size() < lineNum)
        return;
    tracerTags.at(lineNum - 1)->setVisible(isVisible);
    replot(rpRefreshHint);
}

void QCustomPlotWidget::setPointMarkers(quint8 graphIndex, bool on)
{
    if (graphIndex >= graphCount())
        return;
    QCPGraph *g = graph(graphIndex);
    if (on) {
        // The marker takes the colour that the line's pen has when the markers are switched on.
        const QColor color = g->pen().color();
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(color, 4), QBrush(color), 5));
    } else {
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    }
    replot(rpRefreshHint);
}

void QCustomPlotWidget::hideRubberBand()
{
    m_rubberBand->hide();
}

// The period text must end in a two-letter unit, which is cut off before the number is read. With
// ms the number is multiplied by 1000 and otherwise taken as microseconds: "2ms" at key 30 gives
// 60000 us, shown as 60ms.
void QCustomPlotWidget::updateTagText(TracerTag *tag, double key, double value)
{
    QString periodText = samplePeriodText;
    double period = periodText.left(periodText.size() - 2).toDouble();
    if (periodText.contains(QLatin1String("ms")))
        period *= 1000;
    const QString x = showTimeInTags ? formatTimeMicroseconds(period * key)
                                     : QString::number(key, 'f', 2);
    tag->setText(QStringLiteral("x:%1\ny:%2").arg(x, QString::number(value, 'f', 2)), Qt::black);
}

QString QCustomPlotWidget::formatTimeMicroseconds(double t)
{
    // Only the whole part is tested, so 1000.5 also prints as 1ms. Zero is a multiple as well and
    // prints as 0ms.
    const long long whole = static_cast<long long>(std::trunc(t));
    if (whole % 1000 == 0)
        return QString::number(t / 1000, 'f', 0) + QStringLiteral("ms");
    QString unit = QStringLiteral("us");
    // Other times move to a larger unit only from 100000 up, at most twice: 1500 stays 1500.0us,
    // 250500 becomes 250.5ms and 123456789 becomes 123.5s.
    for (int i = 0; i < 2 && std::abs(t) >= 100000; ++i) {
        t /= 1000;
        unit = i == 0 ? QStringLiteral("ms") : QStringLiteral("s");
    }
    return QString::number(t, 'f', 1) + unit;
}

void QCustomPlotWidget::showOscilloscopeHelp()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Oscilloscope Help"));
    dialog.resize(600, 400);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.setStyleSheet(QStringLiteral("QDialog { background-color: white; border: 2px solid #ccc; }"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(&dialog);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral(
        "QLabel { color: black; background-color: white; font-size: 11pt; padding: 20px; }"));
    const QStringList lines{
        tr("Oscilloscope Operation Guide"), QString(), tr("Mouse Operations:"),
        tr("1. Left Click + Drag (on waveform): Click any point on waveform and drag - that point will precisely follow mouse cursor for vertical positioning"),
        tr("2. Left Click + Drag (empty area): Pan view"), tr("3. Right Click + Drag: Rectangle zoom selection"),
        tr("4. Right Click: Return to previous view"), tr("5. Ctrl + Right Click: Return to initial view"), QString(),
        tr("Waveform Interaction:"), tr("1. Mouse Hover: Waveform becomes bold for easy identification"),
        tr("2. Cursor Change: Shows vertical resize cursor when hovering over waveform"),
        tr("3. Precise Drag: Click any point on waveform - that exact point will track mouse cursor position"),
        QString(), tr("Mouse Wheel Operations:"), tr("1. Mouse Wheel: Zoom in/out"),
        tr("2. Ctrl + Wheel: Zoom X-axis only"), tr("3. Shift + Wheel: Zoom Y-axis only"), QString(),
        tr("Oscilloscope display instructions:"), tr("The Y-axis scale is represented using scientific notation,"),
        tr("For instance, the current channel 2.00E-01 indicates that each division of the Y-axis height corresponds to (2 * 10^-1) A"),
        tr("The Y-axis offset is based on the horizontal axis of the oscilloscope center as a reference")};
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    label->setText(text);
    layout->addWidget(label);
    // The dialog is modal, but exec runs an event loop of its own, so timers and other events go
    // on being handled while it is open. Its layout and label are its children and go with it.
    dialog.exec();
}

// ------------------------------------------------------------------ mouse

int QCustomPlotWidget::findGraphNear(const QPoint &pos) const
{
    // While a zoom rectangle is being drawn no waveform may react to the pointer.
    if (interactionMode == PlotInteraction::RubberBandZoom)
        return -1;
    const double keyX = xAxis->pixelToCoord(pos.x());
    int best = -1;
    // Only a vertical distance below 20 pixels counts, measured to the sample nearest in x rather
    // than to the line between samples. The closest graph wins, and of two equally close the one
    // with the lower index.
    double bestDistance = 20;
    for (int i = 0; i < graphCount(); ++i) {
        const QCPGraph *g = graph(i);
        double v = 0;
        if (!g->visible() || !nearestSample(g, keyX, &v))
            continue;
        const double d = std::abs(g->valueAxis()->coordToPixel(v) - pos.y());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// There is room for one saved pen, so a highlighted graph must be switched off before another is
// switched on. Switching off a graph that is not the highlighted one does nothing.
void QCustomPlotWidget::setGraphHighlighted(int index, bool on)
{
    if (index < 0 || index >= graphCount())
        return;
    QCPGraph *g = graph(index);
    if (on) {
        m_savedPen = g->pen();
        m_highlightedGraph = g;
        QPen pen = m_savedPen;
        // A line of width 2 becomes 4 wide; thin lines get at least 3.
        pen.setWidthF(qMax(3.0, pen.widthF() + 2));
        g->setPen(pen);
    } else if (m_highlightedGraph == g) {
        g->setPen(m_savedPen);
        m_highlightedGraph = nullptr;
    }
}

// The reach is a share of the frame: 0.5 % of its width for a vertical line and 2 % of its height
// for a horizontal one, about 5 pixels in a plot 1000 wide and 8 in one 400 high. A hidden line is
// never in reach.
bool QCustomPlotWidget::inReach(TracerLine *line, double fx, double fy) const
{
    if (!line || !line->isVisible())
        return false;
    if (line->type() == TracerLineType::VerticalLine)
        return std::abs(fx - line->x()) < 0.005 * keyFrameAxis->range().size();
    return std::abs(fy - line->y()) < 0.02 * valueFrameAxis->range().size();
}

// Draws a line in reach thick and remembers it as the hovered one. A line out of reach clears that
// memory only if it was the hovered one itself, so checking one line cannot drop another's hover.
void QCustomPlotWidget::updateCursorHover(TracerLine *line, double fx, double fy)
{
    if (!line)
        return;
    const QColor green(QStringLiteral("#00ff00"));
    if (inReach(line, fx, fy)) {
        line->setPen(QPen(green, 3, Qt::SolidLine));
        m_hoveredCursor = line;
    } else {
        line->setPen(QPen(green, 1, Qt::SolidLine));
        if (m_hoveredCursor == line)
            m_hoveredCursor = nullptr;
    }
    line->setLabelColor(green);
}

// A hovered cursor takes precedence over a highlighted waveform. The cross returns only with no
// interaction under way, so a pan or zoom keeps the shape it has set.
void QCustomPlotWidget::updatePointerShape()
{
    if (m_hoveredCursor) {
        const bool vertical = m_hoveredCursor == cursorX1 || m_hoveredCursor == cursorX2;
        setCursor(vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    } else if (m_highlightedGraph) {
        setCursor(Qt::SizeVerCursor);
    } else if (interactionMode == PlotInteraction::None) {
        setCursor(Qt::CrossCursor);
    }
}

void QCustomPlotWidget::wheelEvent(QWheelEvent *event)
{
    if (isSampling)
        return;
    // One notch up gives a factor of about 0.87 and so zooms in, one notch down gives 1.15.
    // Scaling is done around the centre of each axis, not around the pointer.
    const double f = std::pow(1.15, -event->angleDelta().y() / 120.0);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Shift alone leaves out the x axis and Ctrl alone the value axes; with both keys or neither,
    // all axes are scaled.
    const bool keys = !(shift && !ctrl);
    const bool values = !(ctrl && !shift);
    if (keys)
        xAxis->scaleRange(f, xAxis->range().center());
    if (values) {
        for (int c = 1; c <= 4; ++c)
            valueAxisOf(c)->scaleRange(f, valueAxisOf(c)->range().center());
    }
    replot(rpRefreshHint);
    emit sigUpdateScopeInfo();
}

// The base handler is not called, so the library's own dragging and selecting do not start beside
// the modes chosen here.
void QCustomPlotWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = roundedPos(event);
    if (event->button() == Qt::RightButton) {
        if (isSampling)
            return;
        m_pressPos = pos;
        // 1 means pressed and 2 means that the rectangle is being drawn. The release uses this to
        // tell a zoom from a click.
        m_rightState = 1;
        if (event->modifiers() & Qt::ControlModifier) {
            restoreHomeView();
            return;
        }
        interactionMode = PlotInteraction::RubberBandZoom;
        setCursor(Qt::PointingHandCursor);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const double fx = keyFrameAxis->pixelToCoord(pos.x());
    const double fy = valueFrameAxis->pixelToCoord(pos.y());
    // Being hovered is not enough: the press must also be in reach of the line, since the hover
    // may date from an earlier move.
    const bool isCursor = m_hoveredCursor
                          && (m_hoveredCursor == cursorX1 || m_hoveredCursor == cursorX2
                              || m_hoveredCursor == cursorY1 || m_hoveredCursor == cursorY2);
    // During a run the axes follow the samples, so panning, waveform drags and zooming stay off
    // and only a cursor can be picked up.
    if (isSampling) {
        if (isCursor && inReach(m_hoveredCursor, fx, fy)) {
            m_pressPos = pos;
            interactionMode = PlotInteraction::CursorDrag;
            updatePointerShape();
        }
        return;
    }
    m_pressPos = pos;
    // Pan is the fallback; a cursor in reach or, failing a hovered cursor, a waveform near the
    // pointer replaces it below.
    interactionMode = PlotInteraction::Pan;
    if (m_hoveredCursor) {
        if (isCursor && inReach(m_hoveredCursor, fx, fy)) {
            interactionMode = PlotInteraction::CursorDrag;
            const bool vertical = m_hoveredCursor == cursorX1 || m_hoveredCursor == cursorX2;
            setCursor(vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        } else {
            setCursor(Qt::ClosedHandCursor);
        }
        return;
    }
    const int g = findGraphNear(pos);
    if (g >= 0) {
        interactionMode = PlotInteraction::WaveformDrag;
        m_draggedGraphIndex = g;
        m_draggedGraph = graph(g);
        // The range at the press is kept because the whole drag is computed from it, which ties
        // the grabbed point to the pointer without rounding drift.
        m_dragStartRange = m_draggedGraph->valueAxis()->range();
        m_dragStartY = pos.y();
        setCursor(Qt::SizeVerCursor);
    } else {
        setCursor(Qt::ClosedHandCursor);
    }
}

void QCustomPlotWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = roundedPos(event);
    const bool rightBand = (event->buttons() & Qt::RightButton)
                           && interactionMode == PlotInteraction::RubberBandZoom;
    if (!rightBand)
        QCustomPlot::mouseMoveEvent(event);
    if (!m_mouseMoveEnabled)
        return;

    const double keyX = xAxis->pixelToCoord(pos.x());
    const double fx = keyFrameAxis->pixelToCoord(pos.x());
    const double fy = valueFrameAxis->pixelToCoord(pos.y());
    const bool left = event->buttons() & Qt::LeftButton;

    // The first line in reach becomes the hovered one and ends the search. From then on only that
    // line is checked until the pointer leaves it, so crossing cursors do not take the hover from
    // each other.
    if (interactionMode == PlotInteraction::None && !left) {
        if (!m_hoveredCursor) {
            for (TracerLine *line : {cursorX1.data(), cursorX2.data(), cursorY1.data(), cursorY2.data()}) {
                updateCursorHover(line, fx, fy);
                if (m_hoveredCursor)
                    break;
            }
        } else {
            updateCursorHover(m_hoveredCursor, fx, fy);
        }
    }
    if (!isSampling)
        updatePointerShape();

    // A hidden or empty channel keeps the dashes; the list has four entries in any case.
    QStringList channelValues{QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--"),
                              QStringLiteral("--")};
    const QCPRange keyRange = xAxis->range();
    for (int i = 0; i < qMin(4, graphCount()); ++i) {
        QCPGraph *g = graph(i);
        TracerTag *tag = i < tracerTags.size() ? tracerTags.at(i) : nullptr;
        if (tag) {
            tag->setPen(QPen(g->pen().color(), 1.5));
            tag->setGraph(g);
        }
        double v = 0;
        if (!g->visible() || !nearestSample(g, keyX, &v))
            continue;
        channelValues[i] = QString::number(v, 'f', 2);
        if (tag) {
            updateTagText(tag, keyX, v);
            // In the last ninth of the visible range, beyond 800 when it shows 0..900, the tag
            // goes to the left of the position so that it is not cut off at the right edge.
            if (keyX > keyRange.upper - std::abs(keyRange.size()) / 9)
                tag->updatePositionLeft(keyX, v);
            else
                tag->updatePosition(keyX, v);
        }
    }

    if (left) {
        const bool moveMode = interactionMode == PlotInteraction::Pan
                              || interactionMode == PlotInteraction::WaveformDrag;
        // A run may have started in the middle of a drag; the axes then belong to the samples and
        // the move is dropped.
        if (moveMode && isSampling)
            return;
        bool moved = true;
        if (interactionMode == PlotInteraction::Pan) {
            const int dx = pos.x() - m_pressPos.x();
            const int dy = pos.y() - m_pressPos.y();
            if (std::abs(dx) + std::abs(dy) > 2) {
                setCursor(Qt::ClosedHandCursor);
                // Moves by the step since the last handled position, scaled from pixels to axis
                // units: 10 pixels to the right in a width of 1000 shift a range of 500 by -5, so
                // the curves follow the pointer. The y term has the opposite sign because pixel
                // rows count downwards.
                xAxis->moveRange((m_pressPos.x() - pos.x()) * xAxis->range().size() / qMax(1, width()));
                for (int c = 1; c <= 4; ++c) {
                    QCPAxis *axis = valueAxisOf(c);
                    axis->moveRange((pos.y() - m_pressPos.y()) * axis->range().size() / qMax(1, height()));
                }
                emit sigUpdateScopeInfo();
            } else {
                // Small jitters move nothing and do not advance the press position.
                moved = false;
            }
        } else if (interactionMode == PlotInteraction::CursorDrag) {
            if (m_hoveredCursor && m_hoveredCursor->isVisible()) {
                // Cursors are placed in frame coordinates, which works during a run too, while the
                // data axes are moving.
                m_hoveredCursor->setPosition(fx, fy);
                placeCursorLabel(m_hoveredCursor);
            }
            if (!isSampling)
                emit sigUpdateScopeInfo();
        } else if (interactionMode == PlotInteraction::WaveformDrag && m_draggedGraph) {
            QCPAxis *axis = m_draggedGraph->valueAxis();
            // A distance: dragging down moves the grabbed point down.
            const double pixels = std::abs(axis->coordToPixel(m_dragStartRange.upper)
                                           - axis->coordToPixel(m_dragStartRange.lower));
            // A plot without height has no scale to divide by. Otherwise, with 0..10 over 400
            // pixels, 40 pixels down give 1..11, and the curve moves down by the same distance.
            if (pixels != 0) {
                const double k = m_dragStartRange.size() / pixels;
                const double dy = pos.y() - m_dragStartY;
                axis->setRange(m_dragStartRange.lower + dy * k, m_dragStartRange.upper + dy * k);
            }
        }
        if (moved) {
            emit sigUpdateScopeInfo();
            // Panning works in steps and needs the new base position. A waveform drag works from
            // its start values and must not have it moved.
            if (interactionMode != PlotInteraction::WaveformDrag)
                m_pressPos = pos;
        }
    }

    if ((event->buttons() & Qt::RightButton) && interactionMode == PlotInteraction::RubberBandZoom) {
        const int dist = std::abs(pos.x() - m_pressPos.x()) + std::abs(pos.y() - m_pressPos.y());
        // Up to 4 pixels count as a click with an unsteady hand, and no rectangle appears. The
        // release uses the same limit.
        if (dist > 4) {
            if (m_rightState != 2) {
                m_rightState = 2;
                m_rubberOrigin = m_pressPos;
                m_rubberBand->setGeometry(QRect(m_rubberOrigin, QSize()));
                m_rubberBand->show();
                setCursor(Qt::PointingHandCursor);
            }
            m_rubberBand->setGeometry(QRect(m_rubberOrigin, pos).normalized());
        }
    }

    // Move events that repeat the last position are not passed on, which spares the listeners the
    // work of updating their read-outs.
    if (pos != m_lastMovePos) {
        m_lastMovePos = pos;
        emit sigMouseMoveLineData(fx, channelValues);
        if (mouseLine && mouseLine->isVisible())
            mouseLine->setPosition(fx, 0);
    }

    if (!isSampling && interactionMode == PlotInteraction::None) {
        const int hovered = findGraphNear(pos);
        // The old graph gets its pen back before the new one is highlighted, as there is only one
        // saved pen. The plot is redrawn only when the hovered graph changes.
        if (hovered != m_hoveredGraph) {
            if (m_hoveredGraph >= 0)
                setGraphHighlighted(m_hoveredGraph, false);
            m_hoveredGraph = hovered;
            if (hovered >= 0)
                setGraphHighlighted(hovered, true);
            replot(rpRefreshHint);
        }
    } else {
        // With a run or a drag under way the hover code is skipped, so lines that may have moved
        // need a redraw from here.
        const bool anyLine = (mouseLine && mouseLine->isVisible())
                             || (cursorX1 && cursorX1->isVisible()) || (cursorX2 && cursorX2->isVisible())
                             || (cursorY1 && cursorY1->isVisible()) || (cursorY2 && cursorY2->isVisible());
        if (anyLine)
            replot(rpRefreshHint);
    }
}

void QCustomPlotWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = roundedPos(event);
    if (event->button() == Qt::RightButton) {
        if (isSampling)
            return;
        // A release well away from the press zooms if the rectangle was shown; one within 4 pixels
        // is a click and steps back one view. With Ctrl held it does neither, as the press has
        // already restored the home view.
        const int dist = std::abs(pos.x() - m_pressPos.x()) + std::abs(pos.y() - m_pressPos.y());
        if (dist > 4 && m_rightState == 2)
            rubberBandZoom(pos);
        else if (dist <= 4 && !(event->modifiers() & Qt::ControlModifier))
            stepBackView();
        m_rightState = 0;
        interactionMode = PlotInteraction::None;
        m_rubberBand->hide();
        setCursor(Qt::CrossCursor);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // The press could only have started a cursor drag during a run, so that is the only mode to
    // end here.
    if (isSampling) {
        if (interactionMode == PlotInteraction::CursorDrag) {
            interactionMode = PlotInteraction::None;
            updatePointerShape();
            emit sigUpdateScopeInfo();
        }
        return;
    }
    interactionMode = PlotInteraction::None;
    m_draggedGraph = nullptr;
    m_draggedGraphIndex = -1;
    updatePointerShape();
}

// Sets all axes to the part of the plot inside the rectangle. One whose sides differ by 8 pixels
// or less in either direction is ignored.
void QCustomPlotWidget::rubberBandZoom(const QPoint &releasePos)
{
    if (!m_rubberBand->isVisible())
        return;
    m_rubberBand->hide();
    const QRect r = QRect(m_pressPos, releasePos).normalized();
    if (r.right() - r.left() <= 8 || r.bottom() - r.top() <= 8)
        return;
    // Both ends are read before the axis is changed, since pixelToCoord uses the range in force at
    // that moment.
    double kmin = xAxis->pixelToCoord(r.left());
    double kmax = xAxis->pixelToCoord(r.right());
    if (kmin > kmax)
        std::swap(kmin, kmax);
    // Over an empty stretch, a selection narrower than 1 % of the visible x range is refused, so
    // the view cannot be zoomed into nothing by a small rectangle. Where it overlaps the key span
    // of a visible graph, any width is accepted.
    bool overData = false;
    for (int i = 0; i < qMin(4, graphCount()); ++i) {
        const QCPGraph *g = graph(i);
        if (!g->visible() || g->dataCount() == 0)
            continue;
        const double first = g->data()->constBegin()->key;
        const double last = (g->data()->constEnd() - 1)->key;
        if (first <= kmax && last >= kmin) {
            overData = true;
            break;
        }
    }
    if (!overData && kmax - kmin < 0.01 * std::abs(xAxis->range().size()))
        return;
    xAxis->setRange(kmin, kmax);
    for (int c = 1; c <= 4; ++c) {
        QCPAxis *axis = valueAxisOf(c);
        // Each value axis reads the same two pixel rows in its own scale, so all four channels are
        // enlarged alike. The swap covers an axis that runs downwards.
        double lo = axis->pixelToCoord(r.bottom());
        double hi = axis->pixelToCoord(r.top());
        if (lo > hi)
            std::swap(lo, hi);
        axis->setRange(lo, hi);
    }
    replot(rpRefreshHint);
    emit sigUpdateScopeInfo();
}

void QCustomPlotWidget::enterEvent(QEvent *event)
{
    QCustomPlot::enterEvent(event);
    setCursor(Qt::CrossCursor);
}

void QCustomPlotWidget::leaveEvent(QEvent *event)
{
    QCustomPlot::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
    // A highlighted waveform must get its normal pen back here, since no further move events will
    // arrive to do it.
    if (m_hoveredGraph >= 0 || m_highlightedGraph) {
        setGraphHighlighted(m_hoveredGraph, false);
        m_hoveredGraph = -1;
        replot(rpRefreshHint);
    }
    // With the mouse line hidden there is no position left to report, so the read-outs are
    // blanked. While the line is visible they keep the values at its place.
    if (mouseLine && !mouseLine->isVisible()) {
        const QString none = QStringLiteral("--");
        emit sigMouseMoveLineData(0, {none, none, none, none});
    }
}

void QCustomPlotWidget::showEvent(QShowEvent *event)
{
    QCustomPlot::showEvent(event);
    m_historyTimer->start();
    fitOverlay();
}

void QCustomPlotWidget::hideEvent(QHideEvent *event)
{
    QCustomPlot::hideEvent(event);
    m_historyTimer->stop();
}

void QCustomPlotWidget::resizeEvent(QResizeEvent *event)
{
    // The base class lays out the axis rect for the new size; the overlay copies that rect and so
    // has to come second.
    QCustomPlot::resizeEvent(event);
    fitOverlay();
}

// Keeps the grid exactly over the axis rect, which fills the plot as its margins are zero. It is
// lowered again each time so that it stays under the other child widgets.
void QCustomPlotWidget::fitOverlay()
{
    if (!m_overlay)
        return;
    m_overlay->setGeometry(axisRect(0)->rect());
    m_overlay->lower();
    m_overlay->show();
}
