// The real main window in every interface language, switched at run time,
// with the program's own catalogs and the sample dictionary: the parameter
// window, the fault window, the oscilloscope and the control panel open, the
// texts each language shows, the layout direction, and the glyphs of the
// fonts the widgets resolve.
#include "testmain.h"

#include "controlpanelwidget.h"
#include "dat.h"
#include "dictfixture.h"
#include "drivekeys.h"
#include "faultmanagewidget.h"
#include "mainwindow.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "mytableview.h"
#include "parametercolumns.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"
#include "ribbonbar.h"
#include "ribbongroup.h"
#include "ribbonpage.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRawFont>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

namespace {

// F01.10, a parameter of the sample's group F01 with its name in every language.
constexpr uint kTargetFrequency = 0x20810A;

// The characters of text that the font, with the fallbacks Qt chooses for
// it, draws with the missing-glyph box (glyph 0), and the fonts it used.
QString missingGlyphs(const QFont &font, const QString &text, QStringList *families = nullptr)
{
    // Text layout picks fonts and merges fallbacks as painting does, so its glyph runs show what a
    // widget would draw without painting one.
    QTextLayout layout(text, font);
    layout.beginLayout();
    // No width is set on the line, so the text is not wrapped to a limit.
    layout.createLine();
    layout.endLayout();
    QString missing;
    int drawn = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        // A run has exactly one font, so text that needs a fallback is split into several runs and
        // each fallback gets its name recorded.
        const QRawFont raw = run.rawFont();
        // The list is optional and may be shared between calls: a family is added only once, in
        // the order of first use.
        if (families && !families->contains(raw.familyName()))
            families->append(raw.familyName());
        for (quint32 glyph : run.glyphIndexes()) {
            ++drawn;
            if (glyph == 0)
                missing += QStringLiteral("<box>");
        }
    }
    // Nothing drawn at all for visible text is as bad as boxes.
    if (drawn == 0 && !text.trimmed().isEmpty())
        missing += QStringLiteral("<nothing drawn>");
    // An empty result means success. Two unknown characters in a word give "<box><box>", while
    // blank text gives an empty result although nothing was drawn.
    return missing;
}

// The same for a rich-text document: each paragraph laid out with the
// character formats (fonts) of its own markup.
QString missingGlyphsIn(const QTextDocument *document)
{
    QString missing;
    int drawn = 0;
    // A layout holds a single paragraph, so the document is walked block by block; the glyph count
    // runs on across all of them.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), document->defaultFont());
        // The plain text of a block has lost its markup, so its format ranges are handed over
        // here, before the layout begins; otherwise the default font would be tested instead.
        layout.setFormats(block.textFormats());
        layout.beginLayout();
        // The body is empty on purpose: createLine() moves on through the text by itself and
        // returns an invalid line once the text is used up, which ends the loop.
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes()) {
                ++drawn;
                // The first 20 characters of the paragraph go into the message, so that a failure
                // tells where in the document it happened.
                if (glyph == 0)
                    missing += QStringLiteral("<box in \"%1\">").arg(block.text().left(20));
            }
        }
    }
    // The count covers the whole document, so an empty paragraph among filled ones is no failure.
    if (drawn == 0 && !document->toPlainText().trimmed().isEmpty())
        missing += QStringLiteral("<nothing drawn>");
    return missing;
}

// One character of the script is enough: a label that mixes Latin codes with Hangul counts as
// Hangul.
bool hasLetterOf(const QString &text, QChar::Script script)
{
    // UCS-4 joins surrogate pairs, so characters outside the basic plane are looked up as whole
    // code points and not as halves.
    const QVector<uint> codes = text.toUcs4();
    for (uint c : codes) {
        if (QChar::script(c) == script)
            return true;
    }
    return false;
}

} // namespace

// The slots share one main window and the windows opened in it, built once in initTestCase. Each
// data row switches the language on these live widgets, so a text that fails to follow shows up as
// a leftover of an earlier row. Qt Test runs the slots in the order of their declaration.
class TestLanguages : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;
    // Set in initTestCase from ParameterWidget::instance() once the ribbon action has opened the
    // window; the helpers below use it without a null check.
    ParameterWidget *parameters = nullptr;
    // A QPointer turns null if the widget is destroyed. It is filled by searching the MDI frames
    // after the fault window has been opened.
    QPointer<FaultManageWidget> faults;

    // Searches the whole tree under the main window by object name and type. The result is null if
    // either does not match, and most callers use it directly, so a renamed widget or action stops
    // the test at that call.
    template <typename T> T *child(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    // Returns only after the widgets have had their language events, so a test can read the new
    // texts at once. Texts that are set later still need QTRY_COMPARE.
    void switchTo(const QString &language)
    {
        MyLinguist::instance()->setCurrentLanguage(language);
        // Loading a catalog posts the language change; deliver it to all.
        QCoreApplication::sendPostedEvents();
        // Handling the language change can post further events, such as layout requests; this pass
        // works them off before sizes are compared.
        QCoreApplication::processEvents();
    }

    // Relies on the action being a QObject child of its ribbon group; with another parent the cast
    // gives null, as it does for an unknown name.
    RibbonGroup *groupOf(const char *actionName) const
    {
        auto *action = child<QAction>(actionName);
        return action ? qobject_cast<RibbonGroup *>(action->parent()) : nullptr;
    }

    // The MDI area wraps each hosted widget in a frame of its own, and the frame carries the title
    // the tab shows. Null if the widget is not hosted there.
    QMdiSubWindow *frameOf(QWidget *hosted) const
    {
        for (QMdiSubWindow *frame : window->mdiArea()->subWindowList()) {
            if (frame->widget() == hosted)
                return frame;
        }
        return nullptr;
    }
    QMdiSubWindow *parameterFrame() const { return frameOf(parameters); }

    MyTableView *parameterTable() const
    {
        return parameters->findChild<MyTableView *>(QStringLiteral("tableViewParameters"));
    }

    // Every text the open windows show, with the font it is drawn in.
    QList<QPair<QFont, QString>> shownTexts() const
    {
        QList<QPair<QFont, QString>> texts;
        RibbonBar *bar = window->ribbonBar();
        for (int i = 0; i < bar->pageCount(); ++i) {
            texts << qMakePair(bar->font(), bar->page(i)->title());
            for (RibbonGroup *group : bar->page(i)->groups()) {
                texts << qMakePair(group->font(), group->title());
                for (QAction *action : group->actions()) {
                    // The text comes from the action but the font from its button, since the
                    // button is what draws it. Actions without a button in the group are left out.
                    if (QToolButton *button = group->buttonForAction(action))
                        texts << qMakePair(button->font(), action->text());
                }
            }
        }
        // These four are searched for labels and buttons. The ribbon is read above through its own
        // model of pages and groups, and table cells are no widgets, so they follow separately.
        const QList<QWidget *> windows = {window->statusBar(), ControlPanelWidget::instance(),
                                          parameters, faults.data()};
        for (QWidget *w : windows) {
            for (QLabel *label : w->findChildren<QLabel *>()) {
                // isVisibleTo(w) asks whether the label would show if w did. Labels of a window
                // behind another tab are therefore included, while those hidden within their own
                // window are not.
                if (label->isVisibleTo(w) && !label->text().isEmpty())
                    texts << qMakePair(label->font(), label->text());
            }
            for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
                if (button->isVisibleTo(w) && !button->text().isEmpty())
                    texts << qMakePair(button->font(), button->text());
            }
        }
        // Every cell is taken, empty ones too; they do no harm, because missingGlyphs accepts
        // blank text.
        for (QTableView *table : faults->findChildren<QTableView *>()) {
            QAbstractItemModel *model = table->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c)
                    texts << qMakePair(table->font(), model->index(r, c).data().toString());
            }
        }
        MyTableView *table = parameterTable();
        QAbstractItemModel *model = table->model();
        // Hidden columns are skipped, as the user never sees their headers.
        for (int c = 0; c < model->columnCount(); ++c) {
            if (!table->isColumnHidden(c))
                texts << qMakePair(table->horizontalHeader()->font(),
                                   model->headerData(c, Qt::Horizontal).toString());
        }
        // Of the parameter rows only the name is taken, the column whose text the language test
        // also compares per language.
        for (int r = 0; r < model->rowCount(); ++r)
            texts << qMakePair(table->font(),
                               model->index(r, ParameterColumn::Name).data().toString());
        return texts;
    }

private slots:
    // Runs once before the other slots, which rely on everything opened here. A failed check in it
    // makes Qt Test skip them.
    void initTestCase()
    {
        const QString app = TestEnv::appDir();
        // The dictionary goes into the current directory under its plain name. QFile::copy never
        // overwrites, so this fails if a file of that name is already there.
        QVERIFY2(QFile::copy(app + "/MVDriver.dat", "MVDriver.dat"), qPrintable(app));
        DictFixture::setLanguage(LanguageKey::English);
        ParameterWidget::setParametersBaseDir(app + "/sys/parameters");
        // The program's own font, as its start-up sets it.
        QFont font(QStringLiteral("Microsoft YaHei UI"));
        // A size in pixels does not depend on the screen's DPI, so the width checks below do not
        // shift with it.
        font.setPixelSize(12);
        font.setHintingPreference(QFont::PreferNoHinting);
        QApplication::setFont(font);
        // Each message request is answered with Ok by this function; a modal box would wait for a
        // click that never comes.
        MyMessageBox::setPrompter([](const MyMessageBox::Request &) { return QMessageBox::Ok; });

        ParameterWidget::installHooks();
        Dat::instance()->init();
        // Checked before any window exists, so a dictionary that did not load is reported here and
        // not as a wrong text later.
        QVERIFY(Dat::instance()->records.contains(kTargetFrequency));
        window = new MainWindow;
        // A common laptop screen: the smallest the texts must fit.
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The parameter window from its ribbon button, group F01 chosen.
        child<QAction>("actionParameter")->trigger();
        // Fetched after the trigger, and the next check makes sure that this instance is the one
        // hosted in the MDI area.
        parameters = ParameterWidget::instance();
        QVERIFY(parameterFrame());
        const QString f01 = QFileInfo(app + "/sys/parameters/MV100/F/F01.ini").absoluteFilePath();
        // The search starts at the invalid index, which stands for the root of the tree, and an
        // invalid result means the path was not found.
        const QModelIndex item = parameters->findTreeItemByPath(QModelIndex(), f01);
        QVERIFY(item.isValid());
        auto *tree = parameters->findChild<QTreeView *>(QStringLiteral("treeViewParameter"));
        // Opens each ancestor from the item's parent up to the root, so that the chosen item is
        // not inside a collapsed branch.
        for (QModelIndex p = item.parent(); p.isValid(); p = p.parent())
            tree->expand(p);
        tree->setCurrentIndex(item);
        // Setting the current index in code emits no clicked signal, so the click handler is
        // called directly to load the group.
        parameters->onTreeItemClicked(item);
        // A row of 0 or more proves that the group really was loaded; the later tests look up
        // their row by the same key.
        QVERIFY(parameters->rowOfKey(kTargetFrequency) >= 0);

        // The fault window beside it; the parameter window stays in front.
        child<QAction>("actionFaultManage")->trigger();
        // The fault widget is recognised by its type among the hosted widgets.
        for (QMdiSubWindow *frame : window->mdiArea()->subWindowList()) {
            if (auto *hosted = qobject_cast<FaultManageWidget *>(frame->widget()))
                faults = hosted;
        }
        QVERIFY(faults);
        // And the oscilloscope, whose form retranslates its own title.
        child<QAction>("actionScope")->trigger();
        // Parameter, fault and oscilloscope windows: the tab checks below count on exactly these
        // three.
        QCOMPARE(window->mdiArea()->subWindowList().size(), 3);
        // Opening the other windows can move the activation to them, so the parameter window is
        // put in front again; its column widths are checked later.
        window->mdiArea()->setActiveSubWindow(parameterFrame());

        // The control panel in the bottom panel.
        QTest::mouseClick(child<QPushButton>("pushButtonControlPanel"), Qt::LeftButton);
        QVERIFY(ControlPanelWidget::instance()->isVisible());
    }

    // Arabic sits between left-to-right languages, so the way back is seen too.
    void languageShowsItsOwnTexts_data()
    {
        // The columns must be declared in the order in which the row helper below streams its
        // values, since Qt Test matches them by position and type.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("converterPage");
        QTest::addColumn<QString>("functionGroup");
        QTest::addColumn<QString>("currentValueHeader");
        QTest::addColumn<QString>("faultResetButton");
        QTest::addColumn<QString>("parameterName");
        QTest::addColumn<QString>("firstFault");
        QTest::addColumn<QString>("faultDescriptionHeader");
        QTest::addColumn<QString>("faultWindowReset");
        QTest::addColumn<bool>("rightToLeft");

        // Takes the texts as UTF-8 literals and turns them into QString in one place, so each row
        // below stays a plain list of expected words.
        const auto row = [](const QString &language, const char *page, const char *group,
                            const char *header, const char *button, const char *name,
                            const char *fault, const char *faultHeader, const char *faultReset,
                            bool rtl) {
            QTest::newRow(qPrintable(language))
                << language << QString::fromUtf8(page) << QString::fromUtf8(group)
                << QString::fromUtf8(header) << QString::fromUtf8(button)
                << QString::fromUtf8(name) << QString::fromUtf8(fault)
                << QString::fromUtf8(faultHeader) << QString::fromUtf8(faultReset) << rtl;
        };
        // The fixture starts in English, so already this first row is a real change of language.
        // Its fault text has a full-width colon, unlike the ASCII colon of the French row, and the
        // test splits at either.
        row(LanguageKey::Chinese, "变频器", "功能", "当前值", "故障复位", "目标频率",
            "E0001：加速过电流",
            "描述", "故障复位", false);
        // The control panel and the fault window word their reset buttons differently here,
        // "Réarmement défaut" and "Réarmer le défaut", which is why they have separate columns.
        row(LanguageKey::French, "Variateur", "Fonction", "Valeur actuelle", "Réarmement défaut",
            "Fréquence cible", "E0001:Surintensité en accélération",
            "Description", "Réarmer le défaut", false);
        row(LanguageKey::German, "Umrichter", "Funktion", "Aktueller Wert", "Fehlerquittierung",
            "Sollfrequenz (digital)", "E0001:Überstrom beim Beschleunigen",
            "Beschreibung", "Fehler quittieren", false);
        row(LanguageKey::Russian, "Преобразователь", "Функция", "Текущее значение",
            "Сброс аварии", "Целевая частота", "E0001:Перегрузка по току при разгоне",
            "Описание", "Сброс аварии", false);
        row(LanguageKey::Spanish, "Variador", "Función", "Valor actual", "Rearme de fallo",
            "Frecuencia objetivo", "E0001:Sobrecorriente en aceleración",
            "Descripción", "Rearmar fallo", false);
        // The only row that expects a right-to-left layout.
        row(LanguageKey::Arabic, "العاكس", "الوظيفة", "القيمة الحالية", "إعادة ضبط العطل",
            "التردد المستهدف", "E0001:تيار زائد أثناء التسارع",
            "الوصف", "إعادة ضبط العطل", true);
        row(LanguageKey::Portuguese, "Inversor", "Função", "Valor atual", "Reset de falha",
            "Frequência alvo", "E0001:Sobrecorrente na aceleração",
            "Descrição", "Resetar falha", false);
        row(LanguageKey::Turkish, "Sürücü", "Fonksiyon", "Geçerli değer", "Arıza sıfırla",
            "Hedef frekans", "E0001:Hızlanmada aşırı akım",
            "Açıklama", "Arızayı sıfırla", false);
        row(LanguageKey::Hindi, "ड्राइव", "फ़ंक्शन", "वर्तमान मान", "फ़ॉल्ट रीसेट", "लक्ष्य आवृत्ति",
            "E0001:त्वरण के दौरान ओवरकरंट",
            "विवरण", "फ़ॉल्ट रीसेट", false);
        row(LanguageKey::Korean, "인버터", "기능", "현재 값", "고장 리셋", "목표 주파수",
            "E0001:가속 중 과전류",
            "설명", "고장 리셋", false);
        row(LanguageKey::Japanese, "インバータ", "機能", "現在値", "故障リセット", "目標周波数",
            "E0001:加速中過電流",
            "内容", "故障リセット", false);
        // The interface texts are in traditional characters, while the parameter name and the
        // fault text are the same simplified ones as in the Chinese row.
        row(LanguageKey::TraditionalChinese, "變頻器", "功能", "目前值", "故障復位", "目标频率",
            "E0001：加速过电流",
            "描述", "故障復位", false);
        row(LanguageKey::English, "Converter", "Function", "Current Value", "Fault Reset",
            "Target frequency", "E0001:Overcurrent during acceleration",
            "Description", "Reset Fault", false);
    }

    void languageShowsItsOwnTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, converterPage);
        QFETCH(QString, functionGroup);
        QFETCH(QString, currentValueHeader);
        QFETCH(QString, faultResetButton);
        QFETCH(QString, parameterName);
        QFETCH(QString, firstFault);
        QFETCH(QString, faultDescriptionHeader);
        QFETCH(QString, faultWindowReset);
        QFETCH(bool, rightToLeft);

        switchTo(language);
        QCOMPARE(MyLinguist::instance()->currentLanguage(), language);

        // Ribbon and the parameter window's tab.
        QCOMPARE(window->ribbonBar()->page(1)->title(), converterPage);
        RibbonGroup *group = groupOf("actionParameter");
        QVERIFY(group);
        QCOMPARE(group->title(), functionGroup);
        // The tab keeps the window's own title, not its form's.
        QTRY_COMPARE(parameterFrame()->windowTitle(), child<QAction>("actionParameter")->text());
        // The hosted widget and its frame must agree on the title; the wait just above has already
        // given the frame time to settle.
        QCOMPARE(parameters->windowTitle(), parameterFrame()->windowTitle());

        // The parameter table: its header and a dictionary name.
        MyTableView *table = parameterTable();
        QCOMPARE(table->model()->headerData(ParameterColumn::CurrentValue, Qt::Horizontal).toString(),
                 currentValueHeader);
        // The row is found by key, so the check does not depend on the parameter's position in the
        // group.
        const int row = parameters->rowOfKey(kTargetFrequency);
        QCOMPARE(table->model()->index(row, ParameterColumn::Name).data().toString(),
                 parameterName);

        // The control panel.
        QCOMPARE(ControlPanelWidget::instance()
                     ->findChild<QPushButton *>(QStringLiteral("pushButtonFaultReset"))
                     ->text(),
                 faultResetButton);

        // The fault list in the dictionary, and as the fault window shows it.
        const QString faultList = Dat::instance()->localizedComment(DriveKey::FaultRecordBase);
        // The comment lists one fault per line; the first line is compared, trimmed of surrounding
        // white space such as a carriage return.
        QCOMPARE(faultList.section(QLatin1Char('\n'), 0, 0).trimmed(), firstFault);
        QTRY_COMPARE(frameOf(faults)->windowTitle(), child<QAction>("actionFaultManage")->text());
        // Every tab keeps the title of the ribbon button that opened it.
        QStringList buttonTexts;
        for (const char *name : {"actionParameter", "actionFaultManage", "actionScope"})
            buttonTexts << child<QAction>(name)->text();
        // The order of the frames does not matter here: each title only has to be one of the three
        // button texts in the current language.
        for (QMdiSubWindow *frame : window->mdiArea()->subWindowList()) {
            QVERIFY2(buttonTexts.contains(frame->windowTitle()), qPrintable(frame->windowTitle()));
            QCOMPARE(frame->widget()->windowTitle(), frame->windowTitle());
        }
        auto *states = faults->findChild<QTableView *>(QStringLiteral("tableViewErrorState1"));
        QVERIFY(states);
        QCOMPARE(states->model()->headerData(2, Qt::Horizontal).toString(), faultDescriptionHeader);
        // The table shows the description without its code: "E0001:Surintensité en accélération"
        // is cut at the first colon, and what follows, "Surintensité en accélération", is expected
        // in column 2.
        QCOMPARE(states->model()->index(0, 2).data().toString(),
                 firstFault.section(QRegularExpression(QStringLiteral("[:：]")), 1).trimmed());
        QCOMPARE(faults->findChild<QPushButton *>(QStringLiteral("pushButtonReset"))->text(),
                 faultWindowReset);

        // Direction: the application, and each window as it lays out.
        const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        // The application's direction is checked first, then single widgets, because a widget with
        // a direction of its own would not follow the application.
        QCOMPARE(QApplication::layoutDirection(), direction);
        QCOMPARE(window->isRightToLeft(), rightToLeft);
        QCOMPARE(window->ribbonBar()->isRightToLeft(), rightToLeft);
        QCOMPARE(window->statusBar()->isRightToLeft(), rightToLeft);
        QCOMPARE(table->isRightToLeft(), rightToLeft);
        QCOMPARE(ControlPanelWidget::instance()->isRightToLeft(), rightToLeft);
        QCOMPARE(states->isRightToLeft(), rightToLeft);
        // Each window tab's close button sits at its trailing end, clear of
        // its icon.
        auto *tabs = window->mdiArea()->findChild<QTabBar *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        for (int i = 0; i < tabs->count(); ++i) {
            // The style decides on which side the close button is registered, so both are tried;
            // where it really sits is judged by its geometry below.
            QWidget *close = tabs->tabButton(i, QTabBar::RightSide);
            if (!close)
                close = tabs->tabButton(i, QTabBar::LeftSide);
            QVERIFY(close);
            const QRect tab = tabs->tabRect(i);
            // The centres are compared: for a tab from x 100 to 299 with its centre at 199, a
            // button centred at 285 is trailing in a left-to-right layout and one at 115 in a
            // right-to-left layout.
            const bool trailing = rightToLeft ? close->geometry().center().x() < tab.center().x()
                                              : close->geometry().center().x() > tab.center().x();
            QVERIFY2(trailing, qPrintable(tabs->tabText(i)));
        }
        // Each column at least as wide as its header.
        QHeaderView *header = table->horizontalHeader();
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            // The size hint covers the header text in its current font, so a column left at the
            // width of a shorter language fails here.
            if (!table->isColumnHidden(c))
                QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
                         qPrintable(table->model()->headerData(c, Qt::Horizontal).toString()));
        }
        // The control panel's buttons show their whole text.
        for (QPushButton *button : ControlPanelWidget::instance()->findChildren<QPushButton *>()) {
            // Only buttons on screen have been laid out, so hidden ones are passed over. The
            // failure message gives the text and the actual width.
            if (button->isVisible() && !button->text().isEmpty())
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(button->text() + QLatin1Char(' ')
                                    + QString::number(button->width())));
        }
        // The address note's paragraphs read in the language's direction.
        auto *note = parameters->findChild<QTextBrowser *>(QStringLiteral("textBrowserAddressNote"));
        QVERIFY(note);
        int paragraphs = 0;
        for (QTextBlock block = note->document()->begin(); block.isValid(); block = block.next()) {
            // Blank paragraphs have no letters to take a direction from, so they are neither
            // compared nor counted.
            if (block.text().trimmed().isEmpty())
                continue;
            ++paragraphs;
            QCOMPARE(block.textDirection(), direction);
        }
        // Without this count an empty note would pass, as the loop would have compared nothing.
        QVERIFY(paragraphs >= 2);
    }

    // Every text the windows show in these languages is drawn with real
    // glyphs of an installed font, in the font each widget resolves.
    void textsAreDrawnWithRealGlyphs_data()
    {
        QTest::addColumn<QString>("language");
        // The script travels as an int, which Qt Test can store without a registered type, and is
        // cast back when used.
        QTest::addColumn<int>("script");
        QTest::newRow("Hindi") << LanguageKey::Hindi << int(QChar::Script_Devanagari);
        QTest::newRow("Korean") << LanguageKey::Korean << int(QChar::Script_Hangul);
        // Katakana is what tells Japanese apart here; Han characters occur in the Chinese texts as
        // well.
        QTest::newRow("Japanese") << LanguageKey::Japanese << int(QChar::Script_Katakana);
        QTest::newRow("Arabic") << LanguageKey::Arabic << int(QChar::Script_Arabic);
        QTest::newRow("Chinese") << LanguageKey::Chinese << int(QChar::Script_Han);
    }

    void textsAreDrawnWithRealGlyphs()
    {
        QFETCH(QString, language);
        QFETCH(int, script);
        switchTo(language);

        const QList<QPair<QFont, QString>> texts = shownTexts();
        // Guards against a collection that found hardly any text, for which the glyph check would
        // pass without meaning much.
        QVERIFY(texts.size() > 50);
        int inScript = 0;
        QStringList families;
        for (const auto &text : texts) {
            if (hasLetterOf(text.second, QChar::Script(script)))
                ++inScript;
            // The same list goes into every call, so it ends up with each font family used across
            // all the windows.
            const QString missing = missingGlyphs(text.first, text.second, &families);
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QStringLiteral("\"%1\" in %2: %3")
                                    .arg(text.second, QFontInfo(text.first).family(), missing)));
        }
        // The rich-text note, in the fonts its own markup names.
        auto *note = parameters->findChild<QTextBrowser *>(QStringLiteral("textBrowserAddressNote"));
        QVERIFY(note);
        // Makes sure the note is in the row's language, so the glyph check after it does not just
        // look at Latin text.
        QVERIFY(hasLetterOf(note->toPlainText(), QChar::Script(script)));
        QCOMPARE(missingGlyphsIn(note->document()), QString());

        // The language's own script is really among them.
        QVERIFY2(inScript >= 10, qPrintable(QString::number(inScript)));
        qInfo().noquote() << language << "drawn with:" << families.join(QStringLiteral(", "));
        // A failed check returns before this line; that does not upset the next row, which
        // switches to its own language first.
        switchTo(LanguageKey::English);
    }

    // The named Windows fonts resolve to installed fonts whose coverage
    // reaches each language's sample text.
    void namedFontsCoverSampleTexts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("sample");
        const QStringList families = {QStringLiteral("Microsoft YaHei UI"),
                                      QStringLiteral("Microsoft Yahei")};
        // The Hindi and Arabic samples include native digits, and the Chinese one mixes simplified
        // and traditional characters, to reach beyond the common letters.
        const QList<QPair<const char *, const char *>> samples = {
            {"Hindi", "आवृत्ति सेट करें, त्वरण समय १"},
            {"Korean", "출력 주파수와 가속 시간"},
            {"Japanese", "出力周波数・オートチューニング"},
            {"Arabic", "تردد الخرج وزمن التسارع ١٠"},
            {"Chinese", "输出频率與加速時間"},
        };
        // Two families by five samples give ten rows, named like "Microsoft YaHei UI Hindi".
        for (const QString &family : families) {
            for (const auto &sample : samples)
                QTest::newRow(qPrintable(family + QLatin1Char(' ') + QLatin1String(sample.first)))
                    << family << QString::fromUtf8(sample.second);
        }
    }

    void namedFontsCoverSampleTexts()
    {
        QFETCH(QString, family);
        QFETCH(QString, sample);
        // 12 pixels is the size initTestCase gives the application font; a second size is tried as
        // well.
        for (int pixels : {12, 15}) {
            QFont font(family);
            font.setPixelSize(pixels);
            QStringList used;
            const QString missing = missingGlyphs(font, sample, &used);
            QVERIFY2(missing.isEmpty(), qPrintable(used.join(QLatin1Char(',')) + missing));
            // The box font of the last resort is no real font.
            QVERIFY2(!used.isEmpty(), qPrintable(sample));
        }
    }

    // The probe itself: a Latin-only font without fallbacks draws boxes.
    void probeSeesBoxesWithoutFallback()
    {
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(12);
        // Turns off the search for fallback fonts, so characters this font lacks stay as glyph 0
        // and are not borrowed from another.
        font.setStyleStrategy(QFont::NoFontMerging);
        // Latin text must come out without boxes first; only then do the boxes of the next check
        // speak for the missing scripts and not for a broken font.
        QCOMPARE(missingGlyphs(font, QStringLiteral("Fault")), QString());
        QVERIFY(!missingGlyphs(font, QString::fromUtf8("फ़ॉल्ट 출력")).isEmpty());
    }

    // Under a real X server: the main window with the parameter window in
    // each of these languages, saved as pictures in the folder that
    // MVDRIVER_SCREENSHOT_DIR names.
    void screenshots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << LanguageKey::German << QStringLiteral("languages-de.png");
        QTest::newRow("Japanese") << LanguageKey::Japanese << QStringLiteral("languages-ja.png");
        QTest::newRow("Arabic") << LanguageKey::Arabic << QStringLiteral("languages-ar.png");
        QTest::newRow("Hindi") << LanguageKey::Hindi << QStringLiteral("languages-hi.png");
    }

    void screenshots()
    {
        const QString folder = qEnvironmentVariable("MVDRIVER_SCREENSHOT_DIR");
        // Both conditions are needed: the offscreen platform has no real screen to fill, and
        // without a folder there is nowhere to save. Each row is skipped by itself.
        if (QGuiApplication::platformName() != QLatin1String("xcb") || folder.isEmpty())
            QSKIP("needs a real X server and MVDRIVER_SCREENSHOT_DIR");
        QFETCH(QString, language);
        QFETCH(QString, file);
        switchTo(language);
        // The size the program takes maximised on this screen.
        const QSize size = window->screen()->availableGeometry().size();
        window->setGeometry(window->screen()->availableGeometry());
        // Views lay out their items on timers of their own.
        QTest::qWait(500);
        // A window whose contents need more room than the screen would not keep the requested
        // size, so this also catches texts that are too long for the layout.
        QCOMPARE(window->size(), size);
        const QImage shot = window->grab().toImage();
        const QString path = QDir(folder).absoluteFilePath(file);
        // An old picture is removed first, so a failed save cannot leave it behind looking like a
        // new one. The result is ignored because the file may not exist yet.
        QFile::remove(path);
        QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
        qInfo().noquote() << "screenshot:" << path;
    }

    void cleanupTestCase()
    {
        // The tests can end in any of the languages, so the direction is checked once more after
        // the return to English.
        switchTo(LanguageKey::English);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    }
};

// The moc file included after this is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
MV_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
