#include "contents.h"

#include "aboutpage.h"
#include "course/graphicsinstaller.h"
#include "homepage.h"
#include "practice/questionviewlibrary.h"
#include "practicelauncher.h"
#include "progress/numbertext.h"
#include "reportcard.h"
#include "reportdocument.h"
#include "reportfigures.h"
#include "resultscsv.h"
#include "resultsprinter.h"
#include "resultsprintout.h"
#include "skin/accessiblerole.h"
#include "skin/buttonticker.h"
#include "skin/clickablelabel.h"
#include "skin/helpwindow.h"
#include "skin/imagebutton.h"
#include "skin/labelelision.h"
#include "skin/nameplaces.h"
#include "skin/picturebox.h"
#include "skin/picturecache.h"
#include "skin/pressflag.h"
#include "skin/skinframe.h"
#include "skin/textfit.h"
#include "skin/twips.h"
#include "trashpage.h"
#include "trendchart.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPrinterInfo>
#include <QShortcut>
#include <QStandardPaths>

#include <utility>

namespace {

constexpr int TabWidth = NamePlaces::SubjectTabSize.width();
constexpr int TabHeight = NamePlaces::SubjectTabSize.height();
constexpr int ToolBarSlots = 4;
const QPoint stripPlace(2, 60);
const QSize stripSize(401, 51);
const QSize pageSize(twips(6015), twips(5655));

const QKeySequence printKey(Qt::CTRL | Qt::Key_P);
const QKeySequence closeKey(Qt::CTRL | Qt::Key_Q);
const QKeySequence helpKey(Qt::Key_F1);
const QKeySequence keysKey(Qt::SHIFT | Qt::Key_F1);

QKeySequence tabKey(int tab)
{
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + tab));
}

QString keyText(const QKeySequence &key)
{
    return key.toString(QKeySequence::NativeText);
}

// A toolbar slot's caption, hint, picture stem and keys for one kind of tab.
struct ToolBarRole
{
    QString caption;
    QString hint;
    QString picture;
    QList<QKeySequence> keys;
};

ToolBarRole subjectRole(int slot)
{
    switch (slot) {
    case 1:
        return {QCoreApplication::translate("Contents", "Home"),
                QCoreApplication::translate("Contents", "Load Home page"), QStringLiteral("home"), {}};
    case 2:
        return {QCoreApplication::translate("Contents", "Report"),
                QCoreApplication::translate("Contents", "Load Report card"), QStringLiteral("report"), {}};
    case 3:
        return {QCoreApplication::translate("Contents", "Print"),
                QCoreApplication::translate("Contents", "Print results"), QStringLiteral("print"), {printKey}};
    default:
        return {QCoreApplication::translate("Contents", "Close"),
                QCoreApplication::translate("Contents", "Close program"), QStringLiteral("close"), {closeKey}};
    }
}

ToolBarRole helpRole(int slot)
{
    switch (slot) {
    case 1:
        return {QCoreApplication::translate("Contents", "About"),
                QCoreApplication::translate("Contents", "About Quorvale"), QStringLiteral("about"), {}};
    case 2:
        return {QCoreApplication::translate("Contents", "Trash"),
                QCoreApplication::translate("Contents", "Trash past results"), QStringLiteral("trash"), {}};
    case 3:
        return {};
    default:
        return {QCoreApplication::translate("Contents", "Setup"),
                QCoreApplication::translate("Contents", "Printer Setup"), QStringLiteral("setup"), {}};
    }
}

// The lists of a marks file, each made to hold exactly one field per paper.
// A score no marking would have written ("abc", "-5", "1e308") is shown
// nowhere: not on the home page, in the report card or on the printout.
MarksRecords forShowing(MarksRecords marks, int paperCount)
{
    for (QStringList *list : {&marks.fse, &marks.sse, &marks.ltm, &marks.cdd, &marks.fst, &marks.sst}) {
        list->resize(paperCount);
    }
    for (QStringList *scores : {&marks.fse, &marks.sse}) {
        for (QString &score : *scores) {
            if (!isStoredScore(score))
                score.clear();
        }
    }
    return marks;
}

// Where a save dialog starts: the user's documents folder.
QString offeredPath(const QString &fileName)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? fileName : QDir(documents).filePath(fileName);
}

} // namespace

Contents::Contents(CoursePackage package, QString dataDir, Services services, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_package(std::move(package))
    , m_dataDir(std::move(dataDir))
    , m_services(std::move(services))
    , m_pictures(std::make_shared<PictureCache>(m_dataDir))
{
    setObjectName(QStringLiteral("Contents"));
    if (!m_services.pointer)
        m_services.pointer = systemPointer();
    if (!m_services.clock)
        m_services.clock = [] { return QDateTime::currentDateTime(); };
    if (!m_services.openWebPage)
        m_services.openWebPage = openWebLink;
    if (!m_services.dialogs)
        m_services.dialogs = std::make_shared<PopUpDialogs>(m_pictures, m_services.pointer);
    if (!m_services.pageViews.prepare)
        m_services.pageViews = QuestionViewLibrary::source();

    setFont(NamePlaces::windowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(244, 245, 235));
    setPalette(colours);
    setAutoFillBackground(true);

    m_frame = new SkinFrame(SkinFrame::Kind::Main, m_pictures, m_services.pointer, this);
    connect(m_frame, &SkinFrame::closeRequested, this, &Contents::CloseProgram);
    m_ticker = new ButtonTicker(this, m_services.pointer);
    m_pressFlag = new PressFlag(this);

    m_home = new HomePage(m_pictures, m_services.pointer, this);
    m_noSubjects = new QLabel(tr("This course carries no subjects, so there are no papers to practise."),
                              this);
    m_noSubjects->setObjectName(QStringLiteral("lblNoSubjects"));
    m_noSubjects->setAlignment(Qt::AlignCenter);
    m_noSubjects->setWordWrap(true);
    m_noSubjects->setMargin(24);
    m_noSubjects->setAutoFillBackground(true);
    QPalette white = m_noSubjects->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_noSubjects->setPalette(white);
    placePage(m_home);
    placePage(m_noSubjects);

    buildTabsAndToolBar();
    setTabOrderFollowingScreen();
    auto *keysShortcut = new QShortcut(keysKey, this);
    connect(keysShortcut, &QShortcut::activated, this, &Contents::showKeys);
    auto *helpShortcut = new QShortcut(helpKey, this);
    connect(helpShortcut, &QShortcut::activated, this, &Contents::showHelp);

    connect(m_home, &HomePage::topicClicked, this, &Contents::selectTopic);
    connect(m_home, &HomePage::paperClicked, this, &Contents::OpenPaper);
    connect(m_home, &HomePage::paperApproached, this, [this] {
        if (m_practice.prepare)
            m_practice.prepare();
    });

    // The practice windows; whoever makes the main window may put others in.
    m_practice = (new PracticeLauncher(this, m_package))->hooks();
}

Contents::~Contents() = default;

// The report card, About and the Trash are built the first time they are
// shown: most runs never open them, and their widgets are a good part of
// the window's memory.
ReportCard *Contents::reportCard()
{
    if (!m_report) {
        m_report = new ReportCard(m_pictures, this);
        connect(m_report, &ReportCard::saveReportRequested, this, &Contents::SaveReport);
        connect(m_report, &ReportCard::exportResultsRequested, this, &Contents::ExportResults);
        addPage(m_report, m_report->focusStops());
    }
    return m_report;
}

AboutPage *Contents::aboutPage()
{
    if (!m_about) {
        m_about = new AboutPage(m_pictures, this);
        m_about->setProgramName(m_course.courseName);
        connect(m_about, &AboutPage::linkClicked, this, &Contents::OpenWebPage);
        connect(m_about, &AboutPage::helpClicked, this, &Contents::showHelp);
        m_about->offerPupils(bool(m_services.showPupils));
        connect(m_about, &AboutPage::pupilsClicked, this, [this] { m_services.showPupils(this); });
        addPage(m_about, m_about->focusStops());
    }
    return m_about;
}

TrashPage *Contents::trashPage()
{
    if (!m_trash) {
        m_trash = new TrashPage(m_pictures, m_services.pointer, this);
        connect(m_trash, &TrashPage::eraseConfirmed, this, &Contents::erase);
        addPage(m_trash, m_trash->focusStops());
    }
    return m_trash;
}

void Contents::placePage(QWidget *page)
{
    page->setGeometry(QRect(stripPlace + QPoint(0, stripSize.height()), pageSize));
    page->hide();
}

void Contents::addPage(QWidget *page, const QList<QWidget *> &focusStops)
{
    placePage(page);
    // The page's stops join the end of the focus chain: only the page in
    // front is shown, so the place of a hidden page's stops makes no
    // difference, and ordering the whole chain again would tangle it.
    for (QWidget *stop : focusStops) {
        QWidget::setTabOrder(m_lastFocusStop, stop);
        m_lastFocusStop = stop;
    }
    // The ticker looks the window's buttons up again, the new page's among them.
    if (m_ticker->isActive())
        m_ticker->start();
}

void Contents::buildTabsAndToolBar()
{
    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("ScnTabBG"));
    m_strip->setGeometry(QRect(stripPlace, stripSize));
    m_strip->setAutoFillBackground(true);
    auto *rule = new QWidget(m_strip);
    rule->setGeometry(0, stripSize.height() - 1, stripSize.width(), 1);
    rule->setAutoFillBackground(true);
    QPalette black = rule->palette();
    black.setColor(QPalette::Window, Qt::black);
    rule->setPalette(black);

    for (int tab = 1; tab <= HelpTab; ++tab) {
        auto *button = new ImageButton(m_pictures, this);
        button->setObjectName(QStringLiteral("Tab0%1").arg(tab));
        button->setPointerSource(m_services.pointer);
        button->resize(TabWidth, TabHeight);
        ClickableLabel *caption =
            button->addCaption(QStringLiteral("Tab0%1lbl").arg(tab), QString(), NamePlaces::SubjectCaption);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        setAccessibleRole(button, QAccessible::PageTab);
        setAccessibleSelected(button, false);
        connect(button, &ImageButton::clicked, this, [this, tab] { clickTab(tab); });
        m_tabs.append(button);
    }

    const int lefts[ToolBarSlots] = {120, 840, 1560, 2280};
    for (int slot = 1; slot <= ToolBarSlots; ++slot) {
        auto *button = new ImageButton(m_pictures, m_strip);
        button->setObjectName(QStringLiteral("ToolBar0%1").arg(slot));
        button->setPointerSource(m_services.pointer);
        button->setPressFlag(m_pressFlag);
        button->setGeometry(twips(lefts[slot - 1]), twips(65), twips(660), twips(675));
        ClickableLabel *caption = button->addCaption(QStringLiteral("lblTB0%1").arg(slot), QString(),
                                                     QRect(0, twips(420 - 65), button->width(), twips(255)));
        QFont small = caption->font();
        small.setPointSizeF(7.5);
        caption->setFont(small);
        connect(button, &ImageButton::clicked, this, [this, slot] { clickToolBar(slot); });
        m_toolBar.append(button);
    }
}

void Contents::start()
{
    // Pictures first: every window loads its pictures from the Graphics folder.
    Graphics::InstallGraphics(m_package, m_dataDir);
    LoadFramePictures();
    layoutWindow();

    m_course = CourseModel::load(m_package);
    m_store = std::make_unique<ProgressStore>(m_package, m_dataDir, m_course);
    const QList<ProgressProblem> setAside = m_store->EnsureProgressFiles();

    showCourse();
    layoutTabs();
    m_ticker->start();

    m_subject = m_course.firstPresentSubject();
    m_topicCount = 1;
    if (m_subject != 0) {
        clickTab(m_subject);
    } else {
        clickTab(HelpTab);
        showBody(m_noSubjects);
    }
    show();
    // The pupil starts in the list of topics (or, without subjects, on Help).
    focusPageStart(m_currentPage);
    m_ticker->tick();
    reportSetAside(setAside);
}

void Contents::setPracticeWindows(PracticeWindows windows)
{
    m_practice = std::move(windows);
}

void Contents::LoadFramePictures()
{
    m_frame->setIcon(QStringLiteral("QVicon.ico"));
    // Every picture box of the window (borders, bullets, column heads, logo)
    // is decoded here, once, ahead of the first paint.
    const QList<PictureBox *> boxes = findChildren<PictureBox *>();
    for (const PictureBox *box : boxes)
        m_pictures->picture(box->pictureName());
}

void Contents::layoutWindow()
{
    setFixedSize(NamePlaces::MainWindowSize);
    move(twips(60), twips(60));
    m_frame->relayout();
}

void Contents::setPupilName(const QString &name)
{
    m_pupilName = name;
    showTitle();
}

void Contents::showTitle()
{
    m_frame->setTitle(m_pupilName.isEmpty() ? m_course.courseName
                                            : m_course.courseName + QStringLiteral(" \u2013 ") + m_pupilName);
}

void Contents::showCourse()
{
    showTitle();
    if (m_about)
        m_about->setProgramName(m_course.courseName);
    for (int tab = 1; tab <= HelpTab; ++tab) {
        ImageButton *button = m_tabs[tab - 1];
        const QString name = tab == HelpTab ? tr("Help") : m_course.subject(tab).name;
        button->caption()->setText(name);
        fitTextToWidth(button->caption(), button->caption()->width(), NamePlaces::SubjectCaptionSmallestPointSize);
        const bool present = tab == HelpTab || m_course.isPresent(tab);
        //: The hint of a subject's tab; %1 is the subject ("English").
        const QString hint = tab == HelpTab ? tr("Help")
                             : present      ? tr("Load %1 Module").arg(name)
                                            : QString();
        button->setHint(hint);
        // A page tab is named by its caption, as the pupil sees it.
        button->setAccessibleName(name);
        button->setAccessibleDescription(hint);
        button->setFocusPolicy(present ? Qt::TabFocus : Qt::NoFocus);
        if (tab != HelpTab && present)
            button->setKeys({tabKey(tab)});
    }
}

void Contents::layoutTabs()
{
    int x = stripPlace.x();
    for (int tab = 1; tab < HelpTab; ++tab) {
        ImageButton *button = m_tabs[tab - 1];
        if (m_course.isPresent(tab)) {
            button->move(x, button->y());
            x += TabWidth - 4;
        } else {
            // Out of sight and out of the pupil's way.
            button->move(-TabWidth, button->y());
            button->hide();
        }
    }
    m_tabs[HelpTab - 1]->move(x, m_tabs[HelpTab - 1]->y());
}

void Contents::ShowTabSelected(int tab)
{
    for (int t = HelpTab; t >= 1; --t)
        m_tabs[t - 1]->raise();
    m_strip->raise();
    m_tabs[tab - 1]->raise();

    // Tabs stand with their bottom edge over the strip; the selected one
    // stands higher, in front of it.
    for (int t = 1; t <= HelpTab; ++t) {
        ImageButton *button = m_tabs[t - 1];
        const int top = stripPlace.y() - TabHeight + (t == tab ? 1 : 3);
        button->move(button->x(), top);
        const QString stem = t == tab ? QStringLiteral("tabs_front_") : QStringLiteral("tabs_back_");
        button->setPictures({stem + QStringLiteral("off.bmp"), stem + QStringLiteral("on.bmp"), {}, {}});
        setAccessibleSelected(button, t == tab);
    }
}

void Contents::clickTab(int tab)
{
    if (tab < 1 || tab > HelpTab || (tab != HelpTab && !m_course.isPresent(tab)))
        return;
    m_tabPos = tab;
    m_toolBarPos = 1;
    if (m_report)
        m_report->setReportPos(ReportCard::Overall);
    ShowTabSelected(tab);
    if (tab != HelpTab)
        m_subject = tab;
    showToolBarRoles();
    ShowPage();
}

void Contents::clickToolBar(int slot)
{
    if (slot < 1 || slot > ToolBarSlots)
        return;
    m_toolBarPos = slot;
    ShowPage();
}

void Contents::showToolBarRoles()
{
    const bool help = m_tabPos == HelpTab;
    for (int slot = 1; slot <= ToolBarSlots; ++slot) {
        ImageButton *button = m_toolBar[slot - 1];
        const ToolBarRole role = help ? helpRole(slot) : subjectRole(slot);
        button->setVisible(!role.caption.isEmpty());
        button->setKeys(role.keys);
        if (role.caption.isEmpty())
            continue;
        button->setPictures({role.picture + QStringLiteral("_off.bmp"), role.picture + QStringLiteral("_on.bmp"),
                             role.picture + QStringLiteral("_pressed.bmp"), {}});
        LabelElision::setText(button->caption(), role.caption);
        button->setHint(role.hint);
    }
    // Ctrl+Q closes the program from every tab: on Help, where the toolbar
    // has no Close, through the title bar's.
    m_frame->closeButton()->setKeys(help ? QList<QKeySequence>{closeKey} : QList<QKeySequence>{});
}

void Contents::ShowPage()
{
    if (m_tabPos == HelpTab) {
        switch (m_toolBarPos) {
        case 1:
            showBody(aboutPage());
            break;
        case 2:
            trashPage()->showAsk();
            showBody(m_trash);
            break;
        case 4:
            PrintSetup();
            break;
        default:
            break;
        }
        return;
    }
    if (m_subject == 0)
        return;
    switch (m_toolBarPos) {
    case 1:
        LoadSubject();
        showBody(m_home);
        break;
    case 2:
        if (resultsClosed(tr("Your %1 results cannot be shown."))) {
            m_toolBarPos = 1;
            showBody(m_home);
            break;
        }
        ComputeReport();
        m_report->ArrangeReportSections();
        showBody(m_report);
        break;
    case 3:
        PrintResults();
        break;
    case 4:
        CloseProgram();
        break;
    default:
        break;
    }
}

void Contents::showBody(QWidget *page)
{
    // A focus on the page going away follows to the start of the new one.
    QWidget *focused = focusWidget();
    const bool focusLeaves = !focused || (m_currentPage && m_currentPage != page && m_currentPage->isAncestorOf(focused));
    if (m_currentPage && m_currentPage != page)
        m_currentPage->hide();
    m_currentPage = page;
    page->move(m_strip->x(), m_strip->y() + m_strip->height());
    page->show();
    page->raise();
    if (focusLeaves)
        focusPageStart(page);
}

void Contents::setTabOrderFollowingScreen()
{
    // Tabs, toolbar, then the home page's stops in the order they stand (the
    // other pages add theirs as they are built); only the page in front is
    // shown, so only its stops are reached.
    QList<QWidget *> order;
    for (ImageButton *tab : std::as_const(m_tabs))
        order.append(tab);
    for (ImageButton *button : std::as_const(m_toolBar))
        order.append(button);
    order += m_home->focusStops();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    m_lastFocusStop = order.constLast();
}

void Contents::focusPageStart(QWidget *page)
{
    // The first stop of the page in the focus chain; a page without one
    // (no subjects, or erasing done) leaves the focus on the Help tab.
    QWidget *stop = page;
    do {
        stop = stop->nextInFocusChain();
        if (page->isAncestorOf(stop) && stop->isVisibleTo(this) && stop->isEnabled()
            && (stop->focusPolicy() & Qt::TabFocus)) {
            stop->setFocus(Qt::OtherFocusReason);
            return;
        }
    } while (stop != page);
    if (!focusWidget() || !focusWidget()->isVisibleTo(this))
        m_tabs[m_tabPos - 1]->setFocus(Qt::OtherFocusReason);
}

void Contents::LoadSubject()
{
    if (!m_course.isPresent(m_subject))
        return;
    const SubjectInfo &subject = m_course.subject(m_subject);
    m_paperCount = subject.paperCount;
    const QList<ProgressProblem> putRight = reopenSubject();
    m_marks = forShowing(m_store->readMarks(m_subject).value_or(MarksRecords::empty(m_paperCount)), m_paperCount);
    m_home->showTopics(subject.topicNames, subject.topicCount);
    const QString closed = m_store->subjectClosedReason(m_subject);
    //: %1 is the reason the subject's papers cannot be opened, in sentences.
    m_home->showPapersClosed(closed.isEmpty() ? closed : tr("%1 To try again, choose Home.").arg(closed));
    if (!m_refreshLog)
        selectTopic(1);
    if (!putRight.isEmpty())
        m_services.dialogs->tell(this, m_course.courseName, Telling::problemsText(putRight));
}

// A subject whose faulty file could not be kept aside opens none of its
// papers; each look at it tries again, so freeing some space is enough.
// Returns what was put right once it could be.
QList<ProgressProblem> Contents::reopenSubject()
{
    if (m_store->subjectClosedReason(m_subject).isEmpty())
        return {};
    const QList<ProgressProblem> putRight = m_store->putRight(m_subject);
    return m_store->subjectClosedReason(m_subject).isEmpty() ? putRight : QList<ProgressProblem>();
}

void Contents::selectTopic(int topic)
{
    if (topic < 1 || topic > CourseModel::MaxTopics)
        return;
    m_topicCount = 1 + CourseModel::PapersPerTopic * (topic - 1);
    TopicChoosing(m_topicCount);
    m_home->Topicbuttoncolour(topic);
}

void Contents::TopicChoosing(int topicNum)
{
    const int topic = (topicNum - 1) / CourseModel::PapersPerTopic;
    const QString name = m_course.isPresent(m_subject) ? m_course.subject(m_subject).topicNames.value(topic) : QString();
    m_home->TopicChoosing(name, m_marks.fse.mid(topicNum - 1, HomePage::Papers),
                          m_marks.sse.mid(topicNum - 1, HomePage::Papers));
}

QString Contents::SubH1() const
{
    return m_home->SubH1();
}

int Contents::txtReportPos() const
{
    return m_report ? m_report->txtReportPos() : int(ReportCard::Overall);
}

bool Contents::txtPressTrack() const
{
    return m_pressFlag->isHeld();
}

bool Contents::ContentsFocus() const
{
    return m_frame->isActiveLook();
}

PaperHandOver Contents::handOver() const
{
    PaperHandOver paper;
    paper.subject = m_subject;
    paper.courseCode = m_course.courseCode;
    paper.paperNum = m_paperNum;
    paper.takeNum = m_takeNum;
    paper.topicCount = m_topicCount;
    paper.topicName = SubH1();
    paper.paperCount = m_paperCount;
    return paper;
}

void Contents::RefreshContents()
{
    if (!m_course.isPresent(m_subject))
        return;
    m_refreshLog = true;
    LoadSubject();
    selectTopic((m_topicCount - 1) / CourseModel::PapersPerTopic + 1);
    m_refreshLog = false;
}

void Contents::OpenPaper(int paperOffset, int attempt)
{
    // The subject closed since the page was drawn: the page now says why,
    // and an open paper stays.
    if (!m_store->subjectClosedReason(m_subject).isEmpty()) {
        RefreshContents();
        if (m_home->arePapersClosed())
            return;
    }
    const int paperNum = std::exchange(m_paperNum, m_topicCount + 100 + paperOffset);
    const int takeNum = std::exchange(m_takeNum, attempt);
    // A paper whose answers cannot be saved stays open, and the new one waits.
    if (!closePracticeWindows(Closing::AnotherPaper)) {
        m_paperNum = paperNum;
        m_takeNum = takeNum;
        return;
    }
    if (m_practice.open)
        m_practice.open(handOver());
}

bool Contents::closePracticeWindows(Closing why)
{
    return !m_practice.closeAll || m_practice.closeAll(why);
}

void Contents::CloseProgram()
{
    close();
}

void Contents::keyPressEvent(QKeyEvent *event)
{
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (m_currentPage != m_home || !upOrDown || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    m_home->stepTopic(event->key() == Qt::Key_Up ? -1 : 1);
}

bool Contents::endSession(bool insist)
{
    m_closing = insist || m_sessionEndRefused ? Closing::SessionEndAgain : Closing::SessionEnd;
    const bool closed = close();
    m_closing = Closing::ProgramEnd;
    if (!closed)
        m_sessionEndRefused = true;
    return closed;
}

void Contents::closeEvent(QCloseEvent *event)
{
    // However the window is closed, practice windows go with it, unasked;
    // one whose answers cannot be saved keeps the program open.
    if (!closePracticeWindows(m_closing)) {
        event->ignore();
        return;
    }
    m_ticker->stop();
    event->accept();
}

void Contents::ComputeReport()
{
    const SubjectInfo &subject = m_course.subject(m_subject);
    const ReportFigures figures =
        ::ComputeReport(subject.topicCount, m_paperCount, subject.topicNames, m_marks.fse, m_marks.sse);
    reportCard()->showFigures(figures, trendValues(m_store->readTrendLine(m_subject)));
}

// A subject closed because one of its files cannot be used has no results
// to read: the pupil is told why rather than shown none. It is tried again
// first, in case the fault has been put right.
bool Contents::resultsClosed(const QString &refusal)
{
    if (m_store->subjectClosedReason(m_subject).isEmpty())
        return false;
    RefreshContents();
    const QString closed = m_store->subjectClosedReason(m_subject);
    if (closed.isEmpty())
        return false;
    m_services.dialogs->tell(this, m_course.courseName,
                             //: %1 says what cannot be done, %2 why, in sentences.
                             tr("%1 %2 To try again, choose Home.")
                                 .arg(refusal.arg(m_course.subject(m_subject).name), closed));
    return true;
}

void Contents::PrintResults()
{
    if (resultsClosed(tr("Your %1 results cannot be printed.")))
        return;
    const SubjectInfo &subject = m_course.subject(m_subject);
    const PrintDocument document =
        resultsDocument(m_pupilName, subject.name, m_services.clock().date(), m_course.courseName, subject.topicCount,
                        subject.topicNames, m_marks.fse, m_marks.ltm, m_marks.cdd, m_marks.sse);
    Dialogs &dialogs = *m_services.dialogs;
    const QString title = tr("Print Results");
    QPrinter &printer = this->printer();
    // The name the print dialog offers for a file and the queue shows.
    printer.setDocName(document.name);
    // Cancelled: the pupil knows, and needs no message to say so.
    if (!dialogs.choosePrinter(printer, this))
        return;
    const bool toPrinter = printer.outputFormat() == QPrinter::NativeFormat;
    if (!printer.isValid() || (toPrinter && QPrinterInfo::availablePrinters().isEmpty())) {
        dialogs.tell(this, title, tr("No printer is available, so nothing was printed."));
        return;
    }
    if (!ResultsPrinter::print(document, printer))
        dialogs.tell(this, title, tr("The printer reported a problem: your results were not printed."));
}

void Contents::SaveReport()
{
    if (!m_course.isPresent(m_subject) || resultsClosed(tr("Your %1 results cannot be saved.")))
        return;
    const SubjectInfo &subject = m_course.subject(m_subject);
    const QString title = tr("Save report as PDF");
    const QString path = m_services.dialogs->chooseSaveFile(
        this, title, offeredPath(ReportDocument::fileName(m_pupilName, subject.name)),
        tr("PDF documents (*.pdf)"));
    if (path.isEmpty())
        return;
    // The figures the report card shows: the marks read as it was opened.
    const ReportContent content{m_pupilName,
                                m_course.courseName,
                                subject,
                                m_marks,
                                trendValues(m_store->readTrendLine(m_subject)),
                                m_services.clock().date()};
    QString error;
    if (!ReportDocument::write(path, content, &error))
        m_services.dialogs->tell(this, title, Telling::withReason(tr("Your report was not saved."), error));
}

void Contents::ExportResults()
{
    if (!m_store)
        return;
    const QString title = tr("Export results (CSV)");
    const QString path = m_services.dialogs->chooseSaveFile(
        this, title, offeredPath(ResultsCsv::fileName(m_pupilName, m_course.courseName)),
        tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QStringList unread;
    const QList<PaperResults> papers = ResultsCsv::read(*m_store, m_package, &unread);
    QString error;
    if (!ResultsCsv::write(path, papers, &error)) {
        m_services.dialogs->tell(this, title,
                                 Telling::withReason(tr("Your results were not exported."), error));
        return;
    }
    // A subject whose files could not be read is in the file without results: say so.
    if (!unread.isEmpty())
        m_services.dialogs->tell(this, title,
                                 tr("Your results were exported, but those of %1 could not be read, so "
                                                "its papers stand in the file without results.")
                                     .arg(unread.join(QStringLiteral(", "))));
}

QList<KeyHelp> Contents::keys() const
{
    QList<KeyHelp> keys;
    for (int subject : m_course.presentSubjects())
        //: In the list of keys: the key that opens a subject's tab; %1 is the subject.
        keys.append({keyText(tabKey(subject)), tr("%1 tab").arg(m_course.subject(subject).name)});
    //: Names of keys on the keyboard.
    keys.append({tr("Up, Down"), tr("Topic above or below, in the list of topics")});
    //: Names of keys on the keyboard.
    keys.append({tr("Home, End"), tr("First or last topic")});
    //: Names of keys on the keyboard.
    keys.append({tr("Tab, Shift+Tab"), tr("Next or previous control")});
    //: Names of keys on the keyboard.
    keys.append({tr("Space, Return"), tr("Press the control with the focus")});
    keys.append({keyText(printKey), tr("Print results")});
    keys.append({keyText(ReportCard::saveReportKey()), tr("Save report as PDF, on the report card")});
    keys.append({keyText(ReportCard::exportResultsKey()), tr("Export results (CSV), on the report card")});
    keys.append({keyText(closeKey), tr("Close the program")});
    keys.append({keyText(helpKey), tr("Help")});
    keys.append({keyText(keysKey), tr("This list of keys")});
    return keys;
}

void Contents::showHelp()
{
    // The guide at the page in front: the home page is where papers are
    // chosen, and erasing results is next to backing them up.
    QString section = HelpSection::Contents;
    if (m_currentPage == m_home)
        section = HelpSection::Choosing;
    else if (m_currentPage == m_report)
        section = HelpSection::Report;
    else if (m_currentPage == m_trash)
        section = HelpSection::BackUp;
    m_services.dialogs->showHelp(this, section);
}

void Contents::showKeys()
{
    m_services.dialogs->showKeys(this, tr("Keys"), keys());
}

void Contents::PrintSetup()
{
    // The set-up is for the next results printout: a file is offered under its name.
    QPrinter &printer = this->printer();
    if (m_course.isPresent(m_subject)) {
        const SubjectInfo &subject = m_course.subject(m_subject);
        printer.setDocName(resultsDocument(m_pupilName, subject.name, m_services.clock().date(), m_course.courseName,
                                           subject.topicCount, subject.topicNames, m_marks.fse, m_marks.ltm,
                                           m_marks.cdd, m_marks.sse)
                               .name);
    }
    m_services.dialogs->setUpPrinter(printer, this);
}

QPrinter &Contents::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void Contents::OpenWebPage()
{
    m_services.openWebPage(AboutPage::makerPage(), [window = QPointer<Contents>(this)](WebLinkResult result) {
        if (window)
            window->tellWebPageResult(result);
    });
}

void Contents::tellWebPageResult(WebLinkResult result)
{
    switch (result) {
    case WebLinkResult::Opened:
        break;
    case WebLinkResult::NoBrowser:
        m_services.dialogs->warn(this, tr("Browser Not Found"), tr("Could not find associated Browser"));
        break;
    case WebLinkResult::Failed:
        m_services.dialogs->warn(this, tr("URL Failed"), tr("Web Page not Opened"));
        break;
    }
}

void Contents::erase()
{
    // An open practice window would write its copy of the rows back over the
    // fresh files; close it (saving its page) before the reset. One whose
    // answers cannot be saved stays open, and nothing is erased.
    if (!closePracticeWindows(Closing::Erasing))
        return;
    // Erasing is all or nothing: a failure leaves every result as it was.
    QString error;
    bool unfinished = false;
    const QStringList failed = m_store->ResetProgressFiles(&error, &unfinished);
    if (failed.isEmpty()) {
        m_trash->showDone(tr("All your past results have been erased."));
        return;
    }
    if (unfinished) {
        m_trash->showDone(Telling::withReason(tr("The erasing could not be finished."), error));
        return;
    }
    //: %1 is what went wrong, %2 what to do about it ("free some space and try again").
    m_trash->showDone(tr("%1 Your past results are as they were: %2.")
                          .arg(Telling::withReason(tr("Nothing was erased."), error),
                               Telling::advice(error, tr("try again"))));
}

void Contents::reportSetAside(const QList<ProgressProblem> &problems)
{
    if (!problems.isEmpty())
        m_services.dialogs->tell(this, m_course.courseName, Telling::problemsText(problems));
}
