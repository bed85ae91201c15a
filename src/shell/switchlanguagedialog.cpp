/*
 * Fills a combo box with native language names and maps the chosen name back to its LanguageKey
 * text. Showing the dialog preselects the current language; OK closes it and emits
 * languageChanged, while Cancel closes it without a signal. One map serves both directions, so its
 * names must equal the combo box texts.
 */
#include "switchlanguagedialog.h"
#include "ui_switchlanguagedialog.h"

#include "mylinguist.h"

#include <QShowEvent>

namespace {
const QString kChineseName = QStringLiteral("简体中文");
}

SwitchLanguageDialog::SwitchLanguageDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SwitchLanguageDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    languages.insert(QStringLiteral("English"), LanguageKey::English);
    languages.insert(QStringLiteral("Deutsch"), LanguageKey::German);
    languages.insert(QStringLiteral("Español"), LanguageKey::Spanish);
    languages.insert(QStringLiteral("Português"), LanguageKey::Portuguese);
    languages.insert(QStringLiteral("Türkçe"), LanguageKey::Turkish);
    languages.insert(QStringLiteral("Français"), LanguageKey::French);
    languages.insert(QStringLiteral("Русский"), LanguageKey::Russian);
    languages.insert(QStringLiteral("हिंदी"), LanguageKey::Hindi);
    languages.insert(QStringLiteral("한국어"), LanguageKey::Korean);
    languages.insert(QStringLiteral("日本語"), LanguageKey::Japanese);
    languages.insert(QStringLiteral("العربية"), LanguageKey::Arabic);
    languages.insert(kChineseName, LanguageKey::Chinese);

    ui->comboBoxLanguage->clear();
    // QMap iterates by UTF-16 code unit, so Deutsch comes first and the Chinese name would land
    // between 日本語 and 한국어; it is skipped here.
    for (auto it = languages.constBegin(); it != languages.constEnd(); ++it) {
        if (it.key() != kChineseName)
            ui->comboBoxLanguage->addItem(it.key());
    }
    // Simplified Chinese goes last, after the sorted names.
    ui->comboBoxLanguage->addItem(kChineseName);
}

SwitchLanguageDialog::~SwitchLanguageDialog()
{
    delete ui;
}

void SwitchLanguageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Read anew at each showing, so a choice cancelled earlier does not linger. A stored text that
    // matches no entry leaves the selection as it was.
    const QString stored = MyLinguist::instance()->currentLanguage();
    for (auto it = languages.constBegin(); it != languages.constEnd(); ++it) {
        if (it.value() == stored) {
            ui->comboBoxLanguage->setCurrentText(it.key());
            break;
        }
    }
}

void SwitchLanguageDialog::on_pushButtonOK_clicked()
{
    close();
    // English is the fallback when the combo box text is not a key of the map.
    const QString language =
        languages.value(ui->comboBoxLanguage->currentText(), LanguageKey::English);
    emit languageChanged(language);
}

void SwitchLanguageDialog::on_pushButtonCancel_clicked()
{
    close();
}
