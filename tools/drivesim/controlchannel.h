#ifndef CONTROLCHANNEL_H
#define CONTROLCHANNEL_H

#include <QByteArray>
#include <QObject>
#include <QStringList>

class DriveModel;
class LineNoise;
class ModbusSlave;
class QSocketNotifier;
class RegisterImage;
class ScopeStream;

// Commands on standard input, one per line; each is answered by exactly one
// line "OK ..." or "ERR ..." on standard output ("log" writes its "LOG" lines
// before that), so a test can wait for the answer.
class ControlChannel : public QObject
{
    Q_OBJECT
public:
    ControlChannel(RegisterImage *image, DriveModel *drive, ScopeStream *scope,
                   ModbusSlave *slave, QObject *parent = nullptr);

    void start();
    // The line noise the "noise" command sets; "normal" switches it off too.
    void setLineNoise(LineNoise *noise) { m_noise = noise; }
    // The same on what the drive receives, set by "rxnoise".
    void setRequestNoise(LineNoise *noise) { m_requestNoise = noise; }
    // Runs one command line; the lines to print, the answer last.
    QStringList execute(const QString &line, bool *quit);

private:
    void onReadable();

    RegisterImage *m_image;
    DriveModel *m_drive;
    ScopeStream *m_scope;
    ModbusSlave *m_slave;
    LineNoise *m_noise = nullptr;
    LineNoise *m_requestNoise = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_buffer;
};

#endif // CONTROLCHANNEL_H
