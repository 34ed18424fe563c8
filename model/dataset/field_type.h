#pragma once

namespace kvr {

// The kinds of value a catalogue field holds.
enum class FieldType
{
    String,  // text cut to the field's size
    Integer, // 32-bit signed
    Boolean,
    Date,
    Time,
    DateTime,
    Memo,       // text of any length
    NestedTable // the rows of a nested table that belong to the row
};

const char* fieldTypeName(FieldType type);

} // namespace kvr
