/*
 * Damages a byte stream at random and answers the text command that controls it. Settings,
 * generator and counters live in the object, so successive chunks continue one random sequence,
 * and setting the rates again restarts both sequence and counts.
 */
#include "linenoise.h"

bool LineNoise::set(double flipRate, double dropRate, quint32 seed)
{
    // Written as a negated condition so that a NaN rate, which fails each comparison, is refused
    // as well.
    if (!(flipRate >= 0 && dropRate >= 0 && flipRate + dropRate <= 1))
        return false;
    m_flipRate = flipRate;
    m_dropRate = dropRate;
    m_seed = seed;
    m_rng.seed(seed);
    m_flipped = 0;
    m_dropped = 0;
    return true;
}

void LineNoise::off()
{
    // Seed, generator and counts stay as they are, so the totals can still be read after switching
    // off.
    m_flipRate = 0;
    m_dropRate = 0;
}

QByteArray LineNoise::apply(const QByteArray &bytes)
{
    if (!active())
        return bytes;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> bit(0, 7);
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const double r = chance(m_rng);
        // One draw picks the outcome: with drop 0.1 and flip 0.2, r below 0.1 loses the byte, r
        // from 0.1 to below 0.3 flips it, and the rest passes unchanged.
        if (r < m_dropRate) {
            ++m_dropped;
            continue;
        }
        if (r < m_dropRate + m_flipRate) {
            ++m_flipped;
            out.append(static_cast<char>(static_cast<quint8>(c) ^ (1u << bit(m_rng))));
            continue;
        }
        out.append(c);
    }
    return out;
}

QString LineNoise::command(const QStringList &args)
{
    const QString usage = QStringLiteral("ERR usage: %1 FLIP DROP [SEED] (rates per byte, 0-1) | %1 off | %1")
                              .arg(m_name);
    if (args.isEmpty())
        return QStringLiteral("OK ") + describe(); // the counts so far, settings unchanged
    if (args.size() == 1 && args.at(0) == QLatin1String("off")) {
        off();
        return QStringLiteral("OK %1 off").arg(m_name);
    }
    if (args.size() < 2 || args.size() > 3)
        return usage;
    bool okFlip = false;
    bool okDrop = false;
    bool okSeed = true;
    const double flip = args.at(0).toDouble(&okFlip);
    const double drop = args.at(1).toDouble(&okDrop);
    const quint32 seed = args.size() == 3 ? args.at(2).toUInt(&okSeed) : 1u;
    if (!okFlip || !okDrop || !okSeed || !set(flip, drop, seed))
        return usage;
    return QStringLiteral("OK ") + describe();
}

QString LineNoise::describe() const
{
    return QStringLiteral("%1 flip=%2 drop=%3 seed=%4 flipped=%5 dropped=%6")
        .arg(m_name)
        .arg(m_flipRate)
        .arg(m_dropRate)
        .arg(m_seed)
        .arg(m_flipped)
        .arg(m_dropped);
}
