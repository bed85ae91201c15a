#ifndef DOWNLOADER_H
#define DOWNLOADER_H

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class Downloader;
}

// A small window that downloads one update archive into the staging
// folder with progress, size and time-remaining texts, then installs it the
// way the update dialog does: signature check, extraction into the staging
// folder and the update script.
class Downloader : public QWidget
{
    Q_OBJECT

public:
    explicit Downloader(QWidget *parent = nullptr);
    ~Downloader() override;

    bool useCustomInstallProcedures() const { return customProcedures; }
    QString downloadDir() const;
    // Only folders inside the staging folder are taken.
    void setDownloadDir(const QString &path);
    QString fileName() const { return file; }

    // The texts of the size and time labels (translated).
    static QString sizeText(qint64 bytes);
    // Empty when nothing is known yet (no time has passed); "unknown" while
    // the speed is still zero.
    static QString remainingText(qint64 received, qint64 total, qint64 elapsedSeconds);
    // The file name a Content-Disposition header offers, when it is a safe
    // archive name (letters, digits, '.', '_', '-'; ends in ".zip"; not a
    // Windows device name such as CON or COM1); empty otherwise.
    static QString safeFileName(const QByteArray &contentDisposition);

    static constexpr qint64 MaxDownloadBytes = qint64(512) * 1024 * 1024;

signals:
    void downloadFinished(const QString &url, const QString &filepath);

public slots:
    void setUrlId(const QString &url);
    void startDownload(const QUrl &url);
    void setFileName(const QString &file);
    void setUserAgentString(const QString &agent);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);

private slots:
    void finished();
    void metaDataChanged();
    void openDownload();
    void installUpdate();
    void cancelDownload();
    void saveFile(qint64 received, qint64 total);
    void calculateSizes(qint64 received, qint64 total);
    void updateProgress(qint64 received, qint64 total);
    void calculateTimeRemaining(qint64 received, qint64 total);
    void moveZipAndExtract();

private:
    void signatureFinished();
    void showFailure(const QString &text);
    QString partialPath() const;
    QString finishedPath() const;

    QString url;
    quint32 startTime = 0;
    QDir downloadFolder;
    QString file;
    Ui::Downloader *ui;
    QPointer<QNetworkReply> reply;
    QPointer<QNetworkReply> signatureReply;
    QString userAgent;
    bool customProcedures = false;
    bool mandatoryUpdate = false;
    QNetworkAccessManager *manager;

    // The partial file of the running download: truncated at the first write.
    QFile partFile;
    bool writing = false;
    QString writeError;
    QUrl downloadUrl;
    QByteArray signature;
    bool complete = false;
};

#endif // DOWNLOADER_H
