#pragma once

#include "catalogue_table.h"
#include "catalogue_writer.h"
#include "sqlite_database.h"

#include "dataset/change_journal.h"
#include "dataset/record.h"

#include <QString>

#include <memory>
#include <vector>

namespace kvr {

class Schema;

// A whole catalogue in one SQLite file: one SQL table per schema table and the field
// definitions it was written with. Installations are read first, the nested rows of one
// installation when they are needed, and a save writes only what changed, all or nothing.
// Every failure throws CatalogueError naming the file and the reason.
class CatalogueFile
{
public:
    // Test hook, called inside a save's transaction after each statement that changed the
    // file, with their count so far (deleting an installation counts once per table). Throwing
    // from it fails the save part-way, as a write error would; the exception is passed on after
    // the rollback. Ending the process from it leaves the file as a crash mid-save would.
    using WriteHook = CatalogueWriter::WriteHook;

    // The schema must outlive the object.
    explicit CatalogueFile(const Schema& schema, WriteHook afterWrite = {});

    // Writes a catalogue without rows to a new file beside the path and moves it to the path
    // once complete, unless something is at the path by then: that is never replaced, and the
    // result is false.
    [[nodiscard]] static bool createEmpty(const QString& path, const Schema& schema);

    // Opens an existing catalogue read-write after checking that it is one, written with the
    // schema's field definitions and undamaged; a file that fails is left untouched. A save
    // that was cut short is rolled back to the last one that completed.
    void open(const QString& path);
    const QString& path() const { return path_; } // empty until a file is open

    // Whether a file is open and still the one at its path: false before a file is opened, and
    // once the file has been deleted, renamed or replaced by another since it was opened.
    bool isAtItsPath() const;
    // Writes the catalogue as last saved (without rows when no file is open) to a new file at
    // `path` or, when something else has taken the path, beside it under a new name, leaving
    // what is at the path untouched; then goes on with the new file. Returns where it went.
    QString rewrite(const QString& path);

    // The installations in file order, with their nested rows not yet read.
    RecordList readInstallations();
    // Replaces the installation's nested rows, at every level, with those in the file, in file
    // order.
    void readChildren(Record& installation);

    // Writes the journal's deletions and the new and modified rows of every installation that
    // has unsaved changes, in one transaction. Only once it has committed are the new row ids
    // stored, the records marked saved and the journal cleared; after a failure nothing has
    // changed, in the file or in memory.
    void save(RecordList& installations, ChangeJournal& journal);

    // Builds a nested table's index again from its rows, for an index found damaged.
    void rebuildIndex(const TableDef& table);

private:
    SqliteDatabase& database();

    const Schema& schema_;
    WriteHook afterWrite_;
    QString path_;
    std::unique_ptr<SqliteDatabase> db_;
    std::vector<CatalogueTable> tables_; // one per schema table, in schema order
};

} // namespace kvr
