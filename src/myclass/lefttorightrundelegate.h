#ifndef LEFTTORIGHTRUNDELEGATE_H
#define LEFTTORIGHTRUNDELEGATE_H

#include <QStyledItemDelegate>

// Draws a cell whose text is written left to right (a number with its unit, a
// dictionary option "0:Motor 1") as one left-to-right run inside a
// right-to-left view, so that it reads as written; the cell keeps its mirrored
// place and alignment. Only the drawing changes: the model's text stays as it
// is for everything that reads, compares or writes it.
class LeftToRightRunDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LeftToRightRunDelegate(QObject *parent = nullptr);

    // True when text, drawn right to left, would come out reordered: its first
    // letter is written left to right, or it has no letter but digits.
    static bool readsLeftToRight(const QString &text);
    // Turns a right-to-left option for such a text into a left-to-right run
    // at the same place; any other option is left alone.
    static void keepWrittenOrder(QStyleOptionViewItem *option);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

#endif // LEFTTORIGHTRUNDELEGATE_H
