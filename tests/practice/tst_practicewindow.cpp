/*
 * Drives practice windows end to end on a fixture course. A Session builds the main window with
 * scripted dialogs, a clock the test sets by hand and a launcher whose marking bars run at a
 * chosen pace, then opens papers from the home page. Tests type, press buttons and keys, then read
 * back records with recordLine, or compare snapshots of the data folder to prove nothing was
 * written. Faults come from a folder placed where a file must be written, or from a filled tmpfs.
 * FakePageView stands in for the question view where a test follows how one view passes from
 * window to window.
 */
#include "course/coursepackage.h"
#include "main_window/contents.h"
#include "main_window/practicelauncher.h"
#include "main_window/trashpage.h"
#include "practice/answerbox.h"
#include "practice/answersheet.h"
#include "practice/paperattempt.h"
#include "practice/practicelayout.h"
#include "practice/practicewindow.h"
#include "practice/questionview.h"
#include "practice/questionviewlibrary.h"
#include "practice/resultmarkview.h"
#include "practice/scoring.h"
#include "progress/progressfiles.h"
#include "progress/progressstore.h"
#include "skin/buttonticker.h"
#include "skin/dialogs.h"
#include "skin/imagebutton.h"
#include "skin/skinframe.h"
#include "skin/valuelabel.h"
#include "testfiles.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWindow>

using namespace TestFiles;

// Lets ProgressProblem values, and lists of them, be QTest data columns.
Q_DECLARE_METATYPE(ProgressProblem)

namespace {

const QString fixtureFolder = QStringLiteral(QUORVALE_FIXTURE_COURSE);
// This text is compared word for word, the double space included. Marking asks it instead of its
// plain question when not every question has an answer.
const QString unanswered = u"You have not answered all the questions.  Do you still want to mark your practice?"_qs;

// A directory where a file should be written makes the write fail for any
// user, root included.
void blockWrites(const QString &path)
{
    // Removing the file first lets mkpath create a folder in its place. qFatal stops the run if
    // that fails, because every later check assumes the write fails.
    QFile::remove(path);
    if (!QDir().mkpath(path))
        qFatal("cannot block %s", qPrintable(path));
}

bool run(const QString &program, const QStringList &arguments)
{
    // The result is true only when the program started, finished within waitForFinished's default
    // wait, exited normally and returned 0. A program that cannot start fails the wait, so the
    // result is false.
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A small tmpfs over a folder for the length of a test: a disk that can be
// filled. Needs root (or a user allowed to mount).
class SmallDisk
{
public:
    // The mount happens in the constructor and its result is kept. The destructor then unmounts
    // only a mount that succeeded, and tests can skip through isMounted when it failed.
    explicit SmallDisk(const QString &folder)
        : m_folder(folder)
        , m_mounted(run(u"mount"_qs, {u"-t"_qs, u"tmpfs"_qs, u"-o"_qs, u"size=8m"_qs, u"tmpfs"_qs, folder}))
    {
    }
    ~SmallDisk()
    {
        if (m_mounted)
            run(u"umount"_qs, {m_folder});
    }
    // Not copyable, so each mount has one owner and is unmounted once.
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    // Writes a filler file until the disk is full.
    void fill() const
    {
        // The file is unbuffered, so each write reaches the file system and the first short write
        // shows the disk is full.
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            qFatal("cannot start the filler");
        // 4096-byte blocks fill most of the disk quickly. Single bytes then take the last space
        // smaller than a block, so no later write of any size fits.
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'f');
        while (filler.write(byte) == 1) {
        }
    }
    // Deleting the filler gives back all the space it took, which is enough for the saves that
    // follow.
    void makeRoom() const { QFile::remove(fillerPath()); }

private:
    QString fillerPath() const { return m_folder + u"/filler"_qs; }

    QString m_folder;
    bool m_mounted;
};

// Finds the line that starts with #key#, so key 101 matches #101# but not #1010#. A trailing
// carriage return from a CRLF file is dropped. With no such line the result is empty, so a
// comparison fails instead of crashing.
QByteArray recordLine(const QString &path, const QByteArray &key)
{
    for (const QByteArray &line : readFile(path).split('\n')) {
        if (line.startsWith(QByteArray('#' + key + '#')))
            return line.endsWith('\r') ? line.chopped(1) : line;
    }
    return {};
}

// The question view linked into the test, in place of the library the
// program loads.
PageViewSource linkedPageViews()
{
    // The first function reports the view as available whatever it is asked. The second makes the
    // real QuestionView.
    return {[](QString *) { return true; }, &QuestionView::create};
}

QuestionView *questionView(PracticeWindow *w)
{
    // qobject_cast gives null when the window holds some other PageView, as it does with the
    // fakes.
    return qobject_cast<QuestionView *>(w->questionView());
}

// A question view that shows nothing and keeps account of where it goes.
class FakePageView : public QWidget, public PageView
{
public:
    FakePageView(QWidget *parent, const PageView::Listener &listener)
        : QWidget(parent)
        , listener(listener)
    {
    }

    QWidget *widget() override { return this; }
    // Records every page asked for, so a test can see which file the view was sent last.
    void showPage(const QString &path) override { pages.append(path); }
    void print(QPrinter *) override {}
    // Takes the new parent and listener, as a real view must when the next paper takes it over.
    // From then on, guardTriggered reaches only the new listener.
    void moveTo(QWidget *parent, const Listener &next) override
    {
        setParent(parent);
        listener = next;
    }

    // Public, so a test can fire guardTriggered as the view itself would.
    PageView::Listener listener;
    QStringList pages;
};

// Fake views, each one kept in made as it is made.
PageViewSource fakePageViews(const std::shared_ptr<QList<QPointer<FakePageView>>> &made)
{
    // Every copy of the factory shares this list. Its QPointer entries turn null when a view is
    // deleted, which is how tests see a view go.
    return {[](QString *) { return true; }, [made](QWidget *parent, const PageView::Listener &listener) {
                auto *view = new FakePageView(parent, listener);
                made->append(view);
                return view;
            }};
}

} // namespace

// The main window on the fixture course, its dialogs answered from a script,
// its clock moved by hand, practice windows opened by a launcher whose
// marking bars run without pause.
class Session
{
public:
    enum class Disk { Ordinary, Small };

    // dir is declared before disk, so the temporary folder exists when SmallDisk mounts over it,
    // and the mount is in place before Contents first writes there. Members are destroyed in
    // reverse order, so Contents goes before the disk is unmounted and the folder removed.
    explicit Session(const QString &courseFolder = fixtureFolder,
                     std::chrono::milliseconds pace = std::chrono::milliseconds(0),
                     PageViewSource pageViews = linkedPageViews(), Disk onDisk = Disk::Ordinary)
        : disk(onDisk == Disk::Small ? std::make_unique<SmallDisk>(dir.path()) : nullptr)
        , package(CoursePackage::fromFolder(courseFolder))
    {
        Services services;
        services.dialogs = dialogs;
        // The lambda reads now at each call, so a test moves time by assigning to now before a
        // tick or a marking.
        services.clock = [this] { return now; };
        services.pointer = [] { return QPoint(-1000, -1000); };
        services.pageViews = std::move(pageViews);
        // The data folder is the fresh temporary dir, so every session starts with no progress.
        contents = std::make_unique<Contents>(package, dir.path(), services);
        contents->start();
        launcher = new PracticeLauncher(contents.get(), package, pace);
        // From here on, the main window opens papers through the launcher, which is where open
        // reads the window back.
        contents->setPracticeWindows(launcher->hooks());
    }

    ~Session()
    {
        // A window whose answers cannot be saved stays open: it goes as the
        // system would end it.
        launcher->closeAll(Closing::SessionEndAgain);
    }

    // Opens paper n (1-based within the subject) from the home page.
    PracticeWindow *open(int subject, int paper, int attempt = 1)
    {
        contents->clickTab(subject);
        // Paper n is in topic (n-1)/5+1 at index (n-1)%5, so paper 7 is index 1 of topic 2. The
        // result is the launcher's window, which is null when the paper could not open.
        contents->selectTopic((paper - 1) / 5 + 1);
        contents->OpenPaper((paper - 1) % 5, attempt);
        return launcher->window();
    }

    QString path(ProgressFile file, int subject) const
    {
        // Returns where the store keeps one progress file for a subject, inside the session's data
        // folder.
        return ProgressFiles::path(dir.path(), file, subject, u"FX"_qs);
    }

    // Marks a paper's first attempt with the given answers, page by page.
    void markFirst(int subject, int paper, const QStringList &answers)
    {
        PracticeWindow *w = open(subject, paper);
        int slot = 0;
        // Answers are dealt out in order, rowsShown of them to each page. A list shorter than the
        // boxes leaves the rest empty through value().
        for (int page = 1; page <= w->attempt()->pageCount(); ++page) {
            for (int row = 1; row <= w->sheet()->rowsShown(); ++row)
                w->sheet()->answerBox(row)->setText(answers.value(slot++));
            if (page < w->attempt()->pageCount())
                w->nextPage();
        }
        // The single scripted answer confirms the marking question.
        dialogs->answers = {true};
        QSignalSpy done(w, &PracticeWindow::markingDone);
        w->markPaper();
        // Closing finishes a marking whatever the pace of its bars.
        launcher->closeAll();
        // A failure here would spoil every later check, so it stops the run.
        if (done.size() != 1 || !done.constFirst().at(0).toBool())
            qFatal("first attempt not marked");
        // Cleared so that a test counts only the dialogs of its own steps.
        dialogs->calls.clear();
    }

    ScriptedDialogs::Call lastCall() const
    {
        // Returns an empty Call when nothing was asked, so checks on it fail instead of reading
        // past the list.
        return dialogs->calls.isEmpty() ? ScriptedDialogs::Call{} : dialogs->calls.constLast();
    }

    QTemporaryDir dir;
    // The data folder's own disk, when the test fills it.
    std::unique_ptr<SmallDisk> disk;
    CoursePackage package;
    // Shared with Services, so the program reads the test's scripted answers and the test reads
    // back each call.
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    // A fixed starting moment. Tests move it forward by adding seconds.
    QDateTime now{QDate(2024, 3, 5), QTime(10, 0)};
    std::unique_ptr<Contents> contents;
    PracticeLauncher *launcher = nullptr;
};

namespace {

// Slots 1 to 6 are Save, Mark, Print, Close, Back and Next, as their accessible names in
// everyControlTellsAScreenReaderWhatItIs show.
ImageButton *toolButton(PracticeWindow *w, int slot)
{
    return w->findChild<ImageButton *>(u"ToolBar0%1"_qs.arg(slot));
}

QString labelText(PracticeWindow *w, const QString &name)
{
    auto *label = w->findChild<QLabel *>(name);
    // A missing label reads as <missing>, so it shows up in the failure instead of passing as
    // empty text.
    return label ? label->text() : u"<missing>"_qs;
}

bool shown(PracticeWindow *w, const QString &name)
{
    auto *widget = w->findChild<QWidget *>(name);
    // isVisibleTo(w) asks about the widget within the window, so the answer holds even while the
    // window is not on screen.
    return widget && widget->isVisibleTo(w);
}

QStringList remaining(PracticeWindow *w)
{
    // The items of the RemQns list, in the order the pupil sees them.
    auto *list = w->findChild<QComboBox *>(u"RemQns"_qs);
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

void type(PracticeWindow *w, int row, const QString &text)
{
    // The text is typed through the focused editor, so it goes through the same key handling as a
    // pupil's typing. A read-only box or a busy window can then refuse it.
    QWidget *editor = w->sheet()->answerBox(row)->editor();
    editor->setFocus();
    QTest::keyClicks(editor, text);
}

// The pixels of text (or anything as dark) inside the view's frame.
int darkPixels(const QImage &image)
{
    int count = 0;
    // A 4-pixel margin on each side leaves the frame out. A grey value under 96 counts as dark.
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x)
            count += qGray(image.pixel(x, y)) < 96;
    }
    return count;
}

bool waitForPage(PracticeWindow *w)
{
    // The spy must exist before the page arrives. It waits up to 20 seconds and reports whether
    // the first page shown said it succeeded.
    QSignalSpy shownSpy(questionView(w), &QuestionView::pageShown);
    return shownSpy.wait(20000) && shownSpy.constFirst().at(0).toBool();
}

// The control a widget with the focus belongs to, by its name: the answer
// box of an editor, the question view of the page drawn inside it.
QString stopName(const QWidget *widget)
{
    // Walks up from the widget to the first ancestor with a name that does not start with qt_, the
    // prefix Qt gives its own inner widgets.
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"_qs))
            return widget->objectName();
    }
    return u"<none>"_qs;
}

QString focusName()
{
    return stopName(QApplication::focusWidget());
}

// The widget a screen reader meets for a control: an answer box's editor.
QWidget *accessibleWidget(PracticeWindow *w, const QString &name)
{
    QWidget *widget = w->findChild<QWidget *>(name);
    if (auto *box = qobject_cast<AnswerBox *>(widget))
        return box->editor();
    return widget;
}

// A key pressed wherever the focus is, as the pupil presses it.
void press(const QKeySequence &keys)
{
    // Only the first key of the sequence is sent, and it goes to the focused widget, so key
    // routing is tested from wherever the focus is.
    const QKeyCombination key = keys[0];
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

// Marking started with confirmation, run to its end.
bool markFromTheKeyboard(Session &s, PracticeWindow *w)
{
    // The confirmation is scripted before the key is pressed, because Ctrl+M asks at once.
    s.dialogs->answers = {true};
    QSignalSpy done(w, &PracticeWindow::markingDone);
    press(QKeySequence(Qt::CTRL | Qt::Key_M));
    return done.wait(10000) && done.constFirst().at(0).toBool();
}

} // namespace

// Each slot is one test. A slot ending in _data supplies the rows for the slot of the same name.
class TestPracticeWindow : public QObject
{
    Q_OBJECT

private slots:
    void theHomePageOpensAndRefreshes();
    void opensOnItsFirstPage();
    void movingBetweenPagesSavesEveryTime();
    void remainingQuestionsListChoosesAPage();
    void saveSaysPaperSaved();
    void markingRecordsAndShowsTheResults();
    void markingAsksTheRightQuestion();
    void decliningKeepsThePaperOpen();
    void theWindowTakesNoInputWhileMarking();
    void aMarkedPaperOpensReadOnly();
    void secondAttempt();
    void closeAsksAndSavesNothing();
    void windowSystemCloseAsksToo();
    void openingAnotherPaperSavesThePageFirst();
    void theNextPaperTakesOverTheQuestionView();
    void theNextPaperStartsFromACleanPage();
    void guardAnswersCopyAndRightClick();
    void aPaperThatCannotOpenShowsWhy();
    void withoutTheQuestionViewNoPaperOpens();
    void aFailedSaveKeepsTheWindowAndAnswers();
    void aRouteThatWouldCloseThePaperStopsWhenItCannotBeSaved_data();
    void aRouteThatWouldCloseThePaperStopsWhenItCannotBeSaved();
    void theSessionEndWaitsOnceForAnswersThatCannotBeSaved_data();
    void theSessionEndWaitsOnceForAnswersThatCannotBeSaved();
    void aMarkingThatCannotBeRecordedStopsTheRoute();
    void aFailedMarkingShowsNoMark();
    void whatTheStorePutRightIsToldInOneNotice();
    void whatWasPutRightAsThePaperOpenedIsToldOverIt();
    void problemsAreToldInTheStoresWords_data();
    void problemsAreToldInTheStoresWords();
    void aPageThatCannotBeShownKeepsTheCurrentOne_data();
    void aPageThatCannotBeShownKeepsTheCurrentOne();
    void printsTheQuestionPage();
    void cancellingThePrintDialogChangesNothing();
    void resizingLaysTheWindowOut();
    void focusFollowsThePupil_data();
    void focusFollowsThePupil();
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void returnGoesFromBoxToBoxAndOnToNext();
    void aSentenceIsKeptAsTyped();
    void keysWorkWhereverTheFocusIs_data();
    void keysWorkWhereverTheFocusIs();
    void everyControlTellsAScreenReaderWhatItIs_data();
    void everyControlTellsAScreenReaderWhatItIs();
    void theFifteenthBarStandsItsPause();
    void aDoubleClickTurnsOnePage_data();
    void aDoubleClickTurnsOnePage();
    void theStatusStripFitsTheSmallestWindow_data();
    void theStatusStripFitsTheSmallestWindow();
};

// The main window as the program makes it, with its own practice windows.
void TestPracticeWindow::theHomePageOpensAndRefreshes()
{
    // Built without Session, so there is no clock service and no launcher. The practice window is
    // the program's own, and the test finds it among the top-level widgets.
    QTemporaryDir dir;
    auto dialogs = std::make_shared<ScriptedDialogs>();
    Services services;
    services.dialogs = dialogs;
    services.pointer = [] { return QPoint(-1000, -1000); };
    services.pageViews = linkedPageViews();
    Contents contents(CoursePackage::fromFolder(fixtureFolder), dir.path(), services);
    contents.start();
    contents.selectTopic(2);
    // The P3a button of topic 2 opens the paper titled Paper 3, whose id is 108.
    contents.findChild<ImageButton *>(u"P3a"_qs)->click();

    QPointer<PracticeWindow> w;
    // Only a visible window named Test1, the first attempt's name, counts.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Test1" && window->isVisible())
            w = qobject_cast<PracticeWindow *>(window);
    }
    QVERIFY(w);
    QCOMPARE(w->frame()->title(), u"Mock Examination - Paper 3"_qs);
    QCOMPARE(w->attempt()->paperId(), u"108"_qs);

    // Scores written meanwhile show once the window has gone, on the same topic.
    QVERIFY(ProgressStore(CoursePackage::fromFolder(fixtureFolder), dir.path(), contents.course())
                .recordMarking(1, 1, 8, {{u"ü"_qs}, u"100"_qs, u"0:1:0"_qs, u"05/03/2024"_qs}));
    // Closing asks for confirmation, and the scripted yes lets the window go.
    dialogs->answers = {true};
    w->closePaper();
    // The home page reloaded the marks as the window closed. Entry 7 of the FSE list reads 100,
    // and the MSA3 label shows it as a percentage.
    QCOMPARE(contents.marks().fse.value(7), u"100"_qs);
    QCOMPARE(contents.TopicCount(), 6);
    QCOMPARE(contents.findChild<QLabel *>(u"MSA3"_qs)->text(), u"100%"_qs);
    // The window is deleted only once events run after the close, so the pointer is polled.
    QTRY_VERIFY(w.isNull());
}

void TestPracticeWindow::opensOnItsFirstPage()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(w);
    QCOMPARE(w->objectName(), u"Test1"_qs);
    QVERIFY(w->isVisible());
    QCOMPARE(w->frame()->title(), u"Grammar - Paper 1"_qs);
    // QSCount follows the page shown, counting from 1 alongside the Question title.
    QCOMPARE(w->QSCount(), 1);
    QCOMPARE(labelText(w, u"QnTitle"_qs), u"Question 1"_qs);
    QVERIFY(waitForPage(w));
    // The page is written to a temppaper file in the data folder and shown from there.
    QCOMPARE(questionView(w)->url(), QUrl::fromLocalFile(s.dir.filePath(u"temppaper15001.mht"_qs)));
    QCOMPARE(w->sheet()->rowsShown(), 1);
    QCOMPARE(remaining(w), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    QCOMPARE(labelText(w, u"lblTotalQ"_qs), u"3"_qs);
    QCOMPARE(labelText(w, u"lblAnsweredQ"_qs), u"0"_qs);
    QCOMPARE(labelText(w, u"lblDate"_qs), formatShortDate(s.now.date()));
    // On the first page Back (slot 5) is off and Next (slot 6) is on.
    QVERIFY(!toolButton(w, 5)->isEnabled());
    QVERIFY(toolButton(w, 6)->isEnabled());
    QVERIFY(toolButton(w, 1)->isEnabled() && toolButton(w, 2)->isEnabled());
    QVERIFY(!shown(w, u"fmeMark"_qs));
    // Time taken and completion date appear only after marking. The score panel is already there
    // but empty.
    QVERIFY(!shown(w, u"LTime"_qs) && !shown(w, u"ETime"_qs));
    QVERIFY(shown(w, u"PScoring"_qs));
    QCOMPARE(labelText(w, u"PScoring"_qs), QString());

    // The clock counts from the opening, without leading zeros.
    s.now = s.now.addSecs(7);
    // The ticker reads the Session clock, so 7 seconds after opening the label shows 0:0:7.
    w->ticker()->tick();
    QCOMPARE(labelText(w, u"lblClock"_qs), u"0:0:7"_qs);
}

void TestPracticeWindow::movingBetweenPagesSavesEveryTime()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QString answers = s.path(ProgressFile::FirstAnswers, 1);

    type(w, 1, u"3"_qs);
    // Next saves before it turns the page. The record has one field after each > per question, so
    // 3 fills the first field and the other two stay empty.
    toolButton(w, 6)->click();
    QCOMPARE(recordLine(answers, "101"), QByteArray("#101#>3>>"));
    QCOMPARE(w->QSCount(), 2);
    QCOMPARE(labelText(w, u"QnTitle"_qs), u"Question 2"_qs);
    QCOMPARE(remaining(w), (QStringList{u"2"_qs, u"3"_qs}));
    QCOMPARE(labelText(w, u"lblAnsweredQ"_qs), u"1"_qs);
    // The focus goes to the first box of the new page.
    QCOMPARE(QApplication::focusWidget(), w->sheet()->answerBox(1)->editor());
    // Only the page on show has a temppaper file; the file of the page left behind is removed.
    QVERIFY(QFile::exists(s.dir.filePath(u"temppaper15002.mht"_qs)));
    QVERIFY(!QFile::exists(s.dir.filePath(u"temppaper15001.mht"_qs)));

    type(w, 1, u"1"_qs);
    // Back saves too, so the 1 typed on page 2 fills the second field.
    toolButton(w, 5)->click();
    QCOMPARE(recordLine(answers, "101"), QByteArray("#101#>3>1>"));
    QCOMPARE(w->QSCount(), 1);
    // Page 1 shows its stored answer again.
    QCOMPARE(w->sheet()->pageAnswers(), QStringList{u"3"_qs});
    QVERIFY(!toolButton(w, 5)->isEnabled());

    // Back on the first page a Back does nothing, whatever calls it.
    w->previousPage();
    QCOMPARE(w->QSCount(), 1);
    w->nextPage();
    // Two Nexts reach page 3, the last. Next is then off, and a further call does nothing.
    w->nextPage();
    QCOMPARE(w->QSCount(), 3);
    QVERIFY(!toolButton(w, 6)->isEnabled());
    w->nextPage();
    QCOMPARE(w->QSCount(), 3);
}

void TestPracticeWindow::remainingQuestionsListChoosesAPage()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *list = w->findChild<QComboBox *>(u"RemQns"_qs);
    // Typing moves the focus into the box, so the list is focused again afterwards. The check at
    // the end then shows that choosing a page keeps the focus on the list.
    list->setFocus();
    type(w, 1, u"3"_qs);
    list->setFocus();
    // Index 2 of the list 1, 2, 3 is question 3.
    emit list->activated(2);
    QCOMPARE(w->QSCount(), 3);
    // The answer was saved before the page changed. Question 1 left the list once it was answered.
    QCOMPARE(recordLine(s.path(ProgressFile::FirstAnswers, 1), "101"), QByteArray("#101#>3>>"));
    QCOMPARE(remaining(w), (QStringList{u"2"_qs, u"3"_qs}));
    QCOMPARE(QApplication::focusWidget(), list);
}

void TestPracticeWindow::saveSaysPaperSaved()
{
    Session s;
    PracticeWindow *w = s.open(1, 2);
    type(w, 1, u"took"_qs);
    type(w, 2, u"a>b"_qs);
    toolButton(w, 1)->click();
    QCOMPARE(s.lastCall().kind, u"tell"_qs);
    QCOMPARE(s.lastCall().title, u"Quorvale"_qs);
    QCOMPARE(s.lastCall().message, u"Paper saved"_qs);
    // Paper 2 has five fields. The > typed in the second answer is written escaped, so it cannot
    // be read as a field separator, and reopening gives a>b back.
    QCOMPARE(recordLine(s.path(ProgressFile::FirstAnswers, 1), "102"), QByteArray("#102#>took>a\\gb>>>"));
    QCOMPARE(labelText(w, u"lblAnsweredQ"_qs), u"2"_qs);

    // Closing and reopening brings the answers back as typed.
    s.dialogs->answers = {true};
    w->closePaper();
    w = s.open(1, 2);
    // All five boxes of page 1 are restored, the last three empty.
    QCOMPARE(w->sheet()->pageAnswers(), (QStringList{u"took"_qs, u"a>b"_qs, QString(), QString(), QString()}));
}

void TestPracticeWindow::markingRecordsAndShowsTheResults()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    // Pages 1 and 2 get 3 and 2, and page 3 gets 4 after the loop.
    for (const QString &answer : {u"3"_qs, u"2"_qs}) {
        type(w, 1, answer);
        w->nextPage();
    }
    type(w, 1, u"4"_qs);
    // 65 seconds on the clock become the time taken, written as 0:1:5.
    s.now = s.now.addSecs(65);
    s.dialogs->answers = {true};
    QSignalSpy done(w, &PracticeWindow::markingDone);
    // Mark asks first. With the scripted yes, the bars start at once.
    toolButton(w, 2)->click();

    QCOMPARE(s.lastCall().kind, u"ask"_qs);
    QCOMPARE(s.lastCall().title, u"Marking"_qs);
    QCOMPARE(s.lastCall().message, u"Do you want to mark your practice now?"_qs);
    QVERIFY(w->isMarking());
    QVERIFY(shown(w, u"fmeMark"_qs));
    QVERIFY(done.wait(10000));
    QVERIFY(done.constFirst().at(0).toBool());
    // All 15 bars are shown before the panel goes.
    QCOMPARE(w->barsShown(), 15);
    QVERIFY(!shown(w, u"fmeMark"_qs));

    QCOMPARE(recordLine(s.path(ProgressFile::FirstAnswers, 1), "101"), QByteArray("#101#>3>2>4"));
    // Results use the same one-field-per-question layout as the answers.
    QCOMPARE(recordLine(s.path(ProgressFile::FirstResults, 1), "101"), QByteArray("#101#>\xFC>\xFB>\xFC"));
    const QString marks = s.path(ProgressFile::Marks, 1);
    // 66.7 is the score to one decimal. Page 2 is the one marked wrong, as Back shows below.
    QCOMPARE(recordLine(marks, "FSE"), QByteArray("#FSE#>66.7>>>>>>>>>"));
    QCOMPARE(recordLine(marks, "LTM"), QByteArray("#LTM#>0:1:5>>>>>>>>>"));
    // The first of the ten FST fields goes from 0 to 1; decliningKeepsThePaperOpen shows it
    // staying 0.
    QCOMPARE(recordLine(marks, "FST"), QByteArray("#FST#>1>0>0>0>0>0>0>0>0>0"));
    // The trend gains the new score.
    QCOMPARE(recordLine(s.path(ProgressFile::Trend, 1), "TRD"), QByteArray("#TRD#>66.7"));

    QVERIFY(w->Status());
    QCOMPARE(labelText(w, u"PScoring"_qs), u"66.7"_qs);
    // Once the paper is marked, the running clock and today's date give way to the time taken and
    // the date completed.
    QVERIFY(!shown(w, u"lblClock"_qs) && shown(w, u"LTime"_qs));
    QCOMPARE(labelText(w, u"LTime"_qs), u"0:1:5"_qs);
    QVERIFY(!shown(w, u"lblDate"_qs) && shown(w, u"ETime"_qs));
    QCOMPARE(labelText(w, u"ETime"_qs), formatShortDate(s.now.date()));
    QVERIFY(!shown(w, u"TxtRem"_qs));
    // Save and Mark are off and show their disabled pictures. Next is off because this is the last
    // page, while Back still works.
    QVERIFY(!toolButton(w, 1)->isEnabled() && !toolButton(w, 2)->isEnabled());
    QCOMPARE(toolButton(w, 1)->pictureName(), u"save_disabled.bmp"_qs);
    QCOMPARE(toolButton(w, 2)->pictureName(), u"mark_disabled.bmp"_qs);
    QCOMPARE(toolButton(w, 6)->pictureName(), u"forward_disabled.bmp"_qs);
    QCOMPARE(toolButton(w, 5)->pictureName(), u"back_off.bmp"_qs);
    QVERIFY(w->sheet()->resultMark(1)->isVisibleTo(w));
    QCOMPARE(w->sheet()->resultMark(1)->mark(), ResultMark::Right);
    QVERIFY(w->sheet()->answerBox(1)->isReadOnly());

    // Back still works and shows the cross of page 2.
    toolButton(w, 5)->click();
    QCOMPARE(w->sheet()->resultMark(1)->mark(), ResultMark::Wrong);
    QVERIFY(w->sheet()->resultMark(1)->isVisibleTo(w));

    // Mark and Save do nothing any more, whoever calls them.
    const auto before = snapshot(s.dir.path());
    w->markPaper();
    w->savePaper();
    QCOMPARE(snapshot(s.dir.path()), before);
}

void TestPracticeWindow::markingAsksTheRightQuestion()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    type(w, 1, u"3"_qs);
    // Only page 1 has an answer, so the confirmation asks the unanswered question instead of the
    // plain one.
    w->markPaper();
    QCOMPARE(s.lastCall().message, unanswered);
}

void TestPracticeWindow::decliningKeepsThePaperOpen()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    type(w, 1, u"3"_qs);
    s.dialogs->answers = {false};
    // Marking saves first, so the typed 3 is on disk although the pupil said no. The results stay
    // blank and FST is unchanged.
    w->markPaper();
    QVERIFY(!w->isMarking());
    QVERIFY(!w->Status());
    QCOMPARE(recordLine(s.path(ProgressFile::FirstAnswers, 1), "101"), QByteArray("#101#>3>>"));
    QCOMPARE(recordLine(s.path(ProgressFile::FirstResults, 1), "101"), QByteArray("#101#>>>"));
    QCOMPARE(recordLine(s.path(ProgressFile::Marks, 1), "FST"), QByteArray("#FST#>0>0>0>0>0>0>0>0>0>0"));
}

void TestPracticeWindow::theWindowTakesNoInputWhileMarking()
{
    // Bars that would take an hour: the marking is still running when the
    // test looks, and ends when the main window closes the paper.
    Session s(fixtureFolder, std::chrono::hours(1));
    PracticeWindow *w = s.open(1, 1);
    type(w, 1, u"3"_qs);
    s.dialogs->answers = {true};
    w->markPaper();
    QVERIFY(w->isMarking());
    // The dialogs shown so far are counted, to prove the clicks below add none.
    const int calls = int(s.dialogs->calls.size());

    // Typing, Next and Close are all refused while the bars run: no new answer, no page change and
    // no confirmation.
    type(w, 1, u"9"_qs);
    QCOMPARE(w->sheet()->pageAnswers(), QStringList{u"3"_qs});
    QTest::mouseClick(toolButton(w, 6), Qt::LeftButton);
    QCOMPARE(w->QSCount(), 1);
    QTest::mouseClick(toolButton(w, 4), Qt::LeftButton);
    QCOMPARE(int(s.dialogs->calls.size()), calls);

    // Opening another paper finishes the marking that was confirmed.
    s.open(1, 2);
    QCOMPARE(recordLine(s.path(ProgressFile::Marks, 1), "FST"), QByteArray("#FST#>1>0>0>0>0>0>0>0>0>0"));
    // Question 3 was never answered in this run, so its result field differs from the one in the
    // full marking.
    QCOMPARE(recordLine(s.path(ProgressFile::FirstResults, 1), "101"), QByteArray("#101#>\xFC>\xFB>\xFB"));
}

void TestPracticeWindow::aMarkedPaperOpensReadOnly()
{
    Session s;
    s.markFirst(1, 1, {u"3"_qs, u"2"_qs, u"4"_qs});
    // Closing after marking removed the last page's temppaper file.
    QVERIFY(!QFile::exists(s.dir.filePath(u"temppaper15003.mht"_qs)));
    // The home page shows the new score as soon as the window has closed.
    QCOMPARE(s.contents->marks().fse.value(0), u"66.7"_qs);

    // The snapshot is taken before reopening. Opening a marked paper, turning a page and closing
    // it must leave the folder exactly as it was.
    const auto before = snapshot(s.dir.path());
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(w->Status());
    QCOMPARE(labelText(w, u"PScoring"_qs), u"66.7"_qs);
    // markFirst never moves the clock, so the time taken is zero.
    QCOMPARE(labelText(w, u"LTime"_qs), u"0:0:0"_qs);
    QCOMPARE(labelText(w, u"ETime"_qs), formatShortDate(s.now.date()));
    QVERIFY(!shown(w, u"TxtRem"_qs));
    QVERIFY(w->sheet()->answerBox(1)->isReadOnly());
    QCOMPARE(w->sheet()->pageAnswers(), QStringList{u"3"_qs});
    QCOMPARE(w->sheet()->resultMark(1)->mark(), ResultMark::Right);
    QVERIFY(!toolButton(w, 1)->isEnabled() && !toolButton(w, 2)->isEnabled());
    // Typing into a read-only box changes nothing.
    type(w, 1, u"x"_qs);
    QCOMPARE(w->sheet()->pageAnswers(), QStringList{u"3"_qs});
    w->nextPage();
    s.launcher->closeAll();
    auto after = snapshot(s.dir.path());
    QCOMPARE(after, before);
}

void TestPracticeWindow::secondAttempt()
{
    Session s;
    // Subject 2's paper 1 has two boxes on its first page and one on its second.
    s.markFirst(2, 1, {u"3.85"_qs, u"140"_qs, u"1 2/3"_qs});
    const QString marks = s.path(ProgressFile::Marks, 2);
    // These are kept to prove the second attempt leaves every first-attempt record, and the trend,
    // as they were.
    const QByteArray fse = recordLine(marks, "FSE"), ltm = recordLine(marks, "LTM"), cdd = recordLine(marks, "CDD");
    const QByteArray first = readFile(s.path(ProgressFile::FirstAnswers, 2));
    const QByteArray trend = readFile(s.path(ProgressFile::Trend, 2));

    PracticeWindow *w = s.open(2, 1, 2);
    // The second attempt's window is named Test2 and has no clock or date labels.
    QCOMPARE(w->objectName(), u"Test2"_qs);
    QCOMPARE(labelText(w, u"lblSecondAttempt"_qs), u"Second Attempt"_qs);
    QVERIFY(!w->findChild<QLabel *>(u"lblClock"_qs) && !w->findChild<QLabel *>(u"lblDate"_qs));
    AnswerSheet *sheet = w->sheet();
    // Box 1 was right the first time, so it is tinted and locked with its first mark shown. Box 2
    // is open to answer again.
    QVERIFY(sheet->answerBox(1)->isTinted() && sheet->answerBox(1)->isReadOnly());
    QCOMPARE(sheet->pageAnswers(), (QStringList{u"3.85"_qs, QString()}));
    QVERIFY(sheet->firstMark(1)->isVisibleTo(w));
    QVERIFY(!sheet->answerBox(2)->isReadOnly());
    // Only question 1 is left in the list. Two questions count as answered, those carried over as
    // right.
    QCOMPARE(remaining(w), QStringList{u"1"_qs});
    QCOMPARE(labelText(w, u"lblAnsweredQ"_qs), u"2"_qs);
    QCOMPARE(labelText(w, u"PScoring"_qs), QString());

    // The 9 goes nowhere because box 1 is read-only, so 3.85 is stored again.
    type(w, 1, u"9"_qs);
    type(w, 2, u"150"_qs);
    s.dialogs->answers = {true};
    QSignalSpy done(w, &PracticeWindow::markingDone);
    w->markPaper();
    QCOMPARE(s.lastCall().message, u"Do you want to mark your practice now?"_qs);
    QVERIFY(done.wait(10000));

    // The second attempt's score is written to SSE alone.
    QCOMPARE(labelText(w, u"PScoring"_qs), u"83.3"_qs);
    QVERIFY(sheet->resultMark(1)->isVisibleTo(w) && sheet->resultMark(2)->isVisibleTo(w));
    QCOMPARE(sheet->resultMark(1)->objectName(), u"SR1"_qs);
    QCOMPARE(sheet->resultMark(2)->mark(), ResultMark::Wrong);
    // Once marked, the first mark gives way to the new one. The model answer shows only for the
    // box still wrong: 145, against the 150 typed.
    QVERIFY(!sheet->firstMark(1)->isVisibleTo(w));
    QVERIFY(!sheet->modelAnswer(1)->isVisibleTo(w));
    QVERIFY(sheet->modelAnswer(2)->isVisibleTo(w));
    QCOMPARE(sheet->modelAnswer(2)->text(), u"145"_qs);

    QCOMPARE(recordLine(s.path(ProgressFile::SecondAnswers, 2), "101"), QByteArray("#101#>3.85>150>1 2/3"));
    QCOMPARE(recordLine(s.path(ProgressFile::SecondResults, 2), "101"), QByteArray("#101#>\xFC>\xFB>\xFC"));
    QCOMPARE(recordLine(marks, "SSE"), QByteArray("#SSE#>83.3>>>>"));
    QCOMPARE(recordLine(marks, "FSE"), fse);
    QCOMPARE(recordLine(marks, "LTM"), ltm);
    QCOMPARE(recordLine(marks, "CDD"), cdd);
    QCOMPARE(readFile(s.path(ProgressFile::FirstAnswers, 2)), first);
    QCOMPARE(readFile(s.path(ProgressFile::Trend, 2)), trend);
}

void TestPracticeWindow::closeAsksAndSavesNothing()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    type(w, 1, u"3"_qs);
    QSignalSpy unloaded(w, &PracticeWindow::unloaded);

    // No keeps the window open and sends no unloaded.
    s.dialogs->answers = {false};
    toolButton(w, 4)->click();
    QCOMPARE(s.lastCall().kind, u"ask"_qs);
    QCOMPARE(s.lastCall().title, u"Close Practice"_qs);
    QCOMPARE(s.lastCall().message, u"Confirm?"_qs);
    QVERIFY(unloaded.isEmpty());
    QVERIFY(w->isVisible());

    s.dialogs->answers = {true};
    // Close on the frame's title bar, confirmed, ends the paper without saving. The typed 3 never
    // reaches the file, and every temppaper file is removed.
    w->frame()->closeButton()->click();
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!s.launcher->window() || !s.launcher->window()->isVisible());
    QCOMPARE(recordLine(s.path(ProgressFile::FirstAnswers, 1), "101"), QByteArray("#101#>>>"));
    QVERIFY(QDir(s.dir.path()).entryList({u"temppaper*"_qs}).isEmpty());
}

void TestPracticeWindow::windowSystemCloseAsksToo()
{
    Session s;
    QPointer<PracticeWindow> w = s.open(1, 1);
    QSignalSpy unloaded(w.data(), &PracticeWindow::unloaded);
    s.dialogs->answers = {true};
    // close() is refused at first. The confirmation then closes the window by itself, so unloaded
    // arrives later and the window is deleted after that.
    QVERIFY(!w->close());
    QVERIFY(unloaded.wait(10000));
    QCOMPARE(s.lastCall().message, u"Confirm?"_qs);
    QTRY_VERIFY(w.isNull());
}

void TestPracticeWindow::openingAnotherPaperSavesThePageFirst()
{
    Session s;
    QPointer<PracticeWindow> w = s.open(1, 1);
    type(w, 1, u"3"_qs);
    // Switching papers saves the open page without asking and removes its page file.
    PracticeWindow *next = s.open(1, 2);
    QVERIFY(next != w.data());
    QCOMPARE(recordLine(s.path(ProgressFile::FirstAnswers, 1), "101"), QByteArray("#101#>3>>"));
    QVERIFY(s.dialogs->calls.isEmpty());
    QVERIFY(!QFile::exists(s.dir.filePath(u"temppaper15001.mht"_qs)));
    QCOMPARE(next->frame()->title(), u"Grammar - Paper 2"_qs);
}

void TestPracticeWindow::theNextPaperTakesOverTheQuestionView()
{
    auto made = std::make_shared<QList<QPointer<FakePageView>>>();
    Session s(fixtureFolder, std::chrono::milliseconds(0), fakePageViews(made));
    QPointer<PracticeWindow> first = s.open(1, 1);
    // One view is made for the first paper.
    QCOMPARE(made->size(), 1);
    const QPointer<FakePageView> view = made->constFirst();

    // Moved into the window of the next paper, and reporting to it alone.
    PracticeWindow *second = s.open(1, 2);
    // The first window is gone, and no new view was made.
    QVERIFY(!first);
    QCOMPARE(made->size(), 1);
    QCOMPARE(second->questionView(), view.data());
    QCOMPARE(view->parentWidget(), second);
    // The view was last sent the second paper's current page file.
    QCOMPARE(view->pages.constLast(), second->attempt()->currentPageFile());
    // A guard fired by the view now reaches the second window, which warns.
    view->listener.guardTriggered();
    QTRY_COMPARE(s.lastCall().kind, u"warn"_qs);

    // The same paper again would show its page as a reload: a new view.
    s.open(1, 2);
    QCOMPARE(made->size(), 2);
    // The old view is deleted in favour of the new one.
    QVERIFY(!view);

    // A window the pupil closes takes its view with it.
    s.dialogs->answers = {true};
    s.launcher->window()->closePaper();
    // The view is deleted only after the event loop runs, hence the polling.
    QTRY_VERIFY(!made->at(1));
    s.open(1, 3);
    QCOMPARE(made->size(), 3);

    // Nothing is kept when the program ends.
    s.open(1, 4);
    QCOMPARE(made->size(), 3);
    s.launcher->closeAll(Closing::ProgramEnd);
    QVERIFY(!made->at(2));
}

// Scrolled, zoomed and focused on one paper, the view shows the next one as
// a new view would, and nothing of the last page while it loads.
void TestPracticeWindow::theNextPaperStartsFromACleanPage()
{
    Session s;
    PracticeWindow *first = s.open(1, 1);
    QVERIFY(waitForPage(first));
    QuestionView *view = questionView(first);
    // Zoom, focus and a scroll of 1000 on a page made 5000 tall leave state that a reused view
    // could carry over.
    view->setZoomFactor(3.0);
    view->setFocus();
    view->page()->runJavaScript(u"document.body.style.height = '5000px'; window.scrollTo(0, 1000);"_qs,
                                QWebEngineScript::ApplicationWorld);
    QTRY_VERIFY(view->page()->scrollPosition().y() > 0);

    PracticeWindow *second = s.open(1, 2);
    QCOMPARE(questionView(second), view);
    // The view stays hidden until the new page has loaded, so the old page never shows in the new
    // window.
    QVERIFY(!view->isVisibleTo(second));
    QVERIFY(waitForPage(second));
    QVERIFY(view->isVisible());
    QCOMPARE(view->url(), QUrl::fromLocalFile(second->attempt()->currentPageFile()));
    // Zoom, scroll and history are back to those of a fresh view. There is one history entry, so
    // there is no way back to the last paper.
    QCOMPARE(view->zoomFactor(), 1.0);
    QTRY_COMPARE(view->page()->scrollPosition(), QPointF());
    QCOMPARE(view->history()->count(), 1);
    const QWidget *focus = QApplication::focusWidget();
    // The focus is outside the view, as on any newly opened paper.
    QVERIFY(focus && focus != view && !view->isAncestorOf(focus));
    // Drawn in its new window: the question's text, not an empty view.
    QTRY_VERIFY(darkPixels(view->grab().toImage()) > 100);
}

void TestPracticeWindow::guardAnswersCopyAndRightClick()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(waitForPage(w));
    // The focus proxy takes the view's keys and clicks, so input goes where a pupil's would.
    QWidget *page = w->questionView()->focusProxy();
    QVERIFY(page);
    // Ctrl+C in the page is refused with a warning.
    QTest::keyClick(page, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(s.dialogs->calls.size(), 1);
    QCOMPARE(s.lastCall().kind, u"warn"_qs);
    QCOMPARE(s.lastCall().title, u"Error"_qs);
    QCOMPARE(s.lastCall().message, u"Invalid operation"_qs);
    // A right click is refused too, while Ctrl+V and a left click raise nothing.
    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(20, 20));
    QTRY_COMPARE(s.dialogs->calls.size(), 2);
    QTest::keyClick(page, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(20, 20));
    // Lets any warning still queued arrive before the dialogs are counted.
    QCoreApplication::processEvents();
    QCOMPARE(s.dialogs->calls.size(), 2);
}

void TestPracticeWindow::aPaperThatCannotOpenShowsWhy()
{
    // A copy of the fixture course without its file 30013, so the paper fails to open.
    QTemporaryDir course;
    for (const QString &name : QDir(fixtureFolder).entryList(QDir::Files))
        QFile::copy(fixtureFolder + u'/' + name, course.filePath(name));
    QFile::remove(course.filePath(u"30013"_qs));
    Session s(course.path());
    const auto before = snapshot(s.dir.path());

    QVERIFY(!s.open(1, 1));
    QCOMPARE(s.lastCall().kind, u"tell"_qs);
    QVERIFY(s.lastCall().message.contains(u"cannot be opened"_qs));
    QCOMPARE(snapshot(s.dir.path()), before);
}

// The question view library missing from an installation: the pupil is
// told, and nothing is written.
void TestPracticeWindow::withoutTheQuestionViewNoPaperOpens()
{
    QTemporaryDir empty;
    // The library is looked for in an empty folder, so it is not found.
    Session s(fixtureFolder, std::chrono::milliseconds(0), QuestionViewLibrary::source({empty.path()}));
    const auto before = snapshot(s.dir.path());

    QVERIFY(!s.open(1, 1));
    QCOMPARE(s.lastCall().kind, u"tell"_qs);
    QVERIFY2(s.lastCall().message.startsWith(u"The question pages cannot be shown"_qs),
             qPrintable(s.lastCall().message));
    QCOMPARE(snapshot(s.dir.path()), before);
}

void TestPracticeWindow::aFailedSaveKeepsTheWindowAndAnswers()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    // The answers file becomes a folder, so the save fails.
    blockWrites(s.path(ProgressFile::FirstAnswers, 1));
    type(w, 1, u"3"_qs);

    toolButton(w, 1)->click();
    QCOMPARE(s.lastCall().kind, u"tell"_qs);
    QVERIFY2(s.lastCall().message.startsWith(u"Your answers could not be saved. "_qs), qPrintable(s.lastCall().message));
    QVERIFY(s.lastCall().message.endsWith(u"They are still in the answer sheet: try again once that is put right."_qs));
    QVERIFY(w->isVisible());
    QCOMPARE(w->sheet()->pageAnswers(), QStringList{u"3"_qs});

    // Marking starts with a save: without it there is nothing to mark.
    s.dialogs->calls.clear();
    s.dialogs->answers = {true};
    w->markPaper();
    QVERIFY(!w->isMarking());
    // Only the save's notice was shown. The confirmation was never asked, and the scripted yes is
    // still unused.
    QCOMPARE(s.dialogs->calls.size(), 1);
    QCOMPARE(s.lastCall().kind, u"tell"_qs);
    QCOMPARE(s.dialogs->answers, QList<bool>{true});
}

// Another paper, erasing, or closing the program by any of its ways would
// take the paper away: while its answers cannot be saved (a file that cannot
// be replaced, a full disk) the window stays, the route stops, the pupil is
// told why and what to do, and nothing is written; with the fault gone the
// same route goes through, the answers saved first.
void TestPracticeWindow::aRouteThatWouldCloseThePaperStopsWhenItCannotBeSaved_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("stopped"); // what the message says did not happen

    // The four routes that close the program share one wording.
    const QString notClosed = u"The paper stays open and Quorvale was not closed: "_qs;
    const QList<std::pair<QString, QString>> routes{
        {u"another paper"_qs, u"The paper stays open and the other paper was not opened: "_qs},
        {u"erasing"_qs, u"The paper stays open and nothing was erased: "_qs},
        {u"Close"_qs, notClosed},
        {u"Ctrl+Q"_qs, notClosed},
        {u"title bar"_qs, notClosed},
        {u"window system"_qs, notClosed},
    };
    // Six routes by two faults make twelve rows, each named after its route and fault.
    for (const auto &[route, stopped] : routes) {
        for (const QString &fault : {u"file replaced by a folder"_qs, u"full disk"_qs})
            QTest::addRow("%s, %s", qPrintable(route), qPrintable(fault)) << route << fault << stopped;
    }
}

void TestPracticeWindow::aRouteThatWouldCloseThePaperStopsWhenItCannotBeSaved()
{
    QFETCH(QString, route);
    QFETCH(QString, fault);
    QFETCH(QString, stopped);

    const bool full = fault == u"full disk";
    Session s(fixtureFolder, std::chrono::milliseconds(0), linkedPageViews(),
              full ? Session::Disk::Small : Session::Disk::Ordinary);
    // Mounting a tmpfs needs mount rights; without them the full-disk rows are skipped.
    if (full && !s.disk->isMounted())
        QSKIP("A tmpfs cannot be mounted here (needs root).");
    const QString marks = s.path(ProgressFile::Marks, 1);
    const QString answers = s.path(ProgressFile::FirstAnswers, 1);
    // A recorded score on paper 5 gives the erasing route something to remove, and FSE is checked
    // for it afterwards.
    s.markFirst(1, 5, {u"x"_qs});
    QPointer<PracticeWindow> w = s.open(1, 1);
    type(w, 1, u"3"_qs);
    // Read before the typed 3 is saved, to put the file back once the folder fault is removed.
    const QByteArray savedAnswers = readFile(answers);
    if (full)
        s.disk->fill();
    else
        blockWrites(answers);
    // Taken after the fault is made, so the comparison below shows the route wrote nothing.
    const auto before = snapshot(s.dir.path());

    Contents *contents = s.contents.get();
    // The route runs the same way twice: once against the fault, and once after the fault is gone.
    const auto go = [&] {
        if (route == u"another paper") {
            // Opens the second paper of the topic, whose id is 102.
            contents->clickTab(1);
            contents->OpenPaper(1, 1);
        } else if (route == u"erasing") {
            // Erasing goes through the help tab, toolbar 2, the trash button and its yes.
            contents->clickTab(Contents::HelpTab);
            contents->clickToolBar(2);
            contents->findChild<ImageButton *>(u"ButTrash"_qs)->click();
            contents->findChild<ImageButton *>(u"ButTrash_Yes"_qs)->click();
        } else if (route == u"Close") {
            contents->clickTab(1);
            contents->clickToolBar(4);
        } else if (route == u"Ctrl+Q") {
            // Ctrl+Q reaches the main window only when it is active.
            contents->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(contents));
            QTest::keySequence(contents, QKeySequence(Qt::CTRL | Qt::Key_Q));
        } else if (route == u"title bar") {
            contents->frame()->closeButton()->click();
        } else {
            // Closes the window as the window system would.
            contents->windowHandle()->close();
        }
    };

    s.dialogs->calls.clear();
    go();
    // The window, its paper and its answers all stay, and the main window is still shown.
    QVERIFY(w);
    QCOMPARE(s.launcher->window(), w.data());
    QVERIFY(w->isVisible());
    QCOMPARE(w->attempt()->paperId(), u"101"_qs);
    QCOMPARE(w->sheet()->pageAnswers(), QStringList{u"3"_qs});
    QVERIFY(contents->isVisible());
    if (route == u"erasing")
        QCOMPARE(contents->findChild<TrashPage *>(u"Body_Trash"_qs)->state(), TrashPage::State::Confirm);
    // Exactly one notice. It gives the reason for the fault and ends with what did not happen and
    // how to go on.
    QCOMPARE(s.dialogs->calls.size(), 1);
    const QString message = s.lastCall().message;
    QCOMPARE(s.lastCall().kind, u"tell"_qs);
    const QString reason = full ? u"The disk is full."_qs : u"first1FX.txt is a folder, not a file"_qs;
    const QString whatToDo = full ? u"free some space and try again"_qs : u"try again once that is put right"_qs;
    QVERIFY2(message.startsWith(u"Your answers could not be saved. "_qs), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.endsWith(stopped + whatToDo
                              + u", or close it with Close and Confirm, which keeps only what was saved before."_qs),
             qPrintable(message));
    QCOMPARE(snapshot(s.dir.path()), before);

    // The fault put right, the same route goes through.
    if (full) {
        s.disk->makeRoom();
    } else {
        // The folder goes, and the file comes back as it was before the test typed.
        QVERIFY(QDir(answers).removeRecursively());
        writeFile(answers, savedAnswers);
    }
    s.dialogs->calls.clear();
    go();
    // This time the window closes with no dialog, its answers saved first.
    QTRY_VERIFY(w.isNull());
    QVERIFY(s.dialogs->calls.isEmpty());
    if (route == u"another paper") {
        QCOMPARE(s.launcher->window()->attempt()->paperId(), u"102"_qs);
        QCOMPARE(recordLine(answers, "101"), QByteArray("#101#>3>>"));
    } else if (route == u"erasing") {
        QCOMPARE(contents->findChild<TrashPage *>(u"Body_Trash"_qs)->state(), TrashPage::State::Done);
        QVERIFY(!recordLine(marks, "FSE").contains("100"));
    } else {
        QVERIFY(!contents->isVisible());
        QCOMPARE(recordLine(answers, "101"), QByteArray("#101#>3>>"));
    }
}

// A logout cannot be held off for good: the first time the system ends the
// program while the answers cannot be saved, the paper stays open and the
// pupil is told; asked again, the program ends, keeping what was saved before.
void TestPracticeWindow::theSessionEndWaitsOnceForAnswersThatCannotBeSaved_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("whatToDo");
    QTest::newRow("file replaced by a folder") << u"folder"_qs << u"press Save once that is put right"_qs;
    QTest::newRow("full disk") << u"full disk"_qs << u"free some space and press Save"_qs;
}

void TestPracticeWindow::theSessionEndWaitsOnceForAnswersThatCannotBeSaved()
{
    QFETCH(QString, fault);
    QFETCH(QString, whatToDo);

    const bool full = fault == u"full disk";
    Session s(fixtureFolder, std::chrono::milliseconds(0), linkedPageViews(),
              full ? Session::Disk::Small : Session::Disk::Ordinary);
    if (full && !s.disk->isMounted())
        QSKIP("A tmpfs cannot be mounted here (needs root).");
    const QString answers = s.path(ProgressFile::FirstAnswers, 1);
    QPointer<PracticeWindow> w = s.open(1, 1);
    type(w, 1, u"3"_qs);
    const QByteArray savedAnswers = readFile(answers);
    if (full)
        s.disk->fill();
    else
        blockWrites(answers);
    const auto before = snapshot(s.dir.path());

    // The first request is refused. The window and the main window stay, and one notice explains
    // why.
    QVERIFY(!s.contents->endSession());
    QVERIFY(w && w->isVisible() && s.contents->isVisible());
    QCOMPARE(s.dialogs->calls.size(), 1);
    QVERIFY2(s.lastCall().message.contains(
                 u"The computer asked Quorvale to close, but the paper stays open: "_qs + whatToDo
                 + u", or close it with Close and Confirm, which keeps only what was saved before. If the "
                   u"computer asks again, Quorvale closes, keeping only what was saved before."_qs),
             qPrintable(s.lastCall().message));
    QCOMPARE(snapshot(s.dir.path()), before);

    // The second request ends the session anyway. The warning it logs is expected and matched
    // here, so it does not count as a failure.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"^Grammar - Paper 1: the answers typed since the last save could not "
                                            u"be saved as the session ended\\. "_qs));
    QVERIFY(s.contents->endSession());
    QTRY_VERIFY(w.isNull());
    QVERIFY(!s.contents->isVisible());
    // There is still only one dialog: the second time, nothing is asked or told.
    QCOMPARE(s.dialogs->calls.size(), 1);
    // For the folder fault the file is put back so it can be read. Either way, the typed 3 was
    // never saved.
    if (!full) {
        QVERIFY(QDir(answers).removeRecursively());
        writeFile(answers, savedAnswers);
    }
    QCOMPARE(recordLine(answers, "101"), QByteArray("#101#>>>"));

    // A save that works ends the session at the first request.
    Session again;
    w = again.open(1, 1);
    type(w, 1, u"3"_qs);
    QVERIFY(again.contents->endSession());
    QTRY_VERIFY(w.isNull());
    QCOMPARE(recordLine(again.path(ProgressFile::FirstAnswers, 1), "101"), QByteArray("#101#>3>>"));
    QVERIFY(again.dialogs->calls.isEmpty());
}

// Another paper chosen while the bars run: a marking whose results cannot be
// stored keeps the window, and the other paper waits.
void TestPracticeWindow::aMarkingThatCannotBeRecordedStopsTheRoute()
{
    // Bars a second apart keep the marking running while the next step asks for another paper.
    Session s(fixtureFolder, std::chrono::milliseconds(1000));
    QPointer<PracticeWindow> w = s.open(1, 1);
    // The results cannot be written, so finishing the marking fails.
    blockWrites(s.path(ProgressFile::FirstResults, 1));
    type(w, 1, u"3"_qs);
    s.dialogs->answers = {true};
    w->markPaper();
    QVERIFY(w->isMarking());
    s.dialogs->calls.clear();
    // Choosing the other paper forces the marking to finish. It fails, so the window stays and the
    // marking has ended unmarked.
    s.contents->OpenPaper(1, 1);
    QCOMPARE(s.launcher->window(), w.data());
    QVERIFY(!w->isMarking() && !w->Status());
    QCOMPARE(s.dialogs->calls.size(), 1);
    QCOMPARE(s.lastCall().title, u"Marking"_qs);
    QVERIFY2(s.lastCall().message.startsWith(u"Your paper could not be marked, because its results could not be "
                                             u"saved. "_qs),
             qPrintable(s.lastCall().message));
    QVERIFY2(s.lastCall().message.endsWith(u" The paper stays open and the other paper was not opened: try again "
                                           u"once that is put right, or close it with Close and Confirm, which "
                                           u"keeps your answers unmarked."_qs),
             qPrintable(s.lastCall().message));
    // The answers were saved as the marking began.
    QCOMPARE(recordLine(s.path(ProgressFile::FirstAnswers, 1), "101"), QByteArray("#101#>3>>"));
}

void TestPracticeWindow::aFailedMarkingShowsNoMark()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    blockWrites(s.path(ProgressFile::FirstResults, 1));
    type(w, 1, u"3"_qs);
    s.dialogs->answers = {true};
    QSignalSpy done(w, &PracticeWindow::markingDone);
    w->markPaper();
    // The marking ends and reports false.
    QVERIFY(done.wait(10000));
    QVERIFY(!done.constFirst().at(0).toBool());
    QCOMPARE(s.lastCall().kind, u"tell"_qs);
    QVERIFY(s.lastCall().message.startsWith(u"Your paper could not be marked"_qs));
    QVERIFY(!w->Status());
    // The window goes back to its unmarked look: no mark, an editable box, the list and Mark back,
    // and no score.
    QVERIFY(!w->sheet()->resultMark(1)->isVisibleTo(w));
    QVERIFY(!w->sheet()->answerBox(1)->isReadOnly());
    QVERIFY(shown(w, u"TxtRem"_qs));
    QVERIFY(toolButton(w, 2)->isEnabled());
    QCOMPARE(labelText(w, u"PScoring"_qs), QString());
    QCOMPARE(recordLine(s.path(ProgressFile::Marks, 1), "FST"), QByteArray("#FST#>0>0>0>0>0>0>0>0>0>0"));
}

// Files found faulty while marking are put right as the marking is
// recorded; the pupil hears of all of them in one notice, after the marking.
void TestPracticeWindow::whatTheStorePutRightIsToldInOneNotice()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    const QList<ProgressFile> faulty{ProgressFile::FirstResults, ProgressFile::Marks, ProgressFile::Trend};
    // Written after opening, over subject 1's first results, marks and trend.
    for (ProgressFile file : faulty)
        writeFile(s.path(file, 1), "this is not a progress file\r\n");
    type(w, 1, u"3"_qs);

    s.dialogs->calls.clear();
    s.dialogs->answers = {true};
    QSignalSpy done(w, &PracticeWindow::markingDone);
    w->markPaper();
    QVERIFY(done.wait(10000));
    QVERIFY(done.constFirst().at(0).toBool());
    // Two dialogs: the marking question, then a single notice for all three files.
    QCOMPARE(s.dialogs->calls.size(), 2);
    QCOMPARE(s.dialogs->calls.first().kind, u"ask"_qs);
    const ScriptedDialogs::Call notice = s.lastCall();
    QCOMPARE(notice.kind, u"tell"_qs);
    for (ProgressFile file : faulty) {
        const QString name = QFileInfo(s.path(file, 1)).fileName();
        QVERIFY2(notice.message.contains(name), qPrintable(notice.message));
        // Each faulty file was kept aside once under a -damaged- name, and the notice names both
        // the file and its copy.
        const QStringList kept =
            QDir(s.dir.path()).entryList({QFileInfo(name).completeBaseName() + u"-damaged-*"_qs});
        QCOMPARE(kept.size(), 1);
        QVERIFY2(notice.message.contains(kept.first()), qPrintable(notice.message));
    }
    QVERIFY(w->Status());
}

// A file that became faulty since the start is put right as one of its
// subject's papers opens; the paper opens, and the pupil is told once.
void TestPracticeWindow::whatWasPutRightAsThePaperOpenedIsToldOverIt()
{
    Session s;
    // Spoiled after the session started, so the store finds the fault as the paper opens.
    writeFile(s.path(ProgressFile::FirstAnswers, 1), "this is not a progress file\r\n");
    s.dialogs->calls.clear();
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(w && w->isVisible());
    QCOMPARE(s.dialogs->calls.size(), 1);
    QCOMPARE(s.lastCall().kind, u"tell"_qs);
    QVERIFY2(s.lastCall().message.contains(u"first1FX.txt"_qs), qPrintable(s.lastCall().message));
    // One copy of the file was kept aside under a -damaged- name.
    QCOMPARE(QDir(s.dir.path()).entryList({u"first1FX-damaged-*"_qs}).size(), 1);
}

// Each problem is told in the store's own words when it gives them; several
// make one text, a paragraph each; a course that changed is never called
// damaged or faulty.
void TestPracticeWindow::problemsAreToldInTheStoresWords_data()
{
    QTest::addColumn<QList<ProgressProblem>>("problems");
    QTest::addColumn<QString>("told");  // the whole text; empty when only its words are checked
    QTest::addColumn<QString>("words"); // found in the text
    QTest::addColumn<QString>("never"); // found nowhere in it

    // Builds a problem of the given kind for subject 1. Path and keptAs default to empty.
    const auto problem = [](ProgressProblem::Kind kind, const QString &message, const QString &path = {},
                            const QString &keptAs = {}) {
        ProgressProblem p;
        p.kind = kind;
        p.message = message;
        p.path = path;
        p.keptAs = keptAs;
        p.subject = 1;
        return p;
    };
    const QString damaged = u"The file of your English answers (first1FX.txt) had a fault."_qs;
    const QString updated = u"The new course added a blank to Grammar, paper 2."_qs;

    // The store's own message is told unchanged.
    QTest::newRow("the store's words, as they stand")
        << QList<ProgressProblem>{problem(ProgressProblem::SetAside, damaged, u"/d/first1FX.txt"_qs)} << damaged
        << QString() << QString();
    // Two problems make two paragraphs, with a blank line between them.
    QTest::newRow("several, a paragraph each")
        << QList<ProgressProblem>{problem(ProgressProblem::SetAside, damaged),
                                  problem(ProgressProblem::CourseUpdated, updated)}
        << damaged + u"\n\n"_qs + updated << QString() << QString();
    // A repeated message is told only once.
    QTest::newRow("the same words told once")
        << QList<ProgressProblem>{problem(ProgressProblem::SetAside, damaged), problem(ProgressProblem::SetAside, damaged)}
        << damaged << QString() << QString();
    // Without a message, a course update names the file it kept, and the text mentions neither
    // damage nor a fault, in any letter case.
    QTest::newRow("a course update without words of the store")
        << QList<ProgressProblem>{problem(ProgressProblem::CourseUpdated, {}, u"/d/first1FX.txt"_qs,
                                          u"/d/first1FX-before-update-20240305-100000.txt"_qs)}
        << QString() << u"first1FX-before-update-20240305-100000.txt"_qs << u"damage|fault"_qs;
    // Without a message, a file that could not be kept aside is named, and the text never says it
    // was started again.
    QTest::newRow("a file that could not be kept aside, without words of the store")
        << QList<ProgressProblem>{problem(ProgressProblem::NotKept, {}, u"/d/marks1FX.txt"_qs)} << QString()
        << u"marks1FX.txt"_qs << u"started again"_qs;
}

void TestPracticeWindow::problemsAreToldInTheStoresWords()
{
    QFETCH(QList<ProgressProblem>, problems);
    QFETCH(QString, told);
    QFETCH(QString, words);
    QFETCH(QString, never);

    const QString text = Telling::problemsText(problems);
    if (!told.isEmpty())
        QCOMPARE(text, told);
    QVERIFY2(text.contains(words), qPrintable(text));
    if (!never.isEmpty())
        QVERIFY2(!text.contains(QRegularExpression(never, QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(text));
    // Every text ends as a sentence, with a full stop.
    QVERIFY2(text.endsWith(u'.'), qPrintable(text));
}

// A page that cannot be shown keeps the current one, and the pupil hears
// whose fault it is: the course's for a page it lacks, the folder's for a
// page file that cannot be written there. On a full disk the answers cannot
// be saved either: one notice tells both.
void TestPracticeWindow::aPageThatCannotBeShownKeepsTheCurrentOne_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("reason");
    // Every page fault's part of the message begins with this.
    const QString page = u"Question 2 could not be shown. "_qs;
    QTest::newRow("page missing from the course")
        << u"course"_qs << page << u"Question 2 could not be shown. The course package is missing page 15002."_qs;
    QTest::newRow("page file cannot be written")
        << u"folder"_qs << page << u"temppaper15002.mht is a folder, not a file, so it was left alone."_qs;
    // On a full disk the answers cannot be saved before the page is tried, so one notice tells of
    // both: the save first, then the page.
    QTest::newRow("full disk") << u"full disk"_qs
                               << u"Your answers could not be saved. The disk is full. They are still in the answer "
                                  u"sheet: free some space and try again. "_qs
                                      + page
                               << page + u"The disk is full."_qs;
}

void TestPracticeWindow::aPageThatCannotBeShownKeepsTheCurrentOne()
{
    QFETCH(QString, fault);
    QFETCH(QString, opening);
    QFETCH(QString, reason);

    QTemporaryDir course;
    for (const QString &name : QDir(fixtureFolder).entryList(QDir::Files))
        QFile::copy(fixtureFolder + u'/' + name, course.filePath(name));
    // Without file 15002 the course cannot supply question 2.
    if (fault == u"course")
        QVERIFY(QFile::remove(course.filePath(u"15002"_qs)));
    const bool full = fault == u"full disk";
    Session s(course.path(), std::chrono::milliseconds(0), linkedPageViews(),
              full ? Session::Disk::Small : Session::Disk::Ordinary);
    if (full && !s.disk->isMounted())
        QSKIP("A tmpfs cannot be mounted here (needs root).");
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(w);
    // Blocked after opening, so only the next page's file is in the way.
    if (fault == u"folder")
        blockWrites(s.dir.filePath(u"temppaper15002.mht"_qs));
    type(w, 1, u"3"_qs);
    // Filled after typing, so the typed answer has not been saved yet.
    if (full)
        s.disk->fill();
    s.dialogs->calls.clear();
    // Next fails: the window stays on question 1 with the answer still in the box, and one notice
    // is shown.
    w->nextPage();
    QCOMPARE(w->QSCount(), 1);
    QCOMPARE(labelText(w, u"QnTitle"_qs), u"Question 1"_qs);
    QCOMPARE(w->sheet()->pageAnswers(), QStringList{u"3"_qs});
    QCOMPARE(s.dialogs->calls.size(), 1);
    QCOMPARE(s.lastCall().kind, u"tell"_qs);
    const QString message = s.lastCall().message;
    QVERIFY2(message.startsWith(opening), qPrintable(message));
    // Each message ends with its reason and then where the pupil still is.
    QVERIFY2(message.endsWith(reason + u" You are still on question 1."_qs), qPrintable(message));
    // With room again, the same Next goes through.
    if (full) {
        s.disk->makeRoom();
        w->nextPage();
        QCOMPARE(w->QSCount(), 2);
    }
    // The answers were saved before the page was tried, or once there was room.
    QCOMPARE(recordLine(s.path(ProgressFile::FirstAnswers, 1), "101"), QByteArray("#101#>3>>"));
}

void TestPracticeWindow::printsTheQuestionPage()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(waitForPage(w));
    // The scripted print dialog prints into this file.
    s.dialogs->printToFile = s.dir.filePath(u"question.pdf"_qs);
    s.dialogs->answers = {true};
    QSignalSpy printed(w, &PracticeWindow::printDone);
    toolButton(w, 3)->click();
    QCOMPARE(s.lastCall().kind, u"print"_qs);
    // Printing ends later, and printDone carries whether it succeeded.
    QVERIFY(printed.wait(20000));
    QVERIFY(printed.constFirst().at(0).toBool());
    // Any PDF file starts with %PDF.
    QVERIFY(readFile(s.dialogs->printToFile).startsWith("%PDF"));
}

void TestPracticeWindow::cancellingThePrintDialogChangesNothing()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(waitForPage(w));
    s.dialogs->printToFile = s.dir.filePath(u"question.pdf"_qs);
    // No cancels the dialog: one call, no file and no printDone.
    s.dialogs->answers = {false};
    QSignalSpy printed(w, &PracticeWindow::printDone);
    const auto before = snapshot(s.dir.path());
    toolButton(w, 3)->click();
    QCOMPARE(s.dialogs->calls.size(), 1);
    QCOMPARE(snapshot(s.dir.path()), before);
    QVERIFY(printed.isEmpty());
}

void TestPracticeWindow::resizingLaysTheWindowOut()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *sheetPanel = w->sheet();
    auto *view = w->questionView();

    // At 1000 by 700 the sheet starts at 723 and is 617 tall, the view is 1000-8-273-7 = 712 wide,
    // and the mask covers the whole window.
    w->resize(1000, 700);
    QCOMPARE(sheetPanel->geometry(), QRect(1000 - 4 - 273, 79, 273, 700 - 83));
    QCOMPARE(view->width(), 1000 - 8 - 273 - 7);
    QCOMPARE(w->mask().boundingRect(), QRect(0, 0, 1000, 700));

    // Hidden, the sheet stays hidden through a resize; the question takes its room.
    w->toggleSheet();
    // With the sheet hidden, the view grows to 900-8-7 = 885 and the handle offers to show the
    // sheet again.
    w->resize(900, 650);
    QVERIFY(!w->isSheetShown());
    QVERIFY(!sheetPanel->isVisible());
    QCOMPARE(view->width(), 900 - 8 - 7);
    QCOMPARE(w->findChild<QWidget *>(u"ImgHandle"_qs)->toolTip(), u"Show answer sheet"_qs);
    w->toggleSheet();
    QVERIFY(sheetPanel->isVisible());
    // Shown again, the sheet leaves the view 900-8-273-7 = 612 wide.
    QCOMPARE(view->width(), 900 - 8 - 273 - 7);

    // The grip follows the mouse, never below the smallest size.
    QWidget *grip = w->findChild<QWidget *>(u"Sizer"_qs);
    // Pressed at (4,4) and moved to (104,54), the window grows by 100 by 50, from 900 by 650 to
    // 1000 by 700.
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(grip, QPoint(104, 54));
    QCOMPARE(w->size(), QSize(1000, 700));
    // Dragged far past the top left corner, the window stops at 488 by 334.
    QTest::mouseMove(grip, QPoint(-2000, -2000));
    QCOMPARE(w->size(), QSize(488, 334));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(-2000, -2000));
    // After the release the sheet sits at 488-4-273 = 211.
    QCOMPARE(w->sheet()->x(), 488 - 4 - 273);

    // The grip does nothing while the window is maximised.
    w->showMaximized();
    QTRY_VERIFY(w->isMaximized());
    const QSize maximised = w->size();
    QCOMPARE(sheetPanel->x(), maximised.width() - 4 - 273);
    // Dragging the grip of a maximised window leaves its size alone.
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(grip, QPoint(-200, -200));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(-200, -200));
    QCOMPARE(w->size(), maximised);
}

void TestPracticeWindow::focusFollowsThePupil_data()
{
    QTest::addColumn<int>("attempt"); // 1, 2, or 0 for the first attempt opened marked
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focused");

    // Each move is tried on an open paper, a marked one and a second attempt.
    for (int attempt : {1, 0, 2}) {
        const char *name = attempt == 1 ? "open" : attempt == 0 ? "marked" : "second attempt";
        const auto row = [name](const char *move) -> QTestData & { return QTest::addRow("%s: %s", name, move); };
        row("opening") << attempt << u"opening"_qs << 1 << u"FA1"_qs;
        row("Next by its keys") << attempt << u"Alt+Right"_qs << 2 << u"FA1"_qs;
        row("Next by its button") << attempt << u"Next button"_qs << 2 << u"FA1"_qs;
        row("Back by its keys") << attempt << u"Page Down, Page Up"_qs << 1 << u"FA1"_qs;
        row("F6 to the question page") << attempt << u"F6"_qs << 1 << u"brwWebBrowser"_qs;
        row("F6 and back") << attempt << u"F6, F6"_qs << 1 << u"FA1"_qs;
        row("Next with the sheet hidden") << attempt << u"hide sheet, Page Down"_qs << 2 << u"ToolBar06"_qs;
        // A marked paper has no list and no Mark, so those two moves are left out for it.
        if (attempt != 0) {
            row("a page from the list") << attempt << u"list"_qs << 2 << u"RemQns"_qs;
            row("marking") << attempt << u"Ctrl+M"_qs << 1 << u"FA1"_qs;
        }
    }
}

// Never on the title bar: in the first box of the page, or where the pupil was.
void TestPracticeWindow::focusFollowsThePupil()
{
    QFETCH(int, attempt);
    QFETCH(QString, move);
    QFETCH(int, page);
    QFETCH(QString, focused);

    Session s;
    if (attempt != 1)
        s.markFirst(1, 1, {u"3"_qs, u"2"_qs, u"4"_qs});
    // qMax turns 0, the marked case, into attempt 1.
    PracticeWindow *w = s.open(1, 1, qMax(attempt, 1));
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(waitForPage(w));
    QCOMPARE(focusName(), u"FA1"_qs);

    if (move == u"Alt+Right") {
        press(QKeySequence(Qt::ALT | Qt::Key_Right));
    } else if (move == u"Next button") {
        toolButton(w, 6)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(toolButton(w, 6), Qt::Key_Space);
    } else if (move == u"Page Down, Page Up") {
        press(QKeySequence(Qt::Key_PageDown));
        press(QKeySequence(Qt::Key_PageUp));
    } else if (move.startsWith(u"F6")) {
        // F6 sends the focus into the question page, and a second F6 brings it back to the box.
        press(QKeySequence(Qt::Key_F6));
        QTRY_VERIFY(questionView(w)->isAncestorOf(QApplication::focusWidget()));
        if (move == u"F6, F6")
            press(QKeySequence(Qt::Key_F6));
    } else if (move == u"hide sheet, Page Down") {
        // Space on the handle hides the sheet. With no box left to take the focus, it lands on
        // Next after the page turns.
        QWidget *handle = w->findChild<QWidget *>(u"ImgHandle"_qs);
        handle->setFocus(Qt::TabFocusReason);
        QTest::keyClick(handle, Qt::Key_Space);
        QVERIFY(!w->isSheetShown());
        press(QKeySequence(Qt::Key_PageDown));
    } else if (move == u"list") {
        auto *list = w->findChild<QComboBox *>(u"RemQns"_qs);
        list->setFocus(Qt::TabFocusReason);
        emit list->activated(list->findText(u"2"_qs));
    } else if (move == u"Ctrl+M") {
        // Something is typed, then the paper is marked from the keyboard; the focus ends back in
        // the first box.
        QTest::keyClicks(QApplication::focusWidget(), u"3"_qs);
        QVERIFY(markFromTheKeyboard(s, w));
    }
    QCOMPARE(w->QSCount(), page);
    QCOMPARE(focusName(), focused);
    // The focus is nowhere in the frame, which holds the title bar.
    QVERIFY(!w->frame()->isAncestorOf(QApplication::focusWidget()));
}

void TestPracticeWindow::tabFollowsTheScreen_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("stops");

    // Save, Mark, Print and Close, in tab order.
    const QStringList tools{u"ToolBar01"_qs, u"ToolBar02"_qs, u"ToolBar03"_qs, u"ToolBar04"_qs};
    const QStringList tail{u"RemQns"_qs, u"ImgHandle"_qs, u"brwWebBrowser"_qs};
    // On a middle page Next comes before Back. On the first page Back is not a stop.
    QTest::newRow("a middle page: Next, then Back")
        << 1 << 1 << false << 2 << QStringList{u"FA1"_qs, u"ToolBar06"_qs, u"ToolBar05"_qs} + tools + tail;
    QTest::newRow("the first page of two boxes: no Back")
        << 2 << 1 << false << 1 << QStringList{u"FA1"_qs, u"FA2"_qs, u"ToolBar06"_qs} + tools + tail;
    // A marked paper drops Save, Mark and the list, keeping Print and Close.
    QTest::newRow("marked: no Save, Mark or list")
        << 1 << 1 << true << 1
        << QStringList{u"FA1"_qs, u"ToolBar06"_qs, u"ToolBar03"_qs, u"ToolBar04"_qs, u"ImgHandle"_qs,
                       u"brwWebBrowser"_qs};
}

// Round and round with Tab, then the other way with Shift+Tab, from (a);
// every stop has a name a screen reader can say.
void TestPracticeWindow::tabFollowsTheScreen()
{
    QFETCH(int, subject);
    QFETCH(int, paper);
    QFETCH(bool, marked);
    QFETCH(int, page);
    QFETCH(QStringList, stops);

    Session s;
    if (marked)
        s.markFirst(subject, paper, {u"3"_qs, u"2"_qs, u"4"_qs});
    PracticeWindow *w = s.open(subject, paper);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(waitForPage(w));
    // Each turn waits for its page, so the focus is settled before Tab starts.
    for (int i = 1; i < page; ++i) {
        w->nextPage();
        QVERIFY(waitForPage(w));
    }
    QCOMPARE(focusName(), u"FA1"_qs);

    QStringList forwards;
    QStringList backwards;
    for (int i = 0; i < stops.size(); ++i) {
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        // Out of the question page once the web engine has had its turn.
        QTRY_VERIFY(QApplication::focusWidget() != before);
        forwards.append(focusName());
    }
    // Shift+Tab walks the same ring backwards. Prepending puts the stops back in their listed
    // order: FA1, reached last, comes first.
    for (int i = 0; i < stops.size(); ++i) {
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(QApplication::focusWidget() != before);
        backwards.prepend(focusName());
    }
    // Starting from FA1, stops.size() Tabs visit every other stop and end on FA1 again, so the
    // forward list reads as stops turned by one.
    QCOMPARE(forwards, stops.mid(1) + stops.mid(0, 1));
    QCOMPARE(backwards, stops);

    // focusStops has as many entries as the ring has stops, and each one has an accessible name.
    QCOMPARE(w->focusStops().size(), stops.size());
    for (QWidget *stop : w->focusStops()) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(stop);
        QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(stopName(stop)));
    }
}

void TestPracticeWindow::returnGoesFromBoxToBoxAndOnToNext()
{
    Session s;
    // Subject 2's paper 1 has two boxes on its first page.
    PracticeWindow *w = s.open(2, 1);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(focusName(), u"FA1"_qs);

    QTest::keyClicks(QApplication::focusWidget(), u"3.85"_qs);
    // Return in the first box moves to the second.
    press(QKeySequence(Qt::Key_Return));
    QCOMPARE(focusName(), u"FA2"_qs);
    QTest::keyClicks(QApplication::focusWidget(), u"145"_qs);
    // From the last box onto Next, without going on yet.
    press(QKeySequence(Qt::Key_Return));
    QCOMPARE(focusName(), u"ToolBar06"_qs);
    QCOMPARE(w->QSCount(), 1);
    // Return on Next turns the page, saving both answers first, and the focus starts in the first
    // box.
    press(QKeySequence(Qt::Key_Return));
    QTRY_COMPARE(w->QSCount(), 2);
    QCOMPARE(recordLine(s.path(ProgressFile::FirstAnswers, 2), "101"), QByteArray("#101#>3.85>145>"));
    QCOMPARE(focusName(), u"FA1"_qs);

    // On the last page Return goes on to Mark.
    QTest::keyClicks(QApplication::focusWidget(), u"1 2/3"_qs);
    press(QKeySequence(Qt::Key_Return));
    QCOMPARE(focusName(), u"ToolBar02"_qs);
    // Return on Mark asks the marking question.
    press(QKeySequence(Qt::Key_Return));
    QTRY_COMPARE(s.lastCall().title, u"Marking"_qs);
    QCOMPARE(s.lastCall().message, u"Do you want to mark your practice now?"_qs);
}

// A sentence followed by Return is stored as typed, with no line break the
// pupil cannot see; Shift+Return makes one, and it is stored too.
void TestPracticeWindow::aSentenceIsKeptAsTyped()
{
    Session s;
    PracticeWindow *w = s.open(1, 3);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Paper 3's box is the tall kind, made for sentences.
    QVERIFY(w->sheet()->answerBox(1)->isTall());
    const QString answers = s.path(ProgressFile::FirstAnswers, 1);

    QTest::keyClicks(QApplication::focusWidget(), u"\"Can we borrow your ruler?\" asked Leo."_qs);
    // Return in the tall box adds no line break, so the record holds the sentence exactly as
    // typed.
    press(QKeySequence(Qt::Key_Return));
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(recordLine(answers, "103"), QByteArray("#103#>\"Can we borrow your ruler?\" asked Leo."));

    QWidget *box = w->sheet()->answerBox(1)->editor();
    box->setFocus(Qt::BacktabFocusReason);
    // Ctrl+End puts the caret after the sentence, wherever focusing left it. Shift+Return then
    // adds the line break.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(box, u"Yes."_qs);
    press(QKeySequence(Qt::CTRL | Qt::Key_S));
    s.dialogs->answers = {true};
    w->closePaper();
    w = s.open(1, 3);
    // The line break survives the save and the reopening.
    QCOMPARE(w->sheet()->pageAnswers(), QStringList{u"\"Can we borrow your ruler?\" asked Leo.\nYes."_qs});
}

void TestPracticeWindow::keysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("call"); // the dialog's kind and title, empty for none

    const QKeySequence altRight(Qt::ALT | Qt::Key_Right), altLeft(Qt::ALT | Qt::Key_Left);
    const QKeySequence pageDown(Qt::Key_PageDown), pageUp(Qt::Key_PageUp);
    // Where the focus is before the key: a box, the question page, the list or the Close button.
    const QString box = u"box"_qs, view = u"question page"_qs, list = u"list"_qs, button = u"Close button"_qs;
    QTest::newRow("Alt+Right in a box: Next") << 1 << false << 1 << box << altRight << 2 << QString();
    QTest::newRow("Page Down in the question page") << 1 << false << 1 << view << pageDown << 2 << QString();
    QTest::newRow("Page Down in the list") << 1 << false << 1 << list << pageDown << 2 << QString();
    QTest::newRow("Alt+Left in a box: Back") << 1 << false << 2 << box << altLeft << 1 << QString();
    QTest::newRow("Page Up in the question page") << 1 << false << 2 << view << pageUp << 1 << QString();
    // Page Up from page 3 goes to page 2, even from a button.
    QTest::newRow("Page Up on a button") << 1 << false << 3 << button << pageUp << 2 << QString();
    QTest::newRow("Alt+Right on a button") << 1 << false << 1 << button << altRight << 2 << QString();
    // Back on page 1 and Next on page 3 do nothing.
    QTest::newRow("no Back from the first page") << 1 << false << 1 << box << altLeft << 1 << QString();
    QTest::newRow("no Next from the last page") << 1 << false << 3 << view << pageDown << 3 << QString();
    // Paging still works on a marked paper, while Save and Mark do not.
    QTest::newRow("Page Down once marked") << 1 << true << 1 << box << pageDown << 2 << QString();
    QTest::newRow("Ctrl+S: Save") << 1 << false << 1 << box << QKeySequence(Qt::CTRL | Qt::Key_S) << 1
                                  << u"tell Quorvale"_qs;
    QTest::newRow("Ctrl+S in the sentence box") << 3 << false << 1 << box << QKeySequence(Qt::CTRL | Qt::Key_S) << 1
                                                << u"tell Quorvale"_qs;
    QTest::newRow("Ctrl+S in the question page") << 1 << false << 1 << view << QKeySequence(Qt::CTRL | Qt::Key_S)
                                                 << 1 << u"tell Quorvale"_qs;
    QTest::newRow("no Save once marked") << 1 << true << 1 << box << QKeySequence(Qt::CTRL | Qt::Key_S) << 1
                                         << QString();
    QTest::newRow("Ctrl+M: Mark") << 1 << false << 1 << view << QKeySequence(Qt::CTRL | Qt::Key_M) << 1
                                  << u"ask Marking"_qs;
    QTest::newRow("no Mark once marked") << 1 << true << 1 << view << QKeySequence(Qt::CTRL | Qt::Key_M) << 1
                                         << QString();
    // Print has no title, hence the trailing space.
    QTest::newRow("Ctrl+P: Print") << 1 << false << 1 << view << QKeySequence(Qt::CTRL | Qt::Key_P) << 1
                                   << u"print "_qs;
    QTest::newRow("Ctrl+P once marked") << 1 << true << 1 << box << QKeySequence(Qt::CTRL | Qt::Key_P) << 1
                                        << u"print "_qs;
    QTest::newRow("Ctrl+W: Close asks") << 3 << false << 1 << box << QKeySequence(Qt::CTRL | Qt::Key_W) << 1
                                        << u"ask Close Practice"_qs;
    QTest::newRow("Shift+F1: the keys") << 1 << false << 1 << view << QKeySequence(Qt::SHIFT | Qt::Key_F1) << 1
                                        << u"keys Keys"_qs;
    QTest::newRow("F1: the guide") << 1 << false << 1 << view << QKeySequence(Qt::Key_F1) << 1 << u"help "_qs;
}

// Every key obeys its button's conditions; the dialogs answer No.
void TestPracticeWindow::keysWorkWhereverTheFocusIs()
{
    QFETCH(int, paper);
    QFETCH(bool, marked);
    QFETCH(int, startPage);
    QFETCH(QString, where);
    QFETCH(QKeySequence, keys);
    QFETCH(int, page);
    QFETCH(QString, call);

    Session s;
    if (marked)
        s.markFirst(1, paper, {u"3"_qs, u"2"_qs, u"4"_qs});
    PracticeWindow *w = s.open(1, paper);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(waitForPage(w));
    // Turns to the starting page.
    for (int i = 1; i < startPage; ++i)
        w->nextPage();
    if (where == u"question page") {
        questionView(w)->setFocus(Qt::TabFocusReason);
        // The web engine takes the focus later, so it is polled.
        QTRY_VERIFY(questionView(w)->isAncestorOf(QApplication::focusWidget()));
    } else if (where == u"list") {
        w->findChild<QWidget *>(u"RemQns"_qs)->setFocus(Qt::TabFocusReason);
    } else if (where == u"Close button") {
        toolButton(w, 4)->setFocus(Qt::TabFocusReason);
    }
    // The focus is on FA1 exactly when the row says box; the other placements moved it away.
    QCOMPARE(focusName() == u"FA1", where == u"box");

    press(keys);
    QCOMPARE(w->QSCount(), page);
    // With no dialog expected, none may appear. Otherwise exactly one must, with the kind and
    // title the row gives.
    if (call.isEmpty()) {
        QVERIFY(s.dialogs->calls.isEmpty());
    } else {
        QCOMPARE(s.dialogs->calls.size(), 1);
        QCOMPARE(s.lastCall().kind + u' ' + s.lastCall().title, call);
    }
    if (call == u"ask Close Practice")
        QCOMPARE(s.lastCall().message, u"Confirm?"_qs);
    if (call == u"keys Keys")
        QVERIFY(s.lastCall().message.contains(u"Alt+Right, Page Down: Next question"_qs));
}

void TestPracticeWindow::everyControlTellsAScreenReaderWhatItIs_data()
{
    QTest::addColumn<int>("attempt"); // 1, 2, or 0 for the first attempt once marked
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("tooltip");

    // A tool button is named by its hint and described by its keys, and its tooltip joins them, as
    // in Save paper (Ctrl+S).
    const auto tool = [](int attempt, int slot, const QString &hint, const QString &keys) {
        QTest::addRow("%d ToolBar0%d", attempt, slot)
            << attempt << u"ToolBar0%1"_qs.arg(slot) << QAccessible::Button << hint << keys
            << u"%1 (%2)"_qs.arg(hint, keys);
    };
    // Starts a row with the attempt and the control; the caller appends role, name, description
    // and tooltip.
    const auto row = [](int attempt, const char *control) -> QTestData & {
        return QTest::addRow("%d %s", attempt, control) << attempt << QString::fromLatin1(control);
    };
    // Controls that look the same on both attempts.
    for (int attempt : {1, 2}) {
        tool(attempt, 1, u"Save paper"_qs, u"Ctrl+S"_qs);
        tool(attempt, 2, u"Mark paper"_qs, u"Ctrl+M"_qs);
        tool(attempt, 3, u"Print question"_qs, u"Ctrl+P"_qs);
        tool(attempt, 4, u"Close paper"_qs, u"Ctrl+W"_qs);
        tool(attempt, 5, u"Previous question"_qs, u"Alt+Left, Page Up"_qs);
        tool(attempt, 6, u"Next question"_qs, u"Alt+Right, Page Down"_qs);
        row(attempt, "lblTB06") << QAccessible::StaticText << u"Next"_qs << u"Next question"_qs
                                << u"Next question (Alt+Right, Page Down)"_qs;
        row(attempt, "PScoring") << QAccessible::StaticText << u"Not marked yet"_qs << u"Your score"_qs
                                 << u"Your score"_qs;
        row(attempt, "QnTitle") << QAccessible::StaticText << u"Question 1"_qs << QString() << QString();
        row(attempt, "brwWebBrowser") << QAccessible::Client << u"Question page"_qs << QString() << QString();
        row(attempt, "AnsBox") << QAccessible::Client << u"Answer sheet"_qs << QString() << QString();
        row(attempt, "ImgHandle") << QAccessible::Button << u"Hide answer sheet"_qs << u"Hide answer sheet"_qs
                                  << u"Hide answer sheet"_qs;
        row(attempt, "RemQns") << QAccessible::ComboBox << u"Questions left"_qs << u"Select a remaining question"_qs
                               << u"Select a remaining question"_qs;
        row(attempt, "lblRemaining") << QAccessible::StaticText << u"Qns left:"_qs << QString() << QString();
        // The second attempt starts with the slots right the first time.
        row(attempt, "lblAnsweredQ") << QAccessible::StaticText << u"%1 answered"_qs.arg(attempt == 1 ? 0 : 2)
                                     << u"Number of questions answered"_qs << u"Number of questions answered"_qs;
        row(attempt, "lblTotalQ") << QAccessible::StaticText << u"of 3 questions"_qs << u"Total number of questions"_qs
                                  << u"Total number of questions"_qs;
        row(attempt, "M1") << QAccessible::EditableText << u"Expected answer (a)"_qs << u"Expected answer"_qs
                           << u"Expected answer"_qs;
    }
    // Rows for the open first attempt only.
    row(1, "FA1") << QAccessible::EditableText << u"Answer (a)"_qs << u"Enter your answer"_qs
                  << u"Enter your answer"_qs;
    row(1, "FR1") << QAccessible::StaticText << QString() << QString() << QString();
    // The clock reads 12 seconds, because the test moves the clock and ticks it before asking.
    row(1, "lblClock") << QAccessible::StaticText << u"0:0:12"_qs << u"Clock"_qs << u"Clock"_qs;
    row(1, "lblDate") << QAccessible::StaticText << u"05/03/2024"_qs << u"Date"_qs << u"Date"_qs;
    // Rows for the marked first attempt.
    row(0, "PScoring") << QAccessible::StaticText << u"66.7 %"_qs << u"Your score"_qs << u"Your score"_qs;
    row(0, "FA1") << QAccessible::EditableText << u"Answer (a)"_qs << u"Right"_qs << u"Enter your answer"_qs;
    row(0, "FR1") << QAccessible::StaticText << u"Right"_qs << QString() << QString();
    row(0, "LTime") << QAccessible::StaticText << u"0:0:0"_qs << u"Time taken"_qs << u"Time taken"_qs;
    row(0, "ETime") << QAccessible::StaticText << u"05/03/2024"_qs << u"Date completed"_qs << u"Date completed"_qs;
    row(0, "lblAnsweredQ") << QAccessible::StaticText << u"3 answered"_qs << u"Number of questions answered"_qs
                           << u"Number of questions answered"_qs;
    // The second attempt's box 1 says it was carried over.
    row(2, "FA1") << QAccessible::EditableText << u"Answer (a)"_qs << u"Right the first time, carried over"_qs
                  << u"Enter your answer"_qs;
    row(2, "lblSecondAttempt") << QAccessible::StaticText << u"Second Attempt"_qs << QString() << QString();
}

// As a screen reader asks: the role, the name (a label showing a value is
// named by it) and the description of each control.
void TestPracticeWindow::everyControlTellsAScreenReaderWhatItIs()
{
    QFETCH(int, attempt);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, tooltip);

    Session s;
    s.now = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    // Both 0 and 2 need a marked first attempt.
    if (attempt != 1)
        s.markFirst(1, 1, {u"3"_qs, u"2"_qs, u"4"_qs});
    PracticeWindow *w = s.open(1, 1, qMax(attempt, 1));
    // 12 seconds on, one tick sets the clock label to 0:0:12.
    s.now = s.now.addSecs(12);
    w->ticker()->tick();

    QWidget *widget = accessibleWidget(w, control);
    QVERIFY(widget);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node);
    QCOMPARE(node->role(), role);
    // A row naming the session's day is compared in the form formatShortDate gives it, so the
    // check holds in any date format.
    const QString expectedName = name == u"05/03/2024" ? formatShortDate(QDate(2024, 3, 5)) : name;
    QCOMPARE(node->text(QAccessible::Name), expectedName);
    QCOMPARE(node->text(QAccessible::Description), description);
    QCOMPARE(widget->toolTip(), tooltip);
}

// The last bar stands its pause like the others before the panel goes.
void TestPracticeWindow::theFifteenthBarStandsItsPause()
{
    Session s;
    PracticeWindow *w = s.open(1, 1);
    // The bars wait on this timer's interval.
    auto *pace = w->findChild<QTimer *>(u"markingPace"_qs);
    QVERIFY(pace);
    QSignalSpy progress(w, &PracticeWindow::markingProgress);
    QSignalSpy done(w, &PracticeWindow::markingDone);
    // Bars without pause up to the last one, whose pause then takes an hour.
    connect(w, &PracticeWindow::markingProgress, pace, [pace](int bars) {
        // Set as bar 15 is reported, so only the pause after the last bar is long.
        if (bars == 15)
            pace->setInterval(std::chrono::hours(1));
    });
    s.dialogs->answers = {true};
    w->markPaper();
    QTRY_COMPARE(progress.size(), 15);
    // Lets anything already queued run, so a done signal that was only pending would show here.
    QCoreApplication::processEvents();
    QVERIFY(w->isMarking());
    QVERIFY(shown(w, u"fmeMark"_qs) && shown(w, u"imgBar15"_qs));
    QVERIFY(done.isEmpty() && !w->Status());

    // Back to no pause, the marking ends with all 15 bars shown and the panel gone.
    pace->setInterval(0);
    QVERIFY(done.wait(10000));
    QCOMPARE(w->barsShown(), 15);
    QVERIFY(!shown(w, u"fmeMark"_qs));
    QVERIFY(w->Status());
}

void TestPracticeWindow::aDoubleClickTurnsOnePage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("page");

    // Each button, and its caption label.
    QTest::newRow("Next") << u"ToolBar06"_qs << 1 << 2;
    QTest::newRow("Next's caption") << u"lblTB06"_qs << 1 << 2;
    QTest::newRow("Back") << u"ToolBar05"_qs << 3 << 2;
    QTest::newRow("Back's caption") << u"lblTB05"_qs << 3 << 2;
}

// Pressed twice quickly, as the window system delivers it: press, release,
// press, release at one place.
void TestPracticeWindow::aDoubleClickTurnsOnePage()
{
    QFETCH(QString, target);
    QFETCH(int, startPage);
    QFETCH(int, page);

    Session s;
    PracticeWindow *w = s.open(1, 1);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (int i = 1; i < startPage; ++i)
        w->nextPage();
    QWidget *widget = w->findChild<QWidget *>(target);
    // The middle of the target in window coordinates; childAt proves nothing covers the target
    // there.
    const QPoint at = widget->mapTo(w, widget->rect().center());
    QCOMPARE(w->childAt(at), widget);
    // Sent to the QWindow, so the clicks arrive as the system delivers them, the double-click
    // event included. The page moves by one.
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(w->QSCount(), page);
}

void TestPracticeWindow::theStatusStripFitsTheSmallestWindow_data()
{
    QTest::addColumn<int>("attempt");
    QTest::addColumn<bool>("marking");
    QTest::addColumn<bool>("sheetShown");

    QTest::newRow("first attempt") << 1 << false << true;
    QTest::newRow("first attempt, while marking") << 1 << true << true;
    QTest::newRow("first attempt, while marking, sheet hidden") << 1 << true << false;
    QTest::newRow("second attempt") << 2 << false << true;
    QTest::newRow("second attempt, while marking") << 2 << true << true;
}

// At the size grip's limit every panel of the status strip and everything in
// it is whole, inside the window and clear of the question page.
void TestPracticeWindow::theStatusStripFitsTheSmallestWindow()
{
    QFETCH(int, attempt);
    QFETCH(bool, marking);
    QFETCH(bool, sheetShown);

    // Marking bars that would take an hour stay on show.
    Session s(fixtureFolder, std::chrono::hours(1));
    // A marked first attempt makes the second attempt possible.
    if (attempt == 2)
        s.markFirst(2, 1, {u"3.85"_qs, u"140"_qs, u"1 2/3"_qs});
    PracticeWindow *w = s.open(2, 1, attempt);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Resized to the smallest size before the sheet is toggled or marking starts.
    w->resize(PracticeLayout::minimumSize());
    if (!sheetShown)
        w->toggleSheet();
    if (marking) {
        s.dialogs->answers = {true};
        w->markPaper();
        // Shows all 15 bars, imgBar01 to imgBar15, so the widest case is laid out.
        for (int i = 0; i < 15; ++i)
            w->findChild<QWidget *>(u"imgBar%1"_qs.arg(i + 1, 2, 10, QLatin1Char('0')))->show();
    }

    const QRect window = w->rect();
    QWidget *strip = w->findChild<QWidget *>(u"RemQnsBG"_qs);
    const QRect stripRect(strip->mapTo(w, QPoint(0, 0)), strip->size());
    // The strip is inside the window and clear of the question view.
    QVERIFY(window.contains(stripRect));
    QVERIFY(!QRect(w->questionView()->mapTo(w, QPoint(0, 0)), w->questionView()->size()).intersects(stripRect));
    QList<QRect> panels;
    for (QWidget *panel : strip->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Hidden panels take no room and are skipped.
        if (!panel->isVisibleTo(w))
            continue;
        // Each visible panel lies inside the strip, overlaps no earlier panel, and holds each of
        // its own visible children.
        QVERIFY2(strip->rect().contains(panel->geometry()), qPrintable(panel->objectName()));
        for (const QRect &other : std::as_const(panels))
            QVERIFY2(!other.intersects(panel->geometry()), qPrintable(panel->objectName()));
        panels.append(panel->geometry());
        for (QWidget *part : panel->findChildren<QWidget *>()) {
            if (part->isVisibleTo(w) && part->parentWidget() == panel)
                QVERIFY2(panel->rect().contains(part->geometry()), qPrintable(part->objectName()));
        }
    }
    // Five panels on a first attempt and four on a second; there is one fewer when not marking,
    // because fmeMark is then hidden.
    QCOMPARE(panels.size(), (attempt == 1 ? 5 : 4) - (marking ? 0 : 1));
    QCOMPARE(shown(w, u"fmeMark"_qs), marking);
    // Closing ends the hour-long marking.
    s.launcher->closeAll();
}

// QTEST_MAIN makes the application that the widgets and web views need.
QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
