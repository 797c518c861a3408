/*
 * Drives a PupilSession on the fixture course with two pupils in a temporary folder: Jamie, the
 * default, whose data folder is the temporary folder itself, and Anna. Each test installs a
 * callback with setRunPupilsWindow that plays a pupil's keys in the pupils window, then opens that
 * window through the session's showPupils or through the link on the Help tab. The checks then
 * read which folder the session holds, the main window's title, the folder locks, the local server
 * a second start would reach, and the scripted dialogs.
 */
#include "course/coursepackage.h"
#include "main_window/contents.h"
#include "progress/datafolder.h"
#include "pupilfolder.h"
#include "pupils/pupils.h"
#include "pupilsession.h"
#include "pupilswindow.h"
#include "runningcopy.h"
#include "skin/clickablelabel.h"
#include "skin/dialogs.h"
#include "skin/skinframe.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

// Changing pupils from the main window: the pupils window over it, and the
// main window opened again on the pupil chosen.
class TestPupilSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offeredOnTheAboutPage();
    void changesToAnotherPupil();
    void keepsThePupilWhenTheOtherIsInUse();
    void aSecondStartFindsThePupilOpenNow();
    void renamingTheOpenPupilRenamesTheTitle();

private:
    void chooseAnna();
    QString title() const { return m_session->window()->frame()->title(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Pupils> m_pupils;
    std::shared_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<PupilSession> m_session;
};

void TestPupilSession::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_pupils = std::make_unique<Pupils>(m_dir->path(), u"Jamie"_qs);
    QVERIFY(m_pupils->add(u"Anna"_qs));
    m_dialogs = std::make_shared<ScriptedDialogs>();
    Services services;
    services.dialogs = m_dialogs;
    services.pointer = [] { return QPoint(-1000, -1000); };
    services.pageViews = {[](QString *) { return true; }, {}};
    m_session = std::make_unique<PupilSession>(CoursePackage::fromFolder(QStringLiteral(QUORVALE_FIXTURE_COURSE)),
                                               *m_pupils, nullptr, services);
    std::unique_ptr<DataFolder> folder;
    const Pupil jamie = *m_pupils->find(u"Jamie"_qs);
    // openPupilFolder returns an empty message on success and fills folder; start then takes it
    // over.
    QVERIFY(openPupilFolder(jamie, folder).isEmpty());
    m_session->start(jamie, std::move(folder));
    // The title carries the open pupil's name after an en dash, which later tests read to see
    // whose data is open.
    QVERIFY(title().endsWith(u" \u2013 Jamie"_qs));
}

void TestPupilSession::cleanup()
{
    // The session, which holds Jamie's folder, goes before the next init replaces the folder and
    // pupils it refers to.
    m_session.reset();
}

void TestPupilSession::offeredOnTheAboutPage()
{
    int shown = 0;
    m_session->setRunPupilsWindow([&shown](PupilsWindow &window) {
        ++shown;
        // Jamie is the open pupil, so the list starts on Jamie rather than on its first entry.
        QCOMPARE(window.list()->currentItem()->text(), u"Jamie"_qs);
    });
    Contents *contents = m_session->window();
    contents->clickTab(Contents::HelpTab);
    auto *link = contents->findChild<ClickableLabel *>(u"lblPupils"_qs);
    QVERIFY(link && link->isVisible());
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(shown, 1);
    // The callback chose nobody, so the same main window stays.
    QCOMPARE(m_session->window(), contents);
}

void TestPupilSession::changesToAnotherPupil()
{
    const QString anna = m_pupils->find(u"Anna"_qs)->folder;
    chooseAnna();
    // Polled, as the switch to Anna can finish only after further events run.
    QTRY_COMPARE(m_session->folder(), anna);
    QVERIFY(title().endsWith(u" \u2013 Anna"_qs));
    QVERIFY(m_session->window()->isVisible());
    QVERIFY(!QDir(anna).entryList({u"marks1*.txt"_qs}).isEmpty());
    // Jamie's folder is let go, Anna's held.
    DataFolder jamie(m_dir->path());
    // Taken means this check got the lock, so the session no longer holds Jamie's folder.
    QCOMPARE(jamie.lock(), DataFolder::Lock::Taken);
    DataFolder secondCopy(anna);
    // HeldByAnother shows the session still holds Anna's folder.
    QCOMPARE(secondCopy.lock(), DataFolder::Lock::HeldByAnother);
}

void TestPupilSession::chooseAnna()
{
    m_session->setRunPupilsWindow([](PupilsWindow &window) {
        window.show();
        // The list is sorted, so Home reaches Anna ahead of Jamie, and Return opens her.
        QTest::keyClick(window.list(), Qt::Key_Home);
        QTest::keyClick(window.list(), Qt::Key_Return);
    });
    m_session->showPupils(m_session->window());
}

// Starting the program again for the pupil now open must reach this copy,
// and starting it for the pupil before must not.
void TestPupilSession::aSecondStartFindsThePupilOpenNow()
{
    const auto listening = [](const QString &folder) {
        QLocalSocket socket;
        // The server name is derived from the folder, so each pupil's copy is reached under its
        // own name.
        socket.connectToServer(RunningCopy::serverName(folder));
        return socket.waitForConnected(1000);
    };
    RunningCopy running(m_session->folder(), [] {});
    // The started signal moves the server to each folder the session opens.
    connect(m_session.get(), &PupilSession::started, &running, &RunningCopy::listenFor);
    QVERIFY(listening(m_dir->path()));
    const QString anna = m_pupils->find(u"Anna"_qs)->folder;
    chooseAnna();
    QTRY_COMPARE(m_session->folder(), anna);
    QVERIFY(listening(anna));
    // Jamie's server is no longer there once the session has moved on.
    QVERIFY(!listening(m_dir->path()));
}

void TestPupilSession::keepsThePupilWhenTheOtherIsInUse()
{
    // This lock plays another copy that already has Anna open.
    DataFolder otherCopy(m_pupils->find(u"Anna"_qs)->folder);
    QCOMPARE(otherCopy.lock(), DataFolder::Lock::Taken);
    Contents *before = m_session->window();
    m_session->setRunPupilsWindow([](PupilsWindow &window) {
        window.show();
        QTest::keyClick(window.list(), Qt::Key_Home);
        QTest::keyClick(window.list(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        // Refused, the pupils window stays for another choice, and Escape closes it without one.
        QTest::keyClick(window.list(), Qt::Key_Escape);
    });
    m_session->showPupils(before);
    // Lets any queued work run before checking that nothing changed.
    QCoreApplication::processEvents();
    QCOMPARE(m_session->window(), before);
    QCOMPARE(m_session->folder(), m_dir->path());
    QCOMPARE(m_dialogs->calls.size(), 1);
    QVERIFY(m_dialogs->calls.constFirst().message.startsWith(u"Anna is practising in another copy"_qs));
}

void TestPupilSession::renamingTheOpenPupilRenamesTheTitle()
{
    m_session->setRunPupilsWindow([](PupilsWindow &window) {
        window.setNameAsker([](QWidget *, const QString &, const QString &, const QString &,
                               std::function<QString(const QString &)>) { return std::optional<QString>(u"Jamie K"_qs); });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // F2 renames the current entry, Jamie, and the asker above answers the new name.
        QTest::keyClick(window.list(), Qt::Key_F2);
        QTest::keyClick(window.list(), Qt::Key_Escape);
    });
    Contents *before = m_session->window();
    m_session->showPupils(before);
    QCOMPARE(m_session->window(), before);
    // The open main window's title follows the rename without a new window.
    QVERIFY(title().endsWith(u" \u2013 Jamie K"_qs));
}

QTEST_MAIN(TestPupilSession)
#include "tst_pupilsession.moc"
