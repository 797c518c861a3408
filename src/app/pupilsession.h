#pragma once

#include "course/coursepackage.h"
#include "main_window/services.h"
#include "progress/datafolder.h"
#include "pupils/pupils.h"

#include <QObject>

#include <functional>
#include <memory>

class Contents;
class PupilsWindow;
class SessionEnd;

// The program's run on the pupils of the computer: the main window on one
// pupil at a time, the pupil's folder locked while it is open. The About
// page offers "Who is practising?"; opening another pupil there closes the
// main window as the pupil's own closing does (an open paper is saved
// first; a paper that cannot be saved keeps the window, and the other pupil
// stays closed), then lets the first pupil's folder go and opens the main
// window on the next one. The run ends when the main window is closed.
class PupilSession : public QObject
{
    Q_OBJECT

public:
    // services: what the main windows take from the world outside, as
    // Contents takes them.
    PupilSession(CoursePackage package, Pupils &pupils, SessionEnd *sessionEnd, Services services = {});
    ~PupilSession() override;

    // Opens the main window on the pupil, whose folder is open for this run.
    void start(const Pupil &pupil, std::unique_ptr<DataFolder> folder);

    Contents *window() const { return m_window.get(); }
    QString folder() const;

    // How the pupils window is run once it is set up; exec() unless a test
    // drives it.
    void setRunPupilsWindow(std::function<void(PupilsWindow &)> run) { m_runPupilsWindow = std::move(run); }

    // "Who is practising?" over the main window.
    void showPupils(QWidget *master);

signals:
    // The main window is open on the pupil whose folder this is.
    void started(const QString &folder);

private:
    void changeTo(const Pupil &pupil);

    CoursePackage m_package;
    Pupils &m_pupils;
    SessionEnd *m_sessionEnd;
    Services m_services;
    std::function<void(PupilsWindow &)> m_runPupilsWindow;
    std::unique_ptr<DataFolder> m_folder;
    std::unique_ptr<DataFolder> m_next;
    std::unique_ptr<Contents> m_window;
};
