// Random answers against random keys of every kind: the checks, the number
// rule, the group rules, the expected answers and a whole paper's judging
// and scoring.
#include "practice/answercheck.h"
#include "practice/scoring.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QString normalised(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    return text.mid(from, to - from).toLower();
}

// The lead slot (0-based) of the slot at index, as judging finds it; -1 for none.
qsizetype leadOf(const QStringList &keys, qsizetype index)
{
    if (keys.at(index) != u" ")
        return index;
    for (qsizetype i = index - 1; i >= 0 && i >= index - 21; --i) {
        if (keys.at(i) != u" ")
            return i;
    }
    return -1;
}

const QStringList kindLetters = {QStringLiteral("N"), QStringLiteral("Q"), QStringLiteral("T"), QStringLiteral("L"),
                                 QStringLiteral("R"), QStringLiteral("F"), QStringLiteral("X"), QStringLiteral("G"),
                                 QStringLiteral("M"), QStringLiteral("Z"), QString()};

} // namespace

// Input: slots separated by '\n', each "kind byte, key, '\t', answer".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList keys, kinds, answers;
    QList<double> marks;
    const QStringList lines = text.split(u'\n');
    for (const QString &slot : lines.mid(0, 80)) {
        const QString kind = slot.isEmpty() ? QString() : kindLetters.value(slot.front().unicode() % kindLetters.size());
        const QString rest = slot.mid(1);
        const qsizetype tab = rest.indexOf(u'\t');
        kinds.append(kind);
        keys.append(tab < 0 ? rest : rest.left(tab));
        answers.append(tab < 0 ? QString() : rest.mid(tab + 1));
        marks.append(slot.size() % 4);
    }

    QStringList shown;
    QList<ResultMark> groupResults;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const int slot = int(i + 1);
        const ResultMark own = CheckAnswer(answers.at(i), keys.at(i), kinds.at(i));
        if (kinds.at(i) == u"Q" || kinds.at(i) == u"T" || kinds.at(i) == u"L")
            require(CheckAnswer(keys.at(i), keys.at(i), kinds.at(i)) == ResultMark::Right);
        // Every plain kind is judged; only unknown kinds give no mark.
        if (own == ResultMark::None)
            require(kinds.at(i).size() != 1 || !QStringLiteral("NQTLRFX").contains(kinds.at(i)));
        const ResultMark group = CheckGroupAnswer(answers, keys, slot);
        const QString expected = GroupModelAnswer(answers, keys, slot);
        // A right slot shows nothing; a wrong one an alternative of its lead's key.
        require(expected.isEmpty() || group == ResultMark::Wrong);
        if (!expected.isEmpty())
            require(keys.at(leadOf(keys, i)).mid(1).split(u';').contains(expected));
        shown.append(normalised(expected));
        groupResults.append(group);
        const QString model = ModelAnswer(answers, keys, kinds.at(i), slot);
        require(model == (isGroupKind(kinds.at(i)) ? expected : keys.at(i)));

        if (const auto number = parseAnswerNumber(answers.at(i))) {
            require(std::isfinite(*number));
            require(parseAnswerNumber(QString(u' ' + answers.at(i) + u' ')) == number);
            const std::optional<QString> plain = plainAnswerNumber(answers.at(i));
            require(plain && !plain->contains(u',') && parseAnswerNumber(*plain) == number);
        }
    }

    // Within one group no text is shown twice, nor one the group gave right.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (shown.at(i).isEmpty())
            continue;
        for (qsizetype j = 0; j < keys.size(); ++j) {
            if (j == i || leadOf(keys, j) != leadOf(keys, i))
                continue;
            require(shown.at(j) != shown.at(i));
            if (groupResults.at(j) == ResultMark::Right)
                require(normalised(answers.at(j)) != shown.at(i));
        }
    }
    CheckGroupAnswer(answers, keys, 0);
    CheckGroupAnswer(answers, keys, int(keys.size()) + 1);

    double total = 0;
    for (double mark : marks)
        total += mark;
    const PaperJudgement judgement = judgePaper(answers, keys, kinds, marks);
    require(judgement.results.size() == keys.size());
    require(judgement.score >= 0 && judgement.score <= total + 1);
    const double percentage = percentageOf(judgement.score, total);
    require(std::isfinite(percentage));
    return 0;
}
