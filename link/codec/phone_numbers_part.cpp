/*
 * Builds the layout of a part that carries the phone numbers of the named table. Encoding writes
 * each row's `_Tel` into its 16-byte slot of the block that the row falls in. Decoding rewrites
 * each of the first eight rows from its slot of the part's bytes.
 */
#include "phone_numbers_part.h"

#include "byte_text.h"
#include "row_access.h"
#include "row_walk.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"

namespace kvr {

namespace {

constexpr int NumberBytes = 16;
constexpr int NumbersPerBlock = 4;
constexpr int Numbers = 8;

} // namespace

PartLayout phoneNumbersPart(QStringView tableName)
{
    const QString name = tableName.toString();
    PartLayout layout;
    layout.tables = {{name}};
    layout.gathered = true;
    layout.encode = [name](CodecContext& context, QByteArray& bytes, int block) {
        Table& phones = context.tables.table(name);
        visitRows(phones, [&](int row) {
            // Four numbers share a block, so row 5 belongs to block (5 − 1) / 4 = 1 at offset 0.
            // Rows of other blocks are skipped, so each call fills only its own block.
            if ((row - 1) / NumbersPerBlock != block)
                return;
            const int offset = NumberBytes * ((row - 1) % NumbersPerBlock);
            bytes.replace(offset, NumberBytes, fixedSlot(textOf(phones, u"_Tel"), NumberBytes));
        });
    };
    layout.decode = [name](CodecContext& context, const QByteArray& bytes, int) {
        Table& phones = context.tables.table(name);
        rewriteRows(phones, [&](int row) {
            // Offsets here count from the start of all the part's bytes, not of one block, so row
            // 8 is read at 16 × 7 = 112.
            if (row <= Numbers)
                setField(phones, u"_Tel",
                         digitsAndPlus(bytes, NumberBytes * (row - 1), NumberBytes));
        });
    };
    return layout;
}

} // namespace kvr
