// The motor tuning window offscreen on a small dictionary: guidance
// highlighting, typed motor data to queued raw values, received values in
// the combo boxes, the status-word run logic with its messages, Stop, the
// language switch and the poll lists.
#include "testmain.h"

#include "tuningfixture.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "gvar.h"
#include "motortuningwidget.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "mysubject.h"
#include "rawvalue.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace TuningFixture;

namespace {

// The object behind this outlives the single tests, so queued writes and poll lists left in it by
// one test are still there in the next one unless they are cleared.
GVar *g()
{
    return GVar::instance();
}

// Simulates a link change without opening a port. The state is set before the signal goes out, so
// that a receiver reading connectionState already finds the new value.
void setLink(int state)
{
    CommSettingDialog::instance()->connectionState = state;
    emit CommSettingDialog::instance()->sigConnectionChanged();
}

// Plays the part of a value read from the drive; ok = false marks a failed read. The tests compare
// widgets straight after the call, so they rely on the receivers having run by the time it
// returns.
void receive(uint key, const QString &text, bool ok = true)
{
    emit MySubject::instance()->sigUpdateData(key, text, ok);
}

// Works on its own copy and gives both sides of a comparison the same order, so key lists can be
// compared without regard to the order in which they were built.
QList<uint> sorted(QList<uint> keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The dictionary's keys that belong to the window.
QList<uint> windowKeys()
{
    QList<uint> keys;
    for (const DictFixture::Row &row : rows()) {
        // Index and sub-index are hexadecimal text: 2083 and 05 give 0x208300 | 0x05 = 0x208305. A
        // sub-index above FF would spill into the index part.
        const uint key = (row.value("Index").toUInt(nullptr, 16) << 8) | row.value("SubIndex").toUInt(nullptr, 16);
        if (!supportKeys().contains(key))
            keys << key;
    }
    return sorted(keys);
}

// Queued writes as key -> value.
QMap<uint, int> queued()
{
    // The result is a snapshot: clearing the queue later does not change a map taken earlier. It
    // is ordered by key, so first() is the entry with the lowest key.
    QMap<uint, int> map;
    for (uint key : g()->pendingWrites.keys())
        map.insert(key, g()->pendingWrites.value(key));
    return map;
}

} // namespace

// Drives one shared MotorTuningWidget from both sides: receive() feeds it values as if read from
// the drive, clicks and box changes act as the user, and the results are read from the write
// queue, the caught message boxes and the widgets. init() resets the link, the queue and the
// caught boxes, but not the page, the combo boxes or an active run. A test therefore has to put
// those back itself, and the order of the slots matters: construction() needs the untouched
// window.
class TestMotorTuning : public QObject
{
    Q_OBJECT

private:
    // Null during most of pollLists(), which builds windows of its own; child() and the helpers
    // based on it must not be used in that time.
    QScopedPointer<MotorTuningWidget> window;
    // The message boxes requested since init(), in order. The prompter answers them at once, so no
    // box blocks a test.
    QList<MyMessageBox::Request> asked;
    // Set while the dispatcher's emission is running.
    bool inEmission = false;
    // Latched by the prompter and cleared in init(), so one box requested in the middle of a
    // dispatch is still noticed at the end of the test.
    bool askedDuringEmission = false;

    // Ends the whole test program when the name is unknown, so callers can use the pointer without
    // a check. It searches the shared window, not the host widgets some tests build.
    template <typename T> T *child(const QString &name) const
    {
        T *w = window->findChild<T *>(name);
        if (!w)
            qFatal("missing %s", qPrintable(name));
        return w;
    }
    QComboBox *combo(const char *name) const { return child<QComboBox>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return child<QPushButton>(QLatin1String(name)); }

    // Brings the window to the point where Start can be pressed: channel 2 and a tuning type other
    // than 0. Changing the boxes queues writes, so the queue is emptied afterwards and later
    // checks see just what the run itself queues. A failing QVERIFY here leaves this helper but
    // not the calling test.
    void prepareRun(int tuningType = 1)
    {
        combo("comboBoxRunCommandChannel")->setCurrentIndex(2);
        combo("comboBoxMotorTuningType")->setCurrentIndex(tuningType);
        g()->pendingWrites.clear();
        QVERIFY(button("pushButtonStartTuning")->isEnabled());
    }

    // Delivers a status word as hexadecimal text, "11" being 0x11, with the emission flag set
    // around it so that the prompter can tell whether a box was requested inside the dispatch.
    void receiveStatus(const QString &status)
    {
        inEmission = true;
        receive(DriveKey::StatusWord, status);
        inEmission = false;
    }

    // Once the drive has ended a run, completion waits until every result
    // has been read again: the page then shows the run's results. The
    // last result read completes it.
    bool completesOnceResultsReadAgain()
    {
        const QList<QPair<uint, QString>> results = resultDefaults();
        for (int i = 0; i < results.size(); ++i) {
            // Checked before each value, so a run that completes with results still outstanding
            // fails here, as does one that completed before the first result was read.
            if (!asked.isEmpty() || !window->isTuningRunning())
                return false;
            inEmission = true;
            receive(results.at(i).first, QStringLiteral("1.25"));
            inEmission = false;
            // Completion is announced from the event loop. Without this call a completion that
            // came too early would not show up in the check of the next round.
            QCoreApplication::processEvents();
        }
        // Confirms that the page shows the value just read. That the run has ended and its box was
        // requested is left to the caller to check.
        return child<QLineEdit>("lineEditAsyncStatorResistance")->text() == QLatin1String("1.25");
    }

private slots:
    // The order counts: the dictionary files must exist before Dat reads them, and the prompter
    // must be in place before a window exists that could ask something.
    void initTestCase()
    {
        QVERIFY(DictFixture::writeProgramFiles(rows(), instructions()));
        Dat::instance()->init();
        // Records are looked up by key, so two rows with the same key or a row dropped on reading
        // would make this count fall short.
        QCOMPARE(Dat::instance()->records.size(), rows().size());
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &r) {
            asked << r;
            if (inEmission)
                askedDuringEmission = true;
            return QMessageBox::Ok;
        });
        setLink(ConnectionState::Connected);
        window.reset(new MotorTuningWidget);
        window->resize(1334, 865);
        window->show();
        // Later tests check keyboard focus and visibility, which need a window that is really
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    }

    // Runs before each test function and again before each data row. The link comes first, so that
    // anything queued in answer to the connection signal is emptied with the rest.
    void init()
    {
        setLink(ConnectionState::Connected);
        g()->pendingWrites.clear();
        asked.clear();
        askedDuringEmission = false;
    }

    // Has to stay the first test: it expects page 1, idle buttons and an empty queue, as a fresh
    // window has them.
    void construction()
    {
        QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("pageStep1"));
        QVERIFY(!button("pushButtonStep3")->isEnabled());
        QVERIFY(!button("pushButtonStartTuning")->isEnabled());
        QVERIFY(!button("pushButtonStopTuning")->isEnabled());
        // Indices 0 to 3. startStopEnabling() counts on this number when it steps to a
        // neighbouring entry with % 4.
        QCOMPARE(combo("comboBoxMotorTuningType")->count(), 4);
        QCOMPARE(child<QLabel>("labelMotorRatedFrequency")->text(), QStringLiteral("Motor rated frequency"));
        QCOMPARE(child<QGroupBox>("groupBoxControlMode")->title(), QStringLiteral("Control Mode"));
        // Filling the boxes wrote nothing.
        QVERIFY(g()->pendingWrites.isEmpty());
        // Navigation: step 3 only after a completed run.
        button("pushButtonNextStep1")->click();
        QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("pageStep2"));
        // click() on a disabled button does nothing, so the page must still be step 2 afterwards.
        button("pushButtonStep3")->click();
        QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("pageStep2"));
        // Leaves page 1 in front, from where the next test presses Next.
        button("pushButtonPrevStep2")->click();
        QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("pageStep1"));
    }

    // Dense screens get the content in a scroll area; the test runs once at
    // scale 1 and once at 1.25 (see CMakeLists).
    void wrapsOnDenseScreens()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        // Either condition is enough: a scale of 1.25 makes the screen dense whatever its
        // resolution, while scale 1 at exactly 120 dpi does not.
        const bool dense = screen->devicePixelRatio() > 1.0 || screen->physicalDotsPerInch() > 120.0;
        // Ties the environment to the screen found: the run without QT_SCALE_FACTOR must meet a
        // normal screen, the other one a dense screen. Otherwise the checks below would test the
        // wrong layout.
        QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), dense);
        // The guidance QTextEdits do not match this search, since they derive from
        // QAbstractScrollArea and not from QScrollArea.
        auto *area = window->findChild<QScrollArea *>();
        QCOMPARE(area != nullptr, dense);
        if (!dense)
            return;
        QWidget *content = area->widget();
        QVERIFY(content);
        // The content keeps a height of 800 while the area may shrink to 600, so up to 200 of it
        // can be scrolled. The minimum widths are equal.
        QCOMPARE(content->minimumSize(), QSize(1200, 800));
        QCOMPARE(area->minimumSize(), QSize(1200, 600));
        QVERIFY(content->isAncestorOf(child<QStackedWidget>("stackedWidget")));
        QVERIFY(content->findChild<QLayout *>(QStringLiteral("verticalLayout")));
        // Walks one page forward and back to show that the buttons still work from inside the
        // scroll area.
        button("pushButtonNextStep1")->click();
        QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("pageStep2"));
        button("pushButtonPrevStep2")->click();
    }

    // The expected text is compared character by character. The line break stays outside the span,
    // so each highlighted line has a span of its own.
    void highlight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("result");
        const QString open = QStringLiteral("<span style=\"color:red;\">");
        QTest::newRow("one line") << "1. a\n2. b" << QList<int>{1} << open + "1. a</span>\n2. b";
        // "6.y" shows that the full stop ends the number; no blank has to follow it.
        QTest::newRow("two numbers") << "5. x\n6.y\n7. z" << QList<int>{5, 6}
                                     << open + "5. x</span>\n" + open + "6.y</span>\n7. z";
        QTest::newRow("11. is not line 1") << "11. eleven\n1. one" << QList<int>{1}
                                           << "11. eleven\n" + open + "1. one</span>";
        QTest::newRow("number without full stop") << "1 a\n1: b" << QList<int>{1} << "1 a\n1: b";
        QTest::newRow("no such line") << "1. a" << QList<int>{7} << "1. a";
    }

    void highlight()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, result);
        QCOMPARE(MotorTuningWidget::highlightNumberedLine(text, numbers), result);
    }

    void guidancePerPage_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QList<int>>("red");
        QTest::newRow("step 1") << "textEditTuningInstructionsStep1" << QList<int>{1, 2, 3, 4};
        QTest::newRow("step 2") << "textEditTuningInstructions" << QList<int>{5, 6};
        QTest::newRow("step 3") << "textEditTuningInstructionsStep3" << QList<int>{7};
    }

    // The dictionary's markup-looking text stays text; only the step's lines are red.
    void guidancePerPage()
    {
        QFETCH(QString, edit);
        QFETCH(QList<int>, red);
        auto *e = child<QTextEdit>(edit);
        // The tag can still be read in the plain text, which means it was inserted as text; parsed
        // as markup it would have vanished.
        QVERIFY(e->toPlainText().contains(QLatin1String("1. Step line 1 <kbd>")));
        QString redText;
        // A fragment is a run of characters with one format, so collecting the red fragments of
        // all blocks gives exactly the highlighted text.
        for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().foreground().color() == QColor(Qt::red))
                    redText += it.fragment().text();
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(redText.contains(QStringLiteral("%1. Step line %1 <kbd>").arg(n)), red.contains(n));
        QVERIFY(!redText.contains(QLatin1String("Not line one")));
    }

    // Each row sets the decimals, types a text and names the one raw value or the one warning it
    // leads to. As no row expects a negative register value, -1 is free to mean that nothing is
    // queued.
    void typedEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("decimals"); // F01.15 as read; empty: not read
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("raw");          // -1: nothing queued
        QTest::addColumn<QString>("warning");  // expected box text, empty: none
        // F01.15 gives the number of decimals: with 2 of them 50 becomes 50 * 100 = 5000, with 1
        // it becomes 50 * 10 = 500.
        QTest::newRow("rated frequency through F01.15") << "lineEditMotorRatedFrequency" << "2" << "50" << 5000 << "";
        QTest::newRow("rated frequency, one decimal") << "lineEditMotorRatedFrequency" << "1" << "50" << 500 << "";
        // Without the decimals the factor is unknown, so the entry is refused with a message and
        // no guessed value is written.
        QTest::newRow("rated frequency, F01.15 unread") << "lineEditMotorRatedFrequency" << "" << "50" << -1
                                                        << RawValue::unresolvedReferenceMessage();
        // 700 is a plausible entry, but 700 * 100 = 70000 exceeds 65535. The range is checked on
        // the converted value, not on the typed one.
        QTest::newRow("rated frequency too large for 16 bits") << "lineEditMotorRatedFrequency" << "2" << "700" << -1
                                                               << RawValue::outOfRangeMessage(0x208305);
        QTest::newRow("rated power through N*10") << "lineEditMotorRatedPower" << "2" << "7.5" << 75 << "";
        // The fraction is dropped and not rounded: 12.7 gives 12, not 13.
        QTest::newRow("no formula: truncated") << "lineEditMotorRatedSpeed" << "2" << "12.7" << 12 << "";
        // An unsigned register takes no negative value: -1 would reach the drive as 65535.
        QTest::newRow("no formula: -1 refused") << "lineEditMotorRatedSpeed" << "2" << "-1" << -1
                                                << RawValue::outsideLimitsMessage(QStringLiteral("0"), QStringLiteral("65535"));
        // Cut to 16 bits, 70000 would become 70000 - 65536 = 4464, a wrong but valid-looking
        // speed.
        QTest::newRow("above 16 bits refused, not cut") << "lineEditMotorRatedSpeed" << "2" << "70000" << -1
                                                        << RawValue::outsideLimitsMessage(QStringLiteral("0"), QStringLiteral("65535"));
        QTest::newRow("not a number: silently nothing") << "lineEditMotorRatedSpeed" << "2" << "abc" << -1 << "";
        QTest::newRow("hexadecimal with blanks") << "lineEditEncoderLines" << "2" << " 1A " << 0x1A << "";
        QTest::newRow("bad hexadecimal") << "lineEditEncoderLines" << "2" << "G1" << -1
                                         << RawValue::invalidHexMessage();
        // 0x12345 is 74565 and does not fit into 16 bits.
        QTest::newRow("five hex digits refused") << "lineEditEncoderLines" << "2" << "12345" << -1
                                                 << RawValue::outOfRangeMessage(0x208401);
        // The factor here is 1000: 0.512 is queued as 512.
        QTest::newRow("result field") << "lineEditAsyncStatorResistance" << "2" << "0.512" << 512 << "";
    }

    void typedEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, decimals);
        QFETCH(QString, typed);
        QFETCH(int, raw);
        QFETCH(QString, warning);
        // An unread value cannot be produced by a reading, so the stored one is cleared directly.
        // Each row sets the decimals anew, so the cleared state does not carry over to the next
        // one.
        if (decimals.isEmpty())
            Dat::instance()->records[0x20810F].CurrentValue.clear();
        else
            receive(0x20810F, decimals);
        auto *edit = child<QLineEdit>(field);
        // The field needs the focus first, or the last check, that Return gave it up, would prove
        // nothing.
        edit->setFocus();
        // setText() replaces what the previous row left in the field; the entry is confirmed by
        // the Return that follows.
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key_Return);
        const QMap<uint, int> writes = queued();
        if (raw < 0) {
            QVERIFY2(writes.isEmpty(), "nothing may be queued");
        } else {
            QCOMPARE(writes.size(), 1);
            QCOMPARE(writes.first(), raw);
        }
        QCOMPARE(asked.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty()) {
            QCOMPARE(asked.first().text, warning);
            QCOMPARE(asked.first().title, QStringLiteral("Input Error"));
        }
        // The focus goes away in all rows, including those where the entry was refused.
        QVERIFY(!edit->hasFocus());
    }

    void receivedValues_data()
    {
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("motor type") << "comboBoxMotorType" << uint(DriveKey::MotorType) << "1" << 1;
        QTest::newRow("run control mode") << "comboBoxRunControlMode" << uint(DriveKey::RunControlMode) << "2" << 2;
        QTest::newRow("encoder type") << "comboBoxEncoderType" << uint(DriveKey::EncoderType) << "2" << 2;
        // The box stands at 0 before the value arrives, so an expected 0 here and in the next two
        // rows means that the value selected no other entry.
        QTest::newRow("encoder type beyond the list") << "comboBoxEncoderType" << uint(DriveKey::EncoderType) << "3"
                                                      << 0;
        QTest::newRow("negative") << "comboBoxRunCommandChannel" << uint(DriveKey::RunCommandChannel) << "-1" << 0;
        // The text must be a decimal number as a whole; reading just its leading digit would
        // select entry 1.
        QTest::newRow("not decimal") << "comboBoxMotorType" << uint(DriveKey::MotorType) << "1A" << 0;
    }

    // A value from the drive moves the box without queueing a write back, and
    // the visibility rules follow it.
    void receivedValues()
    {
        QFETCH(QString, comboName);
        QFETCH(uint, key);
        QFETCH(QString, value);
        QFETCH(int, index);
        // The temporary made by qPrintable() lives to the end of this statement, which is long
        // enough for the lookup by name.
        QComboBox *c = combo(qPrintable(comboName));
        // A known start, so that the index seen after the second value is the work of that value.
        receive(key, QStringLiteral("0"));
        QCOMPARE(c->currentIndex(), 0);
        receive(key, value);
        QCOMPARE(c->currentIndex(), index);
        QVERIFY(g()->pendingWrites.isEmpty());
        // The expected visibility is taken from the boxes and not from the row, so all rules are
        // checked in each row: motor type 1 shows the synchronous group in place of the
        // asynchronous one, control mode 2 shows both encoder groups.
        const bool sync = combo("comboBoxMotorType")->currentIndex() == 1;
        // isHidden() looks at the widget's own flag. isVisible() would be false for the groups on
        // pages that are not in front, whatever the rule says.
        QCOMPARE(child<QGroupBox>("groupBoxSyncParams")->isHidden() == false, sync);
        QCOMPARE(child<QGroupBox>("groupBoxAsyncParams")->isHidden() == false, !sync);
        const bool encoder = combo("comboBoxRunControlMode")->currentIndex() == 2;
        QCOMPARE(child<QGroupBox>("groupBoxEncoderParams")->isHidden() == false, encoder);
        QCOMPARE(child<QGroupBox>("groupBoxEncoderParamsStep3")->isHidden() == false, encoder);
        // Puts the box back to 0, the state that later tests start from.
        receive(key, QStringLiteral("0"));
    }

    // The user's choice waiting to be sent is neither overwritten in the queue
    // nor undone in the box by an older value read back.
    void queuedChoiceSurvivesReadBack()
    {
        QComboBox *c = combo("comboBoxRunControlMode");
        // A changed index counts as the user's choice and queues a write. The box must not already
        // be at 1, since setting the same index emits no change signal.
        c->setCurrentIndex(1);
        QCOMPARE(queued().value(DriveKey::RunControlMode), 1);
        receive(DriveKey::RunControlMode, QStringLiteral("0"));
        QCOMPARE(c->currentIndex(), 1);
        QCOMPARE(queued().value(DriveKey::RunControlMode), 1);
        // An empty queue stands for a write that has gone out. From then on the value read back
        // wins, so the same 0 that was ignored above now moves the box.
        g()->pendingWrites.clear();
        receive(DriveKey::RunControlMode, QStringLiteral("0"));
        QCOMPARE(c->currentIndex(), 0);
        QVERIFY(g()->pendingWrites.isEmpty());
    }

    // Start needs both conditions: channel 2 and a tuning type other than 0. The second row fails
    // on the type, the last two on the channel.
    void startStopEnabling_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("tuningType");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("communication, static") << 2 << 1 << true;
        QTest::newRow("communication, no operation") << 2 << 0 << false;
        QTest::newRow("terminal, complete") << 1 << 2 << false;
        QTest::newRow("keypad, static") << 0 << 1 << false;
    }

    void startStopEnabling()
    {
        QFETCH(int, channel);
        QFETCH(int, tuningType);
        QFETCH(bool, enabled);
        // Both boxes first step to a neighbour, so that the real setting below is a change and
        // queues a write: channel 2 goes to (2 + 1) % 3 = 0 and back to 2. A box already at its
        // target would queue nothing.
        combo("comboBoxRunCommandChannel")->setCurrentIndex((channel + 1) % 3);
        combo("comboBoxMotorTuningType")->setCurrentIndex((tuningType + 1) % 4);
        // Drops the writes of the detour; what is found in the queue later comes from the two
        // settings under test.
        g()->pendingWrites.clear();
        combo("comboBoxRunCommandChannel")->setCurrentIndex(channel);
        combo("comboBoxMotorTuningType")->setCurrentIndex(tuningType);
        QCOMPARE(button("pushButtonStartTuning")->isEnabled(), enabled);
        QCOMPARE(button("pushButtonStopTuning")->isEnabled(), enabled);
        // The default of -1 tells a missing write from a queued index 0.
        QCOMPARE(queued().value(DriveKey::RunCommandChannel, -1), channel);
        QCOMPARE(queued().value(DriveKey::MotorTuningType, -1), tuningType);
    }

    // In these words bit 0x01 means running and 0x08 means fault. The run ends on a fault, or when
    // the running bit goes away after it has been seen.
    void statusWord_data()
    {
        QTest::addColumn<QStringList>("words"); // status words after Start
        QTest::addColumn<bool>("running");      // still running afterwards
        QTest::addColumn<QString>("title");     // message after the run, empty: none
        QTest::addColumn<int>("progress");
        // 0x11 and 0x51 have the running bit, 0x10 does not, so the third word ends the run.
        QTest::newRow("running then stopped: complete") << QStringList{"11", "51", "10"} << false
                                                        << "Auto-tuning Completed" << 100;
        // The drive may still report its old idle state just after Start. Neither word has the
        // running bit, so the run goes on waiting.
        QTest::newRow("stopped before it ever ran: not complete") << QStringList{"10", "0"} << true << "" << 0;
        QTest::newRow("late start, then complete") << QStringList{"10", "11", "10"} << false
                                                   << "Auto-tuning Completed" << 100;
        QTest::newRow("running") << QStringList{"1"} << true << "" << 0;
        QTest::newRow("fault without running bit") << QStringList{"8"} << false << "Auto-tuning Fault" << 0;
        // 0x19 is 0x10 + 0x08 + 0x01: the fault counts although the running bit is still set.
        QTest::newRow("fault while running") << QStringList{"11", "19"} << false << "Auto-tuning Fault" << 0;
        // Text that cannot be read must not pass for 0, which would look like a stop after the 11
        // and complete the run.
        QTest::newRow("not a hexadecimal number") << QStringList{"11", "xyz"} << true << "" << 0;
        QTest::newRow("failed read still counts") << QStringList{"11"} << true << "" << 0;
    }

    // The run ends on the status word: complete only once running was seen;
    // the message box opens after the value dispatch has returned.
    void statusWord()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, running);
        QFETCH(QString, title);
        QFETCH(int, progress);
        prepareRun();
        button("pushButtonStartTuning")->click();
        QVERIFY(window->isTuningRunning());
        QCOMPARE(queued().value(DriveKey::ControlCommand), int(ControlCommand::ForwardRun));
        // Stands for the run command having gone out. It also lets the check further down prove
        // that the end of the run queues no command of its own.
        g()->pendingWrites.clear();
        for (const QString &w : words)
            receiveStatus(w);
        // Even when a word has ended the run, no box may have been requested yet; that happens
        // when the events are processed below.
        QVERIFY(asked.isEmpty());
        QCoreApplication::processEvents();
        if (title == QLatin1String("Auto-tuning Completed"))
            QVERIFY(completesOnceResultsReadAgain());
        QVERIFY(!askedDuringEmission);
        QCOMPARE(window->isTuningRunning(), running);
        QCOMPARE(asked.size(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            QCOMPARE(asked.first().title, title);
            QCOMPARE(combo("comboBoxMotorTuningType")->currentIndex(), 0);
            QCOMPARE(queued().value(DriveKey::MotorTuningType, -1), 0);
            // The drive ended this run itself, so just the tuning type is put back. Stop and the
            // time-out, in contrast, also queue a coast stop.
            QVERIFY(!queued().contains(DriveKey::ControlCommand));
            QCOMPARE(child<QProgressBar>("progressBarTuning")->value(), progress);
        }
        if (title == QLatin1String("Auto-tuning Completed")) {
            QVERIFY(button("pushButtonStep3")->isEnabled());
            QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                     QStringLiteral("pageStep3"));
            // A completed run brings step 3 to the front; the next row should begin on step 2.
            button("pushButtonStep2")->click();
        }
        // Ends a run that is still active, as the window is shared with the next row. The box this
        // requests is dropped by init().
        if (running)
            button("pushButtonStopTuning")->click();
    }

    // 8 would be a fault and 0 a stop during a run. With no run active both must pass without a
    // message or a write.
    void statusWordWhileIdleDoesNothing()
    {
        receiveStatus(QStringLiteral("8"));
        receiveStatus(QStringLiteral("0"));
        QCoreApplication::processEvents();
        QVERIFY(asked.isEmpty());
        QVERIFY(g()->pendingWrites.isEmpty());
    }

    void runEnd_data()
    {
        // "key=value" received after Start, keys in hexadecimal; "sent": the
        // queued writes go out
        QTest::addColumn<QStringList>("events");
        // When false, the run command stays queued until a "sent" event empties the queue, if the
        // row has one.
        QTest::addColumn<bool>("startSent");     // the run command has left the queue
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("title");
        // One event per result, repeating the value that runEnd() feeds in before Start, so that
        // reading them all again shows no change.
        QStringList unchanged;
        for (const auto &r : resultDefaults())
            unchanged << QStringLiteral("%1=%2").arg(r.first, 0, 16).arg(r.second);
        const QString idle = QStringLiteral("208309=0");
        // One result that differs from its value before the run is proof enough that the tuning
        // took place, although no status word showed the drive running.
        QTest::newRow("results changed, tuning type back to 0")
            << QStringList{"20830a=0.500", idle} << true << false << "Auto-tuning Completed";
        QTest::newRow("tuning type 0, then a changed result")
            << QStringList{idle, "20830b=0.400"} << true << false << "Auto-tuning Completed";
        QTest::newRow("tuning type 0, every result read again unchanged")
            << QStringList{idle} + unchanged << true << false << "Auto-tuning Not Started";
        // One unchanged result does not decide anything: another one, still to be read, may have
        // changed.
        QTest::newRow("tuning type 0, results not all read again")
            << QStringList{idle, unchanged.first()} << true << true << "";
        // The same readings as in the row before the last, but taken before the tuning type went
        // to 0. They may stem from the middle of the run, so the wait goes on.
        QTest::newRow("results read before tuning type 0 do not count")
            << unchanged + QStringList{idle} << true << true << "";
        QTest::newRow("tuning type 0 read before the start went out")
            << QStringList{idle} + unchanged << false << true << "";
        QTest::newRow("tuning type still set") << QStringList{"208309=1", "20830a=0.500"} << true << true << "";
        // The status word takes precedence: while it says running, a tuning type of 0 and
        // unchanged results do not end the run.
        QTest::newRow("drive still running without tuning type")
            << QStringList{"20600d=11", idle} + unchanged << true << true << "";
        QTest::newRow("running seen, tuning type 0, then stopped")
            << QStringList{"20600d=11", idle, "20600d=10"} << true << false << "Auto-tuning Completed";
        // A value read while the start was still queued is the one before the run.
        QStringList readBeforeStart = unchanged;
        readBeforeStart.first() = QStringLiteral("20830a=0.500");
        // 0.500 differs from the default, but it was read while the start was still queued and so
        // becomes the value to compare with. Reading 0.500 again afterwards is no change, hence
        // "Not Started".
        QTest::newRow("result read before the start went out")
            << QStringList{"20830a=0.500", "sent", idle} + readBeforeStart << false << false
            << "Auto-tuning Not Started";
        // The exclamation mark makes it a failed read. Its 0 must not be taken for the tuning type
        // having gone back.
        QTest::newRow("failed read of the tuning type") << QStringList{"208309=0!"} + unchanged << true << true << "";
    }

    // A run ends when the drive puts the tuning type back to 0: complete when
    // it ran or its results changed, "not started" once every result has been
    // read again unchanged; never on values read before the drive had the start.
    void runEnd()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, startSent);
        QFETCH(bool, running);
        QFETCH(QString, title);
        // Sets the values that "changed" is measured against. A completed row before this one has
        // left 1.25 in the results.
        for (const auto &r : resultDefaults())
            receive(r.first, r.second);
        // Clears the running state that an earlier row may have left behind; 0x10 has no running
        // bit.
        receiveStatus(QStringLiteral("10"));
        prepareRun();
        button("pushButtonStartTuning")->click();
        QVERIFY(window->isTuningRunning());
        if (startSent)
            g()->pendingWrites.clear();
        for (const QString &e : events) {
            if (e == QLatin1String("sent")) {
                g()->pendingWrites.clear();
                continue;
            }
            const QString value = e.section(QLatin1Char('='), 1);
            inEmission = true;
            // "208309=0!" is taken apart into the key 0x208309, the value "0" without its mark,
            // and ok = false.
            receive(e.section(QLatin1Char('='), 0, 0).toUInt(nullptr, 16), value.chopped(value.endsWith('!') ? 1 : 0),
                    !value.endsWith(QLatin1Char('!')));
            inEmission = false;
        }
        QCoreApplication::processEvents();
        if (title == QLatin1String("Auto-tuning Completed"))
            QVERIFY(completesOnceResultsReadAgain());
        QVERIFY(!askedDuringEmission);
        QCOMPARE(window->isTuningRunning(), running);
        QCOMPARE(asked.size(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            QCOMPARE(asked.first().title, title);
            QCOMPARE(combo("comboBoxMotorTuningType")->currentIndex(), 0);
            QCOMPARE(child<QProgressBar>("progressBarTuning")->value(),
                     title == QLatin1String("Auto-tuning Completed") ? 100 : 0);
            // The text is checked as well as the value, because the bar shows a countdown during a
            // run and has to lose it at the end.
            QCOMPARE(child<QProgressBar>("progressBarTuning")->text(),
                     title == QLatin1String("Auto-tuning Completed") ? QStringLiteral("100%") : QStringLiteral("0%"));
        }
        // Completion has switched to step 3; this goes back for the next row.
        if (title == QLatin1String("Auto-tuning Completed"))
            button("pushButtonStep2")->click();
        if (running)
            button("pushButtonStopTuning")->click();
    }

    // A run the drive never reports as ended is stopped after the time-out,
    // which the progress bar counts down.
    void timeOutStopsTheRun()
    {
        window->setRunTimeout(2000);
        // The guard also runs when a failing check leaves the test early, so the following tests
        // get the 300000 ms, five minutes, back in any case.
        auto restore = qScopeGuard([this] { window->setRunTimeout(300000); });
        prepareRun();
        button("pushButtonStartTuning")->click();
        auto *bar = child<QProgressBar>("progressBarTuning");
        QCOMPARE(bar->text(), QStringLiteral("0% (time-out in 2 s)"));
        // Removes the start command, so that the coast stop found below can come from nothing but
        // the time-out.
        g()->pendingWrites.clear();
        // The macro evaluates both sides again at each try. The percentage is taken from the bar
        // itself, so it may be anything; what is tested is the countdown reaching 1 s.
        QTRY_COMPARE_WITH_TIMEOUT(bar->text(), QStringLiteral("%1% (time-out in 1 s)").arg(bar->value()), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isTuningRunning(), 10000);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().title, QStringLiteral("Auto-tuning Timed Out"));
        QCOMPARE(asked.first().text, QStringLiteral("Motor auto-tuning did not end within 2 s and was stopped!"));
        // Unlike a run that the drive ends, this one may still be going on, so a stop command goes
        // out along with the tuning type 0.
        QCOMPARE(queued().value(DriveKey::ControlCommand, -1), int(ControlCommand::CoastStop));
        QCOMPARE(queued().value(DriveKey::MotorTuningType, -1), 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->text(), QStringLiteral("0%"));
    }

    // While a run is active Stop can always be pressed, even when the channel
    // read back no longer allows a start.
    void stopDuringRun()
    {
        prepareRun(2);
        button("pushButtonStartTuning")->click();
        // prepareRun() has emptied the queue, so no waiting choice protects the channel box and
        // the 0 read back takes effect.
        receive(DriveKey::RunCommandChannel, QStringLiteral("0"));
        QVERIFY(!button("pushButtonStartTuning")->isEnabled());
        QVERIFY(button("pushButtonStopTuning")->isEnabled());
        g()->pendingWrites.clear();
        button("pushButtonStopTuning")->click();
        QVERIFY(!window->isTuningRunning());
        QCOMPARE(queued().value(DriveKey::ControlCommand), int(ControlCommand::CoastStop));
        QCOMPARE(queued().value(DriveKey::MotorTuningType, -1), 0);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().title, QStringLiteral("Auto-tuning Stopped"));
        // With the run over, Stop follows the same rule as Start again, and channel 0 does not
        // allow it.
        QVERIFY(!button("pushButtonStopTuning")->isEnabled());
    }

    void startWhileNotConnected()
    {
        // The run is prepared while still connected and the link is dropped afterwards. Start can
        // still be pressed without a link; pressing it gives the message and queues neither a
        // command nor a tuning type.
        prepareRun();
        setLink(ConnectionState::NotConnected);
        button("pushButtonStartTuning")->click();
        QVERIFY(!window->isTuningRunning());
        QVERIFY(g()->pendingWrites.isEmpty());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().text, QStringLiteral("You should connect driver first!"));
    }

    // Switching the language refills the boxes in the new language, keeps
    // their choices and queues nothing, also in the middle of a run.
    void languageSwitchWritesNothing()
    {
        prepareRun(2);
        // Entries other than 0, so that a refill which falls back to the first entry would be
        // noticed.
        combo("comboBoxMotorType")->setCurrentIndex(1);
        combo("comboBoxRunControlMode")->setCurrentIndex(2);
        button("pushButtonStartTuning")->click();
        // From here on, anything in the queue would come from the language switch.
        g()->pendingWrites.clear();
        // The language is set before the signal, since the window reloads its texts in answer to
        // it.
        DictFixture::setLanguage(QStringLiteral("Chinese"));
        emit MyLinguist::instance()->sigLanguageChanged();
        QVERIFY(g()->pendingWrites.isEmpty());
        QCOMPARE(combo("comboBoxMotorType")->itemText(1), QString::fromUtf8("1：同步电机"));
        QCOMPARE(combo("comboBoxMotorType")->currentIndex(), 1);
        QCOMPARE(combo("comboBoxRunControlMode")->currentIndex(), 2);
        QCOMPARE(combo("comboBoxMotorTuningType")->currentIndex(), 2);
        QVERIFY(child<QGroupBox>("groupBoxSyncParams")->isHidden() == false);
        QVERIFY(child<QGroupBox>("groupBoxEncoderParams")->isHidden() == false);
        QVERIFY(button("pushButtonStopTuning")->isEnabled());
        QVERIFY(window->isTuningRunning());
        QCOMPARE(child<QLabel>("labelMotorType")->text(), QString::fromUtf8("电机类型"));
        QVERIFY(child<QTextEdit>("textEditTuningInstructions")->toPlainText().contains(QString::fromUtf8("中文第五行")));

        // Later tests share the language setting, and the second switch must be as free of writes
        // as the first.
        DictFixture::setLanguage(QStringLiteral("English"));
        emit MyLinguist::instance()->sigLanguageChanged();
        QVERIFY(g()->pendingWrites.isEmpty());
        // Ends the run and, after it, puts back the boxes this test changed.
        button("pushButtonStopTuning")->click();
        combo("comboBoxMotorType")->setCurrentIndex(0);
        combo("comboBoxRunControlMode")->setCurrentIndex(0);
    }

    // Each opening adds its own run and takes exactly that run out again; the
    // parameter list does not grow with the openings. The frequent list holds
    // every tuning key of the dictionary, the tuning type read back included;
    // the parameter list all of them but the tuning type.
    void pollLists()
    {
        // The shared window has entries of its own in both lists. It has to be gone before the
        // lists are replaced by known contents.
        window.reset();
        // MotorType is also a key of the window, so it is in the list twice while a window is
        // open. Taking entries out by value could remove this foreign one; the window has to
        // remove its own run.
        const QList<uint> other = {DriveKey::StatusWord, DriveKey::MotorType};
        g()->monitorAddrList = other;
        g()->paramAddrList = other;
        for (int opening = 0; opening < 3; ++opening) {
            // The host is destroyed at the end of each round together with the tuning window
            // inside it, which is what closing the window amounts to here.
            QWidget host;
            auto *layout = new QVBoxLayout(&host);
            auto *w = new MotorTuningWidget;
            layout->addWidget(w);
            // Already true before the window is shown: the parameter list grows on construction,
            // by 21 keys.
            QCOMPARE(g()->paramAddrList.size(), other.size() + 21);
            QCOMPARE(g()->paramAddrList.mid(0, 2), other);
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            QCOMPARE(g()->monitorAddrList.mid(0, 2), other);
            QCOMPARE(sorted(g()->monitorAddrList.mid(2)), windowKeys());
            QList<uint> params = windowKeys();
            params.removeOne(DriveKey::MotorTuningType);
            QCOMPARE(sorted(g()->paramAddrList.mid(2)), params);
            // Another connection signal must not add the keys a second time; 22 is the 21
            // parameter keys plus the tuning type.
            setLink(ConnectionState::Connected);
            QCOMPARE(g()->monitorAddrList.size(), other.size() + 22);
            // Any position other than 0 will do. Hiding shortens the list, and an index kept from
            // the longer one could point past its end.
            g()->monitorIndex = 9;
            host.hide();
            QCOMPARE(g()->monitorAddrList, other);
            QCOMPARE(g()->monitorIndex, 0);
            // Shown again, the window puts its run back once. It is then destroyed while visible,
            // so the checks after the loop also cover removal without a hide() before it.
            host.show();
            QCOMPARE(g()->monitorAddrList.size(), other.size() + 22);
        }
        QCOMPARE(g()->monitorAddrList, other);
        QCOMPARE(g()->paramAddrList, other);
        // Gives the shared pointer a live window again, as the helpers do not expect null.
        window.reset(new MotorTuningWidget);
        window->show();
    }

    // The guide table gives way while the main window's bottom panel is open.
    void guideFollowsBottomPanel()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *log = new QPushButton(QStringLiteral("Log"));
        // The host plays the main window. The tuning window is given no pointer to this button, so
        // the object name is what links the two.
        log->setObjectName(QStringLiteral("pushButtonLog"));
        log->setCheckable(true);
        layout->addWidget(log);
        auto *w = new MotorTuningWidget;
        layout->addWidget(w);
        host.resize(1400, 900);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *table = w->findChild<QTableWidget *>(QStringLiteral("tableWidgetTuningGuideStep1"));
        QVERIFY(table->isVisible());
        log->setChecked(true);
        QTRY_VERIFY(!table->isVisible());
        // Changes the page while the panel is open: the table of the page now coming to the front
        // has to stay away too, not just the one that was visible when the panel opened.
        w->findChild<QPushButton *>(QStringLiteral("pushButtonStep2"))->click();
        QVERIFY(!w->findChild<QTableWidget *>(QStringLiteral("tableWidgetTuningGuide"))->isVisible());
        log->setChecked(false);
        // The table of step 2 is the one to return, since that page is in front now.
        QTRY_VERIFY(w->findChild<QTableWidget *>(QStringLiteral("tableWidgetTuningGuide"))->isVisible());
    }
};

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
MV_TEST_MAIN(TestMotorTuning)
#include "tst_motortuning.moc"
