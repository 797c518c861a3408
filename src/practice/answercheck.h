#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Judging the pupil's typed answers against a paper's answer key. Slots are
// numbered from 1 as the pupil sees them; the tables are 0-based lists.

// The judgement of one slot. The texts are the characters the results files
// hold: "ü" (0xFC, right, drawn as a tick) and "û" (0xFB, wrong, a cross).
// None is a slot of a kind the checks do not know: no marks, no mark shown.
enum class ResultMark { None, Right, Wrong };

QString resultMarkText(ResultMark mark);
ResultMark resultMarkFromText(QStringView text);

// Kind "G" and "M" slots form groups of interchangeable answers.
bool isGroupKind(const QString &kind);

// A number as a kind "N" answer or key is written: optional spaces around an
// optional sign, digits and at most one "." with digits on at least one side.
// The whole part may group its thousands with commas, as a pupil writes
// "240,000" or "-1,234.5"; a badly grouped one ("1,70", "12,34,567") is no
// number. The decimal point is "." whatever the locale.
std::optional<double> parseAnswerNumber(QStringView text);

// The same number written plainly, without outer spaces or thousands commas
// ("-1234.5" for " -1,234.5 "); nothing for a text not written as one.
std::optional<QString> plainAnswerNumber(QStringView text);

// One slot of a plain kind ("N", "Q", "T", "L", "R", "F", "X").
ResultMark CheckAnswer(const QString &answer, const QString &key, const QString &kind);

// One slot of a group. A lead slot's key lists the alternatives, each after a
// ';' (";apple;pear;plum"); the slots after it whose key is a single space
// share them, and an alternative given in an earlier slot of the group cannot
// be given again.
ResultMark CheckGroupAnswer(const QStringList &answers, const QStringList &keys, int slot);

// The alternative shown as the expected answer beside a group slot. The
// group's wrong slots, in slot order, are handed the alternatives in key order
// that no slot of the group gave correctly, each text once; a right slot, and
// a wrong one left over when they run out, gets the empty text. A
// continuation slot belongs to the group of its lead, as when judging.
QString GroupModelAnswer(const QStringList &answers, const QStringList &keys, int slot);

// The expected answer shown beside a wrong slot after a second attempt: the
// group's handed-out alternative for kinds "G" and "M", the key itself for
// any other kind.
QString ModelAnswer(const QStringList &answers, const QStringList &keys, const QString &kind, int slot);
