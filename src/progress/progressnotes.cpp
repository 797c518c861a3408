/*
 * Builds the translated sentences shown to the pupil about progress files. These cover faults put
 * right, files that could not be kept aside, made or put right, papers changed by a new course
 * version, and work cut short. Subject, paper and file names come from the CourseModel, with plain
 * numbers used when the course lacks the subject or topic. markingWork, erasingWork and
 * puttingRightWork write the short tag lines that describe a piece of work, and workWords reads
 * those tags back, so the two must stay in step. Reasons arrive as full sentences, and whatToDo
 * picks its advice by finding a full-disk fault's wording inside them.
 */
#include "progressnotes.h"

#include "course/coursemodel.h"
#include "course/plainfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace ProgressNotes {

namespace {

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProgressNotes)
};

QString subjectName(const CourseModel &course, int subject)
{
    // A subject the course lacks is still named, by number, so a note about its files still reads
    // as a sentence.
    return course.isPresent(subject) ? course.subject(subject).name : Text::tr("subject %1").arg(subject);
}

// "Grammar, paper 1, Grammar, paper 2 and Grammar, paper 4"
QString papersList(const CourseModel &course, int subject, const QList<int> &papers)
{
    QStringList names;
    for (int paper : papers)
        names.append(paperName(course, subject, paper));
    // With no papers the result is empty, and with one it is just that paper's name.
    if (names.size() <= 1)
        return names.join(QString());
    const QString last = names.takeLast();
    // All names but the last are joined with semicolons, as each name from paperName holds a comma
    // of its own. The last one follows the translated "and".
    return Text::tr("%1 and %2").arg(names.join(QStringLiteral("; ")), last);
}

// "The file of your English answers (first1FX.txt)"
QString fileIntro(const CourseModel &course, ProgressFile file, int subject, const QString &path)
{
    return Text::tr("The file of %1 (%2)").arg(fileWords(course, file, subject), QFileInfo(path).fileName());
}

QString keptText(const QString &keptAs)
{
    // Native separators, so the path reads as the platform shows paths.
    return Text::tr("The file as it was is kept as %1.").arg(QDir::toNativeSeparators(keptAs));
}

QString recordWords(const QString &key)
{
    // Keys are marks-file record names. Any key not listed here, FST and SST among them, reads as
    // which papers were marked.
    if (key == u"FSE")
        return Text::tr("the scores of first tries");
    if (key == u"SSE")
        return Text::tr("the scores of second tries");
    if (key == u"LTM")
        return Text::tr("the times taken");
    if (key == u"CDD")
        return Text::tr("the dates papers were marked");
    return Text::tr("which papers were marked");
}

// These tags begin the work lines made by markingWork, erasingWork and puttingRightWork below,
// which workWords parses back.
const QString markingTag = QStringLiteral("marking");
const QString erasingTag = QStringLiteral("erasing");
const QString puttingRightTag = QStringLiteral("putting right");

// What a journal line names, in words: "the marking of Grammar, paper 3".
QString workWords(const CourseModel &course, const QString &what)
{
    const QStringList parts = what.split(u' ');
    // A marking line has four space-separated parts, "marking subject attempt paper". For example,
    // "marking 1 2 7" reads as the second try at paper 7 of subject 1.
    if (what.startsWith(markingTag) && parts.size() == 4) {
        const int subject = parts.at(1).toInt();
        const int attempt = parts.at(2).toInt();
        const int paper = parts.at(3).toInt();
        return attempt == 2 ? Text::tr("the marking of your second try at %1").arg(paperName(course, subject, paper))
                            : Text::tr("the marking of %1").arg(paperName(course, subject, paper));
    }
    if (what == erasingTag)
        return Text::tr("the erasing of your past results");
    // The tag itself holds a space, so "putting right 2" splits into three parts and the subject
    // is the third.
    if (what.startsWith(puttingRightTag) && parts.size() == 3)
        return Text::tr("the putting right of your %1 files").arg(subjectName(course, parts.at(2).toInt()));
    // Any other line, or a known tag with the wrong number of parts, gets a general phrase rather
    // than an error.
    return Text::tr("a change to your results");
}

// What the pupil can do about a write that failed for reason.
QString whatToDo(const QString &reason)
{
    // A reason that contains fileFaultText's wording for ENOSPC or EDQUOT, built here with an
    // empty path, is taken as a full disk or quota.
    for (int full : {ENOSPC, EDQUOT}) {
        if (reason.contains(fileFaultText({}, full, FileUse::Writing)))
            return Text::tr("free some space and try again");
    }
    return Text::tr("once that is put right, try again");
}

} // namespace

QString fileWords(const CourseModel &course, ProgressFile file, int subject)
{
    const QString name = subjectName(course, subject);
    switch (file) {
    case ProgressFile::Marks: return Text::tr("your %1 scores").arg(name);
    case ProgressFile::FirstAnswers: return Text::tr("your %1 answers").arg(name);
    case ProgressFile::SecondAnswers: return Text::tr("your %1 second-try answers").arg(name);
    case ProgressFile::FirstResults: return Text::tr("your %1 ticks and crosses").arg(name);
    case ProgressFile::SecondResults: return Text::tr("your %1 second-try ticks and crosses").arg(name);
    case ProgressFile::Trend: return Text::tr("your %1 score history").arg(name);
    }
    // Reached only for a value outside the enum's listed cases.
    return name;
}

QString paperName(const CourseModel &course, int subject, int paperIndex)
{
    // Paper indexes run from 1 across all topics, PapersPerTopic to a topic. With five to a topic,
    // index 7 would be topic 2, paper 2.
    const int topic = (paperIndex - 1) / CourseModel::PapersPerTopic + 1;
    if (course.isPresent(subject) && paperIndex >= 1 && topic <= course.subject(subject).topicCount) {
        const QString topicName = course.subject(subject).topicNames.value(topic - 1);
        if (!topicName.isEmpty())
            return Text::tr("%1, paper %2").arg(topicName).arg((paperIndex - 1) % CourseModel::PapersPerTopic + 1);
    }
    // Without a named topic the paper is shown as 100 plus its index, so index 3 reads "paper
    // 103".
    return Text::tr("paper %1").arg(100 + paperIndex);
}

QString rowsPutRight(const CourseModel &course, ProgressFile file, int subject, const ProgressSalvage::Rows &rows,
                     const QString &path, const QString &keptAs)
{
    QStringList text{Text::tr("%1 had a fault.").arg(fileIntro(course, file, subject, path))};
    // Each kind of damage adds its own sentence. The closing sentence depends on whether any
    // paper's row was lost.
    if (!rows.lost.isEmpty())
        text.append(Text::tr("What was stored for %1 could not be read, so it starts afresh.")
                        .arg(papersList(course, subject, rows.lost)));
    if (!rows.doubled.isEmpty())
        text.append(Text::tr("%1 was stored more than once; the first copy that holds anything is kept.")
                        .arg(papersList(course, subject, rows.doubled)));
    if (rows.strayLines)
        text.append(Text::tr("Lines that belonged to no paper were left out."));
    text.append(rows.lost.isEmpty() ? Text::tr("Everything stored for every paper is kept.")
                                    : Text::tr("Everything stored for the other papers is kept."));
    text.append(keptText(keptAs));
    return text.join(u' ');
}

QString marksPutRight(const CourseModel &course, int subject, const ProgressSalvage::Marks &marks,
                      const QString &path, const QString &keptAs)
{
    QStringList text{Text::tr("%1 had a fault.").arg(fileIntro(course, ProgressFile::Marks, subject, path))};
    QStringList lost;
    for (const QString &key : marks.lostRecords) {
        // The marked states are worked out again from the scores.
        if (key != u"FST" && key != u"SST")
            lost.append(recordWords(key));
    }
    // A single lost record stands alone, and more are joined with commas and a final "and".
    // recordWords gives lower-case phrases, so the sentence's first letter is raised afterwards.
    if (!lost.isEmpty()) {
        const QString last = lost.takeLast();
        text.append(Text::tr("%1 could not be read and start afresh.")
                        .arg(lost.isEmpty() ? last : Text::tr("%1 and %2").arg(lost.join(QStringLiteral(", ")), last)));
        text.last()[0] = text.last().at(0).toUpper();
    }
    if (!marks.badScores.isEmpty())
        text.append(Text::tr("The scores stored for %1 were not percentages, so they count as no score.")
                        .arg(papersList(course, subject, marks.badScores)));
    // One sentence covers both bad states and lost FST or SST records, which is why those keys
    // were kept out of the lost list.
    if (!marks.badStates.isEmpty() || marks.lostRecords.contains(QStringLiteral("FST"))
        || marks.lostRecords.contains(QStringLiteral("SST")))
        text.append(Text::tr("Which papers were marked was worked out again from their scores."));
    if (marks.strayLines)
        text.append(Text::tr("Lines that belonged to no record were left out."));
    text.append(Text::tr("Everything else in it is kept."));
    text.append(keptText(keptAs));
    return text.join(u' ');
}

QString trendPutRight(const CourseModel &course, int subject, int leftOut, const QString &path,
                      const QString &keptAs)
{
    QStringList text{Text::tr("%1 had a fault.").arg(fileIntro(course, ProgressFile::Trend, subject, path))};
    // One entry has its own wording. More use tr's plural form with %n, so translations can vary
    // by count.
    if (leftOut > 0)
        text.append(leftOut == 1 ? Text::tr("One entry that was no score, or one more than the subject has papers, was left out.")
                                 : Text::tr("%n entries that were no scores, or more than the subject has papers, were "
                                            "left out.",
                                            nullptr, leftOut));
    text.append(Text::tr("Your other scores in it are kept."));
    text.append(keptText(keptAs));
    return text.join(u' ');
}

QString courseUpdated(const CourseModel &course, int subject, const ProgressSalvage::RowShape &earlier,
                      const ProgressSalvage::RowShape &now, const QString &folder, const QString &keptSuffix)
{
    QList<int> changed, added, removed;
    // Papers are compared by position. One beyond the old shape is added, one beyond the new is
    // removed, and a differing entry is changed. Example: old {4, 6}, new {4, 5, 3} make paper 2
    // changed and paper 3 added.
    for (int paper = 1; paper <= std::max(earlier.size(), now.size()); ++paper) {
        if (paper > earlier.size())
            added.append(paper);
        else if (paper > now.size())
            removed.append(paper);
        else if (earlier.at(paper - 1) != now.at(paper - 1))
            changed.append(paper);
    }
    QStringList text{Text::tr("The new version of the course changed some %1 papers.").arg(subjectName(course, subject))};
    for (int paper : std::as_const(changed)) {
        text.append(Text::tr("%1 now has %2 answer blanks instead of %3; your answers and ticks for it are kept where its "
                       "blanks still line up.")
                        .arg(paperName(course, subject, paper))
                        .arg(now.at(paper - 1))
                        .arg(earlier.at(paper - 1)));
    }
    if (!added.isEmpty())
        text.append(added.size() == 1 ? Text::tr("%1 is new.").arg(papersList(course, subject, added))
                                      : Text::tr("%1 are new.").arg(papersList(course, subject, added)));
    // The verb and pronoun follow the count: one paper reads "is ... it", several read "are ...
    // them".
    if (!removed.isEmpty())
        text.append(Text::tr("%1 no longer part of the course; what you did in %2 is kept in the files as they were.")
                        .arg(removed.size() == 1 ? Text::tr("%1 is").arg(papersList(course, subject, removed))
                                                 : Text::tr("%1 are").arg(papersList(course, subject, removed)),
                             removed.size() == 1 ? Text::tr("it") : Text::tr("them")));
    text.append(Text::tr("Everything else you did in %1 is kept as it was.").arg(subjectName(course, subject)));
    text.append(Text::tr("The files as they were are kept in %1, with %2 in their names.")
                    .arg(QDir::toNativeSeparators(folder), keptSuffix));
    return text.join(u' ');
}

QString notKept(const CourseModel &course, ProgressFile file, int subject, const QString &path,
                const QString &reason)
{
    // The reason goes between two sentences as it is, so it must already be a full sentence.
    // whatToDo's advice ends the note.
    return Text::tr("%1 has a fault, and it could not be kept aside before being put right. %2 It was left as it is, and "
              "the %3 papers cannot be opened until it can be kept: %4.")
        .arg(fileIntro(course, file, subject, path), reason, subjectName(course, subject), whatToDo(reason));
}

QString notCreated(const CourseModel &course, int subject, const QList<std::pair<ProgressFile, QString>> &files,
                   const QString &reason)
{
    // One file is named on its own, all of a subject's progress files as a group, and any other
    // number in a list with the last after "and".
    if (files.size() == 1)
        return Text::tr("%1 is missing and could not be made afresh. %2")
            .arg(fileIntro(course, files.first().first, subject, files.first().second), reason);
    if (files.size() == int(ProgressFiles::all().size()))
        return Text::tr("None of the files that keep your %1 results could be made. %2")
            .arg(subjectName(course, subject), reason);
    QStringList names;
    for (const auto &[file, path] : files)
        names.append(Text::tr("%1 (%2)").arg(fileWords(course, file, subject), QFileInfo(path).fileName()));
    const QString last = names.takeLast();
    return Text::tr("The files of %1 and %2 are missing and could not be made afresh. %3")
        .arg(names.join(QStringLiteral(", ")), last, reason);
}

QString notPutRight(const CourseModel &course, ProgressFile file, int subject, const QString &path,
                    const QString &reason)
{
    return Text::tr("%1 has a fault, and it could not be put right. %2 It was left as it is, and the %3 papers cannot be "
              "opened until it can be: %4.")
        .arg(fileIntro(course, file, subject, path), reason, subjectName(course, subject), whatToDo(reason));
}

QString unusable(const CourseModel &course, int subject, const QString &reason)
{
    return Text::tr("%1 The %2 papers cannot be opened until it is put right.").arg(reason, subjectName(course, subject));
}

QString unfitTemplates(const CourseModel &course, int subject)
{
    // The subject's name fills every %1 and the subject's paper count fills %2.
    return Text::tr("The course package is faulty: the files it gives for keeping your %1 results do not fit its %2 "
              "papers. Your %1 results were left as they are, and the %1 papers cannot be opened.")
        .arg(subjectName(course, subject))
        .arg(course.subject(subject).paperCount);
}

QString finished(const CourseModel &course, const QString &what)
{
    QString words = workWords(course, what);
    // workWords gives a phrase in lower case, so its first letter is raised to start the sentence.
    words[0] = words.at(0).toUpper();
    return Text::tr("%1 was cut short when Quorvale last stopped; it has now been finished.").arg(words);
}

QString notFinished(const CourseModel &course, const QString &what, const QString &reason)
{
    QString words = workWords(course, what);
    words[0] = words.at(0).toUpper();
    return Text::tr("%1 was cut short when Quorvale last stopped, and it could not be finished yet. %2 Nothing is lost; "
              "Quorvale tries again at its next start.")
        .arg(words, reason);
}

QString markingWork(int subject, int attempt, int paperIndex)
{
    // Writes the four-part line workWords expects, such as "marking 1 2 7" for subject 1, attempt
    // 2, paper 7.
    return QStringLiteral("%1 %2 %3 %4").arg(markingTag).arg(subject).arg(attempt).arg(paperIndex);
}

QString erasingWork()
{
    return erasingTag;
}

QString puttingRightWork(int subject)
{
    // Gives "putting right 2" for subject 2. The tag's own space is why workWords expects three
    // parts.
    return QStringLiteral("%1 %2").arg(puttingRightTag).arg(subject);
}

} // namespace ProgressNotes
