#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

// Watches the X display for top-level windows coming on screen, to time
// programs the probe cannot be loaded into (the reference programs, built
// on another major version of Qt) from process start to their first window
// mapped. Made before the program starts, so no window is missed.
class WindowMapWatch
{
public:
    WindowMapWatch();
    ~WindowMapWatch();

    bool isConnected() const;

    // When (monotonic ns) the first normal top-level window whose process
    // isOurs says belongs to the program was mapped, waiting at most
    // timeoutMs; -1 when none was. A window that names no process counts as
    // the program's: nothing else starts windows on the benchmark's display.
    qint64 waitForMap(const std::function<bool(qint64 pid)> &isOurs, int timeoutMs);

    // The pointer to the bottom right corner of the screen, away from every
    // window, as for a pupil who has not reached for the mouse.
    void movePointerAway();

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
