// Bad input of every sort the program reads: answers holding what the record
// format cannot, damaged progress files and broken course packages. No
// crash, a clear message, and nothing good overwritten.
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "course/taggedrecords.h"
#include "practice/paperattempt.h"
#include "progress/progressjournal.h"
#include "progress/progressstore.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace TestFiles;

namespace {

// The sound course package. Workspace uses it unless told otherwise, and BrokenCourse copies it
// before changing anything. Its path comes from the build through QUORVALE_FIXTURE_COURSE.
const QString fixtureFolder = QStringLiteral(QUORVALE_FIXTURE_COURSE);

// A data folder over a course, with a clock the test sets.
struct Workspace
{
    // Members are set up in the order they are declared (dir, package, dataDir, store, now), not
    // in the order of this list. That way dir.path() already exists when dataDir may take it, and
    // the store gets a loaded package and its folder. When a data folder is given, dir is still
    // made but left unused.
    explicit Workspace(const QString &courseFolder = fixtureFolder, const QString &dataFolder = QString())
        : package(CoursePackage::fromFolder(courseFolder))
        , dataDir(dataFolder.isEmpty() ? dir.path() : dataFolder)
        , store(package, dataDir, CourseModel::load(package))
    {
    }

    // The clock is a lambda that reads this->now on every call. A test can move the time after
    // opening a paper, but the attempt must not outlive the Workspace. The fields after attempt
    // are the same for every paper these tests open.
    PaperAttempt::Opened open(int subject, int paperIndex, int attempt = 1)
    {
        return PaperAttempt::open(package, store, {subject, paperIndex, attempt, 1, u"Topic"_qs}, [this] { return now; });
    }

    // Declared first, so it exists before dataDir is set from its path.
    QTemporaryDir dir;
    CoursePackage package;
    QString dataDir;
    ProgressStore store;
    // A fixed starting time, so nothing a test checks depends on when it runs.
    QDateTime now{QDate(2024, 3, 5), QTime(10, 0)};
};

// A copy of the fixture course broken in one place: the first occurrence of
// from replaced by to; with from empty the whole file becomes to, and with
// both empty the file is removed.
struct Breakage
{
    // A file name inside the course folder, such as "30000" or "15002", with no extension.
    QString file;
    QByteArray from;
    QByteArray to;
};

// A temporary copy of the fixture with the given changes. The copy is deleted with the object, so
// folder() only makes sense while the BrokenCourse, and any Workspace built on it, lives.
class BrokenCourse
{
public:
    // Delegates to the list form so that one breakage and many are handled in the same way.
    explicit BrokenCourse(const Breakage &breakage)
        : BrokenCourse(QList<Breakage>{breakage})
    {
    }
    // Breakages are applied in list order, each to the bytes the one before it left. The "papers
    // added" update makes three edits to "30000" in a row this way. A later from can even match
    // text that an earlier to wrote.
    explicit BrokenCourse(const QList<Breakage> &breakages)
    {
        // Copies only the files directly in the fixture folder. Subfolders, if any, are not
        // copied.
        for (const QString &name : QDir(fixtureFolder).entryList(QDir::Files))
            QFile::copy(fixtureFolder + u'/' + name, m_dir.filePath(name));
        for (const Breakage &breakage : breakages) {
            const QString path = m_dir.filePath(breakage.file);
            // Both empty: the file is removed, so the course lacks it.
            if (breakage.from.isEmpty() && breakage.to.isEmpty()) {
                QFile::remove(path);
            } else if (breakage.from.isEmpty()) {
                // Only to given: the file's whole content becomes to. This also creates a file the
                // fixture did not have.
                writeFile(path, breakage.to);
            } else {
                // Only the first occurrence is replaced. If from is absent, qFatal ends the whole
                // test run, so a typo in a row cannot quietly test an unbroken course.
                QByteArray bytes = readFile(path);
                const qsizetype at = bytes.indexOf(breakage.from);
                if (at < 0)
                    qFatal("%s holds no %s", qPrintable(breakage.file), breakage.from.constData());
                writeFile(path, bytes.replace(at, breakage.from.size(), breakage.to));
            }
        }
    }
    // The folder to hand to Workspace as courseFolder.
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Every record line of the file and of its copies kept aside as damaged.
QStringList keptLines(const QString &folder, const QString &fileName)
{
    // Collects lines from the live file and from every copy kept aside as damaged, so a record
    // counts as kept wherever it ended up.
    QStringList lines;
    // Drops a four-character extension: "first1FX.txt" gives "first1FX", and the pattern becomes
    // "first1FX-damaged-*".
    const QString stem = fileName.chopped(4);
    for (const QString &name : QDir(folder).entryList({fileName, stem + u"-damaged-*"_qs}, QDir::Files))
        lines += TaggedRecords::splitLines(readFile(folder + u'/' + name));
    return lines;
}

// The templates of a course whose subject 1 has papers of these blank counts.
QList<Breakage> subjectOneTemplates(const QList<int> &blanks)
{
    // The answers templates: one row per paper, framed by "..." lines, with no line end after the
    // last one. With blanks {3, 5} this gives "...\r\n#101#>>>\r\n#102#>>>>>\r\n...".
    QByteArray rows = "...\r\n";
    for (int paper = 1; paper <= blanks.size(); ++paper)
        rows += '#' + QByteArray::number(100 + paper) + '#' + QByteArray(blanks.at(paper - 1), '>') + "\r\n";
    rows += "...";
    // The marks template has one field per paper in every record. FSE, SSE, LTM and CDD get empty
    // fields, while FST and SST get "0" for each paper. For two papers that is "#FST#>0>0".
    const qsizetype p = blanks.size();
    QByteArray marks = "...\r\n";
    for (const char *key : {"FSE", "SSE", "LTM", "CDD"})
        marks += QByteArray("#") + key + '#' + QByteArray(p, '>') + "\r\n";
    for (const char *key : {"FST", "SST"})
        marks += QByteArray("#") + key + '#' + QByteArray(">0").repeated(p) + "\r\n";
    marks += "...\r\n";
    // Each breakage has from empty, so the whole file is replaced. "30111" takes the marks text
    // and "30112" to "30115" each take the same rows text.
    QList<Breakage> templates{{u"30111"_qs, {}, marks}};
    for (const char *number : {"30112", "30113", "30114", "30115"})
        templates.append({QString::fromLatin1(number), {}, rows});
    return templates;
}

// The row line of a paper in a per-paper file's bytes, without its line end.
QByteArray rowOf(const QByteArray &bytes, int paper)
{
    // The closing '#' keeps paper 10's key "#110#" from matching any longer key. Paper 2 gives
    // "#102#".
    const QByteArray key = '#' + QByteArray::number(100 + paper) + '#';
    // Splits on LF only and drops a trailing CR, so CRLF and LF files compare the same. The first
    // line that starts with the key wins.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith(key))
            return line;
    }
    // No row for that paper: empty bytes. An expected row that is missing then compares equal to
    // one that is also missing.
    return {};
}

// Every file of the folder whose name starts with prefix.
QStringList filesStartingWith(const QString &folder, const QString &prefix)
{
    // Names only, not paths, of plain files directly in the folder.
    return QDir(folder).entryList({prefix + u'*'}, QDir::Files);
}

// True only if the program starts, ends within waitForFinished's default timeout, and exits
// normally with code 0.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A folder mounted over while the test runs (needs root).
class Mount
{
public:
    // Runs "mount ARGS folder". For example, {"-t","tmpfs","-o","size=256k","tmpfs"} mounts a 256
    // KiB tmpfs over folder. Without root the mount fails and isMounted() tells the test to skip.
    Mount(const QString &folder, const QStringList &mountArguments)
        : m_folder(folder)
        , m_mounted(run(u"mount"_qs, mountArguments + QStringList{folder}))
    {
    }
    // Unmounts only what this object mounted, so a failed mount is never followed by an umount of
    // something else.
    ~Mount()
    {
        if (m_mounted)
            run(u"umount"_qs, {m_folder});
    }
    // Copies are deleted so that umount runs once per mount.
    Mount(const Mount &) = delete;
    Mount &operator=(const Mount &) = delete;
    bool isMounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted;
};

// Fills the file system of folder until a write fails.
void fill(const QString &path)
{
    // Unbuffered, so every write reaches the file system and fails as soon as it is full, instead
    // of failing later inside a buffer.
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot start the filler");
    // Writes 512-byte blocks until one does not fit, then single bytes to use the last scraps.
    // Afterwards not even one byte can be written. The filler file is left in place: removing it
    // is what frees the disk again.
    const QByteArray block(512, 'f');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
}

} // namespace

// Lets Breakage be a QTest column type, as addColumn<Breakage> and QFETCH(Breakage, ...) need.
Q_DECLARE_METATYPE(Breakage)

class TestBadInput : public QObject
{
    Q_OBJECT

private slots:
    // Each test with a _data partner runs once per row the partner adds, and the row name shows in
    // the test log.
    void answersComeBackExactlyAsTyped_data();
    void answersComeBackExactlyAsTyped();
    void damagedProgressFiles_data();
    void damagedProgressFiles();
    void brokenCoursePackages_data();
    void brokenCoursePackages();
    void marksNoScoreCanHoldStopThePaper_data();
    void marksNoScoreCanHoldStopThePaper();
    void oneBadLineCostsThatRowOnly_data();
    void oneBadLineCostsThatRowOnly();
    void courseUpdatesKeepThePupilsWork_data();
    void courseUpdatesKeepThePupilsWork();
    void aCourseUpdateCutShortIsFinishedAtTheNextStart();
    void hostileScoresAreNoScores_data();
    void hostileScoresAreNoScores();
    void linksWhereProgressFilesBelongAreLeftAlone_data();
    void linksWhereProgressFilesBelongAreLeftAlone();
    void aFaultyFileThatCannotBeKeptAsideIsLeftAsItIs_data();
    void aFaultyFileThatCannotBeKeptAsideIsLeftAsItIs();
    void aPageThatCannotBeShownSaysWhy_data();
    void aPageThatCannotBeShownSaysWhy();
};

void TestBadInput::answersComeBackExactlyAsTyped_data()
{
    // The characters the record format uses itself ('>' between fields, '#' around keys, CR and LF
    // between lines), NUL, text outside a single-byte code page, a lone surrogate and the code
    // page's undefined bytes. Every one must come back unchanged.
    QTest::addColumn<QString>("answer");
    QTest::newRow("greater-than") << u"a > b >"_qs;
    QTest::newRow("hash") << u"#101#>#"_qs;
    QTest::newRow("CR") << u"one\rtwo"_qs;
    QTest::newRow("LF") << u"one\ntwo\n"_qs;
    QTest::newRow("CR LF") << u"\r\none\r\n"_qs;
    QTest::newRow("NUL") << u"a"_qs + QChar(0) + u"b"_qs + QChar(0);
    QTest::newRow("tabs") << u"\ta\tb\t"_qs;
    QTest::newRow("backslash escapes typed") << u"\\g \\h \\n \\u0041 \\"_qs;
    QTest::newRow("10,000 characters") << QString(10000, u'w');
    QTest::newRow("10,000 greater-thans") << QString(10000, u'>');
    QTest::newRow("code page letters") << u"caf\u00e9 \u00fc\u00fb \u20ac \u0152"_qs;
    QTest::newRow("outside the code page") << u"\u0394\u03b9 \u4e2d\u6587 \u0101 \u2260"_qs;
    QTest::newRow("emoji") << u"\U0001F600\U0001F469\u200D\U0001F393"_qs;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u"x"_qs;
    QTest::newRow("spaces only") << u"   "_qs;
    QTest::newRow("undefined code page bytes") << QString(QChar(0x81)) + QChar(0x9D);
}

// Through the practice window's road: typed into an open paper, saved by
// moving on, the paper closed and opened again; marked; tried a second time.
void TestBadInput::answersComeBackExactlyAsTyped()
{
    QFETCH(QString, answer);
    Workspace ws;
    // An empty list means the files were set up with nothing to report.
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
    {
        // Each block is its own scope, so each attempt is gone before the next open. Every open
        // then reads what was stored, not what an object still holds in memory.
        auto attempt = ws.open(1, 2).attempt;
        QVERIFY(attempt);
        // Paper 2 of subject 1 has five slots. The answer goes into slots 1, 3 and 5, around a
        // known answer and an empty one.
        attempt->setPageAnswers({answer, u"Eleven"_qs, answer, QString(), answer});
        QVERIFY(attempt->save());
    }
    {
        auto attempt = ws.open(1, 2).attempt;
        QVERIFY(attempt);
        QCOMPARE(attempt->answers(), (QStringList{answer, u"Eleven"_qs, answer, QString(), answer}));
        QVERIFY(attempt->mark());
    }
    {
        auto attempt = ws.open(1, 2).attempt;
        QVERIFY(attempt);
        QVERIFY(attempt->isMarked());
        QCOMPARE(attempt->answer(5), answer);
    }
    {
        // The second attempt sets only three slots. The check below shows that slot 2 still comes
        // from the first attempt, where it was right.
        auto second = ws.open(1, 2, 2).attempt;
        QVERIFY(second);
        second->setPageAnswers({u"took"_qs, u"x"_qs, answer + answer});
        // As the window does: saved before it is marked.
        QVERIFY(second->save());
        QVERIFY(second->mark());
    }
    auto second = ws.open(1, 2, 2).attempt;
    QVERIFY(second);
    QCOMPARE(second->answer(3), answer + answer);
    QCOMPARE(second->answer(2), u"Eleven"_qs); // right the first time: carried over
    // The other papers' rows are untouched.
    QCOMPARE(*ws.store.readPaperRow(ProgressFile::FirstAnswers, 1, 1, 3), QStringList(3, QString()));
    QCOMPARE(*ws.store.readPaperRow(ProgressFile::FirstAnswers, 1, 3, 1), QStringList(1, QString()));
}

void TestBadInput::damagedProgressFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("stillSound");

    // Four files, each with nine kinds of damage, with one pair skipped below: 35 rows. stillSound
    // says whether the store must go on using the file as it is rather than set it aside.
    const QStringList files = {u"marks1FX.txt"_qs, u"first1FX.txt"_qs, u"fresults1FX.txt"_qs, u"trend1FX.txt"_qs};
    const QList<std::pair<const char *, bool>> damages = {
        {"truncated", false},         {"emptied", false},          {"random bytes", false},
        {"record missing", false},    {"rows out of order", false}, {"LF line ends", true},
        {"1 MB line of garbage", false}, {"1 MB answer", true},      {"NUL bytes", false},
    };
    for (const QString &file : files) {
        for (const auto &[damage, sound] : damages) {
            // The trend record holds any number of scores and is one line.
            const bool trend = file.startsWith(u"trend");
            // The trend file has one record line, so swapping its first two lines has no row order
            // to break.
            if (trend && (QByteArrayView(damage) == "rows out of order"))
                continue;
            // A cut inside its last score leaves a shorter score, which no check can tell.
            const bool trendSound = trend && QByteArrayView(damage) == "truncated";
            // An answer or a date of a megabyte is sound; a score of one is not.
            const bool megabyteScore = trend && QByteArrayView(damage) == "1 MB answer";
            // Worked through: "LF line ends" is sound for all four files. "1 MB answer" is sound
            // except in trend. "truncated" is sound only in trend.
            QTest::addRow("%s %s", qPrintable(file), damage) << file << QString::fromLatin1(damage)
                                                             << ((sound && !megabyteScore) || trendSound);
        }
    }
}

// A file found damaged is kept aside under a clear name and the pupil is told;
// it is never read as blanks nor written over, and every record in it that
// can still be read stays in use.
void TestBadInput::damagedProgressFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(bool, stillSound);

    // A known state: paper 1 marked with "3" (its first score is later expected as "33.3"), and
    // paper 2's answers with "ran" in slot 5. These give values to check after a rewrite.
    Workspace ws;
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
    {
        auto attempt = ws.open(1, 1).attempt;
        QVERIFY(attempt);
        attempt->setPageAnswers({u"3"_qs});
        QVERIFY(attempt->mark());
    }
    QVERIFY(ws.store.saveAnswers(1, 1, 2, {u"took"_qs, u"Eleven"_qs, QString(), QString(), u"ran"_qs}));
    const QString path = ws.dataDir + u'/' + file;
    const QByteArray good = readFile(path);

    QByteArray bad = good;
    // A fixed seed of 7, so the "random bytes" are the same on every run and a failure can be
    // repeated.
    QRandomGenerator random(7);
    if (damage == u"truncated") {
        // Keeps the first two thirds: a 900-byte file keeps 600 bytes.
        bad.truncate(good.size() * 2 / 3);
    } else if (damage == u"emptied") {
        bad.clear();
    } else if (damage == u"random bytes") {
        bad = QByteArray(4096, Qt::Uninitialized);
        for (char &c : bad)
            c = char(random.bounded(256));
    } else if (damage == u"record missing") {
        QList<QByteArray> lines = good.split('\n');
        // Drops the second record, or the first line of trend, which is its only record.
        lines.removeAt(file.startsWith(u"trend") ? 0 : 1);
        bad = lines.join('\n');
    } else if (damage == u"rows out of order") {
        QList<QByteArray> lines = good.split('\n');
        lines.swapItemsAt(0, 1);
        bad = lines.join('\n');
    } else if (damage == u"LF line ends") {
        bad.replace("\r\n", "\n");
    } else if (damage == u"1 MB line of garbage") {
        // Inserts 1,048,576 'g' bytes as a line of their own, right after the first line end.
        bad.insert(good.indexOf('\n') + 1, QByteArray(1 << 20, 'g') + "\r\n");
    } else if (damage == u"1 MB answer") {
        // A sound record with one field of a megabyte.
        const QByteArray key = file.startsWith(u"trend") ? "#TRD#>" : file.startsWith(u"marks") ? "#CDD#>" : "#103#>";
        bad.insert(bad.indexOf(key) + key.size(), QByteArray(1 << 20, 'a'));
    } else if (damage == u"NUL bytes") {
        // Every field separator becomes NUL, so no record keeps its fields.
        bad.replace('>', QByteArray(1, '\0'));
    }
    writeFile(path, bad);

    // Reading writes nothing, also when it cannot use the file.
    ws.store.readMarks(1);
    ws.store.readPaperRow(ProgressFile::FirstAnswers, 1, 2, 5);
    ws.store.readPaperRow(ProgressFile::FirstResults, 1, 1, 3);
    ws.store.readTrendLine(1);
    QCOMPARE(readFile(path), bad);
    if (stillSound) {
        QVERIFY(ws.open(1, 2).attempt);
        QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
        QCOMPARE(readFile(path), bad);
        // A rewrite keeps what was there.
        QVERIFY(ws.store.recordMarking(1, 1, 4, {{u"\u00fc"_qs, u"\u00fb"_qs}, u"50"_qs, u"0:0:1"_qs, u"d"_qs}));
        const auto answers = ws.store.readPaperRow(ProgressFile::FirstAnswers, 1, 2, 5);
        QVERIFY(answers);
        QCOMPARE(answers->at(4), u"ran"_qs);
        QCOMPARE(ws.store.readMarks(1)->fse.first(), u"33.3"_qs);
        return;
    }

    // Damaged: kept aside, and every record still whole in it stays in use.
    const QList<ProgressProblem> problems = ws.store.EnsureProgressFiles();
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().kind, ProgressProblem::SetAside);
    QCOMPARE(problems.first().path, path);
    QVERIFY(problems.first().keptAs.contains(u"-damaged-"_qs));
    QVERIFY2(problems.first().message.contains(file), qPrintable(problems.first().message));
    QCOMPARE(readFile(problems.first().keptAs), bad);
    // Every line of the damaged file that starts with '#' and was also in the good file must be in
    // the rewritten file.
    const QStringList now = TaggedRecords::splitLines(readFile(path));
    int whole = 0;
    for (const QString &line : TaggedRecords::splitLines(bad)) {
        if (line.startsWith(u'#') && TaggedRecords::splitLines(good).contains(line)) {
            QVERIFY2(now.contains(line), qPrintable(line.left(80)));
            ++whole;
        }
    }
    // These two damages harm no record, so every '#' line of the good file must have been counted
    // as carried over.
    if (damage == u"rows out of order" || damage == u"1 MB line of garbage")
        QCOMPARE(whole, int(TaggedRecords::splitLines(good).filter(QRegularExpression(u"^#"_qs)).size()));
    // Once put right, the file is not reported again.
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
    // And the program goes on with the file put right.
    auto attempt = ws.open(1, 2).attempt;
    QVERIFY(attempt);
    QVERIFY(attempt->save());
    QVERIFY(attempt->mark());
}

void TestBadInput::brokenCoursePackages_data()
{
    QTest::addColumn<Breakage>("breakage");
    // Each row is one Breakage. Rows are grouped by the file they break: course descriptor, page
    // lists, page tables, one page, then the progress templates.
    auto row = [](const char *name, const char *file, const QByteArray &from, const QByteArray &to) {
        QTest::newRow(name) << Breakage{QString::fromLatin1(file), from, to};
    };
    // Empty bytes. Used as from and to, it removes the file. As from alone, with to set, it
    // replaces the whole file.
    const QByteArray gone;

    row("descriptor missing", "30000", gone, gone);
    row("descriptor line ends", "30000", "\r\n", "\n");
    row("no course name", "30000", "#NME#>Fixture Course", "#NME#>");
    row("no course code", "30000", "#COD#>FX", "#COD#>");
    row("record not at the start of its line", "30000", "#COD#>FX", " #COD#>FX");
    row("more papers than the templates hold", "30000", "#TP1#>10", "#TP1#>20");
    row("fewer papers than the templates hold", "30000", "#TP1#>10", "#TP1#>5");
    row("more than ten topics", "30000", "#TT1#>2", "#TT1#>11");
    row("more than fifty papers", "30000", "#TP2#>5", "#TP2#>55");
    row("paper count that is no number", "30000", "#TP2#>5", "#TP2#>five");
    row("topic names and count disagree", "30000", "#TN1#>Grammar>Mock Examination", "#TN1#>Grammar");
    row("no subject", "30000", "#LAH#>English\r\n#LBH#>Maths", "#LAH#>\r\n#LBH#>");

    row("page lists missing", "30012", gone, gone);
    row("paper missing from the page lists", "30012", "#103#>15005\r\n", "");
    row("papers out of order", "30012", "#102#>15004\r\n#103#>15005", "#103#>15005\r\n#102#>15004");
    row("pages of a paper out of order", "30012", "#101#>15001>15002>15003", "#101#>15003>15002>15001");
    row("page listed by two papers", "30012", "#103#>15005", "#103#>15004");
    row("paper of no pages", "30012", "#103#>15005", "#103#>");
    row("page table out of order", "30013", "#15004#>took>Eleven>went>saw>ran\r\n#15005#>The cat sat on the mat.",
        "#15005#>The cat sat on the mat.\r\n#15004#>took>Eleven>went>saw>ran");
    row("page missing from a table", "30014", "#15004#>T>T>T>T>T\r\n", "");
    row("tables disagree on the slot count", "30014", "#15001#>Q", "#15001#>Q>Q");
    // Twenty extra slots on one page, and in the next row eighty, to reach the page limit and then
    // the paper limit that the row names give.
    row("too many slots on a page", "30013", "#15004#>took", "#15004#>took" + QByteArray(">x").repeated(20));
    row("too many slots in a paper", "30013", "#15004#>took", "#15004#>took" + QByteArray(">x").repeated(80));
    row("unknown answer kind", "30014", "#15006#>Q", "#15006#>Z");
    row("marks that are no number", "30015", "#15002#>1", "#15002#>two");
    // Each 1e308 is a finite double, but together the two exceed the largest double, about
    // 1.8e308.
    row("marks too large to count", "30015", "#15004#>1>1", "#15004#>1e308>1e308");
    row("negative marks", "30015", "#15004#>1>1", "#15004#>-3>1");
    row("marks of no paper", "30015", "#15001#>1", "#15001#>0");
    row("option key out of range", "30013", "#15006#>2", "#15006#>0");
    row("kind N key the number rule refuses", "30023", "#25001#>3.85", "#25001#>3,85");
    row("empty key", "30013", "#15004#>took", "#15004#>");
    row("group answers that overlap", "30023", ";2;3;4;6", ";2;3;2;6");
    row("group lead without ';'", "30023", ";2;3;4;6", "2;3;4;6");
    row("continuation at the first slot", "30023", "#25003#>;2;3;4;6", "#25003#> ");
    row("continuation of another kind", "30024", "#25003#>G>G", "#25003#>G>M");
    row("a continuation only", "30023", "#25004#>;red;blue;green", "#25004#> ");

    row("page missing", "15002", gone, gone);
    row("page that is no web archive", "15002", gone, "<html>Question 2</html>\r\n");
    row("page with bare line feeds", "15002", "\r\n", "\n");
    row("page addressing a local file", "15002", "https://quorvale.invalid/page.html", "file:///etc/passwd");

    row("answers template row of the wrong length", "30112", "#101#>>>", "#101#>");
    row("answers template with a final line end", "30115", "\r\n...", "\r\n...\r\n");
    row("marks template short of a paper", "30121", "#FST#>0>0>0>0>0", "#FST#>0>0>0>0");
    row("marks template missing", "30111", gone, gone);
    row("trend template missing", "30126", gone, gone);
    row("results template missing", "30114", gone, gone);
    row("marks table missing", "30025", gone, gone);
}

// The data folder holds progress made with the sound course; the broken one
// then opens, pages, saves and marks every paper it can.
void TestBadInput::brokenCoursePackages()
{
    QFETCH(Breakage, breakage);

    // The sound workspace lives in its own scope and is gone before the broken course opens the
    // same data folder.
    QTemporaryDir data;
    {
        Workspace sound(fixtureFolder, data.path());
        QVERIFY(sound.store.EnsureProgressFiles().isEmpty());
        // For subjects 1 and 2: paper 1 marked and paper 2's answers saved (5 slots in subject 1,
        // 2 in subject 2). These are the rows checked later for survival.
        for (int subject : {1, 2}) {
            auto attempt = sound.open(subject, 1).attempt;
            QVERIFY(attempt);
            attempt->setPageAnswers({u"3"_qs, u"145"_qs});
            QVERIFY(attempt->mark());
            QVERIFY(sound.store.saveAnswers(subject, 1, 2, QStringList(subject == 1 ? 5 : 2, u"2"_qs)));
        }
    }
    const QMap<QString, QByteArray> good = snapshot(data.path());

    const BrokenCourse course(breakage);
    Workspace broken(course.folder(), data.path());
    const QList<ProgressProblem> problems = broken.store.EnsureProgressFiles();
    // A file is rewritten only once it is kept aside; a course that does not
    // fit its files leaves them alone.
    for (const ProgressProblem &problem : problems) {
        QVERIFY2(!problem.message.isEmpty(), qPrintable(problem.path));
        if (problem.kind == ProgressProblem::SetAside || problem.kind == ProgressProblem::CourseUpdated)
            QVERIFY2(!problem.keptAs.isEmpty(), qPrintable(problem.path));
        else
            QCOMPARE(problem.kind, ProgressProblem::Refused);
    }

    // Whatever was stored for papers 1 and 2 is still there, in its file or
    // in a copy kept aside.
    for (auto it = good.cbegin(); it != good.cend(); ++it) {
        const QStringList kept = keptLines(data.path(), it.key());
        for (const QString &line : TaggedRecords::splitLines(it.value())) {
            if (line.startsWith(u"#101#") || line.startsWith(u"#102#") || line.startsWith(u"#TRD#"))
                QVERIFY2(kept.contains(line), qPrintable(it.key() + u": "_qs + line));
        }
    }

    // Every paper opens or says why not, and working on it crashes nothing.
    const CourseModel &model = broken.store.course();
    int opened = 0;
    for (int subject : model.presentSubjects()) {
        for (int paper = 1; paper <= model.subject(subject).paperCount; ++paper) {
            for (int attempt : {1, 2}) {
                const auto open = broken.open(subject, paper, attempt);
                QVERIFY(open.attempt || !open.problem.isEmpty());
                if (!open.attempt)
                    continue;
                ++opened;
                // Every page gets twenty answers, more than any page's slots, and is then left. On
                // the last page this asks for a page past the end, which the page test below shows
                // is refused quietly. Return values are ignored: only a crash fails here.
                for (int page = 1; page <= open.attempt->pageCount(); ++page) {
                    open.attempt->pageRows();
                    open.attempt->setPageAnswers(QStringList(20, u"2"_qs));
                    open.attempt->goToPage(page + 1);
                }
                open.attempt->save();
                open.attempt->mark();
                open.attempt->pageRows();
            }
        }
    }
    // For the log only. The test expects no particular counts.
    qInfo("%d attempts opened, %lld files kept aside", opened, qint64(problems.size()));
}

void TestBadInput::marksNoScoreCanHoldStopThePaper_data()
{
    QTest::addColumn<QByteArray>("marks");
    // Each value replaces the second mark of page 15004, which the page lists give to paper 2.
    QTest::newRow("too large to count") << QByteArray("1e308");
    QTest::newRow("infinite") << QByteArray("inf");
    QTest::newRow("not a number") << QByteArray("nan");
    QTest::newRow("below nothing") << QByteArray("-3");
    QTest::newRow("no number") << QByteArray("abc");
    QTest::newRow("a fraction") << QByteArray("1.5");
    QTest::newRow("empty") << QByteArray();
}

// Scores are whole numbers added up slot by slot: a mark that is no whole
// number, or one beyond what they can hold, is the course's fault; the paper
// does not open and says so.
void TestBadInput::marksNoScoreCanHoldStopThePaper()
{
    QFETCH(QByteArray, marks);
    const BrokenCourse course({u"30015"_qs, "#15004#>1>1", "#15004#>1>" + marks});
    Workspace ws(course.folder());
    // The progress files still fit the course, so nothing is reported here. The fault shows only
    // when the paper that needs those marks opens.
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
    const auto opened = ws.open(1, 2);
    QVERIFY(!opened.attempt);
    QVERIFY2(opened.problem.contains(u"marks"_qs), qPrintable(opened.problem));
    QVERIFY2(opened.problem.contains(u"course package"_qs), qPrintable(opened.problem));
    // Paper 1 does not use page 15004 and still opens, so the bad mark closes only its own paper.
    QVERIFY(ws.open(1, 1).attempt);
}

void TestBadInput::oneBadLineCostsThatRowOnly_data()
{
    QTest::addColumn<QByteArray>("from"); // in first1FX.txt, the first occurrence of from becomes to
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("lost");        // the paper whose row starts afresh; 0 for none
    QTest::addColumn<QString>("named");   // the paper the message names; empty for none

    // In every row, lost names the paper whose row is replaced by the answers template's row.
    // Worked through: a row cut to two of paper 2's five fields loses row 2. A row of 1 + 9,999 =
    // 10,000 fields for one-slot paper 3 loses row 3. A second copy of row 102 costs nothing,
    // since the first copy is kept.
    const QByteArray row102 = "#102#>took>Eleven>went>saw>ran\r\n";
    const QByteArray row103 = "#103#>The cat\r\n";
    QTest::newRow("a row twice") << row102 << row102 + "#102#>x>x>x>x>x\r\n" << 0 << u"Grammar, paper 2"_qs;
    QTest::newRow("a row of 10,000 fields") << row103 << "#103#>The cat" + QByteArray(">f").repeated(9999) + "\r\n"
                                            << 3 << u"Grammar, paper 3"_qs;
    QTest::newRow("a UTF-8 byte-order mark") << QByteArray("#101#") << QByteArray("\xEF\xBB\xBF#101#") << 0 << QString();
    // Empty from and to stand for a different change: every CRLF in the file becomes CR.
    QTest::newRow("CR-only line ends") << QByteArray() << QByteArray() << 0 << QString();
    QTest::newRow("a stray junk line") << row102 << "junk that is no row\r\n" + row102 << 0 << QString();
    QTest::newRow("a row cut short") << row102 << QByteArray("#102#>took>Eleven\r\n") << 2 << u"Grammar, paper 2"_qs;
}

// Found when a paper opens: the file is kept aside as it was, every row that
// can be read stays in use, the paper opens, and the note names the paper.
void TestBadInput::oneBadLineCostsThatRowOnly()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, lost);
    QFETCH(QString, named);

    Workspace ws;
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
    // Answers for papers 1, 2 and 3, so each damage row hits a row that holds something.
    QVERIFY(ws.store.saveAnswers(1, 1, 1, {u"3"_qs, u"1"_qs, u"4"_qs}));
    QVERIFY(ws.store.saveAnswers(1, 1, 2, {u"took"_qs, u"Eleven"_qs, u"went"_qs, u"saw"_qs, u"ran"_qs}));
    QVERIFY(ws.store.saveAnswers(1, 1, 3, {u"The cat"_qs}));
    const QString path = ws.store.path(ProgressFile::FirstAnswers, 1);
    const QByteArray good = readFile(path);
    QByteArray bad = good;
    if (from.isEmpty())
        bad.replace("\r\n", "\r");
    else
        bad.replace(bad.indexOf(from), from.size(), to);
    writeFile(path, bad);

    // Paper 1 is opened whichever row is damaged. Its answers must come back, and the open must
    // set the file aside and put it right.
    const auto opened = ws.open(1, 1);
    QVERIFY2(opened.attempt, qPrintable(opened.problem));
    QCOMPARE(opened.attempt->answers(), (QStringList{u"3"_qs, u"1"_qs, u"4"_qs}));
    QCOMPARE(opened.notes.size(), 1);
    const QString note = opened.notes.first();
    QVERIFY2(note.contains(u"first1FX.txt"_qs), qPrintable(note));
    if (!named.isEmpty())
        QVERIFY2(note.contains(named), qPrintable(note));

    const QStringList kept = filesStartingWith(ws.dataDir, u"first1FX-damaged-"_qs);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readFile(ws.dataDir + u'/' + kept.first()), bad);
    QVERIFY2(note.contains(kept.first()), qPrintable(note));

    const QByteArray now = readFile(path);
    // All ten papers: the lost paper's row must now equal the template row, and every other row
    // the good file's bytes.
    for (int paper = 1; paper <= 10; ++paper) {
        const QByteArray expected = paper == lost ? rowOf(*ws.package.resource(30112), paper) : rowOf(good, paper);
        QCOMPARE(rowOf(now, paper), expected);
    }
    // The open already put the file right, so a later start has nothing to report.
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
}

void TestBadInput::courseUpdatesKeepThePupilsWork_data()
{
    QTest::addColumn<QList<Breakage>>("update");
    QTest::addColumn<QList<int>>("changed");  // the papers the update changed
    QTest::addColumn<QString>("named");       // as the message names one of them
    QTest::addColumn<QByteArray>("refitted"); // the answers row of the changed paper 2 or 3 afterwards

    // Subject 1's slot counts by paper, as the other tests use them (papers 1 to 3 have 3, 5 and 1
    // slots). Each update is built from these.
    const QList<int> blanks = {3, 5, 1, 2, 1, 1, 1, 1, 1, 1};
    QList<int> added = blanks + QList<int>{2, 2, 2, 2, 2};
    // Five papers added under a new third topic. The changed papers are 11 to 15, and paper 11 is
    // named as the first paper of "Spelling".
    QTest::newRow("papers added")
        << (subjectOneTemplates(added)
            << Breakage{u"30000"_qs, "#TT1#>2", "#TT1#>3"} << Breakage{u"30000"_qs, "#TP1#>10", "#TP1#>15"}
            << Breakage{u"30000"_qs, "#TN1#>Grammar>Mock Examination", "#TN1#>Grammar>Mock Examination>Spelling"})
        << QList<int>{11, 12, 13, 14, 15} << u"Spelling, paper 1"_qs << QByteArray();
    // Five papers dropped with the second topic. The removed papers are named by their row key:
    // paper 7 appears as 107.
    QTest::newRow("papers removed")
        << (subjectOneTemplates(blanks.mid(0, 5)) << Breakage{u"30000"_qs, "#TT1#>2", "#TT1#>1"}
                                                  << Breakage{u"30000"_qs, "#TP1#>10", "#TP1#>5"}
                                                  << Breakage{u"30000"_qs, "#TN1#>Grammar>Mock Examination", "#TN1#>Grammar"})
        << QList<int>{6, 7, 8, 9, 10} << u"paper 107"_qs << QByteArray();
    QList<int> blankAdded = blanks;
    blankAdded[2] = 2;
    // Paper 3 gains a blank. Its saved answer stays and an empty field follows: "#103#>The cat>".
    QTest::newRow("a blank added") << subjectOneTemplates(blankAdded) << QList<int>{3} << u"Grammar, paper 3"_qs
                                   << QByteArray("#103#>The cat>");
    QList<int> blankRemoved = blanks;
    blankRemoved[1] = 4;
    // Paper 2 loses its last blank, and with it the answer "ran".
    QTest::newRow("a blank removed") << subjectOneTemplates(blankRemoved) << QList<int>{2} << u"Grammar, paper 2"_qs
                                     << QByteArray("#102#>took>Eleven>went>saw");
}

// A new version of the course changes the shape of the subject's files: they
// are fitted to it, never called damaged, and every row of a paper it did not
// change stays byte for byte.
void TestBadInput::courseUpdatesKeepThePupilsWork()
{
    QFETCH(QList<Breakage>, update);
    QFETCH(QList<int>, changed);
    QFETCH(QString, named);
    QFETCH(QByteArray, refitted);

    QTemporaryDir data;
    {
        // The old course writes first and second attempts, papers 1, 2, 3 and 7 of subject 1, and
        // one row of subject 2. Each survival check below then has data to look at.
        Workspace before(fixtureFolder, data.path());
        QVERIFY(before.store.EnsureProgressFiles().isEmpty());
        const QString tick(QChar(0xFC)), cross(QChar(0xFB));
        ProgressStore &store = before.store;
        QVERIFY(store.saveAnswers(1, 1, 1, {u"3"_qs, u"1"_qs, u"2"_qs}));
        QVERIFY(store.recordMarking(1, 1, 1, {{tick, tick, cross}, u"66.7"_qs, u"0:1:2"_qs, u"5/3/2024"_qs}));
        QVERIFY(store.saveAnswers(1, 2, 1, {u"3"_qs, u"1"_qs, u"4"_qs}));
        QVERIFY(store.saveAnswers(1, 1, 2, {u"took"_qs, u"Eleven"_qs, u"went"_qs, u"saw"_qs, u"ran"_qs}));
        QVERIFY(store.saveAnswers(1, 1, 3, {u"The cat"_qs}));
        QVERIFY(store.recordMarking(1, 1, 7, {{tick}, u"100"_qs, u"0:0:9"_qs, u"6/3/2024"_qs}));
        QVERIFY(store.saveAnswers(2, 1, 1, {u"12"_qs, u"7"_qs, u"5"_qs}));
    }
    const QMap<QString, QByteArray> old = snapshot(data.path());

    const BrokenCourse course(update);
    Workspace after(course.folder(), data.path());
    const int papers = after.store.course().subject(1).paperCount;
    const QList<ProgressProblem> problems = after.store.EnsureProgressFiles();
    QCOMPARE(problems.size(), 1);
    const ProgressProblem &problem = problems.first();
    QCOMPARE(problem.kind, ProgressProblem::CourseUpdated);
    QCOMPARE(problem.subject, 1);
    QCOMPARE(problem.papers, changed);
    QVERIFY2(problem.message.contains(named), qPrintable(problem.message));
    QVERIFY2(!problem.message.contains(u"damaged"_qs, Qt::CaseInsensitive), qPrintable(problem.message));

    // Each file whose bytes changed must belong to subject 1 and have exactly one
    // "-before-update-" copy holding the old bytes. Per-paper files must keep, byte for byte,
    // every row of a paper that is neither changed nor cut.
    int rowsKept = 0;
    for (auto it = old.cbegin(); it != old.cend(); ++it) {
        const QByteArray now = readFile(data.filePath(it.key()));
        if (now == it.value())
            continue;
        // Every file that changed is kept as it was.
        QVERIFY2(it.key().contains(u"1FX"_qs), qPrintable(it.key()));
        const QStringList kept = filesStartingWith(data.path(), it.key().chopped(4) + u"-before-update-"_qs);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(data.filePath(kept.first())), it.value());
        // Marks and trend are not one row per paper, so rowOf does not apply. They are checked
        // through readMarks below.
        if (it.key().startsWith(u"marks") || it.key().startsWith(u"trend"))
            continue;
        for (int paper = 1; paper <= papers; ++paper) {
            if (changed.contains(paper))
                continue;
            QCOMPARE(rowOf(now, paper), rowOf(it.value(), paper));
            ++rowsKept;
        }
    }
    qInfo("%d rows of unchanged papers kept byte for byte", rowsKept);
    if (!refitted.isEmpty())
        QCOMPARE(rowOf(readFile(data.filePath(u"first1FX.txt"_qs)), changed.first()), refitted);

    const MarksRecords marks = *after.store.readMarks(1);
    QCOMPARE(marks.paperCount(), papers);
    QCOMPARE(marks.fse.first(), u"66.7"_qs);
    QCOMPARE(marks.ltm.first(), u"0:1:2"_qs);
    QCOMPARE(marks.cdd.first(), u"5/3/2024"_qs);
    QVERIFY(marks.isFirstMarked(1));
    // Paper 7's marking survives only when the update keeps seven papers. With five papers,
    // value(6) is out of range and gives an empty string.
    QCOMPARE(marks.isFirstMarked(7), papers >= 7);
    QCOMPARE(marks.fse.value(6), papers >= 7 ? u"100"_qs : QString());
    // Trend is not tied to paper numbers, so both scores stay even when paper 7 is gone.
    QCOMPARE(after.store.readTrendLine(1), u"#TRD#>66.7>100"_qs);
    QVERIFY(after.store.EnsureProgressFiles().isEmpty());
}

// Killed after the first of the subject's files was fitted: the next start
// fits the rest, so no file is left in the shape of the course as it was.
void TestBadInput::aCourseUpdateCutShortIsFinishedAtTheNextStart()
{
    QTemporaryDir data;
    {
        Workspace before(fixtureFolder, data.path());
        QVERIFY(before.store.EnsureProgressFiles().isEmpty());
        QVERIFY(before.store.saveAnswers(1, 1, 2, {u"took"_qs, u"Eleven"_qs, u"went"_qs, u"saw"_qs, u"ran"_qs}));
        QVERIFY(before.store.saveAnswers(1, 1, 3, {u"The cat"_qs}));
        QVERIFY(before.store.recordMarking(1, 1, 1, {{u"a"_qs, u"b"_qs, u"c"_qs}, u"66.7"_qs, u"0:1:2"_qs, u"d"_qs}));
    }
    const QMap<QString, QByteArray> old = snapshot(data.path());
    // Differs from the fixture only in paper 3, whose blanks go from 1 to 2. Every per-paper file
    // then needs fitting.
    const BrokenCourse course(subjectOneTemplates({3, 5, 2, 2, 1, 1, 1, 1, 1, 1}));

    // The child stops with _exit as soon as the first file is replaced. _exit skips destructors
    // and cleanup, so the journal is left as a killed program would leave it. Code 0 proves the
    // step was reached. Code 1 means EnsureProgressFiles ran to the end without reaching it.
    const pid_t child = ::fork();
    if (child == 0) {
        ProgressJournal::watchSteps([](ProgressJournal::Step step, qsizetype replaced) {
            if (step == ProgressJournal::Step::FileReplaced && replaced == 1)
                ::_exit(0);
        });
        Workspace cut(course.folder(), data.path());
        cut.store.EnsureProgressFiles();
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A journal left behind is what tells the next start to finish the update.
    QVERIFY(!filesStartingWith(data.path(), u"journal"_qs).isEmpty());

    Workspace after(course.folder(), data.path());
    const QList<ProgressProblem> problems = after.store.EnsureProgressFiles();
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().kind, ProgressProblem::Finished);
    QVERIFY2(!problems.first().message.isEmpty(), qPrintable(problems.first().message));
    // After the finish, all four per-paper files have paper 3 at two fields ("#103#>x>" has two
    // '>'). The other papers' rows are unchanged. Each file has exactly one "-before-update-"
    // copy, so the file replaced before the kill was not copied a second time.
    for (const char *name : {"first1FX.txt", "second1FX.txt", "fresults1FX.txt", "sresults1FX.txt"}) {
        const QByteArray now = readFile(data.filePath(QString::fromLatin1(name)));
        QCOMPARE(rowOf(now, 3).count('>'), 2);
        for (int paper : {1, 2, 4, 5, 10})
            QCOMPARE(rowOf(now, paper), rowOf(old.value(QString::fromLatin1(name)), paper));
        const QString stem = QString::fromLatin1(name).chopped(4);
        QCOMPARE(filesStartingWith(data.path(), stem + u"-before-update-"_qs).size(), 1);
    }
    QCOMPARE(rowOf(readFile(data.filePath(u"first1FX.txt"_qs)), 3), QByteArray("#103#>The cat>"));
    QVERIFY(after.store.EnsureProgressFiles().isEmpty());
}

void TestBadInput::hostileScoresAreNoScores_data()
{
    QTest::addColumn<QByteArray>("score");
    // Marking writes 0 to 100 with at most one decimal. Each of these is refused even where a
    // number parser would take it: "1e2" is 100, and " 50" is 50 with a space.
    for (const char *score : {"abc", "1e308", "NaN", "-5", "101", "inf", "1e2", "0x10", "50.", " 50"})
        QTest::newRow(score) << QByteArray(score);
}

// A score no marking writes, in the marks file or the trend, counts as no
// score; the file is kept aside as damaged and everything else in it stays.
void TestBadInput::hostileScoresAreNoScores()
{
    QFETCH(QByteArray, score);
    Workspace ws;
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
    QVERIFY(ws.store.recordMarking(1, 1, 1, {{u"a"_qs, u"b"_qs, u"c"_qs}, u"66.7"_qs, u"0:1:2"_qs, u"5/3/2024"_qs}));
    QVERIFY(ws.store.recordMarking(1, 1, 2, {QStringList(5, u"a"_qs), u"80"_qs, u"0:2:0"_qs, u"6/3/2024"_qs}));
    const QString marksPath = ws.store.path(ProgressFile::Marks, 1);
    const QString trendPath = ws.store.path(ProgressFile::Trend, 1);
    // Only paper 1's first score is changed in marks. In trend the bad score is inserted between
    // the two real ones.
    const QByteArray marks = readFile(marksPath).replace("#FSE#>66.7>80", QByteArray("#FSE#>" + score + ">80"));
    const QByteArray trend = readFile(trendPath).replace("#TRD#>66.7>80", QByteArray("#TRD#>66.7>" + score + ">80"));
    writeFile(marksPath, marks);
    writeFile(trendPath, trend);

    // A bad score makes the whole marks record unreadable, while trend just drops the bad score
    // and keeps "66.7>80".
    QVERIFY(!ws.store.readMarks(1));
    QCOMPARE(ws.store.readTrendLine(1), u"#TRD#>66.7>80"_qs);

    const QList<ProgressProblem> problems = ws.store.EnsureProgressFiles();
    QCOMPARE(problems.size(), 2);
    for (const ProgressProblem &problem : problems) {
        QCOMPARE(problem.kind, ProgressProblem::SetAside);
        QCOMPARE(readFile(problem.keptAs), problem.path == marksPath ? marks : trend);
        if (problem.path == marksPath) {
            QCOMPARE(problem.papers, QList<int>{1});
            QVERIFY2(problem.message.contains(u"Grammar, paper 1"_qs), qPrintable(problem.message));
        }
    }
    const MarksRecords now = *ws.store.readMarks(1);
    // After the fix only the bad score is gone. Paper 2's score and paper 1's time, date and
    // first-marked state remain, and trend is rewritten with its line end.
    QCOMPARE(now.fse.mid(0, 2), (QStringList{QString(), u"80"_qs}));
    QCOMPARE(now.ltm.first(), u"0:1:2"_qs);
    QCOMPARE(now.cdd.first(), u"5/3/2024"_qs);
    QVERIFY(now.isFirstMarked(1));
    QCOMPARE(readFile(trendPath), QByteArray("#TRD#>66.7>80\r\n"));
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
}

void TestBadInput::linksWhereProgressFilesBelongAreLeftAlone_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("dangling"); // the link points at nothing yet
    for (const char *file : {"marks1FX.txt", "first1FX.txt", "fresults1FX.txt", "trend1FX.txt"})
        QTest::newRow(file) << QString::fromLatin1(file) << false;
    QTest::newRow("first1FX.txt pointing at nothing") << u"first1FX.txt"_qs << true;
}

// A link in the data folder could point at any file the pupil may write: it
// is never written through, read through or copied, and its subject closes.
void TestBadInput::linksWhereProgressFilesBelongAreLeftAlone()
{
    QFETCH(QString, file);
    QFETCH(bool, dangling);
    Workspace ws;
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
    QVERIFY(ws.store.saveAnswers(1, 1, 2, {u"took"_qs, u"Eleven"_qs, u"went"_qs, u"saw"_qs, u"ran"_qs}));
    const QString path = ws.dataDir + u'/' + file;

    // Elsewhere: a sound progress file, the most tempting target.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(u"target.txt"_qs);
    const QByteArray precious = readFile(path);
    if (!dangling)
        writeFile(target, precious);
    // QFile::link(target, path) makes path a symbolic link to target. In the dangling row, target
    // does not exist.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(target, path));

    // Exactly one refusal, for subject 1. From then on every read and write of that subject fails
    // with the same reason, while subject 2 carries on.
    QList<ProgressProblem> problems = ws.store.EnsureProgressFiles();
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().kind, ProgressProblem::Refused);
    QCOMPARE(problems.first().subject, 1);
    QVERIFY2(problems.first().message.contains(u"link"_qs), qPrintable(problems.first().message));
    const QString reason = ws.store.subjectClosedReason(1);
    QVERIFY(!reason.isEmpty());

    QVERIFY(!ws.store.readMarks(1));
    QVERIFY(!ws.store.readPaperRow(ProgressFile::FirstAnswers, 1, 2, 5));
    QVERIFY(ws.store.readTrendLine(1).isEmpty());
    const StoreResult saved = ws.store.saveAnswers(1, 1, 2, QStringList(5, u"x"_qs));
    QVERIFY(!saved.ok);
    QCOMPARE(saved.error, reason);
    QVERIFY(!ws.store.recordMarking(1, 1, 1, {{u"a"_qs, u"b"_qs, u"c"_qs}, u"10"_qs, u"0:0:1"_qs, u"d"_qs}));
    const auto opened = ws.open(1, 2);
    QVERIFY(!opened.attempt);
    QVERIFY2(opened.problem.contains(u"link"_qs), qPrintable(opened.problem));
    // The other subject goes on.
    QVERIFY(ws.open(2, 1).attempt);
    QVERIFY(ws.store.saveAnswers(2, 1, 1, {u"1"_qs, u"2"_qs, u"3"_qs}));

    QVERIFY(QFileInfo(path).isSymLink());
    if (dangling)
        QVERIFY(!QFileInfo::exists(target));
    else
        QCOMPARE(readFile(target), precious);
    // No "-damaged-" or other copy was made: the store neither read nor kept the link's target.
    QVERIFY(filesStartingWith(ws.dataDir, file.chopped(4) + u'-').isEmpty());
}

void TestBadInput::aFaultyFileThatCannotBeKeptAsideIsLeftAsItIs_data()
{
    QTest::addColumn<bool>("full"); // a full disk, else a read-only folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << true << u"The disk is full."_qs;
    QTest::newRow("read-only folder") << false << u"read-only"_qs;
}

// Never the only copy destroyed: a faulty file stays as it is while it cannot
// be kept aside, its subject's papers do not open and say why, and once the
// fault is gone the next paper opened puts it right.
void TestBadInput::aFaultyFileThatCannotBeKeptAsideIsLeftAsItIs()
{
    QFETCH(bool, full);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The data folder sits on a 256 KiB tmpfs, so filling the disk is quick and touches no real
    // disk. Without root the test is skipped.
    const Mount tmpfs(dir.path(), {u"-t"_qs, u"tmpfs"_qs, u"-o"_qs, u"size=256k"_qs, u"tmpfs"_qs});
    if (!tmpfs.isMounted())
        QSKIP("A tmpfs cannot be mounted here (needs root).");
    const QString data = dir.filePath(u"data"_qs);
    QVERIFY(QDir().mkpath(data));
    Workspace ws(fixtureFolder, data);
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
    QVERIFY(ws.store.saveAnswers(1, 1, 2, {u"took"_qs, u"Eleven"_qs, u"went"_qs, u"saw"_qs, u"ran"_qs}));
    const QString path = ws.store.path(ProgressFile::FirstAnswers, 1);
    // One junk line after the rows: faulty, but no row of the file is harmed.
    const QByteArray bad = readFile(path) + "junk\r\n";
    writeFile(path, bad);

    QList<ProgressProblem> problems;
    std::optional<PaperAttempt::Opened> opened;
    StoreResult saved;
    {
        // The read-only bind mount ends with this scope. The results are kept outside the scope
        // and checked afterwards, when the folder can be written again. A full disk stays full
        // until the filler is removed.
        std::unique_ptr<Mount> readOnly;
        if (full) {
            fill(dir.filePath(u"filler"_qs));
        } else {
            readOnly = std::make_unique<Mount>(data, QStringList{u"--bind"_qs, u"-o"_qs, u"ro"_qs, data});
            QVERIFY(readOnly->isMounted());
        }
        problems = ws.store.EnsureProgressFiles();
        opened = ws.open(1, 2);
        saved = ws.store.saveAnswers(1, 1, 2, QStringList(5, u"x"_qs));
    }
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().kind, ProgressProblem::NotKept);
    QVERIFY2(problems.first().message.contains(reason), qPrintable(problems.first().message));
    QVERIFY(!opened->attempt);
    QVERIFY2(opened->problem.contains(reason), qPrintable(opened->problem));
    QVERIFY(!saved.ok);
    QVERIFY2(saved.error.contains(reason), qPrintable(saved.error));
    // The faulty file is unchanged and no copy was started. A copy that could not be finished is
    // never left in place of the only good one.
    QCOMPARE(readFile(path), bad);
    QVERIFY(filesStartingWith(data, u"first1FX-"_qs).isEmpty());

    // Frees the disk. In the read-only row there is no filler, and the remove has nothing to do.
    QFile::remove(dir.filePath(u"filler"_qs));
    // The other subject's files are sound: its papers open.
    QVERIFY(ws.open(2, 1).attempt);
    // With the fault gone, opening the paper sets the file aside, keeps every row and opens the
    // subject again.
    const auto reopened = ws.open(1, 2);
    QVERIFY2(reopened.attempt, qPrintable(reopened.problem));
    QCOMPARE(reopened.attempt->answers(), (QStringList{u"took"_qs, u"Eleven"_qs, u"went"_qs, u"saw"_qs, u"ran"_qs}));
    QCOMPARE(reopened.notes.size(), 1);
    QVERIFY(ws.store.subjectClosedReason(1).isEmpty());
    const QStringList kept = filesStartingWith(data, u"first1FX-damaged-"_qs);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readFile(data + u'/' + kept.first()), bad);
}

void TestBadInput::aPageThatCannotBeShownSaysWhy_data()
{
    QTest::addColumn<bool>("pageMissing"); // from the course, else a link stands where its file goes
    QTest::addColumn<QString>("reason");
    QTest::newRow("page missing from the course") << true << u"The course package is missing page 15002."_qs;
    QTest::newRow("a link where the page file goes") << false << u"link"_qs;
}

// Moving to a page that cannot be shown stays on the page shown and says why,
// naming the course's fault as the course's.
void TestBadInput::aPageThatCannotBeShownSaysWhy()
{
    QFETCH(bool, pageMissing);
    QFETCH(QString, reason);
    // Either page 15002 is removed from the course, or, below, a link is put where the store
    // writes that page's file.
    const BrokenCourse course(pageMissing ? QList<Breakage>{{u"15002"_qs, {}, {}}} : QList<Breakage>());
    Workspace ws(course.folder());
    QVERIFY(ws.store.EnsureProgressFiles().isEmpty());
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(u"target"_qs);
    if (!pageMissing) {
        writeFile(target, "precious");
        QVERIFY(QFile::link(target, QuestionPageFiles::pathFor(ws.dataDir, u"15002"_qs)));
    }
    auto attempt = ws.open(1, 1).attempt;
    QVERIFY(attempt);
    // Starts as "stale" to show that each goToPage call sets the message, including to empty.
    QString problem = u"stale"_qs;
    // Page 2 fails with the reason and the view stays on page 1.
    QVERIFY(!attempt->goToPage(2, &problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    QCOMPARE(attempt->currentPage(), 1);
    // Page 4 is past the paper's three pages: refused, but with no message, since nothing is
    // wrong.
    QVERIFY(!attempt->goToPage(4, &problem));
    QVERIFY(problem.isEmpty());
    // Page 3 still opens: one bad page blocks only itself.
    QVERIFY(attempt->goToPage(3, &problem));
    if (!pageMissing)
        QCOMPARE(readFile(target), QByteArray("precious"));
}

// Builds a QCoreApplication without a GUI and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestBadInput)
#include "tst_badinput.moc"
