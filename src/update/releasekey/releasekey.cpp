/*
 * Hands out the release public key text included from updatepublickey.h.
 */
#include "releasekey.h"

#include "updatepublickey.h"

QByteArray releasePublicKeyPem()
{
    return QByteArray(UpdatePublicKeyPem);
}
