#pragma once

#include "classreader.h"

#include <QList>
#include <QString>

// One column of the class overview: a figure of one subject of the course.
struct ClassColumn
{
    enum Kind {
        PapersCompleted, // papers with a first score
        FirstAverage,    // over every first score of the subject
        SecondAverage,
        WeakestTopic,    // as the report card names it
        TopicFirst,      // a topic's first-attempt average
        TopicSecond,
        PaperFirst,      // one paper's score
        PaperSecond,
    };

    int subject = 1; // SubjectIndex
    Kind kind = PapersCompleted;
    int topic = 0; // 1..10 for topic and paper columns
    int paper = 0; // 1..5 within the topic, for paper columns

    int paperIndex() const { return (topic - 1) * CourseModel::PapersPerTopic + paper; }
};

// The columns and texts of the class overview, the same for the CSV and the
// PDF. Averages and scores are plain numbers in percent with "." as the
// decimal separator ("72.5"), empty where there is none, so a spreadsheet
// can work with them.
namespace ClassTable {

// Per present subject: its summary, then per topic its averages and then its
// papers, first and second attempt side by side.
QList<ClassColumn> columns(const CourseModel &course);

// The column's full heading, "English: Grammar, paper 3, first score (%)".
QString heading(const CourseModel &course, const ClassColumn &column);

QString cell(const PupilResults &pupil, const ClassColumn &column);

} // namespace ClassTable
