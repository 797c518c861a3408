/*
 * Checks the results printout's layout away from any window: how printPages splits lines into
 * pages, what resultsDocument puts in the heading and file name, and a ten-topic printout drawn by
 * ResultsPrinter to an A4 PDF and read back. Rows for printPages are written as plain strings,
 * turned into a PrintDocument by document and back into strings by texts, so each row gives the
 * expected pages as lists of line texts. blockStarts holds the index of each block's first line;
 * the rows show a block kept whole on a page unless it is longer than a page.
 */
#include "course/coursemodel.h"
#include "main_window/resultsprinter.h"
#include "main_window/resultsprintout.h"

#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lines of one item each; an empty text is an empty line.
PrintDocument document(const QStringList &texts, const QList<qsizetype> &blockStarts)
{
    PrintDocument document;
    for (const QString &text : texts)
        document.lines.append(text.isEmpty() ? PrintLine() : PrintLine{{1, text}});
    document.blockStarts = blockStarts;
    return document;
}

QList<QStringList> texts(const QList<QList<PrintLine>> &pages)
{
    QList<QStringList> result;
    for (const QList<PrintLine> &page : pages) {
        QStringList lines;
        for (const PrintLine &line : page)
            lines.append(line.isEmpty() ? QString() : line.first().text);
        result.append(lines);
    }
    return result;
}

QStringList tenTopicNames()
{
    QStringList names;
    for (int topic = 1; topic <= 10; ++topic)
        names.append(QStringLiteral("Topic %1").arg(topic, 2, 10, QChar(u'0'))); // none the start of another
    return names;
}

} // namespace

// The printout's pages: headed, numbered, a topic's block kept on one page.
class TestPrintPages : public QObject
{
    Q_OBJECT

private slots:
    void printPages_data();
    void printPages();
    void heading_data();
    void heading();
    void tenTopicsPrinted();
};

void TestPrintPages::printPages_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<qsizetype>>("blockStarts");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<QList<QStringList>>("pages");

    QTest::newRow("block fits on what is left")
        << QStringList{"t", "a1", "a2", "b1", "b2"} << QList<qsizetype>{0, 1, 3} << 5
        << QList<QStringList>{{"t", "a1", "a2", "b1", "b2"}};
    // After t, a1 and a2, two of five lines are left and block b needs three, so it starts the
    // second page.
    QTest::newRow("block moves to the next page")
        << QStringList{"t", "a1", "a2", "b1", "b2", "b3"} << QList<qsizetype>{0, 1, 3} << 5
        << QList<QStringList>{{"t", "a1", "a2"}, {"b1", "b2", "b3"}};
    // Block a's four lines fit no page of three, so it is not moved but starts after t and runs
    // on.
    QTest::newRow("block longer than a page runs on")
        << QStringList{"t", "a1", "a2", "a3", "a4"} << QList<qsizetype>{0, 1} << 3
        << QList<QStringList>{{"t", "a1", "a2"}, {"a3", "a4"}};
    // Block b starts at index 5 with two empty lines; its four lines do not fit the one left after
    // five, so it moves and its empty lines are dropped at the new page's top.
    QTest::newRow("empty lines at a page's top left out")
        << QStringList{"t", "", "", "a1", "a2", "", "", "b1", "b2"} << QList<qsizetype>{0, 1, 5} << 6
        << QList<QStringList>{{"t", "", "", "a1", "a2"}, {"b1", "b2"}};
    QTest::newRow("no blocks: a page ends when full")
        << QStringList{"1", "2", "3", "4", "5"} << QList<qsizetype>{} << 2
        << QList<QStringList>{{"1", "2"}, {"3", "4"}, {"5"}};
    QTest::newRow("empty first lines kept on the first page")
        << QStringList{"", "t"} << QList<qsizetype>{0} << 4 << QList<QStringList>{{"", "t"}};
}

void TestPrintPages::printPages()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<qsizetype>, blockStarts);
    QFETCH(int, linesPerPage);
    QFETCH(QList<QStringList>, pages);
    // The leading :: calls the free printPages, not this slot of the same name.
    QCOMPARE(texts(::printPages(document(lines, blockStarts), linesPerPage)), pages);
}

void TestPrintPages::heading_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("name");
    QTest::newRow("pupil") << "Ann Example" << "English" << "Ann Example, English" << "Ann Example - English results";
    QTest::newRow("no pupil") << "" << "English" << "English" << "English results";
    QTest::newRow("slash in subject") << "Ann" << "Maths/Science" << "Ann, Maths/Science" << "Ann - Maths Science results";
}

void TestPrintPages::heading()
{
    QFETCH(QString, pupil);
    QFETCH(QString, subject);
    QFETCH(QString, heading);
    QFETCH(QString, name);
    const PrintDocument printout =
        resultsDocument(pupil, subject, QDate(2026, 12, 12), QStringLiteral("Course"), 2, tenTopicNames(), {}, {}, {}, {});
    // The rows show the slash kept in the heading but turned into a space in the file name, and no
    // pupil leaving the subject alone in both.
    QCOMPARE(printout.heading, heading);
    QCOMPARE(printout.name, name);
    QVERIFY(printout.printed.startsWith(QStringLiteral("Printed ")));
    QVERIFY(printout.printed.contains(QStringLiteral("12 December 2026")));
    // The listing itself is the one printed without a heading: its zones and order stay.
    QCOMPARE(printout.lines, resultsPrintout(QStringLiteral("Course"), 2, tenTopicNames(), {}, {}, {}, {}));
    // Exact indices, so any change to where the listing's blocks begin fails here.
    QCOMPARE(printout.blockStarts, (QList<qsizetype>{0, 5, 17}));
}

void TestPrintPages::tenTopicsPrinted()
{
    const int papers = 10 * CourseModel::PapersPerTopic;
    QStringList fse(papers), ltm(papers), cdd(papers), sse(papers);
    for (int i = 0; i < papers; ++i) {
        fse[i] = QString::number(40 + i);
        // A text found nowhere else tells on which page each paper was printed.
        ltm[i] = QStringLiteral("0:%1:%2").arg(10 + i / 5).arg(10 + i % 5);
        cdd[i] = QStringLiteral("01/12/2026");
    }
    const PrintDocument printout = resultsDocument(QStringLiteral("Ann Example"), QStringLiteral("English"),
                                                   QDate(2026, 12, 12), QStringLiteral("Key Stage Practice"), 10,
                                                   tenTopicNames(), fse, ltm, cdd, sse);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath(QStringLiteral("results.pdf")));
    QVERIFY(ResultsPrinter::print(printout, printer));

    QPdfDocument pdf;
    QCOMPARE(pdf.load(printer.outputFileName()), QPdfDocument::Error::None);
    const int pages = pdf.pageCount();
    // 125 lines of 8 point type: more than one A4 page, fewer than three.
    QCOMPARE(pages, 2);
    QStringList texts;
    for (int page = 0; page < pages; ++page) {
        const QString text = pdf.getAllText(page).text();
        QVERIFY(text.contains(QStringLiteral("Ann Example, English")));
        QVERIFY(text.contains(QStringLiteral("Printed ")));
        // Each page must carry the heading, the printed line and its own "Page n of N".
        QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages)));
        texts.append(text);
    }
    for (int topic = 0; topic < 10; ++topic) {
        // A topic's page is the last one where its name appears; each of its papers' texts must be
        // on that page, so a block split across pages fails.
        int page = -1;
        for (int p = 0; p < pages; ++p) {
            if (texts.at(p).contains(tenTopicNames().at(topic)))
                page = p;
        }
        QVERIFY2(page >= 0, qPrintable(tenTopicNames().at(topic)));
        for (int paper = 0; paper < CourseModel::PapersPerTopic; ++paper)
            QVERIFY(texts.at(page).contains(ltm.at(topic * CourseModel::PapersPerTopic + paper)));
    }
}

QTEST_MAIN(TestPrintPages)
#include "tst_printpages.moc"
