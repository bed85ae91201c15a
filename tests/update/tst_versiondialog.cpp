#include "testmain.h"

#include "dictfixture.h"
#include "mylinguist.h"
#include "versiondialog.h"
#include "winshell.h"

#include <QDir>

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {
bool writeVersionFile(const QByteArray &content, bool present = true)
{
    QFile::remove(QStringLiteral("sys/version.json"));
    if (!present)
        return true;
    QFile file(QStringLiteral("sys/version.json"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return true;
}

const QByteArray FullFile = R"({
  "version": "2.3.4 ",
  "release_date": "2026-03-01",
  "changelog_en": "Line one\nLine <b>two</b> & more",
  "changelog_cn": "第一行\n第二行"
})";
} // namespace

class TestVersionDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WinShell::setProgramFolder(QDir::currentPath());
    }

    void formAndTitle()
    {
        QVERIFY(writeVersionFile(FullFile));
        QWidget parent;
        VersionDialog dialog(&parent);
        QCOMPARE(dialog.objectName(), QStringLiteral("VersionDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Version Information"));
        QCOMPARE(dialog.size(), QSize(525, 506));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.parentWidget(), &parent);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelVersionTitle"))->text(),
                 QStringLiteral("Current Version:"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelReleaseDateTitle"))->text(),
                 QStringLiteral("Release Date:"));
        QVERIFY(dialog.findChild<QTextEdit *>(QStringLiteral("textEditChangelog"))->isReadOnly());
        QVERIFY(dialog.findChild<QGridLayout *>(QStringLiteral("gridLayoutInfo")));
        QVERIFY(dialog.findChild<QLayout *>(QStringLiteral("verticalLayoutMain")));
        QVERIFY(dialog.findChild<QLayout *>(QStringLiteral("horizontalLayoutButtons")));

        auto *close = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonClose"));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        int accepted = 0;
        connect(&dialog, &QDialog::accepted, [&accepted] { ++accepted; });
        dialog.show();
        close->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(accepted, 1);
        QVERIFY(!dialog.isVisible());
    }

    void showsTheInstalledFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("changelog");
        QTest::addColumn<QString>("debugLine");

        QTest::newRow("English") << FullFile << true << "English" << "2.3.4 " << "2026-03-01"
                                 << "Line one\nLine <b>two</b> & more" << "";
        QTest::newRow("Chinese") << FullFile << true << "Chinese" << "2.3.4 " << "2026-03-01"
                                 << "第一行\n第二行" << "";
        QTest::newRow("Traditional Chinese reads English")
            << FullFile << true << "Traditional_Chinese" << "2.3.4 " << "2026-03-01"
            << "Line one\nLine <b>two</b> & more" << "";
        QTest::newRow("no language stored reads English")
            << FullFile << true << "" << "2.3.4 " << "2026-03-01" << "Line one\nLine <b>two</b> & more" << "";
        QTest::newRow("markup in the version is shown as written")
            << QByteArray(R"({"version": "<i>1.0</i>", "release_date": "<a href='x'>today</a>"})") << true
            << "English" << "<i>1.0</i>" << "<a href='x'>today</a>" << "" << "";
        QTest::newRow("missing keys are empty")
            << QByteArray(R"({"changelog_cn": "只有中文"})") << true << "English" << "" << "" << "" << "";
        QTest::newRow("missing file") << QByteArray() << false << "English" << "" << "" << ""
                                      << "Cannot open version.json file";
        QTest::newRow("array") << QByteArray(R"(["1.0"])") << true << "English" << "" << "" << ""
                               << "Invalid version.json format";
        QTest::newRow("not JSON") << QByteArray("version = 1") << true << "English" << "" << "" << ""
                                  << "Invalid version.json format";
        QTest::newRow("empty object") << QByteArray("{}") << true << "English" << "" << "" << "" << "";
    }

    void showsTheInstalledFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QFETCH(QString, language);
        QFETCH(QString, version);
        QFETCH(QString, date);
        QFETCH(QString, changelog);
        QFETCH(QString, debugLine);

        QVERIFY(writeVersionFile(content, present));
        DictFixture::setLanguage(language);
        QCOMPARE(MyLinguist::instance()->currentLanguage(), language);

        DictFixture::LogCapture log;
        VersionDialog dialog;
        auto *versionLabel = dialog.findChild<QLabel *>(QStringLiteral("labelVersion"));
        auto *dateLabel = dialog.findChild<QLabel *>(QStringLiteral("labelReleaseDate"));
        auto *changelogEdit = dialog.findChild<QTextEdit *>(QStringLiteral("textEditChangelog"));
        QCOMPARE(versionLabel->text(), version);
        QCOMPARE(dateLabel->text(), date);
        // Plain-text labels: a file's markup is never interpreted.
        QCOMPARE(versionLabel->textFormat(), Qt::PlainText);
        QCOMPARE(dateLabel->textFormat(), Qt::PlainText);
        QCOMPARE(changelogEdit->toPlainText(), changelog);
        if (debugLine.isEmpty()) {
            QVERIFY(!log.contains(QStringLiteral("Cannot open version.json file")));
            QVERIFY(!log.contains(QStringLiteral("Invalid version.json format")));
        } else {
            QVERIFY2(log.contains(debugLine), qPrintable(log.lines().join(QLatin1Char('\n'))));
        }
    }
};

MV_TEST_MAIN(TestVersionDialog)
#include "tst_versiondialog.moc"
