/*
 * Builds the answer sheet's rows and keeps them laid out. The constructor makes all RowCount rows
 * once, every part hidden. showRows then refills the rows a page uses through fillRow and hides
 * the rest. After that, layOutRows stacks the frames and placeInstruction splits the sheet between
 * the scroll area and the instruction picture. Rows are refilled and never rebuilt, so the signal
 * connections made in makeRow hold across pages. Return in a box moves the focus to the next row
 * on show, or emits leftLastRow from the last one.
 */
#include "answersheet.h"

#include "practice/answerbox.h"
#include "practice/resultmarkview.h"
#include "skin/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Row geometry, drawn up in twips.
constexpr int sheetWidth = twips(4095);
constexpr int rowWidth = twips(3975);
constexpr int rowHeight = twips(375);
constexpr int tallRowHeight = twips(2100);
constexpr int firstRowTop = twips(50);
constexpr QRect letterRect(twips(30), twips(40), twips(285), twips(225));
constexpr QRect answerRect(twips(360), twips(40), twips(1575), twips(255));
// The tall box spans the row less twips(1000), leaving room on its right for the result mark that
// fillRow places beside it.
constexpr QRect tallAnswerRect(twips(360), twips(40), rowWidth - twips(1000), twips(1000));
constexpr QRect markRect(twips(2040), 0, twips(435), twips(315));
constexpr QRect modelRect(twips(2400), twips(60), twips(1455), twips(255));
constexpr int tallGap = twips(100);
// The first attempt's mark of a carried-over slot stands this far right of its box.
constexpr int firstMarkGap = twips(105);
// From this many rows on a page, rowGap drops the twips(105) gap for a tight or overlapping one.
constexpr int tightFrom = 16;

const QColor modelTextColour(0, 0, 255);

QString rowLetter(int n)
{
    // n counts from 1, so 1 gives "(a)" and 3 gives "(c)".
    return QStringLiteral("(%1)").arg(QChar(u'a' + n - 1));
}

QString answerName(int n)
{
    return AnswerSheet::tr("Answer %1").arg(rowLetter(n));
}

QString markText(ResultMark mark)
{
    switch (mark) {
    case ResultMark::Right:
        return AnswerSheet::tr("Right");
    case ResultMark::Wrong:
        return AnswerSheet::tr("Wrong");
    case ResultMark::None:
        break;
    }
    return AnswerSheet::tr("No mark");
}

// What a screen reader says of an answer box beyond its name: what to do
// with it while it is open, else the mark beside it (the result marks
// themselves take no focus) and the expected answer where one is shown.
QString answerDescription(const SheetRow &row, AnswerSheet::Variant variant)
{
    // The checks go from most to least current: an open box, then the second attempt's mark, then
    // the first attempt's mark, and "Locked" for a box with no mark on show.
    if (row.editable)
        return AnswerSheet::tr("Enter your answer");
    if (row.secondMarkShown)
        return row.modelAnswerShown
                   ? AnswerSheet::tr("%1, expected answer: %2").arg(markText(row.secondMark), row.modelAnswer)
                   : markText(row.secondMark);
    if (row.firstMarkShown)
        return variant == AnswerSheet::Variant::SecondAttempt
                   ? AnswerSheet::tr("%1 the first time, carried over").arg(markText(row.firstMark))
                   : markText(row.firstMark);
    return AnswerSheet::tr("Locked");
}

} // namespace

AnswerSheet::AnswerSheet(Variant variant, QWidget *parent)
    : QWidget(parent)
    , m_variant(variant)
    , m_scroll(new QScrollArea(this))
    , m_rowsPanel(new QWidget)
    , m_instruction(new QLabel(this))
{
    setObjectName(QStringLiteral("AnsBox"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setFixedWidth(sheetWidth);

    setAccessibleName(tr("Answer sheet"));

    // Not a stop of its own: it scrolls to whichever box has the focus.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows panel was made without a parent; setWidget makes the scroll area its owner.
    m_scroll->setWidget(m_rowsPanel);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_rowsPanel->setAutoFillBackground(false);

    m_instruction->setObjectName(QStringLiteral("PicInstruction"));
    m_instruction->setAlignment(Qt::AlignCenter);
    m_instruction->hide();

    // All rows exist before any page is shown; with m_shown still 0, layOutRows gives the panel
    // only its top margin.
    for (int n = 1; n <= RowCount; ++n)
        m_rows.append(makeRow(n, m_rowsPanel));
    layOutRows();
    placeInstruction();
}

AnswerSheet::Row AnswerSheet::makeRow(int n, QWidget *parent)
{
    Row row;
    row.frame = new QWidget(parent);
    row.frame->setObjectName(QStringLiteral("Frame%1").arg(n));
    row.frame->resize(rowWidth, rowHeight);
    row.label = new QLabel(rowLetter(n), row.frame);
    row.label->setObjectName(QStringLiteral("QL%1").arg(n));
    row.label->setGeometry(letterRect);
    row.answer = new AnswerBox(row.frame);
    row.answer->setObjectName(QStringLiteral("FA%1").arg(n));
    row.answer->setAccessibleTexts(answerName(n), tr("Enter your answer"));
    // n is the 1-based row number, which returnPressedIn uses to find the row after this one.
    connect(row.answer, &AnswerBox::returnPressed, this, [this, n] { returnPressedIn(n); });
    connect(row.answer, &AnswerBox::focused, this,
            [this, frame = row.frame] { m_scroll->ensureWidgetVisible(frame, 0, 0); });
    row.first = new ResultMarkView(row.frame);
    row.first->setObjectName(QStringLiteral("FR%1").arg(n));
    row.first->hide();
    // The second mark exists only in the second attempt, so elsewhere second stays null and
    // fillRow touches it only in that variant.
    if (m_variant == Variant::SecondAttempt) {
        row.second = new ResultMarkView(row.frame);
        row.second->setObjectName(QStringLiteral("SR%1").arg(n));
        row.second->hide();
    }
    row.model = new QLineEdit(row.frame);
    row.model->setObjectName(QStringLiteral("M%1").arg(n));
    row.model->setReadOnly(true);
    row.model->setFocusPolicy(Qt::NoFocus);
    row.model->setToolTip(tr("Expected answer"));
    row.model->setAccessibleName(tr("Expected answer %1").arg(rowLetter(n)));
    row.model->setStyleSheet(QStringLiteral("border: none; background: white; color: %1;").arg(modelTextColour.name()));
    row.model->hide();
    row.frame->hide();
    return row;
}

ResultMarkView *AnswerSheet::resultMark(int row) const
{
    // row counts from 1, as the pupil sees it.
    const Row &r = m_rows.at(row - 1);
    return m_variant == Variant::SecondAttempt ? r.second : r.first;
}

void AnswerSheet::setInstructionPicture(const QPixmap &picture)
{
    m_instruction->setPixmap(picture);
    placeInstruction();
}

void AnswerSheet::showRows(const QList<SheetRow> &rows, bool instruction)
{
    // A page with more SheetRows than RowCount shows only the first RowCount of them.
    m_shown = int(qMin<qsizetype>(rows.size(), RowCount));
    for (int n = 1; n <= RowCount; ++n) {
        Row &row = m_rows[n - 1];
        if (n <= m_shown)
            fillRow(row, n, rows.at(n - 1));
        row.frame->setVisible(n <= m_shown);
    }
    // A page with a single answer shows no "(a)" before it.
    m_rows.first().label->setVisible(m_shown >= 2);
    m_instruction->setVisible(instruction);
    layOutRows();
    // placeInstruction comes after the picture's visibility is set, because it sizes the picture
    // only when it is not hidden.
    placeInstruction();
    // Each new page starts scrolled to its first row.
    m_scroll->verticalScrollBar()->setValue(0);
}

void AnswerSheet::fillRow(Row &row, int n, const SheetRow &data)
{
    // Only the first row can be tall; a tall flag on any later row is ignored.
    const bool tall = n == 1 && data.tall;
    const QRect box = tall ? tallAnswerRect : answerRect;
    row.frame->resize(rowWidth, tall ? tallRowHeight : rowHeight);
    row.answer->setTall(tall);
    row.answer->setGeometry(box);
    // The limit is for typing: an answer stored longer stays as it was.
    row.answer->setMaxLength(data.maxLength > 0 ? qMax(data.maxLength, int(data.answer.size())) : 0);
    row.answer->setText(data.answer);
    row.answer->setReadOnly(!data.editable);
    row.answer->setTinted(data.tinted);
    row.answer->setAccessibleTexts(answerName(n), answerDescription(data, m_variant));

    // Beside a tall box the mark moves to the box's right edge plus tallGap, at the top of the
    // row.
    const QRect mark = tall ? QRect(box.right() + 1 + tallGap, 0, markRect.width(), markRect.height()) : markRect;
    // Under a tall box the expected answer takes a line below it, as high as the box.
    row.model->setGeometry(tall ? QRect(box.left(), box.bottom() + 1 + tallGap, rowWidth - twips(500), box.height())
                                : modelRect);
    row.model->setText(data.modelAnswer);
    row.model->setVisible(data.modelAnswerShown);

    row.first->setMark(data.firstMark);
    row.first->setVisible(data.firstMarkShown);
    // In the first attempt its own mark takes the mark place. In the second, the carried-over
    // first mark moves just right of the box, and this attempt's mark takes that place.
    if (m_variant == Variant::FirstAttempt) {
        row.first->setGeometry(mark);
    } else {
        row.first->setGeometry(box.right() + 1 + firstMarkGap, 0, markRect.width(), markRect.height());
        row.second->setGeometry(mark);
        row.second->setMark(data.secondMark);
        row.second->setVisible(data.secondMarkShown);
    }
}

int AnswerSheet::rowGap(Variant variant, int rowsOnPage)
{
    // Example: 15 rows get twips(105) between them. 16 rows get twips(-10) in the first attempt,
    // overlapping the frames, and 0 in the second.
    if (rowsOnPage < tightFrom)
        return twips(105);
    return variant == Variant::FirstAttempt ? twips(-10) : 0;
}

void AnswerSheet::layOutRows()
{
    const int gap = rowGap(m_variant, m_shown);
    const int left = (sheetWidth - rowWidth) / 2;
    int top = firstRowTop;
    int bottom = 0;
    // Hidden frames are moved too, so that a later page showing them finds them in place. Only
    // shown rows set bottom, and those are always the first m_shown.
    for (int n = 1; n <= RowCount; ++n) {
        QWidget *frame = m_rows.at(n - 1).frame;
        frame->move(left, top);
        if (n <= m_shown)
            bottom = top + frame->height();
        top += frame->height() + gap;
    }
    // The panel ends firstRowTop below the last row on show, giving the same margin at the foot as
    // at the top.
    m_rowsPanel->resize(sheetWidth, bottom + firstRowTop);
}

void AnswerSheet::placeInstruction()
{
    const int pictureHeight = m_instruction->isHidden() ? 0 : m_instruction->sizeHint().height();
    // qMax keeps the scroll area at zero height when the picture is taller than the sheet.
    const int rowsHeight = qMax(0, height() - pictureHeight);
    m_scroll->setGeometry(0, 0, width(), rowsHeight);
    m_instruction->setGeometry(0, rowsHeight, width(), pictureHeight);
}

void AnswerSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeInstruction();
}

QStringList AnswerSheet::pageAnswers() const
{
    QStringList texts;
    // Row order matches the slot order that PaperAttempt::setPageAnswers expects.
    for (int n = 1; n <= m_shown; ++n)
        texts.append(m_rows.at(n - 1).answer->text());
    return texts;
}

bool AnswerSheet::focusFirstRow()
{
    if (m_shown == 0)
        return false;
    // The focus goes to the editor in use, the line or the tall box, not to the AnswerBox wrapper.
    m_rows.first().answer->editor()->setFocus(Qt::OtherFocusReason);
    return true;
}

QList<QWidget *> AnswerSheet::focusStops() const
{
    QList<QWidget *> stops;
    for (int n = 1; n <= m_shown; ++n)
        stops.append(m_rows.at(n - 1).answer->editor());
    return stops;
}

void AnswerSheet::returnPressedIn(int row)
{
    // row is 1-based, so as an index it names the next row. Example: Return in row 3 of 5 focuses
    // row 4, and Return in row 5 emits leftLastRow. TabFocusReason makes the move behave like Tab.
    if (row < m_shown)
        m_rows.at(row).answer->editor()->setFocus(Qt::TabFocusReason);
    else
        emit leftLastRow();
}
