/*
 * Puts the General page on the ribbon, then fills it with its two groups, which need the page to
 * exist. A language switch retitles the page here and does not touch the groups.
 */
#include "pagegeneral.h"

#include "groupsystem.h"
#include "groupview.h"
#include "mainwindow.h"
#include "mylinguist.h"
#include "ribbonbar.h"
#include "ribbonpage.h"

PageGeneral *PageGeneral::create(MainWindow *mainWindow)
{
    return new PageGeneral(mainWindow);
}

PageGeneral::PageGeneral(MainWindow *mainWindow)
    : QObject(nullptr)
{
    ribbonPage = mainWindow->ribbonBar()->addPage(tr("General"));
    GroupView::create(mainWindow, ribbonPage);
    GroupSystem::create(ribbonPage);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &PageGeneral::changeLanguage);
}

void PageGeneral::changeLanguage()
{
    ribbonPage->setTitle(tr("General"));
}
