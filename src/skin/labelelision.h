#pragma once

#include <QObject>
#include <QString>

class QLabel;

// A label of a fixed size whose text may not fit it: a long topic name, or
// any caption where the fonts at hand are wider than the design's. Where the
// text is too wide, the label shows what fits followed by "…" (a word-wrapped
// label: the lines that fit, the last of them cut), its tooltip gives the
// whole text before the label's own tip, and its accessible name is always
// the whole text. The cut is made again whenever the label is resized or its
// font changes.
//
// Any label can be given this, a clickable or a value label alike; it lives
// as a child of the label.
class LabelElision : public QObject
{
    Q_OBJECT

public:
    // Whose accessible name the label carries: the whole text, or one the
    // label sets itself (a value label's spoken form).
    enum class Naming { WholeText, LabelsOwn };

    // Makes the label cut its text to fit from now on; a label that already
    // does keeps its settings.
    static LabelElision *attach(QLabel *label, Naming naming = Naming::WholeText);
    // Shows text on the label, cut to fit.
    static void setText(QLabel *label, const QString &text);
    // The label's text as it was given, whole; the shown text of a label
    // that does not cut.
    static QString wholeText(const QLabel *label);

    // The text as it fits a word-wrapped or single-line box of that size in
    // that font: whole, or cut with "…".
    static QString fitted(const QString &text, const QFont &font, int width, int height, bool wordWrap);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LabelElision(QLabel *label, Naming naming);

    static LabelElision *of(const QLabel *label);
    void setWholeText(const QString &text);
    void apply();

    QLabel *m_label;
    Naming m_naming;
    QString m_whole;
    QString m_shown;
    // The label's own tooltip, shown after the whole text when it is cut.
    QString m_ownTip;
    bool m_applying = false;
};
