/*
 * Builds the scope command frames and sends them through ModbusProtocol, keeping the GVar fields
 * and the link state in step with them. start() enters scope mode and queues the start frame;
 * stop() sends the stop frame and then leaves. Short pauses block the calling thread, while the
 * channel selection and the start frame wait on timers and so need a running event loop. Leaving
 * raises m_session, which makes timers queued before it do nothing when they fire.
 */
#include "scopesequence.h"

#include "commsettingdialog.h"
#include "gvar.h"
#include "modbusprotocol.h"
#include "myserialport.h"
#include "scopeframecodec.h"

#include <QThread>
#include <QTimer>

namespace {
// The drive needs a moment after entering, stopping and leaving; the channel
// selection and the start go out later still, from the event loop.
constexpr int kPauseMs = 10;
constexpr int kDelayedFrameMs = 50;
} // namespace

ScopeSequence::ScopeSequence(ChannelSource channels, QObject *parent)
    : QObject(parent), m_channels(std::move(channels))
{
}

QByteArray ScopeSequence::enterFrame()
{
    return ScopeFrameCodec::commandFrame(ScopeCommand::EnterScopeMode, 0x00, 0x30, 0x00, 0x00);
}

QByteArray ScopeSequence::selectionFrame(const ScopeChannels &channels)
{
    uchar codes[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // Codes are the key plus one, so 0 is left to mean an unselected row: key 4 goes out as 5,
        // and a selected row with key 0 as 1.
        if (channels[i].selected)
            codes[i] = uchar((channels[i].key + 1) & 0xFF);
    }
    return ScopeFrameCodec::commandFrame(ScopeCommand::SelectChannels, codes[0], codes[1], codes[2],
                                         codes[3]);
}

QByteArray ScopeSequence::periodFrame(int rateIndex)
{
    return ScopeFrameCodec::commandFrame(ScopeCommand::SetSamplePeriod, 0x05, uchar(rateIndex + 2),
                                         0x00, 0x00);
}

QByteArray ScopeSequence::startFrame()
{
    return ScopeFrameCodec::commandFrame(ScopeCommand::StartStreaming, 0, 0, 0, 0);
}

QByteArray ScopeSequence::stopFrame()
{
    return ScopeFrameCodec::stopFrame();
}

QByteArray ScopeSequence::leaveFrame()
{
    return ScopeFrameCodec::leaveFrame();
}

bool ScopeSequence::send(const QByteArray &frame)
{
    return ModbusProtocol::instance()->writeScopeCommand(frame);
}

void ScopeSequence::rebuildScopeAddresses(int *selectedCount)
{
    GVar *g = GVar::instance();
    const ScopeChannels channels = m_channels();
    g->scopeAddrList.clear();
    int count = 0;
    for (const ScopeChannel &c : channels) {
        if (!c.selected)
            continue;
        // Counts selected rows, not addresses: rows with keys 5, 5 and 0 give a count of 3 but a
        // list holding only 5.
        ++count;
        if (c.key != 0 && !g->scopeAddrList.contains(c.key))
            g->scopeAddrList.append(c.key);
    }
    g->scopeIndex = 0;
    if (selectedCount)
        *selectedCount = count;
}

void ScopeSequence::start()
{
    m_running = true;
    MySerialPort *port = MySerialPort::instance();
    if (port->isOpen())
        port->clear(QSerialPort::AllDirections);
    enter();
    QThread::msleep(kPauseMs);
    // Taken after enter(), whose selection timer began one pause earlier with the same delay, so
    // the selection is due before the start frame. A quick stop() and start() leaves m_running
    // true again; only the session number then tells the old timer from the new.
    const quint64 session = m_session;
    QTimer::singleShot(kDelayedFrameMs, this, [this, session]() {
        if (m_running && session == m_session)
            sendStart();
    });
    GVar::instance()->scopeMode = ScopeMode::Sampling;
    CommSettingDialog::instance()->setCommunicationState(CommunicationState::ScopeMode);
    rebuildScopeAddresses(nullptr);
}

void ScopeSequence::stop()
{
    m_running = false;
    ++m_session;
    ModbusProtocol::instance()->deliverHeldScopeFrame();
    ModbusProtocol::instance()->resetStopResendCount();
    send(stopFrame());
    QThread::msleep(kPauseMs);
    leave();
    GVar *g = GVar::instance();
    g->scopeMode = ScopeMode::Normal;
    g->scopeAddrList.clear();
    g->scopeIndex = 0;
}

void ScopeSequence::enter()
{
    GVar *g = GVar::instance();
    g->scopeDriverMode = true;
    CommSettingDialog::instance()->setCommunicationState(CommunicationState::ScopeMode);
    send(enterFrame());
    QThread::msleep(kPauseMs);
    int count = 0;
    rebuildScopeAddresses(&count);
    scheduleChannelSelection();
    g->scopeChannelCount = count;
    g->scopeIndex = 0;
}

void ScopeSequence::leave()
{
    // Raised here as well as in stop(), because leave() can be called on its own and must also
    // cancel a pending selection.
    ++m_session;
    GVar::instance()->scopeDriverMode = false;
    CommSettingDialog *dialog = CommSettingDialog::instance();
    dialog->setCommunicationState(CommunicationState::Normal);
    send(leaveFrame());
    QThread::msleep(kPauseMs);
    // When called from stop(), directly connected slots run while scopeMode and the address list
    // still hold the run's values.
    emit dialog->sigScopeModeChanged();
    emit scopeModeLeft();
}

void ScopeSequence::scheduleChannelSelection()
{
    int count = 0;
    for (const ScopeChannel &c : m_channels())
        count += c.selected ? 1 : 0;
    GVar::instance()->scopeChannelCount = count;
    const quint64 session = m_session;
    // The rows are read again when the timer fires, so a change made during the delay is still
    // sent.
    QTimer::singleShot(kDelayedFrameMs, this, [this, session]() {
        if (session == m_session && GVar::instance()->scopeDriverMode)
            sendChannelSelection();
    });
}

bool ScopeSequence::sendChannelSelection()
{
    return send(selectionFrame(m_channels()));
}

bool ScopeSequence::sendStart()
{
    return send(startFrame());
}

bool ScopeSequence::sendSamplePeriod(int rateIndex)
{
    return send(periodFrame(rateIndex));
}
