#include "sqlite_transaction.h"

#include "sqlite_database.h"

#include <sqlite3.h>

namespace kvr {

SqliteTransaction::SqliteTransaction(SqliteDatabase& db, Kind kind) : db_(db)
{
    db_.exec(kind == Kind::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

SqliteTransaction::~SqliteTransaction()
{
    // A COMMIT that failed (the file busy, the disk full) can leave the transaction open.
    if (db_.inTransaction())
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit()
{
    db_.exec(QStringLiteral("COMMIT"));
}

} // namespace kvr
