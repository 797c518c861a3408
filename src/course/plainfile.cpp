/*
 * Tells what stands at a path without following links, reads regular files through a descriptor
 * that refuses links, and turns errno values into one translated sentence each. readPlainFile uses
 * refusedEntryText for a link or any entry that is not a regular file, and fileFaultText for other
 * failures. refusedEntryText in turn passes ELOOP or EISDIR to fileFaultText, so that wording is
 * written in one place only.
 */
#include "plainfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PlainFile)
};

QString folderOf(const QString &path)
{
    // The sentence names the absolute folder that holds path, even when path was given relative.
    return nativeName(QFileInfo(path).absolutePath());
}

} // namespace

EntryKind entryKind(const QString &path)
{
    struct stat status {};
    // lstat, unlike stat, reports the link itself, so a link to a regular file comes out as Other.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return EntryKind::Missing;
    if (S_ISREG(status.st_mode))
        return EntryKind::PlainFile;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

QString fileFaultText(const QString &path, int errorNumber, FileUse use)
{
    const QString name = nativeName(path);
    // These reasons read the same whether the file was being read or written.
    switch (errorNumber) {
    case ENOSPC:
        return Text::tr("The disk is full.");
    case EDQUOT:
        return Text::tr("The disk space this user account may use is used up.");
    case EFBIG:
        return Text::tr("%1 would grow larger than this computer lets a file grow.").arg(name);
    case ELOOP:
        return Text::tr("%1 is a link to another file, so it was left alone.").arg(name);
    case EISDIR:
        return Text::tr("%1 is a folder, not a file, so it was left alone.").arg(name);
    case EROFS:
        return Text::tr("The folder %1 cannot be written to: its disk is read-only.").arg(folderOf(path));
    case EIO:
        return Text::tr("The disk holding %1 reported a fault.").arg(name);
    case ENAMETOOLONG:
        return Text::tr("The name %1 is too long for its disk.").arg(name);
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return Text::tr("The computer is short of memory or open files; close other programs and try again.");
    default:
        break;
    }
    // Permission and missing-path errors are worded by use: a write blames the folder, a read
    // blames the file.
    if (use == FileUse::Writing) {
        switch (errorNumber) {
        case EACCES:
        case EPERM:
            return Text::tr("The folder %1 cannot be written to.").arg(folderOf(path));
        case ENOENT:
        case ENOTDIR:
            return Text::tr("The folder %1 does not exist.").arg(folderOf(path));
        default:
            return Text::tr("%1 could not be written: %2.").arg(name, QString::fromLocal8Bit(std::strerror(errorNumber)));
        }
    }
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return Text::tr("This user account may not read %1.").arg(name);
    case ENOENT:
    case ENOTDIR:
        return Text::tr("%1 is missing.").arg(name);
    default:
        return Text::tr("%1 could not be read: %2.").arg(name, QString::fromLocal8Bit(std::strerror(errorNumber)));
    }
}

QString refusedEntryText(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return fileFaultText(path, errno, FileUse::Reading);
    struct stat target {};
    // stat follows the link, which tells a link to a folder apart from a link to anything else.
    if (S_ISLNK(status.st_mode) && ::stat(QFile::encodeName(path).constData(), &target) == 0
        && S_ISDIR(target.st_mode))
        return Text::tr("%1 is a link to another folder, so it was left alone.").arg(nativeName(path));
    if (S_ISLNK(status.st_mode))
        return fileFaultText(path, ELOOP, FileUse::Reading);
    if (S_ISDIR(status.st_mode))
        return fileFaultText(path, EISDIR, FileUse::Reading);
    return Text::tr("%1 is not a plain file, so it was left alone.").arg(nativeName(path));
}

std::optional<QByteArray> readPlainFile(const QString &path, QString *error)
{
    const auto fail = [&](const QString &why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // O_NOFOLLOW makes open fail with ELOOP on a link. O_NONBLOCK keeps a pipe from holding the
    // open until a writer appears, so fstat can then refuse it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(errno == ELOOP ? refusedEntryText(path) : fileFaultText(path, errno, FileUse::Reading));
    struct stat status {};
    // fstat checks the file already opened, not the path, so an entry swapped after open cannot be
    // read instead.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(refusedEntryText(path));
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            // A read interrupted by a signal is simply retried.
            if (errno == EINTR)
                continue;
            // errno is saved first, because close may change it.
            const int readError = errno;
            ::close(fd);
            return fail(fileFaultText(path, readError, FileUse::Reading));
        }
        bytes.append(buffer, got);
    }
    ::close(fd);
    return bytes;
}
