#ifndef ZIPHELPERS_H
#define ZIPHELPERS_H

#include <QString>
#include <QStringList>

// Unpacks every entry of the archive into `targetFolder`. Entries that would
// land outside the folder (parent steps, absolute or drive-letter names,
// existing symbolic links on the way), symbolic-link entries and empty names
// are refused. All or nothing: on any failure (also a damaged entry or a full
// disk) everything this call created is removed again and false is returned.
// Files it overwrote are replaced only by entries that were read completely
// and passed their CRC check. Failures go to the debug log, one line each.
// `files`, when given, gets the relative names of the files written, in
// archive order.
bool extractZipFile(const QString &zipPath, const QString &targetFolder, QStringList *files = nullptr);

// Writes one file (one entry under its own name) or a whole folder tree
// (entries relative to it, folders ending in '/') into a new archive at
// `zipPath`. Symbolic links are not followed. A partly written archive is
// removed on failure.
bool compressToZipFile(const QString &sourcePath, const QString &zipPath);

#endif // ZIPHELPERS_H
