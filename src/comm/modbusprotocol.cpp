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
// A write that got no byte back is sent again this often (as often as the
// watchdog resends) before it is reported failed: losing it would leave the
// drive at the old value.
constexpr int kWriteResends = 3;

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
    QString text = it->Modbus;
    text.remove(QLatin1Char(' '));
    text = text.trimmed();
    if (text.startsWith(QLatin1String("0x")))
        text.remove(0, 2);
    if (text.isEmpty())
        return false;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return false;
    *modbusAddr = static_cast<ushort>(value);
    return true;
}

bool isUnread(uint key)
{
    const Dat *dat = Dat::instance();
    const auto it = dat->records.constFind(key);
    return it != dat->records.constEnd() && it->CurrentValue.isEmpty();
}

// First row whose key can be read and has not been read since connecting.
int firstUnreadRow(const QList<uint> &list)
{
    for (int row = 0; row < list.size(); ++row) {
        ushort addr = 0;
        if (registerOf(list.at(row), &addr) && isUnread(list.at(row)))
            return row;
    }
    return -1;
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
    replyGapTimer = new QTimer(this);
    replyGapTimer->setSingleShot(true);
    replyGapTimer->setTimerType(Qt::PreciseTimer);
    connect(replyGapTimer, &QTimer::timeout, this, &ModbusProtocol::onReplyStalled);
    responseTimer = new QTimer(this);
    responseTimer->setSingleShot(true);
    responseTimer->setTimerType(Qt::PreciseTimer);
    connect(responseTimer, &QTimer::timeout, this, &ModbusProtocol::onResponseTimeout);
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
    // A reply while polling is taken at once, in the port's own notification:
    // a posted event per reply costs the chain a measurable share of the
    // line. Scope traffic, debug mode and anything arriving while a reply is
    // still being handled (a window that runs the event loop) keep the
    // queued path and its ordering.
    if (!receiving && !g->scopeDriverMode && !g->debugMode && awaitedEcho.isEmpty()
        && CommSettingDialog::instance()->communicationState == CommunicationState::Normal) {
        processRecvData();
        return;
    }
    QMetaObject::invokeMethod(this, &ModbusProtocol::processRecvData, Qt::QueuedConnection);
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
        // Nothing asked: a late reply or bytes of an earlier exchange, which
        // would otherwise be read as the answer to the next request.
        recvBuffer.clear();
        return;
    }
    bytesSinceRequest += chunk.size();
    responseTimer->stop();
    driveSilent = false;
    if (rawSinceRequest.size() < 300)
        rawSinceRequest.append(chunk);
    recvBuffer.append(chunk);
    const QList<QByteArray> replies = ModbusRtu::cutRepliesTo(recvBuffer, g->driverID, lastSendData,
                                                              lastSendIsScopeCommand, portOccurFlag);
    if (replies.isEmpty()) {
        if (dialog->communicationState == CommunicationState::Normal && replyArrivedUnusable()) {
            giveUpReply();
            return;
        }
        // Armed once per reply; when it fires it looks at the last byte's time.
        sinceLastByte.start();
        if (!replyGapTimer->isActive())
            replyGapTimer->start(replyGapMs());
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
    if (dialog->communicationState == CommunicationState::Normal)
        processNormalState();
}

void ModbusProtocol::deliverReply(const QByteArray &reply)
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    const uint key = g->currentAddr;
    ushort value = 0;
    QByteArray dataBytes;
    if (!ModbusRtu::parseReplyTo(reply, g->driverID, lastSendData, lastSendIsScopeCommand,
                                 value, dataBytes)) {
        const ushort funcByte = reply.size() >= 2 ? static_cast<uchar>(reply.at(1)) : 0;
        emit sigUpdateData(key, funcByte, QByteArray(), false);
        return;
    }
    emit sigUpdateData(key, value, dataBytes, true);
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

void ModbusProtocol::onReplyStalled()
{
    GVar *g = GVar::instance();
    const CommSettingDialog *dialog = CommSettingDialog::instance();
    if (!requestInFlight || bytesSinceRequest == 0 || g->scopeDriverMode || g->debugMode
        || dialog->connectionState != ConnectionState::Connected
        || dialog->communicationState != CommunicationState::Normal
        || !MySerialPort::instance()->isOpen())
        return;
    const qint64 quietMs = sinceLastByte.isValid() ? sinceLastByte.elapsed() : replyGapMs();
    if (quietMs < replyGapMs()) {
        replyGapTimer->start(int(replyGapMs() - quietMs));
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
    return kReplyGapMarginMs + kTurnaroundAllowanceMs + static_cast<int>(lineMs + 0.5);
}

void ModbusProtocol::onResponseTimeout()
{
    GVar *g = GVar::instance();
    const CommSettingDialog *dialog = CommSettingDialog::instance();
    MySerialPort *port = MySerialPort::instance();
    if (!requestInFlight || bytesSinceRequest > 0 || lastSendIsScopeCommand || g->scopeDriverMode
        || g->debugMode || drainingScopeTail
        || dialog->connectionState != ConnectionState::Connected
        || dialog->communicationState != CommunicationState::Normal || !port->isOpen())
        return;
    // The answer may be here already, its notification not yet handled.
    if (port->bytesAvailable() > 0) {
        processRecvData();
        return;
    }
    if (port->waitForReadyRead(0))
        return;
    const bool write = lastSendData.size() == 8 && uchar(lastSendData.at(1)) == 0x06;
    if (write && writeResends < kWriteResends) {
        ++writeResends;
        qDebug().noquote() << "Resending data:"
                           << QString::fromLatin1(lastSendData.toHex(' ').toUpper());
        port->clear(QSerialPort::AllDirections);
        recvBuffer.clear();
        writeRequest(lastSendData);
        return;
    }
    // Nothing came back, so there is nothing to refuse: the value keeps what
    // was last read (the watchdog tells a silent drive), and the poll goes on.
    // Until the drive answers again no queued write goes out: a command must
    // not reach a drive that may no longer be heard.
    driveSilent = true;
    MySpinLockGuard guard(&g->spinLock);
    clearRequestInFlight();
    recvBuffer.clear();
    processNormalState();
}

void ModbusProtocol::giveUpReply()
{
    GVar *g = GVar::instance();
    MySpinLockGuard guard(&g->spinLock);
    clearRequestInFlight();
    recvBuffer.clear();
    emit sigUpdateData(g->currentAddr, 0, QByteArray(), false);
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
    MySerialPort *port = MySerialPort::instance();
    if (port->isOpen())
        port->clear(QSerialPort::AllDirections);
    recvBuffer.clear();
    const QByteArray frame = package(modbusAddr, dataLenth, 0x03);
    lastSendData = frame;
    lastSendIsScopeCommand = false;
    writeResends = 0;
    writeRequest(frame);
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
        // No register that the dictionary assigns to this key: never guess one.
        qDebug() << "pending write dropped, no register for key" << Qt::hex << key;
        g->pendingWrites.remove(key);
        key = 0;
    }
    if (key == 0)
        return false;

    g->currentAddr = key;
    // Write All pins the EEPROM form on its entries, so they keep it when the
    // flag is cleared before they have all gone out.
    if (g->pendingWrites.eepromForm(key, g->eepromSave || g->writeAllActive))
        addr &= 0x7FFF;

    MySerialPort *port = MySerialPort::instance();
    if (!g->scopeDriverMode) {
        // In scope mode the port holds streamed samples that must not be lost.
        if (port->isOpen())
            port->clear(QSerialPort::AllDirections);
        recvBuffer.clear();
    }
    const ushort data = static_cast<ushort>(value & 0xFFFF);
    const QByteArray frame = package(addr, data, 0x06);
    lastSendData = g->scopeDriverMode ? QByteArray() : frame;
    lastSendIsScopeCommand = false;
    writeResends = 0;

    // A newer value queued for the key while this one was on its way stays.
    auto confirm = [g, key, data]() {
        if (g->pendingWrites.contains(key)
            && static_cast<ushort>(g->pendingWrites.value(key) & 0xFFFF) == data)
            g->pendingWrites.remove(key);
    };

    if (CommSettingDialog::instance()->communicationState == CommunicationState::ScopeMode) {
        const bool echoed = writeWithEchoCheck(frame);
        if (echoed)
            confirm();
        return echoed;
    }
    if (!writeRequest(frame))
        return false;
    confirm();
    return true;
}

bool ModbusProtocol::writeRequest(const QByteArray &frame)
{
    MySerialPort *port = MySerialPort::instance();
    if (!port->isOpen())
        return false;
    if (port->write(frame) != frame.size())
        return false;
    port->flush();
    // Ends the write here (bytesWritten, write notifier off) instead of in
    // one more turn of the event loop, which the chain would pay per request.
    port->waitForBytesWritten(0);
    markRequestInFlight();
    return true;
}

void ModbusProtocol::markRequestInFlight()
{
    requestInFlight = true;
    bytesSinceRequest = 0;
    rawSinceRequest.clear();
    replyGapTimer->stop();
    inFlightClock.start();
    if (!lastSendIsScopeCommand)
        responseTimer->start(responseTimeoutMs());
}

void ModbusProtocol::clearRequestInFlight()
{
    requestInFlight = false;
    replyGapTimer->stop();
    responseTimer->stop();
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
    // a wide margin; never below one watchdog interval.
    return qMax(kInFlightMinimumMs, static_cast<int>(60 * characterTimeMs()));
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
    // finds its rate and on a model switch: a running chain goes on by itself.
    if (requestInFlightActive())
        return;

    QThread::msleep(5);

    MySpinLockGuard guard(&g->spinLock);
    if (pollNext(g->monitorAddrList, g->monitorIndex))
        return;
    if (!g->scopeDriverMode && dialog->communicationState == CommunicationState::Normal)
        processNormalState();
}

void ModbusProtocol::onResendRequest()
{
    // The watchdog decided that the request in flight is lost.
    clearRequestInFlight();
    if (GVar::instance()->scopeDriverMode || drainingScopeTail)
        return; // no request of ours is on the line
    MySerialPort *port = MySerialPort::instance();
    if (lastSendData.isEmpty() || !port->isOpen())
        return;
    qDebug().noquote() << "Resending data:" << QString::fromLatin1(lastSendData.toHex(' ').toUpper());
    port->clear(QSerialPort::AllDirections);
    recvBuffer.clear();
    if (!GVar::instance()->debugMode)
        writeRequest(lastSendData);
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
