/*
 * Session extends the fixture Window. It rebuilds the main window with page views that report
 * success and create real QuestionView objects, starts it, and attaches a PracticeLauncher whose
 * marking runs with zero delay. open() selects the first tab and hands a paper to the launcher.
 * marked() scripts three yes answers, waits up to five seconds for markingDone, then clears the
 * scripted answers and recorded calls so that later checks see only their own dialogs.
 */
#pragma once

// The main window on the fixture course with practice windows whose question
// view is linked in and whose marking bars run without pause.

#include "coursefixture.h"

#include "main_window/practicelauncher.h"
#include "practice/practicewindow.h"
#include "practice/questionview.h"

#include <QSignalSpy>

namespace CourseFixture {

struct Session : Window
{
    PracticeLauncher *launcher = nullptr;

    Session()
    {
        Services linked = services();
        linked.pageViews = {[](QString *) { return true; }, &QuestionView::create};
        contents = std::make_unique<Contents>(package(), dir.path(), linked);
        contents->start();
        launcher = new PracticeLauncher(contents.get(), package(), std::chrono::milliseconds(0));
        contents->setPracticeWindows(launcher->hooks());
    }
    // Closes every practice window before the Window base class and its contents are destroyed.
    ~Session() { launcher->closeAll(Closing::SessionEndAgain); }

    PracticeWindow *open(int paper, int attempt)
    {
        contents->clickTab(1);
        // OpenPaper counts papers from 0, hence paper − 1.
        contents->OpenPaper(paper - 1, attempt);
        return launcher->window();
    }

    PracticeWindow *marked(int paper)
    {
        PracticeWindow *w = open(paper, 1);
        dialogs->answers = {true, true, true};
        QSignalSpy done(w, &PracticeWindow::markingDone);
        w->markPaper();
        if (!done.wait(5000))
            qFatal("paper not marked");
        dialogs->answers.clear();
        dialogs->calls.clear();
        return w;
    }

    QString lastHelpSection() const
    {
        // Searches from the newest call back, so the most recent help request wins.
        for (auto call = dialogs->calls.crbegin(); call != dialogs->calls.crend(); ++call) {
            if (call->kind == QStringLiteral("help"))
                return call->message;
        }
        return {};
    }
};

} // namespace CourseFixture
