#ifndef GROUPFUNCTION_H
#define GROUPFUNCTION_H

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>

class MainWindow;
struct FunctionWindowSpec;
class QAction;
class QWidget;
class RibbonGroup;
class RibbonPage;

// The ribbon group "Function": opens the function windows in the main
// window's MDI area (or raises the one already open).
class GroupFunction : public QObject
{
    Q_OBJECT

public:
    static GroupFunction *create(MainWindow *mainWindow, RibbonPage *page);

    RibbonGroup *group() const { return ribbonGroup; }

public slots:
    void scopeActTriggered();
    void converterScopeActTriggered();
    void parameterActTriggered();
    void motorTuningActTriggered();
    void faultManageActTriggered();

private:
    GroupFunction(MainWindow *mainWindow, RibbonPage *page);
    void changeLanguage();
    // Frames a process-wide window (one object that outlives its sub-windows).
    void open(const FunctionWindowSpec &spec, const char *alreadyOpenLine);
    void openProcessWide(const QString &identity, std::function<QString()> title, const QIcon &icon,
                         std::function<QWidget *()> instance, const char *alreadyOpenLine,
                         const char *takeFromParentLine);
    // Frames a new window that its sub-window owns.
    void openPerOpening(const QString &identity, std::function<QString()> title, const QIcon &icon,
                        std::function<QWidget *()> create, const char *alreadyOpenLine);

    MainWindow *mainWindow = nullptr;
    RibbonGroup *ribbonGroup = nullptr;
    QAction *scopeAction = nullptr;
    QAction *converterScopeAction = nullptr;
    QAction *parameterAction = nullptr;
    QAction *motorTuningAction = nullptr;
    QAction *faultManageAction = nullptr;
};

#endif // GROUPFUNCTION_H
