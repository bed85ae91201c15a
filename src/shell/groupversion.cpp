/*
 * Adds a version action and an update action to a ribbon group. The version action runs a modal
 * dialog; the update action asks UpdateDialog for an offer and turns two of its outcomes into
 * message boxes. Whether a check is running is asked of UpdateDialog, not tracked here, so checks
 * begun elsewhere count too.
 */
#include "groupversion.h"

#include "mainwindow.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "ribbongroup.h"
#include "updatedialog.h"
#include "versiondialog.h"

#include <QAction>
#include <QDebug>
#include <QIcon>

GroupVersion *GroupVersion::create(MainWindow *mainWindow, RibbonGroup *group)
{
    return new GroupVersion(mainWindow, group);
}

GroupVersion::GroupVersion(MainWindow *mainWindow, RibbonGroup *group)
    : QObject(group)
    , mainWindow(mainWindow)
{
    versionAct = new QAction(QIcon(QStringLiteral(":/Pictures/version.svg")), tr("Version"), this);
    versionAct->setToolTip(tr("Show version information"));
    checkUpdateAct = new QAction(QIcon(QStringLiteral(":/Pictures/check_update.svg")), tr("Check Update"), this);
    checkUpdateAct->setToolTip(tr("Check for updates"));
    group->addAction(versionAct, Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    group->addAction(checkUpdateAct, Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);

    connect(versionAct, &QAction::triggered, this, &GroupVersion::showVersionDialog);
    connect(checkUpdateAct, &QAction::triggered, this, &GroupVersion::checkUpdate);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &GroupVersion::changeLanguage);
}

void GroupVersion::showVersionDialog()
{
    // Lives on the stack for one modal run, so it is destroyed before mainWindow could delete it
    // as its child.
    VersionDialog dialog(mainWindow);
    dialog.exec();
}

bool GroupVersion::isCheckRunning() const
{
    return UpdateDialog::offerRunning();
}

void GroupVersion::checkUpdate()
{
    // Busy: the start-up check or its dialog is still open; it answers.
    const UpdateDialog::Offer offer = UpdateDialog::offerUpdate(mainWindow);
    // Has to be tested before the NoUpdate check below, which would otherwise return without a
    // word for an unreachable server.
    if (offer == UpdateDialog::Offer::Unreachable) {
        // A check that reached no source has no result to report.
        MyMessageBox::warning(mainWindow, tr("Check Update"), tr("The update server could not be reached."),
                              QMessageBox::Ok);
        return;
    }
    // Only a check that finished and found nothing is reported. Busy, for example, leaves here
    // without a message.
    if (offer != UpdateDialog::Offer::NoUpdate)
        return;
    MyMessageBox::information(mainWindow, tr("Check Update"),
                              tr("There are currently no updates available."), QMessageBox::Ok);
}

void GroupVersion::changeLanguage()
{
    versionAct->setText(tr("Version"));
    versionAct->setToolTip(tr("Show version information"));
    checkUpdateAct->setText(tr("Check Update"));
    checkUpdateAct->setToolTip(tr("Check for updates"));
}
