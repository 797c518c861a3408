// A data folder that fills up or turns read-only under the program: every
// save and marking says it failed, with a reason to show the pupil, and the
// files on disk stay byte for byte the last good ones. A data folder others
// can write to: links planted in it are never written or read through, and
// what the program makes there is its user's alone. Start-up on a faulty
// folder says what is wrong, and clears only the program's own leftovers.
#include "course/atomicwrite.h"
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "course/graphicsinstaller.h"
#include "course/questionbank.h"
#include "filesizelimit.h"
#include "practice/paperattempt.h"
#include "progress/datafolder.h"
#include "progress/progressstore.h"
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace TestFiles;

namespace {

const QString fixtureFolder = QStringLiteral(QUORVALE_FIXTURE_COURSE);

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A folder mounted over for the length of a test: a small tmpfs or a
// read-only view of itself. Needs root (or a user allowed to mount).
class Mount
{
public:
    Mount(const QString &folder, const QStringList &mountArguments)
        : m_folder(folder)
        , m_mounted(run(QStringLiteral("mount"), mountArguments + QStringList{folder}))
    {
    }
    ~Mount()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_folder});
    }
    Mount(const Mount &) = delete;
    Mount &operator=(const Mount &) = delete;

    bool isMounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted;
};

// Fills the file system of folder until a write fails.
void fill(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot start the filler");
    const QByteArray block(512, 'f');
    while (filler.write(block) == block.size()) {
    }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1) {
    }
}

QMap<QString, QByteArray> progressFiles(const QString &folder)
{
    QMap<QString, QByteArray> files = snapshot(folder);
    files.remove(QStringLiteral("filler"));
    return files;
}

// Leaves room for bytes more on the filled file system of folder.
void freeSome(const QString &folder, qint64 bytes)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.resize(filler.size() - bytes))
        qFatal("cannot shrink the filler");
}

// The fixture course with two of the skin's pictures added.
class CourseWithPictures
{
public:
    CourseWithPictures()
    {
        for (const QString &name : QDir(fixtureFolder).entryList(QDir::Files))
            QFile::copy(fixtureFolder + u'/' + name, m_dir.filePath(name));
        // home_off.bmp and home_on.bmp, as large as the skin's toolbar pictures are.
        writeFile(m_dir.filePath(u"15"_qs), "BM home off" + QByteArray(6 * 1024, '\0'));
        writeFile(m_dir.filePath(u"16"_qs), "BM home on" + QByteArray(6 * 1024, '\0'));
    }

    CoursePackage package() const { return CoursePackage::fromFolder(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

// The mode bits of the entry itself, never of what a link points at.
int modeOf(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

// Sets the process's umask for as long as it lives.
class Umask
{
public:
    explicit Umask(mode_t mask)
        : m_old(::umask(mask))
    {
    }
    ~Umask() { ::umask(m_old); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_old;
};

// Every file under folder, links not followed, with its bytes.
QMap<QString, QByteArray> everyFileUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

} // namespace

class TestFaultyFolders : public QObject
{
    Q_OBJECT

private slots:
    void everyWriteFailsAndChangesNothing_data();
    void everyWriteFailsAndChangesNothing();
    void aMarkingThatDoesNotFitChangesNothing();
    void linksAreLeftAlone_data();
    void linksAreLeftAlone();
    void whatIsMadeIsTheUsersAlone_data();
    void whatIsMadeIsTheUsersAlone();
    void startUpSaysWhatIsWrong_data();
    void startUpSaysWhatIsWrong();
    void startUpClearsOnlyLeftovers_data();
    void startUpClearsOnlyLeftovers();
};

void TestFaultyFolders::everyWriteFailsAndChangesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("full disk") << u"full"_qs;
    QTest::newRow("read-only folder") << u"read-only"_qs;
    QTest::newRow("files may not grow") << u"size limit"_qs;
}

void TestFaultyFolders::everyWriteFailsAndChangesNothing()
{
    QFETCH(QString, fault);
    QTemporaryDir dir;
    // A full disk is a small tmpfs filled up; the store lives on it from the start.
    std::unique_ptr<Mount> tmpfs;
    if (fault == u"full") {
        tmpfs = std::make_unique<Mount>(dir.path(), QStringList{u"-t"_qs, u"tmpfs"_qs, u"-o"_qs, u"size=256k"_qs,
                                                                u"tmpfs"_qs});
        if (!tmpfs->isMounted())
            QSKIP("A tmpfs cannot be mounted here (needs root); the full disk is tried with a file size limit.");
    }

    const CoursePackage package = CoursePackage::fromFolder(fixtureFolder);
    ProgressStore store(package, dir.path(), CourseModel::load(package));
    QVERIFY(store.EnsureProgressFiles().isEmpty());
    QDateTime now(QDate(2024, 3, 5), QTime(10, 0));
    const auto clock = [&] { return now; };
    // The last good state: a marked paper, a saved one, a second attempt under way.
    {
        auto marked = PaperAttempt::open(package, store, {1, 2, 1, 1, u"Grammar"_qs}, clock).attempt;
        QVERIFY(marked);
        marked->setPageAnswers({u"took"_qs, u"Eleven"_qs, u"gone"_qs, u"saw"_qs, QString()});
        QVERIFY(marked->mark());
    }
    QVERIFY(store.saveAnswers(1, 1, 1, {u"3"_qs, u"1"_qs, QString()}));
    QVERIFY(store.saveAnswers(1, 2, 2, {u"took"_qs, u"Eleven"_qs, u"went"_qs, QString(), QString()}));
    QVERIFY(store.saveAnswers(2, 1, 1, {u"3.85"_qs}));
    const QMap<QString, QByteArray> good = progressFiles(dir.path());

    std::unique_ptr<Mount> readOnly;
    std::unique_ptr<FileSizeLimit> limit;
    if (fault == u"full") {
        fill(dir.path());
    } else if (fault == u"read-only") {
        if (geteuid() != 0) {
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            readOnly = std::make_unique<Mount>(dir.path(), QStringList{u"--bind"_qs, u"-o"_qs, u"ro"_qs, dir.path()});
            if (!readOnly->isMounted())
                QSKIP("Root ignores a folder's permissions and no read-only bind mount can be made here.");
        }
    } else {
        limit = std::make_unique<FileSizeLimit>(4);
    }

    QList<StoreResult> results;
    results << store.saveAnswers(1, 1, 1, {u"4"_qs, u"4"_qs, u"4"_qs});
    results << store.recordMarking(1, 1, 1, {{u"a"_qs, u"b"_qs, u"c"_qs}, u"10"_qs, u"0:1:2"_qs, u"5/3/2024"_qs});
    results << store.recordMarking(1, 2, 2, {QStringList(5, u"x"_qs), u"100"_qs, {}, {}});
    results << store.saveAnswers(2, 1, 1, {u"1"_qs, u"2"_qs});
    {
        // A paper already open when the folder went wrong: Save and Mark fail and say why.
        now = now.addSecs(60);
        auto open = PaperAttempt::open(package, store, {1, 1, 1, 1, u"Grammar"_qs}, clock);
        if (open.attempt) {
            open.attempt->setPageAnswers({u"2"_qs});
            results << open.attempt->save();
            results << open.attempt->mark();
            QVERIFY(!open.attempt->isMarked());
            QCOMPARE(open.attempt->answer(1), u"2"_qs);
        } else {
            // Its question page could not be written: the paper does not open, and says why.
            QVERIFY2(fault == u"full" ? open.problem.endsWith(u". The disk is full."_qs)
                                      : open.problem.contains(dir.path()),
                     qPrintable(open.problem));
        }
    }
    const QStringList notReset = store.ResetProgressFiles();

    for (const StoreResult &result : std::as_const(results)) {
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }
    QCOMPARE(notReset.size(), 12);
    limit.reset();
    readOnly.reset();
    QCOMPARE(progressFiles(dir.path()), good);
}

// Results, marks and trend go together: when one of them cannot be stored,
// none is, and the paper stays as it was.
void TestFaultyFolders::aMarkingThatDoesNotFitChangesNothing()
{
    QTemporaryDir dir;
    const CoursePackage package = CoursePackage::fromFolder(fixtureFolder);
    ProgressStore store(package, dir.path(), CourseModel::load(package));
    QVERIFY(store.EnsureProgressFiles().isEmpty());
    const QMap<QString, QByteArray> good = progressFiles(dir.path());
    const QString results = store.path(ProgressFile::FirstResults, 1);
    const QString marks = store.path(ProgressFile::Marks, 1);
    // Room for the new results row but not for the marks.
    const qint64 room = QFileInfo(marks).size() - 1;
    QVERIFY(QFileInfo(results).size() + 8 < room);

    StoreResult marked;
    {
        const FileSizeLimit diskAlmostFull(room);
        marked = store.recordMarking(1, 1, 1, {{u"\u00fc"_qs, u"\u00fb"_qs, u"\u00fc"_qs}, u"66.7"_qs, u"0:1:2"_qs,
                                               u"5/3/2024"_qs});
    }
    QVERIFY(!marked.ok);
    QCOMPARE(progressFiles(dir.path()), good);
}

void TestFaultyFolders::linksAreLeftAlone_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("toFolder");
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("message");

    const QString file = u"%1 is a link to another file, so it was left alone."_qs;
    const QString folder = u"%1 is a link to another folder, so it was left alone."_qs;
    QTest::newRow("picture") << u"Graphics/home_on.bmp"_qs << false << u"pictures"_qs << file;
    QTest::newRow("Graphics folder") << u"Graphics"_qs << true << u"pictures"_qs << folder;
    QTest::newRow("page file") << u"temppaper15001.mht"_qs << false << u"page"_qs << file;
    QTest::newRow("lock") << u"quorvale.lock"_qs << false << u"start"_qs << file;
    QTest::newRow("lock to a folder") << u"quorvale.lock"_qs << true << u"start"_qs << folder;
    QTest::newRow("commit temporary") << u".first1FX.txt.AbC123"_qs << false << u"start"_qs << QString();
    QTest::newRow("journal temporary") << u".journalFX.txt.x1Y2z3"_qs << false << u"start"_qs << QString();
    QTest::newRow("picture temporary") << u"Graphics/.home_on.bmp.AbC123"_qs << false << u"start"_qs << QString();
    QTest::newRow("page file of a killed run") << u"temppaper15002.mht"_qs << false << u"start"_qs << QString();
}

// Someone who can write into the data folder plants a link where the program
// writes: the program refuses it, says so, and neither writes through it nor
// copies what it points at into the folder.
void TestFaultyFolders::linksAreLeftAlone()
{
    QFETCH(QString, entry);
    QFETCH(bool, toFolder);
    QFETCH(QString, use);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString data = dir.filePath(u"data"_qs);
    const QString elsewhere = dir.filePath(u"elsewhere"_qs);
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(QFileInfo(data + u'/' + entry).path()));
    const QByteArray theirs = "a letter that is not the program's to change\n";
    writeFile(elsewhere + u"/letter.txt"_qs, theirs);
    const QString target = toFolder ? elsewhere : elsewhere + u"/letter.txt"_qs;
    const QString link = data + u'/' + entry;
    QVERIFY(QFile::link(target, link));

    const CourseWithPictures course;
    QString said;
    if (use == u"pictures") {
        QStringList problems;
        Graphics::InstallGraphics(course.package(), data, &problems);
        said = problems.filter(entry.section(u'/', -1)).join(u' ');
        QCOMPARE(Graphics::picturePath(data, entry.section(u'/', -1)), QString());
    } else if (use == u"page") {
        QuestionPageFiles pages(course.package(), data);
        QCOMPARE(pages.ShowQuestionPage(u"15001"_qs, &said), QString());
    } else {
        DataFolder folder(data);
        said = folder.open();
        QVERIFY2(!said.contains(u"already running"_qs), qPrintable(said));
    }
    if (message.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.contains(message.arg(QDir::toNativeSeparators(link))), qPrintable(said));

    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(everyFileUnder(elsewhere), (QMap<QString, QByteArray>{{u"letter.txt"_qs, theirs}}));
    const QMap<QString, QByteArray> inData = everyFileUnder(data);
    for (auto file = inData.cbegin(); file != inData.cend(); ++file)
        QVERIFY2(file.value() != theirs, qPrintable(file.key()));
}

void TestFaultyFolders::whatIsMadeIsTheUsersAlone_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("existingMode"); // -1: the folder is made by the program
    QTest::newRow("new folder, umask 022") << 022 << -1;
    QTest::newRow("new folder, umask 077") << 077 << -1;
    QTest::newRow("new folder, umask 000") << 0 << -1;
    QTest::newRow("folder shared on purpose, umask 022") << 022 << 0775;
    QTest::newRow("private folder, umask 000") << 0 << 0700;
}

// Folders the program makes are 0700 and every file it writes 0600, whatever
// a loose umask allows; a folder the school made keeps the mode it has.
void TestFaultyFolders::whatIsMadeIsTheUsersAlone()
{
    QFETCH(int, mask);
    QFETCH(int, existingMode);

    QTemporaryDir dir;
    const QString parent = dir.filePath(u"pupils"_qs);
    const QString data = parent + u"/ann"_qs;
    if (existingMode >= 0) {
        QVERIFY(QDir().mkpath(data));
        QCOMPARE(::chmod(QFile::encodeName(data).constData(), mode_t(existingMode)), 0);
    }
    const CourseWithPictures course;
    const Umask narrowing{mode_t(mask)};

    DataFolder folder(data);
    QCOMPARE(folder.open(), QString());
    Graphics::InstallGraphics(course.package(), data);
    ProgressStore store(course.package(), data, CourseModel::load(course.package()));
    QVERIFY(store.EnsureProgressFiles().isEmpty());
    QVERIFY(store.saveAnswers(1, 1, 1, {u"3"_qs, u"1"_qs, QString()}));
    QuestionPageFiles pages(course.package(), data);
    QVERIFY(!pages.ShowQuestionPage(u"15001"_qs).isEmpty());
    // A file an earlier version left readable by all is the user's alone once rewritten.
    const QString older = data + u"/trend1FX.txt"_qs;
    QCOMPARE(::chmod(QFile::encodeName(older).constData(), 0644), 0);
    QVERIFY(writeFileAtomically(older, "#TRD#\r\n"));

    if (existingMode < 0) {
        QCOMPARE(modeOf(parent), 0700);
        QCOMPARE(modeOf(data), 0700);
    } else {
        QCOMPARE(modeOf(data), existingMode);
    }
    QCOMPARE(modeOf(Graphics::folder(data)), 0700);
    const QMap<QString, QByteArray> files = everyFileUnder(data);
    QVERIFY(files.contains(u"quorvale.lock"_qs));
    QVERIFY(files.contains(u"Graphics/home_on.bmp"_qs));
    QVERIFY(files.contains(u"temppaper15001.mht"_qs));
    QVERIFY(files.contains(u"first1FX.txt"_qs));
    for (const QString &name : files.keys())
        QVERIFY2(modeOf(data + u'/' + name) == 0600, qPrintable(u"%1 %2"_qs.arg(name).arg(modeOf(data + u'/' + name), 0, 8)));
}

void TestFaultyFolders::startUpSaysWhatIsWrong_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // %1: the data folder

    const QString cannot = u"Quorvale cannot keep progress in %1, so it did not start. "_qs;
    QTest::newRow("disk full, nothing free") << u"full"_qs << cannot + u"The disk is full."_qs;
    QTest::newRow("disk full, a few KB free") << u"nearly full"_qs << QString();
    QTest::newRow("read-only disk")
        << u"read-only"_qs << cannot + u"The folder %1 cannot be written to: its disk is read-only."_qs;
    QTest::newRow("lock is a folder")
        << u"lock folder"_qs
        << cannot + u"%1/quorvale.lock is a folder, not a file, so it was left alone. Quorvale keeps that name for "
                    u"the file that marks the folder as in use; move it away and start Quorvale again."_qs;
    QTest::newRow("lock written by no copy")
        << u"lock garbage"_qs
        << cannot + u"The file %1/quorvale.lock that marks the folder as in use cannot be read, so Quorvale cannot "
                    u"tell whether another copy is using the folder. If no copy of Quorvale is running, move that "
                    u"file away and start Quorvale again."_qs;
    QTest::newRow("data folder is a file") << u"file"_qs << cannot + u"%1 is a file, not a folder."_qs;
    // A parent may move the folder to another disk and leave a link behind.
    QTest::newRow("data folder is a link to a folder") << u"folder link"_qs << QString();
    QTest::newRow("another copy running")
        << u"running"_qs
        << u"Quorvale is already running with its progress in %1. Only one copy can keep the same progress at a "
           u"time."_qs;
}

// What start-up tells the parent names the real fault; "already running" is
// kept for another copy that is.
void TestFaultyFolders::startUpSaysWhatIsWrong()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QString data = dir.path();
    std::unique_ptr<Mount> mount;
    if (fault == u"full" || fault == u"nearly full") {
        mount = std::make_unique<Mount>(data, QStringList{u"-t"_qs, u"tmpfs"_qs, u"-o"_qs, u"size=256k"_qs,
                                                          u"tmpfs"_qs});
        if (!mount->isMounted())
            QSKIP("A tmpfs cannot be mounted here (needs root).");
        fill(data);
        if (fault == u"nearly full")
            freeSome(data, 8 * 1024);
    } else if (fault == u"read-only") {
        mount = std::make_unique<Mount>(data, QStringList{u"--bind"_qs, u"-o"_qs, u"ro"_qs, data});
        if (!mount->isMounted())
            QSKIP("No read-only bind mount can be made here (needs root).");
    } else if (fault == u"lock folder") {
        QVERIFY(QDir(data).mkdir(u"quorvale.lock"_qs));
    } else if (fault == u"lock garbage") {
        writeFile(data + u"/quorvale.lock"_qs, "not a lock\n");
    } else if (fault == u"file") {
        data += u"/ann"_qs;
        writeFile(data, "a parent's notes");
    } else if (fault == u"folder link") {
        QVERIFY(QDir(data).mkdir(u"moved"_qs));
        QVERIFY(QFile::link(data + u"/moved"_qs, data + u"/ann"_qs));
        data += u"/ann"_qs;
    }
    DataFolder other(data);
    if (fault == u"running")
        QCOMPARE(other.lock(), DataFolder::Lock::Taken);

    DataFolder folder(data);
    QCOMPARE(folder.open(), message.isEmpty() ? QString() : message.arg(QDir::toNativeSeparators(data)));
    if (fault == u"nearly full") {
        // The course is read from the package, not through the full disk.
        QCOMPARE(CourseModel::load(CoursePackage::fromFolder(fixtureFolder)).presentSubjects(), (QList<int>{1, 2}));
        QStringList problems;
        Graphics::InstallGraphics(CourseWithPictures().package(), data, &problems);
        QVERIFY2(problems.contains(u"The disk is full."_qs), qPrintable(problems.join(u'\n')));
    }
}

void TestFaultyFolders::startUpClearsOnlyLeftovers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // file, link, folder
    QTest::addColumn<bool>("removed");

    // What runs that were killed leave behind.
    QTest::newRow("commit temporary") << u".first1FX.txt.AbC123"_qs << u"file"_qs << true;
    QTest::newRow("marks temporary") << u".marks2FX.txt.x9Y8z7"_qs << u"file"_qs << true;
    QTest::newRow("journal temporary") << u".journalFX.txt.Ab12Cd"_qs << u"file"_qs << true;
    QTest::newRow("page file") << u"temppaper15001.mht"_qs << u"file"_qs << true;
    QTest::newRow("page file temporary") << u".temppaper15001.mht.Ab12Cd"_qs << u"file"_qs << true;
    QTest::newRow("picture temporary") << u"Graphics/.home_on.bmp.AbC123"_qs << u"file"_qs << true;
    QTest::newRow("lock probe") << u".quorvale.lock.AbC123"_qs << u"file"_qs << true;
    QTest::newRow("earlier version's temporary") << u"first1FX.txt.AbCdEf"_qs << u"file"_qs << true;
    QTest::newRow("earlier version's description") << u"temptext30000.txt"_qs << u"file"_qs << true;
    QTest::newRow("earlier version's paper") << u"temptext.txt"_qs << u"file"_qs << true;
    // The pupil's, a parent's, and what only looks alike.
    QTest::newRow("progress file") << u"first1FX.txt"_qs << u"file"_qs << false;
    QTest::newRow("journal") << u"journalFX.txt"_qs << u"file"_qs << false;
    QTest::newRow("kept aside as damaged") << u"first1FX-damaged-20240305-100000.txt"_qs << u"file"_qs << false;
    QTest::newRow("kept aside before an update")
        << u"marks1FX-before-update-20240305-100000-2.txt"_qs << u"file"_qs << false;
    QTest::newRow("a parent's backup") << u"first1FX.txt.backup"_qs << u"file"_qs << false;
    QTest::newRow("a parent's numbered copy") << u"first1FX.txt.aB3dE9"_qs << u"file"_qs << false;
    QTest::newRow("five letters") << u".first1FX.txt.AbC12"_qs << u"file"_qs << false;
    QTest::newRow("not the program's name") << u".notes.txt.AbC123"_qs << u"file"_qs << false;
    QTest::newRow("page name in Graphics") << u"Graphics/temppaper15001.mht"_qs << u"file"_qs << false;
    QTest::newRow("page name on a folder") << u"temppaper15003.mht"_qs << u"folder"_qs << false;
    QTest::newRow("temporary name on a link") << u".first1FX.txt.QwErTy"_qs << u"link"_qs << false;
}

// Start-up removes what killed runs left of the program's own writing, and
// nothing that is the pupil's or a parent's.
void TestFaultyFolders::startUpClearsOnlyLeftovers()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    const QString data = dir.filePath(u"data"_qs);
    const QString path = data + u'/' + name;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QString elsewhere = dir.filePath(u"letter.txt"_qs);
    writeFile(elsewhere, "theirs");
    if (kind == u"file")
        writeFile(path, "left");
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(QFile::link(elsewhere, path));

    DataFolder folder(data);
    QCOMPARE(folder.open(), QString());
    QCOMPARE(modeOf(path) == -1, removed);
    if (kind == u"file" && !removed)
        QCOMPARE(readFile(path), QByteArray("left"));
    QCOMPARE(readFile(elsewhere), QByteArray("theirs"));
}

QTEST_GUILESS_MAIN(TestFaultyFolders)
#include "tst_faultyfolders.moc"
