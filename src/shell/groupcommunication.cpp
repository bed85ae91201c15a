/*
 * Puts a settings and a connect button on a ribbon page and keeps the connect button in step with
 * the link. Both buttons only forward to the shared CommSettingDialog, which holds the connection
 * state; its sigConnectionChanged leads to updateConnectionState, which picks icon and text. After
 * a language change, changeLanguage derives the text from that same state again.
 */
#include "groupcommunication.h"

#include "commsettingdialog.h"
#include "drivekeys.h"
#include "gvar.h"
#include "mylinguist.h"
#include "ribbongroup.h"
#include "ribbonpage.h"

#include <QAction>
#include <QDebug>
#include <QIcon>

GroupCommunication *GroupCommunication::create(RibbonPage *page)
{
    return new GroupCommunication(page);
}

// Created without a QObject parent, so the page does not delete this object through the parent
// chain; its lifetime is the caller's concern.
GroupCommunication::GroupCommunication(RibbonPage *page)
    : QObject(nullptr)
{
    ribbonGroup = page->addGroup(tr("Communication"));
    settingsAct = ribbonGroup->addAction(QIcon(QStringLiteral(":/Pictures/setting.svg")), tr("Settings"),
                                         Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    connectAct = ribbonGroup->addAction(QIcon(QStringLiteral(":/Pictures/unconnected.svg")), tr("Connect"),
                                        Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);

    connect(settingsAct, &QAction::triggered, this, &GroupCommunication::settingsActTriggered, Qt::UniqueConnection);
    connect(connectAct, &QAction::triggered, this, &GroupCommunication::connectActTriggered, Qt::UniqueConnection);
    connect(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged, this,
            &GroupCommunication::updateConnectionState, Qt::UniqueConnection);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &GroupCommunication::changeLanguage);
}

void GroupCommunication::settingsActTriggered()
{
    CommSettingDialog::instance()->exec();
}

// Leaves the button's look alone: icon and text follow in updateConnectionState once the dialog
// emits sigConnectionChanged.
void GroupCommunication::connectActTriggered()
{
    CommSettingDialog::instance()->onOpenCloseButtonClicked();
}

void GroupCommunication::updateConnectionState()
{
    CommSettingDialog *dialog = CommSettingDialog::instance();
    switch (dialog->connectionState) {
    case ConnectionState::Connected:
        connectAct->setIcon(QIcon(QStringLiteral(":/Pictures/connected.svg")));
        connectAct->setText(tr("Disconnect"));
        break;
    case ConnectionState::NotConnected:
        connectAct->setIcon(QIcon(QStringLiteral(":/Pictures/unconnected.svg")));
        connectAct->setText(tr("Connect"));
        break;
    // A lost link differs from NotConnected by its icon, not its text, since the next click is
    // again for connecting. In FileOpen mode the icon still changes but no dialog is requested.
    case ConnectionState::LinkLost:
        connectAct->setIcon(QIcon(QStringLiteral(":/Pictures/connect_error.svg")));
        connectAct->setText(tr("Connect"));
        // The dialog is opened from the event loop once the emission is over,
        // never nested inside it; repeated requests collapse into one.
        if (GVar::instance()->scopeMode != ScopeMode::FileOpen)
            dialog->showLinkLossDialog();
        break;
    default:
        qDebug().noquote() << "Unknown connection state";
        break;
    }
}

void GroupCommunication::changeLanguage()
{
    ribbonGroup->setTitle(tr("Communication"));
    settingsAct->setText(tr("Settings"));
    // Must agree with updateConnectionState: LinkLost and NotConnected both read "Connect". The
    // icon does not depend on the language and stays as it is.
    connectAct->setText(CommSettingDialog::instance()->connectionState == ConnectionState::Connected
                            ? tr("Disconnect")
                            : tr("Connect"));
}
