#pragma once

#include "classreader.h"

#include <QDate>
#include <QString>

// The class overview as a PDF a teacher prints or keeps: A4 landscape, text
// as text, every page headed with the course, the date and the table's
// column headings, and numbered "Page 2 of 7". Per subject, a page of overall
// results (papers completed, averages, weakest topic), then the topics, as
// many side by side as the width takes, with each paper's first and second
// score and the topic's averages. Pupils' names are written in full, over
// several lines where they are long. A last table lists the folders left out
// and why, so the printout tells who is missing. Needs a QGuiApplication (for
// the fonts), never a screen.
namespace ClassPdf {

// Writes the file atomically; false, with the reason in error, when it could not.
bool write(const QString &path, const CourseModel &course, const ClassOverview &overview, const QDate &made,
           QString *error);

} // namespace ClassPdf
