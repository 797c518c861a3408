#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The folder that holds the pupil's progress, the skin's pictures and the page
// on show: the per-user application data folder unless the command line names
// another. Only one copy of the program may work on a folder at a time, or two
// copies would overwrite each other's progress.
//
// The progress is the pupil's own: a folder the program creates is for its
// user alone (0700), as is every file it writes there (0600); the umask can
// only narrow that. A folder that already exists keeps the permissions it
// has, so a school that shares one on purpose keeps it shared.
class DataFolder
{
public:
    enum class Lock { Taken, HeldByAnother, Failed };

    explicit DataFolder(QString path);
    ~DataFolder();

    static QString defaultPath();

    QString path() const { return m_path; }

    // Creates the folder with any missing parents; false, with the reason as
    // a full sentence in error ("The disk is full."), when it cannot be
    // created or written to, or when a link or a file stands in its place.
    bool create(QString *error = nullptr) const;

    // Takes the folder's lock for as long as this object lives. A lock left by
    // a copy that crashed is taken over. HeldByAnother only when the lock
    // names a copy still running; Failed carries the reason in error: a full
    // disk, a folder that cannot be written to, a lock that is a folder or a
    // link, a lock file that cannot be read.
    Lock lock(QString *error = nullptr);

    // Makes the folder ready for this run: creates it, takes its lock and
    // removes what runs that were killed left behind. Empty when the program
    // may go on; otherwise why it may not, as the whole message to show:
    // "already running" only when another copy holds the lock, else the
    // reason (a full disk, a lock that is a folder, ...).
    QString open();

    // Removes what runs that were killed left behind: the hidden temporary
    // files of interrupted rewrites (.NAME.XXXXXX beside the progress files,
    // the journal, the page files and the pictures), the page file on show,
    // and the scratch files of earlier versions. Nothing else: never a
    // progress file, the journal or a file kept aside for the pupil, and only
    // plain files, never a link. Only while holding the lock.
    void removeLeftovers() const;

private:
    QString lockPath() const;
    QString writeProblem() const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
