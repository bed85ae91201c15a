/*
 * Adds the Help page and its three titled groups, handing each new group to the class that fills
 * it. A language switch retitles both the page and the groups.
 */
#include "pagehelp.h"

#include "grouphelp.h"
#include "groupversion.h"
#include "groupwebsite.h"
#include "mainwindow.h"
#include "mylinguist.h"
#include "ribbonbar.h"
#include "ribbongroup.h"
#include "ribbonpage.h"

PageHelp *PageHelp::create(MainWindow *mainWindow)
{
    return new PageHelp(mainWindow);
}

PageHelp::PageHelp(MainWindow *mainWindow)
    : QObject(nullptr)
{
    ribbonPage = mainWindow->ribbonBar()->addPage(tr("Help"));
    GroupVersion::create(mainWindow, ribbonPage->addGroup(tr("Version")));
    GroupHelp::create(ribbonPage->addGroup(tr("Help")));
    GroupWebSite::create(ribbonPage->addGroup(tr("Website")));
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &PageHelp::changeLanguage);
}

void PageHelp::changeLanguage()
{
    ribbonPage->setTitle(tr("Help"));
    const QList<RibbonGroup *> groups = ribbonPage->groups();
    // Titles go by position, so these indexes must match the order of the addGroup calls in the
    // constructor; the size check keeps at() within range.
    if (groups.size() >= 3) {
        groups.at(0)->setTitle(tr("Version"));
        groups.at(1)->setTitle(tr("Help"));
        groups.at(2)->setTitle(tr("Website"));
    }
}
