/*
 * Opens URLs and resolves paths inside the program folder. Both the opener and the folder can be
 * replaced for the whole process; without a replacement, QDesktopServices and the application's
 * own folder serve.
 */
#include "linkopener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

namespace {
LinkOpener::Opener &opener()
{
    static LinkOpener::Opener handler;
    return handler;
}

QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

void LinkOpener::setOpener(Opener handler)
{
    opener() = std::move(handler);
}

bool LinkOpener::open(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid())
        return false;
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

QString LinkOpener::programFolder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void LinkOpener::setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString LinkOpener::programPath(const QString &relativePath)
{
    QString path = relativePath;
    // With the folder /opt/app, "./pdf" becomes /opt/app/pdf; an absolute path would ignore the
    // folder.
    if (path.startsWith(QLatin1String("./")))
        path.remove(0, 2);
    return QDir::cleanPath(QDir(programFolder()).filePath(path));
}
