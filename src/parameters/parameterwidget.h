#ifndef PARAMETERWIDGET_H
#define PARAMETERWIDGET_H

#include "parametercolumns.h"

#include <QHash>
#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class BorderDelegate;
class CurrentValueDelegate;
class ParameterTableModel;
class QHideEvent;
class QShowEvent;
class QStandardItem;
class QStandardItemModel;
class ValueCoalescer;

namespace Ui {
class ParameterWidget;
}

// The parameter window: the drive model's parameter tree, the table of the
// chosen file or folder with live values and in-place editing, Write All,
// compare with defaults and the comment of the selected row. One process-wide
// window, shown inside a sub-window or on its own; it never relies on its parent.
class ParameterWidget : public QWidget
{
    Q_OBJECT
public:
    static ParameterWidget *instance();
    explicit ParameterWidget(QWidget *parent = nullptr);
    ~ParameterWidget() override;

    // Registers what lower libraries call into this window: the emptying of
    // the Current Value column after the serial port opened. Call once at
    // start-up, before the first connect.
    static void installHooks();

    // Folder that holds one tree folder per drive model; by default
    // applicationDirPath() + "/sys/parameters". Empty text restores the default.
    static void setParametersBaseDir(const QString &path);
    static QString parametersBaseDir();

    // Entries of a folder in sibling order: name order ignoring letter case,
    // numbered by their "Number/Number" (missing: 2147483647), a taken number
    // moving to the next free larger one. iniPath gives each entry's INI file
    // (empty: no number).
    static QStringList orderEntries(const QStringList &names,
                                    const std::function<QString(const QString &)> &iniPath);
    // The folder's descriptor whatever the letter case of its name, empty when none.
    static QString propertyFilePath(const QString &folderPath);
    // The non-empty "Address" entries of a parameter file in entry order, from
    // one reading of the file.
    static QStringList addressEntries(const QString &path);

    // Tree.
    QString parametersRootPath() const;
    static QString languageKey();
    void loadParameterTree();
    QStandardItem *loadTreeFolder(QString folderPath, QStandardItem *parentItem);
    QModelIndex findTreeItemByPath(const QModelIndex &parent, const QString &path) const;
    QModelIndex findTreeItemByTitles(const QStringList &titles) const;
    void saveTreeState(const QModelIndex &parent, const QStringList &keyPath,
                       QList<QPair<int, QStringList>> &expanded) const;
    void restoreTreeState(const QModelIndex &parent, const QStringList &keyPath,
                          const QList<QPair<int, QStringList>> &expanded);
    void loadD00Addresses();
    QStringList collectParameterFiles(QString folder) const;

    // Table.
    void initTable();
    void initConnections();
    void showParameterFile(QString path);
    void showParameterFolder(QString path);
    void appendParameterFileRows(QString path);
    void addParameterRow(int row, uint key, QString addressText);
    void resetView();
    void compareWithDefaults(int row);
    void clearCurrentValues();
    // Row of the first table row that shows key, -1 when none.
    int rowOfKey(uint key) const { return m_rowOfKey.value(key, -1); }

    // Visible-row poll subscription.
    QList<uint> visibleRowAddresses() const;
    void subscribeVisibleRows();
    static bool removeAddressBlock(QList<uint> &target, const QList<uint> &run);

    // The monitoring keys of "D/D00", refilled by loadD00Addresses.
    QList<uint> d00Addresses;

    QStandardItemModel *treeModel = nullptr;
    ParameterTableModel *tableModel = nullptr;
    CurrentValueDelegate *currentValueDelegate = nullptr;
    // The window's runs in the poll lists (read-only keys in the frequent
    // list; writable keys and their limit references in the parameter list).
    QList<uint> subscribedReadKeys;
    QList<uint> subscribedWriteKeys;
    QList<uint> subscribedReferenceKeys;
    QString lastShownPath;

public slots:
    void onToolButtonImportClicked();
    void onToolButtonExportClicked();
    void onToolButtonCompareClicked();
    void onToolButtonSearchClicked();
    void onToolButtonPermissionClicked();
    void onCheckBoxEEPROMStateChanged(int state);
    void onToolButtonWriteAllClicked();
    void changeLanguage();
    void onTreeItemClicked(QModelIndex index);
    void updateFolderIcon(QModelIndex index);
    void onTableRowSelected(QItemSelection selected, QItemSelection deselected);
    void processRecvData(uint canopenAddr, QString strData, bool isSuccess);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitTreePane();
    struct FileKey
    {
        uint key;
        QString text;
    };
    // The keys of a parameter file in entry order (duplicates kept), with the
    // debug output for unreadable entries.
    QList<FileKey> readFileKeys(const QString &path) const;
    QList<QStandardItem *> makeParameterRow(uint key, const QString &addressText) const;
    void fillTable(const QList<FileKey> &keys);
    void showStoredValues();
    void withdrawRuns();
    void onTableClicked(const QModelIndex &index);
    // The editor open on a cell of the table, null when none.
    QWidget *editorOpenOn(const QModelIndex &index) const;
    void onConnectionChanged();
    // A dispatched value: the drive model at once, the table through the coalescer.
    void onValueDispatched(uint canopenAddr, const QString &strData, bool isSuccess);
    void showCurrentValue(uint canopenAddr, const QString &strData);
    void followDriveModel(uint canopenAddr, const QString &strData, bool isSuccess);
    void retranslateTexts();
    QString treeItemKey(const QStandardItem *item) const;

    Ui::ParameterWidget *ui = nullptr;
    BorderDelegate *borderDelegate = nullptr;
    QHash<uint, int> m_rowOfKey;
    ValueCoalescer *m_valueCoalescer = nullptr;
    // The link dropped after the column was filled: what it shows is the last
    // the drive said, not its state now; until the column is emptied again.
    bool m_valuesNotLive = false;
    bool m_wasConnected = false;
    // The table's own cell updates, told apart from an edit's.
    bool m_showingValue = false;
};

#endif // PARAMETERWIDGET_H
