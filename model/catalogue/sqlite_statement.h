#pragma once

#include <QString>

#include <cstdint>

struct sqlite3_stmt;

namespace kvr {

class SqliteDatabase;

// A prepared statement, finalized when destroyed. Parameters are numbered from 1 and result
// columns from 0, as in SQLite. Failures throw CatalogueError naming the database's file.
class SqliteStatement
{
public:
    // Prepared to be kept and run many times; fails when a table or column it names is missing.
    SqliteStatement(SqliteDatabase& db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    void bindNull(int index);
    void bindInt64(int index, std::int64_t value);
    void bindText(int index, const QString& text);

    // Advances to the next result row; false once there is none.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    // Makes the statement ready to run again; the bound values stay.
    void reset() noexcept;

    bool isNull(int column) const;
    std::int64_t int64At(int column) const;
    QString textAt(int column) const;

private:
    SqliteDatabase* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement however the scope that runs it is left, so that no statement stays in the
// middle of a result and keeps the file locked.
class StatementScope
{
public:
    explicit StatementScope(SqliteStatement& statement) : statement_(statement) {}
    ~StatementScope() { statement_.reset(); }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    SqliteStatement& statement_;
};

} // namespace kvr
