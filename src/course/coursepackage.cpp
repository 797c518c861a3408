/*
 * Finds course resources by number under a root: the embedded ":/course" or an absolute folder on
 * disk. It reads each resource whole and can name any missing one in words for messages.
 * ExtractResource joins these steps: it reads one resource, passes its bytes to
 * writeFileAtomically, and turns each failure into an ExtractError with a sentence.
 */
#include "coursepackage.h"

#include "atomicwrite.h"
#include "picturetable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CoursePackage)
};

// What resource number holds, in words: "page 15002", "the answer key of subject 2".
QString partName(int number)
{
    if (number == CoursePackage::descriptorNumber())
        return Text::tr("its description (part %1)").arg(number);
    // Picture numbers are checked before the ranges below. Otherwise they would fall through to
    // the bare "part N".
    for (const PictureEntry &entry : pictureTable()) {
        if (entry.number == number)
            return Text::tr("the picture %1 (part %2)").arg(entry.fileName).arg(number);
    }
    // Worked example: for 30023, subject = 23 / 10 = 2 and item = 3, so tables[1] names the answer
    // key of subject 2. This matches bankTableNumber(2, 3).
    const int subject = (number - 30000) / 10;
    const int item = number % 10;
    if (number > 30000 && number < 30100 && subject >= 1 && subject <= 3 && item >= 2 && item <= 5) {
        static const char *const tables[] = {
            QT_TRANSLATE_NOOP("CoursePackage", "the list of pages of subject %1 (part %2)"),
            QT_TRANSLATE_NOOP("CoursePackage", "the answer key of subject %1 (part %2)"),
            QT_TRANSLATE_NOOP("CoursePackage", "the answer kinds of subject %1 (part %2)"),
            QT_TRANSLATE_NOOP("CoursePackage", "the marks of subject %1 (part %2)"),
        };
        return Text::tr(tables[item - 2]).arg(subject).arg(number);
    }
    // For 30113, templateSubject = 13 / 10 = 1 and item = 3, which gives progress file 3 of
    // subject 1. Only 30111..30136 pass, because item must be 1..6.
    const int templateSubject = (number - 30100) / 10;
    if (number > 30100 && templateSubject >= 1 && templateSubject <= 3 && item >= 1 && item <= 6)
        return Text::tr("the template of progress file %1 of subject %2 (part %3)").arg(item).arg(templateSubject).arg(number);
    if (number >= 10000 && number < 30000)
        return Text::tr("page %1").arg(number);
    return Text::tr("part %1").arg(number);
}

} // namespace

CoursePackage::CoursePackage(QString root)
    : m_root(std::move(root))
{
}

CoursePackage CoursePackage::embedded()
{
    return CoursePackage(QStringLiteral(":/course"));
}

CoursePackage CoursePackage::fromFolder(const QString &folder)
{
    return CoursePackage(QDir(folder).absolutePath());
}

bool CoursePackage::isAvailable() const
{
    // Only the descriptor's presence is checked; any other resource may still be missing.
    return QFile::exists(m_root + u'/' + QString::number(descriptorNumber()));
}

std::optional<QByteArray> CoursePackage::resource(int number) const
{
    QFile file(m_root + u'/' + QString::number(number));
    // A missing file and an unreadable one both give nothing, and the two cases are not told
    // apart.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString missingFromCourseText(int number)
{
    return Text::tr("The course package is missing %1.").arg(partName(number));
}

int ExtractResource(const CoursePackage &package, int id, const QString &type, const QString &path, QString *error)
{
    // "Custom" is the only kind the package holds. Any other kind fails before the package is
    // read.
    if (type != u"Custom") {
        if (error)
            *error = Text::tr("The course package holds no part of the kind %1.").arg(type);
        return ExtractUnknownType;
    }
    const std::optional<QByteArray> bytes = package.resource(id);
    if (!bytes) {
        if (error)
            *error = missingFromCourseText(id);
        return ExtractNoSuchResource;
    }
    // writeFileAtomically writes its own reason into error.
    if (!writeFileAtomically(path, *bytes, error))
        return ExtractWriteFailed;
    return 0;
}
