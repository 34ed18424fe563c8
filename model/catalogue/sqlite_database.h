#pragma once

#include <QString>

#include <cstdint>

struct sqlite3;

namespace kvr {

// One connection to an SQLite database file, closed when destroyed. A file locked by another
// connection is waited for a few seconds. Every failure throws CatalogueError naming the file
// and SQLite's own short reason, CatalogueBusyError when the file stayed locked.
class SqliteDatabase
{
public:
    enum class OpenMode
    {
        ExistingFile, // read-write; a missing file is an error, never created
        CreateFile,   // read-write, created when missing
        ReadOnly      // an existing file, never written through this connection
    };

    SqliteDatabase(const QString& path, OpenMode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    const QString& path() const { return path_; }
    sqlite3* handle() const { return db_; }

    // Runs SQL that takes no parameters, ignoring any rows it returns.
    void exec(const QString& sql);
    std::int64_t lastInsertRowId() const;
    bool inTransaction() const;
    // Whether the file was deleted, renamed or replaced by another since it was opened; the
    // connection still reads it, but can no longer write it.
    bool hasMoved() const;
    // Writes a complete copy of the database into `target`, which must be empty, through the
    // target's own transaction.
    void copyTo(SqliteDatabase& target) const;

    // Closes now so that a failure to close is reported; the destructor closes quietly.
    void close();

    // Throws CatalogueError, or CatalogueBusyError, with SQLite's latest error message.
    [[noreturn]] void fail() const;

    // How long a statement waits for a lock held by another connection before it fails.
    static constexpr int busyTimeoutMs = 5000;

private:
    QString path_;
    sqlite3* db_ = nullptr;
};

} // namespace kvr
