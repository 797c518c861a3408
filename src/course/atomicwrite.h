#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Whether a write waits for the disk. A file the program can always make
// again (the skin's pictures) is Rewritable: it skips the flushes, so a power
// cut may leave it empty or cut short, and whoever reads it must check it and
// write it again. Everything else is Durable.
enum class Durability { Durable, Rewritable };

// Replaces the file at path with bytes through a hidden temporary file beside
// it (.NAME.XXXXXX, six letters or digits) and a rename, so a crash, a full disk or a
// read-only folder leaves the old file whole. The new file is the owner's
// alone (0600, narrowed further by the umask). Only a plain file is replaced:
// a symbolic link, a folder or anything else standing at path is refused and
// left alone, never written through. Returns false (with the reason in error,
// a full sentence from fileFaultText or refusedEntryText) when the new bytes
// were not all stored; the old file is then untouched.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         Durability durability = Durability::Durable);

// Replaces several files that belong together (path, bytes): every new file
// is stored in full before the first one replaces its old file, so a full
// disk or a read-only folder leaves them all as they were. Only a crash
// between the renames can leave some replaced and the rest old.
bool writeFilesAtomically(const QList<std::pair<QString, QByteArray>> &files, QString *error = nullptr,
                          Durability durability = Durability::Durable);

// Stores bytes in full (on the disk, unless Rewritable) in a new hidden file
// beside path (.NAME.XXXXXX, created for the owner alone and never through a
// link), ready to be renamed over it; its name, or nothing with the reason in
// error and nothing left behind. What stands at path is not looked at.
std::optional<QByteArray> storeBeside(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                                      Durability durability = Durability::Durable);

// A rename or an unlink in folder is on the disk once its entry list is.
void syncFolder(const QString &folder);
