#pragma once

#include <QString>
#include <QStringList>

// What the progress churn writes, generation by generation, so that a test
// that killed it can tell from the files which generation each row came from.
//
// Generation g saves the answers of one paper (the papers take turns), marks
// its second attempt, and every seventh generation also marks its first
// attempt, which appends g's score to the trend record. Every paper's first
// attempt is marked once in a round of seven generations a paper; the last
// generation of a round then erases every result, and the next round starts
// afresh.
namespace ChurnSchedule {

constexpr int Subject = 1;

inline int paperOf(qint64 g, int paperCount)
{
    return int(g % paperCount) + 1;
}

inline qint64 roundLength(int paperCount)
{
    return 7 * qint64(paperCount);
}

// Seven and the paper count have no common divisor, so the papers marked in
// a round are all different.
inline bool marksFirstAttempt(qint64 g, int paperCount)
{
    return g % 7 == 0 && paperCount % 7 != 0;
}

inline bool erasesAfter(qint64 g, int paperCount)
{
    return (g + 1) % roundLength(paperCount) == 0;
}

// Long enough that a rewrite takes a while, and holding every character the
// escaping has to carry.
inline QStringList answers(qint64 g, int slotCount)
{
    QStringList texts;
    for (int slot = 1; slot <= slotCount; ++slot)
        texts.append(QStringLiteral("%1 > #%2# \r\n caf\u00e9 \u20ac \U0001F600 \\ ").arg(g).arg(slot)
                     + QString(400, QChar(u'a' + slot)));
    return texts;
}

inline QStringList results(qint64 g, int slotCount)
{
    QStringList texts;
    for (int slot = 1; slot <= slotCount; ++slot)
        texts.append(QStringLiteral("r%1.%2").arg(g).arg(slot));
    return texts;
}

// A percentage as marking writes it (0 to 100, at most one decimal), told
// apart from the scores of the generations around it.
inline QString score(qint64 g)
{
    const qint64 tenths = g % 1001;
    return QString::number(tenths / 10) + (tenths % 10 == 0 ? QString() : u'.' + QString::number(tenths % 10));
}

inline QString timeTaken(qint64 g)
{
    return QStringLiteral("0:%1:%2").arg(g / 60 % 60).arg(g % 60);
}

inline QString date(qint64 g)
{
    return QStringLiteral("day %1").arg(g);
}

} // namespace ChurnSchedule
