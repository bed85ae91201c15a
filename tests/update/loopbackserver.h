#ifndef LOOPBACKSERVER_H
#define LOOPBACKSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A tiny HTTP/1.1 server on 127.0.0.1 for the update tests, with or without
// TLS. It serves fixed replies per path, or holds a request without an answer.
class LoopbackServer : public QTcpServer
{
public:
    struct Route
    {
        int status = 200;
        QByteArray body;
        QByteArray headers;  // extra header lines, each ending in "\r\n"
        bool hold = false;   // accept the request and never answer
        int declaredLength = -1; // Content-Length to announce; -1: the body's size
        bool closeEarly = false; // with declaredLength: close after the short body
        bool noLength = false;   // no Content-Length: the body ends with the connection
        // After the body, keeps sending up to this many more bytes as fast as
        // the peer takes them, then holds the connection: an answer that
        // never ends (bounded only so a faulty client cannot exhaust memory).
        qint64 streamBytes = 0;
    };

    struct Request
    {
        QByteArray method;
        QString path;
        QList<QPair<QByteArray, QByteArray>> headers; // as sent, names lower-cased
        QByteArray body;
        QByteArray header(const QByteArray &name) const;
    };

    // useTls: serve HTTPS with this certificate and key.
    LoopbackServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent = nullptr);
    // Plain HTTP.
    explicit LoopbackServer(QObject *parent = nullptr);

    bool start();
    QString baseAddress() const; // "https://127.0.0.1:port" or "http://..."

    QHash<QString, Route> routes;
    int connections = 0;
    QStringList paths;          // request paths in arrival order
    QList<QByteArray> userAgents;
    QList<Request> requests;    // complete requests in arrival order
    qint64 streamedBytes = 0;   // sent of the routes' streamBytes

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void serve(class QSslSocket *socket, QByteArray *buffer);

    bool tls = false;
    QSslCertificate certificate;
    QSslKey key;
};

// Test PKI made with the openssl tool in a folder: a CA, a server
// certificate for 127.0.0.1 signed by it, and a self-signed one it does not know.
struct TestPki
{
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;
    QSslCertificate stranger;
    QSslKey strangerKey;
    QString error;

    bool make(const QString &folder);
    // make(), then this process trusts exactly this CA and goes to its
    // loopback servers without a proxy.
    bool makeTrusted(const QString &folder);
};

#endif // LOOPBACKSERVER_H
