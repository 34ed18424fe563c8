#include "fit_grid_columns.h"

#include "grid_fields.h"

#include "dataset/field.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace kvr {

void FitGridColumns(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    struct Widened
    {
        int section;
        int floor;
    };
    std::vector<Widened> widened;
    // The viewport is the cells' area: the row header lies outside it and the lines between
    // the columns inside the section widths, so neither is counted again.
    int total = 0;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int section = header.logicalIndex(visual);
        if (header.isSectionHidden(section))
            continue;
        total += header.sectionSize(section);
        const Field* field = fieldOfModelColumn(grid, section);
        if (field != nullptr && field->tag() != 0)
            widened.push_back({section, field->tag()});
    }
    if (widened.empty())
        return;
    const int share = (grid.viewport()->width() - total) / static_cast<int>(widened.size());
    for (const Widened& column : widened)
        header.resizeSection(column.section,
                             std::max(header.sectionSize(column.section) + share, column.floor));
}

} // namespace kvr
