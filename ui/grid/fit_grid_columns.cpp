#include "fit_grid_columns.h"

#include "column_measures.h"
#include "grid_fields.h"
#include "title_lines.h"

#include "dataset/field.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace kvr {

namespace {

struct SharedColumn
{
    int section;
    int floor;   // the field's tag, or the whole title where the grid keeps titles whole
    int title;   // its title on one line, at least the floor
    int value;   // its widest value, at least the floor
    int content; // at least the title and the value
    int width = 0;
};

using Level = int SharedColumn::*;

int totalOf(const std::vector<SharedColumn>& columns, Level level)
{
    int total = 0;
    for (const SharedColumn& column : columns)
        total += column.*level;
    return total;
}

// Gives each column its `from` width plus a part of `extra` in proportion to its `weight`, in
// whole pixels that add up to `extra` exactly.
template <typename Weight>
void share(std::vector<SharedColumn>& columns, int extra, Level from, Weight weight)
{
    qint64 total = 0;
    for (const SharedColumn& column : columns)
        total += weight(column);
    qint64 done = 0;
    int given = 0;
    for (SharedColumn& column : columns) {
        done += weight(column);
        const int upTo = total > 0 ? static_cast<int>(extra * done / total) : 0;
        column.width = column.*from + upTo - given;
        given = upTo;
    }
}

// The columns reach the widths of each level in turn as the grid widens, the first being the
// floor: the grid gives every column the highest level whose total it holds, and what is left
// goes toward the next level in proportion to what each column still lacks of it; beyond the
// last level, in proportion to that level.
void shareWidth(std::vector<SharedColumn>& columns, int width, std::initializer_list<Level> levels)
{
    const Level* reached = levels.begin();
    while (reached + 1 != levels.end() && totalOf(columns, *(reached + 1)) <= width)
        ++reached;
    const Level from = *reached;
    const int extra = std::max(width - totalOf(columns, from), 0);
    if (reached + 1 == levels.end()) {
        share(columns, extra, from, [from](const SharedColumn& column) { return column.*from; });
        return;
    }
    const Level next = *(reached + 1);
    share(columns, extra, from,
          [from, next](const SharedColumn& column) { return column.*next - column.*from; });
}

// The title's lowest floor: where the grid keeps titles whole, the narrowest width that shows
// all of it.
int titleFloor(const ColumnMeasures& measures, int section)
{
    return measures.titlesKeptWhole() ? measures.wrappedTitleWidth(section) : 0;
}

// Where the grid keeps its titles whole it keeps its values whole too: a grid too narrow for
// both scrolls sideways rather than cut a name or a setting short.
int valueFloor(ColumnMeasures& measures, int section)
{
    return measures.titlesKeptWhole() ? measures.contentWidth(section) : 0;
}

// A title narrower than its one line is drawn on more: the header grows to hold them, and
// shrinks back when every title has its line again.
void fitTitleHeight(QTableView& grid, const ColumnMeasures& measures)
{
    QHeaderView& header = *grid.horizontalHeader();
    if (!measures.titlesKeptWhole() || header.isHidden())
        return;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    int height = 0;
    for (int section = 0; section < header.count(); ++section) {
        const int width = header.sectionSize(section);
        if (header.isSectionHidden(section) || width >= measures.titleWidth(section))
            continue;
        const QRect label(0, 0, width - 2 * margin, QWIDGETSIZE_MAX);
        const QString lines =
            titleLines(grid.model()->headerData(section, Qt::Horizontal).toString(),
                       QFontMetricsF(header.font()), label.width());
        const int flags = header.defaultAlignment().toInt() | Qt::TextWordWrap;
        height = std::max(height, header.fontMetrics().boundingRect(label, flags, lines).height());
    }
    const int minimum = height > 0 ? height + 2 * margin : 0;
    if (header.minimumHeight() == minimum)
        return;
    header.setMinimumHeight(minimum);
    // The view places its header when its geometry is next worked out; this may be in the
    // middle of doing so.
    QMetaObject::invokeMethod(&grid, "updateGeometries", Qt::QueuedConnection);
}

// The columns that share the grid's width, with their widths at each level; the other shown
// columns take their own widths here, which `kept` adds up.
std::vector<SharedColumn> sharedColumns(QTableView& grid, ColumnMeasures& measures, int& kept)
{
    QHeaderView& header = *grid.horizontalHeader();
    std::vector<SharedColumn> shared;
    // The viewport is the cells' area: the row header lies outside it and the lines between
    // the columns inside the section widths, so neither is counted again.
    kept = 0;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int section = header.logicalIndex(visual);
        if (header.isSectionHidden(section))
            continue;
        const Field* field = fieldOfModelColumn(grid, section);
        if (field != nullptr && field->tag() != 0) {
            const int floor = std::max({field->tag(), titleFloor(measures, section),
                                        valueFloor(measures, section)});
            const int title = std::max(floor, measures.titleWidth(section));
            const int value = std::max(floor, measures.contentWidth(section));
            shared.push_back({section, floor, title, value, std::max(title, value)});
            continue;
        }
        const int floor = std::max(titleFloor(measures, section), valueFloor(measures, section));
        if (measures.isSizedToContents(section))
            header.resizeSection(section, measures.neededWidth(section));
        else if (header.sectionSize(section) < floor)
            header.resizeSection(section, floor);
        kept += header.sectionSize(section);
    }
    return shared;
}

// Set on the row numbers while they are hidden for want of room.
constexpr char RowNumbersGaveWay[] = "kvrRowNumbersGaveWay";

// Whether the grid shows row numbers beside its rows when it has the room.
bool hasRowNumbers(const QTableView& grid)
{
    const QHeaderView& rows = *grid.verticalHeader();
    return !rows.isHidden() || rows.property(RowNumbersGaveWay).toBool();
}

// The room the grid makes for its row numbers when it shows them: their size hint within their
// size limits.
int rowNumbersWidth(const QTableView& grid)
{
    const QHeaderView& rows = *grid.verticalHeader();
    return std::clamp(rows.sizeHint().width(), rows.minimumWidth(), rows.maximumWidth());
}

// The row numbers beside the rows repeat what the first column shows: a grid too narrow for
// its columns whole hides them first, and shows them again once the columns leave room for
// them. Returns the width the cells gain.
int giveRowNumbersWay(QTableView& grid, const std::vector<SharedColumn>& shared, int kept)
{
    QHeaderView& rows = *grid.verticalHeader();
    if (!hasRowNumbers(grid))
        return 0;
    const int numbers = rowNumbersWidth(grid);
    const int least = kept + totalOf(shared, &SharedColumn::floor);
    const bool shown = !rows.isHidden();
    const int room = grid.viewport()->width() + (shown ? numbers : 0);
    if (shown == (least + numbers <= room))
        return 0;
    rows.setHidden(shown);
    rows.setProperty(RowNumbersGaveWay, shown);
    return shown ? numbers : -numbers;
}

// What the grid draws around its cells but the row numbers: its frame and a vertical scroll
// bar, counted whether the rows need one now or not.
int gridFrame(const QTableView& grid)
{
    return 2 * grid.frameWidth() +
           grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}

} // namespace

void FitGridColumns(QTableView& grid)
{
    if (grid.model() == nullptr)
        return;
    QHeaderView& header = *grid.horizontalHeader();
    ColumnMeasures& measures = ColumnMeasures::of(grid);
    int kept = 0;
    std::vector<SharedColumn> shared = sharedColumns(grid, measures, kept);
    if (!shared.empty()) {
        const int width = grid.viewport()->width() - kept + giveRowNumbersWay(grid, shared, kept);
        // Once a title takes a second line the header has room for more: the values come
        // before the other titles' single lines.
        if (measures.titlesKeptWhole() && width < totalOf(shared, &SharedColumn::title))
            shareWidth(shared, width,
                       {&SharedColumn::floor, &SharedColumn::value, &SharedColumn::content});
        else
            shareWidth(shared, width,
                       {&SharedColumn::floor, &SharedColumn::title, &SharedColumn::content});
        for (const SharedColumn& column : shared)
            header.resizeSection(column.section, column.width);
    }
    fitTitleHeight(grid, measures);
}

GridWidths neededGridWidths(QTableView& grid)
{
    if (grid.model() == nullptr)
        return {};
    int kept = 0;
    const std::vector<SharedColumn> shared = sharedColumns(grid, ColumnMeasures::of(grid), kept);
    const int around = kept + gridFrame(grid);
    const int numbers = hasRowNumbers(grid) ? rowNumbersWidth(grid) : 0;
    return {around + totalOf(shared, &SharedColumn::floor),
            around + numbers + totalOf(shared, &SharedColumn::content)};
}

} // namespace kvr
