#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "demoribbonwindow.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMdiSubWindow>
#include <QString>

#include <functional>

class DetachedWindow;
class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QTabBar;
class QTimer;

namespace Ui {
class MainWindow;
}

// How a function window lives: one object for the whole run that sub-windows
// only frame, or a new window per opening that its frame owns.
enum class HostedLifetime { ProcessWide, PerOpening };

// What the ribbon hands to MainWindow::openFunctionWindow.
struct FunctionWindowSpec
{
    // Fixed, untranslated name that finds the window again ("Parameter",
    // "Scope", "Oscilloscope", "Motor Tuning", "Fault Manage").
    QString identity;
    // The translated title at the moment of the call; called again on every
    // language switch to retitle the sub-window (or detached window) and its widget.
    std::function<QString()> title;
    QIcon icon;
    HostedLifetime lifetime = HostedLifetime::PerOpening;
    // Gives the widget when no window of this identity is open: the one
    // instance for ProcessWide, a new parentless window for PerOpening.
    std::function<QWidget *()> create;
};

// The one main window: ribbon, MDI area of the function windows, bottom panel
// (log, debug, control panel) and status bar.
class MainWindow : public DemoRibbonWindow
{
    Q_OBJECT

public:
    // Outcome of openFunctionWindow.
    enum class OpenResult { Raised, Opened, Failed };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QMdiArea *mdiArea() const;

    // The one hosting helper of the ribbon's function actions. When a window
    // with spec.identity is framed it is restored, shown and activated; when it
    // is detached its top-level window is raised; both give Raised. Otherwise
    // spec.create() is framed in a new sub-window titled spec.title() with
    // spec.icon and shown (Opened); a null widget gives Failed. A ProcessWide
    // window is given no parent again when its sub-window is destroyed.
    OpenResult openFunctionWindow(const FunctionWindowSpec &spec);

    // Raises the framed or detached window of that identity; false when none.
    bool activateFunctionWindow(const QString &identity);
    // Raises the first sub-window whose title is exactly `title`.
    bool activateSubWindowByTitle(const QString &title);
    // The framed sub-window of that identity, or null.
    QMdiSubWindow *subWindowForIdentity(const QString &identity) const;
    // The detached window of that identity, or null.
    DetachedWindow *detachedWindowForIdentity(const QString &identity) const;
    QList<DetachedWindow *> detachedWindowList() const { return detachedWindows; }

    void autoMaximizeSubWindows();

    // The property that carries a hosted window's identity (on the window and
    // on its sub-window).
    static const char *const IdentityProperty;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void changeLanguage();
    void switchViewMode(int mode);
    void setFrameThemeEnabled(bool enabled);
    void setFullScreen(bool on);
    void updateDateTime();
    void showColoredMessage(bool ok, QString message);
    void updateConnectionState();
    void onFaultCodeChanged(QString code);
    void resetFault();
    void togglePanel();
    void hideBottomPanel();
    void detachSubWindow(QMdiSubWindow *sub);
    void reattachDetachedWindow(DetachedWindow *window);
    void onDetachedWindowClosed(DetachedWindow *window);
    void onSubWindowAdded();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void installTranslators();
    void setupWindow();
    void setupBottomPanel();
    void setupStatusBar();
    void createRibbonPages();
    void connectSignals();
    void checkUpdateOnStartup();
    void installTabContextMenu();
    void showTabContextMenu(QTabBar *tabBar, const QPoint &pos);
    void onSplitterMoved();
    void retranslateFaultLabel();
    void fitFaultLabel();
    QStringList faultLines() const;
    void fitToScreen();
    void fitValueTitles();
    // Greys the live values and forgets the fault: nothing is connected.
    void showValuesNotLive();
    void retitleHostedWindows();
    // In tabs a frame has no border of its own: it is kept as large as its
    // window's minimum, so the work area scrolls to a window larger than it
    // rather than cutting it off.
    void fitFrameMinimum(QMdiSubWindow *sub) const;
    // Puts a framed window back where its frame's layout placed it.
    void keepFramedWindowInPlace(QWidget *widget);
    // Frames the widget in a new, shown and active sub-window under the
    // identity's current title and icon.
    QMdiSubWindow *frameWidget(QWidget *widget, const QString &identity,
                               const QString &fallbackTitle);
    static QString identityOf(const QObject *object);

    Ui::MainWindow *ui = nullptr;
    Qt::WindowStates savedWindowState;
    QLabel *escHintLabel = nullptr;
    QPushButton *fullScreenButton = nullptr;
    QLabel *dateTimeLabel = nullptr;
    QTimer *dateTimeTimer = nullptr;
    QLabel *connectionLabel = nullptr;
    QList<QLabel *> valueTitleLabels;
    QList<QLineEdit *> valueEdits;
    QList<QComboBox *> valueCombos;
    QLabel *faultLabel = nullptr;
    // The bar's message, on its own line below the current fault: the
    // permanent widgets leave the bar's own message area no room.
    QLabel *messageLabel = nullptr;
    QLineEdit *faultCodeEdit = nullptr;
    QComboBox *faultCodeCombo = nullptr;
    QList<DetachedWindow *> detachedWindows;

    // What openFunctionWindow was told about each identity.
    struct HostedInfo
    {
        std::function<QString()> title;
        QIcon icon;
        HostedLifetime lifetime = HostedLifetime::PerOpening;
    };
    QHash<QString, HostedInfo> hostedWindows;
    QMetaObject::Connection tabMenuConnection;
    bool tabMenuRetryPending = false;
    // A left press on the window paused the link watchdog; the release may
    // reach another widget (a label's link takes it), so it is watched
    // application-wide.
    bool watchdogPausedByMouse = false;
};

#endif // MAINWINDOW_H
