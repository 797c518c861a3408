#pragma once

#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "main_window/reportfigures.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One pupil's results in one subject, worked out as the report card works
// them out.
struct SubjectResults
{
    QStringList firstScores;  // by paper (PaperIndex - 1): the score as stored, empty when not marked
    QStringList secondScores; // the same for the second attempt
    ReportFigures figures;
};

struct PupilResults
{
    QString name;   // the pupil's name on their computer, else their folder's
    QString folder; // the folder as found
    std::array<SubjectResults, CourseModel::MaxSubjects> subjects; // by SubjectIndex - 1; absent ones stay empty

    const SubjectResults &subject(int index) const { return subjects.at(size_t(index - 1)); }
};

// A folder the overview leaves out, and why, in one sentence.
struct SkippedFolder
{
    QString folder;
    QString reason;

    QString line() const
    {
        //: %1 is the pupil's folder, %2 why it was left out, in a sentence.
        return QCoreApplication::translate("ClassReader", "%1: left out. %2").arg(folder, reason);
    }
};

struct ClassOverview
{
    QList<PupilResults> pupils; // in the order of their names
    QList<SkippedFolder> skipped;
};

// Reads pupils' folders for a class overview, and only reads: it never takes
// a folder's lock, writes, repairs or sets aside anything, so the pupils'
// own program finds every folder exactly as it was. A folder that cannot be
// read for certain (in use, damaged, of another course, empty) is left out
// with its reason rather than read as far as it goes.
class ClassReader
{
public:
    ClassReader(CoursePackage package, CourseModel course);

    const CourseModel &course() const { return m_course; }

    // Each folder is one pupil's folder (it holds progress files or a lock),
    // the program's data folder of a computer with several pupils (or its
    // pupils/ folder), or a folder whose subfolders are the pupils' folders.
    ClassOverview read(const QStringList &folders) const;

    // One pupil's folder; nothing, with the reason in skipped, when it is left out.
    std::optional<PupilResults> readPupil(const QString &folder, SkippedFolder *skipped) const;

    // Whether the folder itself is a pupil's: it holds a progress file of any
    // course or the program's lock.
    static bool isPupilFolder(const QString &folder);
    static QString computerDataFolder(const QString &folder);

private:
    QString problemOf(const QString &folder) const;

    CoursePackage m_package;
    CourseModel m_course;
    QMap<int, QByteArray> m_templates; // the progress templates, by resource number
};
