#ifndef UPDATEVERIFIER_H
#define UPDATEVERIFIER_H

#include <QByteArray>
#include <QString>

// Checks a downloaded update archive against its detached Ed25519 signature
// with the release public key built into the program (releasekey.h). There
// is no setting and no setter for the key: whoever can edit the settings or
// call into the program must not be able to turn the check off.
class UpdateVerifier
{
public:
    // True when the build carries a usable public key.
    static bool hasPublicKey();

    // True only when `signature` (64 raw bytes, as `openssl pkeyutl -sign
    // -rawin` writes it) is a valid signature of the file's bytes. `why` gets
    // a short reason for the debug log otherwise.
    static bool verifyFile(const QString &path, const QByteArray &signature, QString *why);
};

#endif // UPDATEVERIFIER_H
