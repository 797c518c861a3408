#pragma once

#include <QString>

// What the lock of a pupil's folder says about the program that left it, read
// without taking the lock: a reader that took it, even for a moment, could
// keep the pupil out of the program.
//
// The folders may lie on a network share that several computers use, so a
// lock made on another computer always counts as in use: whether its program
// still runs cannot be seen from here. On this computer a lock whose program
// has ended (the process is gone, another program now has its number, or the
// computer was restarted since) is left over from a crash and holds nothing.
class FolderLock
{
public:
    enum class State {
        Free,       // no lock
        Held,       // a running program holds it, here or on another computer
        Stale,      // left by a program that ended without removing it
        Unreadable, // it is there, but who holds it cannot be read
    };

    // Reads dataDir/quorvale.lock. thisHost and thisMachineId name this
    // computer (the host name and the machine's unique id, as the lock
    // records them).
    static FolderLock inspect(const QString &dataDir);
    static FolderLock inspect(const QString &dataDir, const QString &thisHost, const QByteArray &thisMachineId);

    static QString fileName() { return QStringLiteral("quorvale.lock"); }

    State state() const { return m_state; }
    qint64 processId() const { return m_pid; }
    QString hostName() const { return m_host; }
    bool onThisComputer() const { return m_sameHost; }

private:
    State m_state = State::Free;
    qint64 m_pid = 0;
    QString m_host;
    bool m_sameHost = true;
};
