/*
 * Drives SelectAddrDialog through its tables, header boxes, buttons and close paths, and checks
 * the chosen keys, their order and the boxes that show them. One dictionary is loaded for the
 * whole run; each test then points ParameterWidget at a fresh folder, writes its D/D00 files if it
 * needs them, and only after that builds the dialog, which fills its left table while being
 * constructed. User steps are short texts that apply() turns into real mouse clicks, so the dialog
 * must be shown first. The results are read back from the table models, the check boxes in column
 * 0 and selectedAddresses().
 */
#include "testmain.h"

#include "dat.h"
#include "dictfixture.h"
#include "gvar.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mytableview.h"
#include "paramfixture.h"
#include "parameterwidget.h"
#include "selectaddrdialog.h"

#include <QCheckBox>
#include <QDir>
#include <QTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStandardItemModel>

using DictFixture::keyRow;

namespace {

// Offered keys K1..K4, a key X that the D/D00 files do not list and a key
// that the dictionary lacks.
const uint K1 = 0x206001;
const uint K2 = 0x206002;
const uint K3 = 0x206003;
const uint K4 = 0x206004;
const uint X = 0x20810A;
const uint Unknown = 0x20FF01;

// Upper-case digits without a prefix, as the D00 files list keys: 0x20810A becomes "20810A".
QString hex(uint key)
{
    return QString::number(key, 16).toUpper();
}

// Turns a data column into the type the dialog uses. Order and duplicates are kept, because the
// tests compare both.
QList<uint> keyList(const QVariantList &values)
{
    QList<uint> keys;
    for (const QVariant &v : values)
        keys << v.toUInt();
    return keys;
}

// One D/D00 file: name, number (empty: none), entries.
struct D00File
{
    QString name;
    QString number;
    // Raw text rather than numbers, so that a test can also write malformed entries such as
    // "2060ZZ".
    QStringList keys;
};
using D00Files = QList<D00File>;

// Reads the key from the user role of column 1, so the result does not depend on the text shown in
// the cells.
QList<uint> rowKeys(const MyTableView *table)
{
    QList<uint> keys;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        keys << table->model()->index(row, 1).data(Qt::UserRole).toUInt();
    return keys;
}

// Null when the cell holds no widget or one that is not a QCheckBox; callers check for that before
// clicking.
QCheckBox *rowBox(const MyTableView *table, int row)
{
    return qobject_cast<QCheckBox *>(table->indexWidget(table->model()->index(row, 0)));
}

// A row without a check box counts as unchecked here, so a comparison with allChecked() fails for
// it.
QList<bool> boxStates(const MyTableView *table)
{
    QList<bool> states;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        QCheckBox *box = rowBox(table, row);
        states << (box && box->isChecked());
    }
    return states;
}

// The expected boxStates() of a table with count rows: 3 gives {true, true, true}, 0 gives an
// empty list.
QList<bool> allChecked(int count)
{
    QList<bool> states;
    for (int i = 0; i < count; ++i)
        states << true;
    return states;
}

} // namespace

// Qt Test stores data columns in QVariant, so addColumn and QFETCH need D00Files registered. The
// macro specializes a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(D00Files)

class TestSelectAddrDialog : public QObject
{
    Q_OBJECT

private:
    // Root of the current test's tree, kept so that a test can build the path it expects in a
    // message.
    QString m_base;

    // A fresh tree whose D/D00 folder holds the given files.
    void writeTree(const D00Files &files)
    {
        m_base = ParamFixture::freshFolder("tree");
        // Has to happen before a dialog is constructed, since the constructor already reads the
        // offered keys from below this folder.
        ParameterWidget::setParametersBaseDir(m_base);
        const QString folder = m_base + "/" + GVar::instance()->driveModel + "/D/D00";
        QDir().mkpath(folder);
        // A failed QVERIFY marks the test as failed but returns only from this helper, not from
        // the test that called it.
        for (const D00File &file : files)
            QVERIFY(ParamFixture::writeParameterFile(folder + "/" + file.name, {}, file.number,
                                                     file.keys));
    }
    void writeStandardTree()
    {
        // Offers K1, K2 and K3 as left rows 0, 1 and 2. X is in the dictionary but not in this
        // file, which makes it the example of a chosen key without a left row.
        writeTree({{"d00.ini", "1", {hex(K1), hex(K2), hex(K3)}}});
    }
    void showDialog(SelectAddrDialog &dialog)
    {
        // Clicks and geometry checks need a window that is laid out and exposed, so tests that use
        // them call this after setting the initial selection.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(150); // past the first placing of the header boxes
    }
    // A click on the box's indicator, where a user clicks it.
    static void clickBox(QCheckBox *box)
    {
        // The option takes the box's rectangle and state, from which the style works out where the
        // indicator lies. That rectangle is in the box's own coordinates, which is what mouseClick
        // expects.
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }
    // One user step on the dialog, written as text.
    void apply(SelectAddrDialog &dialog, const QString &step)
    {
        // The first word names the control and the row steps carry a row number as second word:
        // "left 2" clicks the box in row 2 of the left table. A row step without a number would
        // index past the end of words.
        const QStringList words = step.split(' ');
        const QString what = words.first();
        if (what == "leftHeader") {
            clickBox(dialog.d00HeaderCheckBox());
        } else if (what == "rightHeader") {
            clickBox(dialog.selectedHeaderCheckBox());
        } else if (what == "left") {
            // The box is looked up anew for each step, so no pointer is kept while earlier steps
            // change the tables.
            QCheckBox *box = rowBox(dialog.d00Table(), words.at(1).toInt());
            QVERIFY(box);
            clickBox(box);
        } else if (what == "right") {
            QCheckBox *box = rowBox(dialog.selectedTable(), words.at(1).toInt());
            QVERIFY(box);
            clickBox(box);
        } else {
            // A mistyped step fails the test instead of being skipped, which could let a row pass
            // without doing anything.
            QFAIL(qPrintable("unknown step " + step));
        }
        // Lets events posted by the click run before the next step or comparison.
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // Unknown is left out on purpose, so one key in the files has no record. Only K1 has a
        // Chinese name, which the language test relies on. The file must be written before init()
        // loads it.
        QVERIFY(DictFixture::writeDictionary(
            "MVDriver.dat", {keyRow(K1, {{"FuncCode", "D00.01"}, {"ObjectName", "Running frequency"},
                                         {"ObjectNameCh", "运行频率"}}),
                             keyRow(K2, {{"FuncCode", "D00.02"}, {"ObjectName", "Set frequency"}}),
                             keyRow(K3, {{"FuncCode", "D00.03"}, {"ObjectName", "Bus voltage"}}),
                             keyRow(K4, {{"FuncCode", "D00.04"}, {"ObjectName", "Output voltage"}}),
                             keyRow(X, {{"FuncCode", "F01.10"}, {"ObjectName", "Max frequency"}})}));
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), 5);
    }

    // Qt Test calls this after each data row as well as after each plain test, so no row may count
    // on the tree of the row before it.
    void cleanup()
    {
        ParameterWidget::setParametersBaseDir(QString());
    }

    void offersD00KeysInFileOrder_data()
    {
        QTest::addColumn<D00Files>("files");
        QTest::addColumn<QVariantList>("offered");
        QTest::addColumn<QString>("debugLine");

        // Name order would put a.ini first; its number 2 places K1 behind K2 from B.ini with
        // number 1.
        QTest::newRow("by number")
            << D00Files{{"a.ini", "2", {hex(K1)}}, {"B.ini", "1", {hex(K2)}}}
            << QVariantList{K2, K1} << QString();
        // Both files claim 1. a.ini keeps the place and B.ini follows it, so both keys are still
        // offered.
        QTest::newRow("taken number moves on")
            << D00Files{{"a.ini", "1", {hex(K1)}}, {"B.ini", "1", {hex(K2)}}}
            << QVariantList{K1, K2} << QString();
        // The only numbered file, b.ini with 7, comes first. The other two follow by name without
        // regard to case, A.ini before c.ini, giving K2, K1, K3.
        QTest::newRow("unnumbered last, in name order")
            << D00Files{{"c.ini", "", {hex(K3)}}, {"A.ini", "", {hex(K1)}}, {"b.ini", "7", {hex(K2)}}}
            << QVariantList{K2, K1, K3} << QString();
        // K4 stands only in the property file and must not appear although that file has the lower
        // number. x.INI shows that the extension may be upper case too.
        QTest::newRow("descriptor skipped in any letter case")
            << D00Files{{"PrOpErTy.ini", "1", {hex(K4)}}, {"x.INI", "2", {hex(K1)}}}
            << QVariantList{K1} << QString();
        // Duplicates are not merged: the files hold two keys and one key, so there are three rows.
        QTest::newRow("key in two files gets two rows")
            << D00Files{{"a.ini", "1", {hex(K1), hex(K2)}}, {"b.ini", "2", {hex(K2)}}}
            << QVariantList{K1, K2, K2} << QString();
        // Of five entries two give rows: the prefixed K1 and the plain K3. The malformed one must
        // also be named in the log, and none of them stops the reading of those behind it.
        QTest::newRow("0x, bad, unknown and empty entries")
            << D00Files{{"a.ini", "1", {"0x" + hex(K1), "2060ZZ", hex(Unknown), "", hex(K3)}}}
            << QVariantList{K1, K3} << QStringLiteral("无效的地址格式：2060ZZ");
    }

    void offersD00KeysInFileOrder()
    {
        QFETCH(D00Files, files);
        QFETCH(QVariantList, offered);
        QFETCH(QString, debugLine);
        writeTree(files);
        // Both recorders exist before the dialog, because the messages to be caught arise while it
        // is being constructed.
        ParamFixture::Prompts prompts;
        DictFixture::LogCapture log;

        SelectAddrDialog dialog;
        QCOMPARE(rowKeys(dialog.d00Table()), keyList(offered));
        // Bad entries are reported in the log only; none of these file sets may open a message
        // box.
        QVERIFY(prompts.seen.isEmpty());
        if (!debugLine.isEmpty())
            QVERIFY2(log.contains(debugLine), qPrintable(log.lines().join('\n')));
        // No selection was set, so each left box starts unchecked. Column 2 shows the dictionary's
        // object name and cannot be edited.
        for (int row = 0; row < offered.size(); ++row) {
            QVERIFY(rowBox(dialog.d00Table(), row));
            QVERIFY(!rowBox(dialog.d00Table(), row)->isChecked());
            const QModelIndex name = dialog.d00Table()->model()->index(row, 2);
            QCOMPARE(name.data().toString(),
                     Dat::instance()->record(offered.at(row).toUInt()).ObjectName);
            QVERIFY(!(dialog.d00Table()->model()->flags(name) & Qt::ItemIsEditable));
        }
    }

    void missingFolderWarns()
    {
        // The base folder is there but has no D/D00 below it. The dialog must warn once, offer
        // nothing and still list the chosen keys on the right.
        m_base = ParamFixture::freshFolder("empty");
        ParameterWidget::setParametersBaseDir(m_base);
        ParamFixture::Prompts prompts;
        SelectAddrDialog dialog;
        dialog.setSelectedAddresses({K1, X});
        QCOMPARE(prompts.seen.size(), 1);
        QCOMPARE(prompts.seen.first().title, QStringLiteral("Warning"));
        QCOMPARE(prompts.seen.first().text,
                 QStringLiteral("D00 directory not found: %1")
                     .arg(m_base + "/" + GVar::instance()->driveModel + "/D/D00"));
        QCOMPARE(dialog.d00Table()->model()->rowCount(), 0);
        QCOMPARE(rowKeys(dialog.selectedTable()), (QList<uint>{K1, X}));
    }

    // Steps on the row and header boxes, from a chosen start; the left header
    // box is partially checked only while some but not all offered keys are chosen.
    void checkBoxSteps_data()
    {
        // initial and selection are the chosen keys before and after the steps, in order.
        // leftHeader holds a Qt::CheckState as int, since that box has three states; the right one
        // has only two.
        QTest::addColumn<QVariantList>("initial");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QVariantList>("selection");
        QTest::addColumn<int>("leftHeader");
        QTest::addColumn<bool>("rightHeader");

        // Offered: K1, K2, K3.
        QTest::newRow("start: one of three is partial")
            << QVariantList{K2} << QStringList() << QVariantList{K2}
            << int(Qt::PartiallyChecked) << true;
        // K2 keeps its place at the front, and the missing keys are appended in left row order:
        // K2, then K1 and K3.
        QTest::newRow("partial, click: all, appended in row order")
            << QVariantList{K2} << QStringList{"leftHeader"} << QVariantList{K2, K1, K3}
            << int(Qt::Checked) << true;
        // The first click goes from partial to all, the second from all to none; a partial box
        // never clears the choice at once.
        QTest::newRow("partial, two clicks: none offered left")
            << QVariantList{K2} << QStringList{"leftHeader", "leftHeader"} << QVariantList()
            << int(Qt::Unchecked) << false;
        // The left header removes only keys that have a left row. X stays, which also keeps the
        // right header checked.
        QTest::newRow("keys not offered stay chosen")
            << QVariantList{X, K2} << QStringList{"leftHeader", "leftHeader"} << QVariantList{X}
            << int(Qt::Unchecked) << true;
        QTest::newRow("unchecked, click: all")
            << QVariantList() << QStringList{"leftHeader"} << QVariantList{K1, K2, K3}
            << int(Qt::Checked) << true;
        QTest::newRow("all chosen, click: none")
            << QVariantList{K3, K1, K2} << QStringList{"leftHeader"} << QVariantList()
            << int(Qt::Unchecked) << false;
        // The choice follows the order of the clicks, not of the rows: row 2 first, then row 0,
        // gives K3, K1.
        QTest::newRow("left rows one by one")
            << QVariantList() << QStringList{"left 2", "left 0"} << QVariantList{K3, K1}
            << int(Qt::PartiallyChecked) << true;
        // Choosing the last missing key takes the left header from partial to checked.
        QTest::newRow("left rows up to all")
            << QVariantList{K1} << QStringList{"left 1", "left 2"} << QVariantList{K1, K2, K3}
            << int(Qt::Checked) << true;
        QTest::newRow("left row unchecked")
            << QVariantList{K1, K2} << QStringList{"left 0"} << QVariantList{K2}
            << int(Qt::PartiallyChecked) << true;
        // Right row 0 is K1. Removing it leaves K2 as one of three offered keys, hence partial; X
        // does not count for the left header.
        QTest::newRow("right row unchecked")
            << QVariantList{K1, X, K2} << QStringList{"right 0"} << QVariantList{X, K2}
            << int(Qt::PartiallyChecked) << true;
        // Unlike the left header, this one also removes X, because it acts on all chosen keys.
        QTest::newRow("right header empties the selection")
            << QVariantList{K1, X, K2} << QStringList{"rightHeader"} << QVariantList()
            << int(Qt::Unchecked) << false;
        // With no rows there is nothing to choose, so the click must not leave the box checked.
        QTest::newRow("right header on an empty selection stays unchecked")
            << QVariantList() << QStringList{"rightHeader"} << QVariantList()
            << int(Qt::Unchecked) << false;
    }

    void checkBoxSteps()
    {
        QFETCH(QVariantList, initial);
        QFETCH(QStringList, steps);
        QFETCH(QVariantList, selection);
        QFETCH(int, leftHeader);
        QFETCH(bool, rightHeader);
        writeStandardTree();
        SelectAddrDialog dialog;
        dialog.setSelectedAddresses(keyList(initial));
        showDialog(dialog);
        for (const QString &step : steps)
            apply(dialog, step);

        const QList<uint> expected = keyList(selection);
        QCOMPARE(dialog.selectedAddresses(), expected);
        QCOMPARE(int(dialog.d00HeaderCheckBox()->checkState()), leftHeader);
        // A tristate QCheckBox steps from unchecked to partial on a click. Tristate therefore has
        // to be off outside the partial state, or a click on an unchecked header would not reach
        // checked directly.
        QCOMPARE(dialog.d00HeaderCheckBox()->isTristate(), leftHeader == Qt::PartiallyChecked);
        QCOMPARE(dialog.selectedHeaderCheckBox()->isChecked(), rightHeader);

        // Right rows: the chosen keys in order, every box checked.
        QCOMPARE(rowKeys(dialog.selectedTable()), expected);
        // Unchecking a right row removes it, so the rows that remain are all checked.
        QCOMPARE(boxStates(dialog.selectedTable()), allChecked(expected.size()));
        // Left boxes show the selection.
        QList<bool> left;
        // The expected boxes are derived from the keys in the left table, so chosen keys without a
        // left row, such as X, play no part here.
        for (uint key : rowKeys(dialog.d00Table()))
            left << expected.contains(key);
        QCOMPARE(boxStates(dialog.d00Table()), left);
    }

    // A key offered twice: checking one row chooses it once; the other row's
    // box shows it after the next refresh of the left boxes.
    void keyOfferedTwice()
    {
        // The left rows are K1, K2, K2, so rows 1 and 2 stand for the same key.
        writeTree({{"a.ini", "1", {hex(K1), hex(K2)}}, {"b.ini", "2", {hex(K2)}}});
        SelectAddrDialog dialog;
        dialog.setSelectedAddresses({});
        showDialog(dialog);
        apply(dialog, "left 1");
        // This box was still unchecked, so the click checks it. Had it already followed row 1, the
        // click would have removed K2 and the comparison below would fail.
        apply(dialog, "left 2"); // already chosen: nothing appended
        QCOMPARE(dialog.selectedAddresses(), (QList<uint>{K2}));
        apply(dialog, "left 0");
        QCOMPARE(dialog.selectedAddresses(), (QList<uint>{K2, K1}));
        apply(dialog, "right 1"); // drop K1: the left boxes are refreshed
        QCOMPARE(boxStates(dialog.d00Table()), (QList<bool>{false, true, true}));
    }

    void dragReordersChosenKeys_data()
    {
        // position is the gap to drop into, from 0 before the first row to 3 after the last;
        // current is the row where the moved key ends up.
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("position");
        QTest::addColumn<QVariantList>("order");
        QTest::addColumn<int>("current");
        QTest::newRow("first onto the end") << 0 << 3 << QVariantList{K2, K3, K1} << 2;
        QTest::newRow("last onto the start") << 2 << 0 << QVariantList{K3, K1, K2} << 0;
        // Gap 2 lies between K2 and K3. Once K1 has left row 0 the later rows move up by one, so
        // it lands in row 1.
        QTest::newRow("first onto position 2") << 0 << 2 << QVariantList{K2, K1, K3} << 1;
    }

    void dragReordersChosenKeys()
    {
        QFETCH(int, source);
        QFETCH(int, position);
        QFETCH(QVariantList, order);
        QFETCH(int, current);
        writeStandardTree();
        SelectAddrDialog dialog;
        dialog.setSelectedAddresses({K1, K2, K3});
        showDialog(dialog);

        MyTableView *table = dialog.selectedTable();
        QWidget *viewport = table->viewport();
        // Mouse events go straight to the viewport with their button state spelled out: a move has
        // no button as its cause but the left one held. sendEvent returns after delivery, so each
        // phase is finished before the next.
        auto send = [viewport](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                               Qt::MouseButtons buttons) {
            QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        const QPoint start = table->visualRect(table->model()->index(source, 1)).center();
        QPoint end;
        // There is no row 3 to aim at, so the end position is a point just inside the lower edge
        // of the last row. Other positions aim just below the upper edge of their row, meaning the
        // gap before it.
        if (position >= 3) {
            const QRect last = table->visualRect(table->model()->index(2, 1));
            end = QPoint(last.center().x(), last.bottom() - 1);
        } else {
            const QRect rect = table->visualRect(table->model()->index(position, 1));
            end = QPoint(rect.center().x(), rect.top() + 1);
        }
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // The first move goes one pixel beyond the drag distance, so that the press counts as a
        // drag and not as a click.
        send(QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 1),
             Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);

        QCOMPARE(dialog.selectedAddresses(), keyList(order));
        QCOMPARE(rowKeys(table), keyList(order));
        // The current cell must follow the moved key, not stay on the row number where the drag
        // began.
        QCOMPARE(table->currentIndex().row(), current);
        QCOMPARE(table->currentIndex().column(), 1);
        QCOMPARE(boxStates(table), allChecked(3));
    }

    void moveIgnoresBadPositions_data()
    {
        // Three rows are chosen, so valid sources are 0 to 2 and 3 is the first one past the end.
        // The bad target is 4, one beyond the end position 3 used in the drag test.
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::newRow("same") << 1 << 1;
        QTest::newRow("negative source") << -1 << 0;
        QTest::newRow("source past the end") << 3 << 0;
        QTest::newRow("negative target") << 0 << -1;
        QTest::newRow("target past the end") << 0 << 4;
    }

    void moveIgnoresBadPositions()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        writeStandardTree();
        SelectAddrDialog dialog;
        dialog.setSelectedAddresses({K1, K2, K3});
        // Called directly, as a mouse drag cannot produce these values; the order must stay
        // untouched.
        dialog.moveSelectedRow(source, target);
        QCOMPARE(dialog.selectedAddresses(), (QList<uint>{K1, K2, K3}));
    }

    void cancelRestoresInitialChoice()
    {
        writeStandardTree();
        SelectAddrDialog dialog;
        dialog.setSelectedAddresses({K2, X});
        showDialog(dialog);
        // The header appends K1 and K3 to K2, X; removing right row 0 then drops K2, which leaves
        // X, K1, K3.
        apply(dialog, "leftHeader");
        apply(dialog, "right 0");
        // Proves that the steps changed something; without it the last comparison would also hold
        // if no click had arrived.
        QVERIFY(dialog.selectedAddresses() != (QList<uint>{K2, X}));
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonCancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.selectedAddresses(), (QList<uint>{K2, X}));
    }

    void okKeepsEdits()
    {
        writeStandardTree();
        SelectAddrDialog dialog;
        dialog.setSelectedAddresses({K2});
        showDialog(dialog);
        apply(dialog, "left 0");
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // K1 was checked after K2 had been chosen, so it comes second although its left row is
        // first.
        QCOMPARE(dialog.selectedAddresses(), (QList<uint>{K2, K1}));
    }

    // Closing by the title bar asks only after a change (a new order counts).
    void titleBarClose_data()
    {
        // asked tells whether a prompt is expected, open whether the dialog survives the close.
        // result is the exit code of exec() and is compared only for rows that end closed.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("result");
        QTest::addColumn<QVariantList>("selection");

        const QStringList change{"left 2"};
        // The prepared answer is Save although no prompt is due: a prompt shown by mistake would
        // then also end in Accepted instead of Rejected.
        QTest::newRow("unchanged") << QStringList() << int(QMessageBox::Save) << false << false
                                   << int(QDialog::Rejected) << QVariantList{K1, K2};
        // K3 is appended and removed again, which restores K1, K2 in the old order, so nothing
        // counts as changed.
        QTest::newRow("checked and unchecked again")
            << QStringList{"left 2", "left 2"} << int(QMessageBox::Save) << false << false
            << int(QDialog::Rejected) << QVariantList{K1, K2};
        // Unchecking K1 leaves K2, and checking it again appends it: K2, K1 holds the same keys in
        // a new order and must raise the prompt.
        QTest::newRow("unchecked and checked again moves the key: save")
            << QStringList{"left 0", "left 0"} << int(QMessageBox::Save) << true << false
            << int(QDialog::Accepted) << QVariantList{K2, K1};
        QTest::newRow("save") << change << int(QMessageBox::Save) << true << false
                              << int(QDialog::Accepted) << QVariantList{K1, K2, K3};
        // Discard must bring back the initial choice as well as reject.
        QTest::newRow("discard") << change << int(QMessageBox::Discard) << true << false
                                 << int(QDialog::Rejected) << QVariantList{K1, K2};
        // The -1 is only a filler, since the exit code is not compared for an open dialog. The
        // edited choice must still be there.
        QTest::newRow("cancel keeps it open")
            << change << int(QMessageBox::Cancel) << true << true << -1
            << QVariantList{K1, K2, K3};
    }

    void titleBarClose()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, open);
        QFETCH(int, result);
        QFETCH(QVariantList, selection);
        writeStandardTree();
        ParamFixture::Prompts prompts;
        prompts.answer = QMessageBox::StandardButton(answer);

        SelectAddrDialog dialog;
        dialog.setSelectedAddresses({K1, K2});
        int exitCode = -1;
        bool stillOpen = false;
        // exec() blocks until the dialog ends, so the steps are queued to run inside its event
        // loop. The captured locals stay valid because exec() returns before they go out of scope.
        QTimer::singleShot(0, &dialog, [&] {
            for (const QString &step : steps)
                apply(dialog, step);
            dialog.close();
            // Recorded before the loop is left, because the dialog is hidden in every case once
            // exec() has returned.
            stillOpen = dialog.isVisible();
            if (stillOpen)
                dialog.done(42); // leave the modal loop for the next row
        });
        exitCode = dialog.exec();

        QCOMPARE(prompts.seen.size(), asked ? 1 : 0);
        if (asked) {
            const MyMessageBox::Request &request = prompts.seen.first();
            QCOMPARE(request.title, QStringLiteral("Save Changes"));
            QCOMPARE(request.text,
                     QStringLiteral("The selected addresses have been modified. Do you want to "
                                    "save the changes?"));
            QCOMPARE(request.buttons,
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            QCOMPARE(request.defaultButton, QMessageBox::Save);
        }
        QCOMPARE(stillOpen, open);
        // For the row that stays open the exit code comes from the done() call above, so it says
        // nothing about the close.
        if (!open)
            QCOMPARE(exitCode, result);
        QCOMPARE(dialog.selectedAddresses(), keyList(selection));
    }

    // Escape differs from both other ways out: it does not prompt like the title bar, and it keeps
    // the edits where the Cancel button restores the initial choice. The result is still Rejected.
    void escapeRejectsAsEdited()
    {
        writeStandardTree();
        ParamFixture::Prompts prompts;
        SelectAddrDialog dialog;
        dialog.setSelectedAddresses({K1});
        showDialog(dialog);
        apply(dialog, "left 1");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(prompts.seen.isEmpty());
        QCOMPARE(dialog.selectedAddresses(), (QList<uint>{K1, K2}));
    }

    // The header boxes lie over column 0 of their table after the dialog or
    // the columns change size, in either layout direction.
    void headerBoxesFollowColumn_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider") << int(Qt::LeftToRight) << QSize(1100, 500);
        QTest::newRow("narrower") << int(Qt::LeftToRight) << QSize(700, 400);
        // Section 0 lies at the right edge here, so it moves with the width.
        QTest::newRow("right to left, wider") << int(Qt::RightToLeft) << QSize(1100, 500);
        QTest::newRow("right to left, narrower") << int(Qt::RightToLeft) << QSize(700, 400);
    }

    void headerBoxesFollowColumn()
    {
        QFETCH(int, direction);
        QFETCH(QSize, size);
        writeStandardTree();
        SelectAddrDialog dialog;
        dialog.setLayoutDirection(Qt::LayoutDirection(direction));
        dialog.setSelectedAddresses({K1});
        // A start size between the two target sizes of the data rows, so that one really widens
        // the dialog and the other narrows it.
        dialog.resize(903, 470);
        showDialog(dialog);

        // Checks both tables in one go; when goes into the failure text to tell the check after
        // showing from the one after resizing.
        auto checkPlaced = [&](const char *when) {
            const struct {
                MyTableView *table;
                QWidget *holder;
                QCheckBox *box;
            } sides[] = {{dialog.d00Table(), dialog.d00HeaderHolder(), dialog.d00HeaderCheckBox()},
                         {dialog.selectedTable(), dialog.selectedHeaderHolder(),
                          dialog.selectedHeaderCheckBox()}};
            for (const auto &side : sides) {
                QHeaderView *header = side.table->horizontalHeader();
                QVERIFY2(side.holder && side.holder->isVisible(), when);
                // As a child of the header the holder has its geometry in header coordinates, so
                // it can be compared directly with the section's rectangle.
                QCOMPARE(side.holder->parentWidget(), static_cast<QWidget *>(header));
                // Column 0 must keep its 30 pixels when the dialog is resized.
                QCOMPARE(header->sectionSize(0), 30);
                const QRect section(header->sectionViewportPosition(0), 0, header->sectionSize(0),
                                    header->height());
                QCOMPARE(side.holder->geometry(), section);
                // mapTo needs the header to be an ancestor of the box, which holds as long as the
                // box sits inside the holder checked above.
                const QPoint boxCentre = side.box->mapTo(header, side.box->rect().center());
                QVERIFY2(section.contains(boxCentre), when);
            }
        };
        checkPlaced("shown");
        // No waiting for a timer: the boxes follow the headers' own signals.
        dialog.resize(size);
        // Handles events still pending from the resize, without any waiting time, before the
        // positions are checked again.
        QCoreApplication::processEvents();
        checkPlaced("resized");
    }

    void changeLanguageRenamesRows()
    {
        writeStandardTree();
        SelectAddrDialog dialog;
        dialog.setSelectedAddresses({K1});
        // The new language is stored before the signal goes out, because the names are compared
        // straight after the emit and both tables must have changed by then.
        writeIniValueForTest("Chinese");
        emit MyLinguist::instance()->sigLanguageChanged();
        QCOMPARE(dialog.d00Table()->model()->index(0, 2).data().toString(),
                 QStringLiteral("运行频率"));
        QCOMPARE(dialog.selectedTable()->model()->index(0, 2).data().toString(),
                 QStringLiteral("运行频率"));
        // Only the row names switch, as they come from the dictionary's Chinese name; the title is
        // expected in English.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Func Code"));
        // cleanup() does not touch this entry, so the test sets it back itself.
        writeIniValueForTest("English");
    }

private:
    // The path is relative, so the entry lands below the working directory of the test program.
    static void writeIniValueForTest(const QString &language)
    {
        writeIniValue("./sys/sys.ini", "sys/language", language);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
MV_TEST_MAIN(TestSelectAddrDialog)
#include "tst_selectaddrdialog.moc"
