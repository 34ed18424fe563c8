#pragma once

#include "codec_context.h"
#include "part_tables.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace kvr {

// A table a part touches, by name, and where the part leaves its current row.
struct PartTable
{
    PartTable(QStringView tableName, RowAfterPart rowAfter = RowAfterPart::Restore)
        : name(tableName.toString()), after(rowAfter)
    {}

    QString name; // e.g. "CDSet_Ingressi"
    RowAfterPart after;
};

// A stretch of a block pre-filled with another value than the rest: from `offset` to the next
// stretch or the block's end.
struct PreFillRun
{
    int offset;
    std::uint8_t value;
};

// What a configuration part is made of: the tables it touches, the shape of its blocks and how
// a block is built from the tables and read back into them. The exchange, the gathering of
// blocks and the holding and restoring of the tables are the same for every part.
struct PartLayout
{
    // Builds block `block` of the part into `bytes`, which arrives as `blockSize` bytes of
    // `preFill` and must leave with that size.
    using Encoder = std::function<void(CodecContext& context, QByteArray& bytes, int block)>;
    // Reads a received block (blockSize bytes) into the tables; for a gathered part, the whole
    // part (all its blocks × blockSize bytes) once its last block has arrived. How many blocks a
    // part has is the transfer's own table, PartBlockCounts.
    using Decoder = std::function<void(CodecContext& context, const QByteArray& bytes, int block)>;
    // Throws when the rows hold a value the part cannot send.
    using WriteCheck = std::function<void(CodecContext& context)>;

    // In the order their current rows are put back: a table nested in another after it.
    std::vector<PartTable> tables;
    int blockSize = 64;
    std::uint8_t preFill = 0;
    std::vector<PreFillRun> preFillRuns; // in ascending offsets
    bool gathered = false;
    // Writing sends no frame and counts the block as done; `encode` is not called.
    bool writeSendsNothing = false;
    Encoder encode;
    Decoder decode;
    // Run for every part of a write before its first frame: a value found wrong halfway would
    // leave the panel with part of the installation.
    WriteCheck checkBeforeWrite;
};

// The configuration parts the codec knows, by part number.
class PartLayouts
{
public:
    void add(int part, PartLayout layout) { layouts_.insert_or_assign(part, std::move(layout)); }
    const PartLayout* find(int part) const
    {
        const auto found = layouts_.find(part);
        return found == layouts_.end() ? nullptr : &found->second;
    }
    // The part numbers that have a layout, in ascending order.
    std::vector<int> parts() const
    {
        std::vector<int> numbers;
        for (const auto& [part, layout] : layouts_)
            numbers.push_back(part);
        return numbers;
    }

private:
    std::map<int, PartLayout> layouts_;
};

} // namespace kvr
