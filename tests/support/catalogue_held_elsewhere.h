#pragma once

#include <QString>

#include <sqlite3.h>

namespace kvr::test {

// Another program holding the catalogue file locked for as long as the object lives. Taking the
// lock waits for the program's own reads, such as its background check of the file, to let go.
class CatalogueHeldElsewhere
{
public:
    explicit CatalogueHeldElsewhere(const QString& path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &db_) != SQLITE_OK)
            return;
        sqlite3_busy_timeout(db_, 60'000);
        held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~CatalogueHeldElsewhere()
    {
        if (held_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    CatalogueHeldElsewhere(const CatalogueHeldElsewhere&) = delete;
    CatalogueHeldElsewhere& operator=(const CatalogueHeldElsewhere&) = delete;

    bool held() const { return held_; }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

} // namespace kvr::test
