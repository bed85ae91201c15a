#ifndef TESTRELEASEKEY_H
#define TESTRELEASEKEY_H

#include <QByteArray>

// Test programs compile testreleasekey.cpp in: it stands in for the built-in
// release key, so a test can sign with a key of its own. The program itself
// never links it.
namespace TestReleaseKey {
void set(const QByteArray &pem);
}

#endif // TESTRELEASEKEY_H
