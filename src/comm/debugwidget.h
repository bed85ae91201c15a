#ifndef DEBUGWIDGET_H
#define DEBUGWIDGET_H

#include <QString>
#include <QVariant>
#include <QWidget>

class QShowEvent;

namespace Ui {
class DebugWidget;
}

// The debug page of the bottom panel: switches debug mode (no polling, every
// received chunk shown), sends single Modbus requests and raw byte strings
// straight to the serial port, and keeps a coloured, time-stamped log.
class DebugWidget : public QWidget
{
    Q_OBJECT
public:
    static DebugWidget *instance();
    ~DebugWidget() override;

public slots:
    void appendLog(QVariant data, bool isSend = false, bool isSuccess = true);
    void processRecvData(uint canopenAddr, QString strData, bool isSuccess);
    void updateConnectionState();
    void changeLanguage();
    void onSendProtocolClicked();
    void onSendCustomClicked();
    void onSaveClicked();
    void onClearClicked();
    void onDebugModeClicked(bool mode);
    void onFunctionCodeChanged(QString funcText);

protected:
    void showEvent(QShowEvent *event) override;

private:
    explicit DebugWidget(QWidget *parent = nullptr);

    static bool isValidHex(const QString &text, int maxLength);
    bool connectedOrWarn();
    // Writes the bytes to the serial port; true when all were accepted.
    bool writeToPort(const QByteArray &bytes);
    void warn(const QString &title, const QString &text);

    Ui::DebugWidget *ui = nullptr;
    int m_connectionType = 0;
};

#endif // DEBUGWIDGET_H
