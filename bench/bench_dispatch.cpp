// Value dispatch: values per second through MySubject::updateData into Dat,
// with the dictionary's formulas; the peer is one fresh script engine per
// value, measured on a sample in the same run.
#include "benchcommon.h"
#include "dat.h"
#include "dictfixture.h"
#include "mysubject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using BenchCommon::quiet;

constexpr int kValues = 100000;
constexpr int kPeerValues = 2000;

const uint kKeys[] = {0x208101, 0x208102, 0x208103, 0x208104};
// Runs parallel to the key list: the formula at an index belongs to the key at the same index. The
// third refers to another key, and the last entry has no formula.
const char *const kFormulas[] = {"N/100", "N*Math.pow(10,-1)", "N*[20810F]/10", ""};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = dir.filePath("MVDriver.dat");
    QList<DictFixture::Row> rows;
    for (int i = 0; i < 4; ++i)
        rows.append(DictFixture::keyRow(kKeys[i], {{"DataType", "Integer16"},
                                                   {"Display base", "DEC"},
                                                   {"Formula1", kFormulas[i]}}));
    // The third formula refers to this key, so it needs a row of its own in the dictionary.
    rows.append(DictFixture::keyRow(0x20810F, {{"Display base", "DEC"}}));
    if (!DictFixture::writeDictionary(path, rows))
        return 1;
    qInstallMessageHandler(quiet);
    Dat *dat = Dat::instance();
    dat->loadDat(path);
    qInstallMessageHandler(nullptr);
    // Gives the referenced key a value before the timing starts, so the third formula has
    // something to work with.
    dat->processRecvData(0x20810F, "5", true);
    MySubject *subject = MySubject::instance();

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kValues; ++i)
        subject->updateData(kKeys[i % 4], ushort(i * 7), QByteArray(), true);
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Keep the work observable.
    const QString last = dat->records.value(kKeys[(kValues - 1) % 4]).CurrentValue;
    out << QStringLiteral("MySubject::updateData into Dat, %1 values (formula mix): %2 values/s "
                          "(last %3)\n")
               .arg(kValues)
               .arg(qRound64(kValues / seconds))
               .arg(last);

    // Peer: the literal approach, a fresh engine for every formula value.
    timer.restart();
    double sink = 0;
    int evaluated = 0;
    for (int i = 0; i < kPeerValues; ++i) {
        QString formula = dat->resolveFormula(kFormulas[i % 4]);
        // An empty formula needs no engine. It is left out of evaluated too, so the rate below
        // divides by the evaluations really made.
        if (formula.isEmpty())
            continue;
        // The raw value is read as signed, matching the Integer16 type of the rows, and put in
        // place of the capital N, which the formulas use for nothing else. With 2000 values the
        // largest is 13993, so no negative number occurs here.
        formula.replace('N', QString::number(qint16(ushort(i * 7))));
        // Constructed inside the loop on purpose: the cost of a new engine is part of what the
        // peer measures.
        QJSEngine engine;
        sink += engine.evaluate(formula, QString(), 1).toNumber();
        ++evaluated;
    }
    const double peerSeconds = timer.nsecsElapsed() / 1e9;
    // The comparison makes the output depend on the sum, so the evaluations count as used.
    out << QStringLiteral("fresh QJSEngine per formula value (peer, %1 values): %2 values/s%3\n")
               .arg(evaluated)
               .arg(qRound64(evaluated / peerSeconds))
               .arg(sink == 0.123 ? "!" : "");
    return 0;
}
