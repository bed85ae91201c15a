#include "dat.h"
#include "mainwindow.h"
#include "modbusprotocol.h"
#include "mytools.h"
#include "parameterwidget.h"
#include "updateoutcome.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QNetworkProxyFactory>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

// For the start-up check under a real X server: with MVDRIVER_SCREENSHOT set
// to a file name, the program saves a picture of its main window once it has
// settled and quits.
void scheduleScreenshot(MainWindow *window)
{
    const QString path = qEnvironmentVariable("MVDRIVER_SCREENSHOT");
    if (path.isEmpty())
        return;
    // A bare X server has no window manager to carry out the maximise.
    if (QScreen *screen = window->screen()) {
        if (window->size() != screen->availableGeometry().size())
            window->setGeometry(screen->availableGeometry());
    }
    QTimer::singleShot(1500, window, [window, path] {
        const bool saved = window->grab().save(path);
        qDebug() << "Screenshot" << path << (saved ? "saved" : "not saved");
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

// The plain Unix event dispatcher costs the poll chain less per transaction
// than glib's. Only a GTK platform theme needs glib's loop (its native
// dialogs run on it), so glib stays when one is asked for or installed.
void usePlainEventDispatcher()
{
    if (qEnvironmentVariableIsSet("QT_NO_GLIB"))
        return;
    const QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    if (theme.contains(QLatin1String("gtk"), Qt::CaseInsensitive))
        return;
    if (theme.isEmpty()) {
        const QDir themes(QLibraryInfo::location(QLibraryInfo::PluginsPath)
                          + QStringLiteral("/platformthemes"));
        if (!themes.entryList({QStringLiteral("*gtk*")}, QDir::Files).isEmpty())
            return;
    }
    qputenv("QT_NO_GLIB", "1");
}

} // namespace

int main(int argc, char *argv[])
{
    qDebug() << "main.cpp";

    MyTools::useHighDpiScaling();

    usePlainEventDispatcher();
    QApplication app(argc, argv);
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    // An install that did not finish is put back by the update script before
    // anything reads the files; the script starts the program again.
    if (UpdateOutcome::handOverUnfinishedInstall(QCoreApplication::arguments()))
        return 0;

    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);

    // The engines and the parameter window's hooks must be in place before
    // the dictionary creates the value dispatcher and the link settings.
    ModbusProtocol::connectToDispatcher();
    ParameterWidget::installHooks();
    Dat *dat = Dat::instance();
    dat->init();

    // Lives for the whole run; never deleted.
    auto *window = new MainWindow;
    window->showMaximized();
    scheduleScreenshot(window);
    UpdateOutcome::tellUser(window, QCoreApplication::arguments());

    return app.exec();
}
