/*
 * Runs a four-channel oscilloscope panel, tying the form's controls to a plot, a miniature strip
 * with a movable window, an ini file of channel settings and wave files on disk. Controls are
 * looked up by object names ending in the channel number, 1 to 4, while arrays use that number
 * minus one. Scale and offset live in the plot: the boxes write to it and are refilled from it
 * with signals blocked, so the refill starts no second round. A loaded record goes to the plot and
 * is copied raw as a snapshot; moving the strip's window replaces the plotted samples with a cut,
 * and closing the strip draws the snapshot again. The scope mode is shared through GVar.
 */
#include "scopewidget.h"
#include "ui_scopewidget.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "drivekeys.h"
#include "gvar.h"
#include "mycolordialog.h"
#include "myfiledialog.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "parameterwidget.h"
#include "qwtplotwidget.h"
#include "scope/wave/wavechannels.h"
#include "scope/wave/wavefile.h"
#include "scopechannelsettings.h"
#include "scopeoverviewwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSettings>

#include <atomic>
#include <cmath>

namespace {

// Null until the first call of instance(), which is where the pointer is published. A widget built
// directly through the constructor is not registered here.
std::atomic<ScopeWidget *> s_instance{nullptr};

// Indexed by channel minus one, and used when the ini file holds no readable colour for a channel.
const std::array<QColor, ScopeWidget::ChannelCount> DefaultColors = {
    QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 0, 255)};

// Leaves a box that already holds the value alone, so a number the user is
// still typing ("2" on the way to "2.5") is not reformatted under the cursor.
void setBoxValue(QDoubleSpinBox *box, double value)
{
    // The tolerance is half a step of the last decimal shown. With three decimals that is 0.0005:
    // a box at 2.5 is left alone for 2.5003 but rewritten for 2.501.
    if (std::abs(box->value() - value) < 0.5 * std::pow(10.0, -box->decimals()))
        return;
    // Writing the value would emit textChanged and send the number back to the plot as if the user
    // had typed it. The earlier block state is restored, so a caller's own block stays in force.
    const bool blocked = box->blockSignals(true);
    box->setValue(value);
    box->blockSignals(blocked);
}

// Opening and saving remember their folders separately.
const char *const OpenPathKey = "Scope/LastOpenPath";
const char *const SavePathKey = "Scope/LastSavePath";

// QSettings cannot be copied, so returning it by value relies on C++17 building it directly in the
// caller. Callers use it as a temporary, and its destructor hands over a pending setValue.
QSettings appSettings()
{
    return QSettings(QStringLiteral("Morvu"), QStringLiteral("MorvuConverter"));
}

// One decimal with the prefix that brings a magnitude below 1 into 1..999.
QString scaled(double value, const QString &nano, const QString &micro, const QString &milli)
{
    // The magnitude picks the prefix and the sign stays with the number: 0.00025 becomes 250.0
    // with the micro text, -0.0000005 becomes -500.0 with the nano text. Zero falls in the nano
    // branch and gives 0.0.
    const double a = std::abs(value);
    if (a < 1e-6)
        return QString::number(value * 1e9, 'f', 1) + nano;
    if (a < 0.001)
        return QString::number(value * 1e6, 'f', 1) + micro;
    return QString::number(value * 1000, 'f', 1) + milli;
}

} // namespace

ScopeWidget *ScopeWidget::instance()
{
    // The acquire load pairs with the release in the exchange below, so a thread that sees the
    // pointer also sees the finished widget.
    ScopeWidget *existing = s_instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    auto *created = new ScopeWidget;
    ScopeWidget *expected = nullptr;
    // If two callers get this far, one exchange succeeds. For the other, expected is overwritten
    // with the pointer already stored, so it drops its own widget and returns the winner's.
    if (s_instance.compare_exchange_strong(expected, created, std::memory_order_acq_rel))
        return created;
    delete created;
    return expected;
}

ScopeWidget::ScopeWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ScopeWidget)
{
    // setupUi comes first because the later steps find their controls by object name. Signals are
    // connected last, so filling the controls with stored values does not run the slots that save
    // settings.
    ui->setupUi(this);
    initControls();
    connectSignals();
}

ScopeWidget::~ScopeWidget()
{
    // The child widgets still exist here, as QWidget's destructor removes them later, so their
    // states can be read. Deleting ui frees just the struct of pointers to them.
    saveChannelSettings();
    delete ui;
}

QwtPlotWidget *ScopeWidget::plotWidget() const
{
    return ui->widgetScope;
}

ScopeOverviewWidget *ScopeWidget::overviewWidget() const
{
    return ui->widgetScopeOverview;
}

template <typename T> T *ScopeWidget::channelChild(const char *pattern, int channel) const
{
    // The pattern must match the form's object name letter for letter, odd spellings included, and
    // T must fit the widget's type. Otherwise the result is null, which callers treat as a control
    // to skip. For example, "checkBoxCH%1" with channel 3 finds checkBoxCH3.
    return findChild<T *>(QString::fromLatin1(pattern).arg(channel));
}

bool ScopeWidget::channelChecked(int channel) const
{
    // A missing box counts as unchecked, so callers need no null test of their own.
    auto *box = channelChild<QCheckBox>("checkBoxCH%1", channel);
    return box && box->isChecked();
}

int ScopeWidget::channelFromSender() const
{
    // Works just inside a slot that a signal has started; called directly, such a slot has no
    // sender and gets -1.
    QObject *from = sender();
    if (!from)
        return -1;
    // Compiled once and reused. It takes the digits after CH, so doubleSpinBoxYPerGridCH2 yields
    // 2, and the range test below turns a number outside 1 to 4 into -1.
    static const QRegularExpression pattern(QStringLiteral("CH(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(from->objectName());
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const int channel = match.captured(1).toInt(&ok);
    return ok && channel >= 1 && channel <= ChannelCount ? channel : -1;
}

void ScopeWidget::initControls()
{
    // The combos must be filled before the settings are loaded, because a stored address is
    // searched for among their items.
    fillChannelCombos();
    loadChannelSettings();
    loadChannelColors();
    ui->widgetScopeOverview->hide();
    ui->pushButtonZoom->setChecked(false);
    ui->widgetScopeOverview->setPlot(ui->widgetScope);
    initSpinBoxes();
    ui->widgetScope->setCursorsEnabled(true);
    clearReadouts();
}

void ScopeWidget::connectSignals()
{
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (auto *box = channelChild<QCheckBox>("checkBoxCH%1", ch))
            connect(box, &QCheckBox::stateChanged, this, &ScopeWidget::onChannelStateChanged);
    }
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (auto *combo = channelChild<QComboBox>("comboBoxScopeCH%1", ch))
            connect(combo, &QComboBox::currentTextChanged, this, &ScopeWidget::onChannelParamTextChanged);
    }
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this, &ScopeWidget::changeLanguage);
    connect(ui->pushButtonHorizontalExpand, &QPushButton::clicked, ui->widgetScope, &QwtPlotWidget::horizontalExpand);
    connect(ui->pushButtonHorizontalShrink, &QPushButton::clicked, ui->widgetScope, &QwtPlotWidget::horizontalShrink);
    connect(ui->pushButtonHome, &QPushButton::clicked, ui->widgetScope, &QwtPlotWidget::resetToInitial);
    connect(ui->pushButtonOpenFile, &QPushButton::clicked, this, &ScopeWidget::onOpenFileClicked);
    connect(ui->pushButtonSave, &QPushButton::clicked, this, &ScopeWidget::onSaveFileClicked);
    connect(ui->pushButtonZoom, &QPushButton::toggled, this, &ScopeWidget::onZoomButtonToggled);
    connect(ui->widgetScopeOverview, &ScopeOverviewWidget::viewWindowChanged, this,
            &ScopeWidget::onOverviewWindowChanged);
    // QLabel has no clicked signal, so mouse presses on the colour labels are caught through
    // eventFilter.
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (auto *label = channelChild<QLabel>("labelColorCH%1", ch))
            label->installEventFilter(this);
    }
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (auto *box = channelChild<QDoubleSpinBox>("doubleSpinBoxYPerGridCH%1", ch))
            connect(box, &QDoubleSpinBox::textChanged, this, &ScopeWidget::onYPerGridTextChanged);
    }
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (auto *box = channelChild<QDoubleSpinBox>("doubleSpinBoxYOffsetCH%1", ch))
            connect(box, &QDoubleSpinBox::textChanged, this, &ScopeWidget::onYOffsetTextChanged);
    }
    // While a box is being typed into, updateSpinBoxSteps leaves its step alone. When editing ends
    // typingBox is null again, so this call supplies the step that was held back. The channel is
    // captured, so no sender lookup is needed.
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        for (const char *pattern : {"doubleSpinBoxYPerGridCH%1", "doubleSpinBoxYOffsetCH%1"}) {
            if (auto *box = channelChild<QDoubleSpinBox>(pattern, ch))
                connect(box, &QDoubleSpinBox::editingFinished, this, [this, ch]() { updateSpinBoxSteps(ch); });
        }
    }
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (auto *box = channelChild<QCheckBox>("checkBoxSmallSacleCH%1", ch))
            connect(box, &QCheckBox::toggled, this, &ScopeWidget::onSmallScaleChanged);
    }
    connect(ui->pushButton_x1, &QPushButton::clicked, this, &ScopeWidget::onCursorX1Clicked);
    connect(ui->pushButton_x2, &QPushButton::clicked, this, &ScopeWidget::onCursorX2Clicked);
    connect(ui->pushButton_y1, &QPushButton::clicked, this, &ScopeWidget::onCursorY1Clicked);
    connect(ui->pushButton_y2, &QPushButton::clicked, this, &ScopeWidget::onCursorY2Clicked);
    connect(ui->pushButtonTracerline, &QPushButton::clicked, this, &ScopeWidget::onTracerlineClicked);
    connect(ui->pushButtonCompare, &QPushButton::clicked, this, &ScopeWidget::onCompareClicked);
    connect(ui->pushButtonStart, &QPushButton::clicked, this, &ScopeWidget::onStartButtonClicked);
    connect(ui->widgetScope, &QwtPlotWidget::cursorPositionChanged, this, &ScopeWidget::onCursorPositionChanged);
    connect(ui->widgetScope, &QwtPlotWidget::channelParametersReset, this, &ScopeWidget::onChannelParametersReset);
    // Read-outs describe where the markers are, also after a range change.
    connect(ui->widgetScope, &QwtPlotWidget::cursorsReplaced, this, &ScopeWidget::updateReadouts);
}

// ---- channels ---------------------------------------------------------------

void ScopeWidget::fillChannelCombos()
{
    // The address list is loaded before it is copied. Items are added in the order of that list,
    // and updateUnitLabels depends on this when it uses the combo's index as an index into the
    // list.
    ParameterWidget *parameters = ParameterWidget::instance();
    parameters->loadD00Addresses();
    const QList<uint> keys = parameters->d00Addresses;
    Dat *dat = Dat::instance();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        auto *combo = channelChild<QComboBox>("comboBoxScopeCH%1", ch);
        if (!combo)
            continue;
        // The selection is remembered by its key rather than its text or position, since the text
        // changes with the language. It stays invalid for a combo that was empty, and then the
        // combo's own default selection stands.
        QVariant remembered;
        if (combo->count() > 0)
            remembered = combo->currentData();
        // Signals stay on during the refill. Once the slots are connected, text changes here also
        // store the settings, so the final selection is in the ini file when changeLanguage loads
        // it again.
        combo->clear();
        for (uint key : keys) {
            combo->addItem(QStringLiteral("%1 - %2").arg(dat->record(key).FuncCode, dat->localizedName(key)),
                           QVariant::fromValue(key));
        }
        if (remembered.isValid() && combo->count() > 0) {
            const int index = combo->findData(remembered, Qt::UserRole, Qt::MatchExactly);
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
    }
}

void ScopeWidget::updateUnitLabels(int channel)
{
    auto *combo = channelChild<QComboBox>("comboBoxScopeCH%1", channel);
    if (!combo)
        return;
    const QList<uint> &keys = ParameterWidget::instance()->d00Addresses;
    // The index is checked against the address list and not just against the combo, because the
    // list belongs to ParameterWidget and could have another length than when the combo was
    // filled. Without a valid index the old labels stay.
    const int index = combo->currentIndex();
    if (index < 0 || index >= keys.size())
        return;
    const QString unit = Dat::instance()->record(keys.at(index)).Unit;
    if (auto *label = channelChild<QLabel>("labelUnitCH%1", channel))
        label->setText(unit);
    if (auto *label = channelChild<QLabel>("labelUnitPerGridCH%1", channel))
        label->setText(unit + tr("/div"));
    if (auto *label = channelChild<QLabel>("labelOffseUnitCH%1", channel))
        label->setText(unit);
}

void ScopeWidget::saveChannelSettings()
{
    const QString ini = ScopeChannelSettings::iniPath();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        auto *box = channelChild<QCheckBox>("checkBoxCH%1", ch);
        auto *combo = channelChild<QComboBox>("comboBoxScopeCH%1", ch);
        writeIniValue(ini, ScopeChannelSettings::enabledKey(ch),
                      box && box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        // The address is stored as upper-case hex without a prefix, so key 419 is written as 1A3
        // and read back in base 16. A combo with no selection stores 0.
        QString address = QStringLiteral("0");
        if (combo && combo->currentIndex() >= 0)
            address = QString::number(combo->currentData().toUInt(), 16).toUpper();
        writeIniValue(ini, ScopeChannelSettings::addressKey(ch), address);
    }
    saveChannelColors();
}

void ScopeWidget::loadChannelSettings()
{
    const QString ini = ScopeChannelSettings::iniPath();
    Dat *dat = Dat::instance();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        auto *box = channelChild<QCheckBox>("checkBoxCH%1", ch);
        auto *combo = channelChild<QComboBox>("comboBoxScopeCH%1", ch);
        if (!box || !combo)
            continue;
        // Without the block, changing channel 1 would run a slot that saves the settings of the
        // whole panel, overwriting stored values of channels 2 to 4 before this loop has read
        // them.
        const bool boxBlocked = box->blockSignals(true);
        const bool comboBlocked = combo->blockSignals(true);
        // Just the number 1 enables a channel. A missing or unreadable entry leaves it off.
        bool enabledOk = false;
        const int enabled = readIniValue(ini, ScopeChannelSettings::enabledKey(ch)).toInt(&enabledOk);
        box->setChecked(enabledOk && enabled == 1);
        const QString address = readIniValue(ini, ScopeChannelSettings::addressKey(ch));
        bool hexOk = false;
        const uint key = address.toUInt(&hexOk, 16);
        // A stored address counts when it parses as hex, Dat has a record for it and the combo
        // offers it. The record test alone is not enough, as the combo lists just the addresses in
        // d00Addresses.
        const int index = (!address.isEmpty() && hexOk && dat->records.contains(key))
                              ? combo->findData(QVariant::fromValue(key), Qt::UserRole, Qt::MatchExactly)
                              : -1;
        if (index >= 0) {
            combo->setCurrentIndex(index);
        } else {
            // With no usable address the first parameter is selected and the channel is switched
            // off, even if the file says enabled, so a parameter the user did not choose is not
            // turned on.
            if (combo->count() > 0)
                combo->setCurrentIndex(0);
            box->setChecked(false);
        }
        box->blockSignals(boxBlocked);
        combo->blockSignals(comboBlocked);
        // The combo's signal was blocked, so the slot that would refresh the units did not run and
        // the labels are updated by hand.
        updateUnitLabels(ch);
    }
}

void ScopeWidget::saveChannelColors()
{
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        auto *label = channelChild<QLabel>("labelColorCH%1", ch);
        if (!label)
            continue;
        // The label's channelColor property is where the panel keeps a channel's colour;
        // applyChannelColor sets it. Without a valid colour there the ini entry is left as it was.
        // QColor::name() writes #rrggbb, so an alpha part is not stored.
        const QColor color = label->property("channelColor").value<QColor>();
        if (color.isValid())
            writeIniValue(ScopeChannelSettings::iniPath(), ScopeChannelSettings::colorKey(ch), color.name());
    }
}

void ScopeWidget::loadChannelColors()
{
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        const QString stored = readIniValue(ScopeChannelSettings::iniPath(), ScopeChannelSettings::colorKey(ch));
        QColor color(stored);
        // An unreadable entry falls back to the default just as a missing one does. The colour
        // then goes to the panel and, separately, to the plot, because applyChannelColor touches
        // labels and boxes alone.
        if (stored.isEmpty() || !color.isValid())
            color = DefaultColors[size_t(ch - 1)];
        applyChannelColor(ch, color);
        ui->widgetScope->setChannelColor(ch, color);
    }
}

void ScopeWidget::applyChannelColor(int channel, const QColor &color)
{
    // Restyles the panel's own widgets and neither draws on the plot nor writes the ini file;
    // callers do that when they need it.
    const QString name = color.name();
    if (auto *label = channelChild<QLabel>("labelColorCH%1", channel)) {
        label->setStyleSheet(QStringLiteral("background-color: %1; color: white; font-family: \"Microsoft YaHei\"; "
                                            "font-weight: bold; padding: 5px; border-radius: 3px;")
                                 .arg(name));
        // The colour is kept as a property so that saving, the colour dialog and the strip can
        // read it back without parsing the style sheet.
        label->setProperty("channelColor", color);
    }
    for (const char *pattern : {"labelValueCH%1", "labelValueY1CH%1", "labelValueY2CH%1", "labelValuedYCH%1"}) {
        if (auto *label = channelChild<QLabel>(pattern, channel))
            label->setStyleSheet(QStringLiteral("color: %1;").arg(name));
    }
    for (const char *pattern : {"doubleSpinBoxYPerGridCH%1", "doubleSpinBoxYOffsetCH%1"}) {
        if (auto *box = channelChild<QDoubleSpinBox>(pattern, channel))
            box->setStyleSheet(QStringLiteral("QDoubleSpinBox { color: %1; }").arg(name));
    }
}

bool ScopeWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast, which holds for mouse events alone. Other events and
    // other buttons go on to the base class.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int ch = 1; ch <= ChannelCount; ++ch) {
            auto *label = channelChild<QLabel>("labelColorCH%1", ch);
            if (!label || watched != label)
                continue;
            QColor current = label->property("channelColor").value<QColor>();
            if (!current.isValid())
                current = Qt::white;
            const QColor chosen = MyColorDialog::getColor(current, this, tr("Select Channel %1 Color").arg(ch));
            // An invalid colour from the dialog changes nothing, though the press still counts as
            // handled.
            if (chosen.isValid()) {
                applyChannelColor(ch, chosen);
                ui->widgetScope->setChannelColor(ch, chosen);
                saveChannelColors();
                // A hidden strip needs no refresh here, since switching the zoom on fills it with
                // the current colours.
                if (ui->widgetScopeOverview->isVisible())
                    updateOverview();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ScopeWidget::onChannelStateChanged()
{
    saveChannelSettings();
    updateReadouts();
}

void ScopeWidget::onChannelParamTextChanged()
{
    const int channel = channelFromSender();
    if (channel < 0)
        return;
    updateUnitLabels(channel);
    saveChannelSettings();
}

// ---- Y scale and offset -----------------------------------------------------

void ScopeWidget::initSpinBoxes()
{
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        auto *perGrid = channelChild<QDoubleSpinBox>("doubleSpinBoxYPerGridCH%1", ch);
        auto *offset = channelChild<QDoubleSpinBox>("doubleSpinBoxYOffsetCH%1", ch);
        for (QDoubleSpinBox *box : {perGrid, offset}) {
            if (!box)
                continue;
            // Range and decimals are set before the values, because a QDoubleSpinBox clamps to its
            // range and rounds to its decimals when a value is set. The start state is 1 unit per
            // division with no offset.
            box->setRange(-9999.999, 9999.999);
            box->setDecimals(3);
            box->setSuffix(QString());
        }
        if (perGrid)
            perGrid->setValue(1);
        if (offset)
            offset->setValue(0);
        updateSpinBoxSteps(ch);
    }
}

void ScopeWidget::updateSpinBoxSteps(int channel)
{
    auto *perGrid = channelChild<QDoubleSpinBox>("doubleSpinBoxYPerGridCH%1", channel);
    auto *offset = channelChild<QDoubleSpinBox>("doubleSpinBoxYOffsetCH%1", channel);
    if (!perGrid || !offset)
        return;
    // Steps grow with the units per division, so one click moves the curve by a similar amount on
    // screen at different scales. At 5 units per division the scale box steps by 1, or by 0.25
    // with the small-step box checked, and the offset box by 2.5.
    const double v = perGrid->value();
    auto *small = channelChild<QCheckBox>("checkBoxSmallSacleCH%1", channel);
    const bool b1 = perGrid->blockSignals(true);
    const bool b2 = offset->blockSignals(true);
    // A new step or decimals rewrite the box's text, so the box being typed
    // into gets its step when the editing is finished.
    if (perGrid != typingBox) {
        perGrid->setSingleStep(v * (small && small->isChecked() ? 0.05 : 0.2));
        if (perGrid->decimals() != 3)
            perGrid->setDecimals(3);
    }
    if (offset != typingBox) {
        offset->setSingleStep(v * 0.5);
        if (offset->decimals() != 3)
            offset->setDecimals(3);
    }
    perGrid->blockSignals(b1);
    offset->blockSignals(b2);
}

void ScopeWidget::refreshYPerGridBox(int channel)
{
    auto *box = channelChild<QDoubleSpinBox>("doubleSpinBoxYPerGridCH%1", channel);
    if (!box)
        return;
    QwtPlotWidget *plot = ui->widgetScope;
    // The drawing height counts as ten divisions. A range of 20 at scale 0.5 gives 20 / (0.5 * 10)
    // = 4 units per division, the inverse of the formula in onYPerGridTextChanged.
    setBoxValue(box, plot->channelRange(channel) / (plot->channelYScale(channel) * 10));
    updateSpinBoxSteps(channel);
}

void ScopeWidget::refreshYOffsetBox(int channel)
{
    auto *box = channelChild<QDoubleSpinBox>("doubleSpinBoxYOffsetCH%1", channel);
    if (!box)
        return;
    box->setEnabled(true);
    // The box shows the plot's offset with its sign turned, and onYOffsetTextChanged turns it
    // back: 2 in the box is -2 in the plot and reads as 2 again.
    setBoxValue(box, -ui->widgetScope->channelYOffset(channel));
}

void ScopeWidget::refreshChannelSpinBoxes(int channel)
{
    refreshYPerGridBox(channel);
    refreshYOffsetBox(channel);
    updateSpinBoxSteps(channel);
}

void ScopeWidget::onYPerGridTextChanged(QString)
{
    // The box's own value, not its text: it follows the box's locale, and a
    // half-typed "0." is simply 0.
    const int channel = channelFromSender();
    auto *box = qobject_cast<QDoubleSpinBox *>(sender());
    if (channel < 0 || !box)
        return;
    const double v = box->value();
    // Zero units per division has no scale; wait for the rest of the number.
    if (v == 0.0 || !std::isfinite(v))
        return;
    // Marks the box as being typed into until the function returns, by whichever path, so the step
    // updates below and in the refresh do not rewrite its text.
    const QScopedValueRollback<QDoubleSpinBox *> typing(typingBox, box);
    updateSpinBoxSteps(channel);
    QwtPlotWidget *plot = ui->widgetScope;
    const double range = plot->channelRange(channel);
    // A range of zero gives no scale to compute, so the plot's scale and offset are left as they
    // are.
    if (range > 0) {
        const double offset = plot->channelYOffset(channel);
        if (range > 1e-9) {
            const double mean = plot->channelMean(channel);
            const double scale = plot->channelYScale(channel);
            // Scaling alone would move the curve, so the offset is corrected around the mean. With
            // mean 10, scale 1, offset 3, range 20 and v = 4, base is 3, the new scale 0.5 and the
            // new offset 10 * 0.5 + 3 = 8. The sum mean * scale + offset is 13 both before and
            // after.
            const double base = offset - (1 - scale) * mean;
            const double newScale = range / (v * 10);
            plot->setChannelYScale(channel, newScale);
            plot->setChannelYOffset(channel, mean * (1 - newScale) + base);
        } else {
            // For a range this close to zero the mean is left out: the scale is set and the old
            // offset is put back unchanged.
            plot->setChannelYScale(channel, range / (v * 10));
            plot->setChannelYOffset(channel, offset);
        }
    }
    // Reads the result back from the plot. A typed 2.5 with range 20 gives scale 0.8, which reads
    // back as 2.5, so setBoxValue finds nothing to change and the cursor stays put.
    refreshChannelSpinBoxes(channel);
}

void ScopeWidget::onYOffsetTextChanged(QString)
{
    const int channel = channelFromSender();
    auto *box = qobject_cast<QDoubleSpinBox *>(sender());
    if (channel < 0 || !box)
        return;
    const QScopedValueRollback<QDoubleSpinBox *> typing(typingBox, box);
    // The minus sign matches refreshYOffsetBox; both must change together, or the box would flip
    // its own sign after an edit.
    ui->widgetScope->setChannelYOffset(channel, -box->value());
    refreshChannelSpinBoxes(channel);
}

void ScopeWidget::onSmallScaleChanged()
{
    const int channel = channelFromSender();
    if (channel > 0)
        updateSpinBoxSteps(channel);
}

void ScopeWidget::onChannelParametersReset()
{
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        auto *perGrid = channelChild<QDoubleSpinBox>("doubleSpinBoxYPerGridCH%1", ch);
        auto *offset = channelChild<QDoubleSpinBox>("doubleSpinBoxYOffsetCH%1", ch);
        if (!perGrid || !offset)
            continue;
        // The refresh functions block and restore signals too. They put back the state they found,
        // which is blocked, so this outer block holds until the lines below release it.
        const bool b1 = perGrid->blockSignals(true);
        const bool b2 = offset->blockSignals(true);
        refreshYPerGridBox(ch);
        refreshYOffsetBox(ch);
        perGrid->blockSignals(b1);
        offset->blockSignals(b2);
    }
}

// ---- modes ------------------------------------------------------------------

void ScopeWidget::setButtonHighlight(const QString &objectName, bool on)
{
    // The button is found by name, and an unknown name does nothing. An empty style sheet returns
    // the button to its inherited look.
    if (auto *button = findChild<QPushButton *>(objectName))
        button->setStyleSheet(on ? QStringLiteral("background-color: rgb(0, 255, 0);") : QString());
}

void ScopeWidget::setScopeMode(int mode)
{
    GVar *g = GVar::instance();
    // Setting the current mode again does nothing, so the Compare button is not touched either.
    if (g->scopeMode == mode)
        return;
    // The Compare button is first switched off and then on again just for Compare mode. Leaving
    // Compare by another route, such as starting to sample or opening a file, therefore clears its
    // check mark and highlight as well.
    const bool blocked = ui->pushButtonCompare->blockSignals(true);
    ui->pushButtonCompare->setChecked(false);
    ui->pushButtonCompare->blockSignals(blocked);
    setButtonHighlight(QStringLiteral("pushButtonCompare"), false);
    g->scopeMode = mode;
    if (mode == ScopeMode::Compare) {
        const bool b = ui->pushButtonCompare->blockSignals(true);
        ui->pushButtonCompare->setChecked(true);
        ui->pushButtonCompare->blockSignals(b);
        setButtonHighlight(QStringLiteral("pushButtonCompare"), true);
    }
}

void ScopeWidget::onCompareClicked()
{
    // A click has already toggled the button when this runs, so isChecked() tells the state the
    // user asked for.
    setScopeMode(ui->pushButtonCompare->isChecked() ? ScopeMode::Compare : ScopeMode::Normal);
}

void ScopeWidget::onStartButtonClicked()
{
    if (ui->pushButtonStart->isChecked()) {
        const int mode = GVar::instance()->scopeMode;
        // A start from another mode tells the user which mode is being left and passes through
        // Normal before Sampling is set. Started from Normal, it goes straight to Sampling.
        if (mode != ScopeMode::Normal) {
            QString name;
            switch (mode) {
            case ScopeMode::Compare:
                name = tr("Compare");
                break;
            case ScopeMode::Sampling:
                name = tr("Sampling");
                break;
            case ScopeMode::FileOpen:
                name = tr("File Open");
                break;
            default:
                name = tr("Unknown");
                break;
            }
            MyMessageBox::information(this, tr("Mode Switch"),
                                      tr("Current mode: %1. Switching to Normal mode before sampling.").arg(name));
            setScopeMode(ScopeMode::Normal);
        }
        setScopeMode(ScopeMode::Sampling);
        ui->pushButtonStart->setIcon(QIcon(QStringLiteral(":/Pictures/stop.svg")));
        ui->pushButtonStart->setStyleSheet(QStringLiteral("QPushButton:checked { border: none; }"));
    } else {
        // Switching the button off returns to Normal whatever the mode was by then, and restores
        // the start icon and the plain style.
        setScopeMode(ScopeMode::Normal);
        ui->pushButtonStart->setIcon(QIcon(QStringLiteral(":/Pictures/start.svg")));
        ui->pushButtonStart->setStyleSheet(QString());
    }
}

void ScopeWidget::changeLanguage()
{
    // retranslateUi puts the form's texts back on its widgets, so it must come before the steps
    // that fill in names and units. The combos are then rebuilt in the new language, the selection
    // is loaded and the unit labels, with their translated "/div", are written last.
    ui->retranslateUi(this);
    fillChannelCombos();
    loadChannelSettings();
    for (int ch = 1; ch <= ChannelCount; ++ch)
        updateUnitLabels(ch);
}

// ---- cursors and read-outs --------------------------------------------------

void ScopeWidget::toggleCursor(const QString &name, const QString &buttonName)
{
    QwtPlotWidget *plot = ui->widgetScope;
    // The plot's state decides, not the button's, so the highlight cannot drift from what is
    // shown. The read-outs are updated after the change because they show "--" for a hidden
    // cursor.
    const bool visible = plot->isCursorVisible(name);
    plot->setCursorVisible(name, !visible);
    setButtonHighlight(buttonName, !visible);
    updateReadouts();
}

void ScopeWidget::onCursorX1Clicked()
{
    toggleCursor(QStringLiteral("x1"), QStringLiteral("pushButton_x1"));
}

void ScopeWidget::onCursorX2Clicked()
{
    toggleCursor(QStringLiteral("x2"), QStringLiteral("pushButton_x2"));
}

void ScopeWidget::onCursorY1Clicked()
{
    toggleCursor(QStringLiteral("y1"), QStringLiteral("pushButton_y1"));
}

void ScopeWidget::onCursorY2Clicked()
{
    toggleCursor(QStringLiteral("y2"), QStringLiteral("pushButton_y2"));
}

void ScopeWidget::onTracerlineClicked()
{
    const bool show = !ui->widgetScope->isTracerVisible();
    ui->widgetScope->setTracerVisible(show);
    setButtonHighlight(QStringLiteral("pushButtonTracerline"), show);
    updateReadouts();
}

void ScopeWidget::onCursorPositionChanged()
{
    updateReadouts();
}

QString ScopeWidget::formatTime(double seconds)
{
    // From one second up three decimals are shown, as in 1.250s; below that scaled picks the unit,
    // so 0.0025 gives 2.5ms and -0.5 gives -500.0ms. Zero reads 0.0ns.
    if (std::abs(seconds) >= 1)
        return QString::number(seconds, 'f', 3) + QStringLiteral("s");
    return scaled(seconds, QStringLiteral("ns"), QStringLiteral("μs"), QStringLiteral("ms"));
}

QString ScopeWidget::formatValue(int channel, double value)
{
    // Zero is taken out here because scaled would show it with the nano prefix; it reads 0.000. A
    // value of 0.025 becomes "25.0 m", which continues into the unit label. A channel outside 1 to
    // 4 gets the plain number.
    if (channel < 1 || channel > ChannelCount || std::abs(value) >= 1 || value == 0.0)
        return QString::number(value, 'f', 3);
    // The prefix belongs to the unit shown beside the value.
    return scaled(value, QStringLiteral(" n"), QStringLiteral(" μ"), QStringLiteral(" m"));
}

void ScopeWidget::clearReadouts()
{
    const QString none = QStringLiteral("--");
    for (QLabel *label : {ui->labelValueX1, ui->labelValueX2, ui->labelValue_dX, ui->labelValue_1_dX})
        label->setText(none);
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        for (const char *pattern : {"labelValueCH%1", "labelValueY1CH%1", "labelValueY2CH%1", "labelValuedYCH%1"}) {
            if (auto *label = channelChild<QLabel>(pattern, ch))
                label->setText(none);
        }
    }
}

void ScopeWidget::updateReadouts()
{
    QwtPlotWidget *plot = ui->widgetScope;
    const QString none = QStringLiteral("--");
    const bool hasX1 = plot->isCursorVisible(QStringLiteral("x1"));
    const bool hasX2 = plot->isCursorVisible(QStringLiteral("x2"));
    // Positions are read whether or not the cursor is shown; the flags above decide if they are
    // used.
    const double x1 = plot->cursorValue(QStringLiteral("x1")).x();
    const double x2 = plot->cursorValue(QStringLiteral("x2")).x();
    ui->labelValueX1->setText(hasX1 ? formatTime(x1) : none);
    ui->labelValueX2->setText(hasX2 ? formatTime(x2) : none);
    if (hasX1 && hasX2) {
        // The difference keeps its sign, negative when x2 lies left of x1, while the frequency
        // uses the magnitude. With x1 at 0.010 and x2 at 0.030 the read-outs are 20.0ms and
        // 50.0Hz.
        const double d = x2 - x1;
        ui->labelValue_dX->setText(formatTime(d));
        // Cursors that practically coincide have no meaningful frequency, and the test also keeps
        // the division away from zero.
        if (std::abs(d) > 1e-12) {
            const double f = 1 / std::abs(d);
            QString text;
            if (f < 1000)
                text = QString::number(f, 'f', 1) + QStringLiteral("Hz");
            else if (f < 1e6)
                text = QString::number(f / 1000, 'f', 1) + QStringLiteral("kHz");
            else if (f < 1e9)
                text = QString::number(f / 1e6, 'f', 1) + QStringLiteral("MHz");
            else
                text = QString::number(f / 1e9, 'f', 1) + QStringLiteral("GHz");
            ui->labelValue_1_dX->setText(text);
        } else {
            ui->labelValue_1_dX->setText(none);
        }
    } else {
        ui->labelValue_dX->setText(none);
        ui->labelValue_1_dX->setText(none);
    }
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        // A channel that is switched off shows "--", so values from before it was unchecked do not
        // linger.
        if (channelChecked(ch)) {
            updateChannelReadouts(ch);
            continue;
        }
        for (const char *pattern : {"labelValueCH%1", "labelValueY1CH%1", "labelValueY2CH%1", "labelValuedYCH%1"}) {
            if (auto *label = channelChild<QLabel>(pattern, ch))
                label->setText(none);
        }
    }
}

void ScopeWidget::updateChannelReadouts(int channel)
{
    if (channel < 1 || channel > ChannelCount)
        return;
    QwtPlotWidget *plot = ui->widgetScope;
    const QString none = QStringLiteral("--");
    if (auto *label = channelChild<QLabel>("labelValueCH%1", channel)) {
        bool have = true;
        double x = 0;
        // The tracer has priority over cursor x1 as the place where the curve is read. With
        // neither shown there is no position.
        if (plot->isTracerVisible())
            x = plot->tracerValue().x();
        else if (plot->isCursorVisible(QStringLiteral("x1")))
            x = plot->cursorValue(QStringLiteral("x1")).x();
        else
            have = false;
        // NaN stands for no value, either because no marker is shown or because the plot returned
        // it for this position. It is tested before conversion and formatting.
        const double w = have ? plot->channelValueAt(channel, x) : std::nan("");
        label->setText(std::isnan(w) ? none : formatValue(channel, plot->toRawValue(channel, w)));
    }
    const bool hasY1 = plot->isCursorVisible(QStringLiteral("y1"));
    const bool hasY2 = plot->isCursorVisible(QStringLiteral("y2"));
    // The cursor's height is one position on the plot, but it is converted per channel, so the
    // same line can read differently for channels with different scales. The difference below is
    // taken after conversion.
    const double y1 = plot->toRawValue(channel, plot->cursorValue(QStringLiteral("y1")).y());
    const double y2 = plot->toRawValue(channel, plot->cursorValue(QStringLiteral("y2")).y());
    if (auto *label = channelChild<QLabel>("labelValueY1CH%1", channel))
        label->setText(hasY1 ? formatValue(channel, y1) : none);
    if (auto *label = channelChild<QLabel>("labelValueY2CH%1", channel))
        label->setText(hasY2 ? formatValue(channel, y2) : none);
    if (auto *label = channelChild<QLabel>("labelValuedYCH%1", channel))
        label->setText(hasY1 && hasY2 ? formatValue(channel, y2 - y1) : none);
}

// ---- overview strip ---------------------------------------------------------

namespace {
// Numbers the samples from zero, so 4 samples give 0, 1, 2, 3. With these as x values, the strip's
// window edges are sample positions, which onOverviewWindowChanged uses as indexes.
QVector<double> sampleNumbers(int n)
{
    QVector<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = i;
    return x;
}
} // namespace

void ScopeWidget::takeSnapshot()
{
    // Raw samples: the strip and the cut stretch stay in the channels' own
    // units, so zooming in and out changes no read-out and no saved value.
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        const size_t i = size_t(ch - 1);
        // Cleared first, so a channel without data does not keep samples from an earlier record.
        snapshotX[i].clear();
        snapshotY[i].clear();
        const QVector<double> raw = ui->widgetScope->channelRawData(ch);
        if (!raw.isEmpty()) {
            snapshotY[i] = raw;
            snapshotX[i] = sampleNumbers(raw.size());
        }
    }
    hasSnapshot = true;
}

void ScopeWidget::restoreSnapshot()
{
    // Before the first snapshot there is nothing to restore, and clearing the plot would lose what
    // it shows.
    if (!hasSnapshot)
        return;
    QwtPlotWidget *plot = ui->widgetScope;
    // The old curves, which may be a cut stretch, go first. The boxes are refreshed at the end
    // because resetToInitial can change the scale and offset they display. The snapshot is kept
    // for later use.
    plot->clearData();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        const size_t i = size_t(ch - 1);
        if (channelChecked(ch) && !snapshotX[i].isEmpty() && !snapshotY[i].isEmpty())
            plot->setData(ch, snapshotX[i], snapshotY[i]);
    }
    plot->replot();
    plot->resetToInitial();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (channelChecked(ch))
            refreshChannelSpinBoxes(ch);
    }
}

void ScopeWidget::updateOverview()
{
    ScopeOverviewWidget *strip = ui->widgetScopeOverview;
    strip->clearData();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        const QVector<double> raw = ui->widgetScope->channelRawData(ch);
        if (raw.isEmpty())
            continue;
        // Unchecked channels are handed over too and then hidden, so the strip holds their samples
        // without drawing them.
        strip->setChannelData(ch, sampleNumbers(raw.size()), raw);
        auto *label = channelChild<QLabel>("labelColorCH%1", ch);
        // A missing label yields an invalid colour, and the strip then gets no new colour for that
        // channel.
        const QColor color = label ? label->property("channelColor").value<QColor>() : QColor();
        if (color.isValid())
            strip->setChannelColor(ch, color);
        strip->setChannelVisible(ch, channelChecked(ch));
    }
    strip->resetViewWindow();
}

void ScopeWidget::onZoomButtonToggled(bool checked)
{
    if (checked && !ui->widgetScope->hasData()) {
        // Puts the button back without a toggled signal; otherwise this slot would run again with
        // false and redraw an older snapshot.
        const bool blocked = ui->pushButtonZoom->blockSignals(true);
        ui->pushButtonZoom->setChecked(false);
        ui->pushButtonZoom->blockSignals(blocked);
        setButtonHighlight(QStringLiteral("pushButtonZoom"), false);
        return;
    }
    if (checked) {
        ui->widgetScopeOverview->show();
        // The snapshot must be taken before the strip is filled. Window changes announced by the
        // strip replace the plot's samples with a cut, and a later snapshot would keep just that
        // cut.
        takeSnapshot();
        updateOverview();
        setButtonHighlight(QStringLiteral("pushButtonZoom"), true);
    } else {
        ui->widgetScopeOverview->hide();
        restoreSnapshot();
        setButtonHighlight(QStringLiteral("pushButtonZoom"), false);
    }
}

void ScopeWidget::onOverviewWindowChanged(double xMin, double xMax)
{
    QwtPlotWidget *plot = ui->widgetScope;
    ScopeOverviewWidget *strip = ui->widgetScopeOverview;
    plot->clearData();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (!channelChecked(ch))
            continue;
        // The samples come from the strip, not from the plot, which holds the previous cut and has
        // just been cleared.
        const QVector<double> xs = strip->channelXData(ch);
        const QVector<double> ys = strip->channelYData(ch);
        if (xs.isEmpty() || ys.isEmpty())
            continue;
        const int n = xs.size();
        // The edges are rounded outwards to whole samples, so partly covered ones are included,
        // and held within 0 and n - 1. A window from 2.3 to 5.6 takes samples 2 to 6.
        const double firstD = std::floor(xMin);
        const double lastD = std::min(std::ceil(xMax), double(n - 1));
        // Converting NaN or infinity to int is undefined in C++, so such a window skips the
        // channel before the casts.
        if (!std::isfinite(firstD) || !std::isfinite(lastD))
            continue;
        const int last = int(lastD);
        int i = int(std::max(firstD, 0.0));
        QVector<double> cutX;
        QVector<double> cutY;
        // The cut is renumbered from zero: samples 2 to 6 get x values 0 to 4. A window wholly to
        // the right of the record leaves the cut empty, and no curve is set.
        for (int k = 0; i <= last && i < n && i < ys.size(); ++i, ++k) {
            cutX.append(k);
            cutY.append(ys[i]);
        }
        if (!cutX.isEmpty())
            plot->setData(ch, cutX, cutY);
    }
    plot->replot();
    plot->resetToInitial();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (channelChecked(ch))
            refreshChannelSpinBoxes(ch);
    }
}

// ---- wave files -------------------------------------------------------------

void ScopeWidget::onOpenFileClicked()
{
    CommSettingDialog *link = CommSettingDialog::instance();
    // The connection check is paused while the dialog is open and the file is loaded. A new return
    // path must start it again, as both existing ones do.
    link->stopConnectionCheck();
    const QString start = appSettings().value(QLatin1String(OpenPathKey), QDir::currentPath()).toString();
    const QString path =
        MyFileDialog::getOpenFileName(this, tr("Open Wave File"), start, tr("Wave Files (*.wave)"));
    if (path.isEmpty()) {
        link->startConnectionCheck();
        return;
    }
    // The folder is stored without the file name, and is remembered even if the file then fails to
    // load.
    appSettings().setValue(QLatin1String(OpenPathKey), QFileInfo(path).absolutePath());
    loadWaveFile(path);
    link->startConnectionCheck();
}

void ScopeWidget::loadWaveFile(const QString &path)
{
    WaveFile::ReadOptions options;
    // A file the live scope wrote starts with its sample mode; it is a wave
    // CSV file like any other.
    options.sampleModeLineMeansCsv = true;
    // read fills this in through the pointer, and it picks the wording of the messages below. If
    // an exception comes before that, the general wave file text is used.
    WaveFile::Format format = WaveFile::Format::Text;
    try {
        WaveFile::WaveData data;
        const WaveFile::ReadStatus status = WaveFile::read(path, &data, &format, options);
        switch (status) {
        case WaveFile::ReadStatus::Ok:
            // Drawing happens inside the try block too, so a failure halfway through it also
            // reaches the cleanup below.
            showWaveData(data);
            return;
        case WaveFile::ReadStatus::CannotOpen:
            MyMessageBox::warning(this, tr("Error"), tr("Cannot open file: %1").arg(path));
            return;
        case WaveFile::ReadStatus::TooLarge:
        case WaveFile::ReadStatus::TooManyRows:
            MyMessageBox::warning(this, tr("Error"), tr("File is too large to open: %1").arg(path));
            return;
        case WaveFile::ReadStatus::NoData:
            if (format == WaveFile::Format::Csv)
                MyMessageBox::warning(this, tr("Error"), tr("No valid data found in file: %1").arg(path));
            else
                MyMessageBox::warning(this, tr("Error"), tr("Failed to read data from file: %1").arg(path));
            return;
        }
    } catch (...) {
        // Whatever failed (memory for a long record, most likely), no half
        // drawn record stays on the plot.
        ui->widgetScope->clearData();
        ui->widgetScope->replot();
        MyMessageBox::warning(this, tr("Error"),
                              format == WaveFile::Format::Csv ? tr("Error occurred while loading CSV file data")
                                                              : tr("Error occurred while loading wave file data"));
    }
}

void ScopeWidget::showWaveData(const WaveFile::WaveData &data)
{
    // Entries stay null where the form has no such control. The position is the channel number
    // minus one, the same as in data.y.
    std::array<QCheckBox *, ChannelCount> checks{};
    std::array<QComboBox *, ChannelCount> combos{};
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        checks[size_t(ch - 1)] = channelChild<QCheckBox>("checkBoxCH%1", ch);
        combos[size_t(ch - 1)] = channelChild<QComboBox>("comboBoxScopeCH%1", ch);
    }
    // Matching goes first because it works on the check boxes and combos that the rest reads: the
    // units follow the selected parameters, and just the checked channels are drawn.
    WaveFile::matchChannels(data, checks, combos);
    for (int ch = 1; ch <= ChannelCount; ++ch)
        updateUnitLabels(ch);

    QwtPlotWidget *plot = ui->widgetScope;
    plot->clearData();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        const QVector<double> &ys = data.y[size_t(ch - 1)];
        if (channelChecked(ch) && !ys.isEmpty())
            plot->setData(ch, data.x, ys);
    }
    plot->replot();
    // The snapshot must hold the new record before the zoom is switched off below, since that
    // restores the snapshot; taken later, the previous record would come back.
    takeSnapshot();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (channelChecked(ch))
            refreshChannelSpinBoxes(ch);
    }
    // click() toggles the button as a user would, so onZoomButtonToggled hides the strip, redraws
    // from the snapshot and clears the highlight.
    if (ui->pushButtonZoom->isChecked())
        ui->pushButtonZoom->click();
    setScopeMode(ScopeMode::FileOpen);
}

void ScopeWidget::onSaveFileClicked()
{
    CommSettingDialog *link = CommSettingDialog::instance();
    // As in onOpenFileClicked, the connection check is paused, and the return paths here start it
    // again.
    link->stopConnectionCheck();
    bool anyChecked = false;
    for (int ch = 1; ch <= ChannelCount; ++ch)
        anyChecked = anyChecked || channelChecked(ch);
    // Tests the check boxes alone, before a file name is asked for; whether the channels hold
    // samples is not looked at here.
    if (!anyChecked) {
        MyMessageBox::warning(this, tr("Warning"), tr("No channels are enabled or no data to save"));
        link->startConnectionCheck();
        return;
    }
    const QString start = appSettings().value(QLatin1String(SavePathKey), QDir::currentPath()).toString();
    const QString path =
        MyFileDialog::getSaveFileName(this, tr("Save Wave File"), start, tr("Wave Files (*.wave)"));
    if (path.isEmpty()) {
        link->startConnectionCheck();
        return;
    }
    appSettings().setValue(QLatin1String(SavePathKey), QFileInfo(path).absolutePath());

    // Unchecked channels keep their default entry, so channel 3 stays at position 2 even when
    // channels 1 and 2 are off.
    std::array<WaveFile::WriteChannel, WaveFile::ChannelCount> channels;
    Dat *dat = Dat::instance();
    for (int ch = 1; ch <= ChannelCount; ++ch) {
        if (!channelChecked(ch))
            continue;
        auto *combo = channelChild<QComboBox>("comboBoxScopeCH%1", ch);
        WaveFile::WriteChannel &out = channels[size_t(ch - 1)];
        if (combo && combo->currentIndex() >= 0)
            out.name = dat->localizedName(combo->currentData().toUInt());
        // The samples as loaded, not as drawn: the display scale and offset
        // are a view, not data.
        out.values = ui->widgetScope->channelRawData(ch);
    }
    QString error;
    if (!WaveFile::writeCsv(path, channels, WaveFile::WriteOptions(), &error)) {
        // The detailed reason goes to the debug output, while the user sees just the path.
        qDebug().noquote() << "Wave file not saved:" << path << error;
        MyMessageBox::warning(this, tr("Error"), tr("Cannot save file: %1").arg(path));
        link->startConnectionCheck();
        return;
    }
    MyMessageBox::information(this, tr("Success"), tr("Wave data saved successfully!"));
    link->startConnectionCheck();
}
