#include "progress/datafolder.h"
#include "pupils/pupils.h"
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

using namespace TestFiles;

namespace {

// Runs the program with the arguments (and XDG_DATA_HOME, when given, as the
// home of its per-user data folder) and sends it the signals as soon as it
// listens for them (it does once it holds the lock); true when it then ended
// by itself with status 0.
bool runAndSignal(const QStringList &arguments, const QString &lock, const QList<int> &signalNumbers,
                  const QString &dataHome = {}, const std::function<void()> &meanwhile = {})
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    if (!dataHome.isEmpty())
        environment.insert(u"XDG_DATA_HOME"_qs, dataHome);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(QUORVALE_PROGRAM), arguments);
    if (!program.waitForStarted(10000)) {
        qWarning("%s", qPrintable(program.errorString()));
        return false;
    }
    if (!QTest::qWaitFor([&] { return QFile::exists(lock) || program.state() != QProcess::Running; }, 20000)
        || program.state() != QProcess::Running) {
        qWarning("the program did not take the lock %s", qPrintable(lock));
        program.kill();
        program.waitForFinished();
        return false;
    }
    if (meanwhile)
        meanwhile();
    if (program.state() != QProcess::Running) {
        qWarning("the program ended before it was signalled");
        return false;
    }
    for (const int number : signalNumbers)
        ::kill(static_cast<pid_t>(program.processId()), number);
    if (!program.waitForFinished(20000)) {
        qWarning("the program did not end");
        program.kill();
        program.waitForFinished();
        return false;
    }
    return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

bool runAndSignal(const QString &dataDir, const QList<int> &signalNumbers)
{
    return runAndSignal({u"--data-dir"_qs, dataDir}, dataDir + u"/quorvale.lock"_qs, signalNumbers);
}

// Every file under folder, by its path inside it, with its bytes.
QMap<QString, QByteArray> tree(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

QStringList progressFolders(const QString &dataDir)
{
    QStringList folders;
    QDirIterator it(dataDir, {u"marks1*.txt"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(QDir(dataDir).relativeFilePath(QFileInfo(it.next()).path()));
    folders.sort();
    return folders;
}

} // namespace

// The program itself, run as the desktop runs it and ended as logout ends it.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void endsCleanlyOnASignal_data();
    void endsCleanlyOnASignal();
    void firstStartWithOnePupilAsksNothing();
    void aSecondStartBringsTheFirstForward();
    void opensOnePupil_data();
    void opensOnePupil();
    void refusesAMistakenCommandLine_data();
    void refusesAMistakenCommandLine();
};

void TestProgram::endsCleanlyOnASignal_data()
{
    QTest::addColumn<QList<int>>("signalNumbers");
    QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP};
    QTest::newRow("SIGINT, then SIGTERM while ending") << QList<int>{SIGINT, SIGTERM};
}

void TestProgram::endsCleanlyOnASignal()
{
    QFETCH(QList<int>, signalNumbers);
    QTemporaryDir dir;
    // The first run makes the progress files; one then holds a saved answer.
    QVERIFY(runAndSignal(dir.path(), signalNumbers));
    const QStringList firstAnswers = QDir(dir.path()).entryList({u"first1*.txt"_qs});
    QCOMPARE(firstAnswers.size(), 1);
    const QString answers = dir.filePath(firstAnswers.constFirst());
    QByteArray progress = readFile(answers);
    QVERIFY(progress.contains("#101#>>"));
    writeFile(answers, progress.replace("#101#>>", "#101#>kept>"));

    // A page file left by a run that was killed, and files that only look alike.
    writeFile(dir.filePath(u"temppaper15001.mht"_qs), "left behind");
    for (const QString &name :
         {u"temppaper.mht"_qs, u"temppaper15001.mht.old"_qs, u"Temppaper15002.MHT"_qs, u"first1QP.txt.aB3dE9"_qs})
        writeFile(dir.filePath(name), name.toUtf8());
    auto expected = snapshot(dir.path());
    expected.remove(u"temppaper15001.mht"_qs);

    QVERIFY(runAndSignal(dir.path(), signalNumbers));
    // The leftover page gone, nothing else touched, the lock let go.
    QCOMPARE(snapshot(dir.path()), expected);
    QVERIFY(readFile(answers).contains("#101#>kept>"));
    DataFolder again(dir.path());
    QCOMPARE(again.lock(), DataFolder::Lock::Taken);
}

// The data folder of a single pupil, as earlier versions kept it: the main
// window opens on it at once (it takes the lock without a question), and
// nothing about pupils is written.
void TestProgram::firstStartWithOnePupilAsksNothing()
{
    QTemporaryDir home;
    const QString data = home.filePath(u"quorvale"_qs);
    QVERIFY(QDir().mkpath(data));
    QVERIFY(runAndSignal({}, data + u"/quorvale.lock"_qs, {SIGTERM}, home.path()));
    QCOMPARE(progressFolders(data), QStringList{u"."_qs});
    const QMap<QString, QByteArray> before = tree(data);
    QVERIFY(runAndSignal({}, data + u"/quorvale.lock"_qs, {SIGTERM}, home.path()));
    QCOMPARE(tree(data), before);
    QVERIFY(!QFileInfo::exists(data + u"/pupils"_qs));
}

// Starting the program again for the pupil already open brings the open
// window forward and ends quietly, rather than telling the pupil that
// Quorvale is already running.
void TestProgram::aSecondStartBringsTheFirstForward()
{
    QTemporaryDir dir;
    int status = -1;
    QString errors;
    const QStringList arguments{u"--data-dir"_qs, dir.path()};
    QVERIFY(runAndSignal(arguments, dir.filePath(u"quorvale.lock"_qs), {SIGTERM}, {}, [&] {
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        second.setProcessEnvironment(environment);
        second.start(QStringLiteral(QUORVALE_PROGRAM), arguments);
        if (second.waitForFinished(20000) && second.exitStatus() == QProcess::NormalExit)
            status = second.exitCode();
        errors = QString::fromLocal8Bit(second.readAllStandardError());
    }));
    QCOMPARE(status, 0);
    QVERIFY2(!errors.contains(u"already running"_qs), qPrintable(errors));
}

// --pupil opens that pupil's folder, --data-dir exactly the folder named;
// no other pupil's folder is touched.
void TestProgram::opensOnePupil_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder"); // in the data folder, where the progress goes
    QTest::newRow("--pupil") << QStringList{u"--pupil"_qs, u"Anna"_qs} << u"pupils/Anna"_qs;
    QTest::newRow("--pupil, other letter case") << QStringList{u"--pupil"_qs, u"bEN"_qs} << u"pupils/Ben"_qs;
    QTest::newRow("--pupil, the first pupil") << QStringList{u"--pupil"_qs, u"Jamie"_qs} << u"."_qs;
    QTest::newRow("--data-dir") << QStringList{u"--data-dir"_qs} << u"elsewhere"_qs;
}

void TestProgram::opensOnePupil()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QTemporaryDir home;
    const QString data = home.filePath(u"quorvale"_qs);
    Pupils pupils(data, u"Jamie"_qs);
    QVERIFY(pupils.add(u"Anna"_qs));
    QVERIFY(pupils.add(u"Ben"_qs));
    const QMap<QString, QByteArray> before = tree(data);
    if (arguments.constLast() == u"--data-dir"_qs)
        arguments.append(data + u"/elsewhere"_qs);

    QVERIFY(runAndSignal(arguments, QDir(data).filePath(folder) + u"/quorvale.lock"_qs, {SIGTERM}, home.path()));
    QCOMPARE(progressFolders(data), QStringList{folder});
    QMap<QString, QByteArray> after = tree(data);
    const QString inside = folder == u"."_qs ? QString() : folder + u'/';
    for (auto it = after.begin(); it != after.end();)
        it = it.key().startsWith(inside) && !before.contains(it.key()) ? after.erase(it) : std::next(it);
    QCOMPARE(after, before);
}

void TestProgram::refusesAMistakenCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("display");
    QTest::newRow("no such pupil") << QStringList{u"--pupil"_qs, u"Nobody"_qs}
                                   << u"There is no pupil called Nobody. The pupils are: Anna, Jamie."_qs << true;
    QTest::newRow("--pupil with --data-dir")
        << QStringList{u"--pupil"_qs, u"Anna"_qs, u"--data-dir"_qs, u"/tmp"_qs}
        << u"--pupil and --data-dir cannot be used together"_qs << true;
    QTest::newRow("--pupil without a name") << QStringList{u"--pupil"_qs} << u"Missing value after '--pupil'."_qs
                                            << true;
    // A terminal without a display hears of its mistake too.
    QTest::newRow("unknown option, no display") << QStringList{u"--bogus"_qs} << u"Unknown option 'bogus'."_qs
                                                << false;
    QTest::newRow("unknown option after a window system's, no display")
        << QStringList{u"-reverse"_qs, u"-style"_qs, u"fusion"_qs, u"--bogus"_qs} << u"Unknown option 'bogus'."_qs
        << false;
    QTest::newRow("--pupil without a name, no display") << QStringList{u"--pupil"_qs}
                                                        << u"Missing value after '--pupil'."_qs << false;
}

// A mistake on the command line ends with status 2 and says what was wrong,
// before anything is written.
void TestProgram::refusesAMistakenCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(bool, display);
    QTemporaryDir home;
    const QString data = home.filePath(u"quorvale"_qs);
    Pupils pupils(data, u"Jamie"_qs);
    QVERIFY(pupils.add(u"Anna"_qs));
    const QMap<QString, QByteArray> before = tree(home.path());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display) {
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    } else {
        for (const QString &name : {u"QT_QPA_PLATFORM"_qs, u"DISPLAY"_qs, u"WAYLAND_DISPLAY"_qs})
            environment.remove(name);
    }
    environment.insert(u"XDG_DATA_HOME"_qs, home.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVALE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(tree(home.path()), before);
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
