#ifndef SCIENTIFICDOUBLESPINBOX_H
#define SCIENTIFICDOUBLESPINBOX_H

#include <QDoubleSpinBox>

// A value per division over many decades: shown as 1.00E+02, stepped on the
// mantissa (0.5, or 0.1 in small-scale mode) instead of by a fixed amount.
class ScientificDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit ScientificDoubleSpinBox(QWidget *parent = nullptr);

    void stepBy(int steps) override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

    bool smallScaleMode = false;
};

#endif // SCIENTIFICDOUBLESPINBOX_H
