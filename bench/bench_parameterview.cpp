// The parameter window on the sample MV200 tree: how long a folder view of
// every parameter takes to fill, and what one received value costs the
// window, for a key it shows and for one it does not.
// Usage: bench_parameterview [PROGRAM_FOLDER] (default: the build's app/).
#include "dat.h"
#include "drivekeys.h"
#include "modbusprotocol.h"
#include "mysubject.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>

namespace {

constexpr int kFillRuns = 7;
constexpr int kValues = 100000;
constexpr qint64 kSettledMs = 2500;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QList<uint> tableKeys(const ParameterWidget *w)
{
    QList<uint> keys;
    for (int r = 0; r < w->tableModel->rowCount(); ++r)
        keys << w->tableModel->index(r, ParameterColumn::Address).data(ParameterRole::Key).toUInt();
    return keys;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString appDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(MVDRIVER_APP_DIR);

    QTemporaryDir work;
    if (!work.isValid() || !QDir(work.path()).mkpath(QStringLiteral("sys")))
        return 1;
    qputenv("XDG_CONFIG_HOME", work.filePath(QStringLiteral("xdg")).toLocal8Bit());
    QDir::setCurrent(work.path());
    {
        QFile ini(QStringLiteral("sys/sys.ini"));
        if (!ini.open(QIODevice::WriteOnly) || ini.write("[sys]\nlanguage=English\n") <= 0)
            return 1;
    }
    // The language is looked up once per row; a settings file written a
    // moment ago is read again on every lookup, an older one is not.
    QElapsedTimer sinceIni;
    sinceIni.start();
    if (!QFile::copy(appDir + QStringLiteral("/MVDriver.dat"), QStringLiteral("MVDriver.dat"))) {
        QTextStream(stderr) << "no sample dictionary in " << appDir << "\n";
        return 1;
    }
    const QString root = appDir + QStringLiteral("/sys/parameters/MV200");
    if (!QFileInfo(root).isDir()) {
        QTextStream(stderr) << "no sample tree at " << root << "\n";
        return 1;
    }

    QApplication app(argc, argv);
    QTextStream out(stdout);
    qInstallMessageHandler(quiet);
    ParameterWidget::setParametersBaseDir(appDir + QStringLiteral("/sys/parameters"));
    ModbusProtocol::connectToDispatcher();
    Dat::instance()->init();

    ParameterWidget *w = ParameterWidget::instance();
    w->resize(1300, 800);
    w->show();
    settle();
    w->findChild<QComboBox *>(QStringLiteral("comboBoxSeries"))->setCurrentText(QStringLiteral("MV200"));
    settle();

    // As in a running program, the settings file has not just been written.
    if (sinceIni.elapsed() < kSettledMs)
        QThread::msleep(ulong(kSettledMs - sinceIni.elapsed()));

    // Fill: the whole model's folder view, with the layout and paint after it.
    QList<double> fillMs;
    QList<double> paintMs;
    QElapsedTimer timer;
    for (int run = 0; run < kFillRuns; ++run) {
        timer.start();
        w->showParameterFolder(root);
        fillMs << timer.nsecsElapsed() / 1e6;
        timer.start();
        settle();
        paintMs << timer.nsecsElapsed() / 1e6;
    }
    const int rootRows = w->tableModel->rowCount();
    qInstallMessageHandler(nullptr);
    out << QStringLiteral("fill MV200 folder view (%1 rows): %2 ms median of %3 (min %4 ms), then "
                          "layout and paint %5 ms\n")
               .arg(rootRows)
               .arg(median(fillMs), 0, 'f', 1)
               .arg(kFillRuns)
               .arg(*std::min_element(fillMs.begin(), fillMs.end()), 0, 'f', 1)
               .arg(median(paintMs), 0, 'f', 1);
    out.flush();

    // Values: the function-parameter folder is shown; the other keys of the
    // dictionary (monitoring, faults, commands) are not in the table.
    qInstallMessageHandler(quiet);
    w->showParameterFolder(root + QStringLiteral("/F"));
    settle();
    qInstallMessageHandler(nullptr);
    const QList<uint> shown = tableKeys(w);
    const QSet<uint> shownSet(shown.begin(), shown.end());
    QList<uint> hidden;
    for (auto it = Dat::instance()->records.constBegin(); it != Dat::instance()->records.constEnd(); ++it)
        // The model code is left out: its value switches the drive model.
        if (!shownSet.contains(it.key()) && it.key() != DriveKey::DriveModelCode)
            hidden << it.key();
    if (shown.isEmpty() || hidden.isEmpty())
        return 1;

    QStringList texts;
    for (int i = 0; i < 1000; ++i)
        texts << QString::number(i);

    const int half = kValues / 2;
    auto timeDirect = [&](const QList<uint> &keys) {
        timer.start();
        for (int i = 0; i < half; ++i)
            w->processRecvData(keys.at(i % keys.size()), texts.at(i % texts.size()), true);
        return double(timer.nsecsElapsed()) / half;
    };
    timeDirect(shown); // warm the item data
    const double shownNs = timeDirect(shown);
    const double hiddenNs = timeDirect(hidden);
    settle();

    // The whole path: the dispatcher's signal reaches the dictionary, then the
    // window; every other value is for a key the window does not show.
    MySubject *subject = MySubject::instance();
    timer.start();
    for (int i = 0; i < kValues; ++i) {
        const QList<uint> &keys = (i % 2) ? hidden : shown;
        emit subject->sigUpdateData(keys.at((i / 2) % keys.size()), texts.at(i % texts.size()), true);
    }
    const double pathNs = double(timer.nsecsElapsed()) / kValues;
    settle();

    out << QStringLiteral("ParameterWidget::processRecvData, key shown (%1 rows): %2 ns/value\n")
               .arg(shown.size())
               .arg(shownNs, 0, 'f', 0);
    out << QStringLiteral("ParameterWidget::processRecvData, key not shown (%1 keys): %2 ns/value\n")
               .arg(hidden.size())
               .arg(hiddenNs, 0, 'f', 0);
    out << QStringLiteral("MySubject::sigUpdateData into Dat and the window, %1 values, half not "
                          "shown: %2 ns/value\n")
               .arg(kValues)
               .arg(pathNs, 0, 'f', 0);
    return 0;
}
