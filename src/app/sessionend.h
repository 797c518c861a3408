#pragma once

#include <QObject>
#include <QPointer>

class QSocketNotifier;
class QWidget;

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
    void setMainWindow(QWidget *window);

    // The main window has been closed for the end of the program.
    bool hasEnded() const { return m_closed; }

public slots:
    // Ends the program: a dialog waiting for an answer is closed first (as
    // if closed without a button), then the main window closes and the event
    // loop is left. Asking again changes nothing.
    void end();

signals:
    // The main window has closed.
    void ended();

private:
    void readSignals();
    void closeWhenNoDialogWaits();
    void closeWindow();

    QPointer<QWidget> m_window;
    QSocketNotifier *m_notifier = nullptr;
    bool m_ending = false;
    bool m_closed = false;
};
