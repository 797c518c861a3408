/*
 * Tests PaperAttempt by opening papers from a fixture course over a temporary progress-data
 * folder. Each test drives answers, page moves, saving and marking, then checks both the attempt's
 * own state and the exact bytes written to the progress files. Workspace gives each test a fresh
 * package, ProgressStore and hand-moved clock, and CourseCopy lets a test alter course files
 * before a Workspace loads them. Where nothing may be written, the data folder is snapshotted
 * before the action and compared after it. Second-attempt tests first mark attempt 1 through
 * markFirst, because carried-over answers and revealed model answers depend on first-attempt
 * results.
 */
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "practice/paperattempt.h"
#include "practice/scoring.h"
#include "progress/progressstore.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Registers ResultMark as a metatype so it can fill data-table columns (QList<ResultMark>) and be
// read back with QFETCH.
Q_DECLARE_METATYPE(ResultMark)

char *toString(ResultMark mark)
{
    return qstrdup(mark == ResultMark::Right ? "Right" : mark == ResultMark::Wrong ? "Wrong" : "None");
}

using namespace TestFiles;

namespace {

// The fixture course folder comes from a compile-time definition, so tests read it in place and
// copy it through CourseCopy before changing anything.
const QString fixtureFolder = QStringLiteral(QUORVALE_FIXTURE_COURSE);

// A directory standing where a file should be written makes the write fail,
// for any user (a read-only folder does not stop root).
void blockWrites(const QString &path)
{
    // Any existing file is removed first; otherwise mkpath could not create the directory at that
    // path. If blocking fails, qFatal stops the run, so a test cannot pass because the write it
    // meant to block actually succeeded.
    QFile::remove(path);
    if (!QDir().mkpath(path))
        qFatal("cannot block %s", qPrintable(path));
}

// The record line of key in a tagged file, decoded byte for byte.
QByteArray recordLine(const QString &path, const QByteArray &key)
{
    // Splitting on '\n' leaves the '\r' of each CRLF line end, which is then trimmed. The "#key#"
    // prefix keeps key "101" from matching a line such as "#1011#>...".
    for (const QByteArray &line : readFile(path).split('\n')) {
        if (line.startsWith(QByteArray('#' + key + '#')))
            return line.endsWith('\r') ? line.chopped(1) : line;
    }
    // An absent key gives an empty array, so a QCOMPARE against an expected record fails instead
    // of matching something else.
    return {};
}

} // namespace

// A data folder with fresh progress files over a course (the fixture, or a
// changed copy of it), and a clock the test moves by hand.
class Workspace
{
public:
    // Members are built in declaration order (dir, package, store, now), so dir already exists
    // when store is handed dir.path(). The progress files are created at once, and any problem
    // reported for a brand-new folder aborts the run.
    explicit Workspace(const QString &courseFolder = fixtureFolder)
        : package(CoursePackage::fromFolder(courseFolder))
        , store(package, dir.path(), CourseModel::load(package))
    {
        if (!store.EnsureProgressFiles().isEmpty())
            qFatal("fresh progress files reported damaged");
    }

    // The topic's first paper is derived assuming five papers per topic: paper 8 gives (8-1)/5*5+1
    // = 6, and paper 3 gives 1. The clock lambda reads the member now on every call, so moving
    // ws.now after opening changes the elapsed time the attempt sees.
    PaperAttempt::Opened open(int subject, int paperIndex, int attempt = 1)
    {
        const PaperRequest request{subject, paperIndex, attempt, (paperIndex - 1) / 5 * 5 + 1, QStringLiteral("Topic")};
        return PaperAttempt::open(package, store, request, [this] { return now; });
    }

    // Tests that are not about opening use this so that a paper that fails to open stops the run
    // and shows the problem text.
    std::unique_ptr<PaperAttempt> openOrFail(int subject, int paperIndex, int attempt = 1)
    {
        PaperAttempt::Opened opened = open(subject, paperIndex, attempt);
        if (!opened.attempt)
            qFatal("paper did not open: %s", qPrintable(opened.problem));
        return std::move(opened.attempt);
    }

    QString path(ProgressFile file, int subject) const { return store.path(file, subject); }

    // Marks a paper's first attempt with the given answers, all on page order.
    void markFirst(int subject, int paperIndex, const QStringList &answers)
    {
        // Slots are 1-based, so answers.at(0) fills slot 1. Save runs before mark, and because of
        // the short-circuit, mark is never tried after a failed save.
        auto attempt = openOrFail(subject, paperIndex);
        for (int slot = 1; slot <= answers.size(); ++slot)
            attempt->setAnswer(slot, answers.at(slot - 1));
        if (!attempt->save() || !attempt->mark())
            qFatal("first attempt not recorded");
    }

    // Temporary data folder holding the progress files and page files; it is deleted with the
    // Workspace.
    QTemporaryDir dir;
    CoursePackage package;
    ProgressStore store;
    // Fixed start time so dates and elapsed times are repeatable; tests advance it by hand.
    QDateTime now{QDate(2024, 3, 5), QTime(10, 0)};
};

// A copy of the fixture course that a test may change.
class CourseCopy
{
public:
    CourseCopy()
    {
        // Only plain files are copied, which is enough for a test to edit or delete a single
        // course file before building a Workspace over the copy.
        for (const QString &name : QDir(fixtureFolder).entryList(QDir::Files))
            QFile::copy(fixtureFolder + u'/' + name, path(name));
    }
    QString folder() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.path() + u'/' + name; }

private:
    QTemporaryDir m_dir;
};

class TestPaperAttempt : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void opensOnItsFirstPageWithNothingAnswered();
    void opensWithSavedAnswers();
    void aPaperThatCannotWorkDoesNotOpen_data();
    void aPaperThatCannotWorkDoesNotOpen();
    void aFaultyFileIsPutRightBeforeThePaperOpens_data();
    void aFaultyFileIsPutRightBeforeThePaperOpens();
    void rowsShorterThanThePaperReadAsBlank();
    void pagesMoveWithinThePaper();
    void aPageThatCannotBeWrittenKeepsTheCurrentOne();
    void rowsFollowTheSlotKinds_data();
    void rowsFollowTheSlotKinds();
    void saveWritesThePapersRowOnly();
    void answersComeBackExactlyAsTyped_data();
    void answersComeBackExactlyAsTyped();
    void markingQuestion_data();
    void markingQuestion();
    void clockCountsWithoutLeadingZeros_data();
    void clockCountsWithoutLeadingZeros();
    void markingRecordsTheFirstAttempt();
    void scores_data();
    void scores();
    void aMarkedPaperOpensReadOnly();
    void aFailedSaveKeepsTheAnswers();
    void aFailedMarkingLeavesThePaperUnmarked();
    void secondAttemptCarriesRightAnswersOver();
    void aCarriedOverBlankIsNotLeftToAnswer();
    void secondAttemptTouchesOnlyItsOwnRecords();
    void secondAttemptRevealsExpectedAnswers_data();
    void secondAttemptRevealsExpectedAnswers();
    void openingAMarkedSecondAttemptWritesNothing();
};

void TestPaperAttempt::title_data()
{
    QTest::addColumn<int>("paperIndex");
    QTest::addColumn<int>("topicFirstPaper");
    QTest::addColumn<QString>("title");

    // Both rows expect "Paper 3": the number is the paper's place within its topic, so 3-1+1 = 3
    // and 8-6+1 = 3.
    QTest::newRow("third paper of topic 1") << 3 << 1 << u"Grammar - Paper 3"_qs;
    QTest::newRow("third paper of topic 2") << 8 << 6 << u"Grammar - Paper 3"_qs;
}

void TestPaperAttempt::title()
{
    QFETCH(int, paperIndex);
    QFETCH(int, topicFirstPaper);
    Workspace ws;
    const PaperRequest request{1, paperIndex, 1, topicFirstPaper, u"Grammar"_qs};
    // Opened directly instead of through Workspace::open so the topic's first paper and the topic
    // name come from the data row, not from the Workspace formula.
    const auto opened = PaperAttempt::open(ws.package, ws.store, request);
    QVERIFY2(opened.attempt, qPrintable(opened.problem));
    QTEST(opened.attempt->title(), "title");
}

void TestPaperAttempt::opensOnItsFirstPageWithNothingAnswered()
{
    Workspace ws;
    const auto attempt = ws.openOrFail(1, 1);
    QCOMPARE(attempt->pageCount(), 3);
    QCOMPARE(attempt->currentPage(), 1);
    QCOMPARE(attempt->slotCount(), 3);
    QCOMPARE(attempt->answers(), QStringList(3, QString()));
    QCOMPARE(attempt->remainingPages(), (QList<int>{1, 2, 3}));
    QCOMPARE(attempt->answeredCount(), 0);
    QVERIFY(!attempt->isMarked());
    QVERIFY(attempt->scoreText().isEmpty());
    QCOMPARE(attempt->startTime(), ws.now);
    // The page being shown is written as a temppaper file named after its resource number, inside
    // the data folder, with the resource's bytes unchanged.
    QCOMPARE(attempt->currentPageFile(), ws.dir.filePath(u"temppaper15001.mht"_qs));
    QCOMPARE(readFile(attempt->currentPageFile()), *ws.package.resource(15001));
}

void TestPaperAttempt::opensWithSavedAnswers()
{
    Workspace ws;
    // Page 1 answered, page 2 only spaces (still blank for the list, answered
    // for the counter), page 3 empty.
    QVERIFY(ws.store.saveAnswers(1, 1, 1, {u"3"_qs, u"  "_qs, QString()}));
    const auto attempt = ws.openOrFail(1, 1);
    QCOMPARE(attempt->answers(), (QStringList{u"3"_qs, u"  "_qs, QString()}));
    // Page 2 stays listed because its answer is only spaces, yet answeredCount counts it, giving 2
    // of 3.
    QCOMPARE(attempt->remainingPages(), (QList<int>{2, 3}));
    QCOMPARE(attempt->answeredCount(), 2);
}

void TestPaperAttempt::aPaperThatCannotWorkDoesNotOpen_data()
{
    QTest::addColumn<QString>("courseFile");
    QTest::addColumn<QString>("dataFile");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("paperIndex");

    // With a course file named, empty bytes mean that file is deleted and non-empty bytes replace
    // its contents.
    const QByteArray none;
    QTest::newRow("answer key table missing") << u"30013"_qs << QString() << none << 2;
    QTest::newRow("no page list record") << u"30012"_qs << QString() << QByteArray("...\r\n#101#>15001\r\n...\r\n") << 2;
    QTest::newRow("marks table without the page")
        << u"30015"_qs << QString() << QByteArray("...\r\n#15001#>1\r\n...\r\n") << 2;
    // Paper 11 is opened with no course change; the subject is expected to have no such paper.
    QTest::newRow("paper beyond the subject") << QString() << QString() << none << 11;
}

void TestPaperAttempt::aPaperThatCannotWorkDoesNotOpen()
{
    QFETCH(QString, courseFile);
    QFETCH(QString, dataFile);
    QFETCH(QByteArray, bytes);
    QFETCH(int, paperIndex);

    CourseCopy course;
    if (!courseFile.isEmpty()) {
        if (bytes.isEmpty())
            QFile::remove(course.path(courseFile));
        else
            writeFile(course.path(courseFile), bytes);
    }
    Workspace ws(course.folder());
    if (!dataFile.isEmpty())
        writeFile(ws.dir.filePath(dataFile), bytes);
    // A refused open must leave the data folder exactly as it was: no page file, no repaired or
    // rewritten progress files.
    const auto before = snapshot(ws.dir.path());

    const auto opened = ws.open(1, paperIndex);
    QVERIFY(!opened.attempt);
    QVERIFY(!opened.problem.isEmpty());
    QCOMPARE(snapshot(ws.dir.path()), before);
}

// A faulty progress file does not keep the paper shut: it is kept aside
// exactly as it was, put right, and the pupil is told.
void TestPaperAttempt::aFaultyFileIsPutRightBeforeThePaperOpens_data()
{
    QTest::addColumn<QString>("dataFile");
    QTest::addColumn<QByteArray>("bytes");

    // Each row overwrites one progress file with contents the store should reject on opening.
    QTest::newRow("answers file") << u"first1FX.txt"_qs << QByteArray("garbage\r\n");
    QTest::newRow("results file") << u"fresults1FX.txt"_qs << QByteArray("#101#>\r\n");
    QTest::newRow("marks file") << u"marks1FX.txt"_qs << QByteArray("#FSE#>\r\n");
}

void TestPaperAttempt::aFaultyFileIsPutRightBeforeThePaperOpens()
{
    QFETCH(QString, dataFile);
    QFETCH(QByteArray, bytes);

    CourseCopy course;
    Workspace ws(course.folder());
    writeFile(ws.dir.filePath(dataFile), bytes);

    const auto opened = ws.open(1, 2);
    QVERIFY2(opened.attempt, qPrintable(opened.problem));
    QCOMPARE(opened.notes.size(), 1);
    // chopped(4) drops ".txt", so "first1FX.txt" is searched as "first1FX-damaged-*". Exactly one
    // copy must exist, it must hold the bad bytes unchanged, and the single note must name it.
    const QStringList kept = QDir(ws.dir.path()).entryList({dataFile.chopped(4) + u"-damaged-*"_qs});
    QCOMPARE(kept.size(), 1);
    QFile keptFile(ws.dir.filePath(kept.first()));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), bytes);
    QVERIFY(opened.notes.first().contains(kept.first()));
}

void TestPaperAttempt::rowsShorterThanThePaperReadAsBlank()
{
    // A progress template written for an older edition of paper 102, with two
    // of its five blanks.
    CourseCopy course;
    QByteArray answersTemplate = readFile(course.path(u"30112"_qs));
    // The template is changed before the Workspace is built, so EnsureProgressFiles writes the
    // two-blank row into the fresh answers file.
    answersTemplate.replace("#102#>>>>>", "#102#>>");
    writeFile(course.path(u"30112"_qs), answersTemplate);
    Workspace ws(course.folder());
    QByteArray answers = readFile(ws.path(ProgressFile::FirstAnswers, 1));
    // Both remaining blanks get answers, giving a row two fields long for a paper that has five
    // slots.
    answers.replace("#102#>>", "#102#>took>Eleven");
    writeFile(ws.path(ProgressFile::FirstAnswers, 1), answers);

    const auto attempt = ws.openOrFail(1, 2);
    // The two stored fields fill slots 1 and 2, and slots 3 to 5, which have no field, read back
    // as empty strings.
    QCOMPARE(attempt->answers(), (QStringList{u"took"_qs, u"Eleven"_qs, QString(), QString(), QString()}));
}

void TestPaperAttempt::pagesMoveWithinThePaper()
{
    Workspace ws;
    auto attempt = ws.openOrFail(1, 1);
    QSignalSpy moved(attempt.get(), &PaperAttempt::pageChanged);

    QVERIFY(attempt->goToPage(3));
    QCOMPARE(attempt->currentPage(), 3);
    QCOMPARE(moved.takeFirst().at(0).toInt(), 3);
    // Moving a page writes the new page's file and removes the previous one, so only one temppaper
    // file exists at a time.
    QVERIFY(QFile::exists(ws.dir.filePath(u"temppaper15003.mht"_qs)));
    QVERIFY(!QFile::exists(ws.dir.filePath(u"temppaper15001.mht"_qs)));

    // Page numbers outside 1..pageCount are refused without moving or emitting pageChanged; the
    // paper has 3 pages, so 0 and 4 both fail.
    QVERIFY(!attempt->goToPage(4));
    QVERIFY(!attempt->goToPage(0));
    QCOMPARE(attempt->currentPage(), 3);
    QVERIFY(moved.isEmpty());

    // Closing the paper leaves no page file behind.
    const QString shown = attempt->currentPageFile();
    // Destroying the attempt removes the page file it was showing.
    attempt.reset();
    QVERIFY(!QFile::exists(shown));
}

void TestPaperAttempt::aPageThatCannotBeWrittenKeepsTheCurrentOne()
{
    Workspace ws;
    const auto attempt = ws.openOrFail(1, 1);
    // A directory stands where page 2's file would be written, so the move has to fail.
    blockWrites(ws.dir.filePath(u"temppaper15002.mht"_qs));
    QVERIFY(!attempt->goToPage(2));
    QCOMPARE(attempt->currentPage(), 1);
    // The failed move leaves page 1 current and its file still holds the page 1 resource.
    QCOMPARE(readFile(attempt->currentPageFile()), *ws.package.resource(15001));
}

void TestPaperAttempt::rowsFollowTheSlotKinds_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("paperIndex");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("maxLengths");
    QTest::addColumn<QList<bool>>("tall");
    QTest::addColumn<bool>("instruction");

    // Each row gives the expected maxLength and tall value for every row on one page, in slot
    // order; the instruction column is read by QTEST, not QFETCH.
    QTest::newRow("multiple choice takes one character") << 1 << 1 << 2 << QList<int>{1} << QList<bool>{false} << false;
    QTest::newRow("words") << 1 << 2 << 1 << QList<int>(5, 0) << QList<bool>(5, false) << false;
    QTest::newRow("sentence in a tall box") << 1 << 3 << 1 << QList<int>{0} << QList<bool>{true} << false;
    QTest::newRow("numbers") << 2 << 1 << 1 << QList<int>{0, 0} << QList<bool>{false, false} << false;
    QTest::newRow("mixed number shows the instruction")
        << 2 << 1 << 2 << QList<int>{0} << QList<bool>{false} << true;
    QTest::newRow("expression and spaced form") << 2 << 4 << 1 << QList<int>{0, 0} << QList<bool>{false, false}
                                                << true;
    QTest::newRow("twenty blanks") << 2 << 5 << 1 << QList<int>(20, 0) << QList<bool>(20, false) << false;
}

void TestPaperAttempt::rowsFollowTheSlotKinds()
{
    QFETCH(int, subject);
    QFETCH(int, paperIndex);
    QFETCH(int, page);
    QFETCH(QList<int>, maxLengths);
    QFETCH(QList<bool>, tall);

    Workspace ws;
    const auto attempt = ws.openOrFail(subject, paperIndex);
    QVERIFY(attempt->goToPage(page));
    const QList<SheetRow> rows = attempt->pageRows();
    QCOMPARE(rows.size(), maxLengths.size());
    // slotOffset(page) is the number of slots on earlier pages, so rows are numbered from
    // offset+1; with an offset of 1, the first row is slot 2.
    const int offset = attempt->definition().slotOffset(page);
    for (int n = 0; n < rows.size(); ++n) {
        QCOMPARE(rows.at(n).slot, offset + n + 1);
        QCOMPARE(rows.at(n).maxLength, maxLengths.at(n));
        QCOMPARE(rows.at(n).tall, tall.at(n));
        QVERIFY(rows.at(n).editable);
        // On an unmarked first attempt every row can be edited and no mark or model answer is
        // shown.
        QVERIFY(!rows.at(n).firstMarkShown && !rows.at(n).secondMarkShown && !rows.at(n).modelAnswerShown);
    }
    QTEST(attempt->pageShowsInstruction(), "instruction");
}

void TestPaperAttempt::saveWritesThePapersRowOnly()
{
    Workspace ws;
    // Paper 2's row is filled first so the test can show that saving paper 1 leaves it alone.
    QVERIFY(ws.store.saveAnswers(1, 1, 2, {u"took"_qs, QString(), QString(), QString(), QString()}));
    const auto attempt = ws.openOrFail(1, 1);
    QVERIFY(attempt->goToPage(2));
    // Page 2 of paper 1 has a single slot, so only "1" is taken (slot 2) and the extra value is
    // dropped.
    attempt->setPageAnswers({u"1"_qs, u"ignored"_qs});
    QVERIFY(attempt->save());

    const QString path = ws.path(ProgressFile::FirstAnswers, 1);
    // A row is "#id#" followed by one ">"-prefixed field per slot, so slot 2 = "1" with blank
    // slots 1 and 3 gives ">>1>".
    QCOMPARE(recordLine(path, "101"), QByteArray("#101#>>1>"));
    QCOMPARE(recordLine(path, "102"), QByteArray("#102#>took>>>>"));
    // The file still holds ten CRLF line ends, so saving one row neither adds nor drops lines.
    QCOMPARE(readFile(path).count("\r\n"), 10);
}

void TestPaperAttempt::answersComeBackExactlyAsTyped_data()
{
    QTest::addColumn<int>("paperIndex");
    QTest::addColumn<QString>("typed");

    // The typed text includes the file's own field separator, record mark and backslash, leading
    // and trailing spaces, mixed case, characters outside a single-byte code page, and line
    // breaks.
    QTest::newRow("separator") << 2 << u"a>b"_qs;
    QTest::newRow("record mark and backslash") << 2 << u"#1 \\n"_qs;
    QTest::newRow("outer spaces and case") << 2 << u"  TooK "_qs;
    QTest::newRow("code page letters") << 2 << u"café €5"_qs;
    QTest::newRow("beyond the code page") << 2 << u"π ≈ 3.14 日本"_qs;
    QTest::newRow("line breaks in a sentence") << 3 << u"The cat\nsat on\r\nthe mat."_qs;
}

void TestPaperAttempt::answersComeBackExactlyAsTyped()
{
    QFETCH(int, paperIndex);
    QFETCH(QString, typed);

    Workspace ws;
    {
        const auto attempt = ws.openOrFail(1, paperIndex);
        attempt->setPageAnswers({typed});
        QVERIFY(attempt->save());
    }
    // Every other row of the file still reads as its template's shape.
    QVERIFY(ws.store.readPaperRow(ProgressFile::FirstAnswers, 1, 1, 3));
    const auto attempt = ws.openOrFail(1, paperIndex);
    // The first slot must read back exactly as typed, and the slot count must be unchanged, so a
    // typed ">" did not split into extra slots.
    QCOMPARE(attempt->answer(1), typed);
    QCOMPARE(attempt->answers().size(), attempt->slotCount());
}

void TestPaperAttempt::markingQuestion_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("question");

    // Exact texts of the two questions, including the double space after the first sentence of the
    // second one.
    const QString now = u"Do you want to mark your practice now?"_qs;
    const QString unanswered = u"You have not answered all the questions.  Do you still want to mark your practice?"_qs;
    QTest::newRow("all answered") << QStringList{u"3"_qs, u"1"_qs, u"4"_qs} << now;
    // A slot holding only a space counts as answered, so the shorter question is asked.
    QTest::newRow("spaces count as an answer") << QStringList{u"3"_qs, u" "_qs, u"4"_qs} << now;
    QTest::newRow("one blank") << QStringList{u"3"_qs, QString(), u"4"_qs} << unanswered;
    QTest::newRow("nothing answered") << QStringList(3, QString()) << unanswered;
}

void TestPaperAttempt::markingQuestion()
{
    QFETCH(QStringList, answers);
    Workspace ws;
    const auto attempt = ws.openOrFail(1, 1);
    for (int slot = 1; slot <= 3; ++slot)
        attempt->setAnswer(slot, answers.at(slot - 1));
    QTEST(attempt->markingQuestion(), "question");
}

void TestPaperAttempt::clockCountsWithoutLeadingZeros_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("clock");

    // 3723 seconds is 3600 + 2*60 + 3, shown as 1:2:3; each part has no padding, so 7 seconds is
    // 0:0:7.
    QTest::newRow("seven seconds") << 7 << u"0:0:7"_qs;
    QTest::newRow("an hour, two minutes, three seconds") << 3723 << u"1:2:3"_qs;
}

void TestPaperAttempt::clockCountsWithoutLeadingZeros()
{
    QFETCH(int, seconds);
    Workspace ws;
    const auto attempt = ws.openOrFail(1, 1);
    // The clock is moved after opening; the lambda set up by Workspace::open reads the new time,
    // so the elapsed time equals the seconds in the row.
    ws.now = ws.now.addSecs(seconds);
    QTEST(attempt->clockText(), "clock");
}

void TestPaperAttempt::markingRecordsTheFirstAttempt()
{
    Workspace ws;
    // A marking for paper 5 is stored first, so the marks rows already carry values in paper 5's
    // column. That shows that marking paper 1 writes only its own column.
    QVERIFY(ws.store.recordMarking(1, 1, 5, {{u"ü"_qs}, u"100"_qs, u"0:2:0"_qs, u"01/03/2024"_qs}));
    const QByteArray trendBefore = recordLine(ws.path(ProgressFile::Trend, 1), "TRD");

    const auto attempt = ws.openOrFail(1, 1);
    QSignalSpy marked(attempt.get(), &PaperAttempt::markedChanged);
    attempt->setPageAnswers({u"3"_qs});
    QVERIFY(attempt->goToPage(2));
    attempt->setPageAnswers({u"2"_qs});
    QVERIFY(attempt->goToPage(3));
    // Padded with spaces, yet slot 3 is still marked Right below, so outer spaces are not held
    // against the answer.
    attempt->setPageAnswers({u" 4 "_qs});
    // 65 seconds later the time taken reads 0:1:5.
    ws.now = ws.now.addSecs(65);
    QVERIFY(attempt->mark());

    QCOMPARE(marked.size(), 1);
    QVERIFY(attempt->isMarked());
    QCOMPARE(attempt->result(1), ResultMark::Right);
    QCOMPARE(attempt->result(2), ResultMark::Wrong);
    QCOMPARE(attempt->result(3), ResultMark::Right);
    QCOMPARE(attempt->rawScore(), 2);
    // Two of three right gives 66.666…, shown to one decimal as 66.7.
    QCOMPARE(attempt->scoreText(), u"66.7"_qs);
    QCOMPARE(attempt->timeTaken(), u"0:1:5"_qs);
    QCOMPARE(attempt->dateCompleted(), formatShortDate(ws.now.date()));

    // One byte per slot: the two Right slots share one byte value and the Wrong slot has the
    // other.
    QCOMPARE(recordLine(ws.path(ProgressFile::FirstResults, 1), "101"), QByteArray("#101#>\xFC>\xFB>\xFC"));
    const QString marks = ws.path(ProgressFile::Marks, 1);
    // The marks rows keep one field per paper; paper 1's new values sit in the first field and
    // paper 5's earlier values in the fifth.
    QCOMPARE(recordLine(marks, "FSE"), QByteArray("#FSE#>66.7>>>>100>>>>>"));
    QCOMPARE(recordLine(marks, "LTM"), QByteArray("#LTM#>0:1:5>>>>0:2:0>>>>>"));
    QCOMPARE(recordLine(marks, "CDD"), "#CDD#>" + formatShortDate(ws.now.date()).toLatin1() + ">>>>01/03/2024>>>>>");
    // The FST row is set to 1 for papers 1 and 5, the two with a first-attempt marking, while the
    // SST row stays all zero.
    QCOMPARE(recordLine(marks, "FST"), QByteArray("#FST#>1>0>0>0>1>0>0>0>0>0"));
    QCOMPARE(recordLine(marks, "SST"), QByteArray("#SST#>0>0>0>0>0>0>0>0>0>0"));
    // The trend row is appended to, not rewritten: the new score is added as one more field.
    QCOMPARE(recordLine(ws.path(ProgressFile::Trend, 1), "TRD"), trendBefore + ">66.7");

    // Once marked the answers are locked and marking again records nothing.
    QVERIFY(!attempt->setAnswer(2, u"1"_qs));
    const auto before = snapshot(ws.dir.path());
    // mark() on a marked paper still returns true, but the folder snapshot and the single
    // markedChanged emission show nothing further happens.
    QVERIFY(attempt->mark());
    QCOMPARE(snapshot(ws.dir.path()), before);
    QCOMPARE(marked.size(), 1);
}

void TestPaperAttempt::scores_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("paperIndex");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("score");

    // Whole-number scores are shown without a decimal part: 100, 0, and 7 of 20 giving 35.
    QTest::newRow("full marks") << 1 << 1 << QStringList{u"3"_qs, u"1"_qs, u"4"_qs} << u"100"_qs;
    QTest::newRow("nothing right") << 1 << 1 << QStringList(3, QString()) << u"0"_qs;
    // 83.3 is five sixths; the answers are not written exactly like the keys set up in later tests
    // (3.850, 1  2/3).
    QTest::newRow("five of six") << 2 << 1 << QStringList{u"3.850"_qs, u"14"_qs, u"1  2/3"_qs} << u"83.3"_qs;
    QTest::newRow("sentence worth two") << 1 << 3 << QStringList{u" the cat sat on the mat. "_qs} << u"100"_qs;
    // Three answers to a group question give 66.7, two of three.
    QTest::newRow("group in any order") << 2 << 3 << QStringList{u"Blue"_qs, u"red"_qs, u"blue"_qs} << u"66.7"_qs;
    QTest::newRow("seven of twenty")
        << 2 << 5 << QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs} << u"35"_qs;
}

void TestPaperAttempt::scores()
{
    QFETCH(int, subject);
    QFETCH(int, paperIndex);
    QFETCH(QStringList, answers);

    Workspace ws;
    const auto attempt = ws.openOrFail(subject, paperIndex);
    for (int slot = 1; slot <= answers.size(); ++slot)
        QVERIFY(attempt->setAnswer(slot, answers.at(slot - 1)));
    QVERIFY(attempt->mark());
    QTEST(attempt->scoreText(), "score");
}

void TestPaperAttempt::aMarkedPaperOpensReadOnly()
{
    Workspace ws;
    // Slot 2 is answered wrongly, so the stored score is 66.7.
    ws.markFirst(1, 1, {u"3"_qs, u"2"_qs, u"4"_qs});
    const auto attempt = ws.openOrFail(1, 1);

    QVERIFY(attempt->isMarked());
    // rawScore is -1 because no marking ran in this session; score, time and date are read back
    // from the marks file.
    QCOMPARE(attempt->rawScore(), -1);
    QCOMPARE(attempt->scoreText(), u"66.7"_qs);
    // markFirst never advances the clock, so the time recorded when marking was 0:0:0.
    QCOMPARE(attempt->timeTaken(), u"0:0:0"_qs);
    QCOMPARE(attempt->dateCompleted(), formatShortDate(ws.now.date()));
    QCOMPARE(attempt->answers(), (QStringList{u"3"_qs, u"2"_qs, u"4"_qs}));
    QVERIFY(attempt->goToPage(2));
    const SheetRow row = attempt->pageRows().constFirst();
    QCOMPARE(row.firstMark, ResultMark::Wrong);
    QVERIFY(row.firstMarkShown);
    // Once the first attempt is marked, its rows show the first mark, are locked, and reveal no
    // model answer.
    QVERIFY(!row.editable);
    QVERIFY(!row.modelAnswerShown);
    QVERIFY(!attempt->setAnswer(2, u"1"_qs));
}

void TestPaperAttempt::aFailedSaveKeepsTheAnswers()
{
    Workspace ws;
    const auto attempt = ws.openOrFail(1, 2);
    const QString path = ws.path(ProgressFile::FirstAnswers, 1);
    // The answers file is replaced by a directory, so writing it fails.
    blockWrites(path);
    attempt->setPageAnswers({u"took"_qs});

    const StoreResult saved = attempt->save();
    QVERIFY(!saved);
    QVERIFY(!saved.error.isEmpty());
    // A failed save returns an error text and still keeps the typed answer in memory, and the
    // directory it could not replace is left where it was.
    QCOMPARE(attempt->answer(1), u"took"_qs);
    QVERIFY(QFileInfo(path).isDir());
}

void TestPaperAttempt::aFailedMarkingLeavesThePaperUnmarked()
{
    Workspace ws;
    const auto attempt = ws.openOrFail(1, 1);
    attempt->setPageAnswers({u"3"_qs});
    QVERIFY(attempt->save());
    // The answers are saved first; only the results file is blocked, so the marking itself is what
    // fails.
    blockWrites(ws.path(ProgressFile::FirstResults, 1));
    const auto before = snapshot(ws.dir.path());
    QSignalSpy marked(attempt.get(), &PaperAttempt::markedChanged);

    QVERIFY(!attempt->mark());
    QVERIFY(!attempt->isMarked());
    QVERIFY(marked.isEmpty());
    QVERIFY(attempt->scoreText().isEmpty());
    QCOMPARE(attempt->result(1), ResultMark::None);
    QVERIFY(attempt->isEditable(1));
    // A failed marking emits no signal, sets no result or score, keeps the slot editable, and
    // leaves every progress file as it was, not partly written.
    QCOMPARE(snapshot(ws.dir.path()), before);
}

void TestPaperAttempt::secondAttemptCarriesRightAnswersOver()
{
    Workspace ws;
    // First attempt: slots 1 and 3 right, slot 2 (140) wrong.
    ws.markFirst(2, 1, {u"3.85"_qs, u"140"_qs, u"1 2/3"_qs});
    // Saved answers for the second attempt, including values in the slots that were right the
    // first time.
    QVERIFY(ws.store.saveAnswers(2, 2, 1, {u"9"_qs, u"150"_qs, u"9"_qs}));
    const auto attempt = ws.openOrFail(2, 1, 2);

    QVERIFY(!attempt->isMarked());
    QVERIFY(attempt->scoreText().isEmpty());
    // Slots right on the first attempt are carried over in place of the saved 9s; slot 2, wrong
    // before, takes its saved 150.
    QCOMPARE(attempt->answers(), (QStringList{u"3.85"_qs, u"150"_qs, u"1 2/3"_qs}));
    QVERIFY(attempt->isCarriedOver(1) && !attempt->isCarriedOver(2) && attempt->isCarriedOver(3));
    QVERIFY(!attempt->setAnswer(1, u"4"_qs));
    // On page 1 the carried-over slot 1 skips the "4", so only slot 2 changes.
    attempt->setPageAnswers({u"4"_qs, u"145"_qs});
    QCOMPARE(attempt->answers(), (QStringList{u"3.85"_qs, u"145"_qs, u"1 2/3"_qs}));

    const QList<SheetRow> rows = attempt->pageRows();
    // A carried-over row is tinted, locked and shows its first mark. The open row shows no first
    // mark, and no second mark is shown before marking.
    QVERIFY(rows.at(0).tinted && !rows.at(0).editable);
    QCOMPARE(rows.at(0).firstMark, ResultMark::Right);
    QVERIFY(rows.at(0).firstMarkShown);
    QVERIFY(!rows.at(1).tinted && rows.at(1).editable && !rows.at(1).firstMarkShown);
    QVERIFY(!rows.at(0).secondMarkShown && !rows.at(1).secondMarkShown);

    attempt->setAnswer(2, QString());
    // Clearing slot 2 puts page 1 back on the remaining list and brings back the longer question;
    // refilling it clears both.
    QCOMPARE(attempt->remainingPages(), QList<int>{1});
    QCOMPARE(attempt->markingQuestion(),
             u"You have not answered all the questions.  Do you still want to mark your practice?"_qs);
    attempt->setAnswer(2, u"145"_qs);
    QCOMPARE(attempt->remainingPages(), QList<int>());
    QCOMPARE(attempt->markingQuestion(), u"Do you want to mark your practice now?"_qs);
}

void TestPaperAttempt::aCarriedOverBlankIsNotLeftToAnswer()
{
    // A blank key makes a blank answer right.
    CourseCopy course;
    QByteArray keys = readFile(course.path(u"30013"_qs));
    // Removing "blue" from one key leaves that key blank.
    keys.replace("#15007#>blue", "#15007#>");
    writeFile(course.path(u"30013"_qs), keys);
    Workspace ws(course.folder());
    // Paper 4's slot 2 is left blank against the blank key, so it is marked right and carried into
    // the second attempt.
    ws.markFirst(1, 4, {u"2"_qs, QString()});

    const auto attempt = ws.openOrFail(1, 4, 2);
    QVERIFY(attempt->isCarriedOver(2));
    QCOMPARE(attempt->answer(2), QString());
    QCOMPARE(attempt->remainingPages(), QList<int>());
    QCOMPARE(attempt->markingQuestion(), u"Do you want to mark your practice now?"_qs);
    // The carried-over blank is neither remaining nor counted as answered: only slot 1 counts,
    // giving 1.
    QCOMPARE(attempt->answeredCount(), 1);
}

void TestPaperAttempt::secondAttemptTouchesOnlyItsOwnRecords()
{
    Workspace ws;
    ws.markFirst(2, 1, {u"3.85"_qs, u"140"_qs, u"1 2/3"_qs});
    // These first-attempt files must come out of the second attempt byte for byte as they were.
    const QStringList untouched = {u"first2FX.txt"_qs, u"fresults2FX.txt"_qs, u"trend2FX.txt"_qs};
    QMap<QString, QByteArray> before;
    for (const QString &name : untouched)
        before.insert(name, readFile(ws.dir.filePath(name)));
    const QString marks = ws.path(ProgressFile::Marks, 2);
    const QByteArray fse = recordLine(marks, "FSE"), ltm = recordLine(marks, "LTM"), cdd = recordLine(marks, "CDD"),
                     fst = recordLine(marks, "FST");

    const auto attempt = ws.openOrFail(2, 1, 2);
    attempt->setPageAnswers({u"3.85"_qs, u"150"_qs});
    QVERIFY(attempt->save());
    // The clock moves three days, yet the second attempt records no time taken or completion date.
    ws.now = ws.now.addDays(3);
    QVERIFY(attempt->mark());

    // Five of six marks as in the first attempt: slot 2's new 150 is still marked Wrong in the
    // results row below.
    QCOMPARE(attempt->scoreText(), u"83.3"_qs);
    QVERIFY(attempt->timeTaken().isEmpty());
    QVERIFY(attempt->dateCompleted().isEmpty());
    QCOMPARE(recordLine(ws.path(ProgressFile::SecondAnswers, 2), "101"), QByteArray("#101#>3.85>150>1 2/3"));
    QCOMPARE(recordLine(ws.path(ProgressFile::SecondResults, 2), "101"), QByteArray("#101#>\xFC>\xFB>\xFC"));
    // Only the second-attempt score and flag rows (SSE, SST) change in the marks file; the
    // first-attempt rows are compared below.
    QCOMPARE(recordLine(marks, "SSE"), QByteArray("#SSE#>83.3>>>>"));
    QCOMPARE(recordLine(marks, "SST"), QByteArray("#SST#>1>0>0>0>0"));
    QCOMPARE(recordLine(marks, "FSE"), fse);
    QCOMPARE(recordLine(marks, "LTM"), ltm);
    QCOMPARE(recordLine(marks, "CDD"), cdd);
    QCOMPARE(recordLine(marks, "FST"), fst);
    for (const QString &name : untouched)
        QCOMPARE(readFile(ws.dir.filePath(name)), before.value(name));
}

void TestPaperAttempt::secondAttemptRevealsExpectedAnswers_data()
{
    QTest::addColumn<int>("paperIndex");
    QTest::addColumn<QStringList>("firstAnswers");
    QTest::addColumn<QStringList>("secondAnswers");
    QTest::addColumn<QList<ResultMark>>("results");
    QTest::addColumn<QStringList>("expected");

    const auto R = ResultMark::Right;
    const auto W = ResultMark::Wrong;
    // Each row lists the answers of both attempts and, per slot, the expected second-attempt
    // result and the model answer shown; empty where none is shown.
    QTest::newRow("plain keys") << 1 << QStringList{u"3.85"_qs, u"140"_qs, u"2"_qs}
                                << QStringList{QString(), u"150"_qs, u"1 2/3"_qs} << QList<ResultMark>{R, W, R}
                                << QStringList{QString(), u"145"_qs, QString()};
    // Both first answers are "2": slot 1 is right and slot 2 is wrong. Slot 2's wrong "5" on the
    // second attempt then reveals "3", the group key not taken by slot 1.
    QTest::newRow("group hands out what is left") << 2 << QStringList{u"2"_qs, u"2"_qs}
                                                  << QStringList{QString(), u"5"_qs} << QList<ResultMark>{R, W}
                                                  << QStringList{QString(), u"3"_qs};
    // Slot 2 repeats slot 1's carried "3" and is marked wrong, so "2" is revealed instead.
    QTest::newRow("a right answer given again is not shown back")
        << 2 << QStringList{u"3"_qs, u"x"_qs} << QStringList{QString(), u"3"_qs} << QList<ResultMark>{R, W}
        << QStringList{QString(), u"2"_qs};
    QTest::newRow("wrong slots of an M group show distinct alternatives")
        << 3 << QStringList{u"blue"_qs, u"pink"_qs, QString()} << QStringList{QString(), u"blue"_qs, QString()}
        << QList<ResultMark>{R, W, W} << QStringList{QString(), u"red"_qs, u"green"_qs};
    QTest::newRow("M group: neither the carried-over nor the new right answer shown")
        << 3 << QStringList{u"blue"_qs, u"x"_qs, u"y"_qs} << QStringList{QString(), u"red"_qs, u"pink"_qs}
        << QList<ResultMark>{R, R, W} << QStringList{QString(), QString(), u"green"_qs};
}

void TestPaperAttempt::secondAttemptRevealsExpectedAnswers()
{
    QFETCH(int, paperIndex);
    QFETCH(QStringList, firstAnswers);
    QFETCH(QStringList, secondAnswers);
    QFETCH(QList<ResultMark>, results);
    QFETCH(QStringList, expected);

    Workspace ws;
    ws.markFirst(2, paperIndex, firstAnswers);
    const auto attempt = ws.openOrFail(2, paperIndex, 2);
    // Carried-over slots refuse setAnswer, so only the open slots are filled; their data entries
    // are empty strings.
    for (int slot = 1; slot <= secondAnswers.size(); ++slot) {
        if (!attempt->isCarriedOver(slot))
            QVERIFY(attempt->setAnswer(slot, secondAnswers.at(slot - 1)));
    }
    QVERIFY(attempt->mark());

    QStringList shown;
    for (int page = 1; page <= attempt->pageCount(); ++page) {
        QVERIFY(attempt->goToPage(page));
        for (const SheetRow &row : attempt->pageRows()) {
            QCOMPARE(row.secondMark, results.at(row.slot - 1));
            QVERIFY(row.secondMarkShown);
            QVERIFY(!row.firstMarkShown);
            QVERIFY(!row.editable);
            // A model answer appears only where the second mark is Wrong; carried-over rows stay
            // tinted after marking.
            QCOMPARE(row.modelAnswerShown, row.secondMark == ResultMark::Wrong);
            QCOMPARE(row.tinted, attempt->isCarriedOver(row.slot));
            shown.append(row.modelAnswer);
        }
    }
    QCOMPARE(shown, expected);
}

// The first marking makes only slot 1 right, so the second attempt carries 3.85 over and adds 145,
// while slot 3 stays blank; the score is 50.
void TestPaperAttempt::openingAMarkedSecondAttemptWritesNothing()
{
    Workspace ws;
    ws.markFirst(2, 1, {u"3.85"_qs, u"140"_qs, u"2"_qs});
    {
        const auto attempt = ws.openOrFail(2, 1, 2);
        attempt->setPageAnswers({u"3.85"_qs, u"145"_qs});
        QVERIFY(attempt->save());
        QVERIFY(attempt->mark());
    }
    // The snapshot is taken after the first attempt object is gone, so its page file is no longer
    // there.
    const auto before = snapshot(ws.dir.path());
    const auto attempt = ws.openOrFail(2, 1, 2);
    QVERIFY(attempt->isMarked());
    QCOMPARE(attempt->scoreText(), u"50"_qs);
    QCOMPARE(attempt->answers(), (QStringList{u"3.85"_qs, u"145"_qs, QString()}));
    auto after = snapshot(ws.dir.path());
    // Opening writes the first page's file, the one change allowed; with it removed, the folder
    // must match the snapshot.
    after.remove(u"temppaper25001.mht"_qs);
    QCOMPARE(after, before);
}

// No application object is created, since the tests use only QObject signals and files. The moc
// include is needed because the Q_OBJECT test class is declared in this source file.
QTEST_APPLESS_MAIN(TestPaperAttempt)
#include "tst_paperattempt.moc"
