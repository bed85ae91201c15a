#ifndef GROUPCOMMUNICATION_H
#define GROUPCOMMUNICATION_H

#include <QObject>

class QAction;
class RibbonGroup;
class RibbonPage;

// The ribbon group "Communication": the link settings dialog and the connect
// toggle, whose look follows the link state.
class GroupCommunication : public QObject
{
    Q_OBJECT

public:
    static GroupCommunication *create(RibbonPage *page);

    RibbonGroup *group() const { return ribbonGroup; }
    QAction *settingsAction() const { return settingsAct; }
    QAction *connectAction() const { return connectAct; }

public slots:
    void settingsActTriggered();
    void connectActTriggered();
    void updateConnectionState();

private:
    explicit GroupCommunication(RibbonPage *page);
    void changeLanguage();

    RibbonGroup *ribbonGroup = nullptr;
    QAction *settingsAct = nullptr;
    QAction *connectAct = nullptr;
};

#endif // GROUPCOMMUNICATION_H
