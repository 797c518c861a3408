/*
 * Drives the main window through the CourseFixture Window while ScriptedDialogs answers the file
 * and print dialogs from lists set beforehand (savePaths, printToFile, answers) and logs each
 * question in calls. Tests seed marks or a trend with writeMarks and writeTrend before start().
 * They then open the report page and click its save and export buttons, or toolbar button 3 to
 * print. Finally they check what was asked through callsOf and what was written, either by reading
 * the PDF back with pdfText or by reading the CSV bytes.
 */
#include "coursefixture.h"

#include "main_window/reportcard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPdfDocument>
#include <QTest>

using namespace CourseFixture;

namespace {

// Looks the control up by object name anywhere under the window; it is null until the report card
// has been built, which buttonsOnReportPage relies on.
QAbstractButton *button(Window &w, const QString &name)
{
    return w.contents->findChild<QAbstractButton *>(name);
}

QString pdfText(const QString &path)
{
    QPdfDocument pdf;
    // A file that fails to load yields empty text, so the callers' contains checks fail instead of
    // reading a missing document.
    if (pdf.load(path) != QPdfDocument::Error::None)
        return {};
    QString text;
    // Pages are joined with a line break, so words at the end of one page and the start of the
    // next cannot run together into a false match.
    for (int page = 0; page < pdf.pageCount(); ++page)
        text += pdf.getAllText(page).text() + u'\n';
    return text;
}

// The calls of one kind the dialogs were asked.
QList<ScriptedDialogs::Call> callsOf(const Window &w, const QString &kind)
{
    QList<ScriptedDialogs::Call> calls;
    // Keeps the dialogs' order, so first() is the earliest question of that kind.
    for (const ScriptedDialogs::Call &call : std::as_const(w.dialogs->calls)) {
        if (call.kind == kind)
            calls.append(call);
    }
    return calls;
}

void startOnReport(Window &w)
{
    w.start();
    // Toolbar button 2 must land on the page named Body_Report; the tests below click its buttons
    // only after this holds.
    w.contents->clickToolBar(2);
    QCOMPARE(w.contents->currentPage()->objectName(), QStringLiteral("Body_Report"));
}

} // namespace

// Saving the report card as a PDF, exporting the results as CSV and the
// printout's name, from the main window, with the dialogs answered by a script.
class TestReportSaving : public QObject
{
    Q_OBJECT

private slots:
    void buttonsOnReportPage_data();
    void buttonsOnReportPage();
    void savesReport_data();
    void savesReport();
    void keySavesReport();
    void cancelledSaveWritesNothing();
    void failedSaveIsTold_data();
    void failedSaveIsTold();
    void exportsResults();
    void printoutNamedAndHeaded();
};

void TestReportSaving::buttonsOnReportPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // Each row names a report button by object name, with its caption, which must also be its
    // accessible name, and its shortcut, which the tooltip must quote.
    QTest::newRow("pdf") << "cmdSaveReport" << "Save report as PDF" << "Ctrl+Shift+S";
    QTest::newRow("csv") << "cmdExportResults" << "Export results (CSV)" << "Ctrl+Shift+E";
}

void TestReportSaving::buttonsOnReportPage()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, key);
    Window w;
    w.start();
    // Not shown (the report card is not even built) until the card is opened.
    const QAbstractButton *before = button(w, name);
    // Passes either when the button does not exist yet or when it exists but is hidden.
    QVERIFY(!before || !before->isVisibleTo(w.contents.get()));

    w.contents->clickToolBar(2);
    QAbstractButton *control = button(w, name);
    QVERIFY(control);
    QVERIFY(control->isVisibleTo(w.contents.get()));
    QCOMPARE(control->text(), text);
    QCOMPARE(control->accessibleName(), text);
    QVERIFY(control->toolTip().contains(key));
    QCOMPARE(control->shortcut(), QKeySequence(key));
    // TabFocus is tested as one bit of the policy, so StrongFocus passes as well.
    QVERIFY(control->focusPolicy() & Qt::TabFocus);
    // Within the report page, over whichever section is open.
    for (int section = 1; section <= 3; ++section) {
        // Sections 1 to 3 are switched in turn; the button must stay inside the page's rectangle
        // and visible whichever section is shown.
        w.contents->findChild<ReportCard *>()->setReportPos(section);
        const QRect page = w.contents->currentPage()->rect();
        QVERIFY(page.contains(control->geometry()));
        QVERIFY(control->isVisibleTo(w.contents.get()));
    }
    // Reached with Tab after the section bars: save, then export.
    w.contents->activateWindow();
    // Keyboard focus only moves within an active window, so the test waits for activation before
    // putting focus on the third section bar.
    QVERIFY(QTest::qWaitForWindowActive(w.contents.get()));
    QWidget *bar = w.contents->findChild<QWidget *>(QStringLiteral("lblRCBar3"));
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Tab);
    // One Tab from the last bar reaches the save button; the export button takes a second Tab from
    // wherever focus went.
    if (name == u"cmdExportResults")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control);
}

void TestReportSaving::savesReport_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("offered");
    QTest::newRow("no pupil yet") << "" << "English report.pdf";
    QTest::newRow("pupil") << "Ann Example" << "Ann Example - English report.pdf";
}

void TestReportSaving::savesReport()
{
    QFETCH(QString, pupil);
    QFETCH(QString, offered);
    Window w;
    // Ten slots, index 0 the first paper of the first topic and index 5 the first paper of the
    // second. That gives two papers with a first score, which fits the expected 2 / 10. The scores
    // 80 and 72.5 average 76.25, against the expected 76.2%.
    QStringList fse(10), ltm(10), cdd(10);
    fse[0] = QStringLiteral("80");
    fse[5] = QStringLiteral("72.5");
    ltm[5] = QStringLiteral("0:7:35");
    cdd[5] = QStringLiteral("11/12/2026");
    writeMarks(w.dir.path(), 1, fse, {}, ltm, cdd);
    writeTrend(w.dir.path(), 1, QStringLiteral("#TRD#>80>72.5"));
    startOnReport(w);
    w.contents->setPupilName(pupil);
    const QString path = w.dir.filePath(QStringLiteral("kept.pdf"));
    // The one scripted answer for the next save dialog; the PDF must appear at this path.
    w.dialogs->savePaths = {path};

    button(w, QStringLiteral("cmdSaveReport"))->click();

    const QList<ScriptedDialogs::Call> asked = callsOf(w, QStringLiteral("save"));
    QCOMPARE(asked.size(), 1);
    // The save call's message holds the suggested path; its file name gains the pupil's name and a
    // dash only when a name is set, as the two data rows show.
    QCOMPARE(QFileInfo(asked.first().message).fileName(), offered);
    // No tell call means no failure message was shown.
    QVERIFY(callsOf(w, QStringLiteral("tell")).isEmpty());
    const QString text = pdfText(path);
    for (const QString &expected : {QStringLiteral("Fixture Course"), QStringLiteral("English"),
                                    QStringLiteral("Grammar"), QStringLiteral("Mock Examination"),
                                    QStringLiteral("76.2%"), QStringLiteral("2 / 10"), QStringLiteral("0:7:35"),
                                    QStringLiteral("Page 1 of ")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
    // The Pupil label must appear in the PDF exactly when a name was set.
    QCOMPARE(text.contains(QStringLiteral("Pupil")), !pupil.isEmpty());
    if (!pupil.isEmpty())
        QVERIFY(text.contains(pupil));
    // Saving must leave the window on the report page.
    QCOMPARE(w.contents->currentPage()->objectName(), QStringLiteral("Body_Report"));
}

void TestReportSaving::keySavesReport()
{
    Window w;
    startOnReport(w);
    w.contents->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.contents.get()));
    const QString path = w.dir.filePath(QStringLiteral("by key.pdf"));
    w.dialogs->savePaths = {path};

    QWidget *focused = QApplication::focusWidget();
    // The key goes to the focused widget, or to the window itself when nothing has focus.
    QTest::keyClick(focused ? focused : w.contents.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

    // A button's key shows it pressed for a moment, then clicks it.
    QTRY_COMPARE(callsOf(w, QStringLiteral("save")).size(), 1);
    QVERIFY(QFile::exists(path));
}

void TestReportSaving::cancelledSaveWritesNothing()
{
    Window w;
    startOnReport(w);
    // Snapshot of the folder's files before clicking; with no path scripted, the two save dialogs
    // stand for cancelled ones.
    const QStringList before = QDir(w.dir.path()).entryList(QDir::Files);

    button(w, QStringLiteral("cmdSaveReport"))->click();
    button(w, QStringLiteral("cmdExportResults"))->click();

    QCOMPARE(callsOf(w, QStringLiteral("save")).size(), 2);
    // Exactly two calls in all: the two save dialogs, with no message after either.
    QCOMPARE(w.dialogs->calls.size(), 2);
    QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files), before);
}

void TestReportSaving::failedSaveIsTold_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("pdf") << "cmdSaveReport" << "Your report was not saved.";
    QTest::newRow("csv") << "cmdExportResults" << "Your results were not exported.";
}

void TestReportSaving::failedSaveIsTold()
{
    QFETCH(QString, control);
    QFETCH(QString, sentence);
    Window w;
    startOnReport(w);
    // The path lies in a folder that does not exist, so writing must fail for both the PDF and the
    // CSV.
    w.dialogs->savePaths = {w.dir.filePath(QStringLiteral("no such folder/file"))};

    button(w, control)->click();

    const QList<ScriptedDialogs::Call> told = callsOf(w, QStringLiteral("tell"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().message.startsWith(sentence), qPrintable(told.first().message));
    // The reason follows.
    QVERIFY(told.first().message.size() > sentence.size() + 1);
}

void TestReportSaving::exportsResults()
{
    Window w;
    // Index 2 is the third paper of the first topic, Grammar, so its row is expected to read
    // English,Grammar,3,50 followed by the remaining columns.
    QStringList fse(10);
    fse[2] = QStringLiteral("50");
    writeMarks(w.dir.path(), 1, fse);
    w.start();
    w.contents->setPupilName(QStringLiteral("Ann"));
    w.contents->clickToolBar(2);
    const QString path = w.dir.filePath(QStringLiteral("results.csv"));
    w.dialogs->savePaths = {path};

    button(w, QStringLiteral("cmdExportResults"))->click();

    const QList<ScriptedDialogs::Call> asked = callsOf(w, QStringLiteral("save"));
    QCOMPARE(asked.size(), 1);
    // Unlike the PDF, whose suggested name carries the subject, the CSV name carries the pupil and
    // the course.
    QCOMPARE(QFileInfo(asked.first().message).fileName(), QStringLiteral("Ann - Fixture Course results.csv"));
    const QByteArray csv = fileBytes(path);
    // The export must start with the UTF-8 byte order mark, and its CR LF count is 1 + 10 + 5 =
    // 16.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    // The heading and a row per paper of both subjects.
    QCOMPARE(csv.count("\r\n"), 1 + 10 + 5);
    QVERIFY(csv.contains("English,Grammar,3,50,"));
}

void TestReportSaving::printoutNamedAndHeaded()
{
    Window w;
    w.start();
    w.contents->setPupilName(QStringLiteral("Ann"));
    const QString path = w.dir.filePath(QStringLiteral("printed.pdf"));
    // Printing goes to this PDF file, and the single true answer accepts the print dialog that
    // toolbar button 3 opens.
    w.dialogs->printToFile = path;
    w.dialogs->answers = {true};

    w.contents->clickToolBar(3);

    // The printer's document name joins the pupil's name and the subject with a dash.
    QCOMPARE(w.contents->printer().docName(), QStringLiteral("Ann - English results"));
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Ann, English")));
    QVERIFY(text.contains(QStringLiteral("Printed ")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
}

QTEST_MAIN(TestReportSaving)
#include "tst_reportsaving.moc"
