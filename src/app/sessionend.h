#pragma once

#include <QObject>
#include <QPointer>

class Contents;
class QSessionManager;
class QSocketNotifier;

// Ends the program as closing its main window does, when the system rather
// than the pupil ends it: SIGTERM (logout, shutdown), SIGINT (Ctrl+C), SIGHUP
// (its terminal gone) and the desktop session ending. Closing the main window
// stores and saves an open paper's page and removes its page file, so nothing
// typed is lost.
//
// A signal handler may do almost nothing, so the handler only writes the
// signal's number into a socket; the socket's notifier carries it to the
// event loop, where the window is closed. Signals that come while the program
// is ending are ignored, so they cannot cut the saving short.
//
// An open paper whose answers cannot be saved holds the end off once: the
// main window stays, the pupil is told, and the program goes on as if
// nothing was asked. The next request (a signal, the desktop asking again,
// or one that comes while the pupil is being told) ends the program, keeping
// only what was saved before. The desktop's own logout is cancelled when it
// lets the program ask, so the pupil sees that Quorvale held it.
//
// One object at a time catches the signals; it lets them go again when it is
// destroyed, unless the program is already ending.
class SessionEnd : public QObject
{
    Q_OBJECT

public:
    // Catches the signals from now on; made early, so an end asked for while
    // the program starts is kept until its event loop runs.
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

    // False when the signals could not be caught (they then end the program
    // at once, as they would without this object).
    bool isListening() const { return m_notifier != nullptr; }

    // The window whose closing ends the program.
    void setMainWindow(Contents *window);

    // The main window has been closed for the end of the program.
    bool hasEnded() const { return m_closed; }

public slots:
    // Ends the program: a dialog waiting for an answer is closed first (as
    // if closed without a button), then the main window closes and the event
    // loop is left. Asked again while that is under way, the end can no
    // longer be held off; asked again once the program is ending, nothing
    // changes.
    void end();

signals:
    // The main window has closed.
    void ended();

private:
    void readSignals();
    void commitData(QSessionManager &manager);
    void closeWhenNoDialogWaits();
    bool closeWindow(bool insist);

    QPointer<Contents> m_window;
    QSocketNotifier *m_notifier = nullptr;
    // A request is under way (waiting for dialogs, or the window asked to close).
    bool m_ending = false;
    // Another request came while one was under way: the window must close.
    bool m_askedAgain = false;
    bool m_closed = false;
};
