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

// Where a column of a table, or of an index, stands in its records.
int columnIndex(const QString& path, const QString& tree, const QString& column)
{
    SqliteDatabase db(path, SqliteDatabase::OpenMode::ReadOnly);
    SqliteStatement find(db,
                         QStringLiteral("SELECT cid FROM pragma_table_info(?1) WHERE name = ?2 "
                                        "UNION ALL "
                                        "SELECT seqno FROM pragma_index_info(?1) WHERE name = ?2"));
    find.bindText(1, tree);
    find.bindText(2, column);
    EXPECT_TRUE(find.step()) << column.toStdString();
    return static_cast<int>(find.int64At(0));
}

// A page header's number of two bytes, most significant first.
int twoByteNumber(const QByteArray& bytes, int offset)
{
    return (static_cast<unsigned char>(bytes[offset]) << 8) |
           static_cast<unsigned char>(bytes[offset + 1]);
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

struct StoredColumn
{
    int offset; // of its bytes on the page
    qint64 serialType;
};

// The columns of the record at `offset`: a header of its size and one serial type per column,
// then the columns' bytes.
std::vector<StoredColumn> recordColumns(const QByteArray& page, int offset)
{
    int header = offset;
    const int body = offset + static_cast<int>(readVarint(page, header));
    std::vector<StoredColumn> columns;
    for (int next = body; header < body;) {
        const qint64 type = readVarint(page, header);
        columns.push_back({next, type});
        next += serialTypeSize(type);
    }
    return columns;
}

// A row id as an index entry stores it, as its last column: a whole number of 1 to 8 bytes, or
// the constant 0 or 1.
qint64 storedRowId(const QByteArray& page, const StoredColumn& column)
{
    if (column.serialType == 8 || column.serialType == 9)
        return column.serialType - 8;
    const int size = serialTypeSize(column.serialType);
    qint64 value = static_cast<signed char>(page[column.offset]);
    for (int i = 1; i < size; ++i)
        value = value * 256 + static_cast<unsigned char>(page[column.offset + i]);
    return value;
}

// The columns of the row `rowId` on a leaf page of its table, or of its entry on a leaf page of
// an index; none when it is not on the page.
std::optional<std::vector<StoredColumn>> entryOnPage(const QByteArray& page, qint64 rowId)
{
    constexpr char indexLeaf = 0x0A;
    constexpr char tableLeaf = 0x0D;
    if (page[0] != indexLeaf && page[0] != tableLeaf)
        return std::nullopt;
    const int cells = twoByteNumber(page, 3);
    for (int cell = 0; cell < cells; ++cell) {
        int offset = twoByteNumber(page, 8 + 2 * cell);
        readVarint(page, offset); // the record's size
        if (page[0] == tableLeaf && readVarint(page, offset) != rowId)
            continue;
        std::vector<StoredColumn> columns = recordColumns(page, offset);
        if (page[0] == tableLeaf || storedRowId(page, columns.back()) == rowId)
            return columns;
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

void flipBitsInRow(const QString& path, const QString& tree, qint64 rowId, const QString& column,
                   unsigned char mask)
{
    const auto columnNumber = static_cast<std::size_t>(columnIndex(path, tree, column));
    bool flipped = false;
    for (const qint64 page : leafPages(path, tree)) {
        changePage(path, page, [&](QByteArray& bytes) {
            const std::optional<std::vector<StoredColumn>> entry = entryOnPage(bytes, rowId);
            if (!entry)
                return;
            constexpr qint64 oneByteInteger = 1;
            ASSERT_EQ(entry->at(columnNumber).serialType, oneByteInteger);
            const int offset = entry->at(columnNumber).offset;
            bytes[offset] = static_cast<char>(bytes[offset] ^ mask);
            flipped = true;
        });
        if (flipped)
            return;
    }
    FAIL() << "row " << rowId << " is not in " << tree.toStdString();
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
