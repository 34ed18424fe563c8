#pragma once

class QFont;
class QPainter;
class QRect;
class QString;

namespace kvr {

// The text of a level bar: the caption, a blank and the value with one decimal, written with
// the system's decimal separator ("Sufficiente % 33.3").
QString progressBarText(const QString& caption, float value);

// Draws a level bar over `rect`: a light rounded track one pixel inside it, filled from the left
// in proportion to `value` (a percentage), and progressBarText centred over it in the system's
// highlight colour with `font` sized to the track's height. The fill stays within the track
// whatever the value: a level beyond 100 shows a full bar, one below 0 an empty one.
void DrawProgressBar(QPainter& painter, const QRect& rect, const QFont& font,
                     const QString& caption, float value);

// Draws a level bar as DrawProgressBar does, with `text` over it in place of the caption and
// the value.
void drawLevelBar(QPainter& painter, const QRect& rect, const QFont& font, const QString& text,
                  float value);

} // namespace kvr
