#pragma once

#include "practice/pageview.h"
#include "skin/pointersource.h"

#include <QKeySequence>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class AnswerSheet;
class ButtonTicker;
class ClickableLabel;
class Dialogs;
class ImageButton;
class PaperAttempt;
class PictureBox;
class PictureCache;
class PressFlag;
class QComboBox;
class QLabel;
class QPrinter;
class SkinFrame;
class ValueLabel;
struct ProgressProblem;
struct StoreResult;

// How the windows put what happened to the pupil's files into words.
namespace Telling {

// A sentence of the window's own followed by the reason the store gave, a
// full sentence however the reason came: "Your answers could not be saved.
// The disk is full."
QString withReason(const QString &sentence, const QString &reason);
// What the pupil can do about a failed write before doing action again
// ("free some space and try again").
QString advice(const QString &reason, const QString &action);
// What the store found or put right in the pupil's files, one paragraph
// each, in the store's own words.
QString problemsText(const QList<ProgressProblem> &problems);

} // namespace Telling

// Why the main window closes a practice window without asking.
enum class Closing {
    AnotherPaper, // the pupil chose another paper on the home page
    Erasing,      // the pupil erased every result
    ProgramEnd,   // the pupil closed the program
    SessionEnd,   // the system ends the program (logout, shutdown, a signal)
    // The system asked again after the paper stayed open once: the window
    // goes even when its answers cannot be saved.
    SessionEndAgain,
};

// The window a pupil works a paper in, first attempt ("Test1") or second
// ("Test2"): the question page on the left, the answer sheet on the right, a
// toolbar (Save, Mark, Print, Close, Back, Next) and a status strip with the
// clock, the dates, the answered count, the pages still to answer and the
// marking bars. The paper itself (answers, saving, marking) is the
// PaperAttempt's; the window shows it and hands it what the pupil types.
//
// The second attempt is the same window with its differences: carried-over
// rows, expected answers after marking, "Second Attempt" in place of the
// clock and dates.
//
// The whole paper can be worked from the keyboard: the focus starts in the
// first answer box, Return goes from box to box and on to Next, Tab follows
// the screen (question page, answer boxes, Next, Back, Save, Mark, Print,
// Close, the pages left, the sheet's handle), and every toolbar button has
// keys that work wherever the focus is (Shift+F1 lists them, F1 opens the
// guide).
class PracticeWindow : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        std::shared_ptr<PictureCache> pictures;
        std::shared_ptr<Dialogs> dialogs;
        PointerSource pointer;
        // Makes the question view; the window owns what it makes.
        std::function<PageView *(QWidget *parent, const PageView::Listener &listener)> makeView;
        // The pause before each of the fifteen marking bars.
        std::chrono::milliseconds markingPace{200};
        // The question page's printout, as the print queue and a print
        // dialog's file name give it; the paper's title when empty.
        QString printName;
    };

    PracticeWindow(std::unique_ptr<PaperAttempt> attempt, Context context);
    ~PracticeWindow() override;

    PaperAttempt *attempt() const { return m_attempt.get(); }
    AnswerSheet *sheet() const { return m_sheet; }
    // The HTML view of the question pages (a QuestionView).
    QWidget *questionView() const { return m_view->widget(); }
    SkinFrame *frame() const { return m_frame; }
    ButtonTicker *ticker() const { return m_ticker; }
    // Gives up the question view, out of any window, for the window of the
    // next paper (see PageView::moveTo); only once the window is unloaded,
    // and null while a printout still needs the view.
    PageView *takeView();

    // Window state.
    bool Status() const;
    int QSCount() const;
    bool isSheetShown() const { return m_sheetShown; }
    bool isMarking() const { return m_markTimer && m_markTimer->isActive(); }
    // Test1Focus or Test2Focus: the window shows its active look.
    bool hasFocusLook() const;
    int barsShown() const { return m_barsShown; }

    // The stops of Tab in their order, as they are now: hidden and disabled
    // controls are left out.
    QList<QWidget *> focusStops() const;

public slots:
    void savePaper();
    void markPaper();
    void printQuestion();
    // Asks "Confirm?" and closes without saving.
    void closePaper();
    void previousPage();
    void nextPage();
    void toggleSheet();
    // The window's keys, in a list for the pupil (Shift+F1).
    void showKeys();
    // The guide, at the section for this window (F1).
    void showHelp();
    // Between the question page and the answer sheet (F6).
    void switchPane();
    // Closes without asking, for another paper, the end of the program or
    // erasing results; an unmarked paper's page is stored and saved first.
    // When that save (or a marking under way) cannot be stored, the window
    // stays open, tells the pupil that what they asked for was stopped, and
    // returns false; only SessionEndAgain closes it all the same.
    bool unloadSaving(Closing why);

signals:
    // The window has gone and its question page file with it.
    void unloaded();
    // Marking ran its course; recorded is false when the results could not be stored.
    void markingDone(bool recorded);
    // Another of the fifteen marking bars is on show.
    void markingProgress(int barsShown);
    void printDone(bool printed);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tab and Shift+Tab go round focusStops(), the question page included.
    bool focusNextPrevChild(bool next) override;

private:
    enum class Focus { Sheet, List };

    // Keys of the window, with the text the pupil reads for them.
    struct Keys
    {
        QList<QKeySequence> sequences;
        QString text;
        QString action;
    };
    struct StatusPanel
    {
        PictureBox *box;
        int width;
    };

    void buildToolBar();
    void buildStatusStrip();
    void buildKeys();
    ImageButton *toolButton(int slot, const QString &caption, const QString &hint, const QString &picture,
                            bool canBeDisabled);
    void addKeys(const Keys &keys, void (PracticeWindow::*run)(), ImageButton *button = nullptr);
    QLabel *statusLabel(QWidget *panel, const QString &name, const QString &text, const QRect &rect);
    ValueLabel *valueLabel(QWidget *panel, const QString &name, const QString &hint, const QString &spokenForm,
                           const QRect &rect);
    void layOut();
    void tick();
    void goToPage(int page, Focus focus);
    // Into the first answer box of the page, or onto the button to go on with.
    void focusPage();
    // Onto Next, or where there is no next page, onto Mark or what is left.
    void focusAfterAnswers();
    void updateHandle();
    void showCurrentPage();
    void rebuildRemaining();
    void showMarkedState();
    void showScore();
    // Stores the page's answers and saves them. On failure the pupil is told,
    // or, when error is given, the reason is left there for the caller to tell.
    bool storeAndSave(QString *error = nullptr);
    // The same for answers already stored in the attempt.
    bool saveStored(QString *error = nullptr);
    // "Your answers could not be saved.", why, and what the pupil can do.
    QString saveFailedText(const QString &error) const;
    void tellSetAside(const StoreResult &result);
    void onMarkingBar();
    // Records the marking; on failure the pupil is told why, and that the
    // route, when one was under way, was stopped.
    bool finishMarking(std::optional<Closing> route = std::nullopt);
    void unload();
    void bringToFront();
    void startGripResize(const QPoint &globalPressed);

    std::unique_ptr<PaperAttempt> m_attempt;
    Context m_context;
    bool m_second;
    bool m_sheetShown = true;
    bool m_unloading = false;
    // The system is ending the program: no notice may wait for an answer.
    bool m_sessionEnding = false;

    SkinFrame *m_frame;
    ButtonTicker *m_ticker;
    PressFlag *m_pressFlag;
    QWidget *m_strip;
    QList<ImageButton *> m_toolBar;
    PictureBox *m_paperSum;
    ValueLabel *m_score;
    QLabel *m_percent;
    PageView *m_view;
    QWidget *m_titleStrip;
    QLabel *m_questionTitle;
    QWidget *m_handleStrip;
    ClickableLabel *m_handle;
    AnswerSheet *m_sheet;
    QWidget *m_statusStrip;
    QList<StatusPanel> m_statusPanels;
    ValueLabel *m_clock = nullptr;
    ValueLabel *m_timeTaken = nullptr;
    ValueLabel *m_date = nullptr;
    ValueLabel *m_dateCompleted = nullptr;
    ValueLabel *m_answered;
    ValueLabel *m_total;
    PictureBox *m_remainingPanel;
    QComboBox *m_remaining;
    PictureBox *m_markPanel;
    QList<PictureBox *> m_bars;
    PictureBox *m_grip;
    // Every key of the window, for showKeys().
    QList<Keys> m_keys;

    // Paces the marking bars ("markingPace").
    QTimer *m_markTimer = nullptr;
    int m_barsShown = 0;
    std::unique_ptr<QPrinter> m_printer;
    QPoint m_gripOffset;
    bool m_gripDragging = false;
};
