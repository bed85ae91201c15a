#ifndef SWITCHLANGUAGEDIALOG_H
#define SWITCHLANGUAGEDIALOG_H

#include <QDialog>
#include <QMap>
#include <QString>

class QShowEvent;

namespace Ui {
class SwitchLanguageDialog;
}

// Lets the user pick the interface language; reports the choice as a
// LanguageKey text and never switches the language itself.
class SwitchLanguageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SwitchLanguageDialog(QWidget *parent = nullptr);
    ~SwitchLanguageDialog() override;

signals:
    void languageChanged(QString language);

private slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::SwitchLanguageDialog *ui = nullptr;
    // Native display name -> LanguageKey, in QString order of the names.
    QMap<QString, QString> languages;
};

#endif // SWITCHLANGUAGEDIALOG_H
