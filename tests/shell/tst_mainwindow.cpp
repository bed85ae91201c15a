/*
 * Drives one real MainWindow, built once over a small dictionary that the test writes itself, and
 * checks what a user sees of it, from the ribbon and the status bar to hosted and detached
 * windows. Qt Test runs the private slots in the order they are declared, and they share the
 * window and the program's singletons, so a slot that changes the port, the link state or the
 * dictionary puts it back at its end. Drive values go in through MySubject::updateData and are
 * read from the labels and edits once ValueSettle reports success. Hosted windows are ProbeWindow
 * objects described by probeSpec, with a fixed identity and a title that changes with the
 * language. The last slot closes the window, so new slots belong before it.
 */
#include "statusbarprobe.h"
#include "testmain.h"

#include "dictfixture.h"

#include "commsettingdialog.h"
#include "controlpanelwidget.h"
#include "dat.h"
#include "detachedwindow.h"
#include "drivekeys.h"
#include "gvar.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "myobserver.h"
#include "mysubject.h"
#include "ribbonbar.h"
#include "ribbonpage.h"
#include "ribbonquickaccessbar.h"
#include "valuesettle.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocument>

namespace {

// A function window played by the test: counts its instances and the key
// presses it receives; it may refuse to close.
class ProbeWindow : public QWidget
{
public:
    // Number of probes now in existence. Slots compare it with an earlier reading to show that no
    // second copy was made, or that a closed window was really deleted.
    static int alive;
    // While true, closeEvent ignores the event, so close() returns false and the probe stays open.
    bool refuseClose = false;
    // Counts the Esc presses that reach this widget; it stays 0 when the main window takes the key
    // first.
    int escapes = 0;

    ProbeWindow() { ++alive; }
    ~ProbeWindow() override { --alive; }
    // QSize() is invalid (-1 x -1), so the probe suggests no size of its own. The slot on the
    // centred detached window relies on this to see the fallback size.
    QSize sizeHint() const override { return QSize(); }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refuseClose)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }
    // The press is counted and then handed to the base class, which treats it as it would for a
    // plain widget.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            ++escapes;
        QWidget::keyPressEvent(event);
    }
};
int ProbeWindow::alive = 0;

// Plain text that a rich-text label shows.
QString shownText(const QLabel *label)
{
    // Reading the HTML back turns entities into characters, so "&lt;b&gt;" comes out as "<b>",
    // while a real <b> tag leaves no trace in the plain text. A comparison with the result
    // therefore tells escaped text from live markup.
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// One line for each form the fault label must cope with: letters and a colon, a blank line, a bare
// number, and a full-width colon with markup characters in the text. Codes 12, 13 and 14 have a
// line here; 99 and 12345, used further down, have none.
const QString kFaultList = QStringLiteral(
    "E12:Overcurrent during acceleration\n"
    "\n"
    "13\n"
    "E14：Bus <undervoltage> & \"trip\"\n");

} // namespace

// A slot ending in _data supplies rows for the slot of the same name without the ending, which
// then runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase once the dictionary is loaded; the slots after it work on this one
    // window and see what earlier slots left behind.
    MainWindow *window = nullptr;
    // Suffix of the probe titles, standing in for a translation. The title functions read it when
    // they are called, so a change shows as soon as the titles are asked for again.
    QString probeTitle;
    // Becomes null by itself if the probe is deleted, so it serves both to create the probe on
    // demand and to show that it outlives its frame.
    QPointer<ProbeWindow> processWideProbe;
    // Filled by the opener set in initTestCase; it collects over slots, so a slot that counts the
    // links clears it first.
    QList<QUrl> openedUrls;
    // Information boxes as "title|text"; boxes with another icon are answered but not recorded
    // here.
    QStringList helpBoxes;

    // Finds a child of the window by type and object name at any depth; a renamed widget or one of
    // another type gives null.
    template <typename T> T *child(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    // Finds an edit by the key the observer has for it, so the slots need no widget names. The
    // first match wins, hidden edits count too, and a key without an edit gives null.
    QLineEdit *editOfKey(uint key) const
    {
        const QList<QLineEdit *> edits = window->findChildren<QLineEdit *>();
        for (QLineEdit *edit : edits) {
            if (MyObserver::instance()->keyOfLineEdit(edit) == key)
                return edit;
        }
        return nullptr;
    }

    QLabel *faultLabel() const { return StatusBarProbe::faultLabel(window->statusBar()); }
    QLabel *connectionLabel() const
    {
        return StatusBarProbe::connectionLabel(window->statusBar());
    }

    // Describes a probe for openFunctionWindow. A process-wide spec returns the same object for as
    // long as it lives; a per-opening spec makes a new one each time it is asked.
    FunctionWindowSpec probeSpec(const QString &identity, HostedLifetime lifetime)
    {
        FunctionWindowSpec spec;
        spec.identity = identity;
        // Worked out at each call and not stored: identity "Probe" gives "Probe-EN", and
        // "Probe-DE" after the suffix has changed, while the identity itself stays the same.
        spec.title = [this, identity] { return identity + QLatin1Char('-') + probeTitle; };
        spec.lifetime = lifetime;
        if (lifetime == HostedLifetime::ProcessWide) {
            // Creates the probe at the first request, or again if the earlier one was deleted;
            // otherwise hands back the existing one.
            spec.create = [this] {
                if (!processWideProbe)
                    processWideProbe = new ProbeWindow;
                return static_cast<QWidget *>(processWideProbe.data());
            };
        } else {
            spec.create = [] { return static_cast<QWidget *>(new ProbeWindow); };
        }
        return spec;
    }

    // Loads no catalog: it changes the suffix and sends the signal of a language change. The
    // suffix must be set first, because the titles may be read while the signal is being
    // delivered.
    void switchLanguage(const QString &suffix)
    {
        probeTitle = suffix;
        emit MyLinguist::instance()->sigLanguageChanged();
        QCoreApplication::processEvents();
    }

    // Closes the framed windows and waits until the area lists none, so the next step starts
    // empty. Detached windows are not in that list and stay open.
    void closeAllFramed()
    {
        window->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(window->mdiArea()->subWindowList().isEmpty());
        // Closed sub-windows are deleted on the next turn of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Answers the next popup menu by triggering the entry with this text.
    void answerPopup(const QString &entry, QStringList *seen)
    {
        // The timer fires from the event loop, so this must be armed before the signal that opens
        // the menu: that call may not return until the menu is closed. The list behind `seen` has
        // to live until then.
        QTimer::singleShot(0, [entry, seen] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // Without a menu nothing is recorded, so the caller's list stays empty.
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                // Entries are recorded up to and including the chosen one. Choosing "Detach" as
                // the second entry gives {"Close", "Detach"}; anything after it would not be
                // listed.
                seen->append(action->text());
                if (action->text() == entry) {
                    // The menu is closed before the action runs, so the action does not work with
                    // a popup still open.
                    menu->close();
                    action->trigger();
                    return;
                }
            }
            // With no matching entry the menu is closed all the same, or a menu that blocks its
            // caller would hold up the run.
            menu->close();
        });
    }

private slots:
    // The order matters: the dictionary files must exist before Dat loads them, the prompter and
    // opener must be in place before anything can ask, and the window is built on the loaded
    // records. A failed check here makes Qt Test skip the other slots.
    void initTestCase()
    {
        using DictFixture::keyRow;
        using DictFixture::Row;
        // The formula and data type decide what the live values show: N/100 turns 5000 into 50.00,
        // and Integer16 lets the torque go negative. DriveModelCode is polled by the window but
        // has no row here.
        QList<Row> rows;
        rows << keyRow(DriveKey::OutputFrequency,
                       {{"ObjectName", "Output frequency"}, {"Attribute", "R"},
                        {"DataType", "Unsigned16"}, {"Display base", "DEC"},
                        {"Formula1", "N/100"}, {"Unit", "Hz"}})
             << keyRow(DriveKey::BusVoltage,
                       {{"ObjectName", "Bus voltage"}, {"Attribute", "R"},
                        {"DataType", "Unsigned16"}, {"Display base", "DEC"},
                        {"Formula1", "N/10"}, {"Unit", "V"}})
             << keyRow(DriveKey::OutputCurrent,
                       {{"ObjectName", "Output current"}, {"Attribute", "R"},
                        {"DataType", "Unsigned16"}, {"Display base", "DEC"},
                        {"Formula1", "N/100"}, {"Unit", "A"}})
             << keyRow(DriveKey::OutputVoltage,
                       {{"ObjectName", "Output voltage"}, {"Attribute", "R"},
                        {"DataType", "Unsigned16"}, {"Display base", "DEC"}, {"Unit", "V"}})
             << keyRow(DriveKey::OutputTorque,
                       {{"ObjectName", "Output torque"}, {"Attribute", "R"},
                        {"DataType", "Integer16"}, {"Display base", "DEC"},
                        {"Formula1", "N/10"}, {"Unit", "%"}})
             << keyRow(DriveKey::DriveTemperature,
                       {{"ObjectName", "Drive temperature"}, {"Attribute", "R"},
                        {"DataType", "Integer16"}, {"Display base", "DEC"}, {"Unit", "°C"}})
             << keyRow(DriveKey::FaultRecordBase,
                       {{"ObjectName", "Fault <record>"}, {"Attribute", "R"},
                        {"DataType", "Unsigned16"}, {"Display base", "DEC"},
                        {"Comment", kFaultList}})
             << keyRow(DriveKey::CurrentFaultCode,
                       {{"ObjectName", "Current fault code"}, {"Attribute", "R"},
                        {"DataType", "Unsigned16"}, {"Display base", "DEC"}});
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("MVDriver.dat"), rows));
        // A second dictionary without the fault record, for the case where a fault code has
        // neither a list line nor a record name to show.
        QVERIFY(DictFixture::writeDictionary(
            QStringLiteral("nofaults.dat"),
            {keyRow(DriveKey::CurrentFaultCode,
                    {{"ObjectName", "Current fault code"}, {"Attribute", "R"},
                     {"DataType", "Unsigned16"}, {"Display base", "DEC"}})}));

        // Answers each message box with Ok at once, since a modal box would wait for a user who is
        // not there.
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &request) {
            if (request.icon == QMessageBox::Information)
                helpBoxes << request.title + QLatin1Char('|') + request.text;
            return QMessageBox::Ok;
        });
        // Notes the address and reports success without starting a browser.
        LinkOpener::setOpener([this](const QUrl &url) {
            openedUrls << url;
            return true;
        });

        // Reads the dictionary just written; the check after it ends the run early if the fault
        // record is absent, because the fault label's texts depend on it.
        Dat::instance()->init();
        QVERIFY(Dat::instance()->records.contains(DriveKey::FaultRecordBase));
        probeTitle = QStringLiteral("EN");
        window = new MainWindow;
        window->show();
        // Later slots ask isVisible() and send mouse and key events, which need a window that is
        // really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // ------------------------------------------------------------ frame

    void constructionGivesThreePagesWithConverterCurrent()
    {
        RibbonBar *bar = window->ribbonBar();
        QCOMPARE(bar->pageCount(), 3);
        QCOMPARE(bar->page(0)->title(), QStringLiteral("General"));
        QCOMPARE(bar->page(1)->title(), QStringLiteral("Converter"));
        QCOMPARE(bar->page(2)->title(), QStringLiteral("Help"));
        // Pages count from 0, so this is Converter: the window does not start on its first page.
        QCOMPARE(bar->currentPageIndex(), 1);
        QCOMPARE(window->windowTitle(), QStringLiteral("MVDriver"));
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::TabbedView);
        QVERIFY(window->mdiArea()->subWindowList().isEmpty());
    }

    void bottomPanelStartsHiddenWithItsPages()
    {
        QVERIFY(!child<QWidget>("widgetBottomPanel")->isVisible());
        auto *stack = child<QStackedWidget>("stackedWidgetCurrent");
        QCOMPARE(stack->count(), 3);
        QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("pageLog"));
        QCOMPARE(stack->widget(1)->objectName(), QStringLiteral("pageDebug"));
        QCOMPARE(stack->widget(2)->objectName(), QStringLiteral("pageControlPanel"));
        // The page is the control panel's single instance itself, placed in the stack, and not a
        // copy or a wrapper around it.
        QCOMPARE(stack->widget(2), static_cast<QWidget *>(ControlPanelWidget::instance()));
        // One widget per page name: the form's placeholders are gone.
        for (const char *name : {"pageLog", "pageDebug", "pageControlPanel"})
            QCOMPARE(window->findChildren<QWidget *>(QString::fromLatin1(name)).size(), 1);
        for (const char *name : {"pushButtonLog", "pushButtonControlPanel", "pushButtonDebug"}) {
            // The name is passed as the message because the three buttons share this line, and a
            // failure would not tell which one it was.
            QVERIFY2(child<QPushButton>(name)->isCheckable(), name);
            QVERIFY2(!child<QPushButton>(name)->isChecked(), name);
        }
        // The debug page is in the stack, but its button is not shown at the start.
        QVERIFY(!child<QPushButton>("pushButtonDebug")->isVisible());
    }

    void statusBarPollsItsKeysOnce()
    {
        // The eight keys in the order in which the window adds them to the poll list.
        const QList<uint> expected = {DriveKey::OutputFrequency, DriveKey::BusVoltage,
                                      DriveKey::OutputCurrent,   DriveKey::OutputVoltage,
                                      DriveKey::OutputTorque,    DriveKey::DriveTemperature,
                                      DriveKey::DriveModelCode,  DriveKey::CurrentFaultCode};
        const QList<uint> &list = GVar::instance()->monitorAddrList;
        // Keeps the start position below from going negative on a short list.
        QVERIFY(list.size() >= expected.size());
        // Only the tail is compared, as other parts may have put keys in front. With ten keys in
        // the list, mid(10 - 8) gives the last eight. The count that follows covers the whole list
        // and so catches a key also added further up.
        QCOMPARE(list.mid(list.size() - expected.size()), expected);
        for (uint key : expected)
            QCOMPARE(list.count(key), 1);
    }

    void logButtonOpensAndClosesThePanel()
    {
        auto *log = child<QPushButton>("pushButtonLog");
        auto *panel = child<QWidget>("widgetBottomPanel");
        auto *splitter = child<QSplitter>("splitter");
        QTest::mouseClick(log, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QVERIFY(log->isChecked());
        QVERIFY(!child<QPushButton>("pushButtonControlPanel")->isChecked());
        QCOMPARE(child<QStackedWidget>("stackedWidgetCurrent")->currentWidget()->objectName(),
                 QStringLiteral("pageLog"));
        const QList<int> sizes = splitter->sizes();
        QCOMPARE(sizes.size(), 2);
        // Index 1 is the bottom panel's share. A visible panel could still have been given no
        // height, so at least 50 pixels are asked for.
        QVERIFY(sizes.at(1) >= 50);

        // A second click on the button of the page in view works as a switch and closes the panel.
        QTest::mouseClick(log, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(!log->isChecked());
    }

    void panelButtonsSwitchPagesWithOneChecked()
    {
        auto *log = child<QPushButton>("pushButtonLog");
        auto *control = child<QPushButton>("pushButtonControlPanel");
        auto *panel = child<QWidget>("widgetBottomPanel");
        auto *stack = child<QStackedWidget>("stackedWidgetCurrent");
        auto *splitter = child<QSplitter>("splitter");
        QTest::mouseClick(log, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        // Taken while the panel is open, to show below that changing the page does not lay the
        // splitter out anew.
        const QList<int> sizes = splitter->sizes();

        // Switching pages keeps the panel open and its size.
        QTest::mouseClick(control, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageControlPanel"));
        QVERIFY(control->isChecked());
        QVERIFY(!log->isChecked());
        QCOMPARE(splitter->sizes(), sizes);

        // Its own button again hides the panel; the hide button too.
        QTest::mouseClick(control, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(!control->isChecked());
        // Opened once more so that the hide button has a panel to hide; it must clear the page
        // button's check as well.
        QTest::mouseClick(control, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QTest::mouseClick(child<QPushButton>("pushButtonHide"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(!control->isChecked());
        QVERIFY(!log->isChecked());
    }

    void collapsingTheSplitterHidesThePanel()
    {
        auto *log = child<QPushButton>("pushButtonLog");
        auto *panel = child<QWidget>("widgetBottomPanel");
        auto *splitter = child<QSplitter>("splitter");
        QTest::mouseClick(log, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        const QList<int> sizes = splitter->sizes();
        // The panel's height goes to the upper pane, so the total stays the same and only the
        // split changes: 400 and 100 become 500 and 0.
        splitter->setSizes({sizes.at(0) + sizes.at(1), 0});
        // QSplitter sends splitterMoved when a handle is dragged, not from setSizes, so the signal
        // is sent by hand. Handle 1 is the one between the two panes.
        emit splitter->splitterMoved(splitter->sizes().at(0), 1);
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(!log->isChecked());
    }

    // ------------------------------------------------------------ status bar

    void liveValuesShowDispatchedValues_data()
    {
        // `raw` is the number as the drive sends it and `text` what the edit shows after the
        // dictionary's formula. The decimals follow the divisor: 5400 with N/10 gives 540.0, 1234
        // with N/100 gives 12.34, and without a formula 380 stays 380.
        QTest::addColumn<uint>("key");
        QTest::addColumn<int>("raw");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::newRow("frequency N/100") << uint(DriveKey::OutputFrequency) << 5000 << true
                                         << QStringLiteral("50.00");
        QTest::newRow("bus voltage N/10") << uint(DriveKey::BusVoltage) << 5400 << true
                                          << QStringLiteral("540.0");
        QTest::newRow("current") << uint(DriveKey::OutputCurrent) << 1234 << true
                                 << QStringLiteral("12.34");
        QTest::newRow("voltage plain") << uint(DriveKey::OutputVoltage) << 380 << true
                                       << QStringLiteral("380");
        // As a signed 16-bit number 0xFFF6 is 65526 - 65536 = -10, and N/10 makes it -1.0. Read as
        // unsigned it would show 6552.6.
        QTest::newRow("negative torque") << uint(DriveKey::OutputTorque) << 0xFFF6 << true
                                         << QStringLiteral("-1.0");
        QTest::newRow("temperature") << uint(DriveKey::DriveTemperature) << 41 << true
                                     << QStringLiteral("41");
        // A failed read has no text to compare, so the text column is empty and the slot checks
        // the edit's red colour instead.
        QTest::newRow("failed read stays shown")
            << uint(DriveKey::OutputVoltage) << 0 << false << QString();
    }

    void liveValuesShowDispatchedValues()
    {
        QFETCH(uint, key);
        QFETCH(int, raw);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QLineEdit *edit = editOfKey(key);
        QVERIFY(edit);
        QVERIFY(edit->isReadOnly());
        QVERIFY(edit->isVisible());
        // Goes in where a drive reply would; the cast keeps the 16 bits of a register value.
        MySubject::instance()->updateData(key, ushort(raw), QByteArray(), ok);
        // The edit may be written later than the call above, so its text is read only after the
        // observer has settled.
        QVERIFY(ValueSettle::settle(MyObserver::instance()));
        if (ok) {
            QCOMPARE(edit->text(), text);
        } else {
            QVERIFY(edit->styleSheet().contains(QLatin1String("red")));
        }
    }

    void connectionLinkFollowsTheState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("colour");
        QTest::newRow("connected") << int(ConnectionState::Connected) << QStringLiteral("COM3")
                                   << QStringLiteral("COM3 19200 Connected")
                                   << QStringLiteral("green");
        // A lost link and a link not yet made show the same words; only the colour, red or gray,
        // tells them apart.
        QTest::newRow("lost") << int(ConnectionState::LinkLost) << QStringLiteral("COM3")
                              << QStringLiteral("COM3 19200 Not Connected")
                              << QStringLiteral("red");
        QTest::newRow("not connected")
            << int(ConnectionState::NotConnected) << QStringLiteral("COM3")
            << QStringLiteral("COM3 19200 Not Connected") << QStringLiteral("gray");
        // The name holds tags, an ampersand and "%1". Unescaped, the tags would vanish from the
        // shown text. If the name were put in with arg() and the rate with a second arg(), the
        // name's own "%1" would be filled with 19200.
        QTest::newRow("markup in the port name is text")
            << int(ConnectionState::NotConnected) << QStringLiteral("<b>/dev/tty%1&</b>")
            << QStringLiteral("<b>/dev/tty%1&</b> 19200 Not Connected") << QStringLiteral("gray");
    }

    void connectionLinkFollowsTheState()
    {
        QFETCH(int, state);
        QFETCH(QString, port);
        QFETCH(QString, shown);
        QFETCH(QString, colour);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        // The dialog is a single instance, and a later slot requires it to be in the not connected
        // state, so the old values are kept for the end.
        const QString oldPort = dialog->portName;
        const int oldRate = dialog->baudRate;
        const int oldState = dialog->connectionState;
        dialog->portName = port;
        dialog->baudRate = 19200;
        dialog->connectionState = state;
        // Setting the fields tells nobody, so the signal that makes the window refresh its label
        // is sent by hand.
        emit dialog->sigConnectionChanged();

        QLabel *label = connectionLabel();
        QVERIFY(label);
        QCOMPARE(shownText(label), shown);
        QVERIFY(label->text().contains(QStringLiteral("color:%1;").arg(colour)));
        // The port name's tag may stand in the label's source only in escaped form; the comparison
        // of the shown text above proves that it can still be read.
        QVERIFY(!label->text().contains(QLatin1String("<b>")));

        dialog->portName = oldPort;
        dialog->baudRate = oldRate;
        dialog->connectionState = oldState;
        // Sent again so that the label, too, goes back to the restored port and state.
        emit dialog->sigConnectionChanged();
    }

    void connectionLinkOpensTheSettingsOnce()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        QLabel *label = connectionLabel();
        QVERIFY(label);
        // Counts how often the dialog ends: a second run started by the second click would end
        // separately and bring the count to 2.
        QSignalSpy finished(dialog, &QDialog::finished);
        QWidget *modal = nullptr;
        // The first click below blocks in the dialog's own event loop, and this timer fires inside
        // it. That is why it is armed beforehand and may use the local variables by reference.
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget();
            // A second click while it shows brings no second run.
            emit label->linkActivated(QStringLiteral("#"));
            // Ends the dialog's event loop; without it the outer click would not return.
            dialog->reject();
        });
        emit label->linkActivated(QStringLiteral("#"));
        QCOMPARE(modal, static_cast<QWidget *>(dialog));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!dialog->isVisible());
    }

    void clockShowsDateWithoutLeadingZeros()
    {
        const QList<QLabel *> labels = window->statusBar()->findChildren<QLabel *>();
        // The month and day start with 1 to 9, so "2024-3-7 08:05:09" matches and "2024-03-07
        // 08:05:09" does not. The time keeps its two digits throughout.
        const QRegularExpression rx(
            QStringLiteral("^\\d{4}-[1-9]\\d?-[1-9]\\d? \\d{2}:\\d{2}:\\d{2}$"));
        bool found = false;
        // The clock is recognised by its text, not by a name, so one matching label in the status
        // bar is enough.
        for (QLabel *label : labels)
            found = found || rx.match(label->text()).hasMatch();
        QVERIFY(found);
    }

    void faultLabelFollowsTheFaultCode_data()
    {
        // Each row gives a dictionary, a code as the drive reports it, the text expected on the
        // label, whether that text is a link, and its colour.
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("colour");
        const QString full = QStringLiteral("MVDriver.dat");
        QTest::newRow("no fault") << full << 0 << QStringLiteral("Current fault: No fault")
                                  << false << QStringLiteral("green");
        // Code 12 finds its line although letters stand before the number, and the line is shown
        // whole, "E12:" included.
        QTest::newRow("matched line with letters")
            << full << 12 << QStringLiteral("Current fault: E12:Overcurrent during acceleration")
            << true << QStringLiteral("red");
        QTest::newRow("line with only the number")
            << full << 13 << QStringLiteral("Current fault: 13") << true << QStringLiteral("red");
        QTest::newRow("full-width colon, markup in the text")
            << full << 14 << QStringLiteral("Current fault: E14：Bus <undervoltage> & \"trip\"")
            << true << QStringLiteral("red");
        // With no line for the code, the label builds its own: E, the code filled up to four
        // digits, and the name of the fault record, so 99 becomes "E0099: Fault <record>".
        QTest::newRow("unmatched code names the record")
            << full << 99 << QStringLiteral("Current fault: E0099: Fault <record>") << true
            << QStringLiteral("red");
        // Four digits is the least width, not a limit: 12345 keeps its fifth digit.
        QTest::newRow("five digits") << full << 12345
                                     << QStringLiteral("Current fault: E12345: Fault <record>")
                                     << true << QStringLiteral("red");
        // Without a fault record there is no name to borrow, so the code text takes the name's
        // place and appears twice.
        QTest::newRow("no fault list in the dictionary")
            << QStringLiteral("nofaults.dat") << 99
            << QStringLiteral("Current fault: E0099: E0099") << true << QStringLiteral("red");
    }

    void faultLabelFollowsTheFaultCode()
    {
        QFETCH(QString, dictionary);
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(bool, link);
        QFETCH(QString, colour);
        Dat *dat = Dat::instance();
        if (dictionary != QLatin1String("MVDriver.dat"))
            dat->loadDat(dictionary);

        // Through the dispatcher, as a reply would arrive; a different value
        // first, so the text really changes.
        MySubject::instance()->updateData(DriveKey::CurrentFaultCode, 1, QByteArray(), true);
        // The first value must be through before the next is sent. Otherwise the two could be
        // taken as one update and the step from a different text would be lost.
        QVERIFY(ValueSettle::settle(MyObserver::instance()));
        MySubject::instance()->updateData(DriveKey::CurrentFaultCode, ushort(code), QByteArray(),
                                          true);
        QVERIFY(ValueSettle::settle(MyObserver::instance()));
        QLabel *label = faultLabel();
        QVERIFY(label);
        QCOMPARE(shownText(label), shown);
        // The label holds a link for a fault, which can be reset, and none for code 0.
        QCOMPARE(label->text().contains(QLatin1String("<a href")), link);
        QVERIFY(label->styleSheet().contains(QStringLiteral("color: %1;").arg(colour)));
        // Dictionary markup is escaped, never rendered.
        QVERIFY(!label->text().contains(QLatin1String("<undervoltage>")));
        QVERIFY(!label->text().contains(QLatin1String("<record>")));

        // Later slots expect the text of code 12 from the full fault list, so that dictionary is
        // loaded again.
        if (dictionary != QLatin1String("MVDriver.dat"))
            dat->loadDat(QStringLiteral("MVDriver.dat"));
    }

    // A failed read of the fault code carries the reply's function byte, not
    // a code: the fault is unknown then, whatever that byte reads as.
    void failedFaultReadIsUnknown_data()
    {
        // The number that comes with the failed read; whatever it is, the label must show the same
        // "Unknown".
        QTest::addColumn<int>("failedData");
        QTest::newRow("reads as no fault") << 0;
        QTest::newRow("reads as a fault code") << 0x83;
        // The number equals the last good one, so an edit that shows it would keep its text. A
        // label that listened to text changes alone would miss the failure.
        QTest::newRow("same text as the last good code") << 12;
    }

    void failedFaultReadIsUnknown()
    {
        QFETCH(int, failedData);
        QLabel *label = faultLabel();
        MySubject::instance()->updateData(DriveKey::CurrentFaultCode, 12, QByteArray(), true);
        QVERIFY(ValueSettle::settle(MyObserver::instance()));
        QCOMPARE(shownText(label), QStringLiteral("Current fault: E12:Overcurrent during acceleration"));

        // The last argument marks the read as failed, and it outweighs the number passed with it.
        MySubject::instance()->updateData(DriveKey::CurrentFaultCode, ushort(failedData), QByteArray(),
                                          false);
        QVERIFY(ValueSettle::settle(MyObserver::instance()));
        QCOMPARE(shownText(label), QStringLiteral("Current fault: Unknown"));
        QVERIFY(label->styleSheet().contains(QLatin1String("color: gray;")));
        QVERIFY(!label->text().contains(QLatin1String("<a")));

        // The unknown state does not stick: the next good read brings back the same fault text,
        // even with the code unchanged since before the failure.
        MySubject::instance()->updateData(DriveKey::CurrentFaultCode, 12, QByteArray(), true);
        QVERIFY(ValueSettle::settle(MyObserver::instance()));
        QCOMPARE(shownText(label), QStringLiteral("Current fault: E12:Overcurrent during acceleration"));
    }

    // Nothing connected, nothing known: the label never claims "No fault".
    void faultIsUnknownWhileNotConnected()
    {
        // A precondition rather than a result: the slots before this one must have put the link
        // state back.
        QCOMPARE(CommSettingDialog::instance()->connectionState, int(ConnectionState::NotConnected));
        // The value goes straight to the dispatcher, which needs no connection, so the label shows
        // "No fault" until the link state is told again.
        MySubject::instance()->updateData(DriveKey::CurrentFaultCode, 0, QByteArray(), true);
        QVERIFY(ValueSettle::settle(MyObserver::instance()));
        QCOMPARE(shownText(faultLabel()), QStringLiteral("Current fault: No fault"));
        // The link state is told again (a drop, a closed port, a language switch).
        window->updateConnectionState();
        // The repeated link state overrides the value just shown, and the live value edits turn
        // gray along with the label.
        QCOMPARE(shownText(faultLabel()), QStringLiteral("Current fault: Unknown"));
        QVERIFY(faultLabel()->styleSheet().contains(QLatin1String("color: gray;")));
        QVERIFY(editOfKey(DriveKey::OutputFrequency)->styleSheet().contains(QLatin1String("gray")));
    }

    void faultCodeThatIsNoNumberIsInvalid()
    {
        QLineEdit *edit = editOfKey(DriveKey::CurrentFaultCode);
        QVERIFY(edit);
        // The user does not see this edit; its text feeds the fault label.
        QVERIFY(!edit->isVisible());
        // updateData takes a number, so text like "E0A" can only be set on the edit itself. The
        // label is read without waiting, so it has to follow the edit's change directly.
        edit->setText(QStringLiteral("E0A"));
        QLabel *label = faultLabel();
        QCOMPARE(shownText(label), QStringLiteral("Current fault: Invalid fault code"));
        QVERIFY(!label->text().contains(QLatin1String("<a")));
        QVERIFY(label->styleSheet().contains(QLatin1String("color: gray;")));
    }

    void faultLinkResetsOnlyWhenConnected_data()
    {
        // `queued` tells whether the click may leave a write behind; without a connection the user
        // gets a message and nothing is kept for sending later.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("colour");
        QTest::newRow("connected") << int(ConnectionState::Connected) << true
                                   << QStringLiteral("Fault reset command sent")
                                   << QStringLiteral("green");
        QTest::newRow("not connected") << int(ConnectionState::NotConnected) << false
                                       << QStringLiteral("Device is not connected!")
                                       << QStringLiteral("red");
        QTest::newRow("link lost") << int(ConnectionState::LinkLost) << false
                                   << QStringLiteral("Device is not connected!")
                                   << QStringLiteral("red");
    }

    void faultLinkResetsOnlyWhenConnected()
    {
        QFETCH(int, state);
        QFETCH(bool, queued);
        QFETCH(QString, message);
        QFETCH(QString, colour);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        const int oldState = dialog->connectionState;
        dialog->connectionState = state;
        // Emptied first, so an entry found below comes from this click and not from an earlier
        // slot.
        GVar::instance()->pendingWrites.clear();
        // A fault must be on show before the click, since the label has no link otherwise.
        MySubject::instance()->updateData(DriveKey::CurrentFaultCode, 12, QByteArray(), true);
        QVERIFY(ValueSettle::settle(MyObserver::instance()));

        QLabel *label = faultLabel();
        emit label->linkActivated(QStringLiteral("#"));

        // A reference to the live list, so it shows what the click has just added.
        const PendingWrites &pending = GVar::instance()->pendingWrites;
        QCOMPARE(pending.contains(DriveKey::ControlCommand), queued);
        if (queued)
            QCOMPARE(pending.value(DriveKey::ControlCommand), int(ControlCommand::FaultReset));
        QCOMPARE(window->statusBar()->currentMessage(), message);
        QVERIFY(window->statusBar()->styleSheet().contains(
            QStringLiteral("QStatusBar{color: %1;}").arg(colour)));
        // The button rule survives the colour.
        QVERIFY(window->statusBar()->styleSheet().startsWith(QLatin1String("QPushButton {")));

        // The reset command is taken out again so that it cannot turn up in a later slot.
        GVar::instance()->pendingWrites.clear();
        dialog->connectionState = oldState;
    }

    void noFaultHasNoLink()
    {
        // Code 0 leaves nothing to reset, so the label must be plain text.
        MySubject::instance()->updateData(DriveKey::CurrentFaultCode, 0, QByteArray(), true);
        QVERIFY(ValueSettle::settle(MyObserver::instance()));
        QVERIFY(!faultLabel()->text().contains(QLatin1String("<a")));
    }

    // ------------------------------------------------------------ full screen, mouse

    void fullScreenAndEscape_data()
    {
        // Leaving full screen has to bring back the state from before, so both starting states are
        // tried.
        QTest::addColumn<bool>("maximizedBefore");
        QTest::newRow("normal") << false;
        QTest::newRow("maximized") << true;
    }

    void fullScreenAndEscape()
    {
        QFETCH(bool, maximizedBefore);
        if (maximizedBefore)
            window->showMaximized();
        else
            window->showNormal();

        // The focus sits on a framed widget, as it would while someone works in a function window,
        // so Esc is aimed at that widget and not at the main window.
        auto *probe = new ProbeWindow;
        QMdiSubWindow *sub = window->mdiArea()->addSubWindow(probe);
        sub->show();
        probe->setFocusPolicy(Qt::StrongFocus);
        probe->setFocus();

        window->setFullScreen(true);
        QVERIFY(window->isFullScreen());
        QVERIFY(!window->ribbonBar()->isVisible());
        bool hintShown = false;
        // The hint has no known name, so it is looked up by its text; it must be visible as well
        // as present.
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text() == QLatin1String("Press Esc to exit fullscreen."))
                hintShown = label->isVisible();
        }
        QVERIFY(hintShown);

        // The key is sent to the probe, yet the window has to take it before the probe sees it:
        // full screen ends and the probe's count stays 0.
        QTest::keyClick(probe, Qt::Key_Escape);
        QVERIFY(!window->isFullScreen());
        QCOMPARE(probe->escapes, 0);
        QVERIFY(window->ribbonBar()->isVisible());
        QCOMPARE(window->isMaximized(), maximizedBefore);

        // Not full screen: Esc reaches the widget as usual.
        QTest::keyClick(probe, Qt::Key_Escape);
        QCOMPARE(probe->escapes, 1);

        // The sub-window is the probe's parent, so deleting it deletes the probe too.
        delete sub;
        window->showNormal();
    }

    void leftButtonPausesTheWatchdog()
    {
        CommSettingDialog *dialog = CommSettingDialog::instance();
        const int oldState = dialog->connectionState;
        dialog->connectionState = ConnectionState::Connected;
        // The timer must be running first, or the checks below could not tell a pause from a timer
        // that was off all along.
        dialog->startConnectionCheck();
        QVERIFY(dialog->connectionCheckTimer->isActive());

        const QPoint spot(window->width() / 2, window->height() - 2);
        // The right button is the counter-check: pressing it must leave the timer running.
        QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, spot);
        QVERIFY(dialog->connectionCheckTimer->isActive());
        QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, spot);

        // A left press stops the timer for as long as the button is held; the release starts it
        // again.
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, spot);
        QVERIFY(!dialog->connectionCheckTimer->isActive());
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, spot);
        QVERIFY(dialog->connectionCheckTimer->isActive());

        // With the check stopped and the old state back, a press and release must leave the timer
        // off: the release may not start a check that was not running.
        dialog->stopConnectionCheck();
        dialog->connectionState = oldState;
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, spot);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, spot);
        QVERIFY(!dialog->connectionCheckTimer->isActive());
    }

    // ------------------------------------------------------------ hosting

    void hostingFindsWindowsByIdentityAcrossLanguages_data()
    {
        QTest::addColumn<bool>("processWide");
        QTest::newRow("process-wide") << true;
        QTest::newRow("per-opening") << false;
    }

    void hostingFindsWindowsByIdentityAcrossLanguages()
    {
        QFETCH(bool, processWide);
        const HostedLifetime lifetime =
            processWide ? HostedLifetime::ProcessWide : HostedLifetime::PerOpening;
        const QString identity = QStringLiteral("Probe");
        switchLanguage(QStringLiteral("EN"));
        // Counted from here, not from zero: in the per-opening row the process-wide probe of the
        // row before is still alive. In the process-wide row the probe must not exist yet, or the
        // later + 1 would not hold.
        const int aliveBefore = ProbeWindow::alive;

        QCOMPARE(window->openFunctionWindow(probeSpec(identity, lifetime)),
                 MainWindow::OpenResult::Opened);
        QCOMPARE(window->mdiArea()->subWindowList().size(), 1);
        QMdiSubWindow *sub = window->mdiArea()->subWindowList().first();
        QCOMPARE(sub->windowTitle(), QStringLiteral("Probe-EN"));
        // The frame and the widget inside it each have a title of their own, and both must follow
        // the language.
        QCOMPARE(sub->widget()->windowTitle(), QStringLiteral("Probe-EN"));

        switchLanguage(QStringLiteral("DE"));
        QCOMPARE(sub->windowTitle(), QStringLiteral("Probe-DE"));
        QCOMPARE(sub->widget()->windowTitle(), QStringLiteral("Probe-DE"));

        // Minimised, then asked for again: raised, restored, no second copy.
        sub->showMinimized();
        // A new spec with the same identity, while the title is by now "Probe-DE" and no longer
        // the one it was opened with. The window is found again only because the lookup goes by
        // identity.
        QCOMPARE(window->openFunctionWindow(probeSpec(identity, lifetime)),
                 MainWindow::OpenResult::Raised);
        QCOMPARE(window->mdiArea()->subWindowList().size(), 1);
        QVERIFY(!sub->isMinimized());
        QCOMPARE(window->mdiArea()->activeSubWindow(), sub);
        // Raising must not call create for a window that will not be used; a spare probe would
        // make this + 2.
        QCOMPARE(ProbeWindow::alive, aliveBefore + 1);

        closeAllFramed();
        if (processWide) {
            QVERIFY(processWideProbe);
            // Closing takes the widget out of its frame before the frame is deleted. As a child of
            // the frame it would be deleted with it.
            QVERIFY(!processWideProbe->parent());
            QVERIFY(!processWideProbe->isVisible());
            // Framed again: the same object comes back.
            QCOMPARE(window->openFunctionWindow(probeSpec(identity, lifetime)),
                     MainWindow::OpenResult::Opened);
            QCOMPARE(window->mdiArea()->subWindowList().first()->widget(),
                     static_cast<QWidget *>(processWideProbe.data()));
            closeAllFramed();
            QVERIFY(processWideProbe);
        } else {
            // A per-opening widget goes with its frame; closeAllFramed has already carried out the
            // pending deletion, so the count can be read at once.
            QCOMPARE(ProbeWindow::alive, aliveBefore);
        }
        switchLanguage(QStringLiteral("EN"));
    }

    void tabMenuComesBackAfterTheSubWindowView()
    {
        QCOMPARE(window->openFunctionWindow(probeSpec(QStringLiteral("Tabs"),
                                                      HostedLifetime::PerOpening)),
                 MainWindow::OpenResult::Opened);
        // Mode 0 is the sub-window view, which has no tab bar, so a menu attached to the old bar
        // is lost with it.
        window->switchViewMode(0);
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::SubWindowView);
        QVERIFY(!window->mdiArea()->findChild<QTabBar *>());
        window->switchViewMode(2);
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::TabbedView);
        // Looked up after the switch because this is a new tab bar. Its menu is attached again
        // with some delay, so the policy is waited for.
        QTabBar *tabBar = window->mdiArea()->findChild<QTabBar *>();
        QVERIFY(tabBar);
        QTRY_COMPARE(tabBar->contextMenuPolicy(), Qt::CustomContextMenu);

        // "Close" from the tab menu closes that sub-window.
        QStringList entries;
        answerPopup(QStringLiteral("Close"), &entries);
        // The position decides which tab the menu acts on; the centre of tab 0 means the one open
        // window.
        emit tabBar->customContextMenuRequested(tabBar->tabRect(0).center());
        QTRY_VERIFY(window->mdiArea()->subWindowList().isEmpty());
        // Outside any tab: no menu.
        QVERIFY(!QApplication::activePopupWidget());
        // A point outside the bar belongs to no tab. No answer is armed here, because no menu may
        // open.
        emit tabBar->customContextMenuRequested(QPoint(-5, -5));
        QVERIFY(!QApplication::activePopupWidget());
        // Carries out the closed sub-window's deletion now, so that it does not fall into the next
        // slot.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openWithoutWindowFails()
    {
        FunctionWindowSpec spec;
        spec.identity = QStringLiteral("Nothing");
        spec.title = [] { return QStringLiteral("Nothing"); };
        // Plays a function window that could not be created: the call must report the failure and
        // leave no empty frame in the area.
        spec.create = [] { return static_cast<QWidget *>(nullptr); };
        QCOMPARE(window->openFunctionWindow(spec), MainWindow::OpenResult::Failed);
        QVERIFY(window->mdiArea()->subWindowList().isEmpty());
    }

    void detachReattachAndClose_data()
    {
        QTest::addColumn<bool>("processWide");
        QTest::newRow("process-wide") << true;
        QTest::newRow("per-opening") << false;
    }

    void detachReattachAndClose()
    {
        QFETCH(bool, processWide);
        const HostedLifetime lifetime =
            processWide ? HostedLifetime::ProcessWide : HostedLifetime::PerOpening;
        // Each row has its own identity. The process-wide row still gets the probe left over from
        // the hosting slot, because create returns it for as long as it lives.
        const QString identity = processWide ? QStringLiteral("Wide") : QStringLiteral("Once");
        switchLanguage(QStringLiteral("EN"));

        // Another window stays framed, so the area is not empty.
        QCOMPARE(window->openFunctionWindow(probeSpec(QStringLiteral("Other"),
                                                      HostedLifetime::PerOpening)),
                 MainWindow::OpenResult::Opened);
        QCOMPARE(window->openFunctionWindow(probeSpec(identity, lifetime)),
                 MainWindow::OpenResult::Opened);
        QMdiSubWindow *sub = window->subWindowForIdentity(identity);
        QVERIFY(sub);
        // Follows the hosted widget through all the moves below, and becomes null only if it is
        // deleted.
        QPointer<QWidget> widget = sub->widget();

        // Detach through the tab bar's menu.
        QTabBar *tabBar = window->mdiArea()->findChild<QTabBar *>();
        QVERIFY(tabBar);
        QTRY_COMPARE(tabBar->contextMenuPolicy(), Qt::CustomContextMenu);
        // Both tabs must be there before a position is taken; the window opened second is tab 1,
        // which the menu is asked for.
        QTRY_COMPARE(tabBar->count(), 2);
        QStringList entries;
        answerPopup(QStringLiteral("Detach"), &entries);
        emit tabBar->customContextMenuRequested(tabBar->tabRect(1).center());
        QTRY_COMPARE(window->detachedWindowList().size(), 1);
        // The inner parentheses keep the macro from taking the comma in the list as the start of
        // another argument.
        QCOMPARE(entries, (QStringList{QStringLiteral("Close"), QStringLiteral("Detach")}));
        QTRY_COMPARE(window->mdiArea()->subWindowList().size(), 1);
        QVERIFY(widget);
        QVERIFY(widget->isWindow());
        // A detached widget belongs to no parent, so neither its old frame nor the main window
        // deletes it through Qt ownership.
        QVERIFY(!widget->parent());
        QTRY_VERIFY(widget->isVisible());
        QCOMPARE(widget->windowTitle(), identity + QStringLiteral("-EN"));
        // The only framed window left is maximised.
        QTRY_VERIFY(window->mdiArea()->subWindowList().first()->isMaximized());

        // Asked for again while detached: that window is raised, nothing framed.
        const int aliveNow = ProbeWindow::alive;
        // The search by identity must cover detached windows as well, or this would frame a second
        // copy.
        QCOMPARE(window->openFunctionWindow(probeSpec(identity, lifetime)),
                 MainWindow::OpenResult::Raised);
        QCOMPARE(window->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(window->detachedWindowList().size(), 1);
        QCOMPARE(ProbeWindow::alive, aliveNow);

        // A language switch retitles the detached window too.
        switchLanguage(QStringLiteral("FR"));
        QCOMPARE(widget->windowTitle(), identity + QStringLiteral("-FR"));

        // Reattach through its own context menu.
        entries.clear();
        answerPopup(QStringLiteral("Reattach"), &entries);
        // While detached, the widget has a menu of its own, reached through its custom context
        // menu signal.
        emit widget->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(window->detachedWindowList().isEmpty());
        QCOMPARE(entries, QStringList{QStringLiteral("Reattach")});
        QMdiSubWindow *again = window->subWindowForIdentity(identity);
        QVERIFY(again);
        // The same object goes back into a frame, so what the user had in it is not lost.
        QCOMPARE(again->widget(), widget.data());
        QCOMPARE(again->windowTitle(), identity + QStringLiteral("-FR"));
        // Back in a frame, the widget gives up the detached menu; otherwise it would still offer
        // "Reattach".
        QCOMPARE(widget->contextMenuPolicy(), Qt::DefaultContextMenu);
        QCOMPARE(window->mdiArea()->subWindowList().size(), 2);

        // Detach once more and close it with the title-bar button.
        window->detachSubWindow(again);
        QTRY_COMPARE(window->detachedWindowList().size(), 1);
        QTRY_VERIFY(widget && widget->isVisible());
        // Closing a detached window ends it instead of reattaching it. What becomes of the widget
        // depends on its lifetime: a process-wide one is hidden and kept, a per-opening one is
        // deleted.
        widget->close();
        QTRY_VERIFY(window->detachedWindowList().isEmpty());
        if (processWide) {
            QVERIFY(widget);
            QVERIFY(!widget->isVisible());
            QVERIFY(!widget->parent());
            // The next request frames it anew.
            QCOMPARE(window->openFunctionWindow(probeSpec(identity, lifetime)),
                     MainWindow::OpenResult::Opened);
            QCOMPARE(window->subWindowForIdentity(identity)->widget(), widget.data());
        } else {
            // The deletion may come a turn of the event loop later, so the pointer is waited for.
            QTRY_VERIFY(!widget);
            QCOMPARE(window->openFunctionWindow(probeSpec(identity, lifetime)),
                     MainWindow::OpenResult::Opened);
        }
        closeAllFramed();
        switchLanguage(QStringLiteral("EN"));
    }

    void detachedWindowWithoutSizeHintIsCentred()
    {
        QCOMPARE(window->openFunctionWindow(probeSpec(QStringLiteral("Centre"),
                                                      HostedLifetime::PerOpening)),
                 MainWindow::OpenResult::Opened);
        QMdiSubWindow *sub = window->subWindowForIdentity(QStringLiteral("Centre"));
        QPointer<QWidget> widget = sub->widget();
        window->detachSubWindow(sub);
        QTRY_VERIFY(widget && widget->isVisible());
        // The probe offers no valid size hint, so the window falls back to this size.
        QCOMPARE(widget->size(), QSize(800, 600));
        const QPoint centre = window->geometry().center();
        // In Qt a rectangle 800 x 600 at (0, 0) has its centre at (399, 299), because its right
        // and bottom edges are 799 and 599. Centring therefore subtracts 399 and 299, and the
        // window is then moved 50 right and down: a centre of (700, 400) gives (351, 151).
        QCOMPARE(widget->pos(), QPoint(centre.x() - 399 + 50, centre.y() - 299 + 50));
        widget->close();
        QTRY_VERIFY(!widget);
        QVERIFY(window->detachedWindowList().isEmpty());
    }

    // ------------------------------------------------------------ ribbon base

    void foldActionFollowsTheRibbon()
    {
        QAction *fold = window->foldRibbonAction();
        QVERIFY(fold);
        QCOMPARE(fold->shortcut(), QKeySequence(QStringLiteral("Ctrl+F1")));
        // The steps below are switches, so they make sense only from an unfolded ribbon.
        QVERIFY(!window->ribbonBar()->isMinimized());
        fold->trigger();
        QVERIFY(window->ribbonBar()->isMinimized());
        QVERIFY(fold->isChecked());
        // The check mark tells the present state, the text what the next click will do, so a
        // folded ribbon offers "Unfold".
        QCOMPARE(fold->text(), QStringLiteral("Unfold the Ribbon"));
        // Unfolding through the bar itself updates the action too.
        window->ribbonBar()->setMinimized(false);
        QVERIFY(!fold->isChecked());
        QCOMPARE(fold->text(), QStringLiteral("Fold the Ribbon"));
    }

    void quickAccessMenuEndsWithTheFoldAction()
    {
        QMenu menu;
        // Stands for entries already in the menu, which the window must keep and add its own
        // after.
        menu.addAction(QStringLiteral("kit entry"));
        emit window->ribbonBar()->quickAccessBar()->showCustomizeMenu(&menu);
        const QList<QAction *> actions = menu.actions();
        // At least the entry above, the window's separator and the fold action; this also keeps
        // the index of the last but one valid.
        QVERIFY(actions.size() >= 3);
        QVERIFY(actions.at(actions.size() - 2)->isSeparator());
        // The separator carries a text and so serves as a heading for the fold action.
        QCOMPARE(actions.at(actions.size() - 2)->text(), QStringLiteral("Common Customization"));
        QCOMPARE(actions.last(), window->foldRibbonAction());
    }

    void helpRequestEncodesTheSearchText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("RibbonBar");
        QTest::newRow("empty") << QString();
        // Holds characters with a meaning of their own in a URL. Left as it is, the # would start
        // a fragment and the query would end at "a&b=c".
        QTest::newRow("query characters") << QStringLiteral("a&b=c#d e/f?g");
    }

    void helpRequestEncodesTheSearchText()
    {
        QFETCH(QString, text);
        // Both lists are emptied for each row, because the box and the link are compared as the
        // only ones.
        openedUrls.clear();
        helpBoxes.clear();
        window->showHelp(text);
        QCOMPARE(helpBoxes, QStringList{QStringLiteral("Show Help|Show Help for: ") + text});
        QCOMPARE(openedUrls.size(), 1);
        const QUrl url = openedUrls.first();
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QVERIFY(!url.hasFragment());
        // Decoding the query must give back the text letter for letter; an empty search gives an
        // empty query, and the page is opened all the same.
        QCOMPARE(url.query(QUrl::FullyDecoded), text);
    }

    // ------------------------------------------------------------ closing

    void refusingSubWindowKeepsTheProgramOpen()
    {
        auto *probe = new ProbeWindow;
        probe->refuseClose = true;
        QPointer<QMdiSubWindow> sub = window->mdiArea()->addSubWindow(probe);
        sub->show();
        // One sub-window that refuses is enough to make close() return false, and both the main
        // window and that sub-window must still be there.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QVERIFY(sub);
        // Lifted before the cleanup, or closeAllFramed would wait in vain for the area to become
        // empty.
        probe->refuseClose = false;
        closeAllFramed();
    }

    void closingEndsDetachedWindows()
    {
        QCOMPARE(window->openFunctionWindow(probeSpec(QStringLiteral("Last"),
                                                      HostedLifetime::PerOpening)),
                 MainWindow::OpenResult::Opened);
        QMdiSubWindow *sub = window->subWindowForIdentity(QStringLiteral("Last"));
        QPointer<QWidget> widget = sub->widget();
        window->detachSubWindow(sub);
        QTRY_VERIFY(widget && widget->isVisible());
        // Detached windows are no children of the main window, so it has to end them itself when
        // it closes. This leaves the shared window closed, which is why the slot stands last.
        QVERIFY(window->close());
        // The list must be empty as soon as close() returns, while the widget itself may be
        // deleted a little later.
        QVERIFY(window->detachedWindowList().isEmpty());
        QTRY_VERIFY(!widget);
    }
};

// Supplies the program's main function for this class. The moc output is included below because
// the Q_OBJECT class is declared in a source file and not in a header.
MV_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
