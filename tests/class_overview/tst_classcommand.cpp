/*
 * Runs the class-overview command as a separate process and checks how it handles good and bad
 * command lines. Each run builds a fresh temporary class of two pupils, Ann and Tom, with the
 * fixture course's template files, plus an empty sibling folder and an output folder. Each data
 * row gives the arguments with placeholders, the exit code expected, a fragment of standard error
 * and whether out/class.csv should exist afterwards. The placeholders are swapped for real paths
 * before the command starts, and the display variables are removed so the command has to work
 * without a display.
 */
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "progress/progressstore.h"
#include "testfiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestClassCommand : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %c the fixture course, %d the class, %o the output folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // part of the standard error
        QTest::addColumn<bool>("written");    // %o/class.csv was written

        // Prefix shared by the rows that have to find the fixture course; rows without it make the
        // command look for a course on its own.
        const QStringList course{"--course", "%c"};
        QTest::newRow("no folder") << QStringList{"--csv", "%o/class.csv"} << 2 << "no folder given" << false;
        QTest::newRow("nothing to write") << QStringList{"%d"} << 2 << "nothing to write" << false;
        QTest::newRow("unknown option") << QStringList{"--xls", "x", "%d"} << 2 << "Unknown option" << false;
        QTest::newRow("option without its file") << QStringList{"%d", "--csv"} << 2 << "Missing value" << false;
        // "--course %o" points at the output folder, which holds no course, so the run fails with
        // status 1 and writes nothing.
        QTest::newRow("no course there") << QStringList{"--course", "%o", "--csv", "%o/class.csv", "%d"} << 1
                                         << "no course was found" << false;
        // A good class plus an empty folder still exits 0 and writes the file, and the empty
        // folder is reported as left out.
        QTest::newRow("a class, an empty folder named")
            << course + QStringList{"--csv", "%o/class.csv", "%d", "%d/../Empty"} << 0
            << "/Empty: left out. It holds no pupil's folder" << true;
        // With only the empty folder no pupil is read: the status is 1, yet the file is still
        // written.
        QTest::newRow("no pupil read") << course + QStringList{"--csv", "%o/class.csv", "%d/../Empty"} << 1
                                       << "no pupil's folder could be read" << true;
        QTest::newRow("output cannot be written")
            << course + QStringList{"--csv", "%o/missing/class.csv", "%d"} << 1 << "could not be written" << false;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, written);

        // "%d" becomes dir/class, so "%d/../Empty" reaches the empty folder made next to it.
        QTemporaryDir dir;
        const QString school = dir.filePath("class");
        const CoursePackage fixture = CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE));
        for (const QString &name : {QStringLiteral("Ann"), QStringLiteral("Tom")}) {
            QDir().mkpath(school + u'/' + name);
            // Writing the course's template progress files is what makes each folder readable as a
            // pupil's.
            ProgressStore(fixture, school + u'/' + name, CourseModel::load(fixture)).EnsureProgressFiles();
        }
        QDir().mkpath(dir.filePath("Empty"));
        QDir().mkpath(dir.filePath("out"));
        // Arguments are edited in place, so every placeholder inside an argument is replaced, e.g.
        // "%o/class.csv" becomes the output folder's path plus "/class.csv".
        for (QString &argument : arguments) {
            argument.replace("%c", QStringLiteral(QUORVALE_FIXTURE_COURSE))
                .replace("%d", school)
                .replace("%o", dir.filePath("out"));
        }

        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // It must never need a display.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        command.setProcessEnvironment(environment);
        command.start(QStringLiteral(QUORVALE_CLASS_COMMAND), arguments);
        // A run that takes longer than 60 seconds fails the test instead of hanging it.
        QVERIFY(command.waitForFinished(60000));
        const QString errors = QString::fromUtf8(command.readAllStandardError());
        // Checked before the exit code so that a crash is not read as an ordinary status.
        QCOMPARE(command.exitStatus(), QProcess::NormalExit);
        QVERIFY2(errors.contains(message), qPrintable(errors));
        QCOMPARE(command.exitCode(), status);
        // The path checked is always out/class.csv, so the row writing to out/missing/ also proves
        // that nothing landed there.
        QCOMPARE(QFile::exists(dir.filePath("out/class.csv")), written);
    }
};

QTEST_GUILESS_MAIN(TestClassCommand)
#include "tst_classcommand.moc"
