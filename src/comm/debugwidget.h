#ifndef DEBUGWIDGET_H
#define DEBUGWIDGET_H

#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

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

    // The page's message boxes and its save dialog go through these; without
    // one installed the real modal box or file dialog is shown.
    using WarningPrompter = std::function<void(QWidget *parent, const QString &title,
                                               const QString &text)>;
    using SaveFileNamePrompter = std::function<QString(QWidget *parent, const QString &caption,
                                                       const QString &dir,
                                                       const QString &filter)>;
    static void setWarningPrompter(WarningPrompter prompter);
    static void setSaveFileNamePrompter(SaveFileNamePrompter prompter);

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
