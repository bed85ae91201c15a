/*
 * Builds the main window and hosts the program's function windows, each under an identity string
 * that openFunctionWindow looks up before it creates anything. A window lives either in a
 * sub-window of the MDI area or in a DetachedWindow, and detachSubWindow and
 * reattachDetachedWindow move it between the two while hostedWindows keeps its title function,
 * icon and lifetime. Drive values reach the status bar through line edits attached to MyObserver;
 * the fault code goes to a hidden one whose text changes drive the fault label. Connection and
 * language changes each run one refresh method, which the constructor's setup also calls, so those
 * methods must cope with a half-built window.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "commsettingdialog.h"
#include "controlpanelwidget.h"
#include "dat.h"
#include "debugwidget.h"
#include "detachedwindow.h"
#include "drivekeys.h"
#include "elidinglabel.h"
#include "gvar.h"
#include "logwidget.h"
#include "mylinguist.h"
#include "myobserver.h"
#include "pageconverter.h"
#include "pagegeneral.h"
#include "pagehelp.h"
#include "ribbonbar.h"
#include "updatedialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

// The property is set on both the hosted widget and its frame: the frame is searched while the
// window is in the MDI area, and the widget carries the identity along once it is detached. Titles
// cannot serve as the key, since they change with the language.
const char *const MainWindow::IdentityProperty = "functionWindowIdentity";

namespace {

// Kept as a constant because setStyleSheet replaces the whole sheet: showColoredMessage has to put
// this rule in again each time it changes the message colour.
const QString kStatusBarButtonRule = QStringLiteral(
    "QPushButton {    border: none;    padding: 0px;    margin: 0px;}"
    "QPushButton:hover {    background-color: #B0B0B0;    border-radius: 2px;}");
// The 5 and 10 pixel margins of the three fault styles are counted again in fitFaultLabel, so a
// change here needs the same change there.
const QString kFaultGreen =
    QStringLiteral("QLabel { margin-left: 5px; margin-right: 10px; color: green; }");
const QString kFaultGray =
    QStringLiteral("QLabel { margin-left: 5px; margin-right: 10px; color: gray; }");
const QString kFaultRed =
    QStringLiteral("QLabel { margin-left: 5px; margin-right: 10px; color: red; }");
// The placeholder takes text that is already HTML-escaped. Only a label with this link in it emits
// linkActivated, so a click can send a reset only while a fault is shown.
const QString kFaultLink = QStringLiteral(
    "<a href='#' style='text-decoration: none; color: red; cursor: pointer;'>%1</a>");

// The six live values of the status bar, in display order.
struct LiveValue
{
    // QT_TRANSLATE_NOOP only marks the text for the translation tools. The English source stays
    // here, and tr() is applied at each use, so a language switch can translate it again.
    const char *title;
    // The same key attaches the field to the observer and enters the list of monitored addresses.
    uint key;
    // Read back with QString::fromUtf8, as the degree sign is not ASCII.
    const char *unit;
};
// The position in this table is also the index into valueTitleLabels, valueEdits and valueCombos,
// which the constructor fills by walking it. A new row therefore gets its widgets, its place in
// the bar and its monitoring without further code.
const LiveValue kLiveValues[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Output Frequency"), DriveKey::OutputFrequency, "Hz"},
    {QT_TRANSLATE_NOOP("MainWindow", "Bus Voltage"), DriveKey::BusVoltage, "V"},
    {QT_TRANSLATE_NOOP("MainWindow", "Output Current"), DriveKey::OutputCurrent, "A"},
    {QT_TRANSLATE_NOOP("MainWindow", "Output Voltage"), DriveKey::OutputVoltage, "V"},
    {QT_TRANSLATE_NOOP("MainWindow", "Output Torque"), DriveKey::OutputTorque, "%"},
    {QT_TRANSLATE_NOOP("MainWindow", "Drive Temperature"), DriveKey::DriveTemperature, "°C"},
};
constexpr int kLiveValueCount = int(sizeof(kLiveValues) / sizeof(kLiveValues[0]));

// Adding the child to the layout makes the container its parent, and the container belongs to the
// given parent, so the caller has nothing to delete.
QWidget *containerFor(QWidget *child, QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(child);
    return container;
}

} // namespace

// The order of the calls matters. The value and fault fields come first because installTranslators
// already runs changeLanguage, which reads them; the form must exist before anything touches ui;
// signals are connected after the widgets they come from are set up.
MainWindow::MainWindow(QWidget *parent)
    : DemoRibbonWindow(parent)
    , ui(new Ui::MainWindow)
    , savedWindowState(windowState())
    , escHintLabel(new QLabel(this))
    , fullScreenButton(new QPushButton(this))
    , dateTimeLabel(new QLabel(this))
    , dateTimeTimer(new QTimer(this))
    , connectionLabel(new QLabel(this))
{
    // One label, field and combo per table row, appended together so that the three lists keep
    // equal length and order.
    for (const LiveValue &value : kLiveValues) {
        valueTitleLabels.append(new ElidingLabel(tr(value.title), this));
        valueEdits.append(new QLineEdit(this));
        valueCombos.append(new QComboBox(this));
    }
    faultCodeEdit = new QLineEdit(this);
    faultCodeCombo = new QComboBox(this);

    ui->setupUi(this);
    installTranslators();
    setupWindow();
    connectSignals();
    fitToScreen();
    // Installed on the application, so eventFilter sees the events of all its objects, not just
    // this window's. It comes after setupUi because the filter reads ui and the fault field on
    // every call.
    qApp->installEventFilter(this);
    // The timer fires from the event loop, so the update offer cannot run before the constructor
    // has returned.
    QTimer::singleShot(10, this, &MainWindow::checkUpdateOnStartup);
}

MainWindow::~MainWindow()
{
    // Frees only the struct of pointers made by uic. The widgets it points to are children of this
    // window and go with it in the base destructor.
    delete ui;
}

QMdiArea *MainWindow::mdiArea() const
{
    return ui->mdiArea;
}

// ---------------------------------------------------------------- start-up

void MainWindow::installTranslators()
{
    // Catalogs are registered first, the program's own and then the ribbon's, and only then is the
    // language initialised.
    MyLinguist *linguist = MyLinguist::instance();
    addProgramCatalogs(linguist);
    // The ribbon's own catalogs; the folder may well be absent, which leaves
    // the ribbon's few texts of its own in English.
    const QString ribbonFolder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations/ribbon/");
    linguist->addTranslator(ribbonFolder + QStringLiteral("zh_cn.qm"),
                            ribbonFolder + QStringLiteral("en.qm"),
                            ribbonFolder + QStringLiteral("fr.qm"),
                            ribbonFolder + QStringLiteral("de.qm"),
                            ribbonFolder + QStringLiteral("ru.qm"));
    linguist->initLanguage();
    // Called by hand because sigLanguageChanged is not connected to it until connectSignals runs.
    changeLanguage();
}

void MainWindow::setupWindow()
{
    setWindowIcon(QIcon(QStringLiteral(":/Pictures/MorvuConverter.ico")));
    setWindowTitle(tr("MVDriver"));
    setUnifiedTitleAndToolBarOnMac(true);
    ribbonBar()->setFrameThemeEnabled(true);

    QMdiArea *area = ui->mdiArea;
    area->setViewMode(QMdiArea::TabbedView);
    area->setTabsClosable(true);
    area->setLineWidth(3);
    area->setFrameShape(QFrame::Panel);
    area->setFrameShadow(QFrame::Sunken);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setBackground(QColor(0xe9, 0xec, 0xf0));

    // The panel, the pages and the status bar must all exist before the last two calls of this
    // method, which hide the one and fill the other.
    setupBottomPanel();
    installTabContextMenu();
    createRibbonPages();
    setupStatusBar();

    // The hint lies over the window at its top left corner and is in no layout, so it has to be
    // sized with adjustSize and placed by hand.
    escHintLabel->setStyleSheet(
        QStringLiteral("background-color: white; color: red; font-size: 20px;"));
    escHintLabel->setMinimumWidth(266);
    escHintLabel->adjustSize();
    escHintLabel->move(0, 0);
    escHintLabel->hide();

    // setupBottomPanel leaves the log page selected and its button checked. This clears the button
    // again, so the program starts with the panel closed and no button pressed.
    hideBottomPanel();
    // changeLanguage has already called this once, but before faultLabel existed. Now the label
    // can get its minimum width as well.
    updateConnectionState();
}

void MainWindow::fitToScreen()
{
    // The form's size is larger than a laptop screen; a window manager that
    // maximises would shrink it, but without one (or before it acts) the
    // status bar would start below the screen's edge.
    QScreen *screen = this->screen();
    // Without a screen there is nothing to measure against, and the form's size stays.
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Width and height are cut separately and never enlarged: a 1600x900 window on an available
    // 1366x728 becomes 1366x728, while a 1200x900 one becomes 1200x728.
    resize(size().boundedTo(available.size()));
    // A window that already lies inside the free area keeps its position; otherwise it goes to the
    // area's top left corner, which leaves out taskbars and the like.
    if (!available.contains(geometry()))
        move(available.topLeft());
}

void MainWindow::createRibbonPages()
{
    PageGeneral::create(this);
    PageConverter::create(this);
    PageHelp::create(this);
    // The index counts from zero, so the second page is the one in front at start.
    ribbonBar()->setCurrentPageIndex(1);
}

// To be called once. Qt::UniqueConnection guards only the connections to member functions; Qt
// cannot compare lambdas, so a second call would connect those twice, and one click on the
// full-screen button would then toggle it on and off again.
void MainWindow::connectSignals()
{
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this,
            &MainWindow::changeLanguage, Qt::UniqueConnection);
    connect(fullScreenButton, &QPushButton::clicked, this,
            [this] { setFullScreen(!isFullScreen()); });
    connect(dateTimeTimer, &QTimer::timeout, this, &MainWindow::updateDateTime,
            Qt::UniqueConnection);
    connect(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged, this,
            &MainWindow::updateConnectionState, Qt::UniqueConnection);
    updateConnectionState();
    // The three panel buttons share one slot, which tells them apart by sender(). It therefore
    // does its work only when a button's signal calls it.
    connect(ui->pushButtonLog, &QPushButton::clicked, this, &MainWindow::togglePanel,
            Qt::UniqueConnection);
    connect(ui->pushButtonControlPanel, &QPushButton::clicked, this, &MainWindow::togglePanel,
            Qt::UniqueConnection);
    connect(ui->pushButtonDebug, &QPushButton::clicked, this, &MainWindow::togglePanel,
            Qt::UniqueConnection);
    connect(ui->pushButtonHide, &QPushButton::clicked, this, &MainWindow::hideBottomPanel,
            Qt::UniqueConnection);
    connect(ui->splitter, &QSplitter::splitterMoved, this, [this] { onSplitterMoved(); });
    connect(connectionLabel, &QLabel::linkActivated, this, [] {
        // Already open (after a link loss, say): bring it forward, never a
        // second, nested run of the same dialog.
        CommSettingDialog *dialog = CommSettingDialog::instance();
        if (dialog->isVisible()) {
            dialog->raise();
            dialog->activateWindow();
            return;
        }
        dialog->exec();
    });
    // This signal comes at each change of the active sub-window, a new one included, which is why
    // the slot must bear being run again and again.
    connect(ui->mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::onSubWindowAdded,
            Qt::UniqueConnection);
    connect(faultCodeEdit, &QLineEdit::textChanged, this, &MainWindow::onFaultCodeChanged,
            Qt::UniqueConnection);
}

void MainWindow::checkUpdateOnStartup()
{
    UpdateDialog::offerUpdate(this);
}

// ---------------------------------------------------------------- language

void MainWindow::changeLanguage()
{
    // Runs in the constructor before the status bar's fault label and the ribbon pages exist, and
    // later on each language signal. Whatever is added here must either be made by then or be
    // checked for null further down.
    setWindowTitle(tr("MVDriver"));

    if (ui->pushButtonHide) {
        ui->pushButtonHide->setToolTip(tr("Hide"));
        ui->pushButtonHide->setText(QString());
        ui->pushButtonLog->setText(tr("Log"));
        ui->pushButtonControlPanel->setText(tr("Control Panel"));
        ui->pushButtonDebug->setText(tr("Debug"));
    }

    escHintLabel->setText(tr("Press Esc to exit fullscreen."));
    // The label is in no layout, so nothing else would fit it to the new text.
    escHintLabel->adjustSize();
    // Replaces whatever message is showing, which would otherwise stay in the previous language.
    statusBar()->showMessage(tr("Ready"));

    for (int i = 0; i < valueTitleLabels.size() && i < kLiveValueCount; ++i) {
        QLabel *title = valueTitleLabels.at(i);
        title->setText(tr(kLiveValues[i].title));
        title->setToolTip(title->text());
    }
    fitValueTitles();

    fullScreenButton->setToolTip(isFullScreen() ? tr("Exit Full Screen")
                                                : tr("Enter Full Screen"));

    // Rebuilds the translated connection text and measures the fault texts anew. When the drive is
    // not connected it also marks the values as not live once more.
    updateConnectionState();
    installTabContextMenu();
    retitleHostedWindows();
    // Hosted windows retranslate their forms on the same signal, which puts
    // back the form's own title ("Form"); their titles are set once more
    // after all of them have run.
    QTimer::singleShot(0, this, &MainWindow::retitleHostedWindows);
    // Queued like the titles, so the fault text is looked up only after all slots of the language
    // signal have returned.
    QTimer::singleShot(0, this, &MainWindow::retranslateFaultLabel);
}

void MainWindow::retitleHostedWindows()
{
    // Titles are functions, not strings: calling them again yields the text in the language now
    // set. Framed and detached windows are found separately, since a detached one has no
    // sub-window.
    if (!ui->mdiArea)
        return;
    const QList<QMdiSubWindow *> subs = ui->mdiArea->subWindowList();
    for (QMdiSubWindow *sub : subs) {
        // A window without an identity gives an empty string here. That matches no entry, because
        // openFunctionWindow refuses empty identities, so such a window keeps its title.
        const auto it = hostedWindows.constFind(identityOf(sub));
        if (it == hostedWindows.constEnd() || !it->title)
            continue;
        const QString title = it->title();
        sub->setWindowTitle(title);
        if (sub->widget())
            sub->widget()->setWindowTitle(title);
        // Texts of another length, another minimum.
        fitFrameMinimum(sub);
    }
    for (DetachedWindow *detached : qAsConst(detachedWindows)) {
        // A DetachedWindow can stay in the list for a moment after giving up its widget, as in
        // reattachDetachedWindow while the widget is being framed.
        if (!detached->widget)
            continue;
        const auto it = hostedWindows.constFind(identityOf(detached->widget));
        if (it != hostedWindows.constEnd() && it->title)
            detached->setTitle(it->title());
    }
}

// ---------------------------------------------------------------- full screen, input, close

void MainWindow::setFrameThemeEnabled(bool enabled)
{
    ribbonBar()->setFrameThemeEnabled(enabled);
}

// Takes the wanted state, not a toggle. The ribbon is hidden only in full screen, and the hint,
// the icon and the tooltip of the button follow here so that they cannot disagree with the window.
void MainWindow::setFullScreen(bool on)
{
    if (on) {
        // Saved only on the way in. A second call with true would otherwise store the full-screen
        // state itself, and the earlier maximised or normal state would be lost.
        if (!isFullScreen())
            savedWindowState = windowState();
        ribbonBar()->hide();
        showFullScreen();
        escHintLabel->move(0, 0);
        escHintLabel->show();
        // Raised last, since the hint overlaps the other children and could otherwise lie beneath
        // them.
        escHintLabel->raise();
        fullScreenButton->setIcon(QIcon(QStringLiteral(":/Pictures/fullscreen_exit.svg")));
        fullScreenButton->setToolTip(tr("Exit Full Screen"));
    } else {
        ribbonBar()->show();
        showNormal();
        // showNormal has dropped the maximised state, so a window that was maximised before full
        // screen gets it back here. The mask keeps the full-screen flag from returning with it.
        setWindowState(savedWindowState & ~Qt::WindowFullScreen);
        escHintLabel->hide();
        fullScreenButton->setIcon(QIcon(QStringLiteral(":/Pictures/fullscreen.svg")));
        fullScreenButton->setToolTip(tr("Enter Full Screen"));
    }
}

// Called for the events of every object in the application, so each branch tests cheap conditions
// first. Only the Esc branch returns true and swallows its event; the others act on the side and
// let the event go on to its target.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A read that fails (or succeeds again) with the same text changes only
    // the colour of the hidden fault code.
    if (watched == faultCodeEdit && event->type() == QEvent::StyleChange)
        onFaultCodeChanged(faultCodeEdit->text());
    // The window tabs' close buttons stay where they were laid out when the
    // direction turns (Arabic); a resize lays them out again.
    if (event->type() == QEvent::LayoutDirectionChange && ui->mdiArea) {
        // Tab bars inside hosted windows pass this test too and are laid out again as well, since
        // isAncestorOf looks at all levels.
        auto *tabs = qobject_cast<QTabBar *>(watched);
        if (tabs && ui->mdiArea->isAncestorOf(tabs)) {
            // Old and new size are the same, as only the handler's layout work is wanted.
            // sendEvent delivers at once and does not take ownership, so an event on the stack is
            // enough.
            QResizeEvent resize(tabs->size(), tabs->size());
            QCoreApplication::sendEvent(tabs, &resize);
        }
    }
    // A window that was a top-level window of its own gets the window
    // manager's late word on where that window was, after it is framed
    // again: its frame's place for it holds.
    if (event->type() == QEvent::Move && ui->mdiArea && watched->isWidgetType())
        keepFramedWindowInPlace(static_cast<QWidget *>(watched));
    // A press on this window can end with a release that goes to another object, where
    // mouseReleaseEvent below would never hear of it. The flag limits this to releases after such
    // a press. When the release does reach this window, startConnectionCheck is called a second
    // time.
    if (watchdogPausedByMouse && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        watchdogPausedByMouse = false;
        CommSettingDialog::instance()->startConnectionCheck();
    }
    // While the main window is full screen, Esc is taken here whichever widget has the focus, and
    // that widget does not receive it.
    if (event->type() == QEvent::KeyPress && (windowState() & Qt::WindowFullScreen)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            setFullScreen(false);
            return true;
        }
    }
    return DemoRibbonWindow::eventFilter(watched, event);
}

// Acts only on a widget that its parent sub-window really holds and whose sub-window belongs to
// this area; a Move of anything else ends at the first test. That matters because the event filter
// passes in every widget that moves.
void MainWindow::keepFramedWindowInPlace(QWidget *widget)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(widget->parentWidget());
    if (!sub || sub->widget() != widget || sub->mdiArea() != ui->mdiArea || !sub->layout())
        return;
    const QRect place = sub->layout()->contentsRect();
    // With a contents area starting at (4, 28), a widget moved to (300, 200) is put back. That
    // sends another Move, which finds the position equal and stops, so there is no endless loop.
    if (place.isValid() && widget->pos() != place.topLeft())
        widget->setGeometry(place);
}

// Holds the connection check while the left button is down on the window. The flag is set before
// the stop so that eventFilter can start the check again wherever the release arrives.
void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        watchdogPausedByMouse = true;
        CommSettingDialog::instance()->stopConnectionCheck();
    }
    DemoRibbonWindow::mousePressEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        watchdogPausedByMouse = false;
        CommSettingDialog::instance()->startConnectionCheck();
    }
    DemoRibbonWindow::mouseReleaseEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMdiArea *area = ui->mdiArea;
    // Each sub-window gets an ordinary close request and may turn it down. Whether one did is read
    // from what is still visible afterwards.
    area->closeAllSubWindows();
    bool refused = area->currentSubWindow() != nullptr && area->currentSubWindow()->isVisible();
    // Visibility decides, not mere presence in the list: a closed sub-window is deleted later and
    // may still be listed, but it is hidden.
    const QList<QMdiSubWindow *> subs = area->subWindowList();
    for (QMdiSubWindow *sub : subs)
        refused = refused || sub->isVisible();
    if (refused) {
        // The program stays open, though the sub-windows that did agree are already closed.
        // Detached windows have not been touched at this point.
        event->ignore();
        return;
    }

    // The loop runs over a copy and the member is emptied first, because closing a window can lead
    // to onDetachedWindowClosed, which removes entries from the member. Calling deleteLater twice
    // on the same object does no harm in Qt.
    const QList<DetachedWindow *> detached = detachedWindows;
    detachedWindows.clear();
    for (DetachedWindow *window : detached) {
        if (window->widget)
            window->closeWindow();
        window->deleteLater();
    }

    QWidget::closeEvent(event);
    // Detached top-level windows would keep the loop alive otherwise.
    QCoreApplication::exit(0);
}

// ---------------------------------------------------------------- hosting

QString MainWindow::identityOf(const QObject *object)
{
    // A null object and an object without the property both give an empty string, so callers have
    // one case to check.
    return object ? object->property(IdentityProperty).toString() : QString();
}

QMdiSubWindow *MainWindow::subWindowForIdentity(const QString &identity) const
{
    // Windows without an identity also read as empty, so an empty search text would match the
    // first of them.
    if (identity.isEmpty())
        return nullptr;
    const QList<QMdiSubWindow *> subs = ui->mdiArea->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : subs) {
        // A sub-window emptied by a detach is on its way out.
        if (sub->widget() && identityOf(sub) == identity)
            return sub;
    }
    return nullptr;
}

DetachedWindow *MainWindow::detachedWindowForIdentity(const QString &identity) const
{
    // The same rule as for sub-windows: an empty identity must not match a widget that has none.
    if (identity.isEmpty())
        return nullptr;
    for (DetachedWindow *detached : detachedWindows) {
        if (detached->widget && identityOf(detached->widget) == identity)
            return detached;
    }
    return nullptr;
}

// Brings an open window forward and returns true, or returns false and changes nothing.
// openFunctionWindow relies on this to keep at most one window per identity.
bool MainWindow::activateFunctionWindow(const QString &identity)
{
    if (QMdiSubWindow *sub = subWindowForIdentity(identity)) {
        if (sub->isMinimized())
            sub->setWindowState(Qt::WindowNoState);
        if (sub->isHidden())
            sub->show();
        ui->mdiArea->setActiveSubWindow(sub);
        return true;
    }
    if (DetachedWindow *detached = detachedWindowForIdentity(identity)) {
        QWidget *w = detached->widget;
        // Only the minimised bit is cleared, so a detached window that was maximised before comes
        // back maximised.
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
        return true;
    }
    return false;
}

// Compares with the title as displayed, hence in the current language, and looks at framed windows
// only. If two share a title, the one created first is activated.
bool MainWindow::activateSubWindowByTitle(const QString &title)
{
    const QList<QMdiSubWindow *> subs = ui->mdiArea->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : subs) {
        if (sub->windowTitle() != title)
            continue;
        if (sub->isMinimized())
            sub->setWindowState(Qt::WindowNoState);
        if (sub->isHidden())
            sub->show();
        ui->mdiArea->setActiveSubWindow(sub);
        return true;
    }
    return false;
}

// Raises the window if one with this identity exists, otherwise creates and frames it. The spec's
// create function is called only in the second case, and Failed means that no window was opened.
MainWindow::OpenResult MainWindow::openFunctionWindow(const FunctionWindowSpec &spec)
{
    if (spec.identity.isEmpty() || !spec.create)
        return OpenResult::Failed;
    // Stored before the search, so even a window that is only raised uses the newest title
    // function from now on, and frameWidget finds the entry when it looks up the identity. The
    // entry remains after the window closes.
    HostedInfo &info = hostedWindows[spec.identity];
    info.title = spec.title;
    info.icon = spec.icon;
    info.lifetime = spec.lifetime;

    if (activateFunctionWindow(spec.identity))
        return OpenResult::Raised;

    QWidget *widget = spec.create();
    if (!widget)
        return OpenResult::Failed;
    // A widget that already has a parent is freed first. setParent also hides it, which the show()
    // in frameWidget makes good.
    if (widget->parentWidget())
        widget->setParent(nullptr);
    // The identity doubles as the title when the spec has no title function.
    frameWidget(widget, spec.identity, spec.identity);
    return OpenResult::Opened;
}

// The one way into the MDI area, used both for new windows and for those coming back from a
// DetachedWindow. The widget must have no frame yet; afterwards the returned sub-window is its
// parent.
QMdiSubWindow *MainWindow::frameWidget(QWidget *widget, const QString &identity,
                                       const QString &fallbackTitle)
{
    // value() returns a default entry for an unknown identity without adding it to the map; the
    // fallback title is used then.
    const HostedInfo info = hostedWindows.value(identity);
    const QString title = info.title ? info.title() : fallbackTitle;

    widget->setWindowTitle(title);
    if (!info.icon.isNull())
        widget->setWindowIcon(info.icon);
    widget->setAutoFillBackground(true);
    widget->setProperty(IdentityProperty, identity);

    QMdiSubWindow *sub = ui->mdiArea->addSubWindow(widget);
    // Closing the frame deletes it and, being its child, the widget too, unless the lifetime rule
    // below takes the widget out in time.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(title);
    if (!info.icon.isNull())
        sub->setWindowIcon(info.icon);
    sub->setAutoFillBackground(true);
    sub->setProperty(IdentityProperty, identity);

    if (info.lifetime == HostedLifetime::ProcessWide) {
        // The window outlives its frame: when the frame goes while still
        // holding it, take it out first. A window already taken out (detached)
        // is left alone, so a shown top-level window is never hidden here.
        QPointer<QWidget> guard = widget;
        // Qt emits destroyed() before it deletes the children, so there is still time to take the
        // widget out. The frame is only compared as a pointer here, as its sub-window part is
        // already gone. Each framing makes a new frame and so needs its own connection.
        connect(sub, &QObject::destroyed, this, [guard](QObject *frame) {
            if (guard && guard->parent() == frame)
                guard->setParent(nullptr);
        });
    }

    // The widget may arrive hidden, from setParent or from a reattach, and showing the frame alone
    // would not undo that. The frame's minimum is set before the frame appears.
    widget->show();
    fitFrameMinimum(sub);
    sub->show();
    ui->mdiArea->setActiveSubWindow(sub);
    return sub;
}

void MainWindow::fitFrameMinimum(QMdiSubWindow *sub) const
{
    if (!sub)
        return;
    QWidget *widget = sub->widget();
    // A framed sub-window asks for its window's minimum and its own border
    // itself.
    if (!widget || ui->mdiArea->viewMode() != QMdiArea::TabbedView) {
        // Zero lifts a minimum left over from the tabbed view, which would otherwise stay on the
        // frame.
        sub->setMinimumSize(0, 0);
        return;
    }
    // Takes the larger value for width and height separately: a set minimum of 0x300 and a hint of
    // 640x200 give 640x300.
    sub->setMinimumSize(widget->minimumSize().expandedTo(widget->minimumSizeHint()));
}

void MainWindow::switchViewMode(int mode)
{
    // Zero stands for separate windows, and any other value for tabs.
    ui->mdiArea->setViewMode(mode == 0 ? QMdiArea::SubWindowView : QMdiArea::TabbedView);
    if (mode != 0)
        ui->mdiArea->setTabsClosable(true);
    for (QMdiSubWindow *sub : ui->mdiArea->subWindowList())
        fitFrameMinimum(sub);
    // Entering the tabbed view brings a new tab bar, without the context menu of the former one.
    installTabContextMenu();
}

void MainWindow::autoMaximizeSubWindows()
{
    // With one window left, that one is maximised whether active or not; with several, only the
    // active one is; with none, nothing happens. Windows already maximised are left as they are.
    const QList<QMdiSubWindow *> subs = ui->mdiArea->subWindowList();
    if (subs.size() == 1) {
        QMdiSubWindow *sub = subs.first();
        if (!sub->isMaximized()) {
            sub->showMaximized();
            qDebug() << "Auto-maximized remaining window:" << sub->windowTitle();
        }
    } else if (subs.size() > 1) {
        QMdiSubWindow *active = ui->mdiArea->activeSubWindow();
        if (active && !active->isMaximized()) {
            active->showMaximized();
            qDebug() << "Auto-maximized active window:" << active->windowTitle();
        }
    }
}

void MainWindow::onSubWindowAdded()
{
    // Put off a little, so the tab bar is looked up after the area has finished handling the
    // activation. Repeats are harmless because installTabContextMenu drops its earlier connection.
    QTimer::singleShot(10, this, &MainWindow::installTabContextMenu);
}

void MainWindow::installTabContextMenu()
{
    if (!ui->mdiArea)
        return;
    QTabBar *tabBar = ui->mdiArea->findChild<QTabBar *>();
    if (!tabBar) {
        // The separate-window view has no tab bar; look again until one exists.
        if (!tabMenuRetryPending) {
            tabMenuRetryPending = true;
            QTimer::singleShot(100, this, [this] {
                tabMenuRetryPending = false;
                installTabContextMenu();
            });
        }
        return;
    }
    // The slot is a lambda, which Qt cannot recognise as a duplicate. Without this, each reinstall
    // would add one more menu per right click.
    QObject::disconnect(tabMenuConnection);
    tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<QTabBar> bar = tabBar;
    tabMenuConnection = connect(tabBar, &QWidget::customContextMenuRequested, this,
                                [this, bar](const QPoint &pos) {
                                    if (bar)
                                        showTabContextMenu(bar, pos);
                                });
}

void MainWindow::showTabContextMenu(QTabBar *tabBar, const QPoint &pos)
{
    // Tabs stand in the order in which their windows were created, so the tab index can be used in
    // that list. A click beside the tabs gives -1 and opens no menu.
    const int index = tabBar->tabAt(pos);
    const QList<QMdiSubWindow *> subs = ui->mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (index < 0 || index >= subs.size())
        return;
    // The menu stays open while the program runs on, and the window may be closed in the meantime;
    // the action then finds a null pointer and does nothing.
    QPointer<QMdiSubWindow> target = subs.at(index);

    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *close = menu->addAction(tr("Close"));
    QAction *detach = menu->addAction(tr("Detach"));
    connect(close, &QAction::triggered, this, [target] {
        if (target)
            target->close();
    });
    connect(detach, &QAction::triggered, this, [this, target] {
        if (target)
            detachSubWindow(target);
    });
    // popup returns at once, so the menu has to live on the heap; WA_DeleteOnClose frees it when
    // it closes.
    menu->popup(tabBar->mapToGlobal(pos));
}

void MainWindow::detachSubWindow(QMdiSubWindow *sub)
{
    if (!sub || !sub->widget())
        return;
    // Title, identity and widget are read while the frame still has them, before it leaves the
    // area.
    const QString title = sub->windowTitle();
    const QString identity = identityOf(sub);
    QWidget *widget = sub->widget();
    ui->mdiArea->removeSubWindow(sub);

    auto *detached = new DetachedWindow(widget, title, this, this);
    const auto it = hostedWindows.constFind(identity);
    // An identity missing from the map counts as not process-wide, so its widget is destroyed on
    // closing, as its frame would have done.
    const bool processWide =
        it != hostedWindows.constEnd() && it->lifetime == HostedLifetime::ProcessWide;
    detached->setDestroyWidgetOnClose(!processWide);
    // Put on the widget so that detachedWindowForIdentity and a later reattach can read it without
    // the frame.
    widget->setProperty(IdentityProperty, identity);
    connect(detached, &DetachedWindow::reattachRequested, this,
            &MainWindow::reattachDetachedWindow);
    connect(detached, &DetachedWindow::windowClosed, this, &MainWindow::onDetachedWindowClosed);
    detachedWindows.append(detached);

    // Deleted only after the widget has moved to the DetachedWindow. For a process-wide window the
    // handler from frameWidget then sees another parent and leaves the widget alone.
    sub->deleteLater();

    QPointer<DetachedWindow> guard = detached;
    // The remaining windows are arranged first, after 10 ms, and the detached one is shown 50 ms
    // after that, so it comes up last. The guard covers the case that it is gone by then.
    QTimer::singleShot(10, this, [this, guard] {
        autoMaximizeSubWindows();
        QTimer::singleShot(50, this, [guard] {
            if (guard)
                guard->showDetached();
        });
    });
    qDebug() << "Detached window:" << title;
}

void MainWindow::reattachDetachedWindow(DetachedWindow *window)
{
    // The last test turns away a request for a window that has already been reattached or closed
    // and is no longer in the list.
    if (!window || !window->widget || !detachedWindows.contains(window))
        return;
    const QString title = window->title;
    // Saved while the window is still on screen, before hide() and the change of flags alter its
    // state.
    window->saveWindowState();
    QWidget *widget = window->widget;
    widget->hide();
    window->releaseWidget();
    // Clears the top-level window flags, so the widget can become a child of the new frame.
    widget->setWindowFlags(Qt::Widget);

    // The identity comes from the widget's own property. The old title is only a fallback, so a
    // language switch made meanwhile shows in the new title.
    frameWidget(widget, identityOf(widget), title);

    detachedWindows.removeAll(window);
    window->deleteLater();
    qDebug() << "Reattached window:" << title;
}

void MainWindow::onDetachedWindowClosed(DetachedWindow *window)
{
    if (!window)
        return;
    // Removing an entry that is no longer there does nothing, which is the case when closeEvent
    // has already emptied the list.
    detachedWindows.removeAll(window);
    qDebug() << "Detached window closed:" << window->title;
    window->deleteLater();
}

// ---------------------------------------------------------------- bottom panel

void MainWindow::setupBottomPanel()
{
    // togglePanel reads the checked state to tell opening from closing, so the buttons must be
    // checkable.
    ui->pushButtonLog->setCheckable(true);
    ui->pushButtonControlPanel->setCheckable(true);
    ui->pushButtonDebug->setCheckable(true);

    QStackedWidget *stack = ui->stackedWidgetCurrent;
    // removeWidget only takes the page out of the stack and does not delete it, hence the explicit
    // delete. Index 0 is right each time because the pages behind it move up.
    while (stack->count() > 0) {
        QWidget *placeholder = stack->widget(0);
        stack->removeWidget(placeholder);
        delete placeholder;
    }

    // The three pages are shared instances, fetched again by togglePanel, which finds them in the
    // stack by pointer and not by index.
    QWidget *log = LogWidget::instance();
    log->setObjectName(QStringLiteral("pageLog"));
    stack->addWidget(log);
    QWidget *debug = DebugWidget::instance();
    debug->setObjectName(QStringLiteral("pageDebug"));
    stack->addWidget(debug);
    ControlPanelWidget *controlPanel = ControlPanelWidget::instance();
    controlPanel->setObjectName(QStringLiteral("pageControlPanel"));
    // Puts the control panel's notice about discarded commands into the status bar, in red.
    connect(controlPanel, &ControlPanelWidget::sigCommandsDiscarded, this,
            [this](const QString &message) { showColoredMessage(false, message); });
    stack->addWidget(controlPanel);

    stack->setCurrentWidget(log);
    ui->pushButtonLog->setChecked(true);
}

void MainWindow::togglePanel()
{
    // Null when the method is called directly and not by a signal; nothing changes then.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    QWidget *page = nullptr;
    if (button == ui->pushButtonLog)
        page = LogWidget::instance();
    else if (button == ui->pushButtonControlPanel)
        page = ControlPanelWidget::instance();
    else if (button == ui->pushButtonDebug)
        page = DebugWidget::instance();
    if (!page || ui->stackedWidgetCurrent->indexOf(page) < 0) {
        hideBottomPanel();
        return;
    }

    // clicked() arrives after the button has toggled, so a checked button means that its page is
    // wanted. An unchecked one with the panel visible was pressed a second time and closes the
    // panel; with the panel hidden it opens it all the same.
    if (button->isChecked() || !ui->widgetBottomPanel->isVisible()) {
        // Made exclusive by hand, because with the panel closed none of the three may be checked.
        for (QPushButton *other : {ui->pushButtonLog, ui->pushButtonControlPanel,
                                   ui->pushButtonDebug})
            other->setChecked(other == button);
        ui->stackedWidgetCurrent->setCurrentWidget(page);
        // Shown first: a hidden panel has no size in the splitter yet.
        ui->widgetBottomPanel->show();
        const QList<int> sizes = ui->splitter->sizes();
        // A panel dragged almost shut would reopen as a thin strip. Sizes of 780 and 20 make a
        // total of 800 and become 600 and 200; from 50 pixels up the user's height is kept.
        if (sizes.size() == 2 && sizes.at(1) < 50) {
            const int total = sizes.at(0) + sizes.at(1);
            ui->splitter->setSizes({total * 3 / 4, total / 4});
        }
    } else {
        hideBottomPanel();
    }
}

void MainWindow::hideBottomPanel()
{
    ui->widgetBottomPanel->hide();
    // setChecked does not emit clicked(), so togglePanel is not entered again from here.
    const QList<QPushButton *> buttons = ui->widgetTabBottom->findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        button->setChecked(false);
}

// Dragging the handle down to 5 pixels or less counts as closing the panel. The hide is queued, so
// it does not happen while the splitter is still in the middle of its own move.
void MainWindow::onSplitterMoved()
{
    const QList<int> sizes = ui->splitter->sizes();
    if (sizes.size() == 2 && sizes.at(1) <= 5) {
        qDebug() << "Splitter moved - bottom panel height:" << sizes.at(1);
        QTimer::singleShot(0, this, &MainWindow::hideBottomPanel);
    }
}

// ---------------------------------------------------------------- status bar

void MainWindow::setupStatusBar()
{
    // Permanent widgets stand in the order they are added: fault column, live values, connection,
    // clock, full-screen button. Only the fault column has a stretch factor, so it takes the spare
    // width.
    QStatusBar *bar = statusBar();
    bar->setStyleSheet(kStatusBarButtonRule);
    bar->showMessage(tr("Ready"));

    // Nothing is connected yet: no fault is known.
    faultLabel = new QLabel(tr("Current fault: Unknown").toHtmlEscaped());
    faultLabel->setStyleSheet(kFaultGray);
    faultLabel->setMinimumWidth(150);
    faultLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    faultLabel->setTextFormat(Qt::RichText);
    // Two lines, broken between words, where one is too long.
    faultLabel->setWordWrap(true);
    faultLabel->setOpenExternalLinks(false);
    faultLabel->setToolTip(tr("Click to reset fault"));
    connect(faultLabel, &QLabel::linkActivated, this, &MainWindow::resetFault);
    auto *faultColumn = new QWidget(bar);
    auto *faultLines = new QVBoxLayout(faultColumn);
    faultLines->setContentsMargins(0, 0, 0, 0);
    faultLines->setSpacing(0);
    faultLines->addWidget(faultLabel);
    // Repeats the bar's own message in a label below the fault, where a long one can wrap; the
    // tooltip holds the whole of it.
    messageLabel = new QLabel(faultColumn);
    messageLabel->setObjectName(QStringLiteral("labelStatusMessage"));
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    messageLabel->setContentsMargins(5, 0, 10, 0);
    // Ignored keeps a long message from widening the column and pushing the live values aside.
    messageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The first message was set before the connection below, so it has to be copied once by hand.
    // An emptied message later arrives as an empty text and clears the label.
    messageLabel->setText(bar->currentMessage());
    connect(bar, &QStatusBar::messageChanged, messageLabel, [this](const QString &message) {
        messageLabel->setText(message);
        messageLabel->setToolTip(message);
    });
    faultLines->addWidget(messageLabel);
    bar->addPermanentWidget(faultColumn, 1);

    // The fields are as wide as the widest value they show (seven characters,
    // "-599.00").
    const int valueWidth =
        qMax(48, fontMetrics().horizontalAdvance(QStringLiteral("-000.00")) + 12);
    for (QLineEdit *edit : qAsConst(valueEdits)) {
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(valueWidth);
        // Title and field together no taller than two lines of text.
        edit->setFixedHeight(fontMetrics().height() + 6);
    }
    // Each title stands whole on one line above its field: a title is often
    // one long word (German), which no line break may cut, and side by side
    // six such titles leave the current fault no room on a 1366-pixel screen.
    for (QLabel *title : qAsConst(valueTitleLabels)) {
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    GVar *gvar = GVar::instance();
    MyObserver *observer = MyObserver::instance();
    for (int i = 0; i < kLiveValueCount; ++i) {
        // One container per value keeps the status bar's gaps for the
        // spaces between the values.
        auto *group = new QWidget(bar);
        auto *column = new QVBoxLayout(group);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        auto *unit = new QLabel(QString::fromUtf8(kLiveValues[i].unit), group);
        // The width follows the text but never goes below 12: a unit 7 pixels wide gets 12, one 15
        // pixels wide gets 17.
        unit->setFixedSize(qMax(12, unit->fontMetrics().horizontalAdvance(unit->text()) + 2), 20);
        unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A unit reads as written ("°C") in a right-to-left bar too; only
        // its place beside the field is mirrored.
        unit->setLayoutDirection(Qt::LeftToRight);
        // The bar's own gap follows; a small one more sets the groups apart.
        auto *spacer = new QWidget(group);
        spacer->setFixedWidth(4);

        column->addWidget(valueTitleLabels.at(i));
        column->addLayout(row);
        row->addWidget(valueEdits.at(i));
        row->addWidget(unit);
        row->addWidget(spacer);
        row->addWidget(valueCombos.at(i));
        row->addStretch(1);
        // The observer is given a field and a combo for each key; only the field is to be seen in
        // the bar.
        valueCombos.at(i)->hide();
        bar->addPermanentWidget(group);

        // Both calls belong together: attach names the widgets for a key, and the list names the
        // key as one to monitor.
        observer->attach(kLiveValues[i].key, valueEdits.at(i), valueCombos.at(i));
        gvar->monitorAddrList.append(kLiveValues[i].key);
    }
    fitValueTitles();
    // Monitored without a widget in this bar.
    gvar->monitorAddrList.append(DriveKey::DriveModelCode);

    connectionLabel->setStyleSheet(
        QStringLiteral("QLabel { margin-left: 10px; margin-right: 10px; color: black; }"));
    connectionLabel->setMinimumWidth(80);
    connectionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    bar->addPermanentWidget(containerFor(connectionLabel, bar));

    dateTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dateTimeLabel->setMinimumWidth(120);
    bar->addPermanentWidget(containerFor(dateTimeLabel, bar));

    fullScreenButton->setIcon(QIcon(QStringLiteral(":/Pictures/fullscreen.svg")));
    fullScreenButton->setFixedSize(19, 19);
    fullScreenButton->setFlat(true);
    fullScreenButton->setToolTip(tr("Enter Full Screen"));
    bar->addPermanentWidget(fullScreenButton);

    dateTimeTimer->start(1000);
    // The timer first fires after a second, so the clock is filled once here and does not start
    // empty.
    updateDateTime();
    // The clock keeps its whole text too (the widest digits of its format).
    dateTimeLabel->setMinimumWidth(qMax(
        120, dateTimeLabel->fontMetrics().horizontalAdvance(QStringLiteral("8888-88-88 88:88:88"))
            + 4));

    // These two are never shown in the bar. The field only receives the fault code, and its
    // textChanged signal leads to onFaultCodeChanged.
    faultCodeEdit->hide();
    faultCodeCombo->hide();
    observer->attach(DriveKey::CurrentFaultCode, faultCodeEdit, faultCodeCombo);
    gvar->monitorAddrList.append(DriveKey::CurrentFaultCode);
}

// The minimum is a fixed number of pixels that does not follow the text, so this must run after
// every change of the titles.
void MainWindow::fitValueTitles()
{
    for (QLabel *title : qAsConst(valueTitleLabels))
        title->setMinimumWidth(title->sizeHint().width());
}

void MainWindow::updateDateTime()
{
    dateTimeLabel->setText(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-M-d hh:mm:ss")));
}

void MainWindow::updateConnectionState()
{
    if (!connectionLabel)
        return;
    const CommSettingDialog *dialog = CommSettingDialog::instance();
    const int state = dialog->connectionState;
    // For example, port COM3 at 9600 while connected gives "COM3 9600 Connected". A lost link and
    // one never made read the same here, and only the colour tells them apart.
    const QString text =
        tr("%1 %2 %3")
            .arg(dialog->portName, QString::number(dialog->baudRate),
                 state == ConnectionState::Connected ? tr("Connected") : tr("Not Connected"));
    QString colour = QStringLiteral("gray");
    if (state == ConnectionState::Connected)
        colour = QStringLiteral("green");
    else if (state == ConnectionState::LinkLost)
        colour = QStringLiteral("red");
    // The port name is the user's text: escaped, and placed in one step so a
    // "%" in it is not taken for a placeholder.
    connectionLabel->setTextFormat(Qt::RichText);
    connectionLabel->setText(QStringLiteral("<a href='#' style='color:%1;'>%2</a>")
                                 .arg(colour, text.toHtmlEscaped()));
    connectionLabel->setStyleSheet(QString());
    if (state != ConnectionState::Connected)
        showValuesNotLive();
    // A drive model switch brings another fault list.
    fitFaultLabel();
    // The link keeps its whole text; the live-value titles give way first.
    connectionLabel->setMinimumWidth(80);
    // At least 80 pixels, more if the text needs it: a hint of 143 gives 143, a hint of 60 gives
    // 80. The width can shrink again after a shorter port name.
    connectionLabel->setMinimumWidth(qMax(80, connectionLabel->sizeHint().width()));
}

void MainWindow::showValuesNotLive()
{
    MyObserver::instance()->markNotLive(statusBar());
    // The fault is unknown too; the next reply of the drive tells it again.
    if (faultCodeEdit->text().isEmpty())
        onFaultCodeChanged(QString());
    else
        faultCodeEdit->clear();
}

void MainWindow::onFaultCodeChanged(QString code)
{
    // The label is made in setupStatusBar, but changeLanguage reaches this method earlier through
    // updateConnectionState.
    if (!faultLabel)
        return;
    // No code read since the link was made, or the last read failed (its text
    // is the reply's function byte, not a fault code).
    if (code.trimmed().isEmpty()
        || faultCodeEdit->styleSheet().contains(QLatin1String("color: red;"))) {
        faultLabel->setText(tr("Current fault: Unknown").toHtmlEscaped());
        faultLabel->setStyleSheet(kFaultGray);
        return;
    }
    bool ok = false;
    // Plain decimal only, with leading zeros allowed: "0012" gives 12, while "0x0C" fails and
    // shows the invalid text.
    const qlonglong number = code.trimmed().toLongLong(&ok, 10);
    if (!ok) {
        faultLabel->setText(tr("Current fault: Invalid fault code").toHtmlEscaped());
        faultLabel->setStyleSheet(kFaultGray);
        return;
    }
    if (number == 0) {
        faultLabel->setText(tr("Current fault: No fault").toHtmlEscaped());
        faultLabel->setStyleSheet(kFaultGreen);
        return;
    }

    // Four is a minimum width: 7 becomes E0007, 123 becomes E0123, and 12345 stays whole as
    // E12345.
    const QString codeText = QStringLiteral("E%1").arg(number, 4, 10, QLatin1Char('0'));
    QString matchedLine;
    QString description;
    Dat *dat = Dat::instance();
    if (dat->records.contains(DriveKey::FaultRecordBase)) {
        // Accepts optional letters, digits, then either a colon (plain or full-width) or the end
        // of the line. From "E0007: text" it captures 0007, which equals fault 7, since numbers
        // are compared and not strings. Lines of another form are passed over.
        static const QRegularExpression lineRx(QStringLiteral("^[A-Za-z]*(\\d+)([：:](.*)|$)"));
        const QStringList lines = faultLines();
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = lineRx.match(line);
            if (!match.hasMatch())
                continue;
            bool numberOk = false;
            const qlonglong lineNumber = match.captured(1).toLongLong(&numberOk, 10);
            if (numberOk && lineNumber == number) {
                // The first line with this number wins, and the whole line is shown, its own code
                // included.
                matchedLine = line;
                break;
            }
        }
        // Without a line of its own, the fault gets the record's general name after the formatted
        // code.
        if (matchedLine.isNull())
            description = dat->localizedName(DriveKey::FaultRecordBase);
    }

    // Dictionary texts are data, never markup.
    QString linkText;
    if (!matchedLine.isNull()) {
        linkText = tr("Current fault").toHtmlEscaped() + QStringLiteral(": ")
            + matchedLine.toHtmlEscaped();
    } else {
        if (description.isEmpty())
            description = codeText;
        linkText = tr("Current fault").toHtmlEscaped() + QStringLiteral(": ")
            + codeText.toHtmlEscaped() + QStringLiteral(": ") + description.toHtmlEscaped();
    }
    // Nothing is substituted after this one arg() call, so a "%1" inside a dictionary text stays
    // as it is.
    faultLabel->setText(kFaultLink.arg(linkText));
    faultLabel->setStyleSheet(kFaultRed);
}

void MainWindow::retranslateFaultLabel()
{
    // Passing in the unchanged text builds the label again in the current language, with the same
    // choice between unknown, invalid, none and fault.
    onFaultCodeChanged(faultCodeEdit->text());
    if (faultLabel)
        faultLabel->setToolTip(tr("Click to reset fault"));
}

// A run of line ends counts as one separator, so "E0001: a\r\nE0002: b\n" gives two entries and no
// empty ones. An empty comment gives an empty list.
QStringList MainWindow::faultLines() const
{
    // The fault list is the comment of the first fault record, a fault a line.
    return Dat::instance()
        ->localizedComment(DriveKey::FaultRecordBase)
        .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
}

void MainWindow::fitFaultLabel()
{
    if (!faultLabel)
        return;
    // Room for the longest text the label can show in this language, on at
    // most two lines: the one text of the bar a user must read whole.
    QStringList texts{tr("Current fault: No fault"), tr("Current fault: Unknown"),
                      tr("Current fault: Invalid fault code")};
    Dat *dat = Dat::instance();
    if (dat->records.contains(DriveKey::FaultRecordBase)) {
        // Built the same way as in onFaultCodeChanged, so that the measured texts match the ones
        // shown. They are measured unescaped, as the label displays them.
        const QString prefix = tr("Current fault") + QStringLiteral(": ");
        for (const QString &line : faultLines())
            texts << prefix + line;
        // Four zeros hold the place of a padded code for faults that have no line of their own.
        texts << prefix + QStringLiteral("E0000: ") + dat->localizedName(DriveKey::FaultRecordBase);
    }
    const QFontMetrics metrics = faultLabel->fontMetrics();
    // The widest text decides, with 19 pixels added: 240 gives 259, while 100 gives 119 and is
    // lifted to 150.
    int width = 0;
    for (const QString &text : qAsConst(texts))
        width = qMax(width, ElidingLabel::twoLineWidth(text, metrics));
    // Its style sheet's margins, and a little for rounding in the layout.
    faultLabel->setMinimumWidth(qMax(150, width + 5 + 10 + 4));
}

// Reached by a click on the fault link. It sends one command and does not touch the label, which
// changes only when the drive reports another code.
void MainWindow::resetFault()
{
    // A reset queued while the link is down would go out at some later
    // connect, long after the user asked for it.
    if (CommSettingDialog::instance()->connectionState != ConnectionState::Connected) {
        showColoredMessage(false, tr("Device is not connected!"));
        return;
    }
    GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::FaultReset);
    // Green means that the command was handed over, not that the drive has cleared the fault.
    showColoredMessage(true, tr("Fault reset command sent"));
}

// Shows a message in green for success or red for failure. Bar and label each get the colour,
// because the label that repeats the message has a style sheet of its own; the label may still be
// null before setupStatusBar has run.
void MainWindow::showColoredMessage(bool ok, QString message)
{
    // The push-button rule stays, so the full-screen button keeps its look.
    statusBar()->setStyleSheet(kStatusBarButtonRule + QStringLiteral("QStatusBar{")
                               + (ok ? QStringLiteral("color: green;")
                                     : QStringLiteral("color: red;"))
                               + QStringLiteral("}"));
    if (messageLabel)
        messageLabel->setStyleSheet(ok ? QStringLiteral("QLabel { color: green; }")
                                       : QStringLiteral("QLabel { color: red; }"));
    statusBar()->showMessage(message);
}
