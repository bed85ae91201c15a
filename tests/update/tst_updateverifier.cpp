#include "testmain.h"

#include "releasefixture.h"
#include "testreleasekey.h"
#include "updateverifier.h"

#include <QDir>

// The signature check against signatures made by the openssl tool.
class TestUpdateVerifier : public QObject
{
    Q_OBJECT

    ReleaseFixture release;
    ReleaseFixture other;
    QByteArray rsaPublicKey;

private slots:
    void initTestCase()
    {
        QVERIFY(release.make(QDir::current().filePath(QStringLiteral("release"))));
        QVERIFY(other.make(QDir::current().filePath(QStringLiteral("other"))));
        const QString rsa = QDir::current().filePath(QStringLiteral("rsa.key"));
        QVERIFY(ReleaseFixture::run(QStringLiteral("openssl"),
                                    {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("rsa"),
                                     QStringLiteral("-out"), rsa}));
        QVERIFY(ReleaseFixture::run(QStringLiteral("openssl"),
                                    {QStringLiteral("pkey"), QStringLiteral("-in"), rsa, QStringLiteral("-pubout")},
                                    QByteArray(), &rsaPublicKey));
    }

    void signatures_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("valid");
        const QByteArray data("PK\x03\x04 some archive bytes", 24);
        QTest::newRow("good") << data << "good" << true;
        QTest::newRow("large file, good") << QByteArray(3 * 1048576, 'z') << "good" << true;
        QTest::newRow("one byte changed") << data << "changed" << false;
        QTest::newRow("signed by another key") << data << "otherkey" << false;
        QTest::newRow("signature cut short") << data << "short" << false;
        QTest::newRow("signature too long") << data << "long" << false;
        QTest::newRow("no signature") << data << "none" << false;
        QTest::newRow("key not Ed25519") << data << "rsakey" << false;
        QTest::newRow("garbage key") << data << "garbagekey" << false;
        QTest::newRow("file missing") << data << "missing" << false;
    }

    void signatures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fault);
        QFETCH(bool, valid);
        const QString path = QDir::current().filePath(QStringLiteral("archive.zip"));
        QVERIFY(ReleaseFixture::writeFile(path, content));
        QByteArray signature = (fault == QLatin1String("otherkey") ? other : release).sign(content);
        QCOMPARE(signature.size(), 64);
        TestReleaseKey::set(release.publicKeyPem());
        if (fault == QLatin1String("changed")) {
            QByteArray changed = content;
            changed[5] = 'X';
            QVERIFY(ReleaseFixture::writeFile(path, changed));
        }
        if (fault == QLatin1String("short"))
            signature.chop(1);
        if (fault == QLatin1String("long"))
            signature.append('\0');
        if (fault == QLatin1String("none"))
            signature.clear();
        if (fault == QLatin1String("rsakey"))
            TestReleaseKey::set(rsaPublicKey);
        if (fault == QLatin1String("garbagekey"))
            TestReleaseKey::set("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n");
        if (fault == QLatin1String("missing"))
            QVERIFY(QFile::remove(path));

        QString why;
        QCOMPARE(UpdateVerifier::verifyFile(path, signature, &why), valid);
        QCOMPARE(why.isEmpty(), valid);
        QCOMPARE(UpdateVerifier::hasPublicKey(), fault != QLatin1String("rsakey") && fault != QLatin1String("garbagekey"));
    }

    // The shipped program links only the built-in key and holds no setter.
    void programCannotReplaceTheKey()
    {
        const QString program = TestEnv::appDir() + QStringLiteral("/MVDriver");
        if (!QFileInfo(program).isFile())
            QSKIP("the program is not built");
        QByteArray symbols;
        if (!ReleaseFixture::run(QStringLiteral("nm"), {QStringLiteral("-C"), program}, QByteArray(), &symbols))
            QSKIP("nm cannot read the program's symbols");
        QVERIFY(symbols.contains("releasePublicKeyPem()"));
        QVERIFY(symbols.contains("UpdateVerifier::verifyFile"));
        QVERIFY(!symbols.contains("setPublicKeyPem"));
        QVERIFY(!symbols.contains("TestReleaseKey"));
    }
};

MV_TEST_MAIN(TestUpdateVerifier)
#include "tst_updateverifier.moc"
