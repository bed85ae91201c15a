#ifndef WINSHELL_H
#define WINSHELL_H

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Starting the update script and ending the program, behind one seam.
class WinShell
{
public:
    // One way of starting the script, in the order they are tried.
    struct Launch
    {
        QString way;         // "A1", "A2", "B", "C1", "C2", "C3" on Windows; "sh" elsewhere
        QString program;
        QStringList arguments;
        QString folder;      // working folder; empty: none
        int quitDelayMs = 1000;
        quintptr window = 0; // the asking window's handle, for the shell calls
    };

    // "update_restart.bat" on Windows, "update_restart.sh" elsewhere.
    static QString updateScriptName();

    // The folder of the installed program: the executable's folder, unless a
    // test has set another one.
    static QString programFolder();
    static void setProgramFolder(const QString &folder);

    // The ways of starting `scriptPath` from `folder`, in order; `options`
    // (fixed words of ours, never outside text) go before the process id.
    static QList<Launch> scriptLaunches(const QString &folder, const QString &scriptPath, quintptr window,
                                        const QStringList &options = QStringList());
    // The Windows order for a reported version (`known` false: the version
    // could not be read): before 6.2 the two "open" calls, otherwise the
    // elevated start, then the three process fallbacks.
    static QList<Launch> windowsLaunches(const QString &folder, const QString &scriptPath, quintptr window, bool known,
                                         unsigned major, unsigned minor);

    // Tries the ways in order; the quit delay of the first that started, -1
    // when none did. Every way tried is written to the debug log.
    static int startUpdateScript(const QString &folder, const QString &scriptPath, quintptr window,
                                 const QStringList &options = QStringList());

    // Ends the program (QCoreApplication::quit unless replaced).
    static void quitApplication();

    using Starter = std::function<bool(const Launch &)>;
    using Quitter = std::function<void()>;
    // Null restores the real one.
    static void setStarter(Starter starter);
    static void setQuitter(Quitter quitter);

private:
    static bool startForReal(const Launch &launch);
};

#endif // WINSHELL_H
