/*
 * Exercises reading a course package folder: ExtractResource copies one numbered part of a given
 * kind to a file, and CourseModel::load reads the package's descriptor into subjects and topics.
 * Read-only tests share one fixture package that is built once per test object. Descriptor cases
 * each write a package with a single descriptor part into their own temporary folder.
 * ExtractResource returns 0 on success and a non-zero value on failure, with the reason given
 * through the optional error string.
 */
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;

class TestCoursePackage : public QObject
{
    Q_OBJECT

private:
    // Built once from the fixture folder and never changed, so every test can read it without
    // rebuilding.
    const CoursePackage m_fixture = CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE));

    // A package folder holding only a descriptor with the given lines.
    static CoursePackage descriptorOnly(const QTemporaryDir &dir, const QByteArray &descriptor)
    {
        // The descriptor is stored as part 30000, the same part the extraction test reads from the
        // fixture. If the write fails, the whole run stops, because a load from an empty folder
        // would pass the wrong checks.
        QFile file(dir.filePath(QStringLiteral("30000")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        file.write(descriptor);
        return CoursePackage::fromFolder(dir.path());
    }

private slots:
    // The target first holds 100000 bytes, which is longer than the part. Extraction must replace
    // the whole file, because any leftover tail would make the byte comparison fail.
    void extractWritesExactBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        QFile longer(path);
        QVERIFY(longer.open(QIODevice::WriteOnly));
        longer.write(QByteArray(100000, 'z'));
        longer.close();
        QCOMPARE(ExtractResource(m_fixture, 30000, QStringLiteral("Custom"), path), 0);
        QCOMPARE(readFile(path), readFile(QStringLiteral(QUORVALE_FIXTURE_COURSE "/30000")));
    }

    void extractFailures_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message"); // %1: the folder written to
        QTest::newRow("missing page") << 15999 << "Custom" << "out.txt"
                                      << "The course package is missing page 15999.";
        QTest::newRow("missing template")
            << CoursePackage::templateNumber(3, 2) << "Custom" << "out.txt"
            << "The course package is missing the template of progress file 2 of subject 3 (part 30132).";
        QTest::newRow("other type") << 30000 << "Bitmap" << "out.txt"
                                    << "The course package holds no part of the kind Bitmap.";
        // Only this row holds %1. The folder under the temporary directory does not exist, so the
        // error names the folder and not the course.
        QTest::newRow("folder missing") << 30000 << "Custom" << "missing/out.txt"
                                        << "The folder %1/missing does not exist.";
    }

    // A part the course lacks is named as the course's fault; a folder that
    // cannot take it as the folder's.
    void extractFailures()
    {
        QFETCH(int, number);
        QFETCH(QString, type);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        QString error;
        QVERIFY(ExtractResource(m_fixture, number, type, path, &error) != 0);
        // No failure leaves a file behind, including a partial or empty one.
        QVERIFY(!QFile::exists(path));
        // The temporary path goes into the expected message in native separators, matching how the
        // error names the folder.
        QCOMPARE(error, message.contains(QStringLiteral("%1")) ? message.arg(QDir::toNativeSeparators(dir.path())) : message);
    }

    void loadsTheFixtureCourse()
    {
        const CourseModel course = CourseModel::load(m_fixture);
        QCOMPARE(course.courseName, QStringLiteral("Fixture Course"));
        QCOMPARE(course.courseCode, QStringLiteral("FX"));
        QCOMPARE(course.presentSubjects(), (QList<int>{1, 2}));
        QCOMPARE(course.subject(1).topicCount, 2);
        QCOMPARE(course.subject(1).paperCount, 10);
        // The model holds ten topic names even when fewer are named. Unused entries are empty
        // strings, as the third one shows.
        QCOMPARE(course.subject(1).topicNames.size(), 10);
        QCOMPARE(course.subject(1).topicNames.mid(0, 3), (QStringList{"Grammar", "Mock Examination", ""}));
        // A subject that the descriptor does not describe reads as zero topics; reading it does
        // not fail.
        QCOMPARE(course.subject(3).topicCount, 0);
    }

    void descriptors_data()
    {
        QTest::addColumn<QByteArray>("descriptor");
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<int>("topicsOfFirst");

        // An empty LAH leaves subject 1 absent, so only subject 2 is present, with its 6 topics.
        QTest::newRow("only the second subject")
            << QByteArray("#NME#>C\r\n#COD#>XY\r\n#LAH#>\r\n#LBH#>Maths\r\n#TT2#>6\r\n#TP2#>30\r\n#TN2#>a>b>c>d>e>f\r\n")
            << QList<int>{2} << 6;
        // A count that is not a number gives zero topics, but the subject stays present because it
        // has a name.
        QTest::newRow("count that is not a number")
            << QByteArray("#NME#>C\r\n#COD#>XY\r\n#LAH#>English\r\n#TT1#>five\r\n#TP1#>25\r\n#TN1#>a\r\n")
            << QList<int>{1} << 0;
        // A count of 12 is held to the maximum of 10.
        QTest::newRow("more than ten topics")
            << QByteArray("#NME#>C\r\n#COD#>XY\r\n#LAH#>English\r\n#TT1#>12\r\n#TP1#>60\r\n#TN1#>a\r\n")
            << QList<int>{1} << 10;
    }

    void descriptors()
    {
        QFETCH(QByteArray, descriptor);
        QFETCH(QList<int>, present);
        QFETCH(int, topicsOfFirst);
        QTemporaryDir packageDir;
        const CourseModel course = CourseModel::load(descriptorOnly(packageDir, descriptor));
        QCOMPARE(course.presentSubjects(), present);
        QCOMPARE(course.subject(present.first()).topicCount, topicsOfFirst);
        // The paper count stays at or under 50 in every row, including the row whose TP1 states
        // 60.
        QVERIFY(course.subject(present.first()).paperCount <= 50);
    }

    void noDescriptorLeavesTheModelEmpty()
    {
        QTemporaryDir packageDir;
        const CourseModel course = CourseModel::load(CoursePackage::fromFolder(packageDir.path()));
        // With no descriptor, no subject is present, and firstPresentSubject reports that as 0.
        QCOMPARE(course.firstPresentSubject(), 0);
        QVERIFY(course.courseName.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestCoursePackage)
#include "tst_coursepackage.moc"
