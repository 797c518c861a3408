/*
 * Builds the report card: three clickable bars, each heading a white panel (overall figures, a bar
 * track per topic, a trend plot with a percent axis), and save and export buttons that only emit
 * signals. The constructor makes the bars, then the panels in Overall, Topical, Trend order, so
 * m_panels index i holds section i + 1, which ArrangeReportSections relies on. showFigures fills
 * labels, bar widths and the plot from one ReportFigures snapshot. Bars, panels and buttons get
 * their places only in ArrangeReportSections, which reads the card's current width and height, so
 * it must run once the card has its size.
 */
#include "reportcard.h"

#include "skin/accessiblerole.h"
#include "skin/clickablelabel.h"
#include "skin/labelelision.h"
#include "skin/nameplaces.h"
#include "skin/picturebox.h"
#include "skin/twips.h"
#include "skin/valuelabel.h"
#include "trendplot.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The number of topic rows built by buildTopical and filled by showFigures, whatever the subject's
// topic count.
constexpr int Topics = 10;
// Each bar is resized to this height, but ArrangeReportSections reads the bars' actual heights, so
// changing it moves the panels and buttons with it.
const int barHeight = twips(255);

// Shared label maker: the object name is set only when one is given, and every label made here
// gets LabelElision attached.
QLabel *label(QWidget *parent, const QString &text, const QRect &rect, const QString &name = {})
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(rect);
    if (!name.isEmpty())
        label->setObjectName(name);
    LabelElision::attach(label);
    return label;
}

// Turning autofill on is what makes the Window colour paint; a widget that must stay see-through
// turns it off again after this call, as the topic marks do.
void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// How a shown figure is read out: "-" is no figure at all.
QString spoken(const QString &shown)
{
    // Trimmed before the test, so " - " is read as "None" and " 72%" as "72%".
    const QString value = shown.trimmed();
    return value == u"-" ? QCoreApplication::translate("ReportCard", "None") : value;
}

// A white section panel; each build function appends its panel to m_panels, so the build order
// fixes which section a panel belongs to.
QWidget *panel(QWidget *parent, const QString &name)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    setColours(panel, Qt::white, Qt::black);
    return panel;
}

} // namespace

ReportCard::ReportCard(std::shared_ptr<PictureCache> pictures, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Body_Report"));
    setColours(this, Qt::white, Qt::black);

    const QStringList captions = {tr("Overall Results"), tr("Topical Results"), tr("Trend Analysis")};
    const QStringList hints = {tr("Click to show overall results"), tr("Click to show topical results"),
                               tr("Click to show past trends")};
    // i runs 1..3 so that it equals the Section values: the click handler passes it straight to
    // setReportPos, and m_bars[0] is the Overall bar.
    for (int i = 1; i <= 3; ++i) {
        auto *bar = new PictureBox(pictures, this);
        bar->setObjectName(QStringLiteral("RCBar%1").arg(i));
        bar->setPicture(QStringLiteral("bar.bmp"));
        bar->setStretched(true);
        bar->setFallbackColour(QColor(74, 107, 168));
        // Only the size is set here; the position comes from ArrangeReportSections. 401 matches
        // pageWidth in buildOverall.
        bar->resize(401, barHeight);
        // The caption covers its bar, so a click anywhere on the bar is the caption's.
        auto *caption = new ClickableLabel(bar);
        caption->setObjectName(QStringLiteral("lblRCBar%1").arg(i));
        caption->setText(captions.at(i - 1));
        caption->setHint(hints.at(i - 1));
        caption->setFocusable(true);
        caption->setCursor(Qt::PointingHandCursor);
        caption->setIndent(8);
        // Set after the bar's resize, so the caption covers the whole bar.
        caption->setGeometry(bar->rect());
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
        LabelElision::attach(caption);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
        caption->setPalette(palette);
        // Each bar opens its section, as a button that expands it.
        setAccessibleRole(caption, QAccessible::Button);
        // Only the Overall bar starts out expanded, matching m_section's initial Overall.
        setAccessibleExpanded(caption, i == Overall);
        connect(caption, &ClickableLabel::clicked, this, [this, i] { setReportPos(i); });
        m_bars.append(bar);
        m_barCaptions.append(caption);
    }

    // This order is the m_panels order that ArrangeReportSections maps to sections.
    buildOverall();
    buildTopical();
    buildTrend();
    buildActions();
}

void ReportCard::buildOverall()
{
    QWidget *summary = panel(this, QStringLiteral("RC1Summary"));
    m_panels.append(summary);
    QFont bold = font();
    bold.setBold(true);

    const QStringList captions = {tr("First Attempt Average Score:"), tr("Second Attempt Average Score:"),
                                  tr("Number of Papers Completed:"), tr("Weakest Topic:"), tr("Strongest Topic:")};
    // The values stand right of the widest caption in the font at hand (at
    // 200 pixels in the design's), so no caption runs into its value; the
    // value column keeps room for a topic's name.
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const QString &caption : captions)
        widest = qMax(widest, metrics.horizontalAdvance(caption));
    const int pageWidth = 401;
    // The value column starts 8 pixels past the widest bold caption, at least at 200 and at most
    // 401 - 8 - 150 = 243. A widest caption of 150 gives 174, raised to 200; one of 250 gives 274,
    // cut to 243.
    const int valueLeft = qBound(200, 16 + widest + 8, pageWidth - 8 - 150);
    // At valueLeft 243 the column can be at most 150 wide, less if the ranked topic size is
    // narrower.
    const int valueWidth = qMin(NamePlaces::RankedTopicSize.width(), pageWidth - 8 - valueLeft);

    // The caption stops 4 pixels short of the value column. The value's hint is the caption
    // without its last character, so "Weakest Topic:" becomes "Weakest Topic".
    const auto row = [&](int y, int height, const QString &caption, const QString &name) {
        QLabel *text = label(summary, caption, QRect(16, y, valueLeft - 16 - 4, 16));
        text->setFont(bold);
        auto *value = new ValueLabel(summary);
        value->setObjectName(name);
        value->setGeometry(valueLeft, y, valueWidth, height);
        value->setHint(caption.chopped(1));
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setCutToFit();
        return value;
    };
    m_firstAverage = row(24, 16, captions.at(0), QStringLiteral("OScore1"));
    m_secondAverage = row(56, 16, captions.at(1), QStringLiteral("OScore2"));
    m_completed = row(88, 16, captions.at(2), QStringLiteral("PCNum"));
    // The weakest and strongest rows take the ranked topic height and wrap, so a topic name of
    // more than one line still fits its box.
    m_weakest = row(120, NamePlaces::RankedTopicSize.height(), captions.at(3), QStringLiteral("WT"));
    m_strongest = row(168, NamePlaces::RankedTopicSize.height(), captions.at(4), QStringLiteral("ST"));
}

void ReportCard::buildTopical()
{
    QWidget *topical = panel(this, QStringLiteral("RC2Topical"));
    m_panels.append(topical);

    QFont small = font();
    small.setPointSizeF(7);
    small.setBold(true);
    // The heads use the same x as the tracks built below, so each stands over its own column.
    const auto columnHead = [&](int x, const QString &text, const QColor &colour) {
        QLabel *head = label(topical, text, QRect(twips(x), twips(240), twips(1215), twips(375)));
        head->setAlignment(Qt::AlignCenter);
        head->setWordWrap(true);
        head->setFont(small);
        setColours(head, colour, Qt::white);
    };
    columnHead(3120, tr("First Attempt results"), QColor(255, 128, 255));
    columnHead(4560, tr("Second Attempt Score"), QColor(192, 0, 192));

    for (int k = 1; k <= Topics; ++k) {
        // Each topic row sits a fixed step below the one before, starting under the column heads.
        const int y = twips(720 + 360 * (k - 1));
        TopicRowControls row;
        row.name = label(topical, QString(), QRect(twips(120), y, NamePlaces::ReportTopicWidth, twips(255)),
                         QStringLiteral("TopLab%1").arg(k));
        // Builds one boxed track: a bar label of width 0 inside the frame's border and a centred
        // mark on top. Bar and mark are handed back through the references into the row.
        const auto track = [&](int x, const QString &suffix, const QColor &colour, QLabel *&bar, ValueLabel *&mark) {
            auto *back = new QFrame(topical);
            back->setObjectName(QStringLiteral("TBack%1%2").arg(k).arg(suffix));
            back->setFrameShape(QFrame::Box);
            back->setLineWidth(1);
            back->setGeometry(twips(x), y, twips(1215), twips(270));
            setColours(back, Qt::white, QColor(160, 160, 160));
            // Read after the frame shape and line width are set, so the bar stays inside the
            // border.
            const QRect inner = back->contentsRect();
            bar = label(back, QString(), QRect(inner.x(), inner.y(), 0, inner.height()),
                        QStringLiteral("TBar%1%2").arg(k).arg(suffix));
            setColours(bar, colour, Qt::black);
            // Created after the bar, so as the later sibling it stacks in front of it.
            mark = new ValueLabel(back);
            mark->setObjectName(QStringLiteral("TMark%1%2").arg(k).arg(suffix));
            mark->setGeometry(twips(240), inner.y(), twips(690), inner.height());
            mark->setAlignment(Qt::AlignCenter);
            setColours(mark, Qt::transparent, Qt::black);
            // setColours turned autofill on; it is turned off so the coloured bar shows through
            // behind the mark.
            mark->setAutoFillBackground(false);
            return back;
        };
        row.firstTrack = track(3120, QStringLiteral("A"), QColor(255, 192, 255), row.firstBar, row.firstMark);
        row.secondTrack = track(4560, QStringLiteral("B"), QColor(192, 192, 255), row.secondBar, row.secondMark);
        m_rows.append(row);
    }
}

void ReportCard::buildTrend()
{
    QWidget *trend = panel(this, QStringLiteral("RC3Trend"));
    m_panels.append(trend);
    m_plot = new TrendPlot(trend);
    m_plot->setGeometry(twips(720), twips(180), twips(5055), twips(3975));

    QFont small = font();
    small.setPointSizeF(7);
    // plotArea is in the plot's own coordinates; moving it by the plot's position puts it in panel
    // coordinates, where the axis labels are placed.
    const QRect area = m_plot->plotArea().translated(m_plot->pos());
    for (int level = 100; level >= 0; level -= 10) {
        // Eleven labels from 100% at the top to 0% at the bottom. With area.y 10 and height 200,
        // level 70 lands at 10 + round(30 × 200 / 100) = 70.
        const int y = area.y() + qRound((100 - level) * area.height() / 100.0);
        // Each label is 14 pixels high, centred on its level, and ends 3 pixels left of the plot.
        QLabel *axis = label(trend, QStringLiteral("%1%").arg(level), QRect(0, y - 7, m_plot->x() - 3, 14));
        axis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        axis->setFont(small);
    }
    // The caption spans the plot's width, 4 pixels below its bottom edge.
    QLabel *caption = label(trend, tr("Recent Papers Attempted"),
                            QRect(m_plot->x(), m_plot->geometry().bottom() + 4, m_plot->width(), 16));
    caption->setAlignment(Qt::AlignCenter);
}

// Static, so the same key can be read outside the card; the buttons use it for both their shortcut
// and their tooltip.
QKeySequence ReportCard::saveReportKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
}

QKeySequence ReportCard::exportResultsKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
}

void ReportCard::buildActions()
{
    const auto action = [this](const QString &name, const QString &text, const QString &hint,
                               const QKeySequence &key) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        // The key works while the report card is in front, as the button does.
        button->setShortcut(key);
        button->setAutoDefault(false);
        //: A button's tooltip: %1 is what it does, %2 its keys.
        button->setToolTip(tr("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText)));
        button->setAccessibleName(text);
        button->setAccessibleDescription(button->toolTip());
        // Sizes the button to its text; ArrangeReportSections reads these widths to line the
        // buttons up from the right.
        button->adjustSize();
        return button;
    };
    m_saveReport = action(QStringLiteral("cmdSaveReport"), tr("Save report as PDF"),
                          tr("Save this report as a PDF document to keep or send"), saveReportKey());
    m_exportResults = action(QStringLiteral("cmdExportResults"), tr("Export results (CSV)"),
                             tr("Save the results of every subject as a CSV file for a spreadsheet"),
                             exportResultsKey());
    // The buttons only emit; saving and exporting are done by whoever connects to these signals.
    connect(m_saveReport, &QPushButton::clicked, this, &ReportCard::saveReportRequested);
    connect(m_exportResults, &QPushButton::clicked, this, &ReportCard::exportResultsRequested);
}

void ReportCard::showFigures(const ReportFigures &figures, const QList<double> &trend)
{
    m_firstAverage->setValue(figures.firstAverage, spoken(figures.firstAverage));
    m_secondAverage->setValue(figures.secondAverage, spoken(figures.secondAverage));
    // "12 / 25" is read "12 of 25".
    const QStringList counts = figures.papersCompleted.split(QStringLiteral(" / "));
    //: Papers completed, as read out: "12 of 25".
    m_completed->setValue(figures.papersCompleted, counts.size() == 2 ? tr("%1 of %2").arg(counts.at(0), counts.at(1))
                                                                      : spoken(figures.papersCompleted));
    m_weakest->setValue(figures.weakestTopic, spoken(figures.weakestTopic));
    m_strongest->setValue(figures.strongestTopic, spoken(figures.strongestTopic));

    for (int k = 0; k < Topics; ++k) {
        // value gives a default TopicRow past the list's end, so fewer than ten rows never indexes
        // out of range.
        const TopicRow topic = figures.rows.value(k);
        TopicRowControls &row = m_rows[k];
        LabelElision::setText(row.name, topic.name);
        const auto fill = [](QFrame *track, QLabel *bar, ValueLabel *mark, const QString &text, double fraction) {
            const QRect inner = track->contentsRect();
            // The fraction is clamped to 0..1 first: with an inner width of 79, 0.5 gives
            // qRound(39.5) = 40, and 1.3 gives the full 79.
            bar->resize(qRound(inner.width() * qBound(0.0, fraction, 1.0)), inner.height());
            mark->setValue(text);
        };
        fill(row.firstTrack, row.firstBar, row.firstMark, topic.firstText, topic.firstFraction);
        fill(row.secondTrack, row.secondBar, row.secondMark, topic.secondText, topic.secondFraction);
        //: %1 is the topic.
        row.firstMark->setHint(tr("%1, first attempt average").arg(topic.name));
        //: %1 is the topic.
        row.secondMark->setHint(tr("%1, second attempt average").arg(topic.name));
        // Rows marked not visible are hidden, name and both tracks alike.
        row.name->setVisible(topic.visible);
        row.firstTrack->setVisible(topic.visible);
        row.secondTrack->setVisible(topic.visible);
    }

    m_plot->setValues(trend);
}

void ReportCard::setReportPos(int section)
{
    // No range check: any value other than Overall or Topical is laid out as Trend, while
    // txtReportPos still returns the value as it was set.
    m_section = section;
    ArrangeReportSections();
}

void ReportCard::ArrangeReportSections()
{
    const int h = height();
    const int h1 = m_bars[0]->height();
    const int h2 = m_bars[1]->height();
    const int h3 = m_bars[2]->height();
    // The open panel gets all the height the three bars leave.
    const int panelHeight = h - h1 - h2 - h3;
    // Anything other than 1 or 2 opens Trend, so 0 or 7 shows the trend panel.
    const int open = (m_section == Overall || m_section == Topical) ? m_section : Trend;

    int panelTop = 0;
    // Bars above the open panel stack from the top, those below it from the bottom. With h 600 and
    // 17-pixel bars: Overall puts bar 1 at 0, the panel at 17 (549 high), bar 2 at 566, bar 3 at
    // 583; Trend puts the bars at 0, 17, 34 and the panel at 51.
    switch (open) {
    case Overall:
        m_bars[0]->move(0, 0);
        panelTop = h1;
        m_bars[2]->move(0, h - h3);
        m_bars[1]->move(0, h - h3 - h2);
        break;
    case Topical:
        m_bars[0]->move(0, 0);
        m_bars[1]->move(0, h1);
        panelTop = h1 + h2;
        m_bars[2]->move(0, h - h3);
        break;
    default:
        m_bars[0]->move(0, 0);
        m_bars[1]->move(0, h1);
        m_bars[2]->move(0, h1 + h2);
        panelTop = h1 + h2 + h3;
        break;
    }

    for (int i = 0; i < m_panels.size(); ++i) {
        QWidget *sectionPanel = m_panels[i];
        // Relies on the build order: panel i belongs to section i + 1.
        const bool isOpen = i + 1 == open;
        sectionPanel->setVisible(isOpen);
        if (isOpen) {
            sectionPanel->setGeometry(0, panelTop, width(), panelHeight);
            sectionPanel->raise();
        }
    }
    // Raised after the panel so no bar is ever hidden behind the open panel.
    for (PictureBox *bar : m_bars)
        bar->raise();
    // The buttons stand in the open panel's lower right corner, in front of it.
    int right = width() - 8;
    // Buttons go right to left from 8 pixels inside the right edge, 6 pixels above the panel's
    // bottom: export is rightmost, save stands 6 pixels to its left.
    const int bottom = panelTop + panelHeight - 6;
    for (QPushButton *button : {m_exportResults, m_saveReport}) {
        button->move(right - button->width(), bottom - button->height());
        button->raise();
        right -= button->width() + 6;
    }
    // Keeps each bar's expanded state in step with the section actually shown.
    for (int i = 0; i < m_barCaptions.size(); ++i)
        setAccessibleExpanded(m_barCaptions[i], i + 1 == open);
}

QList<QWidget *> ReportCard::focusStops() const
{
    // Bar captions top to bottom, then save and export, which is their left-to-right order on
    // screen.
    QList<QWidget *> stops(m_barCaptions.begin(), m_barCaptions.end());
    stops.append(m_saveReport);
    stops.append(m_exportResults);
    return stops;
}
