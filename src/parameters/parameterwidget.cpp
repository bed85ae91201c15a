/*
 * Builds a tree of parameter folders and ini files, shows the addresses of the chosen file or
 * folder as table rows, and keeps the values of the rows in view up to date. A tree click leads to
 * showParameterFile or showParameterFolder, which read the keys, fill the table and put the
 * visible keys at the front of the poll lists shared through GVar. Values come back through
 * onValueDispatched, wait in the coalescer and reach the cell in showCurrentValue. Names, limits
 * and stored values come from the Dat dictionary. The table, m_rowOfKey and the three subscribed
 * key lists describe the same rows and must change together.
 */
#include "parameterwidget.h"
#include "ui_parameterwidget.h"

#include "borderdelegate.h"
#include "bulkwritepolicy.h"
#include "commsettingdialog.h"
#include "currentvaluedelegate.h"
#include "dat.h"
#include "dataconvert.h"
#include "gvar.h"
#include "lefttorightrundelegate.h"
#include "myinifile.h"
#include "mylinguist.h"
#include "mymessagebox.h"
#include "mysubject.h"
#include "parametercsv.h"
#include "parametertablemodel.h"
#include "rawvalue.h"
#include "selectalllineedit.h"
#include "valuecoalescer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QHideEvent>
#include <QIcon>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QStyle>
#include <QStandardItemModel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

// Every column at least as wide as its header in the current language.
void fitColumnsToHeaders(QTableView *table)
{
    // Columns are widened here and not narrowed: with a header hint of 130, a width of 100 becomes
    // 130 and a width of 200 stays. Hidden columns are passed over, so the key column keeps its
    // state.
    QHeaderView *header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const int needed = header->sectionSizeHint(column);
        if (!table->isColumnHidden(column) && header->sectionSize(column) < needed)
            table->setColumnWidth(column, needed);
    }
}

// Designer's rich text marks every paragraph left to right; the note's
// paragraphs take their direction from their own text instead, so that a
// right-to-left translation reads right to left.
void letParagraphsFollowTheirText(QTextDocument *document)
{
    QTextCursor cursor(document);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        // Blocks already on automatic direction need no edit, so calling this again after a
        // retranslation costs little.
        if (format.layoutDirection() == Qt::LayoutDirectionAuto)
            continue;
        format.setLayoutDirection(Qt::LayoutDirectionAuto);
        // setBlockFormat acts on the block that holds the cursor, so the cursor moves there first.
        // Nothing is selected, which confines the change to this one paragraph.
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

// Set once, by the compare-exchange in instance(). The constructor does not register the widget,
// so one that is built directly is not what instance() returns.
std::atomic<ParameterWidget *> s_instance{nullptr};

// Handed out by reference so that the setter and the getter work on the same string. An empty
// string means that no override is in force.
QString &baseDirOverride()
{
    static QString path;
    return path;
}

// These two words are stored under TreeRole::Kind. Each walk over the tree tells a folder from a
// file by comparing with them, and the kind also decides whether FolderPath or FilePath holds the
// item's path.
const QString kFolder = QStringLiteral("folder");
const QString kFile = QStringLiteral("file");

// One icon object each, shared by every tree item.
const QIcon &folderClosedIcon()
{
    // Built at the first call and not at program start, because an icon should not be created
    // before the application object exists. The same holds for the two icons below.
    static const QIcon icon(QStringLiteral(":/Pictures/folder_close.svg"));
    return icon;
}

const QIcon &folderOpenIcon()
{
    static const QIcon icon(QStringLiteral(":/Pictures/folder_open.svg"));
    return icon;
}

const QIcon &fileIcon()
{
    static const QIcon icon(QStringLiteral(":/Pictures/iniFile.svg"));
    return icon;
}
// Sort number given to an entry without a readable number. It is the largest value toInt can
// return, and it is held in 64 bits so that counting on from it gives 2147483648 and so forth
// instead of overflowing.
constexpr qint64 kNoNumber = 2147483647;

// The first and third colours fill a whole row, for a record without an attribute and for a key
// missing from the dictionary. The second fills just the current-value cell of a read-only
// parameter.
const QColor kNoAttributeBackground(200, 200, 200);
const QColor kReadOnlyBackground(160, 160, 164);
const QColor kUnknownBackground(255, 200, 200);

bool isParameterFileName(const QString &name)
{
    // Compared in lower case, so "A.INI" counts as a parameter file and "PROPERTY.INI" does not.
    // The folder's descriptor would otherwise appear in the tree as a parameter file of its own.
    const QString lower = name.toLower();
    return lower.endsWith(QLatin1String(".ini")) && lower != QLatin1String("property.ini");
}

// Names of the sub-folders of a folder, without "." and "..".
QStringList subFolderNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList parameterFileNames(const QString &folder)
{
    QStringList names;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &name : files) {
        if (isParameterFileName(name))
            names << name;
    }
    return names;
}

QString withHexPrefix(const QString &text)
{
    // "2001" becomes "0x2001", and "0x2001" is returned unchanged.
    return text.startsWith(QLatin1String("0x")) ? text : QStringLiteral("0x") + text;
}

bool recordExists(uint key)
{
    return Dat::instance()->records.contains(key);
}

QFont tableFont()
{
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setPointSize(11);
    return font;
}

} // namespace

ParameterWidget *ParameterWidget::instance()
{
    ParameterWidget *existing = s_instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    // The widget is complete before it is published, so another caller that loads the pointer
    // never sees a half-built one. Two callers may therefore both build a widget. The one whose
    // exchange fails deletes its own and returns the winner, which the failed exchange has left in
    // expected.
    auto *created = new ParameterWidget(nullptr);
    ParameterWidget *expected = nullptr;
    if (s_instance.compare_exchange_strong(expected, created, std::memory_order_acq_rel))
        return created;
    delete created;
    return expected;
}

void ParameterWidget::installHooks()
{
    // instance() runs when the port opens, not when the hook is installed. If no widget exists by
    // then, opening the port creates it.
    CommSettingDialog::setPortOpenedHook([]() { ParameterWidget::instance()->clearCurrentValues(); });
}

void ParameterWidget::setParametersBaseDir(const QString &path)
{
    // The path is just stored. A tree that is already loaded keeps its content until the next
    // loadParameterTree, and the constructor runs the first one, so the path has to be set before
    // the first instance() call to apply from the start.
    baseDirOverride() = path;
}

QString ParameterWidget::parametersBaseDir()
{
    if (!baseDirOverride().isEmpty())
        return baseDirOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sys/parameters");
}

ParameterWidget::ParameterWidget(QWidget *parent)
    : QWidget(parent),
      treeModel(new QStandardItemModel(this)),
      tableModel(new ParameterTableModel(this)),
      currentValueDelegate(new CurrentValueDelegate(this)),
      ui(new Ui::ParameterWidget)
{
    // The order of these calls matters. setupUi creates the widgets that the rest use. initTable
    // attaches the models, which gives the table the selection model that initConnections connects
    // to. initConnections creates the value coalescer, which loadParameterTree needs as soon as it
    // shows a stored value.
    ui->setupUi(this);
    letParagraphsFollowTheirText(ui->textBrowserAddressNote->document());
    initTable();
    initConnections();
    // Taken from the real state at start, so that the first change signal is compared with what
    // was true before it. onConnectionChanged greys the values only on a step from connected to
    // not connected.
    m_wasConnected = CommSettingDialog::instance()->connectionState == ConnectionState::Connected;
    loadParameterTree();

    // A reference, so the shared list itself is changed. Each key goes to the front if the list
    // lacks it: when both are missing, the list afterwards starts with F01_22, then F01_15.
    QList<uint> &monitor = GVar::instance()->monitorAddrList;
    if (!monitor.contains(DriveKey::F01_15))
        monitor.prepend(DriveKey::F01_15);
    if (!monitor.contains(DriveKey::F01_22))
        monitor.prepend(DriveKey::F01_22);
}

ParameterWidget::~ParameterWidget()
{
    // Done while ui is still valid, because eventFilter reads ui and the next line deletes it. ui
    // holds just pointers; the widgets are children of this one and are destroyed by the base
    // class afterwards.
    ui->tableViewParameters->viewport()->removeEventFilter(this);
    delete ui;
}

// ---------------------------------------------------------------------------
// Sibling order and the parameter tree

QStringList ParameterWidget::orderEntries(const QStringList &names,
                                          const std::function<QString(const QString &)> &iniPath)
{
    QStringList sorted = names;
    // Names are ordered without regard to case first. Names that differ in case alone are then
    // compared exactly, so "B" comes before "b" and the result does not depend on the order the
    // directory was listed in.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        const int byLower = QString::compare(a.toLower(), b.toLower());
        return byLower != 0 ? byLower < 0 : a < b;
    });

    // 64-bit numbers: the search for a free number never wraps, so entries
    // without one follow every numbered entry, in name order.
    QSet<qint64> taken;
    QList<QPair<qint64, int>> numbered;
    for (int i = 0; i < sorted.size(); ++i) {
        qint64 number = kNoNumber;
        const QString path = iniPath ? iniPath(sorted.at(i)) : QString();
        // An empty path, as for a folder without a descriptor, leaves the entry unnumbered, and so
        // does a text that is not a whole number.
        if (!path.isEmpty()) {
            bool ok = false;
            const int value =
                readIniValue(path, QStringLiteral("Number/Number")).trimmed().toInt(&ok);
            if (ok)
                number = value;
        }
        // A number already in use is counted up to the next free one. With a, b and c numbered 1,
        // 1 and 2, a takes 1, b finds 1 taken and gets 2, and c finds 2 taken and gets 3, so the
        // order is a, b, c. Entries are visited in name order, so the earlier name keeps the
        // contested number.
        while (taken.contains(number))
            ++number;
        taken.insert(number);
        numbered.append(qMakePair(number, i));
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const QPair<qint64, int> &a, const QPair<qint64, int> &b) {
                         return a.first < b.first;
                     });
    QStringList ordered;
    for (const auto &entry : numbered)
        ordered << sorted.at(entry.second);
    return ordered;
}

QString ParameterWidget::propertyFilePath(const QString &folderPath)
{
    // The usual spelling is tried first, so it wins when a folder holds several spellings and no
    // listing is needed in the common case. Otherwise the first match in name order is taken. An
    // empty result means no descriptor: loadTreeFolder then refuses the folder, and orderEntries
    // treats it as unnumbered.
    const QString exact = folderPath + QStringLiteral("/Property.ini");
    if (QFileInfo(exact).isFile())
        return exact;
    // File names on this system are case-sensitive; the descriptor may come
    // in any letter case.
    const QStringList files = QDir(folderPath).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : files) {
        if (name.toLower() == QLatin1String("property.ini"))
            return folderPath + QLatin1Char('/') + name;
    }
    return QString();
}

QString ParameterWidget::parametersRootPath() const
{
    return parametersBaseDir() + QLatin1Char('/') + ui->comboBoxSeries->currentText();
}

QString ParameterWidget::languageKey()
{
    const QString language = MyLinguist::instance()->currentLanguage();
    // Both Chinese settings read the same ini key. A language that is neither Chinese nor in the
    // list below reads the English one. Callers append the result to "Name/" to look up a title.
    if (language == LanguageKey::Chinese || language == LanguageKey::TraditionalChinese)
        return LanguageKey::Chinese;
    static const QStringList own{LanguageKey::French,  LanguageKey::German,  LanguageKey::Russian,
                                 LanguageKey::Spanish, LanguageKey::Portuguese, LanguageKey::Turkish,
                                 LanguageKey::Hindi,   LanguageKey::Korean,  LanguageKey::Japanese,
                                 LanguageKey::Arabic};
    return own.contains(language) ? language : LanguageKey::English;
}

void ParameterWidget::loadParameterTree()
{
    // The model, the dictionary and the table are renewed before the tree. Rows shown at the end
    // of this function take their texts from Dat's records, and resetView withdraws the old rows'
    // keys from the poll lists. Both early returns below thus leave an empty tree and an empty
    // table, not the former model's content.
    GVar::instance()->driveModel = ui->comboBoxSeries->currentText();
    Dat::instance()->init();
    resetView();
    treeModel->clear();

    const QString root = parametersRootPath();
    if (!QFileInfo(root).isDir()) {
        MyMessageBox::warning(this, tr("Warning"),
                                  tr("Parameters directory not found: %1").arg(root));
        return;
    }
    const QString property = propertyFilePath(root);
    if (property.isEmpty()) {
        MyMessageBox::warning(
            this, tr("Warning"),
            tr("Root Property.ini file not found or invalid: %1").arg(root + "/Property.ini"));
        return;
    }

    QString title = readIniValue(property, QStringLiteral("Name/") + languageKey());
    // The root needs a title in any case, since the whole tree hangs from it, so a missing name is
    // replaced by a built-in text. Sub-folders are stricter: loadTreeFolder leaves out a folder
    // without a name.
    if (title.isEmpty()) {
        const QString language = MyLinguist::instance()->currentLanguage();
        if (language == LanguageKey::Chinese)
            title = QStringLiteral("参数列表");
        else if (language == LanguageKey::French)
            title = QStringLiteral("Liste des paramètres");
        else if (language == LanguageKey::German)
            title = QStringLiteral("Parameterliste");
        else if (language == LanguageKey::Russian)
            title = QStringLiteral("Список параметров");
        else
            title = QStringLiteral("Parameter List");
    }

    auto *rootItem = new QStandardItem(title);
    rootItem->setIcon(folderClosedIcon());
    rootItem->setData(kFolder, TreeRole::Kind);
    rootItem->setData(root, TreeRole::FolderPath);
    treeModel->appendRow(rootItem);

    const QStringList folders = orderEntries(subFolderNames(root), [&root](const QString &name) {
        return propertyFilePath(root + QLatin1Char('/') + name);
    });
    // The result is not needed: a folder that cannot be loaded has shown its own warning and is
    // simply absent. Parameter files lying directly in the root get no tree item of their own, but
    // the root's folder view lists them through collectParameterFiles.
    for (const QString &name : folders)
        loadTreeFolder(QFileInfo(root + QLatin1Char('/') + name).absoluteFilePath(), rootItem);

    ui->treeViewParameter->expandToDepth(0);
    fitTreePane();

    // Clearing the model made earlier indexes useless, so the former choice is found again by its
    // path, which is plain text. If the new tree lacks that path, as after a change of model, the
    // root item is chosen, and with it the folder view of the whole model.
    QModelIndex target;
    if (!lastShownPath.isEmpty())
        target = findTreeItemByPath(QModelIndex(), lastShownPath);
    if (!target.isValid())
        target = treeModel->index(0, 0);
    if (target.isValid()) {
        ui->treeViewParameter->setCurrentIndex(target);
        ui->treeViewParameter->selectionModel()->select(target,
                                                        QItemSelectionModel::ClearAndSelect);
        // Setting the current index does not emit clicked, so the handler that fills the table is
        // called directly.
        onTreeItemClicked(target);
    }
}

// The window may be taller than the work area that shows it, and then the
// tree's sideways scroll bar is out of sight: the pane is made wide enough for
// its longest group name, folded or not, up to a third of a 1366-pixel screen.
void ParameterWidget::fitTreePane()
{
    QTreeView *tree = ui->treeViewParameter;
    const QAbstractItemView *view = tree;
    int widest = 0;
    // Each level is visited through a queue, starting from the invisible root at depth 0. Asking
    // the column for its width would count just the items currently unfolded.
    QList<QPair<QModelIndex, int>> pending{{QModelIndex(), 0}};
    while (!pending.isEmpty()) {
        const QPair<QModelIndex, int> parent = pending.takeFirst();
        for (int row = 0; row < treeModel->rowCount(parent.first); ++row) {
            const QModelIndex index = treeModel->index(row, 0, parent.first);
            const int depth = parent.second + 1;
            // A title at depth 3 starts three indentation steps in: with an indentation of 12 and
            // a hint of 180, the item needs 36 + 180 = 216 pixels.
            widest = qMax(widest, tree->indentation() * depth + view->sizeHintForIndex(index).width());
            pending.append({index, depth});
        }
    }
    const int needed = widest + 2 * tree->frameWidth()
                       + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    // The pane's own minimum rules the splitter, not its layout's.
    QWidget *pane = ui->widgetLeft;
    const QMargins margins = pane->layout()->contentsMargins();
    // The content share is capped at 450 and the pane gets at least 200. A need of 600 gives 450
    // plus the margins, and a need of 120 gives 200 as long as the margins add no more than 80.
    pane->setMinimumWidth(qMax(200, qMin(needed, 450) + margins.left() + margins.right()));
}

QStandardItem *ParameterWidget::loadTreeFolder(QString folderPath, QStandardItem *parentItem)
{
    if (!QFileInfo(folderPath).isDir())
        return nullptr;
    // The descriptor and the title are checked before an item is created and before the recursion
    // starts. A folder that fails either check is therefore left out of the tree together with
    // everything below it, and nothing half-built has to be removed.
    const QString property = propertyFilePath(folderPath);
    if (property.isEmpty()) {
        MyMessageBox::warning(this, tr("Warning"),
                                  tr("Property.ini file not found in directory: %1")
                                      .arg(folderPath));
        return nullptr;
    }
    const QString language = languageKey();
    const QString title = readIniValue(property, QStringLiteral("Name/") + language);
    if (title.isEmpty()) {
        MyMessageBox::warning(this, tr("Warning"),
                                  tr("Name key is empty in file: %1").arg(property));
        return nullptr;
    }

    auto *item = new QStandardItem(title);
    item->setIcon(folderClosedIcon());
    item->setData(kFolder, TreeRole::Kind);
    item->setData(folderPath, TreeRole::FolderPath);
    // Once appended, the item belongs to the model. A null parent puts it on the top level.
    if (parentItem)
        parentItem->appendRow(item);
    else
        treeModel->appendRow(item);

    const QStringList folders =
        orderEntries(subFolderNames(folderPath), [&folderPath](const QString &name) {
            return propertyFilePath(folderPath + QLatin1Char('/') + name);
        });
    // Absolute paths are stored because findTreeItemByPath compares them as plain text with
    // lastShownPath. The same folder written in another way would not be found. Sub-folders are
    // appended before the files, so they stand above them in the tree.
    for (const QString &name : folders)
        loadTreeFolder(QFileInfo(folderPath + QLatin1Char('/') + name).absoluteFilePath(), item);

    const QStringList files =
        orderEntries(parameterFileNames(folderPath), [&folderPath](const QString &name) {
            return folderPath + QLatin1Char('/') + name;
        });
    for (const QString &name : files) {
        const QFileInfo info(folderPath + QLatin1Char('/') + name);
        const QString path = info.absoluteFilePath();
        QString fileTitle = info.completeBaseName();
        // The title from the file is used when it has both a Chinese and an English name.
        // Otherwise the item keeps the file name without its last suffix: "pump.v2.ini" is shown
        // as "pump.v2".
        if (!readIniValue(path, QStringLiteral("Name/Chinese")).isEmpty()
            && !readIniValue(path, QStringLiteral("Name/English")).isEmpty())
            fileTitle = readIniValue(path, QStringLiteral("Name/") + language);
        auto *fileItem = new QStandardItem(fileTitle);
        fileItem->setIcon(fileIcon());
        fileItem->setData(kFile, TreeRole::Kind);
        fileItem->setData(path, TreeRole::FilePath);
        item->appendRow(fileItem);
    }
    return item;
}

void ParameterWidget::onTreeItemClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    QStandardItem *item = treeModel->itemFromIndex(index);
    if (!item)
        return;
    // Selected here as well, so that the highlighted item and the table agree when the call does
    // not come from a mouse click.
    ui->treeViewParameter->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    const QString kind = item->data(TreeRole::Kind).toString();
    if (kind == kFile) {
        const QString path = item->data(TreeRole::FilePath).toString();
        if (!path.isEmpty())
            showParameterFile(path);
    } else if (kind == kFolder) {
        const QString path = item->data(TreeRole::FolderPath).toString();
        if (!path.isEmpty())
            showParameterFolder(path);
    }
}

void ParameterWidget::updateFolderIcon(QModelIndex index)
{
    if (!index.isValid())
        return;
    QStandardItem *item = treeModel->itemFromIndex(index);
    if (!item)
        return;
    if (item->data(TreeRole::Kind).toString() != kFolder && !item->hasChildren())
        return;
    // The state is read from the view instead of being passed in, so one slot serves both the
    // expanded and the collapsed signal. restoreTreeState and changeLanguage also call it directly
    // after they expand an item.
    item->setIcon(ui->treeViewParameter->isExpanded(index) ? folderOpenIcon()
                                                           : folderClosedIcon());
}

QModelIndex ParameterWidget::findTreeItemByPath(const QModelIndex &parent,
                                                const QString &path) const
{
    const int rows = treeModel->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = treeModel->index(r, 0, parent);
        const QString kind = index.data(TreeRole::Kind).toString();
        if (kind == kFile && index.data(TreeRole::FilePath).toString() == path)
            return index;
        if (kind == kFolder && index.data(TreeRole::FolderPath).toString() == path)
            return index;
        // The search goes depth first and enters folders alone. An invalid index, returned when no
        // item has the path, is what makes loadParameterTree fall back to the root.
        if (kind == kFolder && treeModel->hasChildren(index)) {
            const QModelIndex found = findTreeItemByPath(index, path);
            if (found.isValid())
                return found;
        }
    }
    return QModelIndex();
}

QModelIndex ParameterWidget::findTreeItemByTitles(const QStringList &titles) const
{
    if (titles.isEmpty())
        return QModelIndex();
    // A std::function, because the lambda has to call itself. depth is the position in titles: for
    // {"Parameter List", "D", "D00"}, "D" is looked for just below an item titled "Parameter
    // List". When a matching branch leads nowhere, the loop goes on with the next sibling, so two
    // folders with the same title are both tried.
    std::function<QModelIndex(const QModelIndex &, int)> search =
        [&](const QModelIndex &parent, int depth) -> QModelIndex {
        const int rows = treeModel->rowCount(parent);
        for (int r = 0; r < rows; ++r) {
            const QModelIndex index = treeModel->index(r, 0, parent);
            if (index.data(Qt::DisplayRole).toString() != titles.at(depth))
                continue;
            if (depth == titles.size() - 1)
                return index;
            // A file has nothing below it, so it can match the last title and no earlier one.
            if (index.data(TreeRole::Kind).toString() == kFile)
                continue;
            if (treeModel->hasChildren(index)) {
                const QModelIndex found = search(index, depth + 1);
                if (found.isValid())
                    return found;
            }
        }
        return QModelIndex();
    };
    return search(QModelIndex(), 0);
}

QString ParameterWidget::treeItemKey(const QStandardItem *item) const
{
    // The title follows the path after a separator, so that restoreTreeState can cut it out again
    // with titlePart. Both sides have to keep the same "||".
    return item->data(TreeRole::FolderPath).toString() + QStringLiteral("||") + item->text();
}

void ParameterWidget::saveTreeState(const QModelIndex &parent, const QStringList &keyPath,
                                    QList<QPair<int, QStringList>> &expanded) const
{
    const int rows = treeModel->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = treeModel->index(r, 0, parent);
        const QStandardItem *item = treeModel->itemFromIndex(index);
        if (!item || item->data(TreeRole::Kind).toString() == kFile)
            continue;
        const QStringList path = keyPath + QStringList{treeItemKey(item)};
        // The number stored with each record is the depth, 1 for a top-level item. The call below
        // is made for folded folders too, so a folder left open inside a folded one is remembered
        // as well.
        if (ui->treeViewParameter->isExpanded(index))
            expanded.append(qMakePair(int(path.size()), path));
        if (item->hasChildren())
            saveTreeState(index, path, expanded);
    }
}

void ParameterWidget::restoreTreeState(const QModelIndex &parent, const QStringList &keyPath,
                                       const QList<QPair<int, QStringList>> &expanded)
{
    // Only the outermost call has an invalid parent, so the tree is opened to its first level once
    // and not again for each sub-folder.
    if (!parent.isValid())
        ui->treeViewParameter->expandToDepth(0);
    auto titlePart = [](const QString &key) {
        const int split = key.indexOf(QStringLiteral("||"));
        return split < 0 ? QString() : key.mid(split + 2);
    };
    const int rows = treeModel->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = treeModel->index(r, 0, parent);
        const QStandardItem *item = treeModel->itemFromIndex(index);
        if (!item || item->data(TreeRole::Kind).toString() == kFile)
            continue;
        const QString key = treeItemKey(item);
        const QStringList path = keyPath + QStringList{key};
        const QString title = titlePart(key);
        for (const auto &record : expanded) {
            // A record can match just at its own depth: a folder on the second level is compared
            // with records that hold two keys.
            if (record.first != path.size() || record.second.isEmpty())
                continue;
            const QString recorded = titlePart(record.second.last());
            const bool match =
                recorded == title
                || (!recorded.isEmpty() && !title.isEmpty()
                    && recorded.endsWith(title.right(title.size() / 2)));
            if (match) {
                ui->treeViewParameter->expand(index);
                updateFolderIcon(index);
                break;
            }
        }
        if (item->hasChildren())
            restoreTreeState(index, path, expanded);
    }
}

void ParameterWidget::loadD00Addresses()
{
    d00Addresses.clear();
    const QString dir =
        QStringLiteral("./sys/parameters/%1/D/D00").arg(GVar::instance()->driveModel);
    if (!QFileInfo(dir).isDir()) {
        qDebug().noquote() << "D00 directory not found:" << dir;
        return;
    }
    const QStringList files = orderEntries(parameterFileNames(dir), [&dir](const QString &name) {
        return dir + QLatin1Char('/') + name;
    });
    for (const QString &name : files) {
        for (const FileKey &entry : readFileKeys(dir + QLatin1Char('/') + name)) {
            const uint key = entry.key;
            if (!recordExists(key)) {
                qDebug().noquote() << "Address not found in Database:"
                                   << QString::number(key, 16).toUpper();
                continue;
            }
            // A key listed several times keeps its first place, so the list follows the order of
            // the files and of the entries in them. Keys without a dictionary record have been
            // dropped above.
            if (!d00Addresses.contains(key))
                d00Addresses.append(key);
        }
    }
}

QStringList ParameterWidget::collectParameterFiles(QString folder) const
{
    QStringList result;
    if (!QFileInfo(folder).isDir())
        return result;
    // The folder's own files come first, then those of each sub-folder, with siblings ordered as
    // in the tree. The order has an effect: in showParameterFolder, a key that occurs in several
    // files gets its row from the earliest one.
    const QStringList files = orderEntries(parameterFileNames(folder), [&folder](const QString &name) {
        return folder + QLatin1Char('/') + name;
    });
    for (const QString &name : files)
        result << QFileInfo(folder + QLatin1Char('/') + name).absoluteFilePath();
    const QStringList folders = orderEntries(subFolderNames(folder), [&folder](const QString &name) {
        return propertyFilePath(folder + QLatin1Char('/') + name);
    });
    for (const QString &name : folders)
        result << collectParameterFiles(QFileInfo(folder + QLatin1Char('/') + name).absoluteFilePath());
    return result;
}

// ---------------------------------------------------------------------------
// Window set-up

static QStringList headerLabels()
{
    // The labels are assigned by position, so their order has to match the ParameterColumn values.
    // They are translated at each call, which lets retranslateTexts set them again in the new
    // language.
    return {ParameterWidget::tr("Func Code"),     ParameterWidget::tr("Address"),
            ParameterWidget::tr("Name"),          ParameterWidget::tr("Current Value"),
            ParameterWidget::tr("Unit"),          ParameterWidget::tr("Default Value"),
            ParameterWidget::tr("Min Value"),     ParameterWidget::tr("Max Value"),
            ParameterWidget::tr("Adjustable Properties"), ParameterWidget::tr("Display Base"),
            ParameterWidget::tr("Modbus Address")};
}

void ParameterWidget::initTable()
{
    ui->splitterMain->setStretchFactor(0, 3);
    ui->splitterMain->setStretchFactor(1, 8);
    ui->splitterMain->setStretchFactor(2, 3);
    ui->toolButtonCompare->setCheckable(true);
    ui->checkBoxCustom->setToolTip(tr("The function codes that are selected and modified later "
                                      "will be stored in the EEprom"));

    MyTableView *table = ui->tableViewParameters;
    // Set before the model is attached, because this makes sure that the columns exist. Hiding the
    // address column below needs its section in the header.
    tableModel->setHorizontalHeaderLabels(headerLabels());
    table->setModel(tableModel);
    table->setRowMoveEnabled(false);
    // Limits such as "-200.0" keep their sign in front in a right-to-left
    // table.
    table->setItemDelegate(new LeftToRightRunDelegate(table));
    // A column's own delegate goes before the table's delegate, so the current-value column keeps
    // its editor and drop-down whatever delegate the other columns have.
    table->setItemDelegateForColumn(ParameterColumn::CurrentValue, currentValueDelegate);
    table->setFont(tableFont());
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setDefaultSectionSize(100);
    table->horizontalHeader()->setStretchLastSection(true);
    // Hidden but essential: its cell carries the row's key under ParameterRole::Key. Value
    // display, comparison, comments and polling all get from a row to its parameter through this
    // cell.
    table->setColumnHidden(ParameterColumn::Address, true);
    table->verticalHeader()->setVisible(true);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                           | QAbstractItemView::EditKeyPressed);
    // Rows that come into view by a resize are polled as well as those that
    // come by scrolling.
    table->viewport()->installEventFilter(this);

    QTreeView *tree = ui->treeViewParameter;
    tree->setModel(treeModel);
    tree->setHeaderHidden(true);
    tree->setAnimated(true);
    tree->setIndentation(12);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A group name is read whole: the one column is as wide as its longest
    // shown item, and a narrower pane scrolls sideways instead of eliding.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    ui->toolButtonExport->setEnabled(true);
}

void ParameterWidget::initConnections()
{
    connect(ui->toolButtonImport, &QAbstractButton::clicked, this,
            &ParameterWidget::onToolButtonImportClicked);
    connect(ui->toolButtonExport, &QAbstractButton::clicked, this,
            &ParameterWidget::onToolButtonExportClicked);
    connect(ui->toolButtonCompare, &QAbstractButton::clicked, this,
            &ParameterWidget::onToolButtonCompareClicked);
    connect(ui->toolButtonSearch, &QAbstractButton::clicked, this,
            &ParameterWidget::onToolButtonSearchClicked);
    connect(ui->toolButtonPermission, &QAbstractButton::clicked, this,
            &ParameterWidget::onToolButtonPermissionClicked);
    connect(ui->toolButtonWriteAll, &QAbstractButton::clicked, this,
            &ParameterWidget::onToolButtonWriteAllClicked);
    connect(ui->checkBoxCustom, &QCheckBox::stateChanged, this,
            &ParameterWidget::onCheckBoxEEPROMStateChanged);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this,
            &ParameterWidget::changeLanguage);
    connect(CommSettingDialog::instance(), &CommSettingDialog::sigConnectionChanged, this,
            &ParameterWidget::onConnectionChanged);
    connect(ui->treeViewParameter, &QAbstractItemView::clicked, this,
            &ParameterWidget::onTreeItemClicked);
    // The selection model belongs to the model set in initTable. Setting another model on the
    // table later would give it a new one, and this connection would no longer report selections.
    connect(ui->tableViewParameters->selectionModel(), &QItemSelectionModel::selectionChanged,
            this, &ParameterWidget::onTableRowSelected);
    connect(ui->tableViewParameters, &QAbstractItemView::clicked, this,
            &ParameterWidget::onTableClicked);
    connect(ui->treeViewParameter, &QTreeView::expanded, this, &ParameterWidget::updateFolderIcon);
    connect(ui->treeViewParameter, &QTreeView::collapsed, this, &ParameterWidget::updateFolderIcon);
    // The dictionary stores each value (error flag, limits) before the table
    // shows it, so it must be connected first.
    Dat::instance();
    // The lock is taken inside this callback because showCurrentValue does not take it itself. The
    // success flag is ignored here, since the colour of a failed read comes from the ReadError
    // flag in the dictionary record.
    m_valueCoalescer = new ValueCoalescer(
        [this](uint key, const QString &text, bool) {
            MySpinLockGuard guard(&GVar::instance()->spinLock);
            showCurrentValue(key, text);
        },
        this);
    connect(MySubject::instance(), &MySubject::sigUpdateData, this,
            &ParameterWidget::onValueDispatched, Qt::UniqueConnection);
    // An edit committed into a cell is newer than any read still waiting.
    connect(tableModel, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
        // The signal also fires when showCurrentValue writes a cell. m_showingValue is true during
        // that write, so a displayed reading is not mistaken for an edit by the user.
        if (m_showingValue || !item || item->column() != ParameterColumn::CurrentValue)
            return;
        if (const QStandardItem *keyItem = tableModel->item(item->row(), ParameterColumn::Address))
            m_valueCoalescer->forget(keyItem->data(ParameterRole::Key).toUInt());
    });
    // Scrolling changes which rows are in view, so the poll lists are rebuilt for the new range.
    connect(ui->tableViewParameters->verticalScrollBar(), &QAbstractSlider::valueChanged, this,
            [this]() { subscribeVisibleRows(); });
    // Fires for a choice by the user and for the one made by followDriveModel alike, so neither
    // has to reload the tree itself.
    connect(ui->comboBoxSeries, &QComboBox::currentTextChanged, this,
            [this]() { loadParameterTree(); });
}

void ParameterWidget::onConnectionChanged()
{
    const bool connected =
        CommSettingDialog::instance()->connectionState == ConnectionState::Connected;
    // followDriveModel locks the selector once a drive has reported its model. Without a
    // connection the user may choose freely again.
    if (!connected)
        ui->comboBoxSeries->setEnabled(true);
    // The signal can also come without a change of state, as followDriveModel emits it, so the old
    // state is compared with the new one. On a real loss the last values stay readable in grey,
    // and m_valuesNotLive keeps values shown later grey too, until clearCurrentValues resets it.
    if (m_wasConnected && !connected) {
        m_valueCoalescer->clear();
        m_valuesNotLive = true;
        const QColor grey(Qt::gray);
        for (int r = 0; r < tableModel->rowCount(); ++r) {
            if (QStandardItem *cell = tableModel->item(r, ParameterColumn::CurrentValue))
                cell->setForeground(grey);
        }
    }
    m_wasConnected = connected;
}

void ParameterWidget::onCheckBoxEEPROMStateChanged(int state)
{
    GVar::instance()->eepromSave = (state == Qt::Checked);
}

void ParameterWidget::onToolButtonSearchClicked()
{
    MyMessageBox::information(this, tr("Search"),
                                  tr("Search parameters function will be implemented."));
}

void ParameterWidget::onToolButtonPermissionClicked()
{
    MyMessageBox::information(this, tr("Permission"),
                                  tr("Permission settings function will be implemented."));
}

void ParameterWidget::retranslateTexts()
{
    // The model selector's item texts are set again too; that must not
    // rebuild the tree a second time.
    const bool blocked = ui->comboBoxSeries->blockSignals(true);
    // The form's own title is a placeholder; the window that hosts this one
    // gives it its translated title, which must survive.
    const QString title = windowTitle();
    ui->retranslateUi(this);
    setWindowTitle(title);
    ui->comboBoxSeries->blockSignals(blocked);
    ui->checkBoxCustom->setToolTip(tr("The function codes that are selected and modified later "
                                      "will be stored in the EEprom"));
    tableModel->setHorizontalHeaderLabels(headerLabels());
    // The new language may have longer headers. Columns grow to fit them, and widths the user has
    // enlarged are kept.
    fitColumnsToHeaders(ui->tableViewParameters);
    // retranslateUi sets the note's rich text again, with its fixed paragraph directions, so they
    // have to be changed back to automatic after each translation.
    letParagraphsFollowTheirText(ui->textBrowserAddressNote->document());
}

void ParameterWidget::changeLanguage()
{
    QList<QPair<int, QStringList>> expanded;
    // Saved first, because loadParameterTree clears the tree and with it the expanded state. The
    // selected row is remembered as a number for the same reason: its items are replaced when the
    // table is filled again.
    saveTreeState(QModelIndex(), QStringList(), expanded);

    int selectedRow = -1;
    const QModelIndexList selectedRows =
        ui->tableViewParameters->selectionModel()->selectedRows();
    if (!selectedRows.isEmpty())
        selectedRow = selectedRows.first().row();

    retranslateTexts();
    loadParameterTree();
    restoreTreeState(QModelIndex(), QStringList(), expanded);

    QTreeView *tree = ui->treeViewParameter;
    // The item shown may lie in a folder that was not recorded as open. Opening its ancestors up
    // to the top makes it visible in the new tree.
    for (QModelIndex ancestor = tree->currentIndex().parent(); ancestor.isValid();
         ancestor = ancestor.parent()) {
        tree->expand(ancestor);
        updateFolderIcon(ancestor);
    }

    // The reload may have ended on another view with fewer rows, so the remembered number is
    // checked before it is used.
    if (selectedRow >= 0 && selectedRow < tableModel->rowCount()) {
        MyTableView *table = ui->tableViewParameters;
        const QModelIndex first = tableModel->index(selectedRow, 0);
        const QItemSelection selection(first,
                                       tableModel->index(selectedRow, tableModel->columnCount() - 1));
        table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        table->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        // Called directly, so that the comment is renewed in the new language even if the
        // selection model reports no change.
        onTableRowSelected(selection, QItemSelection());
        table->scrollTo(first, QAbstractItemView::EnsureVisible);
    }
}

// ---------------------------------------------------------------------------
// Table content

QStringList ParameterWidget::addressEntries(const QString &path)
{
    // One reading of the file for the whole group: a read per entry made a
    // folder view of a model's 2,000 parameters take a third of a second.
    const QHash<QString, QString> address = readIniGroup(path, QStringLiteral("Address"));
    QStringList entries;
    // The entries are expected to be numbered from 1 up to the size of the group. With three
    // entries, "1", "2" and "3" are looked up, and one with an empty value is left out. Looking
    // them up by number also gives a fixed order, which the hash itself does not have.
    const int count = address.size();
    for (int i = 1; i <= count; ++i) {
        const QString value = address.value(QString::number(i));
        if (!value.isEmpty())
            entries << value;
    }
    return entries;
}

QList<ParameterWidget::FileKey> ParameterWidget::readFileKeys(const QString &path) const
{
    QList<FileKey> keys;
    for (const QString &value : addressEntries(path)) {
        uint key = 0;
        if (!DataConvert::parseHexKey(value, &key)) {
            qDebug().noquote() << "Invalid address format:" << value;
            continue;
        }
        // The original text is kept beside the number, because the table shows the address as the
        // file spells it. Repeated keys and keys unknown to the dictionary stay in the list; the
        // callers decide about them.
        keys.append(FileKey{key, value});
    }
    return keys;
}

QList<QStandardItem *> ParameterWidget::makeParameterRow(uint key, const QString &addressText) const
{
    QList<QStandardItem *> items;
    items.reserve(ParameterColumn::Count);
    // Each cell starts out locked, and the last step unlocks the current value of a writable
    // parameter. Until the row is handed to a model, the items belong to the caller, who must pass
    // them on or delete them.
    for (int c = 0; c < ParameterColumn::Count; ++c) {
        auto *item = new QStandardItem;
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(false);
        item->setData(false, ParameterRole::Editable);
        items << item;
    }
    auto setText = [&items](int column, const QString &text) {
        items[column]->setText(text);
        items[column]->setToolTip(text);
    };
    auto setBackground = [&items](const QColor &color) {
        for (QStandardItem *item : items)
            item->setBackground(color);
    };

    // Stored before the dictionary is asked, so that a row with an unknown key still carries its
    // address and can be traced.
    setText(ParameterColumn::Address, addressText);
    items[ParameterColumn::Address]->setData(key, ParameterRole::Key);

    const Dat *dat = Dat::instance();
    const auto it = dat->records.constFind(key);
    if (it == dat->records.constEnd()) {
        setText(ParameterColumn::Name, tr("Unknown Parameter"));
        setBackground(kUnknownBackground);
        return items;
    }

    const DatRecord &record = it.value();
    setText(ParameterColumn::FuncCode, record.FuncCode);
    setText(ParameterColumn::Name, dat->localizedName(key));
    setText(ParameterColumn::Unit, record.Unit);
    setText(ParameterColumn::DefaultValue, record.Default);
    setText(ParameterColumn::MinValue, record.Min);
    setText(ParameterColumn::MaxValue, record.Max);
    setText(ParameterColumn::AdjustableProperties, dat->localizedAdjustability(key));
    setText(ParameterColumn::DisplayBase, record.DisplayBase);
    setText(ParameterColumn::ModbusAddress,
            record.Modbus.isEmpty() ? QString() : withHexPrefix(record.Modbus));

    const QStringList options = dat->localizedOptions(key);
    if (!options.isEmpty()) {
        items[ParameterColumn::CurrentValue]->setData(true, ParameterRole::HasOptions);
        items[ParameterColumn::CurrentValue]->setData(options, ParameterRole::Options);
    }

    // A record without an attribute greys the whole row, "R" marks just the value cell, and "RW"
    // makes that cell editable. With any other attribute the row stays plain and locked. The
    // Editable role repeats the item's own flag for onTableClicked.
    if (record.Attribute.isEmpty()) {
        setBackground(kNoAttributeBackground);
    } else if (record.Attribute == QLatin1String("R")) {
        items[ParameterColumn::CurrentValue]->setBackground(kReadOnlyBackground);
    } else if (record.Attribute == QLatin1String("RW")) {
        items[ParameterColumn::CurrentValue]->setEditable(true);
        items[ParameterColumn::CurrentValue]->setData(true, ParameterRole::Editable);
    }
    return items;
}

void ParameterWidget::addParameterRow(int row, uint key, QString addressText)
{
    const QList<QStandardItem *> items = makeParameterRow(key, addressText);
    for (int c = 0; c < items.size(); ++c)
        tableModel->setItem(row, c, items.at(c));
    // When a key stands in several rows, the map keeps the topmost: for rows 4 and 9 it holds 4,
    // in whichever order they are added.
    const auto it = m_rowOfKey.constFind(key);
    if (it == m_rowOfKey.constEnd() || it.value() > row)
        m_rowOfKey.insert(key, row);
}

void ParameterWidget::fillTable(const QList<FileKey> &keys)
{
    // Every row of a key shows the text of its first entry.
    QHash<uint, QString> firstText;
    for (const FileKey &entry : keys) {
        if (!firstText.contains(entry.key))
            firstText.insert(entry.key, withHexPrefix(entry.text));
    }
    QList<QList<QStandardItem *>> rows;
    rows.reserve(keys.size());
    m_rowOfKey.clear();
    for (const FileKey &entry : keys) {
        // The row is appended afterwards, so rows.size() is the index this entry is about to get.
        // A repeated key keeps its first row, the same rule as in addParameterRow.
        if (!m_rowOfKey.contains(entry.key))
            m_rowOfKey.insert(entry.key, rows.size());
        rows.append(makeParameterRow(entry.key, firstText.value(entry.key)));
    }
    // The model owns the items from here on. The pointers in rows remain usable below just because
    // the model still holds these same items.
    tableModel->setRows(rows);

    // Names and adjustability texts are the long cells: at the default width
    // they show one word. Fitted to the rows in view and their headers.
    MyTableView *table = ui->tableViewParameters;
    table->horizontalHeader()->setResizeContentsPrecision(0);
    for (int column : {int(ParameterColumn::Name), int(ParameterColumn::AdjustableProperties)}) {
        table->resizeColumnToContents(column);
        // The width is kept between 100 and 320 pixels: a measured 60 becomes 100 and a measured
        // 500 becomes 320, so one long text cannot push the other columns out of view.
        table->setColumnWidth(column, qBound(100, table->columnWidth(column), 320));
    }
    // The values are not read yet: the column takes the widest option any row
    // may show, beside the drop-down arrow.
    const QFontMetrics metrics(table->font());
    // Many parameters share the same option texts, so each distinct text is measured once. In a
    // folder view with thousands of rows, this avoids repeating the same measurement.
    QSet<QString> measured;
    int widest = 0;
    for (const QList<QStandardItem *> &row : qAsConst(rows)) {
        const QStringList options =
            row.at(ParameterColumn::CurrentValue)->data(ParameterRole::Options).toStringList();
        for (const QString &option : options) {
            if (!measured.contains(option)) {
                measured.insert(option);
                widest = qMax(widest, metrics.horizontalAdvance(option));
            }
        }
    }
    // The space an item view leaves beside its text is the focus margin plus one pixel on each
    // side. A margin of 2 gives 2 * (2 + 1) = 6 pixels.
    const int margins =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    table->setColumnWidth(ParameterColumn::CurrentValue,
                          qBound(100, widest + margins + CurrentValueDelegate::ArrowWidth, 480));
    fitColumnsToHeaders(table);
}

void ParameterWidget::showStoredValues()
{
    const auto &records = Dat::instance()->records;
    for (int r = 0; r < tableModel->rowCount(); ++r) {
        const QStandardItem *keyItem = tableModel->item(r, ParameterColumn::Address);
        if (!keyItem)
            continue;
        const uint key = keyItem->data(ParameterRole::Key).toUInt();
        const auto it = records.constFind(key);
        if (it == records.constEnd() || it->CurrentValue.isEmpty())
            continue;
        // Takes the same path as a fresh reading, so option text, colour, limits and comparison
        // are applied alike. The flag passed here does not hide an earlier failed read, since the
        // colour is chosen from the record's ReadError.
        processRecvData(key, it->CurrentValue, true);
    }
}

void ParameterWidget::showParameterFile(QString path)
{
    // Remembered before the checks, so that a later reload returns to this file. The table is
    // emptied before them as well: a file without addresses leaves an empty table and not the rows
    // of the previous file.
    lastShownPath = path;
    tableModel->removeRows(0, tableModel->rowCount());
    m_rowOfKey.clear();
    withdrawRuns();

    if (countIniGroupKeys(path, QStringLiteral("Address")) < 1) {
        qDebug().noquote() << "No address data found in parameter file:" << path;
        return;
    }
    const QList<FileKey> keys = readFileKeys(path);
    // The user is told of each unknown address, but the entry stays in keys and gets a row marked
    // as unknown.
    for (const FileKey &entry : keys) {
        if (!recordExists(entry.key))
            MyMessageBox::warning(this, tr("Warning"),
                                      tr("Address %1 not found in Database.")
                                          .arg(QString::number(entry.key, 16).toUpper()));
    }
    if (keys.isEmpty()) {
        qDebug().noquote() << "Failed to extract valid addresses from parameter file:" << path;
        return;
    }

    GVar *gvar = GVar::instance();
    gvar->monitorIndex = 0;
    gvar->paramIndex = 0;
    fillTable(keys);
    tableModel->setProperty("currentFilePath", path);
    // Has to follow the fill, because it asks the view which rows are visible. If scrollToTop then
    // moves the view, the scroll bar's signal subscribes again for the new range.
    subscribeVisibleRows();
    showStoredValues();
    ui->tableViewParameters->scrollToTop();
}

void ParameterWidget::showParameterFolder(QString path)
{
    lastShownPath = path;
    const QStringList files = collectParameterFiles(path);
    resetView();
    if (files.isEmpty())
        return;

    GVar *gvar = GVar::instance();
    gvar->monitorIndex = 0;
    gvar->paramIndex = 0;

    // A key shown by an earlier file gets no second row; repeats within one
    // file keep theirs.
    QList<FileKey> keys;
    QSet<uint> shown;
    for (const QString &file : files) {
        const QList<FileKey> fileKeys = readFileKeys(file);
        // The keys of a file are added to shown after the whole file has been checked, hence the
        // two loops. With keys 5, 5 in the first file and 5, 6 in the second, the rows are 5, 5,
        // 6. A single loop would also drop the repeat within the first file.
        for (const FileKey &entry : fileKeys) {
            if (!shown.contains(entry.key))
                keys.append(entry);
        }
        for (const FileKey &entry : fileKeys)
            shown.insert(entry.key);
    }
    fillTable(keys);

    subscribeVisibleRows();
    tableModel->setProperty("currentFolderPath", path);
    tableModel->setProperty("currentFilePath", QString());
    showStoredValues();
    ui->tableViewParameters->scrollToTop();
}

void ParameterWidget::appendParameterFileRows(QString path)
{
    const QList<FileKey> fileKeys = readFileKeys(path);
    // A copy of the keys shown before this call. addParameterRow adds to m_rowOfKey as the loop
    // runs, so testing the map itself would also drop repeats within this file, which are meant to
    // keep their rows.
    QSet<uint> earlier;
    for (auto it = m_rowOfKey.constBegin(); it != m_rowOfKey.constEnd(); ++it)
        earlier.insert(it.key());
    QHash<uint, QString> firstText;
    for (const FileKey &entry : fileKeys) {
        if (earlier.contains(entry.key))
            continue;
        if (!firstText.contains(entry.key))
            firstText.insert(entry.key, withHexPrefix(entry.text));
        const int row = tableModel->rowCount();
        tableModel->insertRow(row);
        addParameterRow(row, entry.key, firstText.value(entry.key));
        tableModel->setHeaderData(row, Qt::Vertical, row + 1, Qt::EditRole);
    }
}

void ParameterWidget::resetView()
{
    if (!tableModel)
        return;
    // Withdrawal works from the remembered key lists and not from the rows. lastShownPath is
    // deliberately absent from this reset: loadParameterTree calls it first and then uses the path
    // to open the same view again.
    withdrawRuns();
    tableModel->removeRows(0, tableModel->rowCount());
    m_rowOfKey.clear();
    tableModel->setProperty("currentFilePath", QString());
    tableModel->setProperty("currentFolderPath", QString());
    ui->textEditComment->clear();
}

void ParameterWidget::onValueDispatched(uint canopenAddr, const QString &strData, bool isSuccess)
{
    GVar *gvar = GVar::instance();
    // As long as scopeAddrList holds any address, incoming values are ignored here, and so is a
    // key of 0.
    if (!gvar->scopeAddrList.isEmpty() || canopenAddr == 0)
        return;
    MySpinLockGuard guard(&gvar->spinLock);
    // Just keys with a row are queued for display. The drive model is followed at once and for any
    // row content, because the key that reports it need not be in the table.
    if (rowOfKey(canopenAddr) >= 0)
        m_valueCoalescer->add(canopenAddr, strData, isSuccess);
    followDriveModel(canopenAddr, strData, isSuccess);
}

void ParameterWidget::processRecvData(uint canopenAddr, QString strData, bool isSuccess)
{
    GVar *gvar = GVar::instance();
    if (!gvar->scopeAddrList.isEmpty())
        return;
    MySpinLockGuard guard(&gvar->spinLock);
    if (canopenAddr == 0)
        return;
    // Shown now: a value still waiting for this key is older.
    m_valueCoalescer->forget(canopenAddr);
    // Unlike onValueDispatched, this paints during the call, so showStoredValues has its rows
    // filled when it returns.
    showCurrentValue(canopenAddr, strData);
    followDriveModel(canopenAddr, strData, isSuccess);
}

void ParameterWidget::showCurrentValue(uint canopenAddr, const QString &strData)
{
    const int row = rowOfKey(canopenAddr);
    const auto &records = Dat::instance()->records;
    const auto record = records.constFind(canopenAddr);
    // Both callers hold the spin lock. Nothing is painted for a key without a row, without a
    // dictionary record or with an empty attribute.
    if (row >= 0 && record != records.constEnd() && !record->Attribute.isEmpty()) {
        QStandardItem *cell = tableModel->item(row, ParameterColumn::CurrentValue);
        if (cell) {
            MyTableView *table = ui->tableViewParameters;
            const QModelIndex index = cell->index();
            // A value arriving while the user edits the cell would replace the
            // editor's text.
            const bool editing = table->isPersistentEditorOpen(index) || editorOpenOn(index);
            if (!editing) {
                QString shown = strData;
                if (cell->data(ParameterRole::HasOptions).toBool()) {
                    const QStringList options = cell->data(ParameterRole::Options).toStringList();
                    const QString value = strData.trimmed();
                    // A reading that matches an option is shown as that option's full text. One
                    // that matches none is shown as the trimmed value, so an unexpected reading
                    // stays visible. The tooltip keeps the text as received.
                    const int match = CurrentValueDelegate::matchOption(options, value);
                    shown = match >= 0 ? options.at(match) : value;
                }
                // The first condition that holds decides: grey for values that are no longer live,
                // even after a failed read, then red for a failed read, then black.
                const QColor colour = m_valuesNotLive ? QColor(Qt::gray)
                    : record->ReadError              ? QColor(Qt::red)
                                                     : QColor(Qt::black);
                // Keeps the itemChanged handler from treating this write as an edit. It has to be
                // set before setText and reset after setForeground, because each of these calls
                // can raise the signal.
                m_showingValue = true;
                cell->setText(shown);
                cell->setToolTip(strData);
                cell->setForeground(colour);
                m_showingValue = false;
            }
        }
        // A limit given by an expression can change while the row is on show, so its text is
        // copied anew from the record. Nothing is calculated here. This also happens while the
        // value cell is being edited.
        if (!record->MaxExpression.isEmpty()) {
            if (QStandardItem *max = tableModel->item(row, ParameterColumn::MaxValue)) {
                max->setText(record->Max);
                max->setToolTip(record->Max);
            }
        }
        if (!record->MinExpression.isEmpty()) {
            if (QStandardItem *min = tableModel->item(row, ParameterColumn::MinValue)) {
                min->setText(record->Min);
                min->setToolTip(record->Min);
            }
        }
        // Comes after the cell has its new text, because the comparison reads the text from the
        // cell.
        if (ui->toolButtonCompare->isChecked())
            compareWithDefaults(row);
    }
}

void ParameterWidget::followDriveModel(uint canopenAddr, const QString &strData, bool isSuccess)
{
    // Just a successful, non-empty reading of the model code has an effect. A code that matches
    // neither text below leaves the chosen model alone, but the selector is still locked.
    if (canopenAddr == DriveKey::DriveModelCode && isSuccess && !strData.isEmpty()) {
        QString model;
        if (strData == QLatin1String("100"))
            model = QStringLiteral("MV100");
        else if (strData == QLatin1String("200"))
            model = QStringLiteral("MV200");
        QComboBox *series = ui->comboBoxSeries;
        if (!model.isEmpty() && model != series->currentText()) {
            const int index = series->findText(model, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // This changes the selector's text, which rebuilds the tree through the connection
            // made in initConnections. Choosing the model that is already set would do nothing, so
            // that case is excluded above and the view is not disturbed by each new reading.
            if (index >= 0)
                series->setCurrentIndex(index);
            emit CommSettingDialog::instance()->sigConnectionChanged();
        }
        // Locked while the drive determines the model. onConnectionChanged unlocks it when the
        // connection is gone.
        series->setEnabled(false);
    }
}

void ParameterWidget::compareWithDefaults(int row)
{
    QStandardItem *current = tableModel->item(row, ParameterColumn::CurrentValue);
    QStandardItem *defaults = tableModel->item(row, ParameterColumn::DefaultValue);
    QStandardItem *keyItem = tableModel->item(row, ParameterColumn::Address);
    if (!current || !defaults || !keyItem)
        return;
    QString cur = current->text();
    const QString def = defaults->text();
    // Without a reading or a default there is nothing to compare. The flag is reset, not left
    // alone, so that a mark from an earlier comparison disappears.
    if (cur.isEmpty() || def.isEmpty() || def.trimmed().isEmpty()) {
        defaults->setData(false, ParameterRole::DiffersFromDefault);
        return;
    }
    // An option cell shows the value with its description, while the default is the bare value.
    // The part before the colon is what gets compared, and a text without a colon is used whole.
    if (current->data(ParameterRole::HasOptions).toBool()) {
        const int colon = CurrentValueDelegate::colonPosition(cur);
        if (colon >= 0)
            cur = cur.left(colon).trimmed();
    }
    const uint key = keyItem->data(ParameterRole::Key).toUInt();
    const auto &records = Dat::instance()->records;
    const auto record = records.constFind(key);
    const QString base = record == records.constEnd() ? QString() : record->DisplayBase;

    bool equal = false;
    if (base == QLatin1String("DEC")) {
        bool curOk = false;
        bool defOk = false;
        const double a = cur.toDouble(&curOk);
        const double b = def.toDouble(&defOk);
        // Compared as numbers, with a small tolerance, so "50" equals "50.0" and differs from
        // "50.01". If either text is not a number, the two texts have to be identical.
        equal = (curOk && defOk) ? qAbs(a - b) < 0.0001 : cur == def;
    } else {
        // Each display base other than DEC, and also a missing record, is read as hexadecimal.
        // "0x0010" and "10" both give 16 and count as equal. As above, texts that cannot be parsed
        // are compared as they stand.
        auto hexValue = [](QString text, bool *ok) {
            text = text.trimmed();
            if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
                text = text.mid(2);
            return text.toULongLong(ok, 16);
        };
        bool curOk = false;
        bool defOk = false;
        const qulonglong a = hexValue(cur, &curOk);
        const qulonglong b = hexValue(def, &defOk);
        equal = (curOk && defOk) ? a == b : cur == def;
    }
    defaults->setData(!equal, ParameterRole::DiffersFromDefault);
}

void ParameterWidget::onToolButtonCompareClicked()
{
    MyTableView *table = ui->tableViewParameters;
    if (ui->toolButtonCompare->isChecked()) {
        ui->toolButtonCompare->setStyleSheet(QStringLiteral("QToolButton { background-color: #00FF00; }"));
        for (int r = 0; r < tableModel->rowCount(); ++r)
            compareWithDefaults(r);
        // Created at the first use and kept for later ones. The view does not own its delegates,
        // so this widget is made the parent and deletes it.
        if (!borderDelegate)
            borderDelegate = new BorderDelegate(this);
        table->setItemDelegate(borderDelegate);
        table->setItemDelegateForColumn(ParameterColumn::CurrentValue, currentValueDelegate);
    } else {
        ui->toolButtonCompare->setStyleSheet(QString());
        // The marks are switched off by resetting the flag on each default-value cell; the repaint
        // below then shows the table without them.
        for (int r = 0; r < tableModel->rowCount(); ++r) {
            if (QStandardItem *defaults = tableModel->item(r, ParameterColumn::DefaultValue))
                defaults->setData(false, ParameterRole::DiffersFromDefault);
        }
        table->setItemDelegateForColumn(ParameterColumn::CurrentValue, currentValueDelegate);
        table->viewport()->update();
    }
}

void ParameterWidget::clearCurrentValues()
{
    if (!tableModel)
        return;
    // Readings that still wait are dropped first, or they would be painted into the cells emptied
    // below. Resetting m_valuesNotLive lets new readings appear in their normal colours again. The
    // values stored in the dictionary are not touched.
    m_valueCoalescer->clear();
    m_valuesNotLive = false;
    for (int r = 0; r < tableModel->rowCount(); ++r) {
        if (QStandardItem *cell = tableModel->item(r, ParameterColumn::CurrentValue)) {
            cell->setText(QString());
            cell->setForeground(QColor(Qt::black));
        }
    }
}

void ParameterWidget::onTableRowSelected(QItemSelection selected, QItemSelection deselected)
{
    Q_UNUSED(deselected)
    const QModelIndexList indexes = selected.indexes();
    if (indexes.isEmpty()) {
        ui->textEditComment->clear();
        return;
    }
    // Rows are selected whole and one at a time, so the first index is enough to find the
    // parameter.
    const QStandardItem *keyItem = tableModel->item(indexes.first().row(), ParameterColumn::Address);
    if (!keyItem)
        return;
    ui->textEditComment->setPlainText(
        Dat::instance()->localizedComment(keyItem->data(ParameterRole::Key).toUInt()));
}

QWidget *ParameterWidget::editorOpenOn(const QModelIndex &index) const
{
    const MyTableView *table = ui->tableViewParameters;
    const QRect cell = table->visualRect(index);
    if (!cell.isValid())
        return nullptr;
    // The view hides an editor as soon as it closes it.
    const QList<QWidget *> children =
        table->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // The view offers no lookup for an ordinary editor, so it is recognised by type and by
        // covering the middle of the cell. An editor of another type would not be found, and
        // showCurrentValue would then overwrite the cell while the user types.
        if ((qobject_cast<SelectAllLineEdit *>(child) || qobject_cast<QComboBox *>(child))
            && child->isVisible() && child->geometry().contains(cell.center()))
            return child;
    }
    return nullptr;
}

void ParameterWidget::onTableClicked(const QModelIndex &index)
{
    if (index.column() != ParameterColumn::CurrentValue
        || !index.data(ParameterRole::Editable).toBool())
        return;
    MyTableView *table = ui->tableViewParameters;
    // The table's edit triggers do not include a first plain click, so the editor is opened here.
    // For a cell with options the list drops down as well, which makes one click enough to see the
    // choices.
    table->edit(index);
    if (!index.data(ParameterRole::HasOptions).toBool())
        return;
    if (auto *combo = qobject_cast<QComboBox *>(editorOpenOn(index)))
        combo->showPopup();
}

// ---------------------------------------------------------------------------
// Write All

void ParameterWidget::onToolButtonWriteAllClicked()
{
    if (CommSettingDialog::instance()->connectionState != ConnectionState::Connected) {
        MyMessageBox::warning(this, tr("Warning"), tr("Device is not connected!"));
        return;
    }
    const QMessageBox::StandardButton answer = MyMessageBox::question(
        this, tr("Confirm Write"),
        tr("Are you sure you want to write all parameters to the device?\nThis operation cannot "
           "be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;

    qDebug() << tableModel->rowCount();
    GVar *gvar = GVar::instance();
    int count = 0;
    const auto &records = Dat::instance()->records;
    QList<uint> candidates;
    // Goes through the whole dictionary, not the rows on show: each writable parameter with a
    // stored reading is a candidate, whichever file or folder is open.
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        const DatRecord &record = it.value();
        if (record.Attribute != QLatin1String("RW") || record.CurrentValue.isEmpty())
            continue;
        // Commands are never replayed from a reading.
        if (BulkWritePolicy::isCommand(it.key()))
            continue;
        // The text a failed read leaves is the reply's function byte, not a
        // value of the parameter.
        if (record.ReadError)
            continue;
        candidates << it.key();
    }
    // Gives the ordering steps below the same starting order each time, whatever order the
    // dictionary is walked in.
    std::sort(candidates.begin(), candidates.end());
    QList<uint> keys;
    QHash<uint, ushort> raws;
    // The set is written whole: a limit naming another key of it is judged
    // against the value written there.
    QHash<uint, QString> written;
    QStringList refused;
    int refusedCount = 0;
    // A parameter that another one's limit refers to is handled first, so its value is already in
    // written when that limit is judged. Accepted values are added as the loop runs; a refused one
    // is not, since it will not be sent.
    for (uint key : BulkWritePolicy::referencesFirst(candidates)) {
        const QString value = records.value(key).CurrentValue;
        ushort raw = 0;
        const RawValue::Result result =
            RawValue::fromText(key, value, &raw, RawValue::TableRules, &written);
        if (!result.ok()) {
            qDebug().noquote() << "Write All skips" << QStringLiteral("0x%1").arg(key, 0, 16)
                               << "value" << value;
            // The count covers every refusal, while the names stop at kNamedSkips. With a limit of
            // 3 and five refusals, the list holds three entries and the message can still give the
            // number 5.
            if (++refusedCount <= BulkWriteReport::kNamedSkips)
                refused << BulkWriteReport::skipText(key, value, result);
            continue;
        }
        keys << key;
        raws.insert(key, raw);
        written.insert(key, value);
    }
    // Sending starts after the whole set has been checked, so the order in which values are judged
    // and the order in which they are sent can differ.
    for (uint key : BulkWritePolicy::ordered(keys)) {
        const ushort raw = raws.value(key);
        // Set before writeData is called, and left on until the completion box has been closed.
        gvar->writeAllActive = true;
        qDebug().noquote() << (gvar->writeAllActive ? "true" : "false");
        qDebug().noquote() << "Writing to device - Address:"
                           << QStringLiteral("0x%1").arg(key, 0, 16) << "Value:" << raw;
        // The write is queued first and its address form pinned afterwards, while the flag is
        // still on.
        gvar->writeData(key, raw);
        // Writes still queued when the completion box closes keep the EEPROM
        // address form they were queued for.
        gvar->pendingWrites.pinAddressForm(key, true);
        ++count;
    }

    // The call returns when the user closes the box, so the flag is reset after that point and not
    // right after the last write was queued.
    MyMessageBox::information(
        this, tr("Write Complete"),
        tr("Successfully written %1 parameters to the device.").arg(count));
    gvar->writeAllActive = false;
    qDebug().noquote() << (gvar->writeAllActive ? "true" : "false");
    if (refusedCount > 0)
        MyMessageBox::warning(this, tr("Warning"),
                              tr("Parameters not written to the device: %1. %2")
                                  .arg(refusedCount)
                                  .arg(BulkWriteReport::namedList(refused, refusedCount)));
}

// ---------------------------------------------------------------------------
// Visible-row poll subscription

QList<uint> ParameterWidget::visibleRowAddresses() const
{
    QList<uint> keys;
    const int rows = tableModel ? tableModel->rowCount() : 0;
    if (rows == 0)
        return keys;
    const MyTableView *table = ui->tableViewParameters;
    const QWidget *viewport = table->viewport();
    int first = table->rowAt(0);
    int last = table->rowAt(viewport->height() - 1);
    if (first < 0)
        first = 0;
    // rowAt gives -1 where no row lies. With 5 rows in a view that has room for 20, the bottom
    // edge is empty and last becomes 4. A view without a usable height is treated the same way, so
    // more rows than are visible may be returned, but not fewer.
    if (last < 0)
        last = rows - 1;
    for (int r = first; r <= last; ++r) {
        const QStandardItem *keyItem = tableModel->item(r, ParameterColumn::Address);
        const uint key = keyItem ? keyItem->data(ParameterRole::Key).toUInt() : 0;
        if (key != 0)
            keys << key;
    }
    return keys;
}

bool ParameterWidget::removeAddressBlock(QList<uint> &target, const QList<uint> &run)
{
    if (target.isEmpty() || run.isEmpty() || run.size() > target.size())
        return false;
    // Looks for the run as one unbroken block and removes its first occurrence. Removing 1, 2 from
    // 7, 1, 2, 9, 1, 2 leaves 7, 9, 1, 2. If the keys are there but not side by side, the list
    // stays as it is and the result is false.
    const auto found = std::search(target.begin(), target.end(), run.begin(), run.end());
    if (found == target.end())
        return false;
    const int at = int(found - target.begin());
    target.erase(target.begin() + at, target.begin() + at + run.size());
    return true;
}

void ParameterWidget::withdrawRuns()
{
    GVar *gvar = GVar::instance();
    // Removed as blocks and not key by key, because another window may poll some of the same keys
    // and its entries have to stay. subscribeVisibleRows puts the runs at the front, where the
    // search from the start meets them early.
    if (!subscribedReadKeys.isEmpty())
        removeAddressBlock(gvar->monitorAddrList, subscribedReadKeys);
    if (!subscribedWriteKeys.isEmpty())
        removeAddressBlock(gvar->paramAddrList, subscribedWriteKeys);
    if (!subscribedReferenceKeys.isEmpty())
        removeAddressBlock(gvar->paramAddrList, subscribedReferenceKeys);
    // Forgotten at once: a later withdrawal must never take away another
    // window's run that happens to hold the same keys.
    subscribedReadKeys.clear();
    subscribedWriteKeys.clear();
    subscribedReferenceKeys.clear();
}

void ParameterWidget::subscribeVisibleRows()
{
    if (!tableModel || tableModel->rowCount() == 0)
        return;
    const QList<uint> keys = visibleRowAddresses();
    // The old runs go before new ones are built; otherwise the lists would grow with each scroll
    // step. An empty table returns above without this step, so code that empties the table calls
    // withdrawRuns itself.
    withdrawRuns();

    // Takes the text between brackets, as short as possible: "[2001]*2+[2002]" yields "2001" and
    // "2002" instead of one long match. Static, so the pattern is compiled once and not at each
    // scroll step.
    static const QRegularExpression reference(QStringLiteral("\\[(.*?)\\]"));
    const auto &records = Dat::instance()->records;
    for (uint key : keys) {
        const auto it = records.constFind(key);
        if (it == records.constEnd())
            continue;
        if (it->Attribute == QLatin1String("R"))
            subscribedReadKeys << key;
        else if (it->Attribute == QLatin1String("RW"))
            subscribedWriteKeys << key;
        // A limit may depend on parameters that are not in view. Their keys are polled too, each
        // once however many rows refer to it. A reference that converts to 0 is ignored.
        for (const QString &expression : {it->MaxExpression, it->MinExpression}) {
            QRegularExpressionMatchIterator match = reference.globalMatch(expression);
            while (match.hasNext()) {
                const uint referenced = DataConvert::hexToUInt(match.next().captured(1));
                if (referenced != 0 && !subscribedReferenceKeys.contains(referenced))
                    subscribedReferenceKeys << referenced;
            }
        }
    }

    GVar *gvar = GVar::instance();
    // New runs go to the front of the shared lists, each in one piece, as removeAddressBlock needs
    // them. With references 3, writable rows 1 and 2, and 9 already in paramAddrList, the result
    // is 3, 1, 2, 9.
    gvar->monitorAddrList = subscribedReadKeys + gvar->monitorAddrList;
    gvar->paramAddrList = subscribedWriteKeys + gvar->paramAddrList;
    gvar->paramAddrList = subscribedReferenceKeys + gvar->paramAddrList;
}

void ParameterWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // hideEvent has withdrawn the keys, so they are subscribed again when the window returns, for
    // the rows in view at that moment.
    subscribeVisibleRows();
}

bool ParameterWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden window has no keys in the poll lists, and a resize must not put them back. The
    // event is passed on to the base class in each case, so the table still gets its resize.
    if (event->type() == QEvent::Resize && isVisible()
        && watched == ui->tableViewParameters->viewport())
        subscribeVisibleRows();
    return QWidget::eventFilter(watched, event);
}

void ParameterWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Rows nobody sees need no polling, so the drive's reading time is left to the keys other
    // windows have in the lists.
    withdrawRuns();
}

// ---------------------------------------------------------------------------
// Parameter CSV export and import

void ParameterWidget::onToolButtonExportClicked()
{
    ParameterCsvTransfer::exportParameters(this);
}

void ParameterWidget::onToolButtonImportClicked()
{
    ParameterCsvTransfer::importParameters(this);
}
