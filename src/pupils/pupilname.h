#pragma once

#include <QString>

// The rules a pupil's name follows, so that a name can be shown, typed,
// sorted and, where the file system allows, used as the name of the pupil's
// folder.
//
// A name is letters of any script, with their marks, digits, and inside the
// name single spaces, hyphens, apostrophes and full stops ("Anne-Marie",
// "O'Brien", "J. Smith"); it begins with a letter or a digit, so it is never
// "..", a hidden name or one a command would take for an option. It holds 1
// to 40 characters as a reader counts them (a letter with its accents is
// one). Two names are the same when they differ only in letter case or in
// how their accents are encoded.
namespace PupilName {

inline constexpr int MaxLength = 40;

// What was typed, made into the name it stands for: spaces at either end
// dropped, runs of spaces inside made one, accents composed (NFC).
QString normalised(const QString &typed);

// Why the (normalised) name is not a pupil's name, as a sentence to show;
// empty when it is one.
QString fault(const QString &name);

// Whether two names are the same pupil's.
bool same(const QString &a, const QString &b);

// Characters of the name as a reader counts them.
int length(const QString &name);

// A name made from an account's name or full name ("jsmith", "Jamie
// Smith,,,", "j_smith"): what is not allowed in a name becomes a space. Falls
// back to "Pupil" when nothing is left.
QString fromAccount(const QString &accountName);

} // namespace PupilName
