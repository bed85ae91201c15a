#ifndef CURRENTVALUEDELEGATE_H
#define CURRENTVALUEDELEGATE_H

#include "lefttorightrundelegate.h"

#include <QStringList>
#include <QStyledItemDelegate>

// Editor of the parameter table's Current Value column: a combo box for rows
// with an option list, a SelectAllLineEdit for the others. A finished entry is
// turned into the 16-bit register value and queued with GVar::writeData.
class CurrentValueDelegate : public LeftToRightRunDelegate
{
    Q_OBJECT
public:
    explicit CurrentValueDelegate(QObject *parent = nullptr);

    // Room of the drop-down arrow drawn in a cell with options.
    static constexpr int ArrowWidth = 18;

    bool eventFilter(QObject *object, QEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // Position of the first ":" in text, else of the first full-width colon,
    // else -1.
    static int colonPosition(const QString &text);
    // The text before its first colon, trimmed; the whole text trimmed when it
    // has no colon.
    static QString optionKey(const QString &text);
    // The option whose key equals the key of text; failing that the key read
    // as a decimal index into the list; -1 when neither.
    static int matchOption(const QStringList &options, const QString &text);
    // Queues raw for key (with the offline warning once per period without a
    // connection) and stores the display text a reply would bring as the
    // record's current value.
    static void writeValue(uint key, ushort raw);

signals:
    void commitAndCloseEditor(QWidget *editor);

public slots:
    void onCommitAndCloseEditor(QWidget *editor);
};

#endif // CURRENTVALUEDELEGATE_H
