/*
 * Fills a ribbon group with actions that open function windows through the main window. Each slot
 * describes its window to openProcessWide or openPerOpening, which build a FunctionWindowSpec;
 * open then hands it to openFunctionWindow and logs the outcome. The two helpers differ in
 * lifetime: one lends a shared instance, detached from any old parent first, while the other makes
 * a new widget. A spec's identity is a fixed, untranslated string, whereas its title is a function
 * that calls tr.
 */
#include "groupfunction.h"

#include "converterscopewidget.h"
#include "faultmanagewidget.h"
#include "mainwindow.h"
#include "motortuningwidget.h"
#include "mylinguist.h"
#include "parameterwidget.h"
#include "ribbongroup.h"
#include "ribbonpage.h"
#include "scopewidget.h"

#include <QAction>
#include <QDebug>
#include <QWidget>

namespace {
// Each path serves both the ribbon action and the window's spec, so button and window show the
// same icon.
const QString ParameterIcon = QStringLiteral(":/Pictures/parameter.svg");
const QString OscilloscopeIcon = QStringLiteral(":/Pictures/Oscilloscope.svg");
const QString ScopeIcon = QStringLiteral(":/Pictures/scope.png");
const QString MotorTuningIcon = QStringLiteral(":/Pictures/MotorTuning.svg");
const QString FaultManageIcon = QStringLiteral(":/Pictures/error_history.svg");
} // namespace

GroupFunction *GroupFunction::create(MainWindow *mainWindow, RibbonPage *page)
{
    return new GroupFunction(mainWindow, page);
}

// The page is the QObject parent and deletes this object with itself; mainWindow is only borrowed.
GroupFunction::GroupFunction(MainWindow *mainWindow, RibbonPage *page)
    : QObject(page)
    , mainWindow(mainWindow)
{
    ribbonGroup = page->addGroup(tr("Function"));
    const auto add = [this](const QString &icon, const QString &text, const char *name) {
        QAction *action = ribbonGroup->addAction(QIcon(icon), text, Qt::ToolButtonTextUnderIcon, nullptr,
                                                 QToolButton::MenuButtonPopup);
        // The object name is not translated, so finding an action by name keeps working when
        // changeLanguage replaces its text.
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    parameterAction = add(ParameterIcon, tr("Parameter"), "actionParameter");
    scopeAction = add(OscilloscopeIcon, tr("Oscilloscope"), "actionScope");
    converterScopeAction = add(ScopeIcon, tr("Scope"), "actionConverterScope");
    converterScopeAction->setToolTip(tr("Scope"));
    motorTuningAction = add(MotorTuningIcon, tr("Motor Tuning"), "actionMotorTuning");
    faultManageAction = add(FaultManageIcon, tr("Fault Manage"), "actionFaultManage");
    // Hidden in the ribbon but otherwise wired like the others: the slot stays callable and
    // changeLanguage keeps the text current.
    scopeAction->setVisible(false);

    connect(parameterAction, &QAction::triggered, this, &GroupFunction::parameterActTriggered, Qt::UniqueConnection);
    connect(scopeAction, &QAction::triggered, this, &GroupFunction::scopeActTriggered, Qt::UniqueConnection);
    connect(converterScopeAction, &QAction::triggered, this, &GroupFunction::converterScopeActTriggered,
            Qt::UniqueConnection);
    connect(motorTuningAction, &QAction::triggered, this, &GroupFunction::motorTuningActTriggered,
            Qt::UniqueConnection);
    connect(faultManageAction, &QAction::triggered, this, &GroupFunction::faultManageActTriggered,
            Qt::UniqueConnection);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &GroupFunction::changeLanguage);
}

// Logs the two outcomes in which no new window appears; a newly opened one passes silently. The
// user gets no message from here on failure, only the debug output does.
void GroupFunction::open(const FunctionWindowSpec &spec, const char *alreadyOpenLine)
{
    switch (mainWindow->openFunctionWindow(spec)) {
    case MainWindow::OpenResult::Raised:
        qDebug().noquote() << QString::fromUtf8(alreadyOpenLine);
        break;
    case MainWindow::OpenResult::Failed:
        qDebug().noquote() << spec.identity << "window is not available";
        break;
    case MainWindow::OpenResult::Opened:
        break;
    }
}

// The create function captures by value, so it may run after this call has returned. The exception
// is takeFromParentLine, captured as a bare pointer: it must point to text that lasts, as the
// string literals passed by the slots do.
void GroupFunction::openProcessWide(const QString &identity, std::function<QString()> title, const QIcon &icon,
                                    std::function<QWidget *()> instance, const char *alreadyOpenLine,
                                    const char *takeFromParentLine)
{
    FunctionWindowSpec spec;
    spec.identity = identity;
    spec.title = std::move(title);
    spec.icon = icon;
    spec.lifetime = HostedLifetime::ProcessWide;
    spec.create = [instance, takeFromParentLine]() -> QWidget * {
        QWidget *window = instance();
        // A parent widget deletes its children, so a shared window is freed from its old parent
        // before it is handed on. setParent also hides the widget, so it has to be shown again
        // afterwards. A null instance skips this and is returned as null.
        if (window && window->parent()) {
            qDebug().noquote() << QString::fromUtf8(takeFromParentLine);
            window->setParent(nullptr);
        }
        return window;
    };
    open(spec, alreadyOpenLine);
}

// Needs no detaching step, because each run of create yields a widget that has had no parent yet.
void GroupFunction::openPerOpening(const QString &identity, std::function<QString()> title, const QIcon &icon,
                                   std::function<QWidget *()> create, const char *alreadyOpenLine)
{
    FunctionWindowSpec spec;
    spec.identity = identity;
    spec.title = std::move(title);
    spec.icon = icon;
    spec.lifetime = HostedLifetime::PerOpening;
    spec.create = std::move(create);
    open(spec, alreadyOpenLine);
}

void GroupFunction::parameterActTriggered()
{
    // The title is passed as a function so that it can be asked for again in another language; the
    // identity must stay the same string for an open window to be recognised.
    openProcessWide(QStringLiteral("Parameter"), [] { return tr("Parameter"); }, QIcon(ParameterIcon),
                    [] { return static_cast<QWidget *>(ParameterWidget::instance()); },
                    "Parameter window is already open", "参数窗口已有父窗口，先移除");
}

void GroupFunction::converterScopeActTriggered()
{
    // "Scope" is the identity of ConverterScopeWidget, while ScopeWidget goes by "Oscilloscope".
    // The two must stay distinct, or one window could be taken for the other.
    openProcessWide(QStringLiteral("Scope"), [] { return tr("Scope"); }, QIcon(ScopeIcon),
                    [] { return static_cast<QWidget *>(ConverterScopeWidget::instance()); },
                    "ConverterScope is already open", "ConverterScopeWidget already has parent widget, removing first");
}

void GroupFunction::scopeActTriggered()
{
    openProcessWide(QStringLiteral("Oscilloscope"), [] { return tr("Oscilloscope"); }, QIcon(OscilloscopeIcon),
                    [] {
                        QWidget *window = ScopeWidget::instance();
                        // Makes the widget fill its background from its palette. Setting it again
                        // each time the shared instance is fetched changes nothing further.
                        window->setAutoFillBackground(true);
                        return window;
                    },
                    "Oscilloscope is already open",
                    "ScopeWidget already has parent widget, removing first");
}

void GroupFunction::motorTuningActTriggered()
{
    openPerOpening(QStringLiteral("Motor Tuning"), [] { return tr("Motor Tuning"); }, QIcon(MotorTuningIcon),
                   [] { return static_cast<QWidget *>(new MotorTuningWidget); },
                   "Motor Tuning window is already open");
}

void GroupFunction::faultManageActTriggered()
{
    openPerOpening(QStringLiteral("Fault Manage"), [] { return tr("Fault Manage"); }, QIcon(FaultManageIcon),
                   [] { return static_cast<QWidget *>(new FaultManageWidget); },
                   "Fault Manage window is already open");
}

// Updates the ribbon only. Titles of open windows are not touched here; their specs carry
// functions for that.
void GroupFunction::changeLanguage()
{
    ribbonGroup->setTitle(tr("Function"));
    scopeAction->setText(tr("Oscilloscope"));
    converterScopeAction->setText(tr("Scope"));
    converterScopeAction->setToolTip(tr("Scope"));
    parameterAction->setText(tr("Parameter"));
    motorTuningAction->setText(tr("Motor Tuning"));
    faultManageAction->setText(tr("Fault Manage"));
}
