#pragma once

#include <QChar>
#include <QString>

#include <optional>

// What a pupil can type into an answer box on a UK keyboard without special
// knowledge: the printable ASCII characters, which are all on the keys, and
// the three further characters the keys show, £ (Shift+3), ¬ (Shift+`) and
// € (AltGr+4). A key needing anything else (a curly quote, a dash other than
// "-", a no-break space, an ellipsis, an accented letter) could never be
// typed, so the pupil would be marked wrong with the right answer.
namespace UkKeyboard {

bool canType(QChar c);

// Nothing when every character of text can be typed; otherwise what stands
// in the way: the first character that cannot, and what to write instead
// where a look-alike can be typed ("\"’\" (U+2019); write ' instead").
std::optional<QString> untypeable(const QString &text);

} // namespace UkKeyboard
