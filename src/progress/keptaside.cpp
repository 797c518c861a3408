/*
 * Keeps a file aside under a fresh timestamped name, and can undo that. It prefers a second hard
 * link and falls back to a rename that never replaces an existing entry. keepAside tries numbered
 * names until one is free. undoKeepAside then removes the extra link, or renames the file back,
 * depending on which way it was kept.
 */
#include "keptaside.h"

#include "course/plainfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Renames without replacing a file already at to.
int renameNew(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS mean the flag or the call itself is not supported here. Any other failure,
    // EEXIST included, is passed up with errno as set.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system that cannot promise it: the name is checked just before.
    if (entryKind(QFile::decodeName(to)) != EntryKind::Missing) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

bool hasNoHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EMLINK || error == ENOSYS;
}

} // namespace

std::optional<KeptAside> keepAside(const QString &path, const QString &label, const QDateTime &now, QString *error)
{
    const QFileInfo info(path);
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName() + u'-' + label + u'-'
                         + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QByteArray from = QFile::encodeName(path);
    bool linksWork = true;
    for (int n = 1;; ++n) {
        // The first try has no number and later ones add -2, -3 and so on before ".txt".
        const QString kept = stem + (n == 1 ? QString() : u'-' + QString::number(n)) + QStringLiteral(".txt");
        const QByteArray to = QFile::encodeName(kept);
        if (linksWork && ::link(from.constData(), to.constData()) == 0)
            return KeptAside{kept, false};
        if (linksWork && hasNoHardLinks(errno))
            linksWork = false;
        if (!linksWork && renameNew(from, to) == 0)
            return KeptAside{kept, true};
        // Only a name that is already taken moves on to the next number. Any other failure, or the
        // thousandth try, gives up and reports errno's text.
        if (errno != EEXIST || n == 1000) {
            if (error)
                *error = fileFaultText(path, errno, FileUse::Writing);
            return std::nullopt;
        }
    }
}

void undoKeepAside(const QString &path, const KeptAside &kept)
{
    if (kept.moved)
        renameNew(QFile::encodeName(kept.path), QFile::encodeName(path));
    else
        ::unlink(QFile::encodeName(kept.path).constData());
}
