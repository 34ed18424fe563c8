#include "fit_grid_columns.h"

#include "column_measures.h"
#include "grid_fields.h"

#include "dataset/field.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace kvr {

namespace {

struct SharedColumn
{
    int section;
    int floor;   // the field's tag, or the whole title where the grid keeps titles whole
    int title;   // at least the floor
    int content; // at least the title
    int width = 0;
};

// Gives each column `from` plus a part of `extra` in proportion to its `weight`, in whole
// pixels that add up to `extra` exactly.
template <typename From, typename Weight>
void share(std::vector<SharedColumn>& columns, int extra, From from, Weight weight)
{
    qint64 total = 0;
    for (const SharedColumn& column : columns)
        total += weight(column);
    qint64 done = 0;
    int given = 0;
    for (SharedColumn& column : columns) {
        done += weight(column);
        const int upTo = total > 0 ? static_cast<int>(extra * done / total) : 0;
        column.width = from(column) + upTo - given;
        given = upTo;
    }
}

void shareWidth(std::vector<SharedColumn>& columns, int width)
{
    int floors = 0;
    int titles = 0;
    int contents = 0;
    for (const SharedColumn& column : columns) {
        floors += column.floor;
        titles += column.title;
        contents += column.content;
    }
    const auto floorOf = [](const SharedColumn& column) { return column.floor; };
    const auto titleOf = [](const SharedColumn& column) { return column.title; };
    const auto contentOf = [](const SharedColumn& column) { return column.content; };
    if (width >= contents)
        share(columns, width - contents, contentOf, contentOf);
    else if (width >= titles)
        share(columns, width - titles, titleOf,
              [](const SharedColumn& column) { return column.content - column.title; });
    else if (width >= floors)
        share(columns, width - floors, floorOf,
              [](const SharedColumn& column) { return column.title - column.floor; });
    else
        share(columns, 0, floorOf, floorOf);
}

// The title's lowest floor: where the grid keeps titles whole, the narrowest width that shows
// all of it.
int titleFloor(const ColumnMeasures& measures, int section)
{
    return measures.titlesKeptWhole() ? measures.wrappedTitleWidth(section) : 0;
}

// A title narrower than its one line is drawn on two: the header grows to hold them, and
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
        const QString title = grid.model()->headerData(section, Qt::Horizontal).toString();
        height = std::max(height, header.fontMetrics()
                                      .boundingRect(label, header.defaultAlignment().toInt() | Qt::TextWordWrap, title)
                                      .height());
    }
    const int minimum = height > 0 ? height + 2 * margin : 0;
    if (header.minimumHeight() == minimum)
        return;
    header.setMinimumHeight(minimum);
    // The view places its header when its geometry is next worked out; this may be in the
    // middle of doing so.
    QMetaObject::invokeMethod(&grid, "updateGeometries", Qt::QueuedConnection);
}

} // namespace

void FitGridColumns(QTableView& grid)
{
    if (grid.model() == nullptr)
        return;
    QHeaderView& header = *grid.horizontalHeader();
    ColumnMeasures& measures = ColumnMeasures::of(grid);
    std::vector<SharedColumn> shared;
    // The viewport is the cells' area: the row header lies outside it and the lines between
    // the columns inside the section widths, so neither is counted again.
    int kept = 0;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int section = header.logicalIndex(visual);
        if (header.isSectionHidden(section))
            continue;
        const Field* field = fieldOfModelColumn(grid, section);
        if (field != nullptr && field->tag() != 0) {
            const int floor = std::max(field->tag(), titleFloor(measures, section));
            const int title = std::max(floor, measures.titleWidth(section));
            shared.push_back({section, floor, title,
                              std::max(title, measures.contentWidth(section))});
            continue;
        }
        if (measures.isSizedToContents(section))
            header.resizeSection(section, measures.neededWidth(section));
        else if (header.sectionSize(section) < titleFloor(measures, section))
            header.resizeSection(section, titleFloor(measures, section));
        kept += header.sectionSize(section);
    }
    if (!shared.empty()) {
        shareWidth(shared, grid.viewport()->width() - kept);
        for (const SharedColumn& column : shared)
            header.resizeSection(column.section, column.width);
    }
    fitTitleHeight(grid, measures);
}

} // namespace kvr
