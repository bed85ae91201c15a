#ifndef WEBADDRESS_H
#define WEBADDRESS_H

#include <QString>
#include <QUrl>

// Base addresses of the maker's services, kept in "./sys/sys.ini". Only
// https addresses with a host are accepted; anything else reads as empty, so
// a mistyped or tampered setting never sends a request in the clear.
namespace WebAddress {

inline const QString SettingsFile = QStringLiteral("./sys/sys.ini");

// Settings keys and the built-in values used while a key is not set.
inline const QString UpdatePrimaryKey = QStringLiteral("/update/primaryBaseAddress");
inline const QString UpdatePrimaryDefault = QStringLiteral("https://www.mvdriver.example");
inline const QString UpdateFallbackKey = QStringLiteral("/update/fallbackBaseAddress");
inline const QString UpdateFallbackDefault = QStringLiteral("https://files.mvdriver.example/mvdriver");
inline const QString WebSiteKey = QStringLiteral("/web/webSiteAddress");
inline const QString WebSiteDefault = QStringLiteral("https://www.mvdriver.example");
inline const QString ChatPageKey = QStringLiteral("/web/chatPageAddress");
inline const QString ChatPageDefault = QStringLiteral("https://www.mvdriver.example/assistant/Mv7Qk2Lp9Xr4Tz8B");
inline const QString RibbonHelpKey = QStringLiteral("/web/ribbonHelpAddress");
inline const QString RibbonHelpDefault = QStringLiteral("https://www.mvdriver.example/docs/ribbon/classes?");

// True for an absolute https address with a host.
bool isAcceptable(const QUrl &url);
// The address stored under `key`, else `builtIn`; an empty QUrl (and one debug
// line) when the chosen text is not an acceptable address.
QUrl configured(const QString &key, const QString &builtIn);
// `base` (its path without trailing '/') followed by `path`, which stays in
// the path whatever it holds; empty when the base has a query or fragment or
// the result is not acceptable.
QUrl joined(const QUrl &base, const QString &path);
// `base` (typically an address ending in '?') followed directly by `text` in
// its query, percent-encoded so the text cannot add parameters, fragments or
// path parts; empty when `base` is not acceptable.
QUrl withQuery(const QUrl &base, const QString &text);

} // namespace WebAddress

#endif // WEBADDRESS_H
