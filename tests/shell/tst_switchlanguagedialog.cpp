/*
 * Drives the language dialog through its real widgets, found by object name, and checks what it
 * offers, what it preselects and what it emits. Where the stored language matters, it is set
 * through DictFixture before the dialog is built, so it is in place from construction on. The
 * closing tests attach a signal spy before the click, then check both the number of emissions and
 * that the dialog has gone. Slots ending in _data supply rows to the slot of the same name, which
 * Qt Test runs once per row.
 */
#include "testmain.h"

#include "dictfixture.h"
#include "mylinguist.h"
#include "switchlanguagedialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

class TestSwitchLanguageDialog : public QObject
{
    Q_OBJECT

private slots:
    void offersTwelveLanguagesInOrder()
    {
        SwitchLanguageDialog dialog;
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxLanguage"));
        // findChild() gives null when no child has this type and name; leaving the test here keeps
        // the loop from dereferencing it.
        QVERIFY(combo);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        const QStringList expected = {
            QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Español"),
            QStringLiteral("Français"), QStringLiteral("Português"), QStringLiteral("Türkçe"),
            QStringLiteral("Русский"), QStringLiteral("العربية"), QStringLiteral("हिंदी"),
            QStringLiteral("日本語"), QStringLiteral("한국어"), QStringLiteral("简体中文")};
        QCOMPARE(items, expected);
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), QSize(310, 110));
        QCOMPARE(dialog.maximumSize(), QSize(310, 110));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    void preselectsTheStoredLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::newRow("chinese, the last item") << QStringLiteral("Chinese")
                                                << QStringLiteral("简体中文");
        QTest::newRow("french") << QStringLiteral("French") << QStringLiteral("Français");
        QTest::newRow("arabic") << QStringLiteral("Arabic") << QStringLiteral("العربية");
        // A stored key without an item of its own ends on Deutsch, the first item, just as an
        // empty setting does.
        QTest::newRow("traditional chinese is not offered")
            << QStringLiteral("Traditional_Chinese") << QStringLiteral("Deutsch");
        QTest::newRow("nothing stored") << QString() << QStringLiteral("Deutsch");
        QTest::newRow("unknown text") << QStringLiteral("Klingon") << QStringLiteral("Deutsch");
    }

    void preselectsTheStoredLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        DictFixture::setLanguage(stored);
        SwitchLanguageDialog dialog;
        dialog.show();
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxLanguage"));
        QCOMPARE(combo->currentText(), selected);
    }

    void okReportsTheChosenKeyOnce_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::newRow("german") << QStringLiteral("Deutsch") << QStringLiteral("German");
        QTest::newRow("japanese") << QStringLiteral("日本語") << QStringLiteral("Japanese");
        QTest::newRow("chinese") << QStringLiteral("简体中文") << QStringLiteral("Chinese");
        // This fallback differs from the preselection one: unknown text in the box reports
        // English, while an unknown stored key selects Deutsch.
        QTest::newRow("edited text falls back") << QStringLiteral("Latin")
                                                << QStringLiteral("English");
    }

    void okReportsTheChosenKeyOnce()
    {
        QFETCH(QString, item);
        QFETCH(QString, key);
        DictFixture::setLanguage(QString());
        SwitchLanguageDialog dialog;
        dialog.show();
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxLanguage"));
        // A combo box that is not editable ignores setCurrentText() for text it does not hold, so
        // "Latin" can get in only after the box is made editable.
        if (combo->findText(item) >= 0) {
            combo->setCurrentText(item);
        } else {
            combo->setEditable(true);
            combo->setEditText(item);
        }
        // Attached after the selection is made, so the count covers the click alone.
        QSignalSpy spy(&dialog, &SwitchLanguageDialog::languageChanged);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK")),
                          Qt::LeftButton);
        // A mismatch returns from the test here, so first() below is not called on an empty list.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), key);
        QVERIFY(!dialog.isVisible());
    }

    void cancelReportsNothing()
    {
        SwitchLanguageDialog dialog;
        dialog.show();
        QSignalSpy spy(&dialog, &SwitchLanguageDialog::languageChanged);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel")),
                          Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!dialog.isVisible());
    }
};

MV_TEST_MAIN(TestSwitchLanguageDialog)
#include "tst_switchlanguagedialog.moc"
