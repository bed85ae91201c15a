#ifndef RELEASEKEY_H
#define RELEASEKEY_H

#include <QByteArray>

// The PEM text of the Ed25519 public key update archives must be signed
// with. The program links the key built in at configure time; there is no
// way to set another one at run time.
QByteArray releasePublicKeyPem();

#endif // RELEASEKEY_H
