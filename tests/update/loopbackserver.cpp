/*
 * Answers HTTP requests on a loopback port from a table of routes, records what arrived, and
 * creates the certificates for its TLS mode by running openssl. An accepted connection gets its
 * own socket and heap buffer; serve() runs whenever bytes arrive, waits until a request is whole,
 * logs it and writes the route's reply. The logs and counters are shared by all connections and
 * are not reset here. Signals drive the work, so the server's thread needs a running event loop.
 * TestPki::make() must succeed before its certificates are given to a server, and makeTrusted()
 * also changes settings of the whole process.
 */
#include "loopbackserver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>

LoopbackServer::LoopbackServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
    : QTcpServer(parent)
    , tls(true)
    , certificate(certificate)
    , key(key)
{
}

LoopbackServer::LoopbackServer(QObject *parent)
    : QTcpServer(parent)
{
}

bool LoopbackServer::start()
{
    // Port 0 lets the system pick a free port, so baseAddress() is usable only after this has
    // succeeded.
    return listen(QHostAddress::LocalHost, 0);
}

QString LoopbackServer::baseAddress() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(tls ? QStringLiteral("https") : QStringLiteral("http")).arg(serverPort());
}

void LoopbackServer::incomingConnection(qintptr descriptor)
{
    // One socket class serves both modes, because a QSslSocket that never starts encryption
    // behaves like a plain TCP socket.
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Counted before any TLS handshake, so a client that refuses the certificate raises this
    // number yet adds nothing to requests.
    ++connections;
    auto *buffer = new QByteArray;
    // The buffer must outlive single readyRead calls, so it is tied to the socket's lifetime and
    // freed with it.
    connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] { serve(socket, buffer); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    if (tls) {
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
    }
}

QByteArray LoopbackServer::Request::header(const QByteArray &name) const
{
    for (const auto &pair : headers) {
        // serve() stores names in lower case, so only the argument needs lowering. The first of
        // several equal headers wins, and an absent one gives an empty array.
        if (pair.first == name.toLower())
            return pair.second;
    }
    return QByteArray();
}

void LoopbackServer::serve(QSslSocket *socket, QByteArray *buffer)
{
    buffer->append(socket->readAll());
    const int end = buffer->indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes below.
    const QList<QByteArray> lines = buffer->left(end).split('\n');
    Request request;
    for (const QByteArray &line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers << qMakePair(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // Without a Content-Length header this is toInt() of an empty array, 0, so such a request is
    // complete at the blank line.
    const int length = request.header("content-length").toInt();
    // The 4 is the blank-line marker: with end at 100 and a length of 20, serve() waits for 124
    // bytes.
    if (buffer->size() < end + 4 + length)
        return; // the body is still coming
    request.body = buffer->mid(end + 4, length);
    buffer->clear();
    // value() yields an empty array for a missing part. "GET /a?b=1 HTTP/1.1" gives the path
    // "/a?b=1", so a route's key has to include the query.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    const QString path = QString::fromLatin1(requestLine.value(1));
    request.method = requestLine.value(0);
    request.path = path;
    requests << request;
    paths << path;
    const QByteArray agent = request.header("user-agent");
    if (!agent.isEmpty())
        userAgents << agent;

    Route route;
    if (routes.contains(path)) {
        route = routes.value(path);
    } else {
        route.status = 404;
        route.body = "not found";
    }
    // The request is already logged and the socket stays open, so a test can see that it arrived
    // while the client goes on waiting.
    if (route.hold)
        return;
    // A 5-byte body with declaredLength 100 leaves the client expecting 95 more bytes.
    const int declared = route.declaredLength >= 0 ? route.declaredLength : route.body.size();
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\n"
                       "Content-Type: application/json\r\n";
    if (!route.noLength)
        reply += "Content-Length: " + QByteArray::number(declared) + "\r\n";
    if (route.declaredLength < 0)
        reply += "Connection: close\r\n";
    reply += route.headers + "\r\n" + route.body;
    socket->write(reply);
    if (route.streamBytes > 0) {
        // Both signal connections below copy the lambda, so the remaining count lives on the heap,
        // where the copies share it.
        auto *left = new qint64(route.streamBytes);
        connect(socket, &QObject::destroyed, [left] { delete left; });
        auto pump = [this, socket, left] {
            static const QByteArray chunk(64 * 1024, 'x');
            // write() only queues, so the loop stops once four chunks (256 KiB) are pending, plain
            // and encrypted together; otherwise all of streamBytes would pile up in memory.
            while (*left > 0 && socket->state() == QAbstractSocket::ConnectedState
                   && socket->bytesToWrite() + socket->encryptedBytesToWrite() < 4 * chunk.size()) {
                // The last piece may be shorter: 150000 bytes go out as 65536, 65536 and 18928.
                const qint64 n = qMin<qint64>(*left, chunk.size());
                if (socket->write(chunk.constData(), n) != n)
                    break;
                *left -= n;
                streamedBytes += n;
            }
        };
        // Under TLS, plain and encrypted bytes drain separately, so either signal may be the one
        // that makes room again.
        connect(socket, &QSslSocket::bytesWritten, this, pump);
        connect(socket, &QSslSocket::encryptedBytesWritten, this, pump);
        pump();
        // Returning here skips the disconnect, so the connection stays open after the last
        // streamed byte.
        return;
    }
    // disconnectFromHost() first sends what is still queued, so the reply is not cut off. With a
    // declaredLength and neither flag set, the connection stays open.
    if (route.declaredLength < 0 || route.closeEarly || route.noLength)
        socket->disconnectFromHost();
}

namespace {
bool run(const QString &folder, const QStringList &args, QString *error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("openssl"), args);
    // waitForFinished() is also false when openssl cannot be started or runs longer than 60
    // seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("openssl %1: %2").arg(args.join(QLatin1Char(' ')),
                                                      QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

// An unreadable file gives an empty array, which becomes a null certificate or key and is caught
// by the check at the end of make().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

bool TestPki::make(const QString &folder)
{
    QDir().mkpath(folder);
    QFile ext(QDir(folder).filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
              "basicConstraints=CA:FALSE\n"
              "keyUsage=digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\n");
    // Closing flushes the text to disk before openssl reads the file.
    ext.close();

    // With -nodes the private keys are written without a passphrase, so openssl does not prompt
    // and QSslKey can load them directly.
    const QStringList rsa = {QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes")};
    if (!run(folder,
             QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + rsa
                 + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                               QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=MVDriver Test CA"),
                               QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                               QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
             &error))
        return false;
    if (!run(folder,
             QStringList{QStringLiteral("req")} + rsa
                 + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                               QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
             &error))
        return false;
    // Needs ca.key, ca.crt and server.csr from the two steps before.
    if (!run(folder,
             {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
              QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
              QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.crt"),
              QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")},
             &error))
        return false;
    // Subject and alternative names match the server certificate's, so a client that refuses this
    // one does so over its issuer and not over the name.
    if (!run(folder,
             QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + rsa
                 + QStringList{QStringLiteral("-keyout"), QStringLiteral("stranger.key"), QStringLiteral("-out"),
                               QStringLiteral("stranger.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                               QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")},
             &error))
        return false;

    const QDir dir(folder);
    ca = QSslCertificate(readFile(dir.filePath(QStringLiteral("ca.crt"))));
    server = QSslCertificate(readFile(dir.filePath(QStringLiteral("server.crt"))));
    serverKey = QSslKey(readFile(dir.filePath(QStringLiteral("server.key"))), QSsl::Rsa);
    stranger = QSslCertificate(readFile(dir.filePath(QStringLiteral("stranger.crt"))));
    strangerKey = QSslKey(readFile(dir.filePath(QStringLiteral("stranger.key"))), QSsl::Rsa);
    if (ca.isNull() || server.isNull() || serverKey.isNull() || stranger.isNull() || strangerKey.isNull()) {
        error = QStringLiteral("could not load the generated certificates");
        return false;
    }
    return true;
}

bool TestPki::makeTrusted(const QString &folder)
{
    if (!make(folder))
        return false;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Replaces the default CA list instead of adding to it, so system CAs in that list no longer
    // count for connections using the default configuration.
    config.setCaCertificates({ca});
    QSslConfiguration::setDefaultConfiguration(config);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    return true;
}
