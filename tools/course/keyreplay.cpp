/*
 * Replays each answer key of a paper through the program's answer checks (CheckAnswer,
 * CheckGroupAnswer) as a pupil would type it, and collects findings by 1-based slot. replay walks
 * keys and kinds together. A group kind at a lead slot goes to replayGroup. Any other kind goes to
 * replayPlain, but only when checking the key against itself gives a mark other than None. Both
 * paths use typedForm to get what a pupil would type.
 */
#include "keyreplay.h"

#include "practice/answercheck.h"
#include "ukkeyboard.h"

namespace KeyReplay {

namespace {

// A group is a lead slot and at most this many continuation slots after it.
constexpr int maxContinuations = 20;

// A slot holding exactly one space continues the group led by an earlier slot; replay skips such
// slots and replayGroup counts them to size the group.
const QString continuationKey = QStringLiteral(" ");

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// slot is already 1-based here. When the typed key is marked wrong, the message is chosen in
// order: a kind "N" key that parseAnswerNumber refuses, then a key whose typed form differs (e.g.
// "a  b" typed as "a b"), else a plain mismatch.
void replayPlain(QList<Finding> &findings, int slot, const QString &key, const QString &kind)
{
    if (const std::optional<QString> why = UkKeyboard::untypeable(key))
        findings.append({slot, QStringLiteral("key %1 holds %2").arg(quoted(key), *why)});
    const QString typed = typedForm(key);
    if (CheckAnswer(typed, key, kind) != ResultMark::Right) {
        QString message;
        if (kind == u"N" && !parseAnswerNumber(key))
            message = QStringLiteral("kind \"N\" key %1 is not a number the answer check accepts").arg(quoted(key));
        else if (typed != key)
            message = QStringLiteral("key %1 is marked wrong when a pupil types it as %2").arg(quoted(key), quoted(typed));
        else
            message = QStringLiteral("key %1 of kind \"%2\" is marked wrong when a pupil types it").arg(quoted(key), kind);
        findings.append({slot, message});
    }
    // A blank answer marked right would let the slot score with nothing typed.
    if (CheckAnswer(QString(), key, kind) == ResultMark::Right)
        findings.append({slot, QStringLiteral("key %1 marks a blank answer right").arg(quoted(key))});
}

void replayGroup(QList<Finding> &findings, const QStringList &keys, int lead)
{
    const QString &key = keys.at(lead);
    if (!key.contains(u';'))
        return; // a lead without alternatives is reported with the group's shape
    // size counts the lead plus the " " slots after it, at most 20 of them: a lead at index 4
    // followed by three continuations gives size 4.
    int size = 1;
    while (lead + size < keys.size() && size <= maxContinuations && keys.at(lead + size) == continuationKey)
        ++size;
    // The key's first character is skipped and the rest is split on ';', so n semicolons give n +
    // 1 alternatives.
    const QStringList alternatives = key.mid(1).split(u';');
    const int slot = lead + 1;
    if (alternatives.size() < size)
        findings.append({slot, QStringLiteral("the group of %1 blanks has only %2 answers").arg(size).arg(alternatives.size())});

    // answers covers the whole paper and starts all empty, because CheckGroupAnswer takes every
    // slot's answer and a 1-based slot number.
    QStringList answers(keys.size());
    for (int s = lead; s < lead + size; ++s) {
        if (CheckGroupAnswer(answers, keys, s + 1) == ResultMark::Right)
            findings.append({s + 1, QStringLiteral("group key %1 marks a blank answer right").arg(quoted(key))});
    }
    for (const QString &alternative : alternatives) {
        if (const std::optional<QString> why = UkKeyboard::untypeable(alternative))
            findings.append({slot, QStringLiteral("the group's answer %1 holds %2").arg(quoted(alternative), *why)});
        // Each alternative goes into the lead slot alone, overwriting the previous one. An
        // alternative whose typed form is empty is not checked.
        answers[lead] = typedForm(alternative);
        if (!answers.at(lead).isEmpty() && CheckGroupAnswer(answers, keys, slot) != ResultMark::Right)
            findings.append({slot, QStringLiteral("the group's answer %1 is marked wrong when a pupil types it as %2")
                                       .arg(quoted(alternative), quoted(answers.at(lead)))});
    }
    if (size < 2)
        return;
    // Every pair is typed into the group's first two blanks in both orders, and the second blank
    // is checked each time. If either order marks it wrong, the pair is reported as overlapping.
    for (int first = 0; first < alternatives.size(); ++first) {
        for (int second = first + 1; second < alternatives.size(); ++second) {
            answers[lead] = typedForm(alternatives.at(first));
            answers[lead + 1] = typedForm(alternatives.at(second));
            const bool forward = CheckGroupAnswer(answers, keys, slot + 1) == ResultMark::Right;
            answers[lead] = typedForm(alternatives.at(second));
            answers[lead + 1] = typedForm(alternatives.at(first));
            const bool backward = CheckGroupAnswer(answers, keys, slot + 1) == ResultMark::Right;
            if (!answers.at(lead).isEmpty() && !answers.at(lead + 1).isEmpty() && (!forward || !backward))
                findings.append({slot, QStringLiteral("the group's answers %1 and %2 overlap: a pupil who gives both "
                                                      "has the second marked wrong")
                                           .arg(quoted(alternatives.at(first)), quoted(alternatives.at(second)))});
        }
    }
}

} // namespace

// Splitting on spaces while skipping empty parts trims both ends and collapses runs: "  a   b "
// becomes "a b".
QString typedForm(const QString &key)
{
    return key.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

QList<Finding> replay(const QStringList &keys, const QStringList &kinds)
{
    QList<Finding> findings;
    // Only as many slots as the shorter of keys and kinds are replayed.
    for (int i = 0; i < keys.size() && i < kinds.size(); ++i) {
        const QString &kind = kinds.at(i);
        if (isGroupKind(kind)) {
            if (keys.at(i) != continuationKey)
                replayGroup(findings, keys, i);
        } else if (CheckAnswer(keys.at(i), keys.at(i), kind) != ResultMark::None) {
            replayPlain(findings, i + 1, keys.at(i), kind);
        }
    }
    return findings;
}

} // namespace KeyReplay
