#ifndef MONITORTABLEVIEW_H
#define MONITORTABLEVIEW_H

#include "mytableview.h"

#include <QList>
#include <QString>

class QAction;
class QContextMenuEvent;
class QHideEvent;
class QMenu;
class QShowEvent;
class QStandardItemModel;
class ValueCoalescer;

// The watch list: chosen dictionary keys with function code, name, live value
// and unit, kept in "./sys/sys.ini" under "MonitorAddress" and polled through
// one contiguous run in GVar's frequent poll list while the list is in use.
class MonitorTableView : public MyTableView
{
    Q_OBJECT
public:
    explicit MonitorTableView(QWidget *parent = nullptr);
    ~MonitorTableView() override;

    void initTable();
    void initContextMenu();
    void changeLanguage();

    QList<uint> addresses() const;
    void updateAddressList();
    void addAddressRow(uint key);

    void loadAddresses();
    void saveAddresses();
    void clearSavedAddresses();

    void moveRow(int from, int to);
    void removeSelectedRow();
    void setAddresses(const QList<uint> &keys);

    // The key run as last rebuilt from the rows.
    QList<uint> addressList() const { return m_addressList; }
    // True while a copy of the run is in the frequent poll list.
    bool isRegistered() const { return m_registered; }

    QStandardItemModel *itemModel() const { return m_model; }
    QMenu *contextMenu() const { return m_menu; }
    QAction *actionAdd() const { return m_addAction; }
    QAction *actionDelete() const { return m_deleteAction; }

    // Terminal-state text: the hexadecimal value in base 2, at least eight
    // digits, a blank after every fourth digit; strData when not hexadecimal.
    static QString terminalStateText(const QString &strData);

public slots:
    // Shows one value at once.
    void processRecvData(uint canopenAddr, QString strData, bool isSuccess);
    // A dispatched value; it reaches the list through a coalescer, so the list
    // repaints at most once per interval.
    void onValueDispatched(uint canopenAddr, const QString &strData, bool isSuccess);
    void onAddAction();
    void onDeleteAction();
    void onRowMoved(int sourceRowIndex, int targetRowIndex);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void registerRun();
    void unregisterRun();
    // Takes out the copy this view holds (if any) and appends the current run.
    void reregisterRun();
    void renumberRows();
    // Gives the name column the room the other columns leave, up to its
    // longest name.
    void fitNameColumn();
    // Greys the values once the link has dropped: they are the last the drive
    // said, not its state now.
    void onConnectionChanged();
    void setHeaderLabels();

    QStandardItemModel *m_model = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_addAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QList<uint> m_addressList;
    // What this view put into the poll list, exactly; withdrawn and forgotten
    // on hide, so a later withdrawal cannot take another window's copy.
    QList<uint> m_registeredRun;
    bool m_registered = false;
    ValueCoalescer *m_coalescer = nullptr;
    bool m_wasConnected = false;
};

#endif // MONITORTABLEVIEW_H
