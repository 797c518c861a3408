#pragma once

#include "progressfiles.h"
#include "progresssalvage.h"

#include <QList>
#include <QString>

struct CourseModel;

// What the progress store tells the pupil, in words a parent understands:
// files by what they keep ("your English answers"), papers by topic and
// number ("Grammar, paper 2"). Every text is one or more full sentences.
namespace ProgressNotes {

// "your English answers", "your English scores", ...
QString fileWords(const CourseModel &course, ProgressFile file, int subject);

// "Grammar, paper 2"; "paper 111" for a paper the course no longer has.
QString paperName(const CourseModel &course, int subject, int paperIndex);

// A faulty file kept aside and put right. Each tells what was kept and lost.
QString rowsPutRight(const CourseModel &course, ProgressFile file, int subject, const ProgressSalvage::Rows &rows,
                     const QString &path, const QString &keptAs);
QString marksPutRight(const CourseModel &course, int subject, const ProgressSalvage::Marks &marks,
                      const QString &path, const QString &keptAs);
QString trendPutRight(const CourseModel &course, int subject, int leftOut, const QString &path,
                      const QString &keptAs);

// The course changed the subject's papers: which, and where the files as
// they were are kept. earlier: the blank count of each paper before.
QString courseUpdated(const CourseModel &course, int subject, const ProgressSalvage::RowShape &earlier,
                      const ProgressSalvage::RowShape &now, const QString &folder, const QString &keptSuffix);

// A faulty file that could not be kept aside (reason: a full sentence).
QString notKept(const CourseModel &course, ProgressFile file, int subject, const QString &path,
                const QString &reason);

// A missing file that could not be made from its template, or a faulty one
// that was kept aside but could not be put right (reason: a full sentence).
QString notCreated(const CourseModel &course, int subject, const QList<std::pair<ProgressFile, QString>> &files,
                   const QString &reason);
QString notPutRight(const CourseModel &course, ProgressFile file, int subject, const QString &path,
                    const QString &reason);

// An entry standing where a progress file belongs that is not a plain file,
// or a file the course gives no sound template for (reason: a full sentence).
QString unusable(const CourseModel &course, int subject, const QString &reason);

// The course's templates for the subject do not fit its paper count.
QString unfitTemplates(const CourseModel &course, int subject);

// Work a kill cut short, described by its journal line, now finished...
QString finished(const CourseModel &course, const QString &what);
// ... or not finished yet (reason: a full sentence).
QString notFinished(const CourseModel &course, const QString &what, const QString &reason);

// The journal lines of the work the store commits.
QString markingWork(int subject, int attempt, int paperIndex);
QString erasingWork();
QString puttingRightWork(int subject);

} // namespace ProgressNotes
