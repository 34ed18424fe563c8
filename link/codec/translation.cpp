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
    const QString text =
        textOfCode(texts, codes, QString(QChar::fromLatin1(static_cast<char>(byte))));
    if (!text.isEmpty())
        field.setAsString(text);
}

void writeLetter(const Field& field, const QStringList& texts, const QStringList& codes,
                 std::uint8_t& byte)
{
    const QString code = codeOfText(texts, codes, field.asString());
    if (!code.isEmpty())
        byte = static_cast<std::uint8_t>(code.at(0).toLatin1());
}

} // namespace kvr
