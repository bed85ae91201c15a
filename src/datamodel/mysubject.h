#ifndef MYSUBJECT_H
#define MYSUBJECT_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

// The value dispatcher: raw register values in, display texts out.
class MySubject : public QObject
{
    Q_OBJECT
public:
    static MySubject *instance();

    // The protocol engines live in a higher library; it registers a hook that
    // connects them when the dispatcher is created (or at once, if it exists).
    // Hooks registered earlier run, in order, as soon as instance() has
    // published the new dispatcher.
    using SourceConnector = std::function<void(MySubject *)>;
    static void addSourceConnector(SourceConnector connector);

    // Display text of a successful numeric value for a key (sign, base, Formula1).
    static QString displayText(uint canopenAddr, ushort data);

signals:
    void sigUpdateData(uint canopenAddr, QString strData, bool isSuccess);

public slots:
    void updateData(uint canopenAddr, ushort data, QByteArray byteData, bool isSuccess);

private:
    explicit MySubject(QObject *parent = nullptr);
};

#endif // MYSUBJECT_H
