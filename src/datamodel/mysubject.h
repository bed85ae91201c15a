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
    // Same; *scaleKnown tells whether every key that Formula1 names had a
    // value, false when a stand-in scaled the text.
    static QString displayText(uint canopenAddr, ushort data, bool *scaleKnown);

    // How the display reads a register of the given DataType: "Integer16" as
    // signed, "Integer8" as its signed low byte when bit 7 is set, every other
    // type as unsigned 16 bits.
    static int registerNumber(const QString &dataType, ushort data);
    // The numbers registerNumber can give for the type.
    static int lowestRegisterNumber(const QString &dataType);
    static int highestRegisterNumber(const QString &dataType);

signals:
    void sigUpdateData(uint canopenAddr, QString strData, bool isSuccess);

public slots:
    void updateData(uint canopenAddr, ushort data, QByteArray byteData, bool isSuccess);

private:
    explicit MySubject(QObject *parent = nullptr);
};

#endif // MYSUBJECT_H
