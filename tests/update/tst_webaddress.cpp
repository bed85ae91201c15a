#include "testmain.h"

#include "myinifile.h"
#include "webaddress.h"

class TestWebAddress : public QObject
{
    Q_OBJECT

private slots:
    void acceptable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("https host") << "https://www.example.org" << true;
        QTest::newRow("https with path and port") << "https://127.0.0.1:8443/a/b?x=1" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://www.example.org" << true;
        QTest::newRow("http") << "http://www.example.org" << false;
        QTest::newRow("ftp") << "ftp://www.example.org" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("relative") << "www.example.org" << false;
        QTest::newRow("user info") << "https://user:secret@www.example.org" << false;
        QTest::newRow("empty") << "" << false;
    }

    void acceptable()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(WebAddress::isAcceptable(QUrl(text, QUrl::StrictMode)), ok);
    }

    void configuredReadsTheSettingsFile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset: built-in") << "" << "https://built.in.example/x";
        QTest::newRow("stored https") << "https://other.example/y" << "https://other.example/y";
        QTest::newRow("stored with blanks") << "  https://other.example/y  " << "https://other.example/y";
        QTest::newRow("stored http refused") << "http://other.example/y" << "";
        QTest::newRow("stored garbage refused") << "not an address" << "";
    }

    void configuredReadsTheSettingsFile()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        writeIniValue(WebAddress::SettingsFile, QStringLiteral("/web/testAddress"), stored);
        const QUrl url = WebAddress::configured(QStringLiteral("/web/testAddress"),
                                                QStringLiteral("https://built.in.example/x"));
        QCOMPARE(url.toString(), expected);
    }

    void joined_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host only") << "https://a.example" << "/v.json" << "https://a.example/v.json";
        QTest::newRow("trailing slashes") << "https://a.example/acct//" << "/v.json" << "https://a.example/acct/v.json";
        QTest::newRow("not acceptable") << "http://a.example" << "/v.json" << "";
        // The path must never end up in the base's query or fragment.
        QTest::newRow("base with a query") << "https://a.example/d?x=1" << "/v.json" << "";
        QTest::newRow("base with an empty query") << "https://a.example/d?" << "/v.json" << "";
        QTest::newRow("base with a fragment") << "https://a.example/d#top" << "/v.json" << "";
        QTest::newRow("question mark in the path")
            << "https://a.example/d" << "/v.json?x" << "https://a.example/d/v.json%3Fx";
        QTest::newRow("encoded base path")
            << "https://a.example/my%20files/" << "/v.json" << "https://a.example/my%20files/v.json";
    }

    void joined()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QUrl url = WebAddress::joined(QUrl(base), path);
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
        if (!url.isEmpty()) {
            QVERIFY(!url.hasQuery());
            QVERIFY(!url.hasFragment());
        }
    }

    void queryIsPercentEncoded_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("decodedQuery");
        QTest::newRow("plain word") << "https://docs.example/search?" << "RibbonBar"
                                    << "https://docs.example/search?RibbonBar" << "RibbonBar";
        QTest::newRow("empty text keeps the question mark")
            << "https://docs.example/search?" << "" << "https://docs.example/search?" << "";
        QTest::newRow("separators stay text")
            << "https://docs.example/search?" << "a b&c=d#e/f?g"
            << "https://docs.example/search?a%20b%26c%3Dd%23e%2Ff%3Fg" << "a b&c=d#e/f?g";
        QTest::newRow("non-ASCII")
            << "https://docs.example/search?" << "参数" << "https://docs.example/search?%E5%8F%82%E6%95%B0" << "参数";
        QTest::newRow("follows an existing query")
            << "https://docs.example/s?lang=en&q=" << "x&y" << "https://docs.example/s?lang=en&q=x%26y" << "lang=en&q=x&y";
        QTest::newRow("not https") << "http://docs.example/search?" << "x" << "" << "";
    }

    void queryIsPercentEncoded()
    {
        QFETCH(QString, base);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QString, decodedQuery);
        const QUrl url = WebAddress::withQuery(QUrl(base), text);
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
        if (!expected.isEmpty()) {
            QCOMPARE(url.query(QUrl::FullyDecoded), decodedQuery);
            QCOMPARE(url.fragment(), QString());
            QCOMPARE(url.path(), QUrl(base).path());
        }
    }
};

MV_TEST_MAIN(TestWebAddress)
#include "tst_webaddress.moc"
