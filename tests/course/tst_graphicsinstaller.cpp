#include "course/coursepackage.h"
#include "course/graphicsinstaller.h"
#include "course/picturetable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The pictures are written without waiting for the disk, so a power cut can
// leave any of them missing, empty or cut short; the next start must find
// each such picture and write it again, and leave the sound ones alone.
class TestGraphicsInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aSpoiledPictureIsWrittenAgain_data();
    void aSpoiledPictureIsWrittenAgain();

private:
    static QByteArray pictureBytes(const PictureEntry &entry);

    QTemporaryDir m_packageDir;
};

// Long enough that cutting it short still leaves a plausible start.
QByteArray TestGraphicsInstaller::pictureBytes(const PictureEntry &entry)
{
    return "BM" + entry.fileName.toUtf8().repeated(40);
}

void TestGraphicsInstaller::initTestCase()
{
    for (const PictureEntry &entry : pictureTable()) {
        QFile file(m_packageDir.filePath(QString::number(entry.number)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pictureBytes(entry));
    }
}

void TestGraphicsInstaller::aSpoiledPictureIsWrittenAgain_data()
{
    QTest::addColumn<QString>("spoil"); // what a power cut left of home_on.bmp

    QTest::newRow("missing") << "missing";
    QTest::newRow("empty") << "empty";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("cut to one byte") << "one byte";
    QTest::newRow("one byte changed") << "changed";
    QTest::newRow("longer") << "longer";
}

void TestGraphicsInstaller::aSpoiledPictureIsWrittenAgain()
{
    QFETCH(QString, spoil);
    const CoursePackage package = CoursePackage::fromFolder(m_packageDir.path());
    QTemporaryDir dataDir;
    QCOMPARE(Graphics::InstallGraphics(package, dataDir.path()), int(pictureTable().size()));

    const QString graphics = Graphics::folder(dataDir.path());
    const QString spoiledPath = graphics + QStringLiteral("/home_on.bmp");
    const QByteArray sound = *package.resource(16);
    QFile spoiled(spoiledPath);
    if (spoil == u"missing") {
        QVERIFY(spoiled.remove());
    } else {
        QByteArray left = sound;
        if (spoil == u"empty")
            left.clear();
        else if (spoil == u"cut")
            left.truncate(sound.size() / 2);
        else if (spoil == u"one byte")
            left.truncate(1);
        else if (spoil == u"changed")
            left[sound.size() / 2] = left.at(sound.size() / 2) ^ 1;
        else
            left += "junk";
        QVERIFY(spoiled.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(spoiled.write(left), left.size());
        spoiled.close();
    }

    // The sound pictures are left as they are: the same files, not copies.
    const auto inode = [](const QString &path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? qulonglong(status.st_ino) : 0;
    };
    const QString soundPath = graphics + QStringLiteral("/home_off.bmp");
    const qulonglong soundInode = inode(soundPath);

    QStringList problems;
    QCOMPARE(Graphics::InstallGraphics(package, dataDir.path(), &problems), int(pictureTable().size()));
    QCOMPARE(problems, QStringList());
    QVERIFY(spoiled.open(QIODevice::ReadOnly));
    QCOMPARE(spoiled.readAll(), sound);
    QCOMPARE(inode(soundPath), soundInode);
    QCOMPARE(QDir(graphics).entryList(QDir::Files | QDir::Hidden).size(), pictureTable().size());
}

QTEST_APPLESS_MAIN(TestGraphicsInstaller)
#include "tst_graphicsinstaller.moc"
