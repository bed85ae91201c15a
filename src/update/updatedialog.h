#ifndef UPDATEDIALOG_H
#define UPDATEDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace Ui {
class UpdateDialog;
}

// Offers a newer published version: shows it with its date and change log,
// and on Update downloads the archive and its signature, verifies both,
// extracts into the staging folder and starts the update script, after
// which the program quits.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateDialog(QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // True when the primary source (or, when it does not answer, the fallback)
    // publishes a version newer than the installed one. Waits in
    // a local event loop, at most 1000 ms per source; failures go to the debug
    // log only.
    static bool checkForUpdate();

    // The same check, telling a failed check (no source answered) from a
    // result. Without a readable installed version file no source is asked
    // and the result is NoUpdate.
    enum class Check { Newer, NoUpdate, Unreachable };
    static Check checkSources();

    enum class Offer { NoUpdate, Shown, Busy, Unreachable };
    // The check and, when it finds a newer version, the dialog run modally
    // over `parent`. Both callers go through here, so a check or dialog that
    // is still open is never joined by a second one (Busy). Unreachable: no
    // source answered; the caller decides whether to say so.
    static Offer offerUpdate(QWidget *parent);
    static bool offerRunning();
    // While one lives, offerUpdate answers Busy: the outcome of the last
    // install is on screen and no update is offered over it.
    class OfferHold
    {
    public:
        OfferHold();
        ~OfferHold();
        OfferHold(const OfferHold &) = delete;
        OfferHold &operator=(const OfferHold &) = delete;

    private:
        bool wasBusy;
    };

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

    // The installed version file: "sys/version.json" in the program's folder,
    // the folder updates are staged in and installed into.
    static QString installedVersionFile();
    // The installed version's text; readable (if given) tells whether the
    // file could be read as a version file at all.
    static QString installedVersion(bool *readable = nullptr);
    // The staging folder of downloads: "Update" in the program's folder.
    static QString stagingFolder();
    // Empties and recreates it; refused when it is a symbolic link.
    static bool prepareStagingFolder(QString *why);
    static void emptyStagingFolder();
    // Checks the signature, extracts into the staging folder and checks that
    // the staged version is newer than the installed one (and equals
    // `announced` when that is given), then lists the files it staged for the
    // update script. False with the message for the user.
    static bool verifyAndStage(const QString &archivePath, const QByteArray &signature, const QString &announced,
                               QString *message);

    // Time a source is waited for.
    static constexpr int ReplyTimeoutMs = 1000;
    // Largest archive accepted.
    static constexpr qint64 MaxArchiveBytes = qint64(512) * 1024 * 1024;
    // Largest published version file accepted (one is a few hundred bytes);
    // a source that sends more has not answered.
    static constexpr qint64 MaxVersionFileBytes = 64 * 1024;

    struct Fetch
    {
        bool filled = false;
        bool answered = false;
    };
    // Fills the labels and the change log from one source and remembers it
    // as the download source.
    Fetch fetchVersionInfo(const QUrl &versionFileUrl, const QUrl &archiveUrl);

public slots:
    void updateVersionInfo();

private slots:
    void onUpdateButtonClicked();
    void onDownloadFinished(QNetworkReply *reply);
    void onSignatureFinished(QNetworkReply *reply);

private:
    void fail(const QString &text);
    static QString tooLargeText();
    void cancelDownload();
    void install(const QString &archivePath, const QByteArray &signature);

    Ui::UpdateDialog *ui;
    QUrl versionFileAddress;
    QUrl archiveAddress;
    QString announcedVersion;
    QPointer<QNetworkAccessManager> manager;
    QPointer<QNetworkReply> archiveReply;
    QPointer<QNetworkReply> signatureReply;
    std::unique_ptr<QSaveFile> archiveFile;
    QString writeError;
    bool archiveTooLarge = false;
};

#endif // UPDATEDIALOG_H
