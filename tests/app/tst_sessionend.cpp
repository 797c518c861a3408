#include "course/coursepackage.h"
#include "main_window/contents.h"
#include "main_window/practicelauncher.h"
#include "practice/answerbox.h"
#include "practice/answersheet.h"
#include "practice/paperattempt.h"
#include "practice/practicewindow.h"
#include "practice/questionview.h"
#include "progress/progressfiles.h"
#include "sessionend.h"
#include "skin/dialogs.h"
#include "testfiles.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace TestFiles;

namespace {

const QString fixtureFolder = QStringLiteral(QUORVALE_FIXTURE_COURSE);

// Dialogs answered from a script; a message can wait for the pupil, as the
// pop-up does, while the system asks the program to end (a signal).
class TellingDialogs : public ScriptedDialogs
{
public:
    int signalWhileTold = 0;

    void tell(QWidget *master, const QString &title, const QString &message) override
    {
        ScriptedDialogs::tell(master, title, message);
        if (signalWhileTold == 0)
            return;
        QDialog shown(master);
        QTimer::singleShot(0, &shown, [this] { std::raise(signalWhileTold); });
        shown.exec();
    }
};

// The main window on the fixture course as the program makes it, with the
// program's ending installed; dialogs answered from a script.
class Session
{
public:
    explicit Session(std::shared_ptr<ScriptedDialogs> scripted = std::make_shared<ScriptedDialogs>())
        : package(CoursePackage::fromFolder(fixtureFolder))
        , dialogs(std::move(scripted))
    {
        Services services;
        services.dialogs = dialogs;
        services.pointer = [] { return QPoint(-1000, -1000); };
        services.pageViews = {[](QString *) { return true; }, &QuestionView::create};
        contents = std::make_unique<Contents>(package, dir.path(), services);
        contents->start();
        launcher = new PracticeLauncher(contents.get(), package, std::chrono::milliseconds(0));
        contents->setPracticeWindows(launcher->hooks());
    }

    PracticeWindow *open(int paper)
    {
        contents->clickTab(1);
        contents->OpenPaper(paper - 1, 1);
        return launcher->window();
    }

    void type(int row, const QString &text)
    {
        QWidget *editor = launcher->window()->sheet()->answerBox(row)->editor();
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }

    QString firstAnswers() const { return ProgressFiles::path(dir.path(), ProgressFile::FirstAnswers, 1, u"FX"_qs); }

    QStringList pageFiles() const { return QDir(dir.path()).entryList({u"temppaper*"_qs}); }

    QTemporaryDir dir;
    CoursePackage package;
    std::shared_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<Contents> contents;
    PracticeLauncher *launcher = nullptr;
};

using Handler = void (*)(int);

Handler currentHandler(int number)
{
    struct sigaction action {};
    ::sigaction(number, nullptr, &action);
    return action.sa_handler;
}

} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts with the signals as a program starts.
    void cleanup()
    {
        for (const int number : {SIGTERM, SIGINT, SIGHUP})
            std::signal(number, SIG_DFL);
    }

    void aSignalSavesThePageAsAPageChangeDoes_data();
    void aSignalSavesThePageAsAPageChangeDoes();
    void aMarkedPaperIsLeftAsItWas();
    void aDialogWaitingIsClosedFirst();
    void signalsWhileEndingChangeNothing();
    void anEndHeldOffGoesThroughWhenAskedAgain_data();
    void anEndHeldOffGoesThroughWhenAskedAgain();
};

void TestSessionEnd::aSignalSavesThePageAsAPageChangeDoes_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestSessionEnd::aSignalSavesThePageAsAPageChangeDoes()
{
    QFETCH(int, signalNumber);
    const QString typed = u"a>b"_qs;
    QByteArray ended;
    {
        Session s;
        // Listening before the first paper starts the web engine, as in the program.
        SessionEnd end;
        end.setMainWindow(s.contents.get());
        QVERIFY(end.isListening());
        QPointer<PracticeWindow> w = s.open(4);
        w->nextPage();
        s.type(1, typed);
        QVERIFY(!s.pageFiles().isEmpty());
        QSignalSpy endedSpy(&end, &SessionEnd::ended);
        std::raise(signalNumber);
        QVERIFY(endedSpy.wait(20000));
        QVERIFY(w.isNull());
        QVERIFY(!s.contents->isVisible());
        QCOMPARE(s.pageFiles(), QStringList());
        QVERIFY(s.dialogs->calls.isEmpty());
        ended = readFile(s.firstAnswers());
    }

    // A page change writes the same for the same typing; text the record
    // format cannot hold shows that the same escaping is used.
    Session s;
    s.open(4)->nextPage();
    s.type(1, typed);
    s.launcher->window()->previousPage();
    QCOMPARE(ended, readFile(s.firstAnswers()));
    QVERIFY(ended.contains("#104#>>a\\gb\r\n"));
}

void TestSessionEnd::aMarkedPaperIsLeftAsItWas()
{
    Session s;
    PracticeWindow *marking = s.open(3);
    s.type(1, u"went"_qs);
    s.dialogs->answers = {true};
    QSignalSpy done(marking, &PracticeWindow::markingDone);
    marking->markPaper();
    QVERIFY(done.wait(20000));
    QVERIFY(done.constFirst().at(0).toBool());
    s.launcher->closeAll();

    QPointer<PracticeWindow> w = s.open(3);
    QVERIFY(w->attempt()->isMarked());
    s.dialogs->calls.clear();
    const auto before = snapshot(s.dir.path());
    SessionEnd end;
    end.setMainWindow(s.contents.get());
    QSignalSpy ended(&end, &SessionEnd::ended);
    std::raise(SIGTERM);
    QVERIFY(ended.wait(20000));

    auto after = snapshot(s.dir.path());
    QVERIFY(w.isNull());
    QCOMPARE(s.pageFiles(), QStringList());
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        if (!file.key().startsWith(u"temppaper"_qs))
            QCOMPARE(after.take(file.key()), file.value());
    }
    QCOMPARE(after.keys(), QStringList());
    QVERIFY(s.dialogs->calls.isEmpty());
}

// The pop-up runs its own event loop inside the window that asked; that
// window goes only after the pop-up has been answered as closed without a
// button and its loop has returned.
void TestSessionEnd::aDialogWaitingIsClosedFirst()
{
    Session s;
    QPointer<PracticeWindow> w = s.open(1);
    s.type(1, u"3"_qs);
    SessionEnd end;
    end.setMainWindow(s.contents.get());
    QSignalSpy ended(&end, &SessionEnd::ended);

    PopUpDialogs popUps(s.contents->pictures(), [] { return QPoint(-1000, -1000); });
    bool answered = false;
    bool answer = true;
    bool windowThroughout = false;
    QTimer::singleShot(0, w, [&] {
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        answer = popUps.ask(w, u"Close Practice"_qs, u"Confirm?"_qs);
        windowThroughout = !w.isNull() && w->isVisible();
        answered = true;
    });
    QVERIFY(ended.wait(20000));
    QVERIFY(answered);
    QVERIFY(!answer);
    QVERIFY(windowThroughout);
    QVERIFY(w.isNull());
    QVERIFY(readFile(s.firstAnswers()).contains("#101#>3>>"));
    QCOMPARE(s.pageFiles(), QStringList());
}

void TestSessionEnd::signalsWhileEndingChangeNothing()
{
    {
        // Let go unused, the signals are as they were.
        const SessionEnd unused;
    }
    QVERIFY(currentHandler(SIGTERM) == SIG_DFL);

    Session s;
    s.open(1);
    s.type(1, u"3"_qs);
    {
        SessionEnd end;
        end.setMainWindow(s.contents.get());
        QSignalSpy ended(&end, &SessionEnd::ended);
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        QVERIFY(ended.wait(20000));
        std::raise(SIGINT);
        std::raise(SIGTERM);
        QTest::qWait(0);
        end.end();
        QCOMPARE(ended.size(), 1);
        QVERIFY(readFile(s.firstAnswers()).contains("#101#>3>>"));
    }
    // The program is ending: what is left of it is not cut short either.
    QVERIFY(currentHandler(SIGTERM) == SIG_IGN);
    QVERIFY(currentHandler(SIGINT) == SIG_IGN);
}

void TestSessionEnd::anEndHeldOffGoesThroughWhenAskedAgain_data()
{
    QTest::addColumn<QString>("again");
    QTest::newRow("a second signal") << u"signal"_qs;
    QTest::newRow("a signal while the pupil is told") << u"signal while told"_qs;
    QTest::newRow("a second signal once saving works again") << u"put right"_qs;
}

// The first end of the session while the answers cannot be saved is held
// off: the program goes on, the pupil told why. The next request is handled
// again and ends the program, saving what it can.
void TestSessionEnd::anEndHeldOffGoesThroughWhenAskedAgain()
{
    QFETCH(QString, again);
    auto told = std::make_shared<TellingDialogs>();
    if (again == u"signal while told")
        told->signalWhileTold = SIGTERM;
    Session s(told);
    SessionEnd end;
    end.setMainWindow(s.contents.get());
    QPointer<PracticeWindow> w = s.open(1);
    s.type(1, u"3"_qs);
    const QString answers = s.firstAnswers();
    const QByteArray saved = readFile(answers);
    // A folder where the answers go: saving fails.
    QVERIFY(QFile::remove(answers));
    QVERIFY(QDir().mkpath(answers));
    if (again != u"put right")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"could not be saved as the session ended"_qs));

    QSignalSpy ended(&end, &SessionEnd::ended);
    std::raise(SIGTERM);
    if (again != u"signal while told") {
        QTRY_COMPARE(s.dialogs->calls.size(), 1);
        QTest::qWait(0);
        QVERIFY(w && w->isVisible());
        QVERIFY(s.contents->isVisible());
        QVERIFY(!end.hasEnded());
        QCOMPARE(ended.size(), 0);
        if (again == u"put right") {
            QVERIFY(QDir(answers).removeRecursively());
            writeFile(answers, saved);
        }
        std::raise(SIGTERM);
    }
    QVERIFY(ended.wait(20000));
    QVERIFY(end.hasEnded());
    QVERIFY(w.isNull());
    QVERIFY(!s.contents->isVisible());
    QCOMPARE(s.dialogs->calls.size(), 1);
    QVERIFY2(s.dialogs->calls.constFirst().message.contains(u"If the computer asks again, Quorvale closes"_qs),
             qPrintable(s.dialogs->calls.constFirst().message));
    QCOMPARE(s.pageFiles(), QStringList());
    if (again == u"put right")
        QVERIFY(readFile(answers).contains("#101#>3>>"));
    else
        QVERIFY(QFileInfo(answers).isDir());
}

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
