#include "pupilname.h"

#include <QCoreApplication>
#include <QStringView>
#include <QTextBoundaryFinder>

namespace {

// Text::tr() translates this file's texts in one context, which lupdate reads here.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PupilName)
};

bool isLetterOrDigit(char32_t c)
{
    return QChar::isLetter(c) || QChar::isDigit(c);
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

// Inside a name, between its letters.
bool isJoiner(char32_t c)
{
    return c == U' ' || c == U'-' || c == U'\'' || c == U'\u2019' || c == U'.';
}

QString character(char32_t c)
{
    return QStringView(QChar::fromUcs4(c)).toString();
}

} // namespace

namespace PupilName {

QString normalised(const QString &typed)
{
    return typed.simplified().normalized(QString::NormalizationForm_C);
}

int length(const QString &name)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    while (graphemes.toNextBoundary() != -1)
        ++count;
    return count;
}

QString fault(const QString &name)
{
    if (name.isEmpty())
        return Text::tr("A pupil's name cannot be empty.");
    if (length(name) > MaxLength)
        return Text::tr("A pupil's name can have at most %1 characters.").arg(MaxLength);
    const QList<uint> characters = name.toUcs4();
    if (!isLetterOrDigit(characters.constFirst()))
        return Text::tr("A pupil's name begins with a letter or a digit.");
    for (const uint c : characters) {
        if (c == U'/' || c == U'\\')
            return Text::tr("A pupil's name cannot hold \"/\" or \"\\\".");
        if (!isLetterOrDigit(c) && !isMark(c) && !isJoiner(c))
            return Text::tr("A pupil's name can hold letters, digits, spaces, hyphens, apostrophes and full stops, "
                      "but not \"%1\".")
                .arg(character(c));
    }
    return QString();
}

bool same(const QString &a, const QString &b)
{
    return QString::compare(normalised(a), normalised(b), Qt::CaseInsensitive) == 0;
}

QString fromAccount(const QString &accountName)
{
    // The full name of a password entry ends at its first comma.
    const QString full = accountName.section(u',', 0, 0);
    QString cleaned;
    for (const uint c : full.toUcs4()) {
        const bool kept = isLetterOrDigit(c) || isMark(c) || isJoiner(c);
        cleaned += kept ? character(c) : QStringLiteral(" ");
    }
    // From its first letter or digit on (what may stand before it is a
    // joiner, one UTF-16 unit), and no longer than a name may be.
    QString name = normalised(cleaned);
    while (!name.isEmpty() && isJoiner(name.front().unicode()))
        name.remove(0, 1);
    name = normalised(name);
    if (length(name) > MaxLength) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
        for (int i = 0; i < MaxLength; ++i)
            graphemes.toNextBoundary();
        name = normalised(name.left(graphemes.position()));
    }
    return fault(name).isEmpty() ? name : QStringLiteral("Pupil");
}

} // namespace PupilName
