/*
 * Produces release archives and signatures by running python3 and openssl, and offers the file
 * helpers around them. make() has to come first, since it sets the working folder and creates the
 * private key that sign() uses. archive() and sign() go through fixed file names in that folder,
 * so a call overwrites the files of the one before; the result is returned as bytes, empty on
 * failure.
 */
#include "releasefixture.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

bool ReleaseFixture::run(const QString &program, const QStringList &args, const QByteArray &input, QByteArray *out)
{
    QProcess process;
    process.start(program, args);
    process.write(input);
    // Closing the channel gives a program that reads its input an end of file, even when input is
    // empty.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << args << process.readAllStandardError();
        return false;
    }
    // out is written only on success; a failed run leaves the caller's array untouched.
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}

QByteArray ReleaseFixture::readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ReleaseFixture::writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Replaces existing content, and a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QStringList ReleaseFixture::files(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, so sorting is what makes two listings comparable.
    names.sort();
    return names;
}

bool ReleaseFixture::make(const QString &where)
{
    folder = where;
    QDir().mkpath(folder);
    const QString key = folder + QStringLiteral("/release.key");
    // The chain stops at the first failure, as the public key is derived from the file the first
    // command writes.
    return run(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                           QStringLiteral("ed25519"), QStringLiteral("-out"), key})
        && run(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout")},
               QByteArray(), &publicKey)
        && publicKey.contains("BEGIN PUBLIC KEY");
}

QByteArray ReleaseFixture::archive(const QString &version, int paddingBytes) const
{
    const QString path = folder + QStringLiteral("/made.zip");
    // Random bytes stored without compression make the archive grow by at least paddingBytes.
    const QString script = QStringLiteral(
        "import sys, zipfile, os\n"
        "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
        "    z.writestr('MVDriver', '#!/bin/sh\\necho new\\n')\n"
        "    z.writestr('sys/version.json', '{\"version\": \"%s\"}' % sys.argv[2])\n"
        "    z.writestr('pdf/guide.txt', 'guide')\n"
        "    n = int(sys.argv[3])\n"
        "    if n:\n"
        "        z.writestr(zipfile.ZipInfo('padding.bin'), os.urandom(n), zipfile.ZIP_STORED)\n");
    QFile::remove(path);
    if (!run(QStringLiteral("python3"), {QStringLiteral("-c"), script, path, version, QString::number(paddingBytes)}))
        return QByteArray();
    return readAll(path);
}

QByteArray ReleaseFixture::sign(const QByteArray &data) const
{
    const QString in = folder + QStringLiteral("/tosign.bin");
    const QString out = folder + QStringLiteral("/sig.bin");
    // Removing the old signature keeps a stale one from being returned as the new result.
    QFile::remove(out);
    if (!writeFile(in, data))
        return QByteArray();
    // Ed25519 signs the message itself, hence -rawin instead of a digest computed beforehand.
    if (!run(QStringLiteral("openssl"),
             {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"),
              folder + QStringLiteral("/release.key"), QStringLiteral("-in"), in, QStringLiteral("-out"), out}))
        return QByteArray();
    return readAll(out);
}
