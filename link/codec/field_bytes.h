#pragma once

#include "translation.h"
#include "wire_format.h"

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
        Number,   // an integer as its low 8 bits, read back as 0 to 255
        Flag,     // a Boolean as 0 or 1, read back as true for any byte but 0
        Position, // a text as its position in `position`'s list
        Letter,   // a text as the letter of its code in `letter`'s lists; the pre-fill otherwise
    };

    int offset;
    QStringView field;
    Kind kind;
    PositionForm (*position)() = nullptr; // for Position
    LetterForm (*letter)() = nullptr;     // for Letter
};

// The current row's fields into their bytes.
void writeFieldBytes(Table& table, QByteArray& block, std::span<const FieldByte> fields);
// Each byte into its field of the current row, which must be in edit or insert state.
void readFieldBytes(Table& table, const QByteArray& block, std::span<const FieldByte> fields);

// A flag of one row that travels as one bit of a block: member `member` of `bits`.
struct FieldBit
{
    QStringView field;
    BitGroup bits;
    int member;
};

// The current row's flags into their bits, the other bits of their bytes kept.
void writeFieldBits(Table& table, QByteArray& block, std::span<const FieldBit> fields);
// Each bit into its flag of the current row, which must be in edit or insert state.
void readFieldBits(Table& table, const QByteArray& block, std::span<const FieldBit> fields);

} // namespace kvr
