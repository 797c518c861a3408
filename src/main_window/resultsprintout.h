#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The results listing of one subject as lines of text items placed in print
// zones, ready for a printer to lay out in its own font.

// An item of a printed line, placed in print zone `zone` (0, 1, 2, ..).
struct PrintItem
{
    int zone = 0;
    QString text;

    friend bool operator==(const PrintItem &a, const PrintItem &b) { return a.zone == b.zone && a.text == b.text; }
};

using PrintLine = QList<PrintItem>; // an empty line has no items

// The listing: a title with the course name, then per topic a heading block
// and one line per paper with its first score, time taken, date and second
// score. The lists hold the marks file's texts by paper (PaperIndex - 1).
QList<PrintLine> resultsPrintout(const QString &courseName, int topicCount, const QStringList &topicNames,
                                 const QStringList &fse, const QStringList &ltm, const QStringList &cdd,
                                 const QStringList &sse);

// The listing as a printed document: what names it, what stands over every
// page, and the blocks of lines kept together on one page.
struct PrintDocument
{
    QString name;    // the document's name in the print dialog and queue: "Ann - English results"
    QString heading; // over every page, on the left: the pupil's name and the subject
    QString printed; // over every page, on the right: "Printed Saturday, 12 December 2026"
    QList<PrintLine> lines;
    QList<qsizetype> blockStarts; // the first line of each block kept on one page where it fits
};

// The listing of resultsPrintout, headed with the pupil's name (left out when
// empty), the subject and the day it is printed; each topic's block is kept
// on one page.
PrintDocument resultsDocument(const QString &pupilName, const QString &subjectName, const QDate &printed,
                              const QString &courseName, int topicCount, const QStringList &topicNames,
                              const QStringList &fse, const QStringList &ltm, const QStringList &cdd,
                              const QStringList &sse);

// The lines of each page, for pages of linesPerPage lines. A page ends when
// it is full, or before a block that would not fit on what is left of it but
// fits on a page of its own; a block longer than a page runs on. Empty lines
// at the top of a page after the first are left out.
QList<QList<PrintLine>> printPages(const PrintDocument &document, int linesPerPage);

// The character column each item of the line starts at. An item starts at its
// zone's boundary, or, when the item before it runs past that boundary, at the
// first zone boundary at or after that item's end.
QList<int> zoneColumns(const PrintLine &line, int zoneWidth = 14);
