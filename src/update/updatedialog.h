#ifndef UPDATEDIALOG_H
#define UPDATEDIALOG_H

#include <QString>
#include <QUrl>

// The update check against the published version files. (The dialog that
// downloads and installs an update joins this class later.)
class UpdateDialog
{
public:
    // True when the primary source (or, when it does not answer, the fallback)
    // publishes a version newer than the one in "./sys/version.json". Waits in
    // a local event loop, at most 1000 ms per source; failures go to the debug
    // log only.
    static bool checkForUpdate();

    struct RemoteCheck
    {
        bool newer = false;
        bool answered = false;
    };
    // Asks one source for its version file and compares its "version" with
    // `localVersion` (already trimmed).
    static RemoteCheck isRemoteVersionNewer(const QString &localVersion, const QUrl &versionFileUrl);

    // The two sources' version-file and archive addresses from the settings;
    // empty when the configured base address is not acceptable.
    static QUrl primaryVersionUrl();
    static QUrl primaryArchiveUrl();
    static QUrl fallbackVersionUrl();
    static QUrl fallbackArchiveUrl();

    // True when `remote` compares greater than `local` as version numbers.
    static bool isNewerVersion(const QString &remote, const QString &local);

    // Time a source is waited for.
    static constexpr int ReplyTimeoutMs = 1000;

private:
    UpdateDialog() = delete;
};

#endif // UPDATEDIALOG_H
