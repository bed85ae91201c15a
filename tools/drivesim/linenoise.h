#ifndef LINENOISE_H
#define LINENOISE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <random>

// Damage on one direction of the line, byte by byte, as a noisy line does
// it: each byte is flipped (one random bit inverted) or lost with its own
// probability. A seed makes a run repeatable. The drive has one for what it
// sends ("noise") and one for what it receives ("rxnoise").
class LineNoise
{
public:
    explicit LineNoise(const QString &name = QStringLiteral("noise")) : m_name(name) {}

    // Rates are per byte, 0 to 1; flipping and dropping together at most 1.
    bool set(double flipRate, double dropRate, quint32 seed);
    void off();
    bool active() const { return m_flipRate > 0 || m_dropRate > 0; }

    // The bytes as they arrive at the other end.
    QByteArray apply(const QByteArray &bytes);

    // "<name> FLIP DROP [SEED]" or "<name> off": the control channel's answer.
    QString command(const QStringList &args);
    QString describe() const;

    qint64 flipped() const { return m_flipped; }
    qint64 dropped() const { return m_dropped; }

private:
    QString m_name;
    double m_flipRate = 0;
    double m_dropRate = 0;
    quint32 m_seed = 1;
    std::mt19937 m_rng;
    qint64 m_flipped = 0;
    qint64 m_dropped = 0;
};

#endif // LINENOISE_H
