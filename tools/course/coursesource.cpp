/*
 * Reads a course source folder into a CourseSource: course.txt names the course, its subjects,
 * their folders and topics, and each subject folder holds numbered paper files. Every step reports
 * problems through one Errors object instead of stopping at the first, and each step compares the
 * error count before and after to decide whether to return a result. CourseSource::read parses
 * course.txt with readEntries, then readPapers reads each paper through readPaper, which cuts it
 * into pages for readPage. readPage in turn uses readItem, readImage and splitPassage. After that,
 * checkRepeatedQuestions compares the questions across a subject's papers.
 */
#include "coursesource.h"

#include "course/codepage.h"
#include "figurecheck.h"
#include "keyexpression.h"
#include "practice/answercheck.h"
#include "ukkeyboard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <numeric>

namespace {

// The exact line that opens a page. Any other line starting with "===" is reported, but it still
// starts a page, so the lines after it are not misread.
const QString pageSeparator = QStringLiteral("=== page");

// One `key: value` line of a source file, with the lines that continue it.
struct Entry
{
    // The 1-based line of the key (or separator) line; continuation lines do not change it.
    int line = 0;
    QString key; // empty for a page separator
    // The text after the colon, trimmed, with continuation lines joined by a space or, after an
    // empty line under a paragraph key, by "\n\n".
    QString value;
};

// Collects "file:line: message" texts.
class Errors
{
public:
    // Does not own the list; it appends to the caller's list, which must outlive it. Callers use
    // count() before and after a step to tell whether that step added errors.
    explicit Errors(QStringList *list)
        : m_list(list)
    {
    }

    // Prefixes the place's text and ": " to the message.
    void add(const SourcePlace &place, const QString &message) { m_list->append(place.toString() + u": " + message); }
    qsizetype count() const { return m_list->size(); }

private:
    QStringList *m_list;
};

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// The file's lines as UTF-8 text; tabs count as spaces.
std::optional<QStringList> readSourceLines(const QString &path, Errors &errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors.add({path, 0}, QStringLiteral("cannot be read: ") + file.errorString());
        return std::nullopt;
    }
    // The whole file is decoded in one call, so hasError() covers every byte; any invalid UTF-8
    // sequence rejects the file.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        errors.add({path, 0}, QStringLiteral("is not UTF-8 text"));
        return std::nullopt;
    }
    // A leading byte order mark, if the decoder kept it, is dropped so it cannot stick to the
    // first key.
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    // Done before splitting, so a tab inside a value also becomes a plain space; for example, a
    // tab beside a space in an answer then counts as two spaces.
    text.replace(u'\t', u' ');
    QStringList lines = text.split(u'\n');
    // Removing a trailing carriage return makes CRLF files read like LF files. A final newline
    // leaves one empty last line, which readEntries skips.
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

// Splits lines into entries. A line "key: value" with a known key starts an
// entry; any other text continues the entry before it, joined with a space, or
// after an empty line with a paragraph break where paragraphs are allowed.
//
// A line starting with "#" is a comment, so inside a value it would drop its
// text without a word: such a line is an error where the value goes on after
// it, and right under a line of a running text (an instruction, a question, a
// passage), where it reads as the text's next line.
QList<Entry> readEntries(const QStringList &lines, const QString &path, const QStringList &knownKeys,
                         const QStringList &paragraphKeys, bool pages, Errors &errors)
{
    // A key is lowercase ASCII letters followed directly by a colon at the start of the trimmed
    // line. "Kind: N" or "kind : N" do not match, so they are read as continuation text.
    static const QRegularExpression keyLine(QStringLiteral("^([a-z]+):(.*)$"));
    QList<Entry> entries;
    // Points into entries. Every append to entries is followed by setting open again (to the new
    // last entry or to nullptr), because an append may move the stored entries.
    Entry *open = nullptr;
    // Set by an empty line inside a paragraph-key value; the next continuation line is then joined
    // with "\n\n" instead of a space.
    bool paragraphBreak = false;
    bool underText = false; // the line before was a line of the open entry's value
    // Holds the 1-based line of the first comment since the open value's last text line, or 0 if
    // there is none. It is reported only if a continuation line follows, and a new key line clears
    // it. So "kind: N", "# note", "marks: 2" is accepted.
    int commentInside = 0;  // a comment line since the open entry's last line
    const auto commentInValue = [&](int line) {
        errors.add({path, line}, QStringLiteral("a line starting with \"#\" inside the %1 would be dropped as a "
                                                "comment; join it to the line before, or move the comment out of the %1")
                                     .arg(open->key));
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString text = lines.at(i).trimmed();
        const SourcePlace place{path, i + 1};
        // A comment directly under a text line of an instruction, question or passage is an error
        // at once. Otherwise only the first such comment is remembered, to be reported if the
        // value goes on after it.
        if (text.startsWith(u'#')) {
            if (open && underText && paragraphKeys.contains(open->key))
                commentInValue(i + 1);
            else if (open && !commentInside)
                commentInside = i + 1;
            underText = false;
            continue;
        }
        // For keys without paragraphs, an empty line is just skipped, and the next text still
        // joins the value with a space.
        if (text.isEmpty()) {
            paragraphBreak = open && paragraphKeys.contains(open->key);
            underText = false;
            continue;
        }
        // pages is false for course.txt, where "===" lines are plain text. A separator is stored
        // with an empty key, and clearing open means text right after it belongs to no key.
        if (pages && text.startsWith(QStringLiteral("==="))) {
            if (text != pageSeparator)
                errors.add(place, QStringLiteral("a page starts with the line \"%1\"").arg(pageSeparator));
            entries.append({i + 1, QString(), QString()});
            open = nullptr;
            commentInside = 0;
            underText = false;
            continue;
        }
        const QRegularExpressionMatch match = keyLine.match(text);
        if (match.hasMatch()) {
            commentInside = 0;
            // An unknown key is reported together with the list of known keys, and no entry is
            // made for it.
            if (knownKeys.contains(match.captured(1))) {
                entries.append({i + 1, match.captured(1), match.captured(2).trimmed()});
                open = &entries.last();
                paragraphBreak = false;
                underText = true;
                continue;
            }
            errors.add(place, QStringLiteral("unknown key %1 (known: %2)")
                                  .arg(quoted(match.captured(1) + u':'), knownKeys.join(QStringLiteral(", "))));
            underText = false;
            continue;
        }
        // Text before the first key, or right after a page separator.
        if (!open) {
            errors.add(place, QStringLiteral("text that belongs to no key: %1").arg(quoted(text)));
            continue;
        }
        // The deferred comment is reported at the comment's own line, now that the value is known
        // to continue past it.
        if (commentInside) {
            commentInValue(commentInside);
            commentInside = 0;
        }
        // For a key whose value starts on the next line (an empty "question:"), the first
        // continuation adds no leading separator.
        if (!open->value.isEmpty())
            open->value += paragraphBreak ? QStringLiteral("\n\n") : QStringLiteral(" ");
        open->value += text;
        paragraphBreak = false;
        underText = true;
    }
    return entries;
}

// Text that a table or the descriptor stores as a field.
bool checkFieldText(const QString &text, const SourcePlace &place, const QString &what, Errors &errors)
{
    // Only the first problem is reported. A control character below U+0020 is refused as well; for
    // example, a passage blank spanning an empty line carries "\n" and fails here.
    if (text.contains(u'>') || text.contains(u'#')) {
        errors.add(place, QStringLiteral("%1 %2 cannot contain \">\" or \"#\"").arg(what, quoted(text)));
        return false;
    }
    for (const QChar c : text) {
        if (!Cp1252::canEncode(c) || c.unicode() < 0x20) {
            errors.add(place, QStringLiteral("%1 %2 holds the character U+%3, which the course files cannot store")
                                  .arg(what, quoted(text))
                                  .arg(c.unicode(), 4, 16, QLatin1Char('0')));
            return false;
        }
    }
    return true;
}

// The checks run in order (empty, field characters, double space, number for kind N), and each
// returns at its first failure, so an answer gets at most one message.
bool checkAnswerText(const QString &answer, const QString &kind, const SourcePlace &place, Errors &errors)
{
    if (answer.isEmpty()) {
        errors.add(place, QStringLiteral("the answer is empty"));
        return false;
    }
    if (!checkFieldText(answer, place, QStringLiteral("the answer"), errors))
        return false;
    // Joining continuation lines never makes a double space, so one here comes from the source
    // line itself or from a tab turned into a space.
    if (answer.contains(QStringLiteral("  "))) {
        errors.add(place, QStringLiteral("the answer %1 has two spaces in a row; a pupil types one").arg(quoted(answer)));
        return false;
    }
    if (kind == u"N" && !parseAnswerNumber(answer)) {
        errors.add(place, QStringLiteral("the answer %1 of kind N is not a number such as 3.85, -12 or 240,000")
                              .arg(quoted(answer)));
        return false;
    }
    return true;
}

// The one-letter kinds for question and passage pages and for blank: lines. Group kinds are
// checked by isGroupKind, and Q is accepted here but needs options, which only a question page
// has.
bool isPlainKind(const QString &kind)
{
    static const QStringList plain = {QStringLiteral("N"), QStringLiteral("Q"), QStringLiteral("T"), QStringLiteral("L"),
                                      QStringLiteral("R"), QStringLiteral("F"), QStringLiteral("X")};
    return plain.contains(kind);
}

std::optional<int> parseMarks(const QString &text, const SourcePlace &place, Errors &errors)
{
    // toInt fails on empty or non-digit text; accepted values run from 1 to MaxMarks inclusive.
    bool ok = false;
    const int marks = text.toInt(&ok);
    if (!ok || marks < 1 || marks > CourseSource::MaxMarks) {
        errors.add(place, QStringLiteral("marks %1 is not a whole number from 1 to %2")
                              .arg(quoted(text))
                              .arg(CourseSource::MaxMarks));
        return std::nullopt;
    }
    return marks;
}

// "= 3.5 + 0.35" beside the answer 3.85: the sum must make the answer exactly.
void checkSum(const QString &answer, const QString &sum, const SourcePlace &place, Errors &errors)
{
    QString why;
    // Evaluates the sum to a Fraction and compares it with the answer's Fraction by exact
    // equality. A sum that cannot be worked out, an answer that is not a number, and a mismatch
    // each add one error.
    const std::optional<Fraction> value = KeyExpression::evaluate(sum, &why);
    if (!value) {
        errors.add(place, QStringLiteral("the sum %1 cannot be worked out: %2").arg(quoted(sum), why));
        return;
    }
    const std::optional<Fraction> key = KeyExpression::keyValue(answer);
    if (!key) {
        errors.add(place, QStringLiteral("the answer %1 is not a number, so it cannot match the sum %2")
                              .arg(quoted(answer), quoted(sum)));
        return;
    }
    if (*key != *value)
        errors.add(place, QStringLiteral("the sum %1 makes %2, not the answer %3")
                              .arg(quoted(sum), value->toString(), quoted(answer)));
}

// "(a)" for a page's first blank, as the page and the answer sheet letter it.
QString slotLetter(int index)
{
    // Index 0 gives "(a)" and 1 gives "(b)", counted across the whole page.
    return QStringLiteral("(%1)").arg(QChar(char16_t(u'a' + index)));
}

bool asksSimplestForm(const QString &text)
{
    // Case-insensitive whole-word match. "Write 6/8 in lowest terms" and "Simplify" match, but
    // "simplifies" does not.
    static const QRegularExpression asks(QStringLiteral("\\b(simplest|lowest)\\s+(form|terms)\\b|\\bsimplif(y|ied)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return asks.match(text).hasMatch();
}

// The simplest form of a key written as a fraction ("6/8"), a mixed number
// ("1 4/8") or a ratio ("6:8"); nothing when the key is in it already or is
// written otherwise. A fraction in lowest terms stays as it is, improper or
// not; a mixed number's fraction is proper.
std::optional<QString> simplerForm(const QString &key)
{
    // An optional minus sign, an optional whole part followed by one space, and up to nine digits
    // per number. This keeps whole × denominator + numerator well within qint64.
    static const QRegularExpression fraction(QStringLiteral("^(-?)(?:(\\d{1,9}) )?(\\d{1,9})/(\\d{1,9})$"));
    static const QRegularExpression ratio(QStringLiteral("^\\d{1,9}(:\\d{1,9})+$"));
    if (const QRegularExpressionMatch match = fraction.match(key); match.hasMatch()) {
        const bool mixed = match.hasCaptured(2);
        const qint64 whole = match.captured(2).toLongLong();
        const qint64 numerator = match.captured(3).toLongLong();
        const qint64 denominator = match.captured(4).toLongLong();
        // A zero denominator gets no suggested form.
        if (denominator == 0)
            return std::nullopt;
        // gcd(0, d) is d, so "0/5" gives divisor 5 and becomes "0" below.
        const qint64 divisor = std::gcd(numerator, denominator);
        // Lowest terms means divisor 1 and a denominator other than 1 (so "5/1" becomes "5"). A
        // mixed number also needs a nonzero numerator below its denominator. "7/4" counts as
        // simplest, but "1 5/4" becomes "2 1/4".
        const bool simplest = divisor == 1 && denominator != 1 && (!mixed || (numerator != 0 && numerator < denominator));
        if (simplest)
            return std::nullopt;
        // The whole part is folded into an improper numerator. The divisor divides both numerator
        // and denominator, so it divides the sum too: "1 4/8" gives top (8 + 4) / 4 = 3 and bottom
        // 2.
        qint64 top = (whole * denominator + numerator) / divisor;
        const qint64 bottom = denominator / divisor;
        // The captured sign is kept, so "-6/8" becomes "-3/4".
        QString form = match.captured(1);
        // A denominator of 1 yields a whole number: "4/2" gives "2", and "2 3/3" gives (6 + 3) / 3
        // = "3".
        if (bottom == 1)
            return form + QString::number(top);
        // Only a mixed input is turned back into a mixed number, so "1 4/8" becomes "1 1/2" while
        // "10/4" stays improper as "5/2".
        if (mixed && top >= bottom) {
            form += QString::number(top / bottom) + u' ';
            top %= bottom;
        }
        return form + QStringLiteral("%1/%2").arg(top).arg(bottom);
    }
    // Two or more parts of digits only. The gcd runs over all parts starting from 0, so "6:8:10"
    // gives 2 and "3:4:5". A divisor of 1, or 0 for all-zero parts, means there is nothing simpler
    // to offer.
    if (ratio.match(key).hasMatch()) {
        QList<qint64> parts;
        qint64 divisor = 0;
        for (const QString &part : key.split(u':')) {
            parts.append(part.toLongLong());
            divisor = std::gcd(divisor, parts.constLast());
        }
        if (divisor <= 1)
            return std::nullopt;
        QStringList reduced;
        for (const qint64 part : std::as_const(parts))
            reduced.append(QString::number(part / divisor));
        return reduced.join(u':');
    }
    return std::nullopt;
}

// What a pupil must type into the slots: every character on a UK keyboard,
// and a fraction or ratio in its simplest form where the slot's question or
// the page's instruction asks for that.
void checkSlotKeys(const SourcePlace &place, const QString &slotNames, const QStringList &answers, const QString &question,
                   const QString &instruction, Errors &errors)
{
    // The question is checked before the instruction, and the message names the first that asks.
    // With neither, only the keyboard check runs.
    const QString asker = asksSimplestForm(question) ? QStringLiteral("the question")
                          : asksSimplestForm(instruction) ? QStringLiteral("the instruction")
                                                          : QString();
    for (const QString &answer : answers) {
        if (const std::optional<QString> why = UkKeyboard::untypeable(answer))
            errors.add(place, QStringLiteral("%1: the answer %2 holds %3").arg(slotNames, quoted(answer), *why));
        if (asker.isEmpty())
            continue;
        if (const std::optional<QString> simpler = simplerForm(answer))
            errors.add(place, QStringLiteral("%1: the answer %2 is not in its simplest form, %3, which %4 asks for")
                                  .arg(slotNames, quoted(answer), quoted(*simpler), asker));
    }
}

void checkPageKeys(const SourcePage &page, Errors &errors)
{
    switch (page.layout) {
    case SourcePage::Layout::Question:
        // A kind Q answer is an option's number, not typed text, so its keys are not checked.
        if (page.kind != u"Q")
            checkSlotKeys(page.keyPlace, QStringLiteral("slot (a)"), {page.answer}, page.question, page.instruction, errors);
        break;
    case SourcePage::Layout::Passage:
        // Passage blanks have no question of their own, so only the page's instruction can ask for
        // the simplest form.
        for (int i = 0; i < page.passageBlanks.size(); ++i)
            checkSlotKeys(page.keyPlace, u"slot " + slotLetter(i), {page.passageBlanks.at(i)}, QString(),
                          page.instruction, errors);
        break;
    case SourcePage::Layout::Items: {
        // The slot counter runs across items in the same order as answerSlots: a blank followed by
        // a group of three is "slot (a)" then "slots (b) to (d)".
        int slot = 0;
        for (const SourceItem &item : page.items) {
            const QString slotNames = item.count == 1 ? u"slot " + slotLetter(slot)
                                                  : QStringLiteral("slots %1 to %2")
                                                        .arg(slotLetter(slot), slotLetter(slot + item.count - 1));
            checkSlotKeys(item.place, slotNames, item.answers, item.question, page.instruction, errors);
            slot += item.count;
        }
        break;
    }
    }
}

std::optional<SourceItem> readItem(const Entry &entry, const QString &path, Errors &errors)
{
    SourceItem item;
    item.place = {path, entry.line};
    item.group = entry.key == u"group";
    // Parts are split on "|" and trimmed. After the part count is confirmed, the checks keep
    // going, so all of an item's problems are reported together; any of them makes the item yield
    // nothing.
    QStringList parts = entry.value.split(u'|');
    for (QString &part : parts)
        part = part.trimmed();
    const qsizetype errorsBefore = errors.count();
    if (item.group) {
        if (parts.size() != 5) {
            errors.add(item.place, QStringLiteral("a group: line has five parts: question | answer;answer;... | "
                                                  "kind | marks | number of blanks"));
            return std::nullopt;
        }
        item.kind = parts.at(2);
        // A wrong group kind does not stop the answers being checked, with the kind as written.
        if (!isGroupKind(item.kind))
            errors.add(item.place, QStringLiteral("a group's kind is G or M, not %1").arg(quoted(item.kind)));
        item.answers = parts.at(1).split(u';');
        QSet<QString> seen;
        // Duplicates are found case-insensitively: "cat;Cat" reports "Cat" as listed twice. An
        // answer that fails its own checks is not added to the seen set.
        for (QString &answer : item.answers) {
            answer = answer.trimmed();
            if (!checkAnswerText(answer, item.kind, item.place, errors))
                continue;
            if (seen.contains(answer.toLower()))
                errors.add(item.place, QStringLiteral("the answer %1 is listed twice").arg(quoted(answer)));
            seen.insert(answer.toLower());
        }
        bool ok = false;
        // Each blank needs an answer, so a count of 3 with "a;b" is refused. More answers than
        // blanks is accepted.
        item.count = parts.at(4).toInt(&ok);
        if (!ok || item.count < 1 || item.count > CourseSource::MaxSlotsPerPage)
            errors.add(item.place, QStringLiteral("the number of blanks %1 is not a whole number from 1 to %2")
                                       .arg(quoted(parts.at(4)))
                                       .arg(CourseSource::MaxSlotsPerPage));
        else if (item.count > item.answers.size())
            errors.add(item.place, QStringLiteral("%1 blanks need at least %1 answers; the group lists %2")
                                       .arg(item.count)
                                       .arg(item.answers.size()));
    } else {
        if (parts.size() != 4 && parts.size() != 5) {
            errors.add(item.place, QStringLiteral("a blank: line has four parts, and an optional fifth: "
                                                  "question | answer | kind | marks | = sum"));
            return std::nullopt;
        }
        item.kind = parts.at(2);
        item.answers = {parts.at(1)};
        // An unknown kind or Q is reported, and the answer is then not checked. The sum is checked
        // only when the answer passes and a fifth part exists.
        if (!isPlainKind(item.kind) || item.kind == u"Q")
            errors.add(item.place, QStringLiteral("a blank's kind is one of N, T, L, R, F, X, not %1; "
                                                  "groups use group: lines and kind Q needs options")
                                       .arg(quoted(item.kind)));
        else if (checkAnswerText(parts.at(1), item.kind, item.place, errors) && parts.size() == 5) {
            if (!parts.at(4).startsWith(u'='))
                errors.add(item.place, QStringLiteral("the fifth part of a blank: line is a sum starting with \"=\""));
            else
                checkSum(parts.at(1), parts.at(4).mid(1).trimmed(), item.place, errors);
        }
    }
    // Both line types have at least four parts here, so the question and the marks are always at
    // parts 0 and 3.
    item.question = parts.at(0);
    if (item.question.isEmpty())
        errors.add(item.place, QStringLiteral("the question is empty"));
    if (const std::optional<int> marks = parseMarks(parts.at(3), item.place, errors))
        item.marks = *marks;
    if (errors.count() != errorsBefore)
        return std::nullopt;
    return item;
}

// "there [was] a mouse" becomes the pieces "there ", " a mouse" around the blank "was".
bool splitPassage(SourcePage &page, const QString &passage, const SourcePlace &place, Errors &errors)
{
    QString piece;
    qsizetype at = 0;
    // Each pass finds the next "[" and "]" from at. In "there [was] a mouse", "[" is at 6 and "]"
    // is at 10, giving the piece "there " and the blank "was"; the rest becomes the final piece "
    // a mouse". There is always one more piece than blanks.
    while (at < passage.size()) {
        const qsizetype open = passage.indexOf(u'[', at);
        const qsizetype close = passage.indexOf(u']', at);
        if (open < 0 && close < 0) {
            piece += passage.mid(at);
            break;
        }
        // A "]" with no "[" before it, or one that comes before the next "[".
        if (open < 0 || (close >= 0 && close < open)) {
            errors.add(place, QStringLiteral("a \"]\" in the passage has no \"[\" before it"));
            return false;
        }
        const qsizetype end = passage.indexOf(u']', open);
        const qsizetype nested = passage.indexOf(u'[', open + 1);
        // A "[" with no later "]", or a second "[" before the closing one.
        if (end < 0 || (nested >= 0 && nested < end)) {
            errors.add(place, QStringLiteral("a \"[\" in the passage is not closed by \"]\""));
            return false;
        }
        page.passagePieces.append(piece + passage.mid(at, open - at));
        // The blank is trimmed, so "[ was ]" gives "was", and "[]" leaves an empty blank that the
        // check below refuses.
        page.passageBlanks.append(passage.mid(open + 1, end - open - 1).trimmed());
        piece.clear();
        at = end + 1;
    }
    page.passagePieces.append(piece);
    if (page.passageBlanks.isEmpty()) {
        errors.add(place, QStringLiteral("the passage has no blanks; put each answer in square brackets"));
        return false;
    }
    bool sound = true;
    for (const QString &blank : std::as_const(page.passageBlanks))
        sound = checkAnswerText(blank, page.kind, place, errors) && sound;
    return sound;
}

std::optional<SourceImage> readImage(const Entry &entry, const QString &path, const QDir &folder, Errors &errors)
{
    // The file name is taken relative to the paper's folder. The type is judged from the name
    // before the bytes are read, and the bytes are kept on the image for the drawability check and
    // for checkRepeatedQuestions.
    SourceImage image;
    image.place = {path, entry.line};
    image.fileName = entry.value;
    image.mimeType = FigureCheck::mimeTypeForFileName(image.fileName);
    if (image.mimeType.isEmpty()) {
        errors.add(image.place, QStringLiteral("%1 is not an SVG, PNG, GIF or JPEG file").arg(quoted(image.fileName)));
        return std::nullopt;
    }
    QFile file(folder.filePath(image.fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        errors.add(image.place, QStringLiteral("the picture %1 cannot be read: %2").arg(quoted(file.fileName()), file.errorString()));
        return std::nullopt;
    }
    image.bytes = file.readAll();
    QString why;
    if (!FigureCheck::isDrawable(image.bytes, image.mimeType, &why)) {
        errors.add(image.place, QStringLiteral("the picture %1 cannot be shown: %2").arg(quoted(image.fileName), why));
        return std::nullopt;
    }
    return image;
}

std::optional<SourcePage> readPage(const QList<Entry> &entries, const SourcePlace &place, const QDir &folder,
                                   Errors &errors)
{
    SourcePage page;
    page.place = place;
    const qsizetype errorsBefore = errors.count();
    // Holds the keys other than blank, group, image and level, each at most once. A repeated key
    // is reported and its first line is kept.
    QHash<QString, Entry> single;
    for (const Entry &entry : entries) {
        const SourcePlace at{place.file, entry.line};
        if (entry.key == u"blank" || entry.key == u"group") {
            if (const std::optional<SourceItem> item = readItem(entry, place.file, errors))
                page.items.append(*item);
        } else if (entry.key == u"image") {
            if (const std::optional<SourceImage> image = readImage(entry, place.file, folder, errors))
                page.images.append(*image);
        } else if (entry.key == u"level") {
            // A level line is accepted only as the first entry of a paper, before its first
            // separator.
            errors.add(at, QStringLiteral("a paper's \"level:\" line stands before its first page"));
        } else if (single.contains(entry.key)) {
            errors.add(at, QStringLiteral("a second %1 line on this page").arg(quoted(entry.key + u':')));
        } else {
            single.insert(entry.key, entry);
        }
    }
    // A missing key reads as empty text, and its place falls back to the page separator's line.
    auto value = [&](const QString &key) { return single.value(key).value; };
    auto placeOf = [&](const QString &key) {
        return single.contains(key) ? SourcePlace{place.file, single.value(key).line} : place;
    };
    page.instruction = value(QStringLiteral("instruction"));
    // This is judged from the entries rather than from page.items, so a page whose item lines all
    // failed is still an items page.
    const bool hasItems = std::any_of(entries.cbegin(), entries.cend(),
                                      [](const Entry &e) { return e.key == u"blank" || e.key == u"group"; });
    const bool hasPassage = single.contains(QStringLiteral("passage"));
    page.textPlace = placeOf(hasPassage ? QStringLiteral("passage") : QStringLiteral("question"));
    page.keyPlace = placeOf(hasPassage ? QStringLiteral("passage") : QStringLiteral("answer"));
    // A question: or an answer: line alone makes a question page. Mixing layouts, or having none,
    // is reported and ends the page.
    const bool hasQuestion = single.contains(QStringLiteral("question")) || single.contains(QStringLiteral("answer"));
    if (int(hasItems) + int(hasPassage) + int(hasQuestion) != 1) {
        errors.add(place, QStringLiteral("a page has either question: and answer:, or a passage:, "
                                         "or blank: and group: lines"));
        return std::nullopt;
    }
    page.layout = hasItems ? SourcePage::Layout::Items
                           : (hasPassage ? SourcePage::Layout::Passage : SourcePage::Layout::Question);

    // Items pages take kind and marks from each line and must not have them page-wide; other pages
    // must have both.
    const QStringList pageWide = {QStringLiteral("kind"), QStringLiteral("marks")};
    if (page.layout == SourcePage::Layout::Items) {
        for (const QString &key : pageWide + QStringList{QStringLiteral("options")}) {
            if (single.contains(key))
                errors.add(placeOf(key), QStringLiteral("%1 does not belong on a page of blank: and group: lines; "
                                                        "each line gives its own kind and marks")
                                             .arg(quoted(key + u':')));
        }
    } else {
        for (const QString &key : pageWide) {
            if (!single.contains(key))
                errors.add(place, QStringLiteral("the page has no %1 line").arg(quoted(key + u':')));
        }
        page.kind = value(QStringLiteral("kind"));
        // The kind is checked only when present; a missing kind line has already been reported.
        if (single.contains(QStringLiteral("kind")) && !isPlainKind(page.kind))
            errors.add(placeOf(QStringLiteral("kind")),
                       QStringLiteral("the kind is one of N, Q, T, L, R, F, X, not %1").arg(quoted(page.kind)));
        if (single.contains(QStringLiteral("marks"))) {
            if (const std::optional<int> marks = parseMarks(value(QStringLiteral("marks")), placeOf(QStringLiteral("marks")), errors))
                page.marks = *marks;
        }
    }

    if (page.layout == SourcePage::Layout::Passage) {
        if (page.kind == u"Q")
            errors.add(placeOf(QStringLiteral("kind")), QStringLiteral("a passage's blanks cannot be of kind Q"));
        if (single.contains(QStringLiteral("options")))
            errors.add(placeOf(QStringLiteral("options")), QStringLiteral("a passage page has no \"options:\" line"));
        // The passage is split only when the page has no error so far, so its bracket and blank
        // messages appear once the page's other lines are right.
        if (errors.count() == errorsBefore)
            splitPassage(page, value(QStringLiteral("passage")), placeOf(QStringLiteral("passage")), errors);
    } else if (page.layout == SourcePage::Layout::Question) {
        page.question = value(QStringLiteral("question"));
        page.answer = value(QStringLiteral("answer"));
        if (page.question.isEmpty())
            errors.add(placeOf(QStringLiteral("question")), QStringLiteral("the question is empty"));
        if (!single.contains(QStringLiteral("answer")))
            errors.add(place, QStringLiteral("the page has no \"answer:\" line"));
        if (single.contains(QStringLiteral("options"))) {
            // Options are split on "|" and trimmed; an empty option is refused below for kind Q.
            page.options = value(QStringLiteral("options")).split(u'|');
            for (QString &option : page.options)
                option = option.trimmed();
        }
        const SourcePlace answerPlace = placeOf(QStringLiteral("answer"));
        if (page.kind == u"Q") {
            bool ok = false;
            // The answer is the 1-based number of an option: with options "3|4|5", the answer "2"
            // means "4".
            const int chosen = page.answer.toInt(&ok);
            if (page.options.size() < 2 || page.options.size() > CourseSource::MaxOptions
                || page.options.contains(QString()))
                errors.add(placeOf(QStringLiteral("options")),
                           QStringLiteral("kind Q needs an \"options:\" line of 2 to %1 options separated by \"|\"")
                               .arg(CourseSource::MaxOptions));
            else if (!ok || chosen < 1 || chosen > page.options.size())
                errors.add(answerPlace, QStringLiteral("the answer %1 is not the number of one of the %2 options")
                                            .arg(quoted(page.answer))
                                            .arg(page.options.size()));
        } else if (!page.options.isEmpty()) {
            errors.add(placeOf(QStringLiteral("options")), QStringLiteral("only pages of kind Q have options"));
        } else if (single.contains(QStringLiteral("answer"))) {
            // A missing answer line has already been reported at the page's place, so only a
            // present answer is checked.
            checkAnswerText(page.answer, page.kind, answerPlace, errors);
        }
    }

    // The key checks need a fully parsed page, so they run only while the page has no errors.
    if (errors.count() == errorsBefore)
        checkPageKeys(page, errors);
    const int slotCount = int(page.answerSlots().size());
    // A group of n blanks counts as n slots toward the limit.
    if (errors.count() == errorsBefore && slotCount > CourseSource::MaxSlotsPerPage)
        errors.add(place, QStringLiteral("the page has %1 blanks; at most %2 fit the answer sheet")
                              .arg(slotCount)
                              .arg(CourseSource::MaxSlotsPerPage));
    // Any error on the page drops it, but readPaper goes on with the later pages.
    if (errors.count() != errorsBefore)
        return std::nullopt;
    return page;
}

std::optional<SourcePaper> readPaper(const QString &path, Errors &errors)
{
    const std::optional<QStringList> lines = readSourceLines(path, errors);
    if (!lines)
        return std::nullopt;
    static const QStringList keys = {QStringLiteral("kind"),   QStringLiteral("marks"),   QStringLiteral("instruction"),
                                     QStringLiteral("question"), QStringLiteral("options"), QStringLiteral("answer"),
                                     QStringLiteral("passage"), QStringLiteral("blank"),   QStringLiteral("group"),
                                     QStringLiteral("image"),   QStringLiteral("level")};
    static const QStringList paragraphKeys = {QStringLiteral("instruction"), QStringLiteral("question"),
                                              QStringLiteral("passage")};
    const qsizetype errorsBefore = errors.count();
    // Only instruction, question and passage values may hold paragraphs.
    const QList<Entry> entries = readEntries(*lines, path, keys, paragraphKeys, true, errors);

    SourcePaper paper;
    paper.place = {path, 0};
    const QDir folder = QFileInfo(path).dir();
    // The level is optional, and only as the first entry. A bad level ends the paper at once. When
    // it is absent, level stays 0 for checkLevel to report.
    qsizetype at = 0;
    // The paper's own lines stand before its first page: only its level.
    if (!entries.isEmpty() && entries.first().key == u"level") {
        const Entry &level = entries.first();
        bool ok = false;
        paper.level = level.value.toInt(&ok);
        if (!ok || paper.level < 1 || paper.level > SourcePaper::MaxLevel) {
            errors.add({path, level.line}, QStringLiteral("the level %1 is not a whole number from 1 to %2")
                                               .arg(quoted(level.value))
                                               .arg(SourcePaper::MaxLevel));
            return std::nullopt;
        }
        paper.levelPlace = {path, level.line};
        at = 1;
    }
    // After the level, the next entry must be a separator. A file with only a level line has no
    // pages and is reported below.
    if (at < entries.size() && !entries.at(at).key.isEmpty()) {
        errors.add({path, entries.at(at).line},
                   QStringLiteral("expected \"%1\" before the first key other than \"level:\"").arg(pageSeparator));
        return std::nullopt;
    }
    while (at < entries.size()) {
        // A page runs from one separator to the next. readPage gets the entries in between and the
        // separator's line as the page's place.
        const SourcePlace place{path, entries.at(at).line};
        qsizetype end = at + 1;
        while (end < entries.size() && !entries.at(end).key.isEmpty())
            ++end;
        if (const std::optional<SourcePage> page = readPage(entries.mid(at + 1, end - at - 1), place, folder, errors))
            paper.pages.append(*page);
        at = end;
    }
    // Any error in the paper, including from its pages, means no paper is returned. "No pages" is
    // only reported for an otherwise clean file.
    if (errors.count() != errorsBefore)
        return std::nullopt;
    if (paper.pages.isEmpty()) {
        errors.add(paper.place, QStringLiteral("the paper has no pages"));
        return std::nullopt;
    }
    if (paper.slotCount() > CourseSource::MaxSlotsPerPaper) {
        errors.add(paper.place, QStringLiteral("the paper has %1 blanks; at most %2 fit a paper")
                                    .arg(paper.slotCount())
                                    .arg(CourseSource::MaxSlotsPerPaper));
        return std::nullopt;
    }
    return paper;
}

QString paperFileName(int paperIndex)
{
    // Padded to two digits: 1 gives "paper01.txt", while 100 gives "paper100.txt".
    return QStringLiteral("paper%1.txt").arg(paperIndex, 2, 10, QLatin1Char('0'));
}

// Within a topic paper 1 is the easiest and paper 5 the hardest: paper k
// states the level k.
void checkLevel(const SourcePaper &paper, const SourceSubject &subject, int paperIndex, Errors &errors)
{
    // Paper indexes are 1-based and run across the subject's topics. If PapersPerTopic were 5,
    // paper 7 would be paper 2 of the second topic.
    const int inTopic = (paperIndex - 1) % CourseSource::PapersPerTopic + 1;
    const QString topic = quoted(subject.topics.value((paperIndex - 1) / CourseSource::PapersPerTopic));
    // A level of 0 means the paper has no level line.
    if (paper.level == 0)
        errors.add(paper.place, QStringLiteral("the paper states no level; as paper %1 of the topic %2 it must start "
                                               "with the line \"level: %1\" (a topic's papers rise from level 1 to %3)")
                                    .arg(inTopic)
                                    .arg(topic)
                                    .arg(SourcePaper::MaxLevel));
    else if (paper.level != inTopic)
        errors.add(paper.levelPlace, QStringLiteral("the level is %1, but paper %2 of the topic %3 has the level %2 "
                                                    "(a topic's papers rise from level 1 to %4)")
                                         .arg(paper.level)
                                         .arg(inTopic)
                                         .arg(topic)
                                         .arg(SourcePaper::MaxLevel));
}

void readPapers(SourceSubject &subject, Errors &errors)
{
    const QDir folder(subject.folder);
    // A subject expects exactly topics × PapersPerTopic files, numbered from 01. A missing or
    // failing paper leaves subject.papers short, but the error it adds makes CourseSource::read
    // return nothing.
    const int paperCount = int(subject.topics.size()) * CourseSource::PapersPerTopic;
    for (int index = 1; index <= paperCount; ++index) {
        const QString path = folder.filePath(paperFileName(index));
        if (!QFileInfo::exists(path)) {
            errors.add({path, 0}, QStringLiteral("missing: the %1 topics of %2 need papers 01 to %3")
                                      .arg(subject.topics.size())
                                      .arg(subject.name)
                                      .arg(paperCount, 2, 10, QLatin1Char('0')));
            continue;
        }
        const std::optional<SourcePaper> paper = readPaper(path, errors);
        if (!paper)
            continue;
        // Levels are checked only for papers that read without errors.
        checkLevel(*paper, subject, index, errors);
        subject.papers.append(*paper);
    }
    static const QRegularExpression paperName(QStringLiteral("^paper(\\d+)\\.txt$"));
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = paperName.match(name);
        // Reports numbered files past the expected count, and names not in the padded form, such
        // as "paper1.txt" or "paper001.txt".
        if (match.hasMatch() && (match.captured(1).toInt() > paperCount || name != paperFileName(match.captured(1).toInt())))
            errors.add({folder.filePath(name), 0},
                       QStringLiteral("is not one of the papers 01 to %1 of the subject's %2 topics")
                           .arg(paperCount, 2, 10, QLatin1Char('0'))
                           .arg(subject.topics.size()));
    }
}

// A question as the pupil reads it, for finding it again: letter case,
// spacing and the braces of stacked fractions aside.
QString comparable(const QString &text)
{
    // Braces are removed, whitespace is collapsed and letters are lowercased, so "Name  Shape A"
    // and "name shape a" compare equal.
    QString plain = text;
    plain.remove(u'{').remove(u'}');
    return plain.simplified().toLower();
}

QString excerpt(const QString &text)
{
    // Longer text is cut to 57 characters plus "...", so the excerpt inside its quotes is at most
    // 60 characters.
    constexpr int longest = 60;
    const QString plain = text.simplified();
    return quoted(plain.size() <= longest ? plain : plain.left(longest - 3) + QStringLiteral("..."));
}

// No question stands word for word in two places of a subject: the question
// of a question page (with its options, if any), a passage, the question of a
// blank: or group: line. A question on a page with pictures is the same only
// with the same pictures: "What is the name of shape A?" asks about its own
// figure. Options on their own are not questions, nor are instructions.
void checkRepeatedQuestions(const SourceSubject &subject, Errors &errors)
{
    // The key is the comparable text, a newline, then the hex SHA-1 of each of the page's pictures
    // in order. The first place is kept, and each later match is reported naming it. The set is
    // local, so questions are compared only within one subject.
    QHash<QString, SourcePlace> seen;
    for (const SourcePaper &paper : subject.papers) {
        for (const SourcePage &page : paper.pages) {
            QByteArray pictures;
            for (const SourceImage &image : page.images)
                pictures += QCryptographicHash::hash(image.bytes, QCryptographicHash::Sha1).toHex();
            const auto visit = [&](const QString &text, const QString &shown, const SourcePlace &place) {
                const QString key = comparable(text) + u'\n' + QString::fromLatin1(pictures);
                const auto first = seen.constFind(key);
                if (first == seen.constEnd())
                    seen.insert(key, place);
                else
                    errors.add(place, QStringLiteral("the question %1 stands word for word in %2 too")
                                          .arg(shown, first->toString()));
            };
            switch (page.layout) {
            case SourcePage::Layout::Question:
                if (page.options.isEmpty())
                    visit(page.question, excerpt(page.question), page.textPlace);
                else
                    visit(page.question + u'\n' + page.options.join(u'\n'),
                          excerpt(page.question) + QStringLiteral(" with the same options"), page.textPlace);
                break;
            case SourcePage::Layout::Passage: {
                // The passage is rebuilt with its brackets, so passages that differ only in their
                // blanks are not repeats.
                QString passage = page.passagePieces.value(0);
                for (int i = 0; i < page.passageBlanks.size(); ++i)
                    passage += u'[' + page.passageBlanks.at(i) + u']' + page.passagePieces.value(i + 1);
                visit(passage, excerpt(passage), page.textPlace);
                break;
            }
            case SourcePage::Layout::Items:
                for (const SourceItem &item : page.items)
                    visit(item.question, excerpt(item.question), item.place);
                break;
            }
        }
    }
}

bool checkName(const QString &text, const SourcePlace &place, const QString &what, Errors &errors)
{
    // An empty name gets its own message before the character checks.
    if (text.isEmpty()) {
        errors.add(place, QStringLiteral("the %1 is empty").arg(what));
        return false;
    }
    return checkFieldText(text, place, QStringLiteral("the ") + what, errors);
}

} // namespace

QList<SourceSlot> SourcePage::answerSlots() const
{
    QList<SourceSlot> result;
    switch (layout) {
    case Layout::Question:
        result.append({answer, kind, marks});
        break;
    case Layout::Passage:
        for (const QString &blank : passageBlanks)
            result.append({blank, kind, marks});
        break;
    case Layout::Items:
        for (const SourceItem &item : items) {
            if (!item.group) {
                result.append({item.answers.value(0), item.kind, item.marks});
                continue;
            }
            result.append({u';' + item.answers.join(u';'), item.kind, item.marks});
            for (int i = 1; i < item.count; ++i)
                result.append({QStringLiteral(" "), item.kind, item.marks});
        }
        break;
    }
    return result;
}

int SourcePage::marksTotal() const
{
    int total = 0;
    for (const SourceSlot &slot : answerSlots())
        total += slot.marks;
    return total;
}

int SourcePaper::slotCount() const
{
    int count = 0;
    for (const SourcePage &page : pages)
        count += int(page.answerSlots().size());
    return count;
}

std::optional<CourseSource> CourseSource::read(const QString &folder, QStringList *errorList)
{
    // Appends to the caller's list. errorsBefore excludes any entries already in it, so earlier
    // messages do not make this read fail.
    Errors errors(errorList);
    const qsizetype errorsBefore = errors.count();
    const QDir dir(folder);
    const QString path = dir.filePath(QStringLiteral("course.txt"));
    const std::optional<QStringList> lines = readSourceLines(path, errors);
    if (!lines)
        return std::nullopt;
    static const QStringList keys = {QStringLiteral("name"), QStringLiteral("code"), QStringLiteral("subject"),
                                     QStringLiteral("folder"), QStringLiteral("topic")};
    CourseSource course;
    // A line of 0 means the key has not been seen. A second name or code line is reported, and its
    // value replaces the first.
    SourcePlace nameAt{path, 0};
    SourcePlace codeAt{path, 0};
    for (const Entry &entry : readEntries(*lines, path, keys, {}, false, errors)) {
        const SourcePlace place{path, entry.line};
        if (entry.key == u"name" || entry.key == u"code") {
            SourcePlace &at = entry.key == u"name" ? nameAt : codeAt;
            if (at.line)
                errors.add(place, QStringLiteral("a second %1 line").arg(quoted(entry.key + u':')));
            at = place;
            (entry.key == u"name" ? course.name : course.code) = entry.value;
        } else if (entry.key == u"subject") {
            // A subject past the limit is reported but still added, so its folder and topic lines
            // attach to it rather than to the one before.
            if (course.subjects.size() == MaxSubjects)
                errors.add(place, QStringLiteral("a course has at most %1 subjects").arg(MaxSubjects));
            course.subjects.append({place, entry.value, QString(), {}, {}, {}});
            checkName(entry.value, place, QStringLiteral("subject name"), errors);
        } else if (course.subjects.isEmpty()) {
            errors.add(place, QStringLiteral("%1 belongs to a subject; put it after a \"subject:\" line")
                                  .arg(quoted(entry.key + u':')));
        } else if (entry.key == u"folder") {
            SourceSubject &subject = course.subjects.last();
            if (!subject.folder.isEmpty())
                errors.add(place, QStringLiteral("a second \"folder:\" line for %1").arg(subject.name));
            // The folder is taken relative to the course folder, and its existence is checked at
            // once.
            subject.folder = dir.filePath(entry.value);
            if (!QFileInfo(subject.folder).isDir())
                errors.add(place, QStringLiteral("the folder %1 does not exist").arg(quoted(subject.folder)));
        } else {
            SourceSubject &subject = course.subjects.last();
            // As with subjects, a topic past the limit or with a bad name is reported but still
            // appended.
            if (subject.topics.size() == MaxTopics)
                errors.add(place, QStringLiteral("a subject has at most %1 topics").arg(MaxTopics));
            checkName(entry.value, place, QStringLiteral("topic name"), errors);
            subject.topics.append(entry.value);
            subject.topicPlaces.append(place);
        }
    }
    course.namePlace = nameAt;
    if (!nameAt.line)
        errors.add(nameAt, QStringLiteral("the course has no \"name:\" line"));
    else
        checkName(course.name, nameAt, QStringLiteral("course name"), errors);
    // A nonempty run of ASCII letters and digits only.
    static const QRegularExpression codePattern(QStringLiteral("^[A-Za-z0-9]+$"));
    if (!codeAt.line)
        errors.add(codeAt, QStringLiteral("the course has no \"code:\" line"));
    else if (!codePattern.match(course.code).hasMatch())
        errors.add(codeAt, QStringLiteral("the course code %1 is not letters and digits").arg(quoted(course.code)));
    if (course.subjects.isEmpty())
        errors.add({path, 0}, QStringLiteral("the course has no \"subject:\" line"));
    for (const SourceSubject &subject : std::as_const(course.subjects)) {
        if (subject.folder.isEmpty())
            errors.add(subject.place, QStringLiteral("the subject %1 has no \"folder:\" line").arg(quoted(subject.name)));
        if (subject.topics.isEmpty())
            errors.add(subject.place, QStringLiteral("the subject %1 has no \"topic:\" line").arg(quoted(subject.name)));
    }
    // Papers are read only once course.txt is free of errors, since readPapers relies on each
    // subject's folder and topics.
    if (errors.count() != errorsBefore)
        return std::nullopt;

    // Every subject is read even after an earlier one fails, so one run reports the problems in
    // all of them.
    for (SourceSubject &subject : course.subjects) {
        readPapers(subject, errors);
        checkRepeatedQuestions(subject, errors);
    }
    if (errors.count() != errorsBefore)
        return std::nullopt;
    return course;
}
