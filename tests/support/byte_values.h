#pragma once

#include <QByteArray>

#include <initializer_list>
#include <utility>

namespace kvr::test {

// Frames and blocks written as the numbers of their bytes.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(static_cast<char>(value));
    return result;
}

// A block written as runs of one byte: {{12, 0x00}, {52, 0x2D}} is 12 zero bytes, then 52 "-".
inline QByteArray filled(std::initializer_list<std::pair<int, char>> runs)
{
    QByteArray block;
    for (const auto& [count, byte] : runs)
        block.append(count, byte);
    return block;
}

} // namespace kvr::test
