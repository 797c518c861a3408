#include "datafolder.h"

#include "course/graphicsinstaller.h"
#include "course/picturetable.h"
#include "course/plainfile.h"
#include "progressfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DataFolder)
};

QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Narrows the lock file to its owner: QLockFile creates it as the umask
// allows, like any file.
void makePrivate(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        ::fchmod(fd, status.st_mode & 0600);
    ::close(fd);
}

// The names of files the program writes into a folder, as one alternation.
QString writtenNames(bool graphics)
{
    if (graphics) {
        QStringList pictures;
        for (const PictureEntry &entry : pictureTable())
            pictures.append(QRegularExpression::escape(entry.fileName));
        return pictures.join(u'|');
    }
    QStringList stems;
    for (ProgressFile file : ProgressFiles::all())
        stems.append(ProgressFiles::stem(file));
    return QStringLiteral("(?:%1)[1-3][^/]*\\.txt|journal[^/]*\\.txt|temptext(?:30000)?\\.txt|temppaper[0-9]+\\.mht|"
                          "quorvale\\.lock")
        .arg(stems.join(u'|'));
}

// The leftovers of this program in a folder: ".NAME.XXXXXX" (a rewrite's
// hidden temporary, six letters or digits), from earlier versions
// "NAME.XXXXXX" (six letters, of both cases: a copy a parent named
// first1XY.txt.backup is not one), where NAME is a file the program writes
// there; and the scratch files themselves: a page on show when the program
// was killed, the course description and paper definition of earlier
// versions. Progress files, the journal and the files kept aside for the
// pupil never match.
struct LeftoverNames
{
    explicit LeftoverNames(bool graphics)
        : hidden(QStringLiteral("^\\.(?:%1)\\.[A-Za-z0-9]{6}$").arg(writtenNames(graphics)))
        , earlier(QStringLiteral("^(?:%1)\\.([A-Za-z]{6})$").arg(writtenNames(graphics)))
        , scratch(QStringLiteral("^(?:temppaper[0-9]+\\.mht|temptext(?:30000)?\\.txt)$"))
        , withScratch(!graphics)
    {
    }

    bool match(const QString &name) const
    {
        if (hidden.match(name).hasMatch() || (withScratch && scratch.match(name).hasMatch()))
            return true;
        const QRegularExpressionMatch found = earlier.match(name);
        const QString suffix = found.captured(1);
        return found.hasMatch() && suffix != suffix.toLower() && suffix != suffix.toUpper();
    }

    QRegularExpression hidden;
    QRegularExpression earlier;
    QRegularExpression scratch;
    bool withScratch;
};

void removeLeftoversIn(const QString &folder, bool graphics)
{
    static const LeftoverNames inFolder(false);
    static const LeftoverNames inGraphics(true);
    const LeftoverNames &leftovers = graphics ? inGraphics : inFolder;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = dir.filePath(name);
        if (leftovers.match(name) && entryKind(path) == EntryKind::PlainFile)
            QFile::remove(path);
    }
}

} // namespace

DataFolder::DataFolder(QString path)
    : m_path(QDir(path).absolutePath())
{
}

DataFolder::~DataFolder() = default;

QString DataFolder::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString DataFolder::lockPath() const
{
    return m_path + QStringLiteral("/quorvale.lock");
}

bool DataFolder::create(QString *error) const
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The folders to make, outermost first; above them stands a folder (or a
    // link to one: the folders above may lie anywhere).
    QStringList missing;
    QString existing = m_path;
    while (entryKind(existing) == EntryKind::Missing) {
        missing.prepend(existing);
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        existing = parent;
    }
    if (!missing.isEmpty() && !QFileInfo(existing).isDir())
        return fail(Text::tr("%1 is a file, not a folder, so the folder %2 cannot be made in it.")
                        .arg(nativeName(existing), nativeName(m_path)));
    for (const QString &folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return fail(fileFaultText(folder, errno, FileUse::Writing));
    }
    // The folder named may be a link to a folder (a parent who moved it to
    // another disk); what lies inside it is checked entry by entry.
    if (entryKind(m_path) == EntryKind::PlainFile)
        return fail(Text::tr("%1 is a file, not a folder.").arg(nativeName(m_path)));
    if (!QFileInfo(m_path).isDir())
        return fail(refusedEntryText(m_path));
    const QString problem = writeProblem();
    return problem.isEmpty() || fail(problem);
}

// Why the folder cannot take a new file, found by writing one beside the
// lock; empty when it can.
QString DataFolder::writeProblem() const
{
    QByteArray name = QFile::encodeName(m_path + QStringLiteral("/.quorvale.lock.XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return fileFaultText(lockPath(), errno, FileUse::Writing);
    // As much as the lock itself holds (a process number, a name, a host).
    const QByteArray content(256, ' ');
    bool written = true;
    int reason = 0;
    for (qsizetype done = 0; written && done < content.size();) {
        const ssize_t wrote = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (wrote > 0)
            done += wrote;
        else if (wrote == 0 || errno != EINTR)
            written = false;
        reason = errno;
    }
    ::close(fd);
    ::unlink(name.constData());
    return written ? QString() : fileFaultText(lockPath(), reason, FileUse::Writing);
}

DataFolder::Lock DataFolder::lock(QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return Lock::Failed;
    };
    const EntryKind kind = entryKind(lockPath());
    if (kind == EntryKind::Folder || kind == EntryKind::Other)
        return fail(refusedEntryText(lockPath()) + u' '
                    + Text::tr("Quorvale keeps that name for the file that marks the folder as in use; move it away and "
                         "start Quorvale again."));
    m_lock = std::make_unique<QLockFile>(lockPath());
    // A lock is never taken over for its age: on a shared network folder it
    // may be a copy running on another computer, which this one cannot ask.
    // A copy that died on this computer is still recognised by its process.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        makePrivate(lockPath());
        return Lock::Taken;
    }
    // Another copy holds the lock only when the lock says which: a lock file
    // no copy of the program wrote whole (or one this account may not read)
    // is named for what it is.
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock->error() == QLockFile::LockFailedError && m_lock->getLockInfo(&pid, &host, &application))
        return Lock::HeldByAnother;
    if (m_lock->error() == QLockFile::LockFailedError)
        return fail(Text::tr("The file %1 that marks the folder as in use cannot be read, so Quorvale cannot tell whether "
                       "another copy is using the folder. If no copy of Quorvale is running, move that file away "
                       "and start Quorvale again.")
                        .arg(nativeName(lockPath())));
    const QString problem = writeProblem();
    return fail(problem.isEmpty() ? Text::tr("The file %1 that marks the folder as in use could not be made.")
                                        .arg(nativeName(lockPath()))
                                  : problem);
}

QString DataFolder::open()
{
    QString error;
    const Lock taken = create(&error) ? lock(&error) : Lock::Failed;
    if (taken == Lock::HeldByAnother)
        return Text::tr("Quorvale is already running with its progress in %1. Only one copy can keep the same progress at "
                  "a time.")
            .arg(nativeName(m_path));
    if (taken == Lock::Failed)
        return Text::tr("Quorvale cannot keep progress in %1, so it did not start. %2").arg(nativeName(m_path), error);
    // Only now, with no other copy writing there, are temporaries strays.
    removeLeftovers();
    return QString();
}

void DataFolder::removeLeftovers() const
{
    removeLeftoversIn(m_path, false);
    // Never through a link standing for the Graphics folder.
    if (entryKind(Graphics::folder(m_path)) == EntryKind::Folder)
        removeLeftoversIn(Graphics::folder(m_path), true);
}
