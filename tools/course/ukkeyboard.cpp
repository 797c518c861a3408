/*
 * Decides which characters a pupil can type and, for text holding one that cannot be typed,
 * reports the first such character with a look-alike to write instead. canType() sets the allowed
 * set; untypeable() walks the text, builds the message and asks typedInstead() for the
 * replacement.
 */
#include "ukkeyboard.h"

namespace UkKeyboard {

namespace {

// Characters an editor or a word processor puts in for typed ones.
QString typedInstead(QChar c)
{
    // Returns the typeable text to suggest, or an empty string when no look-alike is listed, in
    // which case the message gives no advice.
    switch (c.unicode()) {
    case 0x2018: // ‘ ’ ‚ ‛ ′ ´
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
    case 0x00B4:
        return QStringLiteral("'");
    case 0x201C: // “ ” „ ″
    case 0x201D:
    case 0x201E:
    case 0x2033:
        return QStringLiteral("\"");
    case 0x2010: // hyphens, dashes and the minus sign
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
    case 0x00AD:
        return QStringLiteral("-");
    case 0x2026:
        return QStringLiteral("...");
    case 0x00A0: // no-break and other spaces
    case 0x2002:
    case 0x2003:
    case 0x2009:
    case 0x200A:
    case 0x202F:
        return QStringLiteral("a plain space");
    case 0x00BC:
        return QStringLiteral("1/4");
    case 0x00BD:
        return QStringLiteral("1/2");
    case 0x00BE:
        return QStringLiteral("3/4");
    case 0x02DC:
        return QStringLiteral("~");
    case 0x02C6:
        return QStringLiteral("^");
    case 0x00D7:
        return QStringLiteral("x");
    default:
        return QString();
    }
}

} // namespace

bool canType(QChar c)
{
    const char16_t u = c.unicode();
    // Printable ASCII from the space (0x20) to the tilde (0x7E), plus the pound, euro and not
    // signs.
    return (u >= 0x20 && u <= 0x7E) || u == u'£' || u == u'€' || u == u'¬';
}

std::optional<QString> untypeable(const QString &text)
{
    for (const QChar c : text) {
        if (canType(c))
            continue;
        // The code point in upper-case hexadecimal padded to four digits: é (0xE9) gives "00E9".
        const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        QString what = QStringLiteral("\"%1\" (U+%2), which a pupil cannot type on a UK keyboard").arg(c).arg(code);
        const QString instead = typedInstead(c);
        // The degree sign gets advice of its own, as typedInstead() lists no look-alike for it.
        if (c.unicode() == 0x00B0)
            what += QStringLiteral("; put the unit beside the blank on the page instead");
        else if (!instead.isEmpty())
            what += QStringLiteral("; write %1 instead").arg(instead);
        return what;
    }
    return std::nullopt;
}

} // namespace UkKeyboard
