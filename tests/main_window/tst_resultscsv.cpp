/*
 * Checks ResultsCsv, which turns PaperResults rows into CSV text, reads those rows from a
 * ProgressStore and writes them to a file. Each check parses the output back the way a spreadsheet
 * reads it. text() is exercised with hand-built rows. read() runs against a fixture course whose
 * marks are first recorded through the store. write() and fileName() are tried with a missing
 * folder and with a name holding a colon. parsed drops the three leading bytes before decoding, so
 * every check compares plain field values.
 */
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "course/questionbank.h"
#include "main_window/resultscsv.h"
#include "progress/progressstore.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

// Lets PaperResults serve as a QTest data column in fieldsReadBack_data.
Q_DECLARE_METATYPE(PaperResults)

namespace {

// Mark strings handed to recordMarking, one per answer slot; the expected rows count tick entries
// in the answers-right columns.
const QString tick = QStringLiteral("\u00fc");
const QString cross = QStringLiteral("\u00fb");

// Parses RFC 4180 text: quoted fields may hold commas, quotes and line breaks;
// records end with CR LF.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Inside quotes, a doubled quote is one literal quote and a lone quote closes quoting. Outside
    // quotes, a comma ends a field and CR LF ends a record, while a bare CR or LF is kept as field
    // text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // mid past the end returns an empty string, so a quote as the last character needs no
            // bounds check.
            if (c == u'"' && text.mid(i + 1, 1) == u"\"") {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record.append(std::exchange(field, QString()));
        } else if (c == u'\r' && text.mid(i + 1, 1) == u"\n") {
            record.append(std::exchange(field, QString()));
            records.append(std::exchange(record, QStringList()));
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

QList<QStringList> parsed(const QByteArray &csv)
{
    // Skips the three byte order mark bytes, which headingAndEncoding checks separately, then
    // decodes the rest as UTF-8.
    return parseCsv(QString::fromUtf8(csv.mid(3)));
}

} // namespace

// One pupil's results as CSV, parsed back as a spreadsheet reads it.
class TestResultsCsv : public QObject
{
    Q_OBJECT

private slots:
    void headingAndEncoding();
    void fieldsReadBack_data();
    void fieldsReadBack();
    void readsEverySubject();
    void writeFailsWithReason();
};

void TestResultsCsv::headingAndEncoding()
{
    // An empty list still yields the heading record, eleven columns, framed by the byte order mark
    // and a final CR LF.
    const QByteArray csv = ResultsCsv::text({});
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    const QList<QStringList> records = parsed(csv);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first(),
             QStringList({"Subject", "Topic", "Paper", "First score (%)", "Time taken", "Date", "Second score (%)",
                          "First attempt: answers right", "First attempt: answers in all",
                          "Second attempt: answers right", "Second attempt: answers in all"}));
}

void TestResultsCsv::fieldsReadBack_data()
{
    QTest::addColumn<PaperResults>("paper");
    QTest::addColumn<QStringList>("expected");

    // Positional fields: subject, topic, paper, first score, time, date, second score, then the
    // first and second AnswerTally; the empty second tally leaves the last two columns empty.
    PaperResults plain{"English", "Grammar", 3, "72.5", "0:7:35", "11/12/2026", "", AnswerTally{18, 20}, {}};
    QTest::newRow("plain") << plain
                           << QStringList{"English", "Grammar", "3", "72.5", "0:7:35", "11/12/2026", "", "18", "20",
                                          "", ""};

    PaperResults awkward = plain;
    awkward.subject = "Reading, Writing";
    awkward.topic = "\"Quoted\" words\r\nand lines";
    awkward.secondScore = "100";
    awkward.second = AnswerTally{20, 20};
    // Fields holding a comma, quotes or a CR LF must come back unchanged, which needs quoting and
    // doubled quotes in the output.
    QTest::newRow("comma, quotes, line break")
        << awkward
        << QStringList{"Reading, Writing", "\"Quoted\" words\r\nand lines", "3", "72.5", "0:7:35", "11/12/2026",
                       "100", "18", "20", "20", "20"};

    PaperResults scripts = plain;
    scripts.subject = QStringLiteral("Español");
    scripts.topic = QStringLiteral("Größen und Maße, Σύνολα");
    QTest::newRow("any script") << scripts
                                << QStringList{scripts.subject, scripts.topic, "3", "72.5", "0:7:35", "11/12/2026",
                                               "", "18", "20", "", ""};

    // Text a spreadsheet would run as a formula stays text.
    PaperResults formulas = plain;
    // Cells starting with =, @, - or + gain a leading apostrophe, while the score 72.5 and the
    // paper number stay as they are.
    formulas.subject = "=HYPERLINK(\"http://x\")";
    formulas.topic = "@SUM(A1)";
    formulas.timeTaken = "-1+1";
    formulas.date = "+2";
    QTest::newRow("formulas") << formulas
                              << QStringList{"'=HYPERLINK(\"http://x\")", "'@SUM(A1)", "3", "72.5", "'-1+1", "'+2",
                                             "", "18", "20", "", ""};

    // With nothing marked, every column after the paper number is empty rather than zero.
    PaperResults unmarked{"Maths", "Numbers", 5, {}, {}, {}, {}, {}, {}};
    QTest::newRow("not marked") << unmarked
                                << QStringList{"Maths", "Numbers", "5", "", "", "", "", "", "", "", ""};
}

void TestResultsCsv::fieldsReadBack()
{
    QFETCH(PaperResults, paper);
    QFETCH(QStringList, expected);
    // The row is written twice, so a line break or a quote left open in one record would shift the
    // next and fail the last comparison.
    const QList<QStringList> records = parsed(ResultsCsv::text({paper, paper}));
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1), expected);
    QCOMPARE(records.at(2), expected);
}

void TestResultsCsv::readsEverySubject()
{
    QTemporaryDir dir;
    const CoursePackage package = CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE));
    const CourseModel course = CourseModel::load(package);
    ProgressStore store(package, dir.path(), course);
    // The store must report no problems creating its progress files before any marks are recorded.
    QVERIFY(store.EnsureProgressFiles().isEmpty());
    const int englishSlots = ReadPaperDefinition(package, 1, QStringLiteral("101")).slotCount();
    const int mathsSlots = ReadPaperDefinition(package, 2, QStringLiteral("103")).slotCount();
    // At least two English slots make one right answer differ from all right.
    QVERIFY(englishSlots >= 2 && mathsSlots >= 1);

    QStringList firstMarks(englishSlots, cross);
    firstMarks[0] = tick;
    // Read against the expected rows, the arguments are subject, attempt and paper. The calls
    // record English paper 1 with one tick at the first attempt, the same paper all ticks at the
    // second, then Maths paper 3.
    QVERIFY(store.recordMarking(1, 1, 1, {firstMarks, "33.3", "0:7:35", "11/12/2026"}));
    QStringList secondMarks(englishSlots, tick);
    QVERIFY(store.recordMarking(1, 2, 1, {secondMarks, "100", {}, {}}));
    QVERIFY(store.recordMarking(2, 1, 3, {QStringList(mathsSlots, cross), "0", "0:1:2", "12/12/2026"}));

    const QList<QStringList> records = parsed(ResultsCsv::text(ResultsCsv::read(store, package)));
    // A row per paper of the course: English 10, Maths 5.
    QCOMPARE(records.size(), 1 + 10 + 5);
    const QString english = course.subject(1).name;
    const QString maths = course.subject(2).name;
    // Row 1 is English paper 1: one right of englishSlots at the first attempt, all right at the
    // second, with the time and date columns holding the first attempt's values.
    QCOMPARE(records.at(1), (QStringList{english, course.subject(1).topicNames.at(0), "1", "33.3", "0:7:35",
                                         "11/12/2026", "100", "1", QString::number(englishSlots),
                                         QString::number(englishSlots), QString::number(englishSlots)}));
    // Rows 1 to 5 are the first English topic, so row 6 opens the second topic with paper 1, which
    // is unmarked.
    QCOMPARE(records.at(6).mid(0, 4), (QStringList{english, course.subject(1).topicNames.at(1), "1", ""}));
    // Maths rows are 11 to 15; paper 3 is row 13, with no second attempt, so its last two columns
    // are empty.
    QCOMPARE(records.at(13), (QStringList{maths, course.subject(2).topicNames.at(0), "3", "0", "0:1:2",
                                          "12/12/2026", "", "0", QString::number(mathsSlots), "", ""}));
    QCOMPARE(records.at(15).at(2), QStringLiteral("5"));

    // Marks that cannot be read: that subject's papers without results, and named.
    TestFiles::writeFile(store.path(ProgressFile::Marks, 2), "garbage");
    // With subject 2's marks unreadable, unread must name Maths while all 15 papers still come
    // back. Index 12 of this heading-less list is Maths paper 3, now with no score or first tally,
    // while English keeps its 33.3.
    QStringList unread;
    const QList<PaperResults> papers = ResultsCsv::read(store, package, &unread);
    QCOMPARE(unread, QStringList{maths});
    QCOMPARE(papers.size(), 15);
    QVERIFY(papers.at(12).firstScore.isEmpty() && !papers.at(12).first);
    QCOMPARE(papers.at(0).firstScore, QStringLiteral("33.3"));
}

void TestResultsCsv::writeFailsWithReason()
{
    QTemporaryDir dir;
    const PaperResults paper{"English", "Grammar", 1, "50", {}, {}, {}, AnswerTally{1, 2}, {}};
    QString error;
    // A missing folder makes write() fail and fill error with a reason.
    QVERIFY(!ResultsCsv::write(dir.filePath(QStringLiteral("gone/results.csv")), {paper}, &error));
    QVERIFY(!error.isEmpty());

    const QString path = dir.filePath(QStringLiteral("results.csv"));
    QVERIFY(ResultsCsv::write(path, {paper}, &error));
    QCOMPARE(TestFiles::readFile(path), ResultsCsv::text({paper}));
    // The colon is dropped from the course part, so Key Stage: 2 becomes Key Stage 2.
    QCOMPARE(ResultsCsv::fileName(QStringLiteral("Ann"), QStringLiteral("Key Stage: 2")),
             QStringLiteral("Ann - Key Stage 2 results.csv"));
}

QTEST_GUILESS_MAIN(TestResultsCsv)
#include "tst_resultscsv.moc"
