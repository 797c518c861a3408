/*
 * Builds a class of pupil folders on disk and times how the class overview reads them. writeClass
 * loads the course model once, makes one "Pupil N" folder per pupil and writes every progress file
 * of every subject present in it. The marks file is generated from the pupil's number, and every
 * other file is copied from the package's template resource, or left empty where that resource is
 * missing. time() then reads the folder with a ClassReader and makes the CSV from the result,
 * timing the two steps separately.
 */
#include "classbench.h"

#include "class_overview/classcsv.h"
#include "class_overview/classreader.h"
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "progress/progressfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed open or a short write stops the whole run, so a half-written class is never timed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("%s cannot be written", qPrintable(path));
}

// A marks file with scores that vary from pupil to pupil.
QByteArray marksFile(int pupil, int paperCount)
{
    QList<QByteArray> fse, sse, ltm, cdd, fst, sst;
    for (int paper = 1; paper <= paperCount; ++paper) {
        // Worked example: pupil 1, paper 2 gives (37 + 22) % 101 = 59, which is not a multiple of
        // 3, so the first sitting is marked as "59.5" (59 is odd); 59 % 5 is 4, so there is no
        // second sitting. Paper 1 gives 48, a multiple of 3, so that paper has empty fields and
        // FST "0".
        const int seed = (pupil * 37 + paper * 11) % 101;
        const bool first = seed % 3 != 0;
        const bool second = first && seed % 5 == 0;
        fse.append(first ? QByteArray::number(seed) + (seed % 2 ? ".5" : "") : QByteArray());
        // A second sitting scores 20 more than the seed, capped at 100.
        sse.append(second ? QByteArray::number(std::min(100, seed + 20)) : QByteArray());
        ltm.append(first ? "0:12:5" : QByteArray());
        cdd.append(first ? "09/03/2026" : QByteArray());
        fst.append(first ? "1" : "0");
        sst.append(second ? "1" : "0");
    }
    QByteArray bytes;
    const auto record = [&bytes](const char *key, const QList<QByteArray> &fields) {
        // Each record is "#KEY#>" followed by one field per paper joined by '>', ended with CRLF.
        // An unmarked paper leaves an empty field between two '>'.
        bytes += QByteArray("#") + key + "#>" + fields.join('>') + "\r\n";
    };
    record("FSE", fse);
    record("SSE", sse);
    record("LTM", ltm);
    record("CDD", cdd);
    record("FST", fst);
    record("SST", sst);
    return bytes;
}

} // namespace

namespace ClassBench {

void writeClass(const CoursePackage &package, const QString &folder, int count)
{
    const CourseModel course = CourseModel::load(package);
    for (int pupil = 1; pupil <= count; ++pupil) {
        const QString dir = folder + QStringLiteral("/Pupil %1").arg(pupil);
        QDir().mkpath(dir);
        for (int subject : course.presentSubjects()) {
            for (ProgressFile file : ProgressFiles::all()) {
                const QString path = ProgressFiles::path(dir, file, subject, course.courseCode);
                if (file == ProgressFile::Marks)
                    writeFile(path, marksFile(pupil, course.subject(subject).paperCount));
                else
                    writeFile(path, package.resource(ProgressFiles::templateNumber(file, subject)).value_or(""));
            }
        }
    }
}

Timing time(const CoursePackage &package, const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    const ClassReader reader(package, CourseModel::load(package));
    const ClassOverview overview = reader.read({folder});
    Timing timing;
    // The read figure includes building the reader and loading the course model, not only the
    // folder reading.
    timing.readMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    const QByteArray csv = ClassCsv::text(reader.course(), overview);
    timing.csvMs = double(timer.nsecsElapsed()) / 1e6;
    // An empty CSV reports zero pupils, so a caller checking the count against the class size
    // fails instead of accepting the time.
    timing.pupils = csv.isEmpty() ? 0 : int(overview.pupils.size());
    return timing;
}

} // namespace ClassBench
