/*
 * Serves the commands of a ControlChannel to local socket clients. onNewConnection gives each
 * client its own buffer, and onReadyRead cuts the buffer into lines, runs them and writes the
 * answers back. All clients share one channel and so one simulator: a setting made by one affects
 * the others.
 */
#include "controlsocket.h"

#include "controlchannel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

ControlSocket::ControlSocket(ControlChannel *channel, QObject *parent)
    : QObject(parent)
    , m_channel(channel)
{
}

ControlSocket::~ControlSocket()
{
    // Closing the server also removes its socket file.
    if (m_server)
        m_server->close();
}

bool ControlSocket::listen(const QString &path, QString *error)
{
    // An existing name may be another user's file or link: never remove it.
    const QFileInfo existing(path);
    // exists() follows links and is false for a dangling one, hence the second test.
    if (existing.exists() || existing.isSymLink()) {
        *error = QStringLiteral("already exists");
        return false;
    }
    m_server = new QLocalServer(this);
    // Must precede listen, which applies the access rights while creating the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        *error = m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &ControlSocket::onNewConnection);
    return true;
}

void ControlSocket::onNewConnection()
{
    while (QLocalSocket *client = m_server->nextPendingConnection()) {
        m_buffers.insert(client, QByteArray());
        connect(client, &QLocalSocket::readyRead, this, [this, client] { onReadyRead(client); });
        connect(client, &QLocalSocket::disconnected, this, [this, client] {
            m_buffers.remove(client);
            // The client is still emitting this signal, so its deletion waits for the event loop.
            client->deleteLater();
        });
    }
}

void ControlSocket::onReadyRead(QLocalSocket *client)
{
    QByteArray &buffer = m_buffers[client];
    buffer.append(client->readAll());
    int nl;
    while ((nl = buffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(buffer.left(nl)).trimmed();
        buffer.remove(0, nl + 1);
        if (line.isEmpty())
            continue;
        bool quit = false;
        const QStringList out = m_channel->execute(line, &quit);
        for (const QString &l : out)
            client->write(l.toUtf8() + '\n');
        client->flush();
        if (quit) {
            QCoreApplication::quit();
            return;
        }
    }
}
