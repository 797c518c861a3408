/*
 * Tests the class overview: reading many pupils' folders into one ClassOverview and writing it out
 * as CSV and PDF. makePupil builds each pupil folder through ProgressStore and then replaces
 * English's marks file with one built by englishMarks, so every score in a test is chosen by that
 * test. ClassReader turns the folders into pupils and skipped folders, and ClassTable::cell
 * formats one value per column. The CSV and PDF files are read back through parseCsv and
 * QPdfDocument. The folder tests also take snapshots to check that reading never changes a pupil's
 * folder.
 */
#include "class_overview/classcsv.h"
#include "class_overview/classpdf.h"
#include "class_overview/classreader.h"
#include "class_overview/classtable.h"
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "progress/progressstore.h"
#include "pupils/pupils.h"
#include "testfiles.h"

#include <QDir>
#include <QLockFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QPdfSelection>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;

using Scores = QMap<int, QString>;

namespace {

// How a pupil's folder is left before the overview reads it.
enum class Setup {
    // A folder as makePupil leaves it, with nothing added.
    Sound,
    LiveLock,        // this test holds the folder's lock
    StaleLock,       // a lock of a process that no longer runs, on this computer
    OtherHostLock,   // a lock made on another computer
    SameNameLock,    // another computer with this one's host name
    UnreadableLock,  // an empty lock file
    // first1FX.txt is overwritten with lines that the reader cannot accept.
    DamagedFile,
    Unfinished,      // a journal of writes the program was stopped in
    // A folder whose only file is a marks file under the course code ZZ.
    OtherCourse,
    // A bare folder with no files.
    Empty,
    KeptAsideOnly,   // only a damaged copy the program kept aside
};

// Parses RFC 4180 text: quoted fields may hold commas, quotes and line breaks.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // True between an opening quote and its closing quote; commas and line breaks in that span
    // stay inside the field.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside quotes is one literal quote: "a""b" reads as a"b.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            // The quote itself is never kept; it only switches into quoted mode.
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // A row is kept only once its CRLF is reached, so a last row without one is dropped;
    // csvReadsBack checks first that the file ends in CRLF.
    return rows;
}

// Joins every page's text with a newline, so the last word of one page cannot run into the first
// word of the next and defeat the \b matches below.
QString pdfText(QPdfDocument &document)
{
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + u'\n';
    return text;
}

} // namespace

class TestClassOverview : public QObject
{
    Q_OBJECT

private:
    // Declared before m_course, and members are built in that order, so CourseModel::load gets a
    // fixture that already exists.
    const CoursePackage m_fixture = CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE));
    const CourseModel m_course = CourseModel::load(m_fixture);

    // The marks file of the fixture's English (ten papers) with these scores by paper.
    static QByteArray englishMarks(const QMap<int, QString> &first, const QMap<int, QString> &second)
    {
        // The file opens and closes with these fixed lines, and each record between them is one
        // CRLF-ended line.
        QByteArray bytes = "...\r\n";
        // Writes "#KEY#" and then ten ">value" fields, one each for papers 1 to 10; a paper
        // missing from the map gives an empty field.
        const auto record = [&bytes](const char *key, const auto &field) {
            bytes += QByteArray("#") + key + '#';
            for (int paper = 1; paper <= 10; ++paper)
                bytes += '>' + field(paper).toLatin1();
            bytes += "\r\n";
        };
        record("FSE", [&](int p) { return first.value(p); });
        record("SSE", [&](int p) { return second.value(p); });
        // These records are filled only for papers that have a first score; the last two give 1 or
        // 0 for each paper, according to whether that attempt has a score.
        record("LTM", [&](int p) { return first.contains(p) ? QStringLiteral("0:7:5") : QString(); });
        record("CDD", [&](int p) { return first.contains(p) ? QStringLiteral("30/12/2025") : QString(); });
        record("FST", [&](int p) { return first.contains(p) ? QStringLiteral("1") : QStringLiteral("0"); });
        record("SST", [&](int p) { return second.contains(p) ? QStringLiteral("1") : QStringLiteral("0"); });
        return bytes + "...\r\n";
    }

    // A pupil's folder as the program leaves it, with these English scores.
    QString makePupil(const QString &parent, const QString &name, const QMap<int, QString> &first = {},
                      const QMap<int, QString> &second = {}) const
    {
        const QString folder = parent + u'/' + name;
        QDir().mkpath(folder);
        ProgressStore store(m_fixture, folder, m_course);
        // A non-empty result means some template could not be written; qFatal stops the whole run,
        // because nothing after this point could be trusted.
        if (!store.EnsureProgressFiles().isEmpty())
            qFatal("the fixture's templates could not be written");
        // Replaces the marks file of subject 1 with the chosen scores; with both maps empty, every
        // score field is empty.
        writeFile(store.path(ProgressFile::Marks, 1), englishMarks(first, second));
        return folder;
    }

    // Writes the lock's bytes directly instead of through QLockFile, so a test can put in any
    // process, host or id it needs.
    static void writeLock(const QString &folder, const QByteArray &content)
    {
        writeFile(folder + QStringLiteral("/quorvale.lock"), content);
    }

private slots:
    void folders_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("reason"); // part of the line a folder left out gets; empty: read
        // papers completed, first and second average, weakest topic, paper 1's first and second score
        QTest::addColumn<QStringList>("cells");

        // Papers 1, 2 and 6 have first scores, so 3 are completed. The first average is (72.2 +
        // 72.3 + 50) / 3 = 64.83, shown as "64.8". There are no second scores, so those cells are
        // empty. Paper 1 has first score 72.2 and no second.
        const QStringList sound{"3", "64.8", "", "Grammar", "72.2", ""};
        QTest::newRow("sound; averages round half to even on the exact value; the mock exam is never the weakest")
            << Setup::Sound << QString() << sound;
        QTest::newRow("in use: its lock is held") << Setup::LiveLock << "Quorvale is using this folder now"
                                                 << QStringList();
        // A lock left by a process that has ended on this computer counts as absent, and the
        // folder is read like the sound one.
        QTest::newRow("lock of a process that has ended, on this computer: read")
            << Setup::StaleLock << QString() << sound;
        QTest::newRow("lock made on another computer: in use, whatever its age")
            << Setup::OtherHostLock << "on the computer another-computer" << QStringList();
        QTest::newRow("another computer with the same host name: in use")
            << Setup::SameNameLock << "Quorvale is using this folder on the computer" << QStringList();
        // A lock file with no content is reported, not ignored.
        QTest::newRow("lock that cannot be read") << Setup::UnreadableLock << "lock file quorvale.lock cannot be read"
                                                  << QStringList();
        QTest::newRow("damaged file") << Setup::DamagedFile << "The file first1FX.txt is damaged" << QStringList();
        QTest::newRow("a marking the program was stopped in") << Setup::Unfinished << "finishes that the next time"
                                                              << QStringList();
        QTest::newRow("another course") << Setup::OtherCourse << "progress of another course (ZZ), not of Fixture "
                                                                 "Course (FX)"
                                        << QStringList();
        QTest::newRow("empty") << Setup::Empty << "It holds no Quorvale progress." << QStringList();
        // A copy kept aside is not taken for progress, so the folder counts as empty.
        QTest::newRow("only a copy kept aside") << Setup::KeptAsideOnly << "It holds no Quorvale progress."
                                                << QStringList();
    }

    void folders()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, reason);
        QFETCH(QStringList, cells);

        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("Pupil"));
        // Built for every row but locked only for LiveLock; it lets go of the lock when it is
        // destroyed at the end of the test.
        QLockFile held(folder + QStringLiteral("/quorvale.lock"));
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        // Grammar 72.2 and 72.3 average 72.25: 72.2. The mock exam's 50 is
        // lower, but it is never named weakest.
        const QMap<int, QString> scores{{1, "72.2"}, {2, "72.3"}, {6, "50"}};
        // These setups start from a bare folder, so their only files are the ones the switch
        // writes.
        if (setup == Setup::Empty || setup == Setup::KeptAsideOnly || setup == Setup::OtherCourse)
            QDir().mkpath(folder);
        else
            makePupil(dir.path(), QStringLiteral("Pupil"), scores);
        switch (setup) {
        case Setup::Sound:
        case Setup::Empty:
            break;
        case Setup::LiveLock:
            QVERIFY(held.tryLock(0));
            break;
        case Setup::StaleLock:
            // A number above any the system gives out.
            writeLock(folder, "2147483600\nquorvale\n" + host + '\n' + QSysInfo::machineUniqueId() + '\n'
                                  + QSysInfo::bootUniqueId() + '\n');
            break;
        case Setup::OtherHostLock:
            writeLock(folder, "4242\nquorvale\nanother-computer\n");
            break;
        case Setup::SameNameLock:
            // Without a machine id, a lock with the same host name cannot be told apart from one
            // made here, so the row is skipped.
            if (QSysInfo::machineUniqueId().isEmpty())
                QSKIP("this computer has no machine id to tell it from another");
            // The host name matches but the machine id does not, so the lock has to be treated as
            // another computer's.
            writeLock(folder, "2147483600\nquorvale\n" + host + "\nffffffffffffffffffffffffffffffff\n");
            break;
        case Setup::UnreadableLock:
            writeLock(folder, QByteArray());
            break;
        case Setup::DamagedFile:
            writeFile(folder + QStringLiteral("/first1FX.txt"), "#101#>a\r\ngarbage\r\n");
            break;
        case Setup::Unfinished:
            writeFile(folder + QStringLiteral("/journalFX.txt"), "marks1FX.txt 3\r\n#FS\r\n");
            break;
        case Setup::OtherCourse:
            writeFile(folder + QStringLiteral("/marks1ZZ.txt"), englishMarks(scores, {}));
            break;
        case Setup::KeptAsideOnly:
            writeFile(folder + QStringLiteral("/marks1FX-damaged-20250101-101500.txt"), "garbage");
            break;
        }
        // Taken after the setup, so the comparison below proves that reading changed nothing: no
        // lock, journal or damaged file was removed or repaired.
        const auto before = snapshot(folder);

        // The parent folder is passed, so the pupil is found as a folder inside it.
        const ClassOverview overview = ClassReader(m_fixture, m_course).read({dir.path()});

        QCOMPARE(snapshot(folder), before);
        if (reason.isEmpty()) {
            QVERIFY2(overview.skipped.isEmpty(), qPrintable(overview.skipped.value(0).line()));
            QCOMPARE(overview.pupils.size(), 1);
            const PupilResults &pupil = overview.pupils.first();
            QCOMPARE(pupil.name, QStringLiteral("Pupil"));
            // Column order matches the cells in the data rows: papers completed, first and second
            // average, weakest topic, then paper 1's two scores.
            const QList<ClassColumn> columns = {{1, ClassColumn::PapersCompleted}, {1, ClassColumn::FirstAverage},
                                                {1, ClassColumn::SecondAverage},   {1, ClassColumn::WeakestTopic},
                                                {1, ClassColumn::PaperFirst, 1, 1}, {1, ClassColumn::PaperSecond, 1, 1}};
            QStringList actual;
            for (const ClassColumn &column : columns)
                actual.append(ClassTable::cell(pupil, column));
            QCOMPARE(actual, cells);
        } else {
            QCOMPARE(overview.pupils.size(), 0);
            QCOMPARE(overview.skipped.size(), 1);
            // The line starts with the folder's native path followed by ": left out. ", and the
            // reason comes after it.
            QVERIFY2(overview.skipped.first().line().startsWith(QDir::toNativeSeparators(folder) + ": left out. "),
                     qPrintable(overview.skipped.first().line()));
            QVERIFY2(overview.skipped.first().reason.contains(reason), qPrintable(overview.skipped.first().reason));
        }
    }

    void scores_data()
    {
        QTest::addColumn<Scores>("first");
        QTest::addColumn<Scores>("second");
        // papers completed, first and second average, weakest topic, Grammar's first and second average,
        // paper 1's first and second score
        QTest::addColumn<QStringList>("cells");

        // With nothing marked the count is "0" and every other cell is empty, not zero.
        QTest::newRow("nothing marked") << Scores() << Scores()
                                        << QStringList{"0", "", "", "", "", "", "", ""};
        // First scores: paper 1 has 60 and paper 6 has 100, averaging 80. The only second score is
        // paper 1's 90. Grammar's averages are therefore 60 and 90, and Grammar is named weakest.
        QTest::newRow("both attempts of a paper")
            << Scores{{1, "60"}, {6, "100"}} << Scores{{1, "90"}}
            << QStringList{"2", "80", "90", "Grammar", "60", "90", "60", "90"};
        // Papers 1 and 2 average (85.5 + 86) / 2 = 85.75, which rounds half to even to "85.8".
        // Only one topic has scores, so the weakest cell is empty.
        QTest::newRow("one topic only: no weakest") << Scores{{1, "85.5"}, {2, "86"}}
                                                    << Scores()
                                                    << QStringList{"2", "85.8", "", "", "85.8", "", "85.5", ""};
    }

    void scores()
    {
        QFETCH(Scores, first);
        QFETCH(Scores, second);
        QFETCH(QStringList, cells);
        QTemporaryDir dir;
        const QString folder = makePupil(dir.path(), QStringLiteral("Pupil"), first, second);
        // Filled only when readPupil fails, so its line is what gets printed if the check below
        // fails.
        SkippedFolder skipped;
        const auto pupil = ClassReader(m_fixture, m_course).readPupil(folder, &skipped);
        QVERIFY2(pupil, qPrintable(skipped.line()));
        const QList<ClassColumn> columns = {
            {1, ClassColumn::PapersCompleted}, {1, ClassColumn::FirstAverage},    {1, ClassColumn::SecondAverage},
            {1, ClassColumn::WeakestTopic},    {1, ClassColumn::TopicFirst, 1},   {1, ClassColumn::TopicSecond, 1},
            {1, ClassColumn::PaperFirst, 1, 1}, {1, ClassColumn::PaperSecond, 1, 1}};
        QStringList actual;
        for (const ClassColumn &column : columns)
            actual.append(ClassTable::cell(*pupil, column));
        QCOMPARE(actual, cells);
    }

    void pupilsComeFromEachFolderGiven()
    {
        QTemporaryDir dir;
        const QString school = dir.filePath(QStringLiteral("class"));
        // The class folder holds three pupils, while "single" is a pupil folder passed on its own
        // and read as one pupil.
        for (const QString &name : {QStringLiteral("Pupil 10"), QStringLiteral("pupil 2"), QStringLiteral("Zoë")})
            makePupil(school, name);
        const QString single = makePupil(dir.path(), QStringLiteral("Ana"));
        const QString missing = dir.filePath(QStringLiteral("nowhere"));
        QDir().mkpath(dir.filePath(QStringLiteral("no pupils")));

        const ClassOverview overview = ClassReader(m_fixture, m_course)
                                           .read({school, single, missing, dir.filePath(QStringLiteral("no pupils"))});
        QStringList names;
        for (const PupilResults &pupil : overview.pupils)
            names.append(pupil.name);
        // Numbers as numbers, letters without regard to case.
        QCOMPARE(names, (QStringList{"Ana", "pupil 2", "Pupil 10", "Zoë"}));
        // The missing folder and the folder with no pupils are each skipped, in the order they
        // were given.
        QCOMPARE(overview.skipped.size(), 2);
        QVERIFY(overview.skipped.at(0).reason.contains("no such folder"));
        QVERIFY(overview.skipped.at(1).reason.contains("no pupil's folder"));
    }

    // A computer's data folder with several pupils, given itself or as its
    // pupils/ folder: every pupil, the first one included, under the name the
    // program knows them by, not their folder's.
    void pupilsOfOneComputerGoByTheirNames_data()
    {
        QTest::addColumn<bool>("givenPupilsFolder");
        QTest::newRow("the data folder") << false;
        QTest::newRow("its pupils folder") << true;
    }

    void pupilsOfOneComputerGoByTheirNames()
    {
        QFETCH(bool, givenPupilsFolder);
        QTemporaryDir dir;
        // The data folder itself holds a pupil's progress, with 80 on paper 1.
        const QString data = makePupil(dir.path(), QStringLiteral("data"), {{1, QStringLiteral("80")}});
        Pupils computer(data, QStringLiteral("Ann"));
        QVERIFY(computer.load());
        // Bo is added and then renamed, so only the pupil list knows the name "Bo Smith".
        const std::optional<Pupil> bo = computer.add(QStringLiteral("Bo"));
        QVERIFY(bo);
        QVERIFY(computer.rename(QStringLiteral("Bo"), QStringLiteral("Bo Smith")));
        // bo->folder was taken before the rename; Bo's progress, with 60 on paper 1, is written
        // there.
        makePupil(QFileInfo(bo->folder).path(), QFileInfo(bo->folder).fileName(), {{1, QStringLiteral("60")}});

        const ClassOverview overview = ClassReader(m_fixture, m_course)
                                           .read({givenPupilsFolder ? computer.pupilsFolder() : data});
        QStringList names;
        for (const PupilResults &pupil : overview.pupils)
            names.append(pupil.name + u' ' + pupil.subject(1).firstScores.value(0));
        QCOMPARE(names, (QStringList{"Ann 80", "Bo Smith 60"}));
        QVERIFY(overview.skipped.isEmpty());
    }

    void csvReadsBack()
    {
        QTemporaryDir dir;
        const QStringList names{"Smith, Ann", "Tom \"Tiger\" Lee", "Line\nbreak", "=1+2", "李小龍"};
        for (const QString &name : names) {
            // Each pupil is made as "p" and then renamed, so the folder name carries the awkward
            // characters; each rename has to happen before the next makePupil reuses "p".
            const QString folder = makePupil(dir.path(), QStringLiteral("p"), {{1, "80"}}, {{1, "90"}});
            QDir().rename(folder, dir.filePath(name));
        }
        const ClassOverview overview = ClassReader(m_fixture, m_course).read({dir.path()});
        QCOMPARE(overview.pupils.size(), names.size());
        const QString path = dir.filePath(QStringLiteral("out/class.csv"));
        QDir().mkpath(dir.filePath(QStringLiteral("out")));
        QString error;
        QVERIFY2(ClassCsv::write(path, m_course, overview, &error), qPrintable(error));

        const QByteArray bytes = readFile(path);
        // The UTF-8 byte order mark, which mid(3) removes before the text is parsed.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QStringList> rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
        // One heading row, then one row for each pupil.
        QCOMPARE(rows.size(), names.size() + 1);
        const QStringList &headings = rows.first();
        QCOMPARE(headings.first(), QStringLiteral("Pupil"));
        // English: four summary columns, two topics of two averages and five papers of two scores; Maths alike.
        QCOMPARE(headings.size(), 1 + (4 + 2 * (2 + 10)) + (4 + 1 * (2 + 10)));
        QVERIFY(headings.contains(QStringLiteral("English: Grammar, paper 1, first score (%)")));
        // The second score is expected in the column right after the first one.
        const qsizetype paper1 = headings.indexOf(QStringLiteral("English: Grammar, paper 1, first score (%)"));
        QStringList readNames;
        for (const QStringList &row : rows.mid(1)) {
            QCOMPARE(row.size(), headings.size());
            QCOMPARE(row.at(paper1), QStringLiteral("80"));
            QCOMPARE(row.at(paper1 + 1), QStringLiteral("90"));
            readNames.append(row.first());
        }
        // A name a spreadsheet would run as a formula is kept as text.
        QStringList expected = names;
        // A leading apostrophe is what the writer puts before a formula-like name.
        expected.replace(expected.indexOf("=1+2"), "'=1+2");
        // Both lists are sorted, because this test checks which names come back, not their row
        // order.
        std::sort(readNames.begin(), readNames.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(readNames, expected);
    }

    void pdfReadsBack_data()
    {
        QTest::addColumn<int>("pupils");
        QTest::addColumn<bool>("leftOut");
        QTest::addColumn<int>("pages");

        // Per subject a page of overall results and one of its topics side by side; the folders left out last.
        QTest::newRow("three pupils") << 3 << false << 4;
        QTest::newRow("three pupils, a folder left out") << 3 << true << 5;
        // Even with no pupils there are 5 pages: the empty tables plus the left-out folders.
        QTest::newRow("no pupil") << 0 << true << 5;
        // -1 marks a page count not known in advance; only "more than 4" is checked for it.
        QTest::newRow("a class that runs over pages") << 90 << false << -1;
    }

    void pdfReadsBack()
    {
        QFETCH(int, pupils);
        QFETCH(bool, leftOut);
        QFETCH(int, pages);
        QTemporaryDir dir;
        const QString longName = QStringLiteral("Maximiliane Alexandra Konstantinopoulou-Featherstonehaugh");
        for (int i = 0; i < pupils; ++i)
            makePupil(dir.path(), i == 0 ? longName : QStringLiteral("Pupil %1").arg(i), {{1, "72.5"}, {6, "40"}});
        if (leftOut)
            QDir().mkpath(dir.filePath(QStringLiteral("Empty folder")));
        const ClassOverview overview = ClassReader(m_fixture, m_course).read({dir.path()});
        QCOMPARE(overview.pupils.size(), pupils);

        const QString path = dir.filePath(QStringLiteral("class.pdf"));
        QString error;
        // A fixed date keeps the output independent of the day the test is run.
        QVERIFY2(ClassPdf::write(path, m_course, overview, QDate(2026, 3, 9), &error), qPrintable(error));
        QPdfDocument document;
        QCOMPARE(document.load(path), QPdfDocument::Error::None);
        if (pages > 0)
            QCOMPARE(document.pageCount(), pages);
        else
            QVERIFY(document.pageCount() > 4);

        for (int page = 0; page < document.pageCount(); ++page) {
            const QString text = document.getAllText(page).text();
            QVERIFY2(text.contains(QStringLiteral("Fixture Course: class overview")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(document.pageCount())));
            // The headings stand on every page of a table.
            QVERIFY(text.contains(QStringLiteral("Pupil")) || text.contains(QStringLiteral("Folder")));
        }
        const QString text = pdfText(document);
        // Every pupil once in each subject's two tables: no row lost or
        // doubled at a page break. The long name is there in full, maybe over
        // two lines.
        QString joined = text;
        // Whitespace is removed from both texts, so a name broken over two lines still counts as
        // one match.
        joined.remove(QRegularExpression(QStringLiteral("\\s")));
        const QString squeezed = QString(longName).remove(u' ');
        QCOMPARE(int(joined.count(squeezed)), pupils > 0 ? 4 : 0);
        for (int i = 1; i < pupils; ++i)
            QCOMPARE(int(text.count(QRegularExpression(QStringLiteral("Pupil %1\\b").arg(i)))), 4);
        if (pupils > 0) {
            QVERIFY(text.contains(QStringLiteral("72.5")));
            QVERIFY(text.contains(QStringLiteral("Grammar")));
            QVERIFY(text.contains(QStringLiteral("Mock Examination")));
        }
        if (leftOut) {
            QVERIFY(text.contains(QStringLiteral("Folders left out")));
            QVERIFY(text.contains(QStringLiteral("It holds no Quorvale progress.")));
        }
    }
};

QTEST_MAIN(TestClassOverview)
#include "tst_classoverview.moc"
