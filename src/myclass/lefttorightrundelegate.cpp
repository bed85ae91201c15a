#include "lefttorightrundelegate.h"

#include <QStyle>

LeftToRightRunDelegate::LeftToRightRunDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

bool LeftToRightRunDelegate::readsLeftToRight(const QString &text)
{
    bool digits = false;
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
            return true;
        case QChar::DirR:
        case QChar::DirAL:
            return false;
        case QChar::DirEN:
        case QChar::DirAN:
            digits = true;
            break;
        default:
            break;
        }
    }
    return digits;
}

void LeftToRightRunDelegate::keepWrittenOrder(QStyleOptionViewItem *option)
{
    if (option->direction != Qt::RightToLeft
        || (option->features & QStyleOptionViewItem::HasDecoration)
        || !readsLeftToRight(option->text))
        return;
    // The place the right-to-left view gives the text, fixed before the run's
    // own direction changes it.
    option->displayAlignment =
        QStyle::visualAlignment(Qt::RightToLeft, option->displayAlignment) | Qt::AlignAbsolute;
    option->direction = Qt::LeftToRight;
}

void LeftToRightRunDelegate::initStyleOption(QStyleOptionViewItem *option,
                                             const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    keepWrittenOrder(option);
}
