/*
 * Hashes a file in blocks of at most 8192 bytes, so memory use does not grow with its size.
 */
#include "mytools.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

QString MyTools::fileMd5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Open fail:" << path;
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8192);
        // The end was not reached, so an empty block means a failed read; returning avoids looping
        // forever.
        if (chunk.isEmpty()) {
            qWarning() << "Read file data file" << path;
            return QString();
        }
        hash.addData(chunk);
    }
    return QString::fromLatin1(hash.result().toHex());
}
