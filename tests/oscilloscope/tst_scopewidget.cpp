// The oscilloscope window offscreen on a small dictionary: channel settings
// shared with the live scope, Y-per-division and offset arithmetic, cursors
// and read-outs, the overview zoom, colours, modes, and wave files of both
// formats read and written through the window's own buttons.
#include "testmain.h"

#include "addresslimit.h"

#include "dat.h"
#include "drivekeys.h"
#include "gvar.h"
#include "mycolordialog.h"
#include "myfiledialog.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "plotinput.h"
#include "qwtplotwidget.h"
#include "scopechannelsettings.h"
#include "scopefixture.h"
#include "scopeoverviewwidget.h"
#include "scopewidget.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <qwt_plot.h>

#include <cmath>

using namespace ScopeFixture;

namespace {

// A relative path: the tests and the window meet in the same settings file only as long as the
// working directory stays the same.
const QString Ini = QStringLiteral("./sys/sys.ini");

QString ini(const QString &key)
{
    return readIniValue(Ini, key);
}

// Fills n samples with f(0) to f(n - 1). f is a plain function pointer, so a lambda passed here
// cannot capture anything.
QVector<double> series(int n, double (*f)(int))
{
    QVector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = f(i);
    return v;
}

// A wave CSV file as the program writes it: names line, then four fixed
// four-decimal fields per row, CR LF everywhere.
QByteArray csvText(const QStringList &names, const QList<QVector<double>> &columns, const QByteArray &first = {})
{
    // The optional first line goes in front of the names, as with the live scope's "SampleMode="
    // line. Names are joined without quoting, so a name holding a comma cannot be built with this
    // helper.
    QByteArray text = first;
    text += names.join(QLatin1Char(',')).toUtf8() + "\r\n";
    int rows = 0;
    for (const auto &c : columns)
        rows = std::max(rows, int(c.size()));
    for (int r = 0; r < rows; ++r) {
        QStringList fields;
        for (int c = 0; c < 4; ++c) {
            // The longest column sets the number of rows. A missing or shorter column is filled
            // with 0.0000, so {c1, {}, c3, {}} with 100 and 80 samples gives 100 rows with zeros
            // in the third field from row 81 on.
            const double v = c < columns.size() && r < columns[c].size() ? columns[c][r] : 0.0;
            fields << QString::number(v, 'f', 4);
        }
        text += fields.join(QLatin1Char(',')).toLatin1() + "\r\n";
    }
    return text;
}

} // namespace

// The tests share one window and one settings file, and Qt Test runs them in the order they are
// declared. Check boxes, colours and stored keys carry over from one test to the next, so a test
// sets up what it depends on, and settingsLoaded() has to stay ahead of the tests that change
// settings. Dialogs are answered by the prompters installed in initTestCase(), which also record
// what was asked.
class TestScopeWidget : public QObject
{
    Q_OBJECT

    ScopeWidget *window = nullptr;
    // The file prompter's answer for both opening and saving. It has to be set before the click,
    // because the dialog is asked for while the click is still running.
    QString nextPath;
    QList<MyFileDialog::Request> fileRequests;
    QList<MyMessageBox::Request> boxes;
    // The colour prompter's answer. An invalid QColor stands for a cancelled dialog.
    QColor nextColor;

    // Finds a child by object name and type, and ends the run if there is none. QVERIFY cannot be
    // used here: on failure it returns without a value, which does not compile in a function that
    // returns a pointer.
    template <typename T> T *child(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qFatal("missing child %s", qPrintable(name));
        return found;
    }
    // Puts the channel number into the pattern: "labelValueCH%1" with 2 looks up labelValueCH2.
    template <typename T> T *ch(const char *pattern, int channel) const
    {
        return child<T>(QString::fromLatin1(pattern).arg(channel));
    }
    QwtPlotWidget *plot() const { return window->plotWidget(); }
    QString text(const QString &label) const { return child<QLabel>(label)->text(); }
    // The record key stored with the selected entry, or 0 when the entry carries no number.
    uint key(int channel) const { return ch<QComboBox>("comboBoxScopeCH%1", channel)->currentData().toUInt(); }
    bool checked(int channel) const { return ch<QCheckBox>("checkBoxCH%1", channel)->isChecked(); }
    // Goes through click() so that the handlers of a user's click run as well, and not just those
    // of a state change. A click toggles, hence the check that the state differs first.
    void setChecked(int channel, bool on)
    {
        QCheckBox *box = ch<QCheckBox>("checkBoxCH%1", channel);
        if (box->isChecked() != on)
            box->click();
    }
    void click(const QString &button) { child<QPushButton>(button)->click(); }
    // Types one key at a time, as a user would, so the box passes through unfinished texts: "0.5"
    // is first "0" and then "0.". The old text is selected and deleted first, otherwise the new
    // digits would be added to it.
    void typeInto(QDoubleSpinBox *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // Joins title and text so that one comparison with a list checks how many boxes came up, their
    // order and their words. An empty list means that no box was shown.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto &b : boxes)
            texts << b.title + QStringLiteral(": ") + b.text;
        return texts;
    }
    // Opens a file through the window's own button. Boxes from earlier steps are dropped first, so
    // boxTexts() afterwards tells about this opening alone.
    void open(const QString &path)
    {
        nextPath = path;
        boxes.clear();
        click(QStringLiteral("pushButtonOpenFile"));
    }
    // Puts samples straight into the plot without a file. The callers replot when axes or
    // read-outs have to follow.
    void show(int channel, const QVector<double> &x, const QVector<double> &y)
    {
        plot()->setData(channel, x, y);
    }
    // The buttons toggle, so only cursors that are visible are clicked. Going through the buttons
    // rather than the plot lets the window update its read-outs along with the markers.
    void resetCursors()
    {
        for (const char *name : {"x1", "x2", "y1", "y2"}) {
            if (plot()->isCursorVisible(QString::fromLatin1(name)))
                click(QStringLiteral("pushButton_") + QString::fromLatin1(name));
        }
        if (plot()->isTracerVisible())
            click(QStringLiteral("pushButtonTracerline"));
    }

private slots:
    void initTestCase()
    {
        DictFixture::setLanguage(QStringLiteral("English"));
        QVERIFY(writeDriveData());
        Dat::instance()->init();
        QCOMPARE(Dat::instance()->records.size(), rows().size());
        // What the live scope left behind.
        writeIniValue(Ini, ScopeChannelSettings::enabledKey(1), QStringLiteral("1"));
        // The four channels cover the cases that settingsLoaded() checks. Channel 1 is complete
        // and valid, channel 2 has an address and a colour that do not parse, channel 3 is valid
        // but switched off, and channel 4 names a real record that the combo boxes do not offer.
        // All this has to be stored before the window is created further down.
        writeIniValue(Ini, ScopeChannelSettings::addressKey(1), QStringLiteral("206001"));
        writeIniValue(Ini, ScopeChannelSettings::colorKey(1), QStringLiteral("#123456"));
        writeIniValue(Ini, ScopeChannelSettings::enabledKey(2), QStringLiteral("1"));
        writeIniValue(Ini, ScopeChannelSettings::addressKey(2), QStringLiteral("XYZ"));
        writeIniValue(Ini, ScopeChannelSettings::colorKey(2), QStringLiteral("not a colour"));
        writeIniValue(Ini, ScopeChannelSettings::enabledKey(3), QStringLiteral("0"));
        writeIniValue(Ini, ScopeChannelSettings::addressKey(3), QStringLiteral("206002"));
        writeIniValue(Ini, ScopeChannelSettings::enabledKey(4), QStringLiteral("1"));
        // Addresses are stored as hexadecimal text without a prefix, hence base 16.
        writeIniValue(Ini, ScopeChannelSettings::addressKey(4), QString::number(AccelerationTime, 16));

        // From here on dialogs are answered at once instead of waiting for a user. The lambdas
        // read nextPath and nextColor when called, so a test can change the answer at any time
        // before its click.
        MyFileDialog::setPrompter([this](const MyFileDialog::Request &r) {
            fileRequests << r;
            return nextPath;
        });
        MyMessageBox::setPrompter([this](const MyMessageBox::Request &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        MyColorDialog::setPrompter([this](const MyColorDialog::Request &) { return nextColor; });

        window = ScopeWidget::instance();
        // The width is the window's minimum, which formNames() checks. A known size keeps the
        // pixel distances used for drags and rubber bands inside the canvas.
        window->resize(1500, 797);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Clears the recorded requests and nothing else. Curves, cursors, check boxes and the language
    // stay as the previous test left them.
    void init()
    {
        boxes.clear();
        fileRequests.clear();
    }

    // Other code finds the children by these names, typos included.
    void formNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        // A null QString means that the text is not checked, while "" demands an empty text.
        // Widgets without a text and labels filled at run time therefore use QString().
        QTest::newRow("plot") << "widgetScope" << "QwtPlotWidget" << QString();
        QTest::newRow("strip") << "widgetScopeOverview" << "ScopeOverviewWidget" << QString();
        QTest::newRow("read-out strip") << "widget_3" << "QWidget" << QString();
        QTest::newRow("Xmax caption") << "labelXmax_3" << "QLabel" << " Xmax:";
        QTest::newRow("Xmin value") << "labelValeXmin" << "QLabel" << "";
        QTest::newRow("mode notice") << "labelSwitch" << "QLabel"
                                     << "Scope Mode: Import. Switch to Normal Mode press <a href='here' "
                                        "style='color:red;'>here</a>.";
        QTest::newRow("cursor button") << "pushButton_y2" << "QPushButton" << "Y2";
        QTest::newRow("help") << "pushButtonHelp" << "QPushButton" << "";
        for (int c = 1; c <= 4; ++c) {
            const QByteArray n = QByteArray::number(c);
            QTest::newRow("small " + n) << QStringLiteral("checkBoxSmallSacleCH%1").arg(c) << "QCheckBox" << "Small";
            QTest::newRow("offset unit " + n) << QStringLiteral("labelOffseUnitCH%1").arg(c) << "QLabel" << QString();
            QTest::newRow("per grid " + n) << QStringLiteral("doubleSpinBoxYPerGridCH%1").arg(c) << "QDoubleSpinBox"
                                           << QString();
            QTest::newRow("dY " + n) << QStringLiteral("labelValuedYCH%1").arg(c) << "QLabel" << QString();
            QTest::newRow("row " + n) << QStringLiteral("widgetCH%1").arg(c) << "QWidget" << QString();
        }
    }

    void formNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, text);
        QWidget *w = window->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        // Compares the exact class name, so a subclass or a plain QWidget left in place of the
        // plot would fail even though findChild() accepts it.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        if (!text.isNull()) {
            // Reading the text as a property works alike for labels, push buttons and check boxes,
            // with no cast to each class.
            const QVariant shown = w->property("text");
            QCOMPARE(shown.toString(), text);
        }
        QVERIFY(window->minimumWidth() == 1500 && window->minimumHeight() == 650);
    }

    void settingsLoaded_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("isChecked");
        QTest::addColumn<uint>("selected");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("unit");
        QTest::newRow("stored and valid") << 1 << true << uint(OutputCurrent) << "#123456" << "A";
        // The stored "enabled" does not help when the address cannot be read: the channel ends up
        // off, on the first entry and with its default colour. Channel 4 goes the same way,
        // because its key is not in the list.
        QTest::newRow("address not hexadecimal") << 2 << false << uint(OutputFrequency) << "#00ff00" << "Hz";
        // Being switched off does not lose the selection: the stored address still picks
        // BusVoltage. No colour was stored for this channel, so the default shows.
        QTest::newRow("stored, switched off") << 3 << false << uint(BusVoltage) << "#ff0000" << "V";
        QTest::newRow("key not offered") << 4 << false << uint(OutputFrequency) << "#ff00ff" << "Hz";
    }

    void settingsLoaded()
    {
        QFETCH(int, channel);
        QFETCH(bool, isChecked);
        QFETCH(uint, selected);
        QFETCH(QString, color);
        QFETCH(QString, unit);
        QCOMPARE(checked(channel), isChecked);
        QCOMPARE(key(channel), selected);
        // The colour is held in two places, on the swatch and in the plot, and both have to agree
        // with the stored value.
        QCOMPARE(ch<QLabel>("labelColorCH%1", channel)->property("channelColor").value<QColor>().name(), color);
        QCOMPARE(plot()->channelColor(channel).name(), color);
        QCOMPARE(ch<QLabel>("labelUnitCH%1", channel)->text(), unit);
        QCOMPARE(ch<QLabel>("labelUnitPerGridCH%1", channel)->text(), unit + QStringLiteral("/div"));
        QCOMPARE(ch<QComboBox>("comboBoxScopeCH%1", channel)->count(), 5);
        QCOMPARE(ch<QComboBox>("comboBoxScopeCH%1", 1)->itemText(0), QStringLiteral("D00.00 - Output frequency"));
    }

    void settingsSavedOnChange()
    {
        // The keys the live scope reads, spelled out.
        setChecked(3, true);
        // One click on channel 3 saves the whole set. Channel 2 shows it: its stored "XYZ" and
        // "not a colour" are replaced by the fallback address 206000 and the default #00ff00
        // without the channel being touched.
        QCOMPARE(ini(QStringLiteral("/scope/scope_ch3_enabled")), QStringLiteral("1"));
        QCOMPARE(ini(QStringLiteral("/scope/scope_ch3_address")), QStringLiteral("206002"));
        // Every channel is written, with its colour.
        QCOMPARE(ini(QStringLiteral("/scope/scope_ch2_address")), QStringLiteral("206000"));
        QCOMPARE(ini(QStringLiteral("/scope/ch2_color")), QStringLiteral("#00ff00"));
        QCOMPARE(ini(QStringLiteral("/scope/ch1_color")), QStringLiteral("#123456"));

        // Picking another entry saves at once too, and the unit label follows the newly selected
        // record.
        ch<QComboBox>("comboBoxScopeCH%1", 4)->setCurrentIndex(4);
        QCOMPARE(ini(QStringLiteral("/scope/scope_ch4_address")), QStringLiteral("206005"));
        QCOMPARE(ch<QLabel>("labelUnitCH%1", 4)->text(), QStringLiteral("rpm"));
        setChecked(3, false);
        QCOMPARE(ini(QStringLiteral("/scope/scope_ch3_enabled")), QStringLiteral("0"));
    }

    void colourDialog_data()
    {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("chosen") << QColor(0, 200, 255) << "#00c8ff";
        // Expects the colour from the row before, so the two rows have to run in this order. An
        // invalid colour must leave the swatch, the plot and the stored value alone.
        QTest::newRow("cancelled") << QColor() << "#00c8ff";
    }

    void colourDialog()
    {
        QFETCH(QColor, answer);
        QFETCH(QString, expected);
        nextColor = answer;
        QLabel *swatch = ch<QLabel>("labelColorCH%1", 2);
        PlotInput::press(swatch, QPoint(5, 5));
        QCOMPARE(swatch->property("channelColor").value<QColor>().name(), expected);
        QCOMPARE(plot()->channelColor(2).name(), expected);
        QCOMPARE(ini(ScopeChannelSettings::colorKey(2)), expected);
        // The channel's value label takes its colour from a style sheet, a further copy that has
        // to change with the swatch.
        QVERIFY(ch<QLabel>("labelValueCH%1", 2)->styleSheet().contains(expected));
    }

    void yPerDivision_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("shown");
        // Data span 0..10, mean 5.
        // What was typed stays as typed: the box is not rewritten under the cursor.
        QTest::newRow("2 per division") << "C" << "2" << 0.5 << "2";
        QTest::newRow("2.5 per division") << "C" << "2.5" << 0.4 << "2.5";
        QTest::newRow("0.5 per division") << "C" << "0.5" << 2.0 << "0.5";
        // Zero has no reciprocal, so the scale of 1.0 stays. The same happens on the way to any
        // number that starts with "0.".
        QTest::newRow("zero changes nothing") << "C" << "0" << 1.0 << "0";
        QTest::newRow("half typed 0.") << "C" << "0." << 1.0 << "0.";
        QTest::newRow("comma decimal locale") << "de_DE" << "0,5" << 2.0 << "0,5";
        QTest::newRow("negative inverts") << "C" << "-2" << -0.5 << "-2";
    }

    void yPerDivision()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, scale);
        QFETCH(QString, shown);
        plot()->clearData();
        show(1, series(11, [](int i) { return double(i); }), series(11, [](int i) { return double(i); }));
        plot()->replot();
        // The expected scales count from the initial view, so whatever scale or range the previous
        // row left has to go first.
        plot()->resetToInitial();
        QDoubleSpinBox *box = ch<QDoubleSpinBox>("doubleSpinBoxYPerGridCH%1", 1);
        // The box parses with its own locale. In de_DE the comma is the decimal sign, so "0,5" has
        // to be read as a half.
        box->setLocale(QLocale(locale));
        typeInto(box, typed);
        QCOMPARE(plot()->channelYScale(1), scale);
        const QVector<double> drawn = plot()->channelData(1);
        QVERIFY(std::all_of(drawn.cbegin(), drawn.cend(), [](double v) { return std::isfinite(v); }));
        // The mean keeps its height on the screen.
        QVERIFY(std::abs(drawn.at(5) - 5.0) < 1e-9);
        QCOMPARE(box->text(), shown);
        // Later tests type "0.5" into this same box and need the point as decimal sign again.
        box->setLocale(QLocale::c());
    }

    void yOffset_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("offset");
        // The plot's offset has the opposite sign to the number typed: 1.5 moves the curve down,
        // and sample 4 is drawn at 2.5.
        QTest::newRow("1.5") << "1.5" << -1.5;
        QTest::newRow("12.25") << "12.25" << -12.25;
        QTest::newRow("-3") << "-3" << 3.0;
    }

    void yOffset()
    {
        QFETCH(QString, typed);
        QFETCH(double, offset);
        plot()->clearData();
        show(2, series(11, [](int i) { return double(i); }), series(11, [](int i) { return double(i); }));
        plot()->replot();
        typeInto(ch<QDoubleSpinBox>("doubleSpinBoxYOffsetCH%1", 2), typed);
        QCOMPARE(plot()->channelYOffset(2), offset);
        QCOMPARE(plot()->channelData(2).at(4), 4 + offset);
    }

    void formatTime_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // The unit is chosen by magnitude, so the sign plays no part: -0.0002 prints as
        // microseconds. Seconds have three decimals and smaller units one. Exactly 1 belongs to
        // seconds, and zero falls through to the smallest unit.
        QTest::newRow("seconds") << 1.5 << "1.500s";
        QTest::newRow("milliseconds") << 0.003 << "3.0ms";
        QTest::newRow("negative microseconds") << -0.0002 << QString::fromUtf8("-200.0μs");
        QTest::newRow("nanoseconds") << 4e-9 << "4.0ns";
        QTest::newRow("zero") << 0.0 << "0.0ns";
        QTest::newRow("one second") << 1.0 << "1.000s";
    }

    void formatTime()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(ScopeWidget::formatTime(value), expected);
    }

    void formatValue_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("above 1") << 1 << 2.25 << "2.250";
        QTest::newRow("exactly 1") << 1 << 1.0 << "1.000";
        QTest::newRow("negative above 1") << 1 << -12.5 << "-12.500";
        // Below 1 a prefix follows after a blank, without the unit, which has a label of its own.
        // Unlike formatTime(), zero is printed plainly as 0.000.
        QTest::newRow("milli") << 1 << 0.25 << "250.0 m";
        QTest::newRow("negative micro") << 2 << -0.0002 << QString::fromUtf8("-200.0 μ");
        QTest::newRow("nano") << 3 << 3e-9 << "3.0 n";
        QTest::newRow("zero") << 4 << 0.0 << "0.000";
        // There is no channel 5, and for it the value is printed without a prefix: 0.250 instead
        // of 250.0 m.
        QTest::newRow("no channel") << 5 << 0.25 << "0.250";
    }

    void formatValue()
    {
        QFETCH(int, channel);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(ScopeWidget::formatValue(channel, value), expected);
    }

    void readouts()
    {
        resetCursors();
        setChecked(1, true);
        setChecked(2, true);
        setChecked(3, false);
        plot()->clearData();
        // The time axis runs from 0 to 0.01 s. Channel 2 rises from 0 to 1 over it, so its
        // read-out shows directly how far along the axis a marker stands.
        const QVector<double> t = series(101, [](int i) { return i * 0.0001; });
        show(1, t, series(101, [](int) { return 0.25; }));
        show(2, t, series(101, [](int i) { return i * 0.01; }));
        show(3, t, series(101, [](int) { return 7.0; }));
        plot()->replot();
        plot()->resetToInitial();
        // Drawn at twice the size: the read-outs stay in the channel's units.
        plot()->setChannelYScale(1, 2.0);

        click(QStringLiteral("pushButton_x1"));
        click(QStringLiteral("pushButton_x2"));
        // x1 appears at 20 % and x2 at 80 % of the range: 2 ms and 8 ms. Their distance is 6 ms,
        // and 1 / 0.006 s gives 166.7 Hz. Channel 2 at x1 is sample 20, which is 0.2.
        QCOMPARE(text("labelValueX1"), QStringLiteral("2.0ms"));
        QCOMPARE(text("labelValueX2"), QStringLiteral("8.0ms"));
        QCOMPARE(text("labelValue_dX"), QStringLiteral("6.0ms"));
        QCOMPARE(text("labelValue_1_dX"), QStringLiteral("166.7Hz"));
        QCOMPARE(text("labelValueCH1"), QStringLiteral("250.0 m"));
        QCOMPARE(text("labelValueCH2"), QStringLiteral("200.0 m"));
        // Unchecked: nothing, though its curve is drawn.
        QCOMPARE(text("labelValueCH3"), QStringLiteral("--"));

        // The tracer wins over x1.
        click(QStringLiteral("pushButtonTracerline"));
        // The tracer first appears a third of the way along the axis, where channel 2 is 0.3333.
        // With x1 still visible the read-out would stay at 200.0 m if x1 had precedence.
        QCOMPARE(text("labelValueCH2"), QStringLiteral("333.3 m"));
        PlotInput::move(plot()->qwtPlot()->canvas(),
                        QPoint(qRound(plot()->qwtPlot()->canvasMap(QwtPlot::xBottom).transform(0.005)), 50));
        // Half way along, channel 2 is 0.5 and reads about 500 m. The pointer lands on a whole
        // pixel and not exactly on 0.005 s, so just the first digits are compared.
        QVERIFY(text("labelValueCH2").startsWith(QStringLiteral("50")));

        click(QStringLiteral("pushButton_y1"));
        click(QStringLiteral("pushButton_y2"));
        QVERIFY(text("labelValuedYCH1") != QStringLiteral("--"));
        click(QStringLiteral("pushButton_x2"));
        // The difference and the frequency need both x cursors. Hiding one has to clear them
        // instead of leaving the last numbers.
        QCOMPARE(text("labelValue_dX"), QStringLiteral("--"));
        QCOMPARE(text("labelValue_1_dX"), QStringLiteral("--"));
        resetCursors();
        // With neither x1 nor the tracer there is no position to read the channel at.
        QCOMPARE(text("labelValueCH1"), QStringLiteral("--"));
    }

    // After every range change the markers sit at their fractions of the new
    // range, and the read-outs say where they are.
    void readoutsFollowRangeChanges_data()
    {
        QTest::addColumn<QString>("action");
        for (const char *a : {"wheel", "pan", "rubber band", "right click", "home", "expand"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }

    void readoutsFollowRangeChanges()
    {
        QFETCH(QString, action);
        resetCursors();
        setChecked(1, true);
        plot()->clearData();
        const QVector<double> t = series(2001, [](int i) { return i * 0.1; });
        show(1, t, series(2001, [](int i) { return std::sin(i * 0.01) * 50 + i * 0.02; }));
        plot()->replot();
        plot()->resetToInitial();
        for (const char *b : {"pushButton_x1", "pushButton_x2", "pushButton_y1", "pushButton_y2"})
            click(QString::fromLatin1(b));
        QWidget *canvas = plot()->qwtPlot()->canvas();
        const QPoint centre(canvas->width() / 2, canvas->height() / 2);
        // These two actions go back to an earlier range, so the view has to be zoomed in first or
        // nothing would change.
        const bool stepsBack = action == QLatin1String("right click") || action == QLatin1String("home");
        if (stepsBack) {
            PlotInput::wheel(canvas, centre, 480);
            // Hiding and showing a cursor brings the read-outs to the zoomed view.
            click(QStringLiteral("pushButton_y1"));
            click(QStringLiteral("pushButton_y1"));
        }
        // Taken after the preparatory zoom, so that the later comparison shows the action itself
        // moved the range. Without that, the read-outs would also agree if nothing had happened.
        const QPointF before = plot()->cursorValue(QStringLiteral("x1"));

        if (action == QLatin1String("wheel")) {
            PlotInput::wheel(canvas, centre, 240);
        } else if (action == QLatin1String("pan")) {
            PlotInput::drag(canvas, centre, centre + QPoint(150, 40), Qt::MiddleButton);
        } else if (action == QLatin1String("rubber band")) {
            // The band runs from 200 px left of the centre to 100 px right of it and covers nearly
            // the full height, so both the middle and the width of the time range change.
            PlotInput::drag(canvas, QPoint(centre.x() - 200, 5), QPoint(centre.x() + 100, canvas->height() - 5));
        } else if (action == QLatin1String("right click")) {
            PlotInput::press(canvas, centre, Qt::RightButton);
            PlotInput::release(canvas, centre, Qt::RightButton);
        } else if (action == QLatin1String("home")) {
            // A scale other than 1 is in force when home is pressed, so the read-outs have to be
            // right for whatever scale holds afterwards.
            plot()->setChannelYScale(1, 3.0);
            click(QStringLiteral("pushButtonHome"));
        } else {
            click(QStringLiteral("pushButtonHorizontalExpand"));
        }
        // Gives updates that were queued during the action the chance to arrive before the labels
        // are read.
        QApplication::processEvents();

        const QPointF x1 = plot()->cursorValue(QStringLiteral("x1"));
        const QPointF x2 = plot()->cursorValue(QStringLiteral("x2"));
        const QPointF y1 = plot()->cursorValue(QStringLiteral("y1"));
        const QPointF y2 = plot()->cursorValue(QStringLiteral("y2"));
        QVERIFY(x1.x() != before.x());
        QCOMPARE(text("labelValueX1"), ScopeWidget::formatTime(x1.x()));
        QCOMPARE(text("labelValueX2"), ScopeWidget::formatTime(x2.x()));
        QCOMPARE(text("labelValue_dX"), ScopeWidget::formatTime(x2.x() - x1.x()));
        // channelValueAt() works on the drawn curve. toRawValue() takes display scale and offset
        // out again, so the label is held to the channel's own units. The y cursors go the same
        // way, since their position is in drawn units.
        QCOMPARE(text("labelValueCH1"),
                 ScopeWidget::formatValue(1, plot()->toRawValue(1, plot()->channelValueAt(1, x1.x()))));
        QCOMPARE(text("labelValueY1CH1"), ScopeWidget::formatValue(1, plot()->toRawValue(1, y1.y())));
        QCOMPARE(text("labelValueY2CH1"), ScopeWidget::formatValue(1, plot()->toRawValue(1, y2.y())));
        resetCursors();
    }

    void zoomNeedsData()
    {
        plot()->clearData();
        click(QStringLiteral("pushButtonZoom"));
        // The click checks the button by itself, so the window has to uncheck it again when it
        // refuses to zoom.
        QVERIFY(!child<QPushButton>(QStringLiteral("pushButtonZoom"))->isChecked());
        QVERIFY(!window->overviewWidget()->isVisible());
    }

    // Zooming in and out keeps the samples in their own units, whatever the
    // display scale was.
    void zoomInAndOutKeepsRawSamples()
    {
        setChecked(1, true);
        plot()->clearData();
        const QVector<double> raw = series(1000, [](int i) { return std::sin(i / 50.0) * 3; });
        show(1, series(1000, [](int i) { return double(i); }), raw);
        plot()->replot();
        // Scale and offset are set so that drawn and raw samples differ. If the zoom cut its
        // samples from the drawn curve, the comparisons with raw would fail.
        plot()->setChannelYScale(1, 2.0);
        plot()->setChannelYOffset(1, 1.0);

        click(QStringLiteral("pushButtonZoom"));
        QVERIFY(window->overviewWidget()->isVisible());
        const QVector<double> cut = plot()->channelRawData(1);
        // The middle tenth of 0..999: samples 449 to 550.
        QCOMPARE(cut.size(), 102);
        QCOMPARE(cut.first(), raw.at(449));
        QCOMPARE(cut.last(), raw.at(550));
        // The cut starts again at x = 0, and its scale is back at 1. Positions in the zoomed plot
        // are therefore relative to the cut and not to the full record.
        QCOMPARE(plot()->channelXData(1).first(), 0.0);
        QCOMPARE(plot()->channelYScale(1), 1.0);

        click(QStringLiteral("pushButtonZoom"));
        QVERIFY(!window->overviewWidget()->isVisible());
        // Raw and drawn samples both equal the original, because the earlier scale and offset are
        // not brought back on leaving the zoom.
        QCOMPARE(plot()->channelRawData(1), raw);
        QCOMPARE(plot()->channelData(1), raw);
    }


    void openMatchesChannelsByName_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QList<bool>>("checkedAfter");
        // A key of 0 means that the channel's selection is not checked, and an empty firstY1 that
        // channel 1's samples are not. The GBK row needs both, as its only name belongs to channel
        // 2.
        QTest::addColumn<QList<uint>>("keys");
        QTest::addColumn<QVector<double>>("firstX");
        QTest::addColumn<QVector<double>>("firstY1");
        const QList<QVector<double>> columns{{1.5, -2.25, 3}, {10, 20, 30}, {0.5, 0.25, 0.125}, {7, 8, 9}};
        QTest::newRow("wave CSV")
            << csvText({"Output frequency", "Output current", "", "Motor speed"}, columns) << QByteArray()
            << QList<bool>{true, true, false, true} << QList<uint>{OutputFrequency, OutputCurrent, 0, MotorSpeed}
            << QVector<double>{0, 1, 2} << QVector<double>{1.5, -2.25, 3};
        // The "SampleMode=" line comes before the names and must not be taken for them, though it
        // holds an equals sign like the lines of the text format.
        QTest::newRow("live scope file with its sample mode")
            << csvText({"Bus voltage", "", "", ""}, columns, "SampleMode=Continuous\r\n") << QByteArray()
            << QList<bool>{true, false, false, false} << QList<uint>{BusVoltage, 0, 0, 0}
            << QVector<double>{0, 1, 2} << QVector<double>{1.5, -2.25, 3};
        QTest::newRow("GB18030 names")
            << csvText({QString::fromUtf8("输出电压"), "", QString::fromUtf8("母线电压"), ""}, columns)
            << QByteArray("GB18030") << QList<bool>{true, false, true, false}
            << QList<uint>{OutputVoltage, 0, BusVoltage, 0} << QVector<double>{0, 1, 2}
            << QVector<double>{1.5, -2.25, 3};
        QTest::newRow("GBK names")
            << csvText({"", QString::fromUtf8("电机转速"), "", ""}, columns) << QByteArray("GBK")
            << QList<bool>{false, true, false, false} << QList<uint>{0, MotorSpeed, 0, 0}
            << QVector<double>{0, 1, 2} << QVector<double>{};
        // Exercises the looser text format: a title line, blanks around "=", a surplus field at
        // the end of a row and a row that does not start with a number. That row is dropped and
        // leaves no gap. The expected x is 0, 1, 2 although the times are 10, 12 and 14, so rows
        // are numbered and the time column is not used.
        QTest::newRow("text format in GB18030")
            << QByteArray("Recorder export\nChannel1=") + QByteArray("电机转速") + "\nChannel2 = Output current\n"
                   "Time   Channel1  Channel2  Channel3  Channel4\n10 1.5 2 3 4\n12 -2.25 3 4 5 extra\n"
                   "bad 1 2 3 4\n14 3 4 5 6\n"
            << QByteArray("GB18030") << QList<bool>{true, true, false, false}
            << QList<uint>{MotorSpeed, OutputCurrent, 0, 0} << QVector<double>{0, 1, 2}
            << QVector<double>{1.5, -2.25, 3};
        // When no name matches a record, having a name decides: channels 1 and 3 are switched on,
        // and 2 and 4 stay off although their columns hold numbers.
        QTest::newRow("no name known: every named channel with data")
            << csvText({"Unknown A", "", "Unknown C", ""}, columns) << QByteArray()
            << QList<bool>{true, false, true, false} << QList<uint>{0, 0, 0, 0} << QVector<double>{0, 1, 2}
            << QVector<double>{1.5, -2.25, 3};
    }

    void openMatchesChannelsByName()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, encoding);
        QFETCH(QList<bool>, checkedAfter);
        QFETCH(QList<uint>, keys);
        QFETCH(QVector<double>, firstX);
        QFETCH(QVector<double>, firstY1);
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("opened.wave"));
        if (encoding.isEmpty())
            QVERIFY(writeBytes(path, utf8));
        else
            QVERIFY(writeWithIconv(path, utf8, encoding.constData()));
        // Starts from Normal so that the click enters compare mode. A successful opening then has
        // to leave it again, which the checks of the mode and the button at the end rely on.
        GVar::instance()->scopeMode = ScopeMode::Normal;
        click(QStringLiteral("pushButtonCompare"));
        open(path);
        QCOMPARE(boxTexts(), QStringList());
        for (int c = 1; c <= 4; ++c) {
            QCOMPARE(checked(c), checkedAfter.at(c - 1));
            if (keys.at(c - 1))
                QCOMPARE(key(c), keys.at(c - 1));
        }
        // Matching a name has to carry the record's unit to the label too, not just change the
        // combo box.
        if (keys.at(0))
            QCOMPARE(ch<QLabel>("labelUnitCH%1", 1)->text(), Dat::instance()->record(keys.at(0)).Unit);
        if (!firstY1.isEmpty()) {
            QCOMPARE(plot()->channelXData(1).mid(0, 3), firstX);
            QCOMPARE(plot()->channelRawData(1).mid(0, 3), firstY1);
        }
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::FileOpen));
        QVERIFY(!child<QPushButton>(QStringLiteral("pushButtonCompare"))->isChecked());
        QCOMPARE(fileRequests.last().caption, QStringLiteral("Open Wave File"));
        QCOMPARE(fileRequests.last().filter, QStringLiteral("Wave Files (*.wave)"));
    }

    void openFailureSaysSo_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // Empty content stands for a file that does not exist, since the test removes the path and
        // writes nothing.
        QTest::newRow("missing file") << QByteArray() << "Error: Cannot open file: %1";
        QTest::newRow("live scope file without rows")
            << QByteArray("SampleMode=Continuous\r\nA,B,C,D\r\n") << "Error: No valid data found in file: %1";
        QTest::newRow("text without rows") << QByteArray("Channel1=A\nTime Channel1\n")
                                           << "Error: Failed to read data from file: %1";
        // The equals sign in the first line makes the file count as the text format although it
        // looks like CSV, so the message is that of the text reader.
        QTest::newRow("name with =") << QByteArray("a=b,c,d,e\r\n1,2,3,4\r\n")
                                     << "Error: Failed to read data from file: %1";
    }

    void openFailureSaysSo()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("failing.wave"));
        QFile::remove(path);
        if (!content.isEmpty())
            QVERIFY(writeBytes(path, content));
        plot()->clearData();
        // A curve and a mode are set up beforehand because a failed opening has to leave both
        // alone. Compare is used since a successful opening would end in FileOpen.
        show(1, series(5, [](int i) { return double(i); }), series(5, [](int i) { return 3.0 * i; }));
        GVar::instance()->scopeMode = ScopeMode::Compare;
        open(path);
        QCOMPARE(boxTexts(), QStringList{message.arg(path)});
        // Nothing else changed.
        QCOMPARE(plot()->channelRawData(1), series(5, [](int i) { return 3.0 * i; }));
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::Compare));
        GVar::instance()->scopeMode = ScopeMode::Normal;
    }

    // Memory runs out while a long record is read: the format's warning, and
    // the plot holds no half-loaded record.
    void loadFailureSaysSo_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("wave CSV") << QByteArray("Output frequency,,,\r\n") << QByteArray("1.5000,2,3,4\r\n")
                                  << "Error: Error occurred while loading CSV file data";
        QTest::newRow("wave text") << QByteArray("Channel1=Output frequency\nTime Channel1\n")
                                   << QByteArray("1 1.5 2 3 4\n") << "Error: Error occurred while loading wave file data";
    }

    void loadFailureSaysSo()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, row);
        QFETCH(QString, message);
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("long.wave"));
        QVERIFY(LongWaveFile::write(path, head, row));
        plot()->clearData();
        show(1, series(5, [](int i) { return double(i); }), series(5, [](int i) { return 3.0 * i; }));
        {
            // The block keeps the limit in force for the opening alone. The checks after it
            // allocate memory themselves and should run without it.
            AddressLimit limit(LongWaveFile::TooMuch);
            if (!limit.available())
                QSKIP("no address-space limit here");
            open(path);
        }
        QCOMPARE(boxTexts(), QStringList{message});
        // Differs from openFailureSaysSo(), where the old curve survives: here loading had already
        // begun, so the plot must end up empty, without the old samples or part of the new ones.
        QVERIFY(!plot()->hasData());
        QFile::remove(path);
    }

    // Values that are not finite numbers read as 0: the view keeps a real
    // range and every sample drawn is a number.
    void nonNumbersReadAsZero_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Apart from inf and nan there are two kinds of large number. 1e999 does not fit a double.
        // 1e308 does, but is expected as 0 too: the span from -1e308 to 1e308 is 2e308, beyond the
        // largest double, and would make the axis range infinite.
        QTest::newRow("wave CSV") << QByteArray("Output frequency,Output current,,\r\n1,2,0,0\r\ninf,nan,0,0\r\n"
                                                "-inf,1e999,0,0\r\n1e308,-1e308,0,0\r\n3,4,0,0\r\n");
        QTest::newRow("wave text") << QByteArray("Channel1=Output frequency\nChannel2=Output current\n"
                                                 "Time Channel1 Channel2\n0 1 2 0 0\n2 inf nan 0 0\n"
                                                 "4 -inf 1e999 0 0\n6 1e308 -1e308 0 0\n8 3 4 0 0\n");
    }

    void nonNumbersReadAsZero()
    {
        QFETCH(QByteArray, content);
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("odd.wave"));
        QVERIFY(writeBytes(path, content));
        open(path);
        QCOMPARE(boxTexts(), QStringList());
        // The rows stay in place: three zeros stand between the first and last sample, so later
        // samples do not move forward in time.
        QCOMPARE(plot()->channelRawData(1), (QVector<double>{1, 0, 0, 0, 3}));
        QCOMPARE(plot()->channelRawData(2), (QVector<double>{2, 0, 0, 0, 4}));
        const QRectF view = plot()->axesRect();
        QVERIFY(std::isfinite(view.top()) && std::isfinite(view.height()) && view.height() > 1);
        // The samples run from 0 to 4, and the axis has to reach beyond them on both sides.
        QVERIFY(view.top() < 0 && view.top() + view.height() > 4);
    }

    void saveWithoutChannelsWarns()
    {
        for (int c = 1; c <= 4; ++c)
            setChecked(c, false);
        click(QStringLiteral("pushButtonSave"));
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Warning: No channels are enabled or no data to save")});
        // The warning has to come before the file dialog, so a user is not asked for a name when
        // there is nothing to write.
        QVERIFY(fileRequests.isEmpty());
    }

    // Open, change the display scale, zoom in and out, save: the file holds
    // the samples that were opened, byte for byte, and python3's csv module
    // reads the same rows back.
    void openZoomSaveKeepsSamples_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("English") << "English" << QStringList{"Output frequency", "", "Bus voltage", ""};
        QTest::newRow("Chinese, written as GB18030")
            << "Chinese" << QStringList{QString::fromUtf8("输出频率"), "", QString::fromUtf8("母线电压"), ""};
    }

    void openZoomSaveKeepsSamples()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        // The language is changed in the settings file alone, with no signal sent, so the window
        // has to look it up when it matches and writes names.
        writeIniValue(Ini, QStringLiteral("/sys/language"), language);
        // Channel 1 has 100 samples and channel 3 80; the file pads with 0.0000.
        QVector<double> c1 = series(100, [](int i) { return std::sin(i / 7.0) * 12.5 - 0.03125 * i; });
        // Multiples of 0.5 survive four decimals exactly and can be compared directly further
        // down. The sine of channel 1 does not, so there the expected value is rounded to four
        // decimals first.
        QVector<double> c3 = series(80, [](int i) { return i * -0.5; });
        const QByteArray utf8 = csvText(names, {c1, {}, c3, {}});
        const QString source = QDir::current().absoluteFilePath(QStringLiteral("record.wave"));
        // One encoding serves both rows, as the English names are plain ASCII and have the same
        // bytes in GB18030.
        QVERIFY(writeWithIconv(source, utf8, "GB18030"));
        open(source);
        QVERIFY(checked(1) && !checked(2) && checked(3) && !checked(4));

        typeInto(ch<QDoubleSpinBox>("doubleSpinBoxYPerGridCH%1", 1), QStringLiteral("0.5"));
        typeInto(ch<QDoubleSpinBox>("doubleSpinBoxYOffsetCH%1", 3), QStringLiteral("4"));
        // Makes sure that the typed scale and offset took effect. Otherwise the byte comparison at
        // the end would hold without testing anything.
        QVERIFY(plot()->channelData(1) != plot()->channelRawData(1));
        click(QStringLiteral("pushButtonZoom"));
        click(QStringLiteral("pushButtonZoom"));
        // Zooming puts the scale back to 1, so it is changed once more to have a scaled curve on
        // the plot at the moment of saving.
        typeInto(ch<QDoubleSpinBox>("doubleSpinBoxYPerGridCH%1", 1), QStringLiteral("3"));

        const QString saved = QDir::current().absoluteFilePath(QStringLiteral("saved.wave"));
        nextPath = saved;
        boxes.clear();
        click(QStringLiteral("pushButtonSave"));
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Success: Wave data saved successfully!")});
        QCOMPARE(fileRequests.last().caption, QStringLiteral("Save Wave File"));
        QCOMPARE(readBytes(saved), readBytes(source));

        const QStringList rowsRead = pythonCsvRows(saved);
        // One line of names and 100 rows, the length of the longer channel.
        QCOMPARE(rowsRead.size(), 101);
        QCOMPARE(rowsRead.first(), names.join(QLatin1Char('|')));
        for (int r = 0; r < 100; ++r) {
            const QStringList f = rowsRead.at(r + 1).split(QLatin1Char('|'));
            QCOMPARE(f.size(), 4);
            QCOMPARE(f.at(0).toDouble(), std::round(c1.at(r) * 1e4) / 1e4);
            QCOMPARE(f.at(1), QStringLiteral("0.0000"));
            QCOMPARE(f.at(2).toDouble(), r < 80 ? c3.at(r) : 0.0);
        }
        // init() does not reset the language, so the following tests depend on it being put back
        // here.
        writeIniValue(Ini, QStringLiteral("/sys/language"), QStringLiteral("English"));
    }

    // Names with a comma, quotes, "=", "Channel" and outer blanks: the saved
    // file gives python3's csv module the names as they are, and the window
    // opens it again with every channel matched.
    void savedNamesReadBack()
    {
        writeIniValue(Ini, QStringLiteral("/sys/language"), QStringLiteral("French"));
        const QList<uint> keys{OutputFrequency, OutputCurrent, BusVoltage, MotorSpeed};
        plot()->clearData();
        for (int c = 1; c <= 4; ++c) {
            setChecked(c, true);
            QComboBox *combo = ch<QComboBox>("comboBoxScopeCH%1", c);
            // Selects by key rather than by position or text, because the order of the entries and
            // the translated names are not what this test is about.
            combo->setCurrentIndex(combo->findData(keys.at(c - 1)));
            // Each channel gets multiples of its own number, e.g. 3, 6, 9 for channel 3, so
            // samples that end up in the wrong column are noticed. The y values are written out
            // because a lambda for series() could not capture c.
            show(c, series(3, [](int i) { return double(i); }), QVector<double>{c * 1.0, c * 2.0, c * 3.0});
        }
        plot()->replot();
        const QString saved = QDir::current().absoluteFilePath(QStringLiteral("names.wave"));
        nextPath = saved;
        boxes.clear();
        click(QStringLiteral("pushButtonSave"));
        QCOMPARE(boxTexts(), QStringList{QStringLiteral("Success: Wave data saved successfully!")});
        const QStringList rowsRead = pythonCsvRows(saved);
        // value(0) gives an empty string if python3 returned no rows, so the test fails with a
        // comparison instead of stopping on an index out of range.
        QCOMPARE(rowsRead.value(0), frenchNames().join(QLatin1Char('|')));
        QCOMPARE(rowsRead.size(), 4);

        // Switches the channels off and moves the combo boxes before the file is read. Channel 1,
        // for one, goes to index 4 and has to come back to OutputFrequency, which the name in the
        // file alone can bring about.
        for (int c = 1; c <= 4; ++c) {
            setChecked(c, false);
            ch<QComboBox>("comboBoxScopeCH%1", c)->setCurrentIndex(4 - (c - 1) % 4);
        }
        plot()->clearData();
        open(saved);
        QCOMPARE(boxTexts(), QStringList());
        for (int c = 1; c <= 4; ++c) {
            QVERIFY(checked(c));
            QCOMPARE(key(c), keys.at(c - 1));
            QCOMPARE(plot()->channelRawData(c), (QVector<double>{c * 1.0, c * 2.0, c * 3.0}));
        }
        writeIniValue(Ini, QStringLiteral("/sys/language"), QStringLiteral("English"));
    }

    void languageChangeKeepsChannels()
    {
        setChecked(1, true);
        ch<QComboBox>("comboBoxScopeCH%1", 1)->setCurrentIndex(3);
        // Stands in for read-outs left from earlier use. After the language change the x label has
        // to be empty and the y label back at 0.00, which could not be told apart from untouched
        // labels without these texts.
        child<QLabel>(QStringLiteral("labelValueX1"))->setText(QStringLiteral("1.000s"));
        ch<QLabel>("labelValueY1CH%1", 2)->setText(QStringLiteral("5.000"));
        writeIniValue(Ini, QStringLiteral("/sys/language"), QStringLiteral("Chinese"));
        // Writing the setting does not inform the window. The signal makes it fill the combo boxes
        // again in the new language, and the selection has to survive that by its key, as the old
        // text no longer exists.
        emit MyLinguist::instance()->sigLanguageChanged();
        QCOMPARE(key(1), uint(OutputVoltage));
        QVERIFY(checked(1));
        QCOMPARE(ch<QComboBox>("comboBoxScopeCH%1", 1)->currentText(), QStringLiteral("D00.04 - ") + QString::fromUtf8("输出电压"));
        QCOMPARE(text(QStringLiteral("labelValueX1")), QString());
        QCOMPARE(ch<QLabel>("labelValueY1CH%1", 2)->text(), QStringLiteral("0.00"));
        QCOMPARE(ch<QLabel>("labelUnitCH%1", 1)->text(), QStringLiteral("V"));
        writeIniValue(Ini, QStringLiteral("/sys/language"), QStringLiteral("English"));
        // Both steps are needed to go back: the setting for later look-ups and the signal for the
        // texts already on display.
        emit MyLinguist::instance()->sigLanguageChanged();
    }

    void modes()
    {
        GVar::instance()->scopeMode = ScopeMode::FileOpen;
        // A single click does two things here: it tells the user that file mode is being left, and
        // once the prompter has answered Ok it goes on to sampling without a second click.
        click(QStringLiteral("pushButtonStart"));
        QCOMPARE(boxTexts(), QStringList{QStringLiteral(
                                 "Mode Switch: Current mode: File Open. Switching to Normal mode before sampling.")});
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::Sampling));
        // The same button stops sampling, and the mode returns to Normal, not to the FileOpen it
        // started from.
        click(QStringLiteral("pushButtonStart"));
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::Normal));
        click(QStringLiteral("pushButtonCompare"));
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::Compare));
        // Compare mode is also shown by a style sheet on its button. The second click leaves the
        // mode again, so the test ends in Normal.
        QVERIFY(!child<QPushButton>(QStringLiteral("pushButtonCompare"))->styleSheet().isEmpty());
        click(QStringLiteral("pushButtonCompare"));
        QCOMPARE(GVar::instance()->scopeMode, int(ScopeMode::Normal));
    }
};

MV_TEST_MAIN(TestScopeWidget)
#include "tst_scopewidget.moc"
