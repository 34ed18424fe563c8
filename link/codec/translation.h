#pragma once

#include <QStringList>

#include <cstdint>

namespace kvr {

class Field;

// The two ways a field kept as a text in the tables travels as a byte to the panel. Texts and
// codes are found as in a plain string list: the first entry equal regardless of letter case.

// Position form: the byte is the text's position in `texts`.
// Reading: the field gets the text at position `byte`; a byte at or beyond the end of the list
// gives the first text.
void readPosition(Field& field, const QStringList& texts, std::uint8_t byte);
// Writing: the position of the field's text, or 0 when the text is not in the list.
std::uint8_t writePosition(const Field& field, const QStringList& texts);

// Letter form: the byte is the character of a one-letter code; `texts` and `codes` are a pair.
// Reading: the text paired with the code `byte`; a letter that is no code leaves the field.
void readLetter(Field& field, const QStringList& texts, const QStringList& codes,
                std::uint8_t byte);
// Writing: the first character of the code paired with the field's text; a text that is not in
// the list leaves `byte` as it is (the block's pre-fill).
void writeLetter(const Field& field, const QStringList& texts, const QStringList& codes,
                 std::uint8_t& byte);

} // namespace kvr
