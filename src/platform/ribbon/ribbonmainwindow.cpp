/*
 * Creates the ribbon in the constructor and installs it as the menu widget, so ribbonBar() works
 * from then on.
 */
#include "ribbonmainwindow.h"

#include "ribbonbar.h"

RibbonMainWindow::RibbonMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    m_ribbonBar = new RibbonBar(this);
    setMenuWidget(m_ribbonBar);
}

RibbonMainWindow::~RibbonMainWindow() = default;

RibbonBar *RibbonMainWindow::ribbonBar() const
{
    return m_ribbonBar;
}
