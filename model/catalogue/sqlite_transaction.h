#pragma once

namespace kvr {

class SqliteDatabase;

// A transaction that is rolled back unless it was committed, so that a failure part-way leaves
// the file as it was.
class SqliteTransaction
{
public:
    enum class Kind
    {
        Read, // a consistent view over several statements
        Write // takes the write lock at once, so no other writer can come between
    };

    SqliteTransaction(SqliteDatabase& db, Kind kind);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteDatabase& db_;
};

} // namespace kvr
