#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// Only one copy of the program works on a pupil's folder at a time. The copy
// that has it listens on a local socket named after the folder (and the
// user), so that starting the program again for the same pupil brings the
// open window forward instead of refusing. When the program changes pupils,
// it listens for the new pupil's folder instead.
class RunningCopy : public QObject
{
    Q_OBJECT

public:
    // Listens for later starts on dataFolder; comeForward runs for each.
    RunningCopy(const QString &dataFolder, std::function<void()> comeForward, QObject *parent = nullptr);

    // Listens for later starts on dataFolder from now on, no longer on the
    // folder before.
    void listenFor(const QString &dataFolder);

    // Asks the copy of this user working on dataFolder to bring its window
    // forward; false when none on this computer answered (none runs, or it
    // runs on another computer sharing the folder).
    static bool askToComeForward(const QString &dataFolder);

    // The socket's name for dataFolder, the same for every copy of this user.
    static QString serverName(const QString &dataFolder);

private:

    QLocalServer *m_server;
    std::function<void()> m_comeForward;
};
