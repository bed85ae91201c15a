/*
 * Offers one ribbon action that runs a modal language dialog and passes the choice on to
 * MyLinguist. MyLinguist's sigLanguageChanged then drives changeLanguage, which translates this
 * group's own title and action.
 */
#include "groupsystem.h"

#include "mylinguist.h"
#include "ribbongroup.h"
#include "ribbonpage.h"
#include "switchlanguagedialog.h"

#include <QAction>
#include <QIcon>

GroupSystem *GroupSystem::create(RibbonPage *page)
{
    return new GroupSystem(page);
}

GroupSystem::GroupSystem(RibbonPage *page)
    : QObject(nullptr)
{
    ribbonGroup = page->addGroup(tr("System"));
    languageAct = ribbonGroup->addAction(QIcon(QStringLiteral(":/Pictures/language.png")), tr("Language"),
                                         Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    connect(languageAct, &QAction::triggered, this, &GroupSystem::languageActTriggered, Qt::UniqueConnection);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &GroupSystem::changeLanguage);
}

void GroupSystem::languageActTriggered()
{
    // A fresh dialog for every click, gone when its run returns.
    SwitchLanguageDialog dialog;
    // Connected before exec, because the dialog emits its choice while exec is still running. The
    // connection ends with the dialog.
    connect(&dialog, &SwitchLanguageDialog::languageChanged, MyLinguist::instance(),
            &MyLinguist::setCurrentLanguage, Qt::UniqueConnection);
    dialog.setWindowTitle(tr("Switch Language"));
    dialog.exec();
}

void GroupSystem::changeLanguage()
{
    ribbonGroup->setTitle(tr("System"));
    languageAct->setText(tr("Language"));
}
