/*
 * Holds the program's single serial port object and supplies the list of port names to choose
 * from. availablePortNames joins what the system reports, ordered by portNameLess, with the extra
 * names from s_configuredNames and the environment. The port is created on first use through the
 * atomic s_instance, while s_configuredNames is a plain list without a lock, so setting and
 * reading it must not overlap between threads.
 */
#include "myserialport.h"

#include <QAtomicPointer>
#include <QSerialPortInfo>
#include <algorithm>

namespace {
QAtomicPointer<MySerialPort> s_instance;
QStringList s_configuredNames;

// The number behind "COM"; a tail that is not a number counts as 0.
int comNumber(const QString &name)
{
    bool ok = false;
    const int n = name.mid(3).toInt(&ok);
    return ok ? n : 0;
}

// Splits "ttyUSB12" into "ttyUSB" and 12; a name without trailing digits has -1.
void splitTrailingNumber(const QString &name, QString *prefix, qlonglong *number)
{
    // "ttyUSB12" stops at position 6 and gives "ttyUSB" and 12; a digit run too long for 64 bits
    // leaves ok false and counts as -1.
    int pos = name.size();
    while (pos > 0 && name.at(pos - 1).isDigit())
        --pos;
    *prefix = name.left(pos);
    bool ok = false;
    const qlonglong n = name.mid(pos).toLongLong(&ok);
    *number = ok ? n : -1;
}

bool isComName(const QString &name)
{
    return name.startsWith(QLatin1String("COM"));
}

bool portNameLess(const QString &a, const QString &b)
{
    const bool comA = isComName(a);
    const bool comB = isComName(b);
    if (comA != comB)
        return comA;
    if (comA) {
        const int na = comNumber(a);
        const int nb = comNumber(b);
        if (na != nb)
            return na < nb;
        // "COM3" and "COM03" have the same number, so the text decides and two different names
        // still get a fixed order.
        return a < b;
    }
    QString prefixA, prefixB;
    qlonglong numberA = 0, numberB = 0;
    splitTrailingNumber(a, &prefixA, &numberA);
    splitTrailingNumber(b, &prefixB, &numberB);
    if (prefixA != prefixB)
        return prefixA < prefixB;
    if (numberA != numberB)
        return numberA < numberB;
    return a < b;
}
} // namespace

MySerialPort::MySerialPort(QObject *parent) : QSerialPort(parent) {}

MySerialPort::~MySerialPort() = default;

MySerialPort *MySerialPort::instance()
{
    MySerialPort *port = s_instance.loadAcquire();
    if (port)
        return port;
    MySerialPort *created = new MySerialPort();
    // Two threads may both get this far; the one whose swap fails deletes its own object and
    // returns the winner's.
    if (s_instance.testAndSetOrdered(nullptr, created))
        return created;
    delete created;
    return s_instance.loadAcquire();
}

QStringList MySerialPort::sortPortNames(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), portNameLess);
    return names;
}

void MySerialPort::setConfiguredPortNames(const QStringList &names)
{
    s_configuredNames = names;
}

QStringList MySerialPort::configuredPortNames()
{
    QStringList names = s_configuredNames;
    const QString fromEnv = qEnvironmentVariable("MVDRIVER_EXTRA_PORTS");
    for (const QString &name : fromEnv.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty() && !names.contains(trimmed))
            names.append(trimmed);
    }
    return names;
}

QStringList MySerialPort::availablePortNames()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names.append(info.portName());
    // Sorted before the configured names are appended, so those stay at the end in their given
    // order.
    names = sortPortNames(names);
    for (const QString &name : configuredPortNames()) {
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}
