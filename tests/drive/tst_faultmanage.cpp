// The fault history window offscreen on a small dictionary: the record cells
// and their colours, the fault type from the fault list, lamps, reason and
// remedy of a chosen fault, the placeholders of a short list, the language
// switch, and the one run of keys it keeps in the frequent poll list.
#include "testmain.h"

#include "faultfixture.h"

#include "dat.h"
#include "faultmanagewidget.h"
#include "gvar.h"
#include "mylinguist.h"
#include "mysubject.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedPointer>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>

using namespace FaultFixture;

namespace {

// A record is a block of 12 consecutive keys, with records 0 to 5 and fields 0 to 11. Record 1,
// field 2 is base + 14, and the last key, record 5, field 11, is base + 71.
uint recordKey(int record, int field)
{
    return DriveKey::FaultRecordBase + uint(12 * record + field);
}

// Stands in for a poll reply by emitting the signal the window listens to; ok = false plays a
// failed read. The tests compare cells straight after the call, so they rely on the window
// handling the signal before emit returns.
void receive(uint key, const QString &text, bool ok = true)
{
    emit MySubject::instance()->sigUpdateData(key, text, ok);
}

} // namespace

// No drive is involved: the tests feed key values through MySubject's signal and read the result
// back from the window's tables and text fields. One window serves nearly all tests, so received
// values stay in its cells from one test to the next. Tests that depend on a cell set it
// themselves, except where a record is expected to have no code yet. The poll list test comes last
// because it destroys and rebuilds the window.
class TestFaultManage : public QObject
{
    Q_OBJECT

private:
    // Held by a scoped pointer so that pollRun can destroy and rebuild it. The helpers look their
    // widgets up on each call and so keep no pointer into a window that is gone.
    QScopedPointer<FaultManageWidget> window;

    QTableWidget *history() const { return window->findChild<QTableWidget *>(QStringLiteral("faultTableWidget")); }
    // The 32 lamps are split over two tables of 16 rows; n is 1 or 2.
    QTableView *state(int n) const
    {
        return window->findChild<QTableView *>(QStringLiteral("tableViewErrorState%1").arg(n));
    }
    QString reason() const { return window->findChild<QTextEdit *>(QStringLiteral("textEditReason"))->toPlainText(); }
    QString solution() const
    {
        return window->findChild<QTextEdit *>(QStringLiteral("textEditSolution"))->toPlainText();
    }
    // A cell without an item gives an empty string, which a test can tell from the "--" that the
    // window itself shows for a missing value.
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = history()->item(row, column);
        return item ? item->text() : QString();
    }
    // Codes whose lamp is red, over both tables.
    QStringList redCodes() const
    {
        // The codes come in table order and then row order, so the lists compared with them must
        // be written that way.
        QStringList codes;
        for (int n = 1; n <= 2; ++n) {
            const QAbstractItemModel *m = state(n)->model();
            for (int row = 0; row < m->rowCount(); ++row)
                if (m->index(row, 1).data(FaultManageWidget::LampRole).toString().contains(QLatin1String("red")))
                    codes << m->index(row, 0).data().toString();
        }
        return codes;
    }
    QString stateText(int table, int row, int column) const
    {
        return state(table)->model()->index(row, column).data().toString();
    }
    void selectRecord(int column)
    {
        // Selecting a column that is already selected raises no selection change. Clearing first
        // makes the window look the record up again, which matters after new data or a language
        // switch.
        history()->clearSelection();
        history()->selectColumn(column);
    }
    void selectStateRow(int table, int row)
    {
        state(table)->selectRow(row);
    }
    void switchLanguage(const QString &language)
    {
        // The fixture's language must be set before the signal, because the window reloads its
        // texts while handling it.
        DictFixture::setLanguage(language);
        emit MyLinguist::instance()->sigLanguageChanged();
    }

private slots:
    void initTestCase()
    {
        // The dictionary files have to exist before Dat loads them. The size check then shows that
        // each fixture row became a record of its own, with none dropped or merged.
        QVERIFY(DictFixture::writeProgramFiles(rows(), instructions()));
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), rows().size());
        window.reset(new FaultManageWidget);
        window->resize(1200, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    }

    void layout()
    {
        // There are 13 rows for 12 fields because the type in row 1 is worked out from the code
        // and has no key. Field 0 is therefore row 0, and fields 1 to 11 are rows 2 to 12.
        QCOMPARE(history()->rowCount(), 13);
        QCOMPARE(history()->columnCount(), 6);
        QCOMPARE(history()->verticalHeaderItem(0)->text(), QStringLiteral("Error Code"));
        QCOMPARE(history()->verticalHeaderItem(1)->text(), QStringLiteral("Error Type"));
        QCOMPARE(history()->verticalHeaderItem(2)->text(), QStringLiteral("Frequency at fault"));
        QCOMPARE(history()->verticalHeaderItem(12)->text(), QStringLiteral("Run time at fault"));
        QCOMPARE(history()->horizontalHeaderItem(5)->text(), QStringLiteral("Record 6"));
        QVERIFY(!window->findChild<QWidget *>(QStringLiteral("pushButtonReset"))->isVisibleTo(window.data()));
        // The lamp column has no editor.
        QCOMPARE(state(1)->itemDelegateForColumn(1)->metaObject()->className(), "ReadOnlyDelegate");
        QVERIFY(!state(1)->itemDelegateForColumn(1)->createEditor(state(1), {}, state(1)->model()->index(0, 1)));
    }

    // From field 1 on, the expected row is the field plus one. Frequencies and currents arrive as
    // whole tenths, so 500 becomes 50.0 Hz and 123 becomes 12.3 A; text that is no integer is
    // shown as received, with the unit added. Codes are hexadecimal, padded to four digits and
    // never cut, so 12345 stays E12345.
    void recordCells_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("received");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("code decimal digits") << 0 << 0 << "5" << true << 0 << "E0005";
        QTest::newRow("code hexadecimal") << 1 << 0 << "1A" << true << 0 << "E001A";
        QTest::newRow("code wider than four digits") << 2 << 0 << "12345" << true << 0 << "E12345";
        QTest::newRow("code not a number") << 3 << 0 << "zz" << true << 0 << "zz";
        QTest::newRow("set frequency") << 0 << 1 << "500" << true << 2 << "50.0 Hz";
        QTest::newRow("negative frequency") << 1 << 1 << "-5" << true << 2 << "-0.5 Hz";
        QTest::newRow("frequency not an integer") << 2 << 2 << "50.00" << true << 3 << "50.00 Hz";
        QTest::newRow("output voltage") << 0 << 3 << "380" << true << 4 << "380 V";
        QTest::newRow("current") << 4 << 4 << "123" << true << 5 << "12.3 A";
        QTest::newRow("current not a number") << 4 << 4 << "x" << true << 5 << "x A";
        QTest::newRow("bus voltage") << 5 << 5 << "540" << true << 6 << "540 V";
        QTest::newRow("temperature") << 0 << 6 << "45" << true << 7 << "45 °C";
        QTest::newRow("input terminals") << 1 << 7 << "1F" << true << 8 << "0x1F";
        QTest::newRow("output terminals") << 1 << 8 << "3" << true << 9 << "0x3";
        QTest::newRow("drive status") << 1 << 9 << "10" << true << 10 << "0x10";
        QTest::newRow("power-on time") << 5 << 10 << "120" << true << 11 << "120 min";
        QTest::newRow("run time of the oldest record") << 5 << 11 << "7" << true << 12 << "7 min";
        QTest::newRow("failed read, red") << 2 << 3 << "83" << false << 4 << "83 V";
    }

    // Each field lands in its row and record column with its unit; a failed
    // read is red, a good one black.
    void recordCells()
    {
        QFETCH(int, record);
        QFETCH(int, field);
        QFETCH(QString, received);
        QFETCH(bool, success);
        QFETCH(int, row);
        QFETCH(QString, shown);
        // The first value has the opposite success flag, so both the text and the colour must
        // change with the second one. The row can't pass on what an earlier row left in the cell.
        receive(recordKey(record, field), QStringLiteral("stale"), !success);
        receive(recordKey(record, field), received, success);
        QCOMPARE(cell(row, record), shown);
        QCOMPARE(history()->item(row, record)->foreground().color(), success ? QColor(Qt::black) : QColor(Qt::red));
    }

    void keysOutsideTheRecordsChangeNothing()
    {
        receive(recordKey(0, 3), QStringLiteral("1"));
        // Six records of 12 fields use offsets 0 to 71, so offsets 72 and -1 are the nearest keys
        // on either side. The value 999 is sent to no valid key, so finding it in a cell means
        // that a key was mapped wrongly.
        receive(DriveKey::FaultRecordBase + 72, QStringLiteral("999"));
        receive(DriveKey::FaultRecordBase - 1, QStringLiteral("999"));
        for (int row = 0; row < 13; ++row)
            for (int column = 0; column < 6; ++column)
                QVERIFY(!cell(row, column).contains(QLatin1String("999")));
    }

    // The received code is looked up in the fault list by the text before the colon, which may be
    // the ASCII or the full-width one. That text must match exactly: a blank before the colon
    // makes the line miss. What is shown is trimmed and ends at a further colon, and no match
    // gives "--".
    void faultType_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("type");
        QTest::newRow("ASCII colon") << "1" << "Overcurrent during acceleration";
        QTest::newRow("full-width colon") << "2" << "Overcurrent during deceleration";
        QTest::newRow("second piece only") << "5" << "Overvoltage at constant speed";
        QTest::newRow("trimmed, up to the next colon") << "1A" << "Module overheat";
        QTest::newRow("blank before the colon: no match") << "1B" << "--";
        QTest::newRow("code not in the list") << "77" << "--";
        QTest::newRow("code not a number") << "zz" << "--";
    }

    void faultType()
    {
        QFETCH(QString, received);
        QFETCH(QString, type);
        // Sent as a failed read first: the type is still looked up, and its cell takes the same
        // red as the code cell. The good read that follows must turn it black with the text
        // unchanged.
        receive(recordKey(2, 0), received, false);
        QCOMPARE(cell(1, 2), type);
        QCOMPARE(history()->item(1, 2)->foreground().color(), QColor(Qt::red));
        receive(recordKey(2, 0), received);
        QCOMPARE(cell(1, 2), type);
        QCOMPARE(history()->item(1, 2)->foreground().color(), QColor(Qt::black));
    }

    void selectRecord_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QStringList>("red");
        QTest::addColumn<QString>("reasonText");
        QTest::addColumn<QString>("solutionText");
        QTest::newRow("known fault") << "1" << QStringList{"E0001"}
                                     << "1. Acceleration too short.\n2. Output short circuit."
                                     << "1. Increase the acceleration time.\n2. Check the motor cable.";
        // The generated text names both the code and its description from the fault list, so this
        // row also checks that the two are put together.
        QTest::newRow("no instruction row: English fallback")
            << "2" << QStringList{"E0002"}
            << "Possible cause for error E0002 (Overcurrent during deceleration):\n\n1. Hardware issue\n"
               "2. Configuration error\n3. Environmental factors\n4. Communication problem"
            << "Recommended solutions for error E0002 (Overcurrent during deceleration):\n\n1. Check hardware "
               "connections\n2. Verify configuration parameters\n3. Ensure proper environmental conditions\n"
               "4. Check communication lines\n5. Restart the device\n6. Contact technical support if problem "
               "persists";
        // The text is compared after toPlainText(), so the tags and the ampersand survive only if
        // the window doesn't treat them as HTML.
        QTest::newRow("markup in the texts is shown as text")
            << "31" << QStringList{"E0031"} << "<i>x</i> & y" << "a < b";
        QTest::newRow("no fault: all grey, texts cleared") << "0" << QStringList() << "" << "";
    }

    // Choosing a record lights its code in the lamp tables and shows its
    // reason and remedy.
    void selectRecord()
    {
        QFETCH(QString, received);
        QFETCH(QStringList, red);
        QFETCH(QString, reasonText);
        QFETCH(QString, solutionText);
        // Start from another lit fault, so clearing is seen too.
        receive(recordKey(0, 0), QStringLiteral("26"));
        selectRecord(0);
        QCOMPARE(redCodes(), QStringList{"E0026"});
        QCOMPARE(reason(), QStringLiteral("Nameplate data wrong."));

        receive(recordKey(3, 0), received);
        selectRecord(3);
        QCOMPARE(redCodes(), red);
        QCOMPARE(reason(), reasonText);
        QCOMPARE(solution(), solutionText);
        // Losing the selection has to undo all that choosing a record did: the lamps go grey and
        // the reason is emptied.
        history()->clearSelection();
        QCOMPARE(redCodes(), QStringList());
        QCOMPARE(reason(), QString());
    }

    void recordWithoutCodeChangesNothing()
    {
        receive(recordKey(0, 0), QStringLiteral("1"));
        selectRecord(0);
        QCOMPARE(redCodes(), QStringList{"E0001"});
        // Record 4 must not have had a code from an earlier test. The tests before this one send
        // codes to records 0 to 3 only; a data row that gives record 4 a code would break this
        // check.
        QCOMPARE(cell(0, 4), QStringLiteral("--"));
        // Selected directly and not through selectRecord(), whose clearing would turn the lamps
        // off by itself and hide what choosing an empty record does.
        history()->selectColumn(4);
        QCOMPARE(redCodes(), QStringList{"E0001"});
        QVERIFY(reason().startsWith(QLatin1String("1. Acceleration")));
    }

    void stateRows_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::newRow("first line") << 1 << 0 << "E0001" << "Overcurrent during acceleration";
        QTest::newRow("line without colon: placeholder") << 1 << 3 << "E0008" << "Error Bit 3";
        QTest::newRow("blank before colon kept in code") << 1 << 4 << "E001B" << "Blank before the colon";
        QTest::newRow("empty line") << 1 << 8 << "E0100" << "Error Bit 8";
        QTest::newRow("line 15") << 1 << 15 << "E0016" << "Encoder fault";
        QTest::newRow("line 19") << 2 << 3 << "E0020" << "Power loss";
        QTest::newRow("past the list: line 20") << 2 << 4 << "E100000" << "Error Bit 20";
        QTest::newRow("past the list: line 31, bit 31") << 2 << 15 << "E80000000" << "Error Bit 31";
    }

    void stateRows()
    {
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(QString, code);
        QFETCH(QString, description);
        QCOMPARE(stateText(table, row, 0), code);
        QCOMPARE(stateText(table, row, 2), description);
        QCOMPARE(state(table)->model()->index(row, 2).data(Qt::ToolTipRole).toString(), description);
    }

    // A lamp row shows its own reason; picking it clears a chosen record and
    // the lamps that record lit.
    void selectStateRow()
    {
        receive(recordKey(0, 0), QStringLiteral("1"));
        selectRecord(0);
        QCOMPARE(redCodes(), QStringList{"E0001"});
        // Row 6 of the first table is E0026, so the reason expected below is that fault's and no
        // longer that of the chosen record, E0001.
        selectStateRow(1, 6);
        QVERIFY(history()->selectionModel()->selectedColumns().isEmpty());
        QCOMPARE(redCodes(), QStringList());
        QCOMPARE(reason(), QStringLiteral("Nameplate data wrong."));
        // This row lies past the end of the fault list, so it has no reason text of its own, and
        // the fallback is built from the placeholder code and description. Picking it must also
        // drop the row chosen in the first table.
        selectStateRow(2, 15);
        QVERIFY(state(1)->selectionModel()->selectedRows().isEmpty());
        QVERIFY(reason().startsWith(QLatin1String("Possible cause for error E80000000 (Error Bit 31)")));
        // The window is shared, so the lamp row is released here and not carried into the next
        // test.
        state(2)->clearSelection();
    }

    void languageSwitch()
    {
        receive(recordKey(0, 0), QStringLiteral("26"));
        selectRecord(0);
        QCOMPARE(redCodes(), QStringList{"E0026"});
        switchLanguage(QStringLiteral("Chinese"));
        // chineseName(1) is the name of field 1, which stands in row 2 because of the type row
        // between them.
        QCOMPARE(history()->verticalHeaderItem(2)->text(), chineseName(1));
        QCOMPARE(stateText(1, 0, 2), QString::fromUtf8("加速过电流"));
        QCOMPARE(stateText(1, 6, 2), QString::fromUtf8("电机自学习故障"));
        // Lamps and selection kept, texts cleared.
        QCOMPARE(redCodes(), QStringList{"E0026"});
        QCOMPARE(history()->selectionModel()->selectedColumns().size(), 1);
        QCOMPARE(reason(), QString());
        // The type follows the new language with the next value.
        QCOMPARE(cell(1, 0), QStringLiteral("Motor tuning fault"));
        receive(recordKey(0, 0), QStringLiteral("26"));
        QCOMPARE(cell(1, 0), QString::fromUtf8("电机自学习故障"));
        // No Chinese text for E0026: the English one.
        selectRecord(0);
        QCOMPARE(reason(), QStringLiteral("Nameplate data wrong."));
        receive(recordKey(1, 0), QStringLiteral("1"));
        selectRecord(1);
        QCOMPARE(reason(), QString::fromUtf8("1. 加速时间过短。\n2. 输出短路。"));
        // Switching back checks the return path and leaves the shared window and the fixture in
        // English for the tests that follow.
        switchLanguage(QStringLiteral("English"));
        QCOMPARE(stateText(1, 0, 2), QStringLiteral("Overcurrent during acceleration"));
    }

    void pollRun_data()
    {
        QTest::addColumn<QList<uint>>("before");
        QTest::newRow("empty list") << QList<uint>();
        // The list already holds two of the window's own keys, put there by someone else. Removing
        // keys by value would take these too; only taking out the run that was added leaves the
        // list as it was.
        QTest::newRow("another window polls record keys too")
            << QList<uint>{DriveKey::StatusWord, recordKey(0, 0), recordKey(0, 1), DriveKey::CurrentFaultCode};
    }

    // The 72 keys go to the front in record order and exactly that run comes
    // out again; the round robin restarts.
    void pollRun()
    {
        QFETCH(QList<uint>, before);
        // The old window must be gone before the list is replaced, because its destructor takes
        // its keys out of the list and would otherwise work on the test's own data.
        window.reset();
        GVar *g = GVar::instance();
        g->monitorAddrList = before;
        g->monitorIndex = 3;
        window.reset(new FaultManageWidget);
        QCOMPARE(g->monitorAddrList.size(), 72 + before.size());
        for (int i = 0; i < 72; ++i)
            QCOMPARE(g->monitorAddrList.at(i), DriveKey::FaultRecordBase + uint(i));
        // The entries that were there before follow the 72 keys, with their order and duplicates
        // unchanged.
        QCOMPARE(g->monitorAddrList.mid(72), before);
        // Set to a position inside the run that is about to be removed. With the empty list, 50
        // would point past the end, so closing the window has to put the index back to 0.
        g->monitorIndex = 50;
        window.reset();
        QCOMPARE(g->monitorAddrList, before);
        QCOMPARE(g->monitorIndex, 0);
        // Leaves a window in place for the next data row, whose first step destroys it again.
        window.reset(new FaultManageWidget);
        window->show();
    }
};

MV_TEST_MAIN(TestFaultManage)
#include "tst_faultmanage.moc"
