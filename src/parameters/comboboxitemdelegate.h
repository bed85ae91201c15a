#ifndef COMBOBOXITEMDELEGATE_H
#define COMBOBOXITEMDELEGATE_H

#include "lefttorightrundelegate.h"

#include <QStyledItemDelegate>

// Rows of the option editor's popup list, 30 pixels high.
class ComboBoxItemDelegate : public LeftToRightRunDelegate
{
    Q_OBJECT
public:
    explicit ComboBoxItemDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif // COMBOBOXITEMDELEGATE_H
