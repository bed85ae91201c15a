/*
 * Prepares what a test stands on: its own folder, the program's dictionaries and font, and a
 * window filling the screen. The folder has to be entered before anything uses a relative path,
 * since the dictionaries are copied into whatever folder is current.
 */
#include "testmain.h"

#include <QFile>
#include <QFont>
#include <QScreen>
#include <QWidget>

namespace TestEnv {

bool enterWorkFolder(QTemporaryDir &dir)
{
    if (!dir.isValid())
        return false;
    QDir work(dir.path());
    if (!work.mkpath(QStringLiteral("sys")) || !work.mkpath(QStringLiteral("xdg")))
        return false;
    qputenv("XDG_CONFIG_HOME", work.filePath(QStringLiteral("xdg")).toLocal8Bit());
    return QDir::setCurrent(dir.path());
}

QString sourceDir()
{
    return qEnvironmentVariable("MVDRIVER_SOURCE_DIR");
}

QString appDir()
{
    return qEnvironmentVariable("MVDRIVER_APP_DIR");
}

bool copyProgramDictionaries()
{
    const QString app = appDir();
    for (const char *file : {"MVDriver.dat", "instruction.dat"}) {
        // QFile::copy does not overwrite, so a second call in the same folder returns false.
        if (!QFile::copy(app + QLatin1Char('/') + QLatin1String(file), QLatin1String(file)))
            return false;
    }
    return true;
}

void useProgramFont()
{
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

bool showFillingScreen(QWidget *window)
{
    window->showMaximized();
    // The geometry is set by hand in case nothing carries out the maximise.
    if (QScreen *screen = window->screen())
        window->setGeometry(screen->availableGeometry());
    return QTest::qWaitForWindowExposed(window);
}

} // namespace TestEnv
