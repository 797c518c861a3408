/*
 * Tests the score text helpers. roundHalfEven1 rounds a double to one decimal with ties to even.
 * formatScore and parseScore write and read scores in dot notation whatever the default locale is.
 * parseExactScore reads decimal text as an integer count of units plus a decimal scale. ScoreSum
 * adds score texts, counts them, averages them and compares averages. Each data function feeds
 * rows to its slot. sumOf passes every text, unreadable ones included, so ScoreSum alone decides
 * what it skips.
 */
#include "progress/numbertext.h"

#include <QLocale>
#include <QTest>

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void roundHalfEven1_data();
    void roundHalfEven1();
    void formatScore_data();
    void formatScore();
    void parseScore_data();
    void parseScore();
    void storedTextIgnoresTheLocale();
    void parseExactScore_data();
    void parseExactScore();
    void averageText_data();
    void averageText();
    void compareAverages_data();
    void compareAverages();
};

namespace {

ScoreSum sumOf(const QStringList &texts)
{
    ScoreSum sum;
    for (const QString &text : texts)
        sum.add(text);
    return sum;
}

} // namespace

void TestNumberText::roundHalfEven1_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // A tie goes to the even last digit: 1.25 becomes 1.2 because 2 is even, and 3.75 becomes 3.8
    // because 8 is even.
    QTest::newRow("tie to even below") << 1.25 << 1.2;
    QTest::newRow("tie to even above") << 3.75 << 3.8;
    QTest::newRow("average 72.25") << 72.25 << 72.2;
    QTest::newRow("average 85.75") << 85.75 << 85.8;
    QTest::newRow("negative tie") << -1.25 << -1.2;
    // Not a tie: the second decimal is 6, so 66.66… rounds up to 66.7.
    QTest::newRow("not a tie") << 66.666666666666671 << 66.7;
    QTest::newRow("already one decimal") << 72.2 << 72.2;
    QTest::newRow("whole number") << 100.0 << 100.0;
    // These decimals are not exact doubles: the stored value lies just off
    // the tie, and a naive value * 10 would land on it.
    QTest::newRow("0.15 lies below its tie") << 0.15 << 0.1;
    QTest::newRow("0.35 lies below its tie") << 0.35 << 0.3;
    // 0.45 is stored a hair above its tie, so it rounds up to 0.5 even though 4 is even.
    QTest::newRow("0.45 lies above its tie") << 0.45 << 0.5;
}

void TestNumberText::roundHalfEven1()
{
    QFETCH(double, value);
    QFETCH(double, expected);

    QCOMPARE(::roundHalfEven1(value), expected);
}

void TestNumberText::formatScore_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one decimal") << 87.5 << u"87.5"_qs;
    // 200 / 3 is 66.666…, which is written with one decimal as 66.7.
    QTest::newRow("rounded") << 200.0 / 3 << u"66.7"_qs;
    // A whole result is written without a decimal point: 100, not 100.0.
    QTest::newRow("full marks") << 100.0 << u"100"_qs;
    QTest::newRow("zero") << 0.0 << u"0"_qs;
    QTest::newRow("tie") << 72.25 << u"72.2"_qs;
    // 99.96 rounds to 100.0, which is then written as 100.
    QTest::newRow("rounds to a whole number") << 99.96 << u"100"_qs;
    // -0.01 rounds to zero and must be written as 0 with no minus sign.
    QTest::newRow("tiny negative") << -0.01 << u"0"_qs;
}

void TestNumberText::formatScore()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(::formatScore(value), expected);
}

void TestNumberText::parseScore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isScore");
    QTest::addColumn<double>("value");

    QTest::newRow("one decimal") << u"87.5"_qs << true << 87.5;
    QTest::newRow("whole") << u"100"_qs << true << 100.0;
    QTest::newRow("zero") << u"0"_qs << true << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("garbage") << u"abc"_qs << false << 0.0;
    // Only a dot separates decimals. A comma or any trailing character makes the whole text
    // unreadable rather than giving a partial number.
    QTest::newRow("decimal comma") << u"87,5"_qs << false << 0.0;
    QTest::newRow("number then text") << u"87.5%"_qs << false << 0.0;
    // inf and nan are refused as scores even though general double parsing can read them.
    QTest::newRow("infinity") << u"inf"_qs << false << 0.0;
    QTest::newRow("not a number") << u"nan"_qs << false << 0.0;
}

void TestNumberText::parseScore()
{
    QFETCH(QString, text);
    QFETCH(bool, isScore);
    QFETCH(double, value);

    const std::optional<double> parsed = ::parseScore(text);
    QCOMPARE(parsed.has_value(), isScore);
    if (isScore)
        QCOMPARE(*parsed, value);
}

void TestNumberText::storedTextIgnoresTheLocale()
{
    // The default locale is saved and then switched to French, where the decimal separator is a
    // comma. It is restored before any check, so a failing QCOMPARE cannot leave later slots in
    // French.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString written = ::formatScore(87.5);
    const std::optional<double> read = ::parseScore(u"87.5"_qs);
    const std::optional<double> localised = ::parseScore(u"87,5"_qs);
    QLocale::setDefault(previous);

    QCOMPARE(written, u"87.5"_qs);
    QCOMPARE(read.value_or(-1), 87.5);
    QVERIFY(!localised);
}

void TestNumberText::parseExactScore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isExact");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("scale");

    // units and scale give the value as units / 10^scale: 7335 with scale 2 is 73.35.
    QTest::newRow("one decimal") << u"73.35"_qs << true << qint64(7335) << 2;
    QTest::newRow("whole") << u"100"_qs << true << qint64(100) << 0;
    // Trailing zeros are dropped before the scale is counted, so this reads as 667 with scale 1.
    QTest::newRow("trailing zeros dropped") << u"66.70000000000000000000"_qs << true << qint64(667) << 1;
    QTest::newRow("spaces and sign") << u" -0.05 "_qs << true << qint64(-5) << 2;
    QTest::newRow("plus") << u"+7"_qs << true << qint64(7) << 0;
    QTest::newRow("no digits before the point") << u".5"_qs << true << qint64(5) << 1;
    QTest::newRow("point without decimals") << u"5."_qs << true << qint64(5) << 0;
    // All 17 digits still fit in a qint64, so a double written out in full is read exactly.
    QTest::newRow("a double written out") << u"66.666666666666671"_qs << true << qint64(66666666666666671) << 15;
    // The largest qint64 is accepted. The next row, one more, is refused rather than wrapped.
    QTest::newRow("largest") << u"9223372036854775807"_qs << true << qint64(9223372036854775807) << 0;
    QTest::newRow("too many digits") << u"9223372036854775808"_qs << false << qint64(0) << 0;
    // Refused even though 1234567890123456789 fits in a qint64: nineteen decimals are too many.
    QTest::newRow("too many decimals") << u"0.1234567890123456789"_qs << false << qint64(0) << 0;
    // Exponent notation is never read as an exact decimal.
    QTest::newRow("exponent") << u"7.335e1"_qs << false << qint64(0) << 0;
    QTest::newRow("empty") << QString() << false << qint64(0) << 0;
    QTest::newRow("point alone") << u"."_qs << false << qint64(0) << 0;
    QTest::newRow("garbage") << u"7x"_qs << false << qint64(0) << 0;
}

void TestNumberText::parseExactScore()
{
    QFETCH(QString, text);
    QFETCH(bool, isExact);

    const std::optional<ExactDecimal> parsed = ::parseExactScore(text);
    QCOMPARE(parsed.has_value(), isExact);
    if (isExact) {
        QTEST(parsed->units, "units");
        QTEST(parsed->scale, "scale");
    }
}

void TestNumberText::averageText_data()
{
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("exact");

    // 66.7 + 80 = 146.7, and half of that is 73.35, exactly a tie. The digit 3 is odd, so it goes
    // up to 73.4.
    QTest::newRow("73.35 ties up to the even digit") << QStringList{u"66.7"_qs, u"80"_qs} << u"73.4"_qs << 2 << true;
    // 85 + 92.3 = 177.3, and half is 88.65, a tie. The digit 6 is even, so it stays at 88.6.
    QTest::newRow("88.65 ties down to the even digit")
        << QStringList{u"85"_qs, u"92.3"_qs} << u"88.6"_qs << 2 << true;
    QTest::newRow("72.25") << QStringList{u"72.2"_qs, u"72.3"_qs} << u"72.2"_qs << 2 << true;
    QTest::newRow("85.75") << QStringList{u"85.5"_qs, u"86"_qs} << u"85.8"_qs << 2 << true;
    // The double nearest 0.15 lies below it; the stored text is the tie itself.
    QTest::newRow("0.15 is a tie") << QStringList{u"0.15"_qs} << u"0.2"_qs << 1 << true;
    // 200 / 3 = 66.666…, not a tie, so the result is 66.7.
    QTest::newRow("not a tie") << QStringList{u"60"_qs, u"70"_qs, u"70"_qs} << u"66.7"_qs << 3 << true;
    QTest::newRow("whole average") << QStringList{u"60"_qs, u"90"_qs} << u"75"_qs << 2 << true;
    QTest::newRow("longer decimals") << QStringList{u"66.70000"_qs, u"80.0"_qs} << u"73.4"_qs << 2 << true;
    // The sum 144.50000000000001 halves to 72.250000000000005, just past the tie, so it rounds up
    // to 72.3.
    QTest::newRow("just above the tie") << QStringList{u"72.2"_qs, u"72.30000000000001"_qs} << u"72.3"_qs << 2
                                        << true;
    // 146.666666666666671 / 2 is 73.33…, so 73.3, and the sum stays exact.
    QTest::newRow("a double written out")
        << QStringList{u"66.666666666666671"_qs, u"80"_qs} << u"73.3"_qs << 2 << true;
    QTest::newRow("negative tie to even") << QStringList{u"-1.25"_qs} << u"-1.2"_qs << 1 << true;
    QTest::newRow("small negative") << QStringList{u"-0.06"_qs} << u"-0.1"_qs << 1 << true;
    // -0.05 ties to 0.0 because 0 is even, and it is written without a minus sign.
    QTest::newRow("negative tie to zero") << QStringList{u"-0.05"_qs} << u"0"_qs << 1 << true;
    // The unreadable and empty texts are not counted, so count is 1 and the average is 80.
    QTest::newRow("unreadable skipped") << QStringList{u"80"_qs, u"x"_qs, QString()} << u"80"_qs << 1 << true;
    // With no scores the text is empty, and an empty sum still counts as exact.
    QTest::newRow("nothing") << QStringList() << QString() << 0 << true;
    // 1e2 is still read and counted, as 100, but the sum is no longer exact: (100 + 50) / 2 gives
    // 75.
    QTest::newRow("other notation read as a double")
        << QStringList{u"1e2"_qs, u"50"_qs} << u"75"_qs << 2 << false;
    // Too many decimals for an exact value: the sum falls back to doubles, (33.333… + 80) / 2 =
    // 56.666…, which gives 56.7.
    QTest::newRow("more decimals than fit")
        << QStringList{u"33.333333333333333333333"_qs, u"80"_qs} << u"56.7"_qs << 2 << false;
    // 5e18 + 5e18 is beyond the largest qint64, so exactness is lost, yet the average still comes
    // out as 5000000000000000000.
    QTest::newRow("sum beyond 64 bits")
        << QStringList{u"5000000000000000000"_qs, u"5000000000000000000"_qs} << u"5000000000000000000"_qs << 2
        << false;
}

void TestNumberText::averageText()
{
    QFETCH(QStringList, scores);

    const ScoreSum sum = sumOf(scores);
    QTEST(sum.averageText(), "expected");
    QTEST(sum.count(), "count");
    QTEST(sum.isExact(), "exact");
}

void TestNumberText::compareAverages_data()
{
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<int>("expected");

    // Added up as doubles the first makes 60.599999999999994, the second 60.6.
    QTest::newRow("same scores in another order")
        << QStringList{u"10.1"_qs, u"20.2"_qs, u"30.3"_qs} << QStringList{u"30.3"_qs, u"20.2"_qs, u"10.1"_qs} << 0;
    // 73.35 on its own equals (66.7 + 80) / 2 exactly, so equal averages over different counts
    // must compare equal.
    QTest::newRow("same average of other counts") << QStringList{u"73.35"_qs} << QStringList{u"66.7"_qs, u"80"_qs}
                                                  << 0;
    // 100.1 / 3 = 33.3666…, which is below 33.37, so the result is -1.
    QTest::newRow("thirds") << QStringList{u"33.3"_qs, u"33.4"_qs, u"33.4"_qs} << QStringList{u"33.37"_qs} << -1;
    QTest::newRow("above") << QStringList{u"72.3"_qs} << QStringList{u"72.2"_qs, u"72.3"_qs} << 1;
    // (-1 + -2) / 2 = -1.5 equals -1.5. The next row expects -1, because -1.5 is below -1.4.
    QTest::newRow("negative") << QStringList{u"-1"_qs, u"-2"_qs} << QStringList{u"-1.5"_qs} << 0;
    QTest::newRow("below, negative") << QStringList{u"-1"_qs, u"-2"_qs} << QStringList{u"-1.4"_qs} << -1;
    // Inexact sums are still compared by value, so 1e2 equals 100.
    QTest::newRow("not exact") << QStringList{u"1e2"_qs} << QStringList{u"100"_qs} << 0;
}

void TestNumberText::compareAverages()
{
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(int, expected);

    const int found = ScoreSum::compareAverages(sumOf(left), sumOf(right));
    // Only the sign is checked. The swapped call must give the opposite sign.
    QCOMPARE((found > 0) - (found < 0), expected);
    const int reversed = ScoreSum::compareAverages(sumOf(right), sumOf(left));
    QCOMPARE((reversed > 0) - (reversed < 0), -expected);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
