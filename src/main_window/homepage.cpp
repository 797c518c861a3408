/*
 * The home page of the main window: a left column of up to ten topic entries and, beside it, one
 * row per paper with two load buttons and their first and second attempt scores. The constructor
 * builds every widget once, and the other methods only show, hide, fill and recolour them.
 * showTopics sets how many entries show, TopicChoosing stores a topic's scores and redraws the
 * rows through LayoutPaperRows, and Topicbuttoncolour marks the selected entry and is the only
 * place m_selected changes. Clicks and Up/Down come out as topicClicked (topic from 1) and
 * paperClicked (paper from 0, attempt 1 or 2). showPapersClosed swaps the rows for a notice, and
 * focusStops gives the owner the Tab order.
 */
#include "homepage.h"

#include "progress/numbertext.h"
#include "skin/accessiblerole.h"
#include "skin/clickablelabel.h"
#include "skin/imagebutton.h"
#include "skin/labelelision.h"
#include "skin/nameplaces.h"
#include "skin/picturebox.h"
#include "skin/twips.h"
#include "skin/valuelabel.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// The number of topic entries built; names past the tenth are never shown.
constexpr int MaxTopics = 10;
// The x at which a score's "%" ends, so that all scores line up on it.
const int percentColumn = twips(5040);
const QColor headingText(0, 0, 128);

// Builds a column heading: a stretched picture box the size of rect, with a bold dark-blue caption
// inset 8 pixels from its left edge.
QLabel *heading(std::shared_ptr<PictureCache> pictures, QWidget *parent, const QString &name, const QString &picture,
                const QRect &rect, const QString &text)
{
    auto *box = new PictureBox(pictures, parent);
    box->setObjectName(name);
    box->setPicture(picture);
    box->setStretched(true);
    box->setFallbackColour(QColor(74, 107, 168));
    box->setGeometry(rect);
    auto *label = new QLabel(text, box);
    label->setGeometry(box->rect().adjusted(8, 0, 0, 0));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // Text goes through LabelElision from here on, so the whole text stays readable even when the
    // label shows less.
    LabelElision::attach(label);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, headingText);
    label->setPalette(palette);
    return label;
}

} // namespace

HomePage::HomePage(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Body_Home"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);

    // The topic column is 167 pixels wide and the paper column 233, so the page is 400 pixels
    // across.
    const int leftWidth = 167;
    heading(pictures, this, QStringLiteral("ColHead1"), QStringLiteral("columnhead1.bmp"), QRect(0, 0, leftWidth, 24),
            tr("Select a Topic"));
    heading(pictures, this, QStringLiteral("ColHead2"), QStringLiteral("columnhead2.bmp"),
            QRect(leftWidth, 0, 233, 24), tr("Select a Paper"));

    // The entries lie in a list of their own that covers the left column, so
    // their places on the page stay as they are.
    m_topicList = new QWidget(this);
    m_topicList->setObjectName(QStringLiteral("lstTopics"));
    // Tall enough for all ten entries: the tenth starts at twips(600 + 480 × 9) = twips(4920).
    m_topicList->setGeometry(0, 0, leftWidth, twips(5655));
    m_topicList->setAccessibleName(tr("Select a Topic"));
    setAccessibleRole(m_topicList, QAccessible::List);

    for (int k = 1; k <= MaxTopics; ++k) {
        // Entry k starts 480 twips below entry k−1: entry 1 at twips(600), entry 3 at twips(1560).
        const int y = twips(600 + 480 * (k - 1));
        // The bullets belong to the page, not to the list, so they are not read out as list items.
        auto *bullet = new PictureBox(pictures, this);
        bullet->setObjectName(QStringLiteral("Bullet%1").arg(k));
        bullet->setPicture(QStringLiteral("bullet.bmp"));
        bullet->setGeometry(twips(120), y + 2, 13, 11);
        m_bullets.append(bullet);

        auto *topic = new ClickableLabel(m_topicList);
        topic->setObjectName(QStringLiteral("Topic%1").arg(k));
        topic->setGeometry(QRect(QPoint(twips(360), y), NamePlaces::TopicEntrySize));
        topic->setCursor(Qt::PointingHandCursor);
        //: Names of keys on the keyboard.
        topic->setKeysText(tr("Up, Down"));
        topic->setHint(tr("Click to select topic"));
        setAccessibleRole(topic, QAccessible::ListItem);
        setAccessibleSelected(topic, false);
        topic->setAutoFillBackground(true);
        topic->setIndent(NamePlaces::TopicEntryIndent);
        // k is captured by value, so each entry emits its own 1-based topic number.
        connect(topic, &ClickableLabel::clicked, this, [this, k] { emit topicClicked(k); });
        m_topics.append(topic);
    }

    // The paper column starts 9 pixels past the topic column, at x = 176.
    const int right = leftWidth + 9;
    m_topicName = new QLabel(tr("Select a Paper"), this);
    m_topicName->setObjectName(QStringLiteral("SubH1"));
    m_topicName->setGeometry(right, 27, 400 - right - 4, 34);
    m_topicName->setWordWrap(true);
    m_topicName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = m_topicName->font();
    bold.setBold(true);
    m_topicName->setFont(bold);
    QPalette darkBlue = m_topicName->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_topicName->setPalette(darkBlue);

    // The attempts' captions are as wide as the wider of them in the font at
    // hand (72 pixels in the design's), so that a wider font moves the
    // buttons and scores right instead of running the caption into them; up
    // to a width that still leaves a score its room.
    const int captionWidth = qBound(72,
                                    qMax(fontMetrics().horizontalAdvance(tr("1st Attempt:")),
                                         fontMetrics().horizontalAdvance(tr("2nd Attempt:"))),
                                    88);
    for (int n = 1; n <= Papers; ++n) {
        // Paper n starts at twips(960 × n), so paper 1 starts at the same height as the closed
        // notice.
        const int top = twips(960 * n);
        PaperRow row;
        row.title = new QLabel(tr("Paper %1").arg(n), this);
        row.title->setObjectName(QStringLiteral("LblP%1").arg(n));
        row.title->setFont(bold);
        row.title->setGeometry(right, top, 100, 16);
        LabelElision::attach(row.title);

        // Builds one attempt line (caption, load button, score). It stores the caption in row
        // itself and returns the button and score for the caller to place in row.
        const auto line = [&](int offset, const QString &caption, const QString &buttonName, const QString &hint,
                              int attempt, const QString &scoreName) {
            // Each line sits 18 pixels under the paper's title; the second line is twips(240)
            // lower still.
            const int y = top + 18 + offset;
            auto *text = new QLabel(caption, this);
            (attempt == 1 ? row.firstCaption : row.secondCaption) = text;
            text->setGeometry(right + 8, y, captionWidth, 14);
            LabelElision::attach(text);
            auto *button = new ImageButton(pictures, this);
            button->setObjectName(buttonName);
            button->setPointerSource(pointer);
            button->setPictures({QStringLiteral("loadbutton_off.bmp"), QStringLiteral("loadbutton_on.bmp"), {}, {}});
            button->setHint(hint);
            // With the design's 72-pixel caption the button starts at 176 + 10 + 72 = 258.
            button->setGeometry(right + 10 + captionWidth, y, 35, 14);
            button->setCursor(Qt::PointingHandCursor);
            // The paper is emitted 0-based (n − 1), while the attempt stays 1 or 2.
            connect(button, &ImageButton::clicked, this, [this, n, attempt] { emit paperClicked(n - 1, attempt); });
            connect(button, &ImageButton::approached, this, &HomePage::paperApproached);
            auto *score = new ValueLabel(this);
            score->setObjectName(scoreName);
            score->setHint(attempt == 1 ? tr("Paper %1, 1st Attempt score").arg(n)
                                        : tr("Paper %1, 2nd Attempt score").arg(n));
            score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The score stands right-aligned against the percent column, its
            // "%" in that column; an empty score shows neither.
            const int percentWidth = score->fontMetrics().horizontalAdvance(u'%');
            const int left = button->x() + button->width() + 5;
            // The label runs from 5 pixels after the button to percentColumn + the width of "%",
            // so a right-aligned "85%" ends with its "%" in that column.
            score->setGeometry(left, y, percentColumn + percentWidth - left, 14);
            return std::pair{button, score};
        };
        std::tie(row.load, row.first) = line(0, tr("1st Attempt:"), QStringLiteral("P%1a").arg(n),
                                              tr("Load paper %1").arg(n), 1, QStringLiteral("MSA%1").arg(n));
        std::tie(row.again, row.second) =
            line(twips(240), tr("2nd Attempt:"), QStringLiteral("P%1b").arg(n), tr("Try paper %1 again").arg(n), 2,
                 QStringLiteral("MSB%1").arg(n));
        m_rows.append(row);
    }

    // Covers the paper rows, from paper 1's top to the bottom of the topic list. It stays hidden
    // until showPapersClosed gets a non-empty reason.
    m_closedNotice = new ValueLabel(this);
    m_closedNotice->setObjectName(QStringLiteral("lblPapersClosed"));
    m_closedNotice->setGeometry(right, twips(960), 400 - right - 8, twips(5655 - 960) - 8);
    m_closedNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_closedNotice->setWordWrap(true);
    // Focusable so that Tab, and a screen reader, can reach the reason while the rows are hidden.
    m_closedNotice->setFocusable(true);
    m_closedNotice->hide();
}

void HomePage::showTopics(const QStringList &names, int topicCount)
{
    // A focus on an entry about to be hidden goes to the first entry, not to
    // whatever follows the list.
    QWidget *focused = window()->focusWidget();
    // Entry indexes are 0-based here: with topicCount 3, a focus on Topic5 (index 4) moves to
    // Topic1. A focus that is not on an entry gives −1 and stays put.
    if (focused && m_topicList->isAncestorOf(focused) && m_topics.indexOf(qobject_cast<ClickableLabel *>(focused)) >= qMax(topicCount, 1)) {
        // Unselected entries have NoFocus, so the first entry needs a policy before it can take
        // the focus.
        m_topics.first()->setFocusPolicy(Qt::TabFocus);
        m_topics.first()->setFocus(Qt::OtherFocusReason);
    }
    for (int k = 1; k <= MaxTopics; ++k) {
        // names.value gives an empty string past the list's end, so entries beyond it are cleared.
        LabelElision::setText(m_topics[k - 1], names.value(k - 1));
        m_topics[k - 1]->setVisible(k <= topicCount);
        m_bullets[k - 1]->setVisible(k <= topicCount);
    }
}

void HomePage::TopicChoosing(const QString &topicName, const QStringList &firstScores, const QStringList &secondScores)
{
    for (int n = 0; n < Papers; ++n) {
        // Missing scores become empty strings, which LayoutPaperRows shows as not marked.
        m_rows[n].firstScore = firstScores.value(n);
        m_rows[n].secondScore = secondScores.value(n);
    }
    LabelElision::setText(m_topicName, topicName);
    LayoutPaperRows();
}

void HomePage::Topicbuttoncolour(int topic)
{
    // Read before the focus policies change, so the focus can follow the selection only when it
    // was already in the list.
    QWidget *focused = window()->focusWidget();
    const bool focusInList = focused && m_topicList->isAncestorOf(focused);
    m_selected = topic;
    for (int k = 1; k <= MaxTopics; ++k) {
        ClickableLabel *entry = m_topics[k - 1];
        // The list is one Tab stop: its selected entry.
        entry->setFocusPolicy(k == topic ? Qt::TabFocus : Qt::NoFocus);
        setAccessibleSelected(entry, k == topic);
        QPalette colours = entry->palette();
        // Unselected entries use the highlighted-text colour as their background and black text;
        // the selected entry swaps these over against grey.
        const QColor highlightText = palette().color(QPalette::HighlightedText);
        if (k == topic) {
            colours.setColor(QPalette::Window, QColor(128, 128, 128));
            colours.setColor(QPalette::WindowText, highlightText);
        } else {
            colours.setColor(QPalette::Window, highlightText);
            colours.setColor(QPalette::WindowText, Qt::black);
        }
        entry->setPalette(colours);
    }
    // The focus is moved only if it was in the list, so selecting a topic from elsewhere does not
    // take the focus away.
    if (focusInList)
        m_topics[topic - 1]->setFocus(Qt::OtherFocusReason);
}

ClickableLabel *HomePage::selectedEntry() const
{
    // With no selection yet (m_selected 0) this falls back to the first entry.
    return m_selected >= 1 ? m_topics[m_selected - 1] : m_topics.first();
}

int HomePage::shownTopics() const
{
    // isHidden counts only the entries hidden on purpose, so the count is right even while the
    // page itself is out of view.
    int shown = 0;
    for (const ClickableLabel *entry : m_topics) {
        if (!entry->isHidden())
            ++shown;
    }
    return shown;
}

void HomePage::stepTopic(int step)
{
    const int count = shownTopics();
    if (count == 0)
        return;
    // Clamped to the shown entries: from topic 3 of 5, a step of −10 lands on 1. Home and End pass
    // ∓count and so reach the ends.
    const int topic = qBound(1, m_selected + step, count);
    if (topic != m_selected)
        emit topicClicked(topic);
    // The focus goes to the selected entry even when the topic stayed the same, for example Up on
    // the first topic.
    selectedEntry()->setFocus(Qt::OtherFocusReason);
}

// Up and Down anywhere on the page (the topics or a paper button) move
// between topics; Home and End only within the topic list.
void HomePage::keyPressEvent(QKeyEvent *event)
{
    QWidget *focused = window()->focusWidget();
    const int count = shownTopics();
    // Any key pressed with a modifier goes on unhandled, as does any key when nothing has focus or
    // no topic is shown.
    if (!focused || count == 0 || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool inList = m_topicList->isAncestorOf(focused);
    switch (event->key()) {
    case Qt::Key_Up:
        stepTopic(-1);
        break;
    case Qt::Key_Down:
        stepTopic(1);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!inList) {
            QWidget::keyPressEvent(event);
            return;
        }
        stepTopic(event->key() == Qt::Key_Home ? -count : count);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted, so the key does not also reach the main window's own key handling.
    event->accept();
}

void HomePage::LayoutPaperRows()
{
    // Adds the percent sign only to a score that exists: "85" becomes "85%" and "" stays "".
    const auto shown = [](const QString &score) { return score.isEmpty() ? QString() : score + u'%'; };
    for (PaperRow &row : m_rows) {
        // An empty line shows nothing; a screen reader hears why.
        const QString notMarked = tr("Not marked yet");
        row.first->setValue(shown(row.firstScore), row.firstScore.isEmpty() ? notMarked : shown(row.firstScore));
        row.second->setValue(shown(row.secondScore), row.secondScore.isEmpty() ? notMarked : shown(row.secondScore));
        const std::optional<double> first = parseScore(row.firstScore);
        // The rows show only while no closed reason is set.
        const bool open = m_closedReason.isEmpty();
        for (QWidget *part : std::initializer_list<QWidget *>{row.title, row.firstCaption, row.secondCaption,
                                                              row.first, row.second})
            part->setVisible(open);
        // Try again shows only for a first score that parses and is at most 99: "72" shows it,
        // while "100", an empty score or an unreadable one hides it.
        row.again->setVisible(open && first && *first <= 99);
        row.load->setVisible(open);
        // A pupil on a paper button hears the score it would add to.
        row.load->setAccessibleDescription(row.firstScore.isEmpty()
                                               ? tr("1st attempt: not marked yet")
                                               : tr("1st attempt score: %1%").arg(row.firstScore));
        row.again->setAccessibleDescription(row.secondScore.isEmpty()
                                                ? tr("2nd attempt: not marked yet")
                                                : tr("2nd attempt score: %1%").arg(row.secondScore));
    }
}

QString HomePage::SubH1() const
{
    // Returns the whole topic name, even when the label shows it cut short.
    return LabelElision::wholeText(m_topicName);
}

void HomePage::showPapersClosed(const QString &reason)
{
    // An empty reason hides the notice and brings the rows back.
    m_closedReason = reason;
    m_closedNotice->setValue(reason);
    m_closedNotice->setVisible(!reason.isEmpty());
    LayoutPaperRows();
}

QList<QWidget *> HomePage::focusStops() const
{
    // Order: the ten topic entries, then the notice, then each paper's load button followed by its
    // try-again button.
    QList<QWidget *> stops;
    for (ClickableLabel *topic : m_topics)
        stops.append(topic);
    // Shown in place of the paper rows, so it stands before them in the order.
    stops.append(m_closedNotice);
    for (const PaperRow &row : m_rows)
        stops << row.load << row.again;
    return stops;
}
