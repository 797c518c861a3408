/*
 * Converts scores between doubles and their stored decimal text, and keeps sums of scores exact
 * where 64-bit integers allow. Doubles are rounded to one decimal with ties to even, correcting
 * for rounding in the multiply by ten. Parsed text becomes an ExactDecimal of integer units and a
 * scale. ScoreSum keeps a double total beside an optional exact one, and drops the exact one for
 * good once a score cannot be parsed exactly or the sum overflows. Averages and comparisons take
 * the exact path while it and its integer steps hold, and the double otherwise.
 */
#include "numbertext.h"

#include <QLocale>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <utility>

double roundHalfEven1(double value)
{
    const double tenths = value * 10;
    const double lower = std::floor(tenths);
    double rounded = std::round(tenths);
    // Only a fraction of exactly one half is a candidate tie. std::round would send it away from
    // zero, so this case is settled separately.
    if (tenths - lower == 0.5) {
        // The product itself may have been rounded onto the tie; its exact
        // error tells on which side of the tie the double value really lies.
        const double error = std::fma(value, 10, -tenths);
        // fma works out value * 10 - tenths with a single rounding. On a true tie (error zero) the
        // even neighbour wins: 12.5 tenths gives 12, and 37.5 gives 38.
        if (error < 0)
            rounded = lower;
        else if (error > 0)
            rounded = lower + 1;
        else
            rounded = std::fmod(lower, 2) == 0 ? lower : lower + 1;
    }
    return rounded / 10;
}

QString formatScore(double value)
{
    // Adding 0.0 turns a negative zero into "0" rather than "-0".
    const double rounded = roundHalfEven1(value) + 0.0;
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

namespace {

std::optional<double> finiteNumber(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Needs both a successful conversion and a finite value, so neither an infinity nor a NaN
    // passes as a number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseScore(QStringView text)
{
    const std::optional<double> value = finiteNumber(text);
    if (!value || *value < 0 || *value > 100)
        return std::nullopt;
    return value;
}

namespace {

// Eighteen fraction digits is the most a qint64 power of ten allows: 10^18 fits, and 10^19 does
// not.
constexpr int maxScale = 18;

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// 10^power for power 0..18, the powers a qint64 holds.
std::optional<qint64> powerOfTen(int power)
{
    if (power < 0 || power > maxScale)
        return std::nullopt;
    qint64 result = 1;
    for (int i = 0; i < power; ++i)
        result *= 10;
    return result;
}

// The value's units at a scale at least its own; nullopt when they do not fit.
std::optional<qint64> unitsAt(const ExactDecimal &value, int scale)
{
    // A scale below the value's own gives a negative power, which powerOfTen refuses, so units are
    // never scaled down. Example: 66.7 is {667, 1}, and at scale 2 it becomes 6670.
    const std::optional<qint64> factor = powerOfTen(scale - value.scale);
    qint64 units = 0;
    if (!factor || qMulOverflow(value.units, *factor, &units))
        return std::nullopt;
    return units;
}

std::optional<ExactDecimal> addExact(const ExactDecimal &a, const ExactDecimal &b)
{
    // Both operands are brought to the larger scale before adding. For example, 66.7 + 80 is 667 +
    // 800 at scale 1, giving {1467, 1}.
    const int scale = std::max(a.scale, b.scale);
    const std::optional<qint64> left = unitsAt(a, scale);
    const std::optional<qint64> right = unitsAt(b, scale);
    qint64 sum = 0;
    if (!left || !right || qAddOverflow(*left, *right, &sum))
        return std::nullopt;
    return ExactDecimal{sum, scale};
}

// The quotient rounded down and a remainder from 0 to divisor - 1; divisor > 0.
std::pair<qint64, qint64> floorDivide(qint64 value, qint64 divisor)
{
    qint64 quotient = value / divisor;
    qint64 remainder = value % divisor;
    // C++ division truncates toward zero, so -7 / 2 gives -3 with remainder -1. The fix-up turns
    // that into -4 with remainder 1.
    if (remainder < 0) {
        remainder += divisor;
        --quotient;
    }
    return {quotient, remainder};
}

// sum / count in tenths, rounded half to even; nullopt when it cannot be
// worked out in 64 bits. count > 0.
std::optional<qint64> averageInTenths(const ExactDecimal &sum, int count)
{
    // sum / count = units / (count * 10^(scale - 1)) tenths.
    const int scale = std::max(sum.scale, 1);
    const std::optional<qint64> units = unitsAt(sum, scale);
    const std::optional<qint64> power = powerOfTen(scale - 1);
    qint64 divisor = 0;
    if (!units || !power || qMulOverflow(qint64(count), *power, &divisor))
        return std::nullopt;
    // Ties are found by comparing remainder with divisor - remainder, so the remainder is never
    // doubled. Example: sum {1467, 1} over count 2 gives divisor 2 and 733 with remainder 1. The
    // rest is also 1, so this is a tie with 733 odd, giving 734 tenths, "73.4".
    auto [tenths, remainder] = floorDivide(*units, divisor);
    const qint64 rest = divisor - remainder;
    if (remainder > rest || (remainder == rest && tenths % 2 != 0))
        ++tenths;
    return tenths;
}

// "73.4", "85", "-0.5", "0".
QString tenthsText(qint64 tenths)
{
    const qint64 whole = tenths / 10;
    const qint64 digit = tenths % 10;
    // Truncation gives whole 0 for -5 tenths and so loses the sign; the minus is added by hand,
    // giving "-0.5". For -15 the whole -1 already carries it.
    QString text = tenths < 0 && whole == 0 ? QStringLiteral("-") : QString();
    text += QString::number(whole);
    if (digit != 0)
        text += u'.' + QString::number(digit < 0 ? -digit : digit);
    return text;
}

int compared(double a, double b)
{
    // Gives -1, 0 or 1; if either value is NaN, both tests are false and it gives 0.
    return (a > b) - (a < b);
}

} // namespace

std::optional<ExactDecimal> parseExactScore(QStringView text)
{
    QStringView number = text.trimmed();
    const bool negative = number.startsWith(u'-');
    if (negative || number.startsWith(u'+'))
        number = number.mid(1);
    const qsizetype point = number.indexOf(u'.');
    const QStringView whole = point < 0 ? number : number.first(point);
    QStringView fraction = point < 0 ? QStringView() : number.mid(point + 1);
    // A sign and one empty side of the point (".5", "5.") are accepted, but both sides may not be
    // empty.
    if (!allDigits(whole) || !allDigits(fraction) || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    // "80.000" is 80: trailing zeros would only take up room.
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    // Checked after trailing zeros are dropped, so only significant fraction digits count against
    // the limit.
    if (fraction.size() > maxScale)
        return std::nullopt;
    qint64 units = 0;
    // Whole and fraction digits are read as one integer: "73.45" becomes units 7345 at scale 2.
    // Each step checks for overflow, so over-long digit runs give nullopt.
    for (const QStringView digits : {whole, fraction}) {
        for (const QChar c : digits) {
            if (qMulOverflow(units, qint64(10), &units) || qAddOverflow(units, qint64(c.unicode() - u'0'), &units))
                return std::nullopt;
        }
    }
    return ExactDecimal{negative ? -units : units, int(fraction.size())};
}

bool isStoredScore(QStringView text)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.first(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    // Stricter than parseScore: a sign, an exponent, or an empty part on either side of the point
    // ("+5", ".5", "5.", "1e2") is refused before the range is checked.
    if (whole.isEmpty() || !allDigits(whole) || (point >= 0 && (fraction.isEmpty() || !allDigits(fraction))))
        return false;
    return parseScore(text).has_value();
}

bool ScoreSum::add(QStringView text)
{
    const std::optional<double> value = finiteNumber(text);
    if (!value)
        return false;
    ++m_count;
    m_total += *value;
    // Once m_exact is empty it stays empty. A score that parses as a double but not in plain
    // notation ("7.335e1") ends the exact sum, while the double total still counts it.
    if (m_exact) {
        const std::optional<ExactDecimal> exact = parseExactScore(text);
        m_exact = exact ? addExact(*m_exact, *exact) : std::nullopt;
    }
    return true;
}

ScoreSum &ScoreSum::operator+=(const ScoreSum &other)
{
    m_count += other.m_count;
    m_total += other.m_total;
    // The merged sum stays exact only if both sides were.
    m_exact = m_exact && other.m_exact ? addExact(*m_exact, *other.m_exact) : std::nullopt;
    return *this;
}

double ScoreSum::average() const
{
    return m_count > 0 ? m_total / m_count : 0;
}

QString ScoreSum::averageText() const
{
    if (m_count == 0)
        return QString();
    // Falls back to the double average when the exact sum is gone or its divisor would overflow.
    if (m_exact) {
        if (const std::optional<qint64> tenths = averageInTenths(*m_exact, m_count))
            return tenthsText(*tenths);
    }
    return formatScore(average());
}

int ScoreSum::compareAverages(const ScoreSum &a, const ScoreSum &b)
{
    // Compares left / a.count with right / b.count without fractions: whole quotients first, then
    // rest_a * count_b against rest_b * count_a. Example: 146.7 over 2 against 220 over 3 at scale
    // 1. 1467 / 2 and 2200 / 3 both give 733 remainder 1, and 1 * 3 > 1 * 2, so a is higher (73.35
    // against 73.33).
    if (a.m_exact && b.m_exact && a.m_count > 0 && b.m_count > 0) {
        const int scale = std::max(a.m_exact->scale, b.m_exact->scale);
        const std::optional<qint64> left = unitsAt(*a.m_exact, scale);
        const std::optional<qint64> right = unitsAt(*b.m_exact, scale);
        if (left && right) {
            // Whole parts first; the remainders are below the counts, so
            // their cross products fit.
            const auto [leftWhole, leftRest] = floorDivide(*left, a.m_count);
            const auto [rightWhole, rightRest] = floorDivide(*right, b.m_count);
            if (leftWhole != rightWhole)
                return leftWhole < rightWhole ? -1 : 1;
            const qint64 leftPart = leftRest * b.m_count;
            const qint64 rightPart = rightRest * a.m_count;
            return (leftPart > rightPart) - (leftPart < rightPart);
        }
    }
    // Reached when either sum is no longer exact, either is empty, or bringing them to one scale
    // overflowed.
    return compared(a.average(), b.average());
}
