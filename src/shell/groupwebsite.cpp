/*
 * Adds one action to a ribbon group that opens a configured web address through LinkOpener, and
 * translates its text and tooltip again on a language change.
 */
#include "groupwebsite.h"

#include "linkopener.h"
#include "mylinguist.h"
#include "ribbongroup.h"
#include "webaddress.h"

#include <QAction>
#include <QIcon>

GroupWebSite *GroupWebSite::create(RibbonGroup *group)
{
    return new GroupWebSite(group);
}

GroupWebSite::GroupWebSite(RibbonGroup *group)
    : QObject(group)
{
    webSiteAct = new QAction(QIcon(QStringLiteral(":/Pictures/Morvu.svg")), tr("Morvu"), this);
    webSiteAct->setToolTip(tr("Morvu"));
    group->addAction(webSiteAct, Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    connect(webSiteAct, &QAction::triggered, this, &GroupWebSite::openWebSite);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &GroupWebSite::changeLanguage);
}

void GroupWebSite::openWebSite()
{
    // Looked up at each click, with WebSiteDefault passed along as the fallback; the result of
    // opening is not reported.
    LinkOpener::open(WebAddress::configured(WebAddress::WebSiteKey, WebAddress::WebSiteDefault));
}

void GroupWebSite::changeLanguage()
{
    webSiteAct->setText(tr("Morvu"));
    webSiteAct->setToolTip(tr("Morvu"));
}
