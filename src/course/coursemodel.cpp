/*
 * Reads the course descriptor from the package into a CourseModel: the course name and code and,
 * for each of the three subjects, its name and, when it has one, its topic count, paper count and
 * topic names. load fills the model once. presentSubjects and firstPresentSubject then answer
 * which subjects the descriptor names.
 */
#include "coursemodel.h"

#include "coursepackage.h"
#include "taggedrecords.h"

using namespace TaggedRecords;

namespace {

const char *const subjectNameKeys[] = {"LAH", "LBH", "LCH"};

QString valueOf(const QStringList &lines, const QString &key)
{
    return findRecord(lines, key).mid(ThreeCharKeyStart);
}

// The value is clamped to 0..maximum. With a maximum of 10, a count of 12 gives 10 and -3 gives 0,
// so a count never exceeds the fixed topic and paper limits.
int readCount(const QStringList &lines, const QString &key, int maximum)
{
    bool ok = false;
    const int value = valueOf(lines, key).trimmed().toInt(&ok);
    // A count that is not a decimal integer is a broken descriptor: treat it as none.
    return ok ? qBound(0, value, maximum) : 0;
}

} // namespace

QList<int> CourseModel::presentSubjects() const
{
    QList<int> present;
    // Subjects are numbered from 1, the same range isPresent accepts.
    for (int s = 1; s <= MaxSubjects; ++s) {
        if (isPresent(s))
            present.append(s);
    }
    return present;
}

int CourseModel::firstPresentSubject() const
{
    const QList<int> present = presentSubjects();
    // 0 is never a subject number, so callers can test for "no subject".
    return present.isEmpty() ? 0 : present.first();
}

CourseModel CourseModel::load(const CoursePackage &package)
{
    CourseModel model;
    // Every subject gets ten empty topic names before anything is read, so a package without a
    // descriptor, or an absent subject, still has the list size the header promises.
    for (SubjectInfo &subject : model.subjects)
        subject.topicNames = QStringList(MaxTopics, QString());

    // Read straight from the package, as the question-bank tables are: a
    // full or read-only data folder cannot take the course away.
    const std::optional<QByteArray> descriptor = package.resource(CoursePackage::descriptorNumber());
    if (!descriptor)
        return model;
    const QStringList lines = splitLines(*descriptor);

    model.courseName = valueOf(lines, QStringLiteral("NME"));
    model.courseCode = valueOf(lines, QStringLiteral("COD"));
    for (int s = 1; s <= MaxSubjects; ++s) {
        // The array is indexed from 0, so subject s sits at s - 1.
        SubjectInfo &subject = model.subjects[size_t(s - 1)];
        subject.name = valueOf(lines, QLatin1String(subjectNameKeys[s - 1]));
        // A subject with an empty name counts as absent and keeps 0 topics and 0 papers.
        if (!subject.isPresent())
            continue;
        const QString digit = QString::number(s);
        // The keys carry the subject's digit: subject 2 reads TT2, TP2 and TN2.
        subject.topicCount = readCount(lines, u"TT" + digit, MaxTopics);
        // Papers are capped at 10 topics times 5 papers, so at 50.
        subject.paperCount = readCount(lines, u"TP" + digit, MaxTopics * PapersPerTopic);
        subject.topicNames =
            splitFields(findRecord(lines, u"TN" + digit), subject.topicCount, ThreeCharKeyStart, MaxTopics);
    }
    return model;
}
