/*
 * Drives the AnswerSheet widget as a pupil would, handing it pages of SheetRow values through
 * showRows, then checks what it shows: which row frames, labels, boxes and marks are visible,
 * their pixel geometry, what pageAnswers reads back, focus movement, scrolling, the painted focus
 * ring and what a screen reader is told. Each showRows call replaces the whole page, and the sheet
 * keeps the same AnswerBox objects from one page to the next. The sheet is built as FirstAttempt
 * or SecondAttempt, which changes the object names of its mark views and how tightly rows stack.
 * Focus tests wait for the window to become active before moving focus.
 */
#include "practice/answerbox.h"
#include "practice/answersheet.h"
#include "practice/resultmarkview.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

// Both types are registered so they can be columns in the QTest data tables.
Q_DECLARE_METATYPE(AnswerSheet::Variant)
Q_DECLARE_METATYPE(SheetRow)

namespace {

// Q rows get maxLength 1 so only one character fits, other kinds 0, which in these tests lets a
// whole phrase through; only an L row in slot 1 is made tall.
SheetRow editableRow(int slot, const QString &kind = u"T"_qs, const QString &answer = QString())
{
    SheetRow row;
    row.slot = slot;
    row.kind = kind;
    row.answer = answer;
    row.maxLength = kind == u"Q" ? 1 : 0;
    row.tall = slot == 1 && kind == u"L";
    row.editable = true;
    return row;
}

// Builds count editable rows of one kind in slots 1 to count; count 0 gives an empty page.
QList<SheetRow> page(int count, const QString &kind = u"T"_qs)
{
    QList<SheetRow> rows;
    for (int slot = 1; slot <= count; ++slot)
        rows.append(editableRow(slot, kind));
    return rows;
}

// Types into a row the way a pupil does.
void type(AnswerSheet &sheet, int row, const QString &text)
{
    QWidget *editor = sheet.answerBox(row)->editor();
    editor->setFocus();
    QTest::keyClicks(editor, text);
}

} // namespace

// Each slot builds its own sheet, so no state carries over between tests.
class TestAnswerSheet : public QObject
{
    Q_OBJECT

private slots:
    void showsOneRowPerBlank_data();
    void showsOneRowPerBlank();
    void rowsStack_data();
    void rowsStack();
    void aSentenceGetsATallFirstRow();
    void multipleChoiceTakesOneCharacter();
    void lockedRowsRejectTyping();
    void marksAppearOnlyWhenShown();
    void secondAttemptShowsCarriedOverAndExpectedAnswers();
    void instructionSitsBelowTheRows();
    void focusGoesToTheFirstRowOnlyWhenThereIsOne();
    void returnMovesOnAndShiftReturnBreaksALine_data();
    void returnMovesOnAndShiftReturnBreaksALine();
    void theSheetScrollsToTheFocusedBox();
    void aFocusedBoxShowsARing_data();
    void aFocusedBoxShowsARing();
    void boxesAreNamedByTheirRow_data();
    void boxesAreNamedByTheirRow();
};

void TestAnswerSheet::showsOneRowPerBlank_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one blank") << 1;
    QTest::newRow("three blanks") << 3;
    QTest::newRow("twenty blanks") << 20;
    // Zero rows checks that an empty page hides every frame.
    QTest::newRow("none") << 0;
}

void TestAnswerSheet::showsOneRowPerBlank()
{
    QFETCH(int, count);
    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    sheet.resize(sheet.width(), 500);
    sheet.show();
    sheet.showRows(page(count), false);

    QCOMPARE(sheet.rowsShown(), count);
    // All RowCount frames exist whatever the page; they are named Frame1, Frame2 and so on, and
    // only the first count are visible.
    for (int n = 1; n <= AnswerSheet::RowCount; ++n) {
        QCOMPARE(sheet.rowFrame(n)->objectName(), u"Frame%1"_qs.arg(n));
        QCOMPARE(sheet.rowFrame(n)->isVisibleTo(&sheet), n <= count);
    }
    // "(a)" only when there is a "(b)".
    QCOMPARE(sheet.rowLabel(1)->isVisibleTo(&sheet), count >= 2);
    // Labels follow the slot letter, so slot 20's reads "(t)" even when that row is hidden.
    if (count >= 3)
        QCOMPARE(sheet.rowLabel(3)->text(), u"(c)"_qs);
    QCOMPARE(sheet.rowLabel(20)->text(), u"(t)"_qs);
    // pageAnswers holds one entry per shown row and none for hidden ones.
    QCOMPARE(sheet.pageAnswers().size(), count);
}

void TestAnswerSheet::rowsStack_data()
{
    QTest::addColumn<AnswerSheet::Variant>("variant");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("gap");

    const auto first = AnswerSheet::Variant::FirstAttempt;
    const auto second = AnswerSheet::Variant::SecondAttempt;
    // Frames are 25 pixels high and the first starts at y 3. Up to 15 rows leave 7 pixels between
    // frames; at 16 the first attempt overlaps each frame with the one above by a pixel and the
    // second attempt packs them edge to edge, so frame n starts at 3 + 24(n-1) or 3 + 25(n-1).
    QTest::newRow("15 blanks spread out") << first << 15 << 7;
    QTest::newRow("16 blanks overlap a little") << first << 16 << -1;
    QTest::newRow("second attempt, 15 blanks") << second << 15 << 7;
    QTest::newRow("second attempt, 16 blanks touch") << second << 16 << 0;
}

void TestAnswerSheet::rowsStack()
{
    QFETCH(AnswerSheet::Variant, variant);
    QFETCH(int, count);
    QFETCH(int, gap);

    AnswerSheet sheet(variant);
    sheet.showRows(page(count), false);
    QCOMPARE(sheet.rowFrame(1)->y(), 3);
    for (int n = 2; n <= count; ++n) {
        const QRect above = sheet.rowFrame(n - 1)->geometry();
        // y() + height() is the first pixel below the frame, one past bottom(), so a gap of 0
        // means touching and -1 a one-pixel overlap.
        QCOMPARE(sheet.rowFrame(n)->y(), above.y() + above.height() + gap);
        QCOMPARE(sheet.rowFrame(n)->height(), 25);
    }
}

void TestAnswerSheet::aSentenceGetsATallFirstRow()
{
    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    sheet.show();
    sheet.showRows({editableRow(1, u"L"_qs, u"The cat"_qs)}, false);
    AnswerBox *box = sheet.answerBox(1);
    QVERIFY(box->isTall());
    // A tall first row grows its frame to 140 and its box to 198 by 67, and the result mark sits 7
    // pixels right of the box, at x 229.
    QCOMPARE(sheet.rowFrame(1)->height(), 140);
    QCOMPARE(box->geometry(), QRect(24, 3, 198, 67));
    QCOMPARE(sheet.resultMark(1)->x(), 24 + 198 + 7);
    QVERIFY(qobject_cast<QPlainTextEdit *>(box->editor()));

    // The next page's first row is a word again.
    sheet.showRows({editableRow(1, u"T"_qs, u"took"_qs), editableRow(2)}, false);
    // The same box object switches back to a one-line row: not tall, a QLineEdit editor, 105 by
    // 17, with the mark at 24 + 105 + 7 = 136. Row 2 got no answer and reads back as a null
    // string.
    QVERIFY(!box->isTall());
    QVERIFY(qobject_cast<QLineEdit *>(box->editor()));
    QCOMPARE(sheet.rowFrame(1)->height(), 25);
    QCOMPARE(box->geometry(), QRect(24, 3, 105, 17));
    QCOMPARE(sheet.resultMark(1)->x(), 136);
    QCOMPARE(sheet.pageAnswers(), (QStringList{u"took"_qs, QString()}));
}

void TestAnswerSheet::multipleChoiceTakesOneCharacter()
{
    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    sheet.show();
    sheet.showRows({editableRow(1, u"Q"_qs), editableRow(2, u"T"_qs)}, false);
    // The Q box keeps only the first typed character, while the T box takes the whole phrase.
    type(sheet, 1, u"23"_qs);
    type(sheet, 2, u"twenty three"_qs);
    QCOMPARE(sheet.pageAnswers(), (QStringList{u"2"_qs, u"twenty three"_qs}));

    // A longer answer already stored is shown whole, not cut.
    sheet.showRows({editableRow(1, u"Q"_qs, u"12"_qs)}, false);
    QCOMPARE(sheet.pageAnswers(), QStringList{u"12"_qs});
}

void TestAnswerSheet::lockedRowsRejectTyping()
{
    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    sheet.show();
    // Locked rows stay read-only in both the one-line and the tall editor: the typed x never
    // reaches pageAnswers.
    SheetRow locked = editableRow(1, u"T"_qs, u"took"_qs);
    locked.editable = false;
    SheetRow tallLocked = editableRow(1, u"L"_qs, u"A sentence."_qs);
    tallLocked.editable = false;

    sheet.showRows({locked}, false);
    type(sheet, 1, u"x"_qs);
    QCOMPARE(sheet.pageAnswers(), QStringList{u"took"_qs});
    sheet.showRows({tallLocked}, false);
    type(sheet, 1, u"x"_qs);
    QCOMPARE(sheet.pageAnswers(), QStringList{u"A sentence."_qs});
}

void TestAnswerSheet::marksAppearOnlyWhenShown()
{
    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    sheet.show();
    SheetRow right = editableRow(1);
    right.firstMark = ResultMark::Right;
    SheetRow wrong = editableRow(2);
    wrong.firstMark = ResultMark::Wrong;

    // A mark set on a row stays hidden until its Shown flag is set, and the model answer stays
    // hidden too.
    sheet.showRows({right, wrong}, false);
    QVERIFY(!sheet.resultMark(1)->isVisibleTo(&sheet));
    QVERIFY(!sheet.modelAnswer(2)->isVisibleTo(&sheet));

    right.firstMarkShown = wrong.firstMarkShown = true;
    sheet.showRows({right, wrong}, false);
    QVERIFY(sheet.resultMark(1)->isVisibleTo(&sheet));
    // In the first attempt the result mark view is the one named FR1, and its accessible name
    // gives the mark in words.
    QCOMPARE(sheet.resultMark(1)->objectName(), u"FR1"_qs);
    QCOMPARE(sheet.resultMark(1)->mark(), ResultMark::Right);
    QCOMPARE(sheet.resultMark(2)->mark(), ResultMark::Wrong);
    QCOMPARE(sheet.resultMark(2)->accessibleName(), u"Wrong"_qs);
    // A shown Wrong mark alone does not reveal the model answer; that needs modelAnswerShown.
    QVERIFY(!sheet.modelAnswer(2)->isVisibleTo(&sheet));
}

void TestAnswerSheet::secondAttemptShowsCarriedOverAndExpectedAnswers()
{
    AnswerSheet sheet(AnswerSheet::Variant::SecondAttempt);
    sheet.show();

    // Open: the carried-over row is tinted and locked with its first tick
    // beside the box; the other row is white and free.
    SheetRow carried = editableRow(1, u"N"_qs, u"3.85"_qs);
    carried.editable = false;
    carried.tinted = true;
    carried.firstMark = ResultMark::Right;
    carried.firstMarkShown = true;
    SheetRow open = editableRow(2, u"N"_qs, u"150"_qs);
    open.firstMark = ResultMark::Wrong;
    sheet.showRows({carried, open}, false);

    QVERIFY(sheet.answerBox(1)->isTinted() && sheet.answerBox(1)->isReadOnly());
    QVERIFY(!sheet.answerBox(2)->isTinted() && !sheet.answerBox(2)->isReadOnly());
    // The carried-over row's first tick is the FR1 view, 7 pixels right of a 105-pixel box; the
    // second-attempt result view is SR1 and stays hidden until a second mark is shown. The open
    // row's first mark is hidden because its firstMarkShown is false.
    QCOMPARE(sheet.firstMark(1)->objectName(), u"FR1"_qs);
    QVERIFY(sheet.firstMark(1)->isVisibleTo(&sheet));
    QCOMPARE(sheet.firstMark(1)->x(), 24 + 105 + 7);
    QVERIFY(!sheet.firstMark(2)->isVisibleTo(&sheet));
    QCOMPARE(sheet.resultMark(1)->objectName(), u"SR1"_qs);
    QVERIFY(!sheet.resultMark(1)->isVisibleTo(&sheet));

    // Marked: the second marks, and the expected answer beside the wrong one.
    carried.firstMarkShown = false;
    // Hiding the first mark and showing the second swaps which view is visible beside the box.
    carried.secondMark = ResultMark::Right;
    carried.secondMarkShown = true;
    open.editable = false;
    open.secondMark = ResultMark::Wrong;
    open.secondMarkShown = true;
    open.modelAnswer = u"145"_qs;
    open.modelAnswerShown = true;
    sheet.showRows({carried, open}, false);

    QVERIFY(!sheet.firstMark(1)->isVisibleTo(&sheet));
    QVERIFY(sheet.resultMark(1)->isVisibleTo(&sheet));
    QCOMPARE(sheet.resultMark(2)->mark(), ResultMark::Wrong);
    // The second mark sits where the first did, at 24 + 105 + 7 = 136.
    QCOMPARE(sheet.resultMark(2)->x(), 136);
    QVERIFY(!sheet.modelAnswer(1)->isVisibleTo(&sheet));
    QVERIFY(sheet.modelAnswer(2)->isVisibleTo(&sheet));
    QCOMPARE(sheet.modelAnswer(2)->text(), u"145"_qs);
    QCOMPARE(sheet.modelAnswer(2)->objectName(), u"M2"_qs);
    // Tinting follows the tinted flag, not editability: row 2 is now locked yet stays white.
    QVERIFY(sheet.answerBox(1)->isTinted());
    QVERIFY(!sheet.answerBox(2)->isTinted());
}

void TestAnswerSheet::instructionSitsBelowTheRows()
{
    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    QPixmap picture(237, 85);
    picture.fill(Qt::gray);
    sheet.setInstructionPicture(picture);
    sheet.resize(sheet.width(), 400);
    sheet.show();

    // The second argument of showRows decides whether the instruction picture shows.
    sheet.showRows(page(2, u"F"_qs), true);
    QVERIFY(sheet.instruction()->isVisibleTo(&sheet));
    // The instruction keeps the picture's 85-pixel height and sits at the foot of the sheet:
    // bottom() is 399, the last pixel row of a 400-high sheet.
    QCOMPARE(sheet.instruction()->geometry().bottom(), 399);
    QCOMPARE(sheet.instruction()->height(), 85);
    sheet.showRows(page(2), false);
    QVERIFY(!sheet.instruction()->isVisibleTo(&sheet));
}

void TestAnswerSheet::focusGoesToTheFirstRowOnlyWhenThereIsOne()
{
    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    sheet.show();
    // Keyboard focus only moves into an active window, so the test waits for activation before
    // asking for focus.
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    sheet.showRows({}, false);
    // focusFirstRow reports false on an empty page and true once it has focused row 1's editor.
    QVERIFY(!sheet.focusFirstRow());
    sheet.showRows(page(2), false);
    QVERIFY(sheet.focusFirstRow());
    QCOMPARE(QApplication::focusWidget(), sheet.answerBox(1)->editor());
}

void TestAnswerSheet::returnMovesOnAndShiftReturnBreaksALine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("focusedRow"); // 0: the sheet said it left its last row

    const auto none = Qt::KeyboardModifiers();
    // Return, keypad Enter and Shift+Return all move a one-line box on. In a tall sentence box
    // Return and Ctrl+Return move on without a break and only Shift+Return adds a line, unless the
    // row is locked. On the last row Return emits leftLastRow instead.
    QTest::newRow("word: Return goes to the next box")
        << u"T"_qs << false << 2 << int(Qt::Key_Return) << none << u"The cat"_qs << 2;
    QTest::newRow("word: Enter on the keypad too")
        << u"T"_qs << false << 2 << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << u"The cat"_qs
        << 2;
    QTest::newRow("word: Shift+Return goes on as well")
        << u"T"_qs << false << 2 << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"The cat"_qs
        << 2;
    QTest::newRow("sentence: Return goes on, no line break")
        << u"L"_qs << false << 2 << int(Qt::Key_Return) << none << u"The cat"_qs << 2;
    QTest::newRow("sentence: Ctrl+Return goes on too")
        << u"L"_qs << false << 2 << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << u"The cat"_qs << 2;
    QTest::newRow("sentence: Shift+Return starts a line")
        << u"L"_qs << false << 2 << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << u"The cat\nsat."_qs << 1;
    QTest::newRow("locked sentence: Shift+Return adds nothing")
        << u"L"_qs << true << 2 << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"The cat"_qs
        << 1;
    QTest::newRow("last box: Return leaves the sheet")
        << u"T"_qs << false << 1 << int(Qt::Key_Return) << none << u"The cat"_qs << 0;
}

// "The cat" is in the first box; the key is pressed, then "sat." typed
// wherever the focus went.
void TestAnswerSheet::returnMovesOnAndShiftReturnBreaksALine()
{
    QFETCH(QString, kind);
    QFETCH(bool, locked);
    QFETCH(int, rows);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, answer);
    QFETCH(int, focusedRow);

    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    sheet.resize(sheet.width(), 400);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    SheetRow first = editableRow(1, kind, u"The cat"_qs);
    first.editable = !locked;
    QList<SheetRow> page{first};
    if (rows == 2)
        page.append(editableRow(2));
    sheet.showRows(page, false);
    // The spy starts after showRows, so it counts only what the key press causes.
    QSignalSpy left(&sheet, &AnswerSheet::leftLastRow);

    QWidget *editor = sheet.answerBox(1)->editor();
    editor->setFocus();
    // Ctrl+End puts the cursor after "The cat", so a line break or later typing lands at the end
    // of the text.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key(key), modifiers);
    // Row 0 means no box took focus: the signal fired once and the first editor kept focus, so
    // nothing more is typed.
    if (focusedRow == 0) {
        QCOMPARE(left.size(), 1);
        QCOMPARE(QApplication::focusWidget(), editor);
    } else {
        QVERIFY(left.isEmpty());
        QCOMPARE(QApplication::focusWidget(), sheet.answerBox(focusedRow)->editor());
        // Typing "sat." wherever focus went shows where the key sent it: in row 2 it leaves row 1
        // unchanged, after Shift+Return in a tall box it gives "The cat\nsat.", and in a locked
        // box it adds nothing.
        QTest::keyClicks(QApplication::focusWidget(), u"sat."_qs);
    }
    QCOMPARE(sheet.pageAnswers().constFirst(), answer);
}

void TestAnswerSheet::theSheetScrollsToTheFocusedBox()
{
    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    sheet.resize(sheet.width(), 200);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    sheet.showRows(page(20), false);
    // The scroll area takes no focus, so focus moves from box to box without ever landing on it.
    auto *scroll = sheet.findChild<QScrollArea *>();
    QCOMPARE(scroll->focusPolicy(), Qt::NoFocus);

    // A box counts as on screen only when its whole rectangle, mapped into viewport coordinates,
    // lies inside the viewport.
    const auto onScreen = [&sheet, scroll](int row) {
        const QRect box(sheet.answerBox(row)->mapTo(scroll->viewport(), QPoint(0, 0)), sheet.answerBox(row)->size());
        return scroll->viewport()->rect().contains(box);
    };
    // At 200 pixels high the sheet cannot fit 20 rows, so row 20 starts out of view.
    QVERIFY(onScreen(1) && !onScreen(20));
    // Return after Return down to the last row, then Shift+Tab back up.
    sheet.focusFirstRow();
    // 19 presses of Return take focus from row 1 to row 20.
    for (int row = 1; row < 20; ++row)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), sheet.answerBox(20)->editor());
    QVERIFY(onScreen(20));
    // The backtab reason stands for Shift+Tab arriving at row 1, which has to scroll the sheet
    // back up.
    sheet.answerBox(1)->editor()->setFocus(Qt::BacktabFocusReason);
    QVERIFY(onScreen(1));
}

void TestAnswerSheet::aFocusedBoxShowsARing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("tinted");

    QTest::newRow("word") << u"T"_qs << false;
    QTest::newRow("sentence") << u"L"_qs << false;
    QTest::newRow("carried over, tinted") << u"T"_qs << true;
}

// WCAG asks a focus ring to stand out 3:1 from what it sits on: the box's
// own background inside and the white sheet outside.
void TestAnswerSheet::aFocusedBoxShowsARing()
{
    QFETCH(QString, kind);
    QFETCH(bool, tinted);

    // WCAG relative luminance: each sRGB channel is linearised, then weighted by 0.2126, 0.7152
    // and 0.0722.
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    // The lighter luminance goes on top, so the ratio runs from 1 for equal colours to 21 for
    // white against black, (1 + 0.05) / (0 + 0.05).
    const auto contrast = [&luminance](const QColor &a, const QColor &b) {
        const qreal la = luminance(a), lb = luminance(b);
        return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
    };

    AnswerSheet sheet(AnswerSheet::Variant::FirstAttempt);
    sheet.resize(sheet.width(), 300);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    SheetRow row = editableRow(1, kind);
    row.tinted = tinted;
    sheet.showRows({row, editableRow(2)}, false);
    AnswerBox *box = sheet.answerBox(1);
    // corner is the box's top-left in sheet coordinates, used to sample pixels of the grabbed
    // images.
    const QPoint corner = box->mapTo(&sheet, QPoint(0, 0));

    const QImage unfocused = sheet.grab().toImage();
    // Unfocused, the pixel 6 down the box's left edge is the plain border colour; once focused,
    // that pixel and the one to its right are the ring colour, so the ring is at least two pixels
    // wide.
    QCOMPARE(unfocused.pixelColor(corner + QPoint(0, 6)), AnswerBox::borderColour());
    box->editor()->setFocus();
    // Focus arrives through events, so QTRY_VERIFY keeps processing events until the editor has
    // it, before the sheet is grabbed.
    QTRY_VERIFY(box->editor()->hasFocus());
    const QImage focused = sheet.grab().toImage();
    const QColor ring = focused.pixelColor(corner + QPoint(0, 6));
    QCOMPARE(ring, AnswerBox::focusRingColour());
    QCOMPARE(focused.pixelColor(corner + QPoint(1, 6)), ring);
    // Inside is sampled at (3, 3) within the ring, outside two pixels left of the box, which must
    // be the white sheet.
    const QColor inside = focused.pixelColor(corner + QPoint(3, 3));
    const QColor outside = focused.pixelColor(corner + QPoint(-2, 6));
    QCOMPARE(outside, QColor(Qt::white));
    // The measured ratio is printed if the check fails.
    QVERIFY2(contrast(ring, inside) >= 3.0, qPrintable(QString::number(contrast(ring, inside))));
    QVERIFY2(contrast(ring, outside) >= 3.0, qPrintable(QString::number(contrast(ring, outside))));
}

void TestAnswerSheet::boxesAreNamedByTheirRow_data()
{
    QTest::addColumn<AnswerSheet::Variant>("variant");
    QTest::addColumn<SheetRow>("row");
    QTest::addColumn<QString>("description");

    const auto first = AnswerSheet::Variant::FirstAttempt;
    const auto second = AnswerSheet::Variant::SecondAttempt;
    // Row 2 in four states: open, locked with a shown Right first mark, the same carried over and
    // tinted in a second attempt, and locked with a shown Wrong second mark and model answer 145.
    SheetRow open = editableRow(2, u"T"_qs);
    SheetRow right = editableRow(2, u"T"_qs, u"took"_qs);
    right.editable = false;
    right.firstMark = ResultMark::Right;
    right.firstMarkShown = true;
    SheetRow carried = right;
    carried.tinted = true;
    SheetRow wrongAgain = editableRow(2, u"N"_qs, u"150"_qs);
    wrongAgain.editable = false;
    wrongAgain.secondMark = ResultMark::Wrong;
    wrongAgain.secondMarkShown = true;
    wrongAgain.modelAnswer = u"145"_qs;
    wrongAgain.modelAnswerShown = true;

    QTest::newRow("open") << first << open << u"Enter your answer"_qs;
    QTest::newRow("marked right") << first << right << u"Right"_qs;
    QTest::newRow("carried over") << second << carried << u"Right the first time, carried over"_qs;
    QTest::newRow("wrong again, with the expected answer")
        << second << wrongAgain << u"Wrong, expected answer: 145"_qs;
}

// A screen reader hears the box's row and what the box holds; the result
// marks, which take no focus, are told with the box.
void TestAnswerSheet::boxesAreNamedByTheirRow()
{
    QFETCH(AnswerSheet::Variant, variant);
    QFETCH(SheetRow, row);
    QFETCH(QString, description);

    AnswerSheet sheet(variant);
    // Row 2 follows an ordinary row 1, so the description is checked for slot b.
    sheet.showRows({editableRow(1), row}, false);
    // Every box, hidden rows included, is editable text named by its letter: n = 1 gives "Answer
    // (a)", n = 2 "Answer (b)".
    for (int n = 1; n <= AnswerSheet::RowCount; ++n) {
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(sheet.answerBox(n)->editor());
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), u"Answer (%1)"_qs.arg(QChar(u'a' + n - 1)));
    }
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(sheet.answerBox(2)->editor());
    // The description carries the row's state and marks, and the read-only state follows the
    // editable flag.
    QCOMPARE(box->text(QAccessible::Description), description);
    QCOMPARE(box->state().readOnly, !row.editable);
    QCOMPARE(QAccessible::queryAccessibleInterface(sheet.modelAnswer(2))->text(QAccessible::Name),
             u"Expected answer (b)"_qs);
    // The mark is read from the result view once a second mark is shown, otherwise from the
    // first-mark view; its name is Right, Wrong or empty.
    ResultMarkView *markView = row.secondMarkShown ? sheet.resultMark(2) : sheet.firstMark(2);
    QAccessibleInterface *mark = QAccessible::queryAccessibleInterface(markView);
    QCOMPARE(mark->role(), QAccessible::StaticText);
    const ResultMark shown = row.secondMarkShown ? row.secondMark : row.firstMark;
    QCOMPARE(mark->text(QAccessible::Name),
             shown == ResultMark::Right ? u"Right"_qs : shown == ResultMark::Wrong ? u"Wrong"_qs : QString());
}

// QTEST_MAIN creates a QApplication, which the widgets, focus handling and grabbing need.
QTEST_MAIN(TestAnswerSheet)
#include "tst_answersheet.moc"
