#include "translation.h"

#include "dataset/field.h"
#include "texts/lookup_lists.h"

namespace kvr {

void readPosition(Field& field, const QStringList& texts, std::uint8_t byte)
{
    if (texts.isEmpty())
        return;
    field.setAsString(byte < texts.size() ? texts.at(byte) : texts.first());
}

std::uint8_t writePosition(const Field& field, const QStringList& texts)
{
    const int position = indexOfText(texts, field.asString());
    return static_cast<std::uint8_t>(position < 0 ? 0 : position);
}

void readLetter(Field& field, const QStringList& texts, const QStringList& codes, std::uint8_t byte)
{
    const int position = indexOfText(codes, QString(QChar::fromLatin1(static_cast<char>(byte))));
    if (position >= 0 && position < texts.size())
        field.setAsString(texts.at(position));
}

void writeLetter(const Field& field, const QStringList& texts, const QStringList& codes,
                 std::uint8_t& byte)
{
    const int position = indexOfText(texts, field.asString());
    if (position < 0 || position >= codes.size() || codes.at(position).isEmpty())
        return;
    byte = static_cast<std::uint8_t>(codes.at(position).at(0).toLatin1());
}

} // namespace kvr
