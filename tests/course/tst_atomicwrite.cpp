/*
 * Tests that writeFileAtomically and writeFilesAtomically refuse a target they should not replace,
 * which can be a link, a dangling link, a folder, a pipe, a path in a missing folder, or a file
 * past the size limit. Each data row sets up one such target inside a temporary data folder, next
 * to a separate folder holding a file a link can point at. The test then checks that the call
 * fails, that the error is the exact sentence expected, and that neither folder changed, with no
 * hidden temporary file left behind.
 */
#include "course/atomicwrite.h"
#include "filesizelimit.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace TestFiles;

class TestAtomicWrite : public QObject
{
    Q_OBJECT

private slots:
    void aFailedReplaceLeavesEverythingAsItWas_data();
    void aFailedReplaceLeavesEverythingAsItWas();
};

void TestAtomicWrite::aFailedReplaceLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message"); // %1: the path written, %2: its folder

    QTest::newRow("link to a file") << "link" << "%1 is a link to another file, so it was left alone.";
    // Created through, the link would make a file wherever it points.
    QTest::newRow("link to nothing") << "dangling" << "%1 is a link to another file, so it was left alone.";
    QTest::newRow("folder") << "folder" << "%1 is a folder, not a file, so it was left alone.";
    QTest::newRow("pipe") << "pipe" << "%1 is not a plain file, so it was left alone.";
    QTest::newRow("folder missing") << "missing" << "The folder %2 does not exist.";
    // The size limit is set far below the new content's length.
    QTest::newRow("file may not grow") << "size limit" << "%1 would grow larger than this computer lets a file grow.";
    // The first file of the pair is fine and the second is a link, so the whole write is refused
    // and first1XY.txt keeps its old content.
    QTest::newRow("second of two refused") << "second" << "%1 is a link to another file, so it was left alone.";
}

// A write that cannot be made says why in a sentence for the pupil, and
// leaves every file as it was, what a link points at included, with no
// temporary behind.
void TestAtomicWrite::aFailedReplaceLeavesEverythingAsItWas()
{
    QFETCH(QString, target);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    const QString elsewhere = dir.filePath("elsewhere");
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(elsewhere));
    writeFile(elsewhere + "/letter.txt", "theirs");
    // An existing file, used as the target by the size-limit row and as the first file of the
    // "second" row.
    writeFile(data + "/first1XY.txt", "#101#>old\r\n");

    QString path = data + "/marks1XY.txt";
    if (target == "link" || target == "second")
        QVERIFY(QFile::link(elsewhere + "/letter.txt", path));
    else if (target == "dangling")
        QVERIFY(QFile::link(elsewhere + "/new.txt", path));
    else if (target == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (target == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (target == "missing")
        path = data + "/gone/marks1XY.txt";
    else
        path = data + "/first1XY.txt";
    const auto before = snapshot(data);

    QString error;
    bool written = false;
    {
        // The block ends the limit object's life before the checks below run.
        std::unique_ptr<FileSizeLimit> limit;
        if (target == "size limit")
            limit = std::make_unique<FileSizeLimit>(4);
        if (target == "second")
            written = writeFilesAtomically({{data + "/first1XY.txt", "#101#>new\r\n"}, {path, "#FSE#>\r\n"}}, &error);
        else
            written = writeFileAtomically(path, "#101#>new and longer\r\n", &error);
    }
    QVERIFY(!written);
    // Both placeholders become native paths, the same form the error message uses.
    message.replace("%1", QDir::toNativeSeparators(path));
    message.replace("%2", QDir::toNativeSeparators(QFileInfo(path).path()));
    QCOMPARE(error, message);
    QCOMPARE(snapshot(data), before);
    // Counting with and without hidden entries gives the same number only if no hidden file, such
    // as a temporary, is left.
    QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System).size(),
             QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
    // The link's target is unchanged, and the dangling link created no new.txt.
    QCOMPARE(snapshot(elsewhere), (QMap<QString, QByteArray>{{"letter.txt", "theirs"}}));
}

QTEST_APPLESS_MAIN(TestAtomicWrite)
#include "tst_atomicwrite.moc"
