#include "reportfigures.h"

#include "course/coursemodel.h"
#include "progress/numbertext.h"

#include <algorithm>

namespace {

// Never named weakest or strongest, though its papers count everywhere else.
const QString mockExamination = QStringLiteral("Mock Examination");

// Adds the readable scores of one topic's papers; an empty text is an attempt never marked.
ScoreSum tallyScores(const QStringList &scores, int topic)
{
    ScoreSum sum;
    const int first = topic * CourseModel::PapersPerTopic;
    for (int paper = first; paper < first + CourseModel::PapersPerTopic; ++paper)
        sum.add(scores.value(paper));
    return sum;
}

QString topicAverage(const ScoreSum &sum)
{
    return sum.count() < 1 ? QString() : sum.averageText() + u'%';
}

QString overallAverage(const ScoreSum &sum)
{
    return sum.count() < 1 ? QStringLiteral("-") : topicAverage(sum);
}

// Ties go to the later topic: a later candidate replaces the current pick on equal values.
void rankTopics(ReportFigures &figures, int topicCount, const QStringList &topicNames)
{
    figures.weakestTopic = figures.strongestTopic = QStringLiteral("-");
    const auto attempted = std::count_if(figures.tallies.cbegin(), figures.tallies.cend(),
                                         [](const TopicTally &tally) { return tally.first.count() > 0; });
    if (attempted < 2)
        return;
    // Compared exactly, so two topics with the same average tie whatever
    // order their scores were added in.
    int weakest = -1;
    int strongest = -1;
    ScoreSum weakestSum;
    ScoreSum strongestSum;
    for (int topic = 0; topic < topicCount; ++topic) {
        const TopicTally &tally = figures.tallies.at(topic);
        // A topic without a first score is not ranked; one with, on every marked attempt.
        if (tally.first.count() == 0 || topicNames.value(topic) == mockExamination)
            continue;
        const ScoreSum blended = tally.blended();
        if (weakest < 0 || ScoreSum::compareAverages(blended, weakestSum) <= 0) {
            weakest = topic;
            weakestSum = blended;
        }
        if (strongest < 0 || ScoreSum::compareAverages(blended, strongestSum) >= 0) {
            strongest = topic;
            strongestSum = blended;
        }
    }
    if (weakest < 0)
        return;
    figures.weakestTopic = topicNames.value(weakest) + u' ';
    figures.strongestTopic = topicNames.value(strongest) + u' ';
}

TopicRow topicRow(const TopicTally &tally, const QString &name, bool present)
{
    TopicRow row;
    row.name = name;
    row.visible = present;
    row.firstText = topicAverage(tally.first);
    row.secondText = topicAverage(tally.second);
    row.firstFraction = tally.first.average() / 100;
    row.secondFraction = tally.second.average() / 100;
    return row;
}

} // namespace

ReportFigures ComputeReport(int topicCount, int paperCount, const QStringList &topicNames, const QStringList &fse,
                            const QStringList &sse)
{
    topicCount = std::clamp(topicCount, 0, CourseModel::MaxTopics);
    ReportFigures figures;
    ScoreSum first;
    ScoreSum second;
    for (int topic = 0; topic < CourseModel::MaxTopics; ++topic) {
        const bool present = topic < topicCount;
        const TopicTally tally =
            present ? TopicTally{tallyScores(fse, topic), tallyScores(sse, topic)} : TopicTally();
        figures.tallies.append(tally);
        figures.rows.append(topicRow(tally, present ? topicNames.value(topic) : QString(), present));
        first += tally.first;
        second += tally.second;
    }
    // Over all marked papers of the subject, not over the topic averages.
    figures.firstAverage = overallAverage(first);
    figures.secondAverage = overallAverage(second);
    figures.papersCompleted = QStringLiteral("%1 / %2").arg(first.count()).arg(paperCount);
    rankTopics(figures, topicCount, topicNames);
    return figures;
}
