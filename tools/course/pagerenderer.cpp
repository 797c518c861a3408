/*
 * Turns one source page into an HTML question page and packs it, with its style sheet and figures,
 * into an MHTML archive. html() writes the head and header, then the instruction, the figures and
 * one body chosen by the page's layout, which question(), passage() or items() produces.
 * inlineText() escapes the author's text everywhere it appears, and also turns underscore runs and
 * braced fractions into markup. The HTML refers to the style sheet and figures by cid: links, and
 * archive() gives the matching parts those same Content-IDs, so the two must stay in step.
 */
#include "pagerenderer.h"

#include "coursesource.h"

#include <QFile>
#include <QRegularExpression>

namespace PageRenderer {

namespace {

// Content-ID of the style sheet part; html() links to it with cid: and archive() labels the CSS
// part with it.
const QByteArray styleSheetId = QByteArrayLiteral("page.css@quorvale.invalid");

// Options this short sit two to a row; longer ones get a row each.
constexpr qsizetype shortOption = 22;

// Figures are numbered from 1, both in the img tags figures() writes and in the parts archive()
// adds, so index 1 names page.images[0].
QByteArray figureId(int index)
{
    return "figure" + QByteArray::number(index) + "@quorvale.invalid";
}

// Slot 0 gives "(a)" and slot 2 gives "(c)"; slots count across the whole page, not per item.
QString letter(int slotOnPage)
{
    return u'(' + QChar(u'a' + slotOnPage) + u')';
}

// An empty gap for the pupil's answer, or, given a label, a gap showing that letter inside it.
QString gap(const QString &label = QString())
{
    if (label.isEmpty())
        return QStringLiteral("<span class=\"gap\"></span>");
    return QStringLiteral("<span class=\"gap\"><span class=\"letter\">%1</span></span>").arg(label);
}

// A fraction set with its numerator over its denominator, after the whole
// number of a mixed number; a screen reader hears "1 and 2 over 3".
QString stackedFraction(const QString &whole, const QString &numerator, const QString &denominator)
{
    // The spoken form goes in aria-label while the drawn fraction is aria-hidden, so a screen
    // reader reads the fraction once.
    const QString spoken = (whole.isEmpty() ? QString() : whole + QStringLiteral(" and ")) + numerator
                           + QStringLiteral(" over ") + denominator;
    QString html = QStringLiteral("<span class=\"stacked\" role=\"math\" aria-label=\"%1\">").arg(spoken);
    if (!whole.isEmpty())
        html += QStringLiteral("<span class=\"whole\">%1</span>").arg(whole);
    return html
           + QStringLiteral("<span class=\"fraction\" aria-hidden=\"true\"><span class=\"numerator\">%1</span>"
                            "<span class=\"denominator\">%2</span></span></span>")
                 .arg(numerator, denominator);
}

// Escaped text in which a run of three or more underscores is drawn as a
// gap, and {3/4} or {1 2/3} as a stacked fraction.
QString inlineText(const QString &text)
{
    // Captures 1 to 3 are the optional whole number, the numerator and the denominator, and they
    // match digits only, so they are inserted unescaped. For "{1 2/3}" they are "1", "2" and "3";
    // for "{3/4}" capture 1 is empty and no whole part is drawn.
    static const QRegularExpression marked(QStringLiteral("_{3,}|\\{(?:(\\d+) )?(\\d+)/(\\d+)\\}"));
    QString html;
    qsizetype at = 0;
    for (const QRegularExpressionMatch &match : marked.globalMatch(text)) {
        // Only the text between matches, and after the last one, is escaped; the generated markup
        // is left as it is.
        html += text.mid(at, match.capturedStart() - at).toHtmlEscaped();
        html += match.captured(0).startsWith(u'_') ? gap()
                                                   : stackedFraction(match.captured(1), match.captured(2), match.captured(3));
        at = match.capturedEnd();
    }
    return html + text.mid(at).toHtmlEscaped();
}

// One <p> per paragraph of the author's text.
QString paragraphs(const QString &text, const QString &cssClass = QString())
{
    const QString open = cssClass.isEmpty() ? QStringLiteral("<p>") : QStringLiteral("<p class=\"%1\">").arg(cssClass);
    QString html;
    // A blank line splits paragraphs; text without one gives a single paragraph, and empty text
    // still gives one empty <p>.
    for (const QString &paragraph : text.split(QStringLiteral("\n\n")))
        html += open + inlineText(paragraph) + QStringLiteral("</p>\n");
    return html;
}

QString marksText(int marks)
{
    return marks == 1 ? QStringLiteral("1 mark") : QStringLiteral("%1 marks").arg(marks);
}

QString figures(const SourcePage &page)
{
    if (page.images.isEmpty())
        return QString();
    QString html = QStringLiteral("<div class=\"figures\">\n");
    for (int i = 0; i < page.images.size(); ++i)
        html += QStringLiteral("<img src=\"cid:%1\" alt=\"\">\n").arg(QString::fromLatin1(figureId(i + 1)));
    return html + QStringLiteral("</div>\n");
}

QString question(const SourcePage &page)
{
    // Pages of kind "L" add the sentence class to the question's paragraphs.
    QString html = paragraphs(page.question, page.kind == u"L" ? QStringLiteral("question sentence")
                                                               : QStringLiteral("question"));
    if (page.options.isEmpty())
        return html;
    // A single option longer than shortOption characters, braces of a fraction included, puts
    // every option on a row of its own.
    const bool allShort = std::all_of(page.options.cbegin(), page.options.cend(),
                                      [](const QString &option) { return option.size() <= shortOption; });
    html += allShort ? QStringLiteral("<ol class=\"options short\">\n") : QStringLiteral("<ol class=\"options\">\n");
    for (int i = 0; i < page.options.size(); ++i)
        html += QStringLiteral("<li><span class=\"number\">%1.</span> %2</li>\n").arg(i + 1).arg(inlineText(page.options.at(i)));
    return html + QStringLiteral("</ol>\n");
}

QString passage(const SourcePage &page)
{
    QString text;
    // Piece i comes before blank i and the last piece follows the final blank, so there must be
    // one more piece than there are blanks. The blanks are lettered from (a).
    for (int i = 0; i < page.passageBlanks.size(); ++i)
        text += inlineText(page.passagePieces.at(i)) + gap(letter(i));
    text += inlineText(page.passagePieces.last());
    QString html = QStringLiteral("<div class=\"passage\">\n");
    // The pieces were escaped before this split, which leaves their blank lines intact, so each
    // paragraph is added as it is and not escaped a second time.
    for (const QString &paragraph : text.split(QStringLiteral("\n\n")))
        html += QStringLiteral("<p>") + paragraph + QStringLiteral("</p>\n");
    return html + QStringLiteral("</div>\n");
}

QString items(const SourcePage &page)
{
    QString html = QStringLiteral("<ol class=\"items\">\n");
    // slot is the letter of the next answer on the page. Example: an item with count 1 takes (a);
    // a group with count 3 then shows the letter (b) and gaps (b), (c) and (d); the next item is
    // (e).
    int slot = 0;
    for (const SourceItem &item : page.items) {
        QString text = inlineText(item.question);
        if (item.group) {
            QString gaps;
            for (int i = 0; i < item.count; ++i)
                gaps += gap(letter(slot + i));
            text += QStringLiteral("<span class=\"answers\">%1</span>").arg(gaps);
        }
        // A group's question stands by its first letter; its gaps carry them all.
        html += QStringLiteral("<li><span class=\"letter\">%1</span><span class=\"text\">%2</span></li>\n")
                    .arg(letter(slot), text);
        slot += item.count;
    }
    return html + QStringLiteral("</ol>\n");
}

} // namespace

QString html(const SourcePage &page, int number)
{
    const QString title = QStringLiteral("Question %1").arg(number);
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en-GB\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>%1</title>\n<link rel=\"stylesheet\" href=\"cid:%2\">\n</head>\n<body>\n")
                       .arg(title, QString::fromLatin1(styleSheetId));
    html += QStringLiteral("<header><h1>%1</h1><span class=\"marks\">%2</span></header>\n<main>\n")
                .arg(title, marksText(page.marksTotal()));
    if (!page.instruction.isEmpty())
        html += paragraphs(page.instruction, QStringLiteral("instruction"));
    html += figures(page);
    switch (page.layout) {
    case SourcePage::Layout::Question:
        html += question(page);
        break;
    case SourcePage::Layout::Passage:
        html += passage(page);
        break;
    case SourcePage::Layout::Items:
        html += items(page);
        break;
    }
    return html + QStringLiteral("</main>\n</body>\n</html>\n");
}

QByteArray styleSheet()
{
    QFile file(QStringLiteral(":/coursetool/page.css"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// pageId only sets the HTML part's Content-Location, while the subject and title use number. The
// parts go in the order HTML, style sheet, then the figures in page order.
MhtmlArchive archive(const SourcePage &page, int number, int pageId)
{
    MhtmlArchive archive;
    archive.subject = "Question " + QByteArray::number(number);
    const QByteArray location = "https://quorvale.invalid/pages/" + QByteArray::number(pageId) + ".html";
    archive.parts.append({"text/html; charset=utf-8", QByteArray(), location, html(page, number).toUtf8()});
    archive.parts.append({"text/css; charset=utf-8", styleSheetId, QByteArray(), styleSheet()});
    for (int i = 0; i < page.images.size(); ++i)
        archive.parts.append({page.images.at(i).mimeType, figureId(i + 1), QByteArray(), page.images.at(i).bytes});
    return archive;
}

} // namespace PageRenderer
