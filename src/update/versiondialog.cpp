#include "versiondialog.h"
#include "ui_versiondialog.h"

#include "mylinguist.h"
#include "updatedialog.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>

VersionDialog::VersionDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::VersionDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Version Information"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    loadVersionFile();
    showVersionInfo();

    // The form already made this connection (by signature); a unique one by
    // the same signature keeps it to one accept per click.
    connect(ui->pushButtonClose, SIGNAL(clicked()), this, SLOT(accept()), Qt::UniqueConnection);
}

VersionDialog::~VersionDialog()
{
    delete ui;
}

void VersionDialog::loadVersionFile()
{
    QFile file(UpdateDialog::installedVersionFile());
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Cannot open version.json file";
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    const QJsonDocument doc = QJsonDocument::fromJson(content);
    if (doc.isNull() || !doc.isObject()) {
        qDebug().noquote() << "Invalid version.json format";
        return;
    }
    versionInfo = doc.object();
}

void VersionDialog::showVersionInfo()
{
    if (versionInfo.isEmpty())
        return;
    // The labels are plain-text labels (set in the form), so the file's
    // texts are shown as written and never interpreted as markup.
    ui->labelVersion->setText(versionInfo.value(QStringLiteral("version")).toString());
    ui->labelReleaseDate->setText(versionInfo.value(QStringLiteral("release_date")).toString());
    const bool chinese = MyLinguist::instance()->currentLanguage() == LanguageKey::Chinese;
    ui->textEditChangelog->setPlainText(
        versionInfo.value(chinese ? QStringLiteral("changelog_cn") : QStringLiteral("changelog_en")).toString());
}
