/*
 * Tests ProgressStore, which keeps each subject's progress files in one folder and makes each of
 * them from a template resource of the fixture course package. Each test builds a store over a
 * temporary folder, usually through freshStore, which runs EnsureProgressFiles and stops the run
 * if the new files are reported as damaged. Tests write through saveAnswers and recordMarking and
 * read back through readPaperRow, readMarks and readTrendLine. They also compare the raw file
 * bytes with readFile and templateOf. Damage is checked through the ProgressProblem list that
 * EnsureProgressFiles returns, and failed writes through a FileSizeLimit, under which the tests
 * expect every write to fail and leave the folder as it was.
 */
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "filesizelimit.h"
#include "progress/fieldcodec.h"
#include "progress/progressstore.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;

class TestProgressStore : public QObject
{
    Q_OBJECT

private:
    // The course is read once per test object from the folder named by the QUORVALE_FIXTURE_COURSE
    // macro; both the store and templateOf draw their templates from it.
    const CoursePackage m_fixture = CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE));

    // Dereferences the resource lookup without a check, so the fixture must hold a template for
    // every file and subject the tests ask for.
    QByteArray templateOf(ProgressFile file, int subject) const
    {
        return *m_fixture.resource(ProgressFiles::templateNumber(file, subject));
    }

    // qFatal ends the whole run rather than one test, because every later comparison assumes a
    // clean set of new files.
    ProgressStore freshStore(const QTemporaryDir &dir) const
    {
        ProgressStore store(m_fixture, dir.path(), CourseModel::load(m_fixture));
        if (!store.EnsureProgressFiles().isEmpty())
            qFatal("fresh files reported damaged");
        return store;
    }

private slots:
    // A path joins the folder, a per-file stem, the subject number and the suffix, then adds .txt;
    // e.g. SecondResults, subject 2, suffix XY gives /d/sresults2XY.txt.
    void fileNames()
    {
        QCOMPARE(ProgressFiles::path(QStringLiteral("/d"), ProgressFile::Marks, 1, QStringLiteral("XY")),
                 QStringLiteral("/d/marks1XY.txt"));
        QCOMPARE(ProgressFiles::path(QStringLiteral("/d"), ProgressFile::SecondResults, 2, QStringLiteral("XY")),
                 QStringLiteral("/d/sresults2XY.txt"));
        QCOMPARE(ProgressFiles::templateNumber(ProgressFile::Trend, 2), 30126);
    }

    void firstStartCreatesEveryFileFromItsTemplate()
    {
        QTemporaryDir dir;
        const ProgressStore store = freshStore(dir);
        for (int subject : {1, 2}) {
            for (ProgressFile file : ProgressFiles::all())
                QCOMPARE(readFile(store.path(file, subject)), templateOf(file, subject));
        }
        // File names carry the subject number before the suffix, so no name containing 3FX means
        // files were made only for subjects 1 and 2.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("3FX")).size(), 0);
    }

    // The saved answers file must keep its bytes, while only the deleted trend file of subject 2
    // is made again from its template.
    void ensureLeavesSoundFilesAlone()
    {
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        QVERIFY(store.saveAnswers(1, 1, 1, {"3", "1", "4"}));
        const QByteArray saved = readFile(store.path(ProgressFile::FirstAnswers, 1));
        QFile::remove(store.path(ProgressFile::Trend, 2));
        QVERIFY(store.EnsureProgressFiles().isEmpty());
        QCOMPARE(readFile(store.path(ProgressFile::FirstAnswers, 1)), saved);
        QCOMPARE(readFile(store.path(ProgressFile::Trend, 2)), templateOf(ProgressFile::Trend, 2));
    }

    // Content is written over the first answers file of subject 1, whose ten paper rows run from
    // 101 to 110 and whose row 101 has three fields in the template.
    void damagedFilesAreKeptAsideAndKeepTheirGoodRows_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("firstRow"); // the row of paper 101 afterwards; the others are fresh
        QTest::addColumn<QList<int>>("lost");
        const QByteArray fresh = "#101#>>>";
        // An empty file has no rows, so all ten papers are lost and row 101 comes back blank.
        QTest::newRow("empty") << QByteArray() << fresh << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // The complete row 101 survives despite the leading junk line, while the cut-short row 102
        // and the absent rows 103 to 110 are lost.
        QTest::newRow("truncated") << QByteArray("...\r\n#101#>a>b>c\r\n#102#>") << QByteArray("#101#>a>b>c")
                                   << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Order does not matter: each row is matched by its key, so nothing is lost.
        QTest::newRow("rows out of order") << QByteArray("#102#>>>>>\r\n#101#>x>y>z\r\n#103#>\r\n#104#>>\r\n#105#>\r\n"
                                                         "#106#>\r\n#107#>\r\n#108#>\r\n#109#>\r\n#110#>\r\n")
                                           << QByteArray("#101#>x>y>z") << QList<int>{};
        QTest::newRow("garbage") << QByteArray("\x01\x02garbage\xff\r\nmore") << fresh
                                 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Four fields where the course has three, with no earlier layout to explain it, lose paper
        // 1 only.
        QTest::newRow("a field too many") << QByteArray("#101#>a>b>c>d\r\n#102#>>>>>\r\n#103#>\r\n#104#>>\r\n"
                                                        "#105#>\r\n#106#>\r\n#107#>\r\n#108#>\r\n#109#>\r\n#110#>\r\n")
                                          << fresh << QList<int>{1};
        // Of two answered copies of row 101 the first is kept and neither counts as lost.
        QTest::newRow("a row twice") << QByteArray("#101#>a>b>c\r\n#101#>d>e>f\r\n#102#>>>>>\r\n#103#>\r\n#104#>>\r\n"
                                                   "#105#>\r\n#106#>\r\n#107#>\r\n#108#>\r\n#109#>\r\n#110#>\r\n")
                                     << QByteArray("#101#>a>b>c") << QList<int>{};
    }

    void damagedFilesAreKeptAsideAndKeepTheirGoodRows()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, firstRow);
        QFETCH(QList<int>, lost);
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        const QString path = store.path(ProgressFile::FirstAnswers, 1);
        writeFile(path, content);

        // Reading a damaged file gives nothing and repairs nothing; repair happens only in
        // EnsureProgressFiles.
        QVERIFY(!store.readPaperRow(ProgressFile::FirstAnswers, 1, 1, 3));
        QCOMPARE(readFile(path), content); // reading writes nothing

        const QList<ProgressProblem> problems = store.EnsureProgressFiles();
        QCOMPARE(problems.size(), 1);
        const ProgressProblem &problem = problems.first();
        QCOMPARE(problem.kind, ProgressProblem::SetAside);
        QCOMPARE(problem.path, path);
        QCOMPARE(problem.subject, 1);
        // Only the leading entries are compared, so an empty lost list checks nothing about
        // papers.
        QCOMPARE(problem.papers.mid(0, lost.size()), lost);
        // The kept name takes the damaged file's name followed by the reason damaged.
        QVERIFY(problem.keptAs.contains(QStringLiteral("first1FX-damaged-")));
        QVERIFY2(problem.message.contains(QStringLiteral("first1FX.txt"))
                     && problem.message.contains(QDir::toNativeSeparators(problem.keptAs)),
                 qPrintable(problem.message));
        // The kept copy holds the damaged bytes unchanged.
        QCOMPARE(readFile(problem.keptAs), content);

        // The template's first line is skipped and its ten paper rows are kept. Splitting on LF
        // leaves each CR in place, so row 101's replacement gets one too, and joining with a final
        // LF rebuilds the CRLF file expected after repair.
        QList<QByteArray> rows = templateOf(ProgressFile::FirstAnswers, 1).split('\n').mid(1, 10);
        rows[0] = firstRow + '\r';
        QCOMPARE(readFile(path), rows.join('\n') + '\n');
        // A second check finds the repaired file sound.
        QVERIFY(store.EnsureProgressFiles().isEmpty());
    }

    void entriesThatAreNoFileOrCannotBeMadeAreNamed_data()
    {
        QTest::addColumn<bool>("folder"); // a folder where marks2FX.txt belongs, else files cannot grow
        QTest::newRow("a folder where a file belongs") << true;
        QTest::newRow("files cannot be written") << false;
    }

    // In the folder case only marks2FX.txt is refused and subject 2 is closed; in the other case
    // nothing at all can be created.
    void entriesThatAreNoFileOrCannotBeMadeAreNamed()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        // Built directly rather than through freshStore, which would end the run on the problems
        // this test provokes.
        ProgressStore store(m_fixture, dir.path(), CourseModel::load(m_fixture));
        const QString marks2 = store.path(ProgressFile::Marks, 2);
        QList<ProgressProblem> problems;
        if (folder) {
            QDir().mkpath(marks2);
            problems = store.EnsureProgressFiles();
        } else {
            // The limit lives only inside this branch, so it affects this one EnsureProgressFiles
            // call.
            const FileSizeLimit diskFull(4);
            problems = store.EnsureProgressFiles();
        }
        // Each message must end in a full stop and name its file.
        for (const ProgressProblem &problem : std::as_const(problems)) {
            QVERIFY(problem.message.endsWith(u'.'));
            QVERIFY2(problem.message.contains(QFileInfo(problem.path).fileName()), qPrintable(problem.message));
        }
        if (folder) {
            QCOMPARE(problems.size(), 1);
            QCOMPARE(problems.first().path, marks2);
            QCOMPARE(problems.first().kind, ProgressProblem::Refused);
            // The directory is left where it is; the store refuses it instead of removing it.
            QVERIFY(QFileInfo(marks2).isDir());
            // The subject stays closed; the other one works.
            QVERIFY(!store.subjectClosedReason(2).isEmpty());
            QVERIFY(!store.readPaperRow(ProgressFile::FirstAnswers, 2, 1, 3));
            const StoreResult saved = store.saveAnswers(2, 1, 1, {"1", "2", "3"});
            QVERIFY(!saved.ok);
            // A save to the closed subject fails, and its error is the subject's closed reason.
            QCOMPARE(saved.error, store.subjectClosedReason(2));
            QVERIFY(store.subjectClosedReason(1).isEmpty());
            // Subject 1 is set up normally next to the closed one.
            QCOMPARE(readFile(store.path(ProgressFile::Marks, 1)), templateOf(ProgressFile::Marks, 1));
        } else {
            QCOMPARE(problems.size(), 12);
            for (const ProgressProblem &problem : std::as_const(problems))
                QCOMPARE(problem.kind, ProgressProblem::NotCreated);
            // No file is left behind after the failed creations.
            QVERIFY(QDir(dir.path()).isEmpty());
        }
    }

    void lineFeedOnlyFilesStillRead()
    {
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        QVERIFY(store.saveAnswers(1, 1, 2, {"a", "b", "c", "d", "e"}));
        const QString path = store.path(ProgressFile::FirstAnswers, 1);
        // Turning every CRLF into a bare LF must not stop the row from being read.
        writeFile(path, readFile(path).replace("\r\n", "\n"));
        QCOMPARE(*store.readPaperRow(ProgressFile::FirstAnswers, 1, 2, 5), (QStringList{"a", "b", "c", "d", "e"}));
    }

    // Paper 101 is saved with an empty middle answer, which is stored as two separators in a row
    // ("3>>2"). The file then holds the ten records only: ten CRLF pairs and no "..." text.
    void savingWritesOnlyTheRecords()
    {
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        QVERIFY(store.saveAnswers(1, 1, 1, {"3", "", "2"}));
        const QByteArray bytes = readFile(store.path(ProgressFile::FirstAnswers, 1));
        QVERIFY(bytes.startsWith("#101#>3>>2\r\n#102#>>>>>\r\n"));
        QCOMPARE(bytes.count("\r\n"), 10);
        QVERIFY(!bytes.contains("..."));
        QCOMPARE(*store.readPaperRow(ProgressFile::FirstAnswers, 1, 1, 3), (QStringList{"3", "", "2"}));
    }

    // Answers containing separators, key-like text, line breaks, backslashes, NUL and characters
    // outside the code page must all survive a save and a read.
    void answersComeBackExactlyAsTyped_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("plain") << "took";
        QTest::newRow("greater-than") << "a > b";
        QTest::newRow("hash and key") << "#102#";
        QTest::newRow("line breaks") << "line one\r\nline two\nthree";
        QTest::newRow("backslashes") << "C:\\temp\\n \\g \\";
        QTest::newRow("tab and NUL") << QStringLiteral("a\tb") + QChar(0) + u'c';
        QTest::newRow("outside the code page") << QStringLiteral("\u0394\u4e2d \U0001F600");
        QTest::newRow("code page letters") << QStringLiteral("caf\u00e9 \u20ac5 \u00fc");
        QTest::newRow("long") << QString(10000, u'x');
    }

    void answersComeBackExactlyAsTyped()
    {
        QFETCH(QString, answer);
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        QVERIFY(store.saveAnswers(1, 1, 2, {answer, "b", "", "", "e"}));
        // Writing row 3 after row 2 checks that an escaped answer does not run into the next row.
        QVERIFY(store.saveAnswers(1, 1, 3, {"next row"}));
        QCOMPARE(*store.readPaperRow(ProgressFile::FirstAnswers, 1, 2, 5), (QStringList{answer, "b", "", "", "e"}));
        QCOMPARE(*store.readPaperRow(ProgressFile::FirstAnswers, 1, 3, 1), QStringList{"next row"});
        // The codec alone must also round-trip each answer.
        QCOMPARE(FieldCodec::unescape(FieldCodec::escape(answer)), answer);
    }

    void plainTextIsStoredUnchanged()
    {
        const QString text = QStringLiteral("The cat sat on the mat. caf\u00e9!");
        QCOMPARE(FieldCodec::escape(text), text);
        QCOMPARE(FieldCodec::unescape(QStringLiteral("\\x and \\u12")), QStringLiteral("\\x and \\u12"));
    }

    // The arguments of recordMarking are subject, marking (1 or 2), paper, and then the results,
    // score, time and date; the marks lists are indexed from 0, so paper 6 is at index 5.
    void firstMarkingChangesOnlyItsPaper()
    {
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        const QString tick(QChar(0xFC)), cross(QChar(0xFB));
        QVERIFY(store.recordMarking(1, 1, 6, {{tick}, QStringLiteral("87.5"), QStringLiteral("0:7:35"),
                                              QStringLiteral("11/12/2026")}));
        const MarksRecords marks = *store.readMarks(1);
        QCOMPARE(marks.fse.at(5), QStringLiteral("87.5"));
        QCOMPARE(marks.ltm.at(5), QStringLiteral("0:7:35"));
        QCOMPARE(marks.cdd.at(5), QStringLiteral("11/12/2026"));
        QVERIFY(marks.isFirstMarked(6));
        QVERIFY(!marks.isFirstMarked(5));
        // The other nine papers keep an empty first score, and the second-marking status stays "0"
        // for all ten.
        QCOMPARE(marks.fse.count(QString()), 9);
        QCOMPARE(marks.sst, QStringList(10, QStringLiteral("0")));
        // The first marking appends its score to the subject's trend record.
        QCOMPARE(readFile(store.path(ProgressFile::Trend, 1)), QByteArray("#TRD#>87.5\r\n"));
        QCOMPARE(readFile(store.path(ProgressFile::FirstResults, 1)).split('\n').at(5),
                 QByteArray("#106#>\xFC\r"));

        // Empty time and date are allowed. Paper 1's score is appended after paper 6's, so the
        // trend follows the order of marking, not the paper number.
        QVERIFY(store.recordMarking(1, 1, 1, {{cross, tick, tick}, QStringLiteral("66.7"), {}, {}}));
        QCOMPARE(readFile(store.path(ProgressFile::Trend, 1)), QByteArray("#TRD#>87.5>66.7\r\n"));
        // 13 bytes are the six-byte key, three one-byte results, two separators and CRLF, so each
        // tick and cross is stored as a single byte.
        QCOMPARE(readFile(store.path(ProgressFile::FirstResults, 1)).left(13), QByteArray("#101#>\xFB>\xFC>\xFC\r\n"));
        QCOMPARE(*store.readPaperRow(ProgressFile::FirstResults, 1, 1, 3), (QStringList{cross, tick, tick}));
    }

    // A second marking fills the second score and second results only. The time and date stay as
    // the first marking set them, and the trend and first results files keep their bytes.
    void secondMarkingLeavesTheFirstAlone()
    {
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        QVERIFY(store.recordMarking(2, 1, 1, {{"x", "y", "z"}, QStringLiteral("50"), QStringLiteral("0:1:5"),
                                              QStringLiteral("1/1/2027")}));
        const QByteArray trend = readFile(store.path(ProgressFile::Trend, 2));
        const QByteArray firstResults = readFile(store.path(ProgressFile::FirstResults, 2));
        QVERIFY(store.recordMarking(2, 2, 1, {{"p", "q", "r"}, QStringLiteral("100"), QStringLiteral("9:9:9"),
                                              QStringLiteral("never")}));
        const MarksRecords marks = *store.readMarks(2);
        QCOMPARE(marks.fse.first(), QStringLiteral("50"));
        QCOMPARE(marks.sse.first(), QStringLiteral("100"));
        QCOMPARE(marks.ltm.first(), QStringLiteral("0:1:5"));
        QCOMPARE(marks.cdd.first(), QStringLiteral("1/1/2027"));
        QVERIFY(marks.isSecondMarked(1));
        QCOMPARE(readFile(store.path(ProgressFile::Trend, 2)), trend);
        QCOMPARE(readFile(store.path(ProgressFile::FirstResults, 2)), firstResults);
        QCOMPARE(*store.readPaperRow(ProgressFile::SecondResults, 2, 1, 3), (QStringList{"p", "q", "r"}));
    }

    void lostTrendRecordIsStartedAgain()
    {
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        writeFile(store.path(ProgressFile::Trend, 1), QByteArray());
        // A trend file emptied of its record gets a new record that starts with this score.
        QVERIFY(store.recordMarking(1, 1, 2, {{"a", "b", "c", "d", "e"}, QStringLiteral("40"), {}, {}}));
        QCOMPARE(readFile(store.path(ProgressFile::Trend, 1)), QByteArray("#TRD#>40\r\n"));
        // readTrendLine returns the record without its CRLF.
        QCOMPARE(store.readTrendLine(1), QStringLiteral("#TRD#>40"));
    }

    void writesReReadTheFileFirst()
    {
        // A window that opened before an erase must not bring erased rows back.
        QTemporaryDir dir;
        ProgressStore window = freshStore(dir);
        QVERIFY(window.saveAnswers(1, 1, 1, {"1", "2", "3"}));
        QVERIFY(window.recordMarking(1, 1, 1, {{"a", "b", "c"}, QStringLiteral("10"), {}, {}}));
        ProgressStore other(m_fixture, dir.path(), CourseModel::load(m_fixture));
        // A second store resets the files while window still exists; window's writes must start
        // from the reset files.
        QVERIFY(other.ResetProgressFiles().isEmpty());
        QVERIFY(window.saveAnswers(1, 1, 2, {"v", "w", "x", "y", "z"}));
        QVERIFY(window.recordMarking(1, 1, 2, {{"a", "b", "c", "d", "e"}, QStringLiteral("20"), {}, {}}));
        // Paper 1's answers, saved before the reset, stay blank.
        QCOMPARE(*window.readPaperRow(ProgressFile::FirstAnswers, 1, 1, 3), (QStringList{"", "", ""}));
        const MarksRecords marks = *window.readMarks(1);
        QVERIFY(marks.fse.first().isEmpty());
        QCOMPARE(marks.fse.at(1), QStringLiteral("20"));
        // Only the score recorded after the reset is in the trend.
        QCOMPARE(window.readTrendLine(1), QStringLiteral("#TRD#>20"));
    }

    void resetWritesEveryTemplate()
    {
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        QVERIFY(store.recordMarking(1, 1, 1, {{"a", "b", "c"}, QStringLiteral("10"), {}, {}}));
        // Even a deleted file is written again from its template by the reset.
        QFile::remove(store.path(ProgressFile::SecondAnswers, 2));
        QVERIFY(store.ResetProgressFiles().isEmpty());
        for (int subject : {1, 2}) {
            for (ProgressFile file : ProgressFiles::all())
                QCOMPARE(readFile(store.path(file, subject)), templateOf(file, subject));
        }
    }

    void failedWritesChangeNothing()
    {
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        QVERIFY(store.saveAnswers(1, 1, 1, {"1", "2", "3"}));
        // snapshot captures every file name and its bytes, so any stray or partial write would
        // show up in the comparison.
        const QMap<QString, QByteArray> before = snapshot(dir.path());
        StoreResult saved, marked;
        QStringList notReset;
        {
            const FileSizeLimit diskFull(4);
            saved = store.saveAnswers(1, 1, 1, {"4", "4", "4"});
            marked = store.recordMarking(1, 1, 1, {{"a", "b", "c"}, QStringLiteral("10"), {}, {}});
            notReset = store.ResetProgressFiles();
        }
        QVERIFY(!saved.ok);
        QVERIFY(!saved.error.isEmpty());
        QVERIFY(!marked.ok);
        // ResetProgressFiles returns one entry for each file it could not reset.
        QCOMPARE(notReset.size(), 12);
        QCOMPARE(snapshot(dir.path()), before);
    }

    void papersOutsideTheSubjectAreRefused()
    {
        QTemporaryDir dir;
        ProgressStore store = freshStore(dir);
        const QByteArray before = readFile(store.path(ProgressFile::FirstAnswers, 2));
        // Paper 6 is outside subject 2 and paper 0 is outside any subject; both writes are
        // refused.
        QVERIFY(!store.saveAnswers(2, 1, 6, {"1"}));
        QVERIFY(!store.recordMarking(2, 1, 0, {{"1"}, QStringLiteral("1"), {}, {}}));
        QCOMPARE(readFile(store.path(ProgressFile::FirstAnswers, 2)), before);
    }
};

// Runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(TestProgressStore)
#include "tst_progressstore.moc"
