/*
 * Wraps one catalogue table's prepared statements: the constructor prepares the select, insert,
 * update and delete statements once, plus a per-installation delete for nested tables, and each
 * method binds its parameters and runs one of them. valueFields_ holds the field indices from
 * CatalogueSql::valueFields in column order. readRows and bindValues both walk it, so value number
 * i always meets the same column offset and parameter offset. Nested tables carry owner and
 * installation ids ahead of the values, which shifts where the values begin.
 */
#include "catalogue_table.h"

#include "catalogue_sql.h"
#include "column_value.h"
#include "sqlite_database.h"

namespace kvr {

namespace {

// An empty SQL text means the statement does not apply to this table, so no statement is prepared;
// otherwise it is built in place inside the optional.
std::optional<SqliteStatement> optionalStatement(SqliteDatabase& db, const QString& sql)
{
    if (sql.isEmpty())
        return std::nullopt;
    return std::optional<SqliteStatement>(std::in_place, db, sql);
}

} // namespace

CatalogueTable::CatalogueTable(SqliteDatabase& db, const TableDef& def)
    : db_(db), def_(def), valueFields_(CatalogueSql::valueFields(def)),
      select_(db, CatalogueSql::selectRows(def)), insert_(db, CatalogueSql::insertRow(def)),
      update_(optionalStatement(db, CatalogueSql::updateRow(def))),
      delete_(db, CatalogueSql::deleteRow(def)),
      deleteByInstallation_(optionalStatement(
          db, def.isNested() ? CatalogueSql::deleteInstallationRows(def) : QString()))
{}

// Column 0 is the row id. A nested table binds the installation to parameter 1 and reads the owner
// id from column 1, so its values start at column 2 instead of 1: with three value fields they
// come from columns 2, 3 and 4.
void CatalogueTable::readRows(std::int64_t installationRowId, const RowSink& sink)
{
    // The scope resets the statement even when a read or the sink throws, so the next call starts
    // again from the first row.
    StatementScope scope(select_);
    if (def_.isNested())
        select_.bindInt64(1, installationRowId);
    const int firstValueColumn = def_.isNested() ? 2 : 1;
    while (select_.step()) {
        // Values are stored by field index rather than column order; fields absent from
        // valueFields_ are left as Record::create made them.
        auto row = Record::create(def_.fields.size(), static_cast<std::size_t>(def_.childCount));
        row->fileRowId = select_.int64At(0);
        for (std::size_t i = 0; i < valueFields_.size(); ++i) {
            const auto field = static_cast<std::size_t>(valueFields_[i]);
            row->values[field] = ColumnValue::read(select_, firstValueColumn + static_cast<int>(i),
                                                   def_.fields[field].type);
        }
        sink(std::move(row), def_.isNested() ? select_.int64At(1) : 0);
    }
}

// A nested row binds its owner and installation ids to parameters 1 and 2 and its values from 3;
// an installation binds its values from 1. The returned id is the connection's latest insert, so
// it is read right after run and before any other insert.
std::int64_t CatalogueTable::insert(const Record& row, std::int64_t ownerRowId,
                                    std::int64_t installationRowId)
{
    int firstValueParameter = 1;
    if (def_.isNested()) {
        insert_.bindInt64(1, ownerRowId);
        insert_.bindInt64(2, installationRowId);
        firstValueParameter = 3;
    }
    bindValues(insert_, firstValueParameter, row);
    insert_.run();
    return db_.lastInsertRowId();
}

void CatalogueTable::update(const Record& row)
{
    // No update statement was prepared for this table, so the call changes nothing.
    if (!update_)
        return;
    bindValues(*update_, 1, row);
    // The row id is bound after the values: with four value fields it goes to parameter 5.
    update_->bindInt64(static_cast<int>(valueFields_.size()) + 1, row.fileRowId);
    update_->run();
}

void CatalogueTable::deleteRow(std::int64_t rowId)
{
    delete_.bindInt64(1, rowId);
    delete_.run();
}

void CatalogueTable::deleteInstallationRows(std::int64_t installationRowId)
{
    // value() throws std::bad_optional_access for a table that is not nested, since no statement
    // was prepared for it.
    deleteByInstallation_.value().bindInt64(1, installationRowId);
    deleteByInstallation_->run();
}

void CatalogueTable::bindValues(SqliteStatement& statement, int firstParameter, const Record& row)
{
    for (std::size_t i = 0; i < valueFields_.size(); ++i) {
        const auto field = static_cast<std::size_t>(valueFields_[i]);
        ColumnValue::bind(statement, firstParameter + static_cast<int>(i), def_.fields[field].type,
                          row.values.at(field));
    }
}

} // namespace kvr
