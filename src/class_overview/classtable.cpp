/*
 * Turns each pupil's worked-out results into the rows of the class overview, shared by the CSV and
 * the PDF. columns() fixes the order of the columns for a course, and heading() and cell() both
 * switch on a column's kind, so a column taken from columns() yields a heading and a cell text
 * that describe the same figure. Subject-wide figures are summed here from the per-topic tallies,
 * while paper cells are the stored score texts passed through as they are.
 */
#include "classtable.h"

#include <QCoreApplication>

namespace {

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ClassTable)
};

// Adds up one attempt's tallies over every topic of the subject, so the subject's count and
// average come from the same sums as the topic columns.
ScoreSum subjectSum(const ReportFigures &figures, bool first)
{
    ScoreSum sum;
    for (const TopicTally &tally : figures.tallies)
        sum += first ? tally.first : tally.second;
    return sum;
}

// The report card shows the weakest topic's name followed by a space, or "-"
// when there is none.
QString weakestTopic(const ReportFigures &figures)
{
    // Only a name ending in a space is a real topic: "Grammar " gives "Grammar", while the report
    // card's "-" gives an empty cell, so a spreadsheet sees a blank rather than a dash.
    return figures.weakestTopic.endsWith(u' ') ? figures.weakestTopic.chopped(1) : QString();
}

} // namespace

namespace ClassTable {

QList<ClassColumn> columns(const CourseModel &course)
{
    QList<ClassColumn> columns;
    for (int subject : course.presentSubjects()) {
        for (ClassColumn::Kind kind : {ClassColumn::PapersCompleted, ClassColumn::FirstAverage,
                                       ClassColumn::SecondAverage, ClassColumn::WeakestTopic})
            columns.append({subject, kind});
        const SubjectInfo &info = course.subject(subject);
        for (int topic = 1; topic <= info.topicCount; ++topic) {
            columns.append({subject, ClassColumn::TopicFirst, topic});
            columns.append({subject, ClassColumn::TopicSecond, topic});
            for (int paper = 1; paper <= CourseModel::PapersPerTopic; ++paper) {
                // Stops at the subject's last paper, so a topic that is only partly filled gets
                // only its real papers; if PapersPerTopic is 5 and paperCount is 12, topic 3 gets
                // papers 11 and 12 and no columns for 13 to 15.
                if ((topic - 1) * CourseModel::PapersPerTopic + paper > info.paperCount)
                    break;
                columns.append({subject, ClassColumn::PaperFirst, topic, paper});
                columns.append({subject, ClassColumn::PaperSecond, topic, paper});
            }
        }
    }
    return columns;
}

QString heading(const CourseModel &course, const ClassColumn &column)
{
    const SubjectInfo &info = course.subject(column.subject);
    // value() returns an empty name for summary columns, whose topic is 0, instead of indexing out
    // of range.
    const QString topic = info.topicNames.value(column.topic - 1);
    switch (column.kind) {
    case ClassColumn::PapersCompleted:
        return Text::tr("%1: papers completed (of %2)").arg(info.name).arg(info.paperCount);
    case ClassColumn::FirstAverage:
        return Text::tr("%1: first attempt average (%)").arg(info.name);
    case ClassColumn::SecondAverage:
        return Text::tr("%1: second attempt average (%)").arg(info.name);
    case ClassColumn::WeakestTopic:
        return Text::tr("%1: weakest topic").arg(info.name);
    case ClassColumn::TopicFirst:
        return Text::tr("%1: %2: first attempt average (%)").arg(info.name, topic);
    case ClassColumn::TopicSecond:
        return Text::tr("%1: %2: second attempt average (%)").arg(info.name, topic);
    case ClassColumn::PaperFirst:
        return Text::tr("%1: %2, paper %3, first score (%)").arg(info.name, topic).arg(column.paper);
    case ClassColumn::PaperSecond:
        return Text::tr("%1: %2, paper %3, second score (%)").arg(info.name, topic).arg(column.paper);
    }
    // Reached only for a kind outside the enum; such a column gets an empty heading.
    return QString();
}

QString cell(const PupilResults &pupil, const ClassColumn &column)
{
    const SubjectResults &results = pupil.subject(column.subject);
    // For summary columns, topic is 0 and value(-1) gives a default tally, which those cases never
    // read.
    const TopicTally tally = results.figures.tallies.value(column.topic - 1);
    switch (column.kind) {
    case ClassColumn::PapersCompleted:
        // A paper counts as completed when it has a first score, so the count of the first-attempt
        // sum is the papers-completed figure.
        return QString::number(subjectSum(results.figures, true).count());
    case ClassColumn::FirstAverage:
        return subjectSum(results.figures, true).averageText();
    case ClassColumn::SecondAverage:
        return subjectSum(results.figures, false).averageText();
    case ClassColumn::WeakestTopic:
        return weakestTopic(results.figures);
    case ClassColumn::TopicFirst:
        return tally.first.averageText();
    case ClassColumn::TopicSecond:
        return tally.second.averageText();
    case ClassColumn::PaperFirst:
        // value() gives an empty cell when the pupil's score list is shorter than the paper index.
        return results.firstScores.value(column.paperIndex() - 1);
    case ClassColumn::PaperSecond:
        return results.secondScores.value(column.paperIndex() - 1);
    }
    return QString();
}

} // namespace ClassTable
