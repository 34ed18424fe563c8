/*
 * Wraps an sqlite3_stmt bound to one SqliteDatabase. Each call maps onto the matching SQLite
 * function and turns any failure into the database's fail(), which throws. A statement is prepared
 * once, then bound, stepped and reset as often as needed; run combines one step with a reset, so
 * statements that return no rows can be reused at once.
 */
#include "sqlite_statement.h"

#include "sqlite_database.h"

#include <sqlite3.h>

#include <utility>

namespace kvr {

// SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept. Passing the byte length
// spares SQLite a search for the terminator.
SqliteStatement::SqliteStatement(SqliteDatabase& db, const QString& sql) : db_(&db)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(db.handle(), text.constData(), static_cast<int>(text.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
        db.fail();
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt_);
}

// The source gives up its handle, so only one destructor finalizes it; finalizing a null handle
// does nothing.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr))
{}

void SqliteStatement::bindNull(int index)
{
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK)
        db_->fail();
}

void SqliteStatement::bindInt64(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
        db_->fail();
}

void SqliteStatement::bindText(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // An empty text stays a text: SQLite would bind a null pointer as NULL.
    const char* data = utf8.isNull() ? "" : utf8.constData();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this function returns.
    if (sqlite3_bind_text64(stmt_, index, data, static_cast<sqlite3_uint64>(utf8.size()),
                            SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        db_->fail();
}

bool SqliteStatement::step()
{
    switch (sqlite3_step(stmt_)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    // fail() never returns, so no path leaves without a value.
    default:
        db_->fail();
    }
}

void SqliteStatement::run()
{
    // The scope resets the statement even when step throws, so a failed write does not leave it
    // active.
    StatementScope scope(*this);
    step();
}

void SqliteStatement::reset() noexcept
{
    sqlite3_reset(stmt_);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::int64At(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

QString SqliteStatement::textAt(int column) const
{
    // The byte count is taken after sqlite3_column_text, so it measures the UTF-8 text just
    // fetched and keeps any embedded zero bytes; a NULL column reads as no text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column));
}

} // namespace kvr
