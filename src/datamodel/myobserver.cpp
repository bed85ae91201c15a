/*
 * Ties dictionary keys to line edits and combo boxes in both directions. Texts from MySubject are
 * filtered for bound keys and a known scale, wait in the coalescer and end in processRecvData,
 * which sets text, selection and colour. The other way, Return in a line edit converts its text
 * with RawValue and queues the raw value through GVar. Two multi maps hold the bindings by key and
 * a hash leads from a line edit back to its key; attach fills them and onWidgetDestroyed removes
 * the entries. Grey marks a value that is not live, red a failed read.
 */
#include "myobserver.h"

#include "dat.h"
#include "gvar.h"
#include "mymessagebox.h"
#include "mysubject.h"
#include "rawvalue.h"
#include "valuecoalescer.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <atomic>

namespace {

std::atomic<MyObserver *> s_instance{nullptr};

// The code of an option or a value: the part before the first ":", else
// before the first full-width colon, else the whole text; trimmed.
QString codeOf(const QString &text)
{
    // "3: Forward" gives "3"; a text without a colon is its own code, so a bare "3" from the drive
    // matches that option.
    const QString trimmed = text.trimmed();
    int colon = trimmed.indexOf(QLatin1Char(':'));
    if (colon < 0)
        colon = trimmed.indexOf(QChar(0xFF1A));
    return (colon < 0 ? trimmed : trimmed.left(colon)).trimmed();
}

// Worn from attach until the first value or grey mark: processRecvData replaces the whole style
// sheet, with an empty one on success.
const QString kLineEditStyle = QStringLiteral(
    "QLineEdit { border: 1px solid #C0C0C0; } QLineEdit:focus { border: 1px solid #808080; } "
    "QLineEdit:hover { border: 1px solid #808080; }");

// A style sheet set again, even unchanged, repolishes the widget and lays out
// its window anew: with a value every few milliseconds that was most of the
// program's CPU.
void setStyleSheetIfChanged(QWidget *widget, const QString &style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

bool isWithin(const QWidget *widget, const QWidget *window)
{
    // isAncestorOf stops at window borders, so widgets in a separate dialog opened from `window`
    // do not count as inside it.
    return !window || widget == window || window->isAncestorOf(widget);
}

} // namespace

MyObserver *MyObserver::instance()
{
    MyObserver *existing = s_instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    MyObserver *created = new MyObserver;
    MyObserver *expected = nullptr;
    if (s_instance.compare_exchange_strong(expected, created, std::memory_order_acq_rel))
        return created;
    // The loser of a creation race drops its own object and hands out the published one, so
    // callers share one set of bindings.
    delete created;
    return expected;
}

MyObserver::MyObserver(QObject *parent) : QObject(parent)
{
    m_coalescer = new ValueCoalescer(
        [this](uint key, const QString &text, bool isSuccess) {
            processRecvData(key, text, isSuccess);
        },
        this);
    connect(MySubject::instance(), &MySubject::sigUpdateData, this,
            [this](uint key, const QString &text, bool isSuccess) {
                // Keys without a bound widget are dropped here, before they can take up room in
                // the coalescer.
                if (!m_lineEdits.contains(key) && !m_comboBoxes.contains(key))
                    return;
                // Scaled by a stand-in for an unread setting (2.00 s for a drive's
                // 20.0 s): not this key's value. The widgets show that they are
                // not live until the drive is asked again.
                if (isSuccess && Dat::instance()->isScaledByStandIn(key)) {
                    // The waiting value has to go first: shown later, it would replace the grey
                    // with the normal style.
                    m_coalescer->forget(key);
                    markKeyNotLive(key);
                    return;
                }
                m_coalescer->add(key, text, isSuccess);
            });
}

QString MyObserver::notLiveStyle()
{
    return QStringLiteral("color: gray;");
}

// Unlike markKeyNotLive this also greys a line edit that has the focus. Values are forgotten by
// key, so a key bound both inside and outside `window` loses its waiting value for both widgets.
void MyObserver::markNotLive(const QWidget *window)
{
    const QString grey = notLiveStyle();
    for (auto it = m_lineEdits.cbegin(); it != m_lineEdits.cend(); ++it) {
        QLineEdit *lineEdit = it.value().widget.data();
        if (!lineEdit || !isWithin(lineEdit, window))
            continue;
        m_coalescer->forget(it.key());
        setStyleSheetIfChanged(lineEdit, grey);
    }
    for (auto it = m_comboBoxes.cbegin(); it != m_comboBoxes.cend(); ++it) {
        QComboBox *comboBox = it.value().widget.data();
        if (!comboBox || !isWithin(comboBox, window))
            continue;
        m_coalescer->forget(it.key());
        setStyleSheetIfChanged(comboBox, grey);
    }
}

void MyObserver::markKeyNotLive(uint canopenAddr)
{
    const QString grey = notLiveStyle();
    for (const QPointer<QLineEdit> &lineEdit : widgetsOf(m_lineEdits, canopenAddr)) {
        // The user may be typing.
        if (!lineEdit.isNull() && !lineEdit->hasFocus())
            setStyleSheetIfChanged(lineEdit.data(), grey);
    }
    for (const QPointer<QComboBox> &comboBox : widgetsOf(m_comboBoxes, canopenAddr)) {
        if (!comboBox.isNull())
            setStyleSheetIfChanged(comboBox.data(), grey);
    }
}

// One key may have several widgets, and each call adds a binding. The reverse hash holds one key
// per line edit, so attaching the same line edit to a second key makes Return write to the second
// one, while values of both keys are still shown in it.
void MyObserver::attach(uint canopenAddr, QLineEdit *lineEdit, QComboBox *comboBox)
{
    const auto &records = Dat::instance()->records;
    const auto it = records.constFind(canopenAddr);
    const DatRecord record = it == records.constEnd() ? DatRecord() : it.value();

    if (lineEdit) {
        m_lineEdits.insert(canopenAddr, Bound<QLineEdit>{lineEdit, lineEdit});
        m_keyOfLineEdit.insert(lineEdit, canopenAddr);
        // Typing is possible only when the record's Attribute is exactly "RW".
        lineEdit->setReadOnly(record.Attribute != QLatin1String("RW"));
        lineEdit->setStyleSheet(kLineEditStyle);
        lineEdit->installEventFilter(this);
        // UniqueConnection keeps a line edit attached twice from running the slot twice, and so
        // from queuing its value twice, on one Return.
        connect(lineEdit, &QLineEdit::returnPressed, this, &MyObserver::onLineEditReturnPressed,
                Qt::UniqueConnection);
        connect(lineEdit, &QObject::destroyed, this, &MyObserver::onWidgetDestroyed,
                Qt::UniqueConnection);
    }
    if (comboBox) {
        m_comboBoxes.insert(canopenAddr, Bound<QComboBox>{comboBox, comboBox});
        comboBox->addItem(record.Unit);
        connect(comboBox, &QObject::destroyed, this, &MyObserver::onWidgetDestroyed,
                Qt::UniqueConnection);
    }
}

uint MyObserver::keyOfLineEdit(QLineEdit *lineEdit) const
{
    return m_keyOfLineEdit.value(lineEdit, 0);
}

template<typename Widget>
QList<QPointer<Widget>> MyObserver::widgetsOf(const QMultiMap<uint, Bound<Widget>> &map, uint key)
{
    QList<QPointer<Widget>> widgets;
    // Equal keys lie side by side in the multi map, so the walk ends at the first other key; an
    // unbound key gives an empty list.
    for (auto it = map.constFind(key); it != map.cend() && it.key() == key; ++it)
        widgets.append(it.value().widget);
    return widgets;
}

void MyObserver::onWidgetDestroyed(QObject *object)
{
    // The entry must go with the widget: a later line edit could be allocated at the same address
    // and would inherit the old key.
    m_keyOfLineEdit.remove(object);
    // Both maps are searched in full because they are ordered by key, not by widget, and one
    // widget may stand under several keys.
    for (auto it = m_lineEdits.begin(); it != m_lineEdits.end();) {
        if (it.value().object == object || it.value().widget.isNull())
            it = m_lineEdits.erase(it);
        else
            ++it;
    }
    for (auto it = m_comboBoxes.begin(); it != m_comboBoxes.end();) {
        if (it.value().object == object || it.value().widget.isNull())
            it = m_comboBoxes.erase(it);
        else
            ++it;
    }
}

void MyObserver::processRecvData(uint canopenAddr, QString strData, bool isSuccess)
{
    const QString style = isSuccess ? QString() : QStringLiteral("color: red;");

    // Copies: a slot reacting to the new text may attach or destroy widgets.
    const QList<QPointer<QLineEdit>> lineEdits = widgetsOf(m_lineEdits, canopenAddr);
    for (const QPointer<QLineEdit> &lineEdit : lineEdits) {
        // A focused line edit keeps both its text and its colour, so an arriving value cannot
        // overwrite what the user is typing.
        if (lineEdit.isNull() || lineEdit->hasFocus())
            continue;
        // The colour first: a slot reacting to the text sees whether it is a
        // failed read.
        setStyleSheetIfChanged(lineEdit.data(), style);
        if (!lineEdit.isNull() && lineEdit->text() != strData)
            lineEdit->setText(strData);
    }

    const QList<QPointer<QComboBox>> comboBoxes = widgetsOf(m_comboBoxes, canopenAddr);
    if (comboBoxes.isEmpty())
        return;
    const QString code = codeOf(strData);
    for (const QPointer<QComboBox> &comboBox : comboBoxes) {
        if (comboBox.isNull())
            continue;
        // Codes are compared first, so the options may be in any order or have gaps. The first
        // match wins.
        int match = -1;
        const int count = comboBox->count();
        for (int i = 0; i < count; ++i) {
            if (codeOf(comboBox->itemText(i)) == code) {
                match = i;
                break;
            }
        }
        // No option has this code, so a decimal number is tried as an index: with the options
        // "Off", "On" and "Auto", the value "2" selects "Auto". A number outside 0 to count - 1
        // leaves the selection as it is.
        if (match < 0) {
            bool ok = false;
            const int n = code.toInt(&ok, 10);
            if (ok && n >= 0 && n < count)
                match = n;
        }
        // Setting the index can run slots that destroy the box, hence the second null check before
        // the colour is set.
        if (match >= 0 && match != comboBox->currentIndex())
            comboBox->setCurrentIndex(match);
        if (!comboBox.isNull())
            setStyleSheetIfChanged(comboBox.data(), style);
    }
}

bool MyObserver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (QLineEdit *lineEdit = qobject_cast<QLineEdit *>(watched)) {
            // Later, so that the mouse press that gave the focus keeps the
            // selection.
            QTimer::singleShot(0, lineEdit, &QLineEdit::selectAll);
        }
    }
    return QObject::eventFilter(watched, event);
}

void MyObserver::onLineEditReturnPressed()
{
    QPointer<QLineEdit> lineEdit = qobject_cast<QLineEdit *>(sender());
    if (lineEdit.isNull())
        return;
    // 0 stands for "not bound", so a line edit without an entry writes nothing.
    const uint key = m_keyOfLineEdit.value(lineEdit.data(), 0);
    if (key == 0)
        return;
    const QString text = lineEdit->text().trimmed();
    if (text.isEmpty())
        return;

    ushort raw = 0;
    // fromText checks the range and limits and converts display units to the register value. raw
    // is used only when the result is ok; otherwise nothing is queued, and a message appears only
    // for results that ask for one.
    const RawValue::Result result = RawValue::fromText(key, text, &raw);
    if (result.ok())
        GVar::instance()->writeData(key, raw);
    else if (result.needsWarning())
        MyMessageBox::warning(nullptr, result.title, result.message, QMessageBox::Ok);

    // The box runs its own event loop: the line edit may be gone by now.
    if (lineEdit.isNull())
        return;
    // Giving up the focus lets processRecvData update the line edit again. This happens after a
    // refused entry too, and the typed text stays until the next value replaces it.
    lineEdit->clearFocus();
    lineEdit->setStyleSheet(QString());
}
