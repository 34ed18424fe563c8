#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>

namespace kvr {

class TDM;

// What a configuration part is made of: the tables it touches, the shape of its blocks and how
// a block is built from the tables and read back into them. The exchange, the gathering of
// blocks and the holding and restoring of the tables are the same for every part.
struct PartLayout
{
    // Builds block `block` of the part into `bytes`, which arrives filled with `preFill`.
    using Encoder = std::function<void(TDM& dm, QByteArray& bytes, int block)>;
    // Reads a received block (S bytes) into the tables; for a gathered part, the whole part
    // (all its blocks × S bytes) once its last block has arrived. How many blocks a part has is
    // the transfer's own table, PartBlockCounts.
    using Decoder = std::function<void(TDM& dm, const QByteArray& bytes, int block)>;

    QStringList tables; // by name, e.g. "CDSet_Ingressi"
    int blockSize = 64;
    std::uint8_t preFill = 0;
    bool gathered = false;
    Encoder encode;
    Decoder decode;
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

private:
    std::map<int, PartLayout> layouts_;
};

} // namespace kvr
