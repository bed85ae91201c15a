/*
 * Exercises MyObserver between the value signal, the widgets bound to register keys and the queue
 * of pending writes. One dictionary is written and loaded at the start; tests then attach line
 * edits and combos to its keys and either emit a value through MySubject or type a text and press
 * Return. Received values are checked by text, style sheet, selection and combo index, typed ones
 * by GVar's pendingWrites and the warnings collected in s_warnings. Observer, dictionary and
 * prompter are shared by the whole run, so the queue and the warnings are emptied before each data
 * row. The last test calls RawValue::fromText directly, with no widget involved.
 */
#include <climits>
#include "dat.h"
#include "dictfixture.h"
#include "gvar.h"
#include "mymessagebox.h"
#include "myobserver.h"
#include "mysubject.h"
#include "rawvalue.h"
#include "testmain.h"
#include "valuesettle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using DictFixture::keyRow;

namespace {

// The records behind these keys are written by initTestCase. KDec and KHex are writable Unsigned16
// registers in the two bases that accept input, KRead has attribute R, and KOther is writable but
// has display base OCT, which the conversion reports as UnsupportedBase.
const uint KDec = 0x208101;
const uint KHex = 0x208102;
const uint KRead = 0x208103;
const uint KOther = 0x208104;
// Marks a row that expects no queued write. INT_MIN lies outside the 16-bit values a row can
// expect, so it cannot be confused with a real -1 or -32768.
constexpr int kNothing = INT_MIN;
const uint KSigned = 0x208105;  // Integer16, DEC
// The dictionary gives this record its limits and unit only; the formula comes from the rows of
// returnConversions, which put it into Formula2.
const uint KLimited = 0x208106; // Integer16, DEC, -10.0 .. 300.0, N*10
const uint KByte = 0x208107;    // Integer8, DEC
const uint KInt32 = 0x208108;   // Integer32, DEC, 0 .. 65535

// Compared character for character with the sheet that attach() sets, so both texts have to change
// together. The sheet is there from attach() until the first value or a handled Return clears it.
const QString kBorderStyle = QStringLiteral(
    "QLineEdit { border: 1px solid #C0C0C0; } QLineEdit:focus { border: 1px solid #808080; } "
    "QLineEdit:hover { border: 1px solid #808080; }");

struct Warning
{
    QString title;
    QString text;
};
// Filled by recordWarning and emptied by init(), so a test can assert the exact number of warnings
// it caused.
QList<Warning> s_warnings;

// Answers at once instead of opening a box. A modal box would block inside the key click that
// caused it, with nobody there to press Ok.
MyMessageBox::StandardButton recordWarning(const MyMessageBox::Request &request)
{
    s_warnings.append({request.title, request.text});
    return QMessageBox::Ok;
}

// A shown, active window holding the widgets under test.
struct Window
{
    // Has to stay declared before layout: members are initialised in declaration order and
    // layout's initialiser already uses the address of widget. As parent, widget also deletes the
    // layout and the added children when the Window goes out of scope.
    QWidget widget;
    QVBoxLayout *layout = new QVBoxLayout(&widget);
    // The returned widget belongs to the window, so callers must not delete it or use it after the
    // Window is gone.
    template<typename T> T *add()
    {
        T *child = new T(&widget);
        layout->addWidget(child);
        return child;
    }
    // Keyboard focus needs an active window, so tests that depend on hasFocus() verify this result
    // before they move the focus. False means that the window did not become active in time.
    bool show()
    {
        widget.show();
        QApplication::setActiveWindow(&widget);
        return QTest::qWaitForWindowActive(&widget);
    }
};

// Waits up to two seconds while events are processed, because the focus change need not be
// complete when setFocus() returns. False means the widget did not get the focus.
bool focus(QWidget *w)
{
    w->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([w] { return w->hasFocus(); }, 2000);
}

// Emits the subject's signal directly and so skips updateData(): the text reaches the observer
// exactly as given, with no base or formula applied. The widgets may be checked once settle() has
// succeeded. A failure here is recorded but returns from this helper only, and the calling test
// goes on.
void emitValue(uint key, const QString &text, bool ok)
{
    emit MySubject::instance()->sigUpdateData(key, text, ok);
    QVERIFY(ValueSettle::settle(MyObserver::instance()));
}

} // namespace

class TestMyObserver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void attachPreparesWidgets_data();
    void attachPreparesWidgets();
    void twoLineEditsAndFocus();
    void failedReadIsRed();
    void comboMatching_data();
    void comboMatching();
    void focusInSelectsAll();
    void returnConversions_data();
    void returnConversions();
    void emptyEntryKeepsFocus();
    void defaultBoxIsModalAndAnswered();
    void destroyedWidgetsAreDropped();
    void rawValueShared_data();
    void rawValueShared();
};

// The order matters: the dictionary file has to exist before Dat loads it, and the prompter has to
// be in place before a test provokes a warning.
void TestMyObserver::initTestCase()
{
    QVERIFY(DictFixture::writeDictionary(
        "MVDriver.dat",
        {keyRow(KDec, {{"DataType", "Unsigned16"}, {"Attribute", "RW"}, {"Display base", "DEC"},
                       {"Unit", "Hz"}}),
         keyRow(KHex, {{"DataType", "Unsigned16"}, {"Attribute", "RW"}, {"Display base", "HEX"}}),
         keyRow(KRead, {{"Attribute", "R"}, {"Display base", "DEC"}, {"Unit", "V"}}),
         keyRow(KOther, {{"DataType", "Unsigned16"}, {"Attribute", "RW"}, {"Display base", "OCT"}}),
         keyRow(KSigned, {{"DataType", "Integer16"}, {"Attribute", "RW"}, {"Display base", "DEC"}}),
         keyRow(KLimited, {{"DataType", "Integer16"}, {"Attribute", "RW"}, {"Display base", "DEC"},
                           {"Min", "-10.0"}, {"Max", "300.0"}, {"Unit", "%"}}),
         keyRow(KByte, {{"DataType", "Integer8"}, {"Attribute", "RW"}, {"Display base", "DEC"}}),
         keyRow(KInt32, {{"DataType", "Integer32"}, {"Attribute", "RW"}, {"Display base", "DEC"},
                         {"Min", "0"}, {"Max", "65535"}}),
         keyRow(0x20810F)}));
    Dat::instance()->init();
    // Eight named keys plus the bare 0x20810F, which formulas refer to as [20810F].
    QCOMPARE(Dat::instance()->records.size(), 9);
    QVERIFY(MyObserver::instance());
    MyMessageBox::setPrompter(recordWarning);
}

// Runs before each data row as well as each plain test. A write left over from one row would break
// the isEmpty() and keys() checks of the next.
void TestMyObserver::init()
{
    s_warnings.clear();
    GVar::instance()->pendingWrites.clear();
}

void TestMyObserver::attachPreparesWidgets_data()
{
    QTest::addColumn<uint>("key");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("unit");
    QTest::newRow("RW") << KDec << false << "Hz";
    QTest::newRow("R") << KRead << true << "V";
    // A key without a record is treated like a read-only one with an empty unit.
    QTest::newRow("no record") << 0x20FFFFu << true << "";
}

void TestMyObserver::attachPreparesWidgets()
{
    QFETCH(uint, key);
    QFETCH(bool, readOnly);
    QFETCH(QString, unit);
    QLineEdit lineEdit;
    QComboBox combo;
    combo.addItems({"0:Off", "1:On"});
    MyObserver::instance()->attach(key, &lineEdit, &combo);
    QCOMPARE(lineEdit.isReadOnly(), readOnly);
    QCOMPARE(lineEdit.styleSheet(), kBorderStyle);
    // The unit is appended as one more item after the two existing ones, even when it is empty.
    // For an empty unit only this count proves it, since itemText() of an index that does not
    // exist is an empty string too.
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(2), unit);
    QCOMPARE(MyObserver::instance()->keyOfLineEdit(&lineEdit), key);
    // Attaching an unknown key must look it up without inserting it; operator[] on the records
    // would leave an empty record behind.
    QVERIFY(!Dat::instance()->records.contains(0x20FFFF));
    MyObserver::instance()->attach(0, nullptr, nullptr); // both skipped
}

// Two line edits share one key. The one with the focus keeps what the user is typing while the
// other one follows the received values.
void TestMyObserver::twoLineEditsAndFocus()
{
    Window w;
    // Holds the focus at first, so that neither bound line edit has it when 220 arrives.
    QLineEdit *other = w.add<QLineEdit>();
    QLineEdit *a = w.add<QLineEdit>();
    QLineEdit *b = w.add<QLineEdit>();
    MyObserver::instance()->attach(KRead, a, nullptr);
    MyObserver::instance()->attach(KRead, b, nullptr);
    QVERIFY(w.show());
    QVERIFY(focus(other));
    emitValue(KRead, "220", true);
    QCOMPARE(a->text(), QStringLiteral("220"));
    QCOMPARE(b->text(), QStringLiteral("220"));
    QCOMPARE(a->styleSheet(), QString()); // the border style goes with the first value
    QVERIFY(focus(b));
    b->setText("typed");
    emitValue(KRead, "221", true);
    QCOMPARE(a->text(), QStringLiteral("221"));
    QCOMPARE(b->text(), QStringLiteral("typed"));
    // Moving the focus to a opens b for updates again, and 222 replaces the typed text.
    QVERIFY(focus(a));
    emitValue(KRead, "222", true);
    QCOMPARE(b->text(), QStringLiteral("222"));
}

// A failed read still shows its text, here the code 83, and turns both widgets red. The next good
// value has to remove the colour again.
void TestMyObserver::failedReadIsRed()
{
    QLineEdit lineEdit;
    QComboBox combo;
    MyObserver::instance()->attach(KRead, &lineEdit, &combo);
    emitValue(KRead, "83", false);
    QCOMPARE(lineEdit.text(), QStringLiteral("83"));
    QCOMPARE(lineEdit.styleSheet(), QStringLiteral("color: red;"));
    QCOMPARE(combo.styleSheet(), QStringLiteral("color: red;"));
    emitValue(KRead, "84", true);
    QCOMPARE(lineEdit.styleSheet(), QString());
    QCOMPARE(combo.styleSheet(), QString());
    emitValue(KDec, "1", false); // another key: untouched
    QCOMPARE(lineEdit.text(), QStringLiteral("84"));
}

// An item's code is the part before its colon, ASCII or full-width, with blanks trimmed. The first
// item whose code equals that of the value is selected; without such an item the value is tried as
// an index, and if that is no valid index either, the selection stays at start.
void TestMyObserver::comboMatching_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("current");
    // The codes are not in index order, which separates the two rules: value 3 has to select
    // "3:Three" at index 1, while index 3 is the "Hz" item that attach() appends.
    const QStringList coded = {"1:One", "3:Three", "2:Two"};
    QTest::newRow("code anywhere") << coded << 0 << "3" << 1;
    QTest::newRow("full-width colon")
        << QStringList{QString::fromUtf8("1：一"), QString::fromUtf8("3：三")} << 0 << "3" << 1;
    QTest::newRow("value with description") << coded << 0 << "2: Two" << 2;
    QTest::newRow("value with full-width colon") << coded << 0 << QString::fromUtf8("3：三") << 1;
    QTest::newRow("blanks around codes") << QStringList{" 1 : a", " 3 : b"} << 0 << " 3 " << 1;
    QTest::newRow("index fallback") << QStringList{"a", "b", "c"} << 0 << "2" << 2;
    QTest::newRow("index beyond") << QStringList{"a", "b"} << 1 << "5" << 1;
    QTest::newRow("negative index") << QStringList{"a", "b"} << 1 << "-1" << 1;
    // The list is empty, so the appended "Hz" is the only item and index 0 the only valid
    // selection. "50.00" is neither a code nor an integer index.
    QTest::newRow("decimal value keeps") << QStringList() << 0 << "50.00" << 0;
    QTest::newRow("first match wins") << QStringList{"3:a", "3:b"} << 1 << "3" << 0;
    // Index 0 would be "x", but "0:zero" carries the code 0 and comes first in the decision.
    QTest::newRow("code before index") << QStringList{"x", "y", "0:zero"} << 0 << "0" << 2;
    QTest::newRow("exact comparison") << QStringList{"A:x", "b:y"} << 1 << "a" << 1;
}

void TestMyObserver::comboMatching()
{
    QFETCH(QStringList, items);
    QFETCH(int, start);
    QFETCH(QString, value);
    QFETCH(int, current);
    QComboBox combo;
    combo.addItems(items);
    MyObserver::instance()->attach(KDec, nullptr, &combo); // appends "Hz"
    combo.setCurrentIndex(start);
    emitValue(KDec, value, true);
    QCOMPARE(combo.currentIndex(), current);
    // KDec is writable, so the empty queue is not owed to a read-only attribute: a received value
    // must not be sent back as if the user had chosen it.
    QVERIFY(GVar::instance()->pendingWrites.isEmpty()); // selecting writes nothing
}

void TestMyObserver::focusInSelectsAll()
{
    Window w;
    QLineEdit *other = w.add<QLineEdit>();
    QLineEdit *lineEdit = w.add<QLineEdit>();
    MyObserver::instance()->attach(KDec, lineEdit, nullptr);
    QVERIFY(w.show());
    // The line edit must be without focus when the value arrives, or it would keep its own text.
    QVERIFY(focus(other));
    emitValue(KDec, "50.00", true);
    QVERIFY(!lineEdit->hasSelectedText());
    QVERIFY(focus(lineEdit));
    // Retries for a while, because the selection may be made only after the focus event has been
    // handled.
    QTRY_COMPARE(lineEdit->selectedText(), QStringLiteral("50.00"));
}

// Each row types a text into a line edit and names the 16-bit number that must be queued, or the
// warning shown instead. Where both are empty, the entry is dropped silently.
void TestMyObserver::returnConversions_data()
{
    QTest::addColumn<uint>("key");
    QTest::addColumn<QString>("formula2");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("queued"); // kNothing: nothing queued
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("referenceValue"); // current value of 0x20810F
    const QString badHex = RawValue::invalidHexMessage();
    // The range texts are spelled out here and follow the data type of the key, while the fixed
    // messages come from RawValue itself.
    const QString range = QStringLiteral("Please enter a value within the register range 0 to 65535");
    const QString signedRange =
        QStringLiteral("Please enter a value within the register range -32768 to 32767");
    const QString unread = RawValue::unresolvedReferenceMessage();
    const QString formula = RawValue::formulaFailedMessage();
    const QString limits = QStringLiteral("Please enter a value between -10.0 and 300.0");
    QTest::newRow("times ten") << KDec << "N*10" << "12.5" << 125 << "" << "";
    // Without a formula the fraction is cut off, so 12.5 is queued as 12 and not rounded to 13.
    QTest::newRow("no formula truncates") << KDec << "" << "12.5" << 12 << "" << "";
    // Exact in two decimals: exactly that count, although the product in
    // binary falls just below it (0.29 * 100 = 28.999999999999996).
    for (const char *entry : {"0.29", "0.57", "0.58", "1.13", "1.15", "2.01", "12.34"}) {
        // Rounding yields the count that was meant: a plain cast of 0.29 * 100 would make the
        // expectation 28 instead of 29.
        const int count = qRound(QByteArray(entry).toDouble() * 100);
        QTest::newRow(qPrintable(QStringLiteral("hundredths %1").arg(entry)))
            << KSigned << "N*100" << entry << count << "" << "";
        QTest::newRow(qPrintable(QStringLiteral("hundredths -%1").arg(entry)))
            << KSigned << "N*100" << QStringLiteral("-%1").arg(entry) << -count << "" << "";
    }
    QTest::newRow("power of ten 1.15") << KSigned << "N*Math.pow(10,2)" << "1.15" << 115 << "" << "";
    // The reference value 2 makes the scale Math.pow(10,2) = 100, so a scale known only at run
    // time has to give the exact 29 too.
    QTest::newRow("reference scale 0.29") << KSigned << "N*Math.pow(10,[20810F])" << "0.29" << 29
                                          << "" << "2";
    // Digits beyond what the register holds are still cut off.
    QTest::newRow("beyond the register 12.345") << KSigned << "N*100" << "12.345" << 1234 << "" << "";
    // -1234.5 is cut toward zero to -1234; rounding down would give -1235.
    QTest::newRow("beyond the register -12.345") << KSigned << "N*100" << "-12.345" << -1234 << "" << "";
    QTest::newRow("beyond the register 0.299") << KSigned << "N*10" << "0.299" << 2 << "" << "";
    QTest::newRow("beyond the register 1.159") << KSigned << "N*100" << "1.159" << 115 << "" << "";
    // An unsigned register cannot hold a negative value: -1 would read back as 65535.
    QTest::newRow("minus one unsigned") << KDec << "" << "-1" << kNothing << range << "";
    QTest::newRow("minus one signed") << KSigned << "" << "-1" << -1 << "" << "";
    QTest::newRow("negative truncates toward zero") << KSigned << "" << "-2.9" << -2 << "" << "";
    // The typed number enters the formula with six significant digits: 1234567 becomes 1234570,
    // and 1234570 - 1234000 = 570, not 567.
    QTest::newRow("six digits") << KDec << "N-1234000" << "1234567" << 570 << "" << "";
    QTest::newRow("six digits then too large") << KDec << "N" << "1234567" << kNothing << range << "";
    QTest::newRow("too large") << KDec << "" << "70000" << kNothing << range << "";
    QTest::newRow("largest") << KDec << "" << "65535" << 65535 << "" << "";
    QTest::newRow("signed largest") << KSigned << "" << "32767" << 0x7FFF << "" << "";
    // 32768 on a signed register would read back as -32768.
    QTest::newRow("signed too large") << KSigned << "" << "32768" << kNothing << signedRange << "";
    // The display reads an 8-bit register's low byte as signed: 200 would show as -56.
    QTest::newRow("byte largest") << KByte << "" << "127" << 127 << "" << "";
    QTest::newRow("byte too large") << KByte << "" << "200" << kNothing
                                    << "Please enter a value within the register range -128 to 127"
                                    << "";
    // The display reads Integer32 as its unsigned low 16 bits.
    QTest::newRow("integer32 40000") << KInt32 << "" << "40000" << int(qint16(40000)) << "" << "";
    // The queued number has the sign of the data type. 0xFFFF is -1 for this Integer32 register
    // but 65535 for the Unsigned16 one in row "largest"; likewise 40000 is queued as 40000 - 65536
    // = -25536.
    QTest::newRow("integer32 largest") << KInt32 << "" << "65535" << -1 << "" << "";
    // This record has Min and Max, and a value outside them is reported with the limits text
    // rather than the register range.
    QTest::newRow("integer32 negative") << KInt32 << "" << "-1" << kNothing
                                        << "Please enter a value between 0 and 65535" << "";
    QTest::newRow("integer32 too large") << KInt32 << "" << "65536" << kNothing
                                         << "Please enter a value between 0 and 65535" << "";
    QTest::newRow("lowest") << KSigned << "" << "-32768" << -32768 << "" << "";
    QTest::newRow("below lowest") << KSigned << "" << "-32769" << kNothing << signedRange << "";
    // The register range applies to the converted value: 7000 alone would fit, 7000 * 10 = 70000
    // does not.
    QTest::newRow("formula too large") << KDec << "N*10" << "7000" << kNothing << range << "";
    QTest::newRow("infinite") << KDec << "" << "inf" << kNothing << range << "";
    // Larger than a double can hold. It still counts as a number that is too large and gets the
    // range warning, unlike "abc" below, which is dropped without one.
    QTest::newRow("overflowing number") << KDec << "" << "1e309" << kNothing << range << "";
    QTest::newRow("overflowing negative") << KSigned << "" << "-1e309" << kNothing << signedRange << "";
    QTest::newRow("not a number text") << KDec << "" << "nan" << kNothing << range << "";
    // The typed number is not the register value: it is never sent unconverted.
    QTest::newRow("formula infinite") << KDec << "N/0" << "5" << kNothing << formula << "";
    QTest::newRow("formula syntax error") << KDec << "N*)" << "12.5" << kNothing << formula << "";
    QTest::newRow("formula unknown name") << KDec << "N*scale" << "12.5" << kNothing << formula << "";
    QTest::newRow("formula not a number") << KDec << "Math.sqrt(-N)" << "4" << kNothing << formula << "";
    // A stand-in for an unread reference would write a different value.
    QTest::newRow("formula reference unread") << KDec << "N*[20810F]" << "3" << kNothing << unread << "";
    QTest::newRow("formula reference") << KDec << "N*[20810F]" << "3" << 30 << "" << "10";
    // A negative reference has to survive being put into the formula: 3 * -2 = -6.
    QTest::newRow("formula reference negative")
        << KSigned << "N*[20810F]" << "3" << -6 << "" << "-2";
    // Limits are in display units, checked before the conversion.
    QTest::newRow("within limits") << KLimited << "N*10" << "250.5" << 2505 << "" << "";
    // The limits are inclusive: 300 equals Max and is converted to 3000.
    QTest::newRow("upper limit") << KLimited << "N*10" << "300" << 3000 << "" << "";
    QTest::newRow("above limits") << KLimited << "N*10" << "3300.0" << kNothing << limits << "";
    QTest::newRow("below limits") << KLimited << "N*10" << "-10.5" << kNothing << limits << "";
    QTest::newRow("not a number") << KDec << "" << "abc" << kNothing << "" << "";
    QTest::newRow("hex") << KHex << "" << "1A" << 0x1A << "" << "";
    QTest::newRow("hex largest") << KHex << "" << "FFFF" << 0xFFFF << "" << "";
    // 0x10000 is 65536, one more than 16 bits can hold.
    QTest::newRow("hex too large") << KHex << "" << "10000" << kNothing << range << "";
    QTest::newRow("hex invalid") << KHex << "" << "1G" << kNothing << badHex << "";
    // A base other than DEC or HEX leads to neither a write nor a warning.
    QTest::newRow("other base") << KOther << "" << "12" << kNothing << "" << "";
}

void TestMyObserver::returnConversions()
{
    QFETCH(uint, key);
    QFETCH(QString, formula2);
    QFETCH(QString, text);
    QFETCH(int, queued);
    QFETCH(QString, warning);
    QFETCH(QString, referenceValue);
    Dat::instance()->records[key].Formula2 = formula2;
    const QString savedReference = Dat::instance()->record(0x20810F).CurrentValue;
    if (Dat::instance()->records.contains(0x20810F))
        Dat::instance()->records[0x20810F].CurrentValue = referenceValue;
    // QVERIFY and QCOMPARE leave the function when they fail, so the old reference value is put
    // back by a guard rather than by a last statement.
    auto restoreReference = qScopeGuard([savedReference] {
        if (Dat::instance()->records.contains(0x20810F))
            Dat::instance()->records[0x20810F].CurrentValue = savedReference;
    });

    Window w;
    QLineEdit *other = w.add<QLineEdit>();
    QLineEdit *lineEdit = w.add<QLineEdit>();
    MyObserver::instance()->attach(key, lineEdit, nullptr);
    QVERIFY(w.show());
    QVERIFY(focus(lineEdit));
    lineEdit->setText(text);
    // The key event is handled before keyClick() returns, and recordWarning answers immediately,
    // so the results can be checked without waiting.
    QTest::keyClick(lineEdit, Qt::Key_Return);

    GVar *g = GVar::instance();
    if (queued == kNothing) {
        QVERIFY(g->pendingWrites.isEmpty());
    } else {
        // Compares the complete key list, so a write queued for another register fails the row as
        // well.
        QCOMPARE(g->pendingWrites.keys(), QList<uint>{key});
        QCOMPARE(g->pendingWrites.value(key), queued);
    }
    if (warning.isEmpty()) {
        QCOMPARE(s_warnings.size(), 0);
    } else {
        QCOMPARE(s_warnings.size(), 1);
        QCOMPARE(s_warnings.at(0).title, QStringLiteral("Input Error"));
        QCOMPARE(s_warnings.at(0).text, warning);
    }
    // The focus is given up even when the entry was rejected. That lets the next received value
    // replace the text, which a focused line edit would refuse.
    QVERIFY(!lineEdit->hasFocus());
    QCOMPARE(lineEdit->styleSheet(), QString());
    QCOMPARE(lineEdit->text(), text); // kept until the next value arrives
    Q_UNUSED(other);
    Dat::instance()->records[key].Formula2.clear();
}

// An entry of blanks counts as empty, and Return then leaves everything as it was: focus and
// border stay and nothing is queued.
void TestMyObserver::emptyEntryKeepsFocus()
{
    Window w;
    w.add<QLineEdit>();
    QLineEdit *lineEdit = w.add<QLineEdit>();
    MyObserver::instance()->attach(KDec, lineEdit, nullptr);
    QVERIFY(w.show());
    QVERIFY(focus(lineEdit));
    lineEdit->setText("   ");
    QTest::keyClick(lineEdit, Qt::Key_Return);
    QVERIFY(lineEdit->hasFocus());
    QCOMPARE(lineEdit->styleSheet(), kBorderStyle);
    QVERIFY(GVar::instance()->pendingWrites.isEmpty());
}

void TestMyObserver::defaultBoxIsModalAndAnswered()
{
    // A null prompter selects the built-in QMessageBox.
    MyMessageBox::setPrompter(nullptr);
    QString seenTitle;
    QString seenText;
    QTimer answer;
    answer.setInterval(20);
    // The key click below does not return while the modal box is open. Only a timer that fires in
    // the box's own event loop can press Ok, so it has to be running before the key is sent. Ticks
    // without an active message box do nothing.
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seenTitle = box->windowTitle();
            seenText = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();
    QLineEdit lineEdit;
    MyObserver::instance()->attach(KHex, &lineEdit, nullptr);
    lineEdit.setText("XYZ");
    QTest::keyClick(&lineEdit, Qt::Key_Return);
    answer.stop();
    // Put back before the comparisons: a failed one returns at once, and later tests would then
    // meet a real box.
    MyMessageBox::setPrompter(recordWarning);
    QCOMPARE(seenTitle, QStringLiteral("Input Error"));
    QCOMPARE(seenText, QStringLiteral("Please enter a valid hexadecimal string"));
    QVERIFY(GVar::instance()->pendingWrites.isEmpty());
}

// The observer must forget widgets that were deleted, without disturbing others attached to the
// same key.
void TestMyObserver::destroyedWidgetsAreDropped()
{
    QLineEdit survivor;
    auto *gone = new QLineEdit;
    auto *goneCombo = new QComboBox;
    MyObserver::instance()->attach(KRead, gone, goneCombo);
    MyObserver::instance()->attach(KRead, &survivor, nullptr);
    QVERIFY(MyObserver::instance()->keyOfLineEdit(gone) == KRead);
    // Keeps the old address purely as a lookup value; this test does not dereference it after the
    // delete.
    QLineEdit *dangling = gone;
    delete gone;
    delete goneCombo;
    emitValue(KRead, "5", true);
    QCOMPARE(survivor.text(), QStringLiteral("5"));
    // Key 0 is the answer for a line edit that is not bound.
    QCOMPARE(MyObserver::instance()->keyOfLineEdit(dangling), 0u);
    // A new widget that happens to get the same address starts unbound.
    auto *fresh = new QLineEdit;
    QCOMPARE(MyObserver::instance()->keyOfLineEdit(fresh), 0u);
    emitValue(KRead, "6", true);
    QCOMPARE(fresh->text(), QString());
    delete fresh;
}

// A raw of -1 means that the output variable must stay untouched.
void TestMyObserver::rawValueShared_data()
{
    QTest::addColumn<uint>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("raw");
    QTest::newRow("dec") << KDec << " 12 " << int(RawValue::Ok) << 12;
    QTest::newRow("empty") << KDec << "  " << int(RawValue::Empty) << -1;
    QTest::newRow("not a number") << KDec << "x" << int(RawValue::NotANumber) << -1;
    QTest::newRow("hex prefix") << KHex << "0x1a" << int(RawValue::Ok) << 0x1A;
    QTest::newRow("hex invalid") << KHex << "0xZZ" << int(RawValue::InvalidHex) << -1;
    // Nine hexadecimal digits need more than 32 bits. All of them are valid digits, so the result
    // is OutOfRange and not InvalidHex.
    QTest::newRow("hex nine digits") << KHex << "123456789" << int(RawValue::OutOfRange) << -1;
    QTest::newRow("outside limits") << KLimited << "301" << int(RawValue::OutsideLimits) << -1;
    QTest::newRow("overflow") << KDec << "1e400" << int(RawValue::OutOfRange) << -1;
    QTest::newRow("other base") << KOther << "1" << int(RawValue::UnsupportedBase) << -1;
    // A missing record has no usable base and is reported the same way as OCT.
    QTest::newRow("no record") << 0x20FFFFu << "1" << int(RawValue::UnsupportedBase) << -1;
}

void TestMyObserver::rawValueShared()
{
    QFETCH(uint, key);
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(int, raw);
    // A start value that no row expects as a result. Finding it unchanged shows that fromText()
    // writes to the output only when the status is Ok.
    ushort value = 0xBEEF;
    const RawValue::Result result = RawValue::fromText(key, text, &value);
    QCOMPARE(int(result.status), status);
    QCOMPARE(int(value), raw < 0 ? 0xBEEF : raw);
    // Empty, NotANumber and UnsupportedBase ask for no warning, in line with the silent rows of
    // returnConversions.
    QCOMPARE(result.needsWarning(), status == RawValue::InvalidHex || status == RawValue::OutOfRange
                                        || status == RawValue::FormulaFailed
                                        || status == RawValue::OutsideLimits);
}

// The moc output is included below because the Q_OBJECT class is defined in a source file and not
// in a header.
MV_TEST_MAIN(TestMyObserver)
#include "tst_myobserver.moc"
