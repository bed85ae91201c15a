// CPU of the whole program while it polls the simulated drive at 115200 baud
// (paced line, the link dialog's line settings): the real main window on the sample dictionary,
// the parameter window on the monitoring folder D00, the control panel with
// its watch list open, the motor ramping so the values keep changing. The
// figure is the process's own CPU time (getrusage, the simulator is another
// process) over the measuring time, in percent of one core; beside it the
// values per second the engine delivered and the window's repaints per second.
#include "benchcommon.h"
#include "commsettingdialog.h"
#include "controlpanelwidget.h"
#include "dat.h"
#include "drivefunctionkeys.h"
#include "drivesimprocess.h"
#include "gvar.h"
#include "linkfixture.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "modbusprotocol.h"
#include "monitortableview.h"
#include "myinifile.h"
#include "mymessagebox.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <QHash>
#include <QStatusBar>

#include <sys/resource.h>

namespace {

using BenchCommon::quiet;
using BenchCommon::runEvents;

constexpr int kBaud = 115200;
constexpr int kDefaultSeconds = 20;

const QList<uint> kWatchKeys = {DriveKey::OutputFrequency, DriveKey::OutputCurrent,
                                DriveKey::BusVoltage,      DriveKey::StatusWord,
                                DriveKey::TargetFrequency, DriveKey::OutputVoltage};

bool waitFor(const std::function<bool()> &done, int ms)
{
    // The condition is tested before each wait, so one that already holds costs no time. Events
    // run for 20 ms between tests, which lets the condition depend on signals and timers; a
    // time-out may therefore be noticed slightly after the limit.
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        runEvents(20);
    }
    return true;
}

double cpuSeconds()
{
    // User and system time are added, each given as whole seconds plus microseconds: 1 s and
    // 500000 us make 1.5. The figure covers all threads of the process, so differences of it can
    // exceed the elapsed time.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec
        + usage.ru_stime.tv_usec / 1e6;
}

// Counts the paint events of a few widgets (an application-wide filter: a
// scroll area's viewport filter would see them only after its own).
class PaintCounter : public QObject
{
public:
    // The keys are also the list of watched widgets. The filter counts just the objects already
    // present, so each widget must be inserted with 0 before the filter is installed.
    QHash<const QObject *, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paints.contains(watched))
            ++paints[watched];
        // The base class returns false, so the event goes on to its receiver and counting does not
        // change the painting.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    int seconds = kDefaultSeconds;
    // toInt() gives 0 for text that is not a number, so such an argument, like zero or a negative
    // one, leaves the default of 20 seconds.
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0)
        seconds = QByteArray(argv[1]).toInt();

    QTemporaryDir dir;
    // The order matters: the relative path is resolved against the current folder, so the work
    // folder must be entered before the subfolder is made.
    if (!BenchCommon::enterWorkFolder(dir, MVDRIVER_DRIVESIM) || !QDir().mkpath(QStringLiteral("xdg")))
        return 1;
    // Set before the application object exists, so that settings Qt keeps under the user's
    // configuration folder go to the temporary one from the start.
    qputenv("XDG_CONFIG_HOME", QDir(dir.path()).filePath(QStringLiteral("xdg")).toLocal8Bit());
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const QString appDir = QStringLiteral(MVDRIVER_APP_DIR);
    for (const char *file : {"MVDriver.dat", "instruction.dat"}) {
        // The target name is relative and lands in the work folder. QFile::copy does not
        // overwrite, so a file already there would also end the run here.
        if (!QFile::copy(appDir + QLatin1Char('/') + QLatin1String(file), QLatin1String(file))) {
            out << "no " << file << " in " << appDir << '\n';
            return 1;
        }
    }
    writeIniValue(QStringLiteral("./sys/sys.ini"), QStringLiteral("/sys/language"),
                  QStringLiteral("English"));
    // The entries are numbered from 1, and the keys are written as upper-case hexadecimal without
    // a prefix: 0x20810a would become 20810A.
    for (int i = 0; i < kWatchKeys.size(); ++i)
        writeIniValue(QStringLiteral("./sys/sys.ini"), QStringLiteral("MonitorAddress/%1").arg(i + 1),
                      QString::number(kWatchKeys.at(i), 16).toUpper());
    ParameterWidget::setParametersBaseDir(appDir + QStringLiteral("/sys/parameters"));

    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    // Message boxes are answered with Ok at once and links are reported as opened, so nothing
    // waits for a user during the run.
    MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
    LinkOpener::setOpener([](const QUrl &) { return true; });
    qInstallMessageHandler(quiet);

    ModbusProtocol::connectToDispatcher();
    ParameterWidget::installHooks();
    Dat::instance()->init();

    DriveSimProcess sim;
    // The dictionary copied above is passed by its absolute path, so it does not depend on the
    // simulator's own working folder.
    if (!sim.start(QDir::current().absoluteFilePath(QStringLiteral("MVDriver.dat")),
                   {QStringLiteral("--baud"), QString::number(kBaud),
                    QStringLiteral("--die-with-parent")})) {
        out << "drive simulator: " << sim.errorString() << '\n';
        return 1;
    }

    auto *window = new MainWindow;
    window->setGeometry(0, 0, 1600, 900);
    window->show();
    runEvents(200);

    window->findChild<QAction *>(QStringLiteral("actionParameter"))->trigger();
    ParameterWidget *parameters = ParameterWidget::instance();
    if (!window->subWindowForIdentity(QStringLiteral("Parameter"))) {
        out << "parameter window did not open\n";
        return 1;
    }
    window->findChild<QPushButton *>(QStringLiteral("pushButtonControlPanel"))->click();

    CommSettingDialog *dialog = CommSettingDialog::instance();
    LinkFixture::dismissWhenShown(dialog, &app);
    if (!LinkFixture::connectTo(dialog, sim.portName(), kBaud)) {
        out << "no link to " << sim.portName() << '\n';
        return 1;
    }
    // The folder looked up below belongs to the MV200 model, so the run goes on only after the
    // drive has reported that model.
    if (!waitFor([] { return GVar::instance()->driveModel == QLatin1String("MV200"); }, 15000)) {
        out << "the drive did not tell its model\n";
        return 1;
    }

    const QString d00 =
        QFileInfo(ParameterWidget::parametersBaseDir() + QStringLiteral("/MV200/D/D00"))
            .absoluteFilePath();
    QModelIndex item;
    // Each try assigns the result to item, so after a successful wait it holds the index that was
    // found. Repeating the search allows for a tree that is still being filled.
    if (!waitFor([&] { return (item = parameters->findTreeItemByPath(QModelIndex(), d00)).isValid(); },
                 10000)) {
        out << "no folder D00\n";
        return 1;
    }
    auto *tree = parameters->findChild<QTreeView *>(QStringLiteral("treeViewParameter"));
    // Walks from the folder's parent up to the top level, where parent() returns an invalid index,
    // so that the selected folder becomes visible.
    for (QModelIndex p = item.parent(); p.isValid(); p = p.parent())
        tree->expand(p);
    tree->setCurrentIndex(item);
    // No mouse event is sent to the tree, so the click handler is called directly after the
    // selection.
    parameters->onTreeItemClicked(item);

    // A slow ramp keeps the output values changing while the figure is taken.
    GVar::instance()->writeData(DriveKey::AccTime1, 600);
    // The ramp time and the target are written ahead of the run command, so the start is requested
    // with both already handed over. The two seconds that follow keep the start of the run out of
    // the measurement.
    GVar::instance()->writeData(DriveKey::TargetFrequency, 5000);
    GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::ForwardRun);
    runEvents(2000);

    int delivered = 0;
    // Counts each delivery signal whatever its success flag says, so the reported rate includes
    // failed reads as well as good ones.
    QObject::connect(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData,
                     [&delivered](uint, ushort, const QByteArray &, bool) { ++delivered; });
    PaintCounter painted;
    // Scroll areas paint their content on the viewport, so the viewport and not the view itself is
    // the object to count.
    const QWidget *parameterTable =
        parameters->findChild<QTableView *>(QStringLiteral("tableViewParameters"))->viewport();
    const QWidget *watchList =
        ControlPanelWidget::instance()->findChild<MonitorTableView *>()->viewport();
    const QWidget *statusBar = window->statusBar();
    for (const QWidget *widget : {parameterTable, watchList, statusBar})
        painted.paints.insert(widget, 0);
    app.installEventFilter(&painted);

    // CPU time is read just before the clock starts and just after it is read, so both figures
    // cover practically the same span.
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    runEvents(seconds * 1000);
    // The rates are divided by the time that really passed and not by the requested seconds,
    // because running events may take a little longer.
    const double wall = clock.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    // The counters are copied before the motor is stopped, since events processed from there on
    // would still raise them.
    const int deliveredWhileMeasuring = delivered;
    QHash<const QObject *, int> paints = painted.paints;
    app.removeEventFilter(&painted);
    // The link state is taken at the end of the measurement but judged after printing: a lost link
    // still shows its figures, yet the program returns 1.
    const bool connected = dialog->connectionState == ConnectionState::Connected;

    // Events run for another 200 ms so that the stop command can go out before the link is closed.
    GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::CoastStop);
    runEvents(200);
    qInstallMessageHandler(nullptr);
    // Two seconds of CPU time over 20 seconds of wall time give 10.0 %. With several busy threads
    // the figure may pass 100.
    out << "cpu while polling at " << kBaud << " baud, parameter window, watch list, control panel: "
        << QString::number(100.0 * cpu / wall, 'f', 1) << " % of a core\n";
    out << "values delivered: " << QString::number(deliveredWhileMeasuring / wall, 'f', 0) << " /s\n";
    out << "repaints of the parameter table: "
        << QString::number(paints.value(parameterTable) / wall, 'f', 1) << " /s\n";
    out << "repaints of the watch list: "
        << QString::number(paints.value(watchList) / wall, 'f', 1) << " /s\n";
    out << "repaints of the status bar: "
        << QString::number(paints.value(statusBar) / wall, 'f', 1) << " /s\n";
    if (!connected) {
        out << "the link was lost while measuring\n";
        return 1;
    }
    // The state is read afresh because events have run since connected was taken, and the link may
    // have dropped in between.
    if (dialog->connectionState == ConnectionState::Connected)
        dialog->onOpenCloseButtonClicked();
    sim.stop();
    return 0;
}
