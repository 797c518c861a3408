#pragma once

#include "classreader.h"

#include <QByteArray>
#include <QString>

// The class overview as CSV (RFC 4180): a heading row, then one row per
// pupil; fields with a comma, a quote or a line break are quoted, lines end
// with CR LF. UTF-8 with a byte-order mark, by which a spreadsheet knows the
// encoding and shows names in any script right.
namespace ClassCsv {

QByteArray text(const CourseModel &course, const ClassOverview &overview);

// Writes the file atomically; false, with the reason in error, when it could not.
bool write(const QString &path, const CourseModel &course, const ClassOverview &overview, QString *error);

} // namespace ClassCsv
