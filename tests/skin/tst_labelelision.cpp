/*
 * Tests LabelElision, which shows as much of a label's text as fits and cuts the rest with an
 * ellipsis. It keeps the whole text as the accessible name and puts it in the tooltip only when
 * the text is cut. The data-driven case covers single-line, indented and word-wrapped boxes and
 * measures the shown text with the label's own font metrics. Later cases check that resizing,
 * changing the font, wrapping before showing and setting text directly on the label each redo the
 * cut. They also check that ClickableLabel hints and ValueLabel values keep their own tooltip and
 * spoken name.
 */
#include "skin/clickablelabel.h"
#include "skin/labelelision.h"
#include "skin/valuelabel.h"

#include <QFontMetrics>
#include <QTest>

class TestLabelElision : public QObject
{
    Q_OBJECT

private slots:
    void cutsOnlyWhatDoesNotFit_data();
    void cutsOnlyWhatDoesNotFit();
    void cutsAgainOnResizeAndFontChange();
    void wrappingTurnedOnLaterCountsOnceShown();
    void tooltipKeepsTheLabelsOwnTip();
    void valueLabelKeepsItsSpokenName();
};

namespace {

const QString longName = QStringLiteral("Editing Spelling, Punctuation and Grammar");

} // namespace

void TestLabelElision::cutsOnlyWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("indent");
    // Whether the shown text is expected to differ from the whole text.
    QTest::addColumn<bool>("cut");

    QTest::newRow("fits on one line") << "Grammar" << QSize(200, 16) << false << 0 << false;
    QTest::newRow("too wide for one line") << longName << QSize(90, 16) << false << 0 << true;
    // The indent takes room from the text.
    QTest::newRow("fits only without the indent") << "Grammar" << QSize(0, 16) << false << 40 << true;
    QTest::newRow("wraps into two lines") << longName << QSize(160, 60) << true << 0 << false;
    QTest::newRow("needs more lines than there are") << longName << QSize(110, 20) << true << 0 << true;
    // A single word has nowhere to wrap, so it must be cut even with wrapping on.
    QTest::newRow("one word wider than the box") << "Antidisestablishmentarianism" << QSize(60, 60) << true << 0
                                                 << true;
}

void TestLabelElision::cutsOnlyWhatDoesNotFit()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(bool, wordWrap);
    QFETCH(int, indent);
    QFETCH(bool, cut);

    QLabel label;
    label.setWordWrap(wordWrap);
    label.setIndent(indent);
    QSize box = size;
    if (box.width() == 0)
        box.setWidth(label.fontMetrics().horizontalAdvance(text) + indent / 2);
    label.resize(box);
    LabelElision::setText(&label, text);

    QCOMPARE(LabelElision::wholeText(&label), text);
    QCOMPARE(label.accessibleName(), text);
    QCOMPARE(label.text() != text, cut);
    QCOMPARE(label.toolTip(), cut ? text : QString());
    if (!cut)
        return;
    QVERIFY2(label.text().endsWith(u'…'), qPrintable(label.text()));
    // What is shown fits: one line, or as many as the box holds.
    const int room = box.width() - indent;
    const QFontMetrics metrics(label.font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1 << 20),
                                              Qt::AlignLeft | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0),
                                              label.text());
    QVERIFY2(needed.width() <= room, qPrintable(label.text()));
    if (wordWrap)
        QVERIFY2(needed.height() <= box.height() || !label.text().contains(u'\n'), qPrintable(label.text()));
}

void TestLabelElision::cutsAgainOnResizeAndFontChange()
{
    QLabel label;
    label.resize(90, 16);
    LabelElision::setText(&label, longName);
    QVERIFY(label.text().endsWith(u'…'));
    // Shown, so that a resize is told at once.
    label.show();

    // Two pixels more than the whole text's advance, so it fits again and the tooltip must clear.
    label.resize(label.fontMetrics().horizontalAdvance(longName) + 2, 16);
    QCOMPARE(label.text(), longName);
    QCOMPARE(label.toolTip(), QString());

    QFont larger = label.font();
    // Doubling the point size makes the same width too narrow, so the text must be cut again and
    // the tooltip returns.
    larger.setPointSizeF(larger.pointSizeF() * 2);
    label.setFont(larger);
    QVERIFY(label.text().endsWith(u'…'));
    QCOMPARE(label.toolTip(), longName);

    // Text set on the label straight is taken as its whole text.
    label.setText(QStringLiteral("Grammar"));
    // The one-pixel resize redoes the cut, which must keep "Grammar", set through QLabel::setText,
    // rather than bring back longName.
    label.resize(label.width() - 1, 16);
    QCOMPARE(LabelElision::wholeText(&label), QStringLiteral("Grammar"));
    QCOMPARE(label.accessibleName(), QStringLiteral("Grammar"));
}

void TestLabelElision::wrappingTurnedOnLaterCountsOnceShown()
{
    QLabel label;
    label.resize(160, 60);
    LabelElision::setText(&label, longName);
    QVERIFY(label.text().endsWith(u'…'));
    label.setWordWrap(true);
    label.show();
    // At 160 by 60 the whole text fits in wrapped lines, so once the label is shown the ellipsis
    // must be gone.
    QCOMPARE(label.text(), longName);
}

void TestLabelElision::tooltipKeepsTheLabelsOwnTip()
{
    ClickableLabel topic;
    topic.resize(90, 16);
    topic.setHint(QStringLiteral("Click to select topic"));
    LabelElision::setText(&topic, longName);
    // The whole text comes first and the label's hint follows after a newline.
    QCOMPARE(topic.toolTip(), longName + QStringLiteral("\nClick to select topic"));

    // A hint given later still follows the whole text, and stands alone
    // once the text fits.
    topic.setHint(QStringLiteral("Choose this topic"));
    QCOMPARE(topic.toolTip(), longName + QStringLiteral("\nChoose this topic"));
    LabelElision::setText(&topic, QStringLiteral("Grammar"));
    // With the text whole, the tooltip is the hint alone, and the hint is also the accessible
    // description.
    QCOMPARE(topic.toolTip(), QStringLiteral("Choose this topic"));
    QCOMPARE(topic.accessibleDescription(), QStringLiteral("Choose this topic"));
}

void TestLabelElision::valueLabelKeepsItsSpokenName()
{
    ValueLabel weakest;
    weakest.resize(90, 16);
    weakest.setHint(QStringLiteral("Weakest Topic"));
    // With cutting on, a long value is shown cut, while value() and the accessible name keep it
    // whole.
    weakest.setCutToFit();
    weakest.setValue(longName);
    QVERIFY(weakest.text().endsWith(u'…'));
    QCOMPARE(weakest.value(), longName);
    QCOMPARE(weakest.accessibleName(), longName);
    QCOMPARE(weakest.toolTip(), longName + QStringLiteral("\nWeakest Topic"));

    // The second argument is the spoken name for a value shown as a symbol. "-" fits uncut, so the
    // tooltip falls back to the hint alone.
    weakest.setValue(QStringLiteral("-"), QStringLiteral("None"));
    QCOMPARE(weakest.text(), QStringLiteral("-"));
    QCOMPARE(weakest.accessibleName(), QStringLiteral("None"));
    QCOMPARE(weakest.toolTip(), QStringLiteral("Weakest Topic"));
}

QTEST_MAIN(TestLabelElision)
#include "tst_labelelision.moc"
