// What can still be used of a faulty progress file, and keeping a file aside
// without copying it.
#include "progress/keptaside.h"
#include "progress/progresssalvage.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace TestFiles;

class TestProgressSalvage : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives raw trend bytes and what readTrend keeps with a limit of 5: the last scores,
    // whether the file counts as sound, and how many scores were left out. E.g. with six scores 1
    // to 6, the oldest is dropped, so 2 to 6 remain, leftOut is 1 and the file is unsound.
    void trendKeepsItsLastScores_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("scores");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("leftOut");

        QTest::newRow("template") << QByteArray("#TRD#\r\n") << QStringList() << true << 0;
        QTest::newRow("one score per paper") << QByteArray("#TRD#>1>2>3>4>5\r\n") << QStringList{"1", "2", "3", "4", "5"}
                                             << true << 0;
        QTest::newRow("one more than the papers") << QByteArray("#TRD#>1>2>3>4>5>6\r\n")
                                                  << QStringList{"2", "3", "4", "5", "6"} << false << 1;
        // There are 1,000,001 scores in all; the last five are four 50s and the 7, so 1,000,001 -
        // 5 = 999,996 are left out.
        QTest::newRow("a million scores") << "#TRD#" + QByteArray(">50").repeated(1000000) + ">7\r\n"
                                          << QStringList{"50", "50", "50", "50", "7"} << false << 999996;
        // Only 40 is a valid score; abc, NaN, -5 and 101 are each left out, making 4 and an
        // unsound file.
        QTest::newRow("no scores among them") << QByteArray("#TRD#>40>abc>NaN>-5>101\r\n") << QStringList{"40"} << false
                                              << 4;
        // The megabyte field of nines counts as one score left out; 40 is still kept.
        QTest::newRow("a megabyte in the last field") << "#TRD#>40>" + QByteArray(1 << 20, '9') + "\r\n"
                                                      << QStringList{"40"} << false << 1;
        // Lone CR ends lines too, so the record is found between junk lines, which make the file
        // unsound without counting as scores left out.
        QTest::newRow("lone CR line ends and junk") << QByteArray("junk\r#TRD#>40>60\rmore\r") << QStringList{"40", "60"}
                                                    << false << 0;
        // The key matches regardless of letter case, and the file stays sound.
        QTest::newRow("key in small letters") << QByteArray("#trd#>40\r\n") << QStringList{"40"} << true << 0;
        QTest::newRow("no record") << QByteArray("#TRX#>40\r\n") << QStringList() << false << 0;
        // Only the first record's scores are used; the second record makes the file unsound but
        // adds nothing to leftOut.
        QTest::newRow("two records") << QByteArray("#TRD#>40\r\n#TRD#>60\r\n") << QStringList{"40"} << false << 0;
    }

    void trendKeepsItsLastScores()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, scores);
        QFETCH(bool, sound);
        QFETCH(int, leftOut);
        // 5 is the score limit that every row above assumes.
        const ProgressSalvage::Trend trend = ProgressSalvage::readTrend(bytes, 5);
        QCOMPARE(trend.scores, scores);
        QCOMPARE(trend.sound, sound);
        QCOMPARE(trend.leftOut, leftOut);
    }

    // Rows are fitted to three template rows holding 2, 1 and 1 fields for papers 101 to 103.
    // earlier gives each paper's field count in a previous layout, and lost gives the 1-based
    // papers whose answers could not be kept.
    void rowsAreFittedToTheCourse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("earlier");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("lost");

        const QByteArray sound = "#101#>a>b\r\n#102#>c\r\n#103#>\r\n";
        QTest::newRow("sound") << sound << QList<int>() << QStringList{"#101#>a>b", "#102#>c", "#103#>"} << QList<int>();
        // With no second field in row 101, the row matches its earlier count of 1 and is padded
        // with a blank to the course's 2.
        QTest::newRow("a blank more than before") << QByteArray("#101#>a\r\n#102#>c\r\n#103#>\r\n") << QList<int>{1, 1, 1}
                                                  << QStringList{"#101#>a>", "#102#>c", "#103#>"} << QList<int>();
        // Three fields match the earlier count of 3, so the row is cut to the first two and the
        // extra x is dropped.
        QTest::newRow("a blank fewer than before") << QByteArray("#101#>a>b>x\r\n#102#>c\r\n#103#>\r\n")
                                                   << QList<int>{3, 1, 1}
                                                   << QStringList{"#101#>a>b", "#102#>c", "#103#>"} << QList<int>();
        // Paper 103 did not exist in the earlier layout, so it gets its template row without being
        // counted as lost.
        QTest::newRow("a paper more than before") << QByteArray("#101#>a>b\r\n#102#>c\r\n") << QList<int>{2, 1}
                                                  << QStringList{"#101#>a>b", "#102#>c", "#103#>"} << QList<int>();
        // Paper 104 existed in the earlier layout only, so its row is dropped without a loss.
        QTest::newRow("a paper fewer than before") << sound + "#104#>d\r\n" << QList<int>{2, 1, 1, 1}
                                                   << QStringList{"#101#>a>b", "#102#>c", "#103#>"} << QList<int>();
        // One field matches neither the course's 2 nor any earlier count, so the row becomes the
        // blank template row and paper 1 is lost.
        QTest::newRow("a row of neither count") << QByteArray("#101#>a\r\n#102#>c\r\n#103#>\r\n") << QList<int>()
                                                << QStringList{"#101#>>", "#102#>c", "#103#>"} << QList<int>{1};
        QTest::newRow("a row missing") << QByteArray("#101#>a>b\r\n#103#>\r\n") << QList<int>()
                                       << QStringList{"#101#>a>b", "#102#>", "#103#>"} << QList<int>{2};
        QTest::newRow("a row of another paper's key") << QByteArray("#101#>a>b\r\n#102#>c\r\n#203#>\r\n") << QList<int>()
                                                      << QStringList{"#101#>a>b", "#102#>c", "#103#>"} << QList<int>{3};
        // A blank copy before the answered one does not hide the answers.
        QTest::newRow("a blank copy before the answers") << "#101#>>\r\n" + sound << QList<int>()
                                                         << QStringList{"#101#>a>b", "#102#>c", "#103#>"} << QList<int>();
        // Of two answered copies the first wins, and nothing is counted as lost.
        QTest::newRow("two answered copies") << sound + "#101#>x>y\r\n" << QList<int>()
                                             << QStringList{"#101#>a>b", "#102#>c", "#103#>"} << QList<int>();
    }

    void rowsAreFittedToTheCourse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, earlier);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, lost);
        const QStringList templateRows = {"#101#>>", "#102#>", "#103#>"};
        const ProgressSalvage::Rows rows = ProgressSalvage::salvageRows(bytes, templateRows, earlier);
        QCOMPARE(rows.lines, lines);
        QCOMPARE(rows.lost, lost);
    }

    void keptAsideByALinkNeverReplacesAnything()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("first1FX.txt");
        writeFile(path, "first");
        const QDateTime now(QDate(2026, 3, 12), QTime(10, 15));
        // The time is passed in, so the stamp in the kept name is predictable.
        const auto one = keepAside(path, "damaged", now);
        QVERIFY(one);
        QCOMPARE(QFileInfo(one->path).fileName(), QStringLiteral("first1FX-damaged-20260312-101500.txt"));
        // moved is false because the file is still at path; the kept name is a second link to it.
        QVERIFY(!one->moved);
        // The same file: no byte copied.
        struct stat a, b;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &a), 0);
        QCOMPARE(::stat(QFile::encodeName(one->path).constData(), &b), 0);
        QCOMPARE(a.st_ino, b.st_ino);

        // Kept again within the same second, once the file changed: a new name.
        QVERIFY(QFile::remove(path));
        writeFile(path, "second");
        // The same second would give the same name, so keepAside adds -2 instead of replacing the
        // first copy.
        const auto two = keepAside(path, "damaged", now);
        QVERIFY(two);
        QCOMPARE(QFileInfo(two->path).fileName(), QStringLiteral("first1FX-damaged-20260312-101500-2.txt"));
        QCOMPARE(readFile(one->path), QByteArray("first"));
        QCOMPARE(readFile(two->path), QByteArray("second"));

        // Undoing removes the kept name and leaves the file at path as it is.
        undoKeepAside(path, *two);
        QVERIFY(!QFileInfo::exists(two->path));
        QCOMPARE(readFile(path), QByteArray("second"));
    }

    void aFileThatCannotBeKeptSaysWhy()
    {
        QTemporaryDir dir;
        QString error;
        // A missing file cannot be kept: the call gives nothing, explains why in a sentence ending
        // with a full stop, and leaves the folder empty.
        QVERIFY(!keepAside(dir.filePath("missing.txt"), "damaged", QDateTime::currentDateTime(), &error));
        QVERIFY(error.endsWith(u'.'));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestProgressSalvage)
#include "tst_progresssalvage.moc"
