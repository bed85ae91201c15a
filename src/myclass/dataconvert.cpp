/*
 * Converts numbers to and from text without keeping state; the plain hexadecimal readers turn bad
 * input into 0, while parseHexKey reports failure.
 */
#include "dataconvert.h"

#include <QRegularExpression>

namespace {
// Only one leading lower-case "0x" goes, then every blank.
QString stripHexText(QString text)
{
    if (text.startsWith(QLatin1String("0x")))
        text.remove(0, 2);
    text.remove(QLatin1Char(' '));
    return text;
}
} // namespace

uint DataConvert::hexToUInt(QString text)
{
    bool ok = false;
    const uint value = stripHexText(text).toUInt(&ok, 16);
    return ok ? value : 0;
}

int DataConvert::hexToInt(QString text)
{
    bool ok = false;
    // "FFFFFFFF" exceeds the int range and gives 0 here, but 4294967295 in hexToUInt.
    const int value = stripHexText(text).toInt(&ok, 16);
    return ok ? value : 0;
}

QString DataConvert::intToHex(int value)
{
    return QString::number(value, 16).toUpper();
}

QString DataConvert::uintToHex(uint value)
{
    return QString::number(value, 16).toUpper();
}

// Takes the first run of digits without its sign: "a-12b3" gives 12, no digits give -1, a run too
// large for int gives 0.
int DataConvert::firstNumber(QString text)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const int value = match.captured(0).toInt(&ok, 10);
    return ok ? value : 0;
}

bool DataConvert::parseHexKey(QString text, uint *key)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // On failure *key keeps its old value; key may be null.
    if (ok && key)
        *key = value;
    return ok && !digits.isEmpty();
}
