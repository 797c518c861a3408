#pragma once

#include "course/coursemodel.h"
#include "progress/marksrecords.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// A pupil's report card of one subject as a PDF a parent keeps: the pupil,
// course, subject and the date it was made; the overall figures; each topic's
// average of both attempts as bars; the trend of recent scores drawn as
// vectors; and every paper with its scores, time taken and date, a topic's
// papers never split over two pages. A4 portrait, text as text, every page
// numbered "Page 2 of 4". Needs a QGuiApplication (for the fonts), never a screen.

// What the report shows.
struct ReportContent
{
    QString pupilName; // empty: the report names no pupil
    QString courseName;
    SubjectInfo subject;
    MarksRecords marks;  // the subject's marks, one field per paper, unreadable scores cleared
    QList<double> trend; // the trend chart's scores, oldest first
    QDate made;
};

namespace ReportDocument {

// The PDF's bytes; empty when it could not be drawn.
QByteArray pdf(const ReportContent &content);

// Writes the PDF atomically; false, with the reason as a full sentence in
// error, when it could not.
bool write(const QString &path, const ReportContent &content, QString *error);

// The name a save dialog offers: "Ann - English report.pdf".
QString fileName(const QString &pupilName, const QString &subjectName);

} // namespace ReportDocument
