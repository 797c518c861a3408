/*
 * Builds a ReportContent in memory, renders it with ReportDocument::write to a file or
 * ReportDocument::pdf to bytes, and reads the result back with QPdfDocument. The tests then check
 * the page count, the "Page n of m" footers, each page's text and the title metadata. tenTopics
 * gives each paper a time-taken text unique in the report, so searching the pages for it shows
 * where that paper's row was drawn. Separate tests cover a subject with no marks, failure
 * reporting for an unwritable path, whole replacement of an existing file, and how fileName turns
 * a pupil and a subject into a file name.
 */
#include "main_window/reportdocument.h"
#include "testfiles.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// With five papers per topic, ten topics make the fifty papers the report lays out in ten blocks.
constexpr int Topics = 10;

// A subject of ten topics and fifty papers. Each paper's time taken is a
// text found nowhere else in the report ("0:13:12" for topic 3, paper 2),
// which tells on which page its row was drawn.
ReportContent tenTopics()
{
    ReportContent content;
    content.pupilName = QStringLiteral("Ann Example");
    content.courseName = QStringLiteral("Key Stage Practice");
    content.made = QDate(2026, 12, 12);
    content.subject.name = QStringLiteral("English");
    content.subject.topicCount = Topics;
    content.subject.paperCount = Topics * CourseModel::PapersPerTopic;
    for (int topic = 1; topic <= Topics; ++topic) {
        // Some names long enough to wrap, so blocks differ in height.
        content.subject.topicNames.append(topic % 3 == 0
                                              ? QStringLiteral("Topic %1: Editing Spelling, Punctuation and Grammar "
                                                               "in Longer Pieces of Writing")
                                                    .arg(topic)
                                              : QStringLiteral("Topic %1").arg(topic));
    }
    // The marks lists are sized to the paper count first, so the loop below can fill them by
    // index.
    content.marks = MarksRecords::empty(content.subject.paperCount);
    for (int topic = 1; topic <= Topics; ++topic) {
        for (int paper = 1; paper <= CourseModel::PapersPerTopic; ++paper) {
            // Papers are numbered topic by topic: topic 3, paper 2 gives index 2 * 5 + 1 = 11.
            const int index = (topic - 1) * CourseModel::PapersPerTopic + paper - 1;
            // The first score is 50 + 4 × topic + paper, so topic 1 scores 55 to 59 (average 57)
            // and the mean over all fifty papers is 50 + 22 + 3 = 75.
            content.marks.fse[index] = QString::number(50 + topic * 4 + paper);
            content.marks.ltm[index] = QStringLiteral("0:%1:%2").arg(10 + topic).arg(10 + paper);
            content.marks.cdd[index] = QStringLiteral("11/12/2026");
            // Paper 2 of every topic gets a second score of 100, so the second average is 100%.
            if (paper == 2)
                content.marks.sse[index] = QStringLiteral("100");
            // The trend gets every first score in paper order, fifty entries in all.
            content.trend.append(50 + topic * 4 + paper);
        }
    }
    return content;
}

// Collects each page's extracted text, in page order starting from page 0.
QStringList pageTexts(QPdfDocument &pdf)
{
    QStringList pages;
    for (int page = 0; page < pdf.pageCount(); ++page)
        pages.append(pdf.getAllText(page).text());
    return pages;
}

// The pages (0-based) whose text holds needle.
QList<int> pagesWith(const QStringList &pages, const QString &needle)
{
    QList<int> found;
    for (int page = 0; page < pages.size(); ++page) {
        if (pages.at(page).contains(needle))
            found.append(page);
    }
    return found;
}

} // namespace

// The report card as a PDF, read back with Qt PDF: its text is text, every
// page is numbered, and a topic's papers stand together on one page.
class TestReportDocument : public QObject
{
    Q_OBJECT

private slots:
    void tenTopicReport();
    void firstPageSumsUp();
    void pupilLine_data();
    void pupilLine();
    void nothingMarkedYet();
    void writeFailsWithReason();
    void fileName_data();
    void fileName();
};

void TestReportDocument::tenTopicReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    // write() returns false and fills error on failure; QVERIFY2 prints that reason if it fails.
    QVERIFY2(ReportDocument::write(path, tenTopics(), &error), qPrintable(error));

    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    // The summary, the bars and the trend fill the first page; fifty papers
    // in ten blocks take two more.
    QCOMPARE(pdf.pageCount(), 3);
    const QStringList pages = pageTexts(pdf);
    // Every page carries its own number and the total, checked against the text of that page
    // alone.
    for (int page = 0; page < pages.size(); ++page)
        QVERIFY2(pages.at(page).contains(QStringLiteral("Page %1 of 3").arg(page + 1)), qPrintable(pages.at(page)));

    // Each topic's block (name and all five rows) on one page, in topic order.
    int previousPage = 0;
    for (int topic = 1; topic <= Topics; ++topic) {
        // A topic's first paper must be drawn exactly once; the page where it appears is the page
        // the whole block is expected on.
        const QList<int> firstRow = pagesWith(pages, QStringLiteral("0:%1:11").arg(10 + topic));
        QCOMPARE(firstRow.size(), 1);
        const int page = firstRow.first();
        // Papers 2 to 5 must each appear on that same page and no other, so no block is split
        // across a page break.
        for (int paper = 2; paper <= CourseModel::PapersPerTopic; ++paper)
            QCOMPARE(pagesWith(pages, QStringLiteral("0:%1:%2").arg(10 + topic).arg(10 + paper)), QList<int>{page});
        QVERIFY(pages.at(page).contains(QStringLiteral("Topic %1").arg(topic)));
        // Block pages never go backwards, so topics come out in order.
        QVERIFY(page >= previousPage);
        previousPage = page;
    }
    // Topic 10, paper 5, the last row, must land on the last page.
    QVERIFY(pages.last().contains(QStringLiteral("0:20:15")));
}

void TestReportDocument::firstPageSumsUp()
{
    QPdfDocument pdf;
    QBuffer buffer;
    // pdf() returns the document as bytes, which are loaded through a read-only QBuffer without
    // touching disk.
    buffer.setData(ReportDocument::pdf(tenTopics()));
    buffer.open(QIODevice::ReadOnly);
    pdf.load(&buffer);
    QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
    const QString first = pdf.getAllText(0).text();
    for (const QString &expected :
         {QStringLiteral("Report card"), QStringLiteral("Key Stage Practice"), QStringLiteral("Ann Example"),
          QStringLiteral("English"), QStringLiteral("12 December 2026"), QStringLiteral("Overall results"),
          // First scores 55..94 and five second attempts of 100.
          QStringLiteral("First Attempt Average Score:"), QStringLiteral("75%"),
          QStringLiteral("Second Attempt Average Score:"), QStringLiteral("100%"),
          QStringLiteral("Number of Papers Completed:"), QStringLiteral("50 / 50"),
          QStringLiteral("Weakest Topic:"), QStringLiteral("Strongest Topic:"), QStringLiteral("Results by topic"),
          QStringLiteral("First Attempt results"), QStringLiteral("Second Attempt Score"),
          // Topic 1: 55..59 first, 100 second.
          QStringLiteral("57%")}) {
        QVERIFY2(first.contains(expected), qPrintable(expected));
    }
    // The trend section may run onto page 2, so its headings are searched in the first two pages
    // together.
    const QString all = first + pdf.getAllText(1).text();
    QVERIFY(all.contains(QStringLiteral("Trend of recent scores")));
    QVERIFY(all.contains(QStringLiteral("Recent Papers Attempted")));
    QVERIFY(all.contains(QStringLiteral("100%")) && all.contains(QStringLiteral("0%")));
}

// Names in accented Latin, Greek and Cyrillic must come back from the PDF's text layer unchanged.
void TestReportDocument::pupilLine_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::newRow("no pupil") << QString();
    QTest::newRow("latin") << QStringLiteral("Zoë O'Brien-Łukasiewicz");
    QTest::newRow("greek") << QStringLiteral("Σοφία Παπαδοπούλου");
    QTest::newRow("cyrillic") << QStringLiteral("Пётр Иванов");
}

void TestReportDocument::pupilLine()
{
    QFETCH(QString, pupil);
    ReportContent content = tenTopics();
    content.pupilName = pupil;
    QBuffer buffer;
    buffer.setData(ReportDocument::pdf(content));
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    pdf.load(&buffer);
    const QString first = pdf.getAllText(0).text();
    if (pupil.isEmpty()) {
        // With no pupil, the "Pupil" label is left out entirely rather than shown blank.
        QVERIFY(!first.contains(QStringLiteral("Pupil")));
    } else {
        QVERIFY(first.contains(QStringLiteral("Pupil")));
        QVERIFY2(first.contains(pupil), qPrintable(first));
        // Named on every page, which may be read apart from the others.
        QVERIFY(pdf.getAllText(pdf.pageCount() - 1).text().contains(pupil));
    }
    // The document's title metadata carries the subject name, whoever the pupil is.
    QVERIFY(pdf.metaData(QPdfDocument::MetaDataField::Title).toString().contains(content.subject.name));
}

// The paper count, 7, is less than two topics of five papers. The report must list only seven
// paper rows, each marked as not taken.
void TestReportDocument::nothingMarkedYet()
{
    ReportContent content;
    content.courseName = QStringLiteral("Course");
    content.made = QDate(2026, 1, 5);
    content.subject.name = QStringLiteral("Maths");
    content.subject.topicCount = 2;
    content.subject.paperCount = 7; // the second topic has two papers
    content.subject.topicNames = {QStringLiteral("Numbers"), QStringLiteral("Shapes")};
    content.marks = MarksRecords::empty(7);

    QBuffer buffer;
    buffer.setData(ReportDocument::pdf(content));
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    pdf.load(&buffer);
    const QString text = pageTexts(pdf).join(u'\n');
    QVERIFY(text.contains(QStringLiteral("0 / 7")));
    QVERIFY(text.contains(QStringLiteral("No paper has been marked yet.")));
    // Only the papers the subject has, none of them with a score.
    QCOMPARE(text.count(QStringLiteral("not taken yet")), 7);
    // Counts every "Paper " followed by a digit across all pages, which must equal the paper
    // count.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("Paper \\d"))), 7);
    QVERIFY(text.contains(QStringLiteral("Page 1 of %1").arg(pdf.pageCount())));
}

void TestReportDocument::writeFailsWithReason()
{
    QTemporaryDir dir;
    // The parent folder does not exist, so write() must fail, explain why, and leave no file
    // behind.
    const QString path = dir.filePath(QStringLiteral("no such folder/report.pdf"));
    QString error;
    QVERIFY(!ReportDocument::write(path, tenTopics(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));

    // A report saved over an older one replaces it whole.
    const QString kept = dir.filePath(QStringLiteral("report.pdf"));
    // An existing file holding "old" is overwritten. The result starting with the PDF header shows
    // the old bytes are gone rather than kept in front.
    TestFiles::writeFile(kept, "old");
    QVERIFY(ReportDocument::write(kept, tenTopics(), &error));
    QVERIFY(TestFiles::readFile(kept).startsWith("%PDF"));
}

void TestReportDocument::fileName_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected");
    // The name is "Pupil - Subject report.pdf", or just "Subject report.pdf" when there is no
    // pupil.
    QTest::newRow("pupil and subject") << "Ann" << "English" << "Ann - English report.pdf";
    QTest::newRow("no pupil") << "" << "English" << "English report.pdf";
    // Slashes and backslashes become spaces. The colon is dropped without leaving a doubled space.
    QTest::newRow("separators and colons") << "A/B\\C" << "Maths: Part 1" << "A B C - Maths Part 1 report.pdf";
    // Leading dots are removed, so the name cannot start with a dot.
    QTest::newRow("hidden file") << "..Ann" << "English" << "Ann - English report.pdf";
    // A line break becomes a single space.
    QTest::newRow("line break") << "Ann\nBee" << "Science" << "Ann Bee - Science report.pdf";
}

void TestReportDocument::fileName()
{
    QFETCH(QString, pupil);
    QFETCH(QString, subject);
    QFETCH(QString, expected);
    QCOMPARE(ReportDocument::fileName(pupil, subject), expected);
}

QTEST_MAIN(TestReportDocument)
#include "tst_reportdocument.moc"
