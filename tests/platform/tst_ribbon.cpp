/*
 * Drives a ribbon main window through simulated mouse, keyboard and context-menu input and checks
 * what the user would see. One window is built at the start with three pages of buttons, a
 * quick-access bar, a search field and a fold action, and the tests then run on it in the order of
 * their declaration. Actions and groups are looked up by the names they were created with, so a
 * test that renames, hides or enables something has to put it back. Pop-up menus run modally, so a
 * timer that answers the menu is set up before the input that opens it.
 */
#include "testmain.h"

#include "office2016style.h"
#include "ribbonbar.h"
#include "ribbongroup.h"
#include "ribbonmainwindow.h"
#include "ribbonpage.h"
#include "ribbonquickaccessbar.h"
#include "ribbonsearchbar.h"
#include "tooltip.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Simple icons drawn at test time: a coloured tile with a white mark.
QIcon makeIcon(const QColor &color, int shape)
{
    // The geometry is given as fractions of the size, so the 16 and 32 pixel versions show the
    // same picture. The tile, for example, starts at 0.06 * 32 = 1.92 pixels in the larger one.
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pm(size, size);
        // A new pixmap has undefined content, so it is cleared before the rounded tile leaves its
        // corners uncovered.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88), s * 0.18, s * 0.18);
        p.setBrush(Qt::white);
        // A running counter can be passed as the shape, because the remainder picks the mark: 5 %
        // 4 = 1 gives the square, 7 % 4 = 3 the plus sign. The counter must not be negative, or
        // the remainder would be too and land in the default case.
        switch (shape % 4) {
        case 0:
            p.drawEllipse(QRectF(s * 0.3, s * 0.3, s * 0.4, s * 0.4));
            break;
        case 1:
            p.drawRect(QRectF(s * 0.28, s * 0.28, s * 0.44, s * 0.44));
            break;
        case 2: {
            QPainterPath path;
            path.moveTo(s * 0.5, s * 0.24);
            path.lineTo(s * 0.76, s * 0.72);
            path.lineTo(s * 0.24, s * 0.72);
            path.closeSubpath();
            p.drawPath(path);
            break;
        }
        default:
            // Two crossing bars form a plus centred on the tile: 0.22 + 0.56 / 2 and 0.44 + 0.12 /
            // 2 both give 0.5.
            p.drawRect(QRectF(s * 0.22, s * 0.44, s * 0.56, s * 0.12));
            p.drawRect(QRectF(s * 0.44, s * 0.22, s * 0.12, s * 0.56));
            break;
        }
        icon.addPixmap(pm);
    }
    return icon;
}

// Waits for the next pop-up menu and hands it to `handler` (which must close
// it), so a menu's modal run never blocks the test.
void answerNextMenu(std::function<void(QMenu *)> handler)
{
    // Call this before the input that opens the menu. It returns at once, and the timer then ticks
    // inside the menu's own event loop while the call that opened the menu is still waiting.
    auto *timer = new QTimer;
    // The lambda is not mutable, so the count it raises from tick to tick lives outside it on the
    // heap.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, handler]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && menu->isVisible()) {
            // Stopping the timer first keeps the handler to a single run, even if it processes
            // events itself. The deletion is deferred because this code is running inside a slot
            // of that very timer.
            timer->stop();
            timer->deleteLater();
            handler(menu);
            return;
        }
        // Gives up on tick 201, after about two seconds at 10 ms a tick. The handler is then not
        // called, so a test notices a missing menu by the variables its handler should have set.
        if (++*tries > 200) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Returns the first entry whose text matches exactly, letter case included, or null when there is
// none.
QAction *actionWithText(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in declaration order and calls cleanup() after each test function
// or data row. The slots share one window, and several rely on the state an earlier one restored,
// so their order matters.
class TestRibbon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void styleIsInstalled();
    void pagesInCallOrder();
    void clickingTabSwitchesPage_data();
    void clickingTabSwitchesPage();
    void groupCaptions_data();
    void groupCaptions();
    void retitlingUpdatesDisplay();
    void buttonsFollowTheirActions();
    void buttonArrangement();
    void buttonTriggersAction_data();
    void buttonTriggersAction();
    void searchTriggersAction_data();
    void searchTriggersAction();
    void searchByMouseAndHelp();
    void quickAccessCustomisation();
    void folding_data();
    void folding();
    void foldedTabShowsPagePopup();
    void contextMenuCanBeSuppressed();
    void toolTipText_data();
    void toolTipText();
    void screenshot();

private:
    // The key is the text an action had when it was registered. An action renamed during a test is
    // still found under its first name; an unknown name gives null.
    QAction *act(const QString &text) const { return m_actions.value(text); }
    QToolButton *buttonOf(const QString &text) const;
    // The point is in the tab bar's own coordinates, so it has to be mapped before it is used with
    // another widget.
    QPoint tabCentre(int index) const { return m_bar->tabBar()->tabRect(index).center(); }
    void perform(const QString &how);

    RibbonMainWindow *m_window = nullptr;
    RibbonBar *m_bar = nullptr;
    // Kept apart from m_actions, so act() does not find it and tests that need it refer to it
    // directly.
    QAction *m_fold = nullptr;
    QHash<QString, QAction *> m_actions;
    // Keyed by "page/group", such as "Converter/Communication", so that equal group titles on
    // different pages could not collide.
    QHash<QString, RibbonGroup *> m_groups;
    // Read by the showRibbonContextMenu receiver when a menu is about to open; true makes it
    // refuse the event.
    bool m_suppressContextMenu = false;
};

QToolButton *TestRibbon::buttonOf(const QString &text) const
{
    // Looks through the groups of the pages and nowhere else. An action that is also on the
    // quick-access bar therefore gives its page button here, not the quick-access one.
    QAction *a = act(text);
    for (RibbonPage *page : m_bar->pages())
        for (RibbonGroup *group : page->groups())
            if (QToolButton *b = group->buttonForAction(a))
                return b;
    return nullptr;
}

// Runs once before the tests. The font and style are set before any widget exists, and the window
// is shown only when its content is complete, so the first layout already has the final metrics.
void TestRibbon::initTestCase()
{
    TestEnv::useProgramFont();

    ToolTip::setWrapMode(ToolTip::WordWrap);
    auto *style = new Office2016Style;
    style->setTheme(Office2016Style::Light);
    style->setAnimationEnabled(true);
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(style);

    m_window = new RibbonMainWindow;
    m_window->setWindowTitle(QStringLiteral("MVDriver"));
    m_bar = m_window->ribbonBar();
    m_bar->setSearchBarAppearance(RibbonBar::SearchBarShown);
    m_bar->searchBar()->setPlaceholderText(QStringLiteral("Search"));
    connect(m_bar, &RibbonBar::showRibbonContextMenu, this, [this](QMenu *, QContextMenuEvent *event) {
        if (m_suppressContextMenu)
            event->setAccepted(false);
    });

    // The fold action and its quick-access menu entry, as a main window adds them.
    m_fold = m_bar->addAction(makeIcon(QColor(0x60, 0x60, 0x60), 3), QString(), Qt::ToolButtonIconOnly);
    // The action was added without a text, so its name is set here; the search tests find it by
    // this name.
    m_fold->setCheckable(true);
    m_fold->setText(QStringLiteral("Fold the Ribbon"));
    m_fold->setShortcut(QKeySequence(QStringLiteral("Ctrl+F1")));
    // Toggles by the ribbon's own state and not by the action's check mark. The ribbon can also be
    // folded by double click or context menu, and then the mark follows through
    // minimizationChanged below.
    connect(m_fold, &QAction::triggered, this, [this]() { m_bar->setMinimized(!m_bar->isMinimized()); });
    connect(m_bar, &RibbonBar::minimizationChanged, this, [this](bool minimized) {
        // setChecked() does not emit triggered, so updating the mark here cannot fold or unfold
        // the ribbon again.
        m_fold->setChecked(minimized);
        m_fold->setText(minimized ? QStringLiteral("Unfold the Ribbon") : QStringLiteral("Fold the Ribbon"));
    });
    // Runs whenever the customise menu is about to show and appends to the menu it is given.
    // quickAccessCustomisation() checks that these entries come last and are not doubled the
    // second time.
    connect(m_bar->quickAccessBar(), &RibbonQuickAccessBar::showCustomizeMenu, this, [this](QMenu *menu) {
        menu->addSeparator()->setText(QStringLiteral("Common Customization"));
        menu->addAction(m_fold);
    });

    // One button of the table below; its name also becomes the key in m_actions.
    struct ButtonDef
    {
        const char *text;
        Qt::ToolButtonStyle style;
        QColor color;
    };
    const QColor blue(0x2B, 0x6C, 0xB8), green(0x3A, 0x9A, 0x5B), orange(0xE0, 0x7B, 0x22),
        purple(0x7A, 0x4F, 0xB8), red(0xC8, 0x3C, 0x3C), teal(0x1E, 0x8C, 0x93);
    const Qt::ToolButtonStyle large = Qt::ToolButtonTextUnderIcon;
    const Qt::ToolButtonStyle small = Qt::ToolButtonTextBesideIcon;
    // Nested as page, then group, then button. The order is significant: the tests check that
    // pages, groups and search results appear in this sequence.
    const QList<QPair<QString, QList<QPair<QString, QList<ButtonDef>>>>> layout = {
        {QStringLiteral("General"),
         {{QStringLiteral("View"),
           {{"Full Screen", large, blue}, {"Mdi Mode", small, teal}, {"Tab Mode", small, teal},
            {"Tile Window", small, teal}}},
          {QStringLiteral("System"), {{"Language", large, green}}}}},
        {QStringLiteral("Converter"),
         {{QStringLiteral("Communication"), {{"Settings", large, purple}, {"Connect", large, green}}},
          {QStringLiteral("Function"),
           {{"Parameter", large, blue}, {"Oscilloscope", large, red}, {"Scope", large, orange},
            {"Motor Tuning", large, teal}, {"Fault Manage", large, red}}}}},
        {QStringLiteral("Help"),
         {{QStringLiteral("Version"), {{"Version", large, blue}, {"Check Update", large, green}}},
          {QStringLiteral("Help"),
           {{"Help Document", large, orange}, {"Assistant", large, purple}, {"Third Part Liscence", large, teal}}},
          {QStringLiteral("Website"), {{"Morvu", large, blue}}}}},
    };
    // Counts on across groups and pages, so neighbouring buttons get different marks. Full Screen
    // gets 0, the circle; Language gets 4, which is the circle again.
    int shape = 0;
    for (const auto &pageDef : layout) {
        RibbonPage *page = m_bar->addPage(pageDef.first);
        for (const auto &groupDef : pageDef.second) {
            RibbonGroup *group = page->addGroup(groupDef.first);
            m_groups.insert(pageDef.first + QLatin1Char('/') + groupDef.first, group);
            for (const ButtonDef &def : groupDef.second) {
                // The buttons use the pop-up mode that reserves an edge for a menu arrow.
                // buttonTriggersAction() clicks near that edge to check that the action still
                // runs.
                QAction *a = group->addAction(makeIcon(def.color, shape++), QString::fromLatin1(def.text),
                                              def.style, nullptr, QToolButton::MenuButtonPopup);
                m_actions.insert(a->text(), a);
            }
        }
    }
    // Stays hidden for the whole run. buttonArrangement() checks that it leaves no gap and
    // searchByMouseAndHelp() that it is not offered.
    act(QStringLiteral("Oscilloscope"))->setVisible(false);
    act(QStringLiteral("Scope"))->setToolTip(QStringLiteral("Scope"));
    // These three stay disabled between tests. The search test needs that for its empty result on
    // "Mode", so a test that enables one has to disable it again.
    for (const char *name : {"Mdi Mode", "Tab Mode", "Tile Window"})
        act(QString::fromLatin1(name))->setEnabled(false);
    // An action created apart from the ribbon, added with the QAction form.
    auto *version = new QAction(makeIcon(purple, 1), QStringLiteral("Release Notes"), m_window);
    version->setToolTip(QStringLiteral("Show the release notes"));
    // Registered by hand below, since this form takes a finished action and the loop above did not
    // see it.
    m_groups.value(QStringLiteral("Help/Version"))->addAction(version, large);
    m_actions.insert(version->text(), version);

    // The bar gets the same action objects as the pages, so one action has two buttons. This lets
    // the tests hide a quick-access button and check that the page button stays.
    RibbonQuickAccessBar *qab = m_bar->quickAccessBar();
    for (const char *name : {"Settings", "Connect", "Parameter"})
        qab->addAction(act(QString::fromLatin1(name)));

    auto *mdi = new QMdiArea;
    mdi->setViewMode(QMdiArea::TabbedView);
    mdi->setTabsClosable(true);
    auto *table = new QTableWidget(12, 4);
    table->setHorizontalHeaderLabels({QStringLiteral("Func Code"), QStringLiteral("Name"),
                                      QStringLiteral("Current Value"), QStringLiteral("Unit")});
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWindowTitle(QStringLiteral("Parameter"));
    // The central widget gives folding() something to measure: its top edge has to move when the
    // ribbon changes height.
    mdi->addSubWindow(table)->showMaximized();
    m_window->setCentralWidget(mdi);
    m_window->statusBar()->showMessage(QStringLiteral("Ready"));

    // Done before the window shows, because pagesInCallOrder() checks that a page chosen this
    // early is the visible one.
    m_bar->setCurrentPageIndex(1);
    m_window->resize(1180, 640);
    m_window->show();
    // Synthetic input needs a window that is on screen, and key shortcuts need it active, so both
    // states are awaited before a test starts.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

// A failed row leaves no folded ribbon or open pop-up behind for the next.
void TestRibbon::cleanup()
{
    // A pop-up would take the next test's clicks, so it is closed before the ribbon is unfolded.
    // The current page is not reset here; tests choose their page themselves or go back to page 1.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_bar->setMinimized(false);
    m_bar->searchBar()->clear();
}

void TestRibbon::styleIsInstalled()
{
    QVERIFY(CommonStyle::current());
    QVERIFY(CommonStyle::animationsActive());
    const QPalette p = QApplication::palette();
    QCOMPARE(p.color(QPalette::Base), QColor(Qt::white));
    // Together with the next check this asks for a very light colour that is not pure white, so
    // the white page area can stand out from its surroundings.
    QVERIFY(p.color(QPalette::Window).lightness() > 230);
    QVERIFY(p.color(QPalette::Window) != QColor(Qt::white));
    const QColor highlight = p.color(QPalette::Highlight);
    // Asks for a clearly blue highlight without fixing the exact shade: with a red part of 43,
    // blue has to be above 103.
    QVERIFY(highlight.blue() > highlight.red() + 60);
}

void TestRibbon::pagesInCallOrder()
{
    QCOMPARE(m_bar->pageCount(), 3);
    const QStringList titles = {QStringLiteral("General"), QStringLiteral("Converter"), QStringLiteral("Help")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m_bar->page(i)->title(), titles.at(i));
        QCOMPARE(m_bar->tabBar()->tabText(i), titles.at(i));
        QCOMPARE(m_bar->pages().at(i), m_bar->page(i));
    }
    // Index 1 was made current before the window showed.
    QCOMPARE(m_bar->currentPageIndex(), 1);
    QVERIFY(m_bar->page(1)->isVisible());
    // A page that is not current must be hidden and not just covered by the current one.
    QVERIFY(!m_bar->page(0)->isVisible());
    // Tabs lie left to right in page order.
    QVERIFY(m_bar->tabBar()->tabRect(0).right() < m_bar->tabBar()->tabRect(1).left());
    // QRect::right() is the last pixel inside the rectangle, so touching tabs still pass: a tab
    // ending at 79 may be followed by one starting at 80.
    QVERIFY(m_bar->tabBar()->tabRect(1).right() < m_bar->tabBar()->tabRect(2).left());
}

void TestRibbon::clickingTabSwitchesPage_data()
{
    QTest::addColumn<int>("index");
    // Each row has to name a page other than the current one, or no change signal would come. The
    // run starts on page 1, so the order 0, 2, 1 gives one real change a row and ends where it
    // began.
    QTest::newRow("first") << 0;
    QTest::newRow("last") << 2;
    QTest::newRow("back to the second") << 1;
}

void TestRibbon::clickingTabSwitchesPage()
{
    QFETCH(int, index);
    // The spy has to exist before the click, since it records just the signals sent after its
    // creation.
    QSignalSpy spy(m_bar, &RibbonBar::currentPageIndexChanged);
    QTest::mouseClick(m_bar->tabBar(), Qt::LeftButton, Qt::NoModifier, tabCentre(index));
    QCOMPARE(m_bar->currentPageIndex(), index);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), index);
    for (int i = 0; i < m_bar->pageCount(); ++i)
        QCOMPARE(m_bar->page(i)->isVisible(), i == index);
    // Clicking the current tab again changes nothing.
    QTest::mouseClick(m_bar->tabBar(), Qt::LeftButton, Qt::NoModifier, tabCentre(index));
    QCOMPARE(spy.count(), 1);
    // Two single clicks on one tab must not be taken for the double click that folds the ribbon.
    QVERIFY(!m_bar->isMinimized());
}

void TestRibbon::groupCaptions_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("General") << 0 << QStringList{"View", "System"};
    QTest::newRow("Converter") << 1 << QStringList{"Communication", "Function"};
    QTest::newRow("Help") << 2 << QStringList{"Version", "Help", "Website"};
}

void TestRibbon::groupCaptions()
{
    QFETCH(int, page);
    QFETCH(QStringList, titles);
    m_bar->setCurrentPageIndex(page);
    const QList<RibbonGroup *> groups = m_bar->page(page)->groups();
    QCOMPARE(groups.size(), titles.size());
    QCOMPARE(m_bar->page(page)->groupCount(), titles.size());
    // Starts at -1 so that a first group at x = 0 passes the strict comparison.
    int right = -1;
    for (int i = 0; i < groups.size(); ++i) {
        QCOMPARE(groups.at(i)->title(), titles.at(i));
        // The page was switched just before, so the check retries until the group is shown before
        // its geometry is read.
        QTRY_VERIFY(groups.at(i)->isVisible());
        // Left to right in call order, each wide enough for its caption.
        QVERIFY(groups.at(i)->geometry().left() > right);
        // The inclusive right edge is the limit for the next group: one that is 100 wide at x = 0
        // ends at 99, so the next may start at 100.
        right = groups.at(i)->geometry().right();
        QVERIFY(groups.at(i)->width() >= groups.at(i)->fontMetrics().horizontalAdvance(titles.at(i)));
        // The caption sits below every button of the group.
        for (QToolButton *b : groups.at(i)->findChildren<QToolButton *>())
            QVERIFY(b->geometry().bottom() + groups.at(i)->fontMetrics().height()
                    <= groups.at(i)->height());
    }
    m_bar->setCurrentPageIndex(1);
}

void TestRibbon::retitlingUpdatesDisplay()
{
    RibbonPage *page = m_bar->page(0);
    // The System group, whose single button is narrow, so a long caption decides how wide the
    // group has to be.
    RibbonGroup *group = page->groups().at(1);
    const int oldWidth = group->width();
    page->setTitle(QStringLiteral("Allgemein"));
    QCOMPARE(m_bar->tabBar()->tabText(0), QStringLiteral("Allgemein"));
    group->setTitle(QStringLiteral("Systemeinstellungen des Programms"));
    QCOMPARE(group->title(), QStringLiteral("Systemeinstellungen des Programms"));
    m_bar->setCurrentPageIndex(0);
    QTRY_VERIFY(group->width() > oldWidth);
    page->setTitle(QStringLiteral("General"));
    group->setTitle(QStringLiteral("System"));
    // The width has to come back exactly, which shows that the group shrinks again and keeps no
    // trace of the longer caption.
    QTRY_COMPARE(group->width(), oldWidth);
    QCOMPARE(m_bar->tabBar()->tabText(0), QStringLiteral("General"));
    m_bar->setCurrentPageIndex(1);
}

void TestRibbon::buttonsFollowTheirActions()
{
    m_bar->setCurrentPageIndex(1);
    QAction *connectAct = act(QStringLiteral("Connect"));
    QToolButton *button = buttonOf(QStringLiteral("Connect"));
    QVERIFY(button);
    RibbonGroup *group = m_groups.value(QStringLiteral("Converter/Communication"));
    QTRY_VERIFY(button->isVisible());
    // Measured with the short text. It is the reference for growing with a long text, shrinking
    // with a hidden button and returning at the end.
    const int oldGroupWidth = group->width();

    connectAct->setText(QStringLiteral("Disconnect from the drive"));
    QCOMPARE(button->text(), QStringLiteral("Disconnect from the drive"));
    QTRY_VERIFY(group->width() > oldGroupWidth);
    const QIcon oldIcon = connectAct->icon();
    connectAct->setIcon(makeIcon(Qt::red, 0));
    // Equal cache keys mean that both icons share the same data, which is a stricter test than
    // comparing how they look.
    QCOMPARE(button->icon().cacheKey(), connectAct->icon().cacheKey());
    connectAct->setIcon(oldIcon);
    connectAct->setToolTip(QStringLiteral("Close the link"));
    QCOMPARE(button->toolTip(), QStringLiteral("Close the link"));
    connectAct->setEnabled(false);
    QVERIFY(!button->isEnabled());
    connectAct->setEnabled(true);
    QVERIFY(button->isEnabled());

    // The action still has its long text here. The group must nevertheless become narrower than
    // with the short one, so a hidden button may not keep its space.
    connectAct->setVisible(false);
    QTRY_VERIFY(!button->isVisible());
    QTRY_VERIFY(group->width() < oldGroupWidth);
    connectAct->setVisible(true);
    connectAct->setText(QStringLiteral("Connect"));
    // With an empty tool tip a QAction falls back to its text, which brings back the default
    // behaviour.
    connectAct->setToolTip(QString());
    QTRY_VERIFY(button->isVisible());
    QTRY_COMPARE(group->width(), oldGroupWidth);
}

void TestRibbon::buttonArrangement()
{
    m_bar->setCurrentPageIndex(0);
    QToolButton *full = buttonOf(QStringLiteral("Full Screen"));
    QToolButton *mdi = buttonOf(QStringLiteral("Mdi Mode"));
    QToolButton *tab = buttonOf(QStringLiteral("Tab Mode"));
    QToolButton *tile = buttonOf(QStringLiteral("Tile Window"));
    // Positions mean something only once the page is laid out, so both ends of the group are
    // awaited before any geometry is compared.
    QTRY_VERIFY(full->isVisible() && tile->isVisible());
    QCOMPARE(full->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(mdi->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // The large button spans the height of the three small ones, which share one column.
    QVERIFY(full->height() >= 3 * mdi->height());
    QCOMPARE(mdi->x(), tab->x());
    QCOMPARE(tab->x(), tile->x());
    QVERIFY(mdi->y() < tab->y() && tab->y() < tile->y());
    // The column of small buttons starts at or after the right edge of the large one, so the two
    // do not overlap by more than the shared edge pixel.
    QVERIFY(mdi->x() >= full->geometry().right());
    QCOMPARE(mdi->width(), tile->width());

    // A hidden action leaves no gap: Scope follows Parameter directly.
    m_bar->setCurrentPageIndex(1);
    QToolButton *parameter = buttonOf(QStringLiteral("Parameter"));
    QToolButton *oscilloscope = buttonOf(QStringLiteral("Oscilloscope"));
    QToolButton *scope = buttonOf(QStringLiteral("Scope"));
    QTRY_VERIFY(scope->isVisible());
    QVERIFY(!oscilloscope->isVisible());
    // right() is inclusive, so touching buttons differ by 1 and the limit of 3 leaves room for a
    // gap of two pixels.
    QVERIFY(scope->x() - parameter->geometry().right() <= 3);
    // Two-word texts of large buttons go on two lines, keeping the button narrow.
    QToolButton *tuning = buttonOf(QStringLiteral("Motor Tuning"));
    // The whole text on one line would not fit into this width, so passing means that the text was
    // broken.
    QVERIFY(tuning->width() < tuning->fontMetrics().horizontalAdvance(QStringLiteral("Motor Tuning")));
}

void TestRibbon::buttonTriggersAction_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("where"); // 0 centre, 1 right edge, 2 bottom edge
    QTest::newRow("large button") << 1 << "Parameter" << 0;
    // Edge rows click three pixels short of the width or four short of the height. A button 60
    // wide is hit at x = 57, still inside it, where a menu arrow would be.
    QTest::newRow("large button, right edge") << 1 << "Motor Tuning" << 1;
    QTest::newRow("large button, text area") << 2 << "Help Document" << 2;
    QTest::newRow("small button") << 0 << "Tab Mode" << 0;
    QTest::newRow("small button, right edge") << 0 << "Tile Window" << 1;
    QTest::newRow("action added as QAction") << 2 << "Release Notes" << 0;
}

void TestRibbon::buttonTriggersAction()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(int, where);
    m_bar->setCurrentPageIndex(page);
    QAction *a = act(text);
    // Tab Mode and Tile Window are disabled, and a disabled button ignores clicks. The action is
    // enabled for the click, and its former state is put back afterwards for the search tests.
    const bool wasEnabled = a->isEnabled();
    a->setEnabled(true);
    QToolButton *button = buttonOf(text);
    QTRY_VERIFY(button->isVisible());
    QSignalSpy spy(a, &QAction::triggered);
    QPoint pos = button->rect().center();
    if (where == 1)
        pos.setX(button->width() - 3);
    else if (where == 2)
        pos.setY(button->height() - 4);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(spy.count(), 1);
    // Needed by searchByMouseAndHelp(), which expects no result for "Mode" and would find Tab Mode
    // if it stayed enabled.
    a->setEnabled(wasEnabled);
    m_bar->setCurrentPageIndex(1);
}

void TestRibbon::searchTriggersAction_data()
{
    QTest::addColumn<QString>("typed");
    // The number of Down presses before Return. The first result is already selected when the list
    // opens, so 0 runs the first and 1 the second.
    QTest::addColumn<int>("downs");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("top result") << "tun" << 0 << QStringList{"Motor Tuning"} << "Motor Tuning";
    QTest::newRow("letter case ignored") << "SCREEN" << 0 << QStringList{"Full Screen"} << "Full Screen";
    // The match may be anywhere in the text: con-nect, versi-on and ribb-on all contain "on". Page
    // actions come before the bar's own, and Connect is listed once although the quick-access bar
    // holds it too.
    QTest::newRow("second result") << "on" << 1
                                   << QStringList{"Connect", "Version", "Fold the Ribbon"}
                                   << "Version";
    QTest::newRow("quick-access and bar actions") << "fold" << 0 << QStringList{"Fold the Ribbon"}
                                                  << "Fold the Ribbon";
}

void TestRibbon::searchTriggersAction()
{
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QStringList, listed);
    QFETCH(QString, expected);
    RibbonSearchBar *search = m_bar->searchBar();
    // The fold action is not in the map, so act() would return null for it.
    QAction *target = expected == QLatin1String("Fold the Ribbon") ? m_fold : act(expected);
    QSignalSpy spy(target, &QAction::triggered);
    QSignalSpy help(search, &RibbonSearchBar::showHelp);

    // The lookup is checked on its own first, so a failure here points to the matching and not to
    // the list or the key handling.
    QStringList found;
    for (QAction *a : search->findActions(typed))
        found << a->text();
    QCOMPARE(found, listed);

    search->setFocus();
    QTest::keyClicks(search, typed);
    QAbstractItemView *view = search->resultView();
    QTRY_VERIFY(view->isVisible());
    // The actions, then the help entry.
    QCOMPARE(view->model()->rowCount(), listed.size() + 1);
    // The list must show the same actions in the same order as findActions() returned them.
    for (int i = 0; i < listed.size(); ++i)
        QCOMPARE(view->model()->index(i, 0).data().toString(), listed.at(i));
    // The help entry is the last row and repeats what was typed, so it is recognised by that text
    // and not by its full wording.
    QVERIFY(view->model()->index(listed.size(), 0).data().toString().contains(typed.trimmed()));
    // The keys go to the list itself here; searchByMouseAndHelp() covers Return pressed in the
    // field.
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    // Running a result must not also ask for help, and the field has to be empty afterwards, ready
    // for the next search.
    QCOMPARE(help.count(), 0);
    QVERIFY(search->text().isEmpty());
    QTRY_VERIFY(!view->isVisible());
    // In this row the action really folds the ribbon, which proves that it ran to its effect, so
    // the fold is undone.
    if (target == m_fold) {
        QVERIFY(m_bar->isMinimized());
        m_bar->setMinimized(false);
    }
}

void TestRibbon::searchByMouseAndHelp()
{
    RibbonSearchBar *search = m_bar->searchBar();
    // Hidden and disabled actions are not offered.
    QVERIFY(search->findActions(QStringLiteral("Oscillo")).isEmpty());
    // Mdi Mode and Tab Mode both match by name and are left out because they are disabled.
    QVERIFY(search->findActions(QStringLiteral("Mode")).isEmpty());
    // Blanks count as no search text. Without that rule they would match the names that contain
    // spaces or list everything.
    QVERIFY(search->findActions(QStringLiteral("   ")).isEmpty());

    // Clicking a result runs it.
    QSignalSpy scope(act(QStringLiteral("Scope")), &QAction::triggered);
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("sco"));
    QAbstractItemView *view = search->resultView();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex first = view->model()->index(0, 0);
    // "sco" is also part of Oscilloscope, which precedes Scope on the page. Scope comes first
    // because the hidden action is skipped.
    QCOMPARE(first.data().toString(), QStringLiteral("Scope"));
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // view around it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(first).center());
    QCOMPARE(scope.count(), 1);
    QTRY_VERIFY(!view->isVisible());

    // A text that names no action offers help only; Enter in the field asks for it.
    QSignalSpy help(search, &RibbonSearchBar::showHelp);
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("xyz"));
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->model()->rowCount(), 1);
    // Sent to the field and not to the list, so this covers the case where the user types and
    // presses Enter without leaving the field.
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(help.count(), 1);
    // Exactly "xyz" and not "scoxyz": running the clicked result had emptied the field before the
    // new text was typed.
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("xyz"));
    // Still one: Enter on a text without a match does not run the earlier result again.
    QCOMPARE(scope.count(), 1);
}

void TestRibbon::quickAccessCustomisation()
{
    RibbonQuickAccessBar *qab = m_bar->quickAccessBar();
    QAction *connectAct = act(QStringLiteral("Connect"));
    QToolButton *button = qab->buttonForAction(connectAct);
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QVERIFY(qab->isActionVisible(connectAct));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The quick-access bar sits on the tab row, left of the tabs.
    const QPoint qabInBar = qab->mapTo(m_bar, QPoint(0, 0));
    // Both corners are mapped into the ribbon bar, so they can be compared whatever parents the
    // two widgets have.
    const QPoint tabsInBar = m_bar->tabBar()->mapTo(m_bar, QPoint(0, 0));
    QVERIFY(qabInBar.x() + qab->width() <= tabsInBar.x());
    QVERIFY(qabInBar.y() < tabsInBar.y() + m_bar->tabBar()->height());

    QSignalSpy shown(qab, &RibbonQuickAccessBar::showCustomizeMenu);
    QStringList seen;
    bool headerFirst = false;
    // Capturing locals by reference works because the click below returns only after the menu has
    // closed, so the handler has run by then and the variables can be checked directly.
    answerNextMenu([&](QMenu *menu) {
        const QList<QAction *> entries = menu->actions();
        headerFirst = entries.first()->isSeparator() && !entries.first()->text().isEmpty();
        // Separators are marked with a leading bar, so the order and the kind of the entries can
        // be compared as one list of strings.
        for (QAction *a : entries)
            seen << (a->isSeparator() ? QStringLiteral("|") + a->text() : a->text());
        QAction *entry = actionWithText(menu, QStringLiteral("Connect"));
        QVERIFY(entry && entry->isCheckable() && entry->isChecked());
        // Triggering a checked entry unticks it, which takes the action off the quick-access bar.
        entry->trigger();
        menu->close();
    });
    QTest::mouseClick(qab->customizeButton(), Qt::LeftButton);
    QCOMPARE(shown.count(), 1);
    QVERIFY(headerFirst);
    // The entries of the bar, then what the receiver added: its separator and the fold action.
    QCOMPARE(seen.mid(1), (QStringList{"Settings", "Connect", "Parameter", "|Common Customization",
                                       "Fold the Ribbon"}));
    QVERIFY(!qab->isActionVisible(connectAct));
    QTRY_VERIFY(!button->isVisible());
    // Hiding one button must leave the others on the bar.
    QVERIFY(qab->buttonForAction(act(QStringLiteral("Settings")))->isVisible());
    // The ribbon's own button for the action stays.
    m_bar->setCurrentPageIndex(1);
    QTRY_VERIFY(buttonOf(QStringLiteral("Connect"))->isVisible());

    // The menu is built afresh each time: it shows the new state, and the
    // receiver's entries once.
    bool uncheckedNow = false;
    int foldEntries = 0;
    // The first timer has stopped for good, so the second menu needs a handler of its own.
    answerNextMenu([&](QMenu *menu) {
        QAction *entry = actionWithText(menu, QStringLiteral("Connect"));
        uncheckedNow = entry && !entry->isChecked();
        for (QAction *a : menu->actions())
            foldEntries += a == m_fold;
        // Ticks the entry again, which restores the bar to its initial state for the tests that
        // follow.
        entry->trigger();
        menu->close();
    });
    QTest::mouseClick(qab->customizeButton(), Qt::LeftButton);
    QVERIFY(uncheckedNow);
    QCOMPARE(foldEntries, 1);
    QVERIFY(qab->isActionVisible(connectAct));
    QTRY_VERIFY(button->isVisible());
    // The fold action survives the menus it was shown in.
    QVERIFY(m_bar->actions().contains(m_fold));
}

// Folds or unfolds the ribbon in the named way, depending on its present state, so calling it
// twice brings the ribbon back. It gives no result; the caller checks the effect.
void TestRibbon::perform(const QString &how)
{
    if (how == QLatin1String("tab double click")) {
        // The double click goes to the current tab, so it changes the fold state without switching
        // the page.
        QTest::mouseDClick(m_bar->tabBar(), Qt::LeftButton, Qt::NoModifier, tabCentre(m_bar->currentPageIndex()));
    } else if (how == QLatin1String("window double click")) {
        // Through the window system, so a pop-up open after the first press takes the second.
        const QPoint pos = m_bar->tabBar()->mapTo(m_window, tabCentre(m_bar->currentPageIndex()));
        // Looked up at the moment of the click, since an open pop-up is a window of its own that
        // would receive the input first.
        QWidget *popup = QApplication::activePopupWidget();
        QWindow *target = popup ? popup->windowHandle() : m_window->windowHandle();
        // The point goes through screen coordinates because the target may be the main window or a
        // pop-up, each with its own origin.
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier,
                           target->mapFromGlobal(m_window->mapToGlobal(pos)));
    } else if (how == QLatin1String("fold button")) {
        QTest::mouseClick(m_bar->buttonForAction(m_fold), Qt::LeftButton);
    } else if (how == QLatin1String("shortcut")) {
        // A window shortcut needs its window active; a slow run (sanitizers)
        // may not have given the activation back after the last row's popup.
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(m_window, Qt::Key_F1, Qt::ControlModifier);
    } else if (how == QLatin1String("context menu")) {
        // The entry has the same text whether the ribbon is folded or not, so this one lookup
        // serves for both directions.
        answerNextMenu([](QMenu *menu) {
            QAction *entry = actionWithText(menu, QStringLiteral("Collapse the Ribbon"));
            QVERIFY(entry);
            entry->trigger();
            menu->close();
        });
        // A point 40 pixels to the right of the tab bar and 5 below its top, on the tab row but
        // not on a tab.
        const QPoint pos = m_bar->tabBar()->geometry().topRight() + QPoint(40, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_bar->mapToGlobal(pos));
        // sendEvent() delivers the event directly and returns when the ribbon is done with it, so
        // the menu has been answered by then.
        QApplication::sendEvent(m_bar, &event);
    }
}

void TestRibbon::folding_data()
{
    // The strings are the ones perform() compares with; a name it does not know would do nothing
    // and make folding() wait in vain.
    QTest::addColumn<QString>("how");
    QTest::newRow("double click on the tab") << "tab double click";
    QTest::newRow("double click through the window") << "window double click";
    QTest::newRow("fold button") << "fold button";
    QTest::newRow("Ctrl+F1") << "shortcut";
    QTest::newRow("context menu") << "context menu";
}

void TestRibbon::folding()
{
    QFETCH(QString, how);
    QVERIFY(!m_bar->isMinimized());
    QWidget *central = m_window->centralWidget();
    // Both values are taken before folding, so the end of the test can ask for exactly the same
    // layout.
    const int unfoldedHeight = m_bar->height();
    const int centralTop = central->y();
    QSignalSpy spy(m_bar, &RibbonBar::minimizationChanged);

    perform(how);
    // Exactly one change is expected. A double click consists of two presses, and a ribbon that
    // reacted to each would fold and unfold at once.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(m_bar->isMinimized());
    QVERIFY(m_fold->isChecked());
    QCOMPARE(m_fold->text(), QStringLiteral("Unfold the Ribbon"));
    QVERIFY(!m_bar->page(m_bar->currentPageIndex())->isVisible());
    // The window gives the freed height to its central widget.
    QTRY_VERIFY(m_bar->height() < unfoldedHeight - 40);
    // A drop of more than 40 pixels can only come from the missing page area, not from small
    // layout differences: a top edge at 150 has to move above 110.
    QTRY_VERIFY(central->y() < centralTop - 40);
    QVERIFY(m_bar->tabBar()->isVisible());
    // Folding shows no page pop-up.
    QTest::qWait(50);
    QVERIFY(!QApplication::activePopupWidget());

    // Waiting longer than the double-click interval keeps the next clicks from being joined with
    // the last ones, which could turn two gestures into one.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    perform(how);
    // The spy counts from the start of the test, so the second change makes it two.
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QVERIFY(!m_bar->isMinimized());
    QVERIFY(!m_fold->isChecked());
    QTRY_VERIFY(m_bar->page(m_bar->currentPageIndex())->isVisible());
    QTRY_COMPARE(m_bar->height(), unfoldedHeight);
    QTRY_COMPARE(central->y(), centralTop);
    // Something that must not appear cannot be awaited, so a late pop-up gets a short time to show
    // before its absence is checked.
    QTest::qWait(50);
    QVERIFY(!QApplication::activePopupWidget());
    // Keeps the clicks of the next data row apart from the ones just made.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
}

void TestRibbon::foldedTabShowsPagePopup()
{
    m_bar->setCurrentPageIndex(1);
    m_bar->setMinimized(true);
    // With page 1 hidden, the page area has left the ribbon and the next click meets a folded bar.
    QTRY_VERIFY(!m_bar->page(1)->isVisible());

    // A click on a tab shows that page below the tabs, over the window.
    QTest::mouseClick(m_bar->tabBar(), Qt::LeftButton, Qt::NoModifier, tabCentre(2));
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QWidget *popup = QApplication::activePopupWidget();
    QCOMPARE(m_bar->currentPageIndex(), 2);
    QTRY_VERIFY(m_bar->page(2)->isVisible());
    // While the ribbon is folded the page lives inside the pop-up; after unfolding, the ribbon has
    // to be its ancestor again.
    QVERIFY(popup->isAncestorOf(m_bar->page(2)));
    // The lower edge of the tabs is turned into a screen position because a pop-up's geometry is
    // in screen coordinates. The pop-up may not cover the tabs.
    QVERIFY(popup->geometry().top() >= m_bar->mapToGlobal(QPoint(0, m_bar->tabBar()->geometry().bottom())).y());
    QVERIFY(m_bar->isMinimized());

    // Running an action from it closes it; the ribbon stays folded.
    QSignalSpy morvu(act(QStringLiteral("Morvu")), &QAction::triggered);
    // Records whether the pop-up was already closed at the moment the action ran. Checking after
    // the click could not tell which of the two came first.
    bool popupGoneWhenRun = false;
    connect(act(QStringLiteral("Morvu")), &QAction::triggered, this,
            [&]() { popupGoneWhenRun = !popup->isVisible(); });
    QTest::mouseClick(buttonOf(QStringLiteral("Morvu")), Qt::LeftButton);
    QCOMPARE(morvu.count(), 1);
    QVERIFY(popupGoneWhenRun);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(m_bar->isMinimized());
    // The page has to go away with its pop-up, although it is still the current one.
    QVERIFY(!m_bar->page(2)->isVisible());

    // Unfolding puts the page area back into the ribbon.
    m_bar->setMinimized(false);
    QTRY_VERIFY(m_bar->page(2)->isVisible());
    QVERIFY(m_bar->isAncestorOf(m_bar->page(2)));
    m_bar->setCurrentPageIndex(1);
    // The lambda refers to local variables of this function, so a later trigger would write to
    // variables that no longer exist. The connection is removed before they go out of scope.
    disconnect(act(QStringLiteral("Morvu")), &QAction::triggered, this, nullptr);
}

void TestRibbon::contextMenuCanBeSuppressed()
{
    const QPoint pos = m_bar->tabBar()->geometry().topRight() + QPoint(40, 5);
    bool menuShown = false;
    // One handler serves both halves. The refused event opens no menu, so the timer keeps looking
    // and answers the menu of the second event, well within its two seconds.
    answerNextMenu([&](QMenu *menu) {
        menuShown = true;
        menu->close();
    });
    m_suppressContextMenu = true;
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_bar->mapToGlobal(pos));
        QApplication::sendEvent(m_bar, &event);
        // The receiver clears the accepted flag, and the refusal must still be visible to the
        // sender after delivery.
        QVERIFY(!event.isAccepted());
    }
    // About ten ticks of the waiting timer, enough for a menu opened by mistake to be noticed.
    QTest::qWait(100);
    QVERIFY(!menuShown);

    m_suppressContextMenu = false;
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_bar->mapToGlobal(pos));
    QApplication::sendEvent(m_bar, &event);
    // No waiting is needed: the menu runs modally inside sendEvent(), so the handler has finished
    // when that call returns.
    QVERIFY(menuShown);
    // Closing the menu without choosing an entry must not change the fold state.
    QVERIFY(!m_bar->isMinimized());
}

void TestRibbon::toolTipText_data()
{
    // Converted to a wrap mode in the test: rows with 0 expect wrapping text, the row with 1
    // expects text kept on its line.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shortcut");
    // Each part listed here must occur in the result, and no part of the next column may.
    QTest::addColumn<QStringList>("contains");
    QTest::addColumn<QStringList>("lacks");
    // The description equals the title and must be dropped, so there is neither a line break nor a
    // paragraph in the result.
    QTest::newRow("title only") << 0 << "Scope" << "Scope" << ""
                                << QStringList{"<b>Scope</b>"} << QStringList{"<p", "<br>"};
    QTest::newRow("description wraps") << 0 << "Version" << "Show version information" << ""
                                       << QStringList{"<b>Version</b>", "Show version information", "normal"}
                                       << QStringList{"pre"};
    QTest::newRow("no wrap") << 1 << "Version" << "Show version information" << ""
                             << QStringList{"white-space:pre", "<br>Show version information"}
                             << QStringList{"normal"};
    // The shortcut goes in parentheses after the title, inside the same bold text.
    QTest::newRow("shortcut") << 0 << "Fold the Ribbon" << "" << "Ctrl+F1"
                              << QStringList{"<b>Fold the Ribbon (Ctrl+F1)</b>"} << QStringList{};
    QTest::newRow("markup is shown as text") << 0 << "<i>x</i> & y" << "a<b" << ""
                                             << QStringList{"&lt;i&gt;x&lt;/i&gt; &amp; y", "a&lt;b"}
                                             << QStringList{"<i>"};
}

void TestRibbon::toolTipText()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QString, shortcut);
    QFETCH(QStringList, contains);
    QFETCH(QStringList, lacks);
    ToolTip::setWrapMode(ToolTip::WrapMode(mode));
    const QString html = ToolTip::formatText(title, description, shortcut);
    // The mode is shared by the whole program. It is put back before the checks, because a failing
    // check leaves the function at once.
    ToolTip::setWrapMode(ToolTip::WordWrap);
    for (const QString &part : contains)
        QVERIFY2(html.contains(part), qPrintable(html));
    for (const QString &part : lacks)
        QVERIFY2(!html.contains(part), qPrintable(html));
}

void TestRibbon::screenshot()
{
    m_bar->setMinimized(false);
    m_bar->setCurrentPageIndex(1);
    // Gives the page switch and any pending repaint time to finish before the picture is taken.
    QTest::qWait(50);
    const QPixmap shot = m_window->grab();
    QVERIFY(!shot.isNull());
    // The name is relative, so the picture goes to the current directory of the test run.
    QVERIFY(shot.save(QStringLiteral("ribbon.png")));
    QVERIFY(QFile::exists(QStringLiteral("ribbon.png")));
    // A copy for people to look at, where the build keeps its test artefacts.
    const QString kept = qEnvironmentVariable("MVDRIVER_SCREENSHOT");
    if (!kept.isEmpty()) {
        // QFile::copy() does not overwrite, so an earlier picture is removed first. The result is
        // ignored because there may be nothing to remove.
        QFile::remove(kept);
        QVERIFY2(QFile::copy(QStringLiteral("ribbon.png"), kept), qPrintable(kept));
    }

    // The page area is white and the tab row around it light grey.
    const QImage image = shot.toImage();
    // Ten pixels from the right and twenty from the bottom of the bar, where the page area is
    // expected to be empty: a bar 1180 wide is sampled at x = 1170.
    const QPoint inPage = m_bar->mapTo(m_window, QPoint(m_bar->width() - 10, m_bar->height() - 20));
    // Three pixels from the top in the middle of the bar, which is 590 for a width of 1180.
    const QPoint inTabRow = m_bar->mapTo(m_window, QPoint(m_bar->width() / 2, 3));
    QCOMPARE(QColor(image.pixel(inPage)), QColor(Qt::white));
    const QColor row(image.pixel(inTabRow));
    // Any light shade other than white passes, so small changes to the theme's grey do not break
    // the test.
    QVERIFY(row != QColor(Qt::white) && row.lightness() > 220);
}

// The test class uses Q_OBJECT inside a source file, so the code that moc generates for it has to
// be included here, after the class definition.
MV_TEST_MAIN(TestRibbon)
#include "tst_ribbon.moc"
