#include "formulaevaluator.h"

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// Caches are keyed on the exact source text. Formulas whose references resolve
// to changing values make new texts; the caches are simply dropped when full.
constexpr int kMaxCached = 1024;
constexpr int kMaxDecimalPlaces = 100;

enum class Kind {
    Compiled,    // the function form is equivalent: call it
    AlwaysFails, // the pasted text is not valid script whatever the value
    Textual,     // paste the value and run the text in a fresh engine
};

struct Compiled
{
    Kind kind = Kind::Textual;
    QJSValue function;
};

QJSEngine *sharedEngine()
{
    // Process-wide and never destroyed, like the objects that use it.
    static QJSEngine *engine = new QJSEngine;
    return engine;
}

QString pasted(const QString &source, const QString &valueText)
{
    QString text = source;
    text.replace(QLatin1Char('N'), QLatin1Char('(') + valueText + QLatin1Char(')'));
    return text;
}

// True when the source could read differently as a program of its own than
// as the operand of a return statement, or when pasting a value could change
// what the script sees beyond the number itself.
bool functionFormMayDiffer(const QString &source)
{
    if (source.contains(QLatin1String("__p")))
        return true;
    if (source.contains(QLatin1Char('\'')) || source.contains(QLatin1Char('"'))
        || source.contains(QLatin1Char('`')))
        return true; // an N inside a string literal would read differently
    // A statement may not begin with these where an expression could.
    static const QRegularExpression leading(
        QStringLiteral("^\\s*(\\{|/|function\\b|async\\b|class\\b|let\\b)"));
    return leading.match(source).hasMatch();
}

Compiled compile(const QString &source, bool hasParameter)
{
    Compiled c;
    QJSEngine *engine = sharedEngine();
    // Syntax does not depend on the value pasted, so one check tells whether
    // the text can ever run. The Function constructor parses without running.
    const QString sample = hasParameter ? pasted(source, QStringLiteral("0")) : source;
    QJSValue ctor = engine->globalObject().property(QStringLiteral("Function"));
    const QJSValue parsed = ctor.callAsConstructor({QJSValue(sample)});
    if (parsed.isError()) {
        c.kind = Kind::AlwaysFails;
        return c;
    }
    if (functionFormMayDiffer(source))
        return c;
    QString body = source;
    if (hasParameter)
        body.replace(QLatin1Char('N'), QLatin1String("(__p)"));
    // Strict mode: an assignment to an undeclared name throws instead of
    // leaving a global behind for the next value; a throw falls back below.
    const QString wrapper = (hasParameter ? QStringLiteral("(function(__p){'use strict';return (\n")
                                          : QStringLiteral("(function(){'use strict';return (\n"))
                            + body + QStringLiteral("\n);})");
    const QJSValue function = engine->evaluate(wrapper);
    if (function.isError() || !function.isCallable())
        return c;
    c.kind = Kind::Compiled;
    c.function = function;
    return c;
}

Compiled &lookup(QHash<QString, Compiled> &cache, const QString &source, bool hasParameter)
{
    auto it = cache.find(source);
    if (it != cache.end())
        return it.value();
    if (cache.size() >= kMaxCached)
        cache.clear();
    return cache.insert(source, compile(source, hasParameter)).value();
}

bool finiteNumber(const QJSValue &value, double *number)
{
    if (value.isError())
        return false;
    const double n = value.toNumber();
    if (!std::isfinite(n))
        return false;
    *number = n;
    return true;
}

// A value must be read before its engine goes away.
bool evaluateFresh(const QString &text, double *number)
{
    QJSEngine engine;
    return finiteNumber(engine.evaluate(text, QString(), 1), number);
}

} // namespace

namespace FormulaEvaluator {

QString scriptNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    const QString digits = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::signbit(value))
        return QLatin1Char('(') + digits + QLatin1Char(')');
    return digits;
}

QString scriptNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return QString();
    return scriptNumber(value);
}

bool evaluate(const QString &formula, double n, double *result)
{
    if (!std::isfinite(n))
        return false;
    static QHash<QString, Compiled> cache;
    Compiled &c = lookup(cache, formula, true);
    if (c.kind == Kind::AlwaysFails)
        return false;
    if (c.kind == Kind::Compiled) {
        const QJSValue value = c.function.call({QJSValue(n)});
        if (!value.isError())
            return finiteNumber(value, result);
        // A throw may come from strict mode alone: the text decides.
    }
    return evaluateFresh(pasted(formula, scriptNumber(n)), result);
}

bool evaluateExpression(const QString &expression, QString *resultText)
{
    static QHash<QString, Compiled> cache;
    Compiled &c = lookup(cache, expression, false);
    if (c.kind == Kind::AlwaysFails)
        return false;
    double number = 0;
    bool ok = false;
    bool decided = false;
    if (c.kind == Kind::Compiled) {
        const QJSValue value = c.function.call();
        if (!value.isError()) {
            ok = finiteNumber(value, &number);
            decided = true;
        }
    }
    if (!decided)
        ok = evaluateFresh(expression, &number);
    if (!ok)
        return false;
    if (resultText)
        *resultText = QJSValue(number).toString();
    return true;
}

int decimalPlaces(const QString &formula)
{
    static QHash<QString, int> cache;
    auto it = cache.constFind(formula);
    if (it != cache.constEnd())
        return it.value();
    static const QRegularExpression power(QStringLiteral("Math\\.pow\\(10,(\\d+)\\)"));
    static const QRegularExpression divisor(QStringLiteral("/([0-9]+)"));
    int places = 0;
    const QRegularExpressionMatch p = power.match(formula);
    if (p.hasMatch()) {
        // A dictionary typo must not ask for a string of a billion digits.
        places = qMin(p.captured(1).toInt(), kMaxDecimalPlaces);
    } else {
        const QRegularExpressionMatch d = divisor.match(formula);
        if (d.hasMatch())
            places = qMax(0, d.capturedLength(1) - 1);
    }
    if (cache.size() >= kMaxCached)
        cache.clear();
    cache.insert(formula, places);
    return places;
}

} // namespace FormulaEvaluator
