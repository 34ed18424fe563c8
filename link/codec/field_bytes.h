#pragma once

#include <QByteArray>
#include <QStringView>

#include <span>

namespace kvr {

class Table;

// Fields of one row that travel one byte each at a fixed offset of a block.
struct FieldByte
{
    enum Kind
    {
        Number, // an integer as its low 8 bits, read back as 0 to 255
        Flag,   // a Boolean as 0 or 1, read back as true for any byte but 0
    };

    int offset;
    QStringView field;
    Kind kind;
};

// The current row's fields into their bytes.
void writeFieldBytes(Table& table, QByteArray& block, std::span<const FieldByte> fields);
// Each byte into its field of the current row, which must be in edit or insert state.
void readFieldBytes(Table& table, const QByteArray& block, std::span<const FieldByte> fields);

} // namespace kvr
