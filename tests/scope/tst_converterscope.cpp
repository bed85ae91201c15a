// The live scope window offscreen on a small dictionary and parameter tree:
// channel rows and their settings, the axis arithmetic, the read-outs, the
// receive path, the refill of the selectors, the start refusals, the zoom
// detail view and wave files checked by python3's csv module and iconv.
#include "testmain.h"

#include "addresslimit.h"

#include "commsettingdialog.h"
#include "converterscopewidget.h"
#include "dat.h"
#include "dictfixture.h"
#include "gvar.h"
#include "modbusprotocol.h"
#include "mycolordialog.h"
#include "myfiledialog.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "overviewplot.h"
#include "paramfixture.h"
#include "parameterwidget.h"
#include "qcustomplotwidget.h"
#include "scientificdoublespinbox.h"
#include "scopeframecodec.h"
#include "tracerline.h"
#include "wave/wavefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTextCodec>

namespace {

// The low byte of a key is the subindex in its function code, and the low 16 bits fill the
// dictionary's Modbus field: 0x206004 is written with Modbus 6004 and code D00.04. Extended,
// 0x206304, has code D03.04 but ends in the same 04, so a subindex alone cannot tell it from
// OutFreq.
constexpr uint OutFreq = 0x206004;
constexpr uint OutVolt = 0x206005;
constexpr uint OutCurr = 0x206006;
constexpr uint Status = 0x206007;   // shown in hexadecimal
constexpr uint Torque = 0x206008;
constexpr uint Extended = 0x206304; // another group, same subindex as OutFreq
// Parameters that share the output frequency's English name.
const QList<uint> SameName{0x208101, 0x208102, 0x208103, 0x208104, 0x208105, 0x208106};

// These serve as the English names of OutVolt, OutCurr and Torque. A wave file naming them must
// carry Hangul, Arabic and Devanagari through GB18030 and still lead back to the same keys.
const QString Korean = QStringLiteral("출력 전압");
const QString Arabic = QStringLiteral("تيار الخرج");
const QString Hindi = QStringLiteral("आउटपुट टॉर्क");

// Gives upper-case digits with no prefix and no padding, so 0x206008 becomes "206008". The tests
// expect the same form in the scope_chN_address settings, and the parameter file lists its keys
// this way.
QString hex(uint key)
{
    return QString::number(key, 16).toUpper();
}

// French names hold what a wave file's names line must carry safely: a
// comma, quotes, "=", the word "Channel" and outer blanks.
const QHash<uint, QString> FrenchNames{{OutFreq, QStringLiteral("Fréquence, sortie")},
                                       {OutVolt, QStringLiteral("Tension \"U\"")},
                                       {OutCurr, QStringLiteral("Channel courant = I")},
                                       {Torque, QStringLiteral(" Couple ")}};

// Builds one dictionary row from a key and its texts. The Modbus field is cut from the key, so it
// cannot disagree with it: 0x206005 & 0xFFFF gives "6005". A base other than the default "DEC" is
// passed for Status alone, which makes it the hexadecimal channel of the sample and file tests.
DictFixture::Row row(uint key, const QString &name, const QString &code, const QString &unit,
                     const QString &base = QStringLiteral("DEC"))
{
    DictFixture::Row extra{{"ObjectName", name}, {"ObjectNameCh", name + QStringLiteral(" (ch)")},
                           {"DataType", "Unsigned16"}, {"Attribute", "R"},
                           {"Modbus", hex(key & 0xFFFF)}, {"Unit", unit},
                           {"Display base", base}, {"FuncCode", code}};
    // The French column is filled just for the keys in FrenchNames. Status, Extended and the
    // SameName keys have no French name.
    if (FrenchNames.contains(key))
        extra.insert(QStringLiteral("ObjectNameFr"), FrenchNames.value(key));
    return DictFixture::keyRow(key, extra);
}

// Runs python3 on the given input and returns what it printed to standard output. Error output is
// not collected, so a script that fails shows up as a text that differs from the expected one.
QString python(const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(QStringLiteral("python3"), args);
    p.write(input);
    // The script reads standard input to its end, so the channel must be closed before waiting.
    // Left open, the read would not return and the wait would use up its 20 seconds.
    p.closeWriteChannel();
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Converts bytes between two encodings with a program independent of Qt's codecs, so an encoding
// mistake in the wave code cannot cancel itself out in the test.
QByteArray iconv(const QByteArray &bytes, const char *from, const char *to)
{
    QProcess p;
    p.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QLatin1String(from), QStringLiteral("-t"),
                                      QLatin1String(to)});
    p.write(bytes);
    p.closeWriteChannel();
    p.waitForFinished(20000);
    // A conversion that exits with an error yields a readable marker instead of partial output.
    // The marker then appears in the comparison or in the file being written and makes the cause
    // visible.
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray("ICONV FAILED");
}

// Where a plain label draws its text, in the coordinates of `to`: a label
// places plain text by the text's own direction.
QRect drawnText(const QLabel *label, const QWidget *to)
{
    // Size of the text as one unwrapped line. The label's own size would not do, since a label may
    // be much wider than its text and the callers measure the distance between texts.
    const QSize size(label->fontMetrics().horizontalAdvance(label->text()), label->fontMetrics().height());
    const Qt::LayoutDirection direction = label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // visualAlignment swaps left and right for right-to-left text unless the alignment is
    // absolute. A left-aligned label holding Arabic therefore has its text at the right edge of
    // the contents, and a plain left alignment here would measure the wrong end.
    const QRect inLabel = QStyle::alignedRect(direction, QStyle::visualAlignment(direction, label->alignment()),
                                              size, label->contentsRect());
    // mapTo needs `to` to be an ancestor of the label. The callers pass the scope window, so
    // rectangles of labels in different containers can be compared.
    return QRect(label->mapTo(to, inLabel.topLeft()), inLabel.size());
}

// Cursors shown for the life of the object, by their buttons.
struct ShownCursors
{
    // The buttons toggle, so the same click shows a cursor and hides it again. They must be off
    // when the object is built, and an odd number of extra clicks during its life would leave a
    // cursor shown afterwards. The destructor also runs when a failed check returns from the test
    // early, so the next test starts with its cursors hidden.
    QList<QPushButton *> buttons;
    explicit ShownCursors(const QList<QPushButton *> &b) : buttons(b)
    {
        for (QPushButton *p : buttons)
            p->click();
    }
    ~ShownCursors()
    {
        for (QPushButton *p : buttons)
            p->click();
    }
};

} // namespace

// Drives one shared scope window through its own widgets, with the prompts answered by code. The
// window, the GVar state and ./sys/sys.ini last for the whole run, so a test has to set what it
// depends on and put back what it changes. Slots run in the order they are declared, and a few
// rely on it: the initial state is checked before anything is clicked, and the default cursor
// positions are used before a test moves a cursor.
class TestConverterScope : public QObject
{
    Q_OBJECT

    ConverterScopeWidget *w = nullptr;
    // Answers for the file dialogs. The prompter set in initTestCase reads these two members when
    // a dialog is asked for, so a test assigns the path first and clicks Save or Open afterwards.
    QString savePath;
    QString openPath;

    template <class T>
    T *child(const QString &name) const
    {
        // Callers use the result directly, so the warning is what names the widget when a lookup
        // finds nothing.
        T *c = w->findChild<T *>(name);
        if (!c)
            qWarning() << "missing" << name;
        return c;
    }
    // Channels are counted from 1 in widget names, choose, feed and channelKey, but from 0 in
    // plot()->graph, channelValues and recordValues. check(2) therefore belongs to graph(1) and
    // channelValues[1].
    QCheckBox *check(int n) const { return child<QCheckBox>(QStringLiteral("checkBoxCH%1").arg(n)); }
    QComboBox *combo(int n) const { return child<QComboBox>(QStringLiteral("comboBoxScopeCH%1").arg(n)); }
    QLabel *label(const QString &name) const { return child<QLabel>(name); }
    QCustomPlotWidget *plot() const { return child<QCustomPlotWidget>(QStringLiteral("widgetScope")); }

    // Sets the key before the check box, so the channel already carries the wanted key when it is
    // switched on. The key must be one the selector offers: findData gives -1 for another, which
    // leaves the selector with no entry chosen.
    void choose(int n, uint key, bool on)
    {
        combo(n)->setCurrentIndex(combo(n)->findData(QVariant::fromValue(key)));
        check(n)->setChecked(on);
    }
    // Unchecking is a real user action here and reaches the settings file: settingsAreWritten
    // expects "0" for a channel switched off.
    void uncheckAll()
    {
        for (int n = 1; n <= 4; ++n)
            check(n)->setChecked(false);
    }
    // Samples as the receive path gets them while sampling.
    void feed(int channel, const QStringList &texts)
    {
        // appendLineData takes a channel number, so this path skips the lookup by key and the
        // communication state that processRecvData depends on. Tests can feed samples without a
        // link or a running start button.
        for (const QString &t : texts)
            w->appendLineData(channel, t);
    }
    // Brings the window to live view with no samples, whatever the previous test left. File view
    // is left first, then the plotted data are cleared, then the full record that is kept beside
    // them. Check boxes, axis ranges, cursors and the sample rate are not touched, so a test that
    // needs certain values sets them after this call.
    void freshRecord()
    {
        w->setLiveMode(true);
        w->clearScopeData();
        for (auto &r : w->recordValues)
            r.clear();
        plot()->isSampling = false;
    }

private slots:
    // Lays out the files first and creates the objects that read them afterwards: the dictionary
    // before Dat::init, the parameter folders and their base directory before ParameterWidget, and
    // the scope window last, when its selectors can be filled from both.
    void initTestCase()
    {
        // Six rows with distinct codes. OutVolt, OutCurr and Torque have non-Latin names, Status
        // has no unit and a hexadecimal base, and Extended lies outside group D00.
        QList<DictFixture::Row> rows{row(OutFreq, "Output Frequency", "D00.04", "Hz"),
                                     row(OutVolt, Korean, "D00.05", "V"),
                                     row(OutCurr, Arabic, "D00.06", "A"),
                                     row(Status, "Status Word", "D00.07", "", "HEX"),
                                     row(Torque, Hindi, "D00.08", "%"),
                                     row(Extended, "Extended Frequency", "D03.04", "Hz")};
        // Six more keys share the name "Output Frequency". Their codes come from the low byte
        // without padding, so 0x208101 becomes F01.1. They are in the dictionary but not in the
        // parameter file below, which duplicateNamesMatchTheOfferedKey depends on.
        for (uint key : SameName)
            rows << row(key, "Output Frequency", QStringLiteral("F01.%1").arg(key & 0xFF), "Hz");
        QVERIFY(DictFixture::writeDictionary(QStringLiteral("./MVDriver.dat"), rows));
        DictFixture::setLanguage(QStringLiteral("English"));
        // Both models get the same tree: one group D, one subgroup D00 and one parameter file.
        // Extended is listed in D00.ini on purpose, so that leaving it out of the selectors is a
        // decision of the window and not a result of the files.
        for (const char *model : {"MV100", "MV200"}) {
            const QString root = QStringLiteral("./sys/parameters/%1").arg(QLatin1String(model));
            QVERIFY(ParamFixture::writeFolder(root, {{"English", QLatin1String(model)}}));
            QVERIFY(ParamFixture::writeFolder(root + "/D", {{"English", "Status"}}, "1"));
            QVERIFY(ParamFixture::writeFolder(root + "/D/D00", {{"English", "Monitoring"}}, "1"));
            QVERIFY(ParamFixture::writeParameterFile(root + "/D/D00/D00.ini", {}, "1",
                                                     {hex(OutFreq), hex(OutVolt), hex(OutCurr), hex(Status),
                                                      hex(Torque), hex(Extended)}));
        }
        ParameterWidget::setParametersBaseDir(QDir::current().absoluteFilePath(QStringLiteral("sys/parameters")));
        ModbusProtocol::connectToDispatcher();
        Dat::instance()->init();
        {
            // The block ends the capture right after the parameter window exists. Prompts raised
            // later are then collected by the test that causes them.
            ParamFixture::Prompts quiet; // the parameter window's own start-up notes
            ParameterWidget::instance();
        }
        // No dialog opens during the run. Save requests get savePath and other requests get
        // openPath, both read at the time of the call through the captured `this`.
        MyFileDialog::setPrompter([this](const MyFileDialog::Request &r) {
            return r.mode == MyFileDialog::Save ? savePath : openPath;
        });
        w = ConverterScopeWidget::instance();
        // The window has to be exposed before the tests run, since isVisible is false for a child
        // of a window that is not shown. The width of 1600 is also what longReadOutsShowWhole goes
        // back to after its narrow windows.
        w->resize(1600, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    // Holds the names and defaults the other tests count on. It is the first slot after
    // initTestCase and must stay there, because later tests change the rate, the zoom button and
    // the visible panes.
    void formAndInitialState()
    {
        for (int n = 1; n <= 4; ++n) {
            // Widgets are found by object name, letter by letter. A renamed one fails here with
            // its name pattern printed, before some later test would use a null pointer.
            for (const char *name : {"checkBoxCH%1", "labelColorCH%1", "comboBoxScopeCH%1", "labelValueCH%1",
                                     "labelUnitCH%1", "doubleSpinBoxYPerGridCH%1", "labelUnitPerGridCH%1",
                                     "checkBoxSmallSacleCH%1", "doubleSpinBoxYOffsetCH%1",
                                     "labelOffseUnitCH%1", "labelValueY1CH%1", "labelValueY2CH%1",
                                     "labelValuedYCH%1"})
                QVERIFY2(w->findChild<QWidget *>(QString::fromLatin1(name).arg(n)), name);
        }
        // Rows 0 and 5 must not exist, which pins the channel numbers to 1 to 4.
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("checkBoxCH5")));
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("checkBoxCH0")));
        for (const char *name : {"labelValeXmin", "labelValeXmax", "labelValue_1_dX", "widgetHeadButton",
                                 "labelSwitch", "pushButtonHorizontalExpand", "pushButtonZoom"})
            QVERIFY2(w->findChild<QWidget *>(QLatin1String(name)), name);
        auto *rate = child<QComboBox>(QStringLiteral("comboBoxSampleRate"));
        // From 1 ms to 50 ms in steps of 0.5 ms there are (50 - 1) / 0.5 + 1 = 99 entries. Index 1
        // is 1.5 ms and index 98 is 1 + 98 * 0.5 = 50 ms.
        QCOMPARE(rate->count(), 99);
        QCOMPARE(rate->itemText(0), QStringLiteral("1ms"));
        QCOMPARE(rate->itemText(1), QStringLiteral("1.5ms"));
        QCOMPARE(rate->itemText(98), QStringLiteral("50ms"));
        QCOMPARE(rate->currentText(), QStringLiteral("1ms"));
        QVERIFY(!child<QWidget>(QStringLiteral("widgetScopeOverview"))->isVisible());
        QVERIFY(!child<QPushButton>(QStringLiteral("pushButtonZoom"))->isChecked());
        QVERIFY(!child<QWidget>(QStringLiteral("pushButtonCompare"))->isVisible());
        QVERIFY(!label(QStringLiteral("labelSwitch"))->isVisible());
        // The first two polled addresses are checked with their order. The model code may stand
        // anywhere in the list, but exactly once.
        const QList<uint> &polls = GVar::instance()->monitorAddrList;
        QCOMPARE(polls.mid(0, 2), (QList<uint>{DriveKey::F01_22, DriveKey::F01_15}));
        QCOMPARE(polls.count(uint(DriveKey::DriveModelCode)), 1);
        QCOMPARE(ConverterScopeWidget::instance(), w);
    }

    // D00.ini lists six keys and the selector offers five of them, in the order of their
    // subindexes. With Extended offered as well, 0x206304 and 0x206004 would both be named by 04
    // and the drive's answer could not be assigned to one of them.
    void selectorsOfferOnlyNameableKeys()
    {
        QComboBox *c = combo(1);
        QList<uint> keys;
        for (int i = 0; i < c->count(); ++i)
            keys << c->itemData(i).toUInt();
        // The selection frame names a channel by its D00 subindex only.
        QCOMPARE(keys, (QList<uint>{OutFreq, OutVolt, OutCurr, Status, Torque}));
        QCOMPARE(c->itemText(0), QStringLiteral("D00.04 - Output Frequency"));
    }

    // The cases separate two decisions, whether the channel is on and which key it shows. An
    // address that is not hexadecimal or not offered falls back to the first entry, OutFreq, and
    // switches the channel off even though the setting says "1". An enabled text other than "1",
    // here "yes", also means off, but the valid address beside it is still used.
    void settingsAreRead_data()
    {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<uint>("key");
        QTest::newRow("on, offered key") << "1" << "206005" << true << OutVolt;
        QTest::newRow("off, offered key") << "0" << "206006" << false << OutCurr;
        QTest::newRow("on, not hexadecimal") << "1" << "20600G" << false << OutFreq;
        QTest::newRow("on, key of another group") << "1" << "206304" << false << OutFreq;
        QTest::newRow("on, key not in the dictionary") << "1" << "2060AA" << false << OutFreq;
        QTest::newRow("enabled text 'yes'") << "yes" << "206008" << false << Torque;
    }

    // Writes the two texts straight into the settings file and loads them again, so values the
    // window itself would not write can be tried.
    void settingsAreRead()
    {
        QFETCH(QString, enabled);
        QFETCH(QString, address);
        QFETCH(bool, checked);
        QFETCH(uint, key);
        writeIniValue(QStringLiteral("./sys/sys.ini"), QStringLiteral("/scope/scope_ch2_enabled"), enabled);
        writeIniValue(QStringLiteral("./sys/sys.ini"), QStringLiteral("/scope/scope_ch2_address"), address);
        w->loadChannelSettings();
        QCOMPARE(check(2)->isChecked(), checked);
        QCOMPARE(w->channelKey(2), key);
        // The unit label has to follow the key that was really chosen. The row with 2060AA ends on
        // OutFreq and must read "Hz/div".
        QCOMPARE(label(QStringLiteral("labelUnitPerGridCH2"))->text(),
                 Dat::instance()->record(key).Unit + QStringLiteral("/div"));
    }

    // Settings are written on each change, with no save step: the file is read back directly after
    // the click. The address is stored as the full key in hexadecimal, and switching the channel
    // off stores "0".
    void settingsAreWritten()
    {
        uncheckAll();
        choose(3, Torque, true);
        const QString ini = QStringLiteral("./sys/sys.ini");
        QCOMPARE(readIniValue(ini, QStringLiteral("/scope/scope_ch3_enabled")), QStringLiteral("1"));
        QCOMPARE(readIniValue(ini, QStringLiteral("/scope/scope_ch3_address")), QStringLiteral("206008"));
        QCOMPARE(readIniValue(ini, QStringLiteral("/scope/scope_ch1_enabled")), QStringLiteral("0"));
        check(3)->setChecked(false);
        QCOMPARE(readIniValue(ini, QStringLiteral("/scope/scope_ch3_enabled")), QStringLiteral("0"));
    }

    void colourDialog_data()
    {
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::newRow("accepted") << "#12ab34";
        QTest::newRow("cancelled") << "";
    }

    // The stored colour is emptied first, so the dialog has to be offered the built-in default
    // #af92fb. In the second row the swatch still shows the first row's #12ab34 and the offer is
    // the default all the same, so the offered colour comes from the settings and not from the
    // swatch.
    void colourDialog()
    {
        QFETCH(QString, answer);
        const QString ini = QStringLiteral("./sys/sys.ini");
        writeIniValue(ini, QStringLiteral("/scope/ch4_color"), QString());
        QColor offered;
        // The prompter records the colour it was offered and answers for the user. An invalid
        // QColor is what a cancelled dialog returns.
        MyColorDialog::setPrompter([&](const MyColorDialog::Request &r) {
            offered = r.initial;
            return answer.isEmpty() ? QColor() : QColor(answer);
        });
        QLabel *swatch = label(QStringLiteral("labelColorCH4"));
        const QString before = swatch->styleSheet();
        QTest::mouseClick(swatch, Qt::LeftButton);
        // Removed before the first check, because a failing check returns at once and would leave
        // a prompter that refers to locals of this function.
        MyColorDialog::setPrompter(nullptr);
        QCOMPARE(offered, QColor(QStringLiteral("#af92fb")));
        // On cancel the setting must still be empty, as it was set above. That is why one
        // comparison with `answer` covers both rows.
        QCOMPARE(readIniValue(ini, QStringLiteral("/scope/ch4_color")), answer);
        if (answer.isEmpty()) {
            QCOMPARE(swatch->styleSheet(), before);
        } else {
            // An accepted colour has to reach four places: the setting, the swatch, the text of
            // the value label and the pen of graph(3), which is channel 4.
            QVERIFY(swatch->styleSheet().startsWith(QStringLiteral("background-color: #12ab34;")));
            QCOMPARE(label(QStringLiteral("labelValueCH4"))->styleSheet(), QStringLiteral("color: #12ab34;"));
            QCOMPARE(plot()->graph(3)->pen().color(), QColor(answer));
        }
    }

    // Recolouring a trace in the middle of a run must not rescale its axis. The samples run
    // through 0 to 49 six times, fed with isSampling set so that they are treated as samples of a
    // run, and the range is compared before and after the colour change.
    void colourChangeWhileSamplingKeepsTheScale()
    {
        freshRecord();
        uncheckAll();
        choose(4, Torque, true);
        plot()->isSampling = true;
        QStringList texts;
        for (int i = 0; i < 300; ++i)
            texts << QString::number(i % 50);
        feed(4, texts);
        const QCPRange before = plot()->yAxis4->range();
        MyColorDialog::setPrompter([](const MyColorDialog::Request &) { return QColor(QStringLiteral("#2233ff")); });
        QTest::mouseClick(label(QStringLiteral("labelColorCH4")), Qt::LeftButton);
        MyColorDialog::setPrompter(nullptr);
        // Cleared before the checks, so a failure here does not leave the shared plot marked as
        // sampling.
        plot()->isSampling = false;
        QCOMPARE(plot()->graph(3)->pen().color(), QColor(QStringLiteral("#2233ff")));
        QCOMPARE(plot()->yAxis4->range(), before);
        // The setting is emptied again, so the next loader of the colour finds none stored.
        writeIniValue(QStringLiteral("./sys/sys.ini"), QStringLiteral("/scope/ch4_color"), QString());
    }

    // An axis shows ten divisions. A per-division value keeps the centre and sets the span: 2 on
    // [-1, 3] keeps centre 1 and gives 20, so [-9, 11]. An offset keeps the span and moves the
    // centre to its negative: 5 on [0, 20] gives centre -5, so [-15, 5], and -2.5 on [-1, 1] gives
    // [1.5, 3.5].
    void axisArithmetic_data()
    {
        QTest::addColumn<QString>("box"); // perGrid or offset
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("expectLower");
        QTest::addColumn<double>("expectUpper");
        QTest::newRow("2 per division on [-1, 3]") << "perGrid" << 2.0 << -1.0 << 3.0 << -9.0 << 11.0;
        QTest::newRow("0.5 per division on [0, 100]") << "perGrid" << 0.5 << 0.0 << 100.0 << 47.5 << 52.5;
        QTest::newRow("offset 5 on a span of 20") << "offset" << 5.0 << 0.0 << 20.0 << -15.0 << 5.0;
        QTest::newRow("offset -2.5 on [-1, 1]") << "offset" << -2.5 << -1.0 << 1.0 << 1.5 << 3.5;
    }

    // Checks both directions on channel 3. The box is set and the axis must follow, then
    // updateInfo reads the axis back into the boxes.
    void axisArithmetic()
    {
        QFETCH(QString, box);
        QFETCH(double, value);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, expectLower);
        QFETCH(double, expectUpper);
        freshRecord();
        QCPAxis *axis = plot()->yAxis3;
        axis->setRange(lower, upper);
        QDoubleSpinBox *spin = box == QLatin1String("perGrid")
                                   ? static_cast<QDoubleSpinBox *>(child<ScientificDoubleSpinBox>(QStringLiteral("doubleSpinBoxYPerGridCH3")))
                                   : child<QDoubleSpinBox>(QStringLiteral("doubleSpinBoxYOffsetCH3"));
        spin->setValue(value);
        QCOMPARE(axis->range().lower, expectLower);
        QCOMPARE(axis->range().upper, expectUpper);
        // And read back into the boxes.
        w->updateInfo();
        // The inverse of the two rules: the offset is minus the centre and the value per division
        // is a tenth of the span. For [47.5, 52.5] the boxes must read -50 and 0.5, whichever of
        // the two was set.
        QCOMPARE(child<QDoubleSpinBox>(QStringLiteral("doubleSpinBoxYOffsetCH3"))->value(),
                 -(expectLower + expectUpper) / 2);
        QCOMPARE(child<ScientificDoubleSpinBox>(QStringLiteral("doubleSpinBoxYPerGridCH3"))->value(),
                 (expectUpper - expectLower) / 10);
    }

    // The cursors stand at a quarter and three quarters of the width, so on [0, 500] at keys 125
    // and 375. One key is worth four times the sample rate: at 1 ms that is 125 * 4 = 500 ms and
    // 375 * 4 = 1500 ms. At 2.5 ms the difference is 250 * 4 * 2.5 = 2500 ms, and its reciprocal
    // is 1000 / 2500 = 0.40 Hz. Differences need both cursors, otherwise they read "--".
    void xReadOuts_data()
    {
        QTest::addColumn<bool>("x1");
        QTest::addColumn<bool>("x2");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("expected"); // X1, X2, dX, 1/dX
        QTest::newRow("both, 1ms") << true << true << "1ms"
                                   << QStringList{"500.00 ms", "1500.00 ms", "1000.00 ms", "1.00 Hz"};
        QTest::newRow("both, 2.5ms") << true << true << "2.5ms"
                                     << QStringList{"1250.00 ms", "3750.00 ms", "2500.00 ms", "0.40 Hz"};
        QTest::newRow("only x2") << false << true << "1ms" << QStringList{"--", "1500.00 ms", "--", "--"};
        QTest::newRow("none") << false << false << "1ms" << QStringList{"--", "--", "--", "--"};
    }

    // Uses the positions the cursors have at first showing, so it has to run before
    // cursorComesBackWhereItWasLeft moves one of them to 640.
    void xReadOuts()
    {
        QFETCH(bool, x1);
        QFETCH(bool, x2);
        QFETCH(QString, rate);
        QFETCH(QStringList, expected);
        freshRecord();
        plot()->xAxis->setRange(0, 500);
        child<QComboBox>(QStringLiteral("comboBoxSampleRate"))->setCurrentText(rate);
        auto *b1 = child<QPushButton>(QStringLiteral("pushButton_x1"));
        auto *b2 = child<QPushButton>(QStringLiteral("pushButton_x2"));
        if (x1)
            b1->click();
        if (x2)
            b2->click();
        w->updateInfo();
        QCOMPARE(label(QStringLiteral("labelValueX1"))->text(), expected.at(0));
        QCOMPARE(label(QStringLiteral("labelValueX2"))->text(), expected.at(1));
        QCOMPARE(label(QStringLiteral("labelValue_dX"))->text(), expected.at(2));
        QCOMPARE(label(QStringLiteral("labelValue_1_dX"))->text(), expected.at(3));
        // A button whose cursor is shown carries a style sheet of its own, and one whose cursor is
        // hidden carries none.
        QCOMPARE(b2->styleSheet().isEmpty(), !x2);
        // Hidden again; shown again they come back where they were.
        if (x1)
            b1->click();
        if (x2)
            b2->click();
        QVERIFY(!plot()->cursorX1->isVisible() && !plot()->cursorX2->isVisible());
        // The rate is a setting of the shared window. Later tests expect 1996.00 ms for key 499,
        // which holds at 1 ms.
        child<QComboBox>(QStringLiteral("comboBoxSampleRate"))->setCurrentText(QStringLiteral("1ms"));
    }

    // Moves the cursor while it is shown, hides it and shows it again. Showing must not reset it
    // to a quarter of the width. The last click hides it, and its position stays at 640 for
    // whoever shows it next, so later tests place the cursor themselves.
    void cursorComesBackWhereItWasLeft()
    {
        freshRecord();
        auto *b1 = child<QPushButton>(QStringLiteral("pushButton_x1"));
        b1->click();
        plot()->cursorX1->setPosition(640, 0);
        b1->click();
        b1->click();
        QCOMPARE(plot()->cursorX1->x(), 640.0);
        b1->click();
    }

    // On [-10, 10] the first cursor is a quarter down from the top, 10 - 0.25 * 20 = 5, and the
    // second three quarters down, 10 - 0.75 * 20 = -5, a difference of 10. Channel 2 has the same
    // axis range but is switched off, so its three read-outs must stay "--".
    void yReadOuts()
    {
        freshRecord();
        uncheckAll();
        choose(1, OutFreq, true);
        plot()->yAxis->setRange(-10, 10);
        plot()->yAxis2->setRange(-10, 10);
        child<QPushButton>(QStringLiteral("pushButton_y1"))->click();
        child<QPushButton>(QStringLiteral("pushButton_y2"))->click();
        plot()->isSampling = true; // keep the boxes from reading the ranges back
        w->updateInfo();
        plot()->isSampling = false;
        QCOMPARE(label(QStringLiteral("labelValueY1CH1"))->text(), QStringLiteral("5.00"));
        QCOMPARE(label(QStringLiteral("labelValueY2CH1"))->text(), QStringLiteral("-5.00"));
        QCOMPARE(label(QStringLiteral("labelValuedYCH1"))->text(), QStringLiteral("10.00"));
        for (const char *name : {"labelValueY1CH2", "labelValueY2CH2", "labelValuedYCH2"})
            QCOMPARE(label(QLatin1String(name))->text(), QStringLiteral("--"));
        // No updateInfo call follows this click: hiding the cursor has to blank its own read-out
        // and the difference by itself.
        child<QPushButton>(QStringLiteral("pushButton_y1"))->click();
        QCOMPARE(label(QStringLiteral("labelValueY1CH1"))->text(), QStringLiteral("--"));
        QCOMPARE(label(QStringLiteral("labelValuedYCH1"))->text(), QStringLiteral("--"));
        child<QPushButton>(QStringLiteral("pushButton_y2"))->click();
    }

    // The end labels are in time, the axis in keys: 499 * 4 ms = 1996 ms. Expanding adds a tenth,
    // so [0, 500] becomes [0, 550] with 55 keys per division, and shrinking takes it back to 500,
    // which reads 2000.00 ms.
    void keySpanButtonsAndHome()
    {
        freshRecord();
        uncheckAll();
        choose(1, OutFreq, true);
        plot()->xAxis->setRange(0, 499);
        w->updateInfo();
        QCOMPARE(label(QStringLiteral("labelValeXmin"))->text(), QStringLiteral("0.00 ms"));
        QCOMPARE(label(QStringLiteral("labelValeXmax"))->text(), QStringLiteral("1996.00 ms"));
        plot()->xAxis->setRange(0, 500);
        child<QPushButton>(QStringLiteral("pushButtonHorizontalExpand"))->click();
        QCOMPARE(plot()->xAxis->range(), QCPRange(0, 550));
        QCOMPARE(w->xPerGrid, 55.0);
        child<QPushButton>(QStringLiteral("pushButtonHorizontalShrink"))->click();
        QCOMPARE(label(QStringLiteral("labelValeXmax"))->text(), QStringLiteral("2000.00 ms"));
        // Home: a channel running from 0 to 10 fills 61.8 % of the height.
        QStringList texts;
        for (int i = 0; i <= 10; ++i)
            texts << QString::number(i);
        feed(1, texts);
        child<QPushButton>(QStringLiteral("pushButtonHome"))->click();
        QCOMPARE(plot()->xAxis->range(), QCPRange(0, 10));
        QVERIFY(qAbs(plot()->yAxis->range().center() - 5) < 1e-9);
        // The eleven samples span 10, so the axis must be 10 / 0.618 = 16.18 high, or 8.09 on each
        // side of the centre 5. The tolerance allows for rounding in the division.
        QVERIFY(qAbs(plot()->yAxis->range().size() / 2 - 10 / 0.618 / 2) < 1e-9);
        // Home also updates the boxes: the centre of 5 appears as an offset of -5.
        QCOMPARE(child<QDoubleSpinBox>(QStringLiteral("doubleSpinBoxYOffsetCH1"))->value(), -5.0);
    }

    // The texts are handed to updateMouseMoveLineData directly, in place of a mouse movement.
    // Switching the tracer off must blank all four value labels, since no position is left for
    // them to describe.
    void tracerButton()
    {
        auto *tracer = child<QPushButton>(QStringLiteral("pushButtonTracerline"));
        tracer->click();
        QVERIFY(plot()->mouseLine->isVisible());
        QCOMPARE(plot()->mouseLine->x(), 330.0);
        w->updateMouseMoveLineData(10, {"1.00", "2.00", "--", "4.00"});
        QCOMPARE(label(QStringLiteral("labelValueCH2"))->text(), QStringLiteral("2.00"));
        tracer->click();
        QVERIFY(!plot()->mouseLine->isVisible());
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(label(QStringLiteral("labelValueCH%1").arg(n))->text(), QStringLiteral("--"));
    }

    // The same text means different values by the base of the channel's key. "1A2B" on Status is 1
    // * 4096 + 10 * 256 + 2 * 16 + 11 = 6699, while on the decimal OutFreq it is no number and
    // gives 0. "0010" on Status is 16, not 10, and leading zeros do not turn a decimal text into
    // another base.
    void sampleTexts_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal") << OutFreq << "12.5" << 12.5;
        QTest::newRow("leading zeros") << OutFreq << "0012" << 12.0;
        QTest::newRow("letters in a decimal channel") << OutFreq << "1A2B" << 0.0;
        // A hexadecimal channel plots its value, not its digits.
        QTest::newRow("hexadecimal channel") << Status << "1A2B" << 6699.0;
        QTest::newRow("hexadecimal digits only") << Status << "0010" << 16.0;
    }

    // Sends three values down the receive path and expects one to be kept. The second has a key
    // that no checked channel carries, and the third arrives after the communication state has
    // gone back to Normal. The kept one must be both in channelValues and on the graph.
    void sampleTexts()
    {
        QFETCH(uint, key);
        QFETCH(QString, text);
        QFETCH(double, value);
        freshRecord();
        uncheckAll();
        choose(2, key, true);
        CommSettingDialog::instance()->setCommunicationState(CommunicationState::ScopeMode);
        w->processRecvData(key, text, true);
        w->processRecvData(OutVolt, QStringLiteral("99"), true); // no channel carries it
        CommSettingDialog::instance()->setCommunicationState(CommunicationState::Normal);
        w->processRecvData(key, text, true); // not in scope mode: ignored
        QCOMPARE(w->channelValues[1], QVector<double>{value});
        QCOMPARE(plot()->graph(1)->dataCount(), 1);
        QCOMPARE(plot()->graph(1)->data()->constBegin()->value, value);
    }

    // These are the occasions on which the selectors are filled again. Changing a selector's key
    // clears that channel's samples, as parameterChangeDoesNotZoom shows, so a refill must not be
    // taken for such a change.
    void refillKeepsTheRecord_data()
    {
        QTest::addColumn<QString>("occasion");
        QTest::newRow("language switch") << "language";
        QTest::newRow("reconnect") << "connect";
        QTest::newRow("file view, reconnect") << "file";
    }

    void refillKeepsTheRecord()
    {
        QFETCH(QString, occasion);
        freshRecord();
        uncheckAll();
        choose(1, OutFreq, true);
        choose(3, OutCurr, true);
        feed(1, {"1", "2", "3"});
        feed(3, {"7", "8"});
        // Switches the window to file view with the samples in place, so the reconnect must also
        // leave alone what stands for a loaded file.
        if (occasion == QLatin1String("file"))
            w->setLiveMode(false);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        const int state = dialog->connectionState;
        // The signal is emitted without changing the language. What is tested is the window's
        // reaction, and the names stay English for the tests that follow.
        if (occasion == QLatin1String("language")) {
            ParamFixture::Prompts quiet; // the parameter window reloads its tree
            emit MyLinguist::instance()->sigLanguageChanged();
        } else {
            // The state is set by hand and the handler called directly, so no port is opened. The
            // former state goes back before the checks, which may return early.
            dialog->connectionState = ConnectionState::Connected;
            w->onConnectionStateChanged();
            dialog->connectionState = state;
        }
        // The two channels have different lengths, 3 and 2, so a record that was padded, cut or
        // swapped between channels would be noticed. Channel 3's key and check mark must survive
        // too.
        QCOMPARE(w->channelValues[0], (QVector<double>{1, 2, 3}));
        QCOMPARE(w->channelValues[2], (QVector<double>{7, 8}));
        QCOMPARE(plot()->graph(0)->dataCount(), 3);
        QCOMPARE(plot()->graph(2)->dataCount(), 2);
        QCOMPARE(w->channelKey(3), OutCurr);
        QVERIFY(check(3)->isChecked());
        w->setLiveMode(true);
    }

    // The view is set to [0, 300] although there are just four samples per channel. If changing a
    // parameter fitted the axis to the data, the range would collapse to a few keys. The samples
    // of the changed channel go, because they belong to the old parameter.
    void parameterChangeDoesNotZoom()
    {
        freshRecord();
        uncheckAll();
        choose(1, OutFreq, true);
        choose(2, OutVolt, true);
        feed(1, {"1", "2", "3", "4"});
        feed(2, {"5", "6", "7", "8"});
        plot()->xAxis->setRange(0, 300);
        combo(2)->setCurrentIndex(combo(2)->findData(QVariant::fromValue(Torque)));
        QCOMPARE(plot()->xAxis->range(), QCPRange(0, 300));
        QVERIFY(w->channelValues[1].isEmpty()); // the changed channel starts afresh
        QCOMPARE(plot()->graph(1)->dataCount(), 0);
    }

    // Each row breaks one condition and meets the ones the start would check besides, so exactly
    // one message is due. The duplicate message names the parameter and the checked channels CH1
    // and CH3.
    void startRefusals_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QList<int>>("channels"); // channel -> key index (OutFreq, OutVolt)
        QTest::addColumn<QString>("message");
        QTest::newRow("not connected") << false << QList<int>{1} << "You should connect driver first!";
        QTest::newRow("duplicate channels") << true << QList<int>{1, 3}
            << "Duplicate channels detected: D00.04 - Output Frequency in channels CH1, CH3.";
        QTest::newRow("no channel") << true << QList<int>{} << "You should select at least one channel";
    }

    void startRefusals()
    {
        QFETCH(bool, connected);
        QFETCH(QList<int>, channels);
        QFETCH(QString, message);
        uncheckAll();
        // Channel 2 keeps this key in all three rows. A duplicate search that looked at selectors
        // without looking at check boxes would name CH2 as well.
        choose(2, OutFreq, false); // an unchecked channel on the same key is no duplicate
        for (int n : channels)
            choose(n, OutFreq, true);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        const int state = dialog->connectionState;
        dialog->connectionState = connected ? ConnectionState::Connected : ConnectionState::NotConnected;
        GVar *g = GVar::instance();
        // In another mode the start gives its own notice first, as modeSwitchNotice shows, and the
        // list of messages would no longer have one entry.
        g->scopeMode = ScopeMode::Normal;
        ParamFixture::Prompts prompts;
        auto *start = child<QPushButton>(QStringLiteral("pushButtonStart"));
        start->click();
        // Put back before the checks, so a failed row does not leave the dialog reporting a link.
        dialog->connectionState = state;
        QCOMPARE(prompts.texts(), QStringList{message});
        // A refusal must leave nothing half started: the button is up again, no run is marked, the
        // driver mode is off, and both the scope mode and the communication state are still
        // Normal.
        QVERIFY(!start->isChecked());
        QVERIFY(!w->isSampling());
        QVERIFY(!g->scopeDriverMode);
        QCOMPARE(g->scopeMode, int(ScopeMode::Normal));
        QCOMPARE(dialog->communicationState, int(CommunicationState::Normal));
    }

    // Starting from Compare mode is allowed: the user is told and the run begins. During the run
    // the drive's list holds the one chosen key, and the channel's check box is locked because
    // that list is already in use, while the offset box stays usable since it changes just the
    // view.
    void modeSwitchNotice()
    {
        uncheckAll();
        choose(1, OutFreq, true);
        CommSettingDialog *dialog = CommSettingDialog::instance();
        const int state = dialog->connectionState;
        dialog->connectionState = ConnectionState::Connected;
        GVar *g = GVar::instance();
        g->scopeMode = ScopeMode::Compare;
        ParamFixture::Prompts prompts;
        auto *start = child<QPushButton>(QStringLiteral("pushButtonStart"));
        start->click();
        QCOMPARE(prompts.texts(),
                 QStringList{"Current mode: Compare. Switching to Normal mode before sampling."});
        QVERIFY(w->isSampling());
        QCOMPARE(g->scopeMode, int(ScopeMode::Sampling));
        QCOMPARE(g->scopeAddrList, QList<uint>{OutFreq});
        QCOMPARE(g->scopeChannelCount, 1);
        QVERIFY(!check(1)->isEnabled());
        QVERIFY(child<QWidget>(QStringLiteral("doubleSpinBoxYOffsetCH1"))->isEnabled());
        // The second click stops the run. The mode must go to Normal and not back to Compare, the
        // address list must be empty and the channel box unlocked.
        start->click();
        QVERIFY(!w->isSampling());
        QCOMPARE(g->scopeMode, int(ScopeMode::Normal));
        QVERIFY(g->scopeAddrList.isEmpty());
        QVERIFY(!g->scopeDriverMode);
        QVERIFY(check(1)->isEnabled());
        dialog->connectionState = state;
        QTest::qWait(100); // the run's delayed frames find it over
    }

    // The limit counts the samples of all channels together. Two channels get 1500 each, so 3000
    // samples meet a limit of 1000 and the oldest have to go. The loop feeds the channels in turn,
    // as a run does, so both grow at the same pace.
    void sampleLimit()
    {
        freshRecord();
        uncheckAll();
        choose(1, OutFreq, true);
        choose(2, OutVolt, true);
        w->setSampleLimit(1000);
        ParamFixture::Prompts prompts;
        for (int i = 0; i < 1500; ++i) {
            w->appendLineData(1, QString::number(i));
            w->appendLineData(2, QString::number(-i));
        }
        QVERIFY(w->channelValues[0].size() + w->channelValues[1].size() <= 1000);
        QCOMPARE(w->channelValues[0].last(), 1499.0); // the newest are kept
        // The plot has to drop the same samples as the list: equal counts and the same first value
        // show that the two did not drift apart.
        QCOMPARE(plot()->graph(0)->dataCount(), w->channelValues[0].size());
        QCOMPARE(plot()->graph(0)->data()->constBegin()->value, w->channelValues[0].first());
        // The notice arrives through the event loop, so the check waits for it. Samples are
        // dropped many times in this loop, but the user is told once.
        QTRY_COMPARE(prompts.seen.size(), 1); // told once
        QVERIFY(prompts.texts().first().contains(QStringLiteral("1000")));
        w->setSampleLimit(ConverterScopeWidget::DefaultSampleLimit);
    }

    // Keys go on counting when old samples are dropped. After 3000 samples the newest has key
    // 2999, and the view of 499 keys must end there, at [2500, 2999]. Taking the key from the
    // shortened list's size would leave the view far behind.
    void newestSampleStaysInViewAfterDropping()
    {
        freshRecord();
        uncheckAll();
        choose(1, OutFreq, true);
        choose(2, OutVolt, true);
        w->setSampleLimit(1000);
        ParamFixture::Prompts prompts;
        // The view follows the newest sample during a run, so the flag is set for the loop and
        // cleared again before the checks.
        plot()->isSampling = true;
        for (int i = 0; i < 3000; ++i) {
            w->appendLineData(1, QString::number(i % 50));
            w->appendLineData(2, QString::number(i % 70));
        }
        plot()->isSampling = false;
        QVERIFY(plot()->graph(0)->dataCount() < 1000); // the oldest were dropped
        QCOMPARE(plot()->xAxis->range().upper, 2999.0);
        QCOMPARE(plot()->xAxis->range().size(), 499.0);
        QCoreApplication::processEvents(); // the drop notice, when this run first drops
        w->setSampleLimit(ConverterScopeWidget::DefaultSampleLimit);
    }

    // A constant channel has a span of zero, from which no scale can be derived, and a single row
    // has no width in keys either. The rows take the ways in which an axis is fitted: loading,
    // Home once and repeated, and switching a channel on again.
    void constantChannelIsOnScreen_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("then"); // what the user does after loading
        QTest::newRow("ten rows, loaded") << 10 << "";
        QTest::newRow("ten rows, Home") << 10 << "home";
        QTest::newRow("ten rows, Home three times") << 10 << "home3";
        QTest::newRow("ten rows, a channel switched off and on") << 10 << "toggle";
        QTest::newRow("one row, loaded") << 1 << "";
        QTest::newRow("one row, Home") << 1 << "home";
    }

    // A file of 540 and -3 on every row: each channel's trace must lie on
    // screen, not where the axis happened to be before.
    void constantChannelIsOnScreen()
    {
        QFETCH(int, rows);
        QFETCH(QString, then);
        freshRecord();
        uncheckAll();
        openPath = QDir::current().absoluteFilePath(QStringLiteral("constant.wave"));
        QFile f(openPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Channels 1 and 2 are named and 3 and 4 have empty names, so two channels are to be
        // switched on. The Korean name is converted because the wave file is in GB18030.
        f.write("SampleMode=Continuous\r\nOutput Frequency,");
        f.write(iconv(Korean.toUtf8(), "UTF-8", "GB18030"));
        f.write(",,\r\n");
        for (int r = 0; r < rows; ++r)
            f.write("540,-3,0,0\r\n");
        f.close();
        // Neither range contains its channel's value: 540 is far above [-100, 100] and -3 far
        // outside ±0.0001. Axes left as they are would fail the check below.
        plot()->yAxis->setRange(-100, 100);
        plot()->yAxis2->setRange(-0.0001, 0.0001);
        ParamFixture::Prompts prompts;
        child<QPushButton>(QStringLiteral("pushButtonOpenFile"))->click();
        QVERIFY(prompts.texts().isEmpty());
        QVERIFY(check(1)->isChecked() && check(2)->isChecked());
        auto *home = child<QPushButton>(QStringLiteral("pushButtonHome"));
        if (then == QLatin1String("home"))
            home->click();
        if (then == QLatin1String("home3")) {
            home->click();
            // Home on a constant channel must settle at once. A rule that widened or narrowed the
            // present range would give a different one on each click.
            const QCPRange once = plot()->yAxis->range();
            home->click();
            home->click();
            QCOMPARE(plot()->yAxis->range(), once); // Home again changes nothing
        }
        if (then == QLatin1String("toggle")) {
            check(2)->setChecked(false);
            check(2)->setChecked(true);
        }
        const double values[2] = {540, -3};
        for (int n = 1; n <= 2; ++n) {
            const QCPRange r = plot()->valueAxisOf(n)->range();
            // A margin of 0.1 * size is one of the ten divisions, so the value must lie in the
            // middle eight. For 540, a range of [500, 600] would pass, as 510 < 540 < 590, and one
            // of [535, 635] would not.
            const QString shown = QStringLiteral("channel %1: [%2, %3]").arg(n).arg(r.lower).arg(r.upper);
            // On screen, well inside the ten divisions.
            QVERIFY2(r.lower + 0.1 * r.size() < values[n - 1] && values[n - 1] < r.upper - 0.1 * r.size(),
                     qPrintable(shown));
        }
        // Stands for a click on the link in the label, which leads back to live view. Without it
        // the next test would begin in file view.
        QMetaObject::invokeMethod(label(QStringLiteral("labelSwitch")), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("here")));
    }

    // While zoomed, channelValues holds just the part shown and recordValues the whole record.
    // Channel 1's samples equal their keys, so the first and last value tell directly which part
    // was taken. Channel 2 is switched off after feeding, so it has samples on record and must
    // still show none.
    void zoomDetailView()
    {
        freshRecord();
        uncheckAll();
        choose(1, OutFreq, true);
        choose(2, OutVolt, true);
        QStringList a;
        QStringList b;
        for (int i = 0; i < 1000; ++i) {
            a << QString::number(i);
            b << QString::number(2 * i);
        }
        feed(1, a);
        feed(2, b);
        check(2)->setChecked(false);
        auto *zoom = child<QPushButton>(QStringLiteral("pushButtonZoom"));
        auto *strip = child<OverviewPlot>(QStringLiteral("widgetScopeOverview"));
        zoom->click();
        QVERIFY(strip->isVisible());
        // The strip opens on the middle 10 % of the record.
        QTRY_VERIFY(qAbs(plot()->xAxis->range().center() - 499.5) < 1);
        QTRY_VERIFY(qAbs(plot()->xAxis->range().size() - 99.9) < 0.5);
        QVERIFY(w->channelValues[0].size() < 120 && !w->channelValues[0].isEmpty());
        QVERIFY(w->channelValues[1].isEmpty()); // its channel is off
        QCOMPARE(w->recordValues[0].size(), 1000);
        // Both ends of the window count: keys 100 and 200 are the first and last sample kept.
        strip->setViewWindow(100, 200);
        QCOMPARE(w->channelValues[0].first(), 100.0);
        QCOMPARE(w->channelValues[0].last(), 200.0);
        // Leaving the detail view must bring back all samples and the full range, which works
        // because the record was not cut.
        zoom->click();
        QVERIFY(!strip->isVisible());
        QCOMPARE(w->channelValues[0].size(), 1000);
        QCOMPARE(plot()->xAxis->range(), QCPRange(0, 999));
    }

    // ---------------------------------------------------------- wave files

    void saveAndReload_data()
    {
        // The lists have one entry per channel. Lengths differ within some rows because the file
        // is a table: a short channel is filled with zeros there. The hexadecimal row expects 1A2B
        // to be saved as 6699.0000 and 00FF as 255.0000, and the French names need quoting in the
        // file.
        QTest::addColumn<QList<uint>>("keys"); // per channel, 0: unchecked
        QTest::addColumn<QList<QStringList>>("samples");
        QTest::addColumn<QString>("language");
        QTest::newRow("channels 1 and 3, lengths 3 and 2")
            << QList<uint>{OutFreq, 0, OutCurr, 0}
            << QList<QStringList>{{"0.5", "-12", "3.25"}, {}, {"7", "8"}, {}} << "English";
        QTest::newRow("four channels, names in four scripts")
            << QList<uint>{OutFreq, OutVolt, OutCurr, Torque}
            << QList<QStringList>{{"1"}, {"2", "2.5"}, {"-3"}, {"4", "4", "4"}} << "English";
        QTest::newRow("hexadecimal channel saved as its value")
            << QList<uint>{Status, 0, 0, 0} << QList<QStringList>{{"1A2B", "00FF"}, {}, {}, {}} << "English";
        QTest::newRow("enabled but empty") << QList<uint>{OutVolt, 0, 0, 0}
                                           << QList<QStringList>{{}, {}, {}, {}} << "English";
        QTest::newRow("names with comma, quotes, = and Channel")
            << QList<uint>{OutFreq, OutVolt, OutCurr, Torque}
            << QList<QStringList>{{"1"}, {"2", "2.5"}, {"-3"}, {"4", "4", "4"}} << "French";
    }

    void saveAndReload()
    {
        QFETCH(QList<uint>, keys);
        QFETCH(QList<QStringList>, samples);
        QFETCH(QString, language);
        const QString ini = QStringLiteral("./sys/sys.ini");
        // Dat::localizedName then gives the names of that language, which go into the file. The
        // local struct puts English back on each way out, including a failed check and the early
        // return for an empty file.
        writeIniValue(ini, QStringLiteral("/sys/language"), language);
        struct English {
            QString ini;
            ~English() { writeIniValue(ini, QStringLiteral("/sys/language"), QStringLiteral("English")); }
        } english{ini};
        freshRecord();
        uncheckAll();
        for (int n = 1; n <= 4; ++n) {
            if (keys.at(n - 1))
                choose(n, keys.at(n - 1), true);
        }
        for (int n = 1; n <= 4; ++n)
            feed(n, samples.at(n - 1));
        // A copy, since the reload below replaces the window's own values.
        std::array<QVector<double>, 4> expected = w->channelValues;
        savePath = QDir::current().absoluteFilePath(QStringLiteral("saved.wave"));
        // A file left by the row before could otherwise hide a save that wrote nothing.
        QFile::remove(savePath);
        ParamFixture::Prompts prompts;
        child<QPushButton>(QStringLiteral("pushButtonSave"))->click();
        QCOMPARE(prompts.texts(), QStringList{"Wave data saved successfully!"});

        // python3's csv module on the file turned into UTF-8 by iconv.
        QFile file(savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file is judged by programs that share no code with the window: iconv must accept it
        // as GB18030 and python's csv module must split it as intended. newline='' passes the line
        // ends to the csv module unchanged, and repr shows blanks and quotes that a plain print
        // would hide.
        const QByteArray utf8 = iconv(bytes, "GB18030", "UTF-8");
        const QString dump = python({QStringLiteral("-c"), QStringLiteral(
            "import csv,sys,io\n"
            "rows=list(csv.reader(io.StringIO(sys.stdin.buffer.read().decode('utf-8'), newline='')))\n"
            "print(repr(rows))\n")}, utf8);
        // The expected text is python's own notation for a list of rows. It uses single quotes,
        // which holds for the names with double quotes too, as none of them contains an
        // apostrophe. An unchecked channel has an empty name but keeps its column.
        QString py = QStringLiteral("[['SampleMode=Continuous'], [");
        QStringList names;
        for (int n = 1; n <= 4; ++n)
            names << QStringLiteral("'%1'").arg(keys.at(n - 1) ? Dat::instance()->localizedName(keys.at(n - 1)) : QString());
        py += names.join(QStringLiteral(", ")) + QLatin1Char(']');
        // The table is as long as the longest channel. For lengths 3 and 2 the third row is
        // '3.2500', '0.0000', '0.0000', '0.0000': channel 3 has run out and channels 2 and 4 are
        // off.
        int rows = 0;
        for (const auto &v : expected)
            rows = qMax(rows, v.size());
        for (int r = 0; r < rows; ++r) {
            QStringList fields;
            for (int n = 0; n < 4; ++n)
                fields << QStringLiteral("'%1'").arg(QString::number(r < expected[n].size() ? expected[n][r] : 0.0, 'f', 4));
            py += QStringLiteral(", [") + fields.join(QStringLiteral(", ")) + QLatin1Char(']');
        }
        py += QLatin1Char(']');
        QCOMPARE(dump.trimmed(), py);
        QVERIFY(bytes.endsWith("\r\n"));

        // Reloaded: the same channels on the same keys with the same samples.
        uncheckAll();
        freshRecord();
        openPath = savePath;
        child<QPushButton>(QStringLiteral("pushButtonOpenFile"))->click();
        if (rows == 0) {
            // Names only: nothing to show, said so, and the window stays live.
            QCOMPARE(prompts.texts().last(), QStringLiteral("No valid data found in file: %1").arg(savePath));
            QVERIFY(!label(QStringLiteral("labelSwitch"))->isVisible());
            return;
        }
        QVERIFY(label(QStringLiteral("labelSwitch"))->isVisible());
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::FileOpen));
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(check(n)->isChecked(), keys.at(n - 1) != 0);
            if (keys.at(n - 1)) {
                QCOMPARE(w->channelKey(n), keys.at(n - 1));
                // The zeros written for short channels are read back as samples, since the file
                // does not tell them apart. Channel 3 with {7, 8} therefore returns as {7, 8, 0};
                // resize adds the zeros to the copy.
                QVector<double> padded = expected[n - 1];
                if (rows > 0)
                    padded.resize(rows);
                QCOMPARE(w->channelValues[n - 1], rows > 0 ? padded : QVector<double>());
            }
        }
        // Back to live view through the link.
        QMetaObject::invokeMethod(label(QStringLiteral("labelSwitch")), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("here")));
        QVERIFY(!label(QStringLiteral("labelSwitch"))->isVisible());
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::Normal));
    }

    // Memory runs out while a long record is read: the format's warning, no
    // half-loaded record, and the window back in live view.
    void loadFailureSaysSo_data()
    {
        // The head decides which format is recognised, and so which of the two messages is due.
        // The row is what makes up the bulk of the file.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("wave CSV") << QByteArray("SampleMode=Continuous\r\nOutput Frequency,,,\r\n")
                                  << QByteArray("1.5000,2,3,4\r\n") << "Error occurred while loading CSV file data";
        QTest::newRow("wave text") << QByteArray("Channel1=Output Frequency\nTime Channel1\n")
                                   << QByteArray("1 1.5 2 3 4\n") << "Error occurred while loading wave file data";
    }

    void loadFailureSaysSo()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, row);
        QFETCH(QString, message);
        openPath = QDir::current().absoluteFilePath(QStringLiteral("long.wave"));
        QVERIFY(LongWaveFile::write(openPath, head, row));
        freshRecord();
        ParamFixture::Prompts prompts;
        {
            // The limit lasts for the block alone. The file is written before it and the checks
            // run after it, so memory can run out just during the load. Where no such limit can be
            // set, the row is skipped and not counted as passed.
            AddressLimit limit(LongWaveFile::TooMuch);
            if (!limit.available())
                QSKIP("no address-space limit here");
            child<QPushButton>(QStringLiteral("pushButtonOpenFile"))->click();
        }
        // One message and no second one about an unreadable or empty file. The record must be
        // empty in all four channels, not filled up to the point of failure.
        QCOMPARE(prompts.texts(), QStringList{message});
        QVERIFY(!label(QStringLiteral("labelSwitch"))->isVisible());
        QVERIFY(GVar::instance()->scopeMode != int(ScopeMode::FileOpen));
        for (int n = 1; n <= 4; ++n)
            QVERIFY(w->recordValues[n - 1].isEmpty());
        QFile::remove(openPath);
    }

    void saveFailureIsReported_data()
    {
        // The first path lies in a folder that does not exist, the second is the working directory
        // itself. Neither can be opened for writing, for different reasons.
        QTest::addColumn<QString>("path");
        QTest::newRow("folder missing") << "no/such/folder/x.wave";
        QTest::newRow("a folder") << ".";
    }

    void saveFailureIsReported()
    {
        QFETCH(QString, path);
        freshRecord();
        uncheckAll();
        // A checked channel with samples is needed, otherwise the save stops earlier with the
        // message that saveWithNoChannel expects.
        choose(1, OutFreq, true);
        feed(1, {"1", "2"});
        savePath = QDir::current().absoluteFilePath(path);
        ParamFixture::Prompts prompts;
        child<QPushButton>(QStringLiteral("pushButtonSave"))->click();
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Cannot save file: %1").arg(savePath)});
    }

    // No record is cleared here. With the four boxes off there is nothing to save, whatever an
    // earlier test has fed.
    void saveWithNoChannel()
    {
        uncheckAll();
        ParamFixture::Prompts prompts;
        child<QPushButton>(QStringLiteral("pushButtonSave"))->click();
        QCOMPARE(prompts.texts(), QStringList{"No channels are enabled or no data to save"});
    }

    void failedReadLeavesLiveView_data()
    {
        // An empty content means that no file is created, and "SPARSE" is a marker for the
        // oversized file, not its content. The %1 in the messages is replaced by the path in the
        // test.
        QTest::addColumn<QByteArray>("content"); // empty name: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QByteArray() << "Cannot open file: %1";
        QTest::newRow("CSV without rows") << QByteArray("SampleMode=Continuous\r\na,b,c,d\r\n")
                                          << "No valid data found in file: %1";
        QTest::newRow("text without rows") << QByteArray("Channel1=x\nsomething else\n")
                                           << "Failed to read data from file: %1";
        // Refused unread, not read until memory runs out.
        QTest::newRow("larger than the limit") << QByteArray("SPARSE")
                                               << "The file is larger than 128 MB and is not read: %1";
    }

    void failedReadLeavesLiveView()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        freshRecord();
        openPath = QDir::current().absoluteFilePath(QStringLiteral("bad.wave"));
        // The rows share one path, so a file from an earlier row is removed first. The row without
        // a file depends on it.
        QFile::remove(openPath);
        if (content == "SPARSE") {
            QFile f(openPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The beginning is a well-formed wave file with one row. It would load if it were
            // small, so the size alone is the reason for the refusal.
            f.write("SampleMode=Continuous\r\na,b,c,d\r\n1,2,3,4\r\n");
            // One byte above the limit is the smallest size to be refused.
            QVERIFY(f.resize(WaveFile::DefaultMaxFileBytes + 1)); // a hole: no disk used
        } else if (!content.isEmpty()) {
            QFile f(openPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        ParamFixture::Prompts prompts;
        child<QPushButton>(QStringLiteral("pushButtonOpenFile"))->click();
        QCOMPARE(prompts.texts(), QStringList{message.arg(openPath)});
        // After a failed read the user can go on at once: no link back is shown, and the start
        // button and channel boxes are enabled.
        QVERIFY(!label(QStringLiteral("labelSwitch"))->isVisible());
        QVERIFY(child<QPushButton>(QStringLiteral("pushButtonStart"))->isEnabled());
        QVERIFY(check(1)->isEnabled());
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::Normal));
    }

    void bothFormatsFromIconvFixtures_data()
    {
        QTest::addColumn<QString>("utf8"); // written as GB18030 by iconv
        QTest::addColumn<QList<uint>>("keys");
        QTest::addColumn<QVector<double>>("channel2");
        // Without a mode line the first line is the names line. The data rows are 1,2,0,0 and
        // 3,4.5,0,0, so channel 2 is the second column: 2 and 4.5.
        QTest::newRow("CSV without a mode line")
            << QStringLiteral("Output Frequency,%1,,\r\n1,2,0,0\r\n3,4.5,0,0\r\n").arg(Korean)
            << QList<uint>{OutFreq, OutVolt, 0, 0} << QVector<double>{2, 4.5};
        // The text form has a free line on top, one line per named channel, a line of column
        // titles and then the rows. The first column is the time, so channel 2 is the third: "0 1
        // 2 0 0" gives 2 and "2 3 4.5 0 0" gives 4.5. Channels 3 and 4 have columns but no name
        // and stay off.
        QTest::newRow("wave text file")
            << QStringLiteral("Recorder export\nChannel1=Output Frequency\nChannel2=%1\n"
                              "Time Channel1 Channel2 Channel3 Channel4\n"
                              "0 1 2 0 0\n2 3 4.5 0 0\n").arg(Arabic)
            << QList<uint>{OutFreq, OutCurr, 0, 0} << QVector<double>{2, 4.5};
    }

    void bothFormatsFromIconvFixtures()
    {
        QFETCH(QString, utf8);
        QFETCH(QList<uint>, keys);
        QFETCH(QVector<double>, channel2);
        freshRecord();
        uncheckAll();
        openPath = QDir::current().absoluteFilePath(QStringLiteral("fixture.wave"));
        QFile f(openPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text in the test is UTF-8 and the file must be GB18030, otherwise the Korean or
        // Arabic name would match no parameter.
        f.write(iconv(utf8.toUtf8(), "UTF-8", "GB18030"));
        f.close();
        ParamFixture::Prompts prompts;
        child<QPushButton>(QStringLiteral("pushButtonOpenFile"))->click();
        QVERIFY(prompts.texts().isEmpty());
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(check(n)->isChecked(), keys.at(n - 1) != 0);
            if (keys.at(n - 1))
                QCOMPARE(w->channelKey(n), keys.at(n - 1));
        }
        QCOMPARE(w->channelValues[1], channel2);
        QMetaObject::invokeMethod(label(QStringLiteral("labelSwitch")), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("here")));
    }

    // Channels chosen for sampling, a file naming others, back to live view,
    // then a run: every checked channel is drawn, and the read-outs describe
    // the live view, not the file's.
    void returnToLiveViewDrawsEveryCheckedChannel_data()
    {
        // The rows differ in how the live choice and the file overlap: the file uses fewer
        // channels, entirely different ones, or more. Channels the file switched on or off must
        // not stay that way in live view.
        QTest::addColumn<QList<uint>>("stored"); // per channel, 0: unchecked
        QTest::addColumn<int>("fileChannels");   // the file names channels 1 to this
        QTest::newRow("four chosen, a file of two") << QList<uint>{OutFreq, OutVolt, OutCurr, Torque} << 2;
        QTest::newRow("channels 3 and 4 chosen, a file of two") << QList<uint>{0, 0, OutCurr, Torque} << 2;
        QTest::newRow("one chosen, a file of three") << QList<uint>{OutFreq, 0, 0, 0} << 3;
    }
    void returnToLiveViewDrawsEveryCheckedChannel()
    {
        QFETCH(QList<uint>, stored);
        QFETCH(int, fileChannels);
        freshRecord();
        uncheckAll();
        for (int n = 1; n <= 4; ++n) {
            if (stored.at(n - 1))
                choose(n, stored.at(n - 1), true);
        }
        openPath = QDir::current().absoluteFilePath(QStringLiteral("names.wave"));
        QFile f(openPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // In channel order, so the first fileChannels names are the ones for channels 1 and up.
        // The remaining fields are left empty but keep their commas.
        const QList<QByteArray> names{"Output Frequency", iconv(Korean.toUtf8(), "UTF-8", "GB18030"),
                                      iconv(Arabic.toUtf8(), "UTF-8", "GB18030"),
                                      iconv(Hindi.toUtf8(), "UTF-8", "GB18030")};
        f.write("SampleMode=Continuous\r\n");
        for (int n = 0; n < 4; ++n)
            f.write((n < fileChannels ? names.at(n) : QByteArray()) + (n < 3 ? "," : "\r\n"));
        // 4000 rows reach to key 3999, far beyond the live view's 499. Read-outs still based on
        // the file would show clearly different times.
        for (int r = 0; r < 4000; ++r)
            f.write(QByteArray::number(r % 7) + ",1,2,3\r\n");
        f.close();
        // The second level cursor is left out, as the checks below read just the first one. The
        // object hides the three again at the end of the test.
        const ShownCursors cursors({child<QPushButton>(QStringLiteral("pushButton_x1")),
                                    child<QPushButton>(QStringLiteral("pushButton_x2")),
                                    child<QPushButton>(QStringLiteral("pushButton_y1"))});
        plot()->cursorX1->setPosition(250, 0); // a quarter and three quarters across
        plot()->cursorX2->setPosition(750, 0);
        {
            ParamFixture::Prompts quiet;
            child<QPushButton>(QStringLiteral("pushButtonOpenFile"))->click();
            QVERIFY(quiet.texts().isEmpty());
        }
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(check(n)->isChecked(), n <= fileChannels);
        QMetaObject::invokeMethod(label(QStringLiteral("labelSwitch")), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("here")));
        // The user's own choice of channels must come back, not the file's.
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(check(n)->isChecked(), stored.at(n - 1) != 0);
        // The live view's key range [0, 499] at the default rate.
        QCOMPARE(label(QStringLiteral("labelValeXmax"))->text(), QStringLiteral("1996.00 ms"));
        // A quarter of 499 keys at 4 ms is 0.25 * 499 * 4 = 499 ms, three quarters are 1497 ms and
        // the difference is 998 ms. No updateInfo is called here, so the return to live view must
        // have renewed the labels.
        QCOMPARE(label(QStringLiteral("labelValueX1"))->text(), QStringLiteral("499.00 ms"));
        QCOMPARE(label(QStringLiteral("labelValueX2"))->text(), QStringLiteral("1497.00 ms"));
        QCOMPARE(label(QStringLiteral("labelValue_dX"))->text(), QStringLiteral("998.00 ms"));
        for (int n = 1; n <= 4; ++n) {
            const QString y1 = label(QStringLiteral("labelValueY1CH%1").arg(n))->text();
            QVERIFY2((y1 != QLatin1String("--")) == (stored.at(n - 1) != 0), qPrintable(y1));
        }

        auto *start = child<QPushButton>(QStringLiteral("pushButtonStart"));
        // Stopped and the link state put back however the checks below end.
        struct Run {
            // Declared after the cursors and so destroyed before them: the run ends first, then
            // the cursors are hidden. The destructor clicks only if a run is still on, because a
            // click on a stopped scope would start a new one.
            QPushButton *start;
            ConverterScopeWidget *w;
            CommSettingDialog *dialog = CommSettingDialog::instance();
            int state = dialog->connectionState;
            ~Run()
            {
                if (w->isSampling())
                    start->click();
                dialog->connectionState = state;
                QTest::qWait(100); // the run's delayed frames find it over
            }
        } run{start, w};
        run.dialog->connectionState = ConnectionState::Connected;
        start->click();
        QVERIFY(w->isSampling());
        for (int i = 0; i < 50; ++i) {
            for (int n = 1; n <= 4; ++n) {
                // The values go by key, so they take the same way as those from the drive. Channel
                // 2 gets 20 to 24 and channel 4 gets 40 to 44. The start has put the communication
                // state into scope mode, without which the values would be ignored.
                if (stored.at(n - 1))
                    w->processRecvData(stored.at(n - 1), QString::number(n * 10 + i % 5), true);
            }
        }
        for (int n = 1; n <= 4; ++n) {
            QCPGraph *g = plot()->graph(n - 1);
            // realVisibility also covers the layer and the parent of the graph, so a trace that
            // holds data but is hidden is found. That is the difference between recording a
            // channel and drawing it.
            QCOMPARE(g->realVisibility(), stored.at(n - 1) != 0);
            QCOMPARE(g->dataCount(), stored.at(n - 1) ? 50 : 0);
        }
        start->click();
        QVERIFY(!w->isSampling());
    }

    // A language switch retranslates the captions and keeps what the
    // read-outs describe: the same values, "--" for hidden cursors.
    void languageSwitchKeepsReadOuts_data()
    {
        QTest::addColumn<QString>("language");
        // English comes last, so the tests that follow find English texts and parameter names
        // again.
        for (const QString &language : {LanguageKey::German, LanguageKey::Arabic, LanguageKey::Chinese,
                                        LanguageKey::Russian, LanguageKey::English})
            QTest::newRow(qPrintable(language)) << language;
    }
    void languageSwitchKeepsReadOuts()
    {
        QFETCH(QString, language);
        // The rows run in one process and the catalogs stay with the linguist, so they are added
        // in the first row alone.
        static bool catalogs = false;
        if (!catalogs) {
            catalogs = true;
            addProgramCatalogs(MyLinguist::instance());
        }
        freshRecord();
        uncheckAll();
        choose(1, OutFreq, true);
        choose(3, OutCurr, true);
        feed(1, {"1", "5", "3"});
        feed(3, {"-2", "4"});
        plot()->xAxis->setRange(0, 500);
        const ShownCursors cursors({child<QPushButton>(QStringLiteral("pushButton_x1")),
                                    child<QPushButton>(QStringLiteral("pushButton_x2")),
                                    child<QPushButton>(QStringLiteral("pushButton_y1"))});
        plot()->cursorX1->setPosition(250, 0);
        plot()->cursorX2->setPosition(750, 0);
        w->updateInfo();
        // Labels that describe the data and not the language. Their texts are noted before the
        // switch and compared one by one after it.
        QStringList names{"labelValeXmin", "labelValeXmax", "labelValueX1", "labelValueX2", "labelValue_dX",
                          "labelValue_1_dX"};
        for (int n = 1; n <= 4; ++n) {
            for (const char *name : {"labelValueY1CH%1", "labelValueY2CH%1", "labelValuedYCH%1", "labelUnitCH%1"})
                names << QString::fromLatin1(name).arg(n);
        }
        QStringList before;
        for (const QString &name : names)
            before << label(name)->text();
        // Makes sure that the notes hold real values: 0.25 * 500 * 4 ms = 500 ms. Without it,
        // labels reading "--" before and after would pass as well.
        QCOMPARE(before.at(2), QStringLiteral("500.00 ms"));
        QCOMPARE(label(QStringLiteral("labelValueY2CH1"))->text(), QStringLiteral("--"));
        {
            ParamFixture::Prompts quiet; // the parameter window reloads its tree
            MyLinguist::instance()->setCurrentLanguage(language);
            // Posted events are delivered and the loop is run once, so that the labels are
            // translated and laid out before their texts are read.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QStringList after;
        for (const QString &name : names)
            after << label(name)->text();
        QCOMPARE(after, before);
        // Captions are the catalog's.
        QCOMPARE(label(QStringLiteral("label_2"))->text(),
                 QCoreApplication::translate("ConverterScopeWidget", "Y Scale"));
        // A catalog that did not load would make the check above pass, as translate then returns
        // the source text. The caption may equal "Y Scale" in English and in no other language.
        QCOMPARE(label(QStringLiteral("label_2"))->text() == QLatin1String("Y Scale"),
                 language == LanguageKey::English);
        // Each value is drawn beside its own caption, in a mirrored layout too.
        QList<QPair<QString, QString>> pairs{{"labelXmin_2", "labelValeXmin"}, {"labelXmax_3", "labelValeXmax"},
                                             {"labelX1", "labelValueX1"},      {"labelX2", "labelValueX2"},
                                             {"label_dX", "labelValue_dX"},    {"label_1_dX", "labelValue_1_dX"}};
        for (int n = 1; n <= 4; ++n) {
            pairs.append({QStringLiteral("labelCh%1Y1").arg(n), QStringLiteral("labelValueY1CH%1").arg(n)});
            pairs.append({QStringLiteral("labelCh%1Y2").arg(n), QStringLiteral("labelValueY2CH%1").arg(n)});
            pairs.append({QStringLiteral("labelCh%1dY").arg(n), QStringLiteral("labelValuedYCH%1").arg(n)});
        }
        QCoreApplication::processEvents();
        for (const auto &pair : pairs) {
            const QRect caption = drawnText(label(pair.first), w);
            const QRect value = drawnText(label(pair.second), w);
            // One of the two differences is negative and the larger one is the gap, on whichever
            // side the value lies. With the caption from 10 to 50 and the value from 56 to 90 they
            // are 6 and -80, so the gap is 6.
            const int gap = qMax(value.left() - caption.right(), caption.left() - value.right());
            // In a right-to-left layout the value belongs to the left of its caption. At most 12
            // pixels may lie between the two texts, measured between the texts drawn and not
            // between the labels.
            const bool valueFollows = w->isRightToLeft() ? value.right() < caption.left()
                                                         : value.left() > caption.right();
            QVERIFY2(valueFollows && gap <= 12,
                     qPrintable(QStringLiteral("%1 %2 and %3 %4: %5 px apart")
                                    .arg(pair.first, label(pair.first)->text(), pair.second,
                                         label(pair.second)->text())
                                    .arg(gap)));
        }
    }

    // Read-outs of a long record stay whole in a narrow window, in live view
    // and in file view, where the link back to live view stays whole too.
    void longReadOutsShowWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fileView");
        QTest::newRow("1340 px, file view") << 1340 << true;
        QTest::newRow("1100 px, live view") << 1100 << false;
        QTest::newRow("1100 px, file view") << 1100 << true;
    }
    void longReadOutsShowWhole()
    {
        QFETCH(int, width);
        QFETCH(bool, fileView);
        freshRecord();
        const ShownCursors cursors({child<QPushButton>(QStringLiteral("pushButton_x1")),
                                    child<QPushButton>(QStringLiteral("pushButton_x2"))});
        plot()->cursorX1->setPosition(250, 0);
        plot()->cursorX2->setPosition(750, 0);
        // File view is set without a file, since just its layout with the link is needed here. It
        // takes room from the read-outs, which makes it the harder case.
        w->setLiveMode(!fileView);
        // Live view and the usual size come back however the test ends; the layout tests share the
        // window with all others.
        struct Size {
            ConverterScopeWidget *w;
            ~Size()
            {
                w->setLiveMode(true);
                w->resize(1600, 800);
            }
        } size{w};
        w->resize(width, 800);
        // A range that gives eight digits before the point: 15728639 * 4 = 62914556 ms at the
        // right end, and a quarter of that, 15728639 ms, at the first cursor.
        plot()->xAxis->setRange(0, 15728639);
        w->updateInfo();
        QCOMPARE(label(QStringLiteral("labelValueX1"))->text(), QStringLiteral("15728639.00 ms"));
        QCOMPARE(label(QStringLiteral("labelValeXmax"))->text(), QStringLiteral("62914556.00 ms"));
        // The window has to take the width asked for. A minimum width above 1100 would hold it
        // wider, and the checks below would then prove nothing about a narrow window.
        QTRY_COMPARE(w->width(), width);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QStringList names{"labelXmin_2", "labelValeXmin", "labelXmax_3", "labelValeXmax", "labelX1",
                          "labelValueX1", "labelX2", "labelValueX2", "label_dX", "labelValue_dX",
                          "label_1_dX", "labelValue_1_dX"};
        for (const QString &name : names) {
            QLabel *l = label(name);
            const QRect r(l->mapTo(w, QPoint(0, 0)), l->size());
            // A label is whole if its contents are at least as wide as its text and its right edge
            // lies inside the window. The message prints both widths, so a failure tells how many
            // pixels are short.
            QVERIFY2(l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(l->text())
                         && r.right() < w->width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 px wide at x %4 of %5, its text %6 px")
                                    .arg(name, l->text())
                                    .arg(l->width())
                                    .arg(r.x())
                                    .arg(w->width())
                                    .arg(l->fontMetrics().horizontalAdvance(l->text()))));
        }
        if (fileView) {
            QLabel *link = label(QStringLiteral("labelSwitch"));
            QVERIFY(link->isVisible());
            const QRect r(link->mapTo(w, QPoint(0, 0)), link->size());
            // The link may break into lines, and then its height for the present width counts. A
            // link that does not wrap must have its full preferred width instead.
            const int needed = link->hasHeightForWidth() ? link->heightForWidth(link->width())
                                                         : link->sizeHint().height();
            QVERIFY2(r.right() < w->width() && needed <= link->height()
                         && (link->wordWrap() || link->width() >= link->sizeHint().width()),
                     qPrintable(QStringLiteral("link %1 x %2 at x %3, needs height %4, hint %5")
                                    .arg(link->width())
                                    .arg(link->height())
                                    .arg(r.x())
                                    .arg(needed)
                                    .arg(link->sizeHint().width())));
        }
    }

    // A frame the stream ended on, held back for the byte after it, still
    // reaches the run when the user stops it.
    void stopKeepsTheLastFrame()
    {
        // Two channels are chosen because the 32 samples of a frame are dealt out to the channels
        // in turn: 16 for each.
        freshRecord();
        uncheckAll();
        choose(1, OutFreq, true);
        choose(2, OutVolt, true);
        // Samples 100 + i, and byte 2 chosen so that the XOR byte is A5.
        QByteArray frame(ScopeFrameCodec::DataFrameSize, '\0');
        // Samples start at byte 3, two bytes each with the low byte first, so the high bytes stay
        // zero. Sample 30 is at byte 63 and has the value 130.
        frame[0] = char(0xA5);
        frame[1] = char(0xCD);
        for (int i = 0; i < 32; ++i)
            frame[3 + 2 * i] = char(100 + i);
        uchar x = 0;
        for (int i = 0; i < 67; ++i)
            x ^= uchar(frame.at(i));
        // x is the XOR of bytes 0 to 66 while byte 2 is still zero. Setting byte 2 to x ^ 0xA5
        // makes the XOR x ^ x ^ 0xA5 = 0xA5. The last byte then has the value a frame begins with,
        // which is the ending this test needs.
        frame[2] = char(x ^ 0xA5);
        frame[67] = char(0xA5);
        // Confirms that the hand-made frame is valid for the codec. Otherwise samples that do not
        // arrive could be the fault of the test data.
        QVERIFY(ScopeFrameCodec::holdsFrame(frame));
        auto *start = child<QPushButton>(QStringLiteral("pushButtonStart"));
        CommSettingDialog *dialog = CommSettingDialog::instance();
        const int state = dialog->connectionState;
        dialog->connectionState = ConnectionState::Connected;
        start->click();
        dialog->connectionState = state;
        QVERIFY(w->isSampling());
        // The bytes are placed in the receive buffer during the run with nothing after them, so
        // the stop click is the only thing left that can bring them to the plot.
        ModbusProtocol::instance()->scopeBuffer = frame;
        start->click();
        QVERIFY(!w->isSampling());
        QCOMPARE(w->channelValues[0].size(), 16);
        // Even samples go to channel 1 and odd ones to channel 2, so the last values are 100 + 30
        // = 130 and 100 + 31 = 131.
        QCOMPARE(w->channelValues[0].last(), 130.0);
        QCOMPARE(w->channelValues[1].last(), 131.0);
        QTest::qWait(100); // the run's delayed frames find it over
    }

    // A file of one row is one point on the plot, and it is drawn.
    void loneRowIsDrawn_data()
    {
        // A line needs two points, so a single row has no line to draw and must be made visible in
        // another way. The row with two equal values is the ordinary case for comparison.
        QTest::addColumn<int>("rows");
        QTest::newRow("one row") << 1;
        QTest::newRow("two rows") << 2;
    }
    void loneRowIsDrawn()
    {
        QFETCH(int, rows);
        freshRecord();
        uncheckAll();
        openPath = QDir::current().absoluteFilePath(QStringLiteral("lone.wave"));
        QFile f(openPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("SampleMode=Continuous\r\nOutput Frequency,,,\r\n");
        for (int r = 0; r < rows; ++r)
            f.write("540,0,0,0\r\n");
        f.close();
        child<QPushButton>(QStringLiteral("pushButtonOpenFile"))->click();
        QVERIFY(check(1)->isChecked());
        QCOMPARE(plot()->graph(0)->dataCount(), rows);
        // The data count above does not prove that anything is drawn, so the picture itself is
        // searched. Only the axis rectangle is scanned, which keeps tick labels outside it from
        // counting.
        const QImage image = plot()->grab().toImage();
        const QRect area = plot()->axisRect()->rect();
        int lit = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts pixels that are clearly red, the colour of channel 1's trace. At least 12
                // of them are asked for, so a lone stray pixel is not enough.
                lit += c.red() > 200 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        }
        QVERIFY2(lit >= 12, qPrintable(QStringLiteral("%1 pixels of the trace").arg(lit)));
        QMetaObject::invokeMethod(label(QStringLiteral("labelSwitch")), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("here")));
    }

    // Seven keys in the dictionary are called "Output Frequency", but the selectors offer just
    // OutFreq. A lookup that took some other key of that name would find no entry in the selector.
    // The name stands in the fourth column, so the match is tried on channel 4.
    void duplicateNamesMatchTheOfferedKey()
    {
        freshRecord();
        uncheckAll();
        openPath = QDir::current().absoluteFilePath(QStringLiteral("dup.wave"));
        QFile f(openPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("SampleMode=Continuous\r\n,,,Output Frequency\r\n0,0,0,5\r\n");
        f.close();
        child<QPushButton>(QStringLiteral("pushButtonOpenFile"))->click();
        QVERIFY(check(4)->isChecked());
        QCOMPARE(w->channelKey(4), OutFreq);
        QMetaObject::invokeMethod(label(QStringLiteral("labelSwitch")), "linkActivated",
                                  Q_ARG(QString, QStringLiteral("here")));
    }
};

// The class is defined in this source file and uses Q_OBJECT, so its meta-object code is included
// below, after the class definition it refers to.
MV_TEST_MAIN(TestConverterScope)
#include "tst_converterscope.moc"
