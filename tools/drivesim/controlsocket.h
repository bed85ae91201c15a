#ifndef CONTROLSOCKET_H
#define CONTROLSOCKET_H

#include <QHash>
#include <QObject>
#include <QString>

class ControlChannel;
class QLocalServer;
class QLocalSocket;

// The control channel on a local (Unix-domain) socket, for a simulator that
// runs in the background with no standard input: any number of clients, one
// command per line, each answered on the same connection exactly as on
// standard input. The socket is accessible to its owner only and is removed
// when the simulator ends.
class ControlSocket : public QObject
{
    Q_OBJECT
public:
    explicit ControlSocket(ControlChannel *channel, QObject *parent = nullptr);
    ~ControlSocket() override;

    // Listens at `path`, which must not exist yet (nothing is ever replaced);
    // false with the reason in `error` otherwise.
    bool listen(const QString &path, QString *error);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *client);

    ControlChannel *m_channel;
    QLocalServer *m_server = nullptr;
    QHash<QLocalSocket *, QByteArray> m_buffers;
};

#endif // CONTROLSOCKET_H
