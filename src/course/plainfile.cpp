#include "plainfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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

} // namespace

EntryKind entryKind(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return EntryKind::Missing;
    if (S_ISREG(status.st_mode))
        return EntryKind::PlainFile;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

std::optional<QByteArray> readPlainFile(const QString &path, QString *error)
{
    const auto fail = [&](const QString &why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ELOOP)
            return fail(QCoreApplication::translate("PlainFile", "%1 is a link to another file, so it was not read.")
                            .arg(nativeName(path)));
        return fail(QCoreApplication::translate("PlainFile", "%1 could not be read: %2.")
                        .arg(nativeName(path), QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(QCoreApplication::translate("PlainFile", "%1 is not a plain file, so it was not read.")
                        .arg(nativeName(path)));
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return fail(QCoreApplication::translate("PlainFile", "%1 could not be read: %2.").arg(nativeName(path), reason));
        }
        bytes.append(buffer, got);
    }
    ::close(fd);
    return bytes;
}
