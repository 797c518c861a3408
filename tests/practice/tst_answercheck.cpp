/*
 * Exercises the answer-marking functions through Qt Test data-driven cases: each *_data slot
 * builds a table of rows, and the slot of the same name fetches one row at a time and compares one
 * call's result. Single answers go through parseAnswerNumber, plainAnswerNumber and CheckAnswer,
 * with a one-letter kind choosing the comparison rule. Group answers go through CheckGroupAnswer,
 * GroupModelAnswer and ModelAnswer, which take the whole paper's answer and key lists plus a
 * 1-based slot. A group's lead key starts with ';' and lists alternatives separated by ';', and
 * each later slot whose key is a single space continues that group.
 */
#include "practice/answercheck.h"

#include <QLocale>
#include <QTest>

// Registering ResultMark lets QTest::addColumn<ResultMark> and QFETCH store and read it through
// QVariant in the checkAnswer table.
Q_DECLARE_METATYPE(ResultMark)

char *toString(ResultMark mark)
{
    // QTest calls this overload to print a ResultMark when a QCOMPARE fails and frees the buffer
    // with delete[], so the text is copied with qstrdup. Any value other than Right or Wrong
    // prints as None.
    return qstrdup(mark == ResultMark::Right ? "Right" : mark == ResultMark::Wrong ? "Wrong" : "None");
}

namespace {

// Expected marks written as one letter per slot: R right, W wrong, - none.
QString marksOf(const QList<ResultMark> &marks)
{
    // A failing comparison then prints both sides as short strings such as "RW" against "RR",
    // which is easier to read than two lists of marks.
    QString letters;
    for (ResultMark mark : marks)
        letters.append(mark == ResultMark::Right ? u'R' : mark == ResultMark::Wrong ? u'W' : u'-');
    return letters;
}

// The marks of slots firstSlot.. of the paper.
QList<ResultMark> judgeGroup(const QStringList &answers, const QStringList &keys, int firstSlot)
{
    QList<ResultMark> marks;
    // Slots are 1-based and run up to keys.size() inclusive, so the key list decides how many
    // marks come back; a shorter answer list, as in the "fewer answers than keys" row, still
    // yields one mark per keyed slot from firstSlot on.
    for (int slot = firstSlot; slot <= keys.size(); ++slot)
        marks.append(CheckGroupAnswer(answers, keys, slot));
    return marks;
}

// A key of a single space marks a continuation slot of the group whose lead key sits in an earlier
// slot.
const QString space = QStringLiteral(" ");

} // namespace

// QTest runs each private slot as one test function; a slot named X_data fills the table that slot
// X is then run against, once per row.
class TestAnswerCheck : public QObject
{
    Q_OBJECT

private slots:
    void resultMarkTexts();
    void resultMarkFromUnknownText_data();
    void resultMarkFromUnknownText();
    void parseAnswerNumber_data();
    void parseAnswerNumber();
    void checkAnswer_data();
    void checkAnswer();
    void numberAnswersIgnoreTheLocale();
    void checkGroupAnswer_data();
    void checkGroupAnswer();
    void groupModelAnswer_data();
    void groupModelAnswer();
    void modelAnswer_data();
    void modelAnswer();
};

void TestAnswerCheck::resultMarkTexts()
{
    // Right and Wrong map to fixed one-character texts and None maps to an empty string; the loop
    // then checks that resultMarkFromText inverts resultMarkText for all three marks, so changing
    // a text on one side breaks the other.
    QCOMPARE(resultMarkText(ResultMark::Right), QStringLiteral("\u00FC"));
    QCOMPARE(resultMarkText(ResultMark::Wrong), QStringLiteral("\u00FB"));
    QVERIFY(resultMarkText(ResultMark::None).isEmpty());
    for (ResultMark mark : {ResultMark::Right, ResultMark::Wrong, ResultMark::None})
        QCOMPARE(resultMarkFromText(resultMarkText(mark)), mark);
}

void TestAnswerCheck::resultMarkFromUnknownText_data()
{
    // Only an exact mark text is recognised: a repeated mark or one with a leading space gives
    // None rather than being trimmed or read from its first character.
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << QStringLiteral("u");
    QTest::newRow("two marks") << QStringLiteral("\u00FC\u00FC");
    QTest::newRow("mark with space") << QStringLiteral(" \u00FB");
}

void TestAnswerCheck::resultMarkFromUnknownText()
{
    QFETCH(QString, text);
    QCOMPARE(resultMarkFromText(text), ResultMark::None);
}

void TestAnswerCheck::parseAnswerNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");

    // Accepted text is trimmed of spaces and loses its grouping commas, but the sign, leading
    // zeros and a trailing point stay in the plain form, so " +1,000 " gives "+1000", "007" stays
    // "007" and "1,234." gives "1234.".
    QTest::newRow("integer") << u"7"_qs << true << 7.0 << u"7"_qs;
    QTest::newRow("leading zeros") << u"007"_qs << true << 7.0 << u"007"_qs;
    QTest::newRow("decimal") << u"3.850"_qs << true << 3.85 << u"3.850"_qs;
    QTest::newRow("spaces around") << u"  3.85 "_qs << true << 3.85 << u"3.85"_qs;
    QTest::newRow("minus") << u"-2.5"_qs << true << -2.5 << u"-2.5"_qs;
    QTest::newRow("plus") << u"+2"_qs << true << 2.0 << u"+2"_qs;
    QTest::newRow("no digits before point") << u".5"_qs << true << 0.5 << u".5"_qs;
    QTest::newRow("no digits after point") << u"5."_qs << true << 5.0 << u"5."_qs;
    // Commas are accepted only as thousands separators: the first group has one to three digits
    // and does not start with 0, every later group has exactly three, and no comma may follow the
    // point. "240,000" splits into 240 and 000 and passes; "1,70", "0,100", "1000,000" and
    // "1,000.000,5" below all fail.
    QTest::newRow("thousands") << u"240,000"_qs << true << 240000.0 << u"240000"_qs;
    QTest::newRow("one thousand seven hundred") << u"1,700"_qs << true << 1700.0 << u"1700"_qs;
    QTest::newRow("grouped with sign and decimals") << u"-1,234.5"_qs << true << -1234.5 << u"-1234.5"_qs;
    QTest::newRow("millions") << u"12,345,678"_qs << true << 12345678.0 << u"12345678"_qs;
    QTest::newRow("grouped with plus and spaces") << u" +1,000 "_qs << true << 1000.0 << u"+1000"_qs;
    QTest::newRow("grouped, point without decimals") << u"1,234."_qs << true << 1234.0 << u"1234."_qs;

    // Rejected texts need no value or plain entry, since the test slot reads those columns only
    // for rows that parse.
    QTest::newRow("empty") << QString() << false << 0.0 << QString();
    QTest::newRow("spaces only") << u"   "_qs << false << 0.0 << QString();
    QTest::newRow("point alone") << u"."_qs << false << 0.0 << QString();
    QTest::newRow("sign alone") << u"-"_qs << false << 0.0 << QString();
    QTest::newRow("two points") << u"1.2.3"_qs << false << 0.0 << QString();
    QTest::newRow("unit after") << u"3.85 cm"_qs << false << 0.0 << QString();
    QTest::newRow("word") << u"three"_qs << false << 0.0 << QString();
    QTest::newRow("decimal comma") << u"3,85"_qs << false << 0.0 << QString();
    QTest::newRow("group of two") << u"1,70"_qs << false << 0.0 << QString();
    QTest::newRow("groups of two") << u"12,34,567"_qs << false << 0.0 << QString();
    QTest::newRow("two commas in a row") << u"1,,000"_qs << false << 0.0 << QString();
    QTest::newRow("comma first") << u",100"_qs << false << 0.0 << QString();
    QTest::newRow("comma after the sign") << u"-,100"_qs << false << 0.0 << QString();
    QTest::newRow("comma last") << u"100,"_qs << false << 0.0 << QString();
    QTest::newRow("comma after the groups") << u"1,000,"_qs << false << 0.0 << QString();
    QTest::newRow("group of four") << u"1,0000"_qs << false << 0.0 << QString();
    QTest::newRow("first group of four") << u"1000,000"_qs << false << 0.0 << QString();
    QTest::newRow("first group starts with zero") << u"0,100"_qs << false << 0.0 << QString();
    QTest::newRow("comma after the point") << u"1.000,5"_qs << false << 0.0 << QString();
    QTest::newRow("comma in the decimals") << u"1,000.000,5"_qs << false << 0.0 << QString();
    // Only space characters are trimmed: a tab, a space inside the number or a space after the
    // sign makes the text fail.
    QTest::newRow("space in a group") << u"1, 000"_qs << false << 0.0 << QString();
    QTest::newRow("space as separator") << u"1 000"_qs << false << 0.0 << QString();
    // No exponent, infinity or non-ASCII digit is taken, and 400 nines, too large for a double,
    // are refused.
    QTest::newRow("exponent") << u"1e3"_qs << false << 0.0 << QString();
    QTest::newRow("space after sign") << u"- 2"_qs << false << 0.0 << QString();
    QTest::newRow("tab around") << u"\t7"_qs << false << 0.0 << QString();
    QTest::newRow("infinity") << u"inf"_qs << false << 0.0 << QString();
    QTest::newRow("too large for a double") << QString(400, u'9') << false << 0.0 << QString();
    QTest::newRow("arabic-indic digit") << u"\u0663"_qs << false << 0.0 << QString();
}

void TestAnswerCheck::parseAnswerNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    // The global qualifier picks the free function under test, which this slot's own name would
    // otherwise hide.
    const std::optional<double> parsed = ::parseAnswerNumber(text);
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber) {
        QCOMPARE(*parsed, value);
        // QTEST compares against the "plain" column of the current row; value_or turns an
        // unexpected refusal into the text "refused", so the failure message shows a readable
        // value.
        QTEST(plainAnswerNumber(text).value_or(u"refused"_qs), "plain");
    }
}

void TestAnswerCheck::checkAnswer_data()
{
    // Each row pairs one answer with its key and a kind letter; the kind picks the comparison
    // rule.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<ResultMark>("expected");

    const auto R = ResultMark::Right;
    const auto W = ResultMark::Wrong;
    const auto N = QStringLiteral("N");
    const auto T = QStringLiteral("T");
    const auto F = QStringLiteral("F");

    // N compares parsed numbers, so leading or trailing zeros, outer spaces and grouping commas on
    // either side do not matter, and "-0" equals "0" because the doubles compare equal. A key that
    // does not parse makes the answer Wrong even when both texts are "abc".
    QTest::newRow("N trailing zero in answer") << QStringLiteral("3.850") << QStringLiteral("3.85") << N << R;
    QTest::newRow("N spaces around") << QStringLiteral(" 3.85 ") << QStringLiteral("3.85") << N << R;
    QTest::newRow("N trailing zero in key") << QStringLiteral("7.3") << QStringLiteral("7.30") << N << R;
    QTest::newRow("N leading zeros") << QStringLiteral("007") << QStringLiteral("7") << N << R;
    QTest::newRow("N other value") << QStringLiteral("3.86") << QStringLiteral("3.85") << N << W;
    QTest::newRow("N with unit") << QStringLiteral("3.85 cm") << QStringLiteral("3.85") << N << W;
    QTest::newRow("N empty") << QString() << QStringLiteral("3.85") << N << W;
    QTest::newRow("N word") << QStringLiteral("three") << QStringLiteral("3") << N << W;
    QTest::newRow("N key not a number") << QStringLiteral("abc") << QStringLiteral("abc") << N << W;
    QTest::newRow("N negative zero") << QStringLiteral("-0") << QStringLiteral("0") << N << R;
    QTest::newRow("N thousands grouped in the answer") << u"240,000"_qs << u"240000"_qs << N << R;
    QTest::newRow("N thousands grouped in the key") << u"1700"_qs << u"1,700"_qs << N << R;
    QTest::newRow("N grouped other value") << u"1,070"_qs << u"1700"_qs << N << W;
    QTest::newRow("N badly grouped") << u"1,70"_qs << u"170"_qs << N << W;

    // T ignores letter case and outer spaces, but only space characters are trimmed and
    // punctuation counts; an all-space answer matches an empty key. L keeps inner spacing exact,
    // and Q tolerates a leading space.
    QTest::newRow("T case and outer spaces") << QStringLiteral(" ELEVEN ") << QStringLiteral("Eleven") << T << R;
    QTest::newRow("T trailing space") << QStringLiteral("eleven ") << QStringLiteral("Eleven") << T << R;
    QTest::newRow("T full stop") << QStringLiteral("Eleven.") << QStringLiteral("Eleven") << T << W;
    QTest::newRow("T tab is not trimmed") << QStringLiteral("Eleven\t") << QStringLiteral("Eleven") << T << W;
    QTest::newRow("T blank against blank key") << QStringLiteral("   ") << QString() << T << R;
    QTest::newRow("L sentence") << QStringLiteral("Where is it?") << QStringLiteral("Where is it?")
                                << QStringLiteral("L") << R;
    QTest::newRow("L doubled inner space") << QStringLiteral("Where  is it?") << QStringLiteral("Where is it?")
                                           << QStringLiteral("L") << W;
    QTest::newRow("Q same") << QStringLiteral("2") << QStringLiteral("2") << QStringLiteral("Q") << R;
    QTest::newRow("Q leading space") << QStringLiteral(" 2") << QStringLiteral("2") << QStringLiteral("Q") << R;
    QTest::newRow("Q other option") << QStringLiteral("3") << QStringLiteral("2") << QStringLiteral("Q") << W;

    // F and R take spaces around the fraction bar and repeated spaces as insignificant, yet a
    // space between digits still separates the whole part: "1 2/3" and "1 2 / 3" match, "12/3"
    // does not. In X spaces are dropped while letter case counts.
    QTest::newRow("F as keyed") << QStringLiteral("1 2/3") << QStringLiteral("1 2/3") << F << R;
    QTest::newRow("F two spaces") << QStringLiteral("1  2/3") << QStringLiteral("1 2/3") << F << R;
    QTest::newRow("F spaced out") << QStringLiteral("1 2 / 3") << QStringLiteral("1 2/3") << F << R;
    QTest::newRow("F outer spaces") << QStringLiteral("  1 2/3  ") << QStringLiteral("1 2/3") << F << R;
    QTest::newRow("F run together") << QStringLiteral("12/3") << QStringLiteral("1 2/3") << F << W;
    QTest::newRow("F key without space") << QStringLiteral("2 / 3") << QStringLiteral("2/3") << F << R;
    QTest::newRow("X case counts") << QStringLiteral("X+1") << QStringLiteral("x+1") << QStringLiteral("X") << W;
    QTest::newRow("X spaces dropped") << QStringLiteral("x + 1") << QStringLiteral("x+1") << QStringLiteral("X") << R;
    QTest::newRow("R spaced out") << QStringLiteral("1 2 / 3") << QStringLiteral("1 2/3") << QStringLiteral("R")
                                  << R;

    // A kind letter not handled gives None rather than Wrong, and the letter is case-sensitive. A
    // G group key is not judged by CheckAnswer either and also gives None.
    QTest::newRow("unknown kind") << QStringLiteral("a") << QStringLiteral("a") << QStringLiteral("Z")
                                  << ResultMark::None;
    QTest::newRow("empty kind") << QStringLiteral("a") << QStringLiteral("a") << QString() << ResultMark::None;
    QTest::newRow("kind letter is case-sensitive") << QStringLiteral("a") << QStringLiteral("a")
                                                   << QStringLiteral("t") << ResultMark::None;
    QTest::newRow("group kind is not a plain kind") << QStringLiteral("a") << QStringLiteral(";a")
                                                    << QStringLiteral("G") << ResultMark::None;
}

void TestAnswerCheck::checkAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, key);
    QFETCH(QString, kind);
    QFETCH(ResultMark, expected);

    QCOMPARE(CheckAnswer(answer, key, kind), expected);
}

void TestAnswerCheck::numberAnswersIgnoreTheLocale()
{
    // A default-constructed QLocale holds the current default, so it can be put back afterwards.
    const QLocale previous;
    // German uses the comma as decimal point and the point for grouping, the opposite of the
    // answer rules. Results are stored and the locale restored before any QCOMPARE, because a
    // failing QCOMPARE returns from the slot and would leave the German default in place for later
    // tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ResultMark point = CheckAnswer(QStringLiteral("3.85"), QStringLiteral("3.85"), QStringLiteral("N"));
    const ResultMark comma = CheckAnswer(QStringLiteral("3,85"), QStringLiteral("3.85"), QStringLiteral("N"));
    const ResultMark grouped = CheckAnswer(QStringLiteral("1.000"), QStringLiteral("1000"), QStringLiteral("N"));
    const ResultMark commaGrouped = CheckAnswer(QStringLiteral("1,000"), QStringLiteral("1000"), QStringLiteral("N"));
    QLocale::setDefault(previous);

    // Parsing keeps the point-decimal, comma-group rules: "3,85" is a badly grouped number and
    // "1.000" parses as 1.0, not 1000, so both are Wrong, while "1,000" is 1000 and Right.
    QCOMPARE(point, ResultMark::Right);
    QCOMPARE(comma, ResultMark::Wrong);
    QCOMPARE(grouped, ResultMark::Wrong);
    QCOMPARE(commaGrouped, ResultMark::Right);
}

void TestAnswerCheck::checkGroupAnswer_data()
{
    // Keys come first in these rows although the functions take answers first; the expected string
    // has one letter per slot from firstSlot to the last key.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("firstSlot");
    QTest::addColumn<QString>("expected");

    // A two-slot group with alternatives a and b. Each alternative can be matched once, ignoring
    // case and outer spaces: a second "a" is Wrong, and a wrong lead takes nothing, leaving both
    // alternatives free for later slots.
    const QStringList ab = {QStringLiteral(";a;b"), space};
    QTest::newRow("same answer twice") << ab << QStringList{u"a"_qs, u"a"_qs} << 1 << u"RW"_qs;
    QTest::newRow("both alternatives") << ab << QStringList{u"b"_qs, u"a"_qs} << 1 << u"RR"_qs;
    QTest::newRow("blank continuation") << ab << QStringList{u"a"_qs, QString()} << 1 << u"RW"_qs;
    QTest::newRow("wrong lead removes nothing") << ab << QStringList{u"c"_qs, u"a"_qs} << 1 << u"WR"_qs;
    QTest::newRow("case and outer spaces") << ab << QStringList{u" A "_qs, u"B"_qs} << 1 << u"RR"_qs;

    // Slots 1 to 3 are plain keys outside the group and judging starts at the lead in slot 4;
    // "Blue" takes blue, so the second "blue" is Wrong and "green" is Right.
    const QStringList colours = {u"1"_qs, u"x"_qs, u"2"_qs, u";red;blue;green"_qs, space, space};
    QTest::newRow("group after other slots")
        << colours << QStringList{u"1"_qs, u"x"_qs, u"2"_qs, u"Blue"_qs, u"blue"_qs, u"green"_qs} << 4 << u"RWR"_qs;
    QTest::newRow("group answered out of order")
        << colours << QStringList{u"1"_qs, u"x"_qs, u"2"_qs, u"pink"_qs, u"red"_qs, u"blue"_qs} << 4 << u"WRR"_qs;

    // A new lead closes the previous group, so the second group's alternatives are all free again.
    QTest::newRow("next group starts afresh")
        << QStringList{u";a;b"_qs, space, u";a;b"_qs, space} << QStringList{u"a"_qs, u"b"_qs, u"a"_qs, u"b"_qs}
        << 1 << u"RRRR"_qs;
    // Without a leading ';' a key is not a group lead, and a continuation with no lead before it
    // has nothing to match, so these slots are Wrong.
    QTest::newRow("lead key without separator")
        << QStringList{u"apple"_qs} << QStringList{u"apple"_qs} << 1 << u"W"_qs;
    QTest::newRow("continuation in slot 1") << QStringList{space, space} << QStringList{u"a"_qs, u"a"_qs}
                                            << 1 << u"WW"_qs;
    // Slot 2 has a key but no answer and counts as Wrong.
    QTest::newRow("fewer answers than keys") << ab << QStringList{u"a"_qs} << 1 << u"RW"_qs;

    QStringList longKeys{u";a;b"_qs};
    QStringList longAnswers{u"x"_qs};
    for (int i = 0; i < 21; ++i) {
        longKeys.append(space);
        longAnswers.append(u"b"_qs);
    }
    // Slot 22 is the lead's 21st continuation and still belongs to its group;
    // slot 23 is too far from any lead to be right whatever it holds.
    longKeys.append(space);
    longAnswers.append(u"a"_qs);
    // Slot 1's "x" is Wrong, slot 2 takes b, slots 3 to 22 repeat the taken b for 20 Wrong marks,
    // and slot 23's "a" is out of reach: "WR", 20 W, then "W".
    QString expected = u"WR"_qs + QString(20, u'W') + u'W';
    QTest::newRow("continuation too far from its lead") << longKeys << longAnswers << 1 << expected;
    // Index 21 is slot 22, the last slot in reach; its "a" takes the still-free alternative, so
    // slot 22 becomes Right while slot 23 stays Wrong.
    longAnswers[21] = u"a"_qs;
    expected = u"WR"_qs + QString(19, u'W') + u"RW"_qs;
    QTest::newRow("21st continuation") << longKeys << longAnswers << 1 << expected;
}

void TestAnswerCheck::checkGroupAnswer()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, answers);
    QFETCH(int, firstSlot);
    QFETCH(QString, expected);

    QCOMPARE(marksOf(judgeGroup(answers, keys, firstSlot)), expected);
}

void TestAnswerCheck::groupModelAnswer_data()
{
    // For each slot GroupModelAnswer shows nothing when the slot was answered right, and otherwise
    // the next alternative that no slot in the group answered right, handed out in key order to
    // the wrong or blank slots.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("expected");

    const QStringList abc = {u";a;b;c"_qs, space, space};
    // Slot 1's b is right, so the untaken a and c go to slots 2 and 3 in key order.
    QTest::newRow("untaken alternatives to the wrong slots")
        << abc << QStringList{u"b"_qs, u"x"_qs, u"y"_qs} << QStringList{QString(), u"a"_qs, u"c"_qs};
    QTest::newRow("nothing answered") << abc << QStringList{QString(), QString(), QString()}
                                      << QStringList{u"a"_qs, u"b"_qs, u"c"_qs};
    QTest::newRow("all right") << abc << QStringList{u"c"_qs, u"a"_qs, u"b"_qs}
                               << QStringList{QString(), QString(), QString()};
    QTest::newRow("right answer in a later slot not shown")
        << abc << QStringList{u"b"_qs, u"a"_qs, u"x"_qs} << QStringList{QString(), QString(), u"c"_qs};
    // Repeating a right answer takes nothing more: only slot 1's 3 counts, so 2 and 5 go to slots
    // 2 and 3.
    QTest::newRow("right answer given again")
        << QStringList{u";2;3;5"_qs, space, space} << QStringList{u"3"_qs, u"3"_qs, u"3"_qs}
        << QStringList{QString(), u"2"_qs, u"5"_qs};
    // A right answer in a later slot still takes its alternative: slot 2's a leaves b for slot 1
    // and c for slot 3.
    QTest::newRow("blank lead before a right slot")
        << abc << QStringList{QString(), u"a"_qs, QString()} << QStringList{u"b"_qs, QString(), u"c"_qs};
    // Alternatives that repeat after case folding and trimming are offered once, with the first
    // spelling shown: ";Red;red ;blue" shows Red then blue.
    QTest::newRow("alternative listed twice")
        << QStringList{u";a;a;b"_qs, space, space} << QStringList{u"x"_qs, u"y"_qs, u"z"_qs}
        << QStringList{u"a"_qs, u"b"_qs, QString()};
    QTest::newRow("alternatives differing in case only")
        << QStringList{u";Red;red ;blue"_qs, space} << QStringList{u"x"_qs, u"y"_qs}
        << QStringList{u"Red"_qs, u"blue"_qs};
    QTest::newRow("right answer in other case and spaces")
        << QStringList{u";Red;blue"_qs, space} << QStringList{u" RED"_qs, u"x"_qs} << QStringList{QString(), u"blue"_qs};
    // Once the alternatives run out, further wrong slots show nothing.
    QTest::newRow("more slots than alternatives")
        << QStringList{u";a;b"_qs, space, space} << QStringList{u"a"_qs, u"x"_qs, u"y"_qs}
        << QStringList{QString(), u"b"_qs, QString()};
    // Each group hands out only its own alternatives, and the plain slot 7 between the groups
    // shows nothing.
    QTest::newRow("each group on its own")
        << QStringList{u";a;b"_qs, space, u"7"_qs, u";a;b"_qs, space}
        << QStringList{u"a"_qs, u"x"_qs, u"7"_qs, u"x"_qs, u"b"_qs}
        << QStringList{QString(), u"b"_qs, QString(), u"a"_qs, QString()};
    // Empty alternatives between two ';' are skipped rather than shown as blanks.
    QTest::newRow("empty alternatives skipped") << QStringList{u";a;;b"_qs, space} << QStringList{u"x"_qs, u"y"_qs}
                                                << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("lead key without separator") << QStringList{u"apple"_qs} << QStringList{u"x"_qs}
                                                << QStringList{QString()};
    QTest::newRow("continuation in slot 1") << QStringList{space} << QStringList{u"x"_qs} << QStringList{QString()};

    // The lead and 21 continuation slots make one group when judged, and so
    // here; slot 23 has no lead within reach.
    QString longKey;
    QStringList longKeys;
    QStringList longShown;
    for (int i = 1; i <= 23; ++i) {
        longKey += u";a"_qs + QString::number(i);
        longKeys.append(space);
        longShown.append(u"a"_qs + QString::number(i));
    }
    longKeys.front() = longKey;
    // Slots 1 to 22 are blank and get a1 to a22 in order; slot 23 lies beyond the lead's reach and
    // shows nothing.
    longShown.back().clear();
    // QStringList(23) gives 23 empty answers, one per slot.
    QTest::newRow("longest group") << longKeys << QStringList(23) << longShown;
}

void TestAnswerCheck::groupModelAnswer()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, expected);

    QStringList shown;
    // Each slot is asked in a separate call, so every result has to come from the whole answer and
    // key lists alone.
    for (int slot = 1; slot <= keys.size(); ++slot)
        shown.append(GroupModelAnswer(answers, keys, slot));
    QCOMPARE(shown, expected);
}

void TestAnswerCheck::modelAnswer_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("expected");

    // A plain kind shows its key unchanged, whatever the answer.
    QTest::newRow("plain kind shows its key")
        << QStringList{u"Eleven"_qs} << QStringList{u"ten"_qs} << u"T"_qs << 1 << u"Eleven"_qs;
    // M shows the first alternative not answered right in its group, and a continuation uses its
    // lead's list: slot 3 gets blue both when slot 2 is wrong, red going to slot 2, and when slot
    // 2 took red.
    QTest::newRow("M first alternative") << QStringList{u";red;blue"_qs} << QStringList{u"pink"_qs} << u"M"_qs << 1
                                         << u"red"_qs;
    QTest::newRow("M single alternative") << QStringList{u";alpha beta"_qs} << QStringList{u"x"_qs} << u"M"_qs << 1
                                          << u"alpha beta"_qs;
    QTest::newRow("M continuation uses its lead")
        << QStringList{u"7"_qs, u";red;blue"_qs, space} << QStringList{u"7"_qs, u"pink"_qs, u"grey"_qs} << u"M"_qs
        << 3 << u"blue"_qs;
    QTest::newRow("M shows no alternative given right in its group")
        << QStringList{u"7"_qs, u";red;blue"_qs, space} << QStringList{u"7"_qs, u"red"_qs, u"pink"_qs} << u"M"_qs
        << 3 << u"blue"_qs;
    // A right answer, matched regardless of case, shows nothing, as does a continuation with no
    // lead before it.
    QTest::newRow("M right slot shows nothing")
        << QStringList{u";red;blue"_qs} << QStringList{u"Red"_qs} << u"M"_qs << 1 << QString();
    QTest::newRow("M continuation in slot 1") << QStringList{space} << QStringList{u"x"_qs} << u"M"_qs << 1
                                              << QString();
    // G hands out like GroupModelAnswer: slot 1 took b and slot 2 gets a, so slot 3 gets c.
    QTest::newRow("G hands out alternatives")
        << QStringList{u";a;b;c"_qs, space, space} << QStringList{u"b"_qs, u"x"_qs, u"y"_qs} << u"G"_qs << 3
        << u"c"_qs;
}

void TestAnswerCheck::modelAnswer()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, answers);
    QFETCH(QString, kind);
    QFETCH(int, slot);
    QFETCH(QString, expected);

    QCOMPARE(ModelAnswer(answers, keys, kind, slot), expected);
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, which these string and number
// checks do not need.
QTEST_APPLESS_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
