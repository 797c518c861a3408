/*
 * Keeps one pupil open at a time: m_folder holds the pupil's folder and m_window the Contents on
 * it. showPupils runs the pupils window from the main window; a pupil opened there has its folder
 * locked into m_next. changeTo, queued for later, closes the current window and calls start, which
 * drops the old window before the old folder and builds the window on the new one.
 */
#include "pupilsession.h"

#include "main_window/contents.h"
#include "pupilfolder.h"
#include "pupils/pupilname.h"
#include "pupilswindow.h"
#include "sessionend.h"

#include <QApplication>
#include <QTimer>

PupilSession::PupilSession(CoursePackage package, Pupils &pupils, SessionEnd *sessionEnd, Services services)
    : m_package(std::move(package))
    , m_pupils(pupils)
    , m_sessionEnd(sessionEnd)
    , m_services(std::move(services))
    , m_runPupilsWindow([](PupilsWindow &window) { window.exec(); })
{
    // Each main window is given this session's showPupils, so "Who is practising?" comes back
    // here.
    m_services.showPupils = [this](QWidget *master) { showPupils(master); };
}

// The main window goes before the folder it works in.
PupilSession::~PupilSession()
{
    m_window.reset();
}

QString PupilSession::folder() const
{
    return m_folder ? m_folder->path() : QString();
}

void PupilSession::start(const Pupil &pupil, std::unique_ptr<DataFolder> folder)
{
    // The old window goes while the folder it writes to is still held; the assignment after it
    // lets the old folder go.
    m_window.reset();
    m_folder = std::move(folder);
    m_window = std::make_unique<Contents>(m_package, m_folder->path(), m_services);
    m_window->setPupilName(pupil.name);
    if (m_sessionEnd)
        m_sessionEnd->setMainWindow(m_window.get());
    m_window->start();
    // main connects started to RunningCopy::listenFor.
    emit started(m_folder->path());
}

void PupilSession::showPupils(QWidget *master)
{
    QString listProblem;
    m_pupils.load(&listProblem);
    const Services &services = m_window->services();
    if (!listProblem.isEmpty())
        services.dialogs->tell(master, tr("Who is practising?"), listProblem);
    PupilsWindow window(m_pupils, m_window->pictures(), services.pointer, services.dialogs);
    window.setOpenPupil(m_window->pupilName());
    // A pupil chosen there is opened into m_next, leaving m_folder untouched until changeTo.
    window.setOpener([this](const Pupil &pupil) { return openPupilFolder(pupil, m_next); });
    window.setClock([clock = services.clock] { return clock().date(); });
    window.showPupils(m_window->pupilName(), master);
    m_runPupilsWindow(window);
    // The open pupil's name is taken back from the window, where a rename can have changed it.
    m_window->setPupilName(window.openPupilName());
    const std::optional<Pupil> opened = window.opened();
    // Nothing changes when the window closed with no pupil, or on the pupil already open, for
    // which no opener runs and m_next stays empty.
    if (!opened || !m_next)
        return;
    // Not from inside the main window's own handler, which called this.
    QTimer::singleShot(0, this, [this, pupil = *opened] { changeTo(pupil); });
}

void PupilSession::changeTo(const Pupil &pupil)
{
    // Closing the one main window would end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    const bool closed = m_window->close();
    QApplication::setQuitOnLastWindowClosed(true);
    // A refused close keeps the current pupil, and the folder already opened for the next one is
    // let go.
    if (!closed) {
        m_next.reset();
        return;
    }
    start(pupil, std::move(m_next));
}
