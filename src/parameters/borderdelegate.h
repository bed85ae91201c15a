#ifndef BORDERDELEGATE_H
#define BORDERDELEGATE_H

#include "lefttorightrundelegate.h"

#include <QStyledItemDelegate>

// Compare mode: frames the Default Value cells that differ from the current value.
class BorderDelegate : public LeftToRightRunDelegate
{
    Q_OBJECT
public:
    explicit BorderDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

#endif // BORDERDELEGATE_H
