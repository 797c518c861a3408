#include "progress/datafolder.h"
#include "testfiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace TestFiles;

namespace {

// Runs the program on the data folder and sends it the signals as soon as it
// listens for them (it does once it holds the folder's lock); true when it
// then ended by itself with status 0.
bool runAndSignal(const QString &dataDir, const QList<int> &signalNumbers)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(QUORVALE_PROGRAM), {u"--data-dir"_qs, dataDir});
    if (!program.waitForStarted(10000)) {
        qWarning("%s", qPrintable(program.errorString()));
        return false;
    }
    const QString lock = dataDir + u"/quorvale.lock"_qs;
    if (!QTest::qWaitFor([&] { return QFile::exists(lock) || program.state() != QProcess::Running; }, 20000)
        || program.state() != QProcess::Running) {
        qWarning("the program did not take the data folder's lock");
        program.kill();
        program.waitForFinished();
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

} // namespace

// The program itself, run as the desktop runs it and ended as logout ends it.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void endsCleanlyOnASignal_data();
    void endsCleanlyOnASignal();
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

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
