/*
 * Keeps a label's text cut to fit its text area, moving the whole text into its tooltip and, when
 * asked, its accessible name. A LabelElision lives as a named direct child of its label, where
 * of() finds it, so attaching twice returns the first. It filters the label's events and calls
 * apply when the size, font, style, direction or visibility changes. apply tells from m_shown
 * whether the text was set on the label straight, in which case that text becomes the whole text.
 * It then cuts the whole text with fitted and writes back the text, tip and name.
 */
#include "labelelision.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace {

// Where a label draws its text: inside its frame and margin, less the
// indent on the side it is aligned to, as the label itself reckons it.
QRect textRect(const QLabel *label)
{
    const int margin = label->margin();
    QRect rect = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent on a framed label means half the width of an "x", as the label itself
    // takes it.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        // visualAlignment turns a leading or trailing alignment into left or right for the layout
        // direction, so a right-to-left label loses its indent on the correct side.
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indent);
    }
    return rect;
}

QString oneLine(QString text)
{
    return text.replace(u'\n', u' ').replace(QChar::LineSeparator, u' ');
}

} // namespace

LabelElision::LabelElision(QLabel *label, Naming naming)
    : QObject(label)
    , m_label(label)
    , m_naming(naming)
    , m_whole(label->text())
    , m_shown(label->text())
    , m_ownTip(label->toolTip())
{
    setObjectName(QStringLiteral("labelElision"));
    label->installEventFilter(this);
}

LabelElision *LabelElision::of(const QLabel *label)
{
    return label->findChild<LabelElision *>(QStringLiteral("labelElision"), Qt::FindDirectChildrenOnly);
}

LabelElision *LabelElision::attach(QLabel *label, Naming naming)
{
    if (LabelElision *elision = of(label))
        return elision;
    auto *elision = new LabelElision(label, naming);
    elision->apply();
    return elision;
}

void LabelElision::setText(QLabel *label, const QString &text)
{
    attach(label)->setWholeText(text);
}

QString LabelElision::wholeText(const QLabel *label)
{
    const LabelElision *elision = of(label);
    // A label whose text was set straight since the last cut no longer matches m_shown and reports
    // its own text, not the stale whole text.
    return elision && label->text() == elision->m_shown ? elision->m_whole : label->text();
}

void LabelElision::setWholeText(const QString &text)
{
    m_whole = text;
    // m_shown is taken from the label's current text so that apply does not mistake it for text
    // set straight and overwrite the m_whole just given.
    m_shown = m_label->text();
    apply();
}

QString LabelElision::fitted(const QString &text, const QFont &font, int width, int height, bool wordWrap)
{
    const QFontMetrics metrics(font);
    if (!wordWrap)
        return metrics.horizontalAdvance(text) <= width ? text : metrics.elidedText(oneLine(text), Qt::ElideRight, width);

    // A box 2^20 pixels tall leaves only the width to limit wrapping, so the height returned is
    // the whole text's.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    if (needed.width() <= width && needed.height() <= height)
        return text;

    // Wrapped as the label wraps it; the lines that fit are kept, and the
    // last of them shows the rest of the text cut with "…". A word wider
    // than the box ends the text there, cut.
    QString flowing = text;
    flowing.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(flowing, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    struct Line
    {
        int start;
        int length;
        qreal height;
        qreal width;
    };
    QList<Line> laidOut;
    // Leading is added to each line's height, never a negative amount, so the stacked heights
    // follow the metrics' line spacing.
    const qreal leading = qMax(0, metrics.leading());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        laidOut.append({line.textStart(), line.textLength(), leading + line.height(), line.naturalTextWidth()});
    }
    layout.endLayout();

    QStringList lines;
    qreal top = 0;
    for (int i = 0; i < laidOut.size(); ++i) {
        const Line &line = laidOut.at(i);
        const bool last = i + 1 == laidOut.size();
        const bool nextFits = !last && std::ceil(top + line.height + laidOut.at(i + 1).height) <= height;
        // A line wider than the box holds a word that could not wrap, so it ends the text there.
        if ((!last && !nextFits) || line.width > width) {
            // mid from the line's start takes all the remaining text, so the "…" stands for
            // everything not shown.
            lines.append(metrics.elidedText(oneLine(flowing.mid(line.start)).trimmed(), Qt::ElideRight, width));
            break;
        }
        lines.append(oneLine(flowing.mid(line.start, line.length)).trimmed());
        top += line.height;
    }
    return lines.join(u'\n');
}

void LabelElision::apply()
{
    // Text set on the label straight is its new whole text.
    if (m_label->text() != m_shown)
        m_whole = m_label->text();
    // Measured as the label itself places its text, so the cut matches what is drawn.
    const QRect room = textRect(m_label);
    m_shown = fitted(m_whole, m_label->font(), room.width(), room.height(), m_label->wordWrap());
    const bool cut = m_shown != m_whole;
    // Whole text: the label's own tip. Cut text: the whole text, then the own tip on the next line
    // when there is one.
    const QString tip = !cut ? m_ownTip : m_ownTip.isEmpty() ? m_whole : m_whole + u'\n' + m_ownTip;

    // Setting the tooltip raises ToolTipChange; with m_applying set, eventFilter ignores it and
    // does not take the tip set here for the label's own.
    m_applying = true;
    if (m_label->text() != m_shown)
        m_label->setText(m_shown);
    if (m_label->toolTip() != tip)
        m_label->setToolTip(tip);
    if (m_naming == Naming::WholeText && m_label->accessibleName() != m_whole)
        m_label->setAccessibleName(m_whole);
    m_applying = false;
}

bool LabelElision::eventFilter(QObject *watched, QEvent *event)
{
    // Every event is passed on to the label; the filter only reacts to them.
    if (watched != m_label || m_applying)
        return false;
    switch (event->type()) {
    case QEvent::ToolTipChange:
        m_ownTip = m_label->toolTip();
        apply();
        break;
    // Shown: word wrapping or alignment may have changed since.
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange:
        apply();
        break;
    default:
        break;
    }
    return false;
}
