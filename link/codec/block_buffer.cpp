/*
 * Copies one block's bytes to its fixed offset in the buffer and zero-fills whatever the given
 * data lacks, so bytes left from an earlier transfer never survive inside that block.
 */
#include "block_buffer.h"

#include "codec_error.h"

#include <algorithm>

namespace kvr {

void BlockBuffer::store(int block, int blockSize, const QByteArray& data)
{
    // The offset is computed as qsizetype so a large block number cannot overflow int; block 3 of
    // 64 bytes starts at byte 192.
    const qsizetype offset = qsizetype{block} * blockSize;
    if (block < 0 || blockSize <= 0 || offset + blockSize > bytes_.size())
        throw CodecError(QStringLiteral("Block %1 of %2 bytes lies outside the %3-byte buffer")
                             .arg(block)
                             .arg(blockSize)
                             .arg(bytes_.size()));
    const qsizetype copied = std::min<qsizetype>(blockSize, data.size());
    std::copy_n(data.constData(), copied, bytes_.begin() + offset);
    std::fill_n(bytes_.begin() + offset + copied, blockSize - copied, '\0');
}

} // namespace kvr
