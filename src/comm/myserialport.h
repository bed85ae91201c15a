#ifndef MYSERIALPORT_H
#define MYSERIALPORT_H

#include <QSerialPort>
#include <QStringList>

// The one serial port of the program. The settings dialog configures and opens
// it; the protocol engine, the live scope and the debug page write to it; only
// the protocol engine reads from it.
class MySerialPort : public QSerialPort
{
    Q_OBJECT
public:
    static MySerialPort *instance();
    ~MySerialPort() override;

    // The ports the system reports, in display order (sortPortNames), followed
    // by the configured names the system does not list (pseudo-terminals).
    static QStringList availablePortNames();

    // COM names by the number behind "COM" (COM3 before COM10); other names by
    // the text before their trailing number, then that number (ttyS2, ttyS10,
    // ttyUSB0). COM names come first.
    static QStringList sortPortNames(QStringList names);

    // Extra names offered by availablePortNames, for links the system does not
    // enumerate. Also taken from the environment variable "MVDRIVER_EXTRA_PORTS"
    // (names separated by ';').
    static void setConfiguredPortNames(const QStringList &names);
    static QStringList configuredPortNames();

private:
    explicit MySerialPort(QObject *parent = nullptr);
};

#endif // MYSERIALPORT_H
