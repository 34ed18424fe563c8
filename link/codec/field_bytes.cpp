/*
 * Moves one row's fields to and from single bytes or single bits of a block, driven by tables of
 * FieldByte and FieldBit entries. Writing turns each field of the current row into its byte or
 * bit, reading sets each field from it, and both walk the entries in the order given.
 */
#include "field_bytes.h"

#include "row_access.h"

namespace kvr {

namespace {

// Number keeps only the low 8 bits, so 300 is sent as 44. Flag sends 0 or 1, and Position sends
// the index of the text in its list.
std::uint8_t fieldByte(Table& table, const QByteArray& block, const FieldByte& byte)
{
    switch (byte.kind) {
    case FieldByte::Number:
        return static_cast<std::uint8_t>(integerOf(table, byte.field));
    case FieldByte::Flag:
        return std::uint8_t{flagOf(table, byte.field)};
    case FieldByte::Position:
        return writePosition(table, byte.field, byte.position());
    case FieldByte::Letter:
        break;
    }
    // A text that has no letter leaves the byte as the block was pre-filled.
    std::uint8_t letter = readByte(block, byte.offset);
    // Letter falls out of the switch and starts from the byte already in the block, so the value
    // returned is either the text's letter or that pre-filled byte.
    writeLetter(table, byte.field, byte.letter(), letter);
    return letter;
}

} // namespace

void writeFieldBytes(Table& table, QByteArray& block, std::span<const FieldByte> fields)
{
    for (const FieldByte& byte : fields)
        writeByte(block, byte.offset, fieldByte(table, block, byte));
}

void readFieldBytes(Table& table, const QByteArray& block, std::span<const FieldByte> fields)
{
    for (const FieldByte& byte : fields) {
        const std::uint8_t value = readByte(block, byte.offset);
        switch (byte.kind) {
        case FieldByte::Number:
            setField(table, byte.field, int{value});
            break;
        case FieldByte::Flag:
            setField(table, byte.field, value != 0);
            break;
        case FieldByte::Position:
            readPosition(table, byte.field, byte.position(), value);
            break;
        case FieldByte::Letter:
            readLetter(table, byte.field, byte.letter(), value);
            break;
        }
    }
}

void writeFieldBits(Table& table, QByteArray& block, std::span<const FieldBit> fields)
{
    for (const FieldBit& bit : fields)
        writeBit(block, bit.bits, bit.member, flagOf(table, bit.field));
}

void readFieldBits(Table& table, const QByteArray& block, std::span<const FieldBit> fields)
{
    for (const FieldBit& bit : fields)
        setField(table, bit.field, readBit(block, bit.bits, bit.member));
}

} // namespace kvr
