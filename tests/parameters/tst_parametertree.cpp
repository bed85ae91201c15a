// The parameter tree of the parameter window: sibling order, titles per
// language, broken folders, the monitoring-key list and the file collection.
#include "dat.h"
#include "dictfixture.h"
#include "gvar.h"
#include "paramfixture.h"
#include "parametertablemodel.h"
#include "parameterwidget.h"
#include "testmain.h"

#include <QComboBox>
#include <QDir>
#include <QStandardItemModel>
#include <QTreeView>

using namespace ParamFixture;

namespace {

// Root descriptor titles shared by the tests that don't check titles themselves. The tests run in
// English unless they set another language, so their expected trees start with "Root".
const Entries kRootTitles{{"English", "Root"}, {"Chinese", "根"}};

// One line per entry below the model folder:
//   D path [number]   folder, titled by its last path component (English and Chinese)
//   C path [number]   folder with a Chinese title only
//   X path            folder without a descriptor
//   L path [number]   folder whose descriptor is named "PROPERTY.INI"
//   F path [number]   parameter file without titles
void buildTree(const QString &model, const QStringList &lines)
{
    // QVERIFY and QFAIL return from this helper only. After a failed write the calling test goes
    // on, although Qt Test already counts it as failed, so the first message in the log is the one
    // to read.
    QVERIFY(writeFolder(model, kRootTitles));
    for (const QString &line : lines) {
        // The fields are cut at single spaces, so a path in a fixture line can't contain one.
        // value() gives an empty string for a field that isn't there, which is how an entry
        // without a number reaches the writers.
        const QStringList parts = line.split(' ');
        const QString kind = parts.value(0);
        const QString path = model + '/' + parts.value(1);
        const QString number = parts.value(2);
        // For "D A/S 5" the path is A/S below the model folder and the title is "S".
        const QString name = parts.value(1).section('/', -1);
        if (kind == "D")
            QVERIFY(writeFolder(path, {{"English", name}, {"Chinese", name}}, number));
        else if (kind == "C")
            QVERIFY(writeFolder(path, {{"Chinese", name}}, number));
        else if (kind == "X")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "L")
            QVERIFY(writeFolder(path, {{"English", name}, {"Chinese", name}}, number,
                                "PROPERTY.INI"));
        else if (kind == "F")
            QVERIFY(writeParameterFile(path, {}, number, {"0x208101"}));
        else
            QFAIL(qPrintable("bad fixture line " + line));
    }
}

} // namespace

// Each test writes a small parameter folder, points ParameterWidget at it and then constructs the
// widget, which builds the tree and raises its warnings while it is being constructed. The base
// folder, the language and the drive model are shared by the whole process and outlive a single
// widget, so they have to be set before construction and put back afterwards.
class TestParameterTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DictFixture::setLanguage("English");
        using DictFixture::keyRow;
        // The fixtures use these four addresses as known keys. 0x20FFFF must stay out of this
        // list, because d00Addresses() uses it as the address that the dictionary doesn't have.
        QVERIFY(DictFixture::writeDictionary(
            "MVDriver.dat",
            {keyRow(0x208101, {{"Attribute", "RW"}, {"Display base", "DEC"}}),
             keyRow(0x206004, {{"Attribute", "R"}, {"Display base", "DEC"}}),
             keyRow(0x206005, {{"Attribute", "R"}, {"Display base", "DEC"}}),
             keyRow(0x206006, {{"Attribute", "R"}, {"Display base", "DEC"}})}));
    }

    // Qt Test runs this after every test function and every data row, even when a check has failed
    // and left the function early. A row that switches the language or the base folder therefore
    // can't affect the next one. The drive model is not reset here.
    void cleanup()
    {
        DictFixture::setLanguage("English");
        ParameterWidget::setParametersBaseDir(QString());
    }

    // In the expected text, braces hold the children of an item and commas separate siblings.
    // Files appear under their name without the extension, because buildTree() gives them no
    // titles.
    void siblingOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("warnings"); // %1 = model folder

        // S has number 5 and still comes before y (1) and x (2): numbers are compared among
        // folders and among files separately, with the folders first.
        QTest::newRow("numbers, folders before files")
            << QStringList{"D B 1", "D A 2", "D A/S 5", "F A/x.ini 2", "F A/y.ini 1"}
            << "Root{B,A{S,y,x}}" << QStringList();
        // Places are given out in name order, ignoring case: A takes 3, b finds 3 taken and gets
        // 4, c takes 5, e finds 4 and 5 taken and gets 6. With zed on 1 and m on 9 this gives zed,
        // A, b, c, e, m.
        QTest::newRow("taken number moves to the next free one")
            << QStringList{"D zed 1", "D b 3", "D A 3", "D c 5", "D e 4", "D m 9"}
            << "Root{zed,A,b,c,e,m}" << QStringList();
        // k is the only file with a usable number and leads. The "x" of bad.ini counts as no
        // number, so bad is sorted by name with the rest, and N2 falls between n1 and n3 because
        // case is ignored.
        QTest::newRow("missing and invalid numbers last, in name order")
            << QStringList{"D S 1", "F S/n3.ini", "F S/n1.ini", "F S/N2.ini", "F S/k.ini 7",
                           "F S/bad.ini x"}
            << "Root{S{k,bad,n1,N2,n3}}" << QStringList();
        // Sub has a valid descriptor of its own but is never reached, so there is one warning, for
        // Broken, and none for Sub.
        QTest::newRow("folder without descriptor is left out with everything below")
            << QStringList{"X Broken", "D Broken/Sub", "D Good 1", "F Good/a.ini"}
            << "Root{Good{a}}"
            << QStringList{"Property.ini file not found in directory: %1/Broken"};
        // Z has only a Chinese title while the test runs in English. The folder is dropped
        // together with its file, and the warning names the descriptor rather than the folder.
        QTest::newRow("folder without a title in the language")
            << QStringList{"C Z 1", "D Y 2", "F Z/a.ini"} << "Root{Y}"
            << QStringList{"Name key is empty in file: %1/Z/Property.ini"};
        QTest::newRow("descriptor in another letter case")
            << QStringList{"L Lower 1", "F Lower/a.ini"} << "Root{Lower{a}}" << QStringList();
        // The letter case of the extension doesn't matter either: UP.INI is listed as a parameter
        // file, while property.Ini is taken for a descriptor and gets no item.
        QTest::newRow("descriptor names are no parameter files")
            << QStringList{"D P 1", "F P/property.Ini", "F P/UP.INI"} << "Root{P{UP}}"
            << QStringList();
        QTest::newRow("files of the model folder get no item")
            << QStringList{"F top.ini", "D S 1"} << "Root{S}" << QStringList();
    }
    void siblingOrder()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        QFETCH(QStringList, warnings);
        const QString base = freshFolder("tree");
        buildTree(base + "/MV100", lines);
        ParameterWidget::setParametersBaseDir(base);

        // Must exist before the widget, since the warnings to be recorded come from the widget's
        // constructor.
        Prompts prompts;
        ParameterWidget widget;
        QCOMPARE(dumpTree(widget.treeModel), expected);
        QStringList expectedTexts;
        for (const QString &warning : warnings)
            expectedTexts << warning.arg(base + "/MV100");
        // Compares the whole list, so an extra, repeated or reordered warning fails too, and rows
        // without expected warnings prove that none is shown.
        QCOMPARE(prompts.texts(), expectedTexts);
        for (const auto &request : prompts.seen) {
            QCOMPARE(request.title, QString("Warning"));
            QCOMPARE(request.parent.data(), static_cast<QWidget *>(&widget));
        }
    }

    // The warnings column counts the folders left out for lack of a title. In German that is both
    // Basic and OnlyEnglish, in Chinese and French only OnlyEnglish. A root without a title in the
    // language is not counted: it gets a built-in title instead, as in the French and German rows.
    void titlesPerLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("warnings");
        QTest::newRow("English") << "English" << "Params{Basic(F00){Speed,plain},Motor}" << 0;
        QTest::newRow("Chinese") << "Chinese" << "参数{基本(F00){速度,plain}}" << 1;
        QTest::newRow("Traditional Chinese uses the Chinese titles")
            << "Traditional_Chinese" << "参数{基本(F00){速度,plain}}" << 1;
        // A file with Chinese and English titles takes the French one, empty or not.
        QTest::newRow("French") << "French" << "Liste des paramètres{Base(F00){,plain}}" << 1;
        QTest::newRow("German") << "German" << "Parameterliste" << 2;
        QTest::newRow("unknown language reads as English")
            << "Klingon" << "Params{Basic(F00){Speed,plain},Motor}" << 0;
    }
    void titlesPerLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QFETCH(int, warnings);
        const QString base = freshFolder("titles");
        const QString model = base + "/MV100";
        QVERIFY(writeFolder(model, {{"English", "Params"}, {"Chinese", "参数"}}));
        QVERIFY(writeFolder(model + "/Basic",
                            {{"English", "Basic(F00)"}, {"Chinese", "基本(F00)"},
                             {"French", "Base(F00)"}},
                            "1"));
        QVERIFY(writeFolder(model + "/OnlyEnglish", {{"English", "Motor"}}, "2"));
        QVERIFY(writeParameterFile(model + "/Basic/speed.ini",
                                   {{"English", "Speed"}, {"Chinese", "速度"}}, "1",
                                   {"0x208101"}));
        // This file has an English title but no Chinese one, and then the title isn't used: the
        // tree shows the file name "plain" in every language, English included.
        QVERIFY(writeParameterFile(model + "/Basic/plain.ini", {{"English", "Plain"}}, "2",
                                   {"0x208101"}));
        ParameterWidget::setParametersBaseDir(base);
        DictFixture::setLanguage(language);

        Prompts prompts;
        ParameterWidget widget;
        QCOMPARE(dumpTree(widget.treeModel), expected);
        QCOMPARE(prompts.seen.size(), warnings);
    }

    // Titles used when the root descriptor has none. Traditional Chinese reads the Chinese titles
    // of descriptors, but here it gets the English text, as Korean does.
    void rootFallbackTitle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Chinese") << "Chinese" << "参数列表";
        QTest::newRow("Traditional Chinese") << "Traditional_Chinese" << "Parameter List";
        QTest::newRow("French") << "French" << "Liste des paramètres";
        QTest::newRow("German") << "German" << "Parameterliste";
        QTest::newRow("Russian") << "Russian" << "Список параметров";
        QTest::newRow("Korean") << "Korean" << "Parameter List";
        QTest::newRow("nothing stored") << "" << "Parameter List";
    }
    void rootFallbackTitle()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        const QString base = freshFolder("fallback");
        QVERIFY(writeFolder(base + "/MV100", {}, "1"));
        ParameterWidget::setParametersBaseDir(base);
        DictFixture::setLanguage(language);
        Prompts prompts;
        ParameterWidget widget;
        QCOMPARE(dumpTree(widget.treeModel), expected);
        // Unlike a sub-folder without a title, an untitled root is kept and raises no warning.
        QVERIFY(prompts.seen.isEmpty());
    }

    void brokenRoot_data()
    {
        QTest::addColumn<bool>("makeFolder");
        QTest::addColumn<QString>("text"); // %1 = model folder
        QTest::newRow("no model folder") << false << "Parameters directory not found: %1";
        QTest::newRow("no root descriptor")
            << true << "Root Property.ini file not found or invalid: %1/Property.ini";
    }
    void brokenRoot()
    {
        QFETCH(bool, makeFolder);
        QFETCH(QString, text);
        const QString base = freshFolder("broken");
        // Writing a file in a sub-folder makes the model folder exist without a descriptor of its
        // own. In the other row nothing is written, so the model folder is missing altogether.
        if (makeFolder)
            QVERIFY(writeParameterFile(base + "/MV100/Sub/a.ini", {}, "1", {"0x208101"}));
        ParameterWidget::setParametersBaseDir(base);
        Prompts prompts;
        ParameterWidget widget;
        QCOMPARE(widget.treeModel->rowCount(), 0);
        QCOMPARE(widget.tableModel->rowCount(), 0);
        QCOMPARE(prompts.texts(), QStringList{text.arg(base + "/MV100")});
    }

    // An empty base folder selects the default, which is also the state that cleanup() returns to.
    void defaultRootIsBesideTheExecutable()
    {
        ParameterWidget::setParametersBaseDir(QString());
        QCOMPARE(ParameterWidget::parametersBaseDir(),
                 QCoreApplication::applicationDirPath() + "/sys/parameters");
    }

    void itemRolesAndSelection()
    {
        const QString base = freshFolder("roles");
        const QString model = base + "/MV100";
        buildTree(model, {"D A 1", "F A/x.ini 1"});
        ParameterWidget::setParametersBaseDir(base);
        Prompts prompts;
        ParameterWidget widget;

        const QModelIndex root = widget.treeModel->index(0, 0);
        QCOMPARE(root.data(TreeRole::Kind).toString(), QString("folder"));
        QCOMPARE(root.data(TreeRole::FolderPath).toString(), model);
        const QModelIndex folder = widget.treeModel->index(0, 0, root);
        QCOMPARE(folder.data(TreeRole::FolderPath).toString(), model + "/A");
        const QModelIndex file = widget.treeModel->index(0, 0, folder);
        QCOMPARE(file.data(TreeRole::Kind).toString(), QString("file"));
        QCOMPARE(file.data(TreeRole::FilePath).toString(), model + "/A/x.ini");

        // The root is shown at start: its folder's rows fill the table.
        auto *tree = widget.findChild<QTreeView *>("treeViewParameter");
        QVERIFY(tree);
        QCOMPARE(tree->currentIndex(), root);
        QVERIFY(tree->isExpanded(root));
        QCOMPARE(widget.tableModel->property("currentFolderPath").toString(), model);
        // The root folder holds just A, so the table has one row; x.ini lies one level deeper and
        // isn't counted.
        QCOMPARE(widget.tableModel->rowCount(), 1);

        QCOMPARE(widget.findTreeItemByPath(QModelIndex(), model + "/A/x.ini"), file);
        // Paths are matched with their letter case, so "/a/x.ini" doesn't find "/A/x.ini".
        QCOMPARE(widget.findTreeItemByPath(QModelIndex(), model + "/a/x.ini"), QModelIndex());
        QCOMPARE(widget.findTreeItemByTitles({"Root", "A", "x"}), file);
        // The titles must name every level from the root down. Leaving out A finds nothing, and
        // neither does an empty list.
        QCOMPARE(widget.findTreeItemByTitles({"Root", "x"}), QModelIndex());
        QCOMPARE(widget.findTreeItemByTitles({}), QModelIndex());
    }

    void collectParameterFilesOrder()
    {
        const QString base = freshFolder("collect");
        const QString model = base + "/MV100";
        // The numbers run against the order of writing: a.ini (1) goes before b.ini (2) and X (1)
        // before Y (2). Z has no descriptor, so the tree would leave it out, yet its file is
        // collected.
        buildTree(model, {"D S 1", "F S/b.ini 2", "F S/a.ini 1", "D S/Y 2", "F S/Y/y.ini",
                          "D S/X 1", "F S/X/x.ini", "X S/Z", "F S/Z/z.ini"});
        ParameterWidget::setParametersBaseDir(base);
        Prompts prompts;
        ParameterWidget widget;
        QStringList relative;
        for (const QString &path : widget.collectParameterFiles(model + "/S"))
            relative << QDir(model).relativeFilePath(path);
        // Own files first, then the sub-folders depth first; a folder without
        // a descriptor still takes part (numberless, so last).
        QCOMPARE(relative, (QStringList{"S/a.ini", "S/b.ini", "S/X/x.ini", "S/Y/y.ini",
                                        "S/Z/z.ini"}));
        // A folder that doesn't exist gives an empty list.
        QVERIFY(widget.collectParameterFiles(model + "/nothing").isEmpty());
    }

    void orderEntriesWithoutFiles()
    {
        // Entries without INI file all count as unnumbered: name order, case ignored.
        const QStringList names{"b", "C", "a"};
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into further macro arguments.
        QCOMPARE(ParameterWidget::orderEntries(names, nullptr), (QStringList{"a", "b", "C"}));
    }

    void d00Addresses()
    {
        // Read below the working folder, not below the tree's base folder.
        const QString dir = "sys/parameters/MV100/D/D00";
        // Covers the kinds of entry the loader meets: an address with and without the 0x prefix,
        // one unknown to the dictionary, text that isn't hexadecimal, an empty entry, and two
        // addresses that first.ini also lists.
        QVERIFY(writeParameterFile(dir + "/second.ini", {}, "2",
                                   {"0x206004", "206005", "0x20FFFF", "zz", "", "0x206006"}));
        QVERIFY(writeParameterFile(dir + "/first.ini", {}, "1", {"0x206006", "0x206004"}));
        QVERIFY(writeFolder(dir, {{"English", "D00"}}));

        const QString base = freshFolder("d00");
        QVERIFY(writeFolder(base + "/MV100", kRootTitles));
        ParameterWidget::setParametersBaseDir(base);
        Prompts prompts;
        ParameterWidget widget;
        QCOMPARE(GVar::instance()->driveModel, QString("MV100"));

        DictFixture::LogCapture log;
        widget.loadD00Addresses();
        // first.ini has number 1 and is read first, giving 206006 and 206004. From second.ini only
        // 206005 is new: the two repeats keep their earlier place, and the unknown, invalid and
        // empty entries add nothing.
        QCOMPARE(widget.d00Addresses, (QList<uint>{0x206006, 0x206004, 0x206005}));
        QVERIFY(log.contains("Address not found in Database: 20FFFF"));
        QVERIFY(log.contains("Invalid address format: zz"));

        // Set directly, without the selector, to a model that has no D00 folder. The second load
        // must empty the list filled by the first, so that no addresses of the previous model
        // remain.
        GVar::instance()->driveModel = "MV300";
        widget.loadD00Addresses();
        QVERIFY(widget.d00Addresses.isEmpty());
        QVERIFY(log.contains("D00 directory not found: ./sys/parameters/MV300/D/D00"));
        // GVar is a single shared instance and cleanup() doesn't touch it, so the model is put
        // back here for the tests that follow.
        GVar::instance()->driveModel = "MV100";
    }

    void modelSelectorSetsTheDriveModel()
    {
        const QString base = freshFolder("models");
        QVERIFY(writeFolder(base + "/MV100", {{"English", "One"}}));
        QVERIFY(writeFolder(base + "/MV200", {{"English", "Two"}}));
        ParameterWidget::setParametersBaseDir(base);
        // Starts with the second model to show that constructing the widget selects the first
        // entry and overwrites the drive model with MV100.
        GVar::instance()->driveModel = "MV200";
        Prompts prompts;
        ParameterWidget widget;
        auto *series = widget.findChild<QComboBox *>("comboBoxSeries");
        QVERIFY(series);
        QCOMPARE(series->count(), 2);
        QCOMPARE(series->itemText(0), QString("MV100"));
        QCOMPARE(series->itemText(1), QString("MV200"));
        QCOMPARE(GVar::instance()->driveModel, QString("MV100"));
        QCOMPARE(dumpTree(widget.treeModel), QString("One"));
        // The checks follow without running the event loop, so the change of index has to update
        // the drive model, the tree and the root path before setCurrentIndex() returns.
        series->setCurrentIndex(1);
        QCOMPARE(GVar::instance()->driveModel, QString("MV200"));
        QCOMPARE(dumpTree(widget.treeModel), QString("Two"));
        QCOMPARE(widget.parametersRootPath(), base + "/MV200");
    }
};

// The .moc include below has to stay: the class uses Q_OBJECT inside a .cpp file, and its
// generated meta-object code, through which Qt Test finds the slots, is compiled in from there.
MV_TEST_MAIN(TestParameterTree)
#include "tst_parametertree.moc"
