#include "comboboxitemdelegate.h"

#include "lefttorightrundelegate.h"

ComboBoxItemDelegate::ComboBoxItemDelegate(QObject *parent) : LeftToRightRunDelegate(parent) {}

QSize ComboBoxItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(30);
    return size;
}

