/*
 * Checks PracticeLayout's geometry without any widgets. compute takes the window size, whether the
 * answer sheet is shown, the handle width and, optionally, the widths of the status panels. It
 * returns a rectangle for each part, and the tests rebuild each one from the fixed borders and
 * strips. Status panels run left to right and wrap into rows of 25 under the question page.
 * openingGeometry places the 800 by 600 window inside a screen's available area.
 */
#include "practice/practicelayout.h"

#include <QTest>

class TestPracticeLayout : public QObject
{
    Q_OBJECT

private slots:
    void sheetAndQuestionShareTheWidth_data();
    void sheetAndQuestionShareTheWidth();
    void aHiddenSheetGivesItsWidthToTheQuestion();
    void toolbarKeepsBackAndNextAtTheRight();
    void statusPanelsFlowIntoRows_data();
    void statusPanelsFlowIntoRows();
    void nothingGoesNegative_data();
    void nothingGoesNegative();
    void opensWithinTheScreen_data();
    void opensWithinTheScreen();
};

// Each rectangle below is checked as an expression of the size and the handle, so the rows only
// choose which sizes are tried.
void TestPracticeLayout::sheetAndQuestionShareTheWidth_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("handle");

    QTest::newRow("opening size") << QSize(800, 600) << 7;
    QTest::newRow("smallest") << PracticeLayout::minimumSize() << 7;
    QTest::newRow("maximised") << QSize(1920, 1050) << 7;
    QTest::newRow("second attempt's wider handle") << QSize(800, 600) << 8;
}

void TestPracticeLayout::sheetAndQuestionShareTheWidth()
{
    QFETCH(QSize, size);
    QFETCH(int, handle);
    // No panel widths are given, so compute uses its own.
    const PracticeLayout layout = PracticeLayout::compute(size, true, handle);

    // Borders of 4 on three sides, a 28 title bar and a 51 toolbar strip.
    QCOMPARE(layout.toolStrip, QRect(4, 28, size.width() - 8, 51));
    // At 800 by 600 with a handle of 7, the sheet starts at 800-4-273 = 523 and runs 517 down from
    // 79. The handle sits at 516. The question gets 800-8-273-7 = 512 by 600-79-25-4 = 492, which
    // leaves the status strip at 571.
    QCOMPARE(layout.sheet, QRect(size.width() - 4 - 273, 79, 273, size.height() - 83));
    QCOMPARE(layout.handle, QRect(layout.sheet.x() - handle, 79, handle, size.height() - 83));
    QCOMPARE(layout.question, QRect(4, 79, size.width() - 8 - 273 - handle, size.height() - 79 - 25 - 4));
    QCOMPARE(layout.statusStrip, QRect(4, size.height() - 29, layout.question.width(), 25));
    QCOMPARE(layout.questionTitle, QRect(8, 84, layout.question.width() - 24, 25));
    // The grip is an 8 by 8 square that starts 10 in from the right and bottom edges.
    QCOMPARE(layout.sizeGrip, QRect(size.width() - 10, size.height() - 10, 8, 8));
    // Like the tool buttons, the score box has a y of 4. At a width of 800 it starts at 527 and is
    // 117 wide.
    QCOMPARE(layout.paperSum, QRect(size.width() - 273, 4, 117, 41));
}

void TestPracticeLayout::aHiddenSheetGivesItsWidthToTheQuestion()
{
    const PracticeLayout layout = PracticeLayout::compute(QSize(800, 600), false, 7);
    // The hidden sheet is pushed past the right edge. The handle stays against the border at 789,
    // and the question takes 785 of the width.
    QVERIFY(layout.sheet.x() >= 800);
    QCOMPARE(layout.handle, QRect(800 - 4 - 7, 79, 7, 517));
    QCOMPARE(layout.question.width(), 800 - 8 - 7);
    QCOMPARE(layout.statusStrip.width(), layout.question.width());
}

void TestPracticeLayout::toolbarKeepsBackAndNextAtTheRight()
{
    const PracticeLayout layout = PracticeLayout::compute(QSize(800, 600), true, 7);
    QCOMPARE(layout.toolButtons.size(), PracticeLayout::ToolButtonCount);
    // The first four buttons start at 8 and step by 52, which is 44 wide plus a gap of 8. Back and
    // Next are counted back from 792 by the same step, so they start at 688 and 740.
    const QList<int> lefts = {8, 60, 112, 164, 792 - 104, 792 - 52};
    for (int i = 0; i < PracticeLayout::ToolButtonCount; ++i)
        QCOMPARE(layout.toolButtons.at(i), QRect(lefts.at(i), 4, 44, 45));
    // The score box sits between Close and Back.
    QVERIFY(layout.paperSum.left() > layout.toolButtons.at(3).right());
    // At 800 the score box spans 527 to 643. Close ends at 207 and Back starts at 688, so the box
    // sits clear of both.
    QVERIFY(layout.paperSum.right() < layout.toolButtons.at(4).left());
}

void TestPracticeLayout::statusPanelsFlowIntoRows_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sheetShown");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<QRect>>("panels");

    // Clock, dates, counts, pages left, marking bars; the second attempt's
    // first panel is twice as wide and it has no dates.
    const QList<int> first{64, 64, 64, 120, 200};
    const QList<int> second{128, 64, 120, 200};
    const QSize smallest = PracticeLayout::minimumSize();
    // The first attempt's widths add up to 512, exactly the question width at 800 by 600, so every
    // panel fits on one row.
    QTest::newRow("opening size: one row")
        << QSize(800, 600) << true << 7 << first
        << QList<QRect>{{0, 0, 64, 25}, {64, 0, 64, 25}, {128, 0, 64, 25}, {192, 0, 120, 25}, {312, 0, 200, 25}};
    // With the strip 200 wide (488 less 8, 273 and 7), the three 64s take 192. Adding 120 would
    // reach 312, so that panel opens a second row, and the 200 after it opens a third.
    QTest::newRow("smallest, while marking: three rows")
        << smallest << true << 7 << first
        << QList<QRect>{{0, 0, 64, 25}, {64, 0, 64, 25}, {128, 0, 64, 25}, {0, 25, 120, 25}, {0, 50, 200, 25}};
    // A handle of 8 leaves a strip of 199. 128 and 64 fill 192 of it, and 120 wraps. The 200 panel
    // is cut to 199 so that it does not overflow.
    QTest::newRow("smallest, second attempt: the bars fit the narrower strip")
        << smallest << true << 8 << second
        << QList<QRect>{{0, 0, 128, 25}, {128, 0, 64, 25}, {0, 25, 120, 25}, {0, 50, 199, 25}};
    QTest::newRow("smallest, marked: the first three only")
        << smallest << true << 7 << first.mid(0, 3) << QList<QRect>{{0, 0, 64, 25}, {64, 0, 64, 25}, {128, 0, 64, 25}};
    // With the sheet hidden the strip is 473 wide. The first row holds 312, and adding 200 would
    // make 512, so the last panel wraps.
    QTest::newRow("smallest, sheet hidden: two rows")
        << smallest << false << 7 << first
        << QList<QRect>{{0, 0, 64, 25}, {64, 0, 64, 25}, {128, 0, 64, 25}, {192, 0, 120, 25}, {0, 25, 200, 25}};
}

void TestPracticeLayout::statusPanelsFlowIntoRows()
{
    QFETCH(QSize, size);
    QFETCH(bool, sheetShown);
    QFETCH(int, handle);
    QFETCH(QList<int>, widths);
    QFETCH(QList<QRect>, panels);

    const PracticeLayout layout = PracticeLayout::compute(size, sheetShown, handle, widths);
    QCOMPARE(layout.statusPanels, panels);
    // The strip holds every row, under the question page and above the bottom border.
    const int rows = panels.constLast().bottom() / 25 + 1;
    QCOMPARE(layout.statusStrip.height(), rows * 25);
    QCOMPARE(layout.statusStrip.top(), layout.question.bottom() + 1);
    // The strip ends on the line just above the bottom border of 4.
    QCOMPARE(layout.statusStrip.bottom(), size.height() - 4 - 1);
    // Panels are placed in the strip's own coordinates.
    for (const QRect &panel : panels)
        QVERIFY(QRect(QPoint(0, 0), layout.statusStrip.size()).contains(panel));
}

void TestPracticeLayout::nothingGoesNegative_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sheetShown");

    // These sizes are smaller than the fixed borders and strips, so every width and height must
    // stop at zero.
    QTest::newRow("minimised") << QSize(0, 0) << true;
    QTest::newRow("narrow") << QSize(120, 90) << true;
    QTest::newRow("narrow, sheet hidden") << QSize(10, 10) << false;
}

void TestPracticeLayout::nothingGoesNegative()
{
    QFETCH(QSize, size);
    QFETCH(bool, sheetShown);
    const PracticeLayout layout = PracticeLayout::compute(size, sheetShown, 7);
    for (const QRect &rect : {layout.toolStrip, layout.question, layout.questionTitle, layout.statusStrip,
                              layout.handle, layout.sheet, layout.sizeGrip, layout.paperSum}) {
        QVERIFY(rect.width() >= 0);
        QVERIFY(rect.height() >= 0);
    }
}

void TestPracticeLayout::opensWithinTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("geometry");

    // The window keeps 33 clear on the right and 67 at the bottom. On a 1920 by 1080 area it
    // starts at 1087, 413.
    QTest::newRow("large screen: towards the bottom right")
        << QRect(0, 0, 1920, 1080) << QRect(1920 - 833, 1080 - 667, 800, 600);
    // The window is placed from the area's right edge, so a panel on the left does not move it.
    QTest::newRow("screen with a panel on the left")
        << QRect(64, 0, 1856, 1080) << QRect(1920 - 833, 1080 - 667, 800, 600);
    // An area 560 high cannot hold 600, so the window takes the whole area.
    QTest::newRow("small screen: on it, shrunk to fit") << QRect(0, 0, 800, 560) << QRect(0, 0, 800, 560);
    // Offsets count from the second screen's own edges, so x is 1920+1280-833 = 2367.
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1920 + 1280 - 833, 1024 - 667, 800, 600);
}

void TestPracticeLayout::opensWithinTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QRect, geometry);
    QCOMPARE(PracticeLayout::openingGeometry(available), geometry);
}

// No QApplication is made, since these tests call only compute, minimumSize and openingGeometry.
QTEST_APPLESS_MAIN(TestPracticeLayout)
#include "tst_practicelayout.moc"
