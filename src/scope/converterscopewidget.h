#ifndef CONVERTERSCOPEWIDGET_H
#define CONVERTERSCOPEWIDGET_H

#include <QVector>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QScrollArea;
class QTimer;
class OverviewPlot;
class QCustomPlotWidget;
class ScientificDoubleSpinBox;
class ScopeSequence;
class QCPAxis;

namespace Ui {
class ConverterScopeWidget;
}

// The live scope: up to four dictionary parameters sampled by the drive and
// streamed over the serial link, plotted live, browsed with cursors, zoom and
// the overview strip, saved to and loaded from wave files. One process-wide
// window that sub-windows only frame.
class ConverterScopeWidget : public QWidget
{
    Q_OBJECT
public:
    static ConverterScopeWidget *instance();
    explicit ConverterScopeWidget(QWidget *parent = nullptr);
    ~ConverterScopeWidget() override;

    // Samples kept per run, all channels together: more than ten minutes of
    // the line's full rate at 115200 baud (about 5,400 samples a second).
    // Beyond it the oldest samples are dropped, and the user is told once.
    static constexpr int DefaultSampleLimit = 4000000;
    void setSampleLimit(int limit) { m_sampleLimit = limit; }
    int sampleLimit() const { return m_sampleLimit; }

    static const char *defaultColor(int channel); // channel 1..4

    // Per channel 1..4 (index 0..3): the samples on the plot, in arrival
    // order, and, while the zoom detail view is used or after a file load,
    // the whole record. Kept as numbers: the display text of a sample is
    // read once, by the channel's display base, when it arrives.
    std::array<QVector<double>, 4> channelValues;
    std::array<QVector<double>, 4> recordValues;
    QTimer *replotTimer = nullptr;
    double xPerGrid = 50;

    // Operations (called by the window's own slots and by tests).
    void fillChannelCombos();
    void loadChannelSettings();
    void saveChannelSettings();
    void updateUnitLabels(int channel);
    void rescaleValueAxes();
    void enterScopeMode();
    void leaveScopeMode();
    void sendStartCommand();
    void sendChannelSelection();
    bool checkDuplicateChannels();
    void setSamplingControlsEnabled(bool enabled);
    void fillSampleRateCombo();
    void updateSampleRateEnabled();
    void resetForSampling();
    void clearScopeData();
    void setLiveMode(bool live);
    void exitZoomMode();
    uint channelKey(int channel) const;
    // A received display text as a number, by the display base of the
    // channel's parameter ("HEX": hexadecimal); 0 when it is none.
    double sampleValue(int channel, const QString &text) const;
    bool isSampling() const { return m_running; }
    bool isLiveMode() const;

public slots:
    void onChannelStateChanged();
    void onChannelParamTextChanged();
    void onStartButtonClicked();
    void onStopScopeSampling();
    void onConnectionStateChanged();
    void onZoomButtonClicked();
    void onPreviewWindowChanged(double start, double end);
    void changeLanguage();
    void updateColor(QColor color, int channel);
    void onTracerlineButtonClicked();
    void onX1ButtonClicked();
    void onX2ButtonClicked();
    void onY1ButtonClicked();
    void onY2ButtonClicked();
    void onHorizontalExpandButtonClicked();
    void onHorizontalShrinkButtonClicked();
    void onHomeButtonClicked();
    void processRecvData(uint canopenAddr, QString strData, bool isSuccess);
    void appendLineData(int channel, QString data);
    void onOpenFileClicked();
    void onSaveFileClicked();
    void openWave(QString filePath);
    void openCsv(QString filePath);
    void onChannelSelectionChanged();
    void onSampleRateChanged(QString rate);
    void updateMouseMoveLineData(double x, QStringList channelValues);
    void updateXCursorLineInfo();
    void updateYCursorLineInfo();
    void updateXminAndXmax();
    void updateInfo();
    void updateYOffsetControls();
    void updateYAxisSpacingControls();
    void updateYOffsetSpinBoxStep();
    void onYOffsetTextChanged(QString text);
    void onYPerGridTextChanged(QString text);
    void onSmallScaleModeChanged(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupControlScrollArea();
    void initControls();
    void connectSignals();
    void setInitialAxisRanges();
    void connectSequence();
    void stopSampling();
    void stopOnLinkDown();
    void returnToLiveMode();
    void clearChannel(int channel);
    void prepareGraphs();
    // Each graph is shown exactly when its channel's box is checked.
    void showCheckedGraphs();
    void markLonePoints();
    void alignReadOuts();
    void fitSwitchNotice();
    void fitReadOutsToText();
    void toggleCursor(int which);
    void dropOldestSamples();
    // Any failure while loading ends in a warning with the window back in
    // live view; loadFile does the work and may throw.
    void openFile(const QString &path, bool csvFormat);
    void loadFile(const QString &path, bool csvFormat);
    int channelFromSender() const;
    static int firstDigits(const QString &name);
    QCPAxis *valueAxis(int channel) const;
    QString settingsPath() const;

    Ui::ConverterScopeWidget *ui = nullptr;
    QScrollArea *m_controlScrollArea = nullptr;
    std::array<QCheckBox *, 4> m_check{};
    std::array<QComboBox *, 4> m_combo{};
    std::array<QLabel *, 4> m_colorLabel{};
    std::array<QLabel *, 4> m_valueLabel{};
    std::array<QLabel *, 4> m_unitLabel{};
    std::array<QLabel *, 4> m_unitPerGridLabel{};
    std::array<QLabel *, 4> m_offsetUnitLabel{};
    std::array<ScientificDoubleSpinBox *, 4> m_perGrid{};
    std::array<QCheckBox *, 4> m_small{};
    std::array<QDoubleSpinBox *, 4> m_offset{};
    std::array<QLabel *, 4> m_y1Label{};
    std::array<QLabel *, 4> m_y2Label{};
    std::array<QLabel *, 4> m_dyLabel{};
    // The x strip's and the cursor rows' captions and values with the form's
    // alignment, which a mirrored layout mirrors.
    QVector<QPair<QLabel *, Qt::Alignment>> m_readOutAlignment;
    // The x strip's values with the form's minimum width.
    QVector<QPair<QLabel *, int>> m_readOutWidth;
    QCustomPlotWidget *m_plot = nullptr;
    OverviewPlot *m_overview = nullptr;
    // A run: from a start that passed its checks to its stop (the sequence
    // keeps the delayed start frames to the run that scheduled them).
    bool m_running = false;
    ScopeSequence *m_sequence = nullptr;
    int m_sampleLimit = DefaultSampleLimit;
    qint64 m_samplesHeld = 0;
    bool m_dropNoticeShown = false;
    // Per channel: its next sample in the run sets the scale (the first one).
    std::array<bool, 4> m_scaleAtNextSample{{true, true, true, true}};
};

#endif // CONVERTERSCOPEWIDGET_H
