/*
 * Holds one pupil's attempt at one paper. open checks the request and builds the attempt. load
 * reads the paper definition, the saved answers, the results and the subject's marks, then shows
 * the first page. From then on the window reads the current page through pageRows, writes typed
 * text back through setPageAnswers, moves on with goToPage, and ends with save and mark. In a
 * second attempt, slots right the first time are carried over: their first answers and marks are
 * copied in, and they stay locked. mark records with the store before it changes any state in
 * memory.
 */
#include "paperattempt.h"

#include "practice/scoring.h"
#include "progress/numbertext.h"

#include <algorithm>

namespace {

// Any text other than the two mark characters, the empty text included, becomes None.
QList<ResultMark> marksFromTexts(const QStringList &texts)
{
    QList<ResultMark> marks;
    marks.reserve(texts.size());
    for (const QString &text : texts)
        marks.append(resultMarkFromText(text));
    return marks;
}

QStringList textsFromMarks(const QList<ResultMark> &marks)
{
    QStringList texts;
    texts.reserve(marks.size());
    for (ResultMark mark : marks)
        texts.append(resultMarkText(mark));
    return texts;
}

// Blank for the list of remaining questions: nothing but spaces.
bool isBlank(const QString &answer)
{
    // An empty answer counts as blank, since the loop finds nothing; a tab makes an answer not
    // blank.
    for (QChar c : answer) {
        if (c != u' ')
            return false;
    }
    return true;
}

bool asksForWrittenForm(const QString &kind)
{
    // Pages holding slots of these kinds show the instruction picture, through
    // pageShowsInstruction.
    return kind == u"F" || kind == u"X";
}

} // namespace

// With no clock given, the attempt uses the current local time; every time it reads goes through
// m_clock.
PaperAttempt::PaperAttempt(const CoursePackage &package, const ProgressStore &store, const PaperRequest &request,
                           Clock clock)
    : m_request(request)
    , m_store(store)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
    , m_pageFiles(package, store.dataDir())
{
    m_paper = ReadPaperDefinition(package, request.subject, paperId());
}

PaperAttempt::~PaperAttempt() = default;

PaperAttempt::Opened PaperAttempt::open(const CoursePackage &package, const ProgressStore &store,
                                        const PaperRequest &request, Clock clock)
{
    const CourseModel &course = store.course();
    // A valid request names a present subject, a paperIndex from 1 to that subject's paperCount,
    // and attempt 1 or 2.
    if (!course.isPresent(request.subject) || request.paperIndex < 1
        || request.paperIndex > course.subject(request.subject).paperCount || request.attempt < 1
        || request.attempt > 2)
        return {nullptr, tr("This paper is not part of the course."), {}};

    std::unique_ptr<PaperAttempt> attempt(new PaperAttempt(package, store, request, std::move(clock)));
    // A subject that stays closed was left as it was: problem says why.
    const QString problem = attempt->load();
    if (!problem.isEmpty())
        return {nullptr, problem, {}};
    QStringList notes = attempt->m_notes;
    return {std::move(attempt), QString(), notes};
}

QString PaperAttempt::load()
{
    const QString problem = m_paper.problem();
    if (!problem.isEmpty())
        return tr("Paper %1 cannot be opened. %2").arg(paperId(), problem);

    const int subject = m_request.subject;
    const int index = m_request.paperIndex;
    const int n = slotCount();
    // putRight runs before the closed check, so its repairs are made even when the subject then
    // turns out closed.
    for (const ProgressProblem &problem : m_store.putRight(subject))
        m_notes.append(problem.message);
    const QString closed = m_store.subjectClosedReason(subject);
    if (!closed.isEmpty())
        return tr("Paper %1 cannot be opened. %2").arg(paperId(), closed);
    // The first attempt's rows are read in both attempts, and a failed read of any of the four
    // rows stops the paper from opening.
    const auto ownAnswers = m_store.readPaperRow(ProgressFiles::answersFile(m_request.attempt), subject, index, n);
    const auto ownResults = m_store.readPaperRow(ProgressFiles::resultsFile(m_request.attempt), subject, index, n);
    const auto firstAnswers = m_store.readPaperRow(ProgressFile::FirstAnswers, subject, index, n);
    const auto firstResults = m_store.readPaperRow(ProgressFile::FirstResults, subject, index, n);
    if (!ownAnswers || !ownResults || !firstAnswers || !firstResults)
        return tr("Paper %1 cannot be opened: your saved answers for it could not be read.").arg(paperId());
    const auto marks = m_store.readMarks(subject);
    if (!marks)
        return tr("Paper %1 cannot be opened: the marks of this subject could not be read.").arg(paperId());

    m_answers = *ownAnswers;
    m_results = marksFromTexts(*ownResults);
    m_carriedOver = QList<bool>(n, false);
    const int j = index - 1;
    if (isSecondAttempt()) {
        m_firstAnswers = *firstAnswers;
        m_firstResults = marksFromTexts(*firstResults);
        // Example: if slot 3 was right the first time, its first answer replaces the own answer
        // and its result becomes Right, whatever the second attempt had saved.
        for (int i = 0; i < n; ++i) {
            if (m_firstResults.at(i) == ResultMark::Right) {
                m_carriedOver[i] = true;
                m_answers[i] = m_firstAnswers.at(i);
                m_results[i] = ResultMark::Right;
            }
        }
        m_marked = marks->isSecondMarked(index);
        // j is the 0-based paper index into the marks lists; value() gives the empty text past a
        // short list. A second attempt reads no time taken or date.
        m_scoreText = marks->sse.value(j);
    } else {
        m_marked = marks->isFirstMarked(index);
        m_scoreText = marks->fse.value(j);
        m_timeTaken = marks->ltm.value(j);
        m_dateCompleted = marks->cdd.value(j);
    }

    QString error;
    if (m_pageFiles.ShowQuestionPage(m_paper.pageIds.constFirst(), &error).isEmpty())
        return tr("Paper %1 cannot be opened: its first question could not be shown. %2").arg(paperId(), error);
    // The page number and the start time are set only once the first page has shown, so the clock
    // runs from the moment the paper opened.
    m_page = 1;
    m_startTime = m_clock();
    return QString();
}

QString PaperAttempt::title() const
{
    //: A practice window's title: %1 is the topic, %2 the paper's number in it.
    return tr("%1 - Paper %2").arg(m_request.heading).arg(m_request.paperIndex - m_request.topicFirstPaper + 1);
}

int PaperAttempt::pageSlotCount(int page) const
{
    // A page out of range counts 0 slots.
    return m_paper.pageSlotCounts.value(page - 1);
}

QString PaperAttempt::currentPageFile() const
{
    return m_pageFiles.currentPath();
}

bool PaperAttempt::goToPage(int page, QString *problem)
{
    // problem is cleared first, so a page number out of range returns false with an empty problem,
    // unlike a page that fails to show.
    if (problem)
        problem->clear();
    if (page < 1 || page > pageCount())
        return false;
    if (m_pageFiles.ShowQuestionPage(m_paper.pageIds.at(page - 1), problem).isEmpty())
        return false;
    m_page = page;
    emit pageChanged(page);
    return true;
}

bool PaperAttempt::isEditable(int slot) const
{
    // A slot is open only before marking, within 1..slotCount, and when not carried over.
    return !m_marked && slot >= 1 && slot <= slotCount() && !isCarriedOver(slot);
}

bool PaperAttempt::setAnswer(int slot, const QString &text)
{
    if (!isEditable(slot))
        return false;
    // answersChanged is emitted only for a real change.
    if (m_answers.at(slot - 1) != text) {
        m_answers[slot - 1] = text;
        emit answersChanged();
    }
    return true;
}

void PaperAttempt::setPageAnswers(const QStringList &texts)
{
    const int offset = m_paper.slotOffset(m_page);
    // Texts beyond the page's slot count are ignored. setAnswer skips locked slots without a word.
    const int count = qMin(pageSlotCount(m_page), int(texts.size()));
    for (int row = 1; row <= count; ++row)
        setAnswer(offset + row, texts.at(row - 1));
}

QList<SheetRow> PaperAttempt::pageRows() const
{
    QList<SheetRow> rows;
    const int offset = m_paper.slotOffset(m_page);
    for (int n = 1; n <= pageSlotCount(m_page); ++n) {
        const int slot = offset + n;
        SheetRow row;
        row.slot = slot;
        row.kind = m_paper.kinds.at(slot - 1);
        row.answer = answer(slot);
        // A "Q" answer is limited to one character, and an "L" slot in the first row gets the tall
        // box.
        row.maxLength = row.kind == u"Q" ? 1 : 0;
        row.tall = n == 1 && row.kind == u"L";
        row.editable = isEditable(slot);
        // In the first attempt the mark shows once the paper is marked. In the second, before
        // marking only carried-over slots show their first mark. After marking every slot shows
        // its second mark, and wrong ones also show the expected answer.
        if (!isSecondAttempt()) {
            row.firstMark = result(slot);
            row.firstMarkShown = m_marked;
        } else {
            row.tinted = isCarriedOver(slot);
            row.firstMark = m_firstResults.value(slot - 1, ResultMark::None);
            row.secondMark = result(slot);
            if (m_marked) {
                row.secondMarkShown = true;
                row.modelAnswerShown = row.secondMark == ResultMark::Wrong;
                if (row.modelAnswerShown)
                    row.modelAnswer = ModelAnswer(m_answers, m_paper.keys, row.kind, slot);
            } else {
                row.firstMarkShown = row.tinted;
            }
        }
        rows.append(row);
    }
    return rows;
}

bool PaperAttempt::pageShowsInstruction() const
{
    const int offset = m_paper.slotOffset(m_page);
    for (int n = 1; n <= pageSlotCount(m_page); ++n) {
        if (asksForWrittenForm(m_paper.kinds.at(offset + n - 1)))
            return true;
    }
    return false;
}

QList<int> PaperAttempt::remainingPages() const
{
    QList<int> pages;
    int slot = 0;
    // slot runs on across pages in order, so it stays in step with each page's slot offset.
    for (int page = 1; page <= pageCount(); ++page) {
        bool blank = false;
        for (int n = 1; n <= pageSlotCount(page); ++n) {
            ++slot;
            // Here an answer of spaces alone counts as blank, whereas markingQuestion treats only
            // the empty text as unanswered.
            if (!isCarriedOver(slot) && isBlank(answer(slot)))
                blank = true;
        }
        if (blank)
            pages.append(page);
    }
    return pages;
}

int PaperAttempt::answeredCount() const
{
    // Carried-over answers count as answered too.
    return int(std::count_if(m_answers.cbegin(), m_answers.cend(), [](const QString &a) { return !a.isEmpty(); }));
}

QString PaperAttempt::clockText() const
{
    return formatTimeTaken(m_startTime.secsTo(m_clock()));
}

StoreResult PaperAttempt::save()
{
    return m_store.saveAnswers(m_request.subject, m_request.attempt, m_request.paperIndex, m_answers);
}

QString PaperAttempt::markingQuestion() const
{
    for (int slot = 1; slot <= slotCount(); ++slot) {
        if (!isCarriedOver(slot) && answer(slot).isEmpty())
            return tr("You have not answered all the questions.  Do you still want to mark your practice?");
    }
    return tr("Do you want to mark your practice now?");
}

StoreResult PaperAttempt::mark()
{
    // A paper already marked is left alone and gets a default StoreResult.
    if (m_marked)
        return {};
    const QDateTime now = m_clock();
    const PaperJudgement judgement = judgePaper(m_answers, m_paper.keys, m_paper.kinds, m_paper.marks);

    MarkingRecord record;
    record.results = textsFromMarks(judgement.results);
    record.score = formatScore(percentageOf(judgement.score, m_paper.totalMarks));
    if (!isSecondAttempt()) {
        // The time taken and the date are recorded only for the first attempt.
        record.timeTaken = formatTimeTaken(m_startTime.secsTo(now));
        record.date = formatShortDate(now.date());
    }
    const StoreResult stored = m_store.recordMarking(m_request.subject, m_request.attempt, m_request.paperIndex, record);
    // On a failed store the attempt is left unmarked and unchanged, so marking can be tried again.
    if (!stored)
        return stored;

    m_results = judgement.results;
    m_rawScore = judgement.score;
    m_scoreText = record.score;
    m_timeTaken = record.timeTaken;
    m_dateCompleted = record.date;
    m_marked = true;
    emit markedChanged();
    return stored;
}
