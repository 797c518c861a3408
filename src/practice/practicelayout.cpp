/*
 * Turns a window size into the rectangles of a practice window's parts, and picks where the window
 * first opens. compute lays the toolbar row first, then the answer sheet and its handle at the
 * right, then flows the status panels across the question width to learn how many status rows are
 * needed, and gives the question page the height left above them.
 */
#include "practicelayout.h"

#include "skin/twips.h"

#include <algorithm>

namespace {

// Drawn up in twips, as the rest of the skin.
constexpr int titleHeight = twips(420);
constexpr int border = twips(60);
constexpr int stripHeight = twips(765);
constexpr int statusHeight = twips(375);
constexpr int sheetWidth = twips(4095);
constexpr QSize toolButtonSize(twips(660), twips(675));
constexpr int toolButtonTop = twips(65);
constexpr int toolButtonGap = twips(120);
constexpr QSize paperSumSize(twips(1755), twips(615));
constexpr int questionTitleLeft = twips(120);
constexpr int questionTitleHeight = twips(375);
constexpr int gripSize = twips(120);

constexpr QSize openingSize(twips(12000), twips(9000));
// The opening place counts back from the screen's bottom-right corner.
constexpr QPoint openingOffset(twips(12500), twips(10000));

// Lets a window smaller than the fixed parts yield empty rectangles rather than negative ones.
int atLeastZero(int length)
{
    return std::max(length, 0);
}

// Left to right, a panel going to a new row when it would stick out; none is
// wider than the strip.
QList<QRect> flowPanels(const QList<int> &widths, int stripWidth)
{
    QList<QRect> panels;
    QPoint at(0, 0);
    for (int width : widths) {
        const int fitted = std::min(width, stripWidth);
        // Only a panel that is not first in its row can move down. With a strip 100 wide and
        // widths 60, 60, 30, the second panel would end at 120 and opens row two, and the third
        // ends at 90 and stays beside it.
        if (at.x() > 0 && at.x() + fitted > stripWidth)
            at = QPoint(0, at.y() + statusHeight);
        panels.append(QRect(at, QSize(fitted, statusHeight)));
        at.rx() += fitted;
    }
    return panels;
}

} // namespace

PracticeLayout PracticeLayout::compute(const QSize &size, bool sheetShown, int handleWidth,
                                       const QList<int> &statusPanelWidths)
{
    const int w = size.width();
    const int h = size.height();
    PracticeLayout layout;

    layout.toolStrip = QRect(border, titleHeight, atLeastZero(w - 2 * border), stripHeight);
    const int stripWidth = layout.toolStrip.width();
    int left = toolButtonGap;
    // Save, Mark, Print and Close run from the left, in the order the window appends its buttons.
    for (int i = 0; i < 4; ++i) {
        layout.toolButtons.append(QRect(QPoint(left, toolButtonTop), toolButtonSize));
        left += toolButtonSize.width() + toolButtonGap;
    }
    // Next and Back are measured from the strip's right edge, so they stay at the right at any
    // width.
    const QRect next(QPoint(stripWidth - toolButtonSize.width() - toolButtonGap, toolButtonTop), toolButtonSize);
    const QRect back(QPoint(next.x() - toolButtonSize.width() - toolButtonGap, toolButtonTop), toolButtonSize);
    layout.toolButtons << back << next;
    layout.paperSum = QRect(QPoint(w - sheetWidth, toolButtonTop), paperSumSize);

    const int top = titleHeight + stripHeight;
    const int innerHeight = atLeastZero(h - top - border);
    if (sheetShown) {
        layout.sheet = QRect(w - sheetWidth - border, top, sheetWidth, innerHeight);
        layout.handle = QRect(layout.sheet.x() - handleWidth, top, handleWidth, innerHeight);
    } else {
        // Hidden, the sheet keeps its size beyond the right edge, and the handle moves to the
        // right border.
        layout.sheet = QRect(w, top, sheetWidth, innerHeight);
        layout.handle = QRect(w - border - handleWidth, top, handleWidth, innerHeight);
    }

    const int questionWidth = atLeastZero(w - (sheetShown ? sheetWidth : 0) - handleWidth - 2 * border);
    layout.statusPanels = flowPanels(statusPanelWidths, questionWidth);
    // A last panel at y twice statusHeight means three rows; with no panels the strip keeps one
    // row.
    const int statusRows = layout.statusPanels.isEmpty() ? 1 : layout.statusPanels.constLast().y() / statusHeight + 1;
    const int statusStripHeight = statusRows * statusHeight;
    layout.question = QRect(border, top, questionWidth, atLeastZero(h - top - statusStripHeight - border));
    layout.questionTitle = QRect(questionTitleLeft, layout.question.y() + himetric(120),
                                 atLeastZero(questionWidth - himetric(640)), questionTitleHeight);
    layout.statusStrip = QRect(border, layout.question.y() + layout.question.height(), questionWidth,
                               statusStripHeight);
    layout.sizeGrip = QRect(w - gripSize - himetric(60), h - gripSize - himetric(60), gripSize, gripSize);
    return layout;
}

QSize PracticeLayout::minimumSize()
{
    return QSize(twips(7300) + 1, twips(5000) + 1);
}

QRect PracticeLayout::openingGeometry(const QRect &available)
{
    const QSize size = openingSize.boundedTo(available.size()).expandedTo(minimumSize());
    QPoint place = available.topLeft() + QPoint(available.width(), available.height()) - openingOffset;
    // std::max keeps the clamp's upper bound at or above its lower one, so a window larger than
    // the area is pinned to its left edge.
    place.setX(std::clamp(place.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width())));
    place.setY(std::clamp(place.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height())));
    return QRect(place, size);
}
