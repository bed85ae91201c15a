#ifndef QCUSTOMPLOTWIDGET_H
#define QCUSTOMPLOTWIDGET_H

#include <QPointer>
#include <QRubberBand>
#include <QTimer>

#include <array>

#include <qcustomplot.h>

class FixedGridOverlay;
class TracerLine;
class TracerTag;

enum class PlotInteraction { None = 0, Pan = 1, CursorDrag = 2, RubberBandZoom = 3, WaveformDrag = 4 };

// The key range and the four channel value ranges.
struct ViewState
{
    QCPRange key;
    std::array<QCPRange, 4> values;
    bool sameAs(const ViewState &other) const;
};

// The live plot: four channels against the sample index, each on its own
// hidden value axis, with its own mouse handling (zoom, rubber band, view
// history, pan, waveform drag, cursor lines, values under the mouse).
class QCustomPlotWidget : public QCustomPlot
{
    Q_OBJECT
public:
    explicit QCustomPlotWidget(QWidget *parent = nullptr);
    ~QCustomPlotWidget() override;

    // A graph for the next channel (1..4) on its value axis, drawn as a channel.
    QCPGraph *addChannelGraph();
    void appendPoint(int channel, double value);
    // Many samples of one channel at once; the same result as appendPoint
    // for each, without the per-point work.
    void appendPoints(int channel, const QVector<double> &values);
    void clearData();
    void restartViewHistory();
    void restoreHomeView();
    void stepBackView();
    void setMouseLineVisible(bool on);
    void setSampleMode(const QString &mode);
    void showOscilloscopeHelp();
    void setPointMarkers(quint8 graphIndex, bool on);
    void hideRubberBand();
    void setInteractive(bool on) { m_mouseMoveEnabled = on; }

    QCPAxis *valueAxisOf(int channel) const; // channel 1..4
    // The range in which samples from lower to upper fill 61.8 % of the
    // height about their centre. A constant (or a single sample) has no span
    // of its own: it is centred in a range of its own magnitude (1 for 0).
    static QCPRange fittedRange(double lower, double upper);
    // Fits the graph's value axis to all its samples; false, and the axis
    // left alone, when there is nothing finite to fit.
    bool fitValueAxis(QCPGraph *graph);
    ViewState currentView() const;
    void applyView(const ViewState &view);
    int findGraphNear(const QPoint &pos) const;
    void setGraphHighlighted(int index, bool on);
    void updateTagText(TracerTag *tag, double key, double value);
    static QString formatTimeMicroseconds(double t);
    // The sample of a graph whose key is nearest the given key (the first of
    // equals); false for an empty graph.
    static bool nearestSample(const QCPGraph *graph, double key, double *value);

    QCPAxis *yAxis3 = nullptr;
    QCPAxis *yAxis4 = nullptr;
    QCPAxis *keyFrameAxis = nullptr;
    QCPAxis *valueFrameAxis = nullptr;
    PlotInteraction interactionMode = PlotInteraction::None;
    QList<ViewState> viewHistory;
    ViewState homeView;
    QList<TracerTag *> tracerTags;
    bool isSampling = false;
    bool showTimeInTags = false;
    QString samplePeriodText = QStringLiteral("62.5us");
    QPointer<TracerLine> cursorX1;
    QPointer<TracerLine> cursorX2;
    QPointer<TracerLine> cursorY1;
    QPointer<TracerLine> cursorY2;
    QPointer<TracerLine> mouseLine;
    std::array<double, 4> sampleCount{{0, 0, 0, 0}};
    double sampleSpan = 500;
    static constexpr int MaxHistory = 50;

signals:
    void sigUpdateScopeInfo();
    void sigMouseMoveLineData(double x, QStringList channelValues);

public slots:
    void setLineColor(QColor color, int lineNum);
    void setLineVisible(int lineNum, bool isVisible);
    void setTagVisible(int lineNum, bool isVisible);
    void checkAndSaveState();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    TracerLine *makeCursor(const char *name, bool vertical, const QString &label,
                           Qt::Alignment alignment);
    void placeCursorLabel(TracerLine *line);
    void replaceCursorsAfterAppend();
    bool inReach(TracerLine *line, double fx, double fy) const;
    void updateCursorHover(TracerLine *line, double fx, double fy);
    void updatePointerShape();
    void rubberBandZoom(const QPoint &releasePos);
    void fitOverlay();
    void setupGraph(QCPGraph *graph);
    void followWhileSampling(int channel, double lowest, double highest);
    void followNewestKey(double key);

    QPoint m_pressPos;
    QPointer<TracerLine> m_hoveredCursor;
    int m_hoveredGraph = -1;
    QCPGraph *m_highlightedGraph = nullptr;
    QPen m_savedPen;
    int m_draggedGraphIndex = -1;
    QCPGraph *m_draggedGraph = nullptr;
    QCPRange m_dragStartRange;
    int m_dragStartY = 0;
    QRubberBand *m_rubberBand = nullptr;
    QPoint m_rubberOrigin;
    int m_rightState = 0;
    QTimer *m_historyTimer = nullptr;
    FixedGridOverlay *m_overlay = nullptr;
    bool m_mouseMoveEnabled = true;
    QPoint m_lastMovePos{-1, -1};
};

#endif // QCUSTOMPLOTWIDGET_H
