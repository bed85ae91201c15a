/*
 * Loads translation catalogs from resource paths with QTranslator and checks what they hold. All
 * thirteen program catalogs must be present, while of Qt's own catalogs only the German one must
 * be; the others are skipped when absent. The last test checks that loading an absent catalog
 * reports failure.
 */
#include "testmain.h"

#include <QFile>
#include <QTranslator>

// The catalogs compiled into the program's resources.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void programCatalogs_data();
    void programCatalogs();
    void qtCatalogs_data();
    void qtCatalogs();
    void missingCatalogIsLeftOut();
};

void TestTranslations::programCatalogs_data()
{
    QTest::addColumn<QString>("suffix");
    // The suffix is also the row name and goes into the path unchanged, and resource paths are
    // case-sensitive: "ZH_HK" gives ":/MorvuConverter_ZH_HK.qm".
    for (const char *s : {"ZH", "EN", "FR", "DE", "RU", "ES", "PT", "TR", "HI", "KO", "JA", "AR",
                          "ZH_HK"})
        QTest::newRow(s) << QString::fromLatin1(s);
}

void TestTranslations::programCatalogs()
{
    QFETCH(QString, suffix);
    const QString path = QStringLiteral(":/MorvuConverter_%1.qm").arg(suffix);
    // Separates a catalog missing from the resources from one that is there but cannot be loaded.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QTranslator translator;
    QVERIFY(translator.load(path));
}

void TestTranslations::qtCatalogs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("hasMessages");
    // The German catalog is the one every build is expected to carry; Qt's
    // English catalog holds no messages and names no language.
    QTest::newRow("de") << "qt_de" << "de" << true;
    QTest::newRow("zh_CN") << "qt_zh_CN" << "zh_CN" << true;
    QTest::newRow("en") << "qt_zh_EN" << "" << false;
    QTest::newRow("pt") << "qt_pt" << "pt" << true;
    QTest::newRow("ar") << "qt_ar" << "ar" << true;
}

void TestTranslations::qtCatalogs()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(bool, hasMessages);
    const QString path = QStringLiteral(":/%1.qm").arg(name);
    // German is never skipped, so its absence fails at load() below.
    if (name != QLatin1String("qt_de") && !QFile::exists(path))
        QSKIP("catalog not installed on this machine");
    QTranslator translator;
    QVERIFY2(translator.load(path), qPrintable(path));
    // Compares only as many characters as expected, so "de" also accepts "de_DE".
    QCOMPARE(translator.language().left(language.size()), language);
    QCOMPARE(!translator.isEmpty(), hasMessages);
    // Looks up one real message, showing that the catalog translates and does not merely load.
    if (name == QLatin1String("qt_de"))
        QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void TestTranslations::missingCatalogIsLeftOut()
{
    // Debian ships no Hindi catalog for qtbase; loading simply fails.
    if (QFile::exists(QStringLiteral("/usr/share/qt5/translations/qtbase_hi.qm")))
        QSKIP("a Hindi catalog is installed here");
    QVERIFY(!QFile::exists(QStringLiteral(":/qt_hi.qm")));
    QTranslator translator;
    QVERIFY(!translator.load(QStringLiteral(":/qt_hi.qm")));
}

MV_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
