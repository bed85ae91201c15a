// The parameter table of the process-wide parameter window, on a real window
// offscreen: rows, colours, live values, compare, the model switch, editing,
// Write All and the visible-row poll subscription.
#include "borderdelegate.h"
#include "commsettingdialog.h"
#include "currentvaluedelegate.h"
#include "dat.h"
#include "dictfixture.h"
#include "gvar.h"
#include "mylinguist.h"
#include "mysubject.h"
#include "mytableview.h"
#include "paramfixture.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"
#include "selectalllineedit.h"
#include "rawvalue.h"
#include "testmain.h"
#include "valuesettle.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPointer>
#include <QComboBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

using namespace ParamFixture;
using DictFixture::keyRow;
using DictFixture::Row;

namespace {

// Dictionary keys of the fixture.
constexpr uint KDec = 0x208101;     // RW, DEC, Unsigned16, no formula, default 50
// Signed with a factor of 100, so a negative entry is stored in two's complement: -0.29 becomes
// -29, which is 65507 as a 16-bit register value.
constexpr uint KFormula = 0x208102; // RW, DEC, Integer16, N/100 and N*100
constexpr uint KHex = 0x208103;     // RW, HEX, default FF
// Listed in main.ini and again in second.ini, which lets folderRows check that a key already shown
// by an earlier file is not added again.
constexpr uint KRead = 0x208104;    // R
constexpr uint KNoAttr = 0x208105;  // no attribute
constexpr uint KOther = 0x208106;   // attribute "W"
constexpr uint KOptions = 0x208107; // RW, options with both colon styles, default 1
// The codes 5 and 9 differ from the list positions 0 and 1, so the tests can tell a match by code
// from a match by position: a received 9 is a code, a received 1 can only be a position.
constexpr uint KSparse = 0x208108;  // RW, options 5 and 9
// Five options in this order: 3, 0x0A, no colon, a leading colon, and letters before the colon.
// optionWrites relies on these positions, because the last three are written as their index.
constexpr uint KCodes = 0x208109;   // RW, options of every option-number form
// Apart from its own signed-entry tests, this key is the one that the limits of KLimited and of
// some big.ini rows refer to.
constexpr uint KSigned = 0x20810A;  // RW, DEC, Integer16
// Max is twice KSigned and Min is KDec, so with 30 and 7 received there the row shows 60 and 7.
constexpr uint KLimited = 0x20810C; // RW, limits from other keys
// Listed in main.ini but given no record, so that it yields a row for an unknown parameter and a
// message box. Adding it to the dictionary would break rowsAndColours and fileRows.
constexpr uint KMissing = 0x20FFFF; // not in the dictionary
// Appears twice in second.ini and not in main.ini, so a folder view shows two rows of it after the
// rows of main.ini.
constexpr uint KFolderOnly = 0x208110;
// Far more rows than the window can show at once, which visibleRowPolling needs. Being above 256,
// the rows also do not fit in one low byte of a key; see bigKey.
constexpr int kBigRows = 300;

// Spreads the rows over two groups so that the row number stays within the low byte. Row 149 is
// 0x208295, row 150 starts the next group at 0x208300, and row 299 is 0x208395. With a single
// group, row 256 would carry into the group bits.
uint bigKey(int i)
{
    return i < 150 ? (0x2082u << 8) | uint(i) : (0x2083u << 8) | uint(i - 150);
}

// Builds one dictionary record. DataType and ObjectName given in `extra` are kept, while the
// attribute, base, French texts, comments and function code are set here whatever `extra` holds.
// The texts contain the key in hexadecimal, so a cell's text tells which record it came from:
// 0x208101 gives "Name 208101" and "F208101".
Row param(uint key, const QString &attribute, const QString &base, Row extra = Row())
{
    extra.insert("Attribute", attribute);
    extra.insert("Display base", base);
    // Filled in only when absent, since the signed rows pass Integer16 and would otherwise turn
    // unsigned.
    if (!extra.contains("DataType"))
        extra.insert("DataType", "Unsigned16");
    if (!extra.contains("ObjectName"))
        extra.insert("ObjectName", QString("Name %1").arg(key, 0, 16));
    extra.insert("ObjectNameFr", QString("Nom %1").arg(key, 0, 16));
    extra.insert("Comment", QString("Comment %1").arg(key, 0, 16));
    extra.insert("CommentFR", QString("Commentaire %1").arg(key, 0, 16));
    extra.insert("FuncCode", QString("F%1").arg(key, 0, 16));
    return keyRow(key, extra);
}

// Upper-casing the whole text also turns the prefix into 0X, so the prefix is put back afterwards:
// 0x20820a becomes 0X20820A and then 0x20820A.
QString hexKey(uint key)
{
    return QString("0x%1").arg(key, 0, 16).toUpper().replace("0X", "0x");
}

} // namespace

// The window, the dictionary and GVar live for the whole process, so what one test leaves behind
// is seen by the next. init() resets the prompts, the queued writes and the connection state
// before each test; a test that changes anything else, such as the EEPROM flag, the language or a
// formula, puts it back itself.
class TestParameterTable : public QObject
{
    Q_OBJECT

    ParameterWidget *w = nullptr;
    // Found by object name in initTestCase and owned by the window, so it is never deleted here.
    MyTableView *table = nullptr;
    // Records the message boxes that the program asks for and answers them with `answer`, so that
    // no test waits for a user. Tests check the number, order and texts of the recorded requests.
    Prompts prompts;
    QString base;
    QString mainFile;
    QString secondFile;
    QString bigFile;
    QString basicFolder;

    // Goes through rowOfKey, which gives the first row of a key that is listed more than once and
    // -1 for a key that is not shown. For KDec in main.ini this is therefore row 0, not the
    // repeated row 13.
    QModelIndex cell(uint key, int column) const
    {
        return w->tableModel->index(w->rowOfKey(key), column);
    }
    QString cellText(uint key, int column) const { return cell(key, column).data().toString(); }
    // Stands in for the drive: a reading is announced through the same signal, with `ok` false for
    // a failed read, and then the window is given time to take it over. A cell may be checked only
    // after the settling. QVERIFY leaves just this helper when it fails, so the calling test still
    // runs on.
    static void receive(uint key, const QString &text, bool ok = true)
    {
        emit MySubject::instance()->sigUpdateData(key, text, ok);
        QVERIFY(ValueSettle::settle(ParameterWidget::instance()));
    }
    // Opens the editor of a key's Current Value cell as the view would, and finds it by type among
    // the viewport's children. It returns null if no visible editor of that type exists, so
    // callers check the result before they use it.
    template<typename Editor>
    Editor *openEditor(uint key)
    {
        const QModelIndex index = cell(key, ParameterColumn::CurrentValue);
        table->setCurrentIndex(index);
        table->edit(index);
        // An editor that was closed a moment ago may still be a child of the viewport, because Qt
        // item views delete editors later. The visibility check skips such a leftover.
        for (auto *editor : table->viewport()->findChildren<Editor *>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }
    // The common start of most tests. Tests that count boxes rely on the clearing here to begin at
    // zero; fileRows opens the file directly instead, since it checks the very box that would be
    // dropped.
    void showMainFile()
    {
        w->showParameterFile(mainFile);
        QCOMPARE(w->tableModel->property("currentFilePath").toString(), mainFile);
        prompts.clear(); // the box for the file's key that the dictionary lacks
    }
    // Sets the state in the dialog without a port or a drive. Writes made while "connected" thus
    // stay in GVar's pendingWrites, where the tests read them.
    static void setConnected(bool connected)
    {
        CommSettingDialog::instance()->setConnectionState(
            connected ? ConnectionState::Connected : ConnectionState::NotConnected);
    }
    // Counts the places where `run` stands as a contiguous block. Overlapping places count
    // separately, so {1, 1} is found twice in {1, 1, 1}. An empty run matches at each position and
    // gives the list's size plus one, so pass a run that has entries.
    static int occurrences(const QList<uint> &list, const QList<uint> &run)
    {
        int count = 0;
        // The bound includes a block that ends exactly at the end of the list: for five entries
        // and a run of two, the last start tried is 3. A run longer than the list gives zero.
        for (int i = 0; i + run.size() <= list.size(); ++i) {
            if (list.mid(i, run.size()) == run)
                ++count;
        }
        return count;
    }
    // Rows whose cells the viewport shows, by geometry.
    void rowsInView(QList<uint> *readKeys, QList<uint> *writeKeys) const
    {
        // Works from the painted positions and not from the window's own list of visible rows, so
        // visibleRowPolling compares two independent results. A row that is cut off at the edge
        // counts as in view, because any overlap is enough.
        const QRect view = table->viewport()->rect();
        for (int r = 0; r < w->tableModel->rowCount(); ++r) {
            if (!table->visualRect(w->tableModel->index(r, 0)).intersects(view))
                continue;
            // The Address column is hidden in the view, but the model still holds its data, so the
            // key can be read from it.
            const uint key = w->tableModel->index(r, ParameterColumn::Address)
                                 .data(ParameterRole::Key)
                                 .toUInt();
            // Rows that are neither "R" nor "RW", such as those of unknown keys, go into neither
            // list; the window is expected not to poll them.
            const QString attribute = Dat::instance()->record(key).Attribute;
            if (attribute == "R")
                readKeys->append(key);
            else if (attribute == "RW")
                writeKeys->append(key);
        }
    }

private slots:
    // The order matters: the dictionary file, the parameter tree and the base directory are
    // prepared before ParameterWidget::instance() first creates the window. There is one window
    // per process, so a fixture written later would not be there for its construction.
    void initTestCase()
    {
        // The tests compare English titles, names and box texts, so the language is fixed before
        // anything is written or shown.
        DictFixture::setLanguage("English");
        // KMissing is left out on purpose. The drive model code needs a record too, since
        // modelSwitch delivers a value for it.
        QList<Row> rows{
            param(KDec, "RW", "DEC", {{"Default", "50"}, {"Unit", "Hz"}, {"Max", "500"}, {"Min", "0"}}),
            param(KFormula, "RW", "DEC",
                  {{"DataType", "Integer16"}, {"Formula1", "N/100"}, {"Formula2", "N*100"}}),
            param(KHex, "RW", "HEX", {{"Default", "FF"}}),
            param(KRead, "R", "DEC"),
            param(KNoAttr, "", "DEC"),
            param(KOther, "W", "DEC"),
            param(KOptions, "RW", "DEC",
                  {{"Combobox", "0: Off\n1: On\n2：Fast"}, {"Default", "1"}}),
            param(KSparse, "RW", "DEC", {{"Combobox", "5: A\n9: B"}}),
            param(KCodes, "RW", "DEC",
                  {{"Combobox", "3: Three\n0x0A: Ten\nNoColon\n:Lead\nabc: X"}}),
            param(KSigned, "RW", "DEC", {{"DataType", "Integer16"}}),
            param(KLimited, "RW", "DEC", {{"Max", "[20810A]*2"}, {"Min", "[208101]"}}),
            param(KFolderOnly, "R", "DEC"),
            param(DriveKey::DriveModelCode, "R", "DEC"),
        };
        // Even rows are read-only and odd rows writable, so each page in view holds both kinds and
        // both polling lists are exercised. The first four rows carry limits that test which
        // references are collected: rows 0 and 2 name KSigned, row 3 names KDec and row 1 names
        // nothing valid.
        for (int i = 0; i < kBigRows; ++i) {
            Row extra;
            if (i == 0)
                extra.insert("Max", "[20810A]*2"); // read-only row: still a reference
            if (i == 1)
                extra.insert("Max", "[zz]");       // not hexadecimal: no reference
            if (i == 2)
                extra.insert("Min", "[20810A]-1"); // the same reference once
            if (i == 3)
                extra.insert("Max", "[208101]");
            rows << param(bigKey(i), i % 2 ? "RW" : "R", "DEC", extra);
        }
        QVERIFY(DictFixture::writeDictionary("MVDriver.dat", rows));

        // Absolute, because the paths built from it are later compared as text with the paths that
        // the window reports.
        base = QDir::current().absoluteFilePath("tree");
        const QString model = base + "/MV100";
        QVERIFY(writeFolder(model, {{"English", "Root100"}, {"Chinese", "根100"}}));
        basicFolder = model + "/Basic";
        QVERIFY(writeFolder(basicFolder,
                            {{"English", "Basic(F00)"}, {"Chinese", "基本"}, {"French", "Base(F00)"}},
                            "1"));
        QVERIFY(writeFolder(model + "/Other",
                            {{"English", "Motor"}, {"Chinese", "电机"}, {"French", "Moteur"}},
                            "2"));
        // Fourteen entries. KDec stands first and last to give a repeated key, one address has no
        // 0x prefix, and 0x20FFFF has no record. fileRows and folderRows depend on this number and
        // order.
        mainFile = basicFolder + "/main.ini";
        QVERIFY(writeParameterFile(
            mainFile, {{"English", "Main"}, {"Chinese", "主"}, {"French", "Principal"}}, "1",
            {"0x208101", "0x208102", "0x208103", "0x208104", "0x208105", "0x208106", "0x208107",
             "0x208108", "0x208109", "20810A", "0x20810C", "0x206200", "0x20FFFF", "0x208101"}));
        // No titles are given. KRead repeats a key of main.ini, and KFolderOnly is repeated within
        // the file itself; the folder view treats the two cases differently.
        secondFile = basicFolder + "/second.ini";
        QVERIFY(writeParameterFile(secondFile, {}, "2", {"0x208104", "0x208110", "0x208110"}));
        QStringList big;
        for (int i = 0; i < kBigRows; ++i)
            big << hexKey(bigKey(i));
        bigFile = model + "/Other/big.ini";
        QVERIFY(writeParameterFile(bigFile, {}, "1", big));
        // A second model with its own tree, so that a switch is visible by the root title: Root100
        // becomes Root200.
        QVERIFY(writeFolder(base + "/MV200", {{"English", "Root200"}, {"Chinese", "根200"}}));
        QVERIFY(writeFolder(base + "/MV200/B", {{"English", "Basic200"}, {"Chinese", "基本200"}}, "1"));
        QVERIFY(writeParameterFile(base + "/MV200/B/a.ini", {}, "1", {"0x208101"}));
        ParameterWidget::setParametersBaseDir(base);

        // Already there before the window: it must not add a second copy.
        GVar::instance()->monitorAddrList.append(DriveKey::F01_15);
        w = ParameterWidget::instance();
        QCOMPARE(ParameterWidget::instance(), w);
        QVERIFY(!w->parent());
        table = w->findChild<MyTableView *>("tableViewParameters");
        QVERIFY(table);
        // With this size, 300 rows cannot all fit. Fewer than half of them may be in view, or the
        // check in visibleRowPolling fails.
        w->resize(1200, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Boxes raised while the window was being built do not count for the tests.
        prompts.clear();
    }

    // Qt Test calls this before each test function and again before each data row, so rows of one
    // table do not see each other's prompts or queued writes.
    void init()
    {
        prompts.clear();
        prompts.answer = QMessageBox::Ok;
        // The handler that writeAll installs refers to that function's local variables. It must be
        // gone before the next prompt, since those variables end with the test.
        prompts.onPrompt = nullptr;
        GVar::instance()->pendingWrites.clear();
        // Set after the reset above, so each test starts online. Tests of the offline case switch
        // it off themselves.
        setConnected(true);
    }

    // Checks the state right after construction. The window needs two fixed keys in the monitoring
    // list; F01_15 was put there beforehand, so a count of 1 shows that the window looks before it
    // appends.
    void constructionState()
    {
        const QList<uint> &monitor = GVar::instance()->monitorAddrList;
        QCOMPARE(monitor.count(DriveKey::F01_15), 1);
        QCOMPARE(monitor.count(DriveKey::F01_22), 1);
        QCOMPARE(GVar::instance()->driveModel, QString("MV100"));
        QCOMPARE(w->tableModel->columnCount(), 11);
        QCOMPARE(w->tableModel->headerData(3, Qt::Horizontal).toString(), QString("Current Value"));
        QVERIFY(table->isColumnHidden(ParameterColumn::Address));
        QCOMPARE(table->itemDelegateForColumn(ParameterColumn::CurrentValue),
                 static_cast<QAbstractItemDelegate *>(w->currentValueDelegate));
        auto *eeprom = w->findChild<QCheckBox *>("checkBoxCustom");
        QVERIFY(eeprom && eeprom->isChecked());
        QVERIFY(GVar::instance()->eepromSave);
        // GVar's flag has to follow the box in both directions. The box ends checked, which is the
        // state it started in.
        eeprom->setChecked(false);
        QVERIFY(!GVar::instance()->eepromSave);
        eeprom->setChecked(true);
        QVERIFY(GVar::instance()->eepromSave);
    }

    // Two backgrounds per row, because the Current Value cell can differ from the rest: a
    // read-only row has a grey value cell among uncoloured ones, while rows without attribute or
    // record are coloured right across.
    void rowsAndColours_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("rowBackground");   // invalid: none
        QTest::addColumn<QColor>("valueBackground"); // invalid: none
        QTest::addColumn<bool>("editable");
        QTest::newRow("RW") << KDec << "Name 208101" << QColor() << QColor() << true;
        QTest::newRow("R") << KRead << "Name 208104" << QColor() << QColor(160, 160, 164) << false;
        QTest::newRow("no attribute")
            << KNoAttr << "Name 208105" << QColor(200, 200, 200) << QColor(200, 200, 200) << false;
        QTest::newRow("other attribute") << KOther << "Name 208106" << QColor() << QColor() << false;
        QTest::newRow("missing key") << KMissing << "Unknown Parameter" << QColor(255, 200, 200)
                                     << QColor(255, 200, 200) << false;
    }
    // Checks each column of one row. Editing is allowed in a single cell, the Current Value of an
    // "RW" row, and the item flag and the Editable role must agree on it.
    void rowsAndColours()
    {
        QFETCH(uint, key);
        QFETCH(QString, name);
        QFETCH(QColor, rowBackground);
        QFETCH(QColor, valueBackground);
        QFETCH(bool, editable);
        showMainFile();
        QVERIFY(w->rowOfKey(key) >= 0);
        QCOMPARE(cellText(key, ParameterColumn::Name), name);
        for (int c = 0; c < ParameterColumn::Count; ++c) {
            const QModelIndex index = cell(key, c);
            const QVariant background = index.data(Qt::BackgroundRole);
            const QColor expected = c == ParameterColumn::CurrentValue ? valueBackground
                                                                        : rowBackground;
            // A cell without background delivers an invalid variant. It is mapped to an invalid
            // colour, which equals the QColor() of the data table; asking the variant for a brush
            // would give a real colour instead.
            QCOMPARE(background.isValid() ? background.value<QBrush>().color() : QColor(), expected);
            const bool cellEditable = editable && c == ParameterColumn::CurrentValue;
            QCOMPARE(bool(index.flags() & Qt::ItemIsEditable), cellEditable);
            QCOMPARE(index.data(ParameterRole::Editable).toBool(), cellEditable);
            QCOMPARE(index.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), index.data().toString());
        }
        QCOMPARE(cell(key, ParameterColumn::Address).data(ParameterRole::Key).toUInt(), key);
        // Looking the key up added nothing to the dictionary.
        QCOMPARE(Dat::instance()->records.contains(key), key != KMissing);
    }

    // Opens the file directly, so that the box for the missing key is still recorded at the end.
    void fileRows()
    {
        w->showParameterFile(mainFile);
        const auto *model = w->tableModel;
        QCOMPARE(model->rowCount(), 14);
        // A key listed twice gets two rows; values reach the first.
        QCOMPARE(model->index(13, ParameterColumn::Address).data(ParameterRole::Key).toUInt(), KDec);
        QCOMPARE(w->rowOfKey(KDec), 0);
        // The row headers count from 1, so row 13 is labelled 14.
        QCOMPARE(model->headerData(13, Qt::Vertical).toString(), QString("14"));
        // The file lists this key as 20810A; the cell shows it with the prefix, so both spellings
        // lead to the same key and text.
        QCOMPARE(cellText(KSigned, ParameterColumn::Address), QString("0x20810A"));
        // The Modbus address is the low 16 bits of the key: 0x208101 gives 0x8101.
        QCOMPARE(cellText(KDec, ParameterColumn::ModbusAddress), QString("0x8101"));
        QCOMPARE(cellText(KDec, ParameterColumn::Unit), QString("Hz"));
        QCOMPARE(cellText(KDec, ParameterColumn::DefaultValue), QString("50"));
        QCOMPARE(cellText(KDec, ParameterColumn::MaxValue), QString("500"));
        QCOMPARE(cellText(KDec, ParameterColumn::DisplayBase), QString("DEC"));
        QCOMPARE(cellText(KDec, ParameterColumn::FuncCode), QString("F208101"));
        QCOMPARE(cell(KOptions, ParameterColumn::CurrentValue).data(ParameterRole::Options).toStringList(),
                 (QStringList{"0: Off", "1: On", "2：Fast"}));
        QVERIFY(!cell(KDec, ParameterColumn::CurrentValue).data(ParameterRole::HasOptions).toBool());
        QCOMPARE(prompts.texts(), QStringList{"Address 20FFFF not found in Database."});
    }

    // A folder view joins the rows of its files in file order. The first 14 rows come from
    // main.ini; from second.ini KRead is skipped because it is already there, while KFolderOnly
    // keeps both of its rows.
    void folderRows()
    {
        w->showParameterFolder(basicFolder);
        QVERIFY(prompts.seen.isEmpty()); // no box for missing keys in a folder view
        const auto *model = w->tableModel;
        QList<uint> keys;
        for (int r = 0; r < model->rowCount(); ++r)
            keys << model->index(r, ParameterColumn::Address).data(ParameterRole::Key).toUInt();
        // second.ini: its first key came with main.ini, its repeated key stays twice.
        QCOMPARE(keys.count(KRead), 1);
        QCOMPARE(keys.count(KDec), 2);
        QCOMPARE(keys.mid(14), (QList<uint>{KFolderOnly, KFolderOnly}));
        QCOMPARE(model->property("currentFolderPath").toString(), basicFolder);
        // File and folder are exclusive: showing a folder leaves the file path empty.
        QCOMPARE(model->property("currentFilePath").toString(), QString());
    }

    // Filling the table must reach the view as one model reset. Row-by-row insertion would emit
    // rowsInserted and make the view react to each of the 300 rows, so the test asks for zero such
    // signals.
    void folderFillIsOneReset()
    {
        QSignalSpy inserted(w->tableModel, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(w->tableModel, &QAbstractItemModel::modelReset);
        w->showParameterFile(bigFile);
        QCOMPARE(w->tableModel->rowCount(), kBigRows);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(reset.count(), 1);
        for (int i = 0; i < kBigRows; ++i)
            QCOMPARE(w->rowOfKey(bigKey(i)), i);
        // A key of the file shown before is no longer found, so the lookup from key to row is
        // rebuilt together with the rows.
        QCOMPARE(w->rowOfKey(KDec), -1);
        QCOMPARE(w->tableModel->headerData(kBigRows - 1, Qt::Vertical).toString(),
                 QString::number(kBigRows));
        // A value for a key that is not shown changes nothing.
        receive(KDec, "5");
        QCOMPARE(w->tableModel->rowCount(), kBigRows);
    }

    // The received text is first matched against the option codes and then taken as a list
    // position. "7" matches no code and lies beyond the three positions of KOptions, so it is
    // shown as it came. Blanks are ignored for option rows but kept in a plain row.
    void optionMatching_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("shown");
        QTest::newRow("code") << KOptions << "1" << "1: On";
        QTest::newRow("no such option") << KOptions << "7" << "7";
        QTest::newRow("full-width colon received") << KOptions << "1：On" << "1: On";
        QTest::newRow("full-width colon option") << KOptions << "2" << "2：Fast";
        QTest::newRow("blanks") << KOptions << " 0 " << "0: Off";
        QTest::newRow("index when no code matches") << KSparse << "1" << "9: B";
        QTest::newRow("code before index") << KSparse << "9" << "9: B";
        QTest::newRow("plain row") << KDec << " 12 " << " 12 ";
    }
    void optionMatching()
    {
        QFETCH(uint, key);
        QFETCH(QString, received);
        QFETCH(QString, shown);
        showMainFile();
        receive(key, received);
        QCOMPARE(cellText(key, ParameterColumn::CurrentValue), shown);
        // The cell shows the option's text, but the tooltip keeps what was received, so the raw
        // reading is not lost.
        QCOMPARE(cell(key, ParameterColumn::CurrentValue).data(Qt::ToolTipRole).toString(), received);
    }

    // The text of a failed read is shown like a value, and the colour alone marks the failure. The
    // next good reading must remove the red, or a passing fault would look permanent.
    void failedReadShowsRed()
    {
        showMainFile();
        receive(KDec, "83", false);
        const QModelIndex value = cell(KDec, ParameterColumn::CurrentValue);
        QCOMPARE(value.data().toString(), QString("83"));
        QCOMPARE(value.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        receive(KDec, "5");
        QCOMPARE(value.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
        // A row without attribute is left alone.
        receive(KNoAttr, "9");
        QCOMPARE(cellText(KNoAttr, ParameterColumn::CurrentValue), QString());
    }

    // big.ini does not contain KDec, so its row disappears in between. No new reading arrives
    // before main.ini is shown again; the 42 can therefore come only from the value kept in the
    // dictionary.
    void storedValuesShownAtOnce()
    {
        showMainFile();
        receive(KDec, "42");
        w->showParameterFile(bigFile);
        showMainFile();
        QCOMPARE(cellText(KDec, ParameterColumn::CurrentValue), QString("42"));
    }

    // Both references are delivered before the limited row's own value. The limits then read 30 *
    // 2 = 60 and 7, which shows that they are worked out from current values and not shown as
    // formula text.
    void limitsFollowTheirReferences()
    {
        showMainFile();
        receive(KSigned, "30");
        receive(KDec, "7");
        receive(KLimited, "1");
        QCOMPARE(cellText(KLimited, ParameterColumn::MaxValue), QString("60"));
        QCOMPARE(cellText(KLimited, ParameterColumn::MinValue), QString("7"));
    }

    void nothingWhileScopeSamples()
    {
        showMainFile();
        receive(KDec, "1");
        // One entry in the scope list is enough to hold back parameter values from the table.
        GVar::instance()->scopeAddrList = {0x206004};
        receive(KDec, "2");
        // Emptied before the comparison, because a failing QCOMPARE returns at once and would
        // leave the table frozen for the tests that follow.
        GVar::instance()->scopeAddrList.clear();
        QCOMPARE(cellText(KDec, ParameterColumn::CurrentValue), QString("1"));
    }

    // A reading that arrives while the cell is being edited must not replace the typed text.
    // Escape then drops the entry without a write, and the following reading is shown normally
    // again.
    void valueWhileEditing()
    {
        showMainFile();
        auto *editor = openEditor<SelectAllLineEdit>(KDec);
        QVERIFY(editor);
        editor->setText("42");
        receive(KDec, "9");
        QCOMPARE(editor->text(), QString("42"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(GVar::instance()->pendingWrites.isEmpty());
        receive(KDec, "9");
        QCOMPARE(cellText(KDec, ParameterColumn::CurrentValue), QString("9"));
    }

    // Decimal rows are compared with a tolerance: 50.00004 is 0.00004 away from 50 and counts as
    // equal, 50.1 does not. Hexadecimal rows are compared by value, so 0x00FF and ff both equal
    // FF, and option rows by their code.
    void compareWithDefaults_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("received");
        QTest::addColumn<bool>("differs");
        QTest::newRow("DEC within 0.0001") << KDec << "50.00004" << false;
        QTest::newRow("DEC equal") << KDec << "50" << false;
        QTest::newRow("DEC different") << KDec << "50.1" << true;
        QTest::newRow("HEX with prefix and zeros") << KHex << "0x00FF" << false;
        QTest::newRow("HEX lower case") << KHex << "ff" << false;
        QTest::newRow("HEX different") << KHex << "FE" << true;
        QTest::newRow("option equal") << KOptions << "1" << false;
        QTest::newRow("option different") << KOptions << "2" << true;
    }
    void compareWithDefaults()
    {
        QFETCH(uint, key);
        QFETCH(QString, received);
        QFETCH(bool, differs);
        showMainFile();
        auto *compare = w->findChild<QToolButton *>("toolButtonCompare");
        QVERIFY(compare && compare->isCheckable());
        // The button keeps its state, so it is clicked only when off; a blind click could switch
        // the comparison off.
        if (!compare->isChecked())
            compare->click();
        QVERIFY(compare->isChecked());
        // Comparing changes the delegate of the table as a whole, but the Current Value column
        // must keep its own, since that one provides the editors.
        QVERIFY(qobject_cast<BorderDelegate *>(table->itemDelegate()));
        QCOMPARE(table->itemDelegateForColumn(ParameterColumn::CurrentValue),
                 static_cast<QAbstractItemDelegate *>(w->currentValueDelegate));
        receive(key, received);
        QCOMPARE(cell(key, ParameterColumn::DefaultValue).data(ParameterRole::DiffersFromDefault).toBool(),
                 differs);

        // Switching off has to clear the mark as well. Switching on again must restore it from the
        // value already present, without a new reading.
        compare->click();
        QVERIFY(!compare->isChecked());
        QVERIFY(!cell(key, ParameterColumn::DefaultValue).data(ParameterRole::DiffersFromDefault).toBool());
        // Once on, existing values are compared at once.
        compare->click();
        QCOMPARE(cell(key, ParameterColumn::DefaultValue).data(ParameterRole::DiffersFromDefault).toBool(),
                 differs);
        compare->click();
    }

    // `broadcasts` is the expected number of sigConnectionChanged signals: one for a real change
    // of model and none otherwise. A known or unknown code locks the selector, while a failed or
    // empty reading leaves it usable.
    void modelSwitch_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("broadcasts");
        QTest::addColumn<bool>("selectorEnabled");
        QTest::newRow("200 switches") << "200" << true << "MV200" << 1 << false;
        QTest::newRow("100 is shown already") << "100" << true << "MV100" << 0 << false;
        QTest::newRow("unknown code disables only") << "300" << true << "MV100" << 0 << false;
        QTest::newRow("failed read") << "200" << false << "MV100" << 0 << true;
        QTest::newRow("empty") << "" << true << "MV100" << 0 << true;
    }
    void modelSwitch()
    {
        QFETCH(QString, code);
        QFETCH(bool, success);
        QFETCH(QString, model);
        QFETCH(int, broadcasts);
        QFETCH(bool, selectorEnabled);
        auto *series = w->findChild<QComboBox *>("comboBoxSeries");
        QVERIFY(series);
        // Each row starts from the first model with the selector enabled, because the row before
        // may have switched to MV200 or locked it.
        series->setCurrentIndex(0);
        series->setEnabled(true);
        QCOMPARE(dumpTree(w->treeModel).section('{', 0, 0), QString("Root100"));

        // Created after the return to MV100, so signals from that preparation are not counted.
        QSignalSpy changed(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged);
        receive(DriveKey::DriveModelCode, code, success);
        QCOMPARE(series->currentText(), model);
        QCOMPARE(GVar::instance()->driveModel, model);
        QCOMPARE(dumpTree(w->treeModel).section('{', 0, 0),
                 model == "MV200" ? QString("Root200") : QString("Root100"));
        QCOMPARE(changed.count(), broadcasts);
        QCOMPARE(series->isEnabled(), selectorEnabled);

        // Usable again once the link is no longer connected.
        setConnected(true);
        // The signal alone must not unlock the selector; the window has to look at the state too.
        // While connected nothing changes, and after the state is set to not connected the same
        // signal enables it.
        emit CommSettingDialog::instance()->sigConnectionChanged();
        QCOMPARE(series->isEnabled(), selectorEnabled);
        setConnected(false);
        emit CommSettingDialog::instance()->sigConnectionChanged();
        QVERIFY(series->isEnabled());
        // Back to the MV100 model, whose tree holds the files that the later tests use.
        series->setCurrentIndex(0);
    }

    // `raw` is the 16-bit register value that is queued, and `currentValue` is the text the
    // dictionary then holds, in the form of the row: an entry of 0x1F is kept as 1F in a
    // hexadecimal row and as 31 in a decimal one.
    void textToRaw_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("raw");            // -1: nothing written
        QTest::addColumn<QString>("currentValue"); // the record's value after a write
        QTest::addColumn<bool>("warning");
        QTest::newRow("hex with prefix") << KHex << "0x1F" << 31 << "1F" << false;
        QTest::newRow("hex digits") << KHex << "1F" << 31 << "1F" << false;
        QTest::newRow("prefix in a decimal row") << KDec << "0x1F" << 31 << "31" << false;
        QTest::newRow("upper-case prefix") << KDec << "0X1F" << 31 << "31" << false;
        QTest::newRow("prefix beyond 16 bits") << KDec << "0x10000" << -1 << "" << true;
        // The same digits mean different values by row type. In a hexadecimal row "10" is read as
        // 0x10, so 16 is written.
        QTest::newRow("hex tried first") << KHex << "10" << 16 << "10" << false;
        QTest::newRow("not hex") << KHex << "1G" << -1 << "" << true;
        QTest::newRow("hex beyond 16 bits") << KHex << "10000" << -1 << "" << true;
        QTest::newRow("formula") << KFormula << "12.34" << 1234 << "12.34" << false;
        // Exact in the display's two decimals: that count, and the cell's
        // value reads back as typed.
        for (const char *entry : {"0.29", "0.57", "0.58", "1.15", "2.01"}) {
            // Rounded, not truncated, because these decimals have no exact binary form: 0.29 * 100
            // comes out slightly below 29 and would be cut to 28.
            const int count = qRound(QByteArray(entry).toDouble() * 100);
            QTest::newRow(qPrintable(QStringLiteral("formula %1").arg(entry)))
                << KFormula << QString(entry) << count << QString(entry) << false;
            // Negative counts are expected as 16-bit two's complement: -1.15 gives 65536 - 115 =
            // 65421.
            QTest::newRow(qPrintable(QStringLiteral("formula -%1").arg(entry)))
                << KFormula << QStringLiteral("-%1").arg(entry) << (65536 - count)
                << QStringLiteral("-%1").arg(entry) << false;
        }
        // 12.345 * 100 is 1234.5. The fraction is dropped, so 1234 is written and the stored text
        // becomes 12.34, not what was typed.
        QTest::newRow("formula beyond two decimals") << KFormula << "12.345" << 1234 << "12.34"
                                                     << false;
        QTest::newRow("truncated") << KDec << "12.9" << 12 << "12" << false;
        // KDec is unsigned and limited to 0 .. 500: -5 would read back as 65531.
        QTest::newRow("negative fraction") << KDec << "-0.5" << -1 << "" << true;
        QTest::newRow("negative") << KDec << "-5" << -1 << "" << true;
        // The limit itself is allowed. The entries below it go past 500 in different ways: by a
        // fraction, in hexadecimal (0x1F5 is 501) and with a number too large for a double.
        QTest::newRow("upper limit") << KDec << "500" << 500 << "500" << false;
        QTest::newRow("above the limit") << KDec << "500.5" << -1 << "" << true;
        QTest::newRow("prefix above the limit") << KDec << "0x1F5" << -1 << "" << true;
        QTest::newRow("overflowing number") << KDec << "1e309" << -1 << "" << true;
        // The counterpart of the refused -5 in the unsigned row: a signed record takes it, and
        // 65536 - 5 = 65531 is sent.
        QTest::newRow("negative, signed record") << KSigned << "-5" << 65531 << "-5" << false;
        // Refused with a box (noNumberIsRefused): the cell goes back with the next reading.
        QTest::newRow("not a number") << KDec << "abc" << -1 << "" << true;
        QTest::newRow("decimal beyond 16 bits") << KDec << "70000" << -1 << "" << true;
        QTest::newRow("below the register range") << KDec << "-40000" << -1 << "" << true;
        // A blank entry is dropped silently: neither a write nor a box.
        QTest::newRow("blank") << KDec << "  " << -1 << "" << false;
    }
    void textToRaw()
    {
        QFETCH(uint, key);
        QFETCH(QString, text);
        QFETCH(int, raw);
        QFETCH(QString, currentValue);
        QFETCH(bool, warning);
        showMainFile();
        // Emptied first, so that a refused entry can be recognised by the record still being
        // empty, and a value from an earlier row cannot pass for the result.
        Dat::instance()->records[key].CurrentValue.clear();
        auto *editor = openEditor<SelectAllLineEdit>(key);
        QVERIFY(editor);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets work queued by the key press run before the results are read.
        QCoreApplication::processEvents();

        const PendingWrites &pending = GVar::instance()->pendingWrites;
        if (raw < 0) {
            QVERIFY(pending.isEmpty());
            QVERIFY(Dat::instance()->record(key).CurrentValue.isEmpty());
        } else {
            QCOMPARE(pending.keys(), QList<uint>{key});
            // Compares the low 16 bits only, so a negative number matches whether it is queued
            // with its sign or as a register value: -5 & 0xFFFF is 65531.
            QCOMPARE(pending.value(key) & 0xFFFF, raw);
            QCOMPARE(Dat::instance()->record(key).CurrentValue, currentValue);
            QVERIFY(!Dat::instance()->record(key).ReadError);
        }
        // The typed text stays in the cell until the next value arrives.
        QCOMPARE(cellText(key, ParameterColumn::CurrentValue), text);
        // Exactly one box for a refused entry and none for the others, so a second box for the
        // same entry fails the test as well.
        QCOMPARE(prompts.seen.size(), warning ? 1 : 0);
        if (warning)
            QCOMPARE(prompts.seen.first().title, QString("Input Error"));
    }

    // An entry that is no number in the row's form is refused with a box that
    // says what the row takes, and nothing is written.
    void noNumberIsRefused_data()
    {
        // The message depends on the row: decimal rows explain the decimal point, hexadecimal rows
        // ask for a hexadecimal string, with or without a prefix in the entry. The comma cases
        // matter because "0,29" must not be read as 0 or 29.
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString decimal("Please enter a number, with a point as the decimal separator "
                              "(for example 0.29)");
        QTest::newRow("decimal comma") << KFormula << "0,29" << decimal;
        QTest::newRow("decimal comma, no formula") << KDec << "12,5" << decimal;
        QTest::newRow("letters") << KDec << "abc" << decimal;
        QTest::newRow("not hexadecimal") << KHex << "G1" << "Please enter a valid hexadecimal string";
        QTest::newRow("prefix, not hexadecimal") << KHex << "0xG1"
                                                 << "Please enter a valid hexadecimal string";
    }
    void noNumberIsRefused()
    {
        QFETCH(uint, key);
        QFETCH(QString, text);
        QFETCH(QString, message);
        showMainFile();
        auto *editor = openEditor<SelectAllLineEdit>(key);
        QVERIFY(editor);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(GVar::instance()->pendingWrites.isEmpty());
        QCOMPARE(prompts.seen.size(), 1);
        QCOMPARE(prompts.seen.first().title, QString("Input Error"));
        QCOMPARE(prompts.seen.first().text, message);
    }

    // A Formula2 that does not evaluate refuses the entry with a box: the
    // typed number is never written unconverted.
    void failingFormulaIsRefused_data()
    {
        // Four ways to fail: text that does not parse, a name that is not defined, a result that
        // is not a finite number, and a formula that does not end by itself. For the last one the
        // evaluation has to be broken off, or the test would hang.
        QTest::addColumn<QString>("formula2");
        QTest::newRow("syntax error") << "N*)";
        QTest::newRow("unknown name") << "N*gain";
        QTest::newRow("not finite") << "N/0";
        QTest::newRow("endless loop") << "(function(){ for (;;) {} })() + N";
    }
    void failingFormulaIsRefused()
    {
        QFETCH(QString, formula2);
        showMainFile();
        const QString saved = Dat::instance()->records[KFormula].Formula2;
        Dat::instance()->records[KFormula].Formula2 = formula2;
        // The record is shared by later tests. The guard restores the formula on every way out,
        // also when a failing check returns early, and it holds its own copy of the text.
        auto restore = qScopeGuard([saved] { Dat::instance()->records[KFormula].Formula2 = saved; });
        Dat::instance()->records[KFormula].CurrentValue.clear();
        auto *editor = openEditor<SelectAllLineEdit>(KFormula);
        QVERIFY(editor);
        editor->setText("12.34");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(GVar::instance()->pendingWrites.isEmpty());
        QVERIFY(Dat::instance()->record(KFormula).CurrentValue.isEmpty());
        QCOMPARE(prompts.seen.size(), 1);
        QCOMPARE(prompts.seen.first().title, QString("Input Error"));
        // Taken from RawValue instead of being spelled out, so the test follows the wording used
        // by the conversion.
        QCOMPARE(prompts.seen.first().text, RawValue::formulaFailedMessage());
    }

    void escapeWritesNothing()
    {
        showMainFile();
        // Guarded, because the editor may be deleted while events are processed; a plain pointer
        // would then dangle. The last check accepts both outcomes, deleted or merely hidden.
        QPointer<SelectAllLineEdit> editor = openEditor<SelectAllLineEdit>(KDec);
        QVERIFY(editor);
        editor->setText("7");
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(GVar::instance()->pendingWrites.isEmpty());
        QVERIFY(prompts.seen.isEmpty());
        QVERIFY(!editor || !editor->isVisible());
    }

    // The box appears once for each period without connection, not for each write, while the
    // writes themselves are still queued.
    void offlineWarningOncePerPeriod()
    {
        showMainFile();
        setConnected(false);
        // Set by hand, since an earlier test may already have used up the warning.
        GVar::instance()->offlineWarningShown = false;
        // The checks inside leave only the lambda when they fail, not the test around it.
        auto writeOnce = [this](const QString &text) {
            auto *editor = openEditor<SelectAllLineEdit>(KDec);
            QVERIFY(editor);
            editor->setText(text);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        writeOnce("3");
        // The second write gives no further box, and the queue keeps one value per key, so 4
        // replaces 3.
        writeOnce("4");
        QCOMPARE(prompts.seen.size(), 1);
        QCOMPARE(prompts.seen.first().title, QString("Connection Warning"));
        QCOMPARE(prompts.seen.first().text,
                 QString("Device is not connected! Cannot write parameter value to device."));
        QVERIFY(!prompts.seen.first().parent);
        QCOMPARE(GVar::instance()->pendingWrites.value(KDec), 4); // queued all the same
        // A connection in between ends the period: going offline again makes the warning due once
        // more, which gives the second box.
        setConnected(true);
        setConnected(false);
        writeOnce("5");
        QCOMPARE(prompts.seen.size(), 2);
    }

    // `option` is the position in the list and `raw` what is written. A code before the colon
    // wins, in decimal or hexadecimal (0x0A gives 10); without a usable code the position itself
    // is written, so "abc: X" at position 4 writes 4.
    void optionWrites_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("raw");
        QTest::newRow("decimal code") << 0 << 3;
        QTest::newRow("hexadecimal code") << 1 << 10;
        QTest::newRow("no colon: index") << 2 << 2;
        QTest::newRow("colon first: index") << 3 << 3;
        QTest::newRow("code not a number: index") << 4 << 4;
    }
    void optionWrites()
    {
        QFETCH(int, option);
        QFETCH(int, raw);
        showMainFile();
        auto *combo = openEditor<QComboBox>(KCodes);
        QVERIFY(combo);
        // Read before the choice is made, because the editor may be closed and deleted afterwards.
        const QString text = combo->itemText(option);
        combo->setCurrentIndex(option);
        // Emitted by hand: QComboBox sends activated() for a choice by the user, not for
        // setCurrentIndex().
        emit combo->activated(option);
        QCoreApplication::processEvents();
        // The fallback of -1 makes a missing write differ from each expected value.
        QCOMPARE(GVar::instance()->pendingWrites.value(KCodes, -1), raw);
        QCOMPARE(cellText(KCodes, ParameterColumn::CurrentValue), text);
        QCOMPARE(cell(KCodes, ParameterColumn::CurrentValue).data(ParameterRole::OptionIndex).toInt(),
                 option);
        QCOMPARE(Dat::instance()->record(KCodes).CurrentValue, QString::number(raw));
    }

    // The editor opens on the option that fits the current value. A value that fits nothing leaves
    // it on the first entry, which says nothing about what the drive holds.
    void optionPreselection_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<int>("index");
        QTest::newRow("code") << "2" << 2;
        QTest::newRow("full-width colon") << "1：On" << 1;
        QTest::newRow("no match, no index") << "xyz" << 0;
    }
    void optionPreselection()
    {
        QFETCH(QString, received);
        QFETCH(int, index);
        showMainFile();
        receive(KOptions, received);
        auto *combo = openEditor<QComboBox>(KOptions);
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), index);
        // Preselecting must not count as a choice. Leaving with Escape therefore has to leave the
        // queue empty.
        QTest::keyClick(combo, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(GVar::instance()->pendingWrites.isEmpty());
    }

    // A single click on an option cell opens both the editor and its list. The click goes through
    // the viewport like a real one, not through openEditor, so the table's own mouse handling is
    // tested.
    void clickOpensOptionList()
    {
        showMainFile();
        const QModelIndex index = cell(KOptions, ParameterColumn::CurrentValue);
        // The cell must be in view first: visualRect gives viewport coordinates, and a click
        // outside the viewport would miss it.
        table->scrollTo(index);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
        QComboBox *combo = nullptr;
        for (auto *editor : table->viewport()->findChildren<QComboBox *>()) {
            if (editor->isVisible())
                combo = editor;
        }
        QVERIFY(combo);
        // The list may appear only after further events, so the check is repeated for a while. It
        // is closed before Escape is sent, so that the key goes to the editor.
        QTRY_VERIFY(combo->view()->isVisible());
        combo->hidePopup();
        QTest::keyClick(combo, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }

    // `titles` lists the boxes in the order they must appear. Without a connection the question is
    // not even asked; after a "No" nothing follows it.
    void writeAll_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("writes");
        // The value that does not convert is named after the completion box.
        QTest::newRow("confirmed") << true << int(QMessageBox::Yes)
                                   << QStringList{"Confirm Write", "Write Complete", "Warning"}
                                   << true;
        QTest::newRow("declined") << true << int(QMessageBox::No) << QStringList{"Confirm Write"}
                                  << false;
        QTest::newRow("not connected") << false << int(QMessageBox::Yes) << QStringList{"Warning"}
                                       << false;
    }
    // Nine values are placed in the dictionary and four may be written. The two without a usable
    // attribute, the read-only one and the failed read are passed over silently, while the
    // writable one with unreadable text is reported by name.
    void writeAll()
    {
        QFETCH(bool, connected);
        QFETCH(int, answer);
        QFETCH(QStringList, titles);
        QFETCH(bool, writes);
        Dat *dat = Dat::instance();
        // Removes values left by earlier tests, which would otherwise be written too and change
        // the count of four.
        dat->clearAllCurrentValues();
        dat->processRecvData(KDec, "12", true);
        dat->processRecvData(KFormula, "12.34", true);
        dat->processRecvData(KHex, "1F", true);
        dat->processRecvData(KSigned, "-5", true);
        dat->processRecvData(KRead, "7", true);     // read-only
        dat->processRecvData(KNoAttr, "7", true);   // no attribute
        dat->processRecvData(KOther, "7", true);    // other attribute
        dat->processRecvData(KOptions, "83", false); // failed read: no value
        dat->processRecvData(KSparse, "abc", true);  // not readable in its form
        setConnected(connected);
        GVar *gvar = GVar::instance();
        // Off on purpose: if the queued writes still carry the EEPROM form, it comes from Write
        // All itself and not from the user's setting.
        gvar->eepromSave = false;
        prompts.answer = QMessageBox::StandardButton(answer);
        bool activeWhileBoxOpen = false;
        // Looks at the flag from inside the box, the one moment when Write All is known to be
        // still running. It must be set then and cleared once the call returns.
        prompts.onPrompt = [&](const MyMessageBox::Request &request) {
            if (request.title == "Write Complete")
                activeWhileBoxOpen = gvar->writeAllActive;
        };

        w->onToolButtonWriteAllClicked();

        QStringList seen;
        for (const auto &request : prompts.seen) {
            seen << request.title;
            QCOMPARE(request.parent.data(), static_cast<QWidget *>(w));
        }
        QCOMPARE(seen, titles);
        QVERIFY(!gvar->writeAllActive);
        const PendingWrites &pending = gvar->pendingWrites;
        if (!writes) {
            QVERIFY(pending.isEmpty());
            // This path returns early, so it restores the flag here; the writing path does so at
            // its end.
            gvar->eepromSave = true;
            return;
        }
        QCOMPARE(prompts.seen.at(1).text,
                 QString("Successfully written 4 parameters to the device."));
        QCOMPARE(prompts.seen.last().text,
                 QString("Parameters not written to the device: 1. F208108 = abc (not a number)"));
        QVERIFY(activeWhileBoxOpen);
        // Sorted first, so the test does not depend on the order in which the queue lists its
        // keys.
        QList<uint> keys = pending.keys();
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys, (QList<uint>{KDec, KFormula, KHex, KSigned}));
        QCOMPARE(pending.value(KDec), 12);
        QCOMPARE(pending.value(KFormula), 1234);
        QCOMPARE(pending.value(KHex), 31);
        QCOMPARE(pending.value(KSigned) & 0xFFFF, 65531);
        // Queued in the EEPROM form, which they keep after the flag is cleared.
        for (uint key : keys)
            QVERIFY(pending.eepromForm(key, false));
        // The dictionary's values stay as they were.
        QCOMPARE(dat->record(KFormula).CurrentValue, QString("12.34"));
        // A later plain write of a key follows the flags at send time again.
        gvar->writeData(KDec, 1);
        QVERIFY(!gvar->pendingWrites.eepromForm(KDec, false));
        QVERIFY(gvar->pendingWrites.eepromForm(KHex, false));
        gvar->pendingWrites.remove(KHex);
        QVERIFY(!gvar->pendingWrites.eepromForm(KHex, false));
        gvar->eepromSave = true;
    }

    // Follows the window's polling runs through scrolling, hiding, a reset and showing again. The
    // window puts its keys as contiguous blocks at the front of GVar's shared lists and must take
    // out exactly those blocks again, because other windows use the same lists.
    void visibleRowPolling()
    {
        GVar *gvar = GVar::instance();
        w->showParameterFile(bigFile);
        QList<uint> reads;
        QList<uint> writes;
        rowsInView(&reads, &writes);
        QVERIFY(!reads.isEmpty() && !writes.isEmpty());
        QVERIFY(reads.size() + writes.size() < kBigRows / 2);
        QCOMPARE(w->subscribedReadKeys, reads);
        QCOMPARE(w->subscribedWriteKeys, writes);
        // The references come in row order and each once: KSigned from row 0, again in row 2
        // without a second entry, and KDec from row 3. The invalid reference of row 1 adds
        // nothing.
        QCOMPARE(w->subscribedReferenceKeys, (QList<uint>{KSigned, KDec}));
        QCOMPARE(gvar->monitorAddrList.mid(0, reads.size()), reads);
        // References stand before the writable rows in this list, hence the two extra entries at
        // the front.
        QCOMPARE(gvar->paramAddrList.mid(0, 2 + writes.size()),
                 QList<uint>({KSigned, KDec}) + writes);
        // Polling has to start at the beginning of the new block.
        QCOMPARE(gvar->monitorIndex, 0);

        // One page down: the runs are replaced.
        const QList<uint> firstReads = reads;
        QScrollBar *bar = table->verticalScrollBar();
        bar->setValue(bar->value() + bar->pageStep());
        // rowsInView appends, so the lists are emptied before they are filled for the new page.
        reads.clear();
        writes.clear();
        rowsInView(&reads, &writes);
        QVERIFY(reads.first() != firstReads.first());
        QCOMPARE(gvar->monitorAddrList.mid(0, reads.size()), reads);
        QCOMPARE(gvar->paramAddrList.mid(0, writes.size()), writes);
        QVERIFY(!gvar->monitorAddrList.contains(firstReads.first()));
        QVERIFY(!gvar->paramAddrList.contains(KSigned)); // the first rows' references left

        // Hiding withdraws and forgets the runs.
        w->hide();
        QVERIFY(!gvar->monitorAddrList.contains(reads.first()));
        QVERIFY(!gvar->paramAddrList.contains(writes.first()));
        QVERIFY(w->subscribedReadKeys.isEmpty());

        // Another window's identical run survives this window's later withdrawals.
        gvar->monitorAddrList = reads + gvar->monitorAddrList;
        w->resetView();
        // The window forgot its run when it was hidden, so the reset has nothing to withdraw. The
        // equal block that was put in by hand must remain.
        QCOMPARE(occurrences(gvar->monitorAddrList, reads), 1);
        w->showParameterFile(bigFile); // new content subscribes while hidden
        QVERIFY(!w->subscribedReadKeys.isEmpty());
        w->resetView();
        // Now two equal blocks were in the list, one of them the window's. The reset takes out one
        // and leaves the other.
        QCOMPARE(occurrences(gvar->monitorAddrList, reads), 1);
        // Takes away the block that the test itself inserted, so the later counts see the window's
        // own run alone.
        ParameterWidget::removeAddressBlock(gvar->monitorAddrList, reads);

        // Showing again subscribes the rows in view, replacing the run that
        // the hidden window took for its new content.
        w->showParameterFile(bigFile);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        reads.clear();
        writes.clear();
        rowsInView(&reads, &writes);
        QCOMPARE(w->subscribedReadKeys, reads);
        // One block, not two: showing the window has to withdraw the run taken while hidden before
        // it subscribes again.
        QCOMPARE(occurrences(gvar->monitorAddrList, reads), 1);

        // Rows of keys missing from the dictionary are not subscribed.
        showMainFile();
        QVERIFY(!gvar->monitorAddrList.contains(KMissing));
        QVERIFY(!gvar->paramAddrList.contains(KMissing));
        QVERIFY(gvar->paramAddrList.contains(KDec));
    }

    // A block is removed only where its entries stand together and in order, and only once: {1, 2,
    // 3, 1, 2} without {1, 2} is {3, 1, 2}. In the other cases, including an empty run, the result
    // is false and the list is unchanged.
    void removeAddressBlock_data()
    {
        QTest::addColumn<QList<uint>>("target");
        QTest::addColumn<QList<uint>>("run");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QList<uint>>("after");
        QTest::newRow("first contiguous place") << QList<uint>{1, 2, 3, 1, 2} << QList<uint>{1, 2}
                                                << true << QList<uint>{3, 1, 2};
        QTest::newRow("not contiguous") << QList<uint>{1, 3, 2} << QList<uint>{1, 2} << false
                                        << QList<uint>{1, 3, 2};
        QTest::newRow("other order") << QList<uint>{2, 1} << QList<uint>{1, 2} << false
                                     << QList<uint>{2, 1};
        QTest::newRow("at the end") << QList<uint>{5, 1, 2} << QList<uint>{1, 2} << true
                                    << QList<uint>{5};
        QTest::newRow("empty run") << QList<uint>{1} << QList<uint>{} << false << QList<uint>{1};
        QTest::newRow("longer run") << QList<uint>{1} << QList<uint>{1, 1} << false
                                    << QList<uint>{1};
    }
    void removeAddressBlock()
    {
        QFETCH(QList<uint>, target);
        QFETCH(QList<uint>, run);
        QFETCH(bool, removed);
        QFETCH(QList<uint>, after);
        // The list is changed in place, so both the return value and `target` are checked.
        QCOMPARE(ParameterWidget::removeAddressBlock(target, run), removed);
        QCOMPARE(target, after);
    }

    void commentPaneAndPlaceholders()
    {
        showMainFile();
        auto *comment = w->findChild<QTextEdit *>("textEditComment");
        QVERIFY(comment);
        // The pane follows the selected row, and clearing the selection must empty it instead of
        // leaving the last comment.
        table->selectRow(w->rowOfKey(KHex));
        QCOMPARE(comment->toPlainText(), QString("Comment 208103"));
        table->clearSelection();
        QCOMPARE(comment->toPlainText(), QString());

        // These two buttons each answer with a box only, and the boxes are expected in the order
        // of the clicks.
        w->findChild<QToolButton *>("toolButtonSearch")->click();
        w->findChild<QToolButton *>("toolButtonPermission")->click();
        QCOMPARE(prompts.texts(), (QStringList{"Search parameters function will be implemented.",
                                               "Permission settings function will be implemented."}));
        QCOMPARE(prompts.seen.first().title, QString("Search"));
    }

    void clearCurrentValues()
    {
        showMainFile();
        // One failed and one good reading, because clearing has to remove the red colour as well
        // as the text. An empty cell that stayed red would colour the next value.
        receive(KDec, "1", false);
        receive(KHex, "2");
        w->clearCurrentValues();
        for (uint key : {KDec, KHex}) {
            const QModelIndex value = cell(key, ParameterColumn::CurrentValue);
            QCOMPARE(value.data().toString(), QString());
            QCOMPARE(value.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
        }
    }

    // A language change gives the tree new titles, so nodes are identified by their paths
    // afterwards. The open file, the current node and the selected row must survive, and the
    // comment and names must appear in the new language.
    void languageSwitchKeepsFileFoldersAndRow()
    {
        auto *tree = w->findChild<QTreeView *>("treeViewParameter");
        QVERIFY(tree);
        const QModelIndex file = w->findTreeItemByPath(QModelIndex(), mainFile);
        QVERIFY(file.isValid());
        w->onTreeItemClicked(file);
        tree->setCurrentIndex(file);
        const QModelIndex basic = file.parent();
        const QModelIndex other = w->findTreeItemByTitles({"Root100", "Motor"});
        // The path is saved now, because the title "Motor" is no longer there to search for after
        // the switch.
        const QString otherPath = other.data(TreeRole::FolderPath).toString();
        QVERIFY(other.isValid());
        tree->expand(basic);
        // Both folders are expanded, but after the switch only the one holding the open file is
        // expected open; the other is expected closed.
        tree->expand(other);
        // Row 5 is KOther, so the comment pane should show "Commentaire 208106" after the switch.
        table->selectRow(5);
        const uint key = w->tableModel->index(5, ParameterColumn::Address)
                             .data(ParameterRole::Key)
                             .toUInt();

        MyLinguist::instance()->setCurrentLanguage("French");

        QCOMPARE(w->tableModel->property("currentFilePath").toString(), mainFile);
        const QModelIndex current = tree->currentIndex();
        QCOMPARE(current.data(TreeRole::FilePath).toString(), mainFile);
        QCOMPARE(current.data().toString(), QString("Principal"));
        QCOMPARE(current.parent().data().toString(), QString("Base(F00)"));
        QVERIFY(tree->isExpanded(current.parent()));
        // Looked up anew instead of using `other`: an index taken before the switch must not be
        // relied on once the tree has changed.
        const QModelIndex moteur = w->findTreeItemByPath(QModelIndex(), otherPath);
        QVERIFY(moteur.isValid());
        QCOMPARE(moteur.data().toString(), QString("Moteur"));
        QVERIFY(!tree->isExpanded(moteur));
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 5);
        QCOMPARE(w->findChild<QTextEdit *>("textEditComment")->toPlainText(),
                 QString("Commentaire %1").arg(key, 0, 16));
        QCOMPARE(cellText(KDec, ParameterColumn::Name), QString("Nom 208101"));

        // Back to the language that the other tests expect, which also checks the switch in the
        // other direction.
        MyLinguist::instance()->setCurrentLanguage("English");
        QCOMPARE(tree->currentIndex().data().toString(), QString("Main"));
    }

    // Hiding withdraws the window's polling runs from the shared lists before the process ends.
    void cleanupTestCase()
    {
        w->hide();
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code is included after it, where the class is known.
MV_TEST_MAIN(TestParameterTable)
#include "tst_parametertable.moc"
