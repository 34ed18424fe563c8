#include "damaged_pages.h"

#include "catalogue/catalogue_error.h"
#include "catalogue/sqlite_database.h"
#include "catalogue/sqlite_statement.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace kvr::test {

namespace {

qint64 filePageSize(const QString& path)
{
    SqliteDatabase db(path, SqliteDatabase::OpenMode::ReadOnly);
    SqliteStatement size(db, QStringLiteral("PRAGMA page_size"));
    size.step();
    return size.int64At(0);
}

int columnIndex(const QString& path, const QString& table, const QString& column)
{
    SqliteDatabase db(path, SqliteDatabase::OpenMode::ReadOnly);
    SqliteStatement find(db, QStringLiteral("SELECT cid FROM pragma_table_info(?) WHERE name = ?"));
    find.bindText(1, table);
    find.bindText(2, column);
    EXPECT_TRUE(find.step()) << column.toStdString();
    return static_cast<int>(find.int64At(0));
}

// SQLite's variable-length integer at `offset`, which is moved past it.
qint64 readVarint(const QByteArray& bytes, int& offset)
{
    qint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[offset++]);
        if (i == 8)
            return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0)
            break;
    }
    return value;
}

int serialTypeSize(qint64 type)
{
    static const int fixedSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < 10)
        return fixedSizes[type];
    return static_cast<int>((type - 12 - type % 2) / 2);
}

// The offset on a leaf page of a table of one column of one row's record; none when the row is
// not on the page. The record format: a header of its size and one serial type per column,
// then the columns' bytes.
std::optional<int> columnOffset(const QByteArray& page, qint64 rowId, int column,
                                qint64& serialType)
{
    constexpr char tableLeaf = 0x0D;
    if (page[0] != tableLeaf)
        return std::nullopt;
    const int cells =
        (static_cast<unsigned char>(page[3]) << 8) | static_cast<unsigned char>(page[4]);
    for (int cell = 0; cell < cells; ++cell) {
        int offset = (static_cast<unsigned char>(page[8 + 2 * cell]) << 8) |
                     static_cast<unsigned char>(page[9 + 2 * cell]);
        readVarint(page, offset); // the record's size
        if (readVarint(page, offset) != rowId)
            continue;
        const int record = offset;
        int header = offset;
        int body = record + static_cast<int>(readVarint(page, header));
        for (int i = 0; i < column; ++i)
            body += serialTypeSize(readVarint(page, header));
        serialType = readVarint(page, header);
        return body;
    }
    return std::nullopt;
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

void flipBitsInRow(const QString& path, const QString& table, qint64 rowId, const QString& column,
                   unsigned char mask)
{
    const int columnNumber = columnIndex(path, table, column);
    bool flipped = false;
    for (const qint64 page : leafPages(path, table)) {
        changePage(path, page, [&](QByteArray& bytes) {
            qint64 serialType = 0;
            if (const std::optional<int> offset =
                    columnOffset(bytes, rowId, columnNumber, serialType)) {
                constexpr qint64 oneByteInteger = 1;
                ASSERT_EQ(serialType, oneByteInteger);
                bytes[*offset] = static_cast<char>(bytes[*offset] ^ mask);
                flipped = true;
            }
        });
        if (flipped)
            return;
    }
    FAIL() << "row " << rowId << " is not in " << table.toStdString();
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
