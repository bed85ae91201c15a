#ifndef VERSIONDIALOG_H
#define VERSIONDIALOG_H

#include <QDialog>
#include <QJsonObject>

namespace Ui {
class VersionDialog;
}

// Shows the installed version, its release date and change log from
// "./sys/version.json".
class VersionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VersionDialog(QWidget *parent = nullptr);
    ~VersionDialog() override;

    void loadVersionFile();
    void showVersionInfo();

private:
    Ui::VersionDialog *ui = nullptr;
    QJsonObject versionInfo;
};

#endif // VERSIONDIALOG_H
