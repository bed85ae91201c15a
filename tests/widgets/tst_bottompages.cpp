/*
 * Drives the debug page and the log page as a user would, with a pseudo-terminal in place of the
 * drive. Button clicks send bytes through MySerialPort to the master side of pty, where they are
 * compared; bytes written to the master come back as lines in the page's log. Message boxes and
 * file dialogs are answered by handlers that initTestCase() installs and that record the requests
 * in shared fields. The test slots share one page, one port and one connection state: they expect
 * to start connected, with debug mode on and "Read" selected, and put these back after changing
 * them.
 */
#include "testcrc.h"
#include "testmain.h"

#include "ptypair.h"

#include "commsettingdialog.h"
#include "debugwidget.h"
#include "gvar.h"
#include "logwidget.h"
#include "modbusprotocol.h"
#include "myfiledialog.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "myserialport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextEdit>
#include <QTranslator>

#include <csignal>

#include <sys/resource.h>

namespace {

// Blanks in the text are skipped by fromHex(), so frames may be written with or without them.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Answers a few source texts as if a language had been loaded.
class FakeTranslator : public QTranslator
{
public:
    QHash<QString, QString> texts; // "context|source" -> translation

    // A text that is not in the table gives a null string, on which Qt falls back to the source
    // text. Tests therefore list just the texts they want changed.
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        return texts.value(QString::fromLatin1(context) + QLatin1Char('|')
                           + QString::fromUtf8(sourceText));
    }
    // The base class reports empty while no file is loaded, and installTranslator() then returns
    // false, which would fail the check in languageSwitch().
    bool isEmpty() const override { return false; }
};

// Matches a whole log line such as "[2001-02-03 04:05:06] Send -> 01 03" and captures what follows
// the stamp and one blank, here "Send -> 01 03".
const QRegularExpression kStamped(
    QStringLiteral("^\\[\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\] (.*)$"));

} // namespace

class TestBottomPages : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the master side stays open until after
    // cleanupTestCase() has closed the port.
    PtyPair pty;
    DebugWidget *page = nullptr;
    QStringList warnings;
    // The answer given to the next save dialog; an empty name stands for a cancelled dialog.
    QString saveName;
    // Counts save dialogs over the whole run and is not reset by init(), so tests compare it with
    // a value taken just before the click.
    int saveAsked = 0;
    QString saveCaption, saveDir, saveFilter;

    // Stops the whole run with the widget's name when the lookup fails, so callers can use the
    // result without a null check.
    template <typename T> T *child(const char *name) const
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("missing child %s", name);
        return widget;
    }
    QTextEdit *log() const { return child<QTextEdit>("textEditLog"); }

    // Removes one closing line feed before splitting; otherwise "a\nb\n" would count as three
    // lines instead of two. An empty log gives an empty list, not a list with one empty string.
    QStringList logLines() const
    {
        QString text = log()->toPlainText();
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    // The last line without its time stamp; empty when the log is empty.
    QString lastEntry() const
    {
        const QStringList lines = logLines();
        if (lines.isEmpty())
            return QString();
        const QRegularExpressionMatch m = kStamped.match(lines.last());
        // A line without a stamp comes back wrapped in a marker, so the comparison in the caller
        // fails and shows the line itself.
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<no time stamp: %1>").arg(lines.last());
    }
    // Takes the colour of the first piece of text in the last line that has any. An empty log
    // gives an invalid colour.
    QColor lastColor() const
    {
        QTextBlock block = log()->document()->lastBlock();
        // Text that ends in a line feed leaves an empty block at the end of the document, which
        // carries no text to take a colour from.
        while (block.isValid() && block.text().isEmpty())
            block = block.previous();
        if (!block.isValid() || !block.begin().fragment().isValid())
            return QColor();
        return block.begin().fragment().charFormat().foreground().color();
    }

    // Clicks the box just when its state differs, since a click toggles. The closing comparison
    // checks that the page passed the choice on to GVar. If it fails, it leaves this helper but
    // not the calling test, which is marked as failed and runs on.
    void setDebugMode(bool on)
    {
        if (child<QCheckBox>("checkBoxDebugMode")->isChecked() != on)
            QTest::mouseClick(child<QCheckBox>("checkBoxDebugMode"), Qt::LeftButton);
        QCOMPARE(GVar::instance()->debugMode, on);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(pty.isValid());
        ModbusProtocol::connectToDispatcher();
        // Without these two handlers a warning or a save dialog would wait for a user. Each
        // message is kept as "title|text", the form the expected strings below use.
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &request) {
            warnings << request.title + QLatin1Char('|') + request.text;
            return QMessageBox::Ok;
        });
        MyFileDialog::setPrompter([this](const MyFileDialog::Request &request) {
            ++saveAsked;
            saveCaption = request.caption;
            saveDir = request.dir;
            saveFilter = request.filter;
            return saveName;
        });

        page = DebugWidget::instance();
        QCOMPARE(DebugWidget::instance(), page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(child<QGroupBox>("groupBoxProtocol")->title(), QStringLiteral("Modbus"));
        // The constructor announced "Read": one register.
        QCOMPARE(child<QLabel>("labelData")->text(), QStringLiteral("Length:"));
        QCOMPARE(child<QLineEdit>("lineEditData")->text(), QStringLiteral("0001"));

        page->resize(1572, 412);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        // Shown with debug mode off: only the log side is usable.
        QVERIFY(!child<QGroupBox>("groupBoxProtocol")->isEnabled());
        QVERIFY(!child<QGroupBox>("groupBoxCustom")->isEnabled());
        QVERIFY(child<QPushButton>("pushButtonSave")->isEnabled());

        // From here the program's port is the slave side of pty, so whatever it sends can be read
        // from the master.
        MySerialPort *port = MySerialPort::instance();
        port->setPortName(pty.slavePath());
        port->setBaudRate(38400);
        QVERIFY2(port->open(QIODevice::ReadWrite), qPrintable(port->errorString()));
        // The state is set by hand, since the port was opened directly and not through the dialog;
        // the page is then told to take it up.
        CommSettingDialog::instance()->setConnectionState(ConnectionState::Connected);
        page->updateConnectionState();

        setDebugMode(true);
        QVERIFY(child<QGroupBox>("groupBoxProtocol")->isEnabled());
        QVERIFY(child<QGroupBox>("groupBoxCustom")->isEnabled());
    }

    // Qt Test runs this before each test slot, and again before each data row.
    void init()
    {
        warnings.clear();
        // With no expected count this runs the event loop for the full 30 ms and discards leftover
        // bytes. It comes before the clearing, so that lines logged by events still pending are
        // cleared too.
        pty.read(0, 30);
        child<QPushButton>("pushButtonClear")->click();
        QVERIFY(log()->toPlainText().isEmpty());
    }

    void functionChoiceSetsDataField()
    {
        auto *combo = child<QComboBox>("comboBoxFunc");
        // Index 0 is already selected, and choosing it again would signal no change; the test goes
        // to 1 first and then back.
        combo->setCurrentIndex(1);
        QCOMPARE(combo->currentText(), QStringLiteral("Write"));
        QCOMPARE(child<QLabel>("labelData")->text(), QStringLiteral("Data:"));
        QVERIFY(child<QLineEdit>("lineEditData")->text().isEmpty());
        combo->setCurrentIndex(0);
        QCOMPARE(child<QLabel>("labelData")->text(), QStringLiteral("Length:"));
        QCOMPARE(child<QLineEdit>("lineEditData")->text(), QStringLiteral("0001"));
    }

    void modbusSender_data()
    {
        QTest::addColumn<int>("function"); // combo index: 0 Read, 1 Write
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("frame"); // empty: refused
        QTest::addColumn<QString>("warning");

        const QString badAddress = "Warning|Address must be a valid hexadecimal value with max 4 characters!";
        const QString badData = "Warning|Data must be a valid hexadecimal value with max 4 characters!";
        // This row spells out its CRC, 84 0A, so one expected frame does not depend on withCrc().
        QTest::newRow("read 0000, one register") << 0 << "0000" << "0001"
                                                 << hex("010300000001840A") << QString();
        QTest::newRow("write 810A = 1234") << 1 << "810A" << "1234"
                                           << withCrc(hex("0106810A1234")) << QString();
        // The limit of four digits applies after the blanks are gone: " 81 0a " has seven
        // characters but counts as 810A, and "0 0 ff" as 00FF.
        QTest::newRow("blanks are removed") << 1 << " 81 0a " << "0 0 ff"
                                            << withCrc(hex("0106810A00FF")) << QString();
        // Fewer than four digits are filled up with zeros in front: 7 goes out as 00 07 and 2 as
        // 00 02.
        QTest::newRow("short hex") << 0 << "7" << "2" << withCrc(hex("010300070002")) << QString();
        // The value is zero and would fit, so this row shows that the number of digits is what
        // counts.
        QTest::newRow("address of five digits") << 0 << "00000" << "0001" << QByteArray() << badAddress;
        QTest::newRow("address beyond F") << 0 << "00G0" << "0001" << QByteArray() << badAddress;
        QTest::newRow("empty address") << 0 << "" << "0001" << QByteArray() << badAddress;
        QTest::newRow("empty data") << 1 << "0010" << "" << QByteArray() << badData;
        QTest::newRow("data of five digits") << 1 << "0010" << "12345" << QByteArray() << badData;
        // Number parsers often accept a sign, and "-1" is short enough to pass the length limit,
        // so the sign has to be refused by itself.
        QTest::newRow("data with a sign") << 1 << "0010" << "-1" << QByteArray() << badData;
    }

    void modbusSender()
    {
        QFETCH(int, function);
        QFETCH(QString, address);
        QFETCH(QString, data);
        QFETCH(QByteArray, frame);
        QFETCH(QString, warning);

        // The function has to be chosen before the fields are filled, because a change of function
        // rewrites the data field and would wipe out the row's value.
        child<QComboBox>("comboBoxFunc")->setCurrentIndex(function);
        child<QLineEdit>("lineEditAddress")->setText(address);
        child<QLineEdit>("lineEditData")->setText(data);
        child<QPushButton>("pushButtonSendProtocol")->click();

        if (frame.isEmpty()) {
            QCOMPARE(warnings, QStringList{warning});
            // An expected count of 0 makes read() wait the full 100 ms, long enough for a frame
            // sent by mistake to turn up.
            QCOMPARE(pty.read(0, 100), QByteArray());
            QVERIFY(log()->toPlainText().isEmpty());
        } else {
            QVERIFY(warnings.isEmpty());
            // Returns as soon as the frame's length has arrived; the 2 s are an upper bound for a
            // slow machine. Both sides are compared as spaced hex, which keeps a failure message
            // readable.
            QCOMPARE(pty.read(frame.size(), 2000).toHex(' '), frame.toHex(' '));
            QCOMPARE(lastEntry(), QStringLiteral("Send -> ") + QString::fromLatin1(frame.toHex(' ').toUpper()));
            QCOMPARE(lastColor(), QColor(Qt::blue));
        }
        // Later tests start from "Read": languageSwitch() expects its translation as the current
        // text. The change from "Write" also refills the data field with 0001.
        child<QComboBox>("comboBoxFunc")->setCurrentIndex(0);
    }

    void customSender_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("crc");
        QTest::addColumn<QByteArray>("bytes"); // empty: refused

        QTest::newRow("with CRC") << "01 03 00 00 00 01" << true << hex("010300000001840A");
        QTest::newRow("without CRC") << "010300000001" << false << hex("010300000001");
        // The missing digit is added in front, so 123 becomes 01 23 and not 12 03. The next row
        // shows that the CRC is worked out over the completed bytes.
        QTest::newRow("odd digit count: first digit alone") << "123" << false << hex("0123");
        QTest::newRow("odd digit count with CRC") << "1 23" << true << withCrc(hex("0123"));
        QTest::newRow("lower-case digits") << "ab cd" << false << hex("ABCD");
        // Blanks alone count as no data and are refused with the same message as a wrong digit,
        // even with the CRC box ticked.
        QTest::newRow("empty") << "  " << true << QByteArray();
        QTest::newRow("not hexadecimal") << "01 0X" << false << QByteArray();
    }

    void customSender()
    {
        QFETCH(QString, text);
        QFETCH(bool, crc);
        QFETCH(QByteArray, bytes);

        child<QLineEdit>("lineEditCustomData")->setText(text);
        child<QCheckBox>("checkBoxCRC")->setChecked(crc);
        child<QPushButton>("pushButtonSendCustom")->click();

        if (bytes.isEmpty()) {
            // Exactly one warning is expected; a second message box would make the list longer and
            // fail here.
            QCOMPARE(warnings, QStringList{"Warning|Custom data must be a valid hexadecimal value!"});
            QCOMPARE(pty.read(0, 100), QByteArray());
            QVERIFY(log()->toPlainText().isEmpty());
        } else {
            QVERIFY(warnings.isEmpty());
            QCOMPARE(pty.read(bytes.size(), 2000).toHex(' '), bytes.toHex(' '));
            QCOMPARE(lastEntry(), QStringLiteral("Send -> ") + QString::fromLatin1(bytes.toHex(' ').toUpper()));
            QCOMPARE(lastColor(), QColor(Qt::blue));
        }
        child<QCheckBox>("checkBoxCRC")->setChecked(false);
    }

    // Each row pairs one button with one state, so between them both senders and both states
    // without a working link are covered.
    void sendersNeedConnection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("state");
        QTest::newRow("Modbus sender, not connected") << "pushButtonSendProtocol" << int(ConnectionState::NotConnected);
        QTest::newRow("custom sender, link lost") << "pushButtonSendCustom" << int(ConnectionState::LinkLost);
    }

    void sendersNeedConnection()
    {
        QFETCH(QString, button);
        QFETCH(int, state);
        // Both inputs are valid, so a refusal can come from the connection state alone.
        child<QLineEdit>("lineEditAddress")->setText("0000");
        child<QLineEdit>("lineEditCustomData")->setText("0103");
        CommSettingDialog::instance()->setConnectionState(state);
        page->findChild<QPushButton *>(button)->click();
        // Put back before the checks, because a failing check leaves the function at once and the
        // following tests would run unconnected.
        CommSettingDialog::instance()->setConnectionState(ConnectionState::Connected);

        QCOMPARE(warnings, QStringList{"Warning|Please connect to the device first!"});
        QCOMPARE(pty.read(0, 100), QByteArray());
        QVERIFY(log()->toPlainText().isEmpty());
    }

    void otherLinkTypeSendsNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");
        // The expected text ends right after the arrow and its blank: the line is logged, but with
        // no bytes in it.
        QTest::newRow("Modbus sender: nothing built") << "pushButtonSendProtocol" << "Send -> ";
        QTest::newRow("custom sender: no CRC added") << "pushButtonSendCustom" << "Send -> 01 03";
    }

    void otherLinkTypeSendsNothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        dialog->connectionType = ConnectionType::PCAN;
        // The page does not watch connectionType by itself here; this call makes it take up the
        // new type, which shows in the group title.
        page->updateConnectionState();
        QCOMPARE(child<QGroupBox>("groupBoxProtocol")->title(), QStringLiteral("Canopen"));

        child<QLineEdit>("lineEditAddress")->setText("0000");
        child<QLineEdit>("lineEditCustomData")->setText("0103");
        // The box is ticked on purpose: the expected entry "Send -> 01 03" shows that it has no
        // effect for this link type.
        child<QCheckBox>("checkBoxCRC")->setChecked(true);
        page->findChild<QPushButton *>(button)->click();

        // The link type and the CRC box are restored before the remaining checks, so a failure
        // does not carry over to later tests.
        dialog->connectionType = ConnectionType::RS485;
        page->updateConnectionState();
        child<QCheckBox>("checkBoxCRC")->setChecked(false);
        QCOMPARE(child<QGroupBox>("groupBoxProtocol")->title(), QStringLiteral("Modbus"));

        QCOMPARE(pty.read(0, 100), QByteArray());
        QCOMPARE(lastEntry(), entry);
        // Nothing went out, so the line must not read as a sent frame.
        QCOMPARE(lastColor(), QColor(Qt::red));
    }

    void receivedChunksAreShown_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<QColor>("color");
        QTest::newRow("valid reply") << withCrc(hex("0103020005")) << QColor(Qt::darkGreen);
        // In an exception reply the function code has its top bit set, 03 becoming 83, and a code
        // follows, here 02. The CRC is right, so the red colour comes from the content.
        QTest::newRow("exception reply") << withCrc(hex("018302")) << QColor(Qt::red);
        // Same reply as in the first row, but with 00 00 where the CRC belongs.
        QTest::newRow("bad CRC") << hex("01030200050000") << QColor(Qt::red);
        QTest::newRow("a few stray bytes") << hex("FF00AA") << QColor(Qt::red);
    }

    void receivedChunksAreShown()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(QColor, color);
        // Through the real line: the drive's bytes reach the page via the engine
        // and the value dispatcher, byte for byte.
        QVERIFY(pty.write(chunk));
        const QString expected = QStringLiteral("Recv <- ") + QString::fromLatin1(chunk.toHex(' ').toUpper());
        // The bytes arrive through the event loop some time after the write, so the comparison is
        // repeated until it holds or times out.
        QTRY_COMPARE(lastEntry(), expected);
        // The chunk has to show up as a single entry, not split over several lines.
        QCOMPARE(logLines().size(), 1);
        QCOMPARE(lastColor(), color);
    }

    void receivedTextFiltering_data()
    {
        QTest::addColumn<bool>("debugMode");
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("entry"); // empty: not logged
        QTest::addColumn<QColor>("color");

        QTest::newRow("debug mode, key 0") << true << 0u << "0103020005" << true
                                           << "Recv <- 01 03 02 00 05" << QColor(Qt::darkGreen);
        // The text is shown as it was passed in, and the flag alone picks the colour: green for
        // success, red for failure.
        QTest::newRow("debug mode, any key, failed") << true << 0x206004u << "01830230F1" << false
                                                     << "Recv <- 01 83 02 30 F1" << QColor(Qt::red);
        QTest::newRow("debug mode, empty text") << true << 0u << "" << true << QString() << QColor();
        // The text is not empty, so debug mode is the sole reason for the missing line.
        QTest::newRow("debug mode off") << false << 0x206004u << "1234" << true << QString() << QColor();
    }

    // Calls the page's receiving slot directly, without the serial line, so key, text and success
    // flag can be combined freely.
    void receivedTextFiltering()
    {
        QFETCH(bool, debugMode);
        QFETCH(uint, key);
        QFETCH(QString, text);
        QFETCH(bool, success);
        QFETCH(QString, entry);
        QFETCH(QColor, color);

        // Leaving debug mode while connected announces the connection again a little later, as
        // debugModeSwitch() shows. Without a connection nothing is announced that could disturb
        // the next test.
        CommSettingDialog::instance()->setConnectionState(ConnectionState::NotConnected);
        setDebugMode(debugMode);
        page->processRecvData(key, text, success);
        // Debug mode goes back on before the checks; the log keeps its lines, so the result can
        // still be read.
        setDebugMode(true);
        CommSettingDialog::instance()->setConnectionState(ConnectionState::Connected);

        if (entry.isEmpty()) {
            QVERIFY(log()->toPlainText().isEmpty());
        } else {
            QCOMPARE(lastEntry(), entry);
            QCOMPARE(lastColor(), color);
        }
    }

    void debugModeSwitch()
    {
        // Counts the announcements over the whole test; the expected number goes from 0 to 1 and
        // has to stay there.
        QSignalSpy changed(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged);

        // Off while connected: polling is announced again a little later.
        setDebugMode(false);
        QVERIFY(!child<QGroupBox>("groupBoxProtocol")->isEnabled());
        QVERIFY(!child<QGroupBox>("groupBoxCustom")->isEnabled());
        QVERIFY(child<QTextEdit>("textEditLog")->isEnabled());
        QVERIFY(child<QPushButton>("pushButtonClear")->isEnabled());
        // Nothing yet: the announcement must not be made within the click itself. The next line
        // then runs the event loop until it comes.
        QCOMPARE(changed.size(), 0);
        QTRY_COMPARE(changed.size(), 1);

        // Showing the page again with debug mode already off disturbs nothing.
        page->hide();
        page->show();
        // Leaves time for a second announcement, which must not come.
        QTest::qWait(200);
        QCOMPARE(changed.size(), 1);

        // Received bytes are not shown outside debug mode.
        QVERIFY(pty.write(withCrc(hex("0103020005"))));
        // There is no event to wait for when nothing should happen, so a fixed time gives the
        // bytes a chance to reach the page.
        QTest::qWait(200);
        QVERIFY(log()->toPlainText().isEmpty());

        setDebugMode(true);
        QVERIFY(child<QGroupBox>("groupBoxProtocol")->isEnabled());
        // Switching debug mode on must not announce anything either.
        QTest::qWait(100);
        QCOMPARE(changed.size(), 1);

        // Off while not connected: nothing to restart.
        CommSettingDialog::instance()->setConnectionState(ConnectionState::NotConnected);
        setDebugMode(false);
        QTest::qWait(150);
        QCOMPARE(changed.size(), 1);
        setDebugMode(true);
        CommSettingDialog::instance()->setConnectionState(ConnectionState::Connected);

        // Showing the page keeps debug mode on.
        page->hide();
        page->show();
        QVERIFY(GVar::instance()->debugMode);
        QVERIFY(child<QCheckBox>("checkBoxDebugMode")->isChecked());
        QVERIFY(child<QGroupBox>("groupBoxCustom")->isEnabled());
    }

    // A save that fails part-way (the disk full; here the process's file
    // size limit) reports it and leaves the earlier log of that name whole.
    void failedSaveKeepsEarlierLog()
    {
        saveName = QDir::current().filePath(QStringLiteral("debug_full.log"));
        const QByteArray earlier("earlier log\n");
        {
            QFile old(saveName);
            QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            old.write(earlier);
        }
        // With its stamp of 22 characters and the line feed, each line takes at least 47 bytes.
        // That makes more than 9000 bytes in total, well over the limit of 1024 set below.
        for (int i = 0; i < 200; ++i)
            page->appendLog(QStringLiteral("line %1 of a long session").arg(i));

        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the page can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        // Lowers the soft limit alone. The hard limit stays as it was, since an ordinary process
        // could not raise it again.
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        warnings.clear();
        child<QPushButton>("pushButtonSave")->click();
        // The limit holds for every file the process writes, so it is lifted before the checks,
        // which may return early.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith(QStringLiteral("Error|Cannot write file ") + saveName),
                 qPrintable(warnings.first()));
        QFile file(saveName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        QVERIFY(!logLines().last().startsWith(QStringLiteral("Log saved")));
        // The pattern also finds names that continue after ".log", so a temporary file left beside
        // the log would show up.
        QCOMPARE(QDir::current().entryList({"debug_full.log*"}, QDir::Files),
                 QStringList{"debug_full.log"});
        child<QPushButton>("pushButtonClear")->click();
    }

    void saveLog_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("text");
        // Each of the two Chinese characters takes three bytes in UTF-8 and two in GB18030, so the
        // same text gives different files in these rows. Latin-1 cannot hold them and gets "café",
        // whose last letter is the single byte E9.
        QTest::newRow("UTF-8 locale") << QByteArray("UTF-8") << QStringLiteral("参数 saved");
        QTest::newRow("GB18030 locale") << QByteArray("GB18030") << QStringLiteral("参数 saved");
        QTest::newRow("Latin-1 locale") << QByteArray("ISO-8859-1") << QStringLiteral("café");
    }

    void saveLog()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, text);

        QTextCodec *previous = QTextCodec::codecForLocale();
        QTextCodec *locale = QTextCodec::codecForName(codec);
        // An unknown codec gives null, so this is checked before the process-wide setting is
        // touched.
        QVERIFY(locale);
        QTextCodec::setCodecForLocale(locale);

        saveName = QDir::current().filePath(QStringLiteral("debug_%1.log").arg(QString::fromLatin1(codec)));
        {
            // An older, longer file is replaced, not overwritten in part.
            QFile old(saveName);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Longer than the three lines saved below; if the file were not cut, the rest of the x
            // bytes would fail the comparison of the content.
            old.write(QByteArray(4096, 'x'));
        }
        page->appendLog(text);
        // The second argument marks the bytes as sent or received and so picks the arrow text. The
        // text form above gets a stamp but no arrow.
        page->appendLog(hex("010300000001840A"), true);
        page->appendLog(hex("0103"), false, false);
        // Taken before the save, because the page then adds a line of its own that must not be in
        // the file.
        const QString shown = log()->toPlainText();
        const QStringList shownLines = logLines();
        QCOMPARE(shownLines.size(), 3);

        const int asked = saveAsked;
        child<QPushButton>("pushButtonSave")->click();
        // The codec is needed during the click alone; it is restored before the checks so that a
        // failure does not leave it in place for later rows.
        QTextCodec::setCodecForLocale(previous);

        QCOMPARE(saveAsked, asked + 1);
        QCOMPARE(saveCaption, QStringLiteral("Save Log"));
        QCOMPARE(saveDir, QDir::currentPath());
        QCOMPARE(saveFilter, QStringLiteral("Log Files (*.log);;Text Files (*.txt);;All Files (*)"));
        QVERIFY(warnings.isEmpty());

        QFile file(saveName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // Compares raw bytes, which covers the encoding, the line feeds and the length at once.
        QCOMPARE(content, locale->fromUnicode(shown));
        const QStringList savedLines = locale->toUnicode(content).split(QLatin1Char('\n'));
        QCOMPARE(savedLines.size(), 4); // three lines, each ended by a line feed
        QVERIFY(savedLines.last().isEmpty());
        QCOMPARE(kStamped.match(savedLines.at(0)).captured(1), text);
        QCOMPARE(kStamped.match(savedLines.at(1)).captured(1),
                 QStringLiteral("Send -> 01 03 00 00 00 01 84 0A"));
        QCOMPARE(kStamped.match(savedLines.at(2)).captured(1), QStringLiteral("Recv <- 01 03"));

        // The note comes after the saved text, in black.
        QCOMPARE(logLines().size(), 4);
        QCOMPARE(lastEntry(), QStringLiteral("Log saved to ") + saveName);
        QCOMPARE(lastColor(), QColor(Qt::black));
    }

    void saveCancelled()
    {
        page->appendLog(QStringLiteral("one line"));
        // The handler now returns an empty name. The page has to treat it as a cancelled dialog:
        // no warning and no added line.
        saveName.clear();
        child<QPushButton>("pushButtonSave")->click();
        QVERIFY(warnings.isEmpty());
        QCOMPARE(logLines().size(), 1);
    }

    void saveFailure_data()
    {
        QTest::addColumn<QString>("name");
        // Tells whether the path exists afterwards: a missing folder must not be created, while
        // the device was there before.
        QTest::addColumn<bool>("created");
        QTest::newRow("folder does not exist") << QDir::current().filePath("missing-folder/debug.log") << false;
        // This Linux device can be opened, but each write fails for lack of space, so the error
        // arises after a successful open. Systems without it skip the row.
        if (QFileInfo::exists(QStringLiteral("/dev/full")))
            QTest::newRow("device full: the write itself fails") << QStringLiteral("/dev/full") << true;
    }

    void saveFailure()
    {
        QFETCH(QString, name);
        QFETCH(bool, created);
        page->appendLog(QStringLiteral("one line"));
        saveName = name;
        child<QPushButton>("pushButtonSave")->click();
        QCOMPARE(warnings.size(), 1);
        // The name is followed by a colon and a line feed, with the reason on the next line.
        const QString prefix = QStringLiteral("Error|Cannot write file ") + name + QStringLiteral(":\n");
        QVERIFY2(warnings.first().startsWith(prefix), qPrintable(warnings.first()));
        QVERIFY(warnings.first().size() > prefix.size()); // the system's reason follows
        QCOMPARE(logLines().size(), 1); // no "Log saved to" line
        QCOMPARE(QFile::exists(name), created);
    }

    void languageSwitch()
    {
        LogWidget *logPage = LogWidget::instance();
        auto *logText = logPage->findChild<QTextEdit *>(QStringLiteral("textEdit"));
        QVERIFY(logText);
        QVERIFY(logText->isReadOnly());

        FakeTranslator translator;
        // "Data:" and "Modbus" are left out, so they keep their source text; the group title is
        // checked for that below.
        translator.texts = {
            {"DebugWidget|Save", "Speichern"},     {"DebugWidget|Debug Mode", "Debugmodus"},
            {"DebugWidget|Read", "Lesen"},         {"DebugWidget|Write", "Schreiben"},
            {"DebugWidget|Length:", "Länge:"},     {"DebugWidget|Send -> ", "Gesendet -> "},
            {"LogWidget|Save", "Speichern"},       {"LogWidget|Clear", "Leeren"},
            {"LogWidget|Form", "Formular"},
        };
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Sent by hand because no language is really loaded; the pages are expected to renew their
        // texts on this signal.
        emit MyLinguist::instance()->sigLanguageChanged();

        QCOMPARE(child<QPushButton>("pushButtonSave")->text(), QStringLiteral("Speichern"));
        QCOMPARE(child<QCheckBox>("checkBoxDebugMode")->text(), QStringLiteral("Debugmodus"));
        QCOMPARE(child<QGroupBox>("groupBoxProtocol")->title(), QStringLiteral("Modbus"));
        QCOMPARE(child<QComboBox>("comboBoxFunc")->currentText(), QStringLiteral("Lesen"));
        QCOMPARE(logPage->findChild<QPushButton *>(QStringLiteral("pushButtonSave"))->text(),
                 QStringLiteral("Speichern"));
        QCOMPARE(logPage->findChild<QPushButton *>(QStringLiteral("pushButtonClear"))->text(),
                 QStringLiteral("Leeren"));
        QCOMPARE(logPage->windowTitle(), QStringLiteral("Formular"));
        QVERIFY(logText->toPlainText().isEmpty());

        // "Read" is recognised in the new language.
        child<QComboBox>("comboBoxFunc")->setCurrentIndex(1);
        child<QComboBox>("comboBoxFunc")->setCurrentIndex(0);
        QCOMPARE(child<QLabel>("labelData")->text(), QStringLiteral("Länge:"));
        child<QLineEdit>("lineEditAddress")->setText("0000");
        child<QPushButton>("pushButtonSendProtocol")->click();
        // The language changes the labels but not the frame: address 0000 and length 0001 give the
        // same eight bytes as in modbusSender().
        QCOMPARE(pty.read(8, 2000).toHex(), hex("010300000001840A").toHex());
        QCOMPARE(lastEntry(), QStringLiteral("Gesendet -> 01 03 00 00 00 01 84 0A"));

        // Besides checking the way back to the source texts, this keeps later tests from seeing
        // German ones.
        QCoreApplication::removeTranslator(&translator);
        emit MyLinguist::instance()->sigLanguageChanged();
        QCOMPARE(child<QPushButton>("pushButtonSave")->text(), QStringLiteral("Save"));
        QCOMPARE(logPage->findChild<QPushButton *>(QStringLiteral("pushButtonClear"))->text(),
                 QStringLiteral("Clear"));
    }

    // Has to stay after languageSwitch(): slots run in the order of declaration, the log page is
    // shared, and that test expects the text which is filled in here to be empty.
    void logPageButtonsDoNothing()
    {
        LogWidget *logPage = LogWidget::instance();
        QCOMPARE(LogWidget::instance(), logPage);
        logPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(logPage));
        auto *logText = logPage->findChild<QTextEdit *>(QStringLiteral("textEdit"));
        // The field is read-only for the user, but text can still be set from code. A working
        // "Clear" would remove it.
        logText->setPlainText(QStringLiteral("kept"));
        const int asked = saveAsked;
        logPage->findChild<QPushButton *>(QStringLiteral("pushButtonSave"))->click();
        logPage->findChild<QPushButton *>(QStringLiteral("pushButtonClear"))->click();
        // Gives an action started with a delay the time to show itself before the text, the
        // dialogs and the counter are checked.
        QTest::qWait(50);
        QCOMPARE(logText->toPlainText(), QStringLiteral("kept"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(saveAsked, asked);
        logPage->hide();
    }

    // Runs once after the last test, also when some have failed.
    void cleanupTestCase()
    {
        setDebugMode(false);
        MySerialPort::instance()->close();
    }
};

MV_TEST_MAIN(TestBottomPages)
#include "tst_bottompages.moc"
