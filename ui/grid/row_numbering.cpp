#include "row_numbering.h"

#include "grid_fields.h"
#include "new_row_keys.h"

#include "dataset/data_source.h"

namespace kvr {

void numberBegunRows(NewRowKeys& keys)
{
    DataSource* source = gridDataSource(keys.grid());
    Q_ASSERT(source != nullptr);
    RowNumbering& numbering = RowNumbering::of(*source);
    QObject::connect(&keys, &NewRowKeys::rowBegun, &numbering, &RowNumbering::rowBegun);
}

RowNumbering& RowNumbering::of(DataSource& source)
{
    auto* numbering = source.findChild<RowNumbering*>(QString(), Qt::FindDirectChildrenOnly);
    return numbering != nullptr ? *numbering : *new RowNumbering(source);
}

RowNumbering::RowNumbering(DataSource& source) : QObject(&source), table_(source.table())
{
    table_.setBeforePost([this](Table&) { beforePost(); });
}

// The table outlives its data source.
RowNumbering::~RowNumbering()
{
    table_.setBeforePost({});
}

void RowNumbering::rowBegun()
{
    begun_ = table_.bookmark();
}

void RowNumbering::beforePost()
{
    if (table_.state() != Table::State::Insert || begun_.isNull() || table_.bookmark() != begun_)
        return;
    begun_ = {};
    table_.fieldByName(u"_ID").setAsInteger(table_.recNo());
}

} // namespace kvr
