/*
 * Unpacks a ZIP archive into a folder and packs a file or folder into one, through libzip.
 * Extraction takes the entries in order: each name is normalised, links are refused, folders are
 * made one level at a time and the contents go through a save file. What was newly created is
 * recorded on the way, so the first failing entry discards the archive and rolls that record back.
 * Packing only queues entries; the data is read and the archive written when it is closed, so the
 * source files must stay in place until then.
 */
#include "ziphelpers.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <sys/stat.h>
#include <zip.h>

namespace {

void logLine(const char *message)
{
    qDebug().noquote() << message;
}

void logLine(const char *message, const QString &value)
{
    qDebug().noquote() << message << ('"' + value + '"');
}

// The text belongs to the archive handle, so call this before the archive is discarded; the
// returned copy outlives it.
QString zipError(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

// What one extraction created, so a failure can take it back.
struct Created
{
    // Holds only files that did not exist before the extraction, so a roll back never deletes one
    // that was already there.
    QStringList files;
    QStringList folders; // in creation order

    void rollBack() const
    {
        for (const QString &file : files)
            QFile::remove(file);
        // Newest first, so a child such as "a/b" goes before "a". rmdir removes only empty
        // folders, so one that holds anything else stays.
        for (auto it = folders.crbegin(); it != folders.crend(); ++it)
            QDir().rmdir(*it);
    }
};

// The stored name with '\' as '/', one leading "./" and then one leading '/'
// removed. Empty when the name must be refused.
QString normalisedName(const QString &stored, QString *why)
{
    QString name = stored;
    // Backslashes are turned first so that the later tests see one separator only:
    // ".\sys\version.json" becomes "./sys/version.json" and then "sys/version.json".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1String("./")))
        name.remove(0, 2);
    if (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("./")) {
        *why = QStringLiteral("empty name");
        return QString();
    }
    // Only one leading '/' was dropped above, so "//a" arrives here as "/a" and is refused. The
    // second test catches drive names such as "C:/x".
    if (name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name.at(1) == QLatin1Char(':'))) {
        *why = QStringLiteral("absolute name");
        return QString();
    }
    if (name.contains(QChar(0))) {
        *why = QStringLiteral("name with a zero character");
        return QString();
    }
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it
        // would end up inside the target.
        if (part == QLatin1String("..")) {
            *why = QStringLiteral("name leaves the target folder");
            return QString();
        }
    }
    return name;
}

// Creates the folders of `parts` below `root` one at a time. An existing
// part must be a real folder, never a link, so nothing is created through a
// link that points out of the target.
bool makeFolders(const QString &root, const QStringList &parts, Created *created, QString *where)
{
    QString path = root;
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        path += QLatin1Char('/') + part;
        *where = path;
        const QFileInfo info(path);
        // Tested before exists(), which follows links and reports false for one whose target is
        // missing.
        if (info.isSymLink())
            return false;
        if (info.exists()) {
            if (!info.isDir())
                return false;
            continue;
        }
        if (!QDir().mkdir(path))
            return false;
        // Recorded as soon as it is made, so a failure further down the same path still takes this
        // folder back.
        created->folders << path;
    }
    return true;
}

bool isSymlinkEntry(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // Entries without readable attributes, or not made on Unix, carry no usable file mode and
    // count as ordinary ones.
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0)
        return false;
    if (opsys != ZIP_OPSYS_UNIX)
        return false;
    // For Unix entries the file mode sits in the upper 16 bits: attributes 0xA1FF0000 give mode
    // 0xA1FF (octal 120777), which is a symbolic link.
    const mode_t mode = mode_t(attributes >> 16);
    return S_ISLNK(mode);
}

// Copies one entry into a save file next to its destination; the
// destination is replaced only once every byte was read and checked.
bool writeEntry(zip_t *archive, zip_uint64_t index, const QString &destination, time_t mtime, QString *why)
{
    zip_file_t *entry = zip_fopen_index(archive, index, 0);
    if (!entry) {
        *why = zipError(archive);
        return false;
    }
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        zip_fclose(entry);
        *why = out.errorString();
        return false;
    }
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        // Read until 0 is returned, since libzip compares the checksum at the end of the data and
        // reports a mismatch as a negative result.
        const zip_int64_t n = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        // The error text belongs to the open entry and must be fetched before zip_fclose.
        if (n < 0) {
            *why = QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(entry)));
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n) {
            *why = out.errorString();
            ok = false;
            break;
        }
    }
    zip_fclose(entry);
    if (!ok) {
        // Drops the temporary file, so a destination that already existed keeps its old content.
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *why = out.errorString();
        return false;
    }
    QFile file(destination);
    // Done after the commit, when the final file is in place. ReadWrite opens it without
    // truncating. A time that cannot be set does not fail the extraction.
    if (file.open(QIODevice::ReadWrite)) {
        file.setFileTime(QDateTime::fromSecsSinceEpoch(qint64(mtime)), QFileDevice::FileModificationTime);
        file.close();
    }
    return true;
}

} // namespace

// Returns true only when every entry was extracted. `files` may be null; it is assigned on success
// only and then holds each written file once, relative to the target, without the folders.
bool extractZipFile(const QString &zipPath, const QString &targetFolder, QStringList *files)
{
    QStringList written;
    QSet<QString> seen;
    if (zipPath.isEmpty() || targetFolder.isEmpty()) {
        logLine("Error: Input parameters cannot be empty");
        return false;
    }
    const QFileInfo zipInfo(zipPath);
    if (!zipInfo.exists() || !zipInfo.isFile()) {
        logLine("Error: ZIP file does not exist:", zipPath);
        return false;
    }
    Created created;
    const QFileInfo targetInfo(targetFolder);
    if (targetInfo.isSymLink()) {
        logLine("Error: Target directory is a symbolic link:", targetFolder);
        return false;
    }
    if (!targetInfo.exists()) {
        if (!QDir().mkpath(targetFolder)) {
            logLine("Error: Cannot create target directory:", targetFolder);
            return false;
        }
    }
    // Resolved only now because a path that does not exist has no canonical form. Later
    // containment checks compare against this value.
    const QString root = QFileInfo(targetFolder).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir()) {
        logLine("Error: Cannot create target directory:", targetFolder);
        return false;
    }

    int error = 0;
    // ZIP_CHECKCONS makes libzip run extra consistency checks on the archive and refuse to open it
    // if they fail.
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        logLine("Error: Cannot open ZIP file:", zipPath);
        return false;
    }
    // Shared way out for every failure once the archive is open. It returns false so that callers
    // can write `return fail()`.
    auto fail = [&]() {
        zip_discard(archive);
        created.rollBack();
        return false;
    };

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_uint64_t index = zip_uint64_t(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Names follow the archive's own UTF-8 flag; others are read as CP437.
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            qDebug().noquote() << "Error: Cannot get file info for entry" << i;
            return fail();
        }
        const QString stored = QString::fromUtf8(stat.name);
        QString why;
        const QString name = normalisedName(stored, &why);
        if (name.isEmpty()) {
            qDebug().noquote() << "Error: Entry refused (" + why + "):" << ('"' + stored + '"');
            return fail();
        }
        if (isSymlinkEntry(archive, index)) {
            qDebug().noquote() << "Error: Entry refused (symbolic link):" << ('"' + stored + '"');
            return fail();
        }
        // Taken from the name before the split, which drops the trailing '/' that marks a folder
        // entry.
        const bool isFolder = name.endsWith(QLatin1Char('/'));
        // Empty and "." parts vanish, so "a//b/./c" becomes a, b, c.
        QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        parts.removeAll(QStringLiteral("."));
        // Reached by names made of dots and slashes only: "./././" passes normalisedName as "././"
        // and has no parts left here.
        if (parts.isEmpty()) {
            qDebug().noquote() << "Error: Entry refused (empty name):" << ('"' + stored + '"');
            return fail();
        }
        const QString destination = root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
        QString where;
        if (isFolder) {
            if (!makeFolders(root, parts, &created, &where)) {
                logLine("Error: Cannot create directory:", where);
                return fail();
            }
            continue;
        }
        const QString fileName = parts.takeLast();
        if (!makeFolders(root, parts, &created, &where)) {
            logLine("Error: Cannot create directory structure for:", destination);
            return fail();
        }
        // The folder it goes into lies inside the target, by canonical paths.
        const QString parent = QFileInfo(destination).absolutePath();
        const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
        // The '/' added to root matters: without it a sibling such as "/opt/Update2" would pass as
        // being inside "/opt/Update".
        if (canonicalParent != root && !canonicalParent.startsWith(root + QLatin1Char('/'))) {
            qDebug().noquote() << "Error: Entry refused (leaves the target folder):" << ('"' + stored + '"');
            return fail();
        }
        const QFileInfo existing(destination);
        if (existing.isSymLink() || (existing.exists() && !existing.isFile())) {
            qDebug().noquote() << "Error: Entry refused (destination is not a plain file):" << ('"' + stored + '"');
            return fail();
        }
        // Must be read before writeEntry, after which the file exists in any case.
        const bool existed = existing.exists();
        const time_t mtime = (stat.valid & ZIP_STAT_MTIME) ? stat.mtime : time(nullptr);
        if (!writeEntry(archive, index, canonicalParent + QLatin1Char('/') + fileName, mtime, &why)) {
            qDebug().noquote() << "Error: Cannot extract file:" << ('"' + name + '"') << why;
            return fail();
        }
        if (!existed)
            created.files << destination;
        const QString relative = parts.isEmpty() ? fileName : parts.join(QLatin1Char('/')) + QLatin1Char('/') + fileName;
        // Two entries can lead to the same path, for example "a/b" and "a//b". The later one
        // replaces the content, and the path is listed once.
        if (!seen.contains(relative)) {
            seen.insert(relative);
            written << relative;
        }
    }
    zip_discard(archive);
    if (files)
        *files = written;
    return true;
}

// Packs a single file under its bare name, or a folder's contents with names relative to that
// folder. Links are not packed, and a link as the source itself is refused.
bool compressToZipFile(const QString &sourcePath, const QString &zipPath)
{
    if (sourcePath.isEmpty() || zipPath.isEmpty()) {
        logLine("Error: Input parameters cannot be empty");
        return false;
    }
    const QFileInfo source(sourcePath);
    // A link whose target is missing reports exists() as false; it is let through here so that the
    // type check below rejects it with the fitting message.
    if (!source.exists() && !source.isSymLink()) {
        logLine("Error: Source path does not exist:", sourcePath);
        return false;
    }
    const QString outFolder = QFileInfo(zipPath).absolutePath();
    if (!QDir().mkpath(outFolder)) {
        logLine("Error: Cannot create output directory for ZIP file");
        return false;
    }
    const QString sourceFile = source.isSymLink() ? QString() : source.absoluteFilePath();
    if (source.isSymLink() || (!source.isFile() && !source.isDir())) {
        logLine("Error: Source path is neither a file nor a directory:", sourcePath);
        return false;
    }

    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        logLine("Error: Cannot create ZIP file:", zipPath);
        return false;
    }
    // Discarding drops the queued entries without writing them. The removal clears whatever lies
    // at the output path, so a failed run leaves no archive there.
    auto fail = [&]() {
        zip_discard(archive);
        QFile::remove(zipPath);
        return false;
    };
    // Queues one file, from offset 0 to its end (-1), at the highest deflate level. An entry of
    // the same name is replaced.
    auto addFile = [&](const QString &path, const QString &entryName) {
        zip_source_t *data = zip_source_file_create(QFile::encodeName(path).constData(), 0, -1, nullptr);
        if (!data)
            return false;
        const zip_int64_t index =
            zip_file_add(archive, entryName.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // zip_file_add takes ownership of the source only when it succeeds, so it is freed
            // here on failure and must not be freed after success.
            zip_source_free(data);
            return false;
        }
        return zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) == 0;
    };

    if (source.isFile()) {
        if (!addFile(sourceFile, source.fileName())) {
            logLine("Error: Cannot add file to ZIP:", source.fileName());
            return fail();
        }
    } else {
        const QDir base(sourceFile);
        const QString archiveAbsolute = QFileInfo(zipPath).absoluteFilePath();
        QDirIterator it(sourceFile, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // The output may lie inside the folder being packed; an archive from an earlier run at
            // that path must not be packed into its successor.
            if (info.isSymLink() || info.absoluteFilePath() == archiveAbsolute)
                continue;
            QString name = base.relativeFilePath(info.absoluteFilePath());
            name.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (info.isDir()) {
                if (!name.endsWith(QLatin1Char('/')))
                    name += QLatin1Char('/');
                // Folders get entries of their own so that empty ones survive. The trailing '/' is
                // what extractZipFile recognises a folder by.
                if (zip_dir_add(archive, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0) {
                    logLine("Error: Cannot add directory to ZIP:", name);
                    return fail();
                }
            } else if (info.isFile()) {
                if (!addFile(info.absoluteFilePath(), name)) {
                    logLine("Error: Cannot add file to ZIP:", name);
                    return fail();
                }
            }
        }
    }
    // zip_close reads the sources and writes the archive; a failure here is
    // a failure to finish it. libzip writes no file for an archive without
    // entries, so that one is written here: the end record alone.
    const bool empty = zip_get_num_entries(archive, 0) == 0;
    // A failed zip_close leaves the handle valid, so its error can still be read and fail() still
    // has to discard it.
    if (zip_close(archive) != 0) {
        logLine("Error: Cannot finalize ZIP archive");
        qDebug().noquote() << zipError(archive);
        return fail();
    }
    if (empty) {
        QSaveFile out(zipPath);
        // 4 signature bytes and 18 zero bytes make the 22-byte end record, with an entry count of
        // zero and no archive comment.
        const QByteArray endRecord = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
        if (!out.open(QIODevice::WriteOnly) || out.write(endRecord) != endRecord.size() || !out.commit()) {
            logLine("Error: Cannot finalize ZIP archive");
            return false;
        }
    }
    return true;
}
