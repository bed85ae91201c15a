/*
 * Tests GVar's queue of pending writes, together with its start values and its spin lock. A small
 * dictionary is written and loaded into Dat once; writeData then goes by the DataType of a key's
 * record to turn its 16-bit input into the queued int. GVar and Dat are shared by all the slots,
 * so the queue is emptied before each test and each data row while the dictionary stays loaded.
 * The order tests pin down which entry a sender finds first.
 */
#include "dat.h"
#include "dictfixture.h"
#include "gvar.h"
#include "myspinlock.h"
#include "testmain.h"

using DictFixture::keyRow;

class TestGVar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void initialState();
    void writeDataSign_data();
    void writeDataSign();
    void newerWriteReplacesInPlace();
    void sentInFirstQueuedOrder();
    void spinLockNesting();
};

void TestGVar::initTestCase()
{
    QVERIFY(DictFixture::writeDictionary(
        "MVDriver.dat", {keyRow(0x208101, {{"DataType", "Integer8"}}),
                         keyRow(0x208102, {{"DataType", "Integer16"}}),
                         keyRow(0x208103, {{"DataType", "Integer32"}}),
                         keyRow(0x208104, {{"DataType", "Unsigned16"}}),
                         keyRow(0x208105, {{"DataType", ""}}),
                         keyRow(0x208106, {{"DataType", "integer16"}})}));
    // The file has to be written before this call, because the six records counted below come from
    // it.
    Dat::instance()->init();
    QCOMPARE(Dat::instance()->records.size(), 6);
}

void TestGVar::init()
{
    // Without this, entries from the preceding row would stay in the singleton and the size check
    // of 1 in writeDataSign() would fail.
    GVar::instance()->pendingWrites.clear();
}

void TestGVar::initialState()
{
    GVar *g = GVar::instance();
    QCOMPARE(g, GVar::instance());
    QCOMPARE(g->driverID, uchar(1));
    QCOMPARE(g->eepromSave, true);
    QCOMPARE(g->writeAllActive, false);
    QCOMPARE(g->driveModel, QStringLiteral("MV200"));
    QCOMPARE(g->scopeMode, int(ScopeMode::Normal));
    QCOMPARE(g->monitorIndex, 0);
    QCOMPARE(g->currentAddr, 0u);
    QCOMPARE(g->spinLock.flag.load(), 0);
}

void TestGVar::writeDataSign_data()
{
    QTest::addColumn<uint>("key");
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("queued");
    QTest::newRow("Integer8 FFFE") << 0x208101u << 0xFFFE << -2;
    QTest::newRow("Integer16 FFFE") << 0x208102u << 0xFFFE << -2;
    // The input has only 16 bits even for Integer32, so the sign is extended from bit 15: 0xFFFE
    // becomes -2, not 65534.
    QTest::newRow("Integer32 FFFE") << 0x208103u << 0xFFFE << -2;
    QTest::newRow("Unsigned16 FFFE") << 0x208104u << 0xFFFE << 65534;
    QTest::newRow("empty type FFFE") << 0x208105u << 0xFFFE << 65534;
    // Integer8 uses the low byte alone: 0x0180 leaves 0x80, which is -128, while Integer16 reads
    // the whole word as 384.
    QTest::newRow("Integer8 0180") << 0x208101u << 0x0180 << -128;
    QTest::newRow("Integer16 0180") << 0x208102u << 0x0180 << 384;
    QTest::newRow("Integer8 017F") << 0x208101u << 0x017F << 127;
    QTest::newRow("lower-case type unsigned") << 0x208106u << 0xFFFE << 65534;
    QTest::newRow("key 0 unsigned") << 0u << 0xFFFE << 65534;
    QTest::newRow("no record unsigned") << 0x20FFFFu << 0x8000 << 32768;
}

void TestGVar::writeDataSign()
{
    QFETCH(uint, key);
    QFETCH(int, data);
    QFETCH(int, queued);
    GVar::instance()->writeData(key, ushort(data));
    QVERIFY(GVar::instance()->pendingWrites.contains(key));
    QCOMPARE(GVar::instance()->pendingWrites.value(key), queued);
    QCOMPARE(GVar::instance()->pendingWrites.size(), 1);
    // Looking up the type of an unknown key must not add an empty record to the dictionary, as
    // operator[] on a non-const Qt map would.
    QVERIFY(!Dat::instance()->records.contains(0x20FFFF));
}

void TestGVar::newerWriteReplacesInPlace()
{
    GVar *g = GVar::instance();
    g->writeData(0x208104, 1);
    g->writeData(0x208105, 2);
    g->writeData(0x208104, 3);
    QCOMPARE(g->pendingWrites.size(), 2);
    QCOMPARE(g->pendingWrites.value(0x208104), 3);
    QCOMPARE(g->pendingWrites.keys(), QList<uint>({0x208104, 0x208105}));
}

void TestGVar::sentInFirstQueuedOrder()
{
    // Many keys, so a hash order would show: the queue keeps first-queued order.
    GVar *g = GVar::instance();
    QList<uint> expected;
    for (uint i = 0; i < 64; ++i) {
        // 37 and 64 share no factor, so the 64 offsets are all different and out of numeric order:
        // 0, 37, 10, 47 and so on. A queue sorted by key would therefore fail as well.
        const uint key = 0x207000 + ((i * 37) % 64);
        g->writeData(key, ushort(i));
        expected.append(key);
    }
    // Position 10 holds key 0x207032 with the value 10. The new value takes its place without
    // moving the key, which is found at position 9 once the first entry is removed.
    g->writeData(expected.at(10), 999);
    QCOMPARE(g->pendingWrites.keys(), expected);
    // The engine takes the first and removes what it has sent.
    g->pendingWrites.remove(expected.first());
    expected.removeFirst();
    QCOMPARE(g->pendingWrites.keys(), expected);
    QCOMPARE(g->pendingWrites.value(expected.at(9)), 999);
    g->pendingWrites.remove(0x123); // not queued: no effect
    QCOMPARE(g->pendingWrites.size(), expected.size());
    // A key sent and queued again goes to the back.
    g->writeData(0x207000 + 0, 5);
    // 0x207000 was the first key queued and was removed above, so this write counts as a new
    // entry.
    QCOMPARE(g->pendingWrites.keys().last(), 0x207000u);
    g->pendingWrites.clear();
    QVERIFY(g->pendingWrites.isEmpty());
    QCOMPARE(g->pendingWrites.keys(), QList<uint>());
}

void TestGVar::spinLockNesting()
{
    MySpinLock lock;
    QCOMPARE(lock.flag.load(), 0);
    lock.lock();
    lock.lock(); // already taken: returns at once
    QCOMPARE(lock.flag.load(), 1);
    lock.unlock();
    QCOMPARE(lock.flag.load(), 0);
    {
        MySpinLockGuard outer(&lock);
        QCOMPARE(lock.flag.load(), 1);
        {
            MySpinLockGuard inner(&lock);
            QCOMPARE(lock.flag.load(), 1);
            // writeData takes GVar's lock inside another holder's block.
            MySpinLockGuard gvarGuard(&GVar::instance()->spinLock);
            GVar::instance()->writeData(0x208104, 7);
        }
        QCOMPARE(lock.flag.load(), 0); // the inner guard's end clears the flag
    }
    QCOMPARE(lock.flag.load(), 0);
    // Getting here shows that writeData() returned although this thread already held GVar's spin
    // lock. The key is Unsigned16, so 7 is queued unchanged.
    QCOMPARE(GVar::instance()->pendingWrites.value(0x208104), 7);
}

MV_TEST_MAIN(TestGVar)
#include "tst_gvar.moc"
