#include "savefilename.h"

namespace {

// Characters that some file system refuses, or that would make a folder.
bool unfit(QChar c)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    return c.category() == QChar::Other_Control || refused.contains(c);
}

QString cleaned(const QString &part)
{
    QString text = part;
    for (QChar &c : text) {
        if (unfit(c))
            c = u' ';
    }
    // A leading dot would hide the file.
    while (text.startsWith(u'.'))
        text.remove(0, 1);
    return text.simplified();
}

} // namespace

QString offeredFileName(const QStringList &parts, const QString &suffix)
{
    QStringList kept;
    for (const QString &part : parts) {
        const QString text = cleaned(part);
        if (!text.isEmpty())
            kept.append(text);
    }
    return kept.join(QStringLiteral(" - ")) + suffix;
}
