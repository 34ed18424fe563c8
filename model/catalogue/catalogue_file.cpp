#include "catalogue_file.h"

#include "catalogue_busy_error.h"
#include "catalogue_objects.h"
#include "catalogue_sql.h"
#include "field_definitions.h"
#include "new_file_beside.h"
#include "sqlite_statement.h"
#include "sqlite_transaction.h"

#include "schema/schema.h"

#include <functional>
#include <unordered_map>

namespace kvr {

namespace {

QString pragmaText(SqliteDatabase& db, const QString& pragma)
{
    SqliteStatement statement(db, QStringLiteral("PRAGMA ") + pragma);
    StatementScope scope(statement);
    return statement.step() ? statement.textAt(0) : QString();
}

void checkFormat(SqliteDatabase& db)
{
    if (pragmaText(db, QStringLiteral("application_id")).toInt() != CatalogueSql::applicationId)
        throw CatalogueError(db.path(), QStringLiteral("the file is not a catalogue"));
    const int version = pragmaText(db, QStringLiteral("user_version")).toInt();
    if (version != CatalogueSql::formatVersion)
        throw CatalogueError(db.path(),
                             QStringLiteral("the catalogue has format version %1, this program "
                                            "reads version %2")
                                 .arg(version)
                                 .arg(CatalogueSql::formatVersion));
}

// Checks the pages read at every start: the file's own tables and the installations, each with
// its index against its rows, as the field definitions are read without theirs. The nested
// tables hold nearly all of a large file, and checking them would make every start read the
// whole file; a damaged page there is found when its installation is read, and the rest by the
// whole-file check after the start.
void checkIntact(SqliteDatabase& db, const Schema& schema)
{
    const QString tables[] = {QStringLiteral("sqlite_schema"), QStringLiteral("catalogue_fields"),
                              schema.root().name};
    for (const QString& table : tables) {
        const QString verdict =
            pragmaText(db, QStringLiteral("integrity_check(%1)").arg(CatalogueSql::quoted(table)));
        if (verdict != QLatin1String("ok"))
            throw CatalogueError(
                db.path(), QStringLiteral("the file is damaged (%1)").arg(verdict.simplified()));
    }
}

void writeEmpty(SqliteDatabase& db, const Schema& schema)
{
    SqliteTransaction transaction(db, SqliteTransaction::Kind::Write);
    db.exec(QStringLiteral("PRAGMA application_id = %1").arg(CatalogueSql::applicationId));
    db.exec(QStringLiteral("PRAGMA user_version = %1").arg(CatalogueSql::formatVersion));
    db.exec(CatalogueSql::createFieldsTable());
    FieldDefinitions::write(db, schema);
    for (const TableDef& table : schema.tables()) {
        db.exec(CatalogueSql::createTable(table));
        if (table.isNested())
            db.exec(CatalogueSql::createRootIndex(table));
    }
    transaction.commit();
}

// Fills the new file through `write` and has it on the disk before it is placed.
void writeNewFile(const NewFileBeside& file, const std::function<void(SqliteDatabase&)>& write)
{
    SqliteDatabase db(file.path(), SqliteDatabase::OpenMode::ExistingFile);
    db.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    write(db);
    db.close();
}

bool needsSaving(const Record& installation)
{
    return installation.fileRowId == 0 || installation.unsavedChanges || installation.modified;
}

} // namespace

CatalogueFile::CatalogueFile(const Schema& schema, WriteHook afterWrite)
    : schema_(schema), afterWrite_(std::move(afterWrite))
{}

bool CatalogueFile::createEmpty(const QString& path, const Schema& schema)
{
    try {
        NewFileBeside file(path);
        writeNewFile(file, [&schema](SqliteDatabase& db) { writeEmpty(db, schema); });
        return file.placeAtTarget();
    } catch (const CatalogueError& error) {
        throw CatalogueError(path, error.reason());
    }
}

bool CatalogueFile::isAtItsPath() const
{
    return db_ && !db_->hasMoved();
}

QString CatalogueFile::rewrite(const QString& path)
{
    try {
        NewFileBeside file(path);
        writeNewFile(file, [this](SqliteDatabase& db) {
            if (db_)
                db_->copyTo(db);
            else
                writeEmpty(db, schema_);
        });
        const QString placed = file.placeAtTargetOrBeside();
        open(placed);
        return placed;
    } catch (const CatalogueBusyError&) {
        throw; // the open file stayed locked while it was copied: it is in use
    } catch (const CatalogueError& error) {
        throw CatalogueError(path, error.reason());
    }
}

void CatalogueFile::open(const QString& path)
{
    auto db = std::make_unique<SqliteDatabase>(path, SqliteDatabase::OpenMode::ExistingFile);
    std::vector<CatalogueTable> tables;
    {
        // Nothing below writes: a file that is not ours must stay as it was. Only SQLite's own
        // recovery of a save cut short writes, when the first read finds its journal.
        SqliteTransaction read(*db, SqliteTransaction::Kind::Read);
        checkFormat(*db);
        // Before any table is read: checking a table runs the constraints its definition holds.
        CatalogueObjects::check(*db, schema_);
        checkIntact(*db, schema_);
        FieldDefinitions::check(*db, schema_);
        tables.reserve(schema_.tables().size());
        for (const TableDef& table : schema_.tables())
            tables.emplace_back(*db, table);
        read.commit();
    }
    db->exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    db->exec(QStringLiteral("PRAGMA synchronous = FULL"));

    tables_ = std::move(tables);
    db_ = std::move(db);
    path_ = path;
}

RecordList CatalogueFile::readInstallations()
{
    SqliteTransaction read(database(), SqliteTransaction::Kind::Read);
    RecordList installations;
    tables_.front().readRows(0, [&installations](std::unique_ptr<Record> row, std::int64_t) {
        row->childrenLoaded = false;
        installations.push_back(std::move(row));
    });
    read.commit();
    return installations;
}

void CatalogueFile::readChildren(Record& installation)
{
    SqliteTransaction read(database(), SqliteTransaction::Kind::Read);
    // Schema order puts every table after its parent, so owners are read before their rows.
    std::vector<std::unordered_map<std::int64_t, Record*>> rowsById(tables_.size());
    rowsById.front().emplace(installation.fileRowId, &installation);
    std::vector<RecordList> children(static_cast<std::size_t>(tables_.front().def().childCount));

    for (std::size_t table = 1; table < tables_.size(); ++table) {
        const TableDef& def = tables_[table].def();
        const auto parent = static_cast<std::size_t>(def.parentTable);
        const auto slot = static_cast<std::size_t>(
            tables_[parent].def().fields[static_cast<std::size_t>(def.parentField)].childSlot);
        auto& byId = rowsById[table];
        tables_[table].readRows(installation.fileRowId, [&](std::unique_ptr<Record> row,
                                                            std::int64_t ownerId) {
            const auto owner = rowsById[parent].find(ownerId);
            if (owner == rowsById[parent].end())
                throw CatalogueError(path_, QStringLiteral("the file is damaged: row %1 of table "
                                                           "%2 belongs to no row")
                                                .arg(QString::number(row->fileRowId), def.name));
            row->owner = owner->second;
            byId.emplace(row->fileRowId, row.get());
            RecordList& list =
                row->owner == &installation ? children.at(slot) : row->owner->children.at(slot);
            list.push_back(std::move(row));
        });
    }
    read.commit();
    installation.children = std::move(children);
    installation.childrenLoaded = true;
}

void CatalogueFile::save(RecordList& installations, ChangeJournal& journal)
{
    SqliteTransaction transaction(database(), SqliteTransaction::Kind::Write);
    CatalogueWriter writer(tables_, afterWrite_);
    writer.deleteRows(journal);
    for (auto& installation : installations)
        if (needsSaving(*installation))
            writer.writeInstallation(*installation);
    transaction.commit();

    writer.markSaved();
    journal.clear();
}

void CatalogueFile::rebuildIndex(const TableDef& table)
{
    SqliteTransaction transaction(database(), SqliteTransaction::Kind::Write);
    database().exec(CatalogueSql::rebuildRootIndex(table));
    transaction.commit();
}

SqliteDatabase& CatalogueFile::database()
{
    if (!db_)
        throw CatalogueError(path_, QStringLiteral("no catalogue file is open"));
    return *db_;
}

} // namespace kvr
