/*
 * Builds small catalogs with lrelease, registers them with MyLinguist and checks three results of
 * each step: the text translate() returns, the number of sigLanguageChanged signals and the
 * language kept in ./sys/sys.ini. Every fixture translation spells out its set and language code,
 * so a result such as "A-de" names the catalog that answered. State passes from test to test
 * through the installed translators, the settings file and the shared signal spy, so a test run
 * alone starts from different conditions. The last tests edit the settings file behind
 * MyLinguist's back and expect currentLanguage() to follow the file.
 */
#include "myinifile.h"
#include "mylinguist.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>

// One process-wide MyLinguist serves every test here, so the tests run as one
// story in declaration order: registration, start-up, switches, late sets.
namespace {

// Relative, so it depends on the working directory.
const QString kSettings = QStringLiteral("./sys/sys.ini");

// Gives an empty array for an unreadable file as well as for an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Replaces the content in place and writes the bytes unchanged, so file sizes can be predicted
// exactly. The file is closed on return, so the next reader sees the new content.
bool writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// The context picks the set, such as "SetB", so sets can be probed separately. With no installed
// translation for it, translate() returns the source text "Hello" itself.
QString hello(const char *context)
{
    return QCoreApplication::translate(context, "Hello");
}

// Reads the file without going through MyLinguist, so a wrong answer from currentLanguage() cannot
// hide here.
QString stored()
{
    return readIniValue(kSettings, QStringLiteral("/sys/language"));
}

} // namespace

class TestMyLinguist : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void slotOrder();
    void oneInstance();
    void registrationLoadsEnglish();
    void sameLanguageChangesNothing();
    void zhCnLocaleWithNothingStored();
    void zhCnLocaleWithGermanStored();
    void otherLocaleStartsInEnglish();
    void switchLanguage_data();
    void switchLanguage();
    void setRegisteredAfterSwitch();
    void sameLanguageAgainWritesNothing();
    void currentLanguageSeesOutsideWrites();
    void currentLanguageSeesRewriteOfSettledFile();

private:
    // Path of the fixture catalog of a set for one language code, made by
    // lrelease from a one-message source text.
    QString qm(const QString &set, const QString &code) const;
    // Absolute, and set in initTestCase(); qm() gives useful paths only after that.
    QString m_dir;
    // Counts add up across tests, so a test clears the spy after its own signals or before it
    // starts counting.
    QSignalSpy *m_spy = nullptr;
};

QString TestMyLinguist::qm(const QString &set, const QString &code) const
{
    return QDir(m_dir).filePath(QStringLiteral("%1_%2.qm").arg(set, code));
}

void TestMyLinguist::initTestCase()
{
    // A settings file left from an earlier run would break the tests that expect no stored
    // language.
    QVERIFY(!QFile::exists(kSettings));
    m_dir = QDir::current().absoluteFilePath(QStringLiteral("qm"));
    QVERIFY(QDir().mkpath(m_dir));

    // The gaps supply the fallback cases: B has no French, D has only Chinese and English, and E
    // has no English to fall back on.
    const QList<QPair<QString, QStringList>> sets = {
        {"A", {"zh", "en", "fr", "de", "ja"}},
        {"B", {"zh", "en", "de", "zh_HK"}},
        {"C", {"zh", "en", "fr"}},
        {"D", {"zh", "en"}},
        {"E", {"zh"}},
    };
    for (const auto &set : sets) {
        for (const QString &code : set.second) {
            const QString ts = QDir(m_dir).filePath(QStringLiteral("%1_%2.ts").arg(set.first, code));
            // Here %1 is the code and %2 the set, the reverse of the file name above. Set A with
            // code "de" gives context "SetA" and translation "A-de".
            const QString text =
                QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                               "<TS version=\"2.1\" language=\"%1\">\n<context>\n"
                               "<name>Set%2</name>\n<message>\n<source>Hello</source>\n"
                               "<translation>%2-%1</translation>\n</message>\n</context>\n</TS>\n")
                    .arg(code, set.first);
            QVERIFY(writeRaw(ts, text.toUtf8()));
            QProcess lrelease;
            lrelease.start(QStringLiteral(MV_LRELEASE), {QStringLiteral("-silent"), ts,
                                                         QStringLiteral("-qm"),
                                                         qm(set.first, code)});
            // False if lrelease could not start or ran past 30 seconds; the exit code means
            // something only after it has finished. A failure here stops the whole run, as Qt Test
            // skips all tests when initTestCase() fails.
            QVERIFY(lrelease.waitForFinished(30000));
            QCOMPARE(lrelease.exitCode(), 0);
            QVERIFY(QFile::exists(qm(set.first, code)));
        }
    }
    // Connected before any set is registered, so that a signal sent during registration would be
    // counted.
    m_spy = new QSignalSpy(MyLinguist::instance(), &MyLinguist::sigLanguageChanged);
}

void TestMyLinguist::slotOrder()
{
    // addTranslator() calls below pass files by this position: Japanese is the eleventh argument
    // and Traditional_Chinese the thirteenth, with empty strings for the languages between.
    QCOMPARE(LanguageKey::slotOrder(),
             (QStringList{"Chinese", "English", "French", "German", "Russian", "Spanish",
                          "Portuguese", "Turkish", "Hindi", "Korean", "Japanese", "Arabic",
                          "Traditional_Chinese"}));
}

void TestMyLinguist::oneInstance()
{
    MyLinguist *linguist = MyLinguist::instance();
    QVERIFY(linguist);
    QCOMPARE(MyLinguist::instance(), linguist);
    QCOMPARE(linguist->parent(), nullptr);
}

void TestMyLinguist::registrationLoadsEnglish()
{
    MyLinguist *l = MyLinguist::instance();
    l->addTranslator(qm("A", "zh"), qm("A", "en"), qm("A", "fr"), qm("A", "de"), QString(),
                     QString(), QString(), QString(), QString(), QString(), qm("A", "ja"));
    l->addTranslator(qm("B", "zh"), qm("B", "en"), QString(), qm("B", "de"), QString(),
                     QString(), QString(), QString(), QString(), QString(), QString(),
                     QString(), qm("B", "zh_HK"));
    // A set without an English file loads nothing until its own language comes.
    l->addTranslator(qm("E", "zh"), QString());

    QCOMPARE(hello("SetA"), QStringLiteral("A-en"));
    QCOMPARE(hello("SetB"), QStringLiteral("B-en"));
    QCOMPARE(hello("SetE"), QStringLiteral("Hello"));
    // Loading English at registration is not a language change: it sends no signal and stores
    // nothing.
    QCOMPARE(m_spy->count(), 0);
    QVERIFY(!QFile::exists(kSettings));
}

void TestMyLinguist::sameLanguageChangesNothing()
{
    // Must come before the call; the test also fails if the announced message never arrives.
    QTest::ignoreMessage(QtDebugMsg, "Language is the same, no need to change.");
    // No language has been set yet, so the empty string equals the current one.
    MyLinguist::instance()->setCurrentLanguage(QString());
    QCOMPARE(m_spy->count(), 0);
    QVERIFY(!QFile::exists(kSettings));
}

void TestMyLinguist::zhCnLocaleWithNothingStored()
{
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    QTest::ignoreMessage(QtDebugMsg, "Language is the same, no need to change.");
    // The stored value is empty and so equals the current language; the Chinese locale alone does
    // not bring in Chinese.
    MyLinguist::instance()->initLanguage();
    QCOMPARE(m_spy->count(), 0);
    QVERIFY(!QFile::exists(kSettings));
    QCOMPARE(hello("SetA"), QStringLiteral("A-en"));
    QCOMPARE(MyLinguist::instance()->currentLanguage(), QString());
}

void TestMyLinguist::zhCnLocaleWithGermanStored()
{
    writeIniValue(kSettings, QStringLiteral("/sys/language"), QStringLiteral("German"));
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    QTest::ignoreMessage(QtDebugMsg, "Language: \"German\"");
    MyLinguist::instance()->initLanguage();
    QCOMPARE(m_spy->count(), 1);
    QCOMPARE(hello("SetA"), QStringLiteral("A-de"));
    QCOMPARE(hello("SetB"), QStringLiteral("B-de"));
    // E has neither German nor English, so the source text still shows.
    QCOMPARE(hello("SetE"), QStringLiteral("Hello"));
    QCOMPARE(stored(), QStringLiteral("German"));
    m_spy->clear();
}

void TestMyLinguist::otherLocaleStartsInEnglish()
{
    writeIniValue(kSettings, QStringLiteral("/sys/language"), QStringLiteral("Japanese"));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QTest::ignoreMessage(QtDebugMsg, "Language: \"English\"");
    // Unlike under zh_CN, the stored language is not taken up: English replaces Japanese both on
    // screen and in the file.
    MyLinguist::instance()->initLanguage();
    QCOMPARE(m_spy->count(), 1);
    QCOMPARE(hello("SetA"), QStringLiteral("A-en"));
    QCOMPARE(hello("SetB"), QStringLiteral("B-en"));
    QCOMPARE(stored(), QStringLiteral("English"));
    QCOMPARE(MyLinguist::instance()->currentLanguage(), QStringLiteral("English"));
    m_spy->clear();
}

// Rows run in order and each starts where the previous one left off.
void TestMyLinguist::switchLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("e");

    // From here on E answers "E-zh" in every row, because it has no file for the later languages
    // and no English one to replace the Chinese.
    QTest::newRow("Chinese") << "Chinese" << "A-zh" << "B-zh" << "E-zh";
    QTest::newRow("French falls back per set") << "French" << "A-fr" << "B-en" << "E-zh";
    QTest::newRow("Traditional_Chinese without own file is English")
        << "Traditional_Chinese" << "A-en" << "B-zh_HK" << "E-zh";
    QTest::newRow("unknown text is English") << "Klingon" << "A-en" << "B-en" << "E-zh";
    // A has a Japanese file, but "japanese" does not match the name "Japanese", so it is treated
    // like unknown text.
    QTest::newRow("letter case counts") << "japanese" << "A-en" << "B-en" << "E-zh";
    QTest::newRow("Japanese") << "Japanese" << "A-ja" << "B-en" << "E-zh";
    QTest::newRow("English") << "English" << "A-en" << "B-en" << "E-zh";
}

void TestMyLinguist::switchLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, e);
    m_spy->clear();
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Language: \"%1\"").arg(language)));
    MyLinguist::instance()->setCurrentLanguage(language);
    // Exactly one signal requires each row to differ from the language before it; two equal
    // neighbours would give none.
    QCOMPARE(m_spy->count(), 1);
    QCOMPARE(hello("SetA"), a);
    QCOMPARE(hello("SetB"), b);
    QCOMPARE(hello("SetE"), e);
    // The name is stored as given, even when unknown: after "Klingon" the texts are English but
    // the file says Klingon.
    QCOMPARE(stored(), language);
    QCOMPARE(MyLinguist::instance()->currentLanguage(), language);
}

void TestMyLinguist::setRegisteredAfterSwitch()
{
    MyLinguist *l = MyLinguist::instance();
    QTest::ignoreMessage(QtDebugMsg, "Language: \"French\"");
    l->setCurrentLanguage(QStringLiteral("French"));
    // A late set starts in the current language, not in English: C has a French file and uses it,
    // while D falls back to English.
    l->addTranslator(qm("C", "zh"), qm("C", "en"), qm("C", "fr"));
    l->addTranslator(qm("D", "zh"), qm("D", "en"));
    QCOMPARE(hello("SetC"), QStringLiteral("C-fr"));
    QCOMPARE(hello("SetD"), QStringLiteral("D-en"));
    QCOMPARE(hello("SetA"), QStringLiteral("A-fr"));
}

void TestMyLinguist::sameLanguageAgainWritesNothing()
{
    // An outside edit that the program did not make shows whether it writes.
    QSettings outside(kSettings, QSettings::IniFormat);
    outside.setValue(QStringLiteral("sys/other"), 1);
    // Puts the edit on disk now, so that the snapshot below already contains it.
    outside.sync();
    const QByteArray before = readFile(kSettings);
    const QDateTime stamp = QFileInfo(kSettings).lastModified();
    m_spy->clear();
    QTest::ignoreMessage(QtDebugMsg, "Language is the same, no need to change.");
    MyLinguist::instance()->setCurrentLanguage(QStringLiteral("French"));
    QCOMPARE(m_spy->count(), 0);
    QCOMPARE(readFile(kSettings), before);
    // Catches a rewrite with identical bytes, which the comparison of contents would miss.
    QCOMPARE(QFileInfo(kSettings).lastModified(), stamp);
}

void TestMyLinguist::currentLanguageSeesOutsideWrites()
{
    MyLinguist *l = MyLinguist::instance();
    // Same length, same file, written within the same few milliseconds.
    const QStringList values = {"German", "French", "Arabic", "German", "Korean"};
    // Every name has six letters, so the file stays at 22 bytes and its size never betrays a
    // change. Korean is followed by German in the next round, so each write changes the value.
    for (int round = 0; round < 3; ++round) {
        for (const QString &v : values) {
            QVERIFY(writeRaw(kSettings, "[sys]\nlanguage=" + v.toUtf8() + "\n"));
            QCOMPARE(l->currentLanguage(), v);
            // Asked twice, so an answer kept from the first read is checked too.
            QCOMPARE(l->currentLanguage(), v);
        }
    }
    // Through the settings library, as another program would.
    {
        // The closing brace destroys this object, which writes the pending value before the next
        // read.
        QSettings other(kSettings, QSettings::IniFormat);
        other.setValue(QStringLiteral("sys/language"), QStringLiteral("Spanish"));
    }
    QCOMPARE(l->currentLanguage(), QStringLiteral("Spanish"));
    // Replaced by a file renamed in.
    QVERIFY(writeRaw(QStringLiteral("sys/new.ini"), "[sys]\nlanguage=Turkish\n"));
    // QFile::rename() does not overwrite, so the old file has to go first. In between, a missing
    // file must read as an empty language.
    QVERIFY(QFile::remove(kSettings));
    QCOMPARE(l->currentLanguage(), QString());
    QVERIFY(QFile::rename(QStringLiteral("sys/new.ini"), kSettings));
    QCOMPARE(l->currentLanguage(), QStringLiteral("Turkish"));
    // Through the INI helpers.
    writeIniValue(kSettings, QStringLiteral("/sys/language"), QStringLiteral("Russian"));
    QCOMPARE(l->currentLanguage(), QStringLiteral("Russian"));
}

// Once the file's times lie well in the past the stored value is kept on the
// strength of the file's stamp alone; a rewrite in place that even puts the
// old modification time back must still be seen.
void TestMyLinguist::currentLanguageSeesRewriteOfSettledFile()
{
    MyLinguist *l = MyLinguist::instance();
    QVERIFY(writeRaw(kSettings, "[sys]\nlanguage=German\n"));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile f(kSettings);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // setFileTime() moved only the modification time back; the time of the last metadata change is
    // still fresh and can only age by waiting.
    QTest::qWait(2300);
    QCOMPARE(l->currentLanguage(), QStringLiteral("German"));
    QCOMPARE(l->currentLanguage(), QStringLiteral("German"));

    {
        QFile f(kSettings);
        // Opened without truncation, so the same file is overwritten byte for byte.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(0));
        QCOMPARE(f.write("[sys]\nlanguage=French\n"), qint64(22));
        // Buffered bytes written at closing would set a new modification time after the old one
        // had been restored.
        f.flush();
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // German and French give equal lengths, so size and modification time both match the earlier
    // state.
    QCOMPARE(QFileInfo(kSettings).size(), qint64(22));
    QCOMPARE(l->currentLanguage(), QStringLiteral("French"));
}

MV_TEST_MAIN(TestMyLinguist)
#include "tst_mylinguist.moc"
