#include "folderlock.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>

#include <signal.h>

namespace {

// The lines the lock holds after the process number, the program's name and
// the host name: the machine's unique id and the id of its current boot.
struct LockIds
{
    QByteArray machineId;
    QByteArray bootId;
};

LockIds readIds(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.read(4096).split('\n');
    return {lines.value(3).trimmed(), lines.value(4).trimmed()};
}

// Whether the process is the program that wrote the lock: a number the
// system has given to another program since does not count.
bool isRunning(qint64 pid, const QString &programName)
{
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    const QString running = QFileInfo(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget()).fileName();
    const QString locked = QFileInfo(programName).fileName();
    return running.isEmpty() || locked.isEmpty() || running == locked;
}

} // namespace

FolderLock FolderLock::inspect(const QString &dataDir)
{
    return inspect(dataDir, QSysInfo::machineHostName(), QSysInfo::machineUniqueId());
}

FolderLock FolderLock::inspect(const QString &dataDir, const QString &thisHost, const QByteArray &thisMachineId)
{
    FolderLock lock;
    const QString path = dataDir + u'/' + fileName();
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return lock;
    QString programName;
    if (!QLockFile(path).getLockInfo(&lock.m_pid, &lock.m_host, &programName)) {
        lock.m_state = State::Unreadable;
        return lock;
    }
    const LockIds ids = readIds(path);
    // A host name may be shared by two computers (machines set up from one
    // image); the machine id, where both sides know it, tells them apart.
    lock.m_sameHost = lock.m_host.isEmpty() || lock.m_host == thisHost;
    if (!ids.machineId.isEmpty() && !thisMachineId.isEmpty())
        lock.m_sameHost = ids.machineId == thisMachineId;
    if (!lock.m_sameHost) {
        lock.m_state = State::Held;
        return lock;
    }
    const bool restarted = !ids.bootId.isEmpty() && ids.bootId != QSysInfo::bootUniqueId();
    lock.m_state = !restarted && isRunning(lock.m_pid, programName) ? State::Held : State::Stale;
    return lock;
}
