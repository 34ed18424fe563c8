#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace kvr::test {

// Damage made on purpose in an SQLite file, page by page, as a failing disk or a bad copy would.

// The leaf pages of one table or index of the file, in the order of their keys.
std::vector<qint64> leafPages(const QString& path, const QString& tree);

// Rewrites one page of the file with what `change` makes of its bytes.
void changePage(const QString& path, qint64 page, const std::function<void(QByteArray&)>& change);

// The page still parses, but claims only half of its cells: the others are silently not seen.
void halveCellCount(QByteArray& page);
// Nothing on the page can be read.
void fillWithJunk(QByteArray& page);

// Flips the bits of `mask` in one stored column of the row `rowId` of a table, or of that row's
// entry in an index, leaving everything else as it was. The column must hold an integer stored
// in a single byte.
void flipBitsInRow(const QString& path, const QString& tree, qint64 rowId, const QString& column,
                   unsigned char mask);

// What SQLite's full check of the file says: "ok" for a sound file.
QString integrityCheck(const QString& path);

} // namespace kvr::test
