/*
 * Replaces all rows with the model's signals blocked, inside a single model reset.
 */
#include "parametertablemodel.h"

ParameterTableModel::ParameterTableModel(QObject *parent) : QStandardItemModel(parent) {}

void ParameterTableModel::setRows(const QList<QList<QStandardItem *>> &rows)
{
    beginResetModel();
    const bool blocked = blockSignals(true);
    removeRows(0, rowCount());
    for (const QList<QStandardItem *> &row : rows)
        appendRow(row);
    for (int r = 0; r < rows.size(); ++r)
        setHeaderData(r, Qt::Vertical, r + 1, Qt::EditRole);
    // Signals must flow again before endResetModel(), or the views would miss the reset.
    blockSignals(blocked);
    endResetModel();
}
