// The parameter window against the simulated drive on a pseudo-terminal: the
// rows in view are polled and show the drive's values, an edit goes out as a
// function 6 frame at the address form the EEPROM box chooses, scrolling moves
// the polling to the new page, a failed read shows red, and opening the port
// empties the Current Value column.
#include "testmain.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivekeys.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "modbusprotocol.h"
#include "mysubject.h"
#include "mytableview.h"
#include "paramfixture.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"
#include "pollcounter.h"
#include "selectalllineedit.h"
#include "valuesettle.h"

#include <QCheckBox>
#include <QDir>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>

using namespace ParamFixture;
using DictFixture::keyRow;
using DictFixture::Row;

namespace {

constexpr int Baud = 115200;
constexpr int F01Rows = 120;           // F01.00 .. F01.119: several pages
constexpr uint F01Base = 0x208100;
constexpr uint TargetFrequency = 0x20810A; // F01.10, N/100
constexpr uint GoodExtra = 0x208901;   // R, known to the drive
constexpr uint FailingKey = 0x208900;  // R, a register the drive lacks

uint f01Key(int i)
{
    return F01Base + uint(i);
}

// Every third F01 row is read-only, the rest writable; defaults differ per
// row, so each shown value tells its row.
Row f01Row(int i)
{
    const uint key = f01Key(i);
    Row r{{"ObjectName", QStringLiteral("Parameter %1").arg(i)},
          {"ObjectNameCh", QStringLiteral("参数 %1").arg(i)},
          {"DataType", "Unsigned16"},
          {"Attribute", i % 3 == 0 ? "R" : "RW"},
          {"Display base", "DEC"},
          {"Unit", "Hz"},
          {"Max", "65535"},
          {"Min", "0"},
          {"Default", QString::number(1000 + i)},
          {"Comment", QStringLiteral("Comment of F01.%1").arg(i, 2, 10, QLatin1Char('0'))},
          {"FuncCode", QStringLiteral("F01.%1").arg(i, 2, 10, QLatin1Char('0'))}};
    if (key == TargetFrequency) {
        r.insert("Attribute", "RW");
        r.insert("Default", "50.00");
        r.insert("Formula1", "N/100");
        r.insert("Formula2", "N*100");
    }
    return keyRow(key, r);
}

Row extraRow(uint key, const QString &name)
{
    return keyRow(key, {{"ObjectName", name},
                        {"DataType", "Unsigned16"},
                        {"Attribute", "R"},
                        {"Display base", "DEC"},
                        {"Default", "77"},
                        {"FuncCode", QStringLiteral("F09.%1").arg(key & 0xFF, 2, 10, QLatin1Char('0'))}});
}

QString hexKey(uint key)
{
    return QStringLiteral("0x%1").arg(key, 0, 16);
}

struct Frame
{
    int function = 0;
    ushort reg = 0;
    ushort value = 0; // count for function 3
};

Frame decode(const QByteArray &f)
{
    Frame out;
    if (f.size() != 8 || uchar(f.at(0)) != 0x01)
        return out;
    out.function = uchar(f.at(1));
    out.reg = ushort((uchar(f.at(2)) << 8) | uchar(f.at(3)));
    out.value = ushort((uchar(f.at(4)) << 8) | uchar(f.at(5)));
    return out;
}

} // namespace

class TestParameterLink : public QObject
{
    Q_OBJECT

    ParameterWidget *w = nullptr;
    MyTableView *table = nullptr;
    CommSettingDialog *dialog = nullptr;
    DriveSimProcess sim;
    Prompts prompts;
    QString f01File;
    QString extraFile;

    QModelIndex valueCell(uint key) const
    {
        return w->tableModel->index(w->rowOfKey(key), ParameterColumn::CurrentValue);
    }
    QString shown(uint key) const { return valueCell(key).data().toString(); }
    QColor shownColour(uint key) const
    {
        return valueCell(key).data(Qt::ForegroundRole).value<QBrush>().color();
    }
    // The registers the drive was asked to read, and the writes it received.
    QSet<ushort> readRegisters()
    {
        QSet<ushort> regs;
        for (const QByteArray &f : sim.frameLog()) {
            const Frame fr = decode(f);
            if (fr.function == 3)
                regs.insert(fr.reg);
        }
        return regs;
    }
    QList<Frame> writes()
    {
        QList<Frame> list;
        for (const QByteArray &f : sim.frameLog()) {
            const Frame fr = decode(f);
            if (fr.function == 6)
                list << fr;
        }
        return list;
    }
    bool allShown(const QList<uint> &keys) const
    {
        for (uint key : keys)
            if (shown(key).isEmpty())
                return false;
        return true;
    }
    static ushort registerOf(uint key) { return ushort(key & 0xFFFF); }

    bool connectLink()
    {
        return dialog->connectionState == ConnectionState::Connected
            || LinkFixture::connectTo(dialog, sim.portName(), Baud);
    }
    void disconnectLink()
    {
        if (dialog->connectionState == ConnectionState::Connected)
            dialog->onOpenCloseButtonClicked();
    }
    void showFile(const QString &path)
    {
        const QModelIndex item = w->findTreeItemByPath(QModelIndex(), path);
        QVERIFY(item.isValid());
        w->onTreeItemClicked(item);
        QCOMPARE(w->tableModel->property("currentFilePath").toString(), path);
    }

private slots:
    void initTestCase()
    {
        DictFixture::setLanguage(QStringLiteral("English"));
        QList<Row> rows;
        for (int i = 0; i < F01Rows; ++i)
            rows << f01Row(i);
        rows << extraRow(GoodExtra, QStringLiteral("Known extra"));
        // The drive's dictionary is the program's without the failing key, so
        // the drive answers a read of its register with an exception.
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("simdict.dat"), rows));
        rows << extraRow(FailingKey, QStringLiteral("Unknown to the drive"));
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("MVDriver.dat"), rows));

        const QString base = QDir::current().absoluteFilePath(QStringLiteral("tree"));
        QVERIFY(writeFolder(base + "/MV100", {{"English", "Fixture"}, {"Chinese", "夹具"}}));
        QVERIFY(writeFolder(base + "/MV100/F", {{"English", "Functions"}, {"Chinese", "功能"}}, "1"));
        QStringList keys;
        for (int i = 0; i < F01Rows; ++i)
            keys << hexKey(f01Key(i));
        f01File = base + "/MV100/F/F01.ini";
        QVERIFY(writeParameterFile(f01File, {{"English", "F01"}, {"Chinese", "F01"}}, "1", keys));
        extraFile = base + "/MV100/F/Extra.ini";
        QVERIFY(writeParameterFile(extraFile, {{"English", "Extra"}, {"Chinese", "附加"}}, "2",
                                   {hexKey(GoodExtra), hexKey(FailingKey)}));
        ParameterWidget::setParametersBaseDir(base);

        // `prompts` answers the link dialog's boxes too.
        // As at start-up: the engine's source and the window's hook before the
        // dictionary creates the dispatcher.
        ModbusProtocol::connectToDispatcher();
        ParameterWidget::installHooks();
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), F01Rows + 2);

        QVERIFY2(sim.start(QDir::current().absoluteFilePath(QStringLiteral("simdict.dat")),
                           {QStringLiteral("--baud"), QString::number(Baud), QStringLiteral("--model"),
                            QStringLiteral("100"), QStringLiteral("--die-with-parent")}),
                 qPrintable(sim.errorString()));

        w = ParameterWidget::instance();
        table = w->findChild<MyTableView *>(QStringLiteral("tableViewParameters"));
        QVERIFY(table);
        w->resize(1300, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        dialog = CommSettingDialog::instance();
        LinkFixture::dismissWhenShown(dialog, this);
    }

    void cleanupTestCase()
    {
        disconnectLink();
        sim.stop();
    }

    void init()
    {
        QVERIFY(connectLink());
        auto *eeprom = w->findChild<QCheckBox *>(QStringLiteral("checkBoxCustom"));
        QVERIFY(eeprom);
        eeprom->setChecked(true);
        prompts.clear();
    }

    void cleanup()
    {
        QCOMPARE(dialog->connectionState, int(ConnectionState::Connected));
        QVERIFY(prompts.seen.isEmpty());
    }

    // Opening a file: the rows in view show what the drive holds; rows further
    // down stay empty, since nobody asks for them.
    void openFileShowsDriveValues()
    {
        showFile(f01File);
        const QList<uint> visible = w->visibleRowAddresses();
        QVERIFY(visible.size() >= 5);
        QVERIFY(visible.size() < F01Rows / 2);
        QTRY_VERIFY_WITH_TIMEOUT(allShown(visible), 10000);
        for (uint key : visible) {
            const int raw = sim.keyValue(key);
            QVERIFY(raw >= 0);
            QCOMPARE(shown(key), MySubject::displayText(key, ushort(raw)));
            QCOMPARE(shownColour(key), QColor(Qt::black));
        }
        QCOMPARE(shown(TargetFrequency), QStringLiteral("50.00"));
        QCOMPARE(shown(f01Key(7)), QStringLiteral("1007"));

        {
            PollCounter polls; // several rounds of the rows in view
            QVERIFY(polls.waitForMore(visible, 3));
        }
        for (int i = F01Rows - 10; i < F01Rows; ++i)
            QVERIFY2(shown(f01Key(i)).isEmpty(), qPrintable(hexKey(f01Key(i))));
        const QSet<ushort> asked = readRegisters();
        QVERIFY(!asked.contains(registerOf(f01Key(F01Rows - 1))));
    }

    void editSendsWrite_data()
    {
        QTest::addColumn<bool>("eeprom");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("reg");
        QTest::newRow("EEPROM on") << true << "12.34" << 1234 << 0x010A;
        QTest::newRow("EEPROM off") << false << "23.45" << 2345 << 0x810A;
        // Exact in two decimals although not in binary: the drive gets that count.
        QTest::newRow("1.15") << true << "1.15" << 115 << 0x010A;
        QTest::newRow("0.29") << true << "0.29" << 29 << 0x010A;
        QTest::newRow("2.01") << true << "2.01" << 201 << 0x010A;
    }

    // Editing F01.10 sends one function 6 frame: with EEPROM saving at the
    // register with bit 15 cleared, without it at the parameter's own register.
    void editSendsWrite()
    {
        QFETCH(bool, eeprom);
        QFETCH(QString, entry);
        QFETCH(int, raw);
        QFETCH(int, reg);
        showFile(f01File);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(TargetFrequency).isEmpty(), 10000);
        auto *box = w->findChild<QCheckBox *>(QStringLiteral("checkBoxCustom"));
        if (!eeprom)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
        QCOMPARE(box->isChecked(), eeprom);
        QCOMPARE(GVar::instance()->eepromSave, eeprom);
        QVERIFY(sim.clearLog());

        const QModelIndex index = valueCell(TargetFrequency);
        table->scrollTo(index);
        table->setCurrentIndex(index);
        table->edit(index);
        SelectAllLineEdit *editor = nullptr;
        for (auto *e : table->viewport()->findChildren<SelectAllLineEdit *>())
            if (e->isVisible())
                editor = e;
        QVERIFY(editor);
        QTest::keyClicks(editor, entry);
        QTest::keyClick(editor, Qt::Key_Return);

        QTRY_COMPARE_WITH_TIMEOUT(sim.keyValue(TargetFrequency), raw, 5000);
        QList<Frame> sent = writes();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(sent.first().reg), reg);
        QCOMPARE(int(sent.first().value), raw);
        // Read back from the drive in the same form; written once only.
        {
            PollCounter polls;
            QVERIFY(polls.waitForMore({TargetFrequency}, 2));
        }
        QVERIFY(ValueSettle::settle(w));
        QCOMPARE(shown(TargetFrequency), entry);
        QCOMPARE(Dat::instance()->record(TargetFrequency).CurrentValue, entry);
        QCOMPARE(writes().size(), 1);
    }

    // Scrolling a page down moves the polling: the drive is asked for the new
    // page's registers and no longer for the old page's.
    void scrollingMovesPolling()
    {
        showFile(f01File);
        const QList<uint> firstPage = w->visibleRowAddresses();
        QTRY_VERIFY_WITH_TIMEOUT(allShown(firstPage), 10000);
        QVERIFY(sim.clearLog());
        {
            PollCounter polls;
            QVERIFY(polls.waitForMore(firstPage, 2));
        }
        const QSet<ushort> before = readRegisters();

        QScrollBar *bar = table->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        const QList<uint> lastPage = w->visibleRowAddresses();
        QVERIFY(!lastPage.isEmpty());
        QCOMPARE(lastPage.last(), f01Key(F01Rows - 1));
        QVERIFY(!lastPage.contains(firstPage.first()));
        QTRY_VERIFY_WITH_TIMEOUT(allShown(lastPage), 10000);

        // The window's two fixed monitoring keys are polled whatever is shown.
        QSet<ushort> allowed{registerOf(DriveKey::F01_15), registerOf(DriveKey::F01_22)};
        QSet<ushort> lastRead; // the read-only rows: in the frequent list
        for (uint key : lastPage) {
            allowed.insert(registerOf(key));
            if (Dat::instance()->record(key).Attribute == QLatin1String("R"))
                lastRead.insert(registerOf(key));
        }
        QVERIFY(sim.clearLog());
        {
            PollCounter polls;
            QVERIFY(polls.waitForMore(lastPage, 2));
        }
        const QSet<ushort> after = readRegisters();
        QVERIFY2(after - allowed == QSet<ushort>(), "a register outside the page was read");
        QVERIFY(after.contains(lastRead));

        // Before the scroll it was the other way round.
        QSet<ushort> firstRead;
        for (uint key : firstPage) {
            if (!allowed.contains(registerOf(key))
                && Dat::instance()->record(key).Attribute == QLatin1String("R"))
                firstRead.insert(registerOf(key));
        }
        QVERIFY(!firstRead.isEmpty());
        QVERIFY(before.contains(firstRead));
        QVERIFY(!before.intersects(lastRead));
        bar->setValue(0);
    }

    // A read the drive refuses (exception) is delivered as a failure: the row
    // shows the received text in red while its neighbour stays black.
    void failedReadShowsRed()
    {
        showFile(extraFile);
        QVERIFY(sim.clearLog());
        QTRY_VERIFY_WITH_TIMEOUT(Dat::instance()->record(FailingKey).ReadError, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(shownColour(FailingKey), QColor(Qt::red), 5000);
        QCOMPARE(shown(FailingKey), Dat::instance()->record(FailingKey).CurrentValue);
        QVERIFY(!shown(FailingKey).isEmpty());
        QVERIFY(readRegisters().contains(registerOf(FailingKey)));

        QTRY_COMPARE_WITH_TIMEOUT(shown(GoodExtra), QStringLiteral("77"), 5000);
        QCOMPARE(shownColour(GoodExtra), QColor(Qt::black));
        QVERIFY(!Dat::instance()->record(GoodExtra).ReadError);
    }

    void valuesGreyWithoutLink_data()
    {
        QTest::addColumn<bool>("silent"); // false: the user disconnects
        QTest::newRow("disconnected") << false;
        QTest::newRow("drive silent, link lost") << true;
    }

    // Without the drive the column keeps the last values, greyed (also when
    // the file is shown anew); the link back empties it and live values
    // return in black.
    void valuesGreyWithoutLink()
    {
        QFETCH(bool, silent);
        showFile(extraFile);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(GoodExtra).isEmpty() && !shown(FailingKey).isEmpty(), 5000);
        QCOMPARE(shownColour(GoodExtra), QColor(Qt::black));
        QTRY_COMPARE_WITH_TIMEOUT(shownColour(FailingKey), QColor(Qt::red), 5000);
        auto allGrey = [this]() {
            int filled = 0;
            for (int r = 0; r < w->tableModel->rowCount(); ++r) {
                const QModelIndex cell = w->tableModel->index(r, ParameterColumn::CurrentValue);
                if (cell.data().toString().isEmpty())
                    continue;
                ++filled;
                if (cell.data(Qt::ForegroundRole).value<QBrush>().color() != QColor(Qt::gray))
                    return false;
            }
            return filled > 0;
        };

        if (silent) {
            QCOMPARE(sim.command(QStringLiteral("silent on")), QStringLiteral("OK silent on"));
            QTRY_COMPARE_WITH_TIMEOUT(dialog->connectionState, int(ConnectionState::LinkLost), 8000);
        } else {
            disconnectLink();
        }
        QVERIFY(allGrey());
        QCOMPARE(shown(GoodExtra), QStringLiteral("77"));
        showFile(f01File);
        showFile(extraFile);
        QCOMPARE(shown(GoodExtra), QStringLiteral("77"));
        QVERIFY(allGrey());

        if (silent)
            QCOMPARE(sim.command(QStringLiteral("silent off")), QStringLiteral("OK silent off"));
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(connectLink());
        QVERIFY(shown(GoodExtra).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(shown(GoodExtra), QStringLiteral("77"), 5000);
        QCOMPARE(shownColour(GoodExtra), QColor(Qt::black));
        QTRY_COMPARE_WITH_TIMEOUT(shownColour(FailingKey), QColor(Qt::red), 5000);
    }

    // Opening the serial port empties the Current Value column at once (the
    // red failure too); the values come back by polling.
    void portOpenEmptiesColumn()
    {
        showFile(extraFile);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(GoodExtra).isEmpty() && !shown(FailingKey).isEmpty(), 5000);
        disconnectLink();
        QCOMPARE(shown(GoodExtra), QStringLiteral("77"));

        QVERIFY(connectLink());
        for (int r = 0; r < w->tableModel->rowCount(); ++r) {
            const QModelIndex cell = w->tableModel->index(r, ParameterColumn::CurrentValue);
            QVERIFY(cell.data().toString().isEmpty());
            QCOMPARE(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
        }
        QTRY_COMPARE_WITH_TIMEOUT(shown(GoodExtra), QStringLiteral("77"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(shownColour(FailingKey), QColor(Qt::red), 5000);
    }
};

MV_TEST_MAIN(TestParameterLink)
#include "tst_parameterlink.moc"
