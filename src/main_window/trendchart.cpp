/*
 * Turns a subject's trend record into chart values and drawing geometry. trendValues keeps only
 * fields that isStoredScore accepts, trimmed to the last TrendChartPoints. trendChartGeometry maps
 * the values onto a plot of a given size as dots, drop lines, a joining line and grid lines.
 */
#include "trendchart.h"

#include "course/taggedrecords.h"
#include "progress/numbertext.h"

#include <algorithm>

namespace {

// Using one step more than points keeps the last point one step in from the right edge: 20 points
// use 21 steps.
constexpr int columns = TrendChartPoints + 1;

QList<double> mostRecent(const QList<double> &values)
{
    // With 25 values this keeps those from index 5 onwards. With 12, max(-8, 0) keeps all of them.
    return values.mid(std::max<qsizetype>(values.size() - TrendChartPoints, 0));
}

} // namespace

QList<double> trendValues(const QString &trendRecordLine)
{
    // A ">" as the very last character opens no field.
    const QString line = trendRecordLine.endsWith(u'>') ? trendRecordLine.chopped(1) : trendRecordLine;
    // The field count is read first and then passed to the splitter as both its bounds.
    const int count = TaggedRecords::countFields(line);
    const QStringList fields = TaggedRecords::SplitTaggedLine(line, count, count);
    QList<double> values;
    // Only scores as marking writes them: anything else was no score.
    for (const QString &field : fields) {
        if (isStoredScore(field))
            values.append(*parseScore(field));
    }
    return mostRecent(values);
}

TrendChartGeometry trendChartGeometry(const QList<double> &values, const QSizeF &plotSize)
{
    const double width = plotSize.width();
    const double height = plotSize.height();
    const double xStep = width / columns;
    const double yUnit = height / 100;

    TrendChartGeometry geometry;
    // y is measured from the top, so level 10 is the line for a score of 90, and level 90 the line
    // for a score of 10.
    for (int level = 10; level <= 90; level += 10)
        geometry.gridLines.append(QLineF(0, level * yUnit, width, level * yUnit));

    QPointF previous(0, height);
    const QList<double> shown = mostRecent(values);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Example: on a 210 by 100 plot, a first score of 85 lies at (10, 15).
        const QPointF point((i + 1) * xStep, (100 - shown.at(i)) * yUnit);
        geometry.dropLines.append(QLineF(point, QPointF(point.x(), height)));
        geometry.dots.append(point);
        geometry.lines.append(QLineF(previous, point));
        previous = point;
    }
    return geometry;
}
