#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

namespace kvr {

class TDM;

// What the association lists of the outputs, programs and groups pages show in their `_Nome`
// column, by the grid's name: the source lists (inputs, users, partials) and the link lists
// (the inputs and users of an output, the partials of a group), which name each linked row
// after the row at that record number of its source table.
class AssociationLists
{
public:
    explicit AssociationLists(TDM& dm) : dm_(dm) {}

    static bool isAssociationList(QStringView gridName);

    // The text of row `row` (from 0) of the grid's table; none for another grid.
    std::optional<QString> textOf(QStringView gridName, int row) const;

    // The colour a selected row stands on: green in the source lists, red in the link lists.
    static QColor selectedRowColour(QStringView gridName);

private:
    TDM& dm_;
};

} // namespace kvr
