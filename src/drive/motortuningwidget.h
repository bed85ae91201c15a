#ifndef MOTORTUNINGWIDGET_H
#define MOTORTUNINGWIDGET_H

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class QComboBox;
class QHideEvent;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QTableWidget;
class QTextEdit;
class QTimer;

namespace Ui {
class MotorTuningWidget;
}

// The "Motor Tuning" window: leads through a motor auto-tuning run in three
// steps (motor data, the run, the identified parameters). Every field is a
// drive parameter read through the value dispatcher and written through
// GVar::writeData; the run is started and stopped by control commands and
// followed through the status word.
class MotorTuningWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MotorTuningWidget(QWidget *parent = nullptr);
    ~MotorTuningWidget() override;

    // Marks in red every line of the text that starts with one of the numbers
    // followed by a full stop ("11." is not line 1).
    static QString highlightNumberedLine(QString text, const QList<int> &numbers);
    bool isTuningRunning() const { return tuningRunning; }
    // How long a run may go without the drive reporting its end.
    void setRunTimeout(int ms);

public slots:
    void onStepButtonClicked();
    void onLineEditReturnPressed();
    void onEncoderTypeChanged(int index);
    void onMotorTypeChanged(int index);
    void onRunControlModeChanged(int index);
    void onRunCommandChannelChanged(int index);
    void onMotorTuningTypeChanged(int index);
    void processRecvData(uint canopenAddr, QString strData, bool isSuccess);
    void checkStartTuningButtonState();
    void updateProgressBar();
    void enableStep3();
    void changeLanguage();
    void onConnectionStateChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void wrapInScrollArea();
    void initStepButtons();
    void initMotorGroup();
    void initEncoderGroup();
    void initTuningControls();
    void setupParameterMaps();
    void initTuningGuideTable(QTableWidget *table);
    void initStepInstructions(QTextEdit *edit, const QList<int> &lines);
    void setDictionaryLabels();
    void setGroupTitles();
    void fillCombo(QComboBox *combo, uint key);
    void updateEncoderGroups();
    void updateMotorGroups();
    void setGuideVisible(bool visible);
    void showCheckedStep();
    void syncWithBottomPanel();
    void onNextClicked();
    void onPreviousClicked();
    void startTuning();
    void stopTuning();
    void writeLineEditValue(QLineEdit *lineEdit, const QString &text);
    void updateTuningTypeEnabled();
    void writeIndex(QComboBox *combo, int index);
    void setTuningTypeByProgram(int index);
    void endRun(int progress);
    // The drive has ended the run: completion waits for the results to be
    // read again, so the page never shows the old ones as the run's.
    void awaitEveryResult();
    void completeRun();
    void finishCompletedRun();
    void clearRunState();
    bool startReachedDrive() const;
    bool resultsChanged() const;
    void showTimeLeft();
    void registerMonitorKeys();
    void unregisterMonitorKeys();
    bool isConnected() const;

    Ui::MotorTuningWidget *ui = nullptr;
    QScrollArea *scrollArea = nullptr;
    QList<QLineEdit *> ratedLineEdits;
    QComboBox *comboBoxEncoderType = nullptr;
    QLineEdit *lineEditEncoderLines = nullptr;
    QLineEdit *lineEditEncoderParamStep3 = nullptr;
    QComboBox *comboBoxMotorType = nullptr;
    QComboBox *comboBoxRunControlMode = nullptr;
    QComboBox *comboBoxMotorTuningType = nullptr;
    QComboBox *comboBoxRunCommandChannel = nullptr;
    QPushButton *pushButtonStartTuning = nullptr;
    QPushButton *pushButtonStopTuning = nullptr;
    QProgressBar *progressBarTuning = nullptr;
    QTimer *progressTimer = nullptr;
    bool tuningRunning = false;
    // The drive has reported running since Start: only then does a clear
    // running bit mean the run is over.
    bool runningSeen = false;
    // The last status word read during the run had the running bit.
    bool driveRunning = false;
    // The drive has put the tuning type back to 0 since it had the start.
    bool tuningTypeIdleSeen = false;
    // The run is over; the results it left are being read again.
    bool awaitingResults = false;
    // Result keys not read again since then (or since the run ended).
    QSet<uint> resultsAwaited;
    // The last value read of each result key, and those values at Start.
    QHash<uint, QString> results;
    QHash<uint, QString> resultsAtStart;
    QElapsedTimer runClock;
    int runTimeoutMs = 0;
    QString progressFormat;
    // An index set by the program, not chosen by the user.
    bool settingTuningType = false;
    QHash<uint, QLineEdit *> keyToLineEdit;
    QHash<uint, QComboBox *> keyToComboBox;
    QHash<QLineEdit *, uint> lineEditToKey;
    QHash<QComboBox *, uint> comboBoxToKey;
    QHash<QLineEdit *, uint> asyncLineEdits;
    QHash<QLineEdit *, uint> syncLineEdits;
    bool bottomPanelOpen = false;
    // Whether this window's run of keys stands in the frequent poll list.
    bool monitorRunRegistered = false;
};

#endif // MOTORTUNINGWIDGET_H
