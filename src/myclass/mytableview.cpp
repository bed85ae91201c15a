/*
 * Gives tables a common look and adds row dragging that runs from press to release. The press
 * records the source row and point, moves past the drag distance update the drop position,
 * paintEvent draws the line there, and the release emits sigRowMoved. Two row counts meet here:
 * m_dropRow is the row's index after the move, while the signal's target is counted before the
 * source row is taken out, so the release converts between them. A release or a loss of focus ends
 * the drag through resetDrag.
 */
#include "mytableview.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

MyTableView::MyTableView(QWidget *parent) : QTableView(parent)
{
    setAlternatingRowColors(true);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(true);
    horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { font-weight: bold; }"));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed);
    // Moves now arrive with no button held as well, which is why mouseMoveEvent tests the buttons.
    setMouseTracking(true);
}

void MyTableView::setRowMoveEnabled(bool enabled)
{
    m_rowMoveEnabled = enabled;
    // Only our own scheme may act on drags.
    if (enabled)
        setDragDropMode(QAbstractItemView::NoDragDrop);
}

void MyTableView::setClearSelectionOnFocusOut(bool enabled)
{
    m_clearSelectionOnFocusOut = enabled;
}

void MyTableView::requestRowMove(int sourceRow, int targetRow)
{
    if (sourceRow == targetRow)
        return;
    emit sigRowMoved(sourceRow, targetRow);
    selectRow(targetRow);
    m_dragging = false;
    m_dropRow = -1;
    if (m_dropLineShown)
        hideDropLine();
}

void MyTableView::onAnimationFinished()
{
    if (m_dropLineShown)
        hideDropLine();
}

// Without a model this gives 0, which lets updateDropPosition leave before it touches the model.
int MyTableView::modelRowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

// Needs a model and an existing row. The result is in viewport coordinates, like the mouse
// position it is compared with.
int MyTableView::rowMiddle(int row) const
{
    const QRect rect = visualRect(model()->index(row, 0, rootIndex()));
    return int((qint64(rect.top()) + qint64(rect.bottom())) / 2);
}

void MyTableView::hideDropLine()
{
    m_dropLineShown = false;
    viewport()->update();
}

void MyTableView::resetDrag()
{
    m_dragging = false;
    m_sourceRow = -1;
    m_dropRow = -1;
    if (m_dropLineShown)
        hideDropLine();
}

void MyTableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPos = event->localPos().toPoint();
        const QModelIndex index = indexAt(m_pressPos);
        if (!model() || index.row() < 0 || index.column() < 0) {
            clearSelection();
            if (m_rowMoveEnabled) {
                // A source row of -1 keeps later moves from starting a drag out of empty space.
                m_sourceRow = -1;
                m_dropRow = -1;
                m_dragging = false;
                m_dropLineShown = false;
            }
        } else if (m_rowMoveEnabled) {
            m_sourceRow = index.row();
            m_dropRow = -1;
            m_dragging = false;
            m_dropLineShown = false;
            selectRow(index.row());
            setSelectionMode(QAbstractItemView::SingleSelection);
        }
    }
    QTableView::mousePressEvent(event);
}

void MyTableView::mouseMoveEvent(QMouseEvent *event)
{
    // While row moving is on, left-button moves stay away from the base class, which would
    // otherwise move the selection along with the pointer.
    if (!m_rowMoveEnabled || !(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->localPos().toPoint();
    // The distance only arms the drag: once dragging, coming back near the
    // press point must move the drop position too, or the row would land
    // where the line was last shown while the pointer is over the row itself.
    if (!m_dragging && (pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // The row count is checked again because the model may have lost rows since the press.
    if (m_sourceRow < 0 || !model() || m_sourceRow >= modelRowCount())
        return;

    m_dragging = true;
    const bool wasShown = m_dropLineShown;
    updateDropPosition(pos.y());
    if (m_sourceRow < modelRowCount())
        selectRow(m_sourceRow);
    // A repaint is needed both to draw the line and to erase one that was shown before.
    if (wasShown || m_dropLineShown)
        viewport()->update();

    // One scroll step per movement near an edge; none while the mouse rests.
    QScrollBar *bar = verticalScrollBar();
    // Each edge zone is 20 pixels: in a viewport 300 high, y up to 19 scrolls up and y from 280
    // scrolls down.
    if (pos.y() <= 19)
        bar->setValue(bar->value() - 1);
    else if (pos.y() >= viewport()->height() - 20)
        bar->setValue(bar->value() + 1);
}

void MyTableView::updateDropPosition(int y)
{
    const int rows = modelRowCount();
    if (rows <= 0) {
        m_dropLineShown = false;
        return;
    }

    // Starts from the case where the pointer is below the middle of the last row: insert at the
    // end, with the line at that row's bottom.
    int target = rows;
    int lineY = visualRect(model()->index(rows - 1, 0, rootIndex())).bottom();
    if (y <= rowMiddle(0)) {
        target = 0;
        lineY = visualRect(model()->index(0, 0, rootIndex())).top();
    } else {
        // Finds the first row whose middle is not above the pointer. Rows 30 pixels high from 0
        // have middles at 14, 44 and 74, so y = 50 gives target 2 with the line at 60.
        for (int row = 1; row < rows; ++row) {
            if (rowMiddle(row) >= y) {
                target = row;
                lineY = visualRect(model()->index(row, 0, rootIndex())).top();
                break;
            }
        }
    }

    // Taking out the source shifts the rows after it up by one: source 0 and target 2 give drop 1.
    // For source 1, targets 1 and 2 both give drop 1, which means no move.
    const int drop = (m_sourceRow < target) ? target - 1 : target;
    m_dropRow = qBound(0, drop, rows - 1);
    m_dropLineY = lineY;
    m_dropLineShown = true;
}

void MyTableView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_rowMoveEnabled && m_dragging) {
        if (m_sourceRow >= 0 && m_dropRow >= 0 && m_sourceRow != m_dropRow) {
            // Turns the final index back into the signal's count: source 0 and drop 1 emit target
            // 2.
            const int target = (m_sourceRow < m_dropRow) ? m_dropRow + 1 : m_dropRow;
            emit sigRowMoved(m_sourceRow, target);
        }
        // Clears both rows, so it has to come after the signal has used them.
        resetDrag();
    }
    QTableView::mouseReleaseEvent(event);
}

void MyTableView::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // A popup or menu borrows the focus only for a while, so the selection it may act on is kept.
    if (m_clearSelectionOnFocusOut && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus) {
            clearSelection();
        } else if (state() != QAbstractItemView::EditingState) {
            // An editor of this view keeps the selection; anything else clears it.
            bool ownEditor = false;
            // Editors are children of the viewport, so walking up the parents from the new focus
            // widget finds this view if the editor is its own.
            for (QWidget *w = focus->parentWidget(); w; w = w->parentWidget()) {
                if (w == this || w == viewport()) {
                    ownEditor = true;
                    break;
                }
            }
            if (!ownEditor)
                clearSelection();
        }
    }
    // Cancels the drag, so a later release emits no move.
    if (m_rowMoveEnabled && m_dragging)
        resetDrag();
    QTableView::focusOutEvent(event);
}

void MyTableView::paintEvent(QPaintEvent *event)
{
    // The base class paints first so that the line lies on top of the cells.
    QTableView::paintEvent(event);
    if (!m_rowMoveEnabled || !m_dropLineShown || !m_dragging)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(0, 120, 215), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(0, m_dropLineY, viewport()->width(), m_dropLineY);
}
