// Kills a process that saves and marks papers at random instants and checks,
// after every kill and the start that follows, that each progress file still
// reads as sound, that every stored row and marks field is wholly the old or
// wholly the new one, that a marking is stored whole or not at all (its trend
// point with it), and that the start leaves nothing of the killed run behind.
// Then kills it at each instant of a marking's and an erase's commit.
//
//   tst_killedwrites [--kills N] [--seed S] [QTest options]
// runs N kills (20 unless told).
#include "churnschedule.h"
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "course/questionbank.h"
#include "progress/datafolder.h"
#include "progress/progressfilecheck.h"
#include "progress/progressstore.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace ChurnSchedule;

namespace {

int killCount = 20;
quint32 seed = QRandomGenerator::system()->generate();

constexpr qint64 Never = -1; // the template's value: no generation wrote it

} // namespace

class TestKilledWrites : public QObject
{
    Q_OBJECT

private slots:
    void everyKillLeavesWholeRows();
    void aKillInACommitIsFinishedAtTheNextStart_data();
    void aKillInACommitIsFinishedAtTheNextStart();

private:
    // Stored items: the rows of the answers and results files and the
    // marks fields, each by name, such as "first/3" or "FSE/3".
    QStringList itemsOf(qint64 g) const;
    QStringList expected(const QString &item, qint64 g) const;
    QStringList stored(const ProgressStore &store, const QString &item) const;
    void checkFiles(const ProgressStore &store);
    // Generation g is wholly stored.
    void generationStored(qint64 g);
    void erased();
    bool holdsTemplates(const ProgressStore &store) const;
    // What a program start does with the folder: takes its lock, removes
    // what killed runs left, and checks the progress files.
    QList<ProgressProblem> start(const QString &folder) const;
    // What stands in the folder besides the progress files.
    QStringList strays(const ProgressStore &store) const;
    // Leaves what a run killed with a paper open, in an earlier version, left.
    void plantLeftovers(const ProgressStore &store) const;

    const CoursePackage m_course = CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE));
    QList<int> m_slotCounts;
    // The generations that may have written each item last.
    QMap<QString, QSet<qint64>> m_allowed;
    QList<qint64> m_trend;         // first markings stored, in order
    int m_cutShort = 0;            // kills that left a generation partly stored
    int m_finished = 0;            // kills inside a commit, finished by the next start
};

QStringList TestKilledWrites::itemsOf(qint64 g) const
{
    const QString paper = QString::number(paperOf(g, int(m_slotCounts.size())));
    QStringList items = {u"first/"_qs + paper, u"sresults/"_qs + paper, u"SSE/"_qs + paper, u"SST/"_qs + paper};
    if (marksFirstAttempt(g, int(m_slotCounts.size()))) {
        for (const char *name : {"fresults/", "FSE/", "LTM/", "CDD/", "FST/"})
            items.append(QLatin1String(name) + paper);
    }
    return items;
}

QStringList TestKilledWrites::expected(const QString &item, qint64 g) const
{
    const QString kind = item.section(u'/', 0, 0);
    const int paper = item.section(u'/', 1).toInt();
    const int width = m_slotCounts.at(paper - 1);
    if (kind == u"first")
        return g == Never ? QStringList(width, QString()) : answers(g, width);
    if (kind == u"fresults" || kind == u"sresults")
        return g == Never ? QStringList(width, QString()) : results(g, width);
    if (kind == u"FST" || kind == u"SST")
        return {g == Never ? u"0"_qs : u"1"_qs};
    if (g == Never)
        return {QString()};
    if (kind == u"LTM")
        return {timeTaken(g)};
    if (kind == u"CDD")
        return {date(g)};
    return {score(g)};
}

QStringList TestKilledWrites::stored(const ProgressStore &store, const QString &item) const
{
    const QString kind = item.section(u'/', 0, 0);
    const int paper = item.section(u'/', 1).toInt();
    const int width = m_slotCounts.at(paper - 1);
    const QMap<QString, ProgressFile> rowFiles = {{u"first"_qs, ProgressFile::FirstAnswers},
                                                  {u"fresults"_qs, ProgressFile::FirstResults},
                                                  {u"sresults"_qs, ProgressFile::SecondResults}};
    if (rowFiles.contains(kind))
        return store.readPaperRow(rowFiles.value(kind), Subject, paper, width).value_or(QStringList{u"unsound"_qs});
    const auto marks = store.readMarks(Subject);
    if (!marks)
        return {u"unsound"_qs};
    const QList<QStringList> lists = marks->lists();
    return {lists.at(MarksRecords::keys().indexOf(kind)).value(paper - 1)};
}

void TestKilledWrites::checkFiles(const ProgressStore &store)
{
    for (int subject : store.course().presentSubjects()) {
        for (ProgressFile file : ProgressFiles::all()) {
            const QString path = store.path(file, subject);
            QVERIFY2(ProgressFileCheck::isSound(TestFiles::readFile(path),
                                                *m_course.resource(ProgressFiles::templateNumber(file, subject))),
                     qPrintable(path));
        }
    }
    QVERIFY(QDir(store.dataDir()).entryList({u"*damaged*"_qs}).isEmpty());

    for (auto it = m_allowed.cbegin(); it != m_allowed.cend(); ++it) {
        const QStringList value = stored(store, it.key());
        bool known = false;
        for (qint64 g : it.value())
            known = known || value == expected(it.key(), g);
        QVERIFY2(known, qPrintable(it.key() + u" holds "_qs + value.join(u'|').left(80)));
    }

    const QString trend = store.readTrendLine(Subject);
    QVERIFY(trend.startsWith(u"#TRD#"_qs));
    QStringList scores;
    for (qint64 g : std::as_const(m_trend))
        scores.append(score(g));
    // Every first marking stored has its trend point, once, in order.
    const QStringList points = trend.mid(6).split(u'>', Qt::SkipEmptyParts);
    QVERIFY2(points == scores, qPrintable(trend.right(80)));
    // And the files agree among themselves: a paper marked a first time
    // has its score in the trend, and the trend holds no other.
    const MarksRecords marks = *store.readMarks(Subject);
    QStringList marked;
    for (int paper = 1; paper <= marks.paperCount(); ++paper) {
        if (marks.isFirstMarked(paper))
            marked.append(marks.fse.at(paper - 1));
    }
    std::sort(marked.begin(), marked.end());
    QStringList sortedPoints = points;
    std::sort(sortedPoints.begin(), sortedPoints.end());
    QCOMPARE(sortedPoints, marked);
}

void TestKilledWrites::generationStored(qint64 g)
{
    for (const QString &item : itemsOf(g))
        m_allowed[item] = {g};
    if (marksFirstAttempt(g, int(m_slotCounts.size())))
        m_trend.append(g);
    if (erasesAfter(g, int(m_slotCounts.size())))
        erased();
}

void TestKilledWrites::erased()
{
    for (auto it = m_allowed.begin(); it != m_allowed.end(); ++it)
        it.value() = {Never};
    m_trend.clear();
}

bool TestKilledWrites::holdsTemplates(const ProgressStore &store) const
{
    for (int subject : store.course().presentSubjects()) {
        for (ProgressFile file : ProgressFiles::all()) {
            if (TestFiles::readFile(store.path(file, subject))
                != *m_course.resource(ProgressFiles::templateNumber(file, subject)))
                return false;
        }
    }
    return true;
}

QList<ProgressProblem> TestKilledWrites::start(const QString &folder) const
{
    DataFolder data(folder);
    if (data.lock() != DataFolder::Lock::Taken)
        return {{folder, QString(), ProgressProblem::NotCreated, 0, {}, u"the folder's lock was not taken"_qs}};
    data.removeLeftovers();
    ProgressStore store(m_course, folder, CourseModel::load(m_course));
    return store.EnsureProgressFiles();
}

QStringList TestKilledWrites::strays(const ProgressStore &store) const
{
    QStringList names = QDir(store.dataDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (int subject : store.course().presentSubjects()) {
        for (ProgressFile file : ProgressFiles::all())
            names.removeOne(QFileInfo(store.path(file, subject)).fileName());
    }
    return names;
}

void TestKilledWrites::plantLeftovers(const ProgressStore &store) const
{
    TestFiles::writeFile(store.dataDir() + u"/temppaper15001.mht"_qs, "a page on show");
    TestFiles::writeFile(store.path(ProgressFile::FirstAnswers, Subject) + u".XkQmZw"_qs, "#101#>");
}

void TestKilledWrites::everyKillLeavesWholeRows()
{
    qInfo("seed %u, %d kills", seed, killCount);
    QRandomGenerator random(seed);
    QTemporaryDir dir;
    ProgressStore store(m_course, dir.path(), CourseModel::load(m_course));
    QVERIFY(store.EnsureProgressFiles().isEmpty());
    const int paperCount = store.course().subject(Subject).paperCount;
    for (int paper = 1; paper <= paperCount; ++paper) {
        m_slotCounts.append(ReadPaperDefinition(m_course, Subject, QString::number(100 + paper)).slotCount());
        for (const char *name : {"first/", "fresults/", "sresults/", "FSE/", "SSE/", "LTM/", "CDD/", "FST/", "SST/"})
            m_allowed.insert(QLatin1String(name) + QString::number(paper), {Never});
    }

    qint64 next = 0;
    for (int kill = 0; kill < killCount; ++kill) {
        QProcess churn;
        QStringList args = {QStringLiteral(QUORVALE_FIXTURE_COURSE), dir.path(), QString::number(next)};
        // Every other kill lands at a step of a commit, chosen at random,
        // where the churn kills itself: between two renames, say.
        const bool atAStep = random.bounded(2) == 1;
        if (atAStep)
            args << u"--kill-after"_qs << QString::number(random.bounded(1, 40));
        churn.start(QStringLiteral(QUORVALE_CHURN), args);
        QVERIFY(churn.waitForStarted());
        // The other kills land wherever the churn has got to after this many
        // generations: at start-up, between two files or inside a rewrite.
        const int generations = atAStep ? std::numeric_limits<int>::max() : int(random.bounded(8));
        QByteArray output;
        while (output.count("done ") < generations && churn.waitForReadyRead(20000))
            output += churn.readAllStandardOutput();
        if (churn.state() != QProcess::NotRunning) {
            churn.kill();
            QVERIFY(churn.waitForFinished());
        }
        plantLeftovers(store);
        output += churn.readAllStandardOutput();
        QCOMPARE(churn.exitStatus(), QProcess::CrashExit);
        const QByteArray errors = churn.readAllStandardError();
        QVERIFY2(errors.isEmpty(), errors.constData());

        for (const QByteArray &line : output.split('\n')) {
            if (!line.startsWith("done "))
                continue;
            QCOMPARE(line.mid(5).toLongLong(), next);
            generationStored(next);
            ++next;
        }
        // The next start finishes a commit the kill cut short, and tells so.
        const QList<ProgressProblem> told = start(dir.path());
        for (const ProgressProblem &problem : told)
            QVERIFY2(problem.kind == ProgressProblem::Finished, qPrintable(problem.message));
        m_finished += told.isEmpty() ? 0 : 1;
        QVERIFY2(strays(store).isEmpty(), qPrintable(strays(store).join(u' ')));

        // The generation under way may be stored in part, but each of its
        // markings whole or not at all; it is never run again, as its trend
        // score may already be there.
        const QString paper = QString::number(paperOf(next, int(m_slotCounts.size())));
        const auto holds = [&](const char *kind) {
            const QString item = QLatin1String(kind) + paper;
            return stored(store, item) == expected(item, next);
        };
        const int paperCount = int(m_slotCounts.size());
        QStringList cut = itemsOf(next);
        if (erasesAfter(next, paperCount) && holdsTemplates(store)) {
            // Erased whole: the generation's last step.
            generationStored(next);
            cut.clear();
        } else {
            QCOMPARE(holds("SSE/"), holds("sresults/"));
            if (marksFirstAttempt(next, paperCount)) {
                for (const char *kind : {"fresults/", "LTM/", "CDD/"})
                    QCOMPARE(holds(kind), holds("FSE/"));
                if (holds("FSE/"))
                    m_trend.append(next);
            }
            for (const QString &item : std::as_const(cut))
                m_allowed[item].insert(next);
        }
        checkFiles(store);
        // A round whose erase was cut short is ended as the pupil would.
        if (erasesAfter(next, paperCount) && !cut.isEmpty()) {
            QVERIFY(store.ResetProgressFiles().isEmpty());
            erased();
        }
        if (QTest::currentTestFailed())
            return;
        if (std::any_of(cut.cbegin(), cut.cend(),
                        [&](const QString &item) { return stored(store, item) == expected(item, next); }))
            ++m_cutShort;
        ++next;
    }

    // And the churn still works on what the kills left.
    QProcess churn;
    churn.start(QStringLiteral(QUORVALE_CHURN), {QStringLiteral(QUORVALE_FIXTURE_COURSE), dir.path(),
                                                  QString::number(next), QString::number(next + 9)});
    QVERIFY(churn.waitForFinished(60000));
    QCOMPARE(churn.exitCode(), 0);
    for (qint64 g = next; g <= next + 9; ++g)
        generationStored(g);
    checkFiles(store);
    qInfo("%d kills survived: %lld generations stored, %d kills cut a generation short, %d commits finished at "
          "the next start",
          killCount, next, m_cutShort, m_finished);
}

void TestKilledWrites::aKillInACommitIsFinishedAtTheNextStart_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("killAt");
    QTest::addColumn<QString>("told"); // empty: the kill came before anything changed
    QTest::addColumn<int>("startKilledAt"); // the next start killed too, at this step of its finishing; 0: not

    const QString marked = u"The marking of Grammar, paper 4 was cut short when Quorvale last stopped; it has now "
                           "been finished."_qs;
    const QString erased = u"The erasing of your past results was cut short when Quorvale last stopped; it has now "
                           "been finished."_qs;
    // A first marking replaces the results row, the marks and the trend.
    QTest::newRow("first marking, journal not yet in place") << u"first"_qs << u"written"_qs << QString() << 0;
    QTest::newRow("first marking, journal in place") << u"first"_qs << u"stored"_qs << marked << 0;
    QTest::newRow("first marking, new files beside the old") << u"first"_qs << u"staged"_qs << marked << 0;
    QTest::newRow("first marking, results replaced") << u"first"_qs << u"replaced:1"_qs << marked << 0;
    QTest::newRow("first marking, results and marks replaced") << u"first"_qs << u"replaced:2"_qs << marked << 0;
    QTest::newRow("first marking, all replaced") << u"first"_qs << u"replaced:3"_qs << marked << 0;
    // Finishing it starts with storing the new files (step 1), then one
    // step for each file replaced.
    QTest::newRow("first marking, results replaced, next start killed after the results")
        << u"first"_qs << u"replaced:1"_qs << marked << 2;
    QTest::newRow("first marking, all replaced, next start killed after the marks")
        << u"first"_qs << u"replaced:3"_qs << marked << 3;
    QTest::newRow("second marking, results replaced")
        << u"second"_qs << u"replaced:1"_qs
        << u"The marking of your second try at Grammar, paper 4 was cut short when Quorvale last stopped; it has "
           "now been finished."_qs
        << 0;
    // An erase replaces six files of each of the two subjects.
    QTest::newRow("erase, journal not yet in place") << u"erase"_qs << u"written"_qs << QString() << 0;
    QTest::newRow("erase, journal in place") << u"erase"_qs << u"stored"_qs << erased << 0;
    QTest::newRow("erase, first file replaced") << u"erase"_qs << u"replaced:1"_qs << erased << 0;
    QTest::newRow("erase, first subject replaced") << u"erase"_qs << u"replaced:6"_qs << erased << 0;
    QTest::newRow("erase, into the second subject") << u"erase"_qs << u"replaced:7"_qs << erased << 0;
    QTest::newRow("erase, all but one replaced") << u"erase"_qs << u"replaced:11"_qs << erased << 0;
    QTest::newRow("erase, all replaced") << u"erase"_qs << u"replaced:12"_qs << erased << 0;
    QTest::newRow("erase, first subject replaced, next start killed in the second")
        << u"erase"_qs << u"replaced:6"_qs << erased << 9;
}

// The files after the next start are byte for byte the state before the
// marking or erase, or the state after it, never a mix.
void TestKilledWrites::aKillInACommitIsFinishedAtTheNextStart()
{
    QFETCH(QString, then);
    QFETCH(QString, killAt);
    QFETCH(QString, told);
    QFETCH(int, startKilledAt);
    const auto churn = [](const QString &folder, const QStringList &more) {
        QProcess process;
        process.start(QStringLiteral(QUORVALE_CHURN), QStringList{QStringLiteral(QUORVALE_FIXTURE_COURSE), folder} + more);
        process.waitForFinished(60000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    // Before: generations 0..2 stored, paper 1 marked a first time; then
    // generation 3 marks paper 4 (Grammar, paper 4).
    QTemporaryDir killed;
    QCOMPARE(churn(killed.path(), {u"0"_qs, u"2"_qs}), 0);
    const QMap<QString, QByteArray> before = TestFiles::snapshot(killed.path());
    QTemporaryDir finished;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        TestFiles::writeFile(finished.filePath(it.key()), it.value());
    QCOMPARE(churn(finished.path(), {u"3"_qs, u"2"_qs, u"--then"_qs, then}), 0);
    const QMap<QString, QByteArray> after = TestFiles::snapshot(finished.path());
    QVERIFY(after != before);

    QCOMPARE(churn(killed.path(), {u"3"_qs, u"2"_qs, u"--then"_qs, then, u"--kill-at"_qs, killAt}), -1);
    if (startKilledAt > 0) {
        // Generations 3..2: none; only the start, which finishes the commit.
        QCOMPARE(churn(killed.path(), {u"3"_qs, u"2"_qs, u"--kill-after"_qs, QString::number(startKilledAt)}), -1);
    }
    const ProgressStore store(m_course, killed.path(), CourseModel::load(m_course));
    plantLeftovers(store);
    const QList<ProgressProblem> problems = start(killed.path());
    QCOMPARE(TestFiles::snapshot(killed.path()), told.isEmpty() ? before : after);
    QCOMPARE(problems.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty()) {
        QCOMPARE(problems.first().kind, ProgressProblem::Finished);
        QCOMPARE(problems.first().message, told);
        QCOMPARE(problems.first().subject, then == u"erase" ? 0 : Subject);
    }
    QVERIFY(strays(store).isEmpty());
    // Started again, nothing is finished twice: the trend point is there once.
    QVERIFY(start(killed.path()).isEmpty());
    QCOMPARE(TestFiles::snapshot(killed.path()), told.isEmpty() ? before : after);
}

// Takes "--name value" out of args; empty when it is not there.
QString takeOption(QStringList &args, const QString &name)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return {};
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (const QString kills = takeOption(args, u"--kills"_qs); !kills.isEmpty())
        killCount = kills.toInt();
    if (const QString given = takeOption(args, u"--seed"_qs); !given.isEmpty())
        seed = given.toUInt();
    TestKilledWrites test;
    return QTest::qExec(&test, args);
}

#include "tst_killedwrites.moc"
