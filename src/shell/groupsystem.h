/*
 * Declares the QObject behind the language group, which can be made only through create because
 * the constructor is private.
 */
#ifndef GROUPSYSTEM_H
#define GROUPSYSTEM_H

#include <QObject>

class QAction;
class RibbonGroup;
class RibbonPage;

// The ribbon group "System": the language dialog.
class GroupSystem : public QObject
{
    Q_OBJECT

public:
    static GroupSystem *create(RibbonPage *page);

    RibbonGroup *group() const { return ribbonGroup; }
    QAction *languageAction() const { return languageAct; }

public slots:
    void languageActTriggered();

private:
    explicit GroupSystem(RibbonPage *page);
    void changeLanguage();

    // Null only until the constructor has filled it from the page.
    RibbonGroup *ribbonGroup = nullptr;
    QAction *languageAct = nullptr;
};

#endif // GROUPSYSTEM_H
