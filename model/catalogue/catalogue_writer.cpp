/*
 * Carries out the writes of one save against the catalogue tables and keeps what they change in
 * memory for later. deleteRows handles the journal's deletions. writeInstallation writes an
 * installation and, through writeChildren and writeRow recursively, its loaded nested rows,
 * collecting new row ids and written records without altering them. markSaved then applies both
 * lists. Every statement that changes the file goes through wrote(), which counts it and calls the
 * hook.
 */
#include "catalogue_writer.h"

namespace kvr {

CatalogueWriter::CatalogueWriter(std::vector<CatalogueTable>& tables, const WriteHook& afterWrite)
    : tables_(tables), afterWrite_(afterWrite)
{}

void CatalogueWriter::deleteRows(const ChangeJournal& journal)
{
    // Each nested table (every index after 0) is emptied for the installation before the
    // installation's own row in table 0 is deleted, with one hook call per statement.
    for (std::int64_t installation : journal.deletedInstallations()) {
        for (std::size_t table = 1; table < tables_.size(); ++table) {
            tables_[table].deleteInstallationRows(installation);
            wrote();
        }
        tables_.front().deleteRow(installation);
        wrote();
    }
    for (const DeletedNestedRow& row : journal.deletedNestedRows()) {
        tables_.at(static_cast<std::size_t>(row.table)).deleteRow(row.fileRowId);
        wrote();
    }
}

void CatalogueWriter::writeInstallation(Record& installation)
{
    // An installation has no owner, so both ids are 0. The id it gets here, whether new or
    // existing, serves as both the owner id and the installation id of its direct children.
    const std::int64_t rowId = writeRow(installation, 0, 0, 0);
    // Listed even when writeRow wrote nothing, so that markSaved also clears the flags of an
    // unchanged installation.
    savedRows_.push_back(&installation);
    if (installation.childrenLoaded)
        writeChildren(installation, 0, rowId, rowId);
}

void CatalogueWriter::markSaved() noexcept
{
    // fileRowId stays 0 until this point, so after a failed save these rows are inserted again
    // instead of keeping ids that were rolled back.
    for (auto [row, rowId] : newRowIds_)
        row->fileRowId = rowId;
    for (Record* row : savedRows_) {
        row->modified = false;
        row->unsavedChanges = false;
    }
}

std::int64_t CatalogueWriter::writeRow(Record& row, int table, std::int64_t ownerRowId,
                                       std::int64_t installationRowId)
{
    CatalogueTable& target = tables_[static_cast<std::size_t>(table)];
    // A zero fileRowId marks a row that was never stored, and it is inserted under its owner. A
    // stored row is updated only when it is modified, so an unmodified one costs no statement.
    if (row.fileRowId == 0) {
        const std::int64_t rowId = target.insert(row, ownerRowId, installationRowId);
        newRowIds_.emplace_back(&row, rowId);
        savedRows_.push_back(&row);
        wrote();
        return rowId;
    }
    if (row.modified) {
        target.update(row);
        savedRows_.push_back(&row);
        wrote();
    }
    return row.fileRowId;
}

void CatalogueWriter::writeChildren(Record& row, int table, std::int64_t rowId,
                                    std::int64_t installationRowId)
{
    // Children are found through the table's NestedTable fields, each naming a slot in
    // row.children and the table its rows belong to. Each child is written before its own
    // children, so a new child has its row id before its descendants use it as their owner.
    for (const FieldDef& field : tables_[static_cast<std::size_t>(table)].def().fields) {
        if (field.type != FieldType::NestedTable)
            continue;
        for (auto& child : row.children.at(static_cast<std::size_t>(field.childSlot))) {
            const std::int64_t childId =
                writeRow(*child, field.nestedTable, rowId, installationRowId);
            writeChildren(*child, field.nestedTable, childId, installationRowId);
        }
    }
}

void CatalogueWriter::wrote()
{
    ++writes_;
    if (afterWrite_)
        afterWrite_(writes_);
}

} // namespace kvr
