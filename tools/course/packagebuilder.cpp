/*
 * Turns a parsed course source into a package's numbered resources and writes them to a folder.
 * courseResources maps resource numbers to bytes: one descriptor, then for each subject its
 * rendered pages, four bank tables (page lists, keys, kinds, marks) and progress templates.
 * Pictures are read from a folder by pictureResources, or drawn into a temporary folder and read
 * back through that same function. writePackage writes each resource to a file named by its
 * number, skips files whose bytes already match, and removes numbered files the map no longer
 * holds. Tables are CP1252 lines ending in CRLF and framed by "..." lines.
 */
#include "packagebuilder.h"

#include "course/codepage.h"
#include "course/coursepackage.h"
#include "course/picturetable.h"
#include "course/questionbank.h"
#include "course/taggedrecords.h"
#include "coursesource.h"
#include "pagerenderer.h"
#include "picturefile.h"
#include "progress/progressfiles.h"
#include "progresstemplates.h"
#include "skinpictures.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace PackageBuilder {

namespace {

const QString frame = QStringLiteral("...");

// Every line, the last included, is encoded with Cp1252::encode and ended with "\r\n".
QByteArray tableBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += Cp1252::encode(line) + "\r\n";
    return bytes;
}

// Record keys for a subject carry its 1-based number, e.g. "TT2" holds the second subject's topic
// count, "TP2" its paper count and "TN2" its topic names.
QByteArray descriptor(const CourseSource &course)
{
    static const char *const nameKeys[] = {"LAH", "LBH", "LCH"};
    QStringList lines = {frame, TaggedRecords::composeRecord(QStringLiteral("NME"), {course.name}),
                         TaggedRecords::composeRecord(QStringLiteral("COD"), {course.code})};
    // A subject place with no subject still gets a record with an empty name, so the descriptor
    // has the same name records whatever the number of subjects.
    for (int s = 0; s < CourseSource::MaxSubjects; ++s)
        lines.append(TaggedRecords::composeRecord(QString::fromLatin1(nameKeys[s]),
                                                  {s < course.subjects.size() ? course.subjects.at(s).name : QString()}));
    lines.append(QString(40, u'-'));
    for (int s = 1; s <= course.subjects.size(); ++s) {
        const SourceSubject &subject = course.subjects.at(s - 1);
        const QString digit = QString::number(s);
        lines.append(TaggedRecords::composeRecord(u"TT" + digit, {QString::number(subject.topics.size())}));
        lines.append(TaggedRecords::composeRecord(u"TP" + digit, {QString::number(subject.papers.size())}));
        lines.append(TaggedRecords::composeRecord(u"TN" + digit, subject.topics));
    }
    lines.append(frame);
    return tableBytes(lines);
}

// s is the 1-based subject number. Page numbers run on from firstPageNumber(s) across all papers
// of the subject: if that gives 1000 and the first paper has 3 pages, the second paper starts at
// 1003.
void addSubject(QMap<int, QByteArray> &resources, const SourceSubject &subject, int s)
{
    QStringList pageLists = {frame};
    QStringList keys = {frame};
    QStringList kinds = {frame};
    QStringList marks = {frame};
    QList<int> slotCounts;
    int pageId = firstPageNumber(s);
    for (int index = 1; index <= subject.papers.size(); ++index) {
        const SourcePaper &paper = subject.papers.at(index - 1);
        QStringList pageIds;
        for (int number = 1; number <= paper.pages.size(); ++number, ++pageId) {
            const SourcePage &page = paper.pages.at(number - 1);
            const QString id = QString::number(pageId);
            pageIds.append(id);
            QStringList pageKeys;
            QStringList pageKinds;
            QStringList pageMarks;
            // One entry per answer slot, in page order, so the keys, kinds and marks records of a
            // page line up by position.
            for (const SourceSlot &slot : page.answerSlots()) {
                pageKeys.append(slot.key);
                pageKinds.append(slot.kind);
                pageMarks.append(QString::number(slot.marks));
            }
            keys.append(TaggedRecords::composeRecord(id, pageKeys));
            kinds.append(TaggedRecords::composeRecord(id, pageKinds));
            marks.append(TaggedRecords::composeRecord(id, pageMarks));
            // Each page becomes its own resource numbered by its page id; number is the page's
            // 1-based place within its paper.
            resources.insert(pageId, PageRenderer::archive(page, number, pageId).toBytes());
        }
        // The page-list record is keyed by the paper's id from PaperNumbering, not by its index.
        pageLists.append(TaggedRecords::composeRecord(QString::number(PaperNumbering::paperId(index)), pageIds));
        slotCounts.append(paper.slotCount());
    }
    // The closing frame is added here so each table is framed at both ends. Table numbers 2 to 5
    // take tables.at(0) to at(3): page lists, keys, kinds, marks.
    const QList<QStringList> tables = {pageLists + QStringList{frame}, keys + QStringList{frame},
                                       kinds + QStringList{frame}, marks + QStringList{frame}};
    for (int table = 2; table <= 5; ++table)
        resources.insert(CoursePackage::bankTableNumber(s, table), tableBytes(tables.at(table - 2)));

    // The marks template gets the paper count and trend takes no input. Every other progress file
    // gets the slot count of each paper, in paper order.
    for (const ProgressFile file : ProgressFiles::all()) {
        QByteArray bytes;
        if (file == ProgressFile::Marks)
            bytes = ProgressTemplates::marks(int(subject.papers.size()));
        else if (file == ProgressFile::Trend)
            bytes = ProgressTemplates::trend();
        else
            bytes = ProgressTemplates::paperRows(slotCounts);
        resources.insert(CoursePackage::templateNumber(s, int(file)), bytes);
    }
}

// Only a positive number in its plain written form counts: "12" does, but "012", "+12", "0" and
// "12a" do not, so writePackage removes only names it could have written.
bool isResourceName(const QString &name)
{
    bool ok = false;
    return name.toInt(&ok) > 0 && ok && QString::number(name.toInt()) == name;
}

} // namespace

QMap<int, QByteArray> courseResources(const CourseSource &course)
{
    QMap<int, QByteArray> resources;
    resources.insert(CoursePackage::descriptorNumber(), descriptor(course));
    for (int s = 1; s <= course.subjects.size(); ++s)
        addSubject(resources, course.subjects.at(s - 1), s);
    return resources;
}

std::optional<QMap<int, QByteArray>> pictureResources(const QString &folder, QStringList *errors)
{
    const QDir dir(folder);
    QMap<QString, QString> byLowerName;
    for (const QString &name : dir.entryList(QDir::Files))
        byLowerName.insert(name.toLower(), name);
    QMap<int, QByteArray> resources;
    bool complete = true;
    for (const PictureEntry &picture : pictureTable()) {
        // Names are matched regardless of case. A picture not found keeps its own name, so the
        // open error shows the expected path.
        QFile file(dir.filePath(byLowerName.value(picture.fileName.toLower(), picture.fileName)));
        if (!file.open(QIODevice::ReadOnly)) {
            errors->append(QStringLiteral("%1: the picture %2 cannot be read: %3")
                               .arg(QDir::toNativeSeparators(file.fileName()))
                               .arg(picture.number)
                               .arg(file.errorString()));
            // Reading carries on after a failure, so every missing picture is reported before
            // nothing is returned.
            complete = false;
            continue;
        }
        resources.insert(picture.number, file.readAll());
    }
    if (!complete)
        return std::nullopt;
    return resources;
}

// Each picture goes through its file, so it is written exactly as the skin
// generator writes it.
std::optional<QMap<int, QByteArray>> drawnPictureResources(QStringList *errors)
{
    // The temporary folder is removed when folder goes out of scope, after pictureResources has
    // read the files back.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        errors->append(QStringLiteral("the skin pictures cannot be drawn: no temporary folder: ") + folder.errorString());
        return std::nullopt;
    }
    for (const PictureEntry &entry : pictureTable()) {
        const QImage picture = drawSkinPicture(entry.fileName, entry.size);
        // A picture drawn at a size other than its table size counts as a failure, and the first
        // failure stops all drawing.
        if (picture.size() != entry.size) {
            errors->append(QStringLiteral("the skin picture %1 cannot be drawn").arg(entry.fileName));
            return std::nullopt;
        }
        QString error;
        if (!writePictureFile(picture, folder.filePath(entry.fileName), &error)) {
            errors->append(QStringLiteral("the skin picture %1 cannot be drawn: %2").arg(entry.fileName, error));
            return std::nullopt;
        }
    }
    return pictureResources(folder.path(), errors);
}

bool writePackage(const QMap<int, QByteArray> &resources, const QString &folder, QString *error)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("%1: the folder cannot be created").arg(folder);
        return false;
    }
    for (auto it = resources.cbegin(); it != resources.cend(); ++it) {
        const QString path = dir.filePath(QString::number(it.key()));
        // A file whose bytes already equal the resource is left untouched. A file that cannot be
        // opened for reading is simply written.
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == it.value())
            continue;
        existing.close();
        // QSaveFile replaces path only on commit, so a failed or short write leaves the previous
        // file in place.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size() || !file.commit()) {
            *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
            return false;
        }
    }
    // Old resources are removed only after every write has succeeded, and files whose names are
    // not resource numbers are kept.
    for (const QString &name : dir.entryList(QDir::Files)) {
        if (isResourceName(name) && !resources.contains(name.toInt()) && !dir.remove(name)) {
            *error = QStringLiteral("%1: an old resource cannot be removed").arg(dir.filePath(name));
            return false;
        }
    }
    return true;
}

} // namespace PackageBuilder
