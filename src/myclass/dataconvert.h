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
    // A key as the parameter files and the settings store it: hexadecimal
    // digits with an optional leading "0x"; false for anything else.
    static bool parseHexKey(QString text, uint *key);
};

#endif // DATACONVERT_H
