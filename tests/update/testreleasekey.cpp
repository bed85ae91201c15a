/*
 * Keeps one PEM key in memory; it is empty until set() runs.
 */
#include "testreleasekey.h"

#include "releasekey.h"

namespace {
QByteArray &key()
{
    static QByteArray pem;
    return pem;
}
} // namespace

void TestReleaseKey::set(const QByteArray &pem)
{
    key() = pem;
}

QByteArray releasePublicKeyPem()
{
    return key();
}
