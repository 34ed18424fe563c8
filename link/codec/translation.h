#pragma once

#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kvr {

class Table;

// The two ways a field kept as a text in the tables travels as a byte to the panel, with the
// fallbacks the parts give for a byte or a text that has no partner.

// Texts and codes are found as in a plain string list, the first entry equal regardless of
// letter case, unless a part asks for exact matches.
enum class Match
{
    IgnoringCase,
    Exact,
};

// Position form: the byte is the text's position in `texts`.
struct PositionForm
{
    QStringList texts;
    // The byte of a text not in the list: 0, or 0xFF where the panel is told "none".
    std::uint8_t unknownText = 0;
    Match match = Match::IgnoringCase;
    // The position of the text a byte at or beyond the end of the list reads as; none leaves the
    // field as it is.
    std::optional<int> unknownByte = 0;
};

// Reading: the field gets the text at position `byte`, or the form's text for a byte beyond the
// list.
void readPosition(Table& table, QStringView field, const PositionForm& form, std::uint8_t byte);
// Writing: the position of the field's text, or the form's byte for an unknown text.
std::uint8_t writePosition(Table& table, QStringView field, const PositionForm& form);

// Letter form: the byte is the character of a one-letter code; `texts` and `codes` are a pair.
struct LetterForm
{
    QStringList texts;
    QStringList codes;
    // The position of the text a byte that is no code reads as; none leaves the field as it is.
    std::optional<int> unknownCode = std::nullopt;
    // The position of the code a text that is not in the list is sent as; none leaves the byte
    // at the block's pre-fill.
    std::optional<int> unknownText = std::nullopt;
    Match match = Match::IgnoringCase;
};

void readLetter(Table& table, QStringView field, const LetterForm& form, std::uint8_t byte);
void writeLetter(Table& table, QStringView field, const LetterForm& form, std::uint8_t& byte);

} // namespace kvr
