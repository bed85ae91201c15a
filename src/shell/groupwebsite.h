#ifndef GROUPWEBSITE_H
#define GROUPWEBSITE_H

#include <QObject>

class QAction;
class RibbonGroup;

// The ribbon group "Website": the maker's web site.
class GroupWebSite : public QObject
{
    Q_OBJECT

public:
    static GroupWebSite *create(RibbonGroup *group);

    QAction *webSiteAction() const { return webSiteAct; }

    void openWebSite();

private:
    explicit GroupWebSite(RibbonGroup *group);
    void changeLanguage();

    QAction *webSiteAct = nullptr;
};

#endif // GROUPWEBSITE_H
