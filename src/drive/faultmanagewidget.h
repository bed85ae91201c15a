#ifndef FAULTMANAGEWIDGET_H
#define FAULTMANAGEWIDGET_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTableView;

namespace Ui {
class FaultManageWidget;
}

// Offsets of the twelve fields of a fault record.
namespace FaultRecordField {
enum : int {
    ErrorCode = 0,
    FrequencyAtFault,
    OutputFrequencyAtFault,
    OutputVoltageAtFault,
    OutputCurrentAtFault,
    BusVoltageAtFault,
    InverterTemperatureAtFault,
    InputTerminalStatusAtFault,
    OutputTerminalStatusAtFault,
    ConverterStatusAtFault,
    PowerOnTimeAtFault,
    RunTimeAtFault,
    Count
};
} // namespace FaultRecordField

// The "Fault Manage" window: the six fault records of the drive, the fault
// list as two tables of error-state lamps, and the reason and remedy of the
// chosen fault. Created per opening; its record keys stand at the front of
// the frequent poll list for exactly as long as it exists.
class FaultManageWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RecordCount = 6;
    static constexpr int HistoryRows = 13;
    static constexpr int StateRows = 16;
    // Item data role of an error-state lamp cell: the picture it shows.
    static constexpr int LampRole = Qt::UserRole + 1;

    explicit FaultManageWidget(QWidget *parent = nullptr);
    ~FaultManageWidget() override;

    // The cell text of a record field for the display text received.
    static QString cellText(int field, const QString &strData);
    // "E" and the value in upper-case hexadecimal, at least four digits.
    static QString faultCodeText(quint32 value);

    // Turns red the lamps of the code "E" + number (hexadecimal), all others
    // grey; all grey for 0.
    void markFaultCode(quint32 number);

public slots:
    void onTable1SelectionChanged();
    void onTable2SelectionChanged();
    void onDataUpdated(uint canopenAddr, QString strData, bool isSuccess);
    void on_pushButtonReset_clicked();
    void onLanguageChanged();
    void onFaultHistoryTableSelectionChanged();
    void clearAllFaultIndicators();
    void clearTableViewFaultIndicators(QTableView *tableView);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerRecordKeys();
    void setupHistoryTable();
    void setHistoryLabels();
    void setupErrorStateTable(QTableView *table, int firstLine);
    void fillErrorStateTable(QTableView *table, int firstLine);
    void fitDescriptions(QTableView *table);
    QStringList faultList() const;
    QString faultType(const QString &code) const;
    void showReasonAndSolution(const QString &code, const QString &description);
    void highlightFaultCode(const QString &code);
    void onErrorStateSelectionChanged(QTableView *table, QTableView *other);

    Ui::FaultManageWidget *ui = nullptr;
    QList<uint> m_recordKeys;
};

#endif // FAULTMANAGEWIDGET_H
