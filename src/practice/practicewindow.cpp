/*
 * The practice window around one PaperAttempt: a skinned toolbar, the HTML question view, the
 * answer sheet behind its handle, and a status strip of clock, date, counts, remaining pages and
 * marking bars. Moving between pages first stores the sheet's rows in the attempt, then moves the
 * attempt, shows its page file and saves. Marking runs a timer of bars while an application-wide
 * event filter swallows input to the window, and only then asks the attempt to mark. Closing goes
 * through unload, which releases the attempt, and a window with no attempt left turns most actions
 * into no-ops.
 */
#include "practicewindow.h"

#include "course/plainfile.h"
#include "practice/answerbox.h"
#include "practice/answersheet.h"
#include "practice/paperattempt.h"
#include "practice/practicelayout.h"
#include "practice/scoring.h"
#include "skin/accessiblerole.h"
#include "skin/buttonticker.h"
#include "skin/clickablelabel.h"
#include "skin/dialogs.h"
#include "skin/helpwindow.h"
#include "skin/imagebutton.h"
#include "skin/labelelision.h"
#include "skin/nameplaces.h"
#include "skin/picturebox.h"
#include "skin/picturecache.h"
#include "skin/picturelabel.h"
#include "skin/pressflag.h"
#include "skin/skinframe.h"
#include "skin/textfit.h"
#include "skin/twips.h"
#include "skin/valuelabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// One colour for every background panel the window paints itself.
const QColor panelColour(244, 245, 235);
// The count of marking bars, and so of timer pauses before the marking is recorded.
constexpr int barCount = 15;
constexpr int statusHeight = twips(375);
constexpr int statusCell = twips(960);

// Numbered from 1 in the order buildToolBar appends its buttons, so a slot's button is
// m_toolBar.at(slot - 1).
enum ToolSlot { Save = 1, Mark, Print, Close, Back, Next };

const QString appTitle = QStringLiteral("Quorvale");

// What a route that would have closed the window left undone.
QString routeStopped(Closing why)
{
    // Both session-end cases fall through to the general sentence after the switch.
    switch (why) {
    case Closing::AnotherPaper:
        return PracticeWindow::tr("The paper stays open and the other paper was not opened");
    case Closing::Erasing:
        return PracticeWindow::tr("The paper stays open and nothing was erased");
    case Closing::ProgramEnd:
        return PracticeWindow::tr("The paper stays open and Quorvale was not closed");
    case Closing::SessionEnd:
    case Closing::SessionEndAgain:
        break;
    }
    return PracticeWindow::tr("The computer asked Quorvale to close, but the paper stays open");
}

void paint(QWidget *widget, const QColor &colour)
{
    // Without auto-fill the palette colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

bool isInput(QEvent::Type type)
{
    // The events that count as the pupil acting; the marking filter drops only these, so painting
    // and timers go on.
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace Telling {

QString withReason(const QString &sentence, const QString &reason)
{
    // Joins a sentence and a reason: a reason " disk full" after "Question 3 could not be shown."
    // gives "Question 3 could not be shown. Disk full.", and a reason already ending in ".", "!"
    // or "?" gets no second stop. An empty or blank reason leaves the sentence alone.
    QString why = reason.trimmed();
    if (why.isEmpty())
        return sentence;
    why[0] = why.at(0).toUpper();
    const bool ended = why.endsWith(u'.') || why.endsWith(u'!') || why.endsWith(u'?');
    return sentence + u' ' + why + (ended ? QString() : QStringLiteral("."));
}

QString advice(const QString &reason, const QString &action)
{
    const QString why = reason.trimmed();
    if (why.isEmpty())
        return action;
    // A reason holding the store's own text for ENOSPC or EDQUOT means a full disk or quota, so
    // the pupil is told to free space; any other reason gets the action after it is put right.
    for (int full : {ENOSPC, EDQUOT}) {
        if (why.contains(fileFaultText({}, full, FileUse::Writing)))
            return PracticeWindow::tr("free some space and %1").arg(action);
    }
    return PracticeWindow::tr("%1 once that is put right").arg(action);
}

namespace {

// Said only while the store gives no words of its own for a problem.
QString plainText(const ProgressProblem &problem)
{
    // Only the file's name is shown, but the folder is given where the file could not be made.
    const QString name = QFileInfo(problem.path).fileName();
    const QString keptAs = QDir::toNativeSeparators(problem.keptAs);
    switch (problem.kind) {
    case ProgressProblem::SetAside:
        return keptAs.isEmpty()
                   ? PracticeWindow::tr("%1, a file of your results, had a fault and was started again.").arg(name)
                   : PracticeWindow::tr("%1, a file of your results, had a fault and was started again. The file "
                                        "as it was is kept as %2.")
                         .arg(name, keptAs);
    case ProgressProblem::NotCreated:
        return PracticeWindow::tr("%1, a file of your results, could not be made in %2.")
            .arg(name, QDir::toNativeSeparators(QFileInfo(problem.path).absolutePath()));
    case ProgressProblem::NotKept:
        return PracticeWindow::tr("%1, a file of your results, has a fault and could not be kept aside, so it was "
                                  "left as it is. The papers of this subject do not open until it can be kept.")
            .arg(name);
    case ProgressProblem::Refused:
        return refusedEntryText(problem.path);
    case ProgressProblem::CourseUpdated:
        return keptAs.isEmpty() ? PracticeWindow::tr("The course has changed some papers, and %1 was fitted to the "
                                                     "new course.")
                                      .arg(name)
                                : PracticeWindow::tr("The course has changed some papers, and %1 was fitted to the "
                                                     "new course. The file as it was is kept as %2.")
                                      .arg(name, keptAs);
    case ProgressProblem::Finished:
        return PracticeWindow::tr("Work on your results that was cut short when Quorvale last stopped has been "
                                  "finished.");
    }
    return {};
}

} // namespace

QString problemsText(const QList<ProgressProblem> &problems)
{
    // Each problem speaks in the store's words when it has any; the same paragraph given by two
    // problems is said once, and paragraphs are parted by a blank line.
    QStringList paragraphs;
    for (const ProgressProblem &problem : problems) {
        const QString text = problem.message.trimmed().isEmpty() ? plainText(problem) : problem.message.trimmed();
        if (!paragraphs.contains(text))
            paragraphs.append(text);
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace Telling

using Telling::advice;
using Telling::withReason;

// Takes ownership of the attempt; m_second is fixed here, so the window's variant never changes.
PracticeWindow::PracticeWindow(std::unique_ptr<PaperAttempt> attempt, Context context)
    : QWidget(nullptr, Qt::Window)
    , m_attempt(std::move(attempt))
    , m_context(std::move(context))
    , m_second(m_attempt->isSecondAttempt())
{
    setObjectName(m_second ? QStringLiteral("Test2") : QStringLiteral("Test1"));
    // The window deletes itself once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // A context without a pointer source falls back to the system pointer, which the frame, ticker
    // and buttons share.
    if (!m_context.pointer)
        m_context.pointer = systemPointer();
    setFont(NamePlaces::windowFont());
    paint(this, panelColour);
    setMinimumSize(PracticeLayout::minimumSize());

    m_frame = new SkinFrame(SkinFrame::Kind::Practice, m_context.pictures, m_context.pointer, this);
    m_frame->setIcon(QStringLiteral("Pencil.ico"));
    m_frame->setTitle(m_attempt->title());
    connect(m_frame, &SkinFrame::closeRequested, this, &PracticeWindow::closePaper);
    m_ticker = new ButtonTicker(this, m_context.pointer);
    connect(m_ticker, &ButtonTicker::ticked, this, &PracticeWindow::tick);
    m_pressFlag = new PressFlag(this);

    buildToolBar();

    PageView::Listener listener;
    // Shown once the rest of the window has had its say, so the question
    // never waits behind a modal message.
    listener.guardTriggered = [this] {
        QMetaObject::invokeMethod(
            this, [this] { m_context.dialogs->warn(this, tr("Error"), tr("Invalid operation")); },
            Qt::QueuedConnection);
    };
    // Dropping m_printer lets printQuestion start again and lets takeView hand the view out.
    listener.printFinished = [this](bool printed) {
        m_printer.reset();
        if (!printed)
            m_context.dialogs->tell(this, tr("Print Question"),
                                    tr("The printer reported a problem: the question was not printed."));
        emit printDone(printed);
    };
    m_view = m_context.makeView(this, listener);
    m_view->widget()->setObjectName(QStringLiteral("brwWebBrowser"));

    m_titleStrip = new QWidget(this);
    m_titleStrip->setObjectName(QStringLiteral("QnTitleBG"));
    paint(m_titleStrip, panelColour);
    m_questionTitle = new QLabel(m_titleStrip);
    m_questionTitle->setObjectName(QStringLiteral("QnTitle"));
    QFont bold = m_questionTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    m_questionTitle->setFont(bold);
    m_questionTitle->move(twips(120), 0);
    m_questionTitle->setFixedHeight(statusHeight);

    m_handleStrip = new QWidget(this);
    m_handleStrip->setObjectName(QStringLiteral("PicHideAns"));
    paint(m_handleStrip, panelColour);
    m_handle = new ClickableLabel(m_handleStrip);
    m_handle->setObjectName(QStringLiteral("ImgHandle"));
    showPicture(m_handle, m_context.pictures, QStringLiteral("Handle.bmp"));
    m_handle->setAlignment(Qt::AlignCenter);
    m_handle->setFocusable(true);
    setAccessibleRole(m_handle, QAccessible::Button);
    updateHandle();
    connect(m_handle, &ClickableLabel::clicked, this, &PracticeWindow::toggleSheet);

    m_sheet = new AnswerSheet(m_second ? AnswerSheet::Variant::SecondAttempt : AnswerSheet::Variant::FirstAttempt,
                              this);
    showPicture(m_sheet->instruction(), m_context.pictures, QStringLiteral("instruction.gif"));
    connect(m_sheet, &AnswerSheet::leftLastRow, this, &PracticeWindow::focusAfterAnswers);

    buildStatusStrip();
    buildKeys();

    m_grip = new PictureBox(m_context.pictures, this);
    m_grip->setObjectName(QStringLiteral("Sizer"));
    m_grip->setPicture(QStringLiteral("statusgrabber.bmp"));
    m_grip->setCursor(Qt::SizeFDiagCursor);
    m_grip->installEventFilter(this);

    m_markTimer = new QTimer(this);
    m_markTimer->setObjectName(QStringLiteral("markingPace"));
    m_markTimer->setInterval(m_context.markingPace);
    connect(m_markTimer, &QTimer::timeout, this, &PracticeWindow::onMarkingBar);

    const QScreen *screen = QGuiApplication::primaryScreen();
    // The layout is computed from this geometry, so the size is set before layOut runs.
    setGeometry(PracticeLayout::openingGeometry(screen ? screen->availableGeometry() : QRect(0, 0, 800, 600)));
    layOut();
    // Loading while the rest of the window is made.
    m_view->showPage(m_attempt->currentPageFile());

    // As the paper opens: its first page, its remaining pages, its state.
    const int total = m_attempt->slotCount();
    // The form is chosen by the count, which goes in as %1 when the value is shown.
    m_total->setSpokenForm(total == 1 ? tr("of %1 question") : tr("of %1 questions", nullptr, total));
    m_total->setValue(QString::number(total));
    if (m_date) {
        m_date->setValue(formatShortDate(m_attempt->startTime().date()));
        fitTextToWidth(m_date, m_date->width());
    }
    // The page, remaining list and score come from the attempt as loaded; a paper that opens
    // already marked also switches to its marked view.
    showCurrentPage();
    rebuildRemaining();
    showScore();
    if (m_attempt->isMarked())
        showMarkedState();
    tick();
    // Taken as the window first becomes active, never the title bar's.
    focusPage();
    m_ticker->start();
}

PracticeWindow::~PracticeWindow()
{
    // A window destroyed while marking would otherwise leave its filter on the application.
    QApplication::instance()->removeEventFilter(this);
}

void PracticeWindow::buildToolBar()
{
    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("ScnTabBG"));
    paint(m_strip, panelColour);

    // The order of these six calls sets each button's index in m_toolBar and must follow ToolSlot.
    toolButton(Save, tr("Save"), tr("Save paper"), QStringLiteral("save"), true);
    toolButton(Mark, tr("Mark"), tr("Mark paper"), QStringLiteral("mark"), true);
    toolButton(Print, tr("Print"), tr("Print question"), QStringLiteral("print"), false);
    toolButton(Close, tr("Close"), tr("Close paper"), QStringLiteral("close"), false);
    toolButton(Back, tr("Back"), tr("Previous question"), QStringLiteral("back"), true);
    toolButton(Next, tr("Next"), tr("Next question"), QStringLiteral("forward"), true);
    connect(m_toolBar.at(Save - 1), &ImageButton::clicked, this, &PracticeWindow::savePaper);
    connect(m_toolBar.at(Mark - 1), &ImageButton::clicked, this, &PracticeWindow::markPaper);
    connect(m_toolBar.at(Print - 1), &ImageButton::clicked, this, &PracticeWindow::printQuestion);
    connect(m_toolBar.at(Close - 1), &ImageButton::clicked, this, &PracticeWindow::closePaper);
    connect(m_toolBar.at(Back - 1), &ImageButton::clicked, this, &PracticeWindow::previousPage);
    connect(m_toolBar.at(Next - 1), &ImageButton::clicked, this, &PracticeWindow::nextPage);

    // The score box sits in the toolbar strip, placed by layOut from PracticeLayout::paperSum.
    m_paperSum = new PictureBox(m_context.pictures, m_strip);
    m_paperSum->setObjectName(QStringLiteral("PaperSum"));
    m_paperSum->setPicture(QStringLiteral("pen.bmp"));
    m_score = new ValueLabel(m_paperSum);
    m_score->setObjectName(QStringLiteral("PScoring"));
    m_score->setHint(tr("Your score"));
    m_score->setSpokenForm(tr("%1 %"));
    m_score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = m_score->font();
    big.setPointSizeF(12);
    big.setBold(true);
    m_score->setFont(big);
    m_score->setStyleSheet(QStringLiteral("color: #1d4f91;"));
    m_score->setGeometry(40, 8, 56, 26);
    m_percent = new QLabel(QStringLiteral("%"), m_paperSum);
    m_percent->setFont(big);
    m_percent->setStyleSheet(m_score->styleSheet());
    m_percent->setGeometry(97, 8, 16, 26);
}

ImageButton *PracticeWindow::toolButton(int slot, const QString &caption, const QString &hint,
                                        const QString &picture, bool canBeDisabled)
{
    auto *button = new ImageButton(m_context.pictures, m_strip);
    // Slot is a single digit, giving names ToolBar01 to ToolBar06.
    button->setObjectName(QStringLiteral("ToolBar0%1").arg(slot));
    button->setPointerSource(m_context.pointer);
    button->setPressFlag(m_pressFlag);
    button->resize(twips(660), twips(675));
    // Print and Close get no disabled picture, as tick never disables them.
    button->setPictures({picture + QStringLiteral("_off.bmp"), picture + QStringLiteral("_on.bmp"),
                         picture + QStringLiteral("_pressed.bmp"),
                         canBeDisabled ? picture + QStringLiteral("_disabled.bmp") : QString()});
    ClickableLabel *label = button->addCaption(QStringLiteral("lblTB0%1").arg(slot), caption,
                                               QRect(0, twips(420 - 65), button->width(), twips(255)));
    QFont small = label->font();
    small.setPointSizeF(7.5);
    label->setFont(small);
    LabelElision::attach(label);
    button->setHint(hint);
    m_toolBar.append(button);
    return button;
}

// Each toolbar button's keys work wherever the focus is in the window, the
// question page included, and obey the button's own conditions; its tooltip
// shows them.
void PracticeWindow::buildKeys()
{
    // These three lines only list keys the sheet and focus chain handle; they add no shortcut.
    m_keys.append({{}, tr("Tab, Shift+Tab"), tr("Go to the next or the previous box or button")});
    m_keys.append({{}, tr("Return"), tr("Go to the next answer box; from the last one, to Next")});
    m_keys.append({{}, tr("Shift+Return"), tr("Start a new line in a sentence answer")});
    addKeys({{QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_PageDown)}, tr("Alt+Right, Page Down"),
             tr("Next question")},
            &PracticeWindow::nextPage, m_toolBar.at(Next - 1));
    addKeys({{QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_PageUp)}, tr("Alt+Left, Page Up"),
             tr("Previous question")},
            &PracticeWindow::previousPage, m_toolBar.at(Back - 1));
    addKeys({{QKeySequence(Qt::CTRL | Qt::Key_S)}, tr("Ctrl+S"), tr("Save paper")}, &PracticeWindow::savePaper,
            m_toolBar.at(Save - 1));
    addKeys({{QKeySequence(Qt::CTRL | Qt::Key_M)}, tr("Ctrl+M"), tr("Mark paper")}, &PracticeWindow::markPaper,
            m_toolBar.at(Mark - 1));
    addKeys({{QKeySequence(Qt::CTRL | Qt::Key_P)}, tr("Ctrl+P"), tr("Print question")},
            &PracticeWindow::printQuestion, m_toolBar.at(Print - 1));
    addKeys({{QKeySequence(Qt::CTRL | Qt::Key_W)}, tr("Ctrl+W"), tr("Close paper")}, &PracticeWindow::closePaper,
            m_toolBar.at(Close - 1));
    addKeys({{QKeySequence(Qt::Key_F6)}, tr("F6"), tr("Go between the question page and the answer sheet")},
            &PracticeWindow::switchPane);
    addKeys({{QKeySequence(Qt::Key_F1)}, tr("F1"), tr("Help")}, &PracticeWindow::showHelp);
    addKeys({{QKeySequence(Qt::SHIFT | Qt::Key_F1)}, tr("Shift+F1"), tr("This list of keys")},
            &PracticeWindow::showKeys);
}

void PracticeWindow::addKeys(const Keys &keys, void (PracticeWindow::*run)(), ImageButton *button)
{
    auto *shortcut = new QShortcut(this);
    // A QShortcut on the window fires whatever child has focus, which puts the view's keys under
    // the window's.
    shortcut->setKeys(keys.sequences);
    // Holding a key down turns pages, but never saves or asks twice.
    shortcut->setAutoRepeat(run == &PracticeWindow::nextPage || run == &PracticeWindow::previousPage);
    connect(shortcut, &QShortcut::activated, this, run);
    m_keys.append(keys);
    // F6, F1 and Shift+F1 have no button, so they only join the list.
    if (!button)
        return;
    // The name stays the plain hint; the keys are the tooltip's and the description's.
    //: A button's tooltip: %1 is what it does, %2 its keys.
    const QString tip = tr("%1 (%2)").arg(button->accessibleName(), keys.text);
    button->setToolTip(tip);
    button->setAccessibleDescription(keys.text);
    button->caption()->setToolTip(tip);
}

QLabel *PracticeWindow::statusLabel(QWidget *panel, const QString &name, const QString &text, const QRect &rect)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(rect);
    LabelElision::attach(label);
    return label;
}

// A value in the status strip: a screen reader hears the value in its spoken
// form, and the hint as its description.
ValueLabel *PracticeWindow::valueLabel(QWidget *panel, const QString &name, const QString &hint,
                                       const QString &spokenForm, const QRect &rect)
{
    auto *label = new ValueLabel(panel);
    label->setObjectName(name);
    label->setHint(hint);
    label->setSpokenForm(spokenForm);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(rect);
    return label;
}

void PracticeWindow::buildStatusStrip()
{
    m_statusStrip = new QWidget(this);
    m_statusStrip->setObjectName(QStringLiteral("RemQnsBG"));
    paint(m_statusStrip, panelColour);

    // Placed by layOut(), which flows them into more rows where the strip is narrow.
    const auto panel = [this](const QString &name, const QString &picture, int width) {
        auto *box = new PictureBox(m_context.pictures, m_statusStrip);
        box->setObjectName(name);
        box->setPicture(picture);
        box->setStretched(true);
        box->resize(width, statusHeight);
        m_statusPanels.append({box, width});
        return box;
    };
    const QRect cell(0, 0, statusCell, statusHeight);
    // A second attempt shows a double-width "Second Attempt" panel in place of clock and date, so
    // m_clock, m_timeTaken, m_date and m_dateCompleted stay null then and every use checks m_clock
    // or m_date.
    if (m_second) {
        PictureBox *first = panel(QStringLiteral("Bot1"), QStringLiteral("bottombg1.bmp"), 2 * statusCell);
        statusLabel(first, QStringLiteral("lblSecondAttempt"), tr("Second Attempt"), first->rect());
    } else {
        PictureBox *clock = panel(QStringLiteral("Bot1"), QStringLiteral("bottombg3.bmp"), statusCell);
        m_clock = valueLabel(clock, QStringLiteral("lblClock"), tr("Clock"), QString(), cell);
        m_timeTaken = valueLabel(clock, QStringLiteral("LTime"), tr("Time taken"), QString(), cell);
        m_timeTaken->hide();
        PictureBox *dates = panel(QStringLiteral("Bot2"), QStringLiteral("bottombg3.bmp"), statusCell);
        m_date = valueLabel(dates, QStringLiteral("lblDate"), tr("Date"), QString(), cell);
        m_dateCompleted = valueLabel(dates, QStringLiteral("ETime"), tr("Date completed"), QString(), cell);
        m_dateCompleted->hide();
    }
    PictureBox *counts = panel(QStringLiteral("Bot3"), QStringLiteral("bottombg3.bmp"), statusCell);
    // The counts panel is split in half around an 8-pixel slash: answered is right-aligned against
    // it, total left-aligned after it.
    const int half = statusCell / 2;
    m_answered = valueLabel(counts, QStringLiteral("lblAnsweredQ"), tr("Number of questions answered"),
                            tr("%1 answered"), QRect(0, 0, half - 4, statusHeight));
    m_answered->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusLabel(counts, QStringLiteral("lblSlash"), QStringLiteral("/"), QRect(half - 4, 0, 8, statusHeight));
    m_total = valueLabel(counts, QStringLiteral("lblTotalQ"), tr("Total number of questions"), QString(),
                         QRect(half + 4, 0, half - 4, statusHeight));
    m_total->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_remainingPanel = panel(QStringLiteral("TxtRem"), QStringLiteral("bottombg2.bmp"), twips(1800));
    statusLabel(m_remainingPanel, QStringLiteral("lblRemaining"), tr("Qns left:"), QRect(2, 0, 54, statusHeight));
    m_remaining = new QComboBox(m_remainingPanel);
    m_remaining->setObjectName(QStringLiteral("RemQns"));
    m_remaining->setToolTip(tr("Select a remaining question"));
    m_remaining->setAccessibleName(tr("Questions left"));
    m_remaining->setAccessibleDescription(m_remaining->toolTip());
    m_remaining->setGeometry(56, 2, twips(1800) - 60, statusHeight - 4);
    // Items are page numbers, so the chosen text is the page to go to; focus stays in the list.
    connect(m_remaining, &QComboBox::activated, this, [this](int index) {
        goToPage(m_remaining->itemText(index).toInt(), Focus::List);
    });

    m_markPanel = panel(QStringLiteral("fmeMark"), QStringLiteral("bottombg4.bmp"), twips(3000));
    // 15 bars, each 11 pixels wide and 12 apart, the last ending 187 pixels in; all hide until
    // marking.
    for (int i = 0; i < barCount; ++i) {
        auto *bar = new PictureBox(m_context.pictures, m_markPanel);
        bar->setObjectName(QStringLiteral("imgBar%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        bar->setPicture(QStringLiteral("progressbar.bmp"));
        bar->setFallbackColour(QColor(80, 170, 90));
        bar->setGeometry(8 + i * 12, 3, 11, 19);
        bar->hide();
        m_bars.append(bar);
    }
    m_markPanel->hide();
}

void PracticeWindow::layOut()
{
    // A minimised window has no room to lay out, an unloaded one no view.
    if (isMinimized() || !m_view)
        return;
    // Only shown panels go to the layout, so its panel i belongs to onShow at i; hiding the
    // remaining panel once marked lets the others close up.
    QList<StatusPanel> onShow;
    QList<int> widths;
    for (const StatusPanel &panel : std::as_const(m_statusPanels)) {
        if (!panel.box->isHidden()) {
            onShow.append(panel);
            widths.append(panel.width);
        }
    }
    const PracticeLayout layout =
        PracticeLayout::compute(size(), m_sheetShown, m_second ? twips(120) : twips(100), widths);
    for (int i = 0; i < onShow.size(); ++i)
        onShow.at(i).box->setGeometry(layout.statusPanels.at(i));
    m_strip->setGeometry(layout.toolStrip);
    // PracticeLayout gives six button places in ToolSlot order: four from the left, then Back and
    // Next from the right.
    for (int i = 0; i < m_toolBar.size(); ++i)
        m_toolBar.at(i)->move(layout.toolButtons.at(i).topLeft());
    m_paperSum->setGeometry(layout.paperSum);
    m_view->widget()->setGeometry(layout.question);
    m_titleStrip->setGeometry(layout.questionTitle);
    m_statusStrip->setGeometry(layout.statusStrip);
    m_handleStrip->setGeometry(layout.handle);
    m_handle->setGeometry(m_handleStrip->rect());
    m_sheet->setGeometry(layout.sheet);
    m_sheet->setVisible(m_sheetShown);
    m_grip->setGeometry(layout.sizeGrip);
    // Kept above the sheet and status strip, which overlap the corner where the grip sits.
    m_grip->raise();
}

void PracticeWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

bool PracticeWindow::Status() const
{
    // Whether the paper is marked; false once the window has unloaded.
    return m_attempt && m_attempt->isMarked();
}

int PracticeWindow::QSCount() const
{
    // The current page, or 0 once the attempt is gone.
    return m_attempt ? m_attempt->currentPage() : 0;
}

bool PracticeWindow::hasFocusLook() const
{
    return m_frame->isActiveLook();
}

void PracticeWindow::tick()
{
    // Run by the ticker and after every action; after unload there is nothing to show.
    if (!m_attempt)
        return;
    const bool open = !m_attempt->isMarked();
    m_toolBar.at(Save - 1)->setEnabled(open);
    m_toolBar.at(Mark - 1)->setEnabled(open);
    // Back goes dark on page 1 and Next on the last page, which is also page 1 for a one-page
    // paper.
    m_toolBar.at(Back - 1)->setEnabled(m_attempt->currentPage() != 1);
    m_toolBar.at(Next - 1)->setEnabled(m_attempt->currentPage() != m_attempt->pageCount());
    if (m_clock)
        m_clock->setValue(m_attempt->clockText());
    m_answered->setValue(QString::number(m_attempt->answeredCount()));
}

void PracticeWindow::showCurrentPage()
{
    m_questionTitle->setText(tr("Question %1").arg(m_attempt->currentPage()));
    m_questionTitle->adjustSize();
    m_sheet->showRows(m_attempt->pageRows(), m_attempt->pageShowsInstruction());
}

void PracticeWindow::rebuildRemaining()
{
    // A page drops from the list once every answer on it is filled; the list is rebuilt after each
    // move or save.
    m_remaining->clear();
    for (int page : m_attempt->remainingPages())
        m_remaining->addItem(QString::number(page));
    // No item is left selected, so the box shows blank until the pupil picks a page.
    m_remaining->setCurrentIndex(-1);
}

void PracticeWindow::showScore()
{
    // Nothing shows before marking; a screen reader hears why.
    const QString score = m_attempt->scoreText();
    if (score.isEmpty())
        m_score->setValue(score, tr("Not marked yet"));
    else
        m_score->setValue(score);
    m_percent->setVisible(!score.isEmpty());
}

void PracticeWindow::goToPage(int page, Focus focus)
{
    // Out-of-range pages are ignored silently, which is how Back on page 1 and Next on the last
    // page do nothing.
    if (!m_attempt || isMarking() || page < 1 || page > m_attempt->pageCount())
        return;
    // The page goes to the web engine first: it loads in the engine's own
    // threads and process while the answers are saved and the sheet filled.
    m_attempt->setPageAnswers(m_sheet->pageAnswers());
    QString problem;
    const bool moved = m_attempt->goToPage(page, &problem);
    if (moved)
        m_view->showPage(m_attempt->currentPageFile());
    // A failed save and a page that cannot be shown make one notice, not two.
    QString saveError;
    // Saved whether or not the page moved, so the answers just stored reach the file either way.
    const bool saved = saveStored(&saveError);
    if (!moved) {
        // The reason names the course's fault as the course's, the folder's as the folder's.
        QString text = withReason(tr("Question %1 could not be shown.").arg(page), problem) + u' '
                       + tr("You are still on question %1.").arg(m_attempt->currentPage());
        // A failed save goes first, then the page that could not be shown, in one notice.
        if (!saved)
            text = saveFailedText(saveError) + u' ' + text;
        m_context.dialogs->tell(this, appTitle, text);
        return;
    }
    showCurrentPage();
    rebuildRemaining();
    tick();
    // Focus::List keeps the focus in the remaining-pages list the pupil chose from.
    if (focus == Focus::Sheet)
        focusPage();
    if (!saved)
        m_context.dialogs->tell(this, appTitle, saveFailedText(saveError));
}

void PracticeWindow::focusPage()
{
    // A hidden sheet, or one with no row to focus, sends focus to the first enabled toolbar
    // button.
    if (!m_sheetShown || !m_sheet->focusFirstRow())
        focusAfterAnswers();
}

void PracticeWindow::focusAfterAnswers()
{
    // Next first, so Return from the last box moves on; on a marked last page only Back or Print
    // remain.
    for (int slot : {Next, Mark, Back, Print}) {
        ImageButton *button = m_toolBar.at(slot - 1);
        if (button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QList<QWidget *> PracticeWindow::focusStops() const
{
    // The Tab order: question page, sheet rows, toolbar buttons, remaining list, handle; hidden or
    // disabled ones drop out.
    QList<QWidget *> candidates{m_view->widget()};
    candidates.append(m_sheet->focusStops());
    for (int slot : {Next, Back, Save, Mark, Print, Close})
        candidates.append(m_toolBar.at(slot - 1));
    candidates << m_remaining << m_handle;
    QList<QWidget *> stops;
    for (QWidget *widget : std::as_const(candidates)) {
        if (widget->isVisibleTo(this) && widget->isEnabled())
            stops.append(widget);
    }
    return stops;
}

bool PracticeWindow::focusNextPrevChild(bool next)
{
    const QList<QWidget *> stops = focusStops();
    if (stops.isEmpty())
        return false;
    // The question page's focus is on a widget inside the view.
    const QWidget *focus = focusWidget();
    const auto holds = [focus](const QWidget *stop) { return stop == focus || stop->isAncestorOf(focus); };
    const qsizetype count = stops.size();
    // When no stop holds the focus, at equals count, so Tab goes to the first stop and Shift+Tab
    // to the last.
    const qsizetype at = focus ? std::find_if(stops.cbegin(), stops.cend(), holds) - stops.cbegin() : count;
    qsizetype target = next ? 0 : count - 1;
    if (at < count)
        target = (at + (next ? 1 : count - 1)) % count;
    stops.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Returning true stops Qt's own focus chain, which would not follow this order.
    return true;
}

void PracticeWindow::switchPane()
{
    QWidget *view = m_view->widget();
    const QWidget *focus = focusWidget();
    // From the page F6 goes to the sheet, or the buttons when it has nothing to focus; from
    // anywhere else it goes to the page.
    if (focus && (focus == view || view->isAncestorOf(focus)))
        focusPage();
    else
        view->setFocus(Qt::ShortcutFocusReason);
}

void PracticeWindow::showKeys()
{
    if (!m_attempt || isMarking())
        return;
    QList<KeyHelp> lines;
    for (const Keys &keys : std::as_const(m_keys))
        lines.append({keys.text, keys.action});
    m_context.dialogs->showKeys(this, tr("Keys"), lines);
}

void PracticeWindow::showHelp()
{
    // The guide at what the pupil is doing: answering, the second attempt,
    // or reading a marked paper.
    QString section = HelpSection::Answering;
    // A second attempt always gets its own section, even when marked.
    if (m_attempt && m_attempt->attemptNumber() == 2)
        section = HelpSection::SecondAttempt;
    else if (m_attempt && m_attempt->isMarked())
        section = HelpSection::Marking;
    m_context.dialogs->showHelp(this, section);
}

void PracticeWindow::previousPage()
{
    if (m_attempt)
        goToPage(m_attempt->currentPage() - 1, Focus::Sheet);
}

void PracticeWindow::nextPage()
{
    if (m_attempt)
        goToPage(m_attempt->currentPage() + 1, Focus::Sheet);
}

bool PracticeWindow::storeAndSave(QString *error)
{
    // Takes the rows on show first, so edits not yet stored since the last page move are saved
    // too.
    m_attempt->setPageAnswers(m_sheet->pageAnswers());
    return saveStored(error);
}

bool PracticeWindow::saveStored(QString *error)
{
    // A marked paper's answers are already recorded with its results, so nothing is written and
    // the caller goes on as if saved.
    if (m_attempt->isMarked())
        return true;
    const StoreResult saved = m_attempt->save();
    tellSetAside(saved);
    if (saved)
        return true;
    // With an error pointer the caller words the notice, as goToPage and unloadSaving join it to
    // their own; without one, the failure is told here.
    if (error) {
        *error = saved.error;
        return false;
    }
    m_context.dialogs->tell(this, appTitle, saveFailedText(saved.error));
    return false;
}

QString PracticeWindow::saveFailedText(const QString &error) const
{
    //: %1 is why the answers could not be saved, %2 what to do about it ("free some space and try again").
    return tr("%1 They are still in the answer sheet: %2.")
        .arg(withReason(tr("Your answers could not be saved."), error), advice(error, tr("try again")));
}

// What the store put right is worth telling once the write that needed it
// went through; a failed write left everything as it was. All of it goes in
// one notice.
void PracticeWindow::tellSetAside(const StoreResult &result)
{
    // A failed write put nothing right, so only a successful result with problems is told.
    if (!result || result.setAside.isEmpty())
        return;
    const QString text = Telling::problemsText(result.setAside);
    // Nobody may be there to answer while the session ends.
    if (m_sessionEnding)
        qWarning("%s", qPrintable(text));
    else
        m_context.dialogs->tell(this, appTitle, text);
}

void PracticeWindow::savePaper()
{
    if (!m_attempt || m_attempt->isMarked() || isMarking())
        return;
    if (storeAndSave())
        m_context.dialogs->tell(this, appTitle, tr("Paper saved"));
    // Run even when the save fails, since the stored rows may have filled or emptied pages.
    rebuildRemaining();
    tick();
}

void PracticeWindow::markPaper()
{
    if (!m_attempt || m_attempt->isMarked() || isMarking())
        return;
    // Saved before the question, so the answers are kept even if the pupil declines.
    const bool saved = storeAndSave();
    rebuildRemaining();
    // A failed save stops the marking before the question is asked; saveStored has already told
    // why.
    if (!saved || !m_context.dialogs->ask(this, tr("Marking"), m_attempt->markingQuestion()))
        return;

    // Clears the bars of any earlier marking that failed.
    m_barsShown = 0;
    for (PictureBox *bar : std::as_const(m_bars))
        bar->hide();
    m_markPanel->show();
    layOut();
    // The window keeps painting while the bars run, but takes no input.
    QApplication::instance()->installEventFilter(this);
    m_markTimer->start();
}

// A bar for each pause; the last one too stands its pause before the panel goes.
void PracticeWindow::onMarkingBar()
{
    // The check comes before showing a bar, so marking ends on the sixteenth timeout, one pause
    // after the fifteenth bar.
    if (m_barsShown == barCount) {
        finishMarking();
        return;
    }
    m_bars.at(m_barsShown)->show();
    ++m_barsShown;
    emit markingProgress(m_barsShown);
}

bool PracticeWindow::finishMarking(std::optional<Closing> route)
{
    // The timer and filter go before the store is touched, so a failed marking leaves the window
    // usable.
    m_markTimer->stop();
    QApplication::instance()->removeEventFilter(this);
    m_markPanel->hide();
    layOut();
    const StoreResult recorded = m_attempt->mark();
    tellSetAside(recorded);
    if (recorded) {
        showMarkedState();
        tick();
        // The results are in the answer sheet: the pupil looks at them from (a).
        focusPage();
        emit markingDone(true);
        return true;
    }
    // The answers were saved as the marking began and could not change since.
    const QString failed =
        withReason(tr("Your paper could not be marked, because its results could not be saved."), recorded.error);
    // A second session-end request cannot wait for anyone, so the failure goes only to the log.
    if (route == Closing::SessionEndAgain) {
        qWarning("%s: %s", qPrintable(m_attempt->title()), qPrintable(failed));
    } else if (route) {
        m_context.dialogs->tell(this, tr("Marking"),
                                failed + u' '
                                    + tr("%1: %2, or close it with Close and Confirm, which keeps your answers "
                                         "unmarked.")
                                          .arg(routeStopped(*route), advice(recorded.error, tr("try again"))));
    } else {
        m_context.dialogs->tell(this, tr("Marking"),
                                failed + u' '
                                    + tr("Your answers are saved: %1.").arg(advice(recorded.error, tr("mark it again"))));
    }
    // Unmarked, Save and Mark stay enabled for another try.
    tick();
    emit markingDone(false);
    return false;
}

void PracticeWindow::showMarkedState()
{
    showScore();
    // The remaining list means nothing once marked; layOut lets the other panels close up.
    m_remainingPanel->hide();
    layOut();
    // Only the first attempt has clock and date: they give way to time taken and date completed.
    if (m_clock) {
        m_clock->hide();
        m_timeTaken->setValue(m_attempt->timeTaken());
        m_timeTaken->show();
        m_date->hide();
        m_dateCompleted->setValue(m_attempt->dateCompleted());
        fitTextToWidth(m_dateCompleted, m_dateCompleted->width());
        m_dateCompleted->show();
    }
    // The rows are shown again to bring the marks and model answers onto the sheet.
    m_sheet->showRows(m_attempt->pageRows(), m_attempt->pageShowsInstruction());
}

void PracticeWindow::printQuestion()
{
    // One print at a time: m_printer is set until the view reports the print finished.
    if (!m_attempt || m_printer || isMarking())
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Names the job in the queue and the file the dialog offers.
    printer->setDocName(m_context.printName.isEmpty() ? m_attempt->title() : m_context.printName);
    const QString title = tr("Print Question");
    if (!m_context.dialogs->choosePrinter(*printer, this))
        return;
    // Native output with no printers has nowhere to go; other output formats carry on.
    if (printer->outputFormat() == QPrinter::NativeFormat && QPrinterInfo::availablePrinters().isEmpty()) {
        m_context.dialogs->tell(this, title, tr("No printer is available, so nothing was printed."));
        return;
    }
    // Kept in the window, as the view prints after this returns and printFinished releases it.
    m_printer = std::move(printer);
    m_view->print(m_printer.get());
}

void PracticeWindow::toggleSheet()
{
    // Only the geometry changes: layOut moves the sheet beyond the right edge or back.
    m_sheetShown = !m_sheetShown;
    updateHandle();
    layOut();
}

// The handle is a button named after what it does next.
void PracticeWindow::updateHandle()
{
    const QString hint = m_sheetShown ? tr("Hide answer sheet") : tr("Show answer sheet");
    m_handle->setHint(hint);
    m_handle->setAccessibleName(hint);
}

void PracticeWindow::closePaper()
{
    if (!m_attempt || isMarking())
        return;
    // Any answers typed since the last save are dropped here, as unload saves nothing.
    if (m_context.dialogs->ask(this, tr("Close Practice"), tr("Confirm?")))
        unload();
}

bool PracticeWindow::unloadSaving(Closing why)
{
    if (!m_attempt)
        return true;
    // On a second session-end request the window must close, so every step that would keep it open
    // is skipped.
    const bool mayStay = why != Closing::SessionEndAgain;
    // While set, tellSetAside logs instead of showing a notice nobody may answer; stay clears it.
    m_sessionEnding = why == Closing::SessionEnd || why == Closing::SessionEndAgain;
    const auto stay = [this] {
        m_sessionEnding = false;
        return false;
    };
    // A confirmed marking finishes before the window goes.
    if (isMarking()) {
        // Finishing the marking may show a notice, so the window comes forward first.
        if (mayStay)
            bringToFront();
        // finishMarking takes the route, so its notice names what the close left undone.
        if (!finishMarking(why) && mayStay)
            return stay();
    }
    QString error;
    // A marked paper needs no save; saveStored would skip it anyway, but this also skips storing
    // rows.
    if (!m_attempt->isMarked() && !storeAndSave(&error)) {
        if (mayStay) {
            bringToFront();
            const bool sessionEnd = why == Closing::SessionEnd;
            m_context.dialogs->tell(
                this, appTitle,
                withReason(tr("Your answers could not be saved."), error) + u' '
                    + tr("%1: %2, or close it with Close and Confirm, which keeps only what was saved before.")
                          .arg(routeStopped(why), advice(error, sessionEnd ? tr("press Save") : tr("try again")))
                    + (sessionEnd ? tr(" If the computer asks again, Quorvale closes, keeping only what was saved "
                                       "before.")
                                  : QString()));
            return stay();
        }
        // The session is ending and cannot wait: the session's log keeps a note.
        qWarning("%s: the answers typed since the last save could not be saved as the session ended. %s",
                 qPrintable(m_attempt->title()), qPrintable(error));
    }
    // Reached when saved, marked, or forced by the session ending; returns true as the window has
    // unloaded.
    unload();
    return true;
}

PageView *PracticeWindow::takeView()
{
    // The view is handed out only after unload and with no print running, as the print listener
    // still refers to the window.
    if (m_attempt || m_printer || !m_view)
        return nullptr;
    // After this the window no longer refers to the view; layOut returns early without one.
    PageView *view = std::exchange(m_view, nullptr);
    view->moveTo(nullptr, {});
    return view;
}

// A window that stays open when it was asked to go shows itself, so the
// pupil sees the paper the message speaks of.
void PracticeWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void PracticeWindow::unload()
{
    // Lets closeEvent accept the close this method makes below.
    m_unloading = true;
    // Timers stop before the attempt goes, as their handlers read it.
    m_ticker->stop();
    m_markTimer->stop();
    QApplication::instance()->removeEventFilter(this);
    // Removes the question page file.
    m_attempt.reset();
    // Sent before close, which deletes the window through WA_DeleteOnClose.
    emit unloaded();
    close();
}

void PracticeWindow::closeEvent(QCloseEvent *event)
{
    if (m_unloading) {
        event->accept();
        return;
    }
    // Closed by the window system: asked like the close buttons, once this
    // close has been turned down.
    event->ignore();
    // Queued, so this close event is refused first and closePaper then asks like the close
    // buttons.
    QMetaObject::invokeMethod(this, &PracticeWindow::closePaper, Qt::QueuedConnection);
}

bool PracticeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (isMarking() && isInput(event->type()) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Input to another top-level window, such as a dialog, still goes through.
        if (widget == this || isAncestorOf(widget))
            return true;
    }
    if (watched == m_grip) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && !isMaximized() && !isMinimized())
                startGripResize(mouse->globalPosition().toPoint());
            // Every press, move and release on the grip is consumed, so the grip's own handling
            // never runs.
            return true;
        }
        case QEvent::MouseMove:
            if (m_gripDragging) {
                // The offset set at the press keeps the window's corner the same distance from the
                // pointer: a window at x 100, width 500, pressed at 590 gives offset 10, and a
                // move to 690 makes the width 600.
                const QPoint corner = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() + m_gripOffset;
                resize(QSize(corner.x() - x(), corner.y() - y()).expandedTo(minimumSize()));
            }
            return true;
        case QEvent::MouseButtonRelease:
            if (m_gripDragging) {
                m_gripDragging = false;
                m_grip->releaseMouse();
            }
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The window system resizes from the corner where it can; otherwise the
// grip follows the mouse itself.
void PracticeWindow::startGripResize(const QPoint &globalPressed)
{
    QWindow *handle = windowHandle();
    // startSystemResize returns false where the window system cannot resize from here; the grip
    // then drags by hand.
    if (handle && handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge))
        return;
    m_gripDragging = true;
    m_gripOffset = QPoint(x() + width(), y() + height()) - globalPressed;
    // Grabbing keeps the moves and the release coming to the grip when the pointer leaves it.
    m_grip->grabMouse();
}
