#pragma once

#include "sqlite_database.h"

#include <QStringList>

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvr {

class Schema;
struct TableDef;

// What a full check found wrong in one nested table of a catalogue.
struct TableDamage
{
    QString table;
    // False when only the table's index is damaged: every row is still in the table, under the
    // installation its index entry names, and rebuilding the index from them gives back what
    // reading through it missed.
    bool rowsDamaged = false;
    QStringList findings; // SQLite's own words
    // The installations (their file row ids) whose rows in the table read otherwise than they
    // are stored, or could not be read, in ascending order, with those that the rows read under
    // another installation name as theirs; every installation when that cannot be told apart.
    std::vector<std::int64_t> installations;
};

// Checks every page of a catalogue's nested tables, against each other and against their
// indexes, on a read-only connection of its own so that it can run beside the program's. The
// start reads only the pages it needs; this reads the whole file, and takes a while.
class CatalogueCheck
{
public:
    // Throws CatalogueError when the file cannot be opened.
    CatalogueCheck(const QString& path, const Schema& schema);

    // None when the table and its index are sound. Throws CatalogueError when the file cannot
    // be read, or when interrupted.
    std::optional<TableDamage> checkTable(const TableDef& table);
    // Every nested table, in schema order.
    std::vector<TableDamage> checkAll();

    // From any thread: makes the check under way, or the next one, fail at once, also while it
    // waits for a lock.
    void interrupt() { interrupted_ = true; }
    bool wasInterrupted() const { return interrupted_; }
    void clearInterrupt() { interrupted_ = false; }

private:
    struct Findings
    {
        QStringList shown;
        QStringList telling; // those that say which pages or index are damaged
    };

    Findings findings(const QString& table);
    QStringList pragmaRows(const QString& pragma);
    std::optional<std::vector<std::int64_t>> tablePages(const QString& table);
    std::vector<std::int64_t> installationIds();
    void throwIfInterrupted() const;

    const Schema& schema_;
    SqliteDatabase db_;
    std::atomic<bool> interrupted_ = false;
};

} // namespace kvr
