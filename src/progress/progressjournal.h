#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Writes progress files that belong together (a marking's results row, marks
// and trend; every file of an erase) all or nothing, even across a kill at
// any instant. The new contents are first stored whole in one journal file
// in the data folder (journal<COD>.txt), then every new file is stored beside
// its target, then the files are replaced one by one, then the journal is
// removed. A journal still there at the next start is played again, which
// finishes the work; playing it is safe any number of times. A full disk or a
// read-only folder before the first replacement changes no file.
//
// The store plays a leftover journal before every write, so a journal is
// never older than the files it names.
class ProgressJournal
{
public:
    using Files = QList<std::pair<QString, QByteArray>>; // (path, new bytes)

    // The instants a commit or a replay passes, for tests that stop the
    // program at one of them.
    enum class Step {
        JournalWritten, // the journal stored beside its place, not yet in it: nothing is changed yet
        JournalStored,  // the journal in place, no new file stored yet
        FilesStaged,    // every new file stored beside its target, none replaced
        FileReplaced,   // one more file replaced; replaced counts them (the journal stays after the last)
    };
    using StepWatcher = std::function<void(Step step, qsizetype replaced)>;
    static void watchSteps(StepWatcher watcher);

    // The journal of the course with this code; it may name only the six
    // progress files of subjects 1 to 3 of that course in dataDir.
    ProgressJournal(QString dataDir, const QString &courseCode);

    QString path() const { return m_path; }

    enum class Outcome {
        Done,           // every file replaced
        NothingChanged, // no file replaced; the reason in error
        Unfinished,     // some replaced; the journal stays for the next write or start to finish; the reason in error
    };
    // what: one line telling what the files are for, given back by replay().
    // A journal left over is played first; when it cannot be, nothing is
    // written. Every target must be a plain file or missing: a link or a
    // folder there refuses the whole commit.
    Outcome commit(const QString &what, const Files &files, QString *error = nullptr);

    struct Replay
    {
        bool found = false;     // a journal was there
        bool done = true;       // and it was played through and removed (or there was none)
        QString what;           // its line, when it could be read
        QString error;          // why it could not be played (a full sentence)
        QStringList leftAlone;  // entries it names that are no longer plain files, left as they are (sentences)
        QString keptAs;         // a journal no commit could have written (not whole): kept aside here, not played
    };
    // Plays a journal a commit left behind and removes it. An entry it names
    // that has become a link or a folder is left alone and the rest is played,
    // as retrying could never finish it.
    Replay replay();

private:
    QString m_dataDir;
    QString m_path;
    QStringList m_names;
};
