/*
 * Lets the user pick and order drive parameters: the left table offers the keys found in the drive
 * model's D00 folder, the right one shows the chosen keys in order. The key list m_selected is the
 * source for both; a row box, a header box or a dragged row changes it first, then the right table
 * is rebuilt and boxes are set to match. Rows lead back to keys through data stored on their
 * function code cell. The constructor loads the left table, so the present choice is passed with
 * setSelectedAddresses afterwards. The snapshot taken there serves to undo changes and to detect
 * them on closing.
 */
#include "selectaddrdialog.h"
#include "ui_selectaddrdialog.h"

#include "dat.h"
#include "dataconvert.h"
#include "gvar.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "mytableview.h"
#include "parameterwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTimer>

namespace {

const int kCheckColumn = 0;
const int kFuncCodeColumn = 1;
const int kNameColumn = 2;
const int kCheckColumnWidth = 30;

// A chosen key without a dictionary record stays in m_selected but gets no row, so row numbers and
// list positions can differ.
bool hasRecord(uint key)
{
    return Dat::instance()->records.contains(key);
}

} // namespace

SelectAddrDialog::SelectAddrDialog(QWidget *parent)
    : QDialog(parent),
      ui(new Ui::SelectAddrDialog),
      m_d00Model(new QStandardItemModel(this)),
      m_selectedModel(new QStandardItemModel(this)),
      m_d00HeaderCheckBox(new QCheckBox(this)),
      m_selectedHeaderCheckBox(new QCheckBox(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->tableViewSelected->setRowMoveEnabled(true);
    // The order matters: loading places check boxes on cells, which needs the models set on the
    // views, and initHeaderCheckBoxes replaces the resize mode that initTables gives the first
    // column.
    initTables();
    connectSignals();
    loadD00Addresses();
    initHeaderCheckBoxes();
}

SelectAddrDialog::~SelectAddrDialog()
{
    // Hiding the dialog during the base destructor resizes the headers; their
    // signals must not reach this half-destroyed object.
    disconnect(ui->tableViewD00->horizontalHeader(), nullptr, this, nullptr);
    disconnect(ui->tableViewSelected->horizontalHeader(), nullptr, this, nullptr);
    delete ui;
    // updateHeaderCheckBoxPosition tests this pointer and returns when it is null.
    ui = nullptr;
}

MyTableView *SelectAddrDialog::d00Table() const
{
    return ui->tableViewD00;
}

MyTableView *SelectAddrDialog::selectedTable() const
{
    return ui->tableViewSelected;
}

// The drive model is read at each call. With base "/app/sys/parameters" and model "M1" the result
// is "/app/sys/parameters/M1/D/D00".
QString SelectAddrDialog::d00FolderPath()
{
    return ParameterWidget::parametersBaseDir() + QLatin1Char('/') + GVar::instance()->driveModel
           + QStringLiteral("/D/D00");
}

// Takes the list as both working copy and snapshot, so the dialog starts out unmodified. The left
// rows must already be loaded, since their boxes are ticked here by looking up each row's key.
void SelectAddrDialog::setSelectedAddresses(const QList<uint> &addresses)
{
    m_selected = addresses;
    m_initialSelected = addresses;
    rebuildSelectedTable();
    updateD00CheckBoxes();
    updateHeaderCheckBoxStates();
}

void SelectAddrDialog::setHeaderLabels(QStandardItemModel *model)
{
    // The first label stays empty because the header check box lies over that section.
    model->setHorizontalHeaderLabels({QString(), tr("Func Code"), tr("Name")});
}

void SelectAddrDialog::initTables()
{
    // Labels go first: they give the empty models their three columns, and the resize modes below
    // can be set only on sections that exist.
    setHeaderLabels(m_d00Model);
    setHeaderLabels(m_selectedModel);
    for (MyTableView *table : {ui->tableViewD00, ui->tableViewSelected}) {
        table->setModel(table == ui->tableViewD00 ? m_d00Model : m_selectedModel);
        QHeaderView *header = table->horizontalHeader();
        header->setSectionResizeMode(kCheckColumn, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(kFuncCodeColumn, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

void SelectAddrDialog::connectSignals()
{
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &SelectAddrDialog::onOKClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &SelectAddrDialog::onCancelClicked);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this,
            &SelectAddrDialog::changeLanguage, Qt::UniqueConnection);
    connect(ui->tableViewSelected, &MyTableView::sigRowMoved, this,
            &SelectAddrDialog::moveSelectedRow);
    // The left box can be partially checked, which Qt counts as checked, so toggled would stay
    // silent when a click moves it from partial to checked; stateChanged reports that step. The
    // right box has two states, so toggled is enough for it.
    connect(m_d00HeaderCheckBox, &QCheckBox::stateChanged, this,
            &SelectAddrDialog::onD00HeaderCheckBoxStateChanged);
    connect(m_selectedHeaderCheckBox, &QCheckBox::toggled, this,
            &SelectAddrDialog::onSelectedHeaderCheckBoxChanged);
}

// Builds the three cells of a row; the model that receives them through appendRow owns them. The
// first cell is an empty place for the check box widget. Callers test hasRecord beforehand.
QList<QStandardItem *> SelectAddrDialog::makeRow(uint key) const
{
    const DatRecord record = Dat::instance()->record(key);
    auto *check = new QStandardItem;
    auto *funcCode = new QStandardItem(record.FuncCode);
    funcCode->setTextAlignment(Qt::AlignCenter);
    // keyOfRow reads the key back from this role, so the displayed text is free to change.
    funcCode->setData(key, Qt::UserRole);
    auto *name = new QStandardItem(Dat::instance()->localizedName(key));
    name->setTextAlignment(Qt::AlignCenter);
    const QList<QStandardItem *> row{check, funcCode, name};
    for (QStandardItem *item : row)
        item->setEditable(false);
    return row;
}

// Gives 0 when the row has no function code cell; changeLanguage skips such rows.
uint SelectAddrDialog::keyOfRow(const QStandardItemModel *model, int row) const
{
    const QStandardItem *item = model->item(row, kFuncCodeColumn);
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

QList<uint> SelectAddrDialog::d00Keys() const
{
    QList<uint> keys;
    for (int row = 0; row < m_d00Model->rowCount(); ++row)
        keys << keyOfRow(m_d00Model, row);
    return keys;
}

// Refills the left table from the parameter files, one row per address entry that parses and has a
// record. New boxes start unchecked whatever m_selected holds; updateD00CheckBoxes brings them in
// step.
void SelectAddrDialog::loadD00Addresses()
{
    m_d00Model->removeRows(0, m_d00Model->rowCount());

    const QString folder = d00FolderPath();
    const QDir dir(folder);
    if (!dir.exists()) {
        MyMessageBox::warning(this, tr("Warning"),
                                  tr("D00 directory not found: %1").arg(dir.absolutePath()));
        return;
    }

    QStringList names;
    const QStringList listed = dir.entryList({QStringLiteral("*.ini")}, QDir::Files,
                                             QDir::Name | QDir::IgnoreCase);
    for (const QString &name : listed) {
        // The folder's own descriptor is not a parameter file; it is left out whatever the letter
        // case of its name.
        if (name.toLower() != QLatin1String("property.ini"))
            names << name;
    }
    const QStringList ordered = ParameterWidget::orderEntries(
        names, [&dir](const QString &name) { return dir.absoluteFilePath(name); });

    for (const QString &name : ordered) {
        for (const QString &value : ParameterWidget::addressEntries(dir.absoluteFilePath(name))) {
            uint key = 0;
            if (!DataConvert::parseHexKey(value, &key)) {
                qDebug().noquote() << QStringLiteral("无效的地址格式：") + value;
                continue;
            }
            if (!hasRecord(key))
                continue;
            // The count before appending is the index of the new row: with 4 rows present, the new
            // one is row 4. The box can be placed only after appendRow, when that index is valid,
            // and the view then owns it.
            const int row = m_d00Model->rowCount();
            m_d00Model->appendRow(makeRow(key));
            auto *box = new QCheckBox;
            ui->tableViewD00->setIndexWidget(m_d00Model->index(row, kCheckColumn), box);
            // The slot keeps the row number, not the key. That holds because rows are only
            // appended here and a reload removes them all, boxes included; removing or sorting
            // single rows would make the numbers stale.
            connect(box, &QCheckBox::toggled, this,
                    [this, row](bool checked) { onD00CheckBoxChanged(row, checked); });
        }
    }
    updateHeaderCheckBoxStates();
}

void SelectAddrDialog::rebuildSelectedTable()
{
    // Removing rows only schedules the deletion of their check boxes, so this
    // is safe from inside a check box's own signal.
    m_selectedModel->removeRows(0, m_selectedModel->rowCount());
    // List order becomes row order. Rebuilding everything also renews the row numbers held by the
    // box slots, which a removal or a move would otherwise leave wrong.
    for (uint key : qAsConst(m_selected)) {
        if (!hasRecord(key))
            continue;
        const int row = m_selectedModel->rowCount();
        m_selectedModel->appendRow(makeRow(key));
        auto *box = new QCheckBox;
        // Checked before the connection is made, so filling the table does not call
        // onSelectedCheckBoxChanged.
        box->setChecked(true);
        ui->tableViewSelected->setIndexWidget(m_selectedModel->index(row, kCheckColumn), box);
        connect(box, &QCheckBox::toggled, this,
                [this, row](bool checked) { onSelectedCheckBoxChanged(row, checked); });
    }
}

void SelectAddrDialog::updateD00CheckBoxes()
{
    for (int row = 0; row < m_d00Model->rowCount(); ++row) {
        auto *box = qobject_cast<QCheckBox *>(
            ui->tableViewD00->indexWidget(m_d00Model->index(row, kCheckColumn)));
        if (!box)
            continue;
        // With signals on, each box that changes here would run onD00CheckBoxChanged and rebuild
        // the right table in the middle of the loop.
        const bool blocked = box->blockSignals(true);
        box->setChecked(m_selected.contains(keyOfRow(m_d00Model, row)));
        box->blockSignals(blocked);
    }
}

// Derives both header boxes from m_selected. With 5 left rows, 2 chosen gives partial, 5 checked
// and 0 unchecked; an empty left table gives unchecked. The right box is checked as soon as
// anything is chosen, even a key without a row.
void SelectAddrDialog::updateHeaderCheckBoxStates()
{
    {
        // Unblocked, setting the partial state would enter onD00HeaderCheckBoxStateChanged, which
        // turns it into unchecked. The previous blocking state is restored afterwards, so nested
        // blocking survives.
        const bool blocked = m_d00HeaderCheckBox->blockSignals(true);
        const int rows = m_d00Model->rowCount();
        int chosen = 0;
        for (int row = 0; row < rows; ++row) {
            if (m_selected.contains(keyOfRow(m_d00Model, row)))
                ++chosen;
        }
        if (rows > 0 && chosen > 0 && chosen < rows) {
            // From the partial state a click leads on to checked, which chooses all offered keys.
            // The other branch switches the third state off, so a click there simply flips the
            // box.
            m_d00HeaderCheckBox->setTristate(true);
            m_d00HeaderCheckBox->setCheckState(Qt::PartiallyChecked);
        } else {
            m_d00HeaderCheckBox->setTristate(false);
            m_d00HeaderCheckBox->setCheckState(rows > 0 && chosen == rows ? Qt::Checked
                                                                         : Qt::Unchecked);
        }
        m_d00HeaderCheckBox->blockSignals(blocked);
    }
    const bool blocked = m_selectedHeaderCheckBox->blockSignals(true);
    m_selectedHeaderCheckBox->setChecked(!m_selected.isEmpty());
    m_selectedHeaderCheckBox->blockSignals(blocked);
}

void SelectAddrDialog::onOKClicked()
{
    accept();
}

void SelectAddrDialog::onCancelClicked()
{
    // Restored before reject, so the selection is back to the one passed in when the dialog
    // finishes.
    m_selected = m_initialSelected;
    reject();
}

void SelectAddrDialog::onD00CheckBoxChanged(int row, bool checked)
{
    const uint key = keyOfRow(m_d00Model, row);
    if (checked) {
        if (!m_selected.contains(key))
            m_selected.append(key);
    } else {
        m_selected.removeAll(key);
    }
    rebuildSelectedTable();
    updateHeaderCheckBoxStates();
}

void SelectAddrDialog::onSelectedCheckBoxChanged(int row, bool checked)
{
    // Boxes in this table are created checked, so the change that matters is an uncheck, which
    // drops the key and its row.
    if (checked)
        return;
    m_selected.removeAll(keyOfRow(m_selectedModel, row));
    rebuildSelectedTable();
    updateD00CheckBoxes();
    updateHeaderCheckBoxStates();
}

// Adds or removes the left table's keys and leaves other chosen keys alone. With 9, 2 chosen and
// 1, 2, 3 offered, choosing gives 9, 2, 1, 3: present keys keep their place, new ones follow in
// table order. Removing then leaves 9.
void SelectAddrDialog::setAllOffered(bool choose)
{
    const QList<uint> offered = d00Keys();
    for (uint key : offered) {
        if (choose) {
            if (!m_selected.contains(key))
                m_selected.append(key);
        } else {
            m_selected.removeAll(key);
        }
    }
}

void SelectAddrDialog::onD00HeaderCheckBoxChanged(bool checked)
{
    onD00HeaderCheckBoxStateChanged(checked ? Qt::Checked : Qt::Unchecked);
}

void SelectAddrDialog::onD00HeaderCheckBoxStateChanged(int state)
{
    if (state == Qt::Checked)
        setAllOffered(true);
    else if (state == Qt::Unchecked)
        setAllOffered(false);
    updateD00CheckBoxes();
    rebuildSelectedTable();

    // Both boxes are set silently, since their slots would change the selection or rebuild the
    // tables again.
    const bool leftBlocked = m_d00HeaderCheckBox->blockSignals(true);
    const bool rightBlocked = m_selectedHeaderCheckBox->blockSignals(true);
    m_d00HeaderCheckBox->setTristate(false);
    m_d00HeaderCheckBox->setCheckState(state == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    m_selectedHeaderCheckBox->setChecked(!m_selected.isEmpty());
    m_selectedHeaderCheckBox->blockSignals(rightBlocked);
    m_d00HeaderCheckBox->blockSignals(leftBlocked);
}

void SelectAddrDialog::onSelectedHeaderCheckBoxChanged(bool checked)
{
    // A click on the unchecked box of an empty selection must not leave it
    // checked, so a check only puts the box back in step with the selection.
    if (!checked)
        m_selected.clear();
    rebuildSelectedTable();
    updateD00CheckBoxes();
    updateHeaderCheckBoxStates();
}

// The target is the gap the row is dropped into: the row it goes before, or the row count for the
// end. Take A, B, X, C where X has no record: the rows map to positions 0, 1, 3. Dropping row 0 at
// target 2 gives source 0, target 3 and final position 2, so the list becomes B, X, A, C.
void SelectAddrDialog::moveSelectedRow(int sourceRowIndex, int targetRowIndex)
{
    // Rows show only the chosen keys that the dictionary holds; map row
    // positions to positions in the selection so a key without a row is
    // never moved in place of the dragged one.
    QList<int> rowToIndex;
    for (int i = 0; i < m_selected.size(); ++i) {
        if (hasRecord(m_selected.at(i)))
            rowToIndex << i;
    }
    const int rows = rowToIndex.size();
    if (sourceRowIndex == targetRowIndex || sourceRowIndex < 0 || sourceRowIndex >= rows
        || targetRowIndex < 0 || targetRowIndex > rows)
        return;
    const int n = m_selected.size();
    const int source = rowToIndex.at(sourceRowIndex);
    const int target = targetRowIndex == rows ? n : rowToIndex.at(targetRowIndex);
    if (source == target)
        return;
    // Taking the key out shifts later ones up by one, so a downward move ends one position before
    // its target.
    const int finalIndex = qBound(0, source < target ? target - 1 : target, n - 1);
    m_selected.move(source, finalIndex);

    rebuildSelectedTable();
    // Back from list position to row by counting the keys with records before it. In the example B
    // counts and X does not, so A is selected in row 1.
    int finalRow = 0;
    for (int i = 0; i < finalIndex; ++i) {
        if (hasRecord(m_selected.at(i)))
            ++finalRow;
    }
    const QModelIndex index = m_selectedModel->index(finalRow, kFuncCodeColumn);
    ui->tableViewSelected->scrollTo(index, QAbstractItemView::EnsureVisible);
    ui->tableViewSelected->setCurrentIndex(index);
}

void SelectAddrDialog::initHeaderCheckBoxes()
{
    struct Pair
    {
        MyTableView *table;
        QCheckBox *box;
        QWidget **holder;
    };
    const Pair pairs[] = {{ui->tableViewD00, m_d00HeaderCheckBox, &m_d00HeaderHolder},
                          {ui->tableViewSelected, m_selectedHeaderCheckBox,
                           &m_selectedHeaderHolder}};
    for (const Pair &pair : pairs) {
        QHeaderView *header = pair.table->horizontalHeader();
        // A fixed width replaces the fit to contents from initTables, which knows nothing of the
        // widget lying over the header.
        header->setSectionResizeMode(kCheckColumn, QHeaderView::Fixed);
        // The style's minimum section size may exceed the box column's width.
        header->setMinimumSectionSize(qMin(header->minimumSectionSize(), kCheckColumnWidth));
        header->resizeSection(kCheckColumn, kCheckColumnWidth);
        // The header owns the holder, and adding the box to the layout moves the box from the
        // dialog into the holder.
        auto *holder = new QWidget(header);
        auto *layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        layout->addWidget(pair.box);
        *pair.holder = holder;
        connect(header, &QHeaderView::geometriesChanged, this,
                &SelectAddrDialog::updateHeaderCheckBoxPosition);
        connect(header, &QHeaderView::sectionResized, this,
                &SelectAddrDialog::updateHeaderCheckBoxPosition);
    }
    // Places the holders once after the event loop has run, even if neither header reports a
    // change by then.
    QTimer::singleShot(100, this, &SelectAddrDialog::updateHeaderCheckBoxPosition);
}

void SelectAddrDialog::placeHolder(QWidget *holder, MyTableView *table)
{
    if (!holder)
        return;
    QHeaderView *header = table->horizontalHeader();
    // The position is relative to the visible part of the header; it is negative when the column
    // is scrolled off to the left or missing, and the holder then stays as it was.
    const int x = header->sectionViewportPosition(kCheckColumn);
    if (x < 0)
        return;
    holder->setGeometry(x, 0, header->sectionSize(kCheckColumn), header->height());
    holder->show();
}

void SelectAddrDialog::updateHeaderCheckBoxPosition()
{
    if (!ui)
        return;
    placeHolder(m_d00HeaderHolder, ui->tableViewD00);
    placeHolder(m_selectedHeaderHolder, ui->tableViewSelected);
}

// Asks only when the selection differs from the snapshot. The comparison includes order, so a mere
// reordering counts as a change, while moving a row away and back does not.
void SelectAddrDialog::closeEvent(QCloseEvent *event)
{
    if (m_selected == m_initialSelected) {
        QDialog::closeEvent(event);
        return;
    }
    const QMessageBox::StandardButton answer = MyMessageBox::question(
        this, tr("Save Changes"),
        tr("The selected addresses have been modified. Do you want to save the changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    switch (answer) {
    case QMessageBox::Save:
        accept();
        event->accept();
        break;
    case QMessageBox::Discard:
        m_selected = m_initialSelected;
        reject();
        event->accept();
        break;
    // Cancel keeps the dialog open with the edited selection intact.
    default:
        event->ignore();
        break;
    }
}

void SelectAddrDialog::changeLanguage()
{
    setWindowTitle(tr("Select Func Code"));
    ui->label->setText(tr("Func Code"));
    ui->label_2->setText(tr("Selected Func Code"));
    ui->pushButtonCancel->setText(tr("Cancel"));
    ui->pushButtonOK->setText(tr("OK"));
    setHeaderLabels(m_d00Model);
    setHeaderLabels(m_selectedModel);
    // Names are replaced in the existing cells rather than by a rebuild, so the check boxes and
    // the row numbers in their slots stay valid.
    for (QStandardItemModel *model : {m_d00Model, m_selectedModel}) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const uint key = keyOfRow(model, row);
            QStandardItem *name = model->item(row, kNameColumn);
            if (key != 0 && name)
                name->setText(Dat::instance()->localizedName(key));
        }
    }
}
