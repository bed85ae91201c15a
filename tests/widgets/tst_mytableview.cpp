/*
 * Drives a MyTableView with synthetic mouse and focus events and checks the row moves it
 * announces, the drop line it paints, its scrolling near the edges and when it gives up its
 * selection. One window holding the view, a line edit that can take the focus and a small model
 * serves the whole run; init() refills the model and restores the view's switches before each
 * test. Mouse events go to the viewport through press(), move() and release(), and a drag needs
 * them in that order. The view reports a move by signal, and the drag test connects a receiver
 * that changes the model.
 */
#include "testmain.h"

#include "mytableview.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Where the pointer ends a drag, relative to the rows of the table.
enum class Spot { UpperHalf, LowerHalf, BelowLast };

// Reads the first column, whose texts R0, R1 and so on name the rows by their original position
// and so show the order after a move.
QStringList rowTexts(const QStandardItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.item(row, 0)->text();
    return texts;
}

} // namespace

// Lets Spot be stored in a QVariant, which the test data columns need. The macro has to stand at
// global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Spot)

class TestMyTableView : public QObject
{
    Q_OBJECT

private:
    // Owns the view, the line edit, the layout and the model, so deleting it in cleanupTestCase
    // frees them too.
    QWidget *window = nullptr;
    MyTableView *view = nullptr;
    QLineEdit *otherWidget = nullptr;
    QStandardItemModel *model = nullptr;

    // Replaces the whole content, which also gives the rows their original names back after a
    // move. The second column is there for the focus tests, which open an editor in it.
    void fill(int rows)
    {
        model->clear();
        for (int row = 0; row < rows; ++row) {
            QList<QStandardItem *> items;
            items << new QStandardItem(QStringLiteral("R%1").arg(row))
                  << new QStandardItem(QStringLiteral("value %1").arg(row));
            model->appendRow(items);
        }
    }

    QWidget *viewport() const { return view->viewport(); }

    // Delivers the event synchronously, so the view has handled it when the call returns and a
    // test can check at once. button is the one that caused the event and buttons are those held
    // down afterwards: a move has no causing button but the left one held, a left release leaves
    // none held.
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, pos, button, button);
    }
    void move(QPoint pos) { send(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
    void release(QPoint pos) { send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton); }

    // The rectangle is in viewport coordinates and shifts with scrolling, so points must be
    // computed for the current scroll position.
    QRect rowRect(int row) const { return view->visualRect(model->index(row, 0)); }
    // The upper half of a row means inserting before it and the lower half after it; the points
    // lie two pixels inside the edges. BelowLast takes just the x position from row and lies eight
    // pixels under the last row, which needs free space there, as with five rows.
    QPoint rowPoint(int row, Spot spot) const
    {
        const QRect rect = rowRect(row);
        switch (spot) {
        case Spot::UpperHalf:
            return QPoint(rect.center().x(), rect.top() + 2);
        case Spot::LowerHalf:
            return QPoint(rect.center().x(), rect.bottom() - 2);
        case Spot::BelowLast:
            break;
        }
        return QPoint(rect.center().x(), rowRect(model->rowCount() - 1).bottom() + 8);
    }
    QPoint centre(int row) const { return rowRect(row).center(); }

    // Gives -1 both for no selected row and for several, so a match with a row number also proves
    // that it is the single one. Rows count here when they are selected across their full width.
    int selectedRow() const
    {
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }

    // Counts pixels of the drop line's colour in a viewport row of pixels.
    int dropLinePixels(int y)
    {
        // Grabbing makes the viewport paint itself, so the count reflects its present state
        // without waiting for a repaint on the screen.
        const QImage image = viewport()->grab().toImage();
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(0, 120, 215))
                ++count;
        return count;
    }

private slots:
    void initTestCase()
    {
        window = new QWidget;
        auto *layout = new QVBoxLayout(window);
        view = new MyTableView(window);
        otherWidget = new QLineEdit(window);
        layout->addWidget(view);
        layout->addWidget(otherWidget);
        model = new QStandardItemModel(window);
        view->setModel(model);
        // Low, fixed rows keep five of them well inside the window, with room left below for the
        // BelowLast point.
        view->verticalHeader()->setDefaultSectionSize(20);
        window->resize(320, 260);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A widget has the focus only in an active window, so the focus tests depend on this step.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Undoes what single tests change: the two switches, the scroll position and the 60 rows of
    // the scrolling test. The selection is cleared last, after the model has its new rows.
    void init()
    {
        view->setRowMoveEnabled(true);
        view->setClearSelectionOnFocusOut(true);
        view->verticalScrollBar()->setValue(0);
        fill(5);
        view->clearSelection();
    }

    void dragEmitsInsertionPosition_data()
    {
        // target is an insertion position counted before the row is taken out, so five rows allow
        // 0 to 5. Where nothing is emitted it is -1 and not looked at.
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("overRow");
        QTest::addColumn<Spot>("spot");
        QTest::addColumn<bool>("emitted");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("order");

        QTest::newRow("row 1 below the last row") << 1 << 4 << Spot::BelowLast << true << 5
                                                  << QStringList{"R0", "R2", "R3", "R4", "R1"};
        QTest::newRow("row 3 above row 0") << 3 << 0 << Spot::UpperHalf << true << 0
                                           << QStringList{"R3", "R0", "R1", "R2", "R4"};
        QTest::newRow("row 0 before row 3") << 0 << 3 << Spot::UpperHalf << true << 3
                                            << QStringList{"R1", "R2", "R0", "R3", "R4"};
        QTest::newRow("row 4 after row 1") << 4 << 1 << Spot::LowerHalf << true << 2
                                           << QStringList{"R0", "R1", "R4", "R2", "R3"};
        QTest::newRow("row 2 onto itself") << 2 << 2 << Spot::UpperHalf << false << -1
                                           << QStringList{"R0", "R1", "R2", "R3", "R4"};
        // The upper half of row 3 is insertion position 3, directly behind row 2. Putting row 2
        // there would leave the order as it is, so no signal may come.
        QTest::newRow("row 2 into the gap below it") << 2 << 3 << Spot::UpperHalf << false << -1
                                                     << QStringList{"R0", "R1", "R2", "R3", "R4"};
        QTest::newRow("row 4 below itself") << 4 << 4 << Spot::BelowLast << false << -1
                                            << QStringList{"R0", "R1", "R2", "R3", "R4"};
        // The pointer first travels to the top and then comes back to its own row, so this is a
        // real drag that ends without a move, unlike shortMoveIsNoDrag.
        QTest::newRow("row 2 back near its press point") << 2 << 2 << Spot::LowerHalf << false << -1
                                                        << QStringList{"R0", "R1", "R2", "R3", "R4"};
    }

    void dragEmitsInsertionPosition()
    {
        QFETCH(int, source);
        QFETCH(int, overRow);
        QFETCH(Spot, spot);
        QFETCH(bool, emitted);
        QFETCH(int, target);
        QFETCH(QStringList, order);

        // The owner of the model moves the row, as the signal's receivers do.
        QSignalSpy spy(view, &MyTableView::sigRowMoved);
        auto connection = connect(view, &MyTableView::sigRowMoved, this, [this](int from, int to) {
            const QList<QStandardItem *> taken = model->takeRow(from);
            // Taking a row out moves those behind it up by one, so a target behind the source
            // drops by one. From 0 to 3: without R0 the list is R1, R2, R3, R4, and inserting at 2
            // gives R1, R2, R0, R3, R4. A target before the source is used unchanged.
            model->insertRow(from < to ? to - 1 : to, taken);
        });

        press(centre(source));
        // Computed while the rows are still in their old places, which they keep until the
        // release.
        const QPoint end = rowPoint(overRow, spot);
        // Out past the drag distance first, then to where the row is dropped.
        move(source < 2 ? rowPoint(4, Spot::BelowLast) : rowPoint(0, Spot::UpperHalf));
        move(end);
        QCOMPARE(selectedRow(), source); // the dragged row stays selected
        release(end);
        // The view and this object outlive the test, so a connection left in place would go on
        // reordering the model in later drags.
        disconnect(connection);

        QCOMPARE(spy.size(), emitted ? 1 : 0);
        if (emitted) {
            QCOMPARE(spy.first().at(0).toInt(), source);
            QCOMPARE(spy.first().at(1).toInt(), target);
        }
        QCOMPARE(rowTexts(*model), order);
    }

    void shortMoveIsNoDrag()
    {
        QSignalSpy spy(view, &MyTableView::sigRowMoved);
        const QPoint start = centre(1);
        press(start);
        // One pixel short of the platform's drag distance. The press alone has already selected
        // row 1, and the move must neither draw a line nor lead to a signal.
        const QPoint near = start + QPoint(0, QApplication::startDragDistance() - 1);
        move(near);
        QCOMPARE(selectedRow(), 1);
        QCOMPARE(dropLinePixels(rowRect(1).top()), 0);
        release(near);
        QCOMPARE(spy.size(), 0);
    }

    void dropLineIsDrawnWhileDragging()
    {
        press(centre(0));
        move(rowPoint(3, Spot::UpperHalf));
        const int lineY = rowRect(3).top();
        // The line must span the viewport, with two pixels allowed for its ends.
        QVERIFY2(dropLinePixels(lineY) >= viewport()->width() - 2, "no drop line at the target");

        // Called directly to take the line away in the middle of the drag. The drag itself goes
        // on, as the next movement brings the line back.
        view->onAnimationFinished();
        QCOMPARE(dropLinePixels(lineY), 0);

        // One pixel lower is a new position but still the upper half of row 3, so the line must
        // reappear at the same height.
        move(rowPoint(3, Spot::UpperHalf) + QPoint(0, 1));
        QVERIFY(dropLinePixels(lineY) > 0);
        release(rowPoint(3, Spot::UpperHalf));
        QCOMPARE(dropLinePixels(lineY), 0);
    }

    void rowMoveOffMeansNoDrag()
    {
        // The gesture below is the one that reports row 1 to position 5 when moving is enabled, so
        // silence here comes from the switch.
        view->setRowMoveEnabled(false);
        QSignalSpy spy(view, &MyTableView::sigRowMoved);
        press(centre(1));
        move(rowPoint(4, Spot::BelowLast));
        release(rowPoint(4, Spot::BelowLast));
        QCOMPARE(spy.size(), 0);
        QCOMPARE(rowTexts(*model), (QStringList{"R0", "R1", "R2", "R3", "R4"}));
    }

    void otherButtonKeepsDragState()
    {
        QSignalSpy spy(view, &MyTableView::sigRowMoved);
        press(centre(1));
        // A right press elsewhere goes to the base only; row 1 stays the source.
        press(centre(3), Qt::RightButton);
        // The right button goes up while the left is still reported as held, so the drag started
        // on row 1 can continue to position 5.
        send(QEvent::MouseButtonRelease, centre(3), Qt::RightButton, Qt::LeftButton);
        move(rowPoint(4, Spot::BelowLast));
        release(rowPoint(4, Spot::BelowLast));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 1);
        QCOMPARE(spy.first().at(1).toInt(), 5);
    }

    void pressBelowRowsClearsSelection_data()
    {
        QTest::addColumn<bool>("rowMove");
        QTest::newRow("row moving on") << true;
        QTest::newRow("row moving off") << false;
    }

    void pressBelowRowsClearsSelection()
    {
        QFETCH(bool, rowMove);
        view->setRowMoveEnabled(rowMove);
        // Selected by code and not by a click, so the press below the rows is the first mouse
        // event the view sees and must be what clears it.
        view->selectRow(2);
        QCOMPARE(selectedRow(), 2);
        press(rowPoint(4, Spot::BelowLast));
        release(rowPoint(4, Spot::BelowLast));
        QVERIFY(view->selectionModel()->selectedRows().isEmpty());
    }

    void autoScrollNearEdges_data()
    {
        QTest::addColumn<bool>("bottom");
        QTest::newRow("near the bottom edge") << true;
        QTest::newRow("near the top edge") << false;
    }

    void autoScrollNearEdges()
    {
        QFETCH(bool, bottom);
        fill(60);
        QScrollBar *bar = view->verticalScrollBar();
        // Sixty rows of 20 pixels need 1200, far more than the window has. The scroll bar's range
        // may follow the model after a delay, hence the polling.
        QTRY_VERIFY(bar->maximum() > 5);
        // The top case starts at 5 to leave room for scrolling up. The bar then goes 5, 4, 3,
        // while the bottom case goes 0, 1, 2.
        const int start = bottom ? 0 : 5;
        bar->setValue(start);

        // Makes sure that the press at height 30 hits a row; without a source row there would be
        // no drag to scroll for.
        const int firstRow = view->rowAt(30);
        QVERIFY(firstRow >= 0);
        press(QPoint(40, 30));
        const int y = bottom ? viewport()->height() - 5 : 5;
        move(QPoint(40, y));
        QCOMPARE(bar->value(), start + (bottom ? 1 : -1));
        move(QPoint(41, y)); // each movement scrolls one step
        QCOMPARE(bar->value(), start + (bottom ? 2 : -2));
        QTest::qWait(50); // standing still scrolls nothing
        QCOMPARE(bar->value(), start + (bottom ? 2 : -2));
        release(QPoint(41, y));
    }

    void focusOutClearsSelection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("another widget takes the focus") << "other" << false;
        QTest::newRow("focus goes nowhere") << "nowhere" << false;
        QTest::newRow("own cell editor") << "editor" << true;
        QTest::newRow("popup") << "popup" << true;
        QTest::newRow("menu bar") << "menubar" << true;
        QTest::newRow("clearing switched off") << "other, clearing off" << true;
    }

    void focusOutClearsSelection()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        // Keeps the row dragging out of the way, so the selection depends on the focus handling
        // alone.
        view->setRowMoveEnabled(false);
        view->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(view->hasFocus());
        view->selectRow(2);
        view->setCurrentIndex(model->index(2, 1));

        if (how == "other" || how == "other, clearing off") {
            view->setClearSelectionOnFocusOut(how == "other");
            otherWidget->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(otherWidget->hasFocus());
        } else if (how == "nowhere") {
            view->clearFocus();
        } else if (how == "editor") {
            // The focus goes to the editor, a child of the view. The view itself loses it, yet the
            // selection has to stay while one of its own cells is being edited.
            view->edit(model->index(2, 1));
            QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != view);
            QVERIFY(view->isAncestorOf(QApplication::focusWidget()));
        } else {
            // The event is built by hand, since what decides here is the reason it carries. The
            // real focus does not move.
            QFocusEvent event(QEvent::FocusOut,
                              how == "popup" ? Qt::PopupFocusReason : Qt::MenuBarFocusReason);
            QApplication::sendEvent(view, &event);
        }

        QCOMPARE(!view->selectionModel()->selectedRows().isEmpty(), kept);
        // Takes the focus from the open editor before init() refills the model for the next test.
        if (how == "editor")
            otherWidget->setFocus(Qt::MouseFocusReason);
    }

    void focusLossEndsDrag()
    {
        QSignalSpy spy(view, &MyTableView::sigRowMoved);
        view->setFocus(Qt::OtherFocusReason);
        press(centre(1));
        move(rowPoint(4, Spot::BelowLast));
        otherWidget->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(otherWidget->hasFocus());
        // The same path gives a move from 1 to 5 when the focus stays, so the missing signal shows
        // that the drag ended with the loss of focus.
        release(rowPoint(4, Spot::BelowLast));
        QCOMPARE(spy.size(), 0);
        QCOMPARE(dropLinePixels(rowRect(4).bottom()), 0);
    }

    void requestRowMove_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("emitted");
        QTest::newRow("different rows") << 0 << 3 << true;
        QTest::newRow("same row") << 2 << 2 << false;
    }

    void requestRowMove()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(bool, emitted);
        // Row 1 is neither source nor target in the data, so the selection tells whether the
        // request was acted on: it moves to row 3 for the accepted request and stays at 1 for the
        // refused one. No receiver changes the model here.
        view->selectRow(1);
        QSignalSpy spy(view, &MyTableView::sigRowMoved);
        view->requestRowMove(source, target);
        QCOMPARE(spy.size(), emitted ? 1 : 0);
        QCOMPARE(selectedRow(), emitted ? target : 1);
    }

    void cleanupTestCase() { delete window; }
};

MV_TEST_MAIN(TestMyTableView)
#include "tst_mytableview.moc"
