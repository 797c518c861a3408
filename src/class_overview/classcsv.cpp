#include "classcsv.h"

#include "classtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace {

QString field(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray line(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &text : fields)
        quoted.append(field(text));
    return quoted.join(u',').toUtf8() + "\r\n";
}

// A name a spreadsheet would take for a formula ("=HYPERLINK(...)" as a
// folder's name on a shared drive) is kept as text by a leading apostrophe,
// as spreadsheets themselves mark text.
QString nameField(const QString &name)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !name.isEmpty() && formulaStarts.contains(name.front()) ? u'\'' + name : name;
}

} // namespace

namespace ClassCsv {

QByteArray text(const CourseModel &course, const ClassOverview &overview)
{
    const QList<ClassColumn> columns = ClassTable::columns(course);
    QStringList headings{QCoreApplication::translate("ClassCsv", "Pupil")};
    for (const ClassColumn &column : columns)
        headings.append(ClassTable::heading(course, column));
    QByteArray csv = "\xEF\xBB\xBF" + line(headings);
    for (const PupilResults &pupil : overview.pupils) {
        QStringList row{nameField(pupil.name)};
        for (const ClassColumn &column : columns)
            row.append(ClassTable::cell(pupil, column));
        csv += line(row);
    }
    return csv;
}

bool write(const QString &path, const CourseModel &course, const ClassOverview &overview, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text(course, overview)) >= 0 && file.commit())
        return true;
    if (error)
        *error = QCoreApplication::translate("ClassCsv", "%1 could not be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

} // namespace ClassCsv
