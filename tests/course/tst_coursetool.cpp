// The course tool as the build and an author run it: a tiny course source is
// built into a package whose bytes are checked, source errors stop the build,
// and a sound package broken in one place at a time has that place named.

#include "course/picturetable.h"
#include "mhtmlarchive.h"
#include "pagecheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Path of the built course tool, taken from the build configuration. Every test drives the tool as
// a separate process.
const QString tool = QStringLiteral(QUORVALE_COURSE_TOOL);
const QString skinPictures = QStringLiteral(QUORVALE_SKIN_DIR);

// exitCode stays -1 when the tool times out or crashes. Tests expect 0 or 1, so such a run always
// fails them.
struct Run
{
    int exitCode = -1;
    QString output;
};

Run runTool(const QStringList &arguments)
{
    QProcess process;
    // stdout and stderr are merged, so output holds the error lines that the tests search for,
    // whichever stream they went to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    // A two-minute limit. An abnormal exit is treated the same as a timeout.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// Creates parent folders first, so paths such as maths/paper01.txt, or a page inside a folder that
// does not exist yet, can be written. A failed QVERIFY here returns only from this helper; callers
// see the failure through QTest::currentTestFailed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or unreadable reads as empty, so comparing against expected bytes also
// catches missing parts.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray courseFile = "# A course small enough to read whole\n"
                              "name: Tiny Course\ncode: TC\n\n"
                              "subject: English\nfolder: english\ntopic: Grammar\n\n"
                              "subject: Maths\nfolder: maths\ntopic: Numbers\n";

QByteArray choicePage(const QByteArray &answer, const QByteArray &question = "Yesterday Sam ____ to the park.")
{
    return "=== page\nkind: Q\nmarks: 1\ninstruction: Choose the right word.\n"
           "question: " + question + "\noptions: go | went | goes | going\nanswer: " + answer + "\n";
}

QByteArray numberPage(const QByteArray &answer, const QByteArray &question = "How many?")
{
    return "=== page\nkind: N\nmarks: 1\nquestion: " + question + "\nanswer: " + answer + "\n";
}

// A paper of a topic of the tiny course states its level, its place in the topic.
QByteArray level(int paper)
{
    return "level: " + QByteArray::number(paper) + "\n";
}

// Draws the given number of rectangles, 30 units apart starting at x=1. bar.svg has one and
// bars.svg has three, so the same question about each figure counts as two different questions.
QByteArray figure(int bars)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"40\">\n";
    for (int bar = 0; bar < bars; ++bar)
        svg += "<rect x=\"" + QByteArray::number(1 + 30 * bar)
               + "\" y=\"1\" width=\"28\" height=\"38\" fill=\"#8fb8e8\" stroke=\"#1d4f91\"/>\n";
    return svg + "</svg>\n";
}

// Subject 1: pages 15001..15006; subject 2: pages 25001..25006. Every
// paper states its level, and no question stands in two places; the same
// options under other questions, and the same question about another
// figure, are other questions.
QMap<QString, QByteArray> tinySource()
{
    return {
        {QStringLiteral("course.txt"), courseFile},
        {QStringLiteral("english/paper01.txt"),
         "# Topic 1, paper 1\n" + level(1) + choicePage("2")
             + "\n=== page\nkind: L\nmarks: 2\ninstruction: Rewrite the sentence.\n"
               "question: the cat sat on the mat\nanswer: The cat sat on the mat.\n"},
        {QStringLiteral("english/paper02.txt"),
         level(2) + "=== page\nkind: T\nmarks: 1\ninstruction: Use each word once: went, took\n"
                    "passage: Sam [took] his dog and\nthey [went] to the park.\n"},
        {QStringLiteral("english/paper03.txt"), level(3) + choicePage("1", "Tomorrow Sam will ____ to the park.")},
        {QStringLiteral("english/paper04.txt"), level(4) + choicePage("3", "Every day Sam ____ to the park.")},
        {QStringLiteral("english/paper05.txt"), level(5) + choicePage("4", "Sam is ____ to the park now.")},
        {QStringLiteral("maths/paper01.txt"),
         level(1) + "=== page\ninstruction: Work out the answers.\n"
                    "blank: 3.5 + 0.35 = | 3.85 | N | 2 | = 3.5 + 0.35\n"
                    "blank: Write {5/3} as a mixed number. | 1 2/3 | F | 2 | = 5/3\n"
                    "=== page\nkind: N\nmarks: 3\nimage: bar.svg\nquestion: How many bars are there?\n"
                    "answer: 1\n"},
        {QStringLiteral("maths/bar.svg"), figure(1)},
        {QStringLiteral("maths/bars.svg"), figure(3)},
        {QStringLiteral("maths/paper02.txt"),
         level(2) + "=== page\ngroup: Write two factors of 12 between 1 and 12. | 2;3;4;6 | G | 1 | 2\n"},
        {QStringLiteral("maths/paper03.txt"), level(3) + numberPage("7")},
        {QStringLiteral("maths/paper04.txt"),
         level(4) + "=== page\nblank: 1200 + 500 = | 1,700 | N | 1 | = 1200 + 500\n"
                    "blank: Write {6/8} in its simplest form. | 3/4 | F | 1\n"
                    "blank: Write three pounds fifty in figures. | \xC2\xA3" "3.50 | T | 1\n"},
        {QStringLiteral("maths/paper05.txt"),
         level(5) + "=== page\nkind: N\nmarks: 3\nimage: bars.svg\nquestion: How many bars are there?\nanswer: 3\n"},
    };
}

void writeSource(const QString &folder, const QMap<QString, QByteArray> &files)
{
    // Keys are relative paths, so the same map can be written under any folder.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeFile(QDir(folder).filePath(it.key()), it.value());
}

// A plain white RGB image saved as BMP. It is used to swap in a picture of the wrong size, and BMP
// bytes for a part that must be GIF.
QByteArray bmp(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A file of a sound package and what to break in it. Without from, the file
// becomes to as a whole, or goes when to is empty too; otherwise every from
// in the file becomes to.
struct Breakage
{
    QString file;
    QByteArray from;
    QByteArray to;
};

// The three Breakage forms are handled in this order: empty from and to removes the file, empty
// from overwrites the whole file, and otherwise every occurrence is replaced.
void applyBreakage(const QString &package, const Breakage &breakage)
{
    const QString path = QDir(package).filePath(breakage.file);
    if (breakage.from.isEmpty()) {
        if (breakage.to.isEmpty())
            QVERIFY(QFile::remove(path));
        else
            writeFile(path, breakage.to);
        return;
    }
    QByteArray bytes = readFile(path);
    // Stops the row when the sound package no longer contains the text to break. Otherwise the
    // check would run on an unbroken copy and report nothing useful.
    QVERIFY2(bytes.contains(breakage.from), qPrintable(breakage.file + QStringLiteral(" lacks ") + QString::fromLatin1(breakage.from)));
    writeFile(path, bytes.replace(breakage.from, breakage.to));
}

} // namespace

// Lets Breakage be used as a QTest data column.
Q_DECLARE_METATYPE(Breakage)

class TestCourseTool : public QObject
{
    Q_OBJECT

private slots:
    // Builds the two shared packages once. Each later test only reads them or works on a copy.
    void initTestCase();

    void buildWritesThePackage_data();
    void buildWritesThePackage();
    void buildWritesReadablePages();
    void buildIsRepeatableAndDropsStaleResources();
    void buildDrawsTheSkinPictures();

    void buildRefusesSourceErrors_data();
    void buildRefusesSourceErrors();

    void checkPassesSoundPackage();
    void checkNamesEachProblem_data();
    void checkNamesEachProblem();

private:
    // Holds the source and both packages for the whole run and is removed with the test object.
    QTemporaryDir m_work;
    QString m_source;
    QString m_package;      // built with the skin pictures it draws itself
    QString m_soundPackage; // built with the skin pictures
};

// The source must exist before either build. Both builds read the same source; the second also
// passes --pictures with the skin folder.
void TestCourseTool::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_source = m_work.filePath(QStringLiteral("source"));
    m_package = m_work.filePath(QStringLiteral("package"));
    m_soundPackage = m_work.filePath(QStringLiteral("sound"));
    writeSource(m_source, tinySource());
    const Run plain = runTool({QStringLiteral("build"), m_source, m_package});
    QVERIFY2(plain.exitCode == 0, qPrintable(plain.output));
    const Run sound = runTool({QStringLiteral("build"), QStringLiteral("--pictures"), skinPictures, m_source, m_soundPackage});
    QVERIFY2(sound.exitCode == 0, qPrintable(sound.output));
}

// Each row names a part of the plain package and its exact expected bytes. In every table and
// descriptor shown, lines end in CR LF and the content sits between "..." lines.
void TestCourseTool::buildWritesThePackage_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QByteArray>("bytes");

    // Subject 3 is absent, so LCH is empty. Each subject has TT 1 topic and TP 5 papers.
    QTest::newRow("descriptor") << QStringLiteral("30000")
                                << QByteArray("...\r\n#NME#>Tiny Course\r\n#COD#>TC\r\n#LAH#>English\r\n#LBH#>Maths\r\n"
                                              "#LCH#>\r\n----------------------------------------\r\n"
                                              "#TT1#>1\r\n#TP1#>5\r\n#TN1#>Grammar\r\n"
                                              "#TT2#>1\r\n#TP2#>5\r\n#TN2#>Numbers\r\n...\r\n");
    // Papers 101 to 105 are the five papers of topic 1. Paper 101 lists both pages of paper01.txt
    // in source order.
    QTest::newRow("page lists") << QStringLiteral("30012")
                                << QByteArray("...\r\n#101#>15001>15002\r\n#102#>15003\r\n#103#>15004\r\n"
                                              "#104#>15005\r\n#105#>15006\r\n...\r\n");
    // Slots are listed in page order. The passage on 15003 yields one key per bracketed word, in
    // the order the brackets appear.
    QTest::newRow("keys: option number, sentence, passage words")
        << QStringLiteral("30013")
        << QByteArray("...\r\n#15001#>2\r\n#15002#>The cat sat on the mat.\r\n#15003#>took>went\r\n"
                      "#15004#>1\r\n#15005#>3\r\n#15006#>4\r\n...\r\n");
    QTest::newRow("kinds") << QStringLiteral("30014")
                           << QByteArray("...\r\n#15001#>Q\r\n#15002#>L\r\n#15003#>T>T\r\n#15004#>Q\r\n"
                                         "#15005#>Q\r\n#15006#>Q\r\n...\r\n");
    // The passage page has marks 1 and two blanks, and its record is 1>1, so each slot carries the
    // page's marks.
    QTest::newRow("marks") << QStringLiteral("30015")
                           << QByteArray("...\r\n#15001#>1\r\n#15002#>2\r\n#15003#>1>1\r\n#15004#>1\r\n"
                                         "#15005#>1\r\n#15006#>1\r\n...\r\n");
    QTest::newRow("second subject numbered from 25001")
        << QStringLiteral("30022")
        << QByteArray("...\r\n#101#>25001>25002\r\n#102#>25003\r\n#103#>25004\r\n#104#>25005\r\n#105#>25006\r\n...\r\n");
    // The group with answers 2;3;4;6 and two blanks becomes a lead key of ";2;3;4;6" followed by
    // one continuation of a single space. The pound key is stored as one byte (\xA3), not the two
    // bytes \xC2\xA3 in the source, which is why the expected bytes differ from the source.
    QTest::newRow("group: lead key and a continuation of one space")
        << QStringLiteral("30023")
        << QByteArray("...\r\n#25001#>3.85>1 2/3\r\n#25002#>1\r\n#25003#>;2;3;4;6> \r\n#25004#>7\r\n"
                      "#25005#>1,700>3/4>\xA3" "3.50\r\n#25006#>3\r\n...\r\n");
    QTest::newRow("group kinds and marks") << QStringLiteral("30024")
                                           << QByteArray("...\r\n#25001#>N>F\r\n#25002#>N\r\n#25003#>G>G\r\n"
                                                         "#25004#>N\r\n#25005#>N>F>T\r\n#25006#>N\r\n...\r\n");
    // Every record has five fields, one per paper of the topic. The first four records are empty
    // fields and the last two hold zeros.
    QTest::newRow("marks template") << QStringLiteral("30111")
                                    << QByteArray("...\r\n#FSE#>>>>>\r\n#SSE#>>>>>\r\n#LTM#>>>>>\r\n#CDD#>>>>>\r\n"
                                                  "#FST#>0>0>0>0>0\r\n#SST#>0>0>0>0>0\r\n...\r\n");
    // The number of ">" in a record is the slot count of that paper. Paper 101 of subject 1 has
    // one slot on each of its two pages, so it gets two fields. These templates end after "..."
    // with no CR LF.
    const QByteArray englishRows("...\r\n#101#>>\r\n#102#>>\r\n#103#>\r\n#104#>\r\n#105#>\r\n...");
    QTest::newRow("first answers template, no line end at the end") << QStringLiteral("30112") << englishRows;
    QTest::newRow("second answers template") << QStringLiteral("30113") << englishRows;
    QTest::newRow("first results template") << QStringLiteral("30114") << englishRows;
    QTest::newRow("second results template") << QStringLiteral("30115") << englishRows;
    QTest::newRow("trend template") << QStringLiteral("30116") << QByteArray("#TRD#\r\n");
    // Subject 2 has 3, 2, 1, 3 and 1 slots: 25001 has two blanks and 25002 one, 25003 has a
    // two-blank group, and 25005 has three blanks.
    QTest::newRow("rows of the second subject")
        << QStringLiteral("30122") << QByteArray("...\r\n#101#>>>\r\n#102#>>\r\n#103#>\r\n#104#>>>\r\n#105#>\r\n...");
}

void TestCourseTool::buildWritesThePackage()
{
    QFETCH(QString, resource);
    QFETCH(QByteArray, bytes);
    QCOMPARE(readFile(QDir(m_package).filePath(resource)), bytes);
}

void TestCourseTool::buildWritesReadablePages()
{
    const QDir package(m_package);
    // The pattern matches five-character names whose second character is 5. That takes the 15xxx
    // and 25xxx pages and leaves out tables, templates and pictures. The comparison also fixes
    // their order.
    const QStringList pages = package.entryList({QStringLiteral("?5???")}, QDir::Files);
    QCOMPARE(pages, QStringList({QStringLiteral("15001"), QStringLiteral("15002"), QStringLiteral("15003"),
                                 QStringLiteral("15004"), QStringLiteral("15005"), QStringLiteral("15006"),
                                 QStringLiteral("25001"), QStringLiteral("25002"), QStringLiteral("25003"),
                                 QStringLiteral("25004"), QStringLiteral("25005"), QStringLiteral("25006")}));
    for (const QString &page : pages)
        QCOMPARE(PageCheck::problems(readFile(package.filePath(page))), QStringList());

    // The second page of paper 101 carries the figure as an SVG part addressed by Content-ID.
    const QByteArray withFigure = readFile(package.filePath(QStringLiteral("25002")));
    QVERIFY(withFigure.contains("Subject: Question 2\r\n"));
    // "=3D" is a quoted-printable "=". The figure is referred to by Content-ID and never by a file
    // URL.
    QVERIFY(withFigure.contains("Content-Type: image/svg+xml\r\nContent-ID: <figure1@quorvale.invalid>"));
    QVERIFY(withFigure.contains("src=3D\"cid:figure1@quorvale.invalid\""));
    QVERIFY(!withFigure.contains("file:"));

    // {5/3} is set as a fraction, numerator over denominator, and read out as one.
    QString error;
    // Parsing the page as a web archive shows that it is well formed before its first part's HTML
    // is read.
    const std::optional<MhtmlArchive> withFraction =
        MhtmlArchive::parse(readFile(package.filePath(QStringLiteral("25001"))), &error);
    QVERIFY2(withFraction, qPrintable(error));
    const QByteArray html = withFraction->parts.constFirst().body;
    QVERIFY(html.contains("aria-label=\"5 over 3\""));
    QVERIFY(html.contains("<span class=\"numerator\">5</span><span class=\"denominator\">3</span>"));
    QVERIFY(!html.contains("{5/3}"));
}

void TestCourseTool::buildIsRepeatableAndDropsStaleResources()
{
    const QString again = m_work.filePath(QStringLiteral("again"));
    // A leftover part is planted in the target before the build. The file lists must then match
    // the fresh package, so the build must remove it.
    writeFile(QDir(again).filePath(QStringLiteral("15099")), "a page from an older build");
    const Run run = runTool({QStringLiteral("build"), m_source, again});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    const QStringList names = QDir(m_package).entryList(QDir::Files);
    QCOMPARE(QDir(again).entryList(QDir::Files), names);
    // Every part must be byte-identical to the first build's, which shows two builds from one
    // source agree.
    for (const QString &name : names)
        QVERIFY2(readFile(QDir(again).filePath(name)) == readFile(QDir(m_package).filePath(name)), qPrintable(name));
}

// Without --pictures the package carries the pictures the program's build
// draws, byte for byte, so no package lacks them by mistake.
void TestCourseTool::buildDrawsTheSkinPictures()
{
    // Each table entry's picture is stored under its number and must equal the skin folder file of
    // the same name. An empty file fails first, so a picture that was not written is reported by
    // name.
    for (const PictureEntry &entry : pictureTable()) {
        const QByteArray drawn = readFile(QDir(m_package).filePath(QString::number(entry.number)));
        QVERIFY2(!drawn.isEmpty(), qPrintable(entry.fileName));
        QVERIFY2(drawn == readFile(QDir(skinPictures).filePath(entry.fileName)), qPrintable(entry.fileName));
    }
    // A package with drawn pictures must also pass the tool's own check.
    const Run run = runTool({QStringLiteral("check"), m_package});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
}

void TestCourseTool::buildRefusesSourceErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    // Paper 3 of each subject's one topic, with its level on line 1.
    const QString english = QStringLiteral("english/paper03.txt");
    const QString maths = QStringLiteral("maths/paper03.txt");
    const QByteArray third = level(3);
    // The sum 2.5 + 2.5 is 5, which differs from the key 5.5.
    QTest::newRow("sum that does not make its key")
        << maths << QByteArray(third + "=== page\nblank: 2.5 + 2.5 = | 5.5 | N | 1 | = 2.5 + 2.5\n")
        << QStringLiteral("maths/paper03.txt:3: the sum \"2.5 + 2.5\" makes 5, not the answer \"5.5\"");
    // 7/3 is 2 1/3, so the mixed-number key 2 1/2 does not match.
    QTest::newRow("sum beside a mixed number")
        << maths << QByteArray(third + "=== page\nblank: Write 7/3 as a mixed number. | 2 1/2 | F | 1 | = 7/3\n")
        << QStringLiteral("maths/paper03.txt:3: the sum \"7/3\" makes 2 1/3, not the answer \"2 1/2\"");
    QTest::newRow("sum that cannot be worked out")
        << maths << QByteArray(third + "=== page\nblank: Half of 4 | 2 | N | 1 | = 4 / (2 - 2)\n")
        << QStringLiteral("maths/paper03.txt:3: the sum \"4 / (2 - 2)\" cannot be worked out: division by zero");
    QTest::newRow("option answer beyond the options")
        << english << QByteArray(third + choicePage("5", "Sam will ____ home."))
        << QStringLiteral("english/paper03.txt:8: the answer \"5\" is not the number of one of the 4 options");
    // A comma is read only as a thousands separator in groups of three. "3,5" and "12,34,567" are
    // refused, while "1,700" in the sound source is accepted.
    QTest::newRow("kind N answer that is no number")
        << maths << QByteArray(third + numberPage("3,5"))
        << QStringLiteral("maths/paper03.txt:6: the answer \"3,5\" of kind N is not a number such as 3.85, -12 or 240,000");
    QTest::newRow("kind N answer badly grouped")
        << maths << QByteArray(third + numberPage("12,34,567"))
        << QStringLiteral("maths/paper03.txt:6: the answer \"12,34,567\" of kind N is not a number");
    // The grouped key 1,600 is compared by value: the sum makes 1700.
    QTest::newRow("sum that does not make a grouped key")
        << maths << QByteArray(third + "=== page\nblank: 1200 + 500 = | 1,600 | N | 1 | = 1200 + 500\n")
        << QStringLiteral("maths/paper03.txt:3: the sum \"1200 + 500\" makes 1700, not the answer \"1,600\"");
    QTest::newRow("answer with two spaces in a row")
        << english << QByteArray(third + "=== page\nkind: L\nmarks: 2\nquestion: the cat sat\nanswer: The cat  sat.\n")
        << QStringLiteral("english/paper03.txt:6: the answer \"The cat  sat.\" has two spaces in a row");
    QTest::newRow("misspelt key")
        << english << QByteArray(third + "=== page\ninstuction: Choose.\n" + choicePage("1", "Sam will ____ home.").mid(9))
        << QStringLiteral("english/paper03.txt:3: unknown key \"instuction:\"");
    // The missing kind is reported at the page's "=== page" line.
    QTest::newRow("page without kind")
        << maths << QByteArray(third + "=== page\nmarks: 1\nquestion: How many?\nanswer: 3\n")
        << QStringLiteral("maths/paper03.txt:2: the page has no \"kind:\" line");
    QTest::newRow("passage blank not closed")
        << english << QByteArray(third + "=== page\nkind: T\nmarks: 1\npassage: Sam [took his dog.\n")
        << QStringLiteral("english/paper03.txt:5: a \"[\" in the passage is not closed by \"]\"");
    // Twenty-one bracketed words make one more blank than the limit of 20.
    QByteArray crowded = "passage: ";
    for (int i = 0; i < 21; ++i)
        crowded += "[word] ";
    QTest::newRow("more blanks than answer rows")
        << english << QByteArray(third + "=== page\nkind: T\nmarks: 1\n" + crowded + "\n")
        << QStringLiteral("english/paper03.txt:2: the page has 21 blanks; at most 20 fit the answer sheet");
    // The last field asks for 3 blanks, but only 2 answers are listed.
    QTest::newRow("group of more blanks than answers")
        << maths << QByteArray(third + "=== page\ngroup: Two even numbers below 5 | 2;4 | G | 1 | 3\n")
        << QStringLiteral("maths/paper03.txt:3: 3 blanks need at least 3 answers; the group lists 2");
    QTest::newRow("group answer listed twice")
        << maths << QByteArray(third + "=== page\ngroup: Two odd numbers below 5 | 1;3;1 | G | 1 | 2\n")
        << QStringLiteral("maths/paper03.txt:3: the answer \"1\" is listed twice");
    // Only the start of the message is checked.
    QTest::newRow("picture that is not there")
        << maths << QByteArray(third + "=== page\nimage: missing.svg\n" + numberPage("3").mid(9))
        << QStringLiteral("maths/paper03.txt:3: the picture");
    // The tables use "#" and ">" to mark records and fields, so a key cannot hold either.
    QTest::newRow("answer the tables cannot hold")
        << english << QByteArray(third + "=== page\nkind: T\nmarks: 1\nquestion: Which sign?\nanswer: a>b\n")
        << QStringLiteral("english/paper03.txt:6: the answer \"a>b\" cannot contain \">\" or \"#\"");
    QTest::newRow("level beyond the scale")
        << maths << QByteArray("level: 6\n" + numberPage("7"))
        << QStringLiteral("maths/paper03.txt:1: the level \"6\" is not a whole number from 1 to 5");
    QTest::newRow("level inside a page")
        << maths << QByteArray(third + numberPage("7") + "level: 2\n")
        << QStringLiteral("maths/paper03.txt:7: a paper's \"level:\" line stands before its first page");
    // Only papers 01 to 05 exist, because each topic has five papers.
    QTest::newRow("paper beyond the topics")
        << QStringLiteral("english/paper06.txt") << QByteArray(level(1) + choicePage("1", "Sam will ____ home."))
        << QStringLiteral("english/paper06.txt: is not one of the papers 01 to 05");

    // Every paper states its level, and a topic's papers rise from 1 to 5.
    QTest::newRow("paper without a level")
        << maths << numberPage("7")
        << QStringLiteral("maths/paper03.txt: the paper states no level; as paper 3 of the topic \"Numbers\" it must "
                          "start with the line \"level: 3\"");
    QTest::newRow("level out of its place in the topic")
        << maths << QByteArray("# A hard paper\nlevel: 2\n" + numberPage("7"))
        << QStringLiteral("maths/paper03.txt:2: the level is 2, but paper 3 of the topic \"Numbers\" has the level 3");

    // A key holds only what a pupil can type on a UK keyboard; the slot is named.
    QTest::newRow("curly apostrophe in a sentence key")
        << english << QByteArray(third + "=== page\nkind: L\nmarks: 2\nquestion: its sams hat\nanswer: It\xE2\x80\x99s Sam\xE2\x80\x99s hat.\n")
        << QStringLiteral("english/paper03.txt:6: slot (a): the answer \"It\u2019s Sam\u2019s hat.\" holds \"\u2019\" "
                          "(U+2019), which a pupil cannot type on a UK keyboard; write ' instead");
    QTest::newRow("en dash in a passage's second blank")
        << english << QByteArray(third + "=== page\nkind: T\nmarks: 1\npassage: The [score] was [3\xE2\x80\x93" "1] to us.\n")
        << QStringLiteral("english/paper03.txt:5: slot (b): the answer \"3\u20131\" holds \"\u2013\" (U+2013), which a "
                          "pupil cannot type on a UK keyboard; write - instead");
    QTest::newRow("no-break space in a group's answer")
        << maths << QByteArray(third + "=== page\nblank: 2 + 2 = | 4 | N | 1\n"
                                       "group: Name two units of length. | metre;centi\xC2\xA0metre;mile | G | 1 | 2\n")
        << QStringLiteral("maths/paper03.txt:4: slots (b) to (c): the answer \"centi\u00A0metre\" holds \"\u00A0\" (U+00A0), "
                          "which a pupil cannot type on a UK keyboard; write a plain space instead");
    QTest::newRow("unit in a key")
        << maths << QByteArray(third + "=== page\nkind: T\nmarks: 1\nquestion: How cold was it at noon?\nanswer: 4 \xC2\xB0" "C\n")
        << QStringLiteral("maths/paper03.txt:6: slot (a): the answer \"4 \u00B0C\" holds \"\u00B0\" (U+00B0), which a pupil "
                          "cannot type on a UK keyboard; put the unit beside the blank on the page instead");

    // A fraction or ratio key is in its simplest form where the slot asks for it.
    QTest::newRow("fraction not in its simplest form")
        << maths << QByteArray(third + "=== page\nblank: Write {6/10} in its simplest form. | 6/10 | F | 1\n")
        << QStringLiteral("maths/paper03.txt:3: slot (a): the answer \"6/10\" is not in its simplest form, \"3/5\", "
                          "which the question asks for");
    QTest::newRow("mixed number not in lowest terms, asked by the instruction")
        << maths << QByteArray(third + "=== page\ninstruction: Give each answer in its lowest terms.\n"
                                       "blank: {5/6} + {4/6} = | 1 1/2 | F | 1\nblank: {7/4} - {1/4} = | 1 2/4 | F | 1\n")
        << QStringLiteral("maths/paper03.txt:5: slot (b): the answer \"1 2/4\" is not in its simplest form, \"1 1/2\", "
                          "which the instruction asks for");
    // A fraction that reduces to a whole number must be written as that number: 8/4 must be 2.
    QTest::newRow("fraction that is a whole number")
        << maths << QByteArray(third + "=== page\nblank: Simplify {8/4}. | 8/4 | F | 1\n")
        << QStringLiteral("maths/paper03.txt:3: slot (a): the answer \"8/4\" is not in its simplest form, \"2\"");
    QTest::newRow("ratio not in its simplest form")
        << maths << QByteArray(third + "=== page\nblank: Write the ratio 6:8 in its simplest form. | 6:8 | R | 1\n")
        << QStringLiteral("maths/paper03.txt:3: slot (a): the answer \"6:8\" is not in its simplest form, \"3:4\"");

    // A line starting with "#" inside a running text would be dropped.
    QTest::newRow("comment line inside a passage")
        << english << QByteArray(third + "=== page\nkind: T\nmarks: 1\npassage: Sam [took] his dog\n"
                                         "# and the cat\nand they [went] to the park.\n")
        << QStringLiteral("english/paper03.txt:6: a line starting with \"#\" inside the passage would be dropped as a comment");
    QTest::newRow("comment line between a passage's paragraphs")
        << english << QByteArray(third + "=== page\nkind: T\nmarks: 1\npassage: Sam [took] his dog.\n\n"
                                         "#1 in the race\nThey [went] to the park.\n")
        << QStringLiteral("english/paper03.txt:7: a line starting with \"#\" inside the passage would be dropped");
    QTest::newRow("line starting with # right under a question")
        << maths << QByteArray(third + "=== page\nkind: N\nmarks: 1\nquestion: Which is the winning number,\n"
                                       "#7 or #9?\nanswer: 7\n")
        << QStringLiteral("maths/paper03.txt:6: a line starting with \"#\" inside the question would be dropped");

    // No question stands word for word in two places of a subject.
    QTest::newRow("question repeated from another paper")
        << maths << QByteArray(third + "=== page\nblank: 3.5  +  0.35 = | 3.85 | N | 1\n")
        << QStringLiteral("maths/paper03.txt:3: the question \"3.5 + 0.35 =\" stands word for word in "
                          "<source>/maths/paper01.txt:4 too");
    // The comparison ignores case, and the figure counts as part of the question. The same text
    // with bars.svg in paper05 is accepted.
    QTest::newRow("question about the same figure again")
        << maths << QByteArray(third + "=== page\nkind: N\nmarks: 1\nimage: bar.svg\nquestion: how many BARS are there?\nanswer: 1\n")
        << QStringLiteral("maths/paper03.txt:6: the question \"how many BARS are there?\" stands word for word in "
                          "<source>/maths/paper01.txt:10 too");
    // A choice counts as repeated only when both the question and its options match.
    QTest::newRow("choice with the same question and options")
        << english << QByteArray(third + choicePage("2"))
        << QStringLiteral("english/paper03.txt:6: the question \"Yesterday Sam ____ to the park.\" with the same "
                          "options stands word for word in <source>/english/paper01.txt:7 too");
    // The repeated passage is written on one line, while paper02 splits it over two, so line
    // breaks are compared like spaces.
    QTest::newRow("passage repeated")
        << english << QByteArray(third + "=== page\nkind: T\nmarks: 1\npassage: Sam [took] his dog and they [went] to the park.\n")
        << QStringLiteral("english/paper03.txt:5: the question \"Sam [took] his dog and they [went] to the park.\" "
                          "stands word for word in <source>/english/paper02.txt:6 too");

    // Names fit their places in the windows.
    const QString course = QStringLiteral("course.txt");
    // A long name is swapped in, and the message quotes it back in full.
    QTest::newRow("course name too long for the title bar")
        << course << QByteArray(courseFile).replace("Tiny Course", "Practice Papers for the Entrance Examinations of 2025")
        << QStringLiteral("course.txt:2: the course name \"Practice Papers for the Entrance Examinations of 2025\" "
                          "does not fit the main window's title bar");
    QTest::newRow("subject name too long for its tab")
        << course << QByteArray(courseFile).replace("English", "English Language")
        << QStringLiteral("course.txt:5: the subject name \"English Language\" does not fit its subject tab even in "
                          "6.25-point type");
    QTest::newRow("topic name too long for the home page")
        << course << QByteArray(courseFile).replace("Numbers", "Numbers, Place Value and Rounding")
        << QStringLiteral("course.txt:11: the topic name \"Numbers, Place Value and Rounding\" does not fit the home "
                          "page's list of topics");
}

// Starts from the full tiny source with one file added or replaced, so each row carries exactly
// one error.
void TestCourseTool::buildRefusesSourceErrors()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QString, message);

    QTemporaryDir source;
    QVERIFY(source.isValid());
    QMap<QString, QByteArray> files = tinySource();
    files.insert(file, text);
    writeSource(source.path(), files);
    const QString package = source.filePath(QStringLiteral("package"));
    const Run run = runTool({QStringLiteral("build"), source.path(), package});
    // Exit code 1 means refused.
    QCOMPARE(run.exitCode, 1);
    // filePath puts the absolute source folder in front of the message's relative path, and
    // <source> is filled in the same way.
    const QString expected = QDir(source.path()).filePath(message).replace(QStringLiteral("<source>"), source.path());
    QVERIFY2(run.output.contains(expected), qPrintable(run.output));
    // A refused build leaves no package folder behind.
    QVERIFY(!QFileInfo::exists(package));
}

void TestCourseTool::checkPassesSoundPackage()
{
    // The package built with --pictures must pass the check and say that it is sound.
    const Run run = runTool({QStringLiteral("check"), m_soundPackage});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY(run.output.contains(QStringLiteral("is sound")));
}

// Each row breaks one place in a copy of the sound package and expects the check to name that
// place.
void TestCourseTool::checkNamesEachProblem_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<QString>("problem");

    auto row = [](const char *name, const QString &file, const QByteArray &from, const QByteArray &to, const QString &problem) {
        QTest::newRow(name) << Breakage{file, from, to} << problem;
    };
    const QString descriptor = QStringLiteral("30000");
    const QString pageLists = QStringLiteral("30012");
    const QString keys1 = QStringLiteral("30013");
    const QString kinds1 = QStringLiteral("30014");
    const QString keys2 = QStringLiteral("30023");
    const QString kinds2 = QStringLiteral("30024");

    row("course name too long for the title bar", descriptor, "#NME#>Tiny Course",
        "#NME#>Practice Papers for the Entrance Examinations of 2025",
        QStringLiteral("30000 (course descriptor): the course name (NME) \"Practice Papers for the Entrance Examinations "
                       "of 2025\" does not fit the main window's title bar"));
    row("subject name too long for its tab", descriptor, "#LBH#>Maths", "#LBH#>Mathematics and Statistics",
        QStringLiteral("30000 (course descriptor): the subject name (LBH) \"Mathematics and Statistics\" does not fit "
                       "its subject tab"));
    row("topic name too long for the home page", descriptor, "#TN2#>Numbers", "#TN2#>Numbers, Place Value and Rounding",
        QStringLiteral("30000 (course descriptor): the topic name 1 of TN2 \"Numbers, Place Value and Rounding\" does "
                       "not fit the home page's list of topics"));
    // Every CR LF in the descriptor becomes LF, but only the first offending line is expected in
    // the message.
    row("descriptor line ends", descriptor, "\r\n", "\n",
        QStringLiteral("30000 (course descriptor): line 1 does not end with CR LF"));
    row("no course name", descriptor, "#NME#>Tiny Course", "#NME#>",
        QStringLiteral("30000 (course descriptor): the course name (NME) is missing or empty"));
    row("record not at the start of its line", descriptor, "#COD#>TC", " #COD#>TC",
        QStringLiteral("30000 (course descriptor): the record COD does not start its line"));
    // 10 is within the 1 to 50 range, but the topic count of 1 with five papers each makes 5.
    row("paper count not five per topic", descriptor, "#TP1#>5", "#TP1#>10",
        QStringLiteral("30000 (course descriptor): the paper count TP1 is 10; the subject's one topic of five papers make 5"));
    row("more than ten topics", descriptor, "#TT1#>1", "#TT1#>11",
        QStringLiteral("30000 (course descriptor): the topic count TT1 \"11\" is not a number from 1 to 10"));
    row("more than fifty papers", descriptor, "#TP2#>5", "#TP2#>55",
        QStringLiteral("30000 (course descriptor): the paper count TP2 \"55\" is not a number from 1 to 50"));
    row("topic names and count disagree", descriptor, "#TN1#>Grammar", "#TN1#>Grammar>Spelling",
        QStringLiteral("30000 (course descriptor): TN1 names 2 topics, but TT1 is 1"));

    // Removes paper 103's whole record, including its line end.
    row("paper missing from the page lists", pageLists, "#103#>15004\r\n", "",
        QStringLiteral("30012 (page lists of subject 1): paper 103: missing (paper 3 of topic 1)"));
    row("papers out of order", pageLists, "#102#>15003\r\n#103#>15004", "#103#>15004\r\n#102#>15003",
        QStringLiteral("30012 (page lists of subject 1): line 4: paper 102 comes after paper 103"));
    row("pages of a paper out of order", pageLists, "#101#>15001>15002", "#101#>15002>15001",
        QStringLiteral("30012 (page lists of subject 1): paper 101: page 15001 is listed after page 15002"));
    row("page listed by two papers", pageLists, "#103#>15004", "#103#>15003",
        QStringLiteral("30012 (page lists of subject 1): paper 103: page 15003 is also listed by paper 102"));
    row("page table out of order", keys1, "#15004#>1\r\n#15005#>3", "#15005#>3\r\n#15004#>1",
        QStringLiteral("30013 (answer keys of subject 1): line 6: page 15004 comes after page 15005"));
    row("page missing from a table", kinds1, "#15004#>Q\r\n", "",
        QStringLiteral("30014 (answer kinds of subject 1): paper 103, page 15004: the page has no record in this table"));
    // The kinds record gets a second slot, but the disagreement is reported under the keys table
    // with all three counts.
    row("tables disagree on the slot count", kinds1, "#15001#>Q", "#15001#>Q>Q",
        QStringLiteral("30013 (answer keys of subject 1): paper 101, page 15001: 1 answer keys, 2 answer kinds and 1 marks"));
    // 1 + 20 keys make 21 slots, one more than a page allows.
    row("too many slots on a page", keys1, "#15004#>1", "#15004#>1" + QByteArray(">1").repeated(20),
        QStringLiteral("30013 (answer keys of subject 1): paper 103, page 15004: 21 slots on one page"));
    // 2 + 79 keys make 81 slots in paper 102, one more than the paper limit of 80.
    row("too many slots in a paper", keys1, "#15003#>took>went", "#15003#>took>went" + QByteArray(">x").repeated(79),
        QStringLiteral("30013 (answer keys of subject 1): paper 102: 81 slots; a paper holds at most 80"));
    row("unknown answer kind", kinds1, "#15004#>Q", "#15004#>Z",
        QStringLiteral("30014 (answer kinds of subject 1): paper 103, page 15004, slot 1 (a): unknown answer kind \"Z\""));
    row("marks that are no whole number", QStringLiteral("30015"), "#15002#>2", "#15002#>two",
        QStringLiteral("30015 (marks of subject 1): paper 101, page 15002, slot 2 (a): the marks \"two\" are not a whole number"));
    row("option key out of range", keys1, "#15004#>1", "#15004#>0",
        QStringLiteral("30013 (answer keys of subject 1): paper 103, page 15004, slot 1 (a): kind \"Q\" key \"0\" is not an option number"));
    row("kind N key the number rule refuses", keys2, "#25001#>3.85", "#25001#>3,85",
        QStringLiteral("30023 (answer keys of subject 2): paper 101, page 25001, slot 1 (a): kind \"N\" key \"3,85\" is not a number the answer check accepts"));
    row("kind N key grouped badly", keys2, "#25005#>1,700", "#25005#>1,70",
        QStringLiteral("30023 (answer keys of subject 2): paper 104, page 25005, slot 1 (a): kind \"N\" key \"1,70\" is not a number the answer check accepts"));
    row("sentence key with a doubled inner space", keys1, "The cat sat", "The cat  sat",
        QStringLiteral("30013 (answer keys of subject 1): paper 101, page 15002, slot 2 (a): key \"The cat  sat on the mat.\" is marked wrong when a pupil types it as \"The cat sat on the mat.\""));
    row("mixed number with a doubled inner space", keys2, ">1 2/3", ">1  2/3",
        QStringLiteral("30023 (answer keys of subject 2): paper 101, page 25001, slot 2 (b): key \"1  2/3\" is marked wrong"));
    // A single-space key is taken as a group continuation, which is only valid after a G slot.
    row("key that a blank answer matches", keys1, "#15003#>took>went", "#15003#>took> ",
        QStringLiteral("30013 (answer keys of subject 1): paper 102, page 15003, slot 2 (b): the key \" \" continues a group, but the slot is of kind \"T\""));
    // The single byte swapped into the key is reported as the character U+2019.
    row("key a pupil cannot type", keys1, "The cat sat on the mat.", "The cat\x92s mat.",
        QStringLiteral("30013 (answer keys of subject 1): paper 101, page 15002, slot 2 (a): key \"The cat\u2019s mat.\" "
                       "holds \"\u2019\" (U+2019), which a pupil cannot type on a UK keyboard; write ' instead"));
    row("group answer a pupil cannot type", keys2, ";2;3;4;6", ";2;3;4;\xBD",
        QStringLiteral("30023 (answer keys of subject 2): paper 102, page 25003, slot 1 (a): the group's answer \"\u00BD\" "
                       "holds \"\u00BD\" (U+00BD), which a pupil cannot type on a UK keyboard; write 1/2 instead"));
    row("empty key", keys1, "#15003#>took>went", "#15003#>took>",
        QStringLiteral("30013 (answer keys of subject 1): paper 102, page 15003, slot 2 (b): key \"\" marks a blank answer right"));
    row("group answers that overlap", keys2, ";2;3;4;6", ";2;3;2;6",
        QStringLiteral("30023 (answer keys of subject 2): paper 102, page 25003, slot 1 (a): the group's answers \"2\" and \"2\" overlap"));
    row("group with fewer answers than blanks", keys2, ";2;3;4;6", ";2",
        QStringLiteral("30023 (answer keys of subject 2): paper 102, page 25003, slot 1 (a): the group of 2 blanks has only 1 answers"));
    row("group lead without ';'", keys2, ";2;3;4;6", "2;3;4;6",
        QStringLiteral("30023 (answer keys of subject 2): paper 102, page 25003, slot 1 (a): kind \"G\" key \"2;3;4;6\" is not a list of answers"));
    // The lead key is removed, so the first slot of paper 102 becomes a continuation with nothing
    // to continue.
    row("continuation at the first slot", keys2, "#25003#>;2;3;4;6> ", "#25003#> > ",
        QStringLiteral("30023 (answer keys of subject 2): paper 102, page 25003, slot 1 (a): the paper's first slot cannot continue a group"));
    row("continuation of another kind", kinds2, "#25003#>G>G", "#25003#>G>M",
        QStringLiteral("30023 (answer keys of subject 2): paper 102, page 25003, slot 2 (b): a slot of kind \"M\" continues a group led by slot 1 of kind \"G\""));

    // Empty from and to delete the page file.
    row("page missing", QStringLiteral("15002"), QByteArray(), QByteArray(),
        QStringLiteral("15002 (question page): paper 101, page 15002: the question page is missing"));
    row("page that is no web archive", QStringLiteral("15002"), QByteArray(), "<html>Question 2</html>\r\n",
        QStringLiteral("15002 (question page): paper 101, page 15002: not a readable web archive"));
    row("page with bare line feeds", QStringLiteral("15002"), "\r\n", "\n",
        QStringLiteral("15002 (question page): paper 101, page 15002: not a readable web archive: its line ends are not all CR LF"));
    // The sound page refers to its style sheet by Content-ID; here that reference becomes a local
    // file URL.
    row("page addressing a local file", QStringLiteral("15002"), "cid:page.css@quorvale.invalid\"", "file:///tmp/page.css\"",
        QStringLiteral("15002 (question page): paper 101, page 15002: part 1 (text/html) refers to the local file file:///tmp/page.css"));
    // The reference stays, but the part's Content-ID changes, so the reference no longer resolves.
    row("page whose style sheet part is gone", QStringLiteral("15002"), "<page.css@quorvale.invalid>", "<other@quorvale.invalid>",
        QStringLiteral("15002 (question page): paper 101, page 15002: part 1 (text/html) refers to cid:page.css@quorvale.invalid, which no part"));
    row("page with a broken figure", QStringLiteral("25002"), "<svg", "<svx",
        QStringLiteral("25002 (question page): paper 101, page 25002: part 3 (image/svg+xml) cannot be shown"));
    // A well-formed extra page that no page list names.
    row("page in no paper", QStringLiteral("15099"), QByteArray(), "MIME-Version: 1.0\r\n",
        QStringLiteral("15099 (question page): the page is in no paper's page list"));
    row("file that is no resource", QStringLiteral("notes.txt"), QByteArray(), "remember the milk",
        QStringLiteral("notes.txt: not a resource of this course"));

    // Paper 101 of subject 1 has two slots, so its record needs two fields.
    row("answers template row of the wrong length", QStringLiteral("30112"), "#101#>>", "#101#>",
        QStringLiteral("30112 (first answers template of subject 1): the record 101 has 1 fields; it must have 2"));
    row("answers template with a final line end", QStringLiteral("30115"), QByteArray(),
        "...\r\n#101#>>\r\n#102#>>\r\n#103#>\r\n#104#>\r\n#105#>\r\n...\r\n",
        QStringLiteral("30115 (second results template of subject 1): line 7 ends wrongly"));
    row("marks template short of a paper", QStringLiteral("30121"), "#FST#>0>0>0>0>0", "#FST#>0>0>0>0",
        QStringLiteral("30121 (marks template of subject 2): the record FST has 4 fields; it must have 5"));
    row("trend template missing", QStringLiteral("30126"), QByteArray(), QByteArray(),
        QStringLiteral("30126 (trend template of subject 2): missing"));
    row("table missing", QStringLiteral("30025"), QByteArray(), QByteArray(),
        QStringLiteral("30025 (marks of subject 2): missing"));

    row("picture missing", QStringLiteral("45"), QByteArray(), QByteArray(),
        QStringLiteral("45 (border_bot.bmp): the picture is missing"));
    // A BMP one pixel short in width.
    row("picture of the wrong size", QStringLiteral("84"), QByteArray(), bmp(400, 17),
        QStringLiteral("84 (bar.bmp): the picture is 400 x 17 pixels; it must be 401 x 17"));
    // Well-formed BMP bytes stored where the part must hold GIF.
    row("picture in the wrong format", QStringLiteral("89"), QByteArray(), bmp(204, 23),
        QStringLiteral("89 (Logo.gif): the file is not in GIF format"));
}

void TestCourseTool::checkNamesEachProblem()
{
    QFETCH(Breakage, breakage);
    QFETCH(QString, problem);

    // Each row works on its own copy of the sound package, so one breakage never leaks into
    // another row.
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    for (const QString &name : QDir(m_soundPackage).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(m_soundPackage).filePath(name), copy.filePath(name)));
    applyBreakage(copy.path(), breakage);
    // A QVERIFY failure inside applyBreakage only returns from that helper, so the row stops here
    // before checking a package that may be unbroken.
    if (QTest::currentTestFailed())
        return;

    const Run run = runTool({QStringLiteral("check"), copy.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains(problem), qPrintable(run.output));
}

QTEST_GUILESS_MAIN(TestCourseTool)
#include "tst_coursetool.moc"
