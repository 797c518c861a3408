#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct CourseSource;

// Whether the names a course gives fit their places in the windows
// (skin/nameplaces.h), measured in the windows' own fonts and sizes. Where a
// window's font is missing the system shows another in its place; the names
// are measured in DejaVu Sans too, the widest of the fonts a Linux system
// falls back to and the only one on a bare build machine, so a name that
// fits here fits on any machine. Needs a QGuiApplication.
namespace NameFit {

// Nothing when the name fits every place it is shown in; otherwise where it
// does not fit and by how much.
std::optional<QString> courseNameProblem(const QString &name);
std::optional<QString> subjectNameProblem(const QString &name);
std::optional<QString> topicNameProblem(const QString &name);

// One "file:line: message" per name of the course that does not fit.
QStringList problems(const CourseSource &course);

} // namespace NameFit
