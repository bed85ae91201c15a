/*
 * Lines up groups in a horizontal layout that ends in a stretch, which takes the spare width and
 * keeps them packed at the left. Clicks in a group are passed on as the page's own signal.
 */
#include "ribbonpage.h"

#include "ribbongroup.h"

#include <QHBoxLayout>

RibbonPage::RibbonPage(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(4, 1, 4, 1);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
}

QString RibbonPage::title() const
{
    return m_title;
}

void RibbonPage::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged(title);
}

RibbonGroup *RibbonPage::addGroup(const QString &title)
{
    auto *group = new RibbonGroup(title, this);
    // Before the closing stretch, so groups keep their call order left to right.
    m_layout->insertWidget(m_layout->count() - 1, group);
    m_groups.append(group);
    // Passed on directly, so listeners still hear of the click before the action runs.
    connect(group, &RibbonGroup::buttonClicked, this, &RibbonPage::buttonClicked);
    return group;
}

QList<RibbonGroup *> RibbonPage::groups() const
{
    return m_groups;
}

int RibbonPage::groupCount() const
{
    return m_groups.size();
}
