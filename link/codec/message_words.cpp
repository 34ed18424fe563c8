#include "message_words.h"

#include "row_access.h"
#include "wire_format.h"

#include "texts/numbered_texts.h"

namespace kvr {

void writeMessageWords(Table& owner, QByteArray& block, int offset)
{
    for (int word = 1; word <= TravellingWords; ++word)
        writeWordHighFirst(block, offset + 2 * (word - 1),
                           integerOf(owner, numberedText(QStringLiteral("_IMsg"), word)));
}

void readMessageWords(Table& owner, Table& vocabulary, const QByteArray& bytes, int offset)
{
    for (int word = 1; word <= TravellingWords; ++word) {
        const QString text = numberedText(QStringLiteral("_Msg"), word);
        const int id = codeField(owner, text, [&](const Field&) {
            const int number = readWordHighFirst(bytes, offset + 2 * (word - 1));
            moveToRow(vocabulary, number + 1);
            return number;
        });
        setField(owner, numberedText(QStringLiteral("_IMsg"), word), id);
        setField(owner, text, textOf(vocabulary, u"_Messaggio"));
    }
}

} // namespace kvr
