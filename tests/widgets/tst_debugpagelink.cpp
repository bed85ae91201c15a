// The debug page against the simulated drive on a pseudo-terminal: the read,
// write and custom frames it builds reach the drive byte for byte, the drive's
// answers come back as received lines, every line carries its colour and time
// stamp, and the saved log keeps the stamps.
#include "testcrc.h"
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "debugwidget.h"
#include "dictfixture.h"
#include "drivekeys.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "myfiledialog.h"
#include "mymessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>

namespace {

// The simulator gets this rate on its command line and the page's link is opened with it, so both
// ends agree from one constant.
constexpr int Baud = 115200;
// The low 16 bits, 810A, are the register address that the write tests type into the page. Address
// 010A, used in writeChangesTheDrive, is the same with the top bit clear.
constexpr uint TargetFrequencyKey = 0x20810A; // F01.10, a parameter register

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Produces the notation of the page's log, so bytes 01 06 81 become "01 06 81". Comparing frames
// in this form also makes a failed comparison print readable bytes.
QString spaced(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Capture 1 is the 19-character stamp without its brackets, capture 2 the rest of the line. Both
// ends are anchored, so a stamp further along in a line does not count.
const QRegularExpression kStamped(
    QStringLiteral("^\\[(\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2})\\] (.*)$"));

// One line of the page's log: its stamp, its text and its colour.
struct Line
{
    // Stays invalid for a line without a stamp, which is what the validity check in
    // framesReachTheDrive catches.
    QDateTime stamp;
    QString text;
    QColor color;
};

// Dictionary shared by the page's side and the simulated drive. The frame tests lean on its
// contents: the model code is marked R, so writing it draws exception 4, and no row covers
// register 1234, so reading that draws exception 2. Adding or removing a row needs no other change
// to the count check, which uses rows().size().
QList<DictFixture::Row> rows()
{
    using DictFixture::keyRow;
    return {
        keyRow(DriveKey::DriveModelCode,
               {{"ObjectName", "Model code"}, {"Attribute", "R"}, {"DataType", "Unsigned16"},
                {"Display base", "DEC"}}),
        keyRow(DriveKey::OutputFrequency,
               {{"ObjectName", "Output frequency"}, {"Attribute", "R"},
                {"DataType", "Unsigned16"}, {"Display base", "DEC"}, {"Formula1", "N/100"}}),
        keyRow(DriveKey::OutputVoltage,
               {{"ObjectName", "Output voltage"}, {"Attribute", "R"},
                {"DataType", "Unsigned16"}, {"Display base", "DEC"}}),
        keyRow(TargetFrequencyKey,
               {{"ObjectName", "Target frequency"}, {"Attribute", "RW"},
                {"DataType", "Unsigned16"}, {"Display base", "DEC"}, {"Formula1", "N/100"},
                {"Default", "50"}, {"Min", "0"}, {"Max", "500"}}),
    };
}

} // namespace

// A single connection serves the whole run: initTestCase opens it, init() empties the page's log
// and the drive's log before each test and each data row, and cleanupTestCase closes it. Line and
// frame counts in the tests therefore start from zero, but the page's input widgets keep their
// contents from one test to the next.
class TestDebugPageLink : public QObject
{
    Q_OBJECT

private:
    DebugWidget *page = nullptr;
    CommSettingDialog *dialog = nullptr;
    DriveSimProcess sim;
    // Title and text of the message boxes raised since init(), joined by a bar. Tests that expect
    // no complaint check that it is empty.
    QStringList boxes;
    // The answer given to the page's file dialog; it has to be set before the Save button is
    // clicked.
    QString saveName;

    // Looks the widget up by object name and type. A wrong name or type ends the run through
    // qFatal, so callers use the result without a null check.
    template <typename T> T *child(const char *name) const
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("missing child %s", name);
        return widget;
    }

    // Parses the whole log document afresh on each call, so it can be polled while answers arrive.
    // Positions in the list follow the order on the page.
    QList<Line> lines() const
    {
        QList<Line> result;
        const QTextDocument *doc = child<QTextEdit>("textEditLog")->document();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            // The log's text ends with a line feed, which leaves an empty block at the end;
            // counting that would make the line counts one too high.
            if (block.text().isEmpty())
                continue;
            Line line;
            const QRegularExpressionMatch m = kStamped.match(block.text());
            if (m.hasMatch()) {
                line.stamp = QDateTime::fromString(m.captured(1),
                                                   QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                line.text = m.captured(2);
            } else {
                // An unstamped line is kept and marked instead of dropped, so it still counts and
                // a text comparison shows what is wrong with it.
                line.text = QStringLiteral("<no time stamp> ") + block.text();
            }
            // One colour for the whole line.
            QColor color;
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QColor c = it.fragment().charFormat().foreground().color();
                color = (!color.isValid() || color == c) ? c : QColor();
            }
            line.color = color;
            result << line;
        }
        return result;
    }

    // Presses a sender and gives the drive time to answer before the event
    // loop runs again, so its answer is read as one chunk.
    void send(const char *button)
    {
        child<QPushButton>(button)->click();
        QThread::msleep(150);
    }

private slots:
    // The dictionary file has to be written first: the simulator is started with its path, and
    // Dat's record count is checked against the same rows. The prompters are installed before the
    // page is used, so that the test can answer in place of a user.
    void initTestCase()
    {
        DictFixture::setLanguage(QStringLiteral("English"));
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("MVDriver.dat"), rows()));
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &request) {
            boxes << request.title + QLatin1Char('|') + request.text;
            return QMessageBox::Ok;
        });
        MyFileDialog::setPrompter([this](const MyFileDialog::Request &) { return saveName; });

        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), rows().size());

        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud)}),
                 qPrintable(sim.errorString()));
        // These values come back in the two-register read at 6004: the reply holds four data
        // bytes, 1234 for the frequency and then 0156 for the voltage.
        QVERIFY(sim.setKeyValue(DriveKey::OutputFrequency, 0x1234));
        QVERIFY(sim.setKeyValue(DriveKey::OutputVoltage, 0x0156));

        page = DebugWidget::instance();
        page->resize(1572, 412);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        // Debug mode first: the link then starts no polling of its own.
        QTest::mouseClick(child<QCheckBox>("checkBoxDebugMode"), Qt::LeftButton);
        QVERIFY(GVar::instance()->debugMode);

        dialog = CommSettingDialog::instance();
        LinkFixture::dismissWhenShown(dialog, this);
        QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        // Nothing goes out by itself in debug mode.
        QTest::qWait(300);
        // Gives the later tests their baseline. If the link polled by itself, the checks for
        // exactly one logged frame per click would fail at random.
        QCOMPARE(sim.frameLog(), QList<QByteArray>());
    }

    void cleanupTestCase()
    {
        // dialog is still null when initTestCase failed before reaching it, and then there is no
        // link to close. A live link is closed before the simulator stops, so that the port does
        // not vanish while the page still has it open.
        if (dialog && dialog->connectionState == ConnectionState::Connected)
            dialog->onOpenCloseButtonClicked();
        sim.stop();
    }

    // The order matters: wait, then clear. Clearing first would let a late answer from the
    // previous test land in the emptied log and shift the line numbers.
    void init()
    {
        boxes.clear();
        // An answer still on its way belongs to the test before.
        QTest::qWait(100);
        child<QPushButton>("pushButtonClear")->click();
        QVERIFY(sim.clearLog());
    }

    void framesReachTheDrive_data()
    {
        // Expected frames and replies are spelled out as bytes, with the CRC appended by the
        // test's own helper, so they do not depend on the page's frame building. The function and
        // address columns are unused by the custom sender, and the crc column is unused by the
        // Modbus sender.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("function"); // combo index for the Modbus sender: 0 Read, 1 Write
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("data");  // Modbus: data or length; custom: the typed text
        QTest::addColumn<bool>("crc");      // custom: the CRC box
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("note");  // how the drive logs it
        QTest::addColumn<QByteArray>("reply"); // empty: none
        QTest::addColumn<QColor>("replyColor");

        const QString modbus = QStringLiteral("pushButtonSendProtocol");
        const QString custom = QStringLiteral("pushButtonSendCustom");
        const QColor good = Qt::darkGreen;
        const QColor bad = Qt::red;

        // Function index 0 becomes function code 03, followed by address 6200 and length 0001. The
        // reply announces two data bytes, 00C8 or 200, a model code that the simulator holds
        // without being given it here.
        QTest::newRow("read the model code")
            << modbus << 0 << "6200" << "0001" << false << withCrc(hex("010362000001")) << ""
            << withCrc(hex("01030200C8")) << good;
        QTest::newRow("read two monitoring values")
            << modbus << 0 << "6004" << "0002" << false << withCrc(hex("010360040002")) << ""
            << withCrc(hex("01030412340156")) << good;
        // Index 1 becomes function code 06, and a successful write is answered by an echo of the
        // request. 0BB8 is 3000, which the row's formula N/100 turns into 30, well within its
        // limits of 0 and 500.
        QTest::newRow("write the target frequency")
            << modbus << 1 << "810A" << "0BB8" << false << withCrc(hex("0106810A0BB8")) << ""
            << withCrc(hex("0106810A0BB8")) << good;
        // An exception reply sets the top bit of the function code, so 06 comes back as 86,
        // followed by the exception code 04. The page is expected to show such an answer in red
        // although its CRC is right.
        QTest::newRow("write a read-only register: exception 4")
            << modbus << 1 << "6200" << "0001" << false << withCrc(hex("010662000001")) << ""
            << withCrc(hex("018604")) << bad;
        QTest::newRow("read a register the drive lacks: exception 2")
            << modbus << 0 << "1234" << "0001" << false << withCrc(hex("010312340001")) << ""
            << withCrc(hex("018302")) << bad;
        QTest::newRow("custom read, CRC added")
            << custom << 0 << "" << "01 03 62 00 00 01" << true << withCrc(hex("010362000001"))
            << "" << withCrc(hex("01030200C8")) << good;
        // The text is typed without blanks, in lower case and with the CRC already in it, so the
        // box stays off; ticking it would append a second CRC. The row above covers the spaced
        // spelling.
        QTest::newRow("custom write with its own CRC")
            << custom << 0 << ""
            << QString::fromLatin1(withCrc(hex("0106810A1388")).toHex()) << false
            << withCrc(hex("0106810A1388")) << "" << withCrc(hex("0106810A1388")) << good;
        // The zeros at the end stand where the CRC belongs and do not match. The page must still
        // send the eight bytes unchanged; the drive logs them with its note and stays silent, so a
        // single line is expected.
        QTest::newRow("custom frame with a wrong CRC")
            << custom << 0 << "" << "0103620000010000" << false << hex("0103620000010000")
            << "bad-crc" << QByteArray() << QColor();
        // Here the CRC is right but the station number is 2, while the answering rows address
        // station 1. The drive logs the frame without a note and does not reply.
        QTest::newRow("custom frame for another station")
            << custom << 0 << "" << "02 03 62 00 00 01" << true << withCrc(hex("020362000001"))
            << "" << QByteArray() << QColor();
    }

    // The frame the page shows as sent is the one the drive logs, byte for
    // byte; the drive's answer is the one received line, in its colour.
    void framesReachTheDrive()
    {
        QFETCH(QString, button);
        QFETCH(int, function);
        QFETCH(QString, address);
        QFETCH(QString, data);
        QFETCH(bool, crc);
        QFETCH(QByteArray, frame);
        QFETCH(QString, note);
        QFETCH(QByteArray, reply);
        QFETCH(QColor, replyColor);

        if (button == QLatin1String("pushButtonSendProtocol")) {
            child<QComboBox>("comboBoxFunc")->setCurrentIndex(function);
            child<QLineEdit>("lineEditAddress")->setText(address);
            child<QLineEdit>("lineEditData")->setText(data);
        } else {
            child<QLineEdit>("lineEditCustomData")->setText(data);
            child<QCheckBox>("checkBoxCRC")->setChecked(crc);
        }
        // Allows a second of slack at the start. The stamps carry whole seconds, so the
        // milliseconds are taken off again below: a start at 10:00:05.700 gives 10:00:04.700 here
        // and a lower limit of 10:00:04.000.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        send(qPrintable(button));

        QList<DriveSimProcess::LogLine> logged;
        // The assignment sits inside the polled condition, so logged holds the result of the last
        // poll and the checks below look at that same list.
        QTRY_VERIFY_WITH_TIMEOUT(!(logged = sim.frameLogLines()).isEmpty(), 3000);
        QCOMPARE(logged.size(), 1);
        QCOMPARE(spaced(logged.first().bytes), spaced(frame));
        QCOMPARE(logged.first().note, note);

        // The sent line appears in either case; an answer adds one more.
        const int expectedLines = reply.isEmpty() ? 1 : 2;
        QTRY_COMPARE_WITH_TIMEOUT(lines().size(), expectedLines, 3000);
        // Nothing more comes in.
        QTest::qWait(200);
        // Read again after the pause. The poll above stops as soon as the count fits, so a surplus
        // line arriving a moment later would be noticed only by this second count.
        const QList<Line> shown = lines();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QCOMPARE(shown.size(), expectedLines);

        // The page's own record of what it built is what the drive received.
        QCOMPARE(shown.at(0).text, QStringLiteral("Send -> ") + spaced(logged.first().bytes));
        QCOMPARE(shown.at(0).color, QColor(Qt::blue));
        if (!reply.isEmpty()) {
            QCOMPARE(shown.at(1).text, QStringLiteral("Recv <- ") + spaced(reply));
            QCOMPARE(shown.at(1).color, replyColor);
        }
        for (const Line &line : shown) {
            QVERIFY2(line.stamp.isValid(), qPrintable(line.text));
            QVERIFY(line.stamp >= before.addMSecs(-before.time().msec()));
            QVERIFY(line.stamp <= after);
        }
        QVERIFY(boxes.isEmpty());

        // init() does not reset these widgets, so they are put back by hand for whichever test
        // comes next.
        child<QComboBox>("comboBoxFunc")->setCurrentIndex(0);
        child<QCheckBox>("checkBoxCRC")->setChecked(false);
    }

    // A write through the page changes the drive's register.
    void writeChangesTheDrive()
    {
        child<QComboBox>("comboBoxFunc")->setCurrentIndex(1);
        child<QLineEdit>("lineEditAddress")->setText(QStringLiteral("810A"));
        child<QLineEdit>("lineEditData")->setText(QStringLiteral("07D0"));
        send("pushButtonSendProtocol");
        QTRY_COMPARE_WITH_TIMEOUT(lines().size(), 2, 3000);
        // keyValue gives the raw register content: 07D0 is 2000, without the N/100 scaling.
        QCOMPARE(sim.keyValue(TargetFrequencyKey), 2000);
        // Its EEPROM address reaches the same register.
        child<QLineEdit>("lineEditAddress")->setText(QStringLiteral("010A"));
        child<QLineEdit>("lineEditData")->setText(QStringLiteral("0FA0"));
        send("pushButtonSendProtocol");
        QTRY_COMPARE_WITH_TIMEOUT(lines().size(), 4, 3000);
        QCOMPARE(sim.keyValue(TargetFrequencyKey), 4000);
        QCOMPARE(lines().at(3).text,
                 QStringLiteral("Recv <- ") + spaced(withCrc(hex("0106010A0FA0"))));
        QCOMPARE(sim.frameLog(), QList<QByteArray>({withCrc(hex("0106810A07D0")),
                                                    withCrc(hex("0106010A0FA0"))}));
        child<QComboBox>("comboBoxFunc")->setCurrentIndex(0);
    }

    // The saved log is the page's text; every line begins with its stamp.
    void savedLogKeepsTheStamps()
    {
        child<QComboBox>("comboBoxFunc")->setCurrentIndex(0);
        child<QLineEdit>("lineEditAddress")->setText(QStringLiteral("6200"));
        child<QLineEdit>("lineEditData")->setText(QStringLiteral("0001"));
        send("pushButtonSendProtocol");
        QTRY_COMPARE_WITH_TIMEOUT(lines().size(), 2, 3000);
        // The wrong CRC keeps the drive silent, so this adds one sent line and the log has three:
        // sent, received, sent.
        child<QLineEdit>("lineEditCustomData")->setText(QStringLiteral("0103620000010000"));
        send("pushButtonSendCustom");
        QTRY_COMPARE_WITH_TIMEOUT(lines().size(), 3, 3000);
        // Has to be taken before the click on Save, because saving appends a line of its own to
        // the page.
        const QString shown = child<QTextEdit>("textEditLog")->toPlainText();

        saveName = QDir::current().filePath(QStringLiteral("debug.log"));
        child<QPushButton>("pushButtonSave")->click();
        QVERIFY(boxes.isEmpty());

        QFile file(saveName);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString content = QString::fromLocal8Bit(file.readAll());
        QCOMPARE(content, shown);
        QStringList saved = content.split(QLatin1Char('\n'));
        // Splitting at line feeds leaves an empty string after the last one. Taking it off checks
        // the final line feed and leaves the three real lines.
        QCOMPARE(saved.takeLast(), QString()); // every line ends with a line feed
        QCOMPARE(saved.size(), 3);
        const QRegularExpression stamp(
            QStringLiteral("^\\[\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\] "));
        for (const QString &line : qAsConst(saved))
            QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        // Skips the stamp: two brackets, 19 characters of date and time and one blank make 22.
        QCOMPARE(saved.at(0).mid(22),
                 QStringLiteral("Send -> ") + spaced(withCrc(hex("010362000001"))));
        QCOMPARE(saved.at(1).mid(22), QStringLiteral("Recv <- ") + spaced(withCrc(hex("01030200C8"))));
        QCOMPARE(saved.at(2).mid(22), QStringLiteral("Send -> 01 03 62 00 00 01 00 00"));

        // The page notes the save after the saved text, in black.
        const QList<Line> after = lines();
        // Three exchanged lines plus the note about the save. The note is absent from the file, as
        // the comparison of content with shown has established.
        QCOMPARE(after.size(), 4);
        QCOMPARE(after.last().text, QStringLiteral("Log saved to ") + saveName);
        QCOMPARE(after.last().color, QColor(Qt::black));
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its moc output has
// to be included after the class.
MV_TEST_MAIN(TestDebugPageLink)
#include "tst_debugpagelink.moc"
