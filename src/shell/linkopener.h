#ifndef LINKOPENER_H
#define LINKOPENER_H

#include <QString>
#include <QUrl>

#include <functional>

// Hands addresses and local files to the desktop's default handler. Every
// place that opens something in the browser or the file manager goes through
// here, so a test can capture what would have been opened.
class LinkOpener
{
public:
    using Opener = std::function<bool(const QUrl &)>;

    // Replaces QDesktopServices::openUrl; an empty function restores it.
    static void setOpener(Opener opener);
    // Opens the address; false (and nothing opened) for an empty or invalid one.
    static bool open(const QUrl &url);

    // The program's folder (QCoreApplication::applicationDirPath unless a test
    // set another; empty text restores that).
    static QString programFolder();
    static void setProgramFolder(const QString &folder);
    // A path below the program's folder; `relativePath` may start with "./".
    static QString programPath(const QString &relativePath);

private:
    LinkOpener() = delete;
};

#endif // LINKOPENER_H
