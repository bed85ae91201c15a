#include "borderdelegate.h"

#include "lefttorightrundelegate.h"
#include "parametercolumns.h"

#include <QPainter>

BorderDelegate::BorderDelegate(QObject *parent) : LeftToRightRunDelegate(parent) {}

void BorderDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() != ParameterColumn::DefaultValue
        || !index.data(ParameterRole::DiffersFromDefault).toBool())
        return;
    painter->save();
    painter->setPen(QPen(QBrush(QColor(QStringLiteral("#00FF00")), Qt::SolidPattern), 2));
    painter->setBrush(Qt::NoBrush);
    // The inset keeps the 2-pixel pen within the cell.
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

