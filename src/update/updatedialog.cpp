#include "updatedialog.h"

#include "webaddress.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QVersionNumber>

namespace {

const QString InstalledVersionFile = QStringLiteral("./sys/version.json");
const QString PrimaryVersionPath = QStringLiteral("/Download/software/MC/MVDriverUpdate/version.json");
const QString PrimaryArchivePath = QStringLiteral("/Download/software/MC/MVDriverUpdate/MVDriver.zip");
const QString FallbackVersionPath = QStringLiteral("/MorvuConverter/main/version.json");
const QString FallbackArchivePath = QStringLiteral("/MorvuConverter/main/MVDriver.zip");

struct VersionFileReply
{
    bool answered = false;
    QJsonObject object;
};

QString errorName(QNetworkReply::NetworkError error)
{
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

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(UpdateDialog::ReplyTimeoutMs);
    if (!reply->isFinished())
        loop.exec();

    // Not finished in time: abandoned. A body that has not fully arrived is
    // never taken as an answer, even when its first part happens to parse.
    if (!reply->isFinished())
        reply->abort();
    if (reply->error() != QNetworkReply::NoError) {
        if (logNetworkError)
            qDebug().noquote() << "Update check network error:" << errorName(reply->error());
        reply->deleteLater();
        return result;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    if (status < 200 || status > 299)
        return result; // a redirect is not followed and is no answer

    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        return result;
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
    return QVersionNumber::fromString(remote.trimmed()) > QVersionNumber::fromString(local.trimmed());
}

UpdateDialog::RemoteCheck UpdateDialog::isRemoteVersionNewer(const QString &localVersion, const QUrl &versionFileUrl)
{
    RemoteCheck check;
    const VersionFileReply reply = fetchVersionFile(versionFileUrl, true);
    if (!reply.answered)
        return check;
    check.answered = true;
    check.newer = isNewerVersion(reply.object.value(QStringLiteral("version")).toString(), localVersion);
    return check;
}

bool UpdateDialog::checkForUpdate()
{
    QFile file(InstalledVersionFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!doc.isObject())
        return false;
    const QString localVersion = doc.object().value(QStringLiteral("version")).toString().trimmed();

    const RemoteCheck primary = isRemoteVersionNewer(localVersion, primaryVersionUrl());
    if (primary.answered)
        return primary.newer;
    const RemoteCheck fallback = isRemoteVersionNewer(localVersion, fallbackVersionUrl());
    return fallback.answered && fallback.newer;
}
