/*
 * Checks SkinFrame, which builds a window's border, title bar and title buttons as named child
 * widgets of the window it is given. The static shape() gives the outline as a polygon for a kind
 * and size. relayout() places the pieces and cuts the window's mask for its current size, so each
 * test resizes the window first and relays it out before reading anything. setActiveLook switches
 * the border pictures and the caption colour, and a title button picks its picture from a global
 * pointer position passed to refresh. Every frame draws from one cache over a temporary folder
 * made in initTestCase.
 */
#include "skin/imagebutton.h"
#include "skin/picturebox.h"
#include "skin/picturecache.h"
#include "skin/skinframe.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// The self-drawn frame: the window's outline, where the pieces go, and the
// active and inactive looks.
class TestSkinFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shape_data();
    void shape();
    void mask_data();
    void mask();
    void pieces_data();
    void pieces();
    void looks_data();
    void looks();
    void maximiseButton();
    void longTitle_data();
    void longTitle();

private:
    QTemporaryDir m_dir;
    std::shared_ptr<PictureCache> m_cache;
};

void TestSkinFrame::initTestCase()
{
    // A folder that could not be made stops the run before any cache is built.
    QVERIFY(m_dir.isValid());
    m_cache = std::make_shared<PictureCache>(m_dir.path());
}

void TestSkinFrame::shape_data()
{
    QTest::addColumn<SkinFrame::Kind>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPolygon>("expected");

    // The top edge shared by every kind at width 100 cuts both top corners, then runs straight
    // along y = 0 from x = 5 to x = 95.
    const QList<QPoint> top = {QPoint(0, 5),  QPoint(1, 3),  QPoint(2, 2),  QPoint(3, 1),  QPoint(5, 0),
                               QPoint(95, 0), QPoint(97, 1), QPoint(98, 2), QPoint(98, 3), QPoint(100, 5)};
    const auto with = [&top](const QList<QPoint> &rest) { return QPolygon(top + rest); };
    // Main and Practice close with two square bottom corners, twelve points in all, at the full
    // size (100, 80) rather than (99, 79).
    QTest::newRow("main_window_twelve_points")
        << SkinFrame::Kind::Main << QSize(100, 80) << with({QPoint(100, 80), QPoint(0, 80)});
    QTest::newRow("practice_window_twelve_points")
        << SkinFrame::Kind::Practice << QSize(100, 80) << with({QPoint(100, 80), QPoint(0, 80)});
    // The pop-up also cuts its bottom corners, starting 7 pixels up at y = 73, which makes
    // eighteen points.
    QTest::newRow("pop_up_eighteen_points")
        << SkinFrame::Kind::PopUp << QSize(100, 80)
        << with({QPoint(100, 73), QPoint(98, 77), QPoint(97, 78), QPoint(93, 80), QPoint(7, 80), QPoint(3, 78),
                 QPoint(2, 77), QPoint(0, 73)});
}

void TestSkinFrame::shape()
{
    QFETCH(SkinFrame::Kind, kind);
    QFETCH(QSize, size);
    QFETCH(QPolygon, expected);
    // QPolygon compares point by point, so the order and the starting point matter too.
    QCOMPARE(SkinFrame::shape(kind, size), expected);
}

void TestSkinFrame::mask_data()
{
    QTest::addColumn<SkinFrame::Kind>("kind");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");

    // On a 200 x 120 window the main kind has only its top corners cut, while the pop-up also has
    // its bottom ones cut.
    QTest::newRow("main_top_left_cut") << SkinFrame::Kind::Main << QPoint(0, 0) << false;
    QTest::newRow("main_top_right_cut") << SkinFrame::Kind::Main << QPoint(199, 0) << false;
    QTest::newRow("main_middle") << SkinFrame::Kind::Main << QPoint(100, 60) << true;
    QTest::newRow("main_bottom_left_square") << SkinFrame::Kind::Main << QPoint(0, 119) << true;
    QTest::newRow("main_bottom_right_square") << SkinFrame::Kind::Main << QPoint(199, 119) << true;
    QTest::newRow("pop_up_bottom_left_cut") << SkinFrame::Kind::PopUp << QPoint(0, 119) << false;
    QTest::newRow("pop_up_bottom_right_cut") << SkinFrame::Kind::PopUp << QPoint(199, 119) << false;
    QTest::newRow("pop_up_middle") << SkinFrame::Kind::PopUp << QPoint(100, 60) << true;
}

void TestSkinFrame::mask()
{
    QFETCH(SkinFrame::Kind, kind);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);

    QWidget window;
    auto *frame = new SkinFrame(kind, m_cache, {}, &window);
    window.resize(200, 120);
    // The frame acts on its parent: the window is resized first, then relayout builds the mask for
    // 200 x 120.
    frame->relayout();
    // The mask lands on the parent window, not on the frame.
    QCOMPARE(window.mask().contains(point), inside);
}

void TestSkinFrame::pieces_data()
{
    QTest::addColumn<SkinFrame::Kind>("kind");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QRect>("geometry");

    // A 300 x 200 window.
    QTest::newRow("top_left") << SkinFrame::Kind::Main << "BTopLeft" << QRect(0, 0, 48, 28);
    // The top corners are 48 wide and 28 high, and the centre fills 300 - 2 x 48 = 204.
    QTest::newRow("top_right") << SkinFrame::Kind::Main << "BTopRight" << QRect(252, 0, 48, 28);
    QTest::newRow("top_centre") << SkinFrame::Kind::Main << "BTopCentre" << QRect(48, 0, 204, 28);
    // The sides run from y = 28 down to 196, so 200 - 28 - 4 = 168.
    QTest::newRow("left") << SkinFrame::Kind::Main << "BLeft" << QRect(0, 28, 4, 168);
    QTest::newRow("right") << SkinFrame::Kind::Main << "BRight" << QRect(296, 28, 4, 168);
    QTest::newRow("bottom_left") << SkinFrame::Kind::Main << "BBotLeft" << QRect(0, 196, 6, 4);
    // The bottom fills the space between the 6-wide corners: 300 - 12 = 288.
    QTest::newRow("bottom") << SkinFrame::Kind::Main << "BBot" << QRect(6, 196, 288, 4);
    QTest::newRow("bottom_right") << SkinFrame::Kind::Main << "BBotRight" << QRect(294, 196, 6, 4);
    QTest::newRow("icon") << SkinFrame::Kind::Main << "ImgIco" << QRect(9, 6, 16, 16);
    // On the main kind, close sits at 300 - 23 = 277 and minimise 21 pixels further left, at 256.
    QTest::newRow("main_close") << SkinFrame::Kind::Main << "imgProgClose" << QRect(277, 4, 19, 19);
    QTest::newRow("main_minimise") << SkinFrame::Kind::Main << "imgProgMin" << QRect(256, 4, 19, 19);
    // Practice puts close one pixel further left and adds maximise between the two buttons, at
    // 276, 255 and 234, each 21 apart.
    QTest::newRow("practice_close") << SkinFrame::Kind::Practice << "imgProgClose" << QRect(276, 4, 19, 19);
    QTest::newRow("practice_maximise") << SkinFrame::Kind::Practice << "imgProgMax" << QRect(255, 4, 19, 19);
    QTest::newRow("practice_minimise") << SkinFrame::Kind::Practice << "imgProgMin" << QRect(234, 4, 19, 19);
    // The pop-up's bottom corners are 7 high, so its side stops at 193: 200 - 28 - 7 = 165.
    QTest::newRow("pop_up_bottom_left") << SkinFrame::Kind::PopUp << "BBotLeft" << QRect(0, 193, 6, 7);
    QTest::newRow("pop_up_left") << SkinFrame::Kind::PopUp << "BLeft" << QRect(0, 28, 4, 165);
}

void TestSkinFrame::pieces()
{
    QFETCH(SkinFrame::Kind, kind);
    QFETCH(QString, piece);
    QFETCH(QRect, geometry);

    QWidget window;
    auto *frame = new SkinFrame(kind, m_cache, {}, &window);
    window.resize(300, 200);
    frame->relayout();
    // Pieces are found by object name among the frame's descendants.
    QWidget *found = frame->findChild<QWidget *>(piece);
    QVERIFY(found);
    QCOMPARE(found->geometry(), geometry);
}

void TestSkinFrame::looks_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("pointerOverClose");
    QTest::addColumn<QString>("topLeft");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QColor>("caption");

    // The active look uses the blue pictures with a white caption; the close button shows its off
    // picture unless the pointer is over it.
    QTest::newRow("active") << true << false << "border_top_left.bmp" << "prog_blueoff_close.bmp" << QColor(Qt::white);
    QTest::newRow("active_hovered") << true << true << "border_top_left.bmp" << "prog_blue_close.bmp"
                                    << QColor(Qt::white);
    QTest::newRow("inactive") << false << false << "border_white_top_left.bmp" << "prog_white_close.bmp"
                              << QColor(128, 128, 128);
    // The inactive look ignores hover: close stays white and the caption stays grey.
    QTest::newRow("inactive_hovered_keeps_white") << false << true << "border_white_top_left.bmp"
                                                  << "prog_white_close.bmp" << QColor(128, 128, 128);
}

void TestSkinFrame::looks()
{
    QFETCH(bool, active);
    QFETCH(bool, pointerOverClose);
    QFETCH(QString, topLeft);
    QFETCH(QString, close);
    QFETCH(QColor, caption);

    QWidget window;
    auto *frame = new SkinFrame(SkinFrame::Kind::Main, m_cache, {}, &window);
    window.resize(300, 200);
    // The look is first set to the opposite, so the call under test is a real change and not the
    // starting state.
    frame->setActiveLook(!active);
    frame->setActiveLook(active);
    QCOMPARE(frame->isActiveLook(), active);
    QCOMPARE(frame->findChild<PictureBox *>(QStringLiteral("BTopLeft"))->pictureName(), topLeft);
    QCOMPARE(frame->titleLabel()->palette().color(QPalette::WindowText), caption);

    ImageButton *closeButton = frame->closeButton();
    // refresh takes a global position: (5, 5) inside the button counts as over it, and (-50, -50)
    // as off it.
    closeButton->refresh(closeButton->mapToGlobal(pointerOverClose ? QPoint(5, 5) : QPoint(-50, -50)));
    QCOMPARE(closeButton->pictureName(), close);
}

void TestSkinFrame::maximiseButton()
{
    QWidget window;
    auto *frame = new SkinFrame(SkinFrame::Kind::Practice, m_cache, {}, &window);
    window.resize(300, 200);
    // Maximising needs a real top-level window that has been exposed.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    frame->setActiveLook(true);
    QCOMPARE(frame->maximiseButton()->pictures().off, QStringLiteral("prog_blueoff_max.bmp"));

    frame->maximiseButton()->click();
    // QTRY_VERIFY waits, because the window system may apply the new state later.
    QTRY_VERIFY(window.isMaximized());
    // Once maximised, the button shows the restore picture and its tooltip reads Restore.
    QCOMPARE(frame->maximiseButton()->pictures().off, QStringLiteral("prog_blueoff_norm.bmp"));
    QCOMPARE(frame->maximiseButton()->toolTip(), QStringLiteral("Restore"));

    frame->maximiseButton()->click();
    QTRY_VERIFY(!window.isMaximized());
    QCOMPARE(frame->maximiseButton()->pictures().off, QStringLiteral("prog_blueoff_max.bmp"));

    // A minimised window is left alone.
    window.setWindowState(Qt::WindowMinimized);
    frame->maximiseButton()->click();
    QCOMPARE(window.windowState(), Qt::WindowMinimized);
}

void TestSkinFrame::longTitle_data()
{
    QTest::addColumn<SkinFrame::Kind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("cut");

    // The title is long enough to be cut in all three kinds on a window 300 wide.
    const QString longTitle = QStringLiteral("Editing Spelling, Punctuation and Grammar - Paper 5 - Second Attempt");
    QTest::newRow("main, short") << SkinFrame::Kind::Main << u"Maths"_qs << false;
    QTest::newRow("main, long") << SkinFrame::Kind::Main << longTitle << true;
    QTest::newRow("practice, long") << SkinFrame::Kind::Practice << longTitle << true;
    QTest::newRow("pop-up, long") << SkinFrame::Kind::PopUp << longTitle << true;
}

// A title wider than the bar ends in "…" before the first title button,
// and stays whole for the window's title and the title() it was given.
void TestSkinFrame::longTitle()
{
    QFETCH(SkinFrame::Kind, kind);
    QFETCH(QString, title);
    QFETCH(bool, cut);

    QWidget window;
    auto *frame = new SkinFrame(kind, m_cache, {}, &window);
    window.resize(300, 200);
    frame->setTitle(title);
    frame->relayout();
    // The pop-up's title label is named lblTitle; the other kinds use Title.
    auto *label = frame->findChild<QLabel *>(kind == SkinFrame::Kind::PopUp ? u"lblTitle"_qs : u"Title"_qs);
    QVERIFY(label);
    QCOMPARE(label->text().endsWith(u'\u2026'), cut);
    // Only the text shown is shortened; title() and the window's own title keep the whole string.
    QCOMPARE(frame->title(), title);
    QCOMPARE(window.windowTitle(), title);
    const auto *firstButton = frame->findChild<QWidget *>(u"imgProgMin"_qs);
    // When there is no imgProgMin child, the limit falls back to the window width minus the
    // label's x.
    const int room = firstButton ? firstButton->x() : window.width() - label->x();
    QVERIFY2(label->geometry().right() < room, qPrintable(label->text()));
    // The cut text must also fit the label's own width as the font measures it.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
}

// QTEST_MAIN builds the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(TestSkinFrame)
#include "tst_skinframe.moc"
