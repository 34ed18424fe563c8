#pragma once

class QPainter;
class QRect;
class QWidget;

namespace kvr {

// Paints a Boolean cell of a grid as the program's own small check box, centred in the cell: a
// black frame around a magenta and a yellow square on the window colour, with a black tick when
// `checked`. A cell whose setting does not apply to its row (`active` false) is silver with a
// greyed cross over it and never shows a tick.
void DrawCheckBoxCell(QPainter& painter, const QWidget& grid, const QRect& cell, bool checked,
                      bool active);

} // namespace kvr
