#ifndef SCOPEWIDGET_H
#define SCOPEWIDGET_H

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>

namespace Ui {
class ScopeWidget;
}
namespace WaveFile {
struct WaveData;
}
class QDoubleSpinBox;
class QwtPlotWidget;
class ScopeOverviewWidget;

// The file oscilloscope: up to four channels of a wave file on the Qwt plot,
// each tied to a monitoring parameter (its unit), shown or not, coloured and
// scaled per division; cursors, tracer and read-outs measure it and the
// overview strip picks the stretch the plot shows. It never talks to the
// drive; its compare and start buttons only switch the shared scope mode.
class ScopeWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ChannelCount = 4;

    static ScopeWidget *instance();
    ~ScopeWidget() override;

    QwtPlotWidget *plotWidget() const;
    ScopeOverviewWidget *overviewWidget() const;

    // "1.500s", "-200.0μs", "3.0ms".
    static QString formatTime(double seconds);
    // In the channel's own units; below 1 with its SI prefix ("250.0 m").
    static QString formatValue(int channel, double value);

public slots:
    void onChannelStateChanged();
    void onChannelParamTextChanged();
    void changeLanguage();
    void onOpenFileClicked();
    void onSaveFileClicked();
    void onZoomButtonToggled(bool checked);
    void onOverviewWindowChanged(double xMin, double xMax);
    void onYPerGridTextChanged(QString text);
    void onYOffsetTextChanged(QString text);
    void onSmallScaleChanged();
    void onCursorX1Clicked();
    void onCursorX2Clicked();
    void onCursorY1Clicked();
    void onCursorY2Clicked();
    void onTracerlineClicked();
    void onCompareClicked();
    void onStartButtonClicked();
    void onCursorPositionChanged();
    void onChannelParametersReset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScopeWidget(QWidget *parent = nullptr);

    template <typename T> T *channelChild(const char *pattern, int channel) const;
    int channelFromSender() const;
    void fillChannelCombos();
    void loadChannelSettings();
    void saveChannelSettings();
    void loadChannelColors();
    void saveChannelColors();
    void applyChannelColor(int channel, const QColor &color);
    void updateUnitLabels(int channel);
    void initSpinBoxes();
    void updateSpinBoxSteps(int channel);
    void refreshYPerGridBox(int channel);
    void refreshYOffsetBox(int channel);
    void refreshChannelSpinBoxes(int channel);
    void setButtonHighlight(const QString &objectName, bool on);
    void setScopeMode(int mode);
    void initControls();
    void connectSignals();

    void clearReadouts();
    void updateReadouts();
    void updateChannelReadouts(int channel);
    void toggleCursor(const QString &name, const QString &buttonName);
    void takeSnapshot();
    void restoreSnapshot();
    void updateOverview();

    void loadWaveFile(const QString &path);
    void showWaveData(const WaveFile::WaveData &data);
    bool channelChecked(int channel) const;

    Ui::ScopeWidget *ui = nullptr;
    std::array<QVector<double>, ChannelCount> snapshotX;
    std::array<QVector<double>, ChannelCount> snapshotY;
    bool hasSnapshot = false;
    // The spin box whose typed text is being applied.
    QDoubleSpinBox *typingBox = nullptr;
};

#endif // SCOPEWIDGET_H
