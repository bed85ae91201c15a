#ifndef CANOPENPROTOCOL_H
#define CANOPENPROTOCOL_H

#include <QByteArray>
#include <QObject>

// Placeholder engine for the CAN connection types. They open no link, so
// nothing emits its signal; the value dispatcher connects it all the same.
class CanOpenProtocol : public QObject
{
    Q_OBJECT
public:
    static CanOpenProtocol *instance();
    ~CanOpenProtocol() override;

signals:
    void sigUpdateData(uint canopenAddr, ushort data, QByteArray byteData, bool isSuccess);

private:
    explicit CanOpenProtocol(QObject *parent = nullptr);
};

#endif // CANOPENPROTOCOL_H
