#ifndef DATACONVERT_H
#define DATACONVERT_H

#include <QObject>
#include <QString>

// Conversions between numbers and the hexadecimal / decimal texts that the
// dictionary and the protocol code share. Static only; never instantiated.
class DataConvert : public QObject
{
    Q_OBJECT
public:
    static uint hexToUInt(QString text);
    static int hexToInt(QString text);
    static QString intToHex(int value);
    static QString uintToHex(uint value);
    static int firstNumber(QString text);
};

#endif // DATACONVERT_H
