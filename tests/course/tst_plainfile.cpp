/*
 * Checks that entryKind classifies each kind of entry without following links, and that
 * readPlainFile returns bytes only for regular files; for anything else it returns nothing and its
 * error names the path. Every data row names one entry. The test function builds the same folder
 * for every row, holding a file with content, an empty file, links to a file, to nothing and to a
 * folder, a folder and a named pipe, and then looks only at the named entry.
 */
#include "course/plainfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestPlainFile : public QObject
{
    Q_OBJECT

private slots:
    void entriesAreTakenForWhatTheyAre_data();
    void entriesAreTakenForWhatTheyAre();
};

// The kind is stored as an int because the column type is int; the enum is cast back only for the
// comparison. Readable is true only for the two regular files.
void TestPlainFile::entriesAreTakenForWhatTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("readable");

    QTest::newRow("regular file") << "plain.txt" << int(EntryKind::PlainFile) << true;
    QTest::newRow("empty regular file") << "empty.txt" << int(EntryKind::PlainFile) << true;
    // The link's target is readable, but the link itself still counts as Other and yields no
    // bytes.
    QTest::newRow("link to a regular file") << "link.txt" << int(EntryKind::Other) << false;
    QTest::newRow("link to nothing") << "dangling.txt" << int(EntryKind::Other) << false;
    QTest::newRow("folder") << "folder" << int(EntryKind::Folder) << false;
    QTest::newRow("link to a folder") << "folderlink" << int(EntryKind::Other) << false;
    QTest::newRow("pipe") << "pipe" << int(EntryKind::Other) << false;
    QTest::newRow("missing") << "missing.txt" << int(EntryKind::Missing) << false;
}

// A link is never followed, whatever it points at; a pipe is never waited on.
void TestPlainFile::entriesAreTakenForWhatTheyAre()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, readable);

    // The whole set of entries is rebuilt in a fresh temporary folder for each row, so no row
    // depends on another.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir d(dir.path());
    QFile plain(d.filePath("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("#101#>a>b\r\n");
    plain.close();
    QFile empty(d.filePath("empty.txt"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QFile::link(d.filePath("plain.txt"), d.filePath("link.txt")));
    QVERIFY(QFile::link(d.filePath("nowhere.txt"), d.filePath("dangling.txt")));
    QVERIFY(d.mkdir("folder"));
    QVERIFY(QFile::link(d.filePath("folder"), d.filePath("folderlink")));
    // POSIX mkfifo returns 0 on success, and 0600 gives read and write to the owner only.
    QCOMPARE(::mkfifo(QFile::encodeName(d.filePath("pipe")).constData(), 0600), 0);

    const QString path = d.filePath(name);
    QCOMPARE(int(entryKind(path)), kind);
    QString error;
    const std::optional<QByteArray> bytes = readPlainFile(path, &error);
    QCOMPARE(bool(bytes), readable);
    // The error text is checked only for unreadable rows, so a readable row may leave it in any
    // state.
    if (readable)
        QCOMPARE(*bytes, name == "plain.txt" ? QByteArray("#101#>a>b\r\n") : QByteArray());
    else
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
}

QTEST_APPLESS_MAIN(TestPlainFile)
#include "tst_plainfile.moc"
