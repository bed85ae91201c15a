// The main window's status bar against the simulated drive on a
// pseudo-terminal: the six live values follow the drive, a fault the drive
// raises is named from the fault list and reset by a click on its link, and a
// drive that stops answering shows as a lost link with the link dialog
// opened once.
#include "testcrc.h"
#include "statusbarprobe.h"
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivekeys.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "modbusprotocol.h"
#include "mymessagebox.h"
#include "myobserver.h"
#include "myserialport.h"
#include "parameterwidget.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextDocument>

namespace {

constexpr int Baud = 115200;

// Plain text that a rich-text label shows.
QString shownText(const QLabel *label)
{
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

QString keyText(uint key)
{
    return QString::number(key, 16).toUpper();
}

const QString kFaultList = QStringLiteral("E12:Overcurrent during acceleration\n"
                                          "E26：Motor overheat\n"
                                          "E40:Output phase loss\n");

QList<DictFixture::Row> rows()
{
    using DictFixture::keyRow;
    auto value = [](const char *name, const char *type, const char *formula, const char *unit) {
        DictFixture::Row row{{"ObjectName", QString::fromUtf8(name)},
                             {"Attribute", "R"},
                             {"DataType", QString::fromLatin1(type)},
                             {"Display base", "DEC"},
                             {"Default", "0"},
                             {"Unit", QString::fromUtf8(unit)}};
        if (formula)
            row.insert("Formula1", QString::fromLatin1(formula));
        return row;
    };
    return {
        keyRow(DriveKey::OutputFrequency, value("Output frequency", "Unsigned16", "N/100", "Hz")),
        keyRow(DriveKey::BusVoltage, value("Bus voltage", "Unsigned16", "N/10", "V")),
        keyRow(DriveKey::OutputCurrent, value("Output current", "Unsigned16", "N/100", "A")),
        keyRow(DriveKey::OutputVoltage, value("Output voltage", "Unsigned16", nullptr, "V")),
        keyRow(DriveKey::OutputTorque, value("Output torque", "Integer16", "N/10", "%")),
        keyRow(DriveKey::DriveTemperature, value("Drive temperature", "Integer16", nullptr, "°C")),
        keyRow(DriveKey::StatusWord,
               {{"ObjectName", "Status word"}, {"Attribute", "R"}, {"DataType", "Unsigned16"},
                {"Display base", "HEX"}}),
        keyRow(DriveKey::FaultRecordBase,
               {{"ObjectName", "Latest fault"}, {"Attribute", "R"}, {"DataType", "Unsigned16"},
                {"Display base", "DEC"}, {"Comment", kFaultList}}),
        keyRow(DriveKey::DriveModelCode, value("Model code", "Unsigned16", nullptr, "")),
        keyRow(DriveKey::CurrentFaultCode, value("Current fault code", "Unsigned16", nullptr, "")),
        keyRow(DriveKey::ControlCommand,
               {{"ObjectName", "Control command"}, {"Attribute", "RW"},
                {"DataType", "Unsigned16"}, {"Display base", "DEC"}, {"Default", "0"}}),
    };
}

} // namespace

class TestStatusBarLink : public QObject
{
    Q_OBJECT

private:
    MainWindow *window = nullptr;
    CommSettingDialog *dialog = nullptr;
    DriveSimProcess sim;
    QList<MyMessageBox::Request> boxes;
    int dialogShows = 0;

    QString dictionaryPath() const
    {
        return QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat"));
    }

    bool startSim()
    {
        return sim.start(dictionaryPath(), {QStringLiteral("--baud"), QString::number(Baud)});
    }

    QLineEdit *valueEdit(uint key) const
    {
        const QList<QLineEdit *> edits = window->statusBar()->findChildren<QLineEdit *>();
        for (QLineEdit *edit : edits) {
            if (MyObserver::instance()->keyOfLineEdit(edit) == key && edit->isVisibleTo(window))
                return edit;
        }
        return nullptr;
    }

    // The title shown beside a value: the first label of the value's group.
    QString titleBeside(QLineEdit *edit) const
    {
        const QList<QLabel *> labels =
            edit->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        for (QLabel *label : labels) {
            if (edit->parentWidget()->layout()->indexOf(label) == 0)
                return label->text();
        }
        return QString();
    }

    QLabel *faultLabel() const { return StatusBarProbe::faultLabel(window->statusBar()); }
    QLabel *connectionLabel() const
    {
        return StatusBarProbe::connectionLabel(window->statusBar());
    }

    bool frameLogged(const QByteArray &frame)
    {
        return sim.frameLog().contains(frame);
    }

    // Waits until the status bar's clock, which the main window moves on
    // once a second, has shown n more times.
    bool clockTicks(int n)
    {
        static const QRegularExpression clock(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2} \\d{2}:\\d{2}:\\d{2}$"));
        QLabel *label = nullptr;
        for (QLabel *l : window->statusBar()->findChildren<QLabel *>()) {
            if (clock.match(l->text()).hasMatch())
                label = l;
        }
        if (!label)
            return false;
        int changes = 0;
        QString last = label->text();
        return QTest::qWaitFor(
            [&] {
                if (label->text() != last) {
                    last = label->text();
                    ++changes;
                }
                return changes >= n;
            },
            (n + 10) * 1000);
    }

    void connectLink()
    {
        QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        QTRY_COMPARE_WITH_TIMEOUT(GVar::instance()->driveModel, QStringLiteral("MV200"), 10000);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == dialog && event->type() == QEvent::Show)
            ++dialogShows;
        return QObject::eventFilter(watched, event);
    }

private slots:
    void initTestCase()
    {
        DictFixture::setLanguage(QStringLiteral("English"));
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("MVDriver.dat"), rows()));
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &request) {
            boxes << request;
            return QMessageBox::Ok;
        });
        LinkOpener::setOpener([](const QUrl &) { return true; });

        // The order of the program's start-up.
        ModbusProtocol::connectToDispatcher();
        ParameterWidget::installHooks();
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), rows().size());

        QVERIFY2(startSim(), qPrintable(sim.errorString()));

        window = new MainWindow;
        window->resize(1800, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        dialog = CommSettingDialog::instance();
        dialog->installEventFilter(this);
        // The link dialog opens by itself after a loss; turned away at once.
        LinkFixture::dismissWhenShown(dialog, this);

        QLabel *connection = connectionLabel();
        QVERIFY(connection);
        QVERIFY(shownText(connection).endsWith(QLatin1String("Not Connected")));
        connectLink();
        QCOMPARE(shownText(connection),
                 QStringLiteral("%1 %2 Connected").arg(sim.portName()).arg(Baud));
        QVERIFY(connection->text().contains(QLatin1String("color:green;")));
        QCOMPARE(dialogShows, 0);
    }

    void cleanupTestCase()
    {
        if (dialog && dialog->connectionState == ConnectionState::Connected)
            dialog->onOpenCloseButtonClicked();
        sim.stop();
    }

    void init()
    {
        boxes.clear();
    }

    void liveValuesFollowTheDrive_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("output frequency, N/100")
            << uint(DriveKey::OutputFrequency) << "Output Frequency" << 4321 << "43.21";
        QTest::newRow("bus voltage, N/10")
            << uint(DriveKey::BusVoltage) << "Bus Voltage" << 5376 << "537.6";
        QTest::newRow("output current, N/100")
            << uint(DriveKey::OutputCurrent) << "Output Current" << 789 << "7.89";
        QTest::newRow("output voltage, plain")
            << uint(DriveKey::OutputVoltage) << "Output Voltage" << 381 << "381";
        QTest::newRow("output torque, signed N/10")
            << uint(DriveKey::OutputTorque) << "Output Torque" << -125 << "-12.5";
        QTest::newRow("drive temperature, signed")
            << uint(DriveKey::DriveTemperature) << "Drive Temperature" << -7 << "-7";
    }

    // A distinctive value set in the drive reaches its place in the status
    // bar, through the dictionary's formula and data type.
    void liveValuesFollowTheDrive()
    {
        QFETCH(uint, key);
        QFETCH(QString, title);
        QFETCH(int, raw);
        QFETCH(QString, shown);

        QLineEdit *edit = valueEdit(key);
        QVERIFY(edit);
        QCOMPARE(titleBeside(edit), title);
        QCOMPARE(sim.command(QStringLiteral("set %1 %2").arg(keyText(key)).arg(raw)).left(2),
                 QStringLiteral("OK"));
        const int held = sim.keyValue(key);
        QCOMPARE(qint16(held), qint16(raw));
        QTRY_COMPARE_WITH_TIMEOUT(edit->text(), shown, 5000);
        QVERIFY(edit->styleSheet().isEmpty());
    }

    // All six at once: each shows its own value, none another's.
    void liveValuesTogether()
    {
        const QList<QPair<uint, int>> values = {
            {DriveKey::OutputFrequency, 1111}, {DriveKey::BusVoltage, 2222},
            {DriveKey::OutputCurrent, 3333},   {DriveKey::OutputVoltage, 444},
            {DriveKey::OutputTorque, 555},     {DriveKey::DriveTemperature, 66}};
        const QStringList shown = {"11.11", "222.2", "33.33", "444", "55.5", "66"};
        for (const auto &v : values)
            QVERIFY(sim.setKeyValue(v.first, v.second));
        for (int i = 0; i < values.size(); ++i)
            QTRY_COMPARE_WITH_TIMEOUT(valueEdit(values.at(i).first)->text(), shown.at(i), 5000);
        for (const auto &v : values)
            QCOMPARE(sim.keyValue(v.first), v.second);
    }

    void driveFaultIsShownAndReset_data()
    {
        QTest::addColumn<QString>("fault"); // as the control channel takes it
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("E0012, a line of the list")
            << "E0012" << 12 << "Current fault: E12:Overcurrent during acceleration";
        QTest::newRow("0026, full-width colon") << "0026" << 26 << "Current fault: E26：Motor overheat";
        QTest::newRow("0x1F, not in the list") << "0x1F" << 31 << "Current fault: E0031: Latest fault";
    }

    // The fault the drive raises shows as a red link with its text from the
    // fault list; a click on the link writes 8 to the control command, the
    // drive clears the fault and the label turns back to "No fault".
    void driveFaultIsShownAndReset()
    {
        QFETCH(QString, fault);
        QFETCH(int, raw);
        QFETCH(QString, shown);

        QLabel *label = faultLabel();
        QVERIFY(label);
        QCOMPARE(shownText(label), QStringLiteral("Current fault: No fault"));
        QCOMPARE(sim.command(QStringLiteral("fault ") + fault),
                 QStringLiteral("OK fault %1").arg(raw));
        QCOMPARE(sim.keyValue(DriveKey::CurrentFaultCode), raw);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(label), shown, 5000);
        QVERIFY(label->text().startsWith(QLatin1String("<a href")));
        QVERIFY(label->styleSheet().contains(QLatin1String("color: red;")));

        QVERIFY(sim.clearLog());
        // A real click on the link text (the label's left margin is 5 px).
        const QPoint onLink(label->contentsRect().left() + 12, label->height() / 2);
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, onLink);
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Fault reset command sent"));
        // The press paused the link watchdog; the click as a whole must not
        // leave it paused.
        QVERIFY(dialog->connectionCheckTimer->isActive());

        const QByteArray reset = withCrc(QByteArray::fromHex("010670000008"));
        QTRY_VERIFY_WITH_TIMEOUT(frameLogged(reset), 5000);
        QCOMPARE(sim.frameLog().count(reset), 1);
        QCOMPARE(sim.keyValue(DriveKey::ControlCommand), int(ControlCommand::FaultReset));
        QCOMPARE(sim.keyValue(DriveKey::CurrentFaultCode), 0);
        QCOMPARE(sim.keyValue(DriveKey::StatusWord) & 0x08, 0);
        QTRY_COMPARE_WITH_TIMEOUT(shownText(label), QStringLiteral("Current fault: No fault"), 5000);
        QVERIFY(!label->text().contains(QLatin1String("<a")));
        QVERIFY(label->styleSheet().contains(QLatin1String("color: green;")));
        QVERIFY(boxes.isEmpty());
    }

    void valuesStopLookingLive_data()
    {
        QTest::addColumn<bool>("everAnswered"); // false: a link that never got a reply
        QTest::newRow("link lost") << true;
        QTest::newRow("connected, never answered") << false;
    }

    // Without a drive that answers, the six values are greyed and the fault is
    // unknown (never "No fault" in green); the next replies make them live again.
    void valuesStopLookingLive()
    {
        QFETCH(bool, everAnswered);
        const QList<uint> keys = {DriveKey::OutputFrequency, DriveKey::BusVoltage,
                                  DriveKey::OutputCurrent,   DriveKey::OutputVoltage,
                                  DriveKey::OutputTorque,    DriveKey::DriveTemperature};
        QLabel *label = faultLabel();
        auto looksLive = [&]() {
            for (uint key : keys) {
                if (valueEdit(key)->text().isEmpty() || !valueEdit(key)->styleSheet().isEmpty())
                    return false;
            }
            return shownText(label) == QLatin1String("Current fault: No fault")
                && label->styleSheet().contains(QLatin1String("color: green;"));
        };
        auto looksNotLive = [&]() {
            for (uint key : keys) {
                if (valueEdit(key)->styleSheet() != QLatin1String("color: gray;"))
                    return false;
            }
            return shownText(label) == QLatin1String("Current fault: Unknown")
                && label->styleSheet().contains(QLatin1String("color: gray;"))
                && !label->text().contains(QLatin1String("<a"));
        };
        QVERIFY(sim.setKeyValue(DriveKey::OutputFrequency, 2500));
        if (dialog->connectionState != ConnectionState::Connected)
            connectLink();
        QTRY_COMPARE_WITH_TIMEOUT(valueEdit(DriveKey::OutputFrequency)->text(),
                                  QStringLiteral("25.00"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(looksLive(), 5000);

        QCOMPARE(sim.command(QStringLiteral("silent on")), QStringLiteral("OK silent on"));
        if (!everAnswered) {
            // A reply already on its way is read while the port is still open.
            QTest::qWait(200);
            dialog->onOpenCloseButtonClicked();
            QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
            QVERIFY(looksNotLive());
            QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
            // Connected, but nothing has answered yet.
            QTest::qWait(300);
            QVERIFY(looksNotLive());
        }
        QTRY_COMPARE_WITH_TIMEOUT(dialog->connectionState, int(ConnectionState::LinkLost), 8000);
        QVERIFY(looksNotLive());
        // The last value stays readable, greyed.
        QCOMPARE(valueEdit(DriveKey::OutputFrequency)->text(), QStringLiteral("25.00"));
        QTRY_VERIFY(!dialog->isVisible());

        QCOMPARE(sim.command(QStringLiteral("silent off")), QStringLiteral("OK silent off"));
        connectLink();
        QTRY_VERIFY_WITH_TIMEOUT(looksLive(), 5000);
    }

    void driveStopsAnswering_data()
    {
        QTest::addColumn<bool>("killed"); // false: the drive goes silent
        QTest::newRow("silent drive") << false;
        QTest::newRow("simulator killed") << true;
    }

    // Either way the connection label turns red on "Not Connected" with the
    // link in state 0, and the link dialog opens exactly once.
    void driveStopsAnswering()
    {
        QFETCH(bool, killed);
        if (dialog->connectionState != ConnectionState::Connected) {
            if (!sim.isRunning())
                QVERIFY2(startSim(), qPrintable(sim.errorString()));
            connectLink();
        }
        QLabel *connection = connectionLabel();
        QCOMPARE(shownText(connection),
                 QStringLiteral("%1 %2 Connected").arg(sim.portName()).arg(Baud));
        const QString port = sim.portName();
        dialogShows = 0;

        if (killed)
            sim.stop();
        else
            QCOMPARE(sim.command(QStringLiteral("silent on")), QStringLiteral("OK silent on"));

        QTRY_COMPARE_WITH_TIMEOUT(dialog->connectionState, int(ConnectionState::LinkLost), 8000);
        QCOMPARE(shownText(connection), QStringLiteral("%1 %2 Not Connected").arg(port).arg(Baud));
        QVERIFY(connection->text().contains(QLatin1String("color:red;")));
        QVERIFY(!MySerialPort::instance()->isOpen());
        QTRY_COMPARE(dialogShows, 1);
        QTRY_VERIFY(!dialog->isVisible());
        // No second dialog follows: the status bar's clock has gone on for
        // longer than the link watchdog needs to declare a loss again.
        QVERIFY(clockTicks(3));
        QCOMPARE(dialogShows, 1);
        QCOMPARE(dialog->connectionState, int(ConnectionState::LinkLost));
        QVERIFY(connection->text().contains(QLatin1String("color:red;")));

        if (!killed) {
            QCOMPARE(sim.command(QStringLiteral("silent off")), QStringLiteral("OK silent off"));
            connectLink();
            QCOMPARE(shownText(connection),
                     QStringLiteral("%1 %2 Connected").arg(port).arg(Baud));
        }
    }
};

MV_TEST_MAIN(TestStatusBarLink)
#include "tst_statusbarlink.moc"
