/*
 * Looks for a newer published version and takes it from download to a started update script. The
 * static functions compare the installed version with the primary source, then with the fallback
 * when the primary gives no answer, and offerUpdate opens the dialog on a newer one. The dialog
 * asks the sources again for its texts, and a click starts a chain of handlers: archive,
 * signature, verifyAndStage, script start, quit. A step begins after the one before it succeeded;
 * a failure ends in fail(), which allows another try. Version files are awaited in local event
 * loops, so other program code can run meanwhile, which offerBusy accounts for.
 */
#include "updatedialog.h"
#include "ui_updatedialog.h"

#include "mylinguist.h"
#include "mymessagebox.h"
#include "updateverifier.h"
#include "webaddress.h"
#include "winshell.h"
#include "ziphelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QTimer>
#include <QVersionNumber>

namespace {

const QString PrimaryVersionPath = QStringLiteral("/Download/software/MC/MVDriverUpdate/version.json");
const QString PrimaryArchivePath = QStringLiteral("/Download/software/MC/MVDriverUpdate/MVDriver.zip");
const QString FallbackVersionPath = QStringLiteral("/MorvuConverter/main/version.json");
const QString FallbackArchivePath = QStringLiteral("/MorvuConverter/main/MVDriver.zip");
const QString ArchiveName = QStringLiteral("MVDriver.zip");
// The files the verified archive staged, one relative name a line; the
// update script installs these and nothing else of the staging folder.
const QString StagedListName = QStringLiteral("MVDriver.zip.files");
// Used twice: a signature reply is aborted once more than this has been received, and at most one
// byte more than this is read from it.
const qint64 MaxSignatureBytes = 4096;

// Shared by offerUpdate and OfferHold, and needed because their nested event loops let a second
// call in. A plain bool is enough as long as these run on the GUI thread.
bool offerBusy = false;

// Message boxes guess the text format; a server's text must never be taken
// as markup.
QString plainForBox(const QString &text)
{
    // Conversion escapes the markup characters, so a text like "<b>x</b>" appears with its tags
    // spelled out. Text that would not be guessed as rich goes through unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

// The answer of one source. A reply that was refused, late or not a JSON object leaves answered
// false and object empty, so callers test answered before they read a value.
struct VersionFileReply
{
    bool answered = false;
    QJsonObject object;
};

QString errorName(QNetworkReply::NetworkError error)
{
    // valueToKey gives null for a value without a key in the enum; the number is logged then.
    const char *key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return key ? QString::fromLatin1(key) : QString::number(int(error));
}

// One GET of a published version file, waited for in a local event loop.
// Each call owns its manager, so calls made from inside another call's loop
// share nothing with it.
VersionFileReply fetchVersionFile(const QUrl &url, bool logNetworkError)
{
    VersionFileReply result;
    if (!WebAddress::isAcceptable(url))
        return result; // WebAddress::configured has said why

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "MorvuConverter");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager.get(request);
    // A version file is a few hundred bytes: the reply holds at most one
    // byte over the cap, and a source that sends more has not answered.
    reply->setReadBufferSize(UpdateDialog::MaxVersionFileBytes + 1);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool tooLarge = false;
    // Runs on the headers, on arriving data and once more after the loop. An announced length over
    // the cap ends the wait before the body is in; the count of waiting bytes covers a reply
    // without a length. With a cap of 65536 the buffer may hold 65537 bytes, so the comparison can
    // become true; a buffer of exactly the cap could not show an excess.
    const auto checkSize = [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if ((length.isValid() && length.toLongLong() > UpdateDialog::MaxVersionFileBytes)
            || reply->bytesAvailable() > UpdateDialog::MaxVersionFileBytes) {
            tooLarge = true;
            loop.quit();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, checkSize);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, checkSize);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(UpdateDialog::ReplyTimeoutMs);
    // A reply that had already finished would not emit finished again, and the loop would then run
    // until the timer ends it.
    if (!reply->isFinished())
        loop.exec();
    // Data that came in together with the end of the reply is measured here, since the loop may
    // have quit before checkSize saw it.
    if (!tooLarge)
        checkSize();
    if (tooLarge) {
        qDebug().noquote() << "Update check: the version file at" << url.toString() << "is larger than"
                           << UpdateDialog::MaxVersionFileBytes << "bytes; refused";
        reply->abort();
        reply->deleteLater();
        return result;
    }

    // Not finished in time: abandoned. A body that has not fully arrived is
    // never taken as an answer, even when its first part happens to parse.
    if (!reply->isFinished())
        reply->abort();
    // A reply aborted for lateness arrives here too, because abort() sets an operation-canceled
    // error on it.
    if (reply->error() != QNetworkReply::NoError) {
        if (logNetworkError)
            qDebug().noquote() << "Update check network error:" << errorName(reply->error());
        reply->deleteLater();
        return result;
    }
    // With the manual redirect policy a 302 finishes without a network error, so the status has to
    // be tested as well. A reply without a status gives 0 and is refused too.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    if (status < 200 || status > 299)
        return result; // a redirect is not followed and is no answer

    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return result;
    // An object without a "version" member still counts as an answer; its version then reads as an
    // empty text.
    result.answered = true;
    result.object = doc.object();
    return result;
}

} // namespace

QUrl UpdateDialog::primaryVersionUrl()
{
    return WebAddress::joined(WebAddress::configured(WebAddress::UpdatePrimaryKey, WebAddress::UpdatePrimaryDefault),
                              PrimaryVersionPath);
}

QUrl UpdateDialog::primaryArchiveUrl()
{
    return WebAddress::joined(WebAddress::configured(WebAddress::UpdatePrimaryKey, WebAddress::UpdatePrimaryDefault),
                              PrimaryArchivePath);
}

QUrl UpdateDialog::fallbackVersionUrl()
{
    return WebAddress::joined(WebAddress::configured(WebAddress::UpdateFallbackKey, WebAddress::UpdateFallbackDefault),
                              FallbackVersionPath);
}

QUrl UpdateDialog::fallbackArchiveUrl()
{
    return WebAddress::joined(WebAddress::configured(WebAddress::UpdateFallbackKey, WebAddress::UpdateFallbackDefault),
                              FallbackArchivePath);
}

bool UpdateDialog::isNewerVersion(const QString &remote, const QString &local)
{
    // Compares number by number, so 1.10 is newer than 1.9, where a text comparison would say the
    // opposite. A suffix is ignored: 2.1-beta counts as 2.1. Text that does not start with a
    // number gives a null version, which is not greater than a real one, so a garbled remote
    // version offers nothing.
    return QVersionNumber::fromString(remote.trimmed()) > QVersionNumber::fromString(local.trimmed());
}

UpdateDialog::RemoteCheck UpdateDialog::isRemoteVersionNewer(const QString &localVersion, const QUrl &versionFileUrl)
{
    RemoteCheck check;
    const VersionFileReply reply = fetchVersionFile(versionFileUrl, true);
    if (!reply.answered)
        return check;
    // Answered and newer are kept apart so that checkSources can tell an old version from a silent
    // source.
    check.answered = true;
    check.newer = isNewerVersion(reply.object.value(QStringLiteral("version")).toString(), localVersion);
    return check;
}

UpdateDialog::Check UpdateDialog::checkSources()
{
    bool readable = false;
    // A readable file without a version gives an empty text, and a published version such as 1.0
    // then counts as newer. A missing or broken file stops the check instead.
    const QString localVersion = installedVersion(&readable);
    if (!readable)
        return Check::NoUpdate; // nothing to compare with; no source is asked

    RemoteCheck result = isRemoteVersionNewer(localVersion, primaryVersionUrl());
    // The fallback stands in for silence, not for an older result: a primary that answers with the
    // installed version settles the check. When both stay silent the wait can reach about two
    // seconds, 1000 ms for each.
    if (!result.answered)
        result = isRemoteVersionNewer(localVersion, fallbackVersionUrl());
    if (!result.answered)
        return Check::Unreachable;
    return result.newer ? Check::Newer : Check::NoUpdate;
}

bool UpdateDialog::checkForUpdate()
{
    return checkSources() == Check::Newer;
}

UpdateDialog::Offer UpdateDialog::offerUpdate(QWidget *parent)
{
    // The check waits in a local event loop and the dialog runs its own, so
    // the other caller can come in while either runs.
    if (offerBusy) {
        qDebug().noquote() << "Update check already running";
        return Offer::Busy;
    }
    // Set before checkSources, whose event loop can already deliver a second request. It stays set
    // until the dialog has closed, so both returns below the check pass through the reset.
    offerBusy = true;
    Offer offer = Offer::NoUpdate;
    const Check check = checkSources();
    if (check == Check::Newer) {
        // The constructor fetches the version file anew, so the texts shown come from that second
        // request and not from the check just made.
        UpdateDialog dialog(parent);
        dialog.exec();
        offer = Offer::Shown;
    } else if (check == Check::Unreachable) {
        offer = Offer::Unreachable;
    }
    offerBusy = false;
    return offer;
}

bool UpdateDialog::offerRunning()
{
    return offerBusy;
}

UpdateDialog::OfferHold::OfferHold()
    : wasBusy(offerBusy)
{
    // The earlier value is put back on destruction rather than false, so a hold created while an
    // offer is running does not end that offer's busy state early.
    offerBusy = true;
}

UpdateDialog::OfferHold::~OfferHold()
{
    offerBusy = wasBusy;
}

QString UpdateDialog::installedVersion(bool *readable)
{
    // The result is empty both for an unreadable file and for one without a version; callers that
    // need to tell these apart pass readable. For example, a file holding {} gives readable true
    // and an empty text.
    QFile file(installedVersionFile());
    if (readable)
        *readable = false;
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return QString();
    if (readable)
        *readable = true;
    return doc.object().value(QStringLiteral("version")).toString().trimmed();
}

QString UpdateDialog::installedVersionFile()
{
    return WinShell::programFolder() + QStringLiteral("/sys/version.json");
}

QString UpdateDialog::stagingFolder()
{
    return WinShell::programFolder() + QStringLiteral("/Update");
}

// ---------------------------------------------------------------- dialog

UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UpdateDialog)
{
    ui->setupUi(this);
    // Defaults in case neither source answers below: the archive address then still points at the
    // primary source.
    versionFileAddress = primaryVersionUrl();
    archiveAddress = primaryArchiveUrl();
    setWindowTitle(tr("Update"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Waits for the sources inside the constructor, so the dialog appears after the answer or the
    // timeouts, with its labels already filled.
    updateVersionInfo();

    ui->pushButtonUpdate->setFocus();
    ui->pushButtonUpdate->setDefault(true);
    connect(ui->pushButtonUpdate, &QPushButton::clicked, this, &UpdateDialog::onUpdateButtonClicked);
    connect(ui->pushButtonClose, &QPushButton::clicked, this, &UpdateDialog::reject);
    // Closing abandons a running download; nothing of it is kept.
    connect(this, &QDialog::rejected, this, &UpdateDialog::cancelDownload);
}

UpdateDialog::~UpdateDialog()
{
    // Must come before the ui is deleted: the reply handlers write to the progress bar and the
    // button, and cancelDownload disconnects them.
    cancelDownload();
    delete ui;
}

UpdateDialog::Fetch UpdateDialog::fetchVersionInfo(const QUrl &versionFileUrl, const QUrl &archiveUrl)
{
    // Nothing is touched until the source has answered, so a silent primary leaves the labels and
    // addresses as they were for the fallback.
    Fetch fetch;
    const VersionFileReply reply = fetchVersionFile(versionFileUrl, false);
    if (!reply.answered)
        return fetch;
    const QJsonObject object = reply.object;
    // Server texts are shown as plain text only (the labels are plain-text labels).
    announcedVersion = object.value(QStringLiteral("version")).toString();
    ui->labelLatestVersion->setText(announcedVersion);
    if (object.contains(QStringLiteral("release_date")))
        ui->labelReleaseDate->setText(object.value(QStringLiteral("release_date")).toString());
    const bool chinese = MyLinguist::instance()->currentLanguage() == QLatin1String("Chinese");
    ui->textEditChangelog->setPlainText(
        object.value(chinese ? QStringLiteral("changelog_cn") : QStringLiteral("changelog_en")).toString());
    // Both addresses change together, so the archive is taken from the same source whose version
    // and change log are on screen.
    versionFileAddress = versionFileUrl;
    archiveAddress = archiveUrl;
    fetch.filled = fetch.answered = true;
    return fetch;
}

void UpdateDialog::updateVersionInfo()
{
    if (!fetchVersionInfo(primaryVersionUrl(), primaryArchiveUrl()).answered)
        fetchVersionInfo(fallbackVersionUrl(), fallbackArchiveUrl());
}

QString UpdateDialog::tooLargeText()
{
    // The download window's words for the same cap.
    return tr("Failed to download update files: %1")
        .arg(QCoreApplication::translate("Downloader", "the download is larger than %1 MB")
                 .arg(MaxArchiveBytes / 1048576));
}

void UpdateDialog::fail(const QString &text)
{
    // Callers clean up before they come here. The text may hold a server's words or a path, hence
    // plainForBox; enabling the button afterwards makes a retry possible.
    MyMessageBox::critical(this, tr("Error"), plainForBox(text), QMessageBox::Ok);
    ui->pushButtonUpdate->setEnabled(true);
}

void UpdateDialog::cancelDownload()
{
    // Called on a new click, on closing and from the destructor, so it must cope with there being
    // no download. At most one of the two replies is normally running, as the signature is
    // requested after the archive has finished.
    for (QNetworkReply *reply : {archiveReply.data(), signatureReply.data()}) {
        if (!reply)
            continue;
        // Disconnecting has to come before abort(), which emits finished. The finished handlers
        // would otherwise report a failure for a download the user has just closed.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    archiveReply = nullptr;
    signatureReply = nullptr;
    if (archiveFile) {
        // QSaveFile writes to a temporary file until commit(), so cancelling leaves no partial
        // MVDriver.zip under its final name.
        archiveFile->cancelWriting();
        archiveFile.reset();
    }
}

bool UpdateDialog::prepareStagingFolder(QString *why)
{
    const QString folder = stagingFolder();
    const QFileInfo info(folder);
    // Tested before anything is removed, because removal through a link would empty the folder it
    // points to. isSymLink also catches a link whose target is gone, for which exists() is false.
    if (info.isSymLink()) {
        *why = QStringLiteral("staging folder is a symbolic link: ") + folder;
        return false;
    }
    // A plain file that sits where the folder belongs is removed as well; mkpath would fail on it.
    if (info.exists() && !(info.isDir() ? QDir(folder).removeRecursively() : QFile::remove(folder))) {
        *why = QStringLiteral("cannot empty ") + folder;
        return false;
    }
    if (!QDir().mkpath(folder)) {
        *why = QStringLiteral("cannot create ") + folder;
        return false;
    }
    // Hidden and system entries are named explicitly because the default filter of isEmpty passes
    // over them. A leftover file would otherwise end up beside the files of the new archive.
    if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        *why = QStringLiteral("cannot empty ") + folder;
        return false;
    }
    return true;
}

void UpdateDialog::emptyStagingFolder()
{
    // Used after a failure, so no result is reported. A linked folder is left untouched, as in
    // prepareStagingFolder.
    const QString folder = stagingFolder();
    if (!QFileInfo(folder).isSymLink())
        QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

void UpdateDialog::onUpdateButtonClicked()
{
    ui->pushButtonUpdate->setEnabled(false);
    ui->progressBar->setValue(0);
    // Clears what an earlier attempt left, so that no old reply can write into the new archive
    // file.
    cancelDownload();

    // The refusals that need no disk or network work come first: without a key no archive could
    // pass verification, so none is downloaded.
    if (!UpdateVerifier::hasPublicKey()) {
        qDebug().noquote() << "Update refused: this build has no release public key";
        fail(tr("This program was built without a key to verify updates with, so updates cannot be installed."));
        return;
    }
    if (!WebAddress::isAcceptable(archiveAddress)) {
        fail(tr("Failed to download update files: %1").arg(tr("the update address is not an https address")));
        return;
    }
    QString why;
    // Has to run before the archive file is opened, since it deletes everything in the staging
    // folder.
    if (!prepareStagingFolder(&why)) {
        qDebug().noquote() << "Update folder:" << why;
        fail(tr("Failed to save update files"));
        return;
    }
    archiveFile.reset(new QSaveFile(stagingFolder() + QLatin1Char('/') + ArchiveName));
    if (!archiveFile->open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "Update archive:" << archiveFile->errorString();
        archiveFile.reset();
        fail(tr("Failed to save update files"));
        return;
    }
    // An empty writeError means that no local refusal has happened. A handler that fills it then
    // aborts the reply, and the finished handler reads it to pick the message.
    writeError.clear();
    archiveTooLarge = false;

    delete manager;
    manager = new QNetworkAccessManager(this);
    QNetworkRequest request(archiveAddress);
    request.setRawHeader("User-Agent", "MorvuConverter");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    archiveReply = reply;

    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // The total is -1 when the server gives no length; the bar then stays put. Multiplying
        // before dividing keeps the whole percent: 30 MB of 120 MB gives 25.
        if (total > 0)
            ui->progressBar->setValue(int(qMin(received, total) * 100 / total));
    });
    // An archive announced larger than accepted is refused before any of it is written.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Limited to status 200 because the length of an error page says nothing about the
        // archive.
        if (status == 200 && length.isValid() && length.toLongLong() > MaxArchiveBytes && writeError.isEmpty()) {
            writeError = QStringLiteral("archive announced with %1 bytes, more than %2")
                             .arg(length.toLongLong())
                             .arg(MaxArchiveBytes);
            archiveTooLarge = true;
            // abort() emits finished, so onDownloadFinished runs from here and does the cleanup
            // and the message.
            reply->abort();
        }
    });
    // Streamed to disk as it arrives; the archive is never held in memory.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (!archiveFile || !writeError.isEmpty())
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200)
            return; // an error page or a redirect is never saved
        const QByteArray chunk = reply->readAll();
        // Checked before writing, so the file does not grow past the cap even when the server
        // announced no length or a false one. With 511 MB on disk, a 2 MB chunk is refused and a 1
        // MB chunk still fits.
        if (archiveFile->size() + chunk.size() > MaxArchiveBytes) {
            writeError = QStringLiteral("archive larger than %1 bytes").arg(MaxArchiveBytes);
            archiveTooLarge = true;
        } else if (archiveFile->write(chunk) != chunk.size()) {
            writeError = archiveFile->errorString();
        }
        if (!writeError.isEmpty()) {
            reply->abort();
            return;
        }
        // The reply reports its progress at most every 100 ms; the bar
        // follows the bytes that are in.
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (total > 0)
            ui->progressBar->setValue(int(qMin(archiveFile->size(), total) * 100 / total));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onDownloadFinished(reply); });
}

void UpdateDialog::onDownloadFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    archiveReply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    auto dropArchive = [this] {
        if (archiveFile) {
            archiveFile->cancelWriting();
            archiveFile.reset();
        }
        emptyStagingFolder();
    };

    // Must be tested before the network error: the abort after a local refusal also sets one, and
    // the user would be told of a cancelled operation instead of the real cause.
    if (!writeError.isEmpty()) {
        qDebug().noquote() << "Update archive not saved:" << writeError;
        dropArchive();
        fail(archiveTooLarge ? tooLargeText() : tr("Failed to save update files"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        dropArchive();
        fail(tr("Failed to download update files: %1").arg(reply->errorString()));
        return;
    }
    // A redirect or another success code arrives without a network error, yet readyRead saved
    // nothing of it, so there is no archive to go on with.
    if (status != 200) {
        dropArchive();
        fail(tr("Failed to download update files: %1").arg(tr("the server answered with status %1").arg(status)));
        return;
    }
    // Bytes that no readyRead handler has taken are still in the reply. They count towards the
    // same cap and must be written before the commit.
    const QByteArray rest = reply->readAll();
    if (archiveFile->size() + rest.size() > MaxArchiveBytes) {
        qDebug().noquote() << "Update archive not saved: larger than" << MaxArchiveBytes << "bytes";
        dropArchive();
        fail(tooLargeText());
        return;
    }
    // commit() renames the temporary file to MVDriver.zip. Until then the archive does not exist
    // under the path that verification opens.
    if (archiveFile->write(rest) != rest.size() || !archiveFile->commit()) {
        qDebug().noquote() << "Update archive not saved:" << archiveFile->errorString();
        archiveFile.reset();
        emptyStagingFolder();
        fail(tr("Failed to save update files"));
        return;
    }
    archiveFile.reset();

    // The signature lies beside the archive and is fetched the same way.
    QUrl signatureUrl = archiveAddress;
    // Extends the path alone, so .../MVDriver.zip becomes .../MVDriver.zip.sig on the same host.
    signatureUrl.setPath(archiveAddress.path() + QStringLiteral(".sig"));
    QNetworkRequest request(signatureUrl);
    request.setRawHeader("User-Agent", "MorvuConverter");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *sigReply = manager->get(request);
    signatureReply = sigReply;
    connect(sigReply, &QNetworkReply::downloadProgress, this, [sigReply](qint64 received, qint64) {
        // The abort leads to onSignatureFinished with an error set, which refuses the update.
        if (received > MaxSignatureBytes)
            sigReply->abort();
    });
    connect(sigReply, &QNetworkReply::finished, this, [this, sigReply] { onSignatureFinished(sigReply); });
}

void UpdateDialog::onSignatureFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    signatureReply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString archivePath = stagingFolder() + QLatin1Char('/') + ArchiveName;
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qDebug().noquote() << "Update signature not available:" << status << reply->errorString();
        emptyStagingFolder();
        fail(tr("The update could not be verified and was not installed."));
        return;
    }
    // The one extra byte keeps an oversized signature recognisable: it is passed on as 4097 bytes
    // instead of being cut to a length that fits.
    install(archivePath, reply->read(MaxSignatureBytes + 1));
}

bool UpdateDialog::verifyAndStage(const QString &archivePath, const QByteArray &signature, const QString &announced,
                                  QString *message)
{
    QString why;
    // The signature is checked before the archive is unpacked, so the contents of a refused
    // archive are not written to disk. From here on a failure empties the staging folder, which
    // removes the archive too.
    if (!UpdateVerifier::verifyFile(archivePath, signature, &why)) {
        qDebug().noquote() << "Update archive refused:" << why;
        emptyStagingFolder();
        *message = tr("The update could not be verified and was not installed.");
        return false;
    }
    const QString folder = stagingFolder();
    QStringList stagedFiles;
    if (!extractZipFile(archivePath, folder, &stagedFiles)) {
        emptyStagingFolder();
        *message = tr("Failed to extract update files");
        return false;
    }
    for (const QString &name : qAsConst(stagedFiles)) {
        // The list for the script has one name a line, so a name with a line break would be read
        // there as two files.
        if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'))) {
            qDebug().noquote() << "Update archive refused: an entry name holds a line break";
            emptyStagingFolder();
            *message = tr("Failed to extract update files");
            return false;
        }
    }

    // A correctly signed but older archive must not be replayed: the staged
    // version file names the version announced, newer than the installed one.
    QString stagedVersion;
    QFile staged(folder + QStringLiteral("/sys/version.json"));
    if (staged.open(QIODevice::ReadOnly)) {
        const QJsonDocument doc = QJsonDocument::fromJson(staged.readAll());
        if (doc.isObject())
            stagedVersion = doc.object().value(QStringLiteral("version")).toString().trimmed();
        staged.close();
    }
    bool readable = false;
    const QString installed = installedVersion(&readable);
    const QVersionNumber stagedNumber = QVersionNumber::fromString(stagedVersion);
    // A null announcement skips this comparison, while an empty one does not: it parses to a null
    // version, which no staged version that passes the next test can equal. For an announced 2.3,
    // an archive holding 2.2 is refused even when 2.1 is installed.
    const bool announcedMatches =
        announced.isNull() || stagedNumber == QVersionNumber::fromString(announced.trimmed());
    if (stagedNumber.isNull() || !announcedMatches || !isNewerVersion(stagedVersion, installed)) {
        qDebug().noquote() << "Update archive refused: it holds version" << stagedVersion << "announced"
                           << announced.trimmed() << "installed" << installed;
        emptyStagingFolder();
        *message = announced.isNull()
            ? tr("The update archive does not hold a version newer than the installed one; it was not installed.")
            : tr("The update archive does not hold the announced version %1; it was not installed.")
                  .arg(announced.trimmed());
        return false;
    }

    QSaveFile list(folder + QLatin1Char('/') + StagedListName);
    // The last name ends with a line break as well: two names a and b give "a\nb\n". No staged
    // files give an empty list file, not one blank line.
    const QByteArray names = stagedFiles.isEmpty() ? QByteArray() : stagedFiles.join(QLatin1Char('\n')).toUtf8() + '\n';
    if (!list.open(QIODevice::WriteOnly) || list.write(names) != names.size() || !list.commit()) {
        qDebug().noquote() << "Update file list not saved:" << list.errorString();
        emptyStagingFolder();
        *message = tr("Failed to save update files");
        return false;
    }
    return true;
}

void UpdateDialog::install(const QString &archivePath, const QByteArray &signature)
{
    QString message;
    // An empty announcement (no source answered) still has to match.
    if (!verifyAndStage(archivePath, signature, announcedVersion.isNull() ? QStringLiteral("") : announcedVersion,
                        &message)) {
        fail(message);
        return;
    }

    MyMessageBox::information(this, tr("Update Successful"),
                              tr("Update files downloaded successfully. The program will restart to complete the update."),
                              QMessageBox::Ok);

    const QString programFolder = WinShell::programFolder();
    const QString script = programFolder + QLatin1Char('/') + WinShell::updateScriptName();
    if (!QFileInfo(script).isFile()) {
        fail(tr("Update script not found: %1").arg(script));
        return;
    }
    raise();
    activateWindow();
    // A negative result means that the script did not start and the program keeps running.
    // Otherwise it is the number of milliseconds to wait before quitting.
    const int delay = WinShell::startUpdateScript(programFolder, script, quintptr(winId()));
    if (delay < 0) {
        fail(tr("Failed to start update script. Please manually run %1 in the application directory.")
                 .arg(WinShell::updateScriptName()));
        return;
    }
    QTimer::singleShot(delay, [] { WinShell::quitApplication(); });
}
