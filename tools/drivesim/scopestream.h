#ifndef SCOPESTREAM_H
#define SCOPESTREAM_H

#include <QByteArray>
#include <QString>

class RegisterImage;

// The drive's scope mode: the channels the master selected, the sample period
// and the 68-byte data frames that stream while sampling runs.
class ScopeStream
{
public:
    // Sample values: Index tells channel and position (channel * 1000 + the
    // channel's sample counter mod 1000); Value is the live register of the
    // channel's monitoring key; Sine is a sine of amplitude 1000 per channel.
    enum class Samples { Index, Value, Sine };

    explicit ScopeStream(RegisterImage *image);

    void enter();
    void leave();
    bool inScopeMode() const { return m_scopeMode; }
    // Bytes 2 to 5 of the channel-selection frame: channel N's key low byte + 1, 0 when off.
    void selectChannels(const QByteArray &codes);
    // Sample period in half milliseconds (2 to 100 from the program).
    void setPeriod(int halfMs);
    // Starts streaming at the given time; false when not in scope mode.
    bool start(qint64 nowNs);
    void stop();
    bool streaming() const { return m_streaming; }
    void setSamples(Samples s) { m_samples = s; }
    Samples samples() const { return m_samples; }

    int enabledChannels() const;
    // The earliest start of the next frame, -1 when nothing is to be sent.
    qint64 nextStart() const;
    // Builds the next frame, which starts at nowNs.
    QByteArray takeFrame(qint64 nowNs);
    quint32 framesSent() const { return m_frames; }

    QString describe() const;

private:
    quint16 sample(int slot);

    RegisterImage *m_image;
    bool m_scopeMode = false;
    bool m_streaming = false;
    quint8 m_codes[4] = {0, 0, 0, 0};
    int m_periodHalfMs = 2;
    quint32 m_counter[4] = {0, 0, 0, 0};
    qint64 m_nextDue = 0;
    quint32 m_frames = 0;
    Samples m_samples = Samples::Index;
};

#endif // SCOPESTREAM_H
