#pragma once

#include "resultsprintout.h"

#include <QFont>
#include <QList>

class QPrinter;

// Prints the results listing: each line's items at their print zones, a zone
// being 14 average character widths of the printer font. Every page is headed
// with the document's heading and the date printed, and numbered "Page 1 of 3"
// at its foot; a new page starts when one is full, or before a block that
// fits on a page of its own. Returns false when the printer could not be
// started or the job failed.
namespace ResultsPrinter {

QFont printFont();
bool print(const PrintDocument &document, QPrinter &printer);
// The lines alone, with page numbers only, broken wherever a page is full.
bool print(const QList<PrintLine> &lines, QPrinter &printer);

} // namespace ResultsPrinter
