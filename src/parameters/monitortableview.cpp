/*
 * Shows a list of watched parameters and keeps three copies of it in step: the model's rows, the
 * entries in the ini file and this view's run in GVar's poll list. The rows are the source;
 * addresses() reads the other two from them, using the key stored in the value cell. An edit
 * withdraws the run, changes the rows, rebuilds m_addressList, registers again if the view was
 * registered before, and saves. Values come the other way, from onValueDispatched through the
 * coalescer to processRecvData, which finds the row by key.
 */
#include "monitortableview.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "dataconvert.h"
#include "drivekeys.h"
#include "gvar.h"
#include "myinifile.h"
#include "mymessagebox.h"
#include "myspinlock.h"
#include "parameterwidget.h"
#include "selectaddrdialog.h"
#include "valuecoalescer.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QContextMenuEvent>
#include <QDebug>
#include <QFont>
#include <QHeaderView>
#include <QHideEvent>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStyle>

namespace {

const QString kIniPath = QStringLiteral("./sys/sys.ini");
const QString kGroup = QStringLiteral("MonitorAddress");

// The order must match the labels in setHeaderLabels and the item list built in addAddressRow.
enum Column { FuncCodeColumn = 0, NameColumn = 1, ValueColumn = 2, UnitColumn = 3, ColumnCount };

// Gives 0 for a missing item or one without a key, so callers treat 0 as "no key here".
uint keyOfItem(const QStandardItem *item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

} // namespace

MonitorTableView::MonitorTableView(QWidget *parent)
    : MyTableView(parent), m_model(new QStandardItemModel(this))
{
    setRowMoveEnabled(true);
    initTable();
    initContextMenu();
    loadAddresses();
    connect(this, &MyTableView::sigRowMoved, this, &MonitorTableView::onRowMoved);
    m_coalescer = new ValueCoalescer(
        [this](uint key, const QString &text, bool isSuccess) {
            processRecvData(key, text, isSuccess);
        },
        this);
    CommSettingDialog *link = CommSettingDialog::instance();
    // Sampled before the signal is connected, so the first change is compared with the real state
    // and not with the member's default.
    m_wasConnected = link->connectionState == ConnectionState::Connected;
    connect(link, &CommSettingDialog::sigConnectionChanged, this,
            &MonitorTableView::onConnectionChanged);
}

// Keys that have no row are dropped here, before they can occupy the coalescer.
void MonitorTableView::onValueDispatched(uint canopenAddr, const QString &strData, bool isSuccess)
{
    if (canopenAddr == 0)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (keyOfItem(m_model->item(row, ValueColumn)) == canopenAddr) {
            m_coalescer->add(canopenAddr, strData, isSuccess);
            return;
        }
    }
}

// Acts only on the step from connected to not connected. Reconnecting leaves the values grey; each
// gets its colour back when processRecvData next writes it.
void MonitorTableView::onConnectionChanged()
{
    const bool connected =
        CommSettingDialog::instance()->connectionState == ConnectionState::Connected;
    if (m_wasConnected && !connected) {
        // Done before greying: a value still waiting would otherwise be painted black or red
        // afterwards and pass for a live one.
        m_coalescer->clear();
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (QStandardItem *value = m_model->item(row, ValueColumn))
                value->setForeground(QBrush(Qt::gray));
        }
    }
    m_wasConnected = connected;
}

// The poll list belongs to GVar and not to this view, so the run has to be taken out before the
// view goes.
MonitorTableView::~MonitorTableView()
{
    unregisterRun();
}

void MonitorTableView::setHeaderLabels()
{
    m_model->setHorizontalHeaderLabels(
        {tr("Func Code"), tr("Name"), tr("Current Value"), tr("Unit")});
}

void MonitorTableView::initTable()
{
    setHeaderLabels();
    setModel(m_model);
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 11));
    for (int column = 0; column < ColumnCount; ++column)
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line per row: a name that does not fit is elided, not wrapped away.
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
}

void MonitorTableView::initContextMenu()
{
    m_menu = new QMenu(this);
    m_addAction = new QAction(QIcon(QStringLiteral(":/Pictures/add.svg")), tr("Add"), this);
    m_deleteAction =
        new QAction(QIcon(QStringLiteral(":/Pictures/delete.svg")), tr("Delete"), this);
    connect(m_addAction, &QAction::triggered, this, &MonitorTableView::onAddAction);
    connect(m_deleteAction, &QAction::triggered, this, &MonitorTableView::onDeleteAction);
    m_menu->addAction(m_addAction);
    m_menu->addAction(m_deleteAction);
}

void MonitorTableView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_menu)
        return;
    // Delete needs a row to work on, while Add is possible on an empty list too.
    const bool hasSelection = selectionModel() && !selectionModel()->selectedIndexes().isEmpty();
    m_deleteAction->setEnabled(hasSelection);
    m_menu->exec(event->globalPos());
}

// Names and units are looked up again by key, so the order of the rows does not matter. Values and
// function codes stay as they are.
void MonitorTableView::changeLanguage()
{
    setHeaderLabels();
    m_addAction->setText(tr("Add"));
    m_deleteAction->setText(tr("Delete"));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const uint key = keyOfItem(m_model->item(row, ValueColumn));
        if (key == 0)
            continue;
        const QString name = Dat::instance()->localizedName(key);
        const QString unit = Dat::instance()->record(key).Unit;
        if (QStandardItem *item = m_model->item(row, NameColumn)) {
            item->setText(name);
            item->setToolTip(name);
        }
        if (QStandardItem *item = m_model->item(row, UnitColumn)) {
            item->setText(unit);
            item->setToolTip(unit);
        }
    }
    // The new texts have other widths than the ones the columns were fitted to.
    fitNameColumn();
}

// Keys come in row order, which is therefore also the order in which they are polled and saved.
QList<uint> MonitorTableView::addresses() const
{
    QList<uint> keys;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row, ValueColumn);
        if (!item)
            continue;
        const uint key = keyOfItem(item);
        if (key != 0)
            keys << key;
    }
    return keys;
}

void MonitorTableView::updateAddressList()
{
    m_addressList = addresses();
}

// Header labels belong to their rows: after the second of three rows is removed they would read 1,
// 3 until they are set again.
void MonitorTableView::renumberRows()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setHeaderData(row, Qt::Vertical, QString::number(row + 1));
}

// Ignores key 0, a key the dictionary lacks and one already listed, so a key has at most one row.
// It refreshes m_addressList but does not touch the poll list or the ini file; that is left to the
// caller.
void MonitorTableView::addAddressRow(uint key)
{
    if (key == 0 || !Dat::instance()->records.contains(key))
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (keyOfItem(m_model->item(row, ValueColumn)) == key)
            return;
    }

    const DatRecord record = Dat::instance()->record(key);
    auto *funcCode = new QStandardItem(record.FuncCode);
    const QString name = Dat::instance()->localizedName(key);
    auto *nameItem = new QStandardItem(name);
    nameItem->setToolTip(name);
    auto *value = new QStandardItem(QString());
    // The row's identity: lookups by key, saving and polling all read it from this cell.
    value->setData(key, Qt::UserRole);
    value->setBackground(QBrush(QColor(160, 160, 164)));
    auto *unit = new QStandardItem(record.Unit);
    const QList<QStandardItem *> items{funcCode, nameItem, value, unit};
    for (QStandardItem *item : items) {
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(false);
    }
    m_model->appendRow(items);

    updateAddressList();
    renumberRows();
    fitNameColumn();
}

void MonitorTableView::fitNameColumn()
{
    // The value is what the list is for: Func Code, Current Value and Unit
    // keep the room their header and contents need, and the name takes what
    // is left, up to its longest text. A longer name is elided; its tool tip
    // holds it whole.
    QHeaderView *header = horizontalHeader();
    // The wider of the header's own hint and the widest content, so neither is cut off.
    auto need = [this, header](int column) {
        return qMax(header->sectionSizeHint(column), sizeHintForColumn(column));
    };
    // Each measure walks every row: taken once per column.
    const int funcCodeNeed = need(FuncCodeColumn);
    const int valueNeed = need(ValueColumn);
    int others = 0;
    for (const auto &fixed : {qMakePair(int(FuncCodeColumn), funcCodeNeed), qMakePair(int(ValueColumn), valueNeed),
                              qMakePair(int(UnitColumn), need(UnitColumn))}) {
        if (columnWidth(fixed.first) != fixed.second)
            setColumnWidth(fixed.first, fixed.second);
        others += fixed.second;
    }
    const int room = viewport()->width() - others;
    // In a very narrow list the name shrinks to little more than its ellipsis.
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("...")) + 8;
    // The header would not let a section go below its minimum size, which could be more than the
    // name is to get.
    if (header->minimumSectionSize() > least)
        header->setMinimumSectionSize(least);
    // With 240 pixels of room, a longest name of 300 gets 240 and one of 150 gets 150. When the
    // room is below the least width, even negative, the name keeps the least width.
    const int width = qMax(least, qMin(room, need(NameColumn)));
    if (width != columnWidth(NameColumn))
        setColumnWidth(NameColumn, width);
    // The list asks its layout for the room that keeps Func Code, the name's
    // ellipsis and Current Value in view, beside a vertical scroll bar.
    const int valueEnd = funcCodeNeed + least + valueNeed;
    const int outside = 2 * frameWidth() + verticalHeader()->sizeHint().width()
                        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A new minimum can resize the view, and resizeEvent calls this method again; the comparison
    // lets that come to rest.
    if (minimumWidth() != valueEnd + outside)
        setMinimumWidth(valueEnd + outside);
}

void MonitorTableView::resizeEvent(QResizeEvent *event)
{
    MyTableView::resizeEvent(event);
    fitNameColumn();
}

// Expects m_addressList to be current and no run to be registered: a second call would overwrite
// the record of the first copy, which could then no longer be withdrawn.
void MonitorTableView::registerRun()
{
    GVar *g = GVar::instance();
    if (!m_addressList.isEmpty())
        g->monitorAddrList.append(m_addressList);
    // A snapshot, because m_addressList may be rebuilt before the run is withdrawn, and the
    // withdrawal has to name exactly what was appended.
    m_registeredRun = m_addressList;
    // Set for an empty run as well, so that the first address added to an empty list is polled.
    m_registered = true;
}

void MonitorTableView::unregisterRun()
{
    GVar *g = GVar::instance();
    if (m_registered && !m_registeredRun.isEmpty())
        ParameterWidget::removeAddressBlock(g->monitorAddrList, m_registeredRun);
    m_registeredRun.clear();
    m_registered = false;
    // The list may be shorter now, so the index returns to the start instead of possibly pointing
    // past the end.
    g->monitorIndex = 0;
}

// The constructor has already registered a run when the view is first shown; withdrawing first
// keeps it from being polled twice.
void MonitorTableView::reregisterRun()
{
    unregisterRun();
    updateAddressList();
    registerRun();
}

void MonitorTableView::loadAddresses()
{
    const int count = countIniGroupKeys(kIniPath, kGroup);
    if (count < 1) {
        qDebug().noquote() << QStringLiteral("sys.ini中没有找到MonitorAddress配置");
        // Nothing to poll, but the list is in use from now on: later edits
        // register their run until the view is first hidden.
        registerRun();
        return;
    }
    // Entries are numbered from 1. Blank, malformed, unknown and repeated ones are passed over
    // without stopping the load, and the file keeps them until the next save.
    for (int i = 1; i <= count; ++i) {
        const QString value = readIniValue(kIniPath, kGroup + QStringLiteral("/%1").arg(i));
        if (value.isEmpty())
            continue;
        uint key = 0;
        if (!DataConvert::parseHexKey(value, &key)) {
            qDebug().noquote() << QStringLiteral("无效的监控地址格式：") + value;
            continue;
        }
        addAddressRow(key);
    }
    updateAddressList();
    registerRun();
}

void MonitorTableView::clearSavedAddresses()
{
    const int count = countIniGroupKeys(kIniPath, kGroup);
    for (int i = 1; i <= count; ++i)
        writeIniValue(kIniPath, kGroup + QStringLiteral("/%1").arg(i), QString());
}

// The old entries are blanked first: when two keys replace three, entry 3 would otherwise bring
// the removed key back at the next load. Keys are written as upper-case hexadecimal without a
// prefix, 0x200b03 as "200B03".
void MonitorTableView::saveAddresses()
{
    clearSavedAddresses();
    const QList<uint> keys = addresses();
    for (int i = 0; i < keys.size(); ++i)
        writeIniValue(kIniPath, kGroup + QStringLiteral("/%1").arg(i + 1),
                      QString::number(keys.at(i), 16).toUpper());
}

// The argument to is the gap to insert at, counted before the row is taken out, so it may equal
// the row count. Only the rows change here; onRowMoved takes care of polling and saving.
void MonitorTableView::moveRow(int from, int to)
{
    const int rows = m_model->rowCount();
    if (from == to || from < 0 || from >= rows || to < 0 || to > rows)
        return;
    const QList<QStandardItem *> items = m_model->takeRow(from);
    // Taking out a row above the gap shifts the gap up by one: from 1 to 4 lands on row 3, whereas
    // from 4 to 1 lands on row 1.
    const int target = qBound(0, from < to ? to - 1 : to, m_model->rowCount());
    m_model->insertRow(target, items);
    renumberRows();
    selectRow(target);
}

// Removes a single row, the topmost one with a selected cell, even when the selection spans
// several.
void MonitorTableView::removeSelectedRow()
{
    int row = -1;
    if (selectionModel()) {
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        for (const QModelIndex &index : selected) {
            if (row < 0 || index.row() < row)
                row = index.row();
        }
    }
    if (row < 0) {
        MyMessageBox::information(this, tr("Information"),
                                      tr("Please select a row to delete."));
        return;
    }
    // While hidden the view holds no copy of its run, and an edit adds none.
    const bool registered = m_registered;
    unregisterRun();
    m_model->removeRow(row);
    updateAddressList();
    if (registered)
        registerRun();
    renumberRows();
    saveAddresses();
}

void MonitorTableView::setAddresses(const QList<uint> &keys)
{
    // Read first, because unregisterRun clears the flag.
    const bool registered = m_registered;
    unregisterRun();
    m_model->removeRows(0, m_model->rowCount());
    for (uint key : keys)
        addAddressRow(key);
    // addAddressRow refreshes the list only when it adds a row; with no usable key the old
    // addresses would stay in it and be registered again.
    updateAddressList();
    if (registered)
        registerRun();
    saveAddresses();
}

void MonitorTableView::onAddAction()
{
    // exec() runs its own event loop, in which this view can be destroyed, taking its child dialog
    // along. After it returns, no member may be used until the pointer has been checked.
    QPointer<MonitorTableView> self(this);
    QPointer<SelectAddrDialog> dialog = new SelectAddrDialog(this);
    dialog->setSelectedAddresses(addresses());
    const int result = dialog->exec();
    if (!self)
        return;
    if (dialog && result == QDialog::Accepted)
        setAddresses(dialog->selectedAddresses());
    delete dialog;
}

void MonitorTableView::onDeleteAction()
{
    removeSelectedRow();
}

// The run is replaced as a whole, so that the polling order follows the new row order.
void MonitorTableView::onRowMoved(int sourceRowIndex, int targetRowIndex)
{
    const bool registered = m_registered;
    unregisterRun();
    moveRow(sourceRowIndex, targetRowIndex);
    updateAddressList();
    if (registered)
        registerRun();
    saveAddresses();
}

QString MonitorTableView::terminalStateText(const QString &strData)
{
    bool ok = false;
    const int value = strData.toInt(&ok, 16);
    if (!ok)
        return strData;
    // "2B" is 43, binary 101011, padded to 00101011 and shown as "0010 1011". Groups are counted
    // from the left, so the nine digits of "1FF" give "1111 1111 1".
    const QString bits = QString::number(static_cast<uint>(value), 2).rightJustified(8, '0');
    QString text;
    for (int i = 0; i < bits.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            text += QLatin1Char(' ');
        text += bits.at(i);
    }
    return text;
}

void MonitorTableView::processRecvData(uint canopenAddr, QString strData, bool isSuccess)
{
    // Held until the method returns, so the search and the cell update both run under GVar's lock.
    MySpinLockGuard guard(&GVar::instance()->spinLock);
    if (canopenAddr == 0)
        return;
    QStandardItem *value = nullptr;
    for (int row = 0; row < m_model->rowCount() && !value; ++row) {
        QStandardItem *item = m_model->item(row, ValueColumn);
        if (keyOfItem(item) == canopenAddr)
            value = item;
    }
    if (!value)
        return;
    QString text = strData;
    if (canopenAddr == DriveKey::InputTerminalState || canopenAddr == DriveKey::OutputTerminalState)
        text = terminalStateText(strData);
    value->setText(text);
    // A failed read still shows its text, but in red. Setting the colour also ends the grey left
    // by a dropped link.
    value->setForeground(QBrush(isSuccess ? Qt::black : Qt::red));
}

void MonitorTableView::showEvent(QShowEvent *event)
{
    MyTableView::showEvent(event);
    // Rows edited while the view was hidden were not registered, so the run is rebuilt from the
    // rows here.
    reregisterRun();
    fitNameColumn();
}

// A hidden list is not polled. The rows stay, and showEvent registers them again.
void MonitorTableView::hideEvent(QHideEvent *event)
{
    unregisterRun();
    MyTableView::hideEvent(event);
}
