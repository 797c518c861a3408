/*
 * Builds a paper's definition from text tables in the course package and writes its question pages
 * into the data folder so they can be shown. ReadPaperDefinition first reads the paper's page
 * list. Only when that list has pages does it read the keys, answer kinds and marks, each filtered
 * by those page ids. PaperDefinition::problem then checks that the lists agree and stay within
 * their limits, so callers should check it before using slotOffset or the per-slot lists.
 * QuestionPageFiles remembers the one page file it last wrote, and deletes it when another page
 * replaces it, on clear, or when it is destroyed.
 */
#include "questionbank.h"

#include "coursepackage.h"
#include "taggedrecords.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QRegularExpression>

using namespace TaggedRecords;

// Sums the slot counts of the pages before the 1-based page. For counts {3,5,2}, page 3 gives 3+5
// = 8. Page 1 or lower gives 0, and a page past the end sums every known count instead of failing.
int PaperDefinition::slotOffset(int page) const
{
    int offset = 0;
    for (int k = 0; k < page - 1 && k < pageSlotCounts.size(); ++k)
        offset += pageSlotCounts.at(k);
    return offset;
}

// The checks run in a fixed order and return the first failure. So an empty page list is reported
// before a missing key, and unreadable marks are reported before size or range faults.
QString PaperDefinition::problem() const
{
    if (pageIds.isEmpty())
        return QObject::tr("The paper lists no question pages.");
    if (keys.isEmpty())
        return QObject::tr("The paper has no answer key.");
    // An empty unreadable mark is a blank field, which is told apart from text that is present but
    // not a whole number.
    if (unreadableMark && unreadableMark->isEmpty())
        return QObject::tr("The course package is faulty: it leaves the marks of a blank of this paper empty.");
    if (unreadableMark)
        return QObject::tr("The course package is faulty: it gives a blank of this paper \"%1\" marks, which is not "
                           "a whole number of 0 or more.")
            .arg(*unreadableMark);
    // Every slot needs a key, a kind and a mark; the three lists are compared by length only.
    if (kinds.size() != keys.size() || marks.size() != keys.size())
        return QObject::tr("The paper's answer key, answer kinds and marks do not agree.");
    int slotTotal = 0;
    for (int count : pageSlotCounts) {
        if (count < 1 || count > MaxSlotsPerPage)
            return QObject::tr("A page of the paper has %1 answer blanks.").arg(count);
        slotTotal += count;
    }
    // There must be exactly one count per page, and the counts must add up to the number of keys;
    // otherwise slotOffset would point past or short of the per-slot lists.
    if (pageSlotCounts.size() != pageIds.size() || slotTotal != keys.size())
        return QObject::tr("A page of the paper is missing from the answer key.");
    // This runs after the per-page limit: five pages of 20 blanks each pass the first check, but
    // 100 blanks exceed 80 here.
    if (keys.size() > MaxSlots)
        return QObject::tr("The paper has more than %1 answer blanks.").arg(MaxSlots);
    for (double mark : marks) {
        // Written so that a mark that is not a number fails too.
        if (!(mark >= 0 && mark <= MaxMarksPerSlot))
            return QObject::tr("The course package is faulty: it gives a blank of this paper %1 marks, more than a "
                               "blank may be worth.")
                .arg(mark);
    }
    // An empty string means the paper can be worked, which is what isComplete tests.
    return QString();
}

namespace {

// Returns nullopt when the package lacks the resource, so a missing table leaves its lists
// untouched rather than reading as an empty table.
std::optional<QStringList> tableLines(const CoursePackage &package, int number)
{
    const std::optional<QByteArray> bytes = package.resource(number);
    if (!bytes)
        return std::nullopt;
    return splitLines(*bytes);
}

} // namespace

// The tables are read straight from the package rather than through a scratch
// file, so a paper opens even while the data folder cannot be written.
PaperDefinition ReadPaperDefinition(const CoursePackage &package, int subject, const QString &paperId)
{
    PaperDefinition paper;
    if (const auto pages = tableLines(package, CoursePackage::bankTableNumber(subject, 2)))
        paper.pageIds = readAllTaggedFields(*pages, paperId);
    // Without pages nothing else is read, so keys, kinds and marks stay empty and problem() names
    // the missing pages first.
    const int f = paper.pageCount();
    if (f == 0)
        return paper;

    if (const auto keys = tableLines(package, CoursePackage::bankTableNumber(subject, 3))) {
        paper.keys = readFieldsForKeys(*keys, paper.pageIds, f);
        paper.pageSlotCounts = countTaggedFields(*keys, paper.pageIds, f);
    }
    if (const auto kinds = tableLines(package, CoursePackage::bankTableNumber(subject, 4)))
        paper.kinds = readFieldsForKeys(*kinds, paper.pageIds, f);
    if (const auto marks = tableLines(package, CoursePackage::bankTableNumber(subject, 5))) {
        static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
        // Every mark is still converted and added, even a bad one. For example "1.5" is recorded
        // as unreadable but still adds 1.5 to totalMarks. Only the first bad text is kept.
        for (const QString &text : readFieldsForKeys(*marks, paper.pageIds, f)) {
            const QString trimmed = text.trimmed();
            if (!wholeNumber.match(trimmed).hasMatch() && !paper.unreadableMark)
                paper.unreadableMark = trimmed;
            const double mark = trimmed.toDouble();
            paper.marks.append(mark);
            paper.totalMarks += mark;
        }
    }
    return paper;
}

QuestionPageFiles::QuestionPageFiles(const CoursePackage &package, QString dataDir)
    : m_package(package)
    , m_dataDir(std::move(dataDir))
{
}

QuestionPageFiles::~QuestionPageFiles()
{
    clear();
}

QString QuestionPageFiles::pathFor(const QString &dataDir, const QString &pageId)
{
    // The page id is inserted unchanged between the fixed prefix and the .mht suffix.
    return dataDir + QStringLiteral("/temppaper") + pageId + QStringLiteral(".mht");
}

void QuestionPageFiles::removeLeftovers(const QString &dataDir)
{
    // The wildcard listing also matches names like temppaperX.mht; the regular expression narrows
    // removal to digits only. Hidden files are listed too, so hidden leftovers go as well.
    static const QRegularExpression pageFileName(QStringLiteral("^temppaper[0-9]+\\.mht$"));
    const QDir folder(dataDir);
    for (const QString &name : folder.entryList({QStringLiteral("temppaper*.mht")}, QDir::Files | QDir::Hidden)) {
        if (pageFileName.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

QString QuestionPageFiles::ShowQuestionPage(const QString &pageId, QString *error)
{
    bool ok = false;
    // The id doubles as the package's resource number, so it must parse as an integer.
    const int number = pageId.toInt(&ok);
    if (!ok) {
        if (error)
            *error = QObject::tr("The course package names a page \"%1\" that it cannot hold.").arg(pageId);
        return QString();
    }
    const QString path = pathFor(m_dataDir, pageId);
    // The new file is written before the old one is touched. A nonzero result means failure, and
    // m_current then stays as it was.
    if (ExtractResource(m_package, number, QStringLiteral("Custom"), path, error) != 0)
        return QString();
    // A page shown again has the same path and was just rewritten, so it is not removed.
    if (!m_current.isEmpty() && m_current != path)
        QFile::remove(m_current);
    m_current = path;
    return path;
}

void QuestionPageFiles::clear()
{
    // The destructor also calls this, so the file on show is deleted when the object goes.
    if (!m_current.isEmpty())
        QFile::remove(m_current);
    m_current.clear();
}
