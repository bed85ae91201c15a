// The coalescer between the value dispatcher and a view: what goes through at
// once, what one batch holds, and that nothing waiting is lost or shown after
// it stopped being current.
#include "testmain.h"
#include "valuecoalescer.h"

#include <QStringList>
#include <QTimer>

namespace {

// Each table row queues all its operations with no event loop running between them, so they fall
// into one interval however short it is. The short value only keeps the waits in batches() and
// clearWhileHandingOn() brief.
constexpr int Interval = 20;

// "key=text" for a good value, "key!text" for a failed read.
QString delivery(uint key, const QString &text, bool ok)
{
    // The separator carries the success flag: a failed read of key 1 with text 83 gives "1!83",
    // which cannot compare equal to a good "1=83".
    return QString::number(key) + (ok ? QLatin1Char('=') : QLatin1Char('!')) + text;
}

} // namespace

// Every test gives the coalescer a receiver that appends to `delivered`, adds values, and compares
// that list before and after the event loop has run. What is there before the loop runs went
// through at once; what comes later was handed on in a batch.
class TestValueCoalescer : public QObject
{
    Q_OBJECT

    QStringList delivered;

    // "+k=t" a good value, "!k=t" a failed read, "-k" forget, "clear".
    void run(ValueCoalescer &coalescer, const QStringList &ops)
    {
        for (const QString &op : ops) {
            // This has to be its own branch: "clear" has no '=' and would otherwise reach the last
            // one, where eq is -1.
            if (op == QLatin1String("clear")) {
                coalescer.clear();
            } else if (op.startsWith(QLatin1Char('-'))) {
                coalescer.forget(op.mid(1).toUInt());
            } else {
                const int eq = op.indexOf(QLatin1Char('='));
                // The first '=' ends the key. For "!1=83" eq is 2, so the key is mid(1, 1) = 1,
                // the text is "83" and the flag is false.
                coalescer.add(op.mid(1, eq - 1).toUInt(), op.mid(eq + 1),
                              op.startsWith(QLatin1Char('+')));
            }
        }
    }

private slots:
    void init() { delivered.clear(); }

    void batches_data()
    {
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<QStringList>("atOnce");
        QTest::addColumn<QStringList>("batch");
        QTest::newRow("one value goes through at once")
            << QStringList{"+1=a"} << QStringList{"1=a"} << QStringList{};
        // A later value replaces the waiting text but keeps the key's place. 1=a has already gone
        // through, so the waiting order is set by 2=x, 1=b and 3=p; y and c then only overwrite.
        QTest::newRow("last value of each key, keys in arrival order")
            << QStringList{"+1=a", "+2=x", "+1=b", "+3=p", "+2=y", "+1=c"} << QStringList{"1=a"}
            << QStringList{"2=y", "1=c", "3=p"};
        QTest::newRow("a failed read as the last value stays failed")
            << QStringList{"+1=a", "+1=b", "!1=83"} << QStringList{"1=a"} << QStringList{"1!83"};
        QTest::newRow("a good read after a failed one")
            << QStringList{"+1=a", "!1=83", "+1=c"} << QStringList{"1=a"} << QStringList{"1=c"};
        QTest::newRow("the first value may be a failed read")
            << QStringList{"!1=83", "+2=x"} << QStringList{"1!83"} << QStringList{"2=x"};
        QTest::newRow("a forgotten key is not shown")
            << QStringList{"+1=a", "+2=x", "+1=b", "-1", "+3=p"} << QStringList{"1=a"}
            << QStringList{"2=x", "3=p"};
        QTest::newRow("forgotten, then a newer value")
            << QStringList{"+1=a", "+1=b", "-1", "+1=c"} << QStringList{"1=a"} << QStringList{"1=c"};
        QTest::newRow("clear drops everything waiting")
            << QStringList{"+1=a", "+2=x", "+3=p", "clear"} << QStringList{"1=a"} << QStringList{};
        QTest::newRow("values after a clear")
            << QStringList{"+1=a", "+2=x", "clear", "+2=y"} << QStringList{"1=a"} << QStringList{"2=y"};
    }

    void batches()
    {
        QFETCH(QStringList, ops);
        QFETCH(QStringList, atOnce);
        QFETCH(QStringList, batch);
        ValueCoalescer coalescer(
            [this](uint key, const QString &text, bool ok) { delivered << delivery(key, text, ok); },
            nullptr, Interval);
        run(coalescer, ops);
        QCOMPARE(delivered, atOnce);
        // Counts waiting keys, not added values: six operations in the second row leave three.
        QCOMPARE(coalescer.pendingCount(), batch.size());
        QTRY_VERIFY(coalescer.pendingCount() == 0);
        QCOMPARE(delivered, atOnce + batch);
        // A batch opens another interval, so nothing pending does not yet mean quiet. Comparing
        // once more after the quiet point catches a value delivered twice or late.
        QTRY_VERIFY(coalescer.isQuiet());
        QCOMPARE(delivered, atOnce + batch);
    }

    // A batch opens the next interval: a value right after it waits; only a
    // quiet interval lets a value through at once again.
    void batchesStayOneIntervalApart()
    {
        // The receiver is built before the coalescer exists, so it reaches it through this
        // pointer, which is set before the first add.
        ValueCoalescer *self = nullptr;
        int waitingAfterBatch = -1;
        ValueCoalescer coalescer(
            [&](uint key, const QString &text, bool ok) {
                delivered << delivery(key, text, ok);
                if (text == QLatin1String("b")) {
                    // The zero timer moves the add out of the receiver, so "c" arrives after the
                    // hand-over of "b" and not in the middle of it. The interval of 300 leaves
                    // ample time for it to land inside the one the batch opened.
                    QTimer::singleShot(0, self, [&] {
                        self->add(1, QStringLiteral("c"), true);
                        waitingAfterBatch = self->pendingCount();
                    });
                }
            },
            nullptr, 300);
        self = &coalescer;
        coalescer.add(1, QStringLiteral("a"), true);
        coalescer.add(1, QStringLiteral("b"), true);
        QTRY_COMPARE(delivered, (QStringList{"1=a", "1=b", "1=c"}));
        // Had "c" gone through at once, the count taken right after its add would be 0.
        QCOMPARE(waitingAfterBatch, 1);
        QTRY_VERIFY(coalescer.isQuiet());
        coalescer.add(2, QStringLiteral("x"), true);
        QCOMPARE(delivered.last(), QStringLiteral("2=x"));
    }

    // A receiver that clears (its view was emptied) ends the batch there.
    void clearWhileHandingOn()
    {
        ValueCoalescer *self = nullptr;
        ValueCoalescer coalescer(
            [this, &self](uint key, const QString &text, bool ok) {
                delivered << delivery(key, text, ok);
                // Key 2 is the first of the batch, since 1=a went through at once. Keys 3 and 4
                // are still to be handed on when the clear comes.
                if (key == 2)
                    self->clear();
            },
            nullptr, Interval);
        self = &coalescer;
        run(coalescer, {"+1=a", "+2=x", "+3=p", "+4=q"});
        QTRY_VERIFY(coalescer.pendingCount() == 0);
        // Waiting for quiet before comparing gives keys 3 and 4 the time to show up if the clear
        // had not stopped them.
        QTRY_VERIFY(coalescer.isQuiet());
        QCOMPARE(delivered, (QStringList{"1=a", "2=x"}));
    }
};

MV_TEST_MAIN(TestValueCoalescer)
#include "tst_valuecoalescer.moc"
