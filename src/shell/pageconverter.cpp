/*
 * Builds the Converter ribbon page once, in the constructor: the page goes onto the main window's
 * ribbon first because both groups are created on it. A later language change runs the title
 * through translation again.
 */
#include "pageconverter.h"

#include "groupcommunication.h"
#include "groupfunction.h"
#include "mainwindow.h"
#include "mylinguist.h"
#include "ribbonbar.h"
#include "ribbonpage.h"

PageConverter *PageConverter::create(MainWindow *mainWindow)
{
    return new PageConverter(mainWindow);
}

PageConverter::PageConverter(MainWindow *mainWindow)
    : QObject(nullptr)
{
    ribbonPage = mainWindow->ribbonBar()->addPage(tr("Converter"));
    GroupCommunication::create(ribbonPage);
    GroupFunction::create(mainWindow, ribbonPage);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &PageConverter::changeLanguage);
}

void PageConverter::changeLanguage()
{
    ribbonPage->setTitle(tr("Converter"));
}
