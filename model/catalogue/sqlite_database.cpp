#include "sqlite_database.h"

#include "catalogue_error.h"

#include <sqlite3.h>

namespace kvr {

SqliteDatabase::SqliteDatabase(const QString& path, OpenMode mode) : path_(path)
{
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == OpenMode::CreateFile)
        flags |= SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
        const QString reason =
            db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db_);
        throw CatalogueError(path, QStringLiteral("cannot open the file: ") + reason);
    }
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close_v2(db_);
}

void SqliteDatabase::exec(const QString& sql)
{
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot run \"%1\"").arg(sql));
}

std::int64_t SqliteDatabase::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(db_);
}

bool SqliteDatabase::inTransaction() const
{
    return sqlite3_get_autocommit(db_) == 0;
}

void SqliteDatabase::close()
{
    if (sqlite3_close(db_) != SQLITE_OK)
        fail(QStringLiteral("cannot close the file"));
    db_ = nullptr;
}

void SqliteDatabase::fail(const QString& action) const
{
    throw CatalogueError(path_,
                         action + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_)));
}

} // namespace kvr
