/*
 * Drives a set of small custom widgets with windows and synthesised events and checks what they
 * show, emit and store. One top-level window, made once and shared through a member, hosts the
 * widgets that need keyboard focus; it is made active again before each test function and data
 * row, because focus checks depend on an active window. A test that adds a widget to the shared
 * layout deletes it at its end. Where a click or press opens a dialog or popup, a polling timer is
 * set up first, since the opening call may not return until the popup is closed.
 */
#include "testmain.h"

#include "lefttorightrundelegate.h"
#include "mycolorcombobox.h"
#include "mycolorlineedit.h"
#include "mycombobox.h"
#include "myinifile.h"
#include "mylineedit.h"
#include "mymenu.h"
#include "myprogressbar.h"
#include "nowheelcombobox.h"
#include "shakedialog.h"
#include "unitcombobox.h"

#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>
#include <functional>

namespace {

// Runs the answer as soon as a modal dialog (or popup) is up; lives on the
// test's stack, so it can never outlive what the answer refers to.
class ModalAnswerer
{
public:
    // Must be constructed before the call that opens the dialog: that call can sit in a nested
    // event loop, where only a timer still gets control. The answer returns false while its dialog
    // is not up yet, and is asked again at the next tick; true ends the polling.
    explicit ModalAnswerer(std::function<bool()> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(20);
        // The connection has no context object, but the timer is a member, so it ends together
        // with the object whose `this` is captured.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_answer())
                m_timer.stop();
        });
        m_timer.start();
    }

private:
    // Declared before the timer, so it is destroyed after it and no tick can reach a dead
    // function.
    std::function<bool()> m_answer;
    QTimer m_timer;
};

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private:
    QWidget *window = nullptr;
    // Somewhere for the focus to go, so that a widget under test can gain and lose it.
    QLineEdit *otherWidget = nullptr;

    // Activation is asynchronous on many platforms, hence the wait. A failing QVERIFY leaves only
    // this helper: the failure is recorded, but a test that called it goes on with its next
    // statement.
    void activate()
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void initTestCase()
    {
        window = new QWidget;
        // The layout installs itself on its parent, which is what makes window->layout() usable in
        // the tests.
        new QVBoxLayout(window);
        otherWidget = new QLineEdit(window);
        window->layout()->addWidget(otherWidget);
        window->resize(400, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        activate();
    }

    void init() { activate(); }

    // Which texts a right-to-left view draws as a left-to-right run: those a
    // right-to-left paragraph would reorder, never Arabic text itself.
    void leftToRightRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leftToRight");
        QTest::newRow("option") << QStringLiteral("0:Motor 1") << true;
        QTest::newRow("full-width colon") << QStringLiteral("1\uFF1AOn") << true;
        // In a right-to-left paragraph the number and the Latin unit are separate runs, so this
        // would be shown as "Hz 25.0".
        QTest::newRow("number and unit") << QStringLiteral("25.0 Hz") << true;
        // A leading minus has no digit before it and takes the paragraph's direction, so it would
        // land on the right, as "0.5-".
        QTest::newRow("negative number") << QStringLiteral("-0.5") << true;
        // It starts like the first row, with a digit and a colon, but the Arabic letters after
        // them rule out a left-to-right run.
        QTest::newRow("Arabic option") << QStringLiteral("0:\u062A\u0634\u063A\u064A\u0644") << false;
        QTest::newRow("Arabic word") << QStringLiteral("\u062A\u0634\u063A\u064A\u0644") << false;
        QTest::newRow("placeholder") << QStringLiteral("--") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void leftToRightRun()
    {
        QFETCH(QString, text);
        QFETCH(bool, leftToRight);
        QCOMPARE(LeftToRightRunDelegate::readsLeftToRight(text), leftToRight);

        QStyleOptionViewItem option;
        option.text = text;
        option.direction = Qt::RightToLeft;
        // Without AlignAbsolute, AlignLeft means the leading side, so a right-to-left view puts
        // this text at the right edge. Once the direction is switched to left-to-right, the same
        // edge has to be named outright, as AlignRight with AlignAbsolute.
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        LeftToRightRunDelegate::keepWrittenOrder(&option);
        QCOMPARE(option.direction, leftToRight ? Qt::LeftToRight : Qt::RightToLeft);
        // The text keeps the side the mirrored view gives it.
        if (leftToRight)
            QCOMPARE(option.displayAlignment,
                     Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        QCOMPARE(option.text, text);
    }

    void wheelOverComboInTable_data()
    {
        QTest::addColumn<bool>("noWheel");
        QTest::newRow("NoWheelComboBox: the table scrolls") << true;
        QTest::newRow("plain QComboBox: the choice changes") << false;
    }

    void wheelOverComboInTable()
    {
        QFETCH(bool, noWheel);
        // A hundred rows in 200 pixels of height leave plenty to scroll, so an unmoved scroll bar
        // means the wheel event did not reach the table.
        QTableWidget table(100, 1);
        table.resize(200, 200);
        QComboBox *combo = noWheel ? new NoWheelComboBox : new QComboBox;
        combo->addItems({"off", "on", "simulated"});
        // The table takes ownership of the combo box and deletes it when it goes out of scope.
        table.setCellWidget(0, 0, combo);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The scroll range is worked out with the layout, which may come after the window is
        // exposed, so it is polled for.
        QTRY_VERIFY(table.verticalScrollBar()->maximum() > 10);
        QCOMPARE(table.verticalScrollBar()->value(), 0);

        const QPoint at = combo->rect().center();
        // An angle delta of -120 is one notch downwards: one step on in a combo box, so a plain
        // one goes from index 0 to 1.
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system: only such wheel events travel to the parent.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(combo, &wheel); // sendEvent would make it non-spontaneous

        if (noWheel) {
            QCOMPARE(combo->currentIndex(), 0);
            QVERIFY(table.verticalScrollBar()->value() > 0);
        } else {
            QCOMPARE(combo->currentIndex(), 1);
            // Checks that the table could still have scrolled, so that the value 0 below shows
            // that the combo box kept the event.
            QTRY_VERIFY(table.verticalScrollBar()->maximum() > 10);
        QCOMPARE(table.verticalScrollBar()->value(), 0);
        }
    }

    void progressBarParts_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("grey");

        QTest::newRow("complete, nothing red") << 100 << 100 << 0 << 200 << 0 << 0;
        // The bar is 200 pixels wide and both numbers are measured against the maximum: 50 of 100
        // fills 100 pixels, and the part of 10 takes 20 of these for red, leaving 80 green and 100
        // grey.
        QTest::newRow("half, a tenth red") << 100 << 50 << 10 << 80 << 20 << 100;
        QTest::newRow("nothing yet") << 100 << 0 << 0 << 0 << 0 << 200;
        QTest::newRow("complete, all red") << 100 << 100 << 100 << 0 << 200 << 0;
        // 100 of 400 fills a quarter, 50 pixels; the part equals the value, so all 50 are red.
        // Taking the part as a percentage of the maximum would not fit here.
        QTest::newRow("other maximum") << 400 << 100 << 100 << 0 << 50 << 150;
        QTest::newRow("maximum 0 does not divide by zero") << 0 << 0 << 0 << 0 << 0 << 200;
    }

    void progressBarParts()
    {
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, part);
        QFETCH(int, green);
        QFETCH(int, red);
        QFETCH(int, grey);

        MyProgressBar bar;
        bar.setMinimum(0);
        bar.setMaximum(maximum);
        bar.setValues(value, part);
        bar.resize(200, 24);
        // grab() renders the widget without showing it. The width check that follows makes sure
        // one image column is one widget pixel, which a scaled screen would change.
        const QImage image = bar.grab().toImage();
        QCOMPARE(image.width(), 200);

        // The top line of pixels lies above the percentage text.
        int g = 0, r = 0, y = 0;
        // A pixel of any other colour is not counted, so a blended edge between two parts would
        // make the totals fall short of 200.
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, 0);
            if (c == QColor(Qt::green))
                ++g;
            else if (c == QColor(Qt::red))
                ++r;
            else if (c == QColor(Qt::gray))
                ++y;
        }
        QCOMPARE(g, green);
        QCOMPARE(r, red);
        QCOMPARE(y, grey);
        // Pins the order as well as the sizes: green ends at column green - 1 and red starts right
        // after it, at column 0 when there is no green. The conditions keep the index from
        // becoming -1.
        if (green > 0)
            QCOMPARE(image.pixelColor(green - 1, 0), QColor(Qt::green));
        if (red > 0)
            QCOMPARE(image.pixelColor(green, 0), QColor(Qt::red));
    }

    void progressBarShowsPercentage()
    {
        MyProgressBar bar;
        bar.resize(200, 24);
        bar.setValues(50, 10);
        QCOMPARE(bar.value(), 50);
        // Some dark text pixels near the middle, none near the ends.
        const QImage image = bar.grab().toImage();
        // Pure green and red have a lightness of about 127 and Qt::gray about 162, so a limit of
        // 60 picks out the text and none of the bar's colours.
        auto darkIn = [&image](int from, int to) {
            int dark = 0;
            for (int x = from; x < to; ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (image.pixelColor(x, y).lightness() < 60)
                        ++dark;
            return dark;
        };
        QVERIFY(darkIn(80, 120) > 0);
        QCOMPARE(darkIn(0, 40), 0);
        QCOMPARE(darkIn(160, 200), 0);
    }

    void lineEditFocus_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable") << false;
        QTest::newRow("read-only") << true;
    }

    void lineEditFocus()
    {
        QFETCH(bool, readOnly);
        auto *edit = new MyLineEdit(window);
        window->layout()->addWidget(edit);
        edit->setText(QStringLiteral("12.5"));
        edit->setReadOnly(readOnly);
        edit->show();
        // The focus is parked elsewhere before the spies exist, so they see only the focus change
        // made below.
        otherWidget->setFocus();
        QTRY_VERIFY(otherWidget->hasFocus());

        QSignalSpy got(edit, &MyLineEdit::getFocus);
        QSignalSpy lost(edit, &MyLineEdit::lostFocus);
        edit->setFocus(Qt::MouseFocusReason);
        // Gives work put off to the event loop time to run, and in the read-only row gives an
        // unwanted signal time to appear.
        QTest::qWait(30);
        QCOMPARE(got.size(), readOnly ? 0 : 1);
        QCOMPARE(edit->selectedText(), readOnly ? QString() : QStringLiteral("12.5"));

        if (!readOnly) {
            // Return ends editing.
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(!edit->hasFocus());
            QCOMPARE(lost.size(), 1);
        }
        // Takes the widget out of the shared layout. If a check above fails and returns early, the
        // window still owns it.
        delete edit;
    }

    void unitComboQuietWhilePopupOpen()
    {
        auto *combo = new UnitComboBox(window);
        window->layout()->addWidget(combo);
        combo->addItems({"Hz", "rpm"});
        combo->show();
        QCOMPARE(combo->minimumWidth(), 105);
        combo->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(combo->hasFocus());

        QSignalSpy lost(combo, &UnitComboBox::lostFocus);
        QSignalSpy hid(combo, &UnitComboBox::sig_hidPopup);
        combo->showPopup();
        // This is the focus-out a combo box gets when its own list opens. It is sent by hand, so
        // the result does not depend on how the platform treats popups, and it must not be
        // reported as lost focus.
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(combo, &out);
        QCOMPARE(lost.size(), 0);

        combo->hidePopup();
        QCOMPARE(hid.size(), 1);
        // The popup may have taken the activation, so the window is made active again before a
        // real focus change is tried. The count of 1 below covers the popup phase too.
        activate();
        combo->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(combo->hasFocus());
        otherWidget->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(lost.size(), 1);
        delete combo;
    }

    void comboBoxCentredItems()
    {
        MyComboBox combo;
        QVERIFY(combo.lineEdit());
        QVERIFY(combo.lineEdit()->isReadOnly());
        QCOMPARE(combo.lineEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        // currentIndexChanged may be overloaded, so the int version is picked explicitly.
        QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
        combo.setCenteredItems({"Forward", "Reverse"});
        QCOMPARE(changed.size(), 0); // filled with the signals blocked
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QStringLiteral("Reverse"));
        QVERIFY(qobject_cast<QListWidget *>(combo.view()));
        QCOMPARE(combo.itemData(0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

        // Signals must work again after the filling: one change of index gives exactly one signal.
        combo.setCurrentIndex(1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(combo.currentText(), QStringLiteral("Reverse"));
    }

    void colorChoiceIsStored_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("channel");
        QTest::newRow("accepted, channel 0") << true << 0;
        QTest::newRow("accepted, channel 3") << true << 3;
        QTest::newRow("cancelled") << false << 2;
    }

    void colorChoiceIsStored()
    {
        QFETCH(bool, accept);
        QFETCH(int, channel);
        const QString key = QStringLiteral("/scope/ch%1_color").arg(channel);
        // Starts from a known value, so that neither an earlier row nor an earlier run can make
        // the check of the file pass. The path is relative to the working directory.
        writeIniValue(QStringLiteral("./sys/sys.ini"), key, QStringLiteral("#000000"));

        auto *combo = new MyColorComboBox(window);
        combo->setChannelNumber(channel);
        window->layout()->addWidget(combo);
        combo->show();
        auto *swatch = qobject_cast<MyColorLineEdit *>(combo->lineEdit());
        QVERIFY(swatch);

        QSignalSpy changed(combo, &MyColorComboBox::sig_ColorChanged);
        QColor offered;
        const QColor chosen(0, 128, 255);
        // Captures locals by reference; they are declared before it and so outlive it. The offered
        // colour is noted before the dialog is given the new one.
        ModalAnswerer answerer([&] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return false;
            offered = dialog->currentColor();
            dialog->setCurrentColor(chosen);
            accept ? dialog->accept() : dialog->reject();
            return true;
        });
        // A click on the swatch opens the dialog on the swatch's colour.
        QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center());

        // Red is expected although the file holds black, so the dialog does not open on the stored
        // value. Had no dialog appeared, `offered` would still be invalid and fail here.
        QCOMPARE(offered, QColor(255, 0, 0));
        if (accept) {
            QCOMPARE(changed.size(), 1);
            QCOMPARE(changed.first().at(0).value<QColor>(), chosen);
            QCOMPARE(changed.first().at(1).toInt(), channel);
            QCOMPARE(combo->currentColor(), chosen);
            QCOMPARE(swatch->color(), chosen);
            QCOMPARE(readIniValue(QStringLiteral("./sys/sys.ini"), key), QStringLiteral("#0080ff"));
            auto *label = swatch->findChild<QLabel *>();
            QVERIFY(label);
            QCOMPARE(label->styleSheet(),
                     QStringLiteral("border:1px solid black;background-color:rgb(0,128,255);"));
        } else {
            QCOMPARE(changed.size(), 0);
            // After a cancelled dialog the combo box has no colour at all, rather than the one
            // that was offered.
            QVERIFY(!combo->currentColor().isValid());
            QCOMPARE(readIniValue(QStringLiteral("./sys/sys.ini"), key), QStringLiteral("#000000"));
        }
        delete combo;
    }

    void menuButtonOpensOnLeftPress_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left") << int(Qt::LeftButton) << true;
        QTest::newRow("right") << int(Qt::RightButton) << false;
    }

    void menuButtonOpensOnLeftPress()
    {
        QFETCH(int, button);
        QFETCH(bool, opens);
        MyMenu *menuButton = MyMenu::create(QStringLiteral("Export"), QIcon(), window);
        QVERIFY(menuButton->menu());
        // The menu belongs to the window, not to the button, so deleting the button would leave it
        // behind; that is why both are deleted at the end.
        QCOMPARE(menuButton->menu()->parent(), window);
        QCOMPARE(menuButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(menuButton->popupMode(), QToolButton::MenuButtonPopup);
        menuButton->menu()->addAction(QStringLiteral("CSV"));
        window->layout()->addWidget(menuButton);
        menuButton->show();

        bool shown = false;
        ModalAnswerer answerer([&] {
            QWidget *popup = QApplication::activePopupWidget();
            if (popup != menuButton->menu())
                return false;
            shown = true;
            popup->close();
            return true;
        });
        QTest::mousePress(menuButton, Qt::MouseButton(button), {}, menuButton->rect().center());
        // Nothing should open here, so the poll gets 100 ms, about five ticks, to notice a popup
        // that does.
        if (!opens)
            QTest::qWait(100);
        QCOMPARE(shown, opens);
        QTest::mouseRelease(menuButton, Qt::MouseButton(button), {}, menuButton->rect().center());
        delete menuButton->menu();
        delete menuButton;
    }

    void shakeDialogRecentres_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::newRow("modal: shakes and centres") << true;
        QTest::newRow("not modal: stays") << false;
    }

    void shakeDialogRecentres()
    {
        QFETCH(bool, modal);
        ShakeDialog dialog;
        // Set before show(), because a change of modality on a visible window has no effect until
        // it is shown again.
        dialog.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        // Odd sizes fix the rounding: halves of 201 and 101 are cut to 100 and 50, so a 1920x1080
        // screen at the origin gives the position 860,490.
        dialog.resize(201, 101);
        dialog.move(10, 10);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read back after showing, as the window manager need not honour the position 10,10.
        const QPoint start = dialog.geometry().topLeft();

        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&dialog, &out);

        QScreen *screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen()
                                                       : QGuiApplication::primaryScreen();
        const QRect area = screen->geometry();
        const QPoint centred(area.x() + area.width() / 2 - 201 / 2,
                             area.y() + area.height() / 2 - 101 / 2);
        if (modal) {
            // Polled because the dialog passes through other positions while it shakes.
            QTRY_COMPARE(dialog.geometry().topLeft(), centred);
            QCOMPARE(dialog.size(), QSize(201, 101));
        } else {
            QTest::qWait(400);
            QCOMPARE(dialog.geometry().topLeft(), start);
        }
        // While visible, an application-modal dialog blocks input to the shared window, so it is
        // hidden before that window is activated.
        dialog.hide();
        activate();
    }

    void cleanupTestCase() { delete window; }
};

MV_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
