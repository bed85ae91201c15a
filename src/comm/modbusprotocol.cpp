#include "modbusprotocol.h"

#include "canopenprotocol.h"
#include "commsettingdialog.h"
#include "dat.h"
#include "gvar.h"
#include "modbusrtu.h"
#include "myserialport.h"
#include "myspinlock.h"
#include "mysubject.h"
#include "scopeframecodec.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cmath>


namespace {
QAtomicPointer<ModbusProtocol> s_instance;

constexpr int kStopResendIntervalMs = 100;
constexpr int kEchoAttempts = 3;
constexpr int kEchoBaseWindowMs = 10;
constexpr int kInFlightMinimumMs = 500;
// USB-serial adapters hand bytes over in bursts up to 16-32 ms apart; a pause
// within a reply shorter than this is never taken for a lost byte.
constexpr int kReplyGapMarginMs = 40;
// What the drive may take to begin its answer beyond the line's own 3.5
// characters of silence.
constexpr int kTurnaroundAllowanceMs = 2;
constexpr double kTurnaroundChars = 3.5;
// The watchdog's interval: the longest a response time-out is lengthened to
// for a drive that answers late.
constexpr int kWatchdogIntervalMs = 500;
// After two tries without a byte the line stays silent this long since our
// last byte: longer than a slave's byte time-out (500 ms in libmodbus) after
// which it drops a damaged frame and listens afresh.
constexpr int kResyncSilenceMs = 520;
// Answers in a row after which a silent try is repeated at once again.
constexpr int kAnswersToQuickRepeat = 3;
// A write whose echo is damaged is sent again; after this many damaged
// echoes, or this many rounds without any answer, its key gets a failure.
constexpr int kWriteAttempts = 3;
// Writes given up once that are remembered, their echo skipped if late.
constexpr int kLateWritesKept = 8;

// The register parsed from a record's Modbus text, cached by that text so the
// poll does not parse it again on every turn (a reloaded dictionary brings new
// texts, which are parsed once).
struct CachedRegister
{
    QString text;
    int value = -1; // -1: no valid register
    bool parsed = false;
};
QHash<uint, CachedRegister> s_registers;

int parseRegister(QString text)
{
    text.remove(QLatin1Char(' '));
    text = text.trimmed();
    if (text.startsWith(QLatin1String("0x")))
        text.remove(0, 2);
    if (text.isEmpty())
        return -1;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return -1;
    return int(value);
}

int registerOfRecord(uint key, const DatRecord &record)
{
    CachedRegister &cached = s_registers[key];
    if (!cached.parsed || cached.text != record.Modbus) {
        cached.parsed = true;
        cached.text = record.Modbus;
        cached.value = parseRegister(record.Modbus);
    }
    return cached.value;
}

// The register of a key's record, when the record exists and its Modbus text is
// a hexadecimal number of at most 16 bits.
bool registerOf(uint key, ushort *modbusAddr)
{
    if (key == 0)
        return false;
    const Dat *dat = Dat::instance();
    const auto it = dat->records.constFind(key);
    if (it == dat->records.constEnd())
        return false;
    const int value = registerOfRecord(key, *it);
    if (value < 0)
        return false;
    *modbusAddr = static_cast<ushort>(value);
    return true;
}

// First row whose key can be read and has not been read since connecting.
int firstUnreadRow(const QList<uint> &list)
{
    const Dat *dat = Dat::instance();
    for (int row = 0; row < list.size(); ++row) {
        const auto it = dat->records.constFind(list.at(row));
        if (it != dat->records.constEnd() && it->CurrentValue.isEmpty()
            && registerOfRecord(list.at(row), *it) >= 0)
            return row;
    }
    return -1;
}

bool isWriteRequest(const QByteArray &frame)
{
    return frame.size() == 8 && static_cast<uchar>(frame.at(1)) == 0x06;
}

// Time of one character on the line, from the port's settings.
double characterTimeMs()
{
    const MySerialPort *port = MySerialPort::instance();
    int baud = port->baudRate();
    if (baud <= 0)
        baud = 9600;
    int bits = 1 + static_cast<int>(port->dataBits());
    if (port->parity() != QSerialPort::NoParity)
        bits += 1;
    bits += port->stopBits() == QSerialPort::OneStop ? 1 : 2;
    return bits * 1000.0 / baud;
}
} // namespace

ModbusProtocol::ModbusProtocol(QObject *parent) : QObject(parent)
{
    stopResendTimer = new QTimer(this);
    stopResendTimer->setSingleShot(true);
    stopResendTimer->setInterval(kStopResendIntervalMs);
    waitTimer = new QTimer(this);
    waitTimer->setSingleShot(true);
    waitTimer->setTimerType(Qt::PreciseTimer);
    connect(waitTimer, &QTimer::timeout, this, &ModbusProtocol::onWaitElapsed);
    quietTimer = new QTimer(this);
    quietTimer->setSingleShot(true);
    connect(quietTimer, &QTimer::timeout, this, &ModbusProtocol::endScopeTail);
    heldFrameTimer = new QTimer(this);
    heldFrameTimer->setSingleShot(true);
    heldFrameTimer->setTimerType(Qt::PreciseTimer);
    connect(heldFrameTimer, &QTimer::timeout, this, &ModbusProtocol::onHeldFrameQuiet);

    MySerialPort *port = MySerialPort::instance();
    CommSettingDialog *dialog = CommSettingDialog::instance();
    connect(port, &QIODevice::readyRead, this, &ModbusProtocol::onPortReadyRead,
            Qt::DirectConnection);
    // Whatever was on the line is gone once the port closes (user close, link
    // loss, or a reopen at another rate by the baud-rate search).
    connect(port, &QIODevice::aboutToClose, this, &ModbusProtocol::onPortAboutToClose,
            Qt::DirectConnection);
    connect(dialog, &CommSettingDialog::sigConnectionChanged, this,
            &ModbusProtocol::onConnectionChanged, Qt::QueuedConnection);
    connect(dialog, &CommSettingDialog::sigScopeModeChanged, this,
            &ModbusProtocol::onScopeModeLeft, Qt::DirectConnection);
    connect(dialog, &CommSettingDialog::sigScopeModeChanged, this,
            &ModbusProtocol::onConnectionChanged, Qt::QueuedConnection);
    connect(dialog, &CommSettingDialog::sigResendData, this, &ModbusProtocol::onResendRequest,
            Qt::QueuedConnection);
    connect(stopResendTimer, &QTimer::timeout, this,
            &ModbusProtocol::resendStopCommandIfNecessary);
    connect(this, &ModbusProtocol::sigScopeDataReceived, this,
            &ModbusProtocol::checkPendingWrites, Qt::DirectConnection);
    // The first good reply after scope mode shows the drive listening again,
    // and so having heard the stop before it.
    connect(this, &ModbusProtocol::sigUpdateData, this,
            [this](uint key, ushort, const QByteArray &, bool isSuccess) {
                if (isSuccess && key != 0 && !drainingScopeTail && !GVar::instance()->scopeDriverMode)
                    scopeStopUnconfirmed = false;
            },
            Qt::DirectConnection);

    lastDebugMode = GVar::instance()->debugMode;
}

ModbusProtocol::~ModbusProtocol() = default;

ModbusProtocol *ModbusProtocol::instance()
{
    ModbusProtocol *engine = s_instance.loadAcquire();
    if (engine)
        return engine;
    ModbusProtocol *created = new ModbusProtocol();
    if (s_instance.testAndSetOrdered(nullptr, created))
        return created;
    delete created;
    return s_instance.loadAcquire();
}

void ModbusProtocol::connectToDispatcher()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    MySubject::addSourceConnector([](MySubject *subject) {
        const auto type = static_cast<Qt::ConnectionType>(Qt::DirectConnection
                                                          | Qt::UniqueConnection);
        QObject::connect(ModbusProtocol::instance(), &ModbusProtocol::sigUpdateData, subject,
                         &MySubject::updateData, type);
        QObject::connect(CanOpenProtocol::instance(), &CanOpenProtocol::sigUpdateData, subject,
                         &MySubject::updateData, type);
    });
}

// ---------------------------------------------------------------- byte layer

ushort ModbusProtocol::getCRC(QByteArray data)
{
    return ModbusRtu::crc16(data);
}

bool ModbusProtocol::checkCRC(QByteArray data)
{
    return ModbusRtu::checkCrc(data);
}

QByteArray ModbusProtocol::package(ushort modbusAddr, ushort data, uchar funcCode)
{
    const GVar *g = GVar::instance();
    if (g->scopeDriverMode && funcCode == 0x06)
        return ScopeFrameCodec::writeRegisterFrame(modbusAddr, data);
    return ModbusRtu::request(g->driverID, funcCode, modbusAddr, data);
}

int ModbusProtocol::expectedResponseLength(uchar funcByte)
{
    return ModbusRtu::expectedLength(funcByte, recvBuffer);
}

bool ModbusProtocol::parseResponse(QByteArray reply, ushort &value, QByteArray &dataBytes)
{
    return ModbusRtu::parseResponse(reply, GVar::instance()->driverID, value, dataBytes);
}

void ModbusProtocol::unPackage(QByteArray data)
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    const uint key = g->currentAddr;
    ushort value = 0;
    QByteArray dataBytes;
    if (parseResponse(data, value, dataBytes)) {
        emit sigUpdateData(key, value, dataBytes, true);
    } else {
        const ushort funcByte = data.size() >= 2 ? static_cast<uchar>(data.at(1)) : 0;
        emit sigUpdateData(key, funcByte, QByteArray(), false);
    }
}

bool ModbusProtocol::isPortOccurDetected()
{
    return portOccurFlag;
}

void ModbusProtocol::resetPortOccurFlag()
{
    portOccurFlag = false;
}

// ------------------------------------------------------------ request engine

void ModbusProtocol::onPortReadyRead()
{
    const GVar *g = GVar::instance();
    sinceLastByte.start();
    // A reply while polling is taken at once, in the port's own notification:
    // a posted event per reply costs the chain a measurable share of the
    // line. Scope traffic, debug mode and anything arriving while a reply is
    // still being handled (a window that runs the event loop) keep the
    // queued path and its ordering.
    if (!receiving && !g->scopeDriverMode && !g->debugMode && awaitedEcho.isEmpty()
        && CommSettingDialog::instance()->communicationState == CommunicationState::Normal) {
        // The answer's first bytes: they stay in the port until the whole
        // answer can be there (an exception is shorter), and the time-out
        // running looks at them when it fires.
        if (requestInFlight && answerLength > 0 && !drainingScopeTail) {
            MySerialPort *port = MySerialPort::instance();
            const qint64 have = recvBuffer.size() + port->bytesAvailable();
            if (have < answerLength && !(have >= 5 && exceptionAtHead())) {
                CommSettingDialog::instance()->replySeen = true;
                heardSinceRequest = true;
                driveSilent = false;
                return;
            }
        }
        processRecvData();
        return;
    }
    QMetaObject::invokeMethod(this, &ModbusProtocol::processRecvData, Qt::QueuedConnection);
}

bool ModbusProtocol::exceptionAtHead() const
{
    char head[2];
    if (!recvBuffer.isEmpty() || MySerialPort::instance()->peek(head, 2) != 2)
        return true; // not told cheaply: cut what is there
    return uchar(head[0]) == GVar::instance()->driverID && lastSendData.size() == 8
           && uchar(head[1]) == (uchar(lastSendData.at(1)) | 0x80);
}

void ModbusProtocol::processRecvData()
{
    receiving = true;
    struct Done
    {
        bool &flag;
        ~Done() { flag = false; }
    } done{receiving};

    CommSettingDialog *dialog = CommSettingDialog::instance();
    dialog->replySeen = true;

    MySerialPort *port = MySerialPort::instance();
    // Exactly what is buffered: readAll() sizes its result for 16 KiB first.
    const QByteArray chunk = port->read(port->bytesAvailable());
    if (chunk.isEmpty())
        return;

    GVar *g = GVar::instance();
    if (g->debugMode != lastDebugMode) {
        lastDebugMode = g->debugMode;
        clearRequestInFlight();
    }

    if (g->scopeDriverMode != lastScopeDriverMode) {
        lastScopeDriverMode = g->scopeDriverMode;
        // A new scope session: the tail of the last one's stream would
        // otherwise swallow the first frame of this one.
        if (lastScopeDriverMode) {
            scopeBuffer.clear();
            if (!decodingScopeFrames)
                scopeFrameQueue.clear();
            enterScopeSession();
        } else {
            beginScopeTail();
        }
    }

    if (g->scopeDriverMode || drainingScopeTail) {
        // Scope traffic only; a Modbus request cannot be answered any more.
        requestInFlight = false;
        processScopeDriverState(chunk);
        if (drainingScopeTail)
            quietTimer->start(quietLineMs());
        return;
    }

    if (g->debugMode) {
        emitRawData(chunk);
        recvBuffer.clear();
        return;
    }

    MySpinLockGuard guard(&g->spinLock);
    if (!requestInFlight) {
        if (waiting == Wait::Quiet || waiting == Wait::Resync) {
            noteLateAnswer(chunk);
            return;
        }
        // Nothing asked: a late reply or bytes of an earlier exchange, which
        // would otherwise be read as the answer to the next request.
        recvBuffer.clear();
        return;
    }
    bytesSinceRequest += chunk.size();
    heardSinceRequest = true;
    driveSilent = false;
    if (rawSinceRequest.size() < 300)
        rawSinceRequest.append(chunk);
    recvBuffer.append(chunk);
    const QList<QByteArray> replies = ModbusRtu::cutRepliesTo(recvBuffer, g->driverID, lastSendData,
                                                              lastSendIsScopeCommand, portOccurFlag,
                                                              lateWrites);
    if (replies.isEmpty()) {
        if (dialog->communicationState == CommunicationState::Normal && replyArrivedUnusable()) {
            giveUpReply();
            return;
        }
        // The time-out running (for the first byte or the gap) looks at the
        // last byte's time when it fires.
        if (waiting != Wait::Gap && waiting != Wait::Response)
            startWait(Wait::Gap, replyGapMs() - int(sinceLastByte.elapsed()));
        return;
    }
    // One request, one reply. Of several read at once the last is the answer
    // to this request (an earlier one came late from a request given up);
    // whatever follows it is not answering anything.
    int chosen = replies.size() - 1;
    bool wellFormed = false;
    for (int i = replies.size() - 1; i >= 0; --i) {
        if (checkCRC(replies.at(i))) {
            chosen = i;
            wellFormed = true;
            break;
        }
    }
    clearRequestInFlight();
    recvBuffer.clear();
    const QByteArray &reply = replies.at(chosen);
    if (wellFormed)
        dialog->noteWellFormedFrame();
    deliverReply(reply);
    afterAnswer();
}

void ModbusProtocol::afterAnswer()
{
    ++answeredInRow;
    if (resyncAfterSilence && answeredInRow >= kAnswersToQuickRepeat)
        resyncAfterSilence = false;
    if (sentTwice) {
        // The answer may be the first try's, late; the second try's would
        // then follow it about as far apart as the tries went out, and must
        // not be read as the answer to another request.
        sentTwice = false;
        startWait(Wait::Quiet, int(secondTryAfterMs) + responseTimeoutMs());
        return;
    }
    if (CommSettingDialog::instance()->communicationState == CommunicationState::Normal)
        processNormalState();
}

void ModbusProtocol::deliverReply(const QByteArray &reply)
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    const uint key = g->currentAddr;
    ushort value = 0;
    QByteArray dataBytes;
    const bool write = !lastSendIsScopeCommand && isWriteRequest(lastSendData);
    if (!ModbusRtu::parseReplyTo(reply, g->driverID, lastSendData, lastSendIsScopeCommand,
                                 value, dataBytes)) {
        const ushort funcByte = reply.size() >= 2 ? static_cast<uchar>(reply.at(1)) : 0;
        // A damaged echo: the drive may or may not have taken the write, so
        // it goes out again (an exception is the drive's refusal).
        if (write && !checkCRC(reply) && ++damagedWriteAnswers < kWriteAttempts)
            return;
        emit sigUpdateData(key, funcByte, QByteArray(), false);
        if (write)
            finishWrite(key);
        return;
    }
    emit sigUpdateData(key, value, dataBytes, true);
    if (write) {
        // An echo of another value is what the drive stored (a clamped
        // value): shown, and the write reported as not taken as typed.
        if (!ModbusRtu::echoesValue(reply, lastSendData))
            emit sigUpdateData(key, 0x06, QByteArray(), false);
        finishWrite(key);
        return;
    }
    // Several dictionary rows on one register: the value is every row's, and
    // a row left unread would be polled on every turn, starving the others.
    ushort addr = 0;
    if (sharedRegisters.isEmpty() || !registerOf(key, &addr))
        return;
    const auto it = sharedRegisters.constFind(addr);
    if (it == sharedRegisters.constEnd())
        return;
    for (const uint other : *it) {
        ushort otherAddr = 0;
        // Checked again: the dictionary may have been reloaded since.
        if (other != key && registerOf(other, &otherAddr) && otherAddr == addr)
            emit sigUpdateData(other, value, dataBytes, true);
    }
}

void ModbusProtocol::finishWrite(uint key)
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    damagedWriteAnswers = 0;
    silentWriteRounds = 0;
    unansweredWrite.clear();
    PendingWrites &pending = g->pendingWrites;
    if (!pending.contains(key))
        return;
    const ushort data = ushort((uchar(lastSendData.at(4)) << 8) | uchar(lastSendData.at(5)));
    const int newer = pending.value(key);
    const bool ramForm = pending.eepromForm(key, false);
    const bool pinned = ramForm == pending.eepromForm(key, true);
    pending.remove(key);
    if (ushort(newer & 0xFFFF) == data)
        return;
    // A newer value queued for the key while this one was on its way stays,
    // queued behind what was queued since, as if this one had left the queue
    // when it was sent (a value another one is limited by goes first).
    pending.insert(key, newer);
    if (pinned)
        pending.pinAddressForm(key, ramForm);
}

void ModbusProtocol::findSharedRegisters()
{
    QHash<ushort, QList<uint>> byRegister;
    const Dat *dat = Dat::instance();
    for (auto it = dat->records.constBegin(); it != dat->records.constEnd(); ++it) {
        ushort addr = 0;
        if (registerOf(it.key(), &addr))
            byRegister[addr].append(it.key());
    }
    sharedRegisters.clear();
    for (auto it = byRegister.constBegin(); it != byRegister.constEnd(); ++it) {
        if (it->size() > 1)
            sharedRegisters.insert(it.key(), *it);
    }
}

int ModbusProtocol::replyGapMs() const
{
    // The rest of the longest reply we may be waiting for, plus the margin.
    const int chars = qMax(8, 2 * ModbusRtu::requestedRegisters(lastSendData) + 5);
    return kReplyGapMarginMs + static_cast<int>(chars * characterTimeMs() + 0.5);
}

bool ModbusProtocol::chainAllowed() const
{
    const GVar *g = GVar::instance();
    const CommSettingDialog *dialog = CommSettingDialog::instance();
    return !g->scopeDriverMode && !g->debugMode && !drainingScopeTail
           && dialog->connectionType == ConnectionType::RS485
           && dialog->connectionState == ConnectionState::Connected
           && dialog->communicationState == CommunicationState::Normal
           && MySerialPort::instance()->isOpen();
}

void ModbusProtocol::startWait(Wait what, int ms)
{
    waiting = what;
    waitTimer->start(qMax(0, ms));
}

void ModbusProtocol::stopWait()
{
    waiting = Wait::None;
    if (waitTimer->isActive())
        waitTimer->stop();
}

void ModbusProtocol::onWaitElapsed()
{
    const Wait what = waiting;
    waiting = Wait::None;
    switch (what) {
    case Wait::Response:
        // Bytes may have come meanwhile (left in the port until the answer
        // can be whole): then it is a reply that stopped short.
        if (heardSinceRequest || MySerialPort::instance()->bytesAvailable() > 0)
            onReplyStalled();
        else
            giveUpSilentRequest();
        break;
    case Wait::Gap:
        onReplyStalled();
        break;
    case Wait::Quiet:
        onQuietElapsed();
        break;
    case Wait::Resync:
        onResyncElapsed();
        break;
    case Wait::None:
        break;
    }
}

void ModbusProtocol::onReplyStalled()
{
    if (!requestInFlight || lastSendIsScopeCommand || !chainAllowed())
        return;
    MySerialPort *port = MySerialPort::instance();
    if (port->bytesAvailable() > 0) {
        processRecvData();
        if (!requestInFlight || waiting != Wait::None)
            return; // answered, given up, or waiting again
    }
    const qint64 quietMs = sinceLastByte.isValid() ? sinceLastByte.elapsed() : replyGapMs();
    if (quietMs < replyGapMs()) {
        startWait(Wait::Gap, int(replyGapMs() - quietMs));
        return;
    }
    // Bytes came and then nothing for longer than any healthy reply pauses:
    // the reply was damaged on the line. It fails like a bad CRC, and the
    // chain goes on.
    giveUpReply();
}

int ModbusProtocol::responseTimeoutMs() const
{
    // The request, the turnaround and the longest reply on the line.
    const int replyChars = qMax(8, 2 * ModbusRtu::requestedRegisters(lastSendData) + 5);
    const double lineMs = (8 + kTurnaroundChars + replyChars) * characterTimeMs();
    const int computed = kReplyGapMarginMs + kTurnaroundAllowanceMs + static_cast<int>(lineMs + 0.5);
    return qMax(computed, lengthenedTimeoutMs);
}

void ModbusProtocol::lengthenResponseTimeout(qint64 lateMs)
{
    int timeout = responseTimeoutMs();
    do
        timeout *= 2;
    while (timeout <= lateMs && timeout < kWatchdogIntervalMs);
    timeout = qMin(timeout, kWatchdogIntervalMs);
    if (timeout > lengthenedTimeoutMs) {
        lengthenedTimeoutMs = timeout;
        qDebug() << "response time-out lengthened to" << timeout << "ms: an answer came"
                 << lateMs << "ms after its request";
    }
}

void ModbusProtocol::giveUpSilentRequest()
{
    if (!requestInFlight || lastSendIsScopeCommand || !chainAllowed())
        return;
    MySerialPort *port = MySerialPort::instance();
    if (port->waitForReadyRead(0) || port->bytesAvailable() > 0) {
        // The answer is here after all; its notification took it, or the
        // gap looks at it.
        if (requestInFlight && waiting == Wait::None)
            startWait(Wait::Gap, replyGapMs());
        return;
    }
    // Nothing came back, so there is nothing to refuse: the value keeps what
    // was last read (the watchdog tells a silent drive). Until the drive
    // answers again no queued write goes out: a command must not reach a
    // drive that may no longer be heard.
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    driveSilent = true;
    answeredInRow = 0;
    ++silentTries;
    clearRequestInFlight();
    recvBuffer.clear();
    if (isWriteRequest(lastSendData) && !lateWrites.contains(lastSendData)) {
        lateWrites.append(lastSendData);
        while (lateWrites.size() > kLateWritesKept)
            lateWrites.removeFirst();
    }
    // A reply names no register: a late answer to this request must not
    // reach the next one's key. The same request again first: whatever
    // answers it is this register's value.
    if (silentTries == 1 && !resyncAfterSilence) {
        secondTryAfterMs = sinceFirstTry.elapsed();
        sentTwice = true;
        qDebug().noquote() << "Resending data:" << QString::fromLatin1(lastSendData.toHex(' ').toUpper());
        writeRequest(lastSendData);
        return;
    }
    // The second try got nothing either: the drive's receiver may be out of
    // step, and any byte sent now would only prolong that.
    if (sentTwice)
        resyncAfterSilence = true;
    sentTwice = false;
    // A write stays queued and goes out again once the drive answers; one
    // that the drive never answers (while it answers reads) fails.
    if (isWriteRequest(lastSendData)) {
        if (lastSendData != unansweredWrite) {
            unansweredWrite = lastSendData;
            silentWriteRounds = 0;
        }
        if (++silentWriteRounds >= kWriteAttempts) {
            qDebug() << "write got no answer, reported failed: key" << Qt::hex << g->currentAddr;
            emit sigUpdateData(g->currentAddr, 0, QByteArray(), false);
            finishWrite(g->currentAddr);
        }
    }
    const double requestMs = 8 * characterTimeMs();
    startWait(Wait::Resync, kResyncSilenceMs + int(requestMs + 0.5) - int(sinceLastSend.elapsed()));
}

void ModbusProtocol::noteLateAnswer(const QByteArray &chunk)
{
    GVar *g = GVar::instance();
    recvBuffer.append(chunk);
    bool foreign = false;
    const QList<QByteArray> frames =
        ModbusRtu::cutRepliesTo(recvBuffer, g->driverID, lastSendData, false, foreign);
    bool answer = false;
    for (const QByteArray &frame : frames) {
        if (!checkCRC(frame) || !ModbusRtu::answers(frame, lastSendData, false))
            continue;
        // The drive answers, later than the response time-out.
        answer = true;
        driveSilent = false;
        CommSettingDialog::instance()->noteWellFormedFrame();
        lengthenResponseTimeout(sinceLastSend.elapsed());
        // During the long silence nothing else was asked: this is the given-up
        // request's own answer (and for a write, its confirmation).
        if (waiting == Wait::Resync && silentTries > 0) {
            silentTries = 0;
            deliverReply(frame);
        }
    }
    if (recvBuffer.size() > 300)
        recvBuffer.clear();
    // The line stays quiet for a response time-out after the last byte.
    const int quiet = responseTimeoutMs();
    if (waiting == Wait::Quiet && (answer || waitTimer->remainingTime() < quiet))
        startWait(Wait::Quiet, quiet);
    else if (waiting == Wait::Resync && waitTimer->remainingTime() < quiet)
        startWait(Wait::Resync, quiet);
}

void ModbusProtocol::onQuietElapsed()
{
    recvBuffer.clear();
    if (!chainAllowed())
        return;
    MySerialPort::instance()->clear(QSerialPort::AllDirections);
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    processNormalState();
}

void ModbusProtocol::onResyncElapsed()
{
    recvBuffer.clear();
    if (!chainAllowed() || requestInFlight)
        return;
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    silentTries = 0;
    MySerialPort::instance()->clear(QSerialPort::AllDirections);
    processNormalState();
}

bool ModbusProtocol::resendSameRequest(bool send)
{
    MySerialPort *port = MySerialPort::instance();
    if (lastSendData.isEmpty() || !port->isOpen())
        return false;
    qDebug().noquote() << "Resending data:" << QString::fromLatin1(lastSendData.toHex(' ').toUpper());
    port->clear(QSerialPort::AllDirections);
    recvBuffer.clear();
    if (!send)
        return false;
    sentTwice = false;
    return writeRequest(lastSendData);
}

void ModbusProtocol::giveUpReply()
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    clearRequestInFlight();
    recvBuffer.clear();
    sentTwice = false;
    // A write whose echo was damaged goes out again (it stays queued).
    const bool write = isWriteRequest(lastSendData);
    if (!write || ++damagedWriteAnswers >= kWriteAttempts) {
        emit sigUpdateData(g->currentAddr, 0, QByteArray(), false);
        if (write)
            finishWrite(g->currentAddr);
    }
    processNormalState();
}

bool ModbusProtocol::replyArrivedUnusable() const
{
    // As many bytes as the reply has, none of them able to start it any more
    // (its station or function byte was damaged): nothing else is coming, so
    // waiting out the gap would only cost time. Another station's complete
    // frame on the line is different: our reply may still follow it.
    const uchar station = GVar::instance()->driverID;
    const QByteArray head = QByteArray(1, char(station)) + lastSendData.mid(1, 1);
    const int length = ModbusRtu::replyLength(lastSendData, lastSendIsScopeCommand, head);
    if (length <= 0 || bytesSinceRequest < length || recvBuffer.contains(char(station)))
        return false;
    // A whole frame among them (another station's, or a late reply passed
    // over) means the line is alive and our answer may still follow it.
    for (int i = 0; i + 5 <= rawSinceRequest.size(); ++i) {
        const QByteArray from = QByteArray::fromRawData(rawSinceRequest.constData() + i,
                                                        rawSinceRequest.size() - i);
        const int own = ModbusRtu::expectedLength(uchar(from.at(1)), from);
        for (int n : {5, 7, 8, length, own}) {
            if (n >= 5 && n <= from.size() && checkCRC(from.left(n)))
                return false;
        }
    }
    return true;
}

void ModbusProtocol::processNormalState()
{
    static int pollTurnCounter = 1;

    // Holding the line quiet or silent: the chain goes on when that ends.
    if (waiting == Wait::Quiet || waiting == Wait::Resync)
        return;

    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);

    if (!driveSilent) {
        if (!g->pendingWrites.isEmpty() && writeOnePending())
            return;
        if (!g->pendingWrites.isEmpty())
            return; // the port refused the write; it stays queued for the next turn
    }

    if (!g->paramAddrList.isEmpty()) {
        const int unread = firstUnreadRow(g->paramAddrList);
        if (unread >= 0) {
            g->paramIndex = unread;
            if (!(pollTurnCounter <= 9 && pollTurnCounter % 2 == 1)) {
                pollNext(g->paramAddrList, g->paramIndex);
                pollTurnCounter = 1;
                return;
            }
        } else if (pollTurnCounter > 9 && pollNext(g->paramAddrList, g->paramIndex)) {
            pollTurnCounter = 1;
            return;
        }
    }

    const int unreadMonitor = firstUnreadRow(g->monitorAddrList);
    if (unreadMonitor >= 0)
        g->monitorIndex = unreadMonitor;
    const bool sent = pollNext(g->monitorAddrList, g->monitorIndex);
    ++pollTurnCounter;

    // Nothing readable in the frequent list: keep the chain alive on the
    // parameter list instead of stalling until the watchdog resends.
    if (!sent && pollNext(g->paramAddrList, g->paramIndex))
        pollTurnCounter = 1;
}

bool ModbusProtocol::pollNext(QList<uint> &list, int &index)
{
    if (list.isEmpty())
        return false;
    if (index < 0 || index >= list.size())
        index = 0;
    // Keys without a record or without a valid register are passed over.
    for (int step = 0; step < list.size(); ++step) {
        const int row = (index + step) % list.size();
        ushort addr = 0;
        if (!registerOf(list.at(row), &addr))
            continue;
        index = row + 1 >= list.size() ? 0 : row + 1;
        sendRead(addr, 1, list.at(row));
        return true;
    }
    return false;
}

void ModbusProtocol::sendReadCmd(ushort modbusAddr, ushort dataLenth)
{
    sendRead(modbusAddr, dataLenth, Dat::instance()->modbusToKey.value(modbusAddr, 0));
}

void ModbusProtocol::sendRead(ushort modbusAddr, ushort dataLenth, uint key)
{
    GVar *g = GVar::instance();
    if (g->scopeDriverMode)
        return;
    // The key polled, not only the one the register map holds: with two rows
    // on one register the other would stay unread and be polled every turn.
    if (CommSettingDialog::instance()->connectionType == ConnectionType::RS485) {
        MySpinLockGuard guard(&g->spinLock);
        g->currentAddr = key;
    }
    // No clearing of the port per request: a late answer cannot be left
    // behind (a request given up is sent again, and a second answer is
    // waited out), and whatever else is there the cutter passes over.
    const QByteArray frame = package(modbusAddr, dataLenth, 0x03);
    lastSendData = frame;
    lastSendIsScopeCommand = false;
    sendRequest(frame);
}

bool ModbusProtocol::sendRequest(const QByteArray &frame)
{
    recvBuffer.clear();
    dropBufferedBytes();
    silentTries = 0;
    sentTwice = false;
    sinceFirstTry.start();
    return writeRequest(frame);
}

bool ModbusProtocol::writeOnePending()
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);

    ushort addr = 0;
    uint key = 0;
    int value = 0;
    while (!g->pendingWrites.isEmpty()) {
        key = g->pendingWrites.keys().first();
        value = g->pendingWrites.value(key);
        if (registerOf(key, &addr))
            break;
        // No register that the dictionary assigns to this key: never guess
        // one; the key is told the write failed.
        qDebug() << "pending write dropped, no register for key" << Qt::hex << key;
        g->pendingWrites.remove(key);
        emit sigUpdateData(key, 0, QByteArray(), false);
        key = 0;
    }
    if (key == 0)
        return false;

    g->currentAddr = key;
    // Write All pins the EEPROM form on its entries, so they keep it when the
    // flag is cleared before they have all gone out.
    if (g->pendingWrites.eepromForm(key, g->eepromSave || g->writeAllActive))
        addr &= 0x7FFF;

    const ushort data = static_cast<ushort>(value & 0xFFFF);
    const QByteArray frame = package(addr, data, 0x06);

    if (CommSettingDialog::instance()->communicationState == CommunicationState::ScopeMode) {
        MySerialPort *port = MySerialPort::instance();
        if (!g->scopeDriverMode) {
            // In scope mode the port holds streamed samples that must not be lost.
            if (port->isOpen())
                port->clear(QSerialPort::AllDirections);
            recvBuffer.clear();
        }
        lastSendData = g->scopeDriverMode ? QByteArray() : frame;
        lastSendIsScopeCommand = false;
        const bool echoed = writeWithEchoCheck(frame);
        if (echoed && g->pendingWrites.contains(key)
            && static_cast<ushort>(g->pendingWrites.value(key) & 0xFFFF) == data)
            g->pendingWrites.remove(key);
        return echoed;
    }
    if (frame != lastSendData)
        damagedWriteAnswers = 0;
    lastSendData = frame;
    lastSendIsScopeCommand = false;
    // The write stays queued until the drive answers it.
    return sendRequest(frame);
}

void ModbusProtocol::dropBufferedBytes()
{
    // Bytes read before the request is written cannot answer it.
    MySerialPort *port = MySerialPort::instance();
    if (port->bytesAvailable() > 0)
        port->skip(port->bytesAvailable());
}

bool ModbusProtocol::writeRequest(const QByteArray &frame)
{
    MySerialPort *port = MySerialPort::instance();
    if (!port->isOpen())
        return false;
    if (port->write(frame) != frame.size())
        return false;
    port->flush();
    markRequestInFlight();
    return true;
}

void ModbusProtocol::markRequestInFlight()
{
    requestInFlight = true;
    bytesSinceRequest = 0;
    heardSinceRequest = false;
    rawSinceRequest.clear();
    inFlightClock.start();
    sinceLastSend.start();
    if (lastSendIsScopeCommand) {
        answerLength = 0;
        stopWait();
        return;
    }
    const uchar station = GVar::instance()->driverID;
    const char head[2] = {char(station), lastSendData.size() > 1 ? lastSendData.at(1) : char(0)};
    answerLength = ModbusRtu::replyLength(lastSendData, false, QByteArray::fromRawData(head, 2));
    startWait(Wait::Response, responseTimeoutMs());
}

void ModbusProtocol::clearRequestInFlight()
{
    requestInFlight = false;
    stopWait();
}

void ModbusProtocol::onPortAboutToClose()
{
    // Half a reply left over from this session would be read with the next
    // session's first bytes (a stray byte taken for a byte count).
    clearRequestInFlight();
    driveSilent = false;
    recvBuffer.clear();
    scopeBuffer.clear();
    if (!decodingScopeFrames)
        scopeFrameQueue.clear();
    // What was learnt of this link's drive ends with it.
    lengthenedTimeoutMs = 0;
    resyncAfterSilence = false;
    answeredInRow = 0;
    silentTries = 0;
    sentTwice = false;
    lateWrites.clear();
}

void ModbusProtocol::onScopeModeLeft()
{
    // No normal request is outstanding any more, and the tail of this
    // session's stream must not swallow the first frame of the next one.
    clearRequestInFlight();
    lastScopeDriverMode = GVar::instance()->scopeDriverMode;
    scopeBuffer.clear();
    if (!decodingScopeFrames)
        scopeFrameQueue.clear();
    if (!lastScopeDriverMode)
        beginScopeTail();
}

void ModbusProtocol::enterScopeSession()
{
    quietTimer->stop();
    drainingScopeTail = false;
    stopRequested = false;
    // A watchdog resend in scope mode must not repeat a poll from before it.
    lastSendData.clear();
    lastSendIsScopeCommand = false;
}

int ModbusProtocol::quietLineMs() const
{
    // Longer than the gap between two data frames at the fastest rates, and
    // than a few frames at slow lines.
    return qMax(60, static_cast<int>(3 * ScopeFrameCodec::DataFrameSize * characterTimeMs()));
}

void ModbusProtocol::beginScopeTail()
{
    drainingScopeTail = true;
    quietTimer->start(quietLineMs());
}

void ModbusProtocol::endScopeTail()
{
    if (!drainingScopeTail)
        return;
    drainingScopeTail = false;
    if (GVar::instance()->scopeDriverMode)
        return; // a new run began meanwhile; its stream is no tail
    scopeBuffer.clear();
    recvBuffer.clear();
    if (!decodingScopeFrames)
        scopeFrameQueue.clear();
    clearRequestInFlight();
    onConnectionChanged();
}

int ModbusProtocol::inFlightTimeoutMs() const
{
    // Request, the longest reply this engine asks for and the turnaround, with
    // a wide margin; never below one watchdog interval nor the time-outs.
    return qMax(qMax(kInFlightMinimumMs, static_cast<int>(60 * characterTimeMs())),
                responseTimeoutMs() + replyGapMs());
}

bool ModbusProtocol::requestInFlightActive() const
{
    return requestInFlight && inFlightClock.isValid()
           && inFlightClock.elapsed() < inFlightTimeoutMs();
}

void ModbusProtocol::onConnectionChanged()
{
    // Ahead of the poll chain: scope mode ends with the link, and a stop the
    // link lost goes out before the first poll.
    onScopeLinkChanged();
    GVar *g = GVar::instance();
    if (g->debugMode != lastDebugMode) {
        lastDebugMode = g->debugMode;
        clearRequestInFlight();
    }
    const CommSettingDialog *dialog = CommSettingDialog::instance();
    if (drainingScopeTail)
        return; // polling resumes when the line is quiet
    if (g->debugMode || dialog->connectionType != ConnectionType::RS485
        || dialog->connectionState != ConnectionState::Connected)
        return;
    findSharedRegisters();
    // The signal comes twice per connect, again when the baud-rate search
    // finds its rate and on a model switch: a running chain goes on by
    // itself, also while it holds the line quiet.
    if (requestInFlightActive() || waiting == Wait::Quiet || waiting == Wait::Resync)
        return;

    QThread::msleep(5);
    // A new chain: answers the drive still owes an earlier session or an
    // earlier request must not be read as this chain's.
    MySerialPort::instance()->clear(QSerialPort::AllDirections);
    recvBuffer.clear();

    MySpinLockGuard guard(&g->spinLock);
    if (pollNext(g->monitorAddrList, g->monitorIndex))
        return;
    if (!g->scopeDriverMode && dialog->communicationState == CommunicationState::Normal)
        processNormalState();
}

void ModbusProtocol::onResendRequest()
{
    // The watchdog saw no reply for a whole interval. While the engine's own
    // time-out runs (it tries again itself) or it holds the line silent for
    // a drive out of step, a resend would only disturb it.
    if (waiting != Wait::None && !lastSendIsScopeCommand && chainAllowed()
        && (requestInFlight || waiting == Wait::Quiet || waiting == Wait::Resync))
        return;
    // Otherwise the request in flight is lost.
    clearRequestInFlight();
    if (GVar::instance()->scopeDriverMode || drainingScopeTail)
        return; // no request of ours is on the line
    // In debug mode the page's own frames are on the line: nothing is sent.
    resendSameRequest(!GVar::instance()->debugMode);
}

void ModbusProtocol::emitRawData(QByteArray chunk)
{
    if (chunk.isEmpty())
        return;
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    ushort value = 0;
    bool ok = false;
    QByteArray dataBytes;
    if (chunk.size() > 4)
        ok = parseResponse(chunk, value, dataBytes);
    // Key 0: the raw bytes are for the debug page, never a parameter's value.
    emit sigUpdateData(0, value, chunk, ok);
}

void ModbusProtocol::clearLastSendData()
{
    lastSendData.clear();
    lastSendIsScopeCommand = false;
}

void ModbusProtocol::processDownloadState() {}

// -------------------------------------------------------- scope-mode traffic

void ModbusProtocol::processScopeDriverState(QByteArray recvData)
{
    scopeBuffer.append(recvData);
    cutScopeStream(false);
}

void ModbusProtocol::deliverHeldScopeFrame()
{
    if (GVar::instance()->scopeDriverMode)
        cutScopeStream(true);
}

void ModbusProtocol::onHeldFrameQuiet()
{
    // Bytes already here are what followed the frame; they decide.
    const MySerialPort *port = MySerialPort::instance();
    if (port->isOpen() && port->bytesAvailable() > 0) {
        heldFrameTimer->start();
        return;
    }
    cutScopeStream(true);
}

void ModbusProtocol::cutScopeStream(bool lineQuiet)
{
    GVar *g = GVar::instance();
    for (;;) {
        QByteArray taken;
        const ScopeFrameCodec::Cut cut = ScopeFrameCodec::takeNext(scopeBuffer, awaitedEcho, &taken,
                                                                   lineQuiet);
        if (cut == ScopeFrameCodec::Cut::NeedMore) {
            // The next byte of a streaming drive is due within a character
            // time; the timer's own granularity is added.
            if (ScopeFrameCodec::holdsFrame(scopeBuffer))
                heldFrameTimer->start(qMax(2, static_cast<int>(std::ceil(2 * characterTimeMs()))));
            else
                heldFrameTimer->stop();
            break;
        }
        if (cut == ScopeFrameCodec::Cut::Echo) {
            qDebug().noquote() << "potentialResponse"
                               << QString::fromLatin1(taken.toHex(' ').toUpper());
            qDebug() << "Write command response matched exactly";
            echoMatched = true;
            CommSettingDialog::instance()->noteWellFormedFrame();
            continue;
        }
        // Frames still coming although sampling stopped: repeat the stop. It
        // is told by the frames cut, not by where a chunk happens to begin, and
        // while a series runs its timer paces it, so a drive that keeps
        // streaming gets at most three stops, 100 ms apart, per series.
        if (stopRequested && g->scopeMode != ScopeMode::Sampling && !stopResendTimer->isActive())
            resendStopCommandIfNecessary();
        scopeFrameQueue.append(taken);
        emit sigScopeDataReceived();
        if (!decodingScopeFrames)
            decodeScopeDataFrames();
    }
}

void ModbusProtocol::decodeScopeDataFrames()
{
    decodingScopeFrames = true;
    GVar *g = GVar::instance();
    while (!scopeFrameQueue.isEmpty()) {
        const QByteArray frame = scopeFrameQueue.takeFirst();
        MySpinLockGuard guard(&g->spinLock);
        if (!ScopeFrameCodec::isValidDataFrame(frame))
            continue;
        CommSettingDialog::instance()->noteWellFormedFrame();
        const auto samples = ScopeFrameCodec::decode(frame, g->scopeChannelCount,
                                                     g->scopeAddrList);
        for (const ScopeFrameCodec::Sample &s : samples)
            emit sigUpdateData(s.key, s.value, QByteArray(), true);
    }
    decodingScopeFrames = false;
}

void ModbusProtocol::checkPendingWrites()
{
    GVar *g = GVar::instance();
    // One register write at a time: a frame cut while an echo is awaited
    // (inside the echo wait) sends nothing.
    if (!g->scopeDriverMode || g->pendingWrites.isEmpty() || !awaitedEcho.isEmpty())
        return;
    writeOnePending();
}

int ModbusProtocol::echoWindowMs() const
{
    // Our frame, a data frame the drive may be in the middle of, the
    // turnaround and the echo itself, with half again as margin.
    const double chars = ScopeFrameCodec::CommandFrameSize + ScopeFrameCodec::DataFrameSize + 4
                         + ScopeFrameCodec::CommandFrameSize;
    return kEchoBaseWindowMs + static_cast<int>(1.5 * chars * characterTimeMs() + 0.5);
}

bool ModbusProtocol::writeWithEchoCheck(QByteArray frame)
{
    MySerialPort *port = MySerialPort::instance();
    const int window = echoWindowMs();
    awaitedEcho = frame;
    echoMatched = false;
    for (int attempt = 1; attempt <= kEchoAttempts; ++attempt) {
        const bool accepted = writeScopeCommand(frame);
        // The watchdog never repeats a register write; the echo check does.
        lastSendData.clear();
        if (!accepted)
            continue;
        QElapsedTimer clock;
        clock.start();
        // The echo is looked for in the one receive stream (processScopeDriverState),
        // so data frames arriving meanwhile are decoded, not swallowed.
        while (!echoMatched && clock.elapsed() < window) {
            if (port->isOpen() && port->bytesAvailable() == 0)
                port->waitForReadyRead(1);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        if (echoMatched) {
            awaitedEcho.clear();
            echoMatched = false;
            return true;
        }
        if (attempt < kEchoAttempts)
            delayMs(2);
    }
    awaitedEcho.clear();
    qDebug() << "Warning: No response received for write command after" << kEchoAttempts
             << "attempts";
    return false;
}

void ModbusProtocol::delayMs(int milliseconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
    }
}

void ModbusProtocol::resendStopCommandIfNecessary()
{
    if (GVar::instance()->scopeMode == ScopeMode::Sampling || stopResendCount > 2) {
        stopResendCount = 0;
        return;
    }
    const QByteArray frame = ScopeFrameCodec::stopFrame();
    MySerialPort *port = MySerialPort::instance();
    if (port && port->isOpen() && writeScopeCommand(frame)) {
        qDebug() << "Resent stop command, attempt #" << stopResendCount + 1;
        ++stopResendCount;
        stopResendTimer->start(kStopResendIntervalMs);
    }
}

bool ModbusProtocol::writeScopeCommand(const QByteArray &frame)
{
    lastSendData = frame;
    lastSendIsScopeCommand = true;
    MySerialPort *port = MySerialPort::instance();
    const bool accepted = port->isOpen() && port->write(frame) == frame.size();
    if (accepted)
        port->flush();
    static const QByteArray stop = ScopeFrameCodec::stopFrame();
    static const QByteArray leave = ScopeFrameCodec::leaveFrame();
    if (!accepted && (frame == stop || frame == leave))
        scopeStopUndelivered = true;
    return accepted;
}

void ModbusProtocol::onScopeLinkChanged()
{
    const CommSettingDialog *dialog = CommSettingDialog::instance();
    if (dialog->connectionState != ConnectionState::Connected) {
        // A stop the port took is not yet one the drive heard: at another
        // speed it never does, and then the link goes down soon after.
        if (scopeStopUnconfirmed)
            scopeStopUndelivered = true;
        leaveScopeModeOnLinkDown();
        return;
    }
    if (scopeStopUndelivered && dialog->connectionType == ConnectionType::RS485
        && !GVar::instance()->scopeDriverMode && !GVar::instance()->debugMode)
        deliverUndeliveredStop();
}

void ModbusProtocol::leaveScopeModeOnLinkDown()
{
    GVar *g = GVar::instance();
    if (!g->scopeDriverMode)
        return;
    // Nothing more can reach the drive: the live scope ends its run (its stop
    // is remembered as undelivered), and whatever else set scope mode has it
    // ended here, or no poll would go out on the next connection.
    emit sigStopScopeSampling();
    if (!g->scopeDriverMode)
        return;
    scopeStopUndelivered = true;
    g->scopeDriverMode = false;
    if (g->scopeMode == ScopeMode::Sampling)
        g->scopeMode = ScopeMode::Normal;
    g->scopeAddrList.clear();
    g->scopeIndex = 0;
    CommSettingDialog::instance()->setCommunicationState(CommunicationState::Normal);
    onScopeModeLeft();
}

bool ModbusProtocol::deliverUndeliveredStop()
{
    // The drive was left streaming: stop and leave before the first poll,
    // and frames still coming meanwhile draw the stop's repeats.
    resetStopResendCount();
    if (!writeScopeCommand(ScopeFrameCodec::stopFrame()))
        return false;
    QThread::msleep(10);
    if (!writeScopeCommand(ScopeFrameCodec::leaveFrame()))
        return false;
    scopeStopUndelivered = false;
    qDebug() << "Sent the scope stop that the lost link had kept from the drive";
    clearRequestInFlight();
    scopeBuffer.clear();
    if (!decodingScopeFrames)
        scopeFrameQueue.clear();
    beginScopeTail();
    emit sigUndeliveredStopSent();
    return true;
}

void ModbusProtocol::resetStopResendCount()
{
    stopRequested = true;
    scopeStopUnconfirmed = true;
    stopResendCount = 0;
    stopResendTimer->stop();
}

void ModbusProtocol::processScopeComputerState()
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    if (!g->pendingWrites.isEmpty() && writeOnePending())
        return;
    pollNext(g->scopeAddrList, g->scopeIndex);
}
