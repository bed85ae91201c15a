/*
 * Turns raw register values into display texts and sends them to the connected widgets and other
 * listeners. updateData picks the text form under GVar's spinLock: byte data, a plain hexadecimal
 * number, or displayText, which applies the record's sign, base and Formula1. It then emits
 * sigUpdateData, with the state of the scale noted in Dat for the length of the emit. Engines
 * attach through source connectors, which are kept in a list until instance() has published the
 * dispatcher.
 */
#include "mysubject.h"

#include "dat.h"
#include "formulaevaluator.h"
#include "gvar.h"


#include <atomic>

namespace {

std::atomic<MySubject *> s_instance{nullptr};

// Connectors wait here until the dispatcher exists.
QList<MySubject::SourceConnector> &pendingConnectors()
{
    static QList<MySubject::SourceConnector> list;
    return list;
}

bool s_connectorsRun = false;

} // namespace

MySubject *MySubject::instance()
{
    MySubject *existing = s_instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    MySubject *created = new MySubject;
    MySubject *expected = nullptr;
    if (!s_instance.compare_exchange_strong(expected, created, std::memory_order_acq_rel)) {
        delete created;
        return expected;
    }
    // The engines are connected once the dispatcher is published, so that an
    // engine which asks for the dispatcher while it is built finds this one.
    s_connectorsRun = true;
    // Each connector leaves the list before it is called, so it runs once even if the list grows
    // meanwhile.
    while (!pendingConnectors().isEmpty())
        pendingConnectors().takeFirst()(created);
    return created;
}

void MySubject::addSourceConnector(SourceConnector connector)
{
    if (!connector)
        return;
    MySubject *existing = s_instance.load(std::memory_order_acquire);
    if (existing && s_connectorsRun) {
        connector(existing);
        return;
    }
    pendingConnectors().append(connector);
}

MySubject::MySubject(QObject *parent) : QObject(parent) {}

QString MySubject::displayText(uint canopenAddr, ushort data)
{
    return displayText(canopenAddr, data, nullptr);
}

QString MySubject::displayText(uint canopenAddr, ushort data, bool *scaleKnown)
{
    if (scaleKnown)
        *scaleKnown = true;
    QString dataType;
    QString displayBase;
    QString formula1;
    if (canopenAddr != 0) {
        const auto &records = Dat::instance()->records;
        const auto it = records.constFind(canopenAddr);
        if (it != records.constEnd()) {
            dataType = it->DataType;
            displayBase = it->DisplayBase;
            formula1 = it->Formula1;
        }
    }

    int v = registerNumber(dataType, data);

    if (displayBase != QLatin1String("DEC")) {
        // Negative numbers show as their 16-bit pattern: -2 becomes 65534, "FFFE". An "Integer8"
        // of 0x80 reads as -128 and shows as "FF80".
        if (v < 0)
            v += 65536;
        return QString::number(v, 16).toUpper();
    }
    if (formula1.isEmpty())
        return QString::number(v);

    const QString resolved = Dat::instance()->resolveFormula(formula1, scaleKnown);
    double result = 0;
    // If the formula fails, the unscaled register number is shown.
    if (!FormulaEvaluator::evaluate(resolved, v, &result))
        return QString::number(v);
    // With "N/100" the register value 1234 shows as "12.34": the three digits after the slash less
    // one give two decimals.
    return QString::number(result, 'f', FormulaEvaluator::decimalPlaces(resolved));
}

int MySubject::registerNumber(const QString &dataType, ushort data)
{
    if (dataType == QLatin1String("Integer16"))
        return qint16(data);
    // Only a set sign bit of the low byte makes an "Integer8" negative.
    if (dataType == QLatin1String("Integer8") && (data & 0x80))
        return int(data & 0xFF) - 256;
    return data;
}

int MySubject::lowestRegisterNumber(const QString &dataType)
{
    if (dataType == QLatin1String("Integer16"))
        return -32768;
    if (dataType == QLatin1String("Integer8"))
        return -128;
    return 0;
}

int MySubject::highestRegisterNumber(const QString &dataType)
{
    if (dataType == QLatin1String("Integer16"))
        return 32767;
    if (dataType == QLatin1String("Integer8"))
        return 127;
    return 65535;
}

void MySubject::updateData(uint canopenAddr, ushort data, QByteArray byteData, bool isSuccess)
{
    GVar *gvar = GVar::instance();
    MySpinLockGuard guard(&gvar->spinLock);
    QString text;
    bool scaleKnown = true;
    // Debug mode comes first and shows the bytes even of a failed read. Only the last branch
    // scales, so scaleKnown stays true in the others.
    if (gvar->debugMode) {
        text = QString::fromLatin1(byteData.toHex()).toUpper();
    } else if (isSuccess && !byteData.isEmpty()) {
        // The text ends at the first zero byte; what follows it is padding to the display.
        const int zero = byteData.indexOf('\0');
        text = QString::fromUtf8(zero < 0 ? byteData : byteData.left(zero));
    } else if (!isSuccess) {
        text = QString::number(data, 16).toUpper();
    } else {
        text = displayText(canopenAddr, data, &scaleKnown);
    }
    Dat *dat = Dat::instance();
    dat->noteDispatchedScale(canopenAddr, scaleKnown);
    emit sigUpdateData(canopenAddr, text, isSuccess);
    dat->noteDispatchedScale(0, true);
}
