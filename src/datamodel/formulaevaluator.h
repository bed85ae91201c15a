#ifndef FORMULAEVALUATOR_H
#define FORMULAEVALUATOR_H

#include <QString>

// Evaluates the dictionary's script expressions. Each distinct formula in "N"
// is compiled once and reused, so a stream of values costs one call each.
namespace FormulaEvaluator {
// Evaluates an already resolved formula with N = n. False on a script error or
// a non-finite result.
bool evaluate(const QString &formula, double n, double *result);
// Evaluates a text without "N" (a limit expression after substitution).
bool evaluateExpression(const QString &expression, QString *resultText);
// The text that stands for a number pasted into script source: negative
// numbers in parentheses; empty when the text is not a finite number.
QString scriptNumber(const QString &text);
} // namespace FormulaEvaluator

#endif // FORMULAEVALUATOR_H
