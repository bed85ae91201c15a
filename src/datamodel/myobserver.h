#ifndef MYOBSERVER_H
#define MYOBSERVER_H

#include <QHash>
#include <QMultiMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QLineEdit;

// Binds a line edit and a combo box to a dictionary key. Widgets are not
// owned; a destroyed widget is skipped and its bindings dropped.
class MyObserver : public QObject
{
    Q_OBJECT
public:
    static MyObserver *instance();

    void attach(uint canopenAddr, QLineEdit *lineEdit, QComboBox *comboBox);
    uint keyOfLineEdit(QLineEdit *lineEdit) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void processRecvData(uint canopenAddr, QString strData, bool isSuccess);
    void onLineEditReturnPressed();

private slots:
    void onWidgetDestroyed(QObject *object);

private:
    explicit MyObserver(QObject *parent = nullptr);

    QMultiMap<uint, QPointer<QLineEdit>> m_lineEdits;
    QMultiMap<uint, QPointer<QComboBox>> m_comboBoxes;
    // Keyed by the object's address alone: it is never dereferenced.
    QHash<const QObject *, uint> m_keyOfLineEdit;
};

#endif // MYOBSERVER_H
