// The texts of the main window that a user must read whole: the status bar's
// value titles, the control panel's field labels, the terminal table's headers
// and the watch list's names, at 1366 x 768 and larger, in English and Chinese,
// on the real window offscreen with the program font and a dictionary whose
// names are as long as real ones.
#include "testmain.h"

#include "controlpanelwidget.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivekeys.h"
#include "elidinglabel.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "monitortableview.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mymessagebox.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableWidget>

namespace {

// Watched keys with long names, in English and Chinese.
struct Watched
{
    uint key;
    const char *english;
    const char *chinese;
    const char *unit;
};
const Watched kWatched[] = {
    {0x20603E, "Input terminal state at power-on", "上电时输入端子状态", ""},
    {0x20602A, "Accumulated power consumption", "累计耗电量", "kWh"},
    {0x206033, "AI1 voltage before correction", "AI1校正前电压", "V"},
    {DriveKey::OutputFrequency, "Output frequency", "输出频率", "Hz"},
    {DriveKey::StatusWord, "Drive status word", "变频器状态字", ""},
    {0x20602E, "Drive overload accumulation", "变频器过载累计", "%"},
};

QList<uint> watchKeys()
{
    QList<uint> keys;
    for (const Watched &w : kWatched)
        keys << w.key;
    return keys;
}

constexpr int NameColumn = 1;

} // namespace

class TestLayoutFit : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;

    ControlPanelWidget *panel() const { return ControlPanelWidget::instance(); }

    // Lays the window out at a size and language, as a user would see it.
    void show(int width, int height, const QString &language)
    {
        MyLinguist::instance()->setCurrentLanguage(language);
        window->showNormal();
        window->setGeometry(0, 0, width, height);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        QTRY_COMPARE(window->width(), width);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QList<DictFixture::Row> rows;
        for (const Watched &w : kWatched) {
            rows << DictFixture::keyRow(w.key, {{"ObjectName", QString::fromUtf8(w.english)},
                                                {"ObjectNameCh", QString::fromUtf8(w.chinese)},
                                                {"Attribute", "R"},
                                                {"DataType", "Unsigned16"},
                                                {"Display base", "DEC"},
                                                {"Unit", QString::fromUtf8(w.unit)}});
        }
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("MVDriver.dat"), rows));
        DictFixture::setLanguage(LanguageKey::English);
        const QList<uint> keys = watchKeys();
        for (int i = 0; i < keys.size(); ++i)
            writeIniValue(QStringLiteral("./sys/sys.ini"), QStringLiteral("MonitorAddress/%1").arg(i + 1),
                          QString::number(keys.at(i), 16).toUpper());

        TestEnv::useProgramFont();
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
        LinkOpener::setOpener([](const QUrl &) { return true; });

        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), rows.size());
        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *button = window->findChild<QPushButton *>(QStringLiteral("pushButtonControlPanel"));
        QVERIFY(button);
        button->click();
        QVERIFY(panel()->isVisible());
        QCOMPARE(panel()->findChild<MonitorTableView *>()->addresses(), watchKeys());
    }

    void cleanupTestCase()
    {
        MyLinguist::instance()->setCurrentLanguage(LanguageKey::English);
    }

    void textsFit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("language");
        for (const QString &language : {LanguageKey::English, LanguageKey::Chinese}) {
            for (const QSize &size : {QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080)}) {
                QTest::addRow("%s %dx%d", qPrintable(language), size.width(), size.height())
                    << size.width() << size.height() << language;
            }
        }
    }

    void textsFit()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, language);
        show(width, height, language);

        // The six value titles of the status bar, not shortened.
        const QList<ElidingLabel *> titles = window->statusBar()->findChildren<ElidingLabel *>();
        QCOMPARE(titles.size(), 6);
        // Two lines where one is too narrow, but nothing left out.
        for (const ElidingLabel *title : titles) {
            const QString text = title->text();
            QVERIFY(!text.isEmpty());
            QString shown = title->shownText();
            QVERIFY2(shown.count(QLatin1Char('\n')) <= 1, qPrintable(shown));
            shown.replace(QLatin1Char('\n'),
                          text.contains(QLatin1Char(' ')) ? QStringLiteral(" ") : QString());
            QVERIFY2(shown == text, qPrintable(title->shownText() + QStringLiteral(" / ") + text));
        }

        // The control panel's four field labels.
        for (const char *name : {"label", "label_2", "label_3", "label_4"}) {
            const QLabel *label = panel()->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label);
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(label->contentsRect().width() >= needed,
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(label->text())
                                    .arg(label->contentsRect().width())
                                    .arg(needed)));
        }

        // The terminal table's headers, "Simulation" among them.
        const auto *terminals = panel()->findChild<QTableWidget *>(QStringLiteral("tableWidgetTerminal"));
        QVERIFY(terminals);
        const QHeaderView *header = terminals->horizontalHeader();
        for (int column = 0; column < terminals->columnCount(); ++column) {
            const QString text = terminals->horizontalHeaderItem(column)
                ? terminals->horizontalHeaderItem(column)->text()
                : QString();
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                     qPrintable(QStringLiteral("%1: %2 < %3")
                                    .arg(text)
                                    .arg(header->sectionSize(column))
                                    .arg(header->sectionSizeHint(column))));
        }

        // The watch list's names.
        const auto *watch = panel()->findChild<MonitorTableView *>();
        // QTableView hides the hint; the view's own is the same function.
        const QAbstractItemView *view = watch;
        const QStandardItemModel *model = watch->itemModel();
        QCOMPARE(model->rowCount(), watchKeys().size());
        QCOMPARE(model->item(0, NameColumn)->text(),
                 QString::fromUtf8(language == LanguageKey::Chinese ? kWatched[0].chinese
                                                                    : kWatched[0].english));
        // The value keeps its room in view; the name takes what is left.
        const int valueEnd = watch->columnViewportPosition(NameColumn + 1)
                             + watch->columnWidth(NameColumn + 1);
        QVERIFY2(valueEnd <= watch->viewport()->width(),
                 qPrintable(QStringLiteral("value ends at %1 of %2")
                                .arg(valueEnd)
                                .arg(watch->viewport()->width())));
        const int nameRoom = watch->viewport()->width() - watch->columnWidth(0)
                             - watch->columnWidth(NameColumn + 1) - watch->columnWidth(NameColumn + 2);
        QVERIFY2(watch->columnWidth(NameColumn)
                     >= qMin(view->sizeHintForColumn(NameColumn), nameRoom),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(watch->columnWidth(NameColumn))
                                .arg(view->sizeHintForColumn(NameColumn))));
    }
};

MV_TEST_MAIN(TestLayoutFit)
#include "tst_layoutfit.moc"
