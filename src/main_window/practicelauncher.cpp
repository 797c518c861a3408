#include "practicelauncher.h"

#include "practice/paperattempt.h"
#include "savefilename.h"
#include "skin/dialogs.h"

#include <QTimer>

#include <utility>

PracticeLauncher::PracticeLauncher(Contents *contents, CoursePackage package, std::chrono::milliseconds markingPace)
    : QObject(contents)
    , m_contents(contents)
    , m_package(std::move(package))
    , m_pace(markingPace)
{
}

PracticeLauncher::~PracticeLauncher()
{
    dropSpareView();
}

Contents::PracticeWindows PracticeLauncher::hooks()
{
    return {[this](const PaperHandOver &paper) { open(paper); }, [this](Closing why) { return closeAll(why); },
            [this] { prepare(); }};
}

// Starting the web engine takes a few hundred milliseconds; begun when the
// pointer comes to a load button, most of it has passed by the time of the
// click. It waits for the button to be drawn lit first.
void PracticeLauncher::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    QTimer::singleShot(0, this, [this] { m_contents->services().pageViews.prepare(nullptr); });
}

PracticeWindow *PracticeLauncher::window() const
{
    return m_window;
}

void PracticeLauncher::open(const PaperHandOver &paper)
{
    if (!closeAll(Closing::AnotherPaper))
        return;
    const Services &services = m_contents->services();
    QString problem;
    if (!services.pageViews.prepare(&problem)) {
        services.dialogs->tell(m_contents, QStringLiteral("Quorvale"), problem);
        return;
    }
    const PaperRequest request{paper.subject, paper.paperNum - 100, paper.takeNum, paper.topicCount,
                               paper.topicName};
    PaperAttempt::Opened opened = PaperAttempt::open(m_package, *m_contents->store(), request,
                                                     services.clock);
    if (!opened.attempt) {
        dropSpareView();
        services.dialogs->tell(m_contents, QStringLiteral("Quorvale"), opened.problem);
        return;
    }
    // Shown again, the same page would come back as a reload, which keeps
    // where the pupil had scrolled to: that paper gets a new view.
    if (m_sparePage == opened.attempt->currentPageFile())
        dropSpareView();
    const auto makeView = [this, create = services.pageViews.create](QWidget *parent,
                                                                      const PageView::Listener &listener) {
        PageView *view = std::exchange(m_spareView, nullptr);
        if (!view)
            return create(parent, listener);
        view->moveTo(parent, listener);
        return view;
    };
    const CourseModel &course = m_contents->course();
    const QString printName =
        offeredFileName({course.courseName, course.subject(paper.subject).name, opened.attempt->title()}, QString());
    m_window = new PracticeWindow(std::move(opened.attempt), {m_contents->pictures(), services.dialogs,
                                                               services.pointer, makeView, m_pace, printName});
    connect(m_window, &PracticeWindow::unloaded, m_contents, &Contents::RefreshContents);
    m_window->show();
    m_window->activateWindow();
    emit windowOpened(m_window);
    // What the store put right as the paper opened, told over the paper it
    // concerns, in one notice.
    if (!opened.notes.isEmpty() && m_window)
        services.dialogs->tell(m_window, QStringLiteral("Quorvale"), opened.notes.join(QStringLiteral("\n\n")));
}

bool PracticeLauncher::closeAll(Closing why)
{
    if (why != Closing::AnotherPaper)
        dropSpareView();
    if (!m_window)
        return true;
    const QString page = m_window->attempt() ? m_window->attempt()->currentPageFile() : QString();
    if (!m_window->unloadSaving(why))
        return false;
    if (why == Closing::AnotherPaper) {
        dropSpareView();
        m_spareView = m_window->takeView();
        m_sparePage = page;
    }
    // Gone now, not at the next turn of the event loop: when the program
    // ends there is none, and the window's web page must go before the
    // web engine shuts down.
    delete m_window;
    return true;
}

void PracticeLauncher::dropSpareView()
{
    if (m_spareView)
        delete m_spareView->widget();
    m_spareView = nullptr;
    m_sparePage.clear();
}
