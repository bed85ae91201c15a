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
    QString text = base.toString(QUrl::FullyEncoded);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const QUrl url(text + path, QUrl::StrictMode);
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
