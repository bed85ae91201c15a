#ifndef PARAMETERTABLEMODEL_H
#define PARAMETERTABLEMODEL_H

#include <QList>
#include <QStandardItemModel>

class QStandardItem;

// The parameter table's model. A fill replaces all rows at once: the rows are
// built off-view and the views hear of them in one reset, so a folder view of
// thousands of rows costs one layout instead of one per row.
class ParameterTableModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit ParameterTableModel(QObject *parent = nullptr);

    // Takes ownership of the items; row r gets the vertical header text r + 1.
    void setRows(const QList<QList<QStandardItem *>> &rows);
};

#endif // PARAMETERTABLEMODEL_H
