/*
 * Checks printing through the session's dialogs, which record each call's kind and message and are
 * given printToFile and answers before an action. A question page printed to PDF must keep its
 * words as text and stay small, a file in a folder that does not exist must end in a failed
 * printDone and a "tell" message, and each print or setup dialog must be offered a path named
 * after the printout, in the documents folder or in the folder used by the last printout to a
 * file.
 */
#include "practicesession.h"

#include "skin/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QStandardPaths>

using namespace CourseFixture;

namespace {

// Where the print dialogs offer a file when nothing was chosen before.
QString documentsFolder()
{
    // The expected folder falls back to the home folder when the documents folder does not exist.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

bool waitForPage(PracticeWindow *w)
{
    QSignalSpy shown(qobject_cast<QuestionView *>(w->questionView()), &QuestionView::pageShown);
    // False on a 20 second timeout; otherwise the first pageShown carries in its first argument
    // whether the page was shown.
    return shown.wait(20000) && shown.constFirst().at(0).toBool();
}

} // namespace

// The question page printed to a PDF file keeps its text; every print dialog
// offers a file named after what is printed.
class TestPrintDialogs : public QObject
{
    Q_OBJECT

private slots:
    void questionPageToPdfKeepsItsText();
    void pdfThatCannotBeWrittenIsReported();
    void dialogsOfferThePrintoutsName_data();
    void dialogsOfferThePrintoutsName();
    void folderChosenBeforeIsOfferedAgain();
};

void TestPrintDialogs::questionPageToPdfKeepsItsText()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(waitForPage(w));
    s.dialogs->printToFile = s.dir.filePath(QStringLiteral("question.pdf"));
    s.dialogs->answers = {true};
    QSignalSpy printed(w, &PracticeWindow::printDone);
    w->printQuestion();
    QVERIFY(printed.wait(20000));
    QVERIFY(printed.constFirst().at(0).toBool());
    // Exactly one dialog call: the print dialog, with no message added after a good print.
    QCOMPARE(s.dialogs->calls.size(), 1);

    // Text, not a picture of it: the words of the page can be read back.
    QPdfDocument pdf;
    QCOMPARE(pdf.load(s.dialogs->printToFile), QPdfDocument::Error::None);
    QVERIFY(pdf.pageCount() >= 1);
    const QString text = pdf.getAllText(0).text();
    QVERIFY2(text.contains(QStringLiteral("Blank 1")), qPrintable(text));
    // The file must stay under 200 * 1024 = 204800 bytes.
    QVERIFY(QFileInfo(s.dialogs->printToFile).size() < 200 * 1024);
}

void TestPrintDialogs::pdfThatCannotBeWrittenIsReported()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(waitForPage(w));
    // The folder is never made, so the file cannot be written.
    s.dialogs->printToFile = s.dir.filePath(QStringLiteral("no such folder/question.pdf"));
    s.dialogs->answers = {true};
    QSignalSpy printed(w, &PracticeWindow::printDone);
    w->printQuestion();
    QVERIFY(printed.wait(20000));
    QVERIFY(!printed.constFirst().at(0).toBool());
    QCOMPARE(s.dialogs->calls.constLast().kind, QStringLiteral("tell"));
    QVERIFY(s.dialogs->calls.constLast().message.contains(QStringLiteral("not printed")));
}

void TestPrintDialogs::dialogsOfferThePrintoutsName_data()
{
    QTest::addColumn<QString>("printout");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("offered");
    QTest::newRow("question page") << "question" << "print" << "Fixture Course - English - Grammar - Paper 1.pdf";
    QTest::newRow("results") << "results" << "print" << "Ann - English results.pdf";
    QTest::newRow("printer setup") << "setup" << "setup" << "Ann - English results.pdf";
}

void TestPrintDialogs::dialogsOfferThePrintoutsName()
{
    QFETCH(QString, printout);
    QFETCH(QString, kind);
    QFETCH(QString, offered);
    Session s;
    s.contents->setPupilName(QStringLiteral("Ann"));
    if (printout == QStringLiteral("question")) {
        PracticeWindow *w = s.open(1, 1);
        QVERIFY(waitForPage(w));
        w->printQuestion();
    } else if (printout == QStringLiteral("results")) {
        s.contents->clickTab(1);
        s.contents->clickToolBar(3);
    } else {
        // Tab 1 is chosen before the help tab, and the printer setup is expected to offer that
        // tab's results name.
        s.contents->clickTab(1);
        s.contents->clickTab(Contents::HelpTab);
        s.contents->clickToolBar(4);
    }
    QCOMPARE(s.dialogs->calls.size(), 1);
    QCOMPARE(s.dialogs->calls.at(0).kind, kind);
    // A dialog's message holds the offered path: the documents folder joined with the expected
    // file name.
    QCOMPARE(s.dialogs->calls.at(0).message, QDir(documentsFolder()).filePath(offered));
}

// After a printout to a file, the next one is offered in the same folder,
// under its own name, not the last file's.
void TestPrintDialogs::folderChosenBeforeIsOfferedAgain()
{
    Session s;
    s.contents->setPupilName(QStringLiteral("Ann"));
    s.contents->clickTab(1);
    s.dialogs->printToFile = s.dir.filePath(QStringLiteral("kept/English.pdf"));
    // The folder must exist before printing, or the first printout fails and leaves no folder to
    // be offered again.
    QVERIFY(QDir(s.dir.path()).mkpath(QStringLiteral("kept")));
    s.dialogs->answers = {true};
    s.contents->clickToolBar(3);
    QVERIFY(QFile::exists(s.dialogs->printToFile));

    // Another tab's results, expected under its own Maths name in the kept folder.
    s.contents->clickTab(2);
    s.contents->clickToolBar(3);
    QCOMPARE(s.dialogs->calls.constLast().kind, QStringLiteral("print"));
    QCOMPARE(s.dialogs->calls.constLast().message, s.dir.filePath(QStringLiteral("kept/Ann - Maths results.pdf")));
}

QTEST_MAIN(TestPrintDialogs)
#include "tst_printdialogs.moc"
