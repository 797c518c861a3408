/*
 * Builds spreadsheet lines: fields are quoted only when needed, joined with commas and ended with
 * CR LF in UTF-8. asText keeps typed text from being run as a formula.
 */
#include "csvtext.h"

namespace CsvText {

QString field(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Worked example: a"b,c becomes "a""b,c".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString asText(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? u'\'' + text : text;
}

QByteArray line(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &text : fields)
        quoted.append(field(text));
    return quoted.join(u',').toUtf8() + "\r\n";
}

} // namespace CsvText
