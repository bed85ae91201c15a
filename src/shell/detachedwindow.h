#ifndef DETACHEDWINDOW_H
#define DETACHEDWINDOW_H

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class QEvent;
class QMainWindow;
class QWidget;

// A function window taken out of the MDI area into a top-level window of its
// own. The instance never deletes the window; a per-opening window is
// destroyed when the user closes it (setDestroyWidgetOnClose), a process-wide
// one is only hidden, and either way the detachment ends (windowClosed).
class DetachedWindow : public QObject
{
    Q_OBJECT

public:
    DetachedWindow(QWidget *widget, QString title, QMainWindow *mainWindow,
                   QObject *parent = nullptr);
    ~DetachedWindow() override;

    void setupWindow();
    void installContextMenu();
    void showDetached();
    void saveWindowState();
    void restoreWindowState();
    // Saves the state and closes the window (at shutdown).
    void closeWindow();

    // Per-opening windows: closing destroys the window.
    void setDestroyWidgetOnClose(bool destroy);
    bool destroysWidgetOnClose() const { return destroyOnClose; }
    // New title of the window (a language switch); also used on reattach.
    void setTitle(const QString &newTitle);
    // Gives the window back its own context-menu handling and stops watching
    // it; after this the instance no longer holds the window.
    QWidget *releaseWidget();

    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *widget = nullptr;
    QString title;
    QMainWindow *mainWindow = nullptr;
    QPoint savedPos;
    QSize savedSize = QSize(-1, -1);
    QString savedTitle;
    bool wasMaximized = false;
    bool wasMinimized = false;

signals:
    void reattachRequested(DetachedWindow *window);
    void windowClosed(DetachedWindow *window);

public slots:
    void onContextMenuRequested(QPoint pos);
    void onWidgetDestroyed();

private:
    void onUserClosed();

    bool destroyOnClose = false;
    bool shuttingDown = false;
    bool closedReported = false;
    int originalContextMenuPolicy = -1;
    QMetaObject::Connection contextMenuConnection;
    QMetaObject::Connection destroyedConnection;
};

#endif // DETACHEDWINDOW_H
