#include "testmain.h"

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

} // namespace TestEnv
