#include "sqlite_database.h"

#include "catalogue_busy_error.h"

#include <sqlite3.h>

namespace kvr {

namespace {

[[noreturn]] void throwFailure(const QString& path, int code, const QString& reason)
{
    if ((code & 0xff) == SQLITE_BUSY)
        throw CatalogueBusyError(path, reason);
    throw CatalogueError(path, reason);
}

} // namespace

SqliteDatabase::SqliteDatabase(const QString& path, OpenMode mode) : path_(path)
{
    int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (mode == OpenMode::CreateFile)
        flags |= SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
        const QString reason =
            db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db_);
        throw CatalogueError(path, QStringLiteral("cannot open the file: ") + reason);
    }
    sqlite3_busy_timeout(db_, busyTimeoutMs);
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close_v2(db_);
}

void SqliteDatabase::exec(const QString& sql)
{
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

std::int64_t SqliteDatabase::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(db_);
}

bool SqliteDatabase::inTransaction() const
{
    return sqlite3_get_autocommit(db_) == 0;
}

bool SqliteDatabase::hasMoved() const
{
    // A file system that cannot tell is taken at its word: the file is where it was.
    int moved = 0;
    return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

void SqliteDatabase::copyTo(SqliteDatabase& target) const
{
    sqlite3_backup* backup = sqlite3_backup_init(target.db_, "main", db_, "main");
    if (!backup)
        target.fail();
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finishing reports a failed write on the target's connection; a lock that was not given
    // up in time is only in the step's code.
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        target.fail();
    if (stepped != SQLITE_DONE)
        throwFailure(path_, stepped, QString::fromUtf8(sqlite3_errstr(stepped)));
}

void SqliteDatabase::close()
{
    if (sqlite3_close(db_) != SQLITE_OK)
        fail();
    db_ = nullptr;
}

void SqliteDatabase::fail() const
{
    throwFailure(path_, sqlite3_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)));
}

} // namespace kvr
