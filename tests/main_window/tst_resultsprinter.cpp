/*
 * Prints the results listing from the main window into a PDF through toolbar button 3, with
 * ScriptedDialogs pointing the printer at a file, then reads the text back with QPdfDocument.
 * Positions are compared in PDF points. The zone width is fourteen average characters of
 * ResultsPrinter::printFont() on the same printer, and each heading and value must start a whole
 * number of zones right of the Papers heading. A direct ResultsPrinter::print call checks page
 * breaks.
 */
#include "coursefixture.h"

#include "main_window/resultsprinter.h"

#include <QFontMetricsF>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QTest>

using namespace CourseFixture;

// Printing the results listing into a PDF and reading the printed text back
// by position: each item stands at its print zone.
class TestResultsPrinter : public QObject
{
    Q_OBJECT

private slots:
    void printsByZone();
    void cancelledDialogPrintsNothing();
    void newPageWhenFull();

private:
    // The left edge, in points, of the first occurrence of text at or after from.
    static double leftOf(QPdfDocument &pdf, const QString &all, const QString &text, qsizetype from = 0)
    {
        // Searches the given page-0 text and measures on page 0 only; it returns -1 when the text
        // is absent, which then fails the tolerance checks.
        const qsizetype at = all.indexOf(text, from);
        if (at < 0)
            return -1;
        return pdf.getSelectionAtIndex(0, int(at), int(text.size())).boundingRectangle().left();
    }
};

void TestResultsPrinter::printsByZone()
{
    Window w;
    QStringList fse(10), ltm(10), cdd(10);
    fse[7] = QStringLiteral("72.5");
    ltm[7] = QStringLiteral("0:7:35");
    cdd[7] = QStringLiteral("11/12/2026");
    writeMarks(w.dir.path(), 1, fse, {}, ltm, cdd);
    w.start();
    const QString pdfPath = w.dir.filePath(QStringLiteral("results.pdf"));
    w.dialogs->printToFile = pdfPath;
    w.dialogs->answers = {true};

    w.contents->clickToolBar(3);
    QCOMPARE(w.contents->currentPage()->objectName(), QStringLiteral("Body_Home"));
    // Only the print dialog was asked; no message followed.
    QCOMPARE(w.dialogs->calls.size(), 1);

    QPdfDocument pdf;
    QCOMPARE(pdf.load(pdfPath), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    const QString text = pdf.getAllText(0).text();
    QVERIFY(text.contains(QStringLiteral("Fixture Course")));
    QVERIFY(text.indexOf(QStringLiteral("Grammar")) < text.indexOf(QStringLiteral("Mock Examination")));
    // The trailing space keeps the Papers heading out of the count, leaving one match per paper
    // line.
    QCOMPARE(text.count(QStringLiteral("Paper ")), 10);

    QPrinter &printer = w.contents->printer();
    const QFont font(ResultsPrinter::printFont(), &printer);
    // averageCharWidth is in printer device pixels, and multiplying by 72 over the resolution
    // gives points. For example, 50 pixels at 1200 dpi makes a zone of 14 × 50 × 72 / 1200 = 42
    // points.
    const double zone = 14 * QFontMetricsF(font, &printer).averageCharWidth() * 72.0 / printer.resolution();

    const double papers = leftOf(pdf, text, QStringLiteral("Papers"));
    QVERIFY(papers > 0);
    const double tolerance = 1.0;
    QVERIFY(qAbs(leftOf(pdf, text, QStringLiteral("First take")) - (papers + 2 * zone)) < tolerance);
    QVERIFY(qAbs(leftOf(pdf, text, QStringLiteral("Time taken")) - (papers + 3 * zone)) < tolerance);
    QVERIFY(qAbs(leftOf(pdf, text, QStringLiteral("Date")) - (papers + 4 * zone)) < tolerance);
    QVERIFY(qAbs(leftOf(pdf, text, QStringLiteral("Second take")) - (papers + 6 * zone)) < tolerance);

    // Paper 3 of topic 2: its score, time and date in zones 3, 4 and 5.
    const qsizetype mock = text.indexOf(QStringLiteral("Mock Examination"));
    // Searching from the second topic's name finds its Paper 3, not the first topic's.
    const qsizetype paperLine = text.indexOf(QStringLiteral("Paper 3"), mock);
    QVERIFY(qAbs(leftOf(pdf, text, QStringLiteral("Paper 3"), mock) - papers) < tolerance);
    QVERIFY(qAbs(leftOf(pdf, text, QStringLiteral("72.5%"), paperLine) - (papers + 2 * zone)) < tolerance);
    QVERIFY(qAbs(leftOf(pdf, text, QStringLiteral("0:7:35"), paperLine) - (papers + 3 * zone)) < tolerance);
    QVERIFY(qAbs(leftOf(pdf, text, QStringLiteral("11/12/2026"), paperLine) - (papers + 4 * zone)) < tolerance);
}

void TestResultsPrinter::cancelledDialogPrintsNothing()
{
    Window w;
    w.start();
    const QString pdfPath = w.dir.filePath(QStringLiteral("results.pdf"));
    w.dialogs->printToFile = pdfPath;
    w.contents->clickToolBar(3);

    // Nothing printed, and no message about what the pupil just chose.
    QVERIFY(!QFile::exists(pdfPath));
    // With no answers scripted the print dialog counts as cancelled, and it stays the only call.
    QCOMPARE(w.dialogs->calls.size(), 1);
    QCOMPARE(w.dialogs->calls.at(0).kind, QStringLiteral("print"));
    QCOMPARE(w.contents->currentPage()->objectName(), QStringLiteral("Body_Home"));
}

void TestResultsPrinter::newPageWhenFull()
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("long.pdf")));
    QList<PrintLine> lines;
    // Each line holds one item in zone 1; 300 of them must overflow the first page.
    for (int i = 1; i <= 300; ++i)
        lines.append({{1, QStringLiteral("Line %1").arg(i)}});
    QVERIFY(ResultsPrinter::print(lines, printer));

    QPdfDocument pdf;
    QCOMPARE(pdf.load(printer.outputFileName()), QPdfDocument::Error::None);
    QVERIFY(pdf.pageCount() > 1);
    QVERIFY(pdf.getAllText(0).text().contains(QStringLiteral("Line 1")));
    QVERIFY(pdf.getAllText(pdf.pageCount() - 1).text().contains(QStringLiteral("Line 300")));
}

QTEST_MAIN(TestResultsPrinter)
#include "tst_resultsprinter.moc"
