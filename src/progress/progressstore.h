#pragma once

#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "marksrecords.h"
#include "progressfiles.h"

#include <QList>
#include <QString>
#include <QMap>
#include <QStringList>

#include <memory>
#include <optional>

// Something the store found or put right in a progress file, to be told to
// the pupil.
struct ProgressProblem
{
    enum Kind {
        SetAside,      // faulty: kept aside, its readable rows kept in use, the rest started afresh
        NotCreated,    // missing and could not be created
        NotKept,       // faulty and could not be kept aside: left untouched, the subject's papers do not open
        Refused,       // a link, a folder or anything else where a progress file belongs: left alone
        CourseUpdated, // the course changed the subject's papers: the files were fitted to it
        Finished,      // a marking or an erase the program was stopped in was finished at this start
    };

    QString path;   // the progress file (for Finished, the journal)
    QString keptAs; // where the file as it was now lies; empty when it was not kept
    Kind kind = SetAside;
    int subject = 0;   // 1..3; 0 when the problem is not one subject's
    QList<int> papers; // the papers concerned (1 = the subject's first), where known
    // What happened, in one or more full sentences a parent understands,
    // naming the file by what it keeps and the papers by topic and number.
    QString message;
};

// The outcome of a write. A failed write leaves every file as it was.
struct StoreResult
{
    bool ok = true;
    QString error;
    QList<ProgressProblem> setAside;

    explicit operator bool() const { return ok; }
};

// What marking a paper records.
struct MarkingRecord
{
    QStringList results; // one result-mark text per slot
    QString score;       // the percentage as stored, "87.5"
    QString timeTaken;   // first attempt only, "0:7:35"
    QString date;        // first attempt only, short date
};

// The pupil's progress: six files per present subject in the data folder.
//
// Every write for one paper re-reads its file just before writing and
// replaces only that paper's row or fields, so nothing another writer (or an
// erase) stored meanwhile is undone; every rewrite is atomic. A file found
// faulty is first kept aside under a clear name (never copied, never read
// through a link) and then rewritten from what can still be read of it: one
// bad row costs that row only. A file written for an earlier version of the
// course is fitted to the course as it is. A faulty file that cannot be kept
// aside, or a link or folder where a file belongs, is left alone and closes
// its subject: its papers give nothing to read and take no write.
class ProgressStore
{
public:
    ProgressStore(CoursePackage package, QString dataDir, CourseModel course);

    QString dataDir() const { return m_dataDir; }
    const CourseModel &course() const { return m_course; }
    QString path(ProgressFile file, int subject) const;

    // Creates every missing file of every present subject from its template and
    // puts faulty ones right; files in good order are left as they are. Returns
    // what was found and done, each with its message for the pupil.
    QList<ProgressProblem> EnsureProgressFiles();

    // The same for one subject, before one of its papers opens: a subject
    // closed because a faulty file could not be kept aside opens again once it can.
    QList<ProgressProblem> putRight(int subject);

    // Why the subject's papers cannot be opened now, in full sentences; empty
    // when they can. Shared by every copy of this store.
    QString subjectClosedReason(int subject) const;

    // Writes every file of every present subject from its template. Returns the
    // files that could not be reset, with the reason as a full sentence in
    // error; empty when all were.
    // unfinished: some files were reset before the failure; the rest are
    // reset the next time the folder can be written to.
    QStringList ResetProgressFiles(QString *error = nullptr, bool *unfinished = nullptr);

    // Readers write nothing; they give nothing for a missing or damaged file.
    std::optional<MarksRecords> readMarks(int subject) const;
    // The paper's row, split into slotCount fields as the pupil typed them.
    std::optional<QStringList> readPaperRow(ProgressFile file, int subject, int paperIndex, int slotCount) const;
    // The trend record line, "#TRD#>85>72.5"; empty when there is none.
    QString readTrendLine(int subject) const;

    StoreResult saveAnswers(int subject, int attempt, int paperIndex, const QStringList &answers);
    // Results row, marks and (first attempt) the trend record, all or none.
    StoreResult recordMarking(int subject, int attempt, int paperIndex, const MarkingRecord &record);

private:
    std::optional<QByteArray> templateBytes(ProgressFile file, int subject) const;
    std::optional<QByteArray> soundBytes(ProgressFile file, int subject) const;
    bool isSound(ProgressFile file, int subject, QByteArrayView bytes) const;
    bool templatesFit(int subject) const;
    void checkSubject(int subject, QList<ProgressProblem> &problems);
    void closeSubject(int subject, const QString &reason);
    // Finishes a marking or an erase a kill cut short, telling of it in
    // problems; false while it cannot be finished (the last problem says why).
    bool finishInterruptedWork(QList<ProgressProblem> &problems);
    // The file's lines for a rewrite: as stored when sound, else its template.
    std::optional<QStringList> linesForWrite(ProgressFile file, int subject, StoreResult &result);
    // The new lines of a file, each built from the file as it stands now;
    // nothing when the write cannot be made (the reason is in result).
    std::optional<QStringList> rowLines(ProgressFile file, int subject, int paperIndex, const QStringList &fields,
                                        StoreResult &result);
    std::optional<QStringList> marksLines(int subject, int paperIndex, int attempt, const MarkingRecord &record,
                                          StoreResult &result);
    QStringList trendLines(int subject, const QString &score, StoreResult &result);

    CoursePackage m_package;
    QString m_dataDir;
    CourseModel m_course;
    // Subjects whose papers cannot be opened, with the reason.
    std::shared_ptr<QMap<int, QString>> m_closed = std::make_shared<QMap<int, QString>>();
};
