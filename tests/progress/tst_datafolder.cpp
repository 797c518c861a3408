/*
 * Checks DataFolder, which creates a data folder together with any missing parents and takes an
 * exclusive lock on it. Each slot builds its folders inside a fresh QTemporaryDir. Locking is
 * checked in three ways: between two objects on one path, against a lock file planted with a
 * chosen host and pid, and after the owning object is destroyed. The last slot checks that the
 * default path lies under the home folder.
 */
#include "progress/datafolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    // create() must make all three missing levels in one call. The new folder must hold no files,
    // hidden ones included, so creating it leaves nothing such as a lock behind.
    void createsMissingParents()
    {
        QTemporaryDir dir;
        DataFolder folder(dir.filePath(QStringLiteral("a/b/c")));
        QVERIFY(folder.create());
        QVERIFY(QDir(folder.path()).exists());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A path under a plain file can never become a folder. The error text must name the part that
    // failed, here "sub".
    void refusesAPathThatIsAFile()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString error;
        QVERIFY(!DataFolder(file.fileName() + QStringLiteral("/sub")).create(&error));
        QVERIFY(error.contains(QStringLiteral("sub")));
    }

    // The inner scope destroys the second object before "elsewhere" is made. A lock on one folder
    // must not block a lock on another folder, even one inside it.
    void secondCopyFindsTheFolderTaken()
    {
        QTemporaryDir dir;
        DataFolder first(dir.path());
        QCOMPARE(first.lock(), DataFolder::Lock::Taken);
        {
            DataFolder second(dir.path());
            QCOMPARE(second.lock(), DataFolder::Lock::HeldByAnother);
        }
        DataFolder elsewhere(dir.filePath(QStringLiteral("other")));
        QVERIFY(elsewhere.create());
        QCOMPARE(elsewhere.lock(), DataFolder::Lock::Taken);
    }

    // A lock left in the folder: taken over only when its copy is known to
    // be gone, never for its age alone.
    void leftLocks_data()
    {
        // Each row plants a lock file made to look a day old. heldByAnother says whether lock()
        // must still report that lock as held.
        QTest::addColumn<QString>("host");
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<bool>("heldByAnother");
        const QString here = QSysInfo::machineHostName();
        QTest::newRow("another computer, a day old") << QStringLiteral("elsewhere") << qint64(1)
                                                      << true;
        // The row name marks this pid on this host as having no running copy, so the old lock is
        // expected to be taken over.
        QTest::newRow("this computer, copy gone") << here << qint64(4194000) << false;
    }

    void leftLocks()
    {
        QFETCH(QString, host);
        QFETCH(qint64, pid);
        QFETCH(bool, heldByAnother);
        QTemporaryDir dir;
        QFile lock(dir.filePath(QStringLiteral("quorvale.lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\nquorvale\n" + host.toUtf8() + "\n");
        QVERIFY(lock.flush());
        // The backdating shows that age alone decides nothing: the other-computer row stays held
        // even though it is a day old.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        lock.close();
        DataFolder folder(dir.path());
        QCOMPARE(folder.lock(), heldByAnother ? DataFolder::Lock::HeldByAnother : DataFolder::Lock::Taken);
    }

    void lockIsFreedWithItsOwner()
    {
        QTemporaryDir dir;
        {
            // Leaving this scope destroys the owner. Its lock must be released so that the next
            // object on the same path can take it.
            DataFolder first(dir.path());
            QCOMPARE(first.lock(), DataFolder::Lock::Taken);
        }
        DataFolder again(dir.path());
        QCOMPARE(again.lock(), DataFolder::Lock::Taken);
    }

    void defaultIsPerUser()
    {
        // Test mode redirects QStandardPaths to a test area under the home folder, so the check
        // does not depend on the real user's locations.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(!DataFolder::defaultPath().isEmpty());
        QVERIFY(DataFolder::defaultPath().startsWith(QDir::homePath()));
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
