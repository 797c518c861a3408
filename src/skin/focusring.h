#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The ring every focused control of the skin draws: a dark band along the
// control's edge with a white line inside it. The skin's surfaces are all
// light (white pages, the pale strip, light blue bars), so the dark band
// stands out from what lies around the control, and the white line parts it
// from a dark picture edge (the green paper buttons, a tab's blue top); one
// of the two always differs from its neighbour by far more than 3:1.
namespace FocusRing {

inline constexpr QColor dark(0, 0, 0);
inline constexpr QColor light(255, 255, 255);
// Widths in pixels, from the control's edge inwards.
inline constexpr int darkWidth = 2;
inline constexpr int lightWidth = 1;

// Draws the ring inside rect; withLight false leaves out the white line,
// for a text label too low to spare it.
void paint(QPainter &painter, const QRect &rect, bool withLight = true);

} // namespace FocusRing
