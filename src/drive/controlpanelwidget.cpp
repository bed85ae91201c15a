/*
 * Runs the panel from which an operator commands the drive, edits four parameters and assigns,
 * simulates and watches its terminals. Values from the drive arrive through
 * MySubject::sigUpdateData, and each receiving slot here picks out its own addresses to set lamps
 * or hide rows. User actions go the other way: they end as GVar::writeData calls, made only while
 * isConnected() holds. A lost link comes back through updateConnectionState, which disables the
 * controls, turns the lamps off and drops queued commands. The polling lists in GVar are shared,
 * so every change to them here is made under its spinLock.
 */
#include "controlpanelwidget.h"
#include "ui_controlpanelwidget.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "drivefunctionkeys.h"
#include "gvar.h"
#include "monitortableview.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "myobserver.h"
#include "mysubject.h"
#include "nowheelcombobox.h"

#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QToolButton>

#include <atomic>

namespace {

// Null until the first call of instance(). The pointer is published with release ordering, so a
// thread that loads it with acquire sees a fully constructed panel.
std::atomic<ControlPanelWidget *> s_instance{nullptr};

// Rows 0 to 5 are the inputs DI1 to DI6 and rows 6 to 9 the outputs. The row number also indexes
// m_lamps and gives the offset of a terminal's function key, so rows can't be reordered on their
// own.
constexpr int kTerminalRows = 10;
constexpr int kFirstOutputRow = 6;
constexpr int kLastFiveDiRow = 4; // rows 0-4 share one simulation key
constexpr int kDi6Row = 5;

// The function key of a terminal row and the key whose option list it offers.
uint functionKeyOfRow(int row)
{
    // Row 3 gives 0x208800 + 3 = 0x208803 (DI4); row 8 gives 0x208A00 + 2 = 0x208A02 (RELAY).
    return row < kFirstOutputRow ? DriveKey::DiFunctionBase + uint(row)
                                 : DriveKey::DoFunctionBase + uint(row - kFirstOutputRow);
}

uint optionKeyOfRow(int row)
{
    // The six inputs share one list; each output has its own.
    return row < kFirstOutputRow ? uint(DriveKey::DiFunctionBase) : functionKeyOfRow(row);
}

// Indexed by row - kFirstOutputRow, so it needs one entry for each of the four output rows.
const char *const kOutputNames[] = {"DO1", "DO2", "RELAY", "RELAY1"};

// What the main window takes beside the bottom panel: its margins and the
// panel's border.
constexpr int kRoomAroundPanel = 12;

const QString kTableFontFamily = QStringLiteral("Microsoft YaHei");
const QString kLampOff = QStringLiteral(":/Pictures/big_gray.png");
const QString kLampOn = QStringLiteral(":/Pictures/big_green.png");
const QString kSimulationStyle = QStringLiteral(
    "QToolButton { background-color: lightgray; border: 1px solid gray; padding: 2px; }"
    "QToolButton:checked { background-color: lightgreen; border: 1px solid green; }");

// Asked before an option list is fetched, so that a key missing from the dictionary leaves its
// combo box as it is.
bool hasRecord(uint key)
{
    return Dat::instance()->records.contains(key);
}

} // namespace

ControlPanelWidget *ControlPanelWidget::instance()
{
    // Acquire pairs with the release half of the exchange below; this is the path taken by every
    // call after the first.
    ControlPanelWidget *existing = s_instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    ControlPanelWidget *created = new ControlPanelWidget;
    ControlPanelWidget *expected = nullptr;
    // If another caller published a panel in the meantime, the exchange fails and stores that
    // pointer in expected. The panel made here is then deleted and the published one returned, so
    // all callers share one object.
    if (s_instance.compare_exchange_strong(expected, created, std::memory_order_acq_rel))
        return created;
    delete created;
    return expected;
}

// The order matters. The grids must exist before bindParameterFields, whose last step measures and
// arranges them, and the terminal table must be filled before updateConnectionState, which walks
// the lamps and the list of widgets to enable or disable.
ControlPanelWidget::ControlPanelWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::ControlPanelWidget), m_monitorTable(new MonitorTableView(this))
{
    ui->setupUi(this);
    installFieldGrids();
    installMonitorTable();
    ui->groupBox_4->installEventFilter(this);
    initTerminalTable();
    connectSignals();
    bindParameterFields();
    updateConnectionState();
    registerMonitorKeys();
}

ControlPanelWidget::~ControlPanelWidget()
{
    delete ui;
}

void ControlPanelWidget::installMonitorTable()
{
    // Swaps the form's placeholder view for m_monitorTable at the same place in its layout.
    // Without a parent that has a layout nothing is replaced.
    QWidget *placeholder = ui->tableViewMonitoring;
    QWidget *holder = placeholder ? placeholder->parentWidget() : nullptr;
    QLayout *layout = holder ? holder->layout() : nullptr;
    if (!layout)
        return;
    layout->removeWidget(placeholder);
    placeholder->setParent(nullptr);
    placeholder->deleteLater();
    // The placeholder is destroyed once control returns to the event loop, so the form's pointer
    // is cleared rather than left dangling.
    ui->tableViewMonitoring = nullptr;
    layout->addWidget(m_monitorTable);
}

// Builds the cells of each row: column 0 the name, 1 the function list, 2 the simulation switch
// and 3 the lamp. Names are set here for the output rows only.
void ControlPanelWidget::initTerminalTable()
{
    QTableWidget *table = ui->tableWidgetTerminal;
    QHeaderView *header = table->horizontalHeader();
    header->setMinimumSectionSize(40);
    header->setDefaultSectionSize(80);
    header->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(25);

    QFont tableFont(kTableFontFamily);
    tableFont.setPointSize(11);
    table->setFont(tableFont);
    QFont headerFont = header->font();
    headerFont.setFamily(kTableFontFamily);
    headerFont.setBold(true);
    header->setFont(headerFont);
    fitTerminalColumns();

    GVar *g = GVar::instance();
    Dat *dat = Dat::instance();
    for (int row = 0; row < kTerminalRows; ++row) {
        if (row >= kFirstOutputRow)
            table->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(kOutputNames[row - kFirstOutputRow])));

        auto *combo = new NoWheelComboBox(table);
        QFont comboFont(kTableFontFamily);
        comboFont.setPointSize(11);
        combo->setFont(comboFont);
        const uint optionKey = optionKeyOfRow(row);
        if (hasRecord(optionKey))
            combo->addItems(dat->localizedOptions(optionKey));
        // Counted before the binding is attached, so the loop below can tell the dictionary's
        // options from what the binding adds. With 20 options and one unit item the count goes
        // from 21 back to 20.
        const int optionCount = combo->count();

        const uint functionKey = functionKeyOfRow(row);
        // The binder takes a line edit along with the combo box, but a table row shows only the
        // latter. The edit stays hidden and, as a child of the panel, is deleted with it.
        auto *lineEdit = new QLineEdit(this);
        lineEdit->hide();
        MyObserver::instance()->attach(functionKey, lineEdit, combo);
        // The binding appends the key's unit as an item; it is no function.
        while (combo->count() > optionCount)
            combo->removeItem(combo->count() - 1);
        {
            // The inner braces end the guard right after the append, so the lock isn't held while
            // the remaining widgets of the row are built.
            MySpinLockGuard guard(&g->spinLock);
            g->paramAddrList.append(functionKey);
        }
        table->setCellWidget(row, 1, combo);
        // activated: only the user's choice, never a value shown by the binding.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                [this, row](int) { onTerminalFunctionActivated(row); });

        // toggled also fires when code changes the switch, not just on a click, so a future
        // setChecked() on this button would write to the drive as well.
        auto *button = new QToolButton(table);
        button->setText(tr("OFF"));
        button->setCheckable(true);
        button->setStyleSheet(kSimulationStyle);
        table->setCellWidget(row, 2, button);
        connect(button, &QToolButton::toggled, this,
                [this, row](bool checked) { onSimulationToggled(row, checked); });

        // A cell widget is stretched over its whole cell; the container takes that stretch so that
        // the lamp keeps its 20 by 20 pixels in the centre.
        auto *container = new QWidget(table);
        auto *layout = new QHBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto *lamp = new QLabel(container);
        lamp->setFixedSize(20, 20);
        lamp->setScaledContents(true);
        layout->addWidget(lamp);
        table->setCellWidget(row, 3, container);

        m_connectionWidgets.append(combo);
        m_connectionWidgets.append(button);
        // Must come before setLamp, which finds the lamp by its position in this list. One lamp is
        // appended per row, in row order.
        m_lamps.append(lamp);
        setLamp(row, false);
    }
}

void ControlPanelWidget::fitTerminalColumns()
{
    // At least their header in the current language ("Simulation" is wider
    // than its switch).
    static const int widths[] = {70, 180, 50, 20};
    // Each column gets the larger of its fixed width and its title's: with a title of 82 pixels,
    // column 2 grows from 50 to 82. The last column is stretched by the header on top of that.
    QTableWidget *table = ui->tableWidgetTerminal;
    QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < 4 && column < table->columnCount(); ++column)
        table->setColumnWidth(column, qMax(widths[column], header->sectionSizeHint(column)));
}

void ControlPanelWidget::fitFieldLabels()
{
    // The labels are as wide as their text; their boxes grow with them.
    for (QLabel *label : {ui->label, ui->label_2, ui->label_3, ui->label_4}) {
        // A maximum width left from the form could hold the label below the width of its text. The
        // minimum then follows the text: 58 pixels plus 2 stays at the floor of 70, while 95 plus
        // 2 gives 97.
        label->setMaximumWidth(QWIDGETSIZE_MAX);
        label->setMinimumWidth(qMax(70, label->fontMetrics().horizontalAdvance(label->text()) + 2));
    }
    for (QWidget *box : {static_cast<QWidget *>(ui->groupBox), static_cast<QWidget *>(ui->groupBox_2)})
        box->setMaximumWidth(QWIDGETSIZE_MAX);
    // At 1366 pixels the watch list needs every pixel a unit box does not
    // fill; the spacer after the unit keeps the next label clear of it.
    for (QLabel *unit : {ui->labelTargetFreqUnit, ui->labelJogFreqUnit, ui->labelAccTime1Unit,
                         ui->labelDecTime1Unit})
        unit->setFixedWidth(unit->fontMetrics().horizontalAdvance(unit->text()) + 2);
    // A short panel takes its room from the spacers between the buttons and
    // from the terminal table, never from a button's text.
    for (QPushButton *button : ui->groupBox_3->findChildren<QPushButton *>())
        button->setMinimumWidth(qMax(120, button->sizeHint().width()));

    // Comes last because the widths set above decide whether two fields still fit side by side.
    fitFieldRowsToScreen();
}

void ControlPanelWidget::fitFieldRowsToScreen()
{
    // Where the two fields of a group side by side would make the panel
    // wider than the screen (long texts, a screen of more than 96 dots per
    // inch), the second goes below the first: the main window never grows
    // past the screen's edge (nor past a width it was already given).
    // Measured polished, as shown (bold headers).
    QScreen *shownOn = screen();
    // m_arrangingFields keeps a call that arises while the fields are being moved from starting a
    // second arrangement inside the first. Without field groups there is nothing to arrange.
    if (!shownOn || m_fieldGroups.isEmpty() || m_arrangingFields)
        return;
    m_arrangingFields = true;
    ensurePolished();
    int room = shownOn->availableGeometry().width();
    // Inside a main window already wider than the screen, that width counts: a 1366 pixel screen
    // and a 1600 pixel window give a room of 1600.
    if (window() != this)
        room = qMax(room, window()->width());
    // Size hints are cached by the layouts. The children and the panel's own layout are
    // invalidated first, otherwise the result could still describe the previous arrangement.
    const auto panelWidth = [this] {
        for (QWidget *part : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            part->updateGeometry();
        layout()->invalidate();
        return layout()->totalMinimumSize().width();
    };
    // One row is tried first whatever the present state, since only that width answers the
    // question; this is also how stacked fields return to one row. With a room of 1366 the limit
    // is 1354: a panel of 1354 stays in one row and one of 1355 is stacked.
    arrangeFieldRows(false);
    const bool stacked = panelWidth() > room - kRoomAroundPanel;
    if (stacked)
        arrangeFieldRows(true);
    // Remembered for resizeEvent, which measures again only while the fields are stacked.
    m_fieldsStacked = stacked;
    m_arrangingFields = false;
}

bool ControlPanelWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The watch list asks for more room once it shows more values or texts.
    if (watched == ui->groupBox_4 && event->type() == QEvent::LayoutRequest)
        fitFieldRowsToScreen();
    // The filter only observes; the event still goes on to the box, which needs it for its own
    // layout.
    return QWidget::eventFilter(watched, event);
}

void ControlPanelWidget::resizeEvent(QResizeEvent *event)
{
    // Height changes don't matter here, and fields in one row are left alone: a change of label
    // texts or a layout request of the watch list measures those again.
    QWidget::resizeEvent(event);
    // A window made wider than the screen (or back) has other room.
    if (event->size().width() != event->oldSize().width() && m_fieldsStacked)
        fitFieldRowsToScreen();
}

void ControlPanelWidget::installFieldGrids()
{
    // The form lays each group's two fields out in one row; a grid can also
    // put them in two.
    const QList<QPair<QGroupBox *, QList<QWidget *>>> groups = {
        {ui->groupBox,
         {ui->label, ui->lineEditTargetFreq, ui->comboBoxTargetFreq, ui->labelTargetFreqUnit, ui->label_2,
          ui->lineEditJogFreq, ui->comboBoxJogFreq, ui->labelJogFreqUnit}},
        {ui->groupBox_2,
         {ui->label_3, ui->lineEditAccTime1, ui->comboBoxAccTime1, ui->labelAccTime1Unit, ui->label_4,
          ui->lineEditDecTime1, ui->comboBoxDecTime1, ui->labelDecTime1Unit}},
    };
    for (const auto &group : groups) {
        // Margins and spacing are read before the form's layout is deleted. The deletion has to
        // precede the grid, because a widget holds one layout at a time; the field widgets survive
        // it as children of the box.
        QLayout *row = group.first->layout();
        const QMargins margins = row ? row->contentsMargins() : QMargins(1, 1, 1, 1);
        const int spacing = row ? row->spacing() : 1;
        delete row;
        auto *grid = new QGridLayout(group.first);
        grid->setContentsMargins(margins);
        grid->setHorizontalSpacing(spacing);
        grid->setVerticalSpacing(2);
        FieldGroup fields;
        fields.box = group.first;
        // Each list holds two fields of four widgets in the order label, line edit, combo box,
        // unit. arrangeFieldRows places them by that position.
        fields.first = group.second.mid(0, 4);
        fields.second = group.second.mid(4, 4);
        m_fieldGroups.append(fields);
    }
    arrangeFieldRows(false);
}

void ControlPanelWidget::arrangeFieldRows(bool stacked)
{
    for (const FieldGroup &fields : qAsConst(m_fieldGroups)) {
        auto *grid = qobject_cast<QGridLayout *>(fields.box->layout());
        if (!grid)
            continue;
        // Takes every item out of the grid before placing the widgets anew. Deleting a layout item
        // leaves its widget alive.
        while (QLayoutItem *item = grid->takeAt(0))
            delete item;
        // Stretches and minimum widths outlast the items, so those of the other arrangement are
        // reset. Ten columns cover the widest case: four widgets, a gap, four widgets and the
        // stretching column.
        for (int column = 0; column < 10; ++column) {
            grid->setColumnStretch(column, 0);
            grid->setColumnMinimumWidth(column, 0);
        }
        for (int i = 0; i < fields.first.size(); ++i)
            grid->addWidget(fields.first.at(i), 0, i);
        // A small gap sets the second field apart from the first one's unit.
        const int secondColumn = stacked ? 0 : fields.first.size() + 1;
        if (!stacked)
            grid->setColumnMinimumWidth(fields.first.size(), 2);
        // Side by side, the first field takes columns 0 to 3, the gap is column 4 and the second
        // field takes columns 5 to 8 of row 0. Stacked, the second field takes columns 0 to 3 of
        // row 1.
        for (int i = 0; i < fields.second.size(); ++i)
            grid->addWidget(fields.second.at(i), stacked ? 1 : 0, secondColumn + i);
        // One empty column after the fields (9 side by side, 4 stacked) takes the spare width, so
        // the fields stay together at the start of the row.
        grid->setColumnStretch(stacked ? fields.first.size() : secondColumn + fields.second.size(), 1);
        fields.box->updateGeometry();
    }
}

// Puts the option lists into the current language. The selection is carried over by index, since
// the text itself changes.
void ControlPanelWidget::refillTerminalFunctions()
{
    QTableWidget *table = ui->tableWidgetTerminal;
    Dat *dat = Dat::instance();
    for (int row = 0; row < kTerminalRows && row < table->rowCount(); ++row) {
        auto *combo = qobject_cast<NoWheelComboBox *>(table->cellWidget(row, 1));
        const uint optionKey = optionKeyOfRow(row);
        if (!combo || !hasRecord(optionKey))
            continue;
        const int index = combo->currentIndex();
        combo->clear();
        combo->addItems(dat->localizedOptions(optionKey));
        // Neither clear() nor setCurrentIndex() emits activated, so a refill doesn't reach
        // onTerminalFunctionActivated. An index beyond a shorter list is not restored.
        if (index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
    }
}

void ControlPanelWidget::connectSignals()
{
    MySubject *subject = MySubject::instance();
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this,
            &ControlPanelWidget::changeLanguage, Qt::UniqueConnection);
    connect(subject, &MySubject::sigUpdateData, m_monitorTable,
            &MonitorTableView::onValueDispatched, Qt::UniqueConnection);
    connect(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged, this,
            &ControlPanelWidget::updateConnectionState, Qt::UniqueConnection);
    // The signal carries every dispatched value, so both slots compare the address first and
    // ignore what isn't theirs.
    connect(subject, &MySubject::sigUpdateData, this, &ControlPanelWidget::updateTerminalIndicators);
    connect(subject, &MySubject::sigUpdateData, this, &ControlPanelWidget::onDriveModelReceived);

    const uint command = DriveKey::ControlCommand;
    // Makes a slot for one fixed command value. The inner lambda holds copies of the key and the
    // value, since it runs long after this function has returned.
    auto writes = [this, command](ushort value) {
        return [this, command, value]() { writeMotorCommand(command, value); };
    };
    connect(ui->pushButtonForwardRun, &QPushButton::clicked, this, writes(ControlCommand::ForwardRun));
    connect(ui->pushButtonReverseRun, &QPushButton::clicked, this, writes(ControlCommand::ReverseRun));
    // Jogging lasts as long as the button is held: pressing queues the jog command and releasing
    // queues a deceleration stop. The run buttons act on the completed click instead.
    connect(ui->pushButtonForwardJog, &QPushButton::pressed, this, writes(ControlCommand::ForwardJog));
    connect(ui->pushButtonForwardJog, &QPushButton::released, this, writes(ControlCommand::DecStop));
    connect(ui->pushButtonReverseJog, &QPushButton::pressed, this, writes(ControlCommand::ReverseJog));
    connect(ui->pushButtonReverseJog, &QPushButton::released, this, writes(ControlCommand::DecStop));
    connect(ui->pushButtonDecStop, &QPushButton::clicked, this, writes(ControlCommand::DecStop));
    connect(ui->pushButtonFreeStop, &QPushButton::clicked, this, writes(ControlCommand::CoastStop));
    connect(ui->pushButtonFaultReset, &QPushButton::clicked, this, writes(ControlCommand::FaultReset));
    connect(ui->pushButtonParameterInit, &QPushButton::clicked, this,
            &ControlPanelWidget::onParameterInitClicked);
}

void ControlPanelWidget::bindParameterFields()
{
    struct Field
    {
        uint key;
        QLineEdit *lineEdit;
        QComboBox *comboBox;
        QLabel *label;
    };
    const Field fields[] = {
        {DriveKey::TargetFrequency, ui->lineEditTargetFreq, ui->comboBoxTargetFreq, ui->label},
        {DriveKey::JogFrequency, ui->lineEditJogFreq, ui->comboBoxJogFreq, ui->label_2},
        {DriveKey::AccTime1, ui->lineEditAccTime1, ui->comboBoxAccTime1, ui->label_3},
        {DriveKey::DecTime1, ui->lineEditDecTime1, ui->comboBoxDecTime1, ui->label_4},
    };
    GVar *g = GVar::instance();
    // Binds each field's widgets to its key and adds the key to the shared parameter list, as
    // initTerminalTable does for the terminal functions.
    for (const Field &field : fields) {
        MyObserver::instance()->attach(field.key, field.lineEdit, field.comboBox);
        {
            MySpinLockGuard guard(&g->spinLock);
            g->paramAddrList.append(field.key);
        }
        field.label->setToolTip(field.label->text());
    }
    // Called once all four fields are bound, so that the first measurement sees the widgets as the
    // binding left them.
    fitFieldLabels();
}

void ControlPanelWidget::registerMonitorKeys()
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    g->monitorAddrList.append(DriveKey::InputTerminalState);
    g->monitorAddrList.append(DriveKey::OutputTerminalState);
    // These two keys go to the front, and only if nobody has listed them yet. Starting from an
    // empty list the order becomes F01_22, F01_15, input state, output state.
    if (!g->monitorAddrList.contains(DriveKey::F01_15))
        g->monitorAddrList.prepend(DriveKey::F01_15);
    if (!g->monitorAddrList.contains(DriveKey::F01_22))
        g->monitorAddrList.prepend(DriveKey::F01_22);
}

bool ControlPanelWidget::isConnected() const
{
    return CommSettingDialog::instance()->connectionState == ConnectionState::Connected;
}

void ControlPanelWidget::writeMotorCommand(uint key, ushort value)
{
    // Disabling the buttons doesn't cover every case: the link can drop while the initialisation
    // question is still open, and its answer arrives here afterwards.
    if (!isConnected()) {
        qDebug() << "motor command not queued, drive not connected: key" << Qt::hex << key
                 << "value" << Qt::dec << value;
        return;
    }
    GVar::instance()->writeData(key, value);
}

// Takes the commands that act on the motor or on terminals out of the queue and reports them in
// one message. Pending writes of other keys, such as terminal functions, stay queued.
void ControlPanelWidget::discardQueuedMotorCommands()
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    // A terminal simulated from a click made before the loss would switch a
    // drive input long after anybody meant it, as a late run command would.
    QStringList discarded;
    for (const uint key : {uint(DriveKey::ControlCommand), uint(DriveKey::ParameterInit),
                           uint(DriveKey::DiSimulation1To5), uint(DriveKey::DiSimulation6),
                           uint(DriveKey::DoSimulation)}) {
        // Lookup, reading and removal happen under one hold of the lock, so all three concern the
        // same entry. The value is read before the removal because the name depends on it.
        if (!g->pendingWrites.contains(key))
            continue;
        const int value = g->pendingWrites.value(key);
        qDebug() << "queued motor command discarded after the link dropped: key" << Qt::hex << key
                 << "value" << Qt::dec << value;
        g->pendingWrites.remove(key);
        const QString name = commandName(key, value);
        // Both input simulation keys yield the same name, which should appear once. With all three
        // simulation keys pending the list reads "DI simulation, DO simulation".
        if (!discarded.contains(name))
            discarded.append(name);
    }
    // Nobody may believe that a run command or a terminal simulation
    // reached the drive.
    if (!discarded.isEmpty())
        emit sigCommandsDiscarded(
            tr("Link lost: %1 not sent to the drive").arg(discarded.join(QStringLiteral(", "))));
}

QString ControlPanelWidget::commandName(uint key, int value) const
{
    // The button's own caption names the command, so the message follows the current language.
    // text() returns a copy, so stripping the mnemonic marker leaves the button unchanged.
    auto text = [](const QPushButton *button) { return button->text().remove(QLatin1Char('&')); };
    switch (key) {
    case DriveKey::ControlCommand:
        switch (value) {
        case ControlCommand::ForwardRun: return text(ui->pushButtonForwardRun);
        case ControlCommand::ReverseRun: return text(ui->pushButtonReverseRun);
        case ControlCommand::ForwardJog: return text(ui->pushButtonForwardJog);
        case ControlCommand::ReverseJog: return text(ui->pushButtonReverseJog);
        case ControlCommand::DecStop: return text(ui->pushButtonDecStop);
        case ControlCommand::CoastStop: return text(ui->pushButtonFreeStop);
        case ControlCommand::FaultReset: return text(ui->pushButtonFaultReset);
        default: return tr("control command %1").arg(value);
        }
    case DriveKey::ParameterInit:
        return text(ui->pushButtonParameterInit);
    case DriveKey::DoSimulation:
        return tr("DO simulation");
    // Stands for the two input simulation keys. A key added to the caller's list needs its own
    // case, or it would be reported under this name.
    default:
        return tr("DI simulation");
    }
}

void ControlPanelWidget::onParameterInitClicked()
{
    // The two methods wear the labels of two accept-role standard buttons, in
    // the order they are offered.
    constexpr MyMessageBox::StandardButton Full = QMessageBox::Ok;
    constexpr MyMessageBox::StandardButton Partial = QMessageBox::Save;
    MyMessageBox::Request request;
    request.icon = QMessageBox::Warning;
    request.text = tr("Parameter Initialization");
    request.informativeText = tr("Please select initialization method:");
    request.buttons = Full | Partial | QMessageBox::Cancel;
    request.buttonTexts = {{Full, tr("Full Parameter Initialization")},
                           {Partial, tr("Partial Parameter Initialization")},
                           {QMessageBox::Cancel, tr("Cancel")}};
    // Return or Escape must never reset the drive's parameters.
    request.defaultButton = QMessageBox::Cancel;
    request.escapeButton = QMessageBox::Cancel;

    // Cancel, which Return and Escape also give, matches neither branch, so nothing is queued.
    // Full queues 2 and Partial 1 under ParameterInit.
    const MyMessageBox::StandardButton answer = MyMessageBox::ask(request);
    if (answer == Full)
        writeMotorCommand(DriveKey::ParameterInit, ParameterInitMode::Full);
    else if (answer == Partial)
        writeMotorCommand(DriveKey::ParameterInit, ParameterInitMode::Partial);
}

ushort ControlPanelWidget::terminalFunctionValue(const QString &text, int index)
{
    // "12: Jog" gives 12. "70000: x" at index 3 exceeds 16 bits and gives 3, and text without a
    // colon at index -1 gives 0. The full-width colon is looked for first, even when an ASCII one
    // stands before it.
    int colon = text.indexOf(QChar(0xFF1A));
    if (colon < 0)
        colon = text.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool ok = false;
        const uint number = text.left(colon).trimmed().toUInt(&ok, 10);
        if (ok && number <= 0xFFFF)
            return ushort(number);
    }
    return ushort(qMax(0, index));
}

void ControlPanelWidget::onTerminalFunctionActivated(int row)
{
    auto *combo = qobject_cast<QComboBox *>(ui->tableWidgetTerminal->cellWidget(row, 1));
    // Without a link the choice isn't queued; an empty list has no current index and is skipped
    // too.
    if (!combo || !isConnected() || combo->currentIndex() < 0)
        return;
    const ushort value = terminalFunctionValue(combo->currentText(), combo->currentIndex());
    GVar::instance()->writeData(functionKeyOfRow(row), value);
}

void ControlPanelWidget::onSimulationToggled(int row, bool checked)
{
    // The caption is set before the connection is checked, so it matches the switch even when
    // nothing is written.
    QTableWidget *table = ui->tableWidgetTerminal;
    if (auto *button = qobject_cast<QToolButton *>(table->cellWidget(row, 2)))
        button->setText(checked ? tr("ON") : tr("OFF"));
    if (!isConnected())
        return;

    // A row without a switch counts as off.
    auto isChecked = [table](int r) {
        auto *b = qobject_cast<QToolButton *>(table->cellWidget(r, 2));
        return b && b->isChecked();
    };
    GVar *g = GVar::instance();
    if (row <= kLastFiveDiRow) {
        // The five inputs share one key, so the whole group is written at each change. Each switch
        // is one decimal digit, DI1 being the units: DI1 and DI3 on give 101, and all five give
        // 11111, which fits 16 bits.
        uint value = 0;
        for (int r = 0, digit = 1; r <= kLastFiveDiRow; ++r, digit *= 10)
            value += isChecked(r) ? uint(digit) : 0u;
        g->writeData(DriveKey::DiSimulation1To5, ushort(value));
    } else if (row == kDi6Row) {
        g->writeData(DriveKey::DiSimulation6, isChecked(kDi6Row) ? 1 : 0);
    } else {
        // Same decimal coding for the four outputs, DO1 being the units: DO1 and RELAY1 on give
        // 1001.
        uint value = 0;
        for (int r = kFirstOutputRow, digit = 1; r < kTerminalRows; ++r, digit *= 10)
            value += isChecked(r) ? uint(digit) : 0u;
        g->writeData(DriveKey::DoSimulation, ushort(value));
    }
}

void ControlPanelWidget::setLamp(int row, bool on)
{
    // value() yields null for a row without a lamp. On a new lamp "lit" is not yet valid, so the
    // first call sets a picture even for the off state.
    QLabel *lamp = m_lamps.value(row);
    // Terminal states arrive many times a second and seldom change.
    if (!lamp || (lamp->property("lit").isValid() && lamp->property("lit").toBool() == on))
        return;
    lamp->setPixmap(QPixmap(on ? kLampOn : kLampOff));
    // The state itself, readable without comparing pictures.
    lamp->setProperty("lit", on);
}

void ControlPanelWidget::updateConnectionState()
{
    const bool connected = isConnected();
    const QList<QPushButton *> buttons{ui->pushButtonForwardRun, ui->pushButtonReverseRun,
                                       ui->pushButtonForwardJog, ui->pushButtonReverseJog,
                                       ui->pushButtonDecStop,    ui->pushButtonFreeStop,
                                       ui->pushButtonParameterInit, ui->pushButtonFaultReset};
    for (QPushButton *button : buttons)
        button->setEnabled(connected);
    for (QWidget *widget : qAsConst(m_connectionWidgets))
        widget->setEnabled(connected);
    // On a new connection the lamps wait for the next terminal state to arrive. The steps below
    // apply only when there is no link.
    if (connected)
        return;
    // Without a link the terminal states are unknown, so no lamp may keep showing the last one
    // received.
    for (int row = 0; row < m_lamps.size(); ++row)
        setLamp(row, false);
    MyObserver::instance()->markNotLive(this);
    discardQueuedMotorCommands();
}

void ControlPanelWidget::updateTerminalIndicators(uint addr, QString data, bool isSuccess)
{
    if (!isSuccess || (addr != DriveKey::InputTerminalState && addr != DriveKey::OutputTerminalState))
        return;
    bool ok = false;
    // The state is hexadecimal text. "15" is binary 10101 and lights DI1, DI3 and DI5. Unreadable
    // text or a value above FFFF leaves the lamps as they are.
    const ushort bits = data.trimmed().toUShort(&ok, 16);
    if (!ok)
        return;
    // last is exclusive. Bit 0 belongs to the first row of the group, so output state "9" lights
    // rows 6 and 9; bits beyond the group are ignored.
    const int first = addr == DriveKey::InputTerminalState ? 0 : kFirstOutputRow;
    const int last = addr == DriveKey::InputTerminalState ? kFirstOutputRow : kTerminalRows;
    for (int row = first; row < last; ++row)
        setLamp(row, bits & (1u << (row - first)));
}

void ControlPanelWidget::onDriveModelReceived(uint addr, QString data, bool isSuccess)
{
    // A failed read keeps the model already known, whereas an unknown code clears it, which makes
    // applyDriveModel show all rows.
    if (addr != DriveKey::DriveModelCode || !isSuccess)
        return;
    if (data == QLatin1String("100"))
        m_driveModel = QStringLiteral("MV100");
    else if (data == QLatin1String("200"))
        m_driveModel = QStringLiteral("MV200");
    else
        m_driveModel.clear();
    applyDriveModel();
}

void ControlPanelWidget::applyDriveModel()
{
    // The smaller drive has no DI5, DI6, DO1 and RELAY.
    static const QList<int> missingOnMv100{4, 5, 6, 8};
    const bool mv100 = m_driveModel == QLatin1String("MV100");
    // Rows are hidden, not removed, so row numbers and the key arithmetic built on them stay
    // valid. Rows hidden for one model reappear when another is reported.
    for (int row = 0; row < kTerminalRows; ++row)
        ui->tableWidgetTerminal->setRowHidden(row, mv100 && missingOnMv100.contains(row));
}

void ControlPanelWidget::changeLanguage()
{
    // Sets the form's new texts first, because the tooltips copy them and the fitting steps
    // further down measure them.
    ui->retranslateUi(this);
    // The watch list measures its headers in the font they are shown in.
    ensurePolished();
    ui->label->setToolTip(ui->label->text());
    ui->label_2->setToolTip(ui->label_2->text());
    ui->label_3->setToolTip(ui->label_3->text());
    ui->label_4->setToolTip(ui->label_4->text());
    m_monitorTable->changeLanguage();
    refillTerminalFunctions();
    fitFieldLabels();
    fitTerminalColumns();
    // The switches were made in code, so retranslateUi doesn't know them; their captions are
    // rebuilt from the checked state.
    for (int row = 0; row < kTerminalRows; ++row) {
        if (auto *button = qobject_cast<QToolButton *>(ui->tableWidgetTerminal->cellWidget(row, 2)))
            button->setText(button->isChecked() ? tr("ON") : tr("OFF"));
    }
}
