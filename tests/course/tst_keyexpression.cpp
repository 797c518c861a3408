// The exact sums the course tool checks answer keys against.

#include "keyexpression.h"

#include <QTest>

// Each slot pairs with its _data table; QTest runs the slot once per row and fetches that row's
// columns, so a new case is one more row and needs no new code.
class TestKeyExpression : public QObject
{
    Q_OBJECT

private slots:
    void evaluates_data();
    void evaluates();
    void refuses_data();
    void refuses();
    void readsKeys_data();
    void readsKeys();
    void writesValues_data();
    void writesValues();
};

void TestKeyExpression::evaluates_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");

    // 3.5 + 0.35 is 385/100, which reduces to 77/20; the row fails if the result keeps any common
    // factor.
    QTest::newRow("decimals add exactly") << QStringLiteral("3.5 + 0.35") << qint64(77) << qint64(20);
    // Exact fractions give 3/10 here, where doubles would not sum to exactly 0.3.
    QTest::newRow("tenths that floating point misses") << QStringLiteral("0.1 + 0.2") << qint64(3) << qint64(10);
    QTest::newRow("products before sums") << QStringLiteral("2 + 3 * 4") << qint64(14) << qint64(1);
    QTest::newRow("brackets first") << QStringLiteral("(2 + 3) * 4") << qint64(20) << qint64(1);
    QTest::newRow("left to right") << QStringLiteral("20 - 5 - 3") << qint64(12) << qint64(1);
    QTest::newRow("division gives a fraction") << QStringLiteral("5/3") << qint64(5) << qint64(3);
    QTest::newRow("fractions in lowest terms") << QStringLiteral("2/4 + 1/4") << qint64(3) << qint64(4);
    QTest::newRow("unary minus") << QStringLiteral("-2 + 5") << qint64(3) << qint64(1);
    // Inside the bracket 1/2 - 3 is -5/2, and the leading minus turns it into 5/2.
    QTest::newRow("minus a bracket") << QStringLiteral("-(1/2 - 3)") << qint64(5) << qint64(2);
    QTest::newRow("a point without a whole part") << QStringLiteral(".5 * 6") << qint64(3) << qint64(1);
}

void TestKeyExpression::evaluates()
{
    QFETCH(QString, expression);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QString error;
    // The error text is printed by QVERIFY2 only when no value comes back, so a failing row shows
    // why the sum was refused.
    const std::optional<Fraction> value = KeyExpression::evaluate(expression, &error);
    QVERIFY2(value, qPrintable(error));
    QCOMPARE(value->numerator(), numerator);
    QCOMPARE(value->denominator(), denominator);
}

void TestKeyExpression::refuses_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("error");

    // The divisor is zero only once 3 - 3 is worked out, so the refusal has to come from the
    // computed value, not the literal text.
    QTest::newRow("division by zero") << QStringLiteral("1 / (3 - 3)") << QStringLiteral("division by zero");
    QTest::newRow("open bracket") << QStringLiteral("(1 + 2") << QStringLiteral("a bracket is not closed");
    QTest::newRow("trailing operator") << QStringLiteral("1 +") << QStringLiteral("the sum ends too early");
    // The message quotes the rest of the expression from the first character that cannot be read.
    QTest::newRow("letters") << QStringLiteral("3 x 4") << QStringLiteral("unexpected \"x 4\"");
    QTest::newRow("two points") << QStringLiteral("1.2.3") << QStringLiteral("\"1.2.3\" is not a number");
    // The product is about 10^22, beyond qint64's limit near 9.2 * 10^18, so it must be refused.
    QTest::newRow("too large") << QStringLiteral("99999999999 * 99999999999") << QStringLiteral("the numbers grow too large");
}

void TestKeyExpression::refuses()
{
    QFETCH(QString, expression);
    QFETCH(QString, error);
    QString found;
    // A refusal must both give no value and set this exact message, so rewording a message breaks
    // these rows.
    QVERIFY(!KeyExpression::evaluate(expression, &found));
    QCOMPARE(found, error);
}

void TestKeyExpression::readsKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");

    QTest::newRow("whole") << QStringLiteral("145") << true << qint64(145) << qint64(1);
    QTest::newRow("decimal") << QStringLiteral("3.85") << true << qint64(77) << qint64(20);
    QTest::newRow("negative") << QStringLiteral("-12") << true << qint64(-12) << qint64(1);
    QTest::newRow("fraction") << QStringLiteral("2/3") << true << qint64(2) << qint64(3);
    // A mixed number is the whole part plus the fraction: 1 2/3 is 3/3 + 2/3 = 5/3.
    QTest::newRow("mixed number") << QStringLiteral("1 2/3") << true << qint64(5) << qint64(3);
    // The minus covers the whole mixed number, giving -5/3 rather than -1 + 2/3.
    QTest::newRow("negative mixed number") << QStringLiteral("-1 2/3") << true << qint64(-5) << qint64(3);
    QTest::newRow("thousands grouped") << QStringLiteral("240,000") << true << qint64(240000) << qint64(1);
    // With the comma dropped, -1234.5 is -12345/10, which reduces to -2469/2.
    QTest::newRow("grouped negative decimal") << QStringLiteral("-1,234.5") << true << qint64(-2469) << qint64(2);
    // A group of two digits after a comma is refused, while 240,000 with three is read.
    QTest::newRow("grouped badly") << QStringLiteral("1,70") << false << qint64(0) << qint64(0);
    // The rows below pin that a mixed number needs one space with a fraction after it.
    QTest::newRow("two spaces") << QStringLiteral("1  2/3") << false << qint64(0) << qint64(0);
    QTest::newRow("space without fraction") << QStringLiteral("1 2") << false << qint64(0) << qint64(0);
    QTest::newRow("zero denominator") << QStringLiteral("2/0") << false << qint64(0) << qint64(0);
    QTest::newRow("decimal in a fraction") << QStringLiteral("1.5/2") << false << qint64(0) << qint64(0);
    QTest::newRow("word") << QStringLiteral("pentagon") << false << qint64(0) << qint64(0);
}

void TestKeyExpression::readsKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, isNumber);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    const std::optional<Fraction> value = KeyExpression::keyValue(key);
    // The parts are compared only for keys that read as numbers, so the zeros in the refused rows
    // are never used.
    QCOMPARE(bool(value), isNumber);
    if (value) {
        QCOMPARE(value->numerator(), numerator);
        QCOMPARE(value->denominator(), denominator);
    }
}

void TestKeyExpression::writesValues_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << QStringLiteral("6 * 7") << QStringLiteral("42");
    // 77/20 has a finite decimal, so it is written as 3.85 rather than as a fraction.
    QTest::newRow("finite decimal") << QStringLiteral("3.5 + 0.35") << QStringLiteral("3.85");
    // 21/20 is written 1.05, keeping the zero after the point.
    QTest::newRow("leading zero of the fraction part") << QStringLiteral("1 + 1/20") << QStringLiteral("1.05");
    QTest::newRow("negative decimal") << QStringLiteral("-1/4") << QStringLiteral("-0.25");
    // 7/3 has no finite decimal and is written as the mixed number 2 1/3.
    QTest::newRow("thirds as a mixed number") << QStringLiteral("7/3") << QStringLiteral("2 1/3");
    // -2/3 stays a plain fraction with its sign in front, not a mixed number.
    QTest::newRow("proper fraction") << QStringLiteral("-2/3") << QStringLiteral("-2/3");
}

void TestKeyExpression::writesValues()
{
    QFETCH(QString, expression);
    QFETCH(QString, text);
    // A null error pointer is accepted when the message is not wanted.
    const std::optional<Fraction> value = KeyExpression::evaluate(expression, nullptr);
    QVERIFY(value);
    QCOMPARE(value->toString(), text);
}

QTEST_APPLESS_MAIN(TestKeyExpression)
#include "tst_keyexpression.moc"
