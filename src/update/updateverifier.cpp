/*
 * Verifies a file against a detached Ed25519 signature using OpenSSL. Both entry points parse the
 * built-in PEM key afresh through loadKey and own the result, so each path out of them frees it. A
 * missing key, a wrong signature length or an unreadable file gives false before any cryptographic
 * check runs.
 */
#include "updateverifier.h"

#include "releasekey.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {
EVP_PKEY *loadKey(const QByteArray &pem)
{
    if (pem.isEmpty())
        return nullptr;
    BIO *bio = BIO_new_mem_buf(pem.constData(), pem.size());
    if (!bio)
        return nullptr;
    EVP_PKEY *key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // A key that parses but is of another type counts as no key, so callers never hold anything
    // but Ed25519.
    if (key && EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    return key;
}
} // namespace

bool UpdateVerifier::hasPublicKey()
{
    EVP_PKEY *key = loadKey(releasePublicKeyPem());
    EVP_PKEY_free(key);
    return key != nullptr;
}

bool UpdateVerifier::verifyFile(const QString &path, const QByteArray &signature, QString *why)
{
    EVP_PKEY *key = loadKey(releasePublicKeyPem());
    if (!key) {
        *why = QStringLiteral("no release public key");
        return false;
    }
    if (signature.size() != 64) {
        EVP_PKEY_free(key);
        *why = QStringLiteral("signature has %1 bytes, not 64").arg(signature.size());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        EVP_PKEY_free(key);
        *why = file.errorString();
        return false;
    }
    // Ed25519 signs the whole message at once; the file is mapped, not read.
    const qint64 size = file.size();
    // A zero-length file cannot be mapped, so a valid pointer with size 0 stands in and null keeps
    // meaning a failed map.
    static const uchar empty = 0;
    const uchar *data = size > 0 ? file.map(0, size) : &empty;
    if (!data) {
        EVP_PKEY_free(key);
        *why = file.errorString();
        return false;
    }
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // The digest argument stays null because Ed25519 does its own hashing. Only a return of 1 is
    // success.
    bool ok = context && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1
        && EVP_DigestVerify(context, reinterpret_cast<const uchar *>(signature.constData()), size_t(signature.size()),
                            data, size_t(size))
            == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    if (!ok)
        *why = QStringLiteral("signature does not match");
    return ok;
}
