#ifndef RELEASEFIXTURE_H
#define RELEASEFIXTURE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// A release made at test time: an Ed25519 key pair from the openssl tool,
// update archives from python3's zipfile, signatures from openssl pkeyutl.
class ReleaseFixture
{
public:
    bool make(const QString &folder);
    QByteArray publicKeyPem() const { return publicKey; }

    // MVDriver, sys/version.json naming `version`, pdf/guide.txt and, when
    // asked, a stored entry of random bytes.
    QByteArray archive(const QString &version, int paddingBytes = 0) const;
    QByteArray sign(const QByteArray &data) const;

    static bool run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray(),
                    QByteArray *out = nullptr);
    static QByteArray readAll(const QString &path);
    static bool writeFile(const QString &path, const QByteArray &data);
    // Files below `folder`, relative and sorted.
    static QStringList files(const QString &folder);

private:
    QString folder;
    QByteArray publicKey;
};

#endif // RELEASEFIXTURE_H
