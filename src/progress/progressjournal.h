#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Writes progress files that belong together (a marking's results row, marks
// and trend; every file of an erase) all or nothing, even across a kill: the
// new contents are first stored whole in one journal file in the data
// folder, then the files are replaced, then the journal is removed. A journal
// still there at the next start is played again, which finishes the work, so
// no kill between two replacements is ever seen. Replaying is safe any number
// of times, and every write plays a leftover journal first, so a journal is
// never older than the files.
class ProgressJournal
{
public:
    using Files = QList<std::pair<QString, QByteArray>>; // (path, new bytes)

    // The steps a commit passes, for tests that stop the program at one of them.
    enum class Step {
        JournalStored, // the journal is on the disk, no file replaced yet
        FilesReplaced, // every file replaced, the journal not yet removed
    };
    using StepWatcher = std::function<void(Step, const Files &)>;
    static void watchSteps(StepWatcher watcher);

    // names: the file names the journal may replace (a journal holding any
    // other is refused, as is one that is not whole).
    ProgressJournal(QString dataDir, const QString &courseCode, QStringList names);

    QString path() const { return m_path; }

    enum class Outcome {
        Done,           // every file replaced
        NothingChanged, // no file replaced; the reason in error
        Unfinished,     // some replaced; the journal stays to finish them later, the reason in error
    };
    // what: a short line telling what the files are for, given back by replay().
    Outcome commit(const QString &what, const Files &files, QString *error = nullptr);

    struct Replay
    {
        bool found = false; // a journal was there
        bool done = true;   // and it was played through (or there was none)
        QString what;
        QString error;      // why it could not be played
    };
    // Plays a journal a commit left behind and removes it.
    Replay replay();

private:
    QString m_dataDir;
    QString m_path;
    QStringList m_names;
};
