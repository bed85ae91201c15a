/*
 * Checks the text and number conversions of DataConvert with Qt Test tables. Each _data slot fills
 * named rows of input and expected result, and Qt Test runs the slot of the same base name once
 * per row, where QFETCH reads the columns by name and type. The rows fix the fallback values:
 * unreadable or oversized hex gives 0, while firstNumber gives -1 for text without a digit.
 */
#include "dataconvert.h"
#include "testmain.h"

class TestDataConvert : public QObject
{
    Q_OBJECT
private slots:
    void hexToUInt_data();
    void hexToUInt();
    void hexToInt_data();
    void hexToInt();
    void toHex_data();
    void toHex();
    void firstNumber_data();
    void firstNumber();
};

void TestDataConvert::hexToUInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("value");
    QTest::newRow("prefix") << "0x2070" << 0x2070u;
    QTest::newRow("blanks inside") << "20 70 00" << 0x207000u;
    QTest::newRow("prefix alone") << "0x" << 0u;
    QTest::newRow("empty") << "" << 0u;
    QTest::newRow("letter beyond F") << "20G0" << 0u;
    // Nine digits need more than 32 bits, so the result is 0 and not a truncated 0x23456789. The
    // next row is the largest value that fits.
    QTest::newRow("nine digits") << "123456789" << 0u;
    QTest::newRow("eight digits") << "FFFFFFFF" << 0xFFFFFFFFu;
    QTest::newRow("blank after prefix") << "0x 1A" << 0x1Au;
    QTest::newRow("joined index and subindex") << QString("0x2081") + "0A" << 0x20810Au;
    QTest::newRow("lower-case digits") << "20810a" << 0x20810Au;
    QTest::newRow("prefix only at start") << "12 0x" << 0u;
}

void TestDataConvert::hexToUInt()
{
    QFETCH(QString, text);
    QFETCH(uint, value);
    QCOMPARE(DataConvert::hexToUInt(text), value);
}

void TestDataConvert::hexToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // FFFFFFFF is 4294967295, above the int maximum, and yields 0 instead of wrapping to -1;
    // hexToUInt accepts the same text.
    QTest::newRow("eight F") << "FFFFFFFF" << 0;
    QTest::newRow("largest") << "7FFFFFFF" << 2147483647;
    QTest::newRow("prefix and blank") << "0x 10" << 16;
    QTest::newRow("not hex") << "xyz" << 0;
}

void TestDataConvert::hexToInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(DataConvert::hexToInt(text), value);
}

void TestDataConvert::toHex_data()
{
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("255") << true << 255LL << "FF";
    // The int is widened to 64 bits with its sign, hence sixteen digits and not eight.
    QTest::newRow("-1") << true << -1LL << "FFFFFFFFFFFFFFFF";
    QTest::newRow("0") << true << 0LL << "0";
    QTest::newRow("unsigned large") << false << qlonglong(0xFFFFFFFEu) << "FFFFFFFE";
    QTest::newRow("unsigned small") << false << 10LL << "A";
}

void TestDataConvert::toHex()
{
    QFETCH(bool, isSigned);
    QFETCH(qlonglong, value);
    QFETCH(QString, text);
    if (isSigned)
        QCOMPARE(DataConvert::intToHex(int(value)), text);
    else
        QCOMPARE(DataConvert::uintToHex(uint(value)), text);
}

void TestDataConvert::firstNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("first of two") << "CH12 gain 7" << 12;
    QTest::newRow("none") << "no digits" << -1;
    QTest::newRow("leading zeros") << "x007" << 7;
    // Digits are found but their value exceeds int, so the result is 0, distinct from the -1 for
    // no digits.
    QTest::newRow("too large for int") << "99999999999" << 0;
    QTest::newRow("empty") << "" << -1;
}

void TestDataConvert::firstNumber()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(DataConvert::firstNumber(text), value);
}

MV_TEST_MAIN(TestDataConvert)
#include "tst_dataconvert.moc"
