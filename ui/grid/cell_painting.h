#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

namespace kvr {

struct DrawnCell;

// The ways the pages paint a cell of their grids. Each marks the cell drawn.

// Where the framed cells and the plain texts of the pages begin, from the cell's corner.
constexpr QPoint CellTextOffset(5, 2);

// A raised, button-like cell with its text in bold black, 5 pixels in and 2 down, on the cell's
// background brush.
void framedCell(DrawnCell& cell, const QString& text);
// The same cell with its text in the cell's own font and text colour.
void framedCellInCellFont(DrawnCell& cell, const QString& text);

// The cell filled with its background brush and the text at its top-left corner.
void labelCell(DrawnCell& cell, const QString& text);

// The background brush becomes `colour` and fills the cell.
void fillCell(DrawnCell& cell, const QColor& colour);
// The cell filled with its background brush as it stands.
void fillCell(DrawnCell& cell);

// The text 5 pixels in and 2 down, in the cell's font and text colour, over what is there.
void textAt(DrawnCell& cell, const QString& text);

// The field's value as the program's check box; a setting that does not apply to the row
// (`active` false) is a greyed cross with no tick.
void checkBoxCell(DrawnCell& cell, bool active);

// A cell that stands for nothing on its row: filled, and a greyed close-button glyph over it,
// one pixel in from each side.
void greyedGlyph(DrawnCell& cell);

// A raised box with a black cross, 2 pixels in from each side of the cell, over what is there:
// the mark of a setting that shuts its row out.
void closeBoxGlyph(DrawnCell& cell);

} // namespace kvr
