/*
 * Builds a landscape A4 PDF of the class overview. For each subject present there is a summary
 * table, then its topics in groups that fit a page's width, and last a table of folders left out.
 * Document measures every row and heading level, cuts each table into page-sized slices, and then
 * paints each page with its own header, title, repeated headings, rows and page number. The file
 * is written through QSaveFile and replaced only when everything succeeded.
 */
#include "classpdf.h"

#include "classtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextOption>

#include <algorithm>

namespace {

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ClassPdf)
};

// All lengths are in device dots; write sets the writer to this same resolution, so mm() gives
// sizes in its units.
constexpr int dotsPerInch = 300;

double mm(double millimetres)
{
    // For example, mm(25.4) is 300 dots and mm(50) is about 590.6.
    return millimetres * dotsPerInch / 25.4;
}

const double cellPadding = mm(1.2);
const double ruleWidth = mm(0.2);

// Column headings over the data columns: text spanning a number of them.
struct Span
{
    QString text;
    // The number of data columns the span covers, side by side.
    int columns = 1;
};

// One table of the document; it runs over as many pages as its rows need,
// its headings repeated on each.
struct Section
{
    QString title;
    QString firstHeading; // over the first column: the pupils' names
    double firstWidth = mm(50);
    QList<QList<Span>> headings; // top level first
    QList<double> weights;       // the data columns' relative widths
    QList<bool> wide;            // a column of words (left-aligned, wrapped) rather than of numbers
    QList<QStringList> rows;     // the name, then one text per data column
};

// The topics of a subject side by side: their averages, then each paper,
// first and second attempt.
Section topicsSection(const CourseModel &course, const ClassOverview &overview, int subject,
                      const QList<int> &topics)
{
    const SubjectInfo &info = course.subject(subject);
    Section section;
    section.title = Text::tr("%1: results by topic and paper (%)").arg(info.name);
    section.firstHeading = Text::tr("Pupil");
    section.firstWidth = mm(45);
    // Three heading rows: topic names, then Average or Paper n, then 1st and 2nd. Each topic span
    // covers every column its add calls made.
    QList<Span> topicLevel, paperLevel, attemptLevel;
    QList<ClassColumn> columns;
    for (int topic : topics) {
        int count = 0;
        // Each call adds the two attempt columns for one paper (or for the average), a paper span
        // two columns wide and one "1st"/"2nd" span over each.
        const auto add = [&](ClassColumn::Kind first, ClassColumn::Kind second, int paper, const QString &text) {
            columns.append({subject, first, topic, paper});
            columns.append({subject, second, topic, paper});
            paperLevel.append({text, 2});
            attemptLevel.append({Text::tr("1st"), 1});
            attemptLevel.append({Text::tr("2nd"), 1});
            count += 2;
        };
        add(ClassColumn::TopicFirst, ClassColumn::TopicSecond, 0, Text::tr("Average"));
        for (int paper = 1; paper <= CourseModel::PapersPerTopic; ++paper) {
            // This is the paper's number within the subject; papers past paperCount are left out.
            // Say there are four papers per topic and paperCount is 10: topic 3 gives 9 and 10,
            // that is, papers 1 and 2 only.
            if ((topic - 1) * CourseModel::PapersPerTopic + paper <= info.paperCount)
                add(ClassColumn::PaperFirst, ClassColumn::PaperSecond, paper, Text::tr("Paper %1").arg(paper));
        }
        // The topic's span covers all its columns; value gives an empty name when topicNames is
        // too short.
        topicLevel.append({info.topicNames.value(topic - 1), count});
    }
    section.headings = {topicLevel, paperLevel, attemptLevel};
    // All these columns are equally wide and centred, since they hold numbers.
    section.weights = QList<double>(columns.size(), 1.0);
    section.wide = QList<bool>(columns.size(), false);
    for (const PupilResults &pupil : overview.pupils) {
        // Unlike in the CSV, the name is used as it is.
        QStringList row{pupil.name};
        for (const ClassColumn &column : std::as_const(columns))
            row.append(ClassTable::cell(pupil, column));
        section.rows.append(row);
    }
    return section;
}

Section summarySection(const CourseModel &course, const ClassOverview &overview, int subject)
{
    const SubjectInfo &info = course.subject(subject);
    Section section;
    section.title = Text::tr("%1: overall results").arg(info.name);
    section.firstHeading = Text::tr("Pupil");
    section.firstWidth = mm(70);
    // A single heading row of four one-column spans.
    section.headings = {{{Text::tr("Papers completed (of %1)").arg(info.paperCount), 1},
                         {Text::tr("First attempt average (%)"), 1},
                         {Text::tr("Second attempt average (%)"), 1},
                         {Text::tr("Weakest topic"), 1}}};
    // Weakest topic holds words, so it is given 2.5 shares of the width and is wrapped.
    section.weights = {1, 1, 1, 2.5};
    section.wide = {false, false, false, true};
    const QList<ClassColumn> columns = {{subject, ClassColumn::PapersCompleted},
                                        {subject, ClassColumn::FirstAverage},
                                        {subject, ClassColumn::SecondAverage},
                                        {subject, ClassColumn::WeakestTopic}};
    for (const PupilResults &pupil : overview.pupils) {
        QStringList row{pupil.name};
        for (const ClassColumn &column : columns)
            row.append(ClassTable::cell(pupil, column));
        section.rows.append(row);
    }
    return section;
}

Section skippedSection(const ClassOverview &overview)
{
    Section section;
    section.title = Text::tr("Folders left out");
    section.firstHeading = Text::tr("Folder");
    section.firstWidth = mm(110);
    section.headings = {{{Text::tr("Why"), 1}}};
    // The one data column gets all the width left after the 110 mm folder column.
    section.weights = {1};
    section.wide = {true};
    for (const SkippedFolder &folder : overview.skipped)
        section.rows.append({folder.folder, folder.reason});
    return section;
}

// A page's worth of one section's rows.
struct Slice
{
    int section = 0;
    int first = 0;
    int count = 0;
};

class Document
{
public:
    Document(QPdfWriter &writer, QPainter &painter, QList<Section> sections, QString heading, QString date)
        : m_writer(writer)
        , m_painter(painter)
        , m_sections(std::move(sections))
        , m_heading(std::move(heading))
        , m_date(std::move(date))
    {
        // If this family is not installed, Qt's font matching picks the closest one there is.
        m_textFont = QFont(QStringLiteral("DejaVu Sans"));
        m_textFont.setPointSizeF(8);
        m_boldFont = m_textFont;
        m_boldFont.setBold(true);
        m_titleFont = m_boldFont;
        m_titleFont.setPointSizeF(12);
        // The writer's width and height are the paintable area inside the margins, in dots.
        m_width = m_writer.width();
        m_height = m_writer.height();
        m_painter.setFont(m_textFont);
        // Measured against the writer, so heights are in its dots and not the screen's.
        m_lineHeight = QFontMetricsF(m_textFont, &m_writer).height();
        // Also breaks inside a word too long for its cell, so no text runs past a cell's sides.
        m_wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    void paint()
    {
        // Laying out comes first, so that the total page count is known for every footer.
        const QList<Slice> slices = layOut();
        for (qsizetype page = 0; page < slices.size(); ++page) {
            if (page > 0)
                m_writer.newPage();
            paintPage(slices.at(page), int(page + 1), int(slices.size()));
        }
    }

private:
    QList<double> columnWidths(const Section &section) const
    {
        double total = 0;
        for (double weight : section.weights)
            total += weight;
        QList<double> widths{section.firstWidth};
        for (double weight : section.weights)
            widths.append((m_width - section.firstWidth) * weight / total);
        return widths;
    }

    // The height a text needs in a cell of the given width: one line unless it
    // is too wide for it.
    double textHeight(const QString &text, double width, const QFont &font)
    {
        const double inner = width - 2 * cellPadding;
        const QFontMetricsF metrics(font, &m_writer);
        // Fast path: text without a line break that fits gives one line; otherwise the wrapped
        // text is measured in a box tall enough never to cut it.
        if (!text.contains(u'\n') && metrics.horizontalAdvance(text) <= inner)
            return m_lineHeight;
        // Changes the painter's font as a side effect; the painting code sets the font again
        // before each drawing.
        m_painter.setFont(font);
        return m_painter.boundingRect(QRectF(0, 0, inner, 1e9), text, m_wrap).height();
    }

    double rowHeight(const Section &section, const QStringList &row, const QList<double> &widths)
    {
        double height = m_lineHeight;
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Only the name and the wrapped columns are measured; number columns are taken as one
            // line.
            if (i == 0 || section.wide.value(i - 1))
                height = std::max(height, textHeight(row.at(i), widths.value(i), m_textFont));
        }
        return height + 2 * cellPadding;
    }

    // The heights of the heading levels; the first column's heading spans them all.
    QList<double> headingHeights(const Section &section, const QList<double> &widths)
    {
        QList<double> heights;
        for (const QList<Span> &level : section.headings) {
            double height = m_lineHeight;
            // Starts at 1 because widths[0] is the name column, which no span covers.
            int column = 1;
            for (const Span &span : level) {
                double width = 0;
                for (int i = 0; i < span.columns; ++i)
                    width += widths.value(column + i);
                column += span.columns;
                height = std::max(height, textHeight(span.text, width, m_boldFont));
            }
            heights.append(height + 2 * cellPadding);
        }
        return heights;
    }

    // One line for the heading and date, then room for a rule and a gap before the title.
    double pageHeadHeight() const { return 2 * m_lineHeight + mm(3); }
    double titleHeight() const { return QFontMetricsF(m_titleFont, &m_writer).height() + mm(2); }
    double footHeight() const { return m_lineHeight + mm(3); }

    QList<Slice> layOut()
    {
        QList<Slice> slices;
        m_rowHeights.clear();
        m_headingHeights.clear();
        for (qsizetype s = 0; s < m_sections.size(); ++s) {
            const Section &section = m_sections.at(s);
            const QList<double> widths = columnWidths(section);
            const QList<double> headings = headingHeights(section, widths);
            QList<double> rows;
            for (const QStringList &row : section.rows)
                rows.append(rowHeight(section, row, widths));
            m_headingHeights.append(headings);
            m_rowHeights.append(rows);
            double headingTotal = 0;
            for (double height : headings)
                headingTotal += height;
            // The height left for rows on every page of this section, after the page head, the
            // title, all heading rows and the footer.
            const double room = m_height - pageHeadHeight() - titleHeight() - headingTotal - footHeight();
            Slice slice{int(s), 0, 0};
            double used = 0;
            for (qsizetype r = 0; r < rows.size(); ++r) {
                // A row taller than a whole page still gets a page of its own.
                if (slice.count > 0 && used + rows.at(r) > room) {
                    slices.append(slice);
                    slice = {int(s), int(r), 0};
                    used = 0;
                }
                used += rows.at(r);
                ++slice.count;
            }
            // The last slice is added even with no rows, so an empty section still gets a page,
            // where its message is shown.
            slices.append(slice);
        }
        return slices;
    }

    void drawCell(const QRectF &box, const QString &text, const QFont &font, Qt::Alignment alignment,
                  const QColor &fill)
    {
        if (fill.isValid())
            m_painter.fillRect(box, fill);
        // The grey rule is drawn first; black is set again for the text.
        m_painter.setPen(QPen(QColor(0x80, 0x80, 0x80), ruleWidth));
        m_painter.drawRect(box);
        m_painter.setPen(Qt::black);
        m_painter.setFont(font);
        QTextOption option = m_wrap;
        option.setAlignment(alignment);
        // The text is inset by the same padding textHeight took off, so the measured heights fit.
        m_painter.drawText(box.adjusted(cellPadding, cellPadding, -cellPadding, -cellPadding), text, option);
    }

    void paintPage(const Slice &slice, int page, int pages)
    {
        const Section &section = m_sections.at(slice.section);
        const QList<double> widths = columnWidths(section);
        const QList<double> &headings = m_headingHeights.at(slice.section);
        double y = 0;

        m_painter.setPen(Qt::black);
        m_painter.setFont(m_textFont);
        const QRectF head(0, 0, m_width, m_lineHeight);
        m_painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, m_heading);
        m_painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter, m_date);
        // The rule sits 2 mm above the title's top.
        y = pageHeadHeight() - mm(2);
        m_painter.setPen(QPen(Qt::black, ruleWidth));
        m_painter.drawLine(QPointF(0, y), QPointF(m_width, y));
        y = pageHeadHeight();

        m_painter.setFont(m_titleFont);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(0, y, m_width, titleHeight()), Qt::AlignLeft | Qt::AlignTop, section.title);
        y += titleHeight();

        const QColor headingFill(0xe4, 0xe4, 0xf0);
        double headingTotal = 0;
        for (double height : headings)
            headingTotal += height;
        // The name column's heading is one cell as tall as all the heading rows together, with its
        // text at the bottom.
        drawCell(QRectF(0, y, widths.at(0), headingTotal), section.firstHeading, m_boldFont,
                 Qt::AlignLeft | Qt::AlignBottom, headingFill);
        for (qsizetype level = 0; level < section.headings.size(); ++level) {
            double x = widths.at(0);
            int column = 1;
            for (const Span &span : section.headings.at(level)) {
                double width = 0;
                for (int i = 0; i < span.columns; ++i)
                    width += widths.value(column + i);
                column += span.columns;
                drawCell(QRectF(x, y, width, headings.at(level)), span.text, m_boldFont, Qt::AlignCenter,
                         headingFill);
                x += width;
            }
            y += headings.at(level);
        }

        // A section without rows still shows its headings, with this line under them.
        if (section.rows.isEmpty()) {
            m_painter.setFont(m_textFont);
            m_painter.drawText(QRectF(0, y + mm(2), m_width, m_lineHeight * 2), Qt::AlignLeft | Qt::AlignTop,
                               Text::tr("No pupil's results could be read."));
        }
        for (int r = slice.first; r < slice.first + slice.count; ++r) {
            const QStringList &row = section.rows.at(r);
            const double height = m_rowHeights.at(slice.section).at(r);
            // r counts through the whole section, so the shading of odd rows goes on without a
            // break across pages.
            const QColor fill = r % 2 ? QColor(0xf3, 0xf3, 0xf3) : QColor();
            double x = 0;
            for (qsizetype i = 0; i < widths.size(); ++i) {
                // Names and wrapped columns are left-aligned; number columns are centred.
                const bool words = i == 0 || section.wide.value(i - 1);
                drawCell(QRectF(x, y, widths.at(i), height), row.value(i), m_textFont,
                         words ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop, fill);
                x += widths.at(i);
            }
            y += height;
        }

        m_painter.setFont(m_textFont);
        m_painter.setPen(Qt::black);
        // Drawn at the bottom of the paintable area, inside the room footHeight keeps free.
        m_painter.drawText(QRectF(0, m_height - m_lineHeight, m_width, m_lineHeight), Qt::AlignCenter,
                           Text::tr("Page %1 of %2").arg(page).arg(pages));
    }

    QPdfWriter &m_writer;
    QPainter &m_painter;
    QList<Section> m_sections;
    QString m_heading;
    QString m_date;
    QFont m_textFont;
    QFont m_boldFont;
    QFont m_titleFont;
    QTextOption m_wrap;
    double m_width = 0;
    double m_height = 0;
    double m_lineHeight = 0;
    QList<QList<double>> m_rowHeights;
    QList<QList<double>> m_headingHeights;
};

// Topics side by side, as many as fit with columns no narrower than a score needs.
QList<QList<int>> topicGroups(const SubjectInfo &info, double width)
{
    // Each topic has two attempt columns for its average and two for each paper.
    const int columnsPerTopic = 2 * (CourseModel::PapersPerTopic + 1);
    // The number of topics whose columns stay at least 9 mm wide, and never less than one. With
    // four papers per topic (10 columns, 90 mm) and about 228 mm of data width, two topics fit per
    // group.
    const int perPage = std::max(1, int(width / (columnsPerTopic * mm(9))));
    QList<QList<int>> groups;
    for (int topic = 1; topic <= info.topicCount; ++topic) {
        // A new group starts at the first topic and whenever the last group is full.
        if (groups.isEmpty() || groups.last().size() >= perPage)
            groups.append(QList<int>());
        groups.last().append(topic);
    }
    return groups;
}

} // namespace

namespace ClassPdf {

bool write(const QString &path, const CourseModel &course, const ClassOverview &overview, const QDate &made,
           QString *error)
{
    QSaveFile file(path);
    // Takes the reason from the file's errorString and always returns false, so each failure point
    // can return it directly.
    const auto fail = [&]() {
        if (error)
            *error = Text::tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(12, 10, 12, 10), QPageLayout::Millimeter);
        writer.setResolution(dotsPerInch);
        const QString heading = Text::tr("%1: class overview").arg(course.courseName);
        writer.setTitle(heading);
        writer.setCreator(QStringLiteral("Quorvale"));

        QList<Section> sections;
        // The 45 mm matches the name column that topicsSection sets, so topicGroups gets the width
        // actually left for the data.
        const double dataWidth = writer.width() - mm(45);
        // Order in the PDF: for each subject, its summary and then its topic groups; the skipped
        // folders come last.
        for (int subject : course.presentSubjects()) {
            sections.append(summarySection(course, overview, subject));
            for (const QList<int> &topics : topicGroups(course.subject(subject), dataWidth))
                sections.append(topicsSection(course, overview, subject, topics));
        }
        if (!overview.skipped.isEmpty())
            sections.append(skippedSection(overview));

        QPainter painter;
        // On failure the file is not committed, so nothing at path changes.
        if (!painter.begin(&writer))
            return fail();
        Document(writer, painter, sections, heading,
                 Text::tr("Made %1").arg(QLocale().toString(made, QLocale::LongFormat)))
            .paint();
        // Ends the PDF while the writer still exists; the braces destroy the writer before the
        // commit below.
        painter.end();
    }
    // fail returns false, so a failed commit gives false with the reason set.
    return file.commit() || fail();
}

} // namespace ClassPdf
