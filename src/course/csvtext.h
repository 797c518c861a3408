#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Tables written for a spreadsheet: comma-separated, quoted where a field
// holds a comma, a quote or a line break, lines ending in CR LF, UTF-8
// (the writer puts the byte-order mark in front, so a spreadsheet reads the
// letters right).
namespace CsvText {

// The field as it stands, or quoted with its quotes doubled.
QString field(const QString &text);

// Text a spreadsheet would run as a formula ("=HYPERLINK(...)", "@SUM(...)",
// "-1+1") kept as text by a leading apostrophe, as spreadsheets themselves
// mark text. For names and typed text, not for numbers.
QString asText(const QString &text);

// One line of fields, each quoted as needed.
QByteArray line(const QStringList &fields);

} // namespace CsvText
