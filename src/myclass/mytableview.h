#ifndef MYTABLEVIEW_H
#define MYTABLEVIEW_H

#include <QPoint>
#include <QTableView>

class QFocusEvent;
class QMouseEvent;
class QPaintEvent;

// The program's table view: one look for every table, selection cleared when
// the focus goes elsewhere, and optional drag-to-reorder of rows. The view
// never moves a row itself; the model's owner does so on sigRowMoved.
class MyTableView : public QTableView
{
    Q_OBJECT
public:
    explicit MyTableView(QWidget *parent = nullptr);

    void setRowMoveEnabled(bool enabled);
    void setClearSelectionOnFocusOut(bool enabled);
    void requestRowMove(int sourceRow, int targetRow);

signals:
    // targetRowIndex counts positions before the source row is taken out: the
    // row goes before the row that now has that index (row count = at the end).
    void sigRowMoved(int sourceRowIndex, int targetRowIndex);

public slots:
    void onAnimationFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int modelRowCount() const;
    int rowMiddle(int row) const;
    void updateDropPosition(int y);
    void hideDropLine();
    void resetDrag();

    bool m_rowMoveEnabled = false;
    bool m_clearSelectionOnFocusOut = true;
    bool m_dragging = false;
    QPoint m_pressPos;
    int m_sourceRow = -1;
    int m_dropRow = -1;
    bool m_dropLineShown = false;
    int m_dropLineY = 0;
};

#endif // MYTABLEVIEW_H
