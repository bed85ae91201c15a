/*
 * Guides the user through motor tuning in three steps and supervises the run it starts. User
 * choices go out through GVar::writeData; values read from the drive come back through
 * processRecvData, which refreshes the form and, while tuningRunning is set, also decides how the
 * run ends. A run starts in startTuning and ends by completion, fault, time-out, a stop by the
 * user or the finding that the drive never ran it. Those paths go through clearRunState, so the
 * flags, the awaited results and the progress timer are reset together. Polling depends on key
 * blocks this widget adds to the shared lists in GVar under its spin lock and takes out again on
 * hiding or destruction.
 */
#include "motortuningwidget.h"
#include "ui_motortuningwidget.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "gvar.h"
#include "motortuningkeys.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "mysubject.h"
#include "parameterwidget.h"
#include "rawvalue.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTextEdit>
#include <QTimer>

namespace {

// Appended to paramAddrList in setupParameterMaps and taken out in the destructor. Both use this
// same list, so a key added here is registered and removed without further changes.
const QList<uint> kParamOrder = {
    DriveKey::MotorRatedPower,       DriveKey::MotorRatedVoltage,        DriveKey::MotorRatedCurrent,
    DriveKey::MotorRatedFrequency,   DriveKey::MotorRatedSpeed,          DriveKey::EncoderType,
    DriveKey::EncoderLines,          DriveKey::MotorType,                DriveKey::RunControlMode,
    DriveKey::StatusWord,            DriveKey::RunCommandChannel,        DriveKey::AsyncStatorResistance,
    DriveKey::AsyncRotorResistance,  DriveKey::AsyncLeakageInductance,   DriveKey::AsyncMutualInductance,
    DriveKey::AsyncNoLoadCurrent,    DriveKey::SyncStatorResistance,     DriveKey::SyncDirectInductance,
    DriveKey::SyncQuadratureInductance, DriveKey::SyncBackEmf,           DriveKey::EncoderInstallationAngle,
};

// What a tuning run identifies: a changed value tells a run that happened.
const QList<uint> kResultKeys = {
    DriveKey::AsyncStatorResistance,  DriveKey::AsyncRotorResistance, DriveKey::AsyncLeakageInductance,
    DriveKey::AsyncMutualInductance,  DriveKey::AsyncNoLoadCurrent,   DriveKey::SyncStatorResistance,
    DriveKey::SyncDirectInductance,   DriveKey::SyncQuadratureInductance, DriveKey::SyncBackEmf,
    DriveKey::EncoderInstallationAngle,
};

// The order matters: the status word stands before the result keys, so results that arrive after
// it in a round were read after it. The list is built from kResultKeys, which must stay defined
// above it, because objects of one source file are initialised in the order of their definitions.
const QList<uint> kMonitorOrder = QList<uint>{
    DriveKey::MotorRatedPower,       DriveKey::MotorRatedVoltage,        DriveKey::MotorRatedCurrent,
    DriveKey::MotorRatedFrequency,   DriveKey::MotorRatedSpeed,          DriveKey::EncoderType,
    DriveKey::EncoderLines,          DriveKey::MotorType,                DriveKey::RunControlMode,
    DriveKey::RunCommandChannel,     DriveKey::StatusWord,
} + kResultKeys + QList<uint>{
    // Read back to see a run end that is shorter than a status-word poll.
    DriveKey::MotorTuningType,
};

// A rotating tuning of a large motor takes a few minutes at most.
constexpr int kDefaultRunTimeoutMs = 300000;

// Index in the run command channel box. Box indexes are the numbers exchanged with the drive:
// writeIndex sends the index and processRecvData selects the entry whose index was received. The
// order of the options therefore must match the drive's values.
constexpr int kCommunicationChannel = 2;
// Index in the run control mode box at which the encoder groups are shown.
constexpr int kClosedLoopVector = 2;
// Highest percentage the timer may reach by itself; 100 is set only by endRun(100), after a
// completed run.
constexpr int kProgressCeiling = 95;

// The disabled rule is needed because checkStartTuningButtonState switches these buttons on and
// off, and a fixed background colour alone would look the same in both states.
const QString kStartStyle = QStringLiteral(
    "QPushButton {   background-color: rgb(67, 154, 84);   color: white;   border-radius: 6px;   padding: 5px;}"
    "QPushButton:disabled {   background-color: rgb(200, 200, 200);   color: gray;}");
const QString kStopStyle = QStringLiteral(
    "QPushButton {   background-color: rgb(210, 80, 80);   color: white;   border-radius: 6px;   padding: 5px;}"
    "QPushButton:disabled {   background-color: rgb(200, 200, 200);   color: gray;}");

// Style of one step button, with one picture for the normal and one for the checked state. arg()
// replaces both occurrences of %1, so step 2 uses step2_normal.svg and step2_active.svg.
QString stepStyle(int step)
{
    return QStringLiteral("QPushButton { border: none; background: url(:/Pictures/step%1_normal.svg); color: black; } "
                          "QPushButton:checked { background: url(:/Pictures/step%1_active.svg); color: white; }")
        .arg(step);
}

// Shows the dictionary name of a key in the current language. Without a name the label keeps the
// text it has, which after retranslateUi is the text of the form.
void setLabelName(QLabel *label, uint key)
{
    const QString name = Dat::instance()->localizedName(key);
    if (label && !name.isEmpty())
        label->setText(name);
}

} // namespace

// The order of the set-up calls counts: the init methods store the widget pointers that
// setupParameterMaps puts into its maps, and the signals of the shared objects are connected only
// after the progress bar and timer exist, as clearRunState uses both.
MotorTuningWidget::MotorTuningWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MotorTuningWidget)
{
    ui->setupUi(this);

    // Set before wrapInScrollArea, which copies this minimum size to the scroll area.
    setMinimumSize(1200, 600);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    wrapInScrollArea();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    initStepButtons();

    initMotorGroup();
    initEncoderGroup();
    initTuningControls();
    setupParameterMaps();

    progressBarTuning = ui->progressBarTuning;
    // The form's own format is kept because showTimeLeft replaces it during a run and
    // clearRunState puts it back.
    progressFormat = progressBarTuning->format();
    runTimeoutMs = kDefaultRunTimeoutMs;
    progressTimer = new QTimer(this);
    // At one step per 200 ms the bar climbs from 0 to its ceiling of 95 in 19 seconds and then
    // waits there; the same tick checks the time-out.
    progressTimer->setInterval(200);

    connect(MySubject::instance(), &MySubject::sigUpdateData, this, &MotorTuningWidget::processRecvData);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &MotorTuningWidget::changeLanguage);
    connect(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged, this,
            &MotorTuningWidget::onConnectionStateChanged);
    connect(ui->pushButtonNextStep1, &QPushButton::clicked, this, &MotorTuningWidget::onNextClicked);
    connect(ui->pushButtonPrevStep2, &QPushButton::clicked, this, &MotorTuningWidget::onPreviousClicked);
    connect(progressTimer, &QTimer::timeout, this, &MotorTuningWidget::updateProgressBar);

    // The state of the bottom panel is polled rather than signalled. syncWithBottomPanel looks up
    // window() at each tick, so it also works once the widget has been placed in another window
    // after construction.
    auto *panelTimer = new QTimer(this);
    connect(panelTimer, &QTimer::timeout, this, &MotorTuningWidget::syncWithBottomPanel);
    panelTimer->start(50);
    auto *enableTimer = new QTimer(this);
    connect(enableTimer, &QTimer::timeout, this, &MotorTuningWidget::updateTuningTypeEnabled);
    enableTimer->start(500);
    // Runs once control is back in the event loop, not inside the constructor, when the widget may
    // not yet have its final parent.
    QTimer::singleShot(0, this, &MotorTuningWidget::syncWithBottomPanel);
}

// Takes both key blocks out of the shared lists before the form is deleted. The monitor block is
// handled here as well as in hideEvent, since the base class destructor can no longer reach this
// class's hideEvent; if hiding has already removed it, the call does nothing.
MotorTuningWidget::~MotorTuningWidget()
{
    unregisterMonitorKeys();
    GVar *g = GVar::instance();
    {
        MySpinLockGuard guard(&g->spinLock);
        // This opening's run only: the lists keep every other window's keys.
        ParameterWidget::removeAddressBlock(g->paramAddrList, kParamOrder);
        // Removal shortens the list, so an index now past the end goes back to the start. With 30
        // keys left, an index of 35 becomes 0, while 12 stays.
        if (g->paramIndex >= g->paramAddrList.size())
            g->paramIndex = 0;
    }
    delete ui;
}

bool MotorTuningWidget::isConnected() const
{
    return CommSettingDialog::instance()->connectionState == ConnectionState::Connected;
}

// ---- layout and guidance -------------------------------------------------

void MotorTuningWidget::wrapInScrollArea()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const qreal ratio = screen->devicePixelRatio();
    const qreal dpi = screen->physicalDotsPerInch();
    qDebug() << ratio;
    qDebug() << dpi;
    // Only scaled or dense screens get the scroll area, for example a ratio of 1.5 or 130 dots per
    // inch. With a ratio of 1.0 and 96 dots per inch the form keeps its original layout and
    // scrollArea is not set here.
    if (!(ratio > 1.0 || dpi > 120.0))
        return;
    scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setFrameShape(QFrame::NoFrame);

    // A layout cannot change widgets, so the form's items move into a new
    // layout of the same name on the content widget.
    auto *content = new QWidget;
    QLayout *formLayout = layout();
    auto *moved = new QVBoxLayout;
    moved->setContentsMargins(formLayout->contentsMargins());
    moved->setSpacing(formLayout->spacing());
    // takeAt(0) shortens the form layout at each pass until it returns null, which ends the loop
    // and leaves the order of the items unchanged.
    while (QLayoutItem *item = formLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            moved->addWidget(w);
            // addWidget has made a new layout item for the widget, so the old one is no longer
            // used. Other items, such as spacers, are handed over as they are and must not be
            // deleted.
            delete item;
        } else {
            moved->addItem(item);
        }
    }
    // Must go before the QGridLayout below is created: a widget holds one layout, and a second one
    // would not be installed while the first exists.
    delete formLayout;
    moved->setObjectName(QStringLiteral("verticalLayout"));
    // Setting the layout makes content the parent of the moved widgets; setWidget then gives
    // content to the scroll area, so ownership stays in the widget tree.
    content->setLayout(moved);
    scrollArea->setWidget(content);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(scrollArea, 0, 0);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea { background-color: transparent; border: none; }"));
    scrollArea->setMinimumSize(minimumSize());
    // Taller than the 600 of the window's minimum height, so a small window scrolls the form
    // instead of squeezing it.
    content->setMinimumSize(1200, 800);
}

// Step 3 stays disabled until enableStep3 is called after a completed run. The click on step 1
// goes through onStepButtonClicked and so picks the first page as well.
void MotorTuningWidget::initStepButtons()
{
    QPushButton *buttons[] = {ui->pushButtonStep1, ui->pushButtonStep2, ui->pushButtonStep3};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setCheckable(true);
        buttons[i]->setStyleSheet(stepStyle(i + 1));
        connect(buttons[i], &QPushButton::clicked, this, &MotorTuningWidget::onStepButtonClicked);
    }
    ui->pushButtonStep3->setEnabled(false);
    ui->pushButtonStep1->click();
}

// Makes the three checkable buttons exclusive. A click on the button already checked would toggle
// it off; clearing all three and then checking the sender leaves exactly one checked.
void MotorTuningWidget::onStepButtonClicked()
{
    auto *sender = qobject_cast<QPushButton *>(QObject::sender());
    // sender() is null when the slot is called directly instead of through a signal.
    if (!sender)
        return;
    for (QPushButton *b : {ui->pushButtonStep1, ui->pushButtonStep2, ui->pushButtonStep3})
        b->setChecked(false);
    sender->setChecked(true);
    showCheckedStep();
}

// Derives the page from the checked button, so the buttons are the only record of the current
// step. Callers must set them first.
void MotorTuningWidget::showCheckedStep()
{
    if (ui->pushButtonStep1->isChecked())
        ui->stackedWidget->setCurrentWidget(ui->pageStep1);
    else if (ui->pushButtonStep2->isChecked())
        ui->stackedWidget->setCurrentWidget(ui->pageStep2);
    else if (ui->pushButtonStep3->isChecked())
        ui->stackedWidget->setCurrentWidget(ui->pageStep3);
    // setGuideVisible touches the table of the checked step only, so the state of the bottom panel
    // has to be applied again at each change of step.
    setGuideVisible(!bottomPanelOpen);
}

void MotorTuningWidget::onNextClicked()
{
    // click() takes the same path as a user's click, which keeps buttons, page and guide table in
    // step.
    ui->pushButtonStep2->click();
}

void MotorTuningWidget::onPreviousClicked()
{
    ui->pushButtonStep1->click();
}

// Opens the result page from code. setChecked() does not emit clicked(), so the other buttons are
// cleared by hand and showCheckedStep is called directly. Step 3 stays enabled afterwards, so the
// results can be reopened.
void MotorTuningWidget::enableStep3()
{
    ui->pushButtonStep3->setEnabled(true);
    ui->pushButtonStep3->setChecked(true);
    ui->pushButtonStep1->setChecked(false);
    ui->pushButtonStep2->setChecked(false);
    showCheckedStep();
    // Takes the focus off an input field; processRecvData leaves a focused line edit alone, so
    // that field could not show the new value.
    setFocus();
}

// Shows or hides the guide table of the current step to make room for the bottom panel. The other
// two tables keep their state until their step is shown.
void MotorTuningWidget::setGuideVisible(bool visible)
{
    QTableWidget *table = nullptr;
    if (ui->pushButtonStep1->isChecked())
        table = ui->tableWidgetTuningGuideStep1;
    else if (ui->pushButtonStep2->isChecked())
        table = ui->tableWidgetTuningGuide;
    else if (ui->pushButtonStep3->isChecked())
        table = ui->tableWidgetTuningGuideStep3;
    if (table) {
        table->setVisible(visible);
        if (visible) {
            table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            table->setMinimumHeight(220);
        } else {
            table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
            table->setMinimumHeight(0);
        }
    }
    if (layout()) {
        layout()->invalidate();
    }
    updateGeometry();
}

// The panel counts as open when at least one button with either of the two object names is checked
// in the top-level window. Renaming those buttons would break this link without a compile error.
void MotorTuningWidget::syncWithBottomPanel()
{
    bool open = false;
    QWidget *top = window();
    for (const char *name : {"pushButtonControlPanel", "pushButtonLog"}) {
        for (QPushButton *b : top->findChildren<QPushButton *>(QLatin1String(name)))
            open = open || b->isChecked();
    }
    // Without a change nothing is laid out, which matters for a method that runs every 50 ms.
    if (open == bottomPanelOpen)
        return;
    bottomPanelOpen = open;
    setGuideVisible(!open);
}

// Fills a guide table from scratch, so it serves for set-up and for a language change alike. The
// table owns its items: clearContents deletes the old ones and setItem hands over the new.
void MotorTuningWidget::initTuningGuideTable(QTableWidget *table)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->clearContents();
    table->setRowCount(3);
    table->setColumnCount(3);
    const QString rows[3][3] = {
        {tr("Tuning mode"), tr("Applicable situation"), tr("Tuning effect")},
        {tr("No-load  motor rotation self-learning (all parameters)"),
         tr("Where the motor is easily separated from the load"),
         tr("Best\nThe self-learning of asynchronous motors results in: stator resistance, rotor resistance, leakage "
            "inductive reactance, mutual inductive reactance, and no-load current of asynchronous motors\nThe "
            "synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, alternating shaft "
            "inductance, and back electromotive force of the synchronous motor")},
        {tr("Static self-learning (partial parameters)"),
         tr("Where the motor is difficult to separate from the load or does not allow dynamic tuning operation.The "
            "back electromotive force (F03.23) of the synchronous motor will be estimated based on the motor "
            "parameters. It is advisable to manually input the accurate value."),
         tr("Normal\nThe self-learning of asynchronous motors results in: stator resistance, rotor resistance, and "
            "leakage inductive reactance of asynchronous motors\nThe synchronous motor self-learns to obtain: stator "
            "resistance, direct shaft inductance, and alternating shaft inductance of the synchronous motor")},
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            item->setToolTip(rows[r][c]);
            if (r > 0 && c == 1)
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            else
                item->setTextAlignment(Qt::AlignCenter);
            // Row 0 holds the captions as ordinary cells, hence the bold font here instead of
            // header labels.
            if (r == 0) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table->setItem(r, c, item);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The rows add up to 20 + 100 + 90 = 210 pixels; setGuideVisible gives the visible table a
    // minimum height of 220, so consider both when changing one.
    table->setRowHeight(0, 20);
    table->setRowHeight(1, 100);
    table->setRowHeight(2, 90);
}

// Colours the lines that start with the given numbers and returns the changed copy. For 5, the
// part from "5." to the end of that line is put into a red span. The inserted markup holds no
// digits, so later numbers in the list cannot match it.
QString MotorTuningWidget::highlightNumberedLine(QString text, const QList<int> &numbers)
{
    for (int n : numbers) {
        // The word boundary keeps 1 from matching inside "11.". The match ends at a line feed, so
        // this must run before the line feeds are turned into markup.
        const QRegularExpression re(QStringLiteral("(\\b%1\\.\\s*[^\\n]*)").arg(n));
        if (re.match(text).hasMatch())
            text.replace(re, QStringLiteral("<span style=\"color:red;\">\\1</span>"));
    }
    return text;
}

void MotorTuningWidget::initStepInstructions(QTextEdit *edit, const QList<int> &lines)
{
    edit->setFixedHeight(150);
    // Dictionary text: escaped before our own markup goes in.
    const QString text = Dat::instance()->instructionText(QStringLiteral("TuningStep")).toHtmlEscaped();
    QString html = highlightNumberedLine(text, lines);
    // HTML would show a line feed as a mere space, so it becomes a break, but only after the
    // highlighting that relies on it.
    html.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    edit->setHtml(html);
}

// Shows the encoder groups of the input page and of step 3 only at index 2. At another index, or
// at -1 for no choice, both are hidden. Call it after each change made with the box's signals
// blocked.
void MotorTuningWidget::updateEncoderGroups()
{
    const bool visible = comboBoxRunControlMode->currentIndex() == kClosedLoopVector;
    ui->groupBoxEncoderParams->setVisible(visible);
    ui->groupBoxEncoderParamsStep3->setVisible(visible);
}

// Index 0 shows the asynchronous group and index 1 the synchronous one; at another index,
// including -1, neither is shown.
void MotorTuningWidget::updateMotorGroups()
{
    const int index = comboBoxMotorType->currentIndex();
    ui->groupBoxAsyncParams->setVisible(index == 0);
    ui->groupBoxSyncParams->setVisible(index == 1);
}

// ---- set-up ---------------------------------------------------------------

void MotorTuningWidget::fillCombo(QComboBox *combo, uint key)
{
    const bool firstFill = combo->count() == 0;
    const int index = combo->currentIndex();
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(Dat::instance()->localizedOptions(key));
    // An empty box selects its first entry by itself when items are added, so the first fill
    // leaves it there. On a refill, index 3 is kept in a list of 4 but becomes -1 in a list of 3.
    if (firstFill)
        return;
    // An index the new list does not have is shown as no choice rather than a
    // different option.
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

// Puts the dictionary names on the labels. It must follow retranslateUi, which resets the labels
// to the form's texts.
void MotorTuningWidget::setDictionaryLabels()
{
    const struct {
        QLabel *label;
        uint key;
    } labels[] = {
        {ui->labelMotorRatedPower, DriveKey::MotorRatedPower},
        {ui->labelMotorRatedVoltage, DriveKey::MotorRatedVoltage},
        {ui->labelMotorRatedCurrent, DriveKey::MotorRatedCurrent},
        {ui->labelMotorRatedFrequency, DriveKey::MotorRatedFrequency},
        {ui->labelMotorRatedSpeed, DriveKey::MotorRatedSpeed},
        {ui->labelEncoderType, DriveKey::EncoderType},
        {ui->labelEncoderLines, DriveKey::EncoderLines},
        {ui->labelMotorType, DriveKey::MotorType},
        {ui->labelRunControlMode, DriveKey::RunControlMode},
        {ui->labelRunCommandChannel, DriveKey::RunCommandChannel},
        {ui->labelMotorTuningType, DriveKey::MotorTuningType},
        {ui->labelAsyncStatorResistance, DriveKey::AsyncStatorResistance},
        {ui->labelAsyncRotorResistance, DriveKey::AsyncRotorResistance},
        {ui->labelAsyncLeakageInductance, DriveKey::AsyncLeakageInductance},
        {ui->labelAsyncMutualInductance, DriveKey::AsyncMutualInductance},
        {ui->labelAsyncNoLoadCurrent, DriveKey::AsyncNoLoadCurrent},
        {ui->labelSyncStatorResistance, DriveKey::SyncStatorResistance},
        {ui->labelSyncDirectInductance, DriveKey::SyncDirectInductance},
        {ui->labelSyncQuadratureInductance, DriveKey::SyncQuadratureInductance},
        {ui->labelSyncBackEMF, DriveKey::SyncBackEmf},
        {ui->labelEncoderParamStep3, DriveKey::EncoderInstallationAngle},
    };
    for (const auto &l : labels)
        setLabelName(l.label, l.key);
}

// Applies the group titles again after retranslateUi has set those of the form. A title changed
// here should also be changed in the init methods, which set the same titles at start-up.
void MotorTuningWidget::setGroupTitles()
{
    ui->groupBoxMotorType->setTitle(tr("Motor Type"));
    ui->groupBoxRunControlMode->setTitle(tr("Run Control Mode"));
    ui->groupBoxBasicMotorParams->setTitle(tr("Basic Motor Parameters"));
    ui->groupBoxEncoderParams->setTitle(tr("Encoder Parameters"));
    ui->groupBoxControlMode->setTitle(tr("Control Mode"));
    ui->groupBoxAsyncParams->setTitle(tr("Asynchronous Motor Parameters"));
    ui->groupBoxSyncParams->setTitle(tr("Synchronous Motor Parameters"));
}

void MotorTuningWidget::initMotorGroup()
{
    ratedLineEdits = {ui->lineEditMotorRatedPower, ui->lineEditMotorRatedVoltage, ui->lineEditMotorRatedCurrent,
                      ui->lineEditMotorRatedFrequency, ui->lineEditMotorRatedSpeed};
    for (QLineEdit *edit : ratedLineEdits) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedWidth(100);
        edit->setPlaceholderText(QStringLiteral("0.0"));
    }
    comboBoxMotorType = ui->comboBoxMotorType;
    comboBoxRunControlMode = ui->comboBoxRunControlMode;
    fillCombo(comboBoxMotorType, DriveKey::MotorType);
    fillCombo(comboBoxRunControlMode, DriveKey::RunControlMode);
    ui->groupBoxMotorType->setTitle(tr("Motor Type"));
    ui->groupBoxRunControlMode->setTitle(tr("Run Control Mode"));
    ui->groupBoxBasicMotorParams->setTitle(tr("Basic Motor Parameters"));
    for (QComboBox *combo : {comboBoxMotorType, comboBoxRunControlMode}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setMaximumWidth(300);
    }
    for (QLineEdit *edit : ratedLineEdits)
        connect(edit, &QLineEdit::returnPressed, this, &MotorTuningWidget::onLineEditReturnPressed);
    // Connected after the boxes are filled. From here on, an index change made without blocked
    // signals is written to the drive.
    connect(comboBoxMotorType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MotorTuningWidget::onMotorTypeChanged);
    connect(comboBoxRunControlMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MotorTuningWidget::onRunControlModeChanged);
    updateEncoderGroups();
}

// Stores the encoder widgets and connects their handlers. It must run before setupParameterMaps,
// which uses lineEditEncoderParamStep3.
void MotorTuningWidget::initEncoderGroup()
{
    comboBoxEncoderType = ui->comboBoxEncoderType;
    lineEditEncoderLines = ui->lineEditEncoderLines;
    lineEditEncoderParamStep3 = ui->lineEditEncoderParamStep3;
    fillCombo(comboBoxEncoderType, DriveKey::EncoderType);
    ui->groupBoxEncoderParams->setTitle(tr("Encoder Parameters"));
    for (QLineEdit *edit : {lineEditEncoderLines, lineEditEncoderParamStep3}) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedWidth(100);
        edit->setPlaceholderText(QStringLiteral("0"));
        connect(edit, &QLineEdit::returnPressed, this, &MotorTuningWidget::onLineEditReturnPressed);
    }
    connect(comboBoxEncoderType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MotorTuningWidget::onEncoderTypeChanged);
}

void MotorTuningWidget::initTuningControls()
{
    comboBoxMotorTuningType = ui->comboBoxMotorTuningType;
    comboBoxRunCommandChannel = ui->comboBoxRunCommandChannel;
    pushButtonStartTuning = ui->pushButtonStartTuning;
    pushButtonStopTuning = ui->pushButtonStopTuning;

    for (QTableWidget *t : {ui->tableWidgetTuningGuideStep1, ui->tableWidgetTuningGuide, ui->tableWidgetTuningGuideStep3})
        t->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    for (QTextEdit *e : {ui->textEditTuningInstructionsStep1, ui->textEditTuningInstructions,
                         ui->textEditTuningInstructionsStep3}) {
        e->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        e->setFixedHeight(150);
    }
    for (QGroupBox *g : {ui->groupBoxControlMode, ui->groupBoxMotorType, ui->groupBoxRunControlMode,
                         ui->groupBoxBasicMotorParams, ui->groupBoxEncoderParams, ui->groupBoxAsyncParams,
                         ui->groupBoxSyncParams})
        g->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The dictionary supplies labels and options, while tr() supplies titles and guide tables; a
    // language change has to refresh both sources.
    setDictionaryLabels();
    fillCombo(comboBoxMotorTuningType, DriveKey::MotorTuningType);
    fillCombo(comboBoxRunCommandChannel, DriveKey::RunCommandChannel);
    ui->groupBoxControlMode->setTitle(tr("Control Mode"));
    ui->groupBoxAsyncParams->setTitle(tr("Asynchronous Motor Parameters"));
    ui->groupBoxSyncParams->setTitle(tr("Synchronous Motor Parameters"));
    for (QComboBox *combo : {comboBoxMotorTuningType, comboBoxRunCommandChannel}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setMaximumWidth(300);
    }
    // Both buttons start disabled and are switched by checkStartTuningButtonState once a choice or
    // a received value calls it.
    pushButtonStartTuning->setEnabled(false);
    pushButtonStopTuning->setEnabled(false);
    pushButtonStartTuning->setFixedSize(150, 35);
    pushButtonStopTuning->setFixedSize(150, 35);
    pushButtonStartTuning->setStyleSheet(kStartStyle);
    pushButtonStopTuning->setStyleSheet(kStopStyle);

    initTuningGuideTable(ui->tableWidgetTuningGuideStep1);
    initTuningGuideTable(ui->tableWidgetTuningGuide);
    initTuningGuideTable(ui->tableWidgetTuningGuideStep3);
    // The three steps show the same instruction text; only the highlighted lines differ: 1 to 4,
    // then 5 and 6, then 7.
    initStepInstructions(ui->textEditTuningInstructionsStep1, {1, 2, 3, 4});
    initStepInstructions(ui->textEditTuningInstructions, {5, 6});
    initStepInstructions(ui->textEditTuningInstructionsStep3, {7});

    // Qt calls the slots of one signal in the order they were connected. onMotorTuningTypeChanged
    // may clear tuningRunning, and checkStartTuningButtonState must see the cleared flag to set
    // the stop button.
    connect(comboBoxMotorTuningType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MotorTuningWidget::onMotorTuningTypeChanged);
    connect(comboBoxMotorTuningType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MotorTuningWidget::checkStartTuningButtonState);
    connect(comboBoxRunCommandChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MotorTuningWidget::onRunCommandChannelChanged);
    connect(pushButtonStartTuning, &QPushButton::clicked, this, &MotorTuningWidget::startTuning);
    connect(pushButtonStopTuning, &QPushButton::clicked, this, &MotorTuningWidget::stopTuning);
}

// Builds the two-way tables between dictionary keys and input widgets: received values find their
// widget through one direction, entered values find their key through the other. It then registers
// the parameter keys for reading and shows the groups that fit the current choices.
void MotorTuningWidget::setupParameterMaps()
{
    const struct {
        uint key;
        QLineEdit *edit;
    } edits[] = {
        {DriveKey::MotorRatedPower, ui->lineEditMotorRatedPower},
        {DriveKey::MotorRatedVoltage, ui->lineEditMotorRatedVoltage},
        {DriveKey::MotorRatedCurrent, ui->lineEditMotorRatedCurrent},
        {DriveKey::MotorRatedFrequency, ui->lineEditMotorRatedFrequency},
        {DriveKey::MotorRatedSpeed, ui->lineEditMotorRatedSpeed},
        {DriveKey::EncoderLines, ui->lineEditEncoderLines},
        {DriveKey::AsyncStatorResistance, ui->lineEditAsyncStatorResistance},
        {DriveKey::AsyncRotorResistance, ui->lineEditAsyncRotorResistance},
        {DriveKey::AsyncLeakageInductance, ui->lineEditAsyncLeakageInductance},
        {DriveKey::AsyncMutualInductance, ui->lineEditAsyncMutualInductance},
        {DriveKey::AsyncNoLoadCurrent, ui->lineEditAsyncNoLoadCurrent},
        {DriveKey::SyncStatorResistance, ui->lineEditSyncStatorResistance},
        {DriveKey::SyncDirectInductance, ui->lineEditSyncDirectInductance},
        {DriveKey::SyncQuadratureInductance, ui->lineEditSyncQuadratureInductance},
        {DriveKey::SyncBackEmf, ui->lineEditSyncBackEMF},
        {DriveKey::EncoderInstallationAngle, ui->lineEditEncoderParamStep3},
    };
    for (const auto &e : edits) {
        keyToLineEdit.insert(e.key, e.edit);
        lineEditToKey.insert(e.edit, e.key);
    }
    // The encoder type box is in neither map: processRecvData and onEncoderTypeChanged name it
    // directly.
    keyToComboBox.insert(DriveKey::MotorType, comboBoxMotorType);
    keyToComboBox.insert(DriveKey::RunControlMode, comboBoxRunControlMode);
    keyToComboBox.insert(DriveKey::RunCommandChannel, comboBoxRunCommandChannel);
    comboBoxToKey.insert(comboBoxMotorType, DriveKey::MotorType);
    comboBoxToKey.insert(comboBoxRunControlMode, DriveKey::RunControlMode);
    comboBoxToKey.insert(comboBoxRunCommandChannel, DriveKey::RunCommandChannel);
    // Only the write direction is mapped for the tuning type. Its value read back does not move
    // the box; processRecvData uses it to recognise the end of a run.
    comboBoxToKey.insert(comboBoxMotorTuningType, DriveKey::MotorTuningType);

    QLineEdit *async[] = {ui->lineEditAsyncStatorResistance, ui->lineEditAsyncRotorResistance,
                          ui->lineEditAsyncLeakageInductance, ui->lineEditAsyncMutualInductance,
                          ui->lineEditAsyncNoLoadCurrent};
    QLineEdit *sync[] = {ui->lineEditSyncStatorResistance, ui->lineEditSyncDirectInductance,
                         ui->lineEditSyncQuadratureInductance, ui->lineEditSyncBackEMF};
    // Takes the keys from lineEditToKey, so the loop that fills that map has to come first.
    for (QLineEdit *e : async)
        asyncLineEdits.insert(e, lineEditToKey.value(e));
    for (QLineEdit *e : sync)
        syncLineEdits.insert(e, lineEditToKey.value(e));
    // Only the result fields are connected here. The rated and encoder fields got the same slot in
    // their own init methods, and a second connection would send an entry twice.
    for (QLineEdit *e : async) {
        e->setFixedWidth(100);
        connect(e, &QLineEdit::returnPressed, this, &MotorTuningWidget::onLineEditReturnPressed);
    }
    for (QLineEdit *e : sync) {
        e->setFixedWidth(100);
        connect(e, &QLineEdit::returnPressed, this, &MotorTuningWidget::onLineEditReturnPressed);
    }
    lineEditEncoderParamStep3->setFixedWidth(100);
    setDictionaryLabels();

    GVar *g = GVar::instance();
    {
        // The list is shared, so it is changed only while the spin lock is held; the braces
        // release the lock before the widgets are updated.
        MySpinLockGuard guard(&g->spinLock);
        g->paramAddrList += kParamOrder;
    }
    updateEncoderGroups();
    updateMotorGroups();
}

// ---- poll registration ------------------------------------------------------

void MotorTuningWidget::registerMonitorKeys()
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    // Re-added when something else emptied the list while the window was shown.
    if (monitorRunRegistered && ParameterWidget::removeAddressBlock(g->monitorAddrList, kMonitorOrder))
        g->monitorIndex = 0;
    // Appending leaves earlier positions as they are, so monitorIndex needs a reset only when the
    // removal above has shifted the list.
    g->monitorAddrList += kMonitorOrder;
    monitorRunRegistered = true;
}

// The flag makes this harmless to repeat: a hide followed by destruction removes the block once,
// and the second call leaves list and index alone.
void MotorTuningWidget::unregisterMonitorKeys()
{
    if (!monitorRunRegistered)
        return;
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    ParameterWidget::removeAddressBlock(g->monitorAddrList, kMonitorOrder);
    g->monitorIndex = 0;
    monitorRunRegistered = false;
}

// Polls the monitor keys only while the widget is shown, with hideEvent as the counterpart. Hiding
// does not end a run: progressTimer goes on and its time-out still counts.
void MotorTuningWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    registerMonitorKeys();
}

void MotorTuningWidget::hideEvent(QHideEvent *event)
{
    unregisterMonitorKeys();
    QWidget::hideEvent(event);
}

void MotorTuningWidget::onConnectionStateChanged()
{
    // A hidden widget is skipped because its next showEvent registers the keys anyway.
    if (isConnected() && isVisible())
        registerMonitorKeys();
    checkStartTuningButtonState();
}

// ---- values -------------------------------------------------------------------

void MotorTuningWidget::processRecvData(uint canopenAddr, QString strData, bool isSuccess)
{
    if (QLineEdit *edit = keyToLineEdit.value(canopenAddr)) {
        // A field with the focus may hold a half-typed entry, which a polled value must not
        // overwrite.
        if (!edit->hasFocus()) {
            edit->setText(strData);
            edit->setStyleSheet(isSuccess ? QString() : QStringLiteral("color: red;"));
        }
    }

    QComboBox *combo = keyToComboBox.value(canopenAddr);
    if (!combo && canopenAddr == DriveKey::EncoderType)
        combo = comboBoxEncoderType;
    // A choice still waiting to be sent is newer than what the drive reports.
    if (combo && !GVar::instance()->pendingWrites.contains(canopenAddr)) {
        bool ok = false;
        const int index = strData.trimmed().toInt(&ok, 10);
        // Text that is no number, an index outside the list and the value already shown are
        // ignored. For example, "2" for the run control mode selects index 2 and brings up the
        // encoder groups.
        if (ok && index >= 0 && index < combo->count() && index != combo->currentIndex()) {
            {
                // Showing what the drive holds is not a choice to write back.
                const QSignalBlocker blocker(combo);
                combo->setCurrentIndex(index);
            }
            // The blocked signal has kept the change handlers from running, so their display
            // updates are made here, without their write to the drive.
            updateMotorGroups();
            updateEncoderGroups();
            checkStartTuningButtonState();
        }
    }

    if (kResultKeys.contains(canopenAddr) && isSuccess) {
        results.insert(canopenAddr, strData);
        // Read before the drive had the start: still the values before the run.
        if (tuningRunning && !startReachedDrive())
            resultsAtStart.insert(canopenAddr, strData);
        // Once the tuning type has been seen back at 0, a successful read of a result takes it off
        // the list of those still to be read.
        if (tuningTypeIdleSeen)
            resultsAwaited.remove(canopenAddr);
    }

    if (!tuningRunning)
        return;
    // The end has been seen and only the final read of the results is outstanding. Here a failed
    // read counts as well, so one unreadable result does not hold up the end. Status and tuning
    // type are no longer evaluated.
    if (awaitingResults) {
        resultsAwaited.remove(canopenAddr);
        if (resultsAwaited.isEmpty())
            finishCompletedRun();
        return;
    }
    // A 0 counts only after the start has gone out; read earlier, it could be the idle value from
    // before the run.
    if (canopenAddr == DriveKey::MotorTuningType && isSuccess && startReachedDrive() && !tuningTypeIdleSeen) {
        bool ok = false;
        // toInt() also returns 0 for text it cannot read, so ok is tested too. The conversion
        // stands on the left of && and has set ok by then.
        if (strData.trimmed().toInt(&ok, 10) == 0 && ok) {
            tuningTypeIdleSeen = true;
            // Results read before this may predate the end of the run.
            awaitEveryResult();
        }
    }
    if (canopenAddr == DriveKey::StatusWord) {
        bool ok = false;
        // The status word is hexadecimal text. "11" means 0x11, which has the running bit set and
        // no fault; read as decimal 11, which is 0x0B, it would show a fault.
        const uint status = strData.trimmed().toUInt(&ok, 16);
        if (!ok)
            return;
        // Tested before the running bit, so a status of 0x09, running with a fault, ends the run
        // as failed.
        if (status & DriveStatusBit::Fault) {
            endRun(0);
            // After the dispatcher's emission has returned, not in a nested loop inside it.
            QTimer::singleShot(0, this, [this]() {
                MyMessageBox::warning(this, tr("Auto-tuning Fault"), tr("Motor auto-tuning stopped due to a fault!"));
            });
            return;
        }
        driveRunning = status & DriveStatusBit::Running;
        if (driveRunning) {
            // Remembers that the drive has run. Until then, a status without the running bit only
            // means that it has not started yet, and the wait goes on.
            runningSeen = true;
        } else if (runningSeen) {
            completeRun();
            return;
        }
    }
    // The drive puts the tuning type back to 0 when a run ends, also one too
    // short to show in the status word; while it still runs (a plain run of a
    // start without tuning type) the run has not ended.
    if (!tuningTypeIdleSeen || driveRunning)
        return;
    // The tuning type is back at 0 and the drive is not running. A run has taken place if the
    // running bit was seen or a result differs from its value at the start, such as "1.25" after
    // "1.20".
    if (runningSeen || resultsChanged()) {
        completeRun();
    } else if (resultsAwaited.isEmpty()) {
        // Each awaited result has been read since the tuning type went back to 0 and none has
        // changed, so the run is reported as not started. Until the list is empty, later values
        // bring the check back here.
        endRun(0);
        QTimer::singleShot(0, this, [this]() {
            MyMessageBox::warning(this, tr("Auto-tuning Not Started"),
                                  tr("The drive did not run the motor auto-tuning. Check the run command channel "
                                     "and the tuning type, then start again."));
        });
    }
}

// Tells whether a value read now can reflect the start command. The tuning type is checked along
// with the command because it is queued separately, when the user chooses it.
bool MotorTuningWidget::startReachedDrive() const
{
    // Writes go out in order before any further read, so a value read once
    // neither is queued any more was read after the drive had the start.
    const PendingWrites &pending = GVar::instance()->pendingWrites;
    return !pending.contains(DriveKey::ControlCommand) && !pending.contains(DriveKey::MotorTuningType);
}

// Compares the texts of the results with those from the start. A key missing on either side is
// passed over: without a value from before the run, a new one proves nothing.
bool MotorTuningWidget::resultsChanged() const
{
    for (uint key : kResultKeys) {
        if (resultsAtStart.contains(key) && results.contains(key) && results.value(key) != resultsAtStart.value(key))
            return true;
    }
    return false;
}

void MotorTuningWidget::awaitEveryResult()
{
    resultsAwaited.clear();
    for (uint key : kResultKeys) {
        // Keys without a dictionary record are left out, so the wait does not depend on them.
        if (Dat::instance()->records.contains(key))
            resultsAwaited.insert(key);
    }
}

// Marks the run as ended but leaves tuningRunning set and the timer going while the results are
// read once more. If they do not arrive, the time-out in updateProgressBar ends the wait.
void MotorTuningWidget::completeRun()
{
    // Each result key is read once more after the end was seen: read in
    // order behind the status word, so after the drive wrote the results.
    awaitingResults = true;
    // Starts a full list again, even if some results were already taken off after the tuning type
    // went to 0.
    awaitEveryResult();
    // With no key to wait for, the run is finished here at once.
    if (resultsAwaited.isEmpty())
        finishCompletedRun();
}

void MotorTuningWidget::finishCompletedRun()
{
    // endRun comes first, so the run is closed before the page changes and before the message
    // appears.
    endRun(100);
    enableStep3();
    // Postponed for the same reason as the fault message: this can be reached from within
    // processRecvData. With this as context object, the call is dropped if the widget is destroyed
    // first.
    QTimer::singleShot(0, this, [this]() {
        MyMessageBox::information(this, tr("Auto-tuning Completed"), tr("Motor auto-tuning completed!"));
    });
}

// Resets what belongs to one run. The recorded results stay, as startTuning takes them as its
// baseline. Bar value, tuning type and buttons are left to the caller.
void MotorTuningWidget::clearRunState()
{
    tuningRunning = false;
    runningSeen = false;
    driveRunning = false;
    tuningTypeIdleSeen = false;
    awaitingResults = false;
    resultsAwaited.clear();
    progressTimer->stop();
    progressBarTuning->setFormat(progressFormat);
}

// Also affects a run in progress, since the field is read at each timer tick.
void MotorTuningWidget::setRunTimeout(int ms)
{
    runTimeoutMs = ms;
}

// Writes the remaining time into the bar's format. Seconds are rounded up: 299800 ms left shows
// 300, 1 ms shows 1, and 0 appears only when the time is used up. %p is left for the progress bar
// to fill in.
void MotorTuningWidget::showTimeLeft()
{
    const qint64 left = qMax<qint64>(0, runTimeoutMs - runClock.elapsed());
    progressBarTuning->setFormat(tr("%p% (time-out in %1 s)").arg((left + 999) / 1000));
}

// Common end for completed, failed and timed-out runs. Setting the type to 0 also writes 0 to the
// drive through the change handler, unless the box was at 0 already.
void MotorTuningWidget::endRun(int progress)
{
    setTuningTypeByProgram(0);
    clearRunState();
    progressBarTuning->setValue(progress);
    // Needed although the index change has updated the buttons: tuningRunning was still set at
    // that moment, which kept the stop button enabled.
    checkStartTuningButtonState();
}

// Changes the box without the effect of a user choosing 0, which would send a stop command. The
// signal is delivered within setCurrentIndex, so the flag covers just this change; the new index
// is still written to the drive.
void MotorTuningWidget::setTuningTypeByProgram(int index)
{
    settingTuningType = true;
    comboBoxMotorTuningType->setCurrentIndex(index);
    settingTuningType = false;
}

// ---- run ------------------------------------------------------------------------

void MotorTuningWidget::startTuning()
{
    if (!isConnected()) {
        MyMessageBox::warning(this, tr("Warning"), tr("You should connect driver first!"));
        return;
    }
    GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::ForwardRun);
    // Drops what an earlier run may have left, so that an old runningSeen cannot pass for an end
    // of the new run. It must come before tuningRunning is set, as it clears that flag.
    clearRunState();
    tuningRunning = true;
    // Baseline for resultsChanged. processRecvData still corrects it with results that arrive
    // before the start has gone out.
    resultsAtStart = results;
    runClock.start();
    progressBarTuning->setValue(0);
    showTimeLeft();
    progressTimer->start();
    checkStartTuningButtonState();
}

// Stops on the user's request. The run state is cleared before the tuning type changes, so the
// button check triggered by that change already sees the run as over. The message comes last, when
// everything is settled.
void MotorTuningWidget::stopTuning()
{
    GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::CoastStop);
    clearRunState();
    setTuningTypeByProgram(0);
    progressBarTuning->setValue(0);
    checkStartTuningButtonState();
    MyMessageBox::information(this, tr("Auto-tuning Stopped"), tr("Motor auto-tuning stopped!"));
}

// Moves the bar at each tick and watches the time-out. The bar shows activity, not measured
// progress: it gains 1 per tick and stays at 95, since qMin(96, 95) is 95.
void MotorTuningWidget::updateProgressBar()
{
    const int value = progressBarTuning->value();
    if (value < 100)
        progressBarTuning->setValue(qMin(value + 1, kProgressCeiling));
    if (!tuningRunning)
        return;
    if (runClock.elapsed() < runTimeoutMs) {
        showTimeLeft();
        return;
    }
    // The drive never reported an end: stop it rather than leave a motor
    // that may still turn unwatched.
    GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::CoastStop);
    // Also stops the timer, so no further tick can repeat the time-out while the message is open.
    endRun(0);
    MyMessageBox::warning(this, tr("Auto-tuning Timed Out"),
                          tr("Motor auto-tuning did not end within %1 s and was stopped!").arg(runTimeoutMs / 1000));
}

// Start needs a tuning type other than index 0 and the communication channel, since the run
// command is sent over communication. The connection is not part of this check; startTuning tests
// it.
void MotorTuningWidget::checkStartTuningButtonState()
{
    const bool ready = comboBoxMotorTuningType->currentIndex() != 0
        && comboBoxRunCommandChannel->currentIndex() == kCommunicationChannel;
    pushButtonStartTuning->setEnabled(ready);
    // A complete tuning turns the motor: it can always be stopped while it runs.
    pushButtonStopTuning->setEnabled(ready || tuningRunning);
}

// Called every 500 ms to follow the connection. A change of tuning type is written at once, so the
// box is open only while the drive is connected.
void MotorTuningWidget::updateTuningTypeEnabled()
{
    comboBoxMotorTuningType->setEnabled(isConnected());
}

// ---- writes -----------------------------------------------------------------------

void MotorTuningWidget::writeIndex(QComboBox *combo, int index)
{
    const uint key = comboBoxToKey.value(combo, 0);
    if (key == 0)
        return;
    GVar::instance()->writeData(key, ushort(index));
}

void MotorTuningWidget::onEncoderTypeChanged(int index)
{
    GVar::instance()->writeData(DriveKey::EncoderType, ushort(index));
}

// Writes the choice and switches the parameter groups. A value reported by the drive does not come
// through here, because processRecvData blocks the signal and updates the groups itself.
void MotorTuningWidget::onMotorTypeChanged(int index)
{
    GVar::instance()->writeData(DriveKey::MotorType, ushort(index));
    updateMotorGroups();
}

void MotorTuningWidget::onRunControlModeChanged(int index)
{
    writeIndex(comboBoxRunControlMode, index);
    updateEncoderGroups();
}

// The channel is one of the two conditions for starting, so the buttons are checked again after
// the write.
void MotorTuningWidget::onRunCommandChannelChanged(int index)
{
    writeIndex(comboBoxRunCommandChannel, index);
    checkStartTuningButtonState();
}

void MotorTuningWidget::onMotorTuningTypeChanged(int index)
{
    // Going back to 0 by hand cancels tuning: the drive is told to stop before the new type is
    // written. Changes made by setTuningTypeByProgram, or while the box lacks the focus, only
    // write the index.
    if (index == 0 && !settingTuningType && comboBoxMotorTuningType->hasFocus()) {
        GVar::instance()->writeData(DriveKey::ControlCommand, ControlCommand::CoastStop);
        clearRunState();
        progressBarTuning->setValue(0);
    }
    writeIndex(comboBoxMotorTuningType, index);
}

// Shared by the connected line edits, with sender() telling which one was confirmed. An empty
// entry is ignored and keeps the focus.
void MotorTuningWidget::onLineEditReturnPressed()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return;
    writeLineEditValue(edit, text);
    // Giving up the focus lets polled values in again, so the field then shows what the drive
    // reports, also after a rejected entry.
    edit->clearFocus();
}

// Converts the text by the rules of its key and writes only a valid result. An entry that is not
// valid is not sent; the user gets a message when the result asks for one.
void MotorTuningWidget::writeLineEditValue(QLineEdit *lineEdit, const QString &text)
{
    const uint key = lineEditToKey.value(lineEdit, 0);
    if (key == 0)
        return;
    ushort raw = 0;
    const RawValue::Result result = RawValue::fromText(key, text, &raw, RawValue::BindingRules);
    if (result.ok()) {
        GVar::instance()->writeData(key, raw);
        return;
    }
    if (result.needsWarning())
        MyMessageBox::warning(this, result.title, result.message);
}

// ---- language ---------------------------------------------------------------------

void MotorTuningWidget::changeLanguage()
{
    const QString title = windowTitle();
    ui->retranslateUi(this);
    // The opener's title stays; the shell re-titles the window itself.
    setWindowTitle(title);
    setDictionaryLabels();
    setGroupTitles();
    // Refilled without reaching the handlers: a language switch writes nothing.
    fillCombo(comboBoxMotorType, DriveKey::MotorType);
    fillCombo(comboBoxRunControlMode, DriveKey::RunControlMode);
    fillCombo(comboBoxEncoderType, DriveKey::EncoderType);
    fillCombo(comboBoxRunCommandChannel, DriveKey::RunCommandChannel);
    fillCombo(comboBoxMotorTuningType, DriveKey::MotorTuningType);
    // fillCombo has blocked the signals and may have changed an index to -1, so groups and buttons
    // are brought in line here.
    updateMotorGroups();
    updateEncoderGroups();
    checkStartTuningButtonState();
    // Guide tables and instructions are filled from code, so retranslateUi does not cover them and
    // they are built again.
    initTuningGuideTable(ui->tableWidgetTuningGuideStep1);
    initTuningGuideTable(ui->tableWidgetTuningGuide);
    initTuningGuideTable(ui->tableWidgetTuningGuideStep3);
    initStepInstructions(ui->textEditTuningInstructionsStep1, {1, 2, 3, 4});
    initStepInstructions(ui->textEditTuningInstructions, {5, 6});
    initStepInstructions(ui->textEditTuningInstructionsStep3, {7});
}
