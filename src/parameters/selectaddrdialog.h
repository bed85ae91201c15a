#ifndef SELECTADDRDIALOG_H
#define SELECTADDRDIALOG_H

#include <QDialog>
#include <QList>

class QCheckBox;
class QCloseEvent;
class QStandardItem;
class QStandardItemModel;
class MyTableView;

namespace Ui {
class SelectAddrDialog;
}

// The key chooser of the watch list: the drive model's D/D00 keys on the
// left, the chosen keys in their order on the right (reordered by dragging).
// Check boxes in both tables and in both headers add and remove keys.
class SelectAddrDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SelectAddrDialog(QWidget *parent = nullptr);
    ~SelectAddrDialog() override;

    void setSelectedAddresses(const QList<uint> &addresses);
    QList<uint> selectedAddresses() const { return m_selected; }

    void initTables();
    void connectSignals();
    void initHeaderCheckBoxes();
    void loadD00Addresses();
    void rebuildSelectedTable();
    void updateD00CheckBoxes();
    void updateHeaderCheckBoxStates();

    // The D/D00 folder of the current drive model below the parameter tree.
    static QString d00FolderPath();

    MyTableView *d00Table() const;
    MyTableView *selectedTable() const;
    QCheckBox *d00HeaderCheckBox() const { return m_d00HeaderCheckBox; }
    QCheckBox *selectedHeaderCheckBox() const { return m_selectedHeaderCheckBox; }
    QWidget *d00HeaderHolder() const { return m_d00HeaderHolder; }
    QWidget *selectedHeaderHolder() const { return m_selectedHeaderHolder; }

public slots:
    void onOKClicked();
    void onCancelClicked();
    void onD00CheckBoxChanged(int row, bool checked);
    void onSelectedCheckBoxChanged(int row, bool checked);
    void onD00HeaderCheckBoxChanged(bool checked);
    void onD00HeaderCheckBoxStateChanged(int state);
    void onSelectedHeaderCheckBoxChanged(bool checked);
    void updateHeaderCheckBoxPosition();
    void changeLanguage();
    void moveSelectedRow(int sourceRowIndex, int targetRowIndex);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QList<QStandardItem *> makeRow(uint key) const;
    QList<uint> d00Keys() const;
    uint keyOfRow(const QStandardItemModel *model, int row) const;
    void setAllOffered(bool choose);
    void placeHolder(QWidget *holder, MyTableView *table);
    void setHeaderLabels(QStandardItemModel *model);

    Ui::SelectAddrDialog *ui = nullptr;
    QStandardItemModel *m_d00Model = nullptr;
    QStandardItemModel *m_selectedModel = nullptr;
    QList<uint> m_selected;
    QList<uint> m_initialSelected;
    QCheckBox *m_d00HeaderCheckBox = nullptr;
    QCheckBox *m_selectedHeaderCheckBox = nullptr;
    QWidget *m_d00HeaderHolder = nullptr;
    QWidget *m_selectedHeaderHolder = nullptr;
};

#endif // SELECTADDRDIALOG_H
