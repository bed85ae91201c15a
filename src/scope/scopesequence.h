#ifndef SCOPESEQUENCE_H
#define SCOPESEQUENCE_H

#include <QByteArray>
#include <QObject>

#include <array>
#include <functional>

// One channel row of the live scope as the drive is told about it.
struct ScopeChannel
{
    bool selected = false;
    uint key = 0; // 0: no parameter chosen
};
using ScopeChannels = std::array<ScopeChannel, 4>;

// The live scope's conversation with the drive: entering and leaving scope
// mode, the channel selection, the sample period, starting and stopping the
// stream, with their pauses and delayed frames, and the GVar and link state
// that go with them. It knows nothing of widgets: the channel rows are read
// from the source whenever a frame needs them.
class ScopeSequence : public QObject
{
    Q_OBJECT
public:
    using ChannelSource = std::function<ScopeChannels()>;

    explicit ScopeSequence(ChannelSource channels, QObject *parent = nullptr);

    static QByteArray enterFrame();
    static QByteArray selectionFrame(const ScopeChannels &channels);
    static QByteArray periodFrame(int rateIndex); // index into the 1 ms .. 50 ms list
    static QByteArray startFrame();
    static QByteArray stopFrame();
    static QByteArray leaveFrame();

    // A run: from start() to stop(). Frames delayed by a session that has
    // been left since are not sent.
    bool isRunning() const { return m_running; }
    void start();
    void stop();

    void enter();
    void leave();
    void scheduleChannelSelection();
    bool sendChannelSelection();
    bool sendStart();
    bool sendSamplePeriod(int rateIndex);

signals:
    // Scope mode has been left (sigScopeModeChanged emitted); the run's own
    // state is reset right after.
    void scopeModeLeft();

private:
    static bool send(const QByteArray &frame);
    void rebuildScopeAddresses(int *selectedCount);

    ChannelSource m_channels;
    bool m_running = false;
    quint64 m_session = 0;
};

#endif // SCOPESEQUENCE_H
