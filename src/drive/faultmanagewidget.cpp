/*
 * Shows the fault records stored in the drive, one table column per record, beside two lists of
 * fault codes with lamps and the cause and remedy of the selected fault. The constructor puts the
 * record keys at the front of the shared monitor list and the destructor takes them out again.
 * Values come back through MySubject::sigUpdateData to onDataUpdated, which works out the cell
 * from the key alone. The three tables share one selection: choosing in one clears the others, and
 * the handlers rely on an empty selection ending that chain. Codes, descriptions and help texts
 * come from Dat and are read again when the language changes.
 */
#include "faultmanagewidget.h"
#include "ui_faultmanagewidget.h"

#include "dat.h"
#include "drivekeys.h"
#include "gvar.h"
#include "lefttorightrundelegate.h"
#include "mylinguist.h"
#include "mysubject.h"
#include "parameterwidget.h"
#include "readonlydelegate.h"

#include <QBrush>
#include <QDebug>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTableWidgetItem>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kFieldCount = FaultRecordField::Count;
// Field k of record r has the key kFirstKey + r * kFieldCount + k. The -1 makes kLastKey the last
// valid key, so range checks include both ends.
constexpr uint kFirstKey = DriveKey::FaultRecordBase;
constexpr uint kLastKey = DriveKey::FaultRecordBase + FaultManageWidget::RecordCount * kFieldCount - 1;

const QString kLampGrey = QStringLiteral(":/Pictures/big_gray.png");
const QString kLampRed = QStringLiteral(":/Pictures/big_red.png");
const QString kPlaceholder = QStringLiteral("--");
const QString kTableFont = QStringLiteral("Microsoft Yahei");

// Matches the ASCII and the full-width colon, since fault lists may use either. The expression is
// compiled once, on first use.
const QRegularExpression &colons()
{
    static const QRegularExpression re(QStringLiteral("[:\\x{FF1A}]"));
    return re;
}

int historyRowOfField(int field)
{
    // Row 1 shows the error type, which is derived from the code and has no key of its own. Every
    // field after the code therefore moves down by one: field 3 is in row 4.
    return field == FaultRecordField::ErrorCode ? 0 : field + 1;
}

QString tenths(const QString &text, const QString &unit)
{
    // The drive sends tenths as whole numbers: "250" becomes "25.0 Hz". Text that is no integer is
    // shown as received, followed by the unit.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return text + QLatin1Char(' ') + unit;
    return QStringLiteral("%1 %2").arg(QString::number(value / 10.0, 'f', 1), unit);
}

// Dictionary text shown in a rich-text box: escaped, line breaks kept.
QString asHtml(const QString &text)
{
    // Escaping comes first; done the other way round it would turn the inserted line breaks into
    // visible text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

// Stores the picture's path under LampRole next to the icon, so that a lamp's state can be read
// without comparing images.
void setLamp(QStandardItem *item, const QString &picture)
{
    if (!item)
        return;
    item->setData(QIcon(picture), Qt::DecorationRole);
    item->setData(picture, FaultManageWidget::LampRole);
}

// Null when the table has no model or one of another type; the callers test for that.
QStandardItemModel *stateModel(QTableView *table)
{
    return qobject_cast<QStandardItemModel *>(table->model());
}

} // namespace

FaultManageWidget::FaultManageWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FaultManageWidget)
{
    if (!Dat::instance())
        qWarning() << "gDat未正确初始化";
    ui->setupUi(this);
    ui->pushButtonReset->hide();

    // The keys are in the list before sigUpdateData is connected below; both happen in this
    // constructor.
    registerRecordKeys();
    setupHistoryTable();
    setupErrorStateTable(ui->tableViewErrorState1, 0);
    setupErrorStateTable(ui->tableViewErrorState2, StateRows);

    connect(ui->faultTableWidget->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FaultManageWidget::onFaultHistoryTableSelectionChanged);
    connect(MySubject::instance(), &MySubject::sigUpdateData, this, &FaultManageWidget::onDataUpdated);
    // setModel() in setupErrorStateTable gives the view a new selection model, so these
    // connections have to follow it. One made earlier would hang on the replaced selection model.
    connect(ui->tableViewErrorState1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FaultManageWidget::onTable1SelectionChanged);
    connect(ui->tableViewErrorState2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FaultManageWidget::onTable2SelectionChanged);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &FaultManageWidget::onLanguageChanged);
}

FaultManageWidget::~FaultManageWidget()
{
    // The monitor list is shared, so it is changed under the lock. The position restarts at 0 only
    // if the run was taken out, because the entries behind it then move forward.
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    // Exactly the run this window put in: another window may poll the same keys.
    if (ParameterWidget::removeAddressBlock(g->monitorAddrList, m_recordKeys))
        g->monitorIndex = 0;
    delete ui;
}

void FaultManageWidget::registerRecordKeys()
{
    // Record by record, field by field, the same order that onDataUpdated takes apart again. The
    // list is kept so that the destructor can find this exact run.
    for (int r = 0; r < RecordCount; ++r)
        for (int k = 0; k < kFieldCount; ++k)
            m_recordKeys << kFirstKey + uint(r * kFieldCount + k);
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    g->monitorAddrList = m_recordKeys + g->monitorAddrList;
    // The entries moved back by a whole run; restart the round robin rather
    // than skip the keys now under the old position.
    g->monitorIndex = 0;
}

QString FaultManageWidget::faultCodeText(quint32 value)
{
    // At least four hexadecimal digits in capitals: 16 gives "E0010" and 0x8000 gives "E8000". A
    // value above 16 bits simply gets more digits.
    return QStringLiteral("E%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// Turns the text received for one field into what its cell shows. Only the code and the fields in
// tenths are parsed; the others get a prefix or unit around the text as it came.
QString FaultManageWidget::cellText(int field, const QString &strData)
{
    switch (field) {
    case FaultRecordField::ErrorCode: {
        bool ok = false;
        // The code arrives as hexadecimal text, so "10" means 16 and is shown as "E0010". Anything
        // unreadable is shown unchanged.
        const quint32 value = strData.toUInt(&ok, 16);
        return ok ? faultCodeText(value) : strData;
    }
    case FaultRecordField::FrequencyAtFault:
    case FaultRecordField::OutputFrequencyAtFault:
        return tenths(strData, QStringLiteral("Hz"));
    case FaultRecordField::OutputCurrentAtFault:
        return tenths(strData, QStringLiteral("A"));
    case FaultRecordField::OutputVoltageAtFault:
    case FaultRecordField::BusVoltageAtFault:
        return QStringLiteral("%1 V").arg(strData);
    case FaultRecordField::InverterTemperatureAtFault:
        return QStringLiteral("%1 °C").arg(strData);
    case FaultRecordField::InputTerminalStatusAtFault:
    case FaultRecordField::OutputTerminalStatusAtFault:
    case FaultRecordField::ConverterStatusAtFault:
        return QStringLiteral("0x") + strData;
    case FaultRecordField::PowerOnTimeAtFault:
    case FaultRecordField::RunTimeAtFault:
        return QStringLiteral("%1 min").arg(strData);
    default:
        return strData;
    }
}

void FaultManageWidget::setupHistoryTable()
{
    QTableWidget *t = ui->faultTableWidget;
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A column is one fault record, so a click anywhere in it selects the whole record.
    t->setSelectionBehavior(QAbstractItemView::SelectColumns);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont font(kTableFont);
    font.setPointSize(9);
    t->setFont(font);
    t->setAlternatingRowColors(true);
    // "25.0 Hz" stays "25.0 Hz" in a right-to-left layout.
    t->setItemDelegate(new LeftToRightRunDelegate(t));
    // The table's size is set before the labels, because labels beyond the existing rows and
    // columns are dropped.
    t->setRowCount(HistoryRows);
    t->setColumnCount(RecordCount);

    setHistoryLabels();

    QFont vertical = t->verticalHeader()->font();
    vertical.setBold(true);
    vertical.setPointSize(10);
    t->verticalHeader()->setFont(vertical);
    QFont horizontal = t->horizontalHeader()->font();
    horizontal.setBold(true);
    horizontal.setPointSize(10);
    t->horizontalHeader()->setFont(horizontal);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    for (int row = 0; row < HistoryRows; ++row) {
        for (int column = 0; column < RecordCount; ++column) {
            // The placeholder marks a cell that has no value yet; the selection handler treats it
            // as no fault code.
            auto *item = new QTableWidgetItem(kPlaceholder);
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(row, column, item);
        }
    }
}

void FaultManageWidget::setHistoryLabels()
{
    QTableWidget *t = ui->faultTableWidget;
    QStringList rows;
    // The order has to match historyRowOfField: code, derived type, then fields 1 onwards. The
    // names are taken from the first record's keys and serve all records.
    rows << tr("Error Code") << tr("Error Type");
    for (int k = 1; k < kFieldCount; ++k)
        rows << Dat::instance()->localizedName(kFirstKey + uint(k));
    t->setVerticalHeaderLabels(rows);
    QStringList columns;
    for (int r = 1; r <= RecordCount; ++r)
        columns << tr("Record %1").arg(r);
    t->setHorizontalHeaderLabels(columns);
    // The records share the width, but never below their titles' (a narrow
    // window scrolls instead).
    QHeaderView *header = t->horizontalHeader();
    // The widest title sets the least width of every column: titles of 60, 64 and 70 pixels give
    // 70 for each.
    int widest = 0;
    for (int c = 0; c < RecordCount; ++c)
        widest = qMax(widest, header->sectionSizeHint(c));
    header->setMinimumSectionSize(widest);
}

QStringList FaultManageWidget::faultList() const
{
    // The comment of the first record key holds the fault list, one fault per line. Blank lines
    // are kept, because a line's position is its bit number in fillErrorStateTable.
    QStringList lines = Dat::instance()->localizedComment(DriveKey::FaultRecordBase).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// Sets up one of the two code lists, with columns for code, lamp and description. firstLine is the
// line of the fault list shown in its first row.
void FaultManageWidget::setupErrorStateTable(QTableView *table, int firstLine)
{
    auto *model = new QStandardItemModel(StateRows, 3, table);
    table->setModel(model);
    table->setShowGrid(false);
    QFont font(kTableFont);
    font.setPointSize(10);
    table->setFont(font);
    table->horizontalHeader()->setStretchLastSection(true);
    // The lamps are made here and not in fillErrorStateTable, so filling the table again in
    // another language leaves them lit or grey as they are.
    for (int i = 0; i < StateRows; ++i) {
        auto *lamp = new QStandardItem;
        lamp->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        setLamp(lamp, kLampGrey);
        model->setItem(i, 1, lamp);
    }
    fillErrorStateTable(table, firstLine);
    table->setItemDelegate(new LeftToRightRunDelegate(table));
    // A delegate set for a column takes precedence over the view's own, so the lamp column uses
    // this one and the other two the left-to-right one.
    table->setItemDelegateForColumn(1, new ReadOnlyDelegate(table));
    // Fixed stops the user from dragging these columns; setColumnWidth in fillErrorStateTable
    // still works on them.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setVisible(true);
    // A description longer than its column goes onto further lines of a
    // taller row rather than being cut.
    table->setWordWrap(true);
    // It is the viewport's size that decides how descriptions wrap, and eventFilter recognises the
    // table by its viewport.
    table->viewport()->installEventFilter(this);
    fitDescriptions(table);
}

bool FaultManageWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A narrower column breaks a description into more lines, so the row heights have to be worked
    // out again.
    if (event->type() == QEvent::Resize) {
        for (QTableView *table : {ui->tableViewErrorState1, ui->tableViewErrorState2}) {
            // After the view has laid out its columns for the new width.
            if (watched == table->viewport())
                QMetaObject::invokeMethod(table, "resizeRowsToContents", Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The description column is never narrower than the longest piece of a
// description that cannot be broken (a long German word), and the rows are as
// tall as their wrapped descriptions.
void FaultManageWidget::fitDescriptions(QTableView *table)
{
    QStandardItemModel *model = stateModel(table);
    if (!model)
        return;
    int widest = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row, 2);
        if (!item)
            continue;
        // The text is laid out with the table's font but not drawn, to find out where it can be
        // broken.
        QTextLayout layout(item->text(), table->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A width of 0 makes the line break at the first opportunity, so each line holds one
            // unbreakable piece. "Motor overload" gives two lines, and the wider word counts.
            line.setLineWidth(0);
            widest = qMax(widest, qCeil(line.naturalTextWidth()));
        }
        layout.endLayout();
    }
    // Space the item view leaves on both sides of a cell's text. With a style value of 2 this is 2
    // * (2 + 1) = 6 pixels.
    const int margins =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    // Never narrower than the column's own least width either, or the list
    // scrolls sideways and cuts every description.
    const QHeaderView *header = table->horizontalHeader();
    const int description = std::max({widest + margins, header->defaultSectionSize(),
                                  header->minimumSectionSize(), header->sectionSizeHint(2)});
    // The last column gets what the others leave over, so its width is secured through the least
    // width of the whole table: frame, row header, first two columns, description and scroll bar.
    // The first two columns must already have their widths, so this follows fillErrorStateTable.
    table->setMinimumWidth(2 * table->frameWidth() + table->verticalHeader()->sizeHint().width()
                           + table->columnWidth(0) + table->columnWidth(1) + description
                           + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table));
    table->resizeRowsToContents();
}

// Codes, descriptions and titles; the lamps are left as they are.
void FaultManageWidget::fillErrorStateTable(QTableView *table, int firstLine)
{
    QStandardItemModel *model = stateModel(table);
    if (!model)
        return;
    model->setHorizontalHeaderLabels({tr("Code"), tr("State"), tr("Description")});
    // The code and lamp columns are at least as wide as their titles.
    table->setColumnWidth(0, qMax(65, table->horizontalHeader()->sectionSizeHint(0)));
    table->setColumnWidth(1, qMax(40, table->horizontalHeader()->sectionSizeHint(1)));
    const QStringList lines = faultList();
    for (int i = 0; i < StateRows; ++i) {
        const int line = firstLine + i;
        QString code;
        QString description;
        // Rows past the end of the list, and lines without a colon, keep both texts empty and get
        // the fallbacks below.
        if (line < lines.size()) {
            const QString text = lines.at(line);
            if (text.contains(colons())) {
                const QStringList pieces = text.split(colons());
                // Only the text between the first and second colon becomes the description:
                // "E0001: Phase: U" gives "Phase".
                if (pieces.size() >= 2) {
                    code = pieces.at(0).trimmed();
                    description = pieces.at(1).trimmed();
                }
            }
        }
        if (code.isEmpty())
            code = faultCodeText(quint32(1) << line);
        if (description.isEmpty())
            description = QStringLiteral("Error Bit %1").arg(line);

        // Items are updated in place so that a selected row stays selected.
        QStandardItem *codeItem = model->item(i, 0);
        // Created on the first fill and reused afterwards. The flags leave out editing.
        if (!codeItem) {
            codeItem = new QStandardItem;
            codeItem->setTextAlignment(Qt::AlignCenter);
            codeItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            model->setItem(i, 0, codeItem);
        }
        codeItem->setText(code);
        QStandardItem *descriptionItem = model->item(i, 2);
        if (!descriptionItem) {
            descriptionItem = new QStandardItem;
            descriptionItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            model->setItem(i, 2, descriptionItem);
        }
        descriptionItem->setText(description);
        descriptionItem->setToolTip(description);
    }
}

QString FaultManageWidget::faultType(const QString &code) const
{
    for (const QString &line : faultList()) {
        // The colon is part of the comparison, so "E0001" doesn't match a line starting "E00010:".
        // A code for which the list has no line, such as a combination of bits, gives an empty
        // text.
        if (line.startsWith(code + QLatin1Char(':')) || line.startsWith(code + QChar(0xFF1A))) {
            const QStringList pieces = line.split(colons());
            return pieces.size() >= 2 ? pieces.at(1).trimmed() : QString();
        }
    }
    return QString();
}

void FaultManageWidget::onDataUpdated(uint canopenAddr, QString strData, bool isSuccess)
{
    // The signal carries the values of all polled keys; only those of the fault records go
    // further.
    if (canopenAddr < kFirstKey || canopenAddr > kLastKey)
        return;
    // Reverses the key order of registerRecordKeys. An offset of kFieldCount + 2 is field 2 of the
    // second record, shown in column 1, row 3.
    const int offset = int(canopenAddr - kFirstKey);
    const int column = offset / kFieldCount;
    const int field = offset % kFieldCount;
    // A failed read still writes its text to the cell, but in red.
    const QBrush colour(isSuccess ? Qt::black : Qt::red);
    QTableWidget *t = ui->faultTableWidget;

    // Writes one cell, creating its item if there is none. Text and colour are set together, so a
    // good value also removes the red of an earlier failure.
    const auto put = [t, &colour](int row, int col, const QString &text) {
        QTableWidgetItem *item = t->item(row, col);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(row, col, item);
        }
        item->setText(text);
        item->setForeground(colour);
    };
    put(historyRowOfField(field), column, cellText(field, strData));

    // The type has no key of its own, so it is renewed whenever the code arrives. An empty,
    // unreadable or unlisted code shows the placeholder.
    if (field == FaultRecordField::ErrorCode) {
        QString type = kPlaceholder;
        bool ok = false;
        const quint32 value = strData.toUInt(&ok, 16);
        if (!strData.isEmpty() && ok) {
            // The number is formatted again before the search, so that "1" finds the line that
            // begins with "E0001".
            const QString found = faultType(faultCodeText(value));
            if (!found.isEmpty())
                type = found;
        }
        put(1, column, type);
    }
}

// setupUi connects this slot through its name, made of the button's object name and the signal.
// Renaming either one breaks the connection without a compile error.
void FaultManageWidget::on_pushButtonReset_clicked()
{
    GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::FaultReset);
}

void FaultManageWidget::onFaultHistoryTableSelectionChanged()
{
    const QModelIndexList columns = ui->faultTableWidget->selectionModel()->selectedColumns();
    // Also reached when onErrorStateSelectionChanged clears this table's selection, not only when
    // the user deselects.
    if (columns.isEmpty()) {
        clearAllFaultIndicators();
        return;
    }
    // Clearing these calls their handlers, which find no selected row and return at once, so the
    // tables don't keep triggering each other.
    ui->tableViewErrorState1->clearSelection();
    ui->tableViewErrorState2->clearSelection();
    const int column = columns.first().column();
    const QTableWidgetItem *codeItem = ui->faultTableWidget->item(0, column);
    const QTableWidgetItem *typeItem = ui->faultTableWidget->item(1, column);
    const QString code = codeItem ? codeItem->text() : QString();
    const QString type = typeItem ? typeItem->text() : QString();
    if (code.isEmpty() || code == kPlaceholder)
        return;
    highlightFaultCode(code);
    showReasonAndSolution(code, type);
}

void FaultManageWidget::onErrorStateSelectionChanged(QTableView *table, QTableView *other)
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    // An empty selection usually means that another table has just been chosen, whose handler
    // fills the texts; clearing them here would interfere.
    if (rows.isEmpty())
        return;
    const int row = rows.first().row();
    // If a record was selected, this runs the history handler, which turns all lamps grey and
    // empties both texts. The new texts must therefore be set after it.
    ui->faultTableWidget->clearSelection();
    other->clearSelection();
    const QAbstractItemModel *model = table->model();
    showReasonAndSolution(model->index(row, 0).data().toString(), model->index(row, 2).data().toString());
}

void FaultManageWidget::onTable1SelectionChanged()
{
    // Passes both tables in order: the one just chosen and the one whose selection is to be
    // cleared.
    onErrorStateSelectionChanged(ui->tableViewErrorState1, ui->tableViewErrorState2);
}

void FaultManageWidget::onTable2SelectionChanged()
{
    onErrorStateSelectionChanged(ui->tableViewErrorState2, ui->tableViewErrorState1);
}

void FaultManageWidget::highlightFaultCode(const QString &code)
{
    for (QTableView *table : {ui->tableViewErrorState1, ui->tableViewErrorState2}) {
        QStandardItemModel *model = stateModel(table);
        if (!model)
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStandardItem *codeItem = model->item(row, 0);
            // Compares the displayed text exactly and sets every lamp, so the previous highlight
            // goes out in the same pass. A code found in neither table leaves all lamps grey.
            const bool match = codeItem && codeItem->text() == code;
            setLamp(model->item(row, 1), match ? kLampRed : kLampGrey);
        }
    }
}

void FaultManageWidget::markFaultCode(quint32 number)
{
    // Zero stands for no fault and turns all lamps grey. Other numbers are looked up by their
    // text, 16 as "E0010". Selections and help texts are not touched, unlike in
    // clearAllFaultIndicators.
    if (number == 0) {
        clearTableViewFaultIndicators(ui->tableViewErrorState1);
        clearTableViewFaultIndicators(ui->tableViewErrorState2);
        return;
    }
    highlightFaultCode(faultCodeText(number));
}

void FaultManageWidget::clearTableViewFaultIndicators(QTableView *tableView)
{
    // Accepts a null table, which is treated like one without a model.
    QStandardItemModel *model = tableView ? stateModel(tableView) : nullptr;
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row)
        setLamp(model->item(row, 1), kLampGrey);
}

void FaultManageWidget::clearAllFaultIndicators()
{
    clearTableViewFaultIndicators(ui->tableViewErrorState1);
    clearTableViewFaultIndicators(ui->tableViewErrorState2);
    ui->textEditReason->clear();
    ui->textEditSolution->clear();
}

void FaultManageWidget::showReasonAndSolution(const QString &code, const QString &description)
{
    // No code, the placeholder and "E0000" have nothing to explain, so both boxes are emptied.
    if (code.isEmpty() || code == kPlaceholder || code == QLatin1String("E0000")) {
        ui->textEditReason->clear();
        ui->textEditSolution->clear();
        return;
    }
    // The dictionary's text takes precedence; the general English text is used when there is none.
    // Code and description are inserted by a single arg() call, so a "%1" inside the description
    // isn't replaced in turn.
    QString reason = Dat::instance()->instructionText(code);
    if (reason.isEmpty())
        reason = QStringLiteral("Possible cause for error %1 (%2):\n\n1. Hardware issue\n2. Configuration error\n"
                                "3. Environmental factors\n4. Communication problem")
                     .arg(code, description);
    QString remedy = Dat::instance()->instructionText1(code);
    if (remedy.isEmpty())
        remedy = QStringLiteral("Recommended solutions for error %1 (%2):\n\n1. Check hardware connections\n"
                                "2. Verify configuration parameters\n3. Ensure proper environmental conditions\n"
                                "4. Check communication lines\n5. Restart the device\n"
                                "6. Contact technical support if problem persists")
                     .arg(code, description);
    // setHtml interprets its input, so both texts pass through asHtml; otherwise a "<" in them
    // would be read as a tag and the line breaks would vanish.
    ui->textEditReason->setHtml(asHtml(reason));
    ui->textEditSolution->setHtml(asHtml(remedy));
}

void FaultManageWidget::onLanguageChanged()
{
    // The tables are filled before they are fitted, because the widths follow from the new
    // descriptions.
    setHistoryLabels();
    fillErrorStateTable(ui->tableViewErrorState1, 0);
    fillErrorStateTable(ui->tableViewErrorState2, StateRows);
    fitDescriptions(ui->tableViewErrorState1);
    fitDescriptions(ui->tableViewErrorState2);
    // The form's own retranslation isn't called here, so each caption is set by hand; a new text
    // in the form needs its own line.
    ui->pushButtonReset->setText(tr("Reset Fault"));
    ui->groupBoxErrorState->setTitle(tr("Error State"));
    ui->groupBoxReason->setTitle(tr("Reason"));
    ui->groupBoxSolution->setTitle(tr("Solution"));
    // The help texts are still in the previous language, so they are emptied; the next selection
    // fills them again.
    ui->textEditReason->clear();
    ui->textEditSolution->clear();
}
