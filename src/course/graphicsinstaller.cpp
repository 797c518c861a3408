#include "graphicsinstaller.h"

#include "atomicwrite.h"
#include "coursepackage.h"
#include "picturetable.h"
#include "plainfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace Graphics {

QString folder(const QString &dataDir)
{
    return dataDir + QStringLiteral("/Graphics");
}

namespace {

void note(QStringList *problems, const QString &text)
{
    if (problems && !problems->contains(text))
        problems->append(text);
}

// The folder as a real folder, made for the owner alone when missing; a
// link or a file in its place is refused.
bool makeFolder(const QString &target, QStringList *problems)
{
    if (::mkdir(QFile::encodeName(target).constData(), 0700) == 0)
        return true;
    if (errno != EEXIST) {
        note(problems, fileFaultText(target, errno, FileUse::Writing));
        return false;
    }
    if (entryKind(target) == EntryKind::Folder)
        return true;
    note(problems, refusedEntryText(target));
    return false;
}

// The course's fault, in one sentence however many are missing.
QString missingPicturesText(const QList<PictureEntry> &missing)
{
    constexpr int named = 3;
    QStringList names;
    for (qsizetype i = 0; i < qMin<qsizetype>(named, missing.size()); ++i)
        names.append(missing.at(i).fileName);
    const QString start = QCoreApplication::translate("Graphics", "The course package is missing %1 of the skin's "
                                                                  "pictures: %2")
                              .arg(missing.size())
                              .arg(names.join(QStringLiteral(", ")));
    if (missing.size() <= named)
        return start + u'.';
    return start + QCoreApplication::translate("Graphics", " and %1 more.").arg(missing.size() - named);
}

} // namespace

int InstallGraphics(const CoursePackage &package, const QString &dataDir, QStringList *problems)
{
    const QString target = folder(dataDir);
    if (!makeFolder(target, problems))
        return 0;
    int inPlace = 0;
    QList<PictureEntry> missing;
    for (const PictureEntry &entry : pictureTable()) {
        const QString path = target + u'/' + entry.fileName;
        const std::optional<QByteArray> bytes = package.resource(entry.number);
        if (!bytes) {
            missing.append(entry);
            continue;
        }
        // Reading a picture back costs far less than replacing it, so a
        // start after the first writes nothing. The comparison is also what
        // makes writing without a flush safe: a picture a power cut left
        // empty or cut short differs, and is written again here.
        if (entryKind(path) == EntryKind::PlainFile && readPlainFile(path) == bytes) {
            ++inPlace;
            continue;
        }
        QString error;
        if (writeFileAtomically(path, *bytes, &error, Durability::Rewritable))
            ++inPlace;
        else
            note(problems, error);
    }
    if (missing.size() == 1)
        note(problems, missingFromCourseText(missing.constFirst().number));
    else if (!missing.isEmpty())
        note(problems, missingPicturesText(missing));
    return inPlace;
}

QString picturePath(const QString &dataDir, const QString &name)
{
    if (entryKind(folder(dataDir)) != EntryKind::Folder)
        return QString();
    const QString exact = folder(dataDir) + u'/' + name;
    if (entryKind(exact) == EntryKind::PlainFile)
        return exact;
    const QStringList entries = QDir(folder(dataDir)).entryList(QDir::Files | QDir::NoSymLinks);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder(dataDir) + u'/' + entry;
    }
    return QString();
}

} // namespace Graphics
