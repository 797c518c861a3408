/*
 * Keeps each present subject's progress files in the data folder: per-paper answers and results
 * rows, a marks file and a trend record, each checked against a template from the course package.
 * EnsureProgressFiles first finishes journal work a kill cut short, then checks every present
 * subject: non-plain entries or templates that do not fit close it, missing files are made from
 * their templates, and faulty files are salvaged, kept aside and rewritten together through one
 * journal commit. The closed-subject map is shared by reads and writes: a closed subject reads as
 * nothing and refuses writes. Every write first finishes interrupted work, then fetches its lines
 * through linesForWrite, which may put the subject right on the spot.
 */
#include "progressstore.h"

#include "course/atomicwrite.h"
#include "course/plainfile.h"
#include "course/taggedrecords.h"
#include "fieldcodec.h"
#include "keptaside.h"
#include "progressfilecheck.h"
#include "progressjournal.h"
#include "progressnotes.h"
#include "progresssalvage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <functional>

using namespace TaggedRecords;

namespace {

// Gathers the problems of both results; a failure sets ok to false and replaces the error with the
// later one, and nothing here sets ok back to true.
void merge(StoreResult &into, const StoreResult &from)
{
    into.setAside += from.setAside;
    if (!from.ok) {
        into.ok = false;
        into.error = from.error;
    }
}

StoreResult failure(const QString &error)
{
    StoreResult result;
    result.ok = false;
    result.error = error;
    return result;
}

const QString trendKey = QStringLiteral("TRD");

// Every file kind other than Marks and Trend is handled as one row per paper.
bool isPerPaper(ProgressFile file)
{
    return file != ProgressFile::Marks && file != ProgressFile::Trend;
}

// A faulty file of a subject and what it is rewritten to.
struct Mend
{
    ProgressFile file;
    // The encoded content that replaces the file in the journal commit.
    QByteArray bytes;
    bool courseUpdate = false; // its one fault: it was written for the course as it was
    // Reported as it stands unless the file is part of a course update; its path is also the one
    // kept aside and restored.
    ProgressProblem problem;
    std::function<QString(const QString &keptAs)> message; // what was put right
    // Set only once the file has been kept aside, so undoKeptAside restores just those files.
    std::optional<KeptAside> kept;
};

// How a new version of the course changed a subject's files.
struct CourseChange
{
    ProgressSalvage::RowShape before; // the blank count of each paper as the files were written
    ProgressSalvage::RowShape now;    // as the course has them
    int earlierPaperCount = 0;        // the marks file's paper count before, when that changed
};

// A course update changes every per-paper file alike (and the marks file's
// paper count with it); one file alone off its template's shape was changed
// by hand or by the disk. Nothing when the faulty files show no update.
std::optional<CourseChange> courseChange(const QMap<ProgressFile, QByteArray> &faulty,
                                         const QMap<ProgressFile, QByteArray> &templates, int paperCount)
{
    using namespace ProgressSalvage;
    // The first answers template's row shape stands for the course's current blank counts; when it
    // is not a clean row file, no update is recognised.
    const auto now = rowShape(templates.value(ProgressFile::FirstAnswers));
    if (!now)
        return std::nullopt;
    std::optional<RowShape> earlier;
    int changedFiles = 0;
    for (auto it = faulty.cbegin(); it != faulty.cend(); ++it) {
        // Only per-paper files that read as clean rows yet differ from their own template's shape
        // count as changed; marks and trend files give no shape here.
        const auto shape = isPerPaper(it.key()) ? rowShape(it.value()) : std::nullopt;
        if (!shape || shape == rowShape(templates.value(it.key())))
            continue;
        // Two changed files with different shapes cannot both come from one update, so the faults
        // are treated as damage.
        if (earlier && earlier != shape)
            return std::nullopt;
        earlier = shape;
        ++changedFiles;
    }
    int earlierCount = 0;
    if (faulty.contains(ProgressFile::Marks)) {
        const auto count = marksShape(faulty.value(ProgressFile::Marks));
        // A marks file of six well-ordered records whose shared field count differs from the paper
        // count shows the earlier paper count.
        if (count && *count != paperCount)
            earlierCount = *count;
    }
    // An update needs two or more changed per-paper files, or a changed marks count; with both,
    // they must agree on the paper count. One answers file off shape and a sound marks file give
    // nothing.
    if ((earlier && earlierCount > 0 && earlier->size() != earlierCount) || (changedFiles < 2 && earlierCount == 0))
        return std::nullopt;
    // When only the marks count shows the change, the current shape is cut or padded with zeros:
    // now [4,4,4] with earlierCount 2 gives [4,4]; with 5 it gives [4,4,4,0,0].
    RowShape before = earlier ? *earlier : *now;
    if (!earlier)
        before.resize(earlierCount, 0);
    return CourseChange{before, *now, earlierCount};
}

// Restores every file already kept aside; mends that never got that far are passed over.
void undoKeptAside(const QList<Mend> &mends)
{
    for (const Mend &mend : mends) {
        if (mend.kept)
            undoKeepAside(mend.problem.path, *mend.kept);
    }
}

} // namespace

ProgressStore::ProgressStore(CoursePackage package, QString dataDir, CourseModel course)
    : m_package(std::move(package))
    , m_dataDir(std::move(dataDir))
    , m_course(std::move(course))
{
}

QString ProgressStore::path(ProgressFile file, int subject) const
{
    return ProgressFiles::path(m_dataDir, file, subject, m_course.courseCode);
}

std::optional<QByteArray> ProgressStore::templateBytes(ProgressFile file, int subject) const
{
    return m_package.resource(ProgressFiles::templateNumber(file, subject));
}

// Nothing for a closed subject, an unreadable file or content isSound rejects; callers take
// nothing to mean the file must be put right.
std::optional<QByteArray> ProgressStore::soundBytes(ProgressFile file, int subject) const
{
    if (!subjectClosedReason(subject).isEmpty())
        return std::nullopt;
    const auto bytes = readPlainFile(path(file, subject));
    if (!bytes || !isSound(file, subject, *bytes))
        return std::nullopt;
    return bytes;
}

// The trend file has no template check: readTrend alone decides. Other files must match their
// template, and the marks file must also salvage clean: each record once, scores that are
// percentages, states "0" or "1".
bool ProgressStore::isSound(ProgressFile file, int subject, QByteArrayView bytes) const
{
    const int p = m_course.subject(subject).paperCount;
    if (file == ProgressFile::Trend)
        return ProgressSalvage::readTrend(bytes, p).sound;
    const auto pattern = templateBytes(file, subject);
    if (!pattern || !ProgressFileCheck::isSound(bytes, *pattern))
        return false;
    return file != ProgressFile::Marks || ProgressSalvage::salvageMarks(bytes, p).isClean();
}

// Each template present, except the trend's, must give exactly p rows or marks records of p
// fields; absent templates are left to file creation to report, and a paper count below 1 never
// fits.
bool ProgressStore::templatesFit(int subject) const
{
    const int p = m_course.subject(subject).paperCount;
    if (p < 1)
        return false;
    for (ProgressFile file : ProgressFiles::all()) {
        const auto pattern = templateBytes(file, subject);
        if (!pattern || file == ProgressFile::Trend)
            continue;
        if (file == ProgressFile::Marks) {
            if (ProgressSalvage::marksShape(*pattern) != p)
                return false;
        } else {
            const auto shape = ProgressSalvage::rowShape(*pattern);
            if (!shape || shape->size() != p)
                return false;
        }
    }
    return true;
}

// An empty reason means the subject is open.
QString ProgressStore::subjectClosedReason(int subject) const
{
    return m_closed->value(subject);
}

// Reasons add up, joined by a space, so every fault found in one check shows in the one reason.
void ProgressStore::closeSubject(int subject, const QString &reason)
{
    QString &closed = (*m_closed)[subject];
    closed = closed.isEmpty() ? reason : closed + u' ' + reason;
}

// Interrupted work is finished before any subject is checked, so no check sees a half-written set
// of files.
QList<ProgressProblem> ProgressStore::EnsureProgressFiles()
{
    QList<ProgressProblem> problems;
    finishInterruptedWork(problems);
    for (int subject : m_course.presentSubjects())
        checkSubject(subject, problems);
    return problems;
}

// A subject the course does not have gives no problems.
QList<ProgressProblem> ProgressStore::putRight(int subject)
{
    QList<ProgressProblem> problems;
    if (m_course.isPresent(subject))
        checkSubject(subject, problems);
    return problems;
}

// A faulty file is kept aside before anything is written, and all of a
// subject's faulty files are rewritten together, so a course update never
// leaves some files fitted and others not. When any of them cannot be kept
// aside or rewritten, none is touched and the subject stays closed.
void ProgressStore::checkSubject(int subject, QList<ProgressProblem> &problems)
{
    using namespace ProgressSalvage;
    // The subject is reopened so it is judged afresh; a reason from an earlier check would
    // otherwise block it for good.
    m_closed->remove(subject);
    const int p = m_course.subject(subject).paperCount;

    // Only plain files are used: anything else closes the subject, and none
    // of its files is touched.
    for (ProgressFile file : ProgressFiles::all()) {
        const QString filePath = path(file, subject);
        const EntryKind kind = entryKind(filePath);
        // Missing entries and plain files pass here; each folder or other entry is reported before
        // the subject returns closed.
        if (kind != EntryKind::Folder && kind != EntryKind::Other)
            continue;
        ProgressProblem problem{filePath, QString(), ProgressProblem::Refused, subject, {},
                                ProgressNotes::unusable(m_course, subject, refusedEntryText(filePath))};
        closeSubject(subject, problem.message);
        problems.append(problem);
    }
    if (m_closed->contains(subject))
        return;
    // Templates that do not fit the subject's paper count would have every
    // file fitted to a broken course: its files are left as they are.
    if (!templatesFit(subject)) {
        // Reported against the marks file's path, for the subject as a whole.
        ProgressProblem problem{path(ProgressFile::Marks, subject), QString(), ProgressProblem::Refused, subject, {},
                                ProgressNotes::unfitTemplates(m_course, subject)};
        closeSubject(subject, problem.message);
        problems.append(problem);
        return;
    }

    QMap<ProgressFile, QByteArray> faulty;
    QMap<ProgressFile, QByteArray> templates;
    // Files that could not be made, by reason: told once for each reason.
    QMap<QString, QList<std::pair<ProgressFile, QString>>> notCreated;
    // Missing files are made from their templates; one that cannot be made is recorded by its
    // error and does not close the subject.
    for (ProgressFile file : ProgressFiles::all()) {
        const QString filePath = path(file, subject);
        const auto pattern = templateBytes(file, subject);
        if (pattern)
            templates.insert(file, *pattern);
        QString error;
        if (entryKind(filePath) == EntryKind::Missing) {
            // With no template, the reason comes from missingFromCourseText; a failed write fills
            // error itself.
            if (!pattern)
                error = missingFromCourseText(ProgressFiles::templateNumber(file, subject));
            else if (writeFileAtomically(filePath, *pattern, &error))
                continue;
            notCreated[error].append({file, filePath});
            continue;
        }
        // Without a template there is nothing to check the file against.
        if (!pattern)
            continue;
        const auto bytes = readPlainFile(filePath, &error);
        // An unreadable existing file closes the subject at once, and faulty files found so far
        // are left untouched.
        if (!bytes) {
            ProgressProblem problem{filePath, QString(), ProgressProblem::Refused, subject, {},
                                    ProgressNotes::unusable(m_course, subject, error)};
            closeSubject(subject, problem.message);
            problems.append(problem);
            return;
        }
        if (!isSound(file, subject, *bytes))
            faulty.insert(file, *bytes);
    }
    // One problem for each distinct reason, filed under the first file that failed for it.
    for (auto it = notCreated.cbegin(); it != notCreated.cend(); ++it) {
        problems.append({it.value().first().second, QString(), ProgressProblem::NotCreated, subject, {},
                         ProgressNotes::notCreated(m_course, subject, it.value(), it.key())});
    }
    if (faulty.isEmpty())
        return;

    const std::optional<CourseChange> change = courseChange(faulty, templates, p);
    const bool updated = change.has_value();
    const RowShape before = change ? change->before : RowShape();
    const int earlierCount = change ? change->earlierPaperCount : 0;

    QList<Mend> mends;
    for (auto it = faulty.cbegin(); it != faulty.cend(); ++it) {
        const ProgressFile file = it.key();
        const QString filePath = path(file, subject);
        Mend mend{file, {}, false, {filePath, QString(), ProgressProblem::SetAside, subject, {}, {}}, {}, std::nullopt};
        if (file == ProgressFile::Marks) {
            // The old paper count is passed only for an update, so a record of the old length is
            // fitted rather than lost.
            const Marks marks = salvageMarks(it.value(), p, updated ? earlierCount : 0);
            mend.bytes = encodeLines(marksRecordLines(marks.records.lists(), MarksRecords::keys(), p));
            // The marks file counts as part of the update only when the paper count changed and
            // salvage found nothing else wrong.
            mend.courseUpdate = updated && earlierCount > 0 && marks.isClean();
            mend.problem.papers = marks.badScores;
            mend.message = [this, subject, marks, filePath](const QString &keptAs) {
                return ProgressNotes::marksPutRight(m_course, subject, marks, filePath, keptAs);
            };
        } else if (file == ProgressFile::Trend) {
            // Scores of papers the course no longer has are kept, up to its paper count.
            const Trend trend = readTrend(it.value(), updated ? std::max(p, int(before.size())) : p);
            const QStringList scores = trend.scores.mid(std::max(qsizetype(0), trend.scores.size() - p));
            mend.bytes = encodeLines({scores.isEmpty() ? u'#' + trendKey + u'#' : composeRecord(trendKey, scores)});
            mend.courseUpdate = updated && trend.sound;
            mend.message = [this, subject, leftOut = trend.leftOut, filePath](const QString &keptAs) {
                return ProgressNotes::trendPutRight(m_course, subject, leftOut, filePath, keptAs);
            };
        } else {
            // The template's first p rows are the blank rows salvage falls back on.
            const QStringList freshRows =
                readPaperRows(splitLines(*templateBytes(file, subject)), p).mid(0, p);
            const Rows rows = salvageRows(it.value(), freshRows, updated ? before : RowShape());
            mend.bytes = encodeLines(rows.lines);
            mend.courseUpdate = updated && rows.isClean();
            // lost and doubled never share a paper: a doubled paper kept a row, a lost one kept
            // none.
            mend.problem.papers = rows.lost + rows.doubled;
            mend.message = [this, file, subject, rows, filePath](const QString &keptAs) {
                return ProgressNotes::rowsPutRight(m_course, file, subject, rows, filePath, keptAs);
            };
        }
        mends.append(mend);
    }

    // One stamp for the whole check, so every copy kept aside shares the suffix courseUpdated
    // names.
    const QDateTime stamp = QDateTime::currentDateTime();
    for (Mend &mend : mends) {
        QString error;
        mend.kept = keepAside(mend.problem.path, mend.courseUpdate ? QStringLiteral("before-update")
                                                                   : QStringLiteral("damaged"),
                              stamp, &error);
        // One file that cannot be kept aside undoes the others and closes the subject before
        // anything is written.
        if (!mend.kept) {
            undoKeptAside(mends);
            ProgressProblem problem{mend.problem.path, QString(), ProgressProblem::NotKept, subject,
                                    mend.problem.papers,
                                    ProgressNotes::notKept(m_course, mend.file, subject, mend.problem.path, error)};
            closeSubject(subject, problem.message);
            problems.append(problem);
            return;
        }
    }
    QList<std::pair<QString, QByteArray>> files;
    for (const Mend &mend : std::as_const(mends))
        files.append({mend.problem.path, mend.bytes});
    // Through the journal: a kill between two files is finished at the next start.
    QString error;
    const ProgressJournal::Outcome outcome =
        ProgressJournal(m_dataDir, m_course.courseCode).commit(ProgressNotes::puttingRightWork(subject), files, &error);
    // NothingChanged: copies are restored and files stay as they were. Unfinished: some files are
    // replaced, so copies stay and the report says the work is not finished.
    if (outcome != ProgressJournal::Outcome::Done) {
        const Mend &first = mends.constFirst();
        ProgressProblem problem{first.problem.path, QString(), ProgressProblem::NotKept, subject, first.problem.papers,
                                ProgressNotes::notPutRight(m_course, first.file, subject, first.problem.path, error)};
        // Some files already replaced: their copies kept aside stay, and the journal finishes the rest.
        if (outcome == ProgressJournal::Outcome::NothingChanged)
            undoKeptAside(mends);
        else
            problem.message = ProgressNotes::notFinished(m_course, ProgressNotes::puttingRightWork(subject), error);
        closeSubject(subject, problem.message);
        problems.append(problem);
        return;
    }

    // Files that are only an update share one CourseUpdated problem, put first; each other file
    // gets its own report naming its copy.
    std::optional<ProgressProblem> update;
    for (const Mend &mend : std::as_const(mends)) {
        if (!mend.courseUpdate) {
            ProgressProblem problem = mend.problem;
            problem.keptAs = mend.kept->path;
            problem.message = mend.message(problem.keptAs);
            problems.append(problem);
        } else if (!update) {
            QList<int> papers;
            // A paper counts as changed when its blank count differs or it exists in one shape
            // only: before [3,3], now [3,4,2] gives papers 2 and 3.
            for (int paper = 1; paper <= std::max(before.size(), change->now.size()); ++paper) {
                if (before.value(paper - 1, -1) != change->now.value(paper - 1, -1))
                    papers.append(paper);
            }
            update = ProgressProblem{mend.problem.path, mend.kept->path, ProgressProblem::CourseUpdated, subject,
                                     papers,
                                     ProgressNotes::courseUpdated(
                                         m_course, subject, before, change->now, m_dataDir,
                                         QStringLiteral("-before-update-")
                                             + stamp.toString(QStringLiteral("yyyyMMdd-HHmmss")))};
        }
    }
    if (update)
        problems.prepend(*update);
}

// Work a kill cut short is finished before anything reads or writes the
// files again, so nothing is ever seen half done.
bool ProgressStore::finishInterruptedWork(QList<ProgressProblem> &problems)
{
    ProgressJournal journal(m_dataDir, m_course.courseCode);
    const ProgressJournal::Replay replay = journal.replay();
    // No journal means nothing to finish.
    if (!replay.found)
        return true;
    ProgressProblem problem;
    problem.path = journal.path();
    problem.keptAs = replay.keptAs;
    problem.kind = ProgressProblem::Finished;
    // A marking's line names its subject, attempt and paper; a putting
    // right, its subject.
    const QStringList work = replay.what.split(u' ');
    if (work.size() == 4) {
        problem.subject = work.at(1).toInt();
        problem.papers = {work.at(3).toInt()};
    } else if (work.size() == 3) {
        problem.subject = work.at(2).toInt();
    }
    // A note kept aside could not be read, so nothing was changed.
    if (!replay.keptAs.isEmpty()) {
        problem.kind = ProgressProblem::SetAside;
        problem.message = QObject::tr("Quorvale found a note of an unfinished change to your results that it cannot "
                                      "read, so it changed nothing; the note is kept as %1.")
                              .arg(QDir::toNativeSeparators(replay.keptAs));
    } else if (!replay.done) {
        problem.kind = ProgressProblem::NotKept;
        problem.message = ProgressNotes::notFinished(m_course, replay.what, replay.error);
    } else {
        // Finished work is told first, followed by the sentences for what the replay left alone.
        problem.message = (QStringList{ProgressNotes::finished(m_course, replay.what)} + replay.leftAlone).join(u' ');
    }
    problems.append(problem);
    // false stops writes: callers refuse to change files while work is still unfinished.
    return replay.done;
}

// All or nothing: every file is replaced through one journal, so a full disk
// erases nothing and a kill is finished at the next start.
QStringList ProgressStore::ResetProgressFiles(QString *error, bool *unfinished)
{
    // Returns every path whatever happens; error is empty only when all files were replaced.
    if (unfinished)
        *unfinished = false;
    QStringList all;
    ProgressJournal::Files files;
    QString why;
    for (int subject : m_course.presentSubjects()) {
        for (ProgressFile file : ProgressFiles::all()) {
            const QString filePath = path(file, subject);
            all.append(filePath);
            const auto pattern = templateBytes(file, subject);
            // The first missing template becomes the reason and stops the commit; its path is
            // still listed.
            if (!pattern && why.isEmpty())
                why = missingFromCourseText(ProgressFiles::templateNumber(file, subject));
            files.append({filePath, pattern.value_or(QByteArray())});
        }
    }
    QList<ProgressProblem> earlier;
    // Interrupted work must be finished before erasing; its last problem's message is the reason
    // when it is not.
    if (why.isEmpty() && !finishInterruptedWork(earlier))
        why = earlier.constLast().message;
    if (why.isEmpty()) {
        switch (ProgressJournal(m_dataDir, m_course.courseCode).commit(ProgressNotes::erasingWork(), files, &why)) {
        case ProgressJournal::Outcome::Done:
            return {};
        case ProgressJournal::Outcome::NothingChanged:
            break;
        case ProgressJournal::Outcome::Unfinished:
            if (unfinished)
                *unfinished = true;
            why += u' ' + QObject::tr("The erasing is finished the next time Quorvale can write to its folder.");
            break;
        }
    }
    if (error)
        *error = why;
    return all;
}

// Nothing when the file is closed or faulty; each record is split into p fields and unescaped.
std::optional<MarksRecords> ProgressStore::readMarks(int subject) const
{
    const auto bytes = soundBytes(ProgressFile::Marks, subject);
    if (!bytes)
        return std::nullopt;
    const int p = m_course.subject(subject).paperCount;
    const QStringList lines = splitLines(*bytes);
    QList<QStringList> lists;
    for (const QString &key : MarksRecords::keys())
        lists.append(FieldCodec::unescapeAll(splitFields(findRecord(lines, key), p, ThreeCharKeyStart, p)));
    return MarksRecords::fromLists(lists);
}

// A paperIndex outside 1 to p reads as an empty row, split into slotCount fields.
std::optional<QStringList> ProgressStore::readPaperRow(ProgressFile file, int subject, int paperIndex,
                                                       int slotCount) const
{
    const auto bytes = soundBytes(file, subject);
    if (!bytes)
        return std::nullopt;
    const int p = m_course.subject(subject).paperCount;
    const QStringList rows = readPaperRows(splitLines(*bytes), p);
    const QString row = paperIndex >= 1 && paperIndex <= rows.size() ? rows.at(paperIndex - 1) : QString();
    return FieldCodec::unescapeAll(splitFields(row, slotCount, ThreeCharKeyStart, slotCount));
}

// Unlike other reads, this one takes no soundness check: it rebuilds a record from the usable
// scores of even a faulty file, empty for a closed or unreadable one.
QString ProgressStore::readTrendLine(int subject) const
{
    if (!subjectClosedReason(subject).isEmpty())
        return QString();
    const auto bytes = readPlainFile(path(ProgressFile::Trend, subject));
    if (!bytes)
        return QString();
    // The scores that can be used, however long the record has grown.
    const QStringList scores = ProgressSalvage::readTrend(*bytes, m_course.subject(subject).paperCount).scores;
    return scores.isEmpty() ? u'#' + trendKey + u'#' : composeRecord(trendKey, scores);
}

std::optional<QStringList> ProgressStore::linesForWrite(ProgressFile file, int subject, StoreResult &result)
{
    // A faulty file is put right (kept aside first) before it is written;
    // a closed subject is tried again, in case its fault has gone.
    if (!soundBytes(file, subject))
        checkSubject(subject, result.setAside);
    const QString closed = subjectClosedReason(subject);
    if (!closed.isEmpty()) {
        merge(result, failure(closed));
        return std::nullopt;
    }
    if (const auto bytes = soundBytes(file, subject))
        return splitLines(*bytes);
    const auto pattern = templateBytes(file, subject);
    if (!pattern) {
        merge(result, failure(missingFromCourseText(ProgressFiles::templateNumber(file, subject))));
        return std::nullopt;
    }
    // Missing and not made afresh: the write itself says why it fails.
    if (entryKind(path(file, subject)) == EntryKind::Missing)
        return splitLines(*pattern);
    // A file that is readable yet still not sound after checkSubject is reported as not put right.
    QString error;
    if (!readPlainFile(path(file, subject), &error))
        merge(result, failure(error));
    else
        merge(result, failure(ProgressNotes::notPutRight(m_course, file, subject, path(file, subject),
                                                         QObject::tr("It could not be read back once put right."))));
    return std::nullopt;
}

// The paper index is checked before any file is touched; paper 2 is written under key "102".
std::optional<QStringList> ProgressStore::rowLines(ProgressFile file, int subject, int paperIndex,
                                                   const QStringList &fields, StoreResult &result)
{
    const int p = m_course.subject(subject).paperCount;
    if (paperIndex < 1 || paperIndex > p) {
        merge(result, failure(QObject::tr("Paper %1 is not part of this subject.").arg(100 + paperIndex)));
        return std::nullopt;
    }
    const auto lines = linesForWrite(file, subject, result);
    if (!lines)
        return std::nullopt;
    QStringList rows = readPaperRows(*lines, p);
    return replacedPaperRows(rows, FieldCodec::escapeAll(fields), paperIndex, QString::number(100 + paperIndex), p,
                             int(fields.size()));
}

// The answers file is written directly, not through the journal.
StoreResult ProgressStore::saveAnswers(int subject, int attempt, int paperIndex, const QStringList &answers)
{
    StoreResult result;
    if (!finishInterruptedWork(result.setAside))
        return failure(result.setAside.constLast().message);
    const ProgressFile file = ProgressFiles::answersFile(attempt);
    const auto lines = rowLines(file, subject, paperIndex, answers, result);
    QString error;
    if (lines && !writeLines(path(file, subject), *lines, &error))
        merge(result, failure(error));
    return result;
}

// Stored fields stay escaped; only the new values are escaped. The first attempt sets score, time,
// date and state; a later one just the second score and state.
std::optional<QStringList> ProgressStore::marksLines(int subject, int paperIndex, int attempt,
                                                     const MarkingRecord &record, StoreResult &result)
{
    const auto lines = linesForWrite(ProgressFile::Marks, subject, result);
    if (!lines)
        return std::nullopt;
    const int p = m_course.subject(subject).paperCount;
    QList<QStringList> lists;
    for (const QString &key : MarksRecords::keys())
        lists.append(splitFields(findRecord(*lines, key), p, ThreeCharKeyStart, p));
    MarksRecords marks = MarksRecords::fromLists(lists);
    const int j = paperIndex - 1;
    if (attempt == 1) {
        marks.fse[j] = FieldCodec::escape(record.score);
        marks.ltm[j] = FieldCodec::escape(record.timeTaken);
        marks.cdd[j] = FieldCodec::escape(record.date);
        marks.fst[j] = QStringLiteral("1");
    } else {
        marks.sse[j] = FieldCodec::escape(record.score);
        marks.sst[j] = QStringLiteral("1");
    }
    return marksRecordLines(marks.lists(), MarksRecords::keys(), p);
}

// The score is added as a new last field, so the record grows with each first marking; readTrend
// later keeps only the last scores.
QStringList ProgressStore::trendLines(int subject, const QString &score, StoreResult &result)
{
    const auto lines = linesForWrite(ProgressFile::Trend, subject, result);
    QString trend = lines ? findRecord(*lines, trendKey) : QString();
    // Without a record the key would be lost: start one.
    if (trend.isEmpty())
        trend = u'#' + trendKey + u'#';
    return {trend + u'>' + FieldCodec::escape(score)};
}

// The results row, marks and, on a first attempt, the trend are committed together, so a kill
// never leaves one without the others.
StoreResult ProgressStore::recordMarking(int subject, int attempt, int paperIndex, const MarkingRecord &record)
{
    StoreResult result;
    if (!finishInterruptedWork(result.setAside))
        return failure(result.setAside.constLast().message);
    const ProgressFile resultsFile = ProgressFiles::resultsFile(attempt);
    const auto results = rowLines(resultsFile, subject, paperIndex, record.results, result);
    if (!results)
        return result;
    const auto marks = marksLines(subject, paperIndex, attempt, record, result);
    if (!marks)
        return result;
    QList<std::pair<QString, QByteArray>> files = {{path(resultsFile, subject), encodeLines(*results)},
                                                   {path(ProgressFile::Marks, subject), encodeLines(*marks)}};
    if (attempt == 1)
        files.append({path(ProgressFile::Trend, subject), encodeLines(trendLines(subject, record.score, result))});
    QString error;
    switch (ProgressJournal(m_dataDir, m_course.courseCode)
                .commit(ProgressNotes::markingWork(subject, attempt, paperIndex), files, &error)) {
    case ProgressJournal::Outcome::Done:
        break;
    case ProgressJournal::Outcome::NothingChanged:
        merge(result, failure(error));
        break;
    case ProgressJournal::Outcome::Unfinished:
        merge(result, failure(error + u' '
                              + QObject::tr("The marking is finished the next time Quorvale can write to its "
                                            "folder.")));
        break;
    }
    return result;
}
