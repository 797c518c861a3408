#include "classreader.h"

#include "pupils/pupils.h"

#include "course/plainfile.h"
#include "folderlock.h"
#include "progress/numbertext.h"
#include "progress/progressfilecheck.h"
#include "progress/progressfiles.h"
#include "progress/progressjournal.h"
#include "progress/progressstore.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ClassReader)
};

QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A progress file of any course: stem, subject and course code. Copies kept
// aside ("marks1QP-damaged-20240131-101500.txt") are not progress files.
const QRegularExpression &progressFileName()
{
    static const QRegularExpression name = [] {
        QStringList stems;
        for (ProgressFile file : ProgressFiles::all())
            stems.append(ProgressFiles::stem(file));
        return QRegularExpression(QStringLiteral("^(?:%1)[1-3]([A-Za-z0-9]+)\\.txt$").arg(stems.join(u'|')));
    }();
    return name;
}

// The course codes of the progress files in a folder.
QStringList courseCodesIn(const QString &folder)
{
    QStringList codes;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = progressFileName().match(name);
        if (match.hasMatch() && !codes.contains(match.captured(1)))
            codes.append(match.captured(1));
    }
    codes.sort();
    return codes;
}

QString lockText(const FolderLock &lock)
{
    switch (lock.state()) {
    case FolderLock::State::Held:
        if (lock.onThisComputer())
            return Text::tr("Quorvale is using this folder now; run the overview again once the pupil has closed it.");
        return Text::tr("Quorvale is using this folder on the computer %1; run the overview again once the pupil has "
                  "closed it there.")
            .arg(lock.hostName().isEmpty() ? Text::tr("(unnamed)") : lock.hostName());
    case FolderLock::State::Unreadable:
        return Text::tr("Its lock file %1 cannot be read, so whether Quorvale is using the folder cannot be told.")
            .arg(FolderLock::fileName());
    case FolderLock::State::Free:
    case FolderLock::State::Stale:
        break;
    }
    return QString();
}

QString damagedText(const QString &path)
{
    return Text::tr("The file %1 is damaged, so the pupil's results cannot be read for certain.")
        .arg(QFileInfo(path).fileName());
}

// The score texts as the report card counts them: one per paper, and a text
// no marking writes ("abc", "-5", "101") is no score.
QStringList shownScores(QStringList scores, int paperCount)
{
    scores.resize(paperCount);
    for (QString &score : scores) {
        if (!isStoredScore(score))
            score.clear();
    }
    return scores;
}

} // namespace

ClassReader::ClassReader(CoursePackage package, CourseModel course)
    : m_package(std::move(package))
    , m_course(std::move(course))
{
    for (int subject : m_course.presentSubjects()) {
        for (ProgressFile file : ProgressFiles::all()) {
            const int number = ProgressFiles::templateNumber(file, subject);
            if (const auto bytes = m_package.resource(number))
                m_templates.insert(number, *bytes);
        }
    }
}

bool ClassReader::isPupilFolder(const QString &folder)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(FolderLock::fileName())))
        return true;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.cbegin(), names.cend(),
                       [](const QString &name) { return progressFileName().match(name).hasMatch(); });
}

// The program's data folder of one computer whose pupils live in it and in
// its pupils/ folder (given either of the two), so every pupil is read under
// the name the program knows them by; empty for any other folder.
QString ClassReader::computerDataFolder(const QString &folder)
{
    if (QFileInfo(folder + QStringLiteral("/pupils/names.txt")).isFile())
        return folder;
    if (QFileInfo(folder).fileName() == u"pupils" && QFileInfo(folder + QStringLiteral("/names.txt")).isFile())
        return QFileInfo(folder).absolutePath();
    return QString();
}

ClassOverview ClassReader::read(const QStringList &folders) const
{
    ClassOverview overview;
    for (const QString &argument : folders) {
        const QString given = QDir::cleanPath(argument);
        if (!QFileInfo(given).isDir()) {
            overview.skipped.append({nativeName(given), QFileInfo::exists(given) ? Text::tr("This is not a folder.")
                                                                     : Text::tr("There is no such folder.")});
            continue;
        }
        // (folder, name); an empty name is the folder's own.
        QList<std::pair<QString, QString>> pupils;
        if (const QString data = computerDataFolder(given); !data.isEmpty()) {
            Pupils computer(data, QString());
            computer.load();
            for (const Pupil &pupil : computer.list())
                pupils.append({pupil.folder, pupil.name});
        } else if (isPupilFolder(given)) {
            pupils.append({given, QString()});
        } else {
            const QDir dir(given);
            for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable))
                pupils.append({dir.filePath(name), QString()});
            if (pupils.isEmpty() && !dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
                overview.skipped.append({nativeName(given), Text::tr("Its pupils' folders cannot be read.")});
            else if (pupils.isEmpty())
                overview.skipped.append(
                    {nativeName(given), Text::tr("It holds no pupil's folder and no Quorvale progress.")});
        }
        for (const auto &[folder, name] : std::as_const(pupils)) {
            SkippedFolder skipped;
            if (auto pupil = readPupil(folder, &skipped)) {
                if (!name.isEmpty())
                    pupil->name = name;
                overview.pupils.append(std::move(*pupil));
            } else {
                overview.skipped.append(skipped);
            }
        }
    }
    // Names as a teacher sorts them: "Pupil 2" before "Pupil 10", letters of
    // any script in the reader's own order.
    // The C locale has no order for words, only for character codes.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(overview.pupils.begin(), overview.pupils.end(),
                     [&collator](const PupilResults &a, const PupilResults &b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
    return overview;
}

// Why the folder's progress cannot be read for certain; empty when it can.
QString ClassReader::problemOf(const QString &folder) const
{
    if (!QDir(folder).isReadable())
        return Text::tr("The folder cannot be read.");
    const QString locked = lockText(FolderLock::inspect(folder));
    if (!locked.isEmpty())
        return locked;
    const QStringList codes = courseCodesIn(folder);
    if (!codes.contains(m_course.courseCode)) {
        if (codes.isEmpty())
            return Text::tr("It holds no Quorvale progress.");
        return Text::tr("It holds the progress of another course (%1), not of %2 (%3).")
            .arg(codes.join(QStringLiteral(", ")), m_course.courseName, m_course.courseCode);
    }
    // Until the program plays it, a journal holds writes that belong together
    // and the files may show only some of them.
    if (entryKind(ProgressJournal(folder, m_course.courseCode).path()) != EntryKind::Missing)
        return Text::tr("Quorvale was stopped while it recorded a marking or an erase; it finishes that the next time "
                  "the pupil starts it, and the folder can be read after that.");
    for (int subject : m_course.presentSubjects()) {
        for (ProgressFile file : ProgressFiles::all()) {
            const QString path = ProgressFiles::path(folder, file, subject, m_course.courseCode);
            // A missing file is one the program makes afresh, empty, when it next starts.
            if (entryKind(path) == EntryKind::Missing)
                continue;
            QString error;
            const auto bytes = readPlainFile(path, &error);
            if (!bytes)
                return error;
            const int number = ProgressFiles::templateNumber(file, subject);
            if (!m_templates.contains(number))
                return missingFromCourseText(number);
            if (!ProgressFileCheck::isSound(*bytes, m_templates.value(number)))
                return damagedText(path);
        }
    }
    return QString();
}

std::optional<PupilResults> ClassReader::readPupil(const QString &folder, SkippedFolder *skipped) const
{
    const QString problem = problemOf(folder);
    if (!problem.isEmpty()) {
        if (skipped)
            *skipped = {nativeName(folder), problem};
        return std::nullopt;
    }
    PupilResults pupil;
    pupil.folder = folder;
    pupil.name = QFileInfo(QDir(folder).absolutePath()).fileName();
    const ProgressStore store(m_package, folder, m_course);
    for (int subject : m_course.presentSubjects()) {
        const SubjectInfo &info = m_course.subject(subject);
        const bool stored = entryKind(store.path(ProgressFile::Marks, subject)) != EntryKind::Missing;
        const std::optional<MarksRecords> marks = stored ? store.readMarks(subject) : MarksRecords::empty(info.paperCount);
        // The store reads no marks it would not stand by (a value no marking
        // writes, or a file that changed after it was checked).
        if (!marks) {
            if (skipped)
                *skipped = {nativeName(folder), damagedText(store.path(ProgressFile::Marks, subject))};
            return std::nullopt;
        }
        SubjectResults &results = pupil.subjects.at(size_t(subject - 1));
        results.firstScores = shownScores(marks->fse, info.paperCount);
        results.secondScores = shownScores(marks->sse, info.paperCount);
        results.figures = ComputeReport(info.topicCount, info.paperCount, info.topicNames, results.firstScores,
                                        results.secondScores);
    }
    return pupil;
}
