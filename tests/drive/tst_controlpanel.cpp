// The control panel offscreen, on a small dictionary: poll registrations, the
// command buttons and what they queue, the initialisation question, the
// terminal functions, simulation, lamps and model rows, link state and the
// language switch.
#include "testmain.h"

#include "panelfixture.h"

#include "commsettingdialog.h"
#include "controlpanelwidget.h"
#include "dat.h"
#include "gvar.h"
#include "monitortableview.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "mysubject.h"
#include "myobserver.h"
#include "valuesettle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTranslator>

using namespace PanelFixture;

namespace {

// Answers a few source texts as if a language had been loaded.
class FakeTranslator : public QTranslator
{
public:
    QHash<QString, QString> texts; // "context|source" -> translation

    // A text missing from the map comes back as a null string, and Qt then falls back to the
    // source text. That is why a test needs to list just the few texts it checks. Disambiguation
    // and plural count are ignored.
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        return texts.value(QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(sourceText));
    }
    // The base class reports empty when no file is loaded, and installTranslator() returns false
    // for an empty translator. languageSwitch() checks that result.
    bool isEmpty() const override { return false; }
};

GVar *g()
{
    return GVar::instance();
}

// The queued value of a key, or -1 when nothing is queued for it.
int queued(uint key)
{
    // The -1 keeps "nothing queued" apart from a queued 0, which is a real value here: switching
    // DI6 off queues 0.
    return g()->pendingWrites.contains(key) ? g()->pendingWrites.value(key) : -1;
}

// Fakes a link change without a port. The state is stored before the signal goes out, so a
// listener that reads it sees the new one. Callers check the panel straight afterwards, so they
// rely on the listeners having run by the time this returns.
void setLink(int state)
{
    CommSettingDialog::instance()->connectionState = state;
    emit CommSettingDialog::instance()->sigConnectionChanged();
}

} // namespace

// The tests share one panel, one write queue and one dictionary, and Qt Test runs the slots in the
// order they are declared. What a test changes in them stays for the next one unless it is put
// back or init() resets it.
class TestControlPanel : public QObject
{
    Q_OBJECT

private:
    // Set in initTestCase(). The helpers below dereference it unchecked, so they can be used only
    // after that.
    ControlPanelWidget *panel = nullptr;
    // Copies of the two poll lists taken right after the panel was built, so that
    // pollRegistrations() does not depend on what happens to the live lists later.
    QList<uint> monitorAfterBuild;
    QList<uint> paramAfterBuild;

    // Ends the program when the name or the type does not match, so the result is never null and
    // callers use it without a check.
    template <typename T> T *child(const QString &name) const
    {
        T *widget = panel->findChild<T *>(name);
        if (!widget)
            qFatal("missing child %s", qPrintable(name));
        return widget;
    }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    // Waits until the dispatched values have reached the panel's widgets.
    void settle() const { QVERIFY(ValueSettle::settle({MyObserver::instance(), panel})); }

    // The observer's warnings; the parameter initialisation tests face the real box.
    static MyMessageBox::StandardButton answerAtOnce(const MyMessageBox::Request &)
    {
        return QMessageBox::Ok;
    }
    // Removes the automatic answer for one scope. The destructor puts it back even when a failed
    // QVERIFY or QCOMPARE returns early from the test, so later tests do not block on a real box.
    struct RealBoxes
    {
        RealBoxes() { MyMessageBox::setPrompter(nullptr); }
        ~RealBoxes() { MyMessageBox::setPrompter(answerAtOnce); }
    };

private slots:
    void initTestCase()
    {
        // Order matters in this method: the dictionary is written before Dat is initialised, and
        // the poll lists are seeded before the panel is built, because building the panel is what
        // adds to them.
        DictFixture::setLanguage(QStringLiteral("English"));
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), rows(QStringLiteral("R"))));
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), rows().size());
        MyMessageBox::setPrompter(answerAtOnce);

        // Another window registered one terminal key and F01.15 before.
        g()->monitorAddrList = {DriveKey::InputTerminalState, DriveKey::F01_15};
        // Emptied so that the copy taken below holds just what the panel added.
        g()->paramAddrList.clear();

        // This first call builds the panel; later calls return the same object, as
        // oneParentlessPanel() checks.
        panel = ControlPanelWidget::instance();
        monitorAfterBuild = g()->monitorAddrList;
        paramAfterBuild = g()->paramAddrList;
        panel->resize(1766, 191);
        // The panel has to be really on show: isVisible() is false for any child of a hidden
        // window, so the visibility checks in fieldsAreBound() would otherwise pass without
        // proving anything.
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }

    void init()
    {
        // Runs before each test and each data row. The queue is cleared after the link change, so
        // it starts empty whatever the panel did in response.
        setLink(ConnectionState::Connected);
        g()->pendingWrites.clear();
    }

    void oneParentlessPanel()
    {
        QCOMPARE(ControlPanelWidget::instance(), panel);
        QVERIFY(panel->parentWidget() == nullptr);
        // The model is empty until a model code has been dispatched. The check therefore has to
        // run before driveModelRows(), which leaves MV200 behind.
        QCOMPARE(panel->driveModel(), QString());
    }

    // Terminal keys are appended even when present; F01.15 and F01.22 go to
    // the front only when missing.
    void pollRegistrations()
    {
        // Traced from the seed {input state, F01.15}: F01.22 was missing and goes to the front,
        // F01.15 was present and keeps its place, and both terminal keys are appended, which
        // leaves the input state in the list twice.
        const QList<uint> expectedMonitor{DriveKey::F01_22, DriveKey::InputTerminalState, DriveKey::F01_15,
                                          DriveKey::InputTerminalState, DriveKey::OutputTerminalState};
        QCOMPARE(monitorAfterBuild, expectedMonitor);
        // Six input functions, four output functions and the four set values make 14 entries, and
        // their order is checked too.
        QList<uint> expectedParam;
        for (uint i = 0; i < 6; ++i)
            expectedParam << DriveKey::DiFunctionBase + i;
        for (uint i = 0; i < 4; ++i)
            expectedParam << DriveKey::DoFunctionBase + i;
        expectedParam << DriveKey::TargetFrequency << DriveKey::JogFrequency << DriveKey::AccTime1
                      << DriveKey::DecTime1;
        QCOMPARE(paramAfterBuild, expectedParam);
    }

    // The panel's own watch list sits where the placeholder was, and gets values.
    void watchListInPlace()
    {
        // Deferred deletions normally wait for the event loop. Running them now means that a
        // placeholder which is merely waiting for its deletion is not found by the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(panel->findChild<QWidget *>(QStringLiteral("tableViewMonitoring")) == nullptr);
        auto *box = child<QGroupBox>(QStringLiteral("groupBox_4"));
        QCOMPARE(box->layout()->objectName(), QStringLiteral("verticalLayout_monitoring"));
        // A count of one shows that the watch list took the placeholder's place and was not added
        // beside it.
        QCOMPARE(box->layout()->count(), 1);
        auto *watch = qobject_cast<MonitorTableView *>(box->layout()->itemAt(0)->widget());
        QVERIFY(watch);
        QCOMPARE(watch->parentWidget(), box);

        // The value is looked up in row 0 below, so this relies on the watch list having no rows
        // before this one.
        watch->addAddressRow(DriveKey::TargetFrequency);
        emit MySubject::instance()->sigUpdateData(DriveKey::TargetFrequency, QStringLiteral("42"), true);
        settle();
        QCOMPARE(watch->itemModel()->item(0, 2)->text(), QStringLiteral("42"));
    }

    void fieldsAreBound()
    {
        auto *target = child<QLineEdit>(QStringLiteral("lineEditTargetFreq"));
        auto *acc = child<QLineEdit>(QStringLiteral("lineEditAccTime1"));
        QVERIFY(!target->isReadOnly());
        QVERIFY(acc->isReadOnly()); // "R" in this dictionary
        // The signal carries display text, not a raw number, and the widgets follow with a delay,
        // hence settle() before the fields are compared.
        emit MySubject::instance()->sigUpdateData(DriveKey::TargetFrequency, QStringLiteral("35"), true);
        settle();
        emit MySubject::instance()->sigUpdateData(DriveKey::AccTime1, QStringLiteral("3"), true);
        settle();
        QCOMPARE(target->text(), QStringLiteral("35"));
        QCOMPARE(acc->text(), QStringLiteral("3"));
        QCOMPARE(child<QLabel>(QStringLiteral("label"))->toolTip(), QStringLiteral("Target Frequency"));
        // The lines for these four values have a combo box as well as a line edit, and here the
        // combo boxes must stay hidden.
        for (const char *name : {"comboBoxTargetFreq", "comboBoxJogFreq", "comboBoxAccTime1", "comboBoxDecTime1"})
            QVERIFY(!child<QComboBox>(QLatin1String(name))->isVisible());
    }

    void commandButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        QTest::newRow("forward run") << "pushButtonForwardRun" << "click" << 1;
        QTest::newRow("reverse run") << "pushButtonReverseRun" << "click" << 2;
        QTest::newRow("forward jog press") << "pushButtonForwardJog" << "press" << 3;
        // A click is a press and a release: the press queues 3 and the release replaces it with 5,
        // so 5 is what remains. The "press" rows look at the queue in between.
        QTest::newRow("forward jog click") << "pushButtonForwardJog" << "click" << 5;
        QTest::newRow("reverse jog press") << "pushButtonReverseJog" << "press" << 4;
        QTest::newRow("reverse jog click") << "pushButtonReverseJog" << "click" << 5;
        QTest::newRow("dec stop") << "pushButtonDecStop" << "click" << 5;
        QTest::newRow("coast stop") << "pushButtonFreeStop" << "click" << 7;
        QTest::newRow("fault reset") << "pushButtonFaultReset" << "click" << 8;
    }

    void commandButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, action);
        QFETCH(int, expected);
        QPushButton *b = button(name);
        // A disabled button ignores the mouse, which would otherwise show up below only as a
        // puzzling -1.
        QVERIFY(b->isEnabled());
        if (action == QLatin1String("press")) {
            QTest::mousePress(b, Qt::LeftButton);
            // Has to be checked before the release, which overwrites the jog command under the
            // same key.
            QCOMPARE(queued(DriveKey::ControlCommand), expected);
            QTest::mouseRelease(b, Qt::LeftButton);
            // The release's stop replaces the unsent jog.
            QCOMPARE(queued(DriveKey::ControlCommand), 5);
        } else {
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(queued(DriveKey::ControlCommand), expected);
        }
        // The queue holds one value per key, so even press and release (3, then 5) leave a single
        // entry.
        QCOMPARE(g()->pendingWrites.size(), 1);
    }

    void linkStateGatesWidgets_data()
    {
        QTest::addColumn<int>("state");
        // Qt Test requires a streamed value to have the exact type of its column, hence the cast
        // to int.
        QTest::newRow("link lost") << int(ConnectionState::LinkLost);
        QTest::newRow("not connected") << int(ConnectionState::NotConnected);
    }

    // Buttons and terminal widgets off and every lamp grey; the fields stay.
    void linkStateGatesWidgets()
    {
        QFETCH(int, state);
        // Lights the ten lamps first, so that the dark state after the drop is a real change.
        // Input bits 0 to 5 and output bits 0 to 3 shifted by six give 0x3F | (0xF << 6) = 0x3FF.
        // These direct calls take effect at once and need no settle().
        panel->updateTerminalIndicators(DriveKey::InputTerminalState, QStringLiteral("3F"), true);
        panel->updateTerminalIndicators(DriveKey::OutputTerminalState, QStringLiteral("F"), true);
        QCOMPARE(litLamps(panel), 0x3FF);

        setLink(state);
        for (const QString &name : commandButtonNames())
            QVERIFY2(!button(name)->isEnabled(), qPrintable(name));
        // Rows 0 to 5 are the inputs and rows 6 to 9 the outputs.
        for (int row = 0; row < 10; ++row) {
            QVERIFY(!functionCombo(panel, row)->isEnabled());
            QVERIFY(!simulationButton(panel, row)->isEnabled());
        }
        QCOMPARE(litLamps(panel), 0);
        for (const char *name : {"lineEditTargetFreq", "lineEditJogFreq", "lineEditAccTime1", "lineEditDecTime1"})
            QVERIFY(child<QLineEdit>(QLatin1String(name))->isEnabled());

        setLink(ConnectionState::Connected);
        for (const QString &name : commandButtonNames())
            QVERIFY(button(name)->isEnabled());
        QVERIFY(functionCombo(panel, 9)->isEnabled());
        QCOMPARE(litLamps(panel), 0); // until the next poll
    }

    void queuedMotorCommandsDiscardedOnDrop_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("link lost") << int(ConnectionState::LinkLost);
        QTest::newRow("not connected") << int(ConnectionState::NotConnected);
    }

    // A run and an initialisation queued before the drop never go out later;
    // a queued parameter value does.
    void queuedMotorCommandsDiscardedOnDrop()
    {
        QFETCH(int, state);
        QTest::mouseClick(button(QStringLiteral("pushButtonForwardRun")), Qt::LeftButton);
        g()->writeData(DriveKey::ParameterInit, ParameterInitMode::Full);
        g()->writeData(DriveKey::TargetFrequency, 30);
        // Three different keys, so three entries: two that must go with the link and one that must
        // survive it.
        QCOMPARE(g()->pendingWrites.size(), 3);

        // The spy has to be in place before the drop, because the signal is sent while the link
        // change is being handled.
        QSignalSpy told(ControlPanelWidget::instance(), &ControlPanelWidget::sigCommandsDiscarded);
        setLink(state);
        QCOMPARE(queued(DriveKey::ControlCommand), -1);
        QCOMPARE(queued(DriveKey::ParameterInit), -1);
        QCOMPARE(queued(DriveKey::TargetFrequency), 30);
        // The user is told which commands did not reach the drive.
        QCOMPARE(told.size(), 1);
        const QString message = told.first().first().toString();
        for (const char *name : {"pushButtonForwardRun", "pushButtonParameterInit"}) {
            // The ampersand marks the shortcut letter in a button's text and is not part of the
            // name the user reads, so it is removed before the message is searched.
            const QString text = button(QLatin1String(name))->text().remove(QLatin1Char('&'));
            QVERIFY2(message.contains(text), qPrintable(message));
        }
    }

    // Holding jog while the link drops: the release that disabling the button
    // causes is not queued either.
    void jogHeldAcrossDropQueuesNothing()
    {
        QPushButton *jog = button(QStringLiteral("pushButtonForwardJog"));
        QTest::mousePress(jog, Qt::LeftButton);
        QCOMPARE(queued(DriveKey::ControlCommand), 3);
        // Qt lets go of a held button when it is disabled and emits its released signal, which
        // normally queues the stop command 5. Here that happens in the middle of the drop
        // handling, so neither the 3 from the press nor that 5 may be left.
        setLink(ConnectionState::LinkLost);
        QVERIFY(!jog->isDown());
        QCOMPARE(queued(DriveKey::ControlCommand), -1);
        QVERIFY(g()->pendingWrites.isEmpty());
    }

    void parameterInit_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("expected");
        // Full initialisation queues 2 and partial 1. In the other rows the question is left
        // without a choice, so nothing may be queued.
        QTest::newRow("full") << "Full Parameter Initialization" << 2;
        QTest::newRow("partial") << "Partial Parameter Initialization" << 1;
        QTest::newRow("cancel") << "Cancel" << -1;
        QTest::newRow("escape") << "key:escape" << -1;
        // Return presses the default button, which is Cancel, so a hasty key press does not start
        // an initialisation.
        QTest::newRow("return") << "key:return" << -1;
        QTest::newRow("close") << "close" << -1;
    }

    void parameterInit()
    {
        QFETCH(QString, answer);
        QFETCH(int, expected);
        RealBoxes realBoxes;
        // The answer is captured by value. Names that are not one of the three special cases are
        // taken as the text of the button to click.
        BoxAnswerer answerer([answer](QMessageBox *box) {
            if (answer == QLatin1String("key:escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == QLatin1String("key:return"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (answer == QLatin1String("close"))
                box->close();
            else
                clickButton(answer)(box);
        });
        // The answerer must exist before this click: its result is read as soon as the click
        // returns, with no wait in between.
        QTest::mouseClick(button(QStringLiteral("pushButtonParameterInit")), Qt::LeftButton);
        QVERIFY(answerer.seen.answered);
        QCOMPARE(answerer.seen.text, QStringLiteral("Parameter Initialization"));
        QCOMPARE(answerer.seen.informativeText, QStringLiteral("Please select initialization method:"));
        QCOMPARE(answerer.seen.buttons, QStringList({"Full Parameter Initialization",
                                                     "Partial Parameter Initialization", "Cancel"}));
        QCOMPARE(answerer.seen.defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(answerer.seen.escapeButton, QStringLiteral("Cancel"));
        QCOMPARE(answerer.seen.icon, QMessageBox::Warning);
        QVERIFY(!answerer.seen.hadParent);
        QCOMPARE(queued(DriveKey::ParameterInit), expected);
        // The initialisation has a key of its own and must not touch the motor command.
        QCOMPARE(queued(DriveKey::ControlCommand), -1);
    }

    // The link drops while the question is open: the answer queues nothing.
    void parameterInitAnsweredAfterDrop()
    {
        RealBoxes realBoxes;
        BoxAnswerer answerer(clickButton(QStringLiteral("Full Parameter Initialization")),
                             []() { setLink(ConnectionState::LinkLost); });
        // The same answer queues 2 in the "full" row of parameterInit(), so the -1 below comes
        // from the dropped link alone.
        QTest::mouseClick(button(QStringLiteral("pushButtonParameterInit")), Qt::LeftButton);
        QVERIFY(answerer.seen.answered);
        QCOMPARE(queued(DriveKey::ParameterInit), -1);
    }

    void terminalFunctionValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        const QChar wide(0xFF1A);
        // The number before the colon wins over the item's index. In the rows that fall back to
        // the index, the text has no usable number there. Index and number differ wherever a
        // number is expected, so the two cannot be confused.
        QTest::newRow("full-width colon") << (QStringLiteral("3") + wide + QStringLiteral("Run")) << 7 << 3;
        QTest::newRow("ascii colon, blanks") << QStringLiteral(" 12 : Stop") << 0 << 12;
        QTest::newRow("no number before colon") << QStringLiteral("Free: stop") << 4 << 4;
        QTest::newRow("no colon") << QStringLiteral("Jog") << 5 << 5;
        QTest::newRow("empty before colon") << QStringLiteral(": x") << 2 << 2;
        // 70000 does not fit in 16 bits, so the index 6 is used instead of a truncated number. The
        // "largest" row marks the other side of that limit with 65535.
        QTest::newRow("too large") << QStringLiteral("70000: x") << 6 << 6;
        QTest::newRow("negative") << QStringLiteral("-1: x") << 3 << 3;
        // The full-width colon takes precedence over the ASCII one, although it comes later in the
        // text. The part before it is "1:a", which is not a number, so the result is the index 8
        // and not 1.
        QTest::newRow("full-width first") << (QStringLiteral("1:a") + wide + QStringLiteral("b")) << 8 << 8;
        QTest::newRow("largest") << QStringLiteral("65535: x") << 1 << 65535;
    }

    void terminalFunctionValue()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(int, expected);
        // QCOMPARE needs both sides to have the same type, hence the cast.
        QCOMPARE(int(ControlPanelWidget::terminalFunctionValue(text, index)), expected);
    }

    // The function lists come from the dictionary; the binding's unit item is
    // not one of them.
    void functionListsFromDictionary()
    {
        const QStringList inputs = Dat::instance()->localizedOptions(DriveKey::DiFunctionBase);
        QCOMPARE(inputs.size(), 6);
        // The six inputs are compared with the list of the first input, while each output row is
        // compared with the list of its own key: row 8, for example, with DoFunctionBase + 2.
        for (int row = 0; row < 10; ++row) {
            QComboBox *combo = functionCombo(panel, row);
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            const QStringList expected = row < 6 ? inputs
                                                 : Dat::instance()->localizedOptions(DriveKey::DoFunctionBase + uint(row - 6));
            QCOMPARE(items, expected);
            QVERIFY(!items.contains(functionUnit()));
        }
        QCOMPARE(terminalTable(panel)->item(0, 0)->text(), QStringLiteral("DI1"));
        QCOMPARE(terminalTable(panel)->item(9, 0)->text(), QStringLiteral("RELAY1"));
        QVERIFY(!(terminalTable(panel)->item(0, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(terminalTable(panel)->item(6, 0)->flags() & Qt::ItemIsEditable);
    }

    void functionChoiceWrites_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("expected");
        QTest::newRow("DI1 item 1") << 0 << 1 << 1;
        QTest::newRow("DI2 full-width colon") << 1 << 2 << 2;
        // Item 3 carries the number 12 in its text, so 12 is written and not the index. Item 4 in
        // the next row has no number before its colon, so its index 4 is written.
        QTest::newRow("DI3 blanks around 12") << 2 << 3 << 12;
        QTest::newRow("DI4 text before colon") << 3 << 4 << 4;
        QTest::newRow("DI6 no colon") << 5 << 5 << 5;
        QTest::newRow("RELAY1 item 2") << 9 << 2 << 2;
    }

    void functionChoiceWrites()
    {
        QFETCH(int, row);
        QFETCH(int, item);
        QFETCH(int, expected);
        // Maps the table row to its key. Row 9 gives DoFunctionBase + 3, since the outputs start
        // at row 6.
        const uint key = row < 6 ? DriveKey::DiFunctionBase + uint(row) : DriveKey::DoFunctionBase + uint(row - 6);
        QComboBox *combo = functionCombo(panel, row);
        combo->setCurrentIndex(item);
        QVERIFY(g()->pendingWrites.isEmpty()); // a programmatic change writes nothing
        // Qt emits activated() only for a choice by the user, not for setCurrentIndex(), so the
        // test emits it to stand for that choice. This split is what lets the panel show a drive
        // value without writing it back.
        emit combo->activated(item);
        QCOMPARE(queued(key), expected);
        QCOMPARE(g()->pendingWrites.size(), 1);
    }

    // A value the drive reports selects the item and writes nothing; a choice
    // made while not connected writes nothing.
    void functionShownNotWritten()
    {
        QComboBox *combo = functionCombo(panel, 2);
        emit MySubject::instance()->sigUpdateData(DriveKey::DiFunctionBase + 2, QStringLiteral("12"), true);
        settle();
        // The drive reported 12, and the item with that number sits at index 3: the item is found
        // by its number, not by its position.
        QCOMPARE(combo->currentIndex(), 3);
        QVERIFY(g()->pendingWrites.isEmpty());

        setLink(ConnectionState::NotConnected);
        // The combo box is disabled now, but a programmatic change and a hand-sent signal still
        // get through, so this checks the guard on the write itself.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QVERIFY(g()->pendingWrites.isEmpty());
    }

    void simulation_data()
    {
        QTest::addColumn<QList<int>>("toggles");
        QTest::addColumn<uint>("key");
        QTest::addColumn<QList<int>>("writes");
        // Each terminal is one decimal digit, DI1 the lowest: DI1 adds 1, DI3 adds 100 and DI5
        // adds 10000, so the queued values grow 1, 101, 10101. A key carries the state of its
        // whole group, not just of the terminal that was clicked.
        QTest::newRow("DI1, DI3, DI5") << QList<int>{0, 2, 4} << uint(DriveKey::DiSimulation1To5)
                                       << QList<int>{1, 101, 10101};
        QTest::newRow("all five") << QList<int>{0, 1, 2, 3, 4} << uint(DriveKey::DiSimulation1To5)
                                  << QList<int>{1, 11, 111, 1111, 11111};
        // DI6 has a key to itself, so its value is simply 1 or 0.
        QTest::newRow("DI6 on, off") << QList<int>{5, 5} << uint(DriveKey::DiSimulation6) << QList<int>{1, 0};
        QTest::newRow("RELAY") << QList<int>{8} << uint(DriveKey::DoSimulation) << QList<int>{100};
        QTest::newRow("all outputs") << QList<int>{6, 7, 8, 9} << uint(DriveKey::DoSimulation)
                                     << QList<int>{1, 11, 111, 1111};
        // The digits of the outputs start at row 6: DO2 on gives 10, DO1 on makes it 11, and DO2
        // off leaves 1.
        QTest::newRow("DO2 on, DO1 on, DO2 off") << QList<int>{7, 6, 7} << uint(DriveKey::DoSimulation)
                                                 << QList<int>{10, 11, 1};
    }

    void simulation()
    {
        QFETCH(QList<int>, toggles);
        QFETCH(uint, key);
        QFETCH(QList<int>, writes);
        // The toggles of one data row share a key, so each click replaces the value queued by the
        // one before and the queue stays at one entry.
        for (int i = 0; i < toggles.size(); ++i) {
            QToolButton *b = simulationButton(panel, toggles.at(i));
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(b->text(), b->isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF"));
            QCOMPARE(queued(key), writes.at(i));
            QCOMPARE(g()->pendingWrites.size(), 1);
        }
        // Back to all off without writing anything.
        setLink(ConnectionState::NotConnected);
        // The buttons stay checked beyond the data row, and a terminal left on would add its digit
        // to the values expected in the next one. The link is taken down first because unchecking
        // a button while connected queues a write.
        for (int row = 0; row < 10; ++row)
            simulationButton(panel, row)->setChecked(false);
        g()->pendingWrites.clear();
    }

    void simulationOfflineOnlyText()
    {
        setLink(ConnectionState::LinkLost);
        QToolButton *b = simulationButton(panel, 1);
        // A mouse click would do nothing on the disabled button; setChecked() still toggles it, so
        // the text can be seen to follow while the queue stays empty.
        b->setChecked(true);
        QCOMPARE(b->text(), QStringLiteral("ON"));
        QVERIFY(g()->pendingWrites.isEmpty());
        b->setChecked(false);
        QCOMPARE(b->text(), QStringLiteral("OFF"));
        QVERIFY(g()->pendingWrites.isEmpty());
    }

    void lamps_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("lit");
        // Before each row: inputs 0x15 (DI1, DI3, DI5), outputs 0x3 (DO1, DO2).
        const int before = 0x15 | (0x3 << 6);
        // Lamps are numbered like the table rows, so the outputs start at bit 6. New inputs 0x2A
        // beside the old outputs 0xC0 give 0xEA: a report on one group leaves the other group's
        // lamps alone.
        QTest::newRow("inputs 2A") << uint(DriveKey::InputTerminalState) << "2A" << true << (0x2A | (0x3 << 6));
        QTest::newRow("inputs 0") << uint(DriveKey::InputTerminalState) << "0" << true << (0x3 << 6);
        // Only the low six bits stand for inputs, and in FFC0 they are zero, so the input lamps go
        // dark.
        QTest::newRow("inputs upper bits ignored") << uint(DriveKey::InputTerminalState) << "FFC0" << true << (0x3 << 6);
        QTest::newRow("outputs 5") << uint(DriveKey::OutputTerminalState) << "5" << true << (0x15 | (0x5 << 6));
        QTest::newRow("outputs F0 ignored bits") << uint(DriveKey::OutputTerminalState) << "F0" << true << 0x15;
        // Text that cannot be read as hexadecimal keeps the old lamps and is not taken as 0. A
        // failed read and a foreign key must leave them alone in the same way.
        QTest::newRow("not hexadecimal") << uint(DriveKey::InputTerminalState) << "xyz" << true << before;
        QTest::newRow("failed read") << uint(DriveKey::InputTerminalState) << "2A" << false << before;
        QTest::newRow("other key") << uint(DriveKey::StatusWord) << "3F" << true << before;
    }

    void lamps()
    {
        QFETCH(uint, key);
        QFETCH(QString, data);
        QFETCH(bool, success);
        QFETCH(int, lit);
        // The starting pattern is set by direct calls, which work at once. The value under test
        // then goes through the dispatcher, as a polled one does, and needs settle().
        panel->updateTerminalIndicators(DriveKey::InputTerminalState, QStringLiteral("15"), true);
        panel->updateTerminalIndicators(DriveKey::OutputTerminalState, QStringLiteral("3"), true);
        emit MySubject::instance()->sigUpdateData(key, data, success);
        settle();
        QCOMPARE(litLamps(panel), lit);
    }

    void driveModelRows_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("successes");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("100") << QStringList{"100"} << QList<bool>{true} << "MV100" << true;
        QTest::newRow("100 then 200") << QStringList{"100", "200"} << QList<bool>{true, true} << "MV200" << false;
        // A failed read does not count, even though it carries the text of a known model: MV100
        // and its hidden rows stay.
        QTest::newRow("100 then failure") << QStringList{"100", "200"} << QList<bool>{true, false} << "MV100" << true;
        // The code is matched as text, not as a number, so "0100" is unknown. The model becomes
        // empty and the rows that MV100 had hidden come back.
        QTest::newRow("leading zero") << QStringList{"100", "0100"} << QList<bool>{true, true} << "" << false;
        QTest::newRow("leading blank") << QStringList{"100", " 100"} << QList<bool>{true, true} << "" << false;
    }

    void driveModelRows()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, successes);
        QFETCH(QString, model);
        QFETCH(bool, hidden);
        for (int i = 0; i < texts.size(); ++i) {
            emit MySubject::instance()->sigUpdateData(DriveKey::DriveModelCode, texts.at(i), successes.at(i));
            settle();
        }
        QCOMPARE(panel->driveModel(), model);
        QTableWidget *table = terminalTable(panel);
        for (int row = 0; row < 10; ++row) {
            // The rows that disappear for MV100: DI5, DI6, DO1 and row 8.
            const bool missing = row == 4 || row == 5 || row == 6 || row == 8;
            QCOMPARE(table->isRowHidden(row), hidden && missing);
        }
        // Puts the rows back on show, since the table keeps its hidden rows from one test to the
        // next.
        emit MySubject::instance()->sigUpdateData(DriveKey::DriveModelCode, QStringLiteral("200"), true);
        settle();
    }

    // Texts, tool tips and function lists follow the language; nothing is
    // written, and an index beyond the new list is not kept.
    // After a reload (a language switch empties every current value) a field
    // never shows its value under a stand-in for the unread setting its
    // display formula names: the drive holds 20.0 s (raw 200, unit 0.1 s), not
    // 2.00 s. Once the setting is read, the field's key is read again first.
    void fieldsNeverShowAStandInScale_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("lineEdit");
        QTest::addColumn<uint>("setting");
        QTest::addColumn<int>("settingValue");
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Acc Time 1") << uint(DriveKey::AccTime1) << "lineEditAccTime1"
                                    << uint(DriveKey::F01_22) << 1 << 200 << "20.0";
        QTest::newRow("Dec Time 1") << uint(DriveKey::DecTime1) << "lineEditDecTime1"
                                    << uint(DriveKey::F01_22) << 1 << 115 << "11.5";
        QTest::newRow("Target Frequency") << uint(DriveKey::TargetFrequency) << "lineEditTargetFreq"
                                          << uint(DriveKey::F01_15) << 1 << 29 << "2.9";
        // The stand-in happens to equal the setting: still not the drive's scale.
        QTest::newRow("Jog Frequency, two decimals")
            << uint(DriveKey::JogFrequency) << "lineEditJogFreq" << uint(DriveKey::F01_15) << 2
            << 201 << "2.01";
    }
    void fieldsNeverShowAStandInScale()
    {
        QFETCH(uint, key);
        QFETCH(QString, lineEdit);
        QFETCH(uint, setting);
        QFETCH(int, settingValue);
        QFETCH(int, raw);
        QFETCH(QString, shown);
        Dat *dat = Dat::instance();
        // A display formula names another setting by its address in hexadecimal between square
        // brackets, hence base 16.
        const QString scale = QStringLiteral("Math.pow(10,[%1])").arg(setting, 0, 16);
        const DatRecord saved = dat->records.value(key);
        dat->records[key].Formula1 = QStringLiteral("N/") + scale;
        dat->records[key].Formula2 = QStringLiteral("N*") + scale;
        // The dictionary is shared by the tests, so the record is restored on every way out,
        // including a failed check.
        auto restore = qScopeGuard([dat, key, saved] { dat->records[key] = saved; });
        QLineEdit *field = child<QLineEdit>(lineEdit);
        MySubject *subject = MySubject::instance();

        dat->clearAllCurrentValues();
        // updateData() takes the raw number and sends it through the formula, unlike the signal
        // used elsewhere in this class, which carries finished text. The setting comes first here,
        // so the scale is known when the value arrives.
        subject->updateData(setting, ushort(settingValue), QByteArray(), true);
        subject->updateData(key, ushort(raw), QByteArray(), true);
        settle();
        QCOMPARE(field->text(), shown);

        // The reload: the value comes back before the setting does.
        dat->clearAllCurrentValues();
        // Counts changes from here on. The zero at the end shows that the wrong scale did not
        // appear even for a moment between the checks; setting the same text again does not emit
        // textChanged().
        QSignalSpy texts(field, &QLineEdit::textChanged);
        subject->updateData(key, ushort(raw), QByteArray(), true);
        settle();
        QVERIFY(dat->isScaledByStandIn(key));
        QCOMPARE(field->text(), shown);
        QCOMPARE(field->styleSheet(), MyObserver::notLiveStyle());
        QVERIFY(!dat->record(key).CurrentValue.isEmpty());

        subject->updateData(setting, ushort(settingValue), QByteArray(), true);
        settle();
        // Asked for again: the engine reads empty values first.
        QVERIFY(dat->record(key).CurrentValue.isEmpty());
        QVERIFY(!dat->isScaledByStandIn(key));
        subject->updateData(key, ushort(raw), QByteArray(), true);
        settle();
        QCOMPARE(field->text(), shown);
        // The grey goes only now, when a value has arrived under the real scale.
        QCOMPARE(field->styleSheet(), QString());
        QCOMPARE(dat->record(key).CurrentValue, shown);
        QCOMPARE(texts.count(), 0);
    }

    void languageSwitch()
    {
        FakeTranslator translator;
        translator.texts.insert(QStringLiteral("ControlPanelWidget|Target Frequency"), QStringLiteral("Zielfrequenz"));
        translator.texts.insert(QStringLiteral("ControlPanelWidget|Dec Time 1"), QStringLiteral("Verz. 1"));
        translator.texts.insert(QStringLiteral("ControlPanelWidget|Forward Run"), QStringLiteral("Vorwärts"));
        translator.texts.insert(QStringLiteral("ControlPanelWidget|OFF"), QStringLiteral("AUS"));
        translator.texts.insert(QStringLiteral("ControlPanelWidget|Function"), QStringLiteral("Funktion"));
        QVERIFY(QCoreApplication::installTranslator(&translator));

        // The English list has six items and the Chinese one three, with indexes 0 to 2. So 5
        // cannot survive the switch and falls back to 0, while the 2 of the second row stays.
        functionCombo(panel, 0)->setCurrentIndex(5);
        functionCombo(panel, 1)->setCurrentIndex(2);
        DictFixture::setLanguage(QStringLiteral("Chinese"));
        // The language is switched first and announced afterwards, so the panel reads the new
        // lists when it rebuilds its texts.
        emit MyLinguist::instance()->sigLanguageChanged();

        QCOMPARE(child<QLabel>(QStringLiteral("label"))->toolTip(), QStringLiteral("Zielfrequenz"));
        QCOMPARE(child<QLabel>(QStringLiteral("label_4"))->toolTip(), QStringLiteral("Verz. 1"));
        QCOMPARE(button(QStringLiteral("pushButtonForwardRun"))->text(), QStringLiteral("Vorwärts"));
        QCOMPARE(terminalTable(panel)->horizontalHeaderItem(1)->text(), QStringLiteral("Funktion"));
        QCOMPARE(simulationButton(panel, 0)->text(), QStringLiteral("AUS"));
        QCOMPARE(terminalTable(panel)->item(6, 0)->text(), QStringLiteral("DO1"));

        const QStringList chinese = Dat::instance()->localizedOptions(DriveKey::DiFunctionBase);
        QCOMPARE(chinese.size(), 3);
        QComboBox *di1 = functionCombo(panel, 0);
        QCOMPARE(di1->count(), 3);
        QCOMPARE(di1->itemText(1), chinese.at(1));
        QCOMPARE(di1->currentIndex(), 0); // 5 is beyond the new list
        QCOMPARE(functionCombo(panel, 1)->currentIndex(), 2);
        // Refilling the lists moves the current index of the combo boxes, and that must not be
        // taken for a choice by the user.
        QVERIFY(g()->pendingWrites.isEmpty());

        // The next received value selects again.
        emit MySubject::instance()->sigUpdateData(DriveKey::DiFunctionBase, QStringLiteral("2"), true);
        settle();
        QCOMPARE(di1->currentIndex(), 2);

        // The translator and the language are taken back before the signal, so that the panel
        // picks up the source texts again. The translator lives on this stack frame and must not
        // stay installed beyond it.
        QCoreApplication::removeTranslator(&translator);
        DictFixture::setLanguage(QStringLiteral("English"));
        emit MyLinguist::instance()->sigLanguageChanged();
        QCOMPARE(child<QLabel>(QStringLiteral("label"))->toolTip(), QStringLiteral("Target Frequency"));
        QCOMPARE(functionCombo(panel, 0)->count(), 6);
    }
};

// The test class is declared in a source file, so its moc output has to be included below; without
// it the meta-object that Qt Test uses to find the slots would be missing.
MV_TEST_MAIN(TestControlPanel)
#include "tst_controlpanel.moc"
