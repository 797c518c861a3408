/*
 * Tests reading the course package: the paper-numbering arithmetic, paper definitions read from
 * the bank tables, definitions that lack one table, the temporary question-page file and
 * installing skin pictures into the data folder. Most tests read the fixture course through
 * m_fixture. Tests that need a changed package write or copy files into a QTemporaryDir and build
 * a new CoursePackage from that folder.
 */
#include "course/coursepackage.h"
#include "course/graphicsinstaller.h"
#include "course/picturetable.h"
#include "course/questionbank.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestQuestionBank : public QObject
{
    Q_OBJECT

private:
    // Built once when the test object is constructed, from the fixture folder given by a
    // compile-time macro; the tests only read it.
    const CoursePackage m_fixture = CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE));

private slots:
    void numbering_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("paperId");
        // The rows fit five papers per topic numbered on from 101: topic 2 paper 3 gives 100 + 5 +
        // 3 = 108, and topic 10 paper 5 gives 150.
        QTest::newRow("first") << 1 << 1 << 101;
        QTest::newRow("topic 2 paper 1") << 2 << 1 << 106;
        QTest::newRow("topic 2 paper 3") << 2 << 3 << 108;
        QTest::newRow("last") << 10 << 5 << 150;
    }

    void numbering()
    {
        QFETCH(int, topic);
        QFETCH(int, paper);
        QFETCH(int, paperId);
        // The index is only a go-between; the test checks that it maps both to the paper id and
        // back to its topic.
        const int index = PaperNumbering::paperIndex(topic, paper);
        QCOMPARE(PaperNumbering::paperId(index), paperId);
        QCOMPARE(PaperNumbering::topicOfPaperIndex(index), topic);
    }

    void definitions_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("paperId");
        QTest::addColumn<QList<int>>("slotCounts");
        QTest::addColumn<double>("totalMarks");

        // The total marks need not equal the slot count: subject 2 paper 101 has three slots but 6
        // marks.
        QTest::newRow("three one-slot pages") << 1 << "101" << QList<int>{1, 1, 1} << 3.0;
        QTest::newRow("five blanks on a page") << 1 << "102" << QList<int>{5} << 5.0;
        QTest::newRow("two pages of mixed slots") << 2 << "101" << QList<int>{2, 1} << 6.0;
        QTest::newRow("twenty slots on a page") << 2 << "105" << QList<int>{20} << 20.0;
    }

    void definitions()
    {
        QFETCH(int, subject);
        QFETCH(QString, paperId);
        QFETCH(QList<int>, slotCounts);
        QFETCH(double, totalMarks);
        const PaperDefinition paper = ReadPaperDefinition(m_fixture, subject, paperId);
        QVERIFY2(paper.isComplete(), qPrintable(paper.problem()));
        QCOMPARE(paper.pageSlotCounts, slotCounts);
        // Kinds and keys are parallel lists, one entry per slot.
        QCOMPARE(paper.kinds.size(), paper.keys.size());
        QCOMPARE(paper.totalMarks, totalMarks);
    }

    void slotsFollowPageOrder()
    {
        const PaperDefinition paper = ReadPaperDefinition(m_fixture, 2, QStringLiteral("101"));
        // Keys run in page order across pages, so page 1 holds slots 0 and 1 and page 2 starts at
        // slot 2.
        QCOMPARE(paper.keys, (QStringList{"3.85", "145", "1 2/3"}));
        QCOMPARE(paper.kinds, (QStringList{"N", "N", "F"}));
        // slotOffset counts the slots on the pages before the given one: page 1 has none before
        // it, and page 2 follows page 1's two slots, so its offset is 2.
        QCOMPARE(paper.slotOffset(1), 0);
        QCOMPARE(paper.slotOffset(2), 2);
    }

    void incompleteDefinitions_data()
    {
        QTest::addColumn<int>("missingTable");
        QTest::addColumn<QString>("paperId");
        // Each row leaves the file numbered bankTableNumber(1, missingTable) out of the copy. This
        // row also asks for paper 150.
        QTest::newRow("no such paper") << 0 << "150";
        QTest::newRow("page list missing") << 2 << "101";
        QTest::newRow("keys missing") << 3 << "101";
        QTest::newRow("kinds missing") << 4 << "101";
        QTest::newRow("marks missing") << 5 << "101";
    }

    void incompleteDefinitions()
    {
        QFETCH(int, missingTable);
        QFETCH(QString, paperId);
        QTemporaryDir dir;
        // Every fixture file except the one table is copied. QFile::copy's result is not checked.
        for (const QString &name : QDir(QStringLiteral(QUORVALE_FIXTURE_COURSE)).entryList(QDir::Files)) {
            if (name != QString::number(CoursePackage::bankTableNumber(1, missingTable)))
                QFile::copy(QStringLiteral(QUORVALE_FIXTURE_COURSE "/") + name, dir.filePath(name));
        }
        const PaperDefinition paper = ReadPaperDefinition(CoursePackage::fromFolder(dir.path()), 1, paperId);
        QVERIFY(!paper.isComplete());
        QVERIFY(!paper.problem().isEmpty());
    }

    // Each shown page is written as temppaper<id>.mht in the given folder. The test checks that
    // the previous page file is gone after each call, that a failed call keeps the current page,
    // and that destroying QuestionPageFiles removes the last file.
    void onlyOnePageFileAtATime()
    {
        QTemporaryDir dir;
        QStringList seen;
        {
            QuestionPageFiles pages(m_fixture, dir.path());
            QCOMPARE(pages.ShowQuestionPage(QStringLiteral("15001")), dir.filePath(QStringLiteral("temppaper15001.mht")));
            QCOMPARE(pages.ShowQuestionPage(QStringLiteral("15002")), dir.filePath(QStringLiteral("temppaper15002.mht")));
            // Taken before the failed request, this listing shows that the first page file was
            // removed when the second page was written.
            seen = QDir(dir.path()).entryList(QDir::Files);
            // A page the course lacks is the course's fault, not the folder's.
            QString error;
            QVERIFY(pages.ShowQuestionPage(QStringLiteral("19999"), &error).isEmpty());
            QCOMPARE(error, QStringLiteral("The course package is missing page 19999."));
            QCOMPARE(pages.currentPath(), dir.filePath(QStringLiteral("temppaper15002.mht")));
            QVERIFY(QFile::exists(pages.currentPath()));
        }
        QCOMPARE(seen, QStringList{"temppaper15002.mht"});
        // Outside the scope the QuestionPageFiles object has been destroyed, and the folder holds
        // no files.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void installsPicturesAndFindsThemByAnyCase()
    {
        QTemporaryDir packageDir;
        // Each picture is stored in the package under its number, with its own file name as its
        // content, so an installed file's bytes tell which picture landed there.
        for (const PictureEntry &entry : pictureTable()) {
            QFile file(packageDir.filePath(QString::number(entry.number)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry.fileName.toUtf8());
        }
        QTemporaryDir dataDir;
        const QString graphics = Graphics::folder(dataDir.path());
        // InstallGraphics returns how many pictures it put in place: here every entry in the
        // table.
        QCOMPARE(Graphics::InstallGraphics(CoursePackage::fromFolder(packageDir.path()), dataDir.path()),
                 int(pictureTable().size()));
        QCOMPARE(QDir(graphics).entryList(QDir::Files).size(), pictureTable().size());

        // A damaged picture is restored at the next start.
        QFile damaged(graphics + QStringLiteral("/home_on.bmp"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The junk is longer than the real content, so the exact comparison below also fails if
        // the restored file keeps a leftover tail.
        damaged.write("junk that is longer than the picture");
        damaged.close();
        Graphics::InstallGraphics(CoursePackage::fromFolder(packageDir.path()), dataDir.path());
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), QByteArray("home_on.bmp"));

        // picturePath matches names regardless of case and returns the spelling the installed file
        // has.
        QCOMPARE(Graphics::picturePath(dataDir.path(), QStringLiteral("Pencil.ico")), graphics + QStringLiteral("/pencil.ico"));
        QCOMPARE(Graphics::picturePath(dataDir.path(), QStringLiteral("HANDLE.BMP")), graphics + QStringLiteral("/Handle.bmp"));
    }

    void installTellsWhatIsNotInPlace_data()
    {
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<QStringList>("problems");
        QList<int> all;
        for (const PictureEntry &entry : pictureTable())
            all.append(entry.number);

        QTest::newRow("every picture") << QList<int>{} << QStringList{};
        // Picture number 16 is home_on.bmp. One missing picture is named with its part number.
        QTest::newRow("one missing") << QList<int>{16}
                                     << QStringList{"The course package is missing the picture home_on.bmp (part 16)."};
        QTest::newRow("three missing") << QList<int>{1, 2, 3}
                                       << QStringList{"The course package is missing 3 of the skin's pictures: "
                                                      "about_off.bmp, about_on.bmp, about_pressed.bmp."};
        // When every picture is missing, the message names the first three and counts the rest: 89
        // − 3 = 86 more.
        QTest::newRow("none there") << all
                                    << QStringList{"The course package is missing 89 of the skin's pictures: "
                                                   "about_off.bmp, about_on.bmp, about_pressed.bmp and 86 more."};
    }

    // Pictures the package lacks are the course's fault, told in one
    // sentence however many they are; the others are put in place.
    void installTellsWhatIsNotInPlace()
    {
        QFETCH(QList<int>, missing);
        QFETCH(QStringList, problems);
        QTemporaryDir packageDir;
        for (const PictureEntry &entry : pictureTable()) {
            if (missing.contains(entry.number))
                continue;
            QFile file(packageDir.filePath(QString::number(entry.number)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry.fileName.toUtf8());
        }
        QTemporaryDir dataDir;
        QStringList told;
        // The count excludes the missing pictures, so the remaining pictures are still installed.
        QCOMPARE(Graphics::InstallGraphics(CoursePackage::fromFolder(packageDir.path()), dataDir.path(), &told),
                 int(pictureTable().size() - missing.size()));
        QCOMPARE(told, problems);
    }

    void pictureTableHasEveryNumberOnce()
    {
        QSet<int> numbers;
        QSet<QString> names;
        for (const PictureEntry &entry : pictureTable()) {
            numbers.insert(entry.number);
            // Names are compared in lower case because lookups ignore case, so two names that
            // differ only in case would clash.
            names.insert(entry.fileName.toLower());
            QVERIFY(!entry.size.isEmpty());
        }
        // There are 89 entries with distinct numbers running from 1 to 92; 38 and 40 are among the
        // numbers left out.
        QCOMPARE(numbers.size(), 89);
        QCOMPARE(names.size(), 89);
        QVERIFY(!numbers.contains(38) && !numbers.contains(40));
        QVERIFY(numbers.contains(1) && numbers.contains(92));
    }
};

QTEST_APPLESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
