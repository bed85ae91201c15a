#ifndef CONTROLCHANNEL_H
#define CONTROLCHANNEL_H

#include <QByteArray>
#include <QObject>
#include <QStringList>

class DriveModel;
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
    // Runs one command line; the lines to print, the answer last.
    QStringList execute(const QString &line, bool *quit);

private:
    void onReadable();

    RegisterImage *m_image;
    DriveModel *m_drive;
    ScopeStream *m_scope;
    ModbusSlave *m_slave;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_buffer;
};

#endif // CONTROLCHANNEL_H
