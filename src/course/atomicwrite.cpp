/*
 * Replaces files on disk so that a reader sees either the old or the new content of a file in
 * full. Each file's new bytes go first into a hidden temporary file in the same folder, and that
 * file is then renamed over the target. writeFilesAtomically stores every temporary before it
 * renames any of them. The Durable mode also flushes each temporary and, after the renames, the
 * folders that hold them.
 */
#include "atomicwrite.h"

#include "plainfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// write() may store fewer bytes than asked, so the loop resumes at the offset it has reached; a
// call cut short by a signal (EINTR) is retried.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return false;
        done += wrote;
    }
    return true;
}

} // namespace

std::optional<QByteArray> storeBeside(const QString &path, const QByteArray &bytes, QString *error,
                                      Durability durability)
{
    const QFileInfo target(path);
    // The temporary sits beside the target, so the rename stays within one file system:
    // "/d/marks1QP.txt" gets "/d/.marks1QP.txt.XXXXXX", and mkostemp fills in the Xs.
    QByteArray name = QFile::encodeName(target.path() + QStringLiteral("/.") + target.fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = fileFaultText(path, errno, FileUse::Writing);
        return std::nullopt;
    }
    const bool stored = writeAll(fd, bytes) && (durability == Durability::Rewritable || ::fsync(fd) == 0);
    // errno is saved before close() can overwrite it. The error names close's failure only when
    // writing succeeded, and otherwise names the write or fsync failure.
    const int reason = errno;
    if (::close(fd) != 0 || !stored) {
        if (error)
            *error = fileFaultText(path, stored ? errno : reason, FileUse::Writing);
        ::unlink(name.constData());
        return std::nullopt;
    }
    // The caller receives the temporary's encoded name and must either rename it or unlink it.
    return name;
}

// Best effort: a folder that cannot be opened is left unsynced, and no error is reported.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

namespace {

bool failWith(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// A plain file (or none) at path is replaced through a temporary stored
// beside it; a link or a folder standing there is left alone.
bool store(const QString &path, const QByteArray &bytes, QByteArray *temporary, QString *error,
           Durability durability)
{
    // A link or a folder at the target path is refused before any temporary is made.
    const EntryKind kind = entryKind(path);
    if (kind != EntryKind::Missing && kind != EntryKind::PlainFile)
        return failWith(error, refusedEntryText(path));
    QString why;
    const std::optional<QByteArray> name = storeBeside(path, bytes, &why, durability);
    if (!name)
        return failWith(error, why);
    *temporary = *name;
    return true;
}

// The renames are on the disk once the folder's own entry list is.
void syncFolders(const QList<std::pair<QString, QByteArray>> &files)
{
    QSet<QString> folders;
    for (const auto &file : files)
        folders.insert(QFileInfo(file.first).absolutePath());
    for (const QString &folder : std::as_const(folders))
        syncFolder(folder);
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error, Durability durability)
{
    return writeFilesAtomically({{path, bytes}}, error, durability);
}

bool writeFilesAtomically(const QList<std::pair<QString, QByteArray>> &files, QString *error,
                          Durability durability)
{
    QList<QByteArray> stored;
    // Unlinks the temporaries from the given index onward. After a failed store, all of them are
    // removed; after a failed rename, only the ones not yet renamed are removed, and files already
    // renamed keep their new content.
    const auto discard = [&stored](qsizetype from) {
        for (qsizetype i = from; i < stored.size(); ++i)
            ::unlink(stored.at(i).constData());
    };
    for (const auto &[path, bytes] : files) {
        QByteArray temporary;
        if (!store(path, bytes, &temporary, error, durability)) {
            discard(0);
            return false;
        }
        stored.append(temporary);
    }
    // Renames start only after every temporary is stored, so a failure while storing leaves all
    // targets unchanged.
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QString &path = files.at(i).first;
        // A rename replaces whatever stands at path, a link included, and
        // never writes through it; a link put there since the check above is
        // therefore replaced, not followed.
        if (::rename(stored.at(i).constData(), QFile::encodeName(path).constData()) != 0) {
            const int reason = errno;
            discard(i);
            return failWith(error, fileFaultText(path, reason, FileUse::Writing));
        }
    }
    // Rewritable skips both the file and folder flushes, trading durability after a crash for
    // speed.
    if (durability == Durability::Durable)
        syncFolders(files);
    return true;
}
