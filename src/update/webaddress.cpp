#include "webaddress.h"

#include "myinifile.h"

#include <QDebug>

namespace WebAddress {

bool isAcceptable(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && url.userInfo().isEmpty();
}

QUrl configured(const QString &key, const QString &builtIn)
{
    QString text = readIniValue(SettingsFile, key).trimmed();
    if (text.isEmpty())
        text = builtIn;
    const QUrl url(text, QUrl::StrictMode);
    if (!isAcceptable(url)) {
        qDebug().noquote() << "Address is not an https address, ignored:" << key << text;
        return QUrl();
    }
    return url;
}

QUrl joined(const QUrl &base, const QString &path)
{
    if (!isAcceptable(base))
        return QUrl();
    // Appended to a base with a query or fragment, the path would become part
    // of them and the request would go to the base's own page.
    if (base.hasQuery() || base.hasFragment()) {
        qDebug().noquote() << "Base address with a query or fragment, ignored:"
                           << base.toString();
        return QUrl();
    }
    QString basePath = base.path(QUrl::FullyEncoded);
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    // Set as a path, a '?' or '#' in it stays a character of the path.
    QUrl url = base;
    url.setPath(QUrl::fromPercentEncoding(basePath.toUtf8()) + path, QUrl::DecodedMode);
    return isAcceptable(url) ? url : QUrl();
}

QUrl withQuery(const QUrl &base, const QString &text)
{
    if (!isAcceptable(base))
        return QUrl();
    QUrl url = base;
    url.setFragment(QString());
    // The text follows the base's query directly. Everything outside the
    // unreserved set is encoded, so '&', '#', '=' and the like stay part of the text.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(text));
    url.setQuery(base.query(QUrl::FullyEncoded) + encoded, QUrl::StrictMode);
    return url;
}

} // namespace WebAddress
