/*
 * Draws a report card as an A4 PDF in memory and can write it to a file. pdf sets up a QPdfWriter
 * at 300 dots per inch over a buffer; Document turns the content into Blocks (title, overall
 * figures, topic bars, trend chart, a heading, then one block per topic's papers), each with a
 * height worked out beforehand and a paint closure that takes its top. layOut packs whole blocks
 * onto pages, and paint draws them page by page with a footer. The figures are computed once from
 * the marks when Document is made; write turns an empty PDF into an error before writing.
 */
#include "reportdocument.h"

#include "course/atomicwrite.h"
#include "reportfigures.h"
#include "savefilename.h"
#include "skin/nameplaces.h"
#include "trendchart.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <functional>

namespace {

// Text::tr() translates the report's texts in one context, which lupdate reads here.
struct Text
{
    // Gives Text a static tr in the ReportDocument context, so every text here is translated under
    // one name.
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)
};

constexpr int dotsPerInch = 300;

double mm(double millimetres)
{
    // Millimetres to device units, which are dots because pdf sets the writer's resolution to
    // dotsPerInch: mm(25.4) is 300 and mm(10) is about 118.1.
    return millimetres * dotsPerInch / 25.4;
}

const QColor ink(0x20, 0x20, 0x20);
const QColor quiet(0x70, 0x70, 0x70);
const QColor navy(0, 0, 128);
const QColor rule(0xb0, 0xb0, 0xc0);
const QColor band(0xf1, 0xec, 0xf6);
// The report card's own colours for the two attempts.
const QColor firstBar(255, 192, 255);
const QColor firstHead(255, 128, 255);
const QColor secondBar(192, 192, 255);
const QColor secondHead(192, 0, 192);

QFont font(double points, bool bold = false)
{
    return NamePlaces::textFont(points, bold);
}

// A piece of the report that is never split over two pages. keepWithNext
// keeps a heading on the page of what it heads.
struct Block
{
    // In device units; paint must draw only between top and top + height, or it overlaps the next
    // block.
    double height = 0;
    bool keepWithNext = false;
    // Closures built by Document capture this, so they may run only while that Document lives, as
    // they do inside its paint.
    std::function<void(double top)> paint;
};

class Document
{
public:
    // The writer, painter and content are held by reference and must outlive the Document. Width
    // and height are the writer's drawable area, inside the margins set in pdf.
    Document(QPdfWriter &writer, QPainter &painter, const ReportContent &content)
        : m_writer(writer)
        , m_painter(painter)
        , m_content(content)
        , m_figures(ComputeReport(content.subject.topicCount, content.subject.paperCount,
                                  content.subject.topicNames, content.marks.fse, content.marks.sse))
        , m_width(writer.width())
        , m_height(writer.height())
    {
        // Lets a word too long for its box break mid-word instead of running past the box's edge.
        m_wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    void paint()
    {
        QList<Block> blocks;
        blocks.append(titleBlock());
        blocks.append(overallBlock());
        blocks.append(topicalBlock());
        blocks.append(trendBlock());
        blocks.append(headingBlock(Text::tr("Every paper")));
        // Keeps the "Every paper" heading on the same page as the first topic's papers.
        blocks.last().keepWithNext = true;
        // A negative count gives no topics; one above MaxTopics is cut to MaxTopics.
        const int topics = std::clamp(m_content.subject.topicCount, 0, CourseModel::MaxTopics);
        for (int topic = 0; topic < topics; ++topic)
            blocks.append(papersBlock(topic));
        // With no topics the heading would lead nothing, so it is dropped; only that heading is
        // ever marked keepWithNext.
        if (!blocks.isEmpty() && blocks.last().keepWithNext)
            blocks.removeLast();

        const QList<QList<Block>> pages = layOut(blocks);
        for (qsizetype page = 0; page < pages.size(); ++page) {
            // Every page after the first needs a new page from the writer, and block tops restart
            // at 0.
            if (page > 0)
                m_writer.newPage();
            double top = 0;
            for (const Block &block : pages.at(page)) {
                block.paint(top);
                top += block.height;
            }
            // Page numbers are 1-based; the total is known because layout is finished before any
            // drawing.
            paintFooter(int(page + 1), int(pages.size()));
        }
    }

private:
    // Room kept at each page's foot: one 8-point line plus 4 mm, which holds the rule paintFooter
    // draws 2 mm above its text.
    double footerHeight() const { return lineHeight(font(8)) + mm(4); }

    // Measured against the writer, so heights are in the same dots as the page.
    double lineHeight(const QFont &f) const { return QFontMetricsF(f, &m_writer).height(); }

    // The height of text wrapped into width.
    double textHeight(const QString &text, const QFont &f, double width)
    {
        m_painter.setFont(f);
        // The 1e9 height keeps the measure from cutting the text; the max gives even empty text
        // one line's height.
        return std::max(lineHeight(f), m_painter.boundingRect(QRectF(0, 0, width, 1e9), text, m_wrap).height());
    }

    void text(const QRectF &box, const QString &text, const QFont &f, const QColor &colour,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
    {
        m_painter.setFont(f);
        m_painter.setPen(colour);
        // A copy, so setting the alignment leaves the shared wrap option untouched.
        QTextOption option = m_wrap;
        option.setAlignment(alignment);
        m_painter.drawText(box, text, option);
    }

    void line(const QPointF &from, const QPointF &to, const QColor &colour, double width = mm(0.25))
    {
        m_painter.setPen(QPen(colour, width));
        m_painter.drawLine(from, to);
    }

    // Blocks in order, a page at a time; a block that does not fit on what
    // is left of a page starts the next one.
    QList<QList<Block>> layOut(const QList<Block> &blocks) const
    {
        // Pages fill only down to the footer's room.
        const double room = m_height - footerHeight();
        QList<QList<Block>> pages(1);
        double used = 0;
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            const Block &block = blocks.at(i);
            const double needed =
                block.height + (block.keepWithNext && i + 1 < blocks.size() ? blocks.at(i + 1).height : 0);
            // A page that already has something moves on when the block does not fit; an empty
            // page takes any block, so one taller than a page goes alone on its own page. With
            // room 3000 and 2800 used, a 300-high block starts a new page.
            if (!pages.last().isEmpty() && used + needed > room) {
                pages.append(QList<Block>());
                used = 0;
            }
            pages.last().append(block);
            used += block.height;
        }
        return pages;
    }

    Block titleBlock()
    {
        const QFont titleFont = font(20, true);
        const QFont courseFont = font(12, true);
        const QFont labelFont = font(10, true);
        const QFont valueFont = font(10);
        const double bandHeight = mm(16);
        const double rowHeight = mm(7);

        QList<std::pair<QString, QString>> rows;
        if (!m_content.pupilName.isEmpty())
            rows.append({Text::tr("Pupil"), m_content.pupilName});
        rows.append({Text::tr("Subject"), m_content.subject.name});
        // The date is written in the current locale's long format.
        rows.append({Text::tr("Date made"), QLocale().toString(m_content.made, QLocale::LongFormat)});

        Block block;
        // One row fewer when there is no pupil name, so the height follows the rows actually
        // shown.
        block.height = bandHeight + mm(4) + rows.size() * rowHeight + mm(4);
        block.paint = [=](double top) {
            m_painter.fillRect(QRectF(0, top, m_width, bandHeight), navy);
            const QRectF inside(mm(5), top, m_width - mm(10), bandHeight);
            const QString title = Text::tr("Report card");
            text(inside, title, titleFont, Qt::white);
            // The title's width plus a 10 mm gap; the course name is elided into the rest of the
            // band, so the two never meet.
            const double titleWidth = QFontMetricsF(titleFont, &m_writer).horizontalAdvance(title) + mm(10);
            const QString course = QFontMetricsF(courseFont, &m_writer)
                                       .elidedText(m_content.courseName, Qt::ElideRight, inside.width() - titleWidth);
            // Drawn without the wrap option so the course name stays on one elided line.
            m_painter.setFont(courseFont);
            m_painter.setPen(Qt::white);
            m_painter.drawText(inside, Qt::AlignRight | Qt::AlignVCenter, course);
            double y = top + bandHeight + mm(4);
            for (const auto &[label, value] : rows) {
                text(QRectF(0, y, mm(35), rowHeight), label, labelFont, quiet);
                m_painter.setFont(valueFont);
                m_painter.setPen(ink);
                const QString shown = QFontMetricsF(valueFont, &m_writer)
                                          .elidedText(value, Qt::ElideRight, m_width - mm(35));
                m_painter.drawText(QRectF(mm(35), y, m_width - mm(35), rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                   shown);
                y += rowHeight;
            }
        };
        return block;
    }

    // Must agree with paintHeading: 5 mm above the title, the title's line, then 3 mm that holds
    // the rule 1 mm below it.
    double headingHeight() const { return mm(5) + lineHeight(font(13, true)) + mm(3); }

    void paintHeading(double top, const QString &title)
    {
        const QFont f = font(13, true);
        const double y = top + mm(5);
        text(QRectF(0, y, m_width, lineHeight(f)), title, f, navy);
        const double under = y + lineHeight(f) + mm(1);
        line(QPointF(0, under), QPointF(m_width, under), rule);
    }

    Block headingBlock(const QString &title)
    {
        Block block;
        block.height = headingHeight();
        block.paint = [=](double top) { paintHeading(top, title); };
        return block;
    }

    Block overallBlock()
    {
        const QFont captionFont = font(10);
        const QFont valueFont = font(10, true);
        const double captionWidth = mm(75);
        const double valueWidth = m_width - captionWidth;
        const QList<std::pair<QString, QString>> rows = {
            {Text::tr("First Attempt Average Score:"), m_figures.firstAverage},
            {Text::tr("Second Attempt Average Score:"), m_figures.secondAverage},
            {Text::tr("Number of Papers Completed:"), m_figures.papersCompleted},
            {Text::tr("Weakest Topic:"), m_figures.weakestTopic.trimmed()},
            {Text::tr("Strongest Topic:"), m_figures.strongestTopic.trimmed()},
        };
        QList<double> heights;
        for (const auto &row : rows)
            heights.append(textHeight(row.second, valueFont, valueWidth) + mm(2.5));

        Block block;
        block.height = headingHeight();
        for (double height : heights)
            block.height += height;
        block.paint = [=](double top) {
            paintHeading(top, Text::tr("Overall results"));
            double y = top + headingHeight();
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QRectF box(0, y, m_width, heights.at(i));
                text(box.adjusted(0, mm(1.25), 0, 0), rows.at(i).first, captionFont, ink,
                     Qt::AlignLeft | Qt::AlignTop);
                text(box.adjusted(captionWidth, mm(1.25), 0, 0), rows.at(i).second, valueFont, ink,
                     Qt::AlignLeft | Qt::AlignTop);
                y += heights.at(i);
            }
        };
        return block;
    }

    Block topicalBlock()
    {
        const QFont nameFont = font(9.5);
        const QFont markFont = font(8.5);
        const QFont headFont = font(8, true);
        // Columns are laid from the right: the second track ends at the right edge, the first
        // stands a gap to its left, and the name gets the rest. On the 174 mm wide page left by
        // the margins, the second track starts at 129 mm, the first at 80 mm, and names get 76 mm.
        const double trackWidth = mm(45);
        const double gap = mm(4);
        const double secondX = m_width - trackWidth;
        const double firstX = secondX - gap - trackWidth;
        const double nameWidth = firstX - gap;
        const double trackHeight = mm(5);
        const double headHeight = mm(8);

        const int topics = std::clamp(m_content.subject.topicCount, 0, CourseModel::MaxTopics);
        QList<double> heights;
        for (int topic = 0; topic < topics; ++topic)
            heights.append(std::max(mm(6.5), textHeight(m_figures.rows.at(topic).name, nameFont, nameWidth) + mm(1.5)));

        Block block;
        block.height = headingHeight() + headHeight + mm(1);
        for (double height : heights)
            block.height += height;
        block.paint = [=](double top) {
            paintHeading(top, Text::tr("Results by topic"));
            double y = top + headingHeight();
            const auto head = [&](double x, const QString &caption, const QColor &colour) {
                // Each head is 1.5 mm shorter than headHeight, and 1 mm more follows it, leaving a
                // gap above the first topic.
                const QRectF box(x, y, trackWidth, headHeight - mm(1.5));
                m_painter.fillRect(box, colour);
                text(box, caption, headFont, Qt::white, Qt::AlignCenter);
            };
            head(firstX, Text::tr("First Attempt results"), firstHead);
            head(secondX, Text::tr("Second Attempt Score"), secondHead);
            y += headHeight + mm(1);
            for (int topic = 0; topic < topics; ++topic) {
                const TopicRow &row = m_figures.rows.at(topic);
                const double height = heights.at(topic);
                text(QRectF(0, y, nameWidth, height), row.name, nameFont, ink);
                const auto track = [&](double x, double fraction, const QString &mark, const QColor &colour) {
                    // The track is centred in the row's height, which can be more than one line.
                    const QRectF box(x, y + (height - trackHeight) / 2, trackWidth, trackHeight);
                    // Filled to the clamped fraction, so 0.6 fills 27 mm of a 45 mm track, and a
                    // value above 1 fills it all.
                    m_painter.fillRect(QRectF(box.topLeft(), QSizeF(box.width() * std::clamp(fraction, 0.0, 1.0),
                                                                    box.height())),
                                       colour);
                    m_painter.setPen(QPen(rule, mm(0.25)));
                    m_painter.setBrush(Qt::NoBrush);
                    m_painter.drawRect(box);
                    text(box, mark, markFont, ink, Qt::AlignCenter);
                };
                track(firstX, row.firstFraction, row.firstText, firstBar);
                track(secondX, row.secondFraction, row.secondText, secondBar);
                // A thin rule between topics, none after the last one.
                if (topic + 1 < topics)
                    line(QPointF(0, y + height), QPointF(m_width, y + height), QColor(0xe4, 0xe4, 0xea), mm(0.2));
                y += height;
            }
        };
        return block;
    }

    Block trendBlock()
    {
        const QFont axisFont = font(7.5);
        const QFont captionFont = font(9);
        const double axisWidth = mm(14);
        // The plot spans the width left after the 14 mm axis column and a 6 mm margin.
        const QSizeF plotSize(m_width - axisWidth - mm(6), mm(46));
        const double captionHeight = lineHeight(captionFont) + mm(2);

        Block block;
        block.height = headingHeight() + mm(3) + plotSize.height() + mm(2) + captionHeight + mm(2);
        block.paint = [=](double top) {
            paintHeading(top, Text::tr("Trend of recent scores"));
            const QPointF origin(axisWidth, top + headingHeight() + mm(3));
            const QRectF plot(origin, plotSize);
            for (int level = 100; level >= 0; level -= 10) {
                // Level 100 sits at the plot's top and 0 at its bottom, 50 halfway down.
                const double y = plot.top() + (100 - level) * plot.height() / 100;
                text(QRectF(0, y - mm(2.5), axisWidth - mm(2), mm(5)), QStringLiteral("%1%").arg(level), axisFont,
                     quiet, Qt::AlignRight | Qt::AlignVCenter);
            }

            const TrendChartGeometry chart = trendChartGeometry(m_content.trend, plotSize);
            // The painter's state is saved and restored, so the translation, antialiasing, pens
            // and brush do not reach the text drawn after the chart.
            m_painter.save();
            // The chart's lines and dots are drawn in the plot's own coordinates, relative to its
            // top left.
            m_painter.translate(origin);
            m_painter.setRenderHint(QPainter::Antialiasing);
            m_painter.setPen(QPen(QColor(224, 224, 224), mm(0.25)));
            m_painter.drawLines(chart.gridLines);
            m_painter.setPen(QPen(Qt::black, mm(0.25)));
            m_painter.drawLines(chart.dropLines);
            const QColor blue(0, 0, 255);
            m_painter.setPen(QPen(blue, mm(0.45)));
            m_painter.drawLines(chart.lines);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(blue);
            for (const QPointF &dot : chart.dots)
                m_painter.drawEllipse(dot, mm(1), mm(1));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.setPen(QPen(quiet, mm(0.3)));
            m_painter.drawRect(QRectF(QPointF(0, 0), plotSize));
            m_painter.restore();
            // With no trend values, a notice stands in the empty plot.
            if (m_content.trend.isEmpty())
                text(plot, Text::tr("No paper has been marked yet."), captionFont, quiet, Qt::AlignCenter);
            text(QRectF(plot.left(), plot.bottom() + mm(2), plot.width(), captionHeight),
                 Text::tr("Recent Papers Attempted"), captionFont, ink, Qt::AlignHCenter | Qt::AlignTop);
        };
        return block;
    }

    // One topic's papers: its name on a band, the column headings, a row per paper.
    Block papersBlock(int topic)
    {
        const QFont nameFont = font(10, true);
        const QFont headFont = font(8, true);
        const QFont cellFont = font(9);
        const QString name = m_content.subject.topicNames.value(topic);
        const double nameHeight = textHeight(name, nameFont, m_width - mm(6)) + mm(3);
        const double headHeight = lineHeight(headFont) + mm(2.5);
        const double rowHeight = lineHeight(cellFont) + mm(2.5);
        // Six edges bound five columns; each cell's text starts 3 mm inside its left edge.
        const QList<double> columns = {0, mm(30), mm(62), mm(94), mm(138), m_width};
        const QStringList headings = {Text::tr("Paper"), Text::tr("First score"), Text::tr("Time taken"),
                                      Text::tr("Date"), Text::tr("Second score")};
        QList<int> papers;
        for (int paper = 0; paper < CourseModel::PapersPerTopic; ++paper) {
            // Papers are numbered across topics, a fixed number per topic; indices at or past
            // paperCount are left out. With five per topic, topic 2 covers 10 to 14, or only 10
            // and 11 if paperCount is 12.
            const int index = topic * CourseModel::PapersPerTopic + paper;
            if (index < m_content.subject.paperCount)
                papers.append(index);
        }

        Block block;
        // Only papers that exist are counted, so a topic with none still gets its name band and
        // headings.
        block.height = nameHeight + headHeight + papers.size() * rowHeight + mm(5);
        block.paint = [=](double top) {
            m_painter.fillRect(QRectF(0, top, m_width, nameHeight), band);
            text(QRectF(mm(3), top, m_width - mm(6), nameHeight), name, nameFont, navy);
            double y = top + nameHeight;
            for (qsizetype c = 0; c < headings.size(); ++c) {
                text(QRectF(columns.at(c) + mm(3), y, columns.at(c + 1) - columns.at(c) - mm(3), headHeight),
                     headings.at(c), headFont, quiet);
            }
            y += headHeight;
            line(QPointF(0, y), QPointF(m_width, y), rule);
            const MarksRecords &marks = m_content.marks;
            for (int index : papers) {
                const QString first = marks.fse.value(index);
                const QString second = marks.sse.value(index);
                // Paper numbers start at 1 within the topic; a score gets its % only when there is
                // one.
                const QStringList cells = {
                    Text::tr("Paper %1").arg(index % CourseModel::PapersPerTopic + 1),
                    first.isEmpty() ? QString() : first + u'%',
                    marks.ltm.value(index),
                    marks.cdd.value(index),
                    second.isEmpty() ? QString() : second + u'%',
                };
                for (qsizetype c = 0; c < cells.size(); ++c) {
                    const QRectF box(columns.at(c) + mm(3), y, columns.at(c + 1) - columns.at(c) - mm(3), rowHeight);
                    text(box, cells.at(c), cellFont, ink);
                }
                // An empty first score puts "not taken yet" across the first-score and time-taken
                // columns instead.
                if (first.isEmpty())
                    text(QRectF(columns.at(1) + mm(3), y, columns.at(3) - columns.at(1), rowHeight),
                         Text::tr("not taken yet"), font(8.5), quiet);
                y += rowHeight;
                line(QPointF(0, y), QPointF(m_width, y), QColor(0xe4, 0xe4, 0xea), mm(0.2));
            }
        };
        return block;
    }

    void paintFooter(int page, int pages)
    {
        const QFont f = font(8);
        // The footer sits on the last line of the drawable area, with its rule 2 mm above.
        const QRectF box(0, m_height - lineHeight(f), m_width, lineHeight(f));
        line(QPointF(0, box.top() - mm(2)), QPointF(m_width, box.top() - mm(2)), rule, mm(0.2));
        QStringList who;
        if (!m_content.pupilName.isEmpty())
            who.append(m_content.pupilName);
        who.append(m_content.subject.name);
        // The name and subject are cut to 60% of the width, leaving the right side for the page
        // count.
        const QString whose = QFontMetricsF(f, &m_writer)
                                  .elidedText(who.join(QStringLiteral(", ")), Qt::ElideRight, m_width * 0.6);
        m_painter.setFont(f);
        m_painter.setPen(quiet);
        m_painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, whose);
        m_painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, Text::tr("Page %1 of %2").arg(page).arg(pages));
    }

    QPdfWriter &m_writer;
    QPainter &m_painter;
    const ReportContent &m_content;
    const ReportFigures m_figures;
    const double m_width;
    const double m_height;
    QTextOption m_wrap;
};

} // namespace

namespace ReportDocument {

QByteArray pdf(const ReportContent &content)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        // Left, top, right and bottom margins in millimetres: the 18 mm sides leave the 174 mm
        // drawable width.
        writer.setPageMargins(QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
        // Must be set before drawing so device units match the dots that mm() works out.
        writer.setResolution(dotsPerInch);
        QStringList title{Text::tr("Report card")};
        if (!content.pupilName.isEmpty())
            title.append(content.pupilName);
        title.append(content.subject.name);
        writer.setTitle(title.join(QStringLiteral(", ")));
        writer.setCreator(QStringLiteral("Quorvale"));
        QPainter painter;
        // A painter that cannot begin or end gives an empty result, which write reports as a
        // drawing failure.
        if (!painter.begin(&writer))
            return {};
        Document(writer, painter, content).paint();
        if (!painter.end())
            return {};
    }
    return buffer.data();
}

bool write(const QString &path, const ReportContent &content, QString *error)
{
    const QByteArray bytes = pdf(content);
    // An empty PDF means drawing failed; the error text is set only when a place for it was given.
    if (bytes.isEmpty()) {
        if (error)
            *error = Text::tr("The report could not be drawn.");
        return false;
    }
    // The result and any error message come from writeFileAtomically.
    return writeFileAtomically(path, bytes, error);
}

QString fileName(const QString &pupilName, const QString &subjectName)
{
    // The pupil's name and the subject with " report" are the name's parts, with the .pdf
    // extension.
    return offeredFileName({pupilName, subjectName + QStringLiteral(" report")}, QStringLiteral(".pdf"));
}

} // namespace ReportDocument
