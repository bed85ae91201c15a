#include "rawvalue.h"

#include "dat.h"
#include "formulaevaluator.h"
#include "mysubject.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

struct Range
{
    double lowest;
    double highest;
};

// The values a 16-bit register of the key's type can hold: what the display
// reads back from the low 16 bits that are sent. Sending anything else makes
// the drive show another number.
Range registerRange(uint key)
{
    const auto &records = Dat::instance()->records;
    const auto it = records.constFind(key);
    const QString type = it == records.constEnd() ? QString() : it->DataType;
    if (type.trimmed().isEmpty())
        return {-32768, 65535};
    return {double(MySubject::lowestRegisterNumber(type)),
            double(MySubject::highestRegisterNumber(type))};
}

// A formula's result carries the binary error of the decimal entry: 0.29 * 100
// gives 28.999999999999996. Rounded to six decimal places before it is cut
// toward zero, an entry that is exact in the display's decimals gives exactly
// its count, while digits beyond what the register holds are still cut off
// (12.345 * 100 gives 1234). The formula sees at most six significant digits,
// so no true result lies closer than that to the next whole number.
double absorbRepresentationError(double count)
{
    if (!std::isfinite(count) || std::fabs(count) >= 1e9)
        return count;
    return std::round(count * 1e6) / 1e6;
}

RawValue::Result make(RawValue::Status status, uint key = 0)
{
    RawValue::Result result;
    result.status = status;
    if (status == RawValue::InvalidHex) {
        result.title = RawValue::inputErrorTitle();
        result.message = RawValue::invalidHexMessage();
    } else if (status == RawValue::OutOfRange) {
        result.title = RawValue::inputErrorTitle();
        result.message = RawValue::outOfRangeMessage(key);
    } else if (status == RawValue::UnresolvedReference) {
        result.title = RawValue::inputErrorTitle();
        result.message = RawValue::unresolvedReferenceMessage();
    } else if (status == RawValue::FormulaFailed) {
        result.title = RawValue::inputErrorTitle();
        result.message = RawValue::formulaFailedMessage();
    }
    return result;
}

RawValue::Result fromInteger(uint key, double value, ushort *raw)
{
    if (!std::isfinite(value))
        return make(RawValue::OutOfRange, key);
    const double truncated = std::trunc(value);
    const Range range = registerRange(key);
    if (truncated < range.lowest || truncated > range.highest)
        return make(RawValue::OutOfRange, key);
    if (raw)
        *raw = ushort(int(truncated) & 0xFFFF);
    return make(RawValue::Ok);
}

bool limitNumber(const QString &text, bool hex, double *number)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    if (hex) {
        QString digits = trimmed;
        if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            digits = digits.mid(2);
        *number = double(digits.toULongLong(&ok, 16));
    } else {
        *number = trimmed.toDouble(&ok);
    }
    return ok && std::isfinite(*number);
}

// The row's Min Value and Max Value when both are numbers (hexadecimal
// digits on a "HEX" row, as it shows them). A value outside them is refused.
RawValue::Result checkLimits(uint key, double value, bool hex,
                             const QHash<uint, QString> *written)
{
    const Dat *dat = Dat::instance();
    const auto it = dat->records.constFind(key);
    if (it == dat->records.constEnd())
        return make(RawValue::Ok);
    // A limit naming another key is worked out as it stands now: the stored
    // one follows that key only when the row's own value was read last. The
    // stored one stays while a named key has no value.
    QString minText = it->Min;
    QString maxText = it->Max;
    QString evaluated;
    if (!it->MinExpression.isEmpty() && dat->evaluateLimitOf(key, it->MinExpression, &evaluated, written))
        minText = evaluated;
    if (!it->MaxExpression.isEmpty() && dat->evaluateLimitOf(key, it->MaxExpression, &evaluated, written))
        maxText = evaluated;
    double min = 0;
    double max = 0;
    if (!limitNumber(minText, hex, &min) || !limitNumber(maxText, hex, &max))
        return make(RawValue::Ok);
    if (value >= min && value <= max)
        return make(RawValue::Ok);
    RawValue::Result result;
    result.status = RawValue::OutsideLimits;
    result.title = RawValue::inputErrorTitle();
    result.message = RawValue::outsideLimitsMessage(minText.trimmed(), maxText.trimmed());
    return result;
}

// A well-formed decimal number that the conversion still refused has
// overflowed (1e309): it is out of range like "inf", not unreadable.
bool overflowingNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return number.match(text).hasMatch();
}

// A register value typed as it is. The limits apply where it is also the
// displayed value: on a "HEX" row, or on a row without a conversion formula.
RawValue::Result fromUnsigned(uint key, qulonglong value, ushort *raw, bool hex,
                              const QHash<uint, QString> *written)
{
    if (value > 0xFFFFull)
        return make(RawValue::OutOfRange, key);
    const auto &records = Dat::instance()->records;
    const auto it = records.constFind(key);
    const bool displayed = hex || it == records.constEnd() || it->Formula2.isEmpty();
    const RawValue::Result limits =
        displayed ? checkLimits(key, double(value), hex, written) : make(RawValue::Ok);
    if (!limits.ok())
        return limits;
    if (raw)
        *raw = ushort(value);
    return make(RawValue::Ok);
}

} // namespace

QString RawValue::inputErrorTitle()
{
    return QStringLiteral("Input Error");
}

QString RawValue::invalidHexMessage()
{
    return QStringLiteral("Please enter a valid hexadecimal string");
}

QString RawValue::notANumberMessage(uint key)
{
    const auto &records = Dat::instance()->records;
    const auto it = records.constFind(key);
    if (it == records.constEnd() || it->DisplayBase != QLatin1String("DEC"))
        return invalidHexMessage();
    return QCoreApplication::translate(
        "RawValue", "Please enter a number, with a point as the decimal separator (for example "
                    "0.29)");
}

QString RawValue::unresolvedReferenceMessage()
{
    return QStringLiteral("The value cannot be converted yet: a parameter it depends on has not "
                          "been read from the device. Please try again in a moment.");
}

QString RawValue::formulaFailedMessage()
{
    return QCoreApplication::translate(
        "RawValue", "The value cannot be converted: the conversion formula of this parameter "
                    "does not give a number. Nothing was written.");
}

QString RawValue::outsideLimitsMessage(const QString &min, const QString &max)
{
    return QCoreApplication::translate("RawValue", "Please enter a value between %1 and %2")
        .arg(min, max);
}

QString RawValue::outOfRangeMessage(uint key)
{
    const Range range = key ? registerRange(key) : Range{-32768, 65535};
    return QStringLiteral("Please enter a value within the register range %1 to %2")
        .arg(range.lowest)
        .arg(range.highest);
}

RawValue::Result RawValue::fromDecimal(uint key, double value, ushort *raw,
                                       const QHash<uint, QString> *written)
{
    if (!std::isfinite(value))
        return make(OutOfRange, key);
    // The limits are in display units, before any conversion.
    const Result limits = checkLimits(key, value, false, written);
    if (!limits.ok())
        return limits;
    const auto &records = Dat::instance()->records;
    const auto it = records.constFind(key);
    const QString formula2 = it == records.constEnd() ? QString() : it->Formula2;
    bool allResolved = true;
    // In a bulk write a unit or scale the same set writes converts its values.
    const QString resolved = Dat::instance()->resolveFormula(formula2, &allResolved, written);
    // A stand-in for an unread reference (a unit or a scale) would send a
    // different value than the one entered.
    if (!allResolved)
        return make(UnresolvedReference);
    if (!resolved.isEmpty()) {
        // The formula sees the number as it would be printed with six
        // significant digits.
        const double shown = QString::number(value, 'g', 6).toDouble();
        double converted = 0;
        // The typed number is not the register value: unconverted it would
        // reach the drive scaled wrong.
        if (!FormulaEvaluator::evaluate(resolved, shown, &converted))
            return make(FormulaFailed);
        value = absorbRepresentationError(converted);
    }
    return fromInteger(key, value, raw);
}

RawValue::Result RawValue::fromText(uint key, const QString &text, ushort *raw, Rules rules,
                                    const QHash<uint, QString> *written)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return make(Empty);
    const auto &records = Dat::instance()->records;
    const auto it = records.constFind(key);
    const QString displayBase = it == records.constEnd() ? QString() : it->DisplayBase;
    const bool hexRow = displayBase == QLatin1String("HEX");

    if (rules == TableRules) {
        bool ok = false;
        if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            // Either letter case of the prefix; digits beyond 32 bits are not a number.
            const qulonglong value = trimmed.mid(2).remove(QLatin1Char(' ')).toULongLong(&ok, 16);
            if (!ok || value > 0xFFFFFFFFull)
                return make(NotANumber);
            return fromUnsigned(key, value, raw, hexRow, written);
        }
        if (displayBase != QLatin1String("DEC")) {
            bool hex = true;
            qulonglong value = trimmed.toULongLong(&ok, 16);
            if (!ok) {
                value = trimmed.toULongLong(&ok, 10);
                hex = false;
            }
            if (!ok)
                return make(NotANumber);
            return fromUnsigned(key, value, raw, hex && hexRow, written);
        }
    }

    if (displayBase == QLatin1String("DEC")) {
        bool ok = false;
        const double value = trimmed.toDouble(&ok);
        if (!ok)
            return make(overflowingNumber(trimmed) ? OutOfRange : NotANumber, key);
        return fromDecimal(key, value, raw, written);
    }
    if (hexRow) {
        bool ok = false;
        const qulonglong value = trimmed.toULongLong(&ok, 16);
        if (!ok)
            return make(InvalidHex);
        return fromUnsigned(key, value, raw, true, written);
    }
    return make(UnsupportedBase);
}
