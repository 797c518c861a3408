#include "progress/datafolder.h"
#include "pupils/pupils.h"
#include "testfiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;

namespace {

const QDate Today(2026, 12, 12);

// Every file under folder, by its path inside it, with its bytes.
QMap<QString, QByteArray> tree(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

// A data folder as a single pupil left it: progress files, pictures, a file
// kept aside, a journal.
void fillSinglePupilFolder(const QString &folder)
{
    QDir(folder).mkpath(u"Graphics"_qs);
    writeFile(folder + u"/marks1QP.txt"_qs, "#FSE#>87.5>\r\n#SSE#>>\r\n");
    writeFile(folder + u"/first1QP.txt"_qs, "#101#>\xfc\xfb>x\r\n");
    writeFile(folder + u"/trend1QP.txt"_qs, "#TRD#>87.5\r\n");
    writeFile(folder + u"/first1QP.txt.damaged-2026-11-02"_qs, "garbage");
    writeFile(folder + u"/Graphics/home_on.bmp"_qs, "BM picture");
}

QStringList names(const Pupils &pupils)
{
    QStringList list;
    for (const Pupil &pupil : pupils.list())
        list.append(pupil.name);
    return list;
}

} // namespace

// The pupils of one computer: the folder there was before, pupils added,
// renamed and removed, and the list shared by two copies of the program.
class TestPupils : public QObject
{
    Q_OBJECT

private slots:
    // The folder of the single pupil becomes the first pupil where it lies:
    // reading it writes nothing, and no change to the pupils changes a byte
    // of it.
    void singleFolderIsTakenOverUntouched()
    {
        QTemporaryDir dir;
        fillSinglePupilFolder(dir.path());
        const QMap<QString, QByteArray> before = tree(dir.path());

        Pupils pupils(dir.path(), u"Jamie Smith,,,"_qs);
        QVERIFY(pupils.load());
        QCOMPARE(pupils.list().size(), 1);
        const Pupil first = pupils.list().constFirst();
        QCOMPARE(first.name, u"Jamie Smith"_qs);
        QCOMPARE(first.folder, dir.path());
        QVERIFY(first.isDataFolder);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QCOMPARE(tree(dir.path()), before);

        QVERIFY(pupils.add(u"Anna"_qs));
        QVERIFY(pupils.rename(u"Jamie Smith"_qs, u"Jamie"_qs));
        QMap<QString, QByteArray> after = tree(dir.path());
        for (auto it = after.begin(); it != after.end();)
            it = it.key().startsWith(u"pupils/"_qs) ? after.erase(it) : std::next(it);
        QCOMPARE(after, before);

        // Another copy of the program reads the same.
        Pupils again(dir.path(), u"someone else"_qs);
        QVERIFY(again.load());
        QCOMPARE(names(again), (QStringList{u"Anna"_qs, u"Jamie"_qs}));
        QCOMPARE(again.find(u"jamie"_qs)->folder, dir.path());
    }

    void freshDataFolderIsOnePupilAndWritesNothing()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath(u"quorvale"_qs);
        Pupils pupils(data, u"jsmith"_qs);
        QVERIFY(pupils.load());
        QCOMPARE(names(pupils), QStringList{u"jsmith"_qs});
        QVERIFY(!QFileInfo::exists(data));
    }

    // Adding: the rules of names, and a folder of its own for each pupil.
    void add_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");   // empty: refused
        QTest::addColumn<QString>("folder"); // in pupils/
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("41 characters") << QString(41, u'b') << QString() << QString();
        QTest::newRow("slash") << "a/b" << QString() << QString();
        QTest::newRow("dot dot") << ".." << QString() << QString();
        QTest::newRow("same as the first, in other letters") << "JAMIE" << QString() << QString();
        QTest::newRow("same as another, in other letters") << "anna" << QString() << QString();
        QTest::newRow("40 characters") << QString(40, u'b') << QString(40, u'b') << QString(40, u'b');
        QTest::newRow("spaces trimmed") << "  Ben  Li " << "Ben Li" << "Ben Li";
        QTest::newRow("Greek") << u"Ἀλέξανδρος"_qs << u"Ἀλέξανδρος"_qs << u"Ἀλέξανδρος"_qs;
        QTest::newRow("Cyrillic") << u"Дмитрий"_qs << u"Дмитрий"_qs << u"Дмитрий"_qs;
        QTest::newRow("CJK") << u"王小明"_qs << u"王小明"_qs << u"王小明"_qs;
        QTest::newRow("decomposed accent, stored composed") << u"Zoe\u0308"_qs << u"Zo\u00eb"_qs << u"Zo\u00eb"_qs;
        QTest::newRow("a device name elsewhere") << "Con" << "Con" << "Pupil 2";
        QTest::newRow("trailing full stop") << "Ben J." << "Ben J." << "Pupil 2";
        QTest::newRow("folder name taken by a file there") << "Names.txt" << "Names.txt" << "Pupil 2";
    }

    void add()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        Pupils pupils(dir.path(), u"Jamie"_qs);
        QVERIFY(pupils.add(u"Anna"_qs));
        const QMap<QString, QByteArray> before = tree(dir.path());

        QString error;
        const std::optional<Pupil> added = pupils.add(typed, &error);
        if (name.isEmpty()) {
            QVERIFY(!added);
            QVERIFY(error.endsWith(u'.'));
            QCOMPARE(tree(dir.path()), before);
            QCOMPARE(pupils.list().size(), 2);
            return;
        }
        QVERIFY2(added, qPrintable(error));
        QCOMPARE(added->name, name);
        QCOMPARE(added->folder, dir.filePath(u"pupils/"_qs + folder));
        QVERIFY(QFileInfo(added->folder).isDir());
        QCOMPARE(QFileInfo(added->folder).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(dir.filePath(u"pupils/names.txt"_qs)).permissions() & 0x0077, QFileDevice::Permissions());
        Pupils again(dir.path(), u"someone"_qs);
        QVERIFY(again.load());
        QCOMPARE(again.find(name)->folder, added->folder);
        QCOMPARE(again.list().size(), 3);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name"); // empty: refused
        QTest::newRow("another name") << "Anna" << "Anna K" << "Anna K";
        QTest::newRow("its own name in other letters") << "anna" << "ANNA" << "ANNA";
        QTest::newRow("the first pupil") << "Jamie" << u"Джейми"_qs << u"Джейми"_qs;
        QTest::newRow("another pupil's name in other letters") << "Anna" << "jamie" << QString();
        QTest::newRow("empty") << "Anna" << "  " << QString();
        QTest::newRow("slash") << "Anna" << "An/na" << QString();
        QTest::newRow("nobody") << "Zara" << "Zoe" << QString();
    }

    void rename()
    {
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QTemporaryDir dir;
        Pupils pupils(dir.path(), u"Jamie"_qs);
        const std::optional<Pupil> anna = pupils.add(u"Anna"_qs);
        QVERIFY(anna);
        const std::optional<Pupil> before = pupils.find(from);

        QString error;
        const bool renamed = pupils.rename(from, typed, &error);
        QCOMPARE(renamed, !name.isEmpty());
        Pupils again(dir.path(), u"someone"_qs);
        QVERIFY(again.load());
        if (!renamed) {
            QVERIFY(error.endsWith(u'.'));
            QCOMPARE(names(again), (QStringList{u"Anna"_qs, u"Jamie"_qs}));
            return;
        }
        // A new name, the same folder.
        QCOMPARE(again.find(name)->folder, before->folder);
        QCOMPARE(again.list().size(), 2);
    }

    // Removing moves the folder aside, whole, under the name and the date.
    void removeMovesTheFolderAside()
    {
        QTemporaryDir dir;
        Pupils pupils(dir.path(), u"Jamie"_qs);
        const std::optional<Pupil> anna = pupils.add(u"Anna"_qs);
        QVERIFY(anna);
        fillSinglePupilFolder(anna->folder);
        const QMap<QString, QByteArray> annasFiles = tree(anna->folder);

        QString where;
        QString error;
        QVERIFY2(pupils.remove(u"ANNA"_qs, Today, &where, &error), qPrintable(error));
        QCOMPARE(where, dir.filePath(u"removed pupils/Anna 2026-12-12"_qs));
        QCOMPARE(tree(where), annasFiles);
        QVERIFY(!QFileInfo::exists(anna->folder));
        QCOMPARE(names(pupils), QStringList{u"Jamie"_qs});

        // A pupil of the same name, removed the same day, is kept beside it.
        const std::optional<Pupil> secondAnna = pupils.add(u"anna"_qs);
        QVERIFY(secondAnna);
        QVERIFY(pupils.remove(u"anna"_qs, Today, &where));
        QCOMPARE(where, dir.filePath(u"removed pupils/anna 2026-12-12 (2)"_qs));
        QCOMPARE(tree(dir.filePath(u"removed pupils/Anna 2026-12-12"_qs)), annasFiles);

        // The last pupil stays.
        QVERIFY(!pupils.remove(u"Jamie"_qs, Today, &where, &error));
        QVERIFY(error.contains(u"only pupil"_qs));
        Pupils again(dir.path(), u"someone"_qs);
        QVERIFY(again.load());
        QCOMPARE(names(again), QStringList{u"Jamie"_qs});
    }

    // The first pupil's files lie in the data folder among the others': only
    // they move aside.
    void removeTheFirstPupil()
    {
        QTemporaryDir dir;
        fillSinglePupilFolder(dir.path());
        const QMap<QString, QByteArray> jamiesFiles = tree(dir.path());
        Pupils pupils(dir.path(), u"Jamie"_qs);
        const std::optional<Pupil> anna = pupils.add(u"Anna"_qs);
        QVERIFY(anna);
        writeFile(anna->folder + u"/marks1QP.txt"_qs, "#FSE#>100>\r\n");

        QString where;
        QString error;
        QVERIFY2(pupils.remove(u"Jamie"_qs, Today, &where, &error), qPrintable(error));
        // The skin's pictures stay for the pupils' window.
        QMap<QString, QByteArray> moved = jamiesFiles;
        moved.remove(u"Graphics/home_on.bmp"_qs);
        QCOMPARE(tree(where), moved);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{u"Graphics"_qs, u"pupils"_qs, u"removed pupils"_qs}));
        QCOMPARE(readFile(anna->folder + u"/marks1QP.txt"_qs), QByteArray("#FSE#>100>\r\n"));
        Pupils again(dir.path(), u"Jamie"_qs);
        QVERIFY(again.load());
        QCOMPARE(names(again), QStringList{u"Anna"_qs});
    }

    // Two copies of the program on one pupil: the lock keeps the second out,
    // and the pupil in use is not moved away under the first.
    void pupilInUseIsNotRemoved()
    {
        QTemporaryDir dir;
        Pupils pupils(dir.path(), u"Jamie"_qs);
        const std::optional<Pupil> anna = pupils.add(u"Anna"_qs);
        QVERIFY(anna);
        DataFolder practising(anna->folder);
        QVERIFY(practising.open().isEmpty());
        DataFolder secondCopy(anna->folder);
        QVERIFY(secondCopy.open().contains(u"already running"_qs));

        QString error;
        QVERIFY(!pupils.remove(u"Anna"_qs, Today, nullptr, &error));
        QVERIFY(error.contains(u"Anna is practising"_qs));
        QVERIFY(QFileInfo::exists(anna->folder + u"/quorvale.lock"_qs));
        QVERIFY(!QFileInfo::exists(dir.filePath(u"removed pupils/Anna 2026-12-12"_qs)));
        QCOMPARE(names(pupils), (QStringList{u"Anna"_qs, u"Jamie"_qs}));
        // Renaming changes no folder, so it may happen while she practises.
        QVERIFY(pupils.rename(u"Anna"_qs, u"Anna K"_qs));
    }

    // Folders in pupils/ that the list does not name are pupils of their
    // folders' names, links and hidden folders aside; a name the list holds
    // twice gets a number, one that breaks the rules the folder's name, so
    // no pupil's folder is lost from sight.
    void listAndFoldersAgree()
    {
        QTemporaryDir dir;
        QDir data(dir.path());
        QVERIFY(data.mkpath(u"pupils/Anna"_qs));
        QVERIFY(data.mkpath(u"pupils/Ben"_qs));
        QVERIFY(data.mkpath(u"pupils/.hidden"_qs));
        QVERIFY(data.mkpath(u"pupils/a b"_qs));
        QVERIFY(data.mkpath(u"elsewhere"_qs));
        QVERIFY(QFile::link(dir.filePath(u"elsewhere"_qs), dir.filePath(u"pupils/Linked"_qs)));
        writeFile(dir.filePath(u"pupils/names.txt"_qs), "# pupils\n"
                                                        ".\tJamie\n"
                                                        "Anna\tAnna Maria\n"
                                                        "Pupil 3\tanna maria\n"
                                                        "../elsewhere\tEve\n"
                                                        "Pupil 4\tBad/Name\n"
                                                        "no tab here\n");
        Pupils pupils(dir.path(), u"someone"_qs);
        QVERIFY(pupils.load());
        QCOMPARE(names(pupils), (QStringList{u"a b"_qs, u"Anna Maria"_qs, u"anna maria 2"_qs, u"Ben"_qs,
                                             u"Jamie"_qs, u"Pupil 4"_qs}));
        QCOMPARE(pupils.find(u"Anna Maria"_qs)->folder, dir.filePath(u"pupils/Anna"_qs));
        QCOMPARE(pupils.find(u"anna maria 2"_qs)->folder, dir.filePath(u"pupils/Pupil 3"_qs));
        QCOMPARE(pupils.find(u"jamie"_qs)->folder, dir.path());
    }

    // The list and the folder of pupils are used only when they are what they
    // claim to be: a link standing for either is neither read nor written
    // through.
    // The list lost, with the account's name the same as a pupil's folder.
    void listLostWithANameTwice()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(u"pupils/Anna"_qs));
        Pupils pupils(dir.path(), u"anna"_qs);
        QVERIFY(pupils.load());
        QCOMPARE(names(pupils), (QStringList{u"anna"_qs, u"Anna 2"_qs}));
        QCOMPARE(pupils.find(u"Anna 2"_qs)->folder, dir.filePath(u"pupils/Anna"_qs));
    }

    void linksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");   // in the data folder
        QTest::addColumn<QString>("target"); // in the data folder
        QTest::newRow("the list") << "pupils/names.txt" << "other.txt";
        QTest::newRow("the folder of pupils") << "pupils" << "other";
    }

    void linksAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(u"pupils"_qs));
        QVERIFY(QDir(dir.path()).mkpath(u"other"_qs));
        writeFile(dir.filePath(u"other.txt"_qs), ".\tMallory\n");
        writeFile(dir.filePath(u"other/names.txt"_qs), ".\tMallory\n");
        QDir(dir.path()).rmdir(link);
        QVERIFY(QFile::link(dir.filePath(target), dir.filePath(link)));
        const QMap<QString, QByteArray> before = tree(dir.filePath(u"other"_qs));

        Pupils pupils(dir.path(), u"Jamie"_qs);
        QString error;
        QVERIFY(!pupils.load(&error));
        QVERIFY2(error.contains(u"link"_qs), qPrintable(error));
        QVERIFY(!pupils.find(u"Mallory"_qs));
        QVERIFY(!pupils.add(u"Anna"_qs));
        QVERIFY(!pupils.rename(u"Jamie"_qs, u"Anna"_qs));
        QCOMPARE(readFile(dir.filePath(u"other.txt"_qs)), QByteArray(".\tMallory\n"));
        QCOMPARE(tree(dir.filePath(u"other"_qs)), before);
    }
};

QTEST_GUILESS_MAIN(TestPupils)
#include "tst_pupils.moc"
