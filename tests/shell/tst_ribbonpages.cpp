/*
 * Builds one real MainWindow and drives its ribbon the way a user would, checking the texts, icons
 * and ownership of the actions and what triggering them does. The test slots run in the order they
 * are declared and share that window together with process-wide objects such as CommSettingDialog,
 * GVar and MyLinguist, so state left by one slot is met by the next. Dialogs that block inside a
 * trigger are met by a repeating timer, which notes them in a list and closes them so that the
 * trigger can return. Links are caught by a replacement opener and update checks talk to servers
 * on the loopback address, so the outcome is read from recorded lists, log lines and the window
 * itself.
 */
#include "testmain.h"

#include "commsettingdialog.h"
#include "converterscopewidget.h"
#include "drivekeys.h"
#include "groupversion.h"
#include "loopbackserver.h"
#include "gvar.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "parameterwidget.h"
#include "ribbonbar.h"
#include "ribbongroup.h"
#include "ribbonpage.h"
#include "switchlanguagedialog.h"
#include "updatedialog.h"
#include "versiondialog.h"
#include "webaddress.h"
#include "winshell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImageReader>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// Debug lines written while alive.
class LogCapture
{
public:
    // Registers the object before the handler is installed, so a message arriving right after the
    // installation already finds its capture. The pointer is a single static one, so two captures
    // must not overlap: the end of the inner one would leave the outer one without messages.
    LogCapture()
    {
        active = this;
        previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        // The old handler goes back first; cleared the other way round, a message in between would
        // reach the static handler with no capture and be dropped.
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    // Matches a whole line exactly, so a text that is only part of a longer message does not
    // count.
    bool contains(const QString &line) const { return lines.contains(line); }
    bool containsStart(const QString &start) const
    {
        for (const QString &line : lines) {
            if (line.startsWith(start))
                return true;
        }
        return false;
    }
    QStringList lines;

private:
    // Static because Qt takes a plain function pointer; the object is reached through the active
    // pointer. The message is stored and then handed to the handler that was installed before, so
    // a capture does not silence the normal test output.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (active)
            active->lines << message;
        if (active && active->previous)
            active->previous(type, context, message);
    }
    static LogCapture *active;
    QtMessageHandler previous = nullptr;
};
LogCapture *LogCapture::active = nullptr;

// Translates every text to "context|source", so a test sees which context a
// text was translated in.
class ContextTranslator : public QTranslator
{
public:
    // Ignores the disambiguation and the plural number. For context GroupView and source View the
    // result is "GroupView|View", which shows at once when a text is translated in a context other
    // than the expected one.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    }
    // A QTranslator with no file loaded counts as empty, and Qt sends no language change event
    // when an empty one is installed. This one answers from code, so it has to report that it has
    // content.
    bool isEmpty() const override { return false; }
};

// A modal window that the answering timer met.
struct ModalSeen
{
    QString className;
    QString title;
    QString text;
    // Kept for comparing addresses after the dialog is gone; the tests do not follow the pointer.
    QWidget *parent = nullptr;
    // Copy of inEmission at the moment the window was met. True means the dialog was opened from
    // inside the signal's emission, before emit had returned.
    bool duringEmission = false;
};

// QIcon has no comparison of its own, so icons are compared by their pixels. Both sides are drawn
// at the same size and converted to one format, because images of different formats would not be a
// fair match.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A loopback update source trusted for the test's lifetime, announcing a
// version over the program folder's installed 1.0.
struct UpdateSource
{
    TestPki pki;
    // Taken when the object is built, before start() changes the process-wide default, and put
    // back by the destructor even when a failed check leaves the test early.
    QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    std::unique_ptr<LoopbackServer> server;
    QString error;

    // Returns false with the reason in error as soon as a step fails, for the caller to print. The
    // published version is pasted into the JSON as it stands: "9.0" becomes {"version": "9.0"}.
    bool start(const QByteArray &published)
    {
        if (!pki.make(QDir::current().filePath(QStringLiteral("pki")))) {
            error = pki.error;
            return false;
        }
        QSslConfiguration config = saved;
        // Replaces the list of authorities instead of adding to it, so while the object lives only
        // certificates issued by the test's own authority pass under the default configuration. It
        // has to be the default, since the test has no access to the connection the update check
        // makes.
        config.setCaCertificates({pki.ca});
        QSslConfiguration::setDefaultConfiguration(config);
        server = std::make_unique<LoopbackServer>(pki.server, pki.serverKey);
        if (!server->start()) {
            error = QStringLiteral("no loopback server");
            return false;
        }
        LoopbackServer::Route route;
        route.body = "{\"version\": \"" + published + "\"}";
        server->routes.insert(QStringLiteral("/Download/software/MC/MVDriverUpdate/version.json"), route);
        // Written only after the server has started, because the address stored has to be that of
        // the running server.
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey, server->baseAddress());
        // Installed is 1.0, so publishing "1.0" means nothing newer and publishing "9.0" means an
        // update. The local QFile closes when start() returns, which puts the content on disk
        // before a check reads it.
        QFile file(QStringLiteral("sys/version.json"));
        if (!file.open(QIODevice::WriteOnly) || file.write("{\"version\": \"1.0\"}") < 0) {
            error = QStringLiteral("sys/version.json not written");
            return false;
        }
        return true;
    }

    // Runs before the members are destroyed, so the old trust settings are back while the server
    // still exists. Removing the version file returns the program folder to the state initTestCase
    // gave it, with no installed version.
    ~UpdateSource()
    {
        QSslConfiguration::setDefaultConfiguration(saved);
        QFile::remove(QStringLiteral("sys/version.json"));
    }
};

} // namespace

class TestRibbonPages : public QObject
{
    Q_OBJECT

private:
    // Made once in initTestCase and used by all slots, so a slot that opens sub-windows or changes
    // the language or mode has to undo that before it ends.
    MainWindow *window = nullptr;
    // Filled by the opener set in initTestCase in place of a real browser or file viewer, in the
    // order in which the links were opened.
    QList<QUrl> openedUrls;
    QString programFolder;
    // Windows met by answerModal since the last init(), in the order they appeared. Its size is
    // how tests tell that exactly one dialog came up.
    QList<ModalSeen> modals;
    QTimer modalAnswerer;
    // True only around the emit in connectionState, which lets answerModal tell a dialog opened
    // inside the emission from one opened later by the event loop.
    bool inEmission = false;
    // True while onModal runs. The timer goes on firing if the callback enters an event loop, and
    // without this flag answerModal would start again inside itself.
    bool answering = false;
    // Called with each modal window met; the default closes it.
    std::function<void(QWidget *)> onModal;

    // An index past the end of the page's groups gives null, which action() checks for. The page
    // itself is not checked, so its number has to exist.
    RibbonGroup *group(int page, int index) const
    {
        return window->ribbonBar()->page(page)->groups().value(index);
    }

    // Addresses an action by position, which works in whatever language is shown: action(1, 0, 1)
    // is page Converter, group Communication, second action, that is Connect. Hidden actions count
    // as positions too. An action index past the end gives null.
    QAction *action(int page, int groupIndex, int index) const
    {
        RibbonGroup *g = group(page, groupIndex);
        return g ? g->actions().value(index) : nullptr;
    }

    // Returns the first match in page and group order, or null. It compares the text shown now, so
    // source texts are found only while no translation is active; under ContextTranslator use
    // action() with a position instead.
    QAction *actionByText(const QString &text) const
    {
        for (RibbonPage *page : window->ribbonBar()->pages()) {
            for (RibbonGroup *g : page->groups()) {
                for (QAction *a : g->actions()) {
                    if (a->text() == text)
                        return a;
                }
            }
        }
        return nullptr;
    }

    // Returns a list instead of the first match so that tests can also prove that a second trigger
    // framed no second window.
    QList<QMdiSubWindow *> subWindowsTitled(const QString &title) const
    {
        QList<QMdiSubWindow *> found;
        for (QMdiSubWindow *sub : window->mdiArea()->subWindowList()) {
            if (sub->windowTitle() == title)
                found << sub;
        }
        return found;
    }

    // Leaves nothing pending from the closing. Windows deleted on close are only scheduled for
    // deletion, and processEvents() alone does not carry that out here, so the deferred deletions
    // are delivered explicitly. perOpeningWindows relies on this when it expects its window to be
    // gone straight after the call.
    void closeAllSubWindows()
    {
        window->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Called every 20 ms. A dialog run from an action blocks the test inside trigger(), but its
    // nested event loop still serves this timer, so the dialog is noted and closed here and
    // trigger() then returns to the test.
    void answerModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || answering)
            return;
        ModalSeen seen;
        // The details are copied before the window is closed, because the dialog may be destroyed
        // once its run returns and tests read the record only afterwards.
        seen.className = QString::fromLatin1(modal->metaObject()->className());
        seen.title = modal->windowTitle();
        seen.parent = modal->parentWidget();
        seen.duringEmission = inEmission;
        // Text is taken from message boxes only; for other dialogs it stays empty.
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seen.text = box->text();
        modals << seen;
        // Closed first: a closed dialog is hidden at once, so the same
        // process-wide dialog shown again later is answered again. The object
        // lives on until its run returns, after this slot.
        QPointer<QWidget> guard = modal;
        // reject() hides the dialog and ends its run as if it had been cancelled. Modal windows
        // that are not dialogs have no such call and are just closed.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        // Skipped when closing already destroyed the window. The flag falls back to its old value
        // when the block ends, whatever path the callback takes out of it.
        if (onModal && guard) {
            QScopedValueRollback<bool> busy(answering, true);
            onModal(modal);
        }
    }

    // Answers message boxes with OK without showing them. This is the normal setting for the run,
    // so boxes raised through MyMessageBox do not appear in modals unless a test creates a
    // RealBoxes.
    static MyMessageBox::StandardButton answerAtOnce(const MyMessageBox::Request &)
    {
        return QMessageBox::Ok;
    }
    // The update check's box is met as a real modal box, answered like the
    // window's other dialogs.
    struct RealBoxes
    {
        // Has to live for the whole check under test. The destructor puts the silent answer back
        // even when a failing QCOMPARE or QVERIFY returns from the slot early, so the following
        // tests are not affected.
        RealBoxes() { MyMessageBox::setPrompter(nullptr); }
        ~RealBoxes() { MyMessageBox::setPrompter(answerAtOnce); }
    };

private slots:
    // The prompter, the opener, the folders and the timer are set before the MainWindow is
    // constructed, because the window may already use them while it is built and its start-up
    // check runs shortly after.
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        MyMessageBox::setPrompter(answerAtOnce);
        // Records the address and reports success, so the calling code behaves as if the link had
        // opened while nothing is started on the machine.
        LinkOpener::setOpener([this](const QUrl &url) {
            openedUrls << url;
            return true;
        });
        // A folder of its own below the working folder. As the two differ,
        // localFilesResolveAgainstTheProgramFolder can tell which of them a path was built from.
        programFolder = QDir::current().filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programFolder));
        LinkOpener::setProgramFolder(programFolder);
        // The parameter window's own messages (an empty parameter tree here)
        // are answered at once by the prompter above.
        QVERIFY(QDir().mkpath(QStringLiteral("parameters")));
        ParameterWidget::setParametersBaseDir(QDir::current().filePath(QStringLiteral("parameters")));
        // The installed version file is the program's: "sys/version.json" here.
        WinShell::setProgramFolder(QDir::currentPath());
        // No installed version file: the start-up check asks nobody.
        QFile::remove(QStringLiteral("sys/version.json"));

        // Running before the window exists, so a modal dialog shown during start-up is closed as
        // well and cannot block the run.
        modalAnswerer.setInterval(20);
        connect(&modalAnswerer, &QTimer::timeout, this, &TestRibbonPages::answerModal);
        modalAnswerer.start();

        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(50); // the start-up check runs 10 ms after construction
    }

    // Qt Test calls this before each test function and also before each data row, so the lists
    // hold only what the current row caused. Dropping onModal matters too: its lambdas hold
    // references to locals of a slot that has already ended.
    void init()
    {
        modals.clear();
        openedUrls.clear();
        onModal = nullptr;
    }

    // Runs first: nothing has been activated in the MDI area yet.
    void modeActionsStartDisabledInTabMode()
    {
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::TabbedView);
        // These three work on sub-windows and wait for one to become active, whereas Full Screen
        // acts on the main window and is usable from the start. A later position in the class
        // would break this test, since other slots activate sub-windows.
        for (const char *text : {"Mdi Mode", "Tab Mode", "Tile Window"}) {
            QAction *a = actionByText(QString::fromLatin1(text));
            QVERIFY2(a, text);
            QVERIFY2(!a->isEnabled(), text);
        }
        QVERIFY(actionByText(QStringLiteral("Full Screen"))->isEnabled());
    }

    // The page count is compared first, so the loop below asks only for pages that exist. Titles
    // are compared as whole lists, which also catches a missing, extra or reordered group.
    void pagesAndGroups()
    {
        RibbonBar *bar = window->ribbonBar();
        QCOMPARE(bar->pageCount(), 3);
        const QList<QPair<QString, QStringList>> expected = {
            {QStringLiteral("General"), {QStringLiteral("View"), QStringLiteral("System")}},
            {QStringLiteral("Converter"), {QStringLiteral("Communication"), QStringLiteral("Function")}},
            {QStringLiteral("Help"), {QStringLiteral("Version"), QStringLiteral("Help"), QStringLiteral("Website")}},
        };
        for (int p = 0; p < expected.size(); ++p) {
            QCOMPARE(bar->page(p)->title(), expected.at(p).first);
            QStringList titles;
            for (RibbonGroup *g : bar->page(p)->groups())
                titles << g->title();
            QCOMPARE(titles, expected.at(p).second);
        }
        // Counting from 0, the ribbon starts on the second page, Converter.
        QCOMPARE(bar->currentPageIndex(), 1);
    }

    // The first three columns are the position passed to action(). The last one is the size of the
    // whole group and is therefore repeated on the rows of one group: the four View rows all carry
    // 4.
    void actions_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("groupIndex");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("actionCount");

        // Held as int because the column is declared as int and the type streamed into a row has
        // to match the column's type.
        const int under = Qt::ToolButtonTextUnderIcon;
        const int beside = Qt::ToolButtonTextBesideIcon;
        QTest::newRow("View/Full Screen") << 0 << 0 << 0 << "Full Screen" << "Full Screen"
                                          << ":/Pictures/fullscreen_blue.svg" << "" << under << true << 4;
        QTest::newRow("View/Mdi Mode") << 0 << 0 << 1 << "Mdi Mode" << "Mdi Mode" << ":/Pictures/mdi_mode.svg" << ""
                                       << beside << true << 4;
        QTest::newRow("View/Tab Mode") << 0 << 0 << 2 << "Tab Mode" << "Tab Mode" << ":/Pictures/tab_mode.svg" << ""
                                       << beside << true << 4;
        QTest::newRow("View/Tile Window") << 0 << 0 << 3 << "Tile Window" << "Tile Window"
                                          << ":/Pictures/tile_window.svg" << "" << beside << true << 4;
        QTest::newRow("System/Language") << 0 << 1 << 0 << "Language" << "Language" << ":/Pictures/language.png" << ""
                                         << under << true << 1;
        QTest::newRow("Communication/Settings") << 1 << 0 << 0 << "Settings" << "Settings"
                                                << ":/Pictures/setting.svg" << "" << under << true << 2;
        QTest::newRow("Communication/Connect") << 1 << 0 << 1 << "Connect" << "Connect"
                                               << ":/Pictures/unconnected.svg" << "" << under << true << 2;
        QTest::newRow("Function/Parameter") << 1 << 1 << 0 << "Parameter" << "Parameter"
                                            << ":/Pictures/parameter.svg" << "actionParameter" << under << true << 5;
        // Hidden, yet still part of the group: it takes index 1 and counts towards the 5, which
        // puts Scope at index 2.
        QTest::newRow("Function/Oscilloscope") << 1 << 1 << 1 << "Oscilloscope" << "Oscilloscope"
                                               << ":/Pictures/Oscilloscope.svg" << "actionScope" << under << false << 5;
        QTest::newRow("Function/Scope") << 1 << 1 << 2 << "Scope" << "Scope" << ":/Pictures/scope.png"
                                        << "actionConverterScope" << under << true << 5;
        QTest::newRow("Function/Motor Tuning") << 1 << 1 << 3 << "Motor Tuning" << "Motor Tuning"
                                               << ":/Pictures/MotorTuning.svg" << "actionMotorTuning" << under << true
                                               << 5;
        QTest::newRow("Function/Fault Manage") << 1 << 1 << 4 << "Fault Manage" << "Fault Manage"
                                               << ":/Pictures/error_history.svg" << "actionFaultManage" << under
                                               << true << 5;
        QTest::newRow("Version/Version") << 2 << 0 << 0 << "Version" << "Show version information"
                                         << ":/Pictures/version.svg" << "" << under << true << 2;
        QTest::newRow("Version/Check Update") << 2 << 0 << 1 << "Check Update" << "Check for updates"
                                              << ":/Pictures/check_update.svg" << "" << under << true << 2;
        QTest::newRow("Help/Help Document") << 2 << 1 << 0 << "Help Document" << "Open help document"
                                            << ":/Pictures/HelpDocument.png" << "" << under << true << 3;
        QTest::newRow("Help/Assistant") << 2 << 1 << 1 << "Assistant" << "Open AI assistant" << ":/Pictures/AI.svg"
                                        << "" << under << true << 3;
        QTest::newRow("Help/Licences") << 2 << 1 << 2 << "Third Part Liscence" << "Open Third Part Liscence"
                                       << ":/Pictures/Third_party_licenses.svg" << "" << under << true << 3;
        QTest::newRow("Website/Morvu") << 2 << 2 << 0 << "Morvu" << "Morvu" << ":/Pictures/Morvu.svg" << "" << under
                                       << true << 1;
    }

    // Checks one action together with the button the group made for it. The group size is compared
    // before the action is fetched, so an added or removed action is reported as a count and not
    // as a confusing mismatch of texts.
    void actions()
    {
        QFETCH(int, page);
        QFETCH(int, groupIndex);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, icon);
        QFETCH(QString, objectName);
        QFETCH(int, style);
        QFETCH(bool, visible);
        QFETCH(int, actionCount);

        RibbonGroup *g = group(page, groupIndex);
        QVERIFY(g);
        QCOMPARE(g->actions().size(), actionCount);
        QAction *a = action(page, groupIndex, index);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        QCOMPARE(a->toolTip(), toolTip);
        QCOMPARE(a->objectName(), objectName);
        QCOMPARE(a->isVisible(), visible);
        QVERIFY(a->shortcut().isEmpty());
        // Needed for the pixel comparison below to mean something: for a path that does not exist
        // the expected icon would draw as an empty image, and two empty images compare equal.
        QVERIFY(QFile::exists(icon));
        QVERIFY(!a->icon().isNull());
        QCOMPARE(iconImage(a->icon()), iconImage(QIcon(icon)));

        QToolButton *button = g->buttonForAction(a);
        QVERIFY(button);
        QCOMPARE(int(button->toolButtonStyle()), style);
        // Buttons are set up with a separate arrow part although no menu is attached to them.
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
        QVERIFY(!button->menu());
    }

    // checkUpdateRunsOneCheckAtATime depends on this layout, since it reaches the GroupVersion
    // object as the parent of the Check Update action.
    void actionOwnership()
    {
        // Version, Help and Website actions are the group objects' children,
        // the others the ribbon groups'.
        for (int i = 0; i < 3; ++i) {
            // The chain is action, then group object, then ribbon group. So the action's direct
            // parent must not be the ribbon group, while the parent one step up must be.
            QAction *a = action(2, i, 0);
            QVERIFY(a->parent() != group(2, i));
            QCOMPARE(a->parent()->parent(), group(2, i));
        }
        QCOMPARE(action(1, 0, 0)->parent(), group(1, 0));
        QCOMPARE(action(1, 1, 0)->parent(), group(1, 1));
    }

    // Each path is both the value and the name of its row, so a failing picture is named in the
    // test output.
    void resources_data()
    {
        QTest::addColumn<QString>("path");
        const char *paths[] = {
            ":/Pictures/AI.svg", ":/Pictures/HelpDocument.png", ":/Pictures/Morvu.svg",
            ":/Pictures/MorvuConverter.ico", ":/Pictures/MotorTuning.svg", ":/Pictures/Oscilloscope.svg",
            ":/Pictures/Permission.svg", ":/Pictures/Third_party_licenses.svg", ":/Pictures/add.svg",
            ":/Pictures/arrow_down_blue.svg", ":/Pictures/big_gray.png", ":/Pictures/big_green.png",
            ":/Pictures/big_red.png", ":/Pictures/check_update.svg", ":/Pictures/clockwise.svg",
            ":/Pictures/compare.svg", ":/Pictures/connect_error.svg", ":/Pictures/connected.svg",
            ":/Pictures/counterclockwise.svg", ":/Pictures/delete.svg", ":/Pictures/error_history.svg",
            ":/Pictures/export.svg", ":/Pictures/folder_close.svg", ":/Pictures/folder_open.svg",
            ":/Pictures/fullscreen.svg", ":/Pictures/fullscreen_blue.svg", ":/Pictures/fullscreen_exit.svg",
            ":/Pictures/help.svg", ":/Pictures/home.svg", ":/Pictures/horizontal_expand.svg",
            ":/Pictures/horizontal_shrink.svg", ":/Pictures/import.svg", ":/Pictures/info.svg",
            ":/Pictures/iniFile.svg", ":/Pictures/language.png", ":/Pictures/mdi_mode.svg",
            ":/Pictures/openfile.svg", ":/Pictures/parameter.svg", ":/Pictures/save.svg", ":/Pictures/scope.png",
            ":/Pictures/scope_compare.svg", ":/Pictures/search.svg", ":/Pictures/setting.svg",
            ":/Pictures/start.svg", ":/Pictures/stop.svg", ":/Pictures/tab_mode.svg",
            ":/Pictures/tile_window.svg", ":/Pictures/tracerline.svg", ":/Pictures/unconnected.svg",
            ":/Pictures/user.svg", ":/Pictures/version.svg", ":/Pictures/write.svg", ":/Pictures/zoom.svg",
            ":/shared/res/ribbonMaximize.svg", ":/shared/res/ribbonMinimize.png", ":/shared/res/ribbonMinimize.svg",
        };
        for (const char *path : paths)
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    // Covers more than the presence of the file: canRead() also fails when no image plugin handles
    // the format, which the many SVG pictures need.
    void resources()
    {
        QFETCH(QString, path);
        QImageReader reader(path);
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        const QImage image = reader.read();
        QVERIFY(!image.isNull());
        // Lower bounds only. A picture of 16 by 14 pixels just passes.
        QVERIFY(image.width() >= 16 && image.height() >= 14);
        // Something is drawn: not every pixel is transparent.
        bool drawn = false;
        // Both loops stop at the first pixel with an alpha above 0, so normally only the start of
        // a picture is scanned; a fully transparent one is scanned to the end and fails.
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        QVERIFY(drawn);
    }

    // An icon file holds several images, which the reader reaches one at a time: jumpToImage()
    // selects an entry and read() decodes it. Widths are collected first and searched afterwards,
    // so the order of the sizes in the file does not matter.
    void programIconHoldsSeveralSizes()
    {
        QImageReader reader(QStringLiteral(":/Pictures/MorvuConverter.ico"));
        QCOMPARE(reader.format(), QByteArray("ico"));
        QVERIFY(reader.imageCount() >= 4);
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY(!image.isNull());
            sizes << image.width();
        }
        QVERIFY(sizes.contains(16));
        QVERIFY(sizes.contains(32));
        QVERIFY(sizes.contains(256));
        QVERIFY(!window->windowIcon().isNull());
    }

    // The order of the rows matters. The last row uses 7, which the handler reports as unknown and
    // ignores, so it expects the error icon and the text Connect that the link lost rows before it
    // left behind.
    void connectionState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("scopeMode");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dialogOpens");
        QTest::newRow("connected") << int(ConnectionState::Connected) << int(ScopeMode::Normal)
                                   << ":/Pictures/connected.svg" << "Disconnect" << false;
        QTest::newRow("not connected") << int(ConnectionState::NotConnected) << int(ScopeMode::Normal)
                                       << ":/Pictures/unconnected.svg" << "Connect" << false;
        QTest::newRow("link lost") << int(ConnectionState::LinkLost) << int(ScopeMode::Normal)
                                   << ":/Pictures/connect_error.svg" << "Connect" << true;
        // Same state and look as the row above, but with a wave file open the link dialog must
        // stay away.
        QTest::newRow("link lost while a wave file is open")
            << int(ConnectionState::LinkLost) << int(ScopeMode::FileOpen) << ":/Pictures/connect_error.svg"
            << "Connect" << false;
        QTest::newRow("unknown state keeps the look") << 7 << int(ScopeMode::Normal) << ":/Pictures/connect_error.svg"
                                                      << "Connect" << false;
    }

    // The state is plain data on the shared dialog and the signal carries no value, so the state
    // and the scope mode have to be set before the signal is emitted.
    void connectionState()
    {
        QFETCH(int, state);
        QFETCH(int, scopeMode);
        QFETCH(QString, icon);
        QFETCH(QString, text);
        QFETCH(bool, dialogOpens);

        CommSettingDialog *dialog = CommSettingDialog::instance();
        QAction *connect = action(1, 0, 1);
        dialog->connectionState = state;
        GVar::instance()->scopeMode = scopeMode;
        {
            LogCapture log;
            // Encloses the emission alone. A dialog run directly from a connected slot would be
            // met by the timer while this is true, and the check further down would fail.
            inEmission = true;
            emit dialog->sigConnectionChanged();
            inEmission = false;
            // Works in both directions: the line must appear for state 7 and must not appear for
            // the known states.
            QCOMPARE(log.contains(QStringLiteral("Unknown connection state")), state == 7);
        }
        QCOMPARE(connect->text(), text);
        QCOMPARE(iconImage(connect->icon()), iconImage(QIcon(icon)));

        // Lets the event loop open a queued dialog and gives the 20 ms timer several turns to
        // close it. For the rows that expect no dialog it is the time in which an unwanted one
        // would show up.
        QTest::qWait(150);
        int dialogsSeen = 0;
        for (const ModalSeen &seen : modals) {
            if (seen.className == QLatin1String("CommSettingDialog")) {
                ++dialogsSeen;
                // Opened from the event loop, never inside the emission.
                QVERIFY(!seen.duringEmission);
            }
        }
        QCOMPARE(dialogsSeen, dialogOpens ? 1 : 0);
        QVERIFY(!dialog->isVisible());
        GVar::instance()->scopeMode = ScopeMode::Normal;
    }

    // The last row above leaves state 7 and the error look on the shared dialog and action. This
    // puts them back to not connected for the slots that follow.
    void connectionStateRestore()
    {
        CommSettingDialog::instance()->connectionState = ConnectionState::NotConnected;
        emit CommSettingDialog::instance()->sigConnectionChanged();
        QCOMPARE(action(1, 0, 1)->text(), QStringLiteral("Connect"));
    }

    // The dialog runs inside trigger(), which returns only after answerModal has closed it, so the
    // list can be checked without waiting.
    void settingsActionRunsTheLinkDialog()
    {
        action(1, 0, 0)->trigger();
        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.first().className, QStringLiteral("CommSettingDialog"));
    }

    // Switches to a translator that marks each text with its context, emits the language signal by
    // hand and compares the whole ribbon, then goes back and spot-checks the source texts. Actions
    // are fetched by position, because their texts no longer match the source.
    void retranslation()
    {
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Set without emitting sigConnectionChanged. The Disconnect text expected below can
        // therefore only come from the retranslation reading the current state.
        CommSettingDialog::instance()->connectionState = ConnectionState::Connected;
        emit MyLinguist::instance()->sigLanguageChanged();

        RibbonBar *bar = window->ribbonBar();
        QCOMPARE(bar->page(0)->title(), QStringLiteral("PageGeneral|General"));
        QCOMPARE(bar->page(1)->title(), QStringLiteral("PageConverter|Converter"));
        QCOMPARE(bar->page(2)->title(), QStringLiteral("PageHelp|Help"));
        QCOMPARE(group(0, 0)->title(), QStringLiteral("GroupView|View"));
        QCOMPARE(group(0, 1)->title(), QStringLiteral("GroupSystem|System"));
        QCOMPARE(group(1, 0)->title(), QStringLiteral("GroupCommunication|Communication"));
        QCOMPARE(group(1, 1)->title(), QStringLiteral("GroupFunction|Function"));
        // Groups on the Help page have their titles translated in the page's context, while those
        // on the other two pages use a context of their own. The actions inside the Help groups do
        // use group contexts, such as GroupVersion.
        QCOMPARE(group(2, 0)->title(), QStringLiteral("PageHelp|Version"));
        QCOMPARE(group(2, 1)->title(), QStringLiteral("PageHelp|Help"));
        QCOMPARE(group(2, 2)->title(), QStringLiteral("PageHelp|Website"));

        const QList<QPair<QAction *, QString>> texts = {
            {action(0, 0, 0), QStringLiteral("GroupView|Full Screen")},
            {action(0, 0, 1), QStringLiteral("GroupView|Mdi Mode")},
            {action(0, 0, 2), QStringLiteral("GroupView|Tab Mode")},
            {action(0, 0, 3), QStringLiteral("GroupView|Tile Window")},
            {action(0, 1, 0), QStringLiteral("GroupSystem|Language")},
            {action(1, 0, 0), QStringLiteral("GroupCommunication|Settings")},
            // Still connected: the new language's "Disconnect".
            {action(1, 0, 1), QStringLiteral("GroupCommunication|Disconnect")},
            {action(1, 1, 0), QStringLiteral("GroupFunction|Parameter")},
            {action(1, 1, 1), QStringLiteral("GroupFunction|Oscilloscope")},
            {action(1, 1, 2), QStringLiteral("GroupFunction|Scope")},
            {action(1, 1, 3), QStringLiteral("GroupFunction|Motor Tuning")},
            {action(1, 1, 4), QStringLiteral("GroupFunction|Fault Manage")},
            {action(2, 0, 0), QStringLiteral("GroupVersion|Version")},
            {action(2, 0, 1), QStringLiteral("GroupVersion|Check Update")},
            {action(2, 1, 0), QStringLiteral("GroupHelp|Help Document")},
            {action(2, 1, 1), QStringLiteral("GroupHelp|Assistant")},
            {action(2, 1, 2), QStringLiteral("GroupHelp|Third Part Liscence")},
            {action(2, 2, 0), QStringLiteral("GroupWebSite|Morvu")},
        };
        for (const auto &pair : texts)
            QCOMPARE(pair.first->text(), pair.second);
        QCOMPARE(action(1, 1, 2)->toolTip(), QStringLiteral("GroupFunction|Scope"));
        QCOMPARE(action(2, 0, 0)->toolTip(), QStringLiteral("GroupVersion|Show version information"));
        QCOMPARE(action(2, 0, 1)->toolTip(), QStringLiteral("GroupVersion|Check for updates"));
        QCOMPARE(action(2, 1, 0)->toolTip(), QStringLiteral("GroupHelp|Open help document"));
        QCOMPARE(action(2, 1, 1)->toolTip(), QStringLiteral("GroupHelp|Open AI assistant"));
        QCOMPARE(action(2, 1, 2)->toolTip(), QStringLiteral("GroupHelp|Open Third Part Liscence"));
        QCOMPARE(action(2, 2, 0)->toolTip(), QStringLiteral("GroupWebSite|Morvu"));
        // Icons, enabled states and visibility stay.
        QVERIFY(!action(1, 1, 1)->isVisible());
        QVERIFY(!action(0, 0, 1)->isEnabled());

        // The translator goes first and the signal second; the other way round the texts would be
        // fetched through it once more. Later slots need the source texts back, because
        // actionByText() searches for them.
        QCoreApplication::removeTranslator(&translator);
        CommSettingDialog::instance()->connectionState = ConnectionState::NotConnected;
        emit MyLinguist::instance()->sigLanguageChanged();
        QCOMPARE(bar->page(2)->title(), QStringLiteral("Help"));
        QCOMPARE(group(2, 2)->title(), QStringLiteral("Website"));
        QCOMPARE(action(1, 0, 1)->text(), QStringLiteral("Connect"));
        QCOMPARE(action(2, 2, 0)->toolTip(), QStringLiteral("Morvu"));
    }

    // Follows the single parameter window through being framed, raised, closed and framed again.
    // The object must stay the same one throughout while its MDI frame comes and goes.
    void parameterActionFramesTheOneWindow()
    {
        ParameterWidget *parameters = ParameterWidget::instance();
        QAction *parameter = window->findChild<QAction *>(QStringLiteral("actionParameter"));
        QVERIFY(parameter);

        // A window that still has a parent is taken from it first.
        QWidget holder;
        // Gives the shared window a foreign parent. The action has to take it away again: a widget
        // deletes its children, so otherwise the end of this slot would destroy the shared window
        // together with holder.
        parameters->setParent(&holder);
        {
            LogCapture log;
            parameter->trigger();
            QVERIFY(log.contains(QStringLiteral("参数窗口已有父窗口，先移除")));
        }
        QCOMPARE(subWindowsTitled(QStringLiteral("Parameter")).size(), 1);
        QMdiSubWindow *sub = subWindowsTitled(QStringLiteral("Parameter")).first();
        QCOMPARE(sub->widget(), parameters);
        QCOMPARE(parameters->windowTitle(), QStringLiteral("Parameter"));
        QVERIFY(parameters->autoFillBackground());
        QCOMPARE(iconImage(sub->windowIcon()), iconImage(QIcon(QStringLiteral(":/Pictures/parameter.svg"))));

        // The second trigger raises it, restored when minimised.
        sub->showMinimized();
        {
            LogCapture log;
            // Triggered while the frame is minimised, so the test sees both that no second frame
            // is made and that the existing one is restored.
            parameter->trigger();
            QVERIFY(log.contains(QStringLiteral("Parameter window is already open")));
        }
        QCOMPARE(subWindowsTitled(QStringLiteral("Parameter")).size(), 1);
        QVERIFY(!sub->isMinimized());

        // The mode actions follow the activation.
        QTRY_VERIFY(actionByText(QStringLiteral("Mdi Mode"))->isEnabled());
        QVERIFY(actionByText(QStringLiteral("Tab Mode"))->isEnabled());
        QVERIFY(actionByText(QStringLiteral("Tile Window"))->isEnabled());

        // Closing the frame leaves the window alive and parentless; the next
        // trigger frames the same object again.
        QPointer<ParameterWidget> alive = parameters;
        // Destroys the frame. The QPointer would turn null if the parameter window were deleted
        // along with it.
        closeAllSubWindows();
        QVERIFY(alive);
        QVERIFY(!parameters->parent());
        QVERIFY(!parameters->isVisible());
        // With the last sub-window gone there is no active one, and the mode actions go back to
        // disabled. Polled, since the change may need a turn of the event loop.
        QTRY_VERIFY(!actionByText(QStringLiteral("Mdi Mode"))->isEnabled());
        parameter->trigger();
        QCOMPARE(subWindowsTitled(QStringLiteral("Parameter")).size(), 1);
        QCOMPARE(subWindowsTitled(QStringLiteral("Parameter")).first()->widget(), parameters);
        closeAllSubWindows();
    }

    // The parameter window's own form carries a placeholder title; after a
    // language switch the framed and the detached window keep the title the
    // ribbon gives them, in the new language.
    void parameterTitleSurvivesLanguageSwitch_data()
    {
        QTest::addColumn<bool>("detached");
        QTest::newRow("framed") << false;
        QTest::newRow("detached") << true;
    }

    // Runs once with the window in its MDI frame and once as a window of its own. In the framed
    // case the title of the frame is checked along with the title of the widget.
    void parameterTitleSurvivesLanguageSwitch()
    {
        QFETCH(bool, detached);
        ParameterWidget *parameters = ParameterWidget::instance();
        window->findChild<QAction *>(QStringLiteral("actionParameter"))->trigger();
        // The lookup uses an identity, not the title shown, so it takes the plain name.
        QMdiSubWindow *sub = window->subWindowForIdentity(QStringLiteral("Parameter"));
        QVERIFY(sub);
        if (detached) {
            window->detachSubWindow(sub);
            QTRY_VERIFY(window->detachedWindowForIdentity(QStringLiteral("Parameter")));
            QTRY_VERIFY(parameters->isWindow() && parameters->isVisible());
            // After detaching, the window no longer sits in this frame, so the pointer is cleared
            // and the checks on the frame below are skipped.
            sub = nullptr;
        }

        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        emit MyLinguist::instance()->sigLanguageChanged();
        QCoreApplication::processEvents();
        // The context is GroupFunction, the one of the ribbon group, which proves that the title
        // was set from there and not by the window's own form.
        const QString translated = QStringLiteral("GroupFunction|Parameter");
        QCOMPARE(parameters->windowTitle(), translated);
        if (sub)
            QCOMPARE(sub->windowTitle(), translated);

        QCoreApplication::removeTranslator(&translator);
        emit MyLinguist::instance()->sigLanguageChanged();
        QCoreApplication::processEvents();
        QCOMPARE(parameters->windowTitle(), QStringLiteral("Parameter"));
        if (sub)
            QCOMPARE(sub->windowTitle(), QStringLiteral("Parameter"));

        // A detached window is outside the MDI area and closeAllSubWindows() does not reach it, so
        // it is closed by hand and waited for. Left open, it would change what the later slots
        // find.
        if (detached) {
            parameters->close();
            QTRY_VERIFY(window->detachedWindowList().isEmpty());
        }
        closeAllSubWindows();
        QVERIFY(window->mdiArea()->subWindowList().isEmpty());
    }

    // Two triggers in a row must give one frame around the shared scope. Closing that frame leaves
    // the scope alive, and the next trigger frames the same object again.
    void scopeOpensTheOneLiveScope()
    {
        auto *scope = window->findChild<QAction *>(QStringLiteral("actionConverterScope"));
        QVERIFY(scope);
        scope->trigger();
        scope->trigger();
        QCOMPARE(subWindowsTitled(QStringLiteral("Scope")).size(), 1);
        QWidget *live = ConverterScopeWidget::instance();
        QCOMPARE(subWindowsTitled(QStringLiteral("Scope")).first()->widget(), live);
        // Its poll keys are registered once, however often it is opened.
        QCOMPARE(GVar::instance()->monitorAddrList.count(uint(DriveKey::F01_22)), 1);
        QCOMPARE(GVar::instance()->monitorAddrList.count(uint(DriveKey::F01_15)), 1);
        QPointer<QWidget> alive(live);
        closeAllSubWindows();
        QTRY_VERIFY(!live->parent());
        QVERIFY(alive);
        scope->trigger();
        QCOMPARE(subWindowsTitled(QStringLiteral("Scope")).first()->widget(), live);
        closeAllSubWindows();
        // Waits until the scope has left its frame, so the next slot starts with nothing attached.
        QTRY_VERIFY(!live->parent());
    }

    // Both windows follow the same rules and differ only in their names and in the log line of a
    // second trigger.
    void perOpeningWindows_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("alreadyOpenLine");
        QTest::newRow("Motor Tuning") << "actionMotorTuning" << "Motor Tuning" << "MotorTuningWidget"
                                      << "Motor Tuning window is already open";
        QTest::newRow("Fault Manage") << "actionFaultManage" << "Fault Manage" << "FaultManageWidget"
                                      << "Fault Manage window is already open";
    }

    // A new window per opening, framed once; a second trigger raises it and
    // registers nothing more; closing destroys it and gives the poll lists
    // back as they were.
    void perOpeningWindows()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, title);
        QFETCH(QString, className);
        QFETCH(QString, alreadyOpenLine);
        GVar *g = GVar::instance();
        // Real copies of the lists, taken before the window opens; the lists in GVar change
        // underneath while it is open.
        const QList<uint> monitorBefore = g->monitorAddrList;
        const QList<uint> paramBefore = g->paramAddrList;
        auto *a = window->findChild<QAction *>(objectName);
        QVERIFY(a);
        a->trigger();
        QCOMPARE(subWindowsTitled(title).size(), 1);
        QPointer<QWidget> opened = subWindowsTitled(title).first()->widget();
        QVERIFY(opened);
        QCOMPARE(QString::fromLatin1(opened->metaObject()->className()), className);
        QCOMPARE(opened->windowTitle(), title);
        // Only the monitor list has to differ. Nothing is claimed about the parameter list here,
        // as a window need not add to it.
        QVERIFY(g->monitorAddrList != monitorBefore);
        const QList<uint> monitorOpen = g->monitorAddrList;
        const QList<uint> paramOpen = g->paramAddrList;

        LogCapture log;
        a->trigger();
        QCOMPARE(subWindowsTitled(title).size(), 1);
        QCOMPARE(subWindowsTitled(title).first()->widget(), opened.data());
        QVERIFY(log.contains(alreadyOpenLine));
        QCOMPARE(g->monitorAddrList, monitorOpen);
        QCOMPARE(g->paramAddrList, paramOpen);

        closeAllSubWindows();
        // Null at once because closeAllSubWindows() also carries out the scheduled deletion. This
        // is the difference from the parameter and scope windows, which outlive their frames.
        QVERIFY(!opened);
        // List comparison includes order and repeated entries, so removing one copy too many or
        // too few of a key would be noticed.
        QCOMPARE(g->monitorAddrList, monitorBefore);
        QCOMPARE(g->paramAddrList, paramBefore);
    }

    // Needs an open sub-window first: the mode actions are disabled without one, and triggering a
    // disabled action has no effect.
    void viewModes()
    {
        window->findChild<QAction *>(QStringLiteral("actionParameter"))->trigger();
        QTRY_VERIFY(actionByText(QStringLiteral("Mdi Mode"))->isEnabled());

        actionByText(QStringLiteral("Mdi Mode"))->trigger();
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::SubWindowView);
        actionByText(QStringLiteral("Tab Mode"))->trigger();
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::TabbedView);
        // Tile from tab mode: separate sub-windows first, then tiled.
        actionByText(QStringLiteral("Tile Window"))->trigger();
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::SubWindowView);
        actionByText(QStringLiteral("Tab Mode"))->trigger();
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::TabbedView);

        // The mode is chosen by the action's text in the current language.
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The ribbon takes over the new texts on this signal, so it has to come before the actions
        // are triggered. From here on the actions are fetched by position, since a search for "Mdi
        // Mode" would find nothing.
        emit MyLinguist::instance()->sigLanguageChanged();
        QAction *mdi = action(0, 0, 1);
        QCOMPARE(mdi->text(), QStringLiteral("GroupView|Mdi Mode"));
        mdi->trigger();
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::SubWindowView);
        action(0, 0, 2)->trigger();
        QCOMPARE(window->mdiArea()->viewMode(), QMdiArea::TabbedView);
        QCoreApplication::removeTranslator(&translator);
        emit MyLinguist::instance()->sigLanguageChanged();

        // One action both enters and leaves full screen. The state is polled because the window
        // system may apply the change later than the call.
        QAction *full = actionByText(QStringLiteral("Full Screen"));
        full->trigger();
        QTRY_VERIFY(window->windowState() & Qt::WindowFullScreen);
        full->trigger();
        QTRY_VERIFY(!(window->windowState() & Qt::WindowFullScreen));
        closeAllSubWindows();
    }

    // Opens the dialog twice, once choosing a language and once only closing it. The pointers in
    // dialogs turn null when their dialog is destroyed, which shows that no dialog is kept between
    // two openings.
    void languageActionShowsAFreshDialog()
    {
        QList<QPointer<QWidget>> dialogs;
        // Called after the dialog was rejected but before its run returned, so the object still
        // exists and can emit the signal as if the user had picked German.
        onModal = [&dialogs](QWidget *modal) {
            dialogs << modal;
            if (auto *dialog = qobject_cast<SwitchLanguageDialog *>(modal))
                emit dialog->languageChanged(LanguageKey::German);
        };
        QAction *language = actionByText(QStringLiteral("Language"));
        language->trigger();
        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.at(0).className, QStringLiteral("SwitchLanguageDialog"));
        QCOMPARE(modals.at(0).title, QStringLiteral("Switch Language"));
        QVERIFY(!modals.at(0).parent);
        QCOMPARE(MyLinguist::instance()->currentLanguage(), LanguageKey::German);
        QVERIFY(dialogs.at(0).isNull()); // destroyed when its run returned

        // Replaces the first callback by one that emits nothing. Closing the dialog without a
        // choice must then leave the language as it is.
        onModal = [&dialogs](QWidget *modal) { dialogs << modal; };
        // Back to English before the next line, because the action is looked up by its English
        // text.
        MyLinguist::instance()->setCurrentLanguage(LanguageKey::English);
        actionByText(QStringLiteral("Language"))->trigger();
        QCOMPARE(modals.size(), 2);
        QCOMPARE(dialogs.size(), 2);
        QVERIFY(dialogs.at(1).isNull());
        QCOMPARE(MyLinguist::instance()->currentLanguage(), LanguageKey::English);
    }

    void versionActionShowsTheVersionDialog()
    {
        action(2, 0, 0)->trigger();
        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.at(0).className, QStringLiteral("VersionDialog"));
        QCOMPARE(modals.at(0).title, QStringLiteral("Version Information"));
        QCOMPARE(modals.at(0).parent, static_cast<QWidget *>(window));
        // The main window is the dialog's parent, so a dialog that was only hidden and not
        // destroyed would still be found here as its child.
        QVERIFY(!window->findChild<VersionDialog *>());
    }

    // Without an installed version there is nothing to compare with, and a check started by the
    // user still has to end in a visible answer: one box, placed over the main window.
    void checkUpdateWithoutVersionFileSaysNoUpdates()
    {
        RealBoxes realBoxes;
        QFile::remove(QStringLiteral("sys/version.json"));
        action(2, 0, 1)->trigger();
        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.at(0).title, QStringLiteral("Check Update"));
        QCOMPARE(modals.at(0).text, QStringLiteral("There are currently no updates available."));
        QCOMPARE(modals.at(0).parent, static_cast<QWidget *>(window));
    }

    // Keeps the first check waiting, triggers the action again in the middle of it and shows that
    // the second trigger returns without making a connection. Afterwards both sources have failed,
    // and the box has to say so.
    void checkUpdateRunsOneCheckAtATime()
    {
        RealBoxes realBoxes;
        // The primary source accepts the connection and never answers, so the
        // check waits in its loop; the fallback refuses.
        QTcpServer holding;
        // Port 0 lets the system choose a free port, so parallel runs do not collide; the number
        // is read back for the address below.
        QVERIFY(holding.listen(QHostAddress::LocalHost, 0));
        int connections = 0;
        QList<QTcpSocket *> held;
        connect(&holding, &QTcpServer::newConnection, [&] {
            // nextPendingConnection() returns null when nothing is left, which ends the loop. The
            // sockets are kept open in held, because a closed connection would end the wait the
            // test is built on.
            while (QTcpSocket *socket = holding.nextPendingConnection()) {
                ++connections;
                held << socket;
            }
        });
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        // The port is read while the server still listens, since a closed server reports 0.
        // Closing it then leaves a number on which nobody accepts, so a connection to it is
        // refused.
        const quint16 closedPort = closed.serverPort();
        closed.close();
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdatePrimaryKey,
                      QStringLiteral("https://127.0.0.1:%1").arg(holding.serverPort()));
        writeIniValue(WebAddress::SettingsFile, WebAddress::UpdateFallbackKey,
                      QStringLiteral("https://127.0.0.1:%1/acct").arg(closedPort));
        QFile file(QStringLiteral("sys/version.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"version\": \"1.0.0\"}");
        // Closed by hand because the object lives until the end of the slot; otherwise the content
        // might not be on disk when the check reads it.
        file.close();

        // The action's parent is the group object, as actionOwnership shows, and it offers the
        // running flag that this test reads.
        auto *groupVersion = qobject_cast<GroupVersion *>(action(2, 0, 1)->parent());
        QVERIFY(groupVersion);
        QAction *check = action(2, 0, 1);
        bool secondReturned = false;
        bool runningDuringWait = false;
        // Starts at -1, so a timer that never fired cannot be taken for a check that made no
        // connection.
        int connectionsDuringWait = -1;
        LogCapture log;
        // Fires 300 ms into the first check, inside the event loop in which that check waits. The
        // values are stored and not compared here, because a failing check macro would only leave
        // the lambda and not the test.
        QTimer::singleShot(300, [&] {
            runningDuringWait = groupVersion->isCheckRunning();
            check->trigger();
            secondReturned = true;
            connectionsDuringWait = connections;
        });
        // Blocks until the first check has ended and its box has been closed. The timer above has
        // therefore already fired by the next line, which secondReturned confirms.
        check->trigger();

        QVERIFY(secondReturned);
        QVERIFY(runningDuringWait);
        QCOMPARE(connectionsDuringWait, 1);
        QCOMPARE(connections, 1);
        QVERIFY(!groupVersion->isCheckRunning());
        QVERIFY(log.contains(QStringLiteral("Update check already running")));
        // Neither source answered: that is said, not "no updates".
        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.at(0).title, QStringLiteral("Check Update"));
        QCOMPARE(modals.at(0).text, QStringLiteral("The update server could not be reached."));
        // Deleted before the server leaves scope. A server also owns the sockets it hands out, so
        // the ones deleted here first are not deleted a second time.
        qDeleteAll(held);
        QFile::remove(QStringLiteral("sys/version.json"));
    }

    // Published and installed are both 1.0, and an equal version is no update. One request is
    // enough to settle that, and the user is told through the ordinary box.
    void checkUpdateAnsweredWithoutNewerVersionSaysNoUpdates()
    {
        RealBoxes realBoxes;
        UpdateSource source;
        QVERIFY2(source.start("1.0"), qPrintable(source.error));
        LoopbackServer &server = *source.server;

        action(2, 0, 1)->trigger();
        QCOMPARE(server.paths.size(), 1);
        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.at(0).title, QStringLiteral("Check Update"));
        QCOMPARE(modals.at(0).text, QStringLiteral("There are currently no updates available."));
    }

    // Publishes 9.0 over the installed 1.0, so the check ends in the update dialog instead of a
    // message box.
    void checkUpdateShowsTheUpdateDialogOnce()
    {
        RealBoxes realBoxes;
        UpdateSource source;
        QVERIFY2(source.start("9.0"), qPrintable(source.error));
        LoopbackServer &server = *source.server;

        // While the dialog is open the action comes again: the shared guard
        // answers it, and no second dialog or box follows.
        bool busyDuringDialog = false;
        // Called after the dialog was told to close but before its run has returned, so the offer
        // still counts as running. Triggering the action at this point is what a user would do
        // while the dialog is up.
        onModal = [&](QWidget *) {
            busyDuringDialog = UpdateDialog::offerRunning();
            action(2, 0, 1)->trigger();
        };
        action(2, 0, 1)->trigger();
        // The callback refers to a local variable, so it is dropped as soon as the outer trigger
        // has returned.
        onModal = nullptr;

        QCOMPARE(modals.size(), 1);
        QCOMPARE(modals.at(0).className, QStringLiteral("UpdateDialog"));
        QCOMPARE(modals.at(0).title, QStringLiteral("Update"));
        QCOMPARE(modals.at(0).parent, static_cast<QWidget *>(window));
        QVERIFY(busyDuringDialog);
        // The guard has to be released when the dialog ends, or no later update could be offered.
        QVERIFY(!UpdateDialog::offerRunning());
        // One check and the dialog's own fetch; the refused second trigger asked nobody.
        QCOMPARE(server.paths.size(), 2);
    }

    // Goes through two phases. First the files exist only in the working folder and nothing may
    // open; then they are created in the program folder and both links must open from there.
    void localFilesResolveAgainstTheProgramFolder()
    {
        const QString pdf = QDir(programFolder).filePath(QStringLiteral("pdf"));
        const QString licenceDir = QDir(programFolder).filePath(QStringLiteral("Third_Party Licenses"));
        const QString licence = QDir(licenceDir).filePath(QStringLiteral("third-party-license.html"));
        // Clears what an earlier run in the same folder may have left, as the first phase needs
        // both targets to be absent from the program folder.
        QDir(pdf).removeRecursively();
        QDir(licenceDir).removeRecursively();
        // Present only in the working folder: not found.
        QVERIFY(QDir().mkpath(QStringLiteral("pdf")));
        QVERIFY(QDir().mkpath(QStringLiteral("Third_Party Licenses")));
        // The temporary object creates an empty file and closes it at the end of the statement;
        // the file only has to exist.
        QFile(QStringLiteral("Third_Party Licenses/third-party-license.html")).open(QIODevice::WriteOnly);

        QAction *help = action(2, 1, 0);
        QAction *licences = action(2, 1, 2);
        {
            LogCapture log;
            help->trigger();
            licences->trigger();
            QVERIFY(openedUrls.isEmpty());
            // The log line contains the full path that was tried, which shows that the search went
            // to the program folder and not merely that nothing was found.
            QVERIFY(log.contains(QStringLiteral("PDF文件夹未找到: ") + pdf));
            QVERIFY(log.contains(QStringLiteral("License文件未找到: ") + licence));
        }

        QVERIFY(QDir().mkpath(pdf));
        QVERIFY(QDir().mkpath(licenceDir));
        QFile page(licence);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        help->trigger();
        licences->trigger();
        QCOMPARE(openedUrls.size(), 2);
        // Help opens the folder itself, whereas the licence action opens one file. The order in
        // the list is the order of the two triggers.
        QCOMPARE(openedUrls.at(0), QUrl::fromLocalFile(pdf));
        QCOMPARE(openedUrls.at(1), QUrl::fromLocalFile(licence));
        QVERIFY(openedUrls.at(1).isLocalFile());
        // The folder name contains a space, so turning the address back into a path shows that it
        // survived the conversion.
        QCOMPARE(openedUrls.at(1).toLocalFile(), licence);
    }

    // An empty stored value selects the built-in address. An empty expected value means that
    // nothing may open: an address with http, file or javascript is refused outright and not
    // replaced by the built-in one.
    void webAddressesComeFromTheSettings_data()
    {
        QTest::addColumn<int>("groupIndex");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        const QString site = WebAddress::WebSiteKey;
        const QString chat = WebAddress::ChatPageKey;
        QTest::newRow("web site built in") << 2 << 0 << site << "" << WebAddress::WebSiteDefault;
        QTest::newRow("web site stored") << 2 << 0 << site << "https://www.example.org/drives"
                                         << "https://www.example.org/drives";
        QTest::newRow("web site http refused") << 2 << 0 << site << "http://www.example.org" << "";
        QTest::newRow("web site file refused") << 2 << 0 << site << "file:///etc/passwd" << "";
        QTest::newRow("web site script refused") << 2 << 0 << site << "javascript:alert(1)" << "";
        QTest::newRow("chat page built in") << 1 << 1 << chat << "" << WebAddress::ChatPageDefault;
        QTest::newRow("chat page stored") << 1 << 1 << chat << "https://chat.example.org/c/AbCdEfGh12345678"
                                          << "https://chat.example.org/c/AbCdEfGh12345678";
        QTest::newRow("chat page http refused") << 1 << 1 << chat << "http://chat.example.org/c/x" << "";
    }

    // The setting is written just before the trigger and the window is not restarted, so the
    // address has to be read anew on each trigger. The page is fixed at 2, as both links are on
    // the Help page.
    void webAddressesComeFromTheSettings()
    {
        QFETCH(int, groupIndex);
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        writeIniValue(WebAddress::SettingsFile, key, stored);
        action(2, groupIndex, index)->trigger();
        if (expected.isEmpty()) {
            QVERIFY(openedUrls.isEmpty());
        } else {
            QCOMPARE(openedUrls.size(), 1);
            QCOMPARE(openedUrls.first().toString(), expected);
        }
        // Emptying the value brings the built-in address back for the next row, as the "built in"
        // rows show.
        writeIniValue(WebAddress::SettingsFile, key, QString());
    }

    // Section -1 is the part of the path after the last slash, so a path /c/abc would give abc. It
    // must have 16 characters, and the limit of 128 is needed because isLetterOrNumber() also
    // accepts letters outside ASCII.
    void builtInChatAddressEndsInThePageIdentifier()
    {
        const QString last = QUrl(WebAddress::ChatPageDefault).path().section(QLatin1Char('/'), -1);
        QCOMPARE(last.size(), 16);
        for (const QChar c : last)
            QVERIFY(c.isLetterOrNumber() && c.unicode() < 128);
    }
};

// The moc output included below has to come after the class, since Q_OBJECT is used in a source
// file and the generated code needs the full class definition.
MV_TEST_MAIN(TestRibbonPages)
#include "tst_ribbonpages.moc"
