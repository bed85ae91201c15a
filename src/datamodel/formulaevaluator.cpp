#include "formulaevaluator.h"

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QLocale>
#include <QRegularExpression>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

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

// A dictionary formula is a one-line expression; one that runs this long is
// stuck in a loop and is stopped.
constexpr int kTimeLimitMs = 250;

// Interrupts a script that runs past the time limit. The engine can only be
// interrupted from another thread, so one thread watches beside the GUI
// thread. Evaluations come by the thousand per second and take microseconds:
// arming only notes the start, and the thread looks every few milliseconds
// while evaluations keep coming, sleeping for good once they stop.
class Watchdog
{
public:
    static Watchdog *instance()
    {
        // Process-wide and never destroyed; its thread lives as long.
        static Watchdog *watchdog = new Watchdog;
        return watchdog;
    }

    void arm(QJSEngine *engine)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_engine = engine;
        m_fired = false;
        m_started = Clock::now();
        if (!m_watching) {
            m_watching = true;
            m_wake.notify_one();
        }
    }

    // True when the evaluation was interrupted.
    bool disarm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_engine = nullptr;
        m_lastUse = Clock::now();
        return m_fired;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kLook{10};
    static constexpr std::chrono::seconds kIdle{2};

    Watchdog()
    {
        std::thread([this]() { run(); }).detach();
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this]() { return m_watching; });
            m_wake.wait_for(lock, kLook);
            const auto now = Clock::now();
            // The engine is only touched under the lock, while it is armed.
            if (m_engine && now - m_started >= std::chrono::milliseconds(kTimeLimitMs)) {
                m_engine->setInterrupted(true);
                m_fired = true;
                m_engine = nullptr;
            }
            if (!m_engine && now - m_lastUse >= kIdle)
                m_watching = false;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    QJSEngine *m_engine = nullptr;
    Clock::time_point m_started;
    Clock::time_point m_lastUse;
    bool m_watching = false;
    bool m_fired = false;
};

// One evaluation under the time limit.
class TimedRun
{
public:
    explicit TimedRun(QJSEngine *engine) : m_engine(engine) { Watchdog::instance()->arm(engine); }
    ~TimedRun() { finish(); }
    bool finish()
    {
        if (!m_done) {
            m_done = true;
            m_interrupted = Watchdog::instance()->disarm();
            if (m_interrupted)
                m_engine->setInterrupted(false);
        }
        return m_interrupted;
    }

private:
    QJSEngine *m_engine;
    bool m_done = false;
    bool m_interrupted = false;
};

// Makes the built-in objects, their prototypes and the global object
// read-only, so a formula cannot change what the next one sees (Math.pow
// replaced, a global left behind). Assignments then throw in strict code and
// are ignored elsewhere.
void freezeBuiltins(QJSEngine *engine)
{
    engine->evaluate(QStringLiteral(
        "(function(){var g=(function(){return this;})();"
        "Object.getOwnPropertyNames(g).forEach(function(n){var v=g[n];"
        "if(v!==null&&(typeof v==='object'||typeof v==='function')){"
        "if(v.prototype&&typeof v.prototype==='object')Object.freeze(v.prototype);"
        "Object.freeze(v);}});"
        "Object.freeze(Object.getPrototypeOf(function(){}));"
        "Object.freeze(g);})()"));
}

QJSEngine *sharedEngine()
{
    // Process-wide and never destroyed, like the objects that use it.
    static QJSEngine *engine = []() {
        auto *e = new QJSEngine;
        freezeBuiltins(e);
        return e;
    }();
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
    if (leading.match(source).hasMatch())
        return true;
    // Inside a function these name the call itself, which the text alone
    // does not have: the function form would accept what the text refuses.
    static const QRegularExpression callContext(
        QStringLiteral("\\b(arguments|this)\\b|\\bnew\\s*\\.\\s*target\\b"));
    return callContext.match(source).hasMatch();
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

// A value must be read before its engine goes away. *interrupted tells a
// script that ran out of time.
bool evaluateFresh(const QString &text, double *number, bool *interrupted)
{
    QJSEngine engine;
    TimedRun run(&engine);
    const QJSValue value = engine.evaluate(text, QString(), 1);
    *interrupted = run.finish();
    return !*interrupted && finiteNumber(value, number);
}

// A formula that once ran out of time is not run again: it would stall the
// program on every value.
void markRunaway(Compiled &c)
{
    c.kind = Kind::AlwaysFails;
    c.function = QJSValue();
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
        QJSValue value;
        {
            TimedRun run(sharedEngine());
            value = c.function.call({QJSValue(n)});
            if (run.finish()) {
                markRunaway(c);
                return false;
            }
        }
        if (!value.isError())
            return finiteNumber(value, result);
        // A throw may come from strict mode or the frozen built-ins alone:
        // the text decides, in an engine of its own.
    }
    bool interrupted = false;
    const bool ok = evaluateFresh(pasted(formula, scriptNumber(n)), result, &interrupted);
    if (interrupted)
        markRunaway(c);
    return ok;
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
        TimedRun run(sharedEngine());
        const QJSValue value = c.function.call();
        if (run.finish()) {
            markRunaway(c);
            return false;
        }
        if (!value.isError()) {
            ok = finiteNumber(value, &number);
            decided = true;
        }
    }
    if (!decided) {
        bool interrupted = false;
        ok = evaluateFresh(expression, &number, &interrupted);
        if (interrupted)
            markRunaway(c);
    }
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
