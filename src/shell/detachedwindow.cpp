#include "detachedwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

DetachedWindow::DetachedWindow(QWidget *widget, QString title, QMainWindow *mainWindow,
                               QObject *parent)
    : QObject(parent)
    , widget(widget)
    , title(std::move(title))
    , mainWindow(mainWindow)
{
    if (this->widget) {
        setupWindow();
        destroyedConnection = connect(this->widget, &QObject::destroyed, this,
                                      &DetachedWindow::onWidgetDestroyed);
    }
}

DetachedWindow::~DetachedWindow()
{
    if (widget)
        releaseWidget();
}

void DetachedWindow::setupWindow()
{
    if (!widget)
        return;
    // The parent goes first because setParent() clears the window flag set below. Changing the
    // flags hides the widget, so it stays hidden until showDetached().
    widget->setParent(nullptr);
    widget->setWindowTitle(title);
    widget->setWindowFlags(Qt::Window);
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    widget->installEventFilter(this);
    installContextMenu();
}

void DetachedWindow::installContextMenu()
{
    if (!widget)
        return;
    // -1 means that no policy is saved yet. A repeated call must not store the custom policy set
    // below as the original.
    if (originalContextMenuPolicy < 0)
        originalContextMenuPolicy = int(widget->contextMenuPolicy());
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::disconnect(contextMenuConnection);
    contextMenuConnection = connect(widget, &QWidget::customContextMenuRequested, this,
                                    &DetachedWindow::onContextMenuRequested);
}

void DetachedWindow::setDestroyWidgetOnClose(bool destroy)
{
    destroyOnClose = destroy;
}

void DetachedWindow::setTitle(const QString &newTitle)
{
    title = newTitle;
    if (widget)
        widget->setWindowTitle(newTitle);
}

QWidget *DetachedWindow::releaseWidget()
{
    QWidget *w = widget;
    if (!w)
        return nullptr;
    w->removeEventFilter(this);
    QObject::disconnect(contextMenuConnection);
    // Without this, a later deletion of the released widget would still be reported as
    // windowClosed.
    QObject::disconnect(destroyedConnection);
    // Only our own connections go; the window's own stay.
    QObject::disconnect(w, nullptr, this, nullptr);
    w->setContextMenuPolicy(originalContextMenuPolicy < 0
                                ? Qt::DefaultContextMenu
                                : Qt::ContextMenuPolicy(originalContextMenuPolicy));
    widget = nullptr;
    return w;
}

void DetachedWindow::onContextMenuRequested(QPoint pos)
{
    if (!widget)
        return;
    auto *menu = new QMenu(widget);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *reattach = menu->addAction(QObject::tr("Reattach"));
    connect(reattach, &QAction::triggered, this, [this] { emit reattachRequested(this); });
    menu->popup(widget->mapToGlobal(pos));
}

void DetachedWindow::onWidgetDestroyed()
{
    // destroyed is emitted by the QObject destructor, when the QWidget part is already gone, so
    // the pointer is only cleared here.
    widget = nullptr;
    if (closedReported)
        return;
    closedReported = true;
    emit windowClosed(this);
}

bool DetachedWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget && event->type() == QEvent::Close && !shuttingDown) {
        // The window may still refuse the close; look once it has been handled.
        QPointer<QWidget> w = widget;
        // The filter sees the event before the widget's closeEvent(), so its visibility tells
        // nothing yet. When the timer fires, the widget may have been deleted or released, which
        // the two pointer tests catch.
        QTimer::singleShot(0, this, [this, w] {
            if (w && w == widget && !w->isVisible())
                onUserClosed();
        });
    }
    return QObject::eventFilter(watched, event);
}

void DetachedWindow::onUserClosed()
{
    if (!widget || closedReported)
        return;
    if (destroyOnClose) {
        // Its destruction ends the detachment (onWidgetDestroyed).
        widget->deleteLater();
        return;
    }
    // A process-wide window stays alive, hidden and parentless; the ribbon
    // frames it anew next time.
    saveWindowState();
    releaseWidget();
    closedReported = true;
    emit windowClosed(this);
}

void DetachedWindow::showDetached()
{
    if (!widget)
        return;
    if ((savedPos.isNull() || !savedSize.isValid() || savedSize.width() <= 0
         || savedSize.height() <= 0)
        && mainWindow) {
        QSize size = widget->sizeHint();
        const bool hinted = size.width() > 0 && size.height() > 0;
        if (!hinted)
            size = QSize(800, 600);
        QScreen *screen = mainWindow->screen();
        if (hinted && screen) {
            // A hint is the least a window shows itself in (the scope's
            // leaves its plot a strip): it opens with room for all its
            // controls and a good part of the main window, frame and all
            // within the screen.
            const QRect available = screen->availableGeometry();
            const QSize frame = mainWindow->frameGeometry().size() - mainWindow->geometry().size();
            size = size.expandedTo(widget->minimumSizeHint())
                       .expandedTo(mainWindow->size() * 3 / 4)
                       .boundedTo(available.size() - frame);
            const QPoint center = mainWindow->geometry().center();
            QRect placed(QPoint(center.x() - (size.width() - 1) / 2 + 50,
                                center.y() - (size.height() - 1) / 2 + 50),
                         size + frame);
            placed.moveRight(qMin(placed.right(), available.right()));
            placed.moveBottom(qMin(placed.bottom(), available.bottom()));
            placed.moveLeft(qMax(placed.left(), available.left()));
            placed.moveTop(qMax(placed.top(), available.top()));
            widget->resize(size);
            widget->move(placed.topLeft());
        } else {
            const QPoint center = mainWindow->geometry().center();
            const QPoint topLeft(center.x() - (size.width() - 1) / 2,
                                 center.y() - (size.height() - 1) / 2);
            widget->resize(size);
            widget->move(topLeft + QPoint(50, 50));
        }
    }

    widget->show();
    widget->raise();
    widget->activateWindow();
    // Changing the flags hides the window, so it is shown again each time.
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    widget->show();

    QPointer<QWidget> w = widget;
    QPointer<DetachedWindow> self = this;
    QTimer::singleShot(100, widget, [self, w] {
        if (!self || !w || w != self->widget || !w->isWindow())
            return;
        w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        w->show();
    });

    restoreWindowState();
}

void DetachedWindow::saveWindowState()
{
    if (!widget)
        return;
    savedPos = widget->pos();
    savedSize = widget->size();
    savedTitle = widget->windowTitle();
    wasMaximized = widget->isMaximized();
    wasMinimized = widget->isMinimized();
}

void DetachedWindow::restoreWindowState()
{
    // savedSize starts as (-1, -1), so a first showing keeps the placement made by showDetached().
    if (!widget || savedSize.width() <= 0 || savedSize.height() <= 0)
        return;
    if (!savedPos.isNull())
        widget->move(savedPos);
    widget->resize(savedSize);
    if (wasMaximized)
        widget->showMaximized();
    else if (wasMinimized)
        widget->showMinimized();
}

void DetachedWindow::closeWindow()
{
    if (!widget)
        return;
    // Set before close(), so that the event filter does not take this for a close by the user.
    shuttingDown = true;
    saveWindowState();
    QWidget *w = widget;
    w->close();
    // Handlers run by close() may release or destroy the widget. Both clear the pointer, so w is
    // used only while it is still held.
    if (destroyOnClose && widget == w)
        w->deleteLater();
}
