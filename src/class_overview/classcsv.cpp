/*
 * Turns the class overview into CSV bytes, with the columns and cell texts taken from ClassTable
 * so they match the other views, and writes them to a file through QSaveFile.
 */
#include "classcsv.h"

#include "classtable.h"
#include "course/csvtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace ClassCsv {

QByteArray text(const CourseModel &course, const ClassOverview &overview)
{
    const QList<ClassColumn> columns = ClassTable::columns(course);
    QStringList headings{QCoreApplication::translate("ClassCsv", "Pupil")};
    for (const ClassColumn &column : columns)
        headings.append(ClassTable::heading(course, column));
    // The byte-order mark comes once, before the heading row.
    QByteArray csv = "\xEF\xBB\xBF" + CsvText::line(headings);
    for (const PupilResults &pupil : overview.pupils) {
        // Only the name goes through CsvText::asText; the other cells are used as ClassTable gives
        // them.
        QStringList row{CsvText::asText(pupil.name)};
        for (const ClassColumn &column : columns)
            row.append(ClassTable::cell(pupil, column));
        csv += CsvText::line(row);
    }
    return csv;
}

bool write(const QString &path, const CourseModel &course, const ClassOverview &overview, QString *error)
{
    QSaveFile file(path);
    // QSaveFile replaces path only on commit; a failed open or write skips the commit, so a file
    // already at path stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(text(course, overview)) >= 0 && file.commit())
        return true;
    if (error)
        *error = QCoreApplication::translate("ClassCsv", "%1 could not be written: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

} // namespace ClassCsv
