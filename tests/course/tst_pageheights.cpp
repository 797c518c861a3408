// Every question page of a course package must fit the practice window's
// question view at the window's opening size, so that no question hides below
// the fold. Each page is shown in the program's own QuestionView (its style
// sheet and fonts are those of the page and the program) sized as the window
// sizes it, and the height its content needs is read from the laid-out page.
//
// Run by ctest on the package the build makes from the course source; a
// course writer runs it on any package:
//
//     tst_pageheights --package DIR
//
// Each page that is too tall is listed with its subject, paper, page and by
// how many pixels it overflows.

#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "course/questionbank.h"
#include "coursesource.h"
#include "packagebuilder.h"
#include "practice/practicelayout.h"
#include "practice/questionview.h"
#include "skin/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <memory>
#include <optional>

namespace {

QString packageFolder = QStringLiteral(QUORVALE_COURSE_PACKAGE_DIR);

// The second attempt's window has the wider handle beside its answer sheet,
// so the narrower question view: a page that fits there fits both windows.
constexpr int handleWidth = twips(120);

// The question view as the practice window opens on a 1280 x 1024 screen.
QSize defaultViewSize()
{
    const QSize window = PracticeLayout::openingGeometry(QRect(0, 0, 1280, 1024)).size();
    return PracticeLayout::compute(window, true, handleWidth).question.size();
}

// What a page needs against what the view shows, in pixels. The view's inner
// area is the view less its frame; the window's "Question n" strip lies over
// the top of it, and the page leaves that room free at its top, so the whole
// content counts against the inner height.
struct PageExtent
{
    int contentHeight = 0;
    int contentWidth = 0;
    int viewHeight = 0;
    int viewWidth = 0;

    int overHeight() const { return contentHeight - viewHeight; }
    int overWidth() const { return contentWidth - viewWidth; }
    bool fits() const { return overHeight() <= 0 && overWidth() <= 0; }
};

// One view, shown once and reused for every page, as a window reuses it.
class PageMeasure
{
public:
    explicit PageMeasure(const QSize &viewSize)
    {
        m_view.resize(viewSize);
        m_view.show();
    }

    bool isReady() { return QTest::qWaitForWindowExposed(&m_view); }
    QuestionView &view() { return m_view; }

    // The page at path as laid out in the view; nothing when it does not load.
    std::optional<PageExtent> measure(const QString &path)
    {
        QSignalSpy shown(&m_view, &QuestionView::pageShown);
        m_view.showPage(path);
        if (!shown.wait(20000) || !shown.constFirst().at(0).toBool())
            return std::nullopt;
        // The page runs no script of its own; the measuring script runs in
        // the application's world, apart from the page, which reads the
        // document's laid-out size and the view's inner area without its
        // scroll bars.
        // Shared with the callback, which may come after a wait that gave up.
        struct Answer
        {
            bool done = false;
            std::optional<PageExtent> extent;
        };
        const auto answer = std::make_shared<Answer>();
        m_view.page()->runJavaScript(
            QStringLiteral("(function() { const d = document.documentElement;"
                           " return [d.scrollHeight, d.scrollWidth, d.clientHeight, d.clientWidth]; })()"),
            QWebEngineScript::ApplicationWorld, [answer](const QVariant &result) {
                const QVariantList numbers = result.toList();
                if (numbers.size() == 4)
                    answer->extent = PageExtent{numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(),
                                                numbers.at(3).toInt()};
                answer->done = true;
            });
        if (!QTest::qWaitFor([&] { return answer->done; }, 20000))
            return std::nullopt;
        return answer->extent;
    }

private:
    QuestionView m_view;
};

// A page of the package that does not fit, or cannot be shown at all.
struct TallPage
{
    QString place;
    std::optional<PageExtent> extent;

    QString toString() const
    {
        if (!extent)
            return place + QStringLiteral(": the page could not be shown");
        QString text = place + QStringLiteral(": needs %1 px, the view shows %2")
                                   .arg(extent->contentHeight)
                                   .arg(extent->viewHeight);
        if (extent->overHeight() > 0)
            text += QStringLiteral(": %1 px too tall").arg(extent->overHeight());
        if (extent->overWidth() > 0)
            text += QStringLiteral(": %1 px too wide").arg(extent->overWidth());
        return text;
    }
};

struct PackageRun
{
    int pages = 0;
    QSize viewSize; // with its frame
    QList<TallPage> tallPages;
    QStringList problems; // the package itself cannot be read
};

// Every page of every paper of every subject, in the order a pupil meets them.
PackageRun measurePackage(const QString &folder, PageMeasure &measure)
{
    PackageRun run;
    run.viewSize = measure.view().size();
    const CoursePackage package = CoursePackage::fromFolder(folder);
    QTemporaryDir dataDir;
    const CourseModel course = CourseModel::load(package);
    if (course.presentSubjects().isEmpty()) {
        run.problems.append(folder + QStringLiteral(": no course descriptor with a subject"));
        return run;
    }
    QuestionPageFiles files(package, dataDir.path());
    for (int subject : course.presentSubjects()) {
        const SubjectInfo &info = course.subject(subject);
        for (int index = 1; index <= info.paperCount; ++index) {
            const QString paperId = QString::number(PaperNumbering::paperId(index));
            const PaperDefinition paper = ReadPaperDefinition(package, subject, paperId);
            if (!paper.isComplete()) {
                run.problems.append(QStringLiteral("%1 paper %2: %3").arg(info.name, paperId, paper.problem()));
                continue;
            }
            const int topic = PaperNumbering::topicOfPaperIndex(index);
            for (int page = 1; page <= paper.pageCount(); ++page) {
                const QString pageId = paper.pageIds.at(page - 1);
                const QString place = QStringLiteral("%1 paper %2 (paper%3.txt, topic %4 \"%5\"), page %6 of %7 [%8]")
                                          .arg(info.name)
                                          .arg(index)
                                          .arg(index, 2, 10, QLatin1Char('0'))
                                          .arg(topic)
                                          .arg(info.topicNames.value(topic - 1))
                                          .arg(page)
                                          .arg(paper.pageCount())
                                          .arg(pageId);
                ++run.pages;
                const QString path = files.ShowQuestionPage(pageId);
                const std::optional<PageExtent> extent =
                    path.isEmpty() ? std::nullopt : measure.measure(path);
                if (!extent || !extent->fits())
                    run.tallPages.append({place, extent});
            }
        }
    }
    files.clear();
    return run;
}

// A page whose body is one block of the given height, nothing around it.
QByteArray blockPage(int height)
{
    return "MIME-Version: 1.0\r\n"
           "Content-Type: multipart/related; boundary=\"----=_part\"; type=\"text/html\"\r\n"
           "\r\n"
           "------=_part\r\n"
           "Content-Type: text/html; charset=utf-8\r\n"
           "Content-Location: https://quorvale.invalid/page.html\r\n"
           "\r\n"
           "<!DOCTYPE html><html><head><style>body { margin: 0 } div { height: "
        + QByteArray::number(height)
        + "px; background: #8fb8e8 }</style></head><body><div></div></body></html>\r\n"
          "------=_part--\r\n";
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A course of one subject and topic whose first paper has a short page and a
// page of twenty questions, each a paragraph long.
bool writeTinyCourse(const QString &folder)
{
    QByteArray longPage = "=== page\ninstruction: Answer every question.\n";
    for (int i = 1; i <= 20; ++i)
        longPage += "blank: A farmer has " + QByteArray::number(i)
                    + " fields and plants forty apple trees in each of them, in rows of eight. How many"
                      " apple trees does the farmer plant in all? | "
                    + QByteArray::number(40 * i) + " | N | 1\n";
    const auto shortPage = [](int paper) -> QByteArray {
        return "level: " + QByteArray::number(paper) + "\n=== page\nkind: N\nmarks: 1\nquestion: What is "
               + QByteArray::number(paper) + " + 2?\nanswer: " + QByteArray::number(paper + 2) + "\n";
    };
    QDir(folder).mkpath(QStringLiteral("maths"));
    bool written = writeFile(folder + QStringLiteral("/course.txt"),
                             "name: Tiny Course\ncode: TC\nsubject: Maths\nfolder: maths\ntopic: Numbers\n")
                   && writeFile(folder + QStringLiteral("/maths/paper01.txt"), shortPage(1) + longPage);
    for (int paper = 2; paper <= 5; ++paper)
        written = written && writeFile(folder + QStringLiteral("/maths/paper0%1.txt").arg(paper), shortPage(paper));
    return written;
}

} // namespace

class TestPageHeights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void measuresContentAgainstTheView_data();
    void measuresContentAgainstTheView();
    void listsTheCoursePageThatIsTooTall();
    void everyPageFitsTheDefaultView();

private:
    std::unique_ptr<PageMeasure> m_measure;
    QTemporaryDir m_dir;
    int m_innerHeight = 0;
};

void TestPageHeights::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_measure = std::make_unique<PageMeasure>(defaultViewSize());
    QVERIFY(m_measure->isReady());
    const QString path = m_dir.filePath(QStringLiteral("temppaper1.mht"));
    QVERIFY(writeFile(path, blockPage(10)));
    const std::optional<PageExtent> empty = m_measure->measure(path);
    QVERIFY(empty);
    // The inner area is the view less its frame of two pixels on each side.
    QCOMPARE(QSize(empty->viewWidth, empty->viewHeight), defaultViewSize() - QSize(4, 4));
    m_innerHeight = empty->viewHeight;
}

void TestPageHeights::measuresContentAgainstTheView_data()
{
    QTest::addColumn<int>("extra");
    QTest::newRow("short") << -200;
    QTest::newRow("exactly the view") << 0;
    QTest::newRow("one pixel too tall") << 1;
    QTest::newRow("far too tall") << 700;
}

void TestPageHeights::measuresContentAgainstTheView()
{
    QFETCH(int, extra);
    const int height = m_innerHeight + extra;
    const QString path = m_dir.filePath(QStringLiteral("temppaper%1.mht").arg(height));
    QVERIFY(writeFile(path, blockPage(height)));
    const std::optional<PageExtent> extent = m_measure->measure(path);
    QVERIFY(extent);
    QCOMPARE(extent->viewHeight, m_innerHeight);
    QCOMPARE(extent->contentHeight, std::max(height, m_innerHeight));
    QCOMPARE(extent->fits(), extra <= 0);
    if (extra > 0) {
        // The engine's own account of the page, without any script, agrees:
        // the page scrolls by exactly the overflow.
        QTRY_COMPARE(m_measure->view().page()->contentsSize().toSize().height(), height);
        QCOMPARE(extent->overHeight(), extra);
    }
}

// A page the course tool builds, with the course's style sheet, too tall on
// purpose, is listed by its place; the short page beside it is not.
void TestPageHeights::listsTheCoursePageThatIsTooTall()
{
    const QString source = m_dir.filePath(QStringLiteral("source"));
    const QString package = m_dir.filePath(QStringLiteral("package"));
    QVERIFY(writeTinyCourse(source));
    QStringList errors;
    const std::optional<CourseSource> course = CourseSource::read(source, &errors);
    QVERIFY2(course, qPrintable(errors.join(u'\n')));
    QString error;
    QVERIFY2(PackageBuilder::writePackage(PackageBuilder::courseResources(*course), package, &error), qPrintable(error));

    const PackageRun run = measurePackage(package, *m_measure);
    QCOMPARE(run.problems, QStringList());
    QCOMPARE(run.pages, 6);
    QCOMPARE(run.tallPages.size(), 1);
    const TallPage &tall = run.tallPages.constFirst();
    QCOMPARE(tall.place, QStringLiteral("Maths paper 1 (paper01.txt, topic 1 \"Numbers\"), page 2 of 2 [15002]"));
    QVERIFY(tall.extent);
    QVERIFY2(tall.extent->overHeight() > 500, qPrintable(tall.toString()));
}

void TestPageHeights::everyPageFitsTheDefaultView()
{
    QElapsedTimer timer;
    timer.start();
    const PackageRun run = measurePackage(packageFolder, *m_measure);
    QTextStream out(stdout);
    for (const TallPage &page : run.tallPages)
        out << page.toString() << '\n';
    out << QStringLiteral("%1 of %2 pages of %3 do not fit the question view's %4 x %5 pixels (measured in %6 s)\n")
               .arg(run.tallPages.size())
               .arg(run.pages)
               .arg(packageFolder)
               .arg(run.viewSize.width())
               .arg(run.viewSize.height())
               .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1);
    out.flush();
    QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join(u'\n')));
    QVERIFY(run.pages > 0);
    QVERIFY2(run.tallPages.isEmpty(), qPrintable(QStringLiteral("%1 pages do not fit").arg(run.tallPages.size())));
}

// "--package DIR" checks that package instead of the one the build made; every
// other argument is the test runner's.
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const qsizetype option = arguments.indexOf(QStringLiteral("--package"));
    if (option > 0) {
        if (option + 1 >= arguments.size()) {
            QTextStream(stderr) << "usage: " << arguments.constFirst() << " [--package DIR] [test options]\n";
            return 2;
        }
        packageFolder = arguments.at(option + 1);
        arguments.remove(option, 2);
    }
    QApplication app(argc, argv);
    TestPageHeights test;
    return QTest::qExec(&test, arguments);
}

#include "tst_pageheights.moc"
