/*
 * Gives each row begun through a grid's keys a free number in its _ID field. numberBegunRows
 * attaches one RowNumbering per data source, reused when already a child, and wires it to
 * NewRowKeys: an insert check that throws when no number is free, and rowBegun, which records the
 * new row's bookmark. The table's before-post hook writes the number only when the row posted in
 * insert state is that same row, so rows appended by the program are left as they are.
 */
#include "row_numbering.h"

#include "grid_fields.h"
#include "new_row_keys.h"

#include "dataset/data_source.h"
#include "dataset/dataset_error.h"
#include "panel/row_numbers.h"

namespace kvr {

void numberBegunRows(NewRowKeys& keys, const PanelLimits& limits)
{
    DataSource* source = gridDataSource(keys.grid());
    // The grid's model must lead to a DataSource.
    Q_ASSERT(source != nullptr);
    RowNumbering& numbering = RowNumbering::of(*source, limits);
    // The numbering is the data source's child, so it lives as long as the source whose grid the
    // check serves.
    keys.addInsertCheck([&numbering](const Table&) {
        numbering.checkNumberFree();
        // A refusal is always an exception, which beginRow reports through editFailed; it never
        // returns false.
        return true;
    });
    QObject::connect(&keys, &NewRowKeys::rowBegun, &numbering, &RowNumbering::rowBegun);
}

RowNumbering& RowNumbering::of(DataSource& source, const PanelLimits& limits)
{
    auto* numbering = source.findChild<RowNumbering*>(QString(), Qt::FindDirectChildrenOnly);
    // A second call reuses the existing numbering and ignores the limits passed to it.
    return numbering != nullptr ? *numbering : *new RowNumbering(source, limits);
}

RowNumbering::RowNumbering(DataSource& source, const PanelLimits& limits)
    : QObject(&source), table_(source.table()), limits_(limits)
{
    table_.setBeforePost([this](Table&) { beforePost(); });
}

// The table outlives its data source.
RowNumbering::~RowNumbering()
{
    // Clearing the hook keeps the table from calling into this object once it is destroyed.
    table_.setBeforePost({});
}

void RowNumbering::checkNumberFree() const
{
    // Position recordCount is one past the last row, as an appended row would be.
    freeNumber(table_.recordCount()); // as if it were appended: every row counts
}

int RowNumbering::freeNumber(int ownPosition) const
{
    const std::optional<RowNumbers> numbers = rowNumbersOf(limits_, table_.name());
    // A table without numbering limits gets no rows from the user.
    if (!numbers)
        throw DatasetError(
            QStringLiteral("%1: its rows are made by the program, none can be added here")
                .arg(table_.name()));
    const std::optional<int> number = freeRowNumber(table_, *numbers, ownPosition);
    // The three failures are told apart: no limits, every row of another table already
    // represented, or the number range full.
    if (!number && !numbers->rowsOf.isEmpty())
        throw DatasetError(
            QStringLiteral(
                "%1: every row of %2 has one here already, a new row would stand for none")
                .arg(table_.name(), numbers->rowsOf));
    if (!number)
        throw DatasetError(
            QStringLiteral("%1: every number from %2 to %3 is taken, a new row would have none")
                .arg(table_.name())
                .arg(numbers->first)
                .arg(numbers->last));
    return *number;
}

void RowNumbering::rowBegun()
{
    begun_ = table_.bookmark();
}

void RowNumbering::beforePost()
{
    if (table_.state() != Table::State::Insert || begun_.isNull() || table_.bookmark() != begun_)
        return;
    // recNo - 1 is the row's own 0-based position.
    const int number = freeNumber(table_.recNo() - 1);
    // Cleared first, so a later post of the same row keeps the number it was given.
    begun_ = {};
    table_.fieldByName(u"_ID").setAsInteger(number);
}

} // namespace kvr
