#include "damaged_pages.h"

#include "catalogue/catalogue_error.h"
#include "catalogue/sqlite_database.h"
#include "catalogue/sqlite_statement.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

qint64 filePageSize(const QString& path)
{
    SqliteDatabase db(path, SqliteDatabase::OpenMode::ReadOnly);
    SqliteStatement size(db, QStringLiteral("PRAGMA page_size"));
    size.step();
    return size.int64At(0);
}

} // namespace

std::vector<qint64> leafPages(const QString& path, const QString& tree)
{
    SqliteDatabase db(path, SqliteDatabase::OpenMode::ReadOnly);
    SqliteStatement pages(db, QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND "
                                             "pagetype = 'leaf' ORDER BY path"));
    pages.bindText(1, tree);
    std::vector<qint64> found;
    while (pages.step())
        found.push_back(pages.int64At(0));
    return found;
}

void changePage(const QString& path, qint64 page, const std::function<void(QByteArray&)>& change)
{
    const qint64 size = filePageSize(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((page - 1) * size));
    QByteArray bytes = file.read(size);
    change(bytes);
    ASSERT_TRUE(file.seek((page - 1) * size));
    ASSERT_EQ(file.write(bytes), size);
}

void halveCellCount(QByteArray& page)
{
    // The b-tree page header: the cell count is the big-endian 16-bit number at offset 3.
    const int cells =
        (static_cast<unsigned char>(page[3]) << 8) | static_cast<unsigned char>(page[4]);
    page[3] = static_cast<char>((cells / 2) >> 8);
    page[4] = static_cast<char>((cells / 2) & 0xFF);
}

void fillWithJunk(QByteArray& page)
{
    page.fill(char(0xA5));
}

QString integrityCheck(const QString& path)
{
    try {
        SqliteDatabase db(path, SqliteDatabase::OpenMode::ReadOnly);
        SqliteStatement check(db, QStringLiteral("PRAGMA integrity_check"));
        check.step();
        return check.textAt(0);
    } catch (const CatalogueError& error) {
        return error.reason();
    }
}

} // namespace kvr::test
