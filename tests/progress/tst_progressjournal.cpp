/*
 * Tests ProgressJournal and ProgressStore's use of it. ProgressJournal commits a set of whole
 * progress files for one course code in a folder: it stores a journal, stages the new files and
 * replaces the old ones, so that a replay at the next start can finish or discard an interrupted
 * commit. A static watcher set with watchSteps is called at each step, and the tests throw Stopped
 * from it to freeze the folder mid-commit. Because the watcher is shared state, cleanup clears it
 * after every slot. While a FileSizeLimit object lives, the tests expect writes to fail as they
 * would on a full disk.
 */
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "filesizelimit.h"
#include "progress/progressjournal.h"
#include "progress/progressstore.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace TestFiles;

namespace {

// Stands for the kill: thrown from a step, it leaves the files exactly as
// a kill at that instant would (nothing is cleaned up on the way out).
struct Stopped
{
};

// The hidden temporaries of commits, which only a start removes.
QStringList temporaries(const QString &folder)
{
    // Matches hidden names that end in a dot and six characters. Only these count as commit
    // temporaries in the checks below.
    return QDir(folder).entryList({u".*.??????"_qs}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestProgressJournal : public QObject
{
    Q_OBJECT

private:
    // A marking's three files as they were, and what the marking makes of them.
    QMap<QString, QByteArray> m_old = {{u"fresults1FX.txt"_qs, "#101#>>>\r\n#102#>>\r\n"},
                                       {u"marks1FX.txt"_qs, "#FSE#>>\r\n#FST#>0>0\r\n"},
                                       {u"trend1FX.txt"_qs, "#TRD#>40\r\n"}};
    // Each name ends in FX, the course code every journal here is given. m_new holds what a
    // marking writes over m_old.
    QMap<QString, QByteArray> m_new = {{u"fresults1FX.txt"_qs, "#101#>\xfc>\xfb>\xfc\r\n#102#>>\r\n"},
                                       {u"marks1FX.txt"_qs, "#FSE#>66.7>\r\n#FST#>1>0\r\n"},
                                       {u"trend1FX.txt"_qs, "#TRD#>40>66.7\r\n"}};

    static void write(const QString &folder, const QMap<QString, QByteArray> &files)
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeFile(folder + u'/' + it.key(), it.value());
    }

    // Reads back only the names in like, so temporaries and other extra files never enter the
    // comparison.
    static QMap<QString, QByteArray> read(const QString &folder, const QMap<QString, QByteArray> &like)
    {
        QMap<QString, QByteArray> files;
        for (auto it = like.cbegin(); it != like.cend(); ++it)
            files.insert(it.key(), readFile(folder + u'/' + it.key()));
        return files;
    }

    // Pairs each full path with its bytes in map order, the list form that commit() takes.
    static ProgressJournal::Files files(const QString &folder, const QMap<QString, QByteArray> &bytes)
    {
        ProgressJournal::Files list;
        for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
            list.append({folder + u'/' + it.key(), it.value()});
        return list;
    }

private slots:
    // Runs after every slot, passed or failed, so a throwing watcher cannot reach the next slot.
    void cleanup() { ProgressJournal::watchSteps({}); }

    void aCommitReplacesEveryFileAndLeavesNothingBehind()
    {
        QTemporaryDir dir;
        write(dir.path(), m_old);
        ProgressJournal journal(dir.path(), u"FX"_qs);
        QString error;
        QCOMPARE(journal.commit(u"marking 1 1 1"_qs, files(dir.path(), m_new), &error),
                 ProgressJournal::Outcome::Done);
        QCOMPARE(read(dir.path(), m_new), m_new);
        // Counting hidden files too proves that the journal and every staged temporary were
        // removed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), m_new.size());
        // A finished commit leaves no journal to replay.
        QVERIFY(!journal.replay().found);
    }

    void aStopAnywhereIsFinishedByTheNextStart_data()
    {
        QTest::addColumn<ProgressJournal::Step>("step");
        QTest::addColumn<int>("replaced");
        QTest::addColumn<bool>("finished");
        // Stopped before the journal is in place, the commit never happened: the old files stay
        // and replay finds nothing.
        QTest::newRow("journal not yet in place") << ProgressJournal::Step::JournalWritten << 0 << false;
        // Once the journal is stored, replay finishes the commit however many files were already
        // replaced.
        QTest::newRow("journal in place") << ProgressJournal::Step::JournalStored << 0 << true;
        QTest::newRow("new files beside the old") << ProgressJournal::Step::FilesStaged << 0 << true;
        // For FileReplaced, count is how many files have been replaced so far, 1 to 3 here.
        QTest::newRow("first file replaced") << ProgressJournal::Step::FileReplaced << 1 << true;
        QTest::newRow("second file replaced") << ProgressJournal::Step::FileReplaced << 2 << true;
        QTest::newRow("every file, journal not removed") << ProgressJournal::Step::FileReplaced << 3 << true;
    }

    void aStopAnywhereIsFinishedByTheNextStart()
    {
        QFETCH(ProgressJournal::Step, step);
        QFETCH(int, replaced);
        QFETCH(bool, finished);
        QTemporaryDir dir;
        write(dir.path(), m_old);
        // The watcher gets each step with its count. Throwing at the chosen pair leaves the folder
        // as a kill at that point would.
        ProgressJournal::watchSteps([&](ProgressJournal::Step reached, qsizetype count) {
            if (reached == step && count == replaced)
                throw Stopped();
        });
        ProgressJournal journal(dir.path(), u"FX"_qs);
        QVERIFY_THROWS_EXCEPTION(Stopped, journal.commit(u"marking 1 1 1"_qs, files(dir.path(), m_new)));
        ProgressJournal::watchSteps({});

        // A fresh object replays the leftover journal, as the next start would.
        const ProgressJournal::Replay replay = ProgressJournal(dir.path(), u"FX"_qs).replay();
        QCOMPARE(replay.found, finished);
        // done holds even when nothing was found, since there was nothing to finish.
        QVERIFY(replay.done);
        QCOMPARE(replay.what, finished ? u"marking 1 1 1"_qs : QString());
        QCOMPARE(read(dir.path(), m_new), finished ? m_new : m_old);
        // Played again, it finds nothing and changes nothing.
        QVERIFY(!journal.replay().found);
        QCOMPARE(read(dir.path(), m_new), finished ? m_new : m_old);
        // What the stop left beside the files is only commit temporaries.
        const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // Apart from the hidden temporaries, only the progress files remain, so the journal itself
        // is gone.
        QCOMPARE(names.size() - temporaries(dir.path()).size(), m_new.size());
    }

    void aFullDiskChangesNothing_data()
    {
        QTest::addColumn<ProgressJournal::Step>("fillsUpAt");
        QTest::newRow("before the journal") << ProgressJournal::Step::JournalWritten;
        QTest::newRow("after the journal") << ProgressJournal::Step::JournalStored;
    }

    void aFullDiskChangesNothing()
    {
        QFETCH(ProgressJournal::Step, fillsUpAt);
        QTemporaryDir dir;
        write(dir.path(), m_old);
        std::unique_ptr<FileSizeLimit> full;
        // Set before the commit, the limit makes the journal write itself fail. Otherwise the
        // watcher sets it once the journal is stored, so staging fails instead.
        if (fillsUpAt == ProgressJournal::Step::JournalWritten)
            full = std::make_unique<FileSizeLimit>(4);
        else
            ProgressJournal::watchSteps([&](ProgressJournal::Step reached, qsizetype) {
                if (reached == fillsUpAt)
                    full = std::make_unique<FileSizeLimit>(4);
            });
        QString error;
        const ProgressJournal::Outcome outcome =
            ProgressJournal(dir.path(), u"FX"_qs).commit(u"marking 1 1 1"_qs, files(dir.path(), m_new), &error);
        // The limit is lifted before reading the folder back.
        full.reset();
        QCOMPARE(outcome, ProgressJournal::Outcome::NothingChanged);
        // The error must name the folder and end with a full stop.
        QVERIFY2(error.endsWith(u'.') && error.contains(dir.path()), qPrintable(error));
        // The folder must read exactly as it did before the commit.
        QCOMPARE(snapshot(dir.path()), m_old);
    }

    // A journal that cannot be played now stays, and is played once it can be.
    void aJournalThatCannotBePlayedWaits()
    {
        QTemporaryDir dir;
        write(dir.path(), m_old);
        ProgressJournal::watchSteps([](ProgressJournal::Step reached, qsizetype count) {
            if (reached == ProgressJournal::Step::FileReplaced && count == 1)
                throw Stopped();
        });
        ProgressJournal journal(dir.path(), u"FX"_qs);
        QVERIFY_THROWS_EXCEPTION(Stopped, journal.commit(u"erasing"_qs, files(dir.path(), m_new)));
        ProgressJournal::watchSteps({});
        // Only the first file was replaced. Its bytes are kept to show that the failing replay
        // below leaves it alone.
        const QByteArray firstReplaced = readFile(dir.filePath(u"fresults1FX.txt"_qs));
        {
            // The scope ends the limit before the replay that is expected to succeed.
            const FileSizeLimit full(4);
            const ProgressJournal::Replay replay = journal.replay();
            QVERIFY(replay.found);
            // found but not done: the journal is recognised but cannot be played while writes
            // fail, and the error ends with a full stop.
            QVERIFY(!replay.done);
            QVERIFY(replay.error.endsWith(u'.'));
            // Nor does a new commit write anything before it.
            QString error;
            // A new commit first tries the leftover journal and refuses with that same error, so
            // nothing is written over an unfinished commit.
            QCOMPARE(journal.commit(u"erasing"_qs, files(dir.path(), m_old), &error),
                     ProgressJournal::Outcome::NothingChanged);
            QCOMPARE(error, replay.error);
        }
        QCOMPARE(readFile(dir.filePath(u"fresults1FX.txt"_qs)), firstReplaced);
        // The journal stays until a replay can finish it.
        QVERIFY(QFile::exists(journal.path()));
        // With the limit gone, the same object plays the journal through.
        QVERIFY(journal.replay().done);
        QCOMPARE(read(dir.path(), m_new), m_new);
    }

    void aCommitPlaysALeftoverJournalFirst()
    {
        QTemporaryDir dir;
        write(dir.path(), m_old);
        // Stopping at FilesStaged leaves the journal stored and the new files beside the old ones.
        ProgressJournal::watchSteps([](ProgressJournal::Step reached, qsizetype) {
            if (reached == ProgressJournal::Step::FilesStaged)
                throw Stopped();
        });
        ProgressJournal journal(dir.path(), u"FX"_qs);
        QVERIFY_THROWS_EXCEPTION(Stopped, journal.commit(u"marking 1 1 1"_qs, files(dir.path(), m_new)));
        ProgressJournal::watchSteps({});
        const QString second = dir.filePath(u"sresults1FX.txt"_qs);
        // This commit names a different file. It first plays the leftover journal, so the m_new
        // files, the new file and no journal end up in place.
        QCOMPARE(journal.commit(u"marking 1 2 1"_qs, {{second, "#101#>\xfc\r\n"}}), ProgressJournal::Outcome::Done);
        QCOMPARE(read(dir.path(), m_new), m_new);
        QCOMPARE(readFile(second), QByteArray("#101#>\xfc\r\n"));
        QVERIFY(!QFile::exists(journal.path()));
    }

    void aCommitRefusesWhatIsNotAProgressFileOfTheCourse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asLink");
        // Each row adds one unacceptable target to an otherwise valid list: a link over a progress
        // file, a file of another course code, or a name that is not a progress file.
        QTest::newRow("a link where a progress file belongs") << u"marks1FX.txt"_qs << true;
        QTest::newRow("another course's file") << u"marks1AB.txt"_qs << false;
        QTest::newRow("not a progress file") << u"quorvale.lock"_qs << false;
    }

    void aCommitRefusesWhatIsNotAProgressFileOfTheCourse()
    {
        QFETCH(QString, name);
        QFETCH(bool, asLink);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        write(dir.path(), m_old);
        const QString outside = elsewhere.filePath(u"target"_qs);
        writeFile(outside, "not the pupil's");
        // The link replaces marks1FX.txt and points out of the folder, so writing through it would
        // change the file in elsewhere.
        if (asLink) {
            QFile::remove(dir.filePath(name));
            QVERIFY(QFile::link(outside, dir.filePath(name)));
        }
        const QMap<QString, QByteArray> before = snapshot(dir.path());
        ProgressJournal::Files list = files(dir.path(), m_new);
        list.append({dir.filePath(name), "written"});
        QString error;
        QCOMPARE(ProgressJournal(dir.path(), u"FX"_qs).commit(u"erasing"_qs, list, &error),
                 ProgressJournal::Outcome::NothingChanged);
        QVERIFY2(error.contains(name) && error.endsWith(u'.'), qPrintable(error));
        // The whole commit is refused: even the valid files in the list keep their bytes, and so
        // does the link's target.
        QCOMPARE(snapshot(dir.path()), before);
        QCOMPARE(readFile(outside), QByteArray("not the pupil's"));
    }

    // Between the kill and the next start a progress file became a link or a
    // folder: it is left alone, the rest is finished, and the journal goes.
    void aReplayLeavesALinkOrFolderAlone_data()
    {
        QTest::addColumn<bool>("asLink");
        QTest::newRow("link") << true;
        QTest::newRow("folder") << false;
    }

    void aReplayLeavesALinkOrFolderAlone()
    {
        QFETCH(bool, asLink);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        write(dir.path(), m_old);
        ProgressJournal::watchSteps([](ProgressJournal::Step reached, qsizetype) {
            // Stopping once the journal is stored gives the test time to swap marks1FX.txt for a
            // link or a folder before replay.
            if (reached == ProgressJournal::Step::JournalStored)
                throw Stopped();
        });
        ProgressJournal journal(dir.path(), u"FX"_qs);
        QVERIFY_THROWS_EXCEPTION(Stopped, journal.commit(u"marking 1 1 1"_qs, files(dir.path(), m_new)));
        ProgressJournal::watchSteps({});
        const QString marks = dir.filePath(u"marks1FX.txt"_qs);
        const QString outside = elsewhere.filePath(u"target"_qs);
        writeFile(outside, "not the pupil's");
        QVERIFY(QFile::remove(marks));
        QVERIFY(asLink ? QFile::link(outside, marks) : QDir().mkdir(marks));

        const ProgressJournal::Replay replay = journal.replay();
        QVERIFY(replay.done);
        // Exactly one entry reports the skipped path. The other files are still replaced, as
        // trend1FX.txt shows.
        QCOMPARE(replay.leftAlone.size(), 1);
        QVERIFY(replay.leftAlone.first().contains(marks));
        QCOMPARE(readFile(dir.filePath(u"trend1FX.txt"_qs)), m_new.value(u"trend1FX.txt"_qs));
        QCOMPARE(readFile(outside), QByteArray("not the pupil's"));
        // A link stays a link and a folder stays a folder.
        QCOMPARE(QFileInfo(marks).isSymLink(), asLink);
        QVERIFY(!QFile::exists(journal.path()));
    }

    // A journal no commit wrote (cut off, altered, naming other files) is
    // kept aside for the pupil and not played.
    void aJournalNotWholeIsKeptAsideUnplayed_data()
    {
        // A whole journal here has a header line, a description line, a name with its byte count,
        // those bytes, then an end line. Each row breaks one part of it.
        const QByteArray whole = "Quorvale progress journal 1\r\nerasing\r\nmarks1FX.txt 4\r\nnew!\r\nend\r\n";
        QTest::addColumn<QByteArray>("journal");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut off") << whole.left(whole.size() - 4);
        // A count of 40 runs past the four bytes that follow, so the rest no longer lines up.
        QTest::newRow("size too large") << QByteArray(whole).replace("marks1FX.txt 4", "marks1FX.txt 40");
        QTest::newRow("unknown header") << QByteArray(whole).replace("journal 1", "journal 9");
        QTest::newRow("bytes after the end") << whole + "x";
        // A name reaching outside the folder, or another course's file, is treated like damage.
        QTest::newRow("a name outside the folder") << QByteArray(whole).replace("marks1FX.txt", "../marks1FX.txt");
        QTest::newRow("another course's file") << QByteArray(whole).replace("marks1FX.txt", "marks1AB.txt");
    }

    void aJournalNotWholeIsKeptAsideUnplayed()
    {
        QFETCH(QByteArray, journal);
        QTemporaryDir dir;
        write(dir.path(), m_old);
        writeFile(dir.filePath(u"journalFX.txt"_qs), journal);
        const ProgressJournal::Replay replay = ProgressJournal(dir.path(), u"FX"_qs).replay();
        QVERIFY(replay.found);
        QVERIFY(replay.done);
        // The journal is renamed with a journalFX-damaged- prefix in the same folder, bytes
        // unchanged, and the progress files are not touched.
        QVERIFY(replay.keptAs.startsWith(dir.filePath(u"journalFX-damaged-"_qs)));
        QCOMPARE(readFile(replay.keptAs), journal);
        QCOMPARE(read(dir.path(), m_old), m_old);
        QVERIFY(!QFile::exists(dir.filePath(u"journalFX.txt"_qs)));
    }

    // A course that has lost a subject, or another course in the same folder.
    void journalsOfOtherCourses()
    {
        QTemporaryDir dir;
        // The journal names trend3FX.txt, which is not in the folder, and replay still writes it.
        const QByteArray third = "Quorvale progress journal 1\r\nerasing\r\ntrend3FX.txt 7\r\n#TRD#\r\n\r\nend\r\n";
        writeFile(dir.filePath(u"journalFX.txt"_qs), third);
        writeFile(dir.filePath(u"journalAB.txt"_qs), third);
        QVERIFY(ProgressJournal(dir.path(), u"FX"_qs).replay().done);
        QCOMPARE(readFile(dir.filePath(u"trend3FX.txt"_qs)), QByteArray("#TRD#\r\n"));
        // journalAB.txt has another course code, so replaying FX never touches it.
        QCOMPARE(readFile(dir.filePath(u"journalAB.txt"_qs)), third);
    }

    // The store finishes a marking a kill cut short before it reads or writes
    // anything else; while the disk is full nothing is written over it.
    // A marking cut short under one version of the course, the next start
    // under a version with half the papers: the marking is finished first,
    // then the files are fitted to the new course, the score kept.
    void aMarkingCutShortIsFinishedBeforeACourseUpdate()
    {
        QTemporaryDir dir;
        QTemporaryDir updated;
        // The fixture is copied and then edited, so the first store still opens the unchanged
        // course while the second opens the updated one.
        const QString fixture = QStringLiteral(QUORVALE_FIXTURE_COURSE);
        for (const QString &name : QDir(fixture).entryList(QDir::Files))
            writeFile(updated.filePath(name), readFile(fixture + u'/' + name));
        QByteArray descriptor = readFile(updated.filePath(u"30000"_qs));
        descriptor.replace("#TT1#>2", "#TT1#>1").replace("#TP1#>10", "#TP1#>5");
        descriptor.replace("#TN1#>Grammar>Mock Examination", "#TN1#>Grammar");
        writeFile(updated.filePath(u"30000"_qs), descriptor);
        writeFile(updated.filePath(u"30111"_qs), "...\r\n#FSE#>>>>>\r\n#SSE#>>>>>\r\n#LTM#>>>>>\r\n#CDD#>>>>>\r\n"
                                                 "#FST#>0>0>0>0>0\r\n#SST#>0>0>0>0>0\r\n...\r\n");
        for (const char *number : {"30112", "30113", "30114", "30115"})
            writeFile(updated.filePath(QLatin1String(number)),
                      "...\r\n#101#>>>\r\n#102#>>>>>\r\n#103#>\r\n#104#>>\r\n#105#>\r\n...");

        const CoursePackage before = CoursePackage::fromFolder(fixture);
        {
            ProgressStore store(before, dir.path(), CourseModel::load(before));
            // A fresh folder gets its progress files with no problems reported.
            QVERIFY(store.EnsureProgressFiles().isEmpty());
            ProgressJournal::watchSteps([](ProgressJournal::Step reached, qsizetype count) {
                if (reached == ProgressJournal::Step::FileReplaced && count == 1)
                    throw Stopped();
            });
            const QStringList results(5, u"\u00fc"_qs);
            // The stop after the first replaced file leaves this marking half done under the old
            // course.
            QVERIFY_THROWS_EXCEPTION(Stopped, store.recordMarking(1, 1, 2, {results, u"100"_qs, u"0:1:2"_qs, u"d"_qs}));
            ProgressJournal::watchSteps({});
        }

        const CoursePackage after = CoursePackage::fromFolder(updated.path());
        ProgressStore store(after, dir.path(), CourseModel::load(after));
        // Opening under the new course reports two problems of different kinds: the marking was
        // finished, naming Grammar, paper 2, and the files were fitted to the update.
        const QList<ProgressProblem> problems = store.EnsureProgressFiles();
        QCOMPARE(problems.size(), 2);
        for (const ProgressProblem &problem : problems) {
            QVERIFY2(problem.kind == ProgressProblem::CourseUpdated || problem.kind == ProgressProblem::Finished,
                     qPrintable(problem.message));
            if (problem.kind == ProgressProblem::Finished)
                QVERIFY2(problem.message.contains(u"Grammar, paper 2"_qs), qPrintable(problem.message));
        }
        QVERIFY(problems.at(0).kind != problems.at(1).kind);
        // The score 100 sits in the second fse slot and in the trend, so the marking was finished
        // before the files were refitted.
        QCOMPARE(store.readMarks(1)->fse, (QStringList{QString(), u"100"_qs, QString(), QString(), QString()}));
        QCOMPARE(store.readTrendLine(1), u"#TRD#>100"_qs);
        QVERIFY(!QFile::exists(dir.filePath(u"journalFX.txt"_qs)));
        // A second call finds nothing left to report.
        QVERIFY(store.EnsureProgressFiles().isEmpty());
    }

    void theStoreFinishesLeftoverWorkFirst()
    {
        const CoursePackage course = CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE));
        QTemporaryDir dir;
        ProgressStore store(course, dir.path(), CourseModel::load(course));
        QVERIFY(store.EnsureProgressFiles().isEmpty());
        QVERIFY(store.saveAnswers(1, 1, 1, {u"took"_qs, u"ate"_qs, u"went"_qs}));
        ProgressJournal::watchSteps([](ProgressJournal::Step reached, qsizetype count) {
            if (reached == ProgressJournal::Step::FileReplaced && count == 1)
                throw Stopped();
        });
        QVERIFY_THROWS_EXCEPTION(Stopped,
                                 store.recordMarking(1, 1, 1, {{u"\u00fc"_qs, u"\u00fb"_qs, u"\u00fc"_qs}, u"66.7"_qs, u"0:1:2"_qs,
                                                               u"5/3/2024"_qs}));
        ProgressJournal::watchSteps({});
        const QString cutShort = u"The marking of Grammar, paper 1 was cut short when Quorvale last stopped"_qs;
        // The folder as the stop left it. The full-disk block below must leave it unchanged.
        const QMap<QString, QByteArray> halfDone = snapshot(dir.path());
        {
            const FileSizeLimit full(4);
            const QList<ProgressProblem> problems = store.EnsureProgressFiles();
            QCOMPARE(problems.size(), 1);
            // One NotKept problem for subject 1, paper 1, whose message extends cutShort.
            QCOMPARE(problems.first().kind, ProgressProblem::NotKept);
            QCOMPARE(problems.first().subject, 1);
            QCOMPARE(problems.first().papers, QList<int>{1});
            QVERIFY2(problems.first().message.startsWith(cutShort + u", and it could not be finished yet. "_qs),
                     qPrintable(problems.first().message));
            // Any write while the journal cannot be played fails with the same message instead of
            // writing over the unfinished marking.
            const StoreResult saved = store.saveAnswers(1, 1, 2, QStringList(5, u"x"_qs));
            QVERIFY(!saved.ok);
            QCOMPARE(saved.error, problems.first().message);
            QString error;
            // A reset is held back too and reports the same error.
            QCOMPARE(store.ResetProgressFiles(&error).size(), 12);
            QCOMPARE(error, problems.first().message);
        }
        QCOMPARE(snapshot(dir.path()), halfDone);

        // With room again, the next write finishes it first and says so.
        const StoreResult saved = store.saveAnswers(1, 1, 2, QStringList(5, u"x"_qs));
        QVERIFY(saved.ok);
        // setAside carries one Finished problem, telling the caller the old marking was completed
        // first.
        QCOMPARE(saved.setAside.size(), 1);
        QCOMPARE(saved.setAside.first().kind, ProgressProblem::Finished);
        QCOMPARE(saved.setAside.first().message, cutShort + u"; it has now been finished."_qs);
        // The cut-short marking's 66.7 is now in place, in the marks and in the trend.
        QCOMPARE(store.readMarks(1)->fse.first(), u"66.7"_qs);
        QCOMPARE(store.readTrendLine(1), u"#TRD#>66.7"_qs);
        const QList<ProgressProblem> again = store.EnsureProgressFiles();
        // Once the journal has been played, nothing is left to report.
        QVERIFY2(again.isEmpty(), qPrintable(again.value(0).message));
    }
};

QTEST_GUILESS_MAIN(TestProgressJournal)
#include "tst_progressjournal.moc"
