/*
 * Adds three actions to a ribbon group, each of which opens something outside the program through
 * LinkOpener: a local folder, a web page and a local HTML file. The local targets are resolved
 * against the program folder and checked first, and a missing one is only logged.
 */
#include "grouphelp.h"

#include "linkopener.h"
#include "mylinguist.h"
#include "ribbongroup.h"
#include "webaddress.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QUrl>

GroupHelp *GroupHelp::create(RibbonGroup *group)
{
    return new GroupHelp(group);
}

// The group is the parent of this object, and this object is the parent of the actions, so
// deleting the group removes them all.
GroupHelp::GroupHelp(RibbonGroup *group)
    : QObject(group)
{
    helpDocumentAct = new QAction(QIcon(QStringLiteral(":/Pictures/HelpDocument.png")), tr("Help Document"), this);
    helpDocumentAct->setToolTip(tr("Open help document"));
    assistantAct = new QAction(QIcon(QStringLiteral(":/Pictures/AI.svg")), tr("Assistant"), this);
    assistantAct->setToolTip(tr("Open AI assistant"));
    licensesAct = new QAction(QIcon(QStringLiteral(":/Pictures/Third_party_licenses.svg")), tr("Third Part Liscence"),
                              this);
    licensesAct->setToolTip(tr("Open Third Part Liscence"));
    for (QAction *action : {helpDocumentAct, assistantAct, licensesAct})
        group->addAction(action, Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);

    connect(helpDocumentAct, &QAction::triggered, this, &GroupHelp::openHelpDocument);
    connect(assistantAct, &QAction::triggered, this, &GroupHelp::openAssistantPage);
    connect(licensesAct, &QAction::triggered, this, &GroupHelp::openThirdPartyLicenses);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &GroupHelp::changeLanguage);
}

void GroupHelp::openHelpDocument()
{
    const QString path = LinkOpener::programPath(QStringLiteral("./pdf"));
    // isDir is false for a missing path and also for a plain file of that name, so both end here
    // without opening anything.
    if (!QFileInfo(path).isDir()) {
        qDebug().noquote() << "PDF文件夹未找到:" << path;
        return;
    }
    LinkOpener::open(QUrl::fromLocalFile(path));
}

void GroupHelp::openAssistantPage()
{
    // The address is asked for at each click rather than kept. There is no check here because
    // LinkOpener::open itself refuses an empty or invalid URL.
    LinkOpener::open(WebAddress::configured(WebAddress::ChatPageKey, WebAddress::ChatPageDefault));
}

void GroupHelp::openThirdPartyLicenses()
{
    const QString path = LinkOpener::programPath(QStringLiteral("./Third_Party Licenses/third-party-license.html"));
    if (!QFileInfo(path).isFile()) {
        qDebug().noquote() << "License文件未找到:" << path;
        return;
    }
    LinkOpener::open(QUrl::fromLocalFile(path));
}

// Tooltips are set explicitly in the constructor, so they do not follow the action's text and must
// be translated again here.
void GroupHelp::changeLanguage()
{
    helpDocumentAct->setText(tr("Help Document"));
    helpDocumentAct->setToolTip(tr("Open help document"));
    assistantAct->setText(tr("Assistant"));
    assistantAct->setToolTip(tr("Open AI assistant"));
    licensesAct->setText(tr("Third Part Liscence"));
    licensesAct->setToolTip(tr("Open Third Part Liscence"));
}
