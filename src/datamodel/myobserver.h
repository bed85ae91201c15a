#ifndef MYOBSERVER_H
#define MYOBSERVER_H

#include <QHash>
#include <QMultiMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;
class ValueCoalescer;

// Binds a line edit and a combo box to a dictionary key. Widgets are not
// owned; a destroyed widget is skipped and its bindings dropped.
class MyObserver : public QObject
{
    Q_OBJECT
public:
    static MyObserver *instance();

    void attach(uint canopenAddr, QLineEdit *lineEdit, QComboBox *comboBox);
    uint keyOfLineEdit(QLineEdit *lineEdit) const;

    // Greys the bound widgets inside `window` (all of them for null) and drops
    // their values still waiting to be shown: what they hold is no longer the
    // drive's state. The next value of a key shows it normally again.
    void markNotLive(const QWidget *window = nullptr);
    // The style sheet of a bound widget that marks it not live.
    static QString notLiveStyle();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Shows one value at once; dispatched values reach it through a coalescer,
    // so the bound widgets repaint at most once per interval.
    void processRecvData(uint canopenAddr, QString strData, bool isSuccess);
    void onLineEditReturnPressed();

private slots:
    void onWidgetDestroyed(QObject *object);

private:
    explicit MyObserver(QObject *parent = nullptr);
    void markKeyNotLive(uint canopenAddr);

    // A bound widget with its address as a QObject, taken while it was alive:
    // a widget being destroyed is found by that address alone (its QPointer
    // still holds it, but no longer as the widget type).
    template<typename Widget> struct Bound
    {
        const QObject *object = nullptr;
        QPointer<Widget> widget;
    };
    template<typename Widget>
    static QList<QPointer<Widget>> widgetsOf(const QMultiMap<uint, Bound<Widget>> &map, uint key);

    QMultiMap<uint, Bound<QLineEdit>> m_lineEdits;
    QMultiMap<uint, Bound<QComboBox>> m_comboBoxes;
    // Keyed by the object's address alone: it is never dereferenced.
    QHash<const QObject *, uint> m_keyOfLineEdit;
    ValueCoalescer *m_coalescer = nullptr;
};

#endif // MYOBSERVER_H
