/*
 * Paints the grids' cells through a DrawnCell, which carries the painter, the style option, the
 * grid, the model index and the cell's field. Every routine first checks onlyMeasured: when the
 * cell has a measuring target, texts go to it with their font and offset instead of being painted,
 * and the cell still counts as drawn. The background colour comes from the option's brush, so
 * fillCell with a colour changes what later fills use. Other cells of the same row are read by
 * field name through the grid's data source.
 */
#include "cell_painting.h"

#include "check_box_cell.h"
#include "drawn_cell.h"

#include "grid_fields.h"
#include "shown_texts.h"

#include "dataset/data_source.h"
#include "dataset/field.h"
#include "dataset/field_value.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace kvr {

namespace {

QColor brushColour(const DrawnCell& cell)
{
    const QBrush& brush = cell.option.backgroundBrush;
    // With no brush set, the cell is filled with the grid's Base palette colour.
    return brush.style() == Qt::NoBrush ? cell.grid.palette().color(QPalette::Base) : brush.color();
}

QColor textColour(const DrawnCell& cell)
{
    return cell.option.palette.color(QPalette::Text);
}

// A cell drawn to learn its texts paints nothing; it counts as drawn all the same.
bool onlyMeasured(DrawnCell& cell)
{
    if (cell.measuring == nullptr)
        return false;
    cell.drawn = true;
    return true;
}

// One line of text from `topLeft` to the cell's right edge, cut where the cell ends.
void drawText(DrawnCell& cell, const QPoint& topLeft, const QString& text, const QFont& font,
              const QColor& colour)
{
    if (onlyMeasured(cell)) {
        // The offset passed is the text's distance from the cell's left edge.
        cell.measuring->add(text, font, topLeft.x() - cell.rect().left());
        return;
    }
    QPainter& painter = cell.painter;
    painter.save();
    // Clipping to the cell keeps text that runs past its right edge out of the next cell.
    painter.setClipRect(cell.rect());
    painter.setFont(font);
    painter.setPen(colour);
    const QRect line(topLeft, QPoint(cell.rect().right(), cell.rect().bottom()));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

void drawBevel(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    painter.save();
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.restore();
}

} // namespace

DrawnCell DrawnCell::at(QPainter& painter, QStyleOptionViewItem& option, const QTableView& grid,
                        const QModelIndex& index)
{
    Field* field = fieldOfIndex(grid, index);
    return {painter,
            option,
            grid,
            index,
            field,
            field == nullptr ? -1 : ColumnIndexByField(grid, field->fieldName()),
            index.row() + 1};
}

QString DrawnCell::fieldName() const
{
    return field == nullptr ? QString() : field->fieldName();
}

QString DrawnCell::text() const
{
    // A cell with no field has empty text.
    return field == nullptr ? QString() : index.data(Qt::DisplayRole).toString();
}

namespace {

QModelIndex cellOfField(const DrawnCell& cell, QStringView fieldName)
{
    const DataSource* source = gridDataSource(cell.grid);
    const int column = source == nullptr ? -1 : source->columnOfField(fieldName);
    // The named field must be a column of the grid's data source; the sibling index keeps the
    // current row.
    Q_ASSERT_X(column >= 0, "DrawnCell", qPrintable(fieldName.toString()));
    return cell.index.sibling(cell.index.row(), column);
}

} // namespace

QString DrawnCell::textOf(QStringView fieldName) const
{
    return cellOfField(*this, fieldName).data(Qt::DisplayRole).toString();
}

QVariant DrawnCell::valueOf(QStringView fieldName) const
{
    return cellOfField(*this, fieldName).data(Qt::EditRole);
}

bool DrawnCell::flagOf(QStringView fieldName) const
{
    return FieldValue::toBoolean(valueOf(fieldName));
}

namespace {

void framedCell(DrawnCell& cell, const QString& text, const QFont& font, const QColor& colour)
{
    // fillCell handles the measuring case itself, so only the bevel needs the check here.
    fillCell(cell);
    if (!onlyMeasured(cell))
        drawBevel(cell.painter, cell.rect(), cell.grid.palette());
    drawText(cell, cell.rect().topLeft() + CellTextOffset, text, font, colour);
}

} // namespace

void framedCell(DrawnCell& cell, const QString& text)
{
    QFont bold = cell.option.font;
    bold.setBold(true);
    framedCell(cell, text, bold, Qt::black);
}

void framedCellInCellFont(DrawnCell& cell, const QString& text)
{
    framedCell(cell, text, cell.option.font, textColour(cell));
}

void labelCell(DrawnCell& cell, const QString& text)
{
    fillCell(cell);
    drawText(cell, cell.rect().topLeft(), text, cell.option.font, textColour(cell));
}

void fillCell(DrawnCell& cell, const QColor& colour)
{
    // The option keeps the new brush, so later fills of this cell use it too.
    cell.option.backgroundBrush = colour;
    fillCell(cell);
}

void fillCell(DrawnCell& cell)
{
    if (onlyMeasured(cell))
        return;
    cell.painter.fillRect(cell.rect(), brushColour(cell));
    cell.drawn = true;
}

void textAt(DrawnCell& cell, const QString& text)
{
    drawText(cell, cell.rect().topLeft() + CellTextOffset, text, cell.option.font, textColour(cell));
    cell.drawn = true;
}

void checkBoxCell(DrawnCell& cell, bool active)
{
    if (onlyMeasured(cell))
        return;
    // A cell with no field is shown unchecked.
    const bool checked = cell.field != nullptr && FieldValue::toBoolean(cell.index.data(Qt::EditRole));
    DrawCheckBoxCell(cell.painter, cell.grid, cell.rect(), checked, active);
    cell.drawn = true;
}

void greyedGlyph(DrawnCell& cell)
{
    fillCell(cell);
    // The cell has already been marked drawn, either by fillCell or by the measuring check.
    if (onlyMeasured(cell))
        return;
    const QRect inner = cell.rect().adjusted(1, 1, -1, -1);
    cell.grid.style()
        ->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &cell.grid)
        .paint(&cell.painter, inner, Qt::AlignCenter, QIcon::Disabled);
}

void closeBoxGlyph(DrawnCell& cell)
{
    if (onlyMeasured(cell))
        return;
    cell.drawn = true;
    const QRect box = cell.rect().adjusted(2, 2, -2, -2);
    // The cross stays square in a cell of any shape, 3 pixels in from the box's smaller side.
    const int side = std::min(box.width(), box.height()) - 6;
    if (side < 1)
        return;
    QPainter& painter = cell.painter;
    const QPalette& palette = cell.grid.palette();
    painter.fillRect(box, palette.color(QPalette::Button));
    drawBevel(painter, box, palette);
    QRect cross(0, 0, side, side);
    cross.moveCenter(box.center());
    painter.save();
    // Antialiasing is turned off so the two-pixel strokes fall on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
    painter.restore();
}

} // namespace kvr
