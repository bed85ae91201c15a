/*
 * Shows up to four drive values as traces, streamed live or read from a wave file. Live samples
 * enter at processRecvData, and appendLineData stores them and passes them to the plot and the
 * overview strip. channelValues holds what the plot shows, recordValues the whole record from
 * which zoom cuts its window; loading a file fills recordValues and lets exitZoomMode rebuild the
 * plot from it. ScopeSequence sends the frames of a run, while m_running and the shared scopeMode
 * decide whether a refill of the channel rows may reload the stored settings. Channels are
 * numbered 1 to 4 in calls and 0 to 3 in arrays.
 */
#include "converterscopewidget.h"

#include "ui_converterscopewidget.h"

#include "commsettingdialog.h"
#include "dat.h"
#include "dataconvert.h"
#include "gvar.h"
#include "modbusprotocol.h"
#include "mycolordialog.h"
#include "myfiledialog.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "myserialport.h"
#include "mysubject.h"
#include "overviewplot.h"
#include "parameterwidget.h"
#include "qcustomplotwidget.h"
#include "scientificdoublespinbox.h"
#include "scopesequence.h"
#include "tracerline.h"
#include "wave/wavechannels.h"
#include "wave/wavefile.h"

#include <QAtomicPointer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <map>

namespace {

// Null until instance() has published a window. It is atomic so that a half-built window is not
// seen: the pointer is stored after the constructor has returned.
QAtomicPointer<ConverterScopeWidget> s_instance;

// The path is relative, so the file is found from the working directory of the process, not from
// the folder of the executable.
const QString SysIni = QStringLiteral("./sys/sys.ini");
const QString NoValue = QStringLiteral("--");
const QString ZeroValue = QStringLiteral("0.00");
const QString GreenButton = QStringLiteral("QPushButton { background-color: #00FF00; }");

// The channel number n in these keys counts from 1: enabledKey(2) gives
// "/scope/scope_ch2_enabled". Stored settings are found again by these exact texts, so changing
// one loses what users have saved.
QString enabledKey(int n)
{
    return QStringLiteral("/scope/scope_ch%1_enabled").arg(n);
}
QString addressKey(int n)
{
    return QStringLiteral("/scope/scope_ch%1_address").arg(n);
}
QString colorKey(int n)
{
    return QStringLiteral("/scope/ch%1_color").arg(n);
}

// The drive names a streamed channel by a D00 subindex + 1 in one byte, so
// only D00 keys whose subindex + 1 is not 0 can be asked for.
bool selectable(uint key)
{
    // The key is the index shifted left by 8 bits plus the subindex. 0x206005 passes and is asked
    // for as 6; 0x2060FF fails, because 0xFF + 1 no longer fits one byte and would be sent as 0.
    return (key >> 8) == 0x2060 && (key & 0xFF) != 0xFF;
}

// QSettings can be neither copied nor moved. Returning the temporary directly works because C++17
// builds it in the caller's variable; storing it in a local first and returning that would not
// compile.
QSettings folderSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Morvu"),
                     QStringLiteral("MorvuConverter"));
}

} // namespace

// Channel numbers outside 1 to 4 get the colour of channel 1, so the result is never null and can
// go straight into a QColor.
const char *ConverterScopeWidget::defaultColor(int channel)
{
    static const char *colors[4] = {"#ff0000", "#ffb45b", "#c79579", "#af92fb"};
    return channel >= 1 && channel <= 4 ? colors[channel - 1] : colors[0];
}

// Returns the one shared window and builds it on the first call. If another call has published its
// window by the time this one is built, the compare-and-set fails, the extra window is deleted and
// the published one is returned. As it may create widgets, the first call belongs on the GUI
// thread.
ConverterScopeWidget *ConverterScopeWidget::instance()
{
    ConverterScopeWidget *window = s_instance.loadAcquire();
    if (window)
        return window;
    auto *created = new ConverterScopeWidget();
    if (s_instance.testAndSetOrdered(nullptr, created))
        return created;
    delete created;
    return s_instance.loadAcquire();
}

// Builds the window in a fixed order: timer and form first, then the widget arrays, then contents,
// signals and read-outs. The steps after the arrays use them without looking the widgets up again,
// so nothing that touches a channel row may move above that loop.
ConverterScopeWidget::ConverterScopeWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::ConverterScopeWidget)
{
    replotTimer = new QTimer(this);
    ui->setupUi(this);
    // These controls are hidden but still in use. The index of the rate box is what
    // onSampleRateChanged sends, its text scales the times at the X cursors, and the mode box
    // decides what onSaveFileClicked writes as the sample mode.
    ui->pushButtonCompare->hide();
    ui->labelSampleRate->hide();
    ui->comboBoxSampleRate->hide();
    ui->labelMode->hide();
    ui->comboBoxSampleMode->hide();
    m_plot = ui->widgetScope;
    m_overview = ui->widgetScopeOverview;
    // The widgets are found by object name, so the spelling here must match the form letter for
    // letter, odd spellings included. Renaming a widget in the form gives a null pointer here
    // instead of a compile error. Channel 1 lands at index 0.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        m_check[i] = findChild<QCheckBox *>(QStringLiteral("checkBoxCH") + n);
        m_combo[i] = findChild<QComboBox *>(QStringLiteral("comboBoxScopeCH") + n);
        m_colorLabel[i] = findChild<QLabel *>(QStringLiteral("labelColorCH") + n);
        m_valueLabel[i] = findChild<QLabel *>(QStringLiteral("labelValueCH") + n);
        m_unitLabel[i] = findChild<QLabel *>(QStringLiteral("labelUnitCH") + n);
        m_unitPerGridLabel[i] = findChild<QLabel *>(QStringLiteral("labelUnitPerGridCH") + n);
        m_offsetUnitLabel[i] = findChild<QLabel *>(QStringLiteral("labelOffseUnitCH") + n);
        m_perGrid[i] = findChild<ScientificDoubleSpinBox *>(QStringLiteral("doubleSpinBoxYPerGridCH") + n);
        m_small[i] = findChild<QCheckBox *>(QStringLiteral("checkBoxSmallSacleCH") + n);
        m_offset[i] = findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBoxYOffsetCH") + n);
        m_y1Label[i] = findChild<QLabel *>(QStringLiteral("labelValueY1CH") + n);
        m_y2Label[i] = findChild<QLabel *>(QStringLiteral("labelValueY2CH") + n);
        m_dyLabel[i] = findChild<QLabel *>(QStringLiteral("labelValuedYCH") + n);
    }

    // The sequence has to exist before connectSignals(), because onSampleRateChanged uses it. The
    // controls are filled before their signals are connected, so choosing the initial 1ms sends
    // nothing while the window is being built.
    connectSequence();
    setupControlScrollArea();
    initControls();
    connectSignals();
    connect(ModbusProtocol::instance(), &ModbusProtocol::sigStopScopeSampling, this,
            &ConverterScopeWidget::onStopScopeSampling);
    connect(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged, this,
            &ConverterScopeWidget::onConnectionStateChanged);

    m_plot->setSampleMode(QStringLiteral("Continuous"));
    m_plot->samplePeriodText = QStringLiteral("20us");
    m_plot->isSampling = false;

    GVar *g = GVar::instance();
    if (!g->monitorAddrList.contains(DriveKey::DriveModelCode))
        g->monitorAddrList.append(DriveKey::DriveModelCode);
    // The contains checks keep an address from being listed twice. Both of these are prepended, so
    // the later one ends up in front: an empty list becomes F01_22, F01_15, DriveModelCode.
    if (!g->monitorAddrList.contains(DriveKey::F01_15))
        g->monitorAddrList.prepend(DriveKey::F01_15);
    if (!g->monitorAddrList.contains(DriveKey::F01_22))
        g->monitorAddrList.prepend(DriveKey::F01_22);

    updateInfo();
    for (QLabel *label : m_valueLabel)
        label->setText(NoValue);
    // With no record yet this merely hides the overview strip and releases the zoom button; the
    // part that rebuilds the plot is skipped.
    exitZoomMode();

    const QPair<QLabel *, QLabel *> xReadOuts[] = {
        {ui->labelXmin_2, ui->labelValeXmin}, {ui->labelXmax_3, ui->labelValeXmax},
        {ui->labelX1, ui->labelValueX1},      {ui->labelX2, ui->labelValueX2},
        {ui->label_dX, ui->labelValue_dX},    {ui->label_1_dX, ui->labelValue_1_dX}};
    // The alignments and minimum widths designed in the form are remembered here, before
    // alignReadOuts() and fitReadOutsToText() change them. Both work from these originals on each
    // call, so repeated language switches or growing numbers do not build on an earlier
    // adjustment.
    for (const auto &readOut : xReadOuts) {
        m_readOutAlignment.append({readOut.first, readOut.first->alignment()});
        m_readOutAlignment.append({readOut.second, readOut.second->alignment()});
        m_readOutWidth.append({readOut.second, readOut.second->minimumWidth()});
    }
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        const QPair<QString, QLabel *> yReadOuts[] = {{QStringLiteral("labelCh%1Y1"), m_y1Label[i]},
                                                      {QStringLiteral("labelCh%1Y2"), m_y2Label[i]},
                                                      {QStringLiteral("labelCh%1dY"), m_dyLabel[i]}};
        for (const auto &readOut : yReadOuts) {
            // A caption that the form does not have is left out of the list rather than stored as
            // null, since alignReadOuts() uses each entry unchecked.
            if (auto *caption = findChild<QLabel *>(readOut.first.arg(n)))
                m_readOutAlignment.append({caption, caption->alignment()});
            if (readOut.second)
                m_readOutAlignment.append({readOut.second, readOut.second->alignment()});
        }
    }
    alignReadOuts();
    fitReadOutsToText();
}

// Gives the file notice the smallest width at which it still fits on two lines. The text is laid
// out in a QTextDocument, which wraps rich text as the label would, so the width can be tried
// without showing anything. It depends on text and font and so is run again after a language
// change.
void ConverterScopeWidget::fitSwitchNotice()
{
    QLabel *notice = ui->labelSwitch;
    QTextDocument doc;
    doc.setDefaultFont(notice->font());
    doc.setDocumentMargin(0);
    doc.setHtml(notice->text());
    const int whole = int(std::ceil(doc.idealWidth()));
    // A full text wider than the label's maximum raises the limit used for the result, so that
    // maximum does not cut the width found below.
    const int maximum = qMax(notice->maximumWidth(), whole);
    // The narrowest width at which the text takes at most two lines.
    const double twoLines = 2.5 * QFontMetricsF(notice->font()).lineSpacing();
    // Binary search between half the one-line width and all of it; less than half cannot hold the
    // text in two lines. With 400 pixels the first try is 300: if the text fits, the search goes
    // on in 200 to 300, otherwise in 301 to 400. The limit of 2.5 line spacings accepts two lines
    // and refuses three, with room for rounding.
    int low = whole / 2;
    int high = whole;
    while (low < high) {
        const int mid = (low + high) / 2;
        doc.setTextWidth(mid);
        if (doc.size().height() <= twoLines)
            high = mid;
        else
            low = mid + 1;
    }
    notice->setMinimumWidth(qMin(high + 2, maximum));
}

void ConverterScopeWidget::alignReadOuts()
{
    // A label places plain text by the text's own direction, so in a mirrored
    // layout a number would sit at the far end of its box, beside the next
    // caption. Captions and values keep to each other in either direction.
    const bool mirrored = isRightToLeft();
    // Each pass starts from the remembered alignment, not the label's current one, so running this
    // twice in a mirrored layout does not swap the sides back.
    for (const auto &entry : qAsConst(m_readOutAlignment)) {
        QLabel *label = entry.first;
        Qt::Alignment alignment = entry.second;
        const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
        // The swap is for left or right aligned text that does not itself run right to left. A
        // left-aligned "12.50 ms" becomes right-aligned in a mirrored window; centred labels and
        // captions in a right-to-left script keep their setting.
        if (mirrored && !label->text().isRightToLeft()
            && (horizontal == Qt::AlignLeft || horizontal == Qt::AlignRight)) {
            alignment = (alignment & ~Qt::AlignHorizontal_Mask)
                        | (horizontal == Qt::AlignLeft ? Qt::AlignRight : Qt::AlignLeft);
        }
        label->setAlignment(alignment);
    }
}

// The settings are saved first because they are read from the check boxes and combo boxes, which
// must still exist. Deleting the scroll area also deletes the panel it took over in setWidget().
// Deleting ui frees just the structure of pointers; the remaining widgets go with their parent.
ConverterScopeWidget::~ConverterScopeWidget()
{
    saveChannelSettings();
    delete m_controlScrollArea;
    delete ui;
}

QString ConverterScopeWidget::settingsPath() const
{
    return SysIni;
}

// Moves the control panel into a scroll area, so a small window can scroll the controls instead of
// squeezing them. It does nothing when the form has neither panel name or when the area already
// exists, since the panel can be moved only once.
void ConverterScopeWidget::setupControlScrollArea()
{
    QWidget *panel = findChild<QWidget *>(QStringLiteral("widgetBottom"));
    if (!panel)
        panel = findChild<QWidget *>(QStringLiteral("widget_2"));
    if (!panel || m_controlScrollArea)
        return;
    auto *layout = qobject_cast<QGridLayout *>(this->layout());
    m_controlScrollArea = new QScrollArea(this);
    m_controlScrollArea->setWidgetResizable(true);
    m_controlScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_controlScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (layout)
        layout->removeWidget(panel);
    m_controlScrollArea->setWidget(panel);
    m_controlScrollArea->setFrameShape(QFrame::NoFrame);
    m_controlScrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea { margin: 0px; padding: 0px; background-color: transparent; }"));
    // The area's height follows the panel's size hint, but small hints are replaced: 126 gives
    // 147, while 127 stays 127.
    int h = panel->sizeHint().height();
    if (h <= 126)
        h = 147;
    m_controlScrollArea->setMinimumHeight(h);
    m_controlScrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    qDebug() << "controlWidget height:" << panel->height();
    qDebug() << "m_controlScrollArea height:" << m_controlScrollArea->height();
    // Without a grid layout the scroll area stays a plain child that no layout places. With one,
    // the row's minimum height is set as well, so the plot above cannot take the room of the
    // controls.
    if (layout) {
        layout->addWidget(m_controlScrollArea, 4, 0);
        layout->setRowMinimumHeight(4, h);
    }
}

void ConverterScopeWidget::initControls()
{
    setCursor(Qt::ArrowCursor);
    // No taller than its controls need: on a laptop screen with the control
    // panel open the plot gives way, the controls stay in view.
    setMinimumSize(800, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->widget_3->setMinimumHeight(30);
    ui->widget_3->setMaximumHeight(50);
    m_overview->setMinimumHeight(80);
    m_overview->setMaximumHeight(120);

    // The combo boxes must be filled before the settings are loaded: loadChannelSettings() looks
    // each stored address up among their entries, and with empty boxes it would switch all four
    // channels off.
    fillChannelCombos();
    loadChannelSettings();
    setInitialAxisRanges();

    for (int n = 1; n <= 4; ++n) {
        const QString stored = readIniValue(SysIni, colorKey(n));
        // Two fallbacks follow each other here: a missing entry gives the default colour at once,
        // and an entry that QColor cannot read is caught by the isValid() test on the next line.
        const QColor color(stored.isEmpty() ? QString::fromLatin1(defaultColor(n)) : stored);
        updateColor(color.isValid() ? color : QColor(defaultColor(n)), n);
        QDoubleSpinBox *offset = m_offset[n - 1];
        offset->setRange(-1e10, 1e10);
        offset->setDecimals(4);
        ScientificDoubleSpinBox *perGrid = m_perGrid[n - 1];
        perGrid->setRange(1e-10, 1e10);
        perGrid->setDecimals(1);
        const bool blocked = perGrid->blockSignals(true);
        perGrid->setValue(1);
        perGrid->blockSignals(blocked);
        perGrid->smallScaleMode = m_small[n - 1] && m_small[n - 1]->isChecked();
    }

    // The timer runs during a run and redraws twice a second, whatever the rate of samples;
    // appendLineData() itself requests no redraw. The read-outs are refreshed with it because the
    // visible range can move as samples arrive.
    replotTimer->setInterval(500);
    connect(replotTimer, &QTimer::timeout, replotTimer, [this]() {
        m_plot->replot(QCustomPlot::rpRefreshHint);
        if (m_plot->isSampling)
            updateInfo();
    }, Qt::DirectConnection);

    fillSampleRateCombo();
    ui->comboBoxSampleRate->setCurrentText(QStringLiteral("1ms"));
    updateSampleRateEnabled();
}

void ConverterScopeWidget::connectSignals()
{
    for (int i = 0; i < 4; ++i) {
        m_colorLabel[i]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so presses on the colour labels are caught in
        // eventFilter(), which opens the colour dialog.
        m_colorLabel[i]->installEventFilter(this);
        connect(m_check[i], &QCheckBox::stateChanged, this, &ConverterScopeWidget::onChannelStateChanged);
        connect(m_combo[i], &QComboBox::currentTextChanged, this,
                &ConverterScopeWidget::onChannelParamTextChanged);
    }
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this,
            &ConverterScopeWidget::changeLanguage);
    connect(ui->pushButtonStart, &QPushButton::clicked, this, &ConverterScopeWidget::onStartButtonClicked);
    connect(ui->pushButtonZoom, &QPushButton::clicked, this, &ConverterScopeWidget::onZoomButtonClicked);
    connect(m_overview, &OverviewPlot::viewWindowChanged, this,
            &ConverterScopeWidget::onPreviewWindowChanged);
    connect(ui->pushButtonTracerline, &QPushButton::clicked, this,
            &ConverterScopeWidget::onTracerlineButtonClicked);
    connect(ui->pushButton_x1, &QPushButton::clicked, this, &ConverterScopeWidget::onX1ButtonClicked);
    connect(ui->pushButton_x2, &QPushButton::clicked, this, &ConverterScopeWidget::onX2ButtonClicked);
    connect(ui->pushButton_y1, &QPushButton::clicked, this, &ConverterScopeWidget::onY1ButtonClicked);
    connect(ui->pushButton_y2, &QPushButton::clicked, this, &ConverterScopeWidget::onY2ButtonClicked);
    connect(ui->pushButtonHorizontalExpand, &QPushButton::clicked, this,
            &ConverterScopeWidget::onHorizontalExpandButtonClicked);
    connect(ui->pushButtonHorizontalShrink, &QPushButton::clicked, this,
            &ConverterScopeWidget::onHorizontalShrinkButtonClicked);
    connect(ui->pushButtonHome, &QPushButton::clicked, this, &ConverterScopeWidget::onHomeButtonClicked);
    connect(ui->pushButtonOpenFile, &QPushButton::clicked, this, &ConverterScopeWidget::onOpenFileClicked);
    connect(ui->pushButtonSave, &QPushButton::clicked, this, &ConverterScopeWidget::onSaveFileClicked);
    connect(ui->pushButtonHelp, &QPushButton::clicked, m_plot, &QCustomPlotWidget::showOscilloscopeHelp);
    connect(m_plot, &QCustomPlotWidget::sigUpdateScopeInfo, this, &ConverterScopeWidget::updateInfo);
    connect(m_plot, &QCustomPlotWidget::sigMouseMoveLineData, this,
            &ConverterScopeWidget::updateMouseMoveLineData);
    // This signal carries data for other addresses as well, so processRecvData() does the
    // filtering by mode and channel.
    connect(MySubject::instance(), &MySubject::sigUpdateData, this, &ConverterScopeWidget::processRecvData);
    connect(replotTimer, &QTimer::timeout, this, [this]() { m_plot->replot(QCustomPlot::rpRefreshHint); });
    for (int i = 0; i < 4; ++i) {
        connect(m_offset[i], &QDoubleSpinBox::textChanged, this, &ConverterScopeWidget::onYOffsetTextChanged);
        connect(m_perGrid[i], &QDoubleSpinBox::textChanged, this, &ConverterScopeWidget::onYPerGridTextChanged);
        connect(m_small[i], &QCheckBox::toggled, this, &ConverterScopeWidget::onSmallScaleModeChanged);
    }
    connect(ui->comboBoxSampleRate, &QComboBox::currentTextChanged, this,
            &ConverterScopeWidget::onSampleRateChanged);
    // The notice is also a piece of state: isLiveMode() takes a notice that is not hidden to mean
    // that a file is being viewed. Showing or hiding it anywhere but in setLiveMode() would change
    // what the language and connection handlers do.
    ui->labelSwitch->hide();
    // With external links switched off, QLabel emits linkActivated instead of opening the link
    // itself, and the connection below turns that into the way back to live view.
    ui->labelSwitch->setOpenExternalLinks(false);
    // The notice gives way to the read-outs beside it: it takes a second line
    // rather than cut their numbers.
    ui->labelSwitch->setWordWrap(true);
    fitSwitchNotice();
    connect(ui->labelSwitch, &QLabel::linkActivated, this, [this](const QString &) { returnToLiveMode(); });
}

void ConverterScopeWidget::setInitialAxisRanges()
{
    // Keys count samples from 0, so 0 to 499 shows 500 of them. clearScopeData() and
    // exitZoomMode() go back to the same range.
    m_plot->xAxis->setRange(0, 499);
    m_plot->yAxis->setRange(-100, 100);
}

// ------------------------------------------------------------ channel rows

uint ConverterScopeWidget::channelKey(int channel) const
{
    // Returns 0 for a channel outside 1 to 4 and for an empty combo box; a box without a selection
    // gives 0 too, as its data is an invalid QVariant. Callers can take 0 as "no parameter",
    // because the keys offered in the boxes all begin with 0x2060.
    if (channel < 1 || channel > 4 || !m_combo[channel - 1] || m_combo[channel - 1]->count() == 0)
        return 0;
    return m_combo[channel - 1]->currentData(Qt::UserRole).toUInt();
}

// Turns the received text into the number to plot. Parameters displayed as HEX are read as
// unsigned base 16, so "FFFF" becomes 65535 and not -1; others are read as decimal with a point,
// whatever the user's locale. Text that cannot be read counts as 0, so it appears as a sample at
// zero and not as a gap.
double ConverterScopeWidget::sampleValue(int channel, const QString &text) const
{
    const uint key = channelKey(channel);
    const Dat *dat = Dat::instance();
    const auto it = dat->records.constFind(key);
    bool ok = false;
    if (it != dat->records.constEnd() && it->DisplayBase == QLatin1String("HEX")) {
        const uint value = text.trimmed().toUInt(&ok, 16);
        return ok ? double(value) : 0.0;
    }
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

QCPAxis *ConverterScopeWidget::valueAxis(int channel) const
{
    return m_plot->valueAxisOf(channel);
}

// Finds the channel from the name of the object whose signal is being handled: "comboBoxScopeCH3"
// gives 3. Outside a signal, for a name without CH and digits, or for a number beyond 4, the
// result is -1, so callers have to test it before indexing.
int ConverterScopeWidget::channelFromSender() const
{
    static const QRegularExpression pattern(QStringLiteral("CH(\\d+)"));
    const QObject *s = sender();
    if (!s)
        return -1;
    const QRegularExpressionMatch m = pattern.match(s->objectName());
    if (!m.hasMatch())
        return -1;
    const int n = m.captured(1).toInt();
    return n >= 1 && n <= 4 ? n : -1;
}

// Takes the first run of digits anywhere in the name, so "doubleSpinBoxYPerGridCH2" gives 2. A
// widget whose name had a digit before its channel number would be given to the wrong channel.
int ConverterScopeWidget::firstDigits(const QString &name)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch m = digits.match(name);
    return m.hasMatch() ? m.captured(0).toInt() : -1;
}

void ConverterScopeWidget::fillChannelCombos()
{
    ParameterWidget *parameters = ParameterWidget::instance();
    parameters->loadD00Addresses();
    QList<uint> keys;
    for (uint key : parameters->d00Addresses) {
        if (selectable(key))
            keys.append(key);
    }
    const Dat *dat = Dat::instance();
    for (int i = 0; i < 4; ++i) {
        QComboBox *combo = m_combo[i];
        // A refill (language, reconnect, model) must not look like a change
        // of parameter: that would clear the channel's samples.
        const bool blocked = combo->blockSignals(true);
        const bool had = combo->count() > 0;
        // The selection is remembered by key, not by text or position: a language change alters
        // the texts and another parameter list shifts the positions.
        const uint remembered = had ? combo->currentData().toUInt() : 0;
        combo->clear();
        for (uint key : keys) {
            combo->addItem(QStringLiteral("%1 - %2").arg(dat->record(key).FuncCode,
                                                          dat->localizedName(key)),
                           QVariant::fromValue(key));
        }
        // If the remembered key is no longer offered, the box stays on its first entry, which Qt
        // selects when an item is added to an empty box. No signal reports that, so callers
        // compare channelKey() before and after the refill and clear the channels that changed.
        if (had) {
            const int index = combo->findData(QVariant::fromValue(remembered));
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
        combo->blockSignals(blocked);
    }
}

// Sets the four rows from the stored settings. A row keeps its stored parameter if the address can
// be read, is a known record and is offered in the box. Otherwise it falls back to the first entry
// and is unchecked, so a run does not sample a parameter nobody chose.
void ConverterScopeWidget::loadChannelSettings()
{
    const Dat *dat = Dat::instance();
    for (int n = 1; n <= 4; ++n) {
        QCheckBox *check = m_check[n - 1];
        QComboBox *combo = m_combo[n - 1];
        // With signals live, each change would call saveChannelSettings() and write the rows not
        // yet loaded over their stored values; a changed parameter would also clear the channel's
        // samples.
        const bool checkBlocked = check->blockSignals(true);
        const bool comboBlocked = combo->blockSignals(true);
        bool ok = false;
        // A channel is on for a stored value that reads as the number 1; a missing entry, other
        // numbers and unreadable text leave it off.
        check->setChecked(readIniValue(SysIni, enabledKey(n)).toInt(&ok) == 1 && ok);
        const QString address = readIniValue(SysIni, addressKey(n));
        uint key = 0;
        const bool parsed = !address.isEmpty() && DataConvert::parseHexKey(address, &key);
        const int index = parsed && dat->records.contains(key)
                              ? combo->findData(QVariant::fromValue(key))
                              : -1;
        if (index >= 0) {
            combo->setCurrentIndex(index);
        } else {
            if (combo->count() > 0)
                combo->setCurrentIndex(0);
            check->setChecked(false);
        }
        check->blockSignals(checkBlocked);
        combo->blockSignals(comboBlocked);
        updateUnitLabels(n);
    }
    // The boxes changed with their signals blocked: the graphs follow here.
    showCheckedGraphs();
}

// The plot may have fewer than four graphs, as prepareGraphs() adds them when first needed, so the
// loop stops at those that exist.
void ConverterScopeWidget::showCheckedGraphs()
{
    for (int i = 0; i < qMin(4, m_plot->graphCount()); ++i)
        m_plot->graph(i)->setVisible(m_check[i]->isChecked());
}

void ConverterScopeWidget::saveChannelSettings()
{
    for (int n = 1; n <= 4; ++n) {
        writeIniValue(SysIni, enabledKey(n), m_check[n - 1]->isChecked() ? QStringLiteral("1")
                                                                         : QStringLiteral("0"));
        // The key is written as upper-case hexadecimal without a prefix: 0x20600A becomes
        // "20600A", the form that loadChannelSettings() passes to parseHexKey(). An empty combo
        // box writes "0", which finds no entry on loading and so leaves the channel off.
        writeIniValue(SysIni, addressKey(n), QString::number(channelKey(n), 16).toUpper());
    }
}

void ConverterScopeWidget::updateUnitLabels(int channel)
{
    if (channel < 1 || channel > 4 || m_combo[channel - 1]->currentIndex() < 0)
        return;
    const QString unit = Dat::instance()->record(channelKey(channel)).Unit;
    m_unitLabel[channel - 1]->setText(unit);
    m_unitPerGridLabel[channel - 1]->setText(unit + QStringLiteral("/div"));
    m_offsetUnitLabel[channel - 1]->setText(unit);
}

// Applies a channel's colour to its label, its value fields, the overview strip and its graph. It
// stores nothing: eventFilter() writes the setting before calling it, and that order matters
// because prepareGraphs() takes the colour of a new graph from the file.
void ConverterScopeWidget::updateColor(QColor color, int channel)
{
    if (channel < 1 || channel > 4)
        return;
    const int i = channel - 1;
    const QString name = color.name();
    m_colorLabel[i]->setStyleSheet(
        QStringLiteral("background-color: %1; color: black; font-family: \"Microsoft YaHei\"; "
                       "font-weight: bold; padding: 1px;")
            .arg(name));
    const QString textColor = QStringLiteral("color: %1;").arg(name);
    for (QWidget *w : std::initializer_list<QWidget *>{m_valueLabel[i], m_perGrid[i], m_offset[i],
                                                       m_y1Label[i], m_y2Label[i], m_dyLabel[i]}) {
        if (w)
            w->setStyleSheet(textColor);
    }
    m_overview->setChannelColor(color, channel);
    // The graph may not exist yet; prepareGraphs() then gives it the stored colour when it is
    // created, with the same pen width of 2.
    if (m_plot->graphCount() >= channel) {
        QPen pen = m_plot->graph(i)->pen();
        pen.setColor(color);
        pen.setWidthF(2);
        m_plot->graph(i)->setPen(pen);
        // A run keeps the scales it started with.
        if (!m_plot->isSampling)
            rescaleValueAxes();
        m_plot->replot(QCustomPlot::rpRefreshHint);
    }
}

void ConverterScopeWidget::changeEvent(QEvent *event)
{
    // A language switch mirrors the layout after the window has retranslated.
    if (event->type() == QEvent::LayoutDirectionChange)
        alignReadOuts();
    QWidget::changeEvent(event);
}

bool ConverterScopeWidget::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && event->type() == QEvent::MouseButtonPress) {
        // The channel comes from the number in the label's name. Once it is 1 to 4 the press
        // counts as handled, even when the dialog is cancelled; in that case the returned colour
        // is invalid and neither the setting nor the graph changes.
        const int n = DataConvert::firstNumber(label->objectName());
        if (n >= 1 && n <= 4) {
            const QString stored = readIniValue(SysIni, colorKey(n));
            const QColor current(stored.isEmpty() ? QString::fromLatin1(defaultColor(n)) : stored);
            const QColor chosen = MyColorDialog::getColor(current, this, QString());
            if (chosen.isValid()) {
                writeIniValue(SysIni, colorKey(n), chosen.name());
                updateColor(chosen, n);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A graph that does not exist yet is skipped, as prepareGraphs() reads the check box when it
// creates one. The settings are saved at once rather than at exit alone, so returning from a file
// finds the last choice.
void ConverterScopeWidget::onChannelStateChanged()
{
    const int n = channelFromSender();
    if (n >= 1 && qobject_cast<QCheckBox *>(sender()) && m_plot->graphCount() >= n) {
        m_plot->graph(n - 1)->setVisible(m_check[n - 1]->isChecked());
        rescaleValueAxes();
        m_plot->replot(QCustomPlot::rpRefreshHint);
    }
    saveChannelSettings();
}

// Expects n from 1 to 4; callers test it, as the arrays are indexed without a check. Both stores
// and the graph lose this channel's samples, but the overview strip is emptied for all channels,
// because it is cleared as a whole.
void ConverterScopeWidget::clearChannel(int n)
{
    channelValues[n - 1].clear();
    recordValues[n - 1].clear();
    if (m_plot->graphCount() >= n)
        m_plot->graph(n - 1)->data()->clear();
    m_overview->clearData();
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

void ConverterScopeWidget::onChannelParamTextChanged()
{
    const int n = channelFromSender();
    if (n < 1)
        return;
    updateUnitLabels(n);
    if (m_check[n - 1]->isChecked()) {
        clearChannel(n);
        updateUnitLabels(n);
    }
    saveChannelSettings();
}

void ConverterScopeWidget::onYPerGridTextChanged(QString text)
{
    auto *box = qobject_cast<ScientificDoubleSpinBox *>(sender());
    if (!box)
        return;
    const int n = firstDigits(box->objectName());
    QCPAxis *axis = valueAxis(n);
    bool ok = false;
    // The test that follows is written as !(v > 0), so it refuses zero, negative values and NaN
    // alike. Any of these would give an empty or reversed axis range.
    const double v = box->valueFromText(text);
    Q_UNUSED(ok)
    if (!axis || !(v > 0))
        return;
    // The plot is ten divisions high and the centre stays where it is. With an axis of -100 to 100
    // and 5 per division, the centre is 0 and the new range is -25 to 25.
    const double c = (axis->range().lower + axis->range().upper) / 2;
    axis->setRange(c - 10 * v / 2, c + 10 * v / 2);
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

void ConverterScopeWidget::onYOffsetTextChanged(QString text)
{
    auto *box = qobject_cast<QDoubleSpinBox *>(sender());
    if (!box || box->signalsBlocked())
        return;
    QCPAxis *axis = valueAxis(firstDigits(box->objectName()));
    if (!axis)
        return;
    bool ok = false;
    // The text is read in the user's locale first and then with a decimal point, so "12,5" works
    // where the comma is the decimal sign. Text that neither reading accepts, such as a lone minus
    // sign while typing, counts as 0.
    double d = QLocale().toDouble(text, &ok);
    if (!ok)
        d = text.toDouble(&ok);
    if (!ok)
        d = 0;
    // The offset is the axis centre with its sign turned, and the height is kept. On an axis of
    // -100 to 100, an offset of 30 gives -130 to 70, which moves the trace up by 30 units.
    // updateYOffsetControls() does the reverse: -(-130 + 70) / 2 is 30 again.
    const double h = (axis->range().upper - axis->range().lower) / 2;
    axis->setRange(-d - h, -d + h);
    m_plot->replot(QCustomPlot::rpRefreshHint);
    updateInfo();
}

void ConverterScopeWidget::onSmallScaleModeChanged(bool checked)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    if (!box)
        return;
    const int n = firstDigits(box->objectName());
    if (n >= 1 && n <= 4)
        m_perGrid[n - 1]->smallScaleMode = checked;
}

void ConverterScopeWidget::updateYOffsetControls()
{
    for (int n = 1; n <= 4; ++n) {
        const QCPRange r = valueAxis(n)->range();
        // Signals are blocked because the box rounds to its decimals: its change would otherwise
        // come back through onYOffsetTextChanged() and move the axis to the rounded centre.
        const bool blocked = m_offset[n - 1]->blockSignals(true);
        m_offset[n - 1]->setValue(-(r.lower + r.upper) / 2);
        m_offset[n - 1]->blockSignals(blocked);
    }
}

// Shows each axis height as units per division, the reverse of onYPerGridTextChanged(): -130 to 70
// is 200 units and gives 20. The wide limits and ten decimals keep very large and very small
// heights from being clipped or rounded to zero in the box.
void ConverterScopeWidget::updateYAxisSpacingControls()
{
    for (int n = 1; n <= 4; ++n) {
        const QCPRange r = valueAxis(n)->range();
        ScientificDoubleSpinBox *box = m_perGrid[n - 1];
        box->setRange(-999999999, 999999999);
        box->setDecimals(10);
        const bool blocked = box->blockSignals(true);
        box->setValue((r.upper - r.lower) / 10);
        box->smallScaleMode = m_small[n - 1]->isChecked();
        box->blockSignals(blocked);
    }
}

void ConverterScopeWidget::updateYOffsetSpinBoxStep()
{
    for (int n = 1; n <= 4; ++n) {
        const QCPRange r = valueAxis(n)->range();
        // One step of the offset box moves the trace by half a division: a height of 200 gives a
        // step of 10, where a division is 20.
        m_offset[n - 1]->setSingleStep((r.upper - r.lower) / 20);
    }
}

// Hidden and empty graphs are passed over, so their axes keep the last range instead of being
// fitted to nothing.
void ConverterScopeWidget::rescaleValueAxes()
{
    for (int i = 0; i < qMin(4, m_plot->graphCount()); ++i) {
        QCPGraph *g = m_plot->graph(i);
        if (g->visible() && g->dataCount() > 0)
            m_plot->fitValueAxis(g);
    }
}

// retranslateUi() puts the form's own texts back into the labels, so values, numbers and units
// have to be written again afterwards. The "0.00" set for the Y read-outs is short-lived:
// updateInfo() at the end replaces it with the cursor values or "--".
void ConverterScopeWidget::changeLanguage()
{
    ui->retranslateUi(this);
    alignReadOuts();
    fitSwitchNotice();
    for (QLabel *l : {ui->labelValeXmin, ui->labelValeXmax, ui->labelValueX1, ui->labelValueX2,
                      ui->labelValue_dX, ui->labelValue_1_dX})
        l->setText(QString());
    for (int i = 0; i < 4; ++i) {
        m_unitLabel[i]->setText(QString());
        m_valueLabel[i]->setText(NoValue);
        m_y1Label[i]->setText(ZeroValue);
        m_y2Label[i]->setText(ZeroValue);
        m_dyLabel[i]->setText(ZeroValue);
        m_colorLabel[i]->setText(QString::number(i + 1));
    }
    // The refill reports no change of parameter because it blocks signals, so the keys are
    // compared by hand. A checked channel that ends up with another key is cleared; its samples
    // would otherwise be shown under the wrong name and unit.
    std::array<uint, 4> before{};
    for (int n = 1; n <= 4; ++n)
        before[n - 1] = channelKey(n);
    fillChannelCombos();
    // Rows are reloaded in idle live view only. During a run or with a file open they may differ
    // from the stored settings, and reloading would part the traces from their channel rows.
    if (isLiveMode() && !m_running)
        loadChannelSettings();
    for (int n = 1; n <= 4; ++n) {
        if (channelKey(n) != before[n - 1] && m_check[n - 1]->isChecked())
            clearChannel(n);
        updateUnitLabels(n);
    }
    // The read-outs go on describing the view and its cursors.
    updateInfo();
}

// ---------------------------------------------------------------- sampling

void ConverterScopeWidget::connectSequence()
{
    // The sequence gets a function rather than a copy of the selection, so it sees the check boxes
    // and parameters as they are at the moment it asks.
    m_sequence = new ScopeSequence(
        [this]() {
            ScopeChannels channels;
            for (int n = 1; n <= 4; ++n)
                channels[n - 1] = {m_check[n - 1]->isChecked(), channelKey(n)};
            return channels;
        },
        this);
    // Leaving scope mode puts the rate back to 1ms. If another rate was chosen, the change goes
    // through onSampleRateChanged() like a change by the user.
    connect(m_sequence, &ScopeSequence::scopeModeLeft, this, [this]() {
        ui->comboBoxSampleRate->setCurrentText(QStringLiteral("1ms"));
        updateSampleRateEnabled();
    });
    // The connection is queued, so the message opens from the event loop and not in the middle of
    // the protocol's own sending.
    connect(ModbusProtocol::instance(), &ModbusProtocol::sigUndeliveredStopSent, this,
            [this]() {
                MyMessageBox::information(
                    this, tr("Scope"),
                    tr("The drive may still have been sampling when the link was lost. It has now been told to stop."));
            },
            Qt::QueuedConnection);
}

// A lost link can be reported twice, by onStopScopeSampling() and by onConnectionStateChanged().
// stopSampling() clears m_running, so the second report finds no run and the user is warned once.
void ConverterScopeWidget::stopOnLinkDown()
{
    if (!m_running)
        return;
    // setChecked() does not emit clicked, so onStartButtonClicked() is not entered. The button
    // must be released before stopSampling(), which enables the rate box according to the button's
    // state.
    ui->pushButtonStart->setChecked(false);
    stopSampling();
    // Told from the event loop: this runs inside the link's announcement.
    QTimer::singleShot(0, this, [this]() {
        MyMessageBox::warning(this, tr("Warning"),
                              tr("Sampling has stopped: the link to the drive is down."));
    });
}

void ConverterScopeWidget::fillSampleRateCombo()
{
    QComboBox *combo = ui->comboBoxSampleRate;
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    for (int i = 0; i <= 98; ++i) {
        // The 99 entries run in half milliseconds: index 0 is 1ms, index 1 is 1.5ms and index 98
        // is 50ms. The index itself is passed to sendSamplePeriod(), so adding, removing or
        // sorting entries changes what is sent.
        const double ms = (i + 2) / 2.0;
        const QString text = (i % 2 == 0 ? QString::number(int(ms)) : QString::number(ms, 'f', 1))
                             + QStringLiteral("ms");
        combo->addItem(text, ms);
    }
    combo->blockSignals(blocked);
}

void ConverterScopeWidget::updateSampleRateEnabled()
{
    ui->comboBoxSampleRate->setEnabled(!ui->pushButtonStart->isChecked());
}

void ConverterScopeWidget::onSampleRateChanged(QString rate)
{
    m_plot->samplePeriodText = rate;
    m_sequence->sendSamplePeriod(ui->comboBoxSampleRate->currentIndex());
}

// Returns true, after a warning, when two checked channels ask for the same parameter.
// processRecvData() gives each value to the first channel that matches, so the second would stay
// empty during the run.
bool ConverterScopeWidget::checkDuplicateChannels()
{
    std::map<uint, QList<int>> byKey;
    for (int n = 1; n <= 4; ++n) {
        const uint key = channelKey(n);
        if (m_check[n - 1]->isChecked() && key != 0)
            byKey[key].append(n);
    }
    QStringList entries;
    for (const auto &entry : byKey) {
        if (entry.second.size() < 2)
            continue;
        QString name;
        for (int n = 1; n <= 4; ++n) {
            if (channelKey(n) == entry.first) {
                name = m_combo[n - 1]->currentText();
                break;
            }
        }
        QStringList numbers;
        for (int n : entry.second)
            numbers.append(QString::number(n));
        // The separator carries the prefix of the following numbers: channels 1 and 3 are joined
        // as "1, CH3", and with the CH in the message this reads "CH1, CH3".
        entries.append(tr("%1 in channels CH%2").arg(name, numbers.join(QStringLiteral(", CH"))));
    }
    if (entries.isEmpty())
        return false;
    MyMessageBox::warning(this, tr("Warning"),
                          tr("Duplicate channels detected: %1.").arg(entries.join(QStringLiteral("; "))));
    return true;
}

void ConverterScopeWidget::onStartButtonClicked()
{
    // The button is checkable and clicked arrives after it has toggled, so a checked button here
    // means start and an unchecked one means stop.
    if (!ui->pushButtonStart->isChecked()) {
        stopSampling();
        return;
    }
    // Each refused start has to release the button again, or it would show a run that never began
    // and the next click would count as a stop. setChecked() emits no clicked, so this does not
    // call the function again.
    auto refuse = [this]() { ui->pushButtonStart->setChecked(false); };
    if (CommSettingDialog::instance()->connectionState != ConnectionState::Connected) {
        MyMessageBox::warning(this, tr("Warning"), tr("You should connect driver first!"));
        refuse();
        return;
    }
    if (checkDuplicateChannels()) {
        refuse();
        return;
    }
    bool any = false;
    for (QCheckBox *check : m_check)
        any = any || check->isChecked();
    if (!any) {
        MyMessageBox::warning(this, tr("Warning"), tr("You should select at least one channel"));
        refuse();
        return;
    }
    GVar *g = GVar::instance();
    if (g->scopeMode != ScopeMode::Normal) {
        QString mode;
        switch (g->scopeMode) {
        case ScopeMode::Compare: mode = tr("Compare"); break;
        case ScopeMode::Sampling: mode = tr("Sampling"); break;
        case ScopeMode::FileOpen: mode = tr("File Open"); break;
        default: mode = tr("Unknown"); break;
        }
        MyMessageBox::information(this, tr("Mode Switch"),
                                  tr("Current mode: %1. Switching to Normal mode before sampling.").arg(mode));
        g->scopeMode = ScopeMode::Normal;
    }
    // The count of held samples and the notice flag belong to one run and are reset before the
    // first frame is asked for. Without that, a new run would count the samples of the last one
    // and could start dropping too early.
    m_running = true;
    m_samplesHeld = 0;
    m_dropNoticeShown = false;
    m_sequence->start();

    resetForSampling();
    // Every channel sampled is drawn.
    prepareGraphs();
    showCheckedGraphs();
    // The start button is not among the controls switched here; it stays enabled because it is
    // also the way to stop the run.
    setSamplingControlsEnabled(false);
    ui->pushButtonStart->setEnabled(true);
    ui->comboBoxSampleMode->setEnabled(false);
    m_plot->isSampling = true;
    m_overview->setSamplingMode(true);

    replotTimer->start();
    ui->pushButtonStart->setIcon(QIcon(QStringLiteral(":/Pictures/stop.svg")));
    ui->pushButtonStart->setStyleSheet(QStringLiteral("QPushButton:checked { border: none; }"));
    updateSampleRateEnabled();
}

// Callers must have released the start button already: updateSampleRateEnabled() reads it and
// would leave the rate box disabled otherwise. The samples stay in place, so the finished run can
// be zoomed and saved.
void ConverterScopeWidget::stopSampling()
{
    // The run ends here: its delayed frames, should they still be due, send nothing.
    m_running = false;
    m_sequence->stop();
    replotTimer->stop();
    // Must come before updateInfo() at the end, which refreshes the offset and scale boxes only
    // when no sampling is going on.
    m_plot->isSampling = false;
    m_overview->setSamplingMode(false);
    setSamplingControlsEnabled(true);
    ui->comboBoxSampleMode->setEnabled(true);
    ui->pushButtonStart->setIcon(QIcon(QStringLiteral(":/Pictures/start.svg")));
    ui->pushButtonStart->setStyleSheet(QStringLiteral("QPushButton:checked { border: none; }"));
    updateSampleRateEnabled();
    m_plot->replot(QCustomPlot::rpRefreshHint);
    updateInfo();
}

void ConverterScopeWidget::onStopScopeSampling()
{
    if (CommSettingDialog::instance()->connectionState != ConnectionState::Connected) {
        stopOnLinkDown();
        return;
    }
    if (ui->pushButtonStart->isChecked()) {
        // With the link still up, the button is released first and the click handler called by
        // hand; it then takes its stop branch, as if the user had clicked.
        ui->pushButtonStart->setChecked(false);
        onStartButtonClicked();
    }
}

void ConverterScopeWidget::enterScopeMode()
{
    m_sequence->enter();
}

void ConverterScopeWidget::onChannelSelectionChanged()
{
    m_sequence->scheduleChannelSelection();
}

void ConverterScopeWidget::sendChannelSelection()
{
    m_sequence->sendChannelSelection();
}

void ConverterScopeWidget::sendStartCommand()
{
    m_sequence->sendStart();
}

void ConverterScopeWidget::leaveScopeMode()
{
    m_sequence->leave();
}

// Locks what would disturb a run: channel choice, files, help and zoom. Offset, scale, horizontal
// range and cursors are enabled in both cases, since they change the view and not the samples.
void ConverterScopeWidget::setSamplingControlsEnabled(bool enabled)
{
    for (int i = 0; i < 4; ++i) {
        m_check[i]->setEnabled(enabled);
        m_combo[i]->setEnabled(enabled);
        m_offset[i]->setEnabled(true);
        m_perGrid[i]->setEnabled(true);
    }
    for (QWidget *w : {ui->pushButtonOpenFile, ui->pushButtonSave, ui->pushButtonHelp, ui->pushButtonZoom})
        w->setEnabled(enabled);
    for (QWidget *w : {ui->pushButtonHorizontalExpand, ui->pushButtonHorizontalShrink, ui->pushButtonHome,
                       ui->pushButtonTracerline, ui->pushButton_x1, ui->pushButton_x2, ui->pushButton_y1,
                       ui->pushButton_y2})
        w->setEnabled(true);
    if (m_overview->isVisible()) {
        m_overview->setSamplingMode(!enabled);
        if (!enabled && ui->pushButtonZoom->isChecked())
            m_overview->showAll();
    }
}

void ConverterScopeWidget::resetForSampling()
{
    // The width of the view survives the start, its position does not: a view of 200 to 699 is
    // 49.9 per division and becomes 0 to 499, where the first samples of the run appear.
    xPerGrid = m_plot->xAxis->range().size() / 10;
    m_plot->clearData();
    markLonePoints();
    m_plot->xAxis->setRange(0, 10 * xPerGrid);
    // Asks appendLineData() to fit each axis to its channel's first sample; the channels are
    // independent, as their first samples arrive at different times.
    m_scaleAtNextSample = {{true, true, true, true}};
    for (QLabel *label : m_valueLabel)
        label->setText(NoValue);
    for (int i = 0; i < 4; ++i) {
        channelValues[i].clear();
        recordValues[i].clear();
    }
    m_overview->clearData();
    // When zoom is on, the strip stays visible with an empty stretch of 500 positions for the new
    // run; otherwise it is hidden.
    if (ui->pushButtonZoom->isChecked()) {
        m_overview->loadValues({}, 500);
        m_overview->showAll();
    } else {
        m_overview->hide();
        ui->pushButtonZoom->setStyleSheet(QString());
    }
}

void ConverterScopeWidget::processRecvData(uint canopenAddr, QString strData, bool isSuccess)
{
    Q_UNUSED(isSuccess)
    if (CommSettingDialog::instance()->communicationState != CommunicationState::ScopeMode)
        return;
    // The first checked channel with this address takes the value and the search ends there.
    // Values for unchecked channels and other addresses are dropped.
    for (int n = 1; n <= 4; ++n) {
        if (m_check[n - 1]->isChecked() && channelKey(n) == canopenAddr) {
            appendLineData(n, strData);
            return;
        }
    }
}

// Stores one sample and passes it to the plot and the strip. Outside zoom recordValues is not
// filled, as onZoomButtonClicked() copies channelValues into it when it is needed; in zoom both
// grow together.
void ConverterScopeWidget::appendLineData(int channel, QString data)
{
    if (channel < 1 || channel > 4)
        return;
    if (m_plot->graphCount() == 0)
        prepareGraphs();
    const double v = sampleValue(channel, data);
    channelValues[channel - 1].append(v);
    if (ui->pushButtonZoom->isChecked())
        recordValues[channel - 1].append(v);
    m_plot->appendPoint(channel, v);
    // The flag falls only when the fit succeeds, so a first sample that cannot be fitted leaves
    // the next one to try. The boxes are updated here because updateInfo() leaves them alone
    // during a run.
    if (m_plot->isSampling && m_scaleAtNextSample[channel - 1]
        && m_plot->fitValueAxis(m_plot->graph(channel - 1))) {
        // The run's first sample sets the channel's scale; from then on the
        // plot only moves the axis, so the trace keeps that height.
        m_scaleAtNextSample[channel - 1] = false;
        updateYOffsetControls();
        updateYAxisSpacingControls();
        updateYOffsetSpinBoxStep();
    }
    m_overview->appendSample(channel, v);
    if (++m_samplesHeld > m_sampleLimit)
        dropOldestSamples();
}

// Keeps the memory of a long run bounded. The limit applies to the samples of all four channels
// together, and the count is taken afresh from the stores. After a drop about nine tenths are
// left, so the next one is due when roughly a tenth of the limit has arrived again.
void ConverterScopeWidget::dropOldestSamples()
{
    // A tenth at a time, so the stores move their contents seldom.
    m_samplesHeld = 0;
    double firstKept = 0;
    for (int i = 0; i < 4; ++i) {
        QVector<double> &values = channelValues[i];
        // Whole tenths are dropped: 1000 values lose 100, while a channel with fewer than ten
        // loses none, as 9 / 10 is 0 in whole numbers.
        const int drop = values.size() / 10;
        if (drop > 0)
            values.remove(0, drop);
        if (drop > 0 && !recordValues[i].isEmpty())
            recordValues[i].remove(0, qMin(drop, recordValues[i].size()));
        m_samplesHeld += values.size();
        if (i < m_plot->graphCount()) {
            // The graph is cut to match the store. With sampleCount at 1000 and 900 values left,
            // points with a key below 100 go; at the next drop, with 1100 and 900, those below
            // 200. The keys of the remaining points do not change, so the trace stays in place.
            const double keep = m_plot->sampleCount[i] - values.size();
            m_plot->graph(i)->data()->removeBefore(keep);
            firstKept = qMax(firstKept, keep);
        }
    }
    // The strip is cut at one position for all channels: the latest of the four starts, at which
    // each channel still has its samples.
    m_overview->dropBefore(firstKept);
    if (!m_dropNoticeShown) {
        m_dropNoticeShown = true;
        // Told from the event loop: this runs inside the receive path.
        QTimer::singleShot(0, this, [this]() {
            MyMessageBox::information(
                this, tr("Scope"),
                tr("The record has reached %1 samples; from now on the oldest samples are dropped.")
                    .arg(m_sampleLimit));
        });
    }
}

// Can be called again at no harm to existing graphs: it adds those missing up to four, with the
// stored or default colour, and ties each to its own value axis. Code that indexes the graphs 0 to
// 3 without a check relies on this having run.
void ConverterScopeWidget::prepareGraphs()
{
    while (m_plot->graphCount() < 4) {
        const int k = m_plot->graphCount() + 1;
        QCPGraph *g = m_plot->addChannelGraph();
        const QString stored = readIniValue(SysIni, colorKey(k));
        g->setPen(QPen(QColor(stored.isEmpty() ? QString::fromLatin1(defaultColor(k)) : stored), 2));
        g->setVisible(m_check[k - 1]->isChecked());
    }
    for (int i = 0; i < 4; ++i)
        m_plot->graph(i)->setValueAxis(valueAxis(i + 1));
}

void ConverterScopeWidget::clearScopeData()
{
    m_plot->clearData();
    markLonePoints();
    m_plot->xAxis->setRange(0, 499);
    for (QLabel *label : m_valueLabel)
        label->setText(NoValue);
    for (int i = 0; i < 4; ++i) {
        channelValues[i].clear();
        // In zoom the record is kept, because the plot shows just a part of it. Callers that want
        // it gone clear it themselves, as returnToLiveMode() does, or release the zoom button
        // first, as loadFile() does.
        if (!ui->pushButtonZoom->isChecked())
            recordValues[i].clear();
    }
    if (m_overview->isVisible()) {
        m_overview->clearData();
        if (ui->pushButtonZoom->isChecked()) {
            m_overview->loadValues({}, 500);
            m_overview->showAll();
        } else {
            m_overview->hide();
            ui->pushButtonZoom->setStyleSheet(QString());
        }
    }
}

bool ConverterScopeWidget::isLiveMode() const
{
    // isHidden() tells whether the notice itself was hidden. isVisible() would also be false while
    // the whole window is closed, and a file view would then pass for live view.
    return GVar::instance()->scopeMode != ScopeMode::FileOpen && ui->labelSwitch->isHidden();
}

// Switches notice, channel rows, start button and the shared scopeMode together. In file view the
// rows are locked because they describe the file, and no run can be started over it.
void ConverterScopeWidget::setLiveMode(bool live)
{
    ui->labelSwitch->setVisible(!live);
    for (int i = 0; i < 4; ++i) {
        m_check[i]->setEnabled(live);
        m_combo[i]->setEnabled(live);
    }
    ui->pushButtonStart->setEnabled(live);
    GVar::instance()->scopeMode = live ? ScopeMode::Normal : ScopeMode::FileOpen;
}

void ConverterScopeWidget::returnToLiveMode()
{
    clearScopeData();
    for (int i = 0; i < 4; ++i) {
        channelValues[i].clear();
        recordValues[i].clear();
    }
    m_overview->clearData();
    setLiveMode(true);
    // The file may have changed the channel rows; live view uses the stored ones.
    loadChannelSettings();
    // The read-outs describe the live view from here on, with its channels.
    m_plot->replot(QCustomPlot::rpRefreshHint);
    updateInfo();
}

// Leaves zoom by putting the whole record back on the plot; loadFile() uses the same path to show
// a file. Without a record the plot is left as it is. Records of 1000 and 800 samples give a view
// of 0 to 999, the length of the longest.
void ConverterScopeWidget::exitZoomMode()
{
    m_overview->hide();
    ui->pushButtonZoom->setStyleSheet(QString());
    ui->pushButtonZoom->setChecked(false);
    bool any = false;
    int m = 0;
    for (const auto &r : recordValues) {
        any = any || !r.isEmpty();
        m = qMax(m, r.size());
    }
    if (!any)
        return;
    m_plot->clearData();
    m_plot->xAxis->setRange(0, m >= 2 ? m - 1 : 499);
    prepareGraphs();
    {
        // In bulk, and the read-outs once at the end rather than per channel.
        const QSignalBlocker quiet(m_plot);
        for (int k = 1; k <= 4; ++k) {
            // In zoom channelValues held just the visible window; from here on it is the full
            // record again, so later samples and saving go on from the whole.
            channelValues[k - 1] = recordValues[k - 1];
            m_plot->appendPoints(k, channelValues[k - 1]);
        }
    }
    int n = 0;
    for (const auto &c : channelValues)
        n = qMax(n, c.size());
    if (n > 1)
        m_plot->xAxis->setRange(0, n - 1);
    else if (n == 1)
        m_plot->xAxis->setRange(-249.5, 249.5); // a lone sample mid-plot, the default span
    markLonePoints();
    rescaleValueAxes();
    m_plot->replot(QCustomPlot::rpRefreshHint);
    // Starts the view history afresh once the final ranges are set, so that it does not lead back
    // to ranges of the zoomed view.
    m_plot->restartViewHistory();
    updateInfo();
}

void ConverterScopeWidget::markLonePoints()
{
    // A line needs two points: a graph of one gets a dot of the pen's colour.
    for (int i = 0; i < qMin(4, m_plot->graphCount()); ++i) {
        QCPGraph *g = m_plot->graph(i);
        const bool lone = g->dataCount() == 1;
        // The dot has to go once there are more points: ChannelGraph::draw() uses its fast column
        // drawing only for graphs without scatter symbols. Only the disc set here is removed;
        // another symbol is left alone.
        const bool marked = g->scatterStyle().shape() == QCPScatterStyle::ssDisc;
        if (lone)
            g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, g->pen().color(), 6));
        else if (marked)
            g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    }
}

void ConverterScopeWidget::onConnectionStateChanged()
{
    if (CommSettingDialog::instance()->connectionState != ConnectionState::Connected) {
        stopOnLinkDown();
        return;
    }
    // A reconnect can bring another parameter list, so the keys are compared around the refill as
    // in changeLanguage(), and a checked channel whose parameter changed loses its samples.
    std::array<uint, 4> before{};
    for (int n = 1; n <= 4; ++n)
        before[n - 1] = channelKey(n);
    fillChannelCombos();
    // A loaded file and a run keep their channel rows; idle live view takes
    // the stored ones.
    if (isLiveMode() && !m_running) {
        loadChannelSettings();
        // Saving right after loading also stores the fallbacks, so a channel whose stored
        // parameter is not offered stays off at the next start.
        saveChannelSettings();
    }
    for (int n = 1; n <= 4; ++n) {
        if (channelKey(n) != before[n - 1] && m_check[n - 1]->isChecked())
            clearChannel(n);
        updateUnitLabels(n);
    }
}

// ------------------------------------------------------------- zoom detail

void ConverterScopeWidget::onZoomButtonClicked()
{
    if (!ui->pushButtonZoom->isChecked()) {
        exitZoomMode();
        return;
    }
    bool anyChannel = false;
    for (const auto &c : channelValues)
        anyChannel = anyChannel || !c.isEmpty();
    // The plot's samples become the record before any window is cut from them, as
    // onPreviewWindowChanged() empties channelValues. QVector shares its data on assignment, so a
    // long record is not copied until one side changes. If the plot is empty, the earlier record
    // is kept.
    if (anyChannel)
        recordValues = channelValues;
    int longest = 0;
    for (const auto &r : recordValues)
        longest = qMax(longest, r.size());
    ui->pushButtonZoom->setStyleSheet(GreenButton);
    if (longest > 0) {
        m_overview->show();
        m_overview->setPlot(m_plot);
        m_overview->loadValues(recordValues, longest);
        m_overview->showAll();
        // The first window is cut from the event loop, after the strip has been set up. Zoom may
        // have been switched off by then, so the button is tested again.
        QTimer::singleShot(0, this, [this]() {
            if (ui->pushButtonZoom->isChecked())
                onPreviewWindowChanged(m_overview->viewStart, m_overview->viewEnd);
        });
    } else {
        m_overview->loadValues({}, 500);
        m_overview->showAll();
        m_overview->show();
        m_overview->setPlot(m_plot);
    }
}

// Reacts to the window chosen in the overview strip. In zoom the plot is emptied and refilled with
// the part of recordValues inside the window. Outside zoom the samples stay as they are and just
// the view moves, and only for a visible strip, no run and 1 to 499 samples.
void ConverterScopeWidget::onPreviewWindowChanged(double start, double end)
{
    int n = 0;
    for (const auto &c : channelValues)
        n = qMax(n, c.size());
    if (!ui->pushButtonZoom->isChecked()) {
        // Only the shown strip moves the plot; a strip emptied while hidden
        // (a channel's parameter changed) must not zoom it.
        if (m_plot->isSampling || n < 1 || n > 499 || !m_overview->isVisible())
            return;
        for (int i = 0; i < qMin(4, m_plot->graphCount()); ++i) {
            QCPGraph *g = m_plot->graph(i);
            if (channelValues[i].isEmpty() || !g->visible())
                continue;
            QVector<QCPGraphData> points(channelValues[i].size());
            for (int k = 0; k < points.size(); ++k)
                points[k] = QCPGraphData(k, channelValues[i].at(k));
            g->data()->set(points, true);
        }
        m_plot->xAxis->setRange(start, end);
        rescaleValueAxes();
        m_plot->replot(QCustomPlot::rpRefreshHint);
        m_plot->restartViewHistory();
        updateInfo();
        return;
    }

    m_plot->clearData();
    for (auto &c : channelValues)
        c.clear();
    prepareGraphs();
    int m = 0;
    for (const auto &r : recordValues)
        m = qMax(m, r.size());
    if (m == 0) {
        m_plot->replot(QCustomPlot::rpRefreshHint);
        return;
    }
    // Rounding outwards takes in the sample beyond each edge, so the line runs to the border of
    // the plot. A window of 100.4 to 250.2 uses samples 100 to 251, which is 152 points. The
    // limits keep both ends inside the longest record.
    const int first = qMax(0, int(std::floor(start)));
    const int last = qMin(m - 1, int(std::ceil(end)));
    // Fewer than two samples cannot make a line, so the plot stays empty for such a narrow window.
    if (last <= first) {
        m_plot->replot(QCustomPlot::rpRefreshHint);
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        QCPGraph *g = m_plot->graph(k - 1);
        const QVector<double> &record = recordValues[k - 1];
        if (!m_check[k - 1]->isChecked() || !g->visible() || first >= record.size())
            continue;
        // Channels can differ in length; a shorter one ends at its last sample, and one that ends
        // before the window was skipped above.
        const int end_ = qMin(last, record.size() - 1);
        channelValues[k - 1] = record.mid(first, end_ - first + 1);
        QVector<QCPGraphData> points(end_ - first + 1);
        // The key is the position in the whole record and not in the window, so times read from
        // the axis stay the same whether zoom is on or off. The keys rise by one, which allows
        // telling set() that the points are already sorted.
        for (int i = first; i <= end_; ++i)
            points[i - first] = QCPGraphData(i, record.at(i));
        g->data()->set(points, true);
    }
    rescaleValueAxes();
    m_plot->xAxis->setRange(start, end);
    m_plot->replot(QCustomPlot::rpRefreshHint);
    updateInfo();
    m_plot->restartViewHistory();
}

// ----------------------------------------------------- cursors, read-outs

void ConverterScopeWidget::toggleCursor(int which)
{
    TracerLine *line = nullptr;
    QPushButton *button = nullptr;
    switch (which) {
    case 0: line = m_plot->cursorX1; button = ui->pushButton_x1; break;
    case 1: line = m_plot->cursorX2; button = ui->pushButton_x2; break;
    case 2: line = m_plot->cursorY1; button = ui->pushButton_y1; break;
    default: line = m_plot->cursorY2; button = ui->pushButton_y2; break;
    }
    if (!line || !button)
        return;
    // The cursors live on the frame axes, not on the axes of the samples. Their place is therefore
    // a share of the plot area, and they stay put on screen when the traces are moved or scaled;
    // the read-outs convert that share into times and values.
    const QCPRange k = m_plot->keyFrameAxis->range();
    const QCPRange v = m_plot->valueFrameAxis->range();
    const bool vertical = which < 2;
    double p = vertical ? line->x() : line->y();
    const QCPRange frame = vertical ? k : v;
    // A cursor outside the frame would be switched on out of sight, so it goes to a default place:
    // X1 and Y2 at a quarter, X2 and Y1 at three quarters. On a frame of 0 to 10, X1 appears at
    // 2.5.
    if (p < frame.lower || p > frame.upper) {
        static const double defaults[4] = {0.25, 0.75, 0.75, 0.25};
        p = frame.lower + defaults[which] * frame.size();
    }
    if (line->isVisible()) {
        line->setVisible(false);
        button->setStyleSheet(QString());
    } else {
        line->setVisible(true);
        // The labels of a pair sit at opposite edges, X1 at the top and X2 at the bottom, Y1 at
        // the lower key end and Y2 at the upper, so they do not cover each other when the lines
        // are close.
        if (vertical) {
            line->setPosition(p, 0);
            line->setLabelPosition(p, which == 0 ? v.upper : v.lower);
        } else {
            line->setPosition(0, p);
            line->setLabelPosition(which == 2 ? k.lower : k.upper, p);
        }
        button->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
    }
    m_plot->replot(QCustomPlot::rpRefreshHint);
    updateInfo();
}

void ConverterScopeWidget::onX1ButtonClicked() { toggleCursor(0); }
void ConverterScopeWidget::onX2ButtonClicked() { toggleCursor(1); }
void ConverterScopeWidget::onY1ButtonClicked() { toggleCursor(2); }
void ConverterScopeWidget::onY2ButtonClicked() { toggleCursor(3); }

void ConverterScopeWidget::onTracerlineButtonClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    const bool checked = button->isChecked();
    m_plot->setMouseLineVisible(checked);
    if (checked) {
        button->setStyleSheet(GreenButton);
    } else {
        // With the mouse line gone no new values arrive, so the last ones are replaced by "--"
        // instead of being left to look current.
        button->setStyleSheet(QString());
        for (QLabel *label : m_valueLabel)
            label->setText(NoValue);
    }
}

void ConverterScopeWidget::updateMouseMoveLineData(double x, QStringList values)
{
    Q_UNUSED(x)
    if (values.size() < 4)
        return;
    for (int i = 0; i < 4; ++i)
        m_valueLabel[i]->setText(values.at(i));
}

void ConverterScopeWidget::updateXCursorLineInfo()
{
    TracerLine *x1 = m_plot->cursorX1;
    TracerLine *x2 = m_plot->cursorX2;
    if (!x1 || !x2)
        return;
    const bool show1 = x1->isVisible();
    const bool show2 = x2->isVisible();
    if (!show1 && !show2) {
        ui->labelValueX1->setText(NoValue);
        ui->labelValueX2->setText(NoValue);
        ui->labelValue_dX->setText(NoValue);
        fitReadOutsToText();
        return;
    }
    const QCPRange frame = m_plot->keyFrameAxis->range();
    const QCPRange keys = m_plot->xAxis->range();
    // Carries the cursor's share of the frame over to the sample axis: at 2.5 on a frame of 0 to
    // 10 the share is 0.25, and with keys 0 to 499 the cursor is at key 124.75. A hidden cursor
    // gets the left edge, but its value is not shown.
    auto keyOf = [&](TracerLine *line, bool shown) {
        const double f = shown ? (line->x() - frame.lower) / frame.size() : 0;
        return keys.lower + f * keys.size();
    };
    double rate = 250;
    QComboBox *combo = ui->comboBoxSampleRate;
    if (combo->currentIndex() >= 0) {
        QString text = combo->currentText();
        text.remove(QStringLiteral("ms"));
        bool ok = false;
        const double u = text.toDouble(&ok);
        if (ok && u > 0)
            rate = 250 / u;
    }
    const double t1 = keyOf(x1, show1) / rate * 1000;
    const double t2 = keyOf(x2, show2) / rate * 1000;
    auto ms = [](double t) { return QString::number(t, 'f', 2) + QStringLiteral(" ms"); };
    if (show1 && show2) {
        ui->labelValueX1->setText(ms(t1));
        ui->labelValueX2->setText(ms(t2));
        // The difference is X2 minus X1, so it is negative when X2 stands to the left. The
        // frequency needs a positive one: 20 ms gives 1000 / 20 = 50.00 Hz, while zero or less
        // shows "--", which also avoids a division by zero.
        const double dx = t2 - t1;
        ui->labelValue_dX->setText(ms(dx));
        ui->labelValue_1_dX->setText(dx > 0 ? QString::number(1000 / dx, 'f', 2) + QStringLiteral(" Hz")
                                            : NoValue);
    } else {
        ui->labelValue_dX->setText(NoValue);
        ui->labelValueX1->setText(show1 ? ms(t1) : NoValue);
        ui->labelValueX2->setText(show2 ? ms(t2) : NoValue);
    }
    fitReadOutsToText();
}

void ConverterScopeWidget::updateXminAndXmax()
{
    const QCPRange keys = m_plot->xAxis->range();
    ui->labelValeXmin->setText(QString::number(keys.lower / 250 * 1000, 'f', 2) + QStringLiteral(" ms"));
    ui->labelValeXmax->setText(QString::number(keys.upper / 250 * 1000, 'f', 2) + QStringLiteral(" ms"));
    fitReadOutsToText();
}

void ConverterScopeWidget::fitReadOutsToText()
{
    // Each value keeps room for all of its text (a long record reaches eight
    // digits before the point); the strip's other items give way first.
    for (const auto &entry : qAsConst(m_readOutWidth)) {
        QLabel *label = entry.first;
        const QMargins m = label->contentsMargins();
        // The needed width is the text plus the label's margins on both sides. The result follows
        // the text both ways: it grows for long numbers and shrinks again for short ones, but not
        // below the minimum width remembered from the form.
        const int text = label->fontMetrics().horizontalAdvance(label->text()) + m.left() + m.right()
                         + 2 * label->margin();
        const int width = qMax(entry.second, text);
        if (label->minimumWidth() != width)
            label->setMinimumWidth(width);
    }
}

void ConverterScopeWidget::updateYCursorLineInfo()
{
    TracerLine *y1 = m_plot->cursorY1;
    TracerLine *y2 = m_plot->cursorY2;
    if (!y1 || !y2)
        return;
    const bool show1 = y1->isVisible();
    const bool show2 = y2->isVisible();
    const QCPRange frame = m_plot->valueFrameAxis->range();
    // One line serves four scales: its share of the frame height is applied to each channel's own
    // axis. At 7.5 on a frame of 0 to 10 the share is 0.75, which on an axis of -130 to 70 reads
    // as -130 + 0.75 * 200 = 20.
    const double g1 = show1 ? (y1->y() - frame.lower) / frame.size() : 0;
    const double g2 = show2 ? (y2->y() - frame.lower) / frame.size() : 0;
    for (int n = 1; n <= 4; ++n) {
        const QCPRange r = valueAxis(n)->range();
        const bool checked = m_check[n - 1]->isChecked();
        const double v1 = r.lower + g1 * r.size();
        const double v2 = r.lower + g2 * r.size();
        m_y1Label[n - 1]->setText(checked && show1 ? QString::number(v1, 'f', 2) : NoValue);
        m_y2Label[n - 1]->setText(checked && show2 ? QString::number(v2, 'f', 2) : NoValue);
        // Taken as Y1 minus Y2, the other way round than the X difference. With the default places
        // Y1 is the upper line, so the result starts out positive.
        m_dyLabel[n - 1]->setText(checked && show1 && show2 ? QString::number(v1 - v2, 'f', 2) : NoValue);
    }
}

// Refreshes all read-outs from the plot. They are blanked first because the cursor functions do
// not write every label: the frequency is set only when both X cursors are shown, and an old one
// would otherwise remain.
void ConverterScopeWidget::updateInfo()
{
    for (QLabel *l : {ui->labelValueX1, ui->labelValueX2, ui->labelValue_dX, ui->labelValue_1_dX})
        l->setText(NoValue);
    ui->labelValeXmin->clear();
    ui->labelValeXmax->clear();
    for (int i = 0; i < 4; ++i) {
        m_y1Label[i]->setText(NoValue);
        m_y2Label[i]->setText(NoValue);
        m_dyLabel[i]->setText(NoValue);
    }
    updateXCursorLineInfo();
    updateYCursorLineInfo();
    updateXminAndXmax();
    // During a run this is called twice a second by the timer, and writing the offset and scale
    // boxes each time would overwrite what the user is typing.
    if (!m_plot->isSampling) {
        updateYOffsetControls();
        updateYAxisSpacingControls();
        updateYOffsetSpinBoxStep();
    }
}

void ConverterScopeWidget::onHorizontalExpandButtonClicked()
{
    const QCPRange r = m_plot->xAxis->range();
    // The left edge stays and the width grows by a tenth: 0 to 500 becomes 0 to 550. The shrink
    // button divides by the same 1.1, so one press of each leads back to the same view.
    m_plot->xAxis->setRange(r.lower, r.lower + 1.1 * r.size());
    m_plot->replot(QCustomPlot::rpRefreshHint);
    xPerGrid = m_plot->xAxis->range().size() / 10;
    updateXminAndXmax();
    updateXCursorLineInfo();
}

void ConverterScopeWidget::onHorizontalShrinkButtonClicked()
{
    const QCPRange r = m_plot->xAxis->range();
    m_plot->xAxis->setRange(r.lower, r.lower + r.size() / 1.1);
    m_plot->replot(QCustomPlot::rpRefreshHint);
    xPerGrid = m_plot->xAxis->range().size() / 10;
    updateXminAndXmax();
    updateXCursorLineInfo();
}

void ConverterScopeWidget::onHomeButtonClicked()
{
    m_plot->restoreHomeView();
    // The new horizontal range spans the samples of all graphs that have any, hidden ones
    // included, while the value axes are fitted for visible graphs alone. Keys of 0 to 499 and 100
    // to 799 give a view of 0 to 799.
    bool found = false;
    double lower = 0;
    double upper = 0;
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QCPGraph *g = m_plot->graph(i);
        if (g->dataCount() == 0)
            continue;
        bool ok = false;
        const QCPRange r = g->getKeyRange(ok, QCP::sdBoth);
        if (!ok)
            continue;
        lower = found ? qMin(lower, r.lower) : r.lower;
        upper = found ? qMax(upper, r.upper) : r.upper;
        found = true;
    }
    if (found && upper >= lower) {
        m_plot->xAxis->setRange(lower, upper);
        for (int i = 0; i < qMin(4, m_plot->graphCount()); ++i) {
            QCPGraph *g = m_plot->graph(i);
            if (g->visible() && g->dataCount() > 0)
                m_plot->fitValueAxis(g);
        }
        m_plot->replot(QCustomPlot::rpRefreshHint);
    }
    updateYOffsetControls();
    updateYAxisSpacingControls();
    updateYOffsetSpinBoxStep();
}

// ------------------------------------------------------------- wave files

void ConverterScopeWidget::onSaveFileClicked()
{
    CommSettingDialog *dialog = CommSettingDialog::instance();
    dialog->stopConnectionCheck();
    // The destructor starts the connection check again on each way out, including the early
    // returns and an exception, so a new return statement cannot leave the check switched off.
    struct Restart {
        CommSettingDialog *d;
        ~Restart() { d->startConnectionCheck(); }
    } restart{dialog};

    bool any = false;
    for (QCheckBox *check : m_check)
        any = any || check->isChecked();
    if (!any) {
        MyMessageBox::warning(this, tr("Warning"), tr("No channels are enabled or no data to save"));
        return;
    }
    QSettings settings = folderSettings();
    const QString dir = settings.value(QStringLiteral("ConverterScope/LastSavePath"), QDir::currentPath()).toString();
    const QString path = MyFileDialog::getSaveFileName(this, tr("Save Wave File"), dir,
                                                       tr("Wave Files (*.wave)"));
    if (path.isEmpty())
        return;
    settings.setValue(QStringLiteral("ConverterScope/LastSavePath"), QFileInfo(path).absolutePath());

    const QString mode = ui->comboBoxSampleMode->currentText();
    WaveFile::WriteOptions options;
    // The box shows a translated word, so both the translation and the English one are accepted,
    // and the file gets the fixed English word. A file saved in one language can thus be read in
    // another.
    options.sampleMode = (mode == tr("Discrete") || mode == QLatin1String("Discrete"))
                             ? QStringLiteral("Discrete")
                             : QStringLiteral("Continuous");
    std::array<WaveFile::WriteChannel, 4> channels;
    for (int n = 1; n <= 4; ++n) {
        // An unchecked channel leaves its entry empty at its own position, so the others keep
        // their numbers in the file.
        if (!m_check[n - 1]->isChecked())
            continue;
        channels[n - 1].name = Dat::instance()->localizedName(channelKey(n));
        // What the plot holds comes first, which in zoom is the visible window; the record stands
        // in for a channel that has nothing in channelValues.
        channels[n - 1].values = channelValues[n - 1].isEmpty() ? recordValues[n - 1] : channelValues[n - 1];
    }
    QString error;
    if (!WaveFile::writeCsv(path, channels, options, &error)) {
        qDebug().noquote() << "wave file not saved:" << path << error;
        MyMessageBox::warning(this, tr("Error"), tr("Cannot save file: %1").arg(path));
        return;
    }
    MyMessageBox::information(this, tr("Success"), tr("Wave data saved successfully!"));
}

void ConverterScopeWidget::onOpenFileClicked()
{
    CommSettingDialog *dialog = CommSettingDialog::instance();
    dialog->stopConnectionCheck();
    struct Restart {
        CommSettingDialog *d;
        ~Restart() { d->startConnectionCheck(); }
    } restart{dialog};

    QSettings settings = folderSettings();
    const QString dir = settings.value(QStringLiteral("ConverterScope/LastOpenPath"),
                                       QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
                            .toString();
    const QString path = MyFileDialog::getOpenFileName(this, tr("Open Wave File"), dir,
                                                       tr("Wave Files (*.wave)"));
    if (path.isEmpty())
        return;
    settings.setValue(QStringLiteral("ConverterScope/LastOpenPath"), QFileInfo(path).absolutePath());
    // A file not recognised as CSV goes to the text reader, which reports through its status when
    // it finds no data.
    if (WaveFile::detectFormat(path) == WaveFile::Format::Csv)
        openCsv(path);
    else
        openWave(path);
}

void ConverterScopeWidget::openCsv(QString filePath)
{
    openFile(filePath, true);
}

void ConverterScopeWidget::openWave(QString filePath)
{
    openFile(filePath, false);
}

void ConverterScopeWidget::openFile(const QString &path, bool csvFormat)
{
    // File mode is entered before reading, so each failure has to lead back to live mode:
    // loadFile() does it for a failed status and the handler below for an exception. A new way out
    // needs the same, or the start button stays disabled.
    setLiveMode(false);
    try {
        loadFile(path, csvFormat);
    } catch (...) {
        // Whatever failed (memory for a long record, most likely), nothing
        // half-loaded stays behind and the window is usable again.
        for (QVector<double> &record : recordValues)
            record = QVector<double>();
        // In zoom clearScopeData() would keep the record, which is why the loop above has already
        // emptied it.
        clearScopeData();
        MyMessageBox::warning(this, tr("Error"),
                              csvFormat ? tr("Error occurred while loading CSV file data")
                                        : tr("Error occurred while loading wave file data"));
        setLiveMode(true);
    }
}

void ConverterScopeWidget::loadFile(const QString &path, bool csvFormat)
{
    WaveFile::WaveData data;
    const WaveFile::ReadStatus status = csvFormat ? WaveFile::readCsv(path, &data)
                                                  : WaveFile::readText(path, &data);
    // The failures return before the plot and the stores are touched, so what was shown before the
    // attempt is still there.
    switch (status) {
    case WaveFile::ReadStatus::Ok:
        break;
    case WaveFile::ReadStatus::CannotOpen:
        MyMessageBox::warning(this, tr("Error"), tr("Cannot open file: %1").arg(path));
        setLiveMode(true);
        return;
    case WaveFile::ReadStatus::TooLarge:
        MyMessageBox::warning(this, tr("Error"),
                              tr("The file is larger than %1 MB and is not read: %2")
                                  .arg(WaveFile::ReadOptions().maxFileBytes / (1024 * 1024))
                                  .arg(path));
        setLiveMode(true);
        return;
    case WaveFile::ReadStatus::TooManyRows:
        MyMessageBox::warning(this, tr("Error"),
                              tr("The file holds more than %1 rows and is not read: %2")
                                  .arg(WaveFile::MaxRows)
                                  .arg(path));
        setLiveMode(true);
        return;
    case WaveFile::ReadStatus::NoData:
        MyMessageBox::warning(this, tr("Error"),
                              csvFormat ? tr("No valid data found in file: %1").arg(path)
                                        : tr("Failed to read data from file: %1").arg(path));
        // Nothing was loaded: the window stays usable in live view.
        setLiveMode(true);
        return;
    }

    // Sets the channel rows to suit the file. From here on the check boxes decide which of its
    // channels are taken, so this has to come before the graphs are shown and the records filled.
    WaveFile::matchChannels(data, m_check, m_combo);

    // exitZoomMode below rebuilds the plot from the record.
    if (ui->pushButtonZoom->isChecked()) {
        // Released before clearScopeData(), which otherwise would treat the old record as still in
        // use and reload the strip. setChecked() emits no clicked, so exitZoomMode() is not run
        // here with the old record.
        ui->pushButtonZoom->setChecked(false);
    }
    clearScopeData();
    prepareGraphs();
    showCheckedGraphs();
    // Only the records are filled; exitZoomMode() then copies them into channelValues and draws
    // them. Unchecked channels are cleared, so nothing of an earlier record remains in them.
    for (int n = 1; n <= 4; ++n) {
        recordValues[n - 1].clear();
        if (m_check[n - 1]->isChecked())
            recordValues[n - 1] = data.y[n - 1];
    }
    exitZoomMode();

    // The sample mode is taken from CSV files alone; a file in the other format is shown as
    // Continuous. The text is translated because it has to match an entry of the box.
    const QString mode = csvFormat && data.sampleMode == QLatin1String("Discrete") ? tr("Discrete")
                                                                                  : tr("Continuous");
    ui->comboBoxSampleMode->setCurrentText(mode);
    if (csvFormat) {
        for (int n = 1; n <= 4; ++n) {
            if (m_check[n - 1]->isChecked())
                updateUnitLabels(n);
        }
    }
}
