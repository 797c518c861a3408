/*
 * Builds the results listing as lines of zoned text items, grouped into blocks. printoutBlocks
 * makes a title block and one block per topic: a heading from topicHeading, then a line per paper.
 * resultsPrintout just joins the blocks. resultsDocument also records where each block starts and
 * fills in the name, heading and date. printPages splits a document's lines into pages, keeping
 * blocks together where they fit, and zoneColumns turns the zones of a line into character columns
 * for the printer.
 */
#include "resultsprintout.h"

#include "course/coursemodel.h"
#include "savefilename.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// Text::tr() translates the printout's texts in one context, which lupdate reads here.
struct Text
{
    // The macro gives the struct a static tr() whose context is ResultsPrintout, not the struct's
    // own name.
    Q_DECLARE_TR_FUNCTIONS(ResultsPrintout)
};

// An item of one space that only fills its zone.
const QString filler = QStringLiteral(" ");

// Zone 0 holds a single space, so the text begins at its own zone. With the default zone width of
// 14, fillerThen(1, text) puts the text at column 14.
PrintLine fillerThen(int zone, const QString &text)
{
    return {{0, filler}, {zone, text}};
}

QList<PrintLine> emptyLines(int count)
{
    // Default-constructed PrintLines have no items, so the printer draws them as blank lines, and
    // printPages drops them at the top of later pages.
    return QList<PrintLine>(count);
}

QList<PrintLine> topicHeading(const QString &topicName)
{
    // Starting in zone 1 at column 14, the 128-dash rule ends at column 142, beyond the last
    // heading zone at column 98.
    const QString rule(128, u'-');
    QList<PrintLine> lines = emptyLines(2);
    lines.append(fillerThen(1, topicName));
    lines.append(fillerThen(1, rule));
    // The fillers in zones 2 and 6 keep those zones empty. zoneColumns pushes each item past the
    // end of the one before it, so an overlong heading moves the filler and every later column
    // with it.
    lines.append({{0, filler},
                  {1, Text::tr("Papers")},
                  {2, filler},
                  {3, Text::tr("First take")},
                  {4, Text::tr("Time taken")},
                  {5, Text::tr("Date")},
                  {6, filler},
                  {7, Text::tr("Second take")}});
    // The second heading line puts "score" in zones 3 and 7, under "First take" and "Second take".
    lines.append({{0, filler},
                  {1, filler},
                  {2, filler},
                  //: The second line of the column headings "First take" and "Second take".
                  {3, Text::tr("score")},
                  {4, filler},
                  {5, filler},
                  {6, filler},
                  //: The second line of the column headings "First take" and "Second take".
                  {7, Text::tr("score")}});
    lines.append(fillerThen(1, rule));
    return lines;
}

// The title, then each topic's block: its two empty lines, heading and papers.
QList<QList<PrintLine>> printoutBlocks(const QString &courseName, int topicCount, const QStringList &topicNames,
                                       const QStringList &fse, const QStringList &ltm, const QStringList &cdd,
                                       const QStringList &sse)
{
    QList<QList<PrintLine>> blocks;
    QList<PrintLine> title = emptyLines(2);
    title.append(fillerThen(1, courseName));
    title.append(emptyLines(2));
    blocks.append(title);
    // A negative count gives only the title block. A large count stops at MaxTopics. Missing topic
    // names and scores come from value() as empty strings.
    const int topics = std::clamp(topicCount, 0, CourseModel::MaxTopics);
    for (int topic = 0; topic < topics; ++topic) {
        QList<PrintLine> lines = topicHeading(topicNames.value(topic));
        for (int paper = 1; paper <= CourseModel::PapersPerTopic; ++paper) {
            // Scores are stored topic after topic. For example, if PapersPerTopic were 5, topic 2
            // paper 3 would read index 2 × 5 + 3 - 1 = 12.
            const int index = topic * CourseModel::PapersPerTopic + paper - 1;
            // An unmarked paper prints a lone "%" in its score columns.
            lines.append({{0, filler},
                          {1, Text::tr("Paper %1").arg(paper)},
                          {2, filler},
                          {3, fse.value(index) + u'%'},
                          {4, ltm.value(index)},
                          {5, cdd.value(index)},
                          {6, filler},
                          {7, sse.value(index) + u'%'}});
        }
        blocks.append(lines);
    }
    return blocks;
}

} // namespace

QList<PrintLine> resultsPrintout(const QString &courseName, int topicCount, const QStringList &topicNames,
                                 const QStringList &fse, const QStringList &ltm, const QStringList &cdd,
                                 const QStringList &sse)
{
    QList<PrintLine> lines;
    for (const QList<PrintLine> &block : printoutBlocks(courseName, topicCount, topicNames, fse, ltm, cdd, sse))
        lines.append(block);
    return lines;
}

PrintDocument resultsDocument(const QString &pupilName, const QString &subjectName, const QDate &printed,
                              const QString &courseName, int topicCount, const QStringList &topicNames,
                              const QStringList &fse, const QStringList &ltm, const QStringList &cdd,
                              const QStringList &sse)
{
    PrintDocument document;
    // offeredFileName drops an empty pupil name, and the empty suffix leaves the name with no
    // extension.
    document.name = offeredFileName({pupilName, subjectName + QStringLiteral(" results")}, QString());
    //: The printout's heading: %1 is the pupil, %2 the subject.
    document.heading = pupilName.isEmpty() ? subjectName : Text::tr("%1, %2").arg(pupilName, subjectName);
    //: %1 is the date of printing.
    document.printed = Text::tr("Printed %1").arg(QLocale().toString(printed, QLocale::LongFormat));
    for (const QList<PrintLine> &block : printoutBlocks(courseName, topicCount, topicNames, fse, ltm, cdd, sse)) {
        // Each start is the line count before its block is appended, so blockStarts rises. The
        // title block has 5 lines (2 empty, the course name, 2 empty), so the first topic starts
        // at 5.
        document.blockStarts.append(document.lines.size());
        document.lines.append(block);
    }
    return document;
}

QList<QList<PrintLine>> printPages(const PrintDocument &document, int linesPerPage)
{
    // A count below 1 is raised to 1, so every page can hold at least one line.
    linesPerPage = std::max(linesPerPage, 1);
    const QList<PrintLine> &lines = document.lines;
    // Starting with one empty page keeps pages.last() valid. An empty document still gives one
    // page, printed with its heading and "Page 1 of 1".
    QList<QList<PrintLine>> pages(1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QList<PrintLine> &page = pages.last();
        // A block break is considered only when line i starts a block and the current page already
        // has lines.
        const qsizetype block = document.blockStarts.indexOf(i);
        if (block >= 0 && !page.isEmpty()) {
            // A block runs to the next start, or to the end of the document for the last block.
            // Example: with 40 lines per page, 30 already used and a 13-line block, 30 + 13 > 40
            // and 13 ≤ 40, so a new page begins. A 50-line block does not fit on any page, so it
            // runs on from where it is.
            const qsizetype end = document.blockStarts.value(block + 1, lines.size());
            const qsizetype length = end - i;
            if (page.size() + length > linesPerPage && length <= linesPerPage)
                pages.append(QList<PrintLine>());
        }
        if (pages.last().size() >= linesPerPage)
            pages.append(QList<PrintLine>());
        // Only pages after the first lose their leading empty lines. The first page keeps the
        // title's blank lines.
        if (pages.size() > 1 && pages.last().isEmpty() && lines.at(i).isEmpty())
            continue;
        pages.last().append(lines.at(i));
    }
    return pages;
}

QList<int> zoneColumns(const PrintLine &line, int zoneWidth)
{
    QList<int> columns;
    int end = 0; // the first column after the previous item
    for (const PrintItem &item : line) {
        // Example: "Paper 1" in zone 1 starts at 14 and ends at 21, so the filler in zone 2 stays
        // at 28. A 20-character text in zone 1 would end at 34, and the next item would then round
        // up to 42.
        int column = item.zone * zoneWidth;
        if (end > column)
            column = (end + zoneWidth - 1) / zoneWidth * zoneWidth;
        columns.append(column);
        end = column + int(item.text.size());
    }
    return columns;
}
