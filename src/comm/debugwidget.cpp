/*
 * Lets the user send hand-made frames over the open serial port and logs the traffic. The send
 * slots check the link state and the hex text, build the bytes, pass them to writeToPort and log
 * the result, with failures in red. Received bytes arrive as hex text through MySubject and are
 * logged while GVar::debugMode is on; the same flag pauses the link watchdog. Leaving debug mode
 * while connected clears the port and emits sigConnectionChanged. The send slots use a copy of the
 * connection type that is refreshed on that signal and on each show.
 */
#include "debugwidget.h"
#include "ui_debugwidget.h"

#include "commsettingdialog.h"
#include "gvar.h"
#include "modbusprotocol.h"
#include "myfiledialog.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "myserialport.h"
#include "mysubject.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextStream>
#include <QTimer>

#include <atomic>

namespace {

std::atomic<DebugWidget *> s_instance{nullptr};

QString withoutBlanks(QString text)
{
    // Drops spaces, tabs and line breaks anywhere in the text, so "01 03 00" pasted from a log
    // becomes "010300".
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

} // namespace

DebugWidget *DebugWidget::instance()
{
    DebugWidget *existing = s_instance.load();
    if (existing)
        return existing;
    auto *created = new DebugWidget(nullptr);
    DebugWidget *expected = nullptr;
    // When another instance was stored first, the exchange fails and writes that pointer into
    // expected, which is why expected is returned.
    if (!s_instance.compare_exchange_strong(expected, created)) {
        delete created;
        return expected;
    }
    return created;
}

DebugWidget::DebugWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DebugWidget)
{
    ui->setupUi(this);

    connect(MySubject::instance(), &MySubject::sigUpdateData, this,
            &DebugWidget::processRecvData, Qt::UniqueConnection);
    connect(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged, this,
            &DebugWidget::updateConnectionState, Qt::UniqueConnection);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this,
            &DebugWidget::changeLanguage, Qt::UniqueConnection);
    connect(ui->pushButtonSendProtocol, &QPushButton::clicked, this,
            &DebugWidget::onSendProtocolClicked, Qt::UniqueConnection);
    connect(ui->pushButtonSendCustom, &QPushButton::clicked, this,
            &DebugWidget::onSendCustomClicked, Qt::UniqueConnection);
    connect(ui->pushButtonSave, &QPushButton::clicked, this, &DebugWidget::onSaveClicked,
            Qt::UniqueConnection);
    connect(ui->pushButtonClear, &QPushButton::clicked, this, &DebugWidget::onClearClicked,
            Qt::UniqueConnection);
    // clicked, unlike toggled, is not emitted by setChecked, so onDebugModeClicked can set the box
    // without calling itself.
    connect(ui->checkBoxDebugMode, &QCheckBox::clicked, this, &DebugWidget::onDebugModeClicked,
            Qt::UniqueConnection);
    connect(ui->comboBoxFunc, &QComboBox::currentTextChanged, this,
            &DebugWidget::onFunctionCodeChanged, Qt::UniqueConnection);

    // The signals report later changes only; these two calls fit the title, label and data field
    // to the state at construction.
    updateConnectionState();
    onFunctionCodeChanged(ui->comboBoxFunc->currentText());
}

DebugWidget::~DebugWidget()
{
    delete ui;
}

bool DebugWidget::isValidHex(const QString &text, int maxLength)
{
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]+$"));
    if (text.isEmpty() || !hexDigits.match(text).hasMatch())
        return false;
    // A maxLength of 0 or less means no limit. Digits alone are accepted: 1F passes, 0x1F fails on
    // the x.
    return maxLength <= 0 || text.size() <= maxLength;
}

void DebugWidget::warn(const QString &title, const QString &text)
{
    MyMessageBox::warning(this, title, text);
}

bool DebugWidget::connectedOrWarn()
{
    if (CommSettingDialog::instance()->connectionState == ConnectionState::Connected)
        return true;
    warn(tr("Warning"), tr("Please connect to the device first!"));
    return false;
}

bool DebugWidget::writeToPort(const QByteArray &bytes)
{
    MySerialPort *port = MySerialPort::instance();
    if (!port->isOpen())
        return false;
    // The count is of bytes the port accepted, not of bytes that have left the line. A partial
    // write, or -1 on an error, does not match the size and is reported as failed.
    const qint64 written = port->write(bytes);
    port->flush();
    return written == bytes.size();
}

void DebugWidget::onSendProtocolClicked()
{
    if (!connectedOrWarn())
        return;

    const QString address = withoutBlanks(ui->lineEditAddress->text());
    const QString data = withoutBlanks(ui->lineEditData->text());
    if (!isValidHex(address, 4)) {
        warn(tr("Warning"), tr("Address must be a valid hexadecimal value with max 4 characters!"));
        return;
    }
    if (!isValidHex(data, 4)) {
        warn(tr("Warning"), tr("Data must be a valid hexadecimal value with max 4 characters!"));
        return;
    }
    // At most four hex digits got this far, so the value fits 16 bits and the conversion needs no
    // check: 1F4 gives 500.
    const ushort modbusAddr = address.toUShort(nullptr, 16);
    const ushort value = data.toUShort(nullptr, 16);

    // Only the serial link can carry a Modbus frame; otherwise nothing goes
    // out and the (empty) line is shown as failed rather than as sent.
    QByteArray frame;
    bool sent = false;
    if (m_connectionType == ConnectionType::RS485) {
        // Function 3 reads holding registers and 6 writes a single one. The test compares
        // translated text, so the combo box entry and tr("Read") need the same translation, or a
        // read would go out as a write. For a read, the data field holds the number of registers.
        const uchar funcCode = (ui->comboBoxFunc->currentText() == tr("Read")) ? 3 : 6;
        frame = ModbusProtocol::instance()->package(modbusAddr, value, funcCode);
        sent = writeToPort(frame);
    }
    appendLog(frame, true, sent);
}

void DebugWidget::onSendCustomClicked()
{
    if (!connectedOrWarn())
        return;

    const QString text = withoutBlanks(ui->lineEditCustomData->text());
    if (!isValidHex(text, 0)) {
        warn(tr("Warning"), tr("Custom data must be a valid hexadecimal value!"));
        return;
    }
    // An odd digit count makes the first digit a byte of its own.
    QByteArray bytes = QByteArray::fromHex(text.toLatin1());

    bool sent = false;
    if (m_connectionType == ConnectionType::RS485) {
        if (ui->checkBoxCRC->isChecked()) {
            // Taken before anything is appended, so it covers just the user's bytes. Modbus RTU
            // sends the low byte first: 0x0A84 goes out as 84, then 0A.
            const ushort crc = ModbusProtocol::getCRC(bytes);
            bytes.append(char(crc & 0xFF));
            bytes.append(char(crc >> 8));
        }
        sent = writeToPort(bytes);
    }
    appendLog(bytes, true, sent);
}

void DebugWidget::appendLog(QVariant data, bool isSend, bool isSuccess)
{
    QString text;
    QColor color = Qt::black;
    // The variant's type picks the form: a byte array 01 0A becomes "Send -> 01 0A" in blue, or a
    // green "Recv" line, while anything else is shown as plain text in black.
    if (data.userType() == QMetaType::QByteArray) {
        text = isSend ? tr("Send -> ") : tr("Recv <- ");
        text += QString::fromLatin1(data.toByteArray().toHex(' ').toUpper());
        color = isSend ? QColor(Qt::blue) : QColor(Qt::darkGreen);
    } else {
        text = data.toString();
    }
    if (!isSuccess)
        color = Qt::red;

    const QString line =
        QDateTime::currentDateTime().toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss] ")) + text;

    // Works on a copy of the cursor moved to the end, so a line is appended even when the user has
    // clicked or selected something further up.
    QTextCursor cursor = ui->textEditLog->textCursor();
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(color);
    cursor.insertText(line + QLatin1Char('\n'), format);
    ui->textEditLog->setTextCursor(cursor);
    ui->textEditLog->ensureCursorVisible();
}

void DebugWidget::processRecvData(uint canopenAddr, QString strData, bool isSuccess)
{
    // Debug-mode chunks carry no meaningful key; only the bytes count.
    Q_UNUSED(canopenAddr)
    if (!GVar::instance()->debugMode || strData.isEmpty())
        return;
    // Turned back into bytes so that appendLog treats the chunk as traffic, with direction,
    // spacing and colour.
    appendLog(QByteArray::fromHex(strData.toLatin1()), false, isSuccess);
}

void DebugWidget::updateConnectionState()
{
    m_connectionType = CommSettingDialog::instance()->connectionType;
    ui->groupBoxProtocol->setTitle(m_connectionType == ConnectionType::RS485 ? tr("Modbus")
                                                                             : tr("Canopen"));
}

void DebugWidget::onFunctionCodeChanged(QString funcText)
{
    // Also runs on each show of the page, so a typed value is then replaced by 0001, one register,
    // or cleared.
    if (funcText == tr("Read")) {
        ui->labelData->setText(tr("Length:"));
        ui->lineEditData->setText(QStringLiteral("0001"));
    } else {
        ui->labelData->setText(tr("Data:"));
        ui->lineEditData->clear();
    }
}

void DebugWidget::onDebugModeClicked(bool mode)
{
    ui->groupBoxProtocol->setEnabled(mode);
    ui->groupBoxCustom->setEnabled(mode);
    // The log controls stay enabled in both modes, so a log can still be saved or cleared after
    // debug mode has ended.
    ui->pushButtonSave->setEnabled(true);
    ui->pushButtonClear->setEnabled(true);
    ui->textEditLog->setEnabled(true);
    if (ui->checkBoxDebugMode->isChecked() != mode)
        ui->checkBoxDebugMode->setChecked(mode);

    GVar *gvar = GVar::instance();
    // Read before the flag is overwritten, since the test below needs the old value to recognise a
    // real change from on to off.
    const bool wasOn = gvar->debugMode;
    gvar->debugMode = mode;

    // Polling resumes only when debug mode actually ends; re-applying "off"
    // (as showing the page does) must not disturb a running request chain.
    if (!mode && wasOn
        && CommSettingDialog::instance()->connectionState == ConnectionState::Connected) {
        // Drops the bytes still buffered from the debug session, so that they are not taken for
        // replies to the requests that follow.
        MySerialPort::instance()->clear(QSerialPort::AllDirections);
        QTimer::singleShot(50, [] { emit CommSettingDialog::instance()->sigConnectionChanged(); });
    }
}

void DebugWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateConnectionState();
    onFunctionCodeChanged(ui->comboBoxFunc->currentText());
    // Passes the flag's own value back in, which fits the check box and the group boxes to it
    // without counting as a change.
    onDebugModeClicked(GVar::instance()->debugMode);
}

void DebugWidget::onSaveClicked()
{
    const QString caption = tr("Save Log");
    const QString dir = QDir::currentPath();
    const QString filter = tr("Log Files (*.log);;Text Files (*.txt);;All Files (*)");
    const QString fileName = MyFileDialog::getSaveFileName(this, caption, dir, filter);
    if (fileName.isEmpty())
        return;

    // A file is written beside the target and renamed over it, so a failed
    // save leaves an earlier log of the same name as it was. Anything that is
    // not a plain file (a device, a pipe) is written in place: renaming over
    // it would replace it.
    const QFileInfo target(fileName);
    const bool inPlace = target.exists() && !target.isFile();
    QSaveFile saveFile(fileName);
    QFile plainFile(fileName);
    // Through the common base class, the opening, writing and error checks below serve both kinds
    // of target. The object that is not chosen is never opened and touches nothing.
    QFileDevice &file = inPlace ? static_cast<QFileDevice &>(plainFile) : saveFile;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        warn(tr("Error"), tr("Cannot write file %1:\n%2").arg(fileName, file.errorString()));
        return;
    }
    QTextStream out(&file);
    out.setCodec(QTextCodec::codecForLocale());
    out << ui->textEditLog->toPlainText();
    // The stream buffers its text, so a write error may not show in either status until the flush.
    out.flush();
    bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    if (inPlace) {
        plainFile.close();
        // Closing can write out remaining data and fail, so the error is looked at once more
        // afterwards.
        written = written && plainFile.error() == QFileDevice::NoError;
    } else if (!written) {
        saveFile.cancelWriting();
    } else {
        // Until this commit the target still has its old content, because the text went to a
        // temporary file.
        written = saveFile.commit();
    }
    // A short write must not be reported as a saved log.
    if (!written) {
        warn(tr("Error"), tr("Cannot write file %1:\n%2").arg(fileName, file.errorString()));
        return;
    }
    // Added after the text was taken, so this line is in the window but not in the saved file.
    appendLog(tr("Log saved to %1").arg(fileName));
}

void DebugWidget::onClearClicked()
{
    ui->textEditLog->clear();
}

void DebugWidget::changeLanguage()
{
    ui->retranslateUi(this);
}
