#ifndef GROUPHELP_H
#define GROUPHELP_H

#include <QObject>

class QAction;
class RibbonGroup;

// The ribbon group "Help": the help folder, the web chat page and the licence page.
class GroupHelp : public QObject
{
    Q_OBJECT

public:
    static GroupHelp *create(RibbonGroup *group);

    QAction *helpDocumentAction() const { return helpDocumentAct; }
    QAction *assistantAction() const { return assistantAct; }
    QAction *thirdPartyLicensesAction() const { return licensesAct; }

    void openHelpDocument();
    void openAssistantPage();
    void openThirdPartyLicenses();

private:
    explicit GroupHelp(RibbonGroup *group);
    void changeLanguage();

    QAction *helpDocumentAct = nullptr;
    QAction *assistantAct = nullptr;
    QAction *licensesAct = nullptr;
};

#endif // GROUPHELP_H
