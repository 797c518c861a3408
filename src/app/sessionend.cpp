#include "sessionend.h"

#include "main_window/contents.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> caughtSignals{SIGTERM, SIGINT, SIGHUP};

// The handler writes into [0], the event loop reads [1]. Made once and kept
// open for the life of the process, so a handler running late on another
// thread never writes into a closed or reused descriptor.
int signalSockets[2] = {-1, -1};

std::array<struct sigaction, caughtSignals.size()> previousActions;

bool makeSockets()
{
    if (signalSockets[0] != -1)
        return true;
    return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) == 0;
}

void drainSockets()
{
    char bytes[64];
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
}

// Runs in the middle of whatever the interrupted thread was doing: only
// async-signal-safe calls here.
void forwardSignal(int number)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    // A full socket already holds a request to end: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

void setAction(int number, void (*handler)(int), struct sigaction *previous)
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, previous);
}

} // namespace

SessionEnd::SessionEnd(QObject *parent)
    : QObject(parent)
{
    if (makeSockets()) {
        drainSockets();
        m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::readSignals);
        for (std::size_t i = 0; i < caughtSignals.size(); ++i)
            setAction(caughtSignals[i], forwardSignal, &previousActions[i]);
    } else {
        qWarning("Quorvale cannot catch logout and shutdown (%s): a paper open then loses its last page.",
                 std::strerror(errno));
    }

    // Logout through the desktop's session manager. The data must be safe
    // when this returns, which closing the window makes it.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData, Qt::DirectConnection);
    // Whatever else ends the event loop (the session manager's own quit),
    // the main window still closes on the way out: the loop is ending, so it
    // cannot wait.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { closeWindow(true); });
}

SessionEnd::~SessionEnd()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < caughtSignals.size(); ++i) {
        // While the program ends, the rest of its shutdown (the lock released
        // last) is not cut short either.
        if (m_ending)
            setAction(caughtSignals[i], SIG_IGN, nullptr);
        else
            ::sigaction(caughtSignals[i], &previousActions[i], nullptr);
    }
}

void SessionEnd::setMainWindow(Contents *window)
{
    m_window = window;
}

void SessionEnd::readSignals()
{
    drainSockets();
    end();
}

void SessionEnd::commitData(QSessionManager &manager)
{
    const bool mayAsk = manager.allowsInteraction();
    end();
    // Held off: the pupil has been told why, and the desktop shows that
    // Quorvale stopped the logout.
    if (mayAsk) {
        if (!m_ending && !m_closed)
            manager.cancel();
        manager.release();
    }
}

void SessionEnd::end()
{
    if (m_closed)
        return;
    if (m_ending) {
        // The pupil may be reading why the paper stays open: that message
        // goes, and the window closes once it has.
        m_askedAgain = true;
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
        return;
    }
    m_ending = true;
    closeWhenNoDialogWaits();
}

// A dialog waiting for an answer runs an event loop of its own inside the
// code of the window that asked. That window may go only once the loop has
// returned to it, so the dialog is closed (answered as a dialog closed
// without a button is) and the window closed once the loops have unwound.
void SessionEnd::closeWhenNoDialogWaits()
{
    if (QWidget *dialog = QApplication::activeModalWidget())
        dialog->close();
    if (QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(std::chrono::milliseconds(10), this, &SessionEnd::closeWhenNoDialogWaits);
        return;
    }
    const bool insist = m_askedAgain;
    if (closeWindow(insist)) {
        QCoreApplication::quit();
        return;
    }
    // Held off; asked again meanwhile, the end goes through now.
    if (m_askedAgain && !insist) {
        closeWhenNoDialogWaits();
        return;
    }
    m_askedAgain = false;
    m_ending = false;
}

bool SessionEnd::closeWindow(bool insist)
{
    if (m_closed)
        return true;
    // A window the pupil closed already has nothing left to save.
    if (m_window && m_window->isVisible() && !m_window->endSession(insist))
        return false;
    m_closed = true;
    m_ending = true;
    emit ended();
    return true;
}
