#pragma once

#include <QByteArray>

namespace kvr {

// A byte area that gathers the blocks of a multi-block part: block k of size S lies at k × S.
// Its content stays between calls, so a part can be decoded once its last block has arrived.
class BlockBuffer
{
public:
    explicit BlockBuffer(int capacity) : bytes_(capacity, '\0') {}

    // Copies the first `blockSize` bytes of `data` to the place of block `block`; bytes that
    // `data` does not have are stored as zero. Throws CodecError when the block lies outside.
    void store(int block, int blockSize, const QByteArray& data);
    void clear() { bytes_.fill('\0'); }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace kvr
