#ifndef MODBUSPROTOCOL_H
#define MODBUSPROTOCOL_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>

class QTimer;

// Commands of the scope command frame: 0xAC, command, four parameter bytes, CRC.
namespace ScopeCommand {
enum : unsigned char {
    SelectChannels = 0x31,
    SetSamplePeriod = 0x32,
    StartStreaming = 0x33,
    StopStreaming = 0x34,
    EnterScopeMode = 0x41,
    WriteRegister = 0x42,
};
} // namespace ScopeCommand

// The Modbus RTU master: one request in flight, each reply chains the next
// request; queued writes first, then the frequent and the parameter poll lists
// nine to one; in scope mode it decodes the drive's streamed data frames.
class ModbusProtocol : public QObject
{
    Q_OBJECT
public:
    static ModbusProtocol *instance();
    ~ModbusProtocol() override;

    // Registers the engines with the value dispatcher; call before the first
    // Dat::instance(), which creates the dispatcher.
    static void connectToDispatcher();

    // CRC-16/MODBUS (0xFFFF, reflected 0xA001, no final XOR); 0xFFFF for none.
    static ushort getCRC(QByteArray data);
    // More than 3 bytes and the last two (low byte first) are the CRC of the rest.
    static bool checkCRC(QByteArray data);

    // Every frame of the live scope's conversation (the 0xAC command frames
    // and the leave frame) goes out here, at once, ahead of any request; true
    // when the port took every byte. A stop or leave the port did not take is
    // remembered and sent before anything else once the link is up again.
    bool writeScopeCommand(const QByteArray &frame);
    // The stream ends here (a stop): a whole frame still held back for the
    // byte after it is delivered now, while its run still takes samples.
    void deliverHeldScopeFrame();

    QByteArray recvBuffer;
    QByteArray lastSendData;
    // lastSendData is a scope command frame (its first byte says nothing:
    // station 172 is 0xAC too); cleared by every Modbus request written.
    bool lastSendIsScopeCommand = false;
    bool portOccurFlag = false;
    QList<QByteArray> scopeFrameQueue;
    bool decodingScopeFrames = false;
    QByteArray scopeBuffer;
    QTimer *stopResendTimer = nullptr;
    int stopResendCount = 0;

signals:
    void sigUpdateData(uint canopenAddr, ushort data, QByteArray byteData, bool isSuccess);
    void sigStopScopeSampling();
    void sigScopeDataReceived();
    // A stop that the lost link kept from the drive (or that the drive never
    // confirmed) has now been sent: it may have been left sampling.
    void sigUndeliveredStopSent();

public slots:
    // The 8-byte request; in scope-driver mode a function 6 becomes the
    // scope register-write command frame.
    QByteArray package(ushort modbusAddr, ushort data, uchar funcCode);
    void unPackage(QByteArray data);
    bool isPortOccurDetected();
    void resetPortOccurFlag();
    void sendReadCmd(ushort modbusAddr, ushort dataLenth = 1);
    void onConnectionChanged();
    void clearLastSendData();
    void resetStopResendCount();

private slots:
    void onPortReadyRead();
    void processRecvData();
    void processNormalState();
    void processScopeDriverState(QByteArray recvData);
    void processScopeComputerState();
    void processDownloadState();
    void checkPendingWrites();
    void resendStopCommandIfNecessary();
    void onResendRequest();
    void clearRequestInFlight();
    void onScopeModeLeft();
    void onPortAboutToClose();
    void onReplyStalled();
    void endScopeTail();
    void onHeldFrameQuiet();

private:
    explicit ModbusProtocol(QObject *parent = nullptr);

    int expectedResponseLength(uchar funcByte);
    bool parseResponse(QByteArray reply, ushort &value, QByteArray &dataBytes);
    bool pollNext(QList<uint> &list, int &index);
    bool writeOnePending();
    bool writeWithEchoCheck(QByteArray frame);
    void emitRawData(QByteArray chunk);
    void decodeScopeDataFrames();
    // Cuts what the scope buffer holds; lineQuiet: no byte follows it (a
    // character time passed, or the stream ended), so a held frame is taken.
    void cutScopeStream(bool lineQuiet);
    bool writeRequest(const QByteArray &frame);
    void sendRead(ushort modbusAddr, ushort count, uint key);
    void deliverReply(const QByteArray &reply);
    void finishWrite(uint key);
    bool exceptionAtHead() const;
    int replyGapMs() const;
    int responseTimeoutMs() const;
    bool replyArrivedUnusable() const;
    void findSharedRegisters();
    void giveUpReply();
    void onScopeLinkChanged();
    void markRequestInFlight();
    bool requestInFlightActive() const;
    int inFlightTimeoutMs() const;
    int echoWindowMs() const;
    static void delayMs(int milliseconds);

    // One request on the line at a time: set when a request is written, cleared
    // by a cut reply, a close of the port (and so by every open after it), a
    // resend, leaving scope mode and a change of debug mode; it ages out so a
    // lost reply cannot stall the chain forever.
    bool requestInFlight = false;
    QElapsedTimer inFlightClock;

    // The one timer of a transaction; what its time-out means:
    enum class Wait {
        None,
        // No byte yet: the request is given up after the response time-out.
        Response,
        // A reply began and stopped short (a byte lost on the line): given up
        // after this much silence, not at the watchdog's next tick.
        Gap,
        // An answer came to a request sent twice: the line stays quiet for
        // one more response time-out, so a second, late answer is passed over.
        Quiet,
        // Two tries went unanswered: the drive's receiver may be out of step
        // (keeping a damaged frame until a long silence), so the line stays
        // silent longer than that before the same request is tried again.
        Resync,
    };
    QTimer *waitTimer = nullptr;
    Wait waiting = Wait::None;
    void startWait(Wait what, int ms);
    void stopWait();
    void onWaitElapsed();
    void onQuietElapsed();
    void onResyncElapsed();
    void giveUpSilentRequest();
    void noteLateAnswer(const QByteArray &chunk);
    void lengthenResponseTimeout(qint64 lateMs);
    void afterAnswer();
    bool chainAllowed() const;
    bool sendRequest(const QByteArray &frame);
    bool resendSameRequest(bool send);
    void dropBufferedBytes();

    // The response time-out of this link when a drive answered later than
    // the computed one (0: the computed one); kept for the connection.
    int lengthenedTimeoutMs = 0;
    // Tries of the request in flight that got no byte at all.
    int silentTries = 0;
    // The request in flight went out again at once after a silent try.
    bool sentTwice = false;
    QElapsedTimer sinceFirstTry;
    qint64 secondTryAfterMs = 0;
    QElapsedTimer sinceLastSend;
    // After two silent tries in a row, a silent try waits out the long
    // silence instead of being repeated at once, until the drive has
    // answered a stretch of requests without one.
    bool resyncAfterSilence = false;
    int answeredInRow = 0;
    // Writes given up at least once on this link: their echo may still come
    // late and must not be taken for the answer to a later write.
    QList<QByteArray> lateWrites;
    // Damaged answers to the write in flight, and rounds of silent tries
    // it went through; it is sent again a few times.
    int damagedWriteAnswers = 0;
    int silentWriteRounds = 0;
    QByteArray unansweredWrite;
    // Length of a whole answer to the request in flight; 0 when unknown.
    int answerLength = 0;
    // A byte came since the request was written (perhaps still in the port).
    bool heardSinceRequest = false;
    // The last request got no byte at all; cleared by the next byte.
    bool driveSilent = false;
    int bytesSinceRequest = 0;
    QElapsedTimer sinceLastByte;
    QByteArray rawSinceRequest;
    // Registers that more than one dictionary row reads, with those rows'
    // keys; found again on every connection change (a model switch reloads
    // the dictionary and announces it so).
    QHash<ushort, QList<uint>> sharedRegisters;
    bool receiving = false;
    bool lastDebugMode = false;
    bool lastScopeDriverMode = false;
    // The register-write frame whose echo the scope stream is searched for.
    QByteArray awaitedEcho;
    bool echoMatched = false;

    // Once scope mode is left the drive may still be sending the rest of
    // its stream. Until the line has been quiet for a while, what arrives
    // goes to the scope cutter only (so a stop can still be repeated),
    // never to the reply cutter, and no poll goes out.
    void beginScopeTail();
    void enterScopeSession();
    int quietLineMs() const;
    QTimer *quietTimer = nullptr;
    // A whole frame ending in A5 waits this long for a CD behind it.
    QTimer *heldFrameTimer = nullptr;
    bool drainingScopeTail = false;
    // Set by the stop of the run (resetStopResendCount), cleared when scope
    // mode is entered: only that stop is repeated, not another window's
    // change of the scope mode.
    bool stopRequested = false;
    // A stop or leave of the live scope that never got onto the line (the
    // port was closed or refused it): the drive may still be streaming.
    bool scopeStopUndelivered = false;
    // From the run's stop until a good reply shows the drive heard it.
    bool scopeStopUnconfirmed = false;
    bool deliverUndeliveredStop();
    void leaveScopeModeOnLinkDown();
};

#endif // MODBUSPROTOCOL_H
