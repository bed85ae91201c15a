/*
 * Turns typed text into a list of matching ribbon actions and runs the one chosen. An edit calls
 * updateResults, which refills the model from findActions, adds a help row and opens the
 * completer's pop-up. A click on a row or Enter in the field ends in runIndex, which reads the
 * row, resets the field through finish and then triggers the action or emits showHelp. The
 * completer supplies the pop-up and leaves the matching to findActions.
 */
#include "ribbonsearchbar.h"

#include "ribbonbar.h"
#include "ribbongroup.h"
#include "ribbonpage.h"
#include "ribbonquickaccessbar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {
// A result row carries data under one of these two roles, which is how runIndex tells an action
// from the help row.
constexpr int ActionRole = Qt::UserRole + 1;
constexpr int HelpRole = Qt::UserRole + 2;

QIcon magnifierIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0x55, 0x55, 0x55), 1.5);
    p.setPen(pen);
    p.drawEllipse(QRectF(2.5, 2.5, 8, 8));
    pen.setWidthF(2.0);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 13.5));
    return QIcon(pm);
}

QIcon helpIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2B, 0x57, 0x9A), 1.3));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont f;
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(pm);
}
} // namespace

RibbonSearchBar::RibbonSearchBar(RibbonBar *ribbonBar, QWidget *parent)
    : QLineEdit(parent)
    , m_ribbonBar(ribbonBar)
{
    setObjectName(QStringLiteral("ribbonSearchBar"));
    setClearButtonEnabled(true);
    QLineEdit::addAction(magnifierIcon(), QLineEdit::LeadingPosition);
    setFixedWidth(220);
    setStyleSheet(QStringLiteral(
        "QLineEdit#ribbonSearchBar { border: 1px solid #C8C8C8; border-radius: 2px; background: white;"
        " padding: 1px 2px; min-height: 18px; }"
        "QLineEdit#ribbonSearchBar:hover { border-color: #A6C9EE; }"
        "QLineEdit#ribbonSearchBar:focus { border-color: #2B579A; }"));

    m_model = new QStandardItemModel(this);
    m_completer = new QCompleter(m_model, this);
    // The rows are already matched when they reach the model. A filtering mode could drop titles
    // that contain the text further in, and the help row as well.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setMaxVisibleItems(12);
    // Not setCompleter: the field keeps what the user typed while the list is browsed.
    m_completer->setWidget(this);
    QAbstractItemView *view = m_completer->popup();
    view->setObjectName(QStringLiteral("ribbonSearchResults"));
    view->setIconSize(QSize(16, 16));
    // The completer's own delegate ignores style sheets; the styled one draws the rows below.
    view->setItemDelegate(new QStyledItemDelegate(view));
    view->setStyleSheet(QStringLiteral(
        "QListView { border: 1px solid #C6C6C6; background: white; outline: 0; }"
        "QListView::item { padding: 3px 4px; color: #262626; }"
        "QListView::item:selected { background: #DEECFA; color: #262626; }"));

    connect(this, &QLineEdit::textEdited, this, &RibbonSearchBar::updateResults);
    connect(m_completer, QOverload<const QModelIndex &>::of(&QCompleter::activated), this,
            &RibbonSearchBar::runIndex);
}

QAbstractItemView *RibbonSearchBar::resultView() const
{
    return m_completer->popup();
}

// Collects candidates from pages, quick-access bar and ribbon in that order, then filters them, so
// the order of collection is the order of the results.
QList<QAction *> RibbonSearchBar::findActions(const QString &text) const
{
    QList<QAction *> result;
    const QString needle = text.trimmed();
    // Blank text stops here, since an empty needle is contained in every title.
    if (needle.isEmpty() || !m_ribbonBar)
        return result;
    QList<QAction *> candidates;
    for (RibbonPage *page : m_ribbonBar->pages())
        for (RibbonGroup *group : page->groups())
            candidates += group->actions();
    candidates += m_ribbonBar->quickAccessBar()->actions();
    candidates += m_ribbonBar->actions();
    QSet<QAction *> seen;
    for (QAction *action : qAsConst(candidates)) {
        // An action that sits in a group and also on the quick-access bar is listed once, at its
        // first place.
        if (seen.contains(action))
            continue;
        seen.insert(action);
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        // Unless set separately, iconText() is the action's text without the mnemonic mark and
        // trailing dots, so "&Open..." is compared as "Open" and is found by "open" or "pen".
        if (action->iconText().contains(needle, Qt::CaseInsensitive))
            result.append(action);
    }
    return result;
}

void RibbonSearchBar::updateResults()
{
    m_model->clear();
    const QString needle = text().trimmed();
    if (needle.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    for (QAction *action : findActions(needle)) {
        auto *item = new QStandardItem(action->icon(), action->iconText());
        // The guarded pointer becomes null if the action is deleted while it is listed; choosing
        // that row then just resets the field.
        item->setData(QVariant::fromValue(QPointer<QAction>(action)), ActionRole);
        item->setToolTip(action->toolTip());
        item->setEditable(false);
        m_model->appendRow(item);
    }
    // The help row comes last. When no action matches it is row 0, so Enter asks for help on the
    // text.
    auto *help = new QStandardItem(helpIcon(), tr("Get help on \"%1\"").arg(needle));
    help->setData(needle, HelpRole);
    help->setEditable(false);
    m_model->appendRow(help);
    m_completer->setCompletionPrefix(QString());
    m_completer->complete();
    QAbstractItemView *view = m_completer->popup();
    // Highlights the first row, which lets Enter run it without any arrow key.
    view->setCurrentIndex(m_completer->completionModel()->index(0, 0));
}

void RibbonSearchBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QAbstractItemView *view = m_completer->popup();
        if (view->isVisible() && view->currentIndex().isValid())
            runIndex(view->currentIndex());
        else
            runTopResult();
        // Enter is dealt with here and not passed to QLineEdit, so returnPressed is not emitted.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RibbonSearchBar::runTopResult()
{
    const QString needle = text().trimmed();
    if (needle.isEmpty())
        return;
    // The list may be closed or out of date, for example after the text was set by code, so it is
    // rebuilt before its first row is taken. The help row guarantees that there is one.
    updateResults();
    runIndex(m_completer->completionModel()->index(0, 0));
}

void RibbonSearchBar::runIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Both values are copied out before finish(), which clears the model and with it the row
    // behind `index`. Resetting first also means that an action which opens a dialog finds the
    // search already closed.
    const QPointer<QAction> action = index.data(ActionRole).value<QPointer<QAction>>();
    const QVariant help = index.data(HelpRole);
    finish();
    if (action) {
        // The state is checked again because the action may have been disabled or hidden since it
        // was listed. It is then skipped, without turning into a help request.
        if (action->isEnabled() && action->isVisible())
            action->trigger();
    } else if (help.isValid()) {
        emit showHelp(help.toString());
    }
}

// clear() does not emit textEdited, so emptying the field does not lead back into updateResults.
void RibbonSearchBar::finish()
{
    m_completer->popup()->hide();
    clear();
    m_model->clear();
    clearFocus();
}
