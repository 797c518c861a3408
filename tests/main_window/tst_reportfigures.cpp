/*
 * Calls ComputeReport directly, with no window (QTEST_APPLESS_MAIN), and checks the ReportFigures
 * it returns. The inputs are a topic count, a paper count, topic names and two 50-entry score
 * lists. Scores are placed by 1-based paper index, five papers per topic, so index 6 is topic 2's
 * first paper and index 11 topic 3's. The checks cover the overall texts, the per-topic tallies,
 * and each row's texts, bar fractions and visibility. The rows cover ties in rounding and ranking,
 * exclusion of the mock examination from ranking, scores beyond the topic count and unreadable
 * scores.
 */
#include "main_window/reportfigures.h"

#include <QTest>

#include <utility>

namespace {

using Scores = QList<std::pair<int, QString>>;

// A marks-file list of 50 score texts with the given entries by PaperIndex (1-based).
QStringList scoresAt(const Scores &entries)
{
    // Starts with fifty empty texts, meaning unmarked papers, then sets only the listed entries.
    QStringList scores(50);
    for (const auto &[paperIndex, text] : entries)
        scores[paperIndex - 1] = text;
    return scores;
}

QStringList topicNames(int count)
{
    QStringList names;
    for (int topic = 1; topic <= count; ++topic)
        names.append(QStringLiteral("Topic %1").arg(topic));
    return names;
}

// Topic names are compared with this text exactly, case included, as the lowercase row below
// shows.
const QString mock = QStringLiteral("Mock Examination");

} // namespace

class TestReportFigures : public QObject
{
    Q_OBJECT

private slots:
    void overall_data();
    void overall();
    void tallies();
    void topicRows_data();
    void topicRows();
};

void TestReportFigures::overall_data()
{
    QTest::addColumn<int>("topicCount");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("fse");
    QTest::addColumn<QStringList>("sse");
    QTest::addColumn<QString>("firstAverage");
    QTest::addColumn<QString>("secondAverage");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<QString>("weakest");
    QTest::addColumn<QString>("strongest");

    const QStringList five = topicNames(5);
    const QStringList none = scoresAt({});

    // The paper count is five per topic, so five topics give "0 / 25".
    QTest::newRow("no paper marked") << 5 << five << none << none << u"-"_qs << u"-"_qs << u"0 / 25"_qs
                                     << u"-"_qs << u"-"_qs;
    // One attempted topic gives no ranking, so both weakest and strongest stay "-".
    QTest::newRow("one topic only") << 5 << five << scoresAt({{1, u"80"_qs}, {2, u"70"_qs}}) << none << u"75%"_qs
                                    << u"-"_qs << u"2 / 25"_qs << u"-"_qs << u"-"_qs;
    // The first average is (80 + 70 + 90) / 3 = 80%, and the second average is the lone 100%.
    // Topic 1 ranks below topic 2.
    QTest::newRow("two topics ranked") << 5 << five << scoresAt({{1, u"80"_qs}, {2, u"70"_qs}, {6, u"90"_qs}})
                                       << scoresAt({{6, u"100"_qs}}) << u"80%"_qs << u"100%"_qs << u"3 / 25"_qs
                                       << u"Topic 1 "_qs << u"Topic 2 "_qs;
    // The second average covers only the one second score (80%), not the first scores mixed in.
    QTest::newRow("second average over second scores only")
        << 5 << five << scoresAt({{1, u"40"_qs}, {2, u"50"_qs}, {6, u"60"_qs}}) << scoresAt({{1, u"80"_qs}})
        << u"50%"_qs << u"80%"_qs << u"3 / 25"_qs << u"Topic 1 "_qs << u"Topic 2 "_qs;
    // Topic 1 has no marks, so only topics 2 (40) and 3 (60) are ranked.
    QTest::newRow("unattempted topic not ranked")
        << 5 << five << scoresAt({{6, u"40"_qs}, {11, u"60"_qs}}) << none << u"50%"_qs << u"-"_qs << u"2 / 25"_qs
        << u"Topic 2 "_qs << u"Topic 3 "_qs;
    // Equal results rank the later topic as both weakest and strongest.
    QTest::newRow("tie goes to the later topic")
        << 5 << five << scoresAt({{1, u"70"_qs}, {6, u"70"_qs}}) << none << u"70%"_qs << u"-"_qs << u"2 / 25"_qs
        << u"Topic 2 "_qs << u"Topic 2 "_qs;
    // Topics 1 and 3 tie at 50, so the later one, topic 3, is weakest. The average is 170 / 3 =
    // 56.67, shown as 56.7%.
    QTest::newRow("tie for weakest only")
        << 5 << five << scoresAt({{1, u"50"_qs}, {6, u"70"_qs}, {11, u"50"_qs}}) << none << u"56.7%"_qs << u"-"_qs
        << u"3 / 25"_qs << u"Topic 3 "_qs << u"Topic 2 "_qs;
    // The mock examination's 90 counts in the average, (60 + 90 + 70) / 3 = 73.3%, but it is never
    // named: Grammar is weakest and Vocabulary strongest.
    QTest::newRow("mock examination never named")
        << 3 << QStringList{u"Grammar"_qs, mock, u"Vocabulary"_qs}
        << scoresAt({{1, u"60"_qs}, {6, u"90"_qs}, {11, u"70"_qs}}) << none << u"73.3%"_qs << u"-"_qs
        << u"3 / 15"_qs << u"Grammar "_qs << u"Vocabulary "_qs;
    // Unlike "one topic only", two topics are attempted here. With the mock examination left out,
    // Grammar is the only candidate and is named both ways.
    QTest::newRow("mock examination counts toward two topics")
        << 2 << QStringList{u"Grammar"_qs, mock} << scoresAt({{1, u"60"_qs}, {6, u"90"_qs}}) << none << u"75%"_qs
        << u"-"_qs << u"2 / 10"_qs << u"Grammar "_qs << u"Grammar "_qs;
    // Both topics carry the mock name, so no candidate remains and both rankings read "-".
    QTest::newRow("no candidate left") << 2 << QStringList{mock, mock} << scoresAt({{1, u"60"_qs}, {6, u"90"_qs}})
                                       << none << u"75%"_qs << u"-"_qs << u"2 / 10"_qs << u"-"_qs << u"-"_qs;
    // The lowercase name does not match, so that topic is ranked like any other.
    QTest::newRow("mock examination compared exactly")
        << 2 << QStringList{u"Grammar"_qs, u"mock examination"_qs} << scoresAt({{1, u"60"_qs}, {6, u"90"_qs}})
        << none << u"75%"_qs << u"-"_qs << u"2 / 10"_qs << u"Grammar "_qs << u"mock examination "_qs;
    QTest::newRow("average 72.25 ties to even") << 5 << five << scoresAt({{1, u"72.2"_qs}, {2, u"72.3"_qs}}) << none
                                                << u"72.2%"_qs << u"-"_qs << u"2 / 25"_qs << u"-"_qs << u"-"_qs;
    QTest::newRow("average 85.75 ties to even") << 5 << five << scoresAt({{1, u"85.5"_qs}, {2, u"86"_qs}}) << none
                                                << u"85.8%"_qs << u"-"_qs << u"2 / 25"_qs << u"-"_qs << u"-"_qs;
    // The averages 73.35 and 88.65 round half to even on their exact decimal values, giving 73.4%
    // and 88.6%.
    QTest::newRow("average 73.35 rounds on its exact value")
        << 5 << five << scoresAt({{1, u"66.7"_qs}, {2, u"80"_qs}}) << scoresAt({{1, u"85"_qs}, {2, u"92.3"_qs}})
        << u"73.4%"_qs << u"88.6%"_qs << u"2 / 25"_qs << u"-"_qs << u"-"_qs;
    // 66.7, 80, 66.7 and 80 average 73.35, shown as 73.4%. Ties go to the later topic: topic 3 is
    // weakest and topic 4 strongest.
    QTest::newRow("averages over several topics")
        << 5 << five << scoresAt({{1, u"66.7"_qs}, {6, u"80"_qs}, {11, u"66.7"_qs}, {16, u"80"_qs}}) << none
        << u"73.4%"_qs << u"-"_qs << u"4 / 25"_qs << u"Topic 3 "_qs << u"Topic 4 "_qs;
    // Extra zeros change nothing: 66.70000000 and 80.0 still average 73.35, shown as 73.4%.
    QTest::newRow("score written with more decimals")
        << 5 << five << scoresAt({{1, u"66.70000000"_qs}, {2, u"80.0"_qs}}) << none << u"73.4%"_qs << u"-"_qs
        << u"2 / 25"_qs << u"-"_qs << u"-"_qs;
    // As doubles, topic 1's sum is 60.599999999999994 and topic 2's 60.6:
    // topic 1 would look weaker, though the two averages are the same.
    QTest::newRow("equal averages tie exactly")
        << 5 << five
        << scoresAt({{1, u"10.1"_qs}, {2, u"20.2"_qs}, {3, u"30.3"_qs}, {6, u"30.3"_qs}, {7, u"20.2"_qs},
                     {8, u"10.1"_qs}})
        << none << u"20.2%"_qs << u"-"_qs << u"6 / 25"_qs << u"Topic 2 "_qs << u"Topic 2 "_qs;
    // With one topic, paper 6 would belong to topic 2, so it counts neither in the average nor in
    // the papers completed.
    QTest::newRow("scores beyond the topic count ignored")
        << 1 << topicNames(1) << scoresAt({{1, u"80"_qs}, {6, u"20"_qs}}) << none << u"80%"_qs << u"-"_qs
        << u"1 / 5"_qs << u"-"_qs << u"-"_qs;
    // "x" cannot be read as a number, so it is left out of both the average and the completed
    // count.
    QTest::newRow("unreadable score not counted")
        << 5 << five << scoresAt({{1, u"80"_qs}, {2, u"x"_qs}}) << none << u"80%"_qs << u"-"_qs << u"1 / 25"_qs
        << u"-"_qs << u"-"_qs;
}

void TestReportFigures::overall()
{
    QFETCH(int, topicCount);
    QFETCH(QStringList, names);
    QFETCH(QStringList, fse);
    QFETCH(QStringList, sse);

    // The paper count passed is always five per topic.
    const ReportFigures figures = ComputeReport(topicCount, topicCount * 5, names, fse, sse);
    QTEST(figures.firstAverage, "firstAverage");
    QTEST(figures.secondAverage, "secondAverage");
    QTEST(figures.papersCompleted, "completed");
    QTEST(figures.weakestTopic, "weakest");
    QTEST(figures.strongestTopic, "strongest");
}

void TestReportFigures::tallies()
{
    const ReportFigures figures =
        ComputeReport(2, 10, topicNames(2), scoresAt({{1, u"80"_qs}, {2, u"70"_qs}, {6, u"90"_qs}, {11, u"50"_qs}}),
                      scoresAt({{6, u"100"_qs}}));

    // Ten tallies come back even for a two-topic subject.
    QCOMPARE(figures.tallies.size(), 10);
    const TopicTally &first = figures.tallies.at(0);
    QCOMPARE(first.first.count(), 2);
    QCOMPARE(first.first.average(), 75.0);
    // Topic 1 has no second scores, so its blended tally equals its first tally.
    QCOMPARE(first.blended().average(), 75.0);
    const TopicTally &second = figures.tallies.at(1);
    QCOMPARE(second.second.count(), 1);
    // blended() pools both lists: topic 2's 90 and 100 make two scores averaging 95.
    QCOMPARE(second.blended().count(), 2);
    QCOMPARE(second.blended().average(), 95.0);
    // Paper 11 belongs to topic 3, which this subject does not have.
    QCOMPARE(figures.tallies.at(2).first.count(), 0);
}

void TestReportFigures::topicRows_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<double>("firstFraction");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<double>("secondFraction");
    QTest::addColumn<bool>("visible");

    QTest::newRow("first scores 60 and 90") << 1 << u"Topic 1"_qs << u"75%"_qs << 0.75 << QString() << 0.0 << true;
    QTest::newRow("nothing marked") << 2 << u"Topic 2"_qs << QString() << 0.0 << QString() << 0.0 << true;
    QTest::newRow("full marks") << 3 << u"Topic 3"_qs << u"100%"_qs << 1.0 << QString() << 0.0 << true;
    // The text rounds 70.333 to 70.3%, but the bar uses the unrounded 211 / 300.
    QTest::newRow("bar from the unrounded average")
        << 4 << u"Topic 4"_qs << u"70.3%"_qs << 211.0 / 300 << QString() << 0.0 << true;
    // The second text and fraction come from the second score alone: 90 gives 90% and 0.9.
    QTest::newRow("second attempt on its own") << 5 << u"Topic 5"_qs << u"50%"_qs << 0.5 << u"90%"_qs << 0.9 << true;
    // Both texts round half to even on the exact average: 73.35 gives 73.4% and 88.65 gives 88.6%.
    // The fractions stay exact.
    QTest::newRow("texts rounded on the exact average")
        << 6 << u"Topic 6"_qs << u"73.4%"_qs << 0.7335 << u"88.6%"_qs << 0.8865 << true;
    QTest::newRow("row 7 hidden") << 7 << QString() << QString() << 0.0 << QString() << 0.0 << false;
    QTest::newRow("row 10 hidden") << 10 << QString() << QString() << 0.0 << QString() << 0.0 << false;
}

void TestReportFigures::topicRows()
{
    QFETCH(int, topic);

    // Topic 4 gets 70, 70 and 71 (211 / 3); topic 5 gets 40 and 60; topic 6 gets 66.7 and 80. The
    // second scores are given only for papers 22, 26 and 27.
    const QStringList fse = scoresAt({{1, u"60"_qs},
                                      {2, u"90"_qs},
                                      {11, u"100"_qs},
                                      {16, u"70"_qs},
                                      {17, u"70"_qs},
                                      {18, u"71"_qs},
                                      {21, u"40"_qs},
                                      {22, u"60"_qs},
                                      {26, u"66.7"_qs},
                                      {27, u"80"_qs}});
    const QStringList sse = scoresAt({{22, u"90"_qs}, {26, u"85"_qs}, {27, u"92.3"_qs}});
    // Ten names are passed but the topic count is 6, so rows 7 to 10 have no name and are hidden.
    const ReportFigures figures = ComputeReport(6, 30, topicNames(10), fse, sse);

    QCOMPARE(figures.rows.size(), 10);
    const TopicRow &row = figures.rows.at(topic - 1);
    QTEST(row.name, "name");
    QTEST(row.firstText, "firstText");
    QTEST(row.firstFraction, "firstFraction");
    QTEST(row.secondText, "secondText");
    QTEST(row.secondFraction, "secondFraction");
    QTEST(row.visible, "visible");
}

QTEST_APPLESS_MAIN(TestReportFigures)
#include "tst_reportfigures.moc"
