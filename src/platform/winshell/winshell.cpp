#include "winshell.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

namespace {
// Created on first use and returned by reference, so the setter can replace it in place whatever
// the order of static initialisation.
WinShell::Starter &starterHook()
{
    static WinShell::Starter hook;
    return hook;
}

WinShell::Quitter &quitterHook()
{
    static WinShell::Quitter hook;
    return hook;
}

QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString WinShell::updateScriptName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("update_restart.bat");
#else
    return QStringLiteral("update_restart.sh");
#endif
}

QString WinShell::programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void WinShell::setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}

void WinShell::setStarter(Starter starter)
{
    starterHook() = std::move(starter);
}

void WinShell::setQuitter(Quitter quitter)
{
    quitterHook() = std::move(quitter);
}

void WinShell::quitApplication()
{
    if (quitterHook())
        quitterHook()();
    else
        QCoreApplication::quit();
}

namespace {
WinShell::Launch makeLaunch(const QString &way, const QString &program, const QStringList &arguments,
                            const QString &folder, int delay, quintptr window)
{
    WinShell::Launch launch;
    launch.way = way;
    launch.program = program;
    launch.arguments = arguments;
    launch.folder = folder;
    launch.quitDelayMs = delay;
    launch.window = window;
    return launch;
}
} // namespace

// Makes no system call: the version comes in as plain numbers, so the order can be worked out for
// any Windows version on any platform.
QList<WinShell::Launch> WinShell::windowsLaunches(const QString &folder, const QString &scriptPath, quintptr window,
                                                  bool known, unsigned major, unsigned minor)
{
    // The commands change to `folder` first and then name the script without its path, so the
    // script has to lie in that folder.
    const QString script = QFileInfo(scriptPath).fileName();
    // The outer quotes enclose the whole command for cmd, which strips them and keeps the inner
    // pairs. For C:\App and run.bat this gives /c "cd /d "C:\App" && "run.bat"". The /d switch
    // lets cd change the drive too.
    const QString text1 = QStringLiteral("/c \"cd /d \"%1\" && \"%2\"\"").arg(folder, script);
    const QString text2 = QStringLiteral("cd /d \"%1\" && %2").arg(folder, script);
    const QString text3 = QStringLiteral("start \"\" /D \"%1\" %2").arg(folder, script);
    // 6.1 counts as before, 6.2 and 10.0 do not. An unreadable version is treated like a newer
    // one.
    const bool beforeEight = known && (major < 6 || (major == 6 && minor < 2));
    QList<Launch> ways;
    if (beforeEight) {
        ways << makeLaunch(QStringLiteral("A1"), QStringLiteral("cmd.exe"), {text1}, folder, 1000, window);
        ways << makeLaunch(QStringLiteral("A2"), scriptPath, {}, folder, 1000, window);
    } else {
        ways << makeLaunch(QStringLiteral("B"), QStringLiteral("cmd.exe"), {text1}, folder, 500, window);
    }
    ways << makeLaunch(QStringLiteral("C1"), QStringLiteral("cmd.exe"), {QStringLiteral("/c"), text2}, folder, 1000,
                       window);
    ways << makeLaunch(QStringLiteral("C2"), scriptPath, {}, folder, 1000, window);
    // The folder is given through start's /D, so the launch has no working folder of its own. The
    // empty quotes fill the window title, which start takes from its first quoted argument.
    ways << makeLaunch(QStringLiteral("C3"), QStringLiteral("cmd"), {QStringLiteral("/c"), text3}, QString(), 1000,
                       window);
    return ways;
}

QList<WinShell::Launch> WinShell::scriptLaunches(const QString &folder, const QString &scriptPath, quintptr window,
                                                 const QStringList &options)
{
#ifdef Q_OS_WIN
    OSVERSIONINFOW info;
    ZeroMemory(&info, sizeof(info));
    info.dwOSVersionInfoSize = sizeof(info);
#pragma warning(suppress : 4996)
    const bool known = GetVersionExW(&info);
    QList<Launch> ways = windowsLaunches(folder, scriptPath, window, known, info.dwMajorVersion, info.dwMinorVersion);
    if (!options.isEmpty()) {
        const QString words = QLatin1Char(' ') + options.join(QLatin1Char(' '));
        for (Launch &launch : ways) {
            if (launch.arguments.isEmpty()) {
                launch.arguments = options;
                continue;
            }
            // Inside the outer quotes of a "/c \"...\"" command text.
            QString &text = launch.arguments.last();
            if (text.endsWith(QLatin1Char('"')))
                text.insert(text.size() - 1, words);
            else
                text += words;
        }
    }
    return ways;
#else
    // The script waits for this process to end before it swaps any file.
    return {makeLaunch(QStringLiteral("sh"), QStringLiteral("/bin/sh"),
                       QStringList{scriptPath} + options
                           + QStringList{QString::number(QCoreApplication::applicationPid())},
                       folder, 1000, window)};
#endif
}

int WinShell::startUpdateScript(const QString &folder, const QString &scriptPath, quintptr window,
                                const QStringList &options)
{
    for (const Launch &launch : scriptLaunches(folder, scriptPath, window, options)) {
        const bool started = starterHook() ? starterHook()(launch) : startForReal(launch);
        qDebug().noquote() << "Update script, way" << launch.way << (started ? "started" : "failed");
        if (started)
            return launch.quitDelayMs;
    }
    return -1;
}

bool WinShell::startForReal(const Launch &launch)
{
#ifdef Q_OS_WIN
    // These strings must outlive the shell calls below, which receive pointers into them.
    const std::wstring folder = QDir::toNativeSeparators(launch.folder).toStdWString();
    const std::wstring program = QDir::toNativeSeparators(launch.program).toStdWString();
    // Joining adds no quotes, so an argument for the shell calls must already carry its own.
    const std::wstring parameters = launch.arguments.join(QLatin1Char(' ')).toStdWString();
    HWND hwnd = reinterpret_cast<HWND>(launch.window);
    if (launch.way == QLatin1String("A1") || launch.way == QLatin1String("A2")) {
        const HINSTANCE result = ShellExecuteW(hwnd, L"open", program.c_str(),
                                               parameters.empty() ? nullptr : parameters.c_str(), folder.c_str(),
                                               SW_HIDE);
        // ShellExecuteW reports success as a value above 32; the result is not a real handle.
        return reinterpret_cast<INT_PTR>(result) > 32;
    }
    if (launch.way == QLatin1String("B")) {
        SHELLEXECUTEINFOW info;
        ZeroMemory(&info, sizeof(info));
        info.cbSize = sizeof(info);
        info.fMask = 0;
        info.hwnd = hwnd;
        // "runas" asks for elevation. If the user declines, the call returns false and
        // startUpdateScript goes on to C1.
        info.lpVerb = L"runas";
        info.lpFile = program.c_str();
        info.lpParameters = parameters.c_str();
        info.lpDirectory = folder.c_str();
        info.nShow = SW_HIDE;
        return ShellExecuteExW(&info);
    }
#endif
    // Used for the C ways on Windows and for every launch elsewhere. Detached, so the script keeps
    // running after this program has ended.
    return QProcess::startDetached(launch.program, launch.arguments, launch.folder);
}
