// The texts of the main window that a user must read whole: the status bar's
// value titles, units, current fault and link state, the control panel's field
// labels, the terminal table's headers, the watch list's names, the fault
// window's headers and error lists, the parameter tree's items, the parameter
// table's titles and options and the live scope's channel rows, each window in
// front of the work area as a user brings it there, at 1366 x 768 and larger,
// in every catalog, on the real window offscreen with the program font and the
// sample dictionary; and left-to-right values in the right-to-left layout.
#include "statusbarprobe.h"
#include "testmain.h"

#include "controlpanelwidget.h"
#include "converterscopewidget.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivekeys.h"
#include "elidinglabel.h"
#include "faultmanagewidget.h"
#include "linkopener.h"
#include "mainwindow.h"
#include "monitortableview.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "mysubject.h"
#include "parametercolumns.h"
#include "parameterwidget.h"
#include "ribbonbar.h"
#include "ribbonsearchbar.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeView>

namespace {

// Watched keys of the sample dictionary with long names.
const uint kWatched[] = {0x20603E, 0x20602A, 0x206033, DriveKey::OutputFrequency,
                         DriveKey::StatusWord, 0x20602E};

QList<uint> watchKeys()
{
    QList<uint> keys;
    for (uint key : kWatched)
        keys << key;
    return keys;
}

constexpr int NameColumn = 1;

// Where a text may be broken onto the next line in its language.
bool isLineBreakOpportunity(const QString &text, int position)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(position);
    return finder.isAtBoundary()
        && (finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity);
}

// Why a rich-text label does not show its whole text at its size, or empty.
QString richTextCut(const QLabel *label)
{
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
    doc.setHtml(label->text());
    const QRect room = label->contentsRect();
    doc.setTextWidth(room.width());
    // A word wider than the room runs over it instead of breaking.
    if (doc.idealWidth() > room.width() || doc.size().height() > room.height())
        return QStringLiteral("\"%1\" needs %2 x %3 in %4 x %5")
            .arg(doc.toPlainText())
            .arg(doc.idealWidth())
            .arg(doc.size().height())
            .arg(room.width())
            .arg(room.height());
    return QString();
}

// The longest line of the fault list in the current language and its code.
QPair<int, QString> longestFault(const QFontMetrics &metrics)
{
    static const QRegularExpression lineRx(QStringLiteral("^[A-Za-z]*(\\d+)([：:](.*)|$)"));
    QPair<int, QString> longest{0, QString()};
    const QStringList lines = Dat::instance()->localizedComment(DriveKey::FaultRecordBase)
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = lineRx.match(line.trimmed());
        if (match.hasMatch()
            && metrics.horizontalAdvance(line) > metrics.horizontalAdvance(longest.second))
            longest = {match.captured(1).toInt(), line.trimmed()};
    }
    return longest;
}

// Where a plain label draws its text, in the coordinates of `to`. A label
// aligns its text by the text's own direction, not the widget's.
QRect drawnText(const QLabel *label, const QWidget *to)
{
    const QSize size(label->fontMetrics().horizontalAdvance(label->text()),
                     label->fontMetrics().height());
    const Qt::LayoutDirection direction =
        label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const QRect inLabel = QStyle::alignedRect(
        direction, QStyle::visualAlignment(direction, label->alignment()), size,
        label->contentsRect());
    return QRect(label->mapTo(to, inLabel.topLeft()), inLabel.size());
}

// The part of a widget that is on screen: inside each of its parents.
QRect onScreen(const QWidget *widget)
{
    QRect shown = widget->rect();
    QPoint offset;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

// Why a cell's text is not read whole in its cell, or empty: it must stand on
// one line, or break between words within the cell's height.
QString cellCut(const QAbstractItemView *view, const QModelIndex &index)
{
    const QString text = index.data().toString();
    // Only the part of the cell in sight counts, side to side.
    QRect cell = view->visualRect(index);
    const QRect seen = onScreen(view->viewport());
    cell.setLeft(qMax(cell.left(), seen.left()));
    cell.setRight(qMin(cell.right(), seen.right()));
    const QFont font = index.data(Qt::FontRole).isValid()
                           ? qvariant_cast<QFont>(index.data(Qt::FontRole))
                           : view->font();
    const QFontMetrics metrics(font);
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    int room = cell.width() - 2 * margin;
    if (!index.data(Qt::DecorationRole).isNull())
        room -= view->iconSize().width() + 2 * margin;
    if (metrics.horizontalAdvance(text) <= room)
        return QString();
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        height += line.height();
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    if (widest > room || height > cell.height())
        return QStringLiteral("\"%1\" needs %2 x %3 in %4 x %5")
            .arg(text)
            .arg(metrics.horizontalAdvance(text))
            .arg(height)
            .arg(room)
            .arg(cell.height());
    return QString();
}

// Why a header's sections do not show their titles whole, or empty.
QString headerCut(const QHeaderView *header)
{
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text =
            header->model()->headerData(section, header->orientation()).toString();
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = section;
        option.text = text;
        option.fontMetrics = header->fontMetrics();
        const QSize needed =
            header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
        const int have = header->orientation() == Qt::Horizontal ? header->sectionSize(section)
                                                                 : header->width();
        const int want = header->orientation() == Qt::Horizontal ? header->sectionSizeHint(section)
                                                                 : needed.width();
        if (have < want)
            return QStringLiteral("%1: %2 < %3").arg(text).arg(have).arg(want);
    }
    return QString();
}

// A paint device that keeps the text runs drawn on it, with where each
// starts: read from left to right they give the order a user reads.
class TextRunRecorder : public QPaintDevice
{
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            runs.append({transform.map(at), item.text()});
        }
        Type type() const override { return QPaintEngine::User; }

        QTransform transform;
        QList<QPair<QPointF, QString>> runs;
    };

public:
    explicit TextRunRecorder(const QSize &size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }

    // The text drawn inside rect, its runs put side by side from the left.
    QString readInside(const QRect &rect) const
    {
        QList<QPair<QPointF, QString>> inside;
        for (const auto &run : qAsConst(m_engine.runs)) {
            if (rect.contains(run.first.toPoint()))
                inside.append(run);
        }
        std::sort(inside.begin(), inside.end(),
                  [](const auto &a, const auto &b) { return a.first.x() < b.first.x(); });
        QString text;
        for (const auto &run : qAsConst(inside))
            text += run.second;
        return text;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 96;
        }
    }

private:
    QSize m_size;
    mutable Engine m_engine;
};

} // namespace

class TestLayoutFit : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    QPointer<FaultManageWidget> faults;
    QPointer<ParameterWidget> parameters;

    ControlPanelWidget *panel() const { return ControlPanelWidget::instance(); }

    // The window in front of the work area, as a user brings it there.
    void bringToFront(QWidget *hosted)
    {
        for (QMdiSubWindow *frame : window->mdiArea()->subWindowList()) {
            if (frame->widget() == hosted)
                window->mdiArea()->setActiveSubWindow(frame);
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTRY_VERIFY(hosted->isVisible());
    }

    // A parameter file of the sample tree shown in the table.
    void showParameterFile(const QString &name)
    {
        const QString path =
            QFileInfo(TestEnv::appDir() + QStringLiteral("/sys/parameters/MV100/F/") + name)
                .absoluteFilePath();
        const QModelIndex item = parameters->findTreeItemByPath(QModelIndex(), path);
        QVERIFY2(item.isValid(), qPrintable(path));
        parameters->onTreeItemClicked(item);
        QCoreApplication::processEvents();
    }

    // Lays the window out at a size and language, as a user would see it.
    void show(int width, int height, const QString &language)
    {
        MyLinguist::instance()->setCurrentLanguage(language);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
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
        QVERIFY(TestEnv::copyProgramDictionaries());
        DictFixture::setLanguage(LanguageKey::English);
        const QList<uint> keys = watchKeys();
        for (int i = 0; i < keys.size(); ++i)
            writeIniValue(QStringLiteral("./sys/sys.ini"), QStringLiteral("MonitorAddress/%1").arg(i + 1),
                          QString::number(keys.at(i), 16).toUpper());

        ParameterWidget::setParametersBaseDir(TestEnv::appDir() + QStringLiteral("/sys/parameters"));
        TestEnv::useProgramFont();
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });
        LinkOpener::setOpener([](const QUrl &) { return true; });

        Dat::instance()->init();
        for (uint key : kWatched)
            QVERIFY(Dat::instance()->records.contains(key));
        QVERIFY(Dat::instance()->records.contains(DriveKey::FaultRecordBase));
        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The parameter window with the sample tree, then the fault window,
        // from their ribbon buttons.
        auto *parameterAction = window->findChild<QAction *>(QStringLiteral("actionParameter"));
        QVERIFY(parameterAction);
        parameterAction->trigger();
        parameters = ParameterWidget::instance();
        QVERIFY(parameters);

        auto *faultAction = window->findChild<QAction *>(QStringLiteral("actionFaultManage"));
        QVERIFY(faultAction);
        faultAction->trigger();
        for (QMdiSubWindow *frame : window->mdiArea()->subWindowList()) {
            if (auto *hosted = qobject_cast<FaultManageWidget *>(frame->widget()))
                faults = hosted;
        }
        QVERIFY(faults);
        window->findChild<QAction *>(QStringLiteral("actionConverterScope"))->trigger();
        QVERIFY(ConverterScopeWidget::instance()->parentWidget());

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
        for (const QString &language : LanguageKey::slotOrder()) {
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
        QStatusBar *bar = window->statusBar();

        // The current fault as the drive reports it, the longest of the list.
        QLabel *fault = StatusBarProbe::faultLabel(bar);
        QVERIFY(fault);
        const QPair<int, QString> longest = longestFault(fault->fontMetrics());
        QVERIFY(longest.first > 0);
        MySubject::instance()->updateData(DriveKey::CurrentFaultCode, uint(longest.first),
                                          QByteArray(), true);
        QTRY_VERIFY2(fault->text().contains(longest.second.toHtmlEscaped()), qPrintable(fault->text()));
        QCoreApplication::processEvents();
        QVERIFY2(richTextCut(fault).isEmpty(), qPrintable(richTextCut(fault)));

        // The link state keeps its whole text.
        QLabel *connection = StatusBarProbe::connectionLabel(bar);
        QVERIFY(connection);
        QVERIFY2(richTextCut(connection).isEmpty(), qPrintable(richTextCut(connection)));

        // The six value titles of the status bar, not shortened: two lines
        // where one is too narrow, broken only where the language allows.
        const QList<ElidingLabel *> titles = bar->findChildren<ElidingLabel *>();
        QCOMPARE(titles.size(), 6);
        for (const ElidingLabel *title : titles) {
            const QString text = title->text();
            QVERIFY(!text.isEmpty());
            const QString shown = title->shownText();
            const QStringList lines = shown.split(QLatin1Char('\n'));
            QVERIFY2(lines.size() <= 2, qPrintable(shown));
            if (lines.size() == 2) {
                const int at = text.indexOf(lines.at(1), lines.at(0).size());
                QVERIFY2(at > 0 && text.left(at).trimmed() == lines.at(0)
                             && isLineBreakOpportunity(text, at),
                         qPrintable(QStringLiteral("broken inside a word: ") + shown));
            } else {
                QVERIFY2(shown == text, qPrintable(shown + QStringLiteral(" / ") + text));
            }
        }

        // The unit labels, as the unit is written.
        for (QLabel *label : bar->findChildren<QLabel *>()) {
            if (label->textFormat() == Qt::RichText || qobject_cast<ElidingLabel *>(label)
                || !label->isVisible() || label->text().size() > 2)
                continue;
            QVERIFY2(label->contentsRect().width()
                         >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text()));
            // Drawn in the label's direction, the characters stand in the
            // order they are written ("°C", never "C°").
            QTextLayout layout(label->text(), label->font());
            QTextOption option;
            option.setTextDirection(label->layoutDirection());
            layout.setTextOption(option);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            for (int i = 1; i < label->text().size(); ++i)
                QVERIFY2(line.cursorToX(i - 1) < line.cursorToX(i),
                         qPrintable(QStringLiteral("unit %1 reads backwards").arg(label->text())));
        }

        // The ribbon's search box keeps the text it was built with.
        QCOMPARE(window->ribbonBar()->searchBar()->placeholderText(), QStringLiteral("Search"));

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

        // A field label keeps clear of the unit before it, either way round.
        const QList<QPair<const char *, const char *>> neighbours = {
            {"labelTargetFreqUnit", "label_2"}, {"labelAccTime1Unit", "label_4"}};
        for (const auto &pair : neighbours) {
            const auto *unit = panel()->findChild<QLabel *>(QLatin1String(pair.first));
            const auto *label = panel()->findChild<QLabel *>(QLatin1String(pair.second));
            QVERIFY(unit && label);
            const QRect a = drawnText(unit, panel());
            const QRect b = drawnText(label, panel());
            const int gap = panel()->isRightToLeft() ? a.left() - b.right() : b.left() - a.right();
            QVERIFY2(gap >= 4, qPrintable(QStringLiteral("%1 %2: %3").arg(unit->text(), label->text()).arg(gap)));
        }

        // The terminal table's headers, "Simulation" among them, and the fault
        // window's.
        bringToFront(faults);
        QList<QHeaderView *> headers;
        const auto *terminals = panel()->findChild<QTableWidget *>(QStringLiteral("tableWidgetTerminal"));
        QVERIFY(terminals);
        headers << terminals->horizontalHeader();
        for (const char *name : {"faultTableWidget", "tableViewErrorState1", "tableViewErrorState2"}) {
            auto *table = faults->findChild<QTableView *>(QLatin1String(name));
            QVERIFY(table);
            headers << table->horizontalHeader();
        }
        for (const QHeaderView *header : qAsConst(headers)) {
            for (int column = 0; column < header->count(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                const QString text = header->model()->headerData(column, Qt::Horizontal).toString();
                QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                         qPrintable(QStringLiteral("%1: %2 < %3")
                                        .arg(text)
                                        .arg(header->sectionSize(column))
                                        .arg(header->sectionSizeHint(column))));
            }
        }

        // The error lists' codes and descriptions, and every row title of the
        // fault window.
        for (const char *name : {"tableViewErrorState1", "tableViewErrorState2"}) {
            auto *table = faults->findChild<QTableView *>(QLatin1String(name));
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                // Up and down the list scrolls; sideways it must not.
                table->scrollTo(table->model()->index(row, 0));
                table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->minimum());
                for (int column : {0, 2}) {
                    const QModelIndex index = table->model()->index(row, column);
                    const QString cut = cellCut(table, index);
                    QVERIFY2(cut.isEmpty(), qPrintable(cut));
                }
            }
        }
        for (const char *name : {"faultTableWidget", "tableViewErrorState1", "tableViewErrorState2"}) {
            auto *table = faults->findChild<QTableView *>(QLatin1String(name));
            const QString cut = headerCut(table->verticalHeader());
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }

        // The parameter table after the switch: its titles, and the longest
        // option of each row in the Current Value column.
        bringToFront(parameters);
        auto *table = parameters->findChild<QTableView *>(QStringLiteral("tableViewParameters"));
        QVERIFY(table);
        // As the switch left them, before another file is chosen.
        const QString titlesAfterSwitch = headerCut(table->horizontalHeader());
        QVERIFY2(titlesAfterSwitch.isEmpty(), qPrintable(titlesAfterSwitch));
        for (const QString &file : {QStringLiteral("F00.ini"), QStringLiteral("F01.ini")}) {
            showParameterFile(file);
            QVERIFY(table->model()->rowCount() > 10);
            const QString cut = headerCut(table->horizontalHeader());
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
            const QFontMetrics metrics(table->font());
            // Text margins and the drop-down arrow beside the text.
            const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            int options = 0;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QModelIndex index = table->model()->index(row, ParameterColumn::CurrentValue);
                for (const QString &option : index.data(ParameterRole::Options).toStringList()) {
                    ++options;
                    const int needed = metrics.horizontalAdvance(option) + margins + 18;
                    QVERIFY2(table->columnWidth(ParameterColumn::CurrentValue) >= needed,
                             qPrintable(QStringLiteral("%1: %2 < %3")
                                            .arg(option)
                                            .arg(table->columnWidth(ParameterColumn::CurrentValue))
                                            .arg(needed)));
                }
            }
            QVERIFY(options > 10);
        }

        // The parameter tree's items, whole at any pane width: where the pane
        // is too narrow the tree scrolls sideways, with its scroll bar in sight.
        auto *tree = parameters->findChild<QTreeView *>(QStringLiteral("treeViewParameter"));
        QVERIFY(tree);
        tree->expandAll();
        QCoreApplication::processEvents();
        const QAbstractItemView *treeView = tree;
        QList<QModelIndex> pending{QModelIndex()};
        int items = 0;
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeFirst();
            for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
                const QModelIndex index = tree->model()->index(row, 0, parent);
                pending << index;
                ++items;
                const QRect rect = tree->visualRect(index);
                const int needed = treeView->sizeHintForIndex(index).width();
                QVERIFY2(rect.width() >= needed,
                         qPrintable(QStringLiteral("%1: %2 < %3")
                                        .arg(index.data().toString())
                                        .arg(rect.width())
                                        .arg(needed)));
                const QScrollBar *scroll = tree->horizontalScrollBar();
                QVERIFY2(rect.left() + scroll->value() + needed
                             <= tree->viewport()->width() + scroll->maximum(),
                         qPrintable(index.data().toString()));
                const bool inSight = tree->columnWidth(0) <= onScreen(tree->viewport()).width();
                const bool scrollInSight = scroll->isVisible() && onScreen(scroll) == scroll->rect();
                QVERIFY2(inSight || scrollInSight,
                         qPrintable(QStringLiteral("%1: %2 wide in %3 on screen, no scroll bar in sight")
                                        .arg(index.data().toString())
                                        .arg(tree->columnWidth(0))
                                        .arg(onScreen(tree->viewport()).width())));
            }
        }
        QVERIFY(items > 16);

        // The panes' titles whole, on as many lines as they need.
        for (const char *name : {"labelLeftTitle", "labelRightTitle"}) {
            const auto *title = parameters->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(title);
            const QFontMetrics metrics = title->fontMetrics();
            const int width = title->contentsRect().width();
            bool whole = title->wordWrap() ? title->height() >= title->heightForWidth(title->width())
                                           : width >= metrics.horizontalAdvance(title->text());
            for (const QString &word : title->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                whole = whole && width >= metrics.horizontalAdvance(word);
            QVERIFY2(whole, qPrintable(QStringLiteral("%1 \"%2\" in %3 x %4")
                                           .arg(QLatin1String(name), title->text())
                                           .arg(width)
                                           .arg(title->height())));
        }

        // The live scope's channel rows, read-outs to the last ("dY"), in
        // sight and each text whole.
        QWidget *scope = ConverterScopeWidget::instance();
        bringToFront(scope);
        for (int channel = 1; channel <= 4; ++channel) {
            const auto *dY = scope->findChild<QLabel *>(QStringLiteral("labelCh%1dY").arg(channel));
            QVERIFY(dY);
            const QWidget *row = dY->parentWidget();
            const QRect shown = onScreen(row);
            for (const QWidget *inRow : row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!inRow->isVisible())
                    continue;
                const auto *label = qobject_cast<const QLabel *>(inRow);
                QVERIFY2(shown.contains(inRow->geometry())
                             && (!label
                                 || label->contentsRect().width()
                                        >= label->fontMetrics().horizontalAdvance(label->text())),
                         qPrintable(QStringLiteral("%1 \"%2\" at %3..%4, %5 in sight")
                                        .arg(inRow->objectName(), label ? label->text() : QString())
                                        .arg(inRow->geometry().left())
                                        .arg(inRow->geometry().right())
                                        .arg(shown.right())));
            }
        }
    }

    // In the right-to-left layout a value or option written left to right is
    // drawn in the order it is written, while the model keeps its plain text.
    void rightToLeftReadsAsWritten_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<uint>("key");
        QTest::addColumn<uint>("raw");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        // Without a file: the fault window's history, record 1.
        QTest::newRow("option") << QStringLiteral("F01.ini") << 0x208101u << 0u
                                << int(ParameterColumn::CurrentValue) << QStringLiteral("0:Motor 1");
        QTest::newRow("negative limit") << QStringLiteral("F06.ini") << 0x208602u << 0u
                                        << int(ParameterColumn::MinValue) << QStringLiteral("-200.0");
        QTest::newRow("frequency at fault") << QString() << 0x206101u << 250u << 0
                                            << QStringLiteral("25.0 Hz");
        QTest::newRow("bus voltage at fault") << QString() << 0x206105u << 540u << 0
                                              << QStringLiteral("540 V");
        QTest::newRow("temperature at fault") << QString() << 0x206106u << 45u << 0
                                              << QStringLiteral("45 °C");
    }

    void rightToLeftReadsAsWritten()
    {
        QFETCH(QString, file);
        QFETCH(uint, key);
        QFETCH(uint, raw);
        QFETCH(int, column);
        QFETCH(QString, shown);
        show(1366, 768, LanguageKey::Arabic);
        QVERIFY(window->isRightToLeft());

        QTableView *table = nullptr;
        QModelIndex index;
        if (file.isEmpty()) {
            bringToFront(faults);
            table = faults->findChild<QTableView *>(QStringLiteral("faultTableWidget"));
            MySubject::instance()->updateData(key, raw, QByteArray(), true);
            index = table->model()->index(int(key - DriveKey::FaultRecordBase) + 1, column);
        } else {
            bringToFront(parameters);
            showParameterFile(file);
            table = parameters->findChild<QTableView *>(QStringLiteral("tableViewParameters"));
            MySubject::instance()->updateData(key, raw, QByteArray(), true);
            index = table->model()->index(parameters->rowOfKey(key), column);
        }
        QVERIFY(index.isValid());
        QTRY_COMPARE(index.data().toString(), shown);
        table->scrollTo(index);
        QCoreApplication::processEvents();

        TextRunRecorder recorder(table->viewport()->size());
        table->viewport()->render(&recorder);
        QCOMPARE(recorder.readInside(table->visualRect(index)), shown);

        // The parameter table's compare mode draws its cells the same way.
        if (!file.isEmpty()) {
            auto *compare = parameters->findChild<QToolButton *>(QStringLiteral("toolButtonCompare"));
            QVERIFY(compare);
            compare->click();
            QVERIFY(compare->isChecked());
            TextRunRecorder comparing(table->viewport()->size());
            table->viewport()->render(&comparing);
            compare->click();
            QCOMPARE(comparing.readInside(table->visualRect(index)), shown);
        }

        // The option's editor too.
        if (column == ParameterColumn::CurrentValue) {
            table->edit(index);
            auto *combo = table->viewport()->findChild<QComboBox *>();
            QVERIFY(combo);
            QTRY_VERIFY(combo->isVisible());
            TextRunRecorder editor(combo->size());
            combo->render(&editor);
            QCOMPARE(editor.readInside(combo->rect()), shown);
            combo->showPopup();
            QTRY_VERIFY(combo->view()->isVisible());
            const QModelIndex first = combo->view()->model()->index(0, 0);
            TextRunRecorder list(combo->view()->viewport()->size());
            combo->view()->viewport()->render(&list);
            QCOMPARE(list.readInside(combo->view()->visualRect(first)), shown);
            combo->hidePopup();
            QTest::keyClick(combo, Qt::Key_Escape);
            QTRY_VERIFY(!table->viewport()->findChild<QComboBox *>());
        }
    }
};

MV_TEST_MAIN(TestLayoutFit)
#include "tst_layoutfit.moc"
