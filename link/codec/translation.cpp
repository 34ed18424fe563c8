/*
 * Converts table fields to and from panel bytes in the two forms the header declares: a byte that
 * is a position in a text list, or a byte that is the first character of a one-letter code paired
 * with a text. Every lookup goes through positionIn, which applies the form's Match. Readers set
 * the field only when they find a usable position, and writers fall back to the form's unknown
 * value.
 */
#include "translation.h"

#include "row_access.h"

#include "texts/lookup_lists.h"

namespace kvr {

namespace {

int positionIn(const QStringList& list, const QString& entry, Match match)
{
    // Exact uses QStringList::indexOf, which compares case-sensitively and gives -1 when the entry
    // is absent; callers treat any negative result as not found.
    return match == Match::Exact ? static_cast<int>(list.indexOf(entry)) : indexOfText(list, entry);
}

QString letterText(std::uint8_t byte)
{
    return QString(QChar::fromLatin1(static_cast<char>(byte)));
}

std::uint8_t firstLetterOf(const QString& code)
{
    // An empty code travels as byte 0.
    return code.isEmpty() ? 0 : static_cast<std::uint8_t>(code.at(0).toLatin1());
}

} // namespace

void readPosition(Table& table, QStringView field, const PositionForm& form, std::uint8_t byte)
{
    // With three texts, byte 5 takes the unknownByte position; with no unknownByte that is -1 and
    // the field keeps its value. The second check also stops an unknownByte that lies outside the
    // list.
    const int position = byte < form.texts.size() ? byte : form.unknownByte.value_or(-1);
    if (position >= 0 && position < form.texts.size())
        setField(table, field, form.texts.at(position));
}

std::uint8_t writePosition(Table& table, QStringView field, const PositionForm& form)
{
    const int position = positionIn(form.texts, textOf(table, field), form.match);
    return position < 0 ? form.unknownText : static_cast<std::uint8_t>(position);
}

void readLetter(Table& table, QStringView field, const LetterForm& form, std::uint8_t byte)
{
    // The position found among the codes indexes texts, so a code with no text at the same
    // position also counts as unknown.
    int position = positionIn(form.codes, letterText(byte), form.match);
    if (position < 0 || position >= form.texts.size())
        position = form.unknownCode.value_or(-1);
    if (position >= 0)
        setField(table, field, form.texts.at(position));
}

void writeLetter(Table& table, QStringView field, const LetterForm& form, std::uint8_t& byte)
{
    int position = positionIn(form.texts, textOf(table, field), form.match);
    // With no match and no unknownText, the byte keeps whatever the caller put there.
    if (position < 0 || position >= form.codes.size())
        position = form.unknownText.value_or(-1);
    if (position >= 0)
        byte = firstLetterOf(form.codes.at(position));
}

} // namespace kvr
