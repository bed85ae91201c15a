// The live scope against the simulated drive at 115200 baud: the start and
// stop sequences on the wire, unbroken sample sequences for one to four
// channels (also while a register write is echoed), polling after the stop,
// the refusals that write nothing, and a link lost during a run (the drive
// switched off or at another speed): the run ends, the stop the link kept
// from the drive goes out first on reconnecting, and polling resumes. With
// MVDRIVER_SCREENSHOT set it saves a picture of the window sampling four
// channels (run under a real X server by its own CTest entry).
#include "testmain.h"

#include "commsettingdialog.h"
#include "converterscopewidget.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mysubject.h"
#include "paramfixture.h"
#include "parameterwidget.h"
#include "qcustomplotwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <array>

namespace {

constexpr int Baud = 115200;
const QList<uint> Channels{0x206004, 0x206005, 0x206006, 0x206007};
constexpr uint A = 0x206020;     // polled by the status bar's stand-in
constexpr uint W1 = 0x208301;    // a parameter written during sampling

QString hex(uint key)
{
    return QString::number(key, 16).toUpper();
}

QByteArray crcFrame(const QByteArray &six)
{
    QByteArray f = six;
    const ushort crc = ModbusProtocol::getCRC(f);
    f.append(char(crc & 0xFF)).append(char(crc >> 8));
    return f;
}

} // namespace

class TestConverterScopeLink : public QObject
{
    Q_OBJECT

    DriveSimProcess sim;
    QStringList simArgs;
    ConverterScopeWidget *w = nullptr;

    bool simOk(const QString &line) { return sim.command(line).startsWith(QLatin1String("OK")); }
    QPushButton *start() const { return w->findChild<QPushButton *>(QStringLiteral("pushButtonStart")); }
    QCheckBox *check(int n) const { return w->findChild<QCheckBox *>(QStringLiteral("checkBoxCH%1").arg(n)); }
    QComboBox *combo(int n) const { return w->findChild<QComboBox *>(QStringLiteral("comboBoxScopeCH%1").arg(n)); }

    void select(int count)
    {
        for (int n = 1; n <= 4; ++n) {
            combo(n)->setCurrentIndex(combo(n)->findData(QVariant::fromValue(Channels.at(n - 1))));
            check(n)->setChecked(n <= count);
        }
    }

    // The drive's index samples: channel N sends N * 1000 + its counter.
    static void expectUnbroken(const QVector<double> &values, int channel)
    {
        QVERIFY2(values.size() >= 64, qPrintable(QString::number(values.size())));
        QCOMPARE(values.first(), double(channel * 1000));
        for (int j = 1; j < values.size(); ++j) {
            const int expected = channel * 1000 + (int(values.at(j - 1)) - channel * 1000 + 1) % 1000;
            QVERIFY2(int(values.at(j)) == expected,
                     qPrintable(QStringLiteral("channel %1 sample %2: %3 after %4")
                                    .arg(channel).arg(j).arg(values.at(j)).arg(values.at(j - 1))));
        }
    }

    QList<DriveSimProcess::LogLine> scopeFrames()
    {
        QList<DriveSimProcess::LogLine> out;
        for (const DriveSimProcess::LogLine &l : sim.frameLogLines()) {
            if (uchar(l.bytes.at(0)) == 0xAC || l.bytes == crcFrame(QByteArray::fromHex("0003600D0001")))
                out.append(l);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QList<DictFixture::Row> rows;
        int i = 4;
        for (uint key : Channels)
            rows << DictFixture::keyRow(key, {{"ObjectName", QStringLiteral("Monitor %1").arg(i)},
                                              {"DataType", "Unsigned16"}, {"Attribute", "R"},
                                              {"Modbus", hex(key & 0xFFFF)}, {"Display base", "DEC"},
                                              {"FuncCode", QStringLiteral("D00.%1").arg(i++, 2, 10, QLatin1Char('0'))}});
        rows << DictFixture::keyRow(A, {{"ObjectName", "Poll"}, {"DataType", "Unsigned16"}, {"Attribute", "R"},
                                        {"Modbus", "6020"}, {"Display base", "DEC"}, {"FuncCode", "D00.32"}});
        rows << DictFixture::keyRow(W1, {{"ObjectName", "Setting"}, {"DataType", "Unsigned16"},
                                         {"Attribute", "RW"}, {"Modbus", "8301"}, {"Max", "65535"},
                                         {"Min", "0"}, {"Default", "0"}, {"Display base", "DEC"},
                                         {"FuncCode", "F03.01"}});
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), rows));
        DictFixture::setLanguage(QStringLiteral("English"));
        for (const char *model : {"MV100", "MV200"}) {
            const QString root = QStringLiteral("./sys/parameters/%1").arg(QLatin1String(model));
            QVERIFY(ParamFixture::writeFolder(root, {{"English", QLatin1String(model)}}));
            QVERIFY(ParamFixture::writeFolder(root + "/D", {{"English", "Status"}}, "1"));
            QVERIFY(ParamFixture::writeFolder(root + "/D/D00", {{"English", "Monitoring"}}, "1"));
            QVERIFY(ParamFixture::writeParameterFile(root + "/D/D00/D00.ini", {}, "1",
                                                     {hex(Channels[0]), hex(Channels[1]), hex(Channels[2]),
                                                      hex(Channels[3])}));
        }
        ParameterWidget::setParametersBaseDir(QDir::current().absoluteFilePath(QStringLiteral("sys/parameters")));
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        {
            ParamFixture::Prompts quiet;
            ParameterWidget::instance();
        }
        // Behind a fixed name, as a drive switched off and on stays behind its port.
        simArgs = QStringList{QStringLiteral("--baud"), QString::number(Baud), QStringLiteral("--samples"),
                              QStringLiteral("index"), QStringLiteral("--link"),
                              QDir::current().absoluteFilePath(QStringLiteral("ttyDrive")),
                              QStringLiteral("--die-with-parent")};
        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")), simArgs),
                 qPrintable(sim.errorString()));
        QVERIFY(sim.setKeyValue(A, 4242));
        w = ConverterScopeWidget::instance();
        GVar::instance()->monitorAddrList = {A};
        w->resize(1690, 859);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        LinkFixture::dismissWhenShown(CommSettingDialog::instance(), this);
        QVERIFY(LinkFixture::connectTo(CommSettingDialog::instance(), sim.portName(), Baud));
        QTRY_COMPARE_WITH_TIMEOUT(Dat::instance()->records.value(A).CurrentValue, QStringLiteral("4242"), 5000);
    }

    // A test that ended early may leave the drive off or the link down.
    void init()
    {
        if (!sim.isRunning())
            QVERIFY(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")), simArgs));
        QVERIFY(simOk(QStringLiteral("baud %1").arg(Baud)));
        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (dialog->connectionState != ConnectionState::Connected)
            QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
    }

    void cleanupTestCase()
    {
        if (start()->isChecked())
            start()->click();
        sim.stop();
    }

    // First, so the window is as a new user finds it: four channels, Start.
    // Each channel's scale comes from its first samples and then keeps its
    // width, so a whole tooth of the drive's sawtooth (N * 1000 + 0 .. 999)
    // stays on screen and the division boxes say that scale.
    void samplingStartsWithEveryTraceReadable()
    {
        select(4);
        start()->click();
        struct Stop {
            QPushButton *button;
            ~Stop() { if (button->isChecked()) button->click(); }
        } stop{start()};
        QTRY_VERIFY_WITH_TIMEOUT(w->channelValues[3].size() >= 8, 5000);
        QCustomPlotWidget *plot = w->findChild<QCustomPlotWidget *>(QStringLiteral("widgetScope"));
        std::array<double, 4> spans{};
        for (int n = 1; n <= 4; ++n)
            spans[n - 1] = plot->valueAxisOf(n)->range().size();
        QTRY_VERIFY_WITH_TIMEOUT(w->channelValues[3].size() >= 1100, 10000);
        for (int n = 1; n <= 4; ++n) {
            const QCPRange r = plot->valueAxisOf(n)->range();
            QCOMPARE(r.size(), spans[n - 1]);
            const QVector<double> &v = w->channelValues[n - 1];
            for (int j = v.size() - 1000; j < v.size(); ++j)
                QVERIFY2(r.contains(v.at(j)), qPrintable(QStringLiteral("channel %1: %2 outside [%3, %4]")
                                                             .arg(n).arg(v.at(j)).arg(r.lower).arg(r.upper)));
            const double perDivision
                = w->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBoxYPerGridCH%1").arg(n))->value();
            QVERIFY2(qAbs(perDivision - r.size() / 10) <= 1e-6 * r.size(), qPrintable(QString::number(perDivision)));
        }
    }

    void sequencesOnTheWire()
    {
        select(2);
        auto *rate = w->findChild<QComboBox *>(QStringLiteral("comboBoxSampleRate"));
        QVERIFY(sim.clearLog());
        rate->setCurrentText(QStringLiteral("2.5ms"));
        QTRY_VERIFY_WITH_TIMEOUT(!scopeFrames().isEmpty(), 3000);
        QCOMPARE(scopeFrames().first().bytes, crcFrame(QByteArray::fromHex("AC3205050000")));
        QVERIFY(sim.clearLog());
        start()->click();
        QTRY_VERIFY_WITH_TIMEOUT(w->channelValues[1].size() >= 64, 5000);
        start()->click();
        // The sequence ends with the sample period set back; a loaded
        // machine may take a while to get there.
        const QByteArray periodBack = crcFrame(QByteArray::fromHex("AC3205020000"));
        const auto periodSetBack = [&]() {
            const QList<DriveSimProcess::LogLine> lines = scopeFrames();
            return std::any_of(lines.begin(), lines.end(),
                               [&](const DriveSimProcess::LogLine &l) { return l.bytes == periodBack; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(periodSetBack(), 5000);
        // The frame still on the line at the stop may draw the engine's
        // repeat of the stop; repeats are left out of the sequence.
        const QByteArray stop = crcFrame(QByteArray::fromHex("AC3400000000"));
        QList<DriveSimProcess::LogLine> frames;
        for (const auto &l : scopeFrames()) {
            if (l.bytes != stop || std::none_of(frames.begin(), frames.end(),
                                                [&](const DriveSimProcess::LogLine &f) { return f.bytes == stop; }))
                frames.append(l);
        }
        QStringList seen;
        for (const auto &l : frames)
            seen << QString::fromLatin1(l.bytes.toHex().toUpper());
        const QStringList expected{crcFrame(QByteArray::fromHex("AC4100300000")).toHex().toUpper(),
                                   crcFrame(QByteArray::fromHex("AC3105060000")).toHex().toUpper(),
                                   crcFrame(QByteArray::fromHex("AC3300000000")).toHex().toUpper(),
                                   crcFrame(QByteArray::fromHex("AC3400000000")).toHex().toUpper(),
                                   crcFrame(QByteArray::fromHex("0003600D0001")).toHex().toUpper(),
                                   crcFrame(QByteArray::fromHex("AC3205020000")).toHex().toUpper()};
        QCOMPARE(seen, expected);
        // The pauses and the delayed jobs between them (lower bounds only).
        QVERIFY2(frames.at(1).ms - frames.at(0).ms >= 55, qPrintable(QString::number(frames.at(1).ms - frames.at(0).ms)));
        QVERIFY(frames.at(2).ms - frames.at(1).ms >= 5);
        QVERIFY(frames.at(4).ms - frames.at(3).ms >= 9);
        QCOMPARE(rate->currentText(), QStringLiteral("1ms"));
    }

    void channelsStayUnbroken_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("writeDuringRun");
        QTest::newRow("one channel") << 1 << false;
        QTest::newRow("two channels") << 2 << false;
        QTest::newRow("three channels, a write echoed") << 3 << true;
        QTest::newRow("four channels, a write echoed") << 4 << true;
    }

    void channelsStayUnbroken()
    {
        QFETCH(int, count);
        QFETCH(bool, writeDuringRun);
        select(count);
        QSignalSpy values(MySubject::instance(), &MySubject::sigUpdateData);
        start()->click();
        QVERIFY(start()->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(w->channelValues[count - 1].size() >= 200, 8000);
        if (writeDuringRun) {
            const ushort value = ushort(1000 + count);
            GVar::instance()->writeData(W1, value);
            QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(W1), int(value), 5000);
            const int before = w->channelValues[0].size();
            QTRY_VERIFY_WITH_TIMEOUT(w->channelValues[0].size() > before + 200, 8000);
        }
        start()->click();
        QVERIFY(!w->isSampling());
        for (int n = 1; n <= 4; ++n) {
            if (n <= count)
                expectUnbroken(w->channelValues[n - 1], n);
            else
                QVERIFY(w->channelValues[n - 1].isEmpty());
        }
        // Polling resumes after the stop, and nothing read is red.
        QSignalSpy after(MySubject::instance(), &MySubject::sigUpdateData);
        QTRY_VERIFY_WITH_TIMEOUT(after.count() >= 6, 5000);
        for (const QList<QVariant> &args : after) {
            QVERIFY(args.at(2).toBool());
            QCOMPARE(args.at(0).toUInt(), A);
            QCOMPARE(args.at(1).toString(), QStringLiteral("4242"));
        }
        QVERIFY(!Dat::instance()->records.value(A).ReadError);
        QCOMPARE(CommSettingDialog::instance()->connectionState, int(ConnectionState::Connected));
    }

    void stopRightAfterStartSendsNothingMore()
    {
        select(1);
        QVERIFY(sim.clearLog());
        start()->click();
        start()->click(); // within the 70 ms of the delayed frames
        QTest::qWait(200);
        QStringList commands;
        for (const auto &l : scopeFrames())
            commands << QString::number(uchar(l.bytes.at(1)), 16).toUpper();
        QCOMPARE(commands, (QStringList{"41", "34", "3"}));
        QTRY_VERIFY_WITH_TIMEOUT(Dat::instance()->records.value(A).CurrentValue == QLatin1String("4242"), 3000);
    }

    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("duplicate channels") << "duplicate";
        QTest::newRow("no channel") << "none";
        QTest::newRow("not connected") << "disconnected";
    }

    void refusalsWriteNothing()
    {
        QFETCH(QString, refusal);
        select(refusal == QLatin1String("none") ? 0 : 2);
        if (refusal == QLatin1String("duplicate"))
            combo(2)->setCurrentIndex(0);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (refusal == QLatin1String("disconnected")) {
            dialog->onOpenCloseButtonClicked();
            QCOMPARE(dialog->connectionState, int(ConnectionState::NotConnected));
        }
        QTest::qWait(100);
        QVERIFY(sim.clearLog());
        ParamFixture::Prompts prompts;
        start()->click();
        QTest::qWait(200);
        QCOMPARE(prompts.seen.size(), 1);
        QVERIFY(!start()->isChecked());
        if (refusal == QLatin1String("disconnected")) {
            QVERIFY(sim.frameLog().isEmpty());
            QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        } else {
            // Only the polls go on.
            for (const QByteArray &f : sim.frameLog())
                QVERIFY2(uchar(f.at(0)) != 0xAC && uchar(f.at(0)) != 0x00, f.toHex().constData());
        }
    }

    void screenshotWhileSampling()
    {
        select(4);
        w->findChild<QPushButton *>(QStringLiteral("pushButton_x1"))->click();
        w->findChild<QPushButton *>(QStringLiteral("pushButton_x2"))->click();
        w->findChild<QPushButton *>(QStringLiteral("pushButton_y1"))->click();
        start()->click();
        // As a user sets it up once the run has set its own scale: 400 per
        // division about 3000 puts channel N's samples (N * 1000 + 0 .. 999)
        // in the N-th quarter from the bottom.
        QTRY_VERIFY_WITH_TIMEOUT(w->channelValues[3].size() >= 1, 5000);
        for (int n = 1; n <= 4; ++n) {
            w->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBoxYPerGridCH%1").arg(n))->setValue(400);
            w->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBoxYOffsetCH%1").arg(n))->setValue(-3000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(w->channelValues[3].size() >= 600, 8000);
        QTest::qWait(600); // a redraw of the refresh timer
        const QByteArray shot = qgetenv("MVDRIVER_SCREENSHOT");
        if (!shot.isEmpty())
            QVERIFY(w->grab().save(QString::fromLocal8Bit(shot)));
        // The read-outs follow the run: channel 4's value at y1 (3/4 up).
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("labelValueY1CH4"))->text(), QStringLiteral("4000.00"));
        QVERIFY(w->findChild<QLabel *>(QStringLiteral("labelValue_1_dX"))->text().endsWith(QLatin1String(" Hz")));
        start()->click();
        for (int n = 1; n <= 4; ++n)
            expectUnbroken(w->channelValues[n - 1], n);
        for (const char *name : {"pushButton_x1", "pushButton_x2", "pushButton_y1"})
            w->findChild<QPushButton *>(QLatin1String(name))->click();
    }

    void linkLossEndsTheRun_data()
    {
        QTest::addColumn<bool>("switchedOff"); // else: the drive moved to another speed
        QTest::addColumn<bool>("stoppedByHand"); // Stop pressed before the link was given up
        QTest::newRow("drive switched off and on") << true << false;
        QTest::newRow("drive at another speed, then back") << false << false;
        QTest::newRow("drive at another speed, Stop pressed, then back") << false << true;
    }

    void linkLossEndsTheRun()
    {
        QFETCH(bool, switchedOff);
        QFETCH(bool, stoppedByHand);
        select(1);
        ParamFixture::Prompts prompts;
        start()->click();
        QTRY_VERIFY_WITH_TIMEOUT(w->channelValues[0].size() >= 64, 5000);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (switchedOff)
            sim.kill();
        else
            QVERIFY(simOk(QStringLiteral("baud 9600")));
        if (stoppedByHand) {
            // The port takes the stop and the leave frame; the drive hears neither.
            start()->click();
            QVERIFY(!w->isSampling());
        }
        QTRY_COMPARE_WITH_TIMEOUT(dialog->connectionState, int(ConnectionState::LinkLost), 15000);

        // The run has ended, and the window says why.
        QVERIFY(!start()->isChecked());
        QVERIFY(!w->isSampling());
        QCOMPARE(GVar::instance()->scopeDriverMode, false);
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::Normal));
        QCOMPARE(dialog->communicationState, int(CommunicationState::Normal));
        if (!stoppedByHand)
            QTRY_VERIFY_WITH_TIMEOUT(prompts.texts().contains(
                                         QStringLiteral("Sampling has stopped: the link to the drive is down.")),
                                     3000);

        if (switchedOff) {
            QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")), simArgs),
                     qPrintable(sim.errorString()));
        } else {
            QVERIFY(simOk(QStringLiteral("baud %1").arg(Baud)));
            // The stop never reached it: the drive streams on.
            QVERIFY(sim.command(QStringLiteral("status")).contains(QLatin1String("streaming=on")));
        }
        // A person takes a moment before reconnecting; the stream that was
        // on the line at the loss has long ended by then.
        QTest::qWait(300);
        QVERIFY(sim.clearLog());
        QVERIFY(sim.setKeyValue(A, 4343));
        QVERIFY(LinkFixture::connectTo(dialog, sim.portName(), Baud));
        QTRY_COMPARE_WITH_TIMEOUT(Dat::instance()->records.value(A).CurrentValue, QStringLiteral("4343"), 5000);

        // Stop and leave went out before anything else, and the drive took them.
        const QList<QByteArray> frames = sim.frameLog();
        QVERIFY(frames.size() >= 3);
        QCOMPARE(frames.at(0).toHex(' '), crcFrame(QByteArray::fromHex("AC3400000000")).toHex(' '));
        QCOMPARE(frames.at(1).toHex(' '), crcFrame(QByteArray::fromHex("0003600D0001")).toHex(' '));
        const QString status = sim.command(QStringLiteral("status"));
        QVERIFY2(status.contains(QLatin1String("scope=off streaming=off")), qPrintable(status));
        QTRY_VERIFY_WITH_TIMEOUT(prompts.texts().contains(QStringLiteral(
                                     "The drive may still have been sampling when the link was lost. It has now been told to stop.")),
                                 3000);
        QVERIFY(sim.setKeyValue(A, 4242));
        QTRY_COMPARE_WITH_TIMEOUT(Dat::instance()->records.value(A).CurrentValue, QStringLiteral("4242"), 5000);
    }
};

MV_TEST_MAIN(TestConverterScopeLink)
#include "tst_converterscopelink.moc"
