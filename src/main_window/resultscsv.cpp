/*
 * Builds one pupil's results table from the progress store and writes it as CSV. read() walks
 * every present subject's marks, keeps only scores that isStoredScore accepts, and for each scored
 * attempt counts right answers from that attempt's results row. text() turns the rows into CSV
 * bytes in the heading's column order, and write() saves those bytes atomically. read() supplies
 * the rows that text() and write() take; nothing is shared between calls.
 */
#include "resultscsv.h"

#include "course/atomicwrite.h"
#include "course/csvtext.h"
#include "course/questionbank.h"
#include "practice/answercheck.h"
#include "progress/numbertext.h"
#include "progress/progressstore.h"
#include "savefilename.h"

#include <QCoreApplication>

namespace {

// Text::tr() translates the column names in one context, which lupdate reads here.
struct Text
{
    // Gives Text a static tr() that translates in the ResultsCsv context.
    Q_DECLARE_TR_FUNCTIONS(ResultsCsv)
};

// The answers of one attempt's results row that were marked right, of all blanks.
std::optional<AnswerTally> tally(const ProgressStore &store, ProgressFile file, int subject, int paperIndex,
                                 int slotCount)
{
    // A paper with no blanks gets no tally, so its answer cells stay empty instead of showing 0 of
    // 0.
    if (slotCount < 1)
        return std::nullopt;
    const std::optional<QStringList> marks = store.readPaperRow(file, subject, paperIndex, slotCount);
    if (!marks)
        return std::nullopt;
    AnswerTally tally;
    tally.total = slotCount;
    // Only marks that read as Right are counted; any other text, unreadable ones included, still
    // counts toward the total.
    for (const QString &mark : *marks) {
        if (resultMarkFromText(mark) == ResultMark::Right)
            ++tally.right;
    }
    return tally;
}

// The pointer to member picks right or total from the same tally; no tally gives an empty cell.
QString number(const std::optional<AnswerTally> &tally, int AnswerTally::*field)
{
    return tally ? QString::number((*tally).*field) : QString();
}

} // namespace

namespace ResultsCsv {

QList<PaperResults> read(const ProgressStore &store, const CoursePackage &package, QStringList *unread)
{
    const CourseModel &course = store.course();
    QList<PaperResults> papers;
    for (int subject : course.presentSubjects()) {
        const SubjectInfo &info = course.subject(subject);
        const std::optional<MarksRecords> read = store.readMarks(subject);
        if (!read && unread)
            unread->append(info.name);
        // Unreadable marks still yield every paper's row, since the empty records leave every
        // field to fall back to an empty text.
        const MarksRecords marks = read.value_or(MarksRecords::empty(info.paperCount));
        for (int index = 1; index <= info.paperCount; ++index) {
            PaperResults paper;
            paper.subject = info.name;
            paper.topic = info.topicNames.value(PaperNumbering::topicOfPaperIndex(index) - 1);
            // The paper's place within its topic: with five papers per topic, index 7 gives (6 %
            // 5) + 1 = 2.
            paper.paper = (index - 1) % CourseModel::PapersPerTopic + 1;
            // A score no marking writes is no score, as everywhere the results are shown.
            const QString first = marks.fse.value(index - 1);
            const QString second = marks.sse.value(index - 1);
            paper.firstScore = isStoredScore(first) ? first : QString();
            paper.secondScore = isStoredScore(second) ? second : QString();
            paper.timeTaken = marks.ltm.value(index - 1);
            paper.date = marks.cdd.value(index - 1);
            // The paper definition is read only when an attempt has a score, and only that
            // attempt's results row is counted.
            if (!paper.firstScore.isEmpty() || !paper.secondScore.isEmpty()) {
                const int slotCount =
                    ReadPaperDefinition(package, subject, QString::number(PaperNumbering::paperId(index))).slotCount();
                if (!paper.firstScore.isEmpty())
                    paper.first = tally(store, ProgressFile::FirstResults, subject, index, slotCount);
                if (!paper.secondScore.isEmpty())
                    paper.second = tally(store, ProgressFile::SecondResults, subject, index, slotCount);
            }
            papers.append(paper);
        }
    }
    return papers;
}

QByteArray text(const QList<PaperResults> &papers)
{
    using CsvText::asText;
    // The UTF-8 byte-order mark comes before the heading line; the second score follows the date
    // here and in every row.
    QByteArray csv = "\xEF\xBB\xBF"
                     + CsvText::line({Text::tr("Subject"), Text::tr("Topic"), Text::tr("Paper"),
                                      Text::tr("First score (%)"), Text::tr("Time taken"), Text::tr("Date"),
                                      Text::tr("Second score (%)"), Text::tr("First attempt: answers right"),
                                      Text::tr("First attempt: answers in all"),
                                      Text::tr("Second attempt: answers right"),
                                      Text::tr("Second attempt: answers in all")});
    for (const PaperResults &paper : papers) {
        csv += CsvText::line({asText(paper.subject), asText(paper.topic), QString::number(paper.paper),
                              paper.firstScore, asText(paper.timeTaken), asText(paper.date), paper.secondScore,
                              number(paper.first, &AnswerTally::right), number(paper.first, &AnswerTally::total),
                              number(paper.second, &AnswerTally::right), number(paper.second, &AnswerTally::total)});
    }
    return csv;
}

bool write(const QString &path, const QList<PaperResults> &papers, QString *error)
{
    return writeFileAtomically(path, text(papers), error);
}

QString fileName(const QString &pupilName, const QString &courseName)
{
    // For "Ann" and "Maths and English" this offers "Ann - Maths and English results.csv".
    return offeredFileName({pupilName, courseName + QStringLiteral(" results")}, QStringLiteral(".csv"));
}

} // namespace ResultsCsv
