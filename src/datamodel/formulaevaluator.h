#ifndef FORMULAEVALUATOR_H
#define FORMULAEVALUATOR_H

#include <QString>

// Evaluates the dictionary's script expressions. Each distinct formula in "N"
// is compiled once into a function of N and reused, so a stream of values
// costs one call each. The results are those of pasting "(value)" for every
// capital N into the source and running it in a fresh engine: a formula whose
// function form could differ from that (or does not compile) is evaluated that
// way instead. GUI thread only.
namespace FormulaEvaluator {
// Evaluates an already resolved formula with N = n. False on a script error or
// a non-finite result.
bool evaluate(const QString &formula, double n, double *result);
// Evaluates a text without "N" (a limit expression after substitution). The
// result text is the script's text form of the number. False on a script
// error or a result that is not a finite number.
bool evaluateExpression(const QString &expression, QString *resultText);
// The text that stands for a number pasted into script source: negative
// numbers in parentheses; empty when the text is not a finite number.
QString scriptNumber(const QString &text);
QString scriptNumber(double value);
// Digits after the decimal point for a resolved Formula1: the n of a
// "Math.pow(10,n)", else the digits of the first "/ddd" less one, else 0.
int decimalPlaces(const QString &formula);
} // namespace FormulaEvaluator

#endif // FORMULAEVALUATOR_H
