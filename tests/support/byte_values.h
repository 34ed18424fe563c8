#pragma once

#include <QByteArray>

#include <initializer_list>

namespace kvr::test {

// Frames and blocks written as the numbers of their bytes.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values)
        result.append(static_cast<char>(value));
    return result;
}

} // namespace kvr::test
