/*
 * Follows a raw reply on its way to the text that is displayed. MySubject::updateData() takes a
 * key, a data word, bytes and a success flag and emits sigUpdateData with the finished text; the
 * display tests load a small dictionary and watch that signal through dispatch(). The later tests
 * call FormulaEvaluator directly and check that it gives the results of a fresh script engine,
 * carries nothing from one formula to the next and ends endless loops. initTestCase() has to come
 * first, because it registers a connector while the dispatcher does not exist yet. The dictionary
 * and the debug flag are shared state, so tests that depend on records load their own.
 */
#include "dat.h"
#include "dictfixture.h"
#include "formulaevaluator.h"
#include "gvar.h"
#include "mysubject.h"
#include "testmain.h"

#include <QJSEngine>
#include <QSignalSpy>

#include <cmath>

using DictFixture::keyRow;

// Stands in for a protocol engine: the dispatcher only sees its signal.
class ValueSource : public QObject
{
    Q_OBJECT
signals:
    // The arguments have to stay compatible with MySubject::updateData(), to which both connectors
    // connect this signal.
    void sigUpdateData(uint canopenAddr, ushort data, QByteArray byteData, bool isSuccess);
};

namespace {
// Both sources are created by their connectors and stay connected to the dispatcher for the rest
// of the run.
ValueSource *s_early = nullptr;
ValueSource *s_late = nullptr;
// Counts the runs of the early connector; a second run would add a second source.
int s_earlyRuns = 0;

const uint K = 0x208101;

// Sends one reply through the dispatcher and returns the emitted text. Problems come back as a
// text in angle brackets, because QVERIFY and QCOMPARE cannot be used in a function that returns a
// value; the caller's comparison then fails and shows the cause.
QString dispatch(uint key, ushort data, const QByteArray &bytes = QByteArray(), bool ok = true)
{
    QSignalSpy spy(MySubject::instance(), &MySubject::sigUpdateData);
    MySubject::instance()->updateData(key, data, bytes, ok);
    // Exactly one emission must have happened by the time updateData() returns. None or two would
    // mean a lost or a doubled value.
    if (spy.size() != 1)
        return QStringLiteral("<%1 emissions>").arg(spy.size());
    if (spy.at(0).at(0).toUInt() != key || spy.at(0).at(2).toBool() != ok)
        return QStringLiteral("<arguments changed>");
    return spy.at(0).at(1).toString();
}

// The reference: paste "(value)" for every N and run the text in a fresh engine.
bool textual(const QString &formula, double n, double *result)
{
    QString text = formula;
    // The parentheses keep negative numbers valid: 10-N with -2 becomes 10-(-2), whereas 10--2 is
    // a syntax error. Each letter N is replaced, even inside a name, so Number(N) turns into
    // invalid script and the expected outcome is a failure.
    text.replace(QLatin1Char('N'), "(" + FormulaEvaluator::scriptNumber(n) + ")");
    QJSEngine engine;
    const QJSValue value = engine.evaluate(text, QString(), 1);
    if (value.isError())
        return false;
    *result = value.toNumber();
    // Infinity and NaN count as failures, just like script errors.
    return std::isfinite(*result);
}
} // namespace

class TestMySubject : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void connectorsRegisteredLaterRunAtOnce();
    void numberDisplay_data();
    void numberDisplay();
    void formulaReferences_data();
    void formulaReferences();
    void otherReplies_data();
    void otherReplies();
    void datStoresBeforeOtherReceivers();
    void formulaEquivalence_data();
    void formulaEquivalence();
    void decimalPlaces_data();
    void decimalPlaces();
    void compiledFormulaKeepsNoState();
    void formulasShareNoBuiltins_data();
    void formulasShareNoBuiltins();
    void runawayFormulaFails_data();
    void runawayFormulaFails();
};

void TestMySubject::initTestCase()
{
    // Registered before the dispatcher exists: runs when it is created.
    MySubject::addSourceConnector([](MySubject *subject) {
        // Runs inside the creation of the dispatcher, so it uses the pointer passed in rather than
        // MySubject::instance().
        ++s_earlyRuns;
        s_early = new ValueSource;
        QObject::connect(s_early, &ValueSource::sigUpdateData, subject, &MySubject::updateData,
                         Qt::UniqueConnection);
    });
    // Registering alone must not run the connector: there is no dispatcher to connect to yet.
    QCOMPARE(s_earlyRuns, 0);
    Dat::instance(); // creates the dispatcher
    QCOMPARE(s_earlyRuns, 1);
    // Asking for the instance again must not run the connectors a second time.
    MySubject::instance();
    QCOMPARE(s_earlyRuns, 1);
    QVERIFY(s_early);
}

// Once the dispatcher exists, addSourceConnector() calls the connector before it returns, which is
// why s_late can be checked right away.
void TestMySubject::connectorsRegisteredLaterRunAtOnce()
{
    MySubject::addSourceConnector([](MySubject *subject) {
        s_late = new ValueSource;
        QObject::connect(s_late, &ValueSource::sigUpdateData, subject, &MySubject::updateData);
    });
    QVERIFY(s_late);
    QSignalSpy spy(MySubject::instance(), &MySubject::sigUpdateData);
    // Key 0 has no record, so the word appears as upper-case hexadecimal without leading zeros:
    // 0x0A0B gives A0B.
    emit s_early->sigUpdateData(0, 0x0A0B, QByteArray(), true);
    emit s_late->sigUpdateData(0, 0x83, QByteArray(), false);
    // One emission for each source, in the order in which they were sent.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("A0B"));
    QCOMPARE(spy.at(1).at(1).toString(), QStringLiteral("83"));
    QCOMPARE(spy.at(1).at(2).toBool(), false);
}

// Each row is a data word as received plus the type, base and formula that decide its text. DEC
// applies sign and formula; other bases show plain hexadecimal.
void TestMySubject::numberDisplay_data()
{
    QTest::addColumn<QString>("dataType");
    QTest::addColumn<QString>("displayBase");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("text");
    QTest::newRow("I16 DEC negative") << "Integer16" << "DEC" << "" << 0xFFFE << "-2";
    // In HEX the formula is ignored and the word appears as it is.
    QTest::newRow("I16 HEX") << "Integer16" << "HEX" << "N/100" << 0xFFFE << "FFFE";
    // An 8-bit value is extended by its sign before it is shown: the low byte FE becomes FFFE.
    QTest::newRow("I8 HEX") << "Integer8" << "HEX" << "N/100" << 0x00FE << "FFFE";
    // Bit 7 of the low byte FE is set, so that byte alone counts and gives -2; the high byte 01 is
    // dropped.
    QTest::newRow("I8 DEC low byte") << "Integer8" << "DEC" << "" << 0x01FE << "-2";
    // With bit 7 clear the whole word is used: 0x0105 = 261, not 5.
    QTest::newRow("I8 DEC bit 7 clear") << "Integer8" << "DEC" << "" << 0x0105 << "261";
    // Integer32 shows the 16-bit word as unsigned: 65534, where Integer16 gives -2 for the same
    // data.
    QTest::newRow("I32 DEC unsigned") << "Integer32" << "DEC" << "" << 0xFFFE << "65534";
    QTest::newRow("N/100") << "Integer16" << "DEC" << "N/100" << 0x04D2 << "12.34";
    // The value is 2.7, but a negative exponent yields no decimal places, so it is rounded to 3.
    QTest::newRow("pow minus one") << "Integer16" << "DEC" << "N*Math.pow(10,-1)" << 27 << "3";
    QTest::newRow("pow one") << "Integer16" << "DEC" << "N/Math.pow(10,1)" << 25 << "2.5";
    QTest::newRow("no type HEX") << "" << "HEX" << "" << 0x0A0B << "A0B";
    // The base is compared with its case. "Dec" is not DEC, so the formula is skipped and 255
    // appears as FF.
    QTest::newRow("base case differs") << "Unsigned16" << "Dec" << "N/100" << 255 << "FF";
    QTest::newRow("empty base") << "Unsigned16" << "" << "" << 255 << "FF";
    // The N of Number is replaced as well, the script fails, and the unconverted 25 is shown.
    QTest::newRow("Number fails") << "Unsigned16" << "DEC" << "Number(N)/10" << 25 << "25";
    QTest::newRow("N/1000") << "Unsigned16" << "DEC" << "N/1000" << 1234 << "1.234";
    QTest::newRow("N/10") << "Unsigned16" << "DEC" << "N/10" << 1234 << "123.4";
    QTest::newRow("N/7") << "Unsigned16" << "DEC" << "N/7" << 14 << "2";
    QTest::newRow("negative in formula") << "Integer16" << "DEC" << "10-N" << 0xFFFE << "12";
    // 0xFF38 is -200 as a signed word, and the divisor 100 asks for two decimals even though both
    // are zero.
    QTest::newRow("negative N/100") << "Integer16" << "DEC" << "N/100" << 0xFF38 << "-2.00";
    // A formula without a finite result falls back to the number before the formula, as the syntax
    // error below does.
    QTest::newRow("non-finite result") << "Unsigned16" << "DEC" << "N/0" << 5 << "5";
    QTest::newRow("NaN result") << "Unsigned16" << "DEC" << "N/0" << 0 << "0";
    QTest::newRow("syntax error") << "Unsigned16" << "DEC" << "N*)" << 9 << "9";
    QTest::newRow("statements") << "Unsigned16" << "DEC" << "var x = N; x*2" << 3 << "6";
    QTest::newRow("assignment") << "Unsigned16" << "DEC" << "y = N*2" << 3 << "6";
    QTest::newRow("trailing comment") << "Unsigned16" << "DEC" << "N/100 // scale" << 1234
                                      << "12.34";
    QTest::newRow("string result") << "Unsigned16" << "DEC" << "'abc'" << 7 << "7";
    // A text result counts when it can be read as a number: '4' + 2 joins to "42".
    QTest::newRow("numeric string result") << "Unsigned16" << "DEC" << "'4' + N" << 2 << "42";
    // The negative number must not grow beyond its 16 bits in hexadecimal.
    QTest::newRow("HEX negative I16") << "Integer16" << "HEX" << "" << 0x8000 << "8000";
}

void TestMySubject::numberDisplay()
{
    QFETCH(QString, dataType);
    QFETCH(QString, displayBase);
    QFETCH(QString, formula);
    QFETCH(int, data);
    QFETCH(QString, text);
    QVERIFY(DictFixture::writeDictionary(
        "MVDriver.dat",
        {keyRow(K, {{"DataType", dataType}, {"Display base", displayBase}, {"Formula1", formula}})}));
    Dat::instance()->loadDat("MVDriver.dat");
    QCOMPARE(dispatch(K, ushort(data)), text);
    // The direct call has to agree with the text that went through the signal.
    QCOMPARE(MySubject::displayText(K, ushort(data)), text);
    // Dat has stored the same text as the record's current value during the dispatch.
    QCOMPARE(Dat::instance()->records.value(K).CurrentValue, text);
}

// The formula is N*[20810F]/10 with N = 50, so reference 5 gives 50 * 5 / 10 = 25, shown with the
// one decimal of the divisor 10.
void TestMySubject::formulaReferences_data()
{
    QTest::addColumn<QString>("reference"); // current value of 0x20810F
    QTest::addColumn<QString>("text");
    QTest::newRow("value 5") << "5" << "25.0";
    // For display an unread or non-numeric reference is replaced by 2: 50 * 2 / 10 = 10.0. Writing
    // is stricter: there an unread reference is refused with a warning.
    QTest::newRow("empty counts as 2") << "" << "10.0";
    QTest::newRow("non-number counts as 2") << "n/a" << "10.0";
    QTest::newRow("negative") << "-5" << "-25.0";
}

void TestMySubject::formulaReferences()
{
    QFETCH(QString, reference);
    QFETCH(QString, text);
    QVERIFY(DictFixture::writeDictionary(
        "MVDriver.dat", {keyRow(K, {{"DataType", "Unsigned16"}, {"Display base", "DEC"},
                                    {"Formula1", "N*[20810F]/10"}}),
                         keyRow(0x20810F)}));
    Dat::instance()->loadDat("MVDriver.dat");
    // Stored after the record has been loaded and before the dispatch whose formula reads it.
    Dat::instance()->processRecvData(0x20810F, reference, true);
    QCOMPARE(dispatch(K, 50), text);
}

void TestMySubject::otherReplies_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<uint>("key");
    QTest::addColumn<int>("data");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    // In debug mode the bytes are shown as hexadecimal, and the data word 5 plays no part.
    QTest::newRow("debug chunk") << true << K << 5 << QByteArray::fromHex("0103020005") << true
                                 << "0103020005";
    QTest::newRow("debug failed") << true << K << 5 << QByteArray::fromHex("ab") << false << "AB";
    // Without bytes the text is empty; debug mode does not fall back to the data word.
    QTest::newRow("debug empty") << true << K << 5 << QByteArray() << true << "";
    // Outside debug mode bytes are read as text up to the first zero: 56 31 2E 30 is V1.0, and the
    // 41 after the zero is dropped.
    QTest::newRow("text reply") << false << K << 0 << QByteArray::fromHex("56312E300041") << true
                                << "V1.0";
    QTest::newRow("text without zero") << false << K << 0 << QByteArray("AB") << true << "AB";
    QTest::newRow("text utf8") << false << K << 0 << QByteArray("\xe5\x8f\x98") << true << "变";
    // A failed read shows its code in hexadecimal. The record's N/100 is not applied, which would
    // give a decimal number instead.
    QTest::newRow("failed read") << false << K << 0x83 << QByteArray() << false << "83";
    QTest::newRow("failed read zero") << false << K << 0 << QByteArray() << false << "0";
    // The failure flag is decided before the bytes: 86 is shown and the x ignored.
    QTest::newRow("failed with bytes") << false << K << 0x86 << QByteArray("x") << false << "86";
    QTest::newRow("key 0") << false << 0u << 0x0A0B << QByteArray() << true << "A0B";
    QTest::newRow("no record") << false << 0x20FFFFu << 0xFFFE << QByteArray() << true << "FFFE";
}

void TestMySubject::otherReplies()
{
    QFETCH(bool, debug);
    QFETCH(uint, key);
    QFETCH(int, data);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    // A record that would otherwise show decimals: debug mode ignores it.
    QVERIFY(DictFixture::writeDictionary(
        "MVDriver.dat", {keyRow(K, {{"DataType", "Integer16"}, {"Display base", "DEC"},
                                    {"Formula1", "N/100"}})}));
    Dat::instance()->loadDat("MVDriver.dat");
    GVar::instance()->debugMode = debug;
    const QString shown = dispatch(key, ushort(data), bytes, ok);
    // Reset before the comparison, which returns on failure and would otherwise leave debug mode
    // on for the following tests.
    GVar::instance()->debugMode = false;
    QCOMPARE(shown, text);
    // Showing a value for an unknown key must not create a record for it.
    QVERIFY(!Dat::instance()->records.contains(0x20FFFF));
}

// A receiver of the signal may look into Dat, so the new value must already be stored when its
// slot runs.
void TestMySubject::datStoresBeforeOtherReceivers()
{
    QVERIFY(DictFixture::writeDictionary(
        "MVDriver.dat", {keyRow(K, {{"DataType", "Unsigned16"}, {"Display base", "DEC"}})}));
    Dat::instance()->loadDat("MVDriver.dat");
    QString seen;
    bool lockHeld = false;
    const QMetaObject::Connection c = connect(
        MySubject::instance(), &MySubject::sigUpdateData, this, [&](uint key, QString, bool) {
            seen = Dat::instance()->records.value(key).CurrentValue;
            // The emission happens while the spin lock is taken, so receivers run under it; the
            // last check below sees it released again.
            lockHeld = GVar::instance()->spinLock.flag.load() == 1;
        });
    MySubject::instance()->updateData(K, 42, QByteArray(), true);
    // The lambda refers to local variables and must not outlive this function. Disconnecting
    // before the first check covers an early return as well.
    disconnect(c);
    QCOMPARE(seen, QStringLiteral("42"));
    QVERIFY(lockHeld);
    QCOMPARE(GVar::instance()->spinLock.flag.load(), 0);
}

void TestMySubject::formulaEquivalence_data()
{
    QTest::addColumn<QString>("formula");
    // Many of these would behave differently if the formula were simply wrapped in a function or
    // in parentheses: "N); (N" is a syntax error on its own but valid inside one more pair, and
    // arguments, new.target and this mean something else in a function body.
    const QStringList formulas = {
        "N/100", "N*Math.pow(10,-1)", "10-N", "N*N", "Math.sqrt(N)", "Number(N)",
        "var x=N; x*2", "z=N", "N/100 // c", "('N').length", "{} + N", "function f(){}\n(N)",
        "N); (N", "-N", "N>5?N:missingName", "N.toFixed(1)", "2N", "N\n++N", "N/*x*/+1",
        "/N/.source.length", "[N][0]", "this.N0 = N", "N, N*3", "010+N", "`${N}`.length",
        "Math.max(N, 3)", "(N)", "N;", "__p", "N ? 1 : 0", "arguments.length + N",
        "this === undefined ? N : -1", "new.target === undefined ? N : -1", "[this][0] ? N : -2"};
    // A line break in a formula is written as \n in the row name, which keeps the test output on
    // one line.
    for (const QString &f : formulas)
        QTest::newRow(qPrintable(QString(f).replace('\n', "\\n"))) << f;
}

void TestMySubject::formulaEquivalence()
{
    QFETCH(QString, formula);
    for (double n : {0.0, 5.0, -2.0, 12.5, 6.0, 65535.0, -0.0, 1e21}) {
        double expected = 0;
        double actual = 0;
        const bool expectedOk = textual(formula, n, &expected);
        const bool actualOk = FormulaEvaluator::evaluate(formula, n, &actual);
        // Both ways must also agree on failure. "N>5?N:missingName", for example, works for 12.5
        // and fails for 5, so the outcome is compared for each value separately.
        QVERIFY2(expectedOk == actualOk, qPrintable(QString("n=%1").arg(n)));
        if (expectedOk)
            QVERIFY2(expected == actual || (std::isnan(expected) && std::isnan(actual)),
                     qPrintable(QString("n=%1: %2 vs %3").arg(n).arg(expected).arg(actual)));
    }
}

// The number of decimals is read from the text of the formula, not from its result. An exponent of
// Math.pow takes precedence over a divisor, and of several divisors the first one counts.
void TestMySubject::decimalPlaces_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("places");
    QTest::newRow("pow 2") << "N/Math.pow(10,2)" << 2;
    QTest::newRow("pow negative") << "N*Math.pow(10,-1)" << 0;
    QTest::newRow("pow wins over divisor") << "N/1000/Math.pow(10,1)" << 1;
    QTest::newRow("first divisor") << "N/10/1000" << 1;
    // Only powers of ten above 1 give decimals; 1 and 7 yield none.
    QTest::newRow("divisor 1") << "N/1" << 0;
    QTest::newRow("divisor 7") << "N/7" << 0;
    QTest::newRow("divisor 1000") << "N/1000" << 3;
    QTest::newRow("none") << "N*2" << 0;
    // The exponent is capped at 100, or a formatted number could ask for a thousand million
    // digits.
    QTest::newRow("absurd pow capped") << "N*Math.pow(10,1000000000)" << 100;
}

void TestMySubject::decimalPlaces()
{
    QFETCH(QString, formula);
    QFETCH(int, places);
    QCOMPARE(FormulaEvaluator::decimalPlaces(formula), places);
    QCOMPARE(FormulaEvaluator::decimalPlaces(formula), places); // cached
}

void TestMySubject::compiledFormulaKeepsNoState()
{
    // Each value sees a fresh world, as with one engine per evaluation.
    double r = 0;
    QVERIFY(FormulaEvaluator::evaluate("typeof counter == 'undefined' ? (counter = N) : -1", 4, &r));
    QCOMPARE(r, 4.0);
    QVERIFY(FormulaEvaluator::evaluate("typeof counter == 'undefined' ? (counter = N) : -1", 5, &r));
    // The same text is evaluated twice on purpose: had counter survived the first run, this one
    // would return -1 instead of 5.
    QCOMPARE(r, 5.0);
    QVERIFY(FormulaEvaluator::evaluate("q = N", 1, &r));
    QVERIFY(!FormulaEvaluator::evaluate("q + N", 1, &r)); // q is not defined in a fresh engine
}

void TestMySubject::formulasShareNoBuiltins_data()
{
    // A first formula tries to change the world; the second must not notice.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("expected"); // second formula with N = 3
    // With a surviving replacement Math.pow(3, 2) would return 0 instead of 9.
    QTest::newRow("Math.pow replaced")
        << "(Math.pow = function(){ return 0; }, N)" << "Math.pow(N, 2)" << 9.0;
    QTest::newRow("Math property added") << "(Math.k = 100, N)"
                                         << "Math.k === undefined ? N : -1" << 3.0;
    // In a plain function call this is the global object, so the assignment creates a global
    // variable without naming it as one.
    QTest::newRow("global through sloppy this")
        << "(function(){ this.leak = 7; return N; })()"
        << "typeof leak === typeof undefined ? N : -1" << 3.0;
    QTest::newRow("object prototype") << "(Object.prototype.k = 5, N)"
                                      << "({}).k === undefined ? N : -1" << 3.0;
    QTest::newRow("array prototype") << "(Array.prototype.push = null, N)"
                                     << "[].push ? N : -1" << 3.0;
    QTest::newRow("number prototype") << "(Number.prototype.toFixed = function(){ return 0; }, N)"
                                      << "parseFloat(N.toFixed(1))" << 3.0;
}

void TestMySubject::formulasShareNoBuiltins()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, expected);
    double r = 0;
    // The outcome of the first formula is not checked; what counts is that the second one finds
    // the built-ins unchanged.
    FormulaEvaluator::evaluate(first, 1, &r);
    QString text;
    // evaluateExpression() takes no N, so the number is put into the text. Both entry points get
    // the same pair of formulas, since each must be isolated.
    FormulaEvaluator::evaluateExpression(QString(first).replace('N', "(1)"), &text);
    QVERIFY(FormulaEvaluator::evaluate(second, 3, &r));
    QCOMPARE(r, expected);
    QVERIFY(FormulaEvaluator::evaluateExpression(QString(second).replace('N', "(3)"), &text));
    QCOMPARE(text.toDouble(), expected);
}

// Loops that never end must be cut off and reported as failures, whether they sit in an
// expression, in a statement or depend on the value.
void TestMySubject::runawayFormulaFails_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("expression"); // a limit expression rather than a formula in N
    QTest::newRow("compiled loop") << "(function(){ while (true) {} })() + N" << false;
    QTest::newRow("statement loop") << "for (;;) {} N" << false;
    // Endless only for a positive N, which the 5 passed by the test provides.
    QTest::newRow("loop on the value") << "(function(){ while (N > 0) {} })()" << false;
    QTest::newRow("limit loop") << "(function(){ for (;;) {} })()" << true;
    QTest::newRow("limit statement loop") << "while (1) {}" << true;
}

void TestMySubject::runawayFormulaFails()
{
    QFETCH(QString, formula);
    QFETCH(bool, expression);
    double r = 0;
    QString text;
    // Runs each formula twice, so that a loop which was stopped once is stopped again on a
    // repeated call.
    for (int i = 0; i < 2; ++i) {
        const bool ok = expression ? FormulaEvaluator::evaluateExpression(formula, &text)
                                   : FormulaEvaluator::evaluate(formula, 5, &r);
        QVERIFY(!ok);
    }
    // The engines are usable again afterwards.
    QVERIFY(FormulaEvaluator::evaluate("N/100", 250, &r));
    // 250 / 100 = 2.5: the interruption must not stick to later formulas, and the lines below ask
    // the same of the expression path.
    QCOMPARE(r, 2.5);
    QVERIFY(FormulaEvaluator::evaluateExpression("[1][0]+1", &text));
    QCOMPARE(text, QStringLiteral("2"));
}

MV_TEST_MAIN(TestMySubject)
#include "tst_mysubject.moc"
