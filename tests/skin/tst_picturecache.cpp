#include "picturefiles.h"

#include "course/picturetable.h"
#include "skin/picturecache.h"
#include "skin/skinextras.h"
#include "skin/skinframe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The picture cache on screens of more than one device pixel per pixel: every
// picture the program installs has a twin at twice the size carried in the
// program, the twin is what a 150 % or 200 % screen gets, and a picture put
// in the Graphics folder by someone else is never covered by a twin.
class TestPictureCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void carriesATwinOfEveryPicture_data();
    void carriesATwinOfEveryPicture();
    void choosesByTheScreensRatio_data();
    void choosesByTheScreensRatio();
    void windowsOfferTheIconAtEverySize_data();
    void windowsOfferTheIconAtEverySize();
    void windowIconComesFromTheIconTheme();

private:
    QTemporaryDir m_drawn;
};

void TestPictureCache::initTestCase()
{
    // The pictures as the build draws them, installed as the program installs them.
    QVERIFY(m_drawn.isValid());
    QProcess generator;
    generator.start(QStringLiteral(QUORVALE_SKIN_PROGRAM), {m_drawn.filePath(QStringLiteral("Graphics"))});
    QVERIFY(generator.waitForFinished(-1));
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
}

void TestPictureCache::carriesATwinOfEveryPicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    for (const PictureEntry &entry : pictureTable())
        QTest::newRow(qPrintable(entry.fileName)) << entry.fileName << entry.size;
}

void TestPictureCache::carriesATwinOfEveryPicture()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    PictureCache cache(m_drawn.path());

    const QPixmap installed = cache.picture(fileName, 1.0);
    QCOMPARE(installed.size(), size);
    QCOMPARE(installed.devicePixelRatio(), 1.0);

    const QPixmap twin = cache.picture(fileName, 2.0);
    QCOMPARE(twin.size(), size * 2);
    QCOMPARE(twin.devicePixelRatio(), 2.0);
    QCOMPARE(twin.deviceIndependentSize().toSize(), size);
    // Found by any case of its name, as the installed picture is.
    QCOMPARE(cache.picture(fileName.toUpper(), 2.0).cacheKey(), twin.cacheKey());
}

void TestPictureCache::choosesByTheScreensRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("installedByTheProgram");
    QTest::addColumn<QSize>("twinSize");
    QTest::addColumn<bool>("twinShown");

    const QSize twice(26, 22);
    QTest::newRow("100 %") << 1.0 << true << twice << false;
    QTest::newRow("125 %") << 1.25 << true << twice << true;
    QTest::newRow("150 %") << 1.5 << true << twice << true;
    QTest::newRow("200 %") << 2.0 << true << twice << true;
    QTest::newRow("a school's own picture at 200 %") << 2.0 << false << twice << false;
    QTest::newRow("a twin of the wrong size at 200 %") << 2.0 << true << QSize(26, 26) << false;
}

void TestPictureCache::choosesByTheScreensRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, installedByTheProgram);
    QFETCH(QSize, twinSize);
    QFETCH(bool, twinShown);

    QTemporaryDir data;
    QTemporaryDir twins;
    const QString name = QStringLiteral("bullet.bmp");
    const QByteArray programs = bmpBytes(QSize(13, 11), Qt::red);
    const QByteArray schools = bmpBytes(QSize(13, 11), Qt::green);
    QVERIFY(writeFile(data.filePath(QStringLiteral("Graphics/") + name), installedByTheProgram ? programs : schools));
    QVERIFY(writeFile(twins.filePath(pictureTwinPath(programs, name)), bmpBytes(twinSize, Qt::blue)));

    PictureCache cache(data.path(), twins.path());
    const QPixmap shown = cache.picture(name, ratio);
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(13, 11));
    QCOMPARE(shown.devicePixelRatio(), twinShown ? 2.0 : 1.0);
    const QColor expected = twinShown ? QColor(Qt::blue) : installedByTheProgram ? QColor(Qt::red) : QColor(Qt::green);
    QCOMPARE(shown.toImage().pixelColor(0, 0), expected);
    // The same picture at 100 % whatever was asked before.
    QCOMPARE(cache.picture(name, 1.0).devicePixelRatio(), 1.0);
}

void TestPictureCache::windowsOfferTheIconAtEverySize_data()
{
    QTest::addColumn<SkinFrame::Kind>("kind");
    QTest::newRow("main") << SkinFrame::Kind::Main;
    QTest::newRow("practice") << SkinFrame::Kind::Practice;
    QTest::newRow("pop-up of its own") << SkinFrame::Kind::PopUp;
}

void TestPictureCache::windowsOfferTheIconAtEverySize()
{
    QFETCH(SkinFrame::Kind, kind);
    QWidget window;
    auto *frame = new SkinFrame(kind, std::make_shared<PictureCache>(m_drawn.path()), {}, &window);
    frame->setIcon(QStringLiteral("QVicon.ico"));
    // Given once the window is on screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.windowIcon().isNull());
    // What a task switcher is offered: small sizes for lists, large ones for
    // the switcher itself, not the title bar's 16 pixels alone.
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

void TestPictureCache::windowIconComesFromTheIconTheme()
{
    // An installed theme with the program's icon at 48 and 512 pixels.
    QTemporaryDir share;
    const QString theme = share.filePath(QStringLiteral("icons/hicolor"));
    QVERIFY(writeFile(theme + QStringLiteral("/index.theme"),
                      "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps,512x512/apps\n\n"
                      "[48x48/apps]\nSize=48\nType=Fixed\n\n[512x512/apps]\nSize=512\nType=Fixed\n"));
    for (const int size : {48, 512}) {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/%1x%1/apps").arg(size)));
        QVERIFY(icon.save(theme + QStringLiteral("/%1x%1/apps/test.quorvale.png").arg(size)));
    }
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({share.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("test.quorvale"));
    const QIcon icon = SkinExtras::windowIcon();
    QGuiApplication::setDesktopFileName({});
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);

    QCOMPARE(icon.pixmap(QSize(48, 48), 1.0).toImage().pixelColor(24, 24), QColor(Qt::red));
    // Offered up to 256 pixels: the theme's 512 is not sent with every window.
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY2(sizes.contains(QSize(256, 256)), qPrintable(QTest::toString(sizes)));
    QVERIFY2(!sizes.contains(QSize(512, 512)), qPrintable(QTest::toString(sizes)));
}

QTEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
