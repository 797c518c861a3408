/*
 * Draws the skin's focus ring as filled rectangles, so each band covers whole pixels: the dark
 * band along the inside of rect, then optionally the light line just inside it.
 */
#include "focusring.h"

#include <QPainter>

namespace {

// A frame of the given width along the inside of rect.
void frame(QPainter &painter, const QRect &rect, int width, const QColor &colour)
{
    // Too small to leave a hole; with width 2, a rect 4 pixels wide is filled solid.
    if (rect.width() <= 2 * width || rect.height() <= 2 * width) {
        painter.fillRect(rect, colour);
        return;
    }
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    // bottom() is top + height - 1, hence the +1.
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    // The side bands run between the top and bottom bands.
    painter.fillRect(QRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width), colour);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width), colour);
}

} // namespace

void FocusRing::paint(QPainter &painter, const QRect &rect, bool withLight)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    frame(painter, rect, darkWidth, dark);
    if (withLight)
        frame(painter, rect.adjusted(darkWidth, darkWidth, -darkWidth, -darkWidth), lightWidth, light);
    painter.restore();
}
