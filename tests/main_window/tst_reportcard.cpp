/*
 * Opens the report card in a main window built by the course fixture and checks what its labels,
 * accordion bars and trend plot show. Most tests write marks or a trend record into the window's
 * temporary directory before start(). openReport then reaches the report page, and widgets are
 * found by object name under contents. Each data-driven test has a _data method that declares the
 * columns and rows its twin fetches. switchingSectionsComputesNothing shows the figures stay as
 * they were when the report was opened: switching sections keeps them, and only RefreshContents
 * followed by another click on the Report button brings in new marks.
 */
#include "coursefixture.h"

#include "main_window/reportcard.h"
#include "main_window/trendplot.h"
#include "skin/clickablelabel.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QTest>

using namespace CourseFixture;

// The report card on the fixture course: the figures each section shows, the
// accordion of sections, and the trend chart as drawn.
class TestReportCard : public QObject
{
    Q_OBJECT

private slots:
    void overall_data();
    void overall();
    void topicalBars();
    void sections_data();
    void sections();
    void switchingSectionsComputesNothing();
    void trendChart_data();
    void trendChart();
    void trendDrawing();

private:
    // Precondition: a QLabel with this object name exists somewhere under contents, because the
    // result of findChild is dereferenced directly.
    static QString text(Window &w, const QString &name)
    {
        return w.contents->findChild<QLabel *>(name)->text();
    }
    // Tab 1 is selected before toolbar button 2 is clicked. overall() checks that this sequence
    // leaves Body_Report as the current page.
    static void openReport(Window &w)
    {
        w.contents->clickTab(1);
        w.contents->clickToolBar(2);
    }
};

// fse and sse are the two score lists written for subject 1, indexed by paper. expected holds the
// five label texts in the order named beside its column.
void TestReportCard::overall_data()
{
    QTest::addColumn<QStringList>("fse");
    QTest::addColumn<QStringList>("sse");
    QTest::addColumn<QStringList>("expected"); // OScore1, OScore2, PCNum, WT, ST

    // With nothing marked, every figure reads "-" and the count is 0 of the subject's ten papers.
    QTest::newRow("nothing_marked") << QStringList() << QStringList()
                                    << QStringList{"-", "-", "0 / 10", "-", "-"};
    // Papers 1 and 2 give (80 + 70) / 2 = 75%. With only one topic attempted, neither a weakest
    // nor a strongest topic is named.
    QTest::newRow("one_topic_only") << QStringList{"80", "70"} << QStringList()
                                    << QStringList{"75%", "-", "2 / 10", "-", "-"};
    // Topic 2 is the mock examination: it counts, but is never named.
    QTest::newRow("mock_examination_never_named")
        << QStringList{"80", "70", "", "", "", "90"} << QStringList{"", "", "", "", "", "100"}
        << QStringList{"80%", "100%", "3 / 10", "Grammar ", "Grammar "};
    // The average is 72.25, which rounds to one decimal with ties going to the even digit, so it
    // shows 72.2% rather than 72.3%.
    QTest::newRow("average_tie_to_even") << QStringList{"72.2", "72.3"} << QStringList()
                                         << QStringList{"72.2%", "-", "2 / 10", "-", "-"};
}

// Besides the texts, each label's accessible name is checked. "-" is read as "None" and " / " as "
// of ", so "2 / 10" is spoken "2 of 10".
void TestReportCard::overall()
{
    QFETCH(QStringList, fse);
    QFETCH(QStringList, sse);
    QFETCH(QStringList, expected);

    Window w;
    writeMarks(w.dir.path(), 1, fse, sse);
    w.start();
    openReport(w);
    QCOMPARE(w.contents->currentPage()->objectName(), QStringLiteral("Body_Report"));
    const QStringList shown = {text(w, QStringLiteral("OScore1")), text(w, QStringLiteral("OScore2")),
                               text(w, QStringLiteral("PCNum")), text(w, QStringLiteral("WT")),
                               text(w, QStringLiteral("ST"))};
    QCOMPARE(shown, expected);
    // Each value is what a screen reader names the label, "-" read as "None".
    for (const QString name : {"OScore1", "OScore2", "PCNum", "WT", "ST"}) {
        // trimmed() matters because the topic texts end in a space: "Grammar " is expected to be
        // spoken as "Grammar".
        const QString value = text(w, name).trimmed();
        const QString spoken = QAccessible::queryAccessibleInterface(w.contents->findChild<QLabel *>(name))
                                   ->text(QAccessible::Name);
        // value is const and replace() changes the string it is called on, so the replacement is
        // made on a copy.
        QCOMPARE(spoken, value == u"-" ? QStringLiteral("None") : QString(value).replace(u" / "_qs, u" of "_qs));
    }
}

// Topic 1 (Grammar) gets first scores 60 and 90, averaging 75%. Topic 2 is the mock examination
// and has no marks.
void TestReportCard::topicalBars()
{
    Window w;
    writeMarks(w.dir.path(), 1, {"60", "90"});
    w.start();
    openReport(w);

    auto *track = w.contents->findChild<QFrame *>(QStringLiteral("TBack1A"));
    auto *bar = w.contents->findChild<QLabel *>(QStringLiteral("TBar1A"));
    QCOMPARE(text(w, QStringLiteral("TopLab1")), QStringLiteral("Grammar"));
    QCOMPARE(text(w, QStringLiteral("TMark1A")), QStringLiteral("75%"));
    // The bar fills the same share of the track's contents rect as the mark. With a 200-pixel
    // track, a 75% mark gives a bar 150 wide.
    QCOMPARE(bar->width(), qRound(track->contentsRect().width() * 0.75));
    QCOMPARE(bar->height(), track->contentsRect().height());
    // No sse scores were written, so topic 1's B mark is empty and its bar has zero width.
    QCOMPARE(text(w, QStringLiteral("TMark1B")), QString());
    QCOMPARE(w.contents->findChild<QLabel *>(QStringLiteral("TBar1B"))->width(), 0);
    QCOMPARE(text(w, QStringLiteral("TopLab2")), QStringLiteral("Mock Examination"));
    QCOMPARE(text(w, QStringLiteral("TMark2A")), QString());

    // The clicked signal is emitted directly to open section 2. isVisible() is false for any
    // widget inside a hidden parent, so the section must be shown before the hidden checks can
    // prove that rows 3 and 10 are hidden on their own, being beyond the course's two topics.
    w.contents->findChild<ClickableLabel *>(QStringLiteral("lblRCBar2"))->clicked();
    QVERIFY(w.contents->findChild<QWidget *>(QStringLiteral("TBack2A"))->isVisible());
    QVERIFY(!w.contents->findChild<QWidget *>(QStringLiteral("TBack3A"))->isVisible());
    QVERIFY(!w.contents->findChild<QWidget *>(QStringLiteral("TopLab3"))->isVisible());
    QVERIFY(!w.contents->findChild<QWidget *>(QStringLiteral("TBack10B"))->isVisible());
}

// The open section's bar and the bars before it stack from the top. The panel sits under the open
// bar, and the later bars stack at the bottom. For section 1: bar 1 at 0, the panel from 17 to
// 343, and bars 2 and 3 at 377 - 34 = 343 and 377 - 17 = 360.
void TestReportCard::sections_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QList<int>>("barTops");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("panelTop");

    // The card is 377 high, each bar 17.
    QTest::newRow("overall") << 1 << QList<int>{0, 343, 360} << "RC1Summary" << 17;
    // For section 2, bars 1 and 2 sit at 0 and 17, the panel starts at 34, and bar 3 is at the
    // bottom at 360.
    QTest::newRow("topical") << 2 << QList<int>{0, 17, 360} << "RC2Topical" << 34;
    QTest::newRow("trend") << 3 << QList<int>{0, 17, 34} << "RC3Trend" << 51;
}

void TestReportCard::sections()
{
    QFETCH(int, section);
    QFETCH(QList<int>, barTops);
    QFETCH(QString, panel);
    QFETCH(int, panelTop);

    Window w;
    w.start();
    openReport(w);
    // A real mouse press at (5, 5) inside the bar label is used here, not an emitted signal, so
    // the click goes through the label's event handling. txtReportPos then records which section
    // is open.
    QTest::mouseClick(w.contents->findChild<QWidget *>(QStringLiteral("lblRCBar%1").arg(section)), Qt::LeftButton,
                      {}, QPoint(5, 5));
    QCOMPARE(w.contents->txtReportPos(), section);
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(w.contents->findChild<QWidget *>(QStringLiteral("RCBar%1").arg(i))->y(), barTops.at(i - 1));
    for (const QString name : {"RC1Summary", "RC2Topical", "RC3Trend"}) {
        QWidget *sectionPanel = w.contents->findChild<QWidget *>(name);
        QCOMPARE(sectionPanel->isVisible(), name == panel);
    }
    const QWidget *open = w.contents->findChild<QWidget *>(panel);
    // Every open panel is 401 wide and fills what the three bars leave: 377 - 51 = 326 high.
    QCOMPARE(open->geometry(), QRect(0, panelTop, 401, 377 - 3 * 17));
    // A screen reader hears which bar's section is open.
    for (int i = 1; i <= 3; ++i) {
        // Each bar label reports expanded when its section is open and collapsed otherwise, never
        // both.
        const QAccessible::State state =
            QAccessible::queryAccessibleInterface(w.contents->findChild<QWidget *>(QStringLiteral("lblRCBar%1").arg(i)))
                ->state();
        QCOMPARE(bool(state.expanded), i == section);
        QCOMPARE(bool(state.collapsed), i != section);
    }
}

void TestReportCard::switchingSectionsComputesNothing()
{
    Window w;
    writeMarks(w.dir.path(), 1, {"80"});
    w.start();
    openReport(w);
    QCOMPARE(text(w, QStringLiteral("OScore1")), QStringLiteral("80%"));

    // The marks file is overwritten after the report is shown. Opening section 2 and then section
    // 1 must still show the 80% computed when the report opened.
    writeMarks(w.dir.path(), 1, {"40"});
    w.contents->findChild<ClickableLabel *>(QStringLiteral("lblRCBar2"))->clicked();
    w.contents->findChild<ClickableLabel *>(QStringLiteral("lblRCBar1"))->clicked();
    QCOMPARE(text(w, QStringLiteral("OScore1")), QStringLiteral("80%"));

    // Once a closing practice window has refreshed the main window, the
    // Report button shows the new figures.
    w.contents->RefreshContents();
    // Only a click on the Report button after RefreshContents recomputes the figures, turning 80%
    // into 40%.
    w.contents->clickToolBar(2);
    QCOMPARE(text(w, QStringLiteral("OScore1")), QStringLiteral("40%"));
}

// A record is "#TRD#" followed by values, each introduced by '>': "#TRD#>80" yields {80}.
void TestReportCard::trendChart_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("no_paper_marked") << "#TRD#" << QList<double>();
    QTest::newRow("one_entry") << "#TRD#>80" << QList<double>{80};
    QList<double> twentyFive;
    QString record = QStringLiteral("#TRD#");
    // The loop builds 4, 8, …, 100. mid(15) keeps the 16th to 25th values, 64 to 100, which are
    // the ten a ten-paper subject shows.
    for (int i = 1; i <= 25; ++i) {
        record += u'>' + QString::number(i * 4);
        twentyFive.append(i * 4);
    }
    // English has ten papers: a record longer than that shows its last ten.
    QTest::newRow("twenty_five_for_ten_papers_shows_last_ten") << record << twentyFive.mid(15);
}

// The chart always has nine grid lines and one dot per value. The first dot sits one twenty-first
// of the width across, at a height set by its score. In a 210 by 100 area, a score of 80 puts it
// at (10, 20).
void TestReportCard::trendChart()
{
    QFETCH(QString, record);
    QFETCH(QList<double>, values);

    Window w;
    writeTrend(w.dir.path(), 1, record);
    w.start();
    openReport(w);
    auto *plot = w.contents->findChild<TrendPlot *>(QStringLiteral("RC3TrendPlot"));
    QCOMPARE(plot->values(), values);

    const TrendChartGeometry chart = plot->chartGeometry();
    const QSizeF size = plot->plotArea().size();
    QCOMPARE(chart.gridLines.size(), 9);
    QCOMPARE(chart.dots.size(), values.size());
    // An empty record draws no dots, lines or drop lines, so the point checks only run when there
    // are values.
    if (!values.isEmpty()) {
        QCOMPARE(chart.dots.first(), QPointF(size.width() / 21, (100 - values.first()) * size.height() / 100));
        QCOMPARE(chart.lines.first().p1(), QPointF(0, size.height()));
        QCOMPARE(chart.dropLines.first().p2().y(), size.height());
    }
}

void TestReportCard::trendDrawing()
{
    Window w;
    writeTrend(w.dir.path(), 1, QStringLiteral("#TRD#>80"));
    w.start();
    openReport(w);
    // The trend section is opened before grabbing, so the picture is of the plot as it is shown.
    w.contents->findChild<ClickableLabel *>(QStringLiteral("lblRCBar3"))->clicked();
    auto *plot = w.contents->findChild<TrendPlot *>(QStringLiteral("RC3TrendPlot"));
    const QImage image = plot->grab().toImage();
    // The picture is in device pixels; the chart's geometry in the widget's.
    const qreal scale = image.devicePixelRatio();
    // Chart geometry is relative to the plot area, so adding this origin turns it into widget
    // coordinates.
    const QPointF origin = plot->plotArea().topLeft();
    // Looks in the 3 by 3 pixel block around the scaled point, to allow for the point rounding to
    // a pixel beside a one-pixel line.
    const auto colourNear = [&](QPointF point, const QColor &colour) {
        const QPoint centre = (point * scale).toPoint();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (image.pixelColor(centre + QPoint(dx, dy)) == colour)
                    return true;
            }
        }
        return false;
    };
    const QPointF dot = origin + plot->chartGeometry().dots.first();

    // The pixel at the dot's centre must be exactly pure blue.
    QCOMPARE(image.pixelColor((dot * scale).toPoint()), QColor(0, 0, 255));
    // A drop line runs from the dot to the bottom edge.
    QVERIFY(colourNear(QPointF(dot.x(), origin.y() + plot->plotArea().height() - 2), Qt::black));
    // Grid lines to the right of the last point, nothing else there.
    const QLineF grid = plot->chartGeometry().gridLines.at(4);
    // This x lies 5 pixels inside the right edge, well to the right of the single point at width /
    // 21, where only grid lines should be drawn.
    const qreal x = origin.x() + plot->plotArea().width() - 5;
    QVERIFY(colourNear(QPointF(x, origin.y() + grid.y1()), QColor(224, 224, 224)));
    // 5 pixels below that grid line, the pixel must be plain white background.
    QCOMPARE(image.pixelColor((QPointF(x, origin.y() + grid.y1() + 5) * scale).toPoint()), QColor(Qt::white));
}

QTEST_MAIN(TestReportCard)
#include "tst_reportcard.moc"
