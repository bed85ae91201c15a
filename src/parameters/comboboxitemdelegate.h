#ifndef COMBOBOXITEMDELEGATE_H
#define COMBOBOXITEMDELEGATE_H

#include <QStyledItemDelegate>

// Rows of the option editor's popup list, 30 pixels high.
class ComboBoxItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ComboBoxItemDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // Options written left to right read as written in a right-to-left list.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

#endif // COMBOBOXITEMDELEGATE_H
