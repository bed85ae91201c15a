/*
 * Turns channel codes and a sample period into a timed sequence of 68-byte frames. Scope mode must
 * be entered before start() succeeds; the caller then polls nextStart() and calls takeFrame(),
 * which draws each word from sample() and moves the due time on. takeFrame() itself does not check
 * whether streaming is on.
 */
#include "scopestream.h"

#include "framecodec.h"
#include "registerimage.h"

#include <cmath>

ScopeStream::ScopeStream(RegisterImage *image)
    : m_image(image)
{
}

void ScopeStream::enter()
{
    m_scopeMode = true;
}

void ScopeStream::leave()
{
    m_scopeMode = false;
    m_streaming = false;
}

void ScopeStream::selectChannels(const QByteArray &codes)
{
    for (int i = 0; i < 4; ++i)
        m_codes[i] = i < codes.size() ? static_cast<quint8>(codes.at(i)) : 0;
}

void ScopeStream::setPeriod(int halfMs)
{
    // The lower bound of 1 keeps the frame interval above zero.
    m_periodHalfMs = qBound(1, halfMs, 255);
}

bool ScopeStream::start(qint64 nowNs)
{
    if (!m_scopeMode)
        return false;
    m_streaming = true;
    // Sample counters restart with each run, while the frame counter carries on.
    for (quint32 &c : m_counter)
        c = 0;
    m_nextDue = nowNs;
    return true;
}

void ScopeStream::stop()
{
    m_streaming = false;
}

int ScopeStream::enabledChannels() const
{
    int n = 0;
    for (quint8 c : m_codes) {
        if (c)
            ++n;
    }
    return n;
}

qint64 ScopeStream::nextStart() const
{
    if (!m_streaming || enabledChannels() == 0)
        return -1;
    return m_nextDue;
}

quint16 ScopeStream::sample(int slot)
{
    const quint32 index = m_counter[slot]++;
    switch (m_samples) {
    case Samples::Value: {
        // The channel code is the key's low byte + 1; the drive samples its
        // monitoring group D00 (keys 0x2060nn).
        const quint32 key = 0x206000u | static_cast<quint8>(m_codes[slot] - 1);
        return m_image->value(key);
    }
    case Samples::Sine: {
        const double phase = 2.0 * M_PI * index / 100.0 + slot * M_PI / 4.0;
        // Negative samples travel as two's complement: -1000 becomes 0xFC18.
        return static_cast<quint16>(static_cast<qint16>(std::lround(1000.0 * std::sin(phase))));
    }
    case Samples::Index:
    default:
        return static_cast<quint16>((slot + 1) * 1000 + index % 1000);
    }
}

QByteArray ScopeStream::takeFrame(qint64 nowNs)
{
    const int n = enabledChannels();
    if (n == 0)
        return QByteArray();
    int order[4];
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_codes[i])
            order[k++] = i;
    }
    // Three channels do not divide 32 words evenly, so 30 are used and bytes 63 to 66 stay zero.
    const int used = n == 3 ? 30 : 32;
    QByteArray frame(68, '\0');
    frame[0] = static_cast<char>(0xA5);
    frame[1] = static_cast<char>(0xCD);
    frame[2] = static_cast<char>(m_frames & 0xFF); // frame counter; the program ignores it
    for (int i = 0; i < used; ++i) {
        const quint16 v = sample(order[i % n]);
        frame[3 + 2 * i] = static_cast<char>(v & 0xFF);
        frame[4 + 2 * i] = static_cast<char>(v >> 8);
    }
    frame[67] = static_cast<char>(FrameCodec::xorOf(frame, 67));
    ++m_frames;
    // Each frame holds used / n sampling instants of the period.
    const qint64 interval = static_cast<qint64>(used / n) * m_periodHalfMs * 500000LL;
    // Counting from the due time keeps lateness from accumulating. With three channels and period
    // 2 the interval is 10 * 2 * 500000 ns = 10 ms: a frame due at 0 but taken at 3 ms makes the
    // next due at 10 ms, while one taken at 25 ms makes it due at once, without a backlog.
    m_nextDue = qMax(m_nextDue + interval, nowNs);
    return frame;
}

QString ScopeStream::describe() const
{
    return QStringLiteral("scope=%1 streaming=%2 channels=%3,%4,%5,%6 period=%7 frames=%8")
        .arg(m_scopeMode ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(m_streaming ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(m_codes[0]).arg(m_codes[1]).arg(m_codes[2]).arg(m_codes[3])
        .arg(m_periodHalfMs)
        .arg(m_frames);
}
