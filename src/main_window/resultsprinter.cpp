/*
 * Prints a PrintDocument with QPainter. It measures the printer font, works out how many text
 * lines fit between the optional heading and the page-number foot, and lets printPages split the
 * lines into pages. It places each line's items at the character columns from zoneColumns, scaled
 * by the font's average character width. The overload for bare lines wraps them in a document with
 * no heading and no block starts, so pages break only when full.
 */
#include "resultsprinter.h"

#include "skin/nameplaces.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace ResultsPrinter {

QFont printFont()
{
    return NamePlaces::textFont(8);
}

bool print(const PrintDocument &document, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The font is bound to the printer device so that its size follows the printer's resolution.
    // The metrics below use the same device, so line spacing and columns agree with what is drawn.
    const QFont font(printFont(), &printer);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const double column = metrics.averageCharWidth();
    const double lineHeight = metrics.lineSpacing();
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = paper.width();
    const double pageHeight = paper.height();

    // The heading line and a rule under it; the page number under a gap.
    const bool headed = !document.heading.isEmpty() || !document.printed.isEmpty();
    const double headHeight = headed ? 2 * lineHeight : 0;
    const double footHeight = 2 * lineHeight;
    // Example: pageHeight 1000, lineHeight 40, headed, gives (1000 - 80 - 80) / 40 = 21 lines. A
    // page too short for a single line still gets 1, so printPages never sees zero.
    const int linesPerPage = std::max(1, int(std::floor((pageHeight - headHeight - footHeight) / lineHeight)));
    const QList<QList<PrintLine>> pages = printPages(document, linesPerPage);

    for (qsizetype page = 0; page < pages.size(); ++page) {
        // A new page is requested only between pages, never before the first. If the request
        // fails, the painter is ended and the whole print reports false.
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        if (headed) {
            const QRectF head(0, 0, width, lineHeight);
            painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, document.heading);
            painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter, document.printed);
            // The rule lies at 1.4 line heights, inside the gap between the heading line and the
            // first text line at 2 line heights.
            const double rule = lineHeight * 1.4;
            painter.drawLine(QPointF(0, rule), QPointF(width, rule));
        }
        double top = headHeight;
        for (const PrintLine &line : pages.at(page)) {
            const QList<int> columns = zoneColumns(line);
            for (qsizetype i = 0; i < line.size(); ++i)
                painter.drawText(QPointF(columns.at(i) * column, top + metrics.ascent()), line.at(i).text);
            top += lineHeight;
        }
        // The page count is known in advance because every page was split before drawing began.
        painter.drawText(QRectF(0, pageHeight - lineHeight, width, lineHeight), Qt::AlignCenter,
                         QCoreApplication::translate("ResultsPrinter", "Page %1 of %2").arg(page + 1).arg(pages.size()));
    }
    return painter.end();
}

bool print(const QList<PrintLine> &lines, QPrinter &printer)
{
    PrintDocument document;
    document.lines = lines;
    return print(document, printer);
}

} // namespace ResultsPrinter
