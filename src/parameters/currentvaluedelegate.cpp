#include "currentvaluedelegate.h"

#include "comboboxitemdelegate.h"
#include "commsettingdialog.h"
#include "dat.h"
#include "dataconvert.h"
#include "gvar.h"
#include "lefttorightrundelegate.h"
#include "mymessagebox.h"
#include "mysubject.h"
#include "parametercolumns.h"
#include "rawvalue.h"
#include "selectalllineedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <memory>

namespace {

const QChar kFullWidthColon(0xFF1A);

QFont editorFont()
{
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setPointSize(11);
    return font;
}

bool hasOptions(const QModelIndex &index)
{
    return index.data(ParameterRole::HasOptions).toBool();
}

// The key sits in the Address cell of the same row. 0 stands for "no key": the editors then still
// commit to the model but write nothing.
uint rowKey(const QModelIndex &index)
{
    const QModelIndex keyIndex = index.sibling(index.row(), ParameterColumn::Address);
    return keyIndex.isValid() ? keyIndex.data(ParameterRole::Key).toUInt() : 0;
}

} // namespace

CurrentValueDelegate::CurrentValueDelegate(QObject *parent) : LeftToRightRunDelegate(parent)
{
    connect(this, &CurrentValueDelegate::commitAndCloseEditor, this,
            &CurrentValueDelegate::onCommitAndCloseEditor, Qt::UniqueConnection);
}

// Accepts both colons, but an ASCII one wins even when a full-width one stands before it. Returns
// -1 when the text has neither.
int CurrentValueDelegate::colonPosition(const QString &text)
{
    const int ascii = text.indexOf(QLatin1Char(':'));
    return ascii >= 0 ? ascii : text.indexOf(kFullWidthColon);
}

QString CurrentValueDelegate::optionKey(const QString &text)
{
    const int colon = colonPosition(text);
    return (colon >= 0 ? text.left(colon) : text).trimmed();
}

// Compares the parts before the colon first and only then takes the text as a position. With "0:
// Off" and "2: On", the text "2" matches the second label and gives 1; "1" matches no label and
// gives position 1; "5" gives -1.
int CurrentValueDelegate::matchOption(const QStringList &options, const QString &text)
{
    const QString key = optionKey(text);
    for (int i = 0; i < options.size(); ++i) {
        if (optionKey(options.at(i)) == key)
            return i;
    }
    bool ok = false;
    const int n = key.toInt(&ok);
    if (ok && n >= 0 && n < options.size())
        return n;
    return -1;
}

// Shared end of both editors. Without a connection it warns once, until offlineWarningShown is
// cleared, and then carries on with the write call and the record update all the same.
void CurrentValueDelegate::writeValue(uint key, ushort raw)
{
    GVar *gvar = GVar::instance();
    if (CommSettingDialog::instance()->connectionState != ConnectionState::Connected
        && !gvar->offlineWarningShown) {
        MyMessageBox::warning(nullptr, tr("Connection Warning"),
                                  tr("Device is not connected! Cannot write parameter value to "
                                     "device."));
        gvar->offlineWarningShown = true;
    }
    gvar->writeData(key, raw);

    auto &records = Dat::instance()->records;
    // find() leaves the records as they are when the key is unknown. A known record shows the new
    // value at once, without waiting for a read, and loses its read error mark.
    const auto it = records.find(key);
    if (it != records.end()) {
        it->CurrentValue = MySubject::displayText(key, raw);
        it->ReadError = false;
    }
}

QWidget *CurrentValueDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *self = const_cast<CurrentValueDelegate *>(this);
    const uint key = rowKey(index);

    if (hasOptions(index)) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(false);
        combo->addItems(index.data(ParameterRole::Options).toStringList());
        combo->installEventFilter(self);
        combo->setFont(editorFont());
        combo->setMinimumHeight(30);
        combo->setItemDelegate(new ComboBoxItemDelegate(combo));
        connect(combo, QOverload<int>::of(&QComboBox::activated), combo,
                [self, combo, key](int optionIndex) {
                    emit self->commitAndCloseEditor(combo);
                    if (key == 0)
                        return;
                    const QString text = combo->itemText(optionIndex);
                    const int colon = colonPosition(text);
                    uint value = uint(optionIndex);
                    if (colon > 0) {
                        const QString number = text.left(colon).trimmed();
                        if (number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
                            value = DataConvert::hexToUInt(number);
                        } else {
                            bool ok = false;
                            const uint parsed = number.toUInt(&ok);
                            if (ok)
                                value = parsed;
                        }
                    }
                    writeValue(key, ushort(value & 0xFFFF));
                });
        return combo;
    }

    auto *edit = new SelectAllLineEdit(parent);
    edit->installEventFilter(self);
    edit->setFont(editorFont());
    edit->setMinimumHeight(30);
    // Closing the editor takes its focus away, and the line edit reports the
    // end of the edit once more: the entry is handled only once.
    auto handled = std::make_shared<bool>(false);
    connect(edit, &QLineEdit::editingFinished, edit, [self, edit, key, handled]() {
        if (*handled)
            return;
        *handled = true;
        if (edit->editCancelled) {
            emit self->closeEditor(edit, QAbstractItemDelegate::NoHint);
            return;
        }
        emit self->commitAndCloseEditor(edit);
        if (key == 0)
            return;
        const QString text = edit->text().trimmed();
        if (text.isEmpty())
            return;
        ushort raw = 0;
        const RawValue::Result result = RawValue::fromText(key, text, &raw, RawValue::TableRules);
        if (!result.ok()) {
            // An entry outside the row's limits or the register's range, one
            // that does not convert, or one that is no number in the row's
            // form is refused with a box: the cell goes back to the drive's
            // value with the next reading, and the user must know why.
            if (result.needsWarning())
                MyMessageBox::warning(nullptr, result.title, result.message);
            else if (result.status == RawValue::NotANumber)
                MyMessageBox::warning(nullptr, RawValue::inputErrorTitle(),
                                      RawValue::notANumberMessage(key));
            return;
        }
        writeValue(key, raw);
    });
    return edit;
}

void CurrentValueDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (hasOptions(index)) {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo)
            return;
        // Keeps the preselection silent for anything listening to index changes; the previous
        // blocking state is put back afterwards.
        const bool blocked = combo->blockSignals(true);
        combo->view()->setFont(editorFont());
        combo->view()->setMinimumHeight(30);
        const QStringList options = index.data(ParameterRole::Options).toStringList();
        const int match = matchOption(options, index.data(Qt::EditRole).toString());
        // The box is not editable and cannot show a text outside its list, so an unmatched value
        // falls back to the first entry.
        if (match >= 0)
            combo->setCurrentIndex(match);
        else if (combo->count() > 0)
            combo->setCurrentIndex(0);
        combo->blockSignals(blocked);
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(index.data(Qt::EditRole).toString());
        edit->selectAll();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CurrentValueDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    if (hasOptions(index)) {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // The model gets the option twice, as text and as position under its own role. Line
            // edits go to the base class, which hands over their text.
            model->setData(index, combo->currentText(), Qt::EditRole);
            model->setData(index, combo->currentIndex(), ParameterRole::OptionIndex);
            return;
        }
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void CurrentValueDelegate::updateEditorGeometry(QWidget *editor,
                                                const QStyleOptionViewItem &option,
                                                const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}


void CurrentValueDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (!hasOptions(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QStyle *style = QApplication::style();
    // The background fills the cell; the text keeps clear of the arrow.
    QStyleOptionViewItem background = item;
    background.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, item.widget);
    item.rect.setRight(item.rect.right() - ArrowWidth);
    item.backgroundBrush = Qt::NoBrush;
    item.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    item.palette.setBrush(QPalette::Text, background.state & QStyle::State_Selected
                                              ? option.palette.brush(QPalette::HighlightedText)
                                              : item.palette.brush(QPalette::Text));
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    QStyleOptionComboBox arrow;
    arrow.state = option.state;
    arrow.editable = false;
    arrow.rect = QRect(option.rect.right() - (ArrowWidth - 1), option.rect.top(), ArrowWidth,
                       option.rect.height());
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, item.widget);
}

bool CurrentValueDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);

    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
                // Raises the signal that createEditor's lambda waits for. Returning true keeps the
                // key from the line edit, which would otherwise handle Enter itself.
                emit edit->editingFinished();
                return true;
            }
            if (auto *combo = qobject_cast<QComboBox *>(editor)) {
                emit commitAndCloseEditor(combo);
                return true;
            }
        } else if (key == Qt::Key_Escape) {
            // The flag must be set before the editor closes: closing takes the focus away, and the
            // lambda would take the resulting editingFinished for a finished entry.
            if (auto *edit = qobject_cast<SelectAllLineEdit *>(editor))
                edit->editCancelled = true;
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Returning false lets the line edit see the focus loss and report editingFinished, so
            // moving on with Tab applies the entry.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                return false;
            auto *selectAll = qobject_cast<SelectAllLineEdit *>(edit);
            if (selectAll && selectAll->editCancelled) {
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
            // A click elsewhere, a switch of window or a popup drops the entry: the editor closes
            // without a commit, and the event is withheld so that the line edit does not report
            // the end of the edit.
            if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason
                || reason == Qt::PopupFocusReason) {
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// The order matters: commitData makes the view call setModelData, which reads the editor, and
// closeEditor then gives the editor up.
void CurrentValueDelegate::onCommitAndCloseEditor(QWidget *editor)
{
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
