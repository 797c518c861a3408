#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Scores as the progress files hold them: plain decimal text with "." as the
// separator whatever the pupil's locale, so a file reads back the same on any
// machine. Only what is shown on screen may be localised.

// Rounds to one decimal place; an exact tie of the double value goes to the
// even digit (1.25 -> 1.2, 3.75 -> 3.8), a value just off a tie goes its own way.
double roundHalfEven1(double value);

// The value rounded as above, in its shortest form: "87.5", "66.7", "100", "0".
QString formatScore(double value);

// A stored score text; nullopt when it is empty, not a finite number or
// outside 0..100: no marking stores such a score, so it is no score at all.
std::optional<double> parseScore(QStringView text);

// Whether text is a score as marking writes it: digits, at most one "." with
// digits after it, and a value from 0 to 100 ("87.5", "100", "0").
bool isStoredScore(QStringView text);

// A decimal number held exactly as units / 10^scale.
struct ExactDecimal
{
    qint64 units = 0;
    int scale = 0;
};

// The exact value of a score text in plain decimal notation (spaces around,
// an optional sign, digits and at most one "."), as the program writes
// scores; nullopt for any other text and for one with more digits than
// 64 bits hold.
std::optional<ExactDecimal> parseExactScore(QStringView text);

// Stored scores added up. Doubles would hold 66.7 + 80 as 146.69999... and
// round its half, 73.35, down; so the sum is also kept exact, as an
// ExactDecimal, for as long as it fits. Only a sum that outgrows 64 bits, or
// a score in another notation ("7.335e1"), falls back to the double.
class ScoreSum
{
public:
    // Adds one score; a text that is not a finite number is skipped (false).
    bool add(QStringView text);
    ScoreSum &operator+=(const ScoreSum &other);

    int count() const { return m_count; }
    // The average as a double, 0 without scores.
    double average() const;
    // The average rounded to one decimal place, ties to the even digit,
    // worked out on the exact value, in its shortest form ("73.4", "85");
    // empty without scores.
    QString averageText() const;
    // Whether the sum is still exact.
    bool isExact() const { return m_exact.has_value(); }

    // Below zero, zero or above zero as a's average is below, equal to or
    // above b's; exact where both sums are. Neither may be empty.
    static int compareAverages(const ScoreSum &a, const ScoreSum &b);

private:
    int m_count = 0;
    double m_total = 0;
    std::optional<ExactDecimal> m_exact = ExactDecimal();
};
