/*
 * Exact fraction arithmetic on qint64, plus a parser that turns arithmetic text and answer keys
 * into fractions. Fraction::make moves the sign to the numerator and reduces by the gcd. The
 * arithmetic methods check every multiply and add for overflow, return nothing when one overflows,
 * and pass their results back through make. Parser walks the text with one position and keeps only
 * the first error; sum, product and factor call one another recursively, and combine reports a
 * failed step as overflow. keyValue reads a decimal, a fraction or a mixed number with an optional
 * leading minus, and toString prints a value back as an integer, a decimal or a mixed number.
 */
#include "keyexpression.h"

#include "practice/answercheck.h"

#include <QtNumeric>

#include <numeric>

std::optional<Fraction> Fraction::make(qint64 numerator, qint64 denominator)
{
    // A zero denominator has no value, and the minimum qint64 on either side is refused because
    // negating it, here or in toString, would overflow.
    if (denominator == 0 || numerator == std::numeric_limits<qint64>::min()
        || denominator == std::numeric_limits<qint64>::min())
        return std::nullopt;
    // Keeps the denominator positive: 3/-6 becomes -3/6, and the gcd of 3 reduces it to -1/2. A
    // zero numerator gives gcd == denominator, so every zero becomes 0/1.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 divisor = std::gcd(numerator, denominator);
    return Fraction(numerator / divisor, denominator / divisor);
}

std::optional<Fraction> Fraction::plus(const Fraction &other) const
{
    qint64 left = 0;
    qint64 right = 0;
    qint64 sum = 0;
    qint64 denominator = 0;
    // a/b + c/d is taken as (ad + cb)/bd, so an intermediate product can overflow and give nothing
    // even when the reduced sum would fit.
    if (qMulOverflow(m_numerator, other.m_denominator, &left) || qMulOverflow(other.m_numerator, m_denominator, &right)
        || qAddOverflow(left, right, &sum) || qMulOverflow(m_denominator, other.m_denominator, &denominator))
        return std::nullopt;
    return make(sum, denominator);
}

std::optional<Fraction> Fraction::minus(const Fraction &other) const
{
    return plus(Fraction(-other.m_numerator, other.m_denominator));
}

std::optional<Fraction> Fraction::times(const Fraction &other) const
{
    qint64 numerator = 0;
    qint64 denominator = 0;
    if (qMulOverflow(m_numerator, other.m_numerator, &numerator)
        || qMulOverflow(m_denominator, other.m_denominator, &denominator))
        return std::nullopt;
    return make(numerator, denominator);
}

std::optional<Fraction> Fraction::dividedBy(const Fraction &other) const
{
    // The reciprocal may carry a negative denominator when other is negative; make, called inside
    // times, moves the sign back to the numerator.
    if (other.m_numerator == 0)
        return std::nullopt;
    return times(Fraction(other.m_denominator, other.m_numerator));
}

QString Fraction::toString() const
{
    if (m_denominator == 1)
        return QString::number(m_numerator);
    // Strips the factors 2 and 5 from the denominator. If nothing else remains, the decimal ends
    // after max(twos, fives) places: for 1/20, twos is 2 and fives is 1, so it has 2 places.
    qint64 rest = m_denominator;
    int twos = 0;
    int fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    const QString sign = m_numerator < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = m_numerator < 0 ? -m_numerator : m_numerator;
    const qint64 whole = magnitude / m_denominator;
    const qint64 part = magnitude % m_denominator;
    const int places = std::max(twos, fives);
    // The 15-place cap keeps scale within qint64, and part < denominator keeps digits below scale.
    // For 1/20, scale is 100 and digits is 1 * 5 = 5, padded to "05", giving "0.05". For -7/4,
    // whole is 1 and digits is 3 * 25, giving "-1.75".
    if (rest == 1 && places <= 15) {
        // A terminating decimal: scale the remainder to 10^places exactly.
        qint64 scale = 1;
        for (int i = 0; i < places; ++i)
            scale *= 10;
        const qint64 digits = part * (scale / m_denominator);
        return sign + QString::number(whole) + u'.'
               + QStringLiteral("%1").arg(digits, places, 10, QLatin1Char('0'));
    }
    // Denominators with other prime factors print as a mixed number: 7/3 gives "2 1/3", and 1/3
    // gives plain "1/3".
    const QString fraction = QString::number(part) + u'/' + QString::number(m_denominator);
    return sign + (whole ? QString::number(whole) + u' ' + fraction : fraction);
}

namespace KeyExpression {

namespace {

// A number written with digits and at most one decimal point, at least one digit.
std::optional<Fraction> decimalValue(QStringView text)
{
    // Collects every digit into one integer and adds a factor of ten to the denominator for each
    // digit after the point, so "2.50" gives 250/100, which make reduces to 5/2. A second point
    // fails as a non-digit, and "." alone fails for having no digits. The > '9' test turns away
    // digits from other scripts.
    qint64 numerator = 0;
    qint64 denominator = 1;
    bool point = false;
    int digits = 0;
    for (const QChar c : text) {
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
        ++digits;
        if (qMulOverflow(numerator, qint64(10), &numerator) || qAddOverflow(numerator, qint64(c.digitValue()), &numerator))
            return std::nullopt;
        if (point && qMulOverflow(denominator, qint64(10), &denominator))
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    return Fraction::make(numerator, denominator);
}

// Recursive descent over: sum := product (('+'|'-') product)*,
// product := factor (('*'|'/') factor)*, factor := ('-'|'+') factor | number | '(' sum ')'.
class Parser
{
public:
    explicit Parser(QStringView text)
        : m_text(text)
    {
    }

    // Text left over after a complete sum is an error. Any recorded error empties the result, even
    // when a value was produced.
    std::optional<Fraction> parse(QString *error)
    {
        std::optional<Fraction> value = sum();
        skipSpaces();
        if (value && m_pos < m_text.size())
            fail(QStringLiteral("unexpected \"%1\"").arg(m_text.mid(m_pos).toString()));
        if (!m_error.isEmpty()) {
            if (error)
                *error = m_error;
            return std::nullopt;
        }
        return value;
    }

private:
    void skipSpaces()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    // Skips spaces first, so spaces may stand between any two tokens.
    bool take(QChar c)
    {
        skipSpaces();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Only the first message is kept, so the earliest failure is the one reported. It returns
    // nothing so that callers can return it directly.
    std::optional<Fraction> fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message;
        return std::nullopt;
    }

    std::optional<Fraction> overflowed() { return fail(QStringLiteral("the numbers grow too large")); }

    // The loop makes operators left-associative: "1-2-3" is (1-2)-3 = -4. It stops at the first
    // failed step.
    std::optional<Fraction> sum()
    {
        std::optional<Fraction> value = product();
        while (value) {
            if (take(u'+'))
                value = combine(*value, product(), &Fraction::plus);
            else if (take(u'-'))
                value = combine(*value, product(), &Fraction::minus);
            else
                break;
        }
        return value;
    }

    std::optional<Fraction> product()
    {
        std::optional<Fraction> value = factor();
        while (value) {
            if (take(u'*')) {
                value = combine(*value, factor(), &Fraction::times);
            } else if (take(u'/')) {
                // Zero is tested here so the message names division by zero; otherwise dividedBy
                // would return nothing and combine would report it as overflow.
                const std::optional<Fraction> divisor = factor();
                if (divisor && divisor->numerator() == 0)
                    return fail(QStringLiteral("division by zero"));
                value = combine(*value, divisor, &Fraction::dividedBy);
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<Fraction> factor()
    {
        // Unary minus is computed as 0 minus the factor, so "--2" evaluates to 2.
        if (take(u'-')) {
            const std::optional<Fraction> value = factor();
            return value ? combine(Fraction::whole(0), value, &Fraction::minus) : value;
        }
        if (take(u'+'))
            return factor();
        if (take(u'(')) {
            const std::optional<Fraction> value = sum();
            // A missing value already has its error recorded, so only a complete inner sum is
            // checked for its closing bracket.
            if (value && !take(u')'))
                return fail(QStringLiteral("a bracket is not closed"));
            return value;
        }
        return number();
    }

    std::optional<Fraction> number()
    {
        skipSpaces();
        const qsizetype start = m_pos;
        // Takes the longest run of digits and points; decimalValue then rejects runs such as
        // "1.2.3".
        while (m_pos < m_text.size() && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == u'.'))
            ++m_pos;
        if (m_pos == start) {
            // Distinguishes text that stops before an operand from a character that cannot start
            // one.
            if (m_pos == m_text.size())
                return fail(QStringLiteral("the sum ends too early"));
            return fail(QStringLiteral("unexpected \"%1\"").arg(m_text.mid(m_pos).toString()));
        }
        const QStringView digits = m_text.mid(start, m_pos - start);
        const std::optional<Fraction> value = decimalValue(digits);
        if (!value)
            return fail(QStringLiteral("\"%1\" is not a number").arg(digits.toString()));
        return value;
    }

    std::optional<Fraction> combine(const Fraction &left, const std::optional<Fraction> &right,
                                    std::optional<Fraction> (Fraction::*operation)(const Fraction &) const)
    {
        // A missing right operand has already recorded its own error, so nothing is added here.
        if (!right)
            return std::nullopt;
        const std::optional<Fraction> result = (left.*operation)(*right);
        return result ? result : overflowed();
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

// Each call builds a fresh Parser, since the parser keeps its position and first error.
std::optional<Fraction> evaluate(QStringView expression, QString *error)
{
    return Parser(expression).parse(error);
}

std::optional<Fraction> keyValue(QStringView key)
{
    bool negative = false;
    // The minus is stripped here and applied at the end as 0 minus the value, so "-1 3/4" reads 1
    // 3/4 = 7/4 and returns -7/4.
    if (key.startsWith(u'-')) {
        negative = true;
        key = key.mid(1);
    }
    std::optional<Fraction> value;
    const qsizetype space = key.indexOf(u' ');
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0) {
        // Thousands grouped with commas as the answer check takes them: "240,000".
        const std::optional<QString> plain = space < 0 ? plainAnswerNumber(key) : std::nullopt;
        value = plain ? decimalValue(*plain) : std::nullopt;
    } else {
        // For a mixed number, the text after the first space is the fraction. Its top and bottom
        // must be whole and the bottom non-zero, so "2.5/5" gives nothing.
        const QStringView fraction = space < 0 ? key : key.mid(space + 1);
        const qsizetype bar = fraction.indexOf(u'/');
        const std::optional<Fraction> top = decimalValue(fraction.first(bar));
        const std::optional<Fraction> bottom = decimalValue(fraction.mid(bar + 1));
        if (top && bottom && top->denominator() == 1 && bottom->denominator() == 1 && bottom->numerator() != 0)
            value = top->dividedBy(*bottom);
        if (value && space >= 0) {
            const std::optional<Fraction> whole = decimalValue(key.first(space));
            // A whole part that is not whole, such as "1.5 1/2", makes the whole key fail.
            value = whole && whole->denominator() == 1 ? whole->plus(*value) : std::nullopt;
        }
    }
    if (value && negative)
        return Fraction::whole(0).minus(*value);
    return value;
}

} // namespace KeyExpression
