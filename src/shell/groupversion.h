#ifndef GROUPVERSION_H
#define GROUPVERSION_H

#include <QObject>

class MainWindow;
class QAction;
class RibbonGroup;

// The ribbon group "Version": the version dialog and the update check on request.
class GroupVersion : public QObject
{
    Q_OBJECT

public:
    static GroupVersion *create(MainWindow *mainWindow, RibbonGroup *group);

    QAction *versionAction() const { return versionAct; }
    QAction *checkUpdateAction() const { return checkUpdateAct; }
    // True while an update check (from here or from start-up) or its dialog runs.
    bool isCheckRunning() const;

    void showVersionDialog();
    void checkUpdate();

private:
    GroupVersion(MainWindow *mainWindow, RibbonGroup *group);
    void changeLanguage();

    MainWindow *mainWindow = nullptr;
    QAction *versionAct = nullptr;
    QAction *checkUpdateAct = nullptr;
};

#endif // GROUPVERSION_H
