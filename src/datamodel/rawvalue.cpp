#include "rawvalue.h"

#include "dat.h"
#include "formulaevaluator.h"

#include <cmath>

namespace {

constexpr double kLowest = -32768;
constexpr double kHighest = 65535;

RawValue::Result make(RawValue::Status status)
{
    RawValue::Result result;
    result.status = status;
    if (status == RawValue::InvalidHex) {
        result.title = RawValue::inputErrorTitle();
        result.message = RawValue::invalidHexMessage();
    } else if (status == RawValue::OutOfRange) {
        result.title = RawValue::inputErrorTitle();
        result.message = RawValue::outOfRangeMessage();
    } else if (status == RawValue::UnresolvedReference) {
        result.title = RawValue::inputErrorTitle();
        result.message = RawValue::unresolvedReferenceMessage();
    }
    return result;
}

// Writing the low 16 bits of anything wider would send a different value.
RawValue::Result fromInteger(double value, ushort *raw)
{
    if (!std::isfinite(value))
        return make(RawValue::OutOfRange);
    const double truncated = std::trunc(value);
    if (truncated < kLowest || truncated > kHighest)
        return make(RawValue::OutOfRange);
    if (raw)
        *raw = ushort(int(truncated) & 0xFFFF);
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

QString RawValue::unresolvedReferenceMessage()
{
    return QStringLiteral("The value cannot be converted yet: a parameter it depends on has not "
                          "been read from the device. Please try again in a moment.");
}

QString RawValue::outOfRangeMessage()
{
    return QStringLiteral("Please enter a value within the register range -32768 to 65535");
}

RawValue::Result RawValue::fromDecimal(uint key, double value, ushort *raw)
{
    if (!std::isfinite(value))
        return make(OutOfRange);
    const auto &records = Dat::instance()->records;
    const auto it = records.constFind(key);
    const QString formula2 = it == records.constEnd() ? QString() : it->Formula2;
    bool allResolved = true;
    const QString resolved = Dat::instance()->resolveFormula(formula2, &allResolved);
    // A stand-in for an unread reference (a unit or a scale) would send a
    // different value than the one entered.
    if (!allResolved)
        return make(UnresolvedReference);
    if (!resolved.isEmpty()) {
        // The formula sees the number as it would be printed with six
        // significant digits.
        const double shown = QString::number(value, 'g', 6).toDouble();
        double converted = 0;
        if (FormulaEvaluator::evaluate(resolved, shown, &converted))
            value = converted;
    }
    return fromInteger(value, raw);
}

static RawValue::Result fromUnsigned(qulonglong value, ushort *raw)
{
    if (value > qulonglong(kHighest))
        return make(RawValue::OutOfRange);
    if (raw)
        *raw = ushort(value);
    return make(RawValue::Ok);
}

RawValue::Result RawValue::fromText(uint key, const QString &text, ushort *raw, Rules rules)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return make(Empty);
    const auto &records = Dat::instance()->records;
    const auto it = records.constFind(key);
    const QString displayBase = it == records.constEnd() ? QString() : it->DisplayBase;

    if (rules == TableRules) {
        bool ok = false;
        if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            // Either letter case of the prefix; digits beyond 32 bits are not a number.
            const qulonglong value = trimmed.mid(2).remove(QLatin1Char(' ')).toULongLong(&ok, 16);
            if (!ok || value > 0xFFFFFFFFull)
                return make(NotANumber);
            return fromUnsigned(value, raw);
        }
        if (displayBase != QLatin1String("DEC")) {
            qulonglong value = trimmed.toULongLong(&ok, 16);
            if (!ok)
                value = trimmed.toULongLong(&ok, 10);
            if (!ok)
                return make(NotANumber);
            return fromUnsigned(value, raw);
        }
    }

    if (displayBase == QLatin1String("DEC")) {
        bool ok = false;
        const double value = trimmed.toDouble(&ok);
        if (!ok)
            return make(NotANumber);
        return fromDecimal(key, value, raw);
    }
    if (displayBase == QLatin1String("HEX")) {
        bool ok = false;
        const qulonglong value = trimmed.toULongLong(&ok, 16);
        if (!ok)
            return make(InvalidHex);
        return fromUnsigned(value, raw);
    }
    return make(UnsupportedBase);
}
