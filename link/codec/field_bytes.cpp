#include "field_bytes.h"

#include "row_access.h"
#include "wire_format.h"

namespace kvr {

void writeFieldBytes(Table& table, QByteArray& block, std::span<const FieldByte> fields)
{
    for (const FieldByte& byte : fields)
        writeByte(block, byte.offset,
                  byte.kind == FieldByte::Flag
                      ? std::uint8_t{flagOf(table, byte.field)}
                      : static_cast<std::uint8_t>(integerOf(table, byte.field)));
}

void readFieldBytes(Table& table, const QByteArray& block, std::span<const FieldByte> fields)
{
    for (const FieldByte& byte : fields) {
        const std::uint8_t value = readByte(block, byte.offset);
        if (byte.kind == FieldByte::Flag)
            setField(table, byte.field, value != 0);
        else
            setField(table, byte.field, int{value});
    }
}

} // namespace kvr
