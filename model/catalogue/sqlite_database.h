#pragma once

#include <QString>

#include <cstdint>

struct sqlite3;

namespace kvr {

// One connection to an SQLite database file, closed when destroyed. Every failure throws
// CatalogueError naming the file and SQLite's reason.
class SqliteDatabase
{
public:
    enum class OpenMode
    {
        ExistingFile, // read-write; a missing file is an error, never created
        CreateFile    // read-write, created when missing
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

    // Closes now so that a failure to close is reported; the destructor closes quietly.
    void close();

    // Throws CatalogueError: what was being done, followed by SQLite's latest error message.
    [[noreturn]] void fail(const QString& action) const;

private:
    QString path_;
    sqlite3* db_ = nullptr;
};

} // namespace kvr
