/*
 * Exercises MonitorTableView against a small generated dictionary and a real settings file in the
 * working folder. Tests seed the stored MonitorAddress group, construct the view, which loads it,
 * then act on it and compare up to three results: the model rows, the shared poll list in GVar and
 * the file read back. Dictionary, poll list and link state are process-wide singletons, so the
 * dictionary is loaded once, the poll list and file are reset before each run, and tests that
 * alter other shared state put it back themselves. Modal menus and dialogs are driven from
 * zero-delay timers queued beforehand.
 */
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivekeys.h"
#include "gvar.h"
#include "monitortableview.h"
#include "myinifile.h"
#include "paramfixture.h"
#include "parameterwidget.h"
#include "selectaddrdialog.h"
#include "valuesettle.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>

using DictFixture::keyRow;
using ParamFixture::Entries;

namespace {

const uint kStatus = DriveKey::StatusWord;       // 0x20600D
const uint kFrequency = DriveKey::OutputFrequency; // 0x206004
const uint kCurrent = DriveKey::OutputCurrent;   // 0x206006
const uint kInTerminals = DriveKey::InputTerminalState;
const uint kOutTerminals = DriveKey::OutputTerminalState;
const uint kF0115 = DriveKey::F01_15;
// Relative to the working folder, so it names the same file as the "./sys/sys.ini" that some tests
// pass to writeIniValue.
const QString kIni = QStringLiteral("sys/sys.ini");

// Gives the form in which keys are stored: upper case without a prefix, so kStatus becomes 20600D.
QString hex(uint key)
{
    return QString::number(key, 16).toUpper();
}

// Writes a settings file that holds only the given "MonitorAddress" entries.
void writeStored(const Entries &entries)
{
    // Removing the file first drops every other group too, and an empty entry list leaves no file
    // at all, which is how the "no group" case arises.
    QFile::remove(kIni);
    if (!entries.isEmpty())
        QVERIFY(ParamFixture::writeIni(kIni, {{QStringLiteral("MonitorAddress"), entries}}));
}

// Numbers the values from 1 as the stored group does. Blank values keep their position: {A, "", B}
// becomes 1=A, 2= and 3=B.
Entries positions(const QStringList &values)
{
    Entries entries;
    for (int i = 0; i < values.size(); ++i)
        entries.append({QString::number(i + 1), values.at(i)});
    return entries;
}

// The group as the settings library reads it back: position -> value.
QStringList storedValues()
{
    // A new QSettings object is made per call, so the result reflects what the view has written
    // rather than a list kept by the test.
    QSettings settings(kIni, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("MonitorAddress"));
    QStringList keys = settings.childKeys();
    // childKeys gives the names in text order, where "10" comes before "2", so the positions are
    // sorted as numbers.
    std::sort(keys.begin(), keys.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QStringList values;
    for (const QString &key : keys)
        values << key + QLatin1Char('=') + settings.value(key).toString();
    return values;
}

// Reads the row labels from the model's vertical header data, which must be renumbered after rows
// are removed or moved.
QStringList vertical(const MonitorTableView &view)
{
    QStringList labels;
    for (int row = 0; row < view.itemModel()->rowCount(); ++row)
        labels << view.itemModel()->headerData(row, Qt::Vertical).toString();
    return labels;
}

// How many complete copies of run the list holds, counted per key.
int copies(const QList<uint> &list, const QList<uint> &run, const QList<uint> &others)
{
    if (run.isEmpty())
        return 0;
    // The key with the fewest occurrences limits the number of full runs. With list {S, F, S, C},
    // others {S, C} and run {S, F}, S gives 2 - 1 and F gives 1 - 0, so the result is 1. Order is
    // not checked, and an empty run returns early so that INT_MAX never escapes.
    int least = INT_MAX;
    for (uint key : run)
        least = qMin(least, list.count(key) - others.count(key));
    return least;
}

// Data tables carry keys as QVariantList; this turns them back into the uint list that the view
// and the poll list use, keeping order and duplicates.
QList<uint> keyList(const QVariantList &values)
{
    QList<uint> keys;
    for (const QVariant &v : values)
        keys << v.toUInt();
    return keys;
}

} // namespace

// Qt Test calls the private slots: initTestCase once, then init before every test function and
// again before each of its data rows. A slot ending in _data fills the table for the slot of the
// same name. The helpers above the slots section are plain methods, so they are not run as tests.
class TestMonitorTableView : public QObject
{
    Q_OBJECT

private:
    // Real left-button drag inside the view's viewport.
    void drag(MonitorTableView &view, int sourceRow, QPoint end)
    {
        QWidget *viewport = view.viewport();
        // Events go straight to the viewport with sendEvent, so each one is handled before the
        // next is sent and no real pointer is involved.
        auto send = [viewport](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                               Qt::MouseButtons buttons) {
            QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        // The press point comes from the row's current geometry, so the view must already be laid
        // out and shown.
        const QPoint start = view.visualRect(view.itemModel()->index(sourceRow, 0)).center();
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // This first move goes one pixel past the platform's drag threshold, so the gesture counts
        // as a drag even if the target lies close to the start.
        send(QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 1),
             Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    }
    // A point just below the top of row (insertion position row), or below
    // the last row for the row count.
    QPoint insertionPoint(const MonitorTableView &view, int position)
    {
        // The view needs at least one row here, since the end position is measured from row rows -
        // 1.
        const int rows = view.itemModel()->rowCount();
        if (position >= rows) {
            const QRect last = view.visualRect(view.itemModel()->index(rows - 1, 0));
            // One pixel above the last row's bottom edge is still inside that row but in its lower
            // half, which is what separates "after the last" from "before the last".
            return QPoint(last.center().x(), last.bottom() - 1);
        }
        const QRect rect = view.visualRect(view.itemModel()->index(position, 0));
        return QPoint(rect.center().x(), rect.top() + 1);
    }

private slots:
    void initTestCase()
    {
        // Views look up code, name and unit by key, so this dictionary must be in place before any
        // view is built. The terminal keys have no unit, and only the first three have Chinese
        // names. kF0115 is there so that a key outside the usual stored set can be set later.
        QVERIFY(DictFixture::writeDictionary(
            "MVDriver.dat",
            {keyRow(kStatus, {{"FuncCode", "D00.13"},
                              {"ObjectName", "Status word"},
                              {"ObjectNameCh", "状态字"}}),
             keyRow(kFrequency, {{"FuncCode", "D00.04"},
                                 {"ObjectName", "Output frequency"},
                                 {"ObjectNameCh", "输出频率"},
                                 {"Unit", "Hz"}}),
             keyRow(kCurrent, {{"FuncCode", "D00.06"},
                               {"ObjectName", "Output current"},
                               {"ObjectNameCh", "输出电流"},
                               {"Unit", "A"}}),
             keyRow(kInTerminals, {{"FuncCode", "D00.16"}, {"ObjectName", "Input terminals"}}),
             keyRow(kOutTerminals, {{"FuncCode", "D00.17"}, {"ObjectName", "Output terminals"}}),
             keyRow(kF0115, {{"FuncCode", "F01.15"},
                             {"ObjectName", "Carrier frequency"},
                             {"Unit", "kHz"}})}));
        Dat::instance()->init();
        // One record per key written above; a smaller number would mean a row was rejected and
        // later lookups would fail for a misleading reason.
        QCOMPARE(Dat::instance()->records.size(), 6);
    }

    void init()
    {
        // The list and index outlive each view, so leftovers from one data row would spoil the
        // exact list comparisons of the next.
        GVar::instance()->monitorAddrList.clear();
        GVar::instance()->monitorIndex = 0;
        QFile::remove(kIni);
    }

    void loadsStoredGroup_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QVariantList>("keys");
        QTest::addColumn<QString>("debugLine");

        QTest::newRow("blank entry between keys")
            << positions({hex(kStatus), "", hex(kFrequency)})
            << QVariantList{kStatus, kFrequency} << QString();
        QTest::newRow("leading 0x as without")
            << positions({"0x" + hex(kStatus), hex(kFrequency)})
            << QVariantList{kStatus, kFrequency} << QString();
        // G is no hexadecimal digit, so the entry is logged and skipped while the keys on both
        // sides of it still load.
        QTest::newRow("non-hexadecimal entry skipped")
            << positions({hex(kStatus), "2060G4", hex(kFrequency)})
            << QVariantList{kStatus, kFrequency} << QStringLiteral("无效的监控地址格式：2060G4");
        // Neither 0 nor 123456 has a dictionary row. kCurrent appears at positions 3 and 5 and
        // keeps its first place, so it comes out ahead of kStatus.
        QTest::newRow("zero, unknown and repeated keys left out")
            << positions({"0", "123456", hex(kCurrent), hex(kStatus), hex(kCurrent)})
            << QVariantList{kCurrent, kStatus} << QString();
        // Two entries mean positions 1 and 2 are read. Position 2 does not exist and position 3
        // lies beyond the count, so kFrequency is not loaded.
        QTest::newRow("read by position 1..count")
            << Entries{{"1", hex(kStatus)}, {"3", hex(kFrequency)}} << QVariantList{kStatus}
            << QString();
        QTest::newRow("no group") << Entries() << QVariantList()
                                  << QStringLiteral("sys.ini中没有找到MonitorAddress配置");
    }

    void loadsStoredGroup()
    {
        QFETCH(Entries, entries);
        QFETCH(QVariantList, keys);
        QFETCH(QString, debugLine);
        writeStored(entries);

        // The capture has to exist before the view, because the group is read, and its messages
        // logged, during construction.
        DictFixture::LogCapture log;
        MonitorTableView view;
        const QList<uint> expected = keyList(keys);
        // Both accessors must agree with the expected keys, in stored order.
        QCOMPARE(view.addresses(), expected);
        QCOMPARE(view.addressList(), expected);
        if (!debugLine.isEmpty())
            QVERIFY2(log.contains(debugLine), qPrintable(log.lines().join('\n')));

        // Registered once from construction on, before it was ever shown.
        QCOMPARE(GVar::instance()->monitorAddrList, expected);

        QStandardItemModel *model = view.itemModel();
        QCOMPARE(model->rowCount(), expected.size());
        for (int row = 0; row < expected.size(); ++row) {
            const DatRecord record = Dat::instance()->record(expected.at(row));
            QCOMPARE(model->item(row, 0)->text(), record.FuncCode);
            QCOMPARE(model->item(row, 1)->text(), record.ObjectName);
            QCOMPARE(model->item(row, 1)->toolTip(), record.ObjectName);
            QCOMPARE(model->item(row, 2)->text(), QString());
            // The value cell carries its row's key in UserRole, so a row can be identified without
            // going through the displayed function code.
            QCOMPARE(model->item(row, 2)->data(Qt::UserRole).toUInt(), expected.at(row));
            QCOMPARE(model->item(row, 2)->background().color(), QColor(160, 160, 164));
            QCOMPARE(model->item(row, 3)->text(), record.Unit);
            for (int column = 0; column < 4; ++column)
                QVERIFY(!model->item(row, column)->isEditable());
            QCOMPARE(model->headerData(row, Qt::Vertical).toString(), QString::number(row + 1));
        }
    }

    // Deleting, dragging and setting keys change the rows, the poll list and
    // the stored group together; shorter lists leave blank tail entries.
    void editsUpdateViewAndFile_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("selectedRow");

        const QString s = hex(kStatus), f = hex(kFrequency), c = hex(kCurrent);
        // The list shrinks from three to two, so the last key moves up to position 2 and position
        // 3 is blanked rather than removed. A selectedRow of -1 means the selection is not
        // checked.
        QTest::newRow("delete second of three")
            << "delete 1" << QVariantList{kStatus, kCurrent}
            << QStringList{"1=" + s, "2=" + c, "3="} << -1;
        QTest::newRow("delete first of three")
            << "delete 0" << QVariantList{kFrequency, kCurrent}
            << QStringList{"1=" + f, "2=" + c, "3="} << -1;
        // Position 2 means "before row 2". Taking row 0 out first shifts the target up by one, so
        // the row lands, and stays selected, at row 1.
        QTest::newRow("drag row 0 onto position 2")
            << "drag 0 2" << QVariantList{kFrequency, kStatus, kCurrent}
            << QStringList{"1=" + f, "2=" + s, "3=" + c} << 1;
        QTest::newRow("drag row 2 onto position 0")
            << "drag 2 0" << QVariantList{kCurrent, kStatus, kFrequency}
            << QStringList{"1=" + c, "2=" + s, "3=" + f} << 0;
        // Position 3 equals the row count, so the row goes to the end and becomes row 2.
        QTest::newRow("drag row 0 below the last")
            << "drag 0 3" << QVariantList{kFrequency, kCurrent, kStatus}
            << QStringList{"1=" + f, "2=" + c, "3=" + s} << 2;
        QTest::newRow("set one key")
            << "set" << QVariantList{kF0115} << QStringList{"1=20810F", "2=", "3="} << -1;
    }

    void editsUpdateViewAndFile()
    {
        QFETCH(QString, edit);
        QFETCH(QVariantList, rows);
        QFETCH(QStringList, stored);
        QFETCH(int, selectedRow);
        const QList<uint> before{kStatus, kFrequency, kCurrent};
        writeStored(positions({hex(kStatus), hex(kFrequency), hex(kCurrent)}));
        const QList<uint> others{kFrequency, kCurrent}; // another window's run
        ParamFixture::Prompts prompts;

        {
            MonitorTableView view;
            // Appended after construction, so the shared list starts as the view's three keys
            // followed by the other run's two. kFrequency and kCurrent are then each present
            // twice.
            GVar::instance()->monitorAddrList.append(others);
            view.resize(500, 300);
            view.show();
            // The drag cases compute their points from visualRect, which needs the shown layout.
            QVERIFY(QTest::qWaitForWindowExposed(&view));

            // The edit string is a small command: a verb, then a row, and for a drag also an
            // insertion position.
            const QStringList words = edit.split(' ');
            if (words.first() == "delete") {
                view.selectRow(words.at(1).toInt());
                view.actionDelete()->trigger();
            } else if (words.first() == "drag") {
                drag(view, words.at(1).toInt(), insertionPoint(view, words.at(2).toInt()));
            } else {
                view.setAddresses({kF0115});
            }
            // Deleting with a row selected, dragging and setting keys must not raise a message
            // box.
            QVERIFY(prompts.seen.isEmpty());

            const QList<uint> expected = keyList(rows);
            QCOMPARE(view.addresses(), expected);
            QStringList numbers;
            for (int i = 1; i <= expected.size(); ++i)
                numbers << QString::number(i);
            QCOMPARE(vertical(view), numbers);
            QCOMPARE(storedValues(), stored);
            if (selectedRow >= 0) {
                const QModelIndexList selected = view.selectionModel()->selectedRows();
                QCOMPARE(selected.size(), 1);
                QCOMPARE(selected.first().row(), selectedRow);
            }

            // One copy of the new run and the other window's run, nothing else:
            // a deleted key leaves no copy behind.
            QList<uint> list = GVar::instance()->monitorAddrList;
            // Deleting kFrequency leaves two keys for the view and two for the other run, so the
            // size must be 4. The size check catches stray extra keys that the per-key minimum in
            // copies would overlook.
            QCOMPARE(list.size(), expected.size() + others.size());
            QCOMPARE(copies(list, expected, others), 1);
            for (uint key : before) {
                if (!expected.contains(key))
                    QCOMPARE(list.count(key), others.count(key));
            }
        }
        // Loading the file again gives the same rows.
        MonitorTableView again;
        QCOMPARE(again.addresses(), keyList(rows));
    }

    void deleteWithoutSelectionAsks()
    {
        writeStored(positions({hex(kStatus), hex(kFrequency)}));
        ParamFixture::Prompts prompts;
        MonitorTableView view;
        // Taken after the view has loaded, so the later comparison isolates what the delete action
        // does to the file.
        const QStringList storedBefore = storedValues();
        // Any row selected at load time would turn this into an ordinary delete.
        view.clearSelection();
        view.actionDelete()->trigger();
        QCOMPARE(prompts.seen.size(), 1);
        QCOMPARE(prompts.seen.first().title, QStringLiteral("Information"));
        QCOMPARE(prompts.seen.first().text, QStringLiteral("Please select a row to delete."));
        QCOMPARE(prompts.seen.first().icon, QMessageBox::Information);
        QCOMPARE(view.addresses(), (QList<uint>{kStatus, kFrequency}));
        QCOMPARE(storedValues(), storedBefore);
    }

    void contextMenu_data()
    {
        QTest::addColumn<int>("selectRow");
        QTest::addColumn<bool>("deleteEnabled");
        QTest::newRow("no selection") << -1 << false;
        QTest::newRow("a row selected") << 1 << true;
    }

    void contextMenu()
    {
        QFETCH(int, selectRow);
        QFETCH(bool, deleteEnabled);
        writeStored(positions({hex(kStatus), hex(kFrequency)}));
        MonitorTableView view;
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.clearSelection();
        if (selectRow >= 0)
            view.selectRow(selectRow);

        bool shown = false;
        // Starts as the opposite of the expected value, so the comparison fails unless the timer
        // callback really sets it.
        bool enabled = !deleteEnabled;
        QList<QAction *> actions;
        // The timer is queued before the event is sent because the menu keeps sendEvent from
        // returning while it is open. The callback runs inside that nested event loop, records the
        // state and closes the menu; without the close the test would hang.
        QTimer::singleShot(0, &view, [&] {
            QMenu *menu = view.contextMenu();
            shown = menu->isVisible();
            enabled = view.actionDelete()->isEnabled();
            actions = menu->actions();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                view.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(view.viewport(), &event);
        // Checked straight after sendEvent, so it also proves that the callback ran while the menu
        // was up.
        QVERIFY(shown);
        QCOMPARE(enabled, deleteEnabled);
        QCOMPARE(actions, (QList<QAction *>{view.actionAdd(), view.actionDelete()}));
        QCOMPARE(view.actionAdd()->text(), QStringLiteral("Add"));
        QCOMPARE(view.actionDelete()->text(), QStringLiteral("Delete"));
    }

    // The run is polled exactly once while the view is shown and not at all
    // while it is hidden, also beside another window's identical run, which
    // no withdrawal of the view may take away.
    void pollsOneRunWhileShown_data()
    {
        QTest::addColumn<QVariantList>("others");
        QTest::newRow("alone") << QVariantList();
        // The view's run {kStatus, kFrequency} sits in the middle of this list, so a withdrawal
        // that removes too much, or ignores whose copy it takes, shows up in the counts.
        QTest::newRow("beside an identical run")
            << QVariantList{kCurrent, kStatus, kFrequency, kInTerminals};
        QTest::newRow("beside a partial run") << QVariantList{kStatus, kCurrent};
    }

    void pollsOneRunWhileShown()
    {
        QFETCH(QVariantList, others);
        const QList<uint> other = keyList(others);
        const QList<uint> run{kStatus, kFrequency};
        writeStored(positions({hex(kStatus), hex(kFrequency)}));
        GVar *g = GVar::instance();

        QStackedWidget stack; // the bottom panel's pages
        auto *logPage = new QLabel(QStringLiteral("log"));
        auto *panel = new QWidget;
        // The first page added becomes the current one, so the view starts on a hidden page.
        stack.addWidget(logPage);
        stack.addWidget(panel);
        // The stack owns both pages and the panel owns the view. The view is deleted by hand
        // further down, which also detaches it from the panel.
        auto *view = new MonitorTableView(panel);
        g->monitorAddrList.append(other);
        // A view that has not been shown yet is already registered; showing it must not add a
        // second copy.
        QCOMPARE(copies(g->monitorAddrList, run, other), 1); // from construction on

        // Compares both the copies and the total size. Beside the four-key run, one copy means 4 +
        // 1 * 2 = 6 entries and none means 4.
        auto check = [&](int expectedCopies) {
            QCOMPARE(copies(g->monitorAddrList, run, other), expectedCopies);
            QCOMPARE(g->monitorAddrList.size(), other.size() + expectedCopies * run.size());
        };

        stack.setCurrentWidget(panel);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        check(1);
        // Any nonzero position will do here: hiding the view must send polling back to the start,
        // since the index could otherwise point past the shortened list.
        g->monitorIndex = 3;
        stack.setCurrentWidget(logPage);
        check(0);
        QCOMPARE(g->monitorIndex, 0);
        stack.setCurrentWidget(panel);
        check(1);
        // Hiding the whole stack hides the view through its ancestors, without a page change, and
        // must withdraw the run in the same way.
        stack.hide();
        check(0);
        stack.show();
        check(1);
        stack.setCurrentWidget(logPage);
        check(0);

        // A withdrawal after the view is hidden has nothing left to take.
        delete view;
        // Hiding has already withdrawn the run, so the destructor must not remove a second one;
        // beside an identical run that would take the other window's keys.
        check(0);
        QCOMPARE(g->monitorAddrList.size(), other.size());
    }

    void destroyedWhileShownWithdraws()
    {
        writeStored(positions({hex(kStatus), hex(kFrequency)}));
        GVar *g = GVar::instance();
        {
            MonitorTableView view;
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QCOMPARE(g->monitorAddrList, (QList<uint>{kStatus, kFrequency}));
        }
        // No hide call comes before the end of the scope, so destruction alone has to withdraw the
        // run.
        QVERIFY(g->monitorAddrList.isEmpty());
        {
            // Construction registers the stored run even without a show, so the destructor has to
            // take it out again.
            MonitorTableView placeholder; // never shown, like the form's placeholder
        }
        QVERIFY(g->monitorAddrList.isEmpty());
    }

    void showsReceivedValues_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("shown");

        QTest::newRow("plain value") << kFrequency << "50.00" << true << "50.00";
        // A failed read still puts its text in the cell; only the colour tells it from a good one.
        QTest::newRow("failed read") << kFrequency << "50.00" << false << "50.00";
        // Hexadecimal 3 is 11 in binary, padded to eight digits and split in fours: 0000 0011. The
        // next row shows that this applies by key, as kStatus keeps "3" unchanged.
        QTest::newRow("output terminals 3") << kOutTerminals << "3" << true << "0000 0011";
        QTest::newRow("same text for another key") << kStatus << "3" << true << "3";
        QTest::newRow("input terminals A5") << kInTerminals << "A5" << true << "1010 0101";
        // 1FF needs nine binary digits. Groups of four are cut from the left, so the odd digit
        // ends up alone at the end.
        QTest::newRow("nine digits") << kInTerminals << "1FF" << true << "1111 1111 1";
        // Text that does not parse as hexadecimal is shown as received.
        QTest::newRow("terminals not hexadecimal") << kOutTerminals << "x1" << true << "x1";
    }

    void showsReceivedValues()
    {
        QFETCH(uint, key);
        QFETCH(QString, data);
        QFETCH(bool, success);
        QFETCH(QString, shown);
        writeStored(positions({hex(kStatus), hex(kFrequency), hex(kInTerminals),
                               hex(kOutTerminals)}));
        MonitorTableView view;
        // Rows follow the stored order, so a key's index in addresses is also its model row.
        const int row = view.addresses().indexOf(key);
        QVERIFY(row >= 0);
        QStandardItem *cell = view.itemModel()->item(row, 2);

        view.processRecvData(key, data, success);
        QCOMPARE(cell->text(), shown);
        QCOMPARE(cell->foreground().color(), success ? QColor(Qt::black) : QColor(Qt::red));
        // The shared lock must be free again once the call returns; a lock left set could stall
        // whoever takes it next.
        QCOMPARE(GVar::instance()->spinLock.flag.load(), 0);

        // The colour follows the latest read.
        view.processRecvData(key, data, !success);
        // The same text arrives with the opposite result, so the colour has to be set on every
        // read, not just when the text changes.
        QCOMPARE(cell->foreground().color(), !success ? QColor(Qt::black) : QColor(Qt::red));

        // Values for keys without a row and for key 0 change nothing.
        view.processRecvData(kCurrent, "9", true);
        view.processRecvData(0, "9", true);
        for (int r = 0; r < view.itemModel()->rowCount(); ++r) {
            if (r != row)
                QCOMPARE(view.itemModel()->item(r, 2)->text(), QString());
        }
        QCOMPARE(cell->text(), shown);
    }

    void greysWhenTheLinkDrops_data()
    {
        QTest::addColumn<int>("after");
        QTest::newRow("link lost") << int(ConnectionState::LinkLost);
        QTest::newRow("disconnected") << int(ConnectionState::NotConnected);
    }

    // Dispatched values arrive coalesced; once the link drops, what the list
    // holds is greyed, and a value still waiting is not shown after it.
    void greysWhenTheLinkDrops()
    {
        QFETCH(int, after);
        writeStored(positions({hex(kStatus), hex(kFrequency)}));
        CommSettingDialog *link = CommSettingDialog::instance();
        // The dialog is a shared singleton, so its state is remembered here and put back at the
        // end of the test.
        const int before = link->connectionState;
        link->connectionState = ConnectionState::Connected;
        MonitorTableView view;
        QStandardItem *status = view.itemModel()->item(view.addresses().indexOf(kStatus), 2);
        QStandardItem *frequency = view.itemModel()->item(view.addresses().indexOf(kFrequency), 2);

        view.onValueDispatched(kStatus, "3", true);
        view.onValueDispatched(kFrequency, "83", false);
        // The second status value replaces the "3" sent before it, so once things settle the cell
        // must show "4".
        view.onValueDispatched(kStatus, "4", true);
        QVERIFY(ValueSettle::settle(&view));
        QCOMPARE(status->text(), QStringLiteral("4"));
        QCOMPARE(status->foreground().color(), QColor(Qt::black));
        QCOMPARE(frequency->foreground().color(), QColor(Qt::red));

        view.onValueDispatched(kStatus, "5", true);
        view.onValueDispatched(kStatus, "6", true);
        // The state is changed before the signal goes out, so whatever the signal reaches and
        // reads the state finds the link already down.
        link->connectionState = after;
        emit link->sigConnectionChanged();
        QVERIFY(ValueSettle::settle(&view));
        // Waiting two coalescing intervals gives a value that was wrongly kept pending time to
        // surface.
        QTest::qWait(2 * ValueCoalescer::DefaultIntervalMs);
        // "5" may have gone through at once; "6" was still waiting.
        QVERIFY2(status->text() != QLatin1String("6"), qPrintable(status->text()));
        QCOMPARE(status->foreground().color(), QColor(Qt::gray));
        // kFrequency was red from its failed read; the drop must override that colour as well.
        QCOMPARE(frequency->foreground().color(), QColor(Qt::gray));

        // Live again with the next value.
        link->connectionState = ConnectionState::Connected;
        emit link->sigConnectionChanged();
        view.onValueDispatched(kStatus, "7", true);
        QVERIFY(ValueSettle::settle(&view));
        QTRY_COMPARE(status->text(), QStringLiteral("7"));
        QCOMPARE(status->foreground().color(), QColor(Qt::black));
        link->connectionState = before;
    }

    // Add runs the key chooser modally; only OK changes the rows.
    void addThroughChooser_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("reorder");
        QTest::addColumn<QVariantList>("rows");

        QTest::newRow("cancel after edits")
            << "cancel" << true << QVariantList{kStatus, kFrequency};
        // Same rows as cancel, so this case is told apart by its side effects: OK clears the shown
        // values and rewrites the group.
        QTest::newRow("ok unchanged") << "ok" << false << QVariantList{kStatus, kFrequency};
        QTest::newRow("ok reordered") << "ok" << true << QVariantList{kFrequency, kStatus};
    }

    void addThroughChooser()
    {
        QFETCH(QString, answer);
        QFETCH(bool, reorder);
        QFETCH(QVariantList, rows);
        // The chooser reads its parameter tree from this base folder. A new folder per data row
        // keeps out files from earlier runs.
        const QString base = ParamFixture::freshFolder("tree");
        ParameterWidget::setParametersBaseDir(base);
        // The D00 group offers three keys while the view holds two, which leaves kCurrent at row 2
        // as the one not yet chosen.
        QVERIFY(ParamFixture::writeParameterFile(
            base + "/" + GVar::instance()->driveModel + "/D/D00/d00.ini", {}, "1",
            {hex(kStatus), hex(kFrequency), hex(kCurrent)}));
        writeStored(positions({hex(kStatus), hex(kFrequency)}));
        ParamFixture::Prompts prompts;

        MonitorTableView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Puts a value in the status row so that the end of the test can tell kept rows from
        // rebuilt ones.
        view.processRecvData(kStatus, "7", true);
        // A third entry that only a rewrite of the group empties.
        writeIniValue("./sys/sys.ini", "MonitorAddress/3", "FFFFFF");
        const QStringList storedMarked = storedValues();

        bool seenDialog = false;
        // Queued before the action is triggered, because the chooser runs modally and trigger does
        // not return until it closes. The callback works on the open dialog from inside its event
        // loop.
        QTimer::singleShot(0, &view, [&] {
            auto *dialog = qobject_cast<SelectAddrDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seenDialog = true;
            // The chooser must open with the view's current keys already selected, in order.
            QCOMPARE(dialog->selectedAddresses(), (QList<uint>{kStatus, kFrequency}));
            // Choose the third key and drop it again, then maybe reorder.
            auto *box = qobject_cast<QCheckBox *>(dialog->d00Table()->indexWidget(
                dialog->d00Table()->model()->index(2, 0)));
            // Two clicks select kCurrent and drop it again, so the selection should end up as it
            // began.
            box->click();
            box->click();
            if (reorder)
                dialog->moveSelectedRow(0, 2);
            dialog->findChild<QPushButton *>(answer == "ok" ? "pushButtonOK" : "pushButtonCancel")
                ->click();
        });
        view.actionAdd()->trigger();
        // The callback returns early when no chooser is active, so this flag proves that its
        // checks took place.
        QVERIFY(seenDialog);
        QVERIFY(prompts.seen.isEmpty());
        QVERIFY(!view.findChild<SelectAddrDialog *>()); // destroyed after the run

        const QList<uint> expected = keyList(rows);
        QCOMPARE(view.addresses(), expected);
        QCOMPARE(GVar::instance()->monitorAddrList, expected);
        // The status row moves from 0 to 1 in the reordered case, so it is looked up rather than
        // assumed.
        const int statusRow = expected.indexOf(kStatus);
        if (answer == "ok") {
            // New rows: values empty until the next read; the group rewritten.
            QCOMPARE(view.itemModel()->item(statusRow, 2)->text(), QString());
            QStringList rewritten;
            for (int i = 0; i < expected.size(); ++i)
                rewritten << QString::number(i + 1) + "=" + hex(expected.at(i));
            // Two keys fill positions 1 and 2, and the marker at position 3 is blanked just like
            // the tail of a shortened list.
            rewritten << "3=";
            QCOMPARE(storedValues(), rewritten);
        } else {
            QCOMPARE(view.itemModel()->item(statusRow, 2)->text(), QStringLiteral("7"));
            QCOMPARE(storedValues(), storedMarked);
        }
        // The base folder is a static setting that would carry over into later tests, so the
        // override is dropped.
        ParameterWidget::setParametersBaseDir(QString());
    }

    void changeLanguageRenamesRows()
    {
        writeStored(positions({hex(kStatus), hex(kFrequency)}));
        MonitorTableView view;
        // Changed after the view is built, so the rows start out in the earlier language and
        // changeLanguage has to rename them in place.
        writeIniValue("./sys/sys.ini", "sys/language", "Chinese");
        view.changeLanguage();
        QStandardItemModel *model = view.itemModel();
        QCOMPARE(model->item(0, 1)->text(), QStringLiteral("状态字"));
        QCOMPARE(model->item(1, 1)->text(), QStringLiteral("输出频率"));
        QCOMPARE(model->item(1, 1)->toolTip(), QStringLiteral("输出频率"));
        QCOMPARE(model->item(1, 3)->text(), QStringLiteral("Hz"));
        QCOMPARE(model->item(1, 3)->toolTip(), QStringLiteral("Hz"));
        // The column title and the action text are expected to stay as they were; only the
        // dictionary names change.
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Current Value"));
        QCOMPARE(view.actionAdd()->text(), QStringLiteral("Add"));
        writeIniValue("./sys/sys.ini", "sys/language", "English");
    }

    // However long a name, the Current Value column keeps its room in view
    // and the name elides; with room to spare the name shows whole.
    void valueColumnKeepsItsRoom_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        const QString longName =
            QStringLiteral("Input terminal state at power-on, before the filter time has passed");
        // The same long name is tried at two widths, so the outcome depends on the room available
        // and not just on the length of the name.
        QTest::newRow("narrow, long name") << 460 << longName << true;
        QTest::newRow("wide, long name") << 1400 << longName << false;
        QTest::newRow("narrow, short name") << 460 << QStringLiteral("Speed") << false;
    }
    void valueColumnKeepsItsRoom()
    {
        QFETCH(int, width);
        QFETCH(QString, name);
        QFETCH(bool, elided);
        Dat *dat = Dat::instance();
        const QString saved = dat->records[kFrequency].ObjectName;
        dat->records[kFrequency].ObjectName = name;
        // The dictionary is shared by all tests. A failing check returns from the function at
        // once, so the guard, not a last line, restores the name.
        auto restore = qScopeGuard([dat, saved] { dat->records[kFrequency].ObjectName = saved; });
        writeStored(positions({hex(kStatus), hex(kFrequency), hex(kCurrent)}));
        // Built after the name is changed, since the rows take their text from the dictionary.
        MonitorTableView view;
        view.resize(width, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // QTableView makes sizeHintForColumn protected, while the base class declares it public,
        // so it is called through a base pointer.
        const QAbstractItemView *items = &view;
        const QHeaderView *header = view.horizontalHeader();
        // The viewport width leaves out the vertical header, which matches the coordinates that
        // columnViewportPosition returns.
        const int room = view.viewport()->width();
        for (int column : {2, 3}) {
            // The right edge of the value and unit columns must lie within the viewport, so
            // neither needs scrolling to be seen.
            QVERIFY2(view.columnViewportPosition(column) + view.columnWidth(column) <= room,
                     qPrintable(QStringLiteral("column %1 ends at %2 of %3")
                                    .arg(column)
                                    .arg(view.columnViewportPosition(column) + view.columnWidth(column))
                                    .arg(room)));
            // Fitting in view must not come from squeezing the column below what its title needs.
            QVERIFY(view.columnWidth(column) >= header->sectionSizeHint(column));
        }
        // The name is cut off exactly when its column is narrower than its contents ask for: true
        // for the long name at 460, false at 1400 and for the short name.
        QCOMPARE(view.columnWidth(1) < items->sizeHintForColumn(1), elided);
        QCOMPARE(view.textElideMode(), Qt::ElideRight);
        QVERIFY(!view.wordWrap());
        // The tooltip keeps the full name, so an elided one can still be read.
        QCOMPARE(view.itemModel()->item(1, 1)->toolTip(), name);
    }
};

// The Q_OBJECT class is defined in this source file rather than a header, so its generated moc
// code has to be included below, after the class definition.
MV_TEST_MAIN(TestMonitorTableView)
#include "tst_monitortableview.moc"
