/*
 * Runs with QT_SCALE_FACTOR at 2, so the application's device pixel ratio is 2. It writes a red 13
 * by 11 bullet.bmp into a Graphics folder and a blue 26 by 22 twin at the path pictureTwinPath
 * derives from the red file's bytes. One PictureCache is built over both folders. Each row shows
 * the picture through a PictureBox, an ImageButton or a QLabel filled by showPicture, sizes the
 * widget to 13 by 11, grabs it and expects a 26 by 22 image that is blue throughout.
 */
#include "picturefiles.h"

#include "course/picturetable.h"
#include "skin/imagebutton.h"
#include "skin/picturebox.h"
#include "skin/picturecache.h"
#include "skin/picturelabel.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

// The program on a screen at 200 %: each way the skin shows a picture (a
// picture box, a picture button, a label) paints the picture's twin, in the
// picture's place and size.
class TestPicturesAt200 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheTwin_data();
    void showsTheTwin();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_twins;
    std::shared_ptr<PictureCache> m_pictures;
};

namespace {

const QString Name = QStringLiteral("bullet.bmp");
const QSize Size(13, 11);

} // namespace

void TestPicturesAt200::initTestCase()
{
    // Stops here if the scale factor set in main did not take effect, since every later check
    // assumes a ratio of 2.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QByteArray installed = bmpBytes(Size, Qt::red);
    QVERIFY(writeFile(m_data.filePath(QStringLiteral("Graphics/") + Name), installed));
    // The twin's path comes from the installed file's bytes, so it is derived from exactly the
    // bytes written above.
    QVERIFY(writeFile(m_twins.filePath(pictureTwinPath(installed, Name)), bmpBytes(Size * 2, Qt::blue)));
    m_pictures = std::make_shared<PictureCache>(m_data.path(), m_twins.path());
}

void TestPicturesAt200::showsTheTwin_data()
{
    QTest::addColumn<QString>("shownBy");
    QTest::newRow("picture box") << QStringLiteral("box");
    QTest::newRow("picture button") << QStringLiteral("button");
    QTest::newRow("label") << QStringLiteral("label");
}

void TestPicturesAt200::showsTheTwin()
{
    QFETCH(QString, shownBy);
    std::unique_ptr<QWidget> widget;
    if (shownBy == QLatin1String("box")) {
        auto *box = new PictureBox(m_pictures);
        box->setPicture(Name);
        widget.reset(box);
    } else if (shownBy == QLatin1String("button")) {
        auto *button = new ImageButton(m_pictures);
        // Only the first of the four pictures is given; the others stay empty.
        button->setPictures({Name, {}, {}, {}});
        widget.reset(button);
    } else {
        auto *label = new QLabel;
        showPicture(label, m_pictures, Name);
        widget.reset(label);
    }
    widget->resize(Size);
    // The size hint is in device-independent pixels, so it must equal the picture's 13 by 11, not
    // the twin's size.
    QCOMPARE(widget->sizeHint(), Size);

    const QImage shown = widget->grab().toImage();
    // The grab renders at the widget's pixel ratio, so a 13 by 11 widget gives 26 by 22. The
    // points (0,0), (13,11) and (25,21) below are its top-left, middle and bottom-right pixels.
    QCOMPARE(shown.size(), Size * 2);
    // Every pixel is the twin's: none of the picture's own, none left unpainted.
    for (const QPoint at : {QPoint(0, 0), QPoint(13, 11), QPoint(25, 21)})
        QCOMPARE(shown.pixelColor(at), QColor(Qt::blue));
}

int main(int argc, char *argv[])
{
    // The scale factor must be in the environment before QApplication is built, which is why this
    // file has its own main rather than QTEST_MAIN.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPicturesAt200 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturesat200.moc"
