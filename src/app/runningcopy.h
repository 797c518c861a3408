#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// Only one copy of the program works on a pupil's folder at a time. The copy
// that has it listens on a local socket named after the folder (and the
// user), so that starting the program again for the same pupil brings the
// open window forward instead of refusing.
class RunningCopy : public QObject
{
    Q_OBJECT

public:
    // Listens for later starts on dataFolder; comeForward runs for each.
    RunningCopy(const QString &dataFolder, std::function<void()> comeForward, QObject *parent = nullptr);

    // Asks the copy of this user working on dataFolder to bring its window
    // forward; false when none on this computer answered (none runs, or it
    // runs on another computer sharing the folder).
    static bool askToComeForward(const QString &dataFolder);

private:
    static QString serverName(const QString &dataFolder);

    QLocalServer *m_server;
    std::function<void()> m_comeForward;
};
