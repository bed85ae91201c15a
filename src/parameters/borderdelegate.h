#ifndef BORDERDELEGATE_H
#define BORDERDELEGATE_H

#include <QStyledItemDelegate>

// Compare mode: frames the Default Value cells that differ from the current value.
class BorderDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit BorderDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    // Numbers keep their written order in a right-to-left table.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

#endif // BORDERDELEGATE_H
