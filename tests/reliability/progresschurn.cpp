// Saves and marks papers through the progress store in a loop, as fast as it
// can, for a test to kill at random instants:
//   progresschurn COURSE DATADIR FIRST [LAST] [--then first|second|erase] [--kill-at STEP]
//                 [--kill-after N]
// runs generations FIRST..LAST (without end when LAST is left out) of the
// churn schedule and prints "done g" once generation g is wholly stored.
// --kill-after N kills the program with SIGKILL at the Nth instant any
// commit, or the start's finishing of one, reaches (see below).
// --then adds one more step after LAST: marking the first or second attempt
// of generation LAST + 1's paper, or erasing every result; it prints "done
// then". --kill-at makes that step kill the program with SIGKILL when its
// commit reaches STEP: written (the journal not yet in place), stored,
// staged or replaced:N (N files replaced).
#include "churnschedule.h"
#include "course/coursemodel.h"
#include "course/coursepackage.h"
#include "course/questionbank.h"
#include "progress/progressjournal.h"
#include "progress/progressstore.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <limits>

using namespace ChurnSchedule;

namespace {

int fail(const QString &what, const QString &error)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(what), qPrintable(error));
    return 1;
}

// Takes "--name value" out of args; empty when it is not there.
QString takeOption(QStringList &args, const QString &name)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return {};
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

// Dies, as a killed program does, when a commit reaches the step named.
bool killAt(const QString &step)
{
    const QMap<QString, ProgressJournal::Step> steps = {{QStringLiteral("written"), ProgressJournal::Step::JournalWritten},
                                                        {QStringLiteral("stored"), ProgressJournal::Step::JournalStored},
                                                        {QStringLiteral("staged"), ProgressJournal::Step::FilesStaged},
                                                        {QStringLiteral("replaced"), ProgressJournal::Step::FileReplaced}};
    const QString name = step.section(u':', 0, 0);
    if (!steps.contains(name))
        return false;
    const ProgressJournal::Step at = steps.value(name);
    const qsizetype replaced = step.section(u':', 1).toLongLong();
    ProgressJournal::watchSteps([at, replaced](ProgressJournal::Step reached, qsizetype count) {
        if (reached == at && count == replaced)
            std::raise(SIGKILL);
    });
    return true;
}

// Dies at the Nth step any commit reaches.
void killAfter(int steps)
{
    ProgressJournal::watchSteps([steps, reached = 0](ProgressJournal::Step, qsizetype) mutable {
        if (++reached == steps)
            std::raise(SIGKILL);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QString then = takeOption(args, QStringLiteral("--then"));
    const QString killStep = takeOption(args, QStringLiteral("--kill-at"));
    const int killSteps = takeOption(args, QStringLiteral("--kill-after")).toInt();
    if (args.size() < 3 || (!then.isEmpty() && args.size() < 4)) {
        std::fprintf(stderr, "usage: progresschurn COURSE DATADIR FIRST [LAST] [--then first|second|erase] "
                             "[--kill-at STEP] [--kill-after N]\n");
        return 2;
    }
    const CoursePackage package = CoursePackage::fromFolder(args.at(0));
    const QString dataDir = args.at(1);
    const qint64 first = args.at(2).toLongLong();
    const qint64 last = args.size() > 3 ? args.at(3).toLongLong() : std::numeric_limits<qint64>::max();

    if (killSteps > 0)
        killAfter(killSteps);
    ProgressStore store(package, dataDir, CourseModel::load(package));
    store.EnsureProgressFiles();
    const int paperCount = store.course().subject(Subject).paperCount;
    QList<int> slotCounts;
    for (int paper = 1; paper <= paperCount; ++paper)
        slotCounts.append(ReadPaperDefinition(package, Subject, QString::number(100 + paper)).slotCount());

    for (qint64 g = first; g <= last; ++g) {
        const int paper = paperOf(g, paperCount);
        const int slotCount = slotCounts.at(paper - 1);
        const QString what = QStringLiteral("generation %1").arg(g);
        if (const StoreResult saved = store.saveAnswers(Subject, 1, paper, answers(g, slotCount)); !saved)
            return fail(what, saved.error);
        if (const StoreResult marked = store.recordMarking(Subject, 2, paper, {results(g, slotCount), score(g), {}, {}});
            !marked)
            return fail(what, marked.error);
        if (marksFirstAttempt(g, paperCount)) {
            const StoreResult marked =
                store.recordMarking(Subject, 1, paper, {results(g, slotCount), score(g), timeTaken(g), date(g)});
            if (!marked)
                return fail(what, marked.error);
        }
        if (erasesAfter(g, paperCount)) {
            QString error;
            if (!store.ResetProgressFiles(&error).isEmpty())
                return fail(what, error);
        }
        std::printf("done %lld\n", static_cast<long long>(g));
        std::fflush(stdout);
    }
    if (then.isEmpty())
        return 0;

    if (!killStep.isEmpty() && !killAt(killStep))
        return fail(killStep, QStringLiteral("no such step"));
    const qint64 g = last + 1;
    const int paper = paperOf(g, paperCount);
    const int slotCount = slotCounts.at(paper - 1);
    QString error;
    if (then == u"erase") {
        if (!store.ResetProgressFiles(&error).isEmpty())
            return fail(then, error);
    } else if (then == u"first" || then == u"second") {
        const bool isFirst = then == u"first";
        const MarkingRecord record{results(g, slotCount), score(g), isFirst ? timeTaken(g) : QString(),
                                   isFirst ? date(g) : QString()};
        if (const StoreResult marked = store.recordMarking(Subject, isFirst ? 1 : 2, paper, record); !marked)
            return fail(then, marked.error);
    } else {
        return fail(then, QStringLiteral("no such step"));
    }
    std::printf("done then\n");
    return 0;
}
