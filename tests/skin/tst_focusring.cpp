/*
 * Draws each skin control on a coloured page and checks its focus ring. It grabs the control plus
 * a Margin-wide border of page twice, once with focus elsewhere and once focused, and walks the
 * pixels by their depth from the control's edge. The outermost band must be exactly
 * FocusRing::dark, and buttons add a band of FocusRing::light inside it. Three worst contrast
 * ratios are gathered and must all reach 3:1. The window must become active before the grabs, or
 * setFocus would not move focus.
 */
#include "skin/clickablelabel.h"
#include "skin/focusring.h"
#include "skin/imagebutton.h"
#include "skin/picturecache.h"
#include "skin/valuelabel.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// The focus ring of the skin's controls, measured on what is drawn: its dark
// band must differ from the control's unfocused look and from what lies
// around the control by at least 3:1 (WCAG contrast of relative luminance),
// and where the ring meets the control's own picture one of its two colours
// must as well.
class TestFocusRing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contrast_data();
    void contrast();

private:
    QTemporaryDir m_dir;
    std::shared_ptr<PictureCache> m_cache;
};

namespace {

// Linearises each sRGB channel, dividing low values by 12.92 and raising others to the power 2.4,
// then weights them. White gives 1.0 and black 0.0.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// Symmetric in its arguments and never below 1. White against black gives (1 + 0.05) / (0 + 0.05)
// = 21.
double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

constexpr int Margin = 3; // of the page around the control in the grabs

} // namespace

void TestFocusRing::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_cache = std::make_shared<PictureCache>(m_dir.path());
    // contrast saves each button picture into this folder and passes only the bare file name to
    // setPictures.
    QDir(m_dir.path()).mkpath(QStringLiteral("Graphics"));
}

void TestFocusRing::contrast_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    // Labels use only face as their background; the edge colour is drawn only on button pictures.
    QTest::addColumn<QColor>("face");  // the control's picture or background
    QTest::addColumn<QColor>("edge");  // the picture's outline
    QTest::addColumn<QColor>("page");  // around the control

    // The skin's own colours, darkest edges first.
    QTest::newRow("paper_button_green") << "button" << QSize(35, 14) << QColor(56, 146, 44) << QColor(40, 112, 34)
                                        << QColor(Qt::white);
    QTest::newRow("plain_button_on_face") << "button" << QSize(80, 25) << QColor(226, 232, 240)
                                          << QColor(141, 160, 186) << QColor(244, 245, 235);
    // Face, edge and page are one colour here, so the ring alone has to stand out.
    QTest::newRow("toolbar_button_on_strip") << "button" << QSize(44, 45) << QColor(244, 245, 235)
                                             << QColor(244, 245, 235) << QColor(244, 245, 235);
    QTest::newRow("tab_blue_top") << "button" << QSize(79, 27) << QColor(36, 90, 170) << QColor(140, 158, 186)
                                  << QColor(244, 245, 235);
    QTest::newRow("selected_topic") << "label" << QSize(136, 16) << QColor(128, 128, 128) << QColor(128, 128, 128)
                                    << QColor(Qt::white);
    QTest::newRow("topic") << "label" << QSize(136, 16) << QColor(Qt::white) << QColor(Qt::white)
                           << QColor(Qt::white);
    QTest::newRow("section_bar") << "label" << QSize(401, 17) << QColor(205, 222, 244) << QColor(150, 176, 212)
                                 << QColor(Qt::white);
    QTest::newRow("outcome_value") << "value" << QSize(321, 48) << QColor(Qt::white) << QColor(Qt::white)
                                   << QColor(Qt::white);
}

void TestFocusRing::contrast()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(QColor, face);
    QFETCH(QColor, edge);
    QFETCH(QColor, page);

    QWidget window;
    // The page colour comes from the window's auto-filled Window role, so it shows in the Margin
    // around the control.
    window.setAutoFillBackground(true);
    QPalette pagePalette = window.palette();
    pagePalette.setColor(QPalette::Window, page);
    window.setPalette(pagePalette);
    QWidget *control = nullptr;
    if (kind == u"button") {
        // The data tag keeps each row's file apart, as in "paper_button_green_off.bmp".
        const QString name = QStringLiteral("%1_off.bmp").arg(QTest::currentDataTag());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(face);
        QPainter painter(&picture);
        painter.setPen(edge);
        // Shrinking the rectangle by one keeps the one-pixel outline on the picture's last column
        // and row instead of just outside it.
        painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
        painter.end();
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("Graphics/") + name)));
        auto *button = new ImageButton(m_cache, &window);
        button->setPictures({name, {}, {}, {}});
        control = button;
    } else {
        QLabel *label = nullptr;
        if (kind == u"label") {
            auto *clickable = new ClickableLabel(&window);
            // Labels take no focus by default, so they are made focusable to receive the ring.
            clickable->setFocusable(true);
            label = clickable;
        } else {
            auto *value = new ValueLabel(&window);
            value->setFocusable(true);
            label = value;
        }
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, face);
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        control = label;
    }
    control->setGeometry(QRect(QPoint(Margin, Margin), size));
    // A second focusable control placed just below the grabbed area, so focus can be moved off the
    // control for the unfocused grab without showing in it.
    auto *elsewhere = new ClickableLabel(&window);
    elsewhere->setFocusable(true);
    elsewhere->setGeometry(0, size.height() + 2 * Margin, 10, 10);
    window.resize(size.width() + 2 * Margin, size.height() + 2 * Margin + 10);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QRect around(0, 0, size.width() + 2 * Margin, size.height() + 2 * Margin);
    elsewhere->setFocus();
    const QImage unfocused = window.grab(around).toImage();
    control->setFocus();
    QVERIFY(control->hasFocus());
    const QImage focused = window.grab(around).toImage();

    // Buttons have a light band inside the dark one; labels have only the dark band. ring is the
    // first depth past both bands.
    const int dark = FocusRing::darkWidth;
    const bool withLight = kind == u"button";
    const int ring = dark + (withLight ? FocusRing::lightWidth : 0);
    const QRect box(QPoint(Margin, Margin), size);
    // 100 is above the largest possible ratio of 21, so the first measurement always replaces it.
    double worstLook = 100, worstPage = 100, worstInside = 100;
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            // Distance to the nearest side of the control: 0 on its outermost pixels, 1 one pixel
            // in, and so on.
            const int depth = qMin(qMin(x - box.left(), box.right() - x), qMin(y - box.top(), box.bottom() - y));
            const QRgb now = focused.pixel(x, y);
            // The dark band must be exactly the ring colour and must differ from what the same
            // pixel showed without focus.
            if (depth < dark) {
                QCOMPARE(QColor(now), FocusRing::dark);
                worstLook = qMin(worstLook, contrastRatio(now, unfocused.pixel(x, y)));
            } else if (depth < ring) {
                QCOMPARE(QColor(now), FocusRing::light);
            } else if (depth == ring) {
                // The control's own picture just inside the ring, as it was.
                const QRgb inside = unfocused.pixel(x, y);
                // For buttons the better of the two ring colours counts, since either band may be
                // what meets the picture.
                const double best = withLight ? qMax(contrastRatio(inside, FocusRing::dark.rgb()),
                                                     contrastRatio(inside, FocusRing::light.rgb()))
                                              : contrastRatio(inside, FocusRing::dark.rgb());
                worstInside = qMin(worstInside, best);
            }
        }
    }
    // Every grabbed pixel outside the control's box is page, and the dark band is measured against
    // it.
    for (int x = 0; x < around.width(); ++x) {
        for (int y = 0; y < around.height(); ++y) {
            if (!box.contains(x, y))
                worstPage = qMin(worstPage, contrastRatio(FocusRing::dark.rgb(), focused.pixel(x, y)));
        }
    }
    qInfo("%s: against the unfocused look %.2f:1, the page around %.2f:1, the control inside %.2f:1",
          QTest::currentDataTag(), worstLook, worstPage, worstInside);
    // Each worst ratio must reach WCAG's 3:1 for non-text contrast; the message carries the
    // measured value.
    QVERIFY2(worstLook >= 3, qPrintable(QString::number(worstLook)));
    QVERIFY2(worstPage >= 3, qPrintable(QString::number(worstPage)));
    QVERIFY2(worstInside >= 3, qPrintable(QString::number(worstInside)));
}

QTEST_MAIN(TestFocusRing)
#include "tst_focusring.moc"
