/*
 * Shows, parses and steps a double in E notation. Each step splits the current value into mantissa
 * and exponent, moves the mantissa and passes the recombined number to setValue(), so one click
 * scales with the value's own decade.
 */
#include "scientificdoublespinbox.h"

#include <QLocale>

#include <cmath>

ScientificDoubleSpinBox::ScientificDoubleSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    setRange(-999999999, 999999999);
    // QDoubleSpinBox rounds its value to this many decimals, so fewer would turn small values such
    // as 1.00E-09 into 0.
    setDecimals(10);
    setSingleStep(0.001);
}

QString ScientificDoubleSpinBox::textFromValue(double value) const
{
    QString text = QString::number(value, 'e', 2).toUpper();
    const int e = text.indexOf(QLatin1String("E-"));
    if (e >= 0 && text.size() - (e + 2) == 1)
        text.insert(e + 2, QLatin1Char('0'));
    return text;
}

double ScientificDoubleSpinBox::valueFromText(const QString &text) const
{
    bool ok = false;
    const double value = text.trimmed().toUpper().toDouble(&ok);
    return ok ? value : 0;
}

void ScientificDoubleSpinBox::stepBy(int steps)
{
    const double v = value();
    const double a = std::abs(v);
    const double step = smallScaleMode ? 0.1 : 0.5;
    // Zero has no decade to step in, so the step is taken as a plain amount: one step up from 0
    // gives 0.5.
    if (a < 1e-15) {
        setSingleStep(step);
        QDoubleSpinBox::stepBy(steps);
        return;
    }
    // The mantissa is rounded as displayed, so hidden digits are dropped by a step: 123.4 reads as
    // 1.23E+02 and goes up to 173.
    const QString notation = QString::number(a, 'e', 2).toUpper();
    const int e = notation.indexOf(QLatin1Char('E'));
    if (e < 0) {
        const double saved = singleStep();
        setSingleStep(step);
        QDoubleSpinBox::stepBy(steps);
        setSingleStep(saved);
        return;
    }
    const double mantissa = notation.left(e).toDouble();
    const int exponent = notation.mid(e + 1).toInt();
    const double scale = std::pow(10.0, exponent);
    if (v < 0) {
        // Up raises the value, so it shrinks the magnitude of a negative one.
        const double m = mantissa - steps * step;
        if (m > 0)
            setValue(-m * scale);
        else
            setValue(v + steps * step * std::pow(10.0, exponent - 1));
        return;
    }
    const double m = mantissa + steps * step;
    // Falling below mantissa 1 continues in the next lower decade: from 100, one step down gives
    // 100 - 0.5 * 10 = 95, not 50.
    if (steps < 0 && m < 1)
        setValue(v + steps * step * std::pow(10.0, exponent - 1));
    else
        setValue(m * scale);
}
