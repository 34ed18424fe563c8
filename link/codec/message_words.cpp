#include "message_words.h"

#include "row_access.h"
#include "wire_format.h"

#include "texts/numbered_texts.h"

namespace kvr {

void writeMessageWord(Table& owner, QByteArray& block, int offset, int word)
{
    writeWordHighFirst(block, offset,
                       integerOf(owner, numberedText(QStringLiteral("_IMsg"), word)));
}

void readMessageWord(Table& owner, Table& vocabulary, const QByteArray& bytes, int offset, int word)
{
    const QString text = numberedText(QStringLiteral("_Msg"), word);
    const int id = codeField(owner, text, [&](const Field&) {
        const int number = readWordHighFirst(bytes, offset);
        moveToRow(vocabulary, number + 1);
        return number;
    });
    setField(owner, numberedText(QStringLiteral("_IMsg"), word), id);
    setField(owner, text, textOf(vocabulary, u"_Messaggio"));
}

void writeMessageWords(Table& owner, QByteArray& block, int offset)
{
    for (int word = 1; word <= TravellingWords; ++word)
        writeMessageWord(owner, block, offset + 2 * (word - 1), word);
}

void readMessageWords(Table& owner, Table& vocabulary, const QByteArray& bytes, int offset)
{
    for (int word = 1; word <= TravellingWords; ++word)
        readMessageWord(owner, vocabulary, bytes, offset + 2 * (word - 1), word);
}

} // namespace kvr
