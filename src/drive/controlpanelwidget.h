#ifndef CONTROLPANELWIDGET_H
#define CONTROLPANELWIDGET_H

#include <QList>
#include <QString>
#include <QWidget>

class MonitorTableView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace Ui {
class ControlPanelWidget;
}

// The control-panel page of the bottom panel: frequency and ramp fields, the
// motor commands, parameter initialisation, the terminal table and the watch
// list. It reads through the value dispatcher and the widget binder and writes
// only through GVar::writeData; it sends nothing itself.
class ControlPanelWidget : public QWidget
{
    Q_OBJECT
public:
    // The one panel, created without a parent on first use; never destroyed.
    static ControlPanelWidget *instance();
    ~ControlPanelWidget() override;

    // "MV100", "MV200" or empty until the drive reports its model.
    QString driveModel() const { return m_driveModel; }

    // Value written for a terminal function option: the number before the
    // first full-width colon (else the first ":"), trimmed; the item's index
    // when there is no colon or no unsigned 16-bit number before it.
    static ushort terminalFunctionValue(const QString &text, int index);

signals:
    // Motor or terminal commands still queued when the link went down were
    // dropped; the text names them, for the window to show.
    void sigCommandsDiscarded(const QString &message);

public slots:
    void changeLanguage();
    void updateConnectionState();
    void updateTerminalIndicators(uint addr, QString data, bool isSuccess);
    void onDriveModelReceived(uint addr, QString data, bool isSuccess);

private:
    explicit ControlPanelWidget(QWidget *parent = nullptr);

    void installMonitorTable();
    void initTerminalTable();
    void refillTerminalFunctions();
    void fitTerminalColumns();
    void fitFieldLabels();
    void installFieldGrids();
    void arrangeFieldRows(bool stacked);
    // Puts the fields in one or two rows, whichever keeps the panel within
    // the screen.
    void fitFieldRowsToScreen();
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectSignals();
    void bindParameterFields();
    void registerMonitorKeys();

    bool isConnected() const;
    // Queues a motor command (control command or parameter initialisation)
    // only while the drive is connected: one queued offline would go out
    // whenever the link comes back.
    void writeMotorCommand(uint key, ushort value);
    void discardQueuedMotorCommands();
    QString commandName(uint key, int value) const;
    void onParameterInitClicked();
    void onTerminalFunctionActivated(int row);
    void onSimulationToggled(int row, bool checked);
    void setLamp(int row, bool on);
    void applyDriveModel();

    Ui::ControlPanelWidget *ui = nullptr;
    MonitorTableView *m_monitorTable = nullptr;
    // The two fields of each field group: label, line edit, combo box, unit.
    struct FieldGroup
    {
        QGroupBox *box = nullptr;
        QList<QWidget *> first;
        QList<QWidget *> second;
    };
    QList<FieldGroup> m_fieldGroups;
    bool m_fieldsStacked = false;
    bool m_arrangingFields = false;
    QList<QLabel *> m_lamps;
    QList<QWidget *> m_connectionWidgets;
    QString m_driveModel;
};

#endif // CONTROLPANELWIDGET_H
