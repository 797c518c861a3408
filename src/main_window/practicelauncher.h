#pragma once

#include "contents.h"
#include "practice/practicewindow.h"

#include <QObject>
#include <QPointer>

#include <chrono>

// Opens the practice windows for the main window, one at a time: a paper
// that cannot be worked is explained in the pop-up dialog instead, and a
// closing window has the main window refresh its home page. A window whose
// answers cannot be saved stays open, and the paper asked for is not opened.
//
// The window of one paper hands its question view on to the window of the
// next, which then shows its first page in a fraction of the time a new
// view takes to start.
class PracticeLauncher : public QObject
{
    Q_OBJECT

public:
    PracticeLauncher(Contents *contents, CoursePackage package,
                     std::chrono::milliseconds markingPace = std::chrono::milliseconds(200));
    ~PracticeLauncher() override;

    // The hooks the main window calls.
    Contents::PracticeWindows hooks();

    // The open window, if any.
    PracticeWindow *window() const;

    void open(const PaperHandOver &paper);
    // Closes the open window without asking, its answers saved first; false
    // when it stayed open because they could not be (the window says why).
    bool closeAll(Closing why = Closing::ProgramEnd);
    void prepare();

signals:
    void windowOpened(PracticeWindow *window);

private:
    void dropSpareView();

    Contents *m_contents;
    CoursePackage m_package;
    std::chrono::milliseconds m_pace;
    QPointer<PracticeWindow> m_window;
    bool m_prepared = false;
    // The view of the window that closed for another paper, until the next
    // window takes it, and the page it last showed.
    PageView *m_spareView = nullptr;
    QString m_sparePage;
};
