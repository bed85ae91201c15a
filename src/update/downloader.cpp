/*
 * Downloads an update archive to a partial file, fetches its signature, and after the user agrees
 * has it verified and starts the update script. startDownload() resets the state and sends the
 * request; metaDataChanged() settles the file name, updateProgress() passes arriving data to
 * saveFile(), and finished() renames the file and requests the signature, whose arrival leads
 * through installUpdate() to moveZipAndExtract(). The writing flag freezes the file name once the
 * partial file is open, and writeError carries the reason for an abort into finished(). Setters
 * for folder, agent and install mode belong before startDownload().
 */
#include "downloader.h"
#include "ui_downloader.h"

#include "mymessagebox.h"
#include "updatedialog.h"
#include "webaddress.h"
#include "winshell.h"
#include "ziphelpers.h"

#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace {
// Data is collected under this suffix, so the plain archive name appears on disk only after the
// transfer has succeeded.
const QString PartSuffix = QStringLiteral(".part");
const QString FallbackName = QStringLiteral("ZIV_Update.bin");
const int MaxNameLength = 100;

// Seconds cut to 32 bits. Differences of two such values are taken unsigned, so they stay right
// even when the counter wraps between them.
quint32 nowSeconds()
{
    return quint32(QDateTime::currentSecsSinceEpoch());
}
} // namespace

Downloader::Downloader(QWidget *parent)
    : QWidget(parent)
    , downloadFolder(UpdateDialog::stagingFolder())
    , ui(new Ui::Downloader)
    , manager(new QNetworkAccessManager(this))
{
    ui->setupUi(this);
    // The title bar gets no close button, which leaves the Stop button, later labelled Close, as
    // the visible way out and sends every click on it through cancelDownload().
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowIcon(QIcon());
    setWindowTitle(tr("Updater"));
    ui->updater_icon->setPixmap(QIcon(QStringLiteral(":/Pictures/check_update.svg")).pixmap(96, 96));
    ui->openButton->setEnabled(false);
    ui->openButton->hide();
    connect(ui->stopButton, &QPushButton::clicked, this, &Downloader::cancelDownload);
    // The button leads back into installUpdate(), so the question is asked again. It stays hidden
    // until the user has declined once.
    connect(ui->openButton, &QPushButton::clicked, this, &Downloader::installUpdate);
    setFixedSize(minimumSizeHint());
}

Downloader::~Downloader()
{
    for (QNetworkReply *r : {reply.data(), signatureReply.data()}) {
        if (r) {
            // abort() emits finished() synchronously. Without disconnecting first, the handlers
            // would run in the middle of destruction.
            r->disconnect(this);
            r->abort();
        }
    }
    // Closed before the removal below, because Windows doesn't delete a file that is still open
    // here.
    if (partFile.isOpen())
        partFile.close();
    if (!complete)
        QFile::remove(partialPath());
    delete ui;
}

QString Downloader::downloadDir() const
{
    return downloadFolder.absolutePath();
}

// Accepts the staging folder itself or a folder below it; for anything else the previous folder
// stays in force and a line is logged.
void Downloader::setDownloadDir(const QString &path)
{
    const QString staging = QDir(UpdateDialog::stagingFolder()).absolutePath();
    const QString wanted = QDir(path).absolutePath();
    // The added slash makes this a test for a real subfolder: with staging "/u/stage",
    // "/u/stage/a" passes while "/u/stage2" is refused.
    if (wanted != staging && !wanted.startsWith(staging + QLatin1Char('/'))) {
        qDebug().noquote() << "Download folder outside the update folder refused:" << path;
        return;
    }
    if (downloadFolder.absolutePath() != wanted)
        downloadFolder.setPath(wanted);
}

void Downloader::setUrlId(const QString &text)
{
    url = text;
}

// An empty name turns into the fallback, so after this call the paths built from the name are
// usable.
void Downloader::setFileName(const QString &name)
{
    file = name.isEmpty() ? FallbackName : name;
}

void Downloader::setUserAgentString(const QString &agent)
{
    userAgent = agent;
}

void Downloader::setUseCustomInstallProcedures(bool custom)
{
    customProcedures = custom;
}

void Downloader::setMandatoryUpdate(bool mandatory_update)
{
    mandatoryUpdate = mandatory_update;
}

QString Downloader::partialPath() const
{
    return downloadFolder.filePath(file + PartSuffix);
}

QString Downloader::finishedPath() const
{
    return downloadFolder.filePath(file);
}

void Downloader::showFailure(const QString &text)
{
    ui->downloadLabel->setText(tr("Download failed"));
    ui->timeLabel->setText(text);
    ui->stopButton->setText(tr("Close"));
}

// Starts a download, replacing one that is still running. Early failures are shown in the window
// and return before any request is sent, so no finished() follows them.
void Downloader::startDownload(const QUrl &address)
{
    if (reply) {
        // Disconnected before the abort, so that the old reply's end isn't reported as a failure
        // of the new download.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (partFile.isOpen())
        partFile.close();
    writing = false;
    complete = false;
    writeError.clear();
    signature.clear();
    downloadUrl = address;

    ui->progressBar->setValue(0);
    ui->stopButton->setText(tr("Stop"));
    ui->downloadLabel->setText(tr("Downloading updates"));
    ui->timeLabel->setText(tr("Time remaining") + QStringLiteral(": ") + tr("unknown"));
    // Shown before the checks, since their failures are reported through this window's labels.
    showNormal();

    if (!WebAddress::isAcceptable(address)) {
        showFailure(tr("Only https addresses are downloaded."));
        return;
    }
    if (file.isEmpty())
        setFileName(QString());
    QString why;
    // The staging folder itself has to be set up by UpdateDialog, which can refuse with a reason;
    // a folder below it is simply created when absent.
    if (downloadFolder.absolutePath() == QDir(UpdateDialog::stagingFolder()).absolutePath()) {
        if (!UpdateDialog::prepareStagingFolder(&why)) {
            qDebug().noquote() << "Update folder:" << why;
            showFailure(tr("Failed to save update files"));
            return;
        }
    } else if (!downloadFolder.exists() && !QDir().mkpath(downloadFolder.absolutePath())) {
        showFailure(tr("Failed to save update files"));
        return;
    }
    // Leftovers under the current name go first. The server may still choose another name, so
    // finished() clears the final path again before renaming.
    QFile::remove(finishedPath());
    QFile::remove(partialPath());

    QNetworkRequest request(address);
    // Qt follows redirects, never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    if (!userAgent.isEmpty())
        request.setRawHeader("User-Agent", userAgent.toUtf8());
    reply = manager->get(request);
    startTime = nowSeconds();

    connect(reply, &QNetworkReply::metaDataChanged, this, &Downloader::metaDataChanged);
    // Signals still queued when the reply has ended (aborted on a failed
    // write, say) leave the window as the end left it.
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (reply && !reply->isFinished())
            updateProgress(received, total);
    });
    // The reply reports its progress at most every 100 ms, so a body that
    // comes in a few large chunks is followed by what has arrived.
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        if (!reply || reply->isFinished() || !writeError.isEmpty())
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Counts from the start of the body, as downloadProgress does: with 3 MB in the partial
        // file and 1 MB waiting in the reply, 4 MB is reported. Before the file is opened, nothing
        // counts as written. A missing length becomes -1, which selects the busy display.
        const qint64 written = writing ? partFile.size() : 0;
        updateProgress(written + reply->bytesAvailable(), length.isValid() ? length.toLongLong() : -1);
    });
    connect(reply, &QNetworkReply::finished, this, &Downloader::finished);
}

// Takes the archive name from a Content-Disposition value, or returns an empty string if it isn't
// acceptable. For example, filename="..%2Fnew.zip" decodes to "../new.zip" and yields "new.zip".
QString Downloader::safeFileName(const QByteArray &contentDisposition)
{
    static const QRegularExpression pattern(QStringLiteral("(.*)filename=\"(?<filename>.*)\""));
    // Decoding comes before the separators are searched, so an encoded slash or backslash is cut
    // at like a plain one.
    QByteArray decoded = QByteArray::fromPercentEncoding(contentDisposition, '%');
    const int zero = decoded.indexOf('\0');
    if (zero >= 0)
        decoded.truncate(zero);
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(decoded));
    if (!match.hasMatch())
        return QString();
    QString name = match.captured(QStringLiteral("filename"));
    // Keeps what follows the last slash or backslash. With neither present both searches give -1,
    // and mid(0) keeps the whole name.
    name = name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // Windows opens a device for these names, whatever the extension.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The pattern admits ASCII letters, digits, dot, underscore and hyphen, so quotes caught by
    // the greedy match or spaces lead to refusal. A size of 4 means the name is just ".zip".
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.size() > MaxNameLength
        || !safe.match(name).hasMatch() || !name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)
        || name.size() == 4 || device.match(name).hasMatch())
        return QString();
    return name;
}

// Runs when headers arrive, before saveFile() opens the partial file. Without a
// Content-Disposition header the name set earlier is kept; with an unacceptable one the fallback
// replaces it.
void Downloader::metaDataChanged()
{
    if (!reply || writing)
        return; // the name is fixed once data is being written
    // A body announced larger than accepted is refused before any of it is written.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (writeError.isEmpty() && length.isValid() && length.toLongLong() > MaxDownloadBytes
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
        // Set before abort(), because abort() runs finished() at once and that reads writeError
        // for its message.
        writeError = tr("the download is larger than %1 MB").arg(MaxDownloadBytes / 1048576);
        reply->abort();
        return;
    }
    if (!reply->hasRawHeader("Content-Disposition")
        && !reply->header(QNetworkRequest::ContentDispositionHeader).isValid())
        return;
    const QByteArray header = reply->rawHeader("Content-Disposition");
    const QString name = safeFileName(header);
    if (name.isEmpty())
        qDebug().noquote() << "Content-Disposition without a safe archive name; using" << FallbackName;
    setFileName(name);
}

// Updates the display, then stores the waiting data. Given 3 MB of 12 MB the bar shows 25; without
// a known total, minimum and maximum are both 0, which makes QProgressBar show a busy indicator.
void Downloader::updateProgress(qint64 received, qint64 total)
{
    ui->progressBar->setMinimum(0);
    if (total > 0) {
        ui->progressBar->setMaximum(100);
        ui->progressBar->setValue(int(received * 100 / total));
        calculateSizes(received, total);
        calculateTimeRemaining(received, total);
    } else {
        ui->progressBar->setMaximum(0);
        ui->progressBar->setValue(-1);
        ui->downloadLabel->setText(tr("Downloading Updates") + QStringLiteral("..."));
        ui->timeLabel->setText(QStringLiteral("%1: %2").arg(tr("Time Remaining"), tr("Unknown")));
    }
    saveFile(received, total);
}

// Moves everything waiting in the reply to the partial file. Both arguments are ignored, so
// finished() can call it with zeros. After a first error it does nothing more.
void Downloader::saveFile(qint64, qint64)
{
    if (!reply || !writeError.isEmpty())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200)
        return; // redirects are Qt's; error pages are never saved
    if (!writing) {
        partFile.setFileName(partialPath());
        // A stale partial file from an earlier attempt is cut off here.
        if (!partFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            writeError = partFile.errorString();
            reply->abort();
            return;
        }
        writing = true;
    }
    const QByteArray data = reply->readAll();
    // Checked against the bytes really received, since the announced length may be absent. The
    // chunk that would cross the limit isn't written.
    if (partFile.size() + data.size() > MaxDownloadBytes)
        writeError = tr("the download is larger than %1 MB").arg(MaxDownloadBytes / 1048576);
    else if (partFile.write(data) != data.size() || !partFile.flush())
        writeError = partFile.errorString();
    // finished() runs inside this call, closing and deleting the partial file before control
    // returns here.
    if (!writeError.isEmpty())
        reply->abort();
}

// Whole-number division rounds down: 1536 bytes give "1 KB" and 1048575 bytes give "1023 KB".
QString Downloader::sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return tr("%1 bytes").arg(bytes);
    if (bytes < 1048576)
        return tr("%1 KB").arg(bytes / 1024);
    return tr("%1 MB").arg(bytes / 1048576);
}

void Downloader::calculateSizes(qint64 received, qint64 total)
{
    ui->downloadLabel->setText(tr("Downloading updates") + QStringLiteral(" (") + sizeText(received) + QLatin1Char(' ')
                               + tr("of") + QLatin1Char(' ') + sizeText(total) + QLatin1Char(')'));
}

// Estimates from the average speed since the start. With 1,000,000 of 10,000,000 bytes after 10
// seconds, the speed is 100,000 per second and 90 seconds remain, which rounds to "2 minutes". An
// empty result means less than a second has passed; a speed below one byte per second gives
// "unknown".
QString Downloader::remainingText(qint64 received, qint64 total, qint64 elapsedSeconds)
{
    if (elapsedSeconds <= 0)
        return QString();
    const qint64 speed = received / elapsedSeconds;
    if (speed <= 0)
        return tr("unknown");
    const qint64 r = qMax<qint64>(0, total - received) / speed;
    // Minutes are used up to 7200 seconds, so two hours read "120 minutes" and hours begin just
    // above that.
    if (r > 7200) {
        const qint64 n = qint64(double(r) / 3600 + 0.5);
        return n <= 1 ? tr("about one hour") : tr("about %1 hours").arg(n);
    }
    if (r > 60) {
        const qint64 n = qint64(double(r) / 60 + 0.5);
        return n <= 1 ? tr("1 minute") : tr("%1 minutes").arg(n);
    }
    const qint64 n = qint64(double(r) + 0.5);
    return n <= 1 ? tr("1 second") : tr("%1 seconds").arg(n);
}

void Downloader::calculateTimeRemaining(qint64 received, qint64 total)
{
    // A clock set back by 5 seconds right after the start gives a huge unsigned difference rather
    // than a negative one; the speed then comes out as 0 and the text as "unknown".
    const QString text = remainingText(received, total, qint64(quint32(nowSeconds() - startTime)));
    if (text.isEmpty())
        return;
    ui->timeLabel->setText(tr("Time remaining") + QStringLiteral(": ") + text);
}

// Handles each end of the archive transfer: success, network error, the user's cancel, and the
// aborts made in metaDataChanged() and saveFile().
void Downloader::finished()
{
    QNetworkReply *done = reply;
    if (!done)
        return;
    // Fetches what arrived after the last progress signal, because the handlers in startDownload()
    // ignore a reply that has already finished.
    saveFile(0, 0);
    if (partFile.isOpen())
        partFile.close();
    const int status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString failure;
    // Tested first: an abort after a write error also reports OperationCanceledError, and would
    // otherwise be shown as a cancelled download.
    if (!writeError.isEmpty())
        failure = tr("Failed to save update files") + QStringLiteral(": ") + writeError;
    else if (done->error() == QNetworkReply::OperationCanceledError)
        failure = tr("The download was cancelled.");
    else if (done->error() != QNetworkReply::NoError)
        failure = done->errorString();
    else if (status != 200)
        failure = tr("The server answered with status %1.").arg(status);
    else if (!writing)
        failure = tr("The server sent no data.");
    if (!failure.isEmpty()) {
        QFile::remove(partialPath());
        writing = false;
        qDebug().noquote() << "Download failed:" << failure;
        showFailure(failure);
        return;
    }
    // QFile::rename() doesn't overwrite, so an existing file of that name would make it fail.
    QFile::remove(finishedPath());
    if (!QFile::rename(partialPath(), finishedPath())) {
        QFile::remove(partialPath());
        showFailure(tr("Failed to save update files"));
        return;
    }
    writing = false;

    // The signature lies beside the archive; installing needs it.
    QUrl signatureUrl = done->url();
    signatureUrl.setPath(signatureUrl.path() + QStringLiteral(".sig"));
    QNetworkRequest request(signatureUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!userAgent.isEmpty())
        request.setRawHeader("User-Agent", userAgent.toUtf8());
    signatureReply = manager->get(request);
    connect(signatureReply, &QNetworkReply::finished, this, &Downloader::signatureFinished);
}

void Downloader::signatureFinished()
{
    QNetworkReply *sig = signatureReply;
    if (!sig)
        return;
    sig->deleteLater();
    const int status = sig->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Any failure leaves the signature empty and the flow goes on; the decision falls in
    // moveZipAndExtract(), which passes it to verifyAndStage(). At most 4096 bytes are taken.
    signature = (sig->error() == QNetworkReply::NoError && status == 200) ? sig->read(4096) : QByteArray();
    complete = true;
    emit downloadFinished(url, finishedPath());
    if (reply)
        reply->close();
    // Returns at once when custom procedures are set; the listener of downloadFinished() then
    // handles the archive.
    installUpdate();
    hide();
}

void Downloader::openDownload()
{
    if (file.isEmpty()) {
        MyMessageBox::critical(nullptr, tr("Error"), tr("Cannot find downloaded update!"), QMessageBox::Close);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(finishedPath()));
}

void Downloader::installUpdate()
{
    if (customProcedures)
        return;
    ui->stopButton->setText(tr("Close"));
    ui->downloadLabel->setText(tr("Download complete!"));
    ui->timeLabel->setText(tr("The installer will open separately") + QStringLiteral("..."));

    MyMessageBox::Request request;
    request.icon = QMessageBox::Question;
    request.title = tr("Updater");
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Ok;
    request.buttonTexts.insert(QMessageBox::Ok, tr("OK"));
    request.buttonTexts.insert(QMessageBox::Cancel, tr("Cancel"));
    request.informativeText = tr("Click \"OK\" to begin installing the update");
    const QString text = mandatoryUpdate ? tr("In order to install the update, you may need to quit the application. "
                                              "This is a mandatory update, exiting now will close the application")
                                         : tr("In order to install the update, you may need to quit the application.");
    request.text = QStringLiteral("<h3>") + text + QStringLiteral("</h3>");
    if (MyMessageBox::ask(request) == QMessageBox::Ok) {
        moveZipAndExtract();
        return;
    }
    if (mandatoryUpdate)
        WinShell::quitApplication();
    ui->openButton->setEnabled(true);
    ui->openButton->show();
    ui->timeLabel->setText(tr("Click the \"Open\" button to apply the update"));
}

void Downloader::cancelDownload()
{
    // A finished reply takes this branch too, so Close after a failed mandatory update quits the
    // application, while before any download it just hides the window.
    if (!reply || reply->isFinished()) {
        // Nothing running (also before any download): close the window.
        if (reply && mandatoryUpdate)
            WinShell::quitApplication();
        hide();
        return;
    }
    MyMessageBox::Request request;
    request.icon = QMessageBox::Question;
    request.title = tr("Updater");
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.buttonTexts.insert(QMessageBox::Yes, tr("Yes"));
    request.buttonTexts.insert(QMessageBox::No, tr("No"));
    request.text = mandatoryUpdate ? tr("Are you sure you want to cancel the download? This is a mandatory update, "
                                        "exiting now will close the application")
                                   : tr("Are you sure you want to cancel the download?");
    if (MyMessageBox::ask(request) != QMessageBox::Yes)
        return;
    hide();
    // The question box runs its own event loop, so the download may have ended meanwhile; abort()
    // then has no effect. Otherwise it runs finished(), which removes the partial file before a
    // mandatory update quits.
    if (reply)
        reply->abort();
    if (mandatoryUpdate)
        WinShell::quitApplication();
}

// Each failure shows a message and returns with the application still running; it quits only once
// the update script has been started.
void Downloader::moveZipAndExtract()
{
    if (file.isEmpty())
        return;
    const QString archive = finishedPath();
    QString message;
    // The same checks as the update dialog: signature, extraction into the
    // staging folder, a version newer than the installed one.
    if (!UpdateDialog::verifyAndStage(archive, signature, QString(), &message)) {
        qDebug().noquote() << "文件解压失败";
        MyMessageBox::critical(this, tr("Error"), message.isEmpty() ? tr("Failed to extract update files") : message,
                               QMessageBox::Ok);
        return;
    }
    qDebug().noquote() << "文件解压成功";
    const QString folder = WinShell::programFolder();
    const QString script = folder + QLatin1Char('/') + WinShell::updateScriptName();
    if (!QFileInfo(script).isFile()) {
        MyMessageBox::critical(this, tr("Error"), tr("Update script not found: %1").arg(script), QMessageBox::Ok);
        return;
    }
    // A negative result means the script didn't start, and the user is told to run it by hand.
    if (WinShell::startUpdateScript(folder, script, quintptr(winId())) < 0) {
        MyMessageBox::critical(this, tr("Error"),
                               tr("Failed to start update script. Please manually run %1 in the application directory.")
                                   .arg(WinShell::updateScriptName()),
                               QMessageBox::Ok);
        return;
    }
    WinShell::quitApplication();
}
