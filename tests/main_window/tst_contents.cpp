/*
 * Each test builds a fresh Window from the fixture header: a temporary data folder, scripted
 * dialogs that record each call's kind, title and message, and a pointer position the test sets by
 * hand. Progress files written before start() are what start-up reads. Checks use Contents'
 * accessors and child widgets found by object name through control(). startActive prepares marks
 * and activates the window for the keyboard tests. focusCycle walks the Tab stops. Practice
 * windows are replaced by three hooks (open, close all, prepare), so every hand-over can be
 * observed without opening a real window.
 */
#include "coursefixture.h"

#include "main_window/homepage.h"
#include "main_window/resultsprintout.h"
#include "main_window/trashpage.h"
#include "main_window/trendplot.h"
#include "progress/progressjournal.h"
#include "skin/accessiblerole.h"
#include "skin/buttonticker.h"
#include "skin/clickablelabel.h"
#include "skin/imagebutton.h"
#include "skin/picturebox.h"
#include "skin/skinframe.h"

#include "skin/picturecache.h"

#include <QAccessible>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

using namespace CourseFixture;

// The main window on the fixture course: start-up, tabs and toolbar, the home
// page's scores and buttons, the hand-over to a practice window, erasing past
// results, the web link and a course without subjects; its keyboard (focus,
// Tab order, keys) and what a screen reader is told about each control.
class TestContents : public QObject
{
    Q_OBJECT

private slots:
    void startUp();
    void tabRow();
    void toolBarRoles_data();
    void toolBarRoles();
    void pageSwitch_data();
    void pageSwitch();
    void tabClickShowsSubjectHome();
    void homePageScores_data();
    void homePageScores();
    void hostileScoresShowAsNoScore_data();
    void hostileScoresShowAsNoScore();
    void openPaper();
    void approachingAPaperPrepares();
    void refreshKeepsTopic();
    void closeProgram();
    void trashFlow();
    void eraseClosesPracticeWindowFirst();
    void aFailedEraseErasesNothingAndSaysWhy_data();
    void aFailedEraseErasesNothingAndSaysWhy();
    void anEraseCutShortIsFinishedAndToldAtTheNextStart();
    void brokenFilesNamedInOneNotice_data();
    void brokenFilesNamedInOneNotice();
    void webLink_data();
    void webLink();
    void aSubjectWhosePapersCannotOpenSaysWhy_data();
    void aSubjectWhosePapersCannotOpenSaysWhy();
    void firstSubjectAbsent();
    void noSubjects();
    void picturesFollowPointer();
    void focusAtStartUp();
    void topicKeys_data();
    void topicKeys();
    void shortcuts_data();
    void shortcuts();
    void keysListed();
    void tabOrder_data();
    void tabOrder();
    void focusFollowsThePage();
    void accessibility_data();
    void accessibility();
    void everyFocusStopNamed_data();
    void everyFocusStopNamed();

private:
    // A started window with a marked paper 1 (72.5, then 80) and paper 2
    // (99.5), active, so that its keys work.
    static void startActive(Window &w);
    // Records the object name of each widget that Tab reaches, starting at from. It stops when the
    // focus is lost or comes back to from, or after 40 presses, which bounds a chain that never
    // closes.
    static QStringList focusCycle(QWidget *from);
    template<typename T = QWidget>
    static T *control(Window &w, const QString &name)
    {
        // findChild searches all descendants. On a miss the warning names the control, and the
        // null pointer is returned to the caller.
        T *found = w.contents->findChild<T *>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
};

void TestContents::startUp()
{
    Window w;
    w.start();
    Contents &c = *w.contents;

    QCOMPARE(c.windowTitle(), QStringLiteral("Fixture Course"));
    QCOMPARE(c.frame()->title(), QStringLiteral("Fixture Course"));
    QCOMPARE(c.lblCOD(), QStringLiteral("FX"));
    QVERIFY(c.windowFlags() & Qt::FramelessWindowHint);
    // The mask leaves out the top-left pixel but keeps (0, 491), the bottom row of the 492-pixel
    // height.
    QCOMPARE(c.size(), QSize(405, 492));
    QVERIFY(!c.mask().contains(QPoint(0, 0)));
    QVERIFY(c.mask().contains(QPoint(0, 491)));
    QVERIFY(c.ticker()->isActive());

    // Every position starts at 1: first tab, first toolbar slot, first report section, subject 1,
    // and TopicCount 1, the first paper of topic 1.
    QCOMPARE(c.txtTabPos(), 1);
    QCOMPARE(c.txtToolBarPos(), 1);
    QCOMPARE(c.txtReportPos(), 1);
    QCOMPARE(c.LChose(), 1);
    QCOMPARE(c.TopicCount(), 1);
    // English has two topics of five papers each, so 10 papers.
    QCOMPARE(c.TtPapersCon(), 10);
    QVERIFY(!c.RefreshLog());
    QCOMPARE(c.currentPage()->objectName(), QStringLiteral("Body_Home"));
    QCOMPARE(c.SubH1(), QStringLiteral("Grammar"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("Topic1"))->text(), QStringLiteral("Grammar"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("Topic2"))->text(), QStringLiteral("Mock Examination"));
    QVERIFY(control(w, QStringLiteral("Topic2"))->isVisible());
    QVERIFY(!control(w, QStringLiteral("Topic3"))->isVisible());
    QVERIFY(!control(w, QStringLiteral("Bullet3"))->isVisible());

    const QDir data(w.dir.path());
    // After start-up there is no temptext30000.txt in the data folder, and the Graphics folder has
    // been installed.
    QVERIFY(!data.exists(QStringLiteral("temptext30000.txt")));
    QVERIFY(data.exists(QStringLiteral("Graphics")));
    // A fresh data folder gets each subject's progress files written from their templates, byte
    // for byte.
    for (int subject : {1, 2}) {
        for (ProgressFile file : ProgressFiles::all())
            QCOMPARE(fileBytes(path(w.dir.path(), file, subject)), templateBytes(file, subject));
    }
    QVERIFY(w.dialogs->calls.isEmpty());

    // The About page, opened from the Help tab, names the course and the
    // system it runs on, never another.
    c.clickTab(Contents::HelpTab);
    QCOMPARE(control<QLabel>(w, QStringLiteral("ProgramName"))->text(), QStringLiteral("Fixture Course"));
    const QString platform = control<QLabel>(w, QStringLiteral("lblPlatform"))->text();
    // The label must begin with "For ", say something after it, and never name Windows.
    QVERIFY2(platform.startsWith(u"For "_qs) && platform.size() > 4 && !platform.contains(u"Windows"_qs),
             qPrintable(platform));
}

void TestContents::tabRow()
{
    Window w;
    w.start();
    auto *english = control<ImageButton>(w, QStringLiteral("Tab01"));
    auto *maths = control<ImageButton>(w, QStringLiteral("Tab02"));
    auto *third = control<ImageButton>(w, QStringLiteral("Tab03"));
    auto *help = control<ImageButton>(w, QStringLiteral("Tab04"));

    QCOMPARE(english->caption()->text(), QStringLiteral("English"));
    QCOMPARE(english->hint(), QStringLiteral("Load English Module"));
    QCOMPARE(english->caption()->toolTip(), QStringLiteral("Load English Module (Ctrl+1)"));
    QCOMPARE(maths->hint(), QStringLiteral("Load Maths Module"));
    QCOMPARE(help->caption()->text(), QStringLiteral("Help"));
    QCOMPARE(help->hint(), QStringLiteral("Help"));

    // Neighbouring tabs overlap by 4 pixels; Help stands where the third subject would.
    QCOMPARE(english->x(), 2);
    // The tabs stand at x = 2, 77 and 152, a step of 75.
    QCOMPARE(maths->x(), 2 + 75);
    QVERIFY(!third->isVisible());
    // The absent third subject's tab is both hidden and placed wholly left of x = 0.
    QVERIFY(third->geometry().right() < 0);
    QCOMPARE(help->x(), 2 + 75 + 75);

    // The selected tab stands higher than the others.
    QVERIFY(english->y() < maths->y());
    // The selected tab uses the front picture and the others the back picture.
    QCOMPARE(english->pictures().off, QStringLiteral("tabs_front_off.bmp"));
    QCOMPARE(maths->pictures().off, QStringLiteral("tabs_back_off.bmp"));
}

void TestContents::toolBarRoles_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("picture");

    QTest::newRow("subject_home") << 1 << 1 << "Home" << "Load Home page" << "home";
    QTest::newRow("subject_report") << 1 << 2 << "Report" << "Load Report card" << "report";
    QTest::newRow("subject_print") << 2 << 3 << "Print" << "Print results" << "print";
    QTest::newRow("subject_close") << 2 << 4 << "Close" << "Close program" << "close";
    QTest::newRow("help_about") << 4 << 1 << "About" << "About Quorvale" << "about";
    QTest::newRow("help_trash") << 4 << 2 << "Trash" << "Trash past results" << "trash";
    // The Help tab leaves slot 3 without a role, so this row expects a hidden button and nothing
    // more.
    QTest::newRow("help_slot_three_unused") << 4 << 3 << "" << "" << "";
    QTest::newRow("help_setup") << 4 << 4 << "Setup" << "Printer Setup" << "setup";
}

void TestContents::toolBarRoles()
{
    QFETCH(int, tab);
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, picture);

    Window w;
    w.start();
    w.contents->clickTab(tab);
    // Buttons and their labels are found by the slot-numbered names ToolBar0N and lblTB0N, and
    // each label must be its button's caption.
    auto *button = control<ImageButton>(w, QStringLiteral("ToolBar0%1").arg(slot));
    ClickableLabel *label = control<ClickableLabel>(w, QStringLiteral("lblTB0%1").arg(slot));
    QCOMPARE(label, button->caption());
    QCOMPARE(button->isVisible(), !caption.isEmpty());
    if (caption.isEmpty())
        return;
    QCOMPARE(label->text(), caption);
    QCOMPARE(button->hint(), hint);
    QCOMPARE(button->accessibleName(), hint);
    QVERIFY(button->toolTip().startsWith(hint));
    QCOMPARE(label->toolTip(), button->toolTip());
    // Pictures follow the pattern <name>_off, _on and _pressed, with the fourth picture left
    // empty.
    const ButtonPictures expected{picture + QStringLiteral("_off.bmp"), picture + QStringLiteral("_on.bmp"),
                                  picture + QStringLiteral("_pressed.bmp"), {}};
    QVERIFY(button->pictures() == expected);
}

void TestContents::pageSwitch_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("dialogs");

    QTest::newRow("home") << 1 << 1 << "Body_Home" << QStringList();
    QTest::newRow("report") << 1 << 2 << "Body_Report" << QStringList();
    // The print dialog is cancelled here, which needs no message.
    QTest::newRow("print_keeps_page") << 1 << 3 << "Body_Home" << QStringList{"print"};
    QTest::newRow("about") << 4 << 1 << "Body_About" << QStringList();
    QTest::newRow("trash") << 4 << 2 << "Body_Trash" << QStringList();
    // The unused slot changes no page, yet txtToolBarPos still becomes 3, as checked below for
    // every row.
    QTest::newRow("unused_slot_does_nothing") << 4 << 3 << "Body_About" << QStringList();
    QTest::newRow("setup_keeps_page") << 4 << 4 << "Body_About" << QStringList{"setup"};
}

void TestContents::pageSwitch()
{
    QFETCH(int, tab);
    QFETCH(int, slot);
    QFETCH(QString, page);
    QFETCH(QStringList, dialogs);

    Window w;
    w.start();
    w.contents->clickTab(tab);
    control<ImageButton>(w, QStringLiteral("ToolBar0%1").arg(slot))->click();
    QCOMPARE(w.contents->txtToolBarPos(), slot);
    QCOMPARE(w.contents->currentPage()->objectName(), page);
    QVERIFY(w.contents->currentPage()->isVisible());
    // Only the page in front is shown; a page not opened yet is not built.
    for (const QString other : {"Body_Home", "Body_Report", "Body_About", "Body_Trash"}) {
        // A page never opened has no widget yet; a null result counts as not shown.
        const QWidget *shown = w.contents->findChild<QWidget *>(other);
        if (other != page)
            QVERIFY2(!shown || !shown->isVisible(), qPrintable(other));
    }
    QStringList asked;
    for (const ScriptedDialogs::Call &call : w.dialogs->calls)
        asked.append(call.kind);
    QCOMPARE(asked, dialogs);
}

void TestContents::tabClickShowsSubjectHome()
{
    Window w;
    w.start();
    w.contents->clickToolBar(2);
    // Report section 3 is chosen first, so the tab click can be seen resetting it to 1.
    control<ClickableLabel>(w, QStringLiteral("lblRCBar3"))->clicked();
    QCOMPARE(w.contents->txtReportPos(), 3);

    // A click on the tab's caption is a click on the tab.
    QTest::mouseClick(control<ImageButton>(w, QStringLiteral("Tab02"))->caption(), Qt::LeftButton, {},
                      QPoint(5, 5));
    QCOMPARE(w.contents->txtTabPos(), 2);
    QCOMPARE(w.contents->LChose(), 2);
    QCOMPARE(w.contents->txtToolBarPos(), 1);
    QCOMPARE(w.contents->txtReportPos(), 1);
    QCOMPARE(w.contents->currentPage()->objectName(), QStringLiteral("Body_Home"));
    // Maths has one topic of five papers, so the second topic entry is hidden.
    QCOMPARE(w.contents->TtPapersCon(), 5);
    QCOMPARE(control<QLabel>(w, QStringLiteral("Topic1"))->text(), QStringLiteral("Numbers"));
    QVERIFY(!control(w, QStringLiteral("Topic2"))->isVisible());
    QCOMPARE(w.contents->SubH1(), QStringLiteral("Numbers"));
}

void TestContents::homePageScores_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("firstShown");
    QTest::addColumn<QString>("secondShown");
    QTest::addColumn<bool>("tryAgain");

    QTest::newRow("never_marked") << "" << "" << "" << "" << false;
    QTest::newRow("first_score_no_second") << "72.5" << "" << "72.5%" << "" << true;
    // A second attempt is offered up to a first score of 99: 99 offers it, while 99.1 and above
    // withdraw it.
    QTest::newRow("exactly_99_offers_second_attempt") << "99" << "" << "99%" << "" << true;
    QTest::newRow("99.1_withdraws_it") << "99.1" << "" << "99.1%" << "" << false;
    QTest::newRow("99.5_withdraws_it") << "99.5" << "" << "99.5%" << "" << false;
    QTest::newRow("100_withdraws_it") << "100" << "" << "100%" << "" << false;
    QTest::newRow("zero") << "0" << "" << "0%" << "" << true;
    // Once a second score exists, the Try again button stays even for a first score that would
    // offer it anyway.
    QTest::newRow("second_marked_keeps_button") << "60" << "80" << "60%" << "80%" << true;
}

void TestContents::homePageScores()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, firstShown);
    QFETCH(QString, secondShown);
    QFETCH(bool, tryAgain);

    // Paper 3 of topic 2 is PaperIndex 8.
    Window w;
    // One entry per English paper. Index 7 is paper 8, which is topic 2's third paper: 5 + 3 = 8.
    QStringList fse(10), sse(10);
    fse[7] = first;
    sse[7] = second;
    writeMarks(w.dir.path(), 1, fse, sse);
    w.start();
    // Topic 2 shows papers 6 to 10 as rows 1 to 5, so the MSA3, MSB3 and P3b controls belong to
    // paper 8.
    QTest::mouseClick(control(w, QStringLiteral("Topic2")), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w.contents->TopicCount(), 6);

    QCOMPARE(control<QLabel>(w, QStringLiteral("MSA3"))->text(), firstShown);
    QCOMPARE(control<QLabel>(w, QStringLiteral("MSB3"))->text(), secondShown);
    QVERIFY(control(w, QStringLiteral("P3a"))->isVisible());
    QCOMPARE(control(w, QStringLiteral("P3b"))->isVisible(), tryAgain);
    // The hint is set whether or not the button is shown.
    QCOMPARE(control<ImageButton>(w, QStringLiteral("P3b"))->hint(), QStringLiteral("Try paper 3 again"));
    // The other papers of the topic are untouched.
    QCOMPARE(control<QLabel>(w, QStringLiteral("MSA2"))->text(), QString());
    QVERIFY(!control(w, QStringLiteral("P2b"))->isVisible());
}

// Scores no marking writes, put in the files by hand or by a fault, are no
// scores: not on the home page (and no Try again for them), not in the report
// card's figures or trend, not on the printout.
void TestContents::hostileScoresShowAsNoScore_data()
{
    QTest::addColumn<QString>("value");
    // No value passes: words, exponent forms even of 10, non-finite values, negatives, scores
    // above 100, leading spaces, a percent sign and hex.
    for (const char *value : {"abc", "1e308", "NaN", "inf", "-5", "101", "1e1", " 85", "85%", "0x10"})
        QTest::newRow(value) << QString::fromLatin1(value);
}

void TestContents::hostileScoresShowAsNoScore()
{
    QFETCH(QString, value);

    // Paper 1 holds the value in both attempts; paper 2 a true score.
    Window w;
    // Paper 1's two attempts both hold the value; paper 2's first attempt is 50.
    writeMarks(w.dir.path(), 1, {value, QStringLiteral("50")}, {value});
    // The trend line has its header and then values separated by '>', so the plot should keep only
    // the 50.
    writeTrend(w.dir.path(), 1, QStringLiteral("#TRD#>") + value + QStringLiteral(">50"));
    w.start();
    Contents &c = *w.contents;

    QCOMPARE(control<QLabel>(w, QStringLiteral("MSA1"))->text(), QString());
    QCOMPARE(control<QLabel>(w, QStringLiteral("MSB1"))->text(), QString());
    QVERIFY(!control(w, QStringLiteral("P1b"))->isVisible());
    QCOMPARE(control<QLabel>(w, QStringLiteral("MSA2"))->text(), QStringLiteral("50%"));
    QVERIFY(control(w, QStringLiteral("P2b"))->isVisible());

    c.clickToolBar(2);
    QCOMPARE(control<QLabel>(w, QStringLiteral("OScore1"))->text(), QStringLiteral("50%"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("OScore2"))->text(), QStringLiteral("-"));
    // Only paper 2's score counts, so one of ten papers is complete.
    QCOMPARE(control<QLabel>(w, QStringLiteral("PCNum"))->text(), QStringLiteral("1 / 10"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("TMark1A"))->text(), QStringLiteral("50%"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("TMark1B"))->text(), QString());
    QCOMPARE(control<TrendPlot>(w, QStringLiteral("RC3TrendPlot"))->values(), QList<double>{50});

    // The printout is built straight from the marks the window holds. In the Paper 1 line, columns
    // 3 and 7 carry only the percent sign, with no number.
    const QList<PrintLine> printout = resultsPrintout(c.course().courseName, 2, c.course().subject(1).topicNames,
                                                      c.marks().fse, c.marks().ltm, c.marks().cdd, c.marks().sse);
    const auto paperLine = std::find_if(printout.cbegin(), printout.cend(), [](const PrintLine &line) {
        return line.size() > 1 && line.at(1).text == QStringLiteral("Paper 1");
    });
    QVERIFY(paperLine != printout.cend());
    QCOMPARE(paperLine->at(3).text, QStringLiteral("%"));
    QCOMPARE(paperLine->at(7).text, QStringLiteral("%"));
}

void TestContents::openPaper()
{
    Window w;
    w.start();
    QStringList events;
    QList<PaperHandOver> opened;
    // The hooks are, in order: open a paper, close all practice windows (returning whether they
    // closed), and prepare.
    w.contents->setPracticeWindows({[&](const PaperHandOver &paper) {
                                        events.append(QStringLiteral("open"));
                                        opened.append(paper);
                                    },
                                    [&](Closing) {
                                        events.append(QStringLiteral("closeAll"));
                                        return true;
                                    },
                                    {}});

    w.contents->selectTopic(2);
    control<ImageButton>(w, QStringLiteral("P3a"))->click();
    // Any practice window is closed before the new paper is handed over.
    QCOMPARE(events, (QStringList{"closeAll", "open"}));
    QCOMPARE(w.contents->TopicCount(), 6);
    // Topic 2's P3a is paper 8 of the subject, id 100 + 8 = 108.
    QCOMPARE(w.contents->PaperNum(), 108);
    QCOMPARE(w.contents->TakeNum(), 1);
    const PaperHandOver paper = opened.value(0);
    QCOMPARE(paper.subject, 1);
    QCOMPARE(paper.courseCode, QStringLiteral("FX"));
    QCOMPARE(paper.paperNum, 108);
    QCOMPARE(paper.takeNum, 1);
    QCOMPARE(paper.topicCount, 6);
    QCOMPARE(paper.topicName, QStringLiteral("Mock Examination"));
    QCOMPARE(paper.paperCount, 10);

    // With topic 2 still selected, 0-based paper 1 is the topic's second paper, id 107.
    w.contents->OpenPaper(1, 2);
    QCOMPARE(opened.value(1).paperNum, 107);
    QCOMPARE(opened.value(1).takeNum, 2);
}

// The pupil coming to a load button (pointer or Tab) is the practice
// windows' cue to get ready; the pointer elsewhere or the window taking the
// focus back is not.
void TestContents::approachingAPaperPrepares()
{
    Window w;
    w.start();
    int prepared = 0;
    w.contents->setPracticeWindows({{}, {}, [&] { ++prepared; }});
    w.contents->selectTopic(1);
    auto *load = control<ImageButton>(w, QStringLiteral("P2a"));
    auto *topic = control(w, QStringLiteral("Topic1"));

    // The ticker samples w.pointer on each tick. Hovering over a topic entry prepares nothing.
    w.pointer = topic->mapToGlobal(QPoint(2, 2));
    w.contents->ticker()->tick();
    QCOMPARE(prepared, 0);
    w.pointer = load->mapToGlobal(QPoint(3, 3));
    w.contents->ticker()->tick();
    // Two ticks over the same load button still prepare only once.
    w.contents->ticker()->tick();
    QCOMPARE(prepared, 1);

    // Focus that arrives because the window became active is not the cue; focus arriving by Tab
    // is.
    QFocusEvent byWindow(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(control(w, QStringLiteral("P1a")), &byWindow);
    QCOMPARE(prepared, 1);
    QFocusEvent byTab(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control(w, QStringLiteral("P1a")), &byTab);
    QCOMPARE(prepared, 2);
}

void TestContents::refreshKeepsTopic()
{
    Window w;
    w.start();
    w.contents->selectTopic(2);

    // A practice window marked paper 2 of topic 2 and closes.
    QStringList fse(10);
    // Index 6 is paper 7, topic 2's second paper, so it shows as MSA2.
    fse[6] = QStringLiteral("85");
    writeMarks(w.dir.path(), 1, fse);
    // RefreshContents rereads the files but keeps the selected topic, and leaves RefreshLog false.
    w.contents->RefreshContents();
    QVERIFY(!w.contents->RefreshLog());
    QCOMPARE(w.contents->TopicCount(), 6);
    QCOMPARE(w.contents->SubH1(), QStringLiteral("Mock Examination"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("MSA2"))->text(), QStringLiteral("85%"));
    QVERIFY(control(w, QStringLiteral("P2b"))->isVisible());

    // "Home" reloads the subject and shows topic 1 again.
    w.contents->clickToolBar(1);
    QCOMPARE(w.contents->TopicCount(), 1);
    QCOMPARE(w.contents->SubH1(), QStringLiteral("Grammar"));
}

void TestContents::closeProgram()
{
    Window w;
    w.start();
    int closed = 0;
    // The close-all hook always returns true, so closing goes ahead without a dialog.
    w.contents->setPracticeWindows({{}, [&](Closing) { return ++closed > 0; }, {}});
    QVERIFY(w.contents->isVisible());
    w.contents->frame()->closeButton()->click();
    QVERIFY(closed >= 1);
    QVERIFY(!w.contents->isVisible());
    QVERIFY(w.dialogs->calls.isEmpty());
}

void TestContents::trashFlow()
{
    Window w;
    QStringList fse(10);
    fse[0] = QStringLiteral("90");
    writeMarks(w.dir.path(), 1, fse);
    writeTrend(w.dir.path(), 1, QStringLiteral("#TRD#>90"));
    w.start();
    // Taken before the erase, so the No step below can be seen to leave the marks file
    // byte-identical.
    const QByteArray marked = fileBytes(path(w.dir.path(), ProgressFile::Marks, 1));

    w.contents->clickTab(4);
    w.contents->clickToolBar(2);
    auto *page = control<TrashPage>(w, QStringLiteral("Body_Trash"));
    const auto shown = [&](const QString &name) { return control(w, name)->isVisible(); };
    QCOMPARE(page->state(), TrashPage::State::Ask);
    QVERIFY(shown("Trashlbl1") && shown("ButTrash"));
    QVERIFY(!shown("Trashlbl2") && !shown("ButTrash_Yes") && !shown("ButTrash_No") && !shown("Trashlbl3"));

    // Clicking the label beside the trash button acts as the button.
    QTest::mouseClick(control(w, QStringLiteral("ButTrashlbl")), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(page->state(), TrashPage::State::Confirm);
    QVERIFY(shown("Trashlbl2") && shown("ButTrash_Yes") && shown("ButTrash_No"));
    QVERIFY(!shown("Trashlbl1") && !shown("ButTrash") && !shown("Trashlbl3"));

    control<ImageButton>(w, QStringLiteral("ButTrash_No"))->click();
    QCOMPARE(page->state(), TrashPage::State::Ask);
    QCOMPARE(fileBytes(path(w.dir.path(), ProgressFile::Marks, 1)), marked);

    control<ImageButton>(w, QStringLiteral("ButTrash"))->click();
    control<ImageButton>(w, QStringLiteral("ButTrash_Yes"))->click();
    QCOMPARE(page->state(), TrashPage::State::Done);
    QVERIFY(shown("Trashlbl3"));
    QVERIFY(!shown("Trashlbl1") && !shown("ButTrash") && !shown("Trashlbl2") && !shown("ButTrash_Yes")
            && !shown("ButTrash_No"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("Trashlbl3"))->text(),
             QStringLiteral("All your past results have been erased."));
    for (int subject : {1, 2}) {
        for (ProgressFile file : ProgressFiles::all())
            QCOMPARE(fileBytes(path(w.dir.path(), file, subject)), templateBytes(file, subject));
    }
    // Erasing resets only the subjects the course has, and creates no file for a third.
    QVERIFY(!QFileInfo::exists(w.dir.filePath(QStringLiteral("marks3FX.txt"))));

    // Back on the home page every paper shows as never attempted.
    w.contents->clickTab(1);
    QCOMPARE(control<QLabel>(w, QStringLiteral("MSA1"))->text(), QString());
    QVERIFY(!control(w, QStringLiteral("P1b"))->isVisible());

    // Opening the page again asks afresh.
    w.contents->clickTab(4);
    w.contents->clickToolBar(2);
    // Reopening the page puts it back to Ask, even though the last erase had finished.
    QCOMPARE(page->state(), TrashPage::State::Ask);
    QVERIFY(!shown("Trashlbl3"));
}

void TestContents::eraseClosesPracticeWindowFirst()
{
    Window w;
    QStringList fse(10);
    fse[0] = QStringLiteral("90");
    writeMarks(w.dir.path(), 1, fse);
    w.start();
    const QString marks = path(w.dir.path(), ProgressFile::Marks, 1);
    QByteArray seenWhenClosing;
    w.contents->setPracticeWindows({{}, [&](Closing) {
                                        // Reads the marks file at the moment practice windows are
                                        // closed. It still holds 90, so closing comes before any
                                        // file is reset.
                                        seenWhenClosing = fileBytes(marks);
                                        return true;
                                    }, {}});

    w.contents->clickTab(4);
    w.contents->clickToolBar(2);
    control<ImageButton>(w, QStringLiteral("ButTrash"))->click();
    control<ImageButton>(w, QStringLiteral("ButTrash_Yes"))->click();
    QVERIFY(seenWhenClosing.contains("90"));
    QCOMPARE(fileBytes(marks), templateBytes(ProgressFile::Marks, 1));
}

// Erasing is all or nothing: when one file cannot be reset, the pupil is told
// that nothing was erased, why, and what to do, and every result stays.
void TestContents::aFailedEraseErasesNothingAndSaysWhy_data()
{
    QTest::addColumn<QString>("entry"); // what stands where the Maths trend file belongs
    QTest::addColumn<QString>("reason");

    QTest::newRow("a folder") << u"folder"_qs << u"trend2FX.txt is a folder, not a file, so it was left alone."_qs;
    QTest::newRow("a link") << u"link"_qs << u"trend2FX.txt is a link to another file, so it was left alone."_qs;
}

void TestContents::aFailedEraseErasesNothingAndSaysWhy()
{
    QFETCH(QString, entry);
    QFETCH(QString, reason);

    Window w;
    QStringList fse(10);
    fse[0] = QStringLiteral("90");
    writeMarks(w.dir.path(), 1, fse);
    writeTrend(w.dir.path(), 1, QStringLiteral("#TRD#>90"));
    w.start();
    const QString trend = path(w.dir.path(), ProgressFile::Trend, 2);
    // The Maths trend file is removed and something that is not a plain file is put where it
    // stands.
    QVERIFY(QFile::remove(trend));
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(u"notes.txt"_qs);
    if (entry == u"folder") {
        // The folder holds a child, so it is not an empty folder.
        QVERIFY(QDir().mkpath(trend + QStringLiteral("/blocked")));
    } else {
        QFile notes(target);
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("a pupil's notes\n") > 0);
        notes.close();
        QVERIFY(QFile::link(target, trend));
    }
    const QByteArray marks = fileBytes(path(w.dir.path(), ProgressFile::Marks, 1));

    w.contents->clickTab(4);
    w.contents->clickToolBar(2);
    control<ImageButton>(w, QStringLiteral("ButTrash"))->click();
    control<ImageButton>(w, QStringLiteral("ButTrash_Yes"))->click();
    const QString outcome = control<QLabel>(w, QStringLiteral("Trashlbl3"))->text();
    QVERIFY2(outcome.startsWith(u"Nothing was erased. "_qs), qPrintable(outcome));
    QVERIFY2(outcome.contains(reason), qPrintable(outcome));
    QVERIFY2(outcome.endsWith(u" Your past results are as they were: try again once that is put right."_qs),
             qPrintable(outcome));
    auto *shownOutcome = control<QLabel>(w, QStringLiteral("Trashlbl3"));
    // The outcome label is tall enough for its wrapped text.
    QVERIFY(shownOutcome->height() >= shownOutcome->heightForWidth(shownOutcome->width()));
    QCOMPARE(fileBytes(path(w.dir.path(), ProgressFile::Marks, 1)), marks);
    // The link's target outside the data folder keeps its content.
    if (entry == u"link")
        QCOMPARE(fileBytes(target), QByteArray("a pupil's notes\n"));

    w.contents->clickTab(1);
    // The home page still shows the English score, so nothing was reset.
    QCOMPARE(control<QLabel>(w, QStringLiteral("MSA1"))->text(), u"90%"_qs);
}

// The program stopped half way through an erase (two files replaced): the
// next start finishes it, says so in one notice, and the home page shows
// the results erased.
void TestContents::anEraseCutShortIsFinishedAndToldAtTheNextStart()
{
    Window w;
    QStringList fse(10);
    fse[0] = QStringLiteral("90");
    writeMarks(w.dir.path(), 1, fse);
    writeTrend(w.dir.path(), 1, QStringLiteral("#TRD#>90"));
    writeMarks(w.dir.path(), 2, {QStringLiteral("45")});
    writeTrend(w.dir.path(), 2, QStringLiteral("#TRD#>45"));
    w.start();

    // The data folder as it stood at that instant.
    Window next;
    // The callback runs on each journal step. Right after the second file is replaced, it copies
    // the whole data folder, hidden files included, into next's folder, leaving a snapshot taken
    // mid-erase.
    ProgressJournal::watchSteps([&](ProgressJournal::Step step, qsizetype replaced) {
        if (step != ProgressJournal::Step::FileReplaced || replaced != 2)
            return;
        const QDir from(w.dir.path());
        for (const QString &name : from.entryList(QDir::Files | QDir::Hidden))
            QFile::copy(from.filePath(name), next.dir.filePath(name));
    });
    w.contents->clickTab(4);
    w.contents->clickToolBar(2);
    control<ImageButton>(w, QStringLiteral("ButTrash"))->click();
    control<ImageButton>(w, QStringLiteral("ButTrash_Yes"))->click();
    // An empty function stops watching, so later steps make no more copies.
    ProgressJournal::watchSteps({});
    // The snapshot holds the journal that the next start reads.
    QVERIFY(!QDir(next.dir.path()).entryList({u"journal*"_qs}).isEmpty());
    int notYetErased = 0;
    for (int subject : {1, 2}) {
        for (ProgressFile file : ProgressFiles::all())
            notYetErased += fileBytes(path(next.dir.path(), file, subject)) != templateBytes(file, subject);
    }
    // At least one file in the snapshot still differs from its template, so the erase was truly
    // unfinished.
    QVERIFY(notYetErased > 0);

    // Starting on the snapshot completes the erase and tells the pupil once.
    next.start();
    QCOMPARE(next.dialogs->calls.size(), 1);
    const QString told = next.dialogs->calls.first().message;
    QVERIFY2(told.contains(u"erasing of your past results was cut short"_qs), qPrintable(told));
    QVERIFY2(told.contains(u"has now been finished"_qs), qPrintable(told));
    QCOMPARE(control<QLabel>(next, QStringLiteral("MSA1"))->text(), QString());
    for (int subject : {1, 2}) {
        for (ProgressFile file : ProgressFiles::all())
            QCOMPARE(fileBytes(path(next.dir.path(), file, subject)), templateBytes(file, subject));
    }
}

// Files found damaged at start-up are named in one notice, each with the
// name its damaged copy is kept under, and the notice comes once.
void TestContents::brokenFilesNamedInOneNotice_data()
{
    QTest::addColumn<QStringList>("broken");
    QTest::newRow("one file") << QStringList{u"marks1FX.txt"_qs};
    QTest::newRow("files of two subjects") << QStringList{u"marks1FX.txt"_qs, u"trend2FX.txt"_qs};
}

void TestContents::brokenFilesNamedInOneNotice()
{
    QFETCH(QStringList, broken);
    Window w;
    for (const QString &name : std::as_const(broken)) {
        QFile file(w.dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Content that start-up cannot read as a progress file.
        file.write("this is not a progress file\r\n");
    }
    w.start();
    QCOMPARE(w.dialogs->calls.size(), 1);
    const ScriptedDialogs::Call call = w.dialogs->calls.first();
    QCOMPARE(call.kind, QStringLiteral("tell"));
    for (const QString &name : std::as_const(broken)) {
        QVERIFY2(call.message.contains(name), qPrintable(call.message));
        // The damaged copy is kept under the base name followed by -damaged-; exactly one copy is
        // expected per broken file.
        const QStringList kept = QDir(w.dir.path()).entryList({QFileInfo(name).completeBaseName() + u"-damaged-*"_qs});
        QCOMPARE(kept.size(), 1);
        QVERIFY2(call.message.contains(kept.first()), qPrintable(call.message));
    }

    // Switching subjects and back does not repeat the notice.
    w.contents->clickTab(2);
    w.contents->clickTab(1);
    QCOMPARE(w.dialogs->calls.size(), 1);
}

void TestContents::webLink_data()
{
    QTest::addColumn<WebLinkResult>("result");
    QTest::addColumn<QStringList>("warning");

    QTest::newRow("opened") << WebLinkResult::Opened << QStringList();
    QTest::newRow("no_browser") << WebLinkResult::NoBrowser
                                << QStringList{"Browser Not Found", "Could not find associated Browser"};
    QTest::newRow("browser_failed") << WebLinkResult::Failed << QStringList{"URL Failed", "Web Page not Opened"};
}

void TestContents::webLink()
{
    QFETCH(WebLinkResult, result);
    QFETCH(QStringList, warning);

    Window w;
    QList<QUrl> asked;
    Services services = w.services();
    // Records the URL and reports the row's result at once, inside the click.
    services.openWebPage = [&](const QUrl &url, const std::function<void(WebLinkResult)> &told) {
        asked.append(url);
        told(result);
    };
    // A new Contents is built with these services in place of the Window's own.
    w.contents = std::make_unique<Contents>(package(), w.dir.path(), services);
    w.contents->start();
    w.contents->clickTab(4);
    auto *link = control<ClickableLabel>(w, QStringLiteral("lbl_QVURL"));
    QCOMPARE(link->toolTip(), QStringLiteral("Go to Quorvale home page"));
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));

    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().isValid());
    QStringList shown;
    for (const ScriptedDialogs::Call &call : w.dialogs->calls)
        shown << call.title << call.message;
    QCOMPARE(shown, warning);
    if (!warning.isEmpty())
        QCOMPARE(w.dialogs->calls.first().kind, QStringLiteral("warn"));
}

// The fixture course with its descriptor's subject names changed.
static void copyCourse(const QTemporaryDir &course, const QString &english, const QString &maths)
{
    for (const QFileInfo &file : QDir(QStringLiteral(QUORVALE_FIXTURE_COURSE)).entryInfoList(QDir::Files))
        QVERIFY(QFile::copy(file.filePath(), course.filePath(file.fileName())));
    // The course descriptor is the file named 30000.
    const QString descriptor = course.filePath(QStringLiteral("30000"));
    QByteArray text = fileBytes(descriptor);
    // The subject-name entries are rewritten as Latin-1. An empty name leaves the subject out, as
    // the tests below rely on.
    text.replace("#LAH#>English", QByteArray("#LAH#>").append(english.toLatin1()));
    text.replace("#LBH#>Maths", QByteArray("#LBH#>").append(maths.toLatin1()));
    QFile file(descriptor);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// A subject one of whose progress files is not a plain file opens none of
// its papers: its home page offers none, says why instead, and offers them
// again once the entry is put right; the other subject is not affected.
void TestContents::aSubjectWhosePapersCannotOpenSaysWhy_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << u"folder"_qs << u"first1FX.txt is a folder, not a file, so it was left alone."_qs;
    QTest::newRow("a link") << u"link"_qs << u"first1FX.txt is a link to another file, so it was left alone."_qs;
}

void TestContents::aSubjectWhosePapersCannotOpenSaysWhy()
{
    QFETCH(QString, entry);
    QFETCH(QString, reason);

    Window w;
    // Subject 1's first-answers file is replaced before start-up by a folder or by a link to a
    // file elsewhere.
    const QString answers = path(w.dir.path(), ProgressFile::FirstAnswers, 1);
    QTemporaryDir elsewhere;
    if (entry == u"folder") {
        QVERIFY(QDir().mkpath(answers));
    } else {
        QFile target(elsewhere.filePath(u"answers.txt"_qs));
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write("not the pupil's\n") > 0);
        target.close();
        QVERIFY(QFile::link(target.fileName(), answers));
    }
    int opened = 0;
    w.start();
    w.contents->setPracticeWindows({[&](const PaperHandOver &) { ++opened; }, {}, {}});
    const auto shown = [&](const QString &name) { return control(w, name)->isVisible(); };
    auto *notice = control<QLabel>(w, u"lblPapersClosed"_qs);
    QVERIFY(shown(u"lblPapersClosed"_qs));
    QVERIFY2(notice->text().contains(reason), qPrintable(notice->text()));
    QVERIFY2(notice->text().contains(u"cannot be opened"_qs), qPrintable(notice->text()));
    QCOMPARE(notice->accessibleName(), notice->text());
    // None of the paper row's controls is shown, from paper 1's buttons to paper 5's load button.
    for (const QString &name : {u"P1a"_qs, u"P1b"_qs, u"LblP1"_qs, u"MSA1"_qs, u"P5a"_qs})
        QVERIFY2(!shown(name), qPrintable(name));
    // Tab reaches the reason, where a screen reader reads it.
    w.contents->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.contents.get()));
    const QStringList cycle = focusCycle(control(w, QStringLiteral("Tab01")));
    QVERIFY2(cycle.contains(u"lblPapersClosed"_qs) && !cycle.contains(u"P1a"_qs), qPrintable(cycle.join(u' ')));
    // The start-up notice said so too.
    QVERIFY(!w.dialogs->calls.isEmpty());
    QVERIFY2(w.dialogs->calls.first().message.contains(reason), qPrintable(w.dialogs->calls.first().message));
    // Even a direct OpenPaper call hands nothing over.
    w.contents->OpenPaper(0, 1);
    QCOMPARE(opened, 0);
    // Nor are its results shown or printed as if there were none.
    for (const auto &[slot, told] : {std::pair{2, u"Your English results cannot be shown. "_qs},
                                     std::pair{3, u"Your English results cannot be printed. "_qs}}) {
        w.dialogs->calls.clear();
        w.contents->clickToolBar(slot);
        QCOMPARE(w.dialogs->calls.size(), 1);
        QCOMPARE(w.dialogs->calls.first().kind, u"tell"_qs);
        const QString message = w.dialogs->calls.first().message;
        QVERIFY2(message.startsWith(told) && message.contains(reason), qPrintable(message));
        QCOMPARE(w.contents->currentPage(), control(w, u"Body_Home"_qs));
    }

    // Maths has no such entry, so its papers are offered.
    w.contents->clickTab(2);
    QVERIFY(!shown(u"lblPapersClosed"_qs));
    QVERIFY(shown(u"P1a"_qs));

    // Put right, the subject's papers are offered again.
    if (entry == u"folder")
        QVERIFY(QDir().rmdir(answers));
    else
        QVERIFY(QFile::remove(answers));
    // The entry is checked again when the subject is loaded, so coming back to English after the
    // fix offers its papers.
    w.contents->clickTab(1);
    QVERIFY(!shown(u"lblPapersClosed"_qs));
    QVERIFY(shown(u"P1a"_qs) && shown(u"LblP1"_qs));
    w.contents->OpenPaper(0, 1);
    QCOMPARE(opened, 1);
    if (entry == u"link")
        QCOMPARE(fileBytes(elsewhere.filePath(u"answers.txt"_qs)), QByteArray("not the pupil's\n"));
}

void TestContents::firstSubjectAbsent()
{
    QTemporaryDir course;
    copyCourse(course, QString(), QStringLiteral("Maths"));
    Window w;
    w.start(CoursePackage::fromFolder(course.path()));

    // With English absent, Maths is chosen at start-up, its tab moves to x = 2 and Help follows at
    // 77.
    QCOMPARE(w.contents->LChose(), 2);
    QCOMPARE(w.contents->txtTabPos(), 2);
    QVERIFY(!control(w, QStringLiteral("Tab01"))->isVisible());
    QCOMPARE(control(w, QStringLiteral("Tab02"))->x(), 2);
    QCOMPARE(control(w, QStringLiteral("Tab04"))->x(), 2 + 75);
    QCOMPARE(w.contents->SubH1(), QStringLiteral("Numbers"));
    // No progress files are written for the absent subject.
    QVERIFY(!QFileInfo::exists(path(w.dir.path(), ProgressFile::Marks, 1)));
    QVERIFY(QFileInfo::exists(path(w.dir.path(), ProgressFile::Marks, 2)));
}

void TestContents::noSubjects()
{
    QTemporaryDir course;
    copyCourse(course, QString(), QString());
    Window w;
    w.start(CoursePackage::fromFolder(course.path()));

    // The page in front is the notice label itself.
    QCOMPARE(w.contents->currentPage()->objectName(), QStringLiteral("lblNoSubjects"));
    QVERIFY(w.contents->currentPage()->isVisible());
    QVERIFY(control<QLabel>(w, QStringLiteral("lblNoSubjects"))->text().contains(QStringLiteral("no subjects")));
    for (const QString tab : {"Tab01", "Tab02", "Tab03"})
        QVERIFY(!control(w, tab)->isVisible());
    QCOMPARE(control(w, QStringLiteral("Tab04"))->x(), 2);
    // Only Help is left, so it is the selected tab, position 4.
    QCOMPARE(w.contents->txtTabPos(), 4);
    // With no subjects, no progress file is written.
    QVERIFY(QDir(w.dir.path()).entryList({QStringLiteral("*.txt")}).isEmpty());

    // The Help tab still works.
    w.contents->clickToolBar(1);
    QCOMPARE(w.contents->currentPage()->objectName(), QStringLiteral("Body_About"));
}

void TestContents::picturesFollowPointer()
{
    Window w;
    w.start();
    auto *report = control<ImageButton>(w, QStringLiteral("ToolBar02"));
    auto *print = control<ImageButton>(w, QStringLiteral("ToolBar03"));
    auto *maths = control<ImageButton>(w, QStringLiteral("Tab02"));
    auto *english = control<ImageButton>(w, QStringLiteral("Tab01"));
    // Moves the pointer over the widget or far off-screen, then ticks once so that the pictures
    // follow.
    const auto tick = [&](QWidget *over) {
        w.pointer = over ? over->mapToGlobal(QPoint(3, 3)) : QPoint(-1000, -1000);
        w.contents->ticker()->tick();
    };

    tick(report);
    QCOMPARE(report->pictureName(), QStringLiteral("report_on.bmp"));
    QCOMPARE(print->pictureName(), QStringLiteral("print_off.bmp"));

    // Held on Report and dragged onto Print: Print shows pressed, Report off.
    QTest::mousePress(report, Qt::LeftButton, {}, QPoint(3, 3));
    // txtPressTrack is true while a press is held.
    QVERIFY(w.contents->txtPressTrack());
    // QTest::mouseMove takes coordinates relative to Report, so Print's point is mapped through
    // global coordinates.
    QTest::mouseMove(report, report->mapFromGlobal(print->mapToGlobal(QPoint(3, 3))));
    tick(print);
    QCOMPARE(print->pictureName(), QStringLiteral("print_pressed.bmp"));
    QCOMPARE(report->pictureName(), QStringLiteral("report_off.bmp"));
    // The press began on Report, so releasing over Print leaves Print lit and opens no print
    // dialog.
    QTest::mouseRelease(report, Qt::LeftButton, {}, report->mapFromGlobal(print->mapToGlobal(QPoint(3, 3))));
    QVERIFY(!w.contents->txtPressTrack());
    QCOMPARE(print->pictureName(), QStringLiteral("print_on.bmp"));
    QVERIFY(w.dialogs->calls.isEmpty());

    tick(maths);
    QCOMPARE(maths->pictureName(), QStringLiteral("tabs_back_on.bmp"));
    tick(english);
    QCOMPARE(english->pictureName(), QStringLiteral("tabs_front_on.bmp"));
    QCOMPARE(maths->pictureName(), QStringLiteral("tabs_back_off.bmp"));

    // Title-bar buttons light up only while the window is active.
    ImageButton *close = w.contents->frame()->closeButton();
    // The inactive look clears ContentsFocus, and the close button then shows its white picture
    // even under the pointer.
    w.contents->frame()->setActiveLook(false);
    QVERIFY(!w.contents->ContentsFocus());
    tick(close);
    QCOMPARE(close->pictureName(), QStringLiteral("prog_white_close.bmp"));
    w.contents->frame()->setActiveLook(true);
    QVERIFY(w.contents->ContentsFocus());
    tick(close);
    QCOMPARE(close->pictureName(), QStringLiteral("prog_blue_close.bmp"));
}

void TestContents::startActive(Window &w)
{
    // Paper 1 has 72.5 and 80, and paper 2 has 99.5 with no second attempt offered. The
    // accessibility and tab-order rows depend on these numbers.
    QStringList fse(10), sse(10);
    fse[0] = QStringLiteral("72.5");
    sse[0] = QStringLiteral("80");
    fse[1] = QStringLiteral("99.5");
    writeMarks(w.dir.path(), 1, fse, sse);
    w.start();
    // No practice windows: a paper button reached by Tab would get the
    // question view ready.
    w.contents->setPracticeWindows({{}, {}, {}});
    // Keys and focus reach the window only once it is active.
    w.contents->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.contents.get()));
}

QStringList TestContents::focusCycle(QWidget *from)
{
    from->setFocus(Qt::OtherFocusReason);
    QStringList names;
    for (int i = 0; i < 40; ++i) {
        QWidget *focused = QApplication::focusWidget();
        // The start widget is recorded once, because the check skips the first pass.
        if (!focused || (i > 0 && focused == from))
            break;
        names.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return names;
}

// The window opens with the focus in the list of topics, never on a
// title-bar button, where a first Return used to minimise it.
void TestContents::focusAtStartUp()
{
    Window w;
    startActive(w);
    QCOMPARE(QApplication::focusWidget(), control(w, QStringLiteral("Topic1")));
    for (ImageButton *button : {w.contents->frame()->minimiseButton(), w.contents->frame()->closeButton()})
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // Return on the selected topic changes nothing: the window stays up and topic 1 stays
    // selected.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!w.contents->isMinimized());
    QCOMPARE(w.contents->TopicCount(), 1);
}

void TestContents::topicKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focusedOn"); // empty: the selected topic's entry
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("focusAfter"); // empty: the newly selected entry

    // English has two topics.
    QTest::newRow("down") << 1 << QString() << int(Qt::Key_Down) << 2 << QString();
    // English's last topic is 2, so Down there keeps it selected.
    QTest::newRow("down_at_the_last_stays") << 2 << QString() << int(Qt::Key_Down) << 2 << QString();
    QTest::newRow("up") << 2 << QString() << int(Qt::Key_Up) << 1 << QString();
    QTest::newRow("up_at_the_first_stays") << 1 << QString() << int(Qt::Key_Up) << 1 << QString();
    QTest::newRow("end") << 1 << QString() << int(Qt::Key_End) << 2 << QString();
    QTest::newRow("home") << 2 << QString() << int(Qt::Key_Home) << 1 << QString();
    // Up and Down work wherever the focus is while the home page is in front;
    // a picture button never sends the focus hunting for a button below it.
    QTest::newRow("down_on_a_paper_button") << 1 << u"P3a"_qs << int(Qt::Key_Down) << 2 << QString();
    QTest::newRow("up_on_a_tab") << 2 << u"Tab01"_qs << int(Qt::Key_Up) << 1 << QString();
    QTest::newRow("down_on_a_toolbar_button") << 1 << u"ToolBar02"_qs << int(Qt::Key_Down) << 2 << QString();
    // Home is a topic key only on a topic entry, so on a paper button it leaves both selection and
    // focus.
    QTest::newRow("home_on_a_paper_button_does_nothing") << 2 << u"P1a"_qs << int(Qt::Key_Home) << 2 << u"P1a"_qs;
}

// The topics are one list: the keys select as a click does, the focus and
// the selected state follow, and only the selected entry is a Tab stop.
void TestContents::topicKeys()
{
    QFETCH(int, from);
    QFETCH(QString, focusedOn);
    QFETCH(int, key);
    QFETCH(int, selected);
    QFETCH(QString, focusAfter);

    Window w;
    startActive(w);
    w.contents->selectTopic(from);
    // The focus goes to the starting topic's entry unless the row names another widget.
    control(w, focusedOn.isEmpty() ? QStringLiteral("Topic%1").arg(from) : focusedOn)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    // TopicCount is the selected topic's first paper: 1 + 5 × (selected − 1), so topic 2 gives 6.
    QCOMPARE(w.contents->TopicCount(), 1 + 5 * (selected - 1));
    QCOMPARE(w.contents->SubH1(), selected == 1 ? QStringLiteral("Grammar") : QStringLiteral("Mock Examination"));
    QWidget *entry = control(w, focusAfter.isEmpty() ? QStringLiteral("Topic%1").arg(selected) : focusAfter);
    QCOMPARE(QApplication::focusWidget(), entry);
    for (int k = 1; k <= 2; ++k) {
        QWidget *topic = control(w, QStringLiteral("Topic%1").arg(k));
        QCOMPARE(isAccessibleSelected(topic), k == selected);
        // Only the selected topic takes Tab focus; the other entries are reached by arrow keys.
        QCOMPARE(bool(topic->focusPolicy() & Qt::TabFocus), k == selected);
    }
}

void TestContents::shortcuts_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("key");
    // A topicAfter of 6 means topic 2 was selected.
    QTest::addColumn<int>("tabAfter");      // 0: the window closed
    QTest::addColumn<int>("topicAfter");    // TopicCount
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("control");   // where the key is shown
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("ctrl2_maths") << 1 << "Ctrl+2" << 2 << 1 << QStringList() << "Tab02"
                                 << "Load Maths Module (Ctrl+2)";
    QTest::newRow("ctrl1_english_from_help") << 4 << "Ctrl+1" << 1 << 1 << QStringList() << "Tab01"
                                             << "Load English Module (Ctrl+1)";
    // There is no third subject, so Ctrl+3 does nothing and no control shows it.
    QTest::newRow("ctrl3_absent_subject_does_nothing") << 1 << "Ctrl+3" << 1 << 1 << QStringList() << "" << "";
    QTest::newRow("down_next_topic") << 1 << "Down" << 1 << 6 << QStringList() << "Topic1"
                                     << "Click to select topic (Up, Down)";
    QTest::newRow("ctrlp_prints") << 1 << "Ctrl+P" << 1 << 1 << QStringList{"print"} << "ToolBar03"
                                  << "Print results (Ctrl+P)";
    QTest::newRow("ctrlp_not_on_help") << 4 << "Ctrl+P" << 4 << 1 << QStringList() << "" << "";
    QTest::newRow("ctrlq_closes") << 1 << "Ctrl+Q" << 0 << 1 << QStringList() << "ToolBar04"
                                  << "Close program (Ctrl+Q)";
    QTest::newRow("ctrlq_closes_from_help") << 4 << "Ctrl+Q" << 0 << 1 << QStringList() << "imgProgClose"
                                            << "Close (Ctrl+Q)";
    QTest::newRow("shiftf1_lists_keys") << 1 << "Shift+F1" << 1 << 1 << QStringList{"keys"} << "" << "";
    QTest::newRow("f1_opens_the_guide") << 1 << "F1" << 1 << 1 << QStringList{"help"} << "" << "";
}

void TestContents::shortcuts()
{
    QFETCH(int, tab);
    QFETCH(QString, key);
    QFETCH(int, tabAfter);
    QFETCH(int, topicAfter);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, control);
    QFETCH(QString, toolTip);

    Window w;
    startActive(w);
    w.contents->clickTab(tab);
    if (!control.isEmpty()) {
        // this-> is needed because the QString named control hides the member function.
        QCOMPARE(this->control(w, control)->toolTip(), toolTip);
        // The accessible name stays plain.
        QVERIFY(!QAccessible::queryAccessibleInterface(this->control(w, control))
                     ->text(QAccessible::Name)
                     .contains(key));
    }
    // The keys go to the focused widget, as a pupil's keys would.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));

    // Ctrl+Q hides the window, so tab and topic are checked only when the window stays.
    QCOMPARE(w.contents->isVisible(), tabAfter != 0);
    if (tabAfter != 0) {
        QCOMPARE(w.contents->txtTabPos(), tabAfter);
        QCOMPARE(w.contents->TopicCount(), topicAfter);
    }
    QStringList asked;
    for (const ScriptedDialogs::Call &call : w.dialogs->calls)
        asked.append(call.kind);
    QCOMPARE(asked, dialogs);
}

// Shift+F1 lists the window's keys, present subjects only, in the pop-up's
// skin; Escape closes the list.
void TestContents::keysListed()
{
    Window w;
    startActive(w);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(w.dialogs->calls.size(), 1);
    const ScriptedDialogs::Call call = w.dialogs->calls.first();
    QCOMPARE(call.title, QStringLiteral("Keys"));
    const QStringList lines = call.message.split(u'\n');
    for (const QString line : {"Ctrl+1: English tab", "Ctrl+2: Maths tab", "Ctrl+P: Print results",
                               "Ctrl+Q: Close the program", "F1: Help", "Shift+F1: This list of keys"})
        QVERIFY2(lines.contains(line), qPrintable(call.message));
    QVERIFY(call.message.contains(QStringLiteral("Up, Down")));
    // The list leaves out the absent third subject.
    QVERIFY(!call.message.contains(QStringLiteral("Ctrl+3")));

    // The real list, through the program's own dialogs.
    Window real;
    Services services = real.services();
    // Real pop-up dialogs with their picture cache replace the scripted ones.
    auto pictures = std::make_shared<PictureCache>(real.dir.path());
    services.dialogs = std::make_shared<PopUpDialogs>(pictures, services.pointer);
    real.contents = std::make_unique<Contents>(package(), real.dir.path(), services);
    real.contents->start();
    real.contents->setPracticeWindows({{}, {}, {}});
    real.contents->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(real.contents.get()));
    QStringList shown;
    QString focusedName;
    // The list is modal: look at it from the event loop it runs.
    QTimer watcher;
    watcher.setInterval(0);
    connect(&watcher, &QTimer::timeout, this, [&] {
        QWidget *list = QApplication::activeModalWidget();
        if (!list || !list->isActiveWindow())
            return;
        watcher.stop();
        focusedName = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        for (const QLabel *label : list->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lbl(Key|Action)"))))
            shown.append(label->text());
        QTest::keyClick(list, Qt::Key_Escape);
    });
    watcher.start();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    // Escape closed the list, and no modal widget is left.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(focusedName, QStringLiteral("But1"));
    QVERIFY(shown.contains(QStringLiteral("Ctrl+2")));
    QVERIFY(shown.contains(QStringLiteral("Maths tab")));
}

void TestContents::tabOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("order");

    // Tab03 is absent. On Help the bar skips ToolBar03, whose slot is unused.
    const QStringList subjectBar = {"Tab01", "Tab02", "Tab04", "ToolBar01", "ToolBar02", "ToolBar03", "ToolBar04"};
    const QStringList helpBar = {"Tab01", "Tab02", "Tab04", "ToolBar01", "ToolBar02", "ToolBar04"};
    // Paper 1 is marked (try again offered), paper 2 scored 99.5 (not offered).
    QTest::newRow("home") << 1 << 1
                          << subjectBar + QStringList{"Topic1", "P1a", "P1b", "P2a", "P3a", "P4a", "P5a"};
    QTest::newRow("report") << 1 << 2
                            << subjectBar + QStringList{"lblRCBar1", "lblRCBar2", "lblRCBar3", "cmdSaveReport",
                                                        "cmdExportResults"};
    QTest::newRow("about") << 4 << 1 << helpBar + QStringList{"lbl_QVURL", "lblHelp"};
    QTest::newRow("trash") << 4 << 2 << helpBar + QStringList{"ButTrash"};
}

void TestContents::tabOrder()
{
    QFETCH(int, tab);
    QFETCH(int, slot);
    QFETCH(QStringList, order);

    Window w;
    startActive(w);
    w.contents->clickTab(tab);
    w.contents->clickToolBar(slot);
    QCOMPARE(focusCycle(control(w, QStringLiteral("Tab01"))), order);
}

// The focus never stays behind on a page that went away: it goes to the start
// of the new one, and on the erasing page it follows the steps.
void TestContents::focusFollowsThePage()
{
    Window w;
    startActive(w);
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };

    // Topic 2 of English has no counterpart in Maths.
    control(w, QStringLiteral("Topic2"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+2")));
    QCOMPARE(focused(), QStringLiteral("Topic1"));

    w.contents->clickTab(4);
    QCOMPARE(focused(), QStringLiteral("lbl_QVURL"));
    w.contents->clickToolBar(2);
    QCOMPARE(focused(), QStringLiteral("ButTrash"));
    // Space asks for confirmation and puts the focus on No. Return on No goes back to Ask, and
    // Return asks again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(focused(), QStringLiteral("ButTrash_No"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("ButTrash"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Backtab from No reaches Yes, and Space erases; the focus then moves to the outcome text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), QStringLiteral("ButTrash_Yes"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(control<TrashPage>(w, QStringLiteral("Body_Trash"))->state(), TrashPage::State::Done);
    QCOMPARE(focused(), QStringLiteral("Trashlbl3"));

    // A mouse click on a tab leaves a focus that stays shown where it is.
    w.contents->clickTab(1);
    QCOMPARE(focused(), QStringLiteral("Topic1"));
    control(w, QStringLiteral("ToolBar02"))->setFocus();
    // Clicking the slot that is already current leaves the focus on the button.
    w.contents->clickToolBar(2);
    QCOMPARE(focused(), QStringLiteral("ToolBar02"));
}

void TestContents::accessibility_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("selected"); // -1: not a tab or list entry
    QTest::addColumn<int>("expanded"); // -1: neither

    // Selected and expanded default to −1 for rows that are neither.
    const auto row = [](const char *tag, int tab, int slot, const char *control, QAccessible::Role role,
                        const char *name, const char *description, int selected = -1, int expanded = -1) {
        QTest::newRow(tag) << tab << slot << QString::fromUtf8(control) << int(role) << QString::fromUtf8(name)
                           << QString::fromUtf8(description) << selected << expanded;
    };
    using A = QAccessible;
    row("english_tab", 1, 1, "Tab01", A::PageTab, "English", "Load English Module", 1);
    row("maths_tab", 1, 1, "Tab02", A::PageTab, "Maths", "Load Maths Module", 0);
    row("help_tab", 1, 1, "Tab04", A::PageTab, "Help", "Help", 0);
    row("help_tab_selected", 4, 1, "Tab04", A::PageTab, "Help", "Help", 1);
    row("english_tab_on_help", 4, 1, "Tab01", A::PageTab, "English", "Load English Module", 0);
    row("home_button", 1, 1, "ToolBar01", A::Button, "Load Home page", "Load Home page");
    row("print_button", 1, 1, "ToolBar03", A::Button, "Print results", "Print results (Ctrl+P)");
    row("topic_list", 1, 1, "lstTopics", A::List, "Select a Topic", "");
    row("selected_topic", 1, 1, "Topic1", A::ListItem, "Grammar", "Click to select topic", 1);
    row("other_topic", 1, 1, "Topic2", A::ListItem, "Mock Examination", "Click to select topic", 0);
    row("load_marked", 1, 1, "P1a", A::Button, "Load paper 1", "1st attempt score: 72.5%");
    row("again_marked", 1, 1, "P1b", A::Button, "Try paper 1 again", "2nd attempt score: 80%");
    row("load_unmarked", 1, 1, "P3a", A::Button, "Load paper 3", "1st attempt: not marked yet");
    row("first_score", 1, 1, "MSA1", A::StaticText, "72.5%", "Paper 1, 1st Attempt score");
    row("second_score", 1, 1, "MSB1", A::StaticText, "80%", "Paper 1, 2nd Attempt score");
    // An empty score's accessible name says so in words, while the label text itself is empty.
    row("empty_score", 1, 1, "MSA3", A::StaticText, "Not marked yet", "Paper 3, 1st Attempt score");
    row("overall_bar", 1, 2, "lblRCBar1", A::Button, "Overall Results", "Click to show overall results", -1, 1);
    row("topical_bar", 1, 2, "lblRCBar2", A::Button, "Topical Results", "Click to show topical results", -1, 0);
    row("trend_bar", 1, 2, "lblRCBar3", A::Button, "Trend Analysis", "Click to show past trends", -1, 0);
    // The first-attempt average is (72.5 + 99.5) / 2 = 86. The second average is paper 1's 80
    // alone.
    row("first_average", 1, 2, "OScore1", A::StaticText, "86%", "First Attempt Average Score");
    row("second_average", 1, 2, "OScore2", A::StaticText, "80%", "Second Attempt Average Score");
    // The spoken count reads "2 of 10", while the label text uses a slash, as in "1 / 10".
    row("completed", 1, 2, "PCNum", A::StaticText, "2 of 10", "Number of Papers Completed");
    row("weakest_none", 1, 2, "WT", A::StaticText, "None", "Weakest Topic");
    // Grammar holds papers 1 and 2, so its first-attempt average is also 86.
    row("topical_mark", 1, 2, "TMark1A", A::StaticText, "86%", "Grammar, first attempt average");
    row("web_link", 4, 1, "lbl_QVURL", A::Link, "www.quorvale.example", "Go to Quorvale home page");
    row("trash_button", 4, 2, "ButTrash", A::Button, "Trash",
        "Click on the button below if you wish to erase all your past results and reset the program.");
}

void TestContents::accessibility()
{
    QFETCH(int, tab);
    QFETCH(int, slot);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, selected);
    QFETCH(int, expanded);

    Window w;
    startActive(w);
    w.contents->clickTab(tab);
    w.contents->clickToolBar(slot);
    // this-> again because the fetched QString shadows the member function control.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(this->control(w, control));
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Role(role));
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
    const QAccessible::State state = face->state();
    if (selected >= 0) {
        QVERIFY(state.selectable);
        QCOMPARE(bool(state.selected), selected == 1);
    }
    if (expanded >= 0) {
        QVERIFY(state.expandable);
        QCOMPARE(bool(state.expanded), expanded == 1);
        QCOMPARE(bool(state.collapsed), expanded == 0);
    }
    // The list holds only the subject's topics.
    if (role == QAccessible::List) {
        // The list holds only English's two topics, and its children are indexed from 0.
        QCOMPARE(face->childCount(), 2);
        QCOMPARE(face->child(1)->text(QAccessible::Name), QStringLiteral("Mock Examination"));
        QCOMPARE(face->indexOfChild(face->child(1)), 1);
    }
}

void TestContents::everyFocusStopNamed_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("stops");

    // Home has 7 bar stops, Topic1 and 6 paper buttons, making 14. Report has 7 + 5 = 12, About 6
    // + 2 = 8 and Trash 6 + 1 = 7, matching the Tab orders above.
    QTest::newRow("home") << 1 << 1 << 14;
    QTest::newRow("report") << 1 << 2 << 12;
    QTest::newRow("about") << 4 << 1 << 8;
    QTest::newRow("trash") << 4 << 2 << 7;
}

// Walking the whole focus chain, every stop a pupil can reach has a name.
void TestContents::everyFocusStopNamed()
{
    QFETCH(int, tab);
    QFETCH(int, slot);
    QFETCH(int, stops);

    Window w;
    startActive(w);
    w.contents->clickTab(tab);
    w.contents->clickToolBar(slot);
    int reached = 0;
    QWidget *widget = w.contents.get();
    // Walks nextInFocusChain from the window all the way round back to it. Only visible, enabled
    // widgets that take Tab focus count.
    do {
        widget = widget->nextInFocusChain();
        if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        ++reached;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(face && !face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(widget->objectName()));
    } while (widget != w.contents.get());
    QCOMPARE(reached, stops);
}

QTEST_MAIN(TestContents)
#include "tst_contents.moc"
